#pragma once
// The letter tab strip of the person lists: "*" and the letters A to Z of the Turkish alphabet
// without Ğ (no name starts with it), Q and X; 30 tabs. A click reports the letter ("*": all).

#include <QStringList>
#include <QTabBar>

namespace mvx::ui {

class LetterTabBar : public QTabBar {
  Q_OBJECT
 public:
  explicit LetterTabBar(QWidget* parent = nullptr);
  static const QStringList& letters();
  QString currentLetter() const;
  // Selects the tab of the letter; false when there is none.
  bool selectLetter(const QString& letter);

 signals:
  void letterChosen(const QString& letter);
};

}  // namespace mvx::ui
