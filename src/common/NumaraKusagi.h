#pragma once
// Numbers that move under an open screen.
//
// A person's number (Per_Sira_No) and an institution's number (OkulNo) are positions, not
// identities: a person cancellation, a transfer between institutions, a renumbering, a restore
// and an institution cancellation move them while another copy on the shared program folder
// has them on screen. Whatever moves numbers raises the database's numbering generation (the
// payroll database's for persons, the shared database's for institutions) in the same unit of
// work as the move. The generation is the database's own header integer (`PRAGMA user_version`),
// so no table layout changes and every copy sees it at once; the restore of a database sets it
// above both the replaced and the restored file's.
//
// A write keyed by person numbers runs in a KisiBirimi: the payroll database's unit of work that
// takes what the screen loaded (a Yukleme: the generation and, where the screen knows them, the
// persons as loaded). Inside the unit of work (so no other copy can move a number between the
// check and the write) it refuses with NumaraKaydi when the generation moved and a listed person
// no longer holds his number, or, for a write that listed nobody, when the generation moved at
// all. The refusal names each person whose number moved and where he is now. A bulk operation
// carries the persons it listed, sorts them inside its unit of work (Ayir), acts on those who
// still hold their numbers and names the others.
//
// The institution list: a copy keeps the shared database's generation read when it chose its
// institution; before it opens a payroll database by number it checks it
// (KurumDenetle). A copy that has an institution open, or the institution selection on screen,
// holds a use mark in the program folder (KurumKullanimi); the institution cancellation does not
// run while another copy holds one.

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "common/CakismaDenetimi.h"
#include "common/Donem.h"
#include "common/Hata.h"
#include "common/YazmaTurleri.h"
#include "common/KlasorKilidi.h"
#include "platform/db/Database.h"
#include "platform/db/UnitOfWork.h"
#include "platform/db/WriteGuard.h"

namespace Numaralama {

// ---- the generation -----------------------------------------------------------------------------

// The numbering generation of a database (payroll or shared).
qint64 Kusak(const mvx::db::Database& db);
// Raises it by one. Only inside the caller's unit of work on `db`, so the move and the raise
// are kept together or not at all (outside one: std::logic_error).
void Yukselt(const mvx::db::Database& db);
// The restore's put-back: called before the file `hedef` is overwritten by the restored member
// `uye`, gives the member a generation above both its own and `hedef`'s, so that whatever a copy
// loaded before the restore is refused afterwards. Nothing when `hedef` is no database yet.
void GeriYuklemedenOnce(const QString& uye, const QString& hedef);
// The same for a database built aside to replace `hedef` (the year-end's new year): written
// inside the caller's unit of work on `yeni` (outside one: std::logic_error), so the generation
// goes in with the build's own commit and costs no commit of its own.
void YerineGecerken(const mvx::db::Database& yeni, const QString& hedef);

// ---- the kinds of work that may write numbered rows (common/YazmaTurleri.h) ----------------------

// A declared kind's number (std::logic_error for Birim::Kisi, which is never declared).
int beyan(Birim tur);
// The unit of work of a declared kind (see Birim): writes that do not go through a KisiBirimi say
// which work they are.
class YazmaBirimi {
 public:
  // Birim::Kisi is not declared: only KisiBirimi and Cakisma::KisiKaydet, which check, open it.
  YazmaBirimi(const mvx::db::Database& db, Birim tur) : is_(db, beyan(tur)) {}
  void commit() { is_.commit(); }
  void rollback() noexcept { is_.rollback(); }
  bool isActive() const { return is_.isActive(); }

 private:
  mvx::db::GuardedUnit is_;
};
// Work of a declared kind under way on `db` without a unit of its own (inside the caller's unit).
class YazmaTuru {
 public:
  YazmaTuru(const mvx::db::Database& db, Birim tur) : kapsam_(db, beyan(tur)) {}

