#pragma once
// The file procedures that talk to the user or start other programs: settings-file access with
// its error box, clearing a folder with a warning for what stayed, starting and opening programs.

#include <QString>
#include <QStringList>

class QWidget;

namespace INFRA {
// Mode "GET" or "WRITE" (any letter case). Returns the value read, an empty text, or one of the
// error words "Mode Hatası", "Secname Hatası", "Keyname Hatası", "ERROR KeyValue".
// A stored value that begins with "Failed" reads as an empty text.
QString IniAccess(const QString& mod, const QString& dosya, const QString& bolum,
                  const QString& anahtar, const QString& deger = {});
// Starts the program with the arguments and waits for its end; the window stays alive and `form`
// is hidden meanwhile. No program is ever started through a shell or with text from input.
// False (without a message) when the program could not be started.
bool ShellAndWait(const QString& program, const QStringList& argumanlar, QWidget* form = nullptr);
}  // namespace INFRA

namespace genelmodule {
// Deletes everything inside the folder, recursively, never following links out of it; the folder
// itself stays. What could not be deleted is reported in a warning naming the files; the result
// is true when everything went.
bool KlasorIceriginiSil(const QString& klasor);
// Opens a document or a web address with the desktop's program for it.
bool Gotoweb(const QString& hedef);
// Opens a document the program ships (KuruluBelgeBul) with the desktop's program; a missing
// document or a failed opening is said in a warning over `sahip`.
void KuruluBelgeyiAc(const QString& ad, QWidget* sahip = nullptr);
}  // namespace genelmodule

namespace Genel_Module_1 {
// Opens the file with its program: above 32 on success, 2 when the file is missing, 31 when no
// program could open it.
long ShellOpenFile(const QString& dosya);
}  // namespace Genel_Module_1
