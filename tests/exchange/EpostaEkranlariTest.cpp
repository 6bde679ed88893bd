// The mail account form and the bulk mail window, through the real screens: the account's checks
// and file, the rows sent to a local SMTP server with their pictures and status lines.

#include "exchange/ekran/Frm_EMailProperties.h"
#include "exchange/ekran/Frm_TopluEMail.h"

#include "SahteAnahtarlik.h"
#include "common/durum/Durum.h"
#include "exchange/EpostaAyarlari.h"
#include "exchange/EpostaGonderici.h"
#include "platform/grid/Sheet.h"
#include "platform/grid/view/GridView.h"
#include "platform/mail/SmtpSink.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/ModalDialogs.h"
#include "platform/ui/TestDriver.h"
#include "support/FileTestSupport.h"
#include "support/ProgramFixture.h"

#include <QCheckBox>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

using mvx::test::SahteAnahtarlik;
using mvx::test::SmtpSink;
using mvx::ui::Answer;

namespace {

EkranHaklari haklar(bool yazma = true) { return {true, yazma, QString()}; }

class EpostaEkranlari : public mvx::test::ProgramFixture {
 protected:
  QString ayarDosyasi() const { return Eposta::ayarDosyasi(klasor()); }
  // Another user's edit of the shared account file: the server becomes the local one at `port`,
  // without SSL, and a clear connection allowed.
  void acikHesapEkle(int port) const {
    QByteArray dosya = mvx::test::readBytes(ayarDosyasi());
    dosya.replace("SMTP=smtp.kurum.gov.tr", "SMTP=127.0.0.1");
    dosya.replace("SMTPPort=587 ", "SMTPPort=" + QByteArray::number(port) + " ");
    dosya.replace("SSLkullan=1 ", "SSLkullan=0 ");
    mvx::test::writeBytes(ayarDosyasi(), dosya + "AcikSifre=1 \r\n");
  }
  // The mail account of the bulk mail tests: the local server, the office's name and address.
  static Eposta::Ayarlar yerelHesap() {
    Eposta::Ayarlar a;
    a.Smtp = QStringLiteral("127.0.0.1");
    a.AdSoyad = QStringLiteral("Maaş Bürosu");
    a.EMail = QStringLiteral("maas@kurum.gov.tr");
    a.AcikSifre = QStringLiteral("1");  // the local server speaks no TLS
    return a;
  }
  SahteAnahtarlik anahtarlik;
};

void doldur(Frm_EMailProperties& f) {
  f.Txt_Smtp->setText(QStringLiteral("smtp.kurum.gov.tr"));
  f.Txt_AdSoyad->setText(QStringLiteral("Ayşe Öğretmen"));
  f.Txt_EMail->setText(QStringLiteral("maas@kurum.gov.tr"));
  f.Txt_UserName->setText(QStringLiteral("ayse"));
  f.Txt_User_Pass->setText(QStringLiteral("gizli"));
}

}  // namespace

TEST_F(EpostaEkranlari, SettingsFormStartsEmptyAndRefusesWhatIsMissing) {
  Frm_EMailProperties f(haklar(), nullptr);
  EXPECT_TRUE(f.Txt_Smtp->text().isEmpty());
  EXPECT_TRUE(f.Txt_Smtp_Port->text().isEmpty());
  EXPECT_FALSE(f.chkSMTPAuth->isChecked());
  EXPECT_FALSE(f.chkSSL->isChecked());
  EXPECT_EQ(f.Txt_User_Pass->echoMode(), QLineEdit::Password);

  struct Vaka {
    QLineEdit* Frm_EMailProperties::*alan;
    const char* mesaj;
  };
  const Vaka vakalar[] = {
      {&Frm_EMailProperties::Txt_Smtp,
       "E-Mail'inizin yerine ulaşması için SMTP Server adını doğru olarak girmeniz gerekir."},
      {&Frm_EMailProperties::Txt_AdSoyad, "E-Mail'inizin yerine ulaşması için Adınız ve Soyadınızı giriniz."},
      {&Frm_EMailProperties::Txt_EMail, "E-Mail'inizin yerine ulaşması için E-Mail adresinizi giriniz."},
  };
  for (const Vaka& v : vakalar) {
    doldur(f);
    (f.*v.alan)->setText(QStringLiteral("   "));
    answers().answer(Answer::Ok);
    f.Cmd_Tamam_Click();
    ASSERT_FALSE(answers().messages().empty());
    const auto& m = answers().messages().back().request;
    EXPECT_EQ(m.text, QString::fromUtf8(v.mesaj));
    EXPECT_EQ(m.title, QStringLiteral("Mavrolix"));
    EXPECT_EQ(m.icon, mvx::ui::Icon::Information);
  }
  EXPECT_FALSE(QFileInfo::exists(ayarDosyasi()));
}

