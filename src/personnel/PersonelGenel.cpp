// The personnel month record: the binding of Personel_Genel and its reader and writer.

#include "personnel/PersonelGenel.h"

#include <stdexcept>
#include <vector>

#include "common/Iban.h"
#include "common/Okuyucular.h"

namespace Personel {

namespace {

namespace db = mvx::db;

// Turns one member into its binding entry: Per_Ad becomes PersonelAlani{QStringView(u"Per_Ad"),
// &PersonelGenel::Per_Ad}. The u"" joined to the stringized name makes a char16_t literal, which
// lives for the whole run, so the view in the entry never dangles. Name and member come from the
// same token, so a column name can't drift away from its member, and a misspelt one doesn't
// compile.
#define MVX_ALAN(uye) \
  PersonelAlani { QStringView(u"" #uye), &PersonelGenel::uye }

// A member added to PersonelGenel needs its own entry here, because nothing else tells the binding
// about it and the compiler doesn't notice an absent one. The vector is filled while the program's
// static objects are initialised, so PersonelBaglantisi() must not be called from the static
// initialiser of another source file: it could be built there from a list that is still empty.
const std::vector<PersonelAlani> kGenelAlanlar = {
    MVX_ALAN(Per_Sira_No),
    MVX_ALAN(Per_Ay),
    MVX_ALAN(Per_Ad),
    MVX_ALAN(Per_Soyad),
    MVX_ALAN(Per_TcKimlikNo),
    MVX_ALAN(Per_Vergi_No),
    MVX_ALAN(Per_Baba_Adi),
    MVX_ALAN(Per_Ana_Adi),
    MVX_ALAN(Per_Dogum_Yeri),
    MVX_ALAN(Per_Dogum_Tarihi),
    MVX_ALAN(Per_Nufus_Cinsiyet),
    MVX_ALAN(Per_MedeniHal),
    MVX_ALAN(Per_Med_Hal),
    MVX_ALAN(Per_Din),
    MVX_ALAN(Per_Kan_Grup),
    MVX_ALAN(Per_Uyruk),
    MVX_ALAN(Per_Kizlik_Soyadi),
    MVX_ALAN(Per_Il),
    MVX_ALAN(Per_Ilce),
    MVX_ALAN(Per_Mahalle_Koy),
    MVX_ALAN(Per_Nufus_Cilt),
    MVX_ALAN(Per_Aile_Sira_No),
    MVX_ALAN(Per_Nufus_Sira_No),
    MVX_ALAN(Per_Nufus_Seri_No),
    MVX_ALAN(Per_Nufus_Kayit_No),
    MVX_ALAN(Per_Verildigi_Nufus),
    MVX_ALAN(Per_Nufus_Verilis_Nedeni),
    MVX_ALAN(Per_Nufus_Verilis_tarih),
    MVX_ALAN(Per_Es_Adi),
    MVX_ALAN(Per_Es_Gorev),
    MVX_ALAN(Per_Es_Gorev_Yeri),
    MVX_ALAN(Per_Ev_Adres),
    MVX_ALAN(Per_Posta_Kodu),
    MVX_ALAN(Per_Alan_Kodu),
    MVX_ALAN(Per_Ev_Tel),
    MVX_ALAN(Per_Cep_Tel),
    MVX_ALAN(Per_Email),
    MVX_ALAN(Per_Karne_No),
    MVX_ALAN(Per_KarneSeri),
    MVX_ALAN(Per_Karne_Gecerlilik_Suresi),
    MVX_ALAN(Per_SaglikKarneNo),
    MVX_ALAN(Per_Mebsis_No),
    MVX_ALAN(Per_Kurulus_Sicil_No),
    MVX_ALAN(Per_Emekli_Sicil_No),
    MVX_ALAN(Per_SSK_Sicil_No),
    MVX_ALAN(Per_Ilksan_Sicil_No),
    MVX_ALAN(Per_Saymanlik_Personel_Karti),
    MVX_ALAN(Per_DosyaNo),
    MVX_ALAN(Per_Banka_Hesap_No),
    MVX_ALAN(Per_Banka_Hesap_No_1),
    MVX_ALAN(Per_Gorev),
    MVX_ALAN(Per_Brans),
    MVX_ALAN(Per_Sinifi),
    MVX_ALAN(Per_Kadro),
    MVX_ALAN(Per_Hizmet_Yeri),
    MVX_ALAN(Per_Gorev_Yeri_Okul),
    MVX_ALAN(Per_Gorev_Yeri_Il_Ilce),
    MVX_ALAN(Per_Geldigi_Kurum_Adi),
    MVX_ALAN(Per_Mezun_Old_Okul),
    MVX_ALAN(Per_OgrenimDurumu),
    MVX_ALAN(Per_ISKUR_MeslekKodu),
    MVX_ALAN(Per_OzurluHukumlu),
    MVX_ALAN(Per_Ise_Ilk_Giris_Tarihi),
    MVX_ALAN(Per_Ilk_Giris_Tarih),
    MVX_ALAN(Per_Kurulusa_Ilk_Giris_Tarihi),
    MVX_ALAN(Per_NakilGittigiYer),
    MVX_ALAN(Per_Nakil_Belge_No),
    MVX_ALAN(Per_NakilAtamaTarihi),
    MVX_ALAN(Per_NakilTebligTarihi),
    MVX_ALAN(Per_Tayin_Tarihi),
    MVX_ALAN(Per_Ucretli),
    MVX_ALAN(Per_Kadro_Durumu),
    MVX_ALAN(Per_Islem_Tarihi),
    MVX_ALAN(Per_Emeklilik_Tarihi),
    MVX_ALAN(Per_Vekilmi),
    MVX_ALAN(Per_TorbaKadro),
    MVX_ALAN(Per_666),
    MVX_ALAN(Per_15102008Sonrasi),
    MVX_ALAN(Per_SozlesmeBitisTarihi),
    MVX_ALAN(Per_Derece),
    MVX_ALAN(Per_Kademe),
    MVX_ALAN(Per_Gosterge),
    MVX_ALAN(Per_EkGosterge),
    MVX_ALAN(Per_Muktesep_Derece),
    MVX_ALAN(Per_Muktesep_Kademe),
    MVX_ALAN(Per_Muktesep_Gos),
    MVX_ALAN(Per_Muktesep_EkGos),
    MVX_ALAN(Per_Muktesep_IlaveEkGos),
    MVX_ALAN(Per_KidemYili),
    MVX_ALAN(Per_KidemAy),
    MVX_ALAN(Per_Makam_Gosterge),
    MVX_ALAN(Per_Makam_Tazminati),
    MVX_ALAN(Per_Tazminat_Dahil),
    MVX_ALAN(Per_Maas_Orani),
    MVX_ALAN(Per_Maas_Orani_Esas),
    MVX_ALAN(Per_Tayin_Cesidi),
    MVX_ALAN(Per_Gorev_2),
    MVX_ALAN(Per_IkinciGorevOtomatik),
    MVX_ALAN(Per_Sakatlik_Derece),
    MVX_ALAN(Per_Lojman_Tazminati_Var),
    MVX_ALAN(Per_OzellestirmeToplami),
    MVX_ALAN(Per_SabitEkOdeme),
    MVX_ALAN(Per_EkOdemeAlmiyor),
    MVX_ALAN(Per_BaskaKurumdaCalisiyor),
    MVX_ALAN(Per_ResmiGoreviVar),
    MVX_ALAN(Per_VazifeHarpMalulu),
    MVX_ALAN(Per_YabanciDil_Gosterge),
    MVX_ALAN(Per_YabanciDil_Gosterge2),
    MVX_ALAN(Per_YabanciDil_Gosterge3),
    MVX_ALAN(Per_YabanciDil_Gosterge4),
    MVX_ALAN(Per_YabanciDil_Gosterge5),
    MVX_ALAN(Per_YabanciDil_Gosterge6),
    MVX_ALAN(Per_YDilBaslamaTarihi),
    MVX_ALAN(Per_YDilBaslamaTarihi1),
    MVX_ALAN(Per_YDilBaslamaTarihi2),
    MVX_ALAN(Per_YDilBaslamaTarihi3),
    MVX_ALAN(Per_YDilBaslamaTarihi4),
    MVX_ALAN(Per_YDilBaslamaTarihi5),
    MVX_ALAN(Per_YDilBaslamaTarihi6),
    MVX_ALAN(Per_YDilBitisTarihi),
    MVX_ALAN(Per_YDilBitisTarihi1),
    MVX_ALAN(Per_YDilBitisTarihi2),
    MVX_ALAN(Per_YDilBitisTarihi3),
    MVX_ALAN(Per_YDilBitisTarihi4),
    MVX_ALAN(Per_YDilBitisTarihi5),
    MVX_ALAN(Per_YDilBitisTarihi6),
    MVX_ALAN(Per_Yab_Dil_Miktari),
    MVX_ALAN(Per_AYAR),
    MVX_ALAN(Per_Es_Durumu),
    MVX_ALAN(Per_AileYardim),
    MVX_ALAN(Per_CocukSayisi_0_6),
    MVX_ALAN(Per_CocukSayisi_7_18),
    MVX_ALAN(Per_CocukSayisi_18_Ustu),
    MVX_ALAN(Per_CocukSayisi_0_6_Engelli),
    MVX_ALAN(Per_CocukSayisi_7_18_Engelli),
    MVX_ALAN(Per_CocukSayisi),
    MVX_ALAN(Per_Esas_CocukSayisi),
    MVX_ALAN(Per_Sendika_Adi),
    MVX_ALAN(Per_Sendika_No),
    MVX_ALAN(Per_Oyak_Kodu),
    MVX_ALAN(Per_Oyak_Varmi),
    MVX_ALAN(Per_Ilksan_Varmi),
    MVX_ALAN(Per_Ilksan_Kes),
    MVX_ALAN(Per_Ilksan_Ikraz),
    MVX_ALAN(Per_Kefalet_Varmi),
    MVX_ALAN(Per_Ikraz),
    MVX_ALAN(Per_Silah_Kes),
    MVX_ALAN(Per_Askerlik_Borcu),
    MVX_ALAN(Per_Askerlik_Borcu_Top),
    MVX_ALAN(Per_Askerlik_Odenen),
    MVX_ALAN(Per_Icra),
    MVX_ALAN(Per_Icra_Top),
    MVX_ALAN(Per_Icra_Odenen),
    MVX_ALAN(Per_Nafaka),
    MVX_ALAN(Per_Disiplin_Cezasi1),
    MVX_ALAN(Per_Disiplin_Cezasi2),
    MVX_ALAN(Per_Disiplin_Cezasi),
    MVX_ALAN(Per_LojmanM2),
    MVX_ALAN(Per_Lojman_Kes),
    MVX_ALAN(Per_Bu_Ay_Rapor_Gun),
    MVX_ALAN(Per_Toplam_Rapor_Gun),
    MVX_ALAN(Per_Heyet_Rapor_Gun),
    MVX_ALAN(Per_Ozel_Sigorta),
    MVX_ALAN(Per_Ozel_Sigorta_Top),
    MVX_ALAN(Per_Ozel_Sigorta_Odenen),
    MVX_ALAN(Per_OzelSigortaPolice),
    MVX_ALAN(Per_Bireysel_Emeklilik),
    MVX_ALAN(Per_BireyselEmeklilikOrani),
    MVX_ALAN(Per_BES_Sirketi),
    MVX_ALAN(Per_Diger_Kes1),
    MVX_ALAN(Per_Diger_Kes2),
    MVX_ALAN(Per_Diger_Kes3),
    MVX_ALAN(Per_Diger_Kes4),
    MVX_ALAN(Per_Diger_Kes5),
    MVX_ALAN(Per_Diger_Kes6),
    MVX_ALAN(Per_Diger_Kes7),
    MVX_ALAN(Per_Diger_Kes8),
    MVX_ALAN(Per_Diger_Kes9),
    MVX_ALAN(Per_Diger_Kes10),
    MVX_ALAN(Per_EkMatrah_Plus),
    MVX_ALAN(Per_EkMatrah_Minus),
    MVX_ALAN(Per_AsgariVergiIstisnasi_EkMatrah),
    MVX_ALAN(Per_YillikMatrah),
    MVX_ALAN(Per_EkOdemeTutari),
    MVX_ALAN(Per_Devamsizlik),
    MVX_ALAN(Per_SGK_GirisTarihi),
    MVX_ALAN(Per_SGK_CikisTarihi),
    MVX_ALAN(Per_TerfiOldu),
    MVX_ALAN(Per_TerfiMaastaYapildi),
    MVX_ALAN(Per_Terfi_Durumu),
    MVX_ALAN(Per_SonTerfiTuru),
    MVX_ALAN(Per_SonKidemYili),
    MVX_ALAN(Per_SonFiiliDerece),
    MVX_ALAN(Per_SonFiiliKademe),
    MVX_ALAN(Per_SonEmekliDerece),
    MVX_ALAN(Per_SonEmekliKademe),
    MVX_ALAN(Per_Banka_Hesap_Kontrol_Sayisi),
    MVX_ALAN(Per_Sendika_Orani),
    MVX_ALAN(Per_SendikaAidati),
    MVX_ALAN(Per_SendikaAidati_Aliyor),
    MVX_ALAN(Per_Max_Ekders_Saat),
    MVX_ALAN(Per_NafakaDaireKodu),
    MVX_ALAN(Per_NafakaDairesi),
    MVX_ALAN(Per_NafakaDosyaNo),
    MVX_ALAN(Per_NafakaKarsiSaymanlikNo)};

#undef MVX_ALAN

}  // namespace

// Built on the first call and kept until the program ends. Since C++11 the initialisation of a
// local static happens once even when several threads arrive together, so callers may hold on to
// the reference.
const db::RecordBinding<PersonelGenel>& PersonelBaglantisi() {
  static const db::RecordBinding<PersonelGenel> b(kPersonelGenel, kGenelAlanlar, mvx::common::KayitOkuyuculari());
  return b;
}

// A std::span owns nothing: the fields behind it are described by kGenelAlanlar, and a caller who
// needs a list of his own has to copy them.
std::span<const PersonelAlani> PersonelAlanlari() { return PersonelBaglantisi().fields(); }

// YeniPersonelKaydet writes with this list, so that a fresh row gets a value in the other
// subsystems' columns too. For an existing row it would overwrite their figures with whatever the
// record holds, which is why the form's save goes by FormSutunlari instead.
QStringList TumSutunlar() { return PersonelBaglantisi().columns(); }

// Shares no column with FormSutunlari, and has to stay that way: a column standing in both would
// be written back by the entry form with the value it loaded, undoing what its own subsystem
// stored meanwhile. The names must match those in kGenelAlanlar.
const QStringList& DigerAltSistemSutunlari() {
  static const QStringList s{
      QStringLiteral("Per_EkMatrah_Plus"),      QStringLiteral("Per_EkMatrah_Minus"),
      QStringLiteral("Per_AsgariVergiIstisnasi_EkMatrah"), QStringLiteral("Per_YillikMatrah"),
      QStringLiteral("Per_EkOdemeTutari"),      QStringLiteral("Per_Devamsizlik"),
      QStringLiteral("Per_SGK_GirisTarihi"),    QStringLiteral("Per_SGK_CikisTarihi"),
      QStringLiteral("Per_TerfiOldu"),          QStringLiteral("Per_TerfiMaastaYapildi"),
      QStringLiteral("Per_Terfi_Durumu"),       QStringLiteral("Per_SonTerfiTuru"),
      QStringLiteral("Per_SonKidemYili"),       QStringLiteral("Per_SonFiiliDerece"),
      QStringLiteral("Per_SonFiiliKademe"),     QStringLiteral("Per_SonEmekliDerece"),
      QStringLiteral("Per_SonEmekliKademe"),    QStringLiteral("Per_Banka_Hesap_Kontrol_Sayisi"),
      QStringLiteral("Per_Sendika_Orani"),      QStringLiteral("Per_SendikaAidati"),
      QStringLiteral("Per_SendikaAidati_Aliyor"), QStringLiteral("Per_Max_Ekders_Saat"),
      QStringLiteral("Per_NafakaDaireKodu"),    QStringLiteral("Per_NafakaDairesi"),
      QStringLiteral("Per_NafakaDosyaNo"),      QStringLiteral("Per_NafakaKarsiSaymanlikNo")};
  return s;
}

// Asks for the constant 1 instead of a column, so that a row full of Nulls still counts as
// present; only a missing row gives an invalid result. The month isn't checked against GecerliAy:
// 23 is simply looked for, while PersonelYaz refuses it.
bool PersonelVarMi(const db::Database& db, int siraNo, int ay) {
  return db
      .lookup(QStringLiteral("SELECT 1 FROM Personel_Genel WHERE Per_Sira_No = ? AND Per_Ay = ? LIMIT 1"),
              {siraNo, ay})
      .isValid();
}

// Fetches the row by its two key columns through the binding, so the record holds the columns of
// other subsystems as well, not just those a form shows. PersonelKaydet uses it to read the stored
// row again at saving time.
std::optional<PersonelGenel> PersonelOku(const db::Database& db, int siraNo, int ay) {
  std::optional<PersonelGenel> k =
      PersonelBaglantisi().read(db, {{u"Per_Sira_No", siraNo}, {u"Per_Ay", ay}});
  if (k) {
    // The key members are set to the values asked for, whatever the binding put there. PersonelYaz
    // finds its row by these two members alone, so a record read here is sure to go back to the
    // row it came from.
    k->Per_Sira_No = siraNo;
    k->Per_Ay = ay;
  }
  return k;
}

// Checks the key first, then brings the accounts to their stored form, then writes. The caller's
// record is never altered: a differing account is corrected in a copy, so after the call the
// caller may still hold the form that was typed.
bool PersonelYaz(const db::Database& db, const PersonelGenel& kayit, const QStringList& sutunlar) {
  // A record whose month was never set has 0 and is refused here before any SQL runs; 1 and 22 are
  // the outermost values let through.
  if (!GecerliAy(kayit.Per_Ay)) throw std::invalid_argument("Personel_Genel: month index outside 1..22");
  // 0 is the default of an unset record, so a forgotten number can't create a row belonging to
  // nobody.
  if (kayit.Per_Sira_No <= 0) throw std::invalid_argument("Personel_Genel: a person number is above 0");
  // A person's accounts are kept in their one form (an IBAN as "TR" and 24 digits).
  if (Iban::SaklananBicim(kayit.Per_Banka_Hesap_No) != kayit.Per_Banka_Hesap_No ||
      Iban::SaklananBicim(kayit.Per_Banka_Hesap_No_1) != kayit.Per_Banka_Hesap_No_1) {
    // Copied only when at least one account differs, as the record is large and usually arrives in
    // its stored form already.
    PersonelGenel k = kayit;
    k.Per_Banka_Hesap_No = Iban::SaklananBicim(k.Per_Banka_Hesap_No);
    k.Per_Banka_Hesap_No_1 = Iban::SaklananBicim(k.Per_Banka_Hesap_No_1);
    // The second pass finds both accounts equal to their stored form and goes on to the write.
    // This relies on SaklananBicim leaving its own result unchanged; if it ever altered that
    // again, the call would not come to an end.
    return PersonelYaz(db, k, sutunlar);
  }
  // The row is chosen by the record's key members and not by the column list, so a list without
  // Per_Sira_No and Per_Ay, such as the one from FormSutunlari, is enough.
  return PersonelBaglantisi().write(db, kayit, sutunlar,
                                    {{u"Per_Sira_No", kayit.Per_Sira_No}, {u"Per_Ay", kayit.Per_Ay}});
}

}  // namespace Personel
