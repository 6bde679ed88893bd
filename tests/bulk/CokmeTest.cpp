// A renumbering, a cancellation and a move killed at a named moment (the photos half moved aside,
// just before the commit, just after it, the photos half put into place): after the next opening
// of the institution the databases hold all the old numbers or all the new ones, and the photos
// agree with them.

#include <QProcess>

#include "TopluOrtami.h"
#include "personnel/ResimTasima.h"

namespace mvx::test {
namespace {

struct Cokme {
  const char* islem;
  const char* an;
  bool yeni;  // the run's work is there afterwards
};

class CokmeTest : public TopluOrtami, public ::testing::WithParamInterface<Cokme> {
 protected:
  void SetUp() override {
    TopluOrtami::SetUp();
    for (int no = 1; no <= 7; ++no) kisiEkle(bordro(), no, {1, 2, 3});
    kisiEkle(bordro(), 8, {1});
    for (int no : {1, 2, 3, 4, 5, 8}) resimKoy(1, no);
    db::Database h = db::Database::open("Hedef", kurumKlasoru(2) + "/BORDRO.MDB");
    HesapSonuclari::DuzeltmeIsaretleriniHazirla(h);
    kisiEkle(h, 12, {3}, {}, 9012);
    h.close();
  }

  // Runs the child to its death; its last line.
  QString calistir(const Cokme& c) {
    QProcess p;
    p.start(QStringLiteral(MVX_TOPLU_COCUGU), {QString::fromLatin1(c.islem), klasor(), QString::fromLatin1(c.an)});
    EXPECT_TRUE(p.waitForFinished(120000));
    const QStringList satirlar = QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    EXPECT_EQ(p.exitStatus(), QProcess::CrashExit) << satirlar.join(u'\n').toStdString();
    return satirlar.isEmpty() ? QString() : satirlar.last();
  }
};

TEST_P(CokmeTest, TheNextOpeningFindsAllOldOrAllNewWithThePhotosInStep) {
  const Cokme c = GetParam();
  const QString islem = QString::fromLatin1(c.islem);
  const auto kaynakOnce = kisiler(bordro());
  const QString kaynakDokum = veritabaniDokumu(bordro());
  const auto resimOnce = resimler(1);
  db::Database h = db::Database::open("Hedef", kurumKlasoru(2) + "/BORDRO.MDB");
  const auto hedefOnce = kisiler(h);
  const QString hedefDokum = veritabaniDokumu(h);
  h.close();

  EXPECT_EQ(calistir(c), QStringLiteral("oldu ") + QString::fromLatin1(c.an));

  // The next opening of the institution: the database's journal is rolled back by SQLite, the
  // photo journal is finished or undone.
  EXPECT_EQ(Personel::TasimalariBitir(resimKlasoru(1)), QStringList());
  h = db::Database::open("Hedef", kurumKlasoru(2) + "/BORDRO.MDB");
  EXPECT_FALSE(QDir(resimKlasoru(1) + "/.tasima").exists() && !QDir(resimKlasoru(1) + "/.tasima").isEmpty());

  if (!c.yeni) {
    EXPECT_EQ(veritabaniDokumu(bordro()), kaynakDokum);
    EXPECT_EQ(veritabaniDokumu(h), hedefDokum);
    EXPECT_EQ(resimler(1), resimOnce);
    EXPECT_EQ(resimler(2), (QMap<QString, QString>{}));
    return;
  }
  EXPECT_EQ(bordro().lookup("SELECT COUNT(*) FROM MVX_RESIM_TASIMA").toInt(), 0);
  if (islem == QLatin1String("numara")) {
    const QHash<qint32, qint32> harita{{5, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {6, 6}, {7, 7}, {8, 8}};
    EXPECT_EQ(kisiler(bordro()), yenidenNumarali(kaynakOnce, harita));
    EXPECT_EQ(resimler(1), (QMap<QString, QString>{{"00000001.jpg", "resim 5"}, {"00000002.jpg", "resim 1"},
                                                   {"00000003.jpg", "resim 2"}, {"00000004.jpg", "resim 3"},
                                                   {"00000005.jpg", "resim 4"}, {"00000008.jpg", "resim 8"}}));
  } else if (islem == QLatin1String("iptal")) {
    auto kalan = kaynakOnce;
    kalan.remove(3);
    kalan.remove(5);
    const QHash<qint32, qint32> harita{{1, 1}, {2, 2}, {4, 3}, {6, 4}, {7, 5}, {8, 6}};
    EXPECT_EQ(kisiler(bordro()), yenidenNumarali(kalan, harita));
    EXPECT_EQ(resimler(1), (QMap<QString, QString>{{"00000001.jpg", "resim 1"}, {"00000002.jpg", "resim 2"},
                                                   {"00000003.jpg", "resim 4"}, {"00000006.jpg", "resim 8"}}));
    EXPECT_EQ(QStringList(resimler(1, "Iptal").values()), (QStringList{"resim 3", "resim 5"}));
  } else {
    auto kalan = kaynakOnce;
    kalan.remove(2);
    kalan.remove(4);
    const QHash<qint32, qint32> harita{{1, 1}, {3, 2}, {5, 3}, {6, 4}, {7, 5}, {8, 6}};
    EXPECT_EQ(kisiler(bordro()), yenidenNumarali(kalan, harita));
    auto hedefBeklenen = hedefOnce;
    hedefBeklenen[13] = kaynakOnce[2];
    hedefBeklenen[14] = kaynakOnce[4];
    EXPECT_EQ(kisiler(h), hedefBeklenen);
    EXPECT_EQ(resimler(1), (QMap<QString, QString>{{"00000001.jpg", "resim 1"}, {"00000002.jpg", "resim 3"},
                                                   {"00000003.jpg", "resim 5"}, {"00000006.jpg", "resim 8"}}));
    EXPECT_EQ(resimler(2), (QMap<QString, QString>{{"00000013.jpg", "resim 2"}, {"00000014.jpg", "resim 4"}}));
  }
  h.close();
}

INSTANTIATE_TEST_SUITE_P(
    Anlar, CokmeTest,
    ::testing::Values(Cokme{"numara", "resim-hazirlik-yarisi", false}, Cokme{"numara", "commit-oncesi", false},
                      Cokme{"numara", "commit-sonrasi", true}, Cokme{"numara", "resim-yerlestirme-yarisi", true},
                      Cokme{"iptal", "resim-hazirlik-yarisi", false}, Cokme{"iptal", "commit-oncesi", false},
                      Cokme{"iptal", "commit-sonrasi", true}, Cokme{"iptal", "resim-yerlestirme-yarisi", true},
                      Cokme{"aktar", "resim-hazirlik-yarisi", false}, Cokme{"aktar", "commit-oncesi", false},
                      Cokme{"aktar", "commit-sonrasi", true}, Cokme{"aktar", "resim-yerlestirme-yarisi", true}),
    [](const auto& i) {
      QString ad = QString::fromLatin1(i.param.islem) + u'_' + QString::fromLatin1(i.param.an);
      return ad.replace(u'-', u'_').toStdString();
    });

}  // namespace
}  // namespace mvx::test
