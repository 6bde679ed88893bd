#pragma once
// Fixture rows of the deduction-list tests: persons of the month, result rows of the pay runs,
// promotion, extra-lesson and education-allowance rows, difference definitions and other
// institutions' payroll databases, written into databases made from the real templates (March
// 2026 of institution 1, "ÖRNEK İLKOKULU").
//
// The template's Personel_Terfii holds only its first columns; the promotion results' columns the
// lists read are added here as the promotion runs store them.

#include <QString>
#include <QVariantMap>

#include "common/ListeIlerleme.h"
#include "platform/money/Para.h"
#include "platform/report/Golden.h"
#include "platform/report/PageModel.h"
#include "support/SablonluProgram.h"
#include "support/TestDegerleri.h"

namespace listetest {

// An amount from its C text ("1234.56"), as every test program writes one.
using mvx::test::tl;
inline QVariant para(const char* c) { return QVariant::fromValue(tl(c)); }

// Compares the document's dump with the reviewed file golden/<ad>.txt; with MVX_CIKTI_KLASORU set
// also writes the document there as <ad>.pdf, .xlsx and .rtf, for a look at the pages.
rpt::GoldenResult altinDosya(const rpt::Document& belge, const QString& ad);

// Inserts a row: the named columns, the values bound.
void satirEkle(const mvx::db::Database& db, const QString& tablo, const QVariantMap& degerler);

class ListeTesti : public mvx::test::SablonluProgram {
 protected:
  static constexpr int kAy = 3;

  void SetUp() override;

  // A person of month `ay` (default the working month); `ek` overrides or adds columns.
  void kisiEkle(int no, const QString& ad, const QString& soyad, const QVariantMap& ek = {}, int ay = kAy);
  // A result row of `tablo` (Personel_Aylik_Hesap by default).
  void sonucEkle(int no, int ay, const QVariantMap& tutarlar,
                 const QString& tablo = QStringLiteral("Personel_Aylik_Hesap"));
  // A promotion row of the month (Per_Yil the working year unless given).
  void terfiEkle(int no, const QVariantMap& degerler, int ay = kAy);
  // A difference period defined in month `sbAy`.
  void farkTanimi(int sbAy, int farkNo, const QString& aciklama);
  // The approval texts of the month and the list's choice of blocks 1..4.
  void onayYaz(const QString& listeAdi, int ay = kAy);

  // The rows below go into `db` (another institution's payroll database) until hedefBirak().
  void hedefAl(const mvx::db::Database& db) { hedef_ = db; }
  void hedefBirak() { hedef_ = {}; }
  const mvx::db::Database& hedef() const { return hedef_.isOpen() ? hedef_ : durum().BordroDb; }
  // The payroll database of another institution of the working year, made from the template.
  mvx::db::Database kurumBordrosu(int kurumNo);
  void okulEkle(int no, const QString& ad);
  // Adds the promotion results' columns to Personel_Terfii.
  static void terfiSutunlariEkle(const mvx::db::Database& db);

  mvx::liste::KayitliIlerleme ilerleme;

 private:
  mvx::db::Database hedef_;
};

}  // namespace listetest
