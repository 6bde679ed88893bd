/*
 * Lets the user edit the codes and descriptions of one reference group at a time. The constructor
 * builds two grids, fills the left one with group names and loads the first group; a click on
 * another group refills the right grid through grupKodlariniYukle. The member grup_ ties the two
 * together: it names the group whose codes are on screen and is the target of the save. Edits pass
 * through degisti, which tells FormBehavior that there is something to save, while Kayit_Islemi
 * does the writing both for the save button and as FormBehavior's save handler.
 */
#include "shell/tanimlar/BilgiTanimlama.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/durum/Durum.h"
#include "common/ekran/Formlar.h"
#include "common/ekran/HataKutusu.h"
#include "common/Metinler.h"
#include "platform/grid/view/GridView.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/FormBehavior.h"
#include "platform/message/MessageService.h"
#include "platform/ui/NamedButton.h"

using mvx::grid::CellFormat;
using mvx::grid::GridView;
using mvx::ui::FormBehavior;

namespace {
// Columns count from 1, and row 0 holds the captions. The description column must stay equal to
// the member sonSutun_ (2): loading writes descriptions through sonSutun_, whereas kodSatirlari
// reads them back through kAciklamaSutunu.
constexpr int kKodSutunu = 1;
constexpr int kAciklamaSutunu = 2;

}  // namespace

