// The default duties file and its load: code page 1254, "~" fields, decimal commas, lines passed
// over with a warning, nothing changed when the file is missing, titles numbered after the
// group's highest number, values in the column of their item's letter; the screen's questions.

#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <QLabel>

#include "TanimlarFixture.h"
#include "constants/UnvanDosyasi.h"
#include "common/VeritabaniAc.h"
#include "constants/tanimlar/frmGorevDefault.h"
#include "platform/grid/view/GridView.h"
#include "platform/text/CodePage.h"
#include "platform/ui/FormBehavior.h"
#include "support/TestDonemi.h"
#include "support/BaskaKullanici.h"

namespace {

using mvx::ui::Answer;
namespace st = SabitTanimlar;

// One line of the file: kind, title and the values given as (item, grade, text); every other
// value field is empty. `alanSayisi` cuts the line to that many fields.
QString satir(const QString& tur, const QString& unvan, const QList<std::tuple<int, int, QString>>& degerler = {},
              int alanSayisi = st::kUnvanAlanSayisi) {
  QStringList alanlar{QStringLiteral("X"), tur, unvan, QStringLiteral("Y")};
  for (int i = 0; i < st::kUnvanDegerSayisi; ++i) alanlar << QString();
  for (const auto& [kalem, derece, metin] : degerler) alanlar[4 + (kalem - 1) * 15 + (derece - 1)] = metin;
  alanlar = alanlar.mid(0, alanSayisi);
  return alanlar.join(u'~') + u'~';
}

QByteArray dosya(const QStringList& satirlar) { return mvx::text::encodeCp1254(satirlar.join(QStringLiteral("\r\n"))); }

TEST(UnvanMetni, ReadsTheChosenKindsLinesInCodePage1254) {
  const QByteArray icerik =
      dosya({satir(QStringLiteral("01"), QStringLiteral(" Öğretmen Şef "), {{1, 1, "1.500"}, {3, 15, "12,75"}, {10, 15, "abc"}})
                 + QStringLiteral("sonrası~yok sayılır~"),
             satir(QStringLiteral("2"), QStringLiteral("Müdür"), {{1, 2, "3"}}),
             QString(),
             satir(QStringLiteral("03"), QStringLiteral("Memur"), {{2, 1, "7"}})});
  ASSERT_TRUE(icerik.contains("\xD6\xF0retmen \xDE"));  // Ö ğ and Ş as code page 1254 bytes
  const st::UnvanDosyasi okunan = st::UnvanMetniniCoz(icerik, {1, 3});
  EXPECT_TRUE(okunan.uyarilar.isEmpty());
  ASSERT_EQ(okunan.satirlar.size(), 2);
  const st::UnvanSatiri& ilk = okunan.satirlar[0];
  EXPECT_EQ(ilk.satirNo, 1);
  EXPECT_EQ(ilk.kurumTuru, 1);
  EXPECT_EQ(ilk.unvan, QStringLiteral("Öğretmen Şef"));
  EXPECT_DOUBLE_EQ(ilk.degerler[0], 1500);              // "." groups thousands
  EXPECT_DOUBLE_EQ(ilk.degerler[2 * 15 + 14], 12.75);   // item 3, grade 15
  EXPECT_DOUBLE_EQ(ilk.degerler[9 * 15 + 14], 0);       // no number: no value
  EXPECT_EQ(okunan.satirlar[1].satirNo, 4);
  EXPECT_DOUBLE_EQ(okunan.satirlar[1].degerler[15], 7);  // item 2, grade 1
}

TEST(UnvanMetni, ChosenLinesThatAreShortOrUntitledArePassedOverWithAWarning) {
  const QByteArray icerik = dosya({satir(QStringLiteral("1"), QStringLiteral("Kısa"), {}, 100),
                                   satir(QStringLiteral("1"), QStringLiteral("   ")),
                                   satir(QStringLiteral("2"), QStringLiteral("Başka tür, kısa"), {}, 10),
                                   satir(QStringLiteral("1"), QStringLiteral("Tam"))});
  const st::UnvanDosyasi okunan = st::UnvanMetniniCoz(icerik, {1});
  ASSERT_EQ(okunan.satirlar.size(), 1);
  EXPECT_EQ(okunan.satirlar[0].unvan, QStringLiteral("Tam"));
  ASSERT_EQ(okunan.uyarilar.size(), 2);
  EXPECT_TRUE(okunan.uyarilar[0].startsWith(QStringLiteral("1. satır")));
  EXPECT_TRUE(okunan.uyarilar[1].startsWith(QStringLiteral("2. satır")));
}

TEST(UnvanMetni, AMissingFileIsReportedByName) {
  try {
    st::UnvanDosyasiniOku(QStringLiteral("/yok/Unvan.Nvx"), {1});
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("/yok/Unvan.Nvx")));
  }
}

