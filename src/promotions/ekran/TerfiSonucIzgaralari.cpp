/*
 * Keeps two tabbed grids, incomes and deductions, as two views of one list of result rows,
 * satirlar_, where grid row r stands for entry r - 1. Rows come in through goster or geriYukle and
 * are written out by tumunuYaz and satiriYaz. A hand edit goes the other way: the cell's value
 * enters the row, the row's totals are renewed, the row is written to both grids, the column
 * totals are summed and duzenlendi is emitted. The flag yaziliyor_ marks the code's own cell
 * writes so that they are not taken for edits. vergiler_ runs parallel to satirlar_ and must keep
 * its length.
 */
#include "promotions/ekran/TerfiSonucIzgaralari.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "common/Okuyucular.h"
#include "platform/grid/view/GridView.h"
#include "platform/message/MessageService.h"
#include "platform/text/Regional.h"
#include "platform/ui/FieldWidth.h"
#include "platform/ui/WindowPlacement.h"
#include "promotions/TerfiSonucKaydi.h"

using mvx::grid::CellFormat;
using mvx::grid::CellRange;
using mvx::grid::GridView;
using mvx::grid::Sheet;
using Terfi::TerfiSonucu;
namespace ui = mvx::ui;

namespace {

// Fallback captions for the nine detail rows, row k taking index k - 1. The position is not the
// number in the caption, since 3 does not occur: index 2 holds "Tazminat (4)". Nine entries are
// needed because the loops index 0 to 8.
const QStringList kTazminatTasarimAdlari{
    QStringLiteral("Tazminat (1)"), QStringLiteral("Tazminat (2)"), QStringLiteral("Tazminat (4)"),
    QStringLiteral("Tazminat (5)"), QStringLiteral("Tazminat (6)"), QStringLiteral("Tazminat (7)"),
    QStringLiteral("Tazminat (8)"), QStringLiteral("Tazminat (9)"), QStringLiteral("Tazminat (10)")};

// A zero amount becomes an empty cell, so months without a given item stay blank in the grids.
QString tutarMetni(const Para& p) { return p.isZero() ? QString() : p.toRegionalText(2, false); }
Para hucreTutari(const Sheet& s, int r, int c) { return MGenel::NullToCurrency(s.text(r, c)); }

// The bracket a column edit lands on: a row without a tax has its columns headed 1 and 2.
Terfi::VergiSutunlari basliklar(Terfi::VergiSutunlari b) {
  // sag == 0 means that the row has no right-hand bracket. The right column then takes the bracket
  // after the left one, capped at 5 because there are five brackets: sol 1 gives sag 2, sol 4
  // gives sag 5.
  if (b.sag == 0) b.sag = std::min(b.sol + 1, 5);
  return b;
}

}  // namespace

