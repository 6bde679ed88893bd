// The severance screen offscreen: the ticked persons computed into the result list, the person
// left out named, the voucher filled and balanced, the calculator, and the stamp rate kept.

#include <QDateEdit>
#include <QLabel>
#include <gtest/gtest.h>

#include "../OdemeVeritabani.h"
#include "../Tutar.h"
#include "payments/ekran/Frm_4CTazminatHesaplama.h"
#include "platform/report/Report.h"
#include "platform/ui/TestDriver.h"

namespace {

using mvx::ui::Answer;
using mvx::ui::test::FormDriver;

class TazminatEkrani : public mvx::test::OdemeVeritabani {
 protected:
  void SetUp() override {
    OdemeVeritabani::SetUp();
    ay(3, {{"Sb_Maas_Katsayisi", 0.5}, {"Sb_SozlesmeliGeciciGosterge1", 1500}, {"Sb_Damga_Vergisi_Orani", 7.59}});
    kisi(1, QStringLiteral("Ali"), QStringLiteral("Kaya"),
         {{"Per_Ucretli", 7}, {"Per_Ise_Ilk_Giris_Tarihi", QDate(2010, 1, 1)}, {"Per_Emeklilik_Tarihi", QDate(2014, 12, 31)}});
    kisi(2, QStringLiteral("Can"), QStringLiteral("Öz"), {{"Per_Ucretli", 7}});
  }
  static EkranIstegi istek() {
    EkranIstegi i;
    i.formAdi = Frm_4CTazminatHesaplama::kAd;
    i.haklar = EkranHaklari{true, true, Frm_4CTazminatHesaplama::kAd};
    return i;
  }
};

TEST_F(TazminatEkrani, ComputesTheTickedPersonsAndFillsTheVoucher) {
  {
    Frm_4CTazminatHesaplama f(istek());
    FormDriver d(&f);
    ASSERT_EQ(f.personel().maxRows(), 2);
    f.cmdNakit_Click();  // nothing computed yet: nothing happens
    EXPECT_FALSE(f.bordroRaporu());
    EXPECT_FALSE(f.nakitPaneli()->isVisible());
    d.click(QStringLiteral("Command1"));
    answers().answer(Answer::Ok);
    d.click(QStringLiteral("cmdOnay"));
    EXPECT_EQ(answers().messages().back().request.text,
              QStringLiteral("Şu kişilerin tazminatı hesaplanamadı:\n2 Can Öz: işe giriş tarihi girilmemiş"));
    ASSERT_EQ(f.liste().maxRows(), 1);  // five whole years
    EXPECT_EQ(f.liste().text(1, 8), QStringLiteral("5"));
    EXPECT_EQ(f.liste().text(1, 11), QStringLiteral("3750,00"));
    // The stamp rate box starts from the month's 7,59 per mille: 3.750,00 x 7,59 / 1000 = 28,4625.
    EXPECT_EQ(f.liste().text(1, 13), QStringLiteral("28,46"));
    EXPECT_EQ(f.liste().text(1, 15), QStringLiteral("3721,54"));
    // The payroll prints the result list: the one computed person, the total as the line.
    auto rapor = f.bordroRaporu();
    ASSERT_TRUE(rapor);
    rapor->run();
    const rpt::Page& s = rapor->document().page(0);
    EXPECT_EQ(s.text(QStringLiteral("fldAdiSoyadi")), QStringLiteral("Ali Kaya"));
    EXPECT_EQ(s.text(QStringLiteral("fldTahakkukToplami")), QStringLiteral("3.750,00"));
    EXPECT_EQ(s.text(QStringLiteral("fldToplamTahakkukToplami")), QStringLiteral("3.750,00"));
    EXPECT_EQ(s.text(QStringLiteral("fldToplamNetTutar")), QStringLiteral("3.721,54"));
    d.click(QStringLiteral("cmdNakit"));
    EXPECT_TRUE(f.nakitPaneli()->isVisible());
    EXPECT_EQ(f.nakit().text(22, 15), QStringLiteral("7528,46"));
    EXPECT_EQ(f.nakit().text(22, 16), QStringLiteral("7528,46"));

    d.get<QDateEdit>(QStringLiteral("DTPicker3")).setDate(QDate(2020, 5, 20));
    d.get<QDateEdit>(QStringLiteral("DTPicker4")).setDate(QDate(2023, 9, 1));
    EXPECT_EQ(d.get<QLabel>(QStringLiteral("Label4")).text(), QStringLiteral("3 yıl, 3 ay, 12 gün."));
    d.typeInto(QStringLiteral("Text1"), QStringLiteral("7,59"));
    f.close();
  }
  EXPECT_EQ(MGenel::NullToCurrency(Odeme::TazminatOraniOku(durum().donem.ProgramYolu)), P("7.59"));
}

}  // namespace
