#pragma once
// The monthly payroll of one institution as a list of the list pattern, without a window: the
// person grid vaSpread1 (personel()), the print grid vspBilgiler (bilgi()), the options, and the
// print run up to the A3 or A4 layout. The payroll form shows it; the payroll over chosen
// institutions and the mail sender use the same functions (BordroSatirlari.h) and
// BordroRaporuOlustur.
//
//   GenelMaasBordrosu liste(donem);
//   liste.secenekler() = GenelMaasBordrosu::AcilisSecenekleri("frmFarkMaas");
//   liste.personelYukle();
//   auto rapor = liste.calistir(ilerleme);    // nullptr: no line to print

#include "common/ListeMotoru.h"
#include "payrolls/BordroRaporu.h"
#include "payrolls/BordroSatirlari.h"

#include <memory>

namespace MaasBordrosu {

// The A3 or A4 payroll layout over a prepared print grid, with the title list of the options and
// the header data of the period's month (read here: a failure throws IsHatasi naming the
// layout's General step, before any page). Progress per line goes to `ilerleme` when given.
std::unique_ptr<BordroRaporu> BordroRaporuOlustur(const Donem& donem, const mvx::grid::Sheet& vspBilgiler,
                                                  const BordroSecenekleri& secenekler,
                                                  const mvx::liste::OnayMetinleri& onaylar,
                                                  mvx::liste::ListeIlerleme* ilerleme = nullptr);

}  // namespace MaasBordrosu

class GenelMaasBordrosu : public mvx::liste::ListeMotoru {
 public:
  static inline const QString kListeAdi = QStringLiteral("frmGenelMaasBordrosu");

  // `donem`: the period the list works on (the screen's period in force, followed as it changes).
  explicit GenelMaasBordrosu(const Donem& donem);

  MaasBordrosu::BordroSecenekleri& secenekler() { return secenekler_; }
  const MaasBordrosu::BordroSecenekleri& secenekler() const { return secenekler_; }

  // The options a payroll opens with, by the screen that opens it: "frmFarkMaas" differences,
  // "Form_Kistel_Hesabi" the partial month, "Terfi" promotions only; any other the normal month.
  // The difference periods are the caller's (every period of the month).
  static MaasBordrosu::BordroSecenekleri AcilisSecenekleri(const QString& acan);

  const Donem& donem() const override { return *donem_; }
  std::optional<int> kisiSutunu() const override { return MaasBordrosu::pNo; }

 protected:
  // The person grid of the period, every person ticked.
  void personelleriOku() override;
  void satirlariHazirla(mvx::liste::ListeIlerleme& ilerleme) override;
  bool raporGerekli() const override { return bilgi().maxRows() > 0; }
  std::unique_ptr<rpt::Report> raporOlustur(mvx::liste::ListeIlerleme& ilerleme) override;

 private:
  const Donem* donem_;
  MaasBordrosu::BordroSecenekleri secenekler_;
};
