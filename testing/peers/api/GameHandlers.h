#pragma once
// What the files of call handlers share. Each registers its family's handlers:
//
//   ON(LotteryDraw) { ...; return out; });
//
// registers, for the call whose request record is CJsonSendParamLotteryDraw, a handler taking
// the call's Context `c` and request `in` and returning its payload (RecvLotteryDrawRData).

#include "peers/api/GameState.h"

#define ON(Name)                                                                                   \
  h.On<Tarsk::CJsonSendParam##Name>([](Context & c, const Tarsk::CJsonSendParam##Name& in)        \
                                        -> PayloadOf<Tarsk::CJsonSendParam##Name>
