#pragma once
// The empty A3 payroll page into which the payroll over chosen institutions gathers the pages of
// its runs (each institution's payroll as many times as the copies ask): it runs nothing itself,
// and a preview of it shows the pages committed last.
//
//   ArGenelMaasBordrosuBos toplu(ay);
//   mvx::liste::nushalariEkle(rapor->document(), toplu.document(), 2);
//   toplu.document().commit();

#include "platform/report/Report.h"

class ArGenelMaasBordrosuBos : public rpt::Report {
  Q_OBJECT
 public:
  // ay: the month of the print (its name begins the export name).
  explicit ArGenelMaasBordrosuBos(int ay, QObject* parent = nullptr);

  void toolbarClick(rpt::Tool& tool) override;
  void keyDown(int key, Qt::KeyboardModifiers modifiers) override;
  void viewerResized() override;

 protected:
  void reportStart() override;

 private:
  int ay_;
  rpt::Document toplanan_;  // the pages as last committed
};
