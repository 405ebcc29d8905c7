/*
 * Drives a script from frame updates. Play starts the first line; after that OnUpdate runs
 * UpdateCommand, which updates the running commands and moves on when they have ended, and then
 * LateUpdateCommand, which lets the UI manager play the line's sequence. The two meet in
 * m_IsProcUiSequence: advancing sets it and the finished sequence clears it, so no further line
 * starts in between. Commands made ahead wait in a queue in record order and are taken from its
 * front when their line starts.
 */
#include "lumeva/adventure/CommandManager.h"

#include "engine/Log.h"
#include "fenlow/runtime/RoutineManager.h"
#include "lumeva/adventure/AdvCommandLoader.h"
#include "tarsk/sound/SoundManager.h"

namespace Tarsk::Scenes::Adventure {

void CommandManager::Init() {
  m_ExeCommandTable.clear();
  m_NextExeCommandTable.clear();
  m_IsProcUiSequence = false;
  if (m_UiManager) {
    m_UiManager->Init();
    // The UI manager keeps this callback, so it holds a Ref and tests it before use. A skip
    // outside a play does nothing.
    m_UiManager->SetSkip(System::Action<>([self = Engine::Ref<CommandManager>(this)] {
      if (self && self->m_IsPlay) self->CallEnded();
    }));
  }
  // Init may run more than once; the flag keeps this object from being registered again.
  if (!m_Registered) {
    m_Registered = true;
    Fenlow::RoutineManager::Update(this);
  }
}

void CommandManager::Load(const std::string& path, Done onCompleted) {
  m_Load = AdvCommandLoader::Load(this, path, System::Action<CommandList>([this, onCompleted](CommandList list) {
                                    m_CommandList = std::move(list);
                                    LoadResources(onCompleted);
                                  }));
}

void CommandManager::DirectCommand(const CommandList& commandDatas, Done onCompleted) {
  m_CommandList = commandDatas;
  LoadResources(std::move(onCompleted));
}

void CommandManager::LoadResources(Done onCompleted) {
  if (m_CommandList.empty()) return onCompleted.Call();
  // Held by a member so that the data outlives this call while the UI manager may still be loading
  // from it.
  m_AdvData = std::make_unique<AdvData>(m_CommandList);
  if (!m_UiManager) return onCompleted.Call();
  m_UiManager->PreLoad(*m_AdvData, std::move(onCompleted));
}

void CommandManager::ChangeAdventureMode(AdventureDefine::AdventureMode mode, Done onCompleted) {
  if (!m_UiManager) return onCompleted.Call();
  m_UiManager->ChangeAdventureMode(mode, std::move(onCompleted));
}

void CommandManager::EndAdventureMode(Done onCompleted) {
  if (!m_UiManager) return onCompleted.Call();
  m_UiManager->EndAdventureMode(std::move(onCompleted));
}

void CommandManager::ResetCommnad() {
  m_CommandIndex = 0;
  m_ExeCommandTable.clear();
  m_NextExeCommandTable.clear();
  m_IsProcUiSequence = false;
}

void CommandManager::Play(Done onEnded) {
  ResetCommnad();
  m_FirstLine = true;
  if (m_CommandList.empty()) {
    m_FirstLine = false;
    return onEnded.Call();
  }
  // The callback and m_IsPlay must be set before the first command starts, since that command may
  // already end the play and RequestCommand tests m_IsPlay after each start.
  m_OnEnded = std::move(onEnded);
  m_IsPlay = true;
  if (m_UiManager) m_UiManager->StartManager();
  RequestCommand(0);
}

// Calls no end callback. Reaching the script's end does not stop the play either: m_IsPlay stays
// set until End is called.
void CommandManager::End() {
  if (!m_IsPlay) return;
  if (SoundManager::IsInitialize()) SoundManager::RemoveAppendData();
  m_CurLineNum = 0;
  m_PrevLineNum = 0;
  m_ExeCommandTable.clear();
  m_NextExeCommandTable.clear();
  if (m_UiManager) m_UiManager->End();
  m_IsPlay = false;
}

void CommandManager::OnClickEscapeButton() {
  if (m_UiManager) m_UiManager->OpenSkipDialog();
}

void CommandManager::ProcessAging() {
  if (m_UiManager) m_UiManager->ProcessAging();
}

void CommandManager::EndCommnad() {
  if (m_IsPlay) CallEnded();
}

// The member is emptied before the call, so a second skip finds nothing left to call, and a
// callback that starts a new play keeps the callback it has just stored.
void CommandManager::CallEnded() {
  Done ended = std::move(m_OnEnded);
  m_OnEnded = nullptr;
  ended.Call();
}

void CommandManager::AddCommand(std::int32_t index) {
  std::shared_ptr<ICommandAction> command;
  if (!m_NextExeCommandTable.empty()) {
    command = std::move(m_NextExeCommandTable.front());
    m_NextExeCommandTable.pop_front();
  } else {
    command = CreateCommandAction(m_CommandList[static_cast<std::size_t>(index)], m_UiManager.Get());
  }
  if (!command) {
    Engine::Log::Error("adventure script: line " + std::to_string(m_CurLineNum) + " has a command of no known type " +
                       std::to_string(static_cast<std::int32_t>(m_CommandList[static_cast<std::size_t>(index)]->CommandType())));
    // Keeps the running table free of null, as UpdateCommand calls its entries without a test.
    command = std::make_shared<DummyCommand>();
  }
  // Added before Start: if starting the command ends the play, End clears it from the table along
  // with the others.
  m_ExeCommandTable.push_back(command);
  command->Start();
}

// Starts the records from index on while the line number stays the same, then makes the next
// line's commands. False means that index lies outside the list, which UpdateCommand takes as the
// end of the script. m_CommandIndex is left at the last record started, so the next line begins
// one after it.
bool CommandManager::RequestCommand(std::int32_t index) {
  const auto count = static_cast<std::int32_t>(m_CommandList.size());
  if (index < 0 || index >= count) return false;
  while (true) {
    m_CommandIndex = index;
    m_CurLineNum = m_CommandList[static_cast<std::size_t>(index)]->LineNum();
    AddCommand(index);
    if (!m_IsPlay) return true;  // a command ended the play while it started
    if (index + 1 >= count) return true;
    const std::int32_t nextLine = m_CommandList[static_cast<std::size_t>(index) + 1]->LineNum();
    if (nextLine == m_CurLineNum) {
      ++index;
      continue;
    }
    std::int32_t last = index + 1;
    for (std::int32_t i = count - 1; i > index; --i) {
      if (m_CommandList[static_cast<std::size_t>(i)]->LineNum() == nextLine) {
        last = i;
        break;
      }
    }
    for (std::int32_t i = index + 1; i <= last; ++i) {
      auto command = CreateCommandAction(m_CommandList[static_cast<std::size_t>(i)], m_UiManager.Get());
      if (!command) command = std::make_shared<DummyCommand>();
      m_NextExeCommandTable.push_back(command);
      command->PreLoad();
    }
    return true;
  }
}

void CommandManager::UpdateCommand() {
  // Also true once the script has run out, which keeps the end callback from being called again
  // each frame.
  if (m_ExeCommandTable.empty()) return;
  // A command's update may change the running set: walk a copy.
  const auto running = m_ExeCommandTable;
  for (const auto& command : running)
    if (!command->IsEnd()) command->Update();
  for (const auto& command : m_ExeCommandTable)
    if (!command->IsEnd()) return;
  // The commands may end before their line's sequence does, and this holds the script until then.
  // Play leaves the flag clear, so an instant first line is passed in the first update.
  if (m_IsProcUiSequence) return;
  m_IsProcUiSequence = true;
  m_ExeCommandTable.clear();
  if (!RequestCommand(m_CommandIndex + 1) && m_IsPlay) CallEnded();
}

void CommandManager::LateUpdateCommand() {
  const bool isNext = m_CurLineNum != m_PrevLineNum || m_FirstLine;
  m_FirstLine = false;
  m_PrevLineNum = m_CurLineNum;
  if (!m_UiManager) {
    if (isNext) m_IsProcUiSequence = false;
    return;
  }
  m_UiManager->UpdateSequence(isNext, Done([self = Engine::Ref<CommandManager>(this)] {
    if (self) self->m_IsProcUiSequence = false;
  }));
}

void CommandManager::OnUpdate(float) {
  if (!m_IsPlay) return;
  if (m_UiManager && m_UiManager->IsOpenLogWindow()) return;
  UpdateCommand();
  // The update may have reached the end callback, and that may have called End.
  if (!m_IsPlay) return;
  LateUpdateCommand();
}

void CommandManager::OnDestroy() {
  m_CommandList.clear();
  m_ExeCommandTable.clear();
  m_NextExeCommandTable.clear();
  if (m_AdvData) m_AdvData->Dispose();
  m_AdvData.reset();
  // Dropped without being called: a destroyed manager reports no end.
  m_OnEnded = nullptr;
  FenlowBehaviour::OnDestroy();
}

LUMEVA_COMPONENT_DEFINE(CommandManager, "Tarsk.Scenes.Adventure.CommandManager", m_UiManager);

}  // namespace Tarsk::Scenes::Adventure
