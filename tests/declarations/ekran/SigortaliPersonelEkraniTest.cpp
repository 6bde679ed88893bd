// The record screen of the insured hourly staff as a user drives it: who the list shows, what a
// save writes (and leaves), a new person and a rename, the unsaved-changes question, and the
// search of the identity number in another institution's database with the copy.

#include "support/Fikstur.h"
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <gtest/gtest.h>

#include "BildirgeVerisi.h"
#include "common/CakismaDenetimi.h"
#include "common/Okuyucular.h"
#include "declarations/ekran/Frm_PersonelBilgileriSGK.h"
#include "personnel/PersonelArama.h"
#include "platform/grid/view/GridView.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/LetterTabBar.h"
#include "platform/ui/MaskedDateEdit.h"
#include "platform/ui/TestDriver.h"
#include "support/BaskaKullanici.h"

namespace sigortalipersonelekrani_testleri {

using mvx::ui::Answer;
using mvx::ui::test::FormDriver;

// The second flag is the write right. With kYazma a save goes through; with kOkuma the screen
// opens and shows the person, but a new record, a save and the search for a copy are refused.
const EkranHaklari kYazma{true, true, Frm_PersonelBilgileriSGK::kFormAdi};
const EkranHaklari kOkuma{true, false, Frm_PersonelBilgileriSGK::kFormAdi};

// Months are rows here: a person has one row of Personel_Genel per month, found by Per_Sira_No and
// Per_Ay. The helpers read that table past the screen, so a check sees what was really stored, and
// they fetch the page's boxes by their names.
class SigortaliPersonelEkraniTest : public mvx::test::BildirgeVerisi {
 protected:
  void SetUp() override {
    BildirgeVerisi::SetUp();
    aylikHesapla(1, false);  // 15 December to 14 January: leavers before 15 December are hidden
  }
  // The column name is put into the SQL text, since a name cannot be bound as a parameter; the
  // person's number and the month are bound. Where no row matches, the result is an invalid
  // QVariant, which the copy test uses to show that no third person was made.
  QVariant sutun(int no, const char* ad, int ay = 1) const {
    return bordro().lookup(
        QStringLiteral("SELECT %1 FROM Personel_Genel WHERE Per_Sira_No = ? AND Per_Ay = ?").arg(QLatin1String(ad)), {no, ay});
  }
  // NULL, an empty text and surrounding spaces make no difference here. A check on the exact
  // stored text has to use sutun() instead.
  QString metin(int no, const char* ad, int ay = 1) const { return MGenel::NullToTrimmedString(sutun(no, ad, ay)); }
  // The numbers come in the order of the rows shown, so one comparison checks both who is listed
  // and how the list is sorted. Rows count from 1; row 0 is the header.
  static QList<int> nolar(const Frm_PersonelBilgileriSGK& f) {
    QList<int> l;
    const auto& s = f.SPR_PERSONEL()->sheet();
    for (int r = 1; r <= s.maxRows(); ++r) l << int(s.number(r, 1));
    return l;
  }
  // The name must belong to a QLineEdit: the cast gives null for a widget of another class. The
  // same holds for the two helpers below with their own classes.
  static QLineEdit* kutu(const Frm_PersonelBilgileriSGK& f, const char* ad) {
    return qobject_cast<QLineEdit*>(f.kutu(QString::fromLatin1(ad)));
  }
  static QComboBox* liste(const Frm_PersonelBilgileriSGK& f, const char* ad) {
    return qobject_cast<QComboBox*>(f.kutu(QString::fromLatin1(ad)));
  }
  static mvx::ui::MaskedDateEdit* tarih(const Frm_PersonelBilgileriSGK& f, const char* ad) {
    return qobject_cast<mvx::ui::MaskedDateEdit*>(f.kutu(QString::fromLatin1(ad)));
  }
};

// Each person stands for one case of the filter: the kind, the month, the leaving code and the
// leaving date. The list is then narrowed by the check box, sorted by the header and narrowed
// again by the letter.
TEST_F(SigortaliPersonelEkraniTest, ListeTurHarfVeAyrilanlaraGore) {
  kisiEkle(4, "Veli", "Can", 3);
  kisiEkle(2, "Ali", "Kaya", 2);
  kisiEkle(3, "Aynur", "Ak", 0);  // a civil servant never appears
  kisiEkle(5, "Ahmet", "Er", 2, {{"Per_Kadro_Durumu", "03-Naklen Başka Bir Kuruma Geçme"}, {"Per_Islem_Tarihi", QDate(2025, 12, 10)}});
  // The limit itself: leaving on 15 December, the first day of the period, still belongs to it, so
  // number 6 stays while number 5, who left on the 10th, goes.
  kisiEkle(6, "Aslı", "Su", 2, {{"Per_Kadro_Durumu", "03-Naklen Başka Bir Kuruma Geçme"}, {"Per_Islem_Tarihi", QDate(2025, 12, 15)}});
  // A leaver without a date cannot be placed before the period and stays in the list.
  kisiEkle(7, "Can", "Ok", 2, {{"Per_Kadro_Durumu", "02-İşten Ayrılma"}});
  // An old date alone hides nobody: this one lies almost a year before the period, but stands with
  // the code 06-Diğer, and the person stays.
  kisiEkle(8, "Cem", "Ay", 3, {{"Per_Kadro_Durumu", "06-Diğer"}, {"Per_Islem_Tarihi", QDate(2025, 1, 1)}});
  kisiEkle(9, "Ali", "Kaya", 2, {}, 2);  // another month
  Frm_PersonelBilgileriSGK f(kYazma);
  FormDriver d(&f);
  // setChecked sends no clicked signal, so the list is read by an explicit call. The click further
  // down makes the screen list anew by itself.
  d.get<QCheckBox>(QStringLiteral("CHK_ISTEN_AYRILANLAR_GOZUKMESIN")).setChecked(false);
  f.PersonelListele();
  EXPECT_EQ(nolar(f), (QList<int>{2, 4, 5, 6, 7, 8})) << "kinds 2 and 3 of the month by number";
  d.click(QStringLiteral("CHK_ISTEN_AYRILANLAR_GOZUKMESIN"));
  EXPECT_EQ(nolar(f), (QList<int>{2, 4, 6, 7, 8})) << "only the one who left before 15 December goes";
  // A header click sorts by its column and shows the active row's person.
  emit f.SPR_PERSONEL()->cellClicked(2, 0);
  // Column 2 holds the full name, first name first: Ali, Aslı, Can, Cem, Veli. That puts number 4
  // last, although he was second by number.
  EXPECT_EQ(nolar(f), (QList<int>{2, 6, 7, 8, 4}));
  EXPECT_EQ(f.AktifPersonelNo(), 2);
  d.get<mvx::ui::LetterTabBar>(QStringLiteral("TabStrip1")).selectLetter(QStringLiteral("C"));
  // Number 4 is left out although his surname is Can: the letter looks at the first name only.
  EXPECT_EQ(nolar(f), (QList<int>{7, 8})) << "first names beginning with C, by name";
  EXPECT_EQ(f.SPR_PERSONEL()->sheet().text(1, 2), "Can Ok");
  EXPECT_EQ(f.AktifPersonelNo(), 7) << "the first row's person is shown";
}

// The row starts with values the page shows, values it shows in part and values it does not own,
// so that one save proves which columns it writes, which it keeps and which it sets to a fixed
// value.
TEST_F(SigortaliPersonelEkraniTest, KayitSayfaSutunlariniYazarDigerleriniKorur) {
  kisiEkle(1, "Ali", "Kaya", 2,
           {{"Per_TcKimlikNo", "12345678901"}, {"Per_AYAR", "110"}, {"Per_Brans", "Eski Branş"},
            {"Per_Kadro_Durumu", "04-Ücretsiz İzin"}, {"Per_Islem_Tarihi", QDate(2026, 1, 5)},
            {"Per_Derece", 7}, {"Per_Kademe", 3}, {"Per_Gorev", "Öğretmen"}, {"Per_Es_Durumu", 2}});
  Frm_PersonelBilgileriSGK f(kYazma);
  FormDriver d(&f);
  ASSERT_EQ(f.AktifPersonelNo(), 1);
  EXPECT_EQ(d.get<QTabWidget>(QStringLiteral("SSTab_AD_SOYAD")).tabText(0), "1 - Ali Kaya");
  EXPECT_EQ(liste(f, "CMB_BRANS")->currentText(), "Eski Branş") << "a branch the list lacks is shown as stored";
  // The box is the first character of Per_AYAR: "110" opens it ticked. The click below unticks it,
  // and the save turns only that character, giving "010".
  EXPECT_TRUE(qobject_cast<QCheckBox*>(f.kutu(QStringLiteral("CHK_EKDERS_AGI_YOK")))->isChecked());
  EXPECT_EQ(liste(f, "CMB_ES_DURUMU")->currentIndex(), 2);
  d.typeInto(QStringLiteral("TXT_CEP_TELEFONU"), QStringLiteral("5551112233"));
  // Amounts are typed in the Turkish way, with a point for the thousands and a comma for the
  // kuruş: 1.234,56 must come back from the database as 1234.56 and not as 1.234.
  d.typeInto(QStringLiteral("TXT_ICRA_TOPLAM"), QStringLiteral("1.234,56"));
  d.typeInto(QStringLiteral("TXT_AGI_COCUK_SAYISI"), QStringLiteral("2"));
  d.click(QStringLiteral("CHK_EKDERS_AGI_YOK"));
  d.click(QStringLiteral("OPT_UCRETLI_3"));
  EXPECT_TRUE(f.davranis().isChanged());
  d.click(QStringLiteral("CMD_KAYIT"));
  EXPECT_EQ(metin(1, "Per_Cep_Tel"), "5551112233");
  EXPECT_EQ(MGenel::NullToCurrency(sutun(1, "Per_Icra_Top")), mvx::test::tl("1234,56"));
  EXPECT_EQ(sutun(1, "Per_CocukSayisi_18_Ustu").toInt(), 2);
  EXPECT_EQ(sutun(1, "Per_Ucretli").toInt(), 3);
  EXPECT_EQ(metin(1, "Per_AYAR"), "010") << "only the first character is the page's";
  EXPECT_EQ(metin(1, "Per_Brans"), "Eski Branş") << "an unknown branch is kept";
  EXPECT_EQ(metin(1, "Per_Kadro_Durumu"), "04-Ücretsiz İzin") << "the leaving box was not touched";
  EXPECT_EQ(sutun(1, "Per_Islem_Tarihi").toDate(), QDate(2026, 1, 5));
  // Degree and step are not carried over: the save writes 1 and 1 over the stored 7 and 3. The
  // duty just below, which the save leaves alone, keeps its text.
  EXPECT_EQ(sutun(1, "Per_Derece").toInt(), 1);
  EXPECT_EQ(sutun(1, "Per_Kademe").toInt(), 1);
  EXPECT_EQ(metin(1, "Per_Gorev"), "Öğretmen");
  EXPECT_EQ(sutun(1, "Per_Es_Durumu").toInt(), 2);
  EXPECT_EQ(f.SPR_PERSONEL()->sheet().text(1, 6), "3") << "the list row follows the save";
  EXPECT_FALSE(f.davranis().isChanged());
}

// A typed IBAN is checked before anything is written: a mistyped one is refused with its reason,
// a valid one is stored.
TEST_F(SigortaliPersonelEkraniTest, YanlisIbanGerekcesiyleReddedilirHicbirSeyYazilmaz) {
  kisiEkle(1, "Ali", "Kaya", 2, {{"Per_TcKimlikNo", "12345678901"}, {"Per_Banka_Hesap_No", "12345"}});
  Frm_PersonelBilgileriSGK f(kYazma);
  FormDriver d(&f);
  ASSERT_EQ(f.AktifPersonelNo(), 1);
  // This number and the valid one below differ only in the check digits. By the IBAN rule "TR" and
  // the check digits go to the end, T counts as 29 and R as 27, and the whole must leave 1 when
  // divided by 97. With 24 it leaves 1, with 25 it leaves 2.
  d.typeInto(QStringLiteral("TXT_BANKA_IBAN_NO1"), QStringLiteral("TR250001000123000000222222"));
  answers().answer(Answer::Ok);
  d.click(QStringLiteral("CMD_KAYIT"));
  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_TRUE(answers().messages()[0].request.text.contains(
      QStringLiteral("Banka No (IBAN) 1: IBAN'ın kontrol basamakları tutmuyor")))
      << answers().messages()[0].request.text.toStdString();
  // The box is stored in Per_Banka_Hesap_No; its old content shows that the refused save did not
  // reach the row.
  EXPECT_EQ(metin(1, "Per_Banka_Hesap_No"), "12345");
  // Drops the refusal already seen, so that the empty message list below speaks for the second
  // save alone.
  answers().clear();
  d.typeInto(QStringLiteral("TXT_BANKA_IBAN_NO1"), QStringLiteral("TR240001000123000000222222"));
  d.click(QStringLiteral("CMD_KAYIT"));
  EXPECT_TRUE(answers().messages().empty());
  EXPECT_EQ(metin(1, "Per_Banka_Hesap_No"), "TR240001000123000000222222");
}

// An IBAN typed as it is printed, in groups of four (32 characters), is taken whole and stored in
// its one form.
TEST_F(SigortaliPersonelEkraniTest, GruplarIleYazilanIbanTamAlinirTekBicimindeSaklanir) {
  kisiEkle(1, "Ali", "Kaya", 2, {{"Per_TcKimlikNo", "12345678901"}});
  Frm_PersonelBilgileriSGK f(kYazma);
  FormDriver d(&f);
  ASSERT_EQ(f.AktifPersonelNo(), 1);
  d.typeInto(QStringLiteral("TXT_BANKA_IBAN_NO1"), QStringLiteral("TR24 0001 0001 2300 0000 2222 22"));
  // The number has 26 characters and 6 spaces. A box limited to 26 would stop after the first
  // digit of the group 2222 and lose the last five digits, so the text is checked before the save
  // as well.
  EXPECT_EQ(d.get<QLineEdit>(QStringLiteral("TXT_BANKA_IBAN_NO1")).text(), QStringLiteral("TR24 0001 0001 2300 0000 2222 22"));
  d.click(QStringLiteral("CMD_KAYIT"));
  EXPECT_TRUE(answers().messages().empty());
  EXPECT_EQ(metin(1, "Per_Banka_Hesap_No"), "TR240001000123000000222222");
}

// The officer enters only a date, and the code follows from it. A date given to person 1 turns
// 01-İşe Giriş into 02-İşten Ayrılma; the date taken from person 2 empties both the code and the
// date.
TEST_F(SigortaliPersonelEkraniTest, AyrilisTarihiIslemKodunuBelirler) {
  kisiEkle(1, "Ali", "Kaya", 2, {{"Per_Kadro_Durumu", "01-İşe Giriş"}});
  kisiEkle(2, "Veli", "Can", 2, {{"Per_Kadro_Durumu", "02-İşten Ayrılma"}, {"Per_Islem_Tarihi", QDate(2026, 1, 9)}});
  Frm_PersonelBilgileriSGK f(kYazma);
  FormDriver d(&f);
  tarih(f, "TXT_ISTEN_CIKIS_TARIHI")->setDate(QDate(2026, 1, 12));
  d.click(QStringLiteral("CMD_KAYIT"));
  EXPECT_EQ(metin(1, "Per_Kadro_Durumu"), "02-İşten Ayrılma");
  EXPECT_EQ(sutun(1, "Per_Islem_Tarihi").toDate(), QDate(2026, 1, 12));
  // Goes to the second row without a question, as the save just before left nothing unsaved on the
  // page.
  f.SatirDegisti(2);
  ASSERT_EQ(f.AktifPersonelNo(), 2);
  EXPECT_EQ(tarih(f, "TXT_ISTEN_CIKIS_TARIHI")->date(), QDate(2026, 1, 9));
  tarih(f, "TXT_ISTEN_CIKIS_TARIHI")->clearDate();
  d.click(QStringLiteral("CMD_KAYIT"));
  EXPECT_EQ(metin(2, "Per_Kadro_Durumu"), "");
  EXPECT_FALSE(sutun(2, "Per_Islem_Tarihi").toDate().isValid());
}

TEST_F(SigortaliPersonelEkraniTest, YeniPersonelEnBuyukNumaraninBirFazlasiAdSoyadBosGecilemez) {
  kisiEkle(1, "Ali", "Kaya", 2);
  // Neither of this person's month nor of the kinds listed, yet the number is taken: the next one
  // is 57 + 1 = 58, not 2. Counting only the rows shown would give a number that already belongs
  // to somebody in another month.
  kisiEkle(57, "Eski", "Kişi", 0, {}, 2);
  Frm_PersonelBilgileriSGK f(kYazma);
  FormDriver d(&f);
  d.click(QStringLiteral("CMD_YENI_KAYIT"));
  EXPECT_EQ(f.AdSoyadIslemi(), Frm_PersonelBilgileriSGK::kYeniKayit);
  EXPECT_EQ(d.get<QLabel>(QStringLiteral("LBL_AD_SOYAD")).text(), "YENİ KAYIT");
  d.typeInto(QStringLiteral("TXT_YENI_AD"), QStringLiteral("Zeynep"));
  // The surname is still missing. The refusal keeps the page in the new-record state with the
  // first name in its box, so typing the surname is enough for the next save.
  answers().answer(Answer::Ok);
  d.click(QStringLiteral("CMD_KAYIT"));
  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_EQ(answers().messages()[0].request.text, " Personel adını ve soyadını boş geçemezsiniz.");
  EXPECT_EQ(f.SPR_PERSONEL()->sheet().maxRows(), 1) << "the list gains no row";
  d.typeInto(QStringLiteral("TXT_YENI_SOYAD"), QStringLiteral("Şahin"));
  d.typeInto(QStringLiteral("TXT_TCKIMLIK_NO"), QStringLiteral("10000000146"));
  d.click(QStringLiteral("CMD_KAYIT"));
  EXPECT_EQ(metin(58, "Per_Ad"), "Zeynep");
  EXPECT_EQ(metin(58, "Per_TcKimlikNo"), "10000000146");
  // Nobody chose a kind; a person entered on this screen starts with kind 2, which also brings him
  // into the list.
  EXPECT_EQ(sutun(58, "Per_Ucretli").toInt(), 2);
  EXPECT_EQ(f.SPR_PERSONEL()->sheet().maxRows(), 2);
  EXPECT_EQ(f.AktifPersonelNo(), 58);
  // An empty text means that no entry or change of a name is under way; the save has ended it.
  EXPECT_TRUE(f.AdSoyadIslemi().isEmpty());
}

// The name is stored again in the row of each month, so a rename that wrote only the open month
// would leave one person with two surnames. The boxes open with the present name, and only the
// surname is typed over.
TEST_F(SigortaliPersonelEkraniTest, AdSoyadDegisikligiHerAyaYazilir) {
  kisiEkle(1, "Ali", "Kaya", 2);
  kisiEkle(1, "Ali", "Kaya", 2, {}, 2);
  Frm_PersonelBilgileriSGK f(kYazma);
  FormDriver d(&f);
  d.click(QStringLiteral("CMD_ADSOYAD_DEGISTIR"));
  EXPECT_EQ(d.get<QLineEdit>(QStringLiteral("TXT_YENI_SOYAD")).text(), "Kaya");
  d.typeInto(QStringLiteral("TXT_YENI_SOYAD"), QStringLiteral("Öztürk"));
  d.click(QStringLiteral("CMD_KAYIT"));
  EXPECT_EQ(metin(1, "Per_Soyad", 1), "Öztürk");
  EXPECT_EQ(metin(1, "Per_Soyad", 2), "Öztürk") << "every month";
  EXPECT_EQ(f.SPR_PERSONEL()->sheet().text(1, 2), "Ali Öztürk");
}

TEST_F(SigortaliPersonelEkraniTest, YetkisizYeniKayitVeKayitReddedilir) {
  kisiEkle(1, "Ali", "Kaya", 2);
  Frm_PersonelBilgileriSGK f(kOkuma);
  FormDriver d(&f);
  answers().answer(Answer::Ok);
  d.click(QStringLiteral("CMD_YENI_KAYIT"));
  answers().answer(Answer::Ok);
  // The refused new record has changed nothing, so this still goes into the page of person 1, and
  // the save is refused in its turn.
  d.typeInto(QStringLiteral("TXT_CEP_TELEFONU"), QStringLiteral("1"));
  d.click(QStringLiteral("CMD_KAYIT"));
  ASSERT_EQ(answers().messages().size(), 2u);
  for (const auto& m : answers().messages()) {
    EXPECT_EQ(m.request.text, mvx::ui::kWriteRefusalText);
    EXPECT_EQ(m.request.title, "UYARI");
  }
  EXPECT_EQ(metin(1, "Per_Cep_Tel"), "");
  // The search is refused with a text of its own, not with the general one of the two buttons
  // above.
  answers().answer(Answer::Ok);
  d.click(QStringLiteral("CMD_PERSONELARAMA"));
  EXPECT_EQ(answers().messages().back().request.text, Frm_PersonelBilgileriSGK::kKayitYetkisiYok);
  // The number that could not be saved still counts as a change. Clearing the mark keeps the
  // closing form from asking about it when no answer is waiting.
  f.davranis().setChanged(false);
}

// Moving to another row with something unsaved asks first, and each of the three answers is tried
// on a move of its own. The screen has to put the grid back on the old row itself when the move is
// cancelled.
TEST_F(SigortaliPersonelEkraniTest, DegisiklikSorusuIptalHayirEvet) {
  kisiEkle(1, "Ali", "Kaya", 2);
  kisiEkle(2, "Veli", "Can", 2);
  Frm_PersonelBilgileriSGK f(kYazma);
  FormDriver d(&f);
  d.typeInto(QStringLiteral("TXT_CEP_TELEFONU"), QStringLiteral("111"));
  // Cancel: the page keeps the person and what was typed.
  answers().answer(Answer::Cancel);
  f.SPR_PERSONEL()->setActiveCell(2, 1);
  EXPECT_EQ(f.SPR_PERSONEL()->activeRow(), 1);
  EXPECT_EQ(kutu(f, "TXT_CEP_TELEFONU")->text(), "111");
  EXPECT_EQ(answers().messages().back().request.text, Frm_PersonelBilgileriSGK::kDegisiklikSorusu);
  EXPECT_EQ(answers().messages().back().request.title, "DİKKAT");
  // No: dropped.
  answers().answer(Answer::No);
  f.SPR_PERSONEL()->setActiveCell(2, 1);
  // Runs what the row change has left in the event queue, so that the page is checked only after
  // the change is complete.
  QCoreApplication::processEvents();
  EXPECT_EQ(f.AktifPersonelNo(), 2);
  EXPECT_EQ(metin(1, "Per_Cep_Tel"), "");
  // Yes: saved, then the next person.
  d.typeInto(QStringLiteral("TXT_CEP_TELEFONU"), QStringLiteral("222"));
  answers().answer(Answer::Yes);
  // The move goes from person 2 back to person 1, so the save must write to the person being left
  // and not to the one being opened.
  f.SPR_PERSONEL()->setActiveCell(1, 1);
  QCoreApplication::processEvents();
  EXPECT_EQ(metin(2, "Per_Cep_Tel"), "222");
  EXPECT_EQ(f.AktifPersonelNo(), 1);
  EXPECT_EQ(answers().messages().size(), 3u);
}

TEST_F(SigortaliPersonelEkraniTest, BaskaKurumdanAktarilanEmekliOlurIkinciKopyaSorulur) {
  okulEkle(2, QStringLiteral("İkinci Okul"));
  const mvx::db::Database diger = kurumBordrosu(2);
  // Stored over there as number 8, in month 3 and with kind 5. The copy takes none of the three:
  // it becomes number 2, the next free one here, in the open month and with kind 3.
  kisiEkle(diger, 8, QStringLiteral("Ayşe"), QStringLiteral("Ak"), 5, {{"Per_TcKimlikNo", "10000000146"}, {"Per_Cep_Tel", "555"}}, 3);
  kisiEkle(1, "Ali", "Kaya", 2);
  Frm_PersonelBilgileriSGK f(kYazma);
  FormDriver d(&f);
  d.click(QStringLiteral("CMD_PERSONELARAMA"));
  answers().answer(Answer::Ok);
  d.typeInto(QStringLiteral("TXT_ARANAN_TCKIMLIK_NO"), QStringLiteral("123"));
  d.click(QStringLiteral("CMD_ARA"));
  EXPECT_EQ(answers().messages().back().request.text, Personel::kTcKimlikHatali) << "no identity number";
  // The number keeps the public rule for its last two digits: 7 x (1 + 1) - 0 = 14 gives the tenth
  // digit 4, and the first ten add up to 1 + 1 + 4 = 6, the eleventh. The "123" before it is
  // already too short.
  d.typeInto(QStringLiteral("TXT_ARANAN_TCKIMLIK_NO"), QStringLiteral("10000000146"));
  d.click(QStringLiteral("CMD_ARA"));
  const auto& a = f.SPR_ARAMA()->sheet();
  ASSERT_EQ(a.maxRows(), 1);
  EXPECT_EQ(a.text(1, 2), "İkinci Okul");
  EXPECT_EQ(a.text(1, 4), "Ayşe Ak");
  answers().answer(Answer::Yes);
  d.click(QStringLiteral("CMD_AKTAR"));
  EXPECT_EQ(metin(2, "Per_Ad"), "Ayşe");
  EXPECT_EQ(sutun(2, "Per_Ucretli").toInt(), 3) << "kind 5 becomes 3";
  EXPECT_EQ(metin(2, "Per_Cep_Tel"), "555");
  EXPECT_EQ(nolar(f), (QList<int>{1, 2})) << "added at the end and shown";
  EXPECT_EQ(f.AktifPersonelNo(), 2);
  // A second copy of the same identity number is asked about; No copies nothing.
  answers().answer(Answer::Yes);
  // The answers are used up in the order given: Yes to the copy itself, as the first time, then No
  // to the question about the person who already has this identity number.
  answers().answer(Answer::No);
  d.click(QStringLiteral("CMD_AKTAR"));
  EXPECT_TRUE(answers().messages().back().request.text.contains(u"2 - Ayşe Ak"));
  // 3 would have been the next number; an invalid value means that there is no such row.
  EXPECT_FALSE(sutun(3, "Per_Ad").isValid());
}

TEST_F(SigortaliPersonelEkraniTest, IcraToplamlariGeriGelirKayitSorusuzYazar) {
  kisiEkle(1, "Ali", "Kaya", 2);
  Frm_PersonelBilgileriSGK f(kYazma);
  FormDriver d(&f);
  // The garnishment entry stores its sums in the row and hands them back.
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("UPDATE Personel_Genel SET Per_Nafaka = 100, Per_Icra = 50, Per_Icra_Top = 900, "
                                  "Per_Icra_Odenen = 300 WHERE Per_Sira_No = 1 AND Per_Ay = 1"));
  // The four sums come in the order of the UPDATE above: 100, 50, 900, 300. The page must take
  // them as its loaded values too, or the next save would find the row changed and ask about it.
  f.IcraDegerleriniAl(100, 50, 900, 300);
  EXPECT_EQ(kutu(f, "TXT_ICRA_TOPLAM")->text(), "900,00");
  EXPECT_EQ(kutu(f, "TXT_NAFAKA_KESINTISI")->text(), "100,00");
  d.typeInto(QStringLiteral("TXT_CEP_TELEFONU"), QStringLiteral("5"));
  d.click(QStringLiteral("CMD_KAYIT"));
  EXPECT_TRUE(answers().messages().empty()) << "the sums it stored are no other user's change";
  EXPECT_EQ(metin(1, "Per_Cep_Tel"), "5");
  // Another user's change of a page column is asked about; No keeps it.
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("UPDATE Personel_Genel SET Per_Cep_Tel = '9' WHERE Per_Sira_No = 1 AND Per_Ay = 1"));
  // The change is made in another box than the one the other user wrote. The save still asks, and
  // No writes neither value: the phone number stays 9 and the father's name stays empty.
  d.typeInto(QStringLiteral("TXT_BABA_ADI"), QStringLiteral("Hasan"));
  answers().answer(Answer::No);
  d.click(QStringLiteral("CMD_KAYIT"));
  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_EQ(metin(1, "Per_Cep_Tel"), "9");
  EXPECT_EQ(metin(1, "Per_Baba_Adi"), "");
  f.davranis().setChanged(false);
}

