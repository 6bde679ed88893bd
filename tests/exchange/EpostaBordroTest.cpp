// The payroll mailer on real payroll databases, driven through its screen: each ticked
// institution's payroll, union dues and payslips in one PDF of its own, a row for each institution
// with a file and an address, the others named, only the mailer's own old files removed, the
// institution bar counting the institutions finished, a stopped run leaving no file.

#include "support/Fikstur.h"
#include "exchange/EpostaBordro.h"

#include "KesintiVerisi.h"
#include "exchange/ekran/frmKrmBordroEmail.h"
#include "platform/grid/Sheet.h"
#include "support/FileTestSupport.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include "support/TestDonemi.h"

using mvx::test::tlv;

namespace {

// Text goes to standard output because of the "-" argument, and the wait has no time limit. If
// pdftotext can't start, the result is an empty string, which would satisfy a "does not contain"
// check, so pair such a check with one for text that must be there.
QString pdfYazisi(const QString& dosya) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {dosya, QStringLiteral("-")});
  p.waitForFinished(-1);
  return QString::fromUtf8(p.readAllStandardOutput());
}

// Keeps the non-empty institution texts in the order they arrive and ignores the number passed
// with them.
struct KurumBari : mvx::liste::ListeIlerleme {
  void kurum(const QString& metin, double) override {
    if (!metin.isEmpty()) metinler << metin;
  }
  QStringList metinler;
};

// Asks to stop from the very first poll, so the run is cancelled before it can finish a file.
struct HemenDuranBordro : mvx::liste::ListeIlerleme {
  bool iptalIstendi() const override { return true; }
};

class EpostaBordro : public mvx::test::KesintiVerisi {
 protected:
  // The names run against the numbers on purpose: sorted by name, rows 1, 2, 3 hold institutions
  // 2, 3, 1. No row number equals its institution number, so code that mixes the two up fails.
  void SetUp() override {
    KesintiVerisi::SetUp();
    // The name must match Per_Sendika_Adi of person 1 below; with the 10 deducted there, it gives
    // institution 1 a union dues page.
    satirEkle(sabit(), QStringLiteral("Sendika_Bilgileri"),
              {{"Sendika_Kodu", 1}, {"Sendika_Adi", QStringLiteral("EĞİTİM-SEN")}, {"Kesinti_Tipi", "T"}});
    okulEkle(1, QStringLiteral("C OKULU"));
    okulEkle(2, QStringLiteral("A OKULU"));
    okulEkle(3, QStringLiteral("B OKULU"));  // no payroll database
    mvx::test::Fikstur(sabit()).execute(QStringLiteral("UPDATE Okullar SET OkulEmailAdresi = ? WHERE OkulNo = 1"),
                    {QStringLiteral("c@meb.k12.tr")});
    mvx::test::testDonemi().KurumAdi = QStringLiteral("C OKULU");
    kisiEkle(1, QStringLiteral("ZEKİ"), QStringLiteral("ZORLU"),
             {{"Per_Sendika_Adi", QStringLiteral("EĞİTİM-SEN")}, {"Per_Gorev", "Öğretmen"}});
    sonucEkle(1, 1, {{"Per_Net", tlv("1500")}, {"Per_GELIRLERTOPLAMI", tlv("2000")}, {"Per_SendikaAidati", tlv("10")}});
    // Institution 2 gets its own database and person but no address, so it can yield a file that
    // nobody is mailed.
    mvx::db::Database a = kurumBordrosu(2);
    kisiEkle(a, 5, QStringLiteral("MERT"), QStringLiteral("BALCI"), {{"Per_Gorev", "Öğretmen"}});
    sonucEkle(a, 5, 1, {{"Per_Net", tlv("2500")}, {"Per_GELIRLERTOPLAMI", tlv("3000")}});
    mvx::db::Database::close(a.connectionName());
  }
  QTemporaryDir klasor;
};

}  // namespace

