// The frame file Frame.dat for the consoles of the hall, and the site's frame-copy batch.
#pragma once
#include <string>

inline constexpr char cFrameFile_Path[] = "C:\\ZR\\Bingo\\Arh\\Net\\Frame.dat";
inline constexpr char cFrameFile_Bat[] = "C:\\ZR\\Bingo\\Arh\\Bat\\FrameCopy.bat";

// Frame.dat at its fixed path, then the batch while BubTepor.Batch is set.
void FrameToFile_Save();
// The 480-byte image of all frame slots, replaced atomically: a console reading at any moment
// finds the previous or the new image whole. A failure is logged to the program error file.
bool FrameToFile_Write(const std::string& path);
// Starts the batch without waiting, unless its last run is still going; a missing batch is ignored.
void FrameToFile_RunBat();