// The person's row of the month went while the page was open (another user deleted it, a transfer
// moved him): the save writes nothing, makes no row, names the person and the month; No keeps
// what was typed, Yes reads the list anew.
TEST_F(SigortaliPersonelEkraniTest, SilinmisKisininKaydiSatirYapmazSoylerYazilaniKorur) {
  kisiEkle(1, "Ali", "Kaya", 2, {{"Per_Derece", 4}, {"Per_Gorev", "Usta Öğretici"}});
  // Somebody has to be left, so that the list read anew can show a person.
  kisiEkle(2, "Veli", "Can", 2);
  Frm_PersonelBilgileriSGK f(kYazma);
  FormDriver d(&f);
  ASSERT_EQ(f.AktifPersonelNo(), 1);
  d.typeInto(QStringLiteral("TXT_CEP_TELEFONU"), QStringLiteral("5551112233"));
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("DELETE FROM Personel_Genel WHERE Per_Sira_No = 1 AND Per_Ay = 1"));
  auto satirSayisi = [&] {
    return bordro().lookup(QStringLiteral("SELECT COUNT(*) FROM Personel_Genel WHERE Per_Sira_No = 1")).toInt();
  };

  answers().answer(Answer::No);
  d.click(QStringLiteral("CMD_KAYIT"));
  ASSERT_EQ(answers().messages().size(), 1u);
  const QString soru = answers().messages().back().request.text;
  EXPECT_TRUE(soru.contains(QStringLiteral("Ali Kaya personelinin OCAK ayı kaydı artık yok"))) << soru.toStdString();
  EXPECT_TRUE(soru.contains(QStringLiteral("Personel listesi yeniden okunsun mu?"))) << soru.toStdString();
  EXPECT_EQ(satirSayisi(), 0) << "no partial row of a person who is gone";
  EXPECT_EQ(kutu(f, "TXT_CEP_TELEFONU")->text(), "5551112233") << "what was typed stays";
  EXPECT_TRUE(f.davranis().isChanged());

  // No has settled nothing, so the same save asks again. Yes gives up the typed number: the list
  // is read, person 2 comes onto the page and the mark of a change is gone.
  answers().answer(Answer::Yes);
  d.click(QStringLiteral("CMD_KAYIT"));
  EXPECT_EQ(answers().messages().size(), 2u);
  EXPECT_EQ(satirSayisi(), 0);
  EXPECT_EQ(nolar(f), (QList<int>{2})) << "the list read anew, without him";
  EXPECT_EQ(f.AktifPersonelNo(), 2);
  EXPECT_FALSE(f.davranis().isChanged());
}