// Both tabs are always built, but the allowance panel and the edit handlers only when
// duzenlenebilir is set. On a read-only screen vspTazminatlar_ and fraTazminatlar_ therefore stay
// null, and code that uses them outside those handlers has to test for it.
TerfiSonucIzgaralari::TerfiSonucIzgaralari(const Ayarlar& ayarlar, QWidget* parent)
    : QTabWidget(parent), ayarlar_(ayarlar) {
  setObjectName(QStringLiteral("SSTab1"));
  const auto izgara = [this](QWidget* sayfa, const QString& ad) {
    auto* g = new GridView(sayfa);
    g->setObjectName(ad);
    g->setAutoHeaderHighlight(true);
    g->setVisibleRowsHint(ayarlar_.enAzSatir);
    g->setAllColumnsInView(true);
    if (!ayarlar_.duzenlenebilir) g->setOperationMode(GridView::OperationMode::ReadOnly);
    return g;
  };
  const auto toplamKutusu = [](QWidget* sahip, const QString& ad) {
    auto* e = new QLineEdit(sahip);
    e->setObjectName(ad);
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
    ui::fitWidthToCharacters(e, 11);
    return e;
  };

  // GELİRLER
  auto* gelirSayfa = new QWidget(this);
  auto* gelirDuzeni = new QVBoxLayout(gelirSayfa);
  vspGelirler_ = izgara(gelirSayfa, QStringLiteral("vspGelirler"));
  {
    Sheet& s = vspGelirler_->sheet();
    // gNet is the last value of GelirSutunu and so doubles as the column count. The captions below
    // are matched to columns by position alone, so they must keep the order of the enum.
    s.setMaxCols(gNet);
    s.setTexts(0, 1, {QStringLiteral("Tarih"), QStringLiteral("Aylık Tut"), QStringLiteral("Ek Tutar"),
                      QStringLiteral("Kıdem"), QStringLiteral("Em. Dev."), QStringLiteral("%100 Artış"),
                      QStringLiteral("Tazminat"), ayarlar_.lojmanBasligi, QStringLiteral("Makam"),
                      ayarlar_.gelirToplamBasligi, QStringLiteral("Net Tutar")});
    s.setFormat(CellRange::column(gTarih), CellFormat::date());
    s.setFormat(CellRange::columns(gTutar, gNet), CellFormat::number(2));
    // The allowance column is a sum and is edited through its detail panel; the total and the net
    // are derived. All three are locked here, and gelirDuzenlendi ignores them as well.
    s.setLocked(CellRange::column(gTazminat), true);
    s.setLocked(CellRange::columns(gToplam, gNet), true);
  }
  gelirDuzeni->addWidget(vspGelirler_, 1);
  auto* gelirToplam = new QHBoxLayout;
  gelirToplam->addWidget(new QLabel(QStringLiteral(" Toplamlar"), gelirSayfa));
  // The boxes must be made in column order: toplamlariGoster finds the box of column c at index c
  // - gTutar, so gTutar (2) is index 0 and gNet (11) is index 9.
  for (int c = gTutar; c <= gNet; ++c) {
    gelirToplamlari_ << toplamKutusu(gelirSayfa, QStringLiteral("txtGelirToplam_%1").arg(c));
    gelirToplam->addWidget(gelirToplamlari_.last());
  }
  gelirDuzeni->addLayout(gelirToplam);
  addTab(gelirSayfa, QStringLiteral("GELİRLER"));

  // KESİNTİLER
  auto* kesintiSayfa = new QWidget(this);
  auto* kesintiDuzeni = new QVBoxLayout(kesintiSayfa);
  vspKesintiler_ = izgara(kesintiSayfa, QStringLiteral("vspKesintiler"));
  {
    Sheet& s = vspKesintiler_->sheet();
    s.setMaxCols(kNet);
    // Brackets 1 and 2 are only the starting captions of the two tax columns; tumunuYaz rewrites
    // both header cells from the rows shown.
    s.setTexts(0, 1, {QStringLiteral("Tarih"), QStringLiteral("Em.Dev."), QStringLiteral("Em.Kişi"),
                      QStringLiteral("Artış Kesintisi"), Terfi::VergiBasligi(1), Terfi::VergiBasligi(2),
                      QStringLiteral("Damga"), QStringLiteral("Kesintiler Top"), QStringLiteral("Net Tutar")});
    s.setFormat(CellRange::column(kTarih), CellFormat::date());
    s.setFormat(CellRange::columns(kEmDev, kNet), CellFormat::number(2));
    s.setLocked(CellRange::columns(kToplam, kNet), true);
  }
  kesintiDuzeni->addWidget(vspKesintiler_, 1);
  auto* kesintiToplam = new QHBoxLayout;
  kesintiToplam->addWidget(new QLabel(QStringLiteral(" Toplamlar"), kesintiSayfa));
  for (int c = kEmDev; c <= kNet; ++c) {
    kesintiToplamlari_ << toplamKutusu(kesintiSayfa, QStringLiteral("txtKesintiToplam_%1").arg(c));
    kesintiToplam->addWidget(kesintiToplamlari_.last());
  }
  kesintiToplam->addStretch(1);
  kesintiDuzeni->addLayout(kesintiToplam);
  addTab(kesintiSayfa, QStringLiteral("KESİNTİLER"));

  // A tab chosen puts the focus into its grid.
  connect(this, &QTabWidget::tabBarClicked, this, [this](int i) {
    (i == 1 ? vspKesintiler_ : vspGelirler_)->setFocus();
  });

  if (ayarlar_.duzenlenebilir) {
    // The allowance detail of the active income row.
    fraTazminatlar_ = new QGroupBox(QStringLiteral("Tazminat Detayı"), this);
    fraTazminatlar_->setObjectName(QStringLiteral("fraTazminatlar"));
    auto* td = new QVBoxLayout(fraTazminatlar_);
    vspTazminatlar_ = new GridView(fraTazminatlar_);
    vspTazminatlar_->setObjectName(QStringLiteral("vspTazminatlar"));
    vspTazminatlar_->setAutoHeaderHighlight(true);
    vspTazminatlar_->setVisibleRowsHint(9);
    vspTazminatlar_->setAllColumnsInView(true);
    Sheet& t = vspTazminatlar_->sheet();
    t.setMaxCols(2);
    t.setMaxRows(9);
    t.setTexts(0, 1, {QStringLiteral("Tazminat Adı"), QStringLiteral("Tutar")});
    t.setFormat(CellRange::column(2), CellFormat::number(2));
    t.setLocked(CellRange::column(1), true);
    for (int k = 1; k <= 9; ++k) t.setText(k, 1, kTazminatTasarimAdlari[k - 1]);
    td->addWidget(vspTazminatlar_);
    ui::makePanel(fraTazminatlar_, QStringLiteral("Tazminat Detayı"));
    fraTazminatlar_->hide();
    // Only the amount column counts as an edit. The names in column 1 are written by
    // setTazminatAdlari without raising yaziliyor_, and the test on c keeps those writes out.
    connect(vspTazminatlar_, &GridView::cellChanged, this, [this](int c, int r) {
      if (!yaziliyor_ && c == 2) tazminatDuzenlendi(r);
    });
    connect(vspTazminatlar_, &GridView::keyDown, this, [this](QKeyEvent* e, bool* islendi) {
      const int r = vspTazminatlar_->activeRow();
      // Moving up past the first allowance leaves the panel to the left, moving down or pressing
      // Enter on the ninth leaves it to the right, so the keyboard passes through the detail as if
      // it were a column.
      if (e->key() == Qt::Key_Up && r == 1) {
        tazminatDetayiniKapat(-1);
        *islendi = true;
      } else if ((e->key() == Qt::Key_Down || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && r == 9) {
        tazminatDetayiniKapat(+1);
        *islendi = true;
      }
    });

    connect(vspGelirler_, &GridView::cellChanged, this, [this](int c, int r) {
      if (!yaziliyor_ && r >= 1) gelirDuzenlendi(c, r);
    });
    connect(vspKesintiler_, &GridView::cellChanged, this, [this](int c, int r) {
      if (!yaziliyor_ && r >= 1) kesintiDuzenlendi(c, r);
    });
    connect(vspGelirler_, &GridView::cellClicked, this, [this](int c, int r) {
      if (c == gTazminat && r >= 1) TazminatDetayiniGoster();
    });
    connect(vspGelirler_, &GridView::keyDown, this, [this](QKeyEvent* e, bool* islendi) {
      const int c = vspGelirler_->activeCol();
      // The detail opens from either neighbour of the allowance column: with Enter or Right from
      // gArtis, with Left from gLojman. This mirrors the two ways out in tazminatDetayiniKapat.
      const bool ac = (c == gArtis && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter ||
                                       e->key() == Qt::Key_Right)) ||
                      (c == gLojman && e->key() == Qt::Key_Left);
      if (ac && vspGelirler_->activeRow() >= 1) {
        vspGelirler_->setActiveCell(vspGelirler_->activeRow(), gTazminat);
        TazminatDetayiniGoster();
        *islendi = true;
      }
    });
  }
  // Gives the grids their empty starting rows: with enAzSatir 8 and no results, eight blank rows.
  goster({});
}

