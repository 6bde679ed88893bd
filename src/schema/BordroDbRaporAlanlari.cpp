// What the report designer's run reads of a payroll database and no other step makes: the
// greatest extra-lesson hours of a person, and the two extra-lesson tables of the older layout,
// which only databases converted from that layout hold. Made empty where missing, they let a
// report run copy them as it does in every month.

#include "platform/db/UnitOfWork.h"
#include "schema/BordroDbAsamalari.h"

namespace Sema::BordroDb {

namespace db = mvx::db;

void RaporTasarimcisiAlanlari(KontrolBaglami& k, Yapi& y) {
  db::UnitOfWork is(k.db);
  y.alanEkle(kPersonelGenel, tekli(QStringLiteral("Per_Max_Ekders_Saat")));
  is.commit();
}

void EskiEkDersTablolari(KontrolBaglami& k, Yapi& y) {
  db::UnitOfWork is(k.db);
  const QString ekDers = QStringLiteral("Personel_EkDers");
  if (!y.tabloVar(ekDers)) {
    QList<db::ColumnDef> alanlar{uzun(QStringLiteral("Per_Sira_No")), tamsayi(QStringLiteral("Per_Ay"))};
    for (int e = 1; e <= 5; ++e) {
      const QString n = QString::number(e);
      alanlar << para(QStringLiteral("Per_EkdersUcreti") + n) << tekli(QStringLiteral("Per_EkdersSaati") + n)
              << para(QStringLiteral("Per_EkdersDamgaVergisi") + n) << para(QStringLiteral("Per_EkdersGelirVergisi") + n);
      for (int d = 1; d <= 4; ++d)
        alanlar << para(QStringLiteral("Per_GelirVergisi%1%2").arg(e).arg(d))
                << para(QStringLiteral("Per_Gelir_Vergisi_Dilim_%1%2").arg(e).arg(d));
      alanlar << para(QStringLiteral("Per_AylikGVmatrahi") + n);
      for (int i = 1; i <= 3; ++i) alanlar << para(QStringLiteral("Per_Icra%1%2").arg(e).arg(i));
      alanlar << para(QStringLiteral("Per_AsgariGecimIndirimi") + n) << para(QStringLiteral("Per_Sakatlik") + n)
              << para(QStringLiteral("Per_EkdersTahakkuk") + n) << para(QStringLiteral("Per_EkdersToplamKesinti") + n)
              << para(QStringLiteral("Per_EkdersEleGecen") + n);
    }
    for (const char* ad : {"Per_TopSaat_Normal", "Per_TopSaat_NSSK", "Per_TopSaat_ESSK"})
      alanlar << tekli(QString::fromLatin1(ad));
    alanlar << tamsayi(QStringLiteral("Per_SSK_Gunu"));
    for (const char* ad : {"Per_KisaVadeliDevlet", "Per_SSK_Kes_Matrahi", "Per_SSK_Kes_Devlet", "Per_SSK_Kes_Personel",
                           "Per_Issizlik_Devlet", "Per_Issizlik_Personel", "Per_Yillik_GV_Matrahi",
                           "Per_Gelir_Vergisi_Dilim_1", "Per_Gelir_Vergisi_Dilim_2", "Per_Gelir_Vergisi_Dilim_3",
                           "Per_Gelir_Vergisi_Dilim_4", "Per_VergiIadesi", "Per_VergiIadesi_DamgaVergisi"})
      alanlar << para(QString::fromLatin1(ad));
    db::createTable(k.db, db::TableDef{ekDers, alanlar, {}});
    y.hepsiniUnut();
  }
  const QString program = QStringLiteral("Personel_EkDers_AylikProgram");
  if (!y.tabloVar(program)) {
    db::createTable(k.db, db::TableDef{program,
                                       {uzun(QStringLiteral("Per_Sira_No")), tamsayi(QStringLiteral("Per_Ay")),
                                        tamsayi(QStringLiteral("Per_AyinGunu")), metin(QStringLiteral("Per_EkDers_Turu"), 10),
                                        tekli(QStringLiteral("Per_EkDers_Saati"))},
                                       {}});
    y.hepsiniUnut();
  }
  is.commit();
}

}  // namespace Sema::BordroDb
