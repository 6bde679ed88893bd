// The bank branch mailer on real payroll databases, driven through its screen: each ticked
// branch's files from every ticked institution that banks with it, the branches left without a
// mail named, a stopped run leaving no file, and Halk Bankası's rows of all institutions in one
// list.

#include "exchange/EpostaBanka.h"

#include "BankaVerisi.h"
#include "exchange/ekran/frmKrmBankaEmail.h"
#include "platform/grid/Sheet.h"
#include "bank/DisketFormati.h"
#include "platform/report/Report.h"
#include "support/FileTestSupport.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace bankatest;
using mvx::grid::Sheet;

namespace {

// Flattens each recipient to "name | address | file | description", so that one EXPECT_EQ compares
// content and order together and a failure prints readable rows.
QStringList satirlar(const QList<Banka::EPostaAlicisi>& l) {
  QStringList s;
  for (const auto& a : l) s << QStringList{a.ad, a.adres, a.dosya, a.aciklama}.join(QStringLiteral(" | "));
  return s;
}

// A progress object that asks for a stop at the very first query, so the run under test is
// cancelled at its first check and the result depends on no timing.
struct HemenDuran : mvx::liste::ListeIlerleme {
  bool iptalIstendi() const override { return true; }
};

// The fixture sets up branches 5 (Ziraat), 6 (Halk) and 7 (İş Bankası), which the form lists as
// rows 1, 2 and 3. Institution 1 banks with Halk and Ziraat, institution 2 with Ziraat alone. The
// tests rely on these numbers, so changing one here changes the expected paths, row indexes and
// file counts below.
class EpostaBanka : public BankaFixture {
 protected:
  void SetUp() override {
    BankaFixture::SetUp();
    banka(1, QStringLiteral("ZİRAAT BANKASI"), QStringLiteral("ZIRAAT.TXT"));
    banka(12, QStringLiteral("HALK BANKASI"), QStringLiteral("HALK.TXT"));
    banka(64, QStringLiteral("İŞ BANKASI"), QStringLiteral("IS.TXT"));
    sube(5, 1, QStringLiteral("ZİRAAT BANKASI"), QStringLiteral("KIZILAY"), QStringLiteral("0123"), {},
         QStringLiteral("kizilay@ziraat.com.tr"));
    sube(6, 12, QStringLiteral("HALK BANKASI"), QStringLiteral("ULUS"), QStringLiteral("0777"), {},
         QStringLiteral("ulus@halkbank.com.tr"));
    sube(7, 64, QStringLiteral("İŞ BANKASI"), QStringLiteral("SIHHIYE"), QStringLiteral("0999"));  // no address
    kurumEkle(1, QStringLiteral("ÇAĞLAYAN İLKOKULU"));
    // Added with false, institution 4 has no payroll database; the first test expects the run to
    // name it and still finish the others.
    kurumEkle(4, QStringLiteral("DENİZ İLKOKULU"), false);
    // The chosen institution: bank 1 at Halk, bank 2 at Ziraat.
    kurumBankasi(1, 12, QStringLiteral("HALK BANKASI"), QStringLiteral("ULUS"), QStringLiteral("0777"),
                 QStringLiteral("H-HESAP"), QStringLiteral("H-FIRMA"), 6);
    // The last argument is the branch number: 5 ties this bank record to the KIZILAY branch, as 6
    // ties the one above to ULUS.
    kurumBankasi(2, 1, QStringLiteral("ZİRAAT BANKASI"), QStringLiteral("KIZILAY"), QStringLiteral("0123"),
                 QStringLiteral("Z-HESAP"), {}, 5);
    // The two accounts follow the institution's two banks: H1 belongs to bank 1 (Halk) and Z1 to
    // bank 2 (Ziraat). The Halk list must therefore show H1.
    kisiEkle({.no = 1, .ad = QStringLiteral("CEM"), .soyad = QStringLiteral("YILMAZ"), .hesap1 = QStringLiteral("H1"),
              .hesap2 = QStringLiteral("Z1")});
    sonucEkle(1, 1, tl(1000));
    mvx::db::Database db = kurumEkle(2, QStringLiteral("AKŞEHİR LİSESİ"));
    // From here until hedefBirak the helpers write into institution 2's payroll database instead
    // of institution 1's, which is why bank number 1 can be used again. The target is released
    // before the connection is closed, so no helper is left pointing at a closed database.
    hedefAl(db);
    kurumBankasi(1, 1, QStringLiteral("ZİRAAT BANKASI"), QStringLiteral("KIZILAY"), QStringLiteral("0123"),
                 QStringLiteral("A-HESAP"), {}, 5);
    kisiEkle({.no = 20, .ad = QStringLiteral("ZEKİ"), .soyad = QStringLiteral("AK"), .hesap1 = QStringLiteral("Z20")});
    sonucEkle(20, 1, tl(2000));
    hedefBirak();
    mvx::db::Database::close(db.connectionName());
  }

