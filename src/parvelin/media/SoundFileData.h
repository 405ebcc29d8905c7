#pragma once
// Sound-bank records: one cue sheet with an acb file and an optional awb file, each whole or
// as primary and secondary parts; and the file types told by identifier suffixes.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "parvelin/media/MediaFileData.h"

namespace Parvelin::Downloads::Media {

enum class FileVariant : int { Whole = 0, PrimaryPart = 1, SecondaryPart = 2 };

enum class SoundFileType : int {
  Unknown = 0,
  Awb = 1,
  AwbPrimaryPart = 2,
  AwbSecondaryPart = 3,
  Acb = 4,
  AcbPrimaryPart = 5,
  AcbSecondaryPart = 6,
};

struct SoundFileTypeUtility {
  static constexpr std::string_view IdentifierAcbSuffix = "_acb";
  static constexpr std::string_view IdentifierAcbPrimaryPartSuffix = "_acbPrimaryPart";
  static constexpr std::string_view IdentifierAcbSecondaryPartSuffix = "_acbSecondaryPart";
  static constexpr std::string_view IdentifierAwbSuffix = "_awb";
  static constexpr std::string_view IdentifierAwbPrimaryPartSuffix = "_awbPrimaryPart";
  static constexpr std::string_view IdentifierAwbSecondaryPartSuffix = "_awbSecondaryPart";

  // The type whose suffix ends `id` (tested acb, acb parts, awb, awb parts, in that order);
  // Unknown and an empty suffix when none does.
  static SoundFileType GetFileType(std::string_view id, std::string_view* suffix = nullptr);
  // `id` without its suffix.
  static std::string GetBundleName(std::string_view id);
  // The type of the same family in `variant` (a variant above 2 gives the whole file).
  static SoundFileType GetVariant(SoundFileType type, int variant);
};

struct SoundFileDataUtility {
  // The text after the last "/" of a path-like identifier.
  static std::string GetCueSheetName(std::string_view identifier);
};

class ISoundFileData {
 public:
  virtual ~ISoundFileData() = default;
  virtual const std::string& CueSheet() const = 0;
  virtual const std::string& Identifier() const = 0;
  virtual const std::string& Name() const = 0;
  virtual const std::string& Hash() const = 0;
  virtual const IMediaFileData& Acb() const = 0;
  virtual const IMediaFileData& AcbPrimaryPart() const = 0;
  virtual const IMediaFileData& AcbSecondaryPart() const = 0;
  virtual const IMediaFileData& Awb() const = 0;
  virtual const IMediaFileData& AwbPrimaryPart() const = 0;
  virtual const IMediaFileData& AwbSecondaryPart() const = 0;
  virtual bool EnableSplit() const = 0;
  virtual const std::vector<std::string>& Labels() const = 0;
  virtual bool HasAwb() const { return Awb().Size() > 0; }
  virtual bool IsInclude() const { return false; }
  virtual bool HasLocal() const = 0;
  virtual void SetHasLocal(bool value) = 0;
};

class SoundFileData : public ISoundFileData {
 public:
  SoundFileData() = default;
  SoundFileData(std::string identifier, std::string cueSheet, std::string name, std::string hash,
                std::vector<std::string> labels, const IMediaFileData& acb, const IMediaFileData& acbPrimaryPart,
                const IMediaFileData& acbSecondaryPart, const IMediaFileData& awb, const IMediaFileData& awbPrimaryPart,
                const IMediaFileData& awbSecondaryPart, bool enableSplit);

  const std::string& CueSheet() const override { return m_cueSheet; }
  const std::string& Identifier() const override { return m_identifier; }
  const std::string& Name() const override { return m_name; }
  const std::string& Hash() const override { return m_hash; }
  const IMediaFileData& Acb() const override { return m_acb; }
  const IMediaFileData& AcbPrimaryPart() const override { return m_acbPrimaryPart; }
  const IMediaFileData& AcbSecondaryPart() const override { return m_acbSecondaryPart; }
  const IMediaFileData& Awb() const override { return m_awb; }
  const IMediaFileData& AwbPrimaryPart() const override { return m_awbPrimaryPart; }
  const IMediaFileData& AwbSecondaryPart() const override { return m_awbSecondaryPart; }
  bool EnableSplit() const override { return m_enableSplit; }
  const std::vector<std::string>& Labels() const override { return m_labels; }
  bool HasLocal() const override { return m_hasLocal; }
  void SetHasLocal(bool value) override { m_hasLocal = value; }

 private:
  std::string m_identifier, m_cueSheet, m_name, m_hash;
  MediaFileData m_acb, m_acbPrimaryPart, m_acbSecondaryPart, m_awb, m_awbPrimaryPart, m_awbSecondaryPart;
  bool m_enableSplit = false;
  std::vector<std::string> m_labels;
  bool m_hasLocal = false;
};

}  // namespace Parvelin::Downloads::Media
