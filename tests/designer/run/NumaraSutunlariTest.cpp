// Every database the program makes holds a person's or an institution's number only in a column
// declared with what it is (Sema::NumaraSutunlari): a key or a reference the movers move, or a
// value kept deliberately as it was, with why nothing acts on it once stale. The scan makes each
// database as the program does (the templates, the tables made on first use, a report designer
// run's own database, the free lists' store) and names every undeclared column.

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "CalismaOrtami.h"
#include "common/NumaraKusagi.h"
#include "designer/DizaynOrnekleri.h"
#include "freelists/SerbestListeDeposu.h"
#include "platform/db/Schema.h"
#include "runs/HesapSonuclari.h"
#include "schema/KisiTablolari.h"
#include "schema/NumaraSutunlari.h"
#include "schema/WebBordroDb.h"
#include "support/Fikstur.h"

namespace mvx::test {
namespace {

class NumaraSutunlari : public CalismaOrtami {
 protected:
  // The columns of `db` named as a person's or an institution's number that the list does not
  // declare for database `v` ("<database> <table>.<column>"); `bulunan` counts those it does.
  static QStringList beyansizlar(Sema::Veritabani v, const db::Database& db, int& bulunan) {
    QStringList l;
    for (const QString& tablo : db::tableNames(db)) {
      const auto t = db::readTable(db, tablo);
      if (!t) continue;
      for (const auto& c : t->columns) {
        if (!Sema::KisiNumarasiAdiMi(c.name) && !Sema::KurumNumarasiAdiMi(c.name)) continue;
        if (Sema::NumaraSutunuBul(v, tablo, c.name))
          ++bulunan;
        else
          l << QStringLiteral("%1 %2.%3").arg(Sema::VeritabaniAdi(v), tablo, c.name);
      }
    }
    return l;
  }
};

TEST_F(NumaraSutunlari, EveryDatabaseTheProgramMakesDeclaresEachNumberColumn) {
  // The tables made on first use: the correction marks and their note in the shared database.
  Fikstur(sabit()).execute(QStringLiteral("INSERT INTO Okullar (OkulNo, OkulAdi, GorevGrubu) VALUES (1, 'BİRİNCİ OKUL', 1)"));
  HesapSonuclari::DuzeltmeIsaretleriniHazirla(bordro());
  HesapSonuclari::DuzeltmeNotunuYaz(sabit(), Numaralama::KurumlariYukle(sabit()), 1, kYil,
                                    QStringLiteral("Personel_Aylik_Hesap"), 1);
  ASSERT_TRUE(db::tableExists(sabit(), QStringLiteral("MVX_DUZELTME_KURUMLARI")));

  // A report designer run's own database.
  kisi(1, QStringLiteral("ALİ"), QStringLiteral("KAYA"));
  sonuc(1, {{"Per_Net", 1000.0}});
  dizaynDetay(1, {1001, 1002});
  const Dizayn::Calisma::RaporIstegi i = istek(1, {1});
  calistir(i);

  // The web staging database and the service-record database, as their templates make them.
  const QString web = klasor() + QStringLiteral("/WebBordro.mdb");
  ASSERT_TRUE(kopyala(QStringLiteral("WebBordro.mdx"), web));
  db::ScopedDatabase webDb(QStringLiteral("numaraWeb"), web, db::OpenMode::ReadWrite);
  {
    FiksturKapsami f(webDb.db());
    Sema::WebBordroTemelTablolar(webDb.db());  // the tables a data check adds to an older file
  }
  const QString qoz = klasor() + QStringLiteral("/Qoz.mdb");
  ASSERT_TRUE(kopyala(QStringLiteral("Qoz.mdx"), qoz));
  db::ScopedDatabase qozDb(QStringLiteral("numaraQoz"), qoz, db::OpenMode::ReadOnly);

  // The free lists' store.
  const QString serbest = klasor() + QStringLiteral("/Serbest.mdb");
  db::Database serbestDb = mvx::serbest::serbestListeDbAc(serbest, QStringLiteral("numaraSerbest"));

  QStringList beyansiz;
  int bulunan = 0;
  const std::pair<Sema::Veritabani, db::Database> veritabanlari[] = {
      {Sema::Veritabani::Sabit, sabit()},          {Sema::Veritabani::Bordro, bordro()},
      {Sema::Veritabani::Rapor, rapor()},          {Sema::Veritabani::Qoz, qozDb.db()},
      {Sema::Veritabani::WebBordro, webDb.db()},   {Sema::Veritabani::DizaynCalismasi, calisma()},
      {Sema::Veritabani::SerbestListe, serbestDb},
  };
  for (const auto& [v, db] : veritabanlari) beyansiz << beyansizlar(v, db, bulunan);
  db::Database::close(serbestDb.connectionName());
  EXPECT_EQ(beyansiz, QStringList());
  EXPECT_GT(bulunan, 30);

  // The declarations agree with the lists the movers walk.
  for (const Sema::NumaraSutunu& s : Sema::NumaraSutunlari()) {
    if (s.veritabani != Sema::Veritabani::Bordro || s.beyan == Sema::NumaraBeyani::Kod) continue;
    const Sema::KisiTablosu* t = Sema::KisiTablosuBul(s.tablo);
    bool referans = false;
    for (const Sema::KisiReferansi& r : Sema::KisiReferanslari())
      referans = referans || (r.tablo == s.tablo && r.sutun == s.sutun);
    EXPECT_TRUE(s.beyan == Sema::NumaraBeyani::Anahtar ? t && t->anahtar == s.sutun : referans)
        << s.tablo.toStdString() << "." << s.sutun.toStdString();
  }
  // The names the check knows as an institution's number.
  for (const char* ad : {"OkulNo", "KurumNo", "Kurum_No", "Okul_No", "HedefKurumNo", "Sb_Saymanlik_Kurum_No"})
    EXPECT_TRUE(Sema::KurumNumarasiAdiMi(QString::fromLatin1(ad))) << ad;
  for (const char* ad : {"OkulAdi", "OkulMebsisNo", "KURUMID", "KurumAdi", "Per_Sira_No"})
    EXPECT_FALSE(Sema::KurumNumarasiAdiMi(QString::fromLatin1(ad))) << ad;
}

}  // namespace
}  // namespace mvx::test
