#pragma once
// The missing-day notification form of insured staff: the active month's persons of the insured
// kinds whose ticked pay runs carry missing days, with the daily premium earnings (the premium base
// over the days worked of the same rows), and the printed form "SİGORTALILARIN EKSİK GÜN BİLDİRİM
// FORMU" (ArEksikGunBildirimFormu): the workplace's registry and employer numbers one character a
// box, the address, the persons in groups of fifteen rows, one group a page, with the running
// total, and the employer's declaration, signature and receipt blocks.
//
// The person grid is the contract (11 columns): 1 insurance number, 2 name, 3 tick "1", 4 daily
// earnings, 5 missing days, 6 reason, 7 evaluation, 8 tax number, 9 surname and name, 10 duty
// place, 11 personnel number. Only rows ticked "1" are printed; unticked rows still count in the
// fifteen of their group.

#include <QDate>
#include <QString>

#include "common/Donem.h"
#include "platform/grid/Sheet.h"
#include "platform/money/Para.h"
#include "platform/report/Report.h"

namespace EksikGun {

inline constexpr int kSutunSayisi = 11;
namespace Sutun {
enum : int { SicilNo = 1, AdSoyad, Sec, GunlukKazanc, EksikGun, Neden, Sonuc, VergiNo, SoyadAd, GorevYeri, No };
}
inline constexpr int kGrupSatiri = 15;

// <program folder>/Sskbform<institution>.INI, section "*", key "1": the default reason.
QString AyarYolu(const QString& programYolu, int kurumNo);
inline const QString kVarsayilanNeden = QStringLiteral("Ders Ücreti Karşılığı Görevlendirme");
// The default reason; a missing file is made with "Ders Ücreti Karşılığı Görevlendirme".
QString BildirmeNedeniOku(const QString& programYolu, int kurumNo);
// Writes the trimmed reason; false when the file cannot be written.
bool BildirmeNedeniYaz(const QString& programYolu, int kurumNo, const QString& neden);

struct Kaynaklar {
  bool maas = true;     // "Normal Maaş"
  bool kistel = false;  // "Kıstel Maaş"
  bool ekDers = true;   // "Ek Ders"
};

// Sets up the grid (captions, formats) and fills it with the month's persons. Database errors throw.
void IzgarayiHazirla(mvx::grid::Sheet& izgara);
void Personel_Yukle(const Donem& donem, const Kaynaklar& k, mvx::grid::Sheet& izgara);

// The workplace of the month: registry number and employer number as stored (text, leading zeros
// kept), address lines, district, city, postal code; `var` false when the month has no constants.
struct Isyeri {
  bool var = false;
  QString sicilNo, vergiNo, adres1, adres2, ilce, il, postaKodu;
};
Isyeri IsyeriBilgileriOku(const Donem& donem);

// What the printed form takes besides the grid.
struct FormBilgisi {
  QString isyeriAdi;
  Isyeri isyeri;
  int ay = 1, yil = 0;
  QString tarih;  // txtTarih as typed
};

}  // namespace EksikGun

class ArEksikGunBildirimFormu : public rpt::Report {
 public:
  ArEksikGunBildirimFormu(const mvx::grid::Sheet& izgara, EksikGun::FormBilgisi bilgi, QObject* parent = nullptr);

 protected:
  void reportStart() override;
  void fetchData(bool& eof) override;
  void reportEnd() override;
  void toolbarClick(rpt::Tool& tool) override;
  void keyDown(int key, Qt::KeyboardModifiers modifiers) override;

 private:
  const mvx::grid::Sheet& izgara_;
  EksikGun::FormBilgisi bilgi_;
  int satir_ = 0, basilan_ = 0, grup_ = 0;
  Para toplam_;
};
