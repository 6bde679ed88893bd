// The preview service: the toolbar it gives every preview, and what its tools do.
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <gtest/gtest.h>

#include "support/TestDonemi.h"

#include "Destek.h"
#include "reporting/Active_Report_Ayar.h"
#include "reporting/ArDigerListelerBos.h"
#include "reporting/ekran/Frm_PageSettings.h"
#include "reporting/ekran/OnizlemeAraclari.h"
#include "platform/ui/ScriptedFileDialogs.h"
#include "support/FileTestSupport.h"
#include "support/ProgramFixture.h"

using namespace Active_Report_Ayar;
using mvx::ui::Answer;
using reporting_test::AcilanDosyalar;
using reporting_test::SayfaliListe;

namespace {

// The program's preview tools installed as the program's start does.
class OnizlemeServisi : public mvx::test::ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    OnizlemeAraclariniKur();
  }
};

// ---- the toolbar ---------------------------------------------------------------------------------

TEST_F(OnizlemeServisi, GivesThePreviewItsToolbarPrinterAndWindowSettings) {
  rpt::Report r(QStringLiteral("ArBankaListesi"));
  // Quality, render mode, zoom and window state all start at values other than the ones expected
  // below, so the checks pass only if AR_SetupViewer really writes them: -4 has to become -2, 0
  // has to become 1, and {1.5, false} has to become -1 and true.
  r.printer().printQuality = -4;
  r.printer().renderMode = 0;
  r.viewerOptions() = {1.5, false};
  AR_SetupViewer(r);

  rpt::ToolBar& t = r.toolbar();
  // The assertion ends the test here on a wrong count, before positions up to 26 are asked for.
  // Six tools are added at 21 to 26, so the toolbar must already hold 21 of its own, at 0 to 20.
  ASSERT_EQ(t.count(), 27);
  struct Eklenen { int konum; const char* baslik; const char* ipucu; };
  const Eklenen eklenenler[] = {
      {21, "&Durdur", "İşlemi Durdur"}, {22, "&Word", "Word'e aktar"}, {23, "&Excel", "Excel'e aktar"},
      {24, "PDF", "PDF'ye aktar"},      {25, "NORMAL", "YAZICI KALİTESİ: Normal"},
      {26, "Kağıt Ayarı", "Kağıt Ayarı"},
  };
  for (const Eklenen& e : eklenenler) {
    SCOPED_TRACE(e.konum);
    EXPECT_EQ(t.at(e.konum).caption, QString::fromUtf8(e.baslik));
    EXPECT_EQ(t.at(e.konum).tooltip, QString::fromUtf8(e.ipucu));
    EXPECT_TRUE(t.at(e.konum).visible);
    EXPECT_FALSE(t.at(e.konum).checked);
  }
  const std::pair<int, const char*> ipuclari[] = {
      {2, "Yazıcı'ya Gönder"}, {4, "Kopyala"},      {6, "Bul"},         {8, "Tek Sayfa"},
      {9, "Çoklu Sayfa"},      {11, "Uzaklaştır"},  {12, "Yakınlaştır"}, {13, "Yakınlaştırma"},
      {15, "Sayfa Geri"},      {16, "Sayfa İleri"}, {17, "Sayfa No"},
  };
  for (const auto& [konum, ipucu] : ipuclari) EXPECT_EQ(t.at(konum).tooltip, QString::fromUtf8(ipucu)) << konum;
  EXPECT_EQ(t.at(2).caption, QStringLiteral("&Yazdır"));

  // Collecting every hidden position and comparing the whole list also proves that the other 18
  // tools are visible. Position 8 is in both tables: it gets a tooltip although it stays hidden.
  QList<int> gizli;
  for (int i = 0; i < t.count(); ++i)
    if (!t.at(i).visible) gizli << i;
  EXPECT_EQ(gizli, (QList<int>{3, 5, 7, 8, 10, 14, 18, 19, 20}));

  EXPECT_EQ(t.font.family(), QStringLiteral("Arial"));
  EXPECT_EQ(t.font.pointSize(), 8);
  EXPECT_EQ(r.printer().printQuality, -2);
  EXPECT_EQ(r.printer().renderMode, 1);
  EXPECT_EQ(r.viewerOptions().zoom, -1);
  EXPECT_TRUE(r.viewerOptions().maximized);
}

