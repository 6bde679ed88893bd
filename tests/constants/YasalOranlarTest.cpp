// The standing rates the law fixes are missing figures when empty or 0, in the years they are in
// force: the single SSK shares up to 2014, the separate old-age and health shares from 2015, the
// shares of civil servants insured under Law 5510 from 2009, the stamp tax and the unemployment
// shares always.

#include <gtest/gtest.h>

#include "constants/SabitBilgileri.h"
#include "constants/YillikDegerler.h"

namespace {

using namespace Sabitler;

TEST(YasalOranlar, AnEmptyRateIsNamedInTheYearsItIsInForce) {
  const QString damga = QStringLiteral("Damga Vergisi Oranı (Binde)");
  const QStringList issizlik{QStringLiteral("İşsizlik Sigortası Primi Oranı (Devlet)"),
                             QStringLiteral("İşsizlik Sigortası Primi Oranı (Kişi)")};
  const QStringList memur5510{QStringLiteral("Kişi Yaşlılık Kesinti Oranı"),
                              QStringLiteral("Devlet Genel Sağlık Kesinti Oranı"),
                              QStringLiteral("Kişi Genel Sağlık Kesinti Oranı")};
  const QStringList tekSsk{QStringLiteral("Normal SGK Prim Oranı (Devlet)"),
                           QStringLiteral("Normal SGK Prim Oranı (Kişi)")};
  const QStringList ayrikSgk{QStringLiteral("SGK Yaşlılık Primi Oranı (Kişi)"),
                             QStringLiteral("SGK Genel Sağlık Primi Oranı (Devlet)"),
                             QStringLiteral("SGK Genel Sağlık Primi Oranı (Kişi)")};
  const struct {
    int yil;
    QStringList beklenen;
  } durumlar[] = {
      {2008, QStringList{damga} + tekSsk + issizlik},
      {2014, QStringList{damga} + tekSsk + issizlik + memur5510},
      {2015, QStringList{damga} + ayrikSgk + issizlik + memur5510},
      {2026, QStringList{damga} + ayrikSgk + issizlik + memur5510},
  };
  const SabitBilgileri bos;
  for (const auto& d : durumlar) {
    QStringList adlar = BosYasalOranlar(bos, d.yil);
    QStringList beklenen = d.beklenen;
    adlar.sort();
    beklenen.sort();
    EXPECT_EQ(adlar, beklenen) << d.yil;
  }
}

TEST(YasalOranlar, ARateAboveZeroIsNotNamed) {
  SabitBilgileri k;
  k.Sb_Damga_Vergisi_Orani = 7.59f;
  k.Sb_SGKYaslilikPrimiKisi = 9;
  k.Sb_SGKSaglikPrimiDevlet = 7.5f;
  k.Sb_SGKSaglikPrimiKisi = 5;
  k.Sb_Issizlik_Dev = Para(2);
  k.Sb_Issizlik_Per = Para(1);
  EXPECT_EQ(BosYasalOranlar(k, 2026),
            (QStringList{QStringLiteral("Kişi Yaşlılık Kesinti Oranı"), QStringLiteral("Devlet Genel Sağlık Kesinti Oranı"),
                         QStringLiteral("Kişi Genel Sağlık Kesinti Oranı")}));
}

}  // namespace
