/*
 * Builds the member book's two screens and keeps the ring of members the page moves through. On
 * the list, Create fills the group strip and the members, and Fit changes the group: it rebuilds
 * the members, fades the background and holds an input lock while they come in. On the page,
 * Initialize and later Change both end in ViewUpdate, which fills the tabs and completes once the
 * profile's pictures have reported. Waits and loads can outlive what started them, so their
 * callbacks test a Ref, a run number or the current load counter before they touch anything.
 */
#include "lumeva/book/BookViews.h"

#include <algorithm>
#include <optional>

#include "engine/Animator.h"
#include "engine/Object.h"
#include "lumeva/cards/CardScreenTimeline.h"
#include "lumeva/cards/SortMenuButtons.h"
#include "engine/SceneObject.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "tarsk/system/InputManager.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "fenlow/scene/ComponentExtensions.h"
#include "fenlow/text/Format.h"
#include "system/Statics.h"
#include "tarsk/data/managers/MngCardData.h"
#include "tarsk/data/managers/MngEventData.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/data/managers/MngUserData.h"
#include "tarsk/data/model/GroupData.h"
#include "tarsk/masterdata/IGameMstExtensions.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/cards/CharacterGroupMstTable.h"
#include "tarsk/ui/icons/CardIcon.h"
#include "tarsk/ui/nodes/AssetPathLoaders.h"

