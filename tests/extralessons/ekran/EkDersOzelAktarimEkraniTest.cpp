// The special transfer as a user drives it: the institutions ticked, the warning panel with its
// count, the write right at "AKTAR", the tables set up again in the ticked institutions' databases
// only, and the closing note per institution.

#include "support/Fikstur.h"
#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>

#include "EkDersOrtami.h"
#include "extralessons/ekran/frm_EkdersOzelAktarim.h"
#include "platform/db/Schema.h"
#include "platform/grid/view/GridView.h"
#include "platform/ui/TestDriver.h"
#include "support/IzgaraSurucusu.h"

namespace {

using mvx::grid::GridView;
using mvx::test::s;
using mvx::ui::Answer;
using mvx::ui::test::FormDriver;

// The form's name goes in twice, as the form to open and inside its rights. `yazma` fills the
// second of the rights, and passing false there is the one difference between the refused run in
// the last test and the others.
EkranIstegi aktarimIstegi(bool yazma = true) {
  EkranIstegi i;
  i.formAdi = frm_EkdersOzelAktarim::kAd;
  i.haklar = {true, yazma, frm_EkdersOzelAktarim::kAd};
  return i;
}

// Institution 1 (the working one) and 2 have a database of 2026, 3 has none. Both databases lack
// a column of the period table, which the set-up adds.
class EkDersOzelAktarimEkraniTest : public mvx::test::EkDersOrtami {
 protected:
  // After this the column EgitimeDestekGoreviSaat is absent from both institutions' databases.
  // Finding it later therefore shows that the transfer set up the tables in that very database,
  // and not finding it shows that the database was left alone.
  void SetUp() override {
    EkDersOrtami::SetUp();
    yilAy(2026, 1);
    // The names carry the cases the grid is checked for: blanks around the first, which must be
    // gone on screen, and an apostrophe in the second, doubled for SQL, so that the stored text is
    // GAZİ O'KULU.
    mvx::test::Fikstur(sabit()).execute(QStringLiteral("DELETE FROM Okullar"));
    mvx::test::Fikstur(sabit()).execute(QStringLiteral("INSERT INTO Okullar (OkulNo, OkulAdi) VALUES (1, ' ATATÜRK LİSESİ '), "
                                   "(2, 'GAZİ O''KULU'), (3, 'YENİ OKUL')"));
    // The folder has to exist before the copy can land in it. Institution 3 gets neither folder
    // nor file, which gives the closing note its case of a missing database. The copy is taken
    // while the column is still there, so each database has to drop it by its own ALTER.
    QDir().mkpath(klasor() + QStringLiteral("/2/2026"));
    ASSERT_TRUE(kopyala(bordroYolu(), ikinciYol()));
    bordro().execute(QStringLiteral("ALTER TABLE Ekders_Donemleri DROP COLUMN EgitimeDestekGoreviSaat"));
    {
      // The inner block ends the life of `ikinci` before the connection of that name is closed, so
      // no handle is left on it at that moment.
      const auto ikinci = mvx::db::Database::open(QStringLiteral("ikinci"), ikinciYol());
      ikinci.execute(QStringLiteral("ALTER TABLE Ekders_Donemleri DROP COLUMN EgitimeDestekGoreviSaat"));
    }
    mvx::db::Database::close(QStringLiteral("ikinci"));
  }
  QString ikinciYol() const { return klasor() + QStringLiteral("/2/2026/BORDRO.MDB"); }
  // Opens its own connection for one look and closes it again, so the name "ikinci" is free for
  // the next call. The result is carried out of the block in `var`, because the handle must be
  // gone before the close.
  bool ikincideSutunVar() const {
    bool var = false;
    {
      const auto ikinci = mvx::db::Database::open(QStringLiteral("ikinci"), ikinciYol());
      var = mvx::db::columnExists(ikinci, QStringLiteral("Ekders_Donemleri"), QStringLiteral("EgitimeDestekGoreviSaat"));
    }
    mvx::db::Database::close(QStringLiteral("ikinci"));
    return var;
  }
  bool birincideSutunVar() const {
    return mvx::db::columnExists(bordro(), QStringLiteral("Ekders_Donemleri"), QStringLiteral("EgitimeDestekGoreviSaat"));
  }
  // Looks for the folder alone, not for what it holds. Its absence serves as the sign that a
  // transfer has not begun its work.
  bool yedekVar() const { return QDir(yol(QStringLiteral("VERSIYON_YEDEK"))).exists(); }
};

TEST_F(EkDersOzelAktarimEkraniTest, OnlyTheTickedInstitutionsAreSetUpAndEachIsReported) {
  frm_EkdersOzelAktarim f(aktarimIstegi());
  FormDriver d(&f);
  EXPECT_EQ(f.windowTitle(), s("EK DERS ÖZEL AKTARIM (4.0.5 VERSİYONUNA GEÇİŞTE SORUN YAŞANIRSA) - OCAK/2026"));
  // `g` is a reference to the grid's own sheet. Row 0 holds the headings, so institutions start at
  // row 1; column 2 is the name and column 3 the tick, read as the text "1".
  const mvx::grid::Sheet& g = f.kurumIzgarasi()->sheet();
  ASSERT_EQ(g.maxRows(), 3);
  EXPECT_EQ(g.text(0, 2), s("Kurum Adı"));
  EXPECT_EQ(g.text(1, 2), s("ATATÜRK LİSESİ")) << "trimmed";
  EXPECT_EQ(g.text(2, 2), s("GAZİ O'KULU"));
  for (int r = 1; r <= 3; ++r) EXPECT_EQ(g.text(r, 3), "1") << "all ticked on opening";

  // Institution 2 unticked: the panel counts two.
  mvx::test::isaretiDegistir(*f.kurumIzgarasi(), 2, 3);
  // This click opens the panel and does no work yet. Both buttons are hidden while it is open, so
  // the user has to go on with AKTAR or cancel.
  d.click(QStringLiteral("Cmd_Hesap"));
  EXPECT_TRUE(d.find(QStringLiteral("fraUyari"))->isVisible());
  EXPECT_FALSE(d.find(QStringLiteral("Cmd_Hesap"))->isVisible());
  EXPECT_FALSE(d.find(QStringLiteral("Cmd_Cikis"))->isVisible());
  EXPECT_EQ(d.get<QLabel>(QStringLiteral("lblUyari1")).text(), s("2 kurumun ek ders bilgilerinin 2026 yılına aktarımı yapılacaktır."));
  EXPECT_EQ(d.get<QLabel>(QStringLiteral("lblUyari2")).text(), s("2026 yılında bu kurumlara ait daha önce girilmiş bilgiler varsa silinecektir."));
  EXPECT_FALSE(yedekVar()) << "nothing before AKTAR";

  // The answer is queued before the click, because the message appears and has to be answered
  // while the click is still running.
  answers().answer(Answer::Ok);
  d.click(QStringLiteral("Cmd_AyAktar"));
  EXPECT_TRUE(birincideSutunVar());
  EXPECT_FALSE(ikincideSutunVar()) << "an unticked institution's database is not touched";
  EXPECT_TRUE(yedekVar());
  EXPECT_EQ(d.get<QLabel>(QStringLiteral("LBL_KURUM")).text(), s("AKTARIM TAMAMLANDI"));
  EXPECT_FALSE(d.find(QStringLiteral("fraUyari"))->isVisible());
  EXPECT_TRUE(d.find(QStringLiteral("Cmd_Hesap"))->isVisible());
  ASSERT_EQ(answers().messages().size(), 1u);
  // One message covers the whole run. Institution 2 is not mentioned since it was unticked;
  // institution 3 was ticked and is named with its reason, and its missing database does not stop
  // the run from ending as completed.
  EXPECT_EQ(answers().messages()[0].request.text,
            s("1 ATATÜRK LİSESİ: aktarıldı.\n3 YENİ OKUL: bu yılın bordro veritabanı yok."));
  EXPECT_EQ(durum().AktifKurumNo, 1) << "the working institution stays";
}

TEST_F(EkDersOzelAktarimEkraniTest, CancellingOrTickingNoneChangesNothing) {
  frm_EkdersOzelAktarim f(aktarimIstegi());
  FormDriver d(&f);
  d.click(QStringLiteral("Cmd_Hesap"));
  // Command2 is the panel's way back: it hides the panel and shows both buttons again.
  d.click(QStringLiteral("Command2"));
  EXPECT_FALSE(d.find(QStringLiteral("fraUyari"))->isVisible());
  EXPECT_TRUE(d.find(QStringLiteral("Cmd_Hesap"))->isVisible());
  EXPECT_TRUE(d.find(QStringLiteral("Cmd_Cikis"))->isVisible());

  d.click(QStringLiteral("Cmd_Isaretsiz"));
  d.click(QStringLiteral("Cmd_Hesap"));
  EXPECT_EQ(d.get<QLabel>(QStringLiteral("lblUyari1")).text(), s("0 kurumun ek ders bilgilerinin 2026 yılına aktarımı yapılacaktır."));
  // No answer is queued here, as no message is expected: with nothing ticked there is no
  // institution to report on. The label still ends at the completed text, so the label alone does
  // not prove that anything was transferred.
  d.click(QStringLiteral("Cmd_AyAktar"));
  EXPECT_EQ(d.get<QLabel>(QStringLiteral("LBL_KURUM")).text(), s("AKTARIM TAMAMLANDI"));
  EXPECT_FALSE(birincideSutunVar());
  EXPECT_FALSE(yedekVar());
  EXPECT_TRUE(answers().messages().empty());
}

// The right is asked at AKTAR and not when the panel opens. The single message counted below is
// the refusal, so the first click passed without a word.
TEST_F(EkDersOzelAktarimEkraniTest, WithoutTheWriteRightAktarOnlyRefuses) {
  frm_EkdersOzelAktarim f(aktarimIstegi(false));
  FormDriver d(&f);
  d.click(QStringLiteral("Cmd_Hesap"));
  EXPECT_TRUE(d.find(QStringLiteral("fraUyari"))->isVisible()) << "the panel opens";
  answers().answer(Answer::Ok);
  d.click(QStringLiteral("Cmd_AyAktar"));
  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_EQ(answers().messages()[0].request.text, s("Değişiklik yapma yetkiniz yok. Lütfen sistem yetkilisi ile görüşünüz"));
  EXPECT_FALSE(birincideSutunVar());
  EXPECT_FALSE(yedekVar());
}

}  // namespace
