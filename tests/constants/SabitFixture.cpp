/*
 * Prepares the databases the constants tests start from and gives them ways to fill, dump and
 * block rows. Each test begins with the template's months emptied and three institutions added, so
 * a constants row found later was put there by the test. Records are filled by walking the binding
 * list, so a newly bound field gets a value without a change here. Dumps turn stored rows into
 * text, which lets a test compare a row before and after a save.
 */
#include "support/Fikstur.h"
#include "SabitFixture.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>

#include "common/VeritabaniAc.h"
#include "platform/db/Schema.h"
#include "schema/Sablonlar.h"
#include "support/TestDonemi.h"

namespace sabit_test {

namespace db = mvx::db;
using Sabitler::AlanTuru;

void SabitFixture::SetUp() {
  SablonluProgram::SetUp();
  sablonAylariniBosalt();  // the months are the tests' own
  for (int k = 1; k <= 3; ++k)
    mvx::test::Fikstur(sabit()).execute(QStringLiteral("INSERT INTO Okullar (OkulNo, OkulAdi) VALUES (?, ?)"),
                    {k, QStringLiteral("KURUM %1").arg(k)});
  mvx::test::testDonemi().KurumAdi = QStringLiteral("KURUM 1");
}

void SabitFixture::sozlesmeTablosuOlustur(const db::Database& d) {
  // An existing table is left with its rows, so a repeated call does no harm.
  if (db::tableExists(d, QStringLiteral("SozlesmeYilOranlari"))) return;
  d.executeScript(
      QStringLiteral("CREATE TABLE SozlesmeYilOranlari (Sira BYTE, Baslangic DOUBLE, Bitis DOUBLE, Oran DOUBLE)"));
}

// Each field's value comes from the seed plus its place in the binding list. With seed 1 the first
// field has n = 2: a flag would be true, an amount 2.4690.
Sabitler::SabitBilgileri SabitFixture::doluKayit(int ay, int tohum) {
  Sabitler::SabitBilgileri k;
  int n = tohum;
  for (const Sabitler::SabitAlani& a : Sabitler::SabitAlanlari()) {
    ++n;
    QVariant v;
    switch (a.kind()) {
      case AlanTuru::Bool:
        v = (n % 2) == 0;
        break;
      case AlanTuru::Int:
        // Staying below 200 lets the value fit a Byte column as well.
        v = n % 200;
        break;
      case AlanTuru::Amount:
        v = QVariant::fromValue(Para::fromTenThousandths(qint64(n) * 12345));
        break;
      case AlanTuru::Double:
        v = 0.433684 + n;
        break;
      case AlanTuru::Single:
        // Dividing as float gives a value a Single field holds exactly, so it reads back equal.
        v = double(float(n) / 10.0f);
        break;
      case AlanTuru::Text:
        v = QStringLiteral("M%1").arg(n);
        break;
      case AlanTuru::Int64:
        v = qint64(n) * 1000003;
        break;
      case AlanTuru::Date:
        v = QDate(2025, 1, 1).addDays(n);
        break;
    }
    Sabitler::AlanDegeriAta(k, a, v);
  }
  // Set last, because the loop has filled the month like any other field.
  k.Sb_Ay = ay;
  return k;
}

QStringList SabitFixture::satirDokumu(const db::Database& d, int ay) {
  QStringList s;
  db::Cursor c = d.query(QStringLiteral("SELECT * FROM Sabit_Bilgiler WHERE Sb_Ay = ?"), {ay});
  if (!c.next()) return s;
  for (int i = 0; i < c.columnCount(); ++i)
    s << c.columnName(i) + u'=' + (c.isNull(i) ? QStringLiteral("<null>") : c.value(i).toString());
  return s;
}

QStringList SabitFixture::tabloDokumu(const db::Database& d, const QString& tablo, int ay) {
  QStringList s;
  for (db::Cursor c = d.query(
           QStringLiteral("SELECT * FROM %1 WHERE Sb_Ay = ? ORDER BY rowid").arg(db::quoteIdentifier(tablo)), {ay});
       c.next();) {
    QStringList v;
    for (int i = 0; i < c.columnCount(); ++i) v << (c.isNull(i) ? QStringLiteral("<null>") : c.value(i).toString());
    s << v.join(u'|');
  }
  return s;
}

// SQLite fires these triggers per row, so an UPDATE or DELETE that matches no row still succeeds.
void SabitFixture::yazmayiEngelle(const db::Database& d, const QString& tablo) {
  const QString t = db::quoteIdentifier(tablo);
  for (const char* olay : {"INSERT", "UPDATE", "DELETE"})
    d.executeScript(QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 BEGIN SELECT RAISE(ABORT, 'engellendi'); END")
                        .arg(db::quoteIdentifier(QStringLiteral("engel_%1_%2").arg(tablo, QLatin1String(olay))),
                             QLatin1String(olay), t));
}

}  // namespace sabit_test
