// The personnel entry form driven offscreen: a person loaded and saved through the form, the side
// tables and the undone save, the ways of leaving a person with unsaved changes, the checks before a
// save, the name change, the new person and the detail screens.

#include "support/Fikstur.h"
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabWidget>

#include "PersonelEkranHaklari.h"
#include "common/CakismaDenetimi.h"
#include "common/CalismaDonemi.h"
#include "common/Oran.h"
#include "personnel/KisiGezgini.h"
#include "personnel/PersonelFixture.h"
#include "personnel/PersonelKaydi.h"
#include "personnel/PersonelKodlamalari.h"
#include "personnel/PersonelResmi.h"
#include "personnel/YanTablolar.h"
#include "personnel/ekran/Form_Personel_Giris.h"
#include "personnel/ekran/PersonelEkranlari.h"
#include "platform/grid/view/GridView.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/LetterTabBar.h"
#include "platform/ui/MaskedDateEdit.h"
#include "platform/ui/ModalDialogs.h"
#include "platform/ui/ScriptedFileDialogs.h"
#include "platform/ui/TestDriver.h"
#include "shell/AyDegisimi.h"
#include "shell/EkranAcici.h"
#include "shell/EkranKaydi.h"
#include "support/BaskaKullanici.h"
#include "support/TestDonemi.h"

namespace formpersonelgiris_testleri {

using namespace Personel;
using mvx::ui::Answer;
using mvx::ui::test::FormDriver;
using mvx::ui::test::ScopedModalHandler;
using personel_test::s;

using personel_test::haklar;

// Each test starts from these three people, stored in month 1 under the numbers 1 to 3. A form
// opened on them shows number 1 first, which many tests rely on without moving to a person. The
// tests read the results back from the database as well as from the form, so a value that only
// looks saved on the screen does not pass.
class FormPersonelGirisTest : public personel_test::PersonelFixture {
 protected:
  void SetUp() override {
    PersonelFixture::SetUp();
    const char* const adlar[][2] = {{"AYŞE", "ÖZTÜRK"}, {"MEHMET", "ÇELİK"}, {"ŞÜKRÜ", "GÜNEŞ"}};
    for (int i = 0; i < 3; ++i) {
      PersonelGenel k = kisi(i + 1, 1, s(adlar[i][0]), s(adlar[i][1]));
      // The gender has to be filled in, because a save without one is refused with
      // kCinsiyetZorunlu. It is kErkek for all three, AYŞE included, and the change test depends
      // on that: clicking the kErkek button again would change nothing, while clicking
      // W_per_nufus_cinsiyet_kiz does.
      k.Per_Nufus_Cinsiyet = kErkek;
      // This title comes back in the side table test, where the save has to copy it into
      // Per_YUnvan of the person's promotion plan.
      k.Per_Gorev = s("Öğretmen");
      k.Per_Derece = 3;
      k.Per_Kademe = 2;
      ekle(k);
    }
  }
  void TearDown() override {
    // The screens are registered through static calls, so they outlast the test that added them.
    // Some of the registered functions hold references to local variables of a finished test, and
    // another test expects the button of an unregistered screen to be grey. Clearing here keeps
    // both from leaking into the next test.
    Ekranlar::KayitlariTemizle();
    PersonelFixture::TearDown();
  }
  // A person whose every column holds a value, most of them ones the form's lists do not know.
  PersonelGenel doluKisi(int siraNo, int ay) const {
    // doluKayit fills the columns, and the lines after it replace the ones that need a particular
    // value, such as a gender the save accepts and a degree and step that go together.
    PersonelGenel k = doluKayit(siraNo, ay, 3);
    k.Per_Derece = 3;
    k.Per_Kademe = 2;
    k.Per_Muktesep_Derece = 3;
    k.Per_Muktesep_Kademe = 2;
    k.Per_KidemAy = 5;
    k.Per_Nufus_Cinsiyet = kKadin;
    k.Per_Ucretli = 2;
    k.Per_Hizmet_Yeri = QStringLiteral("2");
    // The two marital status columns start out equal, as do the two first entry dates below. The
    // save test then expects both status columns to come through unchanged.
    k.Per_Med_Hal = k.Per_MedeniHal;
    k.Per_Ilk_Giris_Tarih = k.Per_Ise_Ilk_Giris_Tarihi;
    return k;
  }
  // Reads the father's name from the stored row, not from the form. Most tests type into this one
  // field and use it as the marker of a save: HASAN here means the row was written, an empty
  // string means it was not. A NULL compares equal to QString().
  QString baba(int siraNo, int ay = 1) const {
    return bordro().lookup(QStringLiteral("SELECT Per_Baba_Adi FROM Personel_Genel WHERE Per_Sira_No = ? AND Per_Ay = ?"),
                           {siraNo, ay}).toString();
  }
};

TEST_F(FormPersonelGirisTest, ASaveWritesOnlyTheFormsColumnsAndKeepsValuesItsListsDoNotKnow) {
  // The plain row from SetUp has to go first, or person 1 would get a second row for month 1.
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("DELETE FROM Personel_Genel WHERE Per_Sira_No = 1"));
  ekle(doluKisi(1, 1));
  ekle(doluKisi(1, 2));
  // The starting values are read back from the database and not taken from doluKisi, so whatever
  // storing does to a value is in both sides of the comparison and does not count as a change made
  // by the form.
  const PersonelGenel once = *PersonelOku(bordro(), 1, 1);
  // A dump of the same person's row in month 2, compared after the save to show that only the
  // shown month was written.
  const QStringList ay2 = satirDokumu(1, 2);

  Form_Personel_Giris form(haklar());
  FormDriver f(&form);
  ASSERT_EQ(form.AktifPersonelNo(), 1);
  f.typeInto(QStringLiteral("W_Per_Nufus_Baba_Adi"), QStringLiteral("HASAN"));
  // The note is empty before the save, so the text found afterwards can only come from the save.
  EXPECT_TRUE(f.get<QLabel>(QStringLiteral("lblKayitNotu")).text().isEmpty());
  ASSERT_TRUE(form.PersonelKayit());
  // The save ends with a note of what it wrote, on the form the officer goes on working in.
  EXPECT_EQ(f.get<QLabel>(QStringLiteral("lblKayitNotu")).text(),
            QStringLiteral("1 - %1 %2: bilgileri OCAK ayına kaydedildi.").arg(once.Per_Ad.trimmed(), once.Per_Soyad.trimmed()));
  // A note of any length wraps in its room: the form never grows past the screen for it.
  {
    // The name ends in an underscore because "not" alone is an operator word in C++ and cannot
    // name a variable.
    auto* not_ = form.findChild<QLabel*>(QStringLiteral("lblKayitNotu"));
    const QString kayitNotu = not_->text();
    // The width is measured with the normal note and again with forty copies of it joined by
    // spaces. A label that did not wrap would ask for the whole line and push the form's minimum
    // width up with it.
    const int enAz = form.minimumSizeHint().width();
    not_->setText(QStringList(40, kayitNotu).join(u' '));
    EXPECT_EQ(form.minimumSizeHint().width(), enAz);
    not_->setText(kayitNotu);
  }

