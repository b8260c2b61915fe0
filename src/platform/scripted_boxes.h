// Boxes for tests: answers come from a queue, every box shown is recorded.
#pragma once
#include <deque>
#include <string>
#include <vector>

#include "platform/boxes.h"

namespace plat {

class ScriptedBoxes : public Boxes {
 public:
  struct Shown {
    std::string title;
    std::string text;
    BoxButtons buttons = BoxButtons::Ok;
    int defaultButton = kIdOk;
    bool input = false;
  };
  struct InputAnswer {
    bool ok = true;
    std::string text;
  };

  // Answers for Message in order; when empty a box gets its default button.
  std::deque<int> answers;
  // Answers for Input in order; when empty an input is cancelled.
  std::deque<InputAnswer> inputs;
  std::vector<Shown> shown;

  int Message(const BoxRequest& req) override;
  bool Input(const std::string& caption, const std::string& prompt, std::string& value) override;

  void Clear();
};

}  // namespace plat
