#include "platform/ui/WindowPlacement.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLayout>
#include <QMainWindow>
#include <QMetaObject>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "platform/ui/FormBehavior.h"

namespace mvx::ui {

namespace {

constexpr const char* kPanelProperty = "mvxPanel";
// Set on a window given its place by placeAt: no later placement moves it.
constexpr const char* kPlacedProperty = "mvxPlacedAt";

QRect availableArea(const QWidget* w) {
  const QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect();
}

// The room a window may grow into on its own: the free area, less a task bar of 40 pixels where
// the window system reports none (a free area that is the whole screen).
QRect growthArea(const QWidget* w) {
  const QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
  if (!screen) return {};
  QRect area = screen->availableGeometry();
  if (area == screen->geometry()) area.setBottom(area.bottom() - 40);
  return area;
}

// What the window's scrolled pages lack to show their content whole: the largest shortfall of a
// page (a tab in scrollablePage, a form in a scroll area) against its content's size hint.
QSize scrolledShortfall(const QWidget* window) {
  QSize eksik(0, 0);
  for (const QScrollArea* alan : window->findChildren<QScrollArea*>()) {
    // The page shown (a hidden tab keeps the size it had when it was laid out last, if ever).
    if (alan->window() != window || !alan->isVisibleTo(window) || !alan->widget() || !alan->widgetResizable()) continue;
    const QSize icerik = alan->widget()->sizeHint().expandedTo(alan->widget()->minimumSizeHint());
    const QSize gorunen = alan->maximumViewportSize();
    eksik = eksik.expandedTo(QSize(std::max(0, icerik.width() - gorunen.width()),
                                   std::max(0, icerik.height() - gorunen.height())));
  }
  return eksik;
}

// The room the window system's frame takes around a window that has none yet.
QSize frameAllowance(const QWidget* w) {
  const QSize frame = w->frameGeometry().size() - w->geometry().size();
  return frame.isEmpty() ? QSize(16, 40) : frame;
}

}  // namespace

int titleBarWidth(const QString& title) {
  if (title.isEmpty()) return 0;
  QFont font = QApplication::font();
  font.setBold(true);
  return QFontMetrics(font).horizontalAdvance(title) + 150;
}

namespace {

// A window that asks to be maximised is given the free area as its normal geometry too, before it
// is mapped: whole where no window manager carries the request out, and whole again when it is
// restored. The state is cleared for the moment its geometry is set, so that the geometry is the
// one recorded as its normal one, then asked for again.
void giveTheFreeArea(QWidget* window) {
  const QRect area = availableArea(window);
  if (!area.isValid()) return;
  const QSize size = (area.size() - frameAllowance(window)).boundedTo(window->maximumSize()).expandedTo(window->minimumSize());
  const Qt::WindowStates state = window->windowState();
  window->setWindowState(state & ~Qt::WindowMaximized);
  window->setGeometry(QRect(area.topLeft(), size));
  window->setWindowState(state | Qt::WindowMaximized);
}

void fitAndCentre(QWidget* window, const QWidget* over, bool firstShow = false) {
  if (!window->isWindow()) return;  // a form placed inside another window stays where it is
  if (window->windowState() & Qt::WindowFullScreen) return;
  if (window->windowState() & Qt::WindowMaximized) {
    if (firstShow) giveTheFreeArea(window);
    return;
  }
  const QRect area = availableArea(window);
  if (area.isValid()) {
    const QSize room = area.size() - frameAllowance(window);
    // The size the form gave itself (its layout's size hint when it gave none), grown to what its
    // layout cannot do without, so no control is squeezed.
    QSize wanted = window->size().expandedTo(window->minimumSizeHint());
    wanted.setWidth(std::max(wanted.width(), titleBarWidth(window->windowTitle())));
    wanted = wanted.boundedTo(room).boundedTo(window->maximumSize()).expandedTo(window->minimumSize());
    if (wanted != window->size()) window->resize(wanted);
    // A form whose pages scroll grows, where the screen allows, until they show their content whole.
    if (window->layout()) window->layout()->activate();
    if (const QSize eksik = scrolledShortfall(window); eksik.width() > 0 || eksik.height() > 0) {
      const QSize buyume = growthArea(window).size() - frameAllowance(window);
      QSize buyuk = (window->size() + eksik).boundedTo(buyume).boundedTo(window->maximumSize());
      buyuk = buyuk.expandedTo(window->size());
      if (buyuk != window->size()) window->resize(buyuk);
    }
  }
  // Over the given window, else the owner, else the main window in use; a main window on the screen.
  if (!over && window->parentWidget()) over = window->parentWidget()->window();
  if (!over && !qobject_cast<QMainWindow*>(window)) over = findMainWindow(window);
  centerOver(window, over);
  // Never partly off the screen.
  if (area.isValid()) {
    const QRect frame = window->frameGeometry();
    QPoint p = window->pos();
    p.setX(std::clamp(p.x(), area.left(), std::max(area.left(), area.right() - frame.width() + 1)));
    p.setY(std::clamp(p.y(), area.top(), std::max(area.top(), area.bottom() - frame.height() + 1)));
    window->move(p);
  }
}

class FirstShow : public QObject {
 public:
  FirstShow(QWidget* window, const QWidget* over) : QObject(window), window_(window), over_(over) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_ && event->type() == QEvent::Show) {
      window_->removeEventFilter(this);
      fitAndCentre(window_, over_, true);
      deleteLater();
    }
    return false;
  }

