/*
 * Fills a tab bar from one fixed list, so that a tab's index equals its letter's place in
 * letters(); selectLetter() relies on this.
 */
#include "platform/ui/LetterTabBar.h"

namespace mvx::ui {

const QStringList& LetterTabBar::letters() {
  static const QStringList all = QString::fromUtf8("* A B C Ç D E F G H I İ J K L M N O Ö P R S Ş T U Ü V W Y Z")
                                     .split(u' ');
  return all;
}

LetterTabBar::LetterTabBar(QWidget* parent) : QTabBar(parent) {
  setExpanding(false);
  setDrawBase(true);
  for (const QString& letter : letters()) addTab(letter);
  // A change made by selectLetter() reports its letter too; choosing the current tab again reports
  // nothing. Index -1 means no tab is current.
  connect(this, &QTabBar::currentChanged, this, [this](int index) {
    if (index >= 0) emit letterChosen(tabText(index));
  });
}

QString LetterTabBar::currentLetter() const { return tabText(currentIndex()); }

bool LetterTabBar::selectLetter(const QString& letter) {
  const qsizetype index = letters().indexOf(letter);
  if (index < 0) return false;
  setCurrentIndex(int(index));
  return true;
}

}  // namespace mvx::ui