void TerfiSonucIzgaralari::setTazminatAdlari(const QStringList& adlar) {
  if (!vspTazminatlar_) return;
  Sheet& t = vspTazminatlar_->sheet();
  for (int k = 1; k <= 9; ++k) {
    // A list that is too short or an entry that is blank falls back to the design caption, so no
    // detail row is left without a name.
    const QString ad = k - 1 < adlar.size() ? adlar[k - 1].trimmed() : QString();
    t.setText(k, 1, ad.isEmpty() ? kTazminatTasarimAdlari[k - 1] : ad);
  }
}

// Places each row by its sequence number and fills the gaps with empty rows. Sequences 1 and 3
// with enAzSatir 8 give row 1, an empty row 2, row 3 and five more empty rows.
void TerfiSonucIzgaralari::goster(const QList<TerfiSonucu>& satirlar) {
  QList<TerfiSonucu> l;
  for (const TerfiSonucu& s : satirlar) {
    // A row without a sequence number goes behind the rows placed so far. Of two rows with the
    // same number the later one replaces the earlier.
    const int yer = s.Per_TerfiSira >= 1 ? s.Per_TerfiSira : int(l.size()) + 1;
    while (l.size() < yer) l << TerfiSonucu{};
    l[yer - 1] = s;
  }
  while (l.size() < ayarlar_.enAzSatir) l << TerfiSonucu{};
  satirlar_ = l;
  vergiler_.clear();
  // Must be complete before tumunuYaz runs, because satiriYaz assigns to vergiler_ by index and
  // does not extend it.
  for (const TerfiSonucu& s : satirlar_) vergiler_ << Terfi::VergiSutunlariniBul(s.dilimVergileri());
  // An open detail panel would still point at a row number of the previous list, and an edit in it
  // would land in a row of the new one.
  if (fraTazminatlar_) fraTazminatlar_->hide();
  tumunuYaz();
}

