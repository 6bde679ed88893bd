/*
 * Shows and edits pension deductions by month: one screen takes typed amounts or gathers them from
 * payroll runs, two show a person's year read-only, and one prints a list. Reads and writes run
 * inside Komut::Calistir, and amounts pass between grid cells and Para through tutar and hucre. On
 * the typing screen KesintileriGoster loads the active row's person and records him in aktifKisi_,
 * and CmdSave_Click writes the grid to that person, so edits must be saved before another load.
 * The two screens that list persons keep the numbering load yukleme_ made with the list and hand
 * it on with the person numbers.
 */
#include "deductions/ekran/EmekliKesintiEkranlari.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/durum/Durum.h"
#include "common/Metinler.h"
#include "common/NumaraKusagi.h"
#include "common/Okuyucular.h"
#include "common/ekran/Formlar.h"
#include "common/ekran/Komut.h"
#include "deductions/ekran/MaasSecenekKutulari.h"
#include "deductions/ekran/YillikEmekliBordrosu.h"
#include "payrolls/ekran/BordroKutulari.h"
#include "platform/grid/view/GridView.h"
#include "platform/message/MessageService.h"
#include "platform/report/Report.h"
#include "platform/report/viewer/ReportViewer.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/NamedButton.h"
#include "shell/AyDegisimi.h"
#include "common/AyKisiSatirlari.h"

using mvx::grid::CellFormat;
using mvx::grid::CellRange;
using mvx::grid::GridView;
using mvx::grid::Sheet;
using mvx::ui::Answer;
using mvx::ui::Buttons;
using mvx::ui::Icon;
namespace ek = EmekliKesintileri;

namespace {

const QString kDikkat = QStringLiteral("Dikkat");
const char* const kAylar[] = {"Ocak", "Şubat", "Mart", "Nisan", "Mayıs", "Haziran",
                              "Temmuz", "Ağustos", "Eylül", "Ekim", "Kasım", "Aralık"};

QString tutar(const Para& p) { return MGenel::FormatAmount(QVariant::fromValue(p)); }
// The reverse of tutar. On the typing screen both the totals and the saved amounts are read from
// the cell text this way, so they rest on the same rounded figures the user sees.
Para hucre(const Sheet& s, int satir, int sutun) { return MGenel::NullToCurrency(s.text(satir, sutun)); }

// The owner must already have a layout, because layout() is null until one is installed and is
// dereferenced here. That is why the callers create a QVBoxLayout or QHBoxLayout on the group box
// before the first call.
QCheckBox* kutu(QWidget* sahip, const QString& ad, const QString& yazi, bool isaretli) {
  auto* k = new QCheckBox(yazi, sahip);
  k->setObjectName(ad);
  k->setChecked(isaretli);
  sahip->layout()->addWidget(k);
  return k;
}

// An amount grid of 12 months and a total row; with `aralik` its cells take 0.00 to
// 999.999.999.999,99 (the grids that are typed into).
GridView* tutarIzgarasi(QWidget* sahip, const QString& ad, const QStringList& basliklar, const QStringList& satirlar,
                        bool aralik = false) {
  // Row 0 and column 0 hold the headings, so data starts at 1: basliklar[0] heads column 1 and
  // satirlar[0] names row 1. An empty satirlar gives a grid without rows, which the caller then
  // sizes itself.
  auto* g = new GridView(sahip);
  g->setObjectName(ad);
  Sheet& s = g->sheet();
  s.setMaxCols(int(basliklar.size()));
  s.setMaxRows(int(satirlar.size()));
  for (int c = 0; c < basliklar.size(); ++c) {
    s.setText(0, c + 1, basliklar[c]);
    s.setFormat(CellRange::column(c + 1), aralik ? CellFormat::number(2, 0, 999999999999.99) : CellFormat::number(2));
    s.setColWidth(c + 1, 13);
  }
  for (int r = 0; r < satirlar.size(); ++r) s.setText(r + 1, 0, satirlar[r]);
  // The grid starts fully locked, whatever `aralik` says. A caller that wants typing has to unlock
  // its own block afterwards, as the independent deductions screen does for the twelve months.
  s.setLocked(CellRange::all(), true);
  g->setVisibleRowsHint(13);
  return g;
}

// The persons ticked in column `sutun`, for the yearly payroll, each with his identity number as
// the screen's load `yukleme` listed him.
QList<YillikEmekliBordrosu::Kisi> isaretliKisiler(const Sheet& s, int sutun, int noSutunu, int adSutunu, int gorevSutunu,
                                                  const Numaralama::Yukleme& yukleme) {
  // The identity numbers are looked up by person number and not by row, because the grid may have
  // been sorted since the load. A number the load did not list gets an empty identity number.
  QHash<qint32, QString> tcler;
  for (const Cakisma::Kisi& k : yukleme.kisiler) tcler.insert(k.siraNo, k.tcKimlikNo);
  QList<YillikEmekliBordrosu::Kisi> l;
  for (int r = 1; r <= s.maxRows(); ++r)
    if (s.text(r, sutun).trimmed() == QLatin1String("1")) {
      // The number is read as an amount and cut to its whole part. The number columns are
      // formatted up to 2147483647, the largest qint32, so the cast holds for numbers within that
      // format.
      const qint32 no = qint32(MGenel::NullToCurrency(s.text(r, noSutunu)).wholePart());
      l.append({no, s.text(r, adSutunu).trimmed(), s.text(r, gorevSutunu).trimmed(), tcler.value(no)});
    }
  return l;
}

}  // namespace

// ---- frmEmekliKesintileriBagimsiz ----