TEST_F(OnizlemeServisi, ALayoutThatSetsUpAtEveryRunKeepsOneSetOfTools) {
  SayfaliListe r(2);
  // The hook runs at the start of each run, so AR_SetupViewer is called twice on the same toolbar:
  // once by run and once by restart. Adding the six tools again would give 33 instead of 27.
  r.basta = [&r] { AR_SetupViewer(r); };
  r.run();
  AR_MarkFinished(r);
  r.restart();  // as after a page-settings save
  EXPECT_EQ(r.toolbar().count(), 27);
  // AR_MarkFinished turned the stop tool into close after the first run. The set-up in the second
  // run must leave that caption alone and not put the stop caption back.
  EXPECT_EQ(r.toolbar().at(kDurdurAraci).caption, kKapat);  // a second setup changes nothing
  // Proves that restart really started a second run; without it the two checks above would pass on
  // a single set-up.
  EXPECT_EQ(r.baslamaSayisi, 2);
}

// ---- tools that act on the report ----------------------------------------------------------------

TEST_F(OnizlemeServisi, StopEndsTheRunKeepsItsPagesAndTurnsIntoClose) {
  SayfaliListe r(5);
  AR_SetupViewer(r);
  // The click arrives from inside the run, while record 2 of 5 is being handled. The page of that
  // record is kept and records 3 to 5 add none, which gives the two pages expected below.
  r.kayitta = [&r](int kayit) {
    if (kayit == 2) AR_ToolbarClick(r, r.toolbar().at(kDurdurAraci), QStringLiteral("Liste"));
  };
  int kapatmaIstegi = 0;
  QObject::connect(&r, &rpt::Report::closeRequested, [&] { ++kapatmaIstegi; });
  r.run();

  EXPECT_TRUE(r.wasStopped());
  EXPECT_EQ(r.document().count(), 2);
  const rpt::Tool& arac = r.toolbar().at(kDurdurAraci);
  EXPECT_EQ(arac.caption, QStringLiteral("&Kapat"));
  EXPECT_EQ(arac.tooltip, QStringLiteral("Active Reports'tan çık"));
  // The click that stops the run must not also ask for the preview to close. The same tool, now
  // showing close, sends that request on its next click.
  EXPECT_EQ(kapatmaIstegi, 0);

  AR_ToolbarClick(r, r.toolbar().at(kDurdurAraci), QStringLiteral("Liste"));
  EXPECT_EQ(kapatmaIstegi, 1);
}

TEST_F(OnizlemeServisi, TheQualityToolTogglesAndShowsTheQualityInForce) {
  rpt::Report r(QStringLiteral("ArBankaListesi"));
  AR_SetupViewer(r);
  // The reference is held across both clicks, so the tool must be changed in place and not
  // replaced on the toolbar.
  rpt::Tool& kalite = r.toolbar().at(kKaliteAraci);

  // AR_SetupViewer left the tool at NORMAL, unchecked, with quality -2. The first click therefore
  // goes to KOYU and -4, and the second returns to the starting state.
  AR_ToolbarClick(r, kalite, QStringLiteral("Banka_Listesi"));
  EXPECT_EQ(kalite.caption, QStringLiteral("KOYU"));
  EXPECT_EQ(kalite.tooltip, QStringLiteral("YAZICI KALİTESİ: Koyu"));
  EXPECT_TRUE(kalite.checked);
  EXPECT_EQ(r.printer().printQuality, -4);

  AR_ToolbarClick(r, kalite, QStringLiteral("Banka_Listesi"));
  EXPECT_EQ(kalite.caption, QStringLiteral("NORMAL"));
  EXPECT_EQ(kalite.tooltip, QStringLiteral("YAZICI KALİTESİ: Normal"));
  EXPECT_FALSE(kalite.checked);
  EXPECT_EQ(r.printer().printQuality, -2);
  EXPECT_TRUE(answers().messages().empty());
}

TEST_F(OnizlemeServisi, PrintQualityModesAreReadInAnyLetterCase) {
  rpt::Report r(QStringLiteral("ArBankaListesi"));
  // One report takes all four modes in turn, so its quality goes -4, -2, -4 and ends at -4. The
  // last word is neither of the two modes, and with it the printer is still expected at -4.
  const std::pair<const char*, int> durumlar[] = {{"koyu", -4}, {"Normal", -2}, {"KOYU", -4}, {"taslak", -4}};
  for (const auto& [kip, beklenen] : durumlar) {
    AR_SetPrintQuality(QString::fromUtf8(kip), r);
    EXPECT_EQ(r.printer().printQuality, beklenen) << kip;
  }
}

