#pragma once
// Exporters copy a file of the package's streaming-assets folder into local storage. The
// empty exporter does nothing; the package exporter copies a file that the export folder does
// not hold yet, through a web request written straight to its target.

#include <memory>
#include <string>

#include "engine/Enumerator.h"
#include "parvelin/downloads/AccessLocation.h"

namespace Parvelin::Downloads::Media {

class ILocalFileExporter {
 public:
  virtual ~ILocalFileExporter() = default;
  virtual Engine::Coroutine Run(std::string relativePath) = 0;
};

class LocalFileExporter : public ILocalFileExporter {
 public:
  // Always the empty exporter.
  static std::unique_ptr<ILocalFileExporter> Create(const std::string& includeDir);
  Engine::Coroutine Run(std::string relativePath) override;
  // Copies `sourcePath` (a URL) to `targetPath`; a transfer that reports an HTTP or network
  // error throws System::IOException with the request's error text, leaving no target file.
  // An error the request reports only once it is done is treated the same on purpose: taking
  // it as a success would keep a cut-off or failed copy in the export folder, and the next
  // run would skip the file because it exists.
  virtual Engine::Coroutine CopyFile(std::string sourcePath, std::string targetPath);
};

class EmptyExporter final : public LocalFileExporter {};

class AndroidExporter final : public LocalFileExporter {
 public:
  // The source folder is the package's streaming-assets folder.
  explicit AndroidExporter(AccessPointPtr exportDir);
  AndroidExporter(AccessPointPtr exportDir, AccessPointPtr sourceDir)
      : m_exportDir(std::move(exportDir)), m_sourceDir(std::move(sourceDir)) {}
  // `relativePath` must be a safe relative path (System::ArgumentException otherwise).
  Engine::Coroutine Run(std::string relativePath) override;

 private:
  AccessPointPtr m_exportDir;
  AccessPointPtr m_sourceDir;
};

}  // namespace Parvelin::Downloads::Media
