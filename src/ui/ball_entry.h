// Ball entry without widgets: which keys the ball field takes, and what Enter does with its text.
#pragma once
#include <string>

inline constexpr char cKey_Back = '\b';

// The ball field's key rule: true when key ch may go into a field that holds text.
bool BallFieldKeyAccepted(const std::string& text, char ch);
// The number the field's spin control reads from text: the whole number clamped to -90..90, 0 when
// the text is no number.
int SpinNumber(const std::string& text);

enum class TKugResult { Accepted, Refused };
// Enter in the ball field with text t (upper case) and number n. Accepted: logged, in the day record
// and recalculated (the caller refreshes the window). Refused: PRO_RowCmd set and the command or
// the wrong-input box of t's first character run. The caller empties the field either way.
TKugResult EnterBall(const std::string& t, int n);
