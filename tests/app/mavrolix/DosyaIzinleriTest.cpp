// What the program makes in its folder holds names, identity numbers, IBANs and pay: after the
// program's start, an institution's creation, a month-end, a year-end, a restore and a web import,
// nothing under the program folder is open to the group or to others, whatever file-creation mask
// the user's session had.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "closing/AySonu.h"
#include "closing/YedekAcma.h"
#include "closing/YedekAlma.h"
#include "closing/YilSonu.h"
#include "common/durum/Durum.h"
#include "common/ListeIlerleme.h"
#include "common/ProgramKlasoru.h"
#include "common/VeritabaniAc.h"
#include "exchange/WebArsiv.h"
#include "exchange/WebBordroHazirlik.h"
#include "platform/archive/ZipFixture.h"
#include "platform/io/FileSystem.h"
#include "schema/WebBordroDb.h"
#include "support/SablonluProgram.h"
#include "support/SatirEkle.h"
#include "support/TestDonemi.h"

namespace dosyaizinleri_testleri {

class DosyaIzinleri : public mvx::test::SablonluProgram {
 protected:
  void TearDown() override {
    mvx::io::keepNewFilesPrivate();  // as every test program runs
    SablonluProgram::TearDown();
  }

  // Every file and folder under the program folder that the group or others may read, write or
  // enter, with its permissions.
  QStringList acikOlanlar() const {
    QStringList l;
    constexpr QFile::Permissions kBaskalari = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                              QFile::WriteOther | QFile::ExeOther;
    QDirIterator it(klasor(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QFileInfo f(it.next());
      if (f.isSymLink()) continue;
      if (f.permissions() & kBaskalari)
        l << QDir(klasor()).relativeFilePath(f.filePath()) + QStringLiteral(" %1").arg(int(f.permissions()), 0, 16);
    }
    return l;
  }
};

TEST_F(DosyaIzinleri, NothingTheProgramMakesInItsFolderIsOpenToOthers) {
  // A session whose mask lets everyone read, as most desktops have; the program's start sets its own.
  ::umask(S_IWGRP | S_IWOTH);
  ASSERT_EQ(mvx::common::programKlasoruHazirla(klasor()), std::nullopt);
  mvx::test::ucOkulEkle(sabit());
  ASSERT_TRUE(kopyala(sablonYolu(QStringLiteral("Rapor.mdx")), yol(QStringLiteral("RAPOR.MDB"))));

  // A new institution: its folders and its payroll database of the year.
  {
    Donem d = durum().donem;
    d.KurumNo = 2;
    d.KurumAdi = QStringLiteral("İKİNCİ OKUL");
    genelmodule::BordroDbAc(d, QStringLiteral("IkinciKurum"));
    ASSERT_TRUE(QFileInfo(yol(QStringLiteral("2/2026/BORDRO.MDB"))).isFile());
    mvx::db::Database::close(QStringLiteral("IkinciKurum"));
  }
  const QList<Kapanis::KurumSecimi> kurumlar{{1, QStringLiteral("BİRİNCİ OKUL")}, {2, QStringLiteral("İKİNCİ OKUL")}};

  // A month-end, January into February.
  {
    mvx::test::testDonemi().Ay = 1;
    mvx::test::testDonemi().CalismaTarihi = QDate(2026, 1, 31);
    mvx::liste::KayitliIlerleme ilerleme;
    Kapanis::AySonuIstegi istek;
    istek.kaynakAy = 1;
    istek.kurumlar = kurumlar;
    ASSERT_TRUE(Kapanis::AySonuAktar(durum().donem, istek, ilerleme).tamam());
  }
  // A year-end: the new year's folders and databases.
  {
    mvx::test::testDonemi().Ay = 12;
    mvx::test::testDonemi().CalismaTarihi = QDate(2026, 12, 31);
    mvx::liste::KayitliIlerleme ilerleme;
    ASSERT_TRUE(Kapanis::YilSonuAktar(durum().donem, {kurumlar}, ilerleme).tamam());
    ASSERT_TRUE(QFileInfo(yol(QStringLiteral("1/2027/BORDRO.MDB"))).isFile());
  }
  // A backup of every institution, and its restore where the second institution's folder is gone.
  {
    Yedek::YedekIstegi i;
    i.programYolu = klasor();
    i.kurumNo = 1;
    i.calismaYili = 2026;
    i.calismaAyi = 12;
    i.tur = Yedek::Tur::Kurumlar;
    i.slot = 8;
    i.simdi = QDateTime(QDate(2026, 12, 14), QTime(9, 0));
    const QString arsiv = Yedek::YedekAl(i).arsiv;
    ASSERT_TRUE(QDir(yol(QStringLiteral("2/2026"))).removeRecursively());
    ASSERT_EQ(Yedek::GeriYukle({klasor(), 1, 2026, Yedek::Tur::Kurumlar, arsiv}), Yedek::AcmaSonucu::Tamamlandi);
    ASSERT_TRUE(QFileInfo(yol(QStringLiteral("2/2026/BORDRO.MDB"))).isFile());
  }
  // A web import: the archive unpacked and its data sets read into the staging database.
  {
    const QString zip = yol(QStringLiteral("Okul123.zip"));
    ASSERT_TRUE(mvx::test::makeZip(
        zip, {{"Okul123_0.Xml", mvx::test::fileBytes(QStringLiteral(MVX_EXCHANGE_VERI "/Kurumlar.xml"))},
              {"Okul123_2.Xml", mvx::test::fileBytes(QStringLiteral(MVX_EXCHANGE_VERI "/Personeller.xml"))}}));
    const WebBordro::CikarmaSonucu c = WebBordro::ArsivDosyalariniCikar(zip, klasor(), WebBordro::PersonelArsivUyeleri());
    ASSERT_EQ(c.sonuc, WebBordro::CikarmaSonucu::Sonuc::Tamam) << c.mesaj.toStdString();
    const WebBordro::HazirlikRaporu r = WebBordro::PersonelBilgileriniHazirla(
        klasor(), sablonYolu(QString::fromLatin1(Sema::kWebBordroSablonu)), nullptr);
    ASSERT_EQ(r.sonuc, WebBordro::HazirlikRaporu::Sonuc::Tamam) << r.mesaj.toStdString();
    ASSERT_TRUE(QFileInfo(WebBordro::StagingYolu(klasor())).isFile());
  }
  EXPECT_EQ(acikOlanlar(), QStringList());
}

}  // namespace dosyaizinleri_testleri
