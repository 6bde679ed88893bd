// The union mailer's run on real payroll databases: each union's list over the ticked
// institutions in a file of its own, the rows handed to the mail window, the unions left without
// a mail named, a stopped run leaving no file.

#include "exchange/EpostaSendika.h"

#include "KesintiVerisi.h"
#include "deductions/SendikaListeleri.h"
#include "exchange/ekran/frmKrmSendikaEmail.h"
#include "common/ekran/ListeFormu.h"
#include "platform/ui/ProgressPicture.h"
#include <QLabel>
#include "platform/grid/Sheet.h"
#include "support/FileTestSupport.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include "support/TestDonemi.h"

using SendikaListeleri::KrmSendikaListesi;
using SendikaListeleri::SendikaSecimi;
using mvx::test::tlv;

namespace {

// Runs the union mailing twice over: through SendikaListeleriniHazirla directly, and through the
// form that calls for the same lists and passes the recipients on. The fixture fills the fixed
// tables and two institutions' payrolls, then loads the institution and union grids of one
// KrmSendikaListesi, whose ticks decide what is listed. The results are judged by the files in a
// temporary folder, by the recipients and by the messages. pdfMetni reads a produced PDF back
// through the external pdftotext program, whose "-" argument sends the text to standard output.
QString pdfMetni(const QString& dosya) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {dosya, QStringLiteral("-")});
  // The wait has no time limit. If the program cannot start, the text is empty and the
  // EXPECT_FALSE checks would pass on it, so they need an EXPECT_TRUE on the same text beside
  // them.
  p.waitForFinished(-1);
  return QString::fromUtf8(p.readAllStandardOutput());
}

// Asks for a stop at the first time it is consulted, which makes the cancelled path repeatable
// without timing.
struct Durdurulan : mvx::liste::ListeIlerleme {
  bool iptalIstendi() const override { return true; }
};

class EpostaSendika : public mvx::test::KesintiVerisi {
 protected:
  void SetUp() override {
    KesintiVerisi::SetUp();
    for (const auto& [kod, ad] : {std::pair{1, "EĞİTİM-SEN"}, {2, "EĞİTİM-BİR-SEN"}, {3, "TÜRK EĞİTİM-SEN"}})
      satirEkle(sabit(), QStringLiteral("Sendika_Bilgileri"),
                {{"Sendika_Kodu", kod}, {"Sendika_Adi", QString::fromUtf8(ad)}, {"Kesinti_Tipi", "T"}});
    okulEkle(1, QStringLiteral("C OKULU"));
    okulEkle(2, QStringLiteral("A OKULU"));
    // The first institution is made the current one; its rows go into the fixture's own payroll,
    // while those of institution 2 go into a payroll opened separately below.
    mvx::test::testDonemi().KurumAdi = QStringLiteral("C OKULU");
    kisiEkle(1, QStringLiteral("ZEKİ"), QStringLiteral("ZORLU"), uye("EĞİTİM-SEN"));
    sonucEkle(1, 1, {{"Per_SendikaAidati", tlv("10")}});
    kisiEkle(3, QStringLiteral("BORA"), QStringLiteral("BAL"), uye("EĞİTİM-BİR-SEN"));
    sonucEkle(3, 1, {{"Per_SendikaAidati", tlv("20")}});
    mvx::db::Database a = kurumBordrosu(2);
    // The union name is in lower case on purpose. This person must still appear in the list of
    // EĞİTİM-SEN, which needs the Turkish pairing of i with İ.
    kisiEkle(a, 5, QStringLiteral("MERT"), QStringLiteral("BALCI"), uye("eğitim-sen"));
    sonucEkle(a, 5, 1, {{"Per_SendikaAidati", tlv("50")}});
    mvx::db::Database::close(a.connectionName());
    // Both grids are read from sabit(), so they are loaded after the unions and institutions have
    // been added.
    liste.kurumSecimi().KurumYukle(sabit());
    liste.sendikaSecimi().SendikaYukle(sabit());
  }
  // Membership is the union's name in the person's row, not its code. The whole name has to match:
  // EĞİTİM-SEN is also the end of TÜRK EĞİTİM-SEN, which must stay without members.
  static QVariantMap uye(const char* sendika) {
    return {{"Per_Sendika_Adi", QString::fromUtf8(sendika)}, {"Per_Gorev", "Öğretmen"}};
  }

  KrmSendikaListesi liste;
  QTemporaryDir klasor;
  // One union for each outcome: the first has members and an address, the second has members but
  // no address, the third has an address but no members.
  const QList<Eposta::SendikaPostasi> sendikalar{{1, QStringLiteral("EĞİTİM-SEN"), QStringLiteral("genel@egitimsen.org.tr")},
                                                  {2, QStringLiteral("EĞİTİM-BİR-SEN"), QString()},
                                                  {3, QStringLiteral("TÜRK EĞİTİM-SEN"), QStringLiteral("t@tes.org.tr")}};
};

}  // namespace

