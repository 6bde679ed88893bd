#pragma once
// The calculation of one person and one month: everything the steps compute and the writer stores.
// A driver makes a new object for every person, so nothing of a person calculated before can
// reach another person's row.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>
#include <optional>

#include "common/Oran.h"
#include "engine/HesapAyarlari.h"
#include "engine/HesapSonucu.h"
#include "engine/MotorPersonelKaydi.h"
#include "engine/TabanTamamlama.h"
#include "platform/money/Para.h"

namespace Hesaplama {

// The insurance window of a person's month: the calendar month (Sb_SSKAylikHesapla on) or the
// 15th of the previous month to the 14th.
struct SgkDonemi {
  QDate Baslangic, Bitis;
  bool Sgk15_14Donemi = false;
  // yyyymmdd, as other parts read them (SgkDonemBaslangici, SgkDonemBitisi).
  QString BaslangicMetni() const { return Baslangic.toString(QStringLiteral("yyyyMMdd")); }
  QString BitisMetni() const { return Bitis.toString(QStringLiteral("yyyyMMdd")); }
  bool icinde(const QDate& t) const { return t.isValid() && t >= Baslangic && t <= Bitis; }
  // Days from start to end, both counted.
  int GunSayisi() const { return int(Baslangic.daysTo(Bitis)) + 1; }
};

// Per_Maas_Orani_Esas: a ratio ("1/2", common/Oran.h) scales the salary; an empty text or one
// without "/" ("1") is no ratio and leaves the salary whole; a text with "/" that is no ratio
// ("3/2", "1/0", "1/2/3") refuses the person's calculation.
struct MaasOrani {
  QString Metin;                              // trimmed
  std::optional<mvx::common::Oran> Kesir;     // the ratio, when the text is one
  bool kesir() const { return Kesir.has_value(); }
  bool gecersiz() const { return !Kesir && Metin.contains(u'/'); }
  double pay() const { return Kesir ? Kesir->pay : 0; }
  double payda() const { return Kesir ? Kesir->payda : 0; }
};
MaasOrani MaasOraniAyir(const QString& metin);
// Refuses a salary basis that is no ratio, naming the person and the text: his record must be
// corrected before anything is worked out from his salary.
void MaasOraniDenetle(qint32 personelNo, const MaasOrani& oran, const QString& rutin);

// The children the child allowance paid for in the month, by group, after the places: the SGK
// and income-tax exemptions of the allowance count these, the disabled ones with the others.
struct OdenenCocuklar {
  int engelliAlti = 0, engelliYedi = 0;  // disabled, under six and older
  int alti = 0, yedi = 0;                // the others, under six and older
  int toplam() const { return engelliAlti + engelliYedi + alti + yedi; }
};

struct KisiHesabi {
  // Run and person.
  HesapTuru Tur = HesapTuru::Normal;
  int HesapAyi = 0;        // the month index calculated
  int EsasAy = 0;          // the calendar month of the window (the month itself but in a difference period)
  qint32 HesapPersonelNo = 0;
  bool KistelHesabi = false;          // a partial month: the row goes to Personel_Kistel
  bool KistelHesapYapiliyor = false;  // the partial/difference driver runs
  MotorPersonelKaydi Personel;        // the person's Personel_Genel row of the month
  int PersonelTuru = 0;               // Per_Ucretli, 0..12
  QString IslemKodu;                  // the first two characters of Per_Kadro_Durumu

  // Whether the driver calculated the person; a person not calculated gets no result row.
  bool Hesaplandi = false;

  // Grade and indicator values beside those of the row (Sonuc).
  qint32 MuktesepIlaveEkGosterge = 0;
  Para OzellestirmeToplami;
  int OzelSigortaPolice = 0;

  // Days, window and ratios.
  int OdenecekGun = 0, AyinGunu = 0;
  SgkDonemi Pencere;
  bool DonemdeAyrildi = false;  // left inside the window: leaving reason "05"
  bool SadeceGssPrimi = false;  // the row holds only the state's health premium
  // SGK's reason for the missing days of Sonuc.Per_EksikGun (EksikGunNedeni.h), set by the step
  // that counts them: the writer refuses missing days without one.
  QString EksikGunNedeni;
  double GunOrani = 1, GunOrani30 = 1;
  MaasOrani MaasOraniEsas;
  long YuvarlamaKatsayisi = 1;