frmEmekliKesintileriBagimsiz::frmEmekliKesintileriBagimsiz(const EkranHaklari& haklar, QWidget* parent)
    : QDialog(parent), haklar_(haklar) {
  // The widgets come first, then the key and signal handling, then the person list, and the first
  // person's months last. KesintileriGoster uses both grids, the label and davranis_, so it must
  // not run earlier.
  setObjectName(QStringLiteral("frmEmekliKesintileriBagimsiz"));
  setWindowTitle(genelmodule::FormCaption(QStringLiteral("BAĞIMSIZ EMEKLİ KESİNTİLERİ İŞLEME (MAAŞLARDAN BAĞIMSIZ)")));

  auto* personeller = new QGroupBox(QStringLiteral("Personeller"), this);
  personeller->setObjectName(QStringLiteral("fraPersoneller"));
  auto* pDuzen = new QVBoxLayout(personeller);
  Sp_Personel_ = new GridView(personeller);
  Sp_Personel_->setObjectName(QStringLiteral("Sp_Personel"));
  // pSec is the last column, so it also serves as the column count. The heading list below has to
  // follow the column order from pNo to pSec.
  personel_.setMaxCols(pSec);
  const QStringList pBasliklar{QStringLiteral("No"), QStringLiteral("Adı Soyadı"), QStringLiteral("Görevi"),
                               QStringLiteral("Seç")};
  for (int c = 1; c <= pSec; ++c) personel_.setText(0, c, pBasliklar[c - 1]);
  personel_.setFormat(CellRange::column(pNo), CellFormat::integer(0, 2147483647));
  personel_.setFormat(CellRange::column(pSec), CellFormat::check());
  personel_.setLocked(CellRange::columns(pNo, pGorev), true);
  Sp_Personel_->setSheet(&personel_);
  Sp_Personel_->setCheckToggle(pSec, GridView::CheckToggle::ZeroToOneElseZero);
  pDuzen->addWidget(Sp_Personel_, 1);
  auto* tumu = new QHBoxLayout;
  auto* isaretsiz = mvx::ui::namedButton(personeller, QStringLiteral("Cmd_Isaretsiz"), QStringLiteral("Tümü İşaretsiz"));
  auto* isaretli = mvx::ui::namedButton(personeller, QStringLiteral("Cmd_Isaretli"), QStringLiteral("Tümü İşaretli"));
  tumu->addWidget(isaretsiz);
  tumu->addWidget(isaretli);
  tumu->addStretch(1);
  pDuzen->addLayout(tumu);

  lblPersonelBilgisi_ = new QLabel(this);
  lblPersonelBilgisi_->setObjectName(QStringLiteral("lblPersonelBilgisi"));
  QFont kalin = lblPersonelBilgisi_->font();
  kalin.setBold(true);
  lblPersonelBilgisi_->setFont(kalin);

  auto* kesintiler = new QGroupBox(QStringLiteral("Emekli Sandığı Kesentileri"), this);
  kesintiler->setObjectName(QStringLiteral("fraKesintiler"));
  QStringList aylar;
  // The month names are plain UTF-8 byte strings, so they are decoded explicitly to keep letters
  // such as "Ş" and "ğ". With "Toplam" added there are 13 row names, twelve months and the total
  // row.
  for (const char* a : kAylar) aylar << QString::fromUtf8(a);
  aylar << QStringLiteral("Toplam");
  // The first five headings must stay in the field order of ek::YillikTutarlar: KesintileriGoster
  // and tutarlar() both map field a to column a + 1. Swapping two headings alone would show and
  // save amounts under the wrong name. The sixth column is computed and never saved.
  vspEmekli_ = tutarIzgarasi(kesintiler, QStringLiteral("vspEmekli"),
                             {QStringLiteral("Matrah"), QStringLiteral("Devlet"), QStringLiteral("Kişi"),
                              QStringLiteral("Hizmet Borcu"), QStringLiteral("İnz.Para Cezası"), QStringLiteral("Toplam")},
                             aylar, true);
  // Months 1..12 of the five amounts are typed with the write right; the totals are computed.
  vspEmekli_->sheet().setLocked(CellRange::block(1, 1, 12, 5), !haklar_.yazma);
  (new QVBoxLayout(kesintiler))->addWidget(vspEmekli_);

  auto* aktarim = new QGroupBox(QStringLiteral("Hesaplardan Emekli Kesintileri Aktarımı"), this);
  aktarim->setObjectName(QStringLiteral("fraAktarim"));
  auto* aDuzen = new QHBoxLayout(aktarim);
  vspAySecimi_ = new GridView(aktarim);
  vspAySecimi_->setObjectName(QStringLiteral("vspAySecimi"));
  Sheet& ay = vspAySecimi_->sheet();
  ay.setMaxCols(2);
  ay.setMaxRows(12);
  ay.setText(0, 1, QStringLiteral("Ay"));
  ay.setText(0, 2, QStringLiteral("Seç"));
  ay.setFormat(CellRange::column(2), CellFormat::check());
  ay.setLocked(CellRange::column(1), true);
  const int takvim = ::TakvimAyi(durum().donem);
  for (int m = 1; m <= 12; ++m) {
    ay.setText(m, 1, u' ' + Module_Ortak::AyAdiGetir(m));
    // Only the active month is ticked at first; none in a difference period.
    ay.setText(m, 2, durum().AktifAy <= 12 && m == takvim ? QStringLiteral("1") : QStringLiteral("0"));
  }
  vspAySecimi_->setCheckToggle(2, GridView::CheckToggle::ZeroToOneElseZero);
  vspAySecimi_->setVisibleRowsHint(12);
  aDuzen->addWidget(vspAySecimi_);
  auto* hesap = new QGroupBox(QStringLiteral("Hesap Seç"), aktarim);
  hesap->setObjectName(QStringLiteral("fraHesapSec"));
  new QVBoxLayout(hesap);
  Chk_Normal_Maas = kutu(hesap, QStringLiteral("Chk_Normal_Maas"), QStringLiteral("Maaş"), true);
  Chk_Terfi = kutu(hesap, QStringLiteral("Chk_Terfi"), QStringLiteral("Terfi"), true);
  Chk_Kistel = kutu(hesap, QStringLiteral("Chk_Kistel"), QStringLiteral("Kıstel"), true);
  chk_Fark = kutu(hesap, QStringLiteral("chk_Fark"), QStringLiteral("Fark"), true);
  auto* cmdAktar = mvx::ui::namedButton(hesap, QStringLiteral("cmdAktar"), QStringLiteral("Hesaplardan Emekli Kesintilerini Aktar"));
  hesap->layout()->addWidget(cmdAktar);
  static_cast<QVBoxLayout*>(hesap->layout())->addStretch(1);
  aDuzen->addWidget(hesap, 1);

  auto* cmdIptal = mvx::ui::namedButton(this, QStringLiteral("cmdIptal"), QStringLiteral("Emekli Kesintileri İptal"));
  auto* Yazdir = mvx::ui::namedButton(this, QStringLiteral("Yazdir"), QStringLiteral("Yıllık Emeklilik Bordrosu"));
  auto* CmdSave = mvx::ui::namedButton(this, QStringLiteral("CmdSave"), QStringLiteral("Ka&yıt"));
  auto* onceki = mvx::ui::namedButton(this, QStringLiteral("Cmd_Previous"), QStringLiteral("Ö&nceki Personel"));
  auto* sonraki = mvx::ui::namedButton(this, QStringLiteral("Cmd_Next"), QStringLiteral("S&onraki  Personel"));
  auto* CmdExit = mvx::ui::namedButton(this, QStringLiteral("CmdExit"), QStringLiteral("Çı&kış"));
  Yazdir->setEnabled(YillikEmekliBordrosu::Var());

  auto* sag = new QVBoxLayout;
  sag->addWidget(lblPersonelBilgisi_);
  sag->addWidget(kesintiler, 1);
  sag->addWidget(aktarim);
  auto* ust = new QHBoxLayout;
  ust->addWidget(personeller, 2);
  ust->addLayout(sag, 4);
  auto* dugmeler = new QHBoxLayout;
  for (QPushButton* b : {onceki, sonraki}) dugmeler->addWidget(b);
  dugmeler->addStretch(1);
  for (QPushButton* b : {cmdIptal, Yazdir, CmdSave, CmdExit}) dugmeler->addWidget(b);
  auto* ana = new QVBoxLayout(this);
  ana->addLayout(ust, 1);
  ana->addLayout(dugmeler);

  davranis_ = new mvx::ui::FormBehavior(this);
  davranis_->setWriteRight(haklar_.yazma);
  davranis_->setSaveQuestionNeedsWriteRight(true);
  // The handler passes on the result of CmdSave_Click, so the form behaviour can tell a finished
  // save from a refused or failed one.
  davranis_->setSaveHandler([this] { return CmdSave_Click(); });
  davranis_->bindKey(QKeyCombination(Qt::Key_Escape), CmdExit);
  // The keyDown handler connected below moves the cell itself for Enter and the up and down
  // arrows, so the form's general key moves are turned off for this grid.
  davranis_->setKeyMoves(vspEmekli_, mvx::ui::KeyMoves::None);
  // Enter goes on along the row, then to the next month's first cell, in the grid.
  vspEmekli_->setEnterAction(GridView::EnterAction::NextColThenRow);

  // The ticks choose the persons for the transfer, the deletion and the yearly payroll. They are
  // no part of the amounts, so this handler does not call markChanged.
  connect(isaretli, &QPushButton::clicked, this, [this] {
    for (int r = 1; r <= personel_.maxRows(); ++r) personel_.setText(r, pSec, QStringLiteral("1"));
  });
  connect(isaretsiz, &QPushButton::clicked, this, [this] {
    for (int r = 1; r <= personel_.maxRows(); ++r) personel_.setText(r, pSec, QStringLiteral("0"));
  });
  // A click on a heading sorts by that column. The edits are saved before the sort because the
  // rows move under the active cell: afterwards the active row can hold somebody else, and
  // KesintileriGoster loads whoever is there.
  connect(Sp_Personel_, &GridView::cellClicked, this, [this](int col, int row) {
    if (row == 0 && col >= 1) {
      kaydetGerekirse();
      personel_.sortRows({{col}});
      KesintileriGoster();
    }
  });
  // Moves within a row and moves to no data row keep the same person and need nothing. On a real
  // change of person the edits are saved first; if that does not succeed, the move is cancelled so
  // that the amounts stay on the screen with their owner.
  connect(Sp_Personel_, &GridView::leaveCell, this, [this](int, int row, int, int newRow, bool* cancel) {
    if (newRow == row || newRow < 1) return;
    if (davranis_->isChanged() && !CmdSave_Click()) {
      *cancel = true;
      return;
    }
    // The signal arrives while the old row is still active, and KesintileriGoster asks the grid
    // for its active row. Queuing the call lets the move finish first; called directly, it would
    // load the person being left again.
    QMetaObject::invokeMethod(this, [this] { KesintileriGoster(); }, Qt::QueuedConnection);
  });
  connect(Sp_Personel_, &GridView::keyDown, this, [this](QKeyEvent* e, bool* islendi) {
    if (e->key() != Qt::Key_Space) return;
    *islendi = true;
    const int r = Sp_Personel_->activeRow();
    if (r < 1) return;
    // Only the text "0" turns into "1"; anything else, an empty cell included, turns into "0". The
    // load therefore writes "0" into each new row, so that the first press of Space ticks it.
    personel_.setText(r, pSec, personel_.text(r, pSec) == QLatin1String("0") ? QStringLiteral("1") : QStringLiteral("0"));
    // Space also steps down a row, so a run of persons can be ticked by repeating it. On the last
    // of 40 rows min(41, 40) keeps the cell at row 40.
    Sp_Personel_->setActiveCell(std::min(r + 1, personel_.maxRows()), 1);
  });
  connect(vspEmekli_, &GridView::cellChanged, this, [this](int col, int row) {
    // Reacts only to typed amounts. yukleniyor_ shuts out what the form writes itself, and the
    // limits leave out the heading, the total row 13 and the total column 6. Without them writing
    // a total would mark the form changed and start the sums again.
    if (yukleniyor_ || row < 1 || row > 12 || col > 5) return;
    davranis_->markChanged();
    toplamlariHesapla();
  });
  // Focus leaving the grid is a save point too, so typed amounts do not wait for the save button
  // or a change of person.
  connect(vspEmekli_, &GridView::lostFocus, this, [this] { kaydetGerekirse(); });
  connect(vspEmekli_, &GridView::keyDown, this, [this](QKeyEvent* e, bool* islendi) {
    const int r = vspEmekli_->activeRow(), c = vspEmekli_->activeCol();
    if (e->modifiers() != Qt::NoModifier) return;
    switch (e->key()) {
      case Qt::Key_PageDown:
      case Qt::Key_PageUp:
        *islendi = true;
        // Page Down and Page Up change the person, not the month; kisiyeGit does the saving and
        // keeps within the list.
        kisiyeGit(e->key() == Qt::Key_PageDown ? 1 : -1);
        return;
      case Qt::Key_Return:
      case Qt::Key_Enter:
        *islendi = true;
        // Enter runs through the five typed columns and then goes on to the next month: from
        // March, column 5, to April, column 1. December, column 5, wraps to January, column 1. The
        // computed total column is skipped.
        if (c < 5) vspEmekli_->setActiveCell(r, c + 1);
        else vspEmekli_->setActiveCell(r < 12 ? r + 1 : 1, 1);
        return;
      case Qt::Key_Down:
        *islendi = true;
        // Down runs through the months of a column and then goes on to the top of the next one:
        // from December, column 2, to January, column 3. After column 5 it starts again at column
        // 1.
        if (r < 12) vspEmekli_->setActiveCell(r + 1, c);
        else vspEmekli_->setActiveCell(1, c < 5 ? c + 1 : 1);
        return;
      case Qt::Key_Up:
        *islendi = true;
        // The mirror of Down: from January, column 3, to December, column 2, and from January,
        // column 1, to December, column 5. From the total row it simply goes up to December.
        if (r > 1) vspEmekli_->setActiveCell(r - 1, c);
        else vspEmekli_->setActiveCell(12, c > 1 ? c - 1 : 5);
        return;
      default:
        return;
    }
  });
  connect(CmdSave, &QPushButton::clicked, this, [this] { CmdSave_Click(); });
  connect(cmdAktar, &QPushButton::clicked, this, [this] { cmdAktar_Click(); });
  connect(cmdIptal, &QPushButton::clicked, this, [this] { cmdIptal_Click(); });
  connect(onceki, &QPushButton::clicked, this, [this] { kisiyeGit(-1); });
  connect(sonraki, &QPushButton::clicked, this, [this] { kisiyeGit(1); });
  connect(CmdExit, &QPushButton::clicked, this, &QWidget::close);
  connect(Yazdir, &QPushButton::clicked, this, [this] {
    // The request carries persons and flags but no amounts, so what is still only in the grid is
    // saved before the payroll is asked for.
    kaydetGerekirse();
    YillikEmekliBordrosu::Istek istek;
    istek.kisiler = isaretliKisiler(personel_, pSec, pNo, pAdSoyad, pGorev, yukleme_);
    // The kusak goes with the person numbers and comes from the same load that supplied their
    // identity numbers, so the two must not be taken from different loads.
    istek.kusak = yukleme_.kusak;
    istek.bagimsiz = true;
    YillikEmekliBordrosu::Yazdir(istek, haklar_, this);
  });

  Komut::Calistir(QStringLiteral("frmEmekliKesintileriBagimsiz:Form_Load"), [this] {
    // This load is kept for the life of the form: saving, transferring, deleting and printing all
    // pass it on or draw on it. If the person grid is ever refilled, yukleme_ has to be renewed
    // with it.
    yukleme_ = Numaralama::AyYukle(durum().BordroDb, durum().AktifAy);
    const QList<ek::Kisi> kisiler = ek::Personeller(durum().donem);
    Sheet::UpdateBatch toplu(personel_);
    // appendRow adds after the rows already there, so the sheet is emptied first.
    personel_.setMaxRows(0);
    for (const ek::Kisi& k : kisiler) {
      const int r = personel_.appendRow();
      personel_.setTexts(r, pNo, {QString::number(k.no), k.adSoyad, k.gorev, QStringLiteral("0")});
    }
  }, Komut::HataDavranisi::Uyari, this);
  if (personel_.maxRows() >= 1) {
    // With its signals on, the grid could report the move through leaveCell and queue a second
    // load. The explicit call to KesintileriGoster below does the one load that is needed.
    QSignalBlocker sessiz(Sp_Personel_);
    Sp_Personel_->setActiveCell(1, 1);
  }
  KesintileriGoster();
  setWindowState(windowState() | Qt::WindowMaximized);
}

