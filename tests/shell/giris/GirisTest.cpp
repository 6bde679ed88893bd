// The login: the name and password check with its messages and focus, the keys of the two text
// boxes, the working period and currency names, versiyon.ini and the data check, and leaving.

#include "support/Fikstur.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimeZone>

#include "GirisFixture.h"
#include "common/durum/ProgramDonemi.h"
#include "common/ProgramKlasoru.h"
#include "schema/Sablonlar.h"
#include "schema/SemaSurumu.h"
#include "shell/Kullanicilar.h"
#include "shell/giris/frmLogin.h"
#include "support/TestDonemi.h"

namespace {

using mvx::ui::Answer;
using mvx::ui::test::FormDriver;

class GirisTest : public mvx::test::GirisFixture {
 protected:
  void SetUp() override {
    GirisFixture::SetUp();
    kullaniciYaz(QStringLiteral("ALİ"), QStringLiteral("parola1"));
    kullaniciYaz(QStringLiteral("O'Brien"), QStringLiteral("gizli12"));
  }
  static void gir(FormDriver& f, const QString& ad, const QString& sifre) {
    f.typeInto(QStringLiteral("txtUserName"), ad);
    f.typeInto(QStringLiteral("txtPassword"), sifre);
    f.click(QStringLiteral("cmdOK"));
  }
  QStringList versiyonSatirlari() const {
    return QString::fromUtf8(mvx::test::readBytes(yol("versiyon.ini"))).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  }
};

struct Kimlik {
  const char* ad;
  const char* sifre;
  const char* mesaj;      // empty: the login succeeds
  const char* odak;       // the box that gets the focus after a refusal
  const char* kullanici;  // AktifKullanici after a success
};

class GirisKimlikTest : public GirisTest, public ::testing::WithParamInterface<Kimlik> {};

TEST_P(GirisKimlikTest, NameAndPasswordOfTheSameRow) {
  const Kimlik& k = GetParam();
  frmLogin giris;
  FormDriver f(&giris);
  const QString mesaj = QString::fromUtf8(k.mesaj);
  if (!mesaj.isEmpty()) answers().answer(Answer::Ok);
  gir(f, QString::fromUtf8(k.ad), QString::fromUtf8(k.sifre));
  if (mesaj.isEmpty()) {
    EXPECT_EQ(answers().messages().size(), 0u);
    EXPECT_EQ(giris.result(), QDialog::Accepted);
    EXPECT_EQ(durum().AktifKullanici, QString::fromUtf8(k.kullanici));
    return;
  }
  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_EQ(answers().messages()[0].request.text, mesaj);
  EXPECT_NE(giris.result(), QDialog::Accepted);
  EXPECT_EQ(f.focusedName(), QString::fromUtf8(k.odak));
}

INSTANTIATE_TEST_SUITE_P(
    Durumlar, GirisKimlikTest,
    ::testing::Values(
        Kimlik{"ALİ", "parola1", "", "", "ALİ"},
        Kimlik{"  ALİ ", "parola1", "", "", "ALİ"},
        Kimlik{"ALİ", " parola1  ", "Geçersiz Şifre, Tekrar Deneyiniz.", "txtPassword", ""},
        Kimlik{"O'Brien", "gizli12", "", "", "O'Brien"},
        Kimlik{"nuvex", "zomef", "", "", "nuvex"},
        Kimlik{"ali", "parola1", "Geçersiz Kullanıcı Adı, Tekrar Deneyiniz.", "txtUserName", ""},
        Kimlik{"O'", "gizli12", "Geçersiz Kullanıcı Adı, Tekrar Deneyiniz.", "txtUserName", ""},
        Kimlik{"ALİ", "gizli12", "Geçersiz Şifre, Tekrar Deneyiniz.", "txtPassword", ""},
        Kimlik{"  ", "parola1", "Lütfen Kullanıcı Adını Giriniz !", "txtUserName", ""},
        Kimlik{"ALİ", "   ", "Lütfen Kullanıcı Şifresini Giriniz !", "txtPassword", ""}));

// How the first login works is said on the login while the administrator keeps the default
// password, never the password an installation set, and no more once it was changed.
TEST_F(GirisTest, TheFirstLoginIsExplainedUntilTheAdministratorsPasswordChanges) {
  {
    frmLogin giris;
    const QLabel& ipucu = FormDriver(&giris).get<QLabel>(QStringLiteral("lblIlkGiris"));
    EXPECT_TRUE(ipucu.isVisibleTo(&giris));
    EXPECT_EQ(ipucu.text(), "İlk giriş: kullanıcı adı \"nuvex\", şifre \"zomef\".\nGirişten sonra şifreyi "
                            "\"Kullanıcı Hakları\" ekranından değiştiriniz.");
  }
  {
    qputenv("MAVROLIX_YONETICI_SIFRESI", "kurumun-sifresi");
    sabit().execute(QStringLiteral("DELETE FROM Kullanici"));
    Kullanicilar::YoneticiyiHazirla(sabit());
    frmLogin giris;
    qunsetenv("MAVROLIX_YONETICI_SIFRESI");
    const QString ipucu = FormDriver(&giris).get<QLabel>(QStringLiteral("lblIlkGiris")).text();
    EXPECT_TRUE(ipucu.contains("MAVROLIX_YONETICI_SIFRESI")) << ipucu.toStdString();
    EXPECT_FALSE(ipucu.contains("kurumun-sifresi")) << ipucu.toStdString();
  }
  const Kullanicilar::SifreKaydi yeni = Kullanicilar::SifreOzetle(QStringLiteral("yenisifre"));
  sabit().execute(QStringLiteral("UPDATE Kullanici SET SifreOzeti = ?, SifreTuzu = ? WHERE kullanici_adi = 'nuvex'"),
                  {yeni.ozet, yeni.tuz});
  frmLogin giris;
  EXPECT_FALSE(FormDriver(&giris).get<QLabel>(QStringLiteral("lblIlkGiris")).isVisibleTo(&giris));
}

// The login box takes a password of the one limit's length whole: the administrator who set one
// logs in with it.
TEST_F(GirisTest, ALongPasswordIsTypedWhole) {
  const QString uzun = QString(Kullanicilar::kEnCokSifreUzunlugu - 2, u'ğ') + QStringLiteral("1!");
  kullaniciYaz(QStringLiteral("uzun"), uzun);
  frmLogin giris;
  FormDriver f(&giris);
  gir(f, QStringLiteral("uzun"), uzun);
  EXPECT_EQ(f.get<QLineEdit>(QStringLiteral("txtPassword")).text(), uzun);
  EXPECT_EQ(giris.result(), QDialog::Accepted);
  EXPECT_EQ(durum().AktifKullanici, QStringLiteral("uzun"));
}

// After a wrong name or password the next try waits, longer after each failure; nothing locks
// the user out: once the wait is over the right password logs in.
TEST_F(GirisTest, WrongPasswordsMakeTheNextTryWaitLongerWithoutALockout) {
  const int beklemeler[] = {0, 1000, 2000, 4000, 8000, 16000, 30000, 30000};
  for (int i = 0; i < int(std::size(beklemeler)); ++i) EXPECT_EQ(Kullanicilar::GirisBeklemesi(i), beklemeler[i]) << i;
  EXPECT_EQ(Kullanicilar::GirisBeklemesi(1000), 30000);

  frmLogin giris;
  FormDriver f(&giris);
  for (int deneme = 0; deneme < 12; ++deneme) {
    SCOPED_TRACE(deneme);
    answers().answer(Answer::Ok);
    gir(f, QStringLiteral("ALİ"), QStringLiteral("yanlış1"));
    ASSERT_TRUE(giris.Bekliyor());
    EXPECT_FALSE(f.get<QPushButton>(QStringLiteral("cmdOK")).isEnabled());
    // A try during the wait is not taken: no message, no check.
    const std::size_t mesajlar = answers().messages().size();
    giris.cmdOK_Click();
    EXPECT_EQ(answers().messages().size(), mesajlar);
    giris.BeklemeBitti();
  }
  gir(f, QStringLiteral("ALİ"), QStringLiteral("parola1"));
  EXPECT_EQ(giris.result(), QDialog::Accepted);
}

// The wait outlives the program: a login window opened again (the program started again) waits
// what is left of it; a login that goes through clears it.
TEST_F(GirisTest, TheWaitAfterWrongPasswordsGoesOnAfterAStartAgain) {
  {
    frmLogin giris;
    FormDriver f(&giris);
    EXPECT_FALSE(giris.Bekliyor());
    for (int deneme = 0; deneme < 3; ++deneme) {
      answers().answer(Answer::Ok);
      gir(f, QStringLiteral("ALİ"), QStringLiteral("yanlış1"));
      giris.BeklemeBitti();
    }
  }
  {
    frmLogin giris;  // started again at once: 4 s of the third failure's wait are left
    FormDriver f(&giris);
    EXPECT_TRUE(giris.Bekliyor());
    EXPECT_FALSE(f.get<QPushButton>(QStringLiteral("cmdOK")).isEnabled());
    giris.BeklemeBitti();
    answers().answer(Answer::Ok);
    gir(f, QStringLiteral("ALİ"), QStringLiteral("yanlış1"));
    EXPECT_EQ(Kullanicilar::BeklemeOku(klasor()).basarisiz, 4) << "the count goes on too";
    giris.BeklemeBitti();
    gir(f, QStringLiteral("ALİ"), QStringLiteral("parola1"));
    EXPECT_EQ(giris.result(), QDialog::Accepted);
  }
  frmLogin giris;
  EXPECT_FALSE(giris.Bekliyor());
  EXPECT_EQ(Kullanicilar::BeklemeOku(klasor()).basarisiz, 0);

  // What is left of a wait, by the clock: the whole wait when the clock went back.
  const QDateTime son = QDateTime(QDate(2026, 3, 2), QTime(10, 0), QTimeZone::utc());
  struct Vaka {
    int basarisiz;
    qint64 sonraMs;
    int kalan;
  } const vakalar[] = {{0, 0, 0}, {3, 0, 4000}, {3, 1500, 2500}, {3, 4000, 0}, {3, 86'400'000, 0},
                       {3, -60'000, 4000}, {9, 1000, 29000}};
  for (const Vaka& v : vakalar)
    EXPECT_EQ(Kullanicilar::KalanBekleme({v.basarisiz, son}, son.addMSecs(v.sonraMs)), v.kalan)
        << v.basarisiz << " " << v.sonraMs;
}

TEST_F(GirisTest, KeysOfTheTwoTextBoxes) {
  frmLogin giris;
  FormDriver f(&giris);
  EXPECT_EQ(f.focusedName(), "txtUserName");
  f.key(Qt::Key_B, Qt::ControlModifier);
  EXPECT_EQ(f.get<QLineEdit>("txtUserName").text(), "nuvex");
  EXPECT_EQ(f.focusedName(), "txtPassword");

  // No password is ever typed for the user.
  f.key(Qt::Key_B, Qt::ControlModifier);
  EXPECT_EQ(f.get<QLineEdit>("txtPassword").text(), "");
  EXPECT_EQ(f.focusedName(), "txtPassword");

  f.focus("txtUserName");
  f.key(Qt::Key_Return);
  EXPECT_EQ(f.focusedName(), "txtPassword");
  f.type("zomef");
  f.key(Qt::Key_Return);
  EXPECT_EQ(f.focusedName(), "cmdOK");
  f.key(Qt::Key_Return);
  EXPECT_EQ(giris.result(), QDialog::Accepted);
}

struct BaslangicDonemi {
  QDate bugun;
  const char* ay;
  const char* yil;
  const char* etiket;
  const char* sonYil;  // the last year of the list: the clock's year + 1
};

class GirisListeTest : public GirisTest, public ::testing::WithParamInterface<BaslangicDonemi> {};

TEST_P(GirisListeTest, TheListsStartAtToday) {
  frmLogin giris(nullptr, GetParam().bugun);
  FormDriver f(&giris, false);
  EXPECT_EQ(f.get<QComboBox>("cmbCalismaAyi").currentText(), GetParam().ay);
  EXPECT_EQ(f.get<QComboBox>("cmbCalismaYili").currentText(), GetParam().yil);
  EXPECT_EQ(f.get<QLabel>("lblCalismaTarihi").text(), GetParam().etiket);
  const auto& yillar = f.get<QComboBox>("cmbCalismaYili");
  EXPECT_EQ(yillar.itemText(0), "1990");
  EXPECT_EQ(yillar.itemText(yillar.count() - 1), GetParam().sonYil);
}

INSTANTIATE_TEST_SUITE_P(Gunler, GirisListeTest,
                         ::testing::Values(BaslangicDonemi{QDate(2026, 3, 15), "MART", "2026", "2026/MART", "2027"},
                                           BaslangicDonemi{QDate(2028, 1, 3), "OCAK", "2028", "2028/OCAK", "2029"},
                                           BaslangicDonemi{QDate(2031, 12, 31), "ARALIK", "2031", "2031/ARALIK", "2032"},
                                           // a clock before the first year: the list is the first year alone
                                           BaslangicDonemi{QDate(1985, 8, 1), "AĞUSTOS", "1990", "1990/AĞUSTOS", "1990"}));

struct GirisDonemi {
  int ay;
  int yil;
  QDate calismaTarihi;
  const char* para;
  const char* kurus;
};

class GirisDonemTest : public GirisTest, public ::testing::WithParamInterface<GirisDonemi> {};

TEST_P(GirisDonemTest, TheChosenPeriodAndItsCurrency) {
  const GirisDonemi& d = GetParam();
  frmLogin giris(nullptr, QDate(2026, 6, 1));
  FormDriver f(&giris);
  f.get<QComboBox>("cmbCalismaAyi").setCurrentIndex(d.ay - 1);
  f.get<QComboBox>("cmbCalismaYili").setCurrentText(QString::number(d.yil));
  EXPECT_EQ(f.get<QLabel>("lblCalismaTarihi").text(),
            QStringLiteral("%1/%2").arg(d.yil).arg(f.get<QComboBox>("cmbCalismaAyi").currentText()));
  gir(f, QStringLiteral("nuvex"), QStringLiteral("zomef"));

  ASSERT_EQ(giris.result(), QDialog::Accepted);
  EXPECT_EQ(durum().CalismaTarihi, d.calismaTarihi);
  EXPECT_EQ(durum().AktifAy, d.ay);
  EXPECT_EQ(durum().CalismaYili, QString::number(d.yil));
  EXPECT_EQ(durum().ParaBirimiAdi, d.para);
  EXPECT_EQ(durum().KurusBirimiAdi, d.kurus);
  EXPECT_EQ(frmLogin::AySonGunBul(d.ay, d.yil), d.calismaTarihi.day());
}

INSTANTIATE_TEST_SUITE_P(Donemler, GirisDonemTest,
                         ::testing::Values(GirisDonemi{2, 2024, QDate(2024, 2, 29), "TL", "Krş"},
                                           GirisDonemi{2, 2023, QDate(2023, 2, 28), "TL", "Krş"},
                                           GirisDonemi{12, 2008, QDate(2008, 12, 31), "YTL", "Ykr"},
                                           GirisDonemi{1, 2009, QDate(2009, 1, 31), "TL", "Krş"}));

// After the program started itself anew (a restore), the login offers the period it was in, once;
// a year outside the list, or a difference period's year alone, keeps the clock's month.
struct DevredilenDonem {
  int yil, ay;
  const char* ayAdi;
  const char* yilAdi;
};

class GirisDevredilenDonemTest : public GirisTest, public ::testing::WithParamInterface<DevredilenDonem> {};

TEST_P(GirisDevredilenDonemTest, TheLoginOffersThePeriodTheProgramWasIn) {
  const DevredilenDonem& p = GetParam();
  mvx::common::girisDonemiBirak(mvx::common::GirisDonemi{p.yil, p.ay});
  {
    frmLogin giris(nullptr, QDate(2026, 12, 16));
    FormDriver f(&giris);
    EXPECT_EQ(f.get<QComboBox>("cmbCalismaAyi").currentText(), QString::fromUtf8(p.ayAdi));
    EXPECT_EQ(f.get<QComboBox>("cmbCalismaYili").currentText(), QString::fromUtf8(p.yilAdi));
    gir(f, QStringLiteral("nuvex"), QStringLiteral("zomef"));
    ASSERT_EQ(giris.result(), QDialog::Accepted);
  }
  EXPECT_EQ(durum().CalismaYili, QString::fromUtf8(p.yilAdi));
  frmLogin sonraki(nullptr, QDate(2026, 12, 16));
  FormDriver f(&sonraki, false);
  EXPECT_EQ(f.get<QComboBox>("cmbCalismaAyi").currentText(), QString::fromUtf8(p.ayAdi))
      << "a later login offers the period worked in";
  EXPECT_EQ(f.get<QComboBox>("cmbCalismaYili").currentText(), QString::fromUtf8(p.yilAdi));
}

INSTANTIATE_TEST_SUITE_P(Donemler, GirisDevredilenDonemTest,
                         ::testing::Values(DevredilenDonem{2025, 12, "ARALIK", "2025"},
                                           DevredilenDonem{2025, 3, "MART", "2025"},
                                           DevredilenDonem{2024, 0, "ARALIK", "2024"},
                                           DevredilenDonem{1985, 6, "ARALIK", "2026"}));

// "Kullanıcı Değiştir" and a plain new start offer the period last worked in, not the clock's: the
// last one on the program folder until a name is typed, then that user's own, until the officer
// picks a month or year by hand. A month change is noted as the period worked in.
TEST_F(GirisTest, TheLoginOffersThePeriodTheUserLastWorkedIn) {
  const QDate bugun(2026, 12, 16);
  {
    frmLogin giris(nullptr, bugun);
    FormDriver f(&giris);
    EXPECT_EQ(f.get<QComboBox>("cmbCalismaAyi").currentText(), "ARALIK") << "nothing worked in yet: the clock's";
    f.get<QComboBox>("cmbCalismaAyi").setCurrentIndex(5);
    f.get<QComboBox>("cmbCalismaYili").setCurrentText(QStringLiteral("2025"));
    gir(f, QStringLiteral("nuvex"), QStringLiteral("zomef"));
    ASSERT_EQ(giris.result(), QDialog::Accepted);
  }
  ASSERT_TRUE(ProgramDonemi::AyiAyarla(7));  // the month menu: TEMMUZ 2025
  EXPECT_EQ(mvx::common::kullaniciDonemi(klasor(), QStringLiteral("nuvex"))->ay, 7);
  mvx::common::kullaniciDonemiKaydet(klasor(), QStringLiteral("veli"), 2024, 3);

  frmLogin giris(nullptr, bugun);
  FormDriver f(&giris);
  QComboBox& ay = f.get<QComboBox>("cmbCalismaAyi");
  QComboBox& yil = f.get<QComboBox>("cmbCalismaYili");
  QLineEdit& ad = f.get<QLineEdit>("txtUserName");
  struct Oneri {
    const char* ad;
    const char* ay;
    const char* yil;
  };
  // Before a name: the last period worked in on this folder (veli's, noted last).
  EXPECT_EQ(ay.currentText(), "MART");
  EXPECT_EQ(yil.currentText(), "2024");
  for (const Oneri& d : {Oneri{"nuvex", "TEMMUZ", "2025"}, Oneri{"veli", "MART", "2024"},
                         Oneri{"kimse", "MART", "2024"}, Oneri{" nuvex ", "TEMMUZ", "2025"}}) {
    f.typeInto(QStringLiteral("txtUserName"), QString::fromUtf8(d.ad));
    Q_EMIT ad.editingFinished();
    EXPECT_EQ(ay.currentText(), QString::fromUtf8(d.ay)) << d.ad;
    EXPECT_EQ(yil.currentText(), QString::fromUtf8(d.yil)) << d.ad;
  }
  // A month picked by hand stands, whatever name is typed afterwards.
  ay.setCurrentIndex(1);
  Q_EMIT ay.activated(1);
  f.typeInto(QStringLiteral("txtUserName"), QStringLiteral("veli"));
  Q_EMIT ad.editingFinished();
  EXPECT_EQ(ay.currentText(), "ŞUBAT");
  EXPECT_EQ(yil.currentText(), "2025");
  gir(f, QStringLiteral("nuvex"), QStringLiteral("zomef"));
  ASSERT_EQ(giris.result(), QDialog::Accepted);
  EXPECT_EQ(durum().AktifAy, 2);
  EXPECT_EQ(durum().CalismaYili, "2025");
  EXPECT_EQ(mvx::common::kullaniciDonemi(klasor(), QStringLiteral("nuvex"))->ay, 2) << "the login notes it";
}

// The data check with the real templates, which the shared database's steps copy tables from.
class GirisVeriKontroluTest : public GirisTest {
 protected:
  static void SetUpTestSuite() {
    gercekSablonlar_ = new QTemporaryDir;
    hatalar_ = Sema::SablonlariOlustur(gercekSablonlar_->path());
  }
  static void TearDownTestSuite() {
    delete gercekSablonlar_;
    gercekSablonlar_ = nullptr;
  }
  void SetUp() override {
    GirisTest::SetUp();
    ASSERT_TRUE(hatalar_.isEmpty()) << hatalar_.join(u'\n').toStdString();
    genelmodule::SablonKlasorleriniAyarla(QStringList{gercekSablonlar_->path()});
    // An installed program folder holds the templates.
    ASSERT_TRUE(QFile::copy(gercekSablonlar_->filePath("SABIT.MDX"), yol("SABIT.MDX")));
  }
  static QTemporaryDir* gercekSablonlar_;
  static QStringList hatalar_;
};

QTemporaryDir* GirisVeriKontroluTest::gercekSablonlar_ = nullptr;
QStringList GirisVeriKontroluTest::hatalar_;

TEST_F(GirisVeriKontroluTest, AMissingVersionFileForcesTheDataCheckAtTheFirstLogin) {
  QFile::remove(yol("versiyon.ini"));
  mvx::test::Fikstur(sabit()).execute("INSERT INTO Okullar (OkulNo, OkulAdi) VALUES (1, 'A'), (2, 'B')");
  mvx::test::testDonemi().KurumNo = 7;  // the institution in force is kept through the check
  {
    frmLogin giris;
    FormDriver f(&giris);
    EXPECT_EQ(versiyonSatirlari(), (QStringList{"<Data Kontrolu>", "0", "0", "0"}));
    auto& kutu = f.get<QCheckBox>("chkVersiyonGuncelle");
    EXPECT_TRUE(kutu.isChecked());
    EXPECT_FALSE(kutu.isEnabled());
    EXPECT_EQ(kutu.text(), "&Programa girişte bilgileri kontrol et.");
    gir(f, QStringLiteral("nuvex"), QStringLiteral("zomef"));
    ASSERT_EQ(giris.result(), QDialog::Accepted);
    EXPECT_FALSE(f.get<QFrame>("fraDosyaKontrol").isVisible());
  }
  const Sema::ProgramSurumu surum = Sema::CalisanSurum();
  EXPECT_EQ(versiyonSatirlari(),
            (QStringList{"<Data Kontrolu>", QString::number(surum.major), QString::number(surum.minor),
                         QString::number(surum.revision)}));
  for (const auto& m : answers().messages()) ADD_FAILURE() << m.request.text.toStdString();
  EXPECT_EQ(Sema::KayitliSurum(durum().SabitDb), Sema::kSemaSurumu);
  EXPECT_EQ(durum().AktifKurumNo, 7);

  frmLogin sonraki;
  FormDriver f(&sonraki, false);
  EXPECT_FALSE(f.get<QCheckBox>("chkVersiyonGuncelle").isChecked());
  EXPECT_TRUE(f.get<QCheckBox>("chkVersiyonGuncelle").isEnabled());
}

// A program folder without its own templates: the check takes the installed ones, as the
// database opener does, and says nothing.
// A versiyon.ini the program cannot use (a folder, a link that leads nowhere, a link to a file
// elsewhere) is named when the login opens; the login goes on, with the data check, and nothing is
// written through a link or over the folder.
struct BozukVersiyon {
  const char* tur;
  const char* sorun;  // what the warning says after the path
};

class GirisBozukVersiyonTest : public GirisVeriKontroluTest, public ::testing::WithParamInterface<BozukVersiyon> {};

TEST_P(GirisBozukVersiyonTest, TheLoginNamesTheFaultAndGoesOn) {
  const BozukVersiyon& b = GetParam();
  QFile::remove(yol("versiyon.ini"));
  QTemporaryDir disari;
  const QString disaridaki = disari.filePath("baska.ini");
  const QByteArray disIcerik = "dokunulmamalı\r\n";
  const QString tur = QString::fromLatin1(b.tur);
  if (tur == QLatin1String("klasor")) {
    ASSERT_TRUE(QDir().mkpath(yol("versiyon.ini")));
  } else if (tur == QLatin1String("kopuk")) {
    ASSERT_TRUE(QFile::link(disari.filePath("yok.ini"), yol("versiyon.ini")));
  } else {
    QFile f(disaridaki);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(disIcerik);
    f.close();
    ASSERT_TRUE(QFile::link(disaridaki, yol("versiyon.ini")));
  }
  answers().answer(Answer::Ok);
  {
    frmLogin giris;
    FormDriver f(&giris);
    ASSERT_EQ(answers().messages().size(), 1u);
    const auto& uyari = answers().messages()[0].request;
    EXPECT_EQ(uyari.icon, mvx::ui::Icon::Warning);
    QString sorun = QString::fromUtf8(b.sorun);
    sorun.replace(QStringLiteral("%DIS%"), QDir::toNativeSeparators(QFileInfo(disaridaki).absoluteFilePath()));
    EXPECT_TRUE(uyari.text.startsWith(QDir::toNativeSeparators(yol("versiyon.ini")) + u' ' + sorun + u'.'))
        << uyari.text.toStdString();
    EXPECT_TRUE(f.get<QCheckBox>("chkVersiyonGuncelle").isChecked()) << "the data check is offered";
    gir(f, QStringLiteral("nuvex"), QStringLiteral("zomef"));
    EXPECT_EQ(giris.result(), QDialog::Accepted) << "the login goes on";
  }
  EXPECT_EQ(answers().messages().size(), 1u) << "named once, when the login opened";
  EXPECT_EQ(durum().AktifKullanici, QStringLiteral("nuvex"));
  const QFileInfo ini(yol("versiyon.ini"));
  if (tur == QLatin1String("klasor")) {
    EXPECT_TRUE(ini.isDir());
  } else if (tur == QLatin1String("kopuk")) {
    EXPECT_FALSE(QFile::exists(disari.filePath("yok.ini"))) << "nothing made outside";
  } else {
    EXPECT_EQ(mvx::test::readBytes(disaridaki), disIcerik) << "nothing written outside";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Turler, GirisBozukVersiyonTest,
    ::testing::Values(BozukVersiyon{"klasor", "bir dosya değil, bir klasör"},
                      BozukVersiyon{"kopuk", "var olmayan bir dosyayı gösteren bir bağlantı"},
                      BozukVersiyon{"disari", "başka bir yerdeki %DIS% öğesini gösteren bir bağlantı; program bağlantı "
                                              "üzerinden okuyup yazmaz"}));

TEST_F(GirisVeriKontroluTest, TheCheckFindsTheInstalledTemplatesAndWarnsOfNothing) {
  ASSERT_TRUE(QFile::remove(yol("SABIT.MDX")));
  QFile::remove(yol("versiyon.ini"));
  {
    frmLogin giris;
    FormDriver f(&giris);
    gir(f, QStringLiteral("nuvex"), QStringLiteral("zomef"));
    ASSERT_EQ(giris.result(), QDialog::Accepted);
  }
  for (const auto& m : answers().messages()) ADD_FAILURE() << m.request.text.toStdString();
  EXPECT_EQ(Sema::KayitliSurum(durum().SabitDb), Sema::kSemaSurumu);
}

// A step's note is shown as a note after the check; the login goes on and the version is kept.
TEST_F(GirisVeriKontroluTest, ANoteOfTheCheckIsShownAsInformation) {
  QFile::remove(yol("versiyon.ini"));
  mvx::test::Fikstur(sabit()).execute("INSERT INTO Okullar (OkulNo, OkulAdi) VALUES (1, 'A')");
  // A payroll database whose special deductions carry no month: the check writes them into the
  // database's last month and tells the user.
  QDir().mkpath(yol("1/2020"));
  ASSERT_TRUE(QFile::copy(gercekSablonlar_->filePath("BORDRO.MDX"), yol("1/2020/BORDRO.MDB")));
  QFile::setPermissions(yol("1/2020/BORDRO.MDB"), QFile::ReadOwner | QFile::WriteOwner);
  {
    auto db = mvx::db::Database::open("eski", yol("1/2020/BORDRO.MDB"));
    mvx::test::Fikstur(db).executeScript("INSERT INTO Personel_Genel (Per_Sira_No, Per_Ay) VALUES (1, 3);"
                     "DROP TABLE Personel_OzelKesinti;"
                     "CREATE TABLE Personel_OzelKesinti (Per_Sira_No LONG, Per_Ozel_Kes_No SHORT, "
                     "Per_OzelKesinti_Turu TEXT(50), Per_Tutar CURRENCY);"
                     "INSERT INTO Personel_OzelKesinti VALUES (1, 1, 'Kira', 10)");
    mvx::db::Database::close("eski");
  }
  answers().answer(mvx::ui::Answer::Ok);  // the note
  {
    frmLogin giris;
    FormDriver f(&giris);
    f.get<QComboBox>("cmbCalismaYili").setCurrentText("2020");
    gir(f, QStringLiteral("nuvex"), QStringLiteral("zomef"));
    ASSERT_EQ(giris.result(), QDialog::Accepted);
  }
  ASSERT_EQ(answers().messages().size(), 1u);
  const auto& istek = answers().messages()[0].request;
  EXPECT_EQ(istek.icon, mvx::ui::Icon::Information);
  EXPECT_EQ(istek.title, QStringLiteral("BİLGİ"));
  EXPECT_TRUE(istek.text.contains(QStringLiteral("özel kesinti satırı 3. aya yazıldı"))) << istek.text.toStdString();
  const auto bordro = mvx::db::Database::open("kontrol", yol("1/2020/BORDRO.MDB"), mvx::db::OpenMode::ReadOnly);
  EXPECT_EQ(Sema::KayitliSurum(bordro), Sema::kSemaSurumu);
  mvx::db::Database::close("kontrol");
}

// A login into a year of which the folder holds no payroll data, while it holds other years', says
// so and asks before an empty year is made: No keeps the login open on the year list; Yes logs in.
// A year with data is not asked about, nor is a folder without any data (a new installation).
TEST_F(GirisTest, AYearWithoutDataHereIsSaidAndAskedAbout) {
  EXPECT_FALSE(Kullanicilar::YilinVerisiYok(klasor(), 2026)) << "a new installation";
  QDir().mkpath(yol("1/2025"));
  mvx::test::writeBytes(yol("1/2025/BORDRO.MDB"), "SQLite format 3");  // only its place is looked at
  EXPECT_TRUE(Kullanicilar::YilinVerisiYok(klasor(), 2026));
  EXPECT_FALSE(Kullanicilar::YilinVerisiYok(klasor(), 2025));

  frmLogin giris(nullptr, QDate(2026, 6, 1));
  FormDriver f(&giris);
  f.get<QComboBox>("cmbCalismaYili").setCurrentText("2026");
  answers().answer(Answer::No);
  gir(f, QStringLiteral("nuvex"), QStringLiteral("zomef"));
  ASSERT_EQ(answers().messages().size(), 1u);
  const auto& soru = answers().messages()[0].request;
  EXPECT_EQ(soru.text, Kullanicilar::BosYilSorusu(2026));
  EXPECT_TRUE(soru.text.startsWith("2026 yılına ait bordro bilgisi bu program klasöründe yok.")) << soru.text.toStdString();
  EXPECT_EQ(soru.defaultAnswer, Answer::No);
  EXPECT_NE(giris.result(), QDialog::Accepted);
  EXPECT_EQ(f.focusedName(), "cmbCalismaYili");

  answers().answer(Answer::Yes);
  f.click(QStringLiteral("cmdOK"));
  ASSERT_EQ(giris.result(), QDialog::Accepted);
  EXPECT_EQ(durum().CalismaYili, "2026");
}

TEST_F(GirisTest, TheDataCheckFrameCarriesItsTexts) {
  frmLogin giris;
  FormDriver f(&giris, false);
  const auto& cerceve = f.get<QFrame>("fraDosyaKontrol");
  QStringList metinler;
  for (const QLabel* l : cerceve.findChildren<QLabel*>()) metinler << l->text();
  EXPECT_TRUE(metinler.contains("LÜTFEN BEKLEYİNİZ !"));
  EXPECT_TRUE(metinler.contains("DOSYA YAPILARI KONTROL EDİLİYOR."));
  EXPECT_NE(cerceve.findChild<QLabel*>("lblOkul"), nullptr);
  EXPECT_NE(cerceve.findChild<QLabel*>("lblYil"), nullptr);
}

TEST_F(GirisTest, LeavingAsksAndEndsTheProgramOnlyOnYes) {
  frmLogin giris;
  FormDriver f(&giris);
  answers().answer(Answer::No);
  f.key(Qt::Key_Escape);
  EXPECT_TRUE(giris.isVisible());
  ASSERT_EQ(answers().messages().size(), 1u);
  const auto& soru = answers().messages()[0].request;
  EXPECT_EQ(soru.text, "Programdan Çıkmak İstiyor musunuz?");
  EXPECT_EQ(soru.buttons, mvx::ui::Buttons::YesNo);
  EXPECT_EQ(soru.defaultAnswer, Answer::No);
  EXPECT_TRUE(durum().SabitDb.isOpen());

  answers().answer(Answer::Yes);
  EXPECT_THROW(giris.cmdCancel_Click(), mvx::ui::ProgramEndRequested);
  EXPECT_FALSE(durum().SabitDb.isOpen());
  EXPECT_EQ(answers().programEnds(), std::vector<int>{0});
}

}  // namespace

namespace {

// A cancel of institution 2 that a crash stopped after its folder had moved: the login undoes it
// before anything reads the institutions, and says so.
TEST_F(GirisTest, TheLoginUndoesACancelThatACrashStopped) {
  kurumlarYaz({QStringLiteral("A"), QStringLiteral("B")});
  dosyaYaz(QStringLiteral("2ESKI_20261214093005/2026/sahip.txt"), "B");
  dosyaYaz(QStringLiteral("kurum_iptal.gunluk"),
           R"({"no": 2, "enBuyuk": 2, "asama": "tasiniyor",
               "tasimalar": [{"kaynak": "2", "hedef": "2ESKI_20261214093005", "adim": 1}]})");
  answers().answer(Answer::Ok);
  frmLogin giris;
  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_TRUE(answers().messages()[0].request.text.contains(QStringLiteral("geri alındı")));
  EXPECT_EQ(mvx::test::readBytes(yol("2/2026/sahip.txt")), "B");
  EXPECT_FALSE(QFile::exists(yol("kurum_iptal.gunluk")));
  EXPECT_EQ(okullar(), (QStringList{"1:A", "2:B"}));
}

}  // namespace
