#pragma once
// The common error box and the busy pointer.
//
// An error handler hands its error to Module_Ortak::GenelHata, which shows the program, the
// routine, the error code and the description and then ends the program, unless the caller
// allows going on (the overload with the fourth argument) and the user chooses OK. Every change
// of many rows runs in a unit of work, so ending at once loses nothing. Nothing is logged.

#include <QString>
#include <QVariant>
#include <exception>

namespace Module_Ortak {

// The box's text: seven lines, each ended by CR LF.
QString GenelHataMetni(long hataNo, const QString& aciklama, const QString& rutinAdi);

// Shows the box and ends the program, whichever button is chosen.
[[noreturn]] void GenelHata(long hataNo, const QString& aciklama, const QString& rutinAdi);
// Shows the box; OK returns to the caller (whatever `devamEdilebilir` holds), Cancel ends the
// program.
void GenelHata(long hataNo, const QString& aciklama, const QString& rutinAdi,
               const QVariant& devamEdilebilir);

// The same for a caught exception: the database layer's errors give their SQLite code and their
// Turkish text, others code 0 and their description.
[[noreturn]] void GenelHata(const std::exception& hata, const QString& rutinAdi);
void GenelHata(const std::exception& hata, const QString& rutinAdi, const QVariant& devamEdilebilir);

}  // namespace Module_Ortak

namespace MGenel {
// The program-wide switch that tells procedures to trap their errors: always true.
inline bool ErrorTrapOn() { return true; }
}  // namespace MGenel

namespace genelmodule {
void CursorHourglass();
void CursorDefault();
}  // namespace genelmodule
