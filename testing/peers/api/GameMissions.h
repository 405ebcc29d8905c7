#pragma once
// The mission calls with deadlines: every mission answers its challenge and receive deadline
// (its release label's close, the day's end for daily missions), and a receive that names a
// cleared mission past its deadline is refused whole with nothing paid. A mission the client
// clears itself reads its goal as its progress.

#include <cstdint>

#include "peers/api/GameState.h"

namespace Testing::Game {

// The deadline of a mission at `now`: 0 when it has none.
std::int64_t MissionDeadline(const MissionRow& row, std::int64_t now);

// The beginner bingo on the home record: the cleared missions waiting on the sheets up to the
// first one not finished, and whether every cell has been received.
void FillBeginnerMissions(const Context& c, PD::HomeData& home);

void AddMissionCalls(Handlers& h);  // after the home calls: replaces their mission answers

}  // namespace Testing::Game
