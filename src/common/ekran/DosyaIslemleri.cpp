#include "common/ekran/DosyaIslemleri.h"

#include <QDir>
#include <QWidget>
#include <algorithm>

#include "common/VeritabaniAc.h"
#include "platform/io/FileSystem.h"
#include "platform/io/IniFile.h"
#include "platform/io/Process.h"
#include "platform/message/MessageService.h"

namespace INFRA {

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

void KuruluBelgeyiAc(const QString& ad, QWidget* sahip) {
  const std::optional<QString> yol = KuruluBelgeBul(ad);
  if (!yol) {
    mvx::ui::warning(QStringLiteral("\"%1\" belgesi programın kurulu dosyaları arasında bulunamadı.").arg(ad),
                     QStringLiteral("Uyarı"), sahip);
    return;
  }
  if (!mvx::io::openWithDesktop(*yol))
    mvx::ui::warning(QStringLiteral("\"%1\" belgesi açılamadı.").arg(QDir::toNativeSeparators(*yol)),
                     QStringLiteral("Uyarı"), sahip);
}

}  // namespace genelmodule

namespace Genel_Module_1 {

long ShellOpenFile(const QString& dosya) {
  if (!mvx::io::fileOrFolderExists(dosya)) return 2;
  return mvx::io::openWithDesktop(dosya) ? 42 : 31;
}

}  // namespace Genel_Module_1
