/*
 * Edits the bank definitions shared by all institutions in a three-column grid: code, name and
 * file name. Rows come from the database or from the template banks, pass through doldur into the
 * grid, and are written back together by Kaydet. Typing, deleting, sorting and loading defaults
 * touch the grid alone until then. The flag yukleniyor_ keeps refills from counting as user edits,
 * while davranis_ tracks unsaved changes and asks about them.
 */
#include "bank/ekran/Form_BankaTanimlamalari.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "bank/BankaTanimKayit.h"
#include "common/durum/Durum.h"
#include "common/Hata.h"
#include "common/Metinler.h"
#include "common/ekran/HataKutusu.h"
#include "platform/grid/view/GridView.h"
#include "platform/message/MessageService.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/FormBehavior.h"

using mvx::grid::CellFormat;
using mvx::grid::CellRange;
using mvx::grid::GridView;
using mvx::grid::Sheet;
namespace ui = mvx::ui;

// One grid row as text, used to carry rows through sorting and refilling; the code stays text so
// that a blank or half-typed one survives.
struct BankaSatirGorunumu {
  QString kodu, adi, dosyaAdi;
};

namespace {

// The grid is topped up to this many rows, so there are empty lines to type in even with few
// banks.
constexpr int kEnAzSatir = 10;
const QString kBaslik = Module_Ortak::ProgramAdi();

}  // namespace

// The order matters: olustur makes the grid that BankalariDoldur fills, and davranis_ must exist
// before that load, which ends by clearing its changed mark.
Form_BankaTanimlamalari::Form_BankaTanimlamalari(const EkranHaklari& haklar, QWidget* parent)
    : QDialog(parent), haklar_(haklar) {
  setObjectName(QStringLiteral("Form_BankaTanimlamalari"));
  setWindowTitle(genelmodule::FormCaption(QStringLiteral("BANKA TANIMLARI (TÜM KURUMLAR İÇİN)")));
  olustur();
  davranis_ = new ui::FormBehavior(this);
  davranis_->bindCaptionKeys();
  davranis_->setWriteRight(haklar_.yazma);
  davranis_->setSaveHandler([this] { return Kaydet(); });
  davranis_->setSaveQuestion({QStringLiteral("Değişiklikler kayıt edilsin mi?"), QStringLiteral("BANKA TANIMLAMALARI"),
                              ui::Icon::Question, ui::Buttons::YesNoCancel, ui::Answer::Yes});
  davranis_->setSaveQuestionNeedsWriteRight(true);
  davranis_->centerOverMainWindow();
  BankalariDoldur();
}

Form_BankaTanimlamalari::~Form_BankaTanimlamalari() = default;

