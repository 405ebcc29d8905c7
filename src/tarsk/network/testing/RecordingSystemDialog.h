#pragma once
// Test double of the system dialog: records what was opened and lets a test press buttons
// the way a player would; a press is refused while the global input lock is held unless the
// dialog takes input under it.

#include <map>
#include <string>
#include <vector>

#include "tarsk/network/TransportPorts.h"

namespace Tarsk::Network::Doubles {

class RecordingSystemDialog final : public ISystemDialog {
 public:
  struct Opened {
    std::string dialogId;
    std::vector<std::string> parameters;
    bool takesInputUnderLock = false;
  };

  void Create(const std::string& dialogId) override {
    m_DialogId = dialogId;
    m_Parameters.clear();
    m_Actions.clear();
    m_OnClosed = nullptr;
    m_TakesInput = false;
    m_Result = 0;
  }
  void SetMessageParameters(std::vector<std::string> parameters) override { m_Parameters = std::move(parameters); }
  void SetButtonEvent(int index, System::Action<> action) override { m_Actions[index] = std::move(action); }
  void SetOnClosedOnce(System::Action<int> onClosed) override { m_OnClosed = std::move(onClosed); }
  void SetTakesInputUnderLock(bool takes) override { m_TakesInput = takes; }
  void Open() override {
    m_IsOpen = true;
    opened.push_back({m_DialogId, m_Parameters, m_TakesInput});
  }
  void Close() override {
    if (!m_IsOpen) return;
    m_IsOpen = false;
    auto onClosed = std::move(m_OnClosed);
    m_OnClosed = nullptr;
    onClosed.Call(m_Result);
  }

  // The player presses button `index` (0 is the escape button). False when no dialog is open
  // or input is blocked.
  bool Press(int index) {
    if (!m_IsOpen || (InputLock::IsAnyLocked() && !m_TakesInput)) return false;
    m_Result = index;
    const auto it = m_Actions.find(index);
    if (it != m_Actions.end() && it->second)
      it->second.Invoke();
    else
      Close();
    return true;
  }

  bool IsOpen() const { return m_IsOpen; }
  const std::string& CurrentId() const { return m_DialogId; }
  const std::vector<std::string>& CurrentParameters() const { return m_Parameters; }
  std::vector<std::string> OpenedIds() const {
    std::vector<std::string> ids;
    for (const auto& o : opened) ids.push_back(o.dialogId);
    return ids;
  }

  std::vector<Opened> opened;

 private:
  std::string m_DialogId;
  std::vector<std::string> m_Parameters;
  std::map<int, System::Action<>> m_Actions;
  System::Action<int> m_OnClosed;
  bool m_TakesInput = false;
  bool m_IsOpen = false;
  int m_Result = 0;
};

}  // namespace Tarsk::Network::Doubles
