/*
 * Edits the tree of report groups and assigns the designs to groups, both in the report database
 * of dizaynDurumu(). frmSecenekler loads the tree, changes it only on the screen and hands the
 * whole list over when saved. frmGrup shows one row per design and keeps the number of its group
 * in a hidden column, which is what saving reads. In both, yukle must run before use, nothing is
 * written before Kaydet, and the dialog stays open afterwards.
 */
#include "designer/ekran/GrupDiyaloglari.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>
#include <functional>

#include "designer/DizaynDurumu.h"
#include "designer/ekran/Kutular.h"
#include "platform/db/DbError.h"
#include "platform/grid/Sheet.h"
#include "platform/grid/view/GridView.h"
#include "platform/message/MessageService.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/CheckTree.h"
#include "platform/ui/NamedButton.h"

namespace Dizayn {

using mvx::grid::CellFormat;
using mvx::grid::CellRange;
using mvx::grid::GridView;
using mvx::grid::Sheet;
using mvx::ui::Icon;

namespace {

// A plain tree keeps its keys and numbers under the same roles as a CheckTree, so one pair of
// constants serves both kinds.
constexpr int kAnahtarRolu = mvx::ui::CheckTree::kKeyRole;
constexpr int kNoRolu = mvx::ui::CheckTree::kTagRole;

// The names of the tree are edited in a box that takes no more than txtAd holds.
class GrupAdiDuzenleyici : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QWidget* w = QStyledItemDelegate::createEditor(parent, option, index);
    // The base class picks the editor from the cell's value type. Anything other than a line edit
    // is returned unchanged, and a null editor passes through as well.
    if (auto* kutu = qobject_cast<QLineEdit*>(w)) {
      kutu->setObjectName(QStringLiteral("txtGrupAdi"));
      kutu->setMaxLength(kGrupAdiUzunlugu);
    }
    return w;
  }
};

}  // namespace

// Fills a plain tree or a CheckTree; the cast decides which way nodes are added. Parents must come
// before their children in the list, because each parent is looked up among the nodes already
// made. A node whose parent key is not found there goes to the top level.
void GrupAgaciYukle(QTreeWidget* agac, const mvx::db::Database& db) {
  agac->clear();
  auto* kutulu = qobject_cast<mvx::ui::CheckTree*>(agac);
  QHash<QString, QTreeWidgetItem*> ogeler;
  for (const GrupDugumu& d : GrupAgaci(db)) {
    QTreeWidgetItem* ust = d.ustAnahtar.isEmpty() ? nullptr : ogeler.value(d.ustAnahtar);
    QTreeWidgetItem* oge = nullptr;
    if (kutulu) {
      oge = kutulu->addNode(ust, d.anahtar, d.ad, d.no);
    } else {
      oge = ust ? new QTreeWidgetItem(ust) : new QTreeWidgetItem(agac);
      oge->setText(0, d.ad);
      oge->setData(0, kAnahtarRolu, d.anahtar);
      oge->setData(0, kNoRolu, d.no);
    }
    // Top-level groups are opened so that their direct subgroups can be seen at once.
    if (!ust) oge->setExpanded(true);
    ogeler.insert(d.anahtar, oge);
  }
}

// ---- frmSecenekler ------------------------------------------------------------------------------

frmSecenekler::frmSecenekler(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmSecenekler"));
  setWindowTitle(QStringLiteral("Rapor Grubu Tanımlama"));
  auto* ana = new QHBoxLayout(this);
  trvGrup_ = new QTreeWidget(this);
  trvGrup_->setObjectName(QStringLiteral("trvGrup"));
  trvGrup_->setHeaderHidden(true);
  // Clicks and keys do not start an edit; names are edited only through editItem in Ekle and
  // Degistir.
  trvGrup_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // A view does not take ownership of its delegate, so the tree is made its parent to have it
  // deleted.
  trvGrup_->setItemDelegate(new GrupAdiDuzenleyici(trvGrup_));
  trvGrup_->setMinimumSize(300, 320);
  ana->addWidget(trvGrup_, 1);
  auto* dugmeler = new QVBoxLayout;
  QPushButton* ekle = mvx::ui::namedButton(this, QStringLiteral("cmdEkle"), QStringLiteral("&Ekle"));
  cmdCikart_ = mvx::ui::namedButton(this, QStringLiteral("cmdCikart"), QStringLiteral("&Çıkart"));
  cmdDegistir_ = mvx::ui::namedButton(this, QStringLiteral("cmdDegistir"), QStringLiteral("&Değiştir"));
  QPushButton* kaydet = mvx::ui::namedButton(this, QStringLiteral("cmdKaydet"), QStringLiteral("&Kaydet"));
  QPushButton* cikis = mvx::ui::namedButton(this, QStringLiteral("cmdCikis"), QStringLiteral("&Çıkış"));
  // With auto-default off here and on the exit button, no button becomes the default, so Enter
  // that ends a name edit does not press one.
  for (QPushButton* b : {ekle, cmdCikart_, cmdDegistir_, kaydet}) {
    b->setAutoDefault(false);
    dugmeler->addWidget(b);
  }
  dugmeler->addStretch(1);
  cikis->setAutoDefault(false);
  dugmeler->addWidget(cikis);
  ana->addLayout(dugmeler);

  connect(ekle, &QPushButton::clicked, this, [this] { Ekle(); });
  connect(cmdCikart_, &QPushButton::clicked, this, [this] { Cikart(); });
  connect(cmdDegistir_, &QPushButton::clicked, this, [this] { Degistir(); });
  connect(kaydet, &QPushButton::clicked, this, [this] { Kaydet(); });
  connect(cikis, &QPushButton::clicked, this, &QDialog::close);
}

