#pragma once
// "İŞ BANKASI  ŞUBESİNE GÖRE BANKA E-MAİL GÖNDERME": the bank branch mailer for İş Bankası, which
// is paid per institution account: over the ticked İş Bankası branches and institutions one
// payment list and one bank file of one record per institution, mailed to the bank address of
// "Mail Gönderilecek Banka Bilgileri" (BankaEMail.INI).

#include "exchange/EpostaIsBankasi.h"
#include "exchange/ekran/frmKrmBankaEmail.h"

class QLineEdit;

class frmKrmIsBankasiEmail : public frmKrmBankaEmail {
  Q_OBJECT
 public:
  static inline const QString kAd = QStringLiteral("frmKrmIsBankasiEmail");
  static inline const QString kBaslik = QStringLiteral("İŞ BANKASI  ŞUBESİNE GÖRE BANKA E-MAİL GÖNDERME");

  explicit frmKrmIsBankasiEmail(const EkranHaklari& haklar, QWidget* sahip = nullptr);

  // "Bankalara &Email Gönder": the boxes from BankaEMail.INI, the frame shown.
  void Yazdir_Click();
  // "Ka&ydet &Email Gonder ": the boxes checked and saved, then the run.
  void CmdSave_Click();

  mvx::grid::Sheet& vspKurumBilgi() const { return *kurumBilgi_; }
  Eposta::IsBankasiKutulari kutular() const;

  QGroupBox* FraBankaEmail = nullptr;
  std::array<QLineEdit*, 5> text{};
  QPushButton *CmdSave = nullptr, *CmdExit = nullptr;

 private:
  std::unique_ptr<mvx::grid::Sheet> kurumBilgi_;
};
