/*
 * Shows the mail account stored in a settings file for editing and writes it back when the user
 * accepts. The constructor builds the fields, connects the signals and then calls Form_Load, which
 * fills the fields from the file named by dosya_. Cmd_Tamam_Click checks the entries, gathers them
 * into one Eposta::Ayarlar and saves that to the same file; the form closes only if the save
 * succeeds. The flag kayitliSifre_ ties a loaded password to its account, so editing the server,
 * port or user name discards it.
 */
#include "exchange/ekran/Frm_EMailProperties.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/durum/Durum.h"
#include "common/Metinler.h"
#include "exchange/EpostaAyarlari.h"
#include "platform/message/MessageService.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/ModalDialogs.h"
#include "platform/ui/NamedButton.h"

namespace {

const QString kBaslik = Module_Ortak::ProgramAdi();

QLineEdit* alan(QWidget* sahip, const QString& ad) {
  auto* e = new QLineEdit(sahip);
  e->setObjectName(ad);
  return e;
}

}  // namespace

Frm_EMailProperties::Frm_EMailProperties(const EkranHaklari& haklar, QWidget* sahip, const QString& dosya)
    : QDialog(sahip), haklar_(haklar), dosya_(dosya.isEmpty() ? Eposta::ayarDosyasi(durum().ProgramYolu) : dosya) {
  setObjectName(kAd);
  setWindowTitle(genelmodule::FormCaption(QStringLiteral("E-Mail Bilgileri")));

  Txt_Smtp = alan(this, QStringLiteral("Txt_Smtp"));
  Txt_AdSoyad = alan(this, QStringLiteral("Txt_AdSoyad"));
  Txt_EMail = alan(this, QStringLiteral("Txt_EMail"));
  Txt_UserName = alan(this, QStringLiteral("Txt_UserName"));
  Txt_User_Pass = alan(this, QStringLiteral("Txt_User_Pass"));
  Txt_User_Pass->setEchoMode(QLineEdit::Password);
  Txt_Smtp_Port = alan(this, QStringLiteral("Txt_Smtp_Port"));
  chkSMTPAuth = new QCheckBox(QStringLiteral("SMTP Kullanıcı Bilgi Kontrolü"), this);
  chkSMTPAuth->setObjectName(QStringLiteral("chkSMTPAuth"));
  chkSSL = new QCheckBox(QStringLiteral("SSL Kullan"), this);
  chkSSL->setObjectName(QStringLiteral("chkSSL"));
  chkAcikSifre = new QCheckBox(Eposta::kAcikSifreKutusu, this);
  chkAcikSifre->setObjectName(QStringLiteral("chkAcikSifre"));
  Cmd_Tamam = mvx::ui::namedButton(this, QStringLiteral("Cmd_Tamam"), QStringLiteral("&TAMAM"));
  Cmd_Iptal = mvx::ui::namedButton(this, QStringLiteral("Cmd_Iptal"), QStringLiteral("İ&PTAL"));

  auto* izgara = new QGridLayout;
  const std::pair<const char*, QLineEdit*> satirlar[] = {
      {"SMTP Server :", Txt_Smtp},          {"Ad Soyad     :", Txt_AdSoyad},
      {"E-Mail Adresi :", Txt_EMail},       {"Kullanıcı Adı   :", Txt_UserName},
      {"Kullanıcı Şifre :", Txt_User_Pass},
  };
  // The loop fills rows 0 to 4, with the label in column 0 and the field across columns 1 to 3. It
  // leaves r at 5, so the log-in box takes row 5, the port and SSL share row 6, and chkAcikSifre
  // takes row 7.
  int r = 0;
  for (const auto& [yazi, e] : satirlar) {
    auto* l = new QLabel(QString::fromUtf8(yazi), this);
    l->setBuddy(e);
    izgara->addWidget(l, r, 0);
    izgara->addWidget(e, r++, 1, 1, 3);
  }
  izgara->addWidget(chkSMTPAuth, r++, 1, 1, 3);
  auto* portEtiketi = new QLabel(QStringLiteral("SMTP Port   :"), this);
  portEtiketi->setBuddy(Txt_Smtp_Port);
  izgara->addWidget(portEtiketi, r, 0);
  izgara->addWidget(Txt_Smtp_Port, r, 1);
  izgara->addWidget(chkSSL, r++, 2, 1, 2);
  izgara->addWidget(chkAcikSifre, r++, 1, 1, 3);
  izgara->setColumnStretch(1, 1);
  izgara->setColumnStretch(3, 1);
  Txt_Smtp->setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('x')) * 36);
  Txt_Smtp_Port->setMaximumWidth(fontMetrics().horizontalAdvance(QLatin1Char('9')) * 10);

  auto* dugmeler = new QHBoxLayout;
  dugmeler->addStretch(1);
  dugmeler->addWidget(Cmd_Tamam);
  dugmeler->addWidget(Cmd_Iptal);
  auto* ana = new QVBoxLayout(this);
  ana->addLayout(izgara);
  ana->addLayout(dugmeler);

  davranis_ = new mvx::ui::FormBehavior(this);
  davranis_->setWriteRight(haklar_.yazma);
  davranis_->bindCaptionKeys();
  // The kept password belongs to the server, port and user it was saved for.
  for (QLineEdit* hesap : {Txt_Smtp, Txt_Smtp_Port, Txt_UserName})
    connect(hesap, &QLineEdit::textEdited, this, [this] {
      // textEdited reports only the user's typing, so the setText calls in Form_Load do not
      // trigger this. Once the flag is down, further edits leave the password box alone: a user
      // who changes the server and then types a new password can still correct the port without
      // losing it.
      if (!kayitliSifre_) return;
      kayitliSifre_ = false;
      Txt_User_Pass->clear();
    });
  // A password typed by hand is no longer the kept one, so a later change of server, port or user
  // name does not clear it.
  connect(Txt_User_Pass, &QLineEdit::textEdited, this, [this] { kayitliSifre_ = false; });
  connect(Cmd_Tamam, &QPushButton::clicked, this, &Frm_EMailProperties::Cmd_Tamam_Click);
  connect(Cmd_Iptal, &QPushButton::clicked, this, &Frm_EMailProperties::Cmd_Iptal_Click);
  // Runs after the fields exist, since it writes straight into them.
  Form_Load();
  davranis_->centerOverMainWindow();
}