void frmSecenekler::yukle() {
  const mvx::db::Database& db = dizaynDurumu().RaporDb;
  GrupAgaciYukle(trvGrup_, db);
  // Tree items are not editable by default, and editItem would open no editor without this flag.
  for (QTreeWidgetItemIterator it(trvGrup_); *it; ++it) (*it)->setFlags((*it)->flags() | Qt::ItemIsEditable);
  // New groups are numbered on from here, in memory.
  sayac_ = SonGrupNo(db);
  dugmeleriAyarla();
}

// Depends on whether the tree has any group, not on whether one is current, so Degistir and Cikart
// still test the current item.
void frmSecenekler::dugmeleriAyarla() {
  const bool dolu = trvGrup_->topLevelItemCount() > 0;
  cmdDegistir_->setEnabled(dolu);
  cmdCikart_->setEnabled(dolu);
}

// Adds the group at the top level, whichever item is current. The counter rises with each call and
// is not lowered by Cikart, so unsaved groups stay distinct: starting from 7, two additions get 8
// and 9, and removing 9 makes the next one 10.
void frmSecenekler::Ekle() {
  ++sayac_;
  auto* oge = new QTreeWidgetItem(trvGrup_);
  oge->setData(0, kAnahtarRolu, QStringLiteral("r") + GrupAnahtari({}, sayac_));
  oge->setData(0, kNoRolu, sayac_);
  oge->setFlags(oge->flags() | Qt::ItemIsEditable);
  trvGrup_->setCurrentItem(oge);
  dugmeleriAyarla();
  trvGrup_->editItem(oge, 0);
}

void frmSecenekler::Degistir() {
  if (QTreeWidgetItem* oge = trvGrup_->currentItem()) trvGrup_->editItem(oge, 0);
}

void frmSecenekler::Cikart() {
  QTreeWidgetItem* oge = trvGrup_->currentItem();
  if (!oge) return;
  delete oge;  // the groups below it go with it
  trvGrup_->setFocus();
  // Removing the last group empties the tree, which must disable both buttons again.
  dugmeleriAyarla();
}

// Lists the tree depth first, each parent before its children: A with B below it, then C, gives A,
// B, C. The second field stays empty, so a group's place is carried by its key and its position in
// the list. The walker is a std::function because it calls itself.
QList<GrupDugumu> frmSecenekler::dugumler() const {
  QList<GrupDugumu> liste;
  std::function<void(QTreeWidgetItem*)> gez = [&](QTreeWidgetItem* oge) {
    liste << GrupDugumu{oge->data(0, kAnahtarRolu).toString(), {}, oge->text(0), oge->data(0, kNoRolu).toInt()};
    for (int i = 0; i < oge->childCount(); ++i) gez(oge->child(i));
  };
  for (int i = 0; i < trvGrup_->topLevelItemCount(); ++i) gez(trvGrup_->topLevelItem(i));
  return liste;
}

void frmSecenekler::Kaydet() {
  try {
    // The whole tree is passed each time. A removed group leaves no other mark than its absence
    // from this list.
    GruplariKaydet(dizaynDurumu().RaporDb, dugumler());
  } catch (const mvx::db::DbError& e) {
    kutu(e.userMessage(), QStringLiteral("Kayıt İşlemi"), Icon::Critical, this);
    // The tree keeps the user's changes after a failure, so saving can be tried again.
    return;
  }
  kutu(QStringLiteral("Grup tanımları başarı ile kaydedildi."), QStringLiteral("Kayıt İşlemi"), Icon::Information, this);
}

// ---- frmGrup ------------------------------------------------------------------------------------

namespace {
// Also the column count given to the sheet, so this must remain its last column.
constexpr int kGrupNoSutunu = 5;  // hidden: the group number the row holds
}

