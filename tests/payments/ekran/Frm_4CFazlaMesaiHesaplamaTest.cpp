// The overtime screen offscreen: hours typed in the grid are cut to the limit and computed, the
// question before stored rows are replaced, the cancel, a bad hour count, and the SGK file with
// its questions.

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "../OdemeVeritabani.h"
#include "../Tutar.h"
#include "payments/ekran/Frm_4CFazlaMesaiHesaplama.h"
#include "platform/grid/view/GridView.h"
#include "platform/report/Report.h"
#include "platform/ui/TestDriver.h"
#include "support/IzgaraSurucusu.h"

namespace {

using mvx::ui::Answer;
using mvx::ui::test::FormDriver;
using namespace Odeme;

class FazlaMesaiEkrani : public mvx::test::OdemeVeritabani {
 protected:
  void SetUp() override {
    OdemeVeritabani::SetUp();
    // March 2024 with the minimum wage every wage payment of the month takes its exemptions by.
    ay(3, {{"Sb_SGKYaslilikPrimiDevlet", 11},
           {"Sb_SGKSaglikPrimiDevlet", 7.5},
           {"Sb_SGKKisaVadeliDevlet", 2},
           {"Sb_SGKYaslilikPrimiKisi", 9},
           {"Sb_SGKSaglikPrimiKisi", 5},
           {"Sb_AsgariUcretBrutTutar", 20002.50},
           {"Sb_SGKAsgariUcret", 17002.12},
           {"Sb_Damga_Vergisi_Orani", 7.59},  // the stamp rate box starts from it
           {"Sb_SSK_Isyeri_Sicil_No", QStringLiteral("28511010112345601234567")}});
    satir(QStringLiteral("Sabit_Gelir_Vergisi_Dilimleri"), {{"Sb_Ay", 3}, {"Sb_Key", 1}, {"Sb_Bitis", 110000}, {"Sb_Yuzde", 15}});
    satir(QStringLiteral("Sabit_Gelir_Vergisi_Dilimleri"), {{"Sb_Ay", 3}, {"Sb_Key", 2}, {"Sb_Bitis", 0}, {"Sb_Yuzde", 20}});
    kisi(1, QStringLiteral("Ali"), QStringLiteral("Kaya"), {{"Per_Ucretli", 7}, {"Per_TcKimlikNo", "11111111110"}});
    kisi(2, QStringLiteral("Can"), QStringLiteral("Öz"), {{"Per_Ucretli", 7}});
  }
  static EkranIstegi istek() {
    EkranIstegi i;
    i.formAdi = Frm_4CFazlaMesaiHesaplama::kAd;
    i.haklar = EkranHaklari{true, true, Frm_4CFazlaMesaiHesaplama::kAd};
    return i;
  }
  mvx::grid::GridView& izgara(Frm_4CFazlaMesaiHesaplama& f) {
    return *f.findChild<mvx::grid::GridView*>(QStringLiteral("vspPersonel"));
  }
  qint64 kayitSayisi() const { return deger(QStringLiteral("SELECT COUNT(*) FROM Personel_FazlaMesai")).toLongLong(); }
};

TEST_F(FazlaMesaiEkrani, TypedHoursAreCutToTheLimitComputedAndStored) {
  Frm_4CFazlaMesaiHesaplama f(istek());
  FormDriver d(&f);
  EXPECT_EQ(f.personel().text(1, fmSecim), QStringLiteral("0"));  // nothing ticked on opening
  mvx::test::hucreyeYaz(izgara(f), 1, fmSaatUcreti, QStringLiteral("100"));
  mvx::test::hucreyeYaz(izgara(f), 1, fmSaat, QStringLiteral("60"));  // the limit is 50
  EXPECT_EQ(f.personel().text(1, fmSaat), QStringLiteral("050"));
  EXPECT_EQ(f.personel().text(1, fmBrut), QStringLiteral("5.000,00"));
  EXPECT_EQ(deger(QStringLiteral("SELECT toplamUcret FROM Personel_FazlaMesai WHERE Per_No = 1")),
            QVariant(QStringLiteral("5000,00")));

  answers().answer(Answer::Ok);
  mvx::test::hucreyeYaz(izgara(f), 1, fmSaat, QStringLiteral("on"));
  EXPECT_EQ(answers().messages().back().request.text, QStringLiteral("Lütfen fazla mesai saatini tam sayı olarak giriniz."));
  EXPECT_EQ(f.personel().text(1, fmSaat), QStringLiteral("050"));

  // "Hesapla" asks once before the stored row is replaced; No keeps it.
  answers().answer(Answer::No);
  d.click(QStringLiteral("cmdHesapla"));
  EXPECT_EQ(answers().messages().back().request.text,
            QStringLiteral("Bu ayın kayıtlı 1 kişilik fazla mesai hesabı yeniden hesaplanarak değiştirilecek. Devam edilsin mi?"));
  EXPECT_EQ(kayitSayisi(), 1);

  // Cancel keeps the wage and hours only.
  answers().answer(Answer::Yes);
  d.click(QStringLiteral("cmdHesapIptal"));
  EXPECT_EQ(f.personel().text(1, fmBrut), QString());
  EXPECT_EQ(f.personel().text(1, fmSaat), QStringLiteral("050"));
  EXPECT_TRUE(deger(QStringLiteral("SELECT toplamUcret FROM Personel_FazlaMesai WHERE Per_No = 1")).isNull());
}

TEST_F(FazlaMesaiEkrani, TheSgkFileAsksBeforeEmptyValuesAndAReplacedFile) {
  Frm_4CFazlaMesaiHesaplama f(istek());
  FormDriver d(&f);
  mvx::test::hucreyeYaz(izgara(f), 1, fmSaatUcreti, QStringLiteral("100"));
  mvx::test::hucreyeYaz(izgara(f), 1, fmSaat, QStringLiteral("10"));
  d.click(QStringLiteral("CMD_LISTELER"));
  d.get<QLineEdit>(QStringLiteral("txtDosyaAdi")).clear();
  answers().answer(Answer::Ok);
  d.click(QStringLiteral("CMD_XML_HAZIRLA"));
  EXPECT_EQ(answers().messages().back().request.text, QStringLiteral("Lütfen Dosya Adını Giriniz."));

  const QString klasor = durum().donem.ProgramYolu;
  d.typeInto(QStringLiteral("txtDosyaAdi"), QStringLiteral("Mart"));
  d.typeInto(QStringLiteral("txtDosyaDizini"), klasor);
  answers().answer(Answer::Yes);  // the workplace values are empty: write all the same
  answers().answer(Answer::Ok);   // written
  d.click(QStringLiteral("CMD_XML_HAZIRLA"));
  const QString yol = QDir(klasor).filePath(QStringLiteral("Mart.XML"));
  EXPECT_TRUE(answers().messages().at(answers().messages().size() - 2).request.text.startsWith(
      QStringLiteral("SGKLST")));
  EXPECT_EQ(answers().messages().back().request.text, yol + QStringLiteral(" İsimli Dosyanız Hazırlanmıştır. (1 kişi)"));
  ASSERT_TRUE(QFile::exists(yol));

  // Again: asked before the file is replaced; No leaves it.
  QFile(yol).resize(3);
  answers().answer(Answer::Yes);
  answers().answer(Answer::No);
  d.click(QStringLiteral("CMD_XML_HAZIRLA"));
  EXPECT_EQ(answers().messages().back().request.text, yol + QStringLiteral(" dosyası zaten var. Üzerine yazılsın mı?"));
  EXPECT_EQ(QFileInfo(yol).size(), 3);
}

// "Bordro" prints the ticked rows of the grid as the screen computed them; the printed wages add up
// to the printed total.
TEST_F(FazlaMesaiEkrani, ThePayrollPrintsTheTickedComputedRows) {
  Frm_4CFazlaMesaiHesaplama f(istek());
  FormDriver d(&f);
  EXPECT_TRUE(d.get<QPushButton>(QStringLiteral("cmdBordro")).isEnabled());
  mvx::test::hucreyeYaz(izgara(f), 1, fmSaatUcreti, QStringLiteral("100"));
  mvx::test::hucreyeYaz(izgara(f), 1, fmSaat, QStringLiteral("40"));
  mvx::test::hucreyeYaz(izgara(f), 2, fmSaatUcreti, QStringLiteral("100"));
  mvx::test::hucreyeYaz(izgara(f), 2, fmSaat, QStringLiteral("10"));
  f.personel().setText(1, fmSecim, QStringLiteral("1"));
  auto rapor = f.bordroRaporu();
  rapor->run();
  ASSERT_EQ(rapor->document().count(), 1);
  const rpt::Page& s = rapor->document().page(0);
  // Only the ticked row: 40 hours at 100.
  ASSERT_EQ(s.texts(QStringLiteral("fldAdiSoyadi")).size(), 1u);
  EXPECT_EQ(s.text(QStringLiteral("fldAdiSoyadi")), QStringLiteral("Ali Kaya"));
  EXPECT_EQ(s.text(QStringLiteral("fldUcret")), QStringLiteral("4.000,00"));
  EXPECT_EQ(s.text(QStringLiteral("fldUcretToplami")), QStringLiteral("4.000,00"));

  f.personel().setText(2, fmSecim, QStringLiteral("1"));
  rapor = f.bordroRaporu();
  rapor->run();
  const rpt::Page& iki = rapor->document().page(0);
  EXPECT_EQ(iki.text(QStringLiteral("fldUcret"), 1), QStringLiteral("1.000,00"));
  EXPECT_EQ(iki.text(QStringLiteral("fldUcretToplami")), QStringLiteral("5.000,00"));
}

}  // namespace

