#pragma once
// Settings files, files and folders and the program's string table. The procedures that tell the
// user something or start other programs are in common/ekran/DosyaIslemleri.h.

#include <QString>
#include <QStringList>

namespace INFRA {
// The key's value without trailing blanks; an empty text when the file, section or key is missing.
QString ReadIni(const QString& dosya, const QString& bolum, const QString& anahtar);
// Writes the trimmed value; a positive result on success, 0 on failure.
int WriteIni(const QString& dosya, const QString& bolum, const QString& anahtar,
             const QString& deger);
// True when a file of that path (or one matching a "*"/"?" pattern) exists; with `klasorDahil`
// also when a folder exists there. False on any failure.
bool FileExists(const QString& yol, bool klasorDahil = false);
// Deletes the file whatever its attributes; errors are ignored.
void ForceDeleteFile(const QString& yol);
}  // namespace INFRA

namespace genelmodule {
// The text of that number in the program's string table; "***" when there is none.
QString KaynakMetniAl(int no);
// The user's choice of menu style: true when his menu-style file `kullaniciDosyasi` exists and its
// first line reads as the number 1; a user without a file of his own takes the program folder's
// SGK_MENU_SECIMI.INI of earlier versions (one choice for every user), when there is one.
bool SadeMenuOku(const QString& kullaniciDosyasi, const QString& programYolu);
// That program folder's file (read, never written).
QString KlasorMenuSecimDosyasi(const QString& programYolu);
// Where a save dialog for a file the user keeps (an export, a list, a bank's sheet) starts: the
// folder of the file he chose last in such a dialog, else his documents folder, else his home
// folder; never the program folder, which every user of it shares (and which is the program's
// current folder, where a dialog given no folder would start).
QString KayitKlasoru();
// Remembers the folder of the file chosen in such a dialog.
void KayitKlasorunuHatirla(const QString& secilenDosya);
}  // namespace genelmodule

