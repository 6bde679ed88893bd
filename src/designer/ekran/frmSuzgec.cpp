/*
 * Lets the user pick catalogue fields as the filter of the active design. Loading fills the tree
 * first and then looks up each stored field number in it, since the texts of the list come from
 * the tree's nodes. Adding and removing change the list alone; the database is written only on
 * confirmation. Each list entry carries its field number under Qt::UserRole: duplicates are
 * checked by that number and it is what gets saved, while the text is for display.
 */
#include "designer/ekran/frmSuzgec.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include "designer/DizaynDurumu.h"
#include "designer/OrtakRutinler.h"
#include "designer/Suzgec.h"
#include "designer/ekran/Kutular.h"
#include "platform/db/DbError.h"
#include "platform/ui/CheckTree.h"
#include "platform/ui/NamedButton.h"

namespace Dizayn {

using mvx::ui::Icon;

namespace {

// Gives 0 for a null node, the same tag a root carries, so callers can recognise a field with one
// comparison against 1.
qint32 etiket(const QTreeWidgetItem* oge) { return oge ? oge->data(0, mvx::ui::CheckTree::kTagRole).toInt() : 0; }

// Needs a non-null node. A node at the top level has no parent text, so its entry starts with the
// arrow.
QString girdiMetni(const QTreeWidgetItem* oge) {
  const QString ust = oge->parent() ? oge->parent()->text(0) : QString();
  return ust + QStringLiteral(" --> ") + oge->text(0);
}

}  // namespace

void KatalogAgaciYukle(QTreeWidget* agac, const mvx::db::Database& db, const QString& onEk) {
  agac->clear();
  QHash<QString, QTreeWidgetItem*> ogeler;
  for (const Dizayn::KatalogSatiri& k : Dizayn::KatalogSatirlari(db, onEk)) {
    const QString& key = k.txtKey;
    const bool kok = key.size() == 3;
    // QHash::value gives null for an unknown key, which sends the row to the top level. A parent
    // is found only if its row came earlier, so this relies on the rows arriving in key order: a
    // 7-character key looks for its 3-character root.
    QTreeWidgetItem* ust = kok ? nullptr : ogeler.value(KatalogUstAnahtari(key));
    auto* oge = ust ? new QTreeWidgetItem(ust) : new QTreeWidgetItem(agac);
    oge->setText(0, k.txtAciklama);
    oge->setData(0, mvx::ui::CheckTree::kKeyRole, QStringLiteral("r") + key);
    // Roots get 0 and rows without a field number -1, both below 1, so neither can be taken into
    // the filter.
    oge->setData(0, mvx::ui::CheckTree::kTagRole, kok ? 0 : k.lngSahaNo.value_or(-1));
    if (kok) oge->setExpanded(true);
    ogeler.insert(key, oge);
  }
}

frmSuzgec::frmSuzgec(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmSuzgec"));
  setWindowTitle(QStringLiteral("Süzgeç Tanımlama"));
  auto* ana = new QGridLayout(this);
  trvSahalar_ = new QTreeWidget(this);
  trvSahalar_->setObjectName(QStringLiteral("trvSahalar"));
  trvSahalar_->setHeaderHidden(true);
  trvSahalar_->setRootIsDecorated(false);  // lines and plus signs below the root only
  trvSahalar_->setMinimumSize(280, 300);
  lstSuzgec_ = new QListWidget(this);
  lstSuzgec_->setObjectName(QStringLiteral("lstSuzgec"));
  lstSuzgec_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  lstSuzgec_->setMinimumSize(280, 300);
  ana->addWidget(new QLabel(QStringLiteral("Mevcut Sahalar"), this), 0, 0);
  ana->addWidget(new QLabel(QStringLiteral("Süzgeç Sahaları"), this), 0, 2);
  ana->addWidget(trvSahalar_, 1, 0);
  auto* ortadakiler = new QVBoxLayout;
  QPushButton* cmdEkle = mvx::ui::namedButton(this, QStringLiteral("cmdEkle"), QStringLiteral("-->"));
  QPushButton* cmdCikart = mvx::ui::namedButton(this, QStringLiteral("cmdCikart"), QStringLiteral("<--"));
  // An autoDefault button takes Enter while it has the focus; switching it off keeps Enter on the
  // default button, cmdTamam.
  cmdEkle->setAutoDefault(false);
  cmdCikart->setAutoDefault(false);
  ortadakiler->addStretch(1);
  ortadakiler->addWidget(cmdEkle);
  ortadakiler->addWidget(cmdCikart);
  ortadakiler->addStretch(1);
  ana->addLayout(ortadakiler, 1, 1);
  ana->addWidget(lstSuzgec_, 1, 2);
  auto* aciklama = new QGroupBox(QStringLiteral("Açıklama"), this);
  auto* aciklamaDuzen = new QVBoxLayout(aciklama);
  auto* lblAciklama = new QLabel(QStringLiteral("Bir personel için süzgeçe eklenen bütün sahalar boş veya sıfır ise o personel "
                                                "rapora dahil edilmez."),
                                 aciklama);
  lblAciklama->setObjectName(QStringLiteral("lblAciklama"));
  lblAciklama->setWordWrap(true);
  aciklamaDuzen->addWidget(lblAciklama);
  ana->addWidget(aciklama, 2, 0, 1, 3);
  auto* dugmeler = new QHBoxLayout;
  QPushButton* tamam = mvx::ui::namedButton(this, QStringLiteral("cmdTamam"), QStringLiteral("&Tamam"));
  QPushButton* vazgec = mvx::ui::namedButton(this, QStringLiteral("cmdVazgec"), QStringLiteral("&İptal"));
  tamam->setDefault(true);
  vazgec->setAutoDefault(false);
  dugmeler->addStretch(1);
  dugmeler->addWidget(tamam);
  dugmeler->addWidget(vazgec);
  ana->addLayout(dugmeler, 3, 0, 1, 3);

  connect(cmdEkle, &QPushButton::clicked, this, [this] { Ekle(); });
  connect(cmdCikart, &QPushButton::clicked, this, [this] { Cikart(); });
  connect(tamam, &QPushButton::clicked, this, [this] { Tamam(); });
  connect(vazgec, &QPushButton::clicked, this, &QDialog::reject);  // Esc does the same
  connect(trvSahalar_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* oge, int) {
    if (etiket(oge) >= 1) ekle(oge);
  });
  connect(lstSuzgec_, &QListWidget::itemDoubleClicked, this, [this] { Cikart(); });
}

