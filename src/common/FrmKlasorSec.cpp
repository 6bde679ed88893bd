/*
 * Lets the user pick a folder through a drive list and a folder tree that are kept in step.
 * Choosing a drive moves the tree to its root, or puts both back on the remembered drive when the
 * new one is not ready. Accepting sends the folder to the text box if there is one, otherwise to
 * the shared state behind durum(). Building a dialog clears that shared choice, so an earlier
 * result has to be read before the next picker is made.
 */
#include "common/FrmKlasorSec.h"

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

#include "common/Durum.h"
#include "common/Formlar.h"
#include "platform/ui/MessageService.h"

Frm_KlasorSec::Frm_KlasorSec(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Frm_KlasorSec"));
  setWindowTitle(QStringLiteral("Çalışma Yolu"));

  Label1 = new QLabel(QStringLiteral("Programınızın çalışma yolunu aşağıdaki listeden seçiniz."), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Drive1 = new QComboBox(this);
  Drive1->setObjectName(QStringLiteral("Drive1"));
  Dir1 = new QTreeView(this);
  Dir1->setObjectName(QStringLiteral("Dir1"));
  Command1 = new QPushButton(QStringLiteral("&Tamam"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command1->setDefault(true);

  model_ = new QFileSystemModel(this);
  model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
  model_->setReadOnly(true);
  // The empty root path leaves the model unrestricted, so the tree can reach each drive;
  // klasoreGit only selects and expands within it and never narrows the view.
  model_->setRootPath(QString());
  Dir1->setModel(model_);
  // Column 0 holds the folder name; the columns after it are file details.
  for (int c = 1; c < model_->columnCount(); ++c) Dir1->hideColumn(c);
  Dir1->header()->hide();
  // A long folder name is shown whole: the tree scrolls sideways instead of cutting it.
  Dir1->header()->setStretchLastSection(false);
  Dir1->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);

  for (const QStorageInfo& s : QStorageInfo::mountedVolumes()) {
    if (s.isValid()) Drive1->addItem(s.rootPath());
  }
  // setCurrentText on a list that is not editable selects only an existing entry, so the fallback
  // root must be in the list before it is used below.
  if (Drive1->findText(QDir::rootPath()) < 0) Drive1->insertItem(0, QDir::rootPath());

  auto* duzen = new QVBoxLayout(this);
  duzen->addWidget(Label1);
  duzen->addWidget(Drive1);
  duzen->addWidget(Dir1, 1);
  duzen->addWidget(Command1, 0, Qt::AlignRight);
  resize(420, 460);

  // The drive the program works on is the one remembered at load.
  const QString baslangic = durum().ProgramYolu.isEmpty() ? QDir::currentPath() : durum().ProgramYolu;
  // Any path inside a volume finds that volume, and rootPath() then gives the entry to select. A
  // path that does not exist gives an invalid result and falls back to the system root.
  const QStorageInfo surucu(baslangic);
  hatirlananSurucu_ = surucu.isValid() ? surucu.rootPath() : QDir::rootPath();
  Drive1->setCurrentText(hatirlananSurucu_);
  klasoreGit(baslangic);
  durum().SecilenKlasor.clear();

  // textActivated fires only on a user's choice, so the setCurrentText calls in surucuSec do not
  // call it again.
  connect(Drive1, &QComboBox::textActivated, this, [this](const QString& kok) { surucuSec(kok); });
  connect(Command1, &QPushButton::clicked, this, &Frm_KlasorSec::tamam);
  genelmodule::CenterForm(this);
}

Frm_KlasorSec* Frm_KlasorSec::Klasor_Sec(QLineEdit* kutu, QWidget* parent) {
  auto* f = new Frm_KlasorSec(parent);
  // The dialog deletes itself once closed, so the returned pointer must not be used after that.
  f->setAttribute(Qt::WA_DeleteOnClose);
  f->hedefKutu_ = kutu;
  f->show();
  return f;
}

QString Frm_KlasorSec::secilenKlasor() const {
  const QModelIndex i = Dir1->currentIndex();
  // With no current row in the tree, the remembered drive's root is the answer.
  return i.isValid() ? QDir::toNativeSeparators(model_->filePath(i)) : hatirlananSurucu_;
}

bool Frm_KlasorSec::surucuSec(const QString& kok) {
  const QStorageInfo s(kok);
  if (!s.isValid() || !s.isReady()) {
    mvx::ui::warning(QStringLiteral("Sürücüye disketin takılı olup olmadığını kontrol ediniz."));
    Drive1->setCurrentText(hatirlananSurucu_);
    klasoreGit(hatirlananSurucu_);
    return false;
  }
  hatirlananSurucu_ = s.rootPath();
  klasoreGit(hatirlananSurucu_);
  return true;
}

void Frm_KlasorSec::klasoreGit(const QString& klasor) {
  const QModelIndex i = model_->index(klasor);
  // A path the model cannot find leaves the selection where it was.
  if (!i.isValid()) return;
  Dir1->setCurrentIndex(i);
  Dir1->scrollTo(i);
  Dir1->expand(i);
}

void Frm_KlasorSec::tamam() {
  const QString klasor = secilenKlasor();
  // hedefKutu_ is a QPointer and turns null if the box is destroyed while the picker is open; the
  // choice then goes to the shared state.
  if (hedefKutu_) hedefKutu_->setText(klasor);
  else durum().SecilenKlasor = klasor;
  accept();
}