  // The path expected for a mailed file: a subfolder named after the branch number, then the file
  // name, which begins with the institution number. Thus dosya(5, "2MaasListesi.pdf") is
  // institution 2's list for branch 5.
  QString dosya(int sube, const QString& ad) const { return QDir(klasor.path()).filePath(QStringLiteral("%1/%2").arg(sube).arg(ad)); }

  // A fresh folder for each test, as gtest builds a new fixture object every time; it is deleted
  // with the fixture.
  QTemporaryDir klasor;
};

}  // namespace

TEST_F(EpostaBanka, EachBranchGetsTheFilesOfTheInstitutionsThatBankWithIt) {
  frmKrmBankaEmail f(EkranHaklari{true, true, QString()});
  f.setKlasor(klasor.path());
  QList<Banka::EPostaAlicisi> verilen;
  int acilan = 0;
  // The callback stands in for the mail window: it keeps the recipients handed over and counts the
  // openings, so a second opening would fail the test as well.
  f.setPostaGosterici([&](const QList<Banka::EPostaAlicisi>& alicilar, QWidget*) {
    verilen = alicilar;
    ++acilan;
  });
  const Sheet& b = f.vspBankalar();
  ASSERT_EQ(b.maxRows(), frmKrmBankaEmail::kEnAzSatir);
  EXPECT_EQ(b.text(1, frmKrmBankaEmail::bAdSube), QStringLiteral("ZİRAAT BANKASI KIZILAY"));
  EXPECT_EQ(b.text(1, frmKrmBankaEmail::bDosyaAdi), QStringLiteral("ZIRAAT.TXT"));
  EXPECT_EQ(b.text(2, frmKrmBankaEmail::bEmail), QStringLiteral("ulus@halkbank.com.tr"));
  EXPECT_EQ(b.text(4, frmKrmBankaEmail::bSec), QString()) << "a filler row takes no tick";

  // The answer is queued before the click because the run shows a message. Both problems, the
  // missing address and the missing payroll file, must come in that single message.
  answers().answer(mvx::ui::Answer::Ok);
  f.Yazdir_Click();
  ASSERT_EQ(acilan, 1);
  ASSERT_EQ(answers().messages().size(), 1u);
  const QString not1 = answers().messages().at(0).request.text;
  EXPECT_TRUE(not1.contains(QStringLiteral("İŞ BANKASI SIHHIYE: e-posta adresi yok."))) << not1.toStdString();
  EXPECT_TRUE(not1.contains(QStringLiteral("4 - DENİZ İLKOKULU: bordro dosyası bulunamadı"))) << not1.toStdString();
  // Branch after branch in grid order, institutions in the grid's order (by name): Ziraat's lists of
  // both (the chosen one through its bank 2), then Halk's spreadsheet and list of the chosen one.
  const QString ziraat = QStringLiteral("ZİRAAT BANKASI KIZILAY"), zAdres = QStringLiteral("kizilay@ziraat.com.tr");
  const QString halk = QStringLiteral("HALK BANKASI ULUS"), hAdres = QStringLiteral("ulus@halkbank.com.tr");
  const QString liste = QStringLiteral("Maaş Listesi"), bilgi = QStringLiteral("Maaş Bilgi Dosyası");
  // By name AKŞEHİR (2) comes before ÇAĞLAYAN (1), so file 2 precedes file 1 under Ziraat.
  // Institution 2 has no bank at Halk, so only institution 1 appears there, with a spreadsheet
  // besides its list.
  EXPECT_EQ(satirlar(verilen), satirlar({{ziraat, zAdres, dosya(5, "2MaasListesi.pdf"), liste},
                                                  {ziraat, zAdres, dosya(5, "1MaasListesi.pdf"), liste},
                                                  {halk, hAdres, dosya(6, "1MaasListesi.xlsx"), bilgi},
                                                  {halk, hAdres, dosya(6, "1MaasListesi.pdf"), liste}}));
  // QFileInfo gives size 0 for a file that does not exist, so this one check proves both that the
  // file was written and that it has content.
  for (const auto& a : verilen) EXPECT_TRUE(QFileInfo(a.dosya).size() > 0) << a.dosya.toStdString();
  // The mail grid holds the same rows.
  const Sheet& e = f.vspEmail();
  ASSERT_EQ(e.maxRows(), 4);
  EXPECT_EQ(e.text(3, frmKrmBankaEmail::eDosya), dosya(6, "1MaasListesi.xlsx"));
  EXPECT_EQ(e.text(3, frmKrmBankaEmail::eKonu), bilgi);
  EXPECT_EQ(durum().AktifKurumNo, 1) << "the chosen institution is in force again";
}

