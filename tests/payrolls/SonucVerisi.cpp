#include "platform/db/Schema.h"
#include "SonucVerisi.h"

#include <QStringList>

#include "platform/report/Export.h"
#include "support/Fikstur.h"
#include "support/SatirEkle.h"
#include "support/TestDonemi.h"

namespace mvx::test {

const QStringList& TerfiSutunlari() {
  static const QStringList l = {
      "Per_Tutar", "Per_Sozlesme_Tutari", "Per_EkTutar", "Per_KidemTutar", "Per_Taz_Yirmi", "Per_Terfii_IsGuclugu",
      "Per_Terfii_OzelHizmet", "Per_Terfii_Egitim", "Per_Terfii_Lojman", "Per_Terfii_Tazminat5",
      "Per_Terfii_Tazminat6", "Per_Terfii_Tazminat7", "Per_Terfii_Tazminat8", "Per_Terfii_Tazminat9",
      "Per_Terfii_Tazminat10", "Per_Toplam", "Per_KesintiToplami", "Per_Net", "Per_Artis_100_2", "Per_Taz_OnBes",
      "per_terfii_makam_taz", "Per_TazminatMatrahi", "Per_KisaVadeliDevlet"};
  return l;
}

void belgeyiBirak(const rpt::Document& belge, const QString& ad) {
  const QString klasor = qEnvironmentVariable("MVX_PDF_KLASORU");
  if (klasor.isEmpty()) return;
  rpt::exportPdf(belge, klasor + u'/' + ad + QStringLiteral(".pdf"));
  rpt::exportSpreadsheet(belge, klasor + u'/' + ad + QStringLiteral(".xlsx"));
  rpt::exportRtf(belge, klasor + u'/' + ad + QStringLiteral(".rtf"));
}

void SonucVerisi::SetUp() {
  SablonluProgram::SetUp();
  // Fixture rows need not survive a power cut: each insert is not synchronised to the disk.
  bordro().execute(QStringLiteral("PRAGMA synchronous = OFF"));
  sabit().execute(QStringLiteral("PRAGMA synchronous = OFF"));
  sablonAylariniBosalt();
  const mvx::test::FiksturKapsami fikstur(bordro());
  for (const QString& s : TerfiSutunlari())
    if (!mvx::db::columnExists(bordro(), QStringLiteral("Personel_Terfii"), s))
      bordro().execute(QStringLiteral("ALTER TABLE Personel_Terfii ADD COLUMN %1 CURRENCY").arg(s));
  mvx::test::testDonemi().KurumAdi = QStringLiteral("ATATÜRK ANADOLU LİSESİ");
}

void SonucVerisi::satirEkle(const QString& tablo, const QVariantMap& alanlar) const {
  mvx::test::tabloyaSatirEkle(bordro(), tablo, alanlar);
}

void SonucVerisi::kisiEkle(int no, int ay, const QString& ad, const QString& soyad, QVariantMap alanlar) const {
  alanlar.insert(QStringLiteral("Per_Sira_No"), no);
  alanlar.insert(QStringLiteral("Per_Ay"), ay);
  alanlar.insert(QStringLiteral("Per_Ad"), ad);
  alanlar.insert(QStringLiteral("Per_Soyad"), soyad);
  satirEkle(QStringLiteral("Personel_Genel"), alanlar);
}

void SonucVerisi::farkEkle(int sbAy, int farkNo, const QString& aciklama) const {
  satirEkle(QStringLiteral("Sabit_Fark_Bilgileri"),
            {{"Sb_Ay", sbAy}, {"Sb_Fark_Ay", farkNo}, {"Sb_Kacinci", farkNo}, {"Sb_Fark_Aciklama", aciklama}});
}

void SonucVerisi::sabitEkle(int ay, QVariantMap alanlar) const {
  alanlar.insert(QStringLiteral("Sb_Ay"), ay);
  satirEkle(QStringLiteral("Sabit_Bilgiler"), alanlar);
}

}  // namespace mvx::test