TEST_F(EpostaEkranlari, SettingsFormSavesOnceAndReadsBack) {
  // The leave to send the password unencrypted, ticked and not: saved and shown again.
  for (const bool acikSifre : {true, false}) {
    SCOPED_TRACE(acikSifre ? "açık şifreye izin var" : "izin yok");
    QFile::remove(ayarDosyasi());  // each round saves a new file
    {
      Frm_EMailProperties f(haklar(), nullptr);
      EXPECT_EQ(f.chkAcikSifre->text(), QStringLiteral("E-posta ve şifre şifrelenmeden gönderilebilir (önerilmez)"));
      doldur(f);
      f.Txt_Smtp->setText(QStringLiteral(" smtp.kurum.gov.tr "));
      f.chkSSL->setChecked(true);
      f.chkSMTPAuth->setChecked(true);
      f.chkAcikSifre->setChecked(acikSifre);
      f.Cmd_Tamam_Click();
      EXPECT_EQ(f.result(), QDialog::Accepted);
    }
    const QByteArray dosya = mvx::test::readBytes(ayarDosyasi());
    EXPECT_TRUE(dosya.contains("SMTP= smtp.kurum.gov.tr \r\n"));
    EXPECT_TRUE(dosya.contains("SMTPPort=587 \r\n"));
    EXPECT_TRUE(dosya.contains("UserPass= \r\n"));
    EXPECT_FALSE(dosya.contains("AcikSifre")) << "the leave is the user's own setting";
    EXPECT_FALSE(dosya.contains("gizli"));
    Frm_EMailProperties f(haklar(), nullptr);
    EXPECT_EQ(f.Txt_Smtp->text(), QStringLiteral("smtp.kurum.gov.tr"));
    EXPECT_EQ(f.Txt_User_Pass->text(), QStringLiteral("gizli"));
    EXPECT_EQ(f.Txt_Smtp_Port->text(), QStringLiteral("587"));
    EXPECT_TRUE(f.chkSSL->isChecked());
    EXPECT_TRUE(f.chkSMTPAuth->isChecked());
    EXPECT_EQ(f.chkAcikSifre->isChecked(), acikSifre);
  }
}

// A log-in without SSL that may go unencrypted is saved only when the user confirms it (without
// that leave the password never goes in clear, and nothing is asked); a read-only user saves nothing.
TEST_F(EpostaEkranlari, SettingsFormAsksBeforeALogInWithoutSslAndRefusesReadOnlyUsers) {
  {
    Frm_EMailProperties f(haklar(false), nullptr);
    doldur(f);
    answers().answer(Answer::Ok);
    f.Cmd_Tamam_Click();
    EXPECT_EQ(answers().messages().back().request.text, mvx::ui::kWriteRefusalText);
    EXPECT_FALSE(QFileInfo::exists(ayarDosyasi()));
  }
  {
    Frm_EMailProperties f(haklar(), nullptr);
    doldur(f);
    f.chkSMTPAuth->setChecked(true);
    const size_t once = answers().messages().size();
    f.Cmd_Tamam_Click();
    EXPECT_EQ(answers().messages().size(), once) << "nothing asked without the leave";
    EXPECT_EQ(f.result(), QDialog::Accepted);
    ASSERT_TRUE(QFile::remove(ayarDosyasi()));
  }
  Frm_EMailProperties f(haklar(), nullptr);
  doldur(f);
  f.chkSMTPAuth->setChecked(true);
  f.chkAcikSifre->setChecked(true);
  answers().answer(Answer::No);
  f.Cmd_Tamam_Click();
  EXPECT_TRUE(answers().messages().back().request.text.contains(QStringLiteral("SSL kullanılmadığında")));
  EXPECT_FALSE(QFileInfo::exists(ayarDosyasi()));
  answers().answer(Answer::Yes);
  f.Cmd_Tamam_Click();
  EXPECT_TRUE(QFileInfo::exists(ayarDosyasi()));
  EXPECT_EQ(f.result(), QDialog::Accepted);
}

