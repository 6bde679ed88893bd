// The login check, the administrator's row and the keeping of users.

#include <gtest/gtest.h>

#include "common/durum/Durum.h"
#include "shell/Kullanicilar.h"
#include "ShellFixture.h"

namespace {

using Kullanicilar::GirisSonucu;
using Kullanicilar::Islem;
using mvx::ui::Answer;

// Drives login, user creation, password change and deletion against the Kullanici table.
// SifreOzetle turns a password into a digest and salt, and SifreDogrula checks a password against
// them; GirisDenetle tests name and password and may rewrite an old row on success, and GirisYap
// also sets the user and the working period in the program state. The calls return a result code
// and show their messages through a queue of replies. A test therefore queues the reply first,
// makes the call, and then checks the code, the text shown and the rows left behind.
const QString kGecersizAd = QStringLiteral("Geçersiz Kullanıcı Adı, Tekrar Deneyiniz.");
const QString kGecersizSifre = QStringLiteral("Geçersiz Şifre, Tekrar Deneyiniz.");
const QString kYetkiYok = QStringLiteral("Değişiklik yapma yetkiniz yok. Lütfen sistem yetkilisi ile görüşünüz");

class KullanicilarTest : public mvx::test::ShellFixture {
 protected:
  // Gives an empty text when no message was shown, so a missing message fails as a plain
  // comparison instead of reading from an empty list.
  QString sonMesaj() {
    return answers().messages().empty() ? QString() : answers().messages().back().request.text;
  }
};

// ---- passwords --------------------------------------------------------------------------------

TEST_F(KullanicilarTest, DigestIsSaltedPerUserAndChecksOnlyItsPassword) {
  // The same password is digested twice; each call makes its own salt, and that is why the two
  // digests differ.
  const auto a = Kullanicilar::SifreOzetle(QStringLiteral("gizli1"));
  const auto b = Kullanicilar::SifreOzetle(QStringLiteral("gizli1"));
  EXPECT_NE(a.tuz, b.tuz);
  EXPECT_NE(a.ozet, b.ozet);
  // The salt is kept as hex text with two characters for each byte, so it is decoded before its
  // size is compared with kTuzUzunlugu, which counts bytes.
  EXPECT_EQ(QByteArray::fromHex(a.tuz.toLatin1()).size(), Kullanicilar::kTuzUzunlugu);
  // The digest has to fit the SifreOzeti column, which is declared as TEXT(128) in the table made
  // further down.
  EXPECT_LE(a.ozet.size(), 128);
  EXPECT_FALSE(a.ozet.contains(QStringLiteral("gizli1")));
  EXPECT_TRUE(Kullanicilar::SifreDogrula(QStringLiteral("gizli1"), a));
  EXPECT_FALSE(Kullanicilar::SifreDogrula(QStringLiteral("gizli2"), a));
  // The right password with the digest of one record and the salt of the other must fail: the two
  // belong together.
  EXPECT_FALSE(Kullanicilar::SifreDogrula(QStringLiteral("gizli1"), {a.ozet, b.tuz}));
  // A digest text without the expected form has to give false, like a wrong password.
  EXPECT_FALSE(Kullanicilar::SifreDogrula(QStringLiteral("gizli1"), {QStringLiteral("bozuk"), a.tuz}));
}

// ---- login ------------------------------------------------------------------------------------

struct GirisDurumu {
  const char* ad;
  const char* sifre;
  GirisSonucu sonuc;
  const char* mesaj;  // nullptr: no message
  // Title of the message window: Giriş for a wrong name or password, empty for the messages about
  // blank fields, not used when mesaj is nullptr.
  const char* baslik;
};

TEST_F(KullanicilarTest, LoginFollowsTheCaseRulesAndGivesTheKnownMessages) {
  kullaniciYaz(QStringLiteral("ALİ"), QStringLiteral("gizli1"));
  // This password is tried below with the name ALİ and must not open it, though it is valid for
  // another row.
  kullaniciYaz(QStringLiteral("veli"), QStringLiteral("parola9"));
  // The apostrophes in name and password have to reach the query as values; inside the SQL text
  // they would end the literal early.
  kullaniciYaz(QStringLiteral("O'Brien"), QStringLiteral("tırnak'1"));
  // The name is trimmed and then compared with its case, so ali finds no row although ALİ exists.
  // A name or password of blanks alone counts as empty and gets its own message and code.
  const GirisDurumu durumlar[] = {
      {"ALİ", "gizli1", GirisSonucu::Basarili, nullptr, nullptr},
      {"  ALİ ", "gizli1", GirisSonucu::Basarili, nullptr, nullptr},
      // A password is taken as typed: its blanks are part of it.
      {"ALİ", " gizli1  ", GirisSonucu::GecersizSifre, "Geçersiz Şifre, Tekrar Deneyiniz.", "Giriş"},
      {"O'Brien", "tırnak'1", GirisSonucu::Basarili, nullptr, nullptr},
      {"ali", "gizli1", GirisSonucu::GecersizAd, "Geçersiz Kullanıcı Adı, Tekrar Deneyiniz.", "Giriş"},
      {"ALİ", "yanlış", GirisSonucu::GecersizSifre, "Geçersiz Şifre, Tekrar Deneyiniz.", "Giriş"},
      {"ALİ", "parola9", GirisSonucu::GecersizSifre, "Geçersiz Şifre, Tekrar Deneyiniz.", "Giriş"},
      {"kimse", "gizli1", GirisSonucu::GecersizAd, "Geçersiz Kullanıcı Adı, Tekrar Deneyiniz.", "Giriş"},
      {"x' OR '1'='1", "x' OR '1'='1", GirisSonucu::GecersizAd, "Geçersiz Kullanıcı Adı, Tekrar Deneyiniz.", "Giriş"},
      {"   ", "gizli1", GirisSonucu::AdBos, "Lütfen Kullanıcı Adını Giriniz !", ""},
      {"ALİ", "   ", GirisSonucu::SifreBos, "Lütfen Kullanıcı Şifresini Giriniz !", ""},
  };
  for (const GirisDurumu& c : durumlar) {
    SCOPED_TRACE(std::string(c.ad) + " / " + c.sifre);
    // Messages recorded for the row before are dropped, so the counts below belong to this row
    // alone.
    answers().clear();
    // A reply is queued only where a message is expected.
    if (c.mesaj) answers().answer(Answer::Ok);
    const auto g = Kullanicilar::GirisDenetle(sabit(), QString::fromUtf8(c.ad), QString::fromUtf8(c.sifre));
    EXPECT_EQ(g.sonuc, c.sonuc);
    if (!c.mesaj) {
      EXPECT_TRUE(answers().messages().empty());
      // The result carries the trimmed name, which is the form stored in the table, and not the
      // text as typed.
      EXPECT_EQ(g.kullaniciAdi, QString::fromUtf8(c.ad).trimmed());
      continue;
    }
    ASSERT_EQ(answers().messages().size(), 1u);
    EXPECT_EQ(answers().messages().at(0).request.text, QString::fromUtf8(c.mesaj));
    EXPECT_EQ(answers().messages().at(0).request.title, QString::fromUtf8(c.baslik));
  }
}

TEST_F(KullanicilarTest, SuccessfulLoginSetsUserAndWorkingPeriod) {
  kullaniciYaz(QStringLiteral("ALİ"), QStringLiteral("gizli1"));
  // February of a leap year, so the working date below must be the 29th.
  const auto g = Kullanicilar::GirisYap(sabit(), QStringLiteral("ALİ"), QStringLiteral("gizli1"), 2, 2024);
  ASSERT_EQ(g.sonuc, GirisSonucu::Basarili);
  EXPECT_EQ(durum().AktifKullanici, QStringLiteral("ALİ"));
  EXPECT_EQ(durum().CalismaTarihi, QDate(2024, 2, 29));
  EXPECT_EQ(durum().AktifAy, 2);
  EXPECT_EQ(durum().CalismaYili, QStringLiteral("2024"));

  // A different name is put in place before the failing login, which also asks for another month
  // and year. Neither the user nor the period may change, so the password has to be checked before
  // any state is set.
  durum().AktifKullanici = QStringLiteral("önceki");
  answers().answer(Answer::Ok);
  Kullanicilar::GirisYap(sabit(), QStringLiteral("ALİ"), QStringLiteral("yanlış"), 5, 2008);
  EXPECT_EQ(durum().AktifKullanici, QStringLiteral("önceki"));
  EXPECT_EQ(durum().AktifAy, 2);
  // One message in all: the successful login at the start showed none.
  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_EQ(answers().messages()[0].request.text, kGecersizSifre);
}

// Files of older versions may hold two names that differ only in letter case; the name and the
// password are tested on the same row, so one user's password never opens the other name.
TEST_F(KullanicilarTest, NameAndPasswordAreTestedOnTheSameRow) {
  // The table is made again without a key on the name, so that ALİ and ali can both be stored.
  sabit().execute(QStringLiteral("DROP TABLE Kullanici"));
  sabit().execute(QStringLiteral(
      "CREATE TABLE Kullanici (kullanici_adi TEXT(20) COLLATE TR, kullanicisifre TEXT(20) COLLATE TR, "
      "SifreOzeti TEXT(128) COLLATE TR, SifreTuzu TEXT(64) COLLATE TR)"));
  eskiKullaniciYaz(QStringLiteral("ALİ"), QStringLiteral("birinci"));
  eskiKullaniciYaz(QStringLiteral("ali"), QStringLiteral("ikinci"));

  answers().answer(Answer::Ok);
  // The password belongs to ALİ. It must fail for ali, so a search for the name and a separate
  // search for the password would not do.
  EXPECT_EQ(Kullanicilar::GirisDenetle(sabit(), QStringLiteral("ali"), QStringLiteral("birinci")).sonuc,
            GirisSonucu::GecersizSifre);
  EXPECT_EQ(sonMesaj(), kGecersizSifre);
  const auto a = Kullanicilar::GirisDenetle(sabit(), QStringLiteral("ali"), QStringLiteral("ikinci"));
  EXPECT_EQ(a.sonuc, GirisSonucu::Basarili);
  // The returned name tells which of the two rows was opened.
  EXPECT_EQ(a.kullaniciAdi, QStringLiteral("ali"));
  const auto b = Kullanicilar::GirisDenetle(sabit(), QStringLiteral("ALİ"), QStringLiteral("birinci"));
  EXPECT_EQ(b.sonuc, GirisSonucu::Basarili);
  EXPECT_EQ(b.kullaniciAdi, QStringLiteral("ALİ"));
  // Each row got its own digest at its own login.
  EXPECT_EQ(sayi(QStringLiteral("SELECT count(*) FROM Kullanici WHERE SifreOzeti IS NOT NULL AND kullanicisifre IS NULL")), 2);
}

TEST_F(KullanicilarTest, ImportedClearPasswordIsReplacedByADigestAtFirstLogin) {
  eskiKullaniciYaz(QStringLiteral("ayşe"), QStringLiteral("eski12"));
  // The empty QVariant stores Null in place of a clear password.
  eskiKullaniciYaz(QStringLiteral("boş"), QVariant());
  answers().answer(Answer::Ok);
  EXPECT_EQ(Kullanicilar::GirisDenetle(sabit(), QStringLiteral("ayşe"), QStringLiteral("yanlış")).sonuc,
            GirisSonucu::GecersizSifre);
  // A failed try must leave the row as it was; writing a digest at this point would fix the wrong
  // text as the password.
  EXPECT_TRUE(sabit().lookup(QStringLiteral("SELECT SifreOzeti FROM Kullanici WHERE kullanici_adi = 'ayşe'")).isNull());

  EXPECT_EQ(Kullanicilar::GirisDenetle(sabit(), QStringLiteral("ayşe"), QStringLiteral("eski12")).sonuc,
            GirisSonucu::Basarili);
  // The match removes the clear text, so the second login with the same password has only the
  // digest to pass through.
  EXPECT_TRUE(sabit().lookup(QStringLiteral("SELECT kullanicisifre FROM Kullanici WHERE kullanici_adi = 'ayşe'")).isNull());
  EXPECT_EQ(Kullanicilar::GirisDenetle(sabit(), QStringLiteral("ayşe"), QStringLiteral("eski12")).sonuc,
            GirisSonucu::Basarili);
  answers().answer(Answer::Ok);
  // The typed text lacks the last character. The digest covers the whole password, so a beginning
  // of it must not match.
  EXPECT_EQ(Kullanicilar::GirisDenetle(sabit(), QStringLiteral("ayşe"), QStringLiteral("eski1")).sonuc,
            GirisSonucu::GecersizSifre);
  // A Null clear password matches nothing.
  answers().answer(Answer::Ok);
  EXPECT_EQ(Kullanicilar::GirisDenetle(sabit(), QStringLiteral("boş"), QStringLiteral("x")).sonuc,
            GirisSonucu::GecersizSifre);
}

TEST_F(KullanicilarTest, AdministratorRowIsMadeOnceFromTheSetting) {
  struct Ayar {
    const char* ortam;  // nullptr: not set
    // Password that the newly made administrator row must accept.
    const char* beklenen;
  };
  const Ayar ayarlar[] = {{nullptr, "zomef"}, {"kurulum-2026", "kurulum-2026"}};
  for (const Ayar& a : ayarlar) {
    SCOPED_TRACE(a.beklenen);
    // The administrator's row is made only when the table holds no users, so the table is emptied
    // before each setting.
    sabit().execute(QStringLiteral("DELETE FROM Kullanici"));
    if (a.ortam) qputenv("MAVROLIX_YONETICI_SIFRESI", a.ortam);
    else qunsetenv("MAVROLIX_YONETICI_SIFRESI");
    EXPECT_TRUE(Kullanicilar::YoneticiyiHazirla(sabit()));
    // The second call finds a user and returns false; the count below shows that no second row was
    // added.
    EXPECT_FALSE(Kullanicilar::YoneticiyiHazirla(sabit()));
    EXPECT_EQ(sayi(QStringLiteral("SELECT count(*) FROM Kullanici")), 1);
    EXPECT_EQ(Kullanicilar::GirisDenetle(sabit(), QStringLiteral("nuvex"), QString::fromUtf8(a.beklenen)).sonuc,
              GirisSonucu::Basarili);
    // When the variable gives a password, the default one must not work beside it.
    if (a.ortam) {
      answers().answer(Answer::Ok);
      EXPECT_EQ(Kullanicilar::GirisDenetle(sabit(), QStringLiteral("nuvex"), QStringLiteral("zomef")).sonuc,
                GirisSonucu::GecersizSifre);
    }
  }
  // The variable belongs to the whole process. Left set, it would give another first password to
  // the administrator rows made in later tests.
  qunsetenv("MAVROLIX_YONETICI_SIFRESI");
}

TEST_F(KullanicilarTest, ChangedAdministratorPasswordIsNotResetBySetting) {
  // Needs the variable to be unset: the row then gets the default password, which is passed as the
  // old password in the change below.
  Kullanicilar::YoneticiyiHazirla(sabit());
  answers().answer(Answer::Ok);  // "Şifre Değişikliği Başarıyla Tamamlandı!"
  ASSERT_EQ(Kullanicilar::SifreDegistir(sabit(), QStringLiteral("nuvex"), false, QStringLiteral("nuvex"),
                                        QStringLiteral("zomef"), QStringLiteral("yeni-parola"),
                                        QStringLiteral("yeni-parola")),
            Islem::Yapildi);
  // An existing row is left alone whatever the setting says, so the changed password survives the
  // next program start. The two logins below confirm it from both sides.
  EXPECT_FALSE(Kullanicilar::YoneticiyiHazirla(sabit()));
  answers().answer(Answer::Ok);
  EXPECT_EQ(Kullanicilar::GirisDenetle(sabit(), QStringLiteral("nuvex"), QStringLiteral("zomef")).sonuc,
            GirisSonucu::GecersizSifre);
  EXPECT_EQ(Kullanicilar::GirisDenetle(sabit(), QStringLiteral("nuvex"), QStringLiteral("yeni-parola")).sonuc,
            GirisSonucu::Basarili);
}

TEST_F(KullanicilarTest, TheAdministratorIsNeverRemadeBesideOtherUsersNorDeleted) {
  Kullanicilar::YoneticiyiHazirla(sabit());
  // This user stays when the administrator's row is removed below, and its presence is what keeps
  // a new administrator from being made.
  kullaniciYaz(QStringLiteral("memur"), QStringLiteral("gizli12"));
  // Deleting the administrator is refused, whoever asks.
  answers().answer(Answer::Ok);
  // The first name is the user who asks, the second the one to be deleted. Even the administrator
  // can't remove the administrator's own row.
  EXPECT_EQ(Kullanicilar::KullaniciSil(sabit(), QStringLiteral("nuvex"), QStringLiteral("nuvex")), Islem::Reddedildi);
  EXPECT_EQ(sonMesaj(), QStringLiteral("Sistem yöneticisi silinemez."));
  EXPECT_EQ(sayi(QStringLiteral("SELECT count(*) FROM Kullanici WHERE kullanici_adi = 'nuvex'")), 1);
  // A row gone anyway (removed behind the program's back) does not come back with the default
  // password while other users exist.
  sabit().execute(QStringLiteral("DELETE FROM Kullanici WHERE kullanici_adi = 'nuvex'"));
  EXPECT_FALSE(Kullanicilar::YoneticiyiHazirla(sabit()));
  EXPECT_EQ(sayi(QStringLiteral("SELECT count(*) FROM Kullanici WHERE kullanici_adi = 'nuvex'")), 0);
}

// ---- new users ------------------------------------------------------------------------------------

TEST_F(KullanicilarTest, NewUserNameIsCutBeforeTheCaseInsensitiveDuplicateCheck) {
  // The stored name has exactly 20 characters. The new name has 23 and becomes "öğretmen şükrü
  // çağla" when cut to 20, which differs from the stored one in case alone. Checked before the
  // cut, it would pass as a new name and then collide.
  kullaniciYaz(QStringLiteral("ÖĞRETMEN ŞÜKRÜ ÇAĞLA"), QStringLiteral("gizli1"));
  answers().answer(Answer::Ok);
  EXPECT_EQ(Kullanicilar::KullaniciEkle(sabit(), QStringLiteral("nuvex"), false,
                                        QStringLiteral("öğretmen şükrü çağlayan"), QStringLiteral("parola1"),
                                        QStringLiteral("parola1")),
            Islem::Reddedildi);
  EXPECT_EQ(sonMesaj(), QStringLiteral("Bu isimde bir kullanıcı mevcut !"));
  EXPECT_EQ(sayi(QStringLiteral("SELECT count(*) FROM Kullanici")), 1);

  const QString uzun = QStringLiteral("ABCDEFGHJKLMNOPRSTUVYZQWX");  // 25 characters
  answers().answer(Answer::Ok);
  EXPECT_EQ(Kullanicilar::KullaniciEkle(sabit(), QStringLiteral("nuvex"), false, uzun, QStringLiteral("parola1"),
                                        QStringLiteral("parola1")),
            Islem::Yapildi);
  EXPECT_EQ(sonMesaj(), QStringLiteral("Yeni Kullanıcı Açıldı.\nŞimdi bu kullanıcının haklarını verebilirsiniz."));
  // The row holds the first 20 characters, ABCDEFGHJKLMNOPRSTUV, and the login below uses that cut
  // name.
  EXPECT_EQ(sayi(QStringLiteral("SELECT count(*) FROM Kullanici WHERE kullanici_adi = ?"), {uzun.left(20)}), 1);
  EXPECT_EQ(Kullanicilar::GirisDenetle(sabit(), uzun.left(20), QStringLiteral("parola1")).sonuc,
            GirisSonucu::Basarili);
}

TEST_F(KullanicilarTest, NewUserNeedsTwoEqualPasswordsOfTheMinimumLength) {
  struct Sifre {
    const char* bir;
    const char* iki;
    const char* mesaj;
  };
  // The first pair is long enough but not equal. The other two are equal, with 0 and 4 characters,
  // so only the minimum of 6 can stop them.
  const Sifre durumlar[] = {
      {"parola1", "parola2", "İki Şifre Aynı Değil !\nŞifre Değişiklik İşlemi İptal Edildi."},
      {"", "", "Şifre en az 6 karakter olmalıdır."},
      {"kısa", "kısa", "Şifre en az 6 karakter olmalıdır."},
  };
  for (const Sifre& s : durumlar) {
    SCOPED_TRACE(s.bir);
    answers().answer(Answer::Ok);
    EXPECT_EQ(Kullanicilar::KullaniciEkle(sabit(), QStringLiteral("nuvex"), false, QStringLiteral("yeni"),
                                          QString::fromUtf8(s.bir), QString::fromUtf8(s.iki)),
              Islem::Hatali);
    EXPECT_EQ(sonMesaj(), QString::fromUtf8(s.mesaj));
  }
  // None of the three tries may leave a row behind; the input is checked before anything is
  // written.
  EXPECT_EQ(sayi(QStringLiteral("SELECT count(*) FROM Kullanici")), 0);
}

TEST_F(KullanicilarTest, OnlyAdministratorOrWriteRightOpensUsers) {
  answers().answer(Answer::Ok);
  // The name veli has no row in this test; the decision rests on the name passed in and on the
  // flag after it.
  EXPECT_EQ(Kullanicilar::KullaniciEkle(sabit(), QStringLiteral("veli"), false, QStringLiteral("yeni"),
                                        QStringLiteral("parola1"), QStringLiteral("parola1")),
            Islem::Reddedildi);
  EXPECT_EQ(sonMesaj(), kYetkiYok);
  EXPECT_EQ(answers().messages().back().request.title, QStringLiteral("Mavrolix"));
  answers().answer(Answer::Ok);
  // Only the flag differs from the refused call. The write right is handed in by the caller, so a
  // screen has to pass the right it was opened with.
  EXPECT_EQ(Kullanicilar::KullaniciEkle(sabit(), QStringLiteral("veli"), true, QStringLiteral("yeni"),
                                        QStringLiteral("parola1"), QStringLiteral("parola1")),
            Islem::Yapildi);
  EXPECT_EQ(sonMesaj(), QStringLiteral("Yeni Kullanıcı Açıldı.\nŞimdi bu kullanıcının haklarını verebilirsiniz."));
}

// ---- password change -------------------------------------------------------------------------------

TEST_F(KullanicilarTest, PasswordChangeNeedsTheOldPassword) {
  kullaniciYaz(QStringLiteral("veli"), QStringLiteral("parola1"));
  kullaniciYaz(QStringLiteral("ayşe"), QStringLiteral("parola2"));
  // Keeps the new password the same, so the calls differ only in who acts, with which right, for
  // whom and with which old password.
  const auto degistir = [&](const char* aktif, bool yazma, const char* secilen, const char* eski) {
    return Kullanicilar::SifreDegistir(sabit(), QString::fromUtf8(aktif), yazma, QString::fromUtf8(secilen),
                                       QString::fromUtf8(eski), QStringLiteral("yenisi1"),
                                       QStringLiteral("yenisi1"));
  };
  // One reply for each of the four calls below; the successful change shows a message too.
  answers().answer(Answer::Ok).answer(Answer::Ok).answer(Answer::Ok).answer(Answer::Ok);
  EXPECT_EQ(degistir("veli", false, "veli", "yanlış"), Islem::Hatali);
  EXPECT_EQ(sonMesaj(), QStringLiteral("Geçersiz Şifre. Şifre Değiştirme İşlemi İptal Edildi. "));
  // The old password of ayşe is right here, so the refusal can only come from the missing right to
  // change another user's password.
  EXPECT_EQ(degistir("veli", false, "ayşe", "parola2"), Islem::Reddedildi);
  EXPECT_EQ(sonMesaj(), kYetkiYok);
  // The administrator may change other users, but no row has this name, so the call ends with the
  // general failure message instead of a refusal.
  EXPECT_EQ(degistir("nuvex", false, "kimse", "x"), Islem::Hatali);
  EXPECT_EQ(sonMesaj(), QStringLiteral("Şifre Değişikliği Gerçekleştirilemedi!"));
  EXPECT_EQ(degistir("veli", false, "veli", "parola1"), Islem::Yapildi);
  EXPECT_EQ(sonMesaj(), QStringLiteral("Şifre Değişikliği Başarıyla Tamamlandı!"));
  EXPECT_EQ(Kullanicilar::GirisDenetle(sabit(), QStringLiteral("veli"), QStringLiteral("yenisi1")).sonuc,
            GirisSonucu::Basarili);
  // The refused change above must have left this row with its first password.
  EXPECT_EQ(Kullanicilar::GirisDenetle(sabit(), QStringLiteral("ayşe"), QStringLiteral("parola2")).sonuc,
            GirisSonucu::Basarili);
}

// ---- the one password length, the digest's count, blanks ------------------------------------

// One limit for setting and typing: a password of the limit's length is set and logs in whole; a
// longer one is refused by both with a message, never cut.
TEST_F(KullanicilarTest, OneLengthLimitForSettingAndTypingAndNothingIsCut) {
  // Checked when compiling: the limit may be raised, but the build stops if it falls below 64.
  static_assert(Kullanicilar::kEnCokSifreUzunlugu >= 64);
  kullaniciYaz(QStringLiteral("veli"), QStringLiteral("parola1"));
  // Exactly as long as the limit allows: with a limit of 64 this is 63 letters and one digit. The
  // letter ş takes two bytes in UTF-8, so a limit counted in bytes would refuse this password. The
  // last character differs from the rest, so losing it would change the text.
  const QString uzun = QString(Kullanicilar::kEnCokSifreUzunlugu - 1, u'ş') + u'9';
  const QString fazla = uzun + u'x';
  answers().answer(Answer::Ok);
  // The old password is right and both new ones are equal, so the length alone stops the change.
  // The message must name the limit and the typed length, which is one more.
  EXPECT_EQ(Kullanicilar::SifreDegistir(sabit(), QStringLiteral("veli"), false, QStringLiteral("veli"),
                                        QStringLiteral("parola1"), fazla, fazla),
            Islem::Hatali);
  EXPECT_EQ(sonMesaj(), QStringLiteral("Şifre en çok %1 karakter olabilir; yazılan şifre %2 karakter.")
                            .arg(Kullanicilar::kEnCokSifreUzunlugu)
                            .arg(fazla.size()));
  answers().answer(Answer::Ok);
  EXPECT_EQ(Kullanicilar::KullaniciEkle(sabit(), QStringLiteral("nuvex"), false, QStringLiteral("yeni"), fazla, fazla),
            Islem::Hatali);
  EXPECT_TRUE(sonMesaj().startsWith(QStringLiteral("Şifre en çok")));
  answers().answer(Answer::Ok);
  EXPECT_EQ(Kullanicilar::SifreDegistir(sabit(), QStringLiteral("veli"), false, QStringLiteral("veli"),
                                        QStringLiteral("parola1"), uzun, uzun),
            Islem::Yapildi);
  answers().clear();
  EXPECT_EQ(Kullanicilar::GirisDenetle(sabit(), QStringLiteral("veli"), uzun).sonuc, GirisSonucu::Basarili);
  answers().answer(Answer::Ok);
  // If the password had been cut while being set, a short beginning of it could open the account.
  EXPECT_EQ(Kullanicilar::GirisDenetle(sabit(), QStringLiteral("veli"), uzun.left(10)).sonuc, GirisSonucu::GecersizSifre);
  answers().answer(Answer::Ok);
  // One character too many gives the code of a wrong password but the message about the length. A
  // silent cut would turn this text into the right password and log the user in.
  EXPECT_EQ(Kullanicilar::GirisDenetle(sabit(), QStringLiteral("veli"), uzun + u'x').sonuc, GirisSonucu::GecersizSifre);
  EXPECT_TRUE(sonMesaj().startsWith(QStringLiteral("Şifre en çok")));
}

// New digests are made at today's count; an older version's digest is written again at that count
// when its user next logs in; a planted count above the cap matches nothing.
TEST_F(KullanicilarTest, TheDigestsCountIsRaisedAtTheNextLoginAndCappedWhenRead) {
  // Fixes the present count. Whoever changes the constant has to change the "600000$" texts below
  // as well.
  EXPECT_EQ(Kullanicilar::kSifreTurSayisi, 600000);
  const auto yeni = Kullanicilar::SifreOzetle(QStringLiteral("gizli1"));
  // The digest text starts with its own count and a dollar sign, so an old row can still be
  // checked at the count it was made with.
  EXPECT_TRUE(yeni.ozet.startsWith(QStringLiteral("600000$")));
  // A digest of the older count, as an older version wrote it.
  const QByteArray tuz = QByteArray::fromHex("00112233445566778899aabbccddeeff");
  // Salt and count are passed in place of the defaults, which gives a digest at the lower count
  // whose salt is known and can be stored beside it.
  const QString eskiOzet = Kullanicilar::SifreOzetle(QStringLiteral("parola1"), tuz, 100000).ozet;
  ASSERT_TRUE(eskiOzet.startsWith(QStringLiteral("100000$")));
  // No clear password is given, so the login has to go through the old digest.
  sabit().execute(QStringLiteral("INSERT INTO Kullanici (kullanici_adi, SifreOzeti, SifreTuzu) VALUES ('eski', ?, ?)"),
                  {eskiOzet, QString::fromLatin1(tuz.toHex())});
  // The login checks at 100000, the count found in the row, and then writes a new digest at
  // 600000. This can happen only after a match, because the password can't be taken back out of a
  // digest.
  EXPECT_EQ(Kullanicilar::GirisDenetle(sabit(), QStringLiteral("eski"), QStringLiteral("parola1")).sonuc,
            GirisSonucu::Basarili);
  const QString yazilan =
      sabit().lookup(QStringLiteral("SELECT SifreOzeti FROM Kullanici WHERE kullanici_adi = 'eski'")).toString();
  EXPECT_TRUE(yazilan.startsWith(QStringLiteral("600000$"))) << yazilan.toStdString();
  // The second login shows that the rewritten digest and the salt now in the row still fit
  // together.
  EXPECT_EQ(Kullanicilar::GirisDenetle(sabit(), QStringLiteral("eski"), QStringLiteral("parola1")).sonuc,
            GirisSonucu::Basarili);

  // The same digest planted with a count above the cap is not computed at all.
  const Kullanicilar::SifreKaydi buyuk{QStringLiteral("10000000$") + eskiOzet.mid(7), QString::fromLatin1(tuz.toHex())};
  // The count is read as it stands in the text, here ten million; the refusal is left to
  // SifreDogrula.
  EXPECT_EQ(Kullanicilar::SifreTurSayisi(buyuk), 10000000);
  EXPECT_FALSE(Kullanicilar::SifreDogrula(QStringLiteral("parola1"), buyuk));
  // The old digest begins with 100000$, which is seven characters, so mid(7) keeps the part after
  // the dollar sign and the new count goes in front of it.
  const Kullanicilar::SifreKaydi sinirda{QStringLiteral("1000001$") + eskiOzet.mid(7), QString::fromLatin1(tuz.toHex())};
  EXPECT_FALSE(Kullanicilar::SifreDogrula(QStringLiteral("parola1"), sinirda));
}

// Passwords are used as typed. Older versions kept them trimmed: their digests and imported clear
// passwords still take the typed password with blanks around it.
TEST_F(KullanicilarTest, PasswordsAreNotTrimmedButOlderRowsStillOpen) {
  answers().answer(Answer::Ok);
  // The password has blanks at both ends and two in the middle, so trimming it or joining the
  // inner blanks would change it.
  ASSERT_EQ(Kullanicilar::KullaniciEkle(sabit(), QStringLiteral("nuvex"), false, QStringLiteral("bosluklu"),
                                        QStringLiteral(" iki  kelime "), QStringLiteral(" iki  kelime ")),
            Islem::Yapildi);
  EXPECT_EQ(Kullanicilar::GirisDenetle(sabit(), QStringLiteral("bosluklu"), QStringLiteral(" iki  kelime ")).sonuc,
            GirisSonucu::Basarili);
  answers().answer(Answer::Ok);
  EXPECT_EQ(Kullanicilar::GirisDenetle(sabit(), QStringLiteral("bosluklu"), QStringLiteral("iki  kelime")).sonuc,
            GirisSonucu::GecersizSifre);
  // Six blanks are no password.
  answers().answer(Answer::Ok);
  // Six blanks reach the minimum length of 6, so the length check alone would let them through; a
  // password without any other character is refused separately.
  EXPECT_EQ(Kullanicilar::KullaniciEkle(sabit(), QStringLiteral("nuvex"), false, QStringLiteral("bos"),
                                        QStringLiteral("      "), QStringLiteral("      ")),
            Islem::Hatali);
  // An imported row of an older version.
  eskiKullaniciYaz(QStringLiteral("ayşe"), QStringLiteral("eski12"));
  EXPECT_EQ(Kullanicilar::GirisDenetle(sabit(), QStringLiteral("ayşe"), QStringLiteral(" eski12 ")).sonuc,
            GirisSonucu::Basarili);
}

// ---- deleting users --------------------------------------------------------------------------------

TEST_F(KullanicilarTest, OnlyAdministratorDeletesAndNeverTheLastUser) {
  kullaniciYaz(QStringLiteral("nuvex"), QStringLiteral("zomef"));
  kullaniciYaz(QStringLiteral("veli"), QStringLiteral("parola1"));
  // Gives veli a rights row that must go together with the user. Rights are looked up by name, so
  // a row left behind would pass to a later user of the same name.
  sabit().execute(QStringLiteral("INSERT INTO ProgramHaklari (KullaniciAdi, ProgramAdi, GirisHakki, YazmaHakki) "
                                 "VALUES ('veli', 'Normal Maaş', -1, -1)"));

  answers().answer(Answer::Ok);
  // The name veli asks to delete its own row; only the administrator may delete, so being the
  // owner makes no difference.
  EXPECT_EQ(Kullanicilar::KullaniciSil(sabit(), QStringLiteral("veli"), QStringLiteral("veli")), Islem::Reddedildi);
  EXPECT_EQ(sonMesaj(), kYetkiYok);

  answers().answer(Answer::No);
  // The question comes before any deletion: after No, both users are still there.
  EXPECT_EQ(Kullanicilar::KullaniciSil(sabit(), QStringLiteral("nuvex"), QStringLiteral("veli")), Islem::Vazgecildi);
  EXPECT_EQ(sonMesaj(), QStringLiteral(" 'veli' isimli kullanıcıyı silmek istediğinizden emin misiniz?"));
  EXPECT_EQ(sayi(QStringLiteral("SELECT count(*) FROM Kullanici")), 2);

  answers().answer(Answer::Yes);
  EXPECT_EQ(Kullanicilar::KullaniciSil(sabit(), QStringLiteral("nuvex"), QStringLiteral("veli")), Islem::Yapildi);
  EXPECT_EQ(sayi(QStringLiteral("SELECT count(*) FROM Kullanici")), 1);
  // Deleting the user took the rights row with it.
  EXPECT_EQ(sayi(QStringLiteral("SELECT count(*) FROM ProgramHaklari")), 0);

  // The last user left is the administrator, who is never deleted: no question is asked.
  answers().answer(Answer::Ok);
  // The reply queued for this call is Ok and not Yes, since a plain message is expected in place
  // of the question.
  EXPECT_EQ(Kullanicilar::KullaniciSil(sabit(), QStringLiteral("nuvex"), QStringLiteral("nuvex")), Islem::Reddedildi);
  EXPECT_EQ(sonMesaj(), QStringLiteral("Sistem yöneticisi silinemez."));
  // An empty queue shows that the refusal used up its reply and that no reply was left over from
  // the calls before.
  EXPECT_EQ(answers().pendingCount(), 0);
}

}  // namespace
