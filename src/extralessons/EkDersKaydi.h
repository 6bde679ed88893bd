#pragma once
// The extra-lesson records: the month being worked on (its coefficient and minimum wages, the
// extra-lesson period with its options and days, the kinds the institution uses, with the figures
// of the person in hand per kind), the person in hand, and a person's result (the row of
// Ekders_Hesaplari). The loader of the month (EkDersTanimlari.h) returns the month part as a value;
// each screen, layout and run keeps its own copy.
//
// Index fields that name a day or a kind (AyBasiGunu, EgitimeDestekTuru) count from 1, 0 meaning
// none, as the stored settings and the screens count them; the arrays themselves are 0-based, so
// day d is Gunler[d - 1].

#include <QDate>
#include <QString>
#include <QtGlobal>
#include <array>
#include <optional>
#include <vector>

#include "common/OdenenOranlar.h"
#include "extralessons/EkDersUcreti.h"
#include "platform/money/Para.h"

namespace Module_EkDers {

inline constexpr int kEnFazlaTurSayisi = 30;  // kinds used in a month
inline constexpr int kEnFazlaGunSayisi = 42;  // days of a period
inline constexpr int kEnFazlaGunSaati = 99;   // hours of one kind on one day (the day grid's cells)
// The hours a day holds: a person's hours of one day over all kinds, as the web export hands them.
inline constexpr int kBirGununSaati = 24;
// Result months of the parts of a split period: the December part of January and the June part
// of July.
inline constexpr int kAralikKismi = 99;
inline constexpr int kHaziranKismi = 98;

// One extra-lesson kind of the loaded month (from Ekders_Tanimlari) and the current person's
// figures for it.
struct EkDersTuru {
  quint8 Kodu = 0;
  QString Tanimi;
  QString KisaTanimi;
  QString Tipi;              // "T": Degeri is an hourly amount; otherwise points
  Para Degeri;
  QString Kbs_Kodu;          // the kind's code in the public spending system
  Para Master_Orani;         // percent increase for a master's degree
  Para Doktora_Orani;        // percent increase for a doctorate
  quint8 DYK = 0;            // 1: support-and-training course, points count double
  quint8 YuzYuzeEgitim = 0;  // 1: face-to-face teaching
  quint8 EgitimeDestekGorevi = 0;  // 1: the education-support duty

  // The current person's figures.
  TamTutar SaatUcreti;             // hourly rate, exact (shown and stored to four decimals)
  int SaatToplami = 0;             // hours in the result month
  std::vector<int> GunSaatleri;    // hours per period day (one element per day)
  std::array<int, 7> HaftalikSaatler{};  // weekly programme, Monday .. Sunday
  // Rows of the weekly programme as read whose weekday is none of 1 .. 7 (a restored or older
  // database may hold them): {weekday, hours} each, for the rule to name.
  std::vector<std::array<int, 2>> HaftalikBilinmeyenGunler;
  Para UcretToplami;               // the kind's pay when kinds are rounded separately

  // The matching kind of the web payroll service (EkDersTurleri.INI), empty when none.
  QString WebTuruId;
  QString WebTuruAdi;
};

// The month part of the record; the person part is added by the screens that fill it.
struct EkDersDonemBilgisi {
  // Result month index under which the month's extra-lesson results are stored and read: the
  // calendar month 1..12, 99 for the December part of January, 98 for the June part of July.
  // Set by the caller before the month is loaded.
  int Ay = 0;

  // True when the active month's insurance month runs from the 15th of the previous month to the
  // 14th (the month's Sb_SSKAylikHesapla is off); set by every month load. The extra-lesson
  // screens call it Donem15_14.
  bool SSK15_14Aktif = false;

  double MaasKatsayisi = 0;        // Sb_Maas_Katsayisi of the loaded month
  Para AsgariUcretBrut;            // Sb_AsgariUcretBrutTutar
  Para AsgariUcretVergiMatrahi;    // Sb_SGKAsgariUcret
  QDate DonemBaslangici;           // first day of the extra-lesson period
  QDate DonemBitisi;               // last day of the period
  quint8 HesaplamaAyriAyri = 0;    // 1: the two months of the January/July period apart
  quint8 EkDersAyriAyriYuvarla = 0;  // 1: each kind's pay rounded by itself
  quint8 EgitimeDestekGoreviSaat = 0;  // face-to-face hours that earn one support hour
  quint8 EgitimeDestekGoreviHesapTuru = 0;  // 0 week by week, 1 over the whole period
  quint8 EgitimeDestekTuru = 0;    // 1-based index of the first education-support kind; 0 none

