/*
 * Builds personnel month records in memory, writes them to the payroll database and reads rows
 * back as text for comparison. A test takes a record from doluKayit or kisi, changes members as
 * needed and hands it to ekle; satirDokumu then dumps the stored row without going through the
 * record type. The two builders touch no row. Setup writes to a table must come before
 * yazmayiEngelle, which blocks those as well.
 */
#include "support/Fikstur.h"
#include "PersonelFixture.h"

#include "platform/db/Schema.h"

namespace personel_test {

namespace db = mvx::db;
using Personel::PersonelAlani;
using Personel::PersonelGenel;

// n goes up before each field is filled, so seed 3 gives the first field 4: as text M4, as an
// amount 4.9380, as a date 2000-01-05. Number and month are set last because the loop fills those
// columns too.
PersonelGenel PersonelFixture::doluKayit(int siraNo, int ay, int tohum) {
  PersonelGenel k;
  int n = tohum;
  for (const PersonelAlani& a : Personel::PersonelAlanlari()) {
    ++n;
    QVariant v;
    switch (a.kind()) {
      case db::FieldKind::Bool:
        v = (n % 2) == 0;
        break;
      case db::FieldKind::Int:
      case db::FieldKind::Int64:
        v = n % 100;
        break;
      case db::FieldKind::Amount:
        v = QVariant::fromValue(Para::fromTenThousandths(qint64(n) * 12345));
        break;
      case db::FieldKind::Double:
        v = 0.25 + n;
        break;
      case db::FieldKind::Single:
        v = double(float(n) / 10.0f);
        break;
      case db::FieldKind::Text:
        v = QStringLiteral("M%1").arg(n);
        break;
      case db::FieldKind::Date:
        v = QDate(2000, 1, 1).addDays(n);
        break;
    }
    Personel::PersonelBaglantisi().assign(k, a, v);
  }
  // The IBAN fields take valid IBANs only (check digits worked by hand).
  static const char* const ibanlar[] = {"TR050001000123000000111111", "TR870001200123000000111111",
                                        "TR160001500123000000111111", "TR340003200123000000111111",
                                        "TR260004600123000000111111", "TR030006200123000000111111",
                                        "TR140006700123000000111111"};
  // The seed must not be negative, or the index would fall before the array. The second account
  // takes the next entry, so the two differ.
  k.Per_Banka_Hesap_No = QString::fromLatin1(ibanlar[tohum % 7]);
  k.Per_Banka_Hesap_No_1 = QString::fromLatin1(ibanlar[(tohum + 1) % 7]);
  k.Per_Sira_No = siraNo;
  k.Per_Ay = ay;
  return k;
}

PersonelGenel PersonelFixture::kisi(int siraNo, int ay, const QString& ad, const QString& soyad) {
  PersonelGenel k;
  k.Per_Sira_No = siraNo;
  k.Per_Ay = ay;
  k.Per_Ad = ad;
  k.Per_Soyad = soyad;
  k.Per_Hizmet_Yeri = QStringLiteral("1");
  k.Per_Devamsizlik = QString(31, u' ');
  return k;
}

void PersonelFixture::ekle(const PersonelGenel& k) const {
  mvx::test::FiksturKapsami fikstur(bordro());
  Personel::PersonelYaz(bordro(), k, Personel::TumSutunlar());
}

QStringList PersonelFixture::satirDokumu(const db::Database& d, int siraNo, int ay) {
  QStringList s;
  db::Cursor c = d.query(QStringLiteral("SELECT * FROM Personel_Genel WHERE Per_Sira_No = ? AND Per_Ay = ?"),
                         {siraNo, ay});
  // A missing row gives an empty list, so two missing rows compare equal.
  if (!c.next()) return s;
  for (int i = 0; i < c.columnCount(); ++i)
    s << c.columnName(i) + u'=' + (c.isNull(i) ? QStringLiteral("<null>") : c.value(i).toString());
  return s;
}

void PersonelFixture::yazmayiEngelle(const db::Database& d, const QString& tablo) {
  const QString t = db::quoteIdentifier(tablo);
  // An SQLite trigger takes one event, hence three. ABORT undoes only the failing statement;
  // earlier writes of the transaction stay until the caller rolls back.
  for (const char* olay : {"INSERT", "UPDATE", "DELETE"})
    d.executeScript(QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 BEGIN SELECT RAISE(ABORT, 'engellendi'); END")
                        .arg(db::quoteIdentifier(QStringLiteral("engel_%1_%2").arg(tablo, QLatin1String(olay))),
                             QLatin1String(olay), t));
}

}  // namespace personel_test
