/*
 * Puts the program's own trimming and wildcard rules over the platform's ini and file calls, reads
 * the menu-style choice and finds the folder where save dialogs start. That folder is held in a
 * program object which KayitKlasorunuHatirla fills and KayitKlasoru reads, so it is not kept on
 * disk.
 */
#include "common/Dosyalar.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "common/Okuyucular.h"
#include "common/Program.h"
#include "platform/io/FileSystem.h"
#include "platform/io/IniFile.h"
#include "platform/io/LineFile.h"

namespace INFRA {

QString ReadIni(const QString& dosya, const QString& bolum, const QString& anahtar) {
  QString deger = mvx::io::readIniValue(dosya, bolum, anahtar);
  while (deger.endsWith(u' ')) deger.chop(1);
  return deger;
}

int WriteIni(const QString& dosya, const QString& bolum, const QString& anahtar,
             const QString& deger) {
  return mvx::io::writeIniValue(dosya, bolum, anahtar, deger.trimmed()) ? 1 : 0;
}

bool FileExists(const QString& yol, bool klasorDahil) {
  if (yol.isEmpty()) return false;
  if (klasorDahil) return mvx::io::fileOrFolderExists(yol);
  const QFileInfo bilgi(yol);
  // Wildcards are looked for in the last part of the path alone; the folder part is passed on as
  // it stands.
  if (bilgi.fileName().contains(u'*') || bilgi.fileName().contains(u'?'))
    return mvx::io::anyFileMatches(bilgi.path(), bilgi.fileName());
  return mvx::io::fileExists(yol);
}

void ForceDeleteFile(const QString& yol) { mvx::io::forceDeleteFile(yol); }

}  // namespace INFRA

namespace genelmodule {

QString KlasorMenuSecimDosyasi(const QString& programYolu) { return programYolu + QStringLiteral("/SGK_MENU_SECIMI.INI"); }

bool SadeMenuOku(const QString& kullaniciDosyasi, const QString& programYolu) {
  QString dosya = kullaniciDosyasi;
  if (dosya.isEmpty() || !mvx::io::fileExists(dosya)) dosya = KlasorMenuSecimDosyasi(programYolu);
  // With no program folder the fallback would be "/SGK_MENU_SECIMI.INI", a file in the root
  // folder, so it is not read.
  if (programYolu.isEmpty() && dosya == KlasorMenuSecimDosyasi(programYolu)) return false;
  if (!mvx::io::fileExists(dosya)) return false;
  const auto satirlar = mvx::io::readLines(dosya);
  if (!satirlar || satirlar->isEmpty()) return false;
  return MGenel::NullToCurrency(satirlar->first()) == Para(1);
}

namespace {
// The folder of the file chosen last in a save dialog of the program.
struct SonKayitKlasoru {
  QString yol;
};
}  // namespace

QString KayitKlasoru() {
  // The remembered folder may have been deleted or its drive removed since, so it is checked at
  // each call.
  if (const QString son = program().nesne<SonKayitKlasoru>().yol; !son.isEmpty() && QFileInfo(son).isDir()) return son;
  if (const QString belgeler = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
      !belgeler.isEmpty() && QFileInfo(belgeler).isDir())
    return QDir::cleanPath(belgeler);
  return QDir::homePath();
}

void KayitKlasorunuHatirla(const QString& secilenDosya) {
  // An empty path, such as a cancelled dialog gives, keeps the folder remembered before.
  if (!secilenDosya.isEmpty()) program().nesne<SonKayitKlasoru>().yol = QFileInfo(secilenDosya).absolutePath();
}

}  // namespace genelmodule
