#pragma once

#include <nlohmann/json.hpp>

#include <string>

// Parses JSON text into an ordered tree in time linear in the text, whatever
// its shape. Members are appended without a search per insert; a member named
// twice keeps its first place and takes the last value. Nesting deeper than
// maxDepth raises JSONException, as does malformed text.
nlohmann::ordered_json ParseJSONTree(const std::string &text, int maxDepth);
