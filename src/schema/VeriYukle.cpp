/*
 * Turns CSV text into typed rows and inserts them into database tables. CsvOku reads the file's
 * bytes and takes the table parsed earlier from the same bytes, or has CsvCoz parse them. The
 * loaders then match the header names to the table's columns, convert each field with CsvDegeri
 * and insert inside one UnitOfWork. The parser marks NULL by a null QString and empty text by a
 * non-null one, and the conversion relies on that difference. The set folder and the parse cache
 * are the state shared between calls, so a folder must be set before the relative paths meant for
 * it are read.
 */
#include "schema/VeriYukle.h"

#include "platform/db/Schema.h"
#include "platform/db/UnitOfWork.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <optional>

namespace Sema {

using mvx::db::ColumnType;
using mvx::db::Database;

VeriYukleHatasi::VeriYukleHatasi(const QString& mesaj)
    : std::runtime_error(mesaj.toStdString()), mesaj_(mesaj) {}

namespace {

// Kept inside a function so that the string is built at first use, whatever the order in which
// static objects are initialised.
QString& ayarlananKlasor() {
  static QString klasor;
  return klasor;
}

// data/ of the source tree this library was built from (a developer's build and the tests).
QString kaynakVeriKlasoru() { return QStringLiteral(MVX_KAYNAK_VERI_KLASORU); }

// Being [[noreturn]], it lets callers go on as if the check had passed: the Yes/No case of
// CsvDegeri, for one, ends in this call and cannot fall into the integer cases.
[[noreturn]] void hata(const QString& mesaj) { throw VeriYukleHatasi(mesaj); }

QString yerTarifi(const CsvTablo& veri, int satirNo, const QString& sutun) {
  return QStringLiteral("%1, satır %2, sütun %3").arg(veri.dosya).arg(satirNo).arg(sutun);
}

}  // namespace

// One field converted to the column's type; a null QVariant for NULL.
QVariant CsvDegeri(const QString& alan, const mvx::db::ColumnInfo& sutun, const CsvTablo& veri,
                  int satirNo) {
  if (alan.isNull()) return QVariant();
  const auto sayiDegil = [&] {
    hata(QStringLiteral("%1: \"%2\" bir sayı değil.").arg(yerTarifi(veri, satirNo, sutun.name), alan));
  };
  // Spaces belong to the value in Text and Memo columns only. Elsewhere " 12 " reads as 12, while
  // a field of spaces alone, or a quoted empty one, is not null and so fails as a number instead
  // of becoming NULL.
  const QString deger = sutun.type == ColumnType::Text || sutun.type == ColumnType::Memo
                            ? alan
                            : alan.trimmed();
  switch (sutun.type) {
    case ColumnType::YesNo: {
      const QString k = deger.toLower();
      if (k == u"-1" || k == u"1" || k == u"true") return true;
      if (k == u"0" || k == u"false") return false;
      hata(QStringLiteral("%1: \"%2\" bir Evet/Hayır değeri değil.")
               .arg(yerTarifi(veri, satirNo, sutun.name), alan));
    }
    case ColumnType::Byte:
    case ColumnType::Short:
    case ColumnType::Long:
    case ColumnType::Counter: {
      bool ok = false;
      // Parsed as 64 bits first, so that a value too large for the column is still read whole and
      // refused by the range test rather than cut down: 300 for a Byte column gives n = 300, which
      // is above 255.
      const qlonglong n = deger.toLongLong(&ok);
      if (!ok) sayiDegil();
      const auto [alt, ust] = sutun.type == ColumnType::Byte    ? std::pair<qlonglong, qlonglong>(0, 255)
                              : sutun.type == ColumnType::Short ? std::pair<qlonglong, qlonglong>(-32768, 32767)
                                                                : std::pair<qlonglong, qlonglong>(INT32_MIN, INT32_MAX);
      if (n < alt || n > ust)
        hata(QStringLiteral("%1: %2 sütunun aralığı dışında.").arg(yerTarifi(veri, satirNo, sutun.name), alan));
      return n;
    }
    case ColumnType::Currency:
    case ColumnType::Single:
    case ColumnType::Double: {
      bool ok = false;
      const double d = deger.toDouble(&ok);  // C form: "." decimal mark, no grouping
      if (!ok || deger.contains(u',')) sayiDegil();
      return d;
    }
    case ColumnType::DateTime: {
      const QDate tarih = QDate::fromString(deger, Qt::ISODate);
      if (!tarih.isValid())
        hata(QStringLiteral("%1: \"%2\" yyyy-AA-gg biçiminde bir tarih değil.")
                 .arg(yerTarifi(veri, satirNo, sutun.name), alan));
      return tarih;
    }
    case ColumnType::Text:
      // A declared size of 0 or less means no length check. The length is counted in UTF-16 units,
      // as QString counts it.
      if (sutun.size > 0 && deger.size() > sutun.size)
        hata(QStringLiteral("%1: metin %2 karakterden uzun.")
                 .arg(yerTarifi(veri, satirNo, sutun.name))
                 .arg(sutun.size));
      return deger;
    case ColumnType::Memo:
    case ColumnType::Other:
      return deger;
  }
  // Every case above returns or throws; this line only serves a type value that has no case.
  return deger;
}

// Only the source tree's folder is tested for existence. A set folder or one from the environment
// is returned as it is, so a wrong one shows up when CsvOku cannot open its file.
QString VarsayilanVeriKlasoru() {
  if (!ayarlananKlasor().isEmpty()) return ayarlananKlasor();
  const QString ortam = qEnvironmentVariable("MVX_VERI_KLASORU");
  if (!ortam.isEmpty()) return ortam;
  const QString kaynak = kaynakVeriKlasoru();
  if (!kaynak.isEmpty() && QFileInfo(kaynak).isDir()) return kaynak;
  return QDir(QCoreApplication::applicationDirPath())
      .absoluteFilePath(QStringLiteral("../share/mavrolix/data"));
}

void VarsayilanVeriKlasorunuAyarla(const QString& klasor) { ayarlananKlasor() = klasor; }

CsvTablo CsvCoz(const QString& metin, const QString& ad) {
  CsvTablo tablo;
  tablo.dosya = ad;

  // A small state machine over the whole text, so that quoted fields may span lines.
  QStringList alanlar;
  QString alan;
  bool tirnakli = false;     // inside a quoted field
  bool alanTirnakli = false; // the current field was quoted (an empty one is then "", not NULL)
  bool satirBasi = true;
  bool yorum = false;
  int satirNo = 1, kayitSatiri = 1;

  const auto alaniBitir = [&] {
    // QString::clear() leaves a null string: a quoted empty field is made a non-null one.
    alanlar << (!alan.isEmpty() ? alan : alanTirnakli ? QStringLiteral("") : QString());
    alan.clear();
    alanTirnakli = false;
  };
  const auto kaydiBitir = [&] {
    alaniBitir();
    // An empty line gives a single null field and is dropped. In a file with one column a NULL row
    // therefore cannot be written, while a line holding just "" is a record with empty text.
    const bool bos = alanlar.size() == 1 && alanlar.front().isNull();
    if (!bos) {
      if (tablo.sutunlar.isEmpty()) {
        // The first record kept becomes the header. Its names are trimmed so that "A, B" finds
        // column B; data fields keep their spaces until CsvDegeri.
        for (QString& s : alanlar) s = s.trimmed();
        tablo.sutunlar = alanlar;
      } else if (alanlar.size() != tablo.sutunlar.size()) {
        hata(QStringLiteral("%1, satır %2: %3 alan var, başlıkta %4 sütun var.")
                 .arg(ad)
                 .arg(kayitSatiri)
                 .arg(alanlar.size())
                 .arg(tablo.sutunlar.size()));
      } else {
        tablo.satirlar.push_back({kayitSatiri, alanlar});
      }
    }
    alanlar.clear();
  };

  for (qsizetype i = 0; i < metin.size(); ++i) {
    const QChar c = metin.at(i);
    // Set only after a line break outside quotes, so a "#" that begins a continued line of a
    // quoted field stays data. A "#" after a leading space is data too.
    if (satirBasi) {
      satirBasi = false;
      kayitSatiri = satirNo;
      yorum = c == u'#';
    }
    if (yorum) {
      if (c == u'\n') {
        ++satirNo;
        satirBasi = true;
        yorum = false;
      }
      continue;
    }
    if (tirnakli) {
      if (c == u'"') {
        // Looks one character ahead to tell a doubled quote from the closing one: "a""b" gives
        // a"b.
        if (i + 1 < metin.size() && metin.at(i + 1) == u'"') {
          alan += u'"';
          ++i;
        } else {
          tirnakli = false;
        }
      } else {
        if (c == u'\n') ++satirNo;
        alan += c;
      }
      continue;
    }
    // A quote opens a quoted field only as its first character; in 5" or after a leading space it
    // is kept as text. Characters that follow the closing quote are appended to the field.
    if (c == u'"' && alan.isEmpty() && !alanTirnakli) {
      tirnakli = alanTirnakli = true;
    } else if (c == u',') {
      alaniBitir();
    } else if (c == u'\r' && i + 1 < metin.size() && metin.at(i + 1) == u'\n') {
      // "\r\n": the "\n" ends the record
    } else if (c == u'\n') {
      kaydiBitir();
      ++satirNo;
      satirBasi = true;
    } else {
      alan += c;
    }
  }
  if (tirnakli) hata(QStringLiteral("%1, satır %2: tırnak kapanmamış.").arg(ad).arg(kayitSatiri));
  // Ends a last record that has no line break after it.
  if (!satirBasi && !yorum) kaydiBitir();
  if (tablo.sutunlar.isEmpty()) hata(QStringLiteral("%1: sütun başlığı yok.").arg(ad));
  return tablo;
}

namespace {

// The data files are read at every check and opening of a database (the yearly constants of
// every institution's new year), while they change only with the program. The file is read every
// time and its parsed table reused only when its bytes are those parsed last: a changed file (a
// test's own data, an installed update) is parsed anew.
class CsvOnbellegi {
 public:
  // The whole content is compared, not a date or size, so any changed byte counts as a miss.
  std::optional<CsvTablo> bul(const QString& yol, const QByteArray& icerik) {
    QMutexLocker kilit(&kilit_);
    const auto it = tablolar_.constFind(yol);
    if (it == tablolar_.constEnd() || it->icerik != icerik) return std::nullopt;
    return it->tablo;
  }
  void koy(const QString& yol, const QByteArray& icerik, const CsvTablo& tablo) {
    QMutexLocker kilit(&kilit_);
    // When full, the whole cache is dropped instead of choosing an entry to remove; the cost is
    // only parsing those files again.
    if (tablolar_.size() >= kEnCok) tablolar_.clear();
    tablolar_.insert(yol, {icerik, tablo});
  }