  const PersonelGenel sonra = *PersonelOku(bordro(), 1, 1);
  EXPECT_EQ(sonra.Per_Baba_Adi, QStringLiteral("HASAN"));
  // Lists the columns whose values differ between the two reads and requires each to be one the
  // form owns. This lets through a wrong change in one of the form's own columns, which is what
  // the loop over named columns below is for.
  for (const QString& c : PersonelBaglantisi().differences(once, sonra))
    EXPECT_TRUE(FormSutunlari(sonra).contains(c, Qt::CaseInsensitive)) << "changed outside the form: " << c.toStdString();
  EXPECT_EQ(satirDokumu(1, 2), ay2) << "another month";
  // Stored values the drop-down lists lack stay as they were (text and list positions alike),
  // and so do the dates and the texts.
  const auto& bag = PersonelBaglantisi();
  for (const char* sutun :
       {"Per_Gorev", "Per_Sinifi", "Per_Uyruk", "Per_Es_Durumu", "Per_Tayin_Cesidi", "Per_OzurluHukumlu",
        "Per_Oyak_Kodu", "Per_Sendika_Adi", "Per_Il", "Per_Ilce", "Per_OgrenimDurumu", "Per_Kan_Grup", "Per_Din",
        "Per_MedeniHal", "Per_Med_Hal", "Per_Sakatlik_Derece", "Per_Brans", "Per_Kadro_Durumu",
        "Per_YabanciDil_Gosterge", "Per_YabanciDil_Gosterge6", "Per_Dogum_Tarihi", "Per_Karne_Gecerlilik_Suresi",
        "Per_YDilBitisTarihi6", "Per_Sendika_No", "Per_Nufus_Cinsiyet", "Per_Ucretli", "Per_Hizmet_Yeri"}) {
    const auto* alan = bag.find(QString::fromLatin1(sutun));
    // A misspelt column name stops the test here, before the pointer is used in the next line.
    ASSERT_TRUE(alan) << sutun;
    EXPECT_EQ(bag.value(sonra, *alan), bag.value(once, *alan)) << sutun;
  }
}

// Both IBAN boxes take an IBAN typed as it is printed, in groups of four (32 characters), whole;
// the save stores it in its one form.
TEST_F(FormPersonelGirisTest, AnIbanTypedInItsPrintedGroupsIsTakenWholeAndStoredInItsOneForm) {
  Form_Personel_Giris form(haklar());
  FormDriver f(&form);
  ASSERT_EQ(form.AktifPersonelNo(), 1);
  // Six groups of four and one of two make 26 characters, and the six spaces bring it to 32. A box
  // limited to the 26 characters of the bare IBAN would cut the end off, which the comparison of
  // the box's text would show.
  const QString gruplu = QStringLiteral("TR05 0001 0001 2300 0000 1111 11");
  for (const char* kutu : {"W_Per_Sicil_Banka_Hesap_No", "W_Per_Sicil_Banka_Hesap_No_1"}) {
    f.typeInto(QString::fromLatin1(kutu), gruplu);
    EXPECT_EQ(f.get<QLineEdit>(QString::fromLatin1(kutu)).text(), gruplu) << kutu;
  }
  ASSERT_TRUE(form.PersonelKayit());
  const PersonelGenel k = *PersonelOku(bordro(), 1, 1);
  EXPECT_EQ(k.Per_Banka_Hesap_No, QStringLiteral("TR050001000123000000111111"));
  EXPECT_EQ(k.Per_Banka_Hesap_No_1, QStringLiteral("TR050001000123000000111111"));
}

TEST_F(FormPersonelGirisTest, TheSideTablesAreWrittenWithTheMonthRowOrNotAtAll) {
  // A plan with an old title is stored beforehand, so that finding "Öğretmen" in it later proves
  // the save updated the plan and did not merely find it correct.
  TerfiBilgileri plan;
  plan.Per_Sira_No = 1;
  plan.Per_YUnvan = s("ESKİ");
  {
    mvx::test::FiksturKapsami fikstur(bordro());
    TerfiBilgileriYaz(bordro(), plan, TerfiBaglantisi().columns());
  }
  Form_Personel_Giris form(haklar());
  FormDriver f(&form);

  f.typeInto(QStringLiteral("W_Per_Nufus_Baba_Adi"), QStringLiteral("HASAN"));
  // Ticking this box makes the save add the person's row to Personel_Sendika_Aidat. Together with
  // the father's name and the plan's title, one save now touches three tables.
  f.get<QCheckBox>(QStringLiteral("check_sendika")).setChecked(true);
  ASSERT_TRUE(form.PersonelKayit());
  EXPECT_TRUE(SendikaDrOku(bordro(), 1));
  EXPECT_EQ(TerfiBilgileriOku(bordro(), 1)->Per_YUnvan, s("Öğretmen"));

  // The collective-agreement table refuses the write: the month row stays as it was.
  yazmayiEngelle(bordro(), QStringLiteral("Personel_Sendika_Aidat"));
  f.typeInto(QStringLiteral("W_Per_Nufus_Baba_Adi"), QStringLiteral("KEMAL"));
  // Unticking asks the save to take the row away again, which is a write to the blocked table. The
  // new father's name goes into the month row in the same save, so the two can be seen to fail
  // together.
  f.get<QCheckBox>(QStringLiteral("check_sendika")).setChecked(false);
  answers().answer(Answer::Ok);  // the error box
  EXPECT_FALSE(form.PersonelKayit());
  // HASAN is the value of the first save. KEMAL here would mean the month row was kept although
  // the side table failed, and a missing row in the next check would mean the opposite half went
  // through.
  EXPECT_EQ(baba(1), QStringLiteral("HASAN"));
  EXPECT_TRUE(SendikaDrOku(bordro(), 1));
  EXPECT_TRUE(form.DegisimVar()) << "the typed values stay for another try";
}

// The shown person's row of the month was deleted meanwhile (another user, a transfer): the save
// says so and writes nothing; No keeps what was typed, Yes reads the list anew.
TEST_F(FormPersonelGirisTest, ASaveOfAPersonWhoseRowIsGoneSaysSoAndKeepsWhatWasTyped) {
  Form_Personel_Giris form(haklar());
  FormDriver f(&form);
  ASSERT_EQ(form.AktifPersonelNo(), 1);
  f.typeInto(QStringLiteral("W_Per_Nufus_Baba_Adi"), QStringLiteral("HASAN"));
  // The row is deleted directly in the database, so the form still shows the person and knows
  // nothing of it until it tries to save.
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("DELETE FROM Personel_Genel WHERE Per_Sira_No = 1 AND Per_Ay = 1"));
  ASSERT_EQ(sayi(bordro(), QStringLiteral("SELECT COUNT(*) FROM Personel_Genel WHERE Per_Sira_No = 1")), 0);

  // The answer is queued before the call, since the message box opens and is answered inside
  // PersonelKayit.
  answers().answer(Answer::No);
  EXPECT_FALSE(form.PersonelKayit());
  ASSERT_EQ(answers().messages().size(), 1u);
  const QString metin = answers().messages().back().request.text;
  EXPECT_TRUE(metin.contains(QStringLiteral("AYŞE ÖZTÜRK personelinin OCAK ayı kaydı artık yok"))) << metin.toStdString();
  EXPECT_TRUE(metin.contains(QStringLiteral("Personel listesi yeniden okunsun mu?")));
  EXPECT_EQ(f.get<QLineEdit>(QStringLiteral("W_Per_Nufus_Baba_Adi")).text(), QStringLiteral("HASAN"));
  EXPECT_TRUE(form.DegisimVar()) << "the typed values stay";
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT COUNT(*) FROM Personel_Genel WHERE Per_Sira_No = 1")), 0)
      << "nothing written";
  // A save that wrote the side tables before noticing the missing month row would leave an entry
  // here for a person who no longer exists.
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT COUNT(*) FROM Personel_Sendika_Aidat WHERE Per_Sira_No = 1")), 0);

  answers().answer(Answer::Yes);
  // The typed values are still there, so the same save can simply be tried again. It returns false
  // for Yes too, because reading the list again saves nothing.
  EXPECT_FALSE(form.PersonelKayit());
  EXPECT_EQ(answers().messages().size(), 2u);
  // Number 1 is no longer in the list, so the form falls to the first person left, number 2.
  EXPECT_EQ(form.AktifPersonelNo(), 2) << "the list read anew, without the person";
  EXPECT_FALSE(form.DegisimVar());
}

