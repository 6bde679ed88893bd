/*
 * Reads the bank tables into plain records, each read going straight to the database. A public
 * read joins a shared SELECT text with an ORDER BY or a key filter and passes it, with the row
 * reader for that record, to one template that collects the rows. The row readers pick columns by
 * position, so a SELECT list and its reader must change together. Nothing is cached, and the
 * caller must pass the database that holds the table.
 */
#include "bank/BankaTanimlari.h"

#include "common/Okuyucular.h"

namespace Banka {

namespace {

using MGenel::NullToCurrency;
using MGenel::NullToTrimmedString;

// The result has 64 bits; the row readers narrow it to the int or qint32 of their field.
qint64 sayi(const QVariant& v) { return NullToCurrency(v).toLongBankers(); }

const char* const kBankaSql = "SELECT BankaKodu, BankaAdi, BankaDisketDosyaAdi FROM Bankalar";
// BankaAdi comes from the branch row itself, with no join to Bankalar, so it is the stored copy
// and can differ from the bank's present name.
const char* const kSubeSql =
    "SELECT BankaSiraNo, BankaKodu, BankaAdi, BankaSubesi, BankaSubeKodu, BankaSaymanlikSubeKodu, BankaEmailAdresi "
    "FROM BankaSubeleri";
const char* const kKurumSql =
    "SELECT BankaSiraNo, BankaKodu, BankaSubeSiraNo, BankaAdi, BankaSubesi, BankaSubeKodu, BankaKurumHesapNo, "
    "BankaFirmaKodu FROM Sabit_BankaBilgileri";

// The braces fill the record in the order its fields are declared, so reordering the struct would
// misplace values just as reordering the SELECT would.
BankaKaydi bankaOku(const mvx::db::Cursor& c) {
  return {int(sayi(c.value(0))), NullToTrimmedString(c.value(1)), NullToTrimmedString(c.value(2))};
}

SubeKaydi subeOku(const mvx::db::Cursor& c) {
  return {qint32(sayi(c.value(0))),         int(sayi(c.value(1))),         NullToTrimmedString(c.value(2)),
          NullToTrimmedString(c.value(3)), NullToTrimmedString(c.value(4)), NullToTrimmedString(c.value(5)),
          NullToTrimmedString(c.value(6))};
}

KurumBankasi kurumBankasiOku(const mvx::db::Cursor& c) {
  return {int(sayi(c.value(0))),           int(sayi(c.value(1))),           qint32(sayi(c.value(2))),
          NullToTrimmedString(c.value(3)), NullToTrimmedString(c.value(4)), NullToTrimmedString(c.value(5)),
          NullToTrimmedString(c.value(6)), NullToTrimmedString(c.value(7))};
}

// T must be named by the caller, since it appears in no argument; F is deduced. The cursor is
// advanced before each row is read, so a query without rows gives an empty list.
template <class T, class F>
QList<T> hepsi(const mvx::db::Database& db, const QString& sql, F donustur, const mvx::db::Params& p = {}) {
  QList<T> l;
  for (mvx::db::Cursor c = db.query(sql, p); c.next();) l.append(donustur(c));
  return l;
}

}  // namespace

QList<BankaKaydi> BankalariOku(const mvx::db::Database& sabitDb) {
  return hepsi<BankaKaydi>(sabitDb, QString::fromLatin1(kBankaSql) + QStringLiteral(" ORDER BY BankaKodu"), bankaOku);
}

std::optional<BankaKaydi> BankaOku(const mvx::db::Database& sabitDb, int kodu) {
  const auto l =
      hepsi<BankaKaydi>(sabitDb, QString::fromLatin1(kBankaSql) + QStringLiteral(" WHERE BankaKodu = ?"), bankaOku, {kodu});
  if (l.isEmpty()) return std::nullopt;
  return l.first();
}

QList<SubeKaydi> SubeleriOku(const mvx::db::Database& sabitDb) {
  return hepsi<SubeKaydi>(sabitDb, QString::fromLatin1(kSubeSql) + QStringLiteral(" ORDER BY BankaKodu, BankaSiraNo"),
                          subeOku);
}

std::optional<SubeKaydi> SubeOku(const mvx::db::Database& sabitDb, qint32 siraNo) {
  // An unknown number gives an empty list, which becomes nullopt; that keeps a missing branch
  // distinct from a row full of empty values.
  const auto l =
      hepsi<SubeKaydi>(sabitDb, QString::fromLatin1(kSubeSql) + QStringLiteral(" WHERE BankaSiraNo = ?"), subeOku, {siraNo});
  if (l.isEmpty()) return std::nullopt;
  return l.first();
}

QList<KurumBankasi> KurumBankalariniOku(const mvx::db::Database& bordroDb) {
  // The two-bank rule is not applied here: every stored row is returned, whatever its number.
  return hepsi<KurumBankasi>(bordroDb, QString::fromLatin1(kKurumSql) + QStringLiteral(" ORDER BY BankaSiraNo"),
                             kurumBankasiOku);
}

std::optional<KurumBankasi> KurumBankasiOku(const mvx::db::Database& bordroDb, int siraNo) {
  const auto l = hepsi<KurumBankasi>(bordroDb, QString::fromLatin1(kKurumSql) + QStringLiteral(" WHERE BankaSiraNo = ?"),
                                     kurumBankasiOku, {siraNo});
  if (l.isEmpty()) return std::nullopt;
  return l.first();
}

}  // namespace Banka
