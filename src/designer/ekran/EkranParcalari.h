#pragma once
// Small pieces the designer's dialogs share: a wrapped help text and the page pictures of the
// orientation options.

#include <QPixmap>
#include <QString>

class QLabel;
class QWidget;

namespace Dizayn {

QLabel* yardim(const QString& metin, QWidget* sahip);
// A page drawn upright (dikey) or turned, with a few lines of text on it.
QPixmap sayfaResmi(bool dikey);

}  // namespace Dizayn