// Another officer cancelled the shown person meanwhile and the cancellation renumbered the others:
// her number is now the next person's. The save writes nothing over his row and asks no "changed
// by another user" question; it says her row is gone and whose the number is now.
TEST_F(FormPersonelGirisTest, ASaveOfAPersonWhoseNumberWentToAnotherWritesNothingOverHim) {
  // For number 2 this builds 10000002146. It is set before the form opens, so it is not a change
  // made behind the form's back, and it identifies MEHMET's row after his number has changed.
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("UPDATE Personel_Genel SET Per_TcKimlikNo = '1000000' || Per_Sira_No || '146' "
                                  "WHERE Per_Sira_No = 2"));
  Form_Personel_Giris form(haklar());
  FormDriver f(&form);
  ASSERT_EQ(form.AktifPersonelNo(), 1);
  f.typeInto(QStringLiteral("W_Per_Nufus_Baba_Adi"), QStringLiteral("HASAN"));
  {
    mvx::test::BaskaKullanici baska(bordro());
    // The delete comes before the renumbering so that number 1 is free when the others move down:
    // 2 becomes 1 and 3 becomes 2. Both go through the second user's own connection, which is gone
    // again before the form saves.
    mvx::test::Fikstur(baska.db()).execute(QStringLiteral("DELETE FROM Personel_Genel WHERE Per_Sira_No = 1"));
    mvx::test::Fikstur(baska.db()).execute(QStringLiteral("UPDATE Personel_Genel SET Per_Sira_No = Per_Sira_No - 1"));
  }
  answers().answer(Answer::No);
  EXPECT_FALSE(form.PersonelKayit());
  ASSERT_EQ(answers().messages().size(), 1u);
  const QString metin = answers().messages().back().request.text;
  // Comparing row 1 with what the form loaded would find a different name and identity number,
  // which looks just like an edit of the same person. The form has to recognise that the row
  // belongs to someone else and must not offer to overwrite it.
  EXPECT_NE(metin, Cakisma::kSoru);
  EXPECT_TRUE(metin.contains(QStringLiteral("AYŞE ÖZTÜRK personelinin OCAK ayı kaydı artık yok"))) << metin.toStdString();
  EXPECT_TRUE(metin.contains(QStringLiteral("1 numara artık MEHMET ÇELİK personeline ait"))) << metin.toStdString();
  // Reads one column of whoever holds number 1 now. The value is trimmed so that padding in a
  // stored text does not matter.
  auto deger = [&](const char* sutun) {
    return bordro()
        .lookup(QStringLiteral("SELECT %1 FROM Personel_Genel WHERE Per_Sira_No = 1 AND Per_Ay = 1").arg(QLatin1String(sutun)))
        .toString()
        .trimmed();
  };
  EXPECT_EQ(deger("Per_Ad"), QStringLiteral("MEHMET"));
  EXPECT_EQ(deger("Per_Soyad"), QStringLiteral("ÇELİK"));
  EXPECT_EQ(deger("Per_TcKimlikNo"), QStringLiteral("10000002146"));
  // HASAN was typed for AYŞE, so finding it here would mean it had landed on MEHMET's row.
  EXPECT_EQ(deger("Per_Baba_Adi"), QString());
  EXPECT_TRUE(form.DegisimVar()) << "the typed values stay";
  // The refused save left the form changed, so closing it asks whether to save. The answer has to
  // be waiting before close() is called.
  answers().answer(Answer::No);  // leaving with the typed values
  form.close();
}

// ŞÜKRÜ GÜNEŞ (3) is on the form when another officer cancels MEHMET ÇELİK (2): she is number 2
// now. The refused save answered "yeniden okunsun: Evet" reads the list anew and shows her, at her
// number now, not the first person of the list; her next save is hers.
TEST_F(FormPersonelGirisTest, ARefusedSaveReadAnewShowsThePersonAtHerNumberNow) {
  // Each person gets a different number, for example 10000003146 for number 3. It stays with the
  // person when Per_Sira_No changes.
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("UPDATE Personel_Genel SET Per_TcKimlikNo = '1000000' || Per_Sira_No || '146'"));
  Form_Personel_Giris form(haklar());
  FormDriver f(&form);
  // Command6 moves to the next person, so two clicks go from 1 to 3. Nothing has been typed yet,
  // so moving asks no question.
  f.click(QStringLiteral("Command6"));
  f.click(QStringLiteral("Command6"));
  ASSERT_EQ(form.AktifPersonelNo(), 3);
  f.typeInto(QStringLiteral("W_Per_Nufus_Baba_Adi"), QStringLiteral("HASAN"));
  {
    mvx::test::BaskaKullanici baska(bordro());
    // Only number 3 is moved to 2, and AYŞE keeps number 1. A form that fell back to the first
    // person after reading the list again would therefore show 1, which the check below tells
    // apart from the right answer.
    mvx::test::FiksturKapsami fikstur(baska.db());
    baska.db().execute(QStringLiteral("DELETE FROM Personel_Genel WHERE Per_Sira_No = 2"));
    baska.db().execute(QStringLiteral("UPDATE Personel_Genel SET Per_Sira_No = 2 WHERE Per_Sira_No = 3"));
  }
  answers().answer(Answer::Yes);
  EXPECT_FALSE(form.PersonelKayit());
  ASSERT_EQ(answers().messages().size(), 1u);
  const QString metin = answers().messages().back().request.text;
  EXPECT_TRUE(metin.contains(QStringLiteral("ŞÜKRÜ GÜNEŞ personelinin OCAK ayı kaydı artık 3 numarada değil; şimdi 2 "
                                            "numarada kayıtlı")))
      << metin.toStdString();
  EXPECT_EQ(form.AktifPersonelNo(), 2) << "she is shown where she is now";
  EXPECT_EQ(form.AktifPersonelAdi(), QStringLiteral("ŞÜKRÜ"));
  EXPECT_FALSE(form.DegisimVar());
  // A second save shows that the form really works with the new number and does not just display
  // it: KEMAL has to arrive in row 2 and row 1 has to stay empty.
  f.typeInto(QStringLiteral("W_Per_Nufus_Baba_Adi"), QStringLiteral("KEMAL"));
  ASSERT_TRUE(form.PersonelKayit());
  EXPECT_EQ(baba(2), QStringLiteral("KEMAL"));
  EXPECT_EQ(baba(1), QString());
}

// Every way of leaving a person with unsaved changes asks first: Cancel stays with the changes, No
// drops them, Yes saves them.
struct Ayrilis {
  // One way of leaving a person. The text becomes part of the test's name, where googletest
  // accepts only letters, digits and underscores, so it is written without Turkish letters or
  // spaces. The function gets both the form and its driver, and each way uses the one it needs.
  const char* ad;
  std::function<void(Form_Personel_Giris&, FormDriver&)> yap;
};

