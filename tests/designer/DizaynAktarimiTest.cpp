// Designs exported to an exchange file and imported from one, with the formulas and screen inputs
// they use.

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "DizaynOrnekleri.h"
#include "DizaynOrtami.h"
#include "designer/DizaynAktarimi.h"
#include "designer/DizaynHatasi.h"
#include "designer/DizaynKayitlari.h"

namespace {

using namespace Dizayn;
namespace ornek = mvx::test::dizayn;
using ornek::sayi;

class DizaynAktarimiTesti : public mvx::test::DizaynOrtami {
 protected:
  void SetUp() override {
    DizaynOrtami::SetUp();
    QDir(klasor()).mkdir(QStringLiteral("disket"));
    disket = yol(QStringLiteral("disket"));
    // Design 12: a formula that nests another, which names a screen input; design 30: an input.
    ornek::ekranGirisi(rapor(), 1000004, QStringLiteral("Katsayı"), 0, QStringLiteral("2"));
    ornek::ekranGirisi(rapor(), 1000005, QStringLiteral("Onaylayan"), 1);
    ornek::formul(rapor(), 1000002, QStringLiteral("İç"), {{EkranGirisiOgesi, 1000004}, {Carpi, -1}, {SahaOgesi, 2001}});
    ornek::formul(rapor(), 1000003, QStringLiteral("Dış'ı"), {{FormulOgesiTipi, 1000002}, {Arti, -1}, {SabitOgesi, 1}});
    ornek::formul(rapor(), 1000009, QStringLiteral("Kullanılmayan"), {});
    ornek::baslik(rapor(), 12, QStringLiteral("Maaş"));
    ornek::saha(rapor(), 12, 1, Detay, Formul, 1000003);
    ornek::baslik(rapor(), 30, QStringLiteral("İmza"));
    ornek::saha(rapor(), 30, 1, RaporSonu, EkranGirisi, 1000005);
  }
  QString aktarYolu() const { return QDir(disket).filePath(QStringLiteral("Aktar.mdb")); }
  QString disket;
};

TEST_F(DizaynAktarimiTesti, AnExportNumbersTheDesignsAndCarriesWhatTheirFormulasName) {
  const QList<AktarilanDizayn> a =
      DizaynlariAktar(rapor(), {{12, QStringLiteral("Maaş")}, {30, QStringLiteral("İmza")}}, disket, QDate(2026, 2, 1));
  ASSERT_EQ(a.size(), 2);
  EXPECT_EQ((std::pair(a[0].ad, a[0].yeniNo)), std::pair(QStringLiteral("Maaş"), 1));
  EXPECT_EQ((std::pair(a[1].ad, a[1].yeniNo)), std::pair(QStringLiteral("İmza"), 2));
  mvx::db::ScopedDatabase db(QStringLiteral("aktar"), aktarYolu());
  EXPECT_EQ(db.db().lookup(QStringLiteral("SELECT group_concat(lngFormulNo) FROM (SELECT lngFormulNo FROM TBLFORMULBASLIK ORDER BY 1)")).toString(),
            QStringLiteral("1000002,1000003"));
  EXPECT_EQ(db.db().lookup(QStringLiteral("SELECT group_concat(lngSiraNo) FROM (SELECT lngSiraNo FROM TBLEKRANGIRIS ORDER BY 1)")).toString(),
            QStringLiteral("1000004,1000005"));
  EXPECT_EQ(sayi(db.db(), QStringLiteral("SELECT count(*) FROM TBLGRUP")) + sayi(db.db(), QStringLiteral("SELECT count(*) FROM TBLSAHATANIM")), 0);
  EXPECT_FALSE(QFile::exists(aktarYolu() + QStringLiteral(".yeni")));
}

TEST_F(DizaynAktarimiTesti, AnExportThatFailsLeavesTheOldExchangeFile) {
  DizaynlariAktar(rapor(), {{30, QStringLiteral("İmza")}}, disket);
  QFile f(aktarYolu());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray eski = f.readAll();
  f.close();
  rapor().execute(QStringLiteral("DROP TABLE TBLFORMULDETAY"));
  EXPECT_THROW(DizaynlariAktar(rapor(), {{12, QStringLiteral("Maaş")}}, disket), mvx::db::DbError);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), eski);
  EXPECT_FALSE(QFile::exists(aktarYolu() + QStringLiteral(".yeni")));
}

