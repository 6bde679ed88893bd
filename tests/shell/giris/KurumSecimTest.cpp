// The institution selection: the grid and search list, OK (saving the list, opening the payroll
// database, the month-bound objects), the refusals, İptal and closing, and cancelling from the form.

#include "support/Fikstur.h"
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "common/NumaraKusagi.h"
#include "common/ekran/VeritabaniAcma.h"
#include "GirisFixture.h"
#include "platform/grid/view/GridView.h"
#include "shell/giris/Form_Kurum_Secim.h"
#include "platform/db/UnitOfWork.h"
#include "shell/giris/KurumListesi.h"
#include "support/BaskaKullanici.h"
#include "support/BirakilmisKilit.h"
#include "support/TestDonemi.h"

namespace {

using mvx::ui::Answer;

// Every test starts as a first entry to the program with no institution in force unless it sets
// one. Period events land in olaylar_, so a test can prove both that an accepted selection raised
// its event and that a refused one raised none.
class KurumSecimTest : public mvx::test::GirisFixture {
 protected:
  void SetUp() override {
    GirisFixture::SetUp();
    // This command decides what İptal asks and does; birinciKurumdaCalis replaces it for the tests
    // in which an institution is being changed.
    durum().KurumSecimKomutu = QStringLiteral("ILK GIRIS");
    // GoogleTest builds a new fixture object for each test, so the hook is added each time and
    // writes into that object through the captured this.
    Kabuk::DonemKancasiEkle([this](Donem&, DonemOlayi olay) { olaylar_.push_back(olay); });
  }
  // The payroll database of institution 1 in force, as after an earlier selection.
  void birinciKurumdaCalis() {
    kurumlarYaz({QStringLiteral("A"), QStringLiteral("B")});
    // These values are the ones secili() reads back, so tests that call this helper expect {1,
    // "A", "1"} whenever a selection is refused.
    mvx::test::testDonemi().KurumNo = 1;
    mvx::test::testDonemi().KurumAdi = QStringLiteral("A");
    mvx::test::testDonemi().GorevGrubu = QStringLiteral("1");
    // Opened once so that the database of institution 1 is already there when a test later removes
    // the templates. A failed ASSERT leaves only this helper; the calling test runs on.
    ASSERT_TRUE(genelmodule::OpenBordroDb());
    genelmodule::CloseBordroDb();  // closed while the selection is open
    durum().KurumSecimKomutu = QStringLiteral("OKUL DEGISTIR KOMUTU");
  }
  // Chooses the row and calls the OK handler directly, without a mouse or key event. The row
  // number is the institution number shown there. If the cell cannot be made active, OK is not
  // pressed at all.
  static void sec(Form_Kurum_Secim& form, int satir) {
    ASSERT_TRUE(form.spOkul().setActiveCell(satir, 1));
    form.CmdTamam_Click();
  }
  // Number, name and group are compared as one value, so a selection that changed only part of
  // them fails the check.
  struct Secili {
    int no;
    QString adi, grup;
    bool operator==(const Secili&) const = default;
  };
  static Secili secili() { return {durum().AktifKurumNo, durum().AktifKurumAdi, durum().AktifGorevGrubu}; }

