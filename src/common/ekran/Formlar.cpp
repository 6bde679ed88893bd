#include "common/ekran/Formlar.h"

#include <QApplication>
#include <QMainWindow>
#include <QScreen>
#include <QWidget>

namespace genelmodule {

void CenterForm(QWidget* form) {
  if (!form) return;
  QWidget* ana = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w != form && w->isVisible() && qobject_cast<QMainWindow*>(w)) {
      ana = w;
      break;
    }
  }
  const QSize boyut = form->frameGeometry().size().isValid() ? form->frameGeometry().size()
                                                            : form->size();
  QRect alan;
  if (ana && !qobject_cast<QMainWindow*>(form)) {
    alan = ana->frameGeometry();
  } else {
    const QScreen* ekran = form->screen() ? form->screen() : QGuiApplication::primaryScreen();
    if (!ekran) return;
    alan = ekran->availableGeometry();
  }
  form->move(alan.left() + (alan.width() - boyut.width()) / 2,
             alan.top() + (alan.height() - boyut.height()) / 2);
}

}  // namespace genelmodule
