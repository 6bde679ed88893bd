#pragma once
// The free listing's preview: the page engine's page drawn at the chosen zoom, the page buttons,
// "Yazdır (F7)" opening "Yazdırma Seçenekleri" (Form_Serbest_Yazdir), which prints the chosen pages
// with the same engine, one print job per page.

#include "freelists/SerbestSayfaMotoru.h"

#include <QDialog>
#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class QScrollArea;
namespace mvx::ui {
class FormBehavior;
class ProgressPicture;
}

// The page picture: paints one page of the engine at the display ratio.
class SerbestSayfaResmi : public QWidget {
  Q_OBJECT
 public:
  explicit SerbestSayfaResmi(QWidget* parent = nullptr);
  void goster(const rpt::Page& sayfa, double oran);
  const rpt::Page& sayfa() const { return sayfa_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  rpt::Page sayfa_;
  double oran_ = 1;
};

class Form_Serbest_Liste : public QDialog {
  Q_OBJECT
 public:
  static inline const QString kAd = QStringLiteral("Form_Serbest_Liste");

  Form_Serbest_Liste(QWidget* parent, const mvx::serbest::Listeleme& liste, const mvx::serbest::SayfaAyari& ayar);

  // Page `no` at the current zoom; runs Kontrol.
  void Hazirla(int no);
  void Kontrol();
  void Cmd_Sayfa_Degistirme_Click(int index);
  void Cmd_Yazdir_Click();
  void oranSec(int index);  // an entry of the zoom list

  int Aktif_Sayfa_Numarasi() const { return sayfa_; }
  int Sayfa_Sayisi() const { return motor_.sayfaSayisi(); }
  double AktifOran() const { return oran_; }
  const mvx::serbest::SerbestSayfaMotoru& motor() const { return motor_; }
  QString sayfaEtiketi() const;

 private:
  const mvx::serbest::Listeleme& liste_;
  mvx::serbest::SayfaAyari ayar_;
  mvx::serbest::SerbestSayfaMotoru motor_;
  int sayfa_ = 1;
  double oran_ = 0.6;
  QComboBox* Cmb_Oran_;
  QScrollArea* Pic_Back_;
  SerbestSayfaResmi* Pic_Liste_;
  QLabel* Lbl_Sayfa_Numarasi_;
  QPushButton* Cmd_Sayfa_Degistirme_[4];
  QPushButton *Cmd_Yazdir_, *Cmd_Cikis_;
  mvx::ui::FormBehavior* davranis_;
};

class Form_Serbest_Yazdir : public QDialog {
  Q_OBJECT
 public:
  static inline const QString kAd = QStringLiteral("Form_Serbest_Yazdir");
  static inline const QString kYaziciYok = QStringLiteral("Sistemde Yüklü Bir Yazıcı Yok.");

  Form_Serbest_Yazdir(QWidget* parent, const mvx::serbest::SerbestSayfaMotoru& motor);
  // False when there is no printer (the user was told; the form should not be shown).
  bool yaziciVar() const { return yaziciVar_; }

  void Tamam_Click();
  void Iptal_Click();

  // Where each print job goes: a printer for the job of page `sayfa` (tests print to PDF files).
  using YaziciUretici = std::function<std::unique_ptr<QPrinter>(const QString& yazici, int sayfa)>;
  static void yaziciUreticiKoy(YaziciUretici uretici);
  int yazilanIs() const { return yazilanIs_; }

 private:
  const mvx::serbest::SerbestSayfaMotoru& motor_;
  bool yaziciVar_ = false;
  bool iptal_ = false;
  int yazilanIs_ = 0;
  QComboBox* cmbPrinter_;
  QLineEdit *txtBaslangic_, *txtBitis_, *txtKopya_;
  QWidget* Frame1_;
  QLabel* Label4_;
  QWidget* Picture1_;
};
