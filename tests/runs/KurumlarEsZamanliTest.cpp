// The normal run over all institutions on several threads: the same rows written, the same report
// in the same order, the same institution bar and the same promotions in the same order as the
// one-thread loop over the same databases.

#include <QFile>
#include <QMutex>
#include <QWaitCondition>
#include <atomic>
#include <chrono>
#include <thread>
#include <gtest/gtest.h>

#include "HesapVerisi.h"
#include "support/Fikstur.h"
#include "engine/KidemTerfisi.h"

using namespace runstest;

namespace {

// The promotions asked for, as "<institution>/<person>" in the order their calculation ended.
struct TerfiKaydi {
  QMutex kilit;
  QWaitCondition eklendi;
  QStringList cagrilar;
  // The first promotion of this institution holds on for a while when another's comes in
  // meanwhile: a run that let a later institution's first promotion go before it would have it
  // end first.
  int bekleyenKurum = 0;
  bool bekledi = false;
};

class KayitliTerfi : public Hesaplama::TerfiHesaplayici {
 public:
  explicit KayitliTerfi(std::shared_ptr<TerfiKaydi> kayit) : kayit_(std::move(kayit)) {}
  Sonuc TerfiFarkiHesapla(const Donem& donem, const Istek& istek) override {
    QMutexLocker k(&kayit_->kilit);
    if (donem.KurumNo == kayit_->bekleyenKurum && !kayit_->bekledi) {
      kayit_->bekledi = true;
      const qsizetype once = kayit_->cagrilar.size();
      while (kayit_->cagrilar.size() == once)
        if (!kayit_->eklendi.wait(&kayit_->kilit, 1000)) break;
    }
    kayit_->cagrilar << QStringLiteral("%1/%2").arg(donem.KurumNo).arg(istek.KisiNo);
    kayit_->eklendi.wakeAll();
    return {};
  }

