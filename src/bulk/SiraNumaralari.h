#pragma once
#include <optional>
// Rewriting the person key of a payroll database: renumbering the persons (Form_PerNo_Duzenleme),
// cancelling persons (Frm_Per_Kayit_Iptal) and moving persons to another institution
// (frmKrmPersonelAktarimi). Each walks every person-keyed table (Sema::KisiTablolari) and each run
// is one unit of work on one connection, the receiving institution's database attached for a
// move: a failure, a stop or a killed program leaves all old or all new numbers, in both
// databases. The photos follow through a journal (Personel::ResimTasimasi).
//
// Numbers (SiraNoDuzenle): the persons in the order given (the screen's grid) get 1, 2, 3, ...;
// the persons who have rows only in other months follow in ascending order of their numbers. The
// map goes into a temporary table and each person-keyed table is rewritten by two statements, old
// to minus new and then minus to plus, so no two rows ever share a key on the way and any number
// works.
//
// Moved numbers: each run is given the list as its screen loaded it (a Numaralama::Yukleme) and,
// inside its unit of work, acts only on the persons who still hold the numbers they were listed
// with; the others are passed over and named (Sonuc::gecilenler). A run that moved numbers raises
// the payroll database's numbering generation before it commits.
//
// Rows of nobody: a row whose number no Personel_Genel row holds would fall to whoever receives
// that number. They are counted first (SahipsizSatirlar) and shown; a run is given the counts the
// user agreed to delete and counts again inside its unit of work: a difference stops it.
//
// Photos: a renumbered person's photo takes the new number; a photo whose number no person holds
// goes to Resim/Sahipsiz; a cancelled person's photo goes to Resim/Iptal under a dated name; a
// moved person's photo goes to the receiving institution's photo folder under the new number.
//
// Runs touch no program state: they receive the period as a value and work on its connections (a
// worker opens its own, mvx::arkaplan::KendiBaglantilari), report to a ListeIlerleme and stop when it
// asks (everything rolled back).

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "common/Donem.h"
#include "common/NumaraKusagi.h"
#include "common/ListeIlerleme.h"
#include "platform/db/Database.h"

