#pragma once
// The result row of one person and month: Personel_Aylik_Hesap (calendar months and difference
// periods) and Personel_Kistel (partial months) have the same columns. One member per column the
// engine writes, named after it; the description (SonucBaglantisi) is the one list of the
// columns, in the order the writer sets them, used to write and read rows.

#include <QString>
#include <QStringList>

#include "common/OdenenOranlar.h"
#include "platform/db/RecordBinding.h"
#include "platform/money/Para.h"

namespace Hesaplama {

struct HesapSonucu {
  int Per_Sira_No = 0, Per_Ay = 0;
  // Grade and indicator values of the calculation.
  int Per_FiiliDerece = 0, Per_FiiliKademe = 0;
  double Per_FiiliGosterge = 0, Per_FiiliEkGosterge = 0;
  int Per_EmekliDerece = 0, Per_EmekliKademe = 0;
  double Per_EmekliGosterge = 0, Per_EmekliEkGosterge = 0;
  int Per_KidemYili = 0;
  // Salary.
  Para Per_Tutar, Per_EkTutar, Per_TabanAylik, Per_Sozlesme_Tutari;
  int Per_SskGun = 0, Per_EksikGun = 0;
  QString Per_EksikGunNedeni, Per_IstirahatSuresindeCalismadi, Per_IstenCikisNedeni;
  Para Per_KidemAylik;
  Para Per_DilTazminati, Per_DilTazminati1, Per_DilTazminati2, Per_DilTazminati3, Per_DilTazminati4,
      Per_DilTazminati5, Per_DilTazminati6, Per_DilTazminati7;
  // Retirement fund and SGK.
  Para Per_EmekliKesenekDevlet, Per_EmekliKesenekPersonel, Per_YaslilikPrimiDevlet, Per_SaglikPrimiDevlet,
      Per_YaslilikPrimiKisi, Per_SaglikPrimiKisi, Per_KisaVadeliDevlet;
  // Other earnings.
  Para Per_EkOdemeTutari, Per_SendikaYardimi, Per_AileYardimi, Per_CocukYardimi, Per_CocukYardimi_0_6,
      Per_CocukYardimi_7_18;
  Para Per_EgitimTazminati, Per_OzelHizmetTazminati, Per_Ohal, Per_OHALtazminati;
  Para Per_Tazminat3, Per_Tazminat4, Per_Tazminat5, Per_Tazminat6, Per_Tazminat7, Per_Tazminat8, Per_Tazminat9,
      Per_Tazminat10;
  Para Per_isGuclugu, Per_2Gorev, Per_SabitEkOdeme, Per_IlaveOdeme, Per_TasarrufDevlet, Per_LojmanTazminati,
      Per_GirisArtisi, Per_TayinBedeli, Per_MakamTazminati, Per_GelirlerToplami;
  // Taxes and deductions.
  Para Per_Sakatlik, Per_GelirVergisi, Per_DamgaVergisi, Per_DamgaVergisiMatrahi;
  int Per_KonutKesintisi = 0;
  Para Per_Ikraz, Per_Icra;
  int Per_Eczane_Kes = 0, Per_TedaviKesintisi = 0;
  Para Per_Ilksan, Per_Nafaka, Per_IlksanIkraz, Per_AskerlikBorcu, Per_Askerlik_Ind, Per_LojmanKesintisi,
      Per_GirisArtisKesintisi, Per_Kefalet, Per_OyakKesintisi, Per_KesintilerToplami, Per_TazminatDevlet,
      Per_TazminatPersonel, Per_tasarrufmatrahi, Per_asgariucretFarki, Per_saymanlikara;
  int Per_emtemg = 0;
  Para Per_artiskesintisi, Per_silahkesintisi, Per_yillikgvmatrahi, Per_AsgariVergiIstisnasi_Yillik,
      Per_disiplincezasi, Per_sendikaaidati;
  Para Per_SendikaAidati1, Per_SendikaAidati2, Per_SendikaAidati3;
  Para Per_aylikindirimtoplami;
  int Per_fazlacalisma = 0;
  Para Per_AsgariGecimIndirimi, Per_AsgariDamgaIstisnasi, Per_AsgariVergiIstisnasi_GV, Per_AsgariDamgaIstisnasi_DV;
  int Per_artis = 0;
  Para Per_Gelir_Vergisi_Dilim_1, Per_Gelir_Vergisi_Dilim_2, Per_Gelir_Vergisi_Dilim_3, Per_Gelir_Vergisi_Dilim_4,
      Per_Gelir_Vergisi_Dilim_5;
  Para Per_GelirVergisi1, Per_GelirVergisi2, Per_GelirVergisi3, Per_GelirVergisi4, Per_GelirVergisi5;
  Para Per_Diger_Kes1, Per_Diger_Kes2, Per_Diger_Kes3, Per_Diger_Kes4, Per_Diger_Kes5, Per_Diger_Kes6,
      Per_Diger_Kes7, Per_Diger_Kes8, Per_Diger_Kes9, Per_Diger_Kes10;
  Para Per_tazminatmatrahi_devlet, Per_tazminatmatrahi_personel, Per_aylikgvmatrahi, Per_OzelSigorta,
      Per_Bireysel_Emeklilik, Per_BireyselEmeklilikKesintisi, Per_Net;
  double Per_OzellestirmeFarki = 0;
  Para Per_VergiIadesi, Per_VergiIadesi_DamgaVergisi;
  Para Per_Icra1, Per_Icra2, Per_Icra3, Per_Icra4, Per_Icra5, Per_Icra6;
  Para Per_Emekli_Matrah, Per_SGK_Tazminat_Tutari;
  // The month's premium rates the row was paid by (common/OdenenOranlar.h: what a document works
  // a premium out of the base by), in the order of Odenen::PrimOraniSutunlari().
  double Per_PrimOrani_SskDevlet = 0, Per_PrimOrani_SskKisi = 0, Per_PrimOrani_EmekliDevlet = 0,
         Per_PrimOrani_EmekliKisi = 0, Per_PrimOrani_IssizlikDevlet = 0, Per_PrimOrani_IssizlikKisi = 0,
         Per_PrimOrani_YaslilikDevlet = 0, Per_PrimOrani_YaslilikKisi = 0, Per_PrimOrani_SaglikDevlet = 0,
         Per_PrimOrani_SaglikKisi = 0, Per_PrimOrani_KisaVadeliDevlet = 0, Per_PrimOrani_KisaVadeliEmekli = 0;

  bool operator==(const HesapSonucu&) const = default;
};

using SonucAlani = mvx::db::RecordBinding<HesapSonucu>::Field;

// The description of the result row, for the table `tablo` (Personel_Aylik_Hesap or
// Personel_Kistel, else std::invalid_argument): every column the writer sets, in the order it
// sets them.
const mvx::db::RecordBinding<HesapSonucu>& SonucBaglantisi(const QString& tablo);

// The premium rates a row keeps, set together.
void PrimOranlariniYaz(HesapSonucu& s, const Odenen::PrimOranlari& o);

// The three union-dues columns, of which the writer fills at most one.
const QStringList& SendikaAidatSutunlari();

}  // namespace Hesaplama
