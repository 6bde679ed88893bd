// The promotion list forms offscreen: the promoted persons' list with its sort options and the
// persons it could not read named, the list over chosen institutions with its copies box, the
// approval forms with their header boxes, file numbers and the empty month's message, and the
// seniority pay list's choices.

#include "support/Fikstur.h"
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <gtest/gtest.h>

#include "TerfiEkranVerisi.h"
#include "common/ekran/KurumSecimCercevesi.h"
#include "platform/grid/view/GridView.h"
#include "platform/report/Report.h"
#include "platform/ui/TestDriver.h"
#include "promotions/ekran/TerfiEkranlari.h"
#include "promotions/ekran/TerfiListeFormlari.h"
#include "promotions/ekran/TerfiOnayFormu.h"
#include "shell/EkranAcici.h"
#include "support/AyDegisimiSurucusu.h"
#include "support/IzgaraSurucusu.h"
#include "support/TestDonemi.h"

namespace {

using mvx::ui::Answer;
using mvx::ui::test::FormDriver;
using Terfi::OnayBelgesi;

// Opens each list or approval form offscreen over test databases, works it through a driver that
// clicks, types and presses keys, and checks the report or message that results. A callback takes
// the place of the preview, so printed text is read from the report's document instead of a
// window. Message boxes take their replies from the shared answers() queue, so a reply is queued
// before the click that needs it, and messages() keeps growing through a test. Rows and settings
// are written before a form is built, because the form reads them as it loads.
class TerfiListeEkranlariTest : public mvx::test::TerfiEkranVerisi {
 protected:
  void SetUp() override {
    TerfiEkranVerisi::SetUp();
    mvx::test::testDonemi().KurumAdi = QStringLiteral("ATATÜRK İLKOKULU");
    // Three promoted teachers of March: Ayşe Kaya (1), Zeki Acar (2), Ali Zorlu (3).
    mvx::test::Fikstur(bordro()).execute(QStringLiteral("UPDATE Personel_Genel SET Per_TerfiOldu = 1"));
    // The update above has no WHERE and runs before these two persons are added, so each brings
    // the promotion mark in its own row.
    ogretmen(2, "Zeki", "Acar", {{"Per_TerfiOldu", 1}});
    ogretmen(3, "Ali", "Zorlu", {{"Per_TerfiOldu", 1}});
    // Each plan moves the teacher from 5/3 to 4/3. The promotion date is stored as text and the
    // start date as a QDate exactly one year earlier.
    for (int no : {1, 2, 3})
      plan(no, {{"Per_Terfi_Kodu", "T"}, {"Per_YDerece", 4}, {"Per_YKademe", 3}, {"Per_Terfi_Tar_Fiili", "10.03.2024"},
                {"Per_Fiili_Bas_Tar", QDate(2023, 3, 10)}});
  }
  // Collects a field's values in the order they stand on page 0 only, so the report must have been
  // run first and the expected rows must fit on that page.
  static QStringList satirlar(const rpt::Report& r, const char* alan) {
    QStringList s;
    for (const rpt::TextItem* t : r.document().page(0).texts(QString::fromLatin1(alan))) s << t->text;
    return s;
  }
};

TEST_F(TerfiListeEkranlariTest, ThePromotionListPrintsInTheChosenOrderAndNamesWhatItCouldNotRead) {
  frmTerfiListesi f(istek(Terfi::TerfiListesi::kListeAdi).haklar);
  FormDriver d(&f);
  EXPECT_EQ(f.windowTitle(), "TERFİ YAPANLAR LİSTESİ - MART/2024");
  QStringList basilan;
  // The form hands over a report that the callback runs itself; its lines are copied out here
  // because the reference is used only during the call.
  f.setGosterici([&](rpt::Report& r, QWidget*) {
    r.run();
    basilan = satirlar(r, "fldPersonelAdi");
  });
  // By surname the order is Acar, Kaya, Zorlu, though the first name is printed first. By first
  // name it would be Ali, Ayşe, Zeki, and by number Ayşe, Zeki, Ali, so the expected list fits
  // this option alone.
  d.click("Op4");  // "Soyadı Adı"
  d.key(Qt::Key_F7);
  EXPECT_EQ(basilan, (QStringList{"Zeki Acar", "Ayşe Kaya", "Ali Zorlu"}));

  // The plans cannot be read: every person is named, and no empty preview opens.
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("ALTER TABLE Personel_Terfi_Bilgileri RENAME TO Eski"));
  answers().answer(Answer::Ok);
  // Lines left from the first print would hide whether a preview opened; after the clear, an empty
  // list shows that the callback added nothing.
  basilan.clear();
  d.click("Yazdir");
  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_TRUE(answers().messages().at(0).request.text.startsWith(frmTerfiListesi::kOkunamayanlar));
  EXPECT_TRUE(answers().messages().at(0).request.text.contains(QLatin1String("2 - Zeki Acar: ")));
  EXPECT_TRUE(basilan.isEmpty());
}

