/*
 * Answers small conversion questions for the adventure player without keeping state between calls,
 * apart from one random engine per thread for the shakes. Folder, name, type list and path lookup
 * all read the same five-row table, so a row added there reaches the four of them, and its
 * position matters. Input that matches nothing gets a fallback value instead of an error.
 */
#include "lumeva/adventure/AdventureUtils.h"

#include <array>
#include <cmath>
#include <random>

#include "fenlow/general/EnumUtils.h"
#include "fenlow/text/StringExtensions.h"

namespace Tarsk::Scenes::Adventure {

namespace {

struct ScenarioRow {
  ADV_SCENARIO_TYPE Type;
  const char* Directory;
  const char* Name;
};

constexpr std::array<ScenarioRow, 5> ms_TypeToScenarioInfoTable{{
    {ADV_SCENARIO_TYPE::MAIN, "MainStory/", "メイン"},
    {ADV_SCENARIO_TYPE::SUB, "SubStory/", "サブ"},
    {ADV_SCENARIO_TYPE::EVENT, "Event/", "イベント"},
    {ADV_SCENARIO_TYPE::TUTORIAL, "Tutorial/", "チュートリアル"},
    {ADV_SCENARIO_TYPE::DEBUG, "Debug/", "デバッグ"},
}};

// Returns null for a type without a row; ToSubDirectory and ToName turn that into an empty string.
const ScenarioRow* Row(ADV_SCENARIO_TYPE type) {
  for (const auto& row : ms_TypeToScenarioInfoTable)
    if (row.Type == type) return &row;
  return nullptr;
}

}  // namespace

std::string AdventureUtils::ToSubDirectory(ADV_SCENARIO_TYPE type) {
  const ScenarioRow* row = Row(type);
  return row == nullptr ? std::string() : row->Directory;
}

std::string AdventureUtils::ToName(ADV_SCENARIO_TYPE type) {
  const ScenarioRow* row = Row(type);
  return row == nullptr ? std::string() : row->Name;
}

std::vector<ADV_SCENARIO_TYPE> AdventureUtils::GetUseAdvScenarioTypes() {
  std::vector<ADV_SCENARIO_TYPE> types;
  for (const auto& row : ms_TypeToScenarioInfoTable) types.push_back(row.Type);
  return types;
}

// The search is case-sensitive and matches anywhere in the path, and table order breaks ties:
// "MainStory/Event/x" gives MAIN because its row comes before EVENT.
ADV_SCENARIO_TYPE AdventureUtils::ToScenarioType(std::string_view path) {
  for (const auto& row : ms_TypeToScenarioInfoTable)
    if (path.find(row.Directory) != std::string_view::npos) return row.Type;
  return ADV_SCENARIO_TYPE::DEBUG;
}

AdventureDefine::PRODUCTION_TYPE AdventureUtils::GetProductionType(std::string_view text) {
  return Fenlow::EnumUtils::ParseOrDefault(text, true, AdventureDefine::PRODUCTION_TYPE::NONE);
}

std::optional<Engine::Color> AdventureUtils::GetColor(const std::string* text) {
  if (text == nullptr || text->empty()) return std::nullopt;
  // Text that is no number counts as 0 and goes on to the word check below. 16711680 (0xFF0000)
  // gives red 1, green 0, blue 0; bits above the lowest 24 are ignored.
  const std::int32_t n = Fenlow::StringExtensions::ToIntOrNull(*text).value_or(0);
  if (n != 0) {
    const auto bits = static_cast<std::uint32_t>(n);
    return Engine::Color(static_cast<float>((bits >> 16) & 0xFFu) / 255.0f, static_cast<float>((bits >> 8) & 0xFFu) / 255.0f,
                         static_cast<float>(bits & 0xFFu) / 255.0f, 1.0f);
  }
  if (*text == "BLACK") return Engine::Color::black();
  return Engine::Color::white();
}

int AdventureUtils::GetTalkFontSize(AdventureDefine::TALK_VOLUME volume) {
  using V = AdventureDefine::TALK_VOLUME;
  switch (volume) {
    case V::LARGE: return 56;
    case V::SMALL: return 32;
    case V::TELOP_HYPER_ORANGE: return 50;
    case V::TELOP_HYPER_PINK: return 58;
    default: return 40;
  }
}

std::pair<std::vector<Engine::Vector2>, float> AdventureUtils::ShakeAction(AdventureDefine::SHAKE_DIRECTION direction,
                                                                           float strength, float duration) {
  using D = AdventureDefine::SHAKE_DIRECTION;
  const float product = duration * 15.0f;
  // More than a few minutes of shaking is no shake a script means; it is cut there.
  constexpr float kMaxSteps = 15.0f * 600.0f;
  // A duration of 0.5 s gives 7.5, so 7 offsets of about 0.071 s each. A NaN or infinite duration
  // gives no steps, which also keeps it out of the cast to int.
  const int steps = std::isfinite(product) && product >= 1.0f ? static_cast<int>(std::floor(std::min(product, kMaxSteps))) : 0;
  if (steps < 1 || direction == D::NONE) return {{Engine::Vector2(0, 0)}, 0.0f};
  float fx = 0, fy = 0;
  if (direction == D::HORIZONTAL) fx = 1;
  else if (direction == D::VERTICAL) fy = 1;
  else if (direction == D::RANDOM) fx = fy = 1;
  static thread_local std::mt19937 engine{std::random_device{}()};
  // The distribution needs its lower bound not above its upper one, so a negative strength is used
  // by its size and a non-finite one becomes 0.
  const float s = std::isfinite(strength) ? std::fabs(strength) : 0.0f;
  std::uniform_real_distribution<float> range(-s, s);
  std::vector<Engine::Vector2> offsets;
  offsets.reserve(static_cast<std::size_t>(steps));
  for (int i = 0; i < steps; ++i) {
    const float x = range(engine);
    const float y = range(engine);
    offsets.emplace_back(fx * x, fy * y);
  }
  // Dividing the whole duration by the rounded-down count makes the offsets fill it exactly, also
  // when the count was capped.
  return {std::move(offsets), duration / static_cast<float>(steps)};
}

}  // namespace Tarsk::Scenes::Adventure
