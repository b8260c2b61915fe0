/*
 * Loads, saves and edits the audio settings, which live in global variables. One table, kKeys,
 * ties each section and key to the address of its variable, and both reading and writing walk it,
 * so a new setting needs only a new row. Audio_Init sets the defaults before the file is read. The
 * number boxes share RunBox, which changes a variable and then rewrites the file.
 */
#include "voice/audio_settings.h"

#include <cstdint>
#include <cstdlib>
#include <variant>

#include "app/app_globals.h"
#include "app/file_names.h"
#include "app/folders.h"
#include "app/logs.h"
#include "app/msg_boxes.h"
#include "platform/ini_file.h"
#include "platform/program_info.h"

namespace {

// A type of its own lets the variant tell a folder from an ordinary string, so that Read can cut
// the folder to 40 characters; Write stores it as it stands.
struct Folder40 {  // a voice folder, at most 40 characters
  std::string* v;
};
using Value = std::variant<Folder40, std::string*, std::int32_t*, std::uint16_t*, std::uint8_t*>;

struct AudioKey {
  const char* section;
  const char* key;
  Value value;
};

// The file's layout in the order written. The store ignores case, so "WAV_ID" written here is
// the "Wav_ID" read back. Booleans are the std::uint8_t entries.
const AudioKey kKeys[] = {
    {"Audio_Fold", "WAV_Base", Folder40{&Fold_WavBase}},
    {"Audio_Fold", "WAV_ID", &WAV_ID},
    {"Audio_Fold", "Wav0", Folder40{&Fold_Wav[0]}},
    {"Audio_Fold", "Wav1", Folder40{&Fold_Wav[1]}},
    {"Audio_Fold", "Wav2", Folder40{&Fold_Wav[2]}},
    {"Audio_Fold", "Wav3", Folder40{&Fold_Wav[3]}},
    {"Audio_Fold", "Wav4", Folder40{&Fold_Wav[4]}},
    {"AUDIO", "Mute", &bAudio_Mute},
    {"AUDIO", "Lin", &bAudio_Lin},
    {"AUDIO", "Ln2", &bAudio_Ln2},
    {"AUDIO", "Bin", &bAudio_Bin},
    {"AUDIO", "Broj", &bAudio_Broj},
    {"AUDIO", "Duplo", &bAudio_Duplo},
    {"Audio_Pauza", "PauzaInt", &nAudio_Pauza_Interval},
    {"Audio_Pauza", "Pauza", &bAudio_Pauza_Enable},
    {"Audio_Dob", "RptLin", &nAudio_MxRpt_Lin},
    {"Audio_Dob", "RptBin", &nAudio_MxRpt_Bin},
    {"Audio_App", "SoundType", &nAudio_SoundType},
    {"Audio_App", "SoundApp", &nAudio_SoundApp},
    {"Audio_WinAmp", "WinAmp", &sAudio_WinAmp},
    {"Main_Timer", "Interval", &nMainTimer_Interval},
};

// Joins several lambdas into one overload set for std::visit, which does not compile unless every
// alternative of Value is handled. There is no deduction guide, so Cases{...} relies on C++20
// deducing aggregate arguments.
template <class... F>
struct Cases : F... {
  using F::operator()...;
};

// The variable's present value is passed as the fallback, which is how a missing key leaves it
// unchanged. The 16-bit entry keeps only the low bits of what is read: 70000 would arrive as 4464.
void Read(const plat::IniFile& ini, const AudioKey& k) {
  std::visit(Cases{
                 [&](Folder40 f) { *f.v = CutTo40(ini.ReadString(k.section, k.key, *f.v)); },
                 [&](std::string* s) { *s = ini.ReadString(k.section, k.key, *s); },
                 [&](std::int32_t* i) { *i = ini.ReadInteger(k.section, k.key, *i); },
                 [&](std::uint16_t* w) { *w = static_cast<std::uint16_t>(ini.ReadInteger(k.section, k.key, *w)); },
                 [&](std::uint8_t* b) { *b = ini.ReadBool(k.section, k.key, *b != 0) ? 1 : 0; },
             },
             k.value);
}

void Write(plat::IniEdit& ini, const AudioKey& k) {
  std::visit(Cases{
                 [&](Folder40 f) { ini.WriteString(k.section, k.key, *f.v); },
                 [&](std::string* s) { ini.WriteString(k.section, k.key, *s); },
                 [&](std::int32_t* i) { ini.WriteInteger(k.section, k.key, *i); },
                 [&](std::uint16_t* w) { ini.WriteInteger(k.section, k.key, *w); },
                 [&](std::uint8_t* b) { ini.WriteBool(k.section, k.key, *b != 0); },
             },
             k.value);
}

// One number box: the answer is stored (and the file saved) only when it reaches storeFrom.
struct NumberBox {
  const char* caption;
  const char* prompt;
  std::int32_t min, max;
  std::size_t defaultCut;  // characters of the current value offered as the default text
  std::int32_t storeFrom;
  std::int32_t modulo;  // the stored value is abs(answer) mod this
  const char* logName;
  // Functions rather than a pointer to the variable, because the settings differ in width and one
  // answer may set two of them.
  std::int32_t (*current)();
  void (*store)(std::int32_t);
};

// The first log line holds the raw answer, the last the value in force, so a refused answer shows
// as two different numbers unless it equals the old value.
void RunBox(const NumberBox& b) {
  const std::int32_t r =
      MsgBox_InputInt(b.caption, b.prompt, b.min, b.max, std::to_string(b.current()).substr(0, b.defaultCut));
  LogW_Setup(b.logName + std::to_string(r));
  if (r >= b.storeFrom) {
    // Each box's modulo is its max plus one, so an answer within the limits is stored unchanged:
    // 250 % 10001 = 250 for the pause, 5 % 6 = 5 for the repeats.
    b.store(std::abs(r) % b.modulo);
    Audio_SaveIni();
  }
  LogW_Setup(b.logName + std::to_string(b.current()));
}

// An answer of 0 is within the box's limits but below storeFrom, so it leaves the old pause in
// place. The cast to 16 bits loses nothing, since the stored value is at most 10000.
const NumberBox kPauza = {
    "Audio Pauza Interval", "Unesite interval pauze: ", 0, 10000, 6, 1, 10001, "nAudio_Pauza_Interval = ",
    [] { return std::int32_t{nAudio_Pauza_Interval}; },
    [](std::int32_t v) { nAudio_Pauza_Interval = static_cast<std::uint16_t>(v); }};
const NumberBox kMaxRpt = {
    "Max Broj Ponavljanja", "Unesite maksimalni broj ponavljanja: ", 1, 5, 2, 1, 6, "nAudio_MxRpt_Lin = ",
    [] { return nAudio_MxRpt_Lin; },
    [](std::int32_t v) { nAudio_MxRpt_Lin = nAudio_MxRpt_Bin = v; }};
const NumberBox kMainTimer = {
    "Main Timer Interval", "Unesite interval za Main Timer: ", 100, 10000, 6, 100, 10001, "MainTimer.Interval = ",
    [] { return nMainTimer_Interval; },
    [](std::int32_t v) { nMainTimer_Interval = v; }};

}  // namespace

std::string AudioIniPath(const std::string& name) {
  return Files_ChangeExtLower(Files_SameFolder(plat::ProgramPath(), name), ".ini");
}

void Audio_Init() {
  // Must come before the read, which falls back on present values. It leaves the voice folders and
  // WAV_ID alone, so those need their starting values before Audio_Init is called.
  Audio_Defaults();
  if (Files_Exists(AudioIniPath()))
    Audio_ReadIni();
  else
    Audio_SaveIni();
}

void Audio_ReadIni(const std::string& name) {
  const plat::IniFile ini(AudioIniPath(name));
  for (const AudioKey& k : kKeys) Read(ini, k);
}

void Audio_SaveIni(const std::string& name) {
  plat::IniEdit ini(AudioIniPath(name));
  for (const AudioKey& k : kKeys) Write(ini, k);
  ini.Save();
}

void Audio_SetPauza() { RunBox(kPauza); }
void Audio_SetMaxRpt() { RunBox(kMaxRpt); }
void Audio_SetMainTimer() { RunBox(kMainTimer); }
