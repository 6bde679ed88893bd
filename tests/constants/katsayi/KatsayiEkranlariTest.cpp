// The two coefficient screens on the template databases: each saves exactly its columns, refuses
// every change without the write right, round-trips its band grids, copies to months and to
// institutions with a report, and loads the defaults.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "support/SabitFiksturu.h"
#include "KatsayiFixture.h"
#include "support/Fikstur.h"
#include "constants/SabitKodlamalari.h"
#include "constants/SabitTablolari.h"
#include "constants/izgara/AylikIzgaralar.h"
#include "constants/katsayi/Frm_SabitBilgilerSGK.h"
#include "constants/katsayi/KatsayiEkranlari.h"
#include "constants/katsayi/frmMaasKatsayilari.h"
#include "platform/grid/view/GridView.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/NumberEdit.h"
#include "platform/message/ScriptedAnswerer.h"
#include "platform/ui/TestDriver.h"
#include "common/DonemKancalari.h"
#include "shell/EkranKaydi.h"
#include "support/DbDump.h"
#include "support/TestDonemi.h"

namespace {

using katsayi_test::KatsayiFixture;
using katsayi_test::s;
using mvx::ui::Answer;
using Sabitler::EmekliTazminatOrani;
using Sabitler::GelirVergisiDilimi;
using Sabitler::LojmanTazminati;
namespace db = mvx::db;

// The columns of the salary coefficients screen.
const QStringList kMaasSutunlari = {
    s("SB_maas_katsayisi"), s("SB_gucluk_katsayisi"), s("SB_taban_aylik_gosterge"), s("SB_taban_aylik_katsayi"),
    s("SB_kidem_aylik_puani"), s("SB_en_yuksek_devlet_memuru_gostergesi"), s("SB_aile_yardimi"),
    s("SB_cocuk_yardimi"), s("SB_max_cocuk_yardimi_sayisi"), s("Sb_Rapor_Orani"), s("Sb_Rapor_Siniri"),
    s("Sb_Em_Ilk_Kes_Orn"), s("SB_damga_vergisi_orani"), s("Sb_Ilksan"), s("SB_emekli_kesenek_personel"),
    s("SB_emekli_kesenek_devlet"), s("SB_Oyak"), s("SB_Kefalet"), s("SB_sakatlik_indirimi1"),
    s("SB_sakatlik_indirimi2"), s("SB_sakatlik_indirimi3"), s("Sb_SendikaYardimi"), s("SB_yabancidil_gostergesi1"),
    s("Sb_YabanciDil_GostergesiA2"), s("SB_yabancidil_gostergesi2"), s("SB_yabancidil_gostergesi3"),
    s("SB_yabancidil_gostergesi4"), s("Sb_YabanciDil_GostergesiDB"), s("Sb_YabanciDil_GostergesiDC"), s("Sb_Tayin"),
    s("Sb_TayinKuvvetli"), s("Sb_TayinHemsire"), s("Sb_TayinZayif"), s("Sb_Kefalet_Hesabi")};

// Looks a child up by its type alone, which suits a form holding a single child of that type;
// where there are more, use bul with a name. A missing child is recorded as a failure but the test
// goes on, and callers that dereference the result at once depend on the child being there.
template <class T>
T* tek(QWidget* form) {
  T* w = form->findChild<T*>();
  EXPECT_NE(w, nullptr);
  return w;
}

// Looks a child up by type and object name together, so a widget of that name but another class
// also counts as missing. The default T = QWidget serves checks that need no more than the widget
// itself. The failure text carries the name, because the failing line here is the same for all
// callers.
template <class T = QWidget>
T* bul(QWidget* form, const char* ad) {
  T* w = form->findChild<T*>(s(ad));
  EXPECT_NE(w, nullptr) << ad;
  return w;
}

// The click runs its slots before returning, message boxes included, so answers have to be queued
// before this is called. A missing button has already been reported by bul and is skipped instead
// of crashing the test.
void tikla(QWidget* form, const char* ad) {
  if (auto* b = bul<QPushButton>(form, ad)) b->click();
}

// Adds to the shared fixture a way to compare the databases before and after an action and a
// shortcut to the last message shown.
class KatsayiEkranlariTest : public KatsayiFixture {
 protected:
  // Joins the text dumps of the payroll and the shared database, so one string comparison shows
  // that neither file changed. The tests take the "before" dump once the form exists, because
  // building a form can itself write, as the missing pension bands further down show.
  QString dokum() const {
    return mvx::test::veritabaniDokumu(bordro(), {}, false) + mvx::test::veritabaniDokumu(sabit(), {}, false);
  }
  // At least one message must have been shown, since back() on an empty list is undefined; most
  // tests assert the number of messages first.
  const mvx::ui::MessageRequest& sonMesaj() { return answers().messages().back().request; }
};

// ---- each screen writes exactly its columns ---------------------------------------------------

TEST_F(KatsayiEkranlariTest, SalaryCoefficientsScreenWritesExactlyItsColumns) {
  // The screen loads the values seeded with 3, and the later write with 4 makes the stored ones
  // differ. A column that the save writes therefore goes from 4 back to 3 and can be told from one
  // left alone.
  mvx::test::SabitSatiriYaz(bordro(), tohumluKayit(1, 3), Sabitler::TumSutunlar());
  frmMaasKatsayilari form(haklar(true));
  // Another writer changes every column behind the screen's back: the save puts back what the
  // screen shows in its own columns and leaves every other column as the other writer left it.
  mvx::test::SabitSatiriYaz(bordro(), tohumluKayit(1, 4), Sabitler::TumSutunlar());
  // Read after the second writer and before the save, so the comparison holds what the save wrote
  // and nothing of the other writer's changes.
  const auto once = satir(1);

  ASSERT_TRUE(form.KatsayilariKaydet());

  // Comparing whole lists fails both ways: when a column of the screen was not written and when a
  // column outside the screen was overwritten.
  EXPECT_EQ(olagan(farkliSutunlar(once, satir(1))), olagan(kMaasSutunlari));
  EXPECT_FALSE(form.degisti());
}

TEST_F(KatsayiEkranlariTest, TabbedWindowScreenWritesExactlyItsColumns) {
  mvx::test::SabitSatiriYaz(bordro(), tohumluKayit(1, 3), Sabitler::TumSutunlar());
  Frm_SabitBilgilerSGK form(haklar(true));
  mvx::test::SabitSatiriYaz(bordro(), tohumluKayit(1, 4), Sabitler::TumSutunlar());
  const auto once = satir(1);

  answers().answer(Answer::Ok);  // the note of what was stored
  // Unlike KatsayilariKaydet, which succeeds silently when called directly, this save ends with a
  // message, so its answer must be waiting beforehand.
  ASSERT_TRUE(form.BilgileriKaydet(1));

  EXPECT_EQ(olagan(farkliSutunlar(once, satir(1))), olagan(Sabitler::SgkFormuSutunlari()));
}

TEST_F(KatsayiEkranlariTest, TabbedWindowScreenShowsAndStoresTheMonthAndTheInstitution) {
  // The table is emptied first, so institution 1 is the one row to match. Its code, and further
  // down the period's institution name, carry surrounding blanks that the boxes must show trimmed.
  mvx::test::Fikstur(sabit()).execute(s("DELETE FROM Okullar"));
  mvx::test::Fikstur(sabit()).execute(s("INSERT INTO Okullar (OkulNo, OkulAdi, OkulMebsisNo) VALUES (1, 'ESKİ AD', '  998877 ')"));
  Sabitler::SabitBilgileri k = tohumluKayit(1, 3);
  k.SB_ONAY1 = s("Düzenleyen");
  // The heading lines are packed into one column; the second one, the governorship, must come back
  // in TXT_BASLIK2.
  k.SB_BASLIK = Sabitler::BaslikYaz({s("T.C."), s("ANKARA VALİLİĞİ")});
  mvx::test::SabitSatiriYaz(bordro(), k, Sabitler::TumSutunlar());
  mvx::test::testDonemi().KurumAdi = s(" ESKİ AD ");
  Frm_SabitBilgilerSGK form(haklar(true));

  EXPECT_EQ(bul<QLineEdit>(&form, "TXT_MEB_OKUL_KODU")->text(), s("998877"));
  EXPECT_EQ(bul<QLineEdit>(&form, "TXT_KURUM_ADI")->text(), s("ESKİ AD"));
  EXPECT_EQ(bul<QLineEdit>(&form, "TXT_BASLIK2")->text(), s("ANKARA VALİLİĞİ"));
  // Trimmed because an approval line is padded with blanks to its width, as the end of this test
  // checks exactly.
  EXPECT_EQ(bul<QLineEdit>(&form, "TXT_ONAY1_0")->text().trimmed(), s("Düzenleyen"));
  EXPECT_EQ(bul<QLineEdit>(&form, "TXT_MAAS_KATSAYISI")->text(), s("3,000000")) << "a coefficient shows six places in every screen";

  // Typed with blanks around it on purpose: the message, the period and the institution's row must
  // all get the trimmed name.
  bul<QLineEdit>(&form, "TXT_KURUM_ADI")->setText(s(" YENİ AD "));
  bul<QLineEdit>(&form, "TXT_ONAY1_3")->setText(s("Tahakkuk Ami"));
  answers().answer(Answer::Ok);
  ASSERT_TRUE(form.BilgileriKaydet(1));
  // The save says what it stored: the month's constants and the institution's name and code.
  EXPECT_EQ(sonMesaj().icon, mvx::ui::Icon::Information);
  EXPECT_EQ(sonMesaj().text,
            s("OCAK/2026 ayının sabit bilgileri kaydedildi:\noranlar ve tutarlar, imza yetkilileri, kurum bilgileri, "
              "başlık ve onay satırları, gelir vergisi dilimleri.\nKurumun adı \"YENİ AD\" ve MEBSİS kodu \"998877\" "
              "olarak kaydedildi."));

  // The running session's institution name follows the save at once, without the period being
  // opened again.
  EXPECT_EQ(durum().AktifKurumAdi, s("YENİ AD"));
  EXPECT_EQ(sabit().lookup(s("SELECT OkulAdi FROM Okullar WHERE OkulNo = 1")).toString(), s("YENİ AD"));
  // A 12-character approval line is stored with 18 blanks, and shows them in its box.
  EXPECT_EQ(bul<QLineEdit>(&form, "TXT_ONAY1_3")->text(), s("Tahakkuk Ami") + QString(18, u' '));
  // Box 3 is stored at the start of SB_ONAY2, while box 0 above was filled from SB_ONAY1. The 12
  // typed characters and 18 blanks make 30, the width of one approval line, so left(30) cuts out
  // exactly the first line.
  EXPECT_EQ(Sabitler::SabitBilgileriOku(bordro(), 1)->SB_ONAY2.left(30), s("Tahakkuk Ami") + QString(18, u' '));
}

// The month's row and the institution's name and code are one save over two files: with the shared
// database held by another program (or the payroll database), the private pension rate stays 0 and
// the name stays, the officer is told that nothing changed and who holds which file, and the screen
// still holding what was not stored asks before it is left.
TEST_F(KatsayiEkranlariTest, TabbedWindowScreenSavesBothFilesOrNeither) {
  for (const bool sabitTutulur : {true, false}) {
    SCOPED_TRACE(sabitTutulur ? "the shared database held" : "the payroll database held");
    // Messages and answers of the previous round are dropped, because the counts below start from
    // zero in both rounds.
    answers().clear();
    // With the rate back at 0, typing 3 changes the payroll database, and the new name changes the
    // shared one. Both files then have something to store, so a save that wrote just one of them
    // would show in the dump.
    mvx::test::Fikstur(bordro()).execute(s("UPDATE Sabit_Bilgiler SET Sb_BireyselEmeklilikOrani = 0 WHERE Sb_Ay = 1"));
    Frm_SabitBilgilerSGK form(haklar(true));
    // The form has to be on the screen for the later isVisible check to mean that leaving closed
    // it; a form that was not shown would pass that check anyway.
    mvx::ui::test::showActive(&form);
    bul<QLineEdit>(&form, "TXT_BIREYSEL_EMEKLILIK_ORANI")->setText(s("3"));
    bul<QLineEdit>(&form, "TXT_KURUM_ADI")->setText(s("YENİ AD"));
    const QString once = dokum();
    const db::Database& tutulan = sabitTutulur ? sabit() : bordro();
    // The wait for a lock is cut to 30 milliseconds on both connections, so the blocked save gives
    // up quickly instead of holding up the test.
    for (const db::Database& d : {sabit(), bordro()}) d.execute(s("PRAGMA busy_timeout = 30"));
    {
      // Another program reads the file past the busy wait.
      db::ScopedDatabase okuyan(s("okuyan"), tutulan.filePath(), db::OpenMode::ReadWrite);
      // In SQLite a plain BEGIN takes no lock yet. The SELECT after it acquires the read lock, and
      // the open transaction keeps it until ROLLBACK, so the save cannot complete its write to
      // this file in between.
      okuyan.db().execute(s("BEGIN"));
      okuyan.db().lookup(s("SELECT count(*) FROM sqlite_master"));
      answers().answer(Answer::Ok);
      EXPECT_FALSE(form.BilgileriKaydet(1));
      okuyan.db().execute(s("ROLLBACK"));
    }
    EXPECT_EQ(dokum(), once) << "nothing of the save stays in either file";
    ASSERT_EQ(answers().messages().size(), 1u);
    EXPECT_EQ(sonMesaj().icon, mvx::ui::Icon::Warning);
    EXPECT_TRUE(sonMesaj().text.startsWith(s("Sabit bilgiler kaydedilemedi; hiçbir bilgi değiştirilmedi")))
        << sonMesaj().text.toStdString();
    // The file by its name (the one held, among the save's two files).
    EXPECT_TRUE(sonMesaj().text.contains(s("BORDRO.MDB ya da SABIT.MDB dosyası üzerinde şu anda başka bir kullanıcı")))
        << sonMesaj().text.toStdString();
    EXPECT_TRUE(sonMesaj().text.contains(QFileInfo(tutulan.filePath()).fileName()));
    EXPECT_FALSE(sonMesaj().text.contains(tutulan.filePath())) << "the file by its name, not its path";
    // What was typed is still on the screen and not stored: "ÇIKIŞ" asks (No leaves it unstored).
    answers().answer(Answer::No);
    tikla(&form, "CMD_CIKIS");
    ASSERT_EQ(answers().messages().size(), 2u);
    EXPECT_EQ(sonMesaj().text, mvx::ui::kSaveQuestionText);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(dokum(), once);
  }
}

TEST_F(KatsayiEkranlariTest, ASaveRenewsTheMonthBoundObjectsOnceARefusedOneDoesNot) {
  std::vector<DonemOlayi> olaylar;
  // The hook keeps a reference to olaylar, so the list must still exist whenever a period event is
  // raised in this test.
  Kabuk::DonemKancasiEkle([&olaylar](Donem&, DonemOlayi o) { olaylar.push_back(o); });
  {
    // The screens live in their own block and are destroyed before the events are compared, so an
    // event raised while one closes would be counted too.
    frmMaasKatsayilari maas(haklar(true));
    Frm_SabitBilgilerSGK sgk(haklar(true));
    ASSERT_TRUE(maas.KatsayilariKaydet());
    answers().answer(Answer::Ok);  // the note of what was stored
    ASSERT_TRUE(sgk.BilgileriKaydet(1));
    frmMaasKatsayilari hakYok(haklar(false));
    answers().answer(Answer::Ok);
    EXPECT_FALSE(hakYok.KatsayilariKaydet());
    // The salary screen's save showed nothing, which leaves the tabbed screen's note first and the
    // refusal second.
    ASSERT_EQ(answers().messages().size(), 2u);
    EXPECT_EQ(answers().messages()[1].request.text, mvx::ui::kWriteRefusalText);
  }
  // Three saves were tried and two succeeded, so two month events are expected; a third would mean
  // that the refused save had also announced a change.
  EXPECT_EQ(olaylar, (std::vector<DonemOlayi>{DonemOlayi::AyDegisti, DonemOlayi::AyDegisti}));
}

// ---- what the runs' coefficient screen says of the month -------------------------------------------

// The runs' coefficient screen says of the month what the constants screen says: a July holding
// January's coefficients names them with their half-year, colours their boxes and offers their
// confirmation; once confirmed the month stays named as paid at them, with the difference owed;
// "Kayıt" ends with a note of the save and of what still holds.
TEST_F(KatsayiEkranlariTest, TheRunsCoefficientScreenNamesCarriedCoefficientsAndItsSaveEndsWithANote) {
  // June and July get the same three coefficients. They belong to the first half-year, so June is
  // right with them while July, the first month of the second half-year, holds carried values.
  bordro().execute(s("UPDATE Sabit_Bilgiler SET Sb_Maas_Katsayisi = 1.387871, Sb_Gucluk_Katsayisi = 0.440141, "
                     "Sb_Taban_Aylik_Katsayi = 22.722793 WHERE Sb_Ay IN (6, 7)"));
  // The month is set before the form is built, because the form takes the month to show from the
  // working period.
  mvx::test::testDonemi().Ay = 7;
  frmMaasKatsayilari form(haklar(true));
  auto* not_ = bul<QLabel>(&form, "lblBosYillikDegerler");
  auto* onay = bul<QPushButton>(&form, "cmdKatsayilariOnayla");
  // Only the beginning is compared: the salary coefficient is named first, and two more
  // coefficients were carried as well.
  EXPECT_TRUE(not_->text().startsWith(
      s("TEMMUZ ayı Temmuz–Aralık 2026 yarıyılındadır; şu katsayılar bu yarıyılın değerleri değildir: Maaş Katsayısı "
        "(1,387871; Ocak–Haziran 2026 katsayısı)")))
      << not_->text().toStdString();
  EXPECT_EQ(bul<QLineEdit>(&form, "w_maas_katsayisi")->palette().color(QPalette::Base), QColor(255, 205, 150));
  // The form is not shown here, so isVisible would be false for any child. isVisibleTo asks
  // whether the button would appear once the form did.
  EXPECT_TRUE(onay->isVisibleTo(&form));

  // Yes answers the confirmation question and Ok the message that follows it, which makes the two
  // messages counted below.
  answers().answer(Answer::Yes).answer(Answer::Ok);
  onay->click();
  ASSERT_EQ(answers().messages().size(), 2u);
  const QString onayli = s("TEMMUZ ayı Temmuz–Aralık 2026 yarıyılındadır ve başka bir yarıyılın onaylanmış "
                           "katsayılarıyla ödenmektedir: Maaş Katsayısı (1,387871; Ocak–Haziran 2026 katsayısı; "
                           "onaylandı)");
  EXPECT_TRUE(not_->text().startsWith(onayli)) << not_->text().toStdString();
  EXPECT_FALSE(onay->isVisibleTo(&form));

  answers().clear();
  answers().answer(Answer::Ok);
  // The closing note belongs to the button: a successful direct call of KatsayilariKaydet shows no
  // message, so this check has to go through the click.
  tikla(&form, "CmdSave");
  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_TRUE(sonMesaj().text.startsWith(s("TEMMUZ ayının maaş katsayıları kaydedildi.\n\n") + onayli))
      << sonMesaj().text.toStdString();
}

// ---- write-right refusals -------------------------------------------------------------------------

TEST_F(KatsayiEkranlariTest, SalaryCoefficientsScreenRefusesToSaveWithoutTheWriteRight) {
  mvx::test::SabitSatiriYaz(bordro(), tohumluKayit(1, 3), Sabitler::TumSutunlar());
  frmMaasKatsayilari form(haklar(false));
  // The box now differs from the stored 3, so there is a real change to refuse and the unchanged
  // dump proves something.
  bul<QLineEdit>(&form, "w_maas_katsayisi")->setText(s("9"));
  const QString once = dokum();

  answers().answer(Answer::Ok);
  EXPECT_FALSE(form.KatsayilariKaydet());

  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_EQ(sonMesaj().text, mvx::ui::kWriteRefusalText);
  EXPECT_EQ(sonMesaj().title, s("Mavrolix"));
  EXPECT_EQ(dokum(), once);
}

struct RefusalCase {
  // Also becomes the last part of the test's name, so it has to be unique among the cases and made
  // of letters and digits, as GoogleTest requires.
  const char* ad;
  std::vector<const char*> tiklamalar;  // buttons clicked in order
  // The expected window title of the refusal; the text is the same in all cases, but the title
  // depends on the button.
  const char* baslik;
};

// Joins the screen fixture with a parameter, so the one test body below runs once for each refusal
// case on a fresh fixture.
class SgkHakTest : public KatsayiEkranlariTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(SgkHakTest, EveryChangeIsRefusedWithoutTheWriteRight) {
  mvx::test::SabitSatiriYaz(bordro(), tohumluKayit(1, 3), Sabitler::TumSutunlar());
  Frm_SabitBilgilerSGK form(haklar(false));
  // The tick is taken away here so that the month is chosen inside the loop, after the panel has
  // been opened. A direct findChild is used because a missing box is no failure at this point.
  if (auto* c = form.findChild<QCheckBox*>(s("Check1_1"))) c->setChecked(false);
  const QString once = dokum();

