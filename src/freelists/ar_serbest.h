#pragma once
// The free letters' layout: one letter per chosen person, each starting a page, its merged plain
// text in 9 points in the single text field rt2, which grows with the letter (and flows onto the
// next page when a letter is longer than one). Letter paper, margins 1250 and 250 twips, then the
// page settings stored for "ar_serbest".

#include "platform/report/Report.h"

#include <QStringList>

class ar_serbest : public rpt::Report {
  Q_OBJECT
 public:
  // The merged letters in printing order (mektupMetinleri).
  explicit ar_serbest(QStringList mektuplar, QObject* parent = nullptr);

  void toolbarClick(rpt::Tool& tool) override;
  void keyDown(int key, Qt::KeyboardModifiers modifiers) override;
  void viewerResized() override;

 protected:
  void reportStart() override;
  void fetchData(bool& eof) override;
  void reportEnd() override;

 private:
  QStringList mektuplar_;
  int sayac_ = 0;
};
