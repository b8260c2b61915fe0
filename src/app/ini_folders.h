// The program's INI file (its own path with ".ini", lower case): folder and file-name overrides.
#pragma once
#include <string>

// An empty path means the running program. A missing file or key keeps the current value.
void INI_Folders_Read(const std::string& path = "");
// Writes "Folders", "FilesNET", "FilesCFG" and "FilesREP"; throws the INI store's error when a
// value cannot be written.
void INI_Folders_Write(const std::string& path = "");
