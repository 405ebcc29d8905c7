/*
 * Turns build map JSON into tables of sound and movie records, writes such tables back, and serves
 * loaded records by key together with their save and server locations. Parsing runs from the root
 * object through its list to one reader per record; a value that breaks the format raises
 * InvalidDataException with the path to it. A database's Build feeds the manifest's raw data to
 * its parser, indexes the records and reports failures through an already completed task instead
 * of throwing them. The location methods use the platform that Build stores, so Build has to come
 * first.
 */
#include "parvelin/media/MediaLoadDatabase.h"

#include "system/Json.h"

#include "parvelin/base/SafePath.h"
#include "system/Exceptions.h"

namespace Parvelin::Downloads::Media {

namespace {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// The byte limit, 64 << 20 = 67,108,864, is tested before parsing and so bounds the parser's work.
// The record limit, 1 << 20 = 1,048,576, can only be tested once the JSON tree exists.
constexpr std::size_t kMaxBuildMapBytes = std::size_t{64} << 20;
constexpr std::size_t kMaxRecords = std::size_t{1} << 20;

[[noreturn]] void Fail(const std::string& where, const std::string& what) {
  throw System::InvalidDataException("Build map: " + where + " " + what);
}

Json ParseRoot(const Bytes& bytes) {
  if (bytes.size() > kMaxBuildMapBytes) Fail("the file", "is too large");
  Json root;
  // Library exceptions are translated so that malformed JSON, empty input included, surfaces as
  // the same type as a format error.
  try {
    root = Json::parse(bytes.begin(), bytes.end());
  } catch (const Json::exception& e) {
    Fail("the file", std::string("is no JSON: ") + e.what());
  }
  if (!root.is_object()) Fail("the file", "is not a JSON object");
  return root;
}

// The result points into `root`, so the caller must keep that object alive while using it. Null
// stands for a missing or null list, which ParseList turns into an empty table.
const Json* ListOf(const Json& root) {
  const auto it = root.find("m_list");
  if (it == root.end() || it->is_null()) return nullptr;
  if (!it->is_array()) Fail("m_list", "is not an array");
  if (it->size() > kMaxRecords) Fail("m_list", "has too many records");
  return &*it;
}

// A missing field and an explicit null both read as empty text; only a value of another type
// fails.
std::string Text(const Json& object, const char* name, const std::string& where) {
  const auto it = object.find(name);
  if (it == object.end() || it->is_null()) return {};
  if (!it->is_string()) Fail(where + "." + name, "is not a text");
  return it->get<std::string>();
}

// Identifiers and names become paths; hashes become path segments.
void CheckPathText(const std::string& text, const std::string& where) {
  // Empty text passes because Text returns it for absent fields, which are allowed.
  if (!text.empty() && !SafePath::IsSafeRelativePath(text)) Fail(where, "is not a safe relative path");
}
void CheckHash(const std::string& text, const std::string& where) {
  if (!text.empty() && !SafePath::IsSafeName(text)) Fail(where, "is not a safe name");
}

// Reads one nested file entry; an absent or null entry yields a default MediaFileData. The texts
// are read into a temporary with size 0, then checked, and the result is rebuilt with the real
// size.
MediaFileData File(const Json& object, const char* name, const std::string& where) {
  const std::string place = where + "." + name;
  const auto it = object.find(name);
  if (it == object.end() || it->is_null()) return {};
  if (!it->is_object()) Fail(place, "is not an object");
  MediaFileData file(Text(*it, "m_identifier", place), Text(*it, "m_name", place), Text(*it, "m_hash", place), 0);
  std::int64_t size = 0;
  if (const auto s = it->find("m_size"); s != it->end() && !s->is_null()) {
    // Fractions such as 1.5 are not integers and fail. An unsigned value beyond the signed range
    // also fails: 9223372036854775808 converts to a negative number and is caught by the second
    // test.
    if (!s->is_number_integer() || s->get<std::int64_t>() < 0) Fail(place + ".m_size", "is not a size");
    size = s->get<std::int64_t>();
  }
  CheckPathText(file.Identifier(), place + ".m_identifier");
  CheckPathText(file.Name(), place + ".m_name");
  CheckHash(file.Hash(), place + ".m_hash");
  return MediaFileData(file.Identifier(), file.Name(), file.Hash(), size);
}

bool Flag(const Json& object, const char* name, const std::string& where) {
  const auto it = object.find(name);
  if (it == object.end() || it->is_null()) return false;
  if (!it->is_boolean()) Fail(where + "." + name, "is not a boolean");
  return it->get<bool>();
}

// Labels keep their order and duplicates. A null list counts as empty, but a null inside the list
// is an error.
std::vector<std::string> Labels(const Json& object, const std::string& where) {
  std::vector<std::string> labels;
  const auto it = object.find("m_labels");
  if (it == object.end() || it->is_null()) return labels;
  if (!it->is_array()) Fail(where + ".m_labels", "is not an array");
  for (const auto& label : *it) {
    if (!label.is_string()) Fail(where + ".m_labels", "holds a value that is not a text");
    labels.push_back(label.get<std::string>());
  }
  return labels;
}

// The ordered JSON type keeps keys in insertion order, so the order here is the order in the
// written file.
OrderedJson FileJson(const IMediaFileData& file) {
  return OrderedJson{{"m_identifier", file.Identifier()}, {"m_hash", file.Hash()}, {"m_name", file.Name()},
                     {"m_size", file.Size()}};
}

// Wraps the records in the root object that ListOf expects, indented by four spaces. The dump
// throws if a text is not valid UTF-8.
Bytes Dump(OrderedJson list) {
  const std::string text = OrderedJson{{"m_list", std::move(list)}}.dump(4);
  return {text.begin(), text.end()};
}

template <class Bank>
void CheckHeader(const Bank& bank, const std::string& where) {
  CheckPathText(bank.Identifier(), where + ".m_identifier");
  CheckPathText(bank.Name(), where + ".m_name");
  CheckHash(bank.Hash(), where + ".m_hash");
}

}  // namespace

std::shared_ptr<BuildTask> BuildTask::Completed(std::exception_ptr error) {
  auto task = std::make_shared<BuildTask>();
  task->Complete(std::move(error));
  return task;
}

// The first completion wins: a later call changes nothing, even if it brings an error.
void BuildTask::Complete(std::exception_ptr error) {
  if (m_Done) return;
  m_Done = true;
  m_Error = std::move(error);
}

// An exception_ptr can't be inspected directly, so the error is rethrown here to read its message.
// Without a stored error the text is empty, whether the task succeeded or has not completed yet.
std::string BuildTask::ErrorMessage() const {
  if (!m_Error) return {};
  try {
    std::rethrow_exception(m_Error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown failure";
  }
}

namespace {

// The records of {"m_list": [...]}, each object read by `read` and checked.
template <class Table, class Read>
Table ParseList(const Bytes& bytes, Read read) {
  // `root` stays a local for the whole loop because `list` points into it.
  const Json root = ParseRoot(bytes);
  Table table;
  const Json* list = ListOf(root);
  if (list == nullptr) return table;
  std::size_t index = 0;
  for (const auto& item : *list) {
    // The index makes errors traceable: a bad hash in the third record's m_acb reads "Build map:
    // m_list[2].m_acb.m_hash is not a safe name".
    const std::string where = "m_list[" + std::to_string(index++) + "]";
    if (!item.is_object()) Fail(where, "is not an object");
    auto record = read(item, where);
    // Nested files were already checked by File during `read`; this covers the record's own
    // fields. One bad record fails the whole list, so no partial table is returned.
    CheckHeader(record, where);
    table.m_list.push_back(std::move(record));
  }
  return table;
}

}  // namespace

SoundBuildMapTable BuildMapJson::ParseSound(const Bytes& bytes) {
  return ParseList<SoundBuildMapTable>(bytes, [](const Json& item, const std::string& where) {
    // Arguments are positional and the first four are all texts, so swapping two would still
    // compile.
    return SoundFileData(Text(item, "m_identifier", where), Text(item, "m_cueSheet", where), Text(item, "m_name", where),
                         Text(item, "m_hash", where), Labels(item, where), File(item, "m_acb", where),
                         File(item, "m_acbPrimaryPart", where), File(item, "m_acbSecondaryPart", where),
                         File(item, "m_awb", where), File(item, "m_awbPrimaryPart", where),
                         File(item, "m_awbSecondaryPart", where), Flag(item, "m_enableSplit", where));
  });
}

// Key names must match those ParseSound reads. A part that was absent on reading is written as an
// object of default values, not left out.
Bytes BuildMapJson::WriteSound(const SoundBuildMapTable& table) {
  OrderedJson list = OrderedJson::array();
  for (const auto& bank : table.m_list) {
    list.push_back(OrderedJson{{"m_identifier", bank.Identifier()},
                               {"m_cueSheet", bank.CueSheet()},
                               {"m_name", bank.Name()},
                               {"m_hash", bank.Hash()},
                               {"m_acb", FileJson(bank.Acb())},
                               {"m_acbPrimaryPart", FileJson(bank.AcbPrimaryPart())},
                               {"m_acbSecondaryPart", FileJson(bank.AcbSecondaryPart())},
                               {"m_awb", FileJson(bank.Awb())},
                               {"m_awbPrimaryPart", FileJson(bank.AwbPrimaryPart())},
                               {"m_awbSecondaryPart", FileJson(bank.AwbSecondaryPart())},
                               {"m_enableSplit", bank.EnableSplit()},
                               {"m_labels", bank.Labels()}});
  }
  return Dump(std::move(list));
}

MovieBuildMapTable BuildMapJson::ParseMovie(const Bytes& bytes) {
  return ParseList<MovieBuildMapTable>(bytes, [](const Json& item, const std::string& where) {
    return MovieFileData(Text(item, "m_identifier", where), Text(item, "m_name", where), Text(item, "m_hash", where),
                         Labels(item, where), File(item, "m_usm", where), File(item, "m_usmPrimaryPart", where),
                         File(item, "m_usmSecondaryPart", where), Flag(item, "m_enableSplit", where));
  });
}

Bytes BuildMapJson::WriteMovie(const MovieBuildMapTable& table) {
  OrderedJson list = OrderedJson::array();
  for (const auto& movie : table.m_list) {
    list.push_back(OrderedJson{{"m_identifier", movie.Identifier()},
                               {"m_name", movie.Name()},
                               {"m_hash", movie.Hash()},
                               {"m_usm", FileJson(movie.Usm())},
                               {"m_usmPrimaryPart", FileJson(movie.UsmPrimaryPart())},
                               {"m_usmSecondaryPart", FileJson(movie.UsmSecondaryPart())},
                               {"m_enableSplit", movie.EnableSplit()},
                               {"m_labels", movie.Labels()}});
  }
  return Dump(std::move(list));
}

FileBuilder<SoundBuildMapTable> JsonSoundBuildMapTableBuilder::Build(std::shared_ptr<const IFileConverter> converter) {
  return FileBuilder<SoundBuildMapTable>(&BuildMapJson::WriteSound, &BuildMapJson::ParseSound, std::move(converter));
}

FileBuilder<MovieBuildMapTable> JsonMovieBuildMapTableBuilder::Build(std::shared_ptr<const IFileConverter> converter) {
  return FileBuilder<MovieBuildMapTable>(&BuildMapJson::WriteMovie, &BuildMapJson::ParseMovie, std::move(converter));
}

// ---- the library's databases ----

template <class Kind>
typename Kind::DataInterface* MediaLoadDatabaseOf<Kind>::Find(const std::string& key) const {
  // The table keeps ownership; callers get a borrowed pointer, or null for an unknown key.
  const auto it = m_table.find(key);
  return it == m_table.end() ? nullptr : it->second.get();
}

template <class Kind>
AccessLocationPtr MediaLoadDatabaseOf<Kind>::GetSaveLocation(const DataInterface&, const IMediaFileData& file,
                                                             FileKind kind) const {
  // Local paths use the file's own hash, whereas both server locations below use the record's
  // hash. A kind without an extension gets an empty one.
  return m_config.GetSaveLocation(m_platform, file.Name(), file.Hash(), m_config.GetExtension(kind).value_or(std::string()));
}

template <class Kind>
AccessLocationPtr MediaLoadDatabaseOf<Kind>::GetServerLocation(const DataInterface& record, const IMediaFileData& file,
                                                               FileKind kind) const {
  return m_config.GetUrl(m_platform, file.Name(), record.Hash(), m_config.GetExtension(kind).value_or(std::string()));
}

template <class Kind>
AccessLocationPtr MediaLoadDatabaseOf<Kind>::GetRemoteServerLocation(const DataInterface& record, const IMediaFileData& file,
                                                                     FileKind kind) const {
  return m_config.GetRemoteUrl(m_platform, file.Name(), record.Hash(), m_config.GetExtension(kind).value_or(std::string()));
}

// Loads synchronously, so the returned task is already done. After a failure, records indexed
// before the failing one remain: a duplicate key in the third leaves two, so check the task before
// using the database.
template <class Kind>
BuildTaskPtr MediaLoadDatabaseOf<Kind>::Build(const Platform& platform, VersionManifestPtr manifest) {
  m_platform = platform;
  // Has to precede the loop, since records left from an earlier load would trip the duplicate
  // test.
  Dispose();
  try {
    if (!manifest) throw System::InvalidOperationException(std::string(Kind::Name) + " database: no manifest");
    auto table = m_parser(manifest->RawData());
    for (auto& record : table.m_list) {
      auto data = std::make_unique<typename Kind::Data>(std::move(record));
      data->SetHasLocal(false);
      const std::string key = Kind::Key(*data);
      if (m_table.contains(key))
        throw System::ArgumentException(std::string(Kind::Name) + " database: " + Kind::KeyName + " twice: " + key);
      // The raw pointer must be taken before the move empties `data`. It stays valid because
      // moving a unique_ptr does not relocate the record.
      m_order.push_back(data.get());
      m_table.emplace(key, std::move(data));
    }
  } catch (...) {
    return BuildTask::Completed(std::current_exception());
  }
  return BuildTask::Completed();
}

// The member templates are defined in this source file, so other sources link against these
// instantiations; a further kind needs its own line here.
template class MediaLoadDatabaseOf<SoundDatabaseKind>;
template class MediaLoadDatabaseOf<MovieDatabaseKind>;

// The database comes back without records. The platform is ignored here and reaches the database
// through its own Build.
std::unique_ptr<ISoundLoadDatabase> RuntimeSoundDatabaseBuilder::Build(const Platform&, const SoundConfig& config) const {
  return std::make_unique<SoundLoadDatabase>(&BuildMapJson::ParseSound, config);
}

std::unique_ptr<IMovieLoadDatabase> RuntimeMovieDatabaseBuilder::Build(const Platform&, const MovieConfig& config) const {
  return std::make_unique<MovieLoadDatabase>(&BuildMapJson::ParseMovie, config);
}

}  // namespace Parvelin::Downloads::Media
