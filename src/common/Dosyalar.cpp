#include "common/Dosyalar.h"

#include <QFile>
#include <QFileInfo>
#include <QWidget>

#include "common/Durum.h"
#include "common/Okuyucular.h"
#include "platform/io/FileSystem.h"
#include "platform/io/IniFile.h"
#include "platform/io/LineFile.h"
#include "platform/io/Process.h"
#include "platform/ui/MessageService.h"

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

QString IniAccess(const QString& mod, const QString& dosya, const QString& bolum,
                  const QString& anahtar, const QString& deger) {
  if (mod.isEmpty()) return QStringLiteral("Mode Hatası");
  if (bolum.isEmpty()) return QStringLiteral("Secname Hatası");
  if (anahtar.isEmpty()) return QStringLiteral("Keyname Hatası");
  const QString buyukMod = mod.toUpper();
  if (buyukMod == u"WRITE") {
    if (deger.isEmpty()) return QStringLiteral("ERROR KeyValue");
    QString hata;
    if (!mvx::io::writeIniValue(dosya, bolum, anahtar, deger, &hata)) {
      mvx::ui::error(hata);
      return {};
    }
    return {};
  }
  if (buyukMod == u"GET") {
    const QString okunan = mvx::io::readIniValue(dosya, bolum, anahtar, QStringLiteral("Failed"));
    if (okunan.startsWith(QLatin1String("Failed"))) return {};
    QString sonuc = okunan;
    while (sonuc.endsWith(u' ')) sonuc.chop(1);
    return sonuc;
  }
  return {};
}

bool FileExists(const QString& yol, bool klasorDahil) {
  if (yol.isEmpty()) return false;
  if (klasorDahil) return mvx::io::fileOrFolderExists(yol);
  const QFileInfo bilgi(yol);
  if (bilgi.fileName().contains(u'*') || bilgi.fileName().contains(u'?'))
    return mvx::io::anyFileMatches(bilgi.path(), bilgi.fileName());
  return mvx::io::fileExists(yol);
}

void ForceDeleteFile(const QString& yol) { mvx::io::forceDeleteFile(yol); }

bool ShellAndWait(const QString& program, const QStringList& argumanlar, QWidget* form) {
  return mvx::io::runProgramAndWait(program, argumanlar, form);
}

}  // namespace INFRA

namespace genelmodule {

bool KlasorIceriginiSil(const QString& klasor) {
  const auto hatalar = mvx::io::deleteFolderContent(klasor);
  if (hatalar.empty()) return true;
  QString metin = QStringLiteral("\"%1\" klasörünün içeriği tam olarak silinemedi.\n").arg(klasor);
  const size_t gosterilecek = std::min<size_t>(hatalar.size(), 10);
  for (size_t i = 0; i < gosterilecek; ++i)
    metin += QStringLiteral("\n%1: %2").arg(hatalar[i].path, hatalar[i].reason);
  if (hatalar.size() > gosterilecek)
    metin += QStringLiteral("\n... ve %1 kayıt daha").arg(hatalar.size() - gosterilecek);
  mvx::ui::warning(metin);
  return false;
}

bool Gotoweb(const QString& hedef) { return mvx::io::openWithDesktop(hedef); }

bool SadeMenuOku() {
  const QString& dosya = durum().MenuSecimDosyasi;
  if (dosya.isEmpty() || !mvx::io::fileExists(dosya)) return false;
  const auto satirlar = mvx::io::readLines(dosya);
  if (!satirlar || satirlar->isEmpty()) return false;
  return MGenel::NullToCurrency(satirlar->first()) == Para(1);
}

}  // namespace genelmodule

namespace Genel_Module_1 {

long ShellOpenFile(const QString& dosya) {
  if (!mvx::io::fileOrFolderExists(dosya)) return 2;
  return mvx::io::openWithDesktop(dosya) ? 42 : 31;
}

}  // namespace Genel_Module_1
