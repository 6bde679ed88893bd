// The driver's entries with the program's own checks. Kept apart from the driver so that code
// which gives its own steps (the driver's tests) does not link the whole schema code.
#include "schema/VeriKontrolu.h"


namespace Sema {

KontrolAdimlari GercekAdimlar() { return {&SabitDbKontrol, &RaporKatalogKontrol, &BordroDbKontrol}; }

VeriKontroluSonucu VeriKontroluYap(const VeriKontroluAyarlari& ayarlar) {
  return VeriKontroluYap(ayarlar, GercekAdimlar());
}

VeritabaniRaporu BordroDbAcilisKontrolu(const mvx::db::Database& bordroDb, int yil, int kurumNo,
                                       const QString& programYolu,
                                       const mvx::db::Database& sabitDb) {
  return BordroDbAcilisKontrolu(bordroDb, yil, kurumNo, programYolu, sabitDb, &BordroDbKontrol);
}

}  // namespace Sema