Bilgi_Tanimlama::Bilgi_Tanimlama(const EkranHaklari& haklar, QWidget* parent)
    : QDialog(parent), haklar_(haklar) {
  setObjectName(QStringLiteral("Bilgi_Tanimlama"));
  setWindowTitle(genelmodule::FormCaption(QStringLiteral("Bilgi Tanımlama")));

  auto* grupKutusu = new QGroupBox(QStringLiteral("Grup Kodu"), this);
  spreadKod_ = new GridView(grupKutusu);
  spreadKod_->setObjectName(QStringLiteral("spreadKod"));
  spreadKod_->sheet().setMaxCols(1);
  spreadKod_->sheet().setText(0, 1, QStringLiteral("Kod"));
  spreadKod_->sheet().setColWidth(1, 14);
  spreadKod_->setOperationMode(GridView::OperationMode::ReadOnly);
  (new QVBoxLayout(grupKutusu))->addWidget(spreadKod_);

  auto* kodKutusu = new QGroupBox(QStringLiteral("Kod - Açıklama"), this);
  spreadKodAciklama_ = new GridView(kodKutusu);
  spreadKodAciklama_->setObjectName(QStringLiteral("spreadKodAciklama"));
  auto& kodlar = spreadKodAciklama_->sheet();
  kodlar.setMaxCols(sonSutun_);
  kodlar.setText(0, kKodSutunu, QStringLiteral("Kod"));
  kodlar.setText(0, kAciklamaSutunu, QStringLiteral("Açıklama"));
  // Codes are whole numbers from 0 up to the largest signed 32-bit value.
  kodlar.setFormat(mvx::grid::CellRange::column(kKodSutunu), CellFormat::integer(0, 2147483647));
  kodlar.setColWidth(kKodSutunu, 8);
  kodlar.setColWidth(kAciklamaSutunu, 32);
  // Without the write right the codes can be read, not edited.
  kodlar.setLocked(mvx::grid::CellRange::all(), !haklar_.yazma);
  // Enter walks along the row and then down; in the very last cell kodGridiTusu takes the key over
  // and opens a new row.
  spreadKodAciklama_->setEnterAction(GridView::EnterAction::NextColThenRow);
  (new QVBoxLayout(kodKutusu))->addWidget(spreadKodAciklama_);

  cmdVarsayilan_ = mvx::ui::namedButton(this, QLatin1String("cmdVarsayilan"), QStringLiteral("Varsayılan Değerleri Yükle"));
  cmdKayit_ = mvx::ui::namedButton(this, QLatin1String("cmdKayit"), QStringLiteral("Ka&yıt "));
  auto* cmdEkle = mvx::ui::namedButton(this, QLatin1String("cmdSatirEkle"), QStringLiteral("Satır &Ekle"));
  auto* cmdSil = mvx::ui::namedButton(this, QLatin1String("cmdSatirSil"), QStringLiteral("Satır &Sil"));
  auto* cmdCikis = mvx::ui::namedButton(this, QLatin1String("cmdCikis"), QStringLiteral("Çı&kış (ESC)"));

  auto* gridler = new QHBoxLayout;
  gridler->addWidget(grupKutusu, 1);
  gridler->addWidget(kodKutusu, 3);
  auto* dugmeler = new QHBoxLayout;
  for (QPushButton* b : {cmdVarsayilan_, cmdKayit_, cmdEkle, cmdSil, cmdCikis}) dugmeler->addWidget(b);
  auto* ana = new QVBoxLayout(this);
  ana->addLayout(gridler);
  ana->addLayout(dugmeler);
  resize(720, 480);

  davranis_ = new FormBehavior(this);
  davranis_->bindCaptionKeys();
  davranis_->setWriteRight(haklar_.yazma);
  // A copy of the standard question is changed and set again, so that its other settings stay as
  // FormBehavior had them.
  mvx::ui::MessageRequest soru = davranis_->saveQuestion();
  soru.text = QStringLiteral("YAPILAN DEGİŞİKLİKLER KAYIT EDİLSİN Mİ?");
  davranis_->setSaveQuestion(soru);
  davranis_->setSaveHandler([this] { return Kayit_Islemi(); });

  connect(cmdKayit_, &QPushButton::clicked, this, &Bilgi_Tanimlama::kaydetTiklandi);
  connect(cmdEkle, &QPushButton::clicked, this, &Bilgi_Tanimlama::satirEkle);
  connect(cmdSil, &QPushButton::clicked, this, &Bilgi_Tanimlama::satirSil);
  connect(cmdVarsayilan_, &QPushButton::clicked, this, &Bilgi_Tanimlama::varsayilanlariYukle);
  connect(cmdCikis, &QPushButton::clicked, this, &QWidget::close);
  connect(spreadKodAciklama_, &GridView::cellChanged, this, [this] { degisti(true); });
  // Another group: unsaved codes of the group shown are not dropped silently.
  connect(spreadKod_, &GridView::leaveCell, this, [this](int, int row, int, int newRow, bool* cancel) {
    // Moves within the same row and moves to the caption row ask nothing. Setting cancel keeps the
    // grid on the group whose edits are still pending.
    if (newRow != row && newRow >= 1 && !davranis_->confirmLeave()) *cancel = true;
  });
  connect(spreadKod_, &GridView::cellClicked, this, [this](int, int row) {
    // Clicking the group already shown does not reload it, which would throw away edits not yet
    // saved.
    if (row >= 1 && spreadKod_->sheet().text(row, 1) != grup_) grupKodlariniYukle(row);
  });
  connect(spreadKodAciklama_, &GridView::keyDown, this, [this](QKeyEvent* e, bool* handled) {
    if (e->modifiers() == Qt::NoModifier && kodGridiTusu(e->key())) *handled = true;
  });
  // The cell editor gets the keys while a cell is edited: Enter in the last cell still appends.
  connect(spreadKodAciklama_, &GridView::editModeChanged, this, [this](int, int, bool entering, bool) {
    if (!entering) return;
    // Editors are looked up each time editing starts, since the grid may have made a new one.
    // Installing the same filter again on an editor is harmless: Qt does not call it twice.
    for (auto* editor : spreadKodAciklama_->viewport()->findChildren<QLineEdit*>()) editor->installEventFilter(this);
  });

  {
    mvx::ui::BusyCursor kum;
    // Nothing has been edited yet; degisti enables the button once a cell changes.
    cmdKayit_->setEnabled(false);
    kodlari_yukle();
  }
  ilkGrubuYukle();
  genelmodule::CenterForm(this);
}

void Bilgi_Tanimlama::kodlari_yukle() {
  mvx::ui::BusyCursor kum;
  const QStringList gruplar = Tanimlar::TanimGruplari(durum().SabitDb);
  auto& s = spreadKod_->sheet();
  mvx::grid::Sheet::UpdateBatch toplu(s);
  // Going through zero rows drops the old names before the new count is set. The list counts from
  // 0 and the rows from 1, hence i + 1 below.
  s.setMaxRows(0);
  s.setMaxRows(int(gruplar.size()));
  for (int i = 0; i < gruplar.size(); ++i) s.setText(i + 1, 1, gruplar.at(i));
}

