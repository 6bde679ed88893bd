#pragma once
// The simple deduction lists of the month, each a list of the pattern over the persons of the
// month (grid vspPersonel, tick column 4, every row ticked at first):
//
//   list (form name)                 layout              amount                       listed   group
//   military debt                    ArAskerlikList      Per_AskerlikBorcu over the   not 0    34
//     frmAskerlikKesintiListesi                          runs chosen
//   housing rent                     ArKonutKesintiList  Per_LojmanKesintisi over the not 0    35
//     frmLojmanKesintiListesi                            runs, beside it the net pay
//                                                        (gross - deductions) of the
//                                                        same rows, the area and the
//                                                        unit price Per_Lojman_Kes ÷ Per_LojmanM2
//   surety  frmKefaletListesi        ArKefaletList       Per_Kefalet of the month's   above 0  35
//                                                        normal result (no choices)
//   insurance relief                 ArOzelSigortaList   Per_OzelSigorta and          together 34
//     frmSigortaIndirimleriListesi                       Per_Bireysel_Emeklilik over  not 0
//                                                        the runs, apart
//   sick report                      ArRaporKesintiList  RaporKesintisi.h             over the 36
//     frmRaporKesintiListesi                                                          limit
//
// The amounts of the ticked persons are gathered before the layout runs, so what cannot be read is
// reported (hatalar()) before the preview; the layout prints the persons with an amount in grid
// order, numbered as printed, with running totals in the group footers.

#include <QHash>
#include <QStringList>

#include "common/Donem.h"
#include "common/ListeMotoru.h"
#include "deductions/KesintiKaynaklari.h"
#include "deductions/RaporKesintisi.h"
#include "platform/money/Para.h"

namespace DigerListeler {

enum class Tur { Askerlik, Lojman, Kefalet, OzelSigorta, Rapor };

// The list form's name (the key of its print settings and approvals).
QString ListeAdi(Tur tur);
// The list's caption on its form.
QString Baslik(Tur tur);

// What is printed of one person.
struct Satir {
  Para tutar;        // military debt, rent, surety; the insurance relief's private insurance
  Para tutar2;       // the insurance relief's private pension
  Para net;          // housing: the net pay of the same rows
  QString sicilNo;   // "Emekli Sicil No" (empty for "0")
  QString gorev;     // housing: the duty of the list month's row
  double metrekare = 0;
  std::optional<Para> birimFiyat;  // housing: rent per square metre when the area is above 0
  RaporKesintisi::Satir rapor;
};

class KesintiListesi : public mvx::liste::ListeMotoru {
 public:
  enum Sutunlar { sNo = 1, sAdSoyad, sGorev, sIsaret, sSaymanlikNo, sVergiNo, sSoyadAd };

  KesintiListesi(Tur tur, const Donem& donem);
  ~KesintiListesi() override;

  Tur tur() const { return tur_; }
  const Donem& donem() const override { return donem_; }
  std::optional<int> kisiSutunu() const override { return sNo; }
  // The runs a list honours (the surety and sick-report lists read none).
  Kesintiler::KaynakSecimi& secenekler() { return secenekler_; }

  // After a run: the line of a person who is printed (no entry: not printed), and what could not
  // be read.
  const Satir* satir(qint32 kisiNo) const;
  const QStringList& hatalar() const { return hatalar_; }
  // The grand total of the last run as the list's total column adds it up (the insurance relief:
  // private insurance and pension together), which the bulk listings read to keep or drop the
  // pages of a run without a window.
  Para genelToplam() const;

 protected:
  // Every person of the month in number order, ticked.
  void personelleriOku() override;
  void satirlariHazirla(mvx::liste::ListeIlerleme& ilerleme) override;
  std::unique_ptr<rpt::Report> raporOlustur(mvx::liste::ListeIlerleme& ilerleme) override;

 private:
  Tur tur_;
  Donem donem_;
  Kesintiler::KaynakSecimi secenekler_;
  QHash<qint32, Satir> satirlar_;
  QStringList hatalar_;
};

// The month's persons in number order on the selection grid of a list whose grid has the columns
// of KesintiListesi::Sutunlar (number, name, duty, tick, accounting number, tax number, surname
// first).
void KisiSecimiYukle(mvx::liste::ListeMotoru& motor, const Donem& donem);

}  // namespace DigerListeler
