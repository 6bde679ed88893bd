// The payroll program's road from a fresh program folder: the administrator logs in with the
// default password, adds the first institution, its payroll database of the working year is made,
// the menu-tree window shows its trees; a user the administrator adds sees only what he was given.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "app/kurulum/ProgramKurulumu.h"
#include "common/VeritabaniAc.h"
#include "constants/ekran/Form_Sabit.h"
#include "engine/ClsGenelParametreler.h"
#include "platform/grid/view/GridView.h"
#include "schema/SemaSurumu.h"
#include "platform/ui/MenuTree.h"
#include "platform/ui/ModalDialogs.h"
#include "platform/message/ScriptedAnswerer.h"
#include "platform/ui/TestDriver.h"
#include "shell/AnaPencereBaglantilari.h"
#include "common/DonemKancalari.h"
#include "shell/EkranKaydi.h"
#include "shell/Haklar.h"
#include "shell/Kullanicilar.h"
#include "shell/anaform/Anaform.h"
#include "shell/giris/Form_Kurum_Secim.h"
#include "shell/giris/GirisAkisi.h"
#include "support/SablonluProgram.h"
#include "support/TestDonemi.h"

namespace {

using mvx::ui::Answer;
using mvx::ui::test::FormDriver;

class ProgramAkisiTest : public mvx::test::SablonluProgram {
 protected:
  void SetUp() override {
    SablonluProgram::SetUp();
    // A fresh program folder: no shared database, no institution, nobody logged in.
    INFRA::CloseAllDatabases();
    ASSERT_TRUE(QFile::remove(yol(QStringLiteral("SABIT.MDB"))));
    ASSERT_TRUE(QDir(yol(QStringLiteral("1"))).removeRecursively());
    Durum& d = durum();
    mvx::test::testDonemi().KurumNo = 0;
    mvx::test::testDonemi().KurumAdi.clear();
    d.AktifKullanici.clear();
    d.MenuSecimDosyasi = yol(QStringLiteral("SGK_MENU_SECIMI.INI"));
    qunsetenv("MAVROLIX_YONETICI_SIFRESI");

    ProgramKurulumu::KancalariKur();
    ProgramKurulumu::EkranlariKaydet();
  }
  void TearDown() override {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == QLatin1String("Frm_Takvim") || w->objectName() == QLatin1String("Form_Sabit")) delete w;
    SablonluProgram::TearDown();
  }

  static AnaPencereBaglantilari baglantilar() {
    AnaPencereBaglantilari b;
    b.giris = Kabuk::GirisGoster;
    b.kurumSecimi = Kabuk::KurumSecimiGoster;
    b.menuSecimi = Kabuk::MenuSecimiGoster;
    return b;
  }

  // Answers the dialogs of a login: the login with `ad` and `sifre`, the menu style left as it is,
  // the duty defaults of a database made after January left alone, and the institution selection
  // with `kurum` typed into row 1 (or the first row chosen when `kurum` is empty).
  static int girisYap(QDialog& d, const QString& ad, const QString& sifre, const QString& kurum) {
    FormDriver f(&d);
    if (d.objectName() == QLatin1String("frmLogin")) {
      f.typeInto(QStringLiteral("txtUserName"), ad);
      f.typeInto(QStringLiteral("txtPassword"), sifre);
      f.click(QStringLiteral("cmdOK"));
    } else if (d.objectName() == QLatin1String("Frm_MenuSecimi")) {
      f.click(QStringLiteral("CMD_CIKIS"));
    } else if (auto* secim = qobject_cast<Form_Kurum_Secim*>(&d)) {
      if (!kurum.isEmpty()) secim->spOkul().sheet().setText(1, 1, kurum);
      secim->spOkul().setActiveCell(1, 1);
      secim->CmdTamam_Click();
    } else {
      d.reject();
    }
    return d.result();
  }
};

