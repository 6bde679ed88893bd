// A month's yearly values in a run: a 657-4/B person without the month's contract amount is
// refused by name while the others are paid.

#include <gtest/gtest.h>

#include "HesapVerisi.h"

using namespace runstest;
using Hesaplama::HesapTuru;

namespace {

class YillikDegerler : public HesapTesti {
 protected:
  MaasHesabi::HesapRaporu hesapla(int ay, const QList<int>& nolar) const {
    mvx::liste::KayitliIlerleme ilerleme;
    return MaasHesabi::Hesapla(durum().donem, istek(HesapTuru::Normal, ay, nolar), ilerleme);
  }
  std::optional<Para> sonuc(const char* sutun, int no, int ay) const {
    const QVariant v = bordro().lookup(
        QStringLiteral("SELECT %1 FROM Personel_Aylik_Hesap WHERE Per_Sira_No = ? AND Per_Ay = ?").arg(QLatin1String(sutun)),
        {no, ay});
    if (!v.isValid()) return std::nullopt;
    return Para::fromDoubleBankers(v.toDouble());
  }
};

TEST_F(YillikDegerler, AContractPersonWithoutTheMonthsContractAmountIsRefusedByName) {
  memur(1);
  kisi(2, 10);
  eskiSonuc(2, kAy, "22");
  MaasHesabi::HesapRaporu r = hesapla(kAy, {1, 2});
  EXPECT_TRUE(r.red.isEmpty()) << r.red.toStdString();
  EXPECT_EQ(r.yazilan, 1);
  ASSERT_EQ(r.hatalar.size(), 1);
  EXPECT_EQ(r.hatalar[0].no, 2);
  EXPECT_TRUE(r.hatalar[0].metin.contains(QStringLiteral("657-4/B Sözleşme Tutarı boş"))) << r.hatalar[0].metin.toStdString();
  EXPECT_EQ(net(2, kAy), tl("22"));

  // Typed by the officer: the person is paid it.
  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_SozlesmeTutari4B = 40000 WHERE Sb_Ay = ?"), {kAy});
  r = hesapla(kAy, {2});
  EXPECT_TRUE(r.hatalar.isEmpty());
  EXPECT_EQ(sonuc("Per_Sozlesme_Tutari", 2, kAy), tl("40000"));
}

}  // namespace
