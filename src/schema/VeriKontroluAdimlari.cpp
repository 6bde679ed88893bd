// The driver's entries with the program's own checks. Kept apart from the driver so that code
// which gives its own steps (the driver's tests) does not link the whole schema code.
#include "schema/VeriKontrolu.h"

#include "schema/BordroAdimlari.h"
#include "schema/SemaSurumu.h"
#include "schema/YillikSabitler.h"

#include <exception>

namespace Sema {

KontrolAdimlari GercekAdimlar() { return {&SabitDbKontrol, &RaporKatalogKontrol, &BordroDbKontrol}; }

VeriKontroluSonucu VeriKontroluYap(const VeriKontroluAyarlari& ayarlar) {
  return VeriKontroluYap(ayarlar, GercekAdimlar());
}

VeritabaniRaporu BordroDbAcilisKontrolu(const mvx::db::Database& bordroDb, int yil, int kurumNo,
                                       const QString& programYolu,
                                       const mvx::db::Database& sabitDb) {
  VeritabaniRaporu r = BordroDbAcilisKontrolu(bordroDb, yil, kurumNo, programYolu, sabitDb, &BordroDbKontrol);
  // A database of the current version had no check; month rows that appeared since its last
  // one (a new database's template rows, a copied month) still wait for the year's constants.
  if (r.basarili() && r.eskiSurum >= kSemaSurumu) {
    KontrolBaglami k = KontrolBaglami::bordro(bordroDb, yil, kurumNo, programYolu, sabitDb);
    Adim(k, QStringLiteral("YENI_ALANLARI_BORDRO / KATSAYILARI_YUKLE"), [&] { KATSAYILARI_YUKLE(k); });
    r.sorunlar << k.rapor;
    r.notlar << k.notlar;
  }
  return r;
}

VeritabaniRaporu KopyayiGuncelle(const mvx::db::Database& db, VeritabaniTuru tur, int yil, int kurumNo,
                                 const mvx::db::Database& sabitDb, const std::function<void(int)>& ilerleme) {
  return KopyayiGuncelle(db, tur, yil, kurumNo, sabitDb, GercekAdimlar(), ilerleme);
}

bool BordroDbGuncel(const mvx::db::Database& bordroDb, int yil) {
  try {
    return KayitliSurum(bordroDb) >= kSemaSurumu && YillikSabitlerYerinde(bordroDb, yil);
  } catch (const std::exception&) {
    return false;  // the check itself will say what is wrong
  }
}

}  // namespace Sema
