#pragma once
// Upgrade steps of a payroll database BORDRO.MDB on the monthly constants and the cash-voucher
// tables, the year steps with the yearly constants, the extra-lesson tables with the conversion of
// the old extra-lesson data, and the January 2022 minimum-wage exemptions.
//
// BordroDbKontrol calls the stage functions below in the order of the payroll upgrade, between
// the steps on the personnel and result tables; each one works on k.db (open) for the year k.yil
// (the year of the database: every dated correction keys on it, never on the login's working
// year). Each stage tests before it acts, so a database already in the current layout passes
// through unchanged; a stage that adds fields and writes their defaults does both in one unit of
// work, so a failure leaves the database as it was and the stage runs again at the next check.
// Failures are thrown (mvx::db::DbError); run each stage inside Sema::Adim, which reports them.
// The two procedures of stage 38 report their own failures in k.rapor (under their own names)
// and do not throw.
//
// Stages named by their number in the payroll upgrade order:
//   1  UnvanTazminatAlanTipleri          14 SendikaYardimiVeAsgariUcretAlanlari
//   5  BankaBilgileriAlanlari            16 Sozlesmeli4BVeAdliyeAlanlari
//   9  EkDersVeSozlesmeliAlanlari        17 PrimOranlariAlanlari
//   11 NakitFisiSaymanlikSubeKodu        18 IcraVeSendikaAyarlari
//   21 NakitFisiSosyalYardimAlani        22 SGKPrimOranlariAlanlari (first), NakitFisiKalemleriniYenile
//   24 AileCocukAlanlari                    (when Personel_EkDers gained Per_SaglikPrimiKisi),
//   25 AltiEkDersSabitAlanlari (first),     KisaVadeliAlanlari (last)
//      NakitFisiEkDers6Alani (last)      26 LisansustuOranlari
//   27 SendikaYardimiAylariAlani         29 IstenAyrilanlarAlani
//   31 CSGBIsKoluAlani                   35 BireyselEmeklilikSabitAlanlari
//   37 UcretsizIzinGSS5434Alani          38 YENI_EKDERS_ALANLARI_BORDRO, then YENI_ALANLARI_BORDRO

#include "schema/VeriKontrolu.h"

#include <QList>
#include <QString>
#include <functional>
#include <vector>

