#include "common/NumaraKusagi.h"
#include "closing/SabitAktar.h"

#include "constants/SabitBilgileri.h"
#include "constants/SabitTablolari.h"

#include "common/Okuyucular.h"
#include "platform/db/Schema.h"
#include "platform/db/UnitOfWork.h"

namespace Kapanis {

namespace {

using mvx::db::ColumnType;
using mvx::db::Database;
using mvx::db::DbError;
using mvx::db::Params;
using mvx::db::TableInfo;

const QString kSabitBilgiler = QStringLiteral("Sabit_Bilgiler");
const QString kTerfiKatsayilari = QStringLiteral("TerfiKatsayilari");
const QString kAyAlani = QStringLiteral("Sb_Ay");


TableInfo tabloOku(const Database& db, const QString& tablo) {
  std::optional<TableInfo> bilgi = mvx::db::readTable(db, tablo);
  if (!bilgi)
    throw DbError(DbError::Kind::NoSuchObject, db.filePath(), QString(),
                  QStringLiteral("no such table: %1").arg(tablo));
  if (!bilgi->column(kAyAlani))
    throw DbError(DbError::Kind::NoSuchObject, db.filePath(), QString(),
                  QStringLiteral("no such column: %1.%2").arg(tablo, kAyAlani));
  return *bilgi;
}

// Copies the rows of month `kaynak` of a table into month `hedef`, column by column by name:
// Sb_Ay becomes the target month, the columns of `yanlisAlanlar` become False, the rest keep the
// source's values. Returns the rows copied.
qint64 aySatirlariniKopyala(const Database& db, const TableInfo& tablo, int kaynak, int hedef,
                            const QStringList& yanlisAlanlar = {}) {
  QStringList hedefSutunlar;
  QStringList kaynakIfadeleri;
  for (const mvx::db::ColumnInfo& sutun : tablo.columns) {
    if (sutun.type == ColumnType::Counter) continue;  // a counter numbers the new rows itself
    const QString ad = mvx::db::quoteIdentifier(sutun.name);
    hedefSutunlar << ad;
    if (sutun.name.compare(kAyAlani, Qt::CaseInsensitive) == 0)
      kaynakIfadeleri << QStringLiteral("?1");
    else if (yanlisAlanlar.contains(sutun.name, Qt::CaseInsensitive))
      kaynakIfadeleri << QStringLiteral("0");
    else
      kaynakIfadeleri << ad;
  }
  const QString tabloAdi = mvx::db::quoteIdentifier(tablo.name);
  // Insert-select names its columns: SQLite would otherwise fill them by position.
  return db.execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %1 WHERE Sb_Ay = ?2 ORDER BY rowid")
                        .arg(tabloAdi, hedefSutunlar.join(u','), kaynakIfadeleri.join(u',')),
                    {hedef, kaynak});
}

qint64 ayiSil(const Database& db, const TableInfo& tablo, int ay) {
  return db.execute(QStringLiteral("DELETE FROM %1 WHERE Sb_Ay = ?").arg(mvx::db::quoteIdentifier(tablo.name)), {ay});
}

}  // namespace

void AyiKopyala(const Database& db, int kaynak, int hedef, const SabitAktarIlerlemesi& ilerleme) {
  const TableInfo sabit = tabloOku(db, kSabitBilgiler);
  // The month's rows are made from another month's of the same file, the paymaster's number with them.
  const Numaralama::YazmaTuru devir(db, Numaralama::Birim::Devir);
  ayiSil(db, sabit, hedef);
  if (aySatirlariniKopyala(db, sabit, kaynak, hedef, Sabitler::OnayBayraklari()) == 0) {
    // A source month without constants still gives the target its row: the month and the
    // approval flags set, every other column as the table's defaults leave it.
    QStringList sutunlar{kAyAlani};
    QStringList degerler{QStringLiteral("?")};
    for (const QString& onay : Sabitler::OnayBayraklari()) {
      if (const mvx::db::ColumnInfo* s = sabit.column(onay)) {
        sutunlar << mvx::db::quoteIdentifier(s->name);
        degerler << QStringLiteral("0");
      }
    }
    db.execute(QStringLiteral("INSERT INTO Sabit_Bilgiler (%1) VALUES (%2)")
                   .arg(sutunlar.join(u','), degerler.join(u',')),
               {hedef});
  }

  for (const QString& ad : Sabitler::AylikTablolar()) {
    const TableInfo tablo = tabloOku(db, ad);
    const int toplam = db.lookup(QStringLiteral("SELECT count(*) FROM %1 WHERE Sb_Ay = ?")
                                     .arg(mvx::db::quoteIdentifier(tablo.name)),
                                 {kaynak})
                           .toInt();
    if (ilerleme) ilerleme(ad, 0, toplam);
    ayiSil(db, tablo, hedef);
    aySatirlariniKopyala(db, tablo, kaynak, hedef);
    if (ilerleme) ilerleme(ad, toplam, toplam);
  }
}

