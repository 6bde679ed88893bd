#pragma once
// The collecting report: an empty layout into which other printed lists put their pages, so that
// several lists (or several copies of one list) are previewed, printed and exported as one
// document. It has no page settings of its own to edit ("Kağıt Ayarı" does nothing) and runs
// nothing itself: its stop tool reads "&Kapat" from the start.
//
//   ArDigerListelerBos toplu(liste.title);   // the preview is titled as the gathered list
//   for (int kopya = 0; kopya < kopyaSayisi; ++kopya)
//     for (int i = 0; i < liste.document().count(); ++i)
//       toplu.document().append(liste.document().page(i));
//   toplu.document().commit();
//   rpt::ReportViewer::exec(toplu, this);
//
// The pages committed are what the preview shows: showing the report runs it, and a run starts
// from an empty document, so the report takes its pages back at the start of each run.

#include "platform/report/Report.h"

class ArDigerListelerBos : public rpt::Report {
  Q_OBJECT
 public:
  // `baslik`: the Turkish name of what is gathered, the preview window's title.
  explicit ArDigerListelerBos(const QString& baslik, QObject* parent = nullptr);

  void toolbarClick(rpt::Tool& tool) override;
  void keyDown(int key, Qt::KeyboardModifiers modifiers) override;
  void viewerResized() override;

 protected:
  void reportStart() override;

 private:
  rpt::Document toplanan_;  // the pages as last committed
};