Frm_EMailProperties::~Frm_EMailProperties() = default;

// The dialog's result is not handed back. A caller that needs the account reads the settings file
// again afterwards, as the file holds whatever was saved.
void Frm_EMailProperties::Goster(const EkranHaklari& haklar, QWidget* sahip) {
  Frm_EMailProperties f(haklar, sahip);
  mvx::ui::execModal(f);
}

void Frm_EMailProperties::Form_Load() {
  const Eposta::Ayarlar a = Eposta::AyarlariOku(dosya_);
  // No server: the form's initial state (the server field starts empty).
  if (a.Smtp.isEmpty()) return;
  Txt_Smtp->setText(a.Smtp);
  Txt_AdSoyad->setText(a.AdSoyad);
  Txt_EMail->setText(a.EMail);
  Txt_UserName->setText(a.UserName);
  Txt_User_Pass->setText(a.UserPass);
  // Raised only when a password was really loaded; with an empty one there is nothing for an
  // account change to clear.
  kayitliSifre_ = !a.UserPass.isEmpty();
  // The flags are stored as text, and only "1" ticks a box: "0", an empty value or anything else
  // leaves it unticked.
  chkSMTPAuth->setChecked(a.SMTPAuth == QStringLiteral("1"));
  Txt_Smtp_Port->setText(a.SMTPPort.isEmpty() ? QStringLiteral("587") : a.SMTPPort);
  chkSSL->setChecked(a.SSLkullan == QStringLiteral("1"));
  chkAcikSifre->setChecked(a.AcikSifre == QStringLiteral("1"));
}

