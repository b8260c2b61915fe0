/*
 * Defines the state shared by the Qt-side sound, session-end and single-instance code, and resets
 * it.
 */
#include <SDL.h>

#include <QLocalServer>
#include <type_traits>

#include "platform/platform_globals.h"
#include "platform/qt/sdl_sound.h"
#include "platform/qt/single_instance.h"

namespace plat {

static_assert(std::is_same_v<SDL_AudioDeviceID, std::uint32_t>);

TSoundDevice SdlPlaying;
bool SdlAudioUp = false;
int SessionEndPipe[2] = {-1, -1};
std::atomic<bool> SessionEndAsked{false};
std::unique_ptr<QLocalServer> InstanceServer;

// The pipe stays open: an installed signal handler may still write to it.
void ResetPlatformQtGlobals() {
  ShutdownSdlSound();
  StopServingInstance();
  SessionEndAsked = false;
}

}  // namespace plat