frmEmekliKesintileriBagimsiz::~frmEmekliKesintileriBagimsiz() {
  // The grids outlive this part of the form: the focus leaving them as the window goes must not
  // reach a save on a half-gone form (the close already asked about unsaved changes).
  for (GridView* g : {Sp_Personel_, vspEmekli_, vspAySecimi_}) disconnect(g, nullptr, this, nullptr);
}

// Makes the active row's person the current one and fills the grid with his year. It overwrites
// the grid and clears the changed mark, so edits must be saved before the call. With no active row
// aktifKisi_ becomes 0, the name is emptied, nothing is read, and CmdSave_Click refuses to save.
void frmEmekliKesintileriBagimsiz::KesintileriGoster() {
  const int r = Sp_Personel_->activeRow();
  aktifKisi_ = r >= 1 ? qint32(MGenel::NullToCurrency(personel_.text(r, pNo)).wholePart()) : 0;
  lblPersonelBilgisi_->setText(r >= 1 ? personel_.text(r, pAdSoyad) : QString());
  Sheet& s = vspEmekli_->sheet();
  // While this is set, the cellChanged handler ignores the clearing and filling below. Otherwise
  // showing a person would count as editing him and recompute the totals for every cell.
  yukleniyor_ = true;
  {
    // The batch ends with this block, while yukleniyor_ is still true, so a change signal sent at
    // its end is ignored as well.
    Sheet::UpdateBatch toplu(s);
    s.clear(CellRange::block(1, 1, kToplamSatiri, kToplamSutunu));
    // Tells "nothing read" from a year of zeros: without a value the month cells stay blank
    // instead of showing zero amounts.
    std::optional<ek::YillikTutarlar> t;
    if (aktifKisi_ > 0)
      Komut::Calistir(QStringLiteral("frmEmekliKesintileriBagimsiz:KesintileriGoster"),
                      [&] { t = ek::Oku(durum().BordroDb, aktifKisi_); }, Komut::HataDavranisi::Uyari, this);
    if (t)
      for (int m = 1; m <= 12; ++m)
        for (int a = 0; a < ek::kAlanSayisi; ++a) s.setText(m, a + 1, tutar((*t)[size_t(m - 1)][size_t(a)]));
  }
  toplamlariHesapla();
  yukleniyor_ = false;
  // Comes after the last write to the grid, so that a freshly shown person starts out as
  // unchanged.
  davranis_->setChanged(false);
  vspEmekli_->setActiveCell(1, 1);
}

