#pragma once
// What the bulk screens share: the refusal without the write right, a grid's headers and widths,
// the rows of nobody's question and the run of a key rewrite on a worker with its progress frame.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "bulk/SiraNumaralari.h"
#include "platform/grid/Sheet.h"

class QWidget;
class QPushButton;

namespace mvx::grid {
class GridView;
}

namespace TopluEkran {

// "Değişiklik yapma yetkiniz yok. ..." under the program's name, warning icon.
void YetkiYok(QWidget* sahip);
// The headers of columns 1.. of a sheet (row 0).
void Basliklar(mvx::grid::Sheet& tablo, const QStringList& basliklar);
// The rows of nobody of the period's payroll database: none, or shown and agreed (Yes). False
// when the user said No: the run does not start.
bool SahipsizlarOnaylandi(const Donem& donem, QList<Toplu::SahipsizSatir>& sahipsizler, QWidget* sahip);
// The persons of the grid's column `sutun`, top to bottom, as numbers.
QList<qint32> Numaralar(const mvx::grid::Sheet& tablo, int sutun, const QList<int>& satirlar = {});

}  // namespace TopluEkran