 private:
  static constexpr qsizetype kEnCok = 64;
  struct Kayit {
    QByteArray icerik;
    CsvTablo tablo;
  };
  // Guards tablolar_ in both methods. Parsing happens between them without the lock, so two
  // threads may parse the same file, and the later koy replaces the entry.
  QMutex kilit_;
  QHash<QString, Kayit> tablolar_;
};

CsvOnbellegi& csvOnbellegi() {
  static CsvOnbellegi o;
  return o;
}

}  // namespace

CsvTablo CsvOku(const QString& dosya) {
  const QString yol = QFileInfo(dosya).isAbsolute()
                          ? dosya
                          : QDir(VarsayilanVeriKlasoru()).absoluteFilePath(dosya);
  QFile f(yol);
  if (!f.open(QIODevice::ReadOnly))
    hata(QStringLiteral("Varsayılan veri dosyası okunamadı: %1").arg(yol));
  const QByteArray icerik = f.readAll();
  if (std::optional<CsvTablo> bilinen = csvOnbellegi().bul(yol, icerik)) return *std::move(bilinen);
  // A text that fails to parse throws here, before koy, so the cache holds only tables that
  // parsed. The full path is passed as the name, which makes later messages show the file really
  // read.
  CsvTablo tablo = CsvCoz(QString::fromUtf8(icerik), yol);
  csvOnbellegi().koy(yol, icerik, tablo);
  return tablo;
}

int CsvYukle(const Database& db, const QString& tablo, const QString& dosya, YuklemeKipi kip) {
  return CsvYukle(db, tablo, CsvOku(dosya), kip);
}

// Columns are matched before the unit of work starts, but values are converted row by row inside
// it, after any DELETE. A bad value in a late row therefore leaves by exception before commit(),
// and the unit must undo the rows already written.
int CsvYukle(const Database& db, const QString& tablo, const CsvTablo& veri, YuklemeKipi kip) {
  const auto tanim = mvx::db::readTable(db, tablo);
  if (!tanim) hata(QStringLiteral("%1: %2 tablosu yok.").arg(veri.dosya, tablo));

  QList<const mvx::db::ColumnInfo*> sutunlar;
  QStringList adlar, yerTutucular;
  for (const QString& ad : veri.sutunlar) {
    const mvx::db::ColumnInfo* sutun = tanim->column(ad);
    if (!sutun) hata(QStringLiteral("%1: %2 tablosunda %3 sütunu yok.").arg(veri.dosya, tablo, ad));
    sutunlar << sutun;
    // The SQL takes the name from the table's definition and values go through "?", so no text of
    // the file becomes part of the statement.
    adlar << mvx::db::quoteIdentifier(sutun->name);
    yerTutucular << QStringLiteral("?");
  }
  const QString tabloAdi = mvx::db::quoteIdentifier(tanim->name);
  const QString ekle = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(tabloAdi, adlar.join(u','), yerTutucular.join(u','));

  mvx::db::UnitOfWork is(db);
  if (kip == YuklemeKipi::Yenile) db.execute(QStringLiteral("DELETE FROM %1").arg(tabloAdi));
  for (const CsvTablo::Satir& satir : veri.satirlar) {
    mvx::db::Params p;
    // Field i belongs to column i. CsvCoz guarantees equal counts; a CsvTablo built by hand must
    // keep to that as well.
    for (int i = 0; i < sutunlar.size(); ++i)
      p.add(CsvDegeri(satir.alanlar.at(i), *sutunlar.at(i), veri, satir.satirNo));
    db.execute(ekle, p);
  }
  is.commit();
  // A file with a header alone gives 0, and with Yenile leaves the table empty.
  return int(veri.satirlar.size());
}

// Writes rows times months: 3 rows with aylar {1, 2} give 6. A month listed twice gets its rows
// twice, and an empty list writes nothing, though the file is still checked and converted.
int CsvAylaraYukle(const Database& db, const QString& tablo, const CsvTablo& veri, const QList<int>& aylar) {
  const auto tanim = mvx::db::readTable(db, tablo);
  if (!tanim) hata(QStringLiteral("%1: %2 tablosu yok.").arg(veri.dosya, tablo));
  const mvx::db::ColumnInfo* ay = tanim->column(QStringLiteral("Sb_Ay"));
  if (!ay) hata(QStringLiteral("%1: %2 tablosunda Sb_Ay sütunu yok.").arg(veri.dosya, tablo));

  QList<const mvx::db::ColumnInfo*> sutunlar;
  // The month column comes first in the statement, so the month must also be the first bound value
  // in the insert loop below.
  QStringList adlar{mvx::db::quoteIdentifier(ay->name)}, yerTutucular{QStringLiteral("?")};
  for (const QString& ad : veri.sutunlar) {
    const mvx::db::ColumnInfo* sutun = tanim->column(ad);
    if (!sutun) hata(QStringLiteral("%1: %2 tablosunda %3 sütunu yok.").arg(veri.dosya, tablo, ad));
    // The month column is already in the list, and a second mention would name it twice in the
    // INSERT.
    if (sutun == ay) hata(QStringLiteral("%1: Sb_Ay sütunu dosyada olmamalı; ay her ay için verilir.").arg(veri.dosya));
    sutunlar << sutun;
    adlar << mvx::db::quoteIdentifier(sutun->name);
    yerTutucular << QStringLiteral("?");
  }
  const QString ekle = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(mvx::db::quoteIdentifier(tanim->name), adlar.join(u','), yerTutucular.join(u','));
  // Every value is converted before anything is written.
  QList<QVariantList> satirlar;
  for (const CsvTablo::Satir& satir : veri.satirlar) {
    QVariantList v;
    for (int i = 0; i < sutunlar.size(); ++i) v << CsvDegeri(satir.alanlar.at(i), *sutunlar.at(i), veri, satir.satirNo);
    satirlar << v;
  }
  mvx::db::UnitOfWork is(db);
  int yazilan = 0;
  for (int a : aylar)
    for (const QVariantList& v : satirlar) {
      db.execute(ekle, mvx::db::Params::fromList(QVariantList{a} + v));
      ++yazilan;
    }
  is.commit();
  return yazilan;
}

}  // namespace Sema
