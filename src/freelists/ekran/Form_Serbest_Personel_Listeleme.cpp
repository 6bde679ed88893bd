/*
 * Lets a user pick fields from a month's catalogue, edit them as a named list definition, store
 * it, and run it into a sortable listing that can be printed or exported. The definition lives in
 * tanim_: buttons and clicks change it, tanimiYaz redraws the sheets from it, and tanimdanOku
 * copies typed cells back. A stored list has a locked row in listeler_, while a new one is an
 * unlocked last row until it is saved. Opening a list, starting one and closing the window first
 * pass through degisiklikleriSor, which relies on degisti_ to learn whether a save succeeded. The
 * finished listing is held in listeleme_, and sorting reorders it there before the grid is written
 * again.
 */
#include "freelists/ekran/Form_Serbest_Personel_Listeleme.h"

#include "common/Dosyalar.h"
#include "common/durum/Durum.h"
#include "common/Metinler.h"
#include "freelists/ekran/Form_Serbest_Liste_Sayfa_Ayarlari.h"
#include "freelists/ekran/SerbestEkranOrtak.h"
#include "platform/db/DbError.h"
#include "platform/grid/view/GridView.h"
#include "platform/io/Process.h"
#include "platform/message/MessageService.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/FormBehavior.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

using namespace mvx::serbest;
namespace grid = mvx::grid;
namespace ui = mvx::ui;

using SerbestEkran::dugme;

namespace {

// Text colours for column 1 of the list, catalogue and definition grids: kSecili marks the
// selected row and kNormal the others.
const QColor kSecili(222, 127, 152);
const QColor kNormal(8, 0, 0);
const QString kDikkat = QStringLiteral("Dikkat");

// Binds the view to a sheet the caller keeps, so the form changes its Sheet members and the view
// shows them. The view belongs to sahip through Qt parenting.
grid::GridView* izgara(QWidget* sahip, const char* ad, grid::Sheet& s) {
  auto* g = new grid::GridView(sahip);
  g->setObjectName(QString::fromLatin1(ad));
  g->setSheet(&s);
  return g;
}

void uyar(const QString& metin, QWidget* sahip, const QString& baslik = kDikkat) {
  ui::showMessage({metin, baslik, ui::Icon::Warning, ui::Buttons::Ok}, sahip);
}

}  // namespace

