// The leave form: the remembered boxes of izinform.txt, the person's boxes, the institution's
// heading and the three printed layouts.

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "TopluOrtami.h"
#include "bulk/IzinFormu.h"
#include "bulk/ekran/frmIzinBildirimFormu.h"
#include "platform/ui/TestDriver.h"
#include "platform/report/Golden.h"
#include "support/BelgeDenetimi.h"
#include "support/HataMesaji.h"

namespace mvx::test {
namespace {

namespace IF = IzinFormu;

// The month holds one person, number 5, and an institution with a long heading. The tests build a
// document with belge, hand it to one of the three report functions, and let denetle run the
// result and compare its dump with a stored text. Tests of the boxes file work in klasor(), where
// izinform.txt is written.
class IzinFormuTest : public TopluOrtami {
 protected:
  void SetUp() override {
    TopluOrtami::SetUp();
    // The blanks around the first name are deliberate: the name box must read "SELMA ARSLAN".
    tabloyaSatirEkle(bordro(), "Personel_Genel",
                     {{"Per_Sira_No", 5}, {"Per_Ay", 3}, {"Per_Ad", " SELMA "}, {"Per_Soyad", "ARSLAN"}, {"Per_Gorev", "ÖĞRETMEN"},
                      {"Per_Gorev_Yeri_Okul", "BİRİNCİ OKUL"}, {"Per_DosyaNo", "D-55"}, {"Per_TcKimlikNo", "12345678950"},
                      {"Per_Kurulus_Sicil_No", "K-12"}, {"Per_KidemYili", 14}});
    // The first two parts are padded to 60 characters, with points and then dashes, so cuts at 60
    // and 120 fall exactly between the parts. A cut one place off would carry a filler character
    // into its neighbour.
    bordro().execute("UPDATE Sabit_Bilgiler SET Sb_Kurum_Il = 'ANKARA', Sb_Kurum_Ilce = 'ÇANKAYA', Sb_Baslik = ? WHERE Sb_Ay = 3",
                     {QString("T.C. ÇANKAYA KAYMAKAMLIĞI ").leftJustified(60, u'.') + QString("İLÇE MİLLİ EĞİTİM MÜDÜRLÜĞÜ").leftJustified(60, u'-') +
                      "BİRİNCİ OKUL MÜDÜRLÜĞÜ"});
  }
  // The person's boxes from the month go in first and the typed ones after them, so a typed value
  // wins where both have the same name.
  IF::Belge belge(IF::Tur tur) {
    IF::Belge b;
    b.tur = tur;
    b.kutular = IF::PersonelBilgileriniGetir(durum().donem, 5);
    const std::pair<const char*, const char*> kutular[] = {
        {"TxtSiraNo", "5"}, {"txtVekaletEdecek", "MEHMET DEMİR"}, {"txtToplamIzin", "20"}, {"txtKalanIzinSuresi", "12"},
        {"txtYolIzni", "2"}, {"txtIzinSuresi", "8"}, {"txtYil", "2026"}, {"txtBaslangicTarihi", "16.03.2026"},
        {"txtDonusTarihi", "26.03.2026"}, {"txtIstekTarihi", "10.03.2026"}, {"txtAdres1", "ATATÜRK CAD. NO: 5"},
        {"txtAdres2", "KEÇİÖREN / ANKARA"}, {"txtAdres3", "0312 000 00 00"}, {"TxtAciklama", "Yıllık izin"},
        {"TxtItaAmiriAdi", "HASAN ÇELİK"}, {"TxtItaAmiriUnvani", "Okul Müdürü"}, {"txtYetkiliAdi", "AYŞE KAYA"},
        {"txtYetkiliUnvani", "Müdür Yardımcısı"}, {"txtSayi", "2026/145"}, {"txtKonu", "İzin/Rapor"},
        {"txtGonderilecegiYer1", "İLÇE MİLLİ EĞİTİM MÜDÜRLÜĞÜNE"},
        {"TxtTarih", "10.03.2026"}};
    for (const auto& [ad, deger] : kutular) b.kutular.insert(ad, QString::fromUtf8(deger));
    b.kutular.insert("txtGonderilecegiYer2", IF::IlIlce(durum().donem));
    return b;
  }
  // The report must be run before its document can be examined. A failed ASSERT here leaves this
  // function alone, and the calling test goes on; the trace names the stored text concerned.
  void denetle(rpt::Report& r, const QString& golden) {
    r.run();
    SCOPED_TRACE(golden.toStdString());
    BelgeyiDenetle(r);
    ASSERT_EQ(r.document().count(), 1);
    const rpt::GoldenResult g = rpt::compareGolden(r.document().dump(), QStringLiteral(MVX_TEST_DATA_DIR "/golden/%1.txt").arg(golden));
    EXPECT_TRUE(g.ok) << g.message.toStdString();
  }
};

TEST_F(IzinFormuTest, ThePersonsBoxesComeFromTheMonthAndAnUnknownNumberEmptiesThem) {
  const IF::Kutular k = IF::PersonelBilgileriniGetir(durum().donem, 5);
  EXPECT_EQ(k["txtAdi"], "SELMA ARSLAN");
  EXPECT_EQ(k["txtGorevi"], "ÖĞRETMEN");
  EXPECT_EQ(k["TxtGorevYeri"], "BİRİNCİ OKUL");
  EXPECT_EQ(k["txtDosyaNo"], "D-55");
  // An unknown number is not an error: the name box simply reads as empty.
  EXPECT_EQ(IF::PersonelBilgileriniGetir(durum().donem, 99)["txtAdi"], "");
  EXPECT_EQ(IF::IlIlce(durum().donem), "ÇANKAYA/ANKARA");
}

TEST_F(IzinFormuTest, TheHeadingIsCutIntoPiecesOfSixty) {
  const QString b = QString(130, u'A');
  // 130 characters give 60, 60 and 10, and the list is filled up to four entries with an empty
  // text, one for each heading line of the letter.
  EXPECT_EQ(IF::ResmiBaslik(b), (QStringList{QString(60, u'A'), QString(60, u'A'), QString(10, u'A'), ""}));
}

TEST_F(IzinFormuTest, TheRememberedBoxesSurviveAndAShortFileLeavesTheRestEmpty) {
  // With no file yet, reading gives an empty set of boxes instead of failing.
  EXPECT_TRUE(IF::HatirlananlariOku(klasor()).isEmpty());
  IF::Kutular k;
  // Every box gets a different value, so two lines swapped between writing and reading would be
  // noticed.
  for (int i = 0; i < IF::HatirlananKutular().size(); ++i) k.insert(IF::HatirlananKutular()[i], QString("DEĞER %1").arg(i + 1));
  k["txtYetkiliAdi"] = "AYŞE KAYA";
  IF::HatirlananlariYaz(klasor(), k);
  EXPECT_EQ(IF::HatirlananlariOku(klasor()), k);
  QFile f(klasor() + "/izinform.txt");
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const rpt::GoldenResult g = rpt::compareGolden(QString::fromUtf8(f.readAll()), QStringLiteral(MVX_TEST_DATA_DIR "/golden/izinform.txt"));
  EXPECT_TRUE(g.ok) << g.message.toStdString();
  // The same QFile is opened again below, and an open one refuses a second open.
  f.close();
  // An eight-line file in the older code page: the last three boxes stay empty.
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  // The byte DD followed by "T" is not valid UTF-8; in the Turkish Windows code page it is "İ".
  // The reader must notice this and fall back, giving "MEHİT" for the eighth box.
  f.write("2026/1\r\nKonu\r\nYer\r\nAd\r\nUnvan\r\nAd2\r\nUnvan2\r\nMEH\xDD" "T\r\n");
  f.close();
  const IF::Kutular kisa = IF::HatirlananlariOku(klasor());
  EXPECT_EQ(kisa["txtYetkiliAdi3"], "MEHİT");
  EXPECT_EQ(kisa["txtYetkiliUnvani3"], "");
  EXPECT_EQ(kisa["TxtItaAmiriAdi"], "");
  EXPECT_EQ(kisa["TxtItaAmiriUnvani"], "");
  // Cleared and closed: eleven empty lines.
  IF::HatirlananlariYaz(klasor(), {});
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("\r\n").repeated(11));
}

TEST_F(IzinFormuTest, TheGeneralFormMarksTheKindAndOtherMarksNone) {
  auto r = IF::actIzinFormu(durum().donem, belge(IF::Tur::Hastalik));
  denetle(*r, "actIzinFormu");
  EXPECT_EQ(r->ctl("fldHastalik").text, "X");
  EXPECT_EQ(r->ctl("fldSicilNo").text, "K-12");
  // The general form has no mark for this kind, so its four kind fields must all stay empty. Only
  // the marks matter here, hence a plain run without the stored text.
  r = IF::actIzinFormu(durum().donem, belge(IF::Tur::Diger));
  r->run();
  for (const char* ad : {"fldYillik", "fldMazeret", "fldHastalik", "fldUcretsiz"}) EXPECT_EQ(r->ctl(ad).text, "") << ad;
}

TEST_F(IzinFormuTest, TheEducationFormFillsTheChosenKindAndLeavesTheOthersToBeCompletedByHand) {
  auto r = IF::actIzinFormuMeb(durum().donem, belge(IF::Tur::Hastalik));
  denetle(*r, "actIzinFormuMeb");
  EXPECT_EQ(r->ctl("fldHastalik").text, "X");
  // For sickness the two leave counts change meaning: the 20 typed as the total and the 12 typed
  // as the remainder are printed as the report and board report counts.
  EXPECT_EQ(r->ctl("fldKullandigiRapor").text, "20");
  EXPECT_EQ(r->ctl("fldKullandigiHeyet").text, "12");
  // A kind that was not chosen gets dotted lines to write on.
  EXPECT_TRUE(r->ctl("fldYillikNedeni").text.startsWith("...."));
  EXPECT_EQ(r->ctl("fldGorevi").text, "ÖĞRETMEN-BİRİNCİ OKUL");
  EXPECT_EQ(r->ctl("fldKidemYili").text, "14");
  r = IF::actIzinFormuMeb(durum().donem, belge(IF::Tur::Diger));
  r->run();
  // Unlike the general form, this one has a field to mark for the other kinds.
  EXPECT_EQ(r->ctl("fldDigerIzin").text, "X");
  EXPECT_EQ(r->ctl("fldHastalik").text, "");
}

TEST_F(IzinFormuTest, TheLetterCarriesTheHeadingInFourLines) {
  auto r = IF::actIzinYazisi(durum().donem, belge(IF::Tur::Yillik));
  denetle(*r, "actIzinYazisi");
  // The piece keeps its padding: the heading is cut by length alone and the filler is printed with
  // it.
  EXPECT_EQ(r->ctl("fldResmiBaslik1").text, QString("T.C. ÇANKAYA KAYMAKAMLIĞI ").leftJustified(60, u'.'));
  EXPECT_EQ(r->ctl("fldResmiBaslik3").text, "BİRİNCİ OKUL MÜDÜRLÜĞÜ");
  EXPECT_EQ(r->ctl("fldResmiBaslik4").text, "");
}


// ---- the screen ----------------------------------------------------------------------------------

class IzinEkraniTest : public IzinFormuTest {
 protected:
  static EkranIstegi istek() { return {frmIzinBildirimFormu::kAd, {}, {true, true, frmIzinBildirimFormu::kAd}, nullptr}; }
};

// Closing the screen writes the file and opening it reads the file, so each block must end its own
// form before the next step looks. The second block finds the first one's values, clears the
// screen and closes it.
TEST_F(IzinEkraniTest, TheScreenRemembersItsElevenBoxesAndAClearedScreenLeavesThemEmpty) {
  {
    frmIzinBildirimFormu f(istek());
    ui::test::FormDriver d(&f);
    // Nothing has been stored yet, so these texts are what the screen fills in by itself.
    EXPECT_EQ(f.kutu("txtKonu")->text(), "İzin/Rapor");
    EXPECT_EQ(f.kutu("txtGonderilecegiYer2")->text(), "ÇANKAYA/ANKARA");
    f.kutu("txtSayi")->setText("2026/9");
    f.kutu("TxtItaAmiriAdi")->setText("HASAN ÇELİK");
    f.close();
  }
  {
    frmIzinBildirimFormu f(istek());
    ui::test::FormDriver d(&f);
    EXPECT_EQ(f.kutu("txtSayi")->text(), "2026/9");
    EXPECT_EQ(f.kutu("TxtItaAmiriAdi")->text(), "HASAN ÇELİK");
    d.typeInto("TxtSiraNo", "5");
    // Return in the number box is what fetches the person's boxes.
    d.key(Qt::Key_Return);
    EXPECT_EQ(f.kutu("txtAdi")->text(), "SELMA ARSLAN");
    f.kutu("txtVekaletEdecek")->setText("MEHMET DEMİR");
    // The clearing spares the file number and the deputy. Neither is among the remembered boxes,
    // as the file read at the end is empty although both were still filled at closing.
    d.key(Qt::Key_F5);
    EXPECT_EQ(f.kutu("txtAdi")->text(), "");
    EXPECT_EQ(f.kutu("txtDosyaNo")->text(), "D-55");  // kept by the clearing
    EXPECT_EQ(f.kutu("txtVekaletEdecek")->text(), "MEHMET DEMİR");
    f.close();
  }
  QFile dosya(klasor() + "/izinform.txt");
  ASSERT_TRUE(dosya.open(QIODevice::ReadOnly));
  EXPECT_EQ(dosya.readAll(), QByteArray("\r\n").repeated(11));
}

TEST_F(IzinEkraniTest, SicknessRelabelsTheCountsAndTheEducationFormIsPrintedWhenChosen) {
  frmIzinBildirimFormu f(istek());
  ui::test::FormDriver d(&f);
  EXPECT_TRUE(f.secenek("optSaglik")->isChecked());
  d.click("optHastalik");
  EXPECT_EQ(f.etiket("lblToplamIzin")->text(), " Kullandığı Top. Rapor");
  EXPECT_EQ(f.etiket("lblKalanIzin")->text(), " Kul.Top.Heyet Rapor");
  // Going back to another kind must restore the usual label, not leave the sickness one.
  d.click("optYillik");
  EXPECT_EQ(f.etiket("lblKalanIzin")->text(), " Kalan İzin");
  std::unique_ptr<rpt::Report> r;
  // The hook receives each finished report in place of a preview and takes ownership of it, so r
  // always holds the latest one.
  f.onizleyici = [&](std::unique_ptr<rpt::Report> p) { r = std::move(p); };
  d.key(Qt::Key_F7);
  // Stops the test if F7 produced no report, since the next line would use a null pointer.
  ASSERT_TRUE(r);
  EXPECT_EQ(r->name(), "actIzinFormu");
  d.click("optMeb");
  d.key(Qt::Key_F7);
  EXPECT_EQ(r->name(), "actIzinFormuMeb");
  // F6 prints the letter even though the education form is still chosen; that choice affects F7.
  d.key(Qt::Key_F6);
  EXPECT_EQ(r->name(), "actIzinYazisi");
  f.close();
}

}  // namespace
}  // namespace mvx::test
