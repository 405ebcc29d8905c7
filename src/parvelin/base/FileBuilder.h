#pragma once
// The file builder framework: a table object read from and written to a file through a
// parser or writer (bytes to table and back) and a converter (pass-through or gzip).
// Writes go to "<path>.tmp", flushed to the device, which is then renamed over the path, so a
// failed write, a crash or a power cut leaves the previous file or the whole new one. Reads may run on a worker with the table handed back on the main thread.

#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "parvelin/base/Background.h"

namespace Parvelin {

using Bytes = std::vector<std::uint8_t>;

enum class FileReadOption : int { None = 0, EmptyIfFailure = 2 };
enum class FileWriteOption : int { None = 0 };

class IFileConverter {
 public:
  virtual ~IFileConverter() = default;
  virtual Bytes Serialize(Bytes bytes) const = 0;
  virtual Bytes Deserialize(Bytes bytes) const = 0;
};

class RawFileConverter final : public IFileConverter {
 public:
  static const std::shared_ptr<const IFileConverter>& Default();
  Bytes Serialize(Bytes bytes) const override { return bytes; }
  Bytes Deserialize(Bytes bytes) const override { return bytes; }
};

// gzip (one member) out, gzip in; inflating beyond `maxInflated` bytes fails (InvalidDataException).
class CompressConverter final : public IFileConverter {
 public:
  explicit CompressConverter(std::size_t maxInflated = std::size_t{128} << 20) : m_MaxInflated(maxInflated) {}
  Bytes Serialize(Bytes bytes) const override;
  Bytes Deserialize(Bytes bytes) const override;

 private:
  std::size_t m_MaxInflated;
};

namespace detail {
Bytes ReadAllBytes(const std::filesystem::path& path);        // IOException when unreadable
// IOException; the previous file is then untouched. `beforeRename` runs with the temporary
// file written whole and closed, before it replaces the path (tests inject crashes there).
void ReplaceFile(const std::filesystem::path& path, const Bytes& bytes,
                 const std::function<void(const std::filesystem::path& temp)>& beforeRename = {});
}  // namespace detail

template <class T>
class FileBuilder {
 public:
  using Parser = std::function<T(const Bytes&)>;
  using Writer = std::function<Bytes(const T&)>;

  FileBuilder(Writer writer, Parser parser, std::shared_ptr<const IFileConverter> converter,
              int readOption = static_cast<int>(FileReadOption::None), FileWriteOption writeOption = FileWriteOption::None)
      : m_Writer(std::move(writer)), m_Parser(std::move(parser)), m_Converter(std::move(converter)),
        m_ReadOption(readOption), m_WriteOption(writeOption) {}

  bool EmptyIfFailure() const { return (m_ReadOption & static_cast<int>(FileReadOption::EmptyIfFailure)) != 0; }

  T Read(const std::filesystem::path& path) const {
    try {
      return m_Parser(m_Converter->Deserialize(detail::ReadAllBytes(path)));
    } catch (...) {
      if (EmptyIfFailure()) return T{};
      throw;
    }
  }

  void Write(const std::filesystem::path& path, const T& table) const { detail::ReplaceFile(path, Content(table)); }

  // The file's bytes of a table (writer, then converter) and the table of a file's bytes.
  Bytes Content(const T& table) const { return m_Converter->Serialize(m_Writer(table)); }
  T Parse(Bytes bytes) const { return m_Parser(m_Converter->Deserialize(std::move(bytes))); }

  // Reads on a worker; `done` gets the table (or the failure) on the main thread, once.
  void ReadAsync(std::filesystem::path path, std::function<void(std::optional<T>, std::exception_ptr)> done) const {
    auto self = *this;
    Background::Run<T>([self, path = std::move(path)] { return self.Read(path); }, std::move(done));
  }

 private:
  Writer m_Writer;
  Parser m_Parser;
  std::shared_ptr<const IFileConverter> m_Converter;
  int m_ReadOption;
  FileWriteOption m_WriteOption;
};

// The base of the library's configuration assets: objects whose values are authored data.
class ParvelinAsset {
 public:
  virtual ~ParvelinAsset() = default;
};

class FileConverterBuilder : public ParvelinAsset {
 public:
  virtual std::shared_ptr<const IFileConverter> Build() const = 0;
};

class RawFileConverterBuilder final : public FileConverterBuilder {
 public:
  std::shared_ptr<const IFileConverter> Build() const override { return RawFileConverter::Default(); }
};

// The configuration asset of one table family and form: a converter, options, and the form's
// parser and writer.
template <class T>
class FileBuilderCreater : public ParvelinAsset {
 public:
  explicit FileBuilderCreater(std::shared_ptr<const FileConverterBuilder> converter = nullptr,
                              FileWriteOption writeOption = FileWriteOption::None,
                              int readOption = static_cast<int>(FileReadOption::None))
      : m_Converter(converter ? std::move(converter) : std::make_shared<RawFileConverterBuilder>()),
        m_WriteOption(writeOption), m_ReadOption(readOption) {}
  int ReadOption() const { return m_ReadOption; }
  FileWriteOption WriteOption() const { return m_WriteOption; }
  FileBuilder<T> Build() const { return FileBuilder<T>(DoWriter(), DoParser(), m_Converter->Build(), m_ReadOption, m_WriteOption); }
  // Bytes of a file (converter undone) to a table.
  typename FileBuilder<T>::Parser GetParser() const {
    return [parser = DoParser(), converter = m_Converter->Build()](const Bytes& bytes) { return parser(converter->Deserialize(bytes)); };
  }

 protected:
  virtual typename FileBuilder<T>::Parser DoParser() const = 0;
  virtual typename FileBuilder<T>::Writer DoWriter() const = 0;

 private:
  std::shared_ptr<const FileConverterBuilder> m_Converter;
  FileWriteOption m_WriteOption;
  int m_ReadOption;
};

// Builders of one direction only, for owners that only read (or only write) a table.
template <class T>
class FileParserBuilder : public ParvelinAsset {
 public:
  explicit FileParserBuilder(std::shared_ptr<const FileConverterBuilder> converter = nullptr)
      : m_converter(converter ? std::move(converter) : std::make_shared<RawFileConverterBuilder>()) {}
  // Bytes of a file (converter undone) to a table.
  typename FileBuilder<T>::Parser Build() const {
    return [parser = DoBuild(), converter = m_converter->Build()](const Bytes& bytes) { return parser(converter->Deserialize(bytes)); };
  }

 protected:
  virtual typename FileBuilder<T>::Parser DoBuild() const = 0;

 private:
  std::shared_ptr<const FileConverterBuilder> m_converter;
};

template <class T>
class FileWriterBuilder : public ParvelinAsset {
 public:
  explicit FileWriterBuilder(std::shared_ptr<const FileConverterBuilder> converter = nullptr)
      : m_converter(converter ? std::move(converter) : std::make_shared<RawFileConverterBuilder>()) {}
  // A table to the bytes of its file (converter applied).
  typename FileBuilder<T>::Writer Build() const {
    return [writer = DoBuild(), converter = m_converter->Build()](const T& table) { return converter->Serialize(writer(table)); };
  }

 protected:
  virtual typename FileBuilder<T>::Writer DoBuild() const = 0;

 private:
  std::shared_ptr<const FileConverterBuilder> m_converter;
};

}  // namespace Parvelin