  // One answer is enough even for the cases with two clicks, since the whole sequence must produce
  // a single message.
  answers().answer(Answer::Ok);
  for (const char* ad : GetParam().tiklamalar) {
    // The target is chosen right before the copying button: opening the panel comes first and can
    // reset its boxes. With a month ticked, or an institution marked by "1" in column 3, the copy
    // has somewhere to go, and the missing right is what stops it.
    if (QString::fromLatin1(ad) == s("CMD_AY_AKTAR")) bul<QCheckBox>(&form, "Check1_1")->setChecked(true);
    if (QString::fromLatin1(ad) == s("Cmd_KAktar")) bul<mvx::grid::GridView>(&form, "vaSpread1")->sheet().setText(1, 3, s("1"));
    tikla(&form, ad);
  }

  ASSERT_EQ(answers().messages().size(), 1u) << GetParam().ad;
  EXPECT_EQ(sonMesaj().text, mvx::ui::kWriteRefusalText);
  EXPECT_EQ(sonMesaj().title, s(GetParam().baslik));
  EXPECT_EQ(dokum(), once) << GetParam().ad;
}

INSTANTIATE_TEST_SUITE_P(
    Degisiklikler, SgkHakTest,
    ::testing::Values(RefusalCase{"Kayit", {"CMD_KAYIT"}, "UYARI"},
                      RefusalCase{"AylaraAktar", {"CMD_SABIT_AKTAR_AY", "CMD_AY_AKTAR"}, "UYARI"},
                      RefusalCase{"KurumlaraAktar", {"CMD_SABIT_AKTAR_KURUM", "Cmd_KAktar"}, "UYARI"},
                      RefusalCase{"Varsayilanlar", {"CMD_VARSAYILANLAR"}, "Mavrolix"},
                      RefusalCase{"OnayListeAktar", {"cmdOnayListeAktar"}, "UYARI"}),
    [](const ::testing::TestParamInfo<RefusalCase>& i) { return std::string(i.param.ad); });

// ---- the band grids -------------------------------------------------------------------------------

TEST_F(KatsayiEkranlariTest, BandGridsRoundTripWithTheBracketRuleAndRowKeys) {
  mvx::test::SabitSatiriYaz(bordro(), tohumluKayit(1, 3), Sabitler::TumSutunlar());
  // The three brackets join without gaps, each starting where the one before ends. The last has 0
  // as its end and must survive the round trip like that, while a later row that starts at 0 is
  // dropped.
  const std::vector<GelirVergisiDilimi> dilimler{{Para(0), Para(110000), Para(15)},
                                                 {Para(110000), Para(230000), Para(20)},
                                                 {Para(230000), Para(0), Para(27)}};
  Sabitler::GelirVergisiDilimleriYaz(bordro(), 1, dilimler);
  Sabitler::LojmanTazminatlariYaz(bordro(), 1, {{1, Para(0), Para(1100), Para(300)},
                                                {2, Para(1101), Para(2200), Para(400)},
                                                {3, Para(3301), Para(9999), Para(600)}});
  bordro().execute(s("DELETE FROM Sabit_Emekli_Tazminat_Oranlari WHERE Sb_Ay = 1"));
  // Band k runs from k*1000 to k*1000+999 at the rate k*10, so band 6 is 6000 to 6999 at 60. The
  // values identify the band, which the checks at the end rely on.
  for (int k = 1; k <= 8; ++k)
    bordro().execute(s("INSERT INTO Sabit_Emekli_Tazminat_Oranlari (Sb_Ay, Sb_Key, Sb_Baslangic_EkGosterge, "
                       "Sb_Bitis_EkGosterge, Sb_Emekli_Taz_Oran) VALUES (1, ?, ?, ?, ?)"),
                     {k, k * 1000, k * 1000 + 999, k * 10});
  frmMaasKatsayilari form(haklar(true));
  auto* gv = tek<SabitIzgara::GelirVergisiIzgarasi>(&form);
  auto* em = tek<SabitIzgara::EmekliTazminatIzgarasi>(&form);
  // Rows and columns count from 1 and column 1 is the lower limit, so this cell is the start of
  // the second bracket, 110000, in the grid's money format.
  EXPECT_EQ(gv->tablo().text(2, 1), s("110.000,00"));

  // A later bracket starting at 0 is an unfinished row; a cleared pension row is not stored.
  gv->tablo().setTexts(5, 1, {s("0"), s("5"), s("1")});
  // Lodging band 3 moved to row 4: the keys are the grid rows.
  auto& loj = tek<SabitIzgara::LojmanTazminatIzgarasi>(&form)->tablo();
  // The band is copied to row 4 before row 3 is cleared; the other order would copy blanks and
  // lose the band.
  loj.setTexts(4, 1, {loj.text(3, 1), loj.text(3, 2), loj.text(3, 3)});
  loj.setTexts(3, 1, {QString(), QString(), QString()});
  em->tablo().setTexts(7, 1, {QString(), QString(), QString()});
  ASSERT_TRUE(form.KatsayilariKaydet());

  // Equality with the original list shows that the row typed at 5 was left out and that the stored
  // brackets were not altered by passing through the grid.
  EXPECT_EQ(Sabitler::GelirVergisiDilimleriOku(bordro(), 1), dilimler);
  std::vector<int> anahtarlar;
  for (const LojmanTazminati& l : Sabitler::LojmanTazminatlariOku(bordro(), 1)) anahtarlar.push_back(l.Sb_Key);
  // Key 3 stays unused: the save neither closes the gap nor keeps the band's former key.
  EXPECT_EQ(anahtarlar, (std::vector<int>{1, 2, 4}));
  const std::vector<EmekliTazminatOrani> emekli = Sabitler::EmekliTazminatOranlariOku(bordro(), 1);
  ASSERT_EQ(emekli.size(), 6u);  // the eighth band is not shown, the seventh was cleared
  EXPECT_EQ(emekli.back().Sb_Key, 6);
  // Band 6 was stored with 6*10 = 60, so the surviving rows kept their own rates and did not
  // shift.
  EXPECT_EQ(emekli.back().Sb_Emekli_Taz_Oran, Para(60));
}

TEST_F(KatsayiEkranlariTest, AMonthWithoutPensionBandsGetsTheDefaultsOnlyWithTheWriteRight) {
  bordro().execute(s("DELETE FROM Sabit_Emekli_Tazminat_Oranlari WHERE Sb_Ay = 1"));
  {
    // The screen without the right comes first, because the one with the right fills the table and
    // would hide the difference. It shows the default amounts in its grid while the table stays
    // empty.
    frmMaasKatsayilari gorme(haklar(false));
    EXPECT_EQ(tek<SabitIzgara::EmekliTazminatIzgarasi>(&gorme)->hucreTutari(1, 1), Para(8400));
    EXPECT_EQ(sayi(bordro(), s("SELECT COUNT(*) FROM Sabit_Emekli_Tazminat_Oranlari WHERE Sb_Ay = 1")), 0);
  }
  frmMaasKatsayilari form(haklar(true));
  // Building the form is enough to store the seven default bands; no save is called.
  EXPECT_EQ(sayi(bordro(), s("SELECT COUNT(*) FROM Sabit_Emekli_Tazminat_Oranlari WHERE Sb_Ay = 1")), 7);
}

TEST_F(KatsayiEkranlariTest, ANumberTypedWithAPointThatIsNoThousandsMarkIsRefused) {
  mvx::test::SabitSatiriYaz(bordro(), tohumluKayit(1, 3), Sabitler::TumSutunlar());
  frmMaasKatsayilari form(haklar(true));
  // The comma is the decimal sign and a point is a thousands mark, which needs three digits after
  // it. Dropping the point from "12.5" would give 125, ten times what was meant, so the entry is
  // refused and not interpreted.
  bul<QLineEdit>(&form, "W_Rapor_Orani")->setText(s("12.5"));
  const QString once = dokum();

  answers().answer(Answer::Ok);
  EXPECT_FALSE(form.KatsayilariKaydet());

  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_EQ(sonMesaj().text, mvx::ui::NumberEdit::kMisreadText);
  EXPECT_EQ(dokum(), once);
}

// The tabbed window's one box of the workplace number says it takes 23 digits; a number of another
// length is refused when saving and nothing is stored; an empty box or 23 digits are stored.
TEST_F(KatsayiEkranlariTest, AWorkplaceNumberOfTheWrongLengthIsRefused) {
  mvx::test::SabitSatiriYaz(bordro(), tohumluKayit(1, 3), Sabitler::TumSutunlar());
  Frm_SabitBilgilerSGK form(haklar(true));
  QLineEdit* kutu = bul<QLineEdit>(&form, "TXT_SGK_ISYERI_SICIL_NO");
  EXPECT_TRUE(kutu->toolTip().startsWith(s("23 hane"))) << kutu->toolTip().toStdString();
  kutu->setText(s("212340101123456712345"));  // 21 digits
  // Taken after the box was filled, which by itself stores nothing, so the comparison covers the
  // refused save alone.
  const QString once = dokum();
  answers().answer(Answer::Ok);
  EXPECT_FALSE(form.BilgileriKaydet(1));
  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_EQ(sonMesaj().text, s("SGK İşyeri Sicil No 23 haneli olmalıdır; girilen 21 hane. Bilgiler kaydedilmedi."));
  EXPECT_EQ(dokum(), once);

  kutu->setText(s("21234010112345671234567"));
  answers().answer(Answer::Ok);
  ASSERT_TRUE(form.BilgileriKaydet(1));
  EXPECT_EQ(Sabitler::SabitBilgileriOku(bordro(), 1)->Sb_SSK_Isyeri_Sicil_No, s("21234010112345671234567"));
  kutu->clear();
  answers().answer(Answer::Ok);
  ASSERT_TRUE(form.BilgileriKaydet(1));
}

TEST_F(KatsayiEkranlariTest, ARefusedGridCellGetsItsStoredTextBack) {
  // One attempt at a cell: whether the user may write, what is typed, and the refusal text
  // expected.
  struct Ornek {
    bool yazma;
    const char* yazilan;
    QString mesaj;
  };
  // The two refusals have different causes: with the right, "12.5" is an unreadable number;
  // without it, even the valid "20" is turned down.
  const Ornek ornekler[] = {{true, "12.5", mvx::ui::NumberEdit::kMisreadText},
                            {false, "20", mvx::ui::kWriteRefusalText}};
  // One bracket is enough; its rate, 15, is the cell in row 1, column 3, and "15,00" is the text
  // that has to return.
  Sabitler::GelirVergisiDilimleriYaz(bordro(), 1, {{Para(0), Para(110000), Para(15)}});
  for (const Ornek& o : ornekler) {
    answers().clear();
    answers().answer(Answer::Ok);
    frmMaasKatsayilari form(haklar(o.yazma));
    mvx::ui::test::FormDriver surucu(&form);
    auto* gv = bul<mvx::grid::GridView>(&form, "SpGelirVergisi");
    gv->setFocus();
    gv->setActiveCell(1, 3);
    gv->setEditMode(true);
    // Edit mode gives the focus to the cell's editor, so the editor is found through the focus.
    // The grid therefore needs the focus and the active cell before edit mode is switched on.
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, nullptr);
    mvx::ui::test::typeText(editor, s(o.yazilan));
    // Return ends the editing and hands the text over for checking; the pending events are then
    // processed before the cell is read.
    mvx::ui::test::sendKey(editor, Qt::Key_Return);
    mvx::ui::test::processEvents();

    ASSERT_EQ(answers().messages().size(), 1u) << o.yazilan;
    EXPECT_EQ(sonMesaj().text, o.mesaj);
    EXPECT_EQ(gv->sheet().text(1, 3), s("15,00"));
    // A refused entry must not count as a change, or leaving the screen would ask about saving
    // something that was not accepted.
    EXPECT_FALSE(form.degisti());
  }
}