TEST_F(OnizlemeServisi, PrintingOnAUserDefinedPaperHandsPaperAndMarginsToThePrinter) {
  // Both rounds give the page the same width, height and margins, so the paper size alone decides
  // whether anything reaches the printer. With A4 the odd measurements must be ignored.
  for (const int kagit : {int(rpt::Custom), int(rpt::A4)}) {
    SCOPED_TRACE(kagit);
    rpt::Report r(QStringLiteral("ArEmanetDefteri"));
    AR_SetupViewer(r);
    r.page().paperSize = kagit;
    r.page().paperWidth = 20241;
    r.page().paperHeight = 15989;
    // Four different numbers, so that two margins swapped on the way to the printer would show.
    r.page().margins = {300, 100, 400, 50};
    // A3 and the round measurements match neither round's page, so a value copied by mistake would
    // be noticed.
    r.printer().paperSize = rpt::A3;
    r.printer().paperWidth = 1000;
    r.printer().paperHeight = 2000;
    // A copy, taken after AR_SetupViewer has made its own changes, so the comparison below covers
    // only what the click does.
    const rpt::PrinterSettings once = r.printer();

    AR_ToolbarClick(r, *r.toolbar().find(kYazdir), QStringLiteral("Emanet"));

    const rpt::PrinterSettings& p = r.printer();
    if (kagit == rpt::Custom) {
      EXPECT_EQ(p.paperSize, rpt::Custom);
      EXPECT_EQ(p.paperWidth, 20241);
      EXPECT_EQ(p.paperHeight, 15989);
      EXPECT_EQ(p.margins, (rpt::Margins{300, 100, 400, 50}));
    } else {
      EXPECT_EQ(p, once);
    }
  }
}

// The page-settings form is modal: a timer queued before the click finds it and closes it.
QString acilanSayfaAyariFormu(rpt::Report& r) {
  // This text survives when no form opens. An empty result means something else: the form opened
  // but held no report.
  QString aktif = QStringLiteral("<açılmadı>");
  // The lambda writes to a local by reference, so it has to fire before this function returns.
  // Either the form's own event loop runs it during the click, or processEvents does afterwards.
  QTimer::singleShot(0, [&aktif] {
    if (auto* form = qobject_cast<Frm_PageSettings*>(QApplication::activeModalWidget())) {
      aktif = form->Aktif_Liste ? form->Aktif_Liste->name() : QString();
      // Ends the modal form; until then AR_ToolbarClick would not return and the test would hang.
      form->done(QDialog::Rejected);
    }
  });
  AR_ToolbarClick(r, *r.toolbar().find(kKagitAyari), QStringLiteral("Liste"));
  QCoreApplication::processEvents();  // the timer fires here when no form took the click
  return aktif;
}

TEST_F(OnizlemeServisi, PaperSettingsOpensThePageSettingsOfTheLayoutButNotOfTheCollectingReport) {
  rpt::Report liste(QStringLiteral("ArBankaListesi"));
  AR_SetupViewer(liste);
  EXPECT_EQ(acilanSayfaAyariFormu(liste), QStringLiteral("ArBankaListesi"));

  // AR_SetupViewer is not called for this report, so the paper tool has to be on its toolbar
  // already: the helper dereferences what find returns.
  ArDigerListelerBos toplu(QStringLiteral("BANKA LİSTESİ"));
  EXPECT_EQ(acilanSayfaAyariFormu(toplu), QStringLiteral("<açılmadı>"));
}

// ---- exports -------------------------------------------------------------------------------------

struct AktarimDurumu {
  // The caption by which the tool is looked up on the toolbar, so it must match exactly, including
  // the & mark.
  const char* arac;
  const char* filtre;
  // Written without the dot; the tests add it when they build a path.
  const char* uzanti;
  QByteArray dosyaBasi;  // what the written file starts with
};

