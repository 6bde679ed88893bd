// The shared form behaviour driven offscreen: focus moves by Enter and the arrows in tab order,
// Esc and function keys, selection and colour on entry, the loading guard, the save question,
// the write right and centring.
#include "platform/ui/FormBehavior.h"
#include "platform/message/ScriptedAnswerer.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/MaskedDateEdit.h"
#include "platform/ui/NumberEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>

using namespace mvx::ui;
using mvx::ui::test::FormDriver;

namespace {

// A small entry form. The tab order differs from the order of creation on purpose.
class SampleForm : public QDialog {
 public:
  SampleForm() {
    auto* layout = new QVBoxLayout(this);
    // Names the control, adds it to the layout and returns it with its own type, so that each
    // member can be assigned directly. The name is what the tests later use to find the control.
    auto add = [&](auto* w, const char* name) {
      w->setObjectName(QString::fromLatin1(name));
      layout->addWidget(w);
      return w;
    };
    soyad = add(new QLineEdit, "txtSoyad");
    ad = add(new QLineEdit, "txtAd");
    tur = add(new QComboBox, "cmbTur");
    tur->addItems({QStringLiteral("Memur"), QStringLiteral("İşçi"), QStringLiteral("Sözleşmeli")});
    adet = add(new QSpinBox, "spnAdet");
    adet->setValue(5);
    aciklama = add(new QPlainTextEdit, "txtAciklama");
    liste = add(new QListWidget, "lstSecim");
    liste->addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    erkek = add(new QRadioButton(QStringLiteral("Erkek")), "optErkek");
    // Both option buttons have the form as parent, so Qt treats them as one exclusive set.
    kadin = add(new QRadioButton(QStringLiteral("Kadın")), "optKadin");
    erkek->setChecked(true);
    emekli = add(new QCheckBox(QStringLiteral("Emekli")), "chkEmekli");
    // The key in brackets is what bindCaptionKeys() reads to tie F2 to this button; the & before y
    // is the ordinary mnemonic.
    kaydet = add(new QPushButton(QStringLiteral("Ka&yıt (F2)")), "cmdKaydet");
    hesapla = add(new QPushButton(QStringLiteral("Maaş Hesapla (F4)")), "cmdHesapla");
    // Each call places its second control directly after its first, so the chain has to be built
    // from front to back. txtAd comes first here although txtSoyad was created before it.
    setTabOrder(ad, soyad);
    setTabOrder(soyad, tur);
    setTabOrder(tur, adet);
    setTabOrder(adet, aciklama);
    setTabOrder(aciklama, liste);
    setTabOrder(liste, erkek);
    setTabOrder(erkek, kadin);
    setTabOrder(kadin, emekli);
    setTabOrder(emekli, kaydet);
    setTabOrder(kaydet, hesapla);
    // Parented to the form, so the form deletes it.
    behavior = new FormBehavior(this);
    resize(300, 400);
  }

  QLineEdit* ad;
  QLineEdit* soyad;
  QComboBox* tur;
  QSpinBox* adet;
  QPlainTextEdit* aciklama;
  QListWidget* liste;
  QRadioButton* erkek;
  QRadioButton* kadin;
  QCheckBox* emekli;
  QPushButton* kaydet;
  QPushButton* hesapla;
  FormBehavior* behavior;
};

// Reports when a widget loses the focus.
class FocusOutSpy : public QObject {
 public:
  // The callback runs at the moment the focus leaves, which lets a test record that event in order
  // with others.
  FocusOutSpy(QWidget* w, std::function<void()> onLeave) : onLeave_(std::move(onLeave)) {
    w->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::FocusOut) onLeave_();
    // Returning false passes the event on, so the watched control still handles its own loss of
    // focus.
    return false;
  }

 private:
  std::function<void()> onLeave_;
};

class FormBehaviorTest : public ::testing::Test {
 protected:
  // Declared before the form, so it outlives it and can still take a message raised while the form
  // is being destroyed.
  ScriptedAnswerer answers;
  SampleForm form;
};