// ---- leaving the salary coefficients screen -------------------------------------------------------

TEST_F(KatsayiEkranlariTest, ExitAsksAboutChangesAndEscLeavesWithoutAsking) {
  mvx::test::SabitSatiriYaz(bordro(), tohumluKayit(1, 3), Sabitler::TumSutunlar());
  {
    frmMaasKatsayilari form(haklar(true));
    mvx::ui::test::FormDriver surucu(&form);
    EXPECT_FALSE(form.degisti());  // filling is no edit
    surucu.typeInto(s("w_aile_yardimi"), s("5"));
    answers().answer(Answer::No);
    tikla(&form, "CmdExit");
    ASSERT_EQ(answers().messages().size(), 1u);
    EXPECT_EQ(sonMesaj().text, s("Değişen Bilgileri Kaydedeyim mi?"));
    EXPECT_EQ(sonMesaj().title, s("Değişen Bilgiler Var !"));
    EXPECT_FALSE(form.isVisible());
  }
  answers().clear();
  frmMaasKatsayilari form(haklar(true));
  mvx::ui::test::FormDriver surucu(&form);
  surucu.typeInto(s("w_aile_yardimi"), s("6"));
  surucu.key(Qt::Key_Escape);
  EXPECT_TRUE(answers().messages().empty());
  EXPECT_FALSE(form.isVisible());
  // The stored value is still the seeded 3: neither the 5 dropped with No nor the 6 dropped with
  // Esc reached the database.
  EXPECT_EQ(Sabitler::SabitBilgileriOku(bordro(), 1)->Sb_Aile_Yardimi, Para(3));
}

