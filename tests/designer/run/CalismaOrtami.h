#pragma once
// The report run's fixture: the real templates' copies (the payroll database of institution 1,
// 2026, with the template's constants of months 1..12), a Rapor.mdb made from Rapor.mdx, and
// helpers that add persons, results and designs and run a design into a run database of the
// test's folder.

#include <QVariantMap>

#include "designer/DizaynDurumu.h"
#include "designer/run/RaporCalismasi.h"
#include "support/SablonluProgram.h"

namespace mvx::test {

class CalismaOrtami : public SablonluProgram {
 protected:
  void SetUp() override;
  void TearDown() override;

  const db::Database& rapor() const { return Dizayn::dizaynDurumu().RaporDb; }

  // A person of month `ay` (Per_Ad, Per_Soyad and the columns given).
  void kisi(int no, const QString& ad, const QString& soyad, const QVariantMap& diger = {}, int ay = 1);
  // A result row of `tablo` (Personel_Aylik_Hesap by default) with the columns given.
  void sonuc(int no, const QVariantMap& tutarlar, int ay = 1, const QString& tablo = QStringLiteral("Personel_Aylik_Hesap"));
  // A design with the detail fields given by catalogue number (elements 1..n, left to right).
  void dizaynDetay(qint32 d, const QList<qint32>& sahaNolari);

  // A request of design d for month 1 over persons and kinds, with a new run database.
  Dizayn::Calisma::RaporIstegi istek(qint32 d, const QList<qint32>& kisiler,
                                     const QList<Dizayn::Calisma::HesapSecimi>& hesaplar = {{1, 0}});
  // Runs the request and opens its run database (read-only) as calisma().
  void calistir(const Dizayn::Calisma::RaporIstegi& istek);
  const db::Database& calisma() const { return calisma_; }

  // The rows of a query on the run database.
  QList<QVariantList> satirlar(const QString& sql, const db::Params& p = {}) const;
  QVariant deger(const QString& sql, const db::Params& p = {}) const { return calisma_.lookup(sql, p); }

 private:
  void terfiSonucAlanlari();
  db::Database calisma_;
  int sayac_ = 0;
};

}  // namespace mvx::test
