/*
 * Turns the current protocol number into one row of constants, so that code building frames asks
 * the row instead of testing protocol numbers. The row is looked up through nProtokol each time,
 * and a change of protocol therefore takes effect at the next call.
 */
#include "link/protocol_table.h"

#include "link/frame_board.h"
#include "link/frame_funds.h"
#include "link/frame_info.h"
#include "link/frame_ranking.h"

namespace {

// Frames 1..8 are built the same way under every protocol; 9 and 10 only under 5 to 9.
#define FRM_BASE FrmINF_Make, FrmCIF_Make, FrmFND_Make, FrmPRO_Make, FrmRL_Make, FrmBUB_Make, FrmBLN_Make, FrmCSL_Make

// A row's position is its protocol number, which is also the byte stored in the protocol file, so
// rows must keep their order. Rows 0 to 4 have lengths and headers for frames 9 and 10 but no
// builders, so a builder must be tested for null before it is called. After the mask come bWide,
// bSuperFunds and nDecMode: only row 9 sets the first and the last, only row 6 the middle one.
const TProtoklRow kRows[kProtoklCount] = {
    {"KORV", {19, 26, 25, 10, 2, 7, 2, 2, 2, 2},
     {0xE1, 0xE2, 0xE3, 0xE4, 0xE5, 0xE0, 0xE7, 0xE8, 0xE3, 0xEA}, 0x7F, 0, 0, 0, {FRM_BASE, nullptr, nullptr}},
    {"UXA", {31, 26, 25, 10, 2, 7, 2, 2, 2, 2},
     {0xF8, 0xE2, 0xEB, 0xE4, 0xE5, 0xE0, 0xE7, 0xE8, 0xE3, 0xEA}, 0xFF, 0, 0, 0, {FRM_BASE, nullptr, nullptr}},
    {"RYX", {19, 26, 25, 10, 2, 7, 2, 2, 2, 2},
     {0xE1, 0xE2, 0xE3, 0xE4, 0xE5, 0xE0, 0xE7, 0xE8, 0xE3, 0xEA}, 0x7F, 0, 0, 0, {FRM_BASE, nullptr, nullptr}},
    {"BOLM", {21, 26, 25, 10, 2, 7, 2, 2, 2, 2},
     {0xE1, 0xE2, 0xE3, 0xE4, 0xE5, 0xE0, 0xE7, 0xE8, 0xE3, 0xEA}, 0x7F, 0, 0, 0, {FRM_BASE, nullptr, nullptr}},
    {"KIF", {26, 26, 26, 32, 33, 7, 10, 10, 2, 2},
     {0xE1, 0xE2, 0xE3, 0xE4, 0xE5, 0xE6, 0xE7, 0xE8, 0xE3, 0xEA}, 0x7F, 0, 0, 0, {FRM_BASE, nullptr, nullptr}},
    {"MUNO", {26, 26, 26, 32, 33, 7, 8, 48, 33, 26},
     {0xE1, 0xE2, 0xE3, 0xE4, 0xE5, 0xE6, 0xEA, 0xE8, 0xE5, 0xE3}, 0x7F, 0, 0, 0,
     {FRM_BASE, FrmRL_Make9P5, FrmFND_Make10P5}},
    {"VETIS", {26, 26, 26, 15, 33, 7, 8, 48, 26, 26},
     {0xE1, 0xE2, 0xE3, 0xE4, 0xE5, 0xE6, 0xEA, 0xE8, 0xD3, 0xC3}, 0x7F, 0, 1, 0,
     {FRM_BASE, FrmFND_Make9, FrmFND_Make10}},
    {"DORP", {26, 26, 26, 32, 33, 7, 8, 48, 26, 26},
     {0xE1, 0xE2, 0xE3, 0xE4, 0xE5, 0xE6, 0xEA, 0xE8, 0xD3, 0xC3}, 0x7F, 0, 0, 0,
     {FRM_BASE, FrmFND_Make9, FrmFND_Make10}},
    {"FELUN", {26, 26, 26, 32, 33, 7, 8, 48, 26, 26},
     {0xE1, 0xE2, 0xE3, 0xE4, 0xE5, 0xE6, 0xEA, 0xE8, 0xD3, 0xC3}, 0x7F, 0, 0, 0,
     {FRM_BASE, FrmFND_Make9, FrmFND_Make10}},
    {"CG", {33, 26, 32, 44, 42, 7, 8, 48, 32, 32},
     {0xE1, 0xE2, 0xE3, 0xE4, 0xE5, 0xE6, 0xEA, 0xE8, 0xD3, 0xC3}, 0x7F, 1, 0, 128,
     {FRM_BASE, FrmFND_Make9, FrmFND_Make10}},
};

#undef FRM_BASE

}  // namespace

const TProtoklRow& ProtocolRowOf(int p) { return kRows[(p >= 0 && p < kProtoklCount) ? p : kProtoklDefault]; }

const TProtoklRow& ProtocolRow() { return ProtocolRowOf(nProtokol); }

// Frames count from 1 and L from 0: frame 4 reads L[3], which is 15 under protocol 6 and 32 under
// protocol 7.
int FrameLength(int n) { return (n >= 1 && n <= kFrameCount) ? ProtocolRow().L[n - 1] : 0; }
