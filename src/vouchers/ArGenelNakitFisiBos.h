#pragma once
// The collecting layout of the all-institution cash voucher: it runs nothing itself; the print run
// appends the pages of every institution's payment order (copies times) and of the summed voucher,
// commits them, and the preview shows them as one document. A4 portrait; the page settings saved
// for the layout apply at each run; exported as "NUVEX Genel Nakit Fişi".

#include "platform/report/Report.h"

class ArGenelNakitFisiBos : public rpt::Report {
  Q_OBJECT
 public:
  explicit ArGenelNakitFisiBos(QObject* parent = nullptr);

  void toolbarClick(rpt::Tool& tool) override;
  void keyDown(int key, Qt::KeyboardModifiers modifiers) override;
  void viewerResized() override;

 protected:
  void reportStart() override;

 private:
  rpt::Document toplanan_;  // the pages as last committed
};
