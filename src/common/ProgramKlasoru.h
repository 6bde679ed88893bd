#pragma once
// Where the program keeps its data: the program folder (Durum::ProgramYolu).
//
// The folder is taken from "--klasor DIR" on the command line, else from the environment variable
// MAVROLIX_KLASOR, else ~/.local/share/Mavrolix. It is a data folder: the shared database, the
// payroll databases of every institution and year, settings and grid files live there.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

namespace mvx::common {

// The folder named by the arguments or the environment, or the default; without a trailing
// separator.
QString programKlasoruSec(const QStringList& argumanlar);

// Makes the folder when it is missing and checks that the program can write in it. nullopt when
// it is usable; otherwise a Turkish message naming the folder.
std::optional<QString> programKlasoruHazirla(const QString& klasor);

// What a killed program left, removed at the start: the work folders of programs that are gone
// (platform/io/WorkFolder.h) and, in the program folder, the temporary files of saves that never
// finished, when last changed more than an hour before `simdi` (a newer one may belong to another
// user's save under way). `calismaKlasorleriYeri` is where work folders are made (the system's
// temporary folder when empty). Returns the paths removed.
QStringList yarimKalanlariTemizle(const QString& klasor, const QDateTime& simdi = QDateTime::currentDateTime(),
                                  const QString& calismaKlasorleriYeri = QString());

}  // namespace mvx::common
