#pragma once
// Fixture data of the declaration tests: persons of the personnel kinds the declarations list,
// their result rows of every pay run (salary, extra lessons, partial month, difference periods,
// overtime, education allowance), a second institution with a payroll database of its own, and
// the month's insurance period.

#include <QDate>
#include <QString>
#include <QVariantMap>

#include "common/ListeIlerleme.h"
#include "platform/money/Para.h"
#include "support/SablonluProgram.h"

namespace mvx::test {

// An amount in the regional form ("1.234,56"), and the same as a value for a row.
Para tl(const char* metin);
QVariant tlv(const char* metin);

// The result tables.
inline const QString kMaas = QStringLiteral("Personel_Aylik_Hesap");
inline const QString kEkDers = QStringLiteral("Ekders_Hesaplari");
inline const QString kKistel = QStringLiteral("Personel_Kistel");
inline const QString kFazlaMesai = QStringLiteral("Personel_FazlaMesai");
inline const QString kEgitim = QStringLiteral("Personel_Egitim_Odenegi");

class BildirgeVerisi : public SablonluProgram {
 protected:
  void SetUp() override;

  static void satirEkle(const db::Database& db, const QString& tablo, const QVariantMap& alanlar);
  // A person's Personel_Genel row of month `ay`: number, name, surname, personnel kind, plus the
  // given columns.
  static void kisiEkle(const db::Database& db, int no, const QString& ad, const QString& soyad, int tur,
                       QVariantMap ek = {}, int ay = 1);
  void kisiEkle(int no, const QString& ad, const QString& soyad, int tur, QVariantMap ek = {}, int ay = 1) const {
    kisiEkle(bordro(), no, ad, soyad, tur, std::move(ek), ay);
  }
  // A result row of (person, month index) in `tablo` (Personel_Aylik_Hesap, Personel_Kistel,
  // Ekders_Hesaplari; Personel_FazlaMesai is keyed by Per_No).
  static void sonucEkle(const db::Database& db, const QString& tablo, int no, int ay, QVariantMap alanlar);
  void sonucEkle(const QString& tablo, int no, int ay, QVariantMap alanlar) const {
    sonucEkle(bordro(), tablo, no, ay, std::move(alanlar));
  }
  // The month's insurance period: the calendar month (true) or the 15th to the 14th.
  static void aylikHesapla(const db::Database& db, int ay, bool aylik);
  void aylikHesapla(int ay, bool aylik) const { aylikHesapla(bordro(), ay, aylik); }
  // The month's extra-lesson period calculated in two parts.
  static void ekDersIkiParca(const db::Database& db, int ay);
  // An institution of Okullar.
  void okulEkle(int no, const QString& ad) const;
  // The payroll database of another institution: a fresh copy of the template, opened.
  db::Database kurumBordrosu(int kurumNo);
  // The registration number of an institution's month.
  static void sicilNoYaz(const db::Database& db, int ay, const QString& sicilNo);

  mvx::liste::KayitliIlerleme ilerleme;
};

}  // namespace mvx::test