 private:
  mvx::db::KindScope kapsam_;
};
// The columns outside the person-keyed tables that hold a person's number as a value (the month's
// paymaster, Sabit_Bilgiler.Sb_MutemetPersonelNo): the one declaration the movers
// (Sema::KisiReferanslari) read, kept here so that the write guard can read it too (the database
// layer guards single columns: GuardedTable::column). Their writers run in a checked person unit
// (KisiReferansTuru, below) or in work that makes the row from the file's own rows.
struct KisiReferansSutunu {
  QString tablo;
  QString sutun;
  // The columns beside it that hold that person's name as the row was given it (the paymaster's
  // name on the signatures): a person no longer in the database takes his name off with his number.
  QStringList adSutunlari = {};
};
const QList<KisiReferansSutunu>& KisiReferansSutunlari();
// The guarded tables of a payroll database and of the shared database, with the kinds that may
// write each. Registered with the database layer for every connection opened (once per program).
mvx::db::WriteGuard BordroKorumasi();
mvx::db::WriteGuard SabitKorumasi();
void YazmaDenetimiKur();

// ---- persons ------------------------------------------------------------------------------------

// What a screen loaded its persons' data with.
struct Yukleme {
  qint64 kusak = -1;              // -1: never loaded (every write is refused)
  QList<Cakisma::Kisi> kisiler;   // the persons it writes, as loaded (may be empty)
};
// The generation now, with the persons `kisiler` as the caller read them.
Yukleme Yukle(const mvx::db::Database& bordroDb, QList<Cakisma::Kisi> kisiler = {});
// The generation now, with the person holding `siraNo` in month `ay` now (nobody: no person).
Yukleme KisiYukle(const mvx::db::Database& bordroDb, qint32 siraNo, int ay);

// A write whose rows carry their persons as loaded (identity number, names): the persons decide
// alone, whatever the generation.
Yukleme Kimlikle(QList<Cakisma::Kisi> kisiler);

// Every person of month `ay` as he stands now, with the generation: a list screen's load.
Yukleme AyYukle(const mvx::db::Database& bordroDb, int ay);
// Of a list screen's load (AyYukle), the one person listed at `siraNo`: the load of a write of his
// rows alone (a KisiBirimi). Nobody listed there: the generation alone.
Yukleme Kisinin(const Yukleme& liste, qint32 siraNo);

// A listed person who no longer holds his number.
struct Kayan {
  Cakisma::Kisi kisi;                // as listed
  std::optional<qint32> simdikiNo;   // his number in the month now, when he is still there
  QString numaradaki;                // who holds his listed number now (empty: nobody)
  // His number's holder has his name, but without identity numbers a name proves who he is only
  // where it is unique in the month (as loaded and now): not so here, so nothing is his.
  bool adiTekDegil = false;
  // "4 - FATMA NUR: şimdi 3 numarada" / "... bu ayda artık kayıtlı değil; 4 numara şimdi HASAN TAŞ'ın".
  QString metin() const;
};

// Where the person `kisi` is in his month now: his number, else std::nullopt. The identity number
// decides where the listed person and a row carry one, otherwise the first name and surname.
std::optional<qint32> NeredeBul(const mvx::db::Database& bordroDb, const Cakisma::Kisi& kisi);
// A listed person a bulk write passed over, for its note: where he is now ("4 - FATMA NUR: şimdi 3
// numarada", Kayan::metin), or "4 - FATMA NUR" when he is still at his number.
QString GecilenMetni(const mvx::db::Database& bordroDb, const Cakisma::Kisi& kisi);
// The listed persons who no longer hold their numbers, in the order given.
QList<Kayan> Kayanlar(const mvx::db::Database& bordroDb, const QList<Cakisma::Kisi>& kisiler);
// The same against `simdiki`, every person of month `ay` as read by the caller inside its unit of
// work (AyYukle): the persons of that month are told from it, with no query per person (a run over
// many persons keeps an AyDenetimi instead, AyDenetimi.h); another month's person is read as above.
QList<Kayan> Kayanlar(const mvx::db::Database& bordroDb, const QList<Cakisma::Kisi>& kisiler, const Yukleme& simdiki,
                      int ay);

struct Ayrim {
  QList<Cakisma::Kisi> tutanlar;  // still at their numbers
  QList<Kayan> kayanlar;          // the others
  QStringList kayanMetinleri() const;
};
// The listed persons sorted: for a bulk operation, inside its unit of work.
Ayrim Ayir(const mvx::db::Database& bordroDb, const QList<Cakisma::Kisi>& kisiler);

// The numbers a bulk operation was given (rows of its list), sorted inside its unit of work: a
// number whose person as listed (in `yuklenen`) still holds it is kept; one whose person moved,
// or (the generation having moved) one listed without its person, is passed over. A Yukleme never
// loaded refuses everything (NumaraKaydi).
struct Secilenler {
  QList<qint32> numaralar;   // kept, in the order given
  QList<Kayan> gecilenler;   // passed over
  QStringList gecilenMetinleri() const;
  // The kept persons' names as listed ("3 - ALİ KAYA"; the number alone where the list named
  // nobody at it), put together when asked: a run of thousands does not need them.
  QStringList adlar() const;
  // By numaralar: the person listed at each (none where the list named nobody).
  QList<std::optional<Cakisma::Kisi>> listelenenler;
};
Secilenler ListeDenetle(const mvx::db::Database& bordroDb, const Yukleme& yuklenen, const QList<qint32>& numaralar,
                        const QString& rutin = {});
// The same against `simdiki`, every person of month `ay` with the generation as read by the caller
// inside its unit of work (AyYukle): the listed persons of that month are found in it, with no
// query per person; a person listed in another month is read as above.
Secilenler ListeDenetle(const mvx::db::Database& bordroDb, const Yukleme& yuklenen, const QList<qint32>& numaralar,
                        const Yukleme& simdiki, int ay, const QString& rutin = {});

// ---- the person a screen shows -------------------------------------------------------------------

// A screen's person is who it is, not a number: a screen that loads the person it has on display
// again by number (after an action, a write, a run) first asks where he is now.
struct KisiYeri {
  std::optional<qint32> no;    // his number now; nothing: he is no longer in his month
  std::optional<Kayan> kayan;  // set when he no longer holds the number he was shown at
  bool kaydi() const { return kayan.has_value(); }
  // He is gone: the screen's message naming him ("... bu ayda artık kayıtlı değil ..."); empty
  // while he has a number.
  QString yokMetni() const;
};
// Where the person `gosterilen` (as the screen shows him: number, month and, as loaded, identity
// number and names) is now: the identity number decides where there is one, else the names
// (NeredeBul); the generation is not trusted for it, one indexed read tells. A person shown by a
// bare number (neither identity number nor name) is whoever holds it.
KisiYeri KisiYeriBul(const mvx::db::Database& bordroDb, const Cakisma::Kisi& gosterilen);
// The reload of the person a screen shows, the one way every such reload goes: finds him
// (KisiYeriBul) and, when he has a number, `yukle(no)` loads the screen's data at it and returns
// the Yukleme it read them with (generation and holder read before the data, as KisiYukle). When
// numbers moved between the search and the load (the load's holder is not he), it searches and
// loads again; numbers that keep moving throw IsHatasi. Nothing is loaded when he is gone. The
// screen then takes the load's holder as its person (identity number, names as stored).
KisiYeri KisiyiYenidenYukle(const mvx::db::Database& bordroDb, const Cakisma::Kisi& gosterilen,
                            const std::function<Yukleme(qint32 no)>& yukle, const QString& rutin = {});

// The refusal of a write whose persons' numbers moved: nothing was written.
class NumaraKaydi : public IsHatasi {
 public:
  NumaraKaydi(QList<Kayan> kayanlar, const QString& rutin = {});
  // The refusal of an act that writes nothing (a list, a file, a mail of a list's persons):
  // `sonuc` says what was not done and how to go on (ListeRetSonucu, common/ListeKisileri.h).
  NumaraKaydi(QList<Kayan> kayanlar, const QString& rutin, const QString& sonuc);
  const QList<Kayan>& kayanlar() const { return kayanlar_; }

