#pragma once
// The element dialogs of the design window: number format ("Sayısal Alan Formatı"), date format
// ("Tarih Formatı") and font ("Font Ayarları") of every selected element, and the text of a free
// text element ("Metin Ekle"). The formats show the last selected element and write into every
// selected one, in selection order; changes stay in the store until the design is saved.

#include <QDialog>
#include <functional>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QRadioButton;

namespace Dizayn {

class DizaynDeposu;

// The number picture of txtOutputFormat: "#,##0" or "0", then "." and one "0" per decimal.
QString SayiFormati(bool binlikAyraci, int ondalik);

class frmFormatNumber : public QDialog {
  Q_OBJECT
 public:
  explicit frmFormatNumber(DizaynDeposu& depo, QWidget* parent = nullptr);
  void yukle();
  void Tamam();

 private:
  DizaynDeposu& depo_;
  QCheckBox* chkYaziIle_;
  QCheckBox* chkAyrac_;
  QLineEdit* txtOndalik_;
  QCheckBox* chkSifirGosterme_;
  QCheckBox* chkEksiGosterme_;
};

class frmFormatDate : public QDialog {
  Q_OBJECT
 public:
  explicit frmFormatDate(DizaynDeposu& depo, QWidget* parent = nullptr);
  void yukle();
  void Tamam();

 private:
  DizaynDeposu& depo_;
  QListWidget* lstTarih_;
};

class frmFormatFont : public QDialog {
  Q_OBJECT
 public:
  explicit frmFormatFont(DizaynDeposu& depo, QWidget* parent = nullptr);
  // After OK: the design window redraws the elements, its toolbar and the properties window.
  std::function<void()> degisti;
  void yukle();
  void Tamam();

 private:
  DizaynDeposu& depo_;
  QLineEdit* txtFontName_;
  QListWidget* lstFontName_;
  QLineEdit* txtbytFontSize_;
  QListWidget* lstFontSize_;
  QCheckBox* chkBold_;
  QCheckBox* chkItalik_;
  QCheckBox* chkUnderline_;
  QRadioButton* optLeft_;
  QRadioButton* optCenter_;
  QRadioButton* optRight_;
  QCheckBox* chkUst_;
  QCheckBox* chkAlt_;
  QCheckBox* chkSol_;
  QCheckBox* chkSag_;
};

class frmMetinEkle : public QDialog {
  Q_OBJECT
 public:
  explicit frmMetinEkle(DizaynDeposu& depo, QWidget* parent = nullptr);
  int bytIslem = 0;      // 0 add a new text, 1 change the text of element lngSahaNo
  qint32 lngSahaNo = 0;
  // Adding: the design window arms its placing mode with the text (kind 2, "Metin").
  std::function<void(const QString& metin)> metinYerlestir;
  // Changing: the design window shows the element's new caption.
  std::function<void(qint32 no)> metinDegisti;
  QLineEdit* txttxtMetin() const { return txttxtMetin_; }
  void Tamam();

 private:
  DizaynDeposu& depo_;
  QLineEdit* txttxtMetin_;
};

}  // namespace Dizayn
