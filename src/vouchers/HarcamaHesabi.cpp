// The spending order's calculation ("HESAPLA"): the sums of the ticked payment kinds over the
// ticked persons of the group in force, the derived items, the lines of the tab in view and the
// pension-company and union breakdowns.
//
// The ticked persons go into a temporary table of this connection (HarcamaKisileri), never into a
// table of the payroll database that other users share; it is dropped when the calculation ends.
// Each kind is one query of sums per table (a pension-company or union breakdown one grouped
// query); a column a table does not have yet counts as 0.

#include <QHash>
#include <QSet>

#include "common/Hata.h"
#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "extralessons/EkDersKaydi.h"
#include "extralessons/EkDersTanimlari.h"
#include "platform/db/Schema.h"
#include "vouchers/HarcamaTalimati.h"
#include "vouchers/NakitFisiKaynaklari.h"

namespace Harcama {

using mvx::grid::Sheet;

namespace {

using Alan = Para Toplamlar::*;

// One payment table as Hesap reads it: which of its columns add up to which amount, and by what
// its rows are limited. Hesap::topla turns it into a single SELECT, so a new kind of payment needs
// a new description here and no new query code.
struct Kaynak {
  QString tablo;
  // The column matched against lngKod of the temporary table. The overtime table keeps the
  // person's number under another name and sets its own.
  QString kisiSutunu = QStringLiteral("Per_Sira_No");
  // Read by topla alone: dagit filters on Per_Ay whatever this says, so a table without months
  // must not be given to it.
  bool ayKosulu = true;
  bool yilKosulu = false;   // promotion rows: the working year only
  bool metinTutarlar = false;  // amounts stored as regional text (overtime)
  // The order matters: the SELECT list is built in this order and the result is read back by
  // position. A column may stand under two amounts, as Per_GirisArtisi does under the employer's
  // and the person's pension premium.
  QList<std::pair<Alan, QStringList>> toplamlar;
  QString besSutunu;        // the pension deduction, for the company breakdown
  // The unemployment shares are those of the insured kinds only (the salary tables keep another
  // amount of the civil servants in the same columns); the engine puts the employer's share of
  // the insured into their accrued total.
  bool issizlikSigortalilarin = false;
};

// The long lists are string literals joined by the language, so a piece needs the blank at its
// end; without it the last name of one piece and the first of the next would run together.
// SkipEmptyParts keeps doubled or trailing blanks from giving empty column names.
QStringList sutunlar(const char* liste) { return QString::fromLatin1(liste).split(u' ', Qt::SkipEmptyParts); }

// The monthly salary and the Personel_Kistel table share one column layout, so one description
// serves both and differs in the table name. It is built at the first request for a name and taken
// from the static hash afterwards.
const Kaynak& maasKaynagi(const QString& tablo) {
  static QHash<QString, Kaynak> kaynaklar;
  auto it = kaynaklar.find(tablo);
  if (it != kaynaklar.end()) return *it;
  Kaynak k;
  k.tablo = tablo;
  k.besSutunu = QStringLiteral("Per_BireyselEmeklilikKesintisi");
  k.issizlikSigortalilarin = true;
  k.toplamlar = {
      {&Toplamlar::TAHAKKUK_TOPLAMI, sutunlar("Per_GELIRLERTOPLAMI")},
      {&Toplamlar::KESINTI_TOPLAMI, sutunlar("Per_KESINTILERTOPLAMI")},
      {&Toplamlar::NET_TUTAR, sutunlar("Per_Net")},
      {&Toplamlar::TABAN_AYLIGI, sutunlar("Per_TabanAylik")},
      {&Toplamlar::TAZMINAT_TOPLAMI,
       // Per_Tazminat6 is a social right (below), counted once.
       sutunlar("Per_IsGuclugu Per_Tazminat3 Per_Tazminat4 Per_Tazminat5 Per_Tazminat7 Per_Tazminat8 "
                "Per_Tazminat9 Per_Tazminat10 Per_DilTazminati Per_MakamTazminati Per_EkOdemeTutari")},
      {&Toplamlar::SOSYAL_HAKLAR, sutunlar("Per_AileYardimi Per_CocukYardimi Per_LojmanTazminati Per_TayinBedeli "
                                           "Per_Tazminat6 Per_SendikaYardimi")},
      {&Toplamlar::GELIR_VERGISI, sutunlar("Per_GelirVergisi")},
      {&Toplamlar::AGI, sutunlar("Per_VergiIadesi")},
      {&Toplamlar::DAMGA_VERGISI, sutunlar("Per_DamgaVergisi")},
      {&Toplamlar::DAMGA_MATRAHI, sutunlar("Per_DamgaVergisiMatrahi")},
      {&Toplamlar::BES_KESINTISI, sutunlar("Per_BireyselEmeklilikKesintisi")},
      {&Toplamlar::NAFAKA_KESINTISI, sutunlar("Per_Nafaka")},
      {&Toplamlar::ICRA_KESINTISI, sutunlar("Per_Icra")},
      {&Toplamlar::SENDIKA_KESINTISI, sutunlar("Per_SendikaAidati")},
      {&Toplamlar::YASLIK_DEVLET, sutunlar("Per_YaslilikPrimiDevlet Per_EmekliKesenekDevlet Per_GirisArtisi")},
      {&Toplamlar::SAGLIK_DEVLET, sutunlar("Per_SaglikPrimiDevlet")},
      {&Toplamlar::KISA_VADELI, sutunlar("Per_KisaVadeliDevlet")},
      {&Toplamlar::YASLIK_KISI, sutunlar("Per_YaslilikPrimiKisi Per_EmekliKesenekPersonel Per_GirisArtisi")},
      {&Toplamlar::SAGLIK_KISI, sutunlar("Per_SaglikPrimiKisi")},
      {&Toplamlar::ISSIZLIK_DEVLET, sutunlar("Per_TazminatDevlet")},
      {&Toplamlar::ISSIZLIK_KISI, sutunlar("Per_TazminatPersonel")},
      {&Toplamlar::LOJMAN_KESINTISI, sutunlar("Per_LojmanKesintisi")},
      {&Toplamlar::IKRAZ_KESINTISI, sutunlar("Per_Ikraz")},
      {&Toplamlar::ILKSAN_KESINTISI, sutunlar("Per_Ilksan Per_IlksanIkraz")},
      {&Toplamlar::KEFALET_KESINTISI, sutunlar("Per_Kefalet")},
      {&Toplamlar::DISIPLIN_CEZASI, sutunlar("Per_DisiplinCezasi")},
      {&Toplamlar::ASKERLIK_BORCU, sutunlar("Per_AskerlikBorcu")},
  };
  return *kaynaklar.insert(tablo, k);
}

// Built once, by the lambda that initialises the static. The list has no entry for TABAN_AYLIGI,
// so topla takes nothing out of Ucretler for it and such pay stays inside Ucretler.
const Kaynak& terfiKaynagi() {
  static const Kaynak k = [] {
    Kaynak k;
    k.tablo = QStringLiteral("Personel_Terfii");
    k.yilKosulu = true;
    k.issizlikSigortalilarin = true;
    k.besSutunu = QStringLiteral("Per_BireyselEmeklilikKesintisi");
    k.toplamlar = {
        {&Toplamlar::TAHAKKUK_TOPLAMI, sutunlar("Per_Toplam")},
        {&Toplamlar::KESINTI_TOPLAMI, sutunlar("Per_KesintiToplami")},
        {&Toplamlar::NET_TUTAR, sutunlar("Per_Net")},
        {&Toplamlar::TAZMINAT_TOPLAMI,
         sutunlar("Per_Terfii_IsGuclugu Per_Terfii_Egitim Per_Terfii_OzelHizmet Per_Terfii_Tazminat5 "
                  "Per_Terfii_Tazminat6 Per_Terfii_Tazminat7 Per_Terfii_Tazminat8 Per_Terfii_Tazminat9 "
                  "Per_Terfii_Tazminat10")},
        {&Toplamlar::SOSYAL_HAKLAR, sutunlar("Per_Terfii_Lojman")},
        {&Toplamlar::GELIR_VERGISI, sutunlar("Per_GelirVergisi")},
        {&Toplamlar::DAMGA_VERGISI, sutunlar("Per_DamgaVergisi")},
        {&Toplamlar::DAMGA_MATRAHI, sutunlar("Per_DamgaVergisiMatrahi")},
        {&Toplamlar::BES_KESINTISI, sutunlar("Per_BireyselEmeklilikKesintisi")},
        {&Toplamlar::YASLIK_DEVLET, sutunlar("Per_YaslilikPrimiDevlet Per_Artis_100_1")},
        {&Toplamlar::SAGLIK_DEVLET, sutunlar("Per_SaglikPrimiDevlet")},
        {&Toplamlar::KISA_VADELI, sutunlar("Per_KisaVadeliDevlet")},
        {&Toplamlar::YASLIK_KISI, sutunlar("Per_YaslilikPrimiKisi Per_Artis_100_1")},
        {&Toplamlar::SAGLIK_KISI, sutunlar("Per_SaglikPrimiKisi")},
        {&Toplamlar::ISSIZLIK_DEVLET, sutunlar("Per_TazminatDevlet")},
        {&Toplamlar::ISSIZLIK_KISI, sutunlar("Per_TazminatPersonel")},
        {&Toplamlar::KEFALET_KESINTISI, sutunlar("Per_Tasarruf_2")},
    };
    return k;
  }();
  return k;
}

// Extra lesson pay. The unemployment shares are summed over all the ticked persons here, because
// issizlikSigortalilarin keeps its default. hesapla reads this table for the month itself and,
// where the extra lessons are calculated separately, once more under month index 98 or 99.
const Kaynak& ekDersKaynagi() {
  static const Kaynak k = [] {
    Kaynak k;
    k.tablo = QStringLiteral("Ekders_Hesaplari");
    k.besSutunu = QStringLiteral("BireyselEmeklilikKesintisi");
    k.toplamlar = {
        {&Toplamlar::TAHAKKUK_TOPLAMI, sutunlar("TahakkukToplami")},
        {&Toplamlar::KESINTI_TOPLAMI, sutunlar("KesintiToplami")},
        {&Toplamlar::NET_TUTAR, sutunlar("NetTutar")},
        {&Toplamlar::UCRET_TOPLAMI_DYK, sutunlar("UcretToplami_DYK")},
        {&Toplamlar::GELIR_VERGISI, sutunlar("GelirVergisi")},
        {&Toplamlar::AGI, sutunlar("AsgariGecimIndirimi")},
        {&Toplamlar::DAMGA_VERGISI, sutunlar("DamgaVergisi")},
        {&Toplamlar::DAMGA_MATRAHI, sutunlar("DamgaVergisiMatrahi")},
        {&Toplamlar::BES_KESINTISI, sutunlar("BireyselEmeklilikKesintisi")},
        {&Toplamlar::NAFAKA_KESINTISI, sutunlar("NafakaKesintisi")},
        {&Toplamlar::ICRA_KESINTISI, sutunlar("IcraKesintisi")},
        {&Toplamlar::YASLIK_DEVLET, sutunlar("SGK_YaslilikPrimiDevlet")},
        {&Toplamlar::SAGLIK_DEVLET, sutunlar("SGK_SaglikPrimiDevlet")},
        {&Toplamlar::KISA_VADELI, sutunlar("SGK_KisaVadeliDevlet")},
        {&Toplamlar::YASLIK_KISI, sutunlar("SGK_YaslilikPrimiKisi")},
        {&Toplamlar::SAGLIK_KISI, sutunlar("SGK_SaglikPrimiKisi")},
        {&Toplamlar::ISSIZLIK_DEVLET, sutunlar("SGK_IssizlikDevlet")},
        {&Toplamlar::ISSIZLIK_KISI, sutunlar("SGK_IssizlikKisi")},
    };
    return k;
  }();
  return k;
}

// Education allowance. besSutunu stays empty: hesapla asks for no company breakdown of this kind,
// though the pension deduction itself is summed into BES_KESINTISI.
const Kaynak& egitimKaynagi() {
  static const Kaynak k = [] {
    Kaynak k;
    k.tablo = QStringLiteral("Personel_Egitim_Odenegi");
    k.ayKosulu = false;  // one row per person and year: every row of the person
    k.toplamlar = {
        {&Toplamlar::TAHAKKUK_TOPLAMI, sutunlar("Per_GelirToplami")},
        {&Toplamlar::KESINTI_TOPLAMI, sutunlar("Per_KesintiToplami")},
        {&Toplamlar::NET_TUTAR, sutunlar("Per_NetTutar")},
        {&Toplamlar::DAMGA_VERGISI, sutunlar("Per_DamgaVergisiTutari")},
        {&Toplamlar::DAMGA_MATRAHI, sutunlar("Per_Tutar")},
        {&Toplamlar::BES_KESINTISI, sutunlar("Per_BES_Kesintisi")},
        {&Toplamlar::YASLIK_DEVLET, sutunlar("Per_YaslilikPrimiDevlet")},
        {&Toplamlar::SAGLIK_DEVLET, sutunlar("Per_SaglikPrimiDevlet")},
        {&Toplamlar::KISA_VADELI, sutunlar("Per_KisaVadeliDevlet")},
        {&Toplamlar::YASLIK_KISI, sutunlar("Per_YaslilikPrimiKisi")},
        {&Toplamlar::SAGLIK_KISI, sutunlar("Per_SaglikPrimiKisi")},
    };
    return k;
  }();
  return k;
}

// Overtime. Its amounts are text, which SQLite cannot total: an amount written 12,50 would be read
// up to the comma and count as 12. metinTutarlar therefore makes topla fetch the rows and convert
// them one by one.
const Kaynak& fazlaMesaiKaynagi() {
  static const Kaynak k = [] {
    Kaynak k;
    k.tablo = QStringLiteral("Personel_FazlaMesai");
    k.kisiSutunu = QStringLiteral("Per_No");
    k.metinTutarlar = true;
    k.toplamlar = {
        {&Toplamlar::TAHAKKUK_TOPLAMI, sutunlar("tahToplami")},
        {&Toplamlar::KESINTI_TOPLAMI, sutunlar("toplamKesinti")},
        {&Toplamlar::NET_TUTAR, sutunlar("eleGecen")},
        {&Toplamlar::GELIR_VERGISI, sutunlar("gelirVergisi")},
        {&Toplamlar::DAMGA_VERGISI, sutunlar("damgaVergisi")},
        {&Toplamlar::DAMGA_MATRAHI, sutunlar("toplamUcret")},
        {&Toplamlar::YASLIK_DEVLET, sutunlar("YaslilikPrimiDevlet")},
        {&Toplamlar::SAGLIK_DEVLET, sutunlar("SaglikPrimiDevlet")},
        {&Toplamlar::KISA_VADELI, sutunlar("KisaVadeliDevlet")},
        {&Toplamlar::YASLIK_KISI, sutunlar("YaslilikPrimiKisi")},
        {&Toplamlar::SAGLIK_KISI, sutunlar("SaglikPrimiKisi")},
    };
    return k;
  }();
  return k;
}

// The ticked persons of the calculation, in a temporary table of the connection; dropped however
// the calculation ends. Their numbers are the act's: made only inside it, so each number is still
// its listed person's while the sums read it.
class SeciliKisiler {
 public:
  // The temporary table is visible on one connection alone, so eylem.db() has to be the connection
  // the sums run on through donem_.BordroDb. The kind, company and union are taken from the hidden
  // columns of the grid, not read again from the database.
  SeciliKisiler(const Numaralama::ListeEylemi& eylem, const Sheet& personel) : db_(eylem.db()) {
    // A table of an earlier run can still be there, since the destructor does not run when this
    // constructor throws. Without this drop the CREATE below would then fail.
    db_.execute(QStringLiteral("DROP TABLE IF EXISTS temp.HarcamaKisileri"));
    // The TR collation on the union name also rules the GROUP BY in dagit, so names that are equal
    // under it fall into one group.
    db_.execute(QStringLiteral("CREATE TEMP TABLE HarcamaKisileri (lngKod INTEGER PRIMARY KEY, Per_Ucretli INTEGER, "
                               "Per_BES_Sirketi INTEGER, Per_Sendika_Adi TEXT COLLATE TR)"));
    // The savepoint turns the inserts into one unit: SQLite need not commit per person, and a
    // failure half way leaves no partial list behind.
    db_.execute(QStringLiteral("SAVEPOINT HarcamaKisileri"));
    try {
      for (int r = 1; r <= personel.maxRows(); ++r) {
        if (!personel.isTicked(r, 4)) continue;
        // OR IGNORE keeps a number that is listed twice to one row, so the join in dagit cannot
        // count its payments double. A blank or unreadable number becomes 0, as does a blank
        // company code.
        db_.execute(QStringLiteral("INSERT OR IGNORE INTO temp.HarcamaKisileri VALUES (?, ?, ?, ?)"),
                    {qlonglong(personel.text(r, 1).trimmed().toLongLong()), personel.text(r, 5).trimmed().toInt(),
                     personel.text(r, 6).trimmed().toInt(), personel.text(r, 7).trimmed()});
      }
      db_.execute(QStringLiteral("RELEASE HarcamaKisileri"));
    } catch (...) {
      // ROLLBACK TO undoes the inserts but leaves the savepoint itself open; the RELEASE after it
      // is what closes it. Without that the connection would stay inside a transaction.
      db_.execute(QStringLiteral("ROLLBACK TO HarcamaKisileri"));
      db_.execute(QStringLiteral("RELEASE HarcamaKisileri"));
      throw;
    }
  }
  // An exception leaving a destructor would end the program, so a failed drop is swallowed; the
  // next calculation drops the table before it makes its own.
  ~SeciliKisiler() {
    try {
      db_.execute(QStringLiteral("DROP TABLE IF EXISTS temp.HarcamaKisileri"));
    } catch (...) {
    }
  }
  // A copy would drop the table in its destructor while the other object still needs it.
  SeciliKisiler(const SeciliKisiler&) = delete;
  SeciliKisiler& operator=(const SeciliKisiler&) = delete;

