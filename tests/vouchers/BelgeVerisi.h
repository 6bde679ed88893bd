#pragma once
// Fixture of the accounting-document tests (other-expenses, treasury and side-payment vouchers,
// spending order, accrual notice, hand-over list): a payroll database from the real template
// (June 2026 of institution 1), persons and result rows of every pay source, difference periods,
// the month's voucher header constants and the signatories' file.
//
// The result columns other subsystems will store (promotions, overtime, education allowance) are
// added here as those subsystems will store them.

#include <QString>
#include <QVariantMap>

#include "platform/money/Para.h"
#include "platform/report/PageModel.h"
#include "support/SablonluProgram.h"
#include "support/TestDegerleri.h"

namespace belgetest {

// With MVX_BELGE_CIKTI set to a folder, writes the document there as <ad>.pdf, .xlsx and .rtf
// for a look at the printed page (nothing otherwise).
void disaAktar(const rpt::Document& belge, const QString& ad);

// An amount from its C text ("1234.56"), as every test program writes one.
using mvx::test::tl;

void ekle(const mvx::db::Database& db, const QString& tablo, const QVariantMap& degerler);

class BelgeTesti : public mvx::test::SablonluProgram {
 protected:
  static constexpr int kAy = 6;

  void SetUp() override;

  // A person of month `ay` (default the working month); `ek` overrides or adds columns.
  void kisi(int no, const QString& ad, const QString& soyad, const QVariantMap& ek = {}, int ay = kAy) const;
  // A result row of `tablo` for the person and month index.
  void sonuc(const QString& tablo, int no, int ay, const QVariantMap& tutarlar) const;
  void maas(int no, const QVariantMap& tutarlar, int ay = kAy) const {
    sonuc(QStringLiteral("Personel_Aylik_Hesap"), no, ay, tutarlar);
  }
  void terfi(int no, const QVariantMap& tutarlar, int ay = kAy, int yil = kYil) const;
  void ekDers(int no, int ay, const QVariantMap& tutarlar) const;
  void fazlaMesai(int no, int ay, const QVariantMap& tutarlar) const;
  void egitimOdenegi(int no, const QVariantMap& tutarlar) const;
  // Difference period `farkNo` (month index 12 + farkNo) of month `sbAy`.
  void fark(int sbAy, int farkNo, const QString& aciklama) const;
  // Columns of the month's constants row.
  void sabitAyarla(const QVariantMap& alanlar, int ay = kAy) const;
  // The signatories' file NKFS<n>.INI with the texts given (13 records at most).
  void imzaDosyasi(const QStringList& kayitlar, const QString& ad = QStringLiteral("NKFS1.INI")) const;
};

}  // namespace belgetest
