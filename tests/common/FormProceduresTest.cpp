// The common keyboard, list and progress procedures: EnterToTab's queued focus move, the list
// search, the progress texts, the number key filter, the combo opening and the top-most window.
#include "common/ekran/FormProcedures.h"

#include "platform/ui/ProgressPicture.h"
#include "platform/ui/TestDriver.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

using mvx::ui::test::processEvents;
using mvx::ui::test::showActive;

class ThreeFields : public QWidget {
 public:
  ThreeFields() {
    auto* layout = new QVBoxLayout(this);
    for (QLineEdit* e : {a, b, c}) layout->addWidget(e);
    resize(200, 120);
  }
  QLineEdit* a = new QLineEdit;
  QLineEdit* b = new QLineEdit;
  QLineEdit* c = new QLineEdit;
};

struct EnterCase {
  int keyCode;
  int expectedField;  // 0 a, 1 b, 2 c
};

class EnterToTabKeys : public ::testing::TestWithParam<EnterCase> {};

TEST_P(EnterToTabKeys, MoveTheFocusOnceTheEventHasReturnedAndLeaveTheKeyAsItCame) {
  ThreeFields form;
  showActive(&form);
  form.b->setFocus();
  int key = GetParam().keyCode;
  INFRA::EnterToTab(key);
  EXPECT_EQ(key, GetParam().keyCode);
  EXPECT_TRUE(form.b->hasFocus());  // queued, like a typed key
  processEvents();
  QLineEdit* fields[] = {form.a, form.b, form.c};
  EXPECT_TRUE(fields[GetParam().expectedField]->hasFocus());
}

INSTANTIATE_TEST_SUITE_P(Codes, EnterToTabKeys,
                         ::testing::Values(EnterCase{13, 2}, EnterCase{40, 2}, EnterCase{38, 0},
                                           EnterCase{65, 1}, EnterCase{9, 1}));

TEST(EnterToTab, KeyEventsCountByTheirCodes) {
  ThreeFields form;
  showActive(&form);
  form.a->setFocus();
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Enter, Qt::KeypadModifier);
  INFRA::EnterToTab(&enter);
  processEvents();
  EXPECT_TRUE(form.b->hasFocus());
  EXPECT_EQ(INFRA::KeyCodeOf(&enter), 13);
}

struct FindCase {
  const char* text;
  int index;
};

class FindListIndexCases : public ::testing::TestWithParam<FindCase> {};

TEST_P(FindListIndexCases, ComparesTheTrimmedFirstFiftyCharacters) {
  const QString fifty = QString(50, u'x');
  const QStringList items{QStringLiteral("Memur"), QStringLiteral("  İşçi  "),
                          QStringLiteral("Sözleşmeli"), fifty + QStringLiteral("A"),
                          QStringLiteral("   ")};
  QComboBox combo;
  combo.addItems(items);
  QListWidget list;
  list.addItems(items);
  const QString text = QString::fromUtf8(GetParam().text).replace(QLatin1String("<50x>"), fifty);
  EXPECT_EQ(Genel_Module_1::FindListIndex(&combo, text), GetParam().index) << GetParam().text;
  EXPECT_EQ(Genel_Module_1::FindListIndex(&list, text), GetParam().index) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, FindListIndexCases,
    ::testing::Values(FindCase{"Memur", 0}, FindCase{"İşçi", 1}, FindCase{" Sözleşmeli   ", 2},
                      FindCase{"<50x>B", 3},  // differs only after 50 characters
                      FindCase{"", 4},        // the blank item
                      FindCase{"memur", 0},   // case counts: no match, the first item
                      FindCase{"Yok", 0}));

TEST(FindListIndex, EmptyListGivesTheFirstPosition) {
  QComboBox combo;
  EXPECT_EQ(Genel_Module_1::FindListIndex(&combo, QStringLiteral("x")), 0);
  EXPECT_EQ(Genel_Module_1::FindListIndex(static_cast<QComboBox*>(nullptr), QStringLiteral("x")), 0);
}

TEST(DrawProgress, ShowsWhatTheCallersExpect) {
  mvx::ui::ProgressPicture picture;
  Genel_Module_1::DrawProgress(&picture, 0.004);
  EXPECT_EQ(picture.text(), "1%");
  Genel_Module_1::DrawProgress(&picture, 0, true);
  EXPECT_EQ(picture.text(), "0%");
  Genel_Module_1::DrawProgress(&picture, 3.0 / 7.0, false);
  EXPECT_EQ(picture.text(), "43%");
  Genel_Module_1::DrawProgress(&picture, 0, {}, true);
  EXPECT_EQ(picture.text(), "Kayıt Sayısı = 0");
  Genel_Module_1::DrawProgress(nullptr, 0.5);  // no picture: nothing
}

// A box whose key presses go through NumericKeyFilter, as the forms install it.
class FilteredBox : public QObject {
 public:
  FilteredBox(QWidget* form, QLineEdit* box) : form_(form) { box->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* e) override {
    return e->type() == QEvent::KeyPress &&
           MGenel::NumericKeyFilter(form_, static_cast<QKeyEvent*>(e));
  }

 private:
  QWidget* form_;
};

