#pragma once
// "Gelir Vergisi Matrahı Listesi" (Form_GelirVergisiMatrahi_Lst) without a window: every person of
// the month with the income-tax base of the year up to the month, summed over the ticked sources.
//
//   "Normal Maaş"  Per_AylikGVmatrahi of the normal months and Per_EkMatrah_Plus - Per_EkMatrah_Minus
//                  of the personnel rows, months 1 .. the active month (1..12 in a difference
//                  period: the periods count under "Fark");
//   "Fark"         Per_AylikGVmatrahi of every difference period of the year (13..22);
//   "Ekders"       GelirVergisiMatrahi of the extra lessons, months 1 .. the month (the separate
//                  parts 98 and 99 never);
//   "Terfi"        Per_Gv_Matrahi of the promotions, months 1 .. the month;
//   "Kistel"       Per_AylikGVmatrahi of the partial months, months 1 .. the month.
// A missing table or column adds nothing. The grid reads every source once for all persons.

#include <QHash>
#include <memory>

#include "common/Donem.h"
#include "common/ListeMotoru.h"
#include "platform/money/Para.h"

namespace GelirVergisiMatrahi {

inline const QString kListeAdi = QStringLiteral("Form_GelirVergisiMatrahi_Lst");

struct Kaynaklar {
  bool normal = true, fark = true, ekders = true, terfi = true, kistel = true;
};

// The bases of every person of the database by the sources: one grouped query per source.
QHash<qint32, Para> Matrahlar(const Donem& donem, const Kaynaklar& kaynaklar);
// MatrahGetir: one person's base.
Para MatrahGetir(const Donem& donem, qint32 kisi, const Kaynaklar& kaynaklar);

// The list: the grid vaSpread1 (10 columns) and the layout Act_Gel_Ver_Mat.
class MatrahListesi : public mvx::liste::ListeMotoru {
 public:
  enum Sutunlar { sNo = 1, sAdSoyad, sGorev, sDereceKademe, sMatrah, sIsaret, sNoSayi, sVergiNo, sSoyadAd, sGorevYeri };

  explicit MatrahListesi(const Donem& donem);
  const Donem& donem() const override { return donem_; }
  std::optional<int> kisiSutunu() const override { return sNo; }
  Kaynaklar& kaynaklar() { return kaynaklar_; }
  const Kaynaklar& kaynaklar() const { return kaynaklar_; }

 protected:
  // The persons of the month whose name is not empty, ticked, with their bases.
  void personelleriOku() override;
  std::unique_ptr<rpt::Report> raporOlustur(mvx::liste::ListeIlerleme& ilerleme) override;

 private:
  Donem donem_;
  Kaynaklar kaynaklar_;
};

// The income-tax list of the month over the base list (its layout is the other payrolls'): the
// program registers its maker; "&Vergi Listesi (F8)" is greyed until it does.
using VergiListesiUreticisi = std::function<std::unique_ptr<rpt::Report>(const MatrahListesi& liste)>;
void VergiListesiKaydet(VergiListesiUreticisi uretici);
bool VergiListesiVar();
std::unique_ptr<rpt::Report> VergiListesi(const MatrahListesi& liste);

}  // namespace GelirVergisiMatrahi
