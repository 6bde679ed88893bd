#pragma once
// The amounts a deduction list takes from the pay results of a month, over the payment sources
// its form offers ("Normal Maaş Dahil", "Kıstel Maaş Dahil", "Fark Dahil" with the chosen
// difference periods, "Ek Ders Dahil" with the extra-lesson part): every person's columns summed
// over the chosen sources, read with one query per source (a list of many persons asks the
// database a handful of times, not once per person and source).
//
//   Kesintiler::KaynakSecimi secim;                 // the normal month only
//   Kesintiler::SonucToplayici t(donem.BordroDb, donem.Ay, secim,
//                                {"Per_SendikaAidati"}, {}, Kesintiler::SatirKosulu::Hepsi);
//   Para aidat = t.kisi(kisiNo)[0];
//
// A table the payroll database does not have, a missing row and a missing column add nothing;
// Null and text that is no number read as 0 (MGenel::NullToCurrency).

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "platform/db/Database.h"
#include "platform/money/Para.h"

namespace Kesintiler {

// The sources a list reads for month index `ay`.
struct KaynakSecimi {
  bool maas = true;          // Personel_Aylik_Hesap of the month
  bool kistel = false;       // Personel_Kistel of the month
  bool fark = false;         // Personel_Aylik_Hesap of month index 12 + d for every chosen period d
  QList<int> farkNolari;     // the difference numbers chosen, in list order
  bool ekders = false;       // Ekders_Hesaplari
  QList<int> ekdersAylari;   // the month indexes of Ekders_Hesaplari read (empty: the month itself)
  bool operator==(const KaynakSecimi&) const = default;
};

// Which result rows of the normal, partial and difference sources count. Extra-lesson rows always
// count.
enum class SatirKosulu {
  Hepsi,             // every row, its values as stored
  GelirVeyaKesinti,  // only a row whose gross earnings or total deductions are not 0
};

// Whether a long list shows its progress at person `sira` of `toplam`: at the first and the last
// and whenever the whole percent done changes (a repaint per person would cost more than the
// person's line).
inline bool IlerlemeGoster(int sira, int toplam) {
  if (sira <= 1 || sira >= toplam || toplam <= 100) return true;
  return (sira * 100) / toplam != ((sira - 1) * 100) / toplam;
}

// Every payment of month index `ay` that can hold a deduction of the month: for a calendar month
// (1..12) its normal and partial-month results, the difference periods that belong to it
// (Sabit_Fark_Bilgileri of the month) and its extra-lesson result; for a difference period
// (13..22) its own result row. Database errors throw.
KaynakSecimi AyinOdemeleri(const mvx::db::Database& bordroDb, int ay);

class SonucToplayici {
 public:
  // Reads the sums of `sutunlar` (result tables) and, index for index, of `ekdersSutunlari`
  // (Ekders_Hesaplari; an empty name or a shorter list adds nothing there) for month `ay`: every
  // person, or only `kisiNo` when given. Database errors throw mvx::db::DbError.
  SonucToplayici(const mvx::db::Database& bordroDb, int ay, const KaynakSecimi& secim, const QStringList& sutunlar,
                 const QStringList& ekdersSutunlari, SatirKosulu kosul, std::optional<qint32> kisiNo = {});

  // The person's sums, one per column of `sutunlar`; zeros for a person no source holds.
  const std::vector<Para>& kisi(qint32 no) const;
  bool var(qint32 no) const { return toplamlar_.contains(no); }
  // The persons any source holds.
  QList<qint32> kisiler() const { return toplamlar_.keys(); }

 private:
  void oku(const mvx::db::Database& db, const QString& tablo, const QString& kosulSql, const mvx::db::Params& p,
           const QStringList& sutunlar, bool gelirKosulu, std::optional<qint32> kisiNo);

  int sutunSayisi_ = 0;
  QHash<qint32, std::vector<Para>> toplamlar_;
  std::vector<Para> sifir_;
};

}  // namespace Kesintiler
