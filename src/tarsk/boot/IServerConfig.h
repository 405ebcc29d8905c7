#pragma once
// Minimal form of the server-environment contracts of boot and login: one environment
// (IServerConfig) and a table of them (IAccessTable). The boot sequence's own configuration
// record and table implement them; this header holds only the contracts.

#include <string>
#include <vector>

namespace Tarsk {

// One server environment; every member is read-only.
class IServerConfig {
 public:
  virtual ~IServerConfig() = default;
  virtual std::string Identifier() const = 0;
  virtual bool IsDebug() const = 0;
  virtual std::string Api() const = 0;
  virtual std::string Cdn() const = 0;
  virtual std::string Maintenance() const = 0;
  virtual std::string Inquiry() const = 0;
  virtual std::string AlbumCdn() const = 0;
  virtual std::string AlbumCdnEncryptKey() const = 0;
};

// A table of server environments.
class IAccessTable {
 public:
  virtual ~IAccessTable() = default;
  // The environment whose Identifier equals `identifier`; throws
  // System::KeyNotFoundException when there is none.
  virtual const IServerConfig& Find(const std::string& identifier) const = 0;
  // Every environment, in table order.
  virtual std::vector<const IServerConfig*> GetList() const = 0;
};

}  // namespace Tarsk
