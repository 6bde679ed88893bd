#pragma once
// Where a declared person's amounts, days and codes come from: the result rows of the pay runs the
// user ticks (normal salary "M", extra lessons "E", partial month "K", difference periods "F",
// overtime "FM", education allowance "EO"), read from the institution's payroll database one
// table and month at a time (one query each, then found by person), so that a list of many
// persons asks the database a handful of times.
//
// A table the database lacks, a missing row and a missing column add nothing; Null and text that
// is no number read as 0 (the program's readers).

#include <QHash>
#include <QList>
#include <QString>
#include <memory>

#include "platform/db/Database.h"
#include "platform/money/Para.h"

namespace Bildirge {

enum class Kaynak { Maas, EkDers, Kistel, Fark, FazlaMesai, EgitimOdenegi };

// The pay runs ticked on a declaration screen.
struct KaynakSecimi {
  bool maas = true;           // Chk_Maas "Maaş"
  bool ekDers = false;        // chk_EkDers "Ek Ders"
  bool kistel = false;        // Chk_Kıstel "Kıstel"
  bool fark = false;          // chk_Fark "Fark"
  QList<int> farkNolari;      // the difference numbers selected in Cmb_Fark, in list order
  bool fazlaMesai = false;    // Chk_FMesai "F.Mesai"
  bool egitimOdenegi = false; // Chk_EOdenegi "Eğitim Ödeneği"
  bool operator==(const KaynakSecimi&) const = default;
  // The pay runs the selection sums for a person: one for each ticked source, one for each chosen
  // difference period; at least one.
  int odemeSayisi() const {
    const int n = int(maas) + int(ekDers) + int(kistel) + (fark ? int(farkNolari.size()) : 0) + int(fazlaMesai) +
                  int(egitimOdenegi);
    return n < 1 ? 1 : n;
  }
};

// One result row as the declarations read it.
struct KaynakSatiri {
  Para brut;                // gross pay
  Para damgaMatrahi;        // stamp-tax base
  Para damga;               // stamp tax
  Para vergiIadesi;         // tax refund or minimum living allowance
  Para gvIstisnasi;         // minimum-wage income-tax exemption
  Para dvIstisnasi;         // minimum-wage stamp-tax exemption
  Para gelirVergisi;        // income tax
  Para gvMatrahi;           // income-tax base
  Para pek;                 // premium base
  Para issizlik;            // unemployment premium, both shares
  Para kisaVadeli;          // short-term premium (employer)
  Para yaslilik;            // old-age premium, both shares
  Para saglik;              // health premium, both shares
  bool gunlu = false;       // the row carries days and codes (M, F, K, E)
  int gun = 0;              // premium days
  int eksikGun = 0;         // missing days
  QString eksikGunNedeni, istirahat, istenCikisNedeni;
};

class KaynakOkuyucu {
 public:
  explicit KaynakOkuyucu(mvx::db::Database bordroDb);
  ~KaynakOkuyucu();

  // The person's row of source `k` under month index `ay` (the education allowance ignores the
  // month: a person's first row); nullptr when there is none. The first call for a table and
  // month reads all of its rows. Database errors throw.
  const KaynakSatiri* satir(Kaynak k, int ay, qint32 kisiNo);

  // The month index of the second extra-lesson part: 99 in January, 98 in any other month.
  static int ikinciParcaAyi(int aktifAy) { return aktifAy == 1 ? 99 : 98; }
  // HesaplamaAyriAyri of the month's extra-lesson period (0 when it has no row).
  int ekDersAyriAyri(int ay);

 private:
  using Satirlar = QHash<qint32, KaynakSatiri>;
  const Satirlar& oku(Kaynak k, int ay);

  mvx::db::Database db_;
  QHash<qint64, std::shared_ptr<Satirlar>> onbellek_;
};

}  // namespace Bildirge
