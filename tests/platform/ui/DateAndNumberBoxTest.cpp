// The masked date box and the regional number boxes: typing into them, what they read, what
// they refuse, and the message and focus when a field is left with a text that is not taken.
#include "platform/ui/FormBehavior.h"
#include "platform/ui/MaskedDateEdit.h"
#include "platform/ui/NumberEdit.h"
#include "platform/message/ScriptedAnswerer.h"
#include "platform/ui/TestDriver.h"

#include <QDate>
#include <QLineEdit>
#include <functional>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace mvx::ui;
using mvx::ui::test::FormDriver;

namespace {

// Drives a small form with a date box, an amount box, a six-decimal coefficient box, a
// whole-number box and a plain line edit to move on to. Tests type through FormDriver, which finds
// controls by object name, and then move the focus away, since leaving a box is what checks and
// reformats its text. A refused text raises a message, recorded by the ScriptedAnswerer, and the
// focus goes back to the box. The parsing rules behind this are also tested directly by tables
// over MaskedDateEdit::stateOf and NumberEdit::read.
class BoxForm : public QWidget {
 public:
  BoxForm() {
    auto* layout = new QVBoxLayout(this);
    tarih->setObjectName(QStringLiteral("txtTarih"));
    tutar->setObjectName(QStringLiteral("txtTutar"));
    katsayi->setObjectName(QStringLiteral("txtKatsayi"));
    // Six decimals without grouping make this box read a dot differently from the amount box:
    // "1.234" could be meant as a decimal here, so it is refused.
    katsayi->setDecimals(6);
    katsayi->setThousands(false);
    gun->setObjectName(QStringLiteral("txtGun"));
    gun->setRange(0, 31);
    sonraki->setObjectName(QStringLiteral("txtSonraki"));
    // The casts give the list one element type; a braced list of different pointer types would not
    // compile.
    for (QWidget* w : {static_cast<QWidget*>(tarih), static_cast<QWidget*>(tutar),
                       static_cast<QWidget*>(katsayi), static_cast<QWidget*>(gun),
                       static_cast<QWidget*>(sonraki)})
      layout->addWidget(w);
  }
  // The boxes are created before the constructor body runs. Adding them to the layout makes them
  // children of the form, which then deletes them.
  MaskedDateEdit* tarih = new MaskedDateEdit;
  AmountEdit* tutar = new AmountEdit;
  NumberEdit* katsayi = new NumberEdit;
  IntegerEdit* gun = new IntegerEdit;
  QLineEdit* sonraki = new QLineEdit;
};

class BoxTest : public ::testing::Test {
 protected:
  // Declared before the form, so it exists before the boxes do and is destroyed after them. It is
  // not handed to the form, yet the messages of the boxes arrive in it.
  ScriptedAnswerer answers;
  BoxForm form;
};

// --- masked date box ----------------------------------------------------------------------------

struct DateCase {
  const char* text;
  MaskedDateEdit::State state;
};

// Each row of the table below runs as a test of its own, so one failing text does not hide the
// others.
class DateStates : public ::testing::TestWithParam<DateCase> {};

TEST_P(DateStates, CompleteTextIsADateOnlyForAnExistingDayInTheYearRange) {
  EXPECT_EQ(MaskedDateEdit::stateOf(QString::fromUtf8(GetParam().text)), GetParam().state);
}

using S = MaskedDateEdit::State;
// The accepted years run from 1900 to 2040, and the rows stand on both sides of each end. A text
// with places still open is Partial, while a full text that names no accepted day is Invalid.
INSTANTIATE_TEST_SUITE_P(
    Texts, DateStates,
    ::testing::Values(DateCase{"__.__.____", S::Empty}, DateCase{"12.__.____", S::Partial},
                      DateCase{"12.03.20__", S::Partial}, DateCase{"29.02.2024", S::Valid},
                      DateCase{"29.02.2023", S::Invalid}, DateCase{"31.02.2005", S::Invalid},
                      DateCase{"31.04.2020", S::Invalid}, DateCase{"00.01.2000", S::Invalid},
                      DateCase{"01.13.2000", S::Invalid}, DateCase{"01.01.1900", S::Valid},
                      DateCase{"31.12.1899", S::Invalid}, DateCase{"31.12.2040", S::Valid},
                      DateCase{"01.01.2041", S::Invalid}, DateCase{"01/01/2000", S::Invalid}));

TEST_F(BoxTest, EmptyDateBoxShowsTheMask) {
  EXPECT_EQ(form.tarih->maskedText(), "__.__.____");
  EXPECT_TRUE(form.tarih->isEmptyMask());
  EXPECT_FALSE(form.tarih->date());
}

// Only digits are typed; the dots belong to the mask and the cursor passes over them. After four
// digits the state is Partial, and only the full eight give a date.
TEST_F(BoxTest, TypedDigitsFillTheMask) {
  FormDriver driver(&form);
  driver.focus("txtTarih");
  driver.type(QStringLiteral("1203"));
  EXPECT_EQ(form.tarih->maskedText(), "12.03.____");
  EXPECT_EQ(form.tarih->state(), S::Partial);
  driver.type(QStringLiteral("2026"));
  EXPECT_EQ(form.tarih->maskedText(), "12.03.2026");
  EXPECT_EQ(form.tarih->date(), QDate(2026, 3, 12));
}

// A refused letter uses up no place, so the 1 lands in the first position although an a was typed
// before it.
TEST_F(BoxTest, LettersDoNotEnterTheDateBox) {
  FormDriver driver(&form);
  driver.focus("txtTarih");
  driver.type(QStringLiteral("a1b"));
  EXPECT_EQ(form.tarih->maskedText(), "1_.__.____");
}

TEST_F(BoxTest, DateBoxIsClearedByTheProgramAndByTheKeys) {
  form.tarih->setValue(QDate(2021, 3, 5));
  EXPECT_EQ(form.tarih->maskedText(), "05.03.2021");
  // An empty QVariant clears the box, as an empty database field would need.
  form.tarih->setValue(QVariant());
  EXPECT_TRUE(form.tarih->isEmptyMask());
  // Text given by the program may leave out leading zeros, unlike the mask, which has a place for
  // each digit.
  form.tarih->setValue(QStringLiteral("5.3.2021"));
  EXPECT_EQ(form.tarih->date(), QDate(2021, 3, 5));
  // A day that does not exist empties the box instead of leaving the earlier date, 05.03.2021,
  // standing.
  form.tarih->setValue(QStringLiteral("31.02.2021"));
  EXPECT_TRUE(form.tarih->isEmptyMask());

  form.tarih->setDate(QDate(2020, 1, 2));
  FormDriver driver(&form);
  driver.focus("txtTarih");
  form.tarih->selectAll();
  // Deleting the selection removes the digits but leaves the dots of the mask in place.
  driver.key(Qt::Key_Backspace);
  EXPECT_EQ(form.tarih->maskedText(), "__.__.____");
  EXPECT_FALSE(form.tarih->date());
}

TEST_F(BoxTest, LeavingAWrongDateShowsTheMessageAndReturnsTheFocus) {
  // The check on leaving is switched on here, before anything is typed.
  form.tarih->setLeaveTest(true);
  // The answer must be waiting before the focus moves, because the message comes up during that
  // move.
  answers.answer(Answer::Ok);
  FormDriver driver(&form);
  driver.typeInto("txtTarih", QStringLiteral("31022005"));
  driver.focus("txtSonraki");

  // Stops the test when the count is wrong, since the lines below index the first message.
  ASSERT_EQ(answers.messages().size(), 1u);
  EXPECT_EQ(answers.messages()[0].request.text, "Lütfen Tarihi Doğru Giriniz..");
  EXPECT_EQ(answers.messages()[0].request.title, "Uyarı");
  EXPECT_EQ(answers.messages()[0].request.buttons, Buttons::Ok);
  EXPECT_EQ(driver.focusedName(), "txtTarih");
  EXPECT_EQ(form.tarih->maskedText(), "31.02.2005");  // left as typed

  // The empty mask and a date may be left.
  form.tarih->clearDate();
  driver.focus("txtSonraki");
  form.tarih->setDate(QDate(2005, 2, 28));
  driver.focus("txtTarih");
  driver.focus("txtSonraki");
  // The count is still 1, so neither the empty mask nor the real date raised a second message.
  EXPECT_EQ(answers.messages().size(), 1u);
  EXPECT_EQ(driver.focusedName(), "txtSonraki");
}

// --- number boxes -------------------------------------------------------------------------------

struct NumberCase {
  // A row gives the typed text and the decimals the box allows. value is compared only when
  // reading is Valid; in the other rows its 0 is a filler.
  const char* text;
  int decimals;
  NumberEdit::Reading reading;
  double value;
};

class NumberReadings : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberReadings, DotIsReadOnlyWhereItIsAThousandsMark) {
  const NumberCase c = GetParam();
  // The limits of plus and minus 1e15 are wide enough that no row fails because of its range.
  const NumberEdit::Result r = NumberEdit::read(QString::fromUtf8(c.text), c.decimals, -1e15, 1e15);
  EXPECT_EQ(r.reading, c.reading) << c.text;
  if (c.reading == NumberEdit::Reading::Valid) {
    EXPECT_DOUBLE_EQ(r.value, c.value) << c.text;
  }
}

