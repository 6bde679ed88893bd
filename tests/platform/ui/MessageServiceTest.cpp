// The message service: the scripted answerer records and answers, marks what the test did not
// expect, stands for the end of the program; the dialog backend shows Turkish buttons.
#include "platform/message/MessageService.h"
#include "platform/message/ScriptedAnswerer.h"
#include "platform/ui/MessageBoxes.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QTextLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

using namespace mvx::ui;

namespace {

TEST(ScriptedAnswerer, RecordsEachRequestAndAnswersInOrder) {
  // Constructing the answerer is enough to put it in place: the calls below are free functions
  // that are given no reference to it.
  ScriptedAnswerer answers;
  // Boxes take from the answers and text prompts from the inputs, each in the order given.
  // std::nullopt stands for a prompt the user cancelled.
  answers.answer(Answer::Yes).answer(Answer::Cancel).input(QStringLiteral("Ankara")).input(std::nullopt);

  EXPECT_TRUE(askYesNo(QStringLiteral("Silinsin mi?"), QStringLiteral("Onay"), Answer::No));
  // The box's default is Ok but the script says Cancel, so the result shows that the script wins
  // over the default.
  EXPECT_EQ(showMessage({QStringLiteral(" Beklenmeyen Hata !!! \r\n"), QStringLiteral("Genel HATA"), Icon::Critical,
                         Buttons::OkCancel, Answer::Ok}),
            Answer::Cancel);
  // Likewise the scripted "Ankara" wins over the default text "İzmir".
  EXPECT_EQ(inputText(QStringLiteral("İl:"), QStringLiteral("Giriş"), QStringLiteral("İzmir")), u"Ankara");
  EXPECT_EQ(inputText(QStringLiteral("İlçe:")), std::nullopt);

  ASSERT_EQ(answers.messages().size(), 2u);
  const MessageRequest& question = answers.messages()[0].request;
  EXPECT_EQ(question.text, u"Silinsin mi?");
  EXPECT_EQ(question.title, u"Onay");
  EXPECT_EQ(question.icon, Icon::Question);
  EXPECT_EQ(question.buttons, Buttons::YesNo);
  EXPECT_EQ(question.defaultAnswer, Answer::No);
  EXPECT_EQ(answers.messages()[1].request.title, u"Genel HATA");
  EXPECT_EQ(answers.messages()[1].answer, Answer::Cancel);
  ASSERT_EQ(answers.inputs().size(), 2u);
  EXPECT_EQ(answers.inputs()[0].request.defaultText, u"İzmir");
  EXPECT_EQ(answers.inputs()[1].request.prompt, u"İlçe:");
  // The two zeros belong together: no call went without an answer, and no answer was left without
  // a call.
  EXPECT_EQ(answers.unexpectedCount(), 0);
  EXPECT_EQ(answers.pendingCount(), 0);
}

TEST(ScriptedAnswerer, MarksCallsItHadNoAnswerFor) {
  ScriptedAnswerer answers;
  // Nothing is scripted at this point, so this call and the next two are each marked as
  // unexpected.
  info(QStringLiteral("Bilgi"));
  EXPECT_FALSE(askYesNo(QStringLiteral("Devam?"), {}, Answer::No));  // the box's default answers
  // Without a scripted input the prompt's default text is the result.
  EXPECT_EQ(inputText(QStringLiteral("Ad:"), {}, QStringLiteral("Ali")), u"Ali");
  // An answer the box has no button for is still returned, but the call is marked, so a mistake in
  // a script does not go unseen.
  answers.answer(Answer::Retry);
  EXPECT_EQ(showMessage({QStringLiteral("?"), {}, Icon::None, Buttons::YesNo, Answer::Yes}), Answer::Retry);

  // Three calls without an answer plus the Retry that did not fit its box.
  EXPECT_EQ(answers.unexpectedCount(), 4);
  // Prompts are kept apart from boxes, so the list holds info, askYesNo and the Retry box: index 2
  // is the third box, not the third call.
  EXPECT_TRUE(answers.messages()[0].unexpected);
  EXPECT_EQ(answers.messages()[0].request.icon, Icon::Information);
  EXPECT_TRUE(answers.messages()[2].unexpected);  // Retry is not on a Yes/No box
  EXPECT_EQ(answers.problems().size(), 4);
  answers.clear();  // the unexpected calls are what this test is about
}

TEST(ScriptedAnswerer, EndOfProgramIsRecordedAndThrown) {
  ScriptedAnswerer answers;
  try {
    // With the answerer in place this throws instead of ending the process, so the test program
    // can go on. FAIL() is reached only if the call returns.
    endProgramNow(3);
    FAIL() << "endProgramNow returned";
  } catch (const ProgramEndRequested& end) {
    EXPECT_EQ(end.exitCode(), 3);
  }
  // The exit code is recorded as well as thrown, so a test can check it even when the exception
  // was caught further in.
  EXPECT_EQ(answers.programEnds(), std::vector<int>{3});
}

TEST(ScriptedAnswerer, AnAnswersActionRunsWhenItsBoxShows) {
  ScriptedAnswerer answers;
  QStringList seen;
  // The action belongs to the first answer alone. Queuing it runs nothing, which the empty list on
  // the next line shows.
  answers.answer(Answer::Ok, [&] { seen << QStringLiteral("action"); }).answer(Answer::Cancel);
  EXPECT_TRUE(seen.isEmpty());
  EXPECT_EQ(showMessage({QStringLiteral("Disketi takınız"), {}, Icon::None, Buttons::OkCancel}), Answer::Ok);
  EXPECT_EQ(seen, QStringList{QStringLiteral("action")});
  // The same box once more, but this answer carries no action, so the count stays at 1.
  EXPECT_EQ(showMessage({QStringLiteral("Disketi takınız"), {}, Icon::None, Buttons::OkCancel}), Answer::Cancel);
  EXPECT_EQ(seen.size(), 1);
}

TEST(ScriptedAnswerer, NestedAnswerersRestoreTheOuterOne) {
  ScriptedAnswerer outer;
  {
    // While it lives, the inner answerer takes the calls; the end of the block destroys it and the
    // outer one is in place again.
    ScriptedAnswerer inner;
    inner.answer(Answer::Ok);
    info(QStringLiteral("iç"));
    EXPECT_EQ(inner.messages().size(), 1u);
  }
  outer.answer(Answer::Ok);
  info(QStringLiteral("dış"));
  // A size of 1 shows two things: the message of the inner block did not reach the outer answerer,
  // and the later one did.
  ASSERT_EQ(outer.messages().size(), 1u);
  EXPECT_EQ(outer.messages()[0].request.text, u"dış");
}

TEST(MessageRequest, EffectiveDefaultIsAButtonTheBoxHas) {
  // A requested answer stands if the box has that button, otherwise the first button of the set is
  // taken. Ok on a YesNo box gives Yes, Ok on RetryCancel gives Retry, and Cancel on a box with Ok
  // alone gives Ok.
  struct Case {
    Buttons buttons;
    Answer requested, effective;
  } cases[] = {
      {Buttons::OkCancel, Answer::Cancel, Answer::Cancel}, {Buttons::OkCancel, Answer::Yes, Answer::Ok},
      {Buttons::YesNo, Answer::No, Answer::No},             {Buttons::YesNo, Answer::Ok, Answer::Yes},
      {Buttons::YesNoCancel, Answer::Cancel, Answer::Cancel}, {Buttons::RetryCancel, Answer::Ok, Answer::Retry},
      {Buttons::AbortRetryIgnore, Answer::Ignore, Answer::Ignore}, {Buttons::Ok, Answer::Cancel, Answer::Ok},
  };
  for (const Case& c : cases)
    EXPECT_EQ(effectiveDefault({{}, {}, Icon::None, c.buttons, c.requested}), c.effective) << int(c.buttons);
}

// Puts the dialog backend in place for one test and the test's own backend back afterwards.
class DialogBackend : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must be read before useDialogBoxes() replaces it, or TearDown() would put the dialog backend
    // back instead of the earlier one.
    previous_ = messageBackend();
    useDialogBoxes();
  }
  // GoogleTest runs this even after a failed ASSERT in the test, so the dialog backend does not
  // leak into later tests.
  void TearDown() override { setMessageBackend(previous_); }

 private:
  // Held only to be put back; the fixture does not own it.
  MessageBackend* previous_ = nullptr;
};