void Form_BankaTanimlamalari::olustur() {
  auto* cerceve = new QGroupBox(QStringLiteral("Banka Tanımlari"), this);
  cerceve->setObjectName(QStringLiteral("Frame1"));
  grid_ = new GridView(cerceve);
  grid_->setObjectName(QStringLiteral("Sp_Bankalar"));
  Sheet& s = grid_->sheet();
  s.setMaxCols(3);
  s.setTexts(0, 1, {QStringLiteral("Kodu"), QStringLiteral("Banka Adı"), QStringLiteral("Banka Dosya Adı (E_Mail/Disket)")});
  s.setFormat(CellRange::column(1), CellFormat::edit(4).aligned(Qt::AlignRight | Qt::AlignVCenter));
  s.setFormat(CellRange::column(2), CellFormat::edit(20));
  s.setFormat(CellRange::column(3), CellFormat::edit(20));
  s.setColWidth(1, 8);
  s.setColWidth(2, 26);
  s.setColWidth(3, 26);
  s.setMaxRows(kEnAzSatir);
  grid_->setVisibleRowsHint(12);
  grid_->setEnterAction(GridView::EnterAction::NextColThenRow);
  auto* cerceveKutu = new QVBoxLayout(cerceve);
  cerceveKutu->addWidget(grid_);

  // Connected after the headings and formats are set, so building the grid cannot reach davranis_
  // before the constructor has created it.
  connect(grid_, &GridView::cellChanged, this, [this] {
    if (!yukleniyor_) davranis_->markChanged();
  });
  // Enter in the last cell and the down arrow in the last row add an empty row.
  connect(grid_, &GridView::keyDown, this, [this](QKeyEvent* e, bool* islendi) {
    Sheet& s = grid_->sheet();
    const bool sonSatir = grid_->activeRow() == s.maxRows();
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    // With 10 rows, Enter in row 10, column 3 appends row 11 and moves to its column 1; the down
    // arrow in row 10 also appends row 11 but stays in its column.
    if (sonSatir && ((enter && grid_->activeCol() == 3) || e->key() == Qt::Key_Down)) {
      const int yeni = s.appendRow();
      grid_->setActiveCell(yeni, enter ? 1 : grid_->activeCol());
      *islendi = true;
    }
  });
  // A header click sorts the filled rows by that column; the empty rows stay at the end.
  connect(grid_, &GridView::cellClicked, this, [this](int sutun, int satir) {
    // Row 0 is the heading; clicks on data rows do not sort.
    if (satir != 0 || sutun < 1) return;
    Sheet& s = grid_->sheet();
    // Ends as the number of the last row with text in any column: with rows 1 to 3 filled and 7
    // empty ones below, it is 3 and only those three are sorted.
    int dolu = 0;
    for (int r = 1; r <= s.maxRows(); ++r)
      for (int c = 1; c <= 3; ++c)
        if (!s.text(r, c).trimmed().isEmpty()) dolu = r;
    QList<BankaSatirGorunumu> satirlar;
    for (int r = 1; r <= dolu; ++r) satirlar.append({s.text(r, 1), s.text(r, 2), s.text(r, 3)});
    // The stable sort keeps rows with equal keys in their present order.
    std::stable_sort(satirlar.begin(), satirlar.end(), [sutun](const BankaSatirGorunumu& a, const BankaSatirGorunumu& b) {
      if (sutun == 1) {
        // Codes compare as numbers, so 9 comes before 10, which a text comparison would reverse.
        // Rows without a code come first among the sorted rows.
        const bool sa = a.kodu.trimmed().isEmpty(), sb = b.kodu.trimmed().isEmpty();
        if (sa != sb) return sa;
        return a.kodu.trimmed().toLongLong() < b.kodu.trimmed().toLongLong();
      }
      const QString& x = sutun == 2 ? a.adi : a.dosyaAdi;
      const QString& y = sutun == 2 ? b.adi : b.dosyaAdi;
      return x.localeAwareCompare(y) < 0;
    });
    // Sorting is no edit, so the changed mark is put back as it was before the refill.
    const bool degisti = davranis_->isChanged();
    doldur(satirlar);
    davranis_->setChanged(degisti);
  });

  const auto dugme = [this](const QString& ad, const QString& yazi) {
    auto* b = new QPushButton(yazi, this);
    b->setObjectName(ad);
    // A QDialog would otherwise let Enter press one of these buttons, while here Enter is meant to
    // move through the grid.
    b->setAutoDefault(false);
    return b;
  };
  QPushButton* varsayilan = dugme(QStringLiteral("cmdVarsayilanlar"), QStringLiteral("Varsayılan Bankaları Yükle"));
  QPushButton* iptal = dugme(QStringLiteral("Command3"), QStringLiteral("İptal Et"));
  QPushButton* kayit = dugme(QStringLiteral("Command2"), QStringLiteral("K&ayıt"));
  QPushButton* cikis = dugme(QStringLiteral("Command1"), QStringLiteral("Çı&kış"));
  connect(varsayilan, &QPushButton::clicked, this, &Form_BankaTanimlamalari::VarsayilanlariYukle);
  connect(iptal, &QPushButton::clicked, this, &Form_BankaTanimlamalari::BankaIptal);
  connect(kayit, &QPushButton::clicked, this, [this] { Kaydet(); });
  connect(cikis, &QPushButton::clicked, this, &QWidget::close);

  auto* alt = new QHBoxLayout;
  alt->addWidget(varsayilan);
  alt->addStretch();
  for (QPushButton* b : {iptal, kayit, cikis}) alt->addWidget(b);
  auto* ana = new QVBoxLayout(this);
  ana->addWidget(cerceve, 1);
  ana->addLayout(alt);
}

void Form_BankaTanimlamalari::showEvent(QShowEvent* olay) {
  QDialog::showEvent(olay);
  grid_->setFocus();
}

// Tells the user about the refusal itself, so callers just return on false.
bool Form_BankaTanimlamalari::yazmaHakki() {
  if (haklar_.yazma) return true;
  ui::warning(ui::kWriteRefusalText, kBaslik, this);
  return false;
}

// Replaces the whole grid. The batch closes before the flag is cleared, so change signals raised
// while it ends are still ignored.
void Form_BankaTanimlamalari::doldur(const QList<BankaSatirGorunumu>& satirlar) {
  yukleniyor_ = true;
  Sheet& s = grid_->sheet();
  {
    Sheet::UpdateBatch toplu(s);
    s.setMaxRows(0);
    for (const BankaSatirGorunumu& b : satirlar) s.setTexts(s.appendRow(), 1, {b.kodu, b.adi, b.dosyaAdi});
    s.ensureMinRows(kEnAzSatir);
  }
  yukleniyor_ = false;
}

