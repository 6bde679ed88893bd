#pragma once
// The checks the gallery runs on every shown window (a screen, one of its tabs, a panel):
//
//  * Kırpık yazı: a caption, label, button, check box, group title, tab, column or row header, grid
//    cell, text box, list entry, menu title or window title whose text does not fit its widget, as
//    measured with the widget's own font metrics.
//  * Çakışma: two visible controls of one container that overlap, or a control that reaches out
//    of its container.
//  * İngilizce yazı: a text of Qt's own that was not translated ("OK", "Cancel", "Look in:" ...).
//
// Each finding names the control (its object name, else its class and text) and what was
// measured.

#include <QString>
#include <QStringList>

class QWidget;

namespace Galeri {

QStringList KirpikYazilar(QWidget* pencere);
QStringList Cakismalar(QWidget* pencere);
QStringList IngilizceYazilar(QWidget* pencere);

// All three.
QStringList Denetle(QWidget* pencere);

// Every text the window shows (titles, captions, headers, menus, tooltips), for the language check.
QStringList Yazilar(QWidget* pencere);

}  // namespace Galeri