class GorevVarsayilanTest : public mvx::test::TanimlarFixture {
 protected:
  static constexpr int kAy = 2;
  void SetUp() override {
    TanimlarFixture::SetUp();
    mvx::test::testDonemi().Ay = kAy;
    // The title file comes with the installation: a folder of the test's own is searched first.
    onceki_ = genelmodule::SablonKlasorleri();
    genelmodule::SablonKlasorleriniAyarla(QStringList{kurulum_.path()} + onceki_);
  }
  void TearDown() override {
    genelmodule::SablonKlasorleriniAyarla(onceki_);
    TanimlarFixture::TearDown();
  }
  QStringList onceki_;
  void gorevEkle(int grup, int sira, const QString& unvan) {
    sabitDb().execute(QStringLiteral("INSERT INTO GorevTanimlari (GorevGrubu, GorevSiraNo, GorevKodu, GorevTanimi, "
                                     "MaliyeKodu) VALUES (?, ?, ?, ?, 'M')"),
                      {grup, sira, unvan, unvan});
  }
  void kalemTipi(int sira, const QString& tip) {
    bordroDb().execute(QStringLiteral("UPDATE Sabit_Tazminat_Isimleri SET Sb_Taz_Tip = ? WHERE Sb_Ay = ? AND Sb_Taz_Sira = ?"),
                       {tip, kAy, sira});
  }
  QStringList grup(int g) const {
    QStringList s;
    for (auto c = sabitDb().query(QStringLiteral("SELECT GorevKodu, GorevSiraNo, MaliyeKodu FROM GorevTanimlari WHERE "
                                                 "GorevGrubu = ? ORDER BY GorevSiraNo"),
                                  {g});
         c.next();)
      s << QStringLiteral("%1:%2:%3").arg(c.value(0).toString(), c.value(1).toString(), c.value(2).toString());
    return s;
  }
  // "puan/oran/tutar" of a title's item and grade; "-" when there is no row.
  QString deger(const QString& unvan, int kalem, int derece) const {
    auto c = bordroDb().query(QStringLiteral("SELECT Sb_Puan, Sb_Oran, Sb_Tutar FROM Sabit_UnvanTazminat_Bilgileri "
                                             "WHERE Sb_Ay = ? AND Sb_Unvan = ? AND Sb_Taz_Sira = ? AND Sb_Derece = ?"),
                              {kAy, unvan, kalem, derece});
    if (!c.next()) return QStringLiteral("-");
    QStringList v;
    for (int i = 0; i < 3; ++i) v << (c.isNull(i) ? QString() : QString::number(c.value(i).toDouble()));
    return v.join(u'/');
  }
  st::UnvanDosyasi oku(const QStringList& satirlar, const QSet<int>& turler) {
    return st::UnvanMetniniCoz(dosya(satirlar), turler);
  }
  void dosyaYaz(const QStringList& satirlar) {
    QFile f(kurulum_.filePath(QStringLiteral("Unvan.Nvx")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(dosya(satirlar));
  }
  QTemporaryDir kurulum_;
};

TEST_F(GorevVarsayilanTest, NewTitlesAreNumberedAfterTheGroupsHighestAndValuesGoToTheirLettersColumn) {
  gorevEkle(1, 7, QStringLiteral("Müdür"));
  gorevEkle(2, 30, QStringLiteral("Başka"));
  const auto dosyaIcerigi = oku({satir(QStringLiteral("1"), QStringLiteral("Öğretmen"),
                                       {{1, 1, "1500"}, {3, 2, "20"}, {4, 3, "35,5"}, {5, 4, "120,25"}}),
                                 satir(QStringLiteral("1"), QStringLiteral("Müdür"), {{2, 1, "400"}}),
                                 satir(QStringLiteral("2"), QStringLiteral("Öğretmen"), {{1, 1, "2000"}, {3, 2, "0"}})},
                                {1, 2});
  // The month's items come from the template (the five standard ones): item 3 and 4 O, item 5 T.
  const st::VarsayilanYuklemeSonucu sonuc =
      st::UnvanTanimlamalariniYaz(bordroDb(), sabitDb(), kAy, 1, dosyaIcerigi, false);
  EXPECT_EQ(sonuc.eklenenGorev, 1);
  EXPECT_EQ(grup(1), (QStringList{"Müdür:7:M", "Öğretmen:8:"}));
  EXPECT_EQ(grup(2), QStringList{"Başka:30:M"});
  EXPECT_EQ(deger(QStringLiteral("Öğretmen"), 1, 1), QStringLiteral("2000//"));  // the later line wins
  EXPECT_EQ(deger(QStringLiteral("Öğretmen"), 3, 2), QStringLiteral("/20/"));    // 0 left it alone
  EXPECT_EQ(deger(QStringLiteral("Öğretmen"), 4, 3), QStringLiteral("/35.5/"));
  EXPECT_EQ(deger(QStringLiteral("Öğretmen"), 5, 4), QStringLiteral("//120.25"));
  EXPECT_EQ(deger(QStringLiteral("Müdür"), 2, 1), QStringLiteral("400//"));
  EXPECT_EQ(deger(QStringLiteral("Öğretmen"), 1, 2), QStringLiteral("-"));
}

TEST_F(GorevVarsayilanTest, TheItemsLetterChoosesTheColumnWhenTheValuesAreWritten) {
  const struct {
    const char* tip;
    const char* beklenen;
  } durumlar[] = {{"O", "/7/"}, {"T", "//7"}, {"E", "7//"}, {"A", "/7/"},
                  // "B": the amount as the loader always stored it, and the rate the screen and
                  // the calculation read for this letter
                  {"B", "/7/7"}};
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.tip);
    // Items of the month come from the template; item 3's letter is changed in the template copy.
    bordroDb().execute(QStringLiteral("DELETE FROM Sabit_UnvanTazminat_Bilgileri"));
    const QString sablon = yol(QStringLiteral("BORDRO.MDX"));
    QFile::remove(sablon);
    ASSERT_TRUE(QFile::copy(sablonYolu(QStringLiteral("BORDRO.MDX")), sablon));
    QFile::setPermissions(sablon, QFile::ReadOwner | QFile::WriteOwner);
    kurulumSablonuYap();  // the test folder's templates stand for installed ones
    {
      auto t = mvx::db::Database::open(QStringLiteral("sablonTest"), sablon);
      t.execute(QStringLiteral("DELETE FROM Sabit_Tazminat_Isimleri WHERE Sb_Ay = 1 AND Sb_Taz_Sira = 3"));
      t.execute(QStringLiteral("INSERT INTO Sabit_Tazminat_Isimleri (Sb_Ay, Sb_Taz_Sira, Sb_Tazminat_Adi, Sb_Taz_Tip) "
                               "VALUES (1, 3, 'ÜÇ', ?)"),
                {QString::fromLatin1(d.tip)});
      mvx::db::Database::close(QStringLiteral("sablonTest"));
    }
    st::UnvanTanimlamalariniYaz(bordroDb(), sabitDb(), kAy, 1,
                                oku({satir(QStringLiteral("1"), QStringLiteral("Şef"), {{3, 1, "7"}})}, {1}), false);
    EXPECT_EQ(deger(QStringLiteral("Şef"), 3, 1), QString::fromLatin1(d.beklenen));
  }
}

