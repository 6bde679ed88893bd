#include "personnel/PersonelListesi.h"

#include <algorithm>

#include "common/Okuyucular.h"
#include "engine/ClsGenelParametreler.h"
#include "personnel/PersonelKodlamalari.h"
#include "platform/text/Turkish.h"

namespace Personel {

namespace db = mvx::db;

QDate AyrilanlarSinirTarihi(const db::Database& bordroDb, int yil, int ay, bool aylikHesaplama) {
  const int takvim = ::TakvimAyi(bordroDb, ay);
  if (aylikHesaplama) return QDate(yil, takvim, 1);
  if (takvim == 1) return QDate(yil - 1, 12, 15);
  return QDate(yil, takvim - 1, 15);
}

QDate AyrilanlarSinirTarihi(const Donem& donem) {
  const bool aylik = donem.GenelParametreler && donem.GenelParametreler->AYLIK_HESAPLAMA_YAP;
  return AyrilanlarSinirTarihi(donem.BordroDb, donem.yil(), donem.Ay, aylik);
}

bool AyrilmisMi(const QString& kadroDurumu, const QDate& islemTarihi, const QDate& sinir) {
  if (!AyrilmaKoduMu(IslemKodu(kadroDurumu))) return false;
  if (!islemTarihi.isValid() || !sinir.isValid()) return false;
  return islemTarihi < sinir;
}

QList<ListeSatiri> PersonelListesi(const Donem& donem, const QString& harf, bool ayrilanlarGizli) {
  const QString h = harf.trimmed();
  const bool hepsi = h.isEmpty() || h == QLatin1String("*");
  QList<ListeSatiri> liste;
  const QDate sinir = ayrilanlarGizli ? AyrilanlarSinirTarihi(donem) : QDate();
  for (db::Cursor c = donem.BordroDb.query(
           QStringLiteral("SELECT Per_Sira_No, Per_Ad, Per_Soyad, Per_Gorev, Per_Kadro_Durumu, Per_Islem_Tarihi, "
                          "Per_Ucretli, Per_Mebsis_No FROM Personel_Genel WHERE Per_Ay = ? ORDER BY Per_Sira_No"),
           {donem.Ay});
       c.next();) {
    ListeSatiri s;
    s.siraNo = int(MGenel::NullToCurrency(c.value(0)).toDouble());
    s.ad = MGenel::NullToTrimmedString(c.value(1));
    s.soyad = MGenel::NullToTrimmedString(c.value(2));
    if (!hepsi && !mvx::text::equalsTr(s.ad.left(1), h.left(1))) continue;
    s.gorev = MGenel::NullToTrimmedString(c.value(3));
    s.kadroDurumu = mvx::common::bosMu(c.value(4)) ? QString() : c.value(4).toString();
    s.islemTarihi = mvx::common::KayitOkuyuculari().toDate(c.value(5));
    s.ucretli = mvx::common::KayitOkuyuculari().toInt(c.value(6));
    s.mebsisNo = MGenel::NullToTrimmedString(c.value(7));
    if (ayrilanlarGizli && AyrilmisMi(s, sinir)) continue;
    liste << s;
  }
  if (!hepsi)
    std::stable_sort(liste.begin(), liste.end(), [](const ListeSatiri& a, const ListeSatiri& b) {
      const int k = mvx::text::compareTr(a.ad, b.ad);
      return k != 0 ? k < 0 : mvx::text::compareTr(a.soyad, b.soyad) < 0;
    });
  return liste;
}

bool KirmiziTur(int ucretli) {
  switch (ucretli) {
    case 1: case 2: case 3: case 5: case 6: case 7: case 9: case 10:
      return true;
    default:
      return false;
  }
}

}  // namespace Personel
