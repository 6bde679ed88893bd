#include "engine/MotorPersonelKaydi.h"

#include "common/Okuyucular.h"

namespace Hesaplama {

using K = MotorPersonelKaydi;

const mvx::db::RecordBinding<K>& MotorPersonelBaglantisi() {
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
      },
      mvx::common::KayitOkuyuculari());
  return b;
}

std::optional<MotorPersonelKaydi> MotorPersonelOku(const mvx::db::Database& bordroDb, qint32 kisiNo, int ay) {
  const auto& b = MotorPersonelBaglantisi();
  // One statement text for every person: prepared once per connection.
  static const QString sql = QStringLiteral("SELECT %1 FROM Personel_Genel WHERE Per_Sira_No = ? AND Per_Ay = ?")
                                 .arg(b.columns().join(QStringLiteral(", ")));
  mvx::db::Cursor c = bordroDb.query(sql, {kisiNo, ay});
  if (!c.next()) return std::nullopt;
  MotorPersonelKaydi k;
  int i = 0;
  for (const auto& alan : b.fields()) b.assign(k, alan, c.value(i++));
  return k;
}

}  // namespace Hesaplama
