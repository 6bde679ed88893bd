/*
 * Checks user edits in a grid and either accepts a cell or puts its last stored text back. The
 * class keeps a copy of the cell texts beside the sheet; fills refresh it as a whole, and an
 * accepted edit updates its own entry. An edit passes the write right, then the number format of
 * its column, then the overridable acceptance hook, and a refusal at any stage restores the copy.
 * Subclasses declare number columns, fill cells and then call saklananlariYenile().
 */
#include "constants/izgara/SabitIzgarasi.h"

#include <algorithm>

#include "platform/ui/FormBehavior.h"
#include "platform/message/MessageService.h"
#include "platform/ui/NumberEdit.h"

namespace SabitIzgara {

using mvx::grid::CellFormat;
using mvx::grid::CellRange;
using mvx::ui::NumberEdit;

QString SayiMetni(const Para& deger, const SayiBicimi& bicim) {
  const int enFazla = bicim.kaydedilenOndalik();
  // The test is made after rounding to the kept places, so with two places 0.004 also shows as an
  // empty cell.
  if (bicim.sifirBos && deger.roundHalfAwayFromZero(enFazla).isZero()) return {};
  QString metin = deger.toRegionalText(enFazla, bicim.binlik);
  // Places beyond the shown ones are dropped while they are 0 (and the "," with them).
  if (enFazla > bicim.ondalik) {
    const qsizetype virgul = metin.lastIndexOf(u',');
    qsizetype son = metin.size();
    while (son > virgul + 1 + bicim.ondalik && metin.at(son - 1) == u'0') --son;
    if (son == virgul + 1) son = virgul;
    metin.truncate(son);
  }
  return metin;
}

SabitIzgarasi::SabitIzgarasi(const EkranHaklari& haklar, const QString& ad, int satir, int sutun, QWidget* parent)
    : QWidget(parent), haklar_(haklar), yerlesim_(new QVBoxLayout(this)), izgara_(new mvx::grid::GridView(this)) {
  yerlesim_->setContentsMargins(0, 0, 0, 0);
  izgara_->setObjectName(ad);
  tablo().setMaxCols(sutun);
  tablo().setMaxRows(satir);
  yerlesim_->addWidget(izgara_);
  // The copy takes its dimensions from the sheet, so the row and column counts must be set first.
  saklananlariYenile();
  connect(izgara_, &mvx::grid::GridView::cellChanged, this, &SabitIzgarasi::hucreDegisti);
}

void SabitIzgarasi::degisiklikSifirla() {
  degisti_ = false;
  saklananlariYenile();
}

// Leaves degisti_ as it is. The copy is renewed so that a later refusal cannot bring a cleared
// value back.
void SabitIzgarasi::temizle() {
  tablo().clear();
  saklananlariYenile();
}

Para SabitIzgarasi::hucreTutari(int satir, int sutun) const {
  // Cells of number columns hold only texts this class accepted (display form, valid marks).
  return Para::fromRegionalText(tablo().text(satir, sutun)).value_or(Para());
}

void SabitIzgarasi::sayiSutunu(int sutun, const SayiBicimi& bicim) {
  // Edit cells: the grid's own number cells would read "12.5" as 125 before we could see it.
  tablo().setFormat(CellRange::column(sutun), CellFormat::edit().aligned(Qt::AlignRight));
  // One entry per column: a repeated call replaces the format, so bicim() cannot find an outdated
  // one.
  auto it = std::find_if(sayiSutunlari_.begin(), sayiSutunlari_.end(), [&](const auto& s) { return s.first == sutun; });
  if (it != sayiSutunlari_.end())
    it->second = bicim;
  else
    sayiSutunlari_.emplace_back(sutun, bicim);
}

// Null means the column is not numeric. The pointer leads into the vector and must not be kept
// across a sayiSutunu() call, which may move the entries.
const SayiBicimi* SabitIzgarasi::bicim(int sutun) const {
  for (const auto& [s, b] : sayiSutunlari_)
    if (s == sutun) return &b;
  return nullptr;
}

// Writes the sheet only. Until saklananlariYenile() runs, a refused edit would return to the older
// text.
void SabitIzgarasi::hucreYaz(int satir, int sutun, const QString& metin) { tablo().setText(satir, sutun, metin); }

void SabitIzgarasi::hucreYaz(int satir, int sutun, const Para& deger) {
  const SayiBicimi* b = bicim(sutun);
  tablo().setText(satir, sutun, b ? SayiMetni(deger, *b) : deger.toRegionalText(2, false));
}

// Rows and columns count from 1, and the slots for index 0 stay empty. With three columns the
// stride is 4, so row 2, column 3 is entry 2 × 4 + 3 = 11.
void SabitIzgarasi::saklananlariYenile() {
  const mvx::grid::Sheet& s = tablo();
  saklananSutun_ = s.maxCols() + 1;
  saklananlar_.assign(size_t(s.maxRows() + 1) * size_t(saklananSutun_), QString());
  for (int r = 1; r <= s.maxRows(); ++r)
    for (int c = 1; c <= s.maxCols(); ++c) saklananlar_[size_t(r * saklananSutun_ + c)] = s.text(r, c);
}

QString SabitIzgarasi::saklanan(int satir, int sutun) const {
  const size_t i = size_t(satir * saklananSutun_ + sutun);
  // The column needs its own check: with a stride of 4, column 4 would land inside the vector but
  // in the next row's slots.
  return sutun < saklananSutun_ && i < saklananlar_.size() ? saklananlar_[i] : QString();
}

bool SabitIzgarasi::hucreKabulEdildi(int, int) {
  degisiklikVar();
  return true;
}

void SabitIzgarasi::degisiklikVar() {
  degisti_ = true;
  emit changed();
}

// The arguments arrive as column, row, while the sheet and saklanan() take row, column.
void SabitIzgarasi::hucreDegisti(int sutun, int satir) {
  if (geriAliniyor_ || satir < 1 || sutun < 1) return;
  if (saklananSutun_ != tablo().maxCols() + 1 || size_t((satir + 1) * saklananSutun_) > saklananlar_.size())
    saklananlariYenile();  // the shape changed since the last fill: nothing older to go back to

  const auto geriAl = [&] {
    // Writing the old text could bring control back here; the flag makes such a call return at
    // once.
    geriAliniyor_ = true;
    tablo().setText(satir, sutun, saklanan(satir, sutun));
    geriAliniyor_ = false;
  };

  if (!haklar_.yazma) {
    mvx::ui::showMessage({mvx::ui::kWriteRefusalText, kYetkiBasligi, mvx::ui::Icon::Warning}, this);
    geriAl();
    return;
  }

  if (const SayiBicimi* b = bicim(sutun)) {
    const QString yazilan = tablo().text(satir, sutun);
    // Whole-number columns still take "1500,7" (shown and stored rounded), so they read with two
    // places; a rate column takes the places its stored column holds; the "." rule is the same
    // for all.
    const NumberEdit::Result okunan =
        NumberEdit::read(yazilan, std::max(b->kaydedilenOndalik(), 2), b->enAz, b->enCok);
    switch (okunan.reading) {
      case NumberEdit::Reading::Empty:
        // A cell holding just blanks is stored as truly empty. It leaves the switch by break, so
        // clearing a cell is still offered to the hook.
        tablo().setText(satir, sutun, QString());
        break;
      case NumberEdit::Reading::Valid:
        // Valid marks only, so the regional reader (which passes over ".") reads it exactly.
        tablo().setText(satir, sutun, SayiMetni(Para::fromRegionalText(yazilan.trimmed()).value_or(Para()), *b));
        break;
      case NumberEdit::Reading::Misread:
        mvx::ui::showMessage({NumberEdit::kMisreadText, NumberEdit::kTitle, mvx::ui::Icon::Warning}, this);
        geriAl();
        return;
      case NumberEdit::Reading::Invalid:
        mvx::ui::showMessage({NumberEdit::kInvalidText, NumberEdit::kTitle, mvx::ui::Icon::Warning}, this);
        geriAl();
        return;
      case NumberEdit::Reading::OutOfRange:
        mvx::ui::showMessage({NumberEdit::kRangeText.arg(Para::fromDoubleBankers(b->enAz).toRegionalText(b->ondalik),
                                                        Para::fromDoubleBankers(b->enCok).toRegionalText(b->ondalik)),
                              NumberEdit::kTitle, mvx::ui::Icon::Warning},
                             this);
        geriAl();
        return;
    }
  }

  // The hook sees the cell already in display form. A subclass that stores at once can return
  // false to have the old text restored.
  if (!hucreKabulEdildi(sutun, satir)) {
    geriAl();
    return;
  }
  // The text is read again from the sheet, so the copy holds the rewritten form and not what was
  // typed.
  saklananlar_[size_t(satir * saklananSutun_ + sutun)] = tablo().text(satir, sutun);
}

}  // namespace SabitIzgara
