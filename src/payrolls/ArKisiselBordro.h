#pragma once
// The layout of the personal payslip: one A4 page per person (KisiselBordro::Kisi): title,
// institution and period, personal data, earnings on the left and deductions on the right, bases
// and allowances, totals, the footnote and two signature blocks (approval slots 1 and 2).

#include <vector>

#include "payrolls/KisiselBordro.h"
#include "platform/report/Report.h"

class ArKisiselBordro : public rpt::Report {
  Q_OBJECT
 public:
  ArKisiselBordro(const Donem& donem, std::vector<KisiselBordro::Kisi> kisiler, KisiselBordro::Secenekler secenekler,
                  KisiselBordro::AyBilgisi ay, mvx::liste::OnayMetinleri onaylar, QObject* parent = nullptr);

  void toolbarClick(rpt::Tool& tool) override;
  void keyDown(int key, Qt::KeyboardModifiers modifiers) override;
  void viewerResized() override;

 protected:
  void reportStart() override;
  void fetchData(bool& eof) override;
  void reportEnd() override;

 private:
  QString aktarmaAdi_;
  std::vector<KisiselBordro::Kisi> kisiler_;
  KisiselBordro::Secenekler secenekler_;
  KisiselBordro::AyBilgisi ay_;
  mvx::liste::OnayMetinleri onaylar_;
  size_t sira_ = 0;
};