// The parameter is added through WithParamInterface because the fixture already derives from
// testing::Test. TestWithParam would bring in that base a second time.
class AyrilisTest : public FormPersonelGirisTest, public ::testing::WithParamInterface<Ayrilis> {};

TEST_P(AyrilisTest, LeavingAPersonWithChangesAsksFirst) {
  // Each way of leaving is tried with all three answers. Every round builds a new form, because No
  // and Yes leave the old one on another person or closed.
  for (const Answer cevap : {Answer::Cancel, Answer::No, Answer::Yes}) {
    SCOPED_TRACE(int(cevap));
    auto form = std::make_unique<Form_Personel_Giris>(haklar());
    FormDriver f(form.get());
    f.typeInto(QStringLiteral("W_Per_Nufus_Baba_Adi"), QStringLiteral("HASAN"));
    answers().answer(cevap);
    GetParam().yap(*form, f);
    // Events still waiting after the action are handled here, before the messages are counted.
    mvx::ui::test::processEvents();
    ASSERT_EQ(answers().messages().size(), 1u);
    EXPECT_EQ(answers().messages().back().request.text, QStringLiteral("Değişen Bilgileri Kaydedeyim mi?"));
    if (cevap == Answer::Cancel) {
      EXPECT_EQ(form->AktifPersonelNo(), 1);
      EXPECT_TRUE(form->isVisible());
      EXPECT_EQ(f.get<QLineEdit>(QStringLiteral("W_Per_Nufus_Baba_Adi")).text(), QStringLiteral("HASAN"));
    } else {
      // Four of the ways move to another person, while closing hides the form and may leave the
      // number at 1. Either one counts as having left.
      EXPECT_TRUE(form->AktifPersonelNo() != 1 || !form->isVisible());
    }
    EXPECT_EQ(baba(1), cevap == Answer::Yes ? QStringLiteral("HASAN") : QString());
    answers().clear();
    // Yes has stored HASAN, so the column is emptied for the next answer. Otherwise typing HASAN
    // would match the loaded value and the check after No would find the name of an earlier round.
    mvx::test::Fikstur(bordro()).execute(QStringLiteral("UPDATE Personel_Genel SET Per_Baba_Adi = NULL"));
    // After Cancel the form still holds unsaved text. Clearing the mark keeps it from asking a
    // question during clean-up, when no answer is queued.
    form->findChild<mvx::ui::FormBehavior*>()->setChanged(false);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Yollar, AyrilisTest,
    ::testing::Values(
        Ayrilis{"SonrakiDugmesi", [](Form_Personel_Giris&, FormDriver& f) { f.click(QStringLiteral("Command6")); }},
        Ayrilis{"ListedeOkTusu",
                [](Form_Personel_Giris&, FormDriver& f) {
                  f.focus(QStringLiteral("vspPersonel"));
                  f.key(Qt::Key_Down);
                }},
        Ayrilis{"ListedeTiklama",
                [](Form_Personel_Giris&, FormDriver& f) {
                  auto& g = f.get<mvx::grid::GridView>(QStringLiteral("vspPersonel"));
                  // The index passed to visualRect belongs to another person's row, although
                  // sheet().text(1, 2) in the name change test reads AYŞE's own row. The two calls
                  // count rows from different starts, so a row number cannot be carried from one
                  // to the other.
                  mvx::ui::test::mouseClick(g.viewport(), Qt::LeftButton, g.visualRect(g.sheet().index(1, 1)).center());
                }},
        Ayrilis{"HarfSekmesi",
                [](Form_Personel_Giris&, FormDriver& f) {
                  // The tab is changed from code and not by a click, so the question has to hang
                  // on the change of tab itself and not on the mouse.
                  f.get<mvx::ui::LetterTabBar>(QStringLiteral("TabStrip1")).setCurrentIndex(2);
                }},
        Ayrilis{"Kapatma", [](Form_Personel_Giris& form, FormDriver&) { form.close(); }}),
    [](const ::testing::TestParamInfo<Ayrilis>& i) { return std::string(i.param.ad); });

// The indicator boxes show what the run takes and take no typing: they look shown, not typed into
// (the button face), and the form says where their values come from.
TEST_F(FormPersonelGirisTest, TheIndicatorBoxesAreShownReadOnlyAndSayWhereTheyComeFrom) {
  Form_Personel_Giris form(haklar());
  FormDriver f(&form);
  for (const char* ad : {"W_Per_Gosterge", "W_Per_Ek_G", "W_Per_Muk_Gostergesi", "W_Per_Muk_EkGos"}) {
    SCOPED_TRACE(ad);
    auto& kutu = f.get<QLineEdit>(QString::fromLatin1(ad));
    EXPECT_TRUE(kutu.isReadOnly());
    // A read-only box could still be reached with Tab or a click. Without focus the cursor passes
    // it by.
    EXPECT_EQ(kutu.focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(kutu.palette().color(QPalette::Base), kutu.palette().color(QPalette::Button)) << "not the typing colour";
    EXPECT_TRUE(kutu.toolTip().contains(QStringLiteral("Sabit Bilgiler → Tazminat Bilgileri")));
  }
  auto& not_ = f.get<QLabel>(QStringLiteral("lblGostergeKaynagi"));
  // isHidden is asked and not isVisible, because a label on a tab page that is not in front is not
  // visible even though nobody hid it.
  EXPECT_FALSE(not_.isHidden());
  EXPECT_EQ(not_.text(), Form_Personel_Giris::kGostergeKaynagi);
  EXPECT_TRUE(not_.text().contains(QStringLiteral("ek göstergeler görev unvanına göre")));
}

TEST_F(FormPersonelGirisTest, EveryEditableControlMarksThePersonChanged) {
  // Each entry makes one edit through a different control: plain text, a masked date, a number, a
  // list, a check box, a radio button or a grid cell. The value must differ from the loaded one,
  // or the control would have no change to report.
  const std::function<void(FormDriver&)> degisiklikler[] = {
      [](FormDriver& f) { f.typeInto(QStringLiteral("W_Per_Nufus_Ana_Adi"), QStringLiteral("FATMA")); },
      [](FormDriver& f) { f.typeInto(QStringLiteral("W_Per_Sicil_Banka_Hesap_No"), QStringLiteral("TR12")); },
      [](FormDriver& f) { f.typeInto(QStringLiteral("W_Per_Adres2"), QStringLiteral("No: 5")); },
      [](FormDriver& f) { f.typeInto(QStringLiteral("txtEMail"), QStringLiteral("a@b.c")); },
      [](FormDriver& f) { f.typeInto(QStringLiteral("Msk_Karne_Gec_Sure"), QStringLiteral("01012030")); },
      [](FormDriver& f) { f.typeInto(QStringLiteral("W_Per_Icra"), QStringLiteral("12")); },
      [](FormDriver& f) { f.get<QComboBox>(QStringLiteral("W_Per_Nufus_Kan_Grubu")).setCurrentIndex(2); },
      [](FormDriver& f) { f.get<QCheckBox>(QStringLiteral("C_666")).click(); },
      [](FormDriver& f) { f.get<QRadioButton>(QStringLiteral("optUcretli_3")).click(); },
      [](FormDriver& f) { f.get<QRadioButton>(QStringLiteral("W_per_nufus_cinsiyet_kiz")).click(); },
      [](FormDriver& f) {
        // The grid sits on a page of this tab widget, and a widget on a page that is not in front
        // cannot take the keyboard focus. The page is therefore brought forward before the grid is
        // focused.
        f.get<QTabWidget>(QStringLiteral("SSTab2")).setCurrentIndex(2);
        auto& g = f.get<mvx::grid::GridView>(QStringLiteral("Sp_Diger_Kesintiler"));
        f.focus(QStringLiteral("Sp_Diger_Kesintiler"));
        g.setActiveCell(1, 2);
        f.type(QStringLiteral("5"));
        // Return ends the cell's editing, so the typed 5 is entered and not left in an open
        // editor.
        f.key(Qt::Key_Return);
      },
  };
  // Every edit gets a form of its own. On a shared form the first edit would set the mark and hide
  // a later control that fails to set it.
  for (size_t i = 0; i < std::size(degisiklikler); ++i) {
    SCOPED_TRACE(i);
    Form_Personel_Giris form(haklar());
    FormDriver f(&form);
    // Loading a person fills these same controls, and that must not count as a change.
    ASSERT_FALSE(form.DegisimVar());
    degisiklikler[i](f);
    EXPECT_TRUE(form.DegisimVar());
    form.findChild<mvx::ui::FormBehavior*>()->setChanged(false);
  }
}

TEST_F(FormPersonelGirisTest, ArrowsChooseInItsListsButMoveOnFromTheListsSetToMoveOn) {
  Form_Personel_Giris form(haklar());
  FormDriver f(&form);
  struct Durum {
    const char* ad;
    bool ilerler;  // the arrows move on (else they choose an item)
  };
  for (const Durum& d : {Durum{"W_Per_Medeni", false}, Durum{"W_Per_Nufus_Kan_Grubu", true},
                         Durum{"W_Per_Nufus_Dini", true}}) {
    SCOPED_TRACE(d.ad);
    const QString ad = QString::fromLatin1(d.ad);
    auto& liste = f.get<QComboBox>(ad);
    // With a single item the Down key would have nowhere to go, and a list that chooses could not
    // be told from one that does nothing.
    ASSERT_GT(liste.count(), 1);
    // Starting at item 0 gives both outcomes a clear result. A list that chooses ends at 1 and
    // keeps the focus, and one that moves on stays at 0 and loses it.
    liste.setCurrentIndex(0);
    f.focus(ad);
    f.key(Qt::Key_Down);
    EXPECT_EQ(f.focusedName() != ad, d.ilerler);
    EXPECT_EQ(liste.currentIndex(), d.ilerler ? 0 : 1);
  }
  form.findChild<mvx::ui::FormBehavior*>()->setChanged(false);
}

// The education level shows each of its items whole once chosen: "Yüksek Okul (4 yıllık)" was cut
// to "Yüksek Ok" on the salary page.
TEST_F(FormPersonelGirisTest, TheEducationLevelIsWideEnoughForEachOfItsItems) {
  Form_Personel_Giris form(haklar());
  // A fixed size makes the measured widths the same on every run, whatever size the form would
  // open with.
  form.resize(1366, 728);
  FormDriver f(&form);
  auto& sekmeler = f.get<QTabWidget>(QStringLiteral("SSTab2"));
  sekmeler.setCurrentIndex(1);  // "Maaş ve Sosyal Yardımlar"
  // The page has just come to the front. Its layout has to run before the box has its real width.
  mvx::ui::test::processEvents();
  auto& c = f.get<QComboBox>(QStringLiteral("cboOgrenimDurumu"));
  QStyleOptionComboBox opt;
  opt.initFrom(&c);
  // The style is asked for the part of the box that shows text, without the arrow and the frame.
  // The full width of the widget would let items pass that are in fact cut.
  const int alan = c.style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, &c).width();
  // The items that do not fit are collected, not just counted, so a failure names them.
  QStringList kirpiklar;
  for (int i = 0; i < c.count(); ++i)
    if (c.fontMetrics().horizontalAdvance(c.itemText(i)) > alan) kirpiklar << c.itemText(i);
  EXPECT_EQ(kirpiklar, QStringList());
  form.findChild<mvx::ui::FormBehavior*>()->setChanged(false);
}

TEST_F(FormPersonelGirisTest, ASaveIsRefusedWithAMessageForBadInput) {
  struct Durum {
    const char* ad;
    std::function<void(FormDriver&)> gir;
    QString mesaj;
  };
  // The dates fail in two ways: "12" leaves the mask half filled, and 31022000 is complete but
  // names 31 February. The ratios fail in three: 3/2 is 1.5 and so above one, 0/5 is zero, and
  // 1/2/3 is no fraction at all.
  const Durum durumlar[] = {
      {"eksik tarih", [](FormDriver& f) { f.typeInto(QStringLiteral("Msk_Karne_Gec_Sure"), QStringLiteral("12")); },
       mvx::ui::MaskedDateEdit::kWrongDateText},
      {"olmayan tarih", [](FormDriver& f) { f.typeInto(QStringLiteral("W_Per_Nufus_Dogum_Tarihi"), QStringLiteral("31022000")); },
       mvx::ui::MaskedDateEdit::kWrongDateText},
      {"cinsiyet yok",
       [](FormDriver& f) {
         for (const char* ad : {"W_per_nufus_cinsiyet_erkek", "W_per_nufus_cinsiyet_kiz"}) {
           auto& r = f.get<QRadioButton>(QString::fromLatin1(ad));
           // Qt does not let the checked button of an exclusive group be unchecked. The
           // exclusiveness is lifted for the moment of clearing and then restored, which leaves
           // the form with no gender chosen, a state a user could not reach by clicking.
           r.setAutoExclusive(false);
           r.setChecked(false);
           r.setAutoExclusive(true);
         }
       },
       kCinsiyetZorunlu},
      {"oran birden büyük", [](FormDriver& f) { f.typeInto(QStringLiteral("W_Per_Maas_Orani"), QStringLiteral("3/2")); },
       mvx::common::kMaasOraniEsasiHatasi},
      {"oran sıfır", [](FormDriver& f) { f.typeInto(QStringLiteral("W_Per_Maas_Orani"), QStringLiteral("0/5")); },
       mvx::common::kMaasOraniEsasiHatasi},
      {"iki bölü", [](FormDriver& f) { f.typeInto(QStringLiteral("W_Per_Maas_Orani"), QStringLiteral("1/2/3")); },
       mvx::common::kMaasOraniEsasiHatasi},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    Form_Personel_Giris form(haklar());
    FormDriver f(&form);
    // A valid edit goes in beside the bad one. If the save wrote the good fields before it met the
    // bad one, HASAN would turn up in the row.
    f.typeInto(QStringLiteral("W_Per_Nufus_Baba_Adi"), QStringLiteral("HASAN"));
    d.gir(f);
    answers().answer(Answer::Ok);
    EXPECT_FALSE(form.PersonelKayit());
    ASSERT_FALSE(answers().messages().empty());
    EXPECT_EQ(answers().messages().back().request.text, d.mesaj);
    EXPECT_EQ(baba(1), QString()) << "nothing written";
    answers().clear();
    form.findChild<mvx::ui::FormBehavior*>()->setChanged(false);
  }
}

TEST_F(FormPersonelGirisTest, WithoutTheWriteRightNothingIsSavedOrRenamed) {
  Form_Personel_Giris form(haklar(false));
  FormDriver f(&form);
  // Typing is still possible without the right, and the refusal comes only with the save.
  f.typeInto(QStringLiteral("W_Per_Nufus_Baba_Adi"), QStringLiteral("HASAN"));
  // Two boxes are expected, one for the refused save and one for the refused renaming, so two
  // answers are queued in that order.
  answers().answer(Answer::Ok).answer(Answer::Ok);
  EXPECT_FALSE(form.PersonelKayit());
  // The method is called directly, without the button. The refusal therefore has to be in the
  // method and cannot rest on a disabled button.
  EXPECT_FALSE(form.AdSoyadDegistir(QStringLiteral("ZEYNEP"), QStringLiteral("KAYA")));
  EXPECT_EQ(answers().messages().size(), 2u);
  EXPECT_EQ(baba(1), QString());
  EXPECT_EQ(bordro().lookup(QStringLiteral("SELECT Per_Ad FROM Personel_Genel WHERE Per_Sira_No = 1")).toString(),
            s("AYŞE"));
  form.findChild<mvx::ui::FormBehavior*>()->setChanged(false);
}

TEST_F(FormPersonelGirisTest, TheNameChangeRenamesEveryMonthAndTheListRow) {
  // Person 1 now has rows in months 1 and 2, so a renaming that reached only the shown month would
  // give a count of 1 below.
  PersonelGenel ay2 = kisi(1, 2, s("AYŞE"), s("ÖZTÜRK"));
  ekle(ay2);
  Form_Personel_Giris form(haklar());
  FormDriver f(&form);
  f.click(QStringLiteral("Cmd_Ad_Soy_Degistir"));
  f.typeInto(QStringLiteral("txt_Y_Per_Ad"), QStringLiteral("AYŞE"));
  // The apostrophe would end the text early in a statement put together by hand. The count below
  // has to double it for the same reason.
  f.typeInto(QStringLiteral("txt_Y_Per_Soyad"), QStringLiteral("O'NEİL"));
  f.click(QStringLiteral("Cmd_Tamam"));
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT COUNT(*) FROM Personel_Genel WHERE Per_Sira_No = 1 AND "
                                          "Per_Soyad = 'O''NEİL'")),
            2);
  EXPECT_EQ(form.AktifPersonelSoyadi(), QStringLiteral("O'NEİL"));
  // The list's row shows the new full name without the form being opened again.
  EXPECT_EQ(f.get<mvx::grid::GridView>(QStringLiteral("vspPersonel")).sheet().text(1, 2), QStringLiteral("AYŞE O'NEİL"));
  EXPECT_FALSE(f.get<QWidget>(QStringLiteral("Frm_Ad_Soy")).isVisible());
}