// Another officer cancelled the person on the page while it was open: the cancellation renumbered
// the persons after him, so his number is now a woman's. The save writes nothing over her row (not
// his name, identity number or IBAN), asks no "changed by another user" question, and says that
// his row is gone and whose the number is now. With and without an identity number on him.
TEST_F(SigortaliPersonelEkraniTest, NumarasiBaskasinaGecmisKisininKaydiOnaYazmaz) {
  // With the empty text there is no identity number to tell him from her by; the page has to
  // notice the change of person all the same.
  const struct {
    const char* tc;  // his identity number as loaded
  } durumlar[] = {{"11111111110"}, {""}};
  for (const auto& dd : durumlar) {
    SCOPED_TRACE(dd.tc);
    // The round before leaves her under number 3, the number he is about to be given again.
    mvx::test::Fikstur(bordro()).execute(QStringLiteral("DELETE FROM Personel_Genel"));
    kisiEkle(3, "Ali", "Kaya", 2, {{"Per_TcKimlikNo", dd.tc}, {"Per_Banka_Hesap_No", "TR110001"}, {"Per_Brans", "Matematik"}});
    kisiEkle(4, "Ayşe", "Demir", 2,
             {{"Per_TcKimlikNo", "22222222220"}, {"Per_Banka_Hesap_No", "TR220002"}, {"Per_Nufus_Cinsiyet", "Kadın"}});
    Frm_PersonelBilgileriSGK f(kYazma);
    FormDriver d(&f);
    ASSERT_EQ(f.AktifPersonelNo(), 3);
    d.typeInto(QStringLiteral("TXT_CEP_TELEFONU"), QStringLiteral("5551112233"));
    {
      // The second copy: he is cancelled, she takes his number.
      mvx::test::BaskaKullanici baska(bordro());
      // His row goes first, so that number 3 is free when hers moves down from 4.
      mvx::test::Fikstur(baska.db()).execute(QStringLiteral("DELETE FROM Personel_Genel WHERE Per_Sira_No = 3"));
      mvx::test::Fikstur(baska.db()).execute(QStringLiteral("UPDATE Personel_Genel SET Per_Sira_No = 3 WHERE Per_Sira_No = 4"));
    }
    answers().answer(Answer::No);
    d.click(QStringLiteral("CMD_KAYIT"));
    ASSERT_EQ(answers().messages().size(), 1u);
    const QString soru = answers().messages().back().request.text;
    // The ordinary question would offer a choice between two versions of one person's row; here
    // the row belongs to someone else, so it must not come up.
    EXPECT_NE(soru, Cakisma::kSoru);
    EXPECT_TRUE(soru.contains(QStringLiteral("Ali Kaya personelinin OCAK ayı kaydı artık yok"))) << soru.toStdString();
    EXPECT_TRUE(soru.contains(QStringLiteral("3 numara artık Ayşe Demir personeline ait"))) << soru.toStdString();
    EXPECT_TRUE(soru.contains(QStringLiteral("Yazdığınız bilgiler kaydedilmedi."))) << soru.toStdString();
    // Her row as she had it.
    EXPECT_EQ(metin(3, "Per_Ad"), "Ayşe");
    EXPECT_EQ(metin(3, "Per_Soyad"), "Demir");
    EXPECT_EQ(metin(3, "Per_TcKimlikNo"), "22222222220");
    EXPECT_EQ(metin(3, "Per_Banka_Hesap_No"), "TR220002");
    EXPECT_EQ(metin(3, "Per_Cep_Tel"), "");
    EXPECT_EQ(metin(3, "Per_Brans"), "");
    EXPECT_EQ(kutu(f, "TXT_CEP_TELEFONU")->text(), "5551112233") << "what was typed stays";
    // The next round expects exactly one message and a page without unsaved changes.
    answers().clear();
    f.davranis().setChanged(false);
  }
}

