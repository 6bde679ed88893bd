#pragma once
// The month-to-month comparison over institutions, without a window: which of the chosen
// institutions changed (net pay total or number of paid persons), which persons of an institution
// changed (net pay), and the finance change list ("Maliye Değişiklik Listesi") of every person of
// the listed institutions.
//
// A person's net figure of a month is Per_Net plus Per_Eczane_Kes of the person's
// Personel_Aylik_Hesap row (0 without one); an institution's is the sum of both over the month's
// rows whose Per_Net is not 0, and those rows are its paid persons.
//
// The work over institutions runs in mvx::liste::KurumDongusu: each institution's own period is in
// force while it is read (its own constants: the sick-leave limit and the compensation captions
// are those of each institution), and the chosen institution is in force again at the end.

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "common/Donem.h"
#include "common/ListeIlerleme.h"
#include "common/ListeKurumDongusu.h"
#include "platform/grid/Sheet.h"
#include "platform/money/Para.h"
#include "runs/MaasKarsilastirma.h"

namespace MaasKarsilastirma {

// Why month `ay` cannot be compared with the month before: a difference period is no month of pay
// to compare with the one before it. std::nullopt when it can be compared (January is compared
// with the December of the year before, in that year's database: OncekiAy).
std::optional<QString> KarsilastirmaEngeli(int ay);

struct NetToplam {
  Para net;
  int kisiSayisi = 0;
  bool operator==(const NetToplam&) const = default;
};
// The institution's net figure of month `ay` and its paid persons. Database errors throw.
NetToplam KurumNetToplami(const mvx::db::Database& bordroDb, int ay);
// The person's net figure of month `ay` (0 without a row). Database errors throw.
Para KisiNetTutari(const mvx::db::Database& bordroDb, qint32 kisiNo, int ay);

// Whether an institution is listed: its net figure or its paid persons changed. An institution
// paid for the first time (nothing the month before) is listed too; one with nothing in either
// month is not.
bool KurumListelenir(const NetToplam& onceki, const NetToplam& simdiki);

// A row of the institutions grid: number, name, and the paid persons of the month less those of
// the month before ("Kişi Sayı Farkı").
struct KurumSatiri {
  int no = 0;
  QString ad;
  int kisiSayiFarki = 0;
};
struct TaramaSonucu {
  QList<KurumSatiri> kurumlar;
  QStringList hatalar;  // "<number>: <message>" of every institution that could not be read
  QStringList oncesiYok;  // January: the institutions without the December of the year before
  bool iptalEdildi = false;
};
// The scan over `kurumlar` (ticked institutions in grid order) for month `ay`, each institution's
// period made from the chosen period `secili`. An institution
// without a payroll database of the working year is passed over; one that cannot be read is named
// in the result; in January one without the December of the year before is named apart.
TaramaSonucu KurumlariTara(const Donem& secili, const QList<mvx::liste::KurumDongusu::Kurum>& kurumlar, int ay,
                           mvx::liste::ListeIlerleme& ilerleme,
                           const mvx::liste::KurumDongusu::DonemKurucu& kurucu = &mvx::liste::KurumDongusu::kurumDonemi);

// A person of the institution whose net figure changed: number and display name (Per_Ad, a blank,
// Per_Soyad, trimmed).
struct KisiSatiri {
  qint32 no = 0;
  QString ad;
};
// The persons of the period's month `ay` (its Personel_Genel rows in number order, rows without a
// name passed over) whose net figure differs from the month before. Database errors throw.
QList<KisiSatiri> KurumPersonelleri(const Donem& donem, int ay);
QList<KisiSatiri> KurumPersonelleri(const Donem& donem, int ay, const OncekiAy& onceki);

// The finance change list in the grid vspBilgi: 8 columns (institution, tax number, accounting
// card number, name, change, old value, new value, page).
class DegisiklikListesi {
 public:
  enum Sutun { kKurum = 1, kVergiNo, kSaymanlikNo, kAdSoyad, kDegisiklik, kEski, kYeni, kSayfa };
  explicit DegisiklikListesi(mvx::grid::Sheet& vspBilgi);
  // Empties the grid (a run starts afresh: the rows and pages are counted from 1).
  void temizle();
  // Appends a person's rows with the institution and the name; each row gets its page.
  void ekle(const QString& kurumAdi, const QString& adSoyad, const QList<DegisiklikSatiri>& satirlar);
  int satirSayisi() const { return tablo_.maxRows(); }
  mvx::grid::Sheet& tablo() const { return tablo_; }

 private:
  mvx::grid::Sheet& tablo_;
};

struct ListeSonucu {
  QStringList hatalar;  // institutions or persons that could not be read
  bool iptalEdildi = false;
};
// The change list of every person listed (KurumPersonelleri) of every institution given, in that
// order, the rules in list mode; each institution's period made from the chosen period `secili`.
ListeSonucu MaliyeListesiHazirla(const Donem& secili, const QList<mvx::liste::KurumDongusu::Kurum>& kurumlar, int ay,
                                 DegisiklikListesi& liste, mvx::liste::ListeIlerleme& ilerleme,
                                 const mvx::liste::KurumDongusu::DonemKurucu& kurucu =
                                     &mvx::liste::KurumDongusu::kurumDonemi);

}  // namespace MaasKarsilastirma
