#pragma once
// "BES ŞİRKETLERİ": the private-pension companies of every institution, the grid on the left and
// the company in hand in the boxes on the right. A stored company's code cannot be changed (the
// persons point to it by its code): "YENİ ŞİRKET GİRİŞİ" opens a new company with a free code.
// Saving, a new entry and the standard list need the write right. Leaving a changed company
// (another row, a new entry, the exit) asks first.

#include <QDialog>
#include <array>
#include <optional>

#include "deductions/BesSirketleri.h"
#include "shell/Haklar.h"

class QLineEdit;
class QPushButton;
class QTabWidget;

namespace mvx::grid {
class GridView;
}
namespace mvx::ui {
class FormBehavior;
}

class Frm_BES_Sirketleri : public QDialog {
  Q_OBJECT
 public:
  static inline const QString kYeniKayit = QStringLiteral("YENİ KAYIT");
  static inline const QString kYeniGiris = QStringLiteral("YENİ ŞİRKET GİRİŞİ");
  static inline const QString kYeniCikis = QStringLiteral("YENİ KAYITTAN ÇIK");

  explicit Frm_BES_Sirketleri(const EkranHaklari& haklar, QWidget* parent = nullptr);

  // Fills the grid in code order and shows its first company.
  void SirketleriYukle();
  // Shows the company of grid row `satir` in the boxes (nothing changed).
  void SirketGoster(int satir);
  // "KAYDET": false when nothing was saved (no right, a refusal, a database error; told).
  bool SirketKaydet();
  // Asks before a changed company is left; false when the user cancels.
  bool DegisiklikKontrol();
  // "YENİ ŞİRKET GİRİŞİ" / "YENİ KAYITTAN ÇIK".
  void CMD_YENI_KAYIT_Click();
  // "VARSAYILANLARI YÜKLE".
  void cmd_Standart_Click();

  bool yeniKayitta() const { return !mod_.isEmpty(); }
  std::optional<int> seciliKod() const { return seciliKod_; }
  mvx::ui::FormBehavior& davranis() const { return *davranis_; }

 private:
  BesSirketleri::Girdi girdi() const;
  void AlanlariTemizle();
  void kutulariDoldur(const BesSirketleri::Sirket& s);
  void uyar(const QString& mesaj, const QString& baslik);
  void basliklaTikla(int sutun);

  EkranHaklari haklar_;
  mvx::grid::GridView* SPR_SIRKETLER_;
  QTabWidget* SSTab_SIRKET_ADI_;
  QLineEdit *TXT_KODU_, *TXT_ADI_, *TXT_VERGI_NO_, *TXT_IBAN_NO_, *TXT_HESAP_KODU_;
  std::array<QLineEdit*, 4> TXT_EKONOMIK_KODU_{};
  QPushButton *CMD_YENI_KAYIT_, *CMD_KAYIT_;
  mvx::ui::FormBehavior* davranis_;
  int seciliSatir_ = 0;
  std::optional<int> seciliKod_;
  QString mod_;  // "YENİ KAYIT" while a new company is entered
};