// Runs `act` on the next dialog of the type once its exec() shows it. Should it never appear,
// every open dialog is closed so that the test fails instead of waiting.
template <typename Dialog, typename Act>
void onNextDialog(Act act, int triesLeft = 200) {
  // Callers leave triesLeft at 200: the first look comes as soon as an event loop runs, the later
  // ones 5 ms apart, so giving up takes about 200 × 5 ms = 1 s. The lambda copies `act`, since
  // this function has returned by the time the timer fires.
  QTimer::singleShot(triesLeft == 200 ? 0 : 5, [act, triesLeft] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      // The visibility check matters: a dialog is among the top-level widgets as soon as it is
      // built, before exec() shows it.
      if (auto* dialog = qobject_cast<Dialog*>(w); dialog && dialog->isVisible()) {
        act(dialog);
        return;
      }
    }
    if (triesLeft > 0) return onNextDialog<Dialog>(act, triesLeft - 1);
    ADD_FAILURE() << "the dialog did not appear";
    // Rejecting ends the exec() that the test is blocked in, so the call returns and the test can
    // finish.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
  });
}

TEST_F(DialogBackend, ShowsTurkishButtonsAndReturnsTheClickedOne) {
  // Each case names a default button, and the test clicks that one, so byDefault is also the
  // answer expected back.
  struct Case {
    Buttons buttons;
    Answer byDefault;
    QStringList texts;
    QString defaultText;
  } cases[] = {
      {Buttons::OkCancel, Answer::Ok, {"Tamam", "İptal"}, "Tamam"},
      {Buttons::YesNoCancel, Answer::No, {"Evet", "Hayır", "İptal"}, "Hayır"},
      {Buttons::AbortRetryIgnore, Answer::Retry, {"Durdur", "Yeniden Dene", "Yoksay"}, "Yeniden Dene"},
  };
  for (const Case& c : cases) {
    QStringList shown;
    QString shownDefault, shownText;
    Qt::TextFormat format = Qt::AutoText;
    // Has to be set up before showMessage(), which blocks until the box closes. The handler runs
    // inside that call, so the locals it captures by reference are still alive.
    onNextDialog<QMessageBox>([&](QMessageBox* box) {
      for (QAbstractButton* b : box->buttons()) shown << b->text();
      shownDefault = box->defaultButton() ? box->defaultButton()->text() : QString();
      shownText = box->text();
      format = box->textFormat();
      // Clicking closes the box. It comes last, after everything has been read from it.
      box->defaultButton()->click();
    });
    const Answer answer = showMessage({QStringLiteral("<b>1</b>\r\n2"), QStringLiteral("Başlık"), Icon::Critical,
                                       c.buttons, c.byDefault});
    EXPECT_EQ(answer, c.byDefault);
    // The order of the buttons depends on the platform's style, so both lists are sorted and only
    // the set of texts is compared.
    shown.sort();
    QStringList expected = c.texts;
    expected.sort();
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(shownDefault, c.defaultText);
    // The line break is turned from "\r\n" into "\n", and the tags stay visible as typed because
    // the format is plain text.
    EXPECT_EQ(shownText, u"<b>1</b>\n2");
    EXPECT_EQ(format, Qt::PlainText);
  }
}

