#include "platform/ui/MessageBoxes.h"

#include "platform/ui/WindowPlacement.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QRegularExpression>
#include <QStyle>
#include <QGridLayout>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>
#include <limits>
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

// A message longer than this many lines (counted as they wrap at kSatirGenisligi characters) is
// shown in a text area that scrolls, as tall as this many lines: a box as tall as its text would
// run off the screen with its buttons, and laying out a run's report of a hundred thousand lines
// as one label would hold the window for minutes.
constexpr int kKutudakiSatirlar = 25;
constexpr int kSatirGenisligi = 90;

int sarilmisSatirlar(const QString& text) {
  qsizetype satirlar = 0;
  for (QStringView satir : QStringView(text).split(u'\n'))
    satirlar += std::max<qsizetype>(1, (satir.size() + kSatirGenisligi - 1) / kSatirGenisligi);
  return int(std::min<qsizetype>(satirlar, std::numeric_limits<int>::max()));
}

// Puts the box's text in a read-only area that scrolls (its object name "mvxMessageText"), in the
// place of the label: the officer reads and copies it all, and the buttons stay on the screen.
void kaydirilanMetin(QMessageBox* box, const QString& text) {
  auto* grid = qobject_cast<QGridLayout*>(box->layout());
  auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  if (!grid || !label) return;
  int row = 0, column = 0, rows = 1, columns = 1;
  grid->getItemPosition(grid->indexOf(label), &row, &column, &rows, &columns);
  label->hide();
  grid->removeWidget(label);
  auto* alan = new QPlainTextEdit(box);
  alan->setObjectName(QStringLiteral("mvxMessageText"));
  alan->setReadOnly(true);
  alan->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  alan->setPlainText(text);
  const QFontMetrics fm(alan->font());
  const int kenar = 2 * (alan->frameWidth() + int(alan->document()->documentMargin())) + 4;
  alan->setMinimumSize(fm.averageCharWidth() * kSatirGenisligi + kenar +
                           alan->style()->pixelMetric(QStyle::PM_ScrollBarExtent),
                       fm.lineSpacing() * kKutudakiSatirlar + kenar);
  grid->addWidget(alan, row, column, rows, columns);
}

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
  QString text = QString(request.text).replace(QLatin1String("\r\n"), QLatin1String("\n"));
  // The blank the program's messages put before their question and exclamation marks ("... emin
  // misiniz ?") is kept with the word before it: a line never begins with the mark alone.
  static const QRegularExpression bosluklar(QStringLiteral(" +(?=[?!])"));
  text.replace(bosluklar, QString(QChar::Nbsp));
  box->setText(text);
  if (sarilmisSatirlar(text) > kKutudakiSatirlar) kaydirilanMetin(box, text);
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
