/*
 * Lists the *.tmp files of a folder, and deletes those missing from an earlier listing.
 */
#include "shell/sade/GeciciDosyalar.h"

#include <QDir>

#include "platform/io/FileSystem.h"

namespace GeciciDosyalar {

QSet<QString> Listele(const QString& klasor) {
  // QDir takes an empty path as the current directory, so it is refused here.
  if (klasor.isEmpty()) return {};
  QDir dizin(klasor);
  dizin.setNameFilters({QStringLiteral("*.tmp")});
  dizin.setFilter(QDir::Files | QDir::Hidden | QDir::System);
  dizin.setSorting(QDir::Name | QDir::IgnoreCase);
  const QStringList adlar = dizin.entryList();  // name filters ignore letter case
  return {adlar.cbegin(), adlar.cend()};
}

QStringList Temizle(const QString& klasor, const QSet<QString>& oncekiler) {
  QStringList silinen;
  for (const QString& ad : Listele(klasor)) {
    if (oncekiler.contains(ad)) continue;
    if (mvx::io::forceDeleteFile(QDir(klasor).filePath(ad))) silinen.append(ad);
  }
  // QSet has no fixed order, so the names are sorted.
  silinen.sort();
  return silinen;
}

}  // namespace GeciciDosyalar
