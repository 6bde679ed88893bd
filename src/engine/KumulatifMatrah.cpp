#include "engine/KumulatifMatrah.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>
#include <array>

#include "common/Okuyucular.h"
#include "engine/AyarOkuyuculari.h"
#include "platform/db/Schema.h"

namespace Hesaplama {

namespace {

// c: the number's personnel row of the month that tells who the person is; g: its row of the
// source row's own month. The same person: the same identity number when both rows have one,
// else the same name.
const QString& ayniKisiKosulu() {
  static const QString s = QStringLiteral(
      "CASE WHEN TRIM(COALESCE(c.Per_TcKimlikNo, '')) <> '' AND TRIM(COALESCE(g.Per_TcKimlikNo, '')) <> '' "
      "THEN TRIM(g.Per_TcKimlikNo) = TRIM(c.Per_TcKimlikNo) "
      "ELSE TRIM(COALESCE(g.Per_Ad, '')) = TRIM(COALESCE(c.Per_Ad, '')) COLLATE TR AND "
      "TRIM(COALESCE(g.Per_Soyad, '')) = TRIM(COALESCE(c.Per_Soyad, '')) COLLATE TR END");
  return s;
}

// The same, both rows being Personel_Genel rows of this database, where a name proves who he is
// only when no other person of either month bears it (two namesakes are never taken for one
// person). The months' names borne twice are read once per statement, and only when a row
// without an identity number is compared.
const QString& ayniKisi() {
  static const QString s = [] {
    const auto anahtar = [](const char* k) {
      return QStringLiteral("UPPER(TRIM(COALESCE(%1Per_Ad, ''))) || '|' || UPPER(TRIM(COALESCE(%1Per_Soyad, '')))")
          .arg(QLatin1String(k));
    };
    const QString adaslar = QStringLiteral("(SELECT Per_Ay, %1 FROM Personel_Genel GROUP BY 1, 2 HAVING COUNT(*) > 1)")
                                .arg(anahtar(""));
    return QStringLiteral(
               "CASE WHEN TRIM(COALESCE(c.Per_TcKimlikNo, '')) <> '' AND TRIM(COALESCE(g.Per_TcKimlikNo, '')) <> '' "
               "THEN TRIM(g.Per_TcKimlikNo) = TRIM(c.Per_TcKimlikNo) "
               "ELSE TRIM(COALESCE(g.Per_Ad, '')) = TRIM(COALESCE(c.Per_Ad, '')) COLLATE TR AND "
               "TRIM(COALESCE(g.Per_Soyad, '')) = TRIM(COALESCE(c.Per_Soyad, '')) COLLATE TR AND "
               "(c.Per_Ay, %1) NOT IN %3 AND (g.Per_Ay, %2) NOT IN %3 END")
        .arg(anahtar("c."), anahtar("g."), adaslar);
  }();
  return s;
}

// The same with the personnel row itself as g (aliased s): a source of Personel_Genel.
const QString& ayniKisiKendisi() {
  static const QString s = QString(ayniKisi()).replace(QStringLiteral("g."), QStringLiteral("s."));
  return s;
}

}  // namespace

QString KaynakSorgusu(bool herkes, const char* kisiSutunu, const QString& secim, const char* tablo, const QString& kosul,
                      bool toplam, const KaynakKimligi& kimlik) {
  const QString k = QStringLiteral("s.") + QLatin1String(kisiSutunu);
  QString kaynak = QLatin1String(tablo) + QStringLiteral(" AS s");
  QString sart = kosul;
  // A row of the month that tells who the person is needs no test: its personnel row is that one.
  if (!kimlik.ay.isEmpty() && kimlik.ay != kimlik.buAy) {
    // The personnel rows found by the primary key (number, month), one lookup each per source row;
    // a personnel row as the source is its own row of its month.
    const bool kendisi = qstrcmp(tablo, "Personel_Genel") == 0;
    kaynak += QStringLiteral(" LEFT JOIN Personel_Genel c ON c.Per_Sira_No = %1 AND c.Per_Ay = %2").arg(k, kimlik.buAy);
    if (!kendisi)
      kaynak += QStringLiteral(" LEFT JOIN Personel_Genel g ON g.Per_Sira_No = %1 AND g.Per_Ay = %2").arg(k, kimlik.ay);
    // A row of that month itself is the person's (its personnel row is c): the comparison of the
    // names is left for the rows of other months.
    sart = QStringLiteral("(%1) AND (%4 = %5 OR c.Per_Sira_No IS NULL OR (%2.Per_Sira_No IS NOT NULL AND (%3)))")
               .arg(kosul, kendisi ? QStringLiteral("s") : QStringLiteral("g"), kendisi ? ayniKisiKendisi() : ayniKisi(),
                    kimlik.ay, kimlik.buAy);
  }
  if (!herkes) return QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?1 AND %4").arg(secim, kaynak, k, sart);
  QString s = QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4").arg(k, secim, kaynak, sart);
  if (toplam) s += QStringLiteral(" GROUP BY ") + k;
  return s;
}

QString KumeToplamSorgusu(const QString& buAy, const QList<KumeKaynagi>& kaynaklar) {
  // The sources of Personel_Genel are summed in the pass that makes the set (their rows are the
  // personnel rows the rule reads); the others read it.
  QStringList personelToplamlari, digerleri;
  // A personnel row counts when the number has no row of month `buAy` (c), is that row, or is the
  // same person as it.
  const QString sayilir =
      QStringLiteral("(c.Per_Sira_No IS NULL OR s.Per_Ay = c.Per_Ay OR (s.Per_Ay BETWEEN 0 AND 62 AND (%1)))")
          .arg(ayniKisiKendisi());
  for (const KumeKaynagi& k : kaynaklar) {
    if (k.tablo == QLatin1String("Personel_Genel")) {
      const QString sutun = QStringLiteral("toplam%1").arg(personelToplamlari.size());
      personelToplamlari << QStringLiteral("SUM(CASE WHEN (%1) AND %2 THEN %3 END) AS %4").arg(k.kosul, sayilir, k.deger, sutun);
      digerleri << QStringLiteral("SELECT no, %1 FROM kimlikler").arg(sutun);
      continue;
    }
    // t: the number's plain grouped sum with the first and last month of his rows (a row without
    // a month makes the first -1, which no month set holds). Taken whole when every month from
    // the first to the last is his; else his rows again, only of the months that are his, each
    // found by its (number, month) key.
    digerleri << QStringLiteral(
                     "SELECT t.no, CASE WHEN k.aylar IS NULL OR (t.ilk BETWEEN 0 AND t.son AND t.son <= 61 AND "
                     "((1 << (t.son + 1)) - (1 << t.ilk)) & ~k.aylar = 0) THEN t.toplam ELSE "
                     "(SELECT SUM(%1) FROM kimlikAylari a CROSS JOIN \"%2\" AS s WHERE a.ay BETWEEN t.ilk AND t.son AND "
                     "((k.aylar >> a.ay) & 1) = 1 AND s.Per_Sira_No = t.no AND s.Per_Ay = a.ay AND (%3)) END "
                     "FROM (SELECT s.Per_Sira_No AS no, SUM(%1) AS toplam, MIN(COALESCE(s.Per_Ay, -1)) AS ilk, "
                     "MAX(s.Per_Ay) AS son FROM \"%2\" AS s WHERE %3 GROUP BY s.Per_Sira_No) AS t "
                     "LEFT JOIN kimlikler k ON k.no = t.no")
                     .arg(k.deger, k.tablo, k.kosul);
  }
  if (digerleri.isEmpty()) return {};
  // c: the numbers' rows of month `buAy`, copied out once; s: every personnel row with its
  // number's row of that month (the identity's month bits and the personnel sources in one pass).
  return QStringLiteral(
             "WITH RECURSIVE kimlikAylari(ay) AS (SELECT 0 UNION ALL SELECT ay + 1 FROM kimlikAylari WHERE ay < 62), "
             "c AS MATERIALIZED (SELECT Per_Sira_No, Per_Ay, Per_TcKimlikNo, Per_Ad, Per_Soyad FROM Personel_Genel "
             "WHERE Per_Ay = %1 AND Per_Sira_No IS NOT NULL), "
             "kimlikler AS MATERIALIZED (SELECT s.Per_Sira_No AS no, SUM(CASE WHEN c.Per_Sira_No IS NULL THEN NULL WHEN "
             "s.Per_Ay BETWEEN 0 AND 62 AND (s.Per_Ay = c.Per_Ay OR (%2)) THEN 1 << s.Per_Ay ELSE 0 END) AS aylar%3 "
             "FROM Personel_Genel s LEFT JOIN c ON c.Per_Sira_No = s.Per_Sira_No WHERE s.Per_Sira_No IS NOT NULL "
             "GROUP BY s.Per_Sira_No) ")
             .arg(buAy, ayniKisiKendisi(),
                  personelToplamlari.isEmpty() ? QString() : QStringLiteral(", ") + personelToplamlari.join(QStringLiteral(", "))) +
         digerleri.join(QStringLiteral(" UNION ALL "));
}

qint32 KisiNumarasi(const mvx::db::Cursor& c) { return qint32(MGenel::NullToCurrency(c.value(0)).toLongBankers()); }

QString KimlikKosulu(const QString& no, const QString& ay, const QString& buAy) {
  return QStringLiteral(
             "(NOT EXISTS (SELECT 1 FROM Personel_Genel c WHERE c.Per_Sira_No = %1 AND c.Per_Ay = %3) OR EXISTS "
             "(SELECT 1 FROM Personel_Genel c JOIN Personel_Genel g ON g.Per_Sira_No = c.Per_Sira_No "
             "WHERE c.Per_Sira_No = %1 AND c.Per_Ay = %3 AND g.Per_Ay = %2 AND (%4)))")
      .arg(no, ay, buAy, ayniKisi());
}

QHash<qint32, qint32> KisileriEsle(const mvx::db::Database& db, int ay, const mvx::db::Database& digerDb, int digerAy,
                                   std::optional<qint32> yalniz) {
  // The persons of `ay` as values: the other month may be in another database.
  QJsonArray kisiler;
  {
    QString sql = QStringLiteral("SELECT Per_Sira_No, Per_TcKimlikNo, Per_Ad, Per_Soyad FROM Personel_Genel WHERE Per_Ay = ?");
    mvx::db::Params p;
    p.add(ay);
    if (yalniz) {
      sql += QStringLiteral(" AND Per_Sira_No = ?");
      p.add(*yalniz);
    }
    for (mvx::db::Cursor c = db.query(sql, p); c.next();) {
      if (c.isNull(0)) continue;
      kisiler.append(QJsonArray{qint64(KisiNumarasi(c)), c.value(1).toString(), c.value(2).toString(), c.value(3).toString()});
    }
  }
  QHash<qint32, qint32> sonuc;
  if (kisiler.isEmpty()) return sonuc;
  QHash<qint32, int> bulunan;   // by person of `ay`: how many rows of `digerAy` are his
  QHash<qint32, int> sahipler;  // by number of `digerAy`: how many persons of `ay` were found at it
  QList<std::pair<qint32, qint32>> ciftler;
  for (mvx::db::Cursor c = digerDb.query(
           QStringLiteral("WITH c AS (SELECT json_extract(value, '$[0]') AS no, json_extract(value, '$[1]') AS Per_TcKimlikNo, "
                          "json_extract(value, '$[2]') AS Per_Ad, json_extract(value, '$[3]') AS Per_Soyad FROM json_each(?1)) "
                          "SELECT c.no, g.Per_Sira_No FROM c JOIN Personel_Genel g ON g.Per_Ay = ?2 "
                          "AND g.Per_Sira_No IS NOT NULL AND (%1)")
               .arg(ayniKisiKosulu()),
           {QString::fromUtf8(QJsonDocument(kisiler).toJson(QJsonDocument::Compact)), digerAy});
       c.next();) {
    const qint32 no = qint32(c.value(0).toLongLong());
    const qint32 digerNo = qint32(MGenel::NullToCurrency(c.value(1)).toLongBankers());
    ++bulunan[no];
    ++sahipler[digerNo];
    ciftler.append({no, digerNo});
  }
  for (const auto& [no, digerNo] : ciftler)
    if (bulunan.value(no) == 1 && sahipler.value(digerNo) == 1) sonuc.insert(no, digerNo);
  return sonuc;
}

namespace {

bool terfiKoduVar(const mvx::db::Database& db, const MatrahSecenekleri& s) {
  if (s.TerfiKoduVar) return *s.TerfiKoduVar;
  return mvx::db::columnExists(db, QStringLiteral("Personel_Terfii"), QStringLiteral("Per_TerfiiKodu"));
}

// Every source gives rows of (base, exempt base); the parameters: ?1 person, ?2 last month
// counted, ?3 the month of the base corrections, ?4, ?5, ?7 and ?9 the months of the calculation's
// own Personel_Aylik_Hesap, Personel_Kistel, Personel_FazlaMesai and Ekders_Hesaplari rows (-1:
// none), ?6 whether the July extra lessons count, ?8 the month whose personnel row tells who the
// person is. The month
// conditions of the extra lessons go through the index on (month, person). For every person at
// once (`herkes`) each row starts with the person and a sum is one row per person; ?1 is then not
// used. Every source row counts only when the number's row of its month is the person's (the
// identity join of KaynakSorgusu): the extra lessons' June part (98) belongs to July, their older
// month 0 to January.
QString kumulatifSorgu(bool ekders, bool terfiKodu, bool herkes, bool aylarBos) {
  const auto kaynak = [herkes](const char* kisi, const QString& secim, const char* tablo, const QString& kosul,
                               bool toplam, const QString& ay = QStringLiteral("s.Per_Ay")) {
    return KaynakSorgusu(herkes, kisi, secim, tablo, kosul, toplam, {ay, QStringLiteral("?8")});
  };
  const QString ekdersAyi = QStringLiteral("CASE s.Per_Ay WHEN 98 THEN 7 WHEN 0 THEN 1 ELSE s.Per_Ay END");
  const QString terfi = QStringLiteral("s.Per_Ay <= ?2") +
                        (terfiKodu ? QStringLiteral(" AND s.Per_TerfiiKodu IN ('H', 'E', 'K', 'T')") : QString());
  QStringList kaynaklar{
      kaynak("Per_Sira_No", QStringLiteral("s.GelirVergisiMatrahi, s.AsgariVergiIstisnasi"), "Ekders_Hesaplari",
             QStringLiteral("s.Per_Ay IN (0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12) AND s.Per_Ay %1 ?2 AND "
                            "s.Per_Ay <> ?9")
                 .arg(ekders ? QStringLiteral("<") : QStringLiteral("<=")),
             false, ekdersAyi),
      kaynak("Per_Sira_No", QStringLiteral("s.GelirVergisiMatrahi, s.AsgariVergiIstisnasi"), "Ekders_Hesaplari",
             QStringLiteral("?6 AND s.Per_Ay = 98 AND s.Per_Ay <> ?9"), false, ekdersAyi),
      kaynak("Per_Sira_No",
             QStringLiteral("CASE WHEN SUM(s.Per_Gv_Matrahi) < 0 THEN 0 ELSE SUM(s.Per_Gv_Matrahi) END, "
                            "SUM(s.Per_AsgariGecimIndirimi)"),
             "Personel_Terfii", terfi, true),
      kaynak("Per_Sira_No", QStringLiteral("SUM(s.Per_AylikGVmatrahi), SUM(s.Per_AsgariGecimIndirimi)"),
             "Personel_Kistel", QStringLiteral("s.Per_Ay <= ?2 AND s.Per_Ay <> ?5"), true),
      kaynak("Per_Sira_No", QStringLiteral("SUM(s.Per_AylikGVmatrahi), SUM(s.Per_AsgariGecimIndirimi)"),
             "Personel_Aylik_Hesap",
             QStringLiteral("s.Per_Ay > 12 AND s.Per_Ay < 23 AND s.Per_Ay <> ?4 AND s.Per_Ay IN "
                            "(SELECT Sb_Fark_Ay + 12 FROM Sabit_Fark_Bilgileri WHERE Sb_Ay <= ?2)"),
             true),
      kaynak("Per_Sira_No",
             QStringLiteral("SUM(COALESCE(s.Per_EkMatrah_Plus, 0) - COALESCE(s.Per_EkMatrah_Minus, 0)), "
                            "SUM(s.Per_AsgariVergiIstisnasi_EkMatrah)"),
             "Personel_Genel", QStringLiteral("s.Per_Ay <= ?3"), true),
      kaynak("Per_No", QStringLiteral("s.vergiMatrahi, NULL"), "Personel_FazlaMesai",
             QStringLiteral("s.Per_Ay <= ?2 AND s.Per_Ay <> ?7"), false),
      kaynak("Per_Sira_No", QStringLiteral("SUM(s.Per_AylikGVmatrahi), SUM(s.Per_AsgariGecimIndirimi)"),
             "Personel_Aylik_Hesap", QStringLiteral("s.Per_Ay <= ?2 AND s.Per_Ay <> ?4"), true)};
  // Without rows of the calendar months: no partial months (the fourth source) and no normal
  // months (the last); the difference periods stay.
  if (aylarBos) {
    kaynaklar.removeLast();
    kaynaklar.removeAt(3);
  }
  return kaynaklar.join(QStringLiteral(" UNION ALL "));
}

const QString& kumulatifSorgusu(bool ekders, bool terfiKodu, bool herkes, bool aylarBos = false) {
  static const std::array<QString, 16> sorgular = [] {
    std::array<QString, 16> a;
    for (size_t i = 0; i < a.size(); ++i)
      a[i] = kumulatifSorgu((i & 4) != 0, (i & 2) != 0, (i & 1) != 0, (i & 8) != 0);
    return a;
  }();
  return sorgular[size_t((aylarBos ? 8 : 0) + (ekders ? 4 : 0) + (terfiKodu ? 2 : 0) + (herkes ? 1 : 0))];
}

mvx::db::Params kumulatifParametreleri(qint32 kisiNo, int ay, bool ayDahil, const MatrahSecenekleri& s) {
  const int son = std::min(ayDahil ? ay : ay - 1, 12);
  return {kisiNo, son, ay, s.Haric.AylikAy, s.Haric.KistelAy, s.Sgk15_14 && son > 6, s.Haric.FazlaMesaiAy, ay,
          s.Haric.EkdersAy};
}

void ekle(KumulatifMatrah& k, const mvx::db::Cursor& c, int ilk) {
  k.Matrah += MGenel::NullToCurrency(c.value(ilk));
  k.AsgariVergiIstisnasi_Yillik += MGenel::NullToCurrency(c.value(ilk + 1));
}

}  // namespace

KumulatifMatrah KumulatifMatrahBul(const mvx::db::Database& db, qint32 kisiNo, int ay, bool ayDahil,
                                   const MatrahSecenekleri& s) {
  KumulatifMatrah k;
  for (mvx::db::Cursor c = db.query(kumulatifSorgusu(s.Tur == QLatin1String("EKDERS"), terfiKoduVar(db, s), false, s.AylarBos),
                                    kumulatifParametreleri(kisiNo, ay, ayDahil, s));
       c.next();)
    ekle(k, c, 0);
  k.Matrah = genelmodule::RoundByCoefficient(k.Matrah, 1);
  return k;
}

QHash<qint32, KumulatifMatrah> KisilerinKumulatifMatrahlari(const mvx::db::Database& db, int ay, bool ayDahil,
                                                            const MatrahSecenekleri& s) {
  QHash<qint32, KumulatifMatrah> h;
  for (mvx::db::Cursor c = db.query(kumulatifSorgusu(s.Tur == QLatin1String("EKDERS"), terfiKoduVar(db, s), true, s.AylarBos),
                                    kumulatifParametreleri(0, ay, ayDahil, s));
       c.next();)
    if (!c.isNull(0)) ekle(h[KisiNumarasi(c)], c, 1);
  for (KumulatifMatrah& k : h) k.Matrah = genelmodule::RoundByCoefficient(k.Matrah, 1);
  return h;
}

namespace {

// ?1 person, ?2 the month, ?3 the month of the normal result (its personnel row tells who the
// person is), ?4 and ?5 the calculation's own rows, ?6 whether the July extra lessons count. Every
// row counts only when it is the person's, as in the cumulative sum.
QString ayIciSorgu(bool terfiKodu) {
  const auto kaynak = [](const char* kisi, const char* secim, const char* tablo, const QString& kosul,
                         const QString& ay = QStringLiteral("s.Per_Ay")) {
    return KaynakSorgusu(false, kisi, QLatin1String(secim), tablo, kosul, false, {ay, QStringLiteral("?3")});
  };
  return QStringList{
      kaynak("Per_Sira_No", "s.Per_AylikGVmatrahi", "Personel_Aylik_Hesap",
             QStringLiteral("s.Per_Ay = ?3 AND s.Per_Ay <> ?4"), QStringLiteral("?3")),
      kaynak("Per_Sira_No", "s.Per_AylikGVmatrahi", "Personel_Aylik_Hesap",
             QStringLiteral("s.Per_Ay <> ?4 AND s.Per_Ay > 12 AND s.Per_Ay = (SELECT Sb_Fark_Ay + 12 FROM "
                            "Sabit_Fark_Bilgileri WHERE Sb_Ay = ?2 ORDER BY Sb_Kacinci, rowid LIMIT 1)")),
      kaynak("Per_Sira_No", "SUM(s.GelirVergisiMatrahi)", "Ekders_Hesaplari", QStringLiteral("s.Per_Ay = ?2"),
             QStringLiteral("?2")),
      // Only July's own calculation (?3 = 7) counts the July part.
      kaynak("Per_Sira_No", "SUM(s.GelirVergisiMatrahi)", "Ekders_Hesaplari", QStringLiteral("?6 AND s.Per_Ay = 98"),
             QStringLiteral("?3")),
      kaynak("Per_Sira_No", "SUM(s.Per_AylikGVmatrahi)", "Personel_Kistel",
             QStringLiteral("s.Per_Ay = ?2 AND s.Per_Ay <> ?5"), QStringLiteral("?2")),
      kaynak("Per_No", "s.vergiMatrahi", "Personel_FazlaMesai", QStringLiteral("s.Per_Ay = ?2"), QStringLiteral("?2")),
      kaynak("Per_Sira_No", "CASE WHEN SUM(s.Per_Gv_Matrahi) < 0 THEN 0 ELSE SUM(s.Per_Gv_Matrahi) END",
             "Personel_Terfii",
             QStringLiteral("s.Per_Ay = ?2") +
                 (terfiKodu ? QStringLiteral(" AND s.Per_TerfiiKodu IN ('H', 'E', 'K', 'T')") : QString()),
             QStringLiteral("?2"))}
      .join(QStringLiteral(" UNION ALL "));
}

}  // namespace

Para AyIciMatrahlariBul(const mvx::db::Database& db, qint32 kisiNo, int ay, int esasAy, const MatrahSecenekleri& s) {
  static const QString kodsuz = ayIciSorgu(false);
  static const QString kodlu = ayIciSorgu(true);
  const int normalAy = ay > 12 ? esasAy : ay;
  Para toplam;
  for (mvx::db::Cursor c = db.query(terfiKoduVar(db, s) ? kodlu : kodsuz,
                                    {kisiNo, ay, normalAy, s.Haric.AylikAy, s.Haric.KistelAy, s.Sgk15_14 && ay == 7});
       c.next();)
    toplam += MGenel::NullToCurrency(c.value(0));
  return toplam;
}

int Fark_Ayi_Bul(const mvx::db::Database& db, int ay) {
  const QVariant v = db.lookup(
      QStringLiteral("SELECT Sb_Fark_Ay FROM Sabit_Fark_Bilgileri WHERE Sb_Ay = ? ORDER BY Sb_Kacinci, rowid LIMIT 1"),
      {ay});
  return int(MGenel::NullToCurrency(v).toLongBankers());
}

}  // namespace Hesaplama

namespace Module_Ortak {

Para KumulatifMatrahBul(const Donem& donem, int siraNo, int ay, bool dahil) {
  Hesaplama::MatrahSecenekleri s;
  s.Sgk15_14 = genelmodule::SSK15_14Donemi(donem);
  return Hesaplama::KumulatifMatrahBul(donem.BordroDb, siraNo, ay, dahil, s).Matrah;
}

}  // namespace Module_Ortak
