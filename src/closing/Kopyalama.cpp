/*
 * Copies table rows within one database or between two, building its SQL from the columns the
 * tables really have. SatirlariKopyala does it in a single statement, SatirYazici inserts rows
 * that were changed in memory, and TabloKopyalayici reads from one connection and writes to
 * another. SatirOkuyucu yields Satir rows whose values stay in stored form until one is changed,
 * and SatirYazici binds both forms. Column places and statements are cached in the objects, so a
 * table's columns must not change while one is in use. No unit of work is opened here; that is up
 * to the caller.
 */
#include "closing/Kopyalama.h"

#include <QHash>
#include <algorithm>
#include <vector>

#include "common/ArkaPlanIsi.h"
#include "platform/db/Schema.h"

namespace Kapanis {

namespace {

using mvx::db::ColumnType;
using mvx::db::Database;
using mvx::db::DbError;

// A missing table becomes a DbError here, so the callers can use the columns without a check.
mvx::db::TableInfo tablo(const Database& db, const QString& ad) {
  std::optional<mvx::db::TableInfo> bilgi = mvx::db::readTable(db, ad);
  if (!bilgi)
    throw DbError(DbError::Kind::NoSuchObject, db.filePath(), QString(), QStringLiteral("no such table: %1").arg(ad));
  return *bilgi;
}

// The value of `degerler` under `ad` regardless of case.
std::optional<QVariant> degerBul(const QVariantMap& degerler, const QString& ad) {
  for (auto it = degerler.begin(); it != degerler.end(); ++it)
    if (it.key().compare(ad, Qt::CaseInsensitive) == 0) return it.value();
  return std::nullopt;
}

}  // namespace

// `kosul` goes into the SQL as it stands, so its values belong in `parametreler` behind question
// marks. A name in `yeniDegerler` that matches no column is ignored.
qint64 SatirlariKopyala(const Database& db, const QString& ad, const QString& kosul, const QVariantList& parametreler,
                        const QVariantMap& yeniDegerler) {
  const mvx::db::TableInfo t = tablo(db, ad);
  QStringList hedef, kaynak;
  mvx::db::Params p;
  for (const mvx::db::ColumnInfo& s : t.columns) {
    // Left out of the insert, so the database numbers the copies itself; copying the number would
    // collide with the source row.
    if (s.type == ColumnType::Counter) continue;
    const QString sutun = mvx::db::quoteIdentifier(s.name);
    hedef << sutun;
    if (const std::optional<QVariant> v = degerBul(yeniDegerler, s.name)) {
      kaynak << QStringLiteral("?");
      p.add(*v);
    } else {
      kaynak << sutun;
    }
  }
  // The question marks of the SELECT list stand before those of the condition, so the new values
  // must be added first. Copying month 3 to 4 binds 4 and then 3.
  for (const QVariant& v : parametreler) p.add(v);
  const QString adi = mvx::db::quoteIdentifier(t.name);
  return db.execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %1 WHERE %4 ORDER BY rowid")
                        .arg(adi, hedef.join(u','), kaynak.join(u','), kosul),
                    p);
}

// Reads the table's columns anew on each call; for many rows keep one SatirYazici.
void SatirEkle(const Database& db, const QString& ad, const QVariantMap& satir) { SatirYazici(db, ad).ekle(satir); }

SatirYazici::SatirYazici(const Database& db, const QString& ad) : db_(db) {
  const mvx::db::TableInfo t = tablo(db, ad);
  ad_ = mvx::db::quoteIdentifier(t.name);
  for (const mvx::db::ColumnInfo& s : t.columns) {
    if (s.type == ColumnType::Counter) continue;
    // The size before the append is the place this column is about to get in sutunlar_.
    kucukAdlar_.insert(mvx::db::lowerName(s.name), int(sutunlar_.size()));
    sutunlar_ << mvx::db::quoteIdentifier(s.name);
  }
}

