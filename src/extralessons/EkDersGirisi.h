#pragma once
// The rules of the extra-lesson hours entry screen and of the weekly programme screen, without a
// window: the person list by its filters and the insurance period, the day columns and their
// locks, the education-support hours, storing hours from the list or the day grid, the results
// panel (its boxes, totals and the corrections stored) and the cancellations. Every write is one
// unit of work.

#include <QHash>
#include <QList>
#include <QStringList>
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "common/Donem.h"
#include "common/NumaraKusagi.h"
#include "extralessons/EkDersKaydi.h"
#include "extralessons/EkDersSgk.h"
#include "platform/db/Database.h"
#include "platform/money/Para.h"

namespace Module_EkDers {

// ---- The person list ----------------------------------------------------------------------------

// The list's filters: the initial-letter tab ("*" every person), the duty place, the number, the
// start of the name (first name and surname written together), the personnel-kind choice
// (0 every person, 1 civil servants, 2 insured, 3 insured hourly, 4 insured contract).
struct PersonelFiltresi {
  QString Harf = QStringLiteral("*");
  QString GorevYeri;
  QString No;
  QString AdSoyad;
  int PersonelTuruSecimi = 0;
};

enum class ListeTuru { Giris, Haftalik };

// One listed person.
struct PersonelSatiri {
  qint32 No = 0;
  QString AdSoyad;             // first name, a blank, surname
  QString Gorev;
  int PersonelTuru = 0;
  QString AgiBayraklari;       // first character of Per_AYAR, Per_BaskaKurumdaCalisiyor, Per_ResmiGoreviVar
  QString CikisTarihi;         // yyyymmdd when shown, else ""
  QString GirisTarihi;         // yyyymmdd when shown, else ""
  QString Ogrenim;             // "M", "D", ""
  int HesaplananSaat = 0;      // hours of the stored result
  std::vector<int> Saatler;    // hours by kind of the set-up (detail rows)
  int ToplamSaat = 0;
  bool GunlukSaatVar = false;  // the person has day rows of the result month
  int HaftalikSaat = 0;        // the weekly programme's hours (weekly list)
  // The person as the calculation takes him.
  EkDersKisisi kisi() const;
};

// The leaving threshold of civil servants (kinds 0, 1, 4): the 14th of the month before the
// working month, for January 14 December of the year before (yyyymmdd).
QString MemurAyrilisSiniri(int yil, int ay);

// PERSONELLERI_GOSTER of the entry screen (with the kind hours of result month kurulum.Ay) or of
// the weekly programme screen (with the weekly hours of the working month). A person who left
// (process code 02..05 with a date) before the insurance period is left out (a civil servant of
// kinds 0, 1, 4 before MemurAyrilisSiniri); dates are shown when they fall in the period. The name
// filter is bound as a literal prefix, compared without regard to Turkish letter case. One query
// per table. With `saatlerle` false only the persons are found (their list values): the hours
// columns stay empty and no hours table is read.
std::vector<PersonelSatiri> PersonelleriListele(const Donem& donem, const EkDersDonemBilgisi& kurulum,
                                                const SgkDonemi& sgk, const PersonelFiltresi& filtre, ListeTuru tur,
                                                bool saatlerle = true);

// The duty places of the month's persons (non-empty, distinct, in order).
QStringList GorevYerleri(const mvx::db::Database& db, int aktifAy);

// The missing-day reasons of the entry screen, an empty entry first.
const QStringList& EksikGunNedenleri();
// EKDERS_EKSIKGUN.INI of the program folder: the index of the reason last chosen, 5 when the
// file is missing or unreadable; written atomically (a failure is passed over, as before).
int EksikGunNedeniOku(const QString& programYolu);
void EksikGunNedeniYaz(const QString& programYolu, int sira);

// ---- The day grid -------------------------------------------------------------------------------

// The look of a day column of the day grid for a person.
struct GunSutunu {
  QString Baslik;       // "15 12 pz"
  bool HaftaSonu = false;
  bool Kilitli = false;  // before the entry, after the leaving, or outside the chosen part of a split period
};
// `parca`: -1 not split; 0 the earlier part (the days from the 1st of the month on are locked);
// 1 the month's own part (the days before the 1st are locked).
std::vector<GunSutunu> GunSutunlari(const EkDersDonemBilgisi& k, const EkDersKisisi& kisi, int parca);

// Education support applies to kinds 2 and 3 without an official duty, when the month has a
// support kind and a divisor of hours.
bool EgitimeDestegiUygulanir(const EkDersDonemBilgisi& k, int personelTuru, int resmiGoreviVar);
// The support kind's hours of a list row: the face-to-face hours over the divisor, whole hours
// (empty when there are none). `saatler` are the row's hours by kind.
void EgitimeDestekToplamHesapla(const EkDersDonemBilgisi& k, std::vector<int>& saatler);
// The support kind's day hours of the day grid: monthly, the whole period's face-to-face hours
// over the divisor on the last teaching day (of the last face-to-face kind with hours), above 99
// the rest on the day before; weekly, each week's (ending on a Sunday or the period's last day)
// on that week's last teaching day.
void EgitimeDestekSaatleriniDagit(EkDersDonemBilgisi& k);

// Why a list row's hours by kind (as totals) or the day grid's hours (`k`'s day hours) break the
// rule of a person's hours (EkDersSaatKurali.h: a day at most 24 hours over the kinds entered,
// the month at most 24 hours a day; the support hours the program works out are not entered);
// empty when they hold. The screen asks before it stores; the stores refuse the same.
QString SatirSaatleriHatasi(const EkDersDonemBilgisi& k, const PersonelSatiri& satir);
QString GunlukSaatlerHatasi(const EkDersDonemBilgisi& k, const PersonelSatiri& satir);
// The hours a list row (as totals) or the day grid (`k`'s day hours) enters over all kinds, the
// support hours the program works out left out: what the weekly bound (EkDersSaatKurali.h,
// HaftalikSiniriAsiyor) is asked about before the screen stores it.
qint64 SatirinGirilenSaati(const EkDersDonemBilgisi& k, const PersonelSatiri& satir);
qint64 GunlukGirilenSaat(const EkDersDonemBilgisi& k, const PersonelSatiri& satir);
// The writers of one person's hours and result below run in a Numaralama::KisiBirimi of `yukleme`,
// the person as the screen's list loaded him (Numaralama::Kisinin of its AyYukle): when his number
// is no longer his (another copy cancelled, moved or restored), they throw Numaralama::NumaraKaydi
// naming him, nothing written.
//
// Stores a list row's hours by kind (hours as totals): the person's detail rows of result month
// k.Ay, with his rates (the support kind's hours worked out first when support applies). Hours
// the month cannot hold (EkDersSaatKurali.h) throw IsHatasi with the reason, nothing written.
void SatirSaatleriniKaydet(const mvx::db::Database& db, const Numaralama::Yukleme& yukleme, EkDersDonemBilgisi k,
                           const PersonelSatiri& satir);
// Stores the day grid: the support hours distributed when support applies, each kind's hours the
// sum of its days, the day rows and the detail rows, in one unit of work. `k` gets the sums. A
// day or a month holding more hours than it can (EkDersSaatKurali.h) throws IsHatasi with the
// reason, nothing written.
void GunlukSaatleriKaydet(const mvx::db::Database& db, const Numaralama::Yukleme& yukleme, EkDersDonemBilgisi& k,
                          const PersonelSatiri& satir);

// ---- The results panel ----------------------------------------------------------------------------

// The boxes of the results panel by their control names.
struct PanelKutusu {
  const char* Ad;        // "TXT_UCRET_TOPLAMI"
  const char* Sutun;     // the result column the box stores; nullptr when it is not stored
};
const std::vector<PanelKutusu>& PanelKutulari();

// The box values of a stored result (EKDERS_HESAP_GOSTER), by box name.
QHash<QString, Para> PanelDegerleri(const EkDersSonucu& s);
// SonucToplamlariniGuncelle: the pay, the two tax sums, the garnishment total, the accrual, the
// deductions and the net, recomputed from the other boxes.
void PanelToplamlariniGuncelle(QHash<QString, Para>& d);
// The pay grid into the three pay boxes: every kind into TXT_UCRET_TOPLAMI, course kinds into
// TXT_UCRET_TOPLAMI_2, the others into TXT_UCRET_TOPLAMI_1 (`ucretler` by kind of the set-up).
void PanelUcretleriniDoldur(const EkDersDonemBilgisi& k, const std::vector<Para>& ucretler, QHash<QString, Para>& d);
// EKDERS_HESAP_KAYDET: the stored boxes into the person's result row of `sonucAyi` (the totals
// recomputed first), and with separate rounding each kind's pay into its detail row, in one unit
// of work. False when the person has no result row (nothing is written).
bool DuzeltmeleriKaydet(const mvx::db::Database& db, const Numaralama::Yukleme& yukleme, const EkDersDonemBilgisi& k,
                        qint32 personelNo,
                        QHash<QString, Para> d, const std::vector<Para>& ucretler);

// ---- Cancellations ------------------------------------------------------------------------------

// What a cancellation over ticked rows did: the rows it deleted (results, or weekly rows), and the
// ticked persons it passed over because their numbers are no longer theirs (Numaralama::Kayan's
// wording: "4 - FATMA NUR: şimdi 3 numarada").
struct IptalSonucu {
  int silinen = 0;
  QStringList gecilenler;
};

// The cancellations and the weekly programme's transfer act on the ticked rows of a list, in a
// list-form Numaralama::KisiBirimi of `yukleme` (the list's AyYukle): only the persons still at
// their numbers; the others are named as passed over.
//
// CMD_EKDERS_IPTAL_ET: each person's result row of `sonucAyi`, with `saatlerle` also his detail
// and day rows, in one unit of work. `silinen`: the result rows deleted.
IptalSonucu SonuclariIptalEt(const mvx::db::Database& db, const Numaralama::Yukleme& yukleme, int sonucAyi,
                             const QList<qint32>& kisiler, bool saatlerle);

// The bulk cancellation's persons: every person of month `ay` (number, name, duty) in number order.
std::vector<PersonelSatiri> TopluIptalKisileri(const mvx::db::Database& db, int ay);

// frmEkDersSaatleriTopluIptali: the ticked days (`desen[kind][day]`) of the ticked persons' day
// hours of result month k.Ay: the day rows go, each kind's detail hours fall by what went (not
// below 0), and the person's result row goes when any day is ticked; one unit of work.
// `silinen`: the result rows deleted.
IptalSonucu GunlukSaatleriTopluIptal(const mvx::db::Database& db, const Numaralama::Yukleme& yukleme,
                                     const EkDersDonemBilgisi& k, const QList<qint32>& kisiler,
                                     const std::vector<std::vector<bool>>& desen);

// ---- The weekly programme -----------------------------------------------------------------------

// EkdersSatiriKaydet: the person's weekly hours of one kind (Monday .. Sunday) of working month
// `aktifAy`, replacing the kind's rows, in a KisiBirimi of `yukleme` (the person as listed). A
// weekday holding more than a day can over all his kinds (EkDersSaatKurali.h, HaftaGunuIhlalleri)
// or a negative number of hours throws IsHatasi naming him, nothing written. Returns the person's
// weekly hours over every kind.
int HaftalikSatirKaydet(const mvx::db::Database& db, const Numaralama::Yukleme& yukleme, int aktifAy,
                        qint32 personelNo, int kodu, const std::array<int, 7>& saatler);
// HAFTALIK SAATLERİ İPTAL ET: the ticked persons' weekly rows of the month. `silinen`: rows deleted.
IptalSonucu HaftalikSaatleriIptalEt(const mvx::db::Database& db, const Numaralama::Yukleme& yukleme, int aktifAy,
                                    const QList<qint32>& kisiler);

// HAFTALIK PROGRAMI AYLIK PROGRAMA AKTAR, for the ticked persons `kisiler` (numbers, names, entry
// and leaving dates as listed): each one's weekly programme of `aktifAy` into the days of
// `kurulum`'s period (HaftalikProgramdanSaatleriOlustur: the rule of a person's hours, the weekly
// bound passed only for the hours the officer said yes to, `onaylananlar` number -> total).
struct HaftalikAktarimSonucu {
  int aktarilan = 0;
  QStringList reddedilenler;  // the persons whose hours were not stored, with the reason
  QStringList gecilenler;     // the persons whose numbers are no longer theirs
};
HaftalikAktarimSonucu HaftalikProgramlariAktar(const mvx::db::Database& db, const Numaralama::Yukleme& yukleme,
                                               int aktifAy, const EkDersDonemBilgisi& kurulum,
                                               const std::vector<EkDersKisisi>& kisiler,
                                               const QHash<qint32, qint64>& onaylananlar);
// The question before the transfer: the ticked persons whose weekly programmes go beyond the weekly
// bound over the period's days (number -> total), read as the transfer reads them.
QHash<qint32, qint64> HaftalikSiniriAsanProgramlar(const mvx::db::Database& db, int aktifAy,
                                                   const EkDersDonemBilgisi& kurulum,
                                                   const std::vector<EkDersKisisi>& kisiler);

}  // namespace Module_EkDers
