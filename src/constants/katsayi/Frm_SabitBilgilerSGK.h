#pragma once
// Frm_SabitBilgilerSGK "SABİT BİLGİLER": the constants screen of the tabbed main window. It keeps
// the part of the active month's constants that the simplified menu offers (SGK premium rates
// and limits, the salary coefficient, minimum wage, stamp-duty and private-pension rates,
// disability deductions, daily hour limits, two switches, the officers, the address, the
// official title lines and approval blocks, the income-tax brackets), the institution's name and
// ministry school code in Okullar, and copies the month's constants to other months and to other
// institutions.
//
// Registered as "Frm_SabitBilgilerSGK" (KatsayiEkranlari::Kaydet); keeps the write right it was
// made with. Every change (save, copies, defaults) tests that right.

#include <QDialog>
#include <array>

#include "constants/katsayi/KatsayiAlanlari.h"
#include "constants/KatsayiIslemleri.h"
#include "shell/Haklar.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;

namespace mvx::grid {
class GridView;
}
namespace mvx::ui {
class FormBehavior;
}
namespace SabitIzgara {
class GelirVergisiIzgarasi;
class KurumAktarmaPaneli;
}

class Frm_SabitBilgilerSGK : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kOnaySatirSayisi = 15;
  static constexpr int kBaslikSatirSayisi = 4;

  explicit Frm_SabitBilgilerSGK(const EkranHaklari& haklar, QWidget* parent = nullptr);
  ~Frm_SabitBilgilerSGK() override;

  // Fills the work-branch list and shows the active month.
  void FormuHazirla();
  void IsKollariYukle();
  // Fills the screen from the active month (the boxes keep their text when it has no row).
  void BilgileriOku();
  // Writes the screen into period `ay` (1..22): its columns, its tax brackets, the institution's
  // name and code. False when refused (no write right, a mistyped number) or failed; the user
  // was told why.
  bool BilgileriKaydet(int ay);

 protected:
  void showEvent(QShowEvent* olay) override;

 private:
  void olustur();
  QWidget* hesaplamaSekmesi();
  QWidget* kurumSekmesi();
  QWidget* onaySekmesi();
  void aktarmaPaneliOlustur();
  void kurumPaneliOlustur();

  bool yazmaHakkiVar(const QString& baslik);
  // The screen as the values of a month; std::nullopt when a box holds a refused number.
  std::optional<Katsayi::KatsayiKaydi> ekraniOku(int ay);

  void ayPaneliAcKapa();
  void aylaraAktar();
  void kurumPaneliAcKapa();
  void kurumlaraAktar();
  void varsayilanlariYukle();
  void mutemetSec();
  void onaylariOlustur();
  void onayListeAktar();
  void resmiBaslikOlustur();
  void ekranAc(const QString& formAdi);

  EkranHaklari haklar_;
  mvx::ui::FormBehavior* davranis_ = nullptr;
  Katsayi::Baglantilar alanlar_;

  QLineEdit* txtKurumAdi_ = nullptr;
  QTabWidget* sekmeler_ = nullptr;
  QComboBox* cmbIsKolu_ = nullptr;
  QLabel* lblAsgariBrut_ = nullptr;
  QLabel* lblAsgariNet_ = nullptr;
  SabitIzgara::GelirVergisiIzgarasi* sprGelirVergisi_ = nullptr;
  QLineEdit* txtMutemetNo_ = nullptr;
  Numaralama::Yukleme mutemet_;  // the paymaster at the number loaded with the month
  QLineEdit* txtMutemetAdi_ = nullptr;
  QLineEdit* txtMutemetSoyadi_ = nullptr;
  QLineEdit* txtMutemetUnvani_ = nullptr;
  QLineEdit* txtItaAdi_ = nullptr;
  QLineEdit* txtItaUnvani_ = nullptr;
  QLineEdit* txtTahakkukAdi_ = nullptr;
  QLineEdit* txtTahakkukSoyadi_ = nullptr;
  QLineEdit* txtTahakkukUnvani_ = nullptr;
  QLineEdit* txtIlAdi_ = nullptr;
  QLineEdit* txtMebOkulKodu_ = nullptr;
  std::array<QLineEdit*, kBaslikSatirSayisi> txtBaslik_{};
  std::array<QLineEdit*, kOnaySatirSayisi> txtOnay_{};

  // The month panel.
  QGroupBox* frmAktarma_ = nullptr;
  std::array<QCheckBox*, 22> check1_{};
  QCheckBox* check2_ = nullptr;
  QProgressBar* progressBar1_ = nullptr;
  // The institution panel.
  QGroupBox* frmKurumAktar_ = nullptr;
  SabitIzgara::KurumAktarmaPaneli* kurumlar_ = nullptr;
};