// Puts the map's values in the table's column order and inserts them. Keys without a matching
// column are dropped. Columns not given are left out of the statement, so they take their default
// and not a forced NULL.
void SatirYazici::ekle(const QVariantMap& satir) {
  // These point into `satir`, which must stay unchanged until the values are bound.
  std::vector<const QVariant*> degerler(size_t(sutunlar_.size()), nullptr);
  size_t j = 0;
  for (auto it = satir.begin(); it != satir.end(); ++it, ++j) {
    int yer;
    // Rows built alike carry the same keys in the same order. Sharing the buffer and length of the
    // previous row's key means it is the same text, so no lookup is needed.
    if (j < sonAnahtarlar_.size() && sonAnahtarlar_[j].first.constData() == it.key().constData() &&
        sonAnahtarlar_[j].first.size() == it.key().size() && !it.key().isEmpty()) {
      yer = sonAnahtarlar_[j].second;
    } else {
      // The second cache goes by exact spelling and also keeps -1, so an unknown key is searched
      // for only once.
      auto bulunan = yerler_.constFind(it.key());
      if (bulunan == yerler_.constEnd())
        bulunan = yerler_.insert(it.key(), kucukAdlar_.value(mvx::db::lowerName(it.key()), -1));
      yer = *bulunan;
      if (j < sonAnahtarlar_.size())
        sonAnahtarlar_[j] = {it.key(), yer};
      else
        sonAnahtarlar_.push_back({it.key(), yer});
    }
    if (yer >= 0) degerler[size_t(yer)] = &it.value();
  }
  // One character per column, '1' where a value is given. With columns Ay, Ad and Tutar and a row
  // holding Ay and Tutar the key is "101", and its statement names just those two.
  QByteArray verilen(qsizetype(degerler.size()), '0');
  mvx::db::Params p;
  for (size_t i = 0; i < degerler.size(); ++i)
    if (degerler[i]) {
      verilen[qsizetype(i)] = '1';
      p.add(*degerler[i]);
    }
  auto cumle = cumleler_.constFind(verilen);
  if (cumle == cumleler_.constEnd()) {
    QStringList sutunlar, yerler;
    for (size_t i = 0; i < degerler.size(); ++i)
      if (degerler[i]) {
        sutunlar << sutunlar_.at(qsizetype(i));
        yerler << QStringLiteral("?");
      }
    cumle = cumleler_.insert(verilen, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                          .arg(ad_, sutunlar.join(u','), yerler.join(u',')));
  }
  db_.execute(*cumle, p);
}

SatirYazici::~SatirYazici() = default;

// Finds or prepares the statement for a pattern of given columns. The list holds pointers, so a
// returned reference stays valid when the list grows; sonCumle_ relies on that.
mvx::db::Statement& SatirYazici::cumle(const QByteArray& verilen) {
  for (auto& [anahtar, hazir] : hazirlar_)
    if (anahtar == verilen) return *hazir;
  QStringList sutunlar, yerler;
  for (qsizetype i = 0; i < verilen.size(); ++i)
    if (verilen.at(i) == '1') {
      sutunlar << sutunlar_.at(i);
      yerler << QStringLiteral("?");
    }
  hazirlar_.emplace_back(verilen, std::make_unique<mvx::db::Statement>(
                                      db_, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                               .arg(ad_, sutunlar.join(u','), yerler.join(u','))));
  return *hazirlar_.back().second;
}

void SatirYazici::ekle(const Satir& satir) {
  // Rows from one SatirOkuyucu share their layout, so the column places are worked out once and
  // reused until a row with another layout comes.
  if (satir.duzen() != sonDuzen_) {
    sonDuzen_ = satir.duzen();
    duzenYerleri_.clear();
    if (sonDuzen_)
      for (const QString& ad : sonDuzen_->adlar) duzenYerleri_ << kucukAdlar_.value(mvx::db::lowerName(ad), -1);
  }
  // The buffer is kept between rows; without this reset a value of the previous row could slip
  // into this one.
  degerler_.assign(size_t(sutunlar_.size()), Deger{});
  for (qsizetype i = 0; i < duzenYerleri_.size(); ++i)
    if (const int yer = duzenYerleri_.at(i); yer >= 0) switch (satir.hal(int(i))) {
        // A slot holds either a pointer to a given value or the index of a stored one. A removed
        // column fills neither and so stays out of the insert.
        case Satir::Hal::Kayitli: degerler_[size_t(yer)] = {nullptr, int(i)}; break;
        case Satir::Hal::Verilen: degerler_[size_t(yer)] = {&satir.verilen(int(i)), -1}; break;
        case Satir::Hal::Yok: break;
      }
  // Names the row's layout lacked may still be columns of this table; the others are dropped.
  for (const auto& [ad, deger] : satir.ekler())
    if (const int yer = kucukAdlar_.value(mvx::db::lowerName(ad), -1); yer >= 0) degerler_[size_t(yer)] = {&deger, -1};
  QByteArray verilen(qsizetype(degerler_.size()), '0');
  for (size_t i = 0; i < degerler_.size(); ++i)
    if (degerler_[i].var()) verilen[qsizetype(i)] = '1';
  // Consecutive rows with the same columns given skip the search in cumle().
  if (!sonCumle_ || verilen != sonVerilen_) {
    sonCumle_ = &cumle(verilen);
    sonVerilen_ = verilen;
  }
  // The values the rules left alone go in as they were stored; the others as their QVariant.
  int n = 0;
  // n advances only for filled slots, in the column order cumle() used for its question marks. For
  // the pattern "101", slot 0 is bound as 1 and slot 2 as 2.
  for (const Deger& d : degerler_) {
    if (d.verilen)
      sonCumle_->bind(++n, *d.verilen);
    else if (d.kayitli >= 0)
      sonCumle_->bind(++n, satir.kayit(), d.kayitli);
  }
  sonCumle_->execute();
}