TEST_F(ProgramAkisiTest, AdministratorStartsAFreshFolderAndANewUserSeesOnlyWhatHeWasGiven) {
  anaform pencere(baglantilar());
  {
    mvx::ui::test::ScopedModalHandler modal(
        [](QDialog& d) { return girisYap(d, QStringLiteral("nuvex"), QStringLiteral("zomef"), QStringLiteral("MERKEZ OKULU")); });
    pencere.Yukle();
    EXPECT_EQ(modal.shown().mid(0, 2), (QStringList{"frmLogin", "Frm_MenuSecimi"}));
    EXPECT_TRUE(modal.shown().contains(QStringLiteral("Form_Kurum_Secim")));
  }
  const Durum& d = durum();
  EXPECT_EQ(d.AktifKullanici, "nuvex");
  EXPECT_EQ(d.AktifKurumNo, 1);
  EXPECT_EQ(d.AktifKurumAdi, "MERKEZ OKULU");
  ASSERT_TRUE(d.BordroDb.isOpen());
  EXPECT_TRUE(QFile::exists(yol(QStringLiteral("1/%1/BORDRO.MDB").arg(d.CalismaYili))));
  EXPECT_TRUE(d.GenelParametreler) << "the general parameters of the active month are made";
  EXPECT_TRUE(pencere.windowTitle().contains(QStringLiteral("(1 - MERKEZ OKULU)")));
  for (int agac = 0; agac < Haklar::kAgacSayisi; ++agac) {
    EXPECT_TRUE(pencere.agacHaklari()[size_t(agac)]) << agac;
    if (agac != Haklar::kRaporAgaci) {
      EXPECT_GT(pencere.agac(agac)->topLevelItemCount(), 0) << agac;
    }
  }

  // The constants editor opens from its menu item.
  pencere.KomutCalistir(0, QStringLiteral("Sabit Bilgi Girişi"));
  bool sabitAcik = false;
  for (QWidget* w : QApplication::topLevelWidgets())
    sabitAcik = sabitAcik || (w->objectName() == QLatin1String("Form_Sabit") && w->isVisible());
  EXPECT_TRUE(sabitAcik);

  // The administrator adds a user with two rights of the first tree.
  answers().answer(Answer::Ok);  // "Yeni Kullanıcı Açıldı. ..."
  ASSERT_EQ(Kullanicilar::KullaniciEkle(d.SabitDb, d.AktifKullanici, true, QStringLiteral("ayse"),
                                        QStringLiteral("gizli123"), QStringLiteral("gizli123")),
            Kullanicilar::Islem::Yapildi);
  ASSERT_TRUE(Haklar::HaklariKaydet(d.SabitDb, d.AktifKullanici, QStringLiteral("ayse"),
                                    {{Haklar::AgacBasligi(0), true, false},
                                     {QStringLiteral("Çalışma Takvimi"), true, true}}));

  // "Kullanıcı Değiştir": the new user logs in and keeps the institution.
  {
    mvx::ui::test::ScopedModalHandler modal(
        [](QDialog& dlg) { return girisYap(dlg, QStringLiteral("ayse"), QStringLiteral("gizli123"), {}); });
    QAction* degistir = pencere.findChild<QAction*>(QStringLiteral("mnuKullaniciDegistir"));
    ASSERT_TRUE(degistir);
    degistir->trigger();
  }
  EXPECT_EQ(d.AktifKullanici, "ayse");
  for (int agac = 0; agac < Haklar::kAgacSayisi; ++agac)
    EXPECT_EQ(pencere.agacHaklari()[size_t(agac)], agac == 0) << agac;

  // An item without a right is refused; the granted one opens its screen with its rights.
  answers().verify();  // nothing unexpected so far
  answers().clear();
  answers().answer(Answer::Ok);
  pencere.KomutCalistir(0, QStringLiteral("Tanımlamalar"));
  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_TRUE(answers().messages()[0].request.text.contains(QStringLiteral("Bu programa giriş yetkiniz yok!")));
  pencere.KomutCalistir(0, QStringLiteral("Çalışma Takvimi"));
  bool takvimAcik = false;
  for (QWidget* w : QApplication::topLevelWidgets())
    takvimAcik = takvimAcik || (w->objectName() == QLatin1String("Frm_Takvim") && w->isVisible());
  EXPECT_TRUE(takvimAcik);
  EXPECT_TRUE(d.AktifYazmaHakki);
}

