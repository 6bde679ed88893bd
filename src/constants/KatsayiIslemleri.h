#pragma once
// The database side of the two coefficient screens (frmMaasKatsayilari and
// Frm_SabitBilgilerSGK) and of the constants editor's institution and officer fields: plain
// functions, no widgets.
//
// Both screens write a subset of a month's constants: some Sabit_Bilgiler columns and some of
// the per-month band tables. A save or a copy into one month is one unit of work; a copy into
// several months reports per month what was done (Sabitler::AktarimRaporu).

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "constants/SabitBilgileri.h"
#include "constants/SabitKaydet.h"
#include "constants/SabitTablolari.h"
#include "common/Donem.h"
#include "platform/db/Database.h"

namespace Katsayi {

// What a coefficient screen writes into a month: the named columns of `kayit` and the band
// tables it holds (std::nullopt: the screen does not show that table, which is then left alone).
struct KatsayiKaydi {
  Sabitler::SabitBilgileri kayit;  // kayit.Sb_Ay is replaced by the month written
  QStringList sutunlar;
  std::optional<std::vector<Sabitler::GelirVergisiDilimi>> vergiDilimleri;  // grid rows
  std::optional<std::vector<Sabitler::LojmanTazminati>> lojmanTazminatlari;
  std::optional<std::vector<Sabitler::EmekliTazminatOrani>> emekliTazminatOranlari;
  // The paymaster as the screen holds him (Sabitler::MutemetYuklemesi).
  Numaralama::Yukleme mutemet;
};

// Writes `k` into month `ay` in one unit of work: the row (added when missing, with its four
// approval flags False) and the tables held. Returns true when the row was added. Throws
// mvx::db::DbError / std::invalid_argument; the month is then left as it was.
bool AyaYaz(const mvx::db::Database& bordroDb, int ay, const KatsayiKaydi& k);

// The save of the SGK constants screen: the month's row and tables (AyaYaz) and the program's
// institution's name and ministry school code (KurumBilgileriYaz) in one unit of work over the
// payroll and the shared database: both are written or neither (another user holding either file,
// a full disk: nothing changed, the error thrown). What it wrote, for the note the screen shows.
struct EkranKaydi {
  bool yeniSatir = false;      // the month had no row: one was added
  bool kurumYazildi = false;   // the institution's row was written (false: it is no longer listed)
};
EkranKaydi EkraniKaydet(const Donem& donem, int ay, const KatsayiKaydi& k, const QString& kurumAdi,
                        const QString& mebsisNo);
// The note of such a save: "ŞUBAT/2026 ayının sabit bilgileri ... kaydedildi." naming what was
// stored.
QString KayitNotu(const EkranKaydi& kayit, const QString& ayAdi, const QString& kurumAdi, const QString& mebsisNo);

// Writes `k` into each month (ascending, each once), one unit of work per month; a failing month
// is left as it was and reported, the others are still written.
Sabitler::AktarimRaporu AylaraYaz(const mvx::db::Database& bordroDb, const QList<int>& aylar, const KatsayiKaydi& k);


// ---- the shared database ----------------------------------------------------------------------

struct Kurum {
  int no = 0;
  QString ad;  // trimmed
};
// The institutions of Okullar by number.
std::vector<Kurum> KurumlariOku(const mvx::db::Database& sabitDb);
// The trimmed ministry school code (OkulMebsisNo) of the institution; empty when none.
QString MebsisNoOku(const mvx::db::Database& sabitDb, int kurumNo);
// Stores the name and ministry school code (both trimmed) of the program's institution of `donem`
// (its shared database, its number), checked inside the unit of work to be still under its number
// as chosen (Numaralama::KurumBirimi): moved, nothing is written and IsHatasi names where it is
// now. True when a row changed.
bool KurumBilgileriYaz(const Donem& donem, const QString& ad, const QString& mebsisNo);
// The same for the name alone (the constants editor's save, inside its unit over both files).
bool KurumAdiYaz(const Donem& donem, const QString& ad);

// The work-branch list: "" first, then "<code as 00>-<trimmed name>" in code order.
QStringList IsKollariListesi(const mvx::db::Database& sabitDb);
// The same, or the empty item alone for an older shared database without the list.
QStringList IsKollariListesiVarsa(const mvx::db::Database& sabitDb);
// The code of a list item: its first two characters read as a number (0 for the empty item).
int IsKoluKodu(const QString& oge);
// The index of the first item whose code is `kod`; 0 (the empty item) when none.
int IsKoluIndeksi(const QStringList& liste, int kod);

// ---- officers ----------------------------------------------------------------------------------

struct PersonelBilgisi {
  QString ad, soyad, gorev;  // trimmed
};
// The person's row of month `ay` in Personel_Genel; std::nullopt when none.
std::optional<PersonelBilgisi> PersonelBul(const mvx::db::Database& bordroDb, long personelNo, int ay);

// ---- messages -----------------------------------------------------------------------------------

// The question before a copy to months: each caption followed by ", ", then
// " Ayına Aktarım Yapılacaktır.", a line break and "Devam Etmek İstiyor musunuz?".
QString AyAktarimSorusu(const QStringList& ayAdlari);
// The report of a copy: one line per target, its name, what was done or why it failed.
QString AktarimRaporuMetni(const Sabitler::AktarimRaporu& rapor, const std::function<QString(int)>& hedefAdi);
// True when every target of the report was done.
bool HepsiYapildi(const Sabitler::AktarimRaporu& rapor);

}  // namespace Katsayi
