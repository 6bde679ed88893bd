#include "KesintiVerisi.h"

#include <QDir>
#include <QStringList>

#include "platform/report/Export.h"
#include "support/SatirEkle.h"
#include "support/TestDonemi.h"

namespace mvx::test {

Para tlTr(const char* metin) { return Para::fromRegionalText(QString::fromUtf8(metin)).value_or(Para()); }
QVariant tlv(const char* metin) { return QVariant::fromValue(tlTr(metin)); }

void belgeyiBirak(const rpt::Document& belge, const QString& ad) {
  const QString klasor = qEnvironmentVariable("MVX_PDF_KLASORU");
  if (klasor.isEmpty()) return;
  rpt::exportPdf(belge, klasor + u'/' + ad + QStringLiteral(".pdf"));
  rpt::exportSpreadsheet(belge, klasor + u'/' + ad + QStringLiteral(".xlsx"));
  rpt::exportRtf(belge, klasor + u'/' + ad + QStringLiteral(".rtf"));
}

void KesintiVerisi::SetUp() {
  SablonluProgram::SetUp();
  // Fixture rows need not survive a power cut.
  bordro().execute(QStringLiteral("PRAGMA synchronous = OFF"));
  sabit().execute(QStringLiteral("PRAGMA synchronous = OFF"));
  mvx::test::testDonemi().KurumAdi = QStringLiteral("ATATÜRK ANADOLU LİSESİ");
}

void KesintiVerisi::satirEkle(const db::Database& db, const QString& tablo, const QVariantMap& alanlar) {
  mvx::test::tabloyaSatirEkle(db, tablo, alanlar);
}

void KesintiVerisi::kisiEkle(const db::Database& db, int no, const QString& ad, const QString& soyad, QVariantMap ek,
                             int ay) {
  ek.insert(QStringLiteral("Per_Sira_No"), no);
  ek.insert(QStringLiteral("Per_Ay"), ay);
  ek.insert(QStringLiteral("Per_Ad"), ad);
  ek.insert(QStringLiteral("Per_Soyad"), soyad);
  satirEkle(db, QStringLiteral("Personel_Genel"), ek);
}

void KesintiVerisi::sonucEkle(const db::Database& db, int no, int ay, QVariantMap alanlar, const QString& tablo) {
  alanlar.insert(QStringLiteral("Per_Sira_No"), no);
  alanlar.insert(QStringLiteral("Per_Ay"), ay);
  satirEkle(db, tablo, alanlar);
}

void KesintiVerisi::icraEkle(const db::Database& db, int no, int ay, int icraNo, const QString& tip, bool secili,
                             QVariantMap ek) {
  ek.insert(QStringLiteral("Per_Sira_No"), no);
  ek.insert(QStringLiteral("Per_Ay"), ay);
  ek.insert(QStringLiteral("Per_Icra_No"), icraNo);
  ek.insert(QStringLiteral("Per_icraTipi"), tip);
  ek.insert(QStringLiteral("Per_secili"), secili ? QStringLiteral("1") : QStringLiteral("0"));
  satirEkle(db, QStringLiteral("Personel_Icra"), ek);
}

void KesintiVerisi::okulEkle(int no, const QString& ad) const {
  satirEkle(sabit(), QStringLiteral("Okullar"), {{"OkulNo", no}, {"OkulAdi", ad}, {"GorevGrubu", 1}});
}

db::Database KesintiVerisi::kurumBordrosu(int kurumNo, bool var) {
  const QString kurumKlasoru = QStringLiteral("%1/%2/%3").arg(klasor()).arg(kurumNo).arg(kYil);
  QDir().mkpath(kurumKlasoru);
  if (!var) kopyala(QStringLiteral("BORDRO.MDX"), kurumKlasoru + QStringLiteral("/BORDRO.MDB"));
  db::Database db = db::Database::open(QStringLiteral("KurumBordrosu%1").arg(kurumNo),
                                       kurumKlasoru + QStringLiteral("/BORDRO.MDB"));
  db.execute(QStringLiteral("PRAGMA synchronous = OFF"));
  return db;
}

void KesintiVerisi::farkEkle(int sbAy, int farkNo, const QString& aciklama) const {
  satirEkle(bordro(), QStringLiteral("Sabit_Fark_Bilgileri"),
            {{"Sb_Ay", sbAy}, {"Sb_Fark_Ay", farkNo}, {"Sb_Kacinci", farkNo}, {"Sb_Fark_Aciklama", aciklama}});
}

}  // namespace mvx::test
