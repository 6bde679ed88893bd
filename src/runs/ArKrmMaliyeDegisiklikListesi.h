#pragma once
// "MALİYE DEĞİŞİKLİK LİSTESİ": the finance change list of the month-to-month comparison, one line
// per row of the grid vspBilgi (institution, tax number, accounting card number, name, change, old
// value, new value), a new page at every page number of column 8. The title carries the month's
// name and the year; paper and margins come from the list settings of the layout's name.

#include "common/ListeRaporu.h"
#include "platform/grid/Sheet.h"

class ArKrmMaliyeDegisiklikListesi : public mvx::liste::ListeRaporu {
  Q_OBJECT
 public:
  // `donemMetni`: the month's name, "/" and the year ("ŞUBAT/2026").
  ArKrmMaliyeDegisiklikListesi(const mvx::grid::Sheet& vspBilgi, const QString& donemMetni, QObject* parent = nullptr);

  void toolbarClick(rpt::Tool& tool) override;

 protected:
  void listeBasladi() override;
  bool satirDoldur(int satir) override;
  void reportEnd() override;

 private:
  const mvx::grid::Sheet& bilgi_;
  QString donemMetni_;
};
