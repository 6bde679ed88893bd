#pragma once
// "E-Mail Bilgileri": the program's SMTP account (exchange/EpostaAyarlari.h). Opened modally by the
// bulk mail window, the bank list and the mail senders, with the write right of its opener.
// "&TAMAM" checks server, name and address, asks before saving an account without SSL that may go
// unencrypted (the box `chkAcikSifre` ticked: to a server without STARTTLS the mail and the password
// would cross the network in clear), writes the file in one save and closes; "İ&PTAL" closes
// without writing. The password field is masked; the password itself goes to the keyring.

#include <QDialog>

#include "shell/Haklar.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
namespace mvx::ui {
class FormBehavior;
}

class Frm_EMailProperties : public QDialog {
  Q_OBJECT
 public:
  static inline const QString kAd = QStringLiteral("Frm_EMailProperties");

  // dosya: the settings file; empty gives the program folder's emailsmtp.ini.
  explicit Frm_EMailProperties(const EkranHaklari& haklar, QWidget* sahip = nullptr, const QString& dosya = {});
  ~Frm_EMailProperties() override;

  // Shows the form modally over `sahip`.
  static void Goster(const EkranHaklari& haklar, QWidget* sahip);

  void Cmd_Tamam_Click();
  void Cmd_Iptal_Click();

  QLineEdit* Txt_Smtp = nullptr;
  QLineEdit* Txt_AdSoyad = nullptr;
  QLineEdit* Txt_EMail = nullptr;
  QLineEdit* Txt_UserName = nullptr;
  QLineEdit* Txt_User_Pass = nullptr;
  QLineEdit* Txt_Smtp_Port = nullptr;
  QCheckBox* chkSMTPAuth = nullptr;
  QCheckBox* chkSSL = nullptr;
  QCheckBox* chkAcikSifre = nullptr;  // the password may go to a server that offers no encryption
  QPushButton* Cmd_Tamam = nullptr;
  QPushButton* Cmd_Iptal = nullptr;

 private:
  void Form_Load();

  EkranHaklari haklar_;
  QString dosya_;
  mvx::ui::FormBehavior* davranis_ = nullptr;
  // The password box holds the password kept for the account the form opened with (not typed):
  // a change of server, port or user name empties it, so that it is asked again.
  bool kayitliSifre_ = false;
};
