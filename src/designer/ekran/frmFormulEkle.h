#pragma once
// "Formül Tanımlama": the formulas of the design file as rows of tokens over number fields,
// number screen inputs and constants, edited in the store's lists; with the constant dialog
// ("Sabit Değer") and the copy dialog ("Formül Kopyalama").

#include <QDialog>
#include <QList>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace mvx::grid {
class GridView;
class Sheet;
}  // namespace mvx::grid

namespace Dizayn {

class DizaynDeposu;

class frmFormulEkle : public QDialog {
  Q_OBJECT
 public:
  explicit frmFormulEkle(DizaynDeposu& depo, QWidget* parent = nullptr);
  ~frmFormulEkle() override;

  // The constant dialog's result.
  bool blnSabitDeger = false;
  double dblSabitDeger = 0;
  bool blnFromKopyala = false;  // the running save is a copy

  // After a save or a delete: the design window shows the new captions and rebuilds the catalogue.
  std::function<void()> degisti;

  void yukle();                 // the form's Load
  void OgeEkle(int tip);        // the operator and parenthesis buttons (kinds 1-6)
  void SahaEkle(QTreeWidgetItem* dugum);  // a double-click on the tree
  void SabitEkle();             // "&Sabit"
  void GeriAl();                // "&Geri Al"
  void Yeni();                  // "&Yeni Formül"
  void Kopyala();               // "&Kopyala"
  void Sil();                   // "&Formülü Sil" / "&Vazgeç"
  void cmdTamam_Click();        // "&Kaydet"

  // The token row as its cells' texts and hidden codes, the fixed cell first.
  QStringList hucreMetinleri() const;
  QStringList hucreKodlari() const;
  QTreeWidget* trvSahalar() const { return trvSahalar_; }
  QLineEdit* txtAd() const { return txtAd_; }
  QComboBox* cmbMevcutFormuller() const { return cmbMevcutFormuller_; }

 private:
  struct Hucre {
    int tip = 0;      // 1..10
    double deger = -1;
    QString metin;
  };
  void agaciKur();
  void listeyiDoldur();
  void formulSecildi(int sira);
  void satiriCiz();
  void dugmeleriAyarla();
  bool uyari(const QString& metin, const QString& baslik, QWidget* odak = nullptr);

  DizaynDeposu& depo_;
  QList<Hucre> hucreler_;
  qint32 formulNo_ = 0;
  QComboBox* cmbMevcutFormuller_;
  QLineEdit* txtAd_;
  QCheckBox* chkSifirla_;
  QTreeWidget* trvSahalar_;
  mvx::grid::GridView* vspFormul_;
  std::unique_ptr<mvx::grid::Sheet> satir_;
  QList<QPushButton*> islemDugmeleri_;  // + - * /
  QPushButton* cmdAcParantez_;
  QPushButton* cmdKapaParantez_;
  QPushButton* cmdSabitDeger_;
  QPushButton* cmdSil_;
  QPushButton* cmdTamam_;
};

// "Sabit Değer": a number that is not zero, handed to the formula editor.
class frmSabitDeger : public QDialog {
  Q_OBJECT
 public:
  explicit frmSabitDeger(frmFormulEkle& editor, QWidget* parent = nullptr);
  void Tamam();

 private:
  frmFormulEkle& editor_;
  QLineEdit* txtdblSabit_;
};

// "Formül Kopyalama": the name the copy of the edited formula is saved under.
class frmFormulAdi : public QDialog {
  Q_OBJECT
 public:
  explicit frmFormulAdi(frmFormulEkle& editor, QWidget* parent = nullptr);
  void Tamam();

 private:
  frmFormulEkle& editor_;
  QLineEdit* txtAd_;
};

}  // namespace Dizayn
