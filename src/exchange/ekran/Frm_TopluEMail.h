#pragma once
// "E-MAİL GÖNDER": sends a prepared list of e-mails, one per row of vaSpread1, each with one file,
// through one mail sender configured from the mail account (emailsmtp.ini). The forms that make
// the documents add the rows and show the window; the user ticks the rows and presses
// "E-Mail Gönder ". Each row shows whether it is being sent, failed or was sent; the reasons of
// failures stay in the status list. The sending runs on a thread of its own while the window
// waits; closing the window stops after the mail in hand. The window closes by itself two
// seconds after the last row only when no row failed. An account (server, port, SSL, log-in)
// other than the one the user confirmed last is shown and confirmed first; refused, nothing is sent.

#include <QDialog>
#include <QList>
#include <atomic>
#include <functional>
#include <memory>

#include "bank/BankaListesiIslemleri.h"
#include "shell/Haklar.h"

class QFrame;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class clsSendMAilTLS;
namespace mvx::grid {
class GridView;
class Sheet;
}  // namespace mvx::grid
namespace mvx::ui {
class FormBehavior;
}

class Frm_TopluEMail : public QDialog {
  Q_OBJECT
 public:
  static inline const QString kAd = QStringLiteral("Frm_TopluEMail");
  // The status line when the user did not confirm the account.
  static inline const QString kHesapOnaylanmadi =
      QStringLiteral("E-posta hesabı onaylanmadığı için hiçbir e-posta gönderilmedi.");
  // Columns of vaSpread1.
  enum Sutun { kResim = 1, kSec, kKurumAdi, kEMail, kDosya, kKonu };
  // The row pictures (column 1's text): being sent, failed, sent.
  enum Resim { kGonderiliyor = 1, kHatali = 2, kGonderildi = 3 };

  // Loads the window: reads the mail account and, when server, name or address is missing, shows
  // the settings form first (with the opener's rights) and reads again.
  explicit Frm_TopluEMail(const EkranHaklari& haklar, QWidget* sahip = nullptr, const QString& ayarDosyasi = {});
  ~Frm_TopluEMail() override;

  // Adds one e-mail at the end, ticked.
  void SatirEkle(const QString& kurumAdi, const QString& adres, const QString& dosya, const QString& konu);
  // The bank list's and the mail senders' way in: the rows, then the window modally over `sahip`.
  static void Goster(const QList<Banka::EPostaAlicisi>& alicilar, const EkranHaklari& haklar, QWidget* sahip);

  void Command3_Click(int index);  // 0 "Tümü İşaretli", 1 "Tümü İşaretsiz"
  void Command2_Click();           // "E-Mail Gönder "
  void Command1_Click();           // "Çı&kış (Esc)"

  mvx::grid::Sheet& vaSpread1() const;
  mvx::grid::GridView* grid() const { return vaSpread1_; }
  clsSendMAilTLS& poSendMail() const { return *poSendMail_; }
  QListWidget* Lst_Status = nullptr;
  QProgressBar* ProgressBar1 = nullptr;
  QFrame* Frm_Aciklama = nullptr;
  QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr;
  QLabel* Lbl_Aciklama = nullptr;
  QPushButton* Command3[2] = {};
  QPushButton* Command2 = nullptr;
  QPushButton* Command1 = nullptr;

  // The wait before closing after the last row (2 s; tests shorten it).
  void setKapanmaBeklemesi(int ms) { kapanmaBeklemesi_ = ms; }
  // Opens a row's file (the desktop's program; tests put their own).
  void setDosyaAcici(std::function<bool(const QString&)> acici) { dosyaAcici_ = std::move(acici); }
  // The failure's explanation in the window's words (the first phrase found replaces it whole).
  static QString HataAciklamasi(const QString& aciklama);

 protected:
  void closeEvent(QCloseEvent* olay) override;
  void reject() override;
  void changeEvent(QEvent* olay) override;
  void showEvent(QShowEvent* olay) override;

 private:
  void EMail_Ayarla();
  void EMail_Gonder();
  void durumSatiri(const QString& metin);
  void satiriAc(int satir);

  EkranHaklari haklar_;
  QString ayarDosyasi_;
  std::unique_ptr<clsSendMAilTLS> poSendMail_;
  mvx::grid::GridView* vaSpread1_ = nullptr;
  mvx::ui::FormBehavior* davranis_ = nullptr;
  QFrame* fraIsaret = nullptr;
  QFrame* Fra_Buttons = nullptr;
  int aktifSatir_ = 0;
  int gonderilecek_ = 0;
  int gonderilen_ = 0;
  bool satirHatali_ = false;
  bool hataVar_ = false;
  bool hesapReddedildi_ = false;  // the user did not confirm the account: nothing is sent
  bool gonderiyor_ = false;
  std::atomic<bool> kapaniyor_{false};
  int kapanmaBeklemesi_ = 2000;
  std::function<bool(const QString&)> dosyaAcici_;
};
