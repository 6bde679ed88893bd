#pragma once
// The up-down arrows. With a buddy text box they step its number within [minimum, maximum]: the
// box accepts any text, a text that is no whole number counts as 0. Without a buddy they only
// report the steps, for forms that move a line up and down with them.

#include <QLineEdit>
#include <QPointer>
#include <QWidget>

class QToolButton;

namespace mvx::ui {

class UpDownArrows : public QWidget {
  Q_OBJECT
 public:
  explicit UpDownArrows(QWidget* parent = nullptr);

  void setBuddy(QLineEdit* buddy) { buddy_ = buddy; }
  QLineEdit* buddy() const { return buddy_; }
  void setRange(int minimum, int maximum);
  void setMaximum(int maximum) { setRange(qMin(min_, maximum), maximum); }
  int minimum() const { return min_; }
  int maximum() const { return max_; }

  // The buddy's text as a whole number; 0 when it is none or there is no buddy.
  int value() const;
  // Steps the buddy's number by delta, kept within the range, and reports the step.
  void stepBy(int delta);

  QToolButton* upButton() const { return up_; }
  QToolButton* downButton() const { return down_; }

 signals:
  // +1 for the up arrow, -1 for the down arrow.
  void stepped(int delta);

 private:
  QToolButton* up_;
  QToolButton* down_;
  QPointer<QLineEdit> buddy_;
  int min_ = 0;
  int max_ = 100;
};

}  // namespace mvx::ui