TEST_F(EpostaEkranlari, SettingsFormSaysWhenNoKeyringKeepsThePassword) {
  anahtarlik.var = false;
  Frm_EMailProperties f(haklar(), nullptr);
  doldur(f);
  f.chkSSL->setChecked(true);
  answers().answer(Answer::Ok);
  f.Cmd_Tamam_Click();
  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_TRUE(answers().messages().at(0).request.text.contains(QStringLiteral("anahtarlık bulunamadı")));
  EXPECT_FALSE(mvx::test::readBytes(ayarDosyasi()).contains("gizli"));
}

TEST_F(EpostaEkranlari, BulkMailShowsTheSettingsFormWhenTheAccountIsIncomplete) {
  mvx::ui::test::ScopedModalHandler modal([](QDialog&) { return int(QDialog::Rejected); });
  Frm_TopluEMail f(haklar(), nullptr);
  EXPECT_EQ(modal.shown(), QStringList{Frm_EMailProperties::kAd});
  // Nothing configured: a ticked row with a file fails for want of a sender address.
  QTemporaryDir d;
  const QString dosya = d.filePath(QStringLiteral("Bordro1.PDF"));
  mvx::test::writeBytes(dosya, "%PDF");
  f.SatirEkle(QStringLiteral("Atatürk İlkokulu"), QStringLiteral("okul@meb.gov.tr"), dosya, QStringLiteral("Bordro"));
  f.setKapanmaBeklemesi(0);
  f.Command2_Click();
  EXPECT_EQ(f.vaSpread1().text(1, Frm_TopluEMail::kResim), QStringLiteral("2"));
  ASSERT_EQ(f.Lst_Status->count(), 1);
  EXPECT_EQ(f.Lst_Status->item(0)->text(),
            QStringLiteral("E-mail Aşağıdaki Sebeplerden Dolayı Gönderilememiştir:\nHatalı E-Posta Adresi !!\r\n"));
}

// Ticked rows go one by one: the unticked and the one without a file are left alone, a refused
// address fails its row with the reason, the others are marked sent; with a failure the window stays.
TEST_F(EpostaEkranlari, BulkMailSendsTheTickedRowsAndMarksEach) {
  SmtpSink::Options o;
  o.refuse = {QStringLiteral("red@meb.gov.tr")};
  SmtpSink sink(o);
  ASSERT_TRUE(sink.started());
  Eposta::Ayarlar a = yerelHesap();
  a.SMTPAuth = QStringLiteral("0");
  a.SSLkullan = QStringLiteral("0");
  a.SMTPPort = QString::number(sink.port());
  ASSERT_TRUE(Eposta::AyarlariYaz(ayarDosyasi(), a).tamam);
  QTemporaryDir d;
  const QString bir = d.filePath(QStringLiteral("Bordro1.PDF"));
  const QString iki = d.filePath(QStringLiteral("Bordro2.PDF"));
  mvx::test::writeBytes(bir, "%PDF-1");
  mvx::test::writeBytes(iki, "%PDF-2");

  Frm_TopluEMail f(haklar(), nullptr);
  f.setKapanmaBeklemesi(0);
  f.SatirEkle(QStringLiteral("Atatürk İlkokulu"), QStringLiteral("okul@meb.gov.tr;mudur@meb.gov.tr"), bir,
              QStringLiteral("Maaş Bordrosu"));
  f.SatirEkle(QStringLiteral("İşaretsiz"), QStringLiteral("x@meb.gov.tr"), iki, QStringLiteral("Maaş Bordrosu"));
  f.SatirEkle(QStringLiteral("Dosyasız"), QStringLiteral("y@meb.gov.tr"), QString(), QStringLiteral("Maaş Bordrosu"));
  f.SatirEkle(QStringLiteral("Reddedilen"), QStringLiteral("red@meb.gov.tr"), iki, QStringLiteral("Maaş Bordrosu"));
  f.vaSpread1().setText(2, Frm_TopluEMail::kSec, QStringLiteral("0"));
  mvx::ui::test::showActive(&f);
  f.Command2_Click();

  EXPECT_EQ(f.vaSpread1().text(1, Frm_TopluEMail::kResim), QStringLiteral("3"));
  EXPECT_EQ(f.vaSpread1().text(2, Frm_TopluEMail::kResim), QString());
  EXPECT_EQ(f.vaSpread1().text(3, Frm_TopluEMail::kResim), QString());
  EXPECT_EQ(f.vaSpread1().text(4, Frm_TopluEMail::kResim), QStringLiteral("2"));
  EXPECT_EQ(f.Label3->text(), QStringLiteral("3"));
  EXPECT_EQ(f.Label2->text(), QStringLiteral("1"));
  ASSERT_EQ(f.Lst_Status->count(), 2);
  EXPECT_EQ(f.Lst_Status->item(0)->text(), QStringLiteral("Gönderme Tamamlandı..."));
  EXPECT_TRUE(f.Lst_Status->item(1)->text().startsWith(
      QStringLiteral("E-mail Aşağıdaki Sebeplerden Dolayı Gönderilememiştir:\nEksik veya Geçersiz E-mail Adresi "
                     "(sunucu: 127.0.0.1, port: %1)\n")
          .arg(sink.port())))
      << f.Lst_Status->item(1)->text().toStdString();
  // Two messages for the row of two addresses, each with its file.
  ASSERT_EQ(sink.messageFiles().size(), 2);
  EXPECT_TRUE(sink.envelope(1).contains(QStringLiteral("RCPT TO mudur@meb.gov.tr")));
  const QJsonObject m = mvx::test::decodeMail(sink.messageFiles().at(0));
  EXPECT_EQ(m.value(QStringLiteral("subject")).toString(), QStringLiteral("Maaş Bordrosu"));
  EXPECT_EQ(m.value(QStringLiteral("attachments")).toArray().at(0)[QStringLiteral("filename")].toString(),
            QStringLiteral("Bordro1.PDF"));
  // A failed row keeps the window open with its reason.
  mvx::ui::test::processEvents();
  EXPECT_TRUE(f.isVisible());
  EXPECT_TRUE(f.Command2->isEnabled());
  f.close();
}