// A report of a run may name thousands of persons: the box stays on the screen with its buttons,
// and the whole text is there to read (and copy) in an area that scrolls. A short message is the
// box's own text.
TEST(MessageBox, ALongTextScrollsInsideABoxThatKeepsToTheScreen) {
  QStringList kisiler{QStringLiteral("Hesap tamamlandı: 2000 personelin hesabı yapıldı.")};
  // arg() replaces every %1 at once: 7 gives "  7 - AD7 SOYAD7: ...". With the heading the text
  // has 2001 lines.
  for (int i = 1; i <= 2000; ++i) kisiler << QStringLiteral("  %1 - AD%1 SOYAD%1: Öğretmen, 7. derece").arg(i);
  // The third text is 60 × 90 = 5400 letters without a single line break, so counting breaks is
  // not enough to tell that a message is long.
  struct Case {
    const char* what;
    QString text;
    bool scrolls;
  } cases[] = {
      {"a few lines", QStringLiteral("Kayıt tamamlandı.\r\nİkinci satır."), false},
      {"two thousand persons", kisiler.join(QStringLiteral("\r\n")), true},
      {"one paragraph of 60 wrapped lines", QString(60 * 90, u'ş'), true},
  };
  const QRect ekran = QGuiApplication::primaryScreen()->availableGeometry();
  for (const Case& c : cases) {
    // The box is built but not run: show() returns at once, where exec() would block, so the test
    // can measure it.
    std::unique_ptr<QMessageBox> box(makeMessageBox({c.text, QStringLiteral("Bilgi"), Icon::Information, Buttons::Ok, Answer::Ok}));
    box->show();
    // Lets the pending show and layout events run, so that the sizes read below are the real ones.
    QApplication::processEvents();
    const QString beklenen = QString(c.text).replace(QLatin1String("\r\n"), QLatin1String("\n"));
    auto* alan = box->findChild<QPlainTextEdit*>(QStringLiteral("mvxMessageText"));
    // Ends the test on a mismatch, since the scrolling case dereferences the pointer.
    ASSERT_EQ(alan != nullptr, c.scrolls) << c.what;
    if (c.scrolls) {
      EXPECT_EQ(alan->toPlainText(), beklenen) << c.what;
      EXPECT_TRUE(alan->isVisible()) << c.what;
      // Qt's own name for the label that holds a message box's text. It must be hidden while the
      // scrolling area shows, or the text would appear twice.
      EXPECT_FALSE(box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->isVisible()) << c.what;
    }
    // text() gives the whole message in each case, also when the area shows it, so callers need
    // not know which form was used.
    EXPECT_EQ(box->text(), beklenen) << c.what;
    // The frame is counted too, so the title bar must also fit on the screen.
    EXPECT_LE(box->frameGeometry().height(), ekran.height()) << c.what;
    EXPECT_LE(box->frameGeometry().width(), ekran.width()) << c.what;
    // value(0) gives null for an empty list, which the next line turns into a plain failure.
    QAbstractButton* tamam = box->buttons().value(0);
    ASSERT_NE(tamam, nullptr);
    EXPECT_TRUE(tamam->isVisible()) << c.what;
    // The button's corner is mapped into the box's coordinates, as its own position is relative to
    // its parent. The whole button must lie inside, not just a part.
    EXPECT_TRUE(box->rect().contains(QRect(tamam->mapTo(box.get(), QPoint(0, 0)), tamam->size()))) << c.what;
  }
}

