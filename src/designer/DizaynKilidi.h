#pragma once
// One design editor per program folder. Every save rewrites all formulas and screen inputs of
// Rapor.mdb, so two design windows on one folder would erase each other's; while a design window
// runs the designer holds Rapor.lock of the program folder. A lock left by a designer that no
// longer runs is taken over. Report runs take no lock.

#include <QLockFile>
#include <QString>
#include <memory>

namespace Dizayn {

// "Rapor dizaynları başka bir kullanıcı tarafından düzenleniyor."
QString KilitMesaji();

class DizaynKilidi {
 public:
  explicit DizaynKilidi(const QString& programYolu);
  ~DizaynKilidi();
  DizaynKilidi(const DizaynKilidi&) = delete;
  DizaynKilidi& operator=(const DizaynKilidi&) = delete;

  // Takes the lock without waiting; false while another designer holds it.
  bool al();
  bool alindi() const;

 private:
  std::unique_ptr<QLockFile> kilit_;
};

}  // namespace Dizayn
