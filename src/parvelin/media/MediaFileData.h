#pragma once
// One downloadable file of a sound bank or movie (a whole acb, awb or usm file, or one of
// its parts) as the manifests describe it.

#include <cstdint>
#include <string>

namespace Parvelin::Downloads::Media {

class IMediaFileData {
 public:
  virtual ~IMediaFileData() = default;
  // The owner's identifier followed by a type suffix ("_acbPrimaryPart", "_usm", ...).
  virtual const std::string& Identifier() const = 0;
  // Hexadecimal MD5 of the file's bytes; also its version.
  virtual const std::string& Hash() const = 0;
  virtual const std::string& Name() const = 0;
  virtual std::int64_t Size() const = 0;
};

class MediaFileData : public IMediaFileData {
 public:
  MediaFileData() = default;
  MediaFileData(std::string identifier, std::string name, std::string hash, std::int64_t size)
      : m_identifier(std::move(identifier)), m_hash(std::move(hash)), m_name(std::move(name)), m_size(size) {}
  explicit MediaFileData(const IMediaFileData& other)
      : MediaFileData(other.Identifier(), other.Name(), other.Hash(), other.Size()) {}

  const std::string& Identifier() const override { return m_identifier; }
  const std::string& Hash() const override { return m_hash; }
  const std::string& Name() const override { return m_name; }
  std::int64_t Size() const override { return m_size; }

  // "<identifier>[[hash:<hash>,<name>,<whole MiB>MB]]"
  std::string ToString() const;

 private:
  std::string m_identifier;
  std::string m_hash;
  std::string m_name;
  std::int64_t m_size = 0;
};

}  // namespace Parvelin::Downloads::Media