// Eight institutions; 2 "B OKULU" has a payroll database with a promoted person.
class KrmTerfiListesiEkraniTest : public TerfiListeEkranlariTest {
 protected:
  void SetUp() override {
    TerfiListeEkranlariTest::SetUp();
    // Number 2 gives 'A' + 1 = B and number 9 gives I. As the numbers begin at 2, an institution's
    // number and its position in the grid do not coincide.
    for (int no = 2; no <= 9; ++no)
      satir(sabit(), QStringLiteral("Okullar"),
            {{"OkulNo", no}, {"OkulAdi", QStringLiteral("%1 OKULU").arg(QChar(u'A' + no - 1))}, {"GorevGrubu", 1}});
    // An institution's payroll file lies under its number and then the year. Only number 2 gets
    // one here, so a print over all eight has seven to report as lacking a file.
    const QString k = QStringLiteral("%1/2/2024").arg(klasor());
    QDir().mkpath(k);
    ASSERT_TRUE(kopyala(QStringLiteral("BORDRO.MDX"), k + QStringLiteral("/BORDRO.MDB")));
    // A connection name of its own keeps this file apart from the fixture's databases. It is
    // closed again at the end of the set-up, before a test builds the form.
    mvx::db::Database db = mvx::db::Database::open(QStringLiteral("TerfiEkranKurum2"), k + QStringLiteral("/BORDRO.MDB"));
    satir(db, QStringLiteral("Personel_Genel"),
          {{"Per_Sira_No", 7}, {"Per_Ay", 3}, {"Per_Ad", "Nur"}, {"Per_Soyad", "Su"}, {"Per_TerfiOldu", 1}});
    satir(db, QStringLiteral("Personel_Terfi_Bilgileri"), {{"Per_Sira_No", 7}, {"Per_Terfi_Kodu", "K"}, {"Per_YKidemYili", 3}});
    mvx::db::Database::close(db.connectionName());
  }
  // toInt turns a null or invalid value into 0, so this cannot tell a missing row from a stored 0;
  // the test for "nothing stored" counts the rows instead.
  int saklananNusha() const {
    return deger(sabit(), QStringLiteral("SELECT ListeNushaSayisi FROM ListeBilgileri WHERE ListeAdi = ?"),
                 {Terfi::KrmTerfiListesi::kListeAdi})
        .toInt();
  }
};

