// One-line boxes hold one line: a pasted, dropped or set line break is dropped, whatever the
// box's own validator, and the rest of the text stays.
#include "platform/ui/OneLineText.h"

#include "platform/ui/FormBehavior.h"
#include "platform/ui/TestDriver.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

using mvx::ui::test::sendKey;

void paste(QLineEdit* box, const QString& text) {
  QApplication::clipboard()->setText(text);
  box->setFocus();
  sendKey(box, Qt::Key_V, Qt::ControlModifier);
}

TEST(OneLineText, EveryBoxOfAFormDropsPastedLineBreaks) {
  QDialog form;
  auto* name = new QLineEdit(&form);
  auto* ratio = new QLineEdit(&form);
  ratio->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9/]*")), ratio));
  auto* combo = new QComboBox(&form);
  combo->setEditable(true);
  auto* layout = new QVBoxLayout(&form);
  for (QWidget* w : std::initializer_list<QWidget*>{name, ratio, combo}) layout->addWidget(w);
  new mvx::ui::FormBehavior(&form);  // the forms' behaviour keeps every box on one line
  mvx::ui::test::showActive(&form);

  name->setText(QStringLiteral("AYŞE"));
  name->setCursorPosition(4);
  paste(name, QStringLiteral(" ÖZ\r\nTÜRK\r\n"));
  EXPECT_EQ(name->text(), "AYŞE ÖZTÜRK");
  EXPECT_EQ(name->cursorPosition(), 11) << "the cursor stays after what was pasted";

  paste(ratio, QStringLiteral("1/2\r\n"));
  EXPECT_EQ(ratio->text(), "1/2") << "the box's own rule still holds for the rest";
  paste(ratio, QStringLiteral("x"));
  EXPECT_EQ(ratio->text(), "1/2");

  paste(combo->lineEdit(), QStringLiteral("ANKARA\nÇANKAYA"));
  EXPECT_EQ(combo->currentText(), "ANKARAÇANKAYA");
}

TEST(OneLineText, ABoxKeptOnOneLineTakesNoBreakFromCodeEither) {
  QLineEdit box;
  mvx::ui::keepOnOneLine(&box);
  mvx::ui::keepOnOneLine(&box);  // once is enough; again changes nothing
  box.setText(QStringLiteral("A\rB\nC"));
  EXPECT_EQ(box.text(), "ABC");
  EXPECT_EQ(mvx::ui::withoutLineBreaks(QStringLiteral("\r\nx\r\n")), "x");
}

}  // namespace
