#pragma once
// The program's users (table Kullanici of SABIT.MDB): the login check, the built-in
// administrator's row, new users, password changes and deletion.
//
// A password is kept only as a salted PBKDF2-SHA256 digest: SifreOzeti holds the 32-byte digest
// and SifreTuzu the 16-byte random salt of the user, both as hexadecimal text; the iteration
// count is kSifreTurSayisi. A digest of a lower count (an older version's) is written again at
// the count of today at the user's next successful login; a stored count above
// kEnCokOkunanTurSayisi is no digest of the program's (a planted row would make each login take
// seconds) and matches nothing. The old clear column kullanicisifre is read only for rows imported
// from older files: the first successful login of such a user stores the digest and empties it.
// Passwords are compared in constant time and never shown, logged or written in the clear.
// A password is used as typed (never trimmed), up to kEnCokSifreUzunlugu characters for setting
// and for typing alike; a longer one is refused with a message, never cut. Older versions kept
// the trimmed password: their digests and imported clear passwords also accept the typed
// password without its surrounding blanks.
//
// The functions that a screen runs show their messages through the message service (with the
// texts the users know) and return what happened, so that the screen only moves the focus.

#include <QDateTime>
#include <QByteArray>
#include <QString>
#include <functional>

#include "platform/db/Database.h"

namespace Kullanicilar {

// The built-in administrator: every right without rights rows; the only user who deletes users
// and saves rights.
inline constexpr const char* kYonetici = "nuvex";
inline constexpr int kAdUzunlugu = 20;
inline constexpr int kEnAzSifreUzunlugu = 6;
inline constexpr int kEnCokSifreUzunlugu = 128;
inline constexpr int kSifreTurSayisi = 600000;            // OWASP's count for PBKDF2-HMAC-SHA256
inline constexpr int kEnCokOkunanTurSayisi = 1'000'000;
inline constexpr int kEskiSifreTurSayisi = 100000;         // the count of older versions
inline constexpr int kTuzUzunlugu = 16;

// True when the trimmed name is the administrator's, letter case included ("NUVEX" is not).
bool YoneticiMi(const QString& kullaniciAdi);

// The administrator's password used to make its row when SABIT.MDB has none: the environment
// variable MAVROLIX_YONETICI_SIFRESI when it is set and not empty, else "zomef".
QString YoneticiVarsayilanSifresi();

struct SifreKaydi {
  QString ozet;  // SifreOzeti: hexadecimal digest
  QString tuz;   // SifreTuzu: hexadecimal salt
};
// Digest of the password with a new random salt (or the salt and count given, for tests of the
// format and of older records).
SifreKaydi SifreOzetle(const QString& sifre, const QByteArray& tuz = {}, int tur = kSifreTurSayisi);
// True when the password gives the stored digest (constant-time comparison). A malformed record,
// or one whose count is above kEnCokOkunanTurSayisi, matches nothing.
bool SifreDogrula(const QString& sifre, const SifreKaydi& kayit);
// The iteration count of a stored digest; 0 when the record is malformed.
int SifreTurSayisi(const SifreKaydi& kayit);

// How long the login waits before it takes another try after `basarisiz` failed ones in a row, in
// milliseconds: 0 before the first failure, then 1, 2, 4, 8, 16 and at most 30 seconds. There is
// no lockout: the right password is always taken once the wait is over.
int GirisBeklemesi(int basarisiz);

// The failed logins in a row on a program folder and the time of the last, kept in the settings
// of the computer's user (never in the shared folder) so that the wait outlives the program: a
// program started again waits what is left of it. Cleared by a login that went through.
struct BeklemeKaydi {
  int basarisiz = 0;
  QDateTime son;  // UTC
};
BeklemeKaydi BeklemeOku(const QString& programYolu);
void BeklemeYaz(const QString& programYolu, const BeklemeKaydi& kayit);
void BeklemeSil(const QString& programYolu);
// What is left of the wait at `simdi`, in milliseconds: GirisBeklemesi(basarisiz) from the last
// failure, never more; a last failure later than `simdi` (the clock went back) waits it whole.
int KalanBekleme(const BeklemeKaydi& kayit, const QDateTime& simdi);

// ---- login ------------------------------------------------------------------------------

enum class GirisSonucu {
  Basarili,
  AdBos,          // "Lütfen Kullanıcı Adını Giriniz !"
  SifreBos,       // "Lütfen Kullanıcı Şifresini Giriniz !"
  GecersizAd,     // "Geçersiz Kullanıcı Adı, Tekrar Deneyiniz."
  GecersizSifre,  // "Geçersiz Şifre, Tekrar Deneyiniz."
  YilVazgecildi,  // the year has no data here and the officer chose another
};

struct Giris {
  GirisSonucu sonuc = GirisSonucu::GecersizAd;
  QString kullaniciAdi;  // the stored name of the row that matched (trimmed), on success
};

// Checks a typed name (trimmed) and password (as typed) against Kullanici. The rows whose name equals
// the typed one without regard to letter case are read; a row matches when its trimmed name
// equals the typed name exactly and the password is that row's own password. An imported row
// that still holds a clear password gets its digest at this login. Shows the message of a
// failed check; changes no program state. A shared database without the table throws
// mvx::db::DbError (for the caller's error box).
Giris GirisDenetle(const mvx::db::Database& sabitDb, const QString& ad, const QString& sifre);

// Whether the program folder holds payroll databases of other years but none of year `yil` in
// any institution's folder: a login into that year would make an empty year. A folder without
// any payroll database (a new installation) is not such a case.
bool YilinVerisiYok(const QString& programYolu, int yil);
// The question of a login into such a year (Yes: the empty year is made).
QString BosYilSorusu(int yil);

// Makes the administrator's row from YoneticiVarsayilanSifresi() when Kullanici has no row at
// all (a new shared database); beside other users a missing administrator is never made again.
// True when a row was added. Throws mvx::db::DbError when the row cannot be
// written (a read-only file, or an ordinary user "NUVEX" holding the name under the table's
// case-insensitive key).
bool YoneticiyiHazirla(const mvx::db::Database& sabitDb);

// The login screen's hint while the administrator still has the default password: the first
// user's name and the password (or, when the installation set it, where it is given) and where
// to change it. Empty once the password was changed.
QString IlkGirisIpucu(const mvx::db::Database& sabitDb);

// ---- keeping users ------------------------------------------------------------------------------

enum class Islem { Yapildi, Vazgecildi, Reddedildi, Hatali };

// A new user (the password panel's mode 1). The logged-in user needs to be the administrator or
// hold the write right. The name is trimmed and cut to 20 characters before it is compared,
// without regard to letter case, with the existing names. The two typings of the password must
// agree and hold at least kEnAzSifreUzunlugu characters.
Islem KullaniciEkle(const mvx::db::Database& sabitDb, const QString& aktifKullanici, bool aktifYazmaHakki,
                    const QString& ad, const QString& yeniSifre1, const QString& yeniSifre2);

// A password change (mode 2): the old password is asked for every user, the administrator
// included; another user's password may be changed only by the administrator or with the write
// right.
Islem SifreDegistir(const mvx::db::Database& sabitDb, const QString& aktifKullanici, bool aktifYazmaHakki,
                    const QString& secilenKullanici, const QString& eskiSifre, const QString& yeniSifre1,
                    const QString& yeniSifre2);

// Deletes the user's row and all its rights rows, after the question; the administrator only.
// The last remaining user is never deleted.
Islem KullaniciSil(const mvx::db::Database& sabitDb, const QString& aktifKullanici,
                   const QString& secilenKullanici);

}  // namespace Kullanicilar
