// The menu's check marks as the state gives them.
#include "ui/menu_state.h"

#include <algorithm>

#include "app/config_record.h"
#include "day/day_globals.h"
#include "support/fixture.h"

namespace {

// Writes fields of the global CFG and DG records and checks which menu entries they mark. For a
// group, GroupMemberToCheck gives the index of the member to mark, or -1 to leave the group as it
// is; a switch answers through its own checked function. The two helpers find groups and switches
// by action name, so their position in the tables doesn't matter.
class MenuStateTest : public testsupport::TivarroTest {
 protected:
  static const TMenuGroup& Group(const std::string& firstMember) {
    const auto& gs = MenuGroups();
    return *std::find_if(gs.begin(), gs.end(), [&](const TMenuGroup& g) { return g.members[0] == firstMember; });
  }
  static bool Switch(const std::string& action) {
    for (const TMenuSwitch& s : MenuSwitches())
      if (action == s.action) return s.checked();
    // An unknown name records a failure as well, so a mistyped action can't pass an EXPECT_FALSE
    // through the false returned below.
    ADD_FAILURE() << action;
    return false;
  }
};

TEST_F(MenuStateTest, GameMenuCountsDownAndSkipsTheUnplayedGames) {
  const TMenuGroup& vi = Group("acVI_00");
  ASSERT_EQ(vi.members.size(), 12u);
  EXPECT_EQ(vi.members[11], "acVI_11");
  struct Case {
    std::uint8_t game;
    int checked;
  };
  // Member i stands for game 11 - i, so game 9 gives member 2; games 12 and 14 have no member.
  for (const Case c : {Case{0, 11}, Case{11, 0}, Case{9, 2}, Case{12, -1}, Case{14, -1}}) {
    DG->KoloTek.VI = c.game;
    EXPECT_EQ(GroupMemberToCheck(vi), c.checked) << int(c.game);
  }
}

TEST_F(MenuStateTest, GroupsFollowTheirValues) {
  DG->TkB = 3;
  CFG.ProtoklBlink = 13;
  CFG.BingoTombola = 1;
  CFG.ZRZ_FND = 5;  // out of range: group unchanged
  // The Deli group is expected to follow the game in play, so VI and that game's entry in IgreTek
  // are set as a pair.
  DG->KoloTek.VI = 2;
  DG->IgreTek[2].Deli = 2;
  EXPECT_EQ(GroupMemberToCheck(Group("acOpcije_BazaTk_TkB_0")), 3);
  EXPECT_EQ(GroupMemberToCheck(Group("acOpcije_Sistem_Sys_Blink_0")), 3);
  EXPECT_EQ(GroupMemberToCheck(Group("acOpcije_Sistem_BingoTombola_bBingo")), 1);
  EXPECT_EQ(GroupMemberToCheck(Group("acCena_ZRZ_Fnd_0")), -1);
  EXPECT_EQ(GroupMemberToCheck(Group("acCena_Deli_0")), 2);
}

TEST_F(MenuStateTest, SwitchesFollowTheirSettings) {
  CFG.Cent25 = 25;
  EXPECT_TRUE(Switch("acCena_b25cent"));
  CFG.Cent25 = 1;
  EXPECT_FALSE(Switch("acCena_b25cent"));
  CFG.ShowLastLop0 = 2;  // checked only at exactly 1
  EXPECT_FALSE(Switch("acOpcije_PrikazINFOTBL_bInfoZadrziLop0"));
  CFG.ShowLast = 2;  // checked at any value but 0
  EXPECT_TRUE(Switch("acOpcije_PrikazINFOTBL_bInfoZadrzi"));
  DG->bSistem_CG = 1;
  EXPECT_TRUE(Switch("acOpcije_Sistem_CG"));
}

}  // namespace