using R = NumberEdit::Reading;
// A dot counts as a thousands mark only when the groups fit and no other reading is possible. With
// 2 decimals "1.234" is 1234, because three digits cannot be decimals there; with 6 decimals it
// could also be 1,234, so it is Misread. In "1.234,5" the comma settles the matter and the value
// is 1234,5 even with 6 decimals. Misread is kept apart from Invalid, which covers too many
// decimals, letters, a second comma or a lone sign.
INSTANTIATE_TEST_SUITE_P(
    Texts, NumberReadings,
    ::testing::Values(NumberCase{"1.234,56", 2, R::Valid, 1234.56},
                      NumberCase{"1234,56", 2, R::Valid, 1234.56},
                      NumberCase{"1.234.567,8", 2, R::Valid, 1234567.8},
                      NumberCase{"1.234", 2, R::Valid, 1234},
                      NumberCase{"12,5", 2, R::Valid, 12.5},
                      NumberCase{",5", 2, R::Valid, 0.5},
                      NumberCase{"-7,25", 2, R::Valid, -7.25},
                      NumberCase{" 42 ", 0, R::Valid, 42},
                      NumberCase{"", 2, R::Empty, 0},
                      NumberCase{"12.5", 2, R::Misread, 0},
                      NumberCase{"0.75", 2, R::Misread, 0},
                      NumberCase{"12.50", 2, R::Misread, 0},
                      NumberCase{"1.2345", 2, R::Misread, 0},
                      NumberCase{"1,234.5", 2, R::Misread, 0},
                      NumberCase{"12.34.567", 2, R::Misread, 0},
                      NumberCase{"1.234", 6, R::Misread, 0},
                      NumberCase{"1.234,5", 6, R::Valid, 1234.5},
                      NumberCase{"1,234567", 6, R::Valid, 1.234567},
                      NumberCase{"12,345", 2, R::Invalid, 0},
                      NumberCase{"1,5", 0, R::Invalid, 0},
                      NumberCase{"12a", 2, R::Invalid, 0},
                      NumberCase{"1,2,3", 2, R::Invalid, 0},
                      NumberCase{"-", 2, R::Invalid, 0}));

