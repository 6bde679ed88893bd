#pragma once
// The design window's dialogs that manage whole designs: the design selection (open, delete,
// restore), the exchange dialog (export, import, standard designs) with its folder picker and its
// rename dialog.

#include <QDialog>
#include <QList>
#include <functional>
#include <memory>
#include <optional>

#include "designer/DizaynAktarimi.h"

class QComboBox;
class QFileSystemModel;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeView;

namespace mvx::grid {
class GridView;
class Sheet;
}

namespace Dizayn {

// "Rapor Seçimi": bytIslem 0 open, 1 delete, 2 restore.
class frmRaporSecim : public QDialog {
  Q_OBJECT
 public:
  explicit frmRaporSecim(QWidget* parent = nullptr);
  ~frmRaporSecim() override;

  int bytIslem = 0;
  int bytAnaMenuden = 0;
  // Mode 0: closes the window's design and opens the chosen one; false when the close was cancelled.
  std::function<bool(qint32 no)> dizaynAc;

  void yukle();           // the form's Load
  void Tamam();           // "&Aç" / "&Sil" / "&Yükle"
  mvx::grid::GridView* vspDizaynlar() const { return tablo_; }

 private:
  void listele();
  QList<ListelenenDizayn> dizaynlar_;
  QList<QString> silinmeTarihleri_;
  mvx::grid::GridView* tablo_;
  std::unique_ptr<mvx::grid::Sheet> satirlar_;
  QLineEdit* txtAraBul_;
  QPushButton* cmdTamam_;
};

// "İsim Değişikliği": the name an imported formula (bytIslem 1) or screen input (0) takes when
// Rapor.mdb has one of that name. It has no cancel button and no close box.
class frmAktarimSahaAdi : public QDialog {
  Q_OBJECT
 public:
  frmAktarimSahaAdi(int bytIslem, const QString& ad, const QSet<QString>& secilenler, QWidget* parent = nullptr);
  QString strYeniAd;  // the name accepted
 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override {}

 private:
  bool IsimKontrol();
  int bytIslem_;
  QString ad_;
  QSet<QString> secilenler_;
  QLineEdit* txtAd_;
};

// "Dosya Yolunu Seçiniz": the mounted volumes and the folders of the chosen one.
class frmPath : public QDialog {
  Q_OBJECT
 public:
  explicit frmPath(const QString& baslangic, QWidget* parent = nullptr);
  std::optional<QString> strSecilenYol;  // empty when left without "&Tamam"

 private:
  QComboBox* drvAktarim_;
  QTreeView* dirAktarim_;
  QFileSystemModel* model_;
  QLineEdit* txtDosyaYolu_;
};

// "Dizayn Aktarımı": bytIslem 0 export, 1 import, 2 standard designs.
class frmDizaynAktarim : public QDialog {
  Q_OBJECT
 public:
  explicit frmDizaynAktarim(QWidget* parent = nullptr);
  ~frmDizaynAktarim() override;

  int bytIslem = 0;
  int bytAnaMenuden = 0;

  void yukle();        // the form's Load
  void Tamam();        // "&Tamam"
  mvx::grid::GridView* vspDizaynlar() const { return tablo_; }
  QLineEdit* txtDosyaYolu() const { return txtDosyaYolu_; }

 private:
  void DizaynlariListele();
  bool AktarimKontrol();
  QString yol() const;
  mvx::grid::GridView* tablo_;
  std::unique_ptr<mvx::grid::Sheet> satirlar_;
  QLineEdit* txtDosyaYolu_;
  QPushButton* cmdPath_;
};

}  // namespace Dizayn
