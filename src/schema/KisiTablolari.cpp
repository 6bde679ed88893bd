#include "schema/KisiTablolari.h"

#include <QSet>

namespace Sema {

const QList<KisiTablosu>& KisiTablolari() {
  static const QList<KisiTablosu> tablolar = [] {
    const QString no = QStringLiteral("Per_Sira_No");
    auto t = [&](const char16_t* tablo, const char16_t* baslik, const QString& anahtar) {
      return KisiTablosu{QString::fromUtf16(tablo), anahtar, QString::fromUtf16(baslik)};
    };
    return QList<KisiTablosu>{
        t(u"Personel_Genel", u"Genel Bilgiler", no),
        t(u"Personel_Aylik_Hesap", u"Hesap Bilgileri", no),
        t(u"Ekders_Hesaplari", u"Ekders Hesapları", no),
        t(u"Ekders_Detaylari", u"Ekders_Detaylari", no),
        t(u"Ekders_Haftalik", u"Ekders Haftalık", no),
        t(u"Personel_OzelKesinti", u"Özel Kesinti Bilgileri", no),
        t(u"Personel_Terfii", u"Terfi Bilgileri", no),
        t(u"Personel_Kistel", u"Kistel Maaş Bilgileri", no),
        t(u"Personel_Terfi_Bilgileri", u"Terfi Bilgileri", no),
        t(u"Personel_Icra", u"İcra Bilgileri", no),
        t(u"Personel_EmekliKesintileri", u"Personel_EmekliKesintileri", no),
        t(u"Personel_Sendika_Aidat", u"Personel_Sendika_Aidat", no),
        t(u"Ekders_Saatleri", u"Ekders_Saatleri", no),
        t(u"Personel_Fiili_Itibari", u"Personel_Fiili_Itibari", no),
        t(u"Personel_Egitim_Odenegi", u"Personel_Egitim_Odenegi", no),
        t(u"Personel_FazlaMesai", u"Personel_FazlaMesai", QStringLiteral("Per_No")),
        t(u"Akrabalar", u"Akrabalar", QStringLiteral("Per_Sira")),
        // The older extra-lesson tables, which the data check makes where missing.
        t(u"Personel_EkDers", u"Personel_EkDers", no),
        t(u"Personel_EkDers_AylikProgram", u"Personel_EkDers_AylikProgram", no),
        // The salary results' correction marks (made on first use by the results screen).
        t(u"MVX_SONUC_DUZELTME", u"MVX_SONUC_DUZELTME", no),
    };
  }();
  return tablolar;
}

const KisiTablosu* KisiTablosuBul(const QString& tablo) {
  for (const KisiTablosu& t : KisiTablolari())
    if (t.tablo.compare(tablo, Qt::CaseInsensitive) == 0) return &t;
  return nullptr;
}

QList<KisiTablosu> VarOlanKisiTablolari(const mvx::db::Database& db, const QString& sema) {
  QSet<QString> varolan;
  // The schema name is a plain name the caller chose ("main", "hedef"), never input.
  for (mvx::db::Cursor c = db.query(QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type = 'table'").arg(sema));
       c.next();)
    varolan.insert(c.value(0).toString().toLower());
  QList<KisiTablosu> sonuc;
  for (const KisiTablosu& t : KisiTablolari())
    if (varolan.contains(t.tablo.toLower())) sonuc << t;
  return sonuc;
}

bool KisiAnahtariMi(const QString& sutun) {
  return sutun.compare(QLatin1String("Per_Sira_No"), Qt::CaseInsensitive) == 0 ||
         sutun.compare(QLatin1String("Per_No"), Qt::CaseInsensitive) == 0 ||
         sutun.compare(QLatin1String("Per_Sira"), Qt::CaseInsensitive) == 0;
}

}  // namespace Sema
