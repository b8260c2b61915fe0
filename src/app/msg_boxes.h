// Every question, notice and number prompt of the program, with one title and one set of answers.
#pragma once
#include <cstdint>
#include <string>

// Answers of the MsgW_ family.
enum : std::uint16_t { MsgW_Yes = 10, MsgW_No = 11 };
// Results of MsgBox_InputInt besides the number.
enum : std::int32_t { InputInt_NotNumber = -1, InputInt_Cancelled = -2 };

int MsgBox_Info(const std::string& text);          // "Bingo", OK; the button code
bool MsgBox_YesNo(const std::string& text);        // Yes focused; true for Yes
bool MsgBox_YesNoDefNo(const std::string& text);   // No focused; true for Yes
int MsgBox_WrongInput(const std::string& text);    // "Pogresan unos!", OK
bool MsgBox_ErrorDlg(const std::string& text);     // the standard error box; true when closed with OK

// Asks until a number in min..max (or 0) is given: the number, -1 for a text that is not a
// number, -2 when cancelled.
std::int32_t MsgBox_InputInt(const std::string& caption, const std::string& prompt, std::int32_t min,
                             std::int32_t max, const std::string& def);

// x and y are not used.
int MsgW_Show(const std::string& text, int x, int y);
std::uint16_t MsgW_YesNo(const std::string& text, int x, int y);
std::uint16_t MsgW_YesNoDefNo(const std::string& text, int x, int y);
