#pragma once
// The loop of the all-institution lists: the single-institution work repeated for every ticked
// institution, each time with that institution as the current one and its payroll database open,
// and the chosen institution back at the end, whatever happens in between.
//
//   KurumDongusu dongu;                                  // opens <program>/<no>/<year>/BORDRO.MDB
//   bilgi.temizle();
//   auto sonuc = dongu.calistir(KurumDongusu::isaretliKurumlar(vspKurumlar, 4), [&](auto&) {
//     araBilgiHazirla();                                 // reads durum().BordroDb
//     bilgi.satirlariAktar(vspAraBilgi);
//   }, ilerleme);
//
// For each institution in the order given: the cancel request is checked (a cancel ends the loop
// before the next institution); AktifKurumNo and AktifKurumAdi become the institution's; the
// institution bar shows "count/running (number-name)"; the opener opens its payroll database,
// and an institution whose database cannot be opened (no file) is skipped; then the step runs
// and the person bar goes back to 0. An exception from the opener or the step skips that
// institution; its message is kept in the result and the loop goes on with the next one.
// At the end, also after a cancel or an exception that leaves the loop, AktifKurumNo and
// AktifKurumAdi are restored and the chosen institution's database is opened again.

#include "common/ListeIlerleme.h"
#include "platform/grid/Sheet.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace mvx::liste {

class KurumDongusu {
 public:
  struct Kurum {
    int no = 0;
    QString ad;
  };
  struct Sonuc {
    QList<int> islenen;     // institutions whose step ran to its end
    QList<int> atlanan;     // no payroll database, or an error (see hatalar)
    QStringList hatalar;    // "<number>: <message>" for every institution left by an error
    bool iptalEdildi = false;
    bool geriYuklendi = true;  // the chosen institution's database was opened again
  };
  // Opens the payroll database of the institution as the current one; false when it has none.
  using KurumuAc = std::function<bool(int kurumNo)>;
  using Adim = std::function<void(const Kurum&)>;

  // The default opener: "<ProgramYolu>/<no>/<CalismaYili>/BORDRO.MDB", false when the file does
  // not exist; opened as the connection "BordroDb" into durum().BordroDb, AktifKurumNo = no.
  static bool bordroDbAc(int kurumNo);
  static QString bordroDbYolu(int kurumNo);

  explicit KurumDongusu(KurumuAc kurumuAc = &KurumDongusu::bordroDbAc);

  Sonuc calistir(const QList<Kurum>& kurumlar, const Adim& adim, ListeIlerleme& ilerleme) const;

  // The ticked rows of an institution grid, from the top: number (column noSutunu read as a
  // whole number) and name.
  static QList<Kurum> isaretliKurumlar(const mvx::grid::Sheet& kurumlar, int isaretSutunu,
                                       int noSutunu = 1, int adSutunu = 2);

 private:
  KurumuAc kurumuAc_;
};

}  // namespace mvx::liste
