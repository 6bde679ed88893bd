#pragma once
// One design editor per program folder. Every save rewrites all formulas and screen inputs of
// Rapor.mdb, so two design windows on one folder would erase each other's; while a design window
// runs the designer holds Rapor.lock of the program folder (a KlasorKilidi mark). A lock left by a
// designer that no longer runs on this computer is taken over; one the program cannot judge (left
// on another computer, empty, NUL bytes) is named, and taken over only when the user says so.
// Report runs take no lock.

#include <QString>

#include "common/KlasorKilidi.h"

namespace Dizayn {

// "Rapor dizaynları başka bir kullanıcı tarafından düzenleniyor."
QString KilitMesaji();

class DizaynKilidi {
 public:
  explicit DizaynKilidi(const QString& programYolu, const QString& kullanici = {});
  DizaynKilidi(const DizaynKilidi&) = delete;
  DizaynKilidi& operator=(const DizaynKilidi&) = delete;

  // Takes the lock without waiting; false while another designer holds it.
  bool al();
  bool alindi() const;
  // After al() failed: the holder as the lock records it, and whether the program cannot judge it.
  const KlasorKilidi::Sahip& sahip() const { return kilit_.sahip(); }
  bool belirsiz() const { return kilit_.sahip().belirsiz(); }
  // The warning of a lock a running designer holds: KilitMesaji() and who holds it.
  QString mesaj() const;
  // The question for a lock the program cannot judge (KlasorKilidi::DevralmaSorusu).
  QString devralmaSorusu() const;
  // Takes over the lock al() found, when it is still that one. True when held now.
  bool devral() { return kilit_.devral(); }

 private:
  KlasorKilidi::Kilit kilit_;
};

}  // namespace Dizayn
