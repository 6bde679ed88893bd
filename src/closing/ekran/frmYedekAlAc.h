#pragma once
// The chooser of "Yedekleme İşlemleri": "Yedek Al" leads to the backup form, "Yedek Aç" to the
// restore form, "&Vazgeç" (and Esc) back to the main window. The payroll database is closed while
// it is open; the warning that nobody else may use the program meanwhile blinks.

#include <QDialog>
#include <functional>

#include "shell/EkranKaydi.h"

class QLabel;
class QTimer;

class frmYedekAlAc : public QDialog {
  Q_OBJECT
 public:
  static inline const QString kAd = QStringLiteral("frmYedekAlAc");

  explicit frmYedekAlAc(const EkranIstegi& istek, QWidget* parent = nullptr);

  // "Yedek Al" (false) and "Yedek Aç" (true): the chooser closes, the form opens.
  void formAc(bool acma);
  void Command2_Click();
  QLabel* uyari() const { return Label1_; }
  QLabel* okulNo() const { return lblOkulNo_; }

 private:
  EkranIstegi istek_;
  QLabel *lblOkulNo_, *Label1_;
  QTimer* Timer1_;
};

namespace YedekEkrani {
// Registers frmYedekAlAc, Frm_YedekAlma and Frm_YedekAcma with the screen registry.
void Kaydet();
// Completes a restore a kill stopped (before the login); says so when there was one, and shows
// the reason when it cannot be completed.
void YarimKalanAcmayiTamamla(QWidget* sahip = nullptr);

// How the program starts a new copy of itself after a completed restore, which then ends this one
// (the program registers it). While none is registered, a completed restore ends the program and
// asks the user to start it again.
using YenidenBaslatici = std::function<void()>;
void YenidenBaslaticiKaydet(YenidenBaslatici baslatici);
const YenidenBaslatici& Baslatici();
}  // namespace YedekEkrani
