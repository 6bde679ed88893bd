// The income-tax and stamp-duty exemptions of the minimum wage for the January 2022 results that
// were calculated before their columns existed.

#include "schema/BordroAdimlari.h"
#include "schema/SemaSurumu.h"

#include "common/Okuyucular.h"
#include "common/NumaraKusagi.h"
#include "platform/db/Recordset.h"
#include "platform/db/Schema.h"
#include "platform/db/UnitOfWork.h"

namespace Sema {

namespace {

struct Tur {
  const char* tablo;
  const char* vergiKosulu;    // the row takes part in the income-tax part when this is above 0
  const char* vergiMatrahi;
  const char* vergi;
  const char* vergiIstisnasi;
  const char* damgaKosulu;
  const char* damgaMatrahi;
  const char* damga;
  const char* damgaIstisnasi;
};

// Salary, partial-month and extra-lesson results, in this order.
constexpr Tur kTurler[] = {
    {"Personel_Aylik_Hesap", "Per_AsgariGecimIndirimi", "Per_AylikGVmatrahi", "Per_GelirVergisi",
     "Per_AsgariVergiIstisnasi_GV", "Per_AsgariDamgaIstisnasi", "Per_DamgaVergisiMatrahi",
     "Per_DamgaVergisi", "Per_AsgariDamgaIstisnasi_DV"},
    {"Personel_Kistel", "Per_AsgariGecimIndirimi", "Per_AylikGVmatrahi", "Per_GelirVergisi",
     "Per_AsgariVergiIstisnasi_GV", "Per_AsgariDamgaIstisnasi", "Per_DamgaVergisiMatrahi",
     "Per_DamgaVergisi", "Per_AsgariDamgaIstisnasi_DV"},
    {"Ekders_Hesaplari", "AsgariVergiIstisnasi", "GelirVergisiMatrahi", "GelirVergisi",
     "AsgariVergiIstisnasi_GV", "AsgariDamgaIstisnasi", "DamgaVergisiMatrahi", "DamgaVergisi",
     "AsgariDamgaIstisnasi_DV"},
};

// rate × base, rounded to cents the way a number format rounds, less the tax paid; never below 0.
::Para Istisna(double oran, const ::Para& matrah, const ::Para& vergi) {
  const ::Para tutar = ::Para::fromDoubleBankers(roundViaDecimalText(matrah.toDouble() * oran, 2));
  const ::Para fark = tutar - vergi;
  return fark.isNegative() ? ::Para() : fark;
}

void AsgariIstisnaHesapla(const mvx::db::Database& db, const Tur& t, double damgaOrani) {
  const auto L = [](const char* s) { return QString::fromLatin1(s); };
  for (const char* alan : {t.vergiKosulu, t.damgaKosulu}) mvx::db::checkedColumn(db, L(t.tablo), L(alan));
  auto rs = mvx::db::Recordset::open(
      db, L(t.tablo), QStringLiteral("Per_Ay = 1 AND (%1 > 0 OR %2 > 0)").arg(L(t.vergiKosulu), L(t.damgaKosulu)));
  while (rs.next()) {
    const auto oku = [&](const char* a) { return MGenel::NullToCurrency(rs.value(L(a))); };
    const bool vergi = oku(t.vergiKosulu) > ::Para();
    const bool damga = oku(t.damgaKosulu) > ::Para();
    rs.edit();
    if (vergi) rs.setValue(L(t.vergiIstisnasi),
                           QVariant::fromValue(Istisna(0.15, oku(t.vergiMatrahi), oku(t.vergi))));
    if (damga)
      rs.setValue(L(t.damgaIstisnasi), QVariant::fromValue(Istisna(damgaOrani / 1000.0,
                                                                    oku(t.damgaMatrahi), oku(t.damga))));
    rs.update();
  }
}

}  // namespace

void AsgariIstisnaDuzelt(KontrolBaglami& k) {
  if (k.yil != 2022) return;
  const auto& db = k.db;
  // The stamp-duty rate of January, per mille; 0 when it cannot be read.
  double damgaOrani = 0;
  try {
    damgaOrani = MGenel::NullToCurrency(
                     db.lookup(QStringLiteral("SELECT Sb_Damga_Vergisi_Orani FROM Sabit_Bilgiler WHERE Sb_Ay = 1")))
                     .toDouble();
  } catch (const mvx::db::DbError&) {
    damgaOrani = 0;
  }
  // All three kinds and the record that the work is done, together: a failure leaves the
  // results as they were and the work pending for the next check.
  Numaralama::YazmaBirimi is(db, Numaralama::Birim::Sema);
  for (const Tur& t : kTurler) AsgariIstisnaHesapla(db, t, damgaOrani);
  SemaDegeriYaz(db, QStringLiteral("AsgariIstisnaDuzelt"), QStringLiteral("Yapildi"));
  is.commit();
}

}  // namespace Sema