TEST_F(KrmTerfiListesiEkraniTest, TheRangeTicksByPositionAndAllTickedPutsTheWholeRangeBack) {
  frmKrmTerfiListesi f(istek(Terfi::KrmTerfiListesi::kListeAdi).haklar);
  FormDriver d(&f);
  EXPECT_EQ(f.nushaKutusu()->text(), "3") << "no stored copies yet";
  const mvx::grid::Sheet& s = f.motor().kurumlar();
  ASSERT_EQ(s.maxRows(), 8);
  // Row 0 is the heading, so reading starts at 1 and character n of the result is the tick of row
  // n. The sheet is held by reference, so each call sees the current ticks.
  const auto isaretler = [&] {
    QString t;
    for (int r = 1; r <= s.maxRows(); ++r) t += s.text(r, Terfi::KrmTerfiListesi::kSec);
    return t;
  };
  // The two boxes hold row positions: 3 to 5 gives 00111000. Matching institution numbers instead
  // would not fit a list that begins at number 2.
  d.typeInto("txtKurumBitis", "5");
  d.typeInto("txtKurumBaslangic", "3");
  EXPECT_EQ(isaretler(), "00111000");
  d.click("Cmd_Isaretli");
  EXPECT_EQ(isaretler(), "11111111") << "every institution, the range back to the whole grid";
  EXPECT_EQ(f.kurumCercevesi()->baslangic()->text(), "1");
  EXPECT_EQ(f.kurumCercevesi()->bitis()->text(), "8");
  d.click("Cmd_Isaretsiz");
  EXPECT_EQ(isaretler(), "00000000");
}

TEST_F(KrmTerfiListesiEkraniTest, TheCopiesMustBeAWholeNumberOfAtLeastOneAndAreKeptWithTheWriteRight) {
  {
    // This form lives only inside the block, so the 2 that the later form shows has been read back
    // from the database.
    frmKrmTerfiListesi f(istek(Terfi::KrmTerfiListesi::kListeAdi).haklar);
    FormDriver d(&f);
    bool gosterildi = false;
    // Only the call is noted; the report, if one came, would be destroyed with its pointer.
    f.setOnizleyici([&](std::unique_ptr<rpt::Report>, QWidget*) { gosterildi = true; });
    d.typeInto("txtNushaSayisi", "0");
    answers().answer(Answer::Ok);
    d.click("Yazdir");
    ASSERT_EQ(answers().messages().size(), 1u);
    EXPECT_EQ(answers().messages().at(0).request.text, Terfi::KrmTerfiListesi::kNushaHatasi);
    EXPECT_FALSE(gosterildi);
    EXPECT_EQ(sayi(sabit(), QStringLiteral("SELECT COUNT(*) FROM ListeBilgileri WHERE ListeAdi = ?"),
                   {Terfi::KrmTerfiListesi::kListeAdi}),
              0)
        << "nothing stored";

    // Two copies of B OKULU's one page; the others are named.
    std::unique_ptr<rpt::Report> rapor;
    // This form passes ownership of a report whose pages are already filled, so it is moved out
    // and examined after the click without being run here.
    f.setOnizleyici([&](std::unique_ptr<rpt::Report> r, QWidget*) { rapor = std::move(r); });
    d.typeInto("txtNushaSayisi", "2");
    answers().answer(Answer::Ok);
    d.click("Yazdir");
    ASSERT_TRUE(rapor);
    // One institution with one page, printed twice, gives 2 pages; page(1) is therefore the second
    // copy.
    EXPECT_EQ(rapor->document().count(), 2);
    EXPECT_EQ(rapor->document().page(1).text(QStringLiteral("txtKurumAdi")), "B OKULU");
    // The refusal of 0 copies is still message 0, so the list of institutions passed over is
    // message 1.
    ASSERT_EQ(answers().messages().size(), 2u);
    EXPECT_TRUE(answers().messages().at(1).request.text.contains(QStringLiteral("3 - C OKULU: bordro dosyası bulunamadı")))
        << answers().messages().at(1).request.text.toStdString();
    EXPECT_EQ(saklananNusha(), 2);
  }
  frmKrmTerfiListesi okuyan(istek(Terfi::KrmTerfiListesi::kListeAdi, /*yazma=*/false).haklar);
  FormDriver d(&okuyan);
  EXPECT_EQ(okuyan.nushaKutusu()->text(), "2");
  okuyan.setOnizleyici([](std::unique_ptr<rpt::Report>, QWidget*) {});
  d.typeInto("txtNushaSayisi", "4");
  // The seven institutions without a file are reported on this print too, so it needs a reply as
  // well.
  answers().answer(Answer::Ok);
  d.click("Yazdir");
  EXPECT_EQ(saklananNusha(), 2) << "without the write right the copies serve this print only";
}

