// The program's look and where its windows and panels appear: readable text colours on coloured
// marks, windows grown to their content and centred over their owner, sub-panels as windows
// beside the button that opens them that still belong to their form.
#include "platform/ui/FormBehavior.h"
#include "platform/ui/ProgramLook.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/WindowPlacement.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>

using namespace mvx::ui;

namespace {

TEST(ReadableTextColor, DarkOnLightMarksLightOnDarkOnes) {
  struct Case {
    QColor back;
    QColor text;
  } cases[] = {
      {QColor(255, 0, 0), Qt::black},      // holiday, red
      {QColor(0, 0, 255), Qt::white},      // half-day holiday, blue
      {QColor(0, 255, 0), Qt::black},      // administrative holiday, green
      {QColor(255, 0, 255), Qt::black},    // semester holiday, magenta
      {QColor(255, 240, 160), Qt::black},  // locked cell
      {QColor(0, 51, 102), Qt::white},     // dark blue bar
      {QColor(Qt::white), Qt::black},
  };
  for (const Case& c : cases) EXPECT_EQ(readableTextColor(c.back), c.text) << c.back.name().toStdString();
}

TEST(TitleBarWidth, GrowsWithTheTitle) {
  EXPECT_EQ(titleBarWidth(QString()), 0);
  EXPECT_GT(titleBarWidth(QStringLiteral("Nuvex Bordro Programına Giriş")), titleBarWidth(QStringLiteral("Giriş")));
}

// A form with a layout bigger than the size it gave itself, and a long title.
class SmallForm : public QDialog {
 public:
  explicit SmallForm(QWidget* owner) : QDialog(owner) {
    setWindowTitle(QStringLiteral("Nuvex Bordro Programına Giriş Ekranı"));
    auto* layout = new QVBoxLayout(this);
    for (int i = 0; i < 8; ++i) layout->addWidget(new QLineEdit(this));
    resize(100, 60);
  }
};

TEST(PlaceWhenShown, GrowsToItsLayoutAndTitleAndCentresOverItsOwner) {
  QWidget owner;
  owner.setGeometry(60, 40, 640, 480);  // inside the offscreen screen
  owner.show();
  SmallForm form(&owner);
  placeWhenShown(&form);
  EXPECT_EQ(form.size(), QSize(100, 60)) << "nothing happens before the form is shown";
  test::showActive(&form);
  EXPECT_GE(form.height(), form.minimumSizeHint().height()) << "no field is squeezed";
  EXPECT_GE(form.width(), titleBarWidth(form.windowTitle()));
  EXPECT_LE(std::abs(form.frameGeometry().center().x() - owner.frameGeometry().center().x()), 1);
  EXPECT_LE(std::abs(form.frameGeometry().center().y() - owner.frameGeometry().center().y()), 1);
}

// A form with a button that opens a panel of fields.
class PanelForm : public QDialog {
 public:
  PanelForm() {
    auto* layout = new QVBoxLayout(this);
    field = new QLineEdit(this);
    field->setObjectName(QStringLiteral("txtAlan"));
    button = new QPushButton(QStringLiteral("Emekli Kesinti Oranları"), this);
    button->setObjectName(QStringLiteral("cmdPanel"));
    layout->addWidget(field);
    layout->addWidget(button);
    panel = new QWidget(this);
    auto* inside = new QVBoxLayout(panel);
    first = new QLineEdit(panel);
    first->setObjectName(QStringLiteral("txtIlk"));
    second = new QLineEdit(panel);
    second->setObjectName(QStringLiteral("txtIkinci"));
    inside->addWidget(first);
    inside->addWidget(second);
    makePanel(panel, QStringLiteral("Emekli Kesinti Oranları"));
    panel->hide();
    behavior = new FormBehavior(this);
    behavior->trackAllChanges();
    QObject::connect(button, &QPushButton::clicked, this, [this] { showPanel(panel, button); });
    resize(400, 200);
  }
  QLineEdit* field;
  QPushButton* button;
  QWidget* panel;
  QLineEdit* first;
  QLineEdit* second;
  FormBehavior* behavior;
};

TEST(Panel, OpensAsAWindowBesideItsButtonAndStaysPartOfTheForm) {
  PanelForm form;
  test::FormDriver driver(&form);
  EXPECT_TRUE(isPanel(form.panel));
  EXPECT_TRUE(form.panel->isWindow());
  driver.click(QStringLiteral("cmdPanel"));
  ASSERT_TRUE(form.panel->isVisible());
  EXPECT_EQ(form.panel->windowTitle(), QStringLiteral("Emekli Kesinti Oranları"));
  // Beside the button: it starts under it (or above it), never over it.
  const QRect button(form.button->mapToGlobal(QPoint(0, 0)), form.button->size());
  EXPECT_FALSE(form.panel->frameGeometry().intersects(button));
  EXPECT_LE(std::abs(form.panel->x() - button.left()), form.button->width());

  // The form's behaviour serves the panel's fields: Enter moves on, an edit is a change.
  EXPECT_EQ(FormBehavior::of(form.first), form.behavior);
  test::showActive(form.panel);  // the offscreen platform does not activate it by itself
  form.first->setFocus();
  test::processEvents();
  driver.key(Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), form.second);
  driver.type(QStringLiteral("16"));
  EXPECT_TRUE(form.behavior->isChanged());
}

TEST(Panel, APanelLeftByItsOwnButtonsHasNoCloseButton) {
  QWidget form;
  auto* closable = new QWidget(&form);
  auto* fixed = new QWidget(&form);
  makePanel(closable, QStringLiteral("Kefalet Matrahı Hesabı"));
  makePanel(fixed, QStringLiteral("Hangi Aylar"), false);
  EXPECT_TRUE(closable->windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(fixed->windowFlags() & Qt::WindowCloseButtonHint);
}

TEST(ScrollablePage, AFormPageScrollsInsteadOfSqueezingItsFields) {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  for (int i = 0; i < 30; ++i) layout->addWidget(new QLineEdit(page));
  std::unique_ptr<QWidget> area(scrollablePage(page));
  area->resize(300, 200);
  area->show();
  test::processEvents();
  EXPECT_GE(page->height(), page->minimumSizeHint().height());
  area->hide();
}

}  // namespace