// The exact name is tried in the hash first; only a different spelling costs the scan that ignores
// case. Gives -1 when there is no such column.
int SatirDuzeni::yer(const QString& ad) const {
  const auto it = yerler.constFind(ad);
  if (it != yerler.constEnd()) return *it;
  for (qsizetype i = 0; i < adlar.size(); ++i)
    if (adlar.at(i).compare(ad, Qt::CaseInsensitive) == 0) return int(i);
  return -1;
}

// hal_ stays empty here, which halYap reads as every column being given.
Satir::Satir(std::shared_ptr<const SatirDuzeni> duzen, QList<QVariant> degerler)
    : duzen_(std::move(duzen)), degerler_(std::move(degerler)) {}

Satir::Satir(std::shared_ptr<const SatirDuzeni> duzen, mvx::db::StoredRow kayit)
    : duzen_(std::move(duzen)), kayit_(std::move(kayit)) {
  // All columns start as stored, and degerler_ stays empty until operator[] needs it.
  hal_.assign(size_t(kayit_.columnCount()), Hal::Kayitli);
}

// Each row made from a map gets a layout of its own, so SatirYazici works out the places again for
// each of them.
Satir::Satir(const QVariantMap& m) {
  auto duzen = std::make_shared<SatirDuzeni>();
  for (auto it = m.begin(); it != m.end(); ++it) {
    duzen->yerler.insert(it.key(), int(duzen->adlar.size()));
    duzen->adlar << it.key();
    degerler_ << it.value();
  }
  duzen_ = std::move(duzen);
}

int Satir::ekYeri(const QString& ad) const {
  for (qsizetype i = 0; i < ekler_.size(); ++i)
    if (ekler_.at(i).first.compare(ad, Qt::CaseInsensitive) == 0) return int(i);
  return -1;
}

// A removed column reads as an invalid QVariant, the same as a name the row never had.
QVariant Satir::yerDegeri(int yer) const {
  switch (hal(yer)) {
    case Hal::Kayitli: return kayit_.value(yer);
    case Hal::Verilen: return degerler_.at(yer);
    case Hal::Yok: break;
  }
  return {};
}

void Satir::halYap(int yer, Hal h) {
  // The states are written out only when a column first differs from given: the list is then
  // filled with Verilen and the one entry changed.
  if (hal_.empty()) {
    if (h == Hal::Verilen) return;
    hal_.assign(size_t(degerler_.size()), Hal::Verilen);
  }
  hal_[size_t(yer)] = h;
}

// An invalid result does not tell whether the column is missing; ask contains() for that.
QVariant Satir::value(const QString& ad) const {
  if (duzen_)
    if (const int i = duzen_->yer(ad); i >= 0) return yerDegeri(i);
  const int e = ekYeri(ad);
  return e < 0 ? QVariant() : ekler_.at(e).second;
}

bool Satir::contains(const QString& ad) const {
  // A removed column is still in the layout, so its state decides and not its presence there.
  if (duzen_)
    if (const int i = duzen_->yer(ad); i >= 0) return hal(i) != Hal::Yok;
  return ekYeri(ad) >= 0;
}

