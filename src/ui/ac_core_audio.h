// The command core of the Audio menu: each routine changes one audio setting, logs it (the voice
// choice and the mute, word, double, pause and test switches to the daily log, the rest to the
// settings log) and writes the whole Audio.ini. None of them asks for a recalculation of the day.
#pragma once
#include <string>

// Izbor glasa: voice v (the member's Tag reduced modulo 5).
void AcCore_Audio_Glas_Change(int v);

// Folder glasova: the window's folder dialog on the current voice's folder (ac_core_audio_dialog.cpp),
// then VoiceFolderChosen.
void AcCore_Audio_FolderWav();
// The folder the dialog starts on: the current voice's, empty when WAV_ID names no voice.
std::string VoiceFolderStart();
// The dialog's end: a confirmed choice becomes the current voice's folder, cut to 40 characters
// (nothing is stored when WAV_ID names no voice); logged and saved also when cancelled.
void VoiceFolderChosen(bool confirmed, const std::string& chosen);

// Podesavanje glasova: the switches flip their setting.
void AcCore_Audio_Podesi_bMute();
void AcCore_Audio_Podesi_bBroj();
void AcCore_Audio_Podesi_bDuplo();
void AcCore_Audio_Podesi_bPauza();
void AcCore_Audio_Podesi_bLin1();  // line signal
void AcCore_Audio_Podesi_bLin2();  // second-line signal
void AcCore_Audio_Podesi_bLin3();  // bingo signal
// The pause-interval and repeat-count boxes, which log, store and save themselves.
void AcCore_Audio_Podesi_PauzaInterval();
void AcCore_Audio_Podesi_MxPon();

// Sound Type and Sound App: value v (the member's Tag reduced modulo 5 and 4).
void AcCore_Audio_SoundType_Change(int v);
void AcCore_Audio_SoundApp_Change(int v);

// TEST Non stop.
void AcCore_Audio_Test();
