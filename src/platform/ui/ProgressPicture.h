#pragma once
// The progress picture of long loops: a white box with a dark blue percentage "n%" in its middle
// and a bar over the part done, which shows the covered part of the text inverted; or, in count
// mode, the text "Kayıt Sayısı = n".
//
// The percentage is the whole part of 100 x fraction + 0.5; a 0 shows as 1% unless the
// no-minimum flag is given, so a started loop never shows 0%. Callers reset with
// drawProgress(0, true) and then draw each step. Every call repaints at once.
// text() and coveredWidth() tell what is drawn.

#include <QColor>
#include <QString>
#include <QWidget>

namespace mvx::ui {

class ProgressPicture : public QWidget {
  Q_OBJECT
 public:
  static constexpr QRgb kForeColour = 0xFF000080;  // RGB(0,0,128)
  static constexpr QRgb kBackColour = 0xFFFFFFFF;
  static inline const QString kCountPrefix = QStringLiteral("Kayıt Sayısı = ");

  explicit ProgressPicture(QWidget* parent = nullptr);

  // fraction is 0..1 in percent mode, the number of records in count mode.
  void drawProgress(double fraction, bool noMinimum = false, bool countMode = false);

  // The percentage shown for a fraction.
  static int percentOf(double fraction, bool noMinimum);
  // The text drawn ("37%", "Kayıt Sayısı = 12"); empty before the first drawProgress().
  QString text() const { return text_; }
  double fraction() const { return fraction_; }
  bool countMode() const { return countMode_; }
  // Width in pixels of the bar: fraction x width in percent mode, 0 otherwise.
  int coveredWidth() const;
  // Where the text is drawn, centred.
  QRect textRect() const;

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString text_;
  double fraction_ = 0;
  bool countMode_ = false;
};

}  // namespace mvx::ui
