#pragma once
// The union definitions (Sendika_Bilgileri of the shared database, one row per union, code 1 to
// 255). A person belongs to a union by its name (Per_Sendika_Adi of the personnel rows, compared as
// the engine compares it: trimmed, Turkish letter case ignored).

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "common/Donem.h"
#include "platform/money/Para.h"

namespace Sendika {

inline const QString kKodHatasi = QStringLiteral("Sendika Kodu Hatalı !\nLütfen 1 - 255 arası giriniz.");
inline const QString kKodHatasiBasligi = QStringLiteral("Hata");
inline const QString kTutarHatasi =
    QStringLiteral("Kesinti Miktarı ve Sendika Yardımı sayı olarak girilmelidir (örnek: 1.250,50).");
// "<name>" adlı sendika <code> kodu ile kayıtlı.
QString AdKayitliMetni(const QString& ad, int kod);

struct Tanim {
  int kodu = 0;              // Sendika_Kodu, 1..255
  QString adi;               // Sendika_Adi
  QString maliyeHesapNo;     // Sendika_No
  QString adres1, adres2;
  QString bankaHesapNo;      // Banka_Hesap_No
  QString bankaSubesi;       // Banka_Subesi
  QString daireKodu;         // Sendika_DaireKodu
  QString emailAdresi;       // SendikaEmailAdresi
  QString kesintiTipi = QStringLiteral("T");  // "O" rate, "T" amount, "N" rate on net pay
  double orani = 0;          // Sendika_Orani, per mille (kinds "O" and "N")
  Para tutari;               // Sendika_Tutari (kind "T")
  Para yardimi;              // SendikaYardimi
  bool barajUstu = false;    // BarajUstu: above the threshold of the collective agreement
  bool operator==(const Tanim&) const = default;
};

// A code box's text read as a union code: 1..255, else std::nullopt (kKodHatasi).
std::optional<int> KodCoz(const QString& metin);
// The kind of a drop-down text: "O" for "Oran", "N" for "Netten" (first letter, any case), else "T".
QString KesintiTipi(const QString& secim);
// The drop-down items: "Oran", "Tutar", "Netten".
const QStringList& KesintiTipleri();

// Every union in code order; the union of a code. Database errors throw.
QList<Tanim> Oku(const mvx::db::Database& sabitDb);
std::optional<Tanim> KodOku(const mvx::db::Database& sabitDb, int kodu);

struct KayitSonucu {
  bool yeni = false;        // a row was added
  QString eskiAdi;          // the old name when the name changed
  int yenidenAdlanan = 0;   // personnel rows of the payroll database given the new name
};
// Adds or changes the union of the definition's code: texts trimmed, the kind as "O", "N" or "T",
// the rate (kinds "O", "N") or the amount (kind "T") written and the other left as it was, the aid.
// A name another code already has is refused (IsHatasi with AdKayitliMetni). When an existing
// union's name changes, the personnel rows of `bordroDb` that carry the old name (every month)
// take the new one: the union row and the rename are written each in one unit of work, the row
// set back when the rename fails. Database errors throw IsHatasi ("CmdSave:Click").
KayitSonucu Kaydet(const mvx::db::Database& sabitDb, const mvx::db::Database& bordroDb, const Tanim& tanim);

// The persons of the payroll database that carry the union's name (in any month).
int UyeSayisi(const mvx::db::Database& bordroDb, const QString& adi);
// "<code> Nolu Sendikayı Silmek İstediğinizden Emin misiniz?", with the members' count when
// there are members.
QString SilmeSorusu(int kodu, int uyeSayisi);
// Deletes the union of the code; the number of rows deleted. Database errors throw IsHatasi.
int Sil(const mvx::db::Database& sabitDb, int kodu);

// When the table has no union yet: one definition per union name of the period's personnel
// (MGenel::SendikaBilgileriOlustur). Returns the names whose members carry more than one rate or
// amount, each with them ("EĞİTİM-SEN (oran 7,5 / 10)"), for the user to check; empty when nothing
// was added or nothing conflicts. Database errors throw.
QStringList Tohumla(const Donem& donem);

// The union-payment indicator of the period's month as its constants row states it
// (Sb_SendikaYardimi), shown beside a union's own; 0 without a row or an open payroll database.
// Database errors throw.
Para AyinSendikaGostergesi(const Donem& donem);

}  // namespace Sendika
