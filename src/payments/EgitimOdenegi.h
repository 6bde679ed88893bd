#pragma once
// The education allowance of the SGK-insured contract staff (personnel kinds 10 and 7): one and
// the same gross amount to every ticked person, with the SGK premium shares of employer and
// employee, stamp duty and, when asked, the private-pension deduction; no income tax.
//
// A person is one row value (`EgitimOdenegiSatiri`): what the list read of him, his tick and the
// fourteen amounts the screen shows in columns 4 to 17. The calculation fills the amounts; the
// writer keeps one row per person and year in `Personel_Egitim_Odenegi`, replacing it in one
// unit of work, so a person is never left without his row when the write fails halfway.
//
// Every share is (gross x rate / 100) taken to four decimals and rounded to two, a half going away
// from zero; the rates are the month's, held as Single as they are stored.

#include <QList>
#include <QString>

#include "common/Donem.h"
#include "engine/Rakamlar.h"
#include "payments/NakitFisiSatirlari.h"
#include "platform/grid/Sheet.h"
#include "platform/money/Para.h"

namespace Odeme {

// The payment as a refusal names it.
inline const QString kEgitimOdenegiIsi = QStringLiteral("eğitim ödeneği hesabı");

// The month's premium rates in per cent, taken from the gate of every payment
// (Hesaplama::AyinRakamlari); a month the gate refuses holds its refusal, which the run repeats.
struct SgkOranlari {
  QString red;  // the gate's refusal
  float YaslilikDevlet = 0;
  float SaglikDevlet = 0;
  float YaslilikKisi = 0;
  float SaglikKisi = 0;
  float KisaVadeliDevlet = 0;
  // The month's figures, each judged as it is read: the default private-pension rate is read for
  // an enrolled person without a rate of his own only (KisiBesOrani).
  Hesaplama::Rakamlar rakamlar;
};
SgkOranlari SgkOranlariniOku(const Donem& donem);

// The screen's inputs: the gross box, the stamp rate box (per mille) and "BES Kesintisi Hesapla".
struct OdenekGirdisi {
  Para brut;
  Para damgaOrani;
  bool besKesintisi = false;
};

// The amounts of one person. The employer premiums stand on both sides of the payroll (income and
// deductions); they are kept once.
struct EgitimTutarlari {
  Para brut;
  Para yaslilikDevlet, saglikDevlet, kisaVadeliDevlet;
  Para gelirToplami;
  Para damga;
  Para yaslilikKisi, saglikKisi;
  Para bes;
  Para kesintiToplami;
  Para net;
};

// One person's calculation. A duty or war disabled person (flag 1) pays no health premiums, and
// the state none for him; the private pension is cut to whole units.
EgitimTutarlari OdenekHesapla(const SgkOranlari& oranlar, const OdenekGirdisi& girdi, int vazifeHarpMalulu,
                              float besOrani);

// The deductions total and net after a hand edit of the employee shares or the private pension;
// the income total is left as it is.
void SatirToplamlariniHesapla(EgitimTutarlari& t);

struct EgitimOdenegiSatiri {
  qint32 perNo = 0;
  QString adSoyad;
  bool secili = true;
  EgitimTutarlari t;
  QString sakatlik;  // the first character of the disability degree
  QString tcKimlikNo, gorev, bankaHesapNo, ad, soyad, ilkSoyad;
  int vazifeHarpMalulu = 0;
  float besOrani = 0;
  int besSirketi = 0;  // 0 = no company
  QString sendika;
};

// The person's private-pension rate: 0 without a company; his own rate when above 0; else the
// month's default (refused when the month holds it empty or 0).
float KisiBesOrani(const EgitimOdenegiSatiri& s, const SgkOranlari& oranlar);
// Fills the row's amounts.
void SatirHesapla(EgitimOdenegiSatiri& s, const SgkOranlari& oranlar, const OdenekGirdisi& girdi);

// The first day of the insurance period as yyyyMMdd: the 1st of the month when the month is
// calculated 1st to 30th, else the 15th of the month before (in January the previous year's
// December 15th).
QString DonemBaslangici(const Donem& donem);

// The persons of the kind in the active month, by number, with their stored amounts. A person who
// left (process code 2 to 5) before the period start is not listed; one without a date is.
QList<EgitimOdenegiSatiri> PersonelYukle(const Donem& donem, int personelTuru);

// The stored row of the person replaced by the row's amounts (gross from the row), or deleted when
// the row's gross is 0; in one unit of work, only while the row's person (identity number, else
// name as loaded) still holds the number (Numaralama::NumaraKaydi otherwise, nothing written).
// The stamp rate is the one typed on the screen as judged (Hesaplama::YazilanDamgaOrani).
void OdenekKaydet(const Donem& donem, const EgitimOdenegiSatiri& s, const Hesaplama::YazilanOran& damgaOrani);
// The person's stored row deleted, under the same condition.
void OdenekSil(const Donem& donem, const EgitimOdenegiSatiri& s);
// The stamp rate and gross of the first stored row (the boxes take them when the screen opens);
// nullopt when the table is empty.
struct SaklananOdenek {
  Para brut, damgaOrani;
};
std::optional<SaklananOdenek> IlkSaklananOdenek(const Donem& donem);

// A person whose write failed: his row was left as stored before.
struct KisiHatasi {
  qint32 perNo = 0;
  QString adSoyad;
  QString mesaj;
};
// "Hesapla": every ticked row calculated and, when `kaydet`, stored person by person; a person
// whose write fails is listed and the loop goes on. Unticked rows and their stored rows stay.
QList<KisiHatasi> OdenekleriHesapla(const Donem& donem, QList<EgitimOdenegiSatiri>& satirlar,
                                    const SgkOranlari& oranlar, const OdenekGirdisi& girdi, bool kaydet);
// "Hesapları İptal Et": every ticked row's amounts emptied and its stored row deleted.
QList<KisiHatasi> OdenekleriIptalEt(const Donem& donem, QList<EgitimOdenegiSatiri>& satirlar);

// The voucher sums over the ticked rows (B the private pension).
FisToplamlari EgitimFisToplamlari(const QList<EgitimOdenegiSatiri>& satirlar);

// The screen's grid columns (the bank list, the spending order and the SGK file read them).
enum EgitimSutunu {
  eNo = 1, eAdSoyad, eSecim, eBrut, eYaslilikDevlet, eSaglikDevlet, eKisaVadeliDevlet, eGelirToplami, eDamga,
  eYaslilikDevletK, eSaglikDevletK, eKisaVadeliDevletK, eYaslilikKisi, eSaglikKisi, eBes, eKesintiToplami, eNet,
  eSakatlik, eTcKimlikNo, eGorev, eBankaHesapNo, eAd, eSoyad, eIlkSoyad, eVazifeHarpMalulu, eBesOrani, eBesSirketi,
  eSendika, kEgitimSutunSayisi = eSendika
};
// The header texts of the columns 1..28.
const QStringList& EgitimSutunBasliklari();
// The row written into the grid's row `r` (amounts in "##,##0.00", empty for 0).
void SatiriIzgarayaYaz(const EgitimOdenegiSatiri& s, mvx::grid::Sheet& izgara, int r);
// The amounts and tick of the grid's row `r` read back into the row value.
void IzgaradanOku(const mvx::grid::Sheet& izgara, int r, EgitimOdenegiSatiri& s);
// A grid of the rows in the screen's columns.
void IzgarayiDoldur(const QList<EgitimOdenegiSatiri>& satirlar, mvx::grid::Sheet& izgara);

}  // namespace Odeme
