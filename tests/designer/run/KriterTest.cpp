// The criteria form: its lists, the ticks and ranges, the run it starts and the run databases it
// leaves behind (none, once it closes).

#include <QFile>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "CalismaOrtami.h"
#include "support/Fikstur.h"
#include "designer/DizaynKayitlari.h"
#include "designer/DizaynOrnekleri.h"
#include "designer/run/ekran/frmKriter.h"
#include "platform/grid/Sheet.h"
#include "platform/grid/view/GridView.h"
#include "platform/report/Report.h"
#include "platform/ui/MaskedDateEdit.h"
#include "platform/ui/TestDriver.h"
#include "support/IzgaraSurucusu.h"
#include "support/TestDonemi.h"

namespace {

using namespace Dizayn;
using namespace Dizayn::Calisma;
namespace ornek = mvx::test::dizayn;
using mvx::ui::Answer;

// Fixture that drives the criteria form without a visible preview: form() opens it for design 3, a
// test changes ticks and texts in its grids, ListeAl() starts the run, and sorgu() looks into the
// database that run produced.
class KriterTesti : public mvx::test::CalismaOrtami {
 protected:
  void SetUp() override {
    CalismaOrtami::SetUp();
    dizaynDetay(3, {1001, 2101});
    // The name is expected again in the window title.
    rapor().execute(QStringLiteral("UPDATE TBLDIZAYN SET txtDizaynAd = 'Net Listesi' WHERE lngDizaynNo = 3"));
  }
  std::unique_ptr<frmKriter> form(int ay = 1) {
    // The form takes its month from this shared state, so it is set before the form is built and
    // loaded.
    Dizayn::dizaynDurumu().intAy = qint16(ay);
    auto f = std::make_unique<frmKriter>(3);
    f->bytAnaMenuden = 1;
    // Stands in for the preview window: it runs the report and records the calls and pages. It
    // captures the fixture, so the form must not outlive the test.
    f->onizleyici = [this](rpt::Report& r, QWidget*) {
      ++onizleme_;
      r.run();
      sayfalar_ = r.document().count();
    };
    f->yukle();
    return f;
  }
  // Rows of a query on the run database of the form's last run.
  QList<QVariantList> sorgu(const frmKriter& f, const QString& sql) {
    // Opens the newest run database read-only under its own connection name. At least one run must
    // have happened, since last() on an empty list is invalid, and the form must still be open,
    // since closing it deletes the files.
    mvx::db::ScopedDatabase db(QStringLiteral("kriterCalisma"), f.calismaDbleri().last(), mvx::db::OpenMode::ReadOnly);
    QList<QVariantList> l;
    for (mvx::db::Cursor c = db.db().query(sql); c.next();) {
      QVariantList s;
      for (int i = 0; i < c.columnCount(); ++i) s << c.value(i);
      l << s;
    }
    return l;
  }
  // Sheet rows count from 1, so the loop runs to maxRows() inclusive.
  static QStringList sutun(const mvx::grid::Sheet& s, int c) {
    QStringList l;
    for (int r = 1; r <= s.maxRows(); ++r) l << s.text(r, c);
    return l;
  }
  int onizleme_ = 0;
  // Pages of the latest preview; each preview overwrites it, while onizleme_ adds up.
  int sayfalar_ = 0;
};

TEST_F(KriterTesti, TheListsOfTheMonth) {
  // Unnamed lesson kinds keep their rows with an empty text. That gives 3 fixed kinds + 5 lesson
  // kinds = 8 rows, and a row number means the same kind whatever the names are.
  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_EkDersAdi1 = 'Gündüz', Sb_EkDersAdi2 = NULL, Sb_EkDersAdi3 = NULL, Sb_EkDersAdi4 = NULL, Sb_EkDersAdi5 = NULL WHERE Sb_Ay = 1"));
  // Person 2 is added first, so the order 1, 2 in the list must come from sorting and not from
  // insertion.
  for (int no : {2, 1}) kisi(no, QStringLiteral("Ad%1").arg(no), QStringLiteral("Soyad"));
  auto f = form();
  EXPECT_EQ(f->windowTitle(), QStringLiteral("Rapor Kriterleri (3 - Net Listesi )"));
  const mvx::grid::Sheet& h = f->vspHesaplar()->sheet();
  EXPECT_EQ(sutun(h, 1), (QStringList{"Maaş", "Kıstel", "Terfi", "Gündüz", "", "", "", ""}));
  EXPECT_EQ(sutun(h, 2), (QStringList{"1", "0", "0", "0", "0", "0", "0", "0"}));
  EXPECT_EQ(sutun(f->sprPersonelSec()->sheet(), 3), (QStringList{"1", "2"}));
  EXPECT_EQ(sutun(f->sprPersonelSec()->sheet(), 1), (QStringList{"Ad1 Soyad", "Ad2 Soyad"}));
  EXPECT_EQ(f->findChild<QLineEdit*>(QStringLiteral("txtBitisSira"))->text(), QStringLiteral("2"));
}

TEST_F(KriterTesti, RangeBoxesTickGridRows) {
  // Numbers 10 to 100 differ from the row positions 1 to 10, so the range 3 to 5 can only mean
  // rows, not person numbers.
  for (int no = 1; no <= 10; ++no) kisi(no * 10, QStringLiteral("A"), QStringLiteral("B"));
  auto f = form();
  mvx::ui::test::FormDriver d(f.get());
  d.typeInto(QStringLiteral("txtBaslangicSira"), QStringLiteral("3"));
  d.typeInto(QStringLiteral("txtBitisSira"), QStringLiteral("5"));
  // Typing a range also clears the ticks outside it.
  EXPECT_EQ(sutun(f->sprPersonelSec()->sheet(), 2), (QStringList{"0", "0", "1", "1", "1", "0", "0", "0", "0", "0"}));
  d.click(QStringLiteral("cmdTemizle"));
  EXPECT_EQ(sutun(f->sprPersonelSec()->sheet(), 2), QStringList(10, QStringLiteral("0")));
  mvx::test::isaretiDegistir(*f->sprPersonelSec(), 4, 2);
  EXPECT_EQ(f->sprPersonelSec()->sheet().text(4, 2), QStringLiteral("1"));
}

TEST_F(KriterTesti, TheTickedKindsAndPeriodsReachTheRun) {
  // Each difference period adds a row after the eight fixed ones: 8 + 3 = 11, and period 3, the
  // second of them, lands in row 10.
  for (int fa : {1, 3, 4})
    bordro().execute(QStringLiteral("INSERT INTO Sabit_Fark_Bilgileri (Sb_Ay, Sb_Fark_Ay) VALUES (1, ?)"), {fa});
  kisi(1, QStringLiteral("A"), QStringLiteral("B"));
  auto f = form();
  mvx::grid::Sheet& h = f->vspHesaplar()->sheet();
  ASSERT_EQ(h.maxRows(), 11);
  EXPECT_EQ(h.text(10, 1), QStringLiteral("Fark 3"));
  // The salary row is ticked by default and has to be cleared, or its kind would reach the run as
  // well.
  h.setText(1, 2, QStringLiteral("0"));
  mvx::test::isaretiDegistir(*f->vspHesaplar(), 10, 2);
  ASSERT_TRUE(f->ListeAl());
  EXPECT_EQ(sorgu(*f, QStringLiteral("SELECT bytMaasTip FROM TBLTMPSECILENHESAPLAR")), (QList<QVariantList>{{10}}));
  EXPECT_EQ(sorgu(*f, QStringLiteral("SELECT bytFarkAyi FROM TBLTMPSECILENFARKLAR")), (QList<QVariantList>{{15}}));
  // Now two ordinary kinds are ticked and the difference is off. Each ordinary kind stores period
  // 0, hence two rows of 0 from the second run's own database.
  h.setText(2, 2, QStringLiteral("1"));
  h.setText(10, 2, QStringLiteral("0"));
  h.setText(1, 2, QStringLiteral("1"));
  ASSERT_TRUE(f->ListeAl());
  EXPECT_EQ(sorgu(*f, QStringLiteral("SELECT bytFarkAyi FROM TBLTMPSECILENFARKLAR")), (QList<QVariantList>{{0}, {0}}));
}

TEST_F(KriterTesti, TwoRunsMakeTwoRunDatabasesThatGoWhenTheFormCloses) {
  kisi(1, QStringLiteral("A"), QStringLiteral("B"));
  sonuc(1, {{QStringLiteral("Per_Net"), 10.0}});
  auto f = form();
  mvx::ui::test::FormDriver d(f.get());
  ASSERT_TRUE(f->ListeAl());
  ASSERT_TRUE(f->ListeAl());
  EXPECT_EQ(onizleme_, 2);
  EXPECT_EQ(sayfalar_, 1);
  // The list is copied, so the paths can still be checked once the form has closed.
  const QStringList yollar = f->calismaDbleri();
  ASSERT_EQ(yollar.size(), 2);
  EXPECT_NE(yollar[0], yollar[1]);
  for (const QString& y : yollar) EXPECT_TRUE(QFile::exists(y));
  // The form object is still alive after this, so it is closing, not destruction, that has to
  // delete the files.
  f->close();
  for (const QString& y : yollar) EXPECT_FALSE(QFile::exists(y));
}

TEST_F(KriterTesti, NoPersonTickedRunsToAnEmptyReport) {
  kisi(1, QStringLiteral("A"), QStringLiteral("B"));
  auto f = form();
  // An empty cell counts as unticked just as "0" does. A run without persons still succeeds and
  // simply has no detail rows.
  f->sprPersonelSec()->sheet().setText(1, 2, QString());
  ASSERT_TRUE(f->ListeAl());
  EXPECT_EQ(sorgu(*f, QStringLiteral("SELECT count(*) FROM TBLCIKTIDETAY")), (QList<QVariantList>{{0}}));
}

TEST_F(KriterTesti, ABadDateAndNoPayKindAreRefused) {
  auto f = form();
  f->findChild<mvx::ui::MaskedDateEdit*>(QStringLiteral("txttrhRaporTarihi"))->setText(QStringLiteral("31.02.2026"));
  // The answer is queued before ListeAl(), which shows its message during the call.
  answers().answer(Answer::Ok);
  EXPECT_FALSE(f->ListeAl());
  EXPECT_EQ(answers().messages().back().request.text, QStringLiteral("Rapor Tarihi geçersizdir. Kontrol edip tekrar deneyiniz!"));
  EXPECT_EQ(answers().messages().back().request.title, QStringLiteral("Geçersiz Tarih"));
  // The date is made valid so that the next attempt gets as far as the check of the pay kinds.
  f->findChild<mvx::ui::MaskedDateEdit*>(QStringLiteral("txttrhRaporTarihi"))->setDate(QDate(2026, 1, 31));
  f->vspHesaplar()->sheet().setText(1, 2, QStringLiteral("0"));
  answers().answer(Answer::Ok);
  EXPECT_FALSE(f->ListeAl());
  EXPECT_EQ(answers().messages().back().request.text, QStringLiteral("Hesap Seçimi Yapılmamış."));
  // Both checks come before a run database is created, so a refused run leaves none listed.
  EXPECT_TRUE(f->calismaDbleri().isEmpty());
  EXPECT_EQ(onizleme_, 0);
}

TEST_F(KriterTesti, AMissingPayrollDatabaseIsNamedAndTheRunDisabled) {
  // The connection is closed first because Windows does not delete a file that is open.
  mvx::test::testDonemi().BordroDb.close();
  ASSERT_TRUE(QFile::remove(bordroYolu()));
  // Queued before form(), since the message appears while the form loads.
  answers().answer(Answer::Ok);
  auto f = form();
  EXPECT_TRUE(answers().messages().back().request.text.endsWith(QStringLiteral("Bordro.mdb dosyası bulunamadı.")));
  EXPECT_FALSE(f->findChild<QWidget*>(QStringLiteral("cmdTamam"))->isEnabled());
  EXPECT_EQ(f->sprPersonelSec()->sheet().maxRows(), 0);
}

TEST_F(KriterTesti, AFailingStageIsShownWithoutAPreviewAndItsRunDatabaseGoes) {
  kisi(1, QStringLiteral("A"), QStringLiteral("B"));
  // The form loads without this table; the run needs it, so the failure comes in the payroll
  // stage.
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("DROP TABLE Personel_OzelKesinti"));
  auto f = form();
  answers().answer(Answer::Ok);
  EXPECT_FALSE(f->ListeAl());
  EXPECT_TRUE(answers().messages().back().request.text.startsWith(QStringLiteral("Programda hata oluştu\rHata Yeri : Bordro tabloları")));
  EXPECT_TRUE(answers().messages().back().request.text.contains(QStringLiteral("Personel_OzelKesinti")));
  EXPECT_EQ(onizleme_, 0);
  // The path stays in the list after the failure although the file is gone, so last() is valid
  // here.
  EXPECT_FALSE(QFile::exists(f->calismaDbleri().last()));
}