TEST_F(EpostaBanka, UntickedBranchesAndInstitutionsMakeNothingAndAnEmptyRunOpensNoMailWindow) {
  frmKrmBankaEmail f(EkranHaklari{true, true, QString()});
  f.setKlasor(klasor.path());
  int acilan = 0;
  f.setPostaGosterici([&](const QList<Banka::EPostaAlicisi>&, QWidget*) { ++acilan; });
  Sheet& k = f.panel().kurumlar();
  // The rows are sorted by name, so the institution is found by the number in column 1 and not by
  // its row. Institution 4 must be unticked too, or its missing payroll file would be named in a
  // message.
  for (int r = 1; r <= k.maxRows(); ++r)
    k.setText(r, Banka::KurumSecimi::kSec, k.text(r, 1).toInt() == 2 ? QStringLiteral("1") : QStringLiteral("0"));
  f.vspBankalar().setText(1, frmKrmBankaEmail::bSec, QStringLiteral("0"));  // Ziraat
  // İş Bankası is unticked because its missing address would raise a message, and this test queues
  // no answer and expects none.
  f.vspBankalar().setText(3, frmKrmBankaEmail::bSec, QStringLiteral("0"));  // İş Bankası
  f.Yazdir_Click();  // Halk alone: institution 2 does not bank there
  EXPECT_EQ(acilan, 0);
  EXPECT_TRUE(answers().messages().empty());
  EXPECT_EQ(f.vspEmail().maxRows(), 0);
  EXPECT_TRUE(QDir(klasor.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty());
}

TEST_F(EpostaBanka, AStoppedRunLeavesNoFileAndNoRow) {
  HemenDuran dur;
  qint64 sayac = 0;
  const Eposta::BankaSubePostasi ziraat{5, QStringLiteral("ZİRAAT BANKASI KIZILAY"), QStringLiteral("ZİRAAT BANKASI"),
                                        QStringLiteral("KIZILAY"), QStringLiteral("ZIRAAT.TXT"),
                                        QStringLiteral("kizilay@ziraat.com.tr")};
  // The preparation is called directly, without the form, so that the stopping progress object can
  // be passed in. Institution 1 comes first in the list handed over, so its file is the one looked
  // for afterwards.
  const Eposta::PostaHazirligi s = Eposta::BankaSubeleriniHazirla(durum().donem, 
      {ziraat}, {{1, QStringLiteral("ÇAĞLAYAN İLKOKULU")}, {2, QStringLiteral("AKŞEHİR LİSESİ")}}, {}, klasor.path(),
      sayac, dur);
  EXPECT_TRUE(s.iptalEdildi);
  EXPECT_TRUE(s.alicilar.isEmpty());
  EXPECT_FALSE(QFileInfo::exists(dosya(5, "1MaasListesi.pdf")));
}

// "HalkBank": the Halk branch's rows of every institution in one list, each row with its own
// institution's firm code and account; without a Halk branch ticked no list is shown.
TEST_F(EpostaBanka, HalkBankGathersTheRowsOfAllInstitutionsWithTheirOwnFirmCodes) {
  frmKrmBankaEmail f(EkranHaklari{true, true, QString()});
  f.setKlasor(klasor.path());
  // The previewer is given ownership of the report. It is moved out of the callback into this
  // variable so that its pages can still be read after the click returns.
  std::unique_ptr<rpt::Report> gosterilen;
  f.setOnizleyici([&](std::unique_ptr<rpt::Report> r, QWidget*) { gosterilen = std::move(r); });
  answers().answer(mvx::ui::Answer::Ok);
  f.cmdHalkBank_Click();
  ASSERT_TRUE(gosterilen);
  const Sheet& b = f.vspBilgi();
  ASSERT_EQ(b.maxRows(), 1) << "institution 2 has no bank at Halk";
  EXPECT_EQ(b.text(1, 18), QStringLiteral("H-FIRMA"));
  EXPECT_EQ(b.text(1, 19), QStringLiteral("0777"));
  // Column 20 is the institution's own account at Halk (H-HESAP), while fldHesapNo on the printed
  // page is the employee's (H1).
  EXPECT_EQ(b.text(1, 20), QStringLiteral("H-HESAP"));
  const rpt::Document& d = gosterilen->document();
  ASSERT_GT(d.count(), 0);
  EXPECT_EQ(d.page(0).text(QStringLiteral("fldFirmaKodu")), QStringLiteral("H-FIRMA"));
  EXPECT_EQ(d.page(0).text(QStringLiteral("fldHesapNo")), QStringLiteral("H1"));

  // Cleared first, so that a report left from the first run cannot be taken for one shown by the
  // second.
  gosterilen.reset();
  f.vspBankalar().setText(2, frmKrmBankaEmail::bSec, QStringLiteral("0"));
  f.cmdHalkBank_Click();  // no institution is visited: nothing to name
  EXPECT_FALSE(gosterilen);
  // The row gathered by the first run must be gone: the grid is emptied even when there is nothing
  // to list.
  EXPECT_EQ(f.vspBilgi().maxRows(), 0);
}

// "Bordro no'yu otomatik arttır.": each Ziraat file of a run takes the next payroll number, and
// showing the form again starts the numbers at 1.
TEST_F(EpostaBanka, TheZiraatFilesOfARunAreNumberedFromOneAfterEachActivation) {
  const auto oge = [](const char* kod, int sira, int genislik, char dolgu, bool saga) {
    return Banka::OgeYaz(QString::fromLatin1(kod), QString::number(sira), genislik, QString(QLatin1Char(dolgu)), saga, 9);
  };
  // Bank 1 gets a file layout whose institution record is K2, 20 wide and zero-filled (bytes 0 to
  // 19), then K13, 95 wide and blank-filled (from byte 20). The person record is P4, 30 wide.
  sabit().execute(QStringLiteral("INSERT INTO DisketKayitDesenleri (Dsc_BankaNo, Dsc_Kurum_Kaydi, Dsc_KurumFormati, "
                                 "Dsc_PersonelFormati, Dsc_Sonuc_Kaydi, Dsc_KurusIsareti) VALUES (1, 1, ?, ?, 0, 3)"),
                  {oge("K2", 1, 20, '0', true) + oge("K13", 2, 95, ' ', false), oge("P4", 1, 30, ' ', false)});
  frmKrmBankaEmail f(EkranHaklari{true, true, QString()});
  f.setKlasor(klasor.path());
  QList<Banka::EPostaAlicisi> verilen;
  f.setPostaGosterici([&](const QList<Banka::EPostaAlicisi>& alicilar, QWidget*) { verilen = alicilar; });
  f.vspBankalar().setText(2, frmKrmBankaEmail::bSec, QStringLiteral("0"));  // Ziraat alone
  f.chk_Format->setChecked(true);
  f.chk_Liste->setChecked(false);
  f.Check1->setChecked(true);
  // Reads the payroll number from each bank file of the latest run: left(25).mid(15) takes bytes
  // 15 to 24, ten digits. They span the end of K2 and the start of K13, so the number is laid over
  // the rendered record and is no layout item. Files are read from disk at the time of the call,
  // so call this right after the run it should check.
  const auto numaralar = [&] {
    QStringList l;
    for (const auto& a : std::as_const(verilen))
      if (a.aciklama == QStringLiteral("Maaş Bilgi Dosyası"))
        l << QString::fromLatin1(mvx::test::readBytes(a.dosya).left(25).mid(15));
    return l;
  };
  answers().answer(mvx::ui::Answer::Ok);  // İş Bankası has no address
  f.Yazdir_Click();
  EXPECT_EQ(numaralar(), (QStringList{"0000000001", "0000000002"}));
  answers().answer(mvx::ui::Answer::Ok);
  f.Yazdir_Click();
  EXPECT_EQ(numaralar(), (QStringList{"0000000003", "0000000004"})) << "the count goes on within the activation";
  // Showing the form is the activation that resets the count; without it this third run would
  // begin at 5.
  f.show();
  answers().answer(mvx::ui::Answer::Ok);
  f.Yazdir_Click();
  EXPECT_EQ(numaralar(), (QStringList{"0000000001", "0000000002"}));
  f.Check1->setChecked(false);
  answers().answer(mvx::ui::Answer::Ok);
  f.Yazdir_Click();
  // The size is asserted first because at(0) on an empty list would abort the test program. Had
  // the count gone on, the first number would be 3, after the 1 and 2 of the run before.
  ASSERT_EQ(numaralar().size(), 2);
  EXPECT_NE(numaralar().at(0), QStringLiteral("0000000003")) << "unticked: the record keeps what was rendered";
}

// The payroll number is Ziraat's own: another bank's file written in the same run neither takes a
// number nor uses one up, whatever the order of the branches.
TEST_F(EpostaBanka, OnlyZiraatFilesTakeAndRaiseThePayrollNumber) {
  const auto oge = [](const char* kod, int sira, int genislik, char dolgu, bool saga) {
    return Banka::OgeYaz(QString::fromLatin1(kod), QString::number(sira), genislik, QString(QLatin1Char(dolgu)), saga, 9);
  };
  // Both banks get the same layout, so a difference in numbering can come only from the bank and
  // not from the record's format.
  for (int bankaKodu : {1, 64})
    sabit().execute(QStringLiteral("INSERT INTO DisketKayitDesenleri (Dsc_BankaNo, Dsc_Kurum_Kaydi, Dsc_KurumFormati, "
                                   "Dsc_PersonelFormati, Dsc_Sonuc_Kaydi, Dsc_KurusIsareti) VALUES (?, 1, ?, ?, 0, 3)"),
                    {bankaKodu, oge("K2", 1, 20, '0', true) + oge("K13", 2, 95, ' ', false), oge("P4", 1, 30, ' ', false)});
  // The chosen institution's second bank becomes İş Bankası's branch; institution 2 stays at Ziraat.
  bordro().execute(QStringLiteral("UPDATE Sabit_BankaBilgileri SET BankaKodu = 64, BankaAdi = ?, BankaSubesi = ?, "
                                  "BankaSubeKodu = '0999', BankaSubeSiraNo = 7 WHERE BankaSiraNo = 2"),
                   {QStringLiteral("İŞ BANKASI"), QStringLiteral("SIHHIYE")});
  sabit().execute(QStringLiteral("UPDATE BankaSubeleri SET BankaEmailAdresi = 'sihhiye@is.com.tr' WHERE BankaSiraNo = 7"));
  const Eposta::BankaSubePostasi isBankasi{7, QStringLiteral("İŞ BANKASI SIHHIYE"), QStringLiteral("İŞ BANKASI"),
                                    QStringLiteral("SIHHIYE"), QStringLiteral("IS.TXT"), QStringLiteral("sihhiye@is.com.tr")};
  const Eposta::BankaSubePostasi ziraat{5, QStringLiteral("ZİRAAT BANKASI KIZILAY"), QStringLiteral("ZİRAAT BANKASI"),
                                        QStringLiteral("KIZILAY"), QStringLiteral("ZIRAAT.TXT"),
                                        QStringLiteral("kizilay@ziraat.com.tr")};
  Eposta::BankaPostaSecenekleri s;
  s.liste = false;
  s.bankaDosyasi = true;
  s.bordroNoArttir = true;
  mvx::liste::ListeIlerleme ilerleme;
  // The caller holds the counter and the run raises it, which lets a count go on from one run to
  // the next. It is raised before use: starting from 0, the first Ziraat file gets 1 and the
  // counter ends at 1.
  qint64 sayac = 0;
  // İş Bankası's branch first: its file is written and leaves the counter alone.
  const Eposta::PostaHazirligi h = Eposta::BankaSubeleriniHazirla(durum().donem, 
      {isBankasi, ziraat}, {{1, QStringLiteral("ÇAĞLAYAN İLKOKULU")}, {2, QStringLiteral("AKŞEHİR LİSESİ")}}, s, klasor.path(),
      sayac, ilerleme);
  QStringList dosyalar;
  for (const auto& a : h.alicilar) dosyalar << QFileInfo(a.dosya).fileName();
  // İş Bankası gets a file from institution 1 and Ziraat one from institution 2. If İş Bankası's
  // file, written first, had used up a number, Ziraat's would be 0000000002 and the counter 2.
  ASSERT_EQ(dosyalar.size(), 2) << dosyalar.join(u' ').toStdString();
  EXPECT_EQ(sayac, 1) << "one Ziraat file, one number";
  // Finds the first recipient whose name starts with the given bank and reads the same ten bytes,
  // 15 to 24. With no such recipient it returns an empty string, which fails the comparison below.
  const auto numara = [&](const QString& ad) {
    for (const auto& a : h.alicilar)
      if (a.ad.startsWith(ad)) return QString::fromLatin1(mvx::test::readBytes(a.dosya).left(25).mid(15));
    return QString();
  };
  EXPECT_EQ(numara(QStringLiteral("ZİRAAT")), QStringLiteral("0000000001"));
}
