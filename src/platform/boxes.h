// Message and input boxes. The window installs the Qt implementation; tests install ScriptedBoxes.
#pragma once
#include <string>

namespace plat {

// Button codes as Windows gives them.
enum BoxCode : int { kIdOk = 1, kIdCancel = 2, kIdYes = 6, kIdNo = 7 };

enum class BoxButtons { Ok, YesNo, OkCancel };
enum class BoxIcon { None, Error, Question, Information, Warning };

struct BoxRequest {
  std::string title;
  std::string text;
  BoxButtons buttons = BoxButtons::Ok;
  BoxIcon icon = BoxIcon::None;
  int defaultButton = kIdOk;  // the focused button
};

class Boxes {
 public:
  virtual ~Boxes() = default;
  // Shows the box modally and returns the button code pressed.
  virtual int Message(const BoxRequest& req) = 0;
  // One-line input dialog preset with value; false when cancelled or closed.
  virtual bool Input(const std::string& caption, const std::string& prompt, std::string& value) = 0;
};

// The boxes in use; never null (a default answers every box with its default button and cancels input).
Boxes& CurrentBoxes();
void SetBoxes(Boxes* boxes);  // nullptr restores the default

}  // namespace plat
