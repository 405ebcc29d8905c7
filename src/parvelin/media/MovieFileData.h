/*
 * Defines the movie record that the databases hand out and the manager reads, together with the
 * suffix rules that link a file's identifier to its movie. A record carries all three file entries
 * at once, and EnableSplit tells which of them apply. Everything is fixed at construction except
 * the local flag, which is set afterwards.
 */
#pragma once
// Movie records: one usm file, whole or as primary and secondary parts.

#include <string>
#include <string_view>
#include <vector>

#include "parvelin/media/MediaFileData.h"
#include "parvelin/media/SoundFileData.h"

namespace Parvelin::Downloads::Media {

struct MovieFileDataUtility {
  // Matching is case-sensitive and looks only at the end of the identifier.
  static constexpr std::string_view IdentifierUsmSuffix = "_usm";
  static constexpr std::string_view IdentifierUsmPrimaryPartSuffix = "_usmPrimaryPart";
  static constexpr std::string_view IdentifierUsmSecondaryPartSuffix = "_usmSecondaryPart";

  // The variant whose suffix ends `id` ("_usm", then the two parts); Whole and an empty
  // suffix when none does.
  static FileVariant GetFileVariant(std::string_view id, std::string_view* suffix = nullptr);
  // `id` without its suffix.
  static std::string GetBundleName(std::string_view id);
};

class IMovieFileData {
 public:
  virtual ~IMovieFileData() = default;
  virtual const std::string& Identifier() const = 0;
  virtual const std::string& Name() const = 0;
  virtual const std::string& Hash() const = 0;
  // The three file entries are returned by reference and stay valid only as long as the movie
  // record does.
  virtual const IMediaFileData& Usm() const = 0;
  virtual const IMediaFileData& UsmPrimaryPart() const = 0;
  virtual const IMediaFileData& UsmSecondaryPart() const = 0;
  // When true, the manager caches the primary part and adds the secondary one for playing; when
  // false, it uses the usm alone.
  virtual bool EnableSplit() const = 0;
  virtual const std::vector<std::string>& Labels() const = 0;
  virtual bool IsInclude() const { return false; }
  // The package holds this movie.
  virtual bool HasLocal() const = 0;
  // Affects which database serves the movie: MovieFileManager prefers a built-in record only if
  // this flag is set and the hashes agree.
  virtual void SetHasLocal(bool value) = 0;
};

// The movie record of the library's build-map table.
class MovieFileData : public IMovieFileData {
 public:
  MovieFileData() = default;
  // Strings and labels are taken by value and moved in; the file entries are copied through their
  // interface, so the caller's objects need not outlive the record.
  MovieFileData(std::string identifier, std::string name, std::string hash, std::vector<std::string> labels,
                const IMediaFileData& usm, const IMediaFileData& usmPrimaryPart, const IMediaFileData& usmSecondaryPart,
                bool enableSplit)
      : m_identifier(std::move(identifier)), m_name(std::move(name)), m_hash(std::move(hash)), m_usm(usm),
        m_usmPrimaryPart(usmPrimaryPart), m_usmSecondaryPart(usmSecondaryPart), m_enableSplit(enableSplit),
        m_labels(std::move(labels)) {}

  const std::string& Identifier() const override { return m_identifier; }
  const std::string& Name() const override { return m_name; }
  const std::string& Hash() const override { return m_hash; }
  const IMediaFileData& Usm() const override { return m_usm; }
  const IMediaFileData& UsmPrimaryPart() const override { return m_usmPrimaryPart; }
  const IMediaFileData& UsmSecondaryPart() const override { return m_usmSecondaryPart; }
  bool EnableSplit() const override { return m_enableSplit; }
  const std::vector<std::string>& Labels() const override { return m_labels; }
  bool HasLocal() const override { return m_hasLocal; }
  void SetHasLocal(bool value) override { m_hasLocal = value; }

 private:
  std::string m_identifier, m_name, m_hash;
  MediaFileData m_usm, m_usmPrimaryPart, m_usmSecondaryPart;
  bool m_enableSplit = false;
  std::vector<std::string> m_labels;
  // Not a constructor argument: a new record counts as not in the package until SetHasLocal is
  // called.
  bool m_hasLocal = false;
};

}  // namespace Parvelin::Downloads::Media
