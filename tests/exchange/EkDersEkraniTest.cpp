// The extra-lesson import screen driven as the user drives it: the archive unpacked and its types
// matched, the matching saved, the staging run, an institution ticked and its hours transferred.

#include "support/Fikstur.h"
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "exchange/IlerlemeGozlemi.h"
#include "exchange/WebBordroHazirlik.h"
#include "exchange/ekran/frmwebBordroEkDersImport.h"
#include "extralessons/EkDersOrtami.h"
#include "platform/archive/ZipFixture.h"
#include "platform/io/IniFile.h"
#include "platform/ui/TestDriver.h"
#include "schema/WebBordroDb.h"

using mvx::ui::Answer;

namespace {

// Drives one import form per test over a small seeded environment: one institution, one person,
// one lesson type and an archive that refers to all three. Handlers are called directly or through
// their buttons, and the outcome is read from the form's grids, the recorded messages, the INI
// file and the payroll tables. Each run follows the same order: open the archive, queue the
// message answers, call the handler, call bekle(), then check. A transfer also needs a finished
// staging and a ticked institution. The databases and the temporary folder are what the steps
// share, so a later form can pick up what an earlier one staged.
class EkDersEkrani : public mvx::test::EkDersOrtami {
 protected:
  void SetUp() override {
    EkDersOrtami::SetUp();
    // The archive rows carry Yil 2026 and Ay 3, so the working month has to be this one for their
    // days to fall inside the period.
    yilAy(2026, 3);
    sabitYaz(3);
    tanimYaz(2026, 3, 1, QStringLiteral("Gündüz"));
    koduKullan(3, 1);
    // This identity number is the one in the archive's person rows. It links them to person 5,
    // which is why the results are later queried with Per_Sira_No = 5.
    kisiYaz(5, 1, {{"Per_TckimlikNo", "12345678901"}});
    // Emptying the table first leaves exactly one institution, so the grid checks can demand a
    // single row. Its OkulMebsisNo 700100 equals the archive's MEBKodu, while the archive's own
    // KURUMID for it is 501.
    mvx::test::Fikstur(sabit()).execute(QStringLiteral("DELETE FROM Okullar"));
    mvx::test::Fikstur(sabit()).execute(QStringLiteral("INSERT INTO Okullar (OkulNo, OkulAdi, OkulMebsisNo) VALUES (1, 'KURUM', '700100')"));
    // A fatal failure in SetUp keeps the test body from running, so no test goes on without its
    // payroll file.
    ASSERT_TRUE(kopyala(sablonYolu(QString::fromLatin1(Sema::kWebBordroSablonu)), yol(QStringLiteral("WebBordro.mdx"))));
    arsiv = dizin.filePath(QStringLiteral("E1.zip"));
    // The four parts refer to each other: E1_0 ties 501 to 700100, E1_2 ties the type Gündüz to
    // 99, E1_3_1 gives the person's total and E1_4_1 the single day row. Total and day row both
    // say 7 hours; change them together, along with the 7 the first test expects.
    ASSERT_TRUE(mvx::test::makeZip(
        arsiv,
        {{"E1_0.Xml", "<NewDataSet><Kurumlar><KURUMID>501</KURUMID><MEBKodu>700100</MEBKodu><KurumAdi>A</KurumAdi>"
                      "</Kurumlar></NewDataSet>"},
         {"E1_2.Xml", "<NewDataSet><EKDERSTURLERI><EKDERSTANIMIKISA>Gündüz</EKDERSTANIMIKISA><EKDERSID>99</EKDERSID>"
                      "</EKDERSTURLERI></NewDataSet>"},
         {"E1_3_1.Xml", "<NewDataSet><PersonelEkDersleri><KURUMID>501</KURUMID><TCKimlikNo>12345678901</TCKimlikNo>"
                        "<Yil>2026</Yil><Ay>3</Ay><Gunduz>7</Gunduz></PersonelEkDersleri></NewDataSet>"},
         {"E1_4_1.Xml", "<NewDataSet><PersonelEkDersPuantajlari><KURUMID>501</KURUMID><TCKimlikNo>12345678901</TCKimlikNo>"
                        "<Yil>2026</Yil><Ay>3</Ay><EkDers>99</EkDers><Gun>2</Gun><Saat>7</Saat>"
                        "</PersonelEkDersPuantajlari></NewDataSet>"}}));
  }
  // The folder is deleted with the fixture object, and gtest builds a new fixture for each test,
  // so archives don't carry over from one test to the next.
  QTemporaryDir dizin;
  QString arsiv;
};

// Follows 7 hours from the archive to the payroll tables, with web type 99 matched to program code
// 1 on the way.
TEST_F(EkDersEkrani, EslestirAktarHesapla) {
  frmwebBordroEkDersImport f(EkranIstegi{frmwebBordroEkDersImport::kAd, {}, {true, true, {}}, nullptr});
  f.arsiviAc(arsiv);
  EXPECT_EQ(f.dosyalar().text(2, 2), u"Toplam (Çalışma Dönemi 1-30 Arası)");
  EXPECT_EQ(f.dosyalar().text(4, 2), u"");
  ASSERT_EQ(f.eslestirme().maxRows(), 1);
  EXPECT_EQ(f.eslestirme().text(1, frmwebBordroEkDersImport::kWebKodu), u"99");
  // The web type and the program's definition are both called Gündüz, yet the cell starts empty:
  // equal names are not matched until the user picks one.
  EXPECT_EQ(f.eslestirme().text(1, frmwebBordroEkDersImport::kProgramAdi), u"");

  f.CMD_KOD_ESLESTIR_Click();
  // The form is never shown in this test, so isVisible() would be false for the panel whatever its
  // state. isHidden() tells whether the panel itself was hidden.
  EXPECT_FALSE(f.eslestirmePaneli()->isHidden());
  f.eslestirme().setText(1, frmwebBordroEkDersImport::kProgramAdi, QStringLiteral("Gündüz"));
  f.CMD_KOD_ESLESTIR_KAPAT_Click();
  EXPECT_TRUE(f.eslestirmePaneli()->isHidden());
  // Read after the panel is closed. The entry pairs the type's name with web code 99, and the grid
  // row now shows 1, the code SetUp gave the definition.
  const mvx::io::IniFile ini(yol(QStringLiteral("EkDersTurleri.INI")));
  EXPECT_EQ(ini.value(u"EkDersTurleriID", u"Gündüz"), u"99");
  EXPECT_EQ(f.eslestirme().text(1, frmwebBordroEkDersImport::kProgramKodu), u"1");

  answers().answer(Answer::Ok).answer(Answer::Ok);   // the question; the missing files named
  f.cmdBilgileriAl_Click();
  f.bekle();
  ASSERT_EQ(f.kurumlar().maxRows(), 1);
  EXPECT_EQ(f.kurumlar().text(1, frmwebBordroEkDersImport::kSec), u"0");
  // A fresh staging lists its institutions unticked, so the test ticks the row itself before the
  // transfer.
  f.kurumlar().setText(1, frmwebBordroEkDersImport::kSec, QStringLiteral("1"));

  // "Aktarılıyor..." shows while the transfer runs, its bar following the institution's persons.
  QList<int> cubuk;
  // The widgets are found by object name, so renaming one in the form makes the lookup return
  // null. The assertion below stops the test before such a pointer is used.
  auto* frame1 = f.findChild<QGroupBox*>(QStringLiteral("Frame1"));
  auto* progressBar1 = f.findChild<QProgressBar*>(QStringLiteral("ProgressBar1"));
  ASSERT_TRUE(frame1 && progressBar1);
  // Connected before the transfer starts, so its first drawings are recorded too.
  QObject::connect(f.findChild<HesapEkrani::IlerlemeCercevesi*>(QStringLiteral("fraIslemEkranı")),
                   &HesapEkrani::IlerlemeCercevesi::cizildi, &f, [&] {
                     // Drawings made while Frame1 is hidden are left out, so the list holds
                     // readings from the transfer display alone.
                     if (!frame1->isHidden()) cubuk << progressBar1->value();
                   });
  answers().answer(Answer::Ok).answer(Answer::Ok);
  f.cmdAktar_Click();
  f.bekle();
  // back() on an empty list is undefined, hence the fatal check first. The bar runs to 100, and
  // one person done out of one gives 100.
  ASSERT_FALSE(cubuk.isEmpty());
  EXPECT_EQ(progressBar1->maximum(), 100);
  EXPECT_EQ(cubuk.back(), 100);   // the one person of the institution
  EXPECT_TRUE(frame1->isHidden());
  EXPECT_TRUE(answers().messages().back().request.text.startsWith(QStringLiteral("Aktarım tamamlanmıştır !")))
      << answers().messages().back().request.text.toStdString();
  // The same 7 must arrive twice, as the person's hours and in the calculated table.
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT SaatToplami FROM Ekders_Saatleri WHERE Per_Ay = 3 AND Per_Sira_No = 5")), 7);
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT SaatToplami FROM Ekders_Hesaplari WHERE Per_Ay = 3 AND Per_Sira_No = 5")), 7);
}

// Staging counts each kind of file on its own bar under its caption: institutions, totals on the
// selection bar, day rows on the person bar.
TEST_F(EkDersEkrani, StagingHerDosyaTurunuKendiCubugundaSayar) {
  // No lesson type is matched in this test; the staging runs through with the matching left empty.
  frmwebBordroEkDersImport f(EkranIstegi{frmwebBordroEkDersImport::kAd, {}, {true, true, {}}, nullptr});
  mvx::test::IlerlemeGozlemi gozlem(&f);
  ASSERT_TRUE(gozlem.var());
  f.arsiviAc(arsiv);
  answers().answer(Answer::Ok).answer(Answer::Ok);
  f.cmdBilgileriAl_Click();
  f.bekle();
  ASSERT_FALSE(gozlem.cizimler.isEmpty());
  // The captions stay up together, so the last drawing holds all three. Each count is 1 because
  // the archive has one institution, one total and one day row.
  const mvx::test::IlerlemeGozlemi::Cizim beklenen{
      {QStringLiteral("Kurum Bilgileri Aktarılıyor"), QStringLiteral("Kayıt Sayısı = 1")},
      {QStringLiteral("Puantaj Toplamları Aktarılıyor"), QStringLiteral("Kayıt Sayısı = 1")},
      {QStringLiteral("Puantaj Bilgileri Aktarılıyor"), QStringLiteral("Kayıt Sayısı = 1")}};
  EXPECT_EQ(gozlem.cizimler.back(), beklenen);
  // The frame is hidden again with its bars emptied.
  EXPECT_TRUE(f.findChild<QGroupBox*>(QStringLiteral("fraIslemEkranı"))->isHidden());
  EXPECT_EQ(f.findChild<QLabel*>(QStringLiteral("lblSecimIsmi"))->text(), u"");
}

// The controls carry their captions; "TC No eşleşmesiyle aktarma yap." is shown but greyed, for
// no transfer of the screen reads it.
TEST_F(EkDersEkrani, KontrollerBasliklariylaCheck1Gri) {
  frmwebBordroEkDersImport f(EkranIstegi{frmwebBordroEkDersImport::kAd, {}, {true, true, {}}, nullptr});
  // The table pairs object names with captions. text() returns the mnemonic ampersand as it was
  // set, so the exit button's entry has to contain it.
  const struct {
    const char* ad;
    const char* baslik;
  } dugmeler[] = {
      {"CmdSec", "..."},
      {"cmdBilgileriAl", "Tolvek.Net'ten Alınan Ekdersleri Kontrol Dosyasına Aktar"},
      {"Cmd_Isaretli", "Tümü İşaretli"},
      {"Cmd_Isaretsiz", "Tümü İşaretsiz"},
      {"CMD_KOD_ESLESTIR", "Ekders Kodu Eşleştir"},
      {"CMD_KOD_ESLESTIR_KAPAT", "KAPAT"},
      {"cmdAktar", "Kontrol Edilen Ekdersleri Hesaplayarak Sisteme Aktar"},
      {"Cmd_Cikis", "Çı&kış (Esc)"},
  };
  for (const auto& d : dugmeler) {
    auto* b = f.findChild<QPushButton*>(QLatin1String(d.ad));
    ASSERT_NE(b, nullptr) << d.ad;
    EXPECT_EQ(b->text(), QString::fromUtf8(d.baslik)) << d.ad;
  }
  const struct {
    const char* ad;
    const char* baslik;
  } cerceveler[] = {
      {"Frame2", "Tolvek.Net'ten Bilgi Alma Parametreleri"},
      {"Frame31", "Tolvek.Net'ten Gelen Dosyalar"},
      {"fraKurum", "Kurum Seçimi"},
      {"FRA_KOD_ESLESTIR", "EK DERS KODLARI EŞLEŞTİRME"},
      {"Frame1", "Aktarılıyor..."},
  };
  for (const auto& c : cerceveler) {
    auto* g = f.findChild<QGroupBox*>(QLatin1String(c.ad));
    ASSERT_NE(g, nullptr) << c.ad;
    EXPECT_EQ(g->title(), QString::fromUtf8(c.baslik)) << c.ad;
  }
  // The search starts at Frame1, so this also proves the bar lies inside the frame and disappears
  // when the frame is hidden.
  EXPECT_NE(f.findChild<QGroupBox*>(QStringLiteral("Frame1"))->findChild<QWidget*>(QStringLiteral("ProgressBar1")), nullptr);
  EXPECT_EQ(f.findChild<QLabel*>(QStringLiteral("Label2"))->text(),
            u"Nuvex Web Bordro ve Mavrolix altındaki kurumlara ait MEB kodları tanımlanmış olmalıdır.");
  EXPECT_EQ(f.findChild<QLabel*>(QStringLiteral("Label7"))->text(), u"İlkönce mutlaka YEDEK alınız.");
  auto* check1 = f.findChild<QCheckBox*>(QStringLiteral("Check1"));
  ASSERT_NE(check1, nullptr);
  EXPECT_EQ(check1->text(), u"TC No eşleşmesiyle aktarma yap.");
  EXPECT_FALSE(check1->isHidden());
  EXPECT_FALSE(check1->isEnabled());
  EXPECT_FALSE(check1->isChecked());
}

// The buttons follow the steps: choosing an archive enables the staging, a staging the transfer;
// a screen opened later lists the last staging's institutions ticked, with the transfer off until
// a new staging; Esc leaves it.
TEST_F(EkDersEkrani, DugmelerAdimlariIzlerSonStagingListelenirEscCikar) {
  {
    // The inner scope destroys this form before the next is built, so the second one has just the
    // stored staging to list from.
    frmwebBordroEkDersImport f(EkranIstegi{frmwebBordroEkDersImport::kAd, {}, {true, true, {}}, nullptr});
    EXPECT_TRUE(f.windowTitle().startsWith(frmwebBordroEkDersImport::kBaslik + QStringLiteral(" - ")));
    EXPECT_EQ(f.kurumlar().maxRows(), 0);   // no staging on disk
    auto* al = f.findChild<QPushButton*>(QStringLiteral("cmdBilgileriAl"));
    auto* aktar = f.findChild<QPushButton*>(QStringLiteral("cmdAktar"));
    EXPECT_FALSE(al->isEnabled());
    EXPECT_FALSE(aktar->isEnabled());
    f.arsiviAc(arsiv);
    EXPECT_TRUE(al->isEnabled());
    EXPECT_FALSE(aktar->isEnabled());
    answers().answer(Answer::Ok).answer(Answer::Ok);
    f.cmdBilgileriAl_Click();
    f.bekle();
    EXPECT_TRUE(aktar->isEnabled());
    ASSERT_EQ(f.kurumlar().maxRows(), 1);
    EXPECT_EQ(f.kurumlar().text(1, frmwebBordroEkDersImport::kSec), u"0");
    // click() goes through the button's signal, so this covers the connection as well as the
    // handler, unlike the direct handler calls elsewhere.
    f.findChild<QPushButton*>(QStringLiteral("Cmd_Isaretli"))->click();
    EXPECT_EQ(f.kurumlar().text(1, frmwebBordroEkDersImport::kSec), u"1");
    f.findChild<QPushButton*>(QStringLiteral("Cmd_Isaretsiz"))->click();
    EXPECT_EQ(f.kurumlar().text(1, frmwebBordroEkDersImport::kSec), u"0");
  }
  frmwebBordroEkDersImport g(EkranIstegi{frmwebBordroEkDersImport::kAd, {}, {true, true, {}}, nullptr});
  ASSERT_EQ(g.kurumlar().maxRows(), 1);
  EXPECT_EQ(g.kurumlar().text(1, frmwebBordroEkDersImport::kNo), u"1");
  // The first form left this row at 0, so the tick is set on listing and not carried over from the
  // earlier screen.
  EXPECT_EQ(g.kurumlar().text(1, frmwebBordroEkDersImport::kSec), u"1");
  EXPECT_EQ(g.kurumlar().text(1, frmwebBordroEkDersImport::kKurumId), u"501");
  EXPECT_FALSE(g.findChild<QPushButton*>(QStringLiteral("cmdAktar"))->isEnabled());
  // A form that was never shown is not visible anyway, so without this step the final check would
  // pass even if Esc did nothing.
  mvx::ui::test::showActive(&g);
  mvx::ui::test::sendKey(&g, Qt::Key_Escape);
  mvx::ui::test::processEvents();
  EXPECT_FALSE(g.isVisible());
}

// Driven from the archive: a day's hours written with a dot are refused by the staging with their
// value as written; a day of another month is refused by the transfer, naming the person and the
// day, with nothing written.
TEST_F(EkDersEkrani, NoktaliSaatVeBaskaAyinGunuReddedilir) {
  // Each archive under the name the service gives it, in a folder of its own.
  const auto arsivYap = [&](const QString& klasor, const char* ay, const char* saat) {
    // EXPECT is used because gtest's ASSERT macros return without a value, which a lambda
    // returning a path cannot do. Only the day row takes the given month and hours; the total row
    // stays at month 3 with 7 hours.
    EXPECT_TRUE(QDir(dizin.path()).mkpath(klasor));
    const QString yol = dizin.filePath(klasor + QStringLiteral("/E1.zip"));
    EXPECT_TRUE(mvx::test::makeZip(
        yol,
        {{"E1_0.Xml", "<NewDataSet><Kurumlar><KURUMID>501</KURUMID><MEBKodu>700100</MEBKodu><KurumAdi>A</KurumAdi>"
                      "</Kurumlar></NewDataSet>"},
         {"E1_2.Xml", "<NewDataSet><EKDERSTURLERI><EKDERSTANIMIKISA>Gündüz</EKDERSTANIMIKISA><EKDERSID>99</EKDERSID>"
                      "</EKDERSTURLERI></NewDataSet>"},
         {"E1_3_1.Xml", "<NewDataSet><PersonelEkDersleri><KURUMID>501</KURUMID><TCKimlikNo>12345678901</TCKimlikNo>"
                        "<Yil>2026</Yil><Ay>3</Ay><Gunduz>7</Gunduz></PersonelEkDersleri></NewDataSet>"},
         {"E1_4_1.Xml", QByteArray("<NewDataSet><PersonelEkDersPuantajlari><KURUMID>501</KURUMID><MEBKodu>700100</MEBKodu>"
                                   "<TCKimlikNo>12345678901</TCKimlikNo><Yil>2026</Yil><Ay>") +
                            ay + "</Ay><EkDers>99</EkDers><Gun>2</Gun><Saat>" + saat +
                            "</Saat></PersonelEkDersPuantajlari></NewDataSet>"}}));
    return yol;
  };
  frmwebBordroEkDersImport f(EkranIstegi{frmwebBordroEkDersImport::kAd, {}, {true, true, {}}, nullptr});
  // Month 3 is inside the period, so the hours value 2.5 is the one thing wrong with this archive.
  f.arsiviAc(arsivYap(QStringLiteral("noktali"), "3", "2.5"));
  f.eslestirme().setText(1, frmwebBordroEkDersImport::kProgramAdi, QStringLiteral("Gündüz"));
  f.CMD_KOD_ESLESTIR_KAPAT_Click();
  answers().answer(Answer::Ok).answer(Answer::Ok);
  f.cmdBilgileriAl_Click();
  f.bekle();
  EXPECT_EQ(answers().messages().back().request.icon, mvx::ui::Icon::Critical);
  // Only the end of the message is compared. Its date is put together from the row's Gun 2, Ay 3
  // and Yil 2026, giving 02.03.2026.
  EXPECT_TRUE(answers().messages().back().request.text.endsWith(
      QStringLiteral("MEB kodu 700100, T.C. Kimlik No 12345678901, 02.03.2026: Saat \"2.5\" tam saat değil")))
      << answers().messages().back().request.text.toStdString();

  // Now the hours are whole and the month is 4. The staging accepts this row and lists the
  // institution; the period is checked at the transfer, where 02.04.2026 falls after 31.03.2026.
  f.arsiviAc(arsivYap(QStringLiteral("nisan"), "4", "7"));
  answers().answer(Answer::Ok).answer(Answer::Ok);
  f.cmdBilgileriAl_Click();
  f.bekle();
  ASSERT_EQ(f.kurumlar().maxRows(), 1);
  f.kurumlar().setText(1, frmwebBordroEkDersImport::kSec, QStringLiteral("1"));
  answers().answer(Answer::Ok).answer(Answer::Ok);
  f.cmdAktar_Click();
  f.bekle();
  // A day outside the period gives a warning, whereas the unreadable hours above gave a critical
  // message.
  EXPECT_EQ(answers().messages().back().request.icon, mvx::ui::Icon::Warning);
  EXPECT_EQ(answers().messages().back().request.text,
            QStringLiteral("Kontrol dosyasında çalışılan ayın ek ders dönemi dışında kalan günler var. Hiçbir kuruma "
                           "aktarım yapılmadı.\n\n1-KURUM, T.C. Kimlik No 12345678901, 02.04.2026: ek ders dönemi "
                           "01.03.2026 - 31.03.2026 dışında, 7 saat"));
  // The count covers the whole table, so it also shows that nothing was written for the total row,
  // whose month 3 does lie in the period.
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT COUNT(*) FROM Ekders_Saatleri")), 0);
}

}  // namespace
