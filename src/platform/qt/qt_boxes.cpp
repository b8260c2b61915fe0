#include "platform/qt/qt_boxes.h"

#include <QCloseEvent>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>

#include "platform/qt/qt_text.h"

namespace plat {
namespace {

struct ButtonCode {
  QMessageBox::StandardButton button;
  int code;
};
constexpr ButtonCode kButtonCodes[] = {
    {QMessageBox::Ok, kIdOk}, {QMessageBox::Cancel, kIdCancel}, {QMessageBox::Yes, kIdYes}, {QMessageBox::No, kIdNo}};

QMessageBox::StandardButtons ButtonsOf(BoxButtons b) {
  switch (b) {
    case BoxButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case BoxButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case BoxButtons::Ok: break;
  }
  return QMessageBox::Ok;
}

QMessageBox::Icon IconOf(BoxIcon i) {
  switch (i) {
    case BoxIcon::Error: return QMessageBox::Critical;
    case BoxIcon::Question: return QMessageBox::Question;
    case BoxIcon::Information: return QMessageBox::Information;
    case BoxIcon::Warning: return QMessageBox::Warning;
    case BoxIcon::None: break;
  }
  return QMessageBox::NoIcon;
}

// A Yes/No box has no Cancel: Escape and the close box leave it open, as on Windows; only a
// button (or its letter) answers it.
class MessageBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    if (AnswerOnly() && e->matches(QKeySequence::Cancel)) {
      e->accept();
      return;
    }
    QMessageBox::keyPressEvent(e);
  }
  void closeEvent(QCloseEvent* e) override {
    if (AnswerOnly() && !clickedButton()) {
      e->ignore();
      return;
    }
    QMessageBox::closeEvent(e);
  }

 private:
  bool AnswerOnly() const { return standardButtons() == (QMessageBox::Yes | QMessageBox::No); }
};

// Windows line ends shown as lines.
QString BoxText(const std::string& text) { return ToQt(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

}  // namespace

int QtBoxes::Message(const BoxRequest& req) {
  MessageBox box(IconOf(req.icon), ToQt(req.title), BoxText(req.text), ButtonsOf(req.buttons));
  box.setTextFormat(Qt::PlainText);  // a "<" in a file name is text, not markup
  for (const ButtonCode& bc : kButtonCodes)
    if (bc.code == req.defaultButton && (box.standardButtons() & bc.button)) box.setDefaultButton(bc.button);
  box.exec();
  QMessageBox::StandardButton pressed = box.standardButton(box.clickedButton());
  for (const ButtonCode& bc : kButtonCodes)
    if (bc.button == pressed) return bc.code;
  // Closed without a button (Escape or the close box): what Windows answers for that box.
  return req.buttons == BoxButtons::OkCancel ? kIdCancel : req.buttons == BoxButtons::YesNo ? kIdNo : kIdOk;
}

bool QtBoxes::Input(const std::string& caption, const std::string& prompt, std::string& value) {
  bool ok = false;
  QString text = QInputDialog::getText(nullptr, ToQt(caption), ToQt(prompt), QLineEdit::Normal, ToQt(value), &ok);
  if (ok) value = FromQt(text);
  return ok;
}

void InstallQtBoxes() {
  static QtBoxes boxes;
  SetBoxes(&boxes);
}

}  // namespace plat