void frmEmekliKesintileriBagimsiz::toplamlariHesapla() {
  Sheet& s = vspEmekli_->sheet();
  // The flag is put back to what it was, not simply to false. Called from KesintileriGoster it is
  // already true and must stay so until that method ends; called after typing it was false.
  const bool onceki = yukleniyor_;
  yukleniyor_ = true;
  // Column c adds up in sutun[c - 1], so sutun[0] belongs to the base and stays unused. A month
  // with 200, 150, 0 and 10 in columns 2 to 5 shows 360 in the total column and adds 360 to
  // sutun[5], which ends as the year's grand total.
  std::array<Para, 6> sutun{};
  for (int m = 1; m <= 12; ++m) {
    Para satir;
    for (int c = 2; c <= 5; ++c) {
      satir += hucre(s, m, c);
      sutun[size_t(c - 1)] += hucre(s, m, c);
    }
    s.setText(m, kToplamSutunu, tutar(satir));
    sutun[5] += satir;
  }
  // The base has no total.
  for (int c = 2; c <= kToplamSutunu; ++c) s.setText(kToplamSatiri, c, tutar(sutun[size_t(c - 1)]));
  yukleniyor_ = onceki;
}

// Collects the five typed fields of the twelve months from the grid, month m going to index m - 1.
// The total row and column are left out, since toplamlariHesapla can always make them again.
ek::YillikTutarlar frmEmekliKesintileriBagimsiz::tutarlar() const {
  ek::YillikTutarlar t{};
  const Sheet& s = vspEmekli_->sheet();
  for (int m = 1; m <= 12; ++m)
    for (int a = 0; a < ek::kAlanSayisi; ++a) t[size_t(m - 1)][size_t(a)] = hucre(s, m, a + 1);
  return t;
}

// Returns true only when the amounts were stored; a missing write right, no current person or a
// failed write give false, and callers use that to stay where they are. It writes to aktifKisi_
// and not to the active row, so it still hits the right person while the grid is moving to another
// row.
bool frmEmekliKesintileriBagimsiz::CmdSave_Click() {
  if (!davranis_->requireWriteRight()) return false;
  if (aktifKisi_ <= 0) return false;
  mvx::ui::BusyCursor kum;
  if (!Komut::Calistir(QStringLiteral("frmEmekliKesintileriBagimsiz:CmdSave_Click"),
                       [&] { ek::Kaydet(durum().BordroDb, yukleme_, aktifKisi_, tutarlar()); }, Komut::HataDavranisi::Uyari, this))
    return false;
  // Cleared only after a successful write. After a failure the form still counts as changed, so
  // the next save point tries again.
  davranis_->setChanged(false);
  return true;
}

// The quiet save for moments when the user did not ask for one. The write right is tested here, so
// CmdSave_Click's own check is not reached without it. The result is dropped; code that must stop
// on a failed save calls CmdSave_Click itself.
void frmEmekliKesintileriBagimsiz::kaydetGerekirse() {
  if (davranis_->isChanged() && haklar_.yazma) CmdSave_Click();
}

// Gives the numbers of the ticked persons in the grid's present order, which sorting changes. With
// nobody ticked the list is empty.
QList<qint32> frmEmekliKesintileriBagimsiz::isaretliler() const {
  QList<qint32> l;
  for (int r = 1; r <= personel_.maxRows(); ++r)
    if (personel_.text(r, pSec).trimmed() == QLatin1String("1"))
      l << qint32(MGenel::NullToCurrency(personel_.text(r, pNo)).wholePart());
  return l;
}

