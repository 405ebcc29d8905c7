/*
 * Lets the player pick one automatic order from a list of toggles and keeps it in the live save
 * section. The place in m_PrefabList decides the meaning: entry i stands for enum value i + 1, so
 * the list must follow the enum's order. OpenDialog turns the stored value back into an entry;
 * append button 1 stores through CheckSelectType and closes, button 0 closes without storing.
 */
#include "lumeva/musicselect/MusicFilterAutoSortDialog.h"

#include "engine/Log.h"
#include "tarsk/data/save/MngSaveData.h"

namespace Lumeva {

using MusicSelect::SortAutoType;

void MusicFilterAutoSortContent::Awake() {
  if (!m_Toggle) return;
  Engine::Ref<MusicFilterAutoSortContent> self(this);
  m_Toggle->onValueChanged += [self](bool isOn) {
    if (self) self->OnToggle(isOn);
  };
  // The handler above runs only on a change, so the starting state is coloured here.
  if (m_Label) m_Label->TextMesh()->setColor(m_Toggle->isOn() ? kOnColor : kOffColor);
}

void MusicFilterAutoSortContent::OnToggle(bool isOn) {
  if (m_Label) m_Label->TextMesh()->setColor(isOn ? kOnColor : kOffColor);
  if (isOn) OnChangeToggle.Call();
}

Engine::Color MusicFilterAutoSortContent::LabelColor() const {
  return m_Label ? m_Label->TextMesh()->color() : Engine::Color{};
}

void MusicFilterAutoSortDialog::DoAwake() {
  Engine::Ref<MusicFilterAutoSortDialog> self(this);
  SetAppendButtonAction(0, [self] {
    if (self) self->Close();
  });
  SetAppendButtonAction(1, [self] {
    if (!self) return;
    self->CheckSelectType();
    self->Close();
  });
  for (std::size_t i = 0; i < m_PrefabList.size(); ++i)
    if (m_PrefabList[i]) m_PrefabList[i]->SortAutoType = static_cast<SortAutoType>(i + 1);
}

void MusicFilterAutoSortDialog::OpenDialog() {
  const auto saved = Tarsk::MngSaveData::LiveSaveData().MusicAutoTypeFilter;
  // None and value 1 both give entry 0; value 3 gives entry 2.
  const auto index = saved == SortAutoType::None ? std::size_t{0} : static_cast<std::size_t>(saved) - 1;
  if (index < m_PrefabList.size() && m_PrefabList[index]) m_PrefabList[index]->IsOn(true);
  Open();
}

// With no toggle on, None is stored; with several on, the last one wins. A null entry still uses
// up its number.
void MusicFilterAutoSortDialog::CheckSelectType() {
  SelectType = SortAutoType::None;
  for (std::size_t i = 0; i < m_PrefabList.size(); ++i) {
    if (!m_PrefabList[i]) continue;
    m_PrefabList[i]->SortAutoType = static_cast<SortAutoType>(i + 1);
    if (m_PrefabList[i]->IsOn()) SelectType = m_PrefabList[i]->SortAutoType;
  }
  auto& save = Tarsk::MngSaveData::LiveSaveData();
  save.MusicAutoTypeFilter = SelectType;
  if (!save.Save()) Engine::Log::Warning("music select: the live save section was not written");
}

LUMEVA_COMPONENT_DEFINE(MusicFilterAutoSortContent, "Lumeva.MusicFilterAutoSortContent", m_Toggle, m_Label);
LUMEVA_DERIVED_COMPONENT_DEFINE(MusicFilterAutoSortDialog, Tarsk::DialogBase, "Lumeva.MusicFilterAutoSortDialog",
                                m_PrefabList);

}  // namespace Lumeva