 private:
  QList<Kayan> kayanlar_;
};
QString RetMetni(const QList<Kayan>& kayanlar);
// The same with its closing sentences `sonuc` in place of the write's.
QString RetMetni(const QList<Kayan>& kayanlar, const QString& sonuc);
// The refusal of work on an institution whose number moved since it was chosen or listed (another
// copy cancelled an institution or restored the list): nothing was written, and the message says
// where the institution is now and how to go on. A foreseen refusal, as NumaraKaydi.
class KurumKaymasi : public IsHatasi {
 public:
  explicit KurumKaymasi(const QString& mesaj, const QString& rutin = {}) : IsHatasi(mesaj, rutin) {
    ongorulenRetOlarakIsaretle();
  }
};

// The unit of work of every write keyed by person numbers (see above). Throws NumaraKaydi from
// its constructor, with nothing written.
class AyDenetimi;

class KisiBirimi {
 public:
  KisiBirimi(const mvx::db::Database& bordroDb, const Yukleme& yuklenen, const QString& rutin = {});
  // A write over rows of a list (`numaralar`, rows of `yuklenen`): never refused for a moved row;
  // secilenler() tells which numbers to write and whom to name as passed over (ListeDenetle).
  KisiBirimi(const mvx::db::Database& bordroDb, const Yukleme& yuklenen, const QList<qint32>& numaralar,
             const QString& rutin = {});
  // A write of persons given by identities (Kimlikle) inside a run's unit of work, checked against
  // the month `ay` the run read once inside that unit (as the first form checks them, with no
  // query per person). Outside a unit of work: std::logic_error (the run's read would not hold).
  KisiBirimi(const mvx::db::Database& bordroDb, const Yukleme& yuklenen, const AyDenetimi& ay,
             const QString& rutin = {});
  const Secilenler& secilenler() const { return secilenler_; }
  bool yazilacak(qint32 no) const { return secilenler_.numaralar.contains(no); }
  KisiBirimi(const KisiBirimi&) = delete;
  KisiBirimi& operator=(const KisiBirimi&) = delete;
  void commit() { is_.commit(); }
  // A write that moves numbers itself (a restore aside) raises the generation through this.
  void numaralarKaydi() { Yukselt(db_); }

