#include "vouchers/ekran/FisIzgarasi.h"

#include <QVBoxLayout>

#include "common/Okuyucular.h"
#include "platform/grid/view/GridView.h"
#include "vouchers/ekran/EkranOrtak.h"

namespace FisIzgarasi {

using DigerMasraflar::FisSatiri;
using mvx::grid::CellFormat;
using mvx::grid::CellRange;

Izgara::Izgara(int satirSayisi, QWidget* parent) : QWidget(parent) {
  izgara_ = new mvx::grid::GridView(this);
  izgara_->setObjectName(QStringLiteral("vaSpread1"));
  mvx::grid::Sheet& s = izgara_->sheet();
  s.setMaxCols(DigerMasraflar::kSutunSayisi);
  s.setMaxRows(satirSayisi);
  s.setTexts(0, 1, {QStringLiteral("Hesap No"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                    QStringLiteral("4"), QString(), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                    QStringLiteral("4"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                    QStringLiteral("4"), QStringLiteral("Borç"), QStringLiteral("Alacak"),
                    QStringLiteral("Hesap / Ayrıntı Adı")});
  s.setColHidden(6, true);
  for (int c = 1; c <= 15; ++c) {
    s.setFormat(CellRange::column(c), CellFormat::edit(c == 1 ? 4 : c == 11 ? 2 : 2).aligned(Qt::AlignCenter));
    s.setColWidth(c, c == 1 ? 6 : 3);
  }
  for (int c : {DigerMasraflar::kBorcSutunu, DigerMasraflar::kAlacakSutunu}) {
    s.setFormat(CellRange::column(c), CellFormat::number(2, 0, 999999999999.99));
    s.setColWidth(c, 14);
  }
  s.setFormat(CellRange::column(18), CellFormat::edit(50));
  s.setColWidth(18, 30);
  izgara_->setVisibleRowsHint(satirSayisi);
  izgara_->setEnterAction(mvx::grid::GridView::EnterAction::NextColThenRow);

  auto* basliklar = new EkranOrtak::GrupBasliklari(
      izgara_,
      {{2, 5, QStringLiteral("Kurumsal Kod")}, {7, 10, QStringLiteral("Fonksiyonel Kod")}, {11, 11, QStringLiteral("F.K")},
       {12, 15, QStringLiteral("Ekonomik Kodu")}, {16, 17, QStringLiteral("Tutar")}},
      this);
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(0);
  l->addWidget(basliklar);
  l->addWidget(izgara_);
}

void Izgara::satirlariGoster(const FisSatiri* satirlar, int sayi) {
  mvx::grid::Sheet& s = izgara_->sheet();
  mvx::grid::Sheet::UpdateBatch toplu(s);
  for (int r = 1; r <= sayi && r <= s.maxRows(); ++r) {
    const FisSatiri& f = satirlar[r - 1];
    for (int c = 1; c <= DigerMasraflar::kSutunSayisi; ++c) {
      if (c == DigerMasraflar::kBorcSutunu)
        s.setText(r, c, f.borc.isZero() ? QString() : f.borc.toRegionalText(2, false));
      else if (c == DigerMasraflar::kAlacakSutunu)
        s.setText(r, c, f.alacak.isZero() ? QString() : f.alacak.toRegionalText(2, false));
      else
        s.setText(r, c, f[c]);
    }
  }
}

void Izgara::satirlariAl(FisSatiri* satirlar, int sayi) const {
  const mvx::grid::Sheet& s = izgara_->sheet();
  for (int r = 1; r <= sayi && r <= s.maxRows(); ++r) {
    FisSatiri& f = satirlar[r - 1];
    for (int c = 1; c <= DigerMasraflar::kSutunSayisi; ++c) {
      if (c == DigerMasraflar::kBorcSutunu)
        f.borc = MGenel::NullToCurrency(s.text(r, c));
      else if (c == DigerMasraflar::kAlacakSutunu)
        f.alacak = MGenel::NullToCurrency(s.text(r, c));
      else
        f[c] = s.text(r, c);
    }
  }
}

}  // namespace FisIzgarasi