void Frm_EMailProperties::Cmd_Tamam_Click() {
  // The right is tested before the entries, so a user without it gets the refusal at once and
  // nothing is written.
  if (!haklar_.yazma) {
    mvx::ui::showMessage({mvx::ui::kWriteRefusalText, mvx::ui::kWriteRefusalTitle, mvx::ui::Icon::Warning}, this);
    return;
  }
  // Shows the message first and then moves the focus to the field at fault. It returns void, which
  // lets the checks below report and leave in a single return statement, so only the first missing
  // entry is reported.
  const auto bilgi = [this](const QString& metin, QLineEdit* alan) {
    mvx::ui::showMessage({metin, kBaslik, mvx::ui::Icon::Information}, this);
    alan->setFocus();
  };
  // Trimming serves the test alone: a field of blanks counts as empty, while the text that is
  // saved keeps its blanks.
  if (Txt_Smtp->text().trimmed().isEmpty())
    return bilgi(QStringLiteral("E-Mail'inizin yerine ulaşması için SMTP Server adını doğru olarak girmeniz gerekir."),
                 Txt_Smtp);
  if (Txt_AdSoyad->text().trimmed().isEmpty())
    return bilgi(QStringLiteral("E-Mail'inizin yerine ulaşması için Adınız ve Soyadınızı giriniz."), Txt_AdSoyad);
  if (Txt_EMail->text().trimmed().isEmpty())
    return bilgi(QStringLiteral("E-Mail'inizin yerine ulaşması için E-Mail adresinizi giriniz."), Txt_EMail);
  // Without SSL the dialogue is encrypted when the server offers it; the mail (and the password)
  // go in clear only to a server that does not, and only with the box ticked.
  if (!chkSSL->isChecked() && chkAcikSifre->isChecked() &&
      !mvx::ui::askYesNo(QStringLiteral("SSL kullanılmadığında ve sunucu şifreli bağlantı sunmadığında e-postalar "
                                        "(kullanıcı girişi varsa kullanıcı adı ve şifre de) sunucuya şifrelenmeden, "
                                        "açık olarak gönderilir.\nBilgiler yine de kaydedilsin mi?"),
                         kBaslik, mvx::ui::Answer::No, this))
    return;
  // Filled into the field itself, so the form shows the port that is saved if the write fails and
  // the form stays open.
  if (Txt_Smtp_Port->text().isEmpty()) Txt_Smtp_Port->setText(QStringLiteral("587"));

  Eposta::Ayarlar a;
  a.Smtp = Txt_Smtp->text();
  a.AdSoyad = Txt_AdSoyad->text();
  a.EMail = Txt_EMail->text();
  a.UserName = Txt_UserName->text();
  a.UserPass = Txt_User_Pass->text();
  // These are the strings that Form_Load compares with, so both sides must keep the same "1".
  a.SMTPAuth = chkSMTPAuth->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
  a.SMTPPort = Txt_Smtp_Port->text();
  a.SSLkullan = chkSSL->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
  a.AcikSifre = chkAcikSifre->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
  const Eposta::KayitSonucu k = Eposta::AyarlariYaz(dosya_, a);
  if (!k.tamam) {
    mvx::ui::showMessage({k.hata, kBaslik, mvx::ui::Icon::Critical}, this);
    return;  // nothing lost: the form stays open with what was typed
  }
  // The settings are already written at this point. The message only tells the user that the
  // password lasts until the program ends, and the form then closes as after any other successful
  // save.
  if (k.sifreYeri == Eposta::SifreYeri::Bellek)
    mvx::ui::showMessage({QStringLiteral("Bu bilgisayarda şifre saklanacak bir anahtarlık bulunamadı. Şifre dosyaya "
                                         "yazılmadı; program kapanana kadar hatırlanacaktır."),
                          kBaslik, mvx::ui::Icon::Information},
                         this);
  accept();
}

void Frm_EMailProperties::Cmd_Iptal_Click() { reject(); }