// A figure typed into a box of the tabbed window's screen is shown in the box's form when the box
// is left, as the box shows a stored one; writing it anew is no edit.
TEST_F(KatsayiEkranlariTest, ATypedFigureIsShownInItsBoxsFormWhenLeft) {
  Frm_SabitBilgilerSGK form(haklar(true));
  mvx::ui::test::FormDriver surucu(&form);
  // Each row gives a box, the typed text and the text after leaving it. An amount gets a thousands
  // point and two places, a coefficient six places, the hour limit loses its trailing zero ("7,50"
  // becomes "7,5"), and a rate is filled to two places.
  struct Kutu {
    const char* ad;
    QString yazilan, gorunen;
  } kutular[] = {
      {"TXT_ASGARI_UCRET", s("22104,5"), s("22.104,50")},
      {"TXT_MAAS_KATSAYISI", s("1,17"), s("1,170000")},
      {"TXT_SGK_SAAT_SINIRI_NORMAL", s("7,50"), s("7,5")},
      {"TXT_SGK_YASLILIK_PRIMI_KISI", s("9"), s("9,00")},
  };
  for (const Kutu& k : kutular) {
    surucu.typeInto(s(k.ad), k.yazilan);
    // Tab takes the focus out of the box, and leaving it is what rewrites the text.
    surucu.key(Qt::Key_Tab);
    EXPECT_EQ(bul<QLineEdit>(&form, k.ad)->text(), k.gorunen) << k.ad;
    // The alignment value also holds a vertical part, so it is masked before being compared with
    // AlignRight.
    EXPECT_EQ(bul<QLineEdit>(&form, k.ad)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight) << k.ad;
  }
  EXPECT_TRUE(answers().messages().empty());
}

