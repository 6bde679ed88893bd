#pragma once
// The four pay sources of a cash voucher: each builder sums one result table over the ticked
// persons and gives one row whose values bear the names of the voucher's totals (a
// clsGenelNakitFisi), which ToplamlariGuncelle then adds into the calculation's totals.
//
//   monthly salary and difference periods  Personel_Aylik_Hesap, months of the list
//   partial month                          Personel_Kistel, the active month
//   promotion differences                  Personel_Terfii, the active month of the working year
//   extra lessons                          Ekders_Hesaplari, the extra-lesson month in use
//   overtime                               Personel_FazlaMesai, the active month
//
// Every amount of a result row reaches one debit item: the state's pension share of civil
// servants (and contract civil servants) stands on "Em.Kes.Devlet (Borç)", that of the staff
// insured with SGK as workers on "Emekli Devlet Borç(SSK)", their unemployment share on
// "İşsizlik Devlet Borç(SSK)"; a person's kind decides, not the voucher's. The unemployment
// columns of the salary tables are unemployment shares only for insured kinds: for the others
// they hold the retirement-compensation shares that "Emekli tazminatı tazminatlarda çıksın."
// moves.
//
// Nothing is written: stored results stay as they are. The monthly builder uses each row's
// Per_Net, Per_VergiIadesi, Per_VergiIadesi_DamgaVergisi (when above 0) and Per_GELIRLERTOPLAMI
// rounded to two decimals, in its sums and in its row filter (a row counts when its rounded
// gross or its deductions total is not 0).

#include <QList>

#include "platform/db/Database.h"
#include "vouchers/clsGenelNakitFisi.h"

namespace NakitFisi {

// What the builders read: the database, the period, the ticked persons and the options that
// change a sum.
struct KaynakBaglami {
  mvx::db::Database db;
  int aktifAy = 1;
  int calismaYili = 0;
  int ekDersAyi = 1;          // the extra-lesson month in use: the active month, or 99 / 98
  QList<int> kisiler;         // Per_Sira_No of the ticked persons
  int bytSSK = 0;             // voucher kind 0..3
  bool sosyalYardimUcrette = false;  // "Sosyal Yardım Ücrette Çıksın"
  bool kisaVadeliYaslilikta = false; // "SGK Kısa Vadeli(Borç) Yaşlılıkta Çıksın"
  bool emTazm160Hesapta = false;     // "Emekli tazminatı tazminatlarda çıksın."
  bool normalPersonel = false;       // "Normal Personeller Çıksın"
};

// The kinds insured with SGK as workers: their pay carries SGK premiums and an unemployment
// share (2, 3, 5, 6, 7, 9, 10 and 11).
bool SgkSigortaliTur(int tur);
// The same kinds as an SQL list ("2, 3, 5, 6, 7, 9, 10, 11").
QString SgkSigortaliTurListesi();

// bytHesapTip 1: Personel_Aylik_Hesap over the month indexes `aylar` (the active month and the
// difference periods 13..22); 2: Personel_Kistel over `aylar` (the active month). For kind 1 the
// work values carry the entry increase of the persons whose personnel row of one of the months
// says they were promoted within the monthly salary.
clsGenelNakitFisi MaasKistelFarkRecordsetiOlustur(const KaynakBaglami& k, const QList<int>& aylar, int bytHesapTip);
clsGenelNakitFisi TerfiRecordsetiOlustur(const KaynakBaglami& k);
clsGenelNakitFisi EkDersRecordsetiOlustur(const KaynakBaglami& k);
clsGenelNakitFisi FazlaMesaiRecordsetiOlustur(const KaynakBaglami& k);

// The stamp duty of the ticked persons whose promotion net of the active month (working year)
// is below 0: what a promotion-only voucher pays back. 0 when the promotion table lacks the
// columns (the promotion builder then names what is missing).
Para NegatifTerfiDamgaToplami(const KaynakBaglami& k);

}  // namespace NakitFisi
