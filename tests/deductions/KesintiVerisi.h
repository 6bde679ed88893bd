#pragma once
// Fixture data of the deduction tests: persons, garnishment files and result rows written column
// by name into copies of the real templates, other institutions with payroll databases of their
// own, and a look at a printed list by hand (MVX_PDF_KLASORU).

#include <QString>
#include <QVariantMap>

#include "common/ListeIlerleme.h"
#include "platform/money/Para.h"
#include "platform/report/PageModel.h"
#include "support/SablonluProgram.h"

namespace mvx::test {

// An amount in the regional form ("1.234,56").
Para tlTr(const char* metin);
QVariant tlv(const char* metin);

class KesintiVerisi : public SablonluProgram {
 protected:
  void SetUp() override;

  static void satirEkle(const db::Database& db, const QString& tablo, const QVariantMap& alanlar);
  // A person's Personel_Genel row: number, name, surname, plus the given columns.
  void kisiEkle(int no, const QString& ad, const QString& soyad, QVariantMap ek = {}, int ay = 1) const {
    kisiEkle(bordro(), no, ad, soyad, std::move(ek), ay);
  }
  static void kisiEkle(const db::Database& db, int no, const QString& ad, const QString& soyad, QVariantMap ek = {},
                       int ay = 1);
  // A result row of (person, month index) in `tablo`.
  static void sonucEkle(const db::Database& db, int no, int ay, QVariantMap alanlar,
                        const QString& tablo = QStringLiteral("Personel_Aylik_Hesap"));
  void sonucEkle(int no, int ay, QVariantMap alanlar,
                 const QString& tablo = QStringLiteral("Personel_Aylik_Hesap")) const {
    sonucEkle(bordro(), no, ay, std::move(alanlar), tablo);
  }
  // A garnishment ("İcra") or alimony ("Nafaka") file.
  static void icraEkle(const db::Database& db, int no, int ay, int icraNo, const QString& tip, bool secili,
                       QVariantMap ek = {});
  void icraEkle(int no, int ay, int icraNo, const QString& tip, bool secili, QVariantMap ek = {}) const {
    icraEkle(bordro(), no, ay, icraNo, tip, secili, std::move(ek));
  }
  // An institution of Okullar.
  void okulEkle(int no, const QString& ad) const;
  // The payroll database of another institution, opened: a fresh copy of the template, or with
  // `var` the one made before.
  db::Database kurumBordrosu(int kurumNo, bool var = false);
  // A difference period d of month `sbAy`.
  void farkEkle(int sbAy, int farkNo, const QString& aciklama) const;

  mvx::liste::KayitliIlerleme ilerleme;
};

// With MVX_PDF_KLASORU set, the document is written there as <ad>.pdf, .xlsx and .rtf.
void belgeyiBirak(const rpt::Document& belge, const QString& ad);

}  // namespace mvx::test
