#pragma once
// The designer dialogs' message boxes, through the message service.

#include <QString>

#include "platform/message/MessageService.h"

class QWidget;

namespace Dizayn {

// A box with an OK button.
inline void kutu(const QString& metin, const QString& baslik, mvx::ui::Icon simge, QWidget* sahip) {
  mvx::ui::MessageRequest m{metin, baslik, simge};
  mvx::ui::showMessage(m, sahip);
}

// A Yes/No question; true for Yes.
inline bool soru(const QString& metin, const QString& baslik, QWidget* sahip) {
  mvx::ui::MessageRequest m{metin, baslik, mvx::ui::Icon::Question, mvx::ui::Buttons::YesNo, mvx::ui::Answer::Yes};
  return mvx::ui::showMessage(m, sahip) == mvx::ui::Answer::Yes;
}

}  // namespace Dizayn