TEST_F(DizaynAktarimiTesti, AnImportMapsFormulasInputsAndTheTokensThatNameThem) {
  DizaynlariAktar(rapor(), {{12, QStringLiteral("Maaş")}, {30, QStringLiteral("İmza")}}, disket);
  // Another installation: its own formula 1000001, no inputs.
  rapor().execute(QStringLiteral("DELETE FROM TBLFORMULBASLIK"));
  rapor().execute(QStringLiteral("DELETE FROM TBLFORMULDETAY"));
  rapor().execute(QStringLiteral("DELETE FROM TBLEKRANGIRIS"));
  ornek::formul(rapor(), 1000001, QStringLiteral("Yerel"), {{SabitOgesi, 5}});
  const QList<AktarilanDizayn> a =
      DizaynlariYukle(rapor(), {{1, QStringLiteral("Maaş")}, {2, QStringLiteral("İmza")}}, aktarYolu(),
                      [](bool, const QString& ad, const QSet<QString>&) -> QString { ADD_FAILURE() << "asked for " << ad.toStdString(); return ad; });
  ASSERT_EQ(a.size(), 2);
  const qint32 maas = a[0].yeniNo, imza = a[1].yeniNo;
  // The formulas got 1000002 (İç) and 1000003 (Dış'ı), the inputs 1000001 and 1000002.
  EXPECT_EQ(rapor().lookup(QStringLiteral("SELECT txtAd FROM TBLFORMULBASLIK WHERE lngFormulNo = 1000002")).toString(), QStringLiteral("İç"));
  EXPECT_EQ(sayi(rapor(), QStringLiteral("SELECT lngSahaNo FROM TBLSAHA WHERE lngDizaynNo = ?"), {maas}), 1000003);
  EXPECT_EQ(sayi(rapor(), QStringLiteral("SELECT dblSahaNo FROM TBLFORMULDETAY WHERE lngFormulNo = 1000003 AND bytTip = 8")), 1000002);
  EXPECT_EQ(sayi(rapor(), QStringLiteral("SELECT dblSahaNo FROM TBLFORMULDETAY WHERE lngFormulNo = 1000002 AND bytTip = 9")), 1000001);
  EXPECT_EQ(rapor().lookup(QStringLiteral("SELECT txtAd FROM TBLEKRANGIRIS WHERE lngSiraNo = 1000001")).toString(), QStringLiteral("Katsayı"));
  EXPECT_EQ(sayi(rapor(), QStringLiteral("SELECT lngSahaNo FROM TBLSAHA WHERE lngDizaynNo = ?"), {imza}), 1000002);
  EXPECT_EQ(sayi(rapor(), QStringLiteral("SELECT dblSahaNo FROM TBLFORMULDETAY WHERE lngFormulNo = 1000001")), 5);  // untouched
}

