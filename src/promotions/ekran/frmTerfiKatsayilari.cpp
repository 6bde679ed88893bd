/*
 * Edits the coefficient table, one grid row per year and month. The constructor builds the grid,
 * hands saving to FormBehavior and ends by calling KatsayilariYukle, which fills the grid from the
 * constants database. Saving reads the cells back as text, has them checked and turned into
 * records, writes those and loads again, so the grid then shows what was stored. The changed flag
 * in davranis_ ties the steps together: the sheet's signals raise it, a load or a successful save
 * clears it.
 */
#include "promotions/ekran/frmTerfiKatsayilari.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "common/durum/Durum.h"
#include "common/Hata.h"
#include "common/Metinler.h"
#include "common/ekran/Komut.h"
#include "platform/grid/view/GridView.h"
#include "platform/message/MessageService.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/NamedButton.h"
#include "promotions/TerfiKatsayilari.h"

using mvx::grid::CellFormat;
using mvx::grid::CellRange;
using mvx::grid::GridView;
using mvx::grid::Sheet;
namespace ui = mvx::ui;

namespace {

QStringList ayListesi() {
  // The empty entry lets a blank row have no month. It also puts month m at index m, so month 3 is
  // entry 3.
  QStringList l{QString()};
  for (int m = 1; m <= 12; ++m) l << Module_Ortak::AyAdiGetir(m);
  return l;
}

}  // namespace

frmTerfiKatsayilari::frmTerfiKatsayilari(const EkranIstegi& istek, QWidget* parent)
    : QDialog(parent ? parent : istek.sahip), haklar_(istek.haklar) {
  setObjectName(kAd);
  setWindowTitle(QStringLiteral("TERFİ KATSAYI BİLGİLERİ"));

  auto* cerceve = new QGroupBox(QStringLiteral("Aylık Katsayılar"), this);
  auto* cerceveDuzeni = new QVBoxLayout(cerceve);
  vspKatsayilar_ = new GridView(cerceve);
  vspKatsayilar_->setObjectName(QStringLiteral("vspKatsayilar"));
  Sheet& s = vspKatsayilar_->sheet();
  // Sutun starts at 1, so its last value, kKisi = 6, is also the number of columns.
  s.setMaxCols(kKisi);
  s.setTexts(0, 1, {QStringLiteral("Yıl"), QStringLiteral("Ay"), QStringLiteral("Maaş Katsayısı"),
                    QStringLiteral("İş Güçlüğü Katsayısı"), QStringLiteral("Emekli Devlet Oranı"),
                    QStringLiteral("Emekli Kişi Kesinti Oranı")});
  s.setFormat(CellRange::column(kYil), CellFormat::integer(0, 9999));
  s.setFormat(CellRange::column(kAy), CellFormat::combo(ayListesi()));
  // kMaas and kIsGuclugu are neighbours in Sutun, and so are kDevlet and kKisi; each pair takes
  // its format as one range. Reordering the enum would give the formats to the wrong columns.
  s.setFormat(CellRange::columns(kMaas, kIsGuclugu), CellFormat::number(6, 0, 99.999999));
  s.setFormat(CellRange::columns(kDevlet, kKisi), CellFormat::number(2, 0, 999999999999.99));
  s.setColWidth(0, 3);
  vspKatsayilar_->setVisibleRowsHint(15);
  vspKatsayilar_->setAllColumnsInView(true);
  // The extra width leaves room for a vertical scroll bar beside the columns.
  vspKatsayilar_->setMinimumWidth(vspKatsayilar_->sizeHint().width() + vspKatsayilar_->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4);
  vspKatsayilar_->setAutoHeaderHighlight(true);
  cerceveDuzeni->addWidget(vspKatsayilar_);

  auto* kaydet = ui::namedButton(this, QStringLiteral("cmdKatsayiKaydet"), QStringLiteral("Kaydet"));
  auto* cikis = ui::namedButton(this, QStringLiteral("cmdKatsayiCikis"), QStringLiteral("Çıkış"));
  auto* dugmeler = new QHBoxLayout;
  dugmeler->addStretch(1);
  dugmeler->addWidget(kaydet);
  dugmeler->addWidget(cikis);
  auto* ana = new QVBoxLayout(this);
  ana->addWidget(cerceve, 1);
  ana->addLayout(dugmeler);

  davranis_ = new ui::FormBehavior(this);
  davranis_->setWriteRight(haklar_.yazma);
  davranis_->setSaveQuestionNeedsWriteRight(true);
  davranis_->setSaveQuestion({QStringLiteral("Değişiklikler kayıt edilsin mi?"), QString(), ui::Icon::Question,
                              ui::Buttons::YesNoCancel, ui::Answer::Yes});
  davranis_->setSaveHandler([this] { return cmdKatsayiKaydet_Click(); });
  davranis_->centerOverMainWindow();
  // Edits and added rows both count as changes. Filling the grid sends these signals too, which is
  // why the load works under a guard and resets the flag at its end.
  connect(&s, &QAbstractItemModel::dataChanged, davranis_, &ui::FormBehavior::markChanged);
  connect(&s, &QAbstractItemModel::rowsInserted, davranis_, &ui::FormBehavior::markChanged);
  connect(kaydet, &QPushButton::clicked, this, [this] { cmdKatsayiKaydet_Click(); });
  connect(cikis, &QPushButton::clicked, this, &QWidget::close);
  // Enter in column 4 of the last row, or the down arrow in the last row, adds a row.
  connect(vspKatsayilar_, &GridView::keyDown, this, [this](QKeyEvent* e, bool* handled) {
    const Sheet& t = vspKatsayilar_->sheet();
    const bool son = vspKatsayilar_->activeRow() == t.maxRows();
    if (son && ((e->key() == Qt::Key_Down) ||
                ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && vspKatsayilar_->activeCol() == kIsGuclugu))) {
      satirEkle();
      *handled = true;
    }
  });

  // Has to come last, since the load uses both the grid and davranis_.
  KatsayilariYukle();
}

