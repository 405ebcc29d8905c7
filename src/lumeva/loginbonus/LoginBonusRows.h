#pragma once
// The rows a login-bonus board reads, looked up as the boards do: by scanning the tables in load
// order. The days of a bonus, the first reward row of a day's reward set, the first voice line of
// a voice id, and its period text.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Transform.h"
#include "system/Delegate.h"
#include "tarsk/masterdata/GameMstTable.h"
#include "tarsk/mst/home/LoginBonusMstTable.h"
#include "tarsk/mst/home/LoginBonusRewardMstTable.h"
#include "tarsk/mst/home/LoginBonusRewardSettingMstTable.h"
#include "tarsk/mst/story/SysVoiceTables.h"

namespace Lumeva::LoginBonusRows {

std::vector<Tarsk::MstPtr<Tarsk::LoginBonusRewardSettingMst>> Days(std::uint32_t bonusId);
Tarsk::MstPtr<Tarsk::LoginBonusRewardMst> FirstReward(std::uint32_t rewardSetId);
Tarsk::MstPtr<Tarsk::CharacterSysVoiceMst> Voice(std::uint32_t voiceId);
// "LoginBouns_Season" with the month, day, hour and minute of the end of the bonus's period in
// the game clock's display offset; empty without a release label.
std::string SeasonText(const Tarsk::LoginBonusMst& row);

// Loads a board template by `path` (empty: the row's name was not a plain name) and makes it under
// `parent` in the parent's layer, placed at the parent's origin unscaled and unturned: its root
// object, or null.
void LoadBoardObject(Engine::Transform* parent, const Tarsk::LoginBonusMst& row, const std::string& path,
                     System::Action<Engine::SceneObject*> onComplete);

// The same for a board whose root holds component T: the component, or null (the object goes).
template <class T>
void LoadBoard(Engine::Transform* parent, const Tarsk::MstPtr<Tarsk::LoginBonusMst>& row, const std::string& path,
               System::Action<T*> onComplete) {
  if (!row || !parent) return onComplete.Call(nullptr);
  LoadBoardObject(parent, *row, path, System::Action<Engine::SceneObject*>([onComplete](Engine::SceneObject* object) {
    T* board = object ? object->GetComponent<T>() : nullptr;
    if (!board && object) Engine::Object::Destroy(object);
    onComplete.Call(board);
  }));
}

}  // namespace Lumeva::LoginBonusRows