// While the name-change panel is open nothing on the form can change the person it renames, nor
// do anything else; closing the panel (Vazgeç, Esc, Tamam) gives the form back.
TEST_F(FormPersonelGirisTest, TheNameChangePanelHoldsTheFormUntilItCloses) {
  Form_Personel_Giris form(haklar());
  FormDriver f(&form);
  auto& liste = f.get<mvx::grid::GridView>(QStringLiteral("vspPersonel"));
  // These are the controls that lead to another person, save, add or open something else. They are
  // checked while the panel is open and again after each way of closing it, so one that stays
  // disabled is found too.
  const char* const tutulanlar[] = {"vspPersonel", "TabStrip1", "CHK_ISTEN_AYRILANLAR_GOZUKMESIN", "SSTab2",
                                    "Command6",    "Command7",  "CmdNewRecord", "Cmd_Save", "Cmd_Ad_Soy_Degistir",
                                    "Command3",    "Cmd_Yakinlari", "Cmd_Matrahlar"};
  // The two ways of closing that rename nobody. The third, Cmd_Tamam, is tried at the end of the
  // test because it changes the data.
  const std::function<void()> kapatmalar[] = {
      [&] { f.click(QStringLiteral("Cmd_Vazgec")); },
      [&] {
        f.focus(QStringLiteral("txt_Y_Per_Ad"));
        f.key(Qt::Key_Escape);
      },
  };
  for (const auto& kapat : kapatmalar) {
    f.click(QStringLiteral("Cmd_Ad_Soy_Degistir"));
    ASSERT_TRUE(f.get<QWidget>(QStringLiteral("Frm_Ad_Soy")).isVisible());
    for (const char* ad : tutulanlar) EXPECT_FALSE(f.get<QWidget>(QString::fromLatin1(ad)).isEnabled()) << ad;
    // Trying another person: the next button, a click and the arrow key in the list.
    f.click(QStringLiteral("Command6"));
    mvx::ui::test::mouseClick(liste.viewport(), Qt::LeftButton, liste.visualRect(liste.sheet().index(2, 1)).center());
    f.focus(QStringLiteral("vspPersonel"));
    f.key(Qt::Key_Down);
    EXPECT_EQ(form.AktifPersonelNo(), 1);
    kapat();
    EXPECT_FALSE(f.get<QWidget>(QStringLiteral("Frm_Ad_Soy")).isVisible());
    EXPECT_TRUE(form.isVisible()) << "Esc closes the panel, not the form";
    for (const char* ad : tutulanlar) EXPECT_TRUE(f.get<QWidget>(QString::fromLatin1(ad)).isEnabled()) << ad;
  }

  f.click(QStringLiteral("Cmd_Ad_Soy_Degistir"));
  f.typeInto(QStringLiteral("txt_Y_Per_Ad"), QStringLiteral("AYŞE"));
  f.typeInto(QStringLiteral("txt_Y_Per_Soyad"), QStringLiteral("KAYA"));
  // The next button is tried once more between typing and confirming. If it worked, Cmd_Tamam
  // would give the surname KAYA to MEHMET in place of AYŞE.
  f.click(QStringLiteral("Command6"));
  f.click(QStringLiteral("Cmd_Tamam"));
  EXPECT_EQ(bordro().lookup(QStringLiteral("SELECT Per_Soyad FROM Personel_Genel WHERE Per_Sira_No = 1")).toString(),
            QStringLiteral("KAYA"));
  EXPECT_EQ(bordro().lookup(QStringLiteral("SELECT Per_Soyad FROM Personel_Genel WHERE Per_Sira_No = 2")).toString(),
            s("ÇELİK")) << "the person shown when the panel opened is renamed, no other";
  EXPECT_TRUE(f.get<QWidget>(QStringLiteral("vspPersonel")).isEnabled());
}