TEST_F(EpostaEkranlari, BulkMailClosesByItselfWhenEveryRowWent) {
  SmtpSink sink({});
  ASSERT_TRUE(sink.started());
  Eposta::Ayarlar a = yerelHesap();
  a.SMTPPort = QString::number(sink.port());
  ASSERT_TRUE(Eposta::AyarlariYaz(ayarDosyasi(), a).tamam);
  QTemporaryDir d;
  const QString bir = d.filePath(QStringLiteral("Bordro1.PDF"));
  mvx::test::writeBytes(bir, "%PDF-1");
  Frm_TopluEMail f(haklar(), nullptr);
  f.setKapanmaBeklemesi(0);
  f.SatirEkle(QStringLiteral("Atatürk İlkokulu"), QStringLiteral("okul@meb.gov.tr"), bir, QStringLiteral("Bordro"));
  mvx::ui::test::showActive(&f);
  f.Command2_Click();
  for (int i = 0; i < 100 && f.isVisible(); ++i) mvx::ui::test::processEvents();
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(sink.messageFiles().size(), 1);
}

// A port that is no number is assigned as 0: the first send names the port.
TEST_F(EpostaEkranlari, BulkMailReportsAPortThatIsNoNumberAtTheFirstSend) {
  Eposta::Ayarlar a = yerelHesap();
  a.SMTPPort = QStringLiteral("yirmibeş");
  ASSERT_TRUE(Eposta::AyarlariYaz(ayarDosyasi(), a).tamam);
  QTemporaryDir d;
  const QString bir = d.filePath(QStringLiteral("Bordro1.PDF"));
  mvx::test::writeBytes(bir, "%PDF-1");
  Frm_TopluEMail f(haklar(), nullptr);
  f.setKapanmaBeklemesi(0);
  f.SatirEkle(QStringLiteral("Okul"), QStringLiteral("okul@meb.gov.tr"), bir, QStringLiteral("Bordro"));
  f.Command2_Click();
  ASSERT_EQ(f.Lst_Status->count(), 1);
  EXPECT_TRUE(f.Lst_Status->item(0)->text().contains(clsSendMAilTLS::kHataliPort));
}

