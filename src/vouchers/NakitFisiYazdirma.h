#pragma once
// Printing a cash voucher: the print lines (BilgiHazirla), the signatories' file NKFS<n>.INI and
// everything the payment order "ÖDEME EMRİ BELGESİ" shows (actGenelNakitFisi lays it out).
//
// The print lines are built in memory: no scratch table. A union or pension-company line prints
// as one line per row of its list; every other line with an amount prints with the
// institution's institutional and unit codes; a voucher of fewer than 28 lines is filled with
// empty numbered lines up to 28.

#include <QList>
#include <QString>
#include <array>
#include <optional>

#include "common/Donem.h"
#include "vouchers/NakitFisiDosyalari.h"
#include "vouchers/NakitFisiHesabi.h"

namespace NakitFisi {

inline constexpr int kSayfaSatiri = 28;  // lines of one page of the payment order

struct BaskiSatiri {
  int sira = 0;
  QString hesapKodu;
  std::array<QString, 4> kurumsal;  // the institutional code in four parts of two characters
  QString birimKod;                 // the unit code's first three characters
  std::array<QString, 4> fonksiyonel;
  QString finansKodu;
  std::array<QString, 4> ekonomik;
  QString borc, alacak;  // as the screen shows them; empty for 0
  QString ayrinti;       // the line's text
  bool operator==(const BaskiSatiri&) const = default;
};

struct BaskiTablosu {
  QList<BaskiSatiri> satirlar;   // voucher lines, then the empty filler lines
  int yazilacakSatirSayisi = 0;  // the voucher lines (fillers not counted)
};

// The print lines from the voucher's lines (items, codes, texts of the definition; amounts as the
// screen holds them) and its lists. `kurumsalKod` and `birimKodu` are the month's constants.
BaskiTablosu BilgiHazirla(const Tanim& t, const Satirlar& satirlar, const DetayListesi& sendikalar,
                          const DetayListesi& besler, const QString& kurumsalKod, const QString& birimKodu);

// ---- the signatories' file ---------------------------------------------------------------------

// The blocks (OnayBilgileri), the file's name and its reader are in vouchers/NakitFisiDosyalari.h.
// Writes the thirteen records, replacing the file atomically. A text holding a double quote is
// refused (it would shift every later record). Throws IsHatasi naming the file on failure.
void OnayDosyasiYaz(const QString& programYolu, int kurumNo, const OnayBilgileri& onaylar);

// ---- the payment order --------------------------------------------------------------------------

// The voucher screen's fields that the print reads.
struct FisBilgileri {
  Tanim tanim;          // options, payee, reasons, examining officers, lines
  QString islemTarihi;  // " İşlem Tarihi" as typed (dd.MM.yyyy)
  QString bankaMetni;   // the bank box's text ("1 - ZİRAAT BANKASI MERKEZ")
  QString hesapNo, subeSaymanlikNo;
  Satirlar satirlar;
  DetayListesi sendikalar, besler;
  KalemToplamlari toplamlar;
  OnayBilgileri onaylar;
  int kisiPerNo = 0;  // the person whose data fill the payee block, 0 none
};

struct NakitFisiBaskisi {
  BaskiTablosu tablo;
  bool icmal = false;           // the summed all-institution voucher: no institution-specific fields
  bool kurumsalKodTam = false;  // "Kurumsal Kod Başlıkta Tam Çıksın"
  bool sayistayVizesi = false;
  // Head.
  QString kurumAdi, birimAdi, aktifKurumAdi, saymanlikAdi, saymanlikKodu, kurumSaymanlikNo, kurumsalKod, birimKodu;
  QString butceYili, islemTarihi, yevmiyeNo;
  QString ilgiliAdi, ilgiliKimlik, bankaAdi, bankaHesapNo, subeSaymanlikNo, vergiDairesi;
  QString neden1, neden2;
  QString paraBirimi, kurusBirimi;
  // Foot.
  Para toplamBorc, toplamAlacak, butceGideri, ogi, kesinti, odenecek;
  // The minimum living allowance's total line: printed for months under the earlier rules (and
  // for any allowance a later month still carries, so the lines add up).
  bool agiSatiri = true;
  QString yaziIleBrut, yaziIleNet;
  OnayBilgileri onaylar;
  std::array<QString, 9> tetkik;  // examiner rows 1..9
  std::array<QString, 6> ekler;   // attachment rows 1..6
};

// The amount in words as the payment order writes it: "#...#TL" and "#...#Krş" run together
// (the unit names given: those of the voucher's year), from the amount itself.
QString YaziIle(const Para& tutar, const QString& paraBirimi, const QString& kurusBirimi);

// Assembles the payment order of the period's institution (the month's constants, the period's
// institution name and year) from the screen's fields. With a person given, the payee block is
// that person's (an unknown person empties it).
NakitFisiBaskisi BaskiHazirla(const Donem& donem, const FisBilgileri& f, bool icmal, const QString& paraBirimi,
                              const QString& kurusBirimi);

}  // namespace NakitFisi