TEST_F(EpostaBordro, EachInstitutionGetsOneFileWithItsPayrollDuesAndPayslips) {
  const QString baska = klasor.filePath(QStringLiteral("Sendika1.PDF"));
  // Institution 9 is not in the list, so no new payslip file can overwrite this one; if it is gone
  // afterwards, it was removed.
  const QString eski = Eposta::bordroDosyasi(klasor.path(), 9);
  mvx::test::writeBytes(baska, "başkası");
  mvx::test::writeBytes(eski, "eski");
  frmKrmBordroEmail f(EkranHaklari{true, true, QString()});
  f.setKlasor(klasor.path());
  QList<Banka::EPostaAlicisi> verilen;
  QStringList dosyaSutunu;
  int acilan = 0;
  f.setPostaGosterici([&](const QList<Banka::EPostaAlicisi>& alicilar, QWidget*) {
    verilen = alicilar;
    ++acilan;
    // The column has to be read inside this callback: the screen empties it again before
    // Yazdir_Click returns.
    for (int r = 1; r <= f.panel().kurumlar().maxRows(); ++r)
      dosyaSutunu << f.panel().kurumlar().text(r, frmKrmBordroEmail::kDosya);
  });
  ASSERT_EQ(f.panel().kurumlar().text(3, frmKrmBordroEmail::kEmail), QStringLiteral("c@meb.k12.tr"));
  // Queued before the click, because the message appears while Yazdir_Click is still running.
  answers().answer(mvx::ui::Answer::Ok);
  f.Yazdir_Click();
  ASSERT_EQ(acilan, 1);
  ASSERT_EQ(answers().messages().size(), 1u);
  const QString not1 = answers().messages().at(0).request.text;
  EXPECT_TRUE(not1.contains(QStringLiteral("2 - A OKULU: e-posta adresi yok."))) << not1.toStdString();
  EXPECT_TRUE(not1.contains(QStringLiteral("3 - B OKULU: bordro dosyası bulunamadı"))) << not1.toStdString();
  const QString bir = Eposta::bordroDosyasi(klasor.path(), 1), iki = Eposta::bordroDosyasi(klasor.path(), 2);
  // Two files are made but one recipient is handed over, since A OKULU has no address.
  ASSERT_EQ(verilen.size(), 1);
  EXPECT_EQ(verilen.at(0), (Banka::EPostaAlicisi{QStringLiteral("C OKULU"), QStringLiteral("c@meb.k12.tr"), bir,
                                                 QStringLiteral("Maaş Bordrosu")}));
  EXPECT_EQ(dosyaSutunu, (QStringList{iki, QString(), bir})) << "the grid by name: A, B, C";
  for (int r = 1; r <= 3; ++r) EXPECT_TRUE(f.panel().kurumlar().text(r, frmKrmBordroEmail::kDosya).isEmpty());
  // Payroll, union dues and payslip of the institution's own person, in this order.
  const QString metin = pdfYazisi(bir);
  // indexOf gives -1 for a missing text, so a start at 0 or later plus a greater union position
  // proves both that the two are present and that they are in order.
  const qsizetype bordro = metin.indexOf(QStringLiteral("MAAŞ BORDROSU")), aidat = metin.indexOf(QStringLiteral("EĞİTİM-SEN"));
  EXPECT_GE(bordro, 0) << metin.toStdString();
  EXPECT_GT(aidat, bordro) << metin.toStdString();
  EXPECT_TRUE(metin.contains(QStringLiteral("ZORLU")));
  EXPECT_FALSE(metin.contains(QStringLiteral("BALCI")));
  EXPECT_TRUE(pdfYazisi(iki).contains(QStringLiteral("BALCI")));
  EXPECT_FALSE(QFileInfo::exists(eski)) << "the mailer's old file goes";
  EXPECT_EQ(mvx::test::readBytes(baska), QByteArray("başkası")) << "another part's file stays";
  // The run also reads institution 2, yet institution 1 must be the active one afterwards.
  EXPECT_EQ(durum().AktifKurumNo, 1);
}

TEST_F(EpostaBordro, TheInstitutionBarCountsTheInstitutionsFinished) {
  KurumBari bar;
  // Called without the screen and with empty addresses: a file does not depend on having an
  // address, hence the two files expected below.
  const Eposta::PostaHazirligi s = Eposta::KurumBordrolariniHazirla(durum().donem, 
      {{2, QStringLiteral("A OKULU"), {}}, {3, QStringLiteral("B OKULU"), {}}, {1, QStringLiteral("C OKULU"), {}}}, {},
      klasor.path(), bar);
  // The text is total/finished, then the institution in hand. A starts at 3/0 and its end makes
  // the count 1; B is passed over, so C starts at 3/1, not 3/2, while the total stays 3.
  EXPECT_TRUE(bar.metinler.contains(QStringLiteral("3/0 (2-A OKULU)"))) << bar.metinler.join(u';').toStdString();
  EXPECT_TRUE(bar.metinler.contains(QStringLiteral("3/1 (1-C OKULU)"))) << "B has no database: not counted";
  EXPECT_EQ(s.dosyalar.size(), 2);
}

TEST_F(EpostaBordro, AStoppedRunLeavesNoFileAndAnInstitutionWithoutPagesGetsNone) {
  HemenDuranBordro dur;
  const Eposta::PostaHazirligi s =
      Eposta::KurumBordrolariniHazirla(durum().donem, {{1, QStringLiteral("C OKULU"), QStringLiteral("c@meb.k12.tr")}}, {},
                                       klasor.path(), dur);
  EXPECT_TRUE(s.iptalEdildi);
  EXPECT_TRUE(s.alicilar.isEmpty());
  // Checks the whole folder rather than one name, so a partly written file under another name
  // would fail too.
  EXPECT_TRUE(QDir(klasor.path()).entryList(QDir::Files).isEmpty());
  // No kind ticked: nothing to print, no file.
  mvx::liste::KayitliIlerleme ilerleme;
  Eposta::BordroPostaSecenekleri hicbiri;
  hicbiri.maas = false;
  const Eposta::PostaHazirligi t = Eposta::KurumBordrolariniHazirla(durum().donem, 
      {{1, QStringLiteral("C OKULU"), QStringLiteral("c@meb.k12.tr")}}, hicbiri, klasor.path(), ilerleme);
  EXPECT_TRUE(t.alicilar.isEmpty());
  // Having an address is not enough: without pages the institution moves from the recipients to
  // the list of those left out, with its reason.
  EXPECT_EQ(t.gonderilmeyenler, QStringList{QStringLiteral("1 - C OKULU: bordro sayfası oluşmadı.")});
}
