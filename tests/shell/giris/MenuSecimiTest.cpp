// The menu style: the choice form and its file, the start form, the single running copy and the
// order of the forms after a login.

#include "support/Fikstur.h"
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include "common/ekran/VeritabaniAcma.h"
#include "GirisFixture.h"
#include "platform/grid/view/GridView.h"
#include "shell/giris/Form_Kurum_Secim.h"
#include "shell/giris/Frm_MenuSecimi.h"
#include "shell/giris/GirisAkisi.h"
#include "shell/giris/frmLogin.h"
#include "shell/giris/frmSplash.h"
#include "support/TestDonemi.h"

namespace {

using mvx::ui::Answer;
using mvx::ui::test::FormDriver;

// The window in use stays until the next start: the question says so and asks for no restart.
const QString kUyari = QStringLiteral(
    "MENÜ SEÇİMİNDE DEĞİŞİKLİK YAPILMIŞ.\nYENİ SEÇİLEN MENÜ, PROGRAMI BİR SONRAKİ AÇIŞINIZDA DEVREYE "
    "GİRECEKTİR;\nŞU ANKİ ÇALIŞMANIZ BU MENÜDE SÜRER.\n\nSEÇİMİNİZ KAYDEDİLSİN Mİ?");

class MenuSecimiTest : public mvx::test::GirisFixture {
 protected:
  // The user's settings folder is the test's own.
  void SetUp() override {
    GirisFixture::SetUp();
    eskiAyarlar_ = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", ayarlar_.path().toUtf8());
  }
  void TearDown() override {
    qputenv("XDG_CONFIG_HOME", eskiAyarlar_);
    GirisFixture::TearDown();
  }
  QTemporaryDir ayarlar_;
  QByteArray eskiAyarlar_;
  QByteArray dosya() const { return mvx::test::readBytes(durum().MenuSecimDosyasi); }
  void dosyaYaz(const QByteArray& icerik) { mvx::test::writeBytes(durum().MenuSecimDosyasi, icerik); }
};

struct Dosya {
  const char* ad;
  const char* icerik;  // nullptr: no file
  bool isaretli;
  bool sade;           // the start form's choice
};

class MenuDosyasiTest : public MenuSecimiTest, public ::testing::WithParamInterface<Dosya> {};

TEST_P(MenuDosyasiTest, TheFileDecidesTheBoxAndTheMainWindow) {
  const Dosya& p = GetParam();
  if (p.icerik) dosyaYaz(p.icerik);
  durum().MenuSecimDosyasi.clear();  // the start form sets it

  std::vector<bool> acilan;
  frmSplash giris([&](bool sade) { acilan.push_back(sade); });
  // The user's own file, in his settings folder; the program folder's older one only read.
  EXPECT_TRUE(durum().MenuSecimDosyasi.startsWith(ayarlar_.path() + u'/')) << durum().MenuSecimDosyasi.toStdString();
  EXPECT_TRUE(durum().MenuSecimDosyasi.endsWith(QStringLiteral("/SGK_MENU_SECIMI.INI")));
  mvx::ui::test::showActive(&giris);
  mvx::ui::test::mouseClick(giris.findChild<QLabel*>("imgLogo"));
  giris.Timer1_Timer();  // the timer after the click does nothing more
  EXPECT_EQ(acilan, std::vector<bool>{p.sade});
  EXPECT_FALSE(giris.isVisible());

  Frm_MenuSecimi secim;
  FormDriver f(&secim);
  EXPECT_EQ(f.get<QCheckBox>("CHK_SGK_MENU").isChecked(), p.isaretli);
  // The form made the user's own file from the folder's choice; the folder's file is left alone.
  EXPECT_EQ(dosya(), p.isaretli ? " 1 \r\n" : " 0 \r\n");
  EXPECT_EQ(mvx::test::readBytes(yol("SGK_MENU_SECIMI.INI")), p.icerik ? QByteArray(p.icerik) : QByteArray("<missing>"));
}

// Each user keeps his own choice: another user's choice of the simplified menu, in his own
// settings, leaves this user's window and box as they were.
TEST_F(MenuSecimiTest, EachUserKeepsHisOwnChoice) {
  durum().MenuSecimDosyasi.clear();
  {
    frmSplash giris([](bool) {});
    Frm_MenuSecimi secim;
    FormDriver f(&secim);
    f.get<QCheckBox>("CHK_SGK_MENU").setChecked(true);
    answers().answer(Answer::Yes);
    f.click("CMD_CIKIS");
  }
  const QString birinci = durum().MenuSecimDosyasi;
  EXPECT_EQ(mvx::test::readBytes(birinci), " 1 \r\n");
  // Another user of the same program folder: a settings folder of his own.
  QTemporaryDir baskasi;
  qputenv("XDG_CONFIG_HOME", baskasi.path().toUtf8());
  durum().MenuSecimDosyasi.clear();
  std::vector<bool> acilan;
  frmSplash giris([&](bool sade) { acilan.push_back(sade); });
  giris.Timer1_Timer();
  EXPECT_EQ(acilan, std::vector<bool>{false}) << "his window is the big menu";
  EXPECT_FALSE(durum().SadeMenuKullan);
  EXPECT_NE(durum().MenuSecimDosyasi, birinci);
  Frm_MenuSecimi secim;
  FormDriver f(&secim);
  EXPECT_FALSE(f.get<QCheckBox>("CHK_SGK_MENU").isChecked());
  f.click("CMD_CIKIS");
  EXPECT_EQ(mvx::test::readBytes(birinci), " 1 \r\n") << "the first user's choice stands";
}

INSTANTIATE_TEST_SUITE_P(Dosyalar, MenuDosyasiTest,
                         ::testing::Values(Dosya{"Missing", nullptr, false, false},
                                           Dosya{"OneWithBlanks", " 1 \r\n", true, true},
                                           Dosya{"Zero", "0\r\n", false, false},
                                           Dosya{"NoNumber", "evet\r\n", false, false},
                                           Dosya{"Two", "2\r\n", false, false}),
                         [](const auto& i) { return std::string(i.param.ad); });

TEST_F(MenuSecimiTest, TheFormCarriesItsTexts) {
  Frm_MenuSecimi secim;
  FormDriver f(&secim, false);
  EXPECT_EQ(secim.windowTitle(), "MENÜ SEÇİMİ");
  EXPECT_EQ(f.get<QCheckBox>("CHK_SGK_MENU").text(), "Sadeleştirilmiş Menü Kullanılsın.");
  EXPECT_EQ(f.get<QPushButton>("CMD_CIKIS").text(), "TAMAM");
  QStringList metinler;
  for (const QLabel* l : secim.findChildren<QLabel*>()) metinler << l->text();
  EXPECT_TRUE(metinler.contains("Sadeleştirilmiş Menüde Sadece Ek Ders Karşılığı Çalışan  SGK'lı Personellerle "
                                "İlgili İşlemleri ve SGK İle İlgili Takiplerinizi Yapabilirsiniz."));
  EXPECT_TRUE(metinler.contains("Hangi Menüde Çalışırsanız Çalışın, HİÇ BİR BİLGİ BOZULMAZ VE KAYBOLMAZ. Herhangi "
                                "Bir Menüde Yaptığınız İşlem Öbür Menüye de  Yansır."));
}

TEST_F(MenuSecimiTest, AnUnchangedChoiceClosesWithoutAQuestion) {
  Frm_MenuSecimi secim;
  FormDriver f(&secim);
  f.click("CMD_CIKIS");
  EXPECT_EQ(secim.result(), QDialog::Accepted);
  EXPECT_EQ(answers().messages().size(), 0u);
  EXPECT_EQ(dosya(), " 0 \r\n");
}

// A changed choice asks first; Esc is "TAMAM".
struct Degisiklik {
  const char* ad;
  bool escIle;
  Answer cevap;
  QByteArray dosyaSonra;
  bool kapanir;
};

class MenuDegisiklikTest : public MenuSecimiTest, public ::testing::WithParamInterface<Degisiklik> {};

TEST_P(MenuDegisiklikTest, AChangedChoiceAsksForTheRestart) {
  const Degisiklik& p = GetParam();
  dosyaYaz("0\r\n");
  Frm_MenuSecimi secim;
  FormDriver f(&secim);
  f.get<QCheckBox>("CHK_SGK_MENU").setChecked(true);
  answers().answer(p.cevap);
  if (p.escIle) {
    secim.setFocus();
    f.key(Qt::Key_Escape);
  } else {
    f.click("CMD_CIKIS");
  }
  ASSERT_EQ(answers().messages().size(), 1u);
  const auto& soru = answers().messages()[0].request;
  EXPECT_EQ(soru.text, kUyari);
  EXPECT_EQ(soru.title, "DİKKAT");
  EXPECT_EQ(soru.buttons, mvx::ui::Buttons::YesNo);
  EXPECT_EQ(soru.icon, mvx::ui::Icon::Critical);
  EXPECT_EQ(dosya(), p.dosyaSonra);
  EXPECT_EQ(secim.isVisible(), !p.kapanir);
}

INSTANTIATE_TEST_SUITE_P(Cevaplar, MenuDegisiklikTest,
                         ::testing::Values(Degisiklik{"YesWrites", false, Answer::Yes, " 1 \r\n", true},
                                           Degisiklik{"NoKeepsTheFile", false, Answer::No, "0\r\n", false},
                                           Degisiklik{"EscAsksToo", true, Answer::Yes, " 1 \r\n", true},
                                           Degisiklik{"EscNoKeepsTheFile", true, Answer::No, "0\r\n", false}),
                         [](const auto& i) { return std::string(i.param.ad); });

TEST(TekKopya, ASecondCopyIsToldAndRefused) {
  mvx::ui::ScriptedAnswerer cevaplar;
  QTemporaryDir klasor;
  const QString kilit = klasor.filePath(QStringLiteral("Mavrolix-test.lock"));
  ASSERT_TRUE(Kabuk::TekKopyaMi(kilit));
  EXPECT_EQ(cevaplar.messages().size(), 0u);

  cevaplar.answer(mvx::ui::Answer::Ok);
  EXPECT_FALSE(Kabuk::TekKopyaMi(kilit));
  ASSERT_EQ(cevaplar.messages().size(), 1u);
  EXPECT_EQ(cevaplar.messages()[0].request.text, "Program Zaten Hafızada Şu An Çalışıyor !!!");
  EXPECT_EQ(cevaplar.messages()[0].request.title, "Uyarı");

  Kabuk::TekKopyaKilidiniBirak();
  EXPECT_TRUE(Kabuk::TekKopyaMi(kilit));
  Kabuk::TekKopyaKilidiniBirak();
  EXPECT_TRUE(Kabuk::TekKopyaKilidi().contains(QStringLiteral("Mavrolix-")));
}

// After the first login: the menu-style choice (its file is missing), then the institution
// selection for a first entry.
TEST_F(MenuSecimiTest, TheFirstLoginAsksTheMenuStyleThenTheInstitution) {
  QFile::remove(durum().MenuSecimDosyasi);
  mvx::test::Fikstur(sabit()).execute("INSERT INTO Okullar (OkulNo, OkulAdi) VALUES (1, 'A')");
  QString secimKomutu;
  mvx::ui::test::ScopedModalHandler modal([&](QDialog& d) {
    FormDriver f(&d);
    if (d.objectName() == QLatin1String("frmLogin")) {
      f.typeInto("txtUserName", "nuvex");
      f.typeInto("txtPassword", "zomef");
      f.click("cmdOK");
    } else if (d.objectName() == QLatin1String("Frm_MenuSecimi")) {
      f.click("CMD_CIKIS");
    } else if (auto* secim = qobject_cast<Form_Kurum_Secim*>(&d)) {
      secimKomutu = durum().KurumSecimKomutu;
      secim->spOkul().setActiveCell(1, 1);
      secim->CmdTamam_Click();
    }
    return d.result();
  });
  Kabuk::GirisGoster(nullptr);

  EXPECT_EQ(modal.shown(), (QStringList{"frmLogin", "Frm_MenuSecimi", "Form_Kurum_Secim"}));
  EXPECT_EQ(dosya(), " 0 \r\n");
  EXPECT_EQ(secimKomutu, "ILK GIRIS");
  EXPECT_EQ(durum().AktifKurumAdi, "A");
  EXPECT_TRUE(durum().BordroDb.isOpen());

  // With the file in place the next login goes straight to the institution.
  Kabuk::GirisGoster(nullptr);
  EXPECT_EQ(modal.shown().mid(3), (QStringList{"frmLogin", "Form_Kurum_Secim"}));
}

// A change given up keeps the institution in force and opens its payroll database again.
TEST_F(MenuSecimiTest, AChangeGivenUpReopensThePayrollDatabaseInForce) {
  mvx::test::Fikstur(sabit()).execute("INSERT INTO Okullar (OkulNo, OkulAdi) VALUES (1, 'A'), (2, 'B')");
  mvx::test::testDonemi().KurumNo = 2;
  mvx::test::testDonemi().KurumAdi = QStringLiteral("B");
  ASSERT_TRUE(genelmodule::OpenBordroDb());
  bool acikti = true;
  mvx::ui::test::ScopedModalHandler modal([&](QDialog& d) {
    acikti = durum().BordroDb.isOpen();
    EXPECT_EQ(durum().KurumSecimKomutu, "OKUL DEGISTIR KOMUTU");
    answers().answer(Answer::Yes);
    static_cast<Form_Kurum_Secim&>(d).cmdIptal_Click();
    return d.result();
  });
  Kabuk::KurumSecimiGoster(nullptr);

  EXPECT_FALSE(acikti);
  EXPECT_EQ(modal.shown(), QStringList{"Form_Kurum_Secim"});
  EXPECT_EQ(durum().AktifKurumNo, 2);
  EXPECT_EQ(durum().AktifKurumAdi, "B");
  ASSERT_TRUE(durum().BordroDb.isOpen());
  EXPECT_TRUE(durum().BordroDb.filePath().endsWith("/2/2026/BORDRO.MDB"));
}

}  // namespace