  std::vector<DonemOlayi> olaylar_;
};

// The row decides the number: a name typed into row 1 of an empty list becomes institution 1, with
// the blanks around the name removed. One OK must save the list, make and open the payroll
// database and raise a single event.
TEST_F(KurumSecimTest, TheFirstInstitutionIsTypedIntoRowOne) {
  Form_Kurum_Secim form;
  mvx::ui::test::FormDriver surucu(&form);
  mvx::grid::Sheet& tablo = form.spOkul().sheet();
  EXPECT_EQ(tablo.maxRows(), Form_Kurum_Secim::kBosSatirSayisi);
  EXPECT_EQ(tablo.text(0, 1), "KURUM ADI");
  tablo.setText(1, 1, QStringLiteral("  Atatürk İlkokulu "));
  sec(form, 1);

  EXPECT_EQ(form.result(), QDialog::Accepted);
  EXPECT_EQ(answers().messages().size(), 0u);
  EXPECT_EQ(okullar(), QStringList{"1:Atatürk İlkokulu"});
  // No group is stored for a new institution, yet the next check finds "1" in force: the default
  // is applied on selection and not written to the list.
  EXPECT_TRUE(sabit().lookup("SELECT GorevGrubu FROM Okullar WHERE OkulNo = 1").isNull());
  EXPECT_EQ(secili(), (Secili{1, "Atatürk İlkokulu", "1"}));
  EXPECT_TRUE(QFile::exists(yol("1/2026/BORDRO.MDB")));
  EXPECT_TRUE(durum().BordroDb.isOpen());
  // Compared as bytes, so the blank on each side of the number and the CR LF count too.
  EXPECT_EQ(mvx::test::readBytes(yol("wr.txt")), " 1 \r\n");
  EXPECT_EQ(olaylar_, std::vector<DonemOlayi>{DonemOlayi::KurumSecildi});
}

TEST_F(KurumSecimTest, TheGridShowsEveryInstitutionAtItsNumberWithEmptyRowsBelow) {
  kurumlarYaz({QStringLiteral("A"), QStringLiteral("B")});
  // Number 4 leaves a gap at 3, and the blanks in ' D ' show that stored names are trimmed when
  // shown.
  mvx::test::Fikstur(sabit()).execute("INSERT INTO Okullar (OkulNo, OkulAdi, GorevGrubu) VALUES (4, ' D ', 3)");
  // The list must be filled before the form is built: the form shows what it read then, as the
  // tests with another copy rely on.
  Form_Kurum_Secim form;
  mvx::ui::test::FormDriver surucu(&form);
  const mvx::grid::Sheet& tablo = form.spOkul().sheet();
  // The rows reach up to the highest number, not the count: three institutions, but 4 rows plus
  // the empty ones, with row 3 blank.
  EXPECT_EQ(tablo.maxRows(), 4 + Form_Kurum_Secim::kBosSatirSayisi);
  EXPECT_EQ((QStringList{tablo.text(1, 1), tablo.text(2, 1), tablo.text(3, 1), tablo.text(4, 1)}),
            (QStringList{"A", "B", "", "D"}));

  auto& arama = surucu.get<QComboBox>("Cmb_Arama");
  ASSERT_EQ(arama.count(), 3);
  // The search list skips the gap, so index 2 is institution 4. The number stands behind 200
  // blanks at the end of the text, and the row must come from it, not from the index.
  EXPECT_EQ(arama.itemText(2), "D" + QString(200, u' ') + "4");
  arama.setCurrentIndex(2);
  // In Qt setCurrentIndex does not emit activated, which is kept for the user's own choice, so the
  // test emits it.
  emit arama.activated(2);
  EXPECT_EQ(form.spOkul().activeRow(), 4);

  sec(form, 4);
  EXPECT_EQ(secili(), (Secili{4, "D", "3"}));
}

TEST_F(KurumSecimTest, ALongNameIsCutToFiftyCharacters) {
  // 49 + 5 = 54 characters; the first 50 are the 49 A's and the B. The cut must be the same in the
  // grid, in the saved list and in the name in force.
  const QString uzun = QString(49, u'A') + QStringLiteral("BCDEF");
  Form_Kurum_Secim form;
  mvx::ui::test::FormDriver surucu(&form);
  form.spOkul().sheet().setText(1, 1, uzun);
  sec(form, 1);
  EXPECT_EQ(form.spOkul().sheet().text(1, 1), uzun.left(50));
  EXPECT_EQ(okullar(), QStringList{"1:" + uzun.left(50)});
  EXPECT_EQ(durum().AktifKurumAdi, uzun.left(50));
}

// Row 2 is both blanked and chosen. OK has to refuse it, and the blank must not reach the list as
// a new name or a deletion: "2:B" stays.
TEST_F(KurumSecimTest, AnEmptyRowIsRefusedAndABlankedNameIsNotSaved) {
  birinciKurumdaCalis();
  Form_Kurum_Secim form;
  mvx::ui::test::FormDriver surucu(&form);
  form.spOkul().sheet().setText(2, 1, QString());
  // Answers are queued before the click, because the message is asked and answered while the
  // handler runs.
  answers().answer(Answer::Ok);
  sec(form, 2);

  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_EQ(answers().messages()[0].request.text, "Programa Girebilmek İçin Lütfen Bir Kurum Seçiniz");
  EXPECT_EQ(answers().messages()[0].request.title, "AÇIKLAMA");
  EXPECT_NE(form.result(), QDialog::Accepted);
  // After a refusal the form must be usable again, so that the user can choose another row.
  EXPECT_TRUE(form.isEnabled());
  EXPECT_EQ(secili(), (Secili{1, "A", "1"}));
  EXPECT_EQ(okullar(), (QStringList{"1:A", "2:B"}));
  EXPECT_TRUE(olaylar_.empty());
}

// The institution in force may change only once the new payroll database is open. Here opening
// fails, so number, name and group must still be those of institution 1.
TEST_F(KurumSecimTest, WhenThePayrollDatabaseIsGivenUpTheEarlierInstitutionStays) {
  birinciKurumdaCalis();
  genelmodule::SablonKlasorleriniAyarla(QStringList{});  // no template: institution 2 cannot be made
  Form_Kurum_Secim form;
  mvx::ui::test::FormDriver surucu(&form);
  answers().answer(Answer::Cancel);
  sec(form, 2);

  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_TRUE(answers().messages()[0].request.text.startsWith("Kurumun Bordro Bilgilerini Okurken Hata Oluştu"));
  EXPECT_NE(form.result(), QDialog::Accepted);
  EXPECT_TRUE(form.isVisible());
  EXPECT_TRUE(form.isEnabled());
  EXPECT_EQ(secili(), (Secili{1, "A", "1"}));
  // The helper left the database closed, and the failed attempt does not open the earlier one
  // again; that happens only on İptal, below.
  EXPECT_FALSE(durum().BordroDb.isOpen());
  EXPECT_TRUE(olaylar_.empty());

  // Giving the change up opens the payroll database of the institution in force again.
  answers().answer(Answer::Yes);
  form.cmdIptal_Click();
  EXPECT_FALSE(form.isVisible());
  EXPECT_TRUE(durum().BordroDb.isOpen());
  // The folder is checked as well as the open state, since an open database of another institution
  // would be just as wrong.
  EXPECT_EQ(QFileInfo(durum().BordroDb.filePath()).absolutePath(), QFileInfo(yol("1/2026")).absoluteFilePath());
}

// A payroll file that exists but cannot be read must not be replaced by a new one: its bytes are
// compared after the refusal.
TEST_F(KurumSecimTest, APayrollFileThatIsNoDatabaseGetsTheFormatMessageAndStaysAsItWas) {
  birinciKurumdaCalis();
  dosyaYaz("2/2026/BORDRO.MDB", "bozuk dosya");
  Form_Kurum_Secim form;
  mvx::ui::test::FormDriver surucu(&form);
  answers().answer(Answer::Ok);
  sec(form, 2);

  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_TRUE(answers().messages()[0].request.text.startsWith("Veri Tabanı Format Hatası."));
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(secili(), (Secili{1, "A", "1"}));
  EXPECT_EQ(mvx::test::readBytes(yol("2/2026/BORDRO.MDB")), "bozuk dosya");
}

// Renaming and adding institutions are the administrator's, tested by the code that writes.
struct AdDegisikligi {
  const char* kullanici;
  QStringList okullar;   // after OK
  size_t mesajSayisi;    // the message that changed names and new institutions were not saved
};

class KurumAdiTest : public KurumSecimTest, public ::testing::WithParamInterface<AdDegisikligi> {};

TEST_P(KurumAdiTest, RenamesAreSavedForTheAdministratorOnly) {
  kurumlarYaz({QStringLiteral("A"), QStringLiteral("B")});
  durum().AktifKullanici = QString::fromUtf8(GetParam().kullanici);
  Form_Kurum_Secim form;
  mvx::ui::test::FormDriver surucu(&form);
  mvx::grid::Sheet& tablo = form.spOkul().sheet();
  tablo.setText(1, 1, QStringLiteral("A YENİ"));
  tablo.setText(3, 1, QStringLiteral("C"));
  if (GetParam().mesajSayisi) answers().answer(Answer::Ok);
  // The chosen row is the newly typed one. For an ordinary user it was not added, so there is
  // nothing to open and the form stays unaccepted.
  sec(form, 3);

  const bool yonetici = GetParam().mesajSayisi == 0;
  EXPECT_EQ(form.result() == QDialog::Accepted, yonetici);
  EXPECT_EQ(okullar(), GetParam().okullar);
  ASSERT_EQ(answers().messages().size(), GetParam().mesajSayisi);
  if (!yonetici) {
    const QString m = answers().messages()[0].request.text;
    EXPECT_TRUE(m.contains("Kurum adlarında yaptığınız değişiklikler kaydedilmedi.")) << m.toStdString();
    EXPECT_TRUE(m.contains("Yeni kurumu yalnızca sistem yöneticisi ekleyebilir.")) << m.toStdString();
  }
  // Nothing was in force before, so a refusal leaves number 0 and empty texts.
  EXPECT_EQ(secili(), yonetici ? (Secili{3, "C", "1"}) : (Secili{0, "", ""}));
  // The writer tests the right itself, whoever calls it.
  if (!yonetici) {
    // Calls the writer past the form, with the names in order of number: "C" is third, so 3 is the
    // number reported as not added.
    const KurumListesi::KayitSonucu k = KurumListesi::ListeyiKaydet(
        sabit(), KurumListesi::ListeyiOku(sabit()), {"A", "B", "C"}, QString::fromUtf8(GetParam().kullanici));
    EXPECT_EQ(k.eklenmeyenler, QList<int>{3});
    EXPECT_EQ(okullar(), GetParam().okullar);
  }
}

INSTANTIATE_TEST_SUITE_P(Kullanicilar, KurumAdiTest,
                         ::testing::Values(AdDegisikligi{"nuvex", {"1:A YENİ", "2:B", "3:C"}, 0},
                                           AdDegisikligi{"memur", {"1:A", "2:B"}, 1}));

TEST_F(KurumSecimTest, AnOrdinaryUserCannotCancelAnInstitution) {
  kurumlarYaz({QStringLiteral("A"), QStringLiteral("B")});
  // Set before the form is built, because the buttons are checked straight afterwards with no
  // click between.
  durum().AktifKullanici = QStringLiteral("memur");
  Form_Kurum_Secim form;
  mvx::ui::test::FormDriver surucu(&form);
  EXPECT_FALSE(surucu.get<QPushButton>("cmdKurumSil").isEnabled());
  EXPECT_FALSE(surucu.get<QPushButton>("cmdKurumIptal").isEnabled());
}

// C is in force as number 3. Cancelling 2 moves it to 2, and the number in force must move with
// it, or the program would go on under a number that no longer exists.
TEST_F(KurumSecimTest, CancellingFromTheFormRenumbersTheListAndTheInstitutionInForce) {
  kurumlarYaz({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
  mvx::test::testDonemi().KurumNo = 3;
  mvx::test::testDonemi().KurumAdi = QStringLiteral("C");
  Form_Kurum_Secim form;
  mvx::ui::test::FormDriver surucu(&form);
  ASSERT_TRUE(form.spOkul().setActiveCell(2, 1));
  // The first button only shows the warning frame; the second one asks and cancels.
  form.cmdKurumSil_Click();
  auto& cerceve = surucu.get<QGroupBox>("fraUyari");
  EXPECT_TRUE(cerceve.isVisible());
  EXPECT_EQ(surucu.get<QLabel>("lblUyari").text(),
            "(2) No'lu kurum (B) iptal edilerek, bu kuruma ait tüm bilgiler silinecektir...");

  answers().answer(Answer::No);
  form.cmdKurumIptal_Click();
  EXPECT_EQ(okullar().size(), 3);

  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_EQ(answers().messages()[0].request.text, "(2) No'lu kurum (B) iptal edilecek. Devam etmek istiyor musunuz?");
  // After No the frame is still open, so the second button can be pressed again without going back
  // to the first.
  answers().answer(Answer::Yes);
  form.cmdKurumIptal_Click();
  EXPECT_FALSE(cerceve.isVisible());
  EXPECT_EQ(okullar(), (QStringList{"1:A", "2:C"}));
  EXPECT_EQ(form.spOkul().sheet().text(2, 1), "C");
  EXPECT_EQ(form.spOkul().sheet().maxRows(), 2 + Form_Kurum_Secim::kBosSatirSayisi);
  EXPECT_EQ(surucu.get<QComboBox>("Cmb_Arama").count(), 2);
  // The group is empty because this test never set one; renumbering changes the number and leaves
  // the rest.
  EXPECT_EQ(secili(), (Secili{2, "C", ""}));
}

// ---- another copy of the program on the same folder ---------------------------------------------

// Another copy's change of the list while the selection is open: institution 1 cancelled (rows
// renumbered, the generation raised), as an older copy's cancellation or a restore of all
// institutions does it.
void birinciyiBaskaKopyaIptalEtti(const mvx::db::Database& sabitDb) {
  mvx::test::BaskaKullanici b(sabitDb);
  // One unit of work, so the deletion, the renumbering and the raised generation take effect
  // together at the commit.
  mvx::db::UnitOfWork is(b.db());
  mvx::test::FiksturKapsami fikstur(b.db());
  b.db().execute(QStringLiteral("DELETE FROM Okullar WHERE OkulNo = 1"));
  // The order must be ascending: 2 becomes 1, which frees 2 for 3, and so on. Descending, 4 would
  // become 3 and then move on to 2 together with the old 3. A number not in the list changes
  // nothing.
  for (int i : {2, 3, 4}) b.db().execute(QStringLiteral("UPDATE Okullar SET OkulNo = ? WHERE OkulNo = ?"), {i - 1, i});
  Numaralama::Yukselt(b.db());
  is.commit();
}

// OK after the numbers moved under the open selection: no name goes back by number, and the
// institution shown at the chosen row is not opened under the number another holds now.
TEST_F(KurumSecimTest, OkAfterAnotherCopyRenumberedWritesNoNameBackAndOpensNothingByNumber) {
  // The screen keeps 1 to 4 as listed here, while the database will hold İKİNCİ, ÜÇÜNCÜ, DÖRDÜNCÜ
  // as 1 to 3. Row 3 on the screen then points at DÖRDÜNCÜ, and a name saved from row 2 would
  // overwrite ÜÇÜNCÜ.
  kurumlarYaz({"BİRİNCİ", "İKİNCİ", "ÜÇÜNCÜ", "DÖRDÜNCÜ"});
  Form_Kurum_Secim form;
  mvx::ui::test::FormDriver surucu(&form);
  birinciyiBaskaKopyaIptalEtti(sabit());
  form.spOkul().sheet().setText(2, 1, QStringLiteral("İKİNCİ OKUL"));  // a rename typed meanwhile
  answers().answer(Answer::Ok);
  sec(form, 3);  // ÜÇÜNCÜ, as shown

  EXPECT_NE(form.result(), QDialog::Accepted);
  EXPECT_EQ(okullar(), (QStringList{"1:İKİNCİ", "2:ÜÇÜNCÜ", "3:DÖRDÜNCÜ"}));
  EXPECT_FALSE(durum().BordroDb.isOpen());
  EXPECT_EQ(durum().AktifKurumNo, 0);
  EXPECT_TRUE(olaylar_.empty());
  ASSERT_EQ(answers().messages().size(), 1u);
  const QString m = answers().messages()[0].request.text;
  EXPECT_TRUE(m.contains("ÜÇÜNCÜ kurumu şimdi 2 numarada.")) << m.toStdString();
  EXPECT_TRUE(m.contains("hiçbir kurum açılmadı")) << m.toStdString();
  // The list is read anew: chosen again, it opens.
  EXPECT_EQ(form.spOkul().sheet().text(2, 1), "ÜÇÜNCÜ");
  // No answer is queued this time: with the fresh list OK must go through without a message.
  sec(form, 2);
  EXPECT_EQ(form.result(), QDialog::Accepted);
  EXPECT_EQ(secili(), (Secili{2, "ÜÇÜNCÜ", "1"}));
}

// A rename by another user of the row the screen shows, while it is open: not written back, not
// overwritten, and that row is not opened under the name shown.
TEST_F(KurumSecimTest, ARowAnotherUserRenamedIsNeitherWrittenBackNorOpenedUnderTheOldName) {
  kurumlarYaz({"A", "B", "C"});
  Form_Kurum_Secim form;
  mvx::ui::test::FormDriver surucu(&form);
  {
    mvx::test::BaskaKullanici b(sabit());
    // Only the name changes here; no number moves and the generation is not raised, so the change
    // shows only in the name held at number 2.
    mvx::test::Fikstur(b.db()).execute(QStringLiteral("UPDATE Okullar SET OkulAdi = 'B YENİ' WHERE OkulNo = 2"));
  }
  answers().answer(Answer::Ok);
  // The officer typed nothing. The B on the screen differs from the stored name, but must not be
  // taken for a rename and saved.
  sec(form, 2);
  EXPECT_NE(form.result(), QDialog::Accepted);
  EXPECT_EQ(okullar(), (QStringList{"1:A", "2:B YENİ", "3:C"}));
  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_TRUE(answers().messages()[0].request.text.startsWith("2 numaralı kurum artık B değil (şimdi B YENİ).")) 
      << answers().messages()[0].request.text.toStdString();
  EXPECT_FALSE(durum().BordroDb.isOpen());
  EXPECT_EQ(form.spOkul().sheet().text(2, 1), "B YENİ");
}

// A copy with the selection open counts for another copy's cancellation, as one with an
// institution open: the cancellation waits until it closes.
TEST_F(KurumSecimTest, AnotherCopysCancellationWaitsWhileTheSelectionIsOpen) {
  kurumlarYaz({"A", "B", "C"});
  // Set before the form is built, since the refusal below names this user as the one with the
  // selection open.
  durum().AktifKullanici = QStringLiteral("memur");
  // Held by pointer so that the test can destroy the form midway and then try the same
  // cancellation again.
  auto form = std::make_unique<Form_Kurum_Secim>();
  const auto sonuc = KurumListesi::KurumuIptalEt(sabit(), klasor(), {2, QStringLiteral("B")}, QStringLiteral("nuvex"));
  EXPECT_EQ(sonuc.durum, KurumListesi::IptalDurumu::Kullaniliyor);
  ASSERT_EQ(sonuc.kullananlar.size(), 1);
  EXPECT_TRUE(sonuc.kullananlar.front().startsWith("memur (Kurum Seçimi ekranında, bilgisayar "))
      << sonuc.kullananlar.front().toStdString();
  EXPECT_EQ(okullar(), (QStringList{"1:A", "2:B", "3:C"}));
  // Destroying the form ends its use of the list; nothing else changes between the refused call
  // and the one that succeeds.
  form.reset();
  EXPECT_EQ(KurumListesi::KurumuIptalEt(sabit(), klasor(), {2, QStringLiteral("B")}, QStringLiteral("nuvex")).durum,
            KurumListesi::IptalDurumu::Yapildi);
}

// "Kurum İptal Et" from a list another copy renumbered since: the institution now at the number is
// not cancelled; the officer is told where the one shown is, and the list is read anew.
TEST_F(KurumSecimTest, CancellingFromAStaleListCancelsNobodyElse) {
  kurumlarYaz({"BİRİNCİ", "İKİNCİ", "ÜÇÜNCÜ", "DÖRDÜNCÜ"});
  Form_Kurum_Secim form;
  mvx::ui::test::FormDriver surucu(&form);
  ASSERT_TRUE(form.spOkul().setActiveCell(2, 1));
  form.cmdKurumSil_Click();
  EXPECT_EQ(surucu.get<QLabel>("lblUyari").text(),
            "(2) No'lu kurum (İKİNCİ) iptal edilerek, bu kuruma ait tüm bilgiler silinecektir...");
  // Falls between the warning and the confirmation, so the form still speaks of İKİNCİ at 2 while
  // the database holds ÜÇÜNCÜ there. Going by number alone would delete the wrong institution.
  birinciyiBaskaKopyaIptalEtti(sabit());
  // Yes goes to the question about cancelling, Ok to the message that follows it.
  answers().answer(Answer::Yes).answer(Answer::Ok);
  form.cmdKurumIptal_Click();
  ASSERT_EQ(answers().messages().size(), 2u);
  EXPECT_EQ(answers().messages()[0].request.text,
            "(2) No'lu kurum (İKİNCİ) iptal edilecek. Devam etmek istiyor musunuz?");
  const QString m = answers().messages()[1].request.text;
  EXPECT_TRUE(m.contains("2 numarada artık İKİNCİ yok (şimdi ÜÇÜNCÜ var).")) << m.toStdString();
  EXPECT_TRUE(m.contains("İKİNCİ kurumu şimdi 1 numarada.")) << m.toStdString();
  EXPECT_EQ(okullar(), (QStringList{"1:İKİNCİ", "2:ÜÇÜNCÜ", "3:DÖRDÜNCÜ"}));
  EXPECT_FALSE(surucu.get<QGroupBox>("fraUyari").isVisible());
  EXPECT_EQ(form.spOkul().sheet().text(1, 1), "İKİNCİ");
}

// A use mark left by a copy that died on another computer: the form names it, says how to go on
// and takes it over on Yes; on No nothing changes.
TEST_F(KurumSecimTest, AUseMarkLeftOnAnotherComputerIsTakenOverOnTheOfficersWord) {
  kurumlarYaz({"A", "B", "C"});
  const QString isaret = yol("Oturumlar/olu.lock");
  // The three texts are the user, the institution number and its name; they come back in the
  // question as "MEMUR2 (3 - C, ...".
  mvx::test::kilitBirak(isaret, mvx::test::BirakilanKilit::BaskaBilgisayar, {"MEMUR2", "3", "C"});
  Form_Kurum_Secim form;
  mvx::ui::test::FormDriver surucu(&form);
  ASSERT_TRUE(form.spOkul().setActiveCell(2, 1));
  form.cmdKurumSil_Click();
  // Yes confirms the cancellation, No refuses to take the lock over. Refusing the second must undo
  // the first: the list and the mark both stay.
  answers().answer(Answer::Yes).answer(Answer::No);
  form.cmdKurumIptal_Click();
  ASSERT_EQ(answers().messages().size(), 2u);
  const mvx::ui::MessageRequest soru = answers().messages()[1].request;
  EXPECT_TRUE(soru.text.startsWith("Kurum iptali şu anda yapılamıyor")) << soru.text.toStdString();
  EXPECT_TRUE(soru.text.contains("MEMUR2 (3 - C, bilgisayar PC2, ")) << soru.text.toStdString();
  EXPECT_TRUE(soru.text.endsWith("Kilit devralınsın mı?")) << soru.text.toStdString();
  EXPECT_EQ(soru.buttons, mvx::ui::Buttons::YesNo);
  // Taking over another copy's lock needs a deliberate Yes, so No is the default.
  EXPECT_EQ(soru.defaultAnswer, Answer::No);
  EXPECT_EQ(okullar(), (QStringList{"1:A", "2:B", "3:C"}));
  EXPECT_TRUE(QFileInfo::exists(isaret));

  // The same two questions come again, and the recorded messages add up: 2 + 2 = 4.
  answers().answer(Answer::Yes).answer(Answer::Yes);
  form.cmdKurumIptal_Click();
  EXPECT_EQ(answers().messages().size(), 4u);
  EXPECT_EQ(okullar(), (QStringList{"1:A", "2:C"}));
  EXPECT_FALSE(QFileInfo::exists(isaret));
}

// İptal: a first entry ends the program, a change is given up; No stays.
struct SecimIptali {
  const char* komut;
  Answer cevap;
  const char* soru;
  bool programBiter;
  bool kapanir;
};

class KurumSecimIptalTest : public KurumSecimTest, public ::testing::WithParamInterface<SecimIptali> {};

TEST_P(KurumSecimIptalTest, TheQuestionAndItsAnswer) {
  const SecimIptali& p = GetParam();
  birinciKurumdaCalis();
  durum().KurumSecimKomutu = QString::fromUtf8(p.komut);
  Form_Kurum_Secim form;
  mvx::ui::test::FormDriver surucu(&form);
  answers().answer(p.cevap);
  if (p.programBiter) {
    // The end of the program is requested by an exception, so nothing after the call in the
    // handler's callers runs; the shared database has to be closed before it is thrown.
    EXPECT_THROW(form.cmdIptal_Click(), mvx::ui::ProgramEndRequested);
    EXPECT_FALSE(durum().SabitDb.isOpen());
  } else {
    form.cmdIptal_Click();
  }
  ASSERT_EQ(answers().messages().size(), 1u);
  const auto& istek = answers().messages()[0].request;
  EXPECT_EQ(istek.text, QString::fromUtf8(p.soru));
  EXPECT_EQ(istek.title, "UYARI");
  EXPECT_EQ(istek.buttons, mvx::ui::Buttons::YesNo);
  EXPECT_EQ(istek.defaultAnswer, Answer::No);
  if (!p.programBiter) {
    EXPECT_EQ(form.isVisible(), !p.kapanir);
  }
  // A change command is used up by either answer, so it is empty even after No, when the form
  // stays open.
  if (QString::fromUtf8(p.komut) != "ILK GIRIS") {
    EXPECT_TRUE(durum().KurumSecimKomutu.isEmpty());
  }
  EXPECT_EQ(secili(), (Secili{1, "A", "1"}));
}

INSTANTIATE_TEST_SUITE_P(
    Durumlar, KurumSecimIptalTest,
    ::testing::Values(SecimIptali{"ILK GIRIS", Answer::Yes, "Programdan çıkmak istiyor musunuz?", true, true},
                      SecimIptali{"ILK GIRIS", Answer::No, "Programdan çıkmak istiyor musunuz?", false, false},
                      SecimIptali{"OKUL DEGISTIR KOMUTU", Answer::Yes,
                                  "Kurum değiştirmekten vazgeçmek istiyor musunuz?", false, true},
                      SecimIptali{"OKUL DEGISTIR KOMUTU", Answer::No,
                                  "Kurum değiştirmekten vazgeçmek istiyor musunuz?", false, false}));

// With no institution in force the form must not be closed, as the program would have none to work
// with. Once number 1 is set, the same close() goes through with no further answer queued.
TEST_F(KurumSecimTest, ClosingWithoutAnInstitutionInForceIsRefused) {
  Form_Kurum_Secim form;
  mvx::ui::test::FormDriver surucu(&form);
  answers().answer(Answer::Ok);
  form.close();
  EXPECT_TRUE(form.isVisible());
  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_EQ(answers().messages()[0].request.text, "Lütfen Bir Okul Seçiniz veya Giriniz!");

  mvx::test::testDonemi().KurumNo = 1;
  mvx::test::testDonemi().KurumAdi = QStringLiteral("A");
  form.close();
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(durum().AktifKurumAdi, "A");
}

TEST_F(KurumSecimTest, EnterInTheGridActsAsOk) {
  kurumlarYaz({QStringLiteral("A")});
  Form_Kurum_Secim form;
  mvx::ui::test::FormDriver surucu(&form);
  // The key goes to the widget with the focus, so the grid needs it first. sec() is not used here,
  // because it would call the OK handler itself and prove nothing about Enter.
  surucu.focus("spOkul");
  ASSERT_TRUE(form.spOkul().setActiveCell(1, 1));
  surucu.key(Qt::Key_Return);
  EXPECT_EQ(form.result(), QDialog::Accepted);
  EXPECT_EQ(secili(), (Secili{1, "A", "1"}));
}

}  // namespace
