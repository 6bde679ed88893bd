// The İş Bankası mailer through its screen: only İş Bankası's branches, the bank mail boxes read
// from and saved to BankaEMail.INI, one payment list and one bank file over the institutions
// mailed to the bank's address; a box too long refused before anything is saved or made.

#include "BankaVerisi.h"
#include "exchange/EpostaIsBankasi.h"
#include "exchange/ekran/frmKrmIsBankasiEmail.h"
#include "platform/grid/Sheet.h"
#include "platform/io/IniFile.h"
#include "support/FileTestSupport.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace bankatest;

namespace {

// Drives the bank mail form by its clicks against a database that each test fills afresh, and
// checks what it leaves behind: the ini file, the payment files on disk and the recipients handed
// to the mail callback. SetUp gives one institution at branch 7 of bank 64, with one employee paid
// 1000, plus a branch of another bank that must stay out of the grid. Each test then calls
// Yazdir_Click to open the box frame, fills the five boxes, and calls CmdSave_Click, which checks,
// saves, makes the files and calls the callback.
class EpostaIsBankasiFormu : public BankaFixture {
 protected:
  void SetUp() override {
    BankaFixture::SetUp();
    banka(1, QStringLiteral("ZİRAAT BANKASI"), QStringLiteral("Z.TXT"));
    banka(64, QStringLiteral("İŞ BANKASI"), QStringLiteral("IS.TXT"));
    sube(5, 1, QStringLiteral("ZİRAAT BANKASI"), QStringLiteral("KIZILAY"), QStringLiteral("0123"), {},
         QStringLiteral("z@z.com.tr"));
    sube(7, 64, QStringLiteral("İŞ BANKASI"), QStringLiteral("SIHHIYE"), QStringLiteral("0999"), {},
         QStringLiteral("sihhiye@isbank.com.tr"));
    kurumEkle(1, QStringLiteral("ÇAĞLAYAN İLKOKULU"));
    // The closing 7 is the number of the branch added above; the output folder of the first test,
    // "7/", bears the same number.
    kurumBankasi(1, 64, QStringLiteral("İŞ BANKASI"), QStringLiteral("SIHHIYE"), QStringLiteral("0999"),
                 QStringLiteral("KH1"), {}, 7);
    kisiEkle({.no = 1, .ad = QStringLiteral("ALİ"), .soyad = QStringLiteral("KAYA")});
    sonucEkle(1, 1, tl(1000));
    // Builds one field of the record pattern from its code, order, width, fill character and right
    // alignment; the calls below join two of them into one record.
    const auto oge = [](const char* kod, int sira, int genislik, char dolgu, bool saga) {
      return Banka::OgeYaz(QString::fromLatin1(kod), QString::number(sira), genislik, QString(QLatin1Char(dolgu)), saga, 9);
    };
    // The two fields make an 11-character line: P10 three wide and P6 eight wide, both filled with
    // zeros from the left.
    sabit().execute(QStringLiteral("INSERT INTO DisketKayitDesenleri (Dsc_BankaNo, Dsc_Kurum_Kaydi, Dsc_PersonelFormati, "
                                   "Dsc_Sonuc_Kaydi, Dsc_KurusIsareti) VALUES (64, 1, ?, 0, 2)"),
                    {oge("P10", 1, 3, '0', true) + oge("P6", 2, 8, '0', true)});
  }
  // Boxes are filled by position: name, branch code, firm code, the letter box, then the mail
  // address. The array size must stay equal to the number of boxes the loop writes.
  void kutulariYaz(frmKrmIsBankasiEmail& f, const std::array<const char*, 5>& d) {
    for (std::size_t i = 0; i < 5; ++i) f.text[i]->setText(QString::fromUtf8(d[i]));
  }
  QTemporaryDir klasor;
};

}  // namespace

TEST_F(EpostaIsBankasiFormu, TheListAndTheFileGoToTheBankAddressOfTheBoxes) {
  frmKrmIsBankasiEmail f(EkranHaklari{true, true, QString()});
  f.setKlasor(klasor.path());
  QList<Banka::EPostaAlicisi> verilen;
  // Takes the place of the mail screen, so the test sees the recipients and no mail goes out.
  f.setPostaGosterici([&](const QList<Banka::EPostaAlicisi>& alicilar, QWidget*) { verilen = alicilar; });
  ASSERT_EQ(f.vspBankalar().text(1, frmKrmBankaEmail::bAdSube), QStringLiteral("İŞ BANKASI SIHHIYE"));
  EXPECT_EQ(f.vspBankalar().text(1, frmKrmBankaEmail::bSubeKodu), QStringLiteral("0999"));
  EXPECT_EQ(f.vspBankalar().text(2, frmKrmBankaEmail::bAdSube), QString()) << "only İş Bankası's branches";
  f.chk_Format->setChecked(true);
  f.Yazdir_Click();
  // isVisibleTo is asked because the form itself is never shown; isVisible would be false even
  // with the frame open.
  ASSERT_TRUE(f.FraBankaEmail->isVisibleTo(&f));
  EXPECT_EQ(f.text[0]->text(), QString()) << "no file yet";
  kutulariYaz(f, {"ÇAĞLAYAN İLKOKULU", "99", "FIRMA1", "M", "merkez@isbank.com.tr"});
  f.CmdSave_Click();
  const mvx::io::IniFile ini(QDir(durum().ProgramYolu).filePath(QStringLiteral("BankaEMail.INI")));
  EXPECT_EQ(ini.value(QStringLiteral("EMAIL"), QStringLiteral("BankaHesapKodu")), QStringLiteral("FIRMA1"));
  EXPECT_EQ(ini.value(QStringLiteral("EMAIL"), QStringLiteral("BankaMail")), QStringLiteral("merkez@isbank.com.tr"));
  const QString yer = QDir(klasor.path()).filePath(QStringLiteral("7/"));
  // The size must be asserted first, since at(0) and at(1) below would fail on a shorter list.
  ASSERT_EQ(verilen.size(), 2);
  EXPECT_EQ(verilen.at(0), (Banka::EPostaAlicisi{QStringLiteral("ÇAĞLAYAN İLKOKULU"), QStringLiteral("merkez@isbank.com.tr"),
                                                 yer + QStringLiteral("1IS.TXT"),
                                                 QStringLiteral("Banka Dosyası (İş Bankası)")}));
  EXPECT_EQ(verilen.at(1).dosya, yer + QStringLiteral("1MaasListesi.PDF"));
  EXPECT_EQ(verilen.at(1).aciklama, QStringLiteral("Banka Listesi"));
  EXPECT_EQ(mvx::test::readBytes(yer + QStringLiteral("1IS.TXT")),
            QByteArray("1060099FIRMA1      \xC7" "A\xD0" "LAYAN \xDD" "LKOKULU        TRYM\r\n00100100000\r\n"));
  EXPECT_EQ(f.vspKurumBilgi().maxRows(), 1);

  // The boxes come back from the file.
  f.Yazdir_Click();
  EXPECT_EQ(f.text[2]->text(), QStringLiteral("FIRMA1"));
}