// The ceiling is applied as soon as the text changes, without leaving the box or saving: 45000
// turns into 30000, while 2500 lies below it and stays as typed.
TEST_F(KatsayiEkranlariTest, ATransferAllowanceAboveTheCeilingBecomesTheCeiling) {
  frmMaasKatsayilari form(haklar(true));
  auto* kutu = bul<QLineEdit>(&form, "TxtTayinBedelleri_2");
  kutu->setText(s("45000"));
  EXPECT_EQ(kutu->text(), s("30000"));
  kutu->setText(s("2500"));
  EXPECT_EQ(kutu->text(), s("2500"));
}

TEST_F(KatsayiEkranlariTest, ApprovalAndHeadingButtonsFillTheLinesFromTheScreen) {
  Frm_SabitBilgilerSGK form(haklar(true));
  bul<QLineEdit>(&form, "TXT_MUTEMET_ADI")->setText(s("AYŞE"));
  bul<QLineEdit>(&form, "TXT_MUTEMET_SOYADI")->setText(s("KAYA"));
  // The blanks around the province must be gone in the heading, which reads "ANKARA VALİLİĞİ" with
  // a single space.
  bul<QLineEdit>(&form, "TXT_IL_ADI")->setText(s(" ANKARA "));
  bul<QLineEdit>(&form, "TXT_KURUM_ADI")->setText(s("ATATÜRK LİSESİ"));
  const QString once = dokum();

  tikla(&form, "cmdOnaylariOlustur");
  tikla(&form, "cmdResmiBaslikOlustur");

  EXPECT_EQ(bul<QLineEdit>(&form, "TXT_ONAY1_0")->text(), s("Düzenleyen"));
  EXPECT_EQ(bul<QLineEdit>(&form, "TXT_ONAY1_1")->text(), s("AYŞE KAYA"));
  EXPECT_EQ(bul<QLineEdit>(&form, "TXT_BASLIK2")->text(), s("ANKARA VALİLİĞİ"));
  EXPECT_EQ(bul<QLineEdit>(&form, "TXT_BASLIK3")->text(), s("ATATÜRK LİSESİ MÜDÜRLÜĞÜ"));
  EXPECT_EQ(dokum(), once);  // nothing is stored before KAYIT
}

