#pragma once
// The control sheet of a bank file ("Banka Disketi"): the file's total and the file's text line by
// line in a fixed-width font, so its columns line up as the bank will read them. The text flows
// over as many pages as it needs.

#include <QString>

#include "platform/money/Para.h"
#include "platform/report/Report.h"

class ArBankaDisketi : public rpt::Report {
 public:
  // `dosya`: the copied bank file; `toplam`: the file's total (printed beside the heading).
  ArBankaDisketi(const QString& dosya, const Para& toplam);

  // The file the sheet shows (txtDosyaAdi).
  const QString& txtDosyaAdi() const { return dosya_; }
  // False when the file cannot be read: the sheet then stays empty.
  bool dosyaOkundu() const { return okundu_; }
  // The message the preview shows for a file that is not there.
  static QString bulunamadiMesaji(const QString& dosya);

 protected:
  void reportStart() override;
  void reportEnd() override;
  void toolbarClick(rpt::Tool& tool) override;

 private:
  QString dosya_;
  Para toplam_;
  bool okundu_ = false;
};