 private:
  mvx::db::Database db_;
};

// Turns a Kaynak and a month index into queries. A SeciliKisiler must be alive during topla and
// dagit, because their queries read its temporary table. The Donem is held by reference and has to
// outlive this object.
class Hesap {
 public:
  Hesap(const Donem& donem, int grup) : donem_(donem), grup_(grup) {}

  // The sums of one kind for month index `ay`.
  Toplamlar topla(const Kaynak& k, int ay) {
    Toplamlar t;
    const QSet<QString>& var = sutunlari(k.tablo);
    if (var.isEmpty()) return t;  // no such table yet: nothing to sum
    mvx::db::Params p;
    const QString kosul = kosulu(k, ay, p);
    // Text amounts: a column the table lacks is selected as NULL rather than left out, so the
    // position of the columns after it does not shift. The index i then runs through the amounts
    // in the same nested order that built the list.
    if (k.metinTutarlar) {
      QStringList secilen;
      for (const auto& [alan, cs] : k.toplamlar)
        for (const QString& c : cs) secilen << (var.contains(c.toLower()) ? mvx::db::quoteIdentifier(c) : QStringLiteral("NULL"));
      auto c = donem_.BordroDb.query(QStringLiteral("SELECT %1 FROM %2 %3").arg(secilen.join(u','), k.tablo, kosul), p);
      while (c.next()) {
        int i = 0;
        for (const auto& [alan, cs] : k.toplamlar)
          for (int j = 0; j < cs.size(); ++j) t.*alan += MGenel::NullToCurrency(c.value(i++));
      }
    } else {
      // One expression per amount, so the result has as many columns as k.toplamlar has entries.
      // The two unemployment amounts get the insured-persons condition where the source asks for
      // it.
      QStringList ifadeler;
      for (const auto& [alan, cs] : k.toplamlar)
        ifadeler << toplam(var, cs, k.issizlikSigortalilarin && issizlikAlani(alan) ? sigortaliKosulu(k) : QString());
      auto c = donem_.BordroDb.query(QStringLiteral("SELECT %1 FROM %2 %3").arg(ifadeler.join(u','), k.tablo, kosul), p);
      // An aggregate query without GROUP BY gives one row even when no payment matches, and TOTAL
      // then gives 0.0 instead of NULL.
      if (c.next()) {
        int i = 0;
        for (const auto& [alan, cs] : k.toplamlar) t.*alan = para(c.value(i++));
      }
    }
    // The derived amounts, per kind. The employer's premiums, the unemployment share included, are
    // in the accrued total and have their own expense lines.
    const Para isverenPrimleri = t.YASLIK_DEVLET + t.KISA_VADELI + t.SAGLIK_DEVLET + t.ISSIZLIK_DEVLET;
    // Ucretler is what remains of the accrued total once the parts with lines of their own are
    // taken out, so that the lines add up to it again. With 1000 accrued, 200 base pay, 205
    // employer's premiums, 150 compensation, 50 social rights and no DYK pay it is 395, and
    // TumOdemeler is 795.
    t.Ucretler = t.TAHAKKUK_TOPLAMI - t.TABAN_AYLIGI - isverenPrimleri - t.TAZMINAT_TOPLAMI - t.SOSYAL_HAKLAR -
                 t.UCRET_TOPLAMI_DYK;
    t.TumOdemeler = t.TAHAKKUK_TOPLAMI - isverenPrimleri;
    t.SGKPrimi = t.YASLIK_DEVLET + t.KISA_VADELI;
    t.SGKSaglikPrimi = t.SAGLIK_DEVLET;
    // The relief has a line of its own that is added to the net, so it is put back into the tax
    // and the deductions first. Tax 80 with relief 20 becomes 100, and deductions 300 become 320;
    // with 1000 gross the lines give 1000 - 320 + 20 = 700. NET_TUTAR is left as stored.
    t.KESINTI_TOPLAMI += t.AGI;
    t.GELIR_VERGISI += t.AGI;
    return t;
  }

