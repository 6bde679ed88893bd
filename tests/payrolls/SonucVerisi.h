#pragma once
// Fixture result rows of the payroll printouts: persons of the personnel table and rows of the
// result tables written column by name, the month's constants emptied so that each test makes
// what it needs. The promotion results table gets the columns the promotion runs write (the
// template carries only its first ones).

#include <QVariantMap>

#include "platform/report/PageModel.h"

#include "support/SablonluProgram.h"
#include "support/TestDonemi.h"

namespace mvx::test {

class SonucVerisi : public SablonluProgram {
 protected:
  void SetUp() override;

  // A row of `tablo` with the given columns (values bound as they are).
  void satirEkle(const QString& tablo, const QVariantMap& alanlar) const;
  // A person's Personel_Genel row of month `ay`: number, name and surname, plus the given columns.
  void kisiEkle(int no, int ay, const QString& ad, const QString& soyad, QVariantMap alanlar = {}) const;
  // A difference period: number `farkNo` (month index 12 + farkNo) belongs to month `sbAy`.
  void farkEkle(int sbAy, int farkNo, const QString& aciklama) const;
  // The month's constants row with the given columns.
  void sabitEkle(int ay, QVariantMap alanlar = {}) const;
  // Puts the period's month in force.
  void ayAyarla(int ay) const { mvx::test::testDonemi().Ay = ay; }
};

// For looking at a layout: with MVX_PDF_KLASORU set, the document is written there as <ad>.pdf
// (and .xlsx and .rtf), to be rendered and opened by hand.
void belgeyiBirak(const rpt::Document& belge, const QString& ad);

// The promotion results' columns that the printouts read besides the template's.
const QStringList& TerfiSutunlari();

}  // namespace mvx::test
