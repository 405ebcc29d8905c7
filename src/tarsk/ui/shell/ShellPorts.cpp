/*
 * Keeps one state, services and sprite object for the whole process and hands them out by
 * reference, making a default on first request when none is set. The default state answers gem,
 * coin and item queries from the held amounts, or with 0 when there are none. One static reset
 * clears the three objects, the installed flags and the update events together. LoadSprite wraps
 * the current source's answer in checks, and ShowShortMessage fills a dialog reference that the
 * caller keeps.
 */
#include "tarsk/ui/shell/ShellPorts.h"

#include "engine/Object.h"
#include "engine/render/Sprite.h"
#include "engine/templates/TemplateAssets.h"
#include "system/Statics.h"
#include "tarsk/data/model/HeldAmounts.h"
#include "tarsk/data/model/ItemData.h"
#include "tarsk/ui/dialog/ShortMessageDialog.h"
#include "tarsk/ui/dialog/UIController.h"

namespace Tarsk {

namespace {

std::shared_ptr<IShellState> ms_State;
std::shared_ptr<IShellServices> ms_Services;
std::shared_ptr<IShellSprites> ms_Sprites;
// Kept apart from the pointers: State() and Services() fill a null pointer with a default, so a
// non-null pointer does not prove that an object was set.
bool ms_StateSet = false;
bool ms_ServicesSet = false;

struct Events {
  System::Event<> user, stamina, gem, point, friends;
};
Events& TheEvents() {
  static Events events;
  return events;
}

const System::StaticReset s_shellPortsReset([] {
  ms_State = nullptr;
  ms_Services = nullptr;
  ms_Sprites = nullptr;
  ms_StateSet = ms_ServicesSet = false;
  // Assigns into the same object, so references handed out earlier by ShellEvents stay valid.
  TheEvents() = Events{};
});

}  // namespace

std::int64_t IShellState::TotalGemAmount() const {
  const auto* held = HeldAmounts::Get();
  return held != nullptr ? held->TotalGemAmount() : 0;
}
std::int64_t IShellState::ChargeGemAmount() const {
  const auto* held = HeldAmounts::Get();
  return held != nullptr ? held->ChargeGemAmount() : 0;
}
std::int32_t IShellState::CoinAmount() const {
  const auto* held = HeldAmounts::Get();
  return held != nullptr ? static_cast<std::int32_t>(held->GetPointAmount(POINT_TYPE::COIN)) : 0;
}
// The amount of the item's summary row, every stack added (expired stacks too: the header
// counts what the player holds, not what can be spent); 0 when the item is not held.
std::int64_t IShellState::ItemAmount(std::uint32_t itemId) const {
  const auto* held = HeldAmounts::Get();
  if (held == nullptr) return 0;
  for (const ItemData* item : held->GetItemDataList())
    if (item != nullptr && item->ItemId() == itemId) return item->Amount();
  return 0;
}

System::Event<>& ShellEvents::UserUpdated() { return TheEvents().user; }
System::Event<>& ShellEvents::StaminaUpdated() { return TheEvents().stamina; }
System::Event<>& ShellEvents::GemUpdated() { return TheEvents().gem; }
System::Event<>& ShellEvents::PointUpdated() { return TheEvents().point; }
System::Event<>& ShellEvents::FriendListUpdated() { return TheEvents().friends; }

bool ResourceShellSprites::IsPlainName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  // A separator would let a name reach another folder, and a colon could start a scheme or a
  // drive.
  for (const char c : name)
    if (c == '/' || c == '\\' || c == ':' || c == '\0') return false;
  // Stricter than the checks above: "a..b" has no separator and is still refused.
  return name.find("..") == std::string_view::npos;
}

std::string ResourceShellSprites::PathOf(std::string_view name) { return "UI/Shell/Balloon/" + std::string(name); }

void ResourceShellSprites::Load(const std::string& name, System::Action<Engine::Sprite*> onLoaded) {
  Engine::Sprite* sprite = nullptr;
  if (IsPlainName(name)) {
    try {
      sprite = static_cast<Engine::Sprite*>(Engine::TemplateAssets::Load(typeid(Engine::Sprite), PathOf(name)));
    } catch (const std::exception&) {
      sprite = nullptr;
    }
  }
  // Stands outside the try block, so an exception from the callback is not taken for a failed
  // load. Refused names and failed loads arrive here as null.
  onLoaded.Call(sprite);
}

void ShellPorts::SetState(std::shared_ptr<IShellState> state) {
  // Has to come before the move, which leaves the parameter null.
  ms_StateSet = state != nullptr;
  ms_State = std::move(state);
}
void ShellPorts::SetServices(std::shared_ptr<IShellServices> services) {
  ms_ServicesSet = services != nullptr;
  ms_Services = std::move(services);
}
bool ShellPorts::IsStateInstalled() { return ms_StateSet; }
bool ShellPorts::IsServicesInstalled() { return ms_ServicesSet; }
void ShellPorts::SetSprites(std::shared_ptr<IShellSprites> sprites) { ms_Sprites = std::move(sprites); }

// The reference holds only until SetState or a static reset replaces the object, so fetch it again
// instead of keeping it.
IShellState& ShellPorts::State() {
  if (!ms_State) ms_State = std::make_shared<IShellState>();
  return *ms_State;
}
IShellServices& ShellPorts::Services() {
  if (!ms_Services) ms_Services = std::make_shared<IShellServices>();
  return *ms_Services;
}
IShellSprites& ShellPorts::Sprites() {
  if (!ms_Sprites) ms_Sprites = std::make_shared<ResourceShellSprites>();
  return *ms_Sprites;
}

void ShellPorts::LoadSprite(Engine::EngineObject* owner, const std::string& name, System::Action<Engine::Sprite*> onLoaded) {
  // The id is taken now because the owner may be gone when the answer comes, and its pointer could
  // not be used then.
  const Engine::ObjectId id = owner != nullptr ? owner->WeakId() : Engine::ObjectId{};
  // Tells a call without an owner, which skips the alive check, from one whose owner has died.
  const bool owned = owner != nullptr;
  // Shared, so that copies of the callback see the same flag.
  auto answered = std::make_shared<bool>(false);
  Sprites().Load(name, System::Action<Engine::Sprite*>([id, owned, answered, onLoaded](Engine::Sprite* sprite) {
    if (*answered) return;
    *answered = true;
    if (owned && !Engine::ObjectDB::IsAlive(id)) return;
    onLoaded.Call(sprite);
  }));
}

void ShellPorts::ShowShortMessage(Engine::Ref<ShortMessageDialog>& dialog, const std::string& message) {
  // A dialog that is already there is reused with the new text.
  if (!dialog) {
    dialog = UIController::OpenUI<ShortMessageDialog>(ShortMessageDialog::kTemplateName, true);
    if (!dialog) return;
  }
  dialog->Initialize(message, 1.8f);
  dialog->Open();
}

}  // namespace Tarsk
