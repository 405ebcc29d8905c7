/*
 * Finds login-bonus data by linear scans of the loaded master tables and turns a board template
 * into a live object. The lookups keep no state and give an empty list, null or an empty string
 * when nothing matches, so callers test the result. LoadBoardObject reports through its callback,
 * with null when the path is empty, the parent is missing, or the load or instantiation fails.
 */
#include "lumeva/loginbonus/LoginBonusRows.h"

#include "engine/Log.h"
#include "engine/templates/SceneTemplate.h"
#include "tarsk/masterdata/IGameMstExtensions.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/ui/nodes/AssetPathLoaders.h"

namespace Lumeva::LoginBonusRows {

// The rows come back in table order; nothing here sorts them by day.
std::vector<Tarsk::MstPtr<Tarsk::LoginBonusRewardSettingMst>> Days(std::uint32_t bonusId) {
  std::vector<Tarsk::MstPtr<Tarsk::LoginBonusRewardSettingMst>> out;
  for (const auto& row : Tarsk::LoginBonusRewardSettingMstTable::Items())
    if (row->MasterLoginBonusId() == bonusId) out.push_back(row);
  return out;
}

Tarsk::MstPtr<Tarsk::LoginBonusRewardMst> FirstReward(std::uint32_t rewardSetId) {
  for (const auto& row : Tarsk::LoginBonusRewardMstTable::Items())
    if (row->Id() == rewardSetId) return row;
  return nullptr;
}

Tarsk::MstPtr<Tarsk::CharacterSysVoiceMst> Voice(std::uint32_t voiceId) {
  for (const auto& row : Tarsk::CharacterSysVoiceMstTable::Items())
    if (row->MasterVoiceId() == voiceId) return row;
  return nullptr;
}

std::string SeasonText(const Tarsk::LoginBonusMst& row) {
  const auto label = Tarsk::IGameMstExtensions::GetReleaseLabelMst(row);
  if (!label) return {};
  // The fields are read after the conversion because it can move the date: with an offset of nine
  // hours, an end at 1/31 23:59 UTC reads 2/1 08:59.
  const auto close = label->ClosedAt().ToLocal();
  return Tarsk::TextMstTable::GetText("LoginBouns_Season", close.Month(), close.Day(), close.Hour(), close.Minute());
}

namespace {

// Sets the layer on the object and then on each descendant, so parts saved with another layer end
// up in the parent's too.
void LoginBonusRowsSetLayer(Engine::Transform* t, int layer) {
  t->sceneObject()->setLayer(layer);
  for (int i = 0; i < t->childCount(); ++i) LoginBonusRowsSetLayer(t->GetChild(i), layer);
}

}  // namespace

void LoadBoardObject(Engine::Transform* parent, const Tarsk::LoginBonusMst& row, const std::string& path,
                     System::Action<Engine::SceneObject*> onComplete) {
  if (path.empty()) {
    Engine::Log::Warning("login bonus: the board name of bonus " + std::to_string(row.Id()) + " is not a plain name");
    return onComplete.Call(nullptr);
  }
  if (!parent) return onComplete.Call(nullptr);
  Engine::Ref<Engine::Transform> under(parent);
  // The load belongs to the parent: gone with it, it calls nothing back.
  Tarsk::PrefabLoader::LoadPrefab(
      parent, path,
      Tarsk::TemplateCallback([under, onComplete](Engine::SceneTemplate* board) {
        if (!board || !under) return onComplete.Call(nullptr);
        Engine::SceneObject* object = board->Instantiate(under.Get());
        if (!object) return onComplete.Call(nullptr);
        LoginBonusRowsSetLayer(object->transform(), under->sceneObject()->layer());
        // Overwrites what the template saved for its root: a position of (30, -40, 5) becomes the
        // origin and a scale of 2 becomes 1. Children keep their own placement.
        object->transform()->setLocalPosition({0, 0, 0});
        object->transform()->setLocalScale({1, 1, 1});
        object->transform()->setLocalRotation(Engine::Quaternion::identity());
        onComplete.Call(object);
      }),
      System::Action<>([onComplete, path] {
        Engine::Log::Warning("login bonus: the board " + path + " did not load");
        onComplete.Call(nullptr);
      }));
}

}  // namespace Lumeva::LoginBonusRows