// Makes the column given, and adds the name when the row lacks it, so a mere read belongs in
// value(). Use the returned reference at once: adding another name can move the values in ekler_.
QVariant& Satir::operator[](const QString& ad) {
  if (duzen_)
    if (const int i = duzen_->yer(ad); i >= 0) {
      // Given from here on: what was stored (nothing, when removed) read into its QVariant.
      if (const Hal h = hal(i); h != Hal::Verilen) {
        if (degerler_.isEmpty()) degerler_.resize(qsizetype(hal_.size()));  // the first column given
        degerler_[i] = h == Hal::Kayitli ? kayit_.value(i) : QVariant();
        halYap(i, Hal::Verilen);
      }
      return degerler_[i];
    }
  if (const int e = ekYeri(ad); e >= 0) return ekler_[e].second;
  ekler_.append({ad, QVariant()});
  return ekler_.last().second;
}

void Satir::remove(const QString& ad) {
  if (duzen_)
    if (const int i = duzen_->yer(ad); i >= 0) {
      // Only marked, because other rows may share the layout. An extra name belongs to this row
      // alone and is really erased.
      halYap(i, Hal::Yok);
      return;
    }
  if (const int e = ekYeri(ad); e >= 0) ekler_.removeAt(e);
}

QVariantMap Satir::toMap() const {
  QVariantMap m;
  if (duzen_)
    for (qsizetype i = 0; i < duzen_->adlar.size(); ++i)
      if (hal(int(i)) != Hal::Yok) m.insert(duzen_->adlar.at(i), yerDegeri(int(i)));
  for (const auto& [ad, deger] : ekler_) m.insert(ad, deger);
  return m;
}

// For a single copy. To repeat it with other parameters, keep a TabloKopyalayici, which reads the
// columns and prepares the insert once.
qint64 VeritabanlariArasiKopyala(const Database& kaynak, const Database& hedef, const QString& ad, const QString& kosul,
                                 const QVariantList& parametreler, const QVariantMap& yeniDegerler, bool sayaclarKorunur,
                                 bool cakisaniAtla) {
  return TabloKopyalayici(kaynak, hedef, ad, kosul, yeniDegerler.keys(), sayaclarKorunur, cakisaniAtla)
      .kopyala(parametreler, yeniDegerler);
}

// Settles for each target column where its value comes from. kaynaktan_ holds the place in the
// SELECT, or -1 for a new value, whose name is then in yeniAdlar_. Take a target with a counter,
// Ay and Ad, where Ay is new and counters are not kept: kaynaktan_ becomes {-1, 0} and only Ad is
// read.
TabloKopyalayici::TabloKopyalayici(const Database& kaynak, const Database& hedef, const QString& ad,
                                   const QString& kosul, const QStringList& yeniSutunlar, bool sayaclarKorunur,
                                   bool cakisaniAtla)
    : kaynak_(kaynak), hedef_(hedef), cakisaniAtla_(cakisaniAtla) {
  const mvx::db::TableInfo t = tablo(hedef, ad);
  const mvx::db::TableInfo k = tablo(kaynak, ad);
  // The source's columns and the new values by name in lower case (letter case ignored, as SQLite
  // does), the first of a name as a search would find it.
  QHash<QString, const mvx::db::ColumnInfo*> kaynakSutunlari;
  for (const mvx::db::ColumnInfo& s : k.columns)
    if (QString kucuk = mvx::db::lowerName(s.name); !kaynakSutunlari.contains(kucuk)) kaynakSutunlari.insert(kucuk, &s);
  QHash<QString, const QString*> yeniler;
  for (const QString& y : yeniSutunlar)
    if (QString kucuk = mvx::db::lowerName(y); !yeniler.contains(kucuk)) yeniler.insert(kucuk, &y);
  QStringList sutunlar, yerler, okunan;
  for (const mvx::db::ColumnInfo& s : t.columns) {
    if (s.type == ColumnType::Counter && !sayaclarKorunur) continue;
    const QString kucuk = mvx::db::lowerName(s.name);
    // Asked before the source's columns, so a new value wins over a source column of the same name
    // and also fills one the source lacks.
    if (const QString* yeni = yeniler.value(kucuk)) {
      sutunlar << mvx::db::quoteIdentifier(s.name);
      kaynaktan_ << -1;
      yeniAdlar_ << *yeni;
      continue;
    }
    const mvx::db::ColumnInfo* kaynakta = kaynakSutunlari.value(kucuk);
    // A column only the target has is left out of the insert and takes its default.
    if (!kaynakta) continue;
    sutunlar << mvx::db::quoteIdentifier(s.name);
    kaynaktan_ << int(okunan.size());
    yeniAdlar_ << QString();
    okunan << mvx::db::quoteIdentifier(kaynakta->name);
  }
  // Kept because kisilereGoreOku builds its own SELECT later, with another condition and order.
  kaynakTanimi_ = k;
  okunanlar_ = okunan;
  // With no column in common kaynaktan_ is empty as well, and the copying methods test that before
  // using the statements.
  if (sutunlar.isEmpty()) return;
  for (int i = 0; i < sutunlar.size(); ++i) yerler << QStringLiteral("?");
  // Every column of the target in its order: the values go in by position, and SQLite does not
  // look each name up among the table's columns (a search per column, over a hundred of them).
  const bool hepsi = sutunlar.size() == t.columns.size();
  ekle_ = hepsi ? QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(mvx::db::quoteIdentifier(t.name), yerler.join(u','))
                : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(mvx::db::quoteIdentifier(t.name), sutunlar.join(u','), yerler.join(u','));
  // When every value is new there is nothing to read, but SELECT 1 still gives one row for each
  // source row to be inserted.
  oku_ = QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY rowid")
             .arg(okunan.isEmpty() ? QStringLiteral("1") : okunan.join(u','), mvx::db::quoteIdentifier(k.name), kosul);
}

