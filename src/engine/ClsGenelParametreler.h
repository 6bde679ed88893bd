#pragma once
// The general parameters of the active month: a snapshot of the month's Sabit_Bilgiler row of the
// payroll database (signing officers, tax and premium rates, daily insurance limits, disability
// reductions, the institution's address and accounting codes, listing switches, part-time rates).
//
// The instance of a working period is Donem::GenelParametreler; it is made anew after every change
// of the period and after the screens that save the month's constants, never refreshed in place.
// The object only reads: nothing is ever written back.
//
// Every variable is public so that readers take it as it is; only KurumBilgiGetir assigns them,
// from the typed constants record (Sabitler::SabitBilgileriOku). A new object holds the type
// defaults ("", 0, false) until its load; a month without a row leaves them so (including 0 for
// the rounding coefficients and the hour limits).

#include <QString>
#include <QtGlobal>

#include "platform/db/Database.h"
#include "platform/money/Para.h"

class ClsGenelParametreler {
 public:
  // An object of the type defaults, loaded from nothing.
  ClsGenelParametreler() = default;
  // Loads month `ay` of the payroll database `bordroDb`.
  ClsGenelParametreler(const mvx::db::Database& bordroDb, int ay);

  // Loads the Sabit_Bilgiler row of month `ay` from `bordroDb`. A month without a row changes
  // nothing. A row that cannot be read (the database not open, a column missing from an older
  // database, a value out of its range) throws IsHatasi of routine
  // "ClsGenelParametreler:KurumBilgiGetir" and changes nothing: parameters are never half loaded.
  void KurumBilgiGetir(const mvx::db::Database& bordroDb, int ay);

