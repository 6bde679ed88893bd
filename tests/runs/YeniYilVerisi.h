#pragma once
// The run tests' payroll database replaced by one of a given year made as the program makes it: a
// copy of the template, checked as the program opens it.

#include <gtest/gtest.h>

#include "support/TestDonemi.h"
#include "HesapVerisi.h"
#include "common/VeritabaniAc.h"
#include "schema/VeriKontrolu.h"

namespace runstest {

class YeniYilTesti : public HesapTesti {
 protected:
  void yeniVeritabani(int yil) {
    const QString baglanti = QString::fromLatin1(genelmodule::kBordroBaglantisi);
    mvx::db::Database::close(baglanti);
    ASSERT_TRUE(kopyala(QStringLiteral("BORDRO.MDX"), bordroYolu()));
    mvx::test::testDonemi().BordroDb = mvx::db::Database::open(baglanti, bordroYolu());
    const auto r = Sema::BordroDbAcilisKontrolu(bordro(), yil, 1, klasor(), sabit());
    ASSERT_TRUE(r.basarili()) << r.sorunlar.join(u'\n').toStdString();
  }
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
