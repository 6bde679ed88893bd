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

// The period the login offers, as a program that starts
// itself anew (after a restore) hands it over: "--donem 2025-12", or "--donem 2025" for the year
// alone (the program was in a difference period, which the login's month list does not hold).
struct GirisDonemi {
  int yil = 0;
  int ay = 0;  // 1..12; 0: the year alone
};
// The "--donem" of the arguments; nullopt without one or when it is no year (1..9999) and month.
std::optional<GirisDonemi> girisDonemiSec(const QStringList& argumanlar);
// The arguments (without the program's own path) of a new start of the program that offers year
// `yil` and month `ay` (1..22) at the login: those given, with "--donem" set to that period.
QStringList yenidenBaslatmaArgumanlari(const QStringList& argumanlar, int yil, int ay);
// The period handed over to the next login, kept by the program (set at the start from the
// arguments); the login takes it once: a later login offers the period last worked in (below).
void girisDonemiBirak(std::optional<GirisDonemi> donem);
std::optional<GirisDonemi> girisDonemi();
void girisDonemiKullanildi();

// The period each user of the program folder last worked in (the year and calendar month), kept in
// the folder's KULLANICI_DONEMLERI.INI, so that the login offers it instead of the clock's month:
// the user's own once the name is typed, the last one anybody worked in before. A file that
// cannot be read or written keeps nothing (the clock's month is offered then). The file is read and
// written through the door of the shared folder (platform/io/SharedFile.h): a link, FIFO or device
// at its name is refused; kullaniciDonemiKaydet returns why it wrote nothing (Turkish, naming the
// file), empty when it wrote or had nothing to write.
QString kullaniciDonemiKaydet(const QString& klasor, const QString& kullanici, int yil, int ay);
std::optional<GirisDonemi> kullaniciDonemi(const QString& klasor, const QString& kullanici);
std::optional<GirisDonemi> sonCalisilanDonem(const QString& klasor);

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
