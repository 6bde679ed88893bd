/*
 * Shows a list of records in a grid, lets one value per record be edited and writes the values
 * back. The constructor turns the type number into tur_, which decides captions, field length and
 * loader. Both loaders read through Eposta::AdresListesiniYukle and keep the result in yuklenen_
 * as the state to compare with. Yazdir_Click gives that state and the grid's rows to
 * Eposta::AdresleriKaydet, reloads so that yuklenen_ matches the database again, and then emits
 * Kaydedildi.
 */
#include "exchange/ekran/frmKrmTopluEmailGirisi.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/durum/Durum.h"
#include "common/GridProcedures.h"
#include "common/Metinler.h"
#include "exchange/ekran/PostaFormu.h"
#include "platform/db/DbError.h"
#include "platform/grid/view/GridView.h"
#include "platform/message/MessageService.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/NamedButton.h"

using mvx::grid::CellFormat;
using mvx::grid::CellRange;
using mvx::grid::GridView;
using mvx::grid::Sheet;
using Eposta::AdresTuru;

namespace {

// Sheet columns count from 1; row 0 holds the captions.
constexpr int kNo = 1, kAdi = 2, kDeger = 3;

}  // namespace

// A type number out of range is moved to the nearest valid one instead of being refused: -1
// becomes 0 and 7 becomes 2.
frmKrmTopluEmailGirisi::frmKrmTopluEmailGirisi(int bytIslemTipi, const EkranHaklari& haklar, QWidget* sahip)
    : QDialog(sahip), tur_(AdresTuru(std::clamp(bytIslemTipi, 0, 2))), haklar_(haklar) {
  setObjectName(kAd);
  durum().TopluKurumModu = true;  // a form over all institutions; the menu dispatcher clears it

  fraAdresler_ = new QGroupBox(QStringLiteral("E_Mail Adresleri"), this);
  fraAdresler_->setObjectName(QStringLiteral("Frame1"));
  vspKurumlar_ = new GridView(fraAdresler_);
  vspKurumlar_->setObjectName(QStringLiteral("vspKurumlar"));
  vspKurumlar_->setVisibleRowsHint(16);
  {
    auto* d = new QVBoxLayout(fraAdresler_);
    d->addWidget(vspKurumlar_);
  }
  Yazdir = mvx::ui::namedButton(this, QStringLiteral("Yazdir"), QStringLiteral("Ka&yıt"));
  Cmd_Cikis = mvx::ui::namedButton(this, QStringLiteral("Cmd_Cikis"), QStringLiteral("Çı&kış (Esc)"));
  auto* dugmeler = new QHBoxLayout;
  dugmeler->addStretch(1);
  dugmeler->addWidget(Yazdir);
  dugmeler->addWidget(Cmd_Cikis);
  auto* ana = new QVBoxLayout(this);
  ana->addWidget(fraAdresler_, 1);
  ana->addLayout(dugmeler);

  const bool banka = tur_ == AdresTuru::BankaEposta;
  const bool meb = tur_ == AdresTuru::MebKodu;
  {
    Sheet& s = vspKurumlar();
    Sheet::UpdateBatch toplu(s);
    s.setMaxCols(kDeger);
    s.setTexts(0, kNo,
               {QStringLiteral("No"), banka ? QStringLiteral("Banka Adı") : QStringLiteral("Kurum Adı"),
                meb ? QStringLiteral("Meb Okul Kodu") : QStringLiteral("E-Mail Adresi")});
    s.setFormat(CellRange::column(kNo), CellFormat::integer());
    // The cell limits the input to 15 characters for a school code and 100 for an address.
    s.setFormat(CellRange::column(kDeger), CellFormat::edit(meb ? 15 : 100));
    // Only the value can be edited: the numbers tell the save which record a row is.
    s.setLocked(CellRange::columns(kNo, kAdi), true);
    s.setColWidth(kNo, 6);
    s.setColWidth(kAdi, 45);
    s.setColWidth(kDeger, 40);
  }
  const QString baslik = banka ? QStringLiteral("BANKALARA TOPLU EMAİL ADRESİ İŞLEME")
                         : meb ? QStringLiteral("KURUMLARA MEB OKUL KODU İŞLEME")
                               : QStringLiteral("KURUMLARA TOPLU EMAİL ADRESİ İŞLEME");
  // Institution addresses and school codes share one loader; tur_ tells the query which value to
  // read.
  if (banka)
    BankaYukle();
  else
    KurumYukle();
  setWindowTitle(genelmodule::FormCaption(baslik));

  davranis_ = new mvx::ui::FormBehavior(this);
  davranis_->setWriteRight(haklar_.yazma);
  davranis_->bindCaptionKeys();
  connect(Yazdir, &QPushButton::clicked, this, [this] { Yazdir_Click(); });
  connect(Cmd_Cikis, &QPushButton::clicked, this, &QDialog::close);
  // Enter or the down arrow moves to the value of the next row.
  connect(vspKurumlar_, &GridView::keyDown, this, [this](QKeyEvent* olay, bool* islendi) {
    if (olay->key() != Qt::Key_Return && olay->key() != Qt::Key_Enter && olay->key() != Qt::Key_Down) return;
    const int satir = vspKurumlar_->activeRow();
    // In a grid of ten rows, row 9 moves on to row 10, but on row 10 the handler returns without
    // setting islendi, so the key is left to the grid.
    if (satir < 1 || satir >= vspKurumlar().maxRows()) return;
    vspKurumlar_->setActiveCell(satir + 1, kDeger);
    *islendi = true;
  });
  // The header counts sections from 0 and the sheet from 1, so a click on the first header,
  // section 0, sorts by column 1.
  connect(vspKurumlar_->horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this](int sutun) { genelmodule::SortGrid(vspKurumlar(), sutun + 1); });
}

