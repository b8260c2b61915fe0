// The running program: its file in Windows form when below the root, its command line.
#pragma once
#include <string>
#include <vector>

namespace plat {

// The running executable's real path, in Windows form when it lies below the root.
std::string ProgramPath();
void SetProgramPath(const std::string& path);  // tests; empty restores the real one

// The parameters after the program name.
const std::vector<std::string>& CommandParams();
void SetCommandParams(std::vector<std::string> params);

}  // namespace plat
