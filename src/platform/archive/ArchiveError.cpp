/*
 * Turns a typed archive failure into the sentence shown to the user, and gives the layer one way
 * to record a failure. fail stores kind, file, entry and detail in the caller's Error; text()
 * later picks the sentence by kind and appends the detail.
 */
#include "platform/archive/ArchiveError.h"

#include <QDir>

namespace mvx::archive {

QString Error::text() const {
  const QString f = QDir::toNativeSeparators(file);
  QString s;
  switch (kind) {
    case ErrorKind::None: return {};
    case ErrorKind::Open: s = QStringLiteral("%1 dosyası açılamadı.").arg(f); break;
    case ErrorKind::NotArchive: s = QStringLiteral("%1 bir ZIP arşivi değil.").arg(f); break;
    case ErrorKind::Damaged: s = QStringLiteral("%1 arşivi bozuk.").arg(f); break;
    case ErrorKind::Encrypted:
      // The two-argument arg fills both places in one pass, so a file name that itself contains
      // "%2" is not replaced by the entry's name.
      s = QStringLiteral("%1 arşivindeki \"%2\" şifreli; şifreli dosyalar açılmaz.").arg(f, entry);
      break;
    case ErrorKind::Link:
      s = QStringLiteral("%1 arşivindeki \"%2\" bir bağlantı; bağlantılar açılmaz.").arg(f, entry);
      break;
    case ErrorKind::Special:
      s = QStringLiteral("%1 arşivindeki \"%2\" sıradan bir dosya değil.").arg(f, entry);
      break;
    case ErrorKind::PathInName:
      s = QStringLiteral("%1 arşivindeki \"%2\" adı bir klasör yolu içeriyor; yalnız yalın dosya "
                         "adları kabul edilir.")
              .arg(f, entry);
      break;
    case ErrorKind::Twin:
      s = QStringLiteral("%1 arşivinde \"%2\" adı birden çok kez geçiyor.").arg(f, entry);
      break;
    case ErrorKind::TooManyEntries:
      s = QStringLiteral("%1 arşivinde izin verilenden çok dosya var.").arg(f);
      break;
    case ErrorKind::TooLarge:
      s = entry.isEmpty()
              ? QStringLiteral("%1 arşivinin içeriği izin verilenden büyük.").arg(f)
              : QStringLiteral("%1 arşivindeki \"%2\" izin verilenden büyük.").arg(f, entry);
      break;
    case ErrorKind::NoSuchEntry:
      s = QStringLiteral("%1 arşivinde \"%2\" yok.").arg(f, entry);
      break;
    case ErrorKind::NoSpace:
      // Names the entry when there is one, otherwise the file; Reader::extract passes the target
      // as file and the entry's name as well, so the user sees the entry.
      s = QStringLiteral("\"%1\" için diskte yeterli yer yok.").arg(entry.isEmpty() ? f : entry);
      break;
    case ErrorKind::Write:
      s = entry.isEmpty() ? QStringLiteral("%1 yazılamadı.").arg(f)
                          : QStringLiteral("%1 arşivindeki \"%2\" yazılamadı.").arg(f, entry);
      break;
    case ErrorKind::Cancelled: s = QStringLiteral("İşlem iptal edildi."); break;
  }
  // The reason follows the finished sentence in brackets, as in "x.zip dosyası açılamadı. (dosya
  // yok)". The kind None has returned earlier and stays empty even with a detail.
  if (!detail.isEmpty()) s += QStringLiteral(" (%1)").arg(detail);
  return s;
}

bool fail(Error* error, ErrorKind kind, const QString& file, const QString& entry,
          const QString& detail) {
  // The whole Error is replaced, so no entry or detail of an earlier failure remains. A null error
  // only drops the description; the result is false either way.
  if (error) *error = Error{kind, file, entry, detail};
  return false;
}

}  // namespace mvx::archive
