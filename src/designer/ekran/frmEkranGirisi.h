#pragma once
// "Ekrandan Girilecek Bilgi Tanımlama": the screen inputs of the design file, defined, renamed,
// retyped and deleted in the store's list; they reach the file with the next save of the design.

#include <QDialog>
#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace Dizayn {

class DizaynDeposu;

class frmEkranGirisi : public QDialog {
  Q_OBJECT
 public:
  explicit frmEkranGirisi(DizaynDeposu& depo, QWidget* parent = nullptr);

  // After a save or a delete: the design window shows the new captions and rebuilds the catalogue.
  std::function<void()> degisti;

  void yukle();     // the form's Load
  void Yeni();      // "&Ekle"
  void Kaydet();    // "&Kaydet"
  void Sil();       // "&Sil" / "&Sahayı Sil" / "&Vazgeç"

 private:
  void listeyiDoldur();
  void girisSecildi(int sira);
  void uyari(const QString& metin, const QString& baslik, QWidget* odak);
  DizaynDeposu& depo_;
  QComboBox* cmbMevcutEkranSahalari_;
  QLineEdit* txtAd_;
  QComboBox* cmbTip_;
  QPushButton* cmdSil_;
  QPushButton* cmdTamam_;
};

}  // namespace Dizayn
