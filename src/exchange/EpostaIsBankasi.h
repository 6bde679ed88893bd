#pragma once
// İş Bankası's payment per institution account: each institution's net pay summed into one row
// (vspKurumBilgi) for the payment list, and the bank file of one record per institution.

#include "bank/DisketFormati.h"
#include "bank/DisketYazici.h"
#include "bank/KrmBankaListeleri.h"
#include "exchange/EpostaBanka.h"

#include <QStringList>
#include <array>

namespace Eposta {

// The bank mail boxes ("Mail Gönderilecek Banka Bilgileri") and BankaEMail.INI's keys.
struct IsBankasiKutulari {
  QString kurumAdi;    // text(0), KurumAdi, at most 25
  QString subeKodu;    // text(1), BankaSube, at most 4
  QString firmaKodu;   // text(2), BankaHesapKodu, at most 12
  QString odemeTuru;   // text(3), OdemeTuru, at most 1
  QString eposta;      // text(4), BankaMail, at most 50
  friend bool operator==(const IsBankasiKutulari&, const IsBankasiKutulari&) = default;
};
struct KutuTanimi {
  const char* anahtar;
  const char* etiket;
  int enFazla;
};
inline constexpr std::array<KutuTanimi, 5> kIsBankasiKutulari{{{"KurumAdi", "Kurum Adı", 25},
                                                                {"BankaSube", "Banka Şube Kodu", 4},
                                                                {"BankaHesapKodu", "Banka Firma Kodu", 12},
                                                                {"OdemeTuru", "Ödeme Türü", 1},
                                                                {"BankaMail", "Banka E-Mail", 50}}};
// The message for boxes that cannot make the file: one of the first four empty, or a value longer
// than its box, named; empty when the boxes may be used.
QString KutulariDenetle(const IsBankasiKutulari& k);

// Columns of the institution rows.
enum IsBankasiSutunu {
  iNo = 1, iAdi = 2, iTutar = 7, iTutar2 = 8, iTutar3 = 9, iAgi = 10, iOdenecek = 12, iSubeHesap = 13,
  iBankaSube = 14, iBir = 15, iHesapNo = 16, kIsBankasiSutunSayisi = 16
};

// Collects the period's institution for the branch: only when its first bank is kept there; the
// persons of kinds 0 and 1 whose amount to pay (normal, partial, promotion, differences, extra
// lessons and, when chosen, the allowance; no overtime, no special deductions) is above 0 are
// summed into one row appended to `kurumBilgi`. False when no row was added.
bool IsBankasiKurumTopla(const Donem& donem, const BankaSubePostasi& sube, const QString& subeKodu,
                         const Banka::KrmMaasSecenekleri& secenekler, mvx::grid::Sheet& kurumBilgi);

// The records of the bank file: the header (when the layout has the institution record), one
// record per institution row, the trailer (when the layout has it). `subeKodu` is the branch code
// of the current institution's first bank (P3). A value that does not fit its item throws
// IsHatasi naming it (amounts and counts are never cut).
QStringList IsBankasiKayitlari(const Banka::DisketDeseni& desen, const Banka::DisketDegerleri& degerler,
                               const IsBankasiKutulari& kutular, const mvx::grid::Sheet& kurumBilgi, int ay,
                               const QString& subeKodu);
// The file written whole, in Windows-1254 with CR LF. False with the reason.
bool IsBankasiDosyasiYaz(const QString& yol, const QStringList& kayitlar, QString* hata);

}  // namespace Eposta

namespace Eposta {

inline const QString kIsBankasiDosyaKonusu = QStringLiteral("Banka Dosyası (İş Bankası)");
inline const QString kIsBankasiListeKonusu = QStringLiteral("Banka Listesi");
inline const QString kIsBankasiListeAdi = QStringLiteral("frmKrmIsBankasiEmail");

// İş Bankası's code: the first bank whose name begins with "İŞ BANK" or "IS BANK"; 0 when none.
int IsBankasiKodu(const mvx::db::Database& sabitDb);

// BankaEMail.INI (section "EMAIL") of the program folder: read, and written in one save.
IsBankasiKutulari IsBankasiKutulariOku(const QString& programYolu);
// Writing needs the write right of the screen's item: without it nothing is written and `hata`
// receives the program's refusal (the address the payment file is mailed to is data).
bool IsBankasiKutulariYaz(const QString& programYolu, const IsBankasiKutulari& k, bool yazmaHakki, QString* hata);

struct IsBankasiSecenekleri {
  Banka::KrmMaasSecenekleri maas;
  bool liste = true;         // "Banka Listesi"
  bool bankaDosyasi = false; // "Banka Dosyası (Banka Formatı)"
};

// The run: the ticked İş Bankası branches with a file name and an address over the ticked
// institutions collected into `kurumBilgi`, then one payment list (PDF) and one bank file named
// after the chosen institution's first bank, in its branch's folder under `geciciKlasor`, and the
// two mail rows addressed with the boxes. The boxes and the chosen institution's bank are checked
// before anything is made (a refusal in `hata`).
struct IsBankasiSonucu {
  PostaHazirligi posta;
  QString hata;
};
IsBankasiSonucu IsBankasiPostasiniHazirla(const Donem& secili, const QList<BankaSubePostasi>& subeler,
                                          const QList<mvx::liste::KurumDongusu::Kurum>& kurumlar,
                                          const IsBankasiSecenekleri& secenekler, const IsBankasiKutulari& kutular,
                                          const QString& geciciKlasor, mvx::grid::Sheet& kurumBilgi,
                                          mvx::liste::ListeIlerleme& ilerleme, const SubeBari& subeBari = {},
                                          const mvx::liste::KurumDongusu::DonemKurucu& kurucu =
                                              &mvx::liste::KurumDongusu::kurumDonemi);

}  // namespace Eposta
