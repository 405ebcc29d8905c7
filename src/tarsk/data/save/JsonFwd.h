#pragma once
// The JSON type of the save sections, declared only: the section headers name it in their
// ToJson/FromJson declarations, while the parser and writer stay in the files that include
// SaveDataUtil.h.

#include <nlohmann/json_fwd.hpp>

namespace Tarsk::Data::SaveData {

using Json = nlohmann::ordered_json;

}  // namespace Tarsk::Data::SaveData
