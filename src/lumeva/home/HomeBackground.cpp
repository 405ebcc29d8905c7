/*
 * Chooses and starts what the shared background scene shows when the home preset leaves the screen
 * open. Install registers Current as the source the scene reads, along with a picture loader, so
 * ShowFor need not pass the rows: it either stops the scene or asks it for a new background,
 * handing the completion callback to that one call.
 */
#include "lumeva/home/HomeBackground.h"

#include <utility>

#include "tarsk/data/managers/MngMovieData.h"
#include "tarsk/data/managers/MngUserData.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/masterdata/IGameMstExtensions.h"
#include "tarsk/mst/home/HomeBgMstTable.h"
#include "tarsk/ui/nodes/AssetPathLoaders.h"

namespace Lumeva::HomeBackground {

namespace {

// The available row of this type with the highest priority, or none.
Tarsk::MstPtr<Tarsk::HomeBgMst> TopRow(Tarsk::HOME_BG_TYPE type) {
  Tarsk::MstPtr<Tarsk::HomeBgMst> best;
  for (const auto& row : Tarsk::HomeBgMstTable::Items()) {
    if (!row || row->HomeBgType() != type || !Tarsk::IGameMstExtensions::IsAvailable(*row)) continue;
    // The strict comparison keeps the earlier row on a tie: priorities 5, 9, 9 select the second
    // row.
    if (!best || row->Priority() > best->Priority()) best = row;
  }
  return best;
}

}  // namespace

CommonBgMovieScene::HomeBackground Current() {
  CommonBgMovieScene::HomeBackground home;
  if (const auto normal = TopRow(Tarsk::HOME_BG_TYPE::NORMAL)) {
    home.hasNormalRow = true;
    home.normalMovieId = normal->MasterMovieId();
    home.normalImage = normal->ImageName();
  }
  if (const auto system = TopRow(Tarsk::HOME_BG_TYPE::SYSTEM)) {
    home.hasSystemRow = true;
    home.systemMovieId = system->MasterMovieId();
    home.systemImage = system->ImageName();
  }
  home.homeMovieId = Tarsk::MngMovieData::HomeMovieId();
  home.playHomeMovie = Tarsk::MngSaveData::OptionSaveData().OptionData().IsHomeSceneBGMoviePlay();
  home.hasFavoriteCharacter = Tarsk::MngUserData::FavoriteMasterCharacterId() != 0;
  return home;
}

void Install() {
  CommonBgMovieScene::SetHomeBackgroundSource(&Current);
  CommonBgMovieScene::SetHomeBgLoader([](const std::string& name, System::Action<Engine::Sprite*> onLoaded) {
    // The loader asks for the scene instance at each call rather than storing one at install time.
    Tarsk::HomeBgLoader::LoadHomeBg(CommonBgMovieScene::Instance(), name, std::move(onLoaded));
  });
}

bool LeavesScreenUncovered(const HomePresetData* preset) {
  // The null test comes first, so the preset is read only when there is one. A preset with just a
  // character or front effect still counts as uncovered.
  return preset == nullptr || (!preset->IsEnableBgUI() && !preset->IsEnableIllustUI());
}

void ShowFor(const HomePresetData* preset, System::Action<> onComplete) {
  if (!LeavesScreenUncovered(preset)) {
    CommonBgMovieScene::Stop(std::move(onComplete));
    return;
  }
  CommonBgMovieScene::ChangeBgImageMovie(false, nullptr, std::move(onComplete));
}

}  // namespace Lumeva::HomeBackground