TEST_F(BoxTest, AmountTypedWithThousandsMarksIsReadExactlyAndShownGrouped) {
  FormDriver driver(&form);
  driver.typeInto("txtTutar", QStringLiteral("1.234,56"));
  driver.focus("txtSonraki");
  EXPECT_EQ(form.tutar->text(), "1.234,56");
  // 1234,56 is 12345600 ten-thousandths. Comparing Para values shows that no binary rounding
  // entered on the way.
  EXPECT_EQ(form.tutar->amount(), Para::fromTenThousandths(12345600));
  driver.focus("txtTutar");
  EXPECT_EQ(form.tutar->text(), "1234,56");  // edited without marks
  EXPECT_TRUE(answers.messages().empty());
}

// Dropping the dot would turn 12.5 into 125, ten times the amount meant. The box therefore keeps
// the text as typed, asks for a correction and gives no value until then.
TEST_F(BoxTest, AmountWithADotAsDecimalPointIsRefusedNotReadAs125) {
  answers.answer(Answer::Ok);
  FormDriver driver(&form);
  driver.typeInto("txtTutar", QStringLiteral("12.5"));
  driver.focus("txtSonraki");

  ASSERT_EQ(answers.messages().size(), 1u);
  EXPECT_EQ(answers.messages()[0].request.text, NumberEdit::kMisreadText);
  EXPECT_EQ(driver.focusedName(), "txtTutar");
  EXPECT_EQ(form.tutar->text(), "12.5");
  // While the text is refused both readers are empty, so a caller cannot save a wrong or an old
  // amount.
  EXPECT_FALSE(form.tutar->value());
  EXPECT_FALSE(form.tutar->amount());
}