 private:
  std::shared_ptr<TerfiKaydi> kayit_;
};

// A progress that asks for the stop at the first person it is shown, and says so to the workers'
// promotions through a flag they may read on their own threads.
class IlkKisideDurduran : public mvx::liste::KayitliIlerleme {
 public:
  void kisi(const QString& metin, double oran) override {
    KayitliIlerleme::kisi(metin, oran);
    if (!metin.isEmpty() && !istendi.load()) {
      iptalEt();
      istendi.store(true);
    }
  }
  std::atomic<bool> istendi{false};
};

// A promotion that holds its worker until the stop has been asked for (half a minute at most):
// the workers cannot begin every institution before the stop, however the threads are scheduled.
class DurdurmayiBekleyenTerfi : public Hesaplama::TerfiHesaplayici {
 public:
  explicit DurdurmayiBekleyenTerfi(const std::atomic<bool>& istendi) : istendi_(istendi) {}
  Sonuc TerfiFarkiHesapla(const Donem&, const Istek&) override {
    for (int i = 0; i < 30000 && !istendi_.load(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return {};
  }

 private:
  const std::atomic<bool>& istendi_;
};

class KurumlarEsZamanliTesti : public HesapTesti {
 protected:
  static constexpr int kKurumSayisi = 7;  // institutions 2..8; 8's database is damaged

  void SetUp() override {
    HesapTesti::SetUp();
    for (int no = 2; no <= kKurumSayisi + 1; ++no) {
      const mvx::db::Database db = kurumBordrosu(no, QStringLiteral("OKUL %1").arg(no));
      for (int kisiNo = 1; kisiNo <= 6; ++kisiNo)
        kisi(db, kisiNo, 0, {{"Per_Derece", 1 + (no + kisiNo) % 8}, {"Per_Kademe", 1 + kisiNo % 3},
                             {"Per_Muktesep_Derece", 1 + (no + kisiNo) % 8}, {"Per_Muktesep_Kademe", 1 + kisiNo % 3}});
      // A leaver the month still pays, and an hourly teacher it does not pay, whose old row goes.
      kisi(db, 7, 0, {{"Per_Derece", 1}, {"Per_Kademe", 4}, {"Per_Kadro_Durumu", "02-İşten Ayrılma"},
                      {"Per_Islem_Tarihi", "2026-03-20"}});
      kisi(db, 8, 1);
      eskiSonuc(db, 8, kAy, "888");
      // A promotion paid in the salary in every other institution.
      if (no % 2 == 1)
        satir(db, QStringLiteral("Personel_Terfi_Bilgileri"),
              {{"Per_Sira_No", 2}, {"Per_Terfi_Kodu", "T"}, {"Per_MaastaHesapla", true}, {"Per_YDerece", 1},
               {"Per_YKademe", 3}});
      if (no == kKurumSayisi + 1) mvx::test::Fikstur(db).execute(QStringLiteral("DROP TABLE Personel_Genel"));
      dosyalar_ << db.filePath();
      mvx::db::Database::close(db.connectionName());
    }
    // An institution without a database, in the middle of the list.
    satir(sabit(), QStringLiteral("Okullar"), {{"OkulNo", 20}, {"OkulAdi", "YENİ OKUL"}, {"GorevGrubu", 1}});
    for (const QString& dosya : dosyalar_) ASSERT_TRUE(QFile::copy(dosya, dosya + QStringLiteral(".ilk")));
  }

  QList<MaasHesabi::Kurum> kurumlar() const {
    QList<MaasHesabi::Kurum> l;
    for (int no = 2; no <= kKurumSayisi + 1; ++no) {
      l << MaasHesabi::Kurum{no, QStringLiteral("OKUL %1").arg(no)};
      if (no == 4) l << MaasHesabi::Kurum{20, QStringLiteral("YENİ OKUL")};
    }
    return l;
  }

  // Every institution's database as it was before any run.
  void basaDon() const {
    for (const QString& dosya : dosyalar_) {
      QFile::remove(dosya);
      ASSERT_TRUE(QFile::copy(dosya + QStringLiteral(".ilk"), dosya));
    }
  }

  // What a run leaves: its report, the institution bar's texts, the promotions asked for, and the
  // rows of every table it writes in each institution.
  struct Kosu {
    QString rapor;
    QStringList kurumMetinleri, terfiler;
    QStringList satirlar;
  };
  Kosu calistir(int isciSayisi, int bekleyenKurum = 0) const {
    basaDon();
    auto kayit = std::make_shared<TerfiKaydi>();
    kayit->bekleyenKurum = bekleyenKurum;
    QList<std::shared_ptr<Hesaplama::TerfiHesaplayici>> terfiler;
    for (int i = 0; i < isciSayisi; ++i) terfiler << std::make_shared<KayitliTerfi>(kayit);
    mvx::liste::KayitliIlerleme ilerleme;
    const MaasHesabi::TopluRapor r = MaasHesabi::KurumlarNormalHesabi(
        durum().donem, kurumlar(), &MaasHesabi::KurumVeritabaniHazirla, terfiler, ilerleme);
    Kosu k;
    k.rapor = MaasHesabi::TopluRaporMetni(r);
    k.kurumMetinleri = ilerleme.kurumMetinleri;
    k.terfiler = kayit->cagrilar;
    for (const QString& dosya : dosyalar_) {
      const mvx::db::ScopedDatabase db(QStringLiteral("EsZamanliOkuma"), dosya);
      for (const char* tablo : {"Personel_Aylik_Hesap", "Personel_Terfi_Bilgileri", "Personel_Terfii"}) {
        if (!db.db().lookup(QStringLiteral("SELECT 1 FROM sqlite_master WHERE name = ?"), {QString::fromLatin1(tablo)})
                 .isValid())
          continue;
        for (mvx::db::Cursor c = db.db().query(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(QLatin1String(tablo)));
             c.next();) {
          QStringList s{dosya.section(u'/', -3, -3), QString::fromLatin1(tablo)};
          for (int i = 0; i < c.columnCount(); ++i) s << c.columnName(i) + u'=' + c.value(i).toString();
          k.satirlar << s.join(u'|');
        }
      }
    }
    return k;
  }

  QStringList dosyalar_;
};

TEST_F(KurumlarEsZamanliTesti, SeveralThreadsWriteAndReportWhatOneThreadDoes) {
  const Kosu tek = calistir(1);
  // The one-thread run did the work the comparison rests on: persons paid, the leaver and the
  // hourly teacher named, the damaged institution and the one without a database named, the
  // promotions asked for in the list's order.
  ASSERT_TRUE(tek.rapor.startsWith(QStringLiteral("2 - OKUL 2:\nHesap tamamlandı: 7 personelin hesabı yapıldı, "
                                                  "1 personel hesaplanmadı")))
      << tek.rapor.toStdString();
  EXPECT_TRUE(tek.rapor.contains(QStringLiteral("İşlem yapılamayan kurumlar:\n8 - OKUL 8: "))) << tek.rapor.toStdString();
  EXPECT_TRUE(tek.rapor.endsWith(QStringLiteral("Bordro dosyası bulunamayan kurumlar:\n20 - YENİ OKUL")))
      << tek.rapor.toStdString();
  EXPECT_EQ(tek.terfiler, (QStringList{"3/2", "5/2", "7/2"}));
  EXPECT_EQ(tek.kurumMetinleri.size(), kKurumSayisi);
  EXPECT_GT(tek.satirlar.size(), 6 * 7);

  const Kosu dort = calistir(4);
  EXPECT_EQ(dort.rapor, tek.rapor);
  EXPECT_EQ(dort.kurumMetinleri, tek.kurumMetinleri);
  EXPECT_EQ(dort.terfiler, tek.terfiler);
  EXPECT_EQ(dort.satirlar, tek.satirlar);
}

// The promotion calculator keeps the month's coefficients in the shared database: a later
// institution's first promotion waits for the earlier ones', however long they take.
TEST_F(KurumlarEsZamanliTesti, PromotionsAreCalculatedInTheListsOrder) {
  const Kosu dort = calistir(4, /*bekleyenKurum=*/3);
  EXPECT_EQ(dort.terfiler, (QStringList{"3/2", "5/2", "7/2"}));
}

// A stop during the run: every institution begun is in the report with what it wrote, none after
// them was touched.
TEST_F(KurumlarEsZamanliTesti, AStopDuringTheRunReportsWhatEveryInstitutionBegunWrote) {
  basaDon();
  // Three workers; the institutions with promotions (3, 5, 7) hold theirs until the stop, so the
  // last institution is still in the list when the stop comes.
  IlkKisideDurduran ilerleme;
  QList<std::shared_ptr<Hesaplama::TerfiHesaplayici>> terfiler;
  for (int i = 0; i < 3; ++i) terfiler << std::make_shared<DurdurmayiBekleyenTerfi>(ilerleme.istendi);
  const MaasHesabi::TopluRapor r = MaasHesabi::KurumlarNormalHesabi(
      durum().donem, kurumlar(), &MaasHesabi::KurumVeritabaniHazirla, terfiler, ilerleme);
  EXPECT_TRUE(r.durduruldu);
  ASSERT_LT(r.kurumlar.size(), kurumlar().size());
  const QString metin = MaasHesabi::TopluRaporMetni(r);
  EXPECT_TRUE(metin.endsWith(QStringLiteral("İşlem durduruldu."))) << metin.toStdString();
  QHash<int, MaasHesabi::KurumSonucu> raporlanan;
  for (int i = 0; i < r.kurumlar.size(); ++i) {
    EXPECT_EQ(r.kurumlar[i].kurum, kurumlar()[i]) << "in the list's order";
    raporlanan.insert(r.kurumlar[i].kurum.no, r.kurumlar[i]);
  }
  for (const QString& dosya : dosyalar_) {
    const int no = dosya.section(u'/', -3, -3).toInt();
    const mvx::db::ScopedDatabase db(QStringLiteral("EsZamanliOkuma"), dosya);
    const qint64 yeni = sayi(db.db(), QStringLiteral("SELECT count(*) FROM Personel_Aylik_Hesap WHERE Per_Ay = ? AND "
                                                     "Per_Sira_No <> 8"), {kAy});
    if (!raporlanan.contains(no)) {
      EXPECT_EQ(yeni, 0) << no << " was not begun";
      EXPECT_TRUE(net(db.db(), 8, kAy)) << no << " was not begun";
    } else if (raporlanan[no].calisti) {
      EXPECT_EQ(yeni, raporlanan[no].rapor.yazilan) << no;
    }
  }
}

// A stop asked for before the run begins no institution.
TEST_F(KurumlarEsZamanliTesti, AStopBeforeTheRunBeginsNoInstitution) {
  basaDon();
  DurduranIlerleme ilerleme(1);
  ilerleme.iptalEt();
  QList<std::shared_ptr<Hesaplama::TerfiHesaplayici>> terfiler(4);
  const MaasHesabi::TopluRapor r = MaasHesabi::KurumlarNormalHesabi(
      durum().donem, kurumlar(), &MaasHesabi::KurumVeritabaniHazirla, terfiler, ilerleme);
  EXPECT_TRUE(r.durduruldu);
  EXPECT_TRUE(r.kurumlar.isEmpty());
  EXPECT_TRUE(MaasHesabi::TopluRaporMetni(r).endsWith(QStringLiteral("İşlem durduruldu.")));
}

}  // namespace