// Takes the list as it stands, without placing by sequence number, since it comes from satirlar()
// already in grid order. No duzenlendi is emitted, so a caller that tracks unsaved edits has to
// set its own mark again.
void TerfiSonucIzgaralari::geriYukle(const QList<TerfiSonucu>& satirlar) {
  satirlar_ = satirlar;
  vergiler_.clear();
  for (const TerfiSonucu& s : satirlar_) vergiler_ << Terfi::VergiSutunlariniBul(s.dilimVergileri());
  tumunuYaz();
}

void TerfiSonucIzgaralari::tumunuYaz() {
  yaziliyor_ = true;
  for (GridView* g : {vspGelirler_, vspKesintiler_}) g->sheet().setMaxRows(int(satirlar_.size()));
  {
    // The block ends both batches before yaziliyor_ is dropped, so anything the sheets do on
    // leaving a batch still counts as the code's own writing.
    Sheet::UpdateBatch a(vspGelirler_->sheet()), b(vspKesintiler_->sheet());
    for (int r = 1; r <= satirlar_.size(); ++r) satiriYaz(r);
    // The tax headers are those of the last row with a tax.
    Terfi::VergiSutunlari son;
    // Each taxed row overwrites the one before, so the last one decides the headers. A row counts
    // as taxed when its income tax is not zero or it has a right-hand bracket.
    for (int i = 0; i < vergiler_.size(); ++i)
      if (!satirlar_[i].Per_GelirVergisi.isZero() || vergiler_[i].sag != 0) son = vergiler_[i];
    son = basliklar(son);
    vspKesintiler_->sheet().setText(0, kVergiSol, Terfi::VergiBasligi(son.sol));
    vspKesintiler_->sheet().setText(0, kVergiSag, Terfi::VergiBasligi(son.sag));
  }
  yaziliyor_ = false;
  toplamlariGoster();
}

// Writes entry r - 1 to both grids, since the date, Em.Dev. and the net stand in both. The earlier
// value of yaziliyor_ is put back rather than false, because tumunuYaz calls this in a loop with
// the flag raised and its remaining writes would otherwise pass for edits.
void TerfiSonucIzgaralari::satiriYaz(int r) {
  const bool eskiYazma = yaziliyor_;
  yaziliyor_ = true;
  const TerfiSonucu& s = satirlar_[r - 1];
  Sheet& g = vspGelirler_->sheet();
  Sheet& k = vspKesintiler_->sheet();
  const QString tarih = s.Per_Terfii_Tarihi.isValid() ? mvx::text::formatDate(s.Per_Terfii_Tarihi) : QString();
  g.setTexts(r, gTarih,
             {tarih, tutarMetni(s.Per_Tutar), tutarMetni(s.Per_EkTutar), tutarMetni(s.Per_KidemTutar),
              tutarMetni(s.Per_Emeklilik_20), tutarMetni(s.Per_Artis_100_1), tutarMetni(s.tazminatToplami()),
              tutarMetni(s.Per_Terfii_Lojman), tutarMetni(s.per_terfii_makam_taz), tutarMetni(s.Per_Toplam),
              tutarMetni(s.Per_Net)});
  const Terfi::VergiSutunlari v = Terfi::VergiSutunlariniBul(s.dilimVergileri());
  // Found anew on every write, because an edit may have changed the row's bracket taxes;
  // kesintiDuzenlendi later reads this entry to learn which brackets the two cells stand for.
  vergiler_[r - 1] = v;
  k.setTexts(r, kTarih,
             {tarih, tutarMetni(s.Per_Emeklilik_20), tutarMetni(s.Per_Emeklilik_15), tutarMetni(s.Per_Artis_100_2),
              tutarMetni(v.solTutar), tutarMetni(v.sagTutar), tutarMetni(s.Per_DamgaVergisi),
              tutarMetni(s.Per_KesintiToplami), tutarMetni(s.Per_Net)});
  yaziliyor_ = eskiYazma;
}