  // Sums of `sutun` per value of the scratch column `grupSutunu` (company code or union name).
  QList<std::pair<QString, Para>> dagit(const Kaynak& k, int ay, const QString& sutun, const QString& grupSutunu) {
    QList<std::pair<QString, Para>> l;
    const QSet<QString>& var = sutunlari(k.tablo);
    // An empty list also results when the table is missing or the source names no pension column,
    // since neither is found among the names.
    if (!var.contains(sutun.toLower())) return l;
    mvx::db::Params p;
    // The parameters are positional: the month has to be added before the year, as the question
    // marks stand in the text below.
    p.add(ay);
    QString yil;
    if (k.yilKosulu && var.contains(QStringLiteral("per_yil"))) {
      yil = QStringLiteral(" AND h.Per_Yil = ?");
      p.add(donem_.CalismaYili);
    }
    // The condition is written out here instead of using kosulu, because in a join the columns
    // need the prefix h or k to be unambiguous. Persons without a company or union come back as a
    // group too; the callers find no grid row for it.
    auto c = donem_.BordroDb.query(
        QStringLiteral("SELECT k.%1, TOTAL(h.%2) FROM %3 h JOIN temp.HarcamaKisileri k ON k.lngKod = h.%4 "
                       "WHERE h.Per_Ay = ?%5 AND %6 GROUP BY k.%1")
            .arg(grupSutunu, sutun, k.tablo, k.kisiSutunu, yil, GrupKosulu(grup_, QStringLiteral("k.Per_Ucretli"))),
        p);
    while (c.next()) l << std::pair{MGenel::NullToTrimmedString(c.value(0)), para(c.value(1))};
    return l;
  }

