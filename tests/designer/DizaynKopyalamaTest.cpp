// Designs copied between design files: numbers in the receiving file, the stamp, missing files,
// and deleting and restoring as one move over both files.

#include <QFile>
#include <functional>
#include <gtest/gtest.h>

#include "DizaynOrnekleri.h"
#include "DizaynOrtami.h"
#include "designer/DizaynHatasi.h"
#include "designer/DizaynKopyalama.h"
#include "designer/DizaynKayitlari.h"
#include "designer/DizaynVeritabani.h"

namespace {

using namespace Dizayn;
namespace ornek = mvx::test::dizayn;
using ornek::sayi;

class DizaynKopyalamaTesti : public mvx::test::DizaynOrtami {
 protected:
  void SetUp() override {
    DizaynOrtami::SetUp();
    ornek::baslik(rapor(), 7, QStringLiteral("Maaş Listesi"), 3);
    ornek::saha(rapor(), 7, 1, Detay, KatalogSahasi, 2001, 100, 0, 1500, 255, QStringLiteral("Arial"), 1);
    ornek::saha(rapor(), 7, 2, RaporSonu, Toplam, -1);
    ornek::toplam(rapor(), 7, 2, GenelToplam, 1);
    ornek::saha(rapor(), 7, 3, SayfaBaslik, Metin, -1);
    ornek::metin(rapor(), 7, 3, QStringLiteral("O'nun listesi"));
    rapor().execute(QStringLiteral("INSERT INTO TBLSUZGEC (lngDizaynNo, lngSiraNo, lngSahaNo) VALUES (7, 1, 2001)"));
  }
  QString yeniDosya(const QString& ad) {
    const QString p = yol(ad);
    Dizayn::DizaynVeritabaniOlustur(p);
    return p;
  }
};

TEST_F(DizaynKopyalamaTesti, TheReceivingFileNumbersTheDesignAboveItsLargestAndStampsTheDay) {
  const QString bos = yeniDosya(QStringLiteral("bos.mdb"));
  EXPECT_EQ(DizaynDisariKopyala(rapor(), 7, bos, QDate(2026, 3, 5)), 1);
  const QString dolu = yeniDosya(QStringLiteral("dolu.mdb"));
  {
    mvx::db::ScopedDatabase d(QStringLiteral("dolu"), dolu, mvx::db::OpenMode::ReadWrite);
    ornek::baslik(d.db(), 41, QStringLiteral("Eski"));
  }
  EXPECT_EQ(DizaynDisariKopyala(rapor(), 7, dolu, QDate(2026, 3, 5)), 42);
  mvx::db::ScopedDatabase d(QStringLiteral("dolu"), dolu);
  EXPECT_EQ(d.db().lookup(QStringLiteral("SELECT txtSilinmeTarihi FROM TBLDIZAYN WHERE lngDizaynNo = 42")).toString(),
            QStringLiteral("20260305"));
  EXPECT_EQ(d.db().lookup(QStringLiteral("SELECT lngGrupNo FROM TBLDIZAYN WHERE lngDizaynNo = 42")).toInt(), 3);
  EXPECT_EQ(sayi(d.db(), QStringLiteral("SELECT count(*) FROM TBLSAHA WHERE lngDizaynNo = 42")), 3);
  EXPECT_EQ(d.db().lookup(QStringLiteral("SELECT txtMetin FROM TBLMETIN WHERE lngDizaynNo = 42")).toString(),
            QStringLiteral("O'nun listesi"));
  EXPECT_EQ(sayi(d.db(), QStringLiteral("SELECT count(*) FROM TBLSUZGEC WHERE lngDizaynNo = 42")), 1);
  // The source is unchanged.
  EXPECT_EQ(sayi(rapor(), QStringLiteral("SELECT count(*) FROM TBLSAHA WHERE lngDizaynNo = 7")), 3);
}

TEST_F(DizaynKopyalamaTesti, AMissingFileIsNamedAndNothingIsCopied) {
  const QString yok = yol(QStringLiteral("yok.mdb"));
  try {
    DizaynDisariKopyala(rapor(), 7, yok);
    FAIL() << "copied";
  } catch (const DizaynHatasi& e) {
    EXPECT_TRUE(e.mesaj().endsWith(QStringLiteral("yok.mdb dosyası bulunamadı. Lütfen kontrol edip tekrar deneyiniz.")));
    EXPECT_EQ(e.baslik(), QStringLiteral("Dosya bulunamadı"));
  }
  EXPECT_FALSE(QFile::exists(yok));
  EXPECT_THROW(DizaynIceriKopyala(rapor(), 1, bordroYolu()), DizaynHatasi);  // no design database
  EXPECT_EQ(sayi(rapor(), QStringLiteral("SELECT count(*) FROM TBLDIZAYN")), 1);
}

// A design file holding a trigger would run its own statements as the design is written into it,
// a view would answer the reads: refused with the object named, nothing copied either way.
TEST_F(DizaynKopyalamaTesti, ADesignFileHoldingAnObjectOfItsOwnIsRefusedAndNamed) {
  const QString dosya = yeniDosya(QStringLiteral("tetikli.mdb"));
  ASSERT_EQ(DizaynDisariKopyala(rapor(), 7, dosya), 1);
  {
    mvx::db::ScopedDatabase d(QStringLiteral("tetikli"), dosya, mvx::db::OpenMode::ReadWrite);
    d.db().execute(QStringLiteral("CREATE TRIGGER Sil AFTER INSERT ON TBLDIZAYN BEGIN DELETE FROM TBLSAHA; END"));
  }
  const auto reddedilir = [&](const std::function<void()>& is) {
    try {
      is();
      ADD_FAILURE() << "copied";
    } catch (const DizaynHatasi& e) {
      EXPECT_TRUE(e.mesaj().endsWith(QStringLiteral("tetikli.mdb programın oluşturmadığı bir nesne içeriyor: \"Sil\" "
                                                    "adlı tetikleyici (TBLDIZAYN tablosunda).")))
          << e.mesaj().toStdString();
    }
  };
  reddedilir([&] { DizaynDisariKopyala(rapor(), 7, dosya); });
  reddedilir([&] { DizaynIceriKopyala(rapor(), 1, dosya); });
  mvx::db::ScopedDatabase d(QStringLiteral("tetikli"), dosya);
  EXPECT_EQ(sayi(d.db(), QStringLiteral("SELECT count(*) FROM TBLDIZAYN")), 1);
  EXPECT_EQ(sayi(d.db(), QStringLiteral("SELECT count(*) FROM TBLSAHA")), 3);
  EXPECT_EQ(sayi(rapor(), QStringLiteral("SELECT count(*) FROM TBLDIZAYN")), 1);
}

TEST_F(DizaynKopyalamaTesti, CopyingInKeepsTheMinusFlagAndReadsZeroFromAnOlderFile) {
  const QString dosya = yeniDosya(QStringLiteral("aktar.mdb"));
  ASSERT_EQ(DizaynDisariKopyala(rapor(), 7, dosya), 1);
  const qint32 n = DizaynIceriKopyala(rapor(), 1, dosya);
  EXPECT_EQ(n, 8);
  EXPECT_EQ(sayi(rapor(), QStringLiteral("SELECT bytEksiGosterme FROM TBLSAHA WHERE lngDizaynNo = 8 AND lngDizaynSahaNo = 1")), 1);
  {
    mvx::db::ScopedDatabase d(QStringLiteral("aktar"), dosya, mvx::db::OpenMode::ReadWrite);
    d.db().execute(QStringLiteral("ALTER TABLE TBLSAHA DROP COLUMN bytEksiGosterme"));
  }
  const qint32 m = DizaynIceriKopyala(rapor(), 1, dosya);
  EXPECT_EQ(sayi(rapor(), QStringLiteral("SELECT count(*) FROM TBLSAHA WHERE lngDizaynNo = ? AND bytEksiGosterme = 0"), {m}), 3);
}

TEST_F(DizaynKopyalamaTesti, DeletingAndRestoringMoveTheDesignBetweenTheTwoFiles) {
  const qint32 silinen = DizaynSil(rapor(), 7, silinenlerYolu(), QDate(2026, 1, 31));
  EXPECT_EQ(silinen, 1);
  for (const QString& t : DizaynTablolari())
    EXPECT_EQ(sayi(rapor(), QStringLiteral("SELECT count(*) FROM %1 WHERE lngDizaynNo = 7").arg(t)), 0) << t.toStdString();
  {
    mvx::db::ScopedDatabase mds(QStringLiteral("mds"), silinenlerYolu());
    EXPECT_EQ(mds.db().lookup(QStringLiteral("SELECT txtSilinmeTarihi FROM TBLDIZAYN WHERE lngDizaynNo = 1")).toString(),
              QStringLiteral("20260131"));
  }
  const qint32 geri = DizaynGeriYukle(rapor(), silinen, silinenlerYolu());
  EXPECT_EQ(geri, 1);
  EXPECT_EQ(sayi(rapor(), QStringLiteral("SELECT count(*) FROM TBLSAHA WHERE lngDizaynNo = 1")), 3);
  EXPECT_EQ(sayi(rapor(), QStringLiteral("SELECT lngToplanacakSaha FROM TBLTOPLAM WHERE lngDizaynNo = 1")), 1);
  mvx::db::ScopedDatabase mds(QStringLiteral("mds"), silinenlerYolu());
  EXPECT_EQ(sayi(mds.db(), QStringLiteral("SELECT count(*) FROM TBLDIZAYN")), 0);
}

TEST_F(DizaynKopyalamaTesti, AMoveThatFailsHalfwayLeavesBothFiles) {
  // The deleted-designs store cannot take the design's filter: its table asks for a value the move
  // does not give.
  {
    mvx::db::ScopedDatabase mds(QStringLiteral("mds"), silinenlerYolu(), mvx::db::OpenMode::ReadWrite);
    mds.db().execute(QStringLiteral("DROP TABLE TBLSUZGEC"));
    mds.db().execute(QStringLiteral("CREATE TABLE TBLSUZGEC (lngDizaynNo LONG, lngSiraNo LONG, lngSahaNo LONG, "
                                    "Zorunlu LONG NOT NULL)"));
  }
  EXPECT_THROW(DizaynSil(rapor(), 7, silinenlerYolu()), mvx::db::DbError);
  EXPECT_EQ(sayi(rapor(), QStringLiteral("SELECT count(*) FROM TBLSAHA WHERE lngDizaynNo = 7")), 3);
  mvx::db::ScopedDatabase mds(QStringLiteral("mds"), silinenlerYolu());
  EXPECT_EQ(sayi(mds.db(), QStringLiteral("SELECT count(*) FROM TBLDIZAYN")), 0);
  EXPECT_EQ(sayi(mds.db(), QStringLiteral("SELECT count(*) FROM TBLSAHA")), 0);
}

}  // namespace
