// What the menu's check marks show: each switch action with its setting, each radio group with the
// value that picks its checked member. The window applies these on every update of its actions.
#pragma once
#include <string>
#include <vector>

struct TMenuSwitch {
  const char* action;
  bool (*checked)();
};

struct TMenuGroup {
  std::vector<std::string> members;  // member i is checked when the value is i
  int (*value)();                    // a value outside 0..size-1 leaves the group as it is
};

const std::vector<TMenuSwitch>& MenuSwitches();
const std::vector<TMenuGroup>& MenuGroups();

// The member of group g to check, or -1 when the group stays as it is.
int GroupMemberToCheck(const TMenuGroup& g);