 private:
  QWidget* window_;
  QPointer<const QWidget> over_;
};

// Keeps a window given its place by placeAt out of the maximised state its own show asks for (a
// screen that maximises itself whenever it is shown), until that first show is over: the state is
// taken back before the window is mapped.
class KeepPlace : public QObject {
 public:
  KeepPlace(QWidget* window, const QRect& place) : QObject(window), window_(window), place_(place) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != window_) return false;
    if (event->type() == QEvent::WindowStateChange &&
        (window_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
      window_->setWindowState(window_->windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
      window_->setGeometry(place_);
    } else if (event->type() == QEvent::Show) {
      // The form's own show handlers run after this filter: the place is kept through them.
      QMetaObject::invokeMethod(this, [this] {
        window_->removeEventFilter(this);
        deleteLater();
      }, Qt::QueuedConnection);
    }
    return false;
  }

 private:
  QWidget* window_;
  QRect place_;
};

// A window given a place partly beyond the edges of the free area: a window system may move a
// window it maps wholly onto the screen, yet takes such a place for a window already on the
// screen (as the officer's own drag). Its moves away from the place within a moment of the show
// (a few at most: the mapping's own) are taken back; the watch then ends.
class HoldPlaceOnMap : public QObject {
 public:
  HoldPlaceOnMap(QWidget* window, const QRect& place) : QObject(window), window_(window), place_(place) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != window_) return false;
    if (event->type() == QEvent::Show) {
      shown_ = true;
      QTimer::singleShot(kMoment, this, [this] { end(); });
    } else if (shown_ && event->type() == QEvent::Move && window_->pos() != place_.topLeft() && !pending_ &&
               !(window_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))) {
      pending_ = true;
      QMetaObject::invokeMethod(this, [this] {
        pending_ = false;
        if (!(window_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
          window_->setGeometry(place_);
        if (++takenBack_ >= kTimes) end();
      }, Qt::QueuedConnection);
    }
    return false;
  }

 private:
  static constexpr int kMoment = 1500;  // ms
  static constexpr int kTimes = 3;
  void end() {
    window_->removeEventFilter(this);
    deleteLater();
  }
  QWidget* window_;
  QRect place_;
  bool shown_ = false;
  bool pending_ = false;
  int takenBack_ = 0;
};

}  // namespace

void placeWhenShown(QWidget* window, const QWidget* over) {
  if (!window || !window->isWindow()) return;
  // Given its place (where the officer left it): a form asking to be centred when shown, as it
  // is made or shown, leaves it there.
  if (window->property(kPlacedProperty).toBool()) return;
  if (window->isVisible()) {
    fitAndCentre(window, over);
    return;
  }
  for (QObject* child : window->children())
    if (auto* pending = dynamic_cast<FirstShow*>(child)) {
      window->removeEventFilter(pending);
      delete pending;
    }
  window->installEventFilter(new FirstShow(window, over));
}

void makePanel(QWidget* panel, const QString& title, bool closable) {
  if (!panel) return;
  const bool visible = panel->isVisible();
  Qt::WindowFlags flags = Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint;
  if (closable) flags |= Qt::WindowCloseButtonHint;
  panel->setWindowFlags(flags);
  panel->setWindowTitle(title);
  panel->setProperty(kPanelProperty, true);
  panel->setVisible(visible);
}

QMargins frameMargins(const QWidget* window) {
  const QRect f = window->frameGeometry(), g = window->geometry();
  return {g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom()};
}