TEST_F(TerfiListeEkranlariTest, TheStepListPrintsWhatTheHeaderBoxesHoldAndAnEmptyMonthSaysSo) {
  // Set before the form is built, since its header boxes are filled from these values on loading.
  sabitAta(QStringLiteral("Sb_Kurum_Il = 'ANKARA', Sb_Ita_Adi_Soyadi = 'Hasan Öz', Sb_Ita_Unvani = ''"), 3);
  TerfiOnayFormu f(OnayBelgesi::KademeListesi, istek(QStringLiteral("Form_Terfi_Onay_Listesi")).haklar);
  FormDriver d(&f);
  EXPECT_EQ(f.objectName(), "Form_Terfi_Onay_Listesi");
  EXPECT_EQ(d.find<QLineEdit>(QStringLiteral("Txt_Ili"))->text(), "ANKARA");
  EXPECT_EQ(f.mudurEtiketi->text(), "Okul Müdürü");
  EXPECT_TRUE(f.izgara()->sheet().isColHidden(Terfi::TerfiOnayListesi::kDosyaNo));
  ASSERT_EQ(f.izgara()->sheet().maxRows(), 3);
  bool gosterildi = false;
  // The checks inside run only if the preview is called; without the flag tested afterwards, a
  // print that never happened would pass.
  f.setOnizleyici([&](rpt::Report& r, QWidget*) {
    r.run();
    gosterildi = true;
    EXPECT_EQ(r.document().page(0).text(QStringLiteral("TxtMudurAdi")), "Hasan Özkan");
    EXPECT_EQ(r.document().page(0).text(QStringLiteral("TxtIli")), "ANKARA");
    EXPECT_EQ(satirlar(r, "TxtAdiSoyadi"), (QStringList{"Ayşe Kaya", "Ali Zorlu"}));
  });
  // The stored name is "Hasan Öz", so "Hasan Özkan" on the page shows that the print takes the box
  // and not the database.
  d.typeInto("TxtMudur", "Hasan Özkan");
  mvx::test::isaretiDegistir(*f.izgara(), 2, Terfi::TerfiOnayListesi::kSec);  // Zeki unticked
  d.key(Qt::Key_F7);
  EXPECT_TRUE(gosterildi);
  EXPECT_TRUE(answers().messages().empty());

  // The first form has already loaded its rows; the second is built after the delete and so finds
  // a month without plans.
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("DELETE FROM Personel_Terfi_Bilgileri"));
  TerfiOnayFormu bos(OnayBelgesi::DereceFormu, istek(QStringLiteral("frmDereceYukselmeOnayFormu")).haklar);
  FormDriver b(&bos);
  answers().answer(Answer::Ok);
  b.click("CmdPrint");
  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_EQ(answers().messages().at(0).request.text, "Bu Aya Ait Terfi Yok,Terfi İşlemlerinden Terfi Yaptırınız.");
}

TEST_F(TerfiListeEkranlariTest, TheStepFormPrintsTheFileNumberTypedIntoTheGrid) {
  TerfiOnayFormu f(OnayBelgesi::KademeFormu, istek(QStringLiteral("frmKademeOnayFormuTekKisi")).haklar);
  FormDriver d(&f);
  EXPECT_FALSE(f.izgara()->sheet().isColHidden(Terfi::TerfiOnayListesi::kDosyaNo));
  EXPECT_EQ(f.izgara()->sheet().text(0, Terfi::TerfiOnayListesi::kDosyaNo), "Dosya Numarası");
  // Row 1 is the first person and each person gets a page, so the number typed here is looked for
  // on page 0 of 3.
  mvx::test::hucreyeYaz(*f.izgara(), 1, Terfi::TerfiOnayListesi::kDosyaNo, "2024/17");
  EXPECT_TRUE(f.izgara()->sheet().isLocked(1, Terfi::TerfiOnayListesi::kAdSoyad));
  int sayfa = 0;
  QString dosya;
  f.setOnizleyici([&](rpt::Report& r, QWidget*) {
    r.run();
    sayfa = r.document().count();
    dosya = r.document().page(0).text(QStringLiteral("fldDosyaNo"));
  });
  d.click("CmdPrint");
  EXPECT_EQ(sayfa, 3);
  EXPECT_EQ(dosya, "2024/17");
}

