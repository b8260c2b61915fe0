/*
 * Lets the user edit a SerialSettings in a modal form. Each combo box is filled from the current
 * value, and the settings are written back only after OK, so Cancel leaves them as they were. The
 * texts offered for parity, stop bits and flow control are stored as they stand, so they must
 * match the names the port code looks up.
 */
#include "platform/qt/serial_settings_dialog.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSerialPortInfo>
#include <QStringList>

#include "platform/qt/qt_text.h"

namespace plat {
namespace {

constexpr int kComNames = 8;

// Selects current without regard to case, so "none" finds "None". A value not in the list is shown
// as typed text in an editable box, while a fixed box stays on its first item. The layout hands
// the box to the dialog, which deletes it.
QComboBox* AddChoice(QFormLayout* form, const char* name, const char* label, const QStringList& items,
                     const QString& current, bool editable) {
  auto* box = new QComboBox;
  box->setObjectName(QString::fromLatin1(name));
  box->addItems(items);
  box->setEditable(editable);
  int i = box->findText(current, Qt::MatchFixedString);
  if (i >= 0) box->setCurrentIndex(i);
  else if (editable) box->setCurrentText(current);
  form->addRow(QString::fromLatin1(label), box);
  return box;
}

// COM1 to COM8 are offered whether or not such a line exists, followed by the device paths Qt
// finds.
QStringList PortNames() {
  QStringList names;
  for (int i = 1; i <= kComNames; ++i) names << QStringLiteral("COM%1").arg(i);
  for (const QSerialPortInfo& p : QSerialPortInfo::availablePorts()) names << p.systemLocation();
  return names;
}

}  // namespace

bool ShowSerialSettingsDialog(SerialSettings& settings) {
  QDialog dialog;
  dialog.setWindowTitle(QStringLiteral("ComPort"));
  auto* form = new QFormLayout(&dialog);
  QComboBox* port = AddChoice(form, "Port", "Port", PortNames(), ToQt(settings.port), true);
  // The rates are only suggestions: the box is editable, so 250000 can be typed.
  QComboBox* baud = AddChoice(form, "BaudRate", "Baud rate",
                              {"110", "300", "600", "1200", "2400", "4800", "9600", "14400", "19200", "38400",
                               "57600", "115200"},
                              QString::number(settings.baudRate), true);
  QComboBox* dataBits =
      AddChoice(form, "DataBits", "Data bits", {"5", "6", "7", "8"}, QString::number(settings.dataBits), false);
  QComboBox* stopBits = AddChoice(form, "StopBits", "Stop bits", {"1", "1.5", "2"}, ToQt(settings.stopBits), false);
  QComboBox* parity =
      AddChoice(form, "Parity", "Parity", {"None", "Odd", "Even", "Mark", "Space"}, ToQt(settings.parity), false);
  QComboBox* flow = AddChoice(form, "FlowControl", "Flow control", {"None", "Hardware", "Software"},
                              ToQt(settings.flowControl), false);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  // The button box only emits signals; these two connections end exec with the matching result.
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  form->addRow(buttons);
  // The boxes belong to the dialog, which lives until the return, so they can still be read below.
  if (dialog.exec() != QDialog::Accepted) return false;

  bool ok = false;
  int rate = baud->currentText().trimmed().toInt(&ok);
  // Zero and negative rates are passed over in the same way.
  if (ok && rate > 0) settings.baudRate = rate;  // a rate that is no number keeps the old one
  QString name = port->currentText().trimmed();
  // An emptied port field keeps the old name.
  if (!name.isEmpty()) settings.port = FromQt(name);
  // The box is not editable, so its text is one of the four numbers and the conversion cannot
  // fail.
  settings.dataBits = dataBits->currentText().toInt();
  settings.stopBits = FromQt(stopBits->currentText());
  settings.parity = FromQt(parity->currentText());
  settings.flowControl = FromQt(flow->currentText());
  return true;
}

}  // namespace plat
