#pragma once
// The designer's whole-number boxes: an empty text or a whole number within the box's range is
// accepted (and written in plain digits); any other text gives way to the last accepted one.

#include <QtGlobal>

class QLineEdit;

namespace Dizayn {

void TamSayiKutusu(QLineEdit* kutu, qint64 enAz, qint64 enCok);

}  // namespace Dizayn