 private:
  static Para para(const QVariant& v) { return v.isNull() ? Para() : Para::fromDoubleBankers(v.toDouble()); }

  // The sum of the columns; with `kosul`, only over the rows that meet it.
  static QString toplam(const QSet<QString>& var, const QStringList& cs, const QString& kosul = {}) {
    // A TOTAL per column rather than one over a+b+c: TOTAL passes over NULL, whereas a NULL in one
    // column would make the whole sum of that row NULL and lose its other amounts. The CASE has no
    // ELSE for the same reason, so rows that fail the condition give NULL and are passed over.
    QStringList parcalar;
    for (const QString& c : cs)
      if (var.contains(c.toLower()))
        parcalar << (kosul.isEmpty() ? QStringLiteral("TOTAL(%1)").arg(mvx::db::quoteIdentifier(c))
                                     : QStringLiteral("TOTAL(CASE WHEN %1 THEN %2 END)").arg(kosul, mvx::db::quoteIdentifier(c)));
    // With none of the columns present the literal 0 still fills the amount's place in the SELECT
    // list.
    return parcalar.isEmpty() ? QStringLiteral("0") : parcalar.join(u'+');
  }

  static bool issizlikAlani(Alan a) { return a == &Toplamlar::ISSIZLIK_DEVLET || a == &Toplamlar::ISSIZLIK_KISI; }

