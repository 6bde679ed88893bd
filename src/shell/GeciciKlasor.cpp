#include "shell/GeciciKlasor.h"

#include "platform/io/WorkFolder.h"

namespace Kabuk {

QString GeciciKlasor() { return mvx::io::workFolder(); }

void GeciciKlasoruSil() { mvx::io::removeWorkFolder(); }

}  // namespace Kabuk