// Sums the texts of the cells, not the rows in satirlar_, so it must run after the cells are
// written. The totals thus agree with the two-decimal amounts on the screen.
void TerfiSonucIzgaralari::toplamlariGoster() {
  for (int c = gTutar; c <= gNet; ++c) {
    Para t;
    for (int r = 1; r <= vspGelirler_->sheet().maxRows(); ++r) t += hucreTutari(vspGelirler_->sheet(), r, c);
    gelirToplamlari_[c - gTutar]->setText(MGenel::FormatAmount(QVariant::fromValue(t)));
  }
  for (int c = kEmDev; c <= kNet; ++c) {
    Para t;
    for (int r = 1; r <= vspKesintiler_->sheet().maxRows(); ++r) t += hucreTutari(vspKesintiler_->sheet(), r, c);
    kesintiToplamlari_[c - kEmDev]->setText(MGenel::FormatAmount(QVariant::fromValue(t)));
  }
}

void TerfiSonucIzgaralari::gelirDuzenlendi(int c, int r) {
  if (r < 1 || r > satirlar_.size()) return;
  TerfiSonucu& s = satirlar_[r - 1];
  const Sheet& g = vspGelirler_->sheet();
  const Para p = hucreTutari(g, r, c);
  switch (c) {
    case gTarih: s.Per_Terfii_Tarihi = mvx::text::parseDate(g.text(r, c)); break;
    case gTutar: s.Per_Tutar = p; break;
    case gEkTutar: s.Per_EkTutar = p; break;
    case gKidem: s.Per_KidemTutar = p; break;
    case gEmDev: s.Per_Emeklilik_20 = p; break;
    case gArtis: s.Per_Artis_100_1 = p; break;
    case gLojman: s.Per_Terfii_Lojman = p; break;
    case gMakam: s.per_terfii_makam_taz = p; break;
    // A change in a derived column ends here, without a recalculation and without duzenlendi.
    default: return;
  }
  // The order matters: the row's totals first, then its cells, then the column totals, which are
  // read from those cells.
  Terfi::GelirToplaminiYenile(s);
  satiriYaz(r);
  toplamlariGoster();
  emit duzenlendi();
}

void TerfiSonucIzgaralari::kesintiDuzenlendi(int c, int r) {
  if (r < 1 || r > satirlar_.size()) return;
  TerfiSonucu& s = satirlar_[r - 1];
  const Sheet& k = vspKesintiler_->sheet();
  const Para p = hucreTutari(k, r, c);
  switch (c) {
    case kTarih: s.Per_Terfii_Tarihi = mvx::text::parseDate(k.text(r, c)); break;
    case kEmDev: s.Per_Emeklilik_20 = p; break;
    case kEmKisi: s.Per_Emeklilik_15 = p; break;
    case kArtis: s.Per_Artis_100_2 = p; break;
    case kDamga: s.Per_DamgaVergisi = p; break;
    case kVergiSol:
    case kVergiSag: {
      // A row with sol 1 and no right-hand bracket gets sag 2 here, so a tax typed into its right
      // column goes to bracket 2.
      const Terfi::VergiSutunlari b = basliklar(vergiler_[r - 1]);
      const std::array<Para, 5> v =
          Terfi::VergileriDagit(b, hucreTutari(k, r, kVergiSol), hucreTutari(k, r, kVergiSag));
      // Only the bracket taxes are replaced; the tax bases are handed back as they were. Both tax
      // cells are read whichever was edited, because the distribution covers the row's whole tax.
      s.setDilimler(s.dilimMatrahlari(), v);
      s.Per_GelirVergisi = hucreTutari(k, r, kVergiSol) + hucreTutari(k, r, kVergiSag);
      break;
    }
    default: return;
  }
  // Em.Dev. is also a column of the income grid, so changing it here alters the income total as
  // well.
  if (c == kEmDev) Terfi::GelirToplaminiYenile(s);
  Terfi::KesintiToplaminiYenile(s);
  satiriYaz(r);
  toplamlariGoster();
  emit duzenlendi();
}