namespace {

struct Katsayilar {
  double maas = 0;
  double isGuclugu = 0;
  Para emekliDevlet;
  Para emekliKisi;
};

Katsayilar katsayilariOku(const Database& db, int ay) {
  Katsayilar k;
  mvx::db::Cursor c = db.query(
      QStringLiteral("SELECT Sb_Maas_Katsayisi, Sb_Gucluk_Katsayisi, Sb_Emekli_Kesenek_Devlet, "
                     "Sb_Emekli_Kesenek_Personel FROM Sabit_Bilgiler WHERE Sb_Ay = ?"),
      {ay});
  if (c.next()) {
    k.maas = mvx::common::degerSayi(c.value(0)).value_or(0.0);
    k.isGuclugu = mvx::common::degerSayi(c.value(1)).value_or(0.0);
    k.emekliDevlet = MGenel::NullToCurrency(c.value(2));
    k.emekliKisi = MGenel::NullToCurrency(c.value(3));
  }
  return k;
}

// Adds or updates the row of the year and the month; the pair stays unique.
void terfiKatsayilariniYaz(const Database& sabitDb, int yil, int ay, const Katsayilar& k) {
  mvx::db::UnitOfWork is(sabitDb);
  const Params anahtar{yil, ay};
  const bool var = sabitDb.lookup(QStringLiteral("SELECT 1 FROM TerfiKatsayilari WHERE Yil = ? AND Ay = ?"), anahtar)
                       .isValid();
  if (var) {
    sabitDb.execute(QStringLiteral("UPDATE TerfiKatsayilari SET MaasKatsayisi = ?, IsGucluguKatsayisi = ?, "
                                   "EmekliDevletOrani = ?, EmekliKisiOrani = ? WHERE Yil = ? AND Ay = ?"),
                    {k.maas, k.isGuclugu, QVariant::fromValue(k.emekliDevlet), QVariant::fromValue(k.emekliKisi),
                     yil, ay});
  } else {
    sabitDb.execute(QStringLiteral("INSERT INTO TerfiKatsayilari (Yil, Ay, MaasKatsayisi, IsGucluguKatsayisi, "
                                   "EmekliDevletOrani, EmekliKisiOrani) VALUES (?, ?, ?, ?, ?, ?)"),
                    {yil, ay, k.maas, k.isGuclugu, QVariant::fromValue(k.emekliDevlet),
                     QVariant::fromValue(k.emekliKisi)});
  }
  is.commit();
}

bool gecerliAy(int ay) { return ay >= 1 && ay <= 22; }

}  // namespace

void TerfiKatsayilariniGuncelle(const Database& bordroDb, const Database& sabitDb, int yil, int ay) {
  terfiKatsayilariniYaz(sabitDb, yil, ay, katsayilariOku(bordroDb, ay));
}

void SabitAktar(const Donem& d, int kaynakAy, int hedefAy, const SabitAktarIlerlemesi& ilerleme) {
  if (!gecerliAy(kaynakAy) || !gecerliAy(hedefAy) || kaynakAy == hedefAy)
    throw DbError(DbError::Kind::Usage, d.BordroDb.isOpen() ? d.BordroDb.filePath() : QString(), QString(),
                  QStringLiteral("invalid months for the constants copy: %1 -> %2").arg(kaynakAy).arg(hedefAy));

  const Database bordro = d.BordroDb;
  // The month and its promotion coefficients in the shared database are one save.
  mvx::db::UnitOfWork is({bordro, d.SabitDb});
  AyiKopyala(bordro, kaynakAy, hedefAy, ilerleme);
  terfiKatsayilariniYaz(d.SabitDb, d.CalismaYili.trimmed().toInt(), hedefAy, katsayilariOku(bordro, hedefAy));
  is.commit();
}

}  // namespace Kapanis