// The boxes drop what does not belong to a number as it is typed: "2a-" leaves 2, and "3,5x"
// leaves 3,5 because the rate may have a decimal comma.
TEST_F(SigortaliPersonelEkraniTest, SayiKutulariYalnizRakamAlirBesAdiKodlaGelir) {
  kisiEkle(1, "Ali", "Kaya", 2);
  satirEkle(sabit(), QStringLiteral("BES_Sirketleri"), {{"Kodu", 912}, {"Adi", QStringLiteral("Dokuz Yüz On İki Emeklilik")}});
  Frm_PersonelBilgileriSGK f(kYazma);
  FormDriver d(&f);
  d.typeInto(QStringLiteral("TXT_AGI_COCUK_SAYISI"), QStringLiteral("2a-"));
  EXPECT_EQ(kutu(f, "TXT_AGI_COCUK_SAYISI")->text(), "2");
  d.typeInto(QStringLiteral("TXT_BES_ORANI"), QStringLiteral("3,5x"));
  EXPECT_EQ(kutu(f, "TXT_BES_ORANI")->text(), "3,5");
  // The code finds the row added above, and its name fills the neighbouring box at once, without a
  // save.
  d.typeInto(QStringLiteral("TXT_BES_SIRKET_KODU"), QStringLiteral("912"));
  EXPECT_EQ(d.get<QLineEdit>(QStringLiteral("TXT_BES_SIRKET_ADI")).text(), "Dokuz Yüz On İki Emeklilik");
  f.davranis().setChanged(false);
}

