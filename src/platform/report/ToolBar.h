#pragma once
// The preview's toolbar as a model: ordered tools indexed from 0. A new toolbar holds the 21
// standard tools of the viewer at positions 0..20; layouts and the preview service add their own
// tools after them and recognise clicks by caption. The viewer builds its buttons from this model
// and re-reads it after every click and every page, so changes made by layout code show.

#include <QFont>
#include <QIcon>
#include <QString>
#include <deque>

namespace rpt {

// What the viewer itself does when a tool is clicked (after the report's toolbarClick event).
enum class ToolAction {
  Custom,          // added tools: only the report's toolbarClick event
  Separator,
  Contents,        // 0: show or hide the table of contents
  Print,           // 2
  Copy,            // 4: copy the current page as a picture
  Find,            // 6
  SinglePage,      // 8
  MultiplePages,   // 9
  ZoomOut,         // 11
  ZoomIn,          // 12
  ZoomBox,         // 13: the zoom list
  PreviousPage,    // 15
  NextPage,        // 16
  PageNumber,      // 17: the page-number box
  Back,            // 19: back to the page shown before a jump
  Forward,         // 20
};

struct Tool {
  int index = 0;
  ToolAction action = ToolAction::Custom;
  QString caption, tooltip;
  bool visible = true, enabled = true;
  bool checked = false;  // display state (pressed)
  QIcon icon;
};

class ToolBar {
 public:
  static constexpr int kStandardCount = 21;

  ToolBar();                                   // the 21 standard tools
  int count() const { return int(tools_.size()); }
  Tool& at(int index) { return tools_.at(size_t(index)); }
  const Tool& at(int index) const { return tools_.at(size_t(index)); }
  Tool& add(const QString& caption);           // references stay valid as tools are added
  Tool* find(const QString& caption);          // exact caption, first match
  Tool* find(ToolAction action);
  QFont font;                                  // font of the toolbar

 private:
  std::deque<Tool> tools_;
};

}  // namespace rpt
