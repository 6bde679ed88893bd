#include "bank/ekran/BankaKancalari.h"

#include "common/Program.h"

namespace Banka {

BankaKancalari& Kancalar() { return program().nesne<BankaKancalari>(); }

}  // namespace Banka