TEST_F(DizaynAktarimiTesti, ClashesAreAskedFirstAndAKeptNameOverwritesTheExistingOne) {
  DizaynlariAktar(rapor(), {{12, QStringLiteral("Maaş")}}, disket);
  rapor().execute(QStringLiteral("DELETE FROM TBLFORMULBASLIK"));
  rapor().execute(QStringLiteral("DELETE FROM TBLFORMULDETAY"));
  rapor().execute(QStringLiteral("DELETE FROM TBLEKRANGIRIS"));
  ornek::formul(rapor(), 1000007, QStringLiteral("Dış'ı"), {{SabitOgesi, 9}});
  ornek::formul(rapor(), 1000008, QStringLiteral("İç"), {{SabitOgesi, 8}});
  QStringList sorulanlar;
  const QList<AktarilanDizayn> a = DizaynlariYukle(rapor(), {{1, QStringLiteral("Maaş")}}, aktarYolu(),
                                                   [&](bool formul, const QString& ad, const QSet<QString>&) {
                                                     EXPECT_TRUE(formul);
                                                     sorulanlar << ad;
                                                     return ad == QStringLiteral("İç") ? QStringLiteral("İç Yeni") : ad;
                                                   });
  EXPECT_EQ(sorulanlar, (QStringList{QStringLiteral("İç"), QStringLiteral("Dış'ı")}));
  // "Dış'ı" kept its name: the existing 1000007 took the imported tokens; "İç" came as a new one.
  EXPECT_EQ(sayi(rapor(), QStringLiteral("SELECT lngSahaNo FROM TBLSAHA WHERE lngDizaynNo = ?"), {a[0].yeniNo}), 1000007);
  EXPECT_EQ(sayi(rapor(), QStringLiteral("SELECT count(*) FROM TBLFORMULDETAY WHERE lngFormulNo = 1000007")), 3);
  EXPECT_EQ(rapor().lookup(QStringLiteral("SELECT txtAd FROM TBLFORMULBASLIK WHERE lngFormulNo = 1000009")).toString(), QStringLiteral("İç Yeni"));
  EXPECT_EQ(sayi(rapor(), QStringLiteral("SELECT dblSahaNo FROM TBLFORMULDETAY WHERE lngFormulNo = 1000007 AND bytTip = 8")), 1000009);
  EXPECT_EQ(sayi(rapor(), QStringLiteral("SELECT dblSahaNo FROM TBLFORMULDETAY WHERE lngFormulNo = 1000008")), 8);  // untouched
}

TEST_F(DizaynAktarimiTesti, AStandardFormulIsRenamedAndRewrittenWithoutAQuestionAndAddedWhenMissing) {
  ornek::formul(rapor(), 7, QStringLiteral("Standart Eski"), {{SabitOgesi, 1}});
  ornek::formul(rapor(), 8, QStringLiteral("Standart İki"), {{SabitOgesi, 2}});
  ornek::baslik(rapor(), 40, QStringLiteral("Std"));
  ornek::saha(rapor(), 40, 1, Detay, Formul, 7);
  ornek::saha(rapor(), 40, 2, Detay, Formul, 8);
  DizaynlariAktar(rapor(), {{40, QStringLiteral("Std")}}, disket);
  rapor().execute(QStringLiteral("UPDATE TBLFORMULBASLIK SET txtAd = 'Yerel Ad' WHERE lngFormulNo = 7"));
  rapor().execute(QStringLiteral("DELETE FROM TBLFORMULBASLIK WHERE lngFormulNo = 8"));
  rapor().execute(QStringLiteral("DELETE FROM TBLFORMULDETAY"));
  DizaynlariYukle(rapor(), {{1, QStringLiteral("Std")}}, aktarYolu(), {});
  EXPECT_EQ(rapor().lookup(QStringLiteral("SELECT txtAd FROM TBLFORMULBASLIK WHERE lngFormulNo = 7")).toString(), QStringLiteral("Standart Eski"));
  EXPECT_EQ(rapor().lookup(QStringLiteral("SELECT txtAd FROM TBLFORMULBASLIK WHERE lngFormulNo = 8")).toString(), QStringLiteral("Standart İki"));
  EXPECT_EQ(sayi(rapor(), QStringLiteral("SELECT count(*) FROM TBLFORMULDETAY WHERE lngFormulNo IN (7, 8)")), 2);
}

