// A run on a thread of its own: its own connections, the progress and the stop shared with the
// window's thread, the window's thread asked for what must happen there, an error handed back.

#include <QThread>
#include <gtest/gtest.h>

#include "HesapVerisi.h"
#include "common/Hata.h"
#include "common/ArkaPlanIsi.h"

using namespace runstest;

namespace {

class ArkaPlanTesti : public HesapTesti {};

TEST_F(ArkaPlanTesti, TheRunWorksOnItsOwnConnectionsAndTheWindowSeesItsRows) {
  for (int no = 1; no <= 3; ++no) memur(no);
  mvx::arkaplan::ArkaPlanIsi is;
  mvx::arkaplan::EsZamanliIlerleme ilerleme;
  MaasHesabi::HesapRaporu rapor;
  // A copy made on the window's thread, so the work does not have to read the period from the
  // shared state.
  const Donem donem = durum().donem;
  QString baglanti;
  QThread* pencere = QThread::currentThread();
  bool pencerede = false;
  bool bitti = false;
  QObject::connect(&is, &mvx::arkaplan::ArkaPlanIsi::bitti, [&] { bitti = true; });
  ASSERT_TRUE(is.baslat([&] {
    // Lives inside the work, so its connections are closed when the work ends; the check on
    // `baglanti` below relies on that.
    mvx::arkaplan::KendiBaglantilari b(donem);
    baglanti = b.donem().BordroDb.connectionName();
    is.arayuzdeCalistir([&] { pencerede = QThread::currentThread() == pencere; });
    rapor = MaasHesabi::Hesapla(b.donem(), istek(Hesaplama::HesapTuru::Normal, kAy, {1, 2, 3}), ilerleme);
  }));
  EXPECT_FALSE(is.baslat([] {})) << "one run at a time";
  // The work asks this thread to run a piece of code while this thread waits here, so the wait has
  // to serve such requests or neither side could go on. The locals captured by reference must
  // outlive the work, which this wait also ensures.
  is.bekle();
  EXPECT_TRUE(bitti);
  EXPECT_FALSE(is.calisiyor());
  EXPECT_NE(baglanti, durum().BordroDb.connectionName());
  EXPECT_FALSE(mvx::db::Database::connection(baglanti).isOpen()) << "closed when the run ended";
  EXPECT_TRUE(pencerede);
  EXPECT_EQ(rapor.yazilan, 3);
  EXPECT_EQ(ilerleme.anlik().kisiMetni, "3 / 3 (AD3 SOYAD3)");
  EXPECT_EQ(say(QStringLiteral("SELECT count(*) FROM Personel_Aylik_Hesap WHERE Per_Ay = ?"), {kAy}), 3);
}

TEST_F(ArkaPlanTesti, AnErrorOfTheWorkIsHandedBack) {
  mvx::arkaplan::ArkaPlanIsi is;
  // The exception is thrown on the other thread, kept there, and thrown again by hataVarsaAt()
  // with its type intact, so the caller can catch IsHatasi as usual.
  is.baslat([] { throw IsHatasi(QStringLiteral("olmadı")); });
  is.bekle();
  ASSERT_TRUE(is.hata());
  try {
    is.hataVarsaAt();
    FAIL();
  } catch (const IsHatasi& e) {
    EXPECT_EQ(e.mesaj(), "olmadı");
  }
}

// A stop left over from an earlier run would end the next one at once, so resetting the progress
// clears it along with the texts.
TEST(EsZamanliIlerleme, TheStopIsClearedWithTheBars) {
  mvx::arkaplan::EsZamanliIlerleme i;
  i.kurum(QStringLiteral("3/1 (2-A)"), 0.3);
  i.durdur();
  EXPECT_TRUE(i.iptalIstendi());
  i.sifirla();
  EXPECT_FALSE(i.iptalIstendi());
  EXPECT_EQ(i.anlik().kurumMetni, "");
}

}  // namespace