// Replaces the code grid with the stored codes of the group in row `satir`. The loading guard
// lives until the end of the method, so degisti ignores cell changes reported during the fill and
// the fresh codes do not count as edits.
void Bilgi_Tanimlama::grupKodlariniYukle(int satir) {
  mvx::ui::BusyCursor kum;
  FormBehavior::LoadingGuard yukleniyor(*davranis_);
  cmdVarsayilan_->setVisible(true);
  grup_ = spreadKod_->sheet().text(satir, 1);
  auto& s = spreadKodAciklama_->sheet();
  {
    mvx::grid::Sheet::UpdateBatch toplu(s);
    s.setMaxRows(0);
    // The fill starts with one blank row, writes into the last row and then appends another. Three
    // stored codes therefore give four rows, the fourth blank for a new entry; a group without
    // codes shows a single blank row.
    s.setMaxRows(1);
    // The permitted description length depends on the group, so the format is set again at each
    // load.
    s.setFormat(mvx::grid::CellRange::column(kAciklamaSutunu), CellFormat::edit(Tanimlar::AciklamaUzunlugu(grup_)));
    for (const Tanimlar::TanimSatiri& k : Tanimlar::GrupKodlari(durum().SabitDb, grup_)) {
      const int son = s.maxRows();
      s.setText(son, kKodSutunu, k.kod);
      s.setText(son, sonSutun_, k.aciklama);
      s.appendRow();
    }
  }
  // The codes shown are the stored ones.
  davranis_->setChanged(false);
  cmdKayit_->setEnabled(false);
}

// Returns the rows in grid order and unfiltered, so the blank row left at the end by loading is
// part of the result. Whatever takes this list has to cope with rows whose code and description
// are empty.
QList<Tanimlar::TanimSatiri> Bilgi_Tanimlama::kodSatirlari() const {
  const auto& s = spreadKodAciklama_->sheet();
  QList<Tanimlar::TanimSatiri> satirlar;
  satirlar.reserve(s.maxRows());
  for (int r = 1; r <= s.maxRows(); ++r) satirlar.append({s.text(r, kKodSutunu), s.text(r, kAciklamaSutunu)});
  return satirlar;
}

// Does not check the write right and does not clear the changed flag; kaydetTiklandi does both
// around it. The result tells the caller whether the edits may be treated as stored.
bool Bilgi_Tanimlama::Kayit_Islemi() {
  if (grup_.isEmpty()) return false;
  const QList<Tanimlar::TanimSatiri> satirlar = kodSatirlari();
  // Duplicates are looked for before the database is touched, so a refused grid leaves the stored
  // group as it was and the user can correct the rows on screen.
  if (const auto m = Tanimlar::MukerrerKodBul(satirlar)) {
    mvx::ui::showMessage({Tanimlar::MukerrerKodMesaji(*m), Tanimlar::kMukerrerKodBasligi, mvx::ui::Icon::Critical},
                         this);
    return false;
  }
  try {
    Tanimlar::GrupKodlariniKaydet(durum().SabitDb, grup_, satirlar);
  } catch (const std::exception& hata) {
    Module_Ortak::GenelHata(hata, QStringLiteral("Bilgi_Tanimlama:Kayit_Islemi"), QVariant(true));
    return false;
  }
  return true;
}

void Bilgi_Tanimlama::kaydetTiklandi() {
  if (!davranis_->requireWriteRight()) return;
  // A refused save keeps the changes pending: the flag and the button stay.
  if (!Kayit_Islemi()) return;
  // Reached after a successful write only, so the disabled button and the cleared flag agree with
  // what is stored.
  cmdKayit_->setEnabled(false);
  davranis_->setChanged(false);
}

// Records an edit unless the user may not write or the grid is being filled. With `kayitAcilsin`
// false the form counts as changed but the save button keeps its state.
void Bilgi_Tanimlama::degisti(bool kayitAcilsin) {
  if (!haklar_.yazma || davranis_->isLoading()) return;
  davranis_->markChanged();
  if (kayitAcilsin) cmdKayit_->setEnabled(true);
}