  int TurSayisi = 0;               // kinds loaded, at most kEnFazlaTurSayisi
  int GunSayisi = 0;               // days of the period, at most kEnFazlaGunSayisi
  int AyBasiGunu = 0;              // 1-based index of the day that is the 1st of a month; 0 none

  std::vector<QDate> Gunler;       // the period's days in order
  std::vector<QString> GunAdlari;  // two-letter weekday names: "pz", "pt", "sl", "çr", ...
  std::vector<quint8> HaftaGunleri;  // Monday 1 .. Saturday 6, Sunday 7
  std::vector<EkDersTuru> Turler;  // the month's kinds in Sira order

  // 12 while a screen works on the December part of a split January, 6 on the June part of a
  // split July, 0 otherwise.
  int AyriAy = 0;

  // The 0-based position of the kind of code `kodu`; -1 when the month has none.
  int turSirasi(int kodu) const;
  // The person's hours over every kind (the kinds' SaatToplami).
  int saatToplami() const;
};

// The person in hand (the person columns of a screen's list, or the stored facts of a person).
// Dates of entry and leaving are yyyymmdd texts, set only when they fall in the period.
struct EkDersKisisi {
  qint32 PersonelNo = 0;          // Per_Sira_No
  qint32 GecenYilPersonelNo = 0;  // the same person's number in the previous year's December
  bool GecenYilMatrahi = false;   // the December part takes the yearly tax base of last year
  int PersonelTuru = 0;           // Per_Ucretli 0..12
  QString OgrenimDurumu;          // "M" master, "D" doctorate, "" neither
  QString AgiYok;                 // first character of Per_AYAR; "1": no minimum living allowance
  quint8 BaskaKurumdaCalisiyor = 0;  // 1: no minimum-wage exemptions here
  quint8 ResmiGoreviVar = 0;      // 1: no education-support hours
  QString CikisTarihi;            // yyyymmdd or ""
  QString GirisTarihi;            // yyyymmdd or ""
  // The name as the screen listed him ("AD SOYAD"): when given, the calculation runs only while his
  // number is still his, checked inside its unit of work (another copy's cancellation or transfer
  // may have given the number to someone else).
  QString AdSoyad;
};

// A person's extra-lesson result of a result month: one row of Ekders_Hesaplari. The three
// amount slots of the income-tax base and tax are the month's total (0), the part in the first
// bracket used (1) and the part in the brackets above it (2).
struct EkDersSonucu {
  int PersonelTuru = 0;  // Per_Ucretli at calculation time
  int SaatToplami = 0;
  Para UcretToplami, UcretToplami_DYK, TahakkukToplami, KesintiToplami, NetTutar;
  QString GelirVergisiDilimleri = QStringLiteral("0");
  Para YillikGelirVergisiMatrahi;
  std::array<Para, 3> GelirVergisiMatrahi{};  // GelirVergisiMatrahi, ..Dilim1, ..Dilim2
  std::array<Para, 3> GelirVergisi{};         // GelirVergisi, GelirVergisiDilim1, GelirVergisiDilim2
  Para AsgariVergiIstisnasi_Yillik, AsgariGecimIndirimi, AsgariVergiIstisnasi, AsgariDamgaIstisnasi;
  Para AsgariVergiIstisnasi_GV, AsgariDamgaIstisnasi_DV, SakatlikIndirimi, OzelSigortaIndirimi;
  Para DamgaVergisiMatrahi, DamgaVergisi, BireyselEmeklilikKesintisi, NafakaKesintisi;
  std::array<Para, 7> IcraKesintisi{};  // IcraKesintisi, IcraKesintisi1..6
  Para SGK_Matrahi;
  Para SGK_YaslilikPrimiDevlet, SGK_SaglikPrimiDevlet, SGK_KisaVadeliDevlet;
  Para SGK_YaslilikPrimiKisi, SGK_SaglikPrimiKisi, SGK_IssizlikDevlet, SGK_IssizlikKisi;
  int SGK_Gunu = 0, SGK_EksikGun = 0;
  QString SGK_EksikGunNedeni, SGK_IstenCikisNedeni, SGK_IstirahatSuresindeCalismadi;
  // What the row was paid by: the month's premium rates and the salary coefficient the hourly
  // rates were worked out of (none on a row paid before they were kept).
  std::optional<Odenen::PrimOranlari> PrimOranlari;
  std::optional<double> MaasKatsayisi;
  bool operator==(const EkDersSonucu&) const = default;
};

}  // namespace Module_EkDers
