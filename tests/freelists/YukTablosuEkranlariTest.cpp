// The staff load table's screens, driven through their buttons: the counts reach the previewed
// layouts, and the screen over institutions names what it could not count and prints its copies.

#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "YukTablosuOrtami.h"
#include "freelists/ekran/YukTablosuEkranlari.h"
#include "platform/report/Report.h"
#include "platform/ui/TestDriver.h"

namespace mvx::test {
namespace {

using mvx::ui::Answer;
using mvx::ui::test::FormDriver;

// Opens the two load table forms on the fixture's eight persons, clicks their buttons and reads
// the counts back from the previewed pages and from the form's sayilar(). The single form hands
// over a report that the test runs itself, while the form over institutions hands over one whose
// pages are already made. The second form also changes TopluKurumModu while it is open and stores
// its number of copies.
const EkranHaklari kHaklar{true, true, QStringLiteral("test")};

class YukTablosuEkranTest : public YukTablosuOrtami {};

TEST_F(YukTablosuEkranTest, BothButtonsPreviewTheirCountsAndTheCaptionIsCut) {
  auto* form = new frmTablo1(EkranIstegi{QStringLiteral("frmTablo1"), {}, kHaklar, nullptr});
  FormDriver d(form);
  EXPECT_EQ(form->windowTitle(), "TABL - MART/2026");
  EXPECT_EQ(d.get<QPushButton>("Yazdir").text(), "&Tablo1");
  EXPECT_EQ(d.get<QPushButton>("cmdYukKadroFormu").text(), "&Yük ve Kadro Formu 1");
  QStringList basliklar;
  QMap<QString, QString> metinler;
  form->setOnizleyici([&](rpt::Report& r, QWidget*) {
    // The report arrives before it has been run, so it has no page to read until this call.
    r.run();
    basliklar << r.title;
    // The two layouts do not carry the same fields, so a field is read where it exists; a later
    // report overwrites an earlier value.
    for (const char* ad : {"Txt_DereceToplam", "fldMaasAlmayan", "fldEgitim5", "fldMulki4"})
      if (r.document().page(0).has(ad)) metinler[ad] = r.document().page(0).text(ad);
  });
  d.click(QStringLiteral("Yazdir"));
  d.click(QStringLiteral("cmdYukKadroFormu"));
  // The person grid's order does not change a count.
  d.click(QStringLiteral("Op4"));
  d.key(Qt::Key_F7);
  EXPECT_EQ(basliklar, (QStringList{"TABLO - 1", "Yük ve Kadro Formu 1", "TABLO - 1"}));
  EXPECT_EQ(metinler.value("Txt_DereceToplam"), "3");
  EXPECT_EQ(metinler.value("fldMaasAlmayan"), "1");
  EXPECT_EQ(metinler.value("fldEgitim5"), "1");
  EXPECT_EQ(metinler.value("fldMulki4"), "1");
  delete form;
}

TEST_F(YukTablosuEkranTest, OverInstitutionsTheFailuresAreNamedBeforeTheCopiesShow) {
  kurumKopyala(2);
  ASSERT_TRUE(QDir().mkpath(kurumKlasoru(3)));
  {
    QFile f(kurumKlasoru(3) + QStringLiteral("/BORDRO.MDB"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The file exists but is not a SQLite database, so institution 3 fails on reading instead of
    // merely lacking a database.
    f.write(QByteArray(4096, 'x'));
  }
  // Set to false first, so that the next check proves the constructor turned it on.
  durum().TopluKurumModu = false;
  auto* form = new frmKrmTablo1(kHaklar);
  EXPECT_TRUE(durum().TopluKurumModu);
  FormDriver d(form);
  EXPECT_EQ(form->windowTitle(), "TABLO 1 - MART/2026");
  EXPECT_EQ(d.get<QLineEdit>("txtNushaSayisi").text(), "3");  // as designed, nothing stored yet
  // Starting at -1 tells a previewer that was not called from a report without pages.
  int sayfa = -1;
  QString toplam;
  form->setOnizleyici([&](std::unique_ptr<rpt::Report> r, QWidget*) {
    sayfa = r->document().count();
    toplam = r->document().page(0).text("Txt_DereceToplam");
  });
  d.get<QLineEdit>("txtNushaSayisi").setText("2");
  answers().answer(Answer::Ok);
  d.click(QStringLiteral("Yazdir"));
  ASSERT_FALSE(answers().messages().empty());
  EXPECT_TRUE(answers().messages().back().request.text.contains("3 - ÜÇÜNCÜ OKUL")) << answers().messages().back().request.text.toStdString();
  // Two pages are two copies of one joint table, not one page per institution: the total is 3 + 3
  // = 6.
  EXPECT_EQ(sayfa, 2);
  EXPECT_EQ(toplam, "6");
  // Persons 5 and 6 are in grade 5, counted once in each of the two institutions: 2 x 2 = 4.
  EXPECT_EQ(form->sayilar().derece[5], 4);
  EXPECT_EQ(sabit().lookup(QStringLiteral("SELECT ListeNushaSayisi FROM ListeBilgileri WHERE ListeAdi = 'frmKrmTablo1'")).toInt(), 2);

  // The unreadable institution is met again on the second run, so another answer is needed.
  answers().answer(Answer::Ok);
  d.click(QStringLiteral("cmdYukKadroFormu"));
  // The index counts from 0, so entry 3 matches the field fldMulki4: one person in each of two
  // institutions.
  EXPECT_EQ(form->sayilar().kadro.mulki[3], 2);
  delete form;
  EXPECT_FALSE(durum().TopluKurumModu);  // given back
}

}  // namespace
}  // namespace mvx::test
