#pragma once
// "SÖZLEŞMELİ MEMUR MAAŞ BORDROSU": the monthly payroll of contracted civil servants on A4
// landscape, two lines per person, a page at each group of the form (26 ticked rows), the running
// totals "TOPLAM" after every group, the closing sentence with the net total in words and the four
// approval blocks. It prints the lines SozlesmeliMemurListesi gathered.

#include "lists/CokSatirliBordro.h"
#include "lists/SozlesmeliMemurBordrosu.h"

class ArSozlesmeliMemurMaasBordrosu : public Listeler::CokSatirliBordro {
  Q_OBJECT
 public:
  // `baslik`: the pay kinds without the last "+"; `sayilan`: the persons the closing sentence counts.
  ArSozlesmeliMemurMaasBordrosu(const mvx::grid::Sheet& bilgi, const SozlesmeliMemur::UstBilgi& ust,
                                const QString& baslik, const QString& bordroTarihi, int sayilan,
                                QObject* parent = nullptr);

  QString kapanisCumlesi() const;
  void toolbarClick(rpt::Tool& tool) override;

 protected:
  void bordroBasladi() override;

 private:
  SozlesmeliMemur::UstBilgi ust_;
  QString baslik_, tarih_;
  int sayilan_;
};
