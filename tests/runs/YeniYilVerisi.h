#pragma once
// The run tests of a year's database made as the program makes it (HesapTesti::yeniVeritabani), with
// the month's coefficients typed and the run at hand.

#include <gtest/gtest.h>

#include "support/TestDonemi.h"
#include "HesapVerisi.h"
#include "common/VeritabaniAc.h"
#include "schema/VeriKontrolu.h"

namespace runstest {

class YeniYilTesti : public HesapTesti {
 protected:
  // The month's coefficients the template leaves to the officer, typed where empty.
  void katsayilariGir(int ay) const {
    bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_Maas_Katsayisi = 1.4, Sb_Gucluk_Katsayisi = 0.45, "
                                    "Sb_Taban_Aylik_Katsayi = 23 WHERE Sb_Ay = ? AND COALESCE(Sb_Maas_Katsayisi, 0) = 0"),
                     {ay});
  }
  MaasHesabi::HesapRaporu hesapla(const MaasHesabi::HesapIstegi& i) const {
    mvx::liste::KayitliIlerleme ilerleme;
    return MaasHesabi::Hesapla(durum().donem, i, ilerleme);
  }
  MaasHesabi::HesapRaporu hesapla(int ay, const QList<int>& nolar) const {
    return hesapla(istek(Hesaplama::HesapTuru::Normal, ay, nolar));
  }
  Para deger(const char* tablo, const char* sutun, int no, int ay) const {
    return Para::fromDoubleBankers(bordro()
                                       .lookup(QStringLiteral("SELECT %1 FROM %2 WHERE Per_Sira_No = ? AND Per_Ay = ?")
                                                   .arg(QLatin1String(sutun), QLatin1String(tablo)),
                                               {no, ay})
                                       .toDouble());
  }
};

}  // namespace runstest
