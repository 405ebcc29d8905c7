#pragma once
// lumeva-content's two commands as functions; failures throw ContentError naming the file.

#include <filesystem>
#include <stdexcept>
#include <string>

namespace LumevaContent {

struct ContentError : std::runtime_error {
  ContentError(const std::string& file, const std::string& fault) : std::runtime_error(file + ": " + fault) {}
};

struct BuildOptions {
  std::filesystem::path Source;  // content/
  std::filesystem::path Built;   // the build's content folder (master files, pictures)
  std::filesystem::path Server;  // the content-server folder
  std::filesystem::path Package; // the folder the client ships
  std::string Environment = "prod";
};

// Returns a one-line summary.
std::string Build(const BuildOptions& options);
// The file as JSON text.
std::string Dump(const std::filesystem::path& file);

}  // namespace LumevaContent
