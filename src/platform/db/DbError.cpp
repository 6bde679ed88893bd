/*
 * Builds the two texts of a database error: the technical one behind what(), fixed when the
 * exception is constructed, and the Turkish one that userMessage() puts together on each call.
 * Both draw on the file, statement and message given to the constructor. Files named later through
 * setFiles() show up only in the Busy text, never in what().
 */
#include "platform/db/DbError.h"

#include <QFileInfo>

namespace mvx::db {

namespace {

// File "a.db", message "locked" and statement "SELECT 1" give "a.db: locked [SELECT 1]"; an empty
// file or statement drops out with its punctuation.
std::string technicalText(const QString& file, const QString& statement, const QString& message) {
  QString text = file.isEmpty() ? message : file + QStringLiteral(": ") + message;
  if (!statement.isEmpty()) text += QStringLiteral(" [") + statement + QLatin1Char(']');
  return text.toStdString();
}

}  // namespace

// The base class is initialised before the members, so technicalText() reads the strings before
// they are moved from.
DbError::DbError(Kind kind, QString file, QString statement, QString sqliteMessage, int sqliteCode)
    : std::runtime_error(technicalText(file, statement, sqliteMessage)),
      kind_(kind),
      file_(std::move(file)),
      statement_(std::move(statement)),
      sqliteMessage_(std::move(sqliteMessage)),
      sqliteCode_(sqliteCode) {}

// Cases that return give their complete text; those that break get the details appended after the
// switch.
QString DbError::userMessage() const {
  const QString f = QLatin1Char('\'') + file_ + QLatin1Char('\'');
  QString text;
  switch (kind_) {
    case Kind::NotADatabase:
      // The whole message: there is nothing more a user can do with SQLite's wording.
      return f + QStringLiteral(" bir veritabanı dosyası değil ya da bozuk.");
    case Kind::NotAPlainFile:
      // The whole message: it names the entry and says what to do; the database is not touched.
      return sqliteMessage_;
    case Kind::FileNotFound:
      return f + QStringLiteral(" veritabanı dosyası bulunamadı.");
    case Kind::ReadOnly:
      text = f + QStringLiteral(" veritabanına yazılamıyor: dosya yalnızca okumak için açık ya da "
                                "yazmaya kapalı.");
      break;
    case Kind::Busy:
      // The whole message, the file by its name: the user can only wait for the other one.
    {
      QStringList adlar;
      // Equal names from different folders appear once. With no file known, files() yields one
      // empty string, skipped here, so the general word below stands in.
      for (const QString& f : files())
        if (!f.isEmpty() && !adlar.contains(QFileInfo(f).fileName())) adlar << QFileInfo(f).fileName();
      return QStringLiteral("%1 dosyası üzerinde şu anda başka bir kullanıcı (ya da başka bir program) çalışıyor. "
                            "Lütfen biraz sonra yeniden deneyiniz.")
          .arg(adlar.isEmpty() ? QStringLiteral("Veritabanı") : adlar.join(QStringLiteral(" ya da ")));
    }
    case Kind::Constraint:
      text = f + QStringLiteral(" veritabanına kayıt yazılamadı: aynı anahtarla bir kayıt zaten "
                                "var ya da zorunlu bir alan boş.");
      break;
    case Kind::Closed:
      text = f + QStringLiteral(" veritabanı bağlantısı kapalı.");
      break;
    case Kind::Conversion:
      text = f + QStringLiteral(" veritabanında bir değer istenen türe çevrilemedi.");
      break;
    // Sql, NoSuchObject and Usage end here.
    default:
      text = file_.isEmpty() ? QStringLiteral("Veritabanı işleminde hata oluştu.")
                             : f + QStringLiteral(" veritabanında hata oluştu.");
      break;
  }
  if (!sqliteMessage_.isEmpty()) text += QStringLiteral("\n\nAyrıntı: ") + sqliteMessage_;
  if (!statement_.isEmpty()) text += QStringLiteral("\nKomut: ") + statement_;
  return text;
}

}  // namespace mvx::db
