#pragma once
// The bank lists over chosen institutions: "BANKA ÖDEME LİSTESİ" (frmKrmBankaOdemeListesi) and
// "BANKA ŞUBELERİNE GÖRE BANKA LİSTESİ HAZIRLAMA" (frmKrmBankaListesi). Both show the institution
// panel ("Kurum Seçimi": the institutions with their ticks, "Başlangıç" and "Bitiş" by grid
// position, "Tümü İşaretli" and "Tümü İşaretsiz"), the pay kinds, the difference periods and the
// copies; "&Liste Al" (F7) runs the list over the ticked institutions with the progress frame and
// shows the collected pages. The rules are in Banka::KrmBankaOdemeListesi and
// Banka::KrmBankaListesi.
//
// The copies box must hold a whole number of at least 1 before anything runs; it is stored under
// the list's name only with the write right. Institutions without a payroll database are named
// when the run ends; the chosen institution stays the one in force.

#include <QDialog>
#include <functional>
#include <memory>

#include "bank/KrmBankaListeleri.h"
#include "shell/Haklar.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;

namespace mvx::liste {
class ListeIlerlemeCercevesi;
}
namespace mvx::ui {
class FormBehavior;
}
namespace rpt {
class Report;
}

class KrmBankaFormu : public QDialog {
  Q_OBJECT
 public:
  // How the collected pages are shown; the default is the modeless preview window.
  using Onizleyici = std::function<void(std::unique_ptr<rpt::Report> rapor, QWidget* sahip)>;

  ~KrmBankaFormu() override;

  void setOnizleyici(Onizleyici onizleyici) { onizleyici_ = std::move(onizleyici); }
  // What "Onay Seçimi" opens (the approval selection of the form's list); greyed until set.
  void setOnaySecimi(std::function<void(QWidget* sahip)> onaySecimi);

  // "&Liste Al".
  void Yazdir_Click();

 protected:
  // The captions of the pay kinds: "Normal Maaş", "Kıstel Maaş", "Terfi", "Ek Ders", "AGİ".
  struct Etiketler {
    QString maas, kistel, terfi, ekDers, agi;
  };
  KrmBankaFormu(const EkranHaklari& haklar, const QString& listeAdi, const QString& baslik, QWidget* parent);
  // Builds the controls around the engine's institution panel; called once by the subclass.
  void kur(Banka::KurumSecimi& panel, Banka::KrmMaasSecenekleri& secenekler, const Etiketler& etiketler);
  // The run over the ticked institutions.
  virtual Banka::KrmSonuc calistir(int nusha, mvx::liste::ListeIlerleme& ilerleme) = 0;

  // Where the subclass adds its own controls: the left side's pages and the right column.
  QStackedWidget* solSayfalar() const { return solSayfalar_; }
  QVBoxLayout* sagSutun() const { return sagSutun_; }

  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void secenekleriOku();

  EkranHaklari haklar_;
  QString listeAdi_;
  Banka::KurumSecimi* panel_ = nullptr;
  Banka::KrmMaasSecenekleri* secenekler_ = nullptr;
  QStackedWidget* solSayfalar_ = nullptr;
  QVBoxLayout* sagSutun_ = nullptr;
  QLineEdit* txtNushaSayisi_ = nullptr;
  QCheckBox *Chk_Maas_ = nullptr, *Chk_Kistel_ = nullptr, *Chk_Terfi_ = nullptr, *chk_EkDers_ = nullptr,
            *chk_Ogi_ = nullptr, *chk_Fark_ = nullptr;
  QListWidget* Cmb_Fark_ = nullptr;
  QPushButton *Yazdir_ = nullptr, *cmdOnay_ = nullptr;
  mvx::liste::ListeIlerlemeCercevesi* ilerleme_ = nullptr;
  mvx::ui::FormBehavior* davranis_ = nullptr;
  std::function<void(QWidget*)> onaySecimi_;
  Onizleyici onizleyici_;
};

// "BANKA ÖDEME LİSTESİ".
class frmKrmBankaOdemeListesi : public KrmBankaFormu {
  Q_OBJECT
 public:
  static inline const QString kBaslik = QStringLiteral("BANKA ÖDEME LİSTESİ");
  explicit frmKrmBankaOdemeListesi(const EkranHaklari& haklar, QWidget* parent = nullptr);
  Banka::KrmBankaOdemeListesi& motor() { return motor_; }

 protected:
  Banka::KrmSonuc calistir(int nusha, mvx::liste::ListeIlerleme& ilerleme) override;

 private:
  Banka::KrmBankaOdemeListesi motor_;
};

// "BANKA ŞUBELERİNE GÖRE BANKA LİSTESİ HAZIRLAMA": "Banka Seçimi" shows the branches over the
// institutions, where "Tümü İşaretsiz" / "Tümü İşaretli" unticks or ticks them all (the caption
// switches) and "Çı&kış" goes back.
class frmKrmBankaListesi : public KrmBankaFormu {
  Q_OBJECT
 public:
  static inline const QString kBaslik = QStringLiteral("BANKA ŞUBELERİNE GÖRE BANKA LİSTESİ HAZIRLAMA");
  explicit frmKrmBankaListesi(const EkranHaklari& haklar, QWidget* parent = nullptr);
  Banka::KrmBankaListesi& motor() { return motor_; }

 protected:
  Banka::KrmSonuc calistir(int nusha, mvx::liste::ListeIlerleme& ilerleme) override;

 private:
  Banka::KrmBankaListesi motor_;
  QPushButton* cmdBankaIsaret_ = nullptr;
};
