#pragma once
// The monthly SGK declaration of the working institution without a window, as its screen does it
// when driven with EKRAN_GOSTERME: the choices it opens with (the working month, the working
// institution ticked, the pay runs of its opening, the settings file of the institution), then
// for one ticked row of the kind grid the SGK check with the automatic write-back of SGK's
// per-person amounts ("Hesap"), or the old-format XML file of that kind ("_Normal.XML",
// "_Emekli.XML").

#include <QString>

#include "common/Donem.h"
#include "declarations/SgkAyarDosyasi.h"
#include "declarations/SgkHesapKontrolu.h"
#include "declarations/SgkListesi.h"
#include "declarations/SgkXmlDosyasi.h"

namespace mvx::liste {
class ListeIlerleme;
}

namespace Bildirge {

// What the screen holds after its opening, as values.
struct AylikBildirge {
  SgkSecimi secim;            // no kind ticked yet
  QList<TurSecimi> turSatirlari;  // the kind grid's rows in order, with law number and document kind
  SgkOranlari oranlar;
  SgkAyarDosyasi::Ayarlar ayarlar;
};
// The opening of the screen for the working period: the working month, the working institution
// with its registration number, "Maaş" ticked (in the simplified menu "Ek Ders" instead), the
// missing-day and leaving reasons it selects, the institution's settings file. Database errors
// throw.
AylikBildirge AcilistakiBildirge(const Donem& donem, const QString& programYolu, bool sadeMenu);

// The kind grid with only row `turSatiri` (1-based) ticked.
SgkSecimi TurIsaretli(const AylikBildirge& b, int turSatiri);

// The check and write-back of one kind: totals of the payroll and of SGK's computation before,
// and after the write-back when one was made.
struct TurDuzeltmesi {
  QString tur;          // the kind's name
  int kisiSayisi = 0;   // persons listed
  Para bordroOnce, sgkOnce, bordroSonra, sgkSonra;
  bool yazildi = false;  // SGK's amounts were written back
  QStringList uygulanamayan;  // differences no run of the first person could take
};
// Lists the kind's persons and checks them; when the payroll's total differs from SGK's, the
// first person's shares take the differences and are written back ("Hesap") and the check is
// made again. Without `yazmaHakki` the write-back is refused (IsHatasi with the common refusal);
// a refusal of the choices or of an institution throws IsHatasi with its message.
TurDuzeltmesi SgkFarkiniDuzelt(const Donem& donem, const AylikBildirge& b, int turSatiri, bool yazmaHakki,
                               mvx::liste::ListeIlerleme& ilerleme);

// Lists the kind's persons and writes the old-format file of that kind (after the reasons of the
// grid are written into the result rows, "Bilgi"); returns the path written. A refusal of the
// file's checks throws IsHatasi with its message.
// `oncekiAy`: "Ait Olduğu Ayı Önceki Ay Göster".
QString EskiXmlYaz(const Donem& donem, const AylikBildirge& b, int turSatiri, bool oncekiAy, bool yazmaHakki,
                   mvx::liste::ListeIlerleme& ilerleme);

}  // namespace Bildirge