TEST_F(BoxTest, AmountShowsTwoDecimalsAndGroupsWhenNotEditing) {
  form.tutar->setValue(1234567.5);
  EXPECT_EQ(form.tutar->text(), "1.234.567,50");
  // Zero is a real amount and is shown as 0,00, while a cleared box has no value at all.
  form.tutar->setAmount(Para(0));
  EXPECT_EQ(form.tutar->text(), "0,00");
  form.tutar->clearValue();
  EXPECT_FALSE(form.tutar->value());
}

// Entering the box takes the thousands marks out and leaving puts them back, so the text changes
// twice while the amount stays the same. Change tracking must not take either step for an edit.
TEST_F(BoxTest, PassingThroughAnAmountIsNoChangeOfTheForm) {
  FormBehavior behavior(&form);
  form.tutar->setValue(1500);
  // Tracking starts after the box is filled, so the first value is not in question.
  behavior.trackAllChanges();
  FormDriver driver(&form);
  driver.focus("txtTutar");
  EXPECT_EQ(form.tutar->text(), "1500,00");
  driver.key(Qt::Key_Return);
  EXPECT_EQ(form.tutar->text(), "1.500,00");
  EXPECT_FALSE(behavior.isChanged());
  driver.typeInto("txtTutar", QStringLiteral("7"));
  EXPECT_TRUE(behavior.isChanged());
}

TEST_F(BoxTest, TypingKeepsOutWhatCanNeverBeANumber) {
  FormDriver driver(&form);
  driver.typeInto("txtTutar", QStringLiteral("1a2,345-"));
  // From "1a2,345-" the a is dropped, the 5 would be a third decimal, and the minus is not taken.
  EXPECT_EQ(form.tutar->text(), "12,34");  // a third decimal and letters do not enter
  driver.typeInto("txtGun", QStringLiteral("1,5"));
  // The comma does not enter a whole-number box, so the two digits join to 15.
  EXPECT_EQ(form.gun->text(), "15");
  driver.typeInto("txtTutar", QStringLiteral("-3"));
  EXPECT_EQ(form.tutar->text(), "3");  // no negative amounts
}

// 45 can be typed, because the range is tested on leaving and not at each key. The refusal names
// both limits, and a second text within the range is then taken without a new message.
TEST_F(BoxTest, WholeNumberOutsideItsRangeIsRefused) {
  answers.answer(Answer::Ok);
  FormDriver driver(&form);
  driver.typeInto("txtGun", QStringLiteral("45"));
  driver.focus("txtSonraki");
  ASSERT_EQ(answers.messages().size(), 1u);
  EXPECT_EQ(answers.messages()[0].request.text, "Değer 0 ile 31 arasında olmalıdır.");
  EXPECT_EQ(driver.focusedName(), "txtGun");
  driver.typeInto("txtGun", QStringLiteral("30"));
  driver.focus("txtSonraki");
  EXPECT_EQ(form.gun->intValue(), 30);
  EXPECT_EQ(answers.messages().size(), 1u);
}

