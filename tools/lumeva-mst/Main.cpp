// lumeva-mst: authoring and inspection of master-data files.
//
//   lumeva-mst build --table NAME IN.csv OUT.bytes [--pass-phrase-file PATH]
//   lumeva-mst dump FILE [--pass-phrase-file PATH]
//   lumeva-mst tables
//
// dump reads the rows generically (the stream names its members); only the row classes of
// the known tables and their enumerations may appear in the file.
//
// The pass phrase comes from --pass-phrase-file, else from the file named by the environment
// variable LUMEVA_MST_PASS_PHRASE_FILE, else the client's built-in one. A failure prints one
// line on stderr naming the file and the fault, writes nothing to stdout and exits with 1.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Dump.h"
#include "crypto/Gzip.h"
#include "crypto/KeySettings.h"
#include "tarsk/masterdata/GameMstKey.h"
#include "system/PrintableText.h"
#include "tarsk/masterdata/MstTableRegistry.h"

namespace {

constexpr const char* kUsage =
    "usage: lumeva-mst build --table NAME IN.csv OUT.bytes [--pass-phrase-file PATH]\n"
    "       lumeva-mst dump FILE [--pass-phrase-file PATH]\n"
    "       lumeva-mst tables\n";

// A failure tied to a file.
struct Failure {
  std::string File;
  std::string Fault;
};

std::vector<std::uint8_t> ReadFile(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) throw Failure{path, "no such file"};
  std::ifstream in(path, std::ios::binary);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw Failure{path, "cannot be read"};
  return bytes;
}

void UsePassPhraseFile(const std::string& path) {
  const std::vector<std::uint8_t> bytes = ReadFile(path);
  std::string pass(bytes.begin(), bytes.end());
  while (!pass.empty() && (pass.back() == '\n' || pass.back() == '\r')) pass.pop_back();
  if (pass.size() != Encrypt::KeySettings::PassPhraseSize)
    throw Failure{path, "the pass phrase must be " + std::to_string(Encrypt::KeySettings::PassPhraseSize) + " bytes"};
  Encrypt::KeySettings::SetMasterDataPassPhrase(pass);
}

// Writes beside `path` and moves the file into place, so a failure leaves no partial file.
void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  const std::string temp = path + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      std::error_code ec;
      std::filesystem::remove(temp, ec);
      throw Failure{path, "cannot be written"};
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    std::filesystem::remove(temp, ec);
    throw Failure{path, "cannot be written"};
  }
}

int Build(const std::string& table, const std::string& in, const std::string& out) {
  const Tarsk::MstTableInfo* info = Tarsk::MstTableRegistry::Find(table);
  if (info == nullptr) throw Failure{in, "no table named " + table + " (see lumeva-mst tables)"};
  const std::vector<std::uint8_t> csv = ReadFile(in);
  std::vector<std::uint8_t> content;
  try {
    content = info->CsvToContent(std::string_view(reinterpret_cast<const char*>(csv.data()), csv.size()));
  } catch (const std::exception& e) {
    throw Failure{in, e.what()};
  }
  WriteFile(out, Tarsk::GameMstKey::Encrypt(content));
  return 0;
}

// The class names a master file may hold: the row classes of the known tables and the
// enumerations of their members.
std::set<std::string, std::less<>> KnownTypes() {
  std::set<std::string, std::less<>> names;
  for (const Tarsk::MstTableInfo* table : Tarsk::MstTableRegistry::All()) {
    names.emplace(table->RowClassName);
    for (const auto& field : table->Row().Stream->Fields)
      if (!field.EnumName.empty()) names.insert(field.EnumName);
  }
  return names;
}

int Dump(const std::string& path) {
  const std::vector<std::uint8_t> file = ReadFile(path);
  const auto known = KnownTypes();
  std::string text;
  try {
    text = LumevaMst::DumpRows(Cryptograph::Gzip::Decompress(Tarsk::GameMstKey::Get(file)),
                               [&known](std::string_view name) { return known.find(name) != known.end(); });
  } catch (const std::exception& e) {
    throw Failure{path, e.what()};
  }
  std::cout << text;
  std::cout.flush();
  return std::cout ? 0 : 1;
}

int Tables() {
  for (const Tarsk::MstTableInfo* table : Tarsk::MstTableRegistry::All())
    std::cout << table->ClassName << ' ' << table->AssetPath << '\n';
  return 0;
}

int Run(std::vector<std::string> args) {
  std::optional<std::string> passPhraseFile;
  std::optional<std::string> table;
  std::vector<std::string> positional;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--pass-phrase-file" || args[i] == "--table") {
      if (i + 1 >= args.size()) throw std::invalid_argument(args[i] + " needs a value");
      (args[i] == "--table" ? table : passPhraseFile) = args[i + 1];
      ++i;
    } else if (args[i].starts_with("--")) {
      throw std::invalid_argument("unknown option " + args[i]);
    } else {
      positional.push_back(args[i]);
    }
  }
  if (positional.empty()) throw std::invalid_argument("no command");
  const std::string command = positional[0];
  if (!passPhraseFile) {
    if (const char* env = std::getenv("LUMEVA_MST_PASS_PHRASE_FILE"); env != nullptr && *env != '\0') passPhraseFile = env;
  }
  if (command == "build" && table && positional.size() == 3) {
    if (passPhraseFile) UsePassPhraseFile(*passPhraseFile);
    return Build(*table, positional[1], positional[2]);
  }
  if (command == "dump" && !table && positional.size() == 2) {
    if (passPhraseFile) UsePassPhraseFile(*passPhraseFile);
    return Dump(positional[1]);
  }
  if (command == "tables" && !table && positional.size() == 1) return Tables();
  throw std::invalid_argument("bad arguments for " + command);
}

// Paths, arguments and faults (which may quote a file) as one printable line.
std::string Printable(std::string_view text) { return System::PrintableText(text, 1024); }

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const Failure& failure) {
    std::cerr << "lumeva-mst: " << Printable(failure.File) << ": " << Printable(failure.Fault) << "\n";
    return 1;
  } catch (const std::invalid_argument& e) {
    std::cerr << "lumeva-mst: " << Printable(e.what()) << "\n" << kUsage;
    return 2;
  } catch (const std::exception& e) {
    std::cerr << "lumeva-mst: " << Printable(e.what()) << "\n";
    return 1;
  }
}
