#pragma once
// The converter and parser builders of the game's manifests. A parser builder makes a file
// parser of its kind and form over the converter its converter builder gives: the binary form
// over the crypt converter (decryption), the JSON form over the raw converter. A parser's
// Parse is its form's parse of the converted bytes, bounded and checked as ParseManifest is.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "parvelin/base/FileBuilder.h"
#include "tarsk/assets/TarskManifestParser.h"

namespace Tarsk::Downloads {

// The converter builder of encrypted manifests: Serialize encrypts, Deserialize decrypts with
// the manifest crypter. It holds no key material of its own.
class TarskCryptConverter {
 public:
  class TarskManifestCrypter final : public Parvelin::IFileConverter {
   public:
    Parvelin::Bytes Serialize(Parvelin::Bytes bytes) const override;
    Parvelin::Bytes Deserialize(Parvelin::Bytes bytes) const override;
  };
  std::shared_ptr<const Parvelin::IFileConverter> Build() const { return std::make_shared<TarskManifestCrypter>(); }
};

template <class Record>
class TarskManifestFileParser {
 public:
  TarskManifestFileParser(ManifestForm form, std::shared_ptr<const Parvelin::IFileConverter> converter,
                          ManifestLimits limits = {})
      : m_Form(form), m_Converter(std::move(converter)), m_Limits(limits) {}

  // Throws ManifestFormatError (also for a converter failure).
  TarskSingleManifest<Record> Parse(std::span<const std::uint8_t> bytes) const;
  ManifestForm Form() const { return m_Form; }
  const std::shared_ptr<const Parvelin::IFileConverter>& Converter() const { return m_Converter; }

 private:
  ManifestForm m_Form;
  std::shared_ptr<const Parvelin::IFileConverter> m_Converter;
  ManifestLimits m_Limits;
};

// A parser builder of one kind: its form and its converter.
template <class Record>
class TarskManifestParserBuilder {
 public:
  virtual ~TarskManifestParserBuilder() = default;
  virtual ManifestForm Form() const = 0;
  virtual std::shared_ptr<const Parvelin::IFileConverter> BuildConverter() const = 0;
  TarskManifestFileParser<Record> Build() const { return {Form(), BuildConverter()}; }
};

template <class Record>
class TarskBinaryParserBuilder final : public TarskManifestParserBuilder<Record> {
 public:
  ManifestForm Form() const override { return ManifestForm::Binary; }
  std::shared_ptr<const Parvelin::IFileConverter> BuildConverter() const override { return TarskCryptConverter().Build(); }
};

template <class Record>
class TarskJsonParserBuilder final : public TarskManifestParserBuilder<Record> {
 public:
  ManifestForm Form() const override { return ManifestForm::Json; }
  std::shared_ptr<const Parvelin::IFileConverter> BuildConverter() const override {
    return Parvelin::RawFileConverter::Default();
  }
};

using TarskManifestParser = TarskManifestParserBuilder<TarskBundleManifest>;
using TarskBinaryManifestParser = TarskBinaryParserBuilder<TarskBundleManifest>;
using TarskJsonManifestParser = TarskJsonParserBuilder<TarskBundleManifest>;
using TarskSoundManifestParser = TarskManifestParserBuilder<TarskSoundManifest>;
using TarskBinarySoundManifestParser = TarskBinaryParserBuilder<TarskSoundManifest>;
using TarskJsonSoundManifestParser = TarskJsonParserBuilder<TarskSoundManifest>;
using TarskMovieManifestParser = TarskManifestParserBuilder<TarskMovieManifest>;
using TarskBinaryMovieManifestParser = TarskBinaryParserBuilder<TarskMovieManifest>;
using TarskJsonMovieManifestParser = TarskJsonParserBuilder<TarskMovieManifest>;

}  // namespace Tarsk::Downloads
