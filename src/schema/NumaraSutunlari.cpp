/*
 * Declares which columns hold a person's or an institution's number and answers lookups in that
 * register. The payroll part is taken from the lists in KisiTablolari, so those columns are
 * declared once and appear here by themselves; the remaining entries are written out by hand with
 * their reason. NumaraSutunuBul searches the register by database, table and column, and
 * KurumNumarasiAdiMi judges a column by its name alone, which lets a caller find columns that
 * ought to be declared. Nothing here opens or changes a database.
 */
#include "schema/NumaraSutunlari.h"

#include <QRegularExpression>

#include "schema/KisiTablolari.h"

namespace Sema {

QString VeritabaniAdi(Veritabani v) {
  // There is no default branch, so a compiler that warns about unhandled enum values can point
  // here when a kind is added. A value outside the enum falls through to the empty string.
  switch (v) {
    case Veritabani::Sabit: return QStringLiteral("SABIT");
    case Veritabani::Bordro: return QStringLiteral("BORDRO");
    case Veritabani::Rapor: return QStringLiteral("Rapor");
    case Veritabani::Qoz: return QStringLiteral("Qoz");
    case Veritabani::WebBordro: return QStringLiteral("WebBordro");
    case Veritabani::DizaynCalismasi: return QStringLiteral("dizayn çalışması");
    case Veritabani::SerbestListe: return QStringLiteral("serbest liste");
  }
  return {};
}

const QList<NumaraSutunu>& NumaraSutunlari() {
  static const QList<NumaraSutunu> l = [] {
    using V = Veritabani;
    using T = NumaraTuru;
    using B = NumaraBeyani;
    // The entries are filled by position, and table and column are both strings, so a swapped pair
    // compiles and simply never matches a lookup.
    QList<NumaraSutunu> s;
    // The payroll database: the person-keyed tables' keys and the references, as their own
    // lists declare them (the movers walk those lists).
    for (const KisiTablosu& t : KisiTablolari())
      s << NumaraSutunu{V::Bordro, t.tablo, t.anahtar, T::Kisi, B::Anahtar,
                        QStringLiteral("the person-keyed table's key (KisiTablolari)")};
    // Only the number's column is declared; the name columns beside it (adSutunlari) hold no
    // number and are left out.
    for (const KisiReferansi& r : KisiReferanslari())
      s << NumaraSutunu{V::Bordro, r.tablo, r.sutun, T::Kisi, B::Referans,
                        QStringLiteral("a person named by number, moved by the movers (KisiReferanslari)")};
    // KurumNumarasiAdiMi matches this name by its ending "Kurum_No", so it needs an entry although
    // no mover may touch it; Kod says so.
    s << NumaraSutunu{V::Bordro, QStringLiteral("Sabit_Bilgiler"), QStringLiteral("Sb_Saymanlik_Kurum_No"), T::Kurum, B::Kod,
                      QStringLiteral("the accounting office's own number of the institution, typed by the officer")};
    // The shared database: the institution list and the notes kept by its numbers.
    s << NumaraSutunu{V::Sabit, QStringLiteral("Okullar"), QStringLiteral("OkulNo"), T::Kurum, B::Anahtar,
                      QStringLiteral("the institution list's own number, moved by its cancellation")};
    s << NumaraSutunu{V::Sabit, QStringLiteral("MVX_DUZELTME_KURUMLARI"), QStringLiteral("KurumNo"), T::Kurum, B::Referans,
                      QStringLiteral("the notes of corrected results, moved with their institutions by the cancellation "
                                     "and written or forgotten only for the institution as listed")};
    // The web staging database: the preparation's numbers, checked where the transfer uses them.
    for (const char* t : {"Puantaj", "PuantajToplam", "HazirlikKurumlari"})
      s << NumaraSutunu{V::WebBordro, QString::fromLatin1(t), QStringLiteral("Kurum_No"), T::Kurum, B::Anlik,
                        QStringLiteral("a number of the institution list as the preparation read it "
                                       "(HazirlikKurumlari keeps its name): the transfer takes a number's rows only "
                                       "while that institution still holds it")};
    // HazirlikKurumlari is in the loop above but not in this one: it is declared for its
    // institution number only.
    for (const char* t : {"Puantaj", "PuantajToplam"})
      s << NumaraSutunu{V::WebBordro, QString::fromLatin1(t), QStringLiteral("Per_Sira_No"), T::Kisi, B::Anlik,
                        QStringLiteral("the staged person's key within the file: the transfer finds the payroll "
                                       "person by his identity number, never by it")};
    s << NumaraSutunu{V::WebBordro, QStringLiteral("Kurumlar"), QStringLiteral("SaymanlikKurumNo"), T::Kurum, B::Kod,
                      QStringLiteral("the accounting office's number of the institution in the web payroll's export")};
    // A report designer run's own database: copies made for one run.
    for (const char* c : {"lngPerNo", "Per_Sira_No", "Per_No", "Per_Sira"})
      s << NumaraSutunu{V::DizaynCalismasi, QStringLiteral("*"), QString::fromLatin1(c), T::Kisi, B::Anlik,
                        QStringLiteral("the run's own copy, made from the payroll database in one act on the "
                                       "persons as the criteria screen listed them (a person who moved refuses "
                                       "the run) and read by that run alone, a new file each run")};
    // The "*" makes one entry stand for whichever table of the run's database has the column.
    s << NumaraSutunu{V::DizaynCalismasi, QStringLiteral("*"), QStringLiteral("Sb_MutemetPersonelNo"), T::Kisi, B::Anlik,
                      QStringLiteral("the run's own copy of the month's paymaster, copied in the same act and read by "
                                     "that run alone")};
    // The same column is Anahtar in Okullar of the shared database and Anlik here: the kind of
    // database decides, so a lookup must pass the right one.
    s << NumaraSutunu{V::DizaynCalismasi, QStringLiteral("*"), QStringLiteral("OkulNo"), T::Kurum, B::Anlik,
                      QStringLiteral("the run's own copy of its institution's row, read by that run alone")};
    // A copied outside code stays Kod, as in the payroll database, because it does not go stale
    // when the program's own numbers move.
    s << NumaraSutunu{V::DizaynCalismasi, QStringLiteral("*"), QStringLiteral("Sb_Saymanlik_Kurum_No"), T::Kurum, B::Kod,
                      QStringLiteral("the accounting office's own number of the institution, copied for the run")};
    return s;
  }();
  return l;
}

// The first match wins, so an entry for one table must stand before a "*" entry with the same
// database and column, or it is never reached. For example, any table name with "per_no" in
// DizaynCalismasi finds the "*" entry, while the same column in Bordro needs its own table to
// match. The pointer leads into the static list and stays good for the whole run.
const NumaraSutunu* NumaraSutunuBul(Veritabani v, const QString& tablo, const QString& sutun) {
  for (const NumaraSutunu& s : NumaraSutunlari())
    if (s.veritabani == v && (s.tablo == u"*" || s.tablo.compare(tablo, Qt::CaseInsensitive) == 0) &&
        s.sutun.compare(sutun, Qt::CaseInsensitive) == 0)
      return &s;
  return nullptr;
}

bool KurumNumarasiAdiMi(const QString& sutun) {
  // With no anchor at the start, any prefix is allowed: "HedefKurumNo" matches, while "KurumNotu"
  // fails at the end anchor.
  static const QRegularExpression ad(QStringLiteral("(okul|kurum)_?no$"), QRegularExpression::CaseInsensitiveOption);
  return ad.match(sutun).hasMatch();
}

}  // namespace Sema
