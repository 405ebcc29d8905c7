#include "lumeva/multi/core/RoomTypes.h"

#include <algorithm>

namespace Lumeva::Multi {

void PropertyTable::Set(std::string_view key, PropertyValue value) {
  for (auto& entry : m_Entries)
    if (entry.first == key) {
      entry.second = std::move(value);
      return;
    }
  m_Entries.emplace_back(std::string(key), std::move(value));
}

void PropertyTable::SetInt(std::string_view key, std::int32_t value) {
  for (auto& entry : m_Entries)
    if (entry.first == key) {
      if (auto* held = std::get_if<std::int32_t>(&entry.second))
        *held = value;
      else
        entry.second = value;
      return;
    }
  m_Entries.emplace_back(std::string(key), value);
}

void PropertyTable::Remove(std::string_view key) {
  std::erase_if(m_Entries, [&](const Entry& e) { return e.first == key; });
}

const PropertyValue* PropertyTable::Find(std::string_view key) const {
  for (const auto& entry : m_Entries)
    if (entry.first == key) return &entry.second;
  return nullptr;
}

std::optional<std::int32_t> PropertyTable::GetInt(std::string_view key) const {
  const auto* value = Find(key);
  if (!value) return std::nullopt;
  if (const auto* i = std::get_if<std::int32_t>(value)) return *i;
  return std::nullopt;
}

const std::string* PropertyTable::GetText(std::string_view key) const {
  const auto* value = Find(key);
  return value ? std::get_if<std::string>(value) : nullptr;
}

void PropertyTable::Merge(const PropertyTable& changes) {
  for (const auto& [key, value] : changes.m_Entries) {
    if (std::holds_alternative<std::monostate>(value))
      Remove(key);
    else if (const auto* i = std::get_if<std::int32_t>(&value))
      SetInt(key, *i);
    else
      Set(key, value);
  }
}

PlayerPtr Room::GetPlayer(std::int32_t actorNumber) const {
  for (const auto& p : Players)
    if (p && p->ActorNumber == actorNumber) return p;
  return nullptr;
}

std::int32_t Room::PlayerCount() const {
  return static_cast<std::int32_t>(std::count_if(Players.begin(), Players.end(), [](const PlayerPtr& p) { return p != nullptr; }));
}

const char* ToString(DisconnectCause cause) {
  switch (cause) {
    case DisconnectCause::None: return "None";
    case DisconnectCause::ExceptionOnConnect: return "ExceptionOnConnect";
    case DisconnectCause::Exception: return "Exception";
    case DisconnectCause::ServerTimeout: return "ServerTimeout";
    case DisconnectCause::ClientTimeout: return "ClientTimeout";
    case DisconnectCause::DisconnectByServerLogic: return "DisconnectByServerLogic";
    case DisconnectCause::DisconnectByServerReasonUnknown: return "DisconnectByServerReasonUnknown";
    case DisconnectCause::InvalidAuthentication: return "InvalidAuthentication";
    case DisconnectCause::CustomAuthenticationFailed: return "CustomAuthenticationFailed";
    case DisconnectCause::MaxCcuReached: return "MaxCcuReached";
    case DisconnectCause::OperationNotAllowedInCurrentState: return "OperationNotAllowedInCurrentState";
    case DisconnectCause::DisconnectByClientLogic: return "DisconnectByClientLogic";
  }
  return "Unknown";
}

}  // namespace Lumeva::Multi
