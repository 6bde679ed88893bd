// The program's look and where its windows and panels appear: readable text colours on coloured
// marks, windows grown to their content and centred over their owner, sub-panels as windows
// beside the button that opens them that still belong to their form.
#include "platform/ui/FieldWidth.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/ProgramLook.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/WindowPlacement.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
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

// Every form with the shared behaviour is placed when first shown, without a call of its own: a
// dialog that put itself at the screen's corner comes up over its owner; one whose page scrolls
// grows, where the screen allows, until the page shows whole.
TEST(PlaceWhenShown, EveryFormIsPlacedOverItsOwnerAndShowsItsScrolledPageWhole) {
  QWidget owner;
  owner.setGeometry(200, 150, 640, 480);
  owner.show();
  QDialog form(&owner);
  form.setWindowTitle(QStringLiteral("Yakın Bilgileri"));
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  for (int i = 0; i < 12; ++i) layout->addWidget(new QLineEdit(page));
  auto* formLayout = new QVBoxLayout(&form);
  formLayout->addWidget(scrollablePage(page));
  new FormBehavior(&form);
  form.resize(300, 120);
  form.move(0, 0);  // the corner of the screen
  test::showActive(&form);
  test::processEvents();
  EXPECT_LE(std::abs(form.frameGeometry().center().x() - owner.frameGeometry().center().x()), 1);
  EXPECT_LE(std::abs(form.frameGeometry().center().y() - owner.frameGeometry().center().y()), 1);
  EXPECT_GE(page->height(), page->sizeHint().height()) << "the page shows whole, no scroll bar";
  form.hide();
}

// A form that asks to be maximised is whole on the screen whether or not the window system carries
// the request out: the screen's free area is its normal geometry too, so restored (as it is where no
// window manager maximises it) it stays as large, not at the small size it was made with.
TEST(PlaceWhenShown, AFormAskingToBeMaximisedHasTheFreeAreaAsItsNormalGeometry) {
  QDialog form;
  form.setWindowTitle(QStringLiteral("Sabit Bilgiler"));
  auto* layout = new QVBoxLayout(&form);
  layout->addWidget(new QLineEdit(&form));
  new FormBehavior(&form);
  form.resize(566, 550);
  form.setWindowState(Qt::WindowMaximized);
  test::showActive(&form);
  test::processEvents();
  const QRect area = form.screen()->availableGeometry();
  ASSERT_GT(area.width(), 566 + 16);
  ASSERT_GT(area.height(), 550 + 40);
  const QSize free = area.size() - QSize(16, 40);  // the free area less a window frame
  EXPECT_TRUE(form.isMaximized()) << "the request stands";
  EXPECT_GE(form.width(), free.width());
  EXPECT_GE(form.height(), free.height());
  EXPECT_GE(form.normalGeometry().width(), free.width());
  EXPECT_GE(form.normalGeometry().height(), free.height());
  form.setWindowState(Qt::WindowNoState);
  test::processEvents();
  EXPECT_GE(form.width(), free.width()) << "restored, it is still whole";
  EXPECT_GE(form.height(), free.height());
  EXPECT_TRUE(area.contains(form.geometry())) << "and on the screen";
  form.hide();
}

// A box with a length of its own is as wide as that many digits (up to kLongestBoxValue), even where
// its layout would squeeze it; a box its form keeps narrower is left to the form.
// A window opened anew where it was, with the frame the window system drew around it there (1
// pixel at the sides, a 20-pixel title, 4 at the bottom), is there to the pixel, however often:
// near the screen's edges too, and large. A place off the screen is moved in, frame and all.
TEST(PlaceAt, APlaceAWindowHadIsKeptToThePixelHoweverOftenItIsGiven) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  const QMargins frame(1, 20, 1, 4);
  const QRect places[] = {
      {area.left() + area.width() / 4, area.top() + area.height() / 4, area.width() / 2, area.height() / 2},
      {area.right() - 300, area.bottom() - 200 - 3, 300, 200},  // the frame at the right and bottom edges
      {area.left() + 1, area.top() + 20, area.width() - 2, area.height() - 24},  // the whole free area
  };
  for (const QRect& yer : places) {
    QRect g = yer;
    for (int kez = 0; kez < 3; ++kez) {
      QDialog w;
      placeAt(&w, g, frame);
      EXPECT_EQ(w.geometry(), yer) << kez;
      g = w.geometry();
    }
  }
  QDialog disarida;
  placeAt(&disarida, QRect(area.right() - 100, area.bottom() - 50, 300, 200), frame);
  EXPECT_EQ(disarida.geometry(), QRect(area.right() - 300, area.bottom() - 200 - 3, 300, 200));
}