// Reads the matching rows into memory in one query, so that kisininKopyala can write one person
// after another without asking the source again. Call it first; a new call replaces what was read
// before.
void TabloKopyalayici::kisilereGoreOku(const QString& kosul, const QVariantList& parametreler,
                                       const QString& kisiSutunu) {
  kisiler_.clear();
  if (kaynaktan_.isEmpty()) return;
  const mvx::db::ColumnInfo* kisi = kaynakTanimi_.column(kisiSutunu);
  if (!kisi)
    throw DbError(DbError::Kind::NoSuchObject, kaynak_.filePath(), QString(),
                  QStringLiteral("no such column: %1.%2").arg(kaynakTanimi_.name, kisiSutunu));
  const QString kisiAdi = mvx::db::quoteIdentifier(kisi->name);
  // The person column is added behind the read columns and so has index n; the places in
  // kaynaktan_ stay right.
  const qsizetype n = okunanlar_.size();
  satirlar_.clear();
  qsizetype satir = 0;
  std::pair<qsizetype, qsizetype>* son = nullptr;
  qint64 sonKisi = 0;
  for (mvx::db::Cursor c = kaynak_.query(QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY %4, rowid")
                                             .arg((okunanlar_ + QStringList{kisiAdi}).join(u','),
                                                  mvx::db::quoteIdentifier(kaynakTanimi_.name), kosul, kisiAdi),
                                         mvx::db::Params::fromList(parametreler));
       c.next();) {
    if (c.isNull(int(n))) continue;  // a row of no person is nobody's to copy
    const qint64 kisi = c.value(int(n)).toLongLong();
    satirlar_ << c.stored();
    // Each range is a first row and an end that is not included. Persons 5, 5, 8 give 5 the range
    // {0, 2} and 8 the range {2, 3}. Should a person turn up again later, another range is added.
    if (!son || kisi != sonKisi) {  // the rows come by person: a new person starts here
      QList<std::pair<qsizetype, qsizetype>>& parcalar = kisiler_[kisi];
      parcalar.append({satir, satir});
      son = &parcalar.last();
      sonKisi = kisi;
    }
    son->second = ++satir;
  }
}

qint64 TabloKopyalayici::kisininKopyala(qint64 kisi, const QVariantMap& yeniDegerler) const {
  qint64 n = 0;
  // A person without rows has an empty list, so nothing is written and 0 comes back.
  for (const auto& [ilk, son] : kisiler_.value(kisi)) n += satirlariYaz(ilk, son, yeniDegerler);
  return n;
}

qint64 TabloKopyalayici::satirlariYaz(qsizetype ilk, qsizetype son, const QVariantMap& yeniDegerler) const {
  // The new values are looked up once for all rows. Source columns get an empty placeholder to
  // keep the positions equal, and a name missing from the map is bound as null.
  QVariantList sabitler;
  for (int i = 0; i < kaynaktan_.size(); ++i)
    sabitler << (kaynaktan_.at(i) < 0 ? degerBul(yeniDegerler, yeniAdlar_.at(i)).value_or(QVariant()) : QVariant());
  mvx::db::Statement& s = ekleCumlesi();
  qint64 yazilan = 0;
  for (qsizetype satir = ilk; satir < son; ++satir) {
    const mvx::db::StoredRow& kayit = satirlar_.at(satir);
    // The source's values go in as they were stored.
    for (int i = 0; i < kaynaktan_.size(); ++i)
      if (kaynaktan_.at(i) >= 0) s.bind(i + 1, kayit, kaynaktan_.at(i));
    if (ekle(s, sabitler)) ++yazilan;
  }
  return yazilan;
}

