#pragma once
// The page area of the viewer: the document's pages one under the other (multiple pages) or the
// current page alone, at a zoom factor or fitted to the width.

#include "platform/report/PageModel.h"

#include <QWidget>
#include <vector>

class QScrollArea;

namespace rpt {

class PageView : public QWidget {
 public:
  explicit PageView(QScrollArea* area);

  void setDocument(const Document* document);
  void setZoom(double zoom);          // factor, or -1 to fit the width
  double zoom() const { return zoom_; }
  double effectiveZoom() const;       // the factor in force
  void setMultiplePages(bool on);
  bool multiplePages() const { return multiple_; }
  void setCurrent(int index);         // shows or scrolls to the page
  int current() const { return current_; }
  // Recomputes the page places after pages were added or the viewport changed size.
  void relayout();
  // The page under the top third of the viewport (multiple pages).
  int pageInView() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  double pxPerTwip() const;
  QRect pageRect(int index) const;

  QScrollArea* area_;
  const Document* document_ = nullptr;
  double zoom_ = -1;
  bool multiple_ = true;
  int current_ = 0;
  std::vector<int> tops_;  // pixel top of each page (multiple pages)
};

}  // namespace rpt
