#pragma once
// The usage map: the menu list printed from the rights grid of the users-and-rights form, one
// line per grid row. Rows whose entry-right cell (column 2) is empty are group headings, printed
// bold in Turkish capitals; the others print indented by a TAB. The pages of each finished run
// are saved to USEMAP.RDF in the program folder (rpt::Document's file format), which the menu
// list of the main windows shows.
//
// The grid is read while the report runs, so it must outlive the run.

#include "platform/report/Report.h"

namespace mvx::grid {
class Sheet;
}

class AR_KullanimHaritasi : public rpt::Report {
  Q_OBJECT
 public:
  // haklar: column 1 the menu caption, column 2 the entry right of each row; programYolu: the
  // program folder, where the map is saved.
  AR_KullanimHaritasi(const mvx::grid::Sheet& haklar, const QString& programYolu, QObject* parent = nullptr);

  // The saved document's file name in the program folder `programYolu`.
  static QString dosyaYolu(const QString& programYolu);

  void toolbarClick(rpt::Tool& tool) override;
  void keyDown(int key, Qt::KeyboardModifiers modifiers) override;
  void viewerResized() override;

 protected:
  void reportStart() override;
  void fetchData(bool& eof) override;
  void reportEnd() override;

 private:
  const mvx::grid::Sheet& haklar_;
  QString programYolu_;
  int sayac_ = 0;  // grid row of the record being fetched
};
