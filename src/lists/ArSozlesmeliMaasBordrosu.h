#pragma once
// "GEÇİCİ SÖZLEŞMELİ MAAŞ BORDROSU" and its kinds: the monthly payroll of contract staff on A4
// landscape, three lines per person, nine persons to a page group, the running totals "TOPLAM"
// after every group, the social-security premiums of the totals (worked out again from the total
// base when the month asks for it), the closing sentence with the gross total in words and the
// four approval blocks. It prints the lines SozlesmeliMaasListesi gathered.

#include "lists/CokSatirliBordro.h"
#include "lists/SozlesmeliMaasBordrosu.h"

class ArSozlesmeliMaasBordrosu : public Listeler::CokSatirliBordro {
  Q_OBJECT
 public:
  ArSozlesmeliMaasBordrosu(const mvx::grid::Sheet& bilgi, const SozlesmeliBordro::UstBilgi& ust, int personelTuru,
                           const QString& baslik, const QString& bordroTarihi, QObject* parent = nullptr);

  // The closing sentence of the lines printed so far.
  QString kapanisCumlesi() const;
  void toolbarClick(rpt::Tool& tool) override;

 protected:
  void bordroBasladi() override;
  void satirBasildi() override;
  void toplamlarYazildi() override;

 private:
  SozlesmeliBordro::UstBilgi ust_;
  int tur_;
  QString baslik_, tarih_;
};