void frmTerfiKatsayilari::satirEkle() {
  Sheet& s = vspKatsayilar_->sheet();
  const int r = s.appendRow();
  vspKatsayilar_->setActiveCell(r, kYil);
}

void frmTerfiKatsayilari::KatsayilariYukle() {
  // Held for the whole method, because the fill below sends the same sheet signals that
  // markChanged is connected to.
  ui::FormBehavior::LoadingGuard g(*davranis_);
  Komut::Calistir(QStringLiteral("frmTerfiKatsayilari:KatsayilariYukle"), [this] {
    // Without the write right the refresh is skipped and the table is shown as it is stored.
    if (haklar_.yazma) Terfi::KatsayilariYenile(durum().donem);
    const QList<Terfi::KatsayiKaydi> l = Terfi::KatsayilariListele(durum().SabitDb);
    Sheet& s = vspKatsayilar_->sheet();
    Sheet::UpdateBatch toplu(s);
    // Going down to no rows first drops the old cells, so a shorter list leaves no earlier values
    // below its end.
    s.setMaxRows(0);
    // With 7 records the grid has 20 rows, 13 of them blank for new entries; with 45 records it
    // has 45.
    s.setMaxRows(std::max<int>(int(l.size()), kEnAzSatir));
    for (int i = 0; i < l.size(); ++i) {
      const Terfi::KatsayiKaydi& k = l[i];
      const int r = i + 1;
      s.setInteger(r, kYil, k.Yil);
      s.setText(r, kAy, Module_Ortak::AyAdiGetir(k.Ay));
      s.setNumber(r, kMaas, k.Degerler.MaasKatsayisi);
      s.setNumber(r, kIsGuclugu, k.Degerler.IsGucluguKatsayisi);
      s.setNumber(r, kDevlet, k.Degerler.EmekliDevletOrani.toDouble());
      s.setNumber(r, kKisi, k.Degerler.EmekliKisiOrani.toDouble());
    }
  }, Komut::HataDavranisi::Uyari, this);
  davranis_->setChanged(false);
}

// Serves the button and the save question alike. The order is right, check, write, reload; a
// refusal at one of the first three leaves the typed rows and the changed flag as they were.
bool frmTerfiKatsayilari::cmdKatsayiKaydet_Click() {
  if (!davranis_->requireWriteRight()) return false;
  const Sheet& s = vspKatsayilar_->sheet();
  QList<Terfi::KatsayiSatiri> satirlar;
  // The blank filler rows go along too, so list entry i is always grid row i + 1.
  for (int r = 1; r <= s.maxRows(); ++r)
    satirlar << Terfi::KatsayiSatiri{s.text(r, kYil),        s.text(r, kAy),     s.text(r, kMaas),
                                     s.text(r, kIsGuclugu), s.text(r, kDevlet), s.text(r, kKisi)};
  QStringList notlar;
  QList<Terfi::KatsayiKaydi> kayitlar;
  try {
    kayitlar = Terfi::KatsayiSatirlariniDenetle(satirlar, &notlar);
  } catch (const IsHatasi& e) {
    // Nothing has been written at this point; the focus goes back to the grid so that the row can
    // be corrected.
    ui::warning(e.mesaj(), QStringLiteral("Uyarı"), this);
    vspKatsayilar_->setFocus();
    return false;
  }
  const bool tamam = Komut::Calistir(QStringLiteral("frmTerfiKatsayilari:cmdKatsayiKaydet_Click"),
                                     [&] { Terfi::KatsayilariKaydet(durum().SabitDb, kayitlar); },
                                     Komut::HataDavranisi::Uyari, this);
  if (!tamam) return false;
  davranis_->setChanged(false);
  QString mesaj = QStringLiteral("Bilgiler Kaydedildi.");
  // Notes from the check do not stop the save; they follow the message after a blank line, one to
  // a line.
  if (!notlar.isEmpty()) mesaj += QStringLiteral("\n\n") + notlar.join(u'\n');
  ui::info(mesaj, {}, this);
  // Reading back replaces the typed text with the stored values and brings back the blank filler
  // rows.
  KatsayilariYukle();
  vspKatsayilar_->setFocus();
  return true;
}
