// The shell's saves that write several rows or tables do it in one commit: a failure midway
// (here a trigger that refuses one of the writes) leaves every row as it was.

#include <QFile>
#include <gtest/gtest.h>

#include "platform/db/DbError.h"
#include "common/KurumKimligi.h"
#include "schema/VeriKontrolu.h"
#include "shell/kayit/Haklar.h"
#include "shell/kayit/KurumListesi.h"
#include "shell/kayit/Kullanicilar.h"
#include "support/Fikstur.h"
#include "support/ProgramFixture.h"

namespace {

using mvx::ui::Answer;

// The tests share one pattern: rows are written to the fixed database, engelle puts a refusing
// trigger on one of the writes, the save under test runs, and satirlar shows whether the tables
// still hold what they held before. One test sets no trigger and checks a save that goes through.
class TekKayitTest : public mvx::test::ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    // The base SetUp goes first because sabit() only hands out the database held in durum(). The
    // tables have to stand before a test can write rows or set a trigger on them.
    Sema::SabitDbTemelTablolar(sabit());
  }
  const mvx::db::Database& sabit() const { return durum().SabitDb; }
  // Gives each row as one text, for example "1|OKUL 1", so a whole table compares with a single
  // list. The order is that of the query, so a query that can return several rows needs its own
  // ORDER BY.
  QStringList satirlar(const QString& sql) const {
    QStringList s;
    for (auto c = sabit().query(sql); c.next();) {
      QStringList alanlar;
      for (int i = 0; i < c.columnCount(); ++i) alanlar << c.value(i).toString();
      s << alanlar.join(u'|');
    }
    return s;
  }
  void kullaniciYaz(const QString& ad) {
    const Kullanicilar::SifreKaydi k = Kullanicilar::SifreOzetle(QStringLiteral("parola1"), QByteArray(16, 'x'), 1);
    sabit().execute(QStringLiteral("INSERT INTO Kullanici (kullanici_adi, SifreOzeti, SifreTuzu) VALUES (?, ?, ?)"),
                    {ad, k.ozet, k.tuz});
  }
  // The row gives entry (-1, any nonzero number counts as true) and withholds writing (0).
  void hakYaz(const QString& ad, const QString& baslik) {
    sabit().execute(QStringLiteral("INSERT INTO ProgramHaklari (KullaniciAdi, ProgramAdi, GirisHakki, YazmaHakki) "
                                   "VALUES (?, ?, -1, 0)"),
                    {ad, baslik});
  }
  // A trigger that refuses the writes of `olay` ("DELETE ON ProgramHaklari") when `kosul` holds.
  void engelle(const QString& olay, const QString& kosul = QStringLiteral("1")) {
    // ABORT undoes only the refused statement and leaves an open transaction open, so rows written
    // earlier in the same save vanish only if the save itself rolls back. The trigger's name is
    // fixed, so a test can call this once.
    sabit().execute(QStringLiteral("CREATE TRIGGER Engel BEFORE %1 WHEN %2 BEGIN SELECT RAISE(ABORT, 'engel'); END")
                        .arg(olay, kosul));
  }
};

TEST_F(TekKayitTest, DeletingAUserWhoseRightsCannotGoKeepsTheUserToo) {
  kullaniciYaz(QStringLiteral("nuvex"));
  kullaniciYaz(QStringLiteral("veli"));
  // The right is needed for the failure: a trigger fires per row, and deleting from an empty set
  // would not set it off.
  hakYaz(QStringLiteral("veli"), QStringLiteral("Normal Maaş"));
  engelle(QStringLiteral("DELETE ON ProgramHaklari"));

  answers().answer(Answer::Yes);
  EXPECT_THROW(Kullanicilar::KullaniciSil(sabit(), QStringLiteral("nuvex"), QStringLiteral("veli")), mvx::db::DbError);
  EXPECT_EQ(satirlar(QStringLiteral("SELECT kullanici_adi FROM Kullanici ORDER BY rowid")),
            (QStringList{"nuvex", "veli"}));
  EXPECT_EQ(satirlar(QStringLiteral("SELECT KullaniciAdi, ProgramAdi FROM ProgramHaklari")),
            (QStringList{"veli|Normal Maaş"}));
}

TEST_F(TekKayitTest, RightsThatCannotAllBeWrittenKeepTheOldRights) {
  hakYaz(QStringLiteral("veli"), QStringLiteral("Normal Maaş"));
  // The condition lets "Birinci" in and stops "İkinci", so the refusal can come when one new row
  // is already written. The single old row expected at the end shows both that it was not lost and
  // that "Birinci" did not stay.
  engelle(QStringLiteral("INSERT ON ProgramHaklari"), QStringLiteral("NEW.ProgramAdi = 'İkinci'"));

  const QList<Haklar::HakSatiri> yeni{{QStringLiteral("Birinci"), true, true}, {QStringLiteral("İkinci"), true, false}};
  EXPECT_THROW(Haklar::HaklariKaydet(sabit(), QStringLiteral("nuvex"), QStringLiteral("veli"), yeni), mvx::db::DbError);
  EXPECT_EQ(satirlar(QStringLiteral("SELECT KullaniciAdi, ProgramAdi FROM ProgramHaklari")),
            (QStringList{"veli|Normal Maaş"}));
}