TEST_F(EpostaIsBankasiFormu, ABoxTooLongIsRefusedBeforeAnythingIsSavedOrMade) {
  frmKrmIsBankasiEmail f(EkranHaklari{true, true, QString()});
  f.setKlasor(klasor.path());
  int acilan = 0;
  f.setPostaGosterici([&](const QList<Banka::EPostaAlicisi>&, QWidget*) { ++acilan; });
  f.Yazdir_Click();
  // Only the second box breaks a rule here: 12345 has five characters where four are allowed.
  kutulariYaz(f, {"ÇAĞLAYAN İLKOKULU", "12345", "FIRMA1", "M", ""});
  // The answer is set before the click, because the message is raised and answered inside
  // CmdSave_Click.
  answers().answer(mvx::ui::Answer::Ok);
  f.CmdSave_Click();
  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_EQ(answers().messages().at(0).request.text,
            QStringLiteral("\"Banka Şube Kodu\" en çok 4 karakter olabilir; girilen 5 karakter."));
  EXPECT_TRUE(f.FraBankaEmail->isVisibleTo(&f)) << "the frame stays open with what was typed";
  EXPECT_FALSE(QFileInfo::exists(QDir(durum().ProgramYolu).filePath(QStringLiteral("BankaEMail.INI"))));
  EXPECT_EQ(acilan, 0);
  // The output folder was empty at the start, so a branch folder left behind would fail this too,
  // not just a finished file.
  EXPECT_TRUE(QDir(klasor.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

// A user with only the entry right: the stored address is used as it is, a changed one is refused
// with the program's message; nothing is saved, made or sent.
TEST_F(EpostaIsBankasiFormu, WithoutTheWriteRightTheBanksAddressIsNotChanged) {
  {
    // A form with the write right stores the address first; the second flag is the one that
    // differs from the form tested below.
    frmKrmIsBankasiEmail yetkili(EkranHaklari{true, true, QString()});
    yetkili.setKlasor(klasor.path());
    yetkili.setPostaGosterici([](const QList<Banka::EPostaAlicisi>&, QWidget*) {});
    yetkili.chk_Format->setChecked(true);
    yetkili.Yazdir_Click();
    kutulariYaz(yetkili, {"ÇAĞLAYAN İLKOKULU", "99", "FIRMA1", "M", "merkez@isbank.com.tr"});
    yetkili.CmdSave_Click();
  }
  const QString ini = QDir(durum().ProgramYolu).filePath(QStringLiteral("BankaEMail.INI"));
  const QByteArray kayitli = mvx::test::readBytes(ini);
  // Without this, a missing file would read as equal before and after, and the comparisons below
  // would prove nothing.
  ASSERT_TRUE(kayitli.contains("merkez@isbank.com.tr"));

  frmKrmIsBankasiEmail f(EkranHaklari{true, false, QString()});
  f.setKlasor(klasor.path());
  QList<Banka::EPostaAlicisi> verilen;
  // Counts the calls apart from the list, so a callback with an empty list would be noticed as
  // well.
  int acilan = 0;
  f.setPostaGosterici([&](const QList<Banka::EPostaAlicisi>& a, QWidget*) {
    verilen = a;
    ++acilan;
  });
  f.chk_Format->setChecked(true);
  f.Yazdir_Click();
  // The other four boxes repeat the stored values, so the changed address alone brings the
  // refusal.
  kutulariYaz(f, {"ÇAĞLAYAN İLKOKULU", "99", "FIRMA1", "M", "baska@ornek.com"});
  answers().answer(mvx::ui::Answer::Ok);
  f.CmdSave_Click();
  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_EQ(answers().messages().at(0).request.text,
            QStringLiteral("Değişiklik yapma yetkiniz yok. Lütfen sistem yetkilisi ile görüşünüz"));
  EXPECT_TRUE(f.FraBankaEmail->isVisibleTo(&f));
  EXPECT_EQ(mvx::test::readBytes(ini), kayitli);
  EXPECT_EQ(acilan, 0);

  // The stored boxes go as they are.
  f.Yazdir_Click();
  f.CmdSave_Click();
  EXPECT_EQ(mvx::test::readBytes(ini), kayitli);
  ASSERT_EQ(acilan, 1);
  EXPECT_EQ(verilen.at(0).adres, QStringLiteral("merkez@isbank.com.tr"));
}
