/*
 * Copies designs between two databases reached through one connection, the open one as "main" and
 * a second file attached as "diger", and gives each copy a new number in the target. Export,
 * import, delete and restore take the same path: check the file, attach it, open a unit of work,
 * copy the rows, remove the source rows when the design moves, commit. The copying and deleting
 * functions open no unit of work themselves, so their caller must supply one. The attachment is
 * declared before the unit of work and is therefore destroyed after it.
 */
#include "designer/DizaynKopyalama.h"

#include "platform/io/SharedFile.h"

#include <QDir>
#include <QFile>
#include <QtEndian>
#include <QFileInfo>
#include <optional>

#include "common/SemaNesneleri.h"
#include "designer/DizaynHatasi.h"
#include "designer/DizaynVeritabani.h"
#include "platform/db/Attach.h"
#include "platform/db/Schema.h"
#include "platform/db/UnitOfWork.h"
#include "schema/VeriKontrolu.h"

namespace Dizayn {

namespace {

const QString kDiger = QStringLiteral("diger");

// A name outside the design schema is a programming error, so it raises a logic_error and not a
// message for the user.
const mvx::db::TableDef& tanim(const QString& tablo) {
  for (const mvx::db::TableDef& t : Sema::RaporTabloTanimlari())
    if (t.name == tablo) return t;
  throw std::logic_error("no design table");
}

}  // namespace

// Each table listed must have a lngDizaynNo column, because copying filters and renumbers by it.
// Formulas and screen inputs belong to the whole file and are not listed: a copied element keeps
// its lngSahaNo as it was.
const QStringList& DizaynTablolari() {
  static const QStringList t{QStringLiteral("TBLDIZAYN"), QStringLiteral("TBLSAHADEFAULT"), QStringLiteral("TBLCIZGI"),
                             QStringLiteral("TBLKUTU"),   QStringLiteral("TBLMETIN"),       QStringLiteral("TBLSAHA"),
                             QStringLiteral("TBLTOPLAM"), QStringLiteral("TBLYANSITMA"),    QStringLiteral("TBLSUZGEC")};
  return t;
}

namespace {

DizaynHatasi dizaynDosyasiDegil(const QString& yol) {
  return DizaynHatasi(QDir::toNativeSeparators(yol) + QStringLiteral(" dosyası bir rapor dizayn dosyası değildir."),
                      QStringLiteral("Geçersiz Dosya"));
}

}  // namespace

// A folder of that name counts as not found too, since isFile() is false for it.
void DizaynDosyasiVarMi(const QString& yol) {
  if (!QFileInfo(yol).isFile())
    throw DizaynHatasi(QDir::toNativeSeparators(yol) + QStringLiteral(" dosyası bulunamadı. Lütfen kontrol edip tekrar deneyiniz."),
                       QStringLiteral("Dosya bulunamadı"));
}

// Existence is checked first so that a missing file gets its own message. The verdicts are only
// noted inside the try block and thrown after it, when the temporary connection is already gone.
void DizaynDosyasiDenetle(const QString& yol) {
  DizaynDosyasiVarMi(yol);
  bool uygun = false;
  QString nesne;
  try {
    mvx::db::ScopedDatabase db(QStringLiteral("DizaynDosyasiDenetle"), yol, mvx::db::OpenMode::ReadOnly);
    uygun = DizaynVeritabaniMi(db.db());
    if (uygun) nesne = genelmodule::YabanciNesne(db.db());
  } catch (const mvx::db::DbError&) {
    // A file the database cannot open or read is reported like a file of another kind.
    uygun = false;
  }
  if (!uygun) throw dizaynDosyasiDegil(yol);
  if (!nesne.isEmpty()) throw DizaynHatasi(genelmodule::YabanciNesneMesaji(yol, nesne), QStringLiteral("Geçersiz Dosya"));
}

// Fills `ek` only on success; the caller owns the attachment and ends it by destroying the
// optional. `bozukMetni` follows the path in the message for a damaged file.
void DizaynDosyasiBagla(std::optional<mvx::db::AttachedDatabase>& ek, const mvx::db::Database& db, const QString& sema,
                        const QString& yol, mvx::db::AttachMode kip, const QString& bozukMetni) {
  const DizaynHatasi bozuk(QDir::toNativeSeparators(yol) + bozukMetni, QStringLiteral("Bozuk Dosya"));
  // A database whose header names another text encoding than the UTF-8 every design file is
  // written in, or another journal than the rollback journal every design file is written with
  // (a write-ahead log, whose refusals would name the user's own design database), is damaged.
  const auto basligiBozuk = [&yol] {
    QByteArray bas;
    // A file that cannot be read, is shorter than 60 bytes or lacks the signature is not judged
    // here: the attach below decides. Sixty bytes are enough because the encoding, the last value
    // needed, fills bytes 56 to 59.
    if (mvx::io::readSharedFileHead(yol, 60, &bas) != mvx::io::SharedRead::Read) return false;
    if (bas.size() != 60 || !bas.startsWith(QByteArrayLiteral("SQLite format 3\0"))) return false;
    return bas[18] != 1 || bas[19] != 1 || qFromBigEndian<quint32>(bas.constData() + 56) != 1;
  };
  if (basligiBozuk()) throw bozuk;
  try {
    ek.emplace(db, sema, yol, kip);
  } catch (const mvx::db::DbError&) {
    // SQLite's own words name neither file: the file is named, as a file of another kind, else as
    // a damaged one.
    DizaynDosyasiDenetle(yol);
    // Reached only when the check above found nothing to refuse, so the failed attach is reported
    // as damage.
    throw bozuk;
  }
}

// The same two tests as for a file on disk, made on a schema already attached; `yol` serves only
// the messages.
void DizaynSemasiDenetle(const mvx::db::Database& db, const QString& sema, const QString& yol) {
  bool uygun = false;
  QString nesne;
  try {
    uygun = DizaynVeritabaniMi(db, sema);
    if (uygun) nesne = genelmodule::YabanciNesne(db, sema);
  } catch (const mvx::db::DbError&) {
    uygun = false;
  }
  if (!uygun) throw dizaynDosyasiDegil(yol);
  if (!nesne.isEmpty()) throw DizaynHatasi(genelmodule::YabanciNesneMesaji(yol, nesne), QStringLiteral("Geçersiz Dosya"));
}

qint32 DizaynKopyala(const mvx::db::Database& db, const QString& kaynak, const QString& hedef, qint32 d,
                     const QDate& bugun) {
  return DizaynlariKopyala(db, kaynak, hedef, {d}, bugun).front();
}

// Returns the new numbers in the order of `dizaynlar`. With 7 as the target's largest number,
// designs {3, 5} become 8 and 9; a design without rows in the source still uses up its number.
QList<qint32> DizaynlariKopyala(const mvx::db::Database& db, const QString& kaynak, const QString& hedef,
                                const QList<qint32>& dizaynlar, const QDate& bugun) {
  const QVariant enBuyuk =
      db.lookup(QStringLiteral("SELECT MAX(lngDizaynNo) FROM %1").arg(mvx::db::qualifiedName(hedef, QStringLiteral("TBLDIZAYN"))));
  // MAX over an empty table gives NULL, and numbering then starts at 1.
  const qint32 ilk = enBuyuk.isValid() && !enBuyuk.isNull() ? enBuyuk.toInt() + 1 : 1;
  QList<qint32> yeniNolar;
  for (qsizetype i = 0; i < dizaynlar.size(); ++i) yeniNolar << ilk + qint32(i);
  const QString damga = bugun.toString(QStringLiteral("yyyyMMdd"));
  for (const QString& tablo : DizaynTablolari()) {
    const auto kaynakTablo = mvx::db::readTableColumns(db, kaynak, tablo);
    // A table the source does not have is skipped, and the copy has no rows in it.
    if (!kaynakTablo) continue;
    // One statement per table, run for each design with its numbers.
    QStringList hedefSutunlar, secilenler;
    bool damgali = false;
    // The column list comes from the schema definition, not from the source: extra source columns
    // are ignored and absent ones get a fixed value. In the statement ?1 is the new number, ?2 the
    // old one and ?3 the date stamp.
    for (const mvx::db::ColumnDef& c : tanim(tablo).columns) {
      hedefSutunlar << c.name;
      if (c.name == QLatin1String("lngDizaynNo")) {
        secilenler << QStringLiteral("?1");
      } else if (c.name == QLatin1String("txtSilinmeTarihi")) {
        // The stamp replaces whatever the source holds, on every copy and not just on deletion: 5
        // April 2003 is written as 20030405.
        secilenler << QStringLiteral("?3");
        damgali = true;
      } else if (kaynakTablo->column(c.name)) {
        secilenler << mvx::db::quoteIdentifier(c.name);
      } else {
        // Zero is also what a new clsSaha holds in this field; other absent columns become NULL.
        secilenler << (c.name == QLatin1String("bytEksiGosterme") ? QStringLiteral("0") : QStringLiteral("NULL"));
      }
    }
    const QString sql = QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4 WHERE lngDizaynNo = ?2")
                            .arg(mvx::db::qualifiedName(hedef, tablo), hedefSutunlar.join(u", "), secilenler.join(u", "),
                                 mvx::db::qualifiedName(kaynak, tablo));
    for (qsizetype i = 0; i < dizaynlar.size(); ++i) {
      mvx::db::Params p{yeniNolar[i], dizaynlar[i]};
      // Only a statement that names ?3 gets a third value.
      if (damgali) p.add(damga);
      db.execute(sql, p);
    }
  }
  return yeniNolar;
}

// Without `butun` the design's TBLDIZAYN, TBLSUZGEC and TBLSAHADEFAULT rows stay, so the design
// still exists with its content emptied.
void DizaynSatirlariniSil(const mvx::db::Database& db, const QString& sema, qint32 d, bool butun) {
  QStringList tablolar{QStringLiteral("TBLSAHA"), QStringLiteral("TBLMETIN"), QStringLiteral("TBLCIZGI"),
                       QStringLiteral("TBLKUTU"), QStringLiteral("TBLTOPLAM"), QStringLiteral("TBLYANSITMA")};
  if (butun) tablolar << QStringLiteral("TBLDIZAYN") << QStringLiteral("TBLSUZGEC") << QStringLiteral("TBLSAHADEFAULT");
  for (const QString& t : tablolar)
    db.execute(QStringLiteral("DELETE FROM %1 WHERE lngDizaynNo = ?").arg(mvx::db::qualifiedName(sema, t)), {d});
}

qint32 DizaynDisariKopyala(const mvx::db::Database& rapor, qint32 d, const QString& hedefYol, const QDate& bugun) {
  DizaynDosyasiDenetle(hedefYol);
  std::optional<mvx::db::AttachedDatabase> diger;
  DizaynDosyasiBagla(diger, rapor, kDiger, hedefYol, mvx::db::AttachMode::ReadWrite);
  mvx::db::UnitOfWork is(rapor);
  const qint32 n = DizaynKopyala(rapor, QStringLiteral("main"), kDiger, d, bugun);
  is.commit();
  return n;
}

// `d` is a number in the source file, while the result is a number in the open database. The
// source is only read, hence the read-only attachment.
qint32 DizaynIceriKopyala(const mvx::db::Database& rapor, qint32 d, const QString& kaynakYol, const QDate& bugun) {
  DizaynDosyasiDenetle(kaynakYol);
  std::optional<mvx::db::AttachedDatabase> diger;
  DizaynDosyasiBagla(diger, rapor, kDiger, kaynakYol, mvx::db::AttachMode::ReadOnly);
  mvx::db::UnitOfWork is(rapor);
  const qint32 n = DizaynKopyala(rapor, kDiger, QStringLiteral("main"), d, bugun);
  is.commit();
  return n;
}

// The copy comes first and shares the unit of work with the deletion, so a failed copy throws
// before any row is removed. The result is the design's number among the deleted ones, which a
// restore needs.
qint32 DizaynSil(const mvx::db::Database& rapor, qint32 d, const QString& silinenlerYolu, const QDate& bugun) {
  DizaynDosyasiDenetle(silinenlerYolu);
  std::optional<mvx::db::AttachedDatabase> diger;
  DizaynDosyasiBagla(diger, rapor, kDiger, silinenlerYolu, mvx::db::AttachMode::ReadWrite);
  mvx::db::UnitOfWork is(rapor);
  const qint32 n = DizaynKopyala(rapor, QStringLiteral("main"), kDiger, d, bugun);
  DizaynSatirlariniSil(rapor, QStringLiteral("main"), d, true);
  is.commit();
  return n;
}

// The source is attached for writing because the restored design's rows are removed from it. The
// design does not get its former number back but the next one above the largest in the open
// database.
qint32 DizaynGeriYukle(const mvx::db::Database& rapor, qint32 d, const QString& silinenlerYolu, const QDate& bugun) {
  DizaynDosyasiDenetle(silinenlerYolu);
  std::optional<mvx::db::AttachedDatabase> diger;
  DizaynDosyasiBagla(diger, rapor, kDiger, silinenlerYolu, mvx::db::AttachMode::ReadWrite);
  mvx::db::UnitOfWork is(rapor);
  const qint32 n = DizaynKopyala(rapor, kDiger, QStringLiteral("main"), d, bugun);
  DizaynSatirlariniSil(rapor, kDiger, d, true);
  is.commit();
  return n;
}

}  // namespace Dizayn
