/*
 * Sends each box to the installed implementation, or to a silent default, so that code asking a
 * question also runs without a window. The scripted boxes record each request, then hand out
 * prepared answers in order.
 */
#include "platform/boxes.h"

#include "platform/platform_globals.h"
#include "platform/scripted_boxes.h"

namespace plat {
namespace {
// Without a window: every box takes its default button, every input is cancelled.
class DefaultBoxes : public Boxes {
 public:
  int Message(const BoxRequest& req) override { return req.defaultButton; }
  bool Input(const std::string&, const std::string&, std::string&) override { return false; }
};

DefaultBoxes gDefault;
}  // namespace

Boxes& CurrentBoxes() { return PlatformSetup.boxes ? *PlatformSetup.boxes : gDefault; }
// Only the pointer is kept: the object must outlive its use here.
void SetBoxes(Boxes* boxes) { PlatformSetup.boxes = boxes; }

int ScriptedBoxes::Message(const BoxRequest& req) {
  // Recorded before the answers are looked at, so a box without a prepared answer is listed too.
  shown.push_back({req.title, req.text, req.buttons, req.defaultButton, false});
  if (answers.empty()) return req.defaultButton;
  int a = answers.front();
  answers.pop_front();
  return a;
}

bool ScriptedBoxes::Input(const std::string& caption, const std::string& prompt, std::string& value) {
  shown.push_back({caption, prompt, BoxButtons::OkCancel, kIdOk, true});
  if (inputs.empty()) return false;
  InputAnswer a = inputs.front();
  inputs.pop_front();
  // A cancelled input leaves the caller's value as it was.
  if (a.ok) value = a.text;
  return a.ok;
}

void ScriptedBoxes::Clear() {
  answers.clear();
  inputs.clear();
  shown.clear();
}

}  // namespace plat
