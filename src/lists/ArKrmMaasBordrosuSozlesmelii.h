#pragma once
// The contract-staff payroll over institutions, two twins of one design on A4 landscape:
// ArKrmMaasBordrosuSozlesmeliiDetay (a two-line entry per person) and
// ArKrmMaasBordrosuSozlesmeliiIcmal (one per institution). They print the hidden list grid of
// SozlesmeliIcmal::KrmSozlesmeliListe: the identification columns differ, the amount columns,
// page groups (lines 1..25, then 26 each), running totals, premium lines, closing sentence and
// approval blocks are the same.

#include <memory>

#include "common/Donem.h"
#include "lists/CokSatirliBordro.h"

class ArKrmMaasBordrosuSozlesmelii : public Listeler::CokSatirliBordro {
  Q_OBJECT
 public:
  enum class Tur { Detay, Icmal };

  // The layout keeps the lines it prints.
  ArKrmMaasBordrosuSozlesmelii(Tur tur, std::shared_ptr<const mvx::grid::Sheet> bilgi, const QString& baslik,
                               const QString& bordroTarihi, const mvx::liste::OnayMetinleri& onaylar, const Donem& donem,
                               QObject* parent = nullptr);

  Tur tur() const { return tur_; }
  QString kapanisCumlesi() const;
  void toolbarClick(rpt::Tool& tool) override;

 protected:
  void bordroBasladi() override;
  void toplamlarYazildi() override;

 private:
  Tur tur_;
  std::shared_ptr<const mvx::grid::Sheet> bilgi_;
  QString baslik_, tarih_;
  mvx::liste::OnayMetinleri onaylar_;
  QString ayAdi_, yil_;
};
