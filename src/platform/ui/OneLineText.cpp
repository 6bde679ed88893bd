#include "platform/ui/OneLineText.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QValidator>
#include <algorithm>

namespace mvx::ui {

namespace {

bool isLineBreak(QChar c) { return c == u'\r' || c == u'\n'; }

// Drops the line breaks before the box's own validator (if any) sees the text: the box checks
// every change with its validator before it takes it, whatever brought the change.
class OneLineValidator : public QValidator {
 public:
  OneLineValidator(const QValidator* own, QObject* parent) : QValidator(parent), own_(own) {}
  const QValidator* own() const { return own_; }

  State validate(QString& input, int& pos) const override {
    if (input.contains(u'\r') || input.contains(u'\n')) {
      const qsizetype upTo = std::clamp<qsizetype>(pos, 0, input.size());
      pos -= int(std::count_if(input.cbegin(), input.cbegin() + upTo, isLineBreak));
      input.removeIf(isLineBreak);
    }
    return own_ ? own_->validate(input, pos) : Acceptable;
  }
  void fixup(QString& input) const override {
    input.removeIf(isLineBreak);
    if (own_) own_->fixup(input);
  }

 private:
  QPointer<const QValidator> own_;
};

class OneLineFilter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::Polish)
      if (auto* box = qobject_cast<QLineEdit*>(object)) keepOnOneLine(box);
    return false;
  }
};

}  // namespace

QString withoutLineBreaks(const QString& text) {
  QString out = text;
  out.removeIf(isLineBreak);
  return out;
}

void keepOnOneLine(QLineEdit* box) {
  if (!box || dynamic_cast<const OneLineValidator*>(box->validator())) return;
  box->setValidator(new OneLineValidator(box->validator(), box));
}

void keepAllBoxesOnOneLine() {
  static OneLineFilter* filter = [] {
    auto* f = new OneLineFilter(qApp);
    qApp->installEventFilter(f);
    // The boxes made (and polished) before: from now on each new one is taken as it is polished.
    for (QWidget* w : QApplication::allWidgets())
      if (auto* box = qobject_cast<QLineEdit*>(w)) keepOnOneLine(box);
    return f;
  }();
  (void)filter;
}

}  // namespace mvx::ui
