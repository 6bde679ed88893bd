#pragma once
// The promotion screens' fixture: March 2024 with months 1..3 (coefficient 0.5), indicators of
// grades 5/3 (1000), 4/3 (1100) and 3/3 (1200), the title "Öğretmen" in duty group 1, and a teacher
// at 5/3 with 10 years of seniority (person 1).

#include "../TerfiVeritabani.h"
#include "shell/EkranKaydi.h"

namespace mvx::test {

class TerfiEkranVerisi : public TerfiVeritabani {
 protected:
  void SetUp() override {
    TerfiVeritabani::SetUp();
    aktifAy(3);
    for (int m = 1; m <= 3; ++m) ay(m);
    gosterge(3, 5, 3, 1000);
    gosterge(3, 4, 3, 1100);
    gosterge(3, 3, 3, 1200);
    satir(sabit(), QStringLiteral("GorevTanimlari"), {{"GorevGrubu", 1}, {"GorevKodu", "Öğretmen"}});
    satir(sabit(), QStringLiteral("GorevTanimlari"), {{"GorevGrubu", 1}, {"GorevKodu", "Müdür Yardımcısı"}});
    ogretmen(1, "Ayşe", "Kaya");
  }
  void ogretmen(int no, const char* ad, const char* soyad, QVariantMap ek = {}) const {
    QVariantMap s{{"Per_Ad", QString::fromUtf8(ad)}, {"Per_Soyad", QString::fromUtf8(soyad)}, {"Per_Gorev", "Öğretmen"},
                  {"Per_Derece", 5}, {"Per_Kademe", 3}, {"Per_Muktesep_Derece", 5}, {"Per_Muktesep_Kademe", 3},
                  {"Per_KidemYili", 10}};
    for (auto it = ek.begin(); it != ek.end(); ++it) s.insert(it.key(), it.value());
    kisi(no, s);
  }
  static EkranIstegi istek(const QString& ad, bool yazma = true, QVariantMap ozellikler = {}) {
    EkranIstegi i;
    i.formAdi = ad;
    i.ozellikler = std::move(ozellikler);
    i.haklar = EkranHaklari{true, yazma, ad};
    return i;
  }
};

}  // namespace mvx::test