namespace Sema {

// ---- constants and voucher tables --------------------------------------------------------------

// Sabit_UnvanTazminat_Bilgileri: Sb_Puan, then Sb_Oran retyped to Double when not Double.
void UnvanTazminatAlanTipleri(KontrolBaglami& k);
// Sabit_BankaBilgileri: BankaFirmaKodu; BankaKurumHesapNo widened to Text(35), BankaSubeKodu to
// Text(30) (verified copies); the key PrimaryKey on BankaSiraNo (a note instead when two rows share
// a number).
void BankaBilgileriAlanlari(KontrolBaglami& k);
// Sabit_Bilgiler: Sb_TayinZayif, extra-lesson names 1..5, contract report limits and
// indicators, part-time teacher values, Sb_SendikaVergidenDus, Sb_OzellestirmeDamgaKes,
// Sb_SSKEskiHesaplama with their defaults; Sb_TayinZayif of Sabit_Fark_Katsayilari.
void EkDersVeSozlesmeliAlanlari(KontrolBaglami& k);
// TBLNAKITFISIBASLIK_2004: txtBankaSaymanlikSubeKodu.
void NakitFisiSaymanlikSubeKodu(KontrolBaglami& k);
// Sabit_Bilgiler: Sb_SendikaYardimi (2006 corrections for a 2006 database), Sb_AsgariUcretBrutTutar
// (2008 correction for a 2008 database); Sb_SendikaYardimi of Sabit_Fark_Katsayilari, and when
// that field was missing, the grid files Maas.SS3, Fark.SS3, Kistel.SS3 of the database's own
// folder are deleted.
void SendikaYardimiVeAsgariUcretAlanlari(KontrolBaglami& k);
// Sabit_Bilgiler: 657-4/B contract values (defaults), judicial ceilings, payment switches.
void Sozlesmeli4BVeAdliyeAlanlari(KontrolBaglami& k);
// Sabit_Bilgiler: the four pension and health rates (defaults) and
// Sb_SaglikPrimiDevletNormalPersonel.
void PrimOranlariAlanlari(KontrolBaglami& k);
// Sabit_Bilgiler: garnishment and union switches, Sb_SSKAylikHesapla, Sb_EkOdemeRaporKes4B,
// Sb_SGKMatrahtanHesapla (defaults); Sb_EmKes_Yok of Sabit_Tazminat_Isimleri.
void IcraVeSendikaAyarlari(KontrolBaglami& k);
// TBLNAKITFISIBASLIK_2004: bytSosyalYardimUcretteCiksin.
void NakitFisiSosyalYardimAlani(KontrolBaglami& k);
// Sabit_Bilgiler: the five SGK premium rates (defaults).
void SGKPrimOranlariAlanlari(KontrolBaglami& k);
// TBLNAKITFISIDETAY_2004: the lines of voucher definitions 5, 7, 8 and 9 replaced by those of
// the template BORDRO.MDX (found as the database opener finds it; copied by column name). The
// caller runs it once, when the step that adds Per_SaglikPrimiKisi to Personel_EkDers ran.
// Without a template, or a template without the table or without lines of these definitions, the
// lines are left as they are.
void NakitFisiKalemleriniYenile(KontrolBaglami& k);
// TBLNAKITFISIBASLIK_2004: bytKisaVadeliYasliliktaCiksin (default 1); Sabit_Bilgiler:
// Sb_SGKKisaVadeliDevletEmekli.
void KisaVadeliAlanlari(KontrolBaglami& k);
// Sabit_Bilgiler: family and child allowance switches and exemption points, with their defaults
// and the settings of maasHesapParametre.ini, ailecocukssk.ini and ssk4b.ini of the program
// folder (read only); Sb_VergiEkOdemeEkle.
void AileCocukAlanlari(KontrolBaglami& k);
// Sabit_Bilgiler: the five extra-lesson prices renamed Sb_EkDersUcreti1..5, Sb_EkDersUcreti6,
// Sb_EkDersAdi6 with the new kind names. Returns true when Sb_EkDersAdi6 was added (the kind
// names were rewritten): the caller then recodes the programme tables of Personel_EkDers.
bool AltiEkDersSabitAlanlari(KontrolBaglami& k);
// TBLNAKITFISIBASLIK_2004: bytEkDers6Dahil.
void NakitFisiEkDers6Alani(KontrolBaglami& k);
// Sabit_Bilgiler: MasterYuzdesi / DoktoraYuzdesi become the rates 1, rates 2..6 copy rate 1.
void LisansustuOranlari(KontrolBaglami& k);
// Sabit_Bilgiler: Sb_SendikaYardimiAylari (and the union aid 750 for databases of 2016 on).
void SendikaYardimiAylariAlani(KontrolBaglami& k);
// Sabit_Bilgiler: Sb_Isten_Ayrilanlar_Gozukmesin.
void IstenAyrilanlarAlani(KontrolBaglami& k);
// Sabit_Bilgiler: Sb_Tazminat_Emekli_Kesenek becomes SB_CSGB_IsKolu (Byte, 0).
void CSGBIsKoluAlani(KontrolBaglami& k);
// Sabit_Bilgiler: the four old saving and tax-refund fields under their new names and types.
void BireyselEmeklilikSabitAlanlari(KontrolBaglami& k);
// Sabit_Bilgiler: Sb_UcretsizIzinGSS5434Al (1).
void UcretsizIzinGSS5434Alani(KontrolBaglami& k);

// ---- year steps and yearly constants -----------------------------------------------------------

// The later result, personnel and constants columns, the renumbered work-branch code, the
// base-salary voucher lines and the yearly constants of k.yil; when KontrolBaglami::icraDaireleriYeni is
// set, the enforcement offices are seeded from this database (IcraDaireleriniAktar). Runs right
// after YENI_EKDERS_ALANLARI_BORDRO, also from the year-end closing on the new year's database.
void YENI_ALANLARI_BORDRO(KontrolBaglami& k);
// The official constants of k.yil (2006..2025; other years get nothing) into every month row that
// has not received them yet: coefficients, minimum wages, SGK day limits, additional-payment
// indicator, disability deductions and, for 2023 on, the income-tax brackets of months 1..12 (the
// difference periods 13..22 keep theirs). A month row receives them once (YillikSabitler.h), so
// values a user typed later are kept, while a row that appears later (a copy of another month, a
// row the defaults loader made) receives them at the next check or opening; the progress frame is
// told when a year's constants were written. Throws on failure (nothing of the data set is then
// written).
void KATSAYILARI_YUKLE(KontrolBaglami& k);
// Voucher definition 1 gains the base-salary lines 71 and 72 when it has no line 71.
void TabanAyligiKalemleriEkle(KontrolBaglami& k);
// The yearly data files: data/bordro/yillik_sabitler.csv and gelir_vergisi_dilimleri.csv.

// ---- extra-lesson tables -----------------------------------------------------------------------

// The shared table Ekders_Tanimlari of SABIT.MDB (k.db is the shared database). Takes the
// version backup (VersiyonYedegiAl) before the table first gains Yil; when the backup fails
// the table is left for the next check. SabitDbKontrol runs it at every check.
void EkdersTanimTablosuOlustur(KontrolBaglami& k);
// The six extra-lesson tables of the payroll database and their later columns. When the index of
// Ekders_Donemleri is created here (the database gets the current tables for the first time),
// the old extra-lesson data is converted (EKDERS_TANIMLARI_ESKI_TASI).
void YENI_EKDERS_ALANLARI_BORDRO(KontrolBaglami& k);
// Converts the old extra-lesson data of k.db into the current tables, month by month; writes new
// definitions to the shared Ekders_Tanimlari of k.sabitDb. A month whose current tables already
// hold extra-lesson rows (results, hours, programmes) is left as it is and named in a note (k.notlar);
// the other months are rebuilt. Returns the months converted.
QList<int> EKDERS_TANIMLARI_ESKI_TASI(KontrolBaglami& k);

// The special transfer "Ek Ders Özel Aktarım": for each institution given, the working year's
// database <programYolu>/<kurumNo>/<yil>/BORDRO.MDB gets the current extra-lesson tables and the
// conversion of its old data (months that already hold extra-lesson data are kept). It asks
// nothing (the screen that starts it confirms first) and takes the version backup before it
// changes anything: without the backup nothing changes. `ilerleme` hears of each institution
// whose database is about to be converted.
struct OzelAktarimKurumu {
  int kurumNo = 0;
  bool veritabaniVar = false;  // the institution has a database of the year
  QStringList sorunlar;        // what failed (the database's work of the failing step is undone)
  QStringList notlar;          // months kept as they were
};
struct OzelAktarimSonucu {
  bool yedeklendi = false;
  QStringList yedekSorunlari;
  std::vector<OzelAktarimKurumu> kurumlar;  // in the order given
};
OzelAktarimSonucu EkDersOzelAktarim(const QString& programYolu, const mvx::db::Database& sabitDb, int yil,
                                    const QList<int>& kurumNolari,
                                    const std::function<void(int kurumNo)>& ilerleme = {});

// Replaces the definitions of month `ay` of year `yil` in the shared Ekders_Tanimlari by the
// standard set (detayli: 21 kinds by the public spending system, else the 6 plain kinds) and lists
// the codes in Ekders_Kodlari of each institution's database of that year. The month's period row
// is the extra lessons' own (their standard load writes it). Throws DbError on failure.
void StandartEkDersYukle(const QString& programYolu, const mvx::db::Database& sabitDb, int yil, int ay,
                         bool detayli);

// ---- January 2022 minimum-wage exemptions ------------------------------------------------------

// For a 2022 database: recomputes the income-tax and stamp-duty exemptions of the January
// results of Personel_Aylik_Hesap, Personel_Kistel and Ekders_Hesaplari. Runs once per database
// (YENI_ALANLARI_BORDRO calls it when Personel_Kistel gains Per_AsgariVergiIstisnasi_Yillik; the
// work is recorded as done only when it succeeded, and retried at the next check otherwise).
void AsgariIstisnaDuzelt(KontrolBaglami& k);

}  // namespace Sema
