#include "platform/db/DbError.h"

namespace mvx::db {

namespace {

std::string technicalText(const QString& file, const QString& statement, const QString& message) {
  QString text = file.isEmpty() ? message : file + QStringLiteral(": ") + message;
  if (!statement.isEmpty()) text += QStringLiteral(" [") + statement + QLatin1Char(']');
  return text.toStdString();
}

}  // namespace

DbError::DbError(Kind kind, QString file, QString statement, QString sqliteMessage, int sqliteCode)
    : std::runtime_error(technicalText(file, statement, sqliteMessage)),
      kind_(kind),
      file_(std::move(file)),
      statement_(std::move(statement)),
      sqliteMessage_(std::move(sqliteMessage)),
      sqliteCode_(sqliteCode) {}

DbError::DbError(const DbError& cause, QStringList committed, QStringList undone) : DbError(cause) {
  committed_ = std::move(committed);
  undone_ = std::move(undone);
}

QString DbError::userMessage() const {
  if (!committed_.isEmpty()) {
    auto adlar = [](const QStringList& dosyalar) {
      QStringList a;
      for (const QString& d : dosyalar) a << QLatin1Char('\'') + d + QLatin1Char('\'');
      return a.join(QStringLiteral(", "));
    };
    DbError neden(*this);
    neden.committed_.clear();
    return QStringLiteral("Kayıt yarım kaldı: %1 veritabanına yazıldı, %2 veritabanına yazılamadı.\n\n%3")
        .arg(adlar(committed_), adlar(undone_), neden.userMessage());
  }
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
      text = f + QStringLiteral(" veritabanını başka bir kullanıcı ya da program kullanıyor. "
                                "Biraz sonra yeniden deneyin.");
      break;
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
