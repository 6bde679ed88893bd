// The simple deduction lists' forms: which run choices each shows, the choices reaching its list,
// and what could not be read named before the preview.

#include <QCheckBox>
#include <gtest/gtest.h>

#include "ListeVerisi.h"
#include "common/durum/Durum.h"
#include "deductions/ekran/DigerListeFormlari.h"
#include "platform/report/Report.h"
#include "platform/ui/TestDriver.h"

namespace digerlisteformlari_testleri {

using DigerListeler::Tur;
using mvx::ui::Answer;
using mvx::ui::test::FormDriver;
using listetest::para;

const EkranHaklari kHaklar{true, false, QStringLiteral("test")};

class DigerFormTesti : public listetest::ListeTesti {
 protected:
  QStringList yazdir(frmKesintiListesi& f, FormDriver& d, const QString& alan) {
    QStringList l;
    f.setOnizleyici([&](rpt::Report& r, QWidget*) {
      r.run();
      for (int p = 0; p < r.document().count(); ++p)
        for (const auto* t : r.document().page(p).texts(alan)) l << t->text;
    });
    d.click(QStringLiteral("Yazdir"));
    return l;
  }
};

TEST_F(DigerFormTesti, TheSuretyAndSickReportFormsShowNoRunChoicesTheOthersDo) {
  struct Durum {
    Tur tur;
    bool secenekler;
    const char* baslik;
  };
  for (const Durum& d : {Durum{Tur::Askerlik, true, "ASKERLİK KESİNTİ LİSTESİ"}, Durum{Tur::Lojman, true, "LOJMAN KESİNTİ LİSTESİ"},
                         Durum{Tur::Kefalet, false, "KEFALET LİSTESİ"}, Durum{Tur::Rapor, false, "RAPOR  KESİNTİ LİSTESİ"}}) {
    frmKesintiListesi f(d.tur, kHaklar);
    SCOPED_TRACE(d.baslik);
    EXPECT_EQ(f.findChild<QCheckBox*>(QStringLiteral("Chk_Maas")) != nullptr, d.secenekler);
    EXPECT_TRUE(f.windowTitle().startsWith(QString::fromUtf8(d.baslik) + QStringLiteral(" - ")));
  }
}

TEST_F(DigerFormTesti, TheMilitaryFormsChoicesReachItsList) {
  kisiEkle(1, QStringLiteral("ASKER"), QStringLiteral("BİR"));
  sonucEkle(1, kAy, {{"Per_AskerlikBorcu", para("10")}});
  sonucEkle(1, kAy, {{"Per_AskerlikBorcu", para("5")}}, QStringLiteral("Personel_Kistel"));
  frmKesintiListesi f(Tur::Askerlik, kHaklar);
  FormDriver d(&f);
  EXPECT_EQ(yazdir(f, d, QStringLiteral("Field9")), QStringList{"10,00"});
  d.click(QStringLiteral("Chk_Kistel"));
  EXPECT_EQ(yazdir(f, d, QStringLiteral("Field9")), QStringList{"15,00"});
}

TEST_F(DigerFormTesti, AMonthWithoutConstantsIsNamedAndDeductsFromNobody) {
  durum().BordroDb.execute(QStringLiteral("DELETE FROM Sabit_Bilgiler WHERE Sb_Ay = ?"), {kAy});
  kisiEkle(1, QStringLiteral("RAPORLU"), QStringLiteral("BİR"), {{"Per_Bu_Ay_Rapor_Gun", 2}});
  frmKesintiListesi f(Tur::Rapor, kHaklar);
  ASSERT_TRUE(f.liste().hazirla(ilerleme));
  ASSERT_EQ(f.liste().hatalar().size(), 1);
  EXPECT_TRUE(f.liste().hatalar()[0].contains(QStringLiteral("MART ayının sabit bilgileri oluşturulmamış")));
  // A month without its figures is refused as the salary run refuses it: no deduction is
  // worked out from a limit or a contract amount the month does not have.
  EXPECT_EQ(f.liste().satir(1), nullptr);
}

}  // namespace digerlisteformlari_testleri