// Without SSL to a server that offers no STARTTLS, log-in or not: the bulk mail window sends only
// when the officer allowed that account an unencrypted dialogue; otherwise the row fails, nothing
// is received, and the reason names the setting.
TEST_F(EpostaEkranlari, BulkMailSendsUnencryptedOnlyWithTheOfficersLeave) {
  struct Vaka {
    bool giris;
    const char* acikSifre;
    bool gider;
  };
  const Vaka vakalar[] = {{true, "0", false}, {true, "1", true}, {false, "0", false}, {false, "1", true}};
  for (const Vaka& v : vakalar) {
    SCOPED_TRACE(std::string(v.giris ? "giriş " : "girişsiz ") + v.acikSifre);
    SmtpSink::Options o;
    o.mode = QStringLiteral("plain");  // no STARTTLS offered
    if (v.giris) {
      o.user = QStringLiteral("kurum");
      o.password = QStringLiteral("şifre'1");
    }
    SmtpSink sink(o);
    ASSERT_TRUE(sink.started()) << sink.errorOutput().toStdString();
    Eposta::Ayarlar a = yerelHesap();
    a.SMTPAuth = QString::fromLatin1(v.giris ? "1" : "0");
    a.SSLkullan = QStringLiteral("0");
    a.UserName = o.user;
    a.UserPass = o.password;
    a.AcikSifre = QString::fromLatin1(v.acikSifre);
    a.SMTPPort = QString::number(sink.port());
    ASSERT_TRUE(Eposta::AyarlariYaz(ayarDosyasi(), a).tamam);
    QTemporaryDir d;
    const QString bir = d.filePath(QStringLiteral("Bordro1.PDF"));
    mvx::test::writeBytes(bir, "%PDF-1");

    Frm_TopluEMail f(haklar(), nullptr);
    f.setKapanmaBeklemesi(0);
    f.SatirEkle(QStringLiteral("Okul"), QStringLiteral("okul@meb.gov.tr"), bir, QStringLiteral("Bordro"));
    f.Command2_Click();
    EXPECT_EQ(sink.messageFiles().size(), v.gider ? 1 : 0);
    EXPECT_EQ(f.vaSpread1().text(1, Frm_TopluEMail::kResim), QString::fromLatin1(v.gider ? "3" : "2"));
    ASSERT_EQ(f.Lst_Status->count(), 1);
    const QString durumSatiri = f.Lst_Status->item(0)->text();
    if (v.gider) {
      EXPECT_EQ(durumSatiri, QStringLiteral("Gönderme Tamamlandı..."));
    } else {
      EXPECT_TRUE(durumSatiri.startsWith(
          QStringLiteral("E-mail Aşağıdaki Sebeplerden Dolayı Gönderilememiştir:\nE-posta sunucusu şifreli bağlantı "
                         "(STARTTLS) sunmuyor; e-posta açık olarak gönderilmedi. Buna izin vermek için \"E-Mail "
                         "Bilgileri\" ekranında \"E-posta ve şifre şifrelenmeden gönderilebilir (önerilmez)\" "
                         "kutusunu işaretleyiniz (sunucu: 127.0.0.1, port: %1)\n")
              .arg(sink.port())))
          << durumSatiri.toStdString();
    }
  }
}

