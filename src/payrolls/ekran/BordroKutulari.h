#pragma once
// Small pieces the payroll printout screens share: the multi-select lists of difference periods
// and special deductions, and the frame of options above a list form's grid.

#include <QList>
#include <QString>
#include <QStringList>

class QGroupBox;
class QListWidget;
class QWidget;

namespace mvx::liste {
class ListeFormu;
}

namespace BordroKutulari {

// A multi-select list named `ad` (every item chosen by a click, as the older lists did).
QListWidget* cokluSecimListesi(const QString& ad, QWidget* sahip);
// Empties the list, adds the items, selects every one and makes the first current.
void listeyiDoldur(QListWidget& liste, const QStringList& ogeler);
// Makes the list wide enough for its longest item (at least for 30 characters).
void genisligiAyarla(QListWidget& liste);
// The selected items, in list order.
QStringList seciliOgeler(const QListWidget& liste);

// Puts the frames in one row above the grid of the list form, with the form's "Sıralama" frame
// last.
void secenekSirasi(mvx::liste::ListeFormu& form, const QList<QWidget*>& cerceveler);

// A frame named `ad` with the caption `baslik` and a vertical layout for its boxes.
QGroupBox* cerceve(QWidget* sahip, const QString& ad, const QString& baslik);

}  // namespace BordroKutulari
