#pragma once
// The one printed layout of the report designer: built from the design being run (paper, margins,
// bands, one field per printable element) over the run database of that run, its detail bound to
// TBLCIKTIDETAY and its other bands showing the single values of the other output tables.
//
// Pages are blocks of the group GroupHeader1 / GroupFooter1, keyed by the unbound field "txtSayi"
// (the block number, hidden): the design's page header and carried-forward sections print in the
// group header, its page footer in the group footer, which breaks the page after itself. A block
// holds N detail rows (N − 1 on the first page), N being the rows that fit the printed page height
// between the margins, the group header and the group footer; with "Hesapları ayırarak sırala"
// the rows of the next pay kind start a block of their own that follows on the same page without
// the group header. Totals: a page total sums its block, a carried-forward total every row printed
// so far, a grand total every row. Lines and boxes of the design do not print. The first page
// has nothing carried onto it and prints no carried-forward section.

#include <utility>
#include <vector>

#include "platform/db/Database.h"
#include "platform/report/Report.h"

namespace Dizayn::Calisma {

class ActiveReport5 : public rpt::Report {
 public:
  // `calisma`: the run database of a finished run of design `dizaynNo`.
  ActiveReport5(const mvx::db::Database& calisma, qint32 dizaynNo);

  bool bytHesaplariAyir = false;

  // Detail rows that fit a page; the number of pages expected (for tests and the page breaks).
  int sayfaSatiri() const { return satir_; }
  int sayfaSayisi() const { return sayfaSayisi_; }

  void toolbarClick(rpt::Tool& tool) override;
  void keyDown(int key, Qt::KeyboardModifiers modifiers) override;

 protected:
  void reportStart() override;
  void dataInitialize() override;
  void fetchData(bool& eof) override;
  void pageStart() override;
  void reportEnd() override;

 private:
  void kur();

  mvx::db::Database db_;
  qint32 dizaynNo_;
  int satir_ = 1;          // rows per page
  int sayfaSayisi_ = 1;
  int kayitSayisi_ = 0;
  int okunan_ = 0;
  int blok_ = 0;
  QVariant maasTipi_;      // pay kind of the rows being printed
  rpt::NewPage altBolumSonu_ = rpt::NewPage::After;
  std::vector<std::pair<QString, bool>> nakliYekun_;  // the carried-forward section's controls, shown or not
};

}  // namespace Dizayn::Calisma
