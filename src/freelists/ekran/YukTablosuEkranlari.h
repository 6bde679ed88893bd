#pragma once
// The screens of the staff load table:
//   frmTablo1     "TABLO-1": the person grid of the institution, "&Tablo1" (F7) previews ArTablo1,
//                 "&Yük ve Kadro Formu 1" the load-and-cadre form, both from the ticked persons.
//   frmKrmTablo1  "TABLO 1": the same counts summed over the ticked institutions, one table in the
//                 chosen number of copies.
// And the registration of the subsystem's screens under their form names.

#include "common/ekran/ListeFormu.h"
#include "deductions/IcraNafakaListeleri.h"
#include "deductions/ekran/KurumListeFormu.h"
#include "freelists/YukTablosu.h"
#include "shell/EkranKaydi.h"

class QPushButton;

namespace YukTablosuDetay {
struct Motor {
  explicit Motor(const Donem& donem) : liste(donem) {}
  YukTablosu::YukTablosuListesi liste;
};
// Sets the all-institutions mode while the screen is open and gives the earlier value back.
struct TopluKurumModu {
  TopluKurumModu();
  ~TopluKurumModu();
  bool onceki;
};
struct KrmKurumlar {
  KrmKurumlar();
  IcraListeleri::KurumSecimi kurumlar;
};
}  // namespace YukTablosuDetay

class frmTablo1 : private YukTablosuDetay::Motor, public mvx::liste::ListeFormu {
 public:
  explicit frmTablo1(const EkranIstegi& istek, QWidget* parent = nullptr);

  YukTablosu::YukTablosuListesi& liste() { return Motor::liste; }
  QPushButton* cmdYukKadroFormu = nullptr;

  // "&Yük ve Kadro Formu 1": the cadre counts of the ticked persons, previewed.
  void cmdYukKadroFormu_Click();
};

class frmKrmTablo1 : private YukTablosuDetay::TopluKurumModu,
                     private YukTablosuDetay::KrmKurumlar,
                     public KurumListeFormu {
 public:
  explicit frmKrmTablo1(const EkranHaklari& haklar, QWidget* parent = nullptr);

  IcraListeleri::KurumSecimi& kurumSecimi() { return KrmKurumlar::kurumlar; }
  QPushButton* cmdYukKadroFormu = nullptr;
  // The counts of the last run.
  const YukTablosu::Sayilar& sayilar() const { return sayilar_; }

  void cmdYukKadroFormu_Click();

 protected:
  IcraListeleri::KrmSonuc calistir(int nusha, mvx::liste::ListeIlerleme& ilerleme) override;

 private:
  YukTablosu::Tur tur_ = YukTablosu::Tur::Tablo;
  YukTablosu::Sayilar sayilar_;
};

namespace SerbestListeEkranlari {
// The staff load table's and the bulk listings' screens.
void YukTablosuKaydet();
}  // namespace SerbestListeEkranlari