  // The row's person is of an insured kind (paid with SGK premiums and an unemployment share).
  static QString sigortaliKosulu(const Kaynak& k) {
    return QStringLiteral("%1 IN (SELECT lngKod FROM temp.HarcamaKisileri WHERE Per_Ucretli IN (%2))")
        .arg(k.kisiSutunu, NakitFisi::SgkSigortaliTurListesi());
  }

  QString kosulu(const Kaynak& k, int ay, mvx::db::Params& p) {
    // The condition that is true for all rows lets the later parts begin with AND, whichever of
    // them apply.
    QString s = QStringLiteral("WHERE 1 = 1");
    if (k.ayKosulu) {
      s += QStringLiteral(" AND Per_Ay = ?");
      p.add(ay);
    }
    // A table that does not have the year column yet is read without the year limit; naming the
    // column would make the query fail.
    if (k.yilKosulu && sutunlari(k.tablo).contains(QStringLiteral("per_yil"))) {
      s += QStringLiteral(" AND Per_Yil = ?");
      p.add(donem_.CalismaYili);
    }
    return s + QStringLiteral(" AND %1 IN (SELECT lngKod FROM temp.HarcamaKisileri WHERE %2)")
                   .arg(k.kisiSutunu, GrupKosulu(grup_));
  }