void placeAt(QWidget* window, const QRect& geometry, const QMargins& frame) {
  if (!window || !window->isWindow() || !geometry.isValid()) return;
  // A place given supersedes the placement of the first show.
  for (QObject* child : window->children())
    if (auto* pending = dynamic_cast<FirstShow*>(child)) {
      window->removeEventFilter(pending);
      pending->deleteLater();
    }
  // The frame it had there, else the one it has, else room for one (frameAllowance: 16 x 40).
  QMargins m = frame.isNull() ? frameMargins(window) : frame;
  if (m.isNull()) m = QMargins(8, 32, 8, 8);
  QSize size = geometry.size().expandedTo(window->minimumSize());
  QPoint at = geometry.topLeft();
  // A place where the officer can take the window by its title bar (the bar's middle on the free
  // area) is one it had on this screen: kept as it was, also where part of it was beyond an edge.
  // Only a place out of reach is moved in.
  const QRect area = availableArea(window);
  const QPoint titleBar(at.x() + size.width() / 2, at.y() - (m.top() + 1) / 2);
  const bool beyondAnEdge = area.isValid() && area.contains(titleBar) && !area.contains(QRect(at, size).marginsAdded(m));
  if (area.isValid() && !area.contains(titleBar)) {
    const QRect inner = area.marginsRemoved(m);
    size = size.boundedTo(inner.size()).expandedTo(window->minimumSize());
    // Its whole frame in the free area (its top left corner first when it is larger).
    at.setX(std::clamp(at.x(), inner.left(), std::max(inner.left(), inner.right() - size.width() + 1)));
    at.setY(std::clamp(at.y(), inner.top(), std::max(inner.top(), inner.bottom() - size.height() + 1)));
  }
  window->setGeometry(QRect(at, size));
  window->setProperty(kPlacedProperty, true);
  if (!window->isVisible()) {
    for (QObject* child : window->children())
      if (auto* pending = dynamic_cast<KeepPlace*>(child)) {
        window->removeEventFilter(pending);
        pending->deleteLater();
      }
    window->installEventFilter(new KeepPlace(window, window->geometry()));
    for (QObject* child : window->children())
      if (auto* pending = dynamic_cast<HoldPlaceOnMap*>(child)) {
        window->removeEventFilter(pending);
        pending->deleteLater();
      }
    if (beyondAnEdge) window->installEventFilter(new HoldPlaceOnMap(window, window->geometry()));
  }
}

bool isPanel(const QWidget* widget) { return widget && widget->property(kPanelProperty).toBool(); }

void showPanel(QWidget* panel, const QWidget* anchor) {
  if (!panel) return;
  // Its content may have changed while it was hidden (a list filled for this showing): its
  // layouts measure it anew.
  for (QWidget* w : panel->findChildren<QWidget*>()) {
    w->updateGeometry();  // the size its parent's layout keeps for it
    if (w->layout()) w->layout()->invalidate();
  }
  if (panel->layout()) {
    panel->layout()->invalidate();
    panel->layout()->activate();
  }
  // As big as its content asks (not the two thirds of the screen adjustSize() allows a window),
  // and as wide as its title.
  QSize wanted = panel->sizeHint().expandedTo(panel->minimumSizeHint());
  wanted.setWidth(std::max(wanted.width(), titleBarWidth(panel->windowTitle())));
  if (const QRect room = availableArea(anchor ? anchor : panel); room.isValid())
    wanted = wanted.boundedTo(room.size() - frameAllowance(panel));
  panel->resize(wanted);
  const QSize size = panel->size();
  const QSize frame = frameAllowance(panel);
  QPoint at;
  QRect area;
  if (anchor) {
    const QPoint below = anchor->mapToGlobal(QPoint(0, anchor->height()));
    const QPoint above = anchor->mapToGlobal(QPoint(0, 0)) - QPoint(0, size.height() + frame.height());
    area = availableArea(anchor);
    at = below;
    if (area.isValid() && below.y() + size.height() + frame.height() > area.bottom() && above.y() >= area.top())
      at = above;
  } else if (QWidget* owner = panel->parentWidget()) {
    area = availableArea(owner);
    const QRect o = owner->geometry();
    at = o.center() - QPoint(size.width() / 2, size.height() / 2);
  }
  if (area.isValid()) {
    at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - size.width() - frame.width())));
    at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() - size.height() - frame.height())));
  }
  panel->move(at);
  panel->show();
  // A window system may apply an older size when it maps the window: the size stands again.
  if (panel->size() != size) panel->resize(size);
  panel->raise();
  panel->activateWindow();
}

}  // namespace mvx::ui

namespace mvx::ui {

QWidget* scrollablePage(QWidget* page) {
  auto* area = new QScrollArea;
  area->setObjectName(page->objectName().isEmpty() ? QString() : page->objectName() + QStringLiteral("_kaydirma"));
  area->setWidgetResizable(true);
  area->setFrameShape(QFrame::NoFrame);
  area->setWidget(page);
  // The page's own background, not the scroll area's base colour.
  area->viewport()->setAutoFillBackground(false);
  page->setAutoFillBackground(false);
  return area;
}

}  // namespace mvx::ui
