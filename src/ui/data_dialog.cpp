/*
 * Builds the common parts of the option and rules dialogs and filters their keys. A derived form
 * creates its labels and fields at fixed positions, adds the buttons last and then calls
 * WatchKeys, after which eventFilter sees key presses before the watched widgets do. The OK button
 * reaches the form's own cmdOKClick, while cancelling ends in reject.
 */
#include "ui/data_dialog.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/dialog_keys.h"

// Measures with the application's line edit font, so a form can size its cells before any edit
// exists.
int TextWidth(const QString& text) { return QFontMetrics(QApplication::font("QLineEdit")).horizontalAdvance(text); }

// The frame, the text margins and the cursor of a line edit.
int EditWidth(const QString& text) { return TextWidth(text) + 10; }

QString WidestDigits(int n) { return QString(n, QChar('8')); }

QColor SkyBlueColour() { return QColor(0xA6, 0xCA, 0xF0); }
QColor CreamColour() { return QColor(0xFF, 0xFB, 0xF0); }
QColor GreyColour() { return QColor(0xC0, 0xC0, 0xC0); }

TDataDialog::TDataDialog(const char* name, const char* caption, int width, int height, bool skyBlue) {
  setObjectName(QString::fromLatin1(name));
  setWindowTitle(QString::fromLatin1(caption));
  setFixedSize(width, height);
  if (skyBlue) {
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, SkyBlueColour());
    setPalette(pal);
  }
}

void TDataDialog::cmdCancelClick() { reject(); }

QLabel* TDataDialog::Title(const char* text, const QRect& at) {
  QLabel* l = Text("LabelTitleForm", QString::fromLatin1(text), at);
  l->setAlignment(Qt::AlignCenter);
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
  return l;
}

QLabel* TDataDialog::Text(const QString& name, const QString& text, const QRect& at) {
  auto* l = new QLabel(this);
  l->setObjectName(name);
  // Plain text keeps Qt from reading a text with "<" in it as rich text.
  l->setTextFormat(Qt::PlainText);
  l->setText(text);
  l->setGeometry(at);
  l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  return l;
}

QLineEdit* TDataDialog::Field(const QString& name, int maxLen, const QRect& at, bool number) {
  auto* e = new QLineEdit(this);
  e->setObjectName(name);
  e->setMaxLength(maxLen);
  e->setGeometry(at);
  if (number) {
    e->setAlignment(Qt::AlignRight);
    // MakeNumberField also installs the select-on-entry behaviour, so both kinds of field are
    // selected whole when entered.
    MakeNumberField(e);
  } else {
    SelectWholeOnEntry(e);
  }
  return e;
}

void TDataDialog::Buttons(int x, int y) {
  auto* ok = new QPushButton("&DA", this);
  ok->setObjectName("cmdOK");
  ok->setToolTip("Prihvati unete vrednosti");
  ok->setGeometry(x, y, 80, 28);
  connect(ok, &QPushButton::clicked, this, [this] { cmdOKClick(); });
  auto* cancel = new QPushButton("&NE", this);
  cancel->setObjectName("cmdCancel");
  cancel->setToolTip("Otkazi unete vrednosti");
  cancel->setGeometry(x + 92, y, 80, 28);
  connect(cancel, &QPushButton::clicked, this, [this] { cmdCancelClick(); });
  for (QPushButton* b : {ok, cancel}) b->setAutoDefault(false);  // Enter never presses a button
}

// Only children that exist now are found, so a field added after this call would miss Enter, Esc
// and the digit filter.
void TDataDialog::WatchKeys() {
  installEventFilter(this);
  for (QWidget* w : findChildren<QWidget*>())
    if (w->focusPolicy() != Qt::NoFocus) w->installEventFilter(this);
}

bool TDataDialog::eventFilter(QObject* obj, QEvent* e) {
  // Enter and Esc are handled for every watched widget, other keys only for number fields. There
  // "7" goes on to the edit and "x" is swallowed, while in a name field both arrive. For a widget
  // that is no line edit the cast gives null, which IsNumberField answers with false.
  if (e->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(e);
    const bool moveOrCancel = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Escape;
    // Other keys reach a check box, a button or a name as typed: space still ticks and presses.
    if ((moveOrCancel || IsNumberField(qobject_cast<const QLineEdit*>(obj))) &&
        NumberDialogKey(
            obj, k, [this] { focusNextChild(); }, [this] { cmdCancelClick(); }))
      return true;
  }
  return QDialog::eventFilter(obj, e);
}
