#include "platform/report/viewer/PageView.h"

#include "platform/report/Painter.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

namespace rpt {

namespace {
constexpr int kGap = 16;  // pixels around and between pages
}

PageView::PageView(QScrollArea* area) : QWidget(area), area_(area) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void PageView::setDocument(const Document* document) {
  document_ = document;
  current_ = 0;
  relayout();
}

void PageView::setZoom(double zoom) {
  zoom_ = zoom > 0 ? std::clamp(zoom, 0.1, 8.0) : -1;
  const int keep = current_;
  relayout();
  setCurrent(keep);
}

void PageView::setMultiplePages(bool on) {
  multiple_ = on;
  const int keep = current_;
  relayout();
  setCurrent(keep);
}

double PageView::effectiveZoom() const {
  if (zoom_ > 0) return zoom_;
  int widest = 0;
  if (document_)
    for (int i = 0; i < document_->count(); ++i) widest = std::max(widest, document_->page(i).size.width());
  if (widest <= 0) widest = 11906;
  const int scrollbar = area_->verticalScrollBar()->sizeHint().width();
  const double available = std::max(100, area_->viewport()->width() - 2 * kGap - (multiple_ ? 0 : scrollbar));
  return available / (widest * logicalDpiX() / double(kTwipsPerInch));
}

double PageView::pxPerTwip() const { return effectiveZoom() * logicalDpiX() / double(kTwipsPerInch); }

QRect PageView::pageRect(int index) const {
  const QSize twips = document_->page(index).size;
  const double s = pxPerTwip();
  const QSize px(int(twips.width() * s), int(twips.height() * s));
  const int top = multiple_ ? tops_.at(size_t(index)) : kGap;
  return QRect(QPoint(std::max(kGap, (width() - px.width()) / 2), top), px);
}

void PageView::relayout() {
  tops_.clear();
  const int count = document_ ? document_->count() : 0;
  current_ = std::clamp(current_, 0, std::max(0, count - 1));
  const double s = pxPerTwip();
  int widest = 0, y = kGap;
  for (int i = 0; i < count; ++i) {
    const QSize twips = document_->page(i).size;
    tops_.push_back(y);
    widest = std::max(widest, int(twips.width() * s));
    if (multiple_ || i == current_) y += int(twips.height() * s) + kGap;
  }
  if (!multiple_ && count > 0) y = kGap + int(document_->page(current_).size.height() * s) + kGap;
  resize(std::max(widest + 2 * kGap, area_->viewport()->width()), std::max(y, area_->viewport()->height()));
  update();
}

void PageView::setCurrent(int index) {
  if (!document_ || document_->count() == 0) return;
  current_ = std::clamp(index, 0, document_->count() - 1);
  if (multiple_) {
    area_->verticalScrollBar()->setValue(tops_.at(size_t(current_)) - kGap);
  } else {
    relayout();
    area_->verticalScrollBar()->setValue(0);
  }
  update();
}

int PageView::pageInView() const {
  if (!multiple_ || tops_.empty()) return current_;
  const int y = area_->verticalScrollBar()->value() + area_->viewport()->height() / 3;
  const auto it = std::upper_bound(tops_.begin(), tops_.end(), y);
  return std::max(0, int(it - tops_.begin()) - 1);
}

void PageView::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  p.fillRect(event->rect(), QColor(0x80, 0x80, 0x80));
  if (!document_) return;
  const double s = pxPerTwip();
  const int first = multiple_ ? 0 : current_;
  const int last = multiple_ ? document_->count() - 1 : std::min(current_, document_->count() - 1);
  for (int i = first; i <= last; ++i) {
    const QRect r = pageRect(i);
    if (r.bottom() < event->rect().top()) continue;
    if (r.top() > event->rect().bottom()) break;
    p.fillRect(r.translated(3, 3), QColor(0x50, 0x50, 0x50));
    p.fillRect(r, Qt::white);
    p.save();
    p.translate(r.topLeft());
    paintPage(p, document_->page(i), s);
    p.restore();
  }
}

}  // namespace rpt