// The program's questions end "... emin misiniz ?", a blank before the mark: however long the text
// before it and wherever the box wraps it, the mark stays with its word, never alone on a line.
TEST(MessageBox, AQuestionMarkAfterABlankNeverStandsAloneOnALine) {
  // Each extra word shifts the end of the text, so over the 40 lengths the mark meets the line's
  // edge at different places.
  for (int k = 1; k <= 40; ++k) {
    QString text = QStringLiteral("İşaretli");
    for (int i = 0; i < k; ++i) text += QStringLiteral(" personelin");
    text += QStringLiteral(" MART ayı hesaplarını silmek istediğinizden emin misiniz ? ");
    std::unique_ptr<QMessageBox> box(makeMessageBox({text, QStringLiteral("Dikkat"), Icon::Question, Buttons::YesNo, Answer::No}));
    box->show();
    QApplication::processEvents();
    const QLabel* etiket = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(etiket, nullptr);
    // QLabel does not tell where it breaks its lines, so the test wraps the label's text again
    // with the same font, word wrapping and width.
    QTextLayout duzen(etiket->text(), etiket->font());
    QTextOption secenek;
    secenek.setWrapMode(QTextOption::WordWrap);
    duzen.setTextOption(secenek);
    duzen.beginLayout();
    QStringList satirlar;
    for (QTextLine satir = duzen.createLine(); satir.isValid(); satir = duzen.createLine()) {
      // Setting the width is what decides how much text the line takes, so it must come before
      // textStart() and textLength() are read.
      satir.setLineWidth(etiket->contentsRect().width());
      satirlar << etiket->text().mid(satir.textStart(), satir.textLength()).trimmed();
    }
    duzen.endLayout();
    ASSERT_FALSE(satirlar.isEmpty());
    for (const QString& satir : satirlar) EXPECT_NE(satir, QStringLiteral("?")) << satirlar.join(u'|').toStdString();
    // Guards against the easy way out: the mark must still be there, at the end of the last line.
    EXPECT_TRUE(satirlar.last().endsWith(u'?')) << k;
  }
  // Whatever width the window system gives the box: the text it shows, wrapped at every width from
  // a word's to a long line's, never puts the mark alone on a line ("!" as "?").
  for (const QString& metin : {QStringLiteral("Silmek istediğinizden emin misiniz ?"),
                               QStringLiteral("Kayıt tamamlandı !")}) {
    // This box is not shown: only the label's text and font are used, and the loop supplies the
    // widths.
    std::unique_ptr<QMessageBox> box(makeMessageBox({metin, QStringLiteral("Dikkat"), Icon::Question, Buttons::YesNo, Answer::No}));
    const QLabel* etiket = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(etiket, nullptr);
    // At the narrow end a word is wider than the line. Word wrapping does not split it, so a mark
    // that is tied to its word still stays with it.
    for (int genislik = 10; genislik <= 400; ++genislik) {
      QTextLayout duzen(etiket->text(), etiket->font());
      QTextOption secenek;
      secenek.setWrapMode(QTextOption::WordWrap);
      duzen.setTextOption(secenek);
      duzen.beginLayout();
      for (QTextLine satir = duzen.createLine(); satir.isValid(); satir = duzen.createLine()) {
        satir.setLineWidth(genislik);
        const QString yazi = etiket->text().mid(satir.textStart(), satir.textLength()).trimmed();
        EXPECT_TRUE(yazi != QStringLiteral("?") && yazi != QStringLiteral("!")) << genislik << " px: " << metin.toStdString();
      }
      duzen.endLayout();
    }
  }
}

TEST_F(DialogBackend, InputBoxReturnsTheTextOrNothingOnCancel) {
  // Runs inside inputText(), which waits until accept() closes the dialog. The typed text replaces
  // the default "x".
  onNextDialog<QInputDialog>([](QInputDialog* dialog) {
    dialog->findChild<QLineEdit*>()->setText(QStringLiteral("Çorum"));
    dialog->accept();
  });
  EXPECT_EQ(inputText(QStringLiteral("İl:"), QStringLiteral("Giriş"), QStringLiteral("x")), u"Çorum");

  onNextDialog<QInputDialog>([](QInputDialog* dialog) { dialog->reject(); });
  // Cancelling gives no value at all, which callers can tell from an empty text that was
  // confirmed.
  EXPECT_EQ(inputText(QStringLiteral("İl:")), std::nullopt);
}

}  // namespace