// A standard formula (input) of the exchange file renames the stored one of its number: to a name
// another formula (input) of Rapor.mdb carries, the import is refused as every other clash, and
// nothing is written.
TEST_F(DizaynAktarimiTesti, AStandardOneIsNeverRenamedToANameAnotherOneCarries) {
  struct Durum {
    bool formul;
    const char* baska;  // the other one's name in Rapor.mdb, in another letter case
  } durumlar[] = {{true, "standart eski"}, {false, "STANDART GİRİŞ"}};
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.formul);
    rapor().execute(QStringLiteral("DELETE FROM TBLFORMULBASLIK"));
    rapor().execute(QStringLiteral("DELETE FROM TBLFORMULDETAY"));
    rapor().execute(QStringLiteral("DELETE FROM TBLEKRANGIRIS"));
    ornek::formul(rapor(), 7, QStringLiteral("Standart Eski"), {{SabitOgesi, 1}});
    ornek::ekranGirisi(rapor(), 7, QStringLiteral("Standart Giriş"), 0);
    const qint32 dizaynNo = d.formul ? 40 : 41;
    ornek::baslik(rapor(), dizaynNo, QStringLiteral("Std"));
    ornek::saha(rapor(), dizaynNo, 1, Detay, d.formul ? Formul : EkranGirisi, 7);
    DizaynlariAktar(rapor(), {{dizaynNo, QStringLiteral("Std")}}, disket);
    // Here the standard one was renamed, and a user one took its former name.
    const QString tablo = d.formul ? QStringLiteral("TBLFORMULBASLIK") : QStringLiteral("TBLEKRANGIRIS");
    const QString no = d.formul ? QStringLiteral("lngFormulNo") : QStringLiteral("lngSiraNo");
    rapor().execute(QStringLiteral("UPDATE %1 SET txtAd = 'Yerel Ad' WHERE %2 = 7").arg(tablo, no));
    if (d.formul)
      ornek::formul(rapor(), 1000001, QString::fromUtf8(d.baska), {{SabitOgesi, 5}});
    else
      ornek::ekranGirisi(rapor(), 1000001, QString::fromUtf8(d.baska), 0);
    const qint64 dizaynlar = sayi(rapor(), QStringLiteral("SELECT count(*) FROM TBLDIZAYN"));
    try {
      DizaynlariYukle(rapor(), {{1, QStringLiteral("Std")}}, aktarYolu(), {});
      ADD_FAILURE() << "loaded";
    } catch (const DizaynHatasi& e) {
      EXPECT_EQ(e.baslik(), QStringLiteral("Tekrarlı Bilgi"));
      EXPECT_TRUE(e.mesaj().contains(QStringLiteral("aynı isimde iki farklı bilgi tanımlanamaz"))) << e.mesaj().toStdString();
    }
    EXPECT_EQ(rapor().lookup(QStringLiteral("SELECT txtAd FROM %1 WHERE %2 = 7").arg(tablo, no)).toString(), QStringLiteral("Yerel Ad"));
    EXPECT_EQ(sayi(rapor(), QStringLiteral("SELECT count(*) FROM TBLDIZAYN")), dizaynlar);
    EXPECT_EQ(sayi(rapor(), QStringLiteral("SELECT count(*) FROM TBLFORMULDETAY WHERE lngFormulNo = 7")), 1);
  }
}

