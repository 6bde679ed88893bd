/*
 * Lets the user pick a folder from a drive combo and a folder tree that are kept in step through
 * one remembered drive. The constructor starts both at the program's working path; choosing a
 * drive moves the tree to its root, or goes back to the remembered drive when it cannot be read.
 * The OK button stores the tree's current folder, which the modal route returns and the
 * non-blocking route writes into a text box.
 */
#include "common/ekran/FrmKlasorSec.h"

#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStorageInfo>
#include <QTreeView>
#include <QVBoxLayout>

#include "common/durum/Durum.h"
#include "common/ekran/Formlar.h"
#include "platform/message/MessageService.h"
#include "platform/ui/ModalDialogs.h"

Frm_KlasorSec::Frm_KlasorSec(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Frm_KlasorSec"));
  setWindowTitle(QStringLiteral("Çalışma Yolu"));

  lblAciklama_ = new QLabel(QStringLiteral("Programınızın çalışma yolunu aşağıdaki listeden seçiniz."), this);
  lblAciklama_->setObjectName(QStringLiteral("Label1"));
  cmbSurucu_ = new QComboBox(this);
  cmbSurucu_->setObjectName(QStringLiteral("Drive1"));
  lstKlasorler_ = new QTreeView(this);
  lstKlasorler_->setObjectName(QStringLiteral("Dir1"));
  cmdTamam_ = new QPushButton(QStringLiteral("&Tamam"), this);
  cmdTamam_->setObjectName(QStringLiteral("Command1"));
  cmdTamam_->setDefault(true);

  model_ = new QFileSystemModel(this);
  // Only folders and drives pass this filter, so a file can never become the choice.
  model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
  model_->setReadOnly(true);
  model_->setRootPath(QString());
  lstKlasorler_->setModel(model_);
  // Column 0 holds the folder name; the model's other columns are hidden.
  for (int c = 1; c < model_->columnCount(); ++c) lstKlasorler_->hideColumn(c);
  lstKlasorler_->header()->hide();
  // A long folder name is shown whole: the tree scrolls sideways instead of cutting it.
  lstKlasorler_->header()->setStretchLastSection(false);
  lstKlasorler_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);

  for (const QStorageInfo& s : QStorageInfo::mountedVolumes()) {
    if (s.isValid()) cmbSurucu_->addItem(s.rootPath());
  }
  // Keeps the root path in the combo even when the volume list lacks it, since it is the fallback
  // drive selected below.
  if (cmbSurucu_->findText(QDir::rootPath()) < 0) cmbSurucu_->insertItem(0, QDir::rootPath());

  auto* duzen = new QVBoxLayout(this);
  duzen->addWidget(lblAciklama_);
  duzen->addWidget(cmbSurucu_);
  duzen->addWidget(lstKlasorler_, 1);
  duzen->addWidget(cmdTamam_, 0, Qt::AlignRight);
  resize(420, 460);

  // The drive the program works on is the one remembered at load.
  const QString baslangic = durum().ProgramYolu.isEmpty() ? QDir::currentPath() : durum().ProgramYolu;
  const QStorageInfo surucu(baslangic);
  hatirlananSurucu_ = surucu.isValid() ? surucu.rootPath() : QDir::rootPath();
  cmbSurucu_->setCurrentText(hatirlananSurucu_);
  klasoreGit(baslangic);

  // textActivated fires only on the user's own choice, so the setCurrentText calls here and in
  // surucuSec do not start another drive change.
  connect(cmbSurucu_, &QComboBox::textActivated, this, [this](const QString& kok) { surucuSec(kok); });
  connect(cmdTamam_, &QPushButton::clicked, this, &Frm_KlasorSec::tamam);
  genelmodule::CenterForm(this);
}

Frm_KlasorSec* Frm_KlasorSec::Klasor_Sec(QLineEdit* kutu, QWidget* parent) {
  // The dialog deletes itself once closed, so the returned pointer must not be used after that.
  auto* f = new Frm_KlasorSec(parent);
  f->setAttribute(Qt::WA_DeleteOnClose);
  f->hedefKutu_ = kutu;
  f->show();
  return f;
}

std::optional<QString> Frm_KlasorSec::Sec(QWidget* parent) {
  Frm_KlasorSec f(parent);
  mvx::ui::execModal(f);
  // Only tamam() fills the result, so closing the window any other way returns std::nullopt.
  return f.secim();
}

QString Frm_KlasorSec::secilenKlasor() const {
  const QModelIndex i = lstKlasorler_->currentIndex();
  return i.isValid() ? QDir::toNativeSeparators(model_->filePath(i)) : hatirlananSurucu_;
}

bool Frm_KlasorSec::surucuSec(const QString& kok) {
  const QStorageInfo s(kok);
  if (!s.isValid() || !s.isReady()) {
    mvx::ui::warning(QStringLiteral("Sürücüye disketin takılı olup olmadığını kontrol ediniz."));
    // Combo and tree go back together; otherwise the combo would name a drive the tree does not
    // show.
    cmbSurucu_->setCurrentText(hatirlananSurucu_);
    klasoreGit(hatirlananSurucu_);
    return false;
  }
  hatirlananSurucu_ = s.rootPath();
  klasoreGit(hatirlananSurucu_);
  return true;
}

void Frm_KlasorSec::klasoreGit(const QString& klasor) {
  const QModelIndex i = model_->index(klasor);
  // A path the model does not know leaves the tree where it was.
  if (!i.isValid()) return;
  lstKlasorler_->setCurrentIndex(i);
  lstKlasorler_->scrollTo(i);
  lstKlasorler_->expand(i);
}

void Frm_KlasorSec::tamam() {
  const QString klasor = secilenKlasor();
  // The pointer is null in the modal route, and also when the box was destroyed while the picker
  // stood open.
  if (hedefKutu_) hedefKutu_->setText(klasor);
  secim_ = klasor;
  accept();
}
