#include "personnel/ekran/FrmPersonelAjanda.h"

#include <QKeyEvent>
#include <QVBoxLayout>

#include "common/GridProcedures.h"
#include "common/ekran/Formlar.h"
#include "personnel/PersonelListesi.h"
#include "platform/grid/view/GridView.h"
#include "platform/ui/FormBehavior.h"

using mvx::grid::GridView;

FrmPersonelAjanda::FrmPersonelAjanda(const Donem& donem, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmPersonelAjanda"));
  setWindowTitle(QStringLiteral("Personel Seçimi (Çift Tıklayın Veya Enter)"));
  SpPersonnel_ = new GridView(this);
  SpPersonnel_->setObjectName(QStringLiteral("SpPersonnel"));
  auto* ana = new QVBoxLayout(this);
  ana->addWidget(SpPersonnel_);
  resize(540, 480);

  auto& s = SpPersonnel_->sheet();
  s.setMaxCols(4);
  s.setText(0, 1, QStringLiteral("NO"));
  s.setText(0, 2, QStringLiteral("ADI"));
  s.setText(0, 3, QStringLiteral("SOYADI"));
  s.setText(0, 4, QStringLiteral("Mebsis No"));
  s.setFormat(mvx::grid::CellRange::column(1), mvx::grid::CellFormat::integer());
  s.setColWidth(1, 6);
  s.setColWidth(2, 16);
  s.setColWidth(3, 16);
  s.setColWidth(4, 12);
  const QList<Personel::ListeSatiri> liste = Personel::PersonelListesi(donem);
  {
    mvx::grid::Sheet::UpdateBatch toplu(s);
    s.setMaxRows(int(liste.size()));
    for (int i = 0; i < liste.size(); ++i) {
      s.setInteger(i + 1, 1, liste.at(i).siraNo);
      s.setText(i + 1, 2, liste.at(i).ad);
      s.setText(i + 1, 3, liste.at(i).soyad);
      s.setText(i + 1, 4, liste.at(i).mebsisNo);
    }
  }
  s.setLocked(mvx::grid::CellRange::all(), true);
  SpPersonnel_->setOperationMode(GridView::OperationMode::Row);
  if (!liste.isEmpty()) SpPersonnel_->setActiveCell(1, 1);

  auto* davranis = new mvx::ui::FormBehavior(this);
  davranis->setEscapeHandler([this] { reject(); });
  connect(SpPersonnel_, &GridView::cellDoubleClicked, this, [this](int col, int row) {
    if (row <= 0) {
      if (col >= 1) INFRA::SortGridByColumn(SpPersonnel_->sheet(), col, 1);
      FocusTest();
      return;
    }
    Sec(row);
  });
  connect(SpPersonnel_, &GridView::keyDown, this, [this](QKeyEvent* e, bool* islendi) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
      *islendi = true;
      Sec(SpPersonnel_->activeRow());
    }
  });
  genelmodule::CenterForm(this);
  FocusTest();
}

void FrmPersonelAjanda::FocusTest() { SpPersonnel_->setFocus(); }

void FrmPersonelAjanda::Sec(int satir) {
  const auto& s = SpPersonnel_->sheet();
  if (satir < 1 || satir > s.maxRows()) return;  // an empty list picks nothing
  AjandaSecimi a;
  a.no = long(s.number(satir, 1));
  a.ad = s.text(satir, 2).trimmed();
  a.soyad = s.text(satir, 3).trimmed();
  a.mebsisNo = s.text(satir, 4).trimmed();
  secim_ = a;
  accept();
}