// With five rows and row 2 active, the new row goes in at 2; with row 5 active, or no active row,
// it is appended as row 6.
void Bilgi_Tanimlama::satirEkle() {
  if (!davranis_->requireWriteRight()) return;
  auto& s = spreadKodAciklama_->sheet();
  const int aktif = spreadKodAciklama_->activeRow();
  if (aktif >= 1 && aktif < s.maxRows())
    s.insertRowsAt(aktif);
  else
    s.appendRow();
  // A row that is still blank does not enable the save button by itself; changing a cell does.
  degisti(false);
}

void Bilgi_Tanimlama::satirSil() {
  if (!davranis_->requireWriteRight()) return;
  auto& s = spreadKodAciklama_->sheet();
  const int aktif = spreadKodAciklama_->activeRow();
  // Without rows or without an active row there is nothing to delete, and the form must not be
  // marked as changed.
  if (s.maxRows() < 1 || aktif < 1) return;
  s.deleteRows(aktif);
  degisti(true);
}

void Bilgi_Tanimlama::varsayilanlariYukle() {
  if (!davranis_->requireWriteRight()) return;
  const mvx::ui::Answer cevap = mvx::ui::showMessage(
      {QStringLiteral("Varsayılan değerler kaydediliyor. Devam etmek istediğinizden emin misiniz?"),
       Module_Ortak::ProgramAdi(), mvx::ui::Icon::Question, mvx::ui::Buttons::YesNo, mvx::ui::Answer::Yes},
      this);
  if (cevap != mvx::ui::Answer::Yes) return;
  try {
    Tanimlar::VarsayilanTanimlariYukle(durum().SabitDb);
  } catch (const std::exception& hata) {
    Module_Ortak::GenelHata(hata, QStringLiteral("General:TanimlamalarKontrol"));
  }
  davranis_->setChanged(false);  // the defaults replace what was shown
  // Forgetting the group makes the comparison in ilkGrubuYukle fail, so the first group is read
  // again even if it was the one on screen before the defaults were loaded.
  grup_.clear();
  kodlari_yukle();
  ilkGrubuYukle();
}

// Shows the first group, or leaves the code grid alone when there are no groups. The comparison
// with grup_ loads the codes if moving the active cell has not done so, and avoids a second read
// if it has.
void Bilgi_Tanimlama::ilkGrubuYukle() {
  if (spreadKod_->sheet().maxRows() < 1) return;
  spreadKod_->setActiveCell(1, 1);  // loads the group when the active row changes
  if (grup_ != spreadKod_->sheet().text(1, 1)) grupKodlariniYukle(1);
}

// Returns true when the key has been dealt with here and must go no further. Both the grid's
// keyDown signal and the cell editor's event filter call it, so Enter acts the same whether or not
// a cell is being edited.
bool Bilgi_Tanimlama::kodGridiTusu(int key) {
  if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
  auto& s = spreadKodAciklama_->sheet();
  if (spreadKodAciklama_->activeRow() != s.maxRows() || spreadKodAciklama_->activeCol() != sonSutun_) return false;
  // Enter on the last cell opens a new row whose code is its row number.
  spreadKodAciklama_->setEditMode(false);
  // A reader's Enter is still swallowed in the last cell, but no row is added.
  if (!haklar_.yazma) return true;
  // On a grid of four rows, Enter in row 4, column 2 appends row 5, gives it the code "5" and puts
  // the cursor on that code.
  const int yeni = s.appendRow();
  s.setText(yeni, kKodSutunu, QString::number(yeni));
  spreadKodAciklama_->setActiveCell(yeni, kKodSutunu);
  return true;
}

// Sees the keys of the cell editors on which the constructor's editModeChanged handler installed
// this dialog. Returning true keeps the key from the editor, which would otherwise act on Enter
// itself.
bool Bilgi_Tanimlama::eventFilter(QObject* nesne, QEvent* olay) {
  if (olay->type() == QEvent::KeyPress) {
    auto* tus = static_cast<QKeyEvent*>(olay);
    if (tus->modifiers() == Qt::NoModifier && kodGridiTusu(tus->key())) return true;
  }
  return QDialog::eventFilter(nesne, olay);
}
