#pragma once
// "KADRO VE AYLIK RAPORU" (frmKadroAylikRaporu) without a window: for each ticked person one
// landscape page with the person's cadre data and every earning and deduction of the included pay
// runs month by month from January to the active month, with a total column.
//
//   * Each table is read once for all persons and months (SayfalariHazirla).
//   * A difference period chosen adds its result row into the column of the calendar month it
//     belongs to; "Ek Ders Dahil" adds the extra lessons of each month.
//   * Every addition is kept to two decimals, as the printed cell reads; a sum of 0 prints empty.
//   * A difference period as the active month is refused: the columns are calendar months.

#include <QList>
#include <QMap>
#include <QString>
#include <memory>

#include "common/Donem.h"
#include "common/ListeMotoru.h"
#include "platform/report/Report.h"

namespace KadroAylikRaporu {

inline const QString kListeAdi = QStringLiteral("frmKadroAylikRaporu");
inline const QString kBaslik = QStringLiteral("KADRO VE AYLIK RAPORU");
inline const QString kFarkDonemi = QStringLiteral("Kadro ve aylık raporu fark dönemlerinde alınamaz.");

struct Secenekler {
  bool maas = true, kistel = false, fark = false, terfi = false, ekders = false;
  QList<int> farkNolari;  // the difference periods chosen
};

// A line of the month grid: its field prefix, caption, the caption of the block it opens (if any)
// and whether it holds amounts (summed into its total).
struct Satir {
  QString alan, baslik, blok;
  bool tutar = true;
};
const QList<Satir>& Satirlar();

// One person's page: field name -> printed text (header fields, month cells <prefix>1..12 and
// totals <prefix>Toplami).
using Sayfa = QMap<QString, QString>;

// The pages of the persons, in the given order. Throws IsHatasi for a difference period.
QList<Sayfa> SayfalariHazirla(const Donem& donem, const QList<qint32>& kisiler, const Secenekler& s);
// The institution block and the base-salary-indicator row shared by every page, and the captions
// of compensation items 3..6.
Sayfa KurumBilgileri(const Donem& donem);

// The selection grid (columns: 1 number, 2 name, 3 tick, 4 number as sort key, 5 tax number,
// 6 surname and name, 7 duty place) and the run.
class KadroListesi : public mvx::liste::ListeMotoru {
 public:
  enum Sutun { sNo = 1, sAdSoyad, sSec, sNoSayi, sVergiNo, sSoyadAd, sGorevYeri };
  explicit KadroListesi(const Donem& donem);
  Secenekler& secenekler() { return secenekler_; }
  const Donem& donem() const override { return donem_; }
  std::optional<int> kisiSutunu() const override { return sNo; }

 protected:
  void personelleriOku() override;
  std::unique_ptr<rpt::Report> raporOlustur(mvx::liste::ListeIlerleme& ilerleme) override;

 private:
  Donem donem_;
  Secenekler secenekler_;
};

std::unique_ptr<rpt::Report> ArKadroAylikRaporu(const Sayfa& kurum, const QList<Sayfa>& sayfalar);

}  // namespace KadroAylikRaporu
