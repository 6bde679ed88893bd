#pragma once
// Special deductions: the kinds a month defines (Sabit_Ozel_Kesintiler: number, name, default
// amount) and the rows of a person (Personel_OzelKesinti: one row per person, month and kind
// number, with the kind's name at the save and the amount); and the list of one special or one of
// the ten other deductions (OzelKesintiListesi, ArDigerKesintilerList).

#include <QHash>
#include <QList>
#include <QString>
#include <memory>

#include "common/NumaraKusagi.h"
#include "common/Donem.h"
#include "common/ListeMotoru.h"
#include "deductions/ArTabloluListe.h"
#include "platform/money/Para.h"

namespace OzelKesinti {

struct Tur {
  int no = 0;       // Sb_Ozel_Kes_No: the kind's number (its grid row)
  QString ad;       // sb_kesinti_turu, trimmed
  Para tutar;       // Sb_Tutar: the default amount
  bool operator==(const Tur&) const = default;
};

// The kinds of month `ay` whose name is not blank, in number order. Database errors throw.
QList<Tur> KesintiTurleriniYukle(const mvx::db::Database& bordroDb, int ay);
// The person's rows of month `ay`: kind number -> amount. Database errors throw.
QHash<int, Para> KisiKesintileri(const mvx::db::Database& bordroDb, qint32 kisiNo, int ay);

inline const QString kKisiYok = QStringLiteral("Özel kesintilerin kaydedileceği personel seçilmemiş.");
// "<name>" adlı özel kesinti birden fazla kez seçilmiş: ...
QString AyniAdMetni(const QString& ad);

// Replaces the person's rows of month `ay` for the kinds shown (`turler`) by the ticked ones
// (`secilenler`: kind number, the name shown, the amount), in one unit of work; rows of kinds
// not shown (numbers without a named kind this month) are kept. Without a person (kisiNo < 1),
// or when two ticked kinds (or a ticked kind and a kept row) carry the same name, throws IsHatasi
// with kKisiYok / AyniAdMetni and changes nothing. Database errors throw IsHatasi
// ("Form_Ozel_Kesintiler:Kaydet").
// `yuklenen`: the person as the screen loaded him (Numaralama::KisiYukle); refused
// (Numaralama::NumaraKaydi) when his number moved since.
void Kaydet(const mvx::db::Database& bordroDb, const Numaralama::Yukleme& yuklenen, qint32 kisiNo, int ay, const QList<Tur>& turler,
            const QList<Tur>& secilenler);

// ---- the list of one special or other deduction ------------------------------------------------

inline const QString kOzel = QStringLiteral("ÖZEL");
inline const QString kDiger = QStringLiteral("DİĞER");

class OzelKesintiListesi : public mvx::liste::ListeMotoru {
 public:
  static inline const QString kListeAdi = QStringLiteral("frm_OzelKesintiListesi");
  enum PersonelSutunu { pNo = 1, pAdSoyad, pGorev, pSec, pVergiNo, pSoyadAd, pGorevYeri };
  enum BilgiSutunu { bNo = 1, bAdSoyad, bGorev, bEmekliSicilNo, bTutar, bVergiNo, bGrup };
  enum TurSutunu { tAd = 1, tMiktar, tSec };
  static constexpr int kGrupSatiri = 35;

  // `tur`: "ÖZEL" (special deductions) or "DİĞER" (the ten other deductions).
  OzelKesintiListesi(const Donem& donem, const QString& tur);
  ~OzelKesintiListesi() override;

  const Donem& donem() const override { return *donem_; }
  std::optional<int> kisiSutunu() const override { return pNo; }
  const QString& tur() const { return tur_; }
  bool ozel() const { return tur_ != kDiger; }

  // The kinds grid vaSpread2 ("Kesinti Adı", "Kesinti Miktarı", "Seç") and the kind number of each
  // of its rows (special deductions: the month's kinds on rows 1, 2, ... in number order, 20 rows;
  // other deductions: the names of keys 1..10 on rows 1..10).
  mvx::grid::Sheet& turler() { return turler_; }
  int turNo(int satir) const { return satir >= 1 && satir <= turNolari_.size() ? turNolari_.at(satir - 1) : 0; }
  void TurleriYukle();
  // Makes row `satir` the only chosen kind (a click anywhere on a named row); false for a row
  // without a kind.
  bool TurSec(int satir);
  int seciliSatir() const { return secili_; }
  QString seciliAd() const;


 protected:
  // Every person of the month, in number order, ticked.
  void personelleriOku() override;
  void satirlariHazirla(mvx::liste::ListeIlerleme& ilerleme) override;
  std::unique_ptr<rpt::Report> raporOlustur(mvx::liste::ListeIlerleme& ilerleme) override;
  bool raporGerekli() const override { return secili_ > 0; }

 private:
  const Donem* donem_;
  QString tur_;
  mvx::grid::Sheet turler_;
  QList<int> turNolari_;
  int secili_ = 0;
};

}  // namespace OzelKesinti

// "<NAME> LİSTESİ": the persons with the chosen deduction, 35 a page group, the running total and
// the approval blocks in every group footer; export "Diger_Kesintiler_Listesi".
class ArDigerKesintilerList : public ArTabloluListe {
  Q_OBJECT
 public:
  ArDigerKesintilerList(const Donem& donem, const mvx::grid::Sheet& bilgi, const mvx::liste::OnayMetinleri& onaylar,
                        const QString& raporAdi);

 protected:
  void baslat() override;
  bool doldur(int satir) override;

 private:
  QString raporAdi_;
};
