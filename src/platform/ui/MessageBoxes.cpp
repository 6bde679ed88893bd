#include "platform/ui/MessageBoxes.h"

#include "platform/ui/WindowPlacement.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QStyle>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <memory>
#include <cstdlib>
#include <vector>

#include "platform/message/MessageService.h"

namespace mvx::ui {

namespace {

QString buttonText(Answer answer) {
  switch (answer) {
    case Answer::Ok: return QStringLiteral("Tamam");
    case Answer::Cancel: return QStringLiteral("İptal");
    case Answer::Yes: return QStringLiteral("Evet");
    case Answer::No: return QStringLiteral("Hayır");
    case Answer::Retry: return QStringLiteral("Yeniden Dene");
    case Answer::Abort: return QStringLiteral("Durdur");
    case Answer::Ignore: return QStringLiteral("Yoksay");
  }
  return {};
}

// Roles decide the buttons' order on each desktop and which button Esc presses: Cancel or No
// when the box has one, none in an Abort/Retry/Ignore box (Abort would be a dangerous guess).
QMessageBox::ButtonRole roleOf(Answer answer) {
  switch (answer) {
    case Answer::Ok: return QMessageBox::AcceptRole;
    case Answer::Cancel: return QMessageBox::RejectRole;
    case Answer::Yes: return QMessageBox::YesRole;
    case Answer::No: return QMessageBox::NoRole;
    case Answer::Retry: return QMessageBox::AcceptRole;
    case Answer::Abort: return QMessageBox::DestructiveRole;
    case Answer::Ignore: return QMessageBox::ActionRole;
  }
  return QMessageBox::AcceptRole;
}

QMessageBox::Icon qtIcon(Icon icon) {
  switch (icon) {
    case Icon::None: return QMessageBox::NoIcon;
    case Icon::Information: return QMessageBox::Information;
    case Icon::Warning: return QMessageBox::Warning;
    case Icon::Critical: return QMessageBox::Critical;
    case Icon::Question: return QMessageBox::Question;
  }
  return QMessageBox::NoIcon;
}

QString titleOr(const QString& title) {
  return title.isEmpty() ? QGuiApplication::applicationDisplayName() : title;
}

// The answer a button of a box stands for.
constexpr const char* kAnswerProperty = "mvxAnswer";

class QtMessageBoxes final : public MessageBackend {
 public:
  Answer showMessage(const MessageRequest& request, QWidget* parent) override {
    std::unique_ptr<QMessageBox> box(makeMessageBox(request, parent));
    box->exec();
    if (QAbstractButton* clicked = box->clickedButton())
      if (const QVariant answer = clicked->property(kAnswerProperty); answer.isValid())
        return Answer(answer.toInt());
    return offers(request.buttons, Answer::Cancel) ? Answer::Cancel : effectiveDefault(request);
  }

  std::optional<QString> inputText(const InputRequest& request, QWidget* parent) override {
    std::unique_ptr<QInputDialog> dialog(makeInputDialog(request, parent));
    if (dialog->exec() != QDialog::Accepted) return std::nullopt;
    return dialog->textValue();
  }

  [[noreturn]] void endProgram(int exitCode) override {
    // At once: no destructors, no atexit handlers, no event processing.
    std::_Exit(exitCode);
  }
};

}  // namespace

QMessageBox* makeMessageBox(const MessageRequest& request, QWidget* parent) {
  auto* box = new QMessageBox(parent);
  box->setWindowTitle(titleOr(request.title));
  box->setIcon(qtIcon(request.icon));
  // Plain text always: a message that quotes user data must not turn into markup.
  box->setTextFormat(Qt::PlainText);
  box->setText(QString(request.text).replace(QLatin1String("\r\n"), QLatin1String("\n")));
  const Answer byDefault = effectiveDefault(request);
  for (Answer answer : answersOfButtons(request.buttons)) {
    QPushButton* button = box->addButton(buttonText(answer), roleOf(answer));
    button->setProperty(kAnswerProperty, int(answer));
    if (answer == byDefault) box->setDefaultButton(button);
  }
  // The box sizes itself to its text; a wider title widens it, so the title is never cut.
  if (auto* grid = qobject_cast<QGridLayout*>(box->layout()))
    grid->addItem(new QSpacerItem(titleBarWidth(box->windowTitle()), 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
  return box;
}

QInputDialog* makeInputDialog(const InputRequest& request, QWidget* parent) {
  auto* dialog = new QInputDialog(parent);
  dialog->setInputMode(QInputDialog::TextInput);
  dialog->setWindowTitle(titleOr(request.title));
  dialog->setLabelText(request.prompt);
  dialog->setTextValue(request.defaultText);
  dialog->setOkButtonText(QStringLiteral("Tamam"));
  dialog->setCancelButtonText(QStringLiteral("İptal"));
  // Its layout sizes it to its parts: the prompt is given the room of the title.
  if (auto* prompt = dialog->findChild<QLabel*>())
    prompt->setMinimumWidth(titleBarWidth(dialog->windowTitle()) - 2 * dialog->style()->pixelMetric(QStyle::PM_LayoutLeftMargin));
  return dialog;
}

void useDialogBoxes() {
  static QtMessageBoxes dialogs;
  setMessageBackend(&dialogs);
}

}  // namespace mvx::ui
