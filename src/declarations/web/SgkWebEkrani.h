#pragma once
// Registers the one-by-one SGK web entry (Frm_IseGirisCikisTekTek), which the bulk notice screen
// opens over itself with its "TEK TEK SGK'YA GÖNDER" button. The browser is Qt WebEngine; a test
// or the screen gallery may put another browser in its place.

#include "declarations/web/Frm_IseGirisCikisTekTek.h"

namespace SgkWebEkrani {

void Kaydet();
// The browser the registered screen uses from now on (an empty one: the program's own).
void TarayiciUreticisiDegistir(TarayiciUretici uretici);
// The screen's input, read from the bulk notice screen (its mode, month, ticked rows and branch).
TekTekGirdisi BulkEkrandanGirdi(const QWidget* bulkEkran);

}  // namespace SgkWebEkrani