TEST_F(DizaynAktarimiTesti, TheRenameDialogsCheck) {
  const QString tekrar = QStringLiteral("Bu isimde başka bir bilgi vardır,aynı isimde iki farklı bilgi tanımlanamaz!");
  EXPECT_EQ(IsimKontrol(rapor(), true, QStringLiteral("  "), QStringLiteral("İç")), QStringLiteral("İsim boş geçilemez!"));
  EXPECT_EQ(IsimKontrol(rapor(), true, QStringLiteral(" İç "), QStringLiteral("İç")), QString());
  EXPECT_EQ(IsimKontrol(rapor(), true, QStringLiteral("Dış'ı"), QStringLiteral("İç")), tekrar);
  EXPECT_EQ(IsimKontrol(rapor(), false, QStringLiteral("Katsayı"), QStringLiteral("x")), tekrar);
  EXPECT_EQ(IsimKontrol(rapor(), true, QStringLiteral("Katsayı"), QStringLiteral("x")), QString());
  EXPECT_EQ(IsimKontrol(rapor(), true, QStringLiteral("yeni"), QStringLiteral("x"), {QStringLiteral("YENİ")}), tekrar);
  // The clashing name itself, once this import gave it to another formula, is taken too.
  EXPECT_EQ(IsimKontrol(rapor(), true, QStringLiteral("İç"), QStringLiteral("İç"), {QStringLiteral("iç")}), tekrar);
}

TEST_F(DizaynAktarimiTesti, AFileThatIsNoDesignDatabaseIsNamedAndLeftAlone) {
  // A text file, and a database of another kind.
  QByteArray sabit;
  {
    QFile f(yol(QStringLiteral("SABIT.MDB")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    sabit = f.readAll();
  }
  for (const QByteArray& icerik : {QByteArray("başka bir dosya"), sabit}) {
    QFile f(aktarYolu());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(icerik);
    f.close();
    try {
      DizaynlariYukle(rapor(), {{1, QStringLiteral("x")}}, aktarYolu(), {});
      ADD_FAILURE() << "loaded";
    } catch (const DizaynHatasi& e) {
      EXPECT_EQ(e.mesaj(), QDir::toNativeSeparators(aktarYolu()) + QStringLiteral(" dosyası bir rapor dizayn dosyası değildir."));
    }
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), icerik);
    f.close();
  }
}

// An exchange file holding a view of its own (here one standing in for the design headers a
// loaded design is read from) is refused with the view named, and nothing is loaded.
TEST_F(DizaynAktarimiTesti, AnExchangeFileHoldingAnObjectOfItsOwnIsNamedAndNothingIsLoaded) {
  DizaynlariAktar(rapor(), {{12, QStringLiteral("Maaş")}, {30, QStringLiteral("İmza")}}, disket);
  {
    mvx::db::ScopedDatabase db(QStringLiteral("aktar"), aktarYolu(), mvx::db::OpenMode::ReadWrite);
    db.db().execute(QStringLiteral("CREATE VIEW Baslik AS SELECT * FROM TBLDIZAYN"));
  }
  const qint64 once = sayi(rapor(), QStringLiteral("SELECT count(*) FROM TBLDIZAYN"));
  try {
    DizaynlariYukle(rapor(), {{1, QStringLiteral("Maaş")}}, aktarYolu(), {});
    ADD_FAILURE() << "loaded";
  } catch (const DizaynHatasi& e) {
    EXPECT_EQ(e.mesaj(), QDir::toNativeSeparators(aktarYolu()) +
                             QStringLiteral(" programın oluşturmadığı bir nesne içeriyor: \"Baslik\" adlı görünüm."));
  }
  EXPECT_EQ(sayi(rapor(), QStringLiteral("SELECT count(*) FROM TBLDIZAYN")), once);
}