void frmSuzgec::yukle() {
  lstSuzgec_->clear();
  const mvx::db::Database& db = dizaynDurumu().RaporDb;
  try {
    KatalogAgaciYukle(trvSahalar_, db, QStringLiteral("002"));
    // A stored number that has no node in the tree gets no entry, and Tamam later saves just what
    // the list holds.
    for (qint32 sahaNo : SuzgecOku(db, dizaynDurumu().AktifDizaynNo)) {
      for (QTreeWidgetItemIterator it(trvSahalar_); *it; ++it)
        if (etiket(*it) == sahaNo) {
          auto* girdi = new QListWidgetItem(girdiMetni(*it), lstSuzgec_);
          girdi->setData(Qt::UserRole, sahaNo);
          // The first matching node wins, so a number present in several branches is listed once.
          break;
        }
    }
  } catch (const mvx::db::DbError& e) {
    kutu(e.userMessage(), windowTitle(), Icon::Critical, this);
  }
  yatayKaydirmaAyarla();
}

void frmSuzgec::Ekle() { ekle(trvSahalar_->currentItem()); }

void frmSuzgec::ekle(QTreeWidgetItem* oge) {
  const qint32 sahaNo = etiket(oge);
  if (!oge || sahaNo < 1) return;
  // A field already listed is selected instead of being added again.
  for (int i = 0; i < lstSuzgec_->count(); ++i)
    if (lstSuzgec_->item(i)->data(Qt::UserRole).toInt() == sahaNo) {
      lstSuzgec_->setCurrentRow(i);
      return;
    }
  auto* girdi = new QListWidgetItem(girdiMetni(oge), lstSuzgec_);
  girdi->setData(Qt::UserRole, sahaNo);
  lstSuzgec_->setCurrentItem(girdi);
  yatayKaydirmaAyarla();
}

void frmSuzgec::Cikart() {
  if (QListWidgetItem* girdi = lstSuzgec_->currentItem()) {
    // Deleting a QListWidgetItem also takes it out of its list, so no separate removal is needed.
    delete girdi;
    yatayKaydirmaAyarla();
  }
}

void frmSuzgec::yatayKaydirmaAyarla() {
  // The list scrolls sideways as far as its widest entry reaches.
  lstSuzgec_->doItemsLayout();
}

// Hands over the numbers in list order, an empty list included. On a database error the dialog
// stays open with the choices intact, so the user can try again.
void frmSuzgec::Tamam() {
  QList<qint32> sahalar;
  for (int i = 0; i < lstSuzgec_->count(); ++i) sahalar << lstSuzgec_->item(i)->data(Qt::UserRole).toInt();
  try {
    SuzgecKaydet(dizaynDurumu().RaporDb, dizaynDurumu().AktifDizaynNo, sahalar);
  } catch (const mvx::db::DbError& e) {
    kutu(e.userMessage(), windowTitle(), Icon::Critical, this);
    return;
  }
  accept();
}

}  // namespace Dizayn
