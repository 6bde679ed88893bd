#pragma once
// The pending promotion of a person paid in a normal month's salary, and the automatic seniority
// promotion that makes one pending when a seniority anniversary falls in the month's pay window.
//
// A promotion is applied to the calculation only: the person's Personel_Genel row is never changed
// by it. The driver takes the promoted grade, step, title, acquired-right grade and seniority from
// the promotion (TerfiUygulamasi) into its own copy of the row. The promotion record
// (Personel_Terfi_Bilgileri) is written when a seniority promotion falls due (pending) and when it
// has been paid (done), and the promotion calculator rewrites the person's promotion differences of
// the month (Personel_Terfii); a normal run does all this for a person in one unit of work with the
// person's result row (NormalMaasHesaplaVeKaydet), so a failure leaves none of it. Calculating the
// month again gives the same rows: the differences of the month are deleted before they are
// computed again, and a seniority promotion of the month falls due again from the same date.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "common/Donem.h"
#include "engine/HesapAdimlari.h"
#include "engine/KisiHesabi.h"
#include "platform/money/Para.h"

namespace Hesaplama {

// The person's promotion record (Personel_Terfi_Bilgileri), the columns the salary uses. The values
// after the promotion (Per_Y...) leave the person's value as it is when they are 0 (or empty).
struct TerfiBilgisi {
  qint32 Per_Sira_No = 0;
  QString Per_Terfi_Kodu;       // pending kind: "K" seniority, "T" grade and step, "H" both, "E" acquired right
  bool Per_MaastaHesapla = false;  // the pending promotion is paid in the salary
  QString Per_Terfi_Tar_Kidem;  // date of the last seniority promotion, "dd.mm.yyyy"
  QDate Per_Kidem_Bas_Tar;      // start of seniority
  QString Per_YUnvan;
  double Per_YMakam_Puan = 0;
  int Per_YDerece = 0, Per_YKademe = 0;
  qint32 Per_YGosterge = 0, Per_YEkgosterge = 0;
  int Per_YEmekli_Derece = 0, Per_YEmekli_Kademe = 0;
  qint32 Per_YEmekli_Gosterge = 0, Per_YEmekli_Ekgosterge = 0;
  int Per_YKidemYili = 0;
  bool operator==(const TerfiBilgisi&) const = default;
};

// The promotion calculator of the promotions part: computes the person's promotion differences of
// payroll month `Ay` of the period into Personel_Terfii rows (replacing the person's rows of that
// month and year) and marks the person's personnel row of the month. It writes through
// donem.BordroDb inside the caller's unit of work (a savepoint of it), so a failure of the caller
// takes its rows back too. With the plan's "in the salary" switch the last month is paid by the
// salary itself: it is not stored, and its first-month increase and deduction are returned.
class TerfiHesaplayici {
 public:
  struct Istek {
    qint32 KisiNo = 0;
    QString AdSoyad;
    int Ay = 0;
    int BesSirketi = 0;         // Per_BES_Sirketi (0: none)
    Para BesOrani;              // the person's own private-pension rate; 0: the month's
    bool IlkAyArtisVar = true;  // "İlk Ay %100 Artış Kesintisi Yapılsın"
  };
  // The last applied promotion's values (0: no change).
  struct SonTerfi {
    QString Tur;
    int FiiliDerece = 0, FiiliKademe = 0, EmekliDerece = 0, EmekliKademe = 0;
    qint32 KidemYili = 0;
    bool operator==(const SonTerfi&) const = default;
  };
  struct Sonuc {
    double TerfiArtisTutari = 0;  // Per_Artis_100_1 of the month the salary pays
    Para TerfiArtisKesintisi;     // Per_Artis_100_2 of that month
    int YazilanSatir = 0;         // result rows stored
    SonTerfi Son;
    QStringList Uyarilar;         // e.g. months without promotion coefficients
  };
  virtual ~TerfiHesaplayici() = default;
  // Failures throw IsHatasi with the Turkish message.
  virtual Sonuc TerfiFarkiHesapla(const Donem& donem, const Istek& istek) = 0;
};

// What the promotion makes of a person's month.
struct TerfiUygulamasi {
  qint32 KisiNo = 0;
  int Ay = 0;
  bool KidemTerfisiBuAy = false;      // a seniority promotion fell due in this run
  bool TerfiMaastaUygulandi = false;  // a pending promotion is applied to the calculation
  bool EmekliDereceDegisiyor = false; // it changes the acquired-right grade
  QString Kod;                        // the pending kind, upper case
  TerfiBilgisi Terfi;                 // the values after the promotion
  TerfiHesaplayici::Sonuc Fark;       // what the calculator left
};

// The promotion record of the person; std::nullopt when there is none.
std::optional<TerfiBilgisi> TerfiBilgisiOku(const mvx::db::Database& bordroDb, qint32 kisiNo);

// The anniversary (yyyymmdd) of the last seniority promotion in the working year `yil` (in the
// year before for a December date after the 14th of a year before `yil`); 0 for no date.
qint64 KidemYildonumu(const QDate& sonKidemTerfisi, int yil);
// Whether an anniversary lies in the pay window of calendar month `ay`: after the 14th of the
// month before and before the 15th of the month.
bool KidemTerfisiPenceresinde(qint64 yildonumu, int ay, int yil);

// Applies a due seniority promotion and finds the pending promotion of person `kisiNo` for normal
// month `ay` of the run. A person without a promotion record, or in the month of first entry
// (process code "01"), gets none. A seniority promotion falls due when the month's
// Sb_Otomatik_Kidem_Terfisi is on, nothing is pending and the person has fewer than 25 seniority
// years: the record is written pending ("K"). A pending promotion paid in the salary is applied:
// the person's promotion differences of the month are deleted and computed again by `hesaplayici`
// (refused with IsHatasi when there is none). Database errors throw.
TerfiUygulamasi OtomatikKidemTerfisi(const HesapBaglami& b, qint32 kisiNo, int ay, TerfiHesaplayici* hesaplayici);

// Puts the promoted values into the calculation's copy of the person's row (`kayit`) by the pairs
// of the pending kind: "T" grade, step and acquired-right grade and step; "H" those and the
// seniority years; "E" the acquired-right grade and step; "K" the seniority years; a new title and
// office points whatever the kind. Only for the person and month the promotion was found for.
void TerfiyiUygula(const TerfiUygulamasi& terfi, MotorPersonelKaydi& kayit);

// After the person's result row is stored: a seniority promotion that fell due in this run is
// done (Per_MaastaHesapla off in the promotion record). Nothing else changes.
void TerfiBilgileriniPersoneleYaz(const HesapBaglami& b, const TerfiUygulamasi& terfi);

// The normal-month calculation of one person as a run makes it, in one unit of work of the
// payroll database: the promotion, the calculation, the result row and the write-back. An error
// leaves the person's rows (result, promotion record, promotion differences) as they were.
KisiHesabi NormalMaasHesaplaVeKaydet(const HesapBaglami& b, int ay, qint32 kisiNo, TerfiHesaplayici* hesaplayici);

}  // namespace Hesaplama