TEST_F(KriterTesti, ScreenInputValuesAreStoredAsTheNextRunsDefaults) {
  ornek::ekranGirisi(rapor(), 1000001, QStringLiteral("Açıklama"), 1, QStringLiteral("eski"));
  // Links field 3 of the design to the screen input 1000001, which is why the value is looked up
  // in fld3 below.
  ornek::saha(rapor(), 3, 3, Detay, EkranGirisi, 1000001);
  kisi(1, QStringLiteral("A"), QStringLiteral("B"));
  auto f = form();
  mvx::grid::Sheet& e = f->vspEkrandanGirilecekBilgiler()->sheet();
  ASSERT_EQ(e.maxRows(), 1);
  EXPECT_EQ(e.text(1, 2), QStringLiteral("eski"));
  // The apostrophe would end a quoted SQL literal early, so the value must arrive unchanged both
  // in the stored default and in the output of this run.
  e.setText(1, 2, QStringLiteral("O'nun değeri"));
  ASSERT_TRUE(f->ListeAl());
  EXPECT_EQ(rapor().lookup(QStringLiteral("SELECT txtDeger FROM TBLEKRANGIRIS WHERE lngSiraNo = 1000001")).toString(),
            QStringLiteral("O'nun değeri"));
  EXPECT_EQ(sorgu(*f, QStringLiteral("SELECT fld3 FROM TBLCIKTIDETAY")), (QList<QVariantList>{{QStringLiteral("O'nun değeri")}}));
}

}  // namespace
