#pragma once
// The encodings of the Sabit_Bilgiler columns that pack several values into one text, with
// their readers' defaults. Each "Coz" reads a stored value (Null or any text), each "Yaz" gives
// the text to store. Yaz(Coz(x)) == x for every value a Yaz produced.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <optional>

namespace Sabitler {

// Sb_Kefalet_Hesabi: one letter per pay item of the surety base, in the order of the surety grid's
// rows: "E" the item counts, "H" it does not. Empty or Null means "EEEE". A letter missing from a
// shorter text counts as "H".
std::array<bool, 4> KefaletHesabiCoz(const QVariant& deger);
QString KefaletHesabiYaz(const std::array<bool, 4>& kalemler);

// Sb_SendikaYardimiAylari: character m (1..12) is "1" when union aid is paid in month m. A text
// that is not exactly twelve characters long (an empty yearly value) reads as "111111111111", the
// monthly payment in force since 2024.
std::array<bool, 12> SendikaYardimiAylariCoz(const QVariant& deger);
QString SendikaYardimiAylariYaz(const std::array<bool, 12>& aylar);

// Lines padded with blanks on the right to `genislik` and joined; a longer line is kept whole
// and shifts the lines after it.
QString SatirlariBirlestir(const QStringList& satirlar, int genislik);
// `adet` lines of `genislik` characters each, blanks on the right removed; the last line takes
// whatever follows its start (so a stored text longer than adet x genislik loses nothing).
QStringList SatirlaraBol(const QVariant& deger, int genislik, int adet);

// SB_BASLIK: four heading lines of 60 characters.
inline constexpr int kBaslikSatirGenisligi = 60;
inline constexpr int kBaslikSatirSayisi = 4;
QStringList BaslikCoz(const QVariant& deger);
QString BaslikYaz(const QStringList& satirlar);

// SB_ONAY1..SB_ONAY5: three lines of 30 characters per approval block.
inline constexpr int kOnaySatirGenisligi = 30;
inline constexpr int kOnaySatirSayisi = 3;
QStringList OnayCoz(const QVariant& deger);
QString OnayYaz(const QStringList& satirlar);

// Sb_SSK_Isyeri_Sicil_No: seven parts of fixed width (1, 4, 2, 9, 3, 2, 2 = 23 characters), each
// padded with blanks on the right. Null reads as 23 blanks, that is seven empty parts.
struct IsyeriSicilNo {
  QString MKodu;        // sector code, 1
  QString IsKolu;       // branch code, 4
  QString SubeKodu;     // unit code, 2
  QString SiraNo;       // sequence number, 9
  QString Il;           // province code, 3
  QString Ilce;         // district code, 2
  QString KontrolKodu;  // check code, 2
  bool operator==(const IsyeriSicilNo&) const = default;
};
inline constexpr std::array<int, 7> kIsyeriSicilGenislikleri{1, 4, 2, 9, 3, 2, 2};
inline constexpr int kIsyeriSicilUzunlugu = 23;
IsyeriSicilNo IsyeriSicilNoCoz(const QVariant& deger);
// A part longer than its width is kept whole (it is not cut); IsyeriSicilNoDenetle is the check.
QString IsyeriSicilNoYaz(const IsyeriSicilNo& no);
// The parts' names as the screen's hints give them ("Sıra No").
inline constexpr std::array<const char*, 7> kIsyeriSicilParcaAdlari{
    "M Kodu", "İş Kolu", "Şube Kodu", "Sıra No", "İl Kodu", "İlçe Kodu", "Kontrol Kodu"};
// The first part of a workplace number that is not as SGK gives it, with the message that names
// the part and its number of digits. A number not entered at all (every part empty) passes; else
// every part holds exactly its width of digits (the "Sıra No" box its 9: the new unit code's 2 and
// the sequence number's 7). std::nullopt when the number is right.
struct IsyeriSicilHatasi {
  int parca = 0;  // 0..6, in stored order
  QString mesaj;
};
std::optional<IsyeriSicilHatasi> IsyeriSicilNoDenetle(const IsyeriSicilNo& no);
// The same check of the number typed whole in one box: empty, or its 23 digits; else the message.
std::optional<QString> IsyeriSicilNoMetniDenetle(const QString& metin);
// What the one box of the whole number says it takes.
inline const QString kIsyeriSicilNoIpucu = QStringLiteral(
    "23 hane: M kodu 1, iş kolu 4, eski ve yeni ünite kodu 2 + 2, sıra no 7, il 3, ilçe 2, kontrol kodu 2");

// Sb_Ekders_Tipleri: character k (1..6) is the type letter of extra-lesson kind k; Null reads as
// ten blanks. A kind without a letter is a blank.
inline constexpr int kEkdersTuruSayisi = 6;
std::array<QChar, kEkdersTuruSayisi> EkdersTipleriCoz(const QVariant& deger);
QString EkdersTipleriYaz(const std::array<QChar, kEkdersTuruSayisi>& tipler);

// Sb_Maas_Orani: a ratio "numerator/denominator" ("1/4"): the most of net pay that may be
// deducted for garnishment. std::nullopt for a text that is no ratio (common/Oran.h).
struct Kesir {
  int pay = 1;
  int payda = 4;
  bool operator==(const Kesir&) const = default;
};
std::optional<Kesir> MaasOraniCoz(const QVariant& deger);
QString MaasOraniYaz(const Kesir& oran);

}  // namespace Sabitler