mvx::db::Statement& TabloKopyalayici::ekleCumlesi() const {
  // Prepared at the first row and kept, so copying for many persons reuses one statement.
  if (!ekleCumlesi_) ekleCumlesi_ = std::make_unique<mvx::db::Statement>(hedef_, ekle_);
  return *ekleCumlesi_;
}

// Binds the new values and runs the insert, whose source values the caller has already bound.
// False means the row was refused by a constraint and skipped, which happens only with
// cakisaniAtla_; other errors go on to the caller.
bool TabloKopyalayici::ekle(mvx::db::Statement& s, const QVariantList& sabitler) const {
  for (int i = 0; i < kaynaktan_.size(); ++i)
    if (kaynaktan_.at(i) < 0) s.bind(i + 1, sabitler.at(i));
  try {
    s.execute();
    return true;
  } catch (const DbError& e) {
    // A refused statement leaves the unit of work as it was before the statement.
    if (!cakisaniAtla_ || e.kind() != DbError::Kind::Constraint) throw;
    return false;
  }
}

// Goes straight from the source's cursor to the target without keeping rows. The result counts the
// rows written: of 10 read with 2 skipped, 8.
qint64 TabloKopyalayici::kopyala(const QVariantList& parametreler, const QVariantMap& yeniDegerler) const {
  if (kaynaktan_.isEmpty()) return 0;
  QVariantList sabitler;
  for (int i = 0; i < kaynaktan_.size(); ++i)
    sabitler << (kaynaktan_.at(i) < 0 ? degerBul(yeniDegerler, yeniAdlar_.at(i)).value_or(QVariant()) : QVariant());
  mvx::db::Statement& s = ekleCumlesi();
  qint64 n = 0;
  for (mvx::db::Cursor c = kaynak_.query(oku_, mvx::db::Params::fromList(parametreler)); c.next();) {
    // The source's values go in as they are stored.
    for (int i = 0; i < kaynaktan_.size(); ++i)
      if (kaynaktan_.at(i) >= 0) s.bind(i + 1, c, kaynaktan_.at(i));
    if (ekle(s, sabitler)) ++n;
  }
  return n;
}

QVariantMap SatirOku(const mvx::db::Cursor& c) {
  QVariantMap m;
  // If two columns share a name, the later one replaces the earlier.
  for (int i = 0; i < c.columnCount(); ++i) m.insert(c.columnName(i), c.value(i));
  return m;
}

QVariantMap SatirOkuyucu::oku() {
  if (!hazir_) {
    for (int i = 0; i < c_.columnCount(); ++i) sirali_.append({c_.columnName(i), i});
    // Sorted once so that each row can be added at the map's end without a search. The sort is
    // stable, so of two columns with one name the later still wins, as in SatirOku.
    std::stable_sort(sirali_.begin(), sirali_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    hazir_ = true;
  }
  QVariantMap m;
  for (const auto& [ad, yer] : sirali_) m.insert(m.cend(), ad, c_.value(yer));
  return m;
}

Satir SatirOkuyucu::satir() {
  // Built at the first row and shared by the following ones, which is what lets SatirYazici
  // recognise rows of the same shape.
  if (!duzen_) {
    auto duzen = std::make_shared<SatirDuzeni>();
    for (int i = 0; i < c_.columnCount(); ++i) {
      duzen->adlar << c_.columnName(i);
      duzen->yerler.insert(duzen->adlar.last(), i);
    }
    duzen_ = std::move(duzen);
  }
  return Satir(duzen_, c_.stored());
}

// The name returned by baglantiAdi is kept in ad_, because kapat closes the connection by it.
KendiBaglantisi::KendiBaglantisi(const QString& yol, const QString& ad, mvx::db::OpenMode kip)
    : ad_(mvx::arkaplan::KendiBaglantilari::baglantiAdi(ad)) {
  db_ = Database::open(ad_, yol, kip);
}

void KendiBaglantisi::kapat() {
  // An empty name marks a closed connection, so a second call does nothing.
  if (ad_.isEmpty()) return;
  // Our own handle is let go before the connection is closed under its name.
  db_ = {};
  Database::close(ad_);
  ad_.clear();
}

}  // namespace Kapanis