// An exchange file whose design fields' page is damaged (its list of tables whole): the exchange
// file is named as damaged, not the user's own design database, and nothing is loaded.
TEST_F(DizaynAktarimiTesti, ADamagedExchangeFileIsNamedAndNothingIsLoaded) {
  DizaynlariAktar(rapor(), {{12, QStringLiteral("Maaş")}, {30, QStringLiteral("İmza")}}, disket);
  qint64 sayfa = 0, kok = 0;
  {
    mvx::db::ScopedDatabase db(QStringLiteral("aktar"), aktarYolu());
    sayfa = db.db().lookup(QStringLiteral("PRAGMA page_size")).toLongLong();
    kok = db.db().lookup(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = 'TBLSAHA'")).toLongLong();
  }
  ASSERT_GT(kok, 1);
  {
    QFile f(aktarYolu());
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.seek((kok - 1) * sayfa));
    f.write(QByteArray(int(sayfa), '\xA5'));
  }
  const qint64 dizayn = sayi(rapor(), QStringLiteral("SELECT count(*) FROM TBLDIZAYN"));
  const qint64 saha = sayi(rapor(), QStringLiteral("SELECT count(*) FROM TBLSAHA"));
  try {
    DizaynlariYukle(rapor(), {{1, QStringLiteral("Maaş")}, {2, QStringLiteral("İmza")}}, aktarYolu(), {});
    ADD_FAILURE() << "loaded";
  } catch (const DizaynHatasi& e) {
    EXPECT_EQ(e.mesaj(), QDir::toNativeSeparators(aktarYolu()) +
                             QStringLiteral(" dosyası bozuk; dizaynlar yüklenemedi. Rapor dizaynlarınız değiştirilmedi."));
  } catch (const std::exception& e) {
    ADD_FAILURE() << "another error: " << e.what();
  }
  EXPECT_EQ(sayi(rapor(), QStringLiteral("SELECT count(*) FROM TBLDIZAYN")), dizayn);
  EXPECT_EQ(sayi(rapor(), QStringLiteral("SELECT count(*) FROM TBLSAHA")), saha);
}

// An exchange file whose header SQLite would refuse when attached, in words that name neither file
// or name the user's own design database, is named as a damaged exchange file, and nothing is loaded.
TEST_F(DizaynAktarimiTesti, AnExchangeFileWithADamagedHeaderIsNamedAndNothingIsLoaded) {
  DizaynlariAktar(rapor(), {{12, QStringLiteral("Maaş")}, {30, QStringLiteral("İmza")}}, disket);
  const qint64 dizayn = sayi(rapor(), QStringLiteral("SELECT count(*) FROM TBLDIZAYN"));
  // The header's text encoding (a big-endian whole number at 56) of another kind; its write and
  // read versions (at 18) naming a write-ahead log, where the program writes every design file with
  // a rollback journal: each is named as a damaged exchange file, not in words that name the
  // user's own design database.
  const struct {
    const char* ad;
    qint64 yer;
    QByteArray bayt;
  } bozukluklar[] = {{"UTF-16le", 56, QByteArray("\0\0\0\x02", 4)},
                     {"UTF-16be", 56, QByteArray("\0\0\0\x03", 4)},
                     {"WAL", 18, QByteArray("\x02\x02", 2)}};
  for (const auto& b : bozukluklar) {
    SCOPED_TRACE(b.ad);
    {
      QFile f(aktarYolu());
      ASSERT_TRUE(f.open(QIODevice::ReadWrite));
      ASSERT_TRUE(f.seek(b.yer));
      f.write(b.bayt);
    }
    try {
      DizaynlariYukle(rapor(), {{1, QStringLiteral("Maaş")}, {2, QStringLiteral("İmza")}}, aktarYolu(), {});
      ADD_FAILURE() << "loaded";
    } catch (const DizaynHatasi& e) {
      EXPECT_EQ(e.mesaj(), QDir::toNativeSeparators(aktarYolu()) +
                               QStringLiteral(" dosyası bozuk; dizaynlar yüklenemedi. Rapor dizaynlarınız değiştirilmedi."));
      EXPECT_EQ(e.baslik(), QStringLiteral("Bozuk Dosya"));
    } catch (const std::exception& e) {
      ADD_FAILURE() << "another error: " << e.what();
    }
    EXPECT_EQ(sayi(rapor(), QStringLiteral("SELECT count(*) FROM TBLDIZAYN")), dizayn);
    // The file made anew for the next damage.
    ASSERT_TRUE(QFile::remove(aktarYolu()));
    DizaynlariAktar(rapor(), {{12, QStringLiteral("Maaş")}, {30, QStringLiteral("İmza")}}, disket);
  }
}

}  // namespace
