// The Form 1 selection as a user meets it: the persons of the month ticked, a person unticked with
// the space bar left out of the printed forms and back when ticked again, an empty month still
// opening the layout with nothing in it, a new opening after a month change listing the new
// month's persons.
#include "ListelerVerisi.h"

#include <QGroupBox>
#include <QPushButton>
#include <gtest/gtest.h>

#include "common/durum/Durum.h"
#include "lists/ekran/Form_MaliyeListeleri.h"
#include "lists/ekran/ListeEkranlari.h"
#include "platform/message/ScriptedAnswerer.h"
#include "platform/report/Report.h"
#include "platform/ui/TestDriver.h"
#include "shell/EkranKaydi.h"
#include "support/IzgaraSurucusu.h"
#include "support/TestDonemi.h"

namespace bildirimformu_testleri {

using namespace listelertest;
using mvx::ui::test::FormDriver;

class BildirimFormuTesti : public ListelerTesti {
 protected:
  // The first names printed (the boxes of the name item), one a form, in page order.
  static QStringList adlar(const rpt::Document& belge) {
    QStringList l;
    for (int s = 0; s < belge.count(); ++s) {
      QString ad;
      for (int k = 30; k <= 47; ++k) ad += belge.page(s).text(QStringLiteral("Field%1").arg(k));
      l << ad.trimmed();
    }
    return l;
  }
  // Runs "Liste Al" and keeps the document the preview would show; false when nothing was shown.
  static bool listeAl(Form_MaliyeListeleri& f, FormDriver& d, rpt::Document& belge) {
    bool gosterildi = false;
    f.setOnizleyici([&](rpt::Report& r, QWidget*) {
      r.run();
      belge.clear();
      belge.appendDocument(r.document());
      gosterildi = true;
    });
    d.click(QStringLiteral("Cmd_Tum_Liste"));
    return gosterildi;
  }
};

TEST_F(BildirimFormuTesti, TheTickedPersonsOfTheMonthGetAFormEach) {
  kisiEkle(2, QStringLiteral("VELİ"), QStringLiteral("ÖZ"));
  kisiEkle(1, QStringLiteral("AYŞE"), QStringLiteral("KAYA"));
  kisiEkle(3, QStringLiteral("ŞULE"), QStringLiteral("ARI"));
  kisiEkle(4, QStringLiteral("CAN"), QStringLiteral("ER"), 0, {}, 4);  // another month
  Form_MaliyeListeleri f({true, true, BildirimFormu::kFormAdi});
  FormDriver d(&f);
  // The whole title, though it holds a hyphen.
  EXPECT_EQ(f.windowTitle(), QStringLiteral("PERSONEL BİLDİRİM FORMU (FORM-1) - MART/2026"));
  EXPECT_FALSE(f.isMaximized());
  EXPECT_EQ(d.get<QPushButton>(QStringLiteral("Cmd_Tum_Liste")).text(), QStringLiteral("Liste Al"));
  EXPECT_FALSE(d.get<QPushButton>(QStringLiteral("cmdOnay")).isVisible());
  EXPECT_FALSE(f.secenekCercevesi()->isVisible());
  const mvx::grid::Sheet& g = f.liste().personel();
  ASSERT_EQ(g.maxRows(), 3);
  EXPECT_EQ(g.text(1, 1), QStringLiteral("1"));
  EXPECT_EQ(g.text(1, 2), QStringLiteral("AYŞE KAYA"));
  EXPECT_EQ(g.text(3, 2), QStringLiteral("ŞULE ARI"));
  for (int r = 1; r <= 3; ++r) EXPECT_EQ(g.text(r, 3), QStringLiteral("1"));

  rpt::Document belge;
  ASSERT_TRUE(listeAl(f, d, belge));
  EXPECT_EQ(adlar(belge), (QStringList{"AYŞE", "VELİ", "ŞULE"}));

  // Veli unticked with the space bar is left out; ticked again, back in his place.
  mvx::test::isaretiDegistir(*f.personelTablosu(), 2, 3);
  EXPECT_EQ(g.text(2, 3), QStringLiteral("0"));
  ASSERT_TRUE(listeAl(f, d, belge));
  EXPECT_EQ(adlar(belge), (QStringList{"AYŞE", "ŞULE"}));
  mvx::test::isaretiDegistir(*f.personelTablosu(), 2, 3);
  ASSERT_TRUE(listeAl(f, d, belge));
  EXPECT_EQ(adlar(belge), (QStringList{"AYŞE", "VELİ", "ŞULE"}));

  // A click on a heading sorts nothing.
  EXPECT_FALSE(f.liste().secim().baslikTiklandi(2));
  EXPECT_EQ(g.text(1, 2), QStringLiteral("AYŞE KAYA"));

  // Nobody ticked: the layout opens with no person's form.
  d.click(QStringLiteral("Cmd_Isaretsiz"));
  ASSERT_TRUE(listeAl(f, d, belge));
  EXPECT_LE(belge.count(), 1);
  EXPECT_EQ(adlar(belge).join(QString()), QString());
}

TEST_F(BildirimFormuTesti, AnEmptyMonthOpensTheLayoutAndANewOpeningReadsTheNewMonth) {
  kisiEkle(4, QStringLiteral("CAN"), QStringLiteral("ER"), 0, {}, 4);
  {
    Form_MaliyeListeleri f({true, true, BildirimFormu::kFormAdi});
    FormDriver d(&f);
    EXPECT_EQ(f.liste().personel().maxRows(), 0);
    rpt::Document belge;
    EXPECT_TRUE(listeAl(f, d, belge));
    EXPECT_LE(belge.count(), 1);
    EXPECT_EQ(adlar(belge).join(QString()), QString());
    d.click(QStringLiteral("Cmd_Cikis"));
    EXPECT_FALSE(f.isVisible());
  }
  mvx::test::testDonemi().Ay = 4;
  ListeEkranlari::Kaydet();
  QWidget* yeni = Ekranlar::Uret({BildirimFormu::kFormAdi, {}, {true, true, BildirimFormu::kFormAdi}, nullptr});
  auto* f = dynamic_cast<Form_MaliyeListeleri*>(yeni);
  ASSERT_TRUE(f);
  ASSERT_EQ(f->liste().personel().maxRows(), 1);
  EXPECT_EQ(f->liste().personel().text(1, 2), QStringLiteral("CAN ER"));
  delete yeni;
}

TEST_F(BildirimFormuTesti, WhatAFormCannotPrintIsSaidBeforeThePreview) {
  kisiEkle(1, QStringLiteral("AYŞE"), QStringLiteral("KAYA"));
  kisiEkle(1, QStringLiteral("AYŞE"), QStringLiteral("KAYA"), 0, {}, 1);  // her January
  // A cumulative base too large for its boxes.
  sonucEkle(1, 1, {{"Per_AylikGVmatrahi", para("1200000.00")}});
  Form_MaliyeListeleri f({true, true, BildirimFormu::kFormAdi});
  FormDriver d(&f);
  mvx::ui::ScriptedAnswerer cevaplar;
  cevaplar.answer(mvx::ui::Answer::Ok);
  bool uyarildiMi = false;
  rpt::Document belge;
  f.setOnizleyici([&](rpt::Report& r, QWidget*) {
    uyarildiMi = cevaplar.messages().size() == 1;
    r.run();
    belge.appendDocument(r.document());
  });
  d.click(QStringLiteral("Cmd_Tum_Liste"));
  EXPECT_TRUE(uyarildiMi);
  ASSERT_EQ(cevaplar.messages().size(), 1u);
  EXPECT_TRUE(cevaplar.messages()[0].request.text.contains(QStringLiteral("sığmıyor")))
      << cevaplar.messages()[0].request.text.toStdString();
  EXPECT_EQ(adlar(belge), QStringList{"AYŞE"});
}

}  // namespace bildirimformu_testleri