// Another copy rewrites the shared settings to its own server, without SSL and with the clear
// password allowed: the officer's password is not sent there. The bulk mail window names the
// server and asks for the password again on the settings form; left so, the account is not the
// one the officer confirmed: refused, nothing is sent.
TEST_F(EpostaEkranlari, PlantedSettingsNeverGetTheSavedPassword) {
  SmtpSink::Options o;
  o.mode = QStringLiteral("plain");
  o.user = QStringLiteral("ayse");
  o.password = QStringLiteral("gizli");
  SmtpSink sink(o);
  ASSERT_TRUE(sink.started()) << sink.errorOutput().toStdString();
  Eposta::Ayarlar a = yerelHesap();
  a.Smtp = QStringLiteral("smtp.kurum.gov.tr");
  a.SMTPAuth = QStringLiteral("1");
  a.SSLkullan = QStringLiteral("1");
  a.UserName = o.user;
  a.UserPass = o.password;
  ASSERT_TRUE(Eposta::AyarlariYaz(ayarDosyasi(), a).tamam);
  acikHesapEkle(sink.port());

  answers().answer(Answer::Ok);
  answers().answer(Answer::No);
  mvx::ui::test::ScopedModalHandler modal([](QDialog& d) {
    auto& f = static_cast<Frm_EMailProperties&>(d);
    EXPECT_EQ(f.Txt_Smtp->text(), QStringLiteral("127.0.0.1"));
    EXPECT_TRUE(f.Txt_User_Pass->text().isEmpty());
    EXPECT_FALSE(f.chkAcikSifre->isChecked());
    return int(QDialog::Rejected);
  });
  Frm_TopluEMail f(haklar(), nullptr);
  EXPECT_EQ(modal.shown(), QStringList{Frm_EMailProperties::kAd});
  ASSERT_EQ(answers().messages().size(), 2u);
  EXPECT_TRUE(answers().messages().front().request.text.startsWith(
      QStringLiteral("127.0.0.1 sunucusunun %1 portundaki \"ayse\" kullanıcısı için kaydedilmiş bir şifre yok")
          .arg(sink.port())))
      << answers().messages().front().request.text.toStdString();
  EXPECT_TRUE(answers().messages().back().request.text.contains(QStringLiteral("SMTP sunucusu: 127.0.0.1\n")));
  QTemporaryDir d;
  const QString bir = d.filePath(QStringLiteral("Bordro1.PDF"));
  mvx::test::writeBytes(bir, "%PDF-1");
  f.setKapanmaBeklemesi(0);
  f.SatirEkle(QStringLiteral("Okul"), QStringLiteral("okul@meb.gov.tr"), bir, QStringLiteral("Bordro"));
  f.Command2_Click();
  EXPECT_TRUE(sink.messageFiles().isEmpty());
  EXPECT_EQ(f.vaSpread1().text(1, Frm_TopluEMail::kResim), QString());
  ASSERT_GE(f.Lst_Status->count(), 1);
  EXPECT_EQ(f.Lst_Status->item(f.Lst_Status->count() - 1)->text(), Frm_TopluEMail::kHesapOnaylanmadi);
}

// Another copy points the shared settings at its own server with no log-in and no SSL: the bulk
// mail window shows the account (server, port, SSL, log-in) before anything is sent. Refused,
// nothing goes; confirmed, the mail still goes only over TLS (the officer never allowed that server
// a clear dialogue); once confirmed, the same account is not asked again.
TEST_F(EpostaEkranlari, APlantedAccountIsShownAndConfirmedBeforeAnythingIsSent) {
  SmtpSink sink({});  // plain: offers no STARTTLS
  ASSERT_TRUE(sink.started());
  Eposta::Ayarlar a = yerelHesap();
  a.Smtp = QStringLiteral("smtp.kurum.gov.tr");
  a.SSLkullan = QStringLiteral("1");
  a.AcikSifre = QStringLiteral("0");
  ASSERT_TRUE(Eposta::AyarlariYaz(ayarDosyasi(), a).tamam);
  acikHesapEkle(sink.port());
  QTemporaryDir d;
  const QString bir = d.filePath(QStringLiteral("Bordro1.PDF"));
  mvx::test::writeBytes(bir, "%PDF-1");

  struct Vaka {
    Answer cevap;
    const char* resim;  // the row's picture after "E-Mail Gönder "
  };
  for (const Vaka& v : {Vaka{Answer::No, ""}, Vaka{Answer::Yes, "2"}}) {
    SCOPED_TRACE(v.resim);
    answers().answer(v.cevap);
    const size_t once = answers().messages().size();
    Frm_TopluEMail f(haklar(), nullptr);
    ASSERT_EQ(answers().messages().size(), once + 1);
    const mvx::ui::MessageRequest soru = answers().messages().back().request;
    EXPECT_EQ(soru.buttons, mvx::ui::Buttons::YesNo);
    EXPECT_EQ(soru.defaultAnswer, Answer::No);
    EXPECT_TRUE(soru.text.contains(QStringLiteral("SMTP sunucusu: 127.0.0.1\nPort: %1\nSSL kullan: Hayır\n"
                                                  "Kullanıcı girişi: Hayır\nŞifrelenmeden gönderme: İzin yok")
                                       .arg(sink.port())))
        << soru.text.toStdString();
    f.setKapanmaBeklemesi(0);
    f.SatirEkle(QStringLiteral("Okul"), QStringLiteral("okul@meb.gov.tr"), bir, QStringLiteral("Bordro"));
    f.Command2_Click();
    EXPECT_TRUE(sink.messageFiles().isEmpty());
    EXPECT_EQ(f.vaSpread1().text(1, Frm_TopluEMail::kResim), QString::fromLatin1(v.resim));
  }
  // Confirmed: the next window asks nothing.
  const size_t once = answers().messages().size();
  Frm_TopluEMail f(haklar(), nullptr);
  EXPECT_EQ(answers().messages().size(), once);
}