// When from and expected name the same control, the row shows that the key keeps its own meaning
// there and does not move the focus.
struct MoveCase {
  const char* from;
  int key;
  const char* expected;
};

// Joins the fixture with the parameter interface, so each row gets a fresh form and answerer.
class FocusMoves : public FormBehaviorTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(FocusMoves, FollowTheTabOrderWhereTheKeyHasNoMeaningOfItsOwn) {
  const MoveCase c = GetParam();
  FormDriver driver(&form);
  driver.focus(QString::fromLatin1(c.from));
  driver.key(c.key);
  EXPECT_EQ(driver.focusedName(), QString::fromLatin1(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, FocusMoves,
    ::testing::Values(MoveCase{"txtAd", Qt::Key_Return, "txtSoyad"},
                      MoveCase{"txtAd", Qt::Key_Enter, "txtSoyad"},
                      MoveCase{"txtAd", Qt::Key_Down, "txtSoyad"},
                      MoveCase{"txtSoyad", Qt::Key_Up, "txtAd"},
                      MoveCase{"cmbTur", Qt::Key_Return, "spnAdet"},
                      MoveCase{"cmbTur", Qt::Key_Down, "cmbTur"},         // the next item
                      MoveCase{"cmbTur", Qt::Key_Up, "cmbTur"},
                      MoveCase{"optErkek", Qt::Key_Return, "chkEmekli"},  // the group's other option is chosen by the arrows
                      MoveCase{"chkEmekli", Qt::Key_Return, "cmdKaydet"},
                      MoveCase{"spnAdet", Qt::Key_Return, "txtAciklama"},
                      MoveCase{"spnAdet", Qt::Key_Down, "spnAdet"},       // steps the value
                      MoveCase{"txtAciklama", Qt::Key_Return, "txtAciklama"},  // a new line
                      MoveCase{"lstSecim", Qt::Key_Down, "lstSecim"},     // the next item
                      MoveCase{"txtAd", Qt::Key_Left, "txtAd"}));

TEST_F(FormBehaviorTest, ArrowsChooseInDropDownListsAndOptionButtons) {
  // Starting in the middle of three items leaves room to move both ways: Down goes from 1 to 2,
  // and two Ups go to 0.
  form.tur->setCurrentIndex(1);
  FormDriver driver(&form);
  driver.focus("cmbTur");
  driver.key(Qt::Key_Down);
  EXPECT_EQ(form.tur->currentIndex(), 2);
  driver.key(Qt::Key_Up);
  driver.key(Qt::Key_Up);
  EXPECT_EQ(form.tur->currentIndex(), 0);
  EXPECT_EQ(driver.focusedName(), "cmbTur");
  driver.focus("optErkek");
  // For option buttons the arrow moves the focus and the choice together, while Enter leaves the
  // set.
  driver.key(Qt::Key_Down);
  EXPECT_TRUE(form.kadin->isChecked());
  EXPECT_EQ(driver.focusedName(), "optKadin");
}

TEST_F(FormBehaviorTest, AListWhoseArrowsAreSetToMoveOnMovesOn) {
  // Overrides the default for drop-down lists, where the arrows choose an item.
  form.behavior->setKeyMoves(form.tur, KeyMoves::All);
  form.tur->setCurrentIndex(1);
  FormDriver driver(&form);
  driver.focus("cmbTur");
  driver.key(Qt::Key_Down);
  // The index stays at 1, so the arrow moved the focus without also choosing an item on the way.
  EXPECT_EQ(form.tur->currentIndex(), 1);
  EXPECT_EQ(driver.focusedName(), "spnAdet");
}

TEST_F(FormBehaviorTest, ArrowsKeepTheirMeaningInSpinBoxesAndMultiLineTexts) {
  FormDriver driver(&form);
  driver.focus("spnAdet");
  driver.key(Qt::Key_Down);
  // Down lowers the value from the 5 set in the form to 4.
  EXPECT_EQ(form.adet->value(), 4);
  driver.focus("txtAciklama");
  driver.type(QStringLiteral("a"));
  driver.key(Qt::Key_Return);
  driver.type(QStringLiteral("b"));
  EXPECT_EQ(form.aciklama->toPlainText(), "a\nb");
}

TEST_F(FormBehaviorTest, KeyRuleCanBeSetPerControl) {
  form.behavior->setKeyMoves(form.ad, KeyMoves::EnterOnly);
  // With None the behaviour leaves even Enter to the control, which is checked below through the
  // line edit's own signal.
  form.behavior->setKeyMoves(form.soyad, KeyMoves::None);
  FormDriver driver(&form);
  driver.focus("txtAd");
  driver.key(Qt::Key_Down);
  EXPECT_EQ(driver.focusedName(), "txtAd");
  driver.key(Qt::Key_Return);
  EXPECT_EQ(driver.focusedName(), "txtSoyad");
  bool returnPressed = false;
  QObject::connect(form.soyad, &QLineEdit::returnPressed, [&] { returnPressed = true; });
  driver.key(Qt::Key_Return);
  EXPECT_EQ(driver.focusedName(), "txtSoyad");
  // The key reached the line edit and was not swallowed by the form's key handling.
  EXPECT_TRUE(returnPressed);
}

// A form made ready for the next record empties every input control of the part given, whatever
// its kind: a chosen option of a set leaves the set with none chosen; controls outside it stay.
TEST(ClearFields, EveryInputControlOfThePartIsEmptiedAndTheOptionsLeftUnchosen) {
  QDialog form;
  auto* govde = new QVBoxLayout(&form);
  auto* parca = new QWidget(&form);
  govde->addWidget(parca);
  auto* d = new QVBoxLayout(parca);
  auto* metin = new QLineEdit(QStringLiteral("ALİ"), parca);
  auto* tarih = new MaskedDateEdit(parca);
  tarih->setDate(QDate(2020, 1, 15));
  auto* tutar = new AmountEdit(parca);
  tutar->setText(QStringLiteral("12,50"));
  auto* liste = new QComboBox(parca);
  // The first item is empty, so going back to index 0 shows an empty list.
  liste->addItems({QString(), QStringLiteral("Evli"), QStringLiteral("Bekar")});
  liste->setCurrentIndex(2);
  auto* erkek = new QRadioButton(QStringLiteral("Erkek"), parca);
  auto* kadin = new QRadioButton(QStringLiteral("Bayan"), parca);
  erkek->setChecked(true);
  auto* isaret = new QCheckBox(parca);
  isaret->setChecked(true);
  auto* sayi = new QSpinBox(parca);
  // The range leaves out 0, so that an emptied spin box has to fall back to its minimum, 1.
  sayi->setRange(1, 9);
  sayi->setValue(5);
  auto* not_ = new QPlainTextEdit(QStringLiteral("not"), parca);
  for (QWidget* w : std::initializer_list<QWidget*>{metin, tarih, tutar, liste, erkek, kadin, isaret, sayi, not_})
    d->addWidget(w);
  auto* disarida = new QLineEdit(QStringLiteral("kalır"), &form);
  govde->addWidget(disarida);
  FormBehavior davranis(&form);
  // Only the part is passed, although the behaviour belongs to the whole form; the line edit
  // outside it must keep its text.
  davranis.clearFields(parca);
  EXPECT_EQ(metin->text(), QString());
  EXPECT_FALSE(tarih->date());
  EXPECT_EQ(tutar->text(), QString());
  EXPECT_EQ(liste->currentIndex(), 0);
  // Qt does not let the checked button of an exclusive set be unchecked directly, so clearing has
  // to get round the exclusive rule to reach a state with no choice.
  EXPECT_FALSE(erkek->isChecked());
  EXPECT_FALSE(kadin->isChecked());
  EXPECT_TRUE(erkek->autoExclusive()) << "still one of a set";
  // Choosing one and then the other shows that the set still works: the second choice must release
  // the first.
  kadin->setChecked(true);
  erkek->setChecked(true);
  EXPECT_FALSE(kadin->isChecked());
  EXPECT_FALSE(isaret->isChecked());
  EXPECT_EQ(sayi->value(), 1);
  EXPECT_EQ(not_->toPlainText(), QString());
  EXPECT_EQ(disarida->text(), QStringLiteral("kalır"));
}

TEST_F(FormBehaviorTest, EnterOnAPushButtonClicksIt) {
  int clicks = 0;
  QObject::connect(form.kaydet, &QPushButton::clicked, [&] { ++clicks; });
  FormDriver driver(&form);
  driver.focus("cmdKaydet");
  driver.key(Qt::Key_Return);
  // Exactly one click: the form's key handling and the button must not both act on the same key
  // press.
  EXPECT_EQ(clicks, 1);
}

TEST_F(FormBehaviorTest, EscClosesTheForm) {
  FormDriver driver(&form);
  driver.focus("txtAd");
  driver.key(Qt::Key_Escape);
  EXPECT_FALSE(form.isVisible());
  // Nothing was changed, so closing asks no question.
  EXPECT_TRUE(answers.messages().empty());
}

TEST_F(FormBehaviorTest, EscRunsTheHandlerOrTheButtonBoundToIt) {
  int handled = 0;
  // A handler replaces the closing of the form, which is why the form is still visible afterwards.
  form.behavior->setEscapeHandler([&] { ++handled; });
  FormDriver driver(&form);
  driver.focus("txtAd");
  driver.key(Qt::Key_Escape);
  EXPECT_EQ(handled, 1);
  EXPECT_TRUE(form.isVisible());

  int exits = 0;
  auto* cikis = new QPushButton(QStringLiteral("Çı&kış (Esc)"), &form);
  QObject::connect(cikis, &QPushButton::clicked, [&] { ++exits; });
  cikis->show();
  // The button was added after the form was built, so its caption has to be read before Esc can
  // reach it.
  form.behavior->bindCaptionKeys();
  driver.key(Qt::Key_Escape);
  EXPECT_EQ(exits, 1);
  // The handler's count stays at 1: a button bound to Esc goes before the handler.
  EXPECT_EQ(handled, 1);
}

// Esc in a panel window of the form leaves the panel and leaves the form open: through the panel's
// own button of Esc, else its button that only closes it, else its title bar's close button. A
// panel with none of these (left only through its own choices) gives Esc to the form as before.
TEST_F(FormBehaviorTest, EscInAPanelLeavesThePanelNotTheForm) {
  struct Durum {
    const char* ad;
    const char* dugme;  // the panel's button, nullptr for none
    bool kapatilir;     // a close button on its title bar
    // The expected result: true when Esc should hide the panel, false when it should reach the
    // form's own button.
    bool paneliKapatir;
  };
  const Durum durumlar[] = {
      {"Kapat", "Kapat", false, true},
      {"Çıkış (Esc)", "Çı&kış (Esc)", false, true},
      {"Vazgeç", "&Vazgeç", false, true},
      {"title bar", nullptr, true, true},
      {"title bar and a choice", "Tamam", true, true},
      {"no way out", "Tamam", false, false},
  };
  for (const Durum& d : durumlar) {
    // A new form for each row, so no panel, binding or count is carried over from the row before.
    SampleForm f;
    int formExits = 0, panelClicks = 0;
    auto* cikis = new QPushButton(QStringLiteral("Çı&kış (Esc)"), &f);
    QObject::connect(cikis, &QPushButton::clicked, [&] { ++formExits; });
    f.layout()->addWidget(cikis);
    auto* panel = new QWidget(&f);
    auto* kutu = new QLineEdit(panel);
    kutu->setObjectName(QStringLiteral("txtPanel"));
    auto* pd = new QVBoxLayout(panel);
    pd->addWidget(kutu);
    if (d.dugme) {
      auto* b = new QPushButton(QString::fromUtf8(d.dugme), panel);
      pd->addWidget(b);
      QObject::connect(b, &QPushButton::clicked, [&, panel, b] {
        ++panelClicks;
        // "Tamam" stands for a choice the user has to make. It is counted but does not hide the
        // panel, so a wrong press of it shows up in panelClicks.
        if (b->text() != QLatin1String("Tamam")) panel->hide();
      });
    }
    makePanel(panel, QStringLiteral("Panel"), d.kapatilir);
    // Called after the form's and the panel's buttons exist, since the keys are read from their
    // captions.
    f.behavior->bindCaptionKeys();
    FormDriver driver(&f);
    showPanel(panel, cikis);
    driver.focus(QStringLiteral("txtPanel"));
    driver.key(Qt::Key_Escape);
    if (d.paneliKapatir) {
      EXPECT_FALSE(panel->isVisible()) << d.ad;
      EXPECT_EQ(formExits, 0) << d.ad << ": the form's own button is not pressed";
      // The panel's button is clicked once when it is the way out. With a close button on the
      // title bar, as in the row with "Tamam", the panel closes without a click, and without a
      // button there is nothing to count.
      EXPECT_EQ(panelClicks, d.dugme && d.kapatilir ? 0 : (d.dugme ? 1 : 0)) << d.ad;
      // With the panel gone, Esc leaves the form as always.
      driver.focus(QStringLiteral("txtAd"));
      driver.key(Qt::Key_Escape);
      EXPECT_EQ(formExits, 1) << d.ad;
    } else {
      EXPECT_EQ(panelClicks, 0) << d.ad << ": a choice is never made for the officer";
      EXPECT_EQ(formExits, 1) << d.ad;
    }
  }
}

// A tool window that no form serves (the designer's properties, a palette) closes with Esc; a cell
// being edited in it keeps Esc.
TEST_F(FormBehaviorTest, EscClosesAToolWindowOfItsOwn) {
  QWidget sahip;
  sahip.resize(200, 200);
  auto* arac = new QWidget(&sahip, Qt::Tool);
  auto* kutu = new QLineEdit(arac);
  kutu->setObjectName(QStringLiteral("txtArac"));
  (new QVBoxLayout(arac))->addWidget(kutu);
  sahip.show();
  // There is no FormBehavior in this test, so the key handling has to be installed by itself.
  installFormKeys();
  for (const bool kapatmaDugmesi : {true, false}) {
    // These flags keep the title but leave out the close button, so in the second round Esc must
    // leave the window open. Changing the flags hides a window, which is why it is shown again
    // below.
    if (!kapatmaDugmesi) arac->setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    mvx::ui::test::showActive(arac);
    kutu->setFocus();
    mvx::ui::test::processEvents();
    mvx::ui::test::sendKey(kutu, Qt::Key_Escape);
    mvx::ui::test::processEvents();
    EXPECT_EQ(arac->isVisible(), !kapatmaDugmesi) << kapatmaDugmesi;
  }
}

// Esc with the focus in a list (no item being edited) leaves the form even when a hidden panel's
// button carries "(Esc)": the shown button of the key gets it, a disabled shown one holds it, and
// hidden ones never do.
TEST_F(FormBehaviorTest, EscGoesToTheShownButtonOfTheKeyAndLeavesWhenNoneIsShown) {
  int formExits = 0, panelExits = 0;
  auto* cikis = new QPushButton(QStringLiteral("Çı&kış (Esc)"), &form);
  QObject::connect(cikis, &QPushButton::clicked, [&] { ++formExits; });
  auto* panel = new QWidget(&form);
  auto* panelCikis = new QPushButton(QStringLiteral("Çı&kış (Esc)"), panel);
  QObject::connect(panelCikis, &QPushButton::clicked, [&] { ++panelExits; });
  form.layout()->addWidget(cikis);
  form.layout()->addWidget(panel);
  // Four keys are bound: F2 and F4 from the sample form and Esc from both added buttons. Two
  // buttons may share a key; which one gets it is decided when the key is pressed.
  EXPECT_EQ(form.behavior->bindCaptionKeys(), 4);
  // Hidden only after the binding, so that the panel's button is bound and yet not shown.
  panel->hide();
  FormDriver driver(&form);
  driver.focus("lstSecim");
  driver.key(Qt::Key_Escape);
  EXPECT_EQ(formExits, 1) << "the form's button, though the hidden panel's was bound after it";
  EXPECT_EQ(panelExits, 0);

  panel->show();
  driver.focus("lstSecim");
  driver.key(Qt::Key_Escape);
  EXPECT_EQ(panelExits, 1) << "the panel's button while the panel is shown";

  panel->hide();
  // The form's button is now the only one shown for Esc. Because it is disabled, the key must
  // neither click it nor fall through to closing the form.
  cikis->setEnabled(false);
  driver.focus("lstSecim");
  driver.key(Qt::Key_Escape);
  EXPECT_TRUE(form.isVisible()) << "a shown, disabled button holds the key";
  EXPECT_EQ(formExits, 1);

  cikis->hide();
  driver.focus("lstSecim");
  driver.key(Qt::Key_Escape);
  EXPECT_FALSE(form.isVisible()) << "no shown button of the key: Esc leaves the form";
  // One press of each button in the whole test: the last two Esc keys clicked nothing.
  EXPECT_EQ(formExits + panelExits, 2);
}

TEST_F(FormBehaviorTest, FunctionKeyMovesTheFocusToItsButtonThenClicksIt) {
  // The result is the number of buttons bound, here F2 and F4.
  EXPECT_EQ(form.behavior->bindCaptionKeys(), 2);
  EXPECT_EQ(form.behavior->boundButton(QKeyCombination(Qt::Key_F4)), form.hesapla);
  QStringList events;
  // Leaving txtAd is recorded in the same list as the click, so the list shows which came first.
  // The order matters because a field checks and stores its text when it loses the focus, and a
  // save must come after that.
  FocusOutSpy left(form.ad, [&] { events << "ad bırakıldı"; });
  QObject::connect(form.kaydet, &QPushButton::clicked, [&] {
    events << (form.kaydet->hasFocus() ? "kayıt (odakta)" : "kayıt");
  });
  FormDriver driver(&form);
  driver.focus("txtAd");
  driver.key(Qt::Key_F2);
  EXPECT_EQ(events, (QStringList{"ad bırakıldı", "kayıt (odakta)"}));

  form.kaydet->setEnabled(false);
  driver.focus("txtAd");
  driver.key(Qt::Key_F2);
  EXPECT_EQ(events.size(), 2);  // a disabled button: neither the focus nor a click
  EXPECT_EQ(driver.focusedName(), "txtAd");
}

TEST_F(FormBehaviorTest, EnteringATextFieldSelectsItsWholeText) {
  form.soyad->setText(QStringLiteral("Yılmaz"));
  form.adet->setValue(12);
  FormDriver driver(&form);
  driver.focus("txtAd");
  driver.key(Qt::Key_Return);
  EXPECT_EQ(form.soyad->selectedText(), "Yılmaz");
  // Typing replaces the selected "Yılmaz"; without the selection the letters would be added to it.
  driver.type(QStringLiteral("Öz"));
  EXPECT_EQ(form.soyad->text(), "Öz");

  // Focus given by the program (not by Tab, where the line edit selects by itself).
  form.ad->setText(QStringLiteral("Ali"));
  driver.focus("txtAd");
  EXPECT_EQ(form.ad->selectedText(), "Ali");
  form.behavior->setSelectAllOnEntry(form.ad, false);
  driver.focus("txtSoyad");
  // Clears the selection of the earlier visit, so that it cannot be taken for a new one when the
  // field is entered again.
  form.ad->deselect();
  driver.focus("txtAd");
  EXPECT_FALSE(form.ad->hasSelectedText());
}

TEST_F(FormBehaviorTest, FocusColourIsPaintedOnEntryAndEachFieldGetsItsOwnColourBack) {
  const QColor lightBlue(164, 221, 255);
  // This field gets a background of its own and txtSoyad keeps the inherited one, so both ways of
  // giving a colour back are tested.
  QPalette own = form.ad->palette();
  own.setColor(QPalette::Base, lightBlue);
  form.ad->setPalette(own);
  const QColor inherited = form.soyad->palette().color(QPalette::Base);
  form.behavior->setFocusColourEnabled(true);
  FormDriver driver(&form);

  driver.focus("txtAd");
  EXPECT_EQ(form.ad->palette().color(QPalette::Base), QColor(255, 210, 210));
  driver.key(Qt::Key_Return);
  EXPECT_EQ(form.ad->palette().color(QPalette::Base), lightBlue);
  EXPECT_EQ(form.soyad->palette().color(QPalette::Base), QColor(255, 210, 210));
  driver.key(Qt::Key_Up);
  EXPECT_EQ(form.soyad->palette().color(QPalette::Base), inherited);
  // The field must return to having no palette of its own. Setting the old colour on it would look
  // the same now, but the field would stop following later changes of the inherited palette.
  EXPECT_FALSE(form.soyad->testAttribute(Qt::WA_SetPalette));

  // Switched off for this field alone; the colouring of the form stays on.
  form.behavior->setFocusColour(form.soyad, false);
  driver.key(Qt::Key_Down);
  EXPECT_EQ(form.soyad->palette().color(QPalette::Base), inherited);
}

TEST_F(FormBehaviorTest, FillingUnderTheLoadingGuardIsNoEdit) {
  form.behavior->trackAllChanges();
  {
    // Loading lasts for this scope. Tracking is already on, so only the guard keeps the three
    // changes below from counting as edits.
    FormBehavior::LoadingGuard loading(*form.behavior);
    form.ad->setText(QStringLiteral("Ayşe"));
    form.tur->setCurrentIndex(2);
    form.adet->setValue(9);
    EXPECT_TRUE(form.behavior->isLoading());
  }
  EXPECT_FALSE(form.behavior->isLoading());
  EXPECT_FALSE(form.behavior->isChanged());

  // After the guard has gone, typing counts again, which shows that it only paused the tracking.
  FormDriver driver(&form);
  driver.typeInto("txtSoyad", QStringLiteral("K"));
  EXPECT_TRUE(form.behavior->isChanged());
}

struct LeaveCase {
  Answer answer;
  // What the save handler returns, which decides whether the form may close after Yes.
  bool saveSucceeds;
  // Also decides the expected change mark: a form that closed has no unsaved changes left, and one
  // that stayed open still has them.
  bool closed;
  int saves;
};

class SaveQuestion : public FormBehaviorTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(SaveQuestion, IsAskedBeforeLeavingUnsavedChanges) {
  const LeaveCase c = GetParam();
  int saves = 0;
  form.behavior->setSaveHandler([&] {
    ++saves;
    return c.saveSucceeds;
  });
  form.behavior->trackAllChanges();
  FormDriver driver(&form);
  driver.typeInto("txtAd", QStringLiteral("Veli"));
  // Queued before Esc, because the question is asked while the key is being handled.
  answers.answer(c.answer);
  driver.key(Qt::Key_Escape);

  ASSERT_EQ(answers.messages().size(), 1u);
  const MessageRequest& asked = answers.messages()[0].request;
  EXPECT_EQ(asked.text, "Yapılan değişiklikleri kaydetmek istiyor musunuz?");
  EXPECT_EQ(asked.buttons, Buttons::YesNoCancel);
  EXPECT_EQ(form.isVisible(), !c.closed);
  EXPECT_EQ(saves, c.saves);
  EXPECT_EQ(form.behavior->isChanged(), !c.closed);
}

// Yes closes the form only when the save succeeds; a failed save keeps the form open with its
// changes. No closes it without calling the handler, and Cancel keeps it open, also without a
// save.
INSTANTIATE_TEST_SUITE_P(Answers, SaveQuestion,
                         ::testing::Values(LeaveCase{Answer::Yes, true, true, 1},
                                           LeaveCase{Answer::Yes, false, false, 1},
                                           LeaveCase{Answer::No, true, true, 0},
                                           LeaveCase{Answer::Cancel, true, false, 0}));

TEST_F(FormBehaviorTest, NoQuestionWithoutChanges) {
  FormDriver driver(&form);
  // confirmLeave() answers at once when nothing has changed, without a message.
  EXPECT_TRUE(form.behavior->confirmLeave());
  form.close();
  EXPECT_TRUE(answers.messages().empty());
}

TEST_F(FormBehaviorTest, AQuestionThatNeedsTheWriteRightIsNotAskedWithoutIt) {
  form.behavior->trackAllChanges();
  form.behavior->setSaveQuestionNeedsWriteRight(true);
  FormDriver driver(&form);
  driver.typeInto("txtAd", QStringLiteral("Veli"));
  ASSERT_TRUE(form.behavior->isChanged());
  form.close();  // the title bar's close: no write right, so nothing could be saved
  EXPECT_TRUE(answers.messages().empty());
  EXPECT_FALSE(form.isVisible());

  // With the right the question is asked as usual.
  form.behavior->setWriteRight(true);
  // The close above hid the form, and a new driver brings it up again, so that there is an open
  // form to refuse the next close.
  driver = FormDriver(&form);
  driver.typeInto("txtAd", QStringLiteral("Ayşe"));
  answers.answer(Answer::Cancel);
  form.close();
  EXPECT_EQ(answers.messages().size(), 1u);
  // Cancel stops the title bar's close just as it stops Esc.
  EXPECT_TRUE(form.isVisible());
}

TEST_F(FormBehaviorTest, MissingWriteRightGetsTheStandardRefusal) {
  answers.answer(Answer::Ok);
  // A form has no write right until it is given one, so a form that forgets to set it refuses
  // changes.
  EXPECT_FALSE(form.behavior->requireWriteRight());
  ASSERT_EQ(answers.messages().size(), 1u);
  const MessageRequest& refusal = answers.messages()[0].request;
  EXPECT_EQ(refusal.text, "Değişiklik yapma yetkiniz yok. Lütfen sistem yetkilisi ile görüşünüz");
  EXPECT_EQ(refusal.title, kWriteRefusalTitle);
  EXPECT_EQ(refusal.icon, Icon::Warning);

  form.behavior->setWriteRight(true);
  EXPECT_TRUE(form.behavior->requireWriteRight());
  // The count stays at 1: with the right given, the check passes without a message.
  EXPECT_EQ(answers.messages().size(), 1u);
}

TEST_F(FormBehaviorTest, CentresOverTheGivenWindowWhenShown) {
  QWidget main;
  main.setGeometry(100, 50, 800, 600);
  form.resize(200, 100);
  // Asked for before the form is shown. The position has to be worked out when it is shown, as the
  // size set above may still grow.
  form.behavior->centerOverMainWindow(&main);
  mvx::ui::test::showActive(&form);  // the size is final only now: the form grows to its layout
  EXPECT_GE(form.height(), form.minimumSizeHint().height());
  // One pixel of difference is allowed, because the centre of an even width or height falls
  // between two pixels.
  EXPECT_LE(std::abs(form.frameGeometry().center().x() - main.frameGeometry().center().x()), 1);
  EXPECT_LE(std::abs(form.frameGeometry().center().y() - main.frameGeometry().center().y()), 1);
}

TEST_F(FormBehaviorTest, BehaviourIsFoundFromAnyControlOfTheForm) {
  EXPECT_EQ(FormBehavior::of(form.ad), form.behavior);
  EXPECT_EQ(FormBehavior::of(&form), form.behavior);
  // It is a child of the form but also a window, so the search from it must stop there and not go
  // on to the form's behaviour.
  QDialog other(&form);  // a window of its own
  EXPECT_EQ(FormBehavior::of(&other), nullptr);
}

}  // namespace