TEST_F(GorevVarsayilanTest, DeletingFirstLeavesOnlyTheLoadedTitles) {
  gorevEkle(1, 1, QStringLiteral("Eski"));
  bordroDb().execute(QStringLiteral("INSERT INTO Sabit_UnvanTazminat_Bilgileri (Sb_Ay, Sb_Unvan, Sb_Taz_Sira, Sb_Derece, "
                                    "Sb_Puan) VALUES (?, 'Eski', 1, 1, 5), (?, 'Eski', 1, 1, 6)"),
                     {kAy, kAy + 1});
  st::UnvanTanimlamalariniYaz(bordroDb(), sabitDb(), kAy, 1, oku({satir(QStringLiteral("1"), QStringLiteral("Yeni"))}, {1}),
                              true);
  EXPECT_EQ(grup(1), QStringList{"Yeni:1:"});
  EXPECT_EQ(deger(QStringLiteral("Eski"), 1, 1), QStringLiteral("-"));
  EXPECT_EQ(sayi(bordroDb(), QStringLiteral("SELECT COUNT(*) FROM Sabit_UnvanTazminat_Bilgileri")), 1);  // other month
  EXPECT_EQ(sayi(bordroDb(), QStringLiteral("SELECT COUNT(*) FROM Sabit_Tazminat_Isimleri WHERE Sb_Ay = ?"), {kAy}), 5);
}