// A window the officer left partly beyond the right or bottom edge, or larger than the free area,
// its title bar still within reach, comes back as it was: a screen nearly as wide as the screen
// is not moved in by what stood beyond the edge. One whose title bar is out of reach (above the
// top, below the bottom, beyond an edge by more than half) is moved in whole.
TEST(PlaceAt, APlaceWithinReachOfItsTitleBarIsKeptEvenBeyondAnEdge) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  const QMargins frame(1, 20, 1, 4);
  const QSize boyut(area.width() - 60, area.height() / 2);
  const QRect kalanlar[] = {
      {QPoint(area.left() + 100, area.top() + 40), boyut},                     // 41 pixels beyond the right edge
      {QPoint(area.left() + 20, area.bottom() - boyut.height() + 30), boyut},  // its bottom 30 beyond
      {QPoint(area.left() - 200, area.top() + 60), boyut},                     // its left beyond the left edge
      {QPoint(area.left() + 1, area.top() + 20), area.size() + QSize(40, 40)}, // larger than the area
  };
  for (const QRect& yer : kalanlar) {
    QDialog w;
    placeAt(&w, yer, frame);
    EXPECT_EQ(w.geometry(), yer);
  }
  const struct {
    QRect yer, beklenen;
  } tasinanlar[] = {
      {{QPoint(area.left() + 40, area.top() + 5), boyut}, {QPoint(area.left() + 40, area.top() + 20), boyut}},  // title above the top
      {{QPoint(area.right() - boyut.width() / 2 + 10, area.top() + 40), boyut},
       {QPoint(area.right() - 1 - boyut.width() + 1, area.top() + 40), boyut}},  // more than half beyond the right
      {{QPoint(area.left() + 40, area.bottom() + 30), boyut},
       {QPoint(area.left() + 40, area.bottom() - 4 - boyut.height() + 1), boyut}},  // below the bottom
  };
  for (const auto& t : tasinanlar) {
    QDialog w;
    placeAt(&w, t.yer, frame);
    EXPECT_EQ(w.geometry(), t.beklenen) << t.yer.x() << "," << t.yer.y();
  }
}

TEST(BoxWidth, ABoxIsAsWideAsItsLongestValue) {
  QDialog form;
  new FormBehavior(&form);
  auto* layout = new QHBoxLayout(&form);
  auto* kimlik = new QLineEdit(&form);
  kimlik->setMaxLength(11);
  auto* ad = new QLineEdit(&form);
  ad->setMaxLength(50);
  auto* dar = new QLineEdit(&form);
  dar->setMaxLength(11);
  dar->setMaximumWidth(30);
  for (QLineEdit* k : {kimlik, ad, dar}) layout->addWidget(k);
  form.resize(60, 40);  // far too narrow: the boxes' least widths win
  test::showActive(&form);
  test::processEvents();
  const QFontMetrics fm = kimlik->fontMetrics();
  EXPECT_GE(kimlik->width(), fm.horizontalAdvance(QString(11, u'0')) + 8);
  EXPECT_GE(ad->width(), fm.horizontalAdvance(QString(kLongestBoxValue, u'0')) + 8);
  EXPECT_LT(ad->minimumWidth(), fm.horizontalAdvance(QString(30, u'0'))) << "a long name scrolls";
  EXPECT_LE(dar->width(), 30);
  form.hide();
}

}  // namespace
