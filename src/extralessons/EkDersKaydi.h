#pragma once
// The extra-lesson record of a working period (Donem::EkDers): the month being worked on (its
// coefficient and minimum wages, the extra-lesson period with its options and days, the kinds the
// institution uses) and the figures of the person in hand. Every screen, layout and run of
// extra-lesson pay of the period works on this one record; Module_EkDers::EKDERS_TANIMLARI_DOLDUR
// loads its month part.
//
// Index fields that name a day or a kind (AyBasiGunu, EgitimeDestekTuru) count from 1, 0 meaning
// none, as the stored settings and the screens count them; the arrays themselves are 0-based, so
// day d is Gunler[d - 1].

#include <QDate>
#include <QString>
#include <QtGlobal>
#include <array>
#include <vector>

#include "platform/money/Para.h"

namespace Module_EkDers {

inline constexpr int kEnFazlaTurSayisi = 30;  // kinds used in a month
inline constexpr int kEnFazlaGunSayisi = 42;  // days of a period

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
  Para SaatUcreti;                 // hourly rate
  int SaatToplami = 0;             // hours in the result month
  std::vector<int> GunSaatleri;    // hours per period day (one element per day)
  std::array<int, 7> HaftalikSaatler{};  // weekly programme, Monday .. Sunday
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
};

}  // namespace Module_EkDers