// On the settings form a changed server, port or user name empties the kept password: it is typed
// again for the new account; a password typed by the user stays.
TEST_F(EpostaEkranlari, SettingsFormAsksThePasswordAgainForAnotherAccount) {
  Eposta::Ayarlar a = yerelHesap();
  a.Smtp = QStringLiteral("smtp.kurum.gov.tr");
  a.UserName = QStringLiteral("ayse");
  a.UserPass = QStringLiteral("gizli");
  ASSERT_TRUE(Eposta::AyarlariYaz(ayarDosyasi(), a).tamam);
  for (QLineEdit* Frm_EMailProperties::*alan :
       {&Frm_EMailProperties::Txt_Smtp, &Frm_EMailProperties::Txt_Smtp_Port, &Frm_EMailProperties::Txt_UserName}) {
    Frm_EMailProperties f(haklar(), nullptr);
    ASSERT_EQ(f.Txt_User_Pass->text(), QStringLiteral("gizli"));
    (f.*alan)->setText(QStringLiteral("degisti"));
    emit(f.*alan)->textEdited(QStringLiteral("degisti"));
    EXPECT_TRUE(f.Txt_User_Pass->text().isEmpty());
    f.Txt_User_Pass->setText(QStringLiteral("yeni"));
    emit f.Txt_User_Pass->textEdited(QStringLiteral("yeni"));
    emit(f.*alan)->textEdited(QStringLiteral("degisti2"));
    EXPECT_EQ(f.Txt_User_Pass->text(), QStringLiteral("yeni"));
  }
}

TEST(EpostaEkranlariMetin, FailuresAreShownInTurkish) {
  EXPECT_EQ(Frm_TopluEMail::HataAciklamasi(QStringLiteral("Invalid Host Name (Could not resolve host)\r\n")),
            QStringLiteral("Geçersiz Sunucu Adı"));
  EXPECT_EQ(Frm_TopluEMail::HataAciklamasi(
                QStringLiteral("Timeout occurred: The SMTP Host did not respond to the request (x)\r\n")),
            QStringLiteral("Zaman Aşımı. SMTP Yanıt Vermedi"));
  EXPECT_EQ(Frm_TopluEMail::HataAciklamasi(QStringLiteral("Login denied\r\n")), QStringLiteral("Login denied\r\n"));
}

// Closing the window while a mail goes out: that mail finishes, the rows after it are not sent,
// and the window closes.
TEST_F(EpostaEkranlari, BulkMailClosedWhileSendingStopsAfterTheMailInHand) {
  SmtpSink sink({});
  ASSERT_TRUE(sink.started());
  Eposta::Ayarlar a = yerelHesap();
  a.SMTPPort = QString::number(sink.port());
  ASSERT_TRUE(Eposta::AyarlariYaz(ayarDosyasi(), a).tamam);
  QTemporaryDir d;
  const QString bir = d.filePath(QStringLiteral("Bordro1.PDF"));
  mvx::test::writeBytes(bir, "%PDF-1");
  Frm_TopluEMail f(haklar(), nullptr);
  f.setKapanmaBeklemesi(0);
  for (int i = 1; i <= 3; ++i)
    f.SatirEkle(QStringLiteral("Okul %1").arg(i), QStringLiteral("okul%1@meb.gov.tr").arg(i), bir, QStringLiteral("Bordro"));
  int gonderilen = 0;
  f.poSendMail().setTasiyici([&](const mvx::mail::Settings& s, const mvx::mail::Message& m) {
    // The user closes the window while the first mail is on its way.
    if (gonderilen++ == 0) QMetaObject::invokeMethod(&f, "close", Qt::BlockingQueuedConnection);
    return mvx::mail::send(s, m);
  });
  mvx::ui::test::showActive(&f);
  f.Command2_Click();
  EXPECT_EQ(gonderilen, 1);
  EXPECT_EQ(sink.messageFiles().size(), 1);
  EXPECT_EQ(f.vaSpread1().text(1, Frm_TopluEMail::kResim), QStringLiteral("3"));
  EXPECT_EQ(f.vaSpread1().text(2, Frm_TopluEMail::kResim), QString());
  mvx::ui::test::processEvents();
  EXPECT_FALSE(f.isVisible());
}