namespace Lumeva::Scripts::MemberIllustrate {

using Tarsk::BAND_CATEGORY;
using Tarsk::IGameMstExtensions::IsAvailable;

namespace {

// References left unset in the contents are skipped, so callers pass them without a check.
void BookSetActive(const Engine::Ref<Engine::SceneObject>& o, bool active) {
  if (o) o->SetActive(active);
}
// Loads a sprite into an image, shown only once it has arrived.
Tarsk::SpriteLoadHandle BookLoadInto(const Engine::Component* owner, Engine::Image* image, const std::string& path) {
  if (!image) return {};
  // Hidden before the request starts, so an image used again does not show its former picture
  // while loading, and stays hidden if no sprite is found.
  image->sceneObject()->SetActive(false);
  // The callback holds a Ref instead of the raw pointer, because the image can be destroyed before
  // the load reports.
  Engine::Ref<Engine::Image> target(image);
  return Tarsk::SpriteLoader::TryLoadSprite(owner, path, System::Action<Engine::Sprite*>([target](Engine::Sprite* sprite) {
                                              if (!target || !sprite) return;
                                              target->setSprite(sprite);
                                              target->sceneObject()->SetActive(true);
                                            }));
}
// As above; `onReported` runs when the load reports, with or without a sprite.
Tarsk::SpriteLoadHandle BookLoadInto(const Engine::Component* owner, Engine::Image* image, const std::string& path,
                                     System::Action<> onReported) {
  // A missing image still reports, and does so before this returns. A caller counting loads would
  // otherwise wait for one that was never started.
  if (!image) {
    onReported.Call();
    return {};
  }
  image->sceneObject()->SetActive(false);
  Engine::Ref<Engine::Image> target(image);
  return Tarsk::SpriteLoader::TryLoadSprite(owner, path, System::Action<Engine::Sprite*>([target, onReported](Engine::Sprite* sprite) {
                                              if (target && sprite) {
                                                target->setSprite(sprite);
                                                target->sceneObject()->SetActive(true);
                                              }
                                              // Outside the check above on purpose: a sprite not
                                              // found or an image gone by now also has to bring
                                              // the caller's count down.
                                              onReported.Call();
                                            }));
}
// The id goes in without padding: group 5 gives "BundleObjects/UnitLogo/unit_5". The character
// pictures in FillProfile use five digits instead.
std::string BookUnitLogoPath(std::uint32_t groupId) { return Fenlow::StringExtensions::AsFormat("BundleObjects/UnitLogo/unit_{0}", groupId); }
// The first available group row of a member.
// The arrows' entry state on the list.
constexpr const char* kArrowsIn = "ArrowsIn";
// The character page's contents states.
constexpr int kContentsEnter = 0, kContentsNext = 2, kContentsPrev = 3;
// The group every member belongs to, shown nowhere.
constexpr std::uint32_t kHiddenGroupId = 9999;
// Table order decides which group stands for a member of several. 0 means no available row, and
// callers then show neither logo nor group picture.
std::uint32_t BookGroupOf(std::uint32_t characterId) {
  for (const auto& row : Tarsk::CharacterGroupMstTable::Items())
    if (row->CharacterId() == characterId && IsAvailable(*row)) return row->GroupId();
  return 0;
}

}  // namespace

// ---- background ----

Engine::Image* MemberIllustrateFadeBg::ImageAt(int index) const {
  // An index outside the list, negative ones included, gives null, so a background with fewer
  // images set up skips the missing one.
  return index >= 0 && index < static_cast<int>(m_BgImageList.size()) ? m_BgImageList[static_cast<std::size_t>(index)].Get() : nullptr;
}

// The first pattern of the category wins. Without one the result is null, and that null is set as
// the image's sprite.
Engine::Sprite* MemberIllustrateFadeBg::GetTargetBg(BAND_CATEGORY category) const {
  for (const auto& p : m_BgPatternList)
    if (p.category == category) return p.sprite.Get();
  return nullptr;
}

// Changes the picture at once, without a fade. Clearing m_FadeLeft stops a running fade; as the
// index is swapped only at a fade's end, the current image is still the one to fill, and it goes
// to alpha 1 while the other goes to 0.
void MemberIllustrateFadeBg::UpdateBg(BAND_CATEGORY category) {
  if (category == m_CurrentCategory) return;
  m_CurrentCategory = category;
  m_FadeLeft = 0;
  if (auto* current = ImageAt(m_CurrentIndex)) {
    current->setSprite(GetTargetBg(category));
    auto c = current->color();
    c.a = 1;
    current->setColor(c);
  }
  if (auto* other = ImageAt(OtherIndex())) {
    auto c = other->color();
    c.a = 0;
    other->setColor(c);
  }
}

// Fading to the category already shown does nothing at all: onComplete is not called either, so do
// not release a lock or continue a sequence from it without checking the category first.
void MemberIllustrateFadeBg::Fade(BAND_CATEGORY category, System::Action<> onComplete) {
  if (category == m_CurrentCategory) return;
  m_CurrentCategory = category;
  Fade(category, m_fadeTime, std::move(onComplete));
}

void MemberIllustrateFadeBg::Fade(BAND_CATEGORY category, float time, System::Action<> onComplete) {
  m_CurrentCategory = category;
  // The new picture goes on the hidden image, which then fades in over the current one. Setting it
  // on the current image would make the old picture vanish at once.
  if (auto* other = ImageAt(OtherIndex())) other->setSprite(GetTargetBg(category));
  m_OnFaded = std::move(onComplete);
  // The floor keeps Update from dividing by zero when the time is 0; such a fade is over after the
  // first frame with a measurable length.
  m_FadeTotal = std::max(time, 0.0001f);
  m_FadeLeft = m_FadeTotal;
  // Run once here so that the alphas fit the new fade already in this frame.
  Update();
}

void MemberIllustrateFadeBg::Update() {
  if (m_FadeLeft <= 0) return;
  m_FadeLeft = std::max(0.0f, m_FadeLeft - Engine::Time::deltaTime());
  // Progress from 0 to 1. With a total of 0.4 and 0.1 left, v is 0.75: the incoming image stands
  // at alpha 0.75 and the outgoing one at 0.25.
  const float v = 1.0f - m_FadeLeft / m_FadeTotal;
  auto alpha = [](Engine::Image* image, float a) {
    if (!image) return;
    auto c = image->color();
    c.a = a;
    image->setColor(c);
  };
  alpha(ImageAt(OtherIndex()), v);
  alpha(ImageAt(m_CurrentIndex), 1 - v);
  if (m_FadeLeft > 0) return;
  // From here the image that has just come in is the current one, and the next fade loads its
  // picture into the other.
  m_CurrentIndex = OtherIndex();
  // The field is emptied before the call, so a callback that starts another fade can store its own
  // completion without losing it.
  std::exchange(m_OnFaded, nullptr).Call();
}

// ---- list items ----

MemberIllustrateListSceneBandScrollItem::Pattern MemberIllustrateListSceneBandScrollItem::PatternAt(std::size_t index, std::size_t count) {
  // Of three groups the slots are LEFT, CENTER, RIGHT. A single group gets LEFT, as the first test
  // wins.
  if (index == 0) return Pattern::LEFT;
  return index + 1 == count ? Pattern::RIGHT : Pattern::CENTER;
}

void MemberIllustrateListSceneBandScrollItem::Initialize(Pattern pattern) {
  for (const auto& bg : m_BgList) {
    BookSetActive(bg.OnBg, false);
    BookSetActive(bg.OffBg, false);
  }
  for (const auto& bg : m_BgList) {
    if (bg.pattern != pattern) continue;
    // Both objects of the matching pair are switched on only for the moment; SetSelect below
    // leaves one of them active.
    BookSetActive(bg.OnBg, true);
    BookSetActive(bg.OffBg, true);
    m_SelectedObj = bg.OnBg;
    m_UnSelectedObj = bg.OffBg;
    break;
  }
  // m_Selected is applied again because the pair it switches has just been chosen.
  SetSelect(m_Selected);
}

// A null group hides the item and sets its id to 0; the logo and the selection stay untouched
// then.
void MemberIllustrateListSceneBandScrollItem::Setup(const Tarsk::GroupMst* group, BAND_CATEGORY selected) {
  sceneObject()->SetActive(group != nullptr);
  m_GroupId = group ? group->Id() : 0;
  if (!group) return;
  // The former load is given up first, since it and the new one would write to the same image.
  m_Load.Dispose();
  m_Load = BookLoadInto(this, m_MemberImage.Get(), BookUnitLogoPath(group->Id()));
  SetSelect(group->Category() == selected);
}

// The choice is kept in m_Selected so that Initialize can apply it to another pair. An item not
// selected is also grayed out.
void MemberIllustrateListSceneBandScrollItem::SetSelect(bool selected) {
  m_Selected = selected;
  BookSetActive(m_SelectedObj, selected);
  BookSetActive(m_UnSelectedObj, !selected);
  if (m_Grayout) m_Grayout->SetGrayout(!selected);
}

// A member not yet available keeps a place in the layout: the picture is requested with id 0 and
// the name is left empty, while the belt still takes the member's colour.
void MemberIllustrateListSceneCharacterScrollItem::Setup(const Tarsk::CharacterMst& member) {
  const bool available = IsAvailable(member);
  if (m_BeltImage) m_BeltImage->setColor(member.LightColor());
  m_PictureLoad.Dispose();
  // Hidden until the new picture arrives, so the item never shows the previous member's picture
  // under this member's name.
  if (m_CharacterImage) m_CharacterImage->sceneObject()->SetActive(false);
  m_PictureLoad = Tarsk::MemberIconLoader::LoadLibrary(this, available ? member.Id() : 0, [target = m_CharacterImage](Engine::Sprite* s) {
    if (!target || !s) return;
    target->setSprite(s);
    target->sceneObject()->SetActive(true);
  });
  m_LogoLoad.Dispose();
  const std::uint32_t groupId = BookGroupOf(member.Id());
  if (groupId != 0) m_LogoLoad = BookLoadInto(this, m_GroupLogo.Get(), BookUnitLogoPath(groupId));
  else Fenlow::ComponentExtensions::TrySetActive(m_GroupLogo.Get(), false);
  if (m_CharacterName) m_CharacterName->SetText(available ? member.Name() : std::string());
}

// How far the entry has run, from 0 to 1. Without an animator, or in a state other than 0, it is
// 1, which gives the finished pose, so such an item is fully visible.
float MemberIllustrateListSceneCharacterScrollItem::EntryProgress() const {
  if (!m_AnimatorPlayer || !m_AnimatorPlayer->IsSamePlayingStateIndex(0)) return 1.0f;
  return std::clamp(m_AnimatorPlayer->CurrentNormalizedTime(), 0.0f, 1.0f);
}

void MemberIllustrateListSceneCharacterScrollItem::ApplyPose() {
  const float t = EntryProgress();
  // Ease-out: fast at first, slow at the end. At t = 0.5 eased is 0.75, which gives alpha 0.75 and
  // scale 0.965; at t = 0 the item is transparent at scale 0.86.
  const float eased = 1.0f - (1.0f - t) * (1.0f - t);
  if (m_EntryGroup) m_EntryGroup->setAlpha(eased);
  const float scale = 0.86f + 0.14f * eased;
  transform()->setLocalScale(Engine::Vector3(scale, scale, 1.0f));
}

void MemberIllustrateListSceneCharacterScrollItem::Update() { ApplyPose(); }

// Holds the item at the start of its entry until its turn comes. The pose is applied here and not
// left to the next Update, or the item could be seen at full size for a frame.
void MemberIllustrateListSceneCharacterScrollItem::ScrollReady() {
  if (!m_AnimatorPlayer) return;
  m_AnimatorPlayer->Play(0);
  m_AnimatorPlayer->Pause();
  ApplyPose();
}

void MemberIllustrateListSceneCharacterScrollItem::StartEntry() {
  m_WaitPending = false;
  if (!m_AnimatorPlayer) return;
  m_AnimatorPlayer->Play(0);
  // Undoes the pause from ScrollReady, without which the entry would stay at its first frame.
  m_AnimatorPlayer->Resume();
}

// Staggers the entries by index: with an AnimWaitTime of 0.05, item 0 waits 0 seconds and item 4
// waits 0.2. Each call takes a new run number, which makes earlier waits void.
void MemberIllustrateListSceneCharacterScrollItem::ScrollPlayEnter() {
  m_IsAnimationSkipped = false;
  const int run = ++m_WaitRun;
  m_WaitPending = true;
  Engine::Ref<MemberIllustrateListSceneCharacterScrollItem> self(this);
  Fenlow::CoroutineManager::CallWaitForSeconds(AnimWaitTime * static_cast<float>(m_Index), System::Action<>([self, run] {
    // The wait itself is not cancelled. It finds another run number if Skip, OnDestroy or a later
    // ScrollPlayEnter came in between, and then does nothing.
    if (self && self->m_WaitRun == run) self->StartEntry();
  }));
}

void MemberIllustrateListSceneCharacterScrollItem::Skip() {
  // Voids a start still waiting, which would otherwise replay the entry after it was skipped.
  ++m_WaitRun;
  StartEntry();
  if (m_IsAnimationSkipped || !m_AnimatorPlayer) return;
  const float t = m_AnimatorPlayer->CurrentNormalizedTime();
  // There is something to skip only while the entry runs; at 1 or beyond it has already ended.
  if (t >= 0.0f && t < 1.0f) {
    m_AnimatorPlayer->Skip();
    m_IsAnimationSkipped = true;
  }
  ApplyPose();
}

void MemberIllustrateListSceneCharacterScrollItem::OnDestroy() {
  ++m_WaitRun;
  m_WaitPending = false;
}

// ---- list ----

std::vector<Tarsk::MstPtr<Tarsk::GroupMst>> MemberIllustrateListSceneController::GroupsOf(const MemberIllustrateTargetGroupSetting& setting) {
  // The setting's categories become group ids, but the result follows the group table's order and
  // not the setting's. That order is also the order of the strip and of the arrows.
  std::vector<std::uint32_t> ids;
  for (const BAND_CATEGORY c : setting.GetTargetCategoryList()) ids.push_back(Tarsk::GroupUtils::GetGroupId(c));
  std::vector<Tarsk::MstPtr<Tarsk::GroupMst>> groups;
  for (const auto& g : Tarsk::GroupMstTable::Items())
    if (std::find(ids.begin(), ids.end(), g->Id()) != ids.end()) groups.push_back(g);
  return groups;
}

std::vector<MemberIllustrateListSceneController::CharacterPtr> MemberIllustrateListSceneController::MembersOf(BAND_CATEGORY category) {
  std::vector<CharacterPtr> members;
  for (const auto& c : Tarsk::CharacterMstTable::Items())
    if (c->Category() == category && IsAvailable(*c)) members.push_back(c);
  // The stable sort leaves members with an equal DisplayOrder in table order, so the list looks
  // the same each time it is built.
  std::stable_sort(members.begin(), members.end(), [](const CharacterPtr& a, const CharacterPtr& b) { return a->DisplayOrder() < b->DisplayOrder(); });
  return members;
}

// Sets up the list from scratch and can run again on the same controller: old items are destroyed
// and the handlers set anew. The group strip comes first, then the members of the chosen category;
// the selection is applied last, by index.
void MemberIllustrateListSceneController::Create(BAND_CATEGORY firstCategory, const MemberIllustrateTargetGroupSetting& setting) {
  if (m_Bg) m_Bg->UpdateBg(firstCategory);
  m_Groups = GroupsOf(setting);
  m_SelectCategory = firstCategory;
  // NONE stands for no choice yet and becomes the first group offered. With no groups at all it
  // stays NONE.
  if (m_SelectCategory == BAND_CATEGORY::NONE && !m_Groups.empty()) m_SelectCategory = m_Groups.front()->Category();
  Fenlow::ComponentExtensions::TryDestroyChildrenImmediate(m_GroupRoot.Get());
  m_GroupItems.clear();
  for (std::size_t i = 0; i < m_Groups.size(); ++i) {
    if (!m_GroupItemTemplate) break;
    auto* item = m_GroupItemTemplate->Instantiate(m_GroupRoot.Get())->GetComponent<MemberIllustrateListSceneBandScrollItem>();
    if (!item) continue;
    // Initialize picks the on and off pictures for the item's place in the strip; Setup then
    // switches between them by category.
    item->Initialize(MemberIllustrateListSceneBandScrollItem::PatternAt(i, m_Groups.size()));
    item->Setup(m_Groups[i].get(), m_SelectCategory);
    const int index = static_cast<int>(i);
    if (auto* button = item->Button()) button->SetOnClick(Tarsk::ButtonEvent::Action([this, index] { Fit(index); }));
    m_GroupItems.emplace_back(item);
  }
  if (m_ArrowNext) m_ArrowNext->SetOnClick(Tarsk::ButtonEvent::Action([this] { OnNextArrow(); }));
  if (m_ArrowPrev) m_ArrowPrev->SetOnClick(Tarsk::ButtonEvent::Action([this] { OnPrevArrow(); }));
  // Stays 0 when no group matches, which marks the first group as current.
  int start = 0;
  for (std::size_t i = 0; i < m_Groups.size(); ++i)
    if (m_Groups[i]->Category() == m_SelectCategory) {
      start = static_cast<int>(i);
      break;
    }
  // A saved group no longer offered: the strip starts at its first group and switches to it.
  const bool offered = std::any_of(m_Groups.begin(), m_Groups.end(), [this](const auto& g) { return g->Category() == m_SelectCategory; });
  m_CurrentIndex = start;
  BuildMembers();
  // The saved category differs from that of every group here, so Fit(0) sees a change and builds
  // the members a second time, with the background fade, the input lock and the entry.
  if (!offered && !m_Groups.empty()) Fit(0);
  SelectItems();
}

// Replaces all member items with those of m_SelectCategory, so that field must be set before the
// call. The items are built in their finished pose; playing their entry is up to the caller, as
// Fit does.
void MemberIllustrateListSceneController::BuildMembers() {
  ++m_MemberBuilds;
  m_Members = MembersOf(m_SelectCategory);
  Fenlow::ComponentExtensions::TryDestroyChildrenImmediate(m_CharacterRoot.Get());
  m_MemberItems.clear();
  if (!m_MemberItemTemplate) return;
  for (const auto& member : m_Members) {
    auto* item = m_MemberItemTemplate->Instantiate(m_CharacterRoot.Get())->GetComponent<MemberIllustrateListSceneCharacterScrollItem>();
    if (!item) continue;
    // The index is the number of items made so far and not the position in m_Members. If an
    // instance lacks the component and is passed over, the entry stagger has no gap.
    item->SetIndex(static_cast<int>(m_MemberItems.size()));
    m_MemberItems.emplace_back(item);
    item->Setup(*member);
    if (auto* button = item->Button())
      button->SetOnClick(Tarsk::ButtonEvent::Action([this, member] {
        // The hook is read at the tap, so it may be set after the list was built; while it is
        // unset a tap does nothing.
        if (RequestNextScene) RequestNextScene(member);
      }));
  }
}

// Goes by index where Setup went by category, so exactly the item at m_CurrentIndex is lit even
// when the saved category matches no group.
void MemberIllustrateListSceneController::SelectItems() {
  for (std::size_t i = 0; i < m_GroupItems.size(); ++i)
    if (m_GroupItems[i]) m_GroupItems[i]->SetSelect(static_cast<int>(i) == m_CurrentIndex);
}

// The single way to change group, shared by the strip's buttons and both arrows. An index out of
// range is ignored.
void MemberIllustrateListSceneController::Fit(int index) {
  if (index < 0 || index >= static_cast<int>(m_Groups.size())) return;
  m_CurrentIndex = index;
  const BAND_CATEGORY category = m_Groups[static_cast<std::size_t>(index)]->Category();
  SelectItems();
  // A tap on the group already shown ends here: no rebuild, no fade and no input lock.
  if (category == m_SelectCategory) return;
  m_SelectCategory = category;
  BuildMembers();
  if (m_Bg) m_Bg->Fade(category, nullptr);
  // The new members come in under an input lock, released when their entry has run.
  const auto lock = Tarsk::InputManager::Lock();
  // The ready pose has to come first. Items later in the order wait for their turn and would
  // otherwise stand there fully visible until then.
  ContentsReadyAnimation();
  ContentsInAnimation(System::Action<>([lock] { Tarsk::InputManager::Unlock(lock); }));
}

void MemberIllustrateListSceneController::ContentsReadyAnimation() {
  for (auto& item : m_MemberItems)
    if (item) item->ScrollReady();
}

// Starts each item's own wait and calls onComplete after the summed time. Ten items with an
// AnimWait of 0.05 give 0.55 seconds. An empty list gives 0, and the completion is still
// scheduled, so a lock that depends on it is released.
void MemberIllustrateListSceneController::ContentsInAnimation(System::Action<> onComplete) {
  float total = 0.0f;
  for (auto& item : m_MemberItems) {
    if (!item) continue;
    total += item->AnimWait() * 1.1f;
    item->ScrollPlayEnter();
  }
  // The completion does not depend on this list: whoever waits on it (an input lock) is
  // released also when the list is gone by then.
  Fenlow::CoroutineManager::CallWaitForSeconds(total, std::move(onComplete));
}

void MemberIllustrateListSceneController::ArrowAnimation() {
  if (m_ArrowAnimator) m_ArrowAnimator->Play(kArrowsIn, 0);
  // Applied at once, so the arrows already take the alpha of the clip's start in this frame.
  Update();
}

// The arrows are fully visible unless their entry state is the current one. During the entry the
// alpha eases out: half way through it is already 0.75.
float MemberIllustrateListSceneController::ArrowsAlpha() const {
  if (!m_ArrowAnimator || !m_ArrowAnimator->animator() || m_ArrowAnimator->animator()->GetCurrentAnimatorStateInfo(0).name != kArrowsIn)
    return 1.0f;
  const float t = std::clamp(m_ArrowAnimator->CurrentNormalizedTime(), 0.0f, 1.0f);
  return 1.0f - (1.0f - t) * (1.0f - t);
}

void MemberIllustrateListSceneController::Update() {
  if (m_ArrowGroup) m_ArrowGroup->setAlpha(ArrowsAlpha());
}

void MemberIllustrateListSceneController::SkipContentsAnimation() {
  for (auto& item : m_MemberItems)
    if (item) item->Skip();
}

void MemberIllustrateListSceneController::OnNextArrow() {
  if (m_Groups.empty()) return;
  // Wraps round: with seven groups, index 6 is followed by 0.
  Fit(m_CurrentIndex + 1 >= static_cast<int>(m_Groups.size()) ? 0 : m_CurrentIndex + 1);
}
void MemberIllustrateListSceneController::OnPrevArrow() {
  if (m_Groups.empty()) return;
  // The other way round, index 0 goes to the last group, 6 of seven.
  Fit(m_CurrentIndex - 1 < 0 ? static_cast<int>(m_Groups.size()) - 1 : m_CurrentIndex - 1);
}

// ---- character page ----

void MemberIllustrateCharaTopCardItem::Setup(const BookCardPtr& card, bool isSample, System::Action<> onClick) {
  m_IsSample = isSample;
  Fenlow::ComponentExtensions::TryDestroyChildrenImmediate(m_IconRoot.Get());
  if (m_CardIconTemplate && card)
    if (auto* icon = m_CardIconTemplate->Instantiate(m_IconRoot.Get())->GetComponent<Tarsk::CardIcon>())
      icon->Load(Tarsk::DataRef<Tarsk::CardData>(card), Tarsk::CardIcon::Visibility::Default, nullptr);
  // Set with or without a card, so an item with an empty icon root still answers a tap.
  if (m_Button) m_Button->SetOnClick(std::move(onClick));
  BookSetActive(m_SampleCover, isSample);
}

// Looked up in the children on each call, because Setup destroys the former icon and a kept
// pointer would go stale.
Tarsk::CardIcon* MemberIllustrateCharaTopCardItem::Icon() const {
  return m_IconRoot ? m_IconRoot->sceneObject()->GetComponentInChildren<Tarsk::CardIcon>() : nullptr;
}

// Prepares the page for a member and completes when the profile's pictures have reported. A null
// member completes at once and leaves the page as it is, so a caller waiting on the completion is
// not held up.
void MemberIllustrateCharaTopController::Initialize(const CharacterPtr& member, System::Action<> onComplete) {
  if (!member) return onComplete.Call();
  // The pose before the entry: state 0 held at its start, the contents not shown yet.
  if (m_ContentsAnimator) {
    m_ContentsAnimator->Play(kContentsEnter);
    m_ContentsAnimator->Pause();
  }
  // At the start of state 0 the alpha is 0; applying it now hides the contents before the first
  // frame.
  Update();
  // Set here without a fade, so ViewUpdate below finds the category already current and starts
  // none.
  if (m_Bg) m_Bg->UpdateBg(member->Category());
  // Initialize can run again on the same page; the handlers are attached the first time only.
  if (!m_Bound) {
    m_Bound = true;
    if (m_CardListTab) m_CardListTab->SetOnClick(Tarsk::ButtonEvent::Action([this] { MenuSwitch(true); }));
    if (m_ProfileTab) m_ProfileTab->SetOnClick(Tarsk::ButtonEvent::Action([this] { MenuSwitch(false); }));
    if (m_NextArrow) m_NextArrow->SetOnClick(Tarsk::ButtonEvent::Action([this] { OnNext(); }));
    if (m_PrevArrow) m_PrevArrow->SetOnClick(Tarsk::ButtonEvent::Action([this] { OnPrev(); }));
    Engine::Ref<MemberIllustrateCharaTopController> self(this);
    for (const auto& area : m_FlickList)
      if (area)
        area->FlickAction = [self](Engine::Vector2 delta) {
          if (self) self->OnFlick(delta.x, delta.y);
        };
  }
  // The page opens on the album tab each time, whichever tab was shown before.
  MenuSwitch(true);
  ViewUpdate(member, std::move(onComplete));
}

void MemberIllustrateCharaTopController::ContentsAnimation(int state) {
  if (!m_ContentsAnimator) return;
  m_ContentsAnimator->Play(state);
  // Needed after Initialize, which leaves the animator paused.
  m_ContentsAnimator->Resume();
  Update();
}

// Alpha of the contents, taken from the animator's state and time. Without an animator, or in a
// state not named here, the contents are fully visible.
float MemberIllustrateCharaTopController::ContentsAlpha() const {
  if (!m_ContentsAnimator) return 1.0f;
  const float t = std::clamp(m_ContentsAnimator->CurrentNormalizedTime(), 0.0f, 1.0f);
  if (m_ContentsAnimator->IsSamePlayingStateIndex(kContentsEnter)) return 1.0f - (1.0f - t) * (1.0f - t);
  // A change of member fades out and in again: 1 at t = 0, 0.5 at 0.25, 0 at 0.5 and back to 1 at
  // the end.
  if (m_ContentsAnimator->IsSamePlayingStateIndex(kContentsNext) || m_ContentsAnimator->IsSamePlayingStateIndex(kContentsPrev))
    return std::abs(1.0f - 2.0f * t);
  return 1.0f;
}

void MemberIllustrateCharaTopController::Update() {
  if (m_ContentsGroup) m_ContentsGroup->setAlpha(ContentsAlpha());
}

// Ends the current fill, complete or not. The counter is dropped first, so loads that report later
// no longer count as current, and the completion is taken out before the call, so it runs once and
// may itself start another fill.
void MemberIllustrateCharaTopController::FinishPending() {
  m_PendingLoads = nullptr;
  std::exchange(m_PendingDone, nullptr).Call();
}

void MemberIllustrateCharaTopController::OnDestroy() {
  // A change's input lock is in one of two places: in this field until the animation's notice
  // comes, afterwards inside the fill's completion, which FinishPending runs. Both are released
  // here, or the input would stay locked after the page is gone.
  if (auto lock = std::exchange(m_ChangeLock, nullptr)) Tarsk::InputManager::Unlock(lock);
  FinishPending();
  Fenlow::FenlowBehaviour::OnDestroy();
}

// Shows one tab's contents and hides the other's. The choice is kept in m_IsAlbum, so a change of
// member stays on the same tab.
void MemberIllustrateCharaTopController::MenuSwitch(bool isAlbum) {
  m_IsAlbum = isAlbum;
  BookSetActive(m_AlbumRoot, isAlbum);
  BookSetActive(m_ProfileRoot, !isAlbum);
  ButtonSwitch(isAlbum);
}

void MemberIllustrateCharaTopController::ButtonSwitch(bool isCardList) {
  BookSetActive(m_CardListTabSelected, isCardList);
  BookSetActive(m_CardListTabUnselected, !isCardList);
  BookSetActive(m_ProfileTabSelected, !isCardList);
  BookSetActive(m_ProfileTabUnselected, isCardList);
}

void MemberIllustrateCharaTopController::ViewUpdate(const CharacterPtr& member, System::Action<> onComplete) {
  // A member still being filled is done: its loads are dropped below.
  FinishPending();
  if (!member) return onComplete.Call();
  m_Shown = member;
  // Members of the same category share a background, so moving between them starts no fade.
  if (m_Bg && member->Category() != m_Bg->CurrentCategory()) m_Bg->Fade(member->Category(), nullptr);
  FillPermanent(member);
  FillAlbum(member);
  // The profile's loads each report once; the last one ends the fill. The count starts one
  // higher so a load reporting at once does not end it early.
  m_PendingDone = std::move(onComplete);
  // Each fill has a counter of its own, so late loads of an earlier member count down theirs and
  // not this one. A member with two logos starts at 1, gains 2 for the logos and 2 for icon and
  // signature, and stands at 5.
  auto pending = std::make_shared<int>(1);
  m_PendingLoads = pending;
  FillProfile(member, pending);
  MenuSwitch(m_IsAlbum);
  // Takes back the extra one. If every load reported while starting, this ends the fill; the
  // second test leaves a newer fill alone.
  if (--*pending == 0 && m_PendingLoads == pending) FinishPending();
}

// The part of the page seen on both tabs. These loads are not counted, so the page can open before
// the large picture has arrived.
void MemberIllustrateCharaTopController::FillPermanent(const CharacterPtr& member) {
  m_PictureLoad.Dispose();
  if (m_CharacterImage) m_CharacterImage->sceneObject()->SetActive(false);
  m_PictureLoad = Tarsk::MemberIconLoader::LoadLibrary(this, member->Id(), [target = m_CharacterImage](Engine::Sprite* s) {
    if (!target || !s) return;
    target->setSprite(s);
    target->sceneObject()->SetActive(true);
  });
  if (m_CharacterName) m_CharacterName->SetText(member->Name());
  if (m_Kizuna) m_Kizuna->SetText(static_cast<long long>(static_cast<float>(Tarsk::MngUserData::GetKizunaPoint(member->Id()))));
  if (m_Belt) m_Belt->setColor(member->LightColor());
  // The picture of the member's first group, shown only when the page has one for it.
  Engine::Sprite* group = GroupBgOf(BookGroupOf(member->Id()));
  if (m_GroupImage) {
    m_GroupImage->setSprite(group);
    m_GroupImage->sceneObject()->SetActive(group != nullptr);
  }
}

Engine::Sprite* MemberIllustrateCharaTopController::GroupBgOf(std::uint32_t groupId) const {
  // 0 is BookGroupOf's answer for no group and must not match an entry whose id was left at 0.
  if (groupId == 0) return nullptr;
  for (const auto& bg : m_GroupBgList)
    if (bg.GroupId == static_cast<int>(groupId)) return bg.Sprite.Get();
  return nullptr;
}

// Splits the member's released cards into owned and missing ones and shows the progress of owned
// against released.
void MemberIllustrateCharaTopController::FillAlbum(const CharacterPtr& member) {
  const auto released = ReleasedCardsOf(member->Id());
  BookCardList owned;
  for (const auto& c : Tarsk::MngCardData::CardDataList())
    if (c && c->CharacterId() == member->Id()) owned.push_back(c);
  const BookCardLists lists = CreateCardList(released, owned);
  if (m_Progress) m_Progress->SetText(AcquiredText(lists.obtained.size(), released.size()));
  // The old items and lists go before the early return below, so a member without released cards
  // does not keep the previous member's.
  Fenlow::ComponentExtensions::TryDestroyChildrenImmediate(m_CardRoot.Get());
  m_CardItems.clear();
  m_MainCardList.clear();
  m_Lists = lists;
  Fenlow::ComponentExtensions::TrySetActive(m_NothingCardText.Get(), released.empty());
  if (released.empty()) {
    if (m_NothingCardText) m_NothingCardText->SetText(Tarsk::TextMstTable::GetText("Album_ZOL2_NothingToCard"));
    return;
  }
  // The sort has to be set up before the list is drawn: UpdateScroll reads the settings and
  // comparisons it installs.
  InitSortEvent();
  UpdateScroll();
}

// Connects the sort controller and the sort bar with this page. Without a controller nothing is
// set up, and UpdateScroll then shows the cards unsorted, owned ones first.
void MemberIllustrateCharaTopController::InitSortEvent() {
  if (!m_SortController) return;
  // The album sort settings, shared with the card album screens; the list holds one member.
  m_SortController->SaveData(&Tarsk::MngSaveData::OptionSaveData().AlbumSort());
  const auto event = Tarsk::MngEventData::FindInSessionEventData();
  m_SortController->Init(event.get());
  m_SortController->LoadSortSaveData();
  m_SortController->SetActiveFilterItem(false, {Tarsk::MemberSortDialog::FilterType::GROUP});
  m_SortController->OnChangeSort = System::Action<>([this] { UpdateScroll(); });
  // The sort bar on the same settings: filter and sort type open the controller's dialogs, the
  // order button turns the direction, the drop-down chooses the sort type.
  Lumeva::MakeSortDialog(m_SortController.Get(), m_SortDialogTemplate.Get(), m_DialogRoot.Get(), transform());
  if (m_Menu) {
    m_Menu->SaveData(&Tarsk::MngSaveData::OptionSaveData().AlbumSort());
    m_Menu->SetUp(m_SortController->GetSortTypeNameArray(), m_SortController->GetNowSortTypeName());
    Engine::Ref<MemberIllustrateCharaTopController> self(this);
    m_Menu->OnButtunOnClick = [self](Lumeva::MemberSortMenu::ButtonType type) {
      if (!self) return;
      Lumeva::HandleSortMenuButton(type, self->m_SortController.Get(), self->m_Menu.Get(), self->m_isAscendingOrder, [self](bool ascending) {
        // Saved before the list is rebuilt, because UpdateScroll takes the direction from the
        // saved settings and not from m_isAscendingOrder.
        Tarsk::MngSaveData::OptionSaveData().AlbumSort().IsAscendingOrder(ascending);
        if (self) self->UpdateScroll();
      });
    };
    m_Menu->OnSortDropDown = [self](int index) {
      if (self && self->m_SortController) self->m_SortController->SaveSortData(index);
    };
  }
  // The bar's handler passes this field on, so it has to start from the saved direction.
  m_isAscendingOrder = Tarsk::MngSaveData::OptionSaveData().AlbumSort().IsAscendingOrder();
  // 0 calls any two cards equal, so nothing is decided ahead of the chosen sort type.
  m_SortController->OnSortStartFilter = [](const Tarsk::CardData&, const Tarsk::CardData&) { return 0; };
  // Settles ties by release time, then by card id, which leaves no two different cards equal and
  // keeps the order fixed between rebuilds. For cards 12 and 15 released together the result is -1
  // ascending and 1 descending. Comparing instead of subtracting avoids overflow.
  m_SortController->OnSortEndFilter = [](bool ascending, const Tarsk::CardData& a, const Tarsk::CardData& b) {
    const auto ra = a.ReleaseTime().UnixTime(), rb = b.ReleaseTime().UnixTime();
    const int byTime = ra < rb ? -1 : ra > rb ? 1 : 0;
    const int byId = a.CardId() < b.CardId() ? -1 : a.CardId() > b.CardId() ? 1 : 0;
    const int order = byTime != 0 ? byTime : byId;
    return ascending ? order : -order;
  };
}

// Rebuilds the card items from m_Lists with the current sort and filter. It runs after each fill
// and on each change of the settings; m_Lists itself is not changed, so a filter can be taken
// back.
void MemberIllustrateCharaTopController::UpdateScroll() {
  BookCardList all = m_Lists.obtained;
  all.insert(all.end(), m_Lists.notObtained.begin(), m_Lists.notObtained.end());
  m_MainCardList = all;
  if (m_SortController) {
    const auto& save = Tarsk::MngSaveData::OptionSaveData().AlbumSort();
    const auto type = m_SortController->getValidSortType(m_SortController->SelectSortType());
    Lumeva::CardList input(all.begin(), all.end());
    const Lumeva::CardList sorted =
        m_SortController->GetSortCardDataList(input, type, save.IsAscendingOrder(), nullptr, 0, nullptr, 0, Tarsk::CARD_TYPE::NONE);
    m_MainCardList.clear();
    // The sort returns pointers to const cards while the page's list holds non-const ones; the
    // cast changes the pointer type, and the card objects stay the same.
    for (const auto& c : sorted) m_MainCardList.push_back(std::const_pointer_cast<Tarsk::CardData>(c));
  }
  Fenlow::ComponentExtensions::TryDestroyChildrenImmediate(m_CardRoot.Get());
  m_CardItems.clear();
  if (m_Menu && m_SortController) m_Menu->SetSortButton(m_SortController->CheckDefaultFilter());
  // Without a template there are no items to show, but m_MainCardList is already sorted.
  if (!m_CardItemTemplate) return;
  Engine::Ref<MemberIllustrateCharaTopController> self(this);
  for (const auto& card : m_MainCardList)
    if (auto* item = m_CardItemTemplate->Instantiate(m_CardRoot.Get())->GetComponent<MemberIllustrateCharaTopCardItem>()) {
      // The handler holds its own copy of the card pointer, so it does not depend on
      // m_MainCardList, which the next sort replaces.
      item->Setup(card, card->IsSampleCard(), System::Action<>([self, card] {
                    if (self) self->OpenCard(card);
                  }));
      m_CardItems.emplace_back(item);
    }
}

void MemberIllustrateCharaTopController::OpenCard(const BookCardPtr& card) {
  // The card dialog pages through the list as sorted on screen, from the tapped card.
  if (!m_PickupMemberDialog) return;
  const std::vector<Lumeva::Scenes::Gacha::PickupMemberDialog::CardPtr> list(m_MainCardList.begin(), m_MainCardList.end());
  m_PickupMemberDialog->Open(list, card);
}

// Fills the profile tab. Texts are set at once; each picture adds one to pending before its load
// starts and takes it off when it reports.
void MemberIllustrateCharaTopController::FillProfile(const CharacterPtr& member, std::shared_ptr<int> pending) {
  Engine::Ref<MemberIllustrateCharaTopController> self(this);
  const auto reported = [self, pending] {
    return System::Action<>([self, pending] {
      // The count goes down first, whatever the other tests say. The fill ends only if the page
      // still exists and this counter is still the current one, not that of a member left behind.
      if (--*pending == 0 && self && self->m_PendingLoads == pending) self->FinishPending();
    });
  };
  if (m_BloodType) m_BloodType->SetText(member->BloodType());
  if (m_BirthDay) m_BirthDay->SetText(member->Birsday());
  if (m_CV) m_CV->SetText(member->VoiceActor());
  if (m_Height) m_Height->SetText(member->Height());
  // The row is hidden for the ULVENA category and for a grade of 0.
  const bool schoolYear = member->Category() != BAND_CATEGORY::ULVENA && member->SchoolGrade() != 0;
  BookSetActive(m_SchoolYearRow, schoolYear);
  if (schoolYear && m_SchoolYear) m_SchoolYear->SetText(Tarsk::TextMstTable::GetText("CardDetail_SchoolYearInput", member->SchoolGrade()));
  // Five digits with leading zeros: member 203 gives "00203" and so the file name "icon_00203".
  const std::string id = Fenlow::StringExtensions::AsFormat("{0:D5}", member->Id());
  // The logos of the member's groups (the hidden group 9999 aside), in table order.
  for (auto& load : m_GroupIconLoads) load.Dispose();
  m_GroupIconLoads.clear();
  // All slots are hidden first; a member with fewer groups would otherwise keep logos of the
  // previous one.
  for (const auto& icon : m_GroupIconList) Fenlow::ComponentExtensions::TrySetActive(icon.Get(), false);
  std::size_t slot = 0;
  for (const auto& row : Tarsk::CharacterGroupMstTable::Items()) {
    // Groups beyond the number of slots are not shown.
    if (slot >= m_GroupIconList.size()) break;
    if (row->CharacterId() != member->Id() || !IsAvailable(*row) || row->GroupId() == kHiddenGroupId) continue;
    // Counted before the load starts, because BookLoadInto can report before it returns.
    ++*pending;
    m_GroupIconLoads.push_back(BookLoadInto(this, m_GroupIconList[slot++].Get(), BookUnitLogoPath(row->GroupId()), reported()));
  }
  // The detail text takes the wide size while neither icon nor signature is visible and the normal
  // size once one of them is; the height stays. It reads the images' active state, so it has to
  // run again whenever that changes.
  auto widen = [this] {
    const bool none = !(m_CharaIcon && m_CharaIcon->sceneObject()->activeSelf()) && !(m_CharaSign && m_CharaSign->sceneObject()->activeSelf());
    if (!m_Detail) return;
    auto* rt = m_Detail->rectTransform();
    rt->setSizeDelta({static_cast<float>(none ? m_DetailWide : m_DetailNormal), rt->sizeDelta().y});
  };
  if (m_Detail) m_Detail->SetText(member->DetailText());
  widen();
  m_IconLoad.Dispose();
  m_SignLoad.Dispose();
  // The width is adjusted before the report, so the text already has its final size when the last
  // picture ends the fill. The report is made even if the page is gone; only the resizing needs
  // it.
  const auto widened = [self, widen, reported]() {
    auto next = reported();
    return System::Action<>([self, widen, next] {
      if (self) widen();
      next.Call();
    });
  };
  *pending += 2;
  // Both loads are in the count before the first one starts, so an immediate report cannot end the
  // fill while the signature is still to come.
  m_IconLoad = BookLoadInto(this, m_CharaIcon.Get(), "BundleObjects/Character2/Icon/icon_" + id, widened());
  if (m_CharaIcon) m_CharaIcon->setColor(member->LightColor());
  m_SignLoad = BookLoadInto(this, m_CharaSign.Get(), "BundleObjects/Character2/Sign/sign_" + id, widened());
  // BookLoadInto has just hidden both images, so unless a picture came at once the text is wide
  // until one arrives.
  widen();
}

bool MemberIllustrateCharaTopController::SchoolYearShown() const { return m_SchoolYearRow && m_SchoolYearRow->activeSelf(); }
float MemberIllustrateCharaTopController::DetailWidth() const { return m_Detail ? m_Detail->rectTransform()->sizeDelta().x : 0; }

void MemberIllustrateCharaTopController::OnNext() { Change(true); }
void MemberIllustrateCharaTopController::OnPrev() { Change(false); }

// Moves to the next or previous member. The ring moves now, but the page is filled on the
// animation's notice, so the old member stays on screen while fading out. Without a move handler
// or an animator nothing happens and no lock is taken.
void MemberIllustrateCharaTopController::Change(bool isNext) {
  const auto& move = isNext ? OnClickNext : OnClickPrev;
  if (!move || !m_ContentsAnimator) return;
  // A change still waiting for its notice is filled at once: the new animation takes the
  // animator's notices over.
  FillPendingChange();
  // No second move or tab tap until the new member's tabs are filled.
  m_ChangeLock = Tarsk::InputManager::Lock();
  m_ChangeMember = move();
  Engine::Ref<MemberIllustrateCharaTopController> self(this);
  CardScreenTimeline::Play(m_ContentsAnimator.Get(), isNext ? kContentsNext : kContentsPrev, System::Action<>([self] {
                             if (self) self->FillPendingChange();
                           }),
                           nullptr);
  // A change before the entry has played (the page held in its pre-entry pose) runs too.
  m_ContentsAnimator->Resume();
}

// The held lock also marks that a change is waiting. It is taken out first, so a second call, from
// the notice or from the next Change, finds none and returns.
void MemberIllustrateCharaTopController::FillPendingChange() {
  auto lock = std::exchange(m_ChangeLock, nullptr);
  if (!lock) return;
  // The lock passes to the fill's completion, so input is free again only when the profile's
  // pictures have reported. A null member from the move completes at once and so frees it too.
  ViewUpdate(std::exchange(m_ChangeMember, nullptr), System::Action<>([lock] { Tarsk::InputManager::Unlock(lock); }));
}
void MemberIllustrateCharaTopController::OnFlick(float deltaX, float deltaY) {
  // A mostly vertical movement is left to scrolling: (5, -40) is ignored, while (-30, 10) goes to
  // the next member.
  if (std::abs(deltaX) < std::abs(deltaY)) return;
  deltaX < 0 ? OnNext() : OnPrev();
}

// ---- ring position ----

namespace {
// One ring for the whole application, outside the page, so the position survives while other
// scenes cover it. As a local static it is created on first use, whatever the order in which other
// statics are set up.
std::optional<CharacterRing>& BookRingNode() {
  static std::optional<CharacterRing> ring;
  return ring;
}
System::StaticReset s_bookViewsRingReset([] { BookRingNode().reset(); });
}  // namespace

void MemberIllustrateCharaTopRing::ClearCharacterNode() { BookRingNode().reset(); }
bool MemberIllustrateCharaTopRing::HasNode() { return BookRingNode().has_value(); }
// An existing ring is kept and the member passed in is ignored. A page opened on 203 and moved to
// 204 thus comes back on 204; opening another member needs ClearCharacterNode first.
void MemberIllustrateCharaTopRing::Open(const Tarsk::MstPtr<Tarsk::CharacterMst>& member) {
  if (HasNode()) return;
  BookRingNode() = CharacterRing::FromTable();
  BookRingNode()->SetCurrent(member);
}
Tarsk::MstPtr<Tarsk::CharacterMst> MemberIllustrateCharaTopRing::ChangeCharacter(bool isNext, const MemberIllustrateTargetGroupSetting& setting) {
  if (!HasNode()) return nullptr;
  // The setting decides, id by id, which members the move may stop at. Without a ring the result
  // above is null, which ViewUpdate accepts.
  return BookRingNode()->Move(isNext, [&setting](std::uint32_t id) { return setting.IsReleasedCharaCard(id); });
}
Tarsk::MstPtr<Tarsk::CharacterMst> MemberIllustrateCharaTopRing::Current() { return HasNode() ? BookRingNode()->Current() : nullptr; }

LUMEVA_COMPONENT_DEFINE(MemberIllustrateFadeBg, "Lumeva.Scripts.MemberIllustrate.MemberIllustrateListScene.MemberIllustrateFadeBg",
                        m_BgImageList, m_BgPatternList, m_fadeTime);
LUMEVA_COMPONENT_DEFINE(MemberIllustrateListSceneBandScrollItem, "Tarsk.Scenes.MemberIllustrateList.MemberIllustrateListSceneBandScrollItem",
                        m_UnSelectedObj, m_SelectedObj, m_Grayout, m_BgList, m_Button, m_MemberImage);
LUMEVA_COMPONENT_DEFINE(MemberIllustrateListSceneCharacterScrollItem,
                        "Tarsk.Scenes.MemberIllustrateList.MemberIllustrateListSceneCharacterScrollItem", m_Button, m_CharacterImage,
                        m_GroupLogo, m_CharacterName, m_BeltImage, m_AnimatorPlayer, m_EntryGroup, AnimWaitTime);
LUMEVA_COMPONENT_DEFINE(MemberIllustrateListSceneController, "Tarsk.Scenes.MemberIllustrateList.MemberIllustrateListSceneController",
                        m_GroupRoot, m_CharacterRoot, m_GroupItemTemplate, m_MemberItemTemplate, m_ArrowNext, m_ArrowPrev, m_Bg,
                        m_ArrowAnimator, m_ArrowGroup);
LUMEVA_COMPONENT_DEFINE(MemberIllustrateCharaTopCardItem,
                        "Lumeva.Scripts.MemberIllustrate.MemberIllustrateCharaTopScene.MemberIllustrateCharaTopCardItem", m_IconRoot,
                        m_CardIconTemplate, m_SampleCover, m_Button);
LUMEVA_COMPONENT_DEFINE(MemberIllustrateCharaTopController,
                        "Lumeva.Scripts.MemberIllustrate.MemberIllustrateCharaTopScene.MemberIllustrateCharaTopController",
                        m_CharacterImage, m_CharacterName, m_Kizuna, m_GroupImage, m_GroupBgList, m_Belt, m_Bg, m_CardListTab, m_CardListTabSelected,
                        m_CardListTabUnselected, m_ProfileTab, m_ProfileTabSelected, m_ProfileTabUnselected, m_AlbumRoot, m_ProfileRoot, m_NothingCardText, m_Progress, m_CardRoot,
                        m_CardItemTemplate, m_SortController, m_Menu, m_SortDialogTemplate, m_DialogRoot, m_PickupMemberDialog, m_BloodType, m_BirthDay, m_CV, m_Height, m_SchoolYear, m_SchoolYearRow, m_Detail,
                        m_CharaIcon, m_CharaSign, m_GroupIconList, m_FlickList, m_ContentsAnimator, m_ContentsGroup, m_DetailWide, m_DetailNormal, m_NextArrow, m_PrevArrow);

}  // namespace Lumeva::Scripts::MemberIllustrate