void frmEmekliKesintileriBagimsiz::cmdAktar_Click() {
  if (!davranis_->requireWriteRight()) return;
  // The screen is read again from the database at the end, which would drop typed amounts that had
  // not been stored by then.
  kaydetGerekirse();
  if (mvx::ui::showMessage({QStringLiteral("İşaretli Personellerin Emekli Kesintilerini Seçilen Hesaplamalardan ve "
                                           "Aylardan toplayarak aktarmak istediğinizden emin misiniz ? "),
                            kDikkat, Icon::Question, Buttons::YesNo, Answer::No},
                           this) != Answer::Yes)
    return;
  ek::Kaynaklar k;
  k.maas = Chk_Normal_Maas->isChecked();
  k.terfi = Chk_Terfi->isChecked();
  k.kistel = Chk_Kistel->isChecked();
  k.fark = chk_Fark->isChecked();
  std::array<bool, 12> aylar{};
  // Month m goes to index m - 1, so a tick at March sets aylar[2]. The months are independent of
  // each other and need not be consecutive.
  for (int m = 1; m <= 12; ++m) aylar[size_t(m - 1)] = vspAySecimi_->sheet().text(m, 2).trimmed() == QLatin1String("1");
  ek::AktarimSonucu sonuc;
  {
    mvx::ui::BusyCursor kum;
    if (!Komut::Calistir(QStringLiteral("frmEmekliKesintileriBagimsiz:HesaplardanAktar"),
                         [&] { sonuc = ek::Aktar(durum().donem, yukleme_, isaretliler(), k, aylar); }, Komut::HataDavranisi::Uyari,
                         this))
      return;
  }
  // There are two kinds of failure. If the transfer as a whole fails, Calistir reports it and the
  // method has already returned; persons who failed one by one are named here, and the screen is
  // still loaded again.
  if (!sonuc.hatalar.isEmpty())
    mvx::ui::warning(QStringLiteral("Aşağıdaki personellerin emekli kesintileri aktarılamadı:\n") + sonuc.hatalar.join(u'\n'),
                     {}, this);
  KesintileriGoster();
}

// Deletes for the ticked persons, not for the one on the screen unless he is ticked too. The month
// ticks and the source boxes of the transfer play no part: only the person numbers and the load
// are passed.
void frmEmekliKesintileriBagimsiz::cmdIptal_Click() {
  if (!davranis_->requireWriteRight()) return;
  if (mvx::ui::showMessage({QStringLiteral("İşaretli Personellerin Emekli Kesintilerini silmek istediğinizden emin "
                                           "misiniz ? "),
                            kDikkat, Icon::Question, Buttons::YesNo, Answer::No},
                           this) != Answer::Yes)
    return;
  mvx::ui::BusyCursor kum;
  Komut::Calistir(QStringLiteral("frmEmekliKesintileriBagimsiz:cmdIptal_Click"),
                  [&] { ek::Sil(durum().BordroDb, yukleme_, isaretliler()); }, Komut::HataDavranisi::Uyari, this);
  // Runs whether or not the deletion succeeded, so the grid shows what is stored now.
  KesintileriGoster();
}

// Steps `fark` rows from the active person without wrapping: from row 1, -1 gives 0 and nothing
// happens. If there are edits and the save does not succeed, the step is given up and the amounts
// stay on the screen.
void frmEmekliKesintileriBagimsiz::kisiyeGit(int fark) {
  const int r = Sp_Personel_->activeRow();
  const int yeni = r + fark;
  if (r < 1 || yeni < 1 || yeni > personel_.maxRows()) return;
  if (davranis_->isChanged() && haklar_.yazma && !CmdSave_Click()) return;
  {
    // The save is already done and the load follows directly, so the leaveCell handler must not do
    // both a second time.
    QSignalBlocker sessiz(Sp_Personel_);
    Sp_Personel_->setActiveCell(yeni, std::max(1, Sp_Personel_->activeCol()));
  }
  KesintileriGoster();
  // The focus goes back to the amounts, so Page Down can be pressed again and typing goes on in
  // the next person's first cell.
  vspEmekli_->setFocus();
}

// ---- frmEmekliKesintileriPersonel ----

