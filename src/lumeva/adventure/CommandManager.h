#pragma once
// CommandManager: runs an adventure script one line at a time. A line is the run of records
// sharing a line number; its commands start together, and the next line starts once every
// one of them has ended and the UI manager has played the line's queued effects. While a line
// runs, the next line's commands are already made and asked to pre-load. Before play the
// script's preparation data lets the UI manager load everything at once.
//
// Order of use: Init; Load or DirectCommand; ChangeAdventureMode; Play; EndAdventureMode and
// End. While the log window is open the script stands still.

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "fenlow/runtime/IRoutine.h"
#include "lumeva/adventure/AdvData.h"
#include "lumeva/adventure/AdventureUIManager.h"
#include "lumeva/adventure/Commands.h"
#include "tarsk/loader/Loader.h"

namespace Tarsk::Scenes::Adventure {

class ICommandManager {
 public:
  virtual ~ICommandManager() = default;
  virtual bool IsPlay() const = 0;
  virtual void Init() = 0;
  virtual void End() = 0;
  virtual void Load(const std::string& path, System::Action<> onCompleted) = 0;
  virtual void Play(System::Action<> onEnded) = 0;
};

class CommandManager : public Fenlow::FenlowBehaviour, public Fenlow::IUpdateRoutine, public ICommandManager {
 public:
  using Done = System::Action<>;

  void SetUiManager(AdventureUIManager* uiManager) { m_UiManager = uiManager; }
  AdventureUIManager* UiManager() const { return m_UiManager.Get(); }

  bool IsPlay() const override { return m_IsPlay; }
  void Init() override;
  void Load(const std::string& path, Done onCompleted) override;
  void DirectCommand(const CommandList& commandDatas, Done onCompleted);
  void ChangeAdventureMode(AdventureDefine::AdventureMode mode, Done onCompleted);
  void EndAdventureMode(Done onCompleted);
  void Play(Done onEnded) override;
  void End() override;
  void OnClickEscapeButton();
  void ProcessAging();
  // Ends the script now (the skip action): the end callback once, while playing.
  void EndCommnad();

  void OnUpdate(float deltaTime) override;

  const CommandList& Commands() const { return m_CommandList; }
  const AdvData* PreparationData() const { return m_AdvData.get(); }
  std::int32_t CurrentLineNum() const { return m_CurLineNum; }
  std::size_t RunningCount() const { return m_ExeCommandTable.size(); }
  std::size_t WaitingCount() const { return m_NextExeCommandTable.size(); }

 protected:
  void OnDestroy() override;

 private:
  void LoadResources(Done onCompleted);
  void ResetCommnad();
  bool RequestCommand(std::int32_t index);
  void AddCommand(std::int32_t index);
  void UpdateCommand();
  void LateUpdateCommand();
  void CallEnded();

  Engine::Ref<AdventureUIManager> m_UiManager;
  std::unique_ptr<AdvData> m_AdvData;
  CommandList m_CommandList;
  std::vector<std::shared_ptr<ICommandAction>> m_ExeCommandTable;
  std::deque<std::shared_ptr<ICommandAction>> m_NextExeCommandTable;
  std::int32_t m_CommandIndex = 0;
  std::int32_t m_CurLineNum = 0;
  std::int32_t m_PrevLineNum = 0;
  // The first line of a play counts as a line change whatever its number.
  bool m_FirstLine = false;
  Done m_OnEnded;
  bool m_IsProcUiSequence = false;
  bool m_IsPlay = false;
  bool m_Registered = false;
  LoadAssetHandle m_Load;

 public:
  LUMEVA_COMPONENT_DECLARE(CommandManager);
};

}  // namespace Tarsk::Scenes::Adventure