TEST_F(EpostaSendika, EachUnionGetsItsOwnListAndTheLeftOutAreNamed) {
  // Another part's file in the folder and an old list of the first union.
  const QString baska = klasor.filePath(QStringLiteral("Bordro1.PDF"));
  mvx::test::writeBytes(baska, "başkası");
  // The old content is not a PDF, so finding members' names in this file later proves that it was
  // replaced.
  mvx::test::writeBytes(Eposta::sendikaDosyasi(klasor.path(), 1), "eski");
  // The union grid sorted by name: each union is still found by its code.
  liste.sendikaSecimi().sendikalar().sortRows({{SendikaSecimi::kAdi, Qt::DescendingOrder}});
  QStringList barlar;
  const Eposta::PostaHazirligi s = Eposta::SendikaListeleriniHazirla(durum().donem, 
      liste, sendikalar, 1, klasor.path(), ilerleme, [&](const QString& m, double) { barlar << m; });
  ASSERT_FALSE(s.iptalEdildi);
  const QString bir = Eposta::sendikaDosyasi(klasor.path(), 1);
  // A recipient needs both a file and an address, which only union 1 has. The other two are
  // explained in gonderilmeyenler, each with its own reason.
  ASSERT_EQ(s.alicilar.size(), 1);
  EXPECT_EQ(s.alicilar.at(0), (Banka::EPostaAlicisi{QStringLiteral("EĞİTİM-SEN"), QStringLiteral("genel@egitimsen.org.tr"),
                                                    bir, QStringLiteral("Sendika Listesi")}));
  EXPECT_EQ(s.gonderilmeyenler,
            (QStringList{QStringLiteral("2 - EĞİTİM-BİR-SEN: e-posta adresi yok."),
                         QStringLiteral("3 - TÜRK EĞİTİM-SEN: seçilen kurumlarda üyesi yok, liste oluşmadı.")}));
  // The bar text is the total, the number already finished, then the code and name of the union in
  // hand, so the first of three shows 3/0 and the last 3/2. value() gives an empty string when a
  // call is missing, so the check fails without stopping the run.
  EXPECT_EQ(barlar.value(0), QStringLiteral("3/0 (1-EĞİTİM-SEN)"));
  EXPECT_EQ(barlar.value(2), QStringLiteral("3/2 (3-TÜRK EĞİTİM-SEN)"));
  const QString metin1 = pdfMetni(bir);
  EXPECT_TRUE(metin1.contains(QStringLiteral("MERT BALCI"))) << metin1.toStdString();
  EXPECT_TRUE(metin1.contains(QStringLiteral("ZEKİ ZORLU")));
  EXPECT_FALSE(metin1.contains(QStringLiteral("BORA BAL")));
  // The list of union 2 is still written although it cannot be mailed; a missing address only
  // keeps it out of the recipients.
  EXPECT_TRUE(pdfMetni(Eposta::sendikaDosyasi(klasor.path(), 2)).contains(QStringLiteral("BORA BAL")));
  EXPECT_FALSE(QFileInfo::exists(Eposta::sendikaDosyasi(klasor.path(), 3)));
  EXPECT_EQ(mvx::test::readBytes(baska), QByteArray("başkası"));
  // The three are Bordro1.PDF and the lists of unions 1 and 2.
  EXPECT_EQ(QDir(klasor.path()).entryList(QDir::Files).size(), 3) << "no temporary file left";
}

// Institutions left unticked are not listed.
TEST_F(EpostaSendika, OnlyTheTickedInstitutionsAreListed) {
  mvx::grid::Sheet& k = liste.kurumSecimi().kurumlar();
  // Column 1 holds the institution code and column 3 the tick. The row is found by its code, so
  // the test does not depend on the order of the grid.
  for (int r = 1; r <= k.maxRows(); ++r)
    k.setText(r, 3, k.text(r, 1).toInt() == 2 ? QStringLiteral("0") : QStringLiteral("1"));
  const Eposta::PostaHazirligi s =
      Eposta::SendikaListeleriniHazirla(durum().donem, liste, {sendikalar.at(0)}, 1, klasor.path(), ilerleme);
  const QString metin = pdfMetni(Eposta::sendikaDosyasi(klasor.path(), 1));
  EXPECT_TRUE(metin.contains(QStringLiteral("ZEKİ ZORLU")));
  EXPECT_FALSE(metin.contains(QStringLiteral("MERT BALCI")));
}

TEST_F(EpostaSendika, AStoppedRunLeavesNoFileAndNoRow) {
  // The same unions and ticks produce two files in the first test, so the empty folder here comes
  // from the stop alone.
  Durdurulan dur;
  const Eposta::PostaHazirligi s = Eposta::SendikaListeleriniHazirla(durum().donem, liste, sendikalar, 1, klasor.path(), dur);
  EXPECT_TRUE(s.iptalEdildi);
  EXPECT_TRUE(s.alicilar.isEmpty());
  EXPECT_TRUE(QDir(klasor.path()).entryList(QDir::Files).isEmpty());
}

