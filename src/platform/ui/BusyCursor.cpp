#include "platform/ui/BusyCursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace mvx::ui {

namespace {

// Bumped by setDefaultArrow(): a BusyCursor from before it has nothing left to remove.
unsigned g_generation = 0;
// True while setHourglass() has one wait pointer on the override stack.
bool g_hourglassSet = false;

}  // namespace

BusyCursor::BusyCursor() : generation_(g_generation) {
  if (qGuiApp) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyCursor::~BusyCursor() {
  if (qGuiApp && generation_ == g_generation) QGuiApplication::restoreOverrideCursor();
}

void setHourglass() {
  if (!qGuiApp || g_hourglassSet) return;
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  g_hourglassSet = true;
}

void setDefaultArrow() {
  ++g_generation;
  g_hourglassSet = false;
  if (!qGuiApp) return;
  while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
}

bool isHourglass() {
  const QCursor* cursor = qGuiApp ? QGuiApplication::overrideCursor() : nullptr;
  return cursor && cursor->shape() == Qt::WaitCursor;
}

}  // namespace mvx::ui