TEST_F(TekKayitTest, InstitutionNamesThatCannotAllBeSavedSaveNone) {
  mvx::test::Fikstur(sabit()).execute(QStringLiteral("INSERT INTO Okullar (OkulNo, OkulAdi) VALUES (1, 'BİRİNCİ OKUL')"));
  // The save takes the list as it was loaded as well as the new names, so it is read before
  // anything changes.
  const KurumListesi::Liste yuklenen = KurumListesi::ListeyiOku(sabit());
  engelle(QStringLiteral("INSERT ON Okullar"), QStringLiteral("NEW.OkulNo = 2"));

  // A name's place in the list gives its number: "YENİ AD" renames institution 1, "İKİNCİ OKUL"
  // would be inserted as 2. The trigger stops only the insert, so the rename has to be undone with
  // it.
  EXPECT_THROW(KurumListesi::ListeyiKaydet(sabit(), yuklenen, {QStringLiteral("YENİ AD"), QStringLiteral("İKİNCİ OKUL")},
                                           QStringLiteral("nuvex")),
               mvx::db::DbError);
  EXPECT_EQ(satirlar(QStringLiteral("SELECT OkulNo, OkulAdi FROM Okullar ORDER BY OkulNo")),
            (QStringList{"1|BİRİNCİ OKUL"}));
}

TEST_F(TekKayitTest, ASavedNewInstitutionGetsItsIdentityInTheSameSave) {
  // The list as the data check leaves it: with its identity column.
  mvx::test::Fikstur(sabit()).execute(
      QStringLiteral("ALTER TABLE Okullar ADD COLUMN %1 TEXT").arg(Numaralama::kKimlikSutunu));
  mvx::test::Fikstur(sabit()).execute(QStringLiteral("INSERT INTO Okullar (OkulNo, OkulAdi) VALUES (1, 'BİRİNCİ OKUL')"));
  const KurumListesi::Liste yuklenen = KurumListesi::ListeyiOku(sabit());

  const auto sonuc = KurumListesi::ListeyiKaydet(sabit(), yuklenen, {QString(), QStringLiteral("İKİNCİ OKUL")},
                                                 QStringLiteral("nuvex"));
  EXPECT_FALSE(sonuc.listeDegisti);
  EXPECT_EQ(KurumListesi::KayitliAd(sabit(), 2), QStringLiteral("İKİNCİ OKUL"));
  // Number 3 lies past the end of the two names, so no row may have been made for it.
  EXPECT_EQ(KurumListesi::KayitliAd(sabit(), 3), std::nullopt);
  // Both checks are needed: the inequality below would also hold for an empty identity on 2 if
  // institution 1 had one.
  EXPECT_FALSE(Numaralama::KurumKimligiOku(sabit(), 2).isEmpty());
  EXPECT_NE(Numaralama::KurumKimligiOku(sabit(), 2), Numaralama::KurumKimligiOku(sabit(), 1));
}

TEST_F(TekKayitTest, AFinishedCancelWhoseMarksCannotMoveLeavesTheListAsItWas) {
  for (int no = 1; no <= 3; ++no)
    mvx::test::Fikstur(sabit()).execute(QStringLiteral("INSERT INTO Okullar (OkulNo, OkulAdi) VALUES (?, ?)"),
                    {no, QStringLiteral("OKUL %1").arg(no)});
  sabit().execute(QStringLiteral("CREATE TABLE IF NOT EXISTS MVX_DUZELTME_KURUMLARI (KurumNo INTEGER)"));
  mvx::test::Fikstur(sabit()).execute(QStringLiteral("INSERT INTO MVX_DUZELTME_KURUMLARI (KurumNo) VALUES (3)"));
  // With 2 gone, institution 3 takes its number and its mark has to follow. That update is the
  // write refused here.
  engelle(QStringLiteral("UPDATE ON MVX_DUZELTME_KURUMLARI"));
  // The journal of a cancel of institution 2 whose moves were all made (none were needed here).
  QFile gunluk(yol(QStringLiteral("kurum_iptal.gunluk")));
  ASSERT_TRUE(gunluk.open(QIODevice::WriteOnly));
  gunluk.write(R"({"no": 2, "enBuyuk": 3, "asama": "tasindi", "tasimalar": []})");
  // Closing flushes the text to disk; the call below reads the journal from the folder by itself.
  gunluk.close();

  // Unlike the saves above, this one reports the database failure in its result instead of letting
  // DbError out.
  const auto sonuc = KurumListesi::YarimKalanIptaliTamamla(sabit(), klasor());
  EXPECT_EQ(sonuc.durum, KurumListesi::GunlukSonucu::Hatali);
  EXPECT_EQ(satirlar(QStringLiteral("SELECT OkulNo, OkulAdi FROM Okullar ORDER BY OkulNo")),
            (QStringList{"1|OKUL 1", "2|OKUL 2", "3|OKUL 3"}));
  EXPECT_EQ(satirlar(QStringLiteral("SELECT KurumNo FROM MVX_DUZELTME_KURUMLARI")), (QStringList{"3"}));
  EXPECT_TRUE(QFile::exists(yol(QStringLiteral("kurum_iptal.gunluk")))) << "kept for the next attempt";
}

}  // namespace
