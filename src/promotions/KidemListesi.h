#pragma once
// "KIDEM AYLIĞI LİSTESİ" (frmKidemListesi, layout ArKidemAylikList): for each ticked person of the
// working month with a seniority pay in the chosen results, the seniority years and months, the
// seniority indicator (years times the month's seniority points), the salary coefficient and the
// amount; a running total and the four approval blocks after every 36 printed persons.
//
// The amount adds the chosen sources: the month's salary, its partial-month salary, the chosen
// difference periods (period d is month 12 + d) and the promotion differences paid in the month
// of the working year. A person promoted in seniority this month ("K" or "H", marked promoted) has
// the indicator of the new seniority year when the promotion is in the salary or the promotion
// differences are included.
//
// The grid's column layout is part of the interface: the bulk listings fill it themselves.

#include <QList>

#include "common/Donem.h"
#include "common/ListeMotoru.h"
#include "platform/money/Para.h"

namespace Terfi {

struct KidemSecenekleri {
  bool maas = true;        // "Normal Maaş Dahil"
  bool kistel = false;     // "Kıstel Maaş Dahil"
  bool fark = false;       // "Fark Dahil" with the chosen periods
  QList<int> farkNolari;
  bool terfi = false;      // "Terfil Maaş Dahil"
};

class KidemListesi : public mvx::liste::ListeMotoru {
 public:
  static inline const QString kListeAdi = QStringLiteral("frmKidemListesi");
  // The grid vaSpread1.
  enum Sutun { kNo = 1, kAdSoyad, kGorev, kSec, kVergiNo, kSoyadAd, kGorevYeri, kTerfiVar, kMaasta, kYeniKidem };
  static constexpr int kGrupSatiri = 36;

  explicit KidemListesi(const Donem& donem);
  ~KidemListesi() override;

  const Donem& donem() const override { return donem_; }
  std::optional<int> kisiSutunu() const override { return kNo; }
  KidemSecenekleri& secenekler() { return secenekler_; }
  const KidemSecenekleri& secenekler() const { return secenekler_; }


  // The person's seniority pay of the month from the chosen sources. Database errors throw.
  Para tutar(qint32 perNo) const;
  // The seniority year the indicator of grid row `satir` counts with.
  int gostergeYili(int satir, int kidemYili) const;

 protected:
  // Every person of the working month by number, ticked, with the seniority promotion columns.
  void personelleriOku() override;
  std::unique_ptr<rpt::Report> raporOlustur(mvx::liste::ListeIlerleme& ilerleme) override;

 private:
  Donem donem_;
  KidemSecenekleri secenekler_;
};

}  // namespace Terfi
