/*
 * Drives the message and input box helpers against scripted boxes, which record every request and
 * take their answers from queues filled beforehand. A message box that finds its queue empty
 * answers with its default button, and several tests rely on this. Tests that need more detail
 * install a derived box object for a while and then put the fixture's own back.
 */
#include <gtest/gtest.h>

#include "app/msg_boxes.h"
#include "support/fixture.h"

namespace {

using plat::BoxButtons;

// The scripted boxes that also keep the icon of each box.
class IconBoxes : public plat::ScriptedBoxes {
 public:
  std::vector<plat::BoxIcon> icons;
  int Message(const plat::BoxRequest& req) override {
    icons.push_back(req.icon);
    return ScriptedBoxes::Message(req);
  }
};

class MsgBoxesTest : public testsupport::TivarroTest {
 protected:
  // Queues accepted entries, one for each input round; an entry with false stands for a cancelled
  // input.
  void Type(std::initializer_list<const char*> texts) {
    for (const char* t : texts) boxes_.inputs.push_back({true, t});
  }
  void Cancel() { boxes_.inputs.push_back({false, ""}); }
  // Titles of the message boxes shown (inputs left out).
  std::vector<std::string> MessageTexts() const {
    std::vector<std::string> out;
    for (const auto& s : boxes_.shown)
      if (!s.input) out.push_back(s.title + "|" + s.text);
    return out;
  }
  std::size_t Inputs() const {
    std::size_t n = 0;
    for (const auto& s : boxes_.shown) n += s.input;
    return n;
  }
};

TEST_F(MsgBoxesTest, PlainBoxes) {
  EXPECT_EQ(MsgBox_Info("Poruka"), plat::kIdOk);
  // Two answers serve the next two questions; the third finds the queue empty and gets its
  // default, No.
  boxes_.answers = {plat::kIdYes, plat::kIdNo};
  EXPECT_TRUE(MsgBox_YesNo("Da?"));
  EXPECT_FALSE(MsgBox_YesNo("Da?"));
  EXPECT_FALSE(MsgBox_YesNoDefNo("Ne?"));  // Enter at once: the focused No
  MsgBox_WrongInput("Pogresno");
  // Stops the test here if boxes are missing, as the indexing below would run past the end.
  ASSERT_EQ(boxes_.shown.size(), 5u);
  const auto& s = boxes_.shown;
  EXPECT_EQ(s[0].title, "Bingo");
  EXPECT_EQ(s[0].text, "Poruka");
  EXPECT_EQ(s[0].buttons, BoxButtons::Ok);
  EXPECT_EQ(s[1].buttons, BoxButtons::YesNo);
  EXPECT_EQ(s[1].defaultButton, plat::kIdYes);
  EXPECT_EQ(s[3].title, "Bingo");
  EXPECT_EQ(s[3].defaultButton, plat::kIdNo);
  EXPECT_EQ(s[4].title, "Pogresan unos!");
  EXPECT_EQ(s[4].buttons, BoxButtons::Ok);
}

TEST_F(MsgBoxesTest, SecondFamilyAnswersTenAndEleven) {
  // Three answers for four questions, so the last one falls to its default. Yes comes back as 10
  // and No as 11, not as the platform's button ids.
  boxes_.answers = {plat::kIdYes, plat::kIdNo, plat::kIdYes};
  EXPECT_EQ(MsgW_YesNo("a", 10, 20), MsgW_Yes);
  EXPECT_EQ(MsgW_YesNo("a", 10, 20), 11);
  EXPECT_EQ(MsgW_YesNoDefNo("b", 0, 0), 10);
  EXPECT_EQ(MsgW_YesNoDefNo("b", 0, 0), 11);  // default No
  EXPECT_EQ(boxes_.shown[3].defaultButton, plat::kIdNo);
  EXPECT_EQ(MsgW_Show("c", 1, 2), plat::kIdOk);
  EXPECT_EQ(boxes_.shown.back().title, "Bingo");
}

TEST_F(MsgBoxesTest, ErrorDialog) {
  IconBoxes icons;
  plat::SetBoxes(&icons);
  EXPECT_TRUE(MsgBox_ErrorDlg("Pogresan unos"));
  icons.answers = {plat::kIdCancel};
  EXPECT_FALSE(MsgBox_ErrorDlg("x"));
  // The local object must be uninstalled before it goes out of scope. This stands ahead of the
  // ASSERT, which returns early on failure and would otherwise leave a dangling pointer installed.
  plat::SetBoxes(&boxes_);
  ASSERT_EQ(icons.icons.size(), 2u);
  EXPECT_EQ(icons.icons[0], plat::BoxIcon::Error);
  EXPECT_EQ(icons.shown[0].title, "Error");
}

TEST_F(MsgBoxesTest, InputIntOutOfRangeAsksAgainWithErrorBox) {
  Type({"7", "3"});
  EXPECT_EQ(MsgBox_InputInt("Cap", "Broj:", 1, 5, "2"), 3);
  EXPECT_EQ(Inputs(), 2u);
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Error|Pogresan unos"});
}

TEST_F(MsgBoxesTest, InputIntZeroBelowMinAsksAgainSilently) {
  // Zero is below the minimum of 1, yet unlike the 7 in the test above it brings up no error box.
  Type({"0", "4"});
  EXPECT_EQ(MsgBox_InputInt("Cap", "Broj:", 1, 5, ""), 4);
  EXPECT_EQ(Inputs(), 2u);
  EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(MsgBoxesTest, InputIntResults) {
  struct Case {
    std::vector<plat::ScriptedBoxes::InputAnswer> answers;
    std::int32_t min, max, want;
  };
  // Text that is no number ends the call at once with -1, whereas a number out of range asks
  // again: 9 in 1..5 is refused, and the cancel that follows gives -2. Zero is an ordinary result
  // when the range includes it. " $10" is hexadecimal after a leading blank, hence 16.
  const Case cases[] = {
      {{{true, "abc"}}, 1, 5, InputInt_NotNumber},
      {{{true, ""}}, 1, 5, -1},        // an empty text is not a number
      {{{false, ""}}, 1, 5, InputInt_Cancelled},
      {{{true, "9"}, {false, ""}}, 1, 5, -2},  // refused, then cancelled
      {{{true, "0"}}, 0, 10000, 0},
      {{{true, "10000"}}, 0, 10000, 10000},
      {{{true, " $10"}}, 0, 100, 16},
  };
  for (const auto& c : cases) {
    boxes_.Clear();
    boxes_.inputs.assign(c.answers.begin(), c.answers.end());
    EXPECT_EQ(MsgBox_InputInt("C", "P", c.min, c.max, "1"), c.want) << c.answers.front().text;
  }
}

// Each round starts from the given default, not from the last entry.
class PresetBoxes : public plat::ScriptedBoxes {
 public:
  std::vector<std::string> presets;
  bool Input(const std::string& caption, const std::string& prompt, std::string& value) override {
    // On entry value holds the preset; the base call then puts the typed text there, so it has to
    // be recorded first.
    presets.push_back(value);
    return ScriptedBoxes::Input(caption, prompt, value);
  }
};

TEST_F(MsgBoxesTest, InputIntPresetsTheDefaultEveryRound) {
  PresetBoxes p;
  // 77 is refused with an error box and 0 silently, so both ways of asking again are covered
  // before 5 is accepted.
  p.inputs = {{true, "77"}, {true, "0"}, {true, "5"}};
  plat::SetBoxes(&p);
  EXPECT_EQ(MsgBox_InputInt("Tiket", "Broj tiketa:", 1, 10, "3"), 5);
  plat::SetBoxes(&boxes_);
  EXPECT_EQ(p.presets, (std::vector<std::string>{"3", "3", "3"}));
  EXPECT_EQ(p.shown[0].title, "Tiket");
  EXPECT_EQ(p.shown[0].text, "Broj tiketa:");
}

}  // namespace