TEST_F(TerfiListeEkranlariTest, TheSeniorityListTakesTheChosenDifferencePeriodsAndSortsByPlaceOfDuty) {
  satir(bordro(), QStringLiteral("Sabit_Fark_Bilgileri"), {{"Sb_Ay", 3}, {"Sb_Fark_Ay", 3}, {"Sb_Fark_Aciklama", "Ocak"}});
  satir(bordro(), QStringLiteral("Sabit_Fark_Bilgileri"), {{"Sb_Ay", 3}, {"Sb_Fark_Ay", 10}, {"Sb_Fark_Aciklama", "Şubat"}});
  // One shared place of duty makes every row tie under that sort, which leaves the tick to decide
  // the order.
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("UPDATE Personel_Genel SET Per_Gorev_Yeri_Okul = 'MERKEZ'"));
  frmKidemListesi f(istek(Terfi::KidemListesi::kListeAdi).haklar);
  FormDriver d(&f);
  EXPECT_TRUE(f.Chk_Maas->isChecked());
  EXPECT_EQ(f.Cmb_Fark->count(), 2);
  d.click("chk_Fark");
  EXPECT_EQ(f.liste().secenekler().farkNolari, (QList<int>{3, 10})) << "every period chosen at load";
  // Item 0 is period 3, so deselecting it reduces {3, 10} to {10}. The numbers are the periods'
  // own, not their positions in the list.
  f.Cmb_Fark->item(0)->setSelected(false);
  EXPECT_EQ(f.liste().secenekler().farkNolari, QList<int>{10});
  EXPECT_TRUE(f.liste().secenekler().fark);

  mvx::test::isaretiDegistir(*f.personelTablosu(), 1, Terfi::KidemListesi::kSec);  // Ayşe unticked
  d.click("OPT_GOREV");
  // The reference stays on the engine's sheet, so the later sort by surname is seen through it:
  // Acar comes before Kaya and Zorlu.
  const mvx::grid::Sheet& s = f.liste().personel();
  EXPECT_EQ(s.text(1, Terfi::KidemListesi::kAdSoyad), "Ayşe Kaya") << "the same place: unticked first";
  d.click("Opt_Soyadi");
  EXPECT_EQ(s.text(1, Terfi::KidemListesi::kAdSoyad), "Zeki Acar");
}

// The list over institutions opened from the menu on March, then the main window's month menu to
// February: it is opened anew on February.
TEST_F(KrmTerfiListesiEkraniTest, AMonthChangeOpensTheListAnewOnTheNewMonth) {
  // The screen is opened by its name below, so the promotion screens have to be registered first.
  TerfiEkranlari::Kaydet();
  const QString ad = Terfi::KrmTerfiListesi::kListeAdi;
  QWidget anaPencere;
  ASSERT_EQ(Kabuk::EkranAc(ad, {}, istek(ad).haklar, false, &anaPencere), Kabuk::AcilisSonucu::Acildi);
  // QPointer becomes null when the form is destroyed, which lets the test check for its end
  // without touching a dangling pointer.
  QPointer<frmKrmTerfiListesi> mart = anaPencere.findChild<frmKrmTerfiListesi*>();
  ASSERT_TRUE(mart);
  EXPECT_TRUE(mart->windowTitle().endsWith(QStringLiteral("MART/2024")));
  ASSERT_TRUE(mvx::test::anaPencereAyi(2));
  // Pending events are worked off before the check, so that a deletion or opening left to the
  // event loop has taken place.
  mvx::ui::test::processEvents();
  EXPECT_TRUE(mart.isNull()) << "the March screen is gone";
  auto* subat = anaPencere.findChild<frmKrmTerfiListesi*>();
  ASSERT_TRUE(subat);
  EXPECT_TRUE(subat->windowTitle().endsWith(QStringLiteral("ŞUBAT/2024"))) << subat->windowTitle().toStdString();
}

}  // namespace
