#pragma once
#include <nlohmann/json.hpp>
#include <string>

// JSON from the publisher's server, read so that no answer can exhaust the stack: a text nested
// deeper than any file we read is refused at parse time, and values are only ever turned into
// text one scalar at a time (dumping a structured value recurses as deep as it is nested).
namespace RemoteJson {
// Our lists and configurations nest three or four levels; this leaves room and refuses the rest.
constexpr int kMaxDepth = 32;
// Discarded (is_discarded()) when the text is not JSON or nests deeper than `maxDepth`.
nlohmann::json parse(const std::string& text, int maxDepth = kMaxDepth);
// How a value reads as text: a string as it is, true and false as "True" and "False", a number
// as written; empty for null, arrays and objects.
std::string textForm(const nlohmann::json& value);
bool isScalar(const nlohmann::json& value);
// An address the game may fetch from a downloaded list: http:// or https:// only, so a list can
// never make the game read its own files.
bool isWebAddress(const std::string& url);
}  // namespace RemoteJson
