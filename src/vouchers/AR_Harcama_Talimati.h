#pragma once
// The printed spending order: a header with the institution, the order's kind, description, payee
// and amounts, one detail line per line of the print grid (a pension or union line already
// spread over the companies and unions), and a footer with the order's totals twice and the two
// approving officers. It prints what it is given (Harcama::Baski).

#include <memory>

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

namespace Harcama {
// The printed order of the tab in view: its print grid prepared (BILGI_HAZIRLA), then the layout
// of it, not yet run; nullptr when the print grid has no line. The form's print and the
// bulk-operations wizard both print it so.
std::unique_ptr<AR_Harcama_Talimati> TalimatRaporu(HarcamaTalimati& talimat);
}  // namespace Harcama