frmEmekliKesintileriPersonel::frmEmekliKesintileriPersonel(const EkranHaklari& haklar, int perNo, const QString& adSoyad,
                                                           Personel::KisiGezgini* gezgin, QWidget* parent)
    : QDialog(parent), haklar_(haklar), perNo_(perNo), adSoyad_(adSoyad), gezgin_(gezgin) {
  setObjectName(QStringLiteral("frmEmekliKesintileriPersonel"));
  setWindowTitle(genelmodule::FormCaption(QStringLiteral("PERSONEL EMEKLİ SANDIĞI KESİNTİLERİ")));

  lblPersonel_ = new QLabel(this);
  lblPersonel_->setObjectName(QStringLiteral("lblPersonelBilgisi"));
  QFont kalin = lblPersonel_->font();
  kalin.setBold(true);
  lblPersonel_->setFont(kalin);

  auto* kesenekler = new QGroupBox(QStringLiteral("Emekli Sandığı Kesenekleri"), this);
  kesenekler->setObjectName(QStringLiteral("fraKesenekler"));
  QStringList aylar;
  for (int m = 1; m <= 12; ++m) aylar << Module_Ortak::AyAdiGetir(m);
  aylar << QStringLiteral("TOPLAM");
  // The month names form an ordinary first column here, not the row headings, so no row names are
  // passed. The six amounts follow in columns 2 to 7 in the order of ek::KisiAyi, and the total is
  // in column 8.
  Sp_Matrahlar_ = tutarIzgarasi(kesenekler, QStringLiteral("Sp_Matrahlar"),
                                {QStringLiteral("Aylar"), QStringLiteral("Devlet Kesintisi"),
                                 QStringLiteral("Personel Kesintisi"), QStringLiteral("%100 Artış Kesintisi"),
                                 QStringLiteral("İlk Giriş Kesintisi"), QStringLiteral("Hizmet Borcu"),
                                 QStringLiteral("İnz. Para Cezası"), QStringLiteral("Toplam")},
                                {});
  Sheet& s = Sp_Matrahlar_->sheet();
  s.setMaxRows(kToplamSatiri);
  // tutarIzgarasi gave every column an amount format; this one holds month names and has to be set
  // back to text.
  s.setFormat(CellRange::column(1), CellFormat::staticText());
  s.setColWidth(1, 10);
  for (int r = 1; r <= kToplamSatiri; ++r) s.setText(r, 1, aylar[r - 1]);
  (new QVBoxLayout(kesenekler))->addWidget(Sp_Matrahlar_);

  auto* hesap = new QGroupBox(QStringLiteral("Hesap Seçimi"), this);
  hesap->setObjectName(QStringLiteral("fraHesapSecimi"));
  new QHBoxLayout(hesap);
  Chk_Normal_Maas = kutu(hesap, QStringLiteral("Chk_Normal_Maas"), QStringLiteral("Maaş"), true);
  Chk_Terfi = kutu(hesap, QStringLiteral("Chk_Terfi"), QStringLiteral("Terfi"), true);
  Chk_Kistel = kutu(hesap, QStringLiteral("Chk_Kistel"), QStringLiteral("Kıstel"), true);
  chk_Fark = kutu(hesap, QStringLiteral("chk_Fark"), QStringLiteral("Fark"), true);
  static_cast<QHBoxLayout*>(hesap->layout())->addStretch(1);
  // Connected after the boxes have been ticked, so setting them up does not start a load. From
  // then on each toggle reads the year again with the chosen sources.
  for (QCheckBox* k : {Chk_Normal_Maas, Chk_Terfi, Chk_Kistel, chk_Fark})
    connect(k, &QCheckBox::toggled, this, [this] { KesenekleriGoster(); });

  auto* Yazdir = mvx::ui::namedButton(this, QStringLiteral("Yazdir"), QStringLiteral("&Liste Al (F7)"));
  auto* onceki = mvx::ui::namedButton(this, QStringLiteral("Cmd_Previous"), QStringLiteral("Ö&nceki Personel"));
  auto* sonraki = mvx::ui::namedButton(this, QStringLiteral("Cmd_Next"), QStringLiteral("S&onraki  Personel"));
  auto* cikis = mvx::ui::namedButton(this, QStringLiteral("Cmd_Exit"), QStringLiteral("Çı&kış"));
  Yazdir->setEnabled(YillikEmekliBordrosu::Var());
  // gezgin_ may be null, when the form was opened for a single person. The buttons are then off,
  // and git() checks the pointer as well.
  onceki->setEnabled(gezgin_ != nullptr);
  sonraki->setEnabled(gezgin_ != nullptr);
  auto* dugmeler = new QHBoxLayout;
  dugmeler->addWidget(onceki);
  dugmeler->addWidget(sonraki);
  dugmeler->addStretch(1);
  dugmeler->addWidget(Yazdir);
  dugmeler->addWidget(cikis);

  auto* ana = new QVBoxLayout(this);
  ana->addWidget(lblPersonel_);
  ana->addWidget(kesenekler, 1);
  ana->addWidget(hesap);
  ana->addLayout(dugmeler);

  auto* davranis = new mvx::ui::FormBehavior(this);
  davranis->setWriteRight(haklar_.yazma);
  davranis->bindCaptionKeys();
  davranis->bindKey(QKeyCombination(Qt::Key_Escape), cikis);
  connect(cikis, &QPushButton::clicked, this, &QWidget::close);
  connect(onceki, &QPushButton::clicked, this, [this] { git(false); });
  connect(sonraki, &QPushButton::clicked, this, [this] { git(true); });
  connect(Yazdir, &QPushButton::clicked, this, [this] {
    if (perNo_ <= 0) return;  // nobody on the screen
    YillikEmekliBordrosu::Istek istek;
    // The name comes from the record last read, or from the one the form was opened with if that
    // record has none. The role is left empty, as this screen does not hold it.
    istek.kisiler = {{perNo_, kisi_.adSoyad().isEmpty() ? adSoyad_ : kisi_.adSoyad(), {}, kisi_.tcKimlikNo}};
    istek.maas = Chk_Normal_Maas->isChecked();
    istek.kistel = Chk_Kistel->isChecked();
    istek.terfi = Chk_Terfi->isChecked();
    istek.fark = chk_Fark->isChecked();
    istek.a4 = true;
    YillikEmekliBordrosu::Yazdir(istek, haklar_, this);
  });
  // Only the number and the working month are known here. KesenekleriGoster looks the person up
  // with them and puts the full record in place of this one.
  kisi_ = Cakisma::Kisi{perNo_, durum().AktifAy, {}, {}, {}};
  KesenekleriGoster();
  resize(1000, 520);
  genelmodule::CenterForm(this);
}

// Reads the shown person's year again and fills the grid, following him if his number has changed.
// KisiyiYenidenYukle is given the known record and calls the lambda with the number to read; the
// lambda leaves the record in okunan and the amounts in aylar. The result `yer` then says whether
// he moved and, if so, whether he still has a number.
void frmEmekliKesintileriPersonel::KesenekleriGoster() {
  Sheet& s = Sp_Matrahlar_->sheet();
  Sheet::UpdateBatch toplu(s);
  s.clear(CellRange::block(1, 2, kToplamSatiri, kToplamSutunu));
  ek::Kaynaklar k;
  k.maas = Chk_Normal_Maas->isChecked();
  k.terfi = Chk_Terfi->isChecked();
  k.kistel = Chk_Kistel->isChecked();
  k.fark = chk_Fark->isChecked();
  const int sonAy = ::TakvimAyi(durum().donem);
  std::array<ek::KisiAyi, 12> aylar{};
  Numaralama::KisiYeri yer;
  Numaralama::Yukleme okunan;
  const QString rutin = QStringLiteral("frmEmekliKesintileriPersonel:KesenekleriGoster");
  Komut::Calistir(rutin, [&] {
    // The person on the screen, wherever his number is now.
    yer = Numaralama::KisiyiYenidenYukle(durum().BordroDb, kisi_, [&](qint32 no) {
      okunan = Numaralama::KisiYukle(durum().BordroDb, no, kisi_.ay);
      aylar = ek::KisiKesenekleri(durum().donem, no, k, sonAy);
      return okunan;
    }, rutin);
  }, Komut::HataDavranisi::Uyari, this);
  // If he moved to another number, the screen goes on under that number with the name just read.
  // If he has none any more, perNo_ becomes 0, which empties the label and makes the print button
  // do nothing, and the amounts are zeroed so that figures read under the old number are not shown
  // as his.
  if (yer.kaydi()) {
    perNo_ = yer.no.value_or(0);
    if (yer.no && !okunan.kisiler.isEmpty()) adSoyad_ = okunan.kisiler.front().adSoyad();
    if (!yer.no) {
      adSoyad_.clear();
      aylar = {};
    }
  }
  // The fresh record becomes the starting point of the next lookup. A person without a number is
  // forgotten; if nothing was read for another reason, the old record is kept and the next call
  // looks for the same person again.
  if (!okunan.kisiler.isEmpty() && (yer.no || !yer.kaydi()))
    kisi_ = okunan.kisiler.front();
  else if (yer.kaydi() && !yer.no)
    kisi_ = {};
  lblPersonel_->setText(perNo_ > 0 ? QStringLiteral("%1 - %2").arg(perNo_).arg(adSoyad_) : QString());
  ek::KisiAyi toplam{};
  Para genel;
  for (int m = 1; m <= 12; ++m) {
    const ek::KisiAyi& a = aylar[size_t(m - 1)];
    for (int c = 0; c < ek::kKisiSutunSayisi; ++c) {
      s.setText(m, c + 2, tutar(a[size_t(c)]));
      toplam[size_t(c)] += a[size_t(c)];
    }
    // The row total comes from ek::KisiAyToplami and not from a sum made here. The corner cell
    // adds up the same results, so it agrees with the total column above it.
    s.setText(m, kToplamSutunu, tutar(ek::KisiAyToplami(a)));
    genel += ek::KisiAyToplami(a);
  }
  for (int c = 0; c < ek::kKisiSutunSayisi; ++c) s.setText(kToplamSatiri, c + 2, tutar(toplam[size_t(c)]));
  s.setText(kToplamSatiri, kToplamSutunu, tutar(genel));
  // Puts the cell on the working month's row, for May on row 5. The clamp keeps it on a month row,
  // never on the heading or the total row 13.
  Sp_Matrahlar_->setActiveCell(std::clamp(sonAy, 1, 12), 1);
  if (yer.kaydi() && !yer.no) mvx::ui::warning(yer.yokMetni(), QStringLiteral("Uyarı"), this);
}

