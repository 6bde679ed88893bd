#pragma once
// The dialogs that make a design header: the new design ("Yeni Rapor") and the save-as of the
// open design ("Farklı Kaydet").

#include <QDialog>
#include <functional>

#include "designer/YeniDizayn.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace mvx::ui {
class CheckTree;
}

namespace Dizayn {

class DizaynDeposu;

// "Dizayn - " number " - " name: the design window's caption for an open design.
QString DizaynPenceresiBasligi(qint32 no, const QString& ad);

// "Yeni Rapor": number, name, description, paper and orientation of an empty design.
class frmYeniDizayn : public QDialog {
  Q_OBJECT
 public:
  explicit frmYeniDizayn(QWidget* parent = nullptr);

  // The public values (pblintMarginUst .. pblbytBinlikAyraciDefault) the report settings set; the
  // boxes fill number, name, description, paper and orientation when the header is written.
  YeniDizaynBilgileri pbl;

  // The design window's Kapat: closes the open design, false when the user cancelled.
  std::function<bool()> acikDizayniKapat;
  // The design window opens the empty design just written (lists, caption, catalogue, sections).
  std::function<void(qint32 no, const QString& ad)> dizaynAc;

  void yukle();            // the form's Load
  bool CheckValues();
  void BaslikBilgileriKaydet(qint32 no);
  void Tamam();            // "&Tamam"
  void Gelismis();         // "&Gelişmiş": the report settings in mode 1 over this dialog's values
  YeniDizaynBilgileri bilgiler() const;  // the boxes over the public values

 private:
  void sayfaTuruSecildi(int tur);
  void yonSecildi(bool dikey);
  bool eventFilter(QObject* nesne, QEvent* olay) override;

  QLineEdit* txtlngTabloNo_;
  QLineEdit* txttxtTabloAdi_;
  QLineEdit* txttxtAciklama_;
  QListWidget* lstSayfaTuru_;
  QLineEdit* txtintGenislik_;
  QLineEdit* txtintYukseklik_;
  QRadioButton* optDikey_;
  QRadioButton* optYatay_;
  QLabel* imgDikey_;
  QLabel* imgYatay_;
  QPushButton* cmdGelismis_;
  QPushButton* cmdTamam_;
};

// "Farklı Kaydet": the open design stored under another number, name, description and group.
class frmFarkliKaydet : public QDialog {
  Q_OBJECT
 public:
  explicit frmFarkliKaydet(DizaynDeposu& depo, QWidget* parent = nullptr);

  // The design window takes the new number and caption.
  std::function<void(qint32 no, const QString& baslik)> kaydedildi;

  void yukle();            // the form's Load
  bool CheckValues();
  void Tamam();            // "&Tamam"
  mvx::ui::CheckTree* trvGrup() const { return trvGrup_; }

 private:
  DizaynDeposu& depo_;
  QLineEdit* txtlngTabloNo_;
  QLineEdit* txttxtTabloAdi_;
  QLineEdit* txttxtAciklama_;
  mvx::ui::CheckTree* trvGrup_;
};

}  // namespace Dizayn
