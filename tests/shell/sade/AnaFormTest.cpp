// The tabbed main window: its item table, rights, month conditions, tabs, month and institution
// change, backup and exit.

#include <QAction>
#include <QApplication>
#include <QEnterEvent>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <gtest/gtest.h>

#include "../ShellFixture.h"
#include "common/durum/Durum.h"
#include "platform/ui/ModalDialogs.h"
#include "platform/ui/TestDriver.h"
#include "common/DonemKancalari.h"
#include "shell/EkranKaydi.h"
#include "shell/GeciciKlasor.h"
#include "shell/sade/ANA_FORM.h"
#include "shell/sade/SadeMenu.h"
#include "support/TestDonemi.h"

namespace {

using mvx::ui::Answer;
using mvx::ui::test::ScopedModalHandler;

// What a fake screen was made with, and what the program state was when it was shown.
struct Acilis {
  // Held by value, so the request can still be checked after the dialog it opened has been closed.
  EkranIstegi istek;
  QString acilanFormAdi;  // durum().AcilanFormAdi
  // Whether the payroll database was open while the screen was being made. The backup test needs
  // this snapshot, because by the time the command returns the database is open again.
  bool bordroAcik = false;
};

// Fixture that replaces the real screens with fakes and closes every modal dialog at once, so a
// menu command runs to its end inside the test. Tests set the period, the user and the rights, run
// a command, then compare the dialog names from modalIle with the requests in acilislar and the
// flags left in durum().
class AnaFormTest : public mvx::test::ShellFixture {
 protected:
  // User "veli" starts without a row in ProgramHaklari, so an item is refused until a test grants
  // it through hakYaz. Tests that are not about rights switch to "nuvex", which opens items with
  // no row at all.
  void SetUp() override {
    ShellFixture::SetUp();
    durum().AktifKullanici = QStringLiteral("veli");
    mvx::test::testDonemi().KurumAdi = QStringLiteral("Deneme Okulu");
  }
  void TearDown() override {
    ShellFixture::TearDown();
  }

  // Registers a fake screen: a dialog named as the form (a plain widget when `duzWidget`).
  void sahteEkran(const QString& formAdi, bool duzWidget = false) {
    // The factory captures `this` and writes into the members of the running fixture, so it may
    // only be called while that test object lives.
    Ekranlar::Kaydet(formAdi, [this, formAdi, duzWidget](const EkranIstegi& istek) -> QWidget* {
      // The state is sampled while the screen is being made, before it is shown. An assertion on
      // it therefore tells what the command had already set up by then.
      acilislar.push_back({istek, durum().AcilanFormAdi, durum().BordroDb.isOpen()});
      QWidget* w = duzWidget ? new QWidget : new QDialog;
      // The object name is what the tests get back from the modal handler's list, so it has to
      // equal the form name for comparisons such as QStringList{oge.formAdi} to hold.
      w->setObjectName(formAdi);
      return w;
    });
  }
  void tumEkranlariKaydet() {
    // Frm_Takvim is faked as a plain QWidget, so the item tests also cover a screen that is no
    // dialog. It still has to come up modally under its own form name.
    for (const SadeMenu::Oge& o : SadeMenu::Ogeler()) sahteEkran(o.formAdi, o.formAdi == "Frm_Takvim");
  }
  // Writes one rights row for "veli". The caption is the key and is cut to 50 characters, so a
  // longer one such as item 57's only matches if the lookup cuts it the same way.
  void hakYaz(const QString& baslik, bool giris, bool yazma) {
    sabit().execute(QStringLiteral("INSERT INTO ProgramHaklari (KullaniciAdi, ProgramAdi, GirisHakki, YazmaHakki) "
                                   "VALUES ('veli', ?, ?, ?)"),
                    {baslik.left(50), giris, yazma});
  }
  // Runs `is` with every modal dialog closed at once; the names of the dialogs shown.
  QStringList modalIle(const std::function<void()>& is) {
    // The return value becomes the result of the dialog, so no event loop waits for a user. The
    // parent is noted while the dialog exists, and sahipler keeps growing over several calls in
    // one test.
    ScopedModalHandler h([this](QDialog& d) {
      sahipler.append(d.parentWidget());
      return int(QDialog::Rejected);
    });
    // The handler is only in force during this call, so everything in `is` that may open a dialog
    // must do so before it returns.
    is();
    return h.shown();
  }