void TerfiSonucIzgaralari::TazminatDetayiniGoster() {
  if (!fraTazminatlar_) return;
  const int r = vspGelirler_->activeRow();
  if (r < 1 || r > satirlar_.size()) return;
  // The row is remembered because the detail grid only knows allowance numbers; tazminatDuzenlendi
  // and tazminatDetayiniKapat go by this value and not by the income grid's cursor.
  tazminatSatiri_ = r;
  // Without the flag, filling the amounts would run tazminatDuzenlendi and report edits nobody
  // made.
  yaziliyor_ = true;
  const std::array<Para, 9> t = satirlar_[r - 1].tazminatlar();
  for (int k = 1; k <= 9; ++k) vspTazminatlar_->sheet().setText(k, 2, tutarMetni(t[size_t(k - 1)]));
  yaziliyor_ = false;
  ui::showPanel(fraTazminatlar_, vspGelirler_);
  vspTazminatlar_->setActiveCell(1, 2);
  vspTazminatlar_->setFocus();
}

void TerfiSonucIzgaralari::tazminatDuzenlendi(int k) {
  const int r = tazminatSatiri_;
  // The remembered row is checked again, since the list may have become shorter after the panel
  // was opened.
  if (r < 1 || r > satirlar_.size() || k < 1 || k > 9) return;
  TerfiSonucu& s = satirlar_[r - 1];
  std::array<Para, 9> t = s.tazminatlar();
  t[size_t(k - 1)] = hucreTutari(vspTazminatlar_->sheet(), k, 2);
  s.setTazminatlar(t);
  Terfi::GelirToplaminiYenile(s);
  satiriYaz(r);
  toplamlariGoster();
  emit duzenlendi();
}

// yon is the step from the allowance column (7): -1 leads to gArtis (6), +1 to gLojman (8).
// tazminatSatiri_ is 0 until a detail has been opened, hence the lower limit of 1.
void TerfiSonucIzgaralari::tazminatDetayiniKapat(int yon) {
  fraTazminatlar_->hide();
  vspGelirler_->setFocus();
  vspGelirler_->setActiveCell(std::max(tazminatSatiri_, 1), gTazminat + yon);
}

int TerfiSonucIzgaralari::aktifSatir() const {
  const GridView* g = currentIndex() == 1 ? vspKesintiler_ : vspGelirler_;
  return g->activeRow();
}

// The new row takes the place of the active one: with row 3 active it goes in at index 2 and the
// old row 3 becomes row 4. Without an active row it goes to the top. Both lists get their entry at
// the same index to stay parallel.
void TerfiSonucIzgaralari::satirEkle() {
  const int r = std::max(aktifSatir(), 1);
  satirlar_.insert(std::min<qsizetype>(r - 1, satirlar_.size()), TerfiSonucu{});
  vergiler_.insert(std::min<qsizetype>(r - 1, vergiler_.size()), Terfi::VergiSutunlari{});
  while (satirlar_.size() < ayarlar_.enAzSatir) {
    satirlar_ << TerfiSonucu{};
    vergiler_ << Terfi::VergiSutunlari{};
  }
  tumunuYaz();
  emit duzenlendi();
}

// Returns true only when a row was really removed; no active row or an answer other than Yes gives
// false and leaves the list alone.
bool TerfiSonucIzgaralari::satirSil(QWidget* soran) {
  const int r = aktifSatir();
  if (r < 1 || r > satirlar_.size()) return false;
  ui::MessageRequest soru;
  soru.text = QStringLiteral("%1.satırdaki bilgileri silmek istediğinizden emin misiniz?").arg(r);
  soru.title = QStringLiteral("Dikkat !");
  soru.icon = ui::Icon::Question;
  soru.buttons = ui::Buttons::YesNo;
  soru.defaultAnswer = ui::Answer::No;
  if (ui::showMessage(soru, soran) != ui::Answer::Yes) return false;
  satirlar_.removeAt(r - 1);
  vergiler_.removeAt(r - 1);
  // Keeps the grid at its minimum height: deleting one of eight rows leaves seven, and an empty
  // one is added at the end.
  while (satirlar_.size() < ayarlar_.enAzSatir) {
    satirlar_ << TerfiSonucu{};
    vergiler_ << Terfi::VergiSutunlari{};
  }
  tumunuYaz();
  emit duzenlendi();
  return true;
}