// Runs every export test once per format. Each test scripts the dialog's answers first, clicks the
// format's tool through tikla, then looks at the recorded dialogs, messages, opened files and the
// disk.
class Aktarim : public mvx::test::ProgramFixture, public ::testing::WithParamInterface<AktarimDurumu> {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    // The offered name carries the year and the institution (a mark a file name cannot hold, blank).
    mvx::test::testDonemi().CalismaYili = QStringLiteral("2026");
    mvx::test::testDonemi().KurumAdi = QStringLiteral("ATATÜRK İLKOKULU/MERKEZ");
    OnizlemeAraclariniKur();
    ASSERT_TRUE(ev_.isValid());
    // From here on the temporary folder stands in for the user's home, which is why the expected
    // proposals below are built on its path.
    ev = std::make_unique<reporting_test::EvKlasoru>(ev_.path());
    // The report is run before any click so that there are finished pages to export.
    liste.run();
    AR_SetupViewer(liste);
  }
  void TearDown() override {
    // The home folder is put back while the temporary folder still exists and before the base
    // fixture is taken down.
    ev.reset();
    ProgramFixture::TearDown();
  }
  // The list name is given with an underscore on purpose: the proposed file name must come out as
  // BankaListesi.
  void tikla() { AR_ToolbarClick(liste, *liste.toolbar().find(QString::fromUtf8(GetParam().arac)), QStringLiteral("Banka_Listesi")); }
  // Builds a path in the program folder, so files chosen through it can be told apart from those
  // in the temporary home.
  QString hedef(const QString& ad) const { return klasor() + u'/' + ad; }

  // Declared before the object that points the home at it, so it is destroyed after that object.
  QTemporaryDir ev_;
  std::unique_ptr<reporting_test::EvKlasoru> ev;
  SayfaliListe liste{3, QStringLiteral("ArBankaListesi")};
  mvx::ui::ScriptedFileDialogs dosyalar;
  AcilanDosyalar acilan;
};

TEST_P(Aktarim, ProposesTheNameWithoutUnderscoresWithTheYearAndInstitutionInTheDocumentsFolder) {
  ASSERT_TRUE(QDir(ev_.path()).mkpath(QStringLiteral("Documents")));
  dosyalar.cancel();
  tikla();
  ASSERT_EQ(dosyalar.calls().size(), 1u);
  const mvx::ui::FileDialogRequest& istek = dosyalar.calls()[0].request;
  EXPECT_EQ(istek.kind, mvx::ui::FileDialogKind::Save);
  EXPECT_EQ(istek.title, QStringLiteral("Rapor Kayıt"));
  // Banka_Listesi loses its underscore, the year 2026 follows, and the slash in the institution's
  // name becomes a space. The name has no extension; the dialog receives that separately as the
  // default suffix.
  EXPECT_EQ(istek.fileName, ev_.path() + QStringLiteral("/Documents/BankaListesi_2026_ATATÜRK İLKOKULU MERKEZ"));
  // The dialog starts in the user's own documents folder, not in the program folder every user shares.
  EXPECT_EQ(istek.directory, ev_.path() + QStringLiteral("/Documents"));
  EXPECT_EQ(istek.filter, QString::fromUtf8(GetParam().filtre));
  EXPECT_EQ(istek.defaultSuffix, QString::fromUtf8(GetParam().uzanti));
}

TEST_P(Aktarim, ProposesTheHomeFolderNotTheProgramFolderWhenThereIsNoDocumentsFolder) {
  // No Documents folder is created in the temporary home here, so the proposal has to fall back to
  // the home itself.
  dosyalar.cancel();
  tikla();
  ASSERT_EQ(dosyalar.calls().size(), 1u);
  EXPECT_EQ(dosyalar.calls()[0].request.fileName, ev_.path() + QStringLiteral("/BankaListesi_2026_ATATÜRK İLKOKULU MERKEZ"));
  EXPECT_EQ(dosyalar.calls()[0].request.directory, ev_.path());
}

// The next export starts where the user saved the last one.
TEST_P(Aktarim, TheNextDialogStartsInTheFolderChosenLast) {
  ASSERT_TRUE(QDir(ev_.path()).mkpath(QStringLiteral("Documents")));
  ASSERT_TRUE(QDir(ev_.path()).mkpath(QStringLiteral("Bordrolar")));
  // Two answers for two clicks: the first really saves into Bordrolar, the second only lets the
  // next request be inspected. Documents exists too, so the test shows that the last chosen folder
  // wins over it.
  dosyalar.choose(ev_.path() + QStringLiteral("/Bordrolar/liste.") + QString::fromUtf8(GetParam().uzanti)).cancel();
  tikla();
  tikla();
  ASSERT_EQ(dosyalar.calls().size(), 2u);
  EXPECT_EQ(dosyalar.calls()[1].request.directory, ev_.path() + QStringLiteral("/Bordrolar"));
  EXPECT_EQ(dosyalar.calls()[1].request.fileName, ev_.path() + QStringLiteral("/Bordrolar/BankaListesi_2026_ATATÜRK İLKOKULU MERKEZ"));
}