TEST_F(BoxTest, CoefficientKeepsSixDecimals) {
  form.katsayi->setValue(0.0125);
  EXPECT_EQ(form.katsayi->text(), "0,012500");
  // setText() places the text without any typing, so this reaches commit() without the focus or
  // the keys being involved.
  form.katsayi->setText(QStringLiteral("1.234"));
  answers.answer(Answer::Ok);
  // commit() returns false when the text is refused and raises the same message as leaving the box
  // does.
  EXPECT_FALSE(form.katsayi->commit());
  ASSERT_EQ(answers.messages().size(), 1u);
  EXPECT_EQ(answers.messages()[0].request.text, NumberEdit::kMisreadText);
}

}  // namespace

// --- entering a box with the mouse ---------------------------------------------------------------

// A click that enters a box selects its whole text, as Enter and Tab do: what is typed then
// replaces the figure instead of landing in front of it (a click into "1,012556" and "1,234567"
// typed once gave 12.345.670,000000).
TEST_F(BoxTest, AClickIntoAFigureSelectsItSoTypingReplacesIt) {
  // fill puts a first figure in the box and check reads the box after it has been left, so each
  // kind of box is tested through its own reader.
  struct Case {
    const char* box;
    std::function<void(BoxForm&)> fill;
    const char* typed;
    std::function<void(BoxForm&)> check;
  } cases[] = {
      {"txtKatsayi", [](BoxForm& f) { f.katsayi->setValue(1.012556); }, "1,234567",
       [](BoxForm& f) { EXPECT_EQ(f.katsayi->text(), "1,234567"); }},
      {"txtTutar", [](BoxForm& f) { f.tutar->setValue(1234.5); }, "250",
       [](BoxForm& f) { EXPECT_EQ(f.tutar->text(), "250,00"); }},
      {"txtGun", [](BoxForm& f) { f.gun->setIntValue(30); }, "7", [](BoxForm& f) { EXPECT_EQ(f.gun->intValue(), 7); }},
      {"txtTarih", [](BoxForm& f) { f.tarih->setDate(QDate(2024, 2, 1)); }, "15032025",
       [](BoxForm& f) { EXPECT_EQ(f.tarih->date(), QDate(2025, 3, 15)); }},
  };
  FormDriver driver(&form);
  for (const Case& c : cases) {
    c.fill(form);
    // The focus has to be elsewhere before the click, or the click would not count as entering the
    // box.
    driver.focus("txtSonraki");
    driver.click(QString::fromLatin1(c.box));
    EXPECT_EQ(driver.focusedName(), QString::fromLatin1(c.box));
    driver.type(QString::fromLatin1(c.typed));
    // Leaving the box completes the entry: "250" in the amount box becomes "250,00" only now.
    driver.focus("txtSonraki");
    SCOPED_TRACE(c.box);
    c.check(form);
  }
  // No message over the four boxes shows that each new text was taken whole; a mixture of old and
  // new figures could have been refused.
  EXPECT_TRUE(answers.messages().empty());
}

TEST_F(BoxTest, AClickIntoTheBoxBeingEditedPlacesTheCursor) {
  form.katsayi->setValue(1.5);
  FormDriver driver(&form);
  // The first click enters the box and selects the text. It is needed so that the next click meets
  // a box that already has the focus.
  driver.click("txtKatsayi");
  ASSERT_TRUE(form.katsayi->hasSelectedText());
  // The point lies 4 pixels inside the right edge at half height. Selecting again here would make
  // it impossible to correct one digit with the mouse.
  mvx::ui::test::mouseClick(form.katsayi, Qt::LeftButton, QPoint(form.katsayi->width() - 4, form.katsayi->height() / 2));
  EXPECT_FALSE(form.katsayi->hasSelectedText()) << "a second click edits inside the text";
}
