#pragma once
// The payroll database of the results and comparison tests: the template's months (the 2025
// constants) with a working year of 2025 and month 3, and helpers that add rows by column name.

#include <QVariantMap>

#include "support/SablonluProgram.h"
#include "support/SatirEkle.h"
#include "support/TestDonemi.h"

namespace mvx::test {

class SonucVeritabani : public SablonluProgram {
 protected:
  void SetUp() override {
    SablonluProgram::SetUp();
    mvx::test::testDonemi().Ay = 3;
    mvx::test::testDonemi().CalismaYili = QStringLiteral("2025");
  }
  // A row of `tablo` with the columns given.
  static void satir(const db::Database& db, const QString& tablo, const QVariantMap& sutunlar) {
    mvx::test::tabloyaSatirEkle(db, tablo, sutunlar);
  }
  // A person's Personel_Genel row of month `ay` (number, month and kind set) with the columns given.
  static void kisi(const db::Database& db, int no, int ay, int tur, QVariantMap sutunlar = {}) {
    sutunlar.insert(QStringLiteral("Per_Sira_No"), no);
    sutunlar.insert(QStringLiteral("Per_Ay"), ay);
    sutunlar.insert(QStringLiteral("Per_Ucretli"), tur);
    satir(db, QStringLiteral("Personel_Genel"), sutunlar);
  }
  void kisi(int no, int ay, int tur, QVariantMap sutunlar = {}) const { kisi(bordro(), no, ay, tur, sutunlar); }
  // A result row of month `ay` in Personel_Aylik_Hesap (or `tablo`).
  static void sonuc(const db::Database& db, int no, int ay, QVariantMap sutunlar,
                    const QString& tablo = QStringLiteral("Personel_Aylik_Hesap")) {
    sutunlar.insert(QStringLiteral("Per_Sira_No"), no);
    sutunlar.insert(QStringLiteral("Per_Ay"), ay);
    satir(db, tablo, sutunlar);
  }
  void sonuc(int no, int ay, QVariantMap sutunlar, const QString& tablo = QStringLiteral("Personel_Aylik_Hesap")) const {
    sonuc(bordro(), no, ay, sutunlar, tablo);
  }
  QVariant deger(const QString& sql, const db::Params& p = {}) const { return bordro().lookup(sql, p); }
};

}  // namespace mvx::test
