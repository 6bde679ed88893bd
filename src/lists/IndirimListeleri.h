#pragma once
// The tax-relief and extra-allowance lists of the month (frmVergiIndirimleri with ArVergiIndirimleri,
// frmEkTazminatListesi with ArEkTazminatList), lists of the pattern over the persons of the month
// (grid vspPersonel: 1 number, 2 name, 3 duty, 4 tick, 5 accounting-office number, 6 tax number,
// 7 surname first; every row ticked at first).
//
//   tax reliefs       for the normal month, the partial month, the extra lessons and each chosen
//                     difference period: the private insurance, the disability relief and the SGK
//                     relief (the month's relief total less the other two; for the extra lessons
//                     the person's SGK premiums); a person is listed when the three do not add up
//                     to 0 (a negative SGK relief is printed as it comes out); 34 lines a page;
//   extra allowance   Per_OHALtazminati of the normal month, the partial month and each chosen
//                     difference period; listed when not 0; 35 lines a page.
//
// The amounts of the ticked persons are read before the layout is made (one query per table);
// what cannot be read is named before the preview. genelToplam() is the list's grand total, which
// the bulk listings read to keep or drop the pages of a run without a window.

#include <QHash>
#include <QStringList>

#include "common/Donem.h"
#include "common/ListeMotoru.h"
#include "deductions/KesintiKaynaklari.h"
#include "platform/money/Para.h"

namespace IndirimListeleri {

enum class Tur { VergiIndirimleri, EkTazminat };

// The list form's name and its caption.
QString ListeAdi(Tur tur);
QString Baslik(Tur tur);

struct Satir {
  Para ozelSigorta, sakatlik, sgk;  // tax reliefs
  Para tazminat;                    // extra allowance
  QString gorev, derece, kademe;    // extra allowance: from the person's row of the month
  Para toplam() const { return ozelSigorta + sakatlik + sgk; }
};

class IndirimListesi : public mvx::liste::ListeMotoru {
 public:
  enum Sutunlar { sNo = 1, sAdSoyad, sGorev, sIsaret, sSaymanlikNo, sVergiNo, sSoyadAd };

  IndirimListesi(Tur tur, const Donem& donem);
  ~IndirimListesi() override;

  Tur tur() const { return tur_; }
  const Donem& donem() const override { return donem_; }
  std::optional<int> kisiSutunu() const override { return sNo; }
  // "Normal Maaş Dahil" (ticked at first), "Kıstel Dahil", "Ek Ders Dahil" (tax reliefs only),
  // "Fark Dahil" with the periods chosen.
  Kesintiler::KaynakSecimi& secenekler() { return secenekler_; }

  // After a run: the line of a printed person (nullptr: not printed), the grand total.
  const Satir* satir(qint32 kisiNo) const;
  Para genelToplam() const;
  QStringList uyarilar() const override { return uyarilar_; }

 protected:
  void personelleriOku() override;
  void satirlariHazirla(mvx::liste::ListeIlerleme& ilerleme) override;
  std::unique_ptr<rpt::Report> raporOlustur(mvx::liste::ListeIlerleme& ilerleme) override;

 private:
  Tur tur_;
  Donem donem_;
  Kesintiler::KaynakSecimi secenekler_;
  QHash<qint32, Satir> satirlar_;
  QStringList uyarilar_;
};

}  // namespace IndirimListeleri
