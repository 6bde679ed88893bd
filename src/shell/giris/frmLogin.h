#pragma once
// The login "Mavrolix Bordro Programına Giriş": opens the shared database, lets the user pick the
// working month and year, checks the name and password (Kullanicilar::GirisYap), runs the data
// check when the program's version changed or the user asks for it, and closes with Accepted.
// What follows a login (the menu-style choice, the institution selection) is run by
// Kabuk::GirisGoster.

#include <QDate>
#include <QDialog>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

class frmLogin : public QDialog {
  Q_OBJECT
 public:
  // The lists start at the period the program handed over when it started itself anew
  // (mvx::common::girisDonemi, used by one login), else at the period last worked in on the
  // program folder, and move to the typed user's own last period (mvx::common::kullaniciDonemi)
  // until a month or year is picked by hand; `bugun` (the clock) only when none is known. The
  // years run from 1990 to the year after the clock's.
  explicit frmLogin(QWidget* sahip = nullptr, const QDate& bugun = QDate::currentDate());

  // The last day of month `aykodu` of year `yilkodu`; 0 for a month that is none.
  static int AySonGunBul(int aykodu, int yilkodu);

  // The month (1..12) and year chosen in the lists.
  int CalismaAyi() const { return ay_; }
  int CalismaYili() const { return yil_; }

  // "&Tamam": the login.
  void cmdOK_Click();
  // The end of the wait after a wrong name or password (a timer calls it; tests too).
  void BeklemeBitti();
  // Whether a try is refused now: the wait after failed ones is not over.
  bool Bekliyor() const { return bekliyor_; }
  // "Çı&kış" (also Esc and closing the window): asks, then closes both databases and ends the
  // program.
  void cmdCancel_Click();

 protected:
  bool eventFilter(QObject* nesne, QEvent* olay) override;
  void showEvent(QShowEvent* olay) override;
  void reject() override;

 private:
  void donemGoster();
  // The period the typed user last worked in, offered in the lists unless the user picked a month
  // or year, or the program handed over the period it was in.
  void donemiOner();
  void VeriKontrolu();
  // After a wrong name or password: the next try waits Kullanicilar::GirisBeklemesi of the
  // failures so far ("&Tamam" disabled meanwhile), kept beyond the program's end
  // (Kullanicilar::BeklemeYaz). No lockout.
  void basarisizGiris();
  void beklemeBaslat(int milisaniye);

  QLineEdit* txtUserName_;
  QLineEdit* txtPassword_;
  QComboBox* cmbCalismaAyi_;
  QComboBox* cmbCalismaYili_;
  QLabel* lblCalismaTarihi_;
  QLabel* lblIlkGiris_ = nullptr;  // the first login's hint
  QCheckBox* chkVersiyonGuncelle_;
  QPushButton* cmdOK_;
  QPushButton* cmdCancel_;
  QFrame* fraDosyaKontrol_;
  QLabel* lblOkul_;
  QLabel* lblYil_;
  int ay_ = 1;
  int yil_ = 1990;
  bool elleSecildi_ = false;
  bool birakilanDonem_ = false;
  int basarisiz_ = 0;
  bool bekliyor_ = false;
  QTimer* beklemeSaati_ = nullptr;
};
