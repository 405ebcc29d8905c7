#pragma once
// The owned cards the card benchmarks sort and rank: `count` cards of the model's sample card
// tables (master cards 1 to 8 in turn, rising experience), made once under a scratch root that
// is removed again. `tag` names the scratch folder.

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Time.h"
#include "tarsk/data/model/CardData.h"
#include "tarsk/data/model/testing/ModelTables.h"
#include "unistd.h"

namespace Bench {

inline std::vector<std::shared_ptr<Tarsk::CardData>> MakeOwnedCards(int count, const std::string& tag) {
  Engine::Time::SetClock(std::make_shared<Engine::ManualClock>());
  const auto root = std::filesystem::temp_directory_path() / ("lumeva-bench-" + tag + "-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root);
  Engine::Application::SetRoot(root);
  if (!Tarsk::ModelTesting::LoadCardTables()) std::abort();
  std::vector<std::shared_ptr<Tarsk::CardData>> list;
  for (int i = 0; i < count; ++i) {
    Tarsk::ProtocolData::Card record;
    record.id = static_cast<std::uint64_t>(i + 1);
    record.master_card_id = static_cast<std::uint32_t>(1 + i % 8);
    record.exp = 37 * i;
    list.push_back(std::make_shared<Tarsk::CardData>(record));
  }
  std::filesystem::remove_all(root);
  return list;
}

}  // namespace Bench
