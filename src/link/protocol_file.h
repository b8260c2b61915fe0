// The board protocol number and its one-byte file ProtklW.cfg.
#pragma once
#include <cstdint>

// The day start's board-protocol step: Protokl_Init.
void BoardProtocolStep();

// Protocol := 8, then the file; a file that cannot be read (or holds no protocol 0..9) is
// written with 8. Sub-type := 2. Returns the protocol.
std::uint8_t Protokl_Init();
// Reads the one byte; true when it was read and names a protocol 0..9.
bool Protokl_Read();
// Replaces the file with the one byte, atomically; true when written.
bool Protokl_Save();
// Protocol := p and saved; numbers above 9 are refused.
void Protokl_Set(int p);
std::uint8_t Protokl_Get();
std::uint8_t Protokl_GetSub();