  QString txtSaymanlikKurumNo;              // Sb_Saymanlik_Kurum_No
  QString TxtMutemetAdi;                    // Sb_Mutemet_Adi + " " + Sb_Mutemet_Soyadi
  QString txtMutemetUnv;                    // Sb_Mutemet_Unvani
  QString TxtItaAmiriAdi;                   // Sb_Ita_Adi_Soyadi
  QString txtItaAmiriUnv;                   // Sb_Ita_Unvani
  QString TxtTahakkukAdi;                   // Sb_Tahakkuk_Adi + " " + Sb_Tahakkuk_Soyadi
  QString txtTahakkukUnv;                   // Sb_Tahakkuk_Unvani
  QString txtKatilimPayi;                   // Sb_Personel_Katilim_Orani as regional text
  QString txtEkp;                           // Sb_Ekp as regional text
  QString txtOiv;                           // Sb_OIV as regional text
  bool txtEmEkGost_Fiili_Der_Alinsin = false;  // Sb_EmEkGos_FiilDer_Al is not 0
  bool txtVekilEmTaz = false;               // Sb_Vekil_Em_Taz
  quint8 txtTayin_Rapor_Kes = 0;            // Sb_Tayin_Bed_Rapor_Kes (0 or 1)
  float txtDamgaVergisiOrani = 0;           // Sb_Damga_Vergisi_Orani
  float txtOGIdamgaorani = 0;               // Sb_OGI_DamgaVergisi_Orani
  qint32 txtSifirlama_Katsayisi = 0;        // always 1 after a load
  double txtMaas_Katsayisi = 0;             // Sb_Maas_Katsayisi
  float txtSSKGunSaatSiniri = 0;            // Sb_SSK_Gun_Saat_Siniri, 0 reads as 1
  float txtSSKSozlesmeliGunSaatSiniri = 0;  // Sb_SSK_Sozlesmeli_Gun_Saat_Siniri, 0 reads as 1
  Para txtSSK_Tavani_BirGun;                // Sb_SSK_Tavan_BirGun
  Para txtSSK_Tabani_BirGun;                // Sb_SSK_Taban_BirGun
  float txtSSK_Kesinti_Devlet_Oran = 0;     // Sb_Normal_SSK_Dev
  float txtSSK_Kesinti_Personel_Oran = 0;   // Sb_Normal_SSK_Per
  float txtSSK_Kesinti_Per_Emekli_Oran = 0;  // Sb_Emekli_SSK_Per
  float txtSSK_Kesinti_Dev_Emekli_Oran = 0;  // Sb_Emekli_SSK_Dev
  float txtSGK_YaslilikPrimiDevlet_Oran = 0;  // Sb_SGKYaslilikPrimiDevlet
  float txtSGK_SaglikPrimiDevlet_Oran = 0;    // Sb_SGKSaglikPrimiDevlet
  float txtSGK_YaslilikPrimiKisi_Oran = 0;    // Sb_SGKYaslilikPrimiKisi
  float txtSGK_SaglikPrimiKisi_Oran = 0;      // Sb_SGKSaglikPrimiKisi
  float txtSGK_KisaVadeliDevlet_Oran = 0;     // Sb_SGKKisaVadeliDevlet
  float txtSGK_KisaVadeliDevletEmekli_Oran = 0;  // Sb_SGKKisaVadeliDevletEmekli
  float txtIssizlik_Devlet_Oran = 0;        // Sb_Issizlik_Dev
  float txtIssizlik_Personel_Oran = 0;      // Sb_Issizlik_Per
  Para txtAylikGecimIndirimiGunluk;         // always 0 after a load
  Para txtSakatlik1;                        // Sb_Sakatlik_Indirimi1
  Para txtSakatlik2;                        // Sb_Sakatlik_Indirimi2
  Para txtSakatlik3;                        // Sb_Sakatlik_Indirimi3
  Para txtAylikGecimIndirimi;               // always 0 after a load
  QString txtSaymanlikAdi;                  // Sb_Kurum_Saymanlik_Adi
  float txtEmekIlk_Kes = 0;                 // Sb_Em_Ilk_Kes_Orn
  bool blnIkinciGorevOtomatik = false;      // Sb_IkinciGorevOtomatik
  bool blnTerfideLojmanTazFarki = false;    // Sb_TerfideLojmanTazFarki
  QString txtAdres1;                        // Sb_Adres
  QString txtAdres2;                        // Sb_Adres2
  QString txtPostaKodu;                     // Sb_PostaKodu
  QString TxtIlce;                          // Sb_Kurum_Ilce
  QString TxtIl;                            // Sb_Kurum_Il
  QString txtTelefonAlanKodu;               // Sb_Tel_Alan_Kodu
  QString txtTelefon;                       // Sb_Telefon
  QString txtFax;                           // Sb_Fax
  QString txtSSKIsyeriSicilNo;              // Sb_SSK_Isyeri_Sicil_No
  bool blnIlkAyTazmOranFark = false;        // Sb_IlkAyTazmOranFark
  QString txtSaymanAdi;                     // Sb_Saymanlik_Adi
  QString txtSaymanUnvani;                  // Sb_Saymanlik_Unvani
  double dblDamgaVerSifirlamaKatsayisi = 0;  // always 1.0 after a load
  QString txtSaymanlikKodu;                 // Sb_SaymanlikKodu
  QString txtDaireKodu;                     // Sb_DaireKodu
  QString txtBirimKodu;                     // Sb_BirimKodu
  QString txtVergiDairesi;                  // Sb_VergiDairesi
  QString txtVergiSicilNo;                  // Sb_VergiSicilNo
  QString txtKurumsalKod;                   // Sb_KurumsalKod
  Para txtSSK_EskiHesap;                    // Sb_SSKEskiHesaplama (0 when off)
  bool ISTEN_AYRILANLAR_GOZUKMESIN = false;  // Sb_Isten_Ayrilanlar_Gozukmesin
  bool AYLIK_HESAPLAMA_YAP = false;         // Sb_SSKAylikHesapla: insurance month 1st..30th
  Para TXT_KismiZamanliTutari;              // Sb_KismiZamanliTutari
  Para TXT_KismiZamanliSTutari;             // Sb_KismiZamanliSaatUcreti
  qint16 TXT_KismiZamanliSaatSiniri = 0;    // Sb_KismiZamanliSaatSiniri, 0 reads as 1
};
