// One reviewed design from end to end: the standard personnel list loaded, a screen input and a
// formula using it added in the store and saved, the design exported to an exchange file and run
// for a month; the exchange file and the run's five output tables against reviewed dumps.

#include <QDir>
#include <gtest/gtest.h>

#include "CalismaOrtami.h"
#include "common/VeritabaniAc.h"
#include "designer/DizaynAktarimi.h"
#include "designer/DizaynDeposu.h"
#include "designer/DizaynKayitlari.h"
#include "designer/DizaynKopyalama.h"
#include "designer/TuvalSecimi.h"
#include "platform/db/Schema.h"
#include "platform/report/Golden.h"

namespace {

using namespace Dizayn;
using namespace Dizayn::Calisma;

// Every row of the tables, one line each ("table: value | value ..."), in key order; texts quoted,
// numbers as stored, Null as NULL.
QString tablolariDok(const mvx::db::Database& db, const QStringList& tablolar) {
  QString cikti;
  for (const QString& tablo : tablolar) {
    const auto tanim = mvx::db::readTable(db, tablo);
    if (!tanim) {
      cikti += tablo + QStringLiteral(": (yok)\n");
      continue;
    }
    QStringList sutunlar;
    for (const auto& s : tanim->columns) sutunlar << s.name;
    cikti += tablo + QStringLiteral(" (") + sutunlar.join(QStringLiteral(", ")) + QStringLiteral(")\n");
    QStringList sira;
    for (int i = 1; i <= sutunlar.size(); ++i) sira << QString::number(i);
    for (mvx::db::Cursor c = db.query(QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(tablo, sira.join(u','))); c.next();) {
      QStringList degerler;
      for (int i = 0; i < c.columnCount(); ++i) {
        const QVariant v = c.value(i);
        if (c.isNull(i)) degerler << QStringLiteral("NULL");
        else if (v.typeId() == QMetaType::QString) degerler << u'"' + v.toString() + u'"';
        else if (v.typeId() == QMetaType::Double) degerler << QString::number(v.toDouble(), 'g', 15);
        else degerler << v.toString();
      }
      cikti += QStringLiteral("  ") + degerler.join(QStringLiteral(" | ")) + u'\n';
    }
  }
  return cikti;
}

class UctanUcaTesti : public mvx::test::CalismaOrtami {};

TEST_F(UctanUcaTesti, TheExchangeFileAndTheRunOutputOfAReviewedDesign) {
  // Persons whose surnames sort the Turkish way.
  const struct {
    const char* ad;
    const char* soyad;
    const char* hal;
    double gelir, kesinti;
  } kisiler[] = {{"Ali", "Öz", "Evli", 30000, 4500},    {"Ayşe", "Çelik", "Bekar", 25000, 3000},
                 {"Can", "Cengiz", "Evli", 27500.5, 3100.25}, {"Deniz", "İnce", "Dul", 22000, 2000},
                 {"Emre", "Işık", "Evli", 41000, 8200}, {"Filiz", "Oz", "Bekar", 19500, 1950}};
  QList<qint32> nolar;
  int no = 0;
  for (const auto& k : kisiler) {
    ++no;
    kisi(no, QString::fromUtf8(k.ad), QString::fromUtf8(k.soyad), {{QStringLiteral("Per_MedeniHal"), QString::fromUtf8(k.hal)}});
    sonuc(no, {{QStringLiteral("Per_GELIRLERTOPLAMI"), k.gelir},
               {QStringLiteral("Per_KESINTILERTOPLAMI"), k.kesinti},
               {QStringLiteral("Per_Net"), k.gelir - k.kesinti}});
    nolar << no;
  }

  // The standard personnel list, loaded from the template.
  const auto sablon = genelmodule::SablonBul(QStringLiteral("Rapor.mdx"));
  ASSERT_TRUE(sablon);
  const QList<AktarilanDizayn> yuklenen =
      DizaynlariYukle(rapor(), {{1, QStringLiteral("Personel Maaş Listesi")}}, *sablon, [](bool, const QString& ad, const QSet<QString>&) { return ad; });
  ASSERT_EQ(yuklenen.size(), 1);
  const qint32 d = yuklenen.front().yeniNo;

  // A screen input and a formula using it (the net total times the rate) in the report footer, saved.
  {
    DizaynDeposu depo(rapor());
    depo.DizaynYukle(d);
    depo.colEkranGirisleri << clsEkranGirisi{kIlkKullaniciNo, QStringLiteral("Artış Oranı"), 0, QStringLiteral("0,05")};
    depo.colFormulBasliklari << clsFormulBaslik{kIlkKullaniciNo, QStringLiteral("Net'e Artış"), 0};
    depo.colFormulDetaylari << clsFormulDetay{kIlkKullaniciNo, 1, SahaOgesi, 4004}
                            << clsFormulDetay{kIlkKullaniciNo, 2, Carpi, -1}
                            << clsFormulDetay{kIlkKullaniciNo, 3, EkranGirisiOgesi, double(kIlkKullaniciNo)};
    TuvalSecimi secim(depo);
    secim.YeniSahaOlustur(d, RaporSonu, {9105, 450, 1800, 285}, {Formul, kIlkKullaniciNo, QString(), QString()});
    depo.DizaynKaydet(d);
  }

  // The exchange file, made on a fixed day.
  ASSERT_TRUE(QDir(klasor()).mkdir(QStringLiteral("aktarim")));
  const QList<AktarilanDizayn> aktarilan =
      DizaynlariAktar(rapor(), {{d, QStringLiteral("Personel Maaş Listesi")}}, yol(QStringLiteral("aktarim")), QDate(2026, 1, 31));
  ASSERT_EQ(aktarilan.size(), 1);
  QStringList tasarimTablolari = DizaynTablolari();
  tasarimTablolari << QStringLiteral("TBLEKRANGIRIS") << QStringLiteral("TBLFORMULBASLIK") << QStringLiteral("TBLFORMULDETAY")
                   << QStringLiteral("TBLGRUP") << QStringLiteral("TBLSAHATANIM");
  {
    mvx::db::ScopedDatabase aktar(QStringLiteral("aktarDokumu"), yol(QStringLiteral("aktarim/Aktar.mdb")));
    const auto sonuc = rpt::compareGolden(tablolariDok(aktar.db(), tasarimTablolari),
                                          QStringLiteral(MVX_TEST_KAYNAGI "/golden/aktar_personel_maas_listesi.txt"));
    EXPECT_TRUE(sonuc.ok) << sonuc.message.toStdString();
  }

  // The run, sorted by surname.
  RaporIstegi i = istek(d, nolar);
  i.secenekler.siralama = Siralama::SoyadiAdi;
  calistir(i);
  const auto sonuc = rpt::compareGolden(
      tablolariDok(calisma(), {QStringLiteral("TBLCIKTISAYFABASLIK"), QStringLiteral("TBLCIKTINAKLIYEKUN"),
                               QStringLiteral("TBLCIKTIDETAY"), QStringLiteral("TBLCIKTISAYFASONU"),
                               QStringLiteral("TBLCIKTIRAPORSONU")}),
      QStringLiteral(MVX_TEST_KAYNAGI "/golden/calisma_personel_maas_listesi.txt"));
  EXPECT_TRUE(sonuc.ok) << sonuc.message.toStdString();
}

}  // namespace
