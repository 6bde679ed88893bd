#pragma once
// The folder picker "Çalışma Yolu": a drive list, a folder list and "&Tamam".
//
// Two ways to use it: Frm_KlasorSec::Klasor_Sec(box) shows it without blocking and writes the
// chosen folder into the text box; exec() shows it modally and leaves the choice in
// Durum::SecilenKlasor (empty when the user chose none).

#include <QDialog>
#include <QPointer>

class QComboBox;
class QFileSystemModel;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeView;

class Frm_KlasorSec : public QDialog {
  Q_OBJECT
 public:
  explicit Frm_KlasorSec(QWidget* parent = nullptr);

  // Shows a picker without blocking; "&Tamam" writes its folder into `kutu`.
  static Frm_KlasorSec* Klasor_Sec(QLineEdit* kutu, QWidget* parent = nullptr);

  // The folder the list shows now.
  QString secilenKlasor() const;
  // Points the lists at a drive (a root path); on failure shows the disk message and goes back
  // to the remembered drive. True when the drive was taken.
  bool surucuSec(const QString& kok);
  void klasoreGit(const QString& klasor);

 private:
  void tamam();

  QLabel* Label1 = nullptr;
  QComboBox* Drive1 = nullptr;
  QTreeView* Dir1 = nullptr;
  QPushButton* Command1 = nullptr;
  QFileSystemModel* model_ = nullptr;
  QString hatirlananSurucu_;
  QPointer<QLineEdit> hedefKutu_;
};
