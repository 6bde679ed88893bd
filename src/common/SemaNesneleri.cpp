#include "common/SemaNesneleri.h"

#include <QDir>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <optional>

#include "common/VeritabaniAc.h"
#include "platform/db/Schema.h"

namespace genelmodule {

namespace {

const QString kDuzeltmeOneki = QStringLiteral("MVX_DUZELTME_SIL_");

// The result tables whose rows carry correction marks.
bool sonucTablosu(const QString& ad) {
  return ad == QLatin1String("Personel_Aylik_Hesap") || ad == QLatin1String("Personel_Kistel");
}

// A statement as SQLite keeps it in its catalogue ("IF NOT EXISTS" dropped), its blanks folded and
// its letters without case, so that only the words count.
QString karsilastirilacak(QString sql) {
  sql.replace(QStringLiteral(" IF NOT EXISTS "), QStringLiteral(" "), Qt::CaseInsensitive);
  return sql.simplified().toCaseFolded();
}

// The table a known trigger belongs on.
QString tetikleyicininTablosu(const QString& ad) {
  if (ad == kYillikSabitSilTetigi || ad == kYillikSabitAyTetigi) return QStringLiteral("Sabit_Bilgiler");
  for (const IbanSutunlari& t : IbanTablolari())
    if (ad == t.ekleTetigi || ad == t.degistirTetigi) return t.tablo;
  if (ad.startsWith(kDuzeltmeOneki) && sonucTablosu(ad.mid(kDuzeltmeOneki.size()))) return ad.mid(kDuzeltmeOneki.size());
  return {};
}

bool programTetikleyicisiMi(const SemaKaydi& k) {
  const QString tablo = tetikleyicininTablosu(k.ad);
  if (tablo.isEmpty() || k.tablo.compare(tablo, Qt::CaseInsensitive) != 0) return false;
  return karsilastirilacak(k.sql) == karsilastirilacak(ProgramTetikleyicisi(k.ad, mvx::db::quoteIdentifier(k.tablo)));
}

// ---- a table's statement --------------------------------------------------------------------

// The items of a table statement's column list, split at its top-level commas, and what follows
// the list ("WITHOUT ROWID", "STRICT"); nothing when the statement has no list.
struct TabloMetni {
  QStringList ogeler;
  QString sonrasi;
};
std::optional<TabloMetni> tabloMetni(const QString& sql) {
  TabloMetni t;
  int derinlik = 0;
  qsizetype bas = -1;
  QChar tirnak;
  for (qsizetype i = 0; i < sql.size(); ++i) {
    const QChar c = sql[i];
    if (!tirnak.isNull()) {
      if (c != tirnak) continue;
      if (tirnak != u']' && i + 1 < sql.size() && sql[i + 1] == tirnak) ++i;  // a doubled quote
      else tirnak = QChar();
      continue;
    }
    if (c == u'\'' || c == u'"' || c == u'`') tirnak = c;
    else if (c == u'[') tirnak = u']';
    else if (c == u'(') {
      if (derinlik++ == 0) bas = i + 1;
    } else if (c == u')') {
      if (--derinlik == 0) {
        t.ogeler << sql.mid(bas, i - bas);
        t.sonrasi = sql.mid(i + 1).trimmed();
        return t;
      }
    } else if (c == u',' && derinlik == 1) {
      t.ogeler << sql.mid(bas, i - bas);
      bas = i + 1;
    }
  }
  return std::nullopt;
}

// The words of a column's definition: a quoted name or text as one word, a run of letters, digits
// and underscores, or any other single character; blanks and line ends part them.
QStringList sozcukler(const QString& oge) {
  QStringList l;
  for (qsizetype i = 0; i < oge.size();) {
    const QChar c = oge[i];
    if (c.isSpace()) {
      ++i;
      continue;
    }
    qsizetype j = i + 1;
    if (c == u'\'' || c == u'"' || c == u'`' || c == u'[') {
      const QChar son = c == u'[' ? QChar(u']') : c;
      for (; j < oge.size(); ++j)
        if (oge[j] == son) {
          if (son != u']' && j + 1 < oge.size() && oge[j + 1] == son) ++j;
          else break;
        }
      j = std::min(j + 1, oge.size());
    } else if (c.isLetterOrNumber() || c == u'_') {
      while (j < oge.size() && (oge[j].isLetterOrNumber() || oge[j] == u'_')) ++j;
    }
    l << oge.mid(i, j - i);
    i = j;
  }
  return l;
}

bool ayni(const QString& a, QLatin1StringView b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The words that begin a column's constraint, and so end its type.
bool kisitSozcugu(const QString& w) {
  static const QLatin1StringView sozler[] = {
      QLatin1StringView("CONSTRAINT"), QLatin1StringView("PRIMARY"),    QLatin1StringView("NOT"),
      QLatin1StringView("NULL"),       QLatin1StringView("UNIQUE"),     QLatin1StringView("CHECK"),
      QLatin1StringView("DEFAULT"),    QLatin1StringView("COLLATE"),    QLatin1StringView("REFERENCES"),
      QLatin1StringView("GENERATED"),  QLatin1StringView("AS"),         QLatin1StringView("ON")};
  for (QLatin1StringView s : sozler)
    if (ayni(w, s)) return true;
  return false;
}

bool sayiMi(const QString& w) {
  bool ok = false;
  w.toDouble(&ok);
  return ok && !w.isEmpty() && (w[0].isDigit());
}

// Whether a column's definition is one the program's schema code writes: a name, a type (words,
// with a size in brackets), then only NOT NULL, NULL, a constant DEFAULT, COLLATE TR and, on an
// INTEGER column, PRIMARY KEY AUTOINCREMENT (the counter). A table constraint, a UNIQUE, CHECK or
// foreign key, a conflict clause, a generated column or another collation (BINARY too: a name
// column would then sort and match by code points, not by the Turkish alphabet) is not.
bool programSutunu(const QString& oge) {
  const QStringList w = sozcukler(oge);
  if (w.isEmpty() || kisitSozcugu(w[0]) || ayni(w[0], QLatin1StringView("FOREIGN"))) return false;
  qsizetype i = 1;
  QStringList tur;
  while (i < w.size() && !kisitSozcugu(w[i]) && (w[i][0].isLetterOrNumber() || w[i][0] == u'_')) tur << w[i++];
  if (i < w.size() && w[i] == QStringView(u"(")) {  // the size: "(50)" or "(10, 2)"
    if (i + 2 < w.size() && sayiMi(w[i + 1]) && w[i + 2] == QStringView(u")")) i += 3;
    else if (i + 4 < w.size() && sayiMi(w[i + 1]) && w[i + 2] == QStringView(u",") && sayiMi(w[i + 3]) &&
             w[i + 4] == QStringView(u")"))
      i += 5;
    else return false;
  }
  const auto sozcuk = [&](qsizetype k, QLatin1StringView s) { return k < w.size() && ayni(w[k], s); };
  while (i < w.size()) {
    if (sozcuk(i, QLatin1StringView("NOT")) && sozcuk(i + 1, QLatin1StringView("NULL"))) {
      i += 2;
    } else if (sozcuk(i, QLatin1StringView("NULL"))) {
      i += 1;
    } else if (sozcuk(i, QLatin1StringView("COLLATE")) && i + 1 < w.size() && ayni(w[i + 1], QLatin1StringView("TR"))) {
      i += 2;
    } else if (sozcuk(i, QLatin1StringView("DEFAULT")) && i + 1 < w.size()) {
      qsizetype k = i + 1;
      if ((w[k] == QStringView(u"-") || w[k] == QStringView(u"+")) && k + 1 < w.size()) ++k;
      const QString& d = w[k];
      const bool sabit = d[0] == u'\'' || sayiMi(d) || ayni(d, QLatin1StringView("NULL")) ||
                         ayni(d, QLatin1StringView("TRUE")) || ayni(d, QLatin1StringView("FALSE"));
      if (!sabit) return false;
      i = k + 1;
      if (i + 1 < w.size() && w[i] == QStringView(u".") && sayiMi(w[i + 1])) i += 2;  // "0.5" comes in three words
    } else if (tur.size() == 1 && ayni(tur[0], QLatin1StringView("INTEGER")) && sozcuk(i, QLatin1StringView("PRIMARY")) &&
               sozcuk(i + 1, QLatin1StringView("KEY")) && sozcuk(i + 2, QLatin1StringView("AUTOINCREMENT"))) {
      i += 3;
    } else {
      return false;
    }
  }
  return true;
}

// What a table's statement holds that the program's schema code does not write (an item of its
// column list, or what follows it); empty when it holds nothing else.
QString yabanciTanim(const QString& sql) {
  const std::optional<TabloMetni> t = tabloMetni(sql);
  if (!t) return sql.simplified();
  for (const QString& oge : t->ogeler)
    if (!programSutunu(oge)) return oge.simplified();
  return t->sonrasi;
}

// ---- the comparison with the program's schema ---------------------------------------------------

// The layout of a database's tables as the comparison needs it, read in three statements over the
// whole catalogue (a table at a time would cost a query per table and index): the statements,
// the columns of the tables not stated as the template states them, the unique indexes.
struct Sutun {
  QString ad;
  mvx::db::ColumnType tur = mvx::db::ColumnType::Other;
  QString turAdi;  // as the messages name it: the declared type, "COUNTER"
  bool bosOlamaz = false;
  bool varsayilanVar = false;
  QString varsayilan;  // the DEFAULT as the statement writes it; empty for none
  QString siralama = QStringLiteral("BINARY");  // its collation as the statement gives it (none: BINARY)
};

// A name of the statement without its quotes.
QString tirnaksiz(QString ad) {
  if (ad.size() >= 2 && (ad.front() == u'"' || ad.front() == u'`' || ad.front() == u'[' || ad.front() == u'\''))
    ad = ad.mid(1, ad.size() - 2);
  return ad;
}

// The collations of a table's columns as its statement gives them, by the column's name without
// case; a column without one is BINARY, as SQLite keeps it.
QHash<QString, QString> sutunSiralamalari(const QString& sql) {
  QHash<QString, QString> h;
  const std::optional<TabloMetni> t = tabloMetni(sql);
  if (!t) return h;
  for (const QString& oge : t->ogeler) {
    const QStringList w = sozcukler(oge);
    if (w.isEmpty() || kisitSozcugu(w[0])) continue;
    QString siralama = QStringLiteral("BINARY");
    for (qsizetype i = 1; i + 1 < w.size(); ++i)
      if (ayni(w[i], QLatin1StringView("COLLATE"))) siralama = tirnaksiz(w[i + 1]).toUpper();
    h.insert(tirnaksiz(w[0]).toCaseFolded(), siralama);
  }
  return h;
}

// A constant DEFAULT by what it gives a row: a text without its quotes, a number by its value
// ("0", "0.0", "'0'" and "(0)" are one value for the program's columns), NULL as no default.
QString varsayilanDegeri(QString d) {
  d = d.trimmed();
  while (d.size() >= 2 && d.front() == u'(' && d.back() == u')') d = d.mid(1, d.size() - 2).trimmed();
  if (d.isEmpty() || ayni(d, QLatin1StringView("NULL"))) return {};
  if (ayni(d, QLatin1StringView("TRUE"))) return QStringLiteral("1");
  if (ayni(d, QLatin1StringView("FALSE"))) return QStringLiteral("0");
  if (d.size() >= 2 && d.front() == u'\'' && d.back() == u'\'') d = d.mid(1, d.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
  bool sayi = false;
  const double v = d.toDouble(&sayi);
  if (sayi) return QString::number(v, 'g', 17);
  return d;
}

// A unique index of a table: its fields with their collations ("per_sira_no/binary"), sorted (the
// order of the fields does not change which rows collide), and what makes it no plain index.
struct TekilDizin {
  QString ad;
  QString sqlAdi;  // its name in the catalogue
  QStringList alanlar;
  QString kusur;  // "ifadeye dayalı", "koşullu"; empty for a plain one
};

struct Tablo {
  QString ad;
  QList<Sutun> sutunlar;  // in position order
  QHash<QString, qsizetype> sira;  // a column's place by its name without case
  QList<TekilDizin> tekilDizinler;
  const Sutun* sutun(const QString& ad) const {
    const auto i = sira.constFind(ad.toCaseFolded());
    return i == sira.cend() ? nullptr : &sutunlar[*i];
  }
};

// A table's statement as the catalogue holds it.
struct TabloTanimi {
  QString ad, sql;
};

// The tables' statements by their names without case.
QHash<QString, TabloTanimi> tabloTanimlari(const mvx::db::Database& db) {
  QHash<QString, TabloTanimi> t;
  for (mvx::db::Cursor c = db.query(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'table' AND name "
                                                   "NOT LIKE 'sqlite\\_%' ESCAPE '\\'"));
       c.next();)
    t.insert(c.value(0).toString().toCaseFolded(), {c.value(0).toString(), c.value(1).toString()});
  return t;
}

// The tables by their names without case. The columns of those in `sutunsuz` (names without
// case) are not read: their statements are the template's word for word, and so are their
// columns, types, defaults and collations, which the statement alone gives.
QHash<QString, Tablo> tablolar(const mvx::db::Database& db, const QHash<QString, TabloTanimi>& tanimlar,
                               const QSet<QString>& sutunsuz) {
  QHash<QString, Tablo> t;
  QJsonArray atlanan;  // the names as this database spells them
  for (auto i = tanimlar.cbegin(); i != tanimlar.cend(); ++i) {
    t[i.key()].ad = i->ad;
    if (sutunsuz.contains(i.key())) atlanan.append(i->ad);
  }
  QHash<QString, QHash<QString, QString>> siralamalar;  // by table, read once from its statement
  for (mvx::db::Cursor c = db.query(QStringLiteral(
           "SELECT m.name, p.name, p.type, p.\"notnull\", p.dflt_value, p.pk, m.sql FROM sqlite_master AS m, "
           "pragma_table_info(m.name) AS p WHERE m.type = 'table' AND m.name NOT LIKE 'sqlite\\_%' ESCAPE '\\' "
           "AND m.name NOT IN (SELECT value FROM json_each(?1)) ORDER BY m.name, p.cid"),
                                    {QString::fromUtf8(QJsonDocument(atlanan).toJson(QJsonDocument::Compact))});
       c.next();) {
    Tablo& tablo = t[c.value(0).toString().toCaseFolded()];
    tablo.ad = c.value(0).toString();
    Sutun s;
    s.ad = c.value(1).toString();
    const QString tur = c.value(2).toString().simplified().toUpper();
    s.tur = mvx::db::columnTypeOf(tur);
    s.turAdi = tur.isEmpty() ? QStringLiteral("türsüz") : tur;
    // The counter: the only INTEGER PRIMARY KEY a table of the program may have (YabanciNesne).
    if (tur == QLatin1String("INTEGER") && c.value(5).toInt() == 1) {
      s.tur = mvx::db::ColumnType::Counter;
      s.turAdi = QStringLiteral("COUNTER");
    }
    s.bosOlamaz = c.value(3).toBool();
    s.varsayilanVar = !c.value(4).isNull();
    s.varsayilan = c.value(4).toString();
    const QString tabloAnahtari = tablo.ad.toCaseFolded();
    if (!siralamalar.contains(tabloAnahtari)) siralamalar.insert(tabloAnahtari, sutunSiralamalari(c.value(6).toString()));
    s.siralama = siralamalar[tabloAnahtari].value(s.ad.toCaseFolded(), QStringLiteral("BINARY"));
    tablo.sira.insert(s.ad.toCaseFolded(), tablo.sutunlar.size());
    tablo.sutunlar << s;
  }
  QString oncekiDizin;
  for (mvx::db::Cursor c = db.query(QStringLiteral(
           "SELECT m.name, l.name, l.origin, l.partial, x.cid, x.name, x.coll FROM sqlite_master AS m, "
           "pragma_index_list(m.name) AS l, pragma_index_xinfo(l.name) AS x WHERE m.type = 'table' AND "
           "l.\"unique\" = 1 AND x.key = 1 ORDER BY m.name, l.name, x.seqno"));
       c.next();) {
    Tablo& tablo = t[c.value(0).toString().toCaseFolded()];
    const QString dizin = c.value(1).toString();
    if (tablo.tekilDizinler.isEmpty() || dizin != oncekiDizin) {
      TekilDizin d;
      d.ad = d.sqlAdi = dizin;
      // A UNIQUE or PRIMARY KEY of the statement: named as the statement names it.
      if (const QString kaynak = c.value(2).toString(); kaynak == QLatin1String("u") || kaynak == QLatin1String("pk"))
        d.ad = QStringLiteral("%1 (%2)").arg(kaynak == QLatin1String("u") ? QStringLiteral("UNIQUE") : QStringLiteral("PRIMARY KEY"), dizin);
      if (c.value(3).toInt() != 0) d.kusur = QStringLiteral("koşullu");
      tablo.tekilDizinler << d;
      oncekiDizin = dizin;
    }
    TekilDizin& d = tablo.tekilDizinler.last();
    if (c.value(4).toInt() < 0) d.kusur = QStringLiteral("ifadeye dayalı");
    d.alanlar << c.value(5).toString().toCaseFolded() + u'/' + c.value(6).toString().toCaseFolded();
  }
  for (Tablo& tablo : t)
    for (TekilDizin& d : tablo.tekilDizinler) d.alanlar.sort();
  return t;
}

}  // namespace

QString DuzeltmeSilTetigi(const QString& tablo) { return kDuzeltmeOneki + tablo; }

const QList<IbanSutunlari>& IbanTablolari() {
  static const QList<IbanSutunlari> l = [] {
    const auto tablo = [](const char* ad, QStringList sutunlar, bool ortak, bool yalnizRakam = false) {
      const QString t = QString::fromLatin1(ad);
      return IbanSutunlari{t, std::move(sutunlar), kIbanEkleTetigi + u'_' + t, kIbanDegistirTetigi + u'_' + t,
                           yalnizRakam, ortak};
    };
    QList<IbanSutunlari> l;
    l << IbanSutunlari{QStringLiteral("Personel_Genel"),
                       {QStringLiteral("Per_Banka_Hesap_No"), QStringLiteral("Per_Banka_Hesap_No_1")},
                       kIbanEkleTetigi,
                       kIbanDegistirTetigi};
    l << tablo("Sabit_BankaBilgileri", {QStringLiteral("BankaKurumHesapNo")}, false);
    l << tablo("Personel_Icra", {QStringLiteral("Per_icraibanno")}, false, true);
    l << tablo("TBLNAKITFISIBASLIK_2004", {QStringLiteral("txtHesapNo")}, false);
    l << tablo("Sendika_Bilgileri", {QStringLiteral("Banka_Hesap_No")}, true);
    l << tablo("BES_Sirketleri", {QStringLiteral("BankaIbanNo")}, true);
    l << tablo("Icra_Daireleri", {QStringLiteral("Iban_No")}, true);
    return l;
  }();
  return l;
}

bool KisiHesabiSutunu(const QString& sutun) {
  for (const IbanSutunlari& t : IbanTablolari())
    if (t.tablo == QLatin1String("Personel_Genel")) return t.sutunlar.contains(sutun, Qt::CaseInsensitive);
  return false;
}

QString ProgramTetikleyicisi(const QString& ad, const QString& tablo) {
  if (ad == kYillikSabitSilTetigi)
    return QStringLiteral("CREATE TRIGGER IF NOT EXISTS MVX_YILLIK_SABIT_SIL AFTER DELETE ON %1 "
                          "BEGIN DELETE FROM MVX_YILLIK_SABIT WHERE Sb_Ay = OLD.Sb_Ay; END")
        .arg(tablo);
  if (ad == kYillikSabitAyTetigi)
    return QStringLiteral("CREATE TRIGGER IF NOT EXISTS MVX_YILLIK_SABIT_AY AFTER UPDATE OF Sb_Ay ON %1 "
                          "BEGIN DELETE FROM MVX_YILLIK_SABIT WHERE Sb_Ay IN (OLD.Sb_Ay, NEW.Sb_Ay); END")
        .arg(tablo);
  for (const IbanSutunlari& t : IbanTablolari()) {
    if (ad != t.ekleTetigi && ad != t.degistirTetigi) continue;
    // A value that is "TR" and 24 digits once its blanks go and its letters are capitals, but not
    // already so (Iban::SaklananBicim); compared letter for letter, not by the column's collation.
    const QString rakamlar = QStringLiteral("[0-9]").repeated(24);
    QStringList bozuklar;
    for (const QString& alan : t.sutunlar) {
      const QString v = QStringLiteral("NEW.") + alan;
      const QString sade = QStringLiteral("UPPER(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(TRIM(%1), ' ', ''), "
                                          "char(9), ''), char(10), ''), char(13), ''), char(160), ''))")
                               .arg(v);
      QString bozuk = QStringLiteral("(%1 GLOB 'TR%2' AND %3 COLLATE BINARY <> %1)").arg(sade, rakamlar, v);
      if (t.yalnizRakam) bozuk += QStringLiteral(" OR %1 GLOB '%2'").arg(sade, rakamlar);
      bozuklar << bozuk;
    }
    const bool ekle = ad == t.ekleTetigi;
    return QStringLiteral("CREATE TRIGGER IF NOT EXISTS %1 BEFORE %2 ON %3 WHEN %4 BEGIN SELECT "
                          "RAISE(ABORT, '%5: IBAN boşluksuz ve büyük harfle (TR ve 24 rakam) saklanır'); END")
        .arg(ad, ekle ? QStringLiteral("INSERT") : QStringLiteral("UPDATE OF ") + t.sutunlar.join(QStringLiteral(", ")),
             tablo, bozuklar.join(QStringLiteral(" OR ")), t.tablo);
  }
  if (ad.startsWith(kDuzeltmeOneki) && sonucTablosu(ad.mid(kDuzeltmeOneki.size()))) {
    const QString sonuc = ad.mid(kDuzeltmeOneki.size());
    return QStringLiteral("CREATE TRIGGER IF NOT EXISTS \"%1\" AFTER DELETE ON %2 BEGIN "
                          "DELETE FROM MVX_SONUC_DUZELTME WHERE Tablo = '%3' AND Per_Sira_No = OLD.Per_Sira_No "
                          "AND Per_Ay = OLD.Per_Ay; END")
        .arg(ad, tablo, sonuc);
  }
  return {};
}

QString YabanciNesne(const QList<SemaKaydi>& kayitlar) {
  for (const SemaKaydi& k : kayitlar) {
    const QString tur = k.tur.toLower();
    if (tur == QLatin1String("index")) continue;
    if (tur == QLatin1String("table")) {
      if (k.sql.simplified().startsWith(QLatin1String("CREATE VIRTUAL"), Qt::CaseInsensitive))
        return QStringLiteral("\"%1\" adlı sanal tablo").arg(k.ad);
      if (QString tanim = yabanciTanim(k.sql); !tanim.isEmpty()) {
        if (tanim.size() > 80) tanim = tanim.left(77) + QStringLiteral("...");
        return QStringLiteral("\"%1\" tablosunda \"%2\" tanımı").arg(k.ad, tanim);
      }
      continue;
    }
    if (tur == QLatin1String("trigger")) {
      if (programTetikleyicisiMi(k)) continue;
      return QStringLiteral("\"%1\" adlı tetikleyici (%2 tablosunda)").arg(k.ad, k.tablo);
    }
    if (tur == QLatin1String("view")) return QStringLiteral("\"%1\" adlı görünüm").arg(k.ad);
    return QStringLiteral("\"%1\" adlı %2 nesnesi").arg(k.ad, k.tur);
  }
  return {};
}

QString YabanciNesne(const mvx::db::Database& db, const QString& sema) {
  QList<SemaKaydi> kayitlar;
  for (mvx::db::Cursor c = db.query(QStringLiteral("SELECT type, name, tbl_name, sql FROM %1.sqlite_master")
                                        .arg(mvx::db::quoteIdentifier(sema)));
       c.next();)
    kayitlar.append({c.value(0).toString(), c.value(1).toString(), c.value(2).toString(), c.value(3).toString()});
  return YabanciNesne(kayitlar);
}

QString YabanciNesneMesaji(const QString& dosya, const QString& nesne) {
  return QStringLiteral("%1 programın oluşturmadığı bir nesne içeriyor: %2.").arg(QDir::toNativeSeparators(dosya), nesne);
}

QString SemaFarki(const mvx::db::Database& db, const mvx::db::Database& sablon) {
  // A table stated as the template states it has the template's columns: only those written
  // otherwise are compared column by column (their indexes are compared for every table).
  const QHash<QString, TabloTanimi> tanimlar = tabloTanimlari(db), sablonTanimlari = tabloTanimlari(sablon);
  QSet<QString> ayniTanimli;
  for (auto i = sablonTanimlari.cbegin(); i != sablonTanimlari.cend(); ++i)
    if (const auto o = tanimlar.constFind(i.key()); o != tanimlar.cend() && !i->sql.isEmpty() && o->sql == i->sql)
      ayniTanimli.insert(i.key());
  const QHash<QString, Tablo> olanlar = tablolar(db, tanimlar, ayniTanimli),
                              olmasiGerekenler = tablolar(sablon, sablonTanimlari, ayniTanimli);
  QStringList adlar = olmasiGerekenler.keys();
  adlar.sort();
  for (const QString& anahtar : adlar) {
    const Tablo& olmasi = olmasiGerekenler[anahtar];
    const auto bulunan = olanlar.constFind(anahtar);
    // The program reads and writes every table of its schema: one missing (renamed away, say)
    // would leave a month's results nowhere. Its bookkeeping tables (MVX_...) it makes again
    // whenever they are missing, at the opening check or at run time.
    if (bulunan == olanlar.cend()) {
      if (olmasi.ad.startsWith(QLatin1String("MVX_"), Qt::CaseInsensitive)) continue;
      return QStringLiteral("programın \"%1\" tablosu yok").arg(olmasi.ad);
    }
    const Tablo& olan = *bulunan;
    for (const Sutun& s : olmasi.sutunlar) {  // none read of a table stated as the template's
      const Sutun* c = olan.sutun(s.ad);
      if (!c) return QStringLiteral("\"%1\" tablosunda programın \"%2\" sütunu yok").arg(olan.ad, s.ad);
      // Types the schema code does not name are told apart by what is declared; a text's size is
      // no type.
      if (c->tur != s.tur || (s.tur == mvx::db::ColumnType::Other && c->turAdi != s.turAdi))
        return QStringLiteral("\"%1\" tablosunun \"%2\" sütunu programınkinden farklı türde (%3, olması gereken %4)")
            .arg(olan.ad, c->ad, c->turAdi, s.turAdi);
      // A row the program writes without the column (a union's dues of another union, a new
      // person's children) takes the default: it must be the program's.
      if (const QString d = varsayilanDegeri(c->varsayilan), o = varsayilanDegeri(s.varsayilan); d != o)
        return QStringLiteral("\"%1\" tablosunun \"%2\" sütununun varsayılan değeri programınkinden farklı (%3, "
                              "olması gereken %4)")
            .arg(olan.ad, c->ad, d.isEmpty() ? QStringLiteral("yok") : c->varsayilan.trimmed(),
                 o.isEmpty() ? QStringLiteral("yok") : s.varsayilan.trimmed());
      // A text column sorts and matches names by its collation: without the program's (none at
      // all is BINARY) a name would sort by code points and "i" / "İ" would not meet.
      if (c->siralama != s.siralama)
        return QStringLiteral("\"%1\" tablosunun \"%2\" sütununun sıralama kuralı programınkinden farklı (%3, olması "
                              "gereken %4)")
            .arg(olan.ad, c->ad, c->siralama == QLatin1String("BINARY") ? QStringLiteral("yok") : c->siralama,
                 s.siralama == QLatin1String("BINARY") ? QStringLiteral("yok") : s.siralama);
    }
    for (const Sutun& c : olan.sutunlar)
      if (!olmasi.sutun(c.ad) && c.bosOlamaz && !c.varsayilanVar && c.tur != mvx::db::ColumnType::Counter)
        return QStringLiteral("\"%1\" tablosunda programın oluşturmadığı, boş bırakılamayan ve varsayılan değeri "
                              "olmayan \"%2\" sütunu")
            .arg(olan.ad, c.ad);
    QList<QStringList> programinkiler;
    for (const TekilDizin& d : olmasi.tekilDizinler)
      if (d.kusur.isEmpty()) programinkiler << d.alanlar;
    QList<QStringList> olanlarinki;
    for (const TekilDizin& d : olan.tekilDizinler) {
      if (!d.kusur.isEmpty())
        return QStringLiteral("\"%1\" tablosunda %2 \"%3\" tekil dizini").arg(olan.ad, d.kusur, d.ad);
      if (!programinkiler.contains(d.alanlar))
        return QStringLiteral("\"%1\" tablosunda programın oluşturmadığı \"%2\" tekil dizini").arg(olan.ad, d.ad);
      olanlarinki << d.alanlar;
    }
    // The program's own keys (a person's one row a month) hold only while their unique indexes
    // are there: one dropped, or made again plain under its name, lets a second row in. Rows that
    // already share such a key are named: they are what the officer has to see to.
    for (const TekilDizin& d : olmasi.tekilDizinler)
      if (d.kusur.isEmpty() && !olanlarinki.contains(d.alanlar)) {
        QStringList alanlar;
        for (const QString& a : d.alanlar) alanlar << a.section(u'/', 0, 0);
        if (const QString ayni = YinelenenSatirlar(db, olan.ad, alanlar); !ayni.isEmpty()) return ayni;
        return QStringLiteral("\"%1\" tablosunda programın \"%2\" tekil dizini yok (ya da tekil değil)").arg(olan.ad, d.sqlAdi);
      }
  }
  return {};
}

QString YinelenenSatirlar(const mvx::db::Database& db, const QString& tablo, const QStringList& alanlar) {
  if (alanlar.isEmpty()) return {};
  QHash<QString, QString> sutunlar;  // by name without case: as the table spells it
  for (mvx::db::Cursor c = db.query(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {tablo}); c.next();)
    sutunlar.insert(c.value(0).toString().toCaseFolded(), c.value(0).toString());
  QStringList anahtar;
  for (const QString& a : alanlar) {
    if (!sutunlar.contains(a.toCaseFolded())) return {};
    anahtar << mvx::db::quoteIdentifier(sutunlar.value(a.toCaseFolded()));
  }
  const auto sutun = [&](std::initializer_list<const char*> adlar) {
    for (const char* ad : adlar)
      if (const QString s = sutunlar.value(QString::fromLatin1(ad).toCaseFolded()); !s.isEmpty() &&
          alanlar.contains(s, Qt::CaseInsensitive))
        return s;
    return QString();
  };
  const QString no = sutun({"Per_Sira_No", "Per_Sira", "Per_No"}), ay = sutun({"Per_Ay"});
  const bool kisi = !no.isEmpty();
  const bool adli = sutunlar.contains(QStringLiteral("per_ad")) && sutunlar.contains(QStringLiteral("per_soyad"));
  const bool genel = kisi && !ay.isEmpty() && !adli &&
                     db.lookup(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = "
                                              "'Personel_Genel' COLLATE NOCASE")).isValid();
  QString ad = QStringLiteral("''");
  if (adli) ad = QStringLiteral("MIN(TRIM(COALESCE(Per_Ad, '') || ' ' || COALESCE(Per_Soyad, '')))");
  else if (genel)
    ad = QStringLiteral("(SELECT TRIM(COALESCE(g.Per_Ad, '') || ' ' || COALESCE(g.Per_Soyad, '')) FROM Personel_Genel AS g "
                        "WHERE g.Per_Sira_No = t.%1 AND g.Per_Ay = t.%2 LIMIT 1)")
             .arg(mvx::db::quoteIdentifier(no), mvx::db::quoteIdentifier(ay));
  QStringList satirlar;
  qint64 toplam = 0;
  for (mvx::db::Cursor c = db.query(QStringLiteral("SELECT COUNT(*), %1, %2 FROM %3 AS t GROUP BY %2 HAVING COUNT(*) > 1 "
                                                   "ORDER BY %2")
                                        .arg(ad, anahtar.join(QStringLiteral(", ")), mvx::db::quoteIdentifier(tablo)));
       c.next();) {
    if (++toplam > 5) continue;
    const qint64 kez = c.value(0).toLongLong();
    const QString kimin = c.value(1).toString().trimmed();
    QStringList degerler;
    QString kisiNo, kisiAy;
    for (int i = 0; i < alanlar.size(); ++i) {
      const QString alan = sutunlar.value(alanlar[i].toCaseFolded());
      const QString deger = c.value(2 + i).isNull() ? QStringLiteral("boş") : c.value(2 + i).toString();
      if (alan == no) kisiNo = deger;
      else if (alan == ay) kisiAy = deger;
      else degerler << QStringLiteral("%1 %2").arg(alan, deger);
    }
    QString satir;
    if (kisi) {
      satir = QStringLiteral("%1 numaralı personel").arg(kisiNo);
      if (!kisiAy.isEmpty()) satir += QStringLiteral(", %1. ay").arg(kisiAy);
    }
    if (!degerler.isEmpty()) satir += (satir.isEmpty() ? QString() : QStringLiteral(", ")) + degerler.join(QStringLiteral(", "));
    satir += QStringLiteral(": %1 satır").arg(kez);
    if (!kimin.isEmpty()) satir += QStringLiteral(" (%1)").arg(kimin);
    satirlar << satir;
  }
  if (satirlar.isEmpty()) return {};
  QString metin = QStringLiteral("\"%1\" tablosunda aynı kaydın birden çok satırı var: %2")
                      .arg(tablo, satirlar.join(QStringLiteral("; ")));
  if (toplam > 5) metin += QStringLiteral(" ve %1 tane daha").arg(toplam - 5);
  return metin;
}

QString YinelenenSatirlar(const mvx::db::Database& db, const QString& sqliteMesaji) {
  static const QLatin1StringView onEk("UNIQUE constraint failed: ");
  if (!sqliteMesaji.startsWith(onEk)) return {};
  QString tablo;
  QStringList alanlar;
  for (const QString& parca : sqliteMesaji.mid(onEk.size()).split(QStringLiteral(", "))) {
    const qsizetype nokta = parca.lastIndexOf(u'.');
    if (nokta <= 0) return {};
    if (!tablo.isEmpty() && tablo != parca.left(nokta)) return {};
    tablo = parca.left(nokta);
    alanlar << parca.mid(nokta + 1).trimmed();
  }
  return YinelenenSatirlar(db, tablo, alanlar);
}

QString SemaFarkiMesaji(const QString& dosya, const QString& fark) {
  return QStringLiteral("%1 programın oluşturduğu yapıdan farklı: %2.").arg(QDir::toNativeSeparators(dosya), fark);
}

void YabanciNesneyiReddet(const mvx::db::Database& db, const QString& dosya, const QString& sema) {
  if (const QString nesne = YabanciNesne(db, sema); !nesne.isEmpty())
    throw VeritabaniAcmaHatasi(YabanciNesneMesaji(dosya, nesne));
}

}  // namespace genelmodule
