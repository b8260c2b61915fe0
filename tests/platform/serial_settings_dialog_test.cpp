/*
 * Drives the modal serial settings dialog from within its own event loop. Each round first queues
 * an action with WhenUp, then makes the blocking ShowSerialSettingsDialog call, during which the
 * action edits the boxes and closes the dialog. The same settings object goes through all rounds,
 * so later checks build on earlier results.
 */
#include "platform/qt/serial_settings_dialog.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <functional>

#include "support/qt_app.h"

namespace {

void WhenUp(std::function<void(QDialog*)> act) { testsupport::WhenModal<QDialog>(std::move(act)); }

// The names are the boxes' object names. findChild gives null when none matches and callers use
// the result directly, so names must agree with the dialog.
QComboBox* Box(QDialog* d, const char* name) { return d->findChild<QComboBox*>(QString::fromLatin1(name)); }

TEST(SerialSettingsDialogTest, ShowsTheSettingsAndTakesThemOnlyOnOk) {
  testsupport::QtApp();
  plat::SerialSettings s;
  s.parity = "Even";
  QString shownPort, shownBaud, shownParity;
  WhenUp([&](QDialog* d) {
    shownPort = Box(d, "Port")->currentText();
    shownBaud = Box(d, "BaudRate")->currentText();
    shownParity = Box(d, "Parity")->currentText();
    Box(d, "Port")->setCurrentText("/dev/ttyUSB0");
    Box(d, "BaudRate")->setCurrentText("19200");
    Box(d, "StopBits")->setCurrentIndex(2);
    d->accept();
  });
  EXPECT_TRUE(plat::ShowSerialSettingsDialog(s));
  EXPECT_EQ(shownPort, "COM1");
  EXPECT_EQ(shownBaud, "9600");
  EXPECT_EQ(shownParity, "Even");
  EXPECT_EQ(s.port, "/dev/ttyUSB0");
  EXPECT_EQ(s.baudRate, 19200);
  EXPECT_EQ(s.stopBits, "2");
  EXPECT_EQ(s.dataBits, 8);

  // Text that is no number keeps the old rate of 19200, and OK still returns true.
  WhenUp([](QDialog* d) {
    Box(d, "BaudRate")->setCurrentText("fast");
    d->accept();
  });
  EXPECT_TRUE(plat::ShowSerialSettingsDialog(s));
  EXPECT_EQ(s.baudRate, 19200);

  WhenUp([](QDialog* d) {
    Box(d, "Port")->setCurrentText("COM2");
    d->reject();
  });
  EXPECT_FALSE(plat::ShowSerialSettingsDialog(s));
  EXPECT_EQ(s.port, "/dev/ttyUSB0");
}

}  // namespace
