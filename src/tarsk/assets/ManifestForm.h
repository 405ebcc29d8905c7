#pragma once
// The two forms a manifest file comes in (see TarskManifestParser.h), apart so that a
// configuration can name one without the parser.

namespace Tarsk::Downloads {

enum class ManifestForm { Binary, Json };

}  // namespace Tarsk::Downloads