 private:
  mvx::db::Database db_;
  mvx::db::GuardedUnit is_;
  Secilenler secilenler_;
};

// A row that keeps a person's number as a value (a column of KisiReferansSutunlari: the month's
// paymaster) is written inside the caller's unit of work on the payroll database while one of these
// lives: work of kind Kisi, after the check. `no` is the number the row is given, `yuklenen` the
// person at it as the screen loaded or chose him (KisiYukle). Number 0 names nobody and is let
// through. Otherwise the person loaded must still hold `no` (else NumaraKaydi naming where he is
// now, nothing written); a number loaded with nobody at it (or never loaded) is refused once the
// generation moved. Outside a unit of work, or a load of another number: std::logic_error.
class KisiReferansTuru {
 public:
  KisiReferansTuru(const mvx::db::Database& bordroDb, qint32 no, const Yukleme& yuklenen, const QString& rutin = {});
  // A row written with its reference columns left out (given no value, or not changed): it names nobody.
  explicit KisiReferansTuru(const mvx::db::Database& bordroDb) : KisiReferansTuru(bordroDb, 0, Yukleme{}) {}
  KisiReferansTuru(const KisiReferansTuru&) = delete;
  KisiReferansTuru& operator=(const KisiReferansTuru&) = delete;

 private:
  std::optional<mvx::db::KindScope> kapsam_;
};

// ---- institutions -------------------------------------------------------------------------------

// The program's institution was chosen (ProgramDonemi::KurumAyarla): the shared database's
// generation now is kept with it (a closed database: read at the first opening).
void KurumSecildi(const Donem& donem);
// The same with the generation the choice was made against (the selection's list as loaded and
// checked inside the unit of work of its save): a cancellation after it is seen by KurumDenetle.
void KurumSecildi(const Donem& donem, qint64 kusak);
// Before the program's payroll database of `donem.KurumNo` is opened: when the shared database's
// generation moved since the institution was chosen, the institution must still be under its
// number (its name as chosen); then the generation is taken as the new one. Otherwise throws
// IsHatasi naming where the institution is now.
void KurumDenetle(const Donem& donem);
// Where the institution named `ad` is in the list now: " X kurumu şimdi 2 numarada." or
// " X kurumu artık listede yok." (empty for an empty name).
QString KurumNerede(const mvx::db::Database& sabitDb, const QString& ad);

// An institution as a screen listed it, and what a screen that writes institutions' rows by
// number loaded: the shared database's generation, read before the rows, with the institutions as
// listed. A default one (never loaded) writes nothing.
struct KurumKaydi {
  int no = 0;
  QString ad;
  QString kimlik;  // its identity (Okullar.OkulKimligi) as listed; empty: known by its name as listed
};
struct KurumYuklemesi {
  qint64 kusak = -1;
  QList<KurumKaydi> kurumlar;
};
// The generation now, then every institution of the list (number, name, identity) as it stands.
KurumYuklemesi KurumlariYukle(const mvx::db::Database& sabitDb);

// The unit of work of a write to the institution list (Birim::Kurum); nothing else opens the kind
// (YazmaBirimi and YazmaTuru refuse it). Given the shared database alone: a writer that moves or
// makes institution numbers itself (the selection screen's list, the institution cancellation, the
// restore's keeping of the list). Given the program's period: a write of its own institution's row
// by number, checked inside the unit as KurumDenetle checks (moved: IsHatasi naming where the
// institution is now, nothing written). Given a screen's load (KurumYuklemesi): a write of listed
// institutions' rows by number; inside the unit, when the generation moved since the load, a listed
// institution whose number no longer holds its name as listed is not to be written (yazilacak) and
// is named where it is now (gecilenler); a load never made writes nothing.
class KurumBirimi {
 public:
  explicit KurumBirimi(const mvx::db::Database& sabitDb);
  explicit KurumBirimi(const Donem& donem);
  KurumBirimi(const mvx::db::Database& sabitDb, const KurumYuklemesi& yuklenen);
  KurumBirimi(const KurumBirimi&) = delete;
  KurumBirimi& operator=(const KurumBirimi&) = delete;
  void commit() { is_.commit(); }
  bool yazilacak(int no) const { return yazilacak_.contains(no); }
  // "İKİNCİ OKUL (2): İKİNCİ OKUL kurumu artık listede yok."
  const QStringList& gecilenler() const { return gecilenler_; }

