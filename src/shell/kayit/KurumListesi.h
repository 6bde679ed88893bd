#pragma once
// The institution list (table Okullar of SABIT.MDB) without a window: reading it, saving the
// names typed into the selection grid, and cancelling an institution together with its folder and
// setting files. Choosing the working institution (which opens its payroll database and tells the
// user) is the selection screen's: shell/giris/KurumListesi.h.
//
// An institution's number is its place in the list: institution n owns the folder
// <program folder>/n (its year folders and payroll databases) and the files whose names carry n
// ("Sevk3.ini", "DNO3.dat", "NKFS3.INI"; the one list of them is common/KurumDosyalari.h).
// Numbers have no gaps: cancelling one moves every later institution down by one, rows, folders
// and files alike.
//
// Adding, renaming and cancelling institutions need the administrator (tested by the code that
// writes); any user may choose an institution.

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "common/NumaraKusagi.h"
#include "platform/db/Database.h"

namespace KurumListesi {

// Longest name saved (the width of Okullar.OkulAdi).
inline constexpr int kAdUzunlugu = 50;
// The search list hides the number behind this many blanks after the name.
inline constexpr int kAramaBosluk = 200;

struct Kurum {
  int no = 0;
  QString adi;  // trimmed; Null reads as empty
};

// The rows of Okullar with OkulNo above 0, in number order.
QList<Kurum> KurumlariOku(const mvx::db::Database& sabitDb);

// The search-list item of an institution: its name, kAramaBosluk blanks and its number.
QString AramaMetni(const Kurum& kurum);
// The number at the end of a search item (its last five characters); 0 when they hold none.
int AramaNumarasi(const QString& oge);

// The name saved for a typed one: trimmed, cut to kAdUzunlugu characters, trimmed again.
QString KaydedilecekAd(const QString& yazilan);

// The duty group of institution `no`: its GorevGrubu; no row, Null or 0 give 1.
int GorevGrubu(const mvx::db::Database& sabitDb, int no);

// The list as a screen loaded it: the shared database's numbering generation (Numaralama::Kusak)
// and the rows, read together. An institution is known by its name at its number as loaded.
struct Liste {
  qint64 kusak = -1;  // -1: never loaded (every save is refused)
  QList<Kurum> kurumlar;
  // The name of institution `no` as loaded; empty: no row.
  QString adi(int no) const;
};
Liste ListeyiOku(const mvx::db::Database& sabitDb);

struct KayitSonucu {
  // Existing institutions whose changed name was not saved (the user is not the administrator).
  QList<int> reddedilenler;
  // Rows typed into empty rows that were not added (the user is not the administrator).
  QList<int> eklenmeyenler;
  // Rows another user changed since the list was loaded: what is stored now, and what the user
  // typed (not saved): "2 - YENİ AD (yazdığınız ESKİ AD kaydedilmedi)".
  QStringList cakisanlar;
  // The numbers moved since the list was loaded (an institution cancellation, a restore): nothing
  // was saved.
  bool listeDegisti = false;
  qint64 kusak = -1;  // the generation the save was checked against
};
// Saves the names of the grid in one unit of work: adlar[n - 1] is the text of row n (institution
// n), cut with KaydedilecekAd. Only the rows the user changed are written (the typed name differs
// from `yuklenen`'s); an empty name is passed over and its row, if any, stays as it was. Inside
// the unit of work the list is checked against `yuklenen`: when its generation moved nothing is
// saved (listeDegisti); a row another user changed since is not written (cakisanlar). A missing row
// is added (OkulNo, OkulAdi) and an existing row renamed only for the administrator (the user
// `kullanici` is tested here, by the code that writes). Throws mvx::db::DbError on a database
// failure (nothing is then saved).
KayitSonucu ListeyiKaydet(const mvx::db::Database& sabitDb, const Liste& yuklenen, const QStringList& adlar,
                          const QString& kullanici);

// ---- choosing the working institution ---------------------------------------------------------

// The first 16 bytes of every SQLite database.
bool VeritabaniDosyasiMi(const QString& dosya);
// What keeps the file at `dosya` from being opened as a database (a link, FIFO or device at its
// name or beside it), named with what to do; empty: nothing.
QString VeritabaniDosyasiSorunu(const QString& dosya);

// The name stored for institution `no` (trimmed; Null reads as empty); nullopt: no row.
std::optional<QString> KayitliAd(const mvx::db::Database& sabitDb, int no);

// Whether two institution names are the same name: blanks simplified, letter case ignored.
bool AyniAd(const QString& a, const QString& b);

// ---- cancelling an institution ----------------------------------------------------------------

// The folder that keeps a cancelled institution's data: "<no>ESKI_yyyyMMddHHmmss".
QString EskiKlasorAdi(int no, const QDateTime& zaman);

enum class IptalDurumu {
  Yapildi,
  Reddedildi,  // the user is not the administrator
  Kilitli,     // another user is cancelling an institution
  Kullaniliyor,  // another copy has an institution of the folder open (IptalSonucu::kullananlar)
  Degisti,     // the number no longer holds the institution shown (IptalSonucu::neden)
  Hatali,      // a step failed; everything was put back
};
struct IptalSonucu {
  IptalDurumu durum = IptalDurumu::Hatali;
  int adim = 0;    // the step that failed: 0 before the institution's folder, 1 its own data,
                   // 2 renumbering the later institutions
  QString neden;   // what failed (and anything that could not be put back)
  QStringList kullananlar;  // Kullaniliyor: who has which institution open
  // Kullaniliyor / Kilitli: the marks behind it that the program cannot judge (left on another
  // computer, unreadable); the officer may take them over (KlasorKilidi::Kaldir) and try again.
  QList<Numaralama::KurumIsareti> belirsizler;
};

// Renames a file or folder; false when it could not (an existing target is never replaced).
using Tasiyici = std::function<bool(const QString& kaynak, const QString& hedef)>;
bool DosyaTasi(const QString& kaynak, const QString& hedef);

// The points of a cancel that an observer is told of (tests stop the work there as a crash would).
enum class IptalAsamasi {
  TasimalarBasliyor,  // the journal is written, no move made yet
  TasimalarBitti,     // every move made and recorded, the rows not changed yet
};
using AsamaBildirimi = std::function<void(IptalAsamasi)>;

struct GunlukSonucu {
  enum Durum { Yok, Tamamlandi, GeriAlindi, Kilitli, Hatali };
  Durum durum = Yok;
  QString neden;  // what could not be done
};
// Finishes or undoes a cancel that a crash interrupted, from its journal in the program folder:
// a cancel whose moves were all made gets its rows changed (unless they were), one whose moves
// were under way has them undone. The journal goes when this is done. Nothing to do without a
// journal; another program holding kurum.lock leaves it alone (Kilitli).
GunlukSonucu YarimKalanIptaliTamamla(const mvx::db::Database& sabitDb, const QString& programYolu);

// Cancels institution `kurum` (its number and its name as the screen showed it; `kusak` the
// generation of the list it was shown in, -1: not known):
//   * nothing is done when the number no longer holds that name, or, the generation having moved,
//     when the name is no proof (another institution bears it too): IptalDurumu::Degisti, `neden`
//     saying where the institution is now;
//   * its folder becomes EskiKlasorAdi(no, zaman) and its files (KurumDosyalari, in whatever
//     letter case they are) move into that folder (older cancelled folders are never touched);
//   * every later institution i moves down to i - 1: folder, files and Okullar row;
//   * its Okullar row is deleted.
// Every move is planned first and the rows' change is tried (and rolled back, the institution
// checked inside it); the plan is written
// to a journal in the program folder (kurum_iptal.gunluk) before the first move; the rows are
// changed in one unit of work only after every move is made. When any step fails the moves
// already made are undone in reverse order, so folders, files and rows are exactly as before; a
// crash in between leaves the journal, from which the next start (YarimKalanIptaliTamamla) or the
// next cancel finishes or undoes the work. Held by the lock file <program folder>/kurum.lock
// against a second cancel at the same time (a lock left by a program that is gone is taken
// over); refused while another copy has an institution or the selection open (its use mark; the
// marks `kendiIsaretleri` are the caller's own). Shows no message.
IptalSonucu KurumuIptalEt(const mvx::db::Database& sabitDb, const QString& programYolu, const Kurum& kurum,
                          const QString& aktifKullanici,
                          const QDateTime& zaman = QDateTime::currentDateTime(),
                          const Tasiyici& tasi = DosyaTasi, const AsamaBildirimi& asama = {},
                          qint64 kusak = -1, const QStringList& kendiIsaretleri = {});

// The message of a failed cancel step (IptalSonucu::adim).
QString IptalHataMesaji(int adim);

}  // namespace KurumListesi
