#pragma once
// The temporary folder of this program instance (the program's own owner-only work folder,
// platform/io/WorkFolder.h). Work files that live only while the program runs go here; leaving the
// program deletes this folder and nothing else, so that another instance sharing the program
// folder never loses its files, and the next start deletes the folder a killed program left.

#include <QString>

namespace Kabuk {

// The folder's path; made on first use (again after GeciciKlasoruSil) and kept for the process.
// Empty when the system's temporary folder cannot be used.
QString GeciciKlasor();
// Deletes the folder with its content. Errors are ignored.
void GeciciKlasoruSil();

}  // namespace Kabuk
