#include "DizaynOrtami.h"

#include "designer/DizaynVeritabani.h"
#include "DizaynOrnekleri.h"

namespace mvx::test {

void DizaynOrtami::SetUp() {
  SablonluProgram::SetUp();
  ASSERT_TRUE(kopyala(QStringLiteral("Rapor.mdx"), raporYolu()));
  ASSERT_TRUE(kopyala(QStringLiteral("Rapor.mdx"), silinenlerYolu()));
  dizayn::standartDizaynlariSil(raporYolu());
  dizayn::standartDizaynlariSil(silinenlerYolu());
  Dizayn::DizaynDurumu& d = Dizayn::dizaynDurumu();
  d.intKurumNo = kKurumNo;
  d.intYil = kYil;
  d.intAy = 1;
  d.yazmaHakki = true;  // a user with the item's write right (the hand-over gives it)
  Dizayn::RaporDbAc(klasor());
}

}  // namespace mvx::test