  // One entry for each fake screen made, in order of creation. It is not emptied between commands
  // in a test, so indexes count from the first one.
  std::vector<Acilis> acilislar;
  QList<QWidget*> sahipler;
};

// ---- the item table ---------------------------------------------------------------------------

class OgeTablosuTest : public AnaFormTest, public ::testing::WithParamInterface<int> {};

// Runs once for each item in the table. It follows a caption click through to the screen: the
// rights row is read, the flags in durum() are set, and the request carries the same rights
// together with the window as owner.
TEST_P(OgeTablosuTest, ClickOnItemOpensItsScreenModallyWithTheItemsRights) {
  const SadeMenu::Oge& oge = *SadeMenu::OgeBul(GetParam());
  tumEkranlariKaydet();
  // Even items get the write right and odd ones do not, for example 44 true and 41 false, so both
  // values are carried through the same path and a fixed value would fail.
  const bool yazma = oge.indeks % 2 == 0;
  hakYaz(oge.baslik, true, yazma);
  // Items bound to December need month 12. Month 5 suits the others, including those that run only
  // from January to November.
  mvx::test::testDonemi().Ay = oge.kosul == SadeMenu::AyKosulu::Aralik ? 12 : 5;
  // Set to true beforehand so that the false expected below can only come from running the item.
  durum().TopluKurumModu = true;
  // Empty connections mean no login, institution choice or menu style choice is attached. The
  // commands under test do not need them.
  ANA_FORM pencere{AnaPencereBaglantilari{}};
  // The item's own tab must be selected and the window shown before the click, because a label on
  // a hidden panel cannot be clicked as a user would.
  pencere.SekmeSec(oge.sekme);
  mvx::ui::test::showActive(&pencere);

  const QStringList gosterilen = modalIle([&] {
    mvx::ui::test::mouseClick(pencere.findChild<QWidget*>(QStringLiteral("lblOge_%1").arg(oge.indeks)));
  });

  ASSERT_EQ(gosterilen, QStringList{oge.formAdi});
  EXPECT_EQ(sahipler.value(0), &pencere);
  ASSERT_EQ(acilislar.size(), 1u);
  const EkranIstegi& istek = acilislar[0].istek;
  EXPECT_EQ(istek.formAdi, oge.formAdi);
  EXPECT_EQ(istek.sahip, &pencere);
  EXPECT_TRUE(istek.haklar.giris);
  EXPECT_EQ(istek.haklar.yazma, yazma);
  EXPECT_EQ(istek.haklar.acilanFormAdi, oge.acilanFormAdi);
  EXPECT_EQ(acilislar[0].acilanFormAdi, oge.acilanFormAdi);
  EXPECT_TRUE(durum().AktifGirisHakki);
  EXPECT_EQ(durum().AktifYazmaHakki, yazma);
  EXPECT_FALSE(durum().TopluKurumModu);
  EXPECT_EQ(answers().messages().size(), 0u);
}

TEST_P(OgeTablosuTest, PictureOpensTheSameScreen) {
  const SadeMenu::Oge& oge = *SadeMenu::OgeBul(GetParam());
  tumEkranlariKaydet();
  // No rights row is written here, so the screen opening also shows that this user passes without
  // one. That keeps the test to the picture's own path.
  durum().AktifKullanici = QStringLiteral("nuvex");
  mvx::test::testDonemi().Ay = oge.kosul == SadeMenu::AyKosulu::Aralik ? 12 : 1;
  ANA_FORM pencere{AnaPencereBaglantilari{}};
  pencere.SekmeSec(oge.sekme);
  mvx::ui::test::showActive(&pencere);
  const QStringList gosterilen = modalIle([&] {
    mvx::ui::test::mouseClick(pencere.findChild<QWidget*>(QStringLiteral("imgOge_%1").arg(oge.indeks)));
  });
  EXPECT_EQ(gosterilen, QStringList{oge.formAdi});
}

// The parameters come from the table itself, so a newly added item is covered by both
// parameterized tests without a change here.
std::vector<int> tumOgeler() {
  std::vector<int> v;
  for (const SadeMenu::Oge& o : SadeMenu::Ogeler()) v.push_back(o.indeks);
  return v;
}
// Item 41 appears as "Oge41". The test names must be unique, which holds only as long as no index
// occurs twice in the table; the next test checks that.
INSTANTIATE_TEST_SUITE_P(Ogeler, OgeTablosuTest, ::testing::ValuesIn(tumOgeler()),
                         [](const auto& info) { return "Oge" + std::to_string(info.param); });

TEST(SadeMenuTablosu, TabsHoldTheirItemsAndEveryItemIsUnique) {
  // Tab numbers are identifiers and not positions: there are gaps between 1 and 3 and between 3
  // and 10. Panels and titles are found by these numbers, so renumbering them breaks the lookups
  // by name.
  const QList<int> sekmeler{0, 1, 3, 10};
  QList<int> gorulen;
  QMap<int, int> sekmeBasina;
  for (const SadeMenu::Oge& o : SadeMenu::Ogeler()) {
    EXPECT_FALSE(gorulen.contains(o.indeks)) << o.indeks;
    gorulen.append(o.indeks);
    EXPECT_TRUE(sekmeler.contains(o.sekme)) << o.indeks;
    ++sekmeBasina[o.sekme];
  }
  // Fixed totals, 52 items together. Adding an item or moving it to another tab means changing the
  // count of each tab concerned.
  EXPECT_EQ(sekmeBasina.value(0), 9);
  EXPECT_EQ(sekmeBasina.value(1), 12);
  EXPECT_EQ(sekmeBasina.value(3), 25);
  EXPECT_EQ(sekmeBasina.value(10), 6);
}

TEST_F(AnaFormTest, ItemValuesAreTakenFromTheWorkingPeriod) {
  mvx::test::testDonemi().CalismaYili = QStringLiteral("2025");
  mvx::test::testDonemi().Ay = 7;
  // The request is built from the item and durum() alone, without a window or a registered screen,
  // so the values can be checked directly.
  const std::optional<EkranIstegi> beyanname = SadeMenu::OgeIstegi(70, durum());
  ASSERT_TRUE(beyanname);
  EXPECT_EQ(beyanname->ozellikler.value("PRG_3308"), QVariant(0));
  EXPECT_EQ(beyanname->ozellikler.value("EO_YILI"), QVariant(QString()));
  // The period holds its year as text, "2025", while the screen is to receive the number 2025.
  EXPECT_EQ(beyanname->ozellikler.value("BORDRO_YIL"), QVariant(2025));
  EXPECT_EQ(beyanname->ozellikler.value("BORDRO_AY"), QVariant(7));
  const std::optional<EkranIstegi> nakit = SadeMenu::OgeIstegi(44, durum());
  ASSERT_TRUE(nakit);
  EXPECT_EQ(nakit->ozellikler.value("bytSSK"), QVariant(1));
  EXPECT_EQ(nakit->haklar.acilanFormAdi, "EkDersSSK");
  EXPECT_FALSE(SadeMenu::OgeIstegi(4, durum()));  // no such item
  // The travel allowances' mode and the contract payrolls' personnel kind are the items' own.
  const struct {
    int oge;
    const char* ozellik;
    QVariant deger;
  } sabitler[] = {{15, "GECICI_GOREV_YOLLUGU", true}, {16, "GECICI_GOREV_YOLLUGU", false},
                  {25, "PersonelTuru", 7},            {27, "PersonelTuru", 10},
                  {29, "PersonelTuru", 11}};
  for (const auto& s : sabitler) {
    const std::optional<EkranIstegi> i = SadeMenu::OgeIstegi(s.oge, durum());
    // Stops before the dereference below. An unknown item number gives an empty optional, as item
    // 4 does above.
    ASSERT_TRUE(i) << s.oge;
    EXPECT_EQ(i->ozellikler.value(QString::fromLatin1(s.ozellik)), s.deger) << s.oge;
  }
}

// ---- greyed items, month conditions, rights -----------------------------------------------------

TEST_F(AnaFormTest, ItemsWithoutARegisteredScreenAreGreyedAndOpenNothing) {
  sahteEkran(QStringLiteral("Frm_EkdersGirisi"));
  ANA_FORM pencere{AnaPencereBaglantilari{}};
  // Greying depends on the form name, not on the item number, so items that share a registered
  // form would all be enabled.
  for (const SadeMenu::Oge& o : SadeMenu::Ogeler()) {
    const bool kayitli = o.formAdi == "Frm_EkdersGirisi";
    EXPECT_EQ(pencere.findChild<QWidget*>(QStringLiteral("lblOge_%1").arg(o.indeks))->isEnabled(), kayitli);
    EXPECT_EQ(pencere.findChild<QWidget*>(QStringLiteral("imgOge_%1").arg(o.indeks))->isEnabled(), kayitli);
  }
  // With a user who needs no rights, the silence below can only come from the unregistered screen.
  // The command is called directly because a greyed label would not pass a click on.
  durum().AktifKullanici = QStringLiteral("nuvex");
  EXPECT_TRUE(modalIle([&] { pencere.KomutCalistir(42); }).isEmpty());
  EXPECT_EQ(answers().messages().size(), 0u);
  // A screen registered later is offered at the next activation.
  sahteEkran(QStringLiteral("Frm_Ekders_Tanimlari"));
  // The window does not notice the registration by itself; the enabled state is worked out again
  // when it is activated.
  pencere.Etkinlestir();
  EXPECT_TRUE(pencere.findChild<QWidget*>(QStringLiteral("lblOge_42"))->isEnabled());
}

TEST_F(AnaFormTest, TransferItemsRunOnlyInTheirMonths) {
  struct Durumu {
    int oge;
    int ay;
    bool acilir;
  };
  // Item 49 runs in month 12 only and item 50 in months 1 to 11. Months 13 and 22 are difference
  // periods, where neither runs, so a test such as "not December" would be too wide for item 50.
  const Durumu durumlar[] = {{49, 12, true}, {49, 11, false}, {49, 1, false},  {49, 13, false},
                             {50, 12, false}, {50, 11, true}, {50, 1, true}, {50, 13, false},
                            {50, 22, false}};
  tumEkranlariKaydet();
  ANA_FORM pencere{AnaPencereBaglantilari{}};
  for (const Durumu& d : durumlar) {
    SCOPED_TRACE(testing::Message() << "item " << d.oge << " month " << d.ay);
    mvx::test::testDonemi().Ay = d.ay;
    // The month is checked before the rights. Item 49 in month 11 gives no message even to a user
    // without rights, while in month 12 the same user gets the refusal.
    durum().AktifKullanici = QStringLiteral("veli");  // no rights: a running item gives the refusal
    durum().AcilanFormAdi = QStringLiteral("önceki");
    answers().clear();
    if (d.acilir) answers().answer(Answer::Ok);
    const QStringList gosterilen = modalIle([&] { pencere.KomutCalistir(d.oge); });
    EXPECT_TRUE(gosterilen.isEmpty());
    EXPECT_EQ(answers().messages().size(), d.acilir ? 1u : 0u);  // "nothing at all" otherwise
    // The name is replaced as soon as the month allows the item, even when the rights then refuse
    // it. A month that does not fit leaves it untouched.
    EXPECT_EQ(durum().AcilanFormAdi == "önceki", !d.acilir);
    // Second pass without the rights obstacle: the same month must now open exactly one dialog, or
    // still none. This separates "refused" from "not run", which both show no dialog in the first
    // pass.
    durum().AktifKullanici = QStringLiteral("nuvex");
    EXPECT_EQ(modalIle([&] { pencere.KomutCalistir(d.oge); }).size(), d.acilir ? 1 : 0);
  }
}

TEST_F(AnaFormTest, MonthEndItemDoesNothingInADifferencePeriod) {
  // A difference period has no next month: the item's caption and picture open nothing there, as
  // in December, while the same clicks in November open the month-end screen.
  tumEkranlariKaydet();
  durum().AktifKullanici = QStringLiteral("nuvex");
  ANA_FORM pencere{AnaPencereBaglantilari{}};
  pencere.SekmeSec(SadeMenu::OgeBul(50)->sekme);
  mvx::ui::test::showActive(&pencere);
  for (int ay : {11, 12, 13, 17, 22}) {
    SCOPED_TRACE(testing::Message() << "month " << ay);
    mvx::test::testDonemi().Ay = ay;
    // The month was changed behind the window's back, so it is activated again, as it would be on
    // coming to the front, before the click.
    pencere.Etkinlestir();
    for (const char* parca : {"lblOge_50", "imgOge_50"}) {
      answers().clear();
      const QStringList gosterilen = modalIle([&] {
        mvx::ui::test::mouseClick(pencere.findChild<QWidget*>(QString::fromLatin1(parca)));
      });
      // Of these months only 11 has a following month to carry over to. For 12, 13, 17 and 22 both
      // the dialog list and the message list stay empty.
      EXPECT_EQ(gosterilen, ay == 11 ? QStringList{QStringLiteral("frmKrmAySonuIslemi")} : QStringList{}) << parca;
      EXPECT_EQ(answers().messages().size(), 0u);
    }
  }
}

TEST_F(AnaFormTest, UserWithoutEntryRightGetsTheRefusalAndNothingOpens) {
  tumEkranlariKaydet();
  hakYaz(QStringLiteral("Ekders Bordrosu"), false, true);
  ANA_FORM pencere{AnaPencereBaglantilari{}};
  for (int oge : {43, 41}) {  // a row without the entry right, and no row at all
    answers().clear();
    answers().answer(Answer::Ok);
    // Both flags start as true, so a false afterwards must have been written by the refused
    // command and cannot be left over.
    durum().AktifGirisHakki = durum().AktifYazmaHakki = true;
    EXPECT_TRUE(modalIle([&] { pencere.KomutCalistir(oge); }).isEmpty());
    ASSERT_EQ(answers().messages().size(), 1u);
    const mvx::ui::MessageRequest& m = answers().messages()[0].request;
    EXPECT_EQ(m.text, "Programa Giriş Hakkınız Yok. Lütfen Sistem Yetkilisi İle Görüşünüz.");
    EXPECT_EQ(m.title, "Programa Giriş Yetki Kontrolü");
    EXPECT_EQ(m.icon, mvx::ui::Icon::Critical);
    EXPECT_FALSE(durum().AktifGirisHakki);
    EXPECT_EQ(durum().AktifYazmaHakki, oge == 43);  // stored as the row gives them; no row, none
  }
  EXPECT_TRUE(acilislar.empty());
}

TEST_F(AnaFormTest, LongCaptionIsLookedUpByItsFirstFiftyCharacters) {
  tumEkranlariKaydet();
  const SadeMenu::Oge& uzun = *SadeMenu::OgeBul(57);
  // Guards the premise: with a caption of 50 characters or fewer the test would pass without any
  // cutting.
  ASSERT_GT(uzun.baslik.size(), 50);
  hakYaz(uzun.baslik, true, false);
  ANA_FORM pencere{AnaPencereBaglantilari{}};
  EXPECT_EQ(modalIle([&] { pencere.KomutCalistir(57); }), QStringList{uzun.formAdi});
}

TEST_F(AnaFormTest, AnOpenScreenKeepsItsRightsWhenAnotherItemRuns) {
  // The first screen opens a second item while it is shown; the first keeps its own rights.
  sahteEkran(QStringLiteral("Frm_EkdersGirisi"));
  sahteEkran(QStringLiteral("Frm_EkdersBordrosu"));
  hakYaz(QStringLiteral("Ek Ders Saati Girişi ve Hesabı"), true, true);
  hakYaz(QStringLiteral("Ekders Bordrosu"), true, false);
  ANA_FORM pencere{AnaPencereBaglantilari{}};
  // The inner command runs from inside the handler, while the first dialog is still up, which
  // nests the two modal screens.
  ScopedModalHandler h([&](QDialog& d) {
    if (d.objectName() == "Frm_EkdersGirisi") pencere.KomutCalistir(43);
    return int(QDialog::Rejected);
  });
  pencere.KomutCalistir(41);
  // The outer screen is listed first although the inner one finishes before it.
  EXPECT_EQ(h.shown(), (QStringList{"Frm_EkdersGirisi", "Frm_EkdersBordrosu"}));
  ASSERT_EQ(acilislar.size(), 2u);
  // The rights travel in each request's own haklar. The flags in durum() are shared and are set
  // anew by each item that runs, so a screen relying on them would see the rights of the later
  // item.
  EXPECT_TRUE(acilislar[0].istek.haklar.yazma);
  EXPECT_FALSE(acilislar[1].istek.haklar.yazma);
}

// ---- tabs -----------------------------------------------------------------------------------------

TEST_F(AnaFormTest, LoadSelectsTheExtraLessonTabAndRunsLoginAndPeriodHooks) {
  QList<DonemOlayi> olaylar;
  // The hook refers to the local list, so the list is declared first and must stay alive as long
  // as the window can raise events.
  Kabuk::DonemKancasiEkle([&](Donem&, DonemOlayi o) { olaylar.append(o); });
  int girisler = 0;
  AnaPencereBaglantilari b;
  b.giris = [&](QWidget*) { ++girisler; };
  // Any value other than 1 would do; it makes the reset during loading visible.
  durum().SifirlamaKatsayisi = 7;
  ANA_FORM pencere(b);
  pencere.Yukle();
  EXPECT_EQ(girisler, 1);
  EXPECT_EQ(olaylar, QList<DonemOlayi>{DonemOlayi::AnaPencere});
  EXPECT_EQ(durum().SifirlamaKatsayisi, 1);
  EXPECT_TRUE(durum().BordroDb.isOpen());
  EXPECT_EQ(pencere.SeciliSekme(), 3);
  for (int sekme : {0, 1, 3, 10}) {
    // isVisible() is only true when the parents are shown too, so this also requires that loading
    // has put the window on the screen.
    EXPECT_EQ(pencere.findChild<QWidget*>(QStringLiteral("FRA_MENU_%1").arg(sekme))->isVisible(), sekme == 3);
    const QLabel* baslik = pencere.findChild<QLabel*>(QStringLiteral("LBL_MENU_%1").arg(sekme));
    EXPECT_EQ(baslik->font().bold(), sekme == 3);
    EXPECT_EQ(baslik->palette().color(QPalette::WindowText), sekme == 3 ? QColor(254, 188, 0) : QColor(Qt::white));
  }
  EXPECT_EQ(pencere.findChild<QLabel*>("LBL_KURUM_ADI")->text(), "Deneme Okulu");
  EXPECT_EQ(pencere.findChild<QLabel*>("LBL_BORDRO_YILI")->text(), "OCAK 2026");
  EXPECT_TRUE(pencere.findChild<QAction*>("Mun_Ay_1")->isChecked());
}

TEST_F(AnaFormTest, ClickingATitleShowsItsPanelAndHoverLeavesTheSelectedTitle) {
  ANA_FORM pencere{AnaPencereBaglantilari{}};
  mvx::ui::test::showActive(&pencere);
  mvx::ui::test::mouseClick(pencere.findChild<QWidget*>("LBL_MENU_10"));
  EXPECT_EQ(pencere.SeciliSekme(), 10);
  EXPECT_TRUE(pencere.findChild<QWidget*>("FRA_MENU_10")->isVisible());
  EXPECT_FALSE(pencere.findChild<QWidget*>("FRA_MENU_0")->isVisible());
  // The link label of a tab selects it just as its title does.
  mvx::ui::test::mouseClick(pencere.findChild<QWidget*>("LBL_LINK_0"));
  EXPECT_EQ(pencere.SeciliSekme(), 0);
}

TEST_F(AnaFormTest, HoverLightsOtherTitlesButLeavesTheSelectedOne) {
  ANA_FORM pencere{AnaPencereBaglantilari{}};
  pencere.SekmeSec(3);
  auto baslik = [&](int sekme) { return pencere.findChild<QLabel*>(QStringLiteral("LBL_MENU_%1").arg(sekme)); };
  auto uzerine = [&](int sekme) {
    // The enter event is made by hand and sent straight to the label, so neither a shown window
    // nor the position of the real pointer matters.
    QEnterEvent olay(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(baslik(sekme), &olay);
  };
  uzerine(1);
  EXPECT_EQ(baslik(1)->palette().color(QPalette::WindowText), QColor(Qt::cyan));
  EXPECT_TRUE(baslik(1)->font().bold());
  // No leave event is sent. Entering the selected title must itself turn title 1 back to white and
  // not bold, while title 3 keeps its own colour.
  uzerine(3);
  for (int sekme : {0, 1, 10}) {
    EXPECT_EQ(baslik(sekme)->palette().color(QPalette::WindowText), QColor(Qt::white)) << sekme;
    EXPECT_FALSE(baslik(sekme)->font().bold()) << sekme;
  }
  EXPECT_EQ(baslik(3)->palette().color(QPalette::WindowText), QColor(254, 188, 0));
  EXPECT_TRUE(baslik(3)->font().bold());
}

// ---- month, institution, backup, exit ------------------------------------------------------------

TEST_F(AnaFormTest, MonthChangeSetsTheFirstDayAndReloadsTheMonthObjects) {
  QList<DonemOlayi> olaylar;
  Kabuk::DonemKancasiEkle([&](Donem&, DonemOlayi o) { olaylar.append(o); });
  ANA_FORM pencere{AnaPencereBaglantilari{}};
  pencere.findChild<QAction*>("Mun_Ay_3")->trigger();
  EXPECT_EQ(durum().AktifAy, 3);
  EXPECT_EQ(durum().CalismaTarihi, QDate(2026, 3, 1));
  EXPECT_EQ(durum().CalismaYili, "2026");
  // Only the month event is expected. The main window event belongs to Yukle(), which is not
  // called here.
  EXPECT_EQ(olaylar, QList<DonemOlayi>{DonemOlayi::AyDegisti});
  for (int ay = 1; ay <= 12; ++ay)
    EXPECT_EQ(pencere.findChild<QAction*>(QStringLiteral("Mun_Ay_%1").arg(ay))->isChecked(), ay == 3);
  EXPECT_EQ(pencere.findChild<QLabel*>("LBL_BORDRO_YILI")->text(), "MART 2026");
}

TEST_F(AnaFormTest, DifferencePeriodLabelShowsYearAndDifference) {
  // Periods above 12 are differences: 15 - 12 = 3 gives "FARK 3". They have no month action, so
  // none of the twelve may stay checked.
  mvx::test::testDonemi().Ay = 15;
  ANA_FORM pencere{AnaPencereBaglantilari{}};
  pencere.Etkinlestir();
  EXPECT_EQ(pencere.findChild<QLabel*>("LBL_BORDRO_YILI")->text(), "2026 - FARK 3");
  for (int ay = 1; ay <= 12; ++ay) EXPECT_FALSE(pencere.findChild<QAction*>(QStringLiteral("Mun_Ay_%1").arg(ay))->isChecked());
}

TEST_F(AnaFormTest, InstitutionChangeGivenUpLeavesThePayrollDatabaseOpen) {
  bool kapaliydi = false;
  AnaPencereBaglantilari b;
  // The choice runs in the middle of the change: the payroll database is closed before it and
  // opened again after it, unless the program is ending.
  b.kurumSecimi = [&](QWidget*) {
    kapaliydi = !durum().BordroDb.isOpen();
    // An emptied command is the sign for giving up. KurumDegistir() sets it before the choice is
    // shown, as the next test reads it back.
    durum().KurumSecimKomutu.clear();  // the user gave the change up
  };
  ANA_FORM pencere(b);
  mvx::ui::test::showActive(&pencere);
  mvx::ui::test::mouseClick(pencere.findChild<QWidget*>("lblKurumDegistir"));
  EXPECT_TRUE(kapaliydi);
  EXPECT_TRUE(durum().BordroDb.isOpen());
  EXPECT_TRUE(pencere.isVisible());
}

TEST_F(AnaFormTest, InstitutionChangeThatEndsTheProgramClosesTheWindowWithoutAsking) {
  AnaPencereBaglantilari b;
  // The flag tells the window that closing is already decided, so its exit question is skipped and
  // both the window and the shared database are closed.
  b.kurumSecimi = [](QWidget*) { durum().ProgramKapaniyor = true; };
  ANA_FORM pencere(b);
  mvx::ui::test::showActive(&pencere);
  pencere.KurumDegistir();
  EXPECT_EQ(durum().KurumSecimKomutu, "OKUL DEGISTIR KOMUTU");
  EXPECT_FALSE(pencere.isVisible());
  EXPECT_TRUE(answers().messages().empty());
  EXPECT_FALSE(durum().SabitDb.isOpen());
}

TEST_F(AnaFormTest, BackupNeedsTheBackupRightAndClosesThePayrollDatabaseAroundItsScreen) {
  sahteEkran(QStringLiteral("Frm_YedekAlma"));
  sahteEkran(QStringLiteral("Frm_YedekAcma"));
  ANA_FORM pencere{AnaPencereBaglantilari{}};

  answers().answer(Answer::Ok);
  // No rights row exists yet, so the command stops at the warning. The text carries the name of
  // the right between dashes on its first line.
  EXPECT_TRUE(modalIle([&] { pencere.YedekAl(); }).isEmpty());
  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_EQ(answers().messages()[0].request.text,
            "--Yedekleme İşlemleri--\nBu programa giriş yetkiniz yok! Lütfen sistem yetkilisi ile görüşün.");
  EXPECT_EQ(answers().messages()[0].request.title, "Mavrolix");
  EXPECT_EQ(answers().messages()[0].request.icon, mvx::ui::Icon::Warning);

  // One row covers backup and restore alike. The entry right is enough to open both, and the
  // missing write right is passed on in the request.
  hakYaz(QStringLiteral("Yedekleme İşlemleri"), true, false);
  EXPECT_EQ(modalIle([&] { pencere.YedekAl(); }), QStringList{"Frm_YedekAlma"});
  EXPECT_EQ(modalIle([&] { pencere.YedekleriGeriYukle(); }), QStringList{"Frm_YedekAcma"});
  ASSERT_EQ(acilislar.size(), 2u);
  EXPECT_FALSE(acilislar[0].bordroAcik);
  EXPECT_FALSE(acilislar[1].istek.haklar.yazma);
  // The database must be open again once the screens have closed, since the window goes on working
  // with it.
  EXPECT_TRUE(durum().BordroDb.isOpen());
}

TEST_F(AnaFormTest, ExitAsksAndDeletesOnlyTheTemporaryFilesOfThisInstance) {
  // ASSERT_TRUE needs a function returning void, and on failure it leaves only this lambda, not
  // the whole test.
  auto dosyaYaz = [&](const QString& ad) {
    QFile f(ad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  };
  const QString gecici = Kabuk::GeciciKlasor();
  ASSERT_FALSE(gecici.isEmpty());
  ANA_FORM pencere{AnaPencereBaglantilari{}};
  mvx::ui::test::showActive(&pencere);
  // It has the same extension as the file below but lies outside this instance's own folder, so
  // deleting by extension in the shared folder would be noticed.
  dosyaYaz(yol(QStringLiteral("baskasi.Tmp")));  // another instance's, in the shared folder
  dosyaYaz(gecici + QStringLiteral("/bizim.Tmp"));
  dosyaYaz(yol(QStringLiteral("kalir.txt")));

  answers().answer(Answer::No);
  // A "No" must leave everything as it was: the window stays, the closing flag stays false and the
  // databases stay open.
  pencere.close();
  EXPECT_TRUE(pencere.isVisible());
  EXPECT_FALSE(durum().ProgramKapaniyor);
  EXPECT_TRUE(durum().BordroDb.isOpen());
  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_EQ(answers().messages()[0].request.text, "Programdan Çıkmak İstiyor musunuz?");
  EXPECT_EQ(answers().messages()[0].request.buttons, mvx::ui::Buttons::YesNo);
  EXPECT_EQ(answers().messages()[0].request.defaultAnswer, Answer::No);

  answers().answer(Answer::Yes);
  // The second exit goes through the picture instead of close(), so both ways are shown to lead to
  // the same question.
  mvx::ui::test::mouseClick(pencere.findChild<QWidget*>("imgCikis"));
  EXPECT_FALSE(pencere.isVisible());
  EXPECT_TRUE(durum().ProgramKapaniyor);
  EXPECT_FALSE(durum().BordroDb.isOpen());
  EXPECT_FALSE(durum().SabitDb.isOpen());
  EXPECT_FALSE(QDir(gecici).exists());
  QStringList kalan = QDir(klasor()).entryList(QDir::Files);
  // Sorted by character code so that the comparison does not depend on the folder's listing order.
  // Capitals come first, which puts SABIT.MDB ahead of baskasi.Tmp.
  kalan.sort();
  EXPECT_EQ(kalan, (QStringList{"SABIT.MDB", "baskasi.Tmp", "kalir.txt"}));
  EXPECT_EQ(answers().unexpectedCount(), 0);
}

TEST_F(AnaFormTest, MenuStyleLinkShowsTheMenuStyleChoice) {
  QList<QWidget*> sahibi;
  AnaPencereBaglantilari b;
  b.menuSecimi = [&](QWidget* s) { sahibi.append(s); };
  ANA_FORM pencere(b);
  mvx::ui::test::showActive(&pencere);
  mvx::ui::test::mouseClick(pencere.findChild<QWidget*>("LBL_MENU_DEGISTIR"));
  EXPECT_EQ(sahibi, QList<QWidget*>{&pencere});
}

// Finds a menu action by its exact caption, at any depth below the window, and returns the first
// match or nullptr. A changed caption therefore shows up as a null pointer in the tests that use
// it.
QAction* eylem(QWidget& pencere, const QString& metin) {
  for (QAction* a : pencere.findChildren<QAction*>())
    if (a->text() == metin) return a;
  return nullptr;
}

TEST_F(AnaFormTest, UpdateSaysAtOnceThatItIsNotAvailable) {
  durum().AktifKullanici = QStringLiteral("nuvex");  // the tools need their entry right
  ANA_FORM pencere{AnaPencereBaglantilari{}};
  QAction* guncelle = eylem(pencere, "Versiyon Güncelle(INTERNET'ten)");
  ASSERT_TRUE(guncelle);
  // The answer has to be queued before the trigger, because the message is shown and answered
  // within that call.
  answers().answer(Answer::Ok);
  guncelle->trigger();
  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_EQ(answers().messages()[0].request.text,
            "Programın güncellenmesi bu sistemde kullanılamıyor.\n"
            "Programın yeni sürümleri sistemin paket yöneticisi ile kurulur.");
  EXPECT_EQ(answers().messages()[0].request.title, "Mavrolix");
  EXPECT_EQ(answers().messages()[0].request.icon, mvx::ui::Icon::Information);
  EXPECT_FALSE(durum().ProgramKapaniyor);
}

TEST_F(AnaFormTest, AnUpdaterInTheSharedProgramFolderIsNeverStarted) {
  durum().AktifKullanici = QStringLiteral("nuvex");  // the tools need their entry right
  QFile betik(yol("update"));
  ASSERT_TRUE(betik.open(QIODevice::WriteOnly));
  betik.write("#!/bin/sh\ntouch calisti\nexit 0\n");
  betik.close();
  // Made executable so that a missing permission cannot be the reason why it does not run.
  betik.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  ANA_FORM pencere{AnaPencereBaglantilari{}};
  mvx::ui::test::showActive(&pencere);
  answers().answer(Answer::Ok);
  eylem(pencere, "Versiyon Güncelle(INTERNET'ten)")->trigger();
  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_TRUE(answers().messages()[0].request.text.startsWith("Programın güncellenmesi bu sistemde kullanılamıyor."));
  EXPECT_FALSE(durum().ProgramKapaniyor);
  EXPECT_FALSE(QFile::exists(yol("calisti")));
}

TEST_F(AnaFormTest, MissingNetworkWatcherIsReported) {
  durum().AktifKullanici = QStringLiteral("nuvex");  // the tools need their entry right
  const QByteArray onceki = qgetenv("SystemRoot");
  qputenv("SystemRoot", klasor().toLocal8Bit());  // a Windows folder without the watcher
  ANA_FORM pencere{AnaPencereBaglantilari{}};
  answers().answer(Answer::Ok);
  eylem(pencere, "Ağ İzleyicisi")->trigger();
  // Restored before the first assertion, as a failing ASSERT would leave the test and the changed
  // variable would reach later ones. A null value means it was not set at all, which differs from
  // being empty.
  if (onceki.isNull()) qunsetenv("SystemRoot"); else qputenv("SystemRoot", onceki);
  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_EQ(answers().messages()[0].request.text, " Bilgisayarinizda Kurulu Ağ İzleyici Bulunamadı. ");
  EXPECT_EQ(answers().messages()[0].request.icon, mvx::ui::Icon::Warning);
}

TEST_F(AnaFormTest, ToolsNeedTheEntryRightOfTheirCaption) {
  ANA_FORM pencere{AnaPencereBaglantilari{}};  // user "veli" holds no rights
  answers().answer(Answer::Ok);
  eylem(pencere, "Ağ İzleyicisi")->trigger();
  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_EQ(answers().messages()[0].request.text,
            "--Ağ İzleyicisi--\nBu programa giriş yetkiniz yok! Lütfen sistem yetkilisi ile görüşün.");
  // The key is the caption of the action. The entry right alone lets the tool go on, this time to
  // its own message that no watcher is installed.
  durum().SabitDb.execute(QStringLiteral("INSERT INTO ProgramHaklari (KullaniciAdi, ProgramAdi, GirisHakki, YazmaHakki) "
                                         "VALUES ('veli', 'Ağ İzleyicisi', 1, 0)"));
  answers().answer(Answer::Ok);
  eylem(pencere, "Ağ İzleyicisi")->trigger();
  // The list was not cleared, so the refusal is still entry 0 and the new message is entry 1.
  ASSERT_EQ(answers().messages().size(), 2u);
  EXPECT_EQ(answers().messages()[1].request.text, " Bilgisayarinizda Kurulu Ağ İzleyici Bulunamadı. ");
}

}  // namespace
