// The generic MS-NRBF reader: any record graph within the limits, every reference resolved.
#include "FuzzSupport.h"
#include "system/nrbf/Document.h"

namespace Nrbf = System::Serialization::Nrbf;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Nrbf::ReadOptions options;
  options.Limits.MaxObjects = 1 << 16;
  LumevaFuzz::RunParser([&] {
    const Nrbf::Document doc = Nrbf::ReadDocument(LumevaFuzz::Bytes(data, size), options);
    // Walk what the reader promises is consistent.
    for (const Nrbf::Object& object : doc.Objects) {
      if (object.Kind == Nrbf::ObjectKind::Class || object.Kind == Nrbf::ObjectKind::Array)
        for (const Nrbf::Value& value : doc.ValuesOf(object))
          if (value.IsReference()) (void)doc.Target(value).Kind;
    }
    (void)doc.Root();
  });
  return 0;
}
