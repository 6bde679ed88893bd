#pragma once
// Copying the stored constants of the active month (or of every month) from the open payroll
// database into other institutions' payroll databases of the same year.
//
// Only institutions listed in Okullar are written. A target's BORDRO.MDB is made from the payroll
// template when it is missing, the normal way (SablonBul, the file copied into new folders of the
// institution and the year). The current institution (by its number) and any target that is the
// source's own file are skipped. Each institution is written in one unit of work: a failure leaves
// it exactly as it was (a database made for it is removed again) and the others are still copied.
// Values go by column name through the Null-safe readers.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "common/NumaraKusagi.h"
#include "constants/SabitKaydet.h"
#include "platform/db/Database.h"

namespace Sabitler {

// How a copied column is read from the source row.
enum class Okuyucu {
  Para,       // MGenel::NullToCurrency: Null gives 0, four decimals
  Double,     // Null gives 0, every decimal kept
  Metin,      // MGenel::NullToTrimmedString: Null gives "", trimmed
  EvetHayir,  // MGenel::NullToBoolean: Null gives No
  Hayir,      // always No, whatever the source holds
};

struct KopyaSutunu {
  QString sutun;
  Okuyucu okuyucu;
};

// The Sabit_Bilgiler columns the copy to other institutions sets (Sb_Ay included): 132 with
// `ilaveOdemeDahil` (the menu-tree window's constants form), 131 without (the tabbed window's).
QList<KopyaSutunu> KurumKopyaSutunlari(bool ilaveOdemeDahil);

// The per-month tables the copy replaces, in the order it copies them, with their columns.
struct KopyaTablosu {
  QString tablo;
  QList<KopyaSutunu> sutunlar;
};
const QList<KopyaTablosu>& KurumKopyaTablolari();

struct KurumAktarimIstegi {
  mvx::db::Database kaynak;   // the open payroll database (durum().BordroDb)
  mvx::db::Database sabitDb;  // for Okullar
  QString programYolu;
  QString yil;                  // the working year, four characters
  int aktifKurumNo = 0;         // the current institution: never a target
  int ay = 0;                   // the active month
  bool tumAylar = false;        // "Tüm Aylar Aktarılsın"
  bool ilaveOdemeDahil = true;  // also copy Sb_IlaveOdeme_Gostergesi
  // The ticked institutions as the panel listed them (number, name, identity where known): each is
  // written only while it is still at its number and its database is its own (common/KurumKimligi.h).
  QList<Numaralama::KurumKaydi> hedefKurumlar;
  // Called before each institution is written (its name and number), for a progress display.
  std::function<void(int kurumNo, const QString& kurumAdi)> ilerleme;
};

// Copies into each target institution in ascending number order and reports per institution.
// With `tumAylar` every month that has a Sabit_Bilgiler row in the source is copied; a per-month
// table is replaced, in the target, only for the months the source has rows of that table for,
// so the target's other months keep theirs. When the source has no Sabit_Bilgiler row in scope
// nothing is written anywhere and every target is reported as failed.
AktarimRaporu KurumlaraAktar(const KurumAktarimIstegi& istek);

// The path of the payroll database of institution `kurumNo` and year `yil` under `programYolu`
// (an existing file found without regard to letter case, else <folder>/BORDRO.MDB).
QString BordroDbYolu(const QString& programYolu, int kurumNo, const QString& yil);

}  // namespace Sabitler
