/*
 * Builds a swipeable list of member profiles for a band, with a background that follows the member
 * in the middle. Initialize on the parent records the band and the random flag, has MemberList
 * build the list from them, turns each row into an item and hands the items to the scroll. The
 * scroll's update callback then looks the index up in that same list and fades the background when
 * the band changes. Cards receive their item through UpdateContent, request pictures through
 * LoadPictures and take their place and size from UpdatePosition.
 */
#include "lumeva/firstrun/MemberProfileList.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "fenlow/linq/IEnumerableExtensions.h"
#include "tarsk/masterdata/ConstId.h"
#include "tarsk/masterdata/ConstMstTable.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/cards/CharacterGroupMstTable.h"
#include "tarsk/ui/nodes/IconLoaders.h"
#include "tarsk/ui/nodes/SpriteLoader.h"

namespace Lumeva {

namespace {

// Bands count from 1 and the list from 0, so band 3 reads entry 2. A band below 1 or beyond the
// list gives null rather than reading out of range.
Engine::Sprite* ByBand(const std::vector<Engine::Ref<Engine::Sprite>>& list, Tarsk::BAND_CATEGORY band) {
  const int index = static_cast<int>(band) - 1;
  return index >= 0 && index < static_cast<int>(list.size()) ? list[index].Get() : nullptr;
}

void SetAlpha(Engine::Image* image, float alpha) {
  if (!image) return;
  auto c = image->color();
  c.a = alpha;
  image->setColor(c);
}

}  // namespace

// ---- background ----

Engine::Sprite* MemberProfileListBg::PictureOf(Tarsk::BAND_CATEGORY category) const { return ByBand(m_BgSpriteList, category); }

// Gives the same picture to all images at once, so the shown and the hidden one agree, and leaves
// their alpha alone. Asking for the current band does nothing.
void MemberProfileListBg::UpdateBg(Tarsk::BAND_CATEGORY category) {
  if (category == m_CurrentCategory) return;
  m_CurrentCategory = category;
  for (auto& image : m_BgImageList)
    if (image) image->setSprite(PictureOf(category));
}

// Picks among the bands that have a sprite entry, leaving out the current one: with three entries
// and band 2 shown, the choice is between 1 and 3. When no other band remains, the background
// stays as it is.
void MemberProfileListBg::UpdateRandomBg() {
  std::vector<Tarsk::BAND_CATEGORY> others;
  for (std::size_t i = 0; i < m_BgSpriteList.size(); ++i) {
    const auto band = static_cast<Tarsk::BAND_CATEGORY>(i + 1);
    if (band != m_CurrentCategory) others.push_back(band);
  }
  if (others.empty()) return;
  UpdateBg(Fenlow::IEnumerableExtensions::ElementAtRandom(others));
}

// Puts the new picture on the hidden image and lets Update blend the two. This overload does not
// touch m_CurrentCategory; the one without a time records it before calling here. A new fade
// starts from zero and replaces the stored callback.
void MemberProfileListBg::Fade(Tarsk::BAND_CATEGORY category, float time, System::Action<> onComplete) {
  m_Fading = false;
  if (Engine::Image* hidden = Hidden()) hidden->setSprite(PictureOf(category));
  m_FadeElapsed = 0;
  m_FadeTime = std::max(0.0f, time);
  m_OnFaded = std::move(onComplete);
  m_Fading = true;
  // A zero or negative time finishes within this call: Update takes the blend value as 1 without
  // dividing by the time.
  if (m_FadeTime == 0) Update();
}

void MemberProfileListBg::Fade(Tarsk::BAND_CATEGORY category, System::Action<> onComplete) {
  if (category == m_CurrentCategory) return;
  m_CurrentCategory = category;
  Fade(category, m_fadeTime, std::move(onComplete));
}

void MemberProfileListBg::Update() {
  if (!m_Fading) return;
  m_FadeElapsed += Engine::Time::deltaTime();
  // The hidden image gains what the visible one loses: 0.2 s into a 0.5 s fade gives 0.4 and 0.6.
  // The cap at 1 keeps a long frame from overshooting.
  const float v = m_FadeTime <= 0 ? 1.0f : std::min(1.0f, m_FadeElapsed / m_FadeTime);
  SetAlpha(Hidden(), v);
  SetAlpha(Visible(), 1.0f - v);
  if (v < 1.0f) return;
  m_Fading = false;
  // The images swap roles, 0 to 1 or 1 to 0, so the one just faded in becomes Visible() and the
  // other takes the next picture.
  if (m_BgImageList.size() > 1) m_CurrentIndex = 1 - m_CurrentIndex;
  // The callback is moved out and the member cleared before the call, so that a callback which
  // starts another fade can store its own without it being wiped afterwards. The state and index
  // are already final when it runs.
  const System::Action<> done = std::move(m_OnFaded);
  m_OnFaded = nullptr;
  done.Call();
}

// ---- cell ----

void MemberProfileListElement::Bind(int index, std::shared_ptr<MemberProfileListContext> context) {
  m_Index = index;
  m_Context = std::move(context);
  if (!m_Button) return;
  Engine::Ref<MemberProfileListElement> self(this);
  // The handler reads m_Index and m_Context at the time of the click, so binding the cell again
  // changes what a click reports.
  m_Button->SetOnClick([self] {
    if (self && self->m_Context) self->m_Context->OnCellClicked.Call(self->m_Index);
  });
}

void MemberProfileListElement::UpdateContent(const MemberProfileListItem& item) {
  // Must be compared before m_CurrentItem is overwritten. Texts and colours are set again on each
  // call, but pictures are requested only when the position or the member changes, so a refresh
  // does not hide a loaded picture.
  const bool sameItem = m_HasItem && m_CurrentItem.Index == item.Index && m_CurrentItem.charaMst == item.charaMst;
  m_CurrentItem = item;
  m_HasItem = true;
  // Runs after m_CurrentItem is stored, because LoadPictures copies it to recognise its own
  // answers.
  if (!sameItem) LoadPictures();
  const auto& chara = item.charaMst;
  if (!chara) return;
  if (m_CharaName) m_CharaName->SetText(chara->Name());
  if (m_HeightValue) m_HeightValue->SetText(chara->Height());
  if (m_BirthValue) m_BirthValue->SetText(chara->Birsday());
  if (m_BloodValue) m_BloodValue->SetText(chara->BloodType());
  if (m_ActorValue) m_ActorValue->SetText(chara->VoiceActor());
  if (m_DetailValue) m_DetailValue->SetText(chara->DetailText());
  // Members of this band have no school grade row, so the whole row is hidden instead of showing
  // an empty value.
  const bool hasGrade = chara->Category() != Tarsk::BAND_CATEGORY::ULVENA;
  if (m_GradeParent) m_GradeParent->SetActive(hasGrade);
  if (hasGrade && m_GradeValue)
    m_GradeValue->SetText(Tarsk::TextMstTable::GetText("CardDetail_SchoolYearInput", chara->SchoolGrade()));
  for (auto& setting : m_GroupColorSettingList) {
    if (!setting.Image) continue;
    const auto pattern = std::find_if(setting.Patterns.begin(), setting.Patterns.end(),
                                      [&](const ColorPattern& p) { return p.Category == chara->Category(); });
    if (pattern != setting.Patterns.end()) setting.Image->setColor(pattern->Color);
  }
  for (auto& image : m_MemberColorSettingList)
    if (image) image->setColor(chara->LightColor());
  if (m_BgImage)
    if (Engine::Sprite* bg = ByBand(m_BgSpriteList, chara->Category())) m_BgImage->setSprite(bg);
  // Time 0 restarts the animation on each content update of the selected card, even when the
  // member is unchanged.
  if (m_ContentAnimator && m_Context && m_Index == m_Context->SelectedIndex)
    m_ContentAnimator->Play(kContentControlIn, -1, 0.0f);
}

void MemberProfileListElement::LoadPictures() {
  Engine::Ref<MemberProfileListElement> self(this);
  const MemberProfileListItem item = m_CurrentItem;
  // Every answer is applied only while the cell still shows the member it was asked for.
  auto stillShows = [self, item] {
    return self && self->m_HasItem && self->m_CurrentItem.Index == item.Index && self->m_CurrentItem.charaMst == item.charaMst;
  };
  if (m_CharaImage) {
    // Hidden until the answer arrives, so the former member's picture is not seen under the new
    // name.
    m_CharaImage->sceneObject()->SetActive(false);
    if (m_CharaLoadObj) m_CharaLoadObj->SetActive(true);
    Tarsk::SpriteLoader::TryLoadSprite(this, item.ImagePath, System::Action<Engine::Sprite*>([self, stillShows](Engine::Sprite* sprite) {
      // A late answer leaves before touching the loading object, which by then belongs to the
      // newer request.
      if (!stillShows()) return;
      self->m_CharaImage->setSprite(sprite);
      // A null sprite keeps the image hidden, while the loading object is still switched off
      // below.
      self->m_CharaImage->sceneObject()->SetActive(sprite != nullptr);
      if (self->m_CharaLoadObj) self->m_CharaLoadObj->SetActive(false);
    }));
  }
  if (m_CharaIcon) {
    m_CharaIcon->sceneObject()->SetActive(false);
    Tarsk::SpriteLoader::TryLoadSprite(this, item.IconPath, System::Action<Engine::Sprite*>([self, stillShows](Engine::Sprite* sprite) {
      if (!stillShows()) return;
      self->m_CharaIcon->setSprite(sprite);
      self->m_CharaIcon->sceneObject()->SetActive(sprite != nullptr);
    }));
  }
  // All logo slots are hidden first, so slots beyond the new member's group count do not keep an
  // old logo.
  for (auto& logo : m_GroupIconList)
    if (logo) logo->sceneObject()->SetActive(false);
  if (!item.charaMst) return;
  std::vector<std::uint32_t> groups;
  for (const auto& row : Tarsk::CharacterGroupMstTable::Items())
    if (row->CharacterId() == item.charaMst->Id() && Tarsk::ReleaseLabelMstTable::IsAvailable(row->MasterReleaseLabelId()))
      groups.push_back(row->GroupId());
  // Extra groups are dropped and extra slots stay hidden: three groups with two slots load the
  // first two.
  const std::size_t n = std::min(groups.size(), m_GroupIconList.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (!m_GroupIconList[i]) continue;
    Engine::Ref<Engine::Image> logo = m_GroupIconList[i];
    Tarsk::GroupLoader::LoadUnitLogo(this, groups[i], Tarsk::SpriteCallback([logo, stillShows](Engine::Sprite* sprite) {
      if (!stillShows() || !logo) return;
      logo->setSprite(sprite);
      logo->sceneObject()->SetActive(sprite != nullptr);
    }));
  }
}

// Position 0.5 is the middle: offset 0, full scale. With the default width 1500 and shrink 0.35,
// position 0.82 gives x = 480 and scale 1 - 0.35 * 0.32 * 2 = 0.776. The floor of 0.1 keeps a far
// card from reaching zero or a mirrored scale. The stored position is applied again in OnEnable.
void MemberProfileListElement::UpdatePosition(float position) {
  m_CurrentPosition = position;
  // The carousel's pose at the position: the middle card large, the side cards smaller.
  const float offset = position - 0.5f;
  const float scale = std::max(0.1f, 1.0f - m_PoseShrink * std::fabs(offset) * 2.0f);
  SetAnchoredPositionX(offset * m_PoseWidth);
  setLocalScale({scale, scale, 1});
}

// ---- parent ----

std::vector<std::uint32_t> MemberProfileListParent::ParseExcludeList(const std::string& text) {
  std::string plain;
  for (char c : text)
    if (c != '[' && c != ']') plain.push_back(c);
  std::vector<std::uint32_t> ids;
  std::size_t start = 0;
  // The last part has no slash after it, so its end is clamped to the text length. For
  // "[1001/1002]" the parts start at 0 and 5, then start becomes 10, past the length of 9, and the
  // loop ends. Empty parts are skipped.
  while (start <= plain.size()) {
    const std::size_t end = std::min(plain.find('/', start), plain.size());
    const std::string part = plain.substr(start, end - start);
    if (!part.empty()) {
      try {
        std::size_t used = 0;
        const unsigned long value = std::stoul(part, &used);
        // stoul stops at the first character it can't use, so "12a" yields 12 with two of three
        // characters read; such a part is ignored.
        if (used == part.size()) ids.push_back(static_cast<std::uint32_t>(value));
      } catch (const std::exception&) {
        // A part that is not a number excludes nobody.
      }
    }
    start = end + 1;
  }
  return ids;
}

// Built on the first call and kept from then on. It reads m_CurrentCategory and m_CurrentIsRandom,
// so both must be set before that call, as Initialize does.
const std::vector<Tarsk::MstPtr<Tarsk::CharacterMst>>& MemberProfileListParent::MemberList() {
  if (m_HasMemberList) return m_MemberList;
  m_HasMemberList = true;
  if (m_CurrentCategory == Tarsk::BAND_CATEGORY::NONE) {
    m_MemberList = Tarsk::CharacterMstTable::GetMainGroupMembers();
  } else {
    for (const auto& row : Tarsk::CharacterMstTable::Items())
      if (row->Category() == m_CurrentCategory && Tarsk::ReleaseLabelMstTable::IsAvailable(row->MasterReleaseLabelId()))
        m_MemberList.push_back(row);
  }
  // The exclusion list applies to the fixed order; a random list keeps its excluded members.
  if (!m_CurrentIsRandom) {
    const auto excluded = ParseExcludeList(Tarsk::ConstMstTable::GetString(Tarsk::ConstId::TUTORIAL_EXCLUDE_MEMBER));
    std::erase_if(m_MemberList, [&](const auto& row) {
      return std::find(excluded.begin(), excluded.end(), row->Id()) != excluded.end();
    });
  } else if (m_MemberList.size() >= 2) {
    // Start positions run from 0 to size - 2, so the last member never comes first. Rotating keeps
    // the neighbours in order: A B C D with start 2 becomes C D A B.
    std::vector<int> starts;
    for (int i = 0; i + 1 < static_cast<int>(m_MemberList.size()); ++i) starts.push_back(i);
    const int start = Fenlow::IEnumerableExtensions::ElementAtRandom(starts);
    std::rotate(m_MemberList.begin(), m_MemberList.begin() + start, m_MemberList.end());
  }
  return m_MemberList;
}

void MemberProfileListParent::Initialize(Tarsk::BAND_CATEGORY category, bool isRandom, System::Action<> onComplete) {
  m_CurrentCategory = category;
  m_CurrentIsRandom = isRandom;
  // Sets the first background without a fade, before the scroll can report a member.
  if (m_Bg) m_Bg->UpdateBg(category);
  const auto& members = MemberList();
  // Without a scroll the caller is still told that the setup has finished.
  if (!m_Scroll) return onComplete.Call();
  Engine::Ref<MemberProfileListParent> self(this);
  // Registered before the data and the jump, so an update they report already finds it. The index
  // counts from 0 in m_MemberList, and values outside the list are ignored.
  m_Scroll->setOnUpdate([self](int index) {
    if (!self || !self->m_Bg) return;
    const auto& list = self->m_MemberList;
    if (index < 0 || index >= static_cast<int>(list.size())) return;
    const auto band = list[index]->Category();
    if (band != self->m_Bg->CurrentCategory()) self->m_Bg->Fade(band, nullptr);
  });
  std::vector<MemberProfileListItem> items;
  for (std::size_t i = 0; i < members.size(); ++i) {
    MemberProfileListItem item;
    item.Index = static_cast<int>(i) + 1;
    item.ImagePath = Tarsk::AssetNames::FormatPath(MemberProfileListElement::kProfilePath, members[i]->Id());
    item.IconPath = Tarsk::AssetNames::FormatPath(MemberProfileListElement::kIconPath, members[i]->Id());
    item.charaMst = members[i];
    items.push_back(std::move(item));
  }
  m_Scroll->UpdateData(items);
  m_Scroll->JumpTo(0);
  onComplete.Call();
}

// Reads the list without building it, so the result is null before the list exists, without a
// scroll or for an index outside the list.
Tarsk::MstPtr<Tarsk::CharacterMst> MemberProfileListParent::CurrentMember() const {
  const int index = m_Scroll ? m_Scroll->CurrentIndex() : -1;
  return index >= 0 && index < static_cast<int>(m_MemberList.size()) ? m_MemberList[index] : nullptr;
}

// The target is passed on unclamped: a step back from index 0 asks SelectCell for -1.
void MemberProfileListParent::UpdatePage(bool isNext) {
  if (m_Scroll) m_Scroll->SelectCell(m_Scroll->CurrentIndex() + (isNext ? 1 : -1));
}

void MemberProfileListParent::BgParticleSet(bool shown) {
  if (m_Particle) m_Particle->SetActive(shown);
}

// Component registration: the fields templates may set.
LUMEVA_COMPONENT_DEFINE(MemberProfileListBg, "Lumeva.MemberProfileListBg", m_BgImageList, m_BgSpriteList, m_fadeTime);
// The index, context and current item are left out, since Bind and UpdateContent fill them at run
// time.
LUMEVA_COMPONENT_DEFINE(MemberProfileListElement, "Lumeva.MemberProfileListElement", m_BgImage, m_CharaImage,
                        m_CharaLoadObj, m_CharaIcon, m_CharaName, m_HeightValue, m_BirthValue, m_BloodValue,
                        m_ActorValue, m_GradeValue, m_DetailValue, m_GradeParent, m_GroupIconList,
                        m_MemberColorSettingList, m_GroupColorSettingList, m_ContentAnimator, m_BgSpriteList, m_Button,
                        m_PoseWidth, m_PoseShrink);
LUMEVA_DERIVED_COMPONENT_DEFINE(MemberProfileListScroll, MemberProfileListScroll::Base,
                                "Lumeva.MemberProfileListScroll");
LUMEVA_COMPONENT_DEFINE(MemberProfileListParent, "Lumeva.MemberProfileListParent", m_Scroll, m_Bg, m_Particle);

}  // namespace Lumeva
