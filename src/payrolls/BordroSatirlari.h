#pragma once
// The lines of the monthly payroll: the person grid of the payroll form and the print grid its
// layouts read, built from the month's pay results. No window: the payroll form, the payroll over
// chosen institutions and the mail sender fill the options and call the same functions.
//
//   mvx::grid::Sheet vaSpread1, vspBilgiler;
//   MaasBordrosu::Personel(donem, vaSpread1);          // every person of the month, ticked
//   MaasBordrosu::BordroSecenekleri s;                 // normal month ...
//   s.fark = true; s.farkNolari = {1, 2};              // ... and two difference periods
//   int satirlar = MaasBordrosu::BilgiHazirla(donem, vaSpread1, s, vspBilgiler, ilerleme);
//
// The person grid (23 columns, 22 used): 1 number, 2 name and surname, 3 duty, 4 tick "1"/"0",
// 5 identity number, 6 surname and name, 7 place of duty, 8 accounting-office number, 9 duty,
// 10 marital status, 11 children 0-6, 12 grade/step, 13 indicator, 14 extra indicator,
// 15 retirement grade/step, 16 retirement indicator, 17 retirement extra indicator, 18 sick days,
// 19 cumulative income-tax base of the year, 20 seniority years, 21 promoted this month,
// 22 children 7-18 (the two child counts hold the disabled children of their age group too).
//
// The print grid (66 columns): one row per payroll line; identity columns copied from the person
// grid as text, amount columns summed from one or more result rows (the text of the amount, read
// back through MGenel::NullToCurrency before every addition, so an empty cell is 0). Column 3 is
// the printable flag ("1" on every line written). The column numbers are those the layouts and
// the institution summary read (see Sutun). A line of a pay result prints the indicators the
// calculation used (Per_FiiliGosterge, Per_FiiliEkGosterge, Per_EmekliGosterge,
// Per_EmekliEkGosterge of its first result row), not those the person's record holds now.

#include <QHash>
#include <QList>
#include <QString>

#include "common/Donem.h"
#include "common/ListeIlerleme.h"
#include "platform/grid/Sheet.h"
#include "platform/money/Para.h"

namespace MaasBordrosu {

// Columns of the person grid.
enum PersonelSutunu {
  pNo = 1, pAdiSoyadi, pGorevi, pSec, pKimlikNo, pSoyadAd, pGorevYeri, pSaymanlikNo, pGorev2, pMedeniHal,
  pCocuk0_6, pDereceKademe, pGosterge, pEkGosterge, pEmekliDereceKademe, pEmekliGosterge, pEmekliEkGosterge,
  pRaporGun, pMatrah, pKidemYili, pTerfiOldu, pCocuk7_18,
  kPersonelSutunSayisi = 23
};

// Columns of the print grid the code names; the others are amounts numbered as the record gives
// them (14..27, 29..46, 52, 53, 56, 59..66).
enum BilgiSutunu {
  bNo = 1, bAdiSoyadi = 2, bYazdir = 3, bGorevi = 4, bKimlikNo = 5, bSaymanlikNo = 6, bMedeniHal = 7,
  bCocuk0_6 = 8, bDereceKademe = 9, bGostergeMetni = 10, bEmekliDereceKademe = 11, bEmekliGostergeMetni = 12,
  bRapor = 13, bTabanAylik = 14, bGostergeTutari = 15, bEkGostergeTutari = 16, bKidemAylik = 17,
  bEmekliDevletKurum = 18, bGirisArtis = 19, bYanOdeme = 20, bHizmetTazminati = 21, bOzelHizmetTazminati = 22,
  bOzellestirmeFarki = 23, bDilMakamTayin = 24, bIlaveOdeme = 25, bAileCocuk = 26, bGelirlerToplami = 27,
  bYillikMatrah = 28, bVergiIndirimi = 29, bAylikMatrah = 30, bGelirVergisi = 31, bDamgaVergisi = 32,
  bEmekliDevletKesinti = 33, bEmekliKisi = 34, bGirisArtisKesinti = 35, bLojmanKesinti = 36, bSendikaAidati = 37,
  bIlksan = 38, bAskerlik = 39, bIcra = 40, bNafaka = 41, bIlac = 42, bKesintilerToplami = 43, bNet = 44,
  bAgiNet = 45, bNet2 = 46, bGosterge = 47, bEkGosterge = 48, bEmekliGosterge = 49, bEmekliEkGosterge = 50,
  bKidemYili = 51, bAgi = 52, bAgiDamga = 53, bTerfiOldu = 54, bCocuk7_18 = 55, bDigerKesinti = 56,
  bEksiTerfi = 57, bSoyadAd = 58, bEkOdeme = 59, bSendikaYardimi = 60, bSaglikDevlet = 61, bSaglikKisi = 62,
  bBes = 63, bTazminat5_10 = 64, bAsgariDamga = 65, bAsgariVergi = 66,
  kBilgiSutunSayisi = 66
};

// What a payroll lists and how its lines are merged: the payroll form's boxes, the options the
// payroll over chosen institutions hands on, the mail sender's choice.
struct BordroSecenekleri {
  bool maas = true;          // "Normal Maaş Dahil"
  bool kistel = false;       // "Kıstel Maaş Dahil"
  bool fark = false;         // "Fark Dahil"
  QList<int> farkNolari;     // the chosen difference periods (1..10) in list order
  bool farkTopla = false;    // "Farkları Tek Satırda Topla"
  bool terfi = false;        // "Terfi Dahil"
  bool terfiTopla = false;   // "Terfileri Tek Satırda Topla"
  bool hepsiniTopla = false; // "Seçilen Maaş Türlerinin Hepsini Toplayarak Tek Satırda Çıkar"
  bool tazminatEkOdemede = false;  // Check1: the A4 extra-payment column adds column 64
  bool a3 = false;           // "A3'e Çıksın" (else "A4'e Çıksın")

