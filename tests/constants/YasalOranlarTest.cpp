// The standing rates the law fixes are missing figures when empty or 0, in the years they are in
// force: the single SSK shares up to 2014, the separate old-age, health and short-term shares from
// 2015, the shares of civil servants insured under Law 5510 from 2009 (the state's health share of
// those who entered from 15.01.2010 from 2010), the automatic private-pension rate from 2017, the
// stamp tax, the unemployment shares, the support premium of retired staff and the 5434 pension
// fund rates always.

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
  const QStringList herYil{QStringLiteral("Emekli SGK Destek Primi Oranı (Devlet)"),
                           QStringLiteral("Emekli SGK Destek Primi Oranı (Kişi)"),
                           QStringLiteral("Personel Emekli Keseneği (%)"), QStringLiteral("Devlet Emekli Keseneği (%)")};
  const QString devletYaslilik = QStringLiteral("Devlet Yaşlılık Kesinti Oranı");
  const QString normalPersonel = QStringLiteral("Devlet Genel Sağlık Kesinti Oranı (15.01.2010 Sonrası)");
  const QStringList ayrikDevlet{QStringLiteral("SGK Yaşlılık Primi Oranı (Devlet)"),
                                QStringLiteral("SGK Kısa Vadeli Prim Oranı"),
                                QStringLiteral("Emekli SGK Kısa Vadeli Prim Oranı")};
  const QString bes = QStringLiteral("Bireysel Emeklilik Kesinti Oranı");
  const QStringList tekSsk{QStringLiteral("Normal SGK Prim Oranı (Devlet)"),
                           QStringLiteral("Normal SGK Prim Oranı (Kişi)")};
  const QStringList ayrikSgk{QStringLiteral("SGK Yaşlılık Primi Oranı (Kişi)"),
                             QStringLiteral("SGK Genel Sağlık Primi Oranı (Devlet)"),
                             QStringLiteral("SGK Genel Sağlık Primi Oranı (Kişi)")};
  const struct {
    int yil;
    QStringList beklenen;
  } durumlar[] = {
      {2008, QStringList{damga} + tekSsk + issizlik + herYil},
      {2009, QStringList{damga} + tekSsk + issizlik + herYil + memur5510 + QStringList{devletYaslilik}},
      {2014, QStringList{damga} + tekSsk + issizlik + herYil + memur5510 + QStringList{devletYaslilik, normalPersonel}},
      {2015, QStringList{damga} + ayrikSgk + ayrikDevlet + issizlik + herYil + memur5510 +
                 QStringList{devletYaslilik, normalPersonel}},
      {2026, QStringList{damga} + ayrikSgk + ayrikDevlet + issizlik + herYil + memur5510 +
                 QStringList{devletYaslilik, normalPersonel, bes}},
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
  k.Sb_SGKYaslilikPrimiDevlet = 11;
  k.Sb_SGKKisaVadeliDevlet = 2.25f;
  k.Sb_SGKKisaVadeliDevletEmekli = 2.25f;
  k.Sb_Emekli_SSK_Dev = Para::fromDoubleBankers(22.5);
  k.Sb_Emekli_SSK_Per = Para::fromDoubleBankers(7.5);
  k.Sb_Emekli_Kesenek_Personel = Para(16);
  k.Sb_Emekli_Kesenek_Devlet = Para(20);
  k.Sb_YaslilikPrimiDevlet = 11;
  k.Sb_SaglikPrimiDevletNormalPersonel = 12;
  k.Sb_BireyselEmeklilikOrani = Para(3);
  EXPECT_EQ(BosYasalOranlar(k, 2026),
            (QStringList{QStringLiteral("Kişi Yaşlılık Kesinti Oranı"), QStringLiteral("Devlet Genel Sağlık Kesinti Oranı"),
                         QStringLiteral("Kişi Genel Sağlık Kesinti Oranı")}));
}

}  // namespace