// Prepares the sheets, then the views and layout, then the signals, and opens the database last. A
// database error does not stop construction: it leaves depo_ null, which acildi() reports and the
// list handlers test before doing anything. In the sheets, row 0 and column 0 are headers, so data
// starts at 1.
Form_Serbest_Personel_Listeleme::Form_Serbest_Personel_Listeleme(const EkranIstegi& istek, QWidget* parent)
    : QWidget(parent, Qt::Window),
      haklar_(istek.haklar),
      listeler_(0, 1),
      katalog_(0, 4),
      tanimGrid_(0, 9),
      listeGrid_(0, 0),
      siralamaGrid_(2, 0) {
  setObjectName(kAd);
  // An accepted close deletes the form, so pointers to it must not be used afterwards. A close
  // ignored in closeEvent leaves it alive.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(genelmodule::FormCaption(kBaslik));

  listeler_.setText(0, 1, QStringLiteral("Listeler"));
  listeler_.setFormat(grid::CellRange::column(1), grid::CellFormat::edit(kListeAdiUzunlugu));
  katalog_.setTexts(0, 1, {QStringLiteral("Kalan Alanlar"), QString(), QString(), QStringLiteral("Tablo Adı")});
  // Columns 2 to 4 carry the type code, size and source of each field as filled in by tanimiYaz.
  // They stay hidden and the user sees just the name.
  for (int c = 2; c <= 4; ++c) katalog_.setColHidden(c, true);
  katalog_.setLocked(grid::CellRange::all(), true);
  tanimGrid_.setTexts(0, 1, {QStringLiteral("Alan Adı"), QStringLiteral("Alan Tipi"), QStringLiteral("Baş."),
                             QStringLiteral("Bit."), QStringLiteral("Başlık"), QString(), QString(), QStringLiteral(" "),
                             QString()});
  // Columns 6, 7 and 9 hold the type code, size and source, written by tanimiYaz and not read back
  // by tanimdanOku.
  for (int c : {6, 7, 9}) tanimGrid_.setColHidden(c, true);
  tanimGrid_.setFormat(grid::CellRange::column(8), grid::CellFormat::check());
  tanimGrid_.setFormat(grid::CellRange::column(5), grid::CellFormat::edit(kBaslikUzunlugu));
  // Name and type come from the catalogue, so they are locked. The bounds, the heading and the
  // tick remain editable.
  tanimGrid_.setLocked(grid::CellRange::columns(1, 2), true);
  siralamaGrid_.setText(1, 0, QStringLiteral("Sıralama"));
  siralamaGrid_.setText(2, 0, QStringLiteral("Sıra"));
  siralamaGrid_.setLockedColors(QColor(255, 255, 200));

  vaSpread1_ = izgara(this, "vaSpread1", listeler_);
  vaSpread2_ = izgara(this, "vaSpread2", katalog_);
  vaSpread3_ = izgara(this, "vaSpread3", tanimGrid_);
  vaSpread4_ = izgara(this, "vaSpread4", listeGrid_);
  Sp_Siralama_ = izgara(this, "Sp_Siralama", siralamaGrid_);
  Sp_Siralama_->setMaximumHeight(80);

  Cmd_Yeni_ = dugme(this, "Cmd_Yeni", QStringLiteral("&Yeni Liste"));
  Cmd_Goster_ = dugme(this, "Cmd_Goster", QStringLiteral("&Liste Aç"));
  Cmd_Kaydet_ = dugme(this, "Cmd_Kaydet", QStringLiteral("Liste K&aydet"));
  Cmd_Sil_ = dugme(this, "Cmd_Sil", QStringLiteral("Liste &Sil"));
  cmdGoster_ = dugme(this, "cmdGoster", QStringLiteral("Li&ste Al"));
  cmdYazdir_ = dugme(this, "cmdYazdir", QStringLiteral("&Döküm Al"));
  cmdCik_ = dugme(this, "cmdCik", QStringLiteral("Çı&kış(Esc)"));
  Cmd_Excel_ = new QToolButton(this);
  Cmd_Excel_->setObjectName(QStringLiteral("Cmd_Excel"));
  Cmd_Excel_->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
  Cmd_Excel_->setToolTip(QStringLiteral("MS Excel dosyası olarak kaydet."));
  auto* Command3 = dugme(this, "Command3", QStringLiteral(">"));
  auto* Command1 = dugme(this, "Command1", QStringLiteral(">>"));
  auto* Command4 = dugme(this, "Command4", QStringLiteral("<"));
  auto* Command2 = dugme(this, "Command2", QStringLiteral("<<"));
  auto* Command5 = dugme(this, "Command5", QString());
  Command5->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
  Command5->setToolTip(QStringLiteral("Yukarı"));
  auto* Command6 = dugme(this, "Command6", QString());
  Command6->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
  Command6->setToolTip(QStringLiteral("Aşağı"));

  auto* Frame1_0 = new QGroupBox(QStringLiteral(" Mevcut Listeler "), this);
  Frame1_0->setObjectName(QStringLiteral("Frame1_0"));
  auto* f0 = new QVBoxLayout(Frame1_0);
  f0->addWidget(vaSpread1_, 1);
  auto* listeDugmeleri = new QGridLayout;
  listeDugmeleri->addWidget(Cmd_Yeni_, 0, 0);
  listeDugmeleri->addWidget(Cmd_Goster_, 0, 1);
  listeDugmeleri->addWidget(Cmd_Kaydet_, 1, 0);
  listeDugmeleri->addWidget(Cmd_Sil_, 1, 1);
  f0->addLayout(listeDugmeleri);

  Frame1_1_ = new QGroupBox(this);
  Frame1_1_->setObjectName(QStringLiteral("Frame1_1"));
  auto* f1 = new QHBoxLayout(Frame1_1_);
  f1->addWidget(vaSpread2_, 2);
  auto* tasima = new QVBoxLayout;
  auto* alanSec = new QLabel(QStringLiteral("A L A N  S E Ç"), this);
  alanSec->setObjectName(QStringLiteral("Label1_5"));
  tasima->addWidget(alanSec);
  for (QPushButton* b : {Command3, Command1, Command4, Command2}) tasima->addWidget(b);
  auto* tabloSirasi = new QLabel(QStringLiteral("T A B L O   S I R A S I"), this);
  tabloSirasi->setObjectName(QStringLiteral("Label1_0"));
  tasima->addSpacing(12);
  tasima->addWidget(tabloSirasi);
  tasima->addWidget(Command5);
  tasima->addWidget(Command6);
  tasima->addStretch(1);
  f1->addLayout(tasima);
  f1->addWidget(vaSpread3_, 5);

  auto* genislik = new QHBoxLayout;
  auto* l2 = new QLabel(QStringLiteral("Satır Genişliği"), this);
  l2->setObjectName(QStringLiteral("Label1_2"));
  Label1_3_ = new QLabel(QStringLiteral("0"), this);
  Label1_3_->setObjectName(QStringLiteral("Label1_3"));
  genislik->addWidget(l2);
  genislik->addWidget(Label1_3_);
  genislik->addStretch(1);
  genislik->addWidget(cmdGoster_);
  genislik->addWidget(cmdYazdir_);
  genislik->addWidget(Cmd_Excel_);
  genislik->addWidget(cmdCik_);

  auto* ust = new QHBoxLayout;
  ust->addWidget(Frame1_0, 1);
  ust->addWidget(Frame1_1_, 4);
  auto* ana = new QVBoxLayout(this);
  ana->addLayout(ust, 3);
  ana->addLayout(genislik);
  ana->addWidget(vaSpread4_, 4);
  ana->addWidget(Sp_Siralama_);

  davranis_ = new ui::FormBehavior(this);
  davranis_->setWriteRight(haklar_.yazma);
  davranis_->bindCaptionKeys();
  davranis_->bindKey(QKeyCombination(Qt::Key_Escape), cmdCik_);

  connect(Cmd_Yeni_, &QPushButton::clicked, this, &Form_Serbest_Personel_Listeleme::Cmd_Yeni_Click);
  connect(Cmd_Goster_, &QPushButton::clicked, this, &Form_Serbest_Personel_Listeleme::Cmd_Goster_Click);
  connect(Cmd_Kaydet_, &QPushButton::clicked, this, &Form_Serbest_Personel_Listeleme::Cmd_Kaydet_Click);
  connect(Cmd_Sil_, &QPushButton::clicked, this, &Form_Serbest_Personel_Listeleme::Cmd_Sil_Click);
  connect(cmdGoster_, &QPushButton::clicked, this, &Form_Serbest_Personel_Listeleme::cmdGoster_Click);
  connect(cmdYazdir_, &QPushButton::clicked, this, &Form_Serbest_Personel_Listeleme::cmdYazdir_Click);
  connect(Cmd_Excel_, &QToolButton::clicked, this, &Form_Serbest_Personel_Listeleme::Cmd_Excel_Click);
  // Leaving goes through close() and not through hide or delete, so closeEvent can still ask about
  // unsaved changes.
  connect(cmdCik_, &QPushButton::clicked, this, &QWidget::close);
  connect(Command3, &QPushButton::clicked, this, &Form_Serbest_Personel_Listeleme::Command3_Click);
  connect(Command1, &QPushButton::clicked, this, &Form_Serbest_Personel_Listeleme::Command1_Click);
  connect(Command4, &QPushButton::clicked, this, &Form_Serbest_Personel_Listeleme::Command4_Click);
  connect(Command2, &QPushButton::clicked, this, &Form_Serbest_Personel_Listeleme::Command2_Click);
  connect(Command5, &QPushButton::clicked, this, &Form_Serbest_Personel_Listeleme::Command5_Click);
  connect(Command6, &QPushButton::clicked, this, &Form_Serbest_Personel_Listeleme::Command6_Click);
  connect(vaSpread1_, &grid::GridView::cellClicked, this, &Form_Serbest_Personel_Listeleme::vaSpread1_Click);
  connect(vaSpread2_, &grid::GridView::cellClicked, this, &Form_Serbest_Personel_Listeleme::vaSpread2_Click);
  connect(vaSpread3_, &grid::GridView::cellClicked, this, &Form_Serbest_Personel_Listeleme::vaSpread3_Click);
  connect(vaSpread1_, &grid::GridView::cellChanged, this, [this](int, int) { kaydetEtkin(true); });
  // An edit is copied into tanim_ at once. Adding, removing or moving a field rebuilds the sheet
  // from tanim_, and text left only in the cell would be lost then.
  connect(vaSpread3_, &grid::GridView::cellChanged, this, [this](int, int row) {
    tanimdanOku(row);
    kaydetEtkin(true);
  });
  // Row 1 of the sort bar holds the choices. Row 2 shows the computed sort positions and is no
  // input.
  connect(Sp_Siralama_, &grid::GridView::comboSelChanged, this,
          [this](int col, int row) { if (row == 1) Sp_Siralama_Secim(col); });
  connect(vaSpread4_, &grid::GridView::colWidthChanged, this, [this](int) { siralamaCubugunuHizala(); });

  try {
    Db_Listeler = serbestListeDbAc(serbestListeDosyasi(durum().ProgramYolu));
    depo_ = std::make_unique<SerbestListeDeposu>(Db_Listeler, haklar_.yazma);
    listeleriDoldur();
  } catch (const mvx::db::DbError& e) {
    // listeleriDoldur can throw after depo_ has been assigned, so it is reset here to make
    // acildi() report the failure in that case too.
    depo_.reset();
    // The message belongs to the requesting window, since this form has not been shown yet.
    ui::showMessage({e.userMessage(), kDikkat, ui::Icon::Critical, ui::Buttons::Ok}, istek.sahip);
  }
  listeyiBosalt();
  Cmd_Sil_->setEnabled(listeler_.maxRows() > 0);
  // Comes after the sheets are filled, so the form starts with nothing to save.
  kaydetEtkin(false);
  cmdGoster_->setEnabled(false);
  cmdYazdir_->setEnabled(false);
}