// Escape closes the form by the same question as a change of row. After Yes the number is stored
// first and the form then goes.
TEST_F(SigortaliPersonelEkraniTest, EscKaydedilmemisDegisiklikteSorarEvetKaydeder) {
  kisiEkle(1, "Ali", "Kaya", 2);
  Frm_PersonelBilgileriSGK f(kYazma);
  FormDriver d(&f);
  d.typeInto(QStringLiteral("TXT_CEP_TELEFONU"), QStringLiteral("7"));
  answers().answer(Answer::Yes);
  d.key(Qt::Key_Escape);
  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_EQ(answers().messages()[0].request.text, Frm_PersonelBilgileriSGK::kDegisiklikSorusu);
  EXPECT_EQ(metin(1, "Per_Cep_Tel"), "7");
  EXPECT_FALSE(f.isVisible());
}

TEST_F(SigortaliPersonelEkraniTest, IlVeIlceKayitliHaliyleGelirKirpilmisYazilir) {
  // The shipped provinces and districts.
  kisiEkle(1, "Ali", "Kaya", 2, {{"Per_Il", "ANKARA"}, {"Per_Ilce", "ÇANKAYA"}});
  Frm_PersonelBilgileriSGK f(kYazma);
  FormDriver d(&f);
  EXPECT_EQ(liste(f, "CMB_NUFUS_ILI")->currentText(), "ANKARA         ") << "province entries are 15 characters";
  EXPECT_EQ(liste(f, "CMB_NUFUS_ILCESI")->currentText(), "ÇANKAYA") << "the province's districts are listed first";
  // findText wants the whole entry by default, so the five letters are filled up with ten spaces
  // to the 15 characters of the list.
  const int izmir = liste(f, "CMB_NUFUS_ILI")->findText(QStringLiteral("İZMİR          "));
  ASSERT_GT(izmir, 0);
  liste(f, "CMB_NUFUS_ILI")->setCurrentIndex(izmir);
  // setCurrentIndex does not send activated, which Qt keeps for a choice made by the user. Without
  // this line the districts would still be those of the province before.
  emit liste(f, "CMB_NUFUS_ILI")->activated(izmir);
  EXPECT_EQ(liste(f, "CMB_NUFUS_ILCESI")->itemText(0), "");
  const int konak = liste(f, "CMB_NUFUS_ILCESI")->findText(QStringLiteral("KONAK"));
  // Entry 0 is the empty one and -1 means not found, so a real district lies above 0.
  ASSERT_GT(konak, 0);
  liste(f, "CMB_NUFUS_ILCESI")->setCurrentIndex(konak);
  d.click(QStringLiteral("CMD_KAYIT"));
  // Read with sutun() and not with metin(), which would trim the text itself and hide spaces left
  // over from the list.
  EXPECT_EQ(sutun(1, "Per_Il").toString(), "İZMİR") << "stored trimmed";
  EXPECT_EQ(sutun(1, "Per_Ilce").toString(), "KONAK");
}

}  // namespace sigortalipersonelekrani_testleri
