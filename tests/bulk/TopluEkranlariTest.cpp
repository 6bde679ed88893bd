// The bulk screens driven as a user drives them: the checks before a run, the rights, the keys.

#include <QComboBox>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "TopluOrtami.h"
#include "bulk/CocukSayilari.h"
#include "bulk/ekran/Form_PerNo_Duzenleme.h"
#include "bulk/ekran/Form_TopluGirisler.h"
#include "bulk/ekran/Frm_Per_Kayit_Iptal.h"
#include "bulk/ekran/frmCocukSayilariGuncelle.h"
#include "bulk/ekran/frmKrmPersonelAktarimi.h"
#include "bulk/ekran/frmTopluBilgiDegistirme.h"
#include "platform/grid/view/GridView.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/NumberEdit.h"
#include "platform/ui/TestDriver.h"
#include "common/ListeIlerleme.h"
#include "support/BaskaKullanici.h"
#include "support/TestDonemi.h"

namespace mvx::test {
namespace {

using mvx::ui::Answer;
using mvx::ui::test::FormDriver;

// The screens are built directly and their click handlers or keys are called. Message boxes take
// their replies from answers(), so a reply has to be queued before the click that raises the
// question, and several replies are used in the order queued. Saving, cancelling and moving need
// bekle() before the database is read, because the work is not finished when the click returns.
class TopluEkranlariTest : public TopluOrtami {
 protected:
  void SetUp() override {
    TopluOrtami::SetUp();
    for (int no = 1; no <= 4; ++no) kisiEkle(bordro(), no, {1, 2, 3});
  }
  // yazma sets the write right the screen is opened with; with false the screen still opens, and
  // the refusal comes from its buttons.
  static EkranIstegi istek(const QString& ad, bool yazma = true) { return {ad, {}, {true, yazma, ad}, nullptr}; }
  // The const_cast is needed because answers() is called on a const object here. Without any
  // message so far the result is an empty text, as back() must not be called on an empty
  // container.
  QString sonMesaj() const {
    auto& m = const_cast<TopluEkranlariTest*>(this)->answers().messages();
    return m.empty() ? QString() : m.back().request.text;
  }
};

TEST_F(TopluEkranlariTest, RenumberingMovesTheSelectedBlockAndSavesItsOrder) {
  Form_PerNo_Duzenleme f(istek(Form_PerNo_Duzenleme::kAd));
  FormDriver d(&f);
  // The top row moved up stays.
  f.izgara()->setActiveCell(1, 1);
  f.Cmd_Sira_Yukari_Click();
  EXPECT_EQ(f.personel().text(1, 1), "1");
  // Rows 3 and 4 selected and moved up twice.
  f.izgara()->setActiveCell(3, 1);
  // Grid cells count from 1 but model indexes from 0, so index rows 2 and 3 are the grid's rows 3
  // and 4.
  f.izgara()->selectionModel()->select(QItemSelection(f.personel().index(2, 0), f.personel().index(3, 5)),
                                       QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  f.Cmd_Sira_Yukari_Click();
  // The second click relies on the selection having moved along with the rows. From 1, 2, 3, 4 the
  // order becomes 1, 3, 4, 2 and then 3, 4, 1, 2.
  f.Cmd_Sira_Yukari_Click();
  EXPECT_EQ(f.personel().text(1, 1), "3");
  EXPECT_EQ(f.personel().text(2, 1), "4");
  EXPECT_EQ(f.personel().text(4, 1), "2");
  answers().answer(Answer::Yes);
  f.Cmd_Kaydet_Click();
  f.bekle();
  EXPECT_EQ(ayinKisileri(bordro(), 3), (QStringList{"1:AD3", "2:AD4", "3:AD1", "4:AD2"}));
  EXPECT_EQ(f.personel().text(1, 2), "AD3 SOYAD3");
  // The grid is read again after saving: the first row is still AD3 but now carries number 1,
  // where it showed 3 before.
  EXPECT_EQ(f.personel().text(1, 1), "1");
}

TEST_F(TopluEkranlariTest, RenumberingWithoutTheWriteRightOrTheYesChangesNothing) {
  const QString once = veritabaniDokumu(bordro());
  {
    Form_PerNo_Duzenleme f(istek(Form_PerNo_Duzenleme::kAd, false));
    FormDriver d(&f);
    answers().answer(Answer::Ok);
    f.Cmd_Sira_Asagi_Click();
    EXPECT_EQ(sonMesaj(), mvx::ui::kWriteRefusalText);
    answers().answer(Answer::Ok);
    f.Cmd_Kaydet_Click();
    EXPECT_EQ(sonMesaj(), mvx::ui::kWriteRefusalText);
  }
  Form_PerNo_Duzenleme f(istek(Form_PerNo_Duzenleme::kAd));
  FormDriver d(&f);
  // Brings row 4 to the top, so that there is an unsaved order for the No to discard.
  f.personel().moveRowBlock(4, 4, 1);
  answers().answer(Answer::No);
  f.Cmd_Kaydet_Click();
  // No is the preselected reply, so pressing Enter by mistake does not renumber.
  EXPECT_EQ(answers().messages().back().request.defaultAnswer, Answer::No);
  EXPECT_EQ(f.personel().text(1, 1), "1");  // the grid is read again
  EXPECT_EQ(veritabaniDokumu(bordro()), once);
}

TEST_F(TopluEkranlariTest, CancellationRunsOnlyFromItsCheckListAndNotForNobody) {
  Frm_Per_Kayit_Iptal f(istek(Frm_Per_Kayit_Iptal::kAd));
  FormDriver d(&f);
  // Nobody ticked: no check list.
  answers().answer(Answer::Ok);
  f.cmdHesapSil_Click();
  EXPECT_EQ(sonMesaj(), " Silme İşlemi İçin En Az Bir Personel Seçmelisiniz");
  EXPECT_FALSE(f.kontrolCercevesi()->isVisible());
  // F3 with persons ticked but no check list shown cancels nobody.
  f.personel().setText(2, 3, "1");
  const QString once = veritabaniDokumu(bordro());
  d.key(Qt::Key_F3);
  f.Cmd_Sil_Click();
  EXPECT_EQ(veritabaniDokumu(bordro()), once);
  // The check list, then F3.
  f.cmdHesapSil_Click();
  ASSERT_TRUE(f.kontrolCercevesi()->isVisible());
  EXPECT_EQ(f.silinenler().text(1, 2), "AD2 SOYAD2");
  // Two replies are queued because the run raises two boxes, first the question and then the
  // closing note.
  answers().answer(Answer::Yes);
  answers().answer(Answer::Ok);  // the note of what was cancelled
  d.key(Qt::Key_F3);
  f.bekle();
  EXPECT_EQ(sonMesaj(), "1 personelin kaydı iptal edildi:\n2 - AD2 SOYAD2");
  EXPECT_EQ(ayinKisileri(bordro(), 3), (QStringList{"1:AD1", "2:AD3", "3:AD4"}));
  EXPECT_FALSE(f.kontrolCercevesi()->isVisible());
  EXPECT_EQ(f.personel().maxRows(), 3);
}

// Two copies list persons 1-4; the other copy cancels AD2 and the others move up. This copy ticks
// "4 AD4" on its stale list: nobody is cancelled (AD4 holds 3 now, number 4 is nobody's), and the
// note says what was cancelled and whom it passed over.
TEST_F(TopluEkranlariTest, ACancellationOnAStaleListCancelsNobodyElseAndSaysWhomItPassedOver) {
  Frm_Per_Kayit_Iptal f(istek(Frm_Per_Kayit_Iptal::kAd));
  FormDriver d(&f);
  {
    BaskaKullanici baska(bordro());
    // The copied period gets the other user's connection in place of the form's, so the
    // cancellation happens behind the form's back and its grid is not refreshed.
    Donem o = durum().donem;
    o.BordroDb = baska.db();
    mvx::liste::KayitliIlerleme ilerleme;
    Toplu::PersonelleriIptalEt(o, {{2}, {1, 2, 3, 4}, {}, {}, Numaralama::AyYukle(baska.db(), durum().AktifAy)},
                               ilerleme);
  }
  ASSERT_EQ(ayinKisileri(bordro(), 3), (QStringList{"1:AD1", "2:AD3", "3:AD4"}));
  // Makes sure the list really is stale: the database already has AD4 under 3 while the grid still
  // shows it in row 4. Without this the rest would prove nothing.
  ASSERT_EQ(f.personel().text(4, 2), "AD4 SOYAD4");
  f.personel().setText(4, 3, "1");
  f.cmdHesapSil_Click();
  answers().answer(Answer::Yes);
  answers().answer(Answer::Ok);
  f.Cmd_Sil_Click();
  f.bekle();
  EXPECT_EQ(ayinKisileri(bordro(), 3), (QStringList{"1:AD1", "2:AD3", "3:AD4"}));
  EXPECT_TRUE(sonMesaj().startsWith("Hiçbir personelin kaydı iptal edilmedi.")) << sonMesaj().toStdString();
  EXPECT_TRUE(sonMesaj().contains("4 - AD4 SOYAD4: şimdi 3 numarada")) << sonMesaj().toStdString();
  EXPECT_EQ(answers().messages().back().request.icon, mvx::ui::Icon::Warning);
}

TEST_F(TopluEkranlariTest, CancellationWithoutTheWriteRightIsRefused) {
  Frm_Per_Kayit_Iptal f(istek(Frm_Per_Kayit_Iptal::kAd, false));
  FormDriver d(&f);
  f.personel().setText(1, 3, "1");
  f.cmdHesapSil_Click();
  // The reply is queued only here because opening the check list needs no write right; the refusal
  // belongs to the step that deletes.
  answers().answer(Answer::Ok);
  f.Cmd_Sil_Click();
  EXPECT_EQ(sonMesaj(), mvx::ui::kWriteRefusalText);
  EXPECT_EQ(ayinKisileri(bordro(), 3).size(), 4);
}

TEST_F(TopluEkranlariTest, TheMoveRefusesTheSameInstitutionAndNobodyAndMovesThroughTheWorker) {
  frmKrmPersonelAktarimi f(istek(frmKrmPersonelAktarimi::kAd));
  FormDriver d(&f);
  ASSERT_EQ(f.personel().maxRows(), 4);
  answers().answer(Answer::Ok);
  // The target box starts on the working institution, so an untouched box leads to the refusal.
  f.Cmd_Hesap_Click();
  EXPECT_TRUE(sonMesaj().startsWith("Seçilen Personellerin Kurumu ile Aktarımı Yapılacak Kurumun Bilgileri Aynıdır."));
  f.hedefKutusu()->setCurrentIndex(1);
  // The persons are ticked when the form opens, so the ticks have to be cleared to reach the check
  // for nobody.
  f.secim().tumunuIsaretle(false);
  answers().answer(Answer::Ok);
  f.Cmd_Hesap_Click();
  EXPECT_EQ(sonMesaj(), "Toplu işlem yapılacak personel seçmediniz.");
  EXPECT_FALSE(f.uyariCercevesi()->isVisible());
  f.personel().setText(3, 3, "1");
  // This click only checks the input and shows the warning frame; the move itself starts with
  // Cmd_AyAktar_Click.
  f.Cmd_Hesap_Click();
  ASSERT_TRUE(f.uyariCercevesi()->isVisible());
  EXPECT_EQ(d.get<QLabel>("lblUyari1").text(), "1 personelin 'İKİNCİ OKUL' kurumuna aktarımı yapılacaktır.");
  f.Cmd_AyAktar_Click();
  f.bekle();
  EXPECT_EQ(ayinKisileri(bordro(), 3), (QStringList{"1:AD1", "2:AD2", "3:AD4"}));
  db::Database h = db::Database::open("Hedef", kurumKlasoru(2) + "/BORDRO.MDB");
  // The target had no persons, so AD3 becomes number 1 there, while AD4 moves up to 3 in the
  // source.
  EXPECT_EQ(ayinKisileri(h, 3), QStringList{"1:AD3"});
  h.close();
  EXPECT_EQ(durum().AktifKurumNo, 1);  // the working institution never changed
}

TEST_F(TopluEkranlariTest, TheMoveToAnInstitutionWithoutADatabaseIsRefusedWithItsYear) {
  frmKrmPersonelAktarimi f(istek(frmKrmPersonelAktarimi::kAd));
  FormDriver d(&f);
  f.hedefKutusu()->setCurrentIndex(2);
  // The missing database is not noticed at this step, since no reply is queued for it; the refusal
  // comes from the next click, and no person may have moved.
  f.Cmd_Hesap_Click();
  answers().answer(Answer::Ok);
  f.Cmd_AyAktar_Click();
  EXPECT_EQ(sonMesaj(), "Personellerin aktarılacağı kurumun 2026 yılı bordro veritabanı yok.");
  EXPECT_EQ(ayinKisileri(bordro(), 3).size(), 4);
}

TEST_F(TopluEkranlariTest, BulkEntryEnablesApplyOnceAValueIsChosenAndTellsWhatItSkipped) {
  Form_TopluGirisler f(istek(Form_TopluGirisler::kAd));
  FormDriver d(&f);
  EXPECT_FALSE(f.aktarDugmesi()->isEnabled());
  // Choosing the kind of information is not enough: the button waits for an amount, or for one of
  // the two options when the kind is a yes or no. Each change of kind disables it again.
  f.bilgi()->setCurrentIndex(int(TopluGirisler::Bilgi::Ikraz));
  EXPECT_FALSE(f.aktarDugmesi()->isEnabled());
  f.miktar()->setText("1.250,5");
  EXPECT_TRUE(f.aktarDugmesi()->isEnabled());
  f.bilgi()->setCurrentIndex(int(TopluGirisler::Bilgi::EkOdemeAlmiyor));
  EXPECT_FALSE(f.aktarDugmesi()->isEnabled());
  d.click("optVar");
  EXPECT_TRUE(f.aktarDugmesi()->isEnabled());
  f.bilgi()->setCurrentIndex(int(TopluGirisler::Bilgi::Ikraz));
  EXPECT_FALSE(f.aktarDugmesi()->isEnabled());  // the box keeps its text: a change enables
  f.miktar()->setText("1.250,50");
  answers().answer(Answer::Yes).answer(Answer::Ok);
  d.key(Qt::Key_F2);
  // Four persons in three months make the 12 changed rows. The text "1.250,50" uses the dot for
  // thousands and the comma for decimals, so 1250.5 is stored.
  EXPECT_TRUE(sonMesaj().startsWith("Aktarma tamamlandı: 12 kayıt değiştirildi.")) << sonMesaj().toStdString();
  EXPECT_DOUBLE_EQ(bordro().lookup("SELECT Per_Ikraz FROM Personel_Genel WHERE Per_Sira_No = 4 AND Per_Ay = 2").toDouble(),
                   1250.5);
  EXPECT_EQ(bordro().lookup("SELECT COUNT(*) FROM Personel_Genel").toInt(), 12);
}

TEST_F(TopluEkranlariTest, BulkEntryRefusesBadInputAndAMissingRightBeforeAnythingChanges) {
  const QString once = veritabaniDokumu(bordro());
  {
    Form_TopluGirisler f(istek(Form_TopluGirisler::kAd));
    FormDriver d(&f);
    f.bilgi()->setCurrentIndex(int(TopluGirisler::Bilgi::Ikraz));
    // The dot separates thousands, so "12.5" could be taken for 125 as easily as for 12,5; it is
    // refused instead of guessed.
    f.miktar()->setText("12.5");
    answers().answer(Answer::Ok);
    f.Cmd_Aktarma_Click();
    EXPECT_EQ(sonMesaj(), mvx::ui::NumberEdit::kMisreadText);
    f.miktar()->setText("5");
    f.ayBaslangic()->setText("6");
    f.ayBitis()->setText("5");
    answers().answer(Answer::Ok);
    f.Cmd_Aktarma_Click();
    EXPECT_EQ(sonMesaj(), "Başlangıç ayı bitiş ayından sonra olamaz.");
    f.ayBaslangic()->setText("1");
    f.secim().tumunuIsaretle(false);
    // Yes is queued before Ok because the confirmation is asked before the empty selection is
    // found.
    answers().answer(Answer::Yes).answer(Answer::Ok);
    f.Cmd_Aktarma_Click();
    EXPECT_EQ(sonMesaj(), "Toplu işlem yapılacak personel seçmediniz.");
  }
  Form_TopluGirisler f(istek(Form_TopluGirisler::kAd, false));
  FormDriver d(&f);
  f.bilgi()->setCurrentIndex(int(TopluGirisler::Bilgi::Ikraz));
  f.miktar()->setText("5");
  answers().answer(Answer::Ok);
  f.Cmd_Aktarma_Click();
  EXPECT_EQ(sonMesaj(), mvx::ui::kWriteRefusalText);
  EXPECT_EQ(veritabaniDokumu(bordro()), once);
}

TEST_F(TopluEkranlariTest, ChildCountsNeedTheRightAndACalendarMonth) {
  {
    frmCocukSayilariGuncelle f(istek(frmCocukSayilariGuncelle::kAd, false));
    FormDriver d(&f);
    answers().answer(Answer::Ok);
    f.Cmd_Hesap_Click();
    EXPECT_EQ(sonMesaj(), mvx::ui::kWriteRefusalText);
  }
  // The period is changed before the form is built. Month 14 lies outside 1 to 12, so the run is
  // refused even though this form has the write right.
  mvx::test::testDonemi().Ay = 14;
  frmCocukSayilariGuncelle f(istek(frmCocukSayilariGuncelle::kAd));
  FormDriver d(&f);
  answers().answer(Answer::Ok);
  f.Cmd_Hesap_Click();
  EXPECT_EQ(sonMesaj(), Toplu::kFarkDonemiCocukSayisi);
}

TEST_F(TopluEkranlariTest, TheRenameOpensOnlyForItsTwoOperations) {
  EkranIstegi i = istek(frmTopluBilgiDegistirme::kAd);
  answers().answer(Answer::Ok);
  // The request has no IslemKodu yet, so Ac shows a message and returns null instead of a form.
  EXPECT_EQ(frmTopluBilgiDegistirme::Ac(i), nullptr);
  i.ozellikler.insert("IslemKodu", "Sendika");
  // The caller owns the form that Ac returns, so the unique_ptr deletes it at the end of the test.
  std::unique_ptr<QWidget> w(frmTopluBilgiDegistirme::Ac(i));
  ASSERT_TRUE(w);
  EXPECT_TRUE(w->windowTitle().startsWith("TOPLU SENDİKA TANIMLARI DEĞİŞİKLİĞİ"));
}

}  // namespace
}  // namespace mvx::test