TEST_F(KatsayiEkranlariTest, MinimumWageCaptionsFollowTheWorkingYear) {
  // " Brüt Asgari Ücret" is expected in both years, but beside a different partner: the one with
  // AGİ in 2021 and the net wage in 2022. The pair, not that caption alone, tells the years apart.
  const std::pair<const char*, std::pair<const char*, const char*>> ornekler[] = {
      {"2021", {" Brüt Asgari Ücret (AGİ)", " Brüt Asgari Ücret"}},
      {"2022", {" Brüt Asgari Ücret", " Net Asgari Ücret"}}};
  for (const auto& [yil, etiketler] : ornekler) {
    // The year is set before the form is built, as the captions are read straight after
    // construction.
    mvx::test::testDonemi().CalismaYili = s(yil);
    Frm_SabitBilgilerSGK form(haklar(true));
    QStringList metinler;
    // The labels are gathered by text, without object names. The list's contains compares whole
    // entries, so the caption ending in (AGİ) cannot pass for the shorter one.
    for (QLabel* l : form.findChildren<QLabel*>()) metinler << l->text();
    EXPECT_TRUE(metinler.contains(s(etiketler.first))) << yil;
    EXPECT_TRUE(metinler.contains(s(etiketler.second))) << yil;
  }
}

// ---- copies of the tabbed window's screen -------------------------------------------------------