frmGrup::frmGrup(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmGrup"));
  setWindowTitle(QStringLiteral("Rapor Grubu Atamaları"));
  auto* ana = new QVBoxLayout(this);
  tablo_ = new GridView(this);
  tablo_->setObjectName(QStringLiteral("vspDizaynlar"));
  satirlar_ = std::make_unique<Sheet>(0, kGrupNoSutunu);
  satirlar_->setText(0, 1, QStringLiteral("Rapor No"));
  satirlar_->setText(0, 2, QStringLiteral("Rapor Adı"));
  satirlar_->setText(0, 3, QStringLiteral("Açıklama"));
  satirlar_->setText(0, 4, QStringLiteral("Rapor Grubu"));
  satirlar_->setFormat(CellRange::columns(1, 3), CellFormat::staticText());
  // Set after the range format, which covers column 1 as well.
  satirlar_->setFormat(CellRange::column(1), CellFormat::staticText().aligned(Qt::AlignRight));
  satirlar_->setColWidth(1, 8);
  satirlar_->setColWidth(2, 28);
  satirlar_->setColWidth(3, 28);
  satirlar_->setColWidth(4, 22);
  satirlar_->setColHidden(kGrupNoSutunu, true);
  tablo_->setSheet(satirlar_.get());
  tablo_->setVisibleRowsHint(14);
  tablo_->setMinimumHeight(320);
  ana->addWidget(tablo_, 1);
  auto* dugmeler = new QHBoxLayout;
  QPushButton* kaydet = mvx::ui::namedButton(this, QStringLiteral("cmdKaydet"), QStringLiteral("&Kaydet"));
  QPushButton* cikis = mvx::ui::namedButton(this, QStringLiteral("cmdCikis"), QStringLiteral("&Çıkış"));
  kaydet->setAutoDefault(false);
  cikis->setAutoDefault(false);
  dugmeler->addStretch(1);
  dugmeler->addWidget(kaydet);
  dugmeler->addWidget(cikis);
  ana->addLayout(dugmeler);

  connect(kaydet, &QPushButton::clicked, this, [this] { Kaydet(); });
  connect(cikis, &QPushButton::clicked, this, &QDialog::reject);
  connect(tablo_, &GridView::cellClicked, this, [this](int sutun, int satir) {
    // Row 0 is the header; a click on one of its four visible columns sorts by that column.
    if (satir == 0 && sutun > 0 && sutun < kGrupNoSutunu) DizaynListesiSirala(*satirlar_, sutun);
  });
  // The row keeps the number of the group chosen in its list, so groups of one name stay apart
  // in rows nobody touched.
  connect(tablo_, &GridView::comboSelChanged, this, [this](int sutun, int satir) {
    if (sutun != 4 || satir < 1) return;
    // Entry 0 of the list is the empty one, so entry i belongs to gruplar_[i - 1]: entry 3 stores
    // the number of gruplar_[2]. The empty entry or no choice stores 0, meaning no group.
    const int i = satirlar_->comboIndex(satir, 4);
    satirlar_->setText(satir, kGrupNoSutunu, QString::number(i >= 1 && i <= gruplar_.size() ? gruplar_[i - 1].no : 0));
  });
}

frmGrup::~frmGrup() = default;

void frmGrup::yukle() {
  const mvx::db::Database& db = dizaynDurumu().RaporDb;
  gruplar_ = GrupListesi(db);
  QStringList ogeler{QString()};
  // A group without a name is shown as a space, to differ from the empty first entry.
  for (const GrupSecenegi& g : gruplar_) ogeler << (g.ad.isEmpty() ? QStringLiteral(" ") : g.ad);
  satirlar_->setMaxRows(0);
  satirlar_->setFormat(CellRange::column(4), CellFormat::combo(ogeler));
  for (const DizaynGrubu& d : DizaynGruplari(db)) {
    const int r = satirlar_->appendRow();
    satirlar_->setText(r, 1, QString::number(d.dizaynNo));
    satirlar_->setText(r, 2, d.ad);
    satirlar_->setText(r, 3, d.aciklama);
    const qint32 grup = d.grupNo;
    // With groups numbered 4 and 9, a design in 9 gets entry 2. A design whose number is not in
    // the list gets the empty entry and a hidden 0, so the next save stores it as having no group.
    int secilen = 0;
    for (int i = 0; i < gruplar_.size() && secilen == 0; ++i)
      if (gruplar_[i].no == grup) secilen = i + 1;
    satirlar_->setComboIndex(r, 4, secilen);
    satirlar_->setText(r, kGrupNoSutunu, QString::number(secilen == 0 ? 0 : grup));
  }
  if (satirlar_->maxRows() > 0) tablo_->setActiveCell(1, 4);
}

void frmGrup::Kaydet() {
  QList<GrupAtamasi> atamalar;
  for (int r = 1; r <= satirlar_->maxRows(); ++r)
    atamalar << GrupAtamasi{satirlar_->text(r, 1).toInt(), satirlar_->text(r, kGrupNoSutunu).toInt()};
  try {
    // Lives only inside the try block, so the busy cursor ends before either message box opens.
    mvx::ui::BusyCursor kum;
    GrupAtamalariniKaydet(dizaynDurumu().RaporDb, atamalar);
  } catch (const mvx::db::DbError& e) {
    kutu(e.userMessage(), QStringLiteral("Kayıt İşlemi"), Icon::Critical, this);
    return;
  }
  kutu(QStringLiteral("Grup atamaları başarı ile kaydedildi."), QStringLiteral("Kayıt İşlemi"), Icon::Information, this);
}

}  // namespace Dizayn