Form_Serbest_Personel_Listeleme::~Form_Serbest_Personel_Listeleme() {
  mvx::db::Database::close(QStringLiteral("SbtListe"));
}

QString Form_Serbest_Personel_Listeleme::satirGenisligi() const { return Label1_3_->text(); }

void Form_Serbest_Personel_Listeleme::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Adds the maximized flag to the current state, leaving the other window state flags as they
  // are.
  setWindowState(windowState() | Qt::WindowMaximized);
}

// Ignoring the event keeps the form open when the user cancels or when the save chosen with Yes
// did not go through.
void Form_Serbest_Personel_Listeleme::closeEvent(QCloseEvent* event) {
  if (!degisiklikleriSor()) {
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
}

// True means the caller may go on. No question is asked when nothing changed, when the user has no
// write right, or when the definition has no fields. After No the flag stays set, so a caller that
// goes on must replace or empty the definition, or reset the flag itself.
bool Form_Serbest_Personel_Listeleme::degisiklikleriSor() {
  if (!degisti_ || !haklar_.yazma || tanim_.satirlar().isEmpty()) return true;
  const ui::Answer a = ui::showMessage({ui::kSaveQuestionText, kDikkat, ui::Icon::Question, ui::Buttons::YesNoCancel,
                                        ui::Answer::Cancel},
                                       this);
  if (a == ui::Answer::Cancel) return false;
  if (a == ui::Answer::Yes) {
    Cmd_Kaydet_Click();
    // Cmd_Kaydet_Click returns nothing, but it clears degisti_ only after a successful save. A
    // refused name, a declined question or a database error leaves the flag set, and the caller is
    // stopped.
    return !degisti_;
  }
  return true;
}

// Keeps the unsaved flag and the save button in step, so the button is enabled exactly when this
// call marks a change.
void Form_Serbest_Personel_Listeleme::kaydetEtkin(bool on) {
  degisti_ = on;
  Cmd_Kaydet_->setEnabled(on);
}

// The lock on the last row is the sole mark of an unsaved new list: listeleriDoldur locks the rows
// it loads, Cmd_Yeni_Click appends an unlocked one and a successful save locks it. This works only
// while a new row stays last.
bool Form_Serbest_Personel_Listeleme::yeniListeVar() const {
  const int n = listeler_.maxRows();
  return n > 0 && !listeler_.isLocked(n, 1);
}

void Form_Serbest_Personel_Listeleme::listeleriDoldur() {
  listeler_.setMaxRows(0);
  for (const QString& ad : depo_->listeAdlari()) {
    const int r = listeler_.appendRow();
    listeler_.setText(r, 1, ad);
    listeler_.setLocked(grid::CellRange::cell(r, 1), true);
  }
  // Both values are row numbers, and the rows they pointed to have just been replaced. -1 means no
  // list is selected.
  seciliListe_ = sonTiklanan_ = -1;
  renklendir(listeler_, -1);
}

// Rows count from 1, so a secili of 0 or -1 matches none and clears the highlight. Callers holding
// a 0-based index from tanim_ pass it plus one.
void Form_Serbest_Personel_Listeleme::renklendir(grid::Sheet& s, int secili) {
  for (int r = 1; r <= s.maxRows(); ++r) s.setForeColor(grid::CellRange::cell(r, 1), r == secili ? kSecili : kNormal);
}

// Besides the rows, this drops the sort choices and the sort bar's columns. With the bar at 0
// columns, siralamaCubugunuHizala treats each column of the next listing as new and sets it to
// "Yok"; otherwise old choices would stay visible above a fresh listing.
void Form_Serbest_Personel_Listeleme::listeyiBosalt() {
  listeleme_ = {};
  siralama_.temizle();
  listeGrid_.setMaxRows(0);
  listeGrid_.setMaxCols(0);
  siralamaGrid_.setMaxCols(0);
}

// Discards the definition being edited, then loads the fields of the active month. Callers must
// have settled unsaved changes first.
void Form_Serbest_Personel_Listeleme::katalogDoldur() {
  tanim_.bosalt();
  tanim_.katalogKoy(katalogOku(durum().BordroDb, durum().AktifAy));
  tanimiYaz();
}

// Rebuilds both sheets from tanim_, so sheet row r always stands for index r - 1. Edits not yet
// copied by tanimdanOku are overwritten. Call it after any change to which fields are chosen or in
// what order.
void Form_Serbest_Personel_Listeleme::tanimiYaz() {
  katalog_.setMaxRows(0);
  for (const KatalogAlani& k : tanim_.katalog()) {
    const int r = katalog_.appendRow();
    katalog_.setTexts(r, 1, {k.ad, QString::number(k.tipKodu), QString::number(k.boyut), k.kaynak});
  }
  katalog_.setLocked(grid::CellRange::all(), true);
  renklendir(katalog_, tanim_.seciliKatalog() + 1);

  bool para = false;
  tanimGrid_.setMaxRows(0);
  for (const TanimSatiri& s : tanim_.satirlar()) {
    const int r = tanimGrid_.appendRow();
    // Types without a case below, such as text, keep this plain edit format for both bounds,
    // limited to kSinirUzunlugu.
    grid::CellFormat sinir = grid::CellFormat::edit(kSinirUzunlugu);
    grid::CellFormat ust = sinir;
    switch (s.tipKodu) {
      case kByte: case kTamsayi16: case kTamsayi32: sinir = ust = grid::CellFormat::integer(); break;
      case kTek: case kCift: sinir = ust = grid::CellFormat::number(2, -1e15, 1e15, false); break;
      // Money bounds run from 0 to 999999999999, whereas kTek and kCift also take negative values
      // down to -1e15. The flag makes the bound columns wider once the loop is done.
      case kPara:
        sinir = grid::CellFormat::number(2, 0, 999999999999.0, false);
        ust = grid::CellFormat::number(0, 0, 999999999999.0, false);
        para = true;
        break;
      case kTarih: sinir = ust = grid::CellFormat::date(); break;
      default: break;
    }
    tanimGrid_.setFormat(grid::CellRange::cell(r, 3), sinir);
    tanimGrid_.setFormat(grid::CellRange::cell(r, 4), ust);
    tanimGrid_.setTexts(r, 1, {s.ad, s.tipBasligi, s.bas, s.bit, s.baslik, QString::number(s.tipKodu),
                               QString::number(s.boyut), s.goster ? QStringLiteral("1") : QStringLiteral("0"),
                               s.kaynak});
  }
  if (para) {
    tanimGrid_.setColWidth(3, 12);
    tanimGrid_.setColWidth(4, 12);
  }
  renklendir(tanimGrid_, tanim_.seciliSatir() + 1);
  Label1_3_->setText(QString::number(tanim_.satirGenisligi()));
}

// Copies the editable cells of one row into tanim_: both bounds, the heading and the tick. The
// range check turns away the header row and rows tanim_ does not have; with 3 fields, row 3
// updates index 2 and rows 0 and 4 do nothing.
void Form_Serbest_Personel_Listeleme::tanimdanOku(int row) {
  if (row < 1 || row > tanim_.satirlar().size()) return;
  TanimSatiri& s = tanim_.satirlar()[row - 1];
  s.bas = tanimGrid_.text(row, 3);
  s.bit = tanimGrid_.text(row, 4);
  s.baslik = tanimGrid_.text(row, 5);
  s.goster = tanimGrid_.isTicked(row, 8);
}

// Clicking a different list only selects it: the previous definition and listing are cleared, and
// the fields are loaded later by Cmd_Goster_Click. Clicking the same row again keeps the work in
// progress. A cancelled question returns before sonTiklanan_ changes, so with row 2 selected,
// cancelling a click on row 3 leaves row 2 selected and a further click on 3 asks again.
void Form_Serbest_Personel_Listeleme::vaSpread1_Click(int, int row) {
  if (row != sonTiklanan_) {
    if (row > 0 && !degisiklikleriSor()) return;
    tanim_.bosalt();
    tanimiYaz();
    listeyiBosalt();
    cmdYazdir_->setEnabled(false);
    cmdGoster_->setEnabled(false);
  }
  if (row <= 0) return;
  sonTiklanan_ = row;
  seciliListe_ = row;
  renklendir(listeler_, row);
}

void Form_Serbest_Personel_Listeleme::vaSpread2_Click(int, int row) {
  if (row <= 0) return;
  tanim_.katalogTikla(row - 1);
  // The highlight is read back from tanim_ instead of using the clicked row, because katalogTikla
  // decides what ends up selected.
  renklendir(katalog_, tanim_.seciliKatalog() + 1);
}

void Form_Serbest_Personel_Listeleme::vaSpread3_Click(int col, int row) {
  // Only the name column marks a field. Clicks in the other columns are for editing and must not
  // move the mark, which cmdGoster_Click passes on as the ordering field.
  if (row <= 0 || col != 1) return;
  tanim_.satirTikla(row - 1);
  renklendir(tanimGrid_, tanim_.seciliSatir() + 1);
}

void Form_Serbest_Personel_Listeleme::Command3_Click() {
  // ekle() reports whether a field was moved. If not, the sheets and the unsaved flag stay
  // untouched.
  if (!tanim_.ekle()) return;
  tanimiYaz();
  vaSpread3_->setActiveCell(tanimGrid_.maxRows(), 1);
  kaydetEtkin(true);
  cmdGoster_->setEnabled(true);
}

void Form_Serbest_Personel_Listeleme::Command1_Click() {
  tanim_.tumunuEkle();
  tanimiYaz();
  kaydetEtkin(true);
  cmdGoster_->setEnabled(true);
  cmdYazdir_->setEnabled(true);
}

void Form_Serbest_Personel_Listeleme::Command4_Click() {
  if (!tanim_.cikar()) return;
  tanimiYaz();
  vaSpread2_->setActiveCell(katalog_.maxRows(), 1);
  kaydetEtkin(true);
  // Removing the last chosen field leaves nothing to list, so the listing button goes off with it.
  cmdGoster_->setEnabled(!tanim_.satirlar().isEmpty());
}

void Form_Serbest_Personel_Listeleme::Command2_Click() {
  tanim_.tumunuCikar();
  tanimiYaz();
  kaydetEtkin(true);
  cmdGoster_->setEnabled(false);
}

void Form_Serbest_Personel_Listeleme::Command5_Click() {
  if (!tanim_.yukari()) return;
  tanimiYaz();
  // tanimiYaz has rebuilt the rows, so the active cell is set again to follow the moved field to
  // its new place.
  vaSpread3_->setActiveCell(tanim_.seciliSatir() + 1, 1);
}

void Form_Serbest_Personel_Listeleme::Command6_Click() {
  if (!tanim_.asagi()) return;
  tanimiYaz();
  vaSpread3_->setActiveCell(tanim_.seciliSatir() + 1, 1);
}

void Form_Serbest_Personel_Listeleme::Cmd_Yeni_Click() {
  if (!depo_) return;
  Aktif_Liste_Adi.clear();
  // One unfinished new list at a time: yeniListeVar looks at the last row alone, so a second new
  // row would hide the first from it.
  if (yeniListeVar()) {
    uyar(QStringLiteral("Lütfen Yeni Liste Oluşturma İşlemini Tamamlayıp Tekrar Deneyiniz!"), this);
    return;
  }
  // Must run before the new row is appended. A Yes saves the list at seciliListe_, and an empty
  // unlocked last row would already make Cmd_Kaydet_Click check the name of the new list.
  if (!degisiklikleriSor()) return;
  const int r = listeler_.appendRow();
  // The unlocked cell lets the user type the name and marks the row as new for yeniListeVar.
  listeler_.setLocked(grid::CellRange::cell(r, 1), false);
  vaSpread1_->setFocus();
  seciliListe_ = sonTiklanan_ = r;
  renklendir(listeler_, r);
  vaSpread1_->setActiveCell(r, 1);
  listeyiBosalt();
  dusenAlanlar_.clear();
  katalogDoldur();
  kaydetEtkin(true);
  Cmd_Sil_->setEnabled(true);
  Frame1_1_->setTitle(QString());
}

// Loads the stored fields of a list into a fresh definition against the current month's catalogue.
// The grid's active row is preferred, with seciliListe_ as the fallback when no row is active.
void Form_Serbest_Personel_Listeleme::Cmd_Goster_Click() {
  if (!depo_) return;
  const int aktif = vaSpread1_->activeRow() > 0 ? vaSpread1_->activeRow() : seciliListe_;
  if (aktif <= 0 || aktif > listeler_.maxRows()) return;
  if (!degisiklikleriSor()) return;
  QString ad = listeler_.text(aktif, 1).trimmed();
  int satir = aktif;
  // Opening a list discards an unfinished new one. As that is the last row, the numbers of the
  // others do not shift: with 4 rows where 4 is new, row 2 is still row 2 after the deletion.
  if (yeniListeVar() && listeler_.maxRows() > 1) {
    const int yeni = listeler_.maxRows();
    listeler_.deleteRows(yeni);
    if (satir == yeni) return;
  }
  listeyiBosalt();
  seciliListe_ = sonTiklanan_ = satir;
  renklendir(listeler_, satir);
  katalogDoldur();
  Frame1_1_->setTitle(ad.isEmpty() ? QString() : ad + QStringLiteral(" Listesinde Yer Alacak Alanların Seçimi"));
  Aktif_Liste_Adi = ad;
  // Needs the catalogue loaded by katalogDoldur just above. The names returned are saved fields
  // this month does not have; they are kept so that saving can ask before losing them.
  dusenAlanlar_ = tanim_.ac(depo_->listeAlanlari(ad));
  tanimiYaz();
  cmdYazdir_->setEnabled(false);
  cmdGoster_->setEnabled(!tanim_.satirlar().isEmpty());
  // A list just opened counts as unchanged, even when some of its fields were dropped.
  kaydetEtkin(false);
}

// Checks the write right, the name of a new list, that a field is chosen and that dropped fields
// may go, and only then writes. Each refusal or error returns with degisti_ still as it was, which
// is how degisiklikleriSor sees that nothing was saved.
void Form_Serbest_Personel_Listeleme::Cmd_Kaydet_Click() {
  if (!depo_) return;
  if (!haklar_.yazma) {
    ui::showMessage({kYetkiYokMesaji, Module_Ortak::ProgramAdi(), ui::Icon::Warning, ui::Buttons::Ok}, this);
    return;
  }
  const int n = listeler_.maxRows();
  if (n == 0) return;
  if (yeniListeVar()) {
    QStringList digerleri;
    // The new name in row n is compared with the rows before it; with 4 rows these are rows 1 to
    // 3.
    for (int r = 1; r < n; ++r) digerleri << listeler_.text(r, 1);
    if (const auto h = yeniListeAdiHatasi(listeler_.text(n, 1), digerleri)) {
      uyar(*h, this);
      // A duplicate name is recognised by the words "Daha Önce" in the error text and is cleared
      // for retyping, while another faulty name stays to be corrected. Rewording that message in
      // yeniListeAdiHatasi changes this behaviour.
      if (!listeler_.text(n, 1).trimmed().isEmpty() && h->contains(QStringLiteral("Daha Önce")))
        listeler_.setText(n, 1, QString());
      vaSpread1_->setActiveCell(n, 1);
      vaSpread1_->setFocus();
      return;
    }
  }
  if (tanim_.satirlar().isEmpty()) {
    uyar(QStringLiteral("En Azından Bir Başlık Sütunu Seçilmeliydi, Tekrar Deneyiniz!"), this);
    return;
  }
  if (seciliListe_ <= 0 || seciliListe_ > n) return;
  // The definition no longer contains these fields, so saving it removes them from the stored
  // list. The preset answer is No.
  if (!dusenAlanlar_.isEmpty()) {
    const bool evet = ui::askYesNo(QStringLiteral("Bu ayda bulunmayan şu alanlar listeden çıkarılacak:\n%1\n\nListe "
                                                  "yine de kaydedilsin mi?")
                                       .arg(dusenAlanlar_.join(QStringLiteral(", "))),
                                   kDikkat, ui::Answer::No, this);
    if (!evet) return;
  }
  const QString ad = listeler_.text(seciliListe_, 1).trimmed();
  // Takes over what the cells show at this moment, since kayitlar() is built from tanim_ and not
  // from the sheet.
  for (int r = 1; r <= tanim_.satirlar().size(); ++r) tanimdanOku(r);
  try {
    // A refusal comes back as text and a database failure as an exception. Both leave the changes
    // marked as unsaved.
    if (const auto h = depo_->listeKaydet(ad, tanim_.kayitlar())) {
      uyar(*h, this);
      return;
    }
  } catch (const mvx::db::DbError& e) {
    ui::showMessage({e.userMessage(), kDikkat, ui::Icon::Critical, ui::Buttons::Ok}, this);
    return;
  }
  listeler_.setText(seciliListe_, 1, ad);
  // Locking the last row ends the new-list state tested by yeniListeVar. When there is no new row,
  // it is locked already.
  listeler_.setLocked(grid::CellRange::cell(n, 1), true);
  dusenAlanlar_.clear();
  Aktif_Liste_Adi = ad;
  kaydetEtkin(false);
}

void Form_Serbest_Personel_Listeleme::Cmd_Sil_Click() {
  if (!depo_) return;
  if (!haklar_.yazma) {
    ui::showMessage({kYetkiYokMesaji, Module_Ortak::ProgramAdi(), ui::Icon::Warning, ui::Buttons::Ok}, this);
    return;
  }
  const int r = seciliListe_;
  // Only a locked row stands for a stored list, so a new list that was never saved is not passed
  // to listeSil.
  if (r <= 0 || r > listeler_.maxRows() || !listeler_.isLocked(r, 1)) return;
  if (!ui::askYesNo(QStringLiteral("Bu Listeyi Gerçekten Silmek İstiyor musunuz?"), kDikkat, ui::Answer::Yes, this))
    return;
  try {
    if (const auto h = depo_->listeSil(listeler_.text(r, 1))) {
      uyar(*h, this);
      return;
    }
  } catch (const mvx::db::DbError& e) {
    ui::showMessage({e.userMessage(), kDikkat, ui::Icon::Critical, ui::Buttons::Ok}, this);
    return;
  }
  const bool sonuncu = r == listeler_.maxRows();
  listeler_.deleteRows(r);
  // The row numbers are void after the deletion. With sonTiklanan_ at -1, the vaSpread1_Click call
  // below sees a different row and clears the old definition.
  seciliListe_ = sonTiklanan_ = -1;
  // Cleared before vaSpread1_Click runs, which would otherwise offer to save the definition of the
  // list just deleted.
  degisti_ = false;
  // After the last row is deleted, its predecessor is selected: removing row 5 of 5 selects row 4.
  if (listeler_.maxRows() > 0 && sonuncu) vaSpread1_Click(1, listeler_.maxRows());
  else renklendir(listeler_, -1);
  if (listeler_.maxRows() == 0) {
    tanim_.bosalt();
    tanimiYaz();
    listeyiBosalt();
    Cmd_Sil_->setEnabled(false);
    cmdGoster_->setEnabled(false);
    cmdYazdir_->setEnabled(false);
    Cmd_Yeni_->setFocus();
  }
  kaydetEtkin(false);
}

// Runs the definition for the active month and shows the result. The old listing and its sorting
// are dropped first, so a failed run does not leave earlier rows on screen.
void Form_Serbest_Personel_Listeleme::cmdGoster_Click() {
  ui::BusyCursor kum;
  listeyiBosalt();
  for (int r = 1; r <= tanim_.satirlar().size(); ++r) tanimdanOku(r);
  if (tanim_.satirlar().isEmpty()) {
    cmdYazdir_->setEnabled(true);
    return;
  }
  ListelemeSonucu sonuc;
  try {
    sonuc = listele(durum().BordroDb, durum().AktifAy, tanim_.satirlar(), tanim_.seciliSatir());
  } catch (const mvx::db::DbError& e) {
    // The exception is turned into the same error text that listele can return, so one warning
    // below serves both. The list in sonuc is still empty in this case.
    sonuc.hata = e.userMessage();
  }
  listeleme_ = std::move(sonuc.liste);
  // Written before the warning, so rows that arrive together with an error text are already
  // visible behind the message.
  listeyiYaz();
  if (sonuc.hata) uyar(*sonuc.hata, this);
  cmdYazdir_->setEnabled(true);
}

// Writes listeleme_ into the grid, both for a new listing and after each sort. The listing counts
// from 0 and the sheet from 1, hence the + 1 on rows and columns.
void Form_Serbest_Personel_Listeleme::listeyiYaz() {
  grid::Sheet::UpdateBatch toplu(listeGrid_);
  listeGrid_.setMaxCols(listeleme_.sutunSayisi());
  listeGrid_.setMaxRows(int(listeleme_.satirlar.size()));
  listeGrid_.setColWidth(0, kSiraNoSutunu);
  for (int c = 0; c < listeleme_.sutunSayisi(); ++c) {
    listeGrid_.setText(0, c + 1, listeleme_.basliklar.at(c));
    listeGrid_.setColWidth(c + 1, listeleme_.genislikler.at(c));
  }
  for (int r = 0; r < int(listeleme_.satirlar.size()); ++r) {
    // The number comes from the position and not from the record, so it runs 1, 2, 3 again after a
    // sort.
    listeGrid_.setText(r + 1, 0, QString::number(r + 1));
    listeGrid_.setTexts(r + 1, 1, listeleme_.satirlar[size_t(r)]);
  }
  listeGrid_.setLocked(grid::CellRange::all(), true);
  siralamaCubugunuHizala();
}

void Form_Serbest_Personel_Listeleme::siralamaCubugunuHizala() {
  const int n = listeGrid_.maxCols();
  const int eski = siralamaGrid_.maxCols();
  siralamaGrid_.setMaxCols(n);
  for (int c = 0; c <= n; ++c) siralamaGrid_.setColWidth(c, std::max(0.0, listeGrid_.colWidth(c) - 0.1));
  // Only columns beyond the old count are set up. If the count stays at 4 the loop does not run
  // and the user's choices remain; after listeyiBosalt the old count is 0 and each column starts
  // at "Yok".
  for (int c = eski + 1; c <= n; ++c) {
    siralamaGrid_.setFormat(grid::CellRange::cell(1, c),
                            grid::CellFormat::combo({QStringLiteral("Yok"), QStringLiteral("Artan"), QStringLiteral("Azalan")}));
    siralamaGrid_.setText(1, c, QStringLiteral("Yok"));
    siralamaGrid_.setLocked(grid::CellRange::cell(2, c), true);
  }
}

// Records the choice under the 0-based column, reorders listeleme_ itself and writes the grid
// again. Printing and export therefore use the order seen on screen.
void Form_Serbest_Personel_Listeleme::Sp_Siralama_Secim(int col) {
  const QString secim = siralamaGrid_.text(1, col);
  if (secim == QStringLiteral("Artan")) siralama_.sec(col - 1, Siralama::Artan);
  else if (secim == QStringLiteral("Azalan")) siralama_.sec(col - 1, Siralama::Azalan);
  else if (secim == QStringLiteral("Yok")) siralama_.sec(col - 1, Siralama::Yok);
  // One choice can change the position of other columns, so the numbers are rewritten across the
  // whole bar. A column without a position above 0 is left blank.
  for (int c = 1; c <= siralamaGrid_.maxCols(); ++c) {
    const int s = siralama_.sira(c - 1);
    siralamaGrid_.setText(2, c, s > 0 ? QString::number(s) : QString());
  }
  siralama_.uygula(listeleme_);
  listeyiYaz();
}

void Form_Serbest_Personel_Listeleme::cmdYazdir_Click() {
  // The button can be enabled without a listing, for instance by Command1_Click, so the empty case
  // ends here.
  if (listeleme_.satirlar.empty()) return;
  // The dialog gets a plain pointer and depo_ keeps ownership. exec() blocks until the dialog
  // closes.
  Form_Serbest_Liste_Sayfa_Ayarlari ayarlar(this, listeleme_, depo_.get(), Aktif_Liste_Adi);
  ayarlar.exec();
}

void Form_Serbest_Personel_Listeleme::Cmd_Excel_Click() {
  ui::FileDialogRequest istek;
  istek.title = QStringLiteral("Serbest Raporlama");
  istek.directory = genelmodule::KayitKlasoru();  // never the shared program folder
  istek.fileName = QStringLiteral("Serbest_Rapor.xlsx");
  istek.filter = QStringLiteral("Excel Çalışma Kitabı (*.xlsx)|*.xlsx");
  istek.defaultSuffix = QStringLiteral("xlsx");
  const auto dosya = ui::saveFileName(istek, this);
  if (!dosya) return;
  // The folder is remembered as soon as it is chosen, even if writing the file then fails.
  genelmodule::KayitKlasorunuHatirla(*dosya);
  QString hata;
  bool yazildi = false;
  {
    // The inner block ends the busy cursor before a warning is shown or the workbook is opened.
    ui::BusyCursor kum;
    yazildi = serbestRaporYaz(listeleme_, *dosya, &hata);
  }
  if (!yazildi) {
    uyar(hata, this, QStringLiteral("Serbest Raporlama"));
    return;
  }
  mvx::io::openWithDesktop(*dosya);
}
