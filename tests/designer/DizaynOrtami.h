#pragma once
// The designer's fixture: a program folder with the real templates' copies (SablonluProgram), a
// Rapor.mdb and a Rapor.mds made from the template Rapor.mdx, the designer's RaporDb opened and
// its period set to institution 1, 2026, January.

#include <QString>

#include "designer/DizaynDurumu.h"
#include "support/SablonluProgram.h"

namespace mvx::test {

class DizaynOrtami : public SablonluProgram {
 protected:
  void SetUp() override;

  const db::Database& rapor() const { return Dizayn::dizaynDurumu().RaporDb; }
  QString raporYolu() const { return yol(QStringLiteral("Rapor.mdb")); }
  QString silinenlerYolu() const { return yol(QStringLiteral("Rapor.mds")); }
};

}  // namespace mvx::test