TEST_F(FormPersonelGirisTest, ANewPersonTakesTheNextNumberOfEveryMonthAndIsShown) {
  // The highest number in month 1 is 3, so a count over that month alone would give 4. Number 9
  // exists only in month 2, and the new person has to get 10.
  ekle(kisi(9, 2, s("ALİ"), s("VELİ")));  // only in another month
  Form_Personel_Giris form(haklar());
  FormDriver f(&form);
  // This function plays the user when the modal window opens. It has to be in place before the
  // click, because the click does not return until the window is done. It fills in the name and
  // gender, saves inside the window, and its return value is the window's result.
  ScopedModalHandler yeni([](QDialog& d) {
    FormDriver k(&d);
    k.typeInto(QStringLiteral("txtPersonelAdi"), QStringLiteral("ZEYNEP"));
    k.typeInto(QStringLiteral("txtPersonelSoyadi"), QStringLiteral("KAYA"));
    k.get<QRadioButton>(QStringLiteral("W_per_nufus_cinsiyet_kiz")).click();
    k.click(QStringLiteral("Cmd_Save"));
    d.close();
    return int(QDialog::Accepted);
  });
  f.click(QStringLiteral("CmdNewRecord"));
  ASSERT_EQ(yeni.shown(), QStringList{QStringLiteral("frmPersonelKayit")});
  EXPECT_EQ(form.AktifPersonelNo(), 10);
  EXPECT_EQ(form.AktifPersonelAdi(), QStringLiteral("ZEYNEP"));
  // The row is read from month 1, the month the form shows, although the number was worked out
  // across all months.
  const auto k = PersonelOku(bordro(), 10, 1);
  ASSERT_TRUE(k);
  EXPECT_EQ(k->Per_Nufus_Cinsiyet, kKadin);
}

