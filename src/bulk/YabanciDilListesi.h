#pragma once
// "YABANCI DİL TAZMİNAT LİSTESİ" (frmYabanciDilListesi) without a window: every ticked person of the
// active month who receives a foreign-language allowance, the allowance of the included pay runs,
// the person's language levels and a running total.
//
//   * The amount adds Per_DilTazminati of the normal month, the partial month and each chosen
//     difference period (month index 12 + its number), each only when it is above 0; a person whose
//     sum stays 0 is not listed.
//   * The levels are the six level fields of the month's personnel row, joined by "/", then
//     "Bulgarca" when Per_Yab_Dil_Miktari is not 0.
//   * The layout ArYabanciDilListesi prints 41 lines a group, each group footer with the running
//     total of every line so far; a printed person is an entry of the table of contents.

#include <QHash>
#include <array>
#include <memory>

#include "common/Donem.h"
#include "common/ListeMotoru.h"
#include "deductions/KesintiKaynaklari.h"
#include "platform/money/Para.h"

namespace YabanciDilTazminati {

inline const QString kListeAdi = QStringLiteral("frmYabanciDilListesi");
inline const QString kBaslik = QStringLiteral("YABANCI DİL TAZMİNAT LİSTESİ");

// The allowance of every person of the database over the chosen pay runs of the month.
QHash<qint32, Para> Tutarlar(const Donem& donem, const Kesintiler::KaynakSecimi& kaynak);
// The levels text of the six level fields and the amount of the other languages.
QString Seviyeler(const std::array<QString, 6>& seviyeler, const Para& digerMiktar);

class YabanciDilListesi : public mvx::liste::ListeMotoru {
 public:
  enum PersonelSutunu { pNo = 1, pAdSoyad, pGorev, pSec, pVergiNo, pSoyadAd, pGorevYeri, pBos, pSaymanlikNo, pIlksanNo };
  enum BilgiSutunu { bNo = 1, bAdSoyad, bVergiNo, bSaymanlikNo, bSeviyeler, bTutar, bGorev, bGrup };
  static constexpr int kGrupSatiri = 41;

  explicit YabanciDilListesi(const Donem& donem);
  ~YabanciDilListesi() override;

  const Donem& donem() const override { return donem_; }
  std::optional<int> kisiSutunu() const override { return pNo; }
  Kesintiler::KaynakSecimi& kaynak() { return kaynak_; }
  // The print grid from the ticked rows: the persons whose amount is above 0.
  void BilgiHazirla(mvx::liste::ListeIlerleme& ilerleme);

 protected:
  // Personel_Yukle: a row per personnel row of the month in number order, all ticked.
  void personelleriOku() override;
  void satirlariHazirla(mvx::liste::ListeIlerleme& ilerleme) override { BilgiHazirla(ilerleme); }
  std::unique_ptr<rpt::Report> raporOlustur(mvx::liste::ListeIlerleme& ilerleme) override;
  bool raporGerekli() const override { return bilgi().maxRows() > 0; }

 private:
  Donem donem_;
  Kesintiler::KaynakSecimi kaynak_;
};

// The layout of the list, reading the print grid.
std::unique_ptr<rpt::Report> ArYabanciDilListesi(const Donem& donem, const mvx::grid::Sheet& bilgi,
                                                 const mvx::liste::OnayMetinleri& onaylar);

}  // namespace YabanciDilTazminati