TEST_F(GorevVarsayilanTest, AFailureHalfwayLeavesBothDatabasesAsTheyWere) {
  gorevEkle(1, 1, QStringLiteral("Eski"));
  bordroDb().execute(QStringLiteral("DROP TABLE Sabit_UnvanTazminat_Bilgileri"));
  EXPECT_ANY_THROW(st::UnvanTanimlamalariniYaz(
      bordroDb(), sabitDb(), kAy, 1, oku({satir(QStringLiteral("1"), QStringLiteral("Yeni"), {{1, 1, "5"}})}, {1}), true));
  EXPECT_EQ(grup(1), QStringList{"Eski:1:M"});
  EXPECT_EQ(sayi(bordroDb(), QStringLiteral("SELECT COUNT(*) FROM Sabit_Tazminat_Isimleri")), 0);
}

// Another copy of the program reading the payroll database: the titles (shared database) and their
// amounts (payroll database) are one save, so neither is written.
TEST_F(GorevVarsayilanTest, AReaderOfThePayrollDatabaseLeavesBothDatabasesAsTheyWere) {
  gorevEkle(1, 1, QStringLiteral("Eski"));
  {
    mvx::test::BaskaKullanici okuyan(bordroDb());
    okuyan.db().execute(QStringLiteral("BEGIN"));
    okuyan.db().lookup(QStringLiteral("SELECT COUNT(*) FROM Sabit_Tazminat_Isimleri"));
    bordroDb().execute(QStringLiteral("PRAGMA busy_timeout = 20"));
    EXPECT_ANY_THROW(st::UnvanTanimlamalariniYaz(
        bordroDb(), sabitDb(), kAy, 1, oku({satir(QStringLiteral("1"), QStringLiteral("Yeni"), {{1, 1, "5"}})}, {1}),
        true));
    okuyan.db().execute(QStringLiteral("ROLLBACK"));
  }
  EXPECT_EQ(grup(1), QStringList{"Eski:1:M"});
  EXPECT_EQ(deger(QStringLiteral("Yeni"), 1, 1), QStringLiteral("-"));
  EXPECT_FALSE(bordroDb().inTransaction());
  EXPECT_FALSE(sabitDb().inTransaction());
}

// ---- the screen ---------------------------------------------------------------------------------

TEST_F(GorevVarsayilanTest, TheScreenAsksOnceAndLoadsTheTickedKinds) {
  gorevEkle(1, 3, QStringLiteral("Eski"));
  dosyaYaz({satir(QStringLiteral("01"), QStringLiteral("Öğretmen"), {{1, 1, "10"}}),
            satir(QStringLiteral("02"), QStringLiteral("Lise Öğretmeni")),
            satir(QStringLiteral("01"), QStringLiteral("Bozuk"), {}, 20)});
  frmGorevDefault form(true);
  const mvx::grid::Sheet& turler = form.kurumTurleri().sheet();
  ASSERT_EQ(turler.maxRows(), 5);
  EXPECT_EQ(turler.text(5, 3), QStringLiteral("Yibo ve Özel. Eğ. Muhtaç Okullar"));
  // The kinds are schools': the screen says so, and where an institution of another kind goes.
  const auto* not_ = form.findChild<QLabel*>(QStringLiteral("lblTurYok"));
  ASSERT_NE(not_, nullptr);
  EXPECT_TRUE(not_->text().contains(QStringLiteral("okul değilse"))) << not_->text().toStdString();
  EXPECT_TRUE(not_->text().contains(QStringLiteral("\"Görev Tanımları\" ekranından"))) << not_->text().toStdString();
  EXPECT_TRUE(form.secilenTurler().isEmpty());
  form.kurumTurleri().sheet().setTicked(1, 1, true);

  answers().answer(Answer::Yes).answer(Answer::Ok);
  EXPECT_TRUE(form.Unvan_Tanimlamalari_Aktar());
  ASSERT_EQ(answers().messages().size(), 2u);
  EXPECT_TRUE(answers().messages()[0].request.text.startsWith(QStringLiteral("Yüklemek istediğinizden emin misiniz?")));
  EXPECT_TRUE(answers().messages()[0].request.text.contains(QStringLiteral("bütün kurumlarca ortak")));
  EXPECT_EQ(answers().messages()[0].request.title, QStringLiteral("Varsayılan Yükle"));
  EXPECT_EQ(answers().messages()[1].request.icon, mvx::ui::Icon::Warning);
  EXPECT_TRUE(answers().messages()[1].request.text.contains(QStringLiteral("3. satır")));
  EXPECT_EQ(grup(1), (QStringList{"Eski:3:M", "Öğretmen:4:"}));
  EXPECT_EQ(answers().unexpectedCount(), 0);
}

