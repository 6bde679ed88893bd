#include "shell/KabukKancalari.h"

#include "schema/VeriKontrolu.h"

namespace Kabuk {

void KancalariKur() {
  // A payroll database whose recorded schema version is older is checked when it is opened.
  Sema::AcilisKontrolunuKaydet();
}

}  // namespace Kabuk
