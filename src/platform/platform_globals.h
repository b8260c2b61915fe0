// The state of the platform layer, declared in one place: what the program's start (or a test)
// installs in the layer, and the run state of the layer and of its Qt and SDL implementations.
#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/file_faults.h"
#include "platform/keyboard.h"
#include "platform/sound.h"

class QLocalServer;

namespace plat {

class Boxes;

// What the program's start installs, or a test in its place.
struct TPlatformSetup {
  std::string rootFolder;   // the drives' root; empty: TIVARRO_ROOT, else the XDG data folder
  std::string programPath;  // the program file as shown; empty: the running executable
  std::optional<std::vector<std::string>> commandParams;  // unset: the kernel's command line, read once
  Boxes* boxes = nullptr;                                 // nullptr: every box takes its default button
  std::function<DateTime()> clock;                        // empty: the PC's clock
  SoundPlayer soundPlayer;                                // empty: every sound call fails
  KeyboardState keyboard;                                 // a missing query answers false
};
extern TPlatformSetup PlatformSetup;

// The file layer's fault plan and the changes it has counted (platform/file_faults.h).
struct TFileFaultState {
  bool active = false;
  bool stopped = false;
  int counted = 0;
  FileFaultPlan plan;
};
extern TFileFaultState FileFaultState;

// Everything above back to program entry.
void ResetPlatformGlobals();

// The Qt and SDL implementations' run state (platform/qt/qt_globals.cpp).
struct TSoundDevice {
  std::uint32_t device = 0;  // the SDL device of the sound playing; 0: none
  long long endsAt = 0;      // TickMs when its last sample has left the device
};
extern TSoundDevice SdlPlaying;
extern bool SdlAudioUp;                              // SDL's audio subsystem is started
extern int SessionEndPipe[2];                        // the signal handler's wake-up of the loop
extern std::atomic<bool> SessionEndAsked;            // SIGTERM or SIGHUP has come
extern std::unique_ptr<QLocalServer> InstanceServer;  // the single-instance guard's server

// The sound stopped and SDL's audio let go, the guard's server closed, no session end asked; the
// signal pipe stays with the handler installed on it.
void ResetPlatformQtGlobals();

}  // namespace plat
