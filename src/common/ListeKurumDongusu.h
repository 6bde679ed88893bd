#pragma once
// The loop of the all-institution work: the single-institution work repeated for every ticked
// institution, each time with a whole working period of that institution, and the chosen
// institution's period back at the end, whatever happens in between.
//
//   KurumDongusu dongu;
//   bilgi.temizle();
//   auto sonuc = dongu.calistir(secili, KurumDongusu::isaretliKurumlar(secim), [&](const Donem& donem) {
//     araBilgiHazirla(donem);                            // reads donem.BordroDb
//     bilgi.satirlariAktar(vspAraBilgi);
//   }, ilerleme);
//
// For each institution in the order given: the cancel request is checked (a cancel ends the loop
// before the next institution); the institution bar shows "count/running (number-name)"; the
// period maker builds the institution's period — the institution checked at its number as listed
// (Numaralama::KurumDonemi), its payroll database, checked to be its own, of the working year opened
// (and brought to the current layout by the data check, as any payroll database that is opened),
// its duty group, and its month-bound objects (general parameters, names, extra-lesson period)
// made from its own constants — and an institution without a payroll database is skipped. The
// step is handed that period and works on it alone: the chosen period (`secili`, the screen's) stays
// the chosen institution's the whole time, so a screen open beside the loop keeps saving into its
// own institution. Then the person bar goes back to 0. An exception from the period maker or the
// step skips that institution; its message is kept in the result and the loop goes on with the
// next one. The chosen institution's database stays open the whole time (the institutions'
// databases are opened under a connection of their own, closed when the loop ends).

#include "common/Donem.h"
#include "common/ListeIlerleme.h"
#include "common/ListeSecimi.h"
#include "platform/grid/Sheet.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace mvx::liste {

class KurumDongusu {
 public:
  // An institution as the screen listed it: its number and name and, where the list was read with
  // them, its identity. The loop opens nothing of it by the number alone: the period maker checks
  // it at its number and its payroll database against its identity (common/KurumKimligi.h), and a
  // moved institution or a file of another is skipped with its refusal in the result.
  struct Kurum {
    int no = 0;
    QString ad;
    QString kimlik;
  };
  struct Sonuc {
    QList<int> islenen;     // institutions whose step ran to its end
    QList<int> atlanan;     // no payroll database, or an error (see hatalar)
    QStringList hatalar;    // "<number>: <message>" for every institution left by an error
    bool iptalEdildi = false;
    bool geriYuklendi = true;  // the chosen institution's period stayed in force
  };
  // Builds the period of an institution from the chosen one; std::nullopt when the institution
  // has no payroll database of the working year.
  using DonemKurucu = std::function<std::optional<Donem>(const Donem& secili, const Kurum& kurum)>;
  using Adim = std::function<void(const Donem& donem)>;

  // The connection the institutions' payroll databases are opened under.
  static QString baglantiAdi();
  // The default period maker (see above).
  static std::optional<Donem> kurumDonemi(const Donem& secili, const Kurum& kurum);

  explicit KurumDongusu(DonemKurucu kurucu = &KurumDongusu::kurumDonemi);

  // `secili`: the chosen institution's period (the screen's), from which every period is built.
  Sonuc calistir(const Donem& secili, const QList<Kurum>& kurumlar, const Adim& adim, ListeIlerleme& ilerleme) const;

  // The ticked rows of an institution grid, from the top: number (column noSutunu read as a
  // whole number), name, and the identity its loader listed at that number (ListeSecimi).
  static QList<Kurum> isaretliKurumlar(const ListeSecimi& kurumlar, int noSutunu = 1, int adSutunu = 2);

 private:
  DonemKurucu kurucu_;
};

}  // namespace mvx::liste
