// lumeva-content: builds the content folders and inspects their files.
//
//   lumeva-content build --source DIR --built DIR --server DIR --package DIR [--environment NAME]
//   lumeva-content dump FILE
//
// build turns the content sources (master files made by lumeva-mst, templates, pictures,
// charts, settings, sound banks, movies) into bundles, the manifest bundle with the three
// manifests in both forms and the build map, the version list, the sound and movie files
// with their split parts and the package's "filelist.json", once into the content-server
// folder and once into the package folder the client ships (with its loader configuration
// and the scene BGM fade settings). Movies are named by their path below the movie folder
// without the extension, the key their rows ask for ("Movie/Common/common_sea_blue").
// dump prints a binary or JSON manifest, build map, storage table or media version table as
// JSON. A failure prints one line on stderr naming the file and the fault and exits with 1;
// wrong arguments exit with 2.

#include <cstdio>
#include <cstring>
#include <iostream>

#include "ContentTool.h"

namespace {

constexpr const char* kUsage =
    "usage: lumeva-content build --source DIR --built DIR --server DIR --package DIR [--environment NAME]\n"
    "       lumeva-content dump FILE\n";

int Usage() {
  std::fputs(kUsage, stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  try {
    if (std::strcmp(argv[1], "dump") == 0) {
      if (argc != 3) return Usage();
      std::cout << LumevaContent::Dump(argv[2]) << '\n';
      return 0;
    }
    if (std::strcmp(argv[1], "build") == 0) {
      LumevaContent::BuildOptions options;
      for (int i = 2; i < argc; i += 2) {
        if (i + 1 >= argc) return Usage();
        const std::string name = argv[i];
        const std::string value = argv[i + 1];
        if (name == "--source") options.Source = value;
        else if (name == "--built") options.Built = value;
        else if (name == "--server") options.Server = value;
        else if (name == "--package") options.Package = value;
        else if (name == "--environment") options.Environment = value;
        else return Usage();
      }
      if (options.Source.empty() || options.Built.empty() || options.Server.empty() || options.Package.empty()) return Usage();
      std::cout << "lumeva-content: " << LumevaContent::Build(options) << '\n';
      return 0;
    }
  } catch (const std::exception& e) {
    std::cerr << "lumeva-content: " << e.what() << '\n';
    return 1;
  }
  return Usage();
}
