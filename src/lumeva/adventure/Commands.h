#pragma once
// The script commands. Each is made with its record and the UI manager, reads its arguments
// when made, and when started hands them to the UI manager; it ends when the UI manager calls
// back (some at once). A command made ahead for the next line may pre-load its image or tell
// the talk service about the coming talk.

#include <memory>

#include "engine/Object.h"
#include "system/Delegate.h"
#include "lumeva/adventure/CommandData.h"

namespace Tarsk::Scenes::Adventure {

class AdventureUIManager;

class ICommandAction {
 public:
  virtual ~ICommandAction() = default;
  virtual bool IsEnd() const = 0;
  virtual void Start() = 0;
  virtual void Update() = 0;
  virtual void Dispose() = 0;
  virtual void PreLoad() = 0;
};

class CommandAction : public ICommandAction, public std::enable_shared_from_this<CommandAction> {
 public:
  bool IsEnd() const override { return m_isEnd; }
  virtual void SetIsEnd(bool value) { m_isEnd = value; }
  void Start() final { DoStart(); }
  void Update() final { DoUpdate(); }
  void Dispose() final { DoDispose(); }
  void PreLoad() final { DoPreLoad(); }

 protected:
  virtual void DoStart() {}
  virtual void DoUpdate() {}
  virtual void DoDispose() {}
  virtual void DoPreLoad() {}
  // A completion that ends this command while it still exists.
  System::Action<> Ender();

 private:
  bool m_isEnd = false;
};

// Ends as soon as it starts.
class DummyCommand final : public CommandAction {
 protected:
  void DoStart() override { SetIsEnd(true); }
};

// The command for the record, or null for a type that has none.
std::shared_ptr<ICommandAction> CreateCommandAction(const CommandPtr& record, AdventureUIManager* uiManager);

}  // namespace Tarsk::Scenes::Adventure