void frmEmekliKesintileriPersonel::git(bool ileri) {
  if (!gezgin_) return;
  mvx::ui::BusyCursor kum;
  // A false answer means there was no step to make, so the present person stays on the screen
  // untouched.
  if (!(ileri ? gezgin_->sonraki() : gezgin_->onceki())) return;
  perNo_ = gezgin_->siraNo();
  adSoyad_ = gezgin_->ad() + u' ' + gezgin_->soyad();
  // The old record must be replaced before the load: KesenekleriGoster looks for the person in
  // kisi_, not for perNo_, and would otherwise bring back the previous one.
  kisi_ = Cakisma::Kisi{perNo_, durum().AktifAy, {}, {}, {}};
  KesenekleriGoster();
}

// ---- frmTopluEmekliKesintileri ----

frmTopluEmekliKesintileri::frmTopluEmekliKesintileri(const EkranHaklari& haklar, QWidget* parent)
    : QDialog(parent), haklar_(haklar) {
  setObjectName(QStringLiteral("frmTopluEmekliKesintileri"));
  Kabuk::AyaBagli(this);  // the persons of the working month
  setWindowTitle(genelmodule::FormCaption(QStringLiteral("PERSONEL EMEKLİ KESENEKLERİ")));

  vspPersonel_ = new GridView(this);
  vspPersonel_->setObjectName(QStringLiteral("vspPersonel"));
  personel_.setMaxCols(pSec);
  const QStringList basliklar{QStringLiteral("No"), QStringLiteral("Adı Soyadı"), QStringLiteral("Görevi"),
                              QStringLiteral("Dr/Kd"), QStringLiteral("Seç")};
  for (int c = 1; c <= pSec; ++c) personel_.setText(0, c, basliklar[c - 1]);
  personel_.setFormat(CellRange::column(pNo), CellFormat::integer(0, 2147483647));
  personel_.setFormat(CellRange::column(pSec), CellFormat::check());
  personel_.setLocked(CellRange::columns(pNo, pDrKd), true);
  vspPersonel_->setSheet(&personel_);
  vspPersonel_->setCheckToggle(pSec, GridView::CheckToggle::ZeroToOneElseZero);

  QStringList aylar;
  // Months are written with two digits, 3 as "03".
  for (int m = 1; m <= 12; ++m) aylar << QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
  aylar << QStringLiteral("Toplam");
  // The order of the four sources must match the order of the amounts in y.kisi and y.devlet,
  // because doldur writes index c under heading c without looking at names.
  const QStringList kaynaklar{QStringLiteral("Maaş"), QStringLiteral("Kıstel"), QStringLiteral("Fark"),
                              QStringLiteral("Terfi"), QStringLiteral("Toplam")};
  // Builds a titled frame with a locked grid and stores the grid in the member passed as `g`;
  // taking the pointer by reference is what sets vspKisi_, vspDevlet_ and vspToplam_.
  auto cerceve = [&](const QString& baslik, GridView*& g, const QString& ad, const QStringList& sutunlar) {
    auto* c = new QGroupBox(baslik, this);
    c->setObjectName(QStringLiteral("fra") + ad);
    g = tutarIzgarasi(c, ad, sutunlar, aylar);
    g->sheet().setText(0, 0, QStringLiteral("AY"));
    (new QVBoxLayout(c))->addWidget(g);
    return c;
  };
  QGroupBox* kisi = cerceve(QStringLiteral("Personel Emekli Kesenekleri"), vspKisi_, QStringLiteral("vspKisi"), kaynaklar);
  QGroupBox* devlet = cerceve(QStringLiteral("Devlet Emekli Kesenekleri"), vspDevlet_, QStringLiteral("vspDevlet"), kaynaklar);
  QGroupBox* toplam = cerceve(QStringLiteral("Toplam Emekli Kesenekleri"), vspToplam_, QStringLiteral("vspToplam"),
                              {QStringLiteral("Devlet"), QStringLiteral("Kişi"), QStringLiteral("Giriş Artış"),
                               QStringLiteral("%100 Artış"), QStringLiteral("Toplam")});

  auto* Yazdir = mvx::ui::namedButton(this, QStringLiteral("Yazdir"), QStringLiteral("Yıllık Emekli Bordrosu"));
  auto* cikis = mvx::ui::namedButton(this, QStringLiteral("cmdCikis"), QStringLiteral("Çı&kış"));
  auto* isaretsiz = mvx::ui::namedButton(this, QStringLiteral("Cmd_Isaretsiz"), QStringLiteral("Tümü İşaretsiz"));
  auto* isaretli = mvx::ui::namedButton(this, QStringLiteral("Cmd_Isaretli"), QStringLiteral("Tümü İşaretli"));
  Yazdir->setEnabled(YillikEmekliBordrosu::Var());

  // The persons and the person's totals above, the two shares by source below.
  auto* ust = new QGridLayout;
  ust->addWidget(vspPersonel_, 0, 0);
  ust->addWidget(toplam, 0, 1);
  ust->addWidget(kisi, 1, 0);
  ust->addWidget(devlet, 1, 1);
  ust->setColumnStretch(0, 1);
  ust->setColumnStretch(1, 1);
  auto* dugmeler = new QHBoxLayout;
  dugmeler->addWidget(isaretsiz);
  dugmeler->addWidget(isaretli);
  dugmeler->addStretch(1);
  dugmeler->addWidget(Yazdir);
  dugmeler->addWidget(cikis);
  auto* ana = new QVBoxLayout(this);
  ana->addLayout(ust, 1);
  ana->addLayout(dugmeler);

  auto* davranis = new mvx::ui::FormBehavior(this);
  davranis->setWriteRight(haklar_.yazma);
  davranis->bindKey(QKeyCombination(Qt::Key_Escape), cikis);
  connect(cikis, &QPushButton::clicked, this, &QWidget::close);
  connect(isaretli, &QPushButton::clicked, this, [this] {
    for (int r = 1; r <= personel_.maxRows(); ++r) personel_.setText(r, pSec, QStringLiteral("1"));
  });
  connect(isaretsiz, &QPushButton::clicked, this, [this] {
    for (int r = 1; r <= personel_.maxRows(); ++r) personel_.setText(r, pSec, QStringLiteral("0"));
  });
  // After a sort the active row can hold another person, so the grids are filled again for whoever
  // is there now. Nothing is edited on this screen, so there is nothing to save first.
  connect(vspPersonel_, &GridView::cellClicked, this, [this](int col, int row) {
    if (row == 0 && col >= 1) {
      personel_.sortRows({{col}});
      KisiKesenekleriniGoster(vspPersonel_->activeRow());
    }
  });
  // The new row is copied into the queued call, so the load does not depend on which row the grid
  // reports as active. The move is never cancelled here, because there are no edits to protect.
  connect(vspPersonel_, &GridView::leaveCell, this, [this](int, int row, int, int newRow, bool*) {
    if (newRow != row && newRow >= 1)
      QMetaObject::invokeMethod(this, [this, newRow] { KisiKesenekleriniGoster(newRow); }, Qt::QueuedConnection);
  });
  connect(vspPersonel_, &GridView::keyDown, this, [this](QKeyEvent* e, bool* islendi) {
    if (e->key() != Qt::Key_Space) return;
    *islendi = true;
    const int r = vspPersonel_->activeRow();
    if (r < 1) return;
    personel_.setText(r, pSec, personel_.text(r, pSec) == QLatin1String("0") ? QStringLiteral("1") : QStringLiteral("0"));
    vspPersonel_->setActiveCell(std::min(r + 1, personel_.maxRows()), 1);
  });
  connect(Yazdir, &QPushButton::clicked, this, [this] {
    YillikEmekliBordrosu::Istek istek;
    istek.kisiler = isaretliKisiler(personel_, pSec, pNo, pAdSoyad, pGorev, yukleme_);
    istek.kusak = yukleme_.kusak;
    // The four sources are all switched on, since this screen has no boxes to choose them;
    // `bagimsiz` is not set, unlike on the independent deductions screen.
    istek.maas = istek.kistel = istek.terfi = istek.fark = true;
    YillikEmekliBordrosu::Yazdir(istek, haklar_, this);
  });

  Komut::Calistir(QStringLiteral("frmTopluEmekliKesintileri:Form_Load"), [this] {
    yukleme_ = Numaralama::AyYukle(durum().BordroDb, durum().AktifAy);  // the persons as listed
    Sheet::UpdateBatch toplu(personel_);
    for (const AyKisileri::Satir& k : AyKisileri::Satirlar(durum().BordroDb, durum().AktifAy)) {
      const int r = personel_.appendRow();
      // The five texts fill the columns from pNo to pSec in order. The fourth joins two values
      // with a slash, so 3 and 2 show as "3/2", and the last one starts the row unticked.
      personel_.setTexts(r, pNo,
                         {QString::number(k.no), k.ad + u' ' + k.soyad, k.gorev, k.muktesepDerece + u'/' + k.muktesepKademe,
                          QStringLiteral("0")});
    }
  }, Komut::HataDavranisi::Uyari, this);
  if (personel_.maxRows() >= 1) {
    QSignalBlocker sessiz(vspPersonel_);
    vspPersonel_->setActiveCell(1, 1);
  }
  // Row 1 is passed without a check: with an empty list the method clears the three grids and
  // returns.
  KisiKesenekleriniGoster(1);
  setWindowState(windowState() | Qt::WindowMaximized);
  genelmodule::CenterForm(this);
}