void Form_BankaTanimlamalari::BankalariDoldur() {
  try {
    QList<BankaSatirGorunumu> l;
    for (const Banka::BankaKaydi& b : Banka::BankalariOku(durum().SabitDb))
      l.append({QString::number(b.kodu), b.adi, b.dosyaAdi});
    doldur(l);
  } catch (const std::exception& e) {
    // A failed read leaves an empty grid rather than stale rows, and then the error is shown.
    doldur({});
    Module_Ortak::GenelHata(e, QStringLiteral("Form_BankaTanimlamalari:Form_Load"), true);
  }
  // What has just been loaded counts as unchanged.
  davranis_->setChanged(false);
}

// The result tells davranis_, which calls this as its save handler, whether the save went through.
// The changed mark is cleared only on success, so a refused or failed save leaves the edits
// pending.
bool Form_BankaTanimlamalari::Kaydet() {
  if (!yazmaHakki()) return false;
  const Sheet& s = grid_->sheet();
  QList<Banka::BankaSatiri> satirlar;
  // Every grid row is handed over, the empty filler rows included.
  for (int r = 1; r <= s.maxRows(); ++r) satirlar.append({s.text(r, 1), s.text(r, 2), s.text(r, 3)});
  try {
    ui::BusyCursor bekle;
    Banka::BankalariKaydet(durum().SabitDb, satirlar, durum().ProgramYolu, durum().donem.yil());
  } catch (const IsHatasi& e) {
    ui::warning(e.mesaj(), QStringLiteral("Uyarı"), this);
    return false;
  } catch (const std::exception& e) {
    Module_Ortak::GenelHata(e, QStringLiteral("Form_BankaTanimlamalari:Command2_Click"), true);
    return false;
  }
  davranis_->setChanged(false);
  return true;
}

// Removes the active row from the grid only; the database follows when the form is saved, which is
// why the row's removal marks the form as changed.
void Form_BankaTanimlamalari::BankaIptal() {
  if (!yazmaHakki()) return;
  const ui::MessageRequest soru{QStringLiteral("İlgili bankaya ait kaydı silmek istediğinize emin misiniz?"),
                                QStringLiteral("UYARI"), ui::Icon::Critical, ui::Buttons::YesNo, ui::Answer::No};
  if (ui::showMessage(soru, this) != ui::Answer::Yes) return;
  Sheet& s = grid_->sheet();
  const int satir = grid_->activeRow();
  if (satir < 1 || satir > s.maxRows()) return;
  const int kodu = Banka::SubeNoOku(s.text(satir, 1));
  // Only a row with a positive code is checked against the database; a row without one is just
  // dropped from the grid.
  if (kodu > 0) {
    QString neden;
    try {
      ui::BusyCursor bekle;
      neden = Banka::BankaSilinemezNedeni(durum().SabitDb, kodu, durum().ProgramYolu, durum().donem.yil());
    } catch (const std::exception& e) {
      Module_Ortak::GenelHata(e, QStringLiteral("Form_BankaTanimlamalari:Command3_Click"), true);
      return;
    }
    // A non-empty text is the reason why the bank has to stay, and the row is kept.
    if (!neden.isEmpty()) {
      ui::warning(neden, QStringLiteral("Uyarı"), this);
      return;
    }
  }
  s.deleteRows(satir);
  // Deleting one of exactly 10 rows leaves 9, so one empty row is added back at once.
  s.ensureMinRows(kEnAzSatir);
  grid_->setFocus();
  davranis_->markChanged();
}

// Puts the template banks in place of all present rows, without writing to the database.
void Form_BankaTanimlamalari::VarsayilanlariYukle() {
  try {
    QList<Banka::BankaKaydi> l;
    {
      ui::BusyCursor bekle;
      l = Banka::SablonBankalari();
    }
    // An empty template leaves the grid as it is instead of clearing it.
    if (l.isEmpty()) return;
    QList<BankaSatirGorunumu> satirlar;
    for (const Banka::BankaKaydi& b : l) satirlar.append({QString::number(b.kodu), b.adi, b.dosyaAdi});
    const bool degisti = davranis_->isChanged();
    doldur(satirlar);
    davranis_->setChanged(degisti);
  } catch (const IsHatasi& e) {
    ui::warning(e.mesaj(), QStringLiteral("Uyarı"), this);
  } catch (const std::exception& e) {
    Module_Ortak::GenelHata(e, QStringLiteral("Form_BankaTanimlamalari:cmdVarsayilanlar_Click"), true);
  }
}