TEST_F(KatsayiEkranlariTest, CopyToMonthsWritesTheScreenIntoEachTickedMonthAndReports) {
  mvx::test::SabitSatiriYaz(bordro(), tohumluKayit(1, 3), Sabitler::TumSutunlar());
  // April is seeded but will not be ticked; it serves as the control that the copy stays within
  // the chosen months.
  mvx::test::SabitSatiriYaz(bordro(), tohumluKayit(4, 4), Sabitler::TumSutunlar());
  const auto nisan = satir(4);
  Frm_SabitBilgilerSGK form(haklar(true));
  bul<QLineEdit>(&form, "TXT_MAAS_KATSAYISI")->setText(s("0,5"));  // not saved: the copy takes the screen
  tikla(&form, "CMD_SABIT_AKTAR_AY");
  EXPECT_FALSE(bul<QCheckBox>(&form, "Check1_0")->isEnabled());  // the active month
  // The box index is one less than the month number: index 1 is February and index 2 is March, as
  // the question's text confirms.
  bul<QCheckBox>(&form, "Check1_1")->setChecked(true);
  bul<QCheckBox>(&form, "Check1_2")->setChecked(true);
  // The first Ok agrees to the question and the second closes the report; without the first the
  // copy would not go ahead.
  answers().answer(Answer::Ok).answer(Answer::Ok);

  tikla(&form, "CMD_AY_AKTAR");

  ASSERT_EQ(answers().messages().size(), 2u);
  EXPECT_EQ(answers().messages()[0].request.text,
            s("Şubat, Mart,  Ayına Aktarım Yapılacaktır.\r\nDevam Etmek İstiyor musunuz?"));
  EXPECT_EQ(sonMesaj().text, s("ŞUBAT: aktarıldı\r\nMART: aktarıldı"));
  for (int ay : {2, 3}) EXPECT_DOUBLE_EQ(Sabitler::SabitBilgileriOku(bordro(), ay)->Sb_Maas_Katsayisi, 0.5);
  // January itself still holds the seeded 3, so copying the screen's 0,5 to other months does not
  // save it in the active one.
  EXPECT_DOUBLE_EQ(Sabitler::SabitBilgileriOku(bordro(), 1)->Sb_Maas_Katsayisi, 3.0);
  EXPECT_EQ(satir(4), nisan);
  EXPECT_FALSE(bul<QWidget>(&form, "Frm_Aktarma")->isVisible());
}

TEST_F(KatsayiEkranlariTest, DifferencePeriodBoxesStartUntickedEachTimeThePanelOpens) {
  Frm_SabitBilgilerSGK form(haklar(true));
  tikla(&form, "CMD_SABIT_AKTAR_AY");
  // Indexes 0 to 11 belong to the months, so this box lies beyond them. Cancelling and reopening
  // must clear the tick, or a later copy could reach a period that was chosen earlier.
  bul<QCheckBox>(&form, "Check1_13")->setChecked(true);
  tikla(&form, "CMD_AY_AKTAR_IPTAL");
  tikla(&form, "CMD_SABIT_AKTAR_AY");
  EXPECT_FALSE(bul<QCheckBox>(&form, "Check1_13")->isChecked());
}

