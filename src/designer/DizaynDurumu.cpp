/*
 * Answers for the designer's state: the folder is read from the program's shared state at each
 * call, never stored here.
 */
#include "designer/DizaynDurumu.h"

#include "common/durum/Durum.h"
#include "common/Program.h"

namespace Dizayn {

QString DizaynDurumu::programYolu() const { return durum().ProgramYolu; }

RaporDonemi DizaynDurumu::donem() const { return {programYolu(), intKurumNo, intYil, intAy}; }

DizaynDurumu& dizaynDurumu() { return program().nesne<DizaynDurumu>(); }

}  // namespace Dizayn
