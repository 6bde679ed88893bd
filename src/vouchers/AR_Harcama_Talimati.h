#pragma once
// The printed spending order: a header with the institution, the order's kind, description, payee
// and amounts, one detail line per line of the print grid (a pension or union line already
// spread over the companies and unions), and a footer with the order's totals twice and the two
// approving officers. It prints what it is given (Harcama::Baski).

#include "platform/report/Report.h"
#include "vouchers/HarcamaTalimati.h"

class AR_Harcama_Talimati : public rpt::Report {
  Q_OBJECT
 public:
  explicit AR_Harcama_Talimati(Harcama::Baski baski, QObject* parent = nullptr);
  void toolbarClick(rpt::Tool& tool) override;

 protected:
  void reportStart() override;
  void fetchData(bool& eof) override;
  void reportEnd() override;

 private:
  Harcama::Baski baski_;
  int sayac_ = 0;
};
