#pragma once
// The start shared by both programs, once their application object exists.

#include <QString>

namespace mvx::common {

// The start shared by both programs, after the QApplication exists: the guard of numbered rows on
// every database opened from now on (Numaralama::YazmaDenetimiKur), the application's name,
// the regional conventions, the program folder from the arguments, made and checked, into
// Durum::ProgramYolu, and what a killed program left removed (yarimKalanlariTemizle). False
// (after a Turkish message) when the folder cannot be used.
bool programiHazirla(const QString& uygulamaAdi);

}  // namespace mvx::common