// A payroll database made for May: the duty defaults loader is offered once and January's
// constants are carried into February to May.
TEST_F(ProgramAkisiTest, APayrollDatabaseMadeInMayOffersTheDutyDefaultsAndCarriesJanuary) {
  anaform pencere(baglantilar());
  mvx::ui::test::ScopedModalHandler modal([](QDialog& d) {
    if (d.objectName() == QLatin1String("frmLogin")) {
      FormDriver f(&d);
      f.get<QComboBox>(QStringLiteral("cmbCalismaAyi")).setCurrentIndex(4);  // MAYIS
      f.get<QComboBox>(QStringLiteral("cmbCalismaYili")).setCurrentText(QStringLiteral("2026"));
    }
    return girisYap(d, QStringLiteral("nuvex"), QStringLiteral("zomef"), QStringLiteral("MERKEZ OKULU"));
  });
  pencere.Yukle();

  const Durum& d = durum();
  EXPECT_EQ(d.AktifAy, 5);
  EXPECT_EQ(d.CalismaTarihi, QDate(2026, 5, 31));
  EXPECT_EQ(modal.shown().count(QStringLiteral("frmGorevDefault")), 1);
  ASSERT_TRUE(d.BordroDb.isOpen());
  EXPECT_TRUE(d.BordroDb.filePath().endsWith(QStringLiteral("/1/2026/BORDRO.MDB")));
  for (int ay = 2; ay <= 5; ++ay)
    EXPECT_EQ(d.BordroDb.lookup(QStringLiteral("SELECT COUNT(*) FROM Sabit_Bilgiler WHERE Sb_Ay = ?"), {ay}).toInt(), 1)
        << ay;
  // June to December are the template's own months.
  EXPECT_EQ(d.BordroDb.lookup(QStringLiteral("SELECT COUNT(*) FROM Sabit_Bilgiler WHERE Sb_Ay > 5")).toInt(), 7);
}

