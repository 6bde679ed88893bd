#pragma once
// The extra-lesson pay of a person for a result month: the gross pay of his hours by kind, the
// SGK premiums, private pension, alimony, stamp duty, income tax, garnishment, the totals and the
// net, stored as his row of Ekders_Hesaplari with his rows of Ekders_Detaylari, in one unit of
// work. A run loads what every person shares once (EkDersHesabinaHazirla), refusing a month it
// cannot calculate before the first person, and calculates the ticked persons one by one: a
// person that fails keeps his stored rows and is named at the end.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <set>
#include <vector>

#include "common/Donem.h"
#include "constants/SabitBilgileri.h"
#include "engine/AySabitleri.h"
#include "engine/OdemeRakamlari.h"
#include "engine/AyarOkuyuculari.h"
#include "extralessons/EkDersKaydi.h"
#include "extralessons/EkDersSgk.h"
#include "common/AyDenetimi.h"
#include "platform/db/Database.h"

namespace Module_EkDers {

// What every person of a run shares.
struct EkDersHesapHazirligi {
  int Yil = 0;      // the working year
  int AktifAy = 1;  // the working month (1..12)
  EkDersDonemBilgisi Kurulum;          // the result month's set-up (Kurulum.Ay is the result month)
  // The figures of the set-up month (December of last year for 99), only from the gate of every
  // payment (Hesaplama::AyinRakamlari): its constants row and brackets.
  std::optional<Hesaplama::OdemeRakamlari> Rakamlar;
  const Hesaplama::Rakamlar& Sabit() const { return Rakamlar->sabit(); }
  // The figures of the working month, from the gate as well: its private-pension rate and its
  // garnishment fraction; the set-up month's own when it is the working month.
  Hesaplama::Rakamlar Aktif;
  Module_Ortak::EkdersSecenekleri Secenekler;
  SgkDonemi Sgk;                       // the result month's insurance period
  QString EksikGunNedeni;              // two-character reason of missing days
  bool GecenYilMatrahi = false;        // the December part takes last year's yearly base
  std::optional<mvx::db::Database> GecenYilDb;  // the previous year's payroll database, when open
  // Whether the promotions of the payroll database (and of the previous year's) carry their kind,
  // looked up once for the run's cumulative bases.
  bool TerfiKoduVar = false, GecenYilTerfiKoduVar = false;
  // Whether the overtime rows of the payroll database (and of the previous year's) carry their
  // exemptions, looked up once for every person's other deductions.
  bool FazlaMesaiIstisnalariVar = false, GecenYilFazlaMesaiIstisnalariVar = false;
  // The minimum wage's exempt base of the year before the month the result counts in (the working
  // month; December of last year for the December part): the position of the month's exemption.
  Para AsgariUcretOncekiMatrahi;
};

// What the run asks besides the period.
struct HazirlikIstegi {
  int SonucAyi = 0;                       // 1..12, 98, 99 (0: the working month)
  const mvx::db::Database* GecenYilDb = nullptr;
  std::set<int> PersonelTurleri;          // the kinds of the persons to be calculated
  QString EksikGunNedeni;
  bool GecenYilMatrahi = false;
};

// Loads the result month's set-up, constants, brackets and options (EKDRSOGI.INI, made with its
// defaults when missing) and refuses, with one message (IsHatasi of routine "EkdersHesapla"), a
// month that cannot be calculated: a difference period, a month without constants or brackets
// (for the December part those of December of last year), a divisor of 0 that one of the kinds
// to be calculated needs (the part-time hour limit for kind 9; the hours of an insured day, of
// contract staff for kinds 5 and 6, when the month counts hours; else the daily premium floor),
// and a garnishment fraction that is no fraction when garnishment is to be taken.
EkDersHesapHazirligi EkDersHesabinaHazirla(const Donem& donem, const HazirlikIstegi& istek);

// The gross pay of the month's kinds as the record holds their hours and rates: each kind's pay
// (hours x rate, rounded) into the kind's UcretToplami; the result's UcretToplami and
// UcretToplami_DYK are the sums, of the rounded pays with separate rounding, else of the exact
// products, rounded once. Kind 9 is paid by whole blocks of the part-time hour limit at the block
// amount, the hours left over at the part-time hourly amount.
void UcretHesapla(const Hesaplama::Rakamlar& sabit, int personelTuru, EkDersDonemBilgisi& kayit,
                  EkDersSonucu& sonuc);

// Calculates and stores the person `kisi` whose hours by kind stand in `kayit` (a copy of the
// set-up). Refused (IsHatasi) for a person without a personnel row of the working month. The
// stored rows change only when the whole calculation succeeded. Returns the result (also when no
// row is written: a person without hours has none, but in January and July of a split
// 15th-to-14th year). The person is the one as listed (kisi.AdSoyad, required: std::logic_error
// without it), checked inside the calculation's unit of work (a Numaralama::KisiBirimi): no longer
// at his number, nothing is written (Numaralama::NumaraKaydi naming where he is now). `ay`, the
// working month as a run read it inside its unit of work (Numaralama::AyDenetimi), tells that
// without a query per person.
EkDersSonucu EkdersHesapla(const Donem& donem, const EkDersHesapHazirligi& h, const EkDersKisisi& kisi,
                           EkDersDonemBilgisi& kayit, const Numaralama::AyDenetimi* ay = nullptr);

// One ticked person of a run: his list values and hours by kind (by the set-up's kind order).
struct HesapKisisi {
  EkDersKisisi Kisi;
  QString AdSoyad;
  std::vector<int> Saatler;
};
struct CalistirmaSonucu {
  int Hesaplanan = 0;
  QStringList Hatalar;  // "<no> - <name>: <message>" per person that failed
  QString OnayliKatsayiNotu;  // the month paid at confirmed carried coefficients (OdemeRakamlari::onayNotu)
};
// CMD_TUMU_HESAPLA_Click: calculates the persons in order, in one unit of work for the run (each
// person a savepoint of his own); `ilerleme` is told each person before his calculation. Called
// inside a unit of the caller (a transfer that writes the month and calculates it as one), the run
// is part of that unit, which keeps or drops it whole. What each person's calculation reads of the
// month (his personnel row, his cumulative base, what the month's other results took) the run
// reads once for all of them inside its unit, and it writes them with statements prepared once: a
// person comes out of a run as he comes out of his calculation alone.
CalistirmaSonucu TumunuHesapla(const Donem& donem, const EkDersHesapHazirligi& h, const std::vector<HesapKisisi>& kisiler,
                               const std::function<void(int, int, const QString&)>& ilerleme = {});

// What the screen says after a calculation: of one person ("AYŞE ÖZTÜRK için ek ders hesabı
// yapıldı: 30 saat, net ödenecek 3.657,35 TL."), and of the ticked persons ("Ek ders hesabı
// tamamlandı: 5 personelin hesabı yapıldı.", followed by those that failed with their reasons, and
// the note of confirmed carried coefficients the month was paid at).
QString KisiHesapMetni(const QString& adSoyad, const EkDersSonucu& sonuc);
QString CalistirmaSonucuMetni(const CalistirmaSonucu& sonuc);

}  // namespace Module_EkDers