TEST_P(Aktarim, CancellingExportsNothingAndShowsNothing) {
  dosyalar.cancel();
  tikla();
  EXPECT_TRUE(QDir(klasor()).entryList({QStringLiteral("BankaListesi*")}, QDir::Files).isEmpty());
  EXPECT_TRUE(acilan.yollar.isEmpty());
  EXPECT_TRUE(answers().messages().empty());
  EXPECT_FALSE(QFile::exists(hedef(QStringLiteral("a.bat"))));
}

TEST_P(Aktarim, WritesTheChosenFileAndOpensItWithTheDesktopsProgram) {
  const QString yol = hedef(QStringLiteral("BankaListesi.") + QString::fromUtf8(GetParam().uzanti));
  dosyalar.choose(yol);
  tikla();
  // Compares only as many leading bytes as the parameter holds, for example four for %PDF, which
  // is enough to tell the formats apart.
  EXPECT_EQ(reporting_test::dosyaBasi(yol, GetParam().dosyaBasi.size()), GetParam().dosyaBasi);
  EXPECT_EQ(acilan.yollar, QStringList{yol});
  EXPECT_TRUE(answers().messages().empty());
  EXPECT_EQ(sonKayitYolu(), yol);
  EXPECT_EQ(sonKayitAdi(), QFileInfo(yol).fileName());
  // Nothing but the export itself lands in the program folder.
  EXPECT_EQ(QDir(klasor()).entryList(QDir::Files), (QStringList{QFileInfo(yol).fileName(), QStringLiteral("SABIT.MDB")}));
}

TEST_P(Aktarim, ANameTypedWithoutExtensionGetsTheFormatsOne) {
  dosyalar.choose(hedef(QStringLiteral("banka")));
  tikla();
  EXPECT_TRUE(QFile::exists(hedef(QStringLiteral("banka.") + QString::fromUtf8(GetParam().uzanti))));
}

TEST_P(Aktarim, AnExistingFileIsOverwrittenOnlyAfterYes) {
  const QString yol = hedef(QStringLiteral("eski.") + QString::fromUtf8(GetParam().uzanti));
  mvx::test::writeBytes(yol, "eski");

  // Both answers are used up by one click, which explains the two recorded dialogs but only one
  // message below.
  dosyalar.choose(yol).cancel();  // No to the question shows the dialog again, then Cancel
  answers().answer(Answer::No);
  tikla();
  EXPECT_EQ(mvx::test::readBytes(yol), QByteArray("eski"));
  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_EQ(answers().messages()[0].request.buttons, mvx::ui::Buttons::YesNo);
  EXPECT_EQ(dosyalar.calls().size(), 2u);
  EXPECT_TRUE(acilan.yollar.isEmpty());

  // Same file, second attempt: this time Yes lets the export replace the four old bytes. The list
  // of opened files then holds one entry, since the refused attempt opened nothing.
  dosyalar.choose(yol);
  answers().answer(Answer::Yes);
  tikla();
  EXPECT_EQ(reporting_test::dosyaBasi(yol, GetParam().dosyaBasi.size()), GetParam().dosyaBasi);
  EXPECT_EQ(acilan.yollar, QStringList{yol});
}

TEST_P(Aktarim, AWriteErrorIsReportedOnceAndNothingIsOpened) {
  // The folders yok/klasor are never created, so the file cannot be opened for writing.
  dosyalar.choose(hedef(QStringLiteral("yok/klasor/BankaListesi.") + QString::fromUtf8(GetParam().uzanti)));
  answers().answer(mvx::ui::Answer::Ok);
  tikla();
  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_EQ(answers().messages()[0].request.title, QStringLiteral("Uyarı"));
  EXPECT_EQ(answers().messages()[0].request.icon, mvx::ui::Icon::Critical);
  EXPECT_TRUE(acilan.yollar.isEmpty());
}

