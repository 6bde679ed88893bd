#include "common/CakismaDenetimi.h"

#include "platform/text/Turkish.h"

namespace Cakisma {

QList<QVariantList> Satirlar(const mvx::db::Database& db, const QString& sql, const mvx::db::Params& params) {
  QList<QVariantList> satirlar;
  for (mvx::db::Cursor c = db.query(sql, params); c.next();) {
    QVariantList satir;
    for (int i = 0; i < c.columnCount(); ++i) satir << c.value(i);
    satirlar << satir;
  }
  return satirlar;
}

QString AdBicimi(const QString& ad) {
  // simplified() takes every blank Unicode knows (the no-break space, the thin and the ideographic
  // space, tabs, line breaks) as a blank.
  return ad.simplified();
}

bool AyniAd(const QString& a, const QString& b) { return mvx::text::equalsTr(AdBicimi(a), AdBicimi(b)); }

QString AdAnahtari(const QString& ad) {
  QString k = mvx::text::upperTr(AdBicimi(ad));
  k.replace(QChar(0x130), u'I');
  return k;
}

Kisi KisiYap(qint32 siraNo, int ay, const QString& tcKimlikNo, const QString& ad, const QString& soyad) {
  return {siraNo, ay, tcKimlikNo.trimmed(), ad.simplified(), soyad.simplified()};
}

std::optional<Kisi> KisiOku(const mvx::db::Database& db, qint32 siraNo, int ay) {
  mvx::db::Cursor c = db.query(QStringLiteral("SELECT Per_TcKimlikNo, Per_Ad, Per_Soyad FROM Personel_Genel WHERE "
                                              "Per_Sira_No = ? AND Per_Ay = ? LIMIT 1"),
                               {siraNo, ay});
  if (!c.next()) return std::nullopt;
  auto metin = [&](int i) { return c.value(i).isNull() ? QString() : c.value(i).toString(); };
  return KisiYap(siraNo, ay, metin(0), metin(1), metin(2));
}

bool AyniKisi(const Kisi& yuklenen, const Kisi& simdiki) {
  if (yuklenen.siraNo != simdiki.siraNo || yuklenen.ay != simdiki.ay) return false;
  const QString tc = yuklenen.tcKimlikNo.trimmed(), simdikiTc = simdiki.tcKimlikNo.trimmed();
  // The identity number decides where both rows carry one; otherwise the name as loaded does.
  if (!tc.isEmpty() && !simdikiTc.isEmpty()) return tc == simdikiTc;
  // The same name as stored, letter for letter (the usual case): no need to compare it loosely.
  if (yuklenen.ad == simdiki.ad && yuklenen.soyad == simdiki.soyad) return true;
  return AyniAd(yuklenen.adSoyad(), simdiki.adSoyad());
}

bool SatirOnun(const mvx::db::Database& db, const Kisi& kisi) {
  const std::optional<Kisi> simdiki = KisiOku(db, kisi.siraNo, kisi.ay);
  return simdiki && AyniKisi(kisi, *simdiki);
}

}  // namespace Cakisma
