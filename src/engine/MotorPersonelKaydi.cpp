/*
 * Loads one person's row of one month from Personel_Genel into a MotorPersonelKaydi. A single
 * table of column and member pairs drives it: the SELECT list is built from the table's column
 * names, and the row is copied into the record by walking the same table, so the statement and the
 * copying cannot drift apart. The table and the statement text are made on first use and kept for
 * the rest of the run. The caller gets a record of its own, and nothing here writes to the
 * database.
 */
#include "engine/MotorPersonelKaydi.h"

#include "common/Okuyucular.h"

namespace Hesaplama {

using K = MotorPersonelKaydi;

// Pairs each column with the member that takes its value. To read one more column, add a member to
// the record and a line here; MotorPersonelOku then picks it up with no change to its SQL. Each
// name must exist in Personel_Genel, since a single unknown column makes the whole SELECT fail,
// for every person and not just for that field.
const mvx::db::RecordBinding<K>& MotorPersonelBaglantisi() {
  // Built on the first call and handed out by reference afterwards. It must stay constant, because
  // MotorPersonelOku makes its statement text only once from these columns.
  static const mvx::db::RecordBinding<K> b(
      QStringLiteral("Personel_Genel"),
      {
          {u"Per_Sira_No", &K::Per_Sira_No},
          {u"Per_Ay", &K::Per_Ay},
          {u"Per_Ucretli", &K::Per_Ucretli},
          {u"Per_Kadro_Durumu", &K::Per_Kadro_Durumu},
          {u"Per_Islem_Tarihi", &K::Per_Islem_Tarihi},
          {u"Per_Kurulusa_Ilk_Giris_Tarihi", &K::Per_Kurulusa_Ilk_Giris_Tarihi},
          {u"Per_Derece", &K::Per_Derece},
          {u"Per_Kademe", &K::Per_Kademe},
          {u"Per_Gorev", &K::Per_Gorev},
          {u"Per_Muktesep_Derece", &K::Per_Muktesep_Derece},
          {u"Per_Muktesep_Kademe", &K::Per_Muktesep_Kademe},
          {u"Per_Muktesep_IlaveEkGos", &K::Per_Muktesep_IlaveEkGos},
          {u"Per_TorbaKadro", &K::Per_TorbaKadro},
          {u"Per_KidemYili", &K::Per_KidemYili},
          {u"Per_OzellestirmeToplami", &K::Per_OzellestirmeToplami},
          {u"Per_OzelSigortaPolice", &K::Per_OzelSigortaPolice},
          {u"Per_Maas_Orani_Esas", &K::Per_Maas_Orani_Esas},
          {u"Per_Bu_Ay_Rapor_Gun", &K::Per_Bu_Ay_Rapor_Gun},
          {u"Per_Toplam_Rapor_Gun", &K::Per_Toplam_Rapor_Gun},
          {u"Per_Heyet_Rapor_Gun", &K::Per_Heyet_Rapor_Gun},
          {u"Per_15102008Sonrasi", &K::Per_15102008Sonrasi},
          {u"Per_Ise_Ilk_Giris_Tarihi", &K::Per_Ise_Ilk_Giris_Tarihi},
          {u"Per_Ilk_Giris_Tarih", &K::Per_Ilk_Giris_Tarih},
          // Read by the earnings step.
          {u"Per_Ad", &K::Per_Ad},
          {u"Per_Soyad", &K::Per_Soyad},
          {u"Per_Vekilmi", &K::Per_Vekilmi},
          {u"Per_666", &K::Per_666},
          {u"Per_Maas_Orani", &K::Per_Maas_Orani},
          {u"Per_Makam_Gosterge", &K::Per_Makam_Gosterge},
          {u"Per_Kadro", &K::Per_Kadro},
          {u"Per_OgrenimDurumu", &K::Per_OgrenimDurumu},
          {u"Per_AileYardim", &K::Per_AileYardim},
          {u"Per_Es_Durumu", &K::Per_Es_Durumu},
          {u"Per_CocukSayisi_0_6", &K::Per_CocukSayisi_0_6},
          {u"Per_CocukSayisi_7_18", &K::Per_CocukSayisi_7_18},
          {u"Per_CocukSayisi_0_6_Engelli", &K::Per_CocukSayisi_0_6_Engelli},
          {u"Per_CocukSayisi_7_18_Engelli", &K::Per_CocukSayisi_7_18_Engelli},
          {u"Per_YabanciDil_Gosterge", &K::Per_YabanciDil_Gosterge},
          {u"Per_YabanciDil_Gosterge2", &K::Per_YabanciDil_Gosterge2},
          {u"Per_YabanciDil_Gosterge3", &K::Per_YabanciDil_Gosterge3},
          {u"Per_YabanciDil_Gosterge4", &K::Per_YabanciDil_Gosterge4},
          {u"Per_YabanciDil_Gosterge5", &K::Per_YabanciDil_Gosterge5},
          {u"Per_YabanciDil_Gosterge6", &K::Per_YabanciDil_Gosterge6},
          {u"Per_YDilBaslamaTarihi1", &K::Per_YDilBaslamaTarihi1},
          {u"Per_YDilBaslamaTarihi2", &K::Per_YDilBaslamaTarihi2},
          {u"Per_YDilBaslamaTarihi3", &K::Per_YDilBaslamaTarihi3},
          {u"Per_YDilBaslamaTarihi4", &K::Per_YDilBaslamaTarihi4},
          {u"Per_YDilBaslamaTarihi5", &K::Per_YDilBaslamaTarihi5},
          {u"Per_YDilBaslamaTarihi6", &K::Per_YDilBaslamaTarihi6},
          {u"Per_YDilBitisTarihi1", &K::Per_YDilBitisTarihi1},
          {u"Per_YDilBitisTarihi2", &K::Per_YDilBitisTarihi2},
          {u"Per_YDilBitisTarihi3", &K::Per_YDilBitisTarihi3},
          {u"Per_YDilBitisTarihi4", &K::Per_YDilBitisTarihi4},
          {u"Per_YDilBitisTarihi5", &K::Per_YDilBitisTarihi5},
          {u"Per_YDilBitisTarihi6", &K::Per_YDilBitisTarihi6},
          {u"Per_YDilBaslamaTarihi", &K::Per_YDilBaslamaTarihi},
          {u"Per_YDilBitisTarihi", &K::Per_YDilBitisTarihi},
          {u"Per_Yab_Dil_Miktari", &K::Per_Yab_Dil_Miktari},
          {u"Per_Tayin_Cesidi", &K::Per_Tayin_Cesidi},
          {u"Per_Lojman_Tazminati_Var", &K::Per_Lojman_Tazminati_Var},
          {u"Per_IkinciGorevOtomatik", &K::Per_IkinciGorevOtomatik},
          {u"Per_Gorev_2", &K::Per_Gorev_2},
          {u"Per_EkOdemeAlmiyor", &K::Per_EkOdemeAlmiyor},
          {u"Per_Sendika_Adi", &K::Per_Sendika_Adi},
          {u"Per_Ozel_Sigorta", &K::Per_Ozel_Sigorta},
          {u"Per_VazifeHarpMalulu", &K::Per_VazifeHarpMalulu},
          // Read by the deductions, taxes, totals and union dues.
          {u"Per_Ikraz", &K::Per_Ikraz},
          {u"Per_Silah_Kes", &K::Per_Silah_Kes},
          {u"Per_Ilksan_Ikraz", &K::Per_Ilksan_Ikraz},
          {u"Per_Askerlik_Borcu", &K::Per_Askerlik_Borcu},
          {u"Per_Lojman_Kes", &K::Per_Lojman_Kes},
          {u"Per_Ilksan_Varmi", &K::Per_Ilksan_Varmi},
          {u"Per_Kefalet_Varmi", &K::Per_Kefalet_Varmi},
          {u"Per_Oyak_Varmi", &K::Per_Oyak_Varmi},
          {u"Per_BES_Sirketi", &K::Per_BES_Sirketi},
          {u"Per_BireyselEmeklilikOrani", &K::Per_BireyselEmeklilikOrani},
          {u"Per_Diger_Kes1", &K::Per_Diger_Kes1},
          {u"Per_Diger_Kes2", &K::Per_Diger_Kes2},
          {u"Per_Diger_Kes3", &K::Per_Diger_Kes3},
          {u"Per_Diger_Kes4", &K::Per_Diger_Kes4},
          {u"Per_Diger_Kes5", &K::Per_Diger_Kes5},
          {u"Per_Diger_Kes6", &K::Per_Diger_Kes6},
          {u"Per_Diger_Kes7", &K::Per_Diger_Kes7},
          {u"Per_Diger_Kes8", &K::Per_Diger_Kes8},
          {u"Per_Diger_Kes9", &K::Per_Diger_Kes9},
          {u"Per_Diger_Kes10", &K::Per_Diger_Kes10},
          {u"Per_Sakatlik_Derece", &K::Per_Sakatlik_Derece},
          {u"Per_CocukSayisi_18_Ustu", &K::Per_CocukSayisi_18_Ustu},
          {u"Per_MedeniHal", &K::Per_MedeniHal},
          {u"Per_Disiplin_Cezasi1", &K::Per_Disiplin_Cezasi1},
          {u"Per_Disiplin_Cezasi2", &K::Per_Disiplin_Cezasi2},
      },
      mvx::common::KayitOkuyuculari());
  return b;
}

// Lets a caller loop over the numbered deductions 1 to 10 instead of naming ten members. A number
// outside that range gives a default Para rather than an error, so a wrong k goes unnoticed by the
// caller.
Para MotorPersonelKaydi::DigerKesinti(int k) const {
  // The position carries the meaning: entry k - 1 must be the member numbered k, so k = 3 reads
  // kesintiler[2], which is Per_Diger_Kes3. The entries point to const Para because the method is
  // const and may only read the members.
  const Para K::*const kesintiler[] = {&K::Per_Diger_Kes1, &K::Per_Diger_Kes2, &K::Per_Diger_Kes3, &K::Per_Diger_Kes4,
                                       &K::Per_Diger_Kes5, &K::Per_Diger_Kes6, &K::Per_Diger_Kes7, &K::Per_Diger_Kes8,
                                       &K::Per_Diger_Kes9, &K::Per_Diger_Kes10};
  // The range is tested before the array is indexed, so 0 and 11 never reach it.
  return k >= 1 && k <= 10 ? this->*kesintiler[k - 1] : Para();
}

// An empty result means that the number has no row in that month, which a caller must tell apart
// from a row whose fields are empty. Exceptions are not caught here, so a database error is not
// mistaken for a missing person.
std::optional<MotorPersonelKaydi> MotorPersonelOku(const mvx::db::Database& bordroDb, qint32 kisiNo, int ay) {
  // Needed before the statement text, which takes its column list from here on the first call and
  // is reused unchanged later.
  const auto& b = MotorPersonelBaglantisi();
  // One statement text for every person: prepared once per connection.
  static const QString sql = QStringLiteral("SELECT %1 FROM Personel_Genel WHERE Per_Sira_No = ? AND Per_Ay = ?")
                                 .arg(b.columns().join(QStringLiteral(", ")));
  // The values are bound by position, number first and month second. Both are integers, so
  // swapping them would still compile and would look up the wrong row.
  mvx::db::Cursor c = bordroDb.query(sql, {kisiNo, ay});
  // One step is enough, as number and month together identify a single row of the table.
  if (!c.next()) return std::nullopt;
  MotorPersonelKaydi k;
  int i = 0;
  // Value i of the row belongs to field i, which holds only while columns() and fields() run in
  // the same order: value 0 goes to Per_Sira_No, value 1 to Per_Ay. The counter has to advance for
  // every field; passing over one without advancing it would shift all later values into the wrong
  // members.
  for (const auto& alan : b.fields()) b.assign(k, alan, c.value(i++));
  return k;
}

}  // namespace Hesaplama