TEST_P(Aktarim, AFileNoProgramOpensStaysWrittenAndTheUserIsTold) {
  struct ProgramYok : QObject {
    // Removing the handler in a destructor also covers the early return of a failed ASSERT; a
    // handler left behind would point to a dead object in later tests.
    ~ProgramYok() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
  } programYok;
  // A scheme has one handler at a time, so this replaces whichever was set for file. Opening then
  // fails because the call finds no method to invoke.
  QDesktopServices::setUrlHandler(QStringLiteral("file"), &programYok, "ac");  // no such method
  const QString yol = hedef(QStringLiteral("BankaListesi.") + QString::fromUtf8(GetParam().uzanti));
  dosyalar.choose(yol);
  answers().answer(mvx::ui::Answer::Ok);
  tikla();
  EXPECT_TRUE(QFile::exists(yol));
  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_TRUE(answers().messages()[0].request.text.contains(QDir::toNativeSeparators(yol)));
  EXPECT_EQ(answers().messages()[0].request.icon, mvx::ui::Icon::Warning);
}

// The extension serves as the name of each case, since test names must be unique and made of plain
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Araclar, Aktarim,
    ::testing::Values(AktarimDurumu{"PDF", "Pdf (*.pdf)|*.pdf", "pdf", "%PDF"},
                      AktarimDurumu{"&Word", "Word (*.doc)|*.doc", "doc", "{\\rtf1"},
                      AktarimDurumu{"&Excel", "Excel (*.xlsx)|*.xlsx", "xlsx", "PK\x03\x04"}),
    [](const auto& info) { return std::string(info.param.uzanti); });

// ---- helpers -------------------------------------------------------------------------------------

TEST(AR_Clean_Labels, EmptiesTextsWhoseNameStartsWithThePrefixInAnyCase) {
  rpt::Report r(QStringLiteral("ArEmekliBordrosu"));
  struct Kontrol { const char* ad; bool bosalir; };
  // The prefix counts only at the start of a name: LblTxtAdi and FldTxt contain it later and keep
  // their text, and Tx is shorter than the prefix itself.
  const Kontrol kontroller[] = {{"TxtAdi", true}, {"txtSoyadi", true}, {"TXTUnvan", true},
                                {"LblTxtAdi", false}, {"FldTxt", false}, {"Tx", false}};
  for (const Kontrol& k : kontroller)
    r.detail().addText(QString::fromLatin1(k.ad), {0, 0, 100, 100}).text = QStringLiteral("dolu");
  // A label in another section, to show that the clearing is not limited to text boxes or to the
  // detail section.
  r.pageHeader().addLabel(QStringLiteral("txtBaslik"), {0, 0, 100, 100}, QStringLiteral("Başlık"));
  // The line's name matches the prefix but it is no text control; the call has to get past it and
  // still clear the label.
  r.pageHeader().addLine(QStringLiteral("TxtCizgi"), {0, 0}, {100, 0});

  AR_Clean_Labels(r, QStringLiteral("Txt"));

  for (const Kontrol& k : kontroller)
    EXPECT_EQ(r.ctl(QString::fromLatin1(k.ad)).text.isEmpty(), k.bosalir) << k.ad;
  EXPECT_TRUE(r.ctl(QStringLiteral("txtBaslik")).text.isEmpty());
}

TEST(StrPadRight, PadsOnTheRightAndWritesTheResultBack) {
  struct Durum { const char* metin; int genislik; const char* beklenen; };
  // The width is a minimum, not a limit: ab at 5 gets three stars, while abcdef at 5 is not cut.
  // Zero and negative widths leave the text as it is.
  const Durum durumlar[] = {{"ab", 5, "ab***"}, {"abcdef", 5, "abcdef"}, {"abcde", 5, "abcde"},
                            {"", 3, "***"},     {"ab", 0, "ab"},         {"ab", -2, "ab"}};
  for (const Durum& d : durumlar) {
    // A fresh variable for each case, because the function changes its argument as well as
    // returning the result; both are checked.
    QString metin = QString::fromLatin1(d.metin);
    EXPECT_EQ(StrPadRight(metin, d.genislik, u'*'), QString::fromLatin1(d.beklenen)) << d.metin;
    EXPECT_EQ(metin, QString::fromLatin1(d.beklenen)) << d.metin;
  }
}

}  // namespace
