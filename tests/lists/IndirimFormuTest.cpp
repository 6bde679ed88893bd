// The relief and allowance list forms: their captions and boxes, the sort by surname, the list
// printed through each form.
#include "ListelerVerisi.h"

#include <QCheckBox>
#include <gtest/gtest.h>

#include "common/durum/Durum.h"
#include "deductions/ekran/MaasSecenekKutulari.h"
#include "lists/ekran/frmIndirimListesi.h"
#include "platform/report/Report.h"
#include "platform/ui/TestDriver.h"

namespace indirimformu_testleri {

using namespace listelertest;
using mvx::ui::test::FormDriver;
using Tur = frmIndirimListesi::Tur;

class IndirimFormTesti : public ListelerTesti {
 protected:
  void SetUp() override {
    ListelerTesti::SetUp();
    kisiEkle(1, QStringLiteral("ZEKİ"), QStringLiteral("AKIN"));
    kisiEkle(2, QStringLiteral("ALİ"), QStringLiteral("ŞEN"));
    kisiEkle(3, QStringLiteral("CEM"), QStringLiteral("BAL"));
    // Each amount is a fixed unit times the person's number, so a printed column reveals the row
    // order. By surname the persons come 1, 3, 2, and the pension unit of 2.00 prints as 2,00,
    // 6,00, 4,00. Number order would give 1, 2, 3 and first-name order 2, 3, 1, so neither can
    // pass for it.
    for (int n = 1; n <= 3; ++n)
      sonucEkle(n, kAy,
                {{"Per_OzelSigorta", QVariant::fromValue(tl("1.00") * n)}, {"Per_AylikIndirimToplami", QVariant::fromValue(tl("1.00") * n)},
                 {"Per_OHALtazminati", QVariant::fromValue(tl("10.00") * n)},
                 {"Per_Bireysel_Emeklilik", QVariant::fromValue(tl("2.00") * n)}});
  }
  static EkranHaklari haklar(Tur t) { return {true, true, frmIndirimListesi::FormAdi(t)}; }
};

TEST_F(IndirimFormTesti, EachFormPrintsItsListInTheOrderChosen) {
  struct Durum {
    Tur tur;
    const char* baslik;
    bool ekders;
    // The report field whose printed texts are compared with tutarlar, top row first.
    const char* alan;
    QStringList tutarlar;
  } durumlar[] = {
      {Tur::Vergi, "VERGİ İNDİRİMLERİ LİSTESİ - MART/2026", true, "Field9", {"1,00", "3,00", "2,00"}},
      {Tur::Sigorta, "SİGORTA İNDİRİMLERİ LİSTESİ (BİREYSEL EMEKLİLİK/ÖZEL SİGORTA) - MART/2026", false, "Field5",
       {"2,00", "6,00", "4,00"}},
      {Tur::EkTazminat, "EK TAZMİNAT LİSTESİ (OLAĞAN ÜSTÜ HAL TAZMİNATI) - MART/2026", false, "Field9",
       {"10,00", "30,00", "20,00"}},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.baslik);
    frmIndirimListesi f(d.tur, haklar(d.tur));
    FormDriver surucu(&f);
    EXPECT_EQ(f.windowTitle(), QString::fromUtf8(d.baslik));
    EXPECT_TRUE(f.kutular()->Chk_Maas->isChecked());
    // The box exists on the tax-relief form alone and its pointer is null on the other two, so the
    // test is for presence, not for a tick.
    EXPECT_EQ(f.kutular()->chk_EkDers != nullptr, d.ekders);
    QStringList basilan;
    // The callback stands in for the preview window: it runs the report itself and keeps the first
    // page's column. If printing never reaches it, basilan stays empty and the comparison below
    // fails.
    f.setOnizleyici([&](rpt::Report& r, QWidget*) {
      r.run();
      basilan = metinler(r.document().page(0), QString::fromLatin1(d.alan));
    });
    // "Soyadı Adı": AKIN, BAL, ŞEN — column 7, not the first names of column 2.
    surucu.click(QStringLiteral("Op4"));
    surucu.key(Qt::Key_F7);
    EXPECT_EQ(basilan, d.tutarlar);
  }
}

}  // namespace indirimformu_testleri
