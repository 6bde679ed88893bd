/*
 * Maps a field number to its run table, its column definition and its SQL name. A number goes
 * through TabloBul to a table, then through SutunBul to the definition in that table's column
 * list; SahaSutunu does both steps at once. The two steps differ in strictness: a number may fall
 * in a table's range and still have no column there, so callers that build SQL need the second
 * one. The index behind SutunBul is shared by all callers and filled on its first call.
 */
#include "designer/run/CalismaTablolari.h"

#include <QHash>

namespace Dizayn::Calisma {

// The order of the tests matters, since some single numbers lie inside a later range: 451 would
// also satisfy 251..500 and 1333 would satisfy 1251..1500, but the earlier line takes them.
// Numbers in the gaps, such as 1501 to 2000, and negative ones give Yok.
Tablo TabloBul(qint32 n) {
  if ((n >= 0 && n <= 250) || n == 451 || n == 452) return Tablo::Sabit1;
  if (n >= 251 && n <= 500) return Tablo::Sabit2;
  if ((n >= 1001 && n <= 1250) || (n >= 1332 && n <= 1335)) return Tablo::Toplanamaz1;
  if (n >= 1251 && n <= 1500) return Tablo::Toplanamaz2;
  if (n >= 2001 && n <= 2250) return Tablo::Toplanabilir1;
  if ((n >= 3001 && n <= 3250) || (n >= 3310 && n <= 3313)) return Tablo::RapSonPer1;
  if (n >= 3251 && n <= 3500) return Tablo::RapSonPer2;
  if (n >= 4001 && n <= 4250) return Tablo::RapSonMaas1;
  if (n >= 4251 && n <= 4500) return Tablo::RapSonMaas2;
  if (n >= 5001 && n <= 6000) return Tablo::Diger;
  return Tablo::Yok;
}

QString TabloAdi(Tablo t) {
  switch (t) {
    case Tablo::Sabit1: return QStringLiteral("TBLSABIT1");
    case Tablo::Sabit2: return QStringLiteral("TBLSABIT2");
    case Tablo::Toplanamaz1: return QStringLiteral("TBLTOPLANAMAZ1");
    case Tablo::Toplanamaz2: return QStringLiteral("TBLTOPLANAMAZ2");
    case Tablo::Toplanabilir1: return QStringLiteral("TBLTOPLANABILIR1");
    case Tablo::RapSonPer1: return QStringLiteral("TBLRAPSONPER1");
    case Tablo::RapSonPer2: return QStringLiteral("TBLRAPSONPER2");
    case Tablo::RapSonMaas1: return QStringLiteral("TBLRAPSONMAAS1");
    case Tablo::RapSonMaas2: return QStringLiteral("TBLRAPSONMAAS2");
    case Tablo::Diger: return QStringLiteral("TBLDIGER");
    case Tablo::Yok: break;
  }
  return {};
}

// False for the per-person tables and also for Yok, so a false result does not prove that the
// number has a table.
bool TekDegerli(Tablo t) {
  return t == Tablo::Sabit1 || t == Tablo::Sabit2 || t == Tablo::RapSonPer1 || t == Tablo::RapSonPer2 ||
         t == Tablo::RapSonMaas1 || t == Tablo::RapSonMaas2 || t == Tablo::Diger;
}

const QList<Sutun>& Sutunlar(Tablo t) {
  static const QList<Sutun> bos;
  switch (t) {
    case Tablo::Sabit1: return Sabit1Sutunlari();
    case Tablo::Sabit2: return Sabit2Sutunlari();
    case Tablo::Toplanamaz1: return Toplanamaz1Sutunlari();
    case Tablo::Toplanamaz2: return Toplanamaz2Sutunlari();
    case Tablo::Toplanabilir1: return Toplanabilir1Sutunlari();
    case Tablo::RapSonPer1: return RapSonPer1Sutunlari();
    case Tablo::RapSonPer2: return RapSonPer2Sutunlari();
    case Tablo::RapSonMaas1: return RapSonMaas1Sutunlari();
    case Tablo::RapSonMaas2: return RapSonMaas2Sutunlari();
    case Tablo::Diger: return DigerSutunlari();
    case Tablo::Yok: break;
  }
  return bos;
}

const Sutun* SutunBul(Tablo t, qint32 no) {
  // Table, then field number, to the position in that table's column list. Should a number be
  // listed twice in one table, the later position wins.
  static QHash<int, QHash<qint32, int>> dizinler;  // built once per table, read-only afterwards
  // The initialiser of a local static runs once, even when several threads make the first call
  // together, and it finishes before any lookup below.
  static const bool hazir = [] {
    for (Tablo x : {Tablo::Sabit1, Tablo::Sabit2, Tablo::Toplanamaz1, Tablo::Toplanamaz2, Tablo::Toplanabilir1,
                    Tablo::RapSonPer1, Tablo::RapSonPer2, Tablo::RapSonMaas1, Tablo::RapSonMaas2, Tablo::Diger}) {
      QHash<qint32, int>& d = dizinler[int(x)];
      const QList<Sutun>& s = Sutunlar(x);
      for (int i = 0; i < s.size(); ++i) d.insert(s[i].no, i);
    }
    return true;
  }();
  Q_UNUSED(hazir);
  // constFind adds no entry for an unknown table, so the shared index stays unchanged after it is
  // built.
  const auto tablo = dizinler.constFind(int(t));
  if (tablo == dizinler.cend()) return nullptr;
  const auto it = tablo->constFind(no);
  // The pointer goes into the list Sutunlar returns, so those lists must live on and stay
  // unchanged while callers hold it.
  return it == tablo->cend() ? nullptr : &Sutunlar(t)[*it];
}

const Sutun* SahaSutunu(qint32 sahaNo) { return SutunBul(TabloBul(sahaNo), sahaNo); }

QString SutunAdi(qint32 no) { return QStringLiteral("fld") + QString::number(no); }

// Only a text column carries a width; a Sayi column leaves the switch and becomes a Double.
mvx::db::ColumnDef SutunTanimi(const Sutun& s) {
  switch (s.tur) {
    case SutunTuru::Metin: return {SutunAdi(s.no), mvx::db::ColumnType::Text, s.boyut};
    case SutunTuru::Uzun: return {SutunAdi(s.no), mvx::db::ColumnType::Long};
    case SutunTuru::Sayi: break;
  }
  return {SutunAdi(s.no), mvx::db::ColumnType::Double};
}

}  // namespace Dizayn::Calisma