TEST_F(GorevVarsayilanTest, NothingToLoadIsSaidOnceWithoutAQuestion) {
  gorevEkle(1, 1, QStringLiteral("Eski"));
  dosyaYaz({satir(QStringLiteral("02"), QStringLiteral("Lise Öğretmeni"), {{1, 1, "10"}})});
  frmGorevDefault form(true);
  form.chkSil().setChecked(true);
  // No kind ticked: where to tick, once.
  answers().answer(Answer::Ok);
  EXPECT_FALSE(form.Unvan_Tanimlamalari_Aktar());
  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_TRUE(answers().messages()[0].request.text.contains(QStringLiteral("\"Seç\" sütununda")));
  // A kind the file has no duty of: nothing to load, once.
  form.kurumTurleri().sheet().setTicked(1, 1, true);
  answers().answer(Answer::Ok);
  EXPECT_FALSE(form.Unvan_Tanimlamalari_Aktar());
  ASSERT_EQ(answers().messages().size(), 2u);
  // Said in the officer's words, not by the program's internal file name.
  EXPECT_EQ(answers().messages()[1].request.text,
            QStringLiteral("Hazır görev listesinde işaretlenen kurum türlerine ait görev bulunamadı; yüklenecek bir şey yok."));
  EXPECT_EQ(answers().messages()[1].request.buttons, mvx::ui::Buttons::Ok);
  // Something to load, the answer No: nothing changes.
  form.kurumTurleri().sheet().setTicked(2, 1, true);
  answers().answer(Answer::No);
  EXPECT_FALSE(form.Unvan_Tanimlamalari_Aktar());
  EXPECT_EQ(grup(1), QStringList{"Eski:1:M"});
  EXPECT_EQ(sayi(bordroDb(), QStringLiteral("SELECT COUNT(*) FROM Sabit_Tazminat_Isimleri")), 0);
  EXPECT_EQ(answers().unexpectedCount(), 0);
}

// Without the installation's file nothing is loaded: one of that name in the shared program folder
// is another user's and never read.
TEST_F(GorevVarsayilanTest, AMissingFileIsSaidOnceWithoutAQuestion) {
  gorevEkle(1, 1, QStringLiteral("Eski"));
  {
    QFile f(yol(QStringLiteral("Unvan.Nvx")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(dosya({satir(QStringLiteral("01"), QStringLiteral("Baskasinin"), {{1, 1, "10"}})}));
  }
  frmGorevDefault form(true);
  form.kurumTurleri().sheet().setTicked(1, 1, true);
  answers().answer(Answer::Ok);
  EXPECT_FALSE(form.Unvan_Tanimlamalari_Aktar());  // none installed
  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_TRUE(answers().messages().back().request.text.contains(QStringLiteral("Unvan.Nvx")));
  EXPECT_EQ(grup(1), QStringList{"Eski:1:M"});
}

TEST_F(GorevVarsayilanTest, WithoutTheWriteRightTheLoadIsRefused) {
  frmGorevDefault form(false);
  answers().answer(Answer::Ok);
  EXPECT_FALSE(form.Unvan_Tanimlamalari_Aktar());
  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_EQ(answers().messages()[0].request.text, mvx::ui::kWriteRefusalText);
}

}  // namespace