// The form: its union grid of at least five rows, the run over the ticked unions, the unions left
// without a mail named before the rows are handed over, the file column empty again afterwards.
TEST_F(EpostaSendika, TheFormHandsOverOneRowPerUnionWithAFileAndAnAddress) {
  // The blanks around the address are deliberate: the grid must show it trimmed. The update stands
  // before the form is built so that the form can read it.
  sabit().execute(QStringLiteral("UPDATE Sendika_Bilgileri SET SendikaEmailAdresi = ? WHERE Sendika_Kodu = 1"),
                  {QStringLiteral(" genel@egitimsen.org.tr ")});
  frmKrmSendikaEmail f(EkranHaklari{true, true, QString()});
  f.setKlasor(klasor.path());
  QList<Banka::EPostaAlicisi> verilen;
  QStringList dosyaSutunu;
  // Takes the place of the mail window. The file column is copied inside the callback because the
  // form empties it once the rows are handed over; read after the click, it would show nothing.
  f.setPostaGosterici([&](const QList<Banka::EPostaAlicisi>& alicilar, QWidget*) {
    verilen = alicilar;
    for (int r = 1; r <= f.vspSecim().maxRows(); ++r) dosyaSutunu << f.vspSecim().text(r, frmKrmSendikaEmail::kDosya);
  });
  mvx::grid::Sheet& s = f.vspSecim();
  // Three unions and two filler rows.
  ASSERT_EQ(s.maxRows(), 5);
  EXPECT_EQ(s.text(1, frmKrmSendikaEmail::kEmail), QStringLiteral("genel@egitimsen.org.tr"));
  EXPECT_EQ(s.text(4, frmKrmSendikaEmail::kSec), QString()) << "a filler row takes no tick";
  s.setText(3, frmKrmSendikaEmail::kSec, QStringLiteral("0"));  // TÜRK EĞİTİM-SEN not chosen
  // The answer is queued before the click, since the message about the unions left out appears
  // while Yazdir_Click is running.
  answers().answer(mvx::ui::Answer::Ok);
  f.Yazdir_Click();
  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_TRUE(answers().messages().at(0).request.text.contains(QStringLiteral("2 - EĞİTİM-BİR-SEN: e-posta adresi yok.")));
  const QString bir = Eposta::sendikaDosyasi(klasor.path(), 1);
  ASSERT_EQ(verilen.size(), 1);
  EXPECT_EQ(verilen.at(0), (Banka::EPostaAlicisi{QStringLiteral("EĞİTİM-SEN"), QStringLiteral("genel@egitimsen.org.tr"),
                                                 bir, QStringLiteral("Sendika Listesi")}));
  EXPECT_EQ(dosyaSutunu.value(0), bir);
  // Union 2 has a file in the grid but is not among the recipients; row 3 was not ticked and stays
  // empty.
  EXPECT_EQ(dosyaSutunu.value(1), Eposta::sendikaDosyasi(klasor.path(), 2));
  EXPECT_EQ(dosyaSutunu.value(2), QString());
  for (int r = 1; r <= s.maxRows(); ++r) EXPECT_TRUE(s.text(r, frmKrmSendikaEmail::kDosya).isEmpty()) << r;
  EXPECT_FALSE(QFileInfo::exists(Eposta::sendikaDosyasi(klasor.path(), 3)));
}

// The progress frame and its bars carry the names the union list writes into: the union bar and
// the institution bar, each under its design caption.
TEST_F(EpostaSendika, TheProgressFrameHasTheUnionAndInstitutionBarsByName) {
  frmKrmSendikaEmail f(EkranHaklari{true, true, QString()});
  // The object name ends in a dotless ı while the member is spelled with i. findChild matches
  // names exactly, so renaming either the frame or a bar leaves the lookup null.
  QWidget* cerceve = f.findChild<QWidget*>(QStringLiteral("fraIslemEkranı"));
  ASSERT_NE(cerceve, nullptr);
  EXPECT_EQ(cerceve, static_cast<QWidget*>(f.fraIslemEkrani));
  for (const auto& [etiket, resim, yazi] :
       {std::tuple{"lblSendikaIsmi", "PicSendikaStatus", "Sendika Bilgisi"},
        std::tuple{"lblKurumIsmi", "PicKurumStatus", "Kurum Bilgisi"}}) {
    auto* e = cerceve->findChild<QLabel*>(QLatin1String(etiket));
    ASSERT_NE(e, nullptr) << etiket;
    EXPECT_EQ(e->text(), QString::fromUtf8(yazi));
    EXPECT_NE(cerceve->findChild<mvx::ui::ProgressPicture*>(QLatin1String(resim)), nullptr) << resim;
  }
}
