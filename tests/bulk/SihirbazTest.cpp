// The bulk-operations wizard: its kept ticks and copies, the rows run through their services with
// the pages gathered once per copy, the rows without a service, a failing row, and the program
// state left as it was.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "TopluOrtami.h"
#include "bulk/ekran/Frm_TopluIslemlerSihirbazi.h"
#include "platform/ui/TestDriver.h"

namespace mvx::test {
namespace {

using mvx::ui::Answer;
using mvx::ui::test::FormDriver;
namespace S = TopluIslemlerSihirbazi;

// A layout run of `sayfa` pages, each naming the row.
std::unique_ptr<rpt::Report> sayfalar(int satir, int sayfa) {
  // The pages are blank and the row number goes only on the report's object name, so tests using
  // these reports can check how many pages were gathered but not which row a page came from.
  auto r = std::make_unique<rpt::Report>(QStringLiteral("Sahte"));
  for (int i = 0; i < sayfa; ++i) r->document().append(rpt::Page{});
  r->setObjectName(QString::number(satir));
  return r;
}

class SihirbazTest : public TopluOrtami {
 protected:
  void SetUp() override {
    TopluOrtami::SetUp();
    // Records the previous-month choice it was handed and overwrites the open form's name, so a
    // test can check both that the choice reaches a service and that the name is restored after
    // the run.
    S::ServisKaydet(3, [this](const S::Istek& i) {
      oncekiDonem_ = i.oncekiDonem;
      durum().AcilanFormAdi = "frmSskPrimListesi";  // a service may set it: the wizard gives it back
      return S::Sonuc{sayfalar(3, 2), {}, {}, {}};
    });
    S::ServisKaydet(11, [](const S::Istek&) { return S::Sonuc{sayfalar(11, 1), {}, {}, {}}; });
    S::ServisKaydet(1, [](const S::Istek&) { return S::Sonuc{}; });
    S::ServisKaydet(2, [](const S::Istek&) { return S::Sonuc{nullptr, "C:/X_Normal.XML", "C:/X_Emekli.XML", {}}; });
    // The exception's text must come out unchanged after the row's title in the closing message.
    S::ServisKaydet(13, [](const S::Istek&) -> S::Sonuc { throw IsHatasi("talimat yazılamadı"); });
  }
  static EkranIstegi istek() { return {S::kAd, {}, {true, true, S::kAd}, nullptr}; }
  bool oncekiDonem_ = false;
};

TEST_F(SihirbazTest, TicksAndCopiesAreKeptAndAZeroShowsAsOneAndAnEmptyCellIsSavedAsTwo) {
  // Row 3 is stored as ticked with 0 copies; reading must turn that into 1.
  tabloyaSatirEkle(sabit(), "ListeBilgileri", {{"ListeAdi", S::kAd}, {"ListeAltSira", 3}, {"ListeIsaretli", "1"},
                                                {"ListeNushaSayisi", 0}});
  // Sub-order 0 lies outside rows 1 to 13, so this record must not add a row to the list read
  // below.
  tabloyaSatirEkle(sabit(), "ListeBilgileri", {{"ListeAdi", S::kAd}, {"ListeAltSira", 0}, {"ListeIsaretli", "1"}});
  const QList<S::Satir> l = S::AyarlariOku(sabit());
  ASSERT_EQ(l.size(), 13);
  // The list counts from 0 and the rows from 1, so l[2] is row 3 and yaz[4] further down is row 5.
  EXPECT_TRUE(l[2].isaretli);
  EXPECT_EQ(l[2].nusha, 1);
  EXPECT_EQ(l[9].isaretli, false);  // as designed
  QList<S::Satir> yaz = l;
  // Zero copies are treated differently by direction: read as 1, but saved as 2.
  yaz[4].nusha = 0;
  yaz[4].isaretli = false;
  S::AyarlariYaz(sabit(), yaz);
  EXPECT_EQ(sayi(sabit(), "SELECT ListeNushaSayisi FROM ListeBilgileri WHERE ListeAdi = ? AND ListeAltSira = 5", {S::kAd}), 2);
  EXPECT_EQ(sabit().lookup("SELECT ListeIsaretli FROM ListeBilgileri WHERE ListeAdi = ? AND ListeAltSira = 5", {S::kAd}).toString(), "0");
  // Row 3 already had a record before the save, so a total of 13 also shows that it was not
  // duplicated.
  EXPECT_EQ(sayi(sabit(), "SELECT count(*) FROM ListeBilgileri WHERE ListeAdi = ? AND ListeAltSira BETWEEN 1 AND 13", {S::kAd}), 13);
}

TEST_F(SihirbazTest, TickedRowsRunThroughTheirServicesAndTheirPagesAreGatheredOncePerCopy) {
  durum().AcilanFormAdi = S::kAd;
  Frm_TopluIslemlerSihirbazi f(istek());
  FormDriver d(&f);
  for (int r = 1; r <= 13; ++r) f.listeler().setText(r, Frm_TopluIslemlerSihirbazi::sSec, "0");
  for (int r : {2, 3, 11, 13, 7}) f.listeler().setText(r, Frm_TopluIslemlerSihirbazi::sSec, "1");
  f.listeler().setText(11, Frm_TopluIslemlerSihirbazi::sNusha, "3");
  f.listeler().setText(3, Frm_TopluIslemlerSihirbazi::sNusha, "2");
  d.get<QCheckBox>("CHK_ONCEKI_DONEM").setChecked(true);
  int onizleme = 0;
  f.onizleyici = [&](rpt::Report&, QWidget*) { ++onizleme; };
  // Queued before the click because row 13 fails and the run then ends with a message.
  answers().answer(Answer::Ok);
  f.CMD_CALISTIR_Click();
  // Row 3: two pages twice; row 11: one page three times.
  ASSERT_NE(f.toplanan(), nullptr);
  // 4 pages from row 3 and 3 from row 11 make 7; row 2 returns no report and row 13 throws, so
  // neither adds a page.
  EXPECT_EQ(f.toplanan()->document().count(), 2 * 2 + 3);
  EXPECT_EQ(onizleme, 1);
  EXPECT_TRUE(oncekiDonem_);
  EXPECT_EQ(d.get<QLineEdit>("TXT_XML_NORMAL").text(), "C:/X_Normal.XML");
  EXPECT_EQ(d.get<QLineEdit>("TXT_XML_EMEKLI").text(), "C:/X_Emekli.XML");
  for (int r : {2, 3, 11}) EXPECT_EQ(f.listeler().text(r, Frm_TopluIslemlerSihirbazi::sYapildi), "1") << r;
  // The failing row keeps 0 and is named; the row without a service (7 in this test) is skipped.
  EXPECT_EQ(f.listeler().text(13, Frm_TopluIslemlerSihirbazi::sYapildi), "0");
  // Asks the registry at run time, so the check holds whether or not row 7 has a service.
  EXPECT_EQ(f.listeler().text(7, Frm_TopluIslemlerSihirbazi::sYapildi), S::ServisVar(7) ? "1" : "0");
  // Comparing the whole text also proves that a skipped row is not listed as a failure.
  EXPECT_EQ(answers().messages().back().request.text, "Yapılamayan işlemler:\nHARCAMA TALİMATI: talimat yazılamadı");
  EXPECT_EQ(durum().AcilanFormAdi, S::kAd);
}

TEST_F(SihirbazTest, OnlyTheCalculationAndTheXmlRowsShowNoPreview) {
  Frm_TopluIslemlerSihirbazi f(istek());
  FormDriver d(&f);
  for (int r = 1; r <= 13; ++r) f.listeler().setText(r, Frm_TopluIslemlerSihirbazi::sSec, r <= 2 ? "1" : "0");
  int onizleme = 0;
  f.onizleyici = [&](rpt::Report&, QWidget*) { ++onizleme; };
  f.CMD_CALISTIR_Click();
  EXPECT_EQ(onizleme, 0);
  EXPECT_EQ(f.listeler().text(2, Frm_TopluIslemlerSihirbazi::sYapildi), "1");
}

TEST_F(SihirbazTest, TheAccrualNoticeWithoutAccruedPayRunsAndAppendsNothing) {
  // Registers the program's own list services, since the fixture gives row 10 none.
  S::ListeServisleriniKaydet();
  Frm_TopluIslemlerSihirbazi f(istek());
  FormDriver d(&f);
  for (int r = 1; r <= 13; ++r) f.listeler().setText(r, Frm_TopluIslemlerSihirbazi::sSec, r == 10 ? "1" : "0");
  int onizleme = 0;
  f.onizleyici = [&](rpt::Report&, QWidget*) { ++onizleme; };
  f.CMD_CALISTIR_Click();
  EXPECT_TRUE(f.hatalar().isEmpty()) << f.hatalar().join('\n').toStdString();
  EXPECT_EQ(f.listeler().text(10, Frm_TopluIslemlerSihirbazi::sYapildi), "1");
  EXPECT_EQ(f.toplanan()->document().count(), 0);
  // The preview depends on a printing row having run, not on the page count: it opens once even
  // with 0 pages.
  EXPECT_EQ(onizleme, 1);  // a printing row ran
}

}  // namespace
}  // namespace mvx::test