  // Promotions listed alone: the negative-promotion check runs and the layouts show the
  // "EKSİ TERFİ TOPLAMI" row.
  bool sadeceTerfi() const { return terfi && !maas && !kistel && !fark; }
};

// The title list of the ticked kinds: " Maaş +", " Kistel +", " Fark +", " Terfi +" in this
// order (" Maaş + Fark +"). The layouts drop the last "+": "MAAŞ BORDROSU ( Maaş + Fark )".
QString BaslikListesi(const BordroSecenekleri& secenekler);

// The difference number of an item of the difference list: characters 5 and 6 read as a number
// ("Fark10  (...)" 10, "Fark3  (...)" 3); 0 when they are none.
int FarkNo(const QString& oge);
// The month index of difference period n: n + 12.
inline int FarkAyi(int farkNo) { return farkNo + 12; }

// Loads the person grid with the period's persons whose personnel kind is 0 (civil servant) or not
// given, in personnel-number order, every row ticked; column 19 receives the cumulative base.
// Database errors throw.
void Personel(const Donem& donem, mvx::grid::Sheet& vaSpread1);

// The cumulative income-tax base of the year of every person, and of one (Bordrolar::KumulatifMatrah
// without the overtime, one grouped query per source; in a difference period the base of the
// period's own month).
QHash<qint32, Para> Matrahlar(const Donem& donem);
Para MatrahGetir(const Donem& donem, qint32 kisiNo);

// Empties the print grid and writes the lines of the person grid's ticked rows (column 4 "1", in
// the grid's order) from the options; returns the number of lines. Progress per person goes to
// `ilerleme`, and a cancel request stops at the next person (the lines written stay). Errors
// reading the results (a missing table or column) throw; the lines written so far stay.
int BilgiHazirla(const Donem& donem, const mvx::grid::Sheet& vaSpread1, const BordroSecenekleri& secenekler,
                 mvx::grid::Sheet& vspBilgiler, mvx::liste::ListeIlerleme& ilerleme);

// Makes the print grid's columns (66, headers "1".."66" are not set).
void BilgiTablosuHazirla(mvx::grid::Sheet& vspBilgiler);

}  // namespace MaasBordrosu