 private:
  mvx::db::GuardedUnit is_;
  QSet<int> yazilacak_;
  QStringList gecilenler_;
};
// The same check of one listed institution inside the caller's own unit of work on the shared
// database (a save that writes other tables of it in the same unit): work of kind Kurum while it
// lives; the institution `no` of `yuklenen` no longer under its number (or never loaded) throws
// IsHatasi naming where it is now, before anything of it is written.
class KurumTuru {
 public:
  KurumTuru(const mvx::db::Database& sabitDb, const KurumYuklemesi& yuklenen, int no, const QString& rutin = {});
  // The program's own institution (as KurumBirimi(donem)) written through `db` (the shared
  // database, or a connection it is attached to).
  KurumTuru(const mvx::db::Database& db, const Donem& donem);

 private:
  std::optional<mvx::db::KindScope> kapsam_;
};

// A copy's mark that it has an institution of the program folder open (or the institution
// selection on screen, kurumNo 0): a KlasorKilidi mark under <program folder>/Oturumlar held while
// the mark lives, its note naming the user and the institution.
class KurumKullanimi {
 public:
  // `yil`: the working year of the payroll database it has open (0: not told).
  KurumKullanimi(const QString& programYolu, const QString& kullanici, int kurumNo, const QString& kurumAdi,
                 int yil = 0);
  ~KurumKullanimi();
  KurumKullanimi(const KurumKullanimi&) = delete;
  KurumKullanimi& operator=(const KurumKullanimi&) = delete;
  bool tutuluyor() const;
  QString yol() const;  // the lock file

 private:
  struct Ic;
  std::unique_ptr<Ic> ic_;
};
// Another copy's use mark, as it records itself.
struct KurumIsareti {
  QString yol;                // the lock file
  KlasorKilidi::Sahip sahip;
  // "ALİ (3 - UCUNCU OKUL, bilgisayar PC2, 17.12.2026 09:10 tarihinden beri)";
  // on the selection: "ALİ (Kurum Seçimi ekranında, bilgisayar PC2, ...)".
  QString metin() const;
};
// The marks of the other copies (not this program's own period, not the marks `haric`) that have
// an institution of the folder open or the institution selection on screen; marks whose program is
// gone (on this computer) are removed. Marks the program cannot judge (another computer, an
// unreadable record) are among them: sahip.belirsiz().
QList<KurumIsareti> KurumIsaretleri(const QString& programYolu, const QStringList& haric = {});
// Their texts.
QStringList KurumuAcikOlanlar(const QString& programYolu, const QStringList& haric = {});
// The other copies that have year `yil` of institution `kurumNo` open (as KurumuAcikOlanlar names them).
QStringList KurumYiliAcikOlanlar(const QString& programYolu, int kurumNo, int yil);
// The year-end's hold on the year it builds (a lock file in the year's folder): a copy does not open
// that year's payroll database while it is held (ProgramKullanimiAl refuses), and the year-end does
// not build a year another copy has open (the constructor throws IsHatasi naming them).
class YilDevriKilidi {
 public:
  YilDevriKilidi(const QString& programYolu, int kurumNo, const QString& yilKlasoru, int yil);
  ~YilDevriKilidi();
  YilDevriKilidi(const YilDevriKilidi&) = delete;
  YilDevriKilidi& operator=(const YilDevriKilidi&) = delete;

 private:
  std::unique_ptr<KlasorKilidi::Kilit> kilit_;
};
// The mark of the program-wide period (the institution of the main window): taken when its payroll
// database opens, left when it closes.
void ProgramKullanimiAl(const Donem& donem, const QString& kullanici);
void ProgramKullanimiBirak();
// The program's state of this unit as at start (the mark left, no institution chosen): with resetDurum.
void Sifirla();

}  // namespace Numaralama