// Finds a grid by the object name given in the constructor, such as "vspDevlet"; the result is
// nullptr when no GridView has that name.
GridView* frmTopluEmekliKesintileri::grid(const QString& ad) const { return findChild<GridView*>(ad); }

// Shows the year of the person in row `satir` in the three grids. They are cleared before anything
// is checked, so a row outside the list or without a readable number leaves them blank and not
// with the previous person's amounts.
void frmTopluEmekliKesintileri::KisiKesenekleriniGoster(int satir) {
  for (GridView* g : {vspDevlet_, vspKisi_, vspToplam_}) g->sheet().clear(CellRange::block(1, 1, 13, 5));
  if (satir < 1 || satir > personel_.maxRows()) return;
  bool sayi = false;
  const qint32 no = personel_.text(satir, pNo).toInt(&sayi);
  if (!sayi) return;
  ek::KisiYili y;
  Komut::Calistir(QStringLiteral("frmTopluEmekliKesintileri:KisiKesenekleriniGoster"),
                  [&] { y = ek::KisiYiliOku(durum().donem, no, ::TakvimAyi(durum().donem)); }, Komut::HataDavranisi::Uyari,
                  this);
  // One filler serves the three grids, because each has four amounts, a total column 5 and a total
  // row 13. A month of 100, 20, 0 and 5 shows 125 in column 5, and the same 125 goes into
  // sutun[4], the grand total in the corner.
  auto doldur = [](GridView* g, const std::array<std::array<Para, 4>, 12>& aylar) {
    Sheet& s = g->sheet();
    Sheet::UpdateBatch toplu(s);
    std::array<Para, 5> sutun{};
    for (int m = 1; m <= 12; ++m) {
      Para satirToplami;
      for (int c = 0; c < 4; ++c) {
        const Para p = aylar[size_t(m - 1)][size_t(c)];
        s.setText(m, c + 1, tutar(p));
        satirToplami += p;
        sutun[size_t(c)] += p;
      }
      s.setText(m, 5, tutar(satirToplami));
      sutun[4] += satirToplami;
    }
    for (int c = 0; c < 5; ++c) s.setText(13, c + 1, tutar(sutun[size_t(c)]));
  };
  doldur(vspDevlet_, y.devlet);
  doldur(vspKisi_, y.kisi);
  doldur(vspToplam_, y.toplam);
}

// ---- frmEmekliKesintiListesi ----

frmEmekliKesintiListesi::frmEmekliKesintiListesi(const EkranHaklari& haklar, QWidget* parent)
    : Motor(durum().donem), ListeFormu(Motor::liste, QStringLiteral("EMEKLİ KESİNTİ LİSTESİ"), parent) {
  Q_UNUSED(haklar);
  personelTablosu()->setObjectName(QStringLiteral("vaSpread1"));
  MaasSecenekKutulari::Kutular k;
  // Gives the part-month box its own caption and adds the promotion box, which is the difference
  // from a default Kutular. The boxes are built on the list's own options object.
  k.kistelYazisi = QStringLiteral("Kıstel Maaş Dahil");
  k.terfi = true;
  kutular_ = new MaasSecenekKutulari(this, liste().donem(), liste().secenekler(), k);
  using L = ek::EmekliKesintiListesi;
  siralamaSecenegiEkle(QStringLiteral("op1"), QStringLiteral("Personel No"), L::sNo)->setChecked(true);
  siralamaSecenegiEkle(QStringLiteral("op2"), QStringLiteral("Vergi No"), L::sVergiNo);
  siralamaSecenegiEkle(QStringLiteral("op3"), QStringLiteral("Adı Soyadı"), L::sAdSoyad);
  siralamaSecenegiEkle(QStringLiteral("Op4"), QStringLiteral("Soyadı Adı"), L::sSoyadAd);
  // Unlike the options above, this one passes two columns, sIsaret before sGorevYeri, so their
  // order matters.
  siralamaSecenegiEkle(QStringLiteral("Op5"), QStringLiteral("Görev Yeri"), L::sIsaret, L::sGorevYeri);
  BordroKutulari::secenekSirasi(*this, kutular_->cerceveler());
  // What could not be read is named first and the preview opens afterwards, so a few unreadable
  // rows do not keep the rest from being printed.
  setOnizleyici([this](rpt::Report& rapor, QWidget* sahip) {
    if (!liste().hatalar().isEmpty())
      mvx::ui::warning(QStringLiteral("Aşağıdaki bilgiler okunamadı; liste bunlar olmadan hazırlandı:\n") +
                           liste().hatalar().join(u'\n'),
                       {}, sahip);
    rpt::ReportViewer::exec(rapor, sahip);
  });
}