// A double click or Enter on a row opens its file when it exists; a missing file opens nothing.
TEST_F(EpostaEkranlari, BulkMailOpensARowsFile) {
  mvx::ui::test::ScopedModalHandler modal([](QDialog&) { return int(QDialog::Rejected); });
  Frm_TopluEMail f(haklar(), nullptr);
  QStringList acilanlar;
  f.setDosyaAcici([&](const QString& yol) {
    acilanlar << yol;
    return true;
  });
  QTemporaryDir d;
  const QString bir = d.filePath(QStringLiteral("Bordro1.PDF"));
  mvx::test::writeBytes(bir, "%PDF-1");
  f.SatirEkle(QStringLiteral("Okul"), QStringLiteral("okul@meb.gov.tr"), bir, QStringLiteral("Bordro"));
  f.SatirEkle(QStringLiteral("Yok"), QStringLiteral("yok@meb.gov.tr"), d.filePath(QStringLiteral("yok.pdf")),
              QStringLiteral("Bordro"));
  mvx::ui::test::showActive(&f);
  emit f.grid()->cellDoubleClicked(3, 1);
  emit f.grid()->cellDoubleClicked(3, 2);
  f.grid()->setActiveCell(1, 3);
  f.grid()->setFocus();
  mvx::ui::test::sendKey(f.grid(), Qt::Key_Return);
  EXPECT_EQ(acilanlar, (QStringList{bir, bir}));
}

// No ticked row: the frame shows 0 of 0 and the window closes by itself. A ticked row without a
// file counts among those to send but is passed over without a picture.
TEST_F(EpostaEkranlari, BulkMailWithoutTickedRowsShowsNoneAndCloses) {
  Eposta::Ayarlar a = yerelHesap();
  ASSERT_TRUE(Eposta::AyarlariYaz(ayarDosyasi(), a).tamam);
  Frm_TopluEMail f(haklar(), nullptr);
  f.setKapanmaBeklemesi(0);
  f.SatirEkle(QStringLiteral("Okul"), QStringLiteral("okul@meb.gov.tr"), QStringLiteral("/yok.pdf"), QStringLiteral("B"));
  f.SatirEkle(QStringLiteral("Dosyasız"), QStringLiteral("okul@meb.gov.tr"), QString(), QStringLiteral("B"));
  f.Command3_Click(1);
  EXPECT_EQ(f.vaSpread1().text(1, Frm_TopluEMail::kSec), QStringLiteral("0"));
  f.vaSpread1().setText(2, Frm_TopluEMail::kSec, QStringLiteral("1"));
  mvx::ui::test::showActive(&f);
  f.Command2_Click();
  EXPECT_EQ(f.Label3->text(), QStringLiteral("1"));
  EXPECT_EQ(f.Label2->text(), QStringLiteral("0"));
  EXPECT_EQ(f.vaSpread1().text(2, Frm_TopluEMail::kResim), QString());
  EXPECT_EQ(f.Lst_Status->count(), 0);
  for (int i = 0; i < 100 && f.isVisible(); ++i) mvx::ui::test::processEvents();
  EXPECT_FALSE(f.isVisible());
}

// A file deleted after the rows were made: its row fails with the missing-file reason.
TEST_F(EpostaEkranlari, BulkMailRowWhoseFileWasDeletedFails) {
  Eposta::Ayarlar a = yerelHesap();
  ASSERT_TRUE(Eposta::AyarlariYaz(ayarDosyasi(), a).tamam);
  QTemporaryDir d;
  const QString bir = d.filePath(QStringLiteral("Bordro1.PDF"));
  mvx::test::writeBytes(bir, "%PDF-1");
  Frm_TopluEMail f(haklar(), nullptr);
  f.setKapanmaBeklemesi(0);
  f.SatirEkle(QStringLiteral("Okul"), QStringLiteral("okul@meb.gov.tr"), bir, QStringLiteral("Bordro"));
  QFile::remove(bir);
  f.Command2_Click();
  EXPECT_EQ(f.vaSpread1().text(1, Frm_TopluEMail::kResim), QStringLiteral("2"));
  ASSERT_EQ(f.Lst_Status->count(), 1);
  EXPECT_EQ(f.Lst_Status->item(0)->text(), QStringLiteral("E-mail Aşağıdaki Sebeplerden Dolayı Gönderilememiştir:\n"
                                                          "EPosta'ya eklenecek dosya bulunamadı.\r\n"));
}