TEST(NumericKeyFilter, LetsDigitsAndOneCommaThrough) {
  ThreeFields form;
  FilteredBox filter(&form, form.b);
  showActive(&form);
  form.b->setFocus();
  mvx::ui::test::typeText(form.b, QStringLiteral("1a2,3,4-"));
  EXPECT_EQ(form.b->text(), "12,34");
  mvx::ui::test::sendKey(form.b, Qt::Key_Backspace);
  mvx::ui::test::sendKey(form.b, Qt::Key_Left);
  mvx::ui::test::sendKey(form.b, Qt::Key_Delete);
  EXPECT_EQ(form.b->text(), "12,");
}

struct KeyCase {
  int key;
  const char* text;
  Qt::KeyboardModifiers modifiers;
  bool dropped;
  int focusAfter;  // 0 a, 1 b, 2 c
};

class NumericKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(NumericKeys, DecideEachKey) {
  const KeyCase c = GetParam();
  ThreeFields form;
  showActive(&form);
  form.b->setText(QStringLiteral("12,5"));
  form.b->setFocus();
  QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, QString::fromUtf8(c.text));
  EXPECT_EQ(MGenel::NumericKeyFilter(&form, &event), c.dropped);
  QLineEdit* fields[] = {form.a, form.b, form.c};
  EXPECT_TRUE(fields[c.focusAfter]->hasFocus());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, NumericKeys,
    ::testing::Values(KeyCase{Qt::Key_7, "7", Qt::NoModifier, false, 1},
                      KeyCase{Qt::Key_Backspace, "\b", Qt::NoModifier, false, 1},
                      KeyCase{Qt::Key_Comma, ",", Qt::NoModifier, true, 1},  // holds one already
                      KeyCase{Qt::Key_Period, ".", Qt::NoModifier, true, 1},
                      KeyCase{Qt::Key_A, "a", Qt::NoModifier, true, 1},
                      KeyCase{Qt::Key_Left, "", Qt::NoModifier, false, 1},
                      KeyCase{Qt::Key_C, "\x03", Qt::ControlModifier, false, 1},
                      KeyCase{Qt::Key_Return, "\r", Qt::NoModifier, true, 2},
                      KeyCase{Qt::Key_Down, "", Qt::NoModifier, true, 2},
                      KeyCase{Qt::Key_Up, "", Qt::NoModifier, true, 0}));

TEST(SelectAllText, SelectsTheWholeText) {
  QLineEdit edit(QStringLiteral("Ankara"));
  edit.setCursorPosition(2);
  INFRA::SelectAllText(&edit);
  EXPECT_EQ(edit.selectedText(), "Ankara");
  EXPECT_EQ(edit.selectionStart(), 0);
  QSpinBox spin;
  spin.setValue(42);
  INFRA::SelectAllText(&spin);
  INFRA::SelectAllText(nullptr);
}

TEST(DropDownCombo, OpensTheFocusedComboOnceTheEventHasReturned) {
  QWidget form;
  auto* layout = new QVBoxLayout(&form);
  auto* combo = new QComboBox;
  combo->addItems({QStringLiteral("Ocak"), QStringLiteral("Şubat")});
  layout->addWidget(combo);
  showActive(&form);
  combo->setFocus();
  INFRA::DropDownCombo();
  EXPECT_FALSE(combo->view()->isVisible());
  processEvents();
  EXPECT_TRUE(combo->view()->isVisible());
  combo->hidePopup();
}

TEST(SetTopMost, PutsTheWindowAboveOthersKeepingItsPlace) {
  QWidget window;
  window.setGeometry(40, 60, 300, 200);
  showActive(&window);
  INFRA::SetTopMost(&window, true, true, true, 0);
  EXPECT_TRUE(window.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(window.geometry(), QRect(40, 60, 300, 200));
  INFRA::SetTopMost(&window, false, true, true, -1);
  EXPECT_FALSE(window.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_FALSE(window.isVisible());
}

}  // namespace

namespace {

struct HtmlCase {
  const char* name;
  int kind;
  bool exists;
};

class HtmlElements : public ::testing::TestWithParam<HtmlCase> {};

TEST_P(HtmlElements, AreFoundByIdOrNameWithinTheirKind) {
  const QString page = QStringLiteral(
      "<html><body><!-- <input id=\"gizli\"> -->"
      "<FORM name='giris' action=\"/x\">"
      "<INPUT type=\"text\" ID=\"tcKimlikNo\" value=\"a>b\">"
      "<input type=password name=sifre disabled/>"
      "<select id=\"donem\"><option>1</option></select>"
      "<textarea name=\"aciklama\"></textarea>"
      "<inputx id=\"benzer\"></form></body></html>");
  const HtmlCase c = GetParam();
  EXPECT_EQ(Module_Ortak::HtmlElementExists(QString::fromUtf8(c.name), page, c.kind), c.exists)
      << c.name << " " << c.kind;
}

INSTANTIATE_TEST_SUITE_P(
    Pages, HtmlElements,
    ::testing::Values(HtmlCase{"tcKimlikNo", 1, true}, HtmlCase{"sifre", 2, true},
                      HtmlCase{"sifre", 8, true}, HtmlCase{"donem", 5, true},
                      HtmlCase{"donem", 1, false}, HtmlCase{"aciklama", 6, true},
                      HtmlCase{"giris", 7, true}, HtmlCase{"giris", 9, false},
                      HtmlCase{"tckimlikno", 1, false},  // values compare exactly
                      HtmlCase{"gizli", 1, false},       // inside a comment
                      HtmlCase{"benzer", 1, false},      // another tag
                      HtmlCase{"text", 1, false}));      // another attribute

}  // namespace
