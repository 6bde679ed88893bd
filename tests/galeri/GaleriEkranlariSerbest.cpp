// The free lists' dialogs that open over a listing: print settings, the fit question, the
// preview and the print dialog, on a small listing of three persons.
#include "freelists/ekran/SerbestEkranlari.h"
#include "galeri/Galeri.h"

namespace Galeri {

void serbestListeEkranlari() {
  Ekle({QStringLiteral("Form_Serbest_Liste_Sayfa_Ayarlari"), [] { return SerbestEkranlari::sayfaAyarlariOrnegi(); }, {}});
  Ekle({QStringLiteral("Form_Serbest_Liste_Secim"), [] { return SerbestEkranlari::secimOrnegi(); }, {}});
  Ekle({QStringLiteral("Form_Serbest_Liste"), [] { return SerbestEkranlari::onizlemeOrnegi(); }, {}});
  Ekle({QStringLiteral("Form_Serbest_Yazdir"), [] { return SerbestEkranlari::yazdirOrnegi(); }, {}});
}

}  // namespace Galeri
