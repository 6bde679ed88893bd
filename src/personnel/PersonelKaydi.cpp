/*
 * Saves a person's month row from the entry form, corrects his name or identity number across his
 * months, and enters new persons. A form save hands Cakisma::KisiKaydet the loaded row, a way to
 * read the stored one, a comparison limited to the form's columns and the writes to carry out. A
 * new person is numbered, built into a full record and written with his promotion row inside one
 * Numaralama::YazmaBirimi, whose commit() comes last. Both paths bring the accounts to their
 * stored form and compute the derived columns before PersonelYaz, which doesn't compute the latter
 * itself.
 */
#include "personnel/PersonelKaydi.h"

#include "common/Hata.h"
#include "common/Iban.h"
#include "common/Okuyucular.h"
#include "personnel/MotorServisleri.h"
#include "personnel/PersonelKodlamalari.h"
#include "personnel/YanTablolar.h"
#include "platform/db/UnitOfWork.h"
#include "common/NumaraKusagi.h"

namespace Personel {

namespace db = mvx::db;

// The list depends on the record, so it has to be taken from the one about to be saved.
// PersonelKaydet uses the same list to compare and to write, which keeps the two in step: a column
// added here is both saved and watched for other users' changes.
QStringList FormSutunlari(const PersonelGenel& kayit) {
  // Per_CocukSayisi and Per_AileYardim here, and Per_Oyak_Varmi in the second list, are derived
  // columns. They are written as the record holds them, so TuretilmisAlanlariHesapla must have run
  // on it before.
  static const QStringList bas{
      "Per_Ad", "Per_Soyad", "Per_Gorev", "Per_Derece", "Per_Kademe", "Per_MedeniHal",
      "Per_CocukSayisi_0_6_Engelli", "Per_CocukSayisi_7_18_Engelli", "Per_CocukSayisi_0_6", "Per_CocukSayisi_7_18",
      "Per_CocukSayisi_18_Ustu", "Per_CocukSayisi", "Per_Esas_CocukSayisi", "Per_Es_Durumu", "Per_AileYardim",
      "Per_Gorev_2", "Per_IkinciGorevOtomatik", "Per_Sakatlik_Derece", "Per_Kadro_Durumu", "Per_AYAR",
      "Per_15102008Sonrasi", "Per_666", "Per_Vekilmi", "Per_TorbaKadro", "Per_Islem_Tarihi"};
  static const QStringList son{
      "Per_SozlesmeBitisTarihi", "Per_Muktesep_Derece", "Per_Muktesep_Kademe", "Per_Ozel_Sigorta",
      "Per_Ozel_Sigorta_Odenen", "Per_Ozel_Sigorta_Top", "Per_OzellestirmeToplami", "Per_SabitEkOdeme",
      "Per_LojmanM2", "Per_Lojman_Kes", "Per_Gosterge", "Per_EkGosterge", "Per_KidemYili", "Per_KidemAy",
      "Per_YabanciDil_Gosterge", "Per_YabanciDil_Gosterge2", "Per_YabanciDil_Gosterge3", "Per_YabanciDil_Gosterge4",
      "Per_YabanciDil_Gosterge5", "Per_YabanciDil_Gosterge6", "Per_Makam_Tazminati", "Per_Makam_Gosterge",
      "Per_Maas_Orani", "Per_Maas_Orani_Esas", "Per_Bu_Ay_Rapor_Gun", "Per_Toplam_Rapor_Gun", "Per_Ilksan_Kes",
      "Per_Ilksan_Varmi", "Per_Kefalet_Varmi", "Per_BaskaKurumdaCalisiyor", "Per_ResmiGoreviVar",
      "Per_VazifeHarpMalulu", "Per_EkOdemeAlmiyor", "Per_Ilksan_Ikraz", "Per_Ikraz", "Per_Icra", "Per_Icra_Top",
      "Per_Icra_Odenen", "Per_Askerlik_Borcu", "Per_Askerlik_Borcu_Top", "Per_Askerlik_Odenen",
      "Per_Muktesep_IlaveEkGos", "Per_Muktesep_Gos", "Per_Muktesep_EkGos", "Per_Silah_Kes", "Per_Bireysel_Emeklilik",
      "Per_Tayin_Cesidi", "Per_Tazminat_Dahil", "Per_Lojman_Tazminati_Var", "Per_Sendika_Adi", "Per_Oyak_Kodu",
      "Per_Oyak_Varmi", "Per_Sendika_No", "Per_Med_Hal", "Per_Nufus_Cinsiyet", "Per_OzelSigortaPolice",
      "Per_Disiplin_Cezasi", "Per_Disiplin_Cezasi1", "Per_Disiplin_Cezasi2", "Per_Yab_Dil_Miktari",
      "Per_YDilBaslamaTarihi", "Per_YDilBaslamaTarihi1", "Per_YDilBaslamaTarihi2", "Per_YDilBaslamaTarihi3",
      "Per_YDilBaslamaTarihi4", "Per_YDilBaslamaTarihi5", "Per_YDilBaslamaTarihi6", "Per_YDilBitisTarihi",
      "Per_YDilBitisTarihi1", "Per_YDilBitisTarihi2", "Per_YDilBitisTarihi3", "Per_YDilBitisTarihi4",
      "Per_YDilBitisTarihi5", "Per_YDilBitisTarihi6", "Per_Ucretli", "Per_OgrenimDurumu", "Per_Diger_Kes1",
      "Per_Diger_Kes2", "Per_Diger_Kes3", "Per_Diger_Kes4", "Per_Diger_Kes5", "Per_Diger_Kes6", "Per_Diger_Kes7",
      "Per_Diger_Kes8", "Per_Diger_Kes9", "Per_Diger_Kes10", "Per_Ise_Ilk_Giris_Tarihi", "Per_Ilk_Giris_Tarih",
      "Per_Kurulusa_Ilk_Giris_Tarihi", "Per_Mebsis_No", "Per_Alan_Kodu", "Per_Banka_Hesap_No",
      "Per_Banka_Hesap_No_1", "Per_DosyaNo", "Per_SaglikKarneNo", "Per_Brans", "Per_Emekli_Sicil_No",
      "Per_SSK_Sicil_No", "Per_Geldigi_Kurum_Adi", "Per_Mezun_Old_Okul", "Per_Sinifi", "Per_OzurluHukumlu",
      "Per_ISKUR_MeslekKodu", "Per_BES_Sirketi", "Per_BireyselEmeklilikOrani", "Per_Hizmet_Yeri",
      "Per_Ilksan_Sicil_No", "Per_Kurulus_Sicil_No", "Per_Saymanlik_Personel_Karti", "Per_Gorev_Yeri_Okul",
      "Per_Gorev_Yeri_Il_Ilce", "Per_Kadro", "Per_NakilGittigiYer", "Per_Nakil_Belge_No", "Per_NakilAtamaTarihi",
      "Per_NakilTebligTarihi", "Per_Tayin_Tarihi", "Per_Email", "Per_TcKimlikNo", "Per_Vergi_No", "Per_Baba_Adi",
      "Per_Ana_Adi", "Per_Dogum_Yeri", "Per_Dogum_Tarihi", "Per_Il", "Per_Ilce", "Per_Din", "Per_Uyruk",
      "Per_Kan_Grup", "Per_Kizlik_Soyadi", "Per_Ev_Adres", "Per_Posta_Kodu", "Per_Ev_Tel", "Per_Cep_Tel",
      "Per_Mahalle_Koy", "Per_Nufus_Cilt", "Per_Nufus_Sira_No", "Per_Aile_Sira_No", "Per_Verildigi_Nufus",
      "Per_Nufus_Verilis_Nedeni", "Per_Nufus_Verilis_tarih", "Per_Nufus_Seri_No", "Per_Nufus_Kayit_No",
      "Per_Es_Adi", "Per_Es_Gorev", "Per_Es_Gorev_Yeri", "Per_Karne_No", "Per_KarneSeri",
      "Per_Karne_Gecerlilik_Suresi", "Per_Heyet_Rapor_Gun"};
  // A copy, so that the date appended for one record doesn't stay in the static list for the next.
  QStringList s = bas;
  // Only process code 2 brings in the retirement date. For any other code the column is neither
  // compared nor written, and the row keeps the date it had.
  if (IslemKodu(kayit.Per_Kadro_Durumu) == 2) s << QStringLiteral("Per_Emeklilik_Tarihi");
  return s + son;
}

namespace {

// Limited to the given columns, so that work by other subsystems on the same row isn't taken for a
// conflict: a changed Per_YillikMatrah gives false with the form's list, while Per_Derece going
// from 3 to 2 gives true.
bool farkVar(const PersonelGenel& saklanan, const PersonelGenel& yuklenen, const QStringList& sutunlar) {
  return !PersonelBaglantisi().differences(saklanan, yuklenen, sutunlar).isEmpty();
}

}  // namespace

// PersonelKaydet passes the loaded record, so the person is identified by the name and number he
// had before the edit, not by those just typed.
Cakisma::Kisi KisiOlarak(const PersonelGenel& y) {
  return Cakisma::KisiYap(y.Per_Sira_No, y.Per_Ay, y.Per_TcKimlikNo, y.Per_Ad, y.Per_Soyad);
}

// Takes the new record by value because it is adjusted before the write. The accounts are checked
// first, and a bad one throws before the stored row is read or written. Otherwise the outcome is
// saved, given up, or SatirYok when nothing was written because the row had disappeared.
KayitSonucu PersonelKaydet(const Donem& donem, PersonelGenel yeni, const PersonelGenel& yuklenen, bool sendikaDr,
                           const CakismaSorusu& cakisma) {
  const db::Database& d = donem.BordroDb;
  // A typed IBAN is checked before anything is written.
  for (const QString& hata : {Iban::GirisHatasi(QStringLiteral("Banka No (IBAN) 1"), yeni.Per_Banka_Hesap_No,
                                                yuklenen.Per_Banka_Hesap_No),
                              Iban::GirisHatasi(QStringLiteral("Banka No (IBAN) 2"), yeni.Per_Banka_Hesap_No_1,
                                                yuklenen.Per_Banka_Hesap_No_1)})
    if (!hata.isEmpty()) throw IsHatasi(hata, QStringLiteral("Form_Personel_Giris:PersonelKayit"));
  // An IBAN is stored in its one form, whatever was typed (PersonelYaz writes it so).
  yeni.Per_Banka_Hesap_No = Iban::SaklananBicim(yeni.Per_Banka_Hesap_No);
  yeni.Per_Banka_Hesap_No_1 = Iban::SaklananBicim(yeni.Per_Banka_Hesap_No_1);
  // Must follow the last change to the record and come before the comparison and the write, or the
  // row would hold new inputs beside old derived values, such as a spouse status of 1 with
  // Per_AileYardim still false.
  TuretilmisAlanlariHesapla(yeni);
  const QStringList sutunlar = FormSutunlari(yeni);
  using Satir = std::optional<PersonelGenel>;
  // The comparison gives false when its first row is missing, true when only the second is, and
  // otherwise looks for differences in the form's columns. The lambdas hold references to locals
  // of this method, which stay alive until the call returns its result.
  const Cakisma::Sonuc sonuc = Cakisma::KisiKaydet(
      d, KisiOlarak(yuklenen), {&d}, Satir(yuklenen), [&] { return PersonelOku(d, yeni.Per_Sira_No, yeni.Per_Ay); },
      // A row gone meanwhile is no change to ask about: the writer finds it gone.
      [&](const Satir& a, const Satir& b) { return a && (b ? farkVar(*a, *b, sutunlar) : true); },
      cakisma,
      [&](const Satir& saklanan) {
        // This check has to come before the writes: PersonelYaz adds a missing row, so without it
        // a person removed from the month meanwhile would be put back by the save.
        if (!saklanan) return false;  // the row is gone
        // The value isn't a member of PersonelGenel and therefore travels as a separate argument.
        // It is written under the person's number without a month.
        SendikaDrYaz(d, yeni.Per_Sira_No, sendikaDr);
        // The title is carried only into a promotion row that already exists; a person without one
        // doesn't get one from a form save. That row has no month in its key, so a save in
        // whichever month sets the same title.
        if (d.lookup(QStringLiteral("SELECT 1 FROM Personel_Terfi_Bilgileri WHERE Per_Sira_No = ? LIMIT 1"),
                     {yeni.Per_Sira_No})
                .isValid()) {
          // Only the number and title are filled in. The column list must therefore name nothing
          // but Per_YUnvan: a further name would send this object's default grade or date over the
          // stored one.
          TerfiBilgileri t;
          t.Per_Sira_No = yeni.Per_Sira_No;
          t.Per_YUnvan = yeni.Per_Gorev.trimmed();
          TerfiBilgileriYaz(d, t, {QStringLiteral("Per_YUnvan")});
        }
        PersonelYaz(d, yeni, sutunlar);
        // The old number comes from the row just read and not from the loaded one, so the other
        // months are matched against what was really stored before this save.
        KimlikNoDuzeltmesiniTasi(d, yeni.Per_Sira_No, yeni.Per_Ay, saklanan->Per_TcKimlikNo, yeni.Per_TcKimlikNo);
        return true;
      },
      QStringLiteral("Form_Personel_Giris:PersonelKayit"));
  // Without a default branch, a compiler that checks enum switches can point out a newly added
  // result. Yazilmadi, the case where the writer above returned false, falls through to SatirYok.
  switch (sonuc) {
    case Cakisma::Sonuc::Kaydedildi: return KayitSonucu::Kaydedildi;
    case Cakisma::Sonuc::Vazgecildi: return KayitSonucu::Vazgecildi;
    case Cakisma::Sonuc::Yazilmadi: break;
  }
  return KayitSonucu::SatirYok;
}

// Carries a corrected identity number into the person's other months and returns how many rows
// changed. If month 5 goes from A to B, the months that hold A become B, while a month holding C
// stays as it is.
int KimlikNoDuzeltmesiniTasi(const db::Database& d, int siraNo, int ay, const QString& eski, const QString& yeni) {
  // The record's texts are read untrimmed, so both sides are trimmed here, as the stored column is
  // in the statement.
  const QString e = eski.trimmed(), y = yeni.trimmed();
  // A number entered for the first time or cleared stays in its own month: an empty old value
  // would match rows that never had a number, and an empty new one would wipe the others.
  if (e.isEmpty() || y.isEmpty() || e == y) return 0;
  return int(d.execute(QStringLiteral("UPDATE Personel_Genel SET Per_TcKimlikNo = ? WHERE Per_Sira_No = ? AND "
                                      "Per_Ay <> ? AND TRIM(Per_TcKimlikNo) = ?"),
                       {y, siraNo, ay, e}));
}

// Renames the person in all his months, as no condition on Per_Ay is set, and in the two tables
// that repeat his name. The return value counts the month rows only; 0 means that none carried the
// old name.
int AdSoyadDegistir(const db::Database& d, int siraNo, const QString& eskiAd, const QString& eskiSoyad,
                    const QString& yeniAd, const QString& yeniSoyad) {
  const QString ea = eskiAd.trimmed(), es = eskiSoyad.trimmed();
  const QString ya = yeniAd.trimmed(), ys = yeniSoyad.trimmed();
  // Tested before the single cases, otherwise two empty fields would be reported as a missing
  // first name only.
  if (ya.isEmpty() && ys.isEmpty()) throw IsHatasi(kAdSoyadBos);
  if (ya.isEmpty()) throw IsHatasi(kAdBos);
  if (ys.isEmpty()) throw IsHatasi(kSoyadBos);
  // Every row is written only where it still carries the old name (the statements say so).
  Numaralama::YazmaBirimi is(d, Numaralama::Birim::SatirDenetimli);
  const int satir = int(d.execute(QStringLiteral("UPDATE Personel_Genel SET Per_Ad = ?, Per_Soyad = ? WHERE "
                                                 "TRIM(Per_Ad) = ? COLLATE TR AND TRIM(Per_Soyad) = ? COLLATE TR "
                                                 "AND Per_Sira_No = ?"),
                                  {ya, ys, ea, es, siraNo}));
  // This table keeps the full name in one column, joined by a single space just as yeniTerfi
  // writes it. A stored name with two spaces between its parts doesn't match and is left alone.
  d.execute(QStringLiteral("UPDATE Personel_Terfi_Bilgileri SET Per_Ad_Soyad = ? WHERE TRIM(Per_Ad_Soyad) = ? "
                           "COLLATE TR AND Per_Sira_No = ?"),
            {ya + u' ' + ys, ea + u' ' + es, siraNo});
  // Here the surname column comes first in both SET and WHERE, so the bound values run surname,
  // first name, the reverse of the first statement. Rows with another Yararlanma_Nedeni keep their
  // name even when it is the same.
  d.execute(QStringLiteral("UPDATE Akrabalar SET Per_HastaSAdi = ?, Per_Hasta_Adi = ? WHERE TRIM(Per_HastaSAdi) = ? "
                           "COLLATE TR AND TRIM(Per_Hasta_Adi) = ? COLLATE TR AND Per_Sira = ? AND "
                           "Yararlanma_Nedeni = 20"),
            {ys, ya, es, ea, siraNo});
  // Reached only when all three statements have run; an exception in one of them leaves the method
  // before the commit.
  is.commit();
  return satir;
}

// One above the highest number in any month: after 41 comes 42, and gaps lower down are not
// filled. MAX over an empty table is Null, which counts as 0 and makes the first person 1. The
// number is not reserved, so it must be asked for inside the same unit that writes the row.
int SonrakiPersonelNo(const db::Database& d) {
  return int(MGenel::NullToCurrency(d.lookup(QStringLiteral("SELECT MAX(Per_Sira_No) FROM Personel_Genel"))).toDouble()) +
         1;
}

// Builds the record without writing it. Whatever isn't set here keeps the struct's default and
// reaches the table that way, since the caller writes every column.
PersonelGenel YeniPersonelSatiri(const Donem& donem, const YeniPersonelBilgisi& b, int siraNo) {
  PersonelGenel k;
  k.Per_Sira_No = siraNo;
  k.Per_Ay = donem.Ay;
  k.Per_Ad = b.ad.trimmed();
  k.Per_Soyad = b.soyad.trimmed();
  k.Per_Gorev = b.gorev.trimmed();
  // A grade or step left 0 is saved as 1 for the kinds paid on a grade (civil servants, 0, 4 and 8,
  // as the payslip tells them); the others have none and keep 0 (no "01/1" of a grade never held).
  const bool dereceli = b.ucretli == 0 || b.ucretli == 4 || b.ucretli == 8;
  k.Per_Derece = b.derece == 0 && dereceli ? 1 : b.derece;
  k.Per_Kademe = b.kademe == 0 && dereceli ? 1 : b.kademe;
  k.Per_MedeniHal = b.medeniHal;
  k.Per_Med_Hal = b.medeniHal;
  k.Per_CocukSayisi_0_6 = b.cocuk0_6;
  k.Per_CocukSayisi_7_18 = b.cocuk7_18;
  k.Per_Es_Durumu = b.esDurumu;
  k.Per_Muktesep_Derece = b.emekliDerece;
  k.Per_Muktesep_Kademe = b.emekliKademe;
  // Uses the grade and step already settled in the record, not the input: a civil servant entered
  // with 0/0 gets the indicator of 1/1. These lines must therefore stay below the two that settle
  // them.
  k.Per_Gosterge = Motor::Gosterge(donem, k.Per_Derece, k.Per_Kademe);
  k.Per_EkGosterge = Motor::EkGosterge(donem, k.Per_Derece, k.Per_Gorev);
  // Both parts are needed for a lookup. With a grade of 3 and a step of 0 the grade is still
  // stored, but both pension indicators stay 0.
  if (b.emekliDerece != 0 && b.emekliKademe != 0) {
    k.Per_Muktesep_Gos = Motor::Gosterge(donem, b.emekliDerece, b.emekliKademe);
    // Only the additional indicator may follow the actual grade; the plain one above is taken from
    // the pension grade. With actual grade 3 and pension grade 1, g is 3 when the setting is on
    // and 1 when it is off.
    const int g = Motor::EmekliEkGostergeFiiliDereceden(donem) ? k.Per_Derece : b.emekliDerece;
    k.Per_Muktesep_EkGos = Motor::EkGosterge(donem, g, k.Per_Gorev);
  }
  k.Per_KidemYili = b.kidemYili;
  k.Per_KidemAy = b.kidemAy;
  k.Per_VazifeHarpMalulu = b.vazifeHarpMalulu ? 1 : 0;
  k.Per_Ilksan_Varmi = b.ilksan;
  k.Per_Lojman_Tazminati_Var = b.lojmanTazminati;
  k.Per_Sendika_Adi = b.sendikaAdi;
  k.Per_Sendika_No = b.sendikaNo;
  k.Per_Nufus_Cinsiyet = b.cinsiyet;
  // One of the columns the entry form doesn't write, so a value given here isn't touched by later
  // form saves.
  k.Per_EkMatrah_Plus = b.ekVergiMatrahi;
  k.Per_Ucretli = b.ucretli;
  k.Per_Ise_Ilk_Giris_Tarihi = b.iseGiris;
  k.Per_Ilk_Giris_Tarih = b.iseGiris;
  k.Per_Kurulusa_Ilk_Giris_Tarihi = b.kurulusaGiris;
  k.Per_SozlesmeBitisTarihi = b.sozlesmeBitis;
  k.Per_Mebsis_No = b.mebsisNo;
  k.Per_Banka_Hesap_No = Iban::SaklananBicim(b.bankaHesapNo);
  k.Per_Banka_Hesap_No_1 = Iban::SaklananBicim(b.bankaHesapNo1);
  k.Per_DosyaNo = b.dosyaNo;
  k.Per_SaglikKarneNo = b.saglikKarneNo;
  k.Per_Emekli_Sicil_No = b.emekliSicilNo;
  k.Per_SSK_Sicil_No = b.sskSicilNo;
  k.Per_Ilksan_Sicil_No = b.ilksanSicilNo;
  k.Per_Kurulus_Sicil_No = b.kurulusSicilNo;
  k.Per_Saymanlik_Personel_Karti = b.saymanlikKarti;
  k.Per_TcKimlikNo = b.tcKimlikNo;
  k.Per_Vergi_No = b.vergiNo;
  k.Per_Sinifi = b.sinifi;
  k.Per_OzurluHukumlu = b.ozurluHukumlu;
  k.Per_ISKUR_MeslekKodu = b.iskurMeslekKodu.trimmed();
  k.Per_BES_Sirketi = b.besSirketi;
  k.Per_BireyselEmeklilikOrani = b.besOrani;
  k.Per_Hizmet_Yeri = HizmetYeriKodu(false);
  // One blank for each day from 1 to 31, meaning no absence. An empty text would have no character
  // to set for a day.
  k.Per_Devamsizlik = QString(31, u' ');
  // Comes last because it works from the fields filled above: two children up to 6 and one from 7
  // to 18 make a Per_CocukSayisi of 3.
  TuretilmisAlanlariHesapla(k);
  return k;
}

namespace {

// Takes the start dates from the input but the name, title, grades and indicators from the
// finished record, so the promotion row agrees with the month row, including a grade raised from 0
// to 1.
TerfiBilgileri yeniTerfi(const Donem& donem, const YeniPersonelBilgisi& b, const PersonelGenel& k) {
  TerfiBilgileri t;
  t.Per_Sira_No = k.Per_Sira_No;
  t.Per_Ad_Soyad = k.Per_Ad + u' ' + k.Per_Soyad;
  t.Per_Fiili_Bas_Tar = b.fiiliTerfi;
  t.Per_Emekli_Bas_Tar = b.emekliTerfi;
  t.Per_Kidem_Bas_Tar = b.kidemTerfi;
  const int yil = donem.yil();
  t.Per_Terfi_Tar_Fiili = TerfiTarihiMetni(b.fiiliTerfi, yil);
  t.Per_Terfi_Tar_Emekli = TerfiTarihiMetni(b.emekliTerfi, yil);
  t.Per_Terfi_Tar_Kidem = TerfiTarihiMetni(b.kidemTerfi, yil);
  t.Per_YUnvan = k.Per_Gorev;
  t.Per_YDerece = k.Per_Derece;
  t.Per_YKademe = k.Per_Kademe;
  t.Per_YEmekli_Derece = k.Per_Muktesep_Derece;
  t.Per_YEmekli_Kademe = k.Per_Muktesep_Kademe;
  // The month row holds these two as double and the promotion row receives whole numbers; the
  // conversion drops a fraction rather than rounding it.
  t.Per_YGosterge = int(k.Per_Gosterge);
  t.Per_YEkgosterge = int(k.Per_EkGosterge);
  t.Per_YEmekli_Gosterge = k.Per_Muktesep_Gos;
  t.Per_YEmekli_Ekgosterge = k.Per_Muktesep_EkGos;
  t.Per_YKidemYili = k.Per_KidemYili;
  return t;
}

}  // namespace

// All checks on the input stand before the unit is opened, so a refused entry neither takes a
// number nor writes a row. Grade 20 is still accepted and 21 is not. Returns the number given to
// the new person.
int YeniPersonelKaydet(const Donem& donem, const YeniPersonelBilgisi& b) {
  if (b.ad.trimmed().isEmpty() || b.soyad.trimmed().isEmpty()) throw IsHatasi(kAdSoyadZorunlu);
  if (CinsiyetCoz(b.cinsiyet) == Cinsiyet::Belirsiz) throw IsHatasi(kCinsiyetZorunlu);
  if (b.derece > 20 || b.emekliDerece > 20) throw IsHatasi(kDereceSiniri);
  for (const QString& hata : {Iban::GirisHatasi(QStringLiteral("IBAN No 1"), b.bankaHesapNo),
                              Iban::GirisHatasi(QStringLiteral("IBAN No 2"), b.bankaHesapNo1)})
    if (!hata.isEmpty()) throw IsHatasi(hata);
  const db::Database& d = donem.BordroDb;
  // The new person's number is made here, inside the unit.
  Numaralama::YazmaBirimi is(d, Numaralama::Birim::YeniKisi);
  const int no = SonrakiPersonelNo(d);
  const PersonelGenel k = YeniPersonelSatiri(donem, b, no);
  PersonelYaz(d, k, TumSutunlar());
  const TerfiBilgileri t = yeniTerfi(donem, b, k);
  // Numbers are made from Personel_Genel alone, so the number of a removed last person can be
  // given out again. A promotion row left under it would otherwise pass to the new person.
  d.execute(QStringLiteral("DELETE FROM Personel_Terfi_Bilgileri WHERE Per_Sira_No = ?"), {no});
  TerfiBilgileriYaz(d, t, YeniTerfiSutunlari());
  is.commit();
  return no;
}

}  // namespace Personel
