#pragma once
// Small helpers of the accounting-document screens.

#include <QString>
#include <functional>

#include "platform/money/Para.h"

class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace rpt {
class Report;
}

namespace EkranOrtak {

QPushButton* Dugme(QWidget* sahip, const QString& ad, const QString& yazi);
QCheckBox* Kutu(QWidget* sahip, const QString& ad, const QString& yazi, bool isaretli = false);
QGroupBox* Cerceve(QWidget* sahip, const QString& ad, const QString& baslik);
QLineEdit* Metin(QWidget* sahip, const QString& ad, int uzunluk = 0);
// A label and its box on one row of a grid layout.
QLabel* EtiketliSatir(QGridLayout* izgara, int satir, int sutun, const QString& etiket, QWidget* kutu);
// A box of a total the calculation fills: right-aligned, not typed into, not reached with Tab.
QLineEdit* toplamKutusu(QWidget* sahip, const QString& ad);
// An amount as the boxes and grids show it: "1.234,56", empty for 0.
QString tutar(const Para& p);

// The question before a screen's defaults are loaded over what it shows.
inline const QString kVarsayilanSorusu = QStringLiteral("Varsayılanları yüklemek istediğinizden emin misiniz?");

// Refuses a double quote in a box whose text is kept in a voucher file: the text comes back
// without it and the refusal is shown.
void TirnakYasakla(QLineEdit* kutu);

// How a screen shows a layout: the modal preview window by default; tests put their own.
using Onizleyici = std::function<void(rpt::Report& rapor, QWidget* sahip)>;
void Onizle(const Onizleyici& onizleyici, rpt::Report& rapor, QWidget* sahip);

}  // namespace EkranOrtak

#include <QList>
#include <QWidget>

namespace mvx::grid {
class GridView;
}

namespace EkranOrtak {

// The captions over groups of a grid's columns ("Kurumsal Kod" over columns 2 to 5), drawn above
// the grid's header and following its column widths and scrolling.
class GrupBasliklari : public QWidget {
 public:
  struct Grup {
    int ilk, son;  // columns of the grid, 1-based
    QString baslik;
  };
  GrupBasliklari(mvx::grid::GridView* izgara, QList<Grup> gruplar, QWidget* parent = nullptr);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return {0, sizeHint().height()}; }
  const QList<Grup>& gruplar() const { return gruplar_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  mvx::grid::GridView* izgara_;
  QList<Grup> gruplar_;
};

}  // namespace EkranOrtak