TEST_F(FormPersonelGirisTest, DetailScreensOfOtherSubsystemsAreGreyedUntilRegisteredAndStepThroughTheList) {
  {
    Form_Personel_Giris form(haklar());
    FormDriver f(&form);
    EXPECT_FALSE(f.get<QWidget>(QStringLiteral("Cmd_Terfi")).isEnabled());
  }
  QList<int> gorulen;
  // The registered function stands in for the promotion screen. It notes the person it was opened
  // for, moves one step on with the navigator handed to it, and notes the new number, which gives
  // 1 and then 2.
  Ekranlar::Kaydet(QStringLiteral("frmTerfiPersonel"), [&gorulen](const EkranIstegi& istek) -> QWidget* {
    auto* gezgin = qobject_cast<KisiGezgini*>(istek.ozellikler.value(kKisiGezginiOzelligi).value<QObject*>());
    // EXPECT is used here because ASSERT returns without a value, which does not compile in a
    // function that returns a QWidget*. The null check below takes over the part ASSERT would have
    // played.
    EXPECT_TRUE(gezgin);
    gorulen << istek.ozellikler.value(kPersonelNoOzelligi).toInt();
    if (gezgin) {
      EXPECT_TRUE(gezgin->sonraki());
      gorulen << gezgin->siraNo();
    }
    auto* d = new QDialog;
    d->setObjectName(QStringLiteral("frmTerfiPersonel"));
    return d;
  });
  ScopedModalHandler h([](QDialog&) { return int(QDialog::Rejected); });
  // A new form is built after the registration, and its button is expected to be enabled where the
  // earlier form's was grey.
  Form_Personel_Giris form(haklar());
  FormDriver f(&form);
  ASSERT_TRUE(f.get<QWidget>(QStringLiteral("Cmd_Terfi")).isEnabled());
  f.click(QStringLiteral("Cmd_Terfi"));
  EXPECT_EQ(gorulen, (QList<int>{1, 2}));
  // The step was taken on the navigator inside the detail screen, yet the form itself is now on
  // person 2, so both walk through one and the same list.
  EXPECT_EQ(form.AktifPersonelNo(), 2) << "the form moved with the detail screen";
}

// The garnishment entry, opened from the form, stores the person's garnishment sums and hands
// them back: the next save of the form is no concurrent change, while a change another user made
// to the row still is.
TEST_F(FormPersonelGirisTest, TheSumsTheGarnishmentEntryStoredAreNoChangeOfAnotherUser) {
  QString baskasininBabaAdi;  // what "another user" writes while the entry is open; empty: nothing
  // Stands in for the garnishment entry. It stores the sums in the person's row, then hands the
  // same sums to the form that opened it, and returns an empty dialog that the handler below
  // closes.
  Ekranlar::Kaydet(QStringLiteral("FrmIcraGirisi"), [&](const EkranIstegi& istek) -> QWidget* {
    const QVariantMap& o = istek.ozellikler;
    if (!baskasininBabaAdi.isEmpty())
      mvx::test::Fikstur(bordro()).execute(QStringLiteral("UPDATE Personel_Genel SET Per_Baba_Adi = ? WHERE Per_Sira_No = ? AND Per_Ay = ?"),
                       {baskasininBabaAdi, o.value(kPersonelNoOzelligi), o.value(QStringLiteral("Ay"))});
    mvx::test::Fikstur(bordro()).execute(QStringLiteral("UPDATE Personel_Genel SET Per_Icra = 150, Per_Icra_Top = 3000, "
                                    "Per_Icra_Odenen = 450, Per_Nafaka = 200 WHERE Per_Sira_No = ? AND Per_Ay = ?"),
                     {o.value(kPersonelNoOzelligi), o.value(QStringLiteral("Ay"))});
    QObject* acan = o.value(QStringLiteral("Degerlerin_Aktarilacagi_Form")).value<QObject*>();
    // The form's method is called by its name, with the sums in the order Per_Nafaka 200, Per_Icra
    // 150, Per_Icra_Top 3000 and Per_Icra_Odenen 450. The call returns false if no such method
    // takes four doubles, so a renamed method or a changed parameter is noticed here.
    EXPECT_TRUE(QMetaObject::invokeMethod(acan, "IcraDegerleriniAl", Q_ARG(double, 200.0), Q_ARG(double, 150.0),
                                          Q_ARG(double, 3000.0), Q_ARG(double, 450.0)));
    auto* d = new QDialog;
    d->setObjectName(QStringLiteral("FrmIcraGirisi"));
    return d;
  });
  ScopedModalHandler h([](QDialog&) { return int(QDialog::Rejected); });

  {
    Form_Personel_Giris form(haklar());
    FormDriver f(&form);
    ASSERT_TRUE(f.get<QWidget>(QStringLiteral("Cmd_Icra_Detail")).isEnabled());
    f.click(QStringLiteral("Cmd_Icra_Detail"));
    EXPECT_FALSE(form.DegisimVar()) << "the stored sums are no edit";
    f.typeInto(QStringLiteral("W_Per_Nufus_Baba_Adi"), QStringLiteral("HASAN"));
    // The row no longer matches what the form first loaded, since Per_Icra is now 150. The save
    // may ask nothing only because the form took over the sums handed to it.
    ASSERT_TRUE(form.PersonelKayit());
    EXPECT_TRUE(answers().messages().empty()) << "no question about another user's change";
    const PersonelGenel k = *PersonelOku(bordro(), 1, 1);
    EXPECT_EQ(k.Per_Baba_Adi, QStringLiteral("HASAN"));
    // The form's save must also leave the sums alone. Writing back the values it loaded before the
    // entry was opened would undo them.
    EXPECT_EQ(k.Per_Icra, Para(150));
    EXPECT_EQ(k.Per_Icra_Top, Para(3000));
    EXPECT_EQ(k.Per_Icra_Odenen, Para(450));
  }

  // From here on the entry also changes the father's name to KEMAL, which the form is not told
  // about. The sums are handed over as before, so the name is the one difference left to ask
  // about.
  baskasininBabaAdi = QStringLiteral("KEMAL");
  Form_Personel_Giris form(haklar());
  FormDriver f(&form);
  f.click(QStringLiteral("Cmd_Icra_Detail"));
  // The edit is in another field than the one the other user changed, and the question still
  // comes.
  f.typeInto(QStringLiteral("W_Per_Nufus_Ana_Adi"), QStringLiteral("FATMA"));
  answers().answer(Answer::No);  // keep the other user's values
  // The save counts as done even with the answer No: it returns true and leaves the other user's
  // KEMAL in the row.
  ASSERT_TRUE(form.PersonelKayit());
  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_EQ(answers().messages().front().request.text, Cakisma::kSoru);
  EXPECT_EQ(baba(1), QStringLiteral("KEMAL"));
}

