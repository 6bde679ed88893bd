// The one conversion of the bank-file layouts the shared database's check makes: bank 1's person
// items from 9 to 10 characters.

#include "schema/SabitDb.h"

#include "platform/db/Schema.h"

namespace Sema {

namespace {

bool rakamVeyaBosluk(QChar c) { return c.isDigit() || c == u' '; }

// True when `format` reads as whole items of `boy` characters (9 or 10), each beginning with a
// field code (P, K, G or S, a digit, a digit or blank) and holding digits or blanks where its
// ordinal and width stand.
bool ogelerGecerli(const QString& format, int boy) {
  if (format.isEmpty() || format.size() % boy != 0) return false;
  const int genislikBoyu = boy - 7;
  for (qsizetype i = 0; i < format.size(); i += boy) {
    const QStringView oge = QStringView(format).mid(i, boy);
    if (!QStringView(u"PKGS").contains(oge[0]) || !oge[1].isDigit() || !rakamVeyaBosluk(oge[2])) return false;
    for (int j = 3; j < 5 + genislikBoyu; ++j)
      if (!rakamVeyaBosluk(oge[j])) return false;
  }
  return true;
}

}  // namespace

QString OnKarakterliOgelere(const QString& format) {
  if (!ogelerGecerli(format, 9) || ogelerGecerli(format, 10)) return format;
  QString yeni;
  yeni.reserve(format.size() / 9 * 10);
  for (qsizetype i = 0; i < format.size(); i += 9)
    yeni += format.mid(i, 5) + u'0' + format.mid(i + 5, 4);
  return yeni;
}

int BirinciBankaPersonelFormatiniGenislet(const mvx::db::Database& db) {
  if (!mvx::db::columnExists(db, QStringLiteral("DisketKayitDesenleri"), QStringLiteral("Dsc_PersonelFormati")) ||
      !mvx::db::columnExists(db, QStringLiteral("DisketKayitDesenleri"), QStringLiteral("Dsc_BankaNo")))
    return 0;
  QList<std::pair<qint64, QString>> yeniler;
  for (auto c = db.query(QStringLiteral("SELECT rowid, Dsc_PersonelFormati FROM DisketKayitDesenleri "
                                        "WHERE Dsc_BankaNo = 1"));
       c.next();) {
    const QString eski = c.value(1).toString();
    const QString yeni = OnKarakterliOgelere(eski);
    if (yeni != eski) yeniler.append({c.value(0).toLongLong(), yeni});
  }
  for (const auto& [satir, yeni] : yeniler)
    db.execute(QStringLiteral("UPDATE DisketKayitDesenleri SET Dsc_PersonelFormati = ? WHERE rowid = ?"),
               {yeni, satir});
  return int(yeniler.size());
}

}  // namespace Sema
