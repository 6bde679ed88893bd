// The quick entry grids: who is listed, what a save writes (only changed cells, amounts in the
// regional form, texts within their field) and the refusals, driven through the real screens.

#include "support/Fikstur.h"
#include <QCheckBox>
#include <QRadioButton>

#include "TopluOrtami.h"
#include "bulk/HizliGiris.h"
#include "bulk/ekran/HizliBilgiGirisi.h"
#include "platform/grid/view/GridView.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/NumberEdit.h"
#include "platform/ui/TestDriver.h"
#include "support/BaskaKullanici.h"
#include "support/HataMesaji.h"
#include "support/IzgaraSurucusu.h"
#include "support/TestDonemi.h"

namespace mvx::test {
namespace {

using mvx::ui::Answer;

// Each test here starts from the same four persons in months 2 and 3, with amounts of 100 to 400,
// and either drives a grid or calls HizliGiris::Kaydet directly. Month 3 is the one the screens
// list and save. Results are read back with alan or by comparing whole database dumps, so a
// refusal proves that nothing at all changed.
class HizliGirisTest : public TopluOrtami {
 protected:
  void SetUp() override {
    TopluOrtami::SetUp();
    // The group picks which title definitions apply. In group 1 the director has an indicator of
    // 1000 and the teacher 0.
    mvx::test::testDonemi().GorevGrubu = "1";
    tabloyaSatirEkle(sabit(), "GorevTanimlari", {{"GorevGrubu", 1}, {"GorevKodu", "MÜDÜR"}, {"EkOdemeGostergesi", 1000}});
    // The same title in another group carries 1000. A lookup that ignored the group would drop
    // teachers 1 and 4 from the amount grids, so this row guards the group filter.
    tabloyaSatirEkle(sabit(), "GorevTanimlari", {{"GorevGrubu", 2}, {"GorevKodu", "ÖĞRETMEN"}, {"EkOdemeGostergesi", 1000}});
    tabloyaSatirEkle(sabit(), "GorevTanimlari", {{"GorevGrubu", 1}, {"GorevKodu", "ÖĞRETMEN"}, {"EkOdemeGostergesi", 0}});
    // 1 teacher, 2 director (indicator 1000), 3 a title the group does not define, 4 a leaver.
    const char* gorevler[] = {"ÖĞRETMEN", "MÜDÜR", "AŞÇI", "ÖĞRETMEN"};
    // Both months get identical rows, so a save that forgot its month condition would show up in
    // month 2. The fixed amount is 100 times the number, which lets a test tell whose row it is
    // reading.
    for (int no = 1; no <= 4; ++no)
      for (int ay : {2, 3})
        tabloyaSatirEkle(bordro(), "Personel_Genel", {{"Per_Sira_No", no}, {"Per_Ay", ay}, {"Per_Ad", QString("AD%1").arg(no)},
                                                      {"Per_Soyad", "SOYAD"}, {"Per_Gorev", gorevler[no - 1]},
                                                      {"Per_Banka_Hesap_No", QString("TR%1").arg(no)}, {"Per_Vergi_No", QString("V%1").arg(no)},
                                                      {"Per_SabitEkOdeme", no * 100.0}, {"Per_EkOdemeTutari", 0.0}});
    // No month is named, so both rows of person 4 get the status, and the date of 10 January lies
    // before either month.
    mvx::test::Fikstur(bordro()).execute("UPDATE Personel_Genel SET Per_Kadro_Durumu = '02-İstifa', Per_Islem_Tarihi = ? WHERE Per_Sira_No = 4",
                     {QDate(kYil, 1, 10)});
  }
  // The yazma flag becomes the second of the three rights in the request; passing false opens the
  // screen without the right to write.
  static EkranIstegi istek(const QString& ad, bool yazma = true) { return {ad, {}, {true, yazma, ad}, nullptr}; }
  // The column name goes into the statement as text because a placeholder can stand for a value
  // but not for a column. Pass literal column names from the tests.
  QString alan(const char* sutun, int no, int ay = 3) {
    return bordro().lookup(QString("SELECT %1 FROM Personel_Genel WHERE Per_Sira_No = ? AND Per_Ay = ?").arg(sutun), {no, ay}).toString();
  }
  // Row 0 holds the headings, so the persons start at row 1.
  static QStringList numaralar(HizliBilgiGirisi& f) {
    QStringList l;
    for (int r = 1; r <= f.personel().maxRows(); ++r) l << f.personel().text(r, HizliBilgiGirisi::sNo);
    return l;
  }
  // Returns 0 when the person is not listed. That is also the heading row, so ask for listed
  // persons before writing to the result.
  int satiri(HizliBilgiGirisi& f, int no) {
    for (int r = 1; r <= f.personel().maxRows(); ++r)
      if (f.personel().text(r, HizliBilgiGirisi::sNo) == QString::number(no)) return r;
    return 0;
  }
};

// Person 2 drops out for his indicator of 1000, while person 3 stays although his title has no
// definition in the group. The leaver is listed as well, since the box that hides him is not
// ticked.
TEST_F(HizliGirisTest, TheAmountGridsLeaveOutTitlesWithAnExtraPaymentIndicator) {
  Form_Hizli_Bilgi_Girisi_EkOdeme ek(istek(Form_Hizli_Bilgi_Girisi_EkOdeme::kAd));
  EXPECT_EQ(numaralar(ek), (QStringList{"1", "3", "4"}));
  Form_Hizli_Bilgi_Girisi sicil(istek(Form_Hizli_Bilgi_Girisi::kAd));
  EXPECT_EQ(numaralar(sicil), (QStringList{"1", "2", "3", "4"}));
  EXPECT_EQ(sicil.personel().text(1, HizliBilgiGirisi::sDeger), "TR1");
}

TEST_F(HizliGirisTest, TheLeaverBoxHidesTheLeavers) {
  Frm_Hizli_SabitEkOdeme_Girisi f(istek(Frm_Hizli_SabitEkOdeme_Girisi::kAd));
  ui::test::FormDriver d(&f);
  EXPECT_EQ(numaralar(f), (QStringList{"1", "3", "4"}));
  // The click lists the persons again and the rows close up: person 3 moves from row 2 to row 2 of
  // a shorter list, so his 300,00 is still expected there.
  d.click("chkAyrilanlar");
  EXPECT_EQ(numaralar(f), (QStringList{"1", "3"}));
  EXPECT_EQ(f.personel().text(1, HizliBilgiGirisi::sDeger), "100,00");
  EXPECT_EQ(f.personel().text(2, HizliBilgiGirisi::sDeger), "300,00");
}

// In "1.250,5" the point groups thousands and the comma starts the decimals, giving 1250.5. The
// emptied cell of person 4 is a change too: his 400 becomes 0, and the note therefore counts two
// persons.
TEST_F(HizliGirisTest, AmountsAreReadTheRegionalWayAndOnlyChangedCellsAreWritten) {
  Frm_Hizli_SabitEkOdeme_Girisi f(istek(Frm_Hizli_SabitEkOdeme_Girisi::kAd));
  ui::test::FormDriver d(&f);
  // Another user changes person 3 after the grid was listed: the save does not write it back.
  mvx::test::Fikstur(bordro()).execute("UPDATE Personel_Genel SET Per_SabitEkOdeme = 333 WHERE Per_Sira_No = 3 AND Per_Ay = 3");
  hucreyeYaz(*f.izgara(), satiri(f, 1), HizliBilgiGirisi::sDeger, "1.250,5");
  hucreyeYaz(*f.izgara(), satiri(f, 4), HizliBilgiGirisi::sDeger, "");
  // The answer is queued before the save because the note is shown, and must be answered, while
  // CmdSave_Click is still running.
  answers().answer(Answer::Ok);  // the save's note
  f.CmdSave_Click();
  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_EQ(answers().messages().back().request.text, "2 personelin Sabit Ek Ödeme bilgisi kaydedildi.");
  EXPECT_DOUBLE_EQ(alan("Per_SabitEkOdeme", 1).toDouble(), 1250.5);
  EXPECT_DOUBLE_EQ(alan("Per_SabitEkOdeme", 4).toDouble(), 0);
  // The grid still shows the 300 it listed. A save that wrote every row would put it back over the
  // 333.
  EXPECT_DOUBLE_EQ(alan("Per_SabitEkOdeme", 3).toDouble(), 333);
  EXPECT_DOUBLE_EQ(alan("Per_SabitEkOdeme", 1, 2).toDouble(), 100);  // another month untouched
}

// Another officer cancelled a listed person and the next one took his number while the grid was
// open: the amount typed for him is not written over the other person's row; the note names him.
TEST_F(HizliGirisTest, AnAmountForAPersonWhoseNumberWentToAnotherIsNotWrittenAndIsNamed) {
  Frm_Hizli_SabitEkOdeme_Girisi f(istek(Frm_Hizli_SabitEkOdeme_Girisi::kAd));
  ui::test::FormDriver d(&f);
  // Read the name before the other user's change: the note must name the person who was listed,
  // not the one who holds number 1 now.
  const QString birinci = f.personel().text(satiri(f, 1), HizliBilgiGirisi::sAdSoyad);
  {
    mvx::test::BaskaKullanici baska(bordro());
    // The deletion has to come first. With the order reversed, person 3 would already be number 1
    // and would be deleted together with the old one.
    mvx::test::Fikstur(baska.db()).execute("DELETE FROM Personel_Genel WHERE Per_Sira_No = 1");
    mvx::test::Fikstur(baska.db()).execute("UPDATE Personel_Genel SET Per_Sira_No = 1 WHERE Per_Sira_No = 3");
  }
  hucreyeYaz(*f.izgara(), satiri(f, 1), HizliBilgiGirisi::sDeger, "1.250,5");
  hucreyeYaz(*f.izgara(), satiri(f, 4), HizliBilgiGirisi::sDeger, "");
  answers().answer(Answer::Ok);
  f.CmdSave_Click();
  ASSERT_EQ(answers().messages().size(), 1u);
  const QString not_ = answers().messages().back().request.text;
  EXPECT_TRUE(not_.startsWith("1 personelin Sabit Ek Ödeme bilgisi kaydedildi.")) << not_.toStdString();
  EXPECT_TRUE(not_.contains("Kaydedilmeyenler")) << not_.toStdString();
  // Person 4's change is still saved, so the note opens with a count of one and closes with the
  // line for the person left out, giving both the old and the present holder of the number.
  EXPECT_TRUE(not_.endsWith("1 - " + birinci + ": bu ayda artık kayıtlı değil; 1 numara şimdi AD3 SOYAD personelinin"))
      << not_.toStdString();
  // 300 is the amount seeded for AD3, three times 100, which moved with him to number 1.
  EXPECT_DOUBLE_EQ(alan("Per_SabitEkOdeme", 1).toDouble(), 300) << "the person now numbered 1 keeps his amount";
  EXPECT_DOUBLE_EQ(alan("Per_SabitEkOdeme", 4).toDouble(), 0);
}

// One unreadable amount stops the whole save: the valid 500 of person 1 is not written either,
// which the unchanged dump proves. The two texts get different explanations, one for a point used
// as in "12.5" and one for the two commas of "12,5,0".
TEST_F(HizliGirisTest, AnAmountWithADecimalPointIsToldAndNothingIsWritten) {
  Frm_Hizli_SabitEkOdeme_Girisi f(istek(Frm_Hizli_SabitEkOdeme_Girisi::kAd));
  ui::test::FormDriver d(&f);
  const QString once = veritabaniDokumu(bordro());
  hucreyeYaz(*f.izgara(), satiri(f, 1), HizliBilgiGirisi::sDeger, "500");
  hucreyeYaz(*f.izgara(), satiri(f, 3), HizliBilgiGirisi::sDeger, "12.5");
  answers().answer(Answer::Ok);
  f.CmdSave_Click();
  ASSERT_FALSE(answers().messages().empty());
  EXPECT_EQ(answers().messages().back().request.text,
            "3 numaralı personelin tutarı okunamadı: \"12.5\". " + ui::NumberEdit::kMisreadText);
  EXPECT_EQ(veritabaniDokumu(bordro()), once);
  hucreyeYaz(*f.izgara(), satiri(f, 3), HizliBilgiGirisi::sDeger, "12,5,0");
  answers().answer(Answer::Ok);
  f.CmdSave_Click();
  EXPECT_EQ(answers().messages().back().request.text,
            "3 numaralı personelin tutarı okunamadı: \"12,5,0\". " + ui::NumberEdit::kInvalidText);
  EXPECT_EQ(veritabaniDokumu(bordro()), once);
}

TEST_F(HizliGirisTest, AfterSwitchingTheOptionTheNewFieldAloneIsWrittenAndAnEmptiedCellWritesEmpty) {
  Form_Hizli_Bilgi_Girisi f(istek(Form_Hizli_Bilgi_Girisi::kAd));
  ui::test::FormDriver d(&f);
  hucreyeYaz(*f.izgara(), 1, HizliBilgiGirisi::sDeger, "TR99");  // discarded by the switch
  // Choosing another option fills the value column again from the database, with a new heading in
  // row 0. The unsaved TR99 is gone, and the last check finds TR1 still stored.
  d.click("Opt_Info_3");
  EXPECT_EQ(f.personel().text(0, HizliBilgiGirisi::sDeger), "Vergi Sicil No");
  EXPECT_EQ(f.personel().text(1, HizliBilgiGirisi::sDeger), "V1");
  hucreyeYaz(*f.izgara(), 1, HizliBilgiGirisi::sDeger, "");
  // The apostrophe would end a quoted text if the value were pasted into the statement, so it must
  // arrive in the column unchanged.
  hucreyeYaz(*f.izgara(), 2, HizliBilgiGirisi::sDeger, "O'NEIL-12");
  answers().answer(Answer::Ok);  // the save's note
  f.CmdSave_Click();
  EXPECT_EQ(alan("Per_Vergi_No", 1), "");
  EXPECT_EQ(alan("Per_Vergi_No", 2), "O'NEIL-12");
  EXPECT_EQ(alan("Per_Banka_Hesap_No", 1), "TR1");
}

TEST_F(HizliGirisTest, AnIbanFieldTakesOnlyValidIbansAndNamesThePersonAndTheReason) {
  const QString once = veritabaniDokumu(bordro());
  // Indexes 0 and 8 are the two account fields, the same ones the screen offers as Opt_Info_0 and
  // Opt_Info_8.
  for (int i : {0, 8}) {
    const HizliGiris::Alan iban = HizliGiris::SicilAlanlari()[size_t(i)];
    // The two numbers differ in their check digits alone: 24 fits the account and 25 does not.
    // Person 1's valid IBAN comes first in the list, yet it is not written once person 2's is
    // refused.
    EXPECT_EQ(hatasi([&] {
                HizliGiris::Kaydet(durum().donem, iban,
                                   {{1, "TR240001000123000000222222"}, {2, "TR250001000123000000222222"}});
              }),
              QStringLiteral("2 numaralı personelin %1: IBAN'ın kontrol basamakları tutmuyor (yanlış yazılmış) "
                             "(\"TR250001000123000000222222\")")
                  .arg(iban.baslik));
    EXPECT_EQ(veritabaniDokumu(bordro()), once);
  }
  // An empty account is not held to the IBAN rule and counts as a written cell, so two are
  // reported. The names given agree with the seeded persons.
  EXPECT_EQ(HizliGiris::Kaydet(durum().donem, HizliGiris::SicilAlanlari()[0],
                               {{1, "TR240001000123000000222222", "AD1 SOYAD"}, {2, "", "AD2 SOYAD"}})
                .yazilan,
            2);
  EXPECT_EQ(alan("Per_Banka_Hesap_No", 1), "TR240001000123000000222222");
  EXPECT_EQ(alan("Per_Banka_Hesap_No", 2), "");
}

// Both account columns take an IBAN typed as it is printed, in groups of four (32 characters),
// whole, and keep it in its one form; the other texts keep their fields' lengths.
TEST_F(HizliGirisTest, AnIbanTypedInItsPrintedGroupsIsTakenWholeAndKeptInItsOneForm) {
  Form_Hizli_Bilgi_Girisi f(istek(Form_Hizli_Bilgi_Girisi::kAd));
  ui::test::FormDriver d(&f);
  for (const auto& [secenek, sutun] : {std::pair{"Opt_Info_0", "Per_Banka_Hesap_No"}, std::pair{"Opt_Info_8", "Per_Banka_Hesap_No_1"}}) {
    d.click(secenek);
    // Seven groups with six blanks make 32 characters for an IBAN of 26. The cell keeps the text
    // as typed; the blanks go and the letters become capitals when it is saved.
    hucreyeYaz(*f.izgara(), 1, HizliBilgiGirisi::sDeger, "tr24 0001 0001 2300 0000 2222 22");
    EXPECT_EQ(f.personel().text(1, HizliBilgiGirisi::sDeger), "tr24 0001 0001 2300 0000 2222 22") << secenek;
    answers().answer(Answer::Ok);  // the save's note
    f.CmdSave_Click();
    EXPECT_EQ(alan(sutun, 1), "TR240001000123000000222222") << secenek;
  }
  d.click("Opt_Info_3");
  hucreyeYaz(*f.izgara(), 1, HizliBilgiGirisi::sDeger, "1234567890123456789");
  // The grid cuts the 19 typed digits to the first 15 while they are entered, before any save.
  EXPECT_EQ(f.personel().text(1, HizliBilgiGirisi::sDeger), "123456789012345") << "the tax number's 15";
}

TEST_F(HizliGirisTest, ATextLongerThanItsFieldOrAMissingRightChangesNothing) {
  const QString once = veritabaniDokumu(bordro());
  const HizliGiris::Alan vergi = HizliGiris::SicilAlanlari()[3];
  // Kaydet checks the length itself, without the grid's cut: 16 characters against 15 for person
  // 2, and person 1's fitting number is held back with it.
  EXPECT_EQ(hatasi([&] { HizliGiris::Kaydet(durum().donem, vergi, {{1, "1234567890"}, {2, "1234567890123456"}}); }),
            "2 numaralı personelin Vergi Sicil No bilgisi en çok 15 karakter olabilir: \"1234567890123456\"");
  EXPECT_EQ(veritabaniDokumu(bordro()), once);
  Form_Hizli_Bilgi_Girisi f(istek(Form_Hizli_Bilgi_Girisi::kAd, false));
  ui::test::FormDriver d(&f);
  // The value is set on the grid directly instead of being typed, so the refusal that follows has
  // to come from the save.
  f.personel().setText(1, HizliBilgiGirisi::sDeger, "TR0");
  answers().answer(Answer::Ok);
  f.CmdSave_Click();
  EXPECT_EQ(answers().messages().back().request.text, ui::kWriteRefusalText);
  EXPECT_EQ(veritabaniDokumu(bordro()), once);
}

}  // namespace
}  // namespace mvx::test
