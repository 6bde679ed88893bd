#pragma once
// The program fixture with the shared database brought to the current layout by the data check
// (Tanimlamalar, CalismaTakvimi and the code tables), Tanimlamalar emptied.

#include "schema/VeriKontrolu.h"
#include "common/NumaraKusagi.h"
#include "support/ProgramFixture.h"

namespace mvx::test {

class TanimlarFixture : public ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    // The check's steps called here outside the data check that declares them: schema work.
    const Numaralama::YazmaTuru sema(sabit(), Numaralama::Birim::Sema);
    Sema::KontrolBaglami k;
    k.db = k.sabitDb = sabit();
    k.dosya = sabit().filePath();
    k.ilkKurulum = true;
    Sema::SabitDbTemelTablolar(sabit());
    Sema::SabitDbKontrol(k);
    ASSERT_TRUE(k.rapor.isEmpty()) << k.rapor.join(u'\n').toStdString();
    sabit().execute(QStringLiteral("DELETE FROM Tanimlamalar"));
  }

  const mvx::db::Database& sabit() const { return durum().SabitDb; }

  void tanimEkle(const QString& grup, int kod, const QString& aciklama) const {
    sabit().execute(QStringLiteral("INSERT INTO Tanimlamalar (T_Tanim_Grup, T_Tanim_Kod, T_Tanim_Aciklama) "
                                   "VALUES (?, ?, ?)"),
                    {grup, kod, aciklama});
  }
  // The group's rows as "code=text" in code order.
  QStringList grupSatirlari(const QString& grup) const {
    QStringList l;
    for (auto c = sabit().query(QStringLiteral("SELECT T_Tanim_Kod, T_Tanim_Aciklama FROM Tanimlamalar "
                                               "WHERE T_Tanim_Grup = ? ORDER BY T_Tanim_Kod"),
                                {grup});
         c.next();)
      l << QStringLiteral("%1=%2").arg(c.value(0).toLongLong()).arg(c.value(1).toString());
    return l;
  }
  qint64 sayi(const QString& sql, const mvx::db::Params& p = {}) const { return sabit().lookup(sql, p).toLongLong(); }
};

}  // namespace mvx::test
