#pragma once
// The payroll-database check's own steps on the personnel-side tables, the personnel table
// rebuild and the result tables. BordroDbKontrol runs them, in the upgrade order, between the
// steps of BordroAdimlari.h; they are declared here for that and for the tests.
//
// Each step works on k.db through `y` (the database's layout, read once), tests before it acts
// and changes nothing when its change is in place; what it changes it changes in one unit of
// work, so a failure (thrown as mvx::db::DbError) leaves the database as it was. A table the
// database does not have is passed over. The number in front of each step is its place in the
// upgrade order.

#include "schema/BordroDbYapi.h"
#include "schema/VeriKontrolu.h"

namespace Sema::BordroDb {

inline const QString kPersonelGenel = QStringLiteral("Personel_Genel");

// ---- personnel-side tables ----------------------------------------------------------------------

// 2: fifteen fields of Personel_Genel no longer used.
void PersonelGenelEskiAlanlariSil(KontrolBaglami& k, Yapi& y);
// 3: Per_AYAR; the four fields of Personel_Icra (the IBAN and tax number of Icra_ibanno and
// Icra_vergino carried into them), then the two old fields removed; the two fields of
// Personel_EkDers_AylikProgram.
void AyarVeIcraAlanlari(KontrolBaglami& k, Yapi& y);
// 4: health card, law 666, file number, second bank account; Per_Banka_Adi removed.
void SaglikKarnesiVeBankaAlanlari(KontrolBaglami& k, Yapi& y);
// 6: child counts by age (the old count becomes the count of 7 to 18), Per_KarneSeri,
// Per_SozlesmeBitisTarihi; Per_Mernis_No becomes Per_TcKimlikNo.
void CocukSayilariVeKimlikAlanlari(KontrolBaglami& k, Yapi& y);
// 7: the ten later fields of Akrabalar.
void AkrabaAlanlari(KontrolBaglami& k, Yapi& y);
// 10: Personel_OzelKesinti gains Per_Ay. Rows that had no month are given the last calendar month
// that the database holds personnel for (1 when it holds none), and the report says so.
void OzelKesintiAyi(KontrolBaglami& k, Yapi& y);
// 10: the indexes of Personel_OzelKesinti: the old ones removed, Per_Index and
// Per_Index_Kesinti_Turu created.
void OzelKesintiIndeksleri(KontrolBaglami& k, Yapi& y);
// 12: Personel_EmekliKesintileri with its sixty month fields and index; when the index is new,
// the table is built from the results of the months up to the database's last month.
void EmekliKesintileriTablosu(KontrolBaglami& k, Yapi& y);
// 16: Per_TerfiBitisVar of Personel_Terfi_Bilgileri; Per_EkOdemeTutari, Per_15102008Sonrasi.
void TerfiVeEkOdemeAlanlari(KontrolBaglami& k, Yapi& y);
// 18: Per_Tip of Personel_Icra ("icra" in every row when added).
void IcraTipiAlani(KontrolBaglami& k, Yapi& y);
// 19: Personel_FazlaMesai with its thirteen fields.
void FazlaMesaiTablosu(KontrolBaglami& k, Yapi& y);
// 20: garnishment kind "icra" written "İcra"; Per_Icra_Dairesi widened to Text(35): copied into
// a new field, the copy verified, and only then the old field removed.
void IcraDairesiAlanlari(KontrolBaglami& k, Yapi& y);
// 21: Personel_Sendika_Aidat; Per_EkOdemeAlmiyor.
void SendikaAidatVeEkOdemeAlmiyor(KontrolBaglami& k, Yapi& y);
// 28: Per_Devamsizlik (31 blanks in every row when added).
void DevamsizlikAlani(KontrolBaglami& k, Yapi& y);
// 30: the old tables Recete and TedaviKesintileri dropped.
void EskiTedaviTablolariniSil(KontrolBaglami& k, Yapi& y);
// 33: Personel_Egitim_Odenegi, made from Personel_Egitim_Odnk when that older table exists.
void EgitimOdenegiTablosuOlustur(KontrolBaglami& k, Yapi& y);
// 34: the old table FazlaMesaiNF dropped.
void FazlaMesaiNFSil(KontrolBaglami& k, Yapi& y);
// 35: four old fields of Personel_Genel under their new names and types, each 0 in every row.
void PersonelBireyselEmeklilikAlanlari(KontrolBaglami& k, Yapi& y);
// 36: the counts of disabled children.
void EngelliCocukAlanlari(KontrolBaglami& k, Yapi& y);
// After 38: the amount of Personel_OzelKesinti under the name its readers use
// (Per_OzelKesinti_Tutari; an older Per_Tutar renamed with its values, or its values moved into
// empty cells of the new field when both exist), and the key of Personel_Icra: Per_Index on
// Per_Ay, Per_Sira_No, Per_Icra_No, unique; a database whose rows repeat a key gets it as a plain
// index and a note naming how many keys repeat.
void KesintiTablolariAnahtarlari(KontrolBaglami& k, Yapi& y);

// Last: the accounts of the payroll database in their one form (common/Iban.h: an IBAN typed in
// groups or small letters becomes "TR" and 24 digits; another text stays): the persons', the
// institution's banks', the garnishment creditors' (kept without "TR" before) and the cash
// vouchers'; and the triggers that refuse any other form of an IBAN there from then on
// (IbanBicimineGetir).
void IbanBicimi(KontrolBaglami& k, Yapi& y);

// What the report designer's run reads and no other step makes. First, so that the steps that
// extend them find them: the two extra-lesson tables of the older layout (Personel_EkDers,
// Personel_EkDers_AylikProgram) with the columns the run reads, empty, where missing. Last (after
// the rebuild of Personel_Genel): Per_Max_Ekders_Saat of Personel_Genel.
void EskiEkDersTablolari(KontrolBaglami& k, Yapi& y);
void RaporTasarimcisiAlanlari(KontrolBaglami& k, Yapi& y);

// The alimony frame of the garnishment entry (office code, office, file number, the other
// accounting office's number) on the person's month row, after the rebuild of Personel_Genel.
void NafakaCercevesiAlanlari(KontrolBaglami& k, Yapi& y);

// 15: the voucher signature file NKFS<institution>.INI of the program folder, made from the
// constants of the active month when the database is of 2006 or later and the file is missing.
void NakitFisiImzaDosyasiOlustur(KontrolBaglami& k, Yapi& y);

// 32: the one-time rebuild of Personel_Genel while it has Per_TedaviKesintisiDevreden: 34 old
// fields removed, the SGK fields added, every row kept. One unit of work: create the new table,
// copy the rows by column name, drop the old table, rename the new one, create Per_No_Ay.
void PERSONEL_GENEL_OLUSTUR(KontrolBaglami& k, Yapi& y);

// ---- result tables ------------------------------------------------------------------------------

// 8: the first batch of result columns of Personel_Aylik_Hesap, Personel_EkDers,
// Personel_Kistel and Personel_Terfii.
void IlkSonucAlanlari(KontrolBaglami& k, Yapi& y);
// 13: extra payment and union aid of the salary and partial-month results.
void EkOdemeVeSendikaSonucAlanlari(KontrolBaglami& k, Yapi& y);
// 17: pension and health premiums of the three result tables.
void PrimSonucAlanlari(KontrolBaglami& k, Yapi& y);
// 18: treatment deduction of the results; deductions of Personel_EkDers.
void TedaviVeKesintiSonucAlanlari(KontrolBaglami& k, Yapi& y);
// 22: short-term insurance and premium columns of the results, Personel_EkDers and
// Personel_FazlaMesai. When Personel_EkDers gains Per_SaglikPrimiKisi, the voucher lines of the
// definitions 5, 7, 8, 9 are reloaded from the template (in the same unit of work); when
// Personel_FazlaMesai gains SaglikPrimiKisi, FzMsNkFs.ss3 of the program folder is deleted.
void KisaVadeliSonucAlanlari(KontrolBaglami& k, Yapi& y);
// 23: stamp-duty base of the four result tables.
void DamgaVergisiMatrahiAlanlari(KontrolBaglami& k, Yapi& y);
// 25: the lesson kinds of the two programme tables recoded from names to the numbers 1..5.
void EkDersProgramTurleriniKodla(KontrolBaglami& k, Yapi& y);
// 25: the five old extra-lesson kinds of Personel_EkDers renamed to numbered kinds, the sixth
// kind's fields and the further sixth-kind columns.
void EkDersAltiTurAlanlari(KontrolBaglami& k, Yapi& y);
// 28: missing days, leaving reason and rest-period fields of the three result tables, filled.
void EksikGunSonucAlanlari(KontrolBaglami& k, Yapi& y);
// 35: the private-pension deduction of the result tables (from Per_KonutYardimi and
// Per_agieksigelirvergisi), 0 in every row, with the voucher line changes.
void BireyselEmeklilikSonucAlanlari(KontrolBaglami& k, Yapi& y);
// After 38: plain indexes on the month and person of Personel_Terfii and Personel_FazlaMesai,
// which the lists read a month at a time.
void SonucAyIndeksleri(KontrolBaglami& k, Yapi& y);
// A plain index on the person and month of Personel_FazlaMesai: the yearly income-tax base of one
// person reads his overtime of the months up to the month through it.
void FazlaMesaiKisiIndeksi(KontrolBaglami& k, Yapi& y);
// Last: every column of the promotion plan and results that an older database lacks (the values
// of the others kept), and the index Per_No_Ay_Yil of Personel_Terfii.
void TerfiTablolariniTamamla(KontrolBaglami& k, Yapi& y);
// What a payment was paid by: the twelve premium-rate columns (common/OdenenOranlar.h) of the
// four result tables a document works premiums out of (Personel_Aylik_Hesap, Personel_Kistel,
// Ekders_Hesaplari, Personel_FazlaMesai) and the salary coefficient of Ekders_Hesaplari. They start
// empty: a row paid before them keeps none, and the documents print its premiums as paid.
void OdenenRakamAlanlari(KontrolBaglami& k, Yapi& y);

}  // namespace Sema::BordroDb
