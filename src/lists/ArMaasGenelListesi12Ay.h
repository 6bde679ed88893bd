#pragma once
// "… YILI … LİSTESİ": the twelve-month result list on A4 landscape, one line per person with the
// chosen quantity of each month and the year's total, 26 persons to a page group, running totals
// in every group footer (so the last holds the list's totals) and the four approval blocks. A run
// that was previewed is exported to PDF at its end through the save dialog (setPdfAktar).

#include "lists/CokSatirliBordro.h"

class ArMaasGenelListesi12Ay : public Listeler::CokSatirliBordro {
  Q_OBJECT
 public:
  ArMaasGenelListesi12Ay(const mvx::grid::Sheet& bilgi, const QString& baslik, bool gunSayisi,
                         const QString& listeTarihi, const mvx::liste::OnayMetinleri& onaylar, const QString& kurumAdi,
                         QObject* parent = nullptr);

  // A previewed run ends with the export to PDF, as if its "PDF" tool had been clicked.
  void setPdfAktar(bool aktar) { pdfAktar_ = aktar; }
  void toolbarClick(rpt::Tool& tool) override;

 protected:
  void bordroBasladi() override;
  void reportEnd() override;

 private:
  QString baslik_, tarih_, kurumAdi_;
  mvx::liste::OnayMetinleri onaylar_;
  bool pdfAktar_ = false;
};
