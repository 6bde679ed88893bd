#pragma once
// The payroll database of the earnings tests: the template's months (the 2025 constants) with a
// working year of 2025, and helpers that add persons, title allowances, duties and relatives.

#include <QVariantMap>

#include "engine/AySabitleriYukleme.h"
#include "engine/AySabitleri.h"
#include "engine/HesapAdimlari.h"
#include "engine/HesapAyarlari.h"
#include "support/SablonluProgram.h"
#include "support/SatirEkle.h"
#include "support/TestDonemi.h"

namespace mvx::test {

class KazancVeritabani : public SablonluProgram {
 protected:
  void SetUp() override {
    SablonluProgram::SetUp();
    mvx::test::testDonemi().Ay = 3;
    mvx::test::testDonemi().CalismaYili = QStringLiteral("2025");
  }
  // A row of `tablo` with the columns given.
  void satir(const db::Database& db, const QString& tablo, const QVariantMap& sutunlar) const {
    mvx::test::tabloyaSatirEkle(db, tablo, sutunlar);
  }
  // A person of month `ay` (number, month and kind set) with the columns given.
  void kisi(int no, int tur, QVariantMap sutunlar = {}, int ay = 3) const {
    sutunlar.insert(QStringLiteral("Per_Sira_No"), no);
    sutunlar.insert(QStringLiteral("Per_Ay"), ay);
    sutunlar.insert(QStringLiteral("Per_Ucretli"), tur);
    satir(bordro(), QStringLiteral("Personel_Genel"), sutunlar);
  }
  // The value of allowance item `sira` for a title and grade in month `ay`.
  void unvanTazminati(const QString& unvan, int sira, int derece, double puan, double oran = 0, double tutar = 0,
                      int ay = 3) const {
    satir(bordro(), QStringLiteral("Sabit_UnvanTazminat_Bilgileri"),
          {{"Sb_Ay", ay}, {"Sb_Unvan", unvan}, {"Sb_Taz_Sira", sira}, {"Sb_Derece", derece}, {"Sb_Puan", puan},
           {"Sb_Oran", oran}, {"Sb_Tutar", tutar}});
  }
  void sabitAta(const QString& atama, int ay = 3) const {
    bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET %1 WHERE Sb_Ay = ?").arg(atama), {ay});
  }
  Hesaplama::AyVerileri ayVerileri(int ay = 3) const { return Hesaplama::AySabitleriniYukle(durum().donem, ay); }
};

}  // namespace mvx::test
