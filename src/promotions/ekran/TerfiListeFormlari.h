#pragma once
// The list forms of the promotions:
//   frmTerfiListesi     "TERFİ YAPANLAR LİSTESİ": the month's promoted persons, ticked, sorted by
//                       the "Sıralama" options; what could not be read is named before the preview;
//   frmKrmTerfiListesi  "TERFİ YAPANLAR LİSTESİ (KURUM SEÇİMLİ)": the same list for every ticked
//                       institution, each `txtNushaSayisi` times, into one preview; the copies box
//                       must hold a whole number of at least 1 and is stored only with the write
//                       right; the institutions that printed nothing are named;
//   frmKidemListesi     "KIDEM LİSTESİ": the seniority pay list of the chosen pay results.

#include <QDialog>
#include <functional>
#include <memory>

#include "common/ekran/ListeFormu.h"
#include "promotions/KidemListesi.h"
#include "promotions/TerfiListesi.h"
#include "shell/Haklar.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace mvx::liste {
class KurumSecimCercevesi;
}
namespace mvx::ui {
class FormBehavior;
}

namespace TerfiListeFormlariDetay {
// The lists are made before the forms that show them.
struct TerfiMotoru {
  explicit TerfiMotoru(const Donem& donem) : liste(donem) {}
  Terfi::TerfiListesi liste;
};
struct KidemMotoru {
  explicit KidemMotoru(const Donem& donem) : liste(donem) {}
  Terfi::KidemListesi liste;
};
}  // namespace TerfiListeFormlariDetay

class frmTerfiListesi : private TerfiListeFormlariDetay::TerfiMotoru, public mvx::liste::ListeFormu {
 public:
  static inline const QString kBaslik = QStringLiteral("TERFİ YAPANLAR LİSTESİ");
  static inline const QString kOkunamayanlar =
      QStringLiteral("Aşağıdaki personelin terfi bilgileri okunamadı; liste onlar olmadan hazırlandı:\n");

  explicit frmTerfiListesi(const EkranHaklari& haklar, QWidget* parent = nullptr);

  Terfi::TerfiListesi& liste() { return TerfiMotoru::liste; }
  // How the prepared layout is shown (after the unreadable persons are named).
  void setGosterici(Onizleyici gosterici) { gosterici_ = std::move(gosterici); }

 private:
  Onizleyici gosterici_;
};

class frmKrmTerfiListesi : public QDialog {
  Q_OBJECT
 public:
  static inline const QString kBaslik = QStringLiteral("TERFİ YAPANLAR LİSTESİ (KURUM SEÇİMLİ)");
  using Onizleyici = std::function<void(std::unique_ptr<rpt::Report> rapor, QWidget* sahip)>;

  explicit frmKrmTerfiListesi(const EkranHaklari& haklar, QWidget* parent = nullptr);
  ~frmKrmTerfiListesi() override;

  Terfi::KrmTerfiListesi& motor() { return motor_; }
  mvx::liste::KurumSecimCercevesi* kurumCercevesi() const { return kurum_; }
  QLineEdit* nushaKutusu() const { return txtNushaSayisi_; }
  mvx::liste::ListeIlerlemeCercevesi* ilerleme() const { return ilerleme_; }
  void setOnizleyici(Onizleyici onizleyici) { onizleyici_ = std::move(onizleyici); }
  void setOnaySecimi(std::function<void(QWidget* sahip)> onaySecimi);

 public slots:
  // "&Liste Al".
  void Yazdir_Click();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  EkranHaklari haklar_;
  Terfi::KrmTerfiListesi motor_;
  mvx::liste::KurumSecimCercevesi* kurum_;
  QLineEdit* txtNushaSayisi_;
  QPushButton *Yazdir_, *cmdOnay_;
  mvx::liste::ListeIlerlemeCercevesi* ilerleme_;
  mvx::ui::FormBehavior* davranis_;
  std::function<void(QWidget*)> onaySecimi_;
  Onizleyici onizleyici_;
};

class frmKidemListesi : private TerfiListeFormlariDetay::KidemMotoru, public mvx::liste::ListeFormu {
 public:
  static inline const QString kBaslik = QStringLiteral("KIDEM LİSTESİ");

  explicit frmKidemListesi(const EkranHaklari& haklar, QWidget* parent = nullptr);

  Terfi::KidemListesi& liste() { return KidemMotoru::liste; }

  QCheckBox *Chk_Maas = nullptr, *Chk_Kistel = nullptr, *chk_Terfi = nullptr, *chk_Fark = nullptr;
  QListWidget* Cmb_Fark = nullptr;

 private:
  // The boxes into the list's choices.
  void secenekleriOku();
};
