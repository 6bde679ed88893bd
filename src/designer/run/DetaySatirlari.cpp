// The detail rows of a run: the design's filter, one row per person (or per person and pay kind,
// or per amount row, as the criteria form's options say), the values of the detail elements, the
// person order and the detail output table TBLCIKTIDETAY.

#include "designer/FormulDerleyici.h"
#include "designer/DizaynKayitlari.h"
#include "designer/run/CalismaYardimci.h"
#include "designer/run/RaporCalismasi.h"
#include "platform/db/Schema.h"
#include "platform/db/UnitOfWork.h"

namespace Dizayn::Calisma {

using mvx::db::Cursor;

namespace {

// The common source of filter, values and formulas. The left joins keep a person without amount
// rows, whose amount columns are then Null. The amounts are joined through TBLTOPLANAMAZ2, so a
// person missing there gets none either.
const QString kKaynak = QStringLiteral(
    "FROM (TBLTOPLANAMAZ1 LEFT JOIN TBLTOPLANAMAZ2 ON TBLTOPLANAMAZ1.lngPerNo = TBLTOPLANAMAZ2.lngPerNo) "
    "LEFT JOIN TBLTOPLANABILIR1 ON TBLTOPLANAMAZ2.lngPerNo = TBLTOPLANABILIR1.lngPerNo");

// A group of pay kinds the detail treats alike, and how it is listed.
struct Grup {
  // An empty list adds no pay-kind condition in son() and ilkTur(), so a group meant for certain
  // kinds must never be left empty.
  QList<int> turler;     // the chosen kinds of the group; empty: every kind (sum all)
  // True gives one value row per person, with the amounts of the group's kinds summed; false gives
  // one per amount row.
  bool toplanmis = false;
  bool anahtarla = false;  // values joined by the amount row's key (promotions listed one by one)
};

// For n = 3 this gives "?, ?, ?"; the values for it come from turDegerleri in the same order.
QString yerTutucular(int n) { return QStringList(n, QStringLiteral("?")).join(u", "); }

QVariantList turDegerleri(const QList<int>& turler) {
  QVariantList l;
  for (int t : turler) l << t;
  return l;
}

}  // namespace

// The elements of a section that have a value in the run's output (all but lines, boxes, totals
// and the page number), by element number.
QList<qint32> DegerliSahalar(const mvx::db::Database& db, qint32 d, int bolum) {
  // The filter must match the one of bolumSahalari, which names the columns that are later filled
  // for the other sections.
  QList<qint32> l;
  for (Cursor c = db.query(QStringLiteral("SELECT lngDizaynSahaNo FROM TBLSAHA WHERE lngDizaynNo = ? AND bytSection = ? "
                                          "AND bytTip <> 3 AND bytTip <> 4 AND bytTip <> 8 AND NOT (bytTip = 6 AND lngSahaNo = 3) "
                                          "ORDER BY lngDizaynSahaNo"),
                           {d, bolum});
       c.next();)
    l << c.value(0).toInt();
  return l;
}

namespace {

// Splits the chosen pay kinds into the groups whose values are computed separately. With kinds 3,
// 5 and 7 selected, terfiToplam off and ekDersToplam on, the result is {3} joined by key and {5,
// 7} summed. DetaySatirlariEkle makes its rows by the same split, so a change here needs the same
// change there.
QList<Grup> gruplar(const RaporCalismasi& r) {
  const RaporSecenekleri& s = r.istek().secenekler;
  QList<Grup> l;
  if (s.hepsiniTopla) {
    // "Sum all" makes a single group without kinds, and the other options no longer count.
    l << Grup{{}, true, false};
    return l;
  }
  // Lists the selected kinds in a range. A group is only added when this list has entries, because
  // an empty one would mean every kind.
  auto secili = [&](int enAz, int enCok) {
    QList<int> t;
    for (Cursor c = r.db().query(QStringLiteral("SELECT DISTINCT bytMaasTip FROM TBLTMPSECILENHESAPLAR WHERE bytMaasTip BETWEEN ? AND ? "
                                                "ORDER BY bytMaasTip"),
                                 {enAz, enCok});
         c.next();)
      t << c.value(0).toInt();
    return t;
  };
  if (r.HesapSecili(1)) l << Grup{{1}, false, false};
  if (r.HesapSecili(2)) l << Grup{{2}, false, false};
  // Promotions not summed can give one person several rows of kind 3, so person and kind do not
  // identify a row and the amount row's key has to join the values.
  if (r.HesapSecili(3)) l << Grup{{3}, s.terfiToplam, !s.terfiToplam};
  if (const QList<int> t = secili(4, 8); !t.isEmpty()) l << Grup{t, s.ekDersToplam, false};
  if (const QList<int> t = secili(9, 255); !t.isEmpty()) l << Grup{t, s.farkToplam, false};
  return l;
}

// The pay kind of the first stored amount row among the kinds (all kinds for an empty list): the
// kind that summed rows carry.
int ilkTur(const mvx::db::Database& db, const QList<int>& turler) {
  const QVariant v =
      turler.isEmpty()
          ? db.lookup(QStringLiteral("SELECT bytMaasTip FROM TBLTOPLANABILIR1 ORDER BY lngPK LIMIT 1"))
          : db.lookup(QStringLiteral("SELECT bytMaasTip FROM TBLTOPLANABILIR1 WHERE bytMaasTip IN (%1) ORDER BY lngPK LIMIT 1")
                          .arg(yerTutucular(int(turler.size()))),
                      mvx::db::Params::fromList(turDegerleri(turler)));
  // 0 when no amount row of these kinds is stored.
  return v.isValid() && !v.isNull() ? v.toInt() : 0;
}

// Copies the values of `kaynak` (a table of lngPK, lngPerNo, bytMaasTip and fld<e> columns) into
// the detail rows, joined by key or by pay kind and person.
void degerleriAktar(const mvx::db::Database& db, const QString& kaynak, const QList<qint32>& sahalar, bool anahtarla) {
  // Without columns the SET list would be empty and the statement invalid.
  if (sahalar.isEmpty()) return;
  QStringList atamalar;
  // The one argument replaces both places: element 12 gives "fld12 = T2.fld12".
  for (qint32 e : sahalar) atamalar << QStringLiteral("fld%1 = T2.fld%1").arg(e);
  // Detail rows without a partner in `kaynak` keep what they had. Joined by pay kind and person, a
  // group leaves the rows of other kinds alone; joined by key, it reaches only rows inserted with
  // an lngPK, which are the promotions listed one by one.
  db.execute(QStringLiteral("UPDATE TBLTMPDETAY AS T1 SET %1 FROM %2 AS T2 WHERE %3")
                 .arg(atamalar.join(u", "), kaynak,
                      anahtarla ? QStringLiteral("T1.lngPK = T2.lngPK")
                                : QStringLiteral("T1.bytMaasTip = T2.bytMaasTip AND T1.lngPerNo = T2.lngPerNo")));
}

// Makes an empty work table, dropping the one of an earlier group, formula or run. The three
// leading columns are the keys degerleriAktar joins on.
void calismaTablosuOlustur(const mvx::db::Database& db, const QString& tablo, const QList<qint32>& sahalar) {
  TabloSil(db, tablo);
  QStringList sutunlar{QStringLiteral("lngPK LONG"), QStringLiteral("lngPerNo LONG"), QStringLiteral("bytMaasTip BYTE")};
  for (qint32 e : sahalar) sutunlar << QStringLiteral("fld%1").arg(e);  // no type: each value keeps its class
  db.execute(QStringLiteral("CREATE TABLE %1 (%2)").arg(tablo, sutunlar.join(u", ")));
}

// The select head of a group's value rows.
QString bas(const mvx::db::Database& db, const Grup& g) {
  // A summed row stands for several amount rows, so it has no key of its own and carries 0, with
  // the kind that ilkTur finds for the group.
  if (g.toplanmis)
    return QStringLiteral("SELECT 0, TBLTOPLANAMAZ1.lngPerNo, %1").arg(ilkTur(db, g.turler));
  return QStringLiteral("SELECT CAST(TBLTOPLANABILIR1.lngPK AS INTEGER), TBLTOPLANAMAZ1.lngPerNo, TBLTOPLANABILIR1.bytMaasTip");
}

// The rest of a group's statement after its select items. The "?" of the kind list are the only
// ones here, so `ek` must bring none of its own: callers bind just the group's kinds for this
// part.
QString son(const Grup& g, const QString& ek = {}) {
  // "WHERE 1 = 1" lets each following condition start with AND, whether or not there are others.
  QString s = kKaynak + QStringLiteral(" WHERE 1 = 1") + ek;
  if (!g.turler.isEmpty()) s += QStringLiteral(" AND TBLTOPLANABILIR1.bytMaasTip IN (%1)").arg(yerTutucular(int(g.turler.size())));
  // One group per person is what makes the SUM and MAX items of the value queries work person by
  // person.
  if (g.toplanmis) s += QStringLiteral(" GROUP BY TBLTOPLANAMAZ1.lngPerNo");
  return s;
}

}  // namespace

// ---- stage 1: the filter -------------------------------------------------------------------------

void RaporCalismasi::SuzgecUygula(qint32 d) {
  // Removes amount rows whose filter fields are all without a value. The conditions are joined
  // with AND: with two number fields in the filter, a row holding 0 and 0 goes, while one holding
  // 0 and 5 stays. A Null is not equal to 0, so it does not meet a condition.
  QStringList kosullar;
  mvx::db::Params p;
  for (Cursor c = db_.query(QStringLiteral("SELECT s.lngSahaNo, k.bytTip FROM TBLSUZGEC AS s LEFT JOIN TBLSAHATANIM AS k "
                                           "ON k.lngSahaNo = s.lngSahaNo WHERE s.lngDizaynNo = ? ORDER BY s.lngSiraNo"),
                            {d});
       c.next();) {
    const qint32 n = c.value(0).toInt();
    const Tablo t = TabloBul(n);
    // A field with no column in the three joined tables is passed over.
    if ((t != Tablo::Toplanamaz1 && t != Tablo::Toplanamaz2 && t != Tablo::Toplanabilir1) || !SutunBul(t, n)) continue;
    kosullar << QStringLiteral("%1.fld%2 = ?").arg(TabloAdi(t)).arg(n);
    const int tip = c.isNull(1) ? 0 : c.value(1).toInt();
    // What counts as no value depends on the catalogue type: empty text for 1, "00000000" for 2
    // and 0 for the others, including a field the catalogue does not know.
    p.add(tip == 1 ? QVariant(QString()) : tip == 2 ? QVariant(QStringLiteral("00000000")) : QVariant(0));
  }
  // With no usable condition nothing may be deleted, and the WHERE clause below would be empty.
  if (kosullar.isEmpty()) return;
  TabloSil(db_, QStringLiteral("TBLTMPSUZULENLER"));
  db_.execute(QStringLiteral("CREATE TABLE TBLTMPSUZULENLER (lngPK LONG)"));
  // The keys are collected in a table first because the conditions need the joined tables, while
  // the DELETE that follows names only one.
  db_.execute(QStringLiteral("INSERT INTO TBLTMPSUZULENLER (lngPK) SELECT TBLTOPLANABILIR1.lngPK %1 WHERE %2")
                  .arg(kKaynak, kosullar.join(QStringLiteral(" AND "))),
              p);
  db_.execute(QStringLiteral("DELETE FROM TBLTOPLANABILIR1 WHERE lngPK IN (SELECT lngPK FROM TBLTMPSUZULENLER)"));
  // A person whose last amount row has gone leaves the person tables and the selection too. This
  // must follow the DELETE above, or such a person would still count as having amounts.
  for (const char* t : {"TBLTOPLANAMAZ1", "TBLTOPLANAMAZ2", "TBLTMPSECILENPERSONELLER"})
    db_.execute(QStringLiteral("DELETE FROM %1 WHERE lngPerNo NOT IN (SELECT lngPerNo FROM TBLTOPLANABILIR1)").arg(QLatin1String(t)));
}

// ---- stages 2 and 3: the detail rows -------------------------------------------------------------

void RaporCalismasi::DetayTablosuOlustur(qint32 d) { calismaTablosuOlustur(db_, QStringLiteral("TBLTMPDETAY"), DegerliSahalar(db_, d, Detay)); }

// Inserts the detail rows with their keys alone; the element columns stay Null until the later
// stages update them. Which rows exist is therefore settled here, and those stages add none.
void RaporCalismasi::DetaySatirlariEkle() {
  const QVariant m = db_.lookup(QStringLiteral("SELECT MIN(bytMaasTip) FROM TBLTOPLANABILIR1"));
  // Without amount rows, or when the smallest kind is 0, the detail stays empty.
  if (!m.isValid() || m.isNull() || m.toInt() == 0) return;
  const RaporSecenekleri& s = istek_.secenekler;
  // "Sum all" gives one row to each selected person, whatever kinds that person has, and skips the
  // separate groups below.
  if (s.hepsiniTopla) {
    db_.execute(QStringLiteral("INSERT INTO TBLTMPDETAY (lngPerNo, bytMaasTip) SELECT lngPerNo, ? FROM TBLTMPSECILENPERSONELLER"),
                {m.toInt()});
    return;
  }
  // Kinds 1 and 2 are never summed: each of their amount rows gives one detail row.
  for (int k : {1, 2})
    if (HesapSecili(k))
      db_.execute(QStringLiteral("INSERT INTO TBLTMPDETAY (lngPerNo, bytMaasTip) SELECT lngPerNo, ? FROM TBLTOPLANABILIR1 "
                                 "WHERE bytMaasTip = ? ORDER BY lngPK"),
                  {k, k});
  if (HesapSecili(3)) {
    // Summed promotions give one row per person. Listed one by one, each row also takes the lngPK
    // of its amount row, which the value stages need to tell apart several promotions of one
    // person.
    if (s.terfiToplam)
      db_.execute(QStringLiteral("INSERT INTO TBLTMPDETAY (lngPerNo, bytMaasTip) SELECT DISTINCT lngPerNo, 3 FROM TBLTOPLANABILIR1 "
                                 "WHERE bytMaasTip = 3"));
    else
      db_.execute(QStringLiteral("INSERT INTO TBLTMPDETAY (lngPK, lngPerNo, bytMaasTip) SELECT lngPK, lngPerNo, 3 "
                                 "FROM TBLTOPLANABILIR1 WHERE bytMaasTip = 3 ORDER BY lngPK"));
  }
  // The kinds 4..8 and 9..255 follow the same pattern, each with its own sum option.
  auto grup = [&](int enAz, int enCok, bool toplanmis) {
    if (!HesapSecili(enAz, enCok)) return;
    if (toplanmis) {
      // The summed rows of a range carry the smallest kind stored in it: with amounts of kinds 5
      // and 7, each person gets one row of kind 5.
      const QVariant en = db_.lookup(QStringLiteral("SELECT MIN(bytMaasTip) FROM TBLTOPLANABILIR1 WHERE bytMaasTip BETWEEN ? AND ?"),
                                     {enAz, enCok});
      db_.execute(QStringLiteral("INSERT INTO TBLTMPDETAY (lngPerNo, bytMaasTip) SELECT DISTINCT lngPerNo, ? FROM TBLTOPLANABILIR1 "
                                 "WHERE bytMaasTip BETWEEN ? AND ?"),
                  {en.isValid() && !en.isNull() ? en.toInt() : 0, enAz, enCok});
    } else {
      // Unsummed, each amount row keeps its own kind, so a person with kinds 5 and 7 gets two
      // rows.
      db_.execute(QStringLiteral("INSERT INTO TBLTMPDETAY (lngPerNo, bytMaasTip) SELECT lngPerNo, bytMaasTip FROM TBLTOPLANABILIR1 "
                                 "WHERE bytMaasTip BETWEEN ? AND ? ORDER BY lngPK"),
                  {enAz, enCok});
    }
  };
  grup(4, 8, s.ekDersToplam);
  grup(9, 255, s.farkToplam);
}

// ---- stage 4: the values of the per-person and amount fields -------------------------------------

void RaporCalismasi::DetayDegerleriDoldur(qint32 d) {
  // No selected kinds, or a smallest kind of 0, leaves the catalogue fields of the detail Null.
  const QVariant enAz = db_.lookup(QStringLiteral("SELECT MIN(bytMaasTip) FROM TBLTMPSECILENHESAPLAR"));
  if (!enAz.isValid() || enAz.isNull() || enAz.toInt() == 0) return;
  QList<std::pair<qint32, qint32>> sahalar;  // element, catalogue number
  // Catalogue fields from 1001 to 2999 belong to the per-person and amount tables; those of the
  // whole run are filled by SabitSahalariDoldur.
  for (Cursor c = db_.query(QStringLiteral("SELECT lngDizaynSahaNo, lngSahaNo FROM TBLSAHA WHERE lngDizaynNo = ? AND bytSection = 2 "
                                           "AND bytTip = 1 AND lngSahaNo > 1000 AND lngSahaNo < 3000 ORDER BY lngDizaynSahaNo"),
                            {d});
       c.next();)
    sahalar << std::pair(c.value(0).toInt(), c.value(1).toInt());
  if (sahalar.isEmpty()) return;
  QList<qint32> elemanlar;
  for (const auto& [e, n] : sahalar) elemanlar << e;

  for (const Grup& g : gruplar(*this)) {
    // Each group computes its values in a fresh work table and moves them to the detail rows
    // before the next group replaces it.
    calismaTablosuOlustur(db_, QStringLiteral("TBLTMPDETAY1"), elemanlar);
    QStringList ifadeler;
    for (const auto& [e, n] : sahalar) {
      const Tablo t = TabloBul(n);
      const Sutun* s = SutunBul(t, n);
      if (!s) {
        // A number without a column still needs an item, so that the select list stays in step
        // with the column names.
        ifadeler << QStringLiteral("NULL");
        continue;
      }
      const QString sutun = QStringLiteral("%1.fld%2").arg(TabloAdi(t)).arg(n);
      // Values of single amount rows are taken directly. So are per-person fields in a summed
      // group, since they are the same in every row joined to that person.
      if (!g.toplanmis || t != Tablo::Toplanabilir1) {
        ifadeler << sutun;
      } else if (n == 2039 || n == 2040) {
        // These two fields give the largest value of the person's rows, not a total.
        ifadeler << QStringLiteral("MAX(%1)").arg(sutun);
      } else if (n == 2151 || n == 2152 || n == 2155 || n == 2156 || n == 2159) {
        // The first amount row's value.
        QString ilk = QStringLiteral("(SELECT x.fld%1 FROM TBLTOPLANABILIR1 AS x WHERE x.lngPerNo = TBLTOPLANAMAZ1.lngPerNo").arg(n);
        if (!g.turler.isEmpty()) {
          QStringList turler;
          // The kinds are written as numbers, not as "?". The subquery stands before the IN list
          // of son(), and further placeholders here would shift the values bound to that list.
          for (int k : g.turler) turler << QString::number(k);
          ilk += QStringLiteral(" AND x.bytMaasTip IN (%1)").arg(turler.join(u','));
        }
        ifadeler << ilk + QStringLiteral(" ORDER BY x.lngPK LIMIT 1)");
      } else if ((n >= 2104 && n <= 2108) || n == 2162) {
        // In a summed row these fields print empty text, where every other amount field is
        // combined or taken from one row.
        ifadeler << QStringLiteral("''");
      } else {
        ifadeler << QStringLiteral("SUM(%1)").arg(sutun);
      }
    }
    QStringList adlar{QStringLiteral("lngPK"), QStringLiteral("lngPerNo"), QStringLiteral("bytMaasTip")};
    for (qint32 e : elemanlar) adlar << QStringLiteral("fld%1").arg(e);
    // The four texts are put in by one arg() call, so a "%" followed by a digit inside one of them
    // would not be taken for a placeholder. The only bound values are the group's kinds.
    db_.execute(QStringLiteral("INSERT INTO TBLTMPDETAY1 (%1) %2, %3 %4")
                    .arg(adlar.join(u", "), bas(db_, g), ifadeler.join(u", "), son(g)),
                mvx::db::Params::fromList(turDegerleri(g.turler)));
    degerleriAktar(db_, QStringLiteral("TBLTMPDETAY1"), elemanlar, g.anahtarla);
  }
}

// ---- stages 5 to 7: values of the whole run ------------------------------------------------------

void RaporCalismasi::SabitSahalariDoldur(qint32 d) {
  // The report-end tables have to be made before the loop, which asks SahaDegeriGetir for the
  // numbers above 3000 as well, and after the filter, which removes amount rows.
  RaporSonuTablolariOlustur();
  // These fields have one value for the whole run, so each is fetched once and written by an
  // UPDATE without WHERE to every detail row.
  for (Cursor c = db_.query(QStringLiteral("SELECT lngDizaynSahaNo, lngSahaNo FROM TBLSAHA WHERE lngDizaynNo = ? AND bytSection = 2 "
                                           "AND bytTip = 1 AND (lngSahaNo < 1000 OR (lngSahaNo > 3000 AND lngSahaNo < 6001)) "
                                           "ORDER BY lngDizaynSahaNo"),
                            {d});
       c.next();)
    db_.execute(QStringLiteral("UPDATE TBLTMPDETAY SET fld%1 = ?").arg(c.value(0).toInt()), {SahaDegeriGetir(c.value(1).toInt())});
  // "Rapor Tarihi" prints the report date, as the report-date field does.
  const QDate rt = istek_.secenekler.raporTarihi;
  // An element of the date type gets "yyyyMMdd", which DetayDegerleriniBicimle can still put into
  // the element's date format; any other type gets the finished "dd.MM.yyyy".
  for (Cursor c = db_.query(QStringLiteral("SELECT lngDizaynSahaNo, bytDataTip FROM TBLSAHA WHERE lngDizaynNo = ? AND bytSection = 2 "
                                           "AND bytTip = 6 AND lngSahaNo = 2"),
                            {d});
       c.next();)
    db_.execute(QStringLiteral("UPDATE TBLTMPDETAY SET fld%1 = ?").arg(c.value(0).toInt()),
                {c.value(1).toInt() == 2 ? rt.toString(QStringLiteral("yyyyMMdd")) : rt.toString(QStringLiteral("dd.MM.yyyy"))});
}

// Writes each screen input used in the detail to all rows. The element's lngSahaNo holds the
// input's lngSiraNo here, not a catalogue number.
void RaporCalismasi::EkranGirisleriDoldur(qint32 d) {
  for (Cursor c = db_.query(QStringLiteral("SELECT s.lngDizaynSahaNo, g.bytTip, g.txtDeger, g.lngSiraNo FROM TBLSAHA AS s "
                                           "LEFT JOIN TBLEKRANGIRIS AS g ON g.lngSiraNo = s.lngSahaNo "
                                           "WHERE s.lngDizaynNo = ? AND s.bytSection = 2 AND s.bytTip = 7 ORDER BY s.lngDizaynSahaNo"),
                            {d});
       c.next();) {
    // Testing the joined key tells a missing input from one whose stored value is Null: the first
    // leaves the column alone, the second goes on as empty text.
    if (c.isNull(3)) continue;  // an input that no longer exists prints empty
    const QString deger = c.isNull(2) ? QString() : c.value(2).toString();
    QVariant yazilan = deger;
    // An input of the number type is stored as a number, so the zero and minus settings can work
    // on it; text that cannot be read as one becomes 0.
    if (c.value(1).toInt() == 0) yazilan = FormulDerleyici::Sayi(deger).value_or(0);
    db_.execute(QStringLiteral("UPDATE TBLTMPDETAY SET fld%1 = ?").arg(c.value(0).toInt()), {yazilan});
  }
}

// The left join keeps an element without a stored text, which then gets empty text in every row.
void RaporCalismasi::MetinleriDoldur(qint32 d) {
  for (Cursor c = db_.query(QStringLiteral("SELECT s.lngDizaynSahaNo, m.txtMetin FROM TBLSAHA AS s LEFT JOIN TBLMETIN AS m "
                                           "ON m.lngDizaynNo = s.lngDizaynNo AND m.lngDizaynSahaNo = s.lngDizaynSahaNo "
                                           "WHERE s.lngDizaynNo = ? AND s.bytSection = 2 AND s.bytTip = 2 ORDER BY s.lngDizaynSahaNo"),
                            {d});
       c.next();)
    db_.execute(QStringLiteral("UPDATE TBLTMPDETAY SET fld%1 = ?").arg(c.value(0).toInt()),
                {c.isNull(1) ? QString() : c.value(1).toString()});
}

// ---- stage 8: formulas ---------------------------------------------------------------------------

namespace {

// The tokens of formula `no` in their order; nullopt when there is no such formula.
std::optional<QList<clsFormulDetay>> formulOgeleri(const mvx::db::Database& db, qint32 no) {
  // The header row is looked up first so that a missing formula (nullopt) differs from an existing
  // one without tokens (an empty list).
  if (!db.lookup(QStringLiteral("SELECT 1 FROM TBLFORMULBASLIK WHERE lngFormulNo = ?"), {no}).isValid()) return std::nullopt;
  QList<clsFormulDetay> l;
  for (Cursor c = db.query(QStringLiteral("SELECT lngSiraNo, bytTip, dblSahaNo FROM TBLFORMULDETAY WHERE lngFormulNo = ? "
                                          "ORDER BY lngSiraNo"),
                           {no});
       c.next();)
    l << clsFormulDetay{no, c.value(0).toInt(), c.value(1).toInt(), c.value(2).toDouble()};
  return l;
}

// Gives the formula compiler four sources: the tokens of a formula, the value of a run-wide field,
// the text of a screen input and the table of a detail field. The callbacks refer to the run and
// its database, so the compiler must not be used after `r` is gone.
FormulDerleyici derleyici(const RaporCalismasi& r) {
  const mvx::db::Database& db = r.db();
  return FormulDerleyici(
      [&db](qint32 no) { return formulOgeleri(db, no); },
      [&r](qint32 sahaNo) { return r.SahaDegeriGetir(sahaNo); },
      [&db](qint32 no) -> std::optional<QString> {
        Cursor c = db.query(QStringLiteral("SELECT txtDeger FROM TBLEKRANGIRIS WHERE lngSiraNo = ?"), {no});
        // nullopt means that there is no such input; an input with a Null value gives empty text.
        if (!c.next()) return std::nullopt;
        return c.isNull(0) ? QString() : c.value(0).toString();
      },
      [](qint32 sahaNo) {
        const Tablo t = TabloBul(sahaNo);
        // Only fields of the three tables joined in kKaynak may be named in a detail expression,
        // since a name from another table would not resolve there. An empty result says that the
        // field has no such column.
        if (t != Tablo::Toplanamaz1 && t != Tablo::Toplanamaz2 && t != Tablo::Toplanabilir1) return QString();
        return SutunBul(t, sahaNo) ? TabloAdi(t) : QString();
      });
}

}  // namespace

// Computes each formula element once per group, straight from the joined run tables. It does not
// read the detail columns filled by earlier stages, so a formula sees the stored amounts and not
// their printed form.
void RaporCalismasi::DetayFormulleriHesapla(qint32 d) {
  QList<std::pair<qint32, qint32>> formuller;  // element, formula
  for (Cursor c = db_.query(QStringLiteral("SELECT lngDizaynSahaNo, lngSahaNo FROM TBLSAHA WHERE lngDizaynNo = ? AND bytSection = 2 "
                                           "AND bytTip = 5 ORDER BY lngDizaynSahaNo"),
                            {d});
       c.next();)
    formuller << std::pair(c.value(0).toInt(), c.value(1).toInt());
  if (formuller.isEmpty()) return;
  const QVariant enAz = db_.lookup(QStringLiteral("SELECT MIN(bytMaasTip) FROM TBLTMPSECILENHESAPLAR"));
  if (!enAz.isValid() || enAz.isNull() || enAz.toInt() == 0) return;
  const FormulDerleyici fd = derleyici(*this);
  for (const auto& [e, no] : formuller) {
    for (const Grup& g : gruplar(*this)) {
      // The expression is compiled anew for each group, because a summed group needs another form
      // than one listing single rows.
      const FormulDerleyici::Sonuc s = fd.DetayIfadesi(no, g.toplanmis);
      if (!s.gecerli) continue;  // the column stays empty
      // Under "sum all" the salary-only formulas of the template sum the salary rows alone.
      const bool maasaOzgu = istek_.secenekler.hepsiniTopla && istek_.maasaOzguFormuller.contains(no);
      // The work table has just this element's column and is replaced for every pair of formula
      // and group.
      calismaTablosuOlustur(db_, QStringLiteral("TBLTMPDETAYFORMUL"), {e});
      // The formula's values are bound before the kinds because its "?" stand in the select list,
      // ahead of the WHERE clause.
      QVariantList p = s.degerler;
      p += turDegerleri(g.turler);
      try {
        // The insert and the transfer to the detail rows form one unit, committed only when both
        // have succeeded; an error in either goes to the handler before commit() is reached.
        mvx::db::UnitOfWork birim(db_);
        // arg(e) fills %1 first; the next call then puts the select head, the expression and the
        // source into %2, %3 and %4 in one pass.
        db_.execute(QStringLiteral("INSERT INTO TBLTMPDETAYFORMUL (lngPK, lngPerNo, bytMaasTip, fld%1) %2, %3 %4")
                        .arg(e)
                        .arg(bas(db_, g), s.ifade,
                             son(g, maasaOzgu ? QStringLiteral(" AND TBLTOPLANABILIR1.bytMaasTip = 1") : QString())),
                    mvx::db::Params::fromList(p));
        degerleriAktar(db_, QStringLiteral("TBLTMPDETAYFORMUL"), {e}, g.anahtarla);
        birim.commit();
      } catch (const mvx::db::DbError& hata) {
        // The low byte of an extended SQLite code is the primary code. An interrupt must leave the
        // loop, or a stopped run would go on with the next formula as if this one had merely
        // failed.
        if ((hata.sqliteCode() & 0xff) == 9 /* SQLITE_INTERRUPT */) throw;
        // A formula that cannot be computed leaves its column empty for the group.
      }
    }
  }
}

namespace {

// The value of a section's formula: every nested formula computed on its own first; any failure
// (a formula that is gone, a text that is no number, a division by zero, an error of the
// statement) gives 0.
double bolumFormulu(const mvx::db::Database& db, const FormulDerleyici& fd, qint32 no) {
  // Nested formulas come back through this callback, so the function calls itself once per level.
  // It would not end on a formula that contains itself; FormulHesapla tests for that before the
  // first call.
  const FormulDerleyici::Sonuc s = fd.BolumIfadesi(no, [&](qint32 ic) { return bolumFormulu(db, fd, ic); });
  if (!s.gecerli) return 0.0;
  try {
    // The expression is computed over TBLRAPSONMAAS1, which holds one row per run; if it has no
    // row, the lookup finds nothing and the formula gives 0.
    const QVariant v = db.lookup(QStringLiteral("SELECT %1 FROM TBLRAPSONMAAS1").arg(s.ifade), mvx::db::Params::fromList(s.degerler));
    if (!v.isValid() || v.isNull()) return 0.0;
    return FormulDerleyici::Sayi(v).value_or(0);
  } catch (const mvx::db::DbError& hata) {
    if ((hata.sqliteCode() & 0xff) == 9) throw;
    return 0.0;
  }
}

}  // namespace

// A formula that does not exist gives an invalid value; one that exists gives a number, which is 0
// when it cannot be computed. BolumleriHazirla passes either on to DegerBicimle, which leaves the
// invalid value as it is.
QVariant RaporCalismasi::FormulHesapla(qint32 no) const {
  const auto ogeler = formulOgeleri(db_, no);
  if (!ogeler) return {};
  const FormulDerleyici fd = derleyici(*this);
  // A formula that reaches itself through its nested ones has no value (the editor refuses it).
  if (fd.IcIceMi(no, *ogeler)) return 0.0;
  return bolumFormulu(db_, fd, no);
}

// ---- stages 9 and 10: the order and the output ---------------------------------------------------

void RaporCalismasi::SiralamaOlustur() {
  TabloSil(db_, QStringLiteral("TBLTMPSIRALAMA"));
  // lngPK counts up as the people are inserted, so it becomes each person's place in the chosen
  // order and later queries can sort by it.
  db_.execute(QStringLiteral("CREATE TABLE TBLTMPSIRALAMA (lngPK INTEGER PRIMARY KEY AUTOINCREMENT, lngPerNo LONG)"));
  QString sira;
  // The orders other than PersonelNo end in fld1001 too, so that people who are equal in the
  // leading columns still come in a definite order.
  switch (istek_.secenekler.siralama) {
    case Siralama::PersonelNo: sira = QStringLiteral("fld1001"); break;
    case Siralama::KartNo: sira = QStringLiteral("fld1151, fld1001"); break;
    case Siralama::AdiSoyadi: sira = QStringLiteral("fld1003, fld1004, fld1001"); break;
    case Siralama::SoyadiAdi: sira = QStringLiteral("fld1004, fld1003, fld1001"); break;
    case Siralama::GorevYeri: sira = QStringLiteral("fld1170, fld1001"); break;
  }
  db_.execute(QStringLiteral("INSERT INTO TBLTMPSIRALAMA (lngPerNo) SELECT lngPerNo FROM TBLTOPLANAMAZ1 ORDER BY ") + sira);
}

// Copies the finished rows to the output table in print order. Every element column must be filled
// by now, since later stages work on the copy; rows of people missing from TBLTMPSIRALAMA are
// dropped by the inner join.
void RaporCalismasi::CiktiDetayDoldur(qint32 d) {
  const QList<qint32> sahalar = DegerliSahalar(db_, d, Detay);
  if (sahalar.isEmpty() || !mvx::db::tableExists(db_, QStringLiteral("TBLCIKTIDETAY"))) return;
  QStringList adlar{QStringLiteral("bytMaasTip")}, secilen{QStringLiteral("TBLTMPDETAY.bytMaasTip")};
  for (qint32 e : sahalar) {
    adlar << QStringLiteral("fld%1").arg(e);
    secilen << QStringLiteral("TBLTMPDETAY.fld%1").arg(e);
  }
  // The ORDER BY decides fld0 and so the place of each row in print. With person A before B, both
  // having kinds 1 and 3, separated accounts give A1, B1, A3, B3; otherwise the rows come as A1,
  // A3, B1, B3.
  db_.execute(QStringLiteral("INSERT INTO TBLCIKTIDETAY (%1) SELECT %2 FROM TBLTMPDETAY INNER JOIN TBLTMPSIRALAMA "
                             "ON TBLTMPDETAY.lngPerNo = TBLTMPSIRALAMA.lngPerNo ORDER BY %3")
                  .arg(adlar.join(u", "), secilen.join(u", "),
                       istek_.secenekler.hesaplariAyir
                           ? QStringLiteral("TBLTMPDETAY.bytMaasTip, TBLTMPSIRALAMA.lngPK, TBLTMPDETAY.lngPerNo, TBLTMPDETAY.lngPK")
                           : QStringLiteral("TBLTMPSIRALAMA.lngPK, TBLTMPDETAY.lngPerNo, TBLTMPDETAY.bytMaasTip, TBLTMPDETAY.lngPK")));
  // Row numbers: the report-row field and "Liste Sıra No" print the row's place in the report.
  QStringList atamalar;
  // These elements can only be filled after the insert, because fld0 does not exist before. The
  // update replaces whatever an earlier stage put into their columns.
  for (Cursor c = db_.query(QStringLiteral("SELECT lngDizaynSahaNo FROM TBLSAHA WHERE lngDizaynNo = ? AND bytSection = 2 "
                                           "AND ((bytTip = 1 AND lngSahaNo = 5001) OR (bytTip = 6 AND lngSahaNo = 1)) "
                                           "ORDER BY lngDizaynSahaNo"),
                            {d});
       c.next();)
    atamalar << QStringLiteral("fld%1 = fld0").arg(c.value(0).toInt());
  if (!atamalar.isEmpty()) db_.execute(QStringLiteral("UPDATE TBLCIKTIDETAY SET ") + atamalar.join(u", "));
}

// Runs the detail stages in the order their data needs: the filter first, as rows, values and
// totals are all taken from the tables it reduces; then the rows, which the value stages only
// update. The sorting stage comes last because it copies the completed rows, and the formatting
// works on that copy. CiktiTablolariniOlustur must have made TBLCIKTIDETAY before, or the copying
// and formatting do nothing.
void RaporCalismasi::DetayHazirla(qint32 d) {
  asama(QStringLiteral("Süzgeç"), 55, [&] { SuzgecUygula(d); });
  asama(QStringLiteral("Detay satırları"), 60, [&] {
    DetayTablosuOlustur(d);
    DetaySatirlariEkle();
  });
  asama(QStringLiteral("Detay değerleri"), 65, [&] { DetayDegerleriDoldur(d); });
  asama(QStringLiteral("Rapor sonu toplamları"), 75, [&] { SabitSahalariDoldur(d); });
  asama(QStringLiteral("Ekran girişleri ve metinler"), 78, [&] {
    EkranGirisleriDoldur(d);
    MetinleriDoldur(d);
  });
  asama(QStringLiteral("Formüller"), 85, [&] { DetayFormulleriHesapla(d); });
  asama(QStringLiteral("Sıralama"), 90, [&] {
    SiralamaOlustur();
    CiktiDetayDoldur(d);
    DetayDegerleriniBicimle(d);
  });
}

}  // namespace Dizayn::Calisma
