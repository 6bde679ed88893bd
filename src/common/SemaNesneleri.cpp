#include "common/SemaNesneleri.h"

#include <QDir>

#include "common/VeritabaniAc.h"
#include "platform/db/Schema.h"

namespace genelmodule {

namespace {

const QString kDuzeltmeOneki = QStringLiteral("MVX_DUZELTME_SIL_");

// The result tables whose rows carry correction marks.
bool sonucTablosu(const QString& ad) {
  return ad == QLatin1String("Personel_Aylik_Hesap") || ad == QLatin1String("Personel_Kistel");
}

// A statement as SQLite keeps it in its catalogue ("IF NOT EXISTS" dropped), its blanks folded and
// its letters without case, so that only the words count.
QString karsilastirilacak(QString sql) {
  sql.replace(QStringLiteral(" IF NOT EXISTS "), QStringLiteral(" "), Qt::CaseInsensitive);
  return sql.simplified().toCaseFolded();
}

// The table a known trigger belongs on.
QString tetikleyicininTablosu(const QString& ad) {
  if (ad == kYillikSabitSilTetigi || ad == kYillikSabitAyTetigi) return QStringLiteral("Sabit_Bilgiler");
  if (ad.startsWith(kDuzeltmeOneki) && sonucTablosu(ad.mid(kDuzeltmeOneki.size()))) return ad.mid(kDuzeltmeOneki.size());
  return {};
}

bool programTetikleyicisiMi(const SemaKaydi& k) {
  const QString tablo = tetikleyicininTablosu(k.ad);
  if (tablo.isEmpty() || k.tablo.compare(tablo, Qt::CaseInsensitive) != 0) return false;
  return karsilastirilacak(k.sql) == karsilastirilacak(ProgramTetikleyicisi(k.ad, mvx::db::quoteIdentifier(k.tablo)));
}

}  // namespace

QString DuzeltmeSilTetigi(const QString& tablo) { return kDuzeltmeOneki + tablo; }

QString ProgramTetikleyicisi(const QString& ad, const QString& tablo) {
  if (ad == kYillikSabitSilTetigi)
    return QStringLiteral("CREATE TRIGGER IF NOT EXISTS MVX_YILLIK_SABIT_SIL AFTER DELETE ON %1 "
                          "BEGIN DELETE FROM MVX_YILLIK_SABIT WHERE Sb_Ay = OLD.Sb_Ay; END")
        .arg(tablo);
  if (ad == kYillikSabitAyTetigi)
    return QStringLiteral("CREATE TRIGGER IF NOT EXISTS MVX_YILLIK_SABIT_AY AFTER UPDATE OF Sb_Ay ON %1 "
                          "BEGIN DELETE FROM MVX_YILLIK_SABIT WHERE Sb_Ay IN (OLD.Sb_Ay, NEW.Sb_Ay); END")
        .arg(tablo);
  if (ad.startsWith(kDuzeltmeOneki) && sonucTablosu(ad.mid(kDuzeltmeOneki.size()))) {
    const QString sonuc = ad.mid(kDuzeltmeOneki.size());
    return QStringLiteral("CREATE TRIGGER IF NOT EXISTS \"%1\" AFTER DELETE ON %2 BEGIN "
                          "DELETE FROM MVX_SONUC_DUZELTME WHERE Tablo = '%3' AND Per_Sira_No = OLD.Per_Sira_No "
                          "AND Per_Ay = OLD.Per_Ay; END")
        .arg(ad, tablo, sonuc);
  }
  return {};
}

QString YabanciNesne(const QList<SemaKaydi>& kayitlar) {
  for (const SemaKaydi& k : kayitlar) {
    const QString tur = k.tur.toLower();
    if (tur == QLatin1String("index")) continue;
    if (tur == QLatin1String("table")) {
      if (!k.sql.simplified().startsWith(QLatin1String("CREATE VIRTUAL"), Qt::CaseInsensitive)) continue;
      return QStringLiteral("\"%1\" adlı sanal tablo").arg(k.ad);
    }
    if (tur == QLatin1String("trigger")) {
      if (programTetikleyicisiMi(k)) continue;
      return QStringLiteral("\"%1\" adlı tetikleyici (%2 tablosunda)").arg(k.ad, k.tablo);
    }
    if (tur == QLatin1String("view")) return QStringLiteral("\"%1\" adlı görünüm").arg(k.ad);
    return QStringLiteral("\"%1\" adlı %2 nesnesi").arg(k.ad, k.tur);
  }
  return {};
}

QString YabanciNesne(const mvx::db::Database& db, const QString& sema) {
  QList<SemaKaydi> kayitlar;
  for (mvx::db::Cursor c = db.query(QStringLiteral("SELECT type, name, tbl_name, sql FROM %1.sqlite_master")
                                        .arg(mvx::db::quoteIdentifier(sema)));
       c.next();)
    kayitlar.append({c.value(0).toString(), c.value(1).toString(), c.value(2).toString(), c.value(3).toString()});
  return YabanciNesne(kayitlar);
}

QString YabanciNesneMesaji(const QString& dosya, const QString& nesne) {
  return QStringLiteral("%1 programın oluşturmadığı bir nesne içeriyor: %2.").arg(QDir::toNativeSeparators(dosya), nesne);
}

void YabanciNesneyiReddet(const mvx::db::Database& db, const QString& dosya, const QString& sema) {
  if (const QString nesne = YabanciNesne(db, sema); !nesne.isEmpty())
    throw VeritabaniAcmaHatasi(YabanciNesneMesaji(dosya, nesne));
}

}  // namespace genelmodule