// The first day of an installation: on an empty program folder the first login runs the data
// check without a single warning, and the new institution's database carries the official
// figures: December shows the second-half coefficients of 2025, the indicator table 835 for grade
// 5 step 1, and "Varsayılanları Yükle" fills a month that has lost its constants.
TEST_F(ProgramAkisiTest, AFreshFolderLogsInWithoutAWarningAndStartsWithTheOfficialFigures) {
  ASSERT_FALSE(QFile::exists(yol(QStringLiteral("versiyon.ini"))));
  anaform pencere(baglantilar());
  {
    mvx::ui::test::ScopedModalHandler modal([](QDialog& d) {
      if (d.objectName() == QLatin1String("frmLogin")) {
        FormDriver f(&d);
        EXPECT_TRUE(f.get<QCheckBox>(QStringLiteral("chkVersiyonGuncelle")).isChecked()) << "the data check runs";
        f.get<QComboBox>(QStringLiteral("cmbCalismaAyi")).setCurrentIndex(11);  // ARALIK
        f.get<QComboBox>(QStringLiteral("cmbCalismaYili")).setCurrentText(QStringLiteral("2025"));
      }
      return girisYap(d, QStringLiteral("nuvex"), QStringLiteral("zomef"), QStringLiteral("MERKEZ OKULU"));
    });
    pencere.Yukle();
  }
  const auto uyariYok = [this] {
    for (const auto& m : answers().messages())
      EXPECT_TRUE(m.request.icon != mvx::ui::Icon::Warning && m.request.icon != mvx::ui::Icon::Critical)
          << m.request.text.toStdString();
  };
  uyariYok();
  const Durum& d = durum();
  ASSERT_TRUE(d.BordroDb.isOpen());
  EXPECT_TRUE(d.BordroDb.filePath().endsWith(QStringLiteral("/1/2025/BORDRO.MDB")));
  EXPECT_EQ(Sema::KayitliSurum(d.SabitDb), Sema::kSemaSurumu);

  // December: the 2025 second half, also in the month's general parameters.
  const auto aralik = [&d](const char* alan) {
    return d.BordroDb.lookup(QStringLiteral("SELECT %1 FROM Sabit_Bilgiler WHERE Sb_Ay = 12").arg(QLatin1String(alan)));
  };
  EXPECT_DOUBLE_EQ(aralik("Sb_Maas_Katsayisi").toDouble(), 1.170211);
  EXPECT_DOUBLE_EQ(aralik("Sb_Taban_Aylik_Katsayi").toDouble(), 18.316014);
  EXPECT_DOUBLE_EQ(aralik("Sb_Gucluk_Katsayisi").toDouble(), 0.371113);
  EXPECT_DOUBLE_EQ(aralik("Sb_AsgariUcretBrutTutar").toDouble(), 26005.50);
  ASSERT_TRUE(d.GenelParametreler);
  EXPECT_DOUBLE_EQ(d.GenelParametreler->txtMaas_Katsayisi, 1.170211);
  // January (copied into the months up to December) keeps the first half.
  EXPECT_DOUBLE_EQ(d.BordroDb.lookup(QStringLiteral("SELECT Sb_Maas_Katsayisi FROM Sabit_Bilgiler WHERE Sb_Ay = 1"))
                       .toDouble(),
                   1.012556);

  // The constants editor shows the month's indicator table.
  pencere.KomutCalistir(0, QStringLiteral("Sabit Bilgi Girişi"));
  Form_Sabit* form = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* f = qobject_cast<Form_Sabit*>(w); f && f->isVisible()) form = f;
  ASSERT_TRUE(form);
  EXPECT_EQ(form->gosterilenAy(), 12);
  auto* gosterge = form->findChild<mvx::grid::GridView*>(QStringLiteral("spgosterge"));
  ASSERT_TRUE(gosterge);
  EXPECT_EQ(gosterge->sheet().text(5, 1), QStringLiteral("835"));
  EXPECT_EQ(gosterge->sheet().text(16, 1), QString());  // grades 16..20 have no value

  // "Varsayılanları Yükle" on "Maaş Katsayıları" fills a month whose constants are gone.
  d.BordroDb.execute(QStringLiteral("DELETE FROM Sabit_Bilgiler WHERE Sb_Ay = 12"));
  d.BordroDb.execute(QStringLiteral("DELETE FROM Sabit_Gelir_Vergisi_Dilimleri WHERE Sb_Ay = 12"));
  answers().verify();  // nothing unscripted so far
  answers().clear();
  answers().answer(Answer::Yes).answer(Answer::Ok);  // the question, then the note on the contract bands
  form->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(1);
  form->findChild<QPushButton*>(QStringLiteral("cmdVarsayilanlariAktar"))->click();
  uyariYok();
  ASSERT_EQ(answers().messages().size(), 2u);
  EXPECT_EQ(answers().messages()[1].request.icon, mvx::ui::Icon::Information);  // no contract-pay band is known
  EXPECT_DOUBLE_EQ(aralik("Sb_Maas_Katsayisi").toDouble(), 1.170211);
  EXPECT_DOUBLE_EQ(aralik("Sb_Aile_Yardimi").toDouble(), 2273);
  EXPECT_EQ(d.BordroDb.lookup(QStringLiteral("SELECT COUNT(*) FROM Sabit_Gelir_Vergisi_Dilimleri WHERE Sb_Ay = 12")).toInt(),
            5);
}

}  // namespace
