#pragma once
// Where the deduction lists take a person's amounts from: the pay runs a list includes (normal
// month, partial month, difference periods, promotions, extra lessons, education allowance), one
// choice (KaynakSecimi) for every list and form, read in one of two ways:
//
//   - Kaynaklar: one person's result rows, found by (person, month index) as the results are
//     keyed, for the lists that take several columns of a person's rows;
//
//       Kesintiler::Kaynaklar k(donem);
//       Kesintiler::KaynakSatirlari s = k.satirlar(kisiNo, secim);
//       Para bes = s.topla("Per_BireyselEmeklilikKesintisi") + s.terfiToplami("Per_BireyselEmeklilikKesintisi");
//
//   - SonucToplayici: a few columns summed for every person at once, one query per source (a list
//     of many persons asks the database a handful of times, not once per person and source).
//
//       Kesintiler::SonucToplayici t(donem.BordroDb, donem.Ay, secim, {"Per_SendikaAidati"}, {},
//                                    Kesintiler::SatirKosulu::Hepsi);
//       Para aidat = t.kisi(kisiNo)[0];
//
// A table the payroll database does not have, a missing row and a missing column add nothing;
// Null and text that is no number read as 0.
//
// The extra-lesson part of a month: in January and July, when the month's insurance period runs
// from the 15th and the extra-lesson period is calculated in two parts, a list offers the part
// before the month (99 in January, 98 in July), the month itself and "TÜMÜ" (both parts).

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <span>
#include <vector>

#include "common/Donem.h"
#include "platform/db/Database.h"
#include "platform/money/Para.h"

class SonucSatiri;

namespace Kesintiler {

// The extra-lesson part a list reads.
struct EkDersSecimi {
  int ay = 0;          // month index of Ekders_Hesaplari read: the active month, 99 or 98
  bool tumu = false;   // "TÜMÜ" of a period calculated in parts: also the active month's row
  bool operator==(const EkDersSecimi&) const = default;
};

// The frame FRA_AY_SECIMI with its three options OPT_ISLEM_AYI ("ARALIK"/"HAZİRAN", the month,
// "TÜMÜ").
struct EkDersAyBolumu {
  bool goster = false;
  QString secenek0, secenek1;        // "ARALIK", "OCAK" or "HAZİRAN", "TEMMUZ"
  static inline const QString kTumu = QStringLiteral("TÜMÜ");
  EkDersSecimi secim;                // what the list reads when it opens
};
// The part shown for the month: in January and July of a period calculated in parts under the
// 15th-to-14th insurance month the frame shows and the list starts on the part before the month;
// otherwise the frame stays hidden and the list reads the month itself.
EkDersAyBolumu EkDersAyBolumuBul(int aktifAy, bool ssk15_14, int hesaplamaAyriAyri);
// Reads the period's extra-lesson record of the month (its period and its parts) and returns the
// part shown. Errors throw IsHatasi.
EkDersAyBolumu EkDersAyBolumuOku(const Donem& donem);
// Option 0 (the part before), 1 (the month) or 2 ("TÜMÜ") chosen: the month index read, and for
// "TÜMÜ" of a period calculated in parts also the month itself.
EkDersSecimi EkDersSecenegi(int aktifAy, int secenek, bool hesaplamaAyriAyri);
// The month indexes of Ekders_Hesaplari the part reads in month `ay`: the part (the month itself
// when none is set), then with "TÜMÜ" the month too.
QList<int> EkDersAylari(int ay, const EkDersSecimi& secim);

// The pay runs a list includes ("Maaş Seçenekleri").
struct KaynakSecimi {
  bool maas = true;            // Chk_Maas "Normal Maaş Dahil"
  bool kistel = false;         // Chk_Kıstel "Kıstel Dahil"
  bool fark = false;           // chk_Fark "Fark Dahil"
  QList<int> farkNolari;       // the difference numbers chosen in Cmb_Fark, in list order
  bool terfi = false;          // chk_Terfi "Terfi Maaş Dahil"
  bool ekders = false;         // chk_EkDers "Ek Ders Dahil"
  EkDersSecimi ekdersSecimi;   // the extra-lesson part (month index 0: the active month)
  bool egitimOdenegi = false;  // Chk_EOdenegi "Eğitim Ödeneği Dahil"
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

// The sums of a few result columns over the chosen sources, for every person at once. Promotions
// and the education allowance are not among its sources.
class SonucToplayici {
 public:
  // Reads the sums of `sutunlar` (result tables) and, index for index, of `ekdersSutunlari`
  // (Ekders_Hesaplari; an empty name or a shorter list adds nothing there) for month `ay`: every
  // person, or only `kisiNo` when given. Database errors throw mvx::db::DbError.
  SonucToplayici(const mvx::db::Database& bordroDb, int ay, const KaynakSecimi& secim, const QStringList& sutunlar,
                 const QStringList& ekdersSutunlari, SatirKosulu kosul, std::optional<qint32> kisiNo = {});

  // The person's sums, one per column of `sutunlar`; zeros for a person no source holds.
  std::span<const Para> kisi(qint32 no) const;
  bool var(qint32 no) const { return yerler_.contains(no); }
  // The persons any source holds.
  QList<qint32> kisiler() const { return yerler_.keys(); }

 private:
  void oku(const mvx::db::Database& db, const QString& tablo, int ay, const QStringList& sutunlar, bool gelirKosulu,
           std::optional<qint32> kisiNo);

  int sutunSayisi_ = 0;
  QHash<qint32, quint32> yerler_;  // where each person's sums start in toplamlar_
  std::vector<Para> toplamlar_;
  std::vector<Para> sifir_;
};

// The rows of one person the chosen runs give.
struct KaynakSatirlari {
  QList<SonucSatiri> sonuc;    // normal month, partial month, each chosen difference period
  QList<SonucSatiri> terfi;    // promotion rows of the month and the working year
  QList<SonucSatiri> ekders;   // extra-lesson rows of the part (and the month with "TÜMÜ")
  QList<SonucSatiri> egitim;   // the education-allowance row

  // The column summed over the normal, partial and difference rows.
  Para topla(const QString& sutun) const;
  Para terfiToplami(const QString& sutun) const;
  Para ekdersToplami(const QString& sutun) const;
  Para egitimToplami(const QString& sutun) const;
  bool bos() const;
};

class Kaynaklar {
 public:
  // Notes which result tables the period's payroll database has.
  explicit Kaynaklar(const Donem& donem);

  const Donem& donem() const { return donem_; }
  // The rows of the chosen runs in the period's month. Database errors throw.
  KaynakSatirlari satirlar(qint32 kisiNo, const KaynakSecimi& s) const;

  // One result row of (person, month index) of a result table (Personel_Aylik_Hesap,
  // Personel_Kistel): the first, as a seek on the key finds it.
  std::optional<SonucSatiri> sonucSatiri(const QString& tablo, qint32 kisiNo, int ay) const;
  // Every promotion row of the person in month `ay`; with `calismaYili` only those of the working
  // year (when the table records the year).
  QList<SonucSatiri> terfiSatirlari(qint32 kisiNo, int ay, bool calismaYili) const;
  std::optional<SonucSatiri> ekdersSatiri(qint32 kisiNo, int ay) const;
  std::optional<SonucSatiri> egitimSatiri(qint32 kisiNo) const;

  bool tabloVar(const QString& tablo) const;

 private:
  Donem donem_;
  QStringList tablolar_;  // the result tables present
  bool terfiYilVar_ = false;
};

}  // namespace Kesintiler
