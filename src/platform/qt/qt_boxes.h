// The message and input boxes on Qt: QMessageBox and QInputDialog, no owner window, each with its
// own event loop so the program's timers keep firing while a box is up.
#pragma once
#include "platform/boxes.h"

namespace plat {

class QtBoxes : public Boxes {
 public:
  int Message(const BoxRequest& req) override;
  bool Input(const std::string& caption, const std::string& prompt, std::string& value) override;
};

// Makes the Qt boxes the current ones (one instance for the program's life).
void InstallQtBoxes();

}  // namespace plat
