#pragma once
// A person's month for the earnings tests without a database: the month's constants set by the
// test (the 2025 figures by default), the run's settings and a person of a kind.

#include <gtest/gtest.h>

#include "engine/AySabitleri.h"
#include "engine/HesapAdimlari.h"
#include "engine/HesapAyarlari.h"
#include "engine/KisiHesabi.h"
#include "platform/money/Para.h"

namespace mvx::test {

// An amount from its text in the C form ("1234.56").
inline Para tl(const char* metin) { return *Para::fromCText(QString::fromLatin1(metin)); }

// The 2025 constants the earnings read, first half (months 1..6) or second half, as the official
// figures give them.
inline Sabitler::SabitBilgileri Sabit2025(bool ikinciYari = false) {
  Sabitler::SabitBilgileri s;
  s.Sb_Maas_Katsayisi = ikinciYari ? 1.170211 : 1.012556;
  s.Sb_Gucluk_Katsayisi = ikinciYari ? 0.371113 : 0.321115;
  s.Sb_Taban_Aylik_Katsayi = ikinciYari ? 18.316014 : 15.848415;
  s.Sb_Taban_Aylik_Gosterge = Para(1000);
  s.Sb_Kidem_Aylik_Puani = Para(20);
  s.Sb_En_Yuksek_Devlet_Memuru_Gostergesi = Para(9500);
  s.Sb_IlaveOdeme_Gostergesi = 15965;
  s.Sb_Aile_Yardimi = Para(2273);
  s.Sb_Cocuk_Yardimi = Para(250);
  s.Sb_Max_Cocuk_Yardimi_Sayisi = Para(10);
  s.Sb_Emekli_Kesenek_Personel = Para(16);
  s.Sb_Emekli_Kesenek_Devlet = Para(20);
  s.Sb_SendikaYardimi = Para(707);
  s.Sb_SendikaYardimiAylari = QStringLiteral("111111111111");
  s.Sb_YabanciDil_Gostergesi1 = Para(1200);
  s.Sb_YabanciDil_GostergesiA2 = Para(900);
  s.Sb_YabanciDil_Gostergesi2 = Para(600);
  s.Sb_YabanciDil_Gostergesi3 = Para(300);
  s.Sb_YabanciDil_Gostergesi4 = Para(750);
  s.Sb_YabanciDil_GostergesiDB = Para(500);
  s.Sb_YabanciDil_GostergesiDC = Para(250);
  s.Sb_Rapor_Orani = Para(25);
  s.Sb_Rapor_Siniri = Para(7);
  s.Sb_AsgariUcretBrutTutar = Para::fromTenThousandths(260055000);  // 26005.50
  s.Sb_SGKYaslilikPrimiDevlet = 11;
  s.Sb_SGKYaslilikPrimiKisi = 9;
  s.Sb_SGKSaglikPrimiDevlet = 7.5f;
  s.Sb_SGKSaglikPrimiKisi = 5;
  s.Sb_SGKKisaVadeliDevlet = 2;
  s.Sb_Issizlik_Dev = Para(2);
  s.Sb_Issizlik_Per = Para(1);
  return s;
}

// The period, the month and the settings of one calculation (a normal month of 2025 by default).
struct KazancOrtami {
  Donem donem;
  Hesaplama::AyVerileri ay;
  Hesaplama::HesapAyarlari ayarlar;

  explicit KazancOrtami(int ayNo = 3, int yil = 2025) {
    donem.CalismaYili = QString::number(yil);
    donem.Ay = ayNo;
    donem.GorevGrubu = QStringLiteral("1");
    ay.HesapAyi = ayNo;
    ay.GostergeAyi = ayNo;
    ay.SabitVar = true;
    ay.Sabit.elle() = Sabit2025(ayNo >= 7);
  }
  Hesaplama::HesapBaglami b() const { return {donem, ay, ayarlar}; }

  // A run that leaves earnings row `satir` out.
  void kazancDisi(Hesaplama::KazancSatiri satir) {
    ayarlar.HesaplamaModu = true;
    ayarlar.Kalemler.Kazanc[size_t(int(satir) - 1)] = false;
  }
  void kesintiDisi(Hesaplama::KesintiSatiri satir) {
    ayarlar.HesaplamaModu = true;
    ayarlar.Kalemler.Kesinti[size_t(int(satir) - 1)] = false;
  }
};

// A person of kind `tur` in a normal month, calculated in full.
inline Hesaplama::KisiHesabi Kisi(int tur = 0, qint32 no = 1, int ay = 3) {
  Hesaplama::KisiHesabi h;
  h.Tur = Hesaplama::HesapTuru::Normal;
  h.HesapAyi = h.EsasAy = ay;
  h.HesapPersonelNo = no;
  h.Personel.Per_Sira_No = no;
  h.Personel.Per_Ay = ay;
  h.Personel.Per_Ucretli = h.PersonelTuru = tur;
  h.Sonuc.Per_Sira_No = no;
  h.Sonuc.Per_Ay = ay;
  return h;
}

}  // namespace mvx::test
