#pragma once
// A status bar of text panels, numbered from 1 as the forms number them.

#include <QStatusBar>
#include <vector>

class QLabel;

namespace mvx::ui {

class PanelStatusBar : public QStatusBar {
  Q_OBJECT
 public:
  explicit PanelStatusBar(int panels = 1, QWidget* parent = nullptr);

  void setPanelCount(int count);
  int panelCount() const { return int(panels_.size()); }
  // Panel 1..count; nullptr outside.
  QLabel* panel(int number) const;
  void setPanelText(int number, const QString& text);
  QString panelText(int number) const;

 private:
  std::vector<QLabel*> panels_;
};

}  // namespace mvx::ui
