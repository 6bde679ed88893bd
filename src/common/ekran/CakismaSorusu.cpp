#include "common/ekran/CakismaSorusu.h"

#include <QPointer>
#include <QWidget>

#include "platform/message/MessageService.h"

namespace Cakisma {

Soru EkranSorusu(QWidget* sahip) {
  return [sahip = QPointer<QWidget>(sahip)] {
    namespace ui = mvx::ui;
    return ui::showMessage({kSoru, QStringLiteral("Uyarı"), ui::Icon::Warning, ui::Buttons::YesNo, ui::Answer::No},
                           sahip.data()) == ui::Answer::Yes;
  };
}

}  // namespace Cakisma
