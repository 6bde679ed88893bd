#include "extralessons/ekran/frmEkdersCizelgesi.h"

#include <QCheckBox>
#include <QVBoxLayout>

#include "extralessons/ekran/EkDersEkranOrtak.h"
#include "platform/grid/view/GridView.h"
#include "platform/report/Report.h"

using mvx::grid::CellFormat;
using mvx::grid::CellRange;
using mvx::grid::GridView;
using mvx::grid::Sheet;
using namespace Module_EkDers;

namespace {
constexpr int kKodu = 1, kEkDers = 2, kSecili = 3;
}

frmEkdersCizelgesi::frmEkdersCizelgesi(const EkranIstegi& istek)
    : ListeSecimFormu(istek, kAd, QStringLiteral("EK DERS ÇİZELGESİ"), false, QStringLiteral("Top. Saat"),
                      QStringLiteral("Cmd_Cikis")) {
  CHK_EKDERS_BAZINDA = new QCheckBox(QStringLiteral("Liste Ek Ders Bazında Çıksın"), FRA_LISTE_PARAMETRELERI);
  CHK_EKDERS_BAZINDA->setObjectName(QStringLiteral("CHK_EKDERS_BAZINDA"));
  parametreler_->addWidget(CHK_EKDERS_BAZINDA, 0, Qt::AlignLeft);
  sol_->insertWidget(sol_->indexOf(SPR_EK_DERSLER) + 1,
                     EkDersEkrani::IsaretResimleri(this, SPR_EK_DERSLER, kSecili, QStringLiteral("picSelect"),
                                                   QStringLiteral("picDeselect")),
                     0, Qt::AlignLeft);

  Sheet& e = SPR_EK_DERSLER->sheet();
  e.setMaxCols(kSecili);
  e.setText(0, kKodu, QStringLiteral("Kodu"));
  e.setText(0, kEkDers, QStringLiteral("Ek Ders"));
  e.setText(0, kSecili, QStringLiteral("."));
  e.setColHidden(kKodu, true);
  e.setFormat(CellRange::column(kSecili), CellFormat::check());
  e.setLocked(CellRange::columns(kKodu, kEkDers), true);
  e.setColWidth(kEkDers, 20);

  // A click on a head of columns 2 to 9 sorts the persons by it.
  connect(SPR_PERSONEL, &GridView::cellClicked, this, [this](int col, int row) {
    if (row == 0 && col >= kNo && col <= saatSutunu()) SPR_PERSONEL->sheet().sortRows({{col, Qt::AscendingOrder}});
  });
  EkranAc();
}

void frmEkdersCizelgesi::kurulumYuklendi() {
  Sheet& e = SPR_EK_DERSLER->sheet();
  Sheet::UpdateBatch toplu(e);
  e.setMaxRows(int(kurulum_.Turler.size()));
  for (std::size_t i = 0; i < kurulum_.Turler.size(); ++i) {
    e.setText(int(i) + 1, kKodu, QString::number(kurulum_.Turler[i].Kodu));
    e.setText(int(i) + 1, kEkDers, kurulum_.Turler[i].KisaTanimi);
    e.setText(int(i) + 1, kSecili, QStringLiteral("1"));
  }
}

EkDersCizelgeSecimi frmEkdersCizelgesi::cizelgeSecimi() const {
  EkDersCizelgeSecimi c;
  c.Secim = secim();
  const Sheet& e = SPR_EK_DERSLER->sheet();
  for (int r = 1; r <= e.maxRows(); ++r) c.TurSecili.push_back(e.isTicked(r, kSecili));
  return c;
}

void frmEkdersCizelgesi::CMD_YAZDIR_Click() {
  std::unique_ptr<rpt::Report> r;
  if (!komutlar_.calistir(QStringLiteral("CMD_YAZDIR_Click"), [&] {
        const EkDersCizelgeSecimi c = cizelgeSecimi();
        r = CHK_EKDERS_BAZINDA->isChecked() ? TurBazindaCizelgeler(c) : CizelgeRaporu(c);
      }) ||
      !r)
    return;
  onizle(*r);
}