// The grid is a child and is deleted by the base class after this class's members are gone. Its
// key handler uses those members, so it is disconnected first.
frmKrmTopluEmailGirisi::~frmKrmTopluEmailGirisi() { vspKurumlar_->disconnect(this); }

Sheet& frmKrmTopluEmailGirisi::vspKurumlar() const { return vspKurumlar_->sheet(); }

// Replaces all rows; list index 0 goes to row 1, and an empty list leaves the grid without rows.
void frmKrmTopluEmailGirisi::yukle(const QList<Eposta::AdresSatiri>& satirlar) {
  Sheet& s = vspKurumlar();
  Sheet::UpdateBatch toplu(s);
  s.setMaxRows(int(satirlar.size()));
  for (int i = 0; i < satirlar.size(); ++i) {
    s.setInteger(i + 1, kNo, satirlar.at(i).no);
    s.setText(i + 1, kAdi, satirlar.at(i).ad);
    s.setText(i + 1, kDeger, satirlar.at(i).deger);
  }
}

void frmKrmTopluEmailGirisi::KurumYukle() {
  yuklenen_ = Eposta::AdresListesiniYukle(durum().SabitDb, tur_);
  yukle(yuklenen_.satirlar);
  // Sorting changes the grid only, while yuklenen_ keeps the order as read. Row r therefore need
  // not be item r - 1, and records have to be matched by their number.
  if (vspKurumlar().maxRows() > 0) genelmodule::SortGrid(vspKurumlar(), kAdi);
}

void frmKrmTopluEmailGirisi::BankaYukle() {
  yuklenen_ = Eposta::AdresListesiniYukle(durum().SabitDb, tur_);
  yukle(yuklenen_.satirlar);
}

bool frmKrmTopluEmailGirisi::Yazdir_Click() {
  if (!haklar_.yazma) {
    mvx::ui::showMessage({mvx::ui::kWriteRefusalText, mvx::ui::kWriteRefusalTitle, mvx::ui::Icon::Warning}, this);
    return false;
  }
  // Ends an open cell edit, so that the text being typed is in the sheet before the rows are read.
  vspKurumlar_->setEditMode(false);
  const Sheet& s = vspKurumlar();
  QList<Eposta::AdresSatiri> satirlar;
  // Rows go in whether changed or not; the comparison with yuklenen_ is left to the save.
  for (int r = 1; r <= s.maxRows(); ++r)
    satirlar.append({s.text(r, kNo).toInt(), s.text(r, kAdi), s.text(r, kDeger)});
  Eposta::AdresKaydi sonuc;
  try {
    sonuc = Eposta::AdresleriKaydet(durum().SabitDb, tur_, yuklenen_, satirlar);
  } catch (const mvx::db::DbError& e) {
    mvx::ui::error(QStringLiteral("Adresler kaydedilemedi, hiçbir değişiklik yazılmadı:\n") + e.sqliteMessage(), QString(),
                   this);
    return false;
  }
  // The note of what was written and who was passed over; the list is read anew either way.
  mvx::ui::showMessage({sonuc.metin(), QStringLiteral("Kayıt"),
                        sonuc.gecilenler.isEmpty() ? mvx::ui::Icon::Information : mvx::ui::Icon::Warning},
                       this);
  // The reload also renews yuklenen_. Without it the next save would compare with values from
  // before this one.
  if (tur_ == Eposta::AdresTuru::BankaEposta)
    BankaYukle();
  else
    KurumYukle();
  emit Kaydedildi();
  return true;
}

void frmKrmTopluEmailGirisi::changeEvent(QEvent* olay) {
  QDialog::changeEvent(olay);
  PostaFormu::buyukKalsin(this, olay);
}

// Qt may send a show event more than once for a window, for example after it was minimised, so
// buyut can run repeatedly.
void frmKrmTopluEmailGirisi::showEvent(QShowEvent* olay) {
  QDialog::showEvent(olay);
  PostaFormu::buyut(this);
}
