/*
 * Answers questions about a table's layout and makes conditional layout changes on top of those
 * answers. The layout questions and the conditional changes go through TabloBilgisi, which reads
 * from a per-thread store when one is active for the same connection and from a one-off slot
 * otherwise. A changed schema cookie empties the store, so a step that follows a layout change
 * sees the new layout without calling unut.
 */
#include "schema/BordroAdimYardimci.h"

#include "common/NumaraKusagi.h"
#include "common/SemaAraclari.h"

#include <QFile>
#include <QHash>
#include <optional>

namespace Sema::adim {

using namespace mvx::db;

struct YapiHafizasi::Durum {
  sqlite3* baglanti = nullptr;
  int surum = -1;
  // An empty optional records that the table was missing, so absence is remembered too and not
  // read again.
  QHash<QString, std::optional<TableInfo>> tablolar;  // by the name as asked
};

namespace {
// The layouts kept for the check now running on this thread; nullptr when none is.
thread_local YapiHafizasi::Durum* etkin = nullptr;
// The layout read by a question asked without a kept layout.
thread_local std::optional<TableInfo> tekSeferlik;
}  // namespace

int SemaSurumu(const Database& db) {
  return db.lookup(QStringLiteral("PRAGMA schema_version")).toInt();
}

// Stores nest: the one active before is set aside in onceki_ and comes back on destruction. They
// must therefore end in reverse order of creation, on the thread that created them.
YapiHafizasi::YapiHafizasi(const Database& db) : onceki_(etkin) {
  etkin = new Durum;
  etkin->baglanti = db.handle();
}

YapiHafizasi::~YapiHafizasi() {
  delete etkin;
  etkin = onceki_;
}

void YapiHafizasi::unut() {
  if (!etkin) return;
  etkin->tablolar.clear();
  etkin->surum = -1;
}

const TableInfo* TabloBilgisi(const Database& db, const QString& tablo) {
  // A question about another connection must not mix with the kept tables, so it uses the one-off
  // slot, which the next such question overwrites.
  if (!etkin || etkin->baglanti != db.handle()) {
    tekSeferlik = readTable(db, tablo);
    return tekSeferlik ? &*tekSeferlik : nullptr;
  }
  // The cookie is queried on every call, since any change in between would make the kept layouts
  // stale.
  const int surum = SemaSurumu(db);
  if (surum != etkin->surum) {
    etkin->tablolar.clear();
    etkin->surum = surum;
  }
  auto it = etkin->tablolar.find(tablo);
  if (it == etkin->tablolar.end()) it = etkin->tablolar.insert(tablo, readTable(db, tablo));
  // The pointer leads into the hash, where a later insert or clear can invalidate it.
  return it->has_value() ? &**it : nullptr;
}

bool AlanVar(const Database& db, const QString& tablo, const QString& alan) {
  const TableInfo* t = TabloBilgisi(db, tablo);
  return t && t->column(alan);
}

bool IndexVar(const Database& db, const QString& tablo, const QString& index) {
  const TableInfo* t = TabloBilgisi(db, tablo);
  return t && t->index(index);
}

static ColumnDef tanim(const QString& ad, ColumnType tur, int boyut) {
  ColumnDef c;
  c.name = ad;
  c.type = tur;
  // Only text carries a size: Text with 35 gives 35, Text with 0 gives 50, and Double with 35
  // gives 0.
  c.size = tur == ColumnType::Text ? (boyut > 0 ? boyut : 50) : 0;
  return c;
}

bool AlanEkle(const Database& db, const QString& tablo, const QString& alan, ColumnType tur,
              int boyut, bool tabloOlustur) {
  const Numaralama::YazmaTuru sema(db, Numaralama::Birim::Sema);  // a step of the layout
  const TableInfo* t = TabloBilgisi(db, tablo);
  if (!t) {
    if (!tabloOlustur)
      throw DbError(DbError::Kind::NoSuchObject, db.filePath(), {},
                    QStringLiteral("Tablo bulunamadı: %1").arg(tablo));
    // The new table has this single column and no index.
    createTable(db, TableDef{tablo, {tanim(alan, tur, boyut)}, {}});
    return true;
  }
  if (t->column(alan)) return false;
  addColumn(db, tablo, tanim(alan, tur, boyut));
  return true;
}

bool AlanAdiDegistir(const Database& db, const QString& tablo, const QString& eski,
                     const QString& yeni) {
  const Numaralama::YazmaTuru sema(db, Numaralama::Birim::Sema);  // a step of the layout
  const TableInfo* t = TabloBilgisi(db, tablo);
  // With both names present nothing is renamed, so neither column's values are touched; a second
  // run finds `eski` gone and returns false.
  if (!t || !t->column(eski) || t->column(yeni)) return false;
  renameColumn(db, tablo, eski, yeni);
  return true;
}

bool BoyutuDegilseTipDegistir(const Database& db, const QString& tablo, const QString& alan,
                              int boyut, ColumnType tur, int metinBoyu) {
  const Numaralama::YazmaTuru sema(db, Numaralama::Birim::Sema);  // a step of the layout
  const TableInfo* info = TabloBilgisi(db, tablo);
  if (!info)
    throw DbError(DbError::Kind::NoSuchObject, db.filePath(), {},
                  QStringLiteral("Tablo bulunamadı: %1").arg(tablo));
  const ColumnInfo* c = info->column(alan);
  // The test compares storage size, not type: a column of another type with the same size stays as
  // it is.
  if (!c || Module_Ortak::AlanBoyutu(*c) == boyut) return false;
  const QString ad = c->name;  // `info` goes stale with the change
  retypeColumn(db, tablo, ad, tanim(ad, tur, metinBoyu));
  return true;
}

void TipDegistir(const Database& db, const QString& tablo, const QString& alan, ColumnType tur,
                 int metinBoyu) {
  const Numaralama::YazmaTuru sema(db, Numaralama::Birim::Sema);  // a step of the layout
  retypeColumn(db, tablo, alan, tanim(alan, tur, metinBoyu));
}

qint64 Ata(const Database& db, const QString& tablo, const QString& alan, const QVariant& deger,
           const QString& kosul) {
  const Numaralama::YazmaTuru sema(db, Numaralama::Birim::Sema);  // a step of the layout
  QString sql = QStringLiteral("UPDATE %1 SET %2 = ?")
                    .arg(checkedTable(db, tablo), checkedColumn(db, tablo, alan));
  // An empty condition updates every row. The condition enters the SQL text as is, so only the
  // value is bound.
  if (!kosul.isEmpty()) sql += QStringLiteral(" WHERE ") + kosul;
  return db.execute(sql, {deger});
}

void DosyaSilHataGec(const QString& yol) {
  if (QFile::exists(yol)) QFile::remove(yol);
}

}  // namespace Sema::adim
