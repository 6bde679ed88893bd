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