TEST_F(FormPersonelGirisTest, APictureChosenForThePersonBecomesItsOwnerOnlyPhoto) {
  const QString resim = yol(QStringLiteral("vesikalik.png"));
  QImage goruntu(30, 40, QImage::Format_RGB32);
  // A new QImage holds whatever was in memory, so it is filled before it is saved as a picture.
  goruntu.fill(Qt::darkBlue);
  ASSERT_TRUE(goruntu.save(resim));
  Form_Personel_Giris form(haklar());
  FormDriver f(&form);
  // Takes the place of the file dialog. The path given to choose() is what the next dialog
  // returns, and calls() shows that exactly one was opened.
  mvx::ui::ScriptedFileDialogs dosyalar;
  dosyalar.choose(resim);
  mvx::ui::test::mouseClick(&f.get<QLabel>(QStringLiteral("w_per_resim")));
  ASSERT_EQ(dosyalar.calls().size(), 1u);
  const auto foto = ResimDosyasiBul(durum().donem, 1);
  ASSERT_TRUE(foto);
  // Only the group and other bits are kept from the permissions. Nothing may be left of them, so
  // the photo can be read and written by its owner alone.
  EXPECT_EQ(QFile::permissions(*foto) & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
            QFile::Permissions());
  EXPECT_FALSE(f.get<QLabel>(QStringLiteral("w_per_resim")).pixmap().isNull()) << "the photo is shown";

  // A file that is no picture is reported and the photo stays.
  const QString bozuk = yol(QStringLiteral("bozuk.jpg"));
  QFile b(bozuk);
  ASSERT_TRUE(b.open(QIODevice::WriteOnly));
  b.write("resim değil");
  b.close();
  dosyalar.choose(bozuk);
  answers().answer(Answer::Ok);
  mvx::ui::test::mouseClick(&f.get<QLabel>(QStringLiteral("w_per_resim")));
  EXPECT_EQ(answers().messages().size(), 1u);
  EXPECT_EQ(ResimDosyasiBul(durum().donem, 1), foto);
  // The same path could also hold the broken file written over the photo. Loading it as an image
  // rules that out.
  EXPECT_FALSE(QImage(*foto).isNull());
}

}  // namespace formpersonelgiris_testleri

namespace formpersonelgiris_testleri {

// The form shows the working month and saves into it. A month change while it is open asks it
// first: Yes saves into the month it shows, No drops the edits, Cancel keeps the month; then it
// shows the new month on the same person, and its next save goes there. What was typed for one
// month never lands in another.
TEST_F(FormPersonelGirisTest, AMonthChangeAsksFirstAndNeverSavesIntoAnotherMonth) {
  const char* const adlar[][2] = {{"AYŞE", "ÖZTÜRK"}, {"MEHMET", "ÇELİK"}};
  // Months 3 and 4 get the same two people, so the person shown before the change can be found
  // again after it.
  for (int ay : {3, 4})
    for (int i = 0; i < 2; ++i) {
      PersonelGenel k = kisi(i + 1, ay, s(adlar[i][0]), s(adlar[i][1]));
      k.Per_Nufus_Cinsiyet = kErkek;
      ekle(k);
    }
  // The form is opened by its name through the shell this time, so its screen has to be registered
  // first.
  PersonelEkranlari::Kaydet();
  for (const Answer cevap : {Answer::Cancel, Answer::No, Answer::Yes}) {
    SCOPED_TRACE(int(cevap));
    mvx::test::Fikstur(bordro()).execute(QStringLiteral("UPDATE Personel_Genel SET Per_Baba_Adi = NULL"));
    // The rounds with No and Yes end in month 4, so each round goes back to month 3 before its
    // form is opened.
    ASSERT_TRUE(CalismaDonemi::AyDegistir(mvx::test::testDonemi(), 3));
    // The form is created as a child of this window. It is destroyed with it at the end of the
    // round, so no form of an earlier round is left to be asked about the month.
    QWidget anaPencere;
    ASSERT_EQ(Kabuk::EkranAc(QStringLiteral("Form_Personel_Giris"), {}, haklar(), false, &anaPencere),
              Kabuk::AcilisSonucu::Acildi);
    auto* form = anaPencere.findChild<Form_Personel_Giris*>();
    ASSERT_TRUE(form);
    FormDriver f(form);
    // Moves on to person 2. A form that simply loaded the new month from the top would show 1, so
    // this is what makes "the same person" testable.
    ASSERT_TRUE(form->Command6_Click());
    ASSERT_EQ(form->AktifPersonelNo(), 2);
    f.typeInto(QStringLiteral("W_Per_Nufus_Baba_Adi"), QStringLiteral("HASAN"));

    // The main window's month menu.
    answers().answer(cevap);
    if (cevap == Answer::Cancel) answers().answer(Answer::Ok);  // the month was not changed, said
    // The function passed in is what really changes the month. With Cancel it must not take
    // effect, which the check of AktifAy below confirms: still 3 and not 4.
    const bool degisti = Kabuk::AyiDegistir([] { CalismaDonemi::AyDegistir(mvx::test::testDonemi(), 4); });
    // Cancel brings two messages, the question and then the notice that the month was not changed.
    // The other answers bring only the question.
    ASSERT_EQ(answers().messages().size(), cevap == Answer::Cancel ? 2u : 1u);
    // Only the end of the text is compared, because here the question may have more in front of it
    // than when a person is left.
    EXPECT_TRUE(answers().messages().front().request.text.endsWith(QStringLiteral("Değişen Bilgileri Kaydedeyim mi?")));
    EXPECT_EQ(degisti, cevap != Answer::Cancel);
    EXPECT_EQ(baba(2, 3), cevap == Answer::Yes ? QStringLiteral("HASAN") : QString()) << "saved into the month shown";
    EXPECT_EQ(baba(2, 4), QString()) << "never into the new month";
    if (cevap == Answer::Cancel) {
      EXPECT_EQ(durum().AktifAy, 3);
      EXPECT_TRUE(form->windowTitle().endsWith(QStringLiteral(" - MART/2026"))) << form->windowTitle().toStdString();
      EXPECT_EQ(f.get<QLineEdit>(QStringLiteral("W_Per_Nufus_Baba_Adi")).text(), QStringLiteral("HASAN"));
      form->findChild<mvx::ui::FormBehavior*>()->setChanged(false);
    } else {
      // The new month, on the same person, named in the caption; a save now goes into it.
      EXPECT_EQ(durum().AktifAy, 4);
      EXPECT_TRUE(form->windowTitle().endsWith(QStringLiteral(" - NİSAN/2026"))) << form->windowTitle().toStdString();
      EXPECT_EQ(form->AktifPersonelNo(), 2);
      EXPECT_EQ(f.get<QLineEdit>(QStringLiteral("W_Per_Nufus_Baba_Adi")).text(), QString());
      EXPECT_FALSE(form->DegisimVar());
      // A second edit checks where the form saves after the change. KEMAL has to go into month 4,
      // and month 3 has to keep what the answer left there: HASAN after Yes, nothing after No.
      f.typeInto(QStringLiteral("W_Per_Nufus_Baba_Adi"), QStringLiteral("KEMAL"));
      ASSERT_TRUE(form->PersonelKayit());
      EXPECT_EQ(baba(2, 4), QStringLiteral("KEMAL"));
      EXPECT_EQ(baba(2, 3), cevap == Answer::Yes ? QStringLiteral("HASAN") : QString());
    }
    answers().clear();
  }
}

}  // namespace formpersonelgiris_testleri
