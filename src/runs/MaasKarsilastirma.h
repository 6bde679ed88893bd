#pragma once
#include <QHash>
#include <optional>
// Why a person's pay of a month differs from the month before: the change rules of one person,
// read from the person's personnel rows (Personel_Genel) and result rows (Personel_Aylik_Hesap) of
// the two months, the previous month's promotions and the title allowances.
//
// Two modes: the display mode gives the reasons as lines of the comparison screen's list; the list
// mode ("Maliye Değişiklik Listesi") gives them, not all of them the same, as rows of the finance
// change list with the previous and the current value. The rules write nothing.
//
//   const AyBilgisi ay = AyBilgisiOku(donem, donem.Ay);        // once per institution
//   KisiKayitlari k = KisiKayitlariniOku(donem, no, donem.Ay);  // the person's four rows
//   Farklar f = KisiFarklariniBul(k, ay, donem.Ay, donem.yil(), Mod::Liste, aramalar);

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "common/Donem.h"
#include "platform/money/Para.h"
#include "runs/Kayit.h"

namespace MaasKarsilastirma {

enum class Mod {
  Gosterim,  // display: reasons as lines
  Liste,     // the finance change list: reasons as rows with their values
};

// The month a month `ay` of a period is compared with: ay - 1 in the period's own payroll
// database; January's is the December of the year before, read from the institution's payroll
// database of that year (read-only, under a connection of its own that closes with the last copy).
class OncekiAy {
 public:
  // For January without a database of the year before: var() is false (nothing to compare with).
  // A database that cannot be opened throws.
  static OncekiAy bul(const Donem& donem, int ay);
  bool var() const { return donem_.BordroDb.isOpen(); }
  int ay() const { return donem_.Ay; }
  int yil() const { return donem_.yil(); }
  // The period of that month: the same period, or the year before's with its database.
  const Donem& donem() const { return donem_; }
  const mvx::db::Database& db() const { return donem_.BordroDb; }
  // The number that person `no` of the month compared has in this month: found by who he is (the
  // engine's identity join, Hesaplama::KisileriEsle), never by the number alone, which the
  // year-end gives anew; nothing when he has no row of it (a person new in the month). In the
  // same file a number whose row of either month is missing is taken as his (nothing tells
  // otherwise, and every move of numbers moves all months of a file together).
  std::optional<qint32> kisiNo(qint32 no) const;
  // The same for every person of the month compared.
  QHash<qint32, qint32> kisiNumaralari() const;

 private:
  mvx::db::Database buDb_;  // the month compared, `buAy_` of it
  int buAy_ = 0;
  bool ayniDosya_ = true;  // the month before is in the same file (not January's December)
  Donem donem_;
  std::shared_ptr<mvx::db::ScopedDatabase> baglanti_;
};
// Why January of institution `donem` cannot be compared: its December of the year before is in no
// database here.
QString OncekiYilYokMetni(const Donem& donem);

// What the rules use of the institution's month: the sick-leave limit of the month (Sb_Rapor_Siniri,
// days) and the captions of compensation items 3..10 with the formula letters of items 5..10.
struct AyBilgisi {
  double raporSiniri = 0;
  std::array<QString, 11> tazminatAdlari;  // by item number; 0..2 unused
  std::array<QString, 11> tazminatTipleri;
  AyBilgisi();  // the default captions: "Hizmet Tazminatı", ..., "Tazminat6".."Tazminat10"
};
// The institution's month `ay`: the captions of its Sabit_Tazminat_Isimleri rows (a non-empty name
// replaces the default caption of its item), their letters, and the month's sick-leave limit (0
// when the month has no constants row). Database errors throw.
AyBilgisi AyBilgisiOku(const Donem& donem, int ay);

// The rows of one person that the rules read: P and T the Personel_Genel rows of the month before
// and of the month, RP and RT the Personel_Aylik_Hesap rows, and the distinct promotion codes of the
// month before in the working year.
struct KisiKayitlari {
  std::optional<HesapSonuclari::Kayit> P, T, RP, RT;
  QStringList terfiKodlari;
  QStringList hatalar;  // reads that failed (their rows count as missing)
};
// Reads them for person `kisiNo` and month `ay` (the month before is ay - 1). A read that fails
// leaves its row missing and is noted in `hatalar`; nothing throws.
KisiKayitlari KisiKayitlariniOku(const Donem& donem, qint32 kisiNo, int ay);
// The same with the month before read where `onceki` says (January: the year before's December).
KisiKayitlari KisiKayitlariniOku(const Donem& donem, qint32 kisiNo, int ay, const OncekiAy& onceki);

// One row of the finance change list (columns 1..8 of vspBilgi).
struct DegisiklikSatiri {
  QString kurumAdi, vergiNo, saymanlikNo, adSoyad, degisiklik, eski, yeni;
  int sayfa = 0;
};
inline constexpr int kSayfaSatirSayisi = 36;  // rows of the change list per page
// The page of row `satir` (1 = the first row of a run): 1 for rows 1..36, 2 for 37..72, ...
inline int SayfaNo(int satir) { return (satir - 1) / kSayfaSatirSayisi + 1; }

// The look-ups the rules make besides the person's rows.
struct Aramalar {
  // A title-allowance value of month `ay`: `unvan` (trimmed), item `sira`, grade `derece`; which
  // column: 'P' Sb_Puan, 'O' Sb_Oran, 'T' Sb_Tutar. 0 when no row matches.
  std::function<double(int ay, const QString& unvan, int sira, int derece, char sutun)> unvanDegeri;
  // The person's cumulative income-tax base up to and including month `ay`.
  std::function<Para(int ay)> kumulatifMatrah;
};
// The look-ups in the period's payroll database for person `kisiNo`. Month 0 (the month before
// January) is the December of the year before, looked up where `onceki` reads it.
Aramalar DonemAramalari(const Donem& donem, qint32 kisiNo);
Aramalar DonemAramalari(const Donem& donem, qint32 kisiNo, const OncekiAy& onceki);

// What the rules found for one person: the lines (display) and the rows (list mode: the columns
// the person's rows give; the institution, name and page are the caller's).
struct Farklar {
  QStringList satirlar;
  QList<DegisiklikSatiri> listeSatirlari;
  QStringList hatalar;  // look-ups that failed; the rules went on without them
};

// The change rules of one person for month `ay` of year `yil` (the previous month is ay - 1).
Farklar KisiFarklariniBul(const KisiKayitlari& k, const AyBilgisi& ayBilgisi, int ay, int yil, Mod mod,
                          const Aramalar& aramalar);

// A number as the change list writes it: the shortest regional text ("5", "12,5", "-3"); an amount
// with two decimals and thousands marks ("1.250,50").
QString SayiMetni(double deger);
QString TutarMetni(const Para& tutar);

}  // namespace MaasKarsilastirma