  // Column names of a table in lower case, because SQLite compares them without regard to case and
  // contains() does not. A missing table is remembered as an empty set. The memory lasts as long
  // as this Hesap, so the next calculation sees columns added meanwhile.
  const QSet<QString>& sutunlari(const QString& tablo) {
    auto it = sutunlar_.find(tablo);
    if (it != sutunlar_.end()) return *it;
    QSet<QString> s;
    if (const std::optional<mvx::db::TableInfo> t = mvx::db::readTable(donem_.BordroDb, tablo))
      for (const mvx::db::ColumnInfo& c : t->columns) s.insert(c.name.toLower());
    return *sutunlar_.insert(tablo, s);
  }

  const Donem& donem_;
  int grup_;
  QHash<QString, QSet<QString>> sutunlar_;
};

QString tutarMetni(const Para& p) { return MGenel::FormatAmount2(QVariant::fromValue(p)); }

}  // namespace

// Collects the numbers of the ticked persons and lets ListeEylemi run hesapla with them. A
// NumaraKaydi thrown on the way is caught here, the stale amounts are removed and the caller is
// told by an exception.
void HarcamaTalimati::CMD_HESAPLA_Click() {
  const QString rutin = QStringLiteral("Frm_Harcama_Talimati:CMD_HESAPLA_Click");
  QList<qint32> numaralar;
  for (int r = 1; r <= personel_.maxRows(); ++r)
    if (personel_.isTicked(r, 4)) numaralar << qint32(personel_.text(r, 1).trimmed().toLongLong());
  try {
    Numaralama::ListeEylemi::calistir(yukleme_, numaralar, rutin,
                                      [this](const Numaralama::ListeEylemi& eylem) { hesapla(eylem); });
  } catch (const Numaralama::NumaraKaydi& e) {
    // Nothing of a list whose persons moved is shown: the amounts are emptied and the group's
    // persons listed anew (a caller's preset persons are its screen's to list).
    hesabiBosalt();
    if (onAyarliKisiler_) throw;
    PersonelDoldur(true);
    // Thrown anew after the list was refilled: it carries the same moved persons, but with this
    // routine's name and the text for a list that was read again.
    throw Numaralama::NumaraKaydi(e.kayanlar(), rutin, Numaralama::ListeRetSonucu(true));
  }
}

// Empties what a calculation writes for the tab in view: the totals, both breakdown columns and
// the four amount columns. The layout texts of the lines stay.
void HarcamaTalimati::hesabiBosalt() {
  toplamlar_ = {};
  besTutari.clear();
  sendikaTutari.clear();
  bes_.clear(mvx::grid::CellRange::column(3));
  sendika_.clear(mvx::grid::CellRange::column(2));
  Sheet& s = detay(sekme_);
  {
    Sheet::UpdateBatch toplu(s);
    for (int r = 1; r <= s.maxRows(); ++r)
      for (int c : {4, 7, 8, 9}) s.setText(r, c, QString());
  }
  sekmeToplamlari_[size_t(sekme_)] = {};
}

// The order is fixed: the temporary table first, since the queries below depend on it, then the
// reset, the ticked kinds and last the lines of the tab. kisiler is a local so that the table
// lives until the end of the function, also when a query throws.
void HarcamaTalimati::hesapla(const Numaralama::ListeEylemi& eylem) {
  const SeciliKisiler kisiler(eylem, personel_);
  // The kinds are added onto these values and onto the amounts in the grids, so a second
  // calculation without this reset would double them.
  toplamlar_ = {};
  besTutari.clear();
  sendikaTutari.clear();
  bes_.clear(mvx::grid::CellRange::column(3));
  sendika_.clear(mvx::grid::CellRange::column(2));
  Para besToplam, sendikaToplam;

  Hesap h(donem_, aktifGrup_);
  auto besDagit = [&](const Kaynak& k, int ay) {
    for (const auto& [kod, tutar] : h.dagit(k, ay, k.besSutunu, QStringLiteral("Per_BES_Sirketi")))
      for (int r = 1; r <= bes_.maxRows(); ++r)
        if (bes_.text(r, 1).trimmed() == kod) {
          // The running amount per company is kept in the grid cell as text and read back for the
          // next kind: 100 from the salary and 50 from a promotion give 150. besToplam grows only
          // where a row took the amount, so it equals what the grid shows.
          bes_.setText(r, 3, tutarMetni(MGenel::NullToCurrency(bes_.text(r, 3)) + tutar));
          besToplam += tutar;
        }
  };
  auto sendikaDagit = [&](const Kaynak& k, int ay) {
    for (const auto& [ad, tutar] : h.dagit(k, ay, QStringLiteral("Per_SendikaAidati"), QStringLiteral("Per_Sendika_Adi")))
      for (int r = 1; r <= sendika_.maxRows(); ++r)
        if (INFRA::UpperTr(sendika_.text(r, 1).trimmed()) == INFRA::UpperTr(ad)) {
          sendika_.setText(r, 2, tutarMetni(MGenel::NullToCurrency(sendika_.text(r, 2)) + tutar));
          sendikaToplam += tutar;
        }
  };
  auto tur = [&](const Kaynak& k, int ay, bool besIle, bool sendikaIle) {
    toplamlar_ += h.topla(k, ay);
    if (besIle) besDagit(k, ay);
    if (sendikaIle) sendikaDagit(k, ay);
  };

  const int ay = donem_.Ay;
  const Kaynak& maas = maasKaynagi(QStringLiteral("Personel_Aylik_Hesap"));
  const Kaynak& kistel = maasKaynagi(QStringLiteral("Personel_Kistel"));
  // The special kinds exclude one another and the ordinary ones, a rule isaretle keeps for the
  // ticks; the first match wins here. The ordinary kinds in the last branch are added up together.
  if (isaretli(Tur::FMesai)) {
    tur(fazlaMesaiKaynagi(), ay, false, false);
  } else if (isaretli(Tur::EOdenegi)) {
    if (aktifGrup_ == 1) {
      // For group 1 the allowance is not read from a table but comes from the amounts held by the
      // form, which OnAyarla can set. An amount of 1000 with a stamp tax of 8 gives a net of 992.
      toplamlar_.Ucretler = toplamlar_.TumOdemeler = toplamlar_.DAMGA_MATRAHI = YOLLUK_TUTARI;
      toplamlar_.DAMGA_VERGISI = YOLLUK_DAMGA;
      toplamlar_.NET_TUTAR = YOLLUK_TUTARI - YOLLUK_DAMGA;
    } else {
      tur(egitimKaynagi(), ay, false, false);
    }
  } else if (isaretli(Tur::GeciciGorev) || isaretli(Tur::SurekliGorev)) {
    // Travel expenses have no query and no deduction: the net equals the amount paid.
    toplamlar_.Ucretler = toplamlar_.TumOdemeler = toplamlar_.NET_TUTAR = YOLLUK_TUTARI;
  } else {
    if (isaretli(Tur::Maas)) tur(maas, ay, true, true);
    if (isaretli(Tur::Kistel)) tur(kistel, ay, true, true);
    if (isaretli(Tur::Terfi)) tur(terfiKaynagi(), ay, true, false);
    if (isaretli(Tur::Fark))
      for (int i = 0; i < farkAylari_.size(); ++i) {
        if (!farkSecili_.value(i)) continue;
        // The arrears month is the fifth and sixth character of the list text, and its salary rows
        // stand 12 further on: month 3 is read at index 15. Text that is no number gives 0 and is
        // passed over.
        const int no = farkAylari_.at(i).mid(4, 2).trimmed().toInt();
        if (no > 0) tur(maas, 12 + no, true, true);
      }
    if (isaretli(Tur::EkDers)) {
      tur(ekDersKaynagi(), ay, true, false);
      // The separately calculated extra lessons stand under index 98, or under 99 when the working
      // month is January.
      if (Module_EkDers::AyriHesaplanir(donem_)) tur(ekDersKaynagi(), ay == 1 ? 99 : 98, true, false);
    }
  }
  besTutari = tutarMetni(besToplam);
  sendikaTutari = tutarMetni(sendikaToplam);
  satirlariDoldur(sekme_);
}

// Writes toplamlar_ into the lines by item name. Lines without an item are passed over, and a name
// that is not a known item loses its deduction amounts while column 4 keeps its text.
void HarcamaTalimati::satirlariDoldur(int sekme) {
  Sheet& s = detay(sekme);
  {
    Sheet::UpdateBatch toplu(s);
    for (int r = 1; r <= s.maxRows(); ++r) {
      const QString kalem = s.text(r, 1).trimmed();
      if (kalem.isEmpty()) continue;
      const std::optional<Para> tutar = toplamlar_.kalemTutari(kalem);
      if (!tutar) {
        for (int c : {7, 8, 9}) s.setText(r, c, QString());
      } else if (BrutKalemi(kalem)) {
        s.setText(r, 4, tutarMetni(*tutar));
      } else {
        // The stamp tax is the one item shown with its base and rate; the other deductions have
        // those two cells emptied so that no earlier text remains.
        const bool damga = kalem == u"Damga Vergisi";
        s.setText(r, 7, damga ? tutarMetni(toplamlar_.DAMGA_MATRAHI) : QString());
        s.setText(r, 8, damga ? MGenel::NullToTrimmedString(QVariant::fromValue(DAMGA_ORANI)) : QString());
        s.setText(r, 9, tutarMetni(*tutar));
      }
    }
  }
  SekmeToplamlari& t = sekmeToplamlari_[size_t(sekme)];
  // These four come straight from the table totals, while the call below adds up what the lines
  // show. An amount whose item has no line on the tab therefore appears as a difference between
  // the two.
  t.bBrut = tutarMetni(toplamlar_.TAHAKKUK_TOPLAMI);
  t.bKesinti = tutarMetni(toplamlar_.KESINTI_TOPLAMI);
  t.bAgi = tutarMetni(toplamlar_.AGI);
  t.bNet = tutarMetni(toplamlar_.NET_TUTAR);
  SatirToplamlariniHesapla(sekme);
}

// Adds up the texts of the grid, not toplamlar_, so that edited amounts and deleted lines count.
// An item that is neither gross, Agi nor a known deduction is left out.
void HarcamaTalimati::SatirToplamlariniHesapla(int sekme) {
  const Sheet& s = detay(sekme);
  SekmeToplamlari& t = sekmeToplamlari_[size_t(sekme)];
  t.brut = t.kesinti = t.agi = Para();
  for (int r = 1; r <= s.maxRows(); ++r) {
    const QString kalem = s.text(r, 1).trimmed();
    if (kalem.isEmpty()) continue;
    if (BrutKalemi(kalem))
      t.brut += MGenel::NullToCurrency(s.text(r, 4));
    else if (kalem == u"Agi")
      t.agi += MGenel::NullToCurrency(s.text(r, 9));
    else if (KesintiKalemi(kalem))
      t.kesinti += MGenel::NullToCurrency(s.text(r, 9));
  }
  t.net = t.brut - t.kesinti + t.agi;
}

}  // namespace Harcama