  // The amounts of the result row, each under its column (Per_SskGun and Per_EksikGun too). The
  // writer fills the columns it derives: the codes, Per_Tazminat3..10 and the four compensation
  // columns from TazminatTutarlari, Per_Diger_Kes1..10 from DigerKesintiler, Per_Icra1..6 from
  // IcraKesintileri, the union-dues columns and Per_SGK_Tazminat_Tutari of older staff.
  HesapSonucu Sonuc;
  std::array<Para, 10> TazminatTutarlari{};  // slot k: compensation item k + 1 (slots 2..9 are stored)
  std::array<Para, 10> DigerKesintiler{};    // slot k: other deduction k + 1
  std::array<Para, 6> IcraKesintileri{};     // slot k: garnishment file k + 1
  qint32 SendikaKodu = 0;                    // the person's union (set by the union-dues step)
  bool GiyimTazminatiVar = false;

  // ---- Earnings step (KazanclariHesapla) and the promotion applied before it ----------------
  // The pending promotion paid in this month's salary (OtomatikKidemTerfisi, normal months only).
  bool KidemTerfisiBuAy = false;      // a seniority promotion fell due in this run
  bool TerfiMaastaUygulandi = false;  // a pending promotion was applied to this calculation
  bool EmekliDereceDegisiyor = false; // it changes the acquired-right grade (the fund deduction doubles)
  double TerfiArtisTutari = 0;        // the increase of the promotion's last month, off the tax base
  Para TerfiArtisKesintisi;           // the increase deduction of that month (Per_GirisArtisKesintisi)
  qint32 TerfiEmekliEkGosterge = 0;   // the promoted acquired-right additional indicator
  // Compensation items (TazminatlariHesapla).
  std::array<QString, 10> TazminatAdlari{};  // position k - 1: name of item k as last read
  Para TazminatToplam;                       // the month's compensation items, in the total earnings
  Para EmekliyeEsasTazminatToplami;          // retirement-base values of items 3..10 (and office pay)
  Para EmekliTabanAylik, EmekliKidemAylik;   // base and seniority pay kept for the retirement base
  OdenenCocuklar OdenenCocuk;                // the children the child allowance paid for
  bool SendikaYardimiOdenir = true;          // the collective-agreement payment is paid
  Para ATipiTazminatTutari;                  // benchmark pay: the last letter-A item computed
  float ATipiTazminatOrani = 0;              // and its rate
  Para BTipiTazminatTutari;                  // the last letter-B item computed
  Para ATipiVergiTavanTutari;                // the letter-A item's tax ceiling
  bool RaporKesintisiEklenir = true;         // a sick-leave cut goes into RaporKesintisiToplami
  Para RaporKesintisiToplami;                // the sick-leave cuts made on the month's items
  // Retirement bases (retirement block, SGK premiums).
  // The base the person's own retirement or SGK shares are computed on (and the private pension
  // taken with them); the state's shares on a shortfall below the minimum wage lie beyond it.
  Para EmekliKesenekMatrahi;
  Para IlksanMatrahi;             // the teachers' fund base
  Para TamDevletTazminatMatrahi;  // the state compensation base before the halving of suspended staff
  Para TazminatMatrahFarki;       // personnel compensation base less the state one
  std::array<Para, 2> AsgariUcretFarkPrimleri{};  // old-age and health premiums on the shortfall
  // A difference period of a civil servant insured under Law 5510: the floor of its base month and
  // the base that month's results hold (the state's shares follow the shortfall it fills).
  AyTabani FarkAyTabani;

  // ---- Deductions, taxes, totals, garnishment and union dues ----
  // What the steps work out on the way:
  Para DamgaMatrahEki;            // additional indicator, hardship pay and items in the stamp-tax base
  Para SendikaMatrahEki;          // the same in the union-dues base
  Para DigerKesintilerToplami;    // the ten other deductions
  Para PersonelPrimPayi;          // the employee's retirement and SGK shares
  Para AgiTutari;                 // the minimum living allowance offset against the tax (before 2022)
  bool IskurVergiYuvarlamasi = false;  // the tax of the one 2020 case is rounded after the allowance
  Para BesOrani;                  // the private-pension rate, %
  // What the person's other results of the month already took:
  std::array<Para, 6> IcraKullanilan{};  // slot k: garnishment file k + 1
  Para SakatlikKullanilan;        // disability allowance
  Para AsgariIstisnaKullanilan;   // minimum-wage exempt income-tax base (before 2022: the tax refund)
  Para AsgariIstisnaVergisiKullanilan;  // the income tax that exemption saved (from 2022)
  Para DamgaIstisnaKullanilan;    // minimum-wage stamp-tax exemption
};

}  // namespace Hesaplama
