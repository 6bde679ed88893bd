// The salary run on a stale list: the screen listed the month's persons, another copy of the
// program then cancelled a person (the numbers after his moved up) or renamed one, and the officer
// runs the ticked persons. The run acts on the persons as listed, never on whoever holds a listed
// number now, and its report names the persons as they are stored.

#include "support/Fikstur.h"
#include <gtest/gtest.h>

#include "YeniYilVerisi.h"
#include "bulk/SiraNumaralari.h"
#include "support/BaskaKullanici.h"
#include "support/TestDonemi.h"

using namespace runstest;

namespace {

class KayanNumaraHesabi : public YeniYilTesti {
 protected:
  static constexpr int kTemmuz = 7;

  void SetUp() override {
    YeniYilTesti::SetUp();
    yeniVeritabani(2026);
    katsayilariGir(kTemmuz);
    mvx::test::testDonemi().Ay = kTemmuz;
    // 1 and 2: civil servants; 3: ELİF YILDIZ, a civil servant paid in the month; 4: HASAN TAŞ, a
    // kind of staff this run does not pay, with an earlier July result of his own.
    memur(1, {{"Per_TcKimlikNo", "10000000001"}}, kTemmuz);
    memur(2, {{"Per_TcKimlikNo", "10000000002"}}, kTemmuz);
    memur(3, {{"Per_TcKimlikNo", "10000000003"}, {"Per_Ad", "ELİF"}, {"Per_Soyad", "YILDIZ"}}, kTemmuz);
    kisi(4, 1, {{"Per_TcKimlikNo", "10000000004"}, {"Per_Ad", "HASAN"}, {"Per_Soyad", "TAŞ"}}, kTemmuz);
    eskiSonuc(4, kTemmuz, "1234.56");
  }

  // The run screen's list as loaded, with the persons ticked as the grid shows them.
  MaasHesabi::HesapIstegi listedenIstek(const QList<MaasHesabi::HesapKisisi>& isaretli) const {
    MaasHesabi::HesapIstegi i = istek(Hesaplama::HesapTuru::Normal, kTemmuz, {});
    i.kisiler = isaretli;
    i.yukleme = Numaralama::AyYukle(bordro(), kTemmuz);
    return i;
  }

  // Another copy cancels person 2: ELİF moves to 2, HASAN to 3.
  void baskasiIptalEder() const {
    mvx::test::BaskaKullanici baska(bordro());
    Donem d = durum().donem;
    d.BordroDb = baska.db();
    mvx::liste::KayitliIlerleme ilerleme;
    Toplu::PersonelleriIptalEt(d, {{2}, {1, 2, 3, 4}, {}, {}, Numaralama::AyYukle(baska.db(), kTemmuz)}, ilerleme);
  }
};

TEST_F(KayanNumaraHesabi, ATickedPersonWhoMovedIsPassedOverAndTheNumbersHolderKeepsHisResult) {
  const MaasHesabi::HesapIstegi i = listedenIstek({{3, QStringLiteral("ELİF YILDIZ")}});
  baskasiIptalEder();
  ASSERT_EQ(bordro().lookup(QStringLiteral("SELECT Per_Ad FROM Personel_Genel WHERE Per_Sira_No = 3 AND Per_Ay = 7")),
            QVariant(QStringLiteral("HASAN")));

  const MaasHesabi::HesapRaporu r = hesapla(i);
  const QString metin = MaasHesabi::RaporMetni(r);
  // ELİF is named where she is now; nothing of HASAN (number 3 now) is told under her name ...
  EXPECT_TRUE(metin.contains(QStringLiteral("3 - ELİF YILDIZ: şimdi 2 numarada"))) << metin.toStdString();
  EXPECT_FALSE(metin.contains(QStringLiteral("Personel türüne"))) << metin.toStdString();
  EXPECT_EQ(r.yazilan, 0);
  EXPECT_TRUE(r.hesaplanmayanlar.isEmpty());
  // ... nor done to him: his earlier July result stays; ELİF gets no row by another's number.
  EXPECT_EQ(net(3, kTemmuz), tl("1234.56"));
  EXPECT_FALSE(net(2, kTemmuz));
}

TEST_F(KayanNumaraHesabi, ThePersonsWhoKeptTheirNumbersAreRunAndNamedAsStored) {
  const MaasHesabi::HesapIstegi i =
      listedenIstek({{1, QStringLiteral("AD1 SOYAD1")}, {3, QStringLiteral("ELİF YILDIZ")}, {4, QStringLiteral("HASAN TAŞ")}});
  baskasiIptalEder();
  // Another user corrects the first person's surname: same identity number, so the same person.
  {
    mvx::test::BaskaKullanici baska(bordro());
    mvx::test::Fikstur(baska.db()).execute(QStringLiteral("UPDATE Personel_Genel SET Per_Soyad = 'YENİSOYAD' WHERE Per_Sira_No = 1"));
  }
  const MaasHesabi::HesapRaporu r = hesapla(i);
  ASSERT_TRUE(r.red.isEmpty()) << r.red.toStdString();
  ASSERT_TRUE(r.hatalar.isEmpty()) << r.hatalar[0].metin.toStdString();
  // Person 1 still holds his number (his identity number decides, whatever his surname): calculated.
  // ELİF and HASAN moved: both passed over, named.
  EXPECT_EQ(r.yazilan, 1);
  EXPECT_TRUE(net(1, kTemmuz));
  EXPECT_EQ(r.gecilenler, (QStringList{QStringLiteral("3 - ELİF YILDIZ: şimdi 2 numarada"),
                                       QStringLiteral("4 - HASAN TAŞ: şimdi 3 numarada")}));
  EXPECT_EQ(net(3, kTemmuz), tl("1234.56"));
  EXPECT_FALSE(net(2, kTemmuz));
  const QString metin = MaasHesabi::RaporMetni(r);
  EXPECT_TRUE(metin.startsWith(QStringLiteral("Hesap tamamlandı: 1 personelin hesabı yapıldı"))) << metin.toStdString();
}

TEST_F(KayanNumaraHesabi, ANotPaidPersonIsNamedAsStored) {
  const MaasHesabi::HesapIstegi i = listedenIstek({{4, QStringLiteral("HASAN TAS (eski ad)")}});
  const MaasHesabi::HesapRaporu r = hesapla(i);
  ASSERT_EQ(r.hesaplanmayanlar.size(), 1);
  EXPECT_EQ(r.hesaplanmayanlar[0].ad, QStringLiteral("HASAN TAŞ"));
  EXPECT_TRUE(r.gecilenler.isEmpty());
}

}  // namespace
