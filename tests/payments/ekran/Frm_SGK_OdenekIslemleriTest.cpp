// The education allowance screen offscreen: the list of the kind, the calculation and what it
// stores, a hand-edited employee share, the write right, the cancel question, the settings kept on
// closing and the voucher frame.

#include <QCheckBox>
#include <QFile>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "../OdemeVeritabani.h"
#include "../Tutar.h"
#include "payments/ekran/Frm_SGK_OdenekIslemleri.h"
#include "payments/OdemeAyarlari.h"
#include "platform/grid/view/GridView.h"
#include "platform/ui/TestDriver.h"
#include "support/IzgaraSurucusu.h"

namespace {

using mvx::ui::Answer;
using mvx::ui::test::FormDriver;
using namespace Odeme;

// Drives the education allowance screen against a test database with two persons of the default
// kind and one of another kind. Most tests enter the same gross and stamp rate, press calculate,
// and compare the grid with what was stored in Personel_Egitim_Odenegi. The month's premium rates
// from SetUp() and the amounts from tutarlariGir() together fix the expected figures, so changing
// either moves the net amounts and the voucher. Answers to message boxes are queued before the
// click that raises them.
class EgitimOdenegiEkrani : public mvx::test::OdemeVeritabani {
 protected:
  void SetUp() override {
    OdemeVeritabani::SetUp();
    ay(3, {{"Sb_SGKYaslilikPrimiDevlet", 11},
           {"Sb_SGKSaglikPrimiDevlet", 7.5},
           {"Sb_SGKKisaVadeliDevlet", 2},
           {"Sb_SGKYaslilikPrimiKisi", 9},
           {"Sb_SGKSaglikPrimiKisi", 5}});
    // The apostrophe in the surname would end a quoted SQL literal early, so this person also
    // checks that names get through the database unharmed.
    kisi(1, QStringLiteral("Ayşe"), QStringLiteral("O'Brien"));
    // The flag frees this person from the employee's health share, which makes the net 50 higher
    // than person 1's.
    kisi(2, QStringLiteral("Can"), QStringLiteral("Şahin"), {{"Per_VazifeHarpMalulu", 1}});
    kisi(3, QStringLiteral("Deniz"), QStringLiteral("Yıldız"), {{"Per_Ucretli", 7}});
  }
  // Passing false takes away the write right and leaves the first right in place.
  static EkranIstegi istek(bool yazma = true) {
    EkranIstegi i;
    i.formAdi = Frm_SGK_OdenekIslemleri::kAd;
    i.haklar = EkranHaklari{true, yazma, Frm_SGK_OdenekIslemleri::kAd};
    return i;
  }
  // The column name is put into the statement text because SQL cannot bind an identifier; the
  // person number is bound. Pass a literal column name of that table.
  Para saklanan(int no, const char* alan) const {
    return MGenel::NullToCurrency(
        deger(QStringLiteral("SELECT %1 FROM Personel_Egitim_Odenegi WHERE Per_Sira_No = ?").arg(QLatin1String(alan)),
              {no}));
  }
  qint64 kayitSayisi() const { return deger(QStringLiteral("SELECT COUNT(*) FROM Personel_Egitim_Odenegi")).toLongLong(); }
  mvx::grid::GridView& izgara(Frm_SGK_OdenekIslemleri& f) {
    return *f.findChild<mvx::grid::GridView*>(QStringLiteral("vspPersonel"));
  }
  // Gives a net of 1000 - 90 - 50 - 7.59 = 852.41: pension 9% and health 5% from the employee,
  // stamp 7,59 per mille. The BES box is cleared so that its deduction does not enter the figure.
  static void tutarlariGir(FormDriver& d) {
    d.typeInto(QStringLiteral("TXT_BRUT_TUTAR"), QStringLiteral("1000"));
    d.typeInto(QStringLiteral("txtDamgaVergiOrani"), QStringLiteral("7,59"));
    d.get<QCheckBox>(QStringLiteral("CHK_BES_KESINTISI_VAR")).setChecked(false);
  }
};

TEST_F(EgitimOdenegiEkrani, CalculatesAndStoresTheTickedPersonsOfTheKind) {
  Frm_SGK_OdenekIslemleri f(istek());
  FormDriver d(&f);
  EXPECT_EQ(f.windowTitle(), QStringLiteral("EĞİTİM ÖDENEĞİ HESAPLAMA"));
  ASSERT_EQ(f.personel().maxRows(), 2);
  EXPECT_EQ(f.personel().text(1, eAdSoyad), QStringLiteral("Ayşe O'Brien"));
  tutarlariGir(d);
  d.click(QStringLiteral("cmdHesapla"));
  // Gross plus the state's shares of 11%, 7.5% and 2%: 1000 + 110 + 75 + 20.
  EXPECT_EQ(f.personel().text(1, eGelirToplami), QStringLiteral("1.205,00"));
  EXPECT_EQ(f.personel().text(1, eNet), QStringLiteral("852,41"));
  // An exempt share is left blank and not shown as zero; the net stored below is then 852.41 + 50.
  EXPECT_EQ(f.personel().text(2, eSaglikKisi), QString());
  EXPECT_EQ(saklanan(1, "Per_NetTutar"), P("852.41"));
  EXPECT_EQ(saklanan(2, "Per_NetTutar"), P("902.41"));

  // The other kind lists its own persons.
  d.click(QStringLiteral("OPT_UCRETLI_7"));
  // Person 3, the one set up with Per_Ucretli 7, replaces the first two in the list.
  ASSERT_EQ(f.personel().maxRows(), 1);
  EXPECT_EQ(f.personel().text(1, eNo), QStringLiteral("3"));
}

TEST_F(EgitimOdenegiEkrani, AnEditedEmployeeShareIsStoredAtOnceAndABadAmountIsRefused) {
  Frm_SGK_OdenekIslemleri f(istek());
  FormDriver d(&f);
  tutarlariGir(d);
  d.click(QStringLiteral("cmdHesapla"));
  mvx::test::hucreyeYaz(izgara(f), 1, eYaslilikKisi, QStringLiteral("100"));
  // The share rises from 90 to 100, so the net falls by 10. The income total holds the state's
  // shares and does not move.
  EXPECT_EQ(f.personel().text(1, eNet), QStringLiteral("842,41"));
  EXPECT_EQ(f.personel().text(1, eGelirToplami), QStringLiteral("1.205,00"));
  EXPECT_EQ(saklanan(1, "Per_NetTutar"), P("842.41"));
  EXPECT_EQ(saklanan(1, "Per_YaslilikPrimiKisi"), P("100"));

  answers().answer(Answer::Ok);
  mvx::test::hucreyeYaz(izgara(f), 1, eYaslilikKisi, QStringLiteral("12.5"));
  // Exactly one message shows that the calculation and the accepted edit before it raised none.
  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_EQ(answers().messages().back().request.text,
            QStringLiteral("Lütfen geçerli bir tutar giriniz (örnek: 1.234,56)."));
  // The cell goes back to the last accepted amount, and the stored value agrees with it.
  EXPECT_EQ(f.personel().text(1, eYaslilikKisi), QStringLiteral("100,00"));
  EXPECT_EQ(saklanan(1, "Per_YaslilikPrimiKisi"), P("100"));
}

TEST_F(EgitimOdenegiEkrani, WithoutTheWriteRightItCalculatesButStoresNothing) {
  Frm_SGK_OdenekIslemleri f(istek(false));
  FormDriver d(&f);
  tutarlariGir(d);
  answers().answer(Answer::Ok);
  d.click(QStringLiteral("cmdHesapla"));
  EXPECT_EQ(answers().messages().back().request.text,
            QStringLiteral("Değişiklik yapma yetkiniz yok. Lütfen sistem yetkilisi ile görüşünüz"));
  // The refusal concerns storing alone: the grid is still filled, but the table stays empty.
  EXPECT_EQ(f.personel().text(1, eNet), QStringLiteral("852,41"));
  EXPECT_EQ(kayitSayisi(), 0);
}

TEST_F(EgitimOdenegiEkrani, AnEmptyGrossSaysSo) {
  Frm_SGK_OdenekIslemleri f(istek());
  FormDriver d(&f);
  answers().answer(Answer::Ok);
  // Pressed without tutarlariGir(), so the gross box is still empty.
  d.click(QStringLiteral("cmdHesapla"));
  EXPECT_EQ(answers().messages().back().request.text, QStringLiteral("Brüt tutar girilmedi. Lütfen brüt tutarı giriniz."));
  EXPECT_EQ(kayitSayisi(), 0);
}

TEST_F(EgitimOdenegiEkrani, CancelAsksWithTheCountFirst) {
  Frm_SGK_OdenekIslemleri f(istek());
  FormDriver d(&f);
  tutarlariGir(d);
  d.click(QStringLiteral("cmdHesapla"));
  answers().answer(Answer::No);
  d.click(QStringLiteral("cmdHesapIptal"));
  EXPECT_EQ(answers().messages().back().request.text,
            QStringLiteral("Seçili 2 kişinin eğitim ödeneği hesapları silinecek. Devam edilsin mi?"));
  // Answering No leaves both rows; after Yes the rows are gone and the grid cells are cleared too.
  EXPECT_EQ(kayitSayisi(), 2);
  answers().answer(Answer::Yes);
  d.click(QStringLiteral("cmdHesapIptal"));
  EXPECT_EQ(kayitSayisi(), 0);
  EXPECT_EQ(f.personel().text(1, eNet), QString());
}

TEST_F(EgitimOdenegiEkrani, TheSettingsAreKeptWhenTheScreenIsClosedAnyWay) {
  {
    // The inner block destroys the screen before the settings are read, so the values checked
    // below come from the file.
    Frm_SGK_OdenekIslemleri f(istek());
    FormDriver d(&f);
    d.get<QCheckBox>(QStringLiteral("CHK_BES_KESINTISI_VAR")).setChecked(false);
    d.click(QStringLiteral("CMD_LISTELER"));
    d.typeInto(QStringLiteral("txtKanunNo"), QStringLiteral("05510"));
    f.close();  // the window's own close, not the exit button
  }
  const OdemeAyarlari a = AyarlariOku(durum().donem.ProgramYolu, AyarDosyasi::EgitimOdenegi);
  EXPECT_FALSE(a.besKesintisi);
  EXPECT_EQ(a.kanunNo, QStringLiteral("05510"));
  // Each kind of payment has its own settings file, so closing this screen must not create the
  // overtime one.
  EXPECT_FALSE(QFile::exists(AyarDosyasiYolu(durum().donem.ProgramYolu, AyarDosyasi::FazlaMesai)));
}

TEST_F(EgitimOdenegiEkrani, TheVoucherFrameShowsTheTickedPersonsBalanced) {
  Frm_SGK_OdenekIslemleri f(istek());
  FormDriver d(&f);
  tutarlariGir(d);
  d.click(QStringLiteral("cmdHesapla"));
  // Both persons are ticked from the start, so one toggle takes person 2 out and the voucher holds
  // person 1's 1.000,00 gross.
  mvx::test::isaretiDegistir(izgara(f), 2, eSecim);  // person 2 left out
  f.cmdNakit_Click();
  EXPECT_TRUE(f.nakitPaneli()->isVisible());
  EXPECT_EQ(f.nakit().text(1, 15), QStringLiteral("1.000,00"));
  // Row 22 holds the totals of columns 15 and 16, and the two must be equal for the voucher to
  // balance.
  EXPECT_EQ(f.nakit().text(22, 15), QStringLiteral("2.417,59"));
  EXPECT_EQ(f.nakit().text(22, 16), QStringLiteral("2.417,59"));
  // click() is used because setChecked() would not emit clicked(). The 2% short-term premium then
  // joins the 11% pension share on row 2: 110 + 20 = 130, without opening the frame again.
  d.get<QCheckBox>(QStringLiteral("chkKisaVadeliYasliliktaCiksin")).click();
  EXPECT_EQ(f.nakit().text(2, 15), QStringLiteral("130,00"));
}

}  // namespace
