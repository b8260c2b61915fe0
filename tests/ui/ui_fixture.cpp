#include "ui_fixture.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/sound.h"
#include "ui/form_bingo.h"
#include "ui/tivarro_application.h"
#include "ui/ui_globals.h"

namespace uitest {

namespace {
std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

std::string LogsEndingIn(const std::string& root, const std::string& suffix) {
  std::string all;
  for (const auto& e : std::filesystem::recursive_directory_iterator(root)) {
    const std::string name = e.path().filename().string();
    if (name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
      all += ReadAll(e.path());
  }
  return all;
}
}  // namespace

TApplication& App() {
  static int argc = 1;
  static char name[] = "tivarro";
  static char* argv[] = {name, nullptr};
  static TApplication* app = new TApplication(argc, argv);
  return *app;
}

void UiTest::SetUp() {
  App();
  TivarroTest::SetUp();
  MakeInstallFolders();
  Ui_ResetGlobals();
  plat::SetSoundPlayer([this](const std::string& path, std::uint32_t flags) {
    played_.push_back({path, flags});
    return true;
  });
}

void UiTest::TearDown() {
  form_.reset();
  plat::SetSoundPlayer({});
  Ui_ResetGlobals();
  TivarroTest::TearDown();
}

TFormBingo& UiTest::Form() {
  if (!form_) form_ = std::make_unique<TFormBingo>();
  return *form_;
}

void UiTest::CloseForm() { form_.reset(); }

std::string UiTest::DailyLog() const { return LogsEndingIn(root_, ".Txt"); }
std::string UiTest::AppLog() const { return LogsEndingIn(root_, "LogApp.txt"); }

}  // namespace uitest
