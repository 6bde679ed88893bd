// A run is one unit of work: killed at any moment before its commit, or refused its commit by a
// program still reading the database, it leaves the whole old month; a run that ends leaves the
// whole new one. The kills are done on a run in a process of its own (cocuk/HesapCocugu.cpp),
// stopped at a chosen person. The kills just before the commit stop a run of many persons, one
// that lasts well over two seconds before it is killed: a run that committed in slices of time
// would have written a part of the month by then.

#include "support/Fikstur.h"
#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>

#include "HesapVerisi.h"
#include "common/ArkaPlanIsi.h"
#include "common/Hata.h"
#include "platform/db/DbError.h"
#include "platform/db/UnitOfWork.h"
#include "support/DbDump.h"

using namespace runstest;
using Hesaplama::HesapTuru;

namespace {

constexpr int kMemurSayisi = 40;
constexpr int kKisiSayisi = kMemurSayisi + 1;  // and one hourly person
// A run of this many civil servants lasts well over two seconds (each person some milliseconds).
constexpr int kUzunMemurSayisi = 20000;

class HesapBirligi : public HesapTesti {
 protected:
  void SetUp() override {
    HesapTesti::SetUp();
    mvx::db::UnitOfWork is(bordro());
    for (int no = 1; no <= memurSayisi(); ++no) {
      memur(no);
      eskiSonuc(no, kAy, "7");
    }
    kisi(kisiSayisi(), 1);  // the month no longer pays him: the run removes his row
    eskiSonuc(kisiSayisi(), kAy, "7");
    is.commit();
  }
  virtual int memurSayisi() const { return kMemurSayisi; }
  int kisiSayisi() const { return memurSayisi() + 1; }
  QList<int> kisiler() const {
    QList<int> s;
    for (int no = 1; no <= kisiSayisi(); ++no) s << no;
    return s;
  }
  QString dokum() const { return mvx::test::veritabaniDokumu(bordro()); }
  QByteArray dosyaOzeti() const {
    QFile f(bordroYolu());
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
  }
  // Every person of the run has his new row (or, not paid, none).
  void yeniAy() const {
    for (int no = 1; no <= memurSayisi(); ++no) {
      const std::optional<Para> n = net(no, kAy);
      ASSERT_TRUE(n) << no;
      EXPECT_NE(*n, tl("7")) << no;
    }
    EXPECT_EQ(net(kisiSayisi(), kAy), std::nullopt);
  }
};

// ---- killed in a process of its own ----

constexpr int kSonKisi = -1;  // the run stops at its last person, just before the commit

struct KesmeAni {
  const char* ad;
  int bekle;           // the person the run stops at (0: it runs to its end; kSonKisi: the last)
  bool kucukOnbellek;  // the run's changes go into the file before the commit
  int memurSayisi = kMemurSayisi;
};
void PrintTo(const KesmeAni& k, std::ostream* os) { *os << k.ad; }
class HesapKesilir : public HesapBirligi, public ::testing::WithParamInterface<KesmeAni> {
 protected:
  int memurSayisi() const override { return GetParam().memurSayisi; }
  int bekle() const { return GetParam().bekle == kSonKisi ? kisiSayisi() : GetParam().bekle; }
};

// Reads the child's lines until one starting with `beklenen` (or an error, or its end).
QString satirBekle(QProcess& p, const QString& beklenen) {
  for (;;) {
    while (p.canReadLine()) {
      const QString satir = QString::fromUtf8(p.readLine()).trimmed();
      if (satir.startsWith(beklenen) || satir.startsWith(QLatin1String("hata"))) return satir;
    }
    if (!p.waitForReadyRead(120000)) return QStringLiteral("son: ") + QString::fromUtf8(p.readAllStandardError());
  }
}

TEST_P(HesapKesilir, AKilledRunLeavesTheWholeOldMonthAndAFinishedOneTheWholeNewOne) {
  const KesmeAni& k = GetParam();
  const QString onceki = dokum();
  const QByteArray oncekiDosya = dosyaOzeti();
  QStringList nolar;
  for (int no : kisiler()) nolar << QString::number(no);

  QProcess cocuk;
  cocuk.setProgram(QStringLiteral(MVX_HESAP_COCUGU));
  cocuk.setArguments({klasor(), bordroYolu(), QString::number(kAy), nolar.join(u','), QString::number(bekle()),
                      k.kucukOnbellek ? QStringLiteral("1") : QStringLiteral("0")});
  cocuk.start();
  ASSERT_TRUE(cocuk.waitForStarted());

  if (k.bekle == 0) {
    EXPECT_EQ(satirBekle(cocuk, QStringLiteral("bitti")), QStringLiteral("bitti %1").arg(memurSayisi()));
    ASSERT_TRUE(cocuk.waitForFinished());
    EXPECT_EQ(cocuk.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(cocuk.exitCode(), 0);
    yeniAy();
    return;
  }

  ASSERT_EQ(satirBekle(cocuk, QStringLiteral("bekliyor")), QStringLiteral("bekliyor %1").arg(bekle()));
  // The run is at person k: other users see the old month and cannot write meanwhile.
  bordro().executeScript(QStringLiteral("PRAGMA busy_timeout = 0"));
  if (k.kucukOnbellek) {
    EXPECT_NE(dosyaOzeti(), oncekiDosya) << "the run's changes are in the file, the old pages in its journal";
  } else {
    EXPECT_EQ(dokum(), onceki);
  }
  try {
    mvx::test::Fikstur(bordro()).execute(QStringLiteral("UPDATE Personel_Genel SET Per_Ad = 'X' WHERE Per_Sira_No = 1"));
    ADD_FAILURE() << "a save went through while the run held the database";
  } catch (const mvx::db::DbError& e) {
    EXPECT_EQ(e.kind(), mvx::db::DbError::Kind::Busy);
    EXPECT_TRUE(e.userMessage().contains(QStringLiteral("dosyası üzerinde şu anda başka bir kullanıcı (ya da başka bir program) çalışıyor")))
        << e.userMessage().toStdString();
  }

  cocuk.kill();  // SIGKILL
  ASSERT_TRUE(cocuk.waitForFinished());
  EXPECT_EQ(cocuk.exitStatus(), QProcess::CrashExit);
  EXPECT_EQ(dokum(), onceki);
  EXPECT_EQ(dosyaOzeti(), oncekiDosya) << "the journal put every page back";
}

INSTANTIATE_TEST_SUITE_P(
    Anlar, HesapKesilir,
    ::testing::Values(KesmeAni{"AfterTheFirstPerson", 1, false}, KesmeAni{"Midway", kKisiSayisi / 2, false},
                      KesmeAni{"BeforeTheCommit", kSonKisi, false},
                      KesmeAni{"BeforeTheCommitOfALongRunWithTheChangesInTheFile", kSonKisi, true, kUzunMemurSayisi},
                      KesmeAni{"RunToItsEnd", 0, false}, KesmeAni{"RunToItsEndWithASmallCache", 0, true}),
    [](const auto& i) { return std::string(i.param.ad); });

// ---- a reader at the commit ----

// At the last person another program starts reading the database and holds it.
class OkuyanIlerleme : public mvx::liste::KayitliIlerleme {
 public:
  explicit OkuyanIlerleme(QString dosya) : dosya_(std::move(dosya)) {}
  ~OkuyanIlerleme() override { birak(); }
  void kisi(const QString& metin, double oran) override {
    KayitliIlerleme::kisi(metin, oran);
    if (oran < 1.0 || okuyucu_.isOpen()) return;
    okuyucu_ = mvx::db::Database::open(QStringLiteral("Okuyucu"), dosya_, mvx::db::OpenMode::ReadOnly);
    okuyucu_.execute(QStringLiteral("BEGIN"));
    okuyucu_.lookup(QStringLiteral("SELECT count(*) FROM Personel_Aylik_Hesap"));
  }
  void birak() {
    if (!okuyucu_.isOpen()) return;
    okuyucu_.execute(QStringLiteral("ROLLBACK"));
    mvx::db::Database::close(QStringLiteral("Okuyucu"));
  }

 private:
  QString dosya_;
  mvx::db::Database okuyucu_;
};

TEST_F(HesapBirligi, ACommitRefusedByAReaderLeavesTheWholeOldMonthAndSaysSo) {
  const QString onceki = dokum();
  // The run waits for the reader no longer than it takes to try once.
  bordro().executeScript(QStringLiteral("PRAGMA busy_timeout = 0"));
  OkuyanIlerleme ilerleme(bordroYolu());
  try {
    MaasHesabi::Hesapla(durum().donem, istek(HesapTuru::Normal, kAy, kisiler()), ilerleme);
    ADD_FAILURE() << "the commit went through while another program read the database";
  } catch (const IsHatasi& e) {
    EXPECT_TRUE(e.mesaj().startsWith(QStringLiteral(
        "Hesap sonuçları kaydedilemedi: bu hesabın hiçbir sonucu yazılmadı, eski hesaplar olduğu gibi duruyor.\n\n")))
        << e.mesaj().toStdString();
    EXPECT_TRUE(e.mesaj().contains(QStringLiteral("dosyası üzerinde şu anda başka bir kullanıcı (ya da başka bir program) çalışıyor")))
        << e.mesaj().toStdString();
  }
  EXPECT_EQ(ilerleme.kisiMetni, QStringLiteral("%1 / %1 (AD%1 SOYAD%1)").arg(kKisiSayisi)) << "every person was done";
  ilerleme.birak();
  EXPECT_EQ(dokum(), onceki);

  // Once the reader has gone the same run keeps the whole new month.
  mvx::liste::KayitliIlerleme yeniden;
  EXPECT_EQ(MaasHesabi::Hesapla(durum().donem, istek(HesapTuru::Normal, kAy, kisiler()), yeniden).yazilan, kMemurSayisi);
  yeniAy();
}

// ---- a reader the commit waits for ----

// The progress of a run on its thread, as the window sees it, that lets the test know when the
// run says it waits.
class BekleyenIlerleme : public mvx::arkaplan::EsZamanliIlerleme {
 public:
  void bekleme(const QString& metin) override {
    EsZamanliIlerleme::bekleme(metin);
    std::lock_guard k(m_);
    if (!metin.isEmpty()) beklemeMetinleri << metin;
    cv_.notify_all();
  }
  // The run has ended (whether or not it said anything).
  void bitti() {
    std::lock_guard k(m_);
    bitti_ = true;
    cv_.notify_all();
  }
  // The first wait text, once the run has said it waits; empty when the run ended without saying
  // so (or after a generous two minutes: the test then fails instead of hanging).
  QString bekleyisiBekle() {
    std::unique_lock k(m_);
    cv_.wait_for(k, std::chrono::minutes(2), [&] { return !beklemeMetinleri.isEmpty() || bitti_; });
    return beklemeMetinleri.value(0);
  }
  QStringList beklemeMetinleri;

 private:
  bool bitti_ = false;
  std::mutex m_;
  std::condition_variable cv_;
};

struct OkuyucuSonu {
  const char* ad;
  bool durdur;  // the user stops the wait; otherwise the reader lets go
};
void PrintTo(const OkuyucuSonu& o, std::ostream* os) { *os << o.ad; }
class OkuyucuBeklenir : public HesapBirligi, public ::testing::WithParamInterface<OkuyucuSonu> {};

TEST_P(OkuyucuBeklenir, TheRunSaysItWaitsForTheReaderAndEndsWithTheWholeOldOrTheWholeNewMonth) {
  const QString onceki = dokum();
  // Another program reads the payroll database from before the run to after its last person.
  mvx::db::Database okuyucu =
      mvx::db::Database::open(QStringLiteral("Okuyucu"), bordroYolu(), mvx::db::OpenMode::ReadOnly);
  okuyucu.execute(QStringLiteral("BEGIN"));
  okuyucu.lookup(QStringLiteral("SELECT count(*) FROM Personel_Aylik_Hesap"));

  BekleyenIlerleme ilerleme;
  const Donem donem = durum().donem;
  const MaasHesabi::HesapIstegi hesap = istek(HesapTuru::Normal, kAy, kisiler());
  std::optional<MaasHesabi::HesapRaporu> rapor;
  QString hata;
  std::thread calisma([&] {
    try {
      mvx::arkaplan::KendiBaglantilari b(donem);  // connections of the run's own, as on the screen
      rapor = MaasHesabi::Hesapla(b.donem(), hesap, ilerleme);
    } catch (const std::exception& e) {
      hata = HataMetni(e);
    }
    ilerleme.bitti();
  });
  const QString metin = ilerleme.bekleyisiBekle();
  EXPECT_EQ(ilerleme.anlik().kisiMetni, QStringLiteral("%1 / %1 (AD%1 SOYAD%1)").arg(kKisiSayisi))
      << "every person was done: the commit waits";
  if (GetParam().durdur)
    ilerleme.durdur();  // "Durdur" of the run's window
  else
    okuyucu.execute(QStringLiteral("ROLLBACK"));
  calisma.join();
  if (GetParam().durdur) okuyucu.execute(QStringLiteral("ROLLBACK"));
  mvx::db::Database::close(QStringLiteral("Okuyucu"));

  EXPECT_EQ(metin, QStringLiteral("Bordro veritabanını başka bir kullanıcı ya da program okuyor; hesap onun bitmesini "
                                  "bekliyor. Beklemeden vazgeçmek için Durdur düğmesine basınız: bu hesabın hiçbir "
                                  "sonucu yazılmaz, eski hesaplar olduğu gibi kalır."));
  EXPECT_EQ(ilerleme.beklemeMetinleri.size(), 1) << "said once";
  EXPECT_EQ(ilerleme.anlik().beklemeMetni, QString()) << "the wait is over: its text is gone";
  if (GetParam().durdur) {
    EXPECT_EQ(rapor, std::nullopt);
    EXPECT_EQ(hata, QStringLiteral("Hesap durduruldu: bordro veritabanını başka bir kullanıcı ya da program "
                                   "okuduğu için bu hesabın hiçbir sonucu yazılmadı, eski hesaplar olduğu gibi "
                                   "duruyor."));
    EXPECT_EQ(dokum(), onceki);
  } else {
    EXPECT_EQ(hata, QString());
    ASSERT_TRUE(rapor);
    EXPECT_EQ(rapor->yazilan, kMemurSayisi);
    yeniAy();
  }
}

INSTANTIATE_TEST_SUITE_P(Sonlar, OkuyucuBeklenir,
                         ::testing::Values(OkuyucuSonu{"StoppedKeepsTheWholeOldMonth", true},
                                           OkuyucuSonu{"ReaderLetsGoTheRunCompletes", false}),
                         [](const auto& i) { return std::string(i.param.ad); });

// A full disk makes SQLite undo the run's whole transaction itself: the run ends there, rather
// than write the persons after it one by one outside its unit of work.
TEST_F(HesapBirligi, AFullDiskMidwayEndsTheRunWithTheWholeOldMonth) {
  mvx::test::Fikstur(bordro()).executeScript(QStringLiteral("VACUUM"));
  const qint64 sayfa = bordro().lookup(QStringLiteral("PRAGMA page_count")).toLongLong();
  bordro().executeScript(QStringLiteral("PRAGMA max_page_count = %1").arg(sayfa));
  const QString onceki = dokum();
  mvx::liste::KayitliIlerleme ilerleme;
  try {
    MaasHesabi::Hesapla(durum().donem, istek(HesapTuru::Normal, kAy, kisiler()), ilerleme);
    ADD_FAILURE() << "the run went on with a full disk";
  } catch (const IsHatasi& e) {
    EXPECT_TRUE(e.mesaj().startsWith(QStringLiteral(
        "Hesap sonuçları kaydedilemedi: bu hesabın hiçbir sonucu yazılmadı, eski hesaplar olduğu gibi duruyor.\n\n")))
        << e.mesaj().toStdString();
  }
  EXPECT_NE(ilerleme.kisiMetni, QStringLiteral("%1 / %1 (AD%1 SOYAD%1)").arg(kKisiSayisi)) << "the run ended midway";
  EXPECT_EQ(dokum(), onceki);
}

}  // namespace
