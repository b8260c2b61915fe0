/*
 * Wires a scripted port to the serial cycle's global state, drives its ticks, and turns what the
 * port wrote and the logs hold into values that tests can compare.
 */
#include "serial_fixture.h"

#include <filesystem>
#include <fstream>

#include "app/folders.h"
#include "link/link_globals.h"
#include "link/serial_cycle.h"
#include "link/serial_tick.h"
#include "platform/win_path.h"

namespace serialtest {

void SerialTest::SetUp() {
  FrameTest::SetUp();
  MakeInstallFolders();
  std::filesystem::create_directories(Host("C:\\ZR\\Bingo") + "/Arh/Net");
  std::filesystem::create_directories(Host("C:\\ZR\\Bingo") + "/Arh/Log");
  AppHalt_Folders_Default();
  AppHalt_FileNames_Make();
  // Assigning a fresh port to port_ drops both callbacks.
  port_.onTxEmpty = [] { SerialTxEmpty(); };
  port_.onError = [this] { PortLost(port_); };
}

bool SerialTest::Tick() { return RunSerialTick(port_); }

void SerialTest::TickConfirmed(int ticks) {
  for (int i = 0; i < ticks; ++i) {
    Tick();
    port_.TxEmpty();
  }
}

std::vector<int> SerialTest::PacketsWritten() const {
  std::vector<int> out;
  for (const auto& w : port_.written) {
    // An empty write or a lone 0x01 gives 0 instead of being skipped, so result indexes match
    // port_.written.
    switch (w.bytes.empty() ? 0 : w.bytes[0]) {
      case 0xE1: out.push_back(1); break;  // information frame first
      case 0xE4: out.push_back(2); break;  // sales frame first
      case 0xE6: out.push_back(3); break;  // drum frame first
      default: out.push_back(0);
    }
  }
  return out;
}

std::vector<std::string> SerialTest::Lines(const std::string& file) const {
  // A name without a backslash is looked up in cwd_; a missing file yields no lines.
  const std::string host = file.find('\\') == std::string::npos ? cwd_ + "/" + file : Host(file);
  std::vector<std::string> lines;
  std::ifstream in(host, std::ios::binary);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// Returns a copy, so take it before a later tick reassembles the packet.
Bytes SerialTest::Packet(int p) { return Bytes(Packets[p], Packets[p] + PacketLen[p]); }

std::vector<std::string> Texts(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  for (const std::string& l : lines) {
    // In "10:20:30> ERR 2" the cut is at 8, and the space at 9 is skipped too; a line with neither
    // separator becomes empty.
    const auto cut = l.find_first_of(" >");
    std::size_t from = cut == std::string::npos ? l.size() : cut + 1;
    if (from < l.size() && l[from] == ' ') ++from;  // "hh:mm:ss> text"
    out.push_back(l.substr(from));
  }
  return out;
}

}  // namespace serialtest
