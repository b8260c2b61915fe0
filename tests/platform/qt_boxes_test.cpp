/*
 * Opens real modal boxes and checks what they show and what they answer. Message and Input return
 * only once their box is closed, so a test first hands an action to WhenShown and then makes the
 * call. The action runs while the box is up, notes what it shows and answers it; the test compares
 * the notes after the call has returned.
 */
#include "platform/qt/qt_boxes.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QInputDialog>
#include <QKeyEvent>
#include <QTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <functional>

#include "support/qt_app.h"

namespace {

// Copies of what a box showed, taken by the action while the box is up and compared after the
// call.
struct SeenBox {
  QString title;
  QString text;
  QMessageBox::StandardButtons buttons;
  QMessageBox::StandardButton focused = QMessageBox::NoButton;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  // Starts as true, so an action that never ran fails the check for a box without a parent.
  bool hasParent = true;
};

// Three ticks under the box before it is answered.
constexpr int kTicksUnderBox = 3;

// Has to come before the call that opens the box, which blocks until the box is answered. W is the
// dialog class to wait for.
template <class W>
void WhenShown(std::function<void(W*)> act) {
  testsupport::WhenModal<W>(std::move(act), kTicksUnderBox);
}

class QtBoxesTest : public ::testing::Test {
 protected:
  // Qt widgets can only be made once a QApplication exists.
  void SetUp() override { testsupport::QtApp(); }
  plat::QtBoxes boxes_;
};

TEST_F(QtBoxesTest, MessageShowsTitleTextButtonsDefaultAndIconAndReturnsThePressedButton) {
  // In both YesNo rows the pressed button is not the default one, so the result must come from the
  // press: the first row focuses No, presses Yes and expects kIdYes.
  struct Case {
    plat::BoxButtons buttons;
    plat::BoxIcon icon;
    int defaultButton;
    QMessageBox::StandardButton press;
    QMessageBox::StandardButtons shownButtons;
    QMessageBox::StandardButton focused;
    QMessageBox::Icon shownIcon;
    int result;
  } cases[] = {
      {plat::BoxButtons::YesNo, plat::BoxIcon::Question, plat::kIdNo, QMessageBox::Yes,
       QMessageBox::Yes | QMessageBox::No, QMessageBox::No, QMessageBox::Question, plat::kIdYes},
      {plat::BoxButtons::YesNo, plat::BoxIcon::Warning, plat::kIdYes, QMessageBox::No,
       QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, QMessageBox::Warning, plat::kIdNo},
      {plat::BoxButtons::Ok, plat::BoxIcon::None, plat::kIdOk, QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok,
       QMessageBox::NoIcon, plat::kIdOk},
      {plat::BoxButtons::OkCancel, plat::BoxIcon::Error, plat::kIdCancel, QMessageBox::Cancel,
       QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel, QMessageBox::Critical, plat::kIdCancel},
      {plat::BoxButtons::OkCancel, plat::BoxIcon::Information, plat::kIdOk, QMessageBox::Ok,
       QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok, QMessageBox::Information, plat::kIdOk},
  };
  for (const Case& c : cases) {
    SeenBox seen;
    QMessageBox::StandardButton press = c.press;
    WhenShown<QMessageBox>([&seen, press](QMessageBox* box) {
      seen.title = box->windowTitle();
      seen.text = box->text();
      seen.buttons = box->standardButtons();
      // defaultButton() gives the push button; standardButton() turns it back into the enum value
      // the table holds.
      seen.focused = box->standardButton(box->defaultButton());
      seen.icon = box->icon();
      seen.hasParent = box->parentWidget() != nullptr;
      box->button(press)->click();
    });
    plat::BoxRequest req;
    req.title = "Bingo";
    req.text = "Ucitan  je: <C:\\ZR\\x>\r\nDa?";
    req.buttons = c.buttons;
    req.icon = c.icon;
    req.defaultButton = c.defaultButton;
    EXPECT_EQ(boxes_.Message(req), c.result);
    EXPECT_EQ(seen.title, "Bingo");
    // The double blank and the angle brackets stay as they were, while CR LF arrives as a single
    // LF.
    EXPECT_EQ(seen.text, "Ucitan  je: <C:\\ZR\\x>\nDa?");
    EXPECT_EQ(seen.buttons, c.shownButtons);
    EXPECT_EQ(seen.focused, c.focused);
    EXPECT_EQ(seen.icon, c.shownIcon);
    EXPECT_FALSE(seen.hasParent);
  }
}

TEST_F(QtBoxesTest, EscapeAnswersAsWindowsDoes) {
  struct Case {
    plat::BoxButtons buttons;
    int result;
  } cases[] = {{plat::BoxButtons::Ok, plat::kIdOk}, {plat::BoxButtons::OkCancel, plat::kIdCancel}};
  for (const Case& c : cases) {
    // reject() is what a QDialog does on Escape. A box with OK alone still answers kIdOk; with a
    // Cancel button the answer is kIdCancel.
    WhenShown<QMessageBox>([](QMessageBox* box) { box->reject(); });
    plat::BoxRequest req;
    req.buttons = c.buttons;
    EXPECT_EQ(boxes_.Message(req), c.result);
  }
}

// A key as the keyboard gives it: to the focused button first, then up to the box.
void PressKey(QMessageBox* box, int key, const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  // sendEvent delivers the event before it returns, so a local QKeyEvent is enough.
  QApplication::sendEvent(box->focusWidget() ? box->focusWidget() : box, &press);
}

TEST_F(QtBoxesTest, YesNoBoxIsAnsweredOnlyByItsButtons) {
  // Escape and the close box do nothing (there is no Cancel); Y and N answer as the buttons do,
  // Enter as the focused one.
  struct Case {
    // Y is tried with No focused and N with Yes focused, so the letter has to win over the focus.
    // Enter is tried with both defaults, because its answer has to follow the focus.
    int key;
    const char* text;
    int defaultButton;
    int result;
  } cases[] = {{Qt::Key_Y, "y", plat::kIdNo, plat::kIdYes},
               {Qt::Key_N, "n", plat::kIdYes, plat::kIdNo},
               {Qt::Key_Return, "\r", plat::kIdNo, plat::kIdNo},  // Enter presses the focused button
               {Qt::Key_Return, "\r", plat::kIdYes, plat::kIdYes}};
  for (const Case& c : cases) {
    // Stays false if Escape or close() ended the box: the timer below is tied to the box and does
    // not fire once that is destroyed, and a box that is only hidden reports itself as not
    // visible.
    bool openAfterEscapeAndClose = false;
    WhenShown<QMessageBox>([&openAfterEscapeAndClose, c](QMessageBox* box) {
      PressKey(box, Qt::Key_Escape);
      box->close();
      // A button's click is animated: look once it would have landed.
      QTimer::singleShot(400, box, [&openAfterEscapeAndClose, c, box] {
        openAfterEscapeAndClose = box->isVisible();
        PressKey(box, c.key, QString::fromLatin1(c.text));
      });
    });
    plat::BoxRequest req;
    req.title = "Bingo";
    req.buttons = plat::BoxButtons::YesNo;
    req.defaultButton = c.defaultButton;
    EXPECT_EQ(boxes_.Message(req), c.result) << c.text;
    EXPECT_TRUE(openAfterEscapeAndClose) << c.text;
  }
}

TEST_F(QtBoxesTest, InputPresetAcceptAndCancel) {
  SeenBox seen;
  QString preset;
  WhenShown<QInputDialog>([&seen, &preset](QInputDialog* d) {
    seen.title = d->windowTitle();
    seen.text = d->labelText();
    // Read before the next line overwrites it, to catch the "5" passed in through value.
    preset = d->textValue();
    d->setTextValue(QStringLiteral("12"));
    d->accept();
  });
  // Goes in as the preset and comes out as the accepted text.
  std::string value = "5";
  EXPECT_TRUE(boxes_.Input("Broj", "Unesi broj:", value));
  EXPECT_EQ(value, "12");
  EXPECT_EQ(seen.title, "Broj");
  EXPECT_EQ(seen.text, "Unesi broj:");
  EXPECT_EQ(preset, "5");

  WhenShown<QInputDialog>([](QInputDialog* d) {
    // The text is changed before the cancel, so a value still at "12" shows that a cancelled input
    // is dropped.
    d->setTextValue(QStringLiteral("99"));
    d->reject();
  });
  EXPECT_FALSE(boxes_.Input("Broj", "Unesi broj:", value));
  EXPECT_EQ(value, "12");
}

TEST_F(QtBoxesTest, InstallMakesThemCurrent) {
  plat::InstallQtBoxes();
  // A pointer dynamic_cast gives null for an object of another type, so this checks the class of
  // the current boxes and not just that some are set.
  EXPECT_NE(dynamic_cast<plat::QtBoxes*>(&plat::CurrentBoxes()), nullptr);
  // The current boxes are shared state that outlasts this test, so the installed ones are taken
  // out again.
  plat::SetBoxes(nullptr);
}

}  // namespace
