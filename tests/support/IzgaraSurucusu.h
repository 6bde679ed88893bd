#pragma once
// Drives a shown grid as a user would: a cell is typed into through its editor, a tick cell
// toggled with the space bar; both reach the grid's change events.

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "platform/grid/view/GridView.h"
#include "platform/ui/TestDriver.h"

namespace mvx::test {

// Types `metin` into cell (satir, sutun) and ends the edit, as Enter would.
inline void hucreyeYaz(mvx::grid::GridView& izgara, int satir, int sutun, const QString& metin) {
  mvx::ui::test::showActive(izgara.window());
  izgara.setFocus();
  mvx::ui::test::processEvents();
  ASSERT_TRUE(izgara.setActiveCell(satir, sutun));
  izgara.setEditMode(true);
  mvx::ui::test::processEvents();
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(editor, nullptr) << "no editor opened on " << satir << "," << sutun;
  editor->setText(metin);
  izgara.setEditMode(false);
  mvx::ui::test::processEvents();
}

// Pastes `metin` into cell (satir, sutun) with Ctrl+V in its editor and ends the edit, as Enter
// would; the clipboard holds the text afterwards.
inline void hucreyeYapistir(mvx::grid::GridView& izgara, int satir, int sutun, const QString& metin) {
  mvx::ui::test::showActive(izgara.window());
  izgara.setFocus();
  mvx::ui::test::processEvents();
  ASSERT_TRUE(izgara.setActiveCell(satir, sutun));
  izgara.setEditMode(true);
  mvx::ui::test::processEvents();
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(editor, nullptr) << "no editor opened on " << satir << "," << sutun;
  editor->selectAll();
  QApplication::clipboard()->setText(metin);
  mvx::ui::test::sendKey(editor, Qt::Key_V, Qt::ControlModifier);
  izgara.setEditMode(false);
  mvx::ui::test::processEvents();
}

// Toggles the tick cell with the space bar.
inline void isaretiDegistir(mvx::grid::GridView& izgara, int satir, int sutun) {
  mvx::ui::test::showActive(izgara.window());
  izgara.setFocus();
  mvx::ui::test::processEvents();
  ASSERT_TRUE(izgara.setActiveCell(satir, sutun));
  mvx::ui::test::sendKey(&izgara, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
  mvx::ui::test::processEvents();
}

}  // namespace mvx::test
