#pragma once
// Small pieces the designer's dialogs share: a wrapped help text, the page pictures of the
// orientation options and the OK/cancel row.

#include <QPixmap>
#include <QString>
#include <functional>

class QDialog;
class QGridLayout;
class QLabel;
class QWidget;

namespace Dizayn {

QLabel* yardim(const QString& metin, QWidget* sahip);
// A page drawn upright (dikey) or turned, with a few lines of text on it.
QPixmap sayfaResmi(bool dikey);
// "&Tamam" (the default button, runs `tamam`) and "&İptal" on the right of row `satir` of `ana`,
// across `sutunlar` columns. "&İptal" runs `iptal`, or rejects the dialog when none is given
// (Esc rejects it either way).
void tamamIptal(QDialog* d, QGridLayout* ana, int satir, int sutunlar, std::function<void()> tamam,
                std::function<void()> iptal = {});

}  // namespace Dizayn
