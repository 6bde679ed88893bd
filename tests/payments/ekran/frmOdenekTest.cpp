// The personnel allowance screen offscreen: the class list and its default, the amounts that
// follow the boxes, a typed stamp moving the net, the selection's totals, and the bank list's
// mail offered as the bank list screen offers it.

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "../OdemeVeritabani.h"
#include "../Tutar.h"
#include "bank/ekran/BankaKancalari.h"
#include "common/durum/Durum.h"
#include "payments/ekran/frmOdenek.h"
#include "platform/grid/view/GridView.h"
#include "platform/report/Report.h"
#include "platform/ui/TestDriver.h"
#include "support/IzgaraSurucusu.h"

namespace {

using mvx::ui::test::FormDriver;
using namespace Odeme;

class PersonelOdenegiEkrani : public mvx::test::OdemeVeritabani {
 protected:
  void SetUp() override {
    OdemeVeritabani::SetUp();
    sabit().execute(QStringLiteral("DELETE FROM Tanimlamalar WHERE T_Tanim_Grup = 'Sınıflar'"));
    for (int kod = 1; kod <= 6; ++kod)
      mvx::test::tabloyaSatirEkle(sabit(), QStringLiteral("Tanimlamalar"),
                       {{"T_Tanim_Grup", QStringLiteral("Sınıflar")}, {"T_Tanim_Kod", kod},
                        {"T_Tanim_Aciklama", QStringLiteral("Sınıf %1").arg(kod)}});
    kisi(1, QStringLiteral("Ali"), QStringLiteral("Kaya"), {{"Per_Sinifi", 5}});
    kisi(2, QStringLiteral("Can"), QStringLiteral("Öz"), {{"Per_Sinifi", 5}});
    kisi(3, QStringLiteral("Ece"), QStringLiteral("Ak"), {{"Per_Sinifi", 5}});
    kisi(4, QStringLiteral("Nur"), QStringLiteral("Su"), {{"Per_Sinifi", 2}});
    // The institution's bank, without which the bank list is not made.
    durum().BordroDb.execute(QStringLiteral("INSERT INTO Sabit_BankaBilgileri (BankaSiraNo, BankaKodu, BankaAdi, "
                                            "BankaSubesi, BankaSubeKodu, BankaKurumHesapNo) VALUES (1, 1, "
                                            "'ZİRAAT BANKASI', 'KIZILAY', '0123', 'TR120001000123000000123456')"));
  }
  static EkranIstegi istek() {
    EkranIstegi i;
    i.formAdi = frmOdenek::kAd;
    i.haklar = EkranHaklari{true, true, frmOdenek::kAd};
    return i;
  }
};

TEST_F(PersonelOdenegiEkrani, OpensOnTheFifthClassAndTheTotalsFollowTheBoxes) {
  frmOdenek f(istek());
  FormDriver d(&f);
  EXPECT_TRUE(f.windowTitle().startsWith(QStringLiteral("PERSONEL ÖDENEK İŞLEMLERİ - MART/2024")));
  EXPECT_EQ(d.get<QComboBox>(QStringLiteral("cmbHizmetSinifi")).currentText(), QStringLiteral("Sınıf 5"));
  ASSERT_EQ(f.personel().maxRows(), 3);
  d.typeInto(QStringLiteral("txtBrutTutar"), QStringLiteral("1000"));
  d.typeInto(QStringLiteral("txtDamgaOrani"), QStringLiteral("7,59"));
  EXPECT_EQ(d.get<QLineEdit>(QStringLiteral("TxtDamgaVergisi")).text(), QStringLiteral("7,59"));
  EXPECT_EQ(f.tutar().net, P("992.41"));
  f.BilgiHazirla();
  EXPECT_EQ(f.dblBrut(), P("3000"));
  EXPECT_EQ(f.dblDamga(), P("22.77"));
  EXPECT_EQ(f.dblNet(), P("2977.23"));

  // A typed stamp moves the net with it.
  d.typeInto(QStringLiteral("TxtDamgaVergisi"), QStringLiteral("10"));
  EXPECT_EQ(f.tutar().net, P("990"));
  f.BilgiHazirla();
  EXPECT_EQ(f.dblNet(), P("2970"));

  // An unticked person leaves the selection.
  mvx::test::isaretiDegistir(*f.findChild<mvx::grid::GridView*>(QStringLiteral("vspPersonel")), 2, pSecim);
  f.BilgiHazirla();
  EXPECT_EQ(f.bilgi().maxRows(), 2);
  EXPECT_EQ(f.dblBrut(), P("2000"));
}

TEST_F(PersonelOdenegiEkrani, TheBankListTakesTheSelectionWithItsNet) {
  frmOdenek f(istek());
  FormDriver d(&f);
  d.typeInto(QStringLiteral("txtBrutTutar"), QStringLiteral("1000"));
  d.typeInto(QStringLiteral("txtDamgaOrani"), QStringLiteral("7,59"));
  d.get<QCheckBox>(QStringLiteral("chk_Liste")).setChecked(true);
  QStringList metinler;
  int belge = 0;
  f.setBankaOnizleyici([&](rpt::Report& r, QWidget*) {
    ++belge;
    for (int i = 0; i < r.document().count(); ++i)
      for (const rpt::Item& it : r.document().page(i).items)
        if (const rpt::TextItem* t = it.asText()) metinler << t->text;
  });
  // The persons have no account: the bank list's own question names them first; Yes goes on.
  answers().answer(mvx::ui::Answer::Yes);
  d.click(QStringLiteral("cmdBanka"));
  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_TRUE(answers().messages()[0].request.text.startsWith(
      QStringLiteral("Aşağıdaki personelin banka hesap numarası (IBAN) boş:\n1 - Ali Kaya")))
      << answers().messages()[0].request.text.toStdString();
  EXPECT_EQ(belge, 1);
  EXPECT_EQ(metinler.count(QStringLiteral("992,41")), 6);  // one line a person: the amount and the net
  EXPECT_TRUE(metinler.contains(QStringLiteral("2.977,23")));
  EXPECT_TRUE(metinler.contains(QStringLiteral("Tutar1"))) << metinler.join(u'|').toStdString();
}

// "E_Mail Gönder" is offered while the program has a bulk mail sender (the bank list screen's own
// condition); chosen, it hands the selection's list to that sender.
TEST_F(PersonelOdenegiEkrani, TheBankMailIsOfferedWithTheMailSenderAndSendsTheList) {
  {
    frmOdenek f(istek());
    EXPECT_FALSE(FormDriver(&f).get<QRadioButton>(QStringLiteral("optEMail")).isEnabled());
  }
  int gonderim = 0;
  QList<Banka::EPostaAlicisi> alicilar;
  Banka::Kancalar().epostaGonderici = [&](const QList<Banka::EPostaAlicisi>& a, QWidget*) {
    ++gonderim;
    alicilar = a;
  };
  ay(3, {{"Sb_Damga_Vergisi_Orani", 7.59}});  // the stamp rate box starts from it
  frmOdenek f(istek());
  FormDriver d(&f);
  ASSERT_TRUE(d.get<QRadioButton>(QStringLiteral("optEMail")).isEnabled());
  d.typeInto(QStringLiteral("txtBrutTutar"), QStringLiteral("1000"));
  d.get<QCheckBox>(QStringLiteral("chk_Liste")).setChecked(true);
  d.get<QRadioButton>(QStringLiteral("optEMail")).setChecked(true);
  int onizleme = 0;
  f.setBankaOnizleyici([&](rpt::Report&, QWidget*) { ++onizleme; });
  answers().answer(mvx::ui::Answer::Yes);  // the persons without an account, named: go on
  d.click(QStringLiteral("cmdBanka"));
  EXPECT_EQ(onizleme, 0);  // mailed, not previewed
  EXPECT_EQ(gonderim, 1);
  ASSERT_EQ(alicilar.size(), 1);
  EXPECT_EQ(alicilar[0].aciklama, QStringLiteral("Maaş Listesi"));
  EXPECT_TRUE(QFileInfo(alicilar[0].dosya).isFile()) << alicilar[0].dosya.toStdString();
}

// A button that finds no row to work on says why instead of doing nothing: no gross amount, no
// person ticked, no person in the list; the bank, the payroll and the voucher alike.
TEST_F(PersonelOdenegiEkrani, AButtonWithNoRowSaysWhyNothingWasDone) {
  frmOdenek f(istek());
  FormDriver d(&f);
  d.get<QCheckBox>(QStringLiteral("chk_Liste")).setChecked(true);
  int belge = 0;
  f.setBankaOnizleyici([&](rpt::Report&, QWidget*) { ++belge; });
  const auto son = [&] { return answers().messages().back().request; };

  answers().answer(mvx::ui::Answer::Ok);
  d.click(QStringLiteral("cmdBanka"));
  EXPECT_EQ(son().icon, mvx::ui::Icon::Warning);
  EXPECT_EQ(son().text, QStringLiteral("Banka işlemleri başlatılmadı.\n\nÖdenek tutarı girilmemiş. Önce \"Brüt "
                                       "Tutarı\" kutusuna bir kişiye ödenecek tutarı giriniz."));

  d.typeInto(QStringLiteral("txtBrutTutar"), QStringLiteral("1000"));
  d.click(QStringLiteral("Cmd_Isaretsiz"));
  answers().answer(mvx::ui::Answer::Ok);
  d.click(QStringLiteral("cmdBanka"));
  EXPECT_EQ(son().text, QStringLiteral("Banka işlemleri başlatılmadı.\n\nListede işaretli personel yok. Ödenek "
                                       "verilecek personeli işaretleyiniz."));
  answers().answer(mvx::ui::Answer::Ok);
  d.click(QStringLiteral("cmdBordro"));
  EXPECT_TRUE(son().text.startsWith(QStringLiteral("Ödenek bordrosu hazırlanmadı.\n\nListede işaretli personel yok.")));
  answers().answer(mvx::ui::Answer::Ok);
  d.click(QStringLiteral("cmdNakit"));
  EXPECT_TRUE(son().text.startsWith(QStringLiteral("Ödenek nakit fişi hazırlanmadı.\n\nListede işaretli personel yok.")));
  EXPECT_EQ(belge, 0);

  f.personel().setMaxRows(0);
  answers().answer(mvx::ui::Answer::Ok);
  d.click(QStringLiteral("cmdBanka"));
  EXPECT_EQ(son().text, QStringLiteral("Banka işlemleri başlatılmadı.\n\nListede personel yok. \"Personel Türü\" "
                                       "seçerek ödenek verilecek personeli listeleyiniz."));
  EXPECT_EQ(answers().messages().size(), 5u);
}

// The stamp rate box opens at the month's own rate (7,59 per mille), so a gross typed alone pays
// 1.000,00 - 7,59; a rate emptied or 0 is refused by name by every document, which prints and pays
// nothing, instead of paying net = gross.
TEST_F(PersonelOdenegiEkrani, TheStampRateStartsFromTheMonthsAndAnEmptyOneIsRefusedByName) {
  ay(3, {{"Sb_Damga_Vergisi_Orani", 7.59}});
  frmOdenek f(istek());
  FormDriver d(&f);
  EXPECT_EQ(d.get<QLineEdit>(QStringLiteral("txtDamgaOrani")).text(), QStringLiteral("7,5900"));
  d.typeInto(QStringLiteral("txtBrutTutar"), QStringLiteral("1000"));
  EXPECT_EQ(f.tutar().net, P("992.41"));
  f.BilgiHazirla();
  EXPECT_EQ(f.dblNet(), P("2977.23"));

  int belge = 0;
  f.setBankaOnizleyici([&](rpt::Report&, QWidget*) { ++belge; });
  d.get<QCheckBox>(QStringLiteral("chk_Liste")).setChecked(true);
  const QString red = QStringLiteral("MART ayının (Ocak–Haziran 2024) ödenek hesabı için yazılan Damga Vergisi Oranı "
                                     "(Binde) boş ya da sıfır. Bu oran kanunla belirlenmiştir; girilmeden ödenek hesabı "
                                     "yapılamaz. Oranı ekrandaki kutuya yazınız.");
  for (const char* oran : {"", "0"}) {
    if (*oran)
      d.typeInto(QStringLiteral("txtDamgaOrani"), QString::fromLatin1(oran));
    else
      d.get<QLineEdit>(QStringLiteral("txtDamgaOrani")).clear();
    answers().answer(mvx::ui::Answer::Ok);
    d.click(QStringLiteral("cmdBordro"));
    EXPECT_EQ(answers().messages().back().request.text, QStringLiteral("Ödenek bordrosu hazırlanmadı.\n\n") + red);
    answers().answer(mvx::ui::Answer::Ok);
    d.click(QStringLiteral("cmdBanka"));
    EXPECT_EQ(answers().messages().back().request.text, QStringLiteral("Banka işlemleri başlatılmadı.\n\n") + red);
    EXPECT_EQ(f.bilgi().maxRows(), 0);
    EXPECT_EQ(f.dblNet(), Para());
  }
  EXPECT_EQ(belge, 0);
}

}  // namespace
