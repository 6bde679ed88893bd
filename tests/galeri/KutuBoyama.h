#pragma once
// Boxes raised from the large screens are painted on a real X server (KutuBoyama.cpp).
//
// The gallery's test "KutuBoyama.SunucudaBoyanir" starts an X server of its own (Xvfb, on a free
// display), runs the gallery again on it with the real window system and the real dialog boxes,
// and stops the server. There each large screen is opened as its menu item opens it, does its work
// (a salary run in the background is waited for), and every box that work raises is grabbed from
// the X server (not rendered by the widget): none may be blank. The palest one's picture goes to
// the gallery's output folder.

#include <QString>

namespace Galeri {

// The environment variable that marks the gallery run on the X server.
inline constexpr const char* kKutuSunucusuDegiskeni = "MVX_GALERI_KUTU_SUNUCUSU";

// Registers the outer test (in the gallery's own run) or the screens' tests (in the run on the X
// server). `cikti`: the gallery's picture folder, empty for none.
void KutuBoyamaTestleriniKaydet(const QString& cikti);

}  // namespace Galeri
