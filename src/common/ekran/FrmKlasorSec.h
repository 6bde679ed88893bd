#pragma once
// The folder picker "Çalışma Yolu": a drive list, a folder list and "&Tamam".
//
// Two ways to use it: Frm_KlasorSec::Klasor_Sec(box) shows it without blocking and writes the
// chosen folder into the text box; Frm_KlasorSec::Sec(parent) shows it modally and returns the
// choice (std::nullopt when the user chose none).

#include <QDialog>
#include <QPointer>
#include <optional>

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

  // Shows a picker modally; the folder chosen with "&Tamam", std::nullopt when it was closed.
  static std::optional<QString> Sec(QWidget* parent = nullptr);
  // The folder "&Tamam" chose (std::nullopt before that).
  const std::optional<QString>& secim() const { return secim_; }

  // The folder the list shows now.
  QString secilenKlasor() const;
  // Points the lists at a drive (a root path); on failure shows the disk message and goes back
  // to the remembered drive. True when the drive was taken.
  bool surucuSec(const QString& kok);
  void klasoreGit(const QString& klasor);

 private:
  void tamam();

  QLabel* lblAciklama_ = nullptr;
  QComboBox* cmbSurucu_ = nullptr;
  QTreeView* lstKlasorler_ = nullptr;
  QPushButton* cmdTamam_ = nullptr;
  QFileSystemModel* model_ = nullptr;
  QString hatirlananSurucu_;
  QPointer<QLineEdit> hedefKutu_;
  std::optional<QString> secim_;
};
