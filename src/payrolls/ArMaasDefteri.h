#pragma once
// The layout of the salary ledger: one page per person (MaasDefteri::Kisi), the person block at
// the top left, the extra-lesson and refund tables at the top right, the income table in the
// middle and the deduction table at the bottom, the months in rows 1..12 (rows 13..16 stay
// empty). Custom paper 19788 x 15989 twips; the list's stored page settings apply at the start.

#include <vector>

#include "payrolls/MaasDefteri.h"
#include "platform/report/Report.h"

class ArMaasDefteri : public rpt::Report {
  Q_OBJECT
 public:
  // The persons must outlive the runs. `ekders`: "Ek Ders Dahil" (the extra-lesson table shows
  // its month names only then).
  ArMaasDefteri(const std::vector<MaasDefteri::Kisi>& kisiler, bool ekders, const QString& saymanlikNo,
                const QString& aktarmaAdi, QObject* parent = nullptr);

  void toolbarClick(rpt::Tool& tool) override;
  void keyDown(int key, Qt::KeyboardModifiers modifiers) override;
  void viewerResized() override;

 protected:
  void reportStart() override;
  void fetchData(bool& eof) override;
  void reportEnd() override;

 private:
  const std::vector<MaasDefteri::Kisi>& kisiler_;
  bool ekders_;
  QString aktarmaAdi_;
  size_t sira_ = 0;
};