TEST_F(KatsayiEkranlariTest, CopyToAnotherInstitutionWritesItsDatabaseAndReports) {
  mvx::test::Fikstur(sabit()).execute(s("DELETE FROM Okullar"));
  mvx::test::Fikstur(sabit()).execute(s("INSERT INTO Okullar (OkulNo, OkulAdi) VALUES (1, 'BİRİNCİ'), (2, 'İKİNCİ OKUL')"));
  Sabitler::SabitBilgileri k = tohumluKayit(1, 3);
  // A value unlike the rest of the seed, so finding 0.75 in the other institution's database shows
  // that it came from this row.
  k.Sb_Maas_Katsayisi = 0.75;
  mvx::test::SabitSatiriYaz(bordro(), k, Sabitler::TumSutunlar());
  Frm_SabitBilgilerSGK form(haklar(true));
  tikla(&form, "CMD_SABIT_AKTAR_KURUM");
  auto& tablo = bul<mvx::grid::GridView>(&form, "vaSpread1")->sheet();
  EXPECT_EQ(tablo.maxRows(), 20);
  EXPECT_EQ(tablo.text(2, 2), s("İKİNCİ OKUL"));
  // Column 3 holds the mark that selects an institution, and row 2 is institution 2.
  tablo.setText(2, 3, s("1"));
  answers().answer(Answer::Ok).answer(Answer::Ok);

  tikla(&form, "Cmd_KAktar");

  ASSERT_EQ(answers().messages().size(), 2u);
  EXPECT_EQ(answers().messages()[0].request.text,
            s("Sabit Bilgiler Seçilen Kurumlara Aktarılacak\r\nDevam Etmek İstiyor musunuz?"));
  EXPECT_TRUE(sonMesaj().text.startsWith(s("2 - İKİNCİ OKUL: aktarıldı"))) << sonMesaj().text.toStdString();
  {
    // The institution's number and the year form the path of its own payroll database. The handle
    // lives in a block so that it is gone before the connection is closed by name.
    db::Database hedef = db::Database::open(s("hedef"), yol(s("2/2026/BORDRO.MDB")));
    EXPECT_DOUBLE_EQ(hedef.lookup(s("SELECT Sb_Maas_Katsayisi FROM Sabit_Bilgiler WHERE Sb_Ay = 1")).toDouble(), 0.75);
  }
  db::Database::close(s("hedef"));
}

// ---- defaults ---------------------------------------------------------------------------------------

TEST_F(KatsayiEkranlariTest, DefaultsOfTheTabbedWindowLeaveTheSgkMinimumWageAlone) {
  for (const char* ad : {"BORDRO.MDX", "SABIT.MDX"}) {
    ASSERT_TRUE(QFile::copy(sablonKlasoru() + u'/' + s(ad), yol(s(ad))));
    // A copied file takes over the permissions of its source, which may be read-only, so writing
    // is allowed before the template is opened and changed below.
    QFile::setPermissions(yol(s(ad)), QFile::ReadOwner | QFile::WriteOwner);
  }
  kurulumSablonuYap();  // the test folder's templates stand for installed ones
  {
    db::Database sablon = db::Database::open(s("bordroSablonu"), yol(s("BORDRO.MDX")));
    Sabitler::SabitBilgileri t = tohumluKayit(1, 5);
    // The template gets 0.25 and the month has 3, both unlike the expected 1.387871, so the result
    // shows which source the coefficient was taken from.
    t.Sb_Maas_Katsayisi = 0.25;
    mvx::test::SabitSatiriYaz(sablon, t, Sabitler::TumSutunlar());
    Sabitler::GelirVergisiDilimleriYaz(sablon, 1, {{Para(0), Para(158000), Para(15)}});
  }
  db::Database::close(s("bordroSablonu"));
  Sabitler::SabitBilgileri k = tohumluKayit(1, 3);
  // 777 matches neither the template's seed nor the year's figure, so finding it afterwards proves
  // that this column was left alone.
  k.Sb_SGKAsgariUcret = Para(777);
  mvx::test::SabitSatiriYaz(bordro(), k, Sabitler::TumSutunlar());
  Frm_SabitBilgilerSGK form(haklar(true));
  answers().answer(Answer::Yes).answer(Answer::Ok);

  tikla(&form, "CMD_VARSAYILANLAR");

  // The question, then a note (no failure) that the template has no contract rates.
  ASSERT_EQ(answers().messages().size(), 2u);
  EXPECT_EQ(answers().messages()[0].request.title, s("Varsayılan Yükle"));
  EXPECT_EQ(answers().messages()[1].request.icon, mvx::ui::Icon::Information);
  const auto sonra = Sabitler::SabitBilgileriOku(bordro(), 1);
  EXPECT_EQ(sonra->Sb_SGKAsgariUcret, Para(777));  // also the year's (28075.50) is not written
  // A coefficient is never the template's: the working year's (January 2026).
  EXPECT_DOUBLE_EQ(sonra->Sb_Maas_Katsayisi, 1.387871);
  // The boxes are refilled after the defaults are stored, so the screen and the database agree.
  EXPECT_EQ(bul<QLineEdit>(&form, "TXT_MAAS_KATSAYISI")->text(), s("1,387871"));
  EXPECT_EQ(bul<QLineEdit>(&form, "TXT_ASGARI_UCRET")->text(), s("777,00"));
}

// ---- registration ---------------------------------------------------------------------------------

TEST_F(KatsayiEkranlariTest, BothScreensAreRegisteredByNameAndKeepTheirRights) {
  KatsayiEkranlari::Kaydet();
  for (const char* ad : {"frmMaasKatsayilari", "Frm_SabitBilgilerSGK"}) {
    ASSERT_TRUE(Ekranlar::Kayitli(s(ad)));
    // The caller owns the screen that Uret returns, so it is put into a unique_ptr at once. The
    // right is passed as false here and has to stay with this screen.
    std::unique_ptr<QWidget> ekran(Ekranlar::Uret({s(ad), {}, haklar(false), nullptr}));
    ASSERT_NE(ekran, nullptr);
    EXPECT_EQ(ekran->objectName(), s(ad));
    // The session's right is raised after the screen exists. The screen must keep answering with
    // the right it was made with, and the flag is lowered again so that the next screen starts
    // from the same state.
    durum().AktifYazmaHakki = true;  // a later menu command does not change an open screen's rights
    EXPECT_FALSE(mvx::ui::FormBehavior::of(ekran.get())->writeRight());
    durum().AktifYazmaHakki = false;
  }
}

}  // namespace