namespace Toplu {

// A named moment of a run, for tests that stop the program there: "resim-hazirlik-yarisi",
// "commit-oncesi", "commit-sonrasi", "resim-yerlestirme-yarisi".
using KontrolNoktasi = std::function<void(const QString& nokta)>;

// Rows of a person-keyed table whose number no Personel_Genel row holds.
struct SahipsizSatir {
  QString tablo;
  qint64 sayi = 0;
  bool operator==(const SahipsizSatir&) const = default;
};
// Every person-keyed table's rows of nobody (tables without any are left out). `sema`: "main", or
// an attached database's schema name.
QList<SahipsizSatir> SahipsizSatirlar(const mvx::db::Database& db, const QString& sema = QStringLiteral("main"));
// The question that shows them: the tables and counts, and what Yes and No do.
QString SahipsizSorusu(const QList<SahipsizSatir>& sahipsizler);

// The new numbers of a renumbering: old -> new for every person of the database.
using NumaraHaritasi = QHash<qint32, qint32>;

// Inside the caller's unit of work on `db`: gives every person of the database a number (see
// above) in every person-keyed table; returns the map. `ilerleme` shows each table.
NumaraHaritasi SiraNoDuzenle(const mvx::db::Database& db, const QList<qint32>& sira, mvx::liste::ListeIlerleme& ilerleme);

// ---- the three runs -------------------------------------------------------------------------

struct Sonuc {
  NumaraHaritasi harita;           // the source's renumbering
  QHash<qint32, qint32> aktarilan; // a move: old number in the source -> number in the target
  qint64 silinenSahipsiz = 0;      // rows of nobody deleted
  QStringList resimSorunlari;      // photo moves not done (finished at the next opening)
  QStringList yapilanlar;          // the persons acted on, as listed ("3 - ALİ KAYA")
  QStringList gecilenler;          // listed persons passed over: their numbers moved since the list was made
};

struct SiraNoIstegi {
  QList<qint32> sira;                      // the grid's order
  QList<SahipsizSatir> sahipsizler;        // as shown and agreed to delete
  KontrolNoktasi nokta;
  Numaralama::Yukleme yukleme;             // the list as loaded (AyYukle): the numbers are its rows
};
// "Ka&yıt" of Form_PerNo_Duzenleme.
Sonuc PersonelNumaralariniDuzenle(const Donem& donem, const SiraNoIstegi& istek, mvx::liste::ListeIlerleme& ilerleme);

struct IptalIstegi {
  QList<qint32> iptal;                     // the ticked persons
  QList<qint32> sira;                      // the grid's order (the cancelled ones may stay in it)
  QList<SahipsizSatir> sahipsizler;
  KontrolNoktasi nokta;
  Numaralama::Yukleme yukleme;             // the list as loaded (AyYukle)
};
// "Personelleri İptal Et (F3)" of Frm_Per_Kayit_Iptal: nothing at all when nobody is ticked.
Sonuc PersonelleriIptalEt(const Donem& donem, const IptalIstegi& istek, mvx::liste::ListeIlerleme& ilerleme);

// The receiving institution's payroll database of the working year, brought to the current
// layout through the program's opener (never made): its path. `hedefKurum` is the institution as
// the screen listed it: it must still be at its number and the database its own
// (Numaralama::KurumBaskasinin otherwise). Throws IsHatasi
// "Personellerin aktarılacağı kurumun <yıl> yılı bordro veritabanı yok." when there is none. Run on
// the window's thread (the data check may need it) before the move.
QString HedefHazirla(const Donem& kaynak, const Numaralama::KurumKaydi& hedefKurum);

// Opens the sending institution's payroll database of `kaynak`'s year (kaynak carries the
// institution as the screen listed it: number, name, identity) under connection `baglanti`,
// writable, and checks it is the institution's own (Numaralama::KurumDosyasiDenetle; the
// connection is closed again when it is not). Nothing, with nothing opened, when the institution has
// no database that year. Throws Numaralama::KurumBaskasinin, mvx::db::DbError.
std::optional<mvx::db::Database> KaynakBordroAc(const Donem& kaynak, const QString& baglanti);

// A person to move who is already in the receiving institution (same identity number, any month).
struct KimlikCakismasi {
  qint32 kaynakNo = 0, hedefNo = 0;
  QString tcKimlikNo, adSoyad;
  bool operator==(const KimlikCakismasi&) const = default;
};
QList<KimlikCakismasi> KimlikCakismalari(const Donem& kaynak, const QString& hedefYolu, const QList<qint32>& kisiler);
QString KimlikSorusu(const QList<KimlikCakismasi>& cakismalar);

struct AktarimIstegi {
  // The receiving institution as the screen listed it: checked again, with the database at
  // hedefYolu, right before the move.
  Numaralama::KurumKaydi hedefKurum;
  QString hedefYolu;                       // HedefHazirla's result
  QList<qint32> aktarilacak;               // the ticked persons, in the grid's order
  QList<qint32> sira;                      // the source grid's order
  QList<SahipsizSatir> sahipsizler;
  QList<KimlikCakismasi> kimlikOnayi;      // as shown and agreed
  KontrolNoktasi nokta;
  Numaralama::Yukleme yukleme;             // the source list as loaded (AyYukle)
};
// "Personelleri Aktar" of frmKrmPersonelAktarimi (PersonelleriAktar and KaynakSiraNoDuzenle):
// nothing at all when nobody is ticked.
Sonuc PersonelleriAktar(const Donem& kaynak, const AktarimIstegi& istek, mvx::liste::ListeIlerleme& ilerleme);

}  // namespace Toplu
