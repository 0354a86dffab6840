// The bridge between a property bag and its JSON form: an array of {"key", "type", "value"}
// entries in the bag's order, so that each value comes back with the type it was written with.
#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

#include "formfile/formfile.h"
#include "host/bag.h"

namespace quorvel::formfile {

nlohmann::ordered_json bagToJson(const host::memory::Bag& bag);

// `path` is where the array sits in the document (e.g. "controls[2].bag"); errors name the source
// and the path of the offending entry.
Expected<host::memory::Bag> bagFromJson(const nlohmann::json& entries, std::string_view sourceName,
                                        std::string_view path);

nlohmann::ordered_json variantToJson(const host::Variant& v);

} // namespace quorvel::formfile
