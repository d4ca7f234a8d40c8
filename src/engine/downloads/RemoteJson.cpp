#include "engine/downloads/RemoteJson.h"

#include <cctype>

nlohmann::json RemoteJson::parse(const std::string& text, int maxDepth) {
    // The parser itself keeps its nesting on the heap; the callback stops it from building a tree
    // deeper than we could ever walk.
    bool tooDeep = false;
    auto guard = [&](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        if (depth > maxDepth) tooDeep = true;
        return !tooDeep;
    };
    nlohmann::json doc = nlohmann::json::parse(text, guard, false);
    if (tooDeep) return nlohmann::json(nlohmann::json::value_t::discarded);
    return doc;
}

bool RemoteJson::isScalar(const nlohmann::json& value) {
    return value.is_string() || value.is_boolean() || value.is_number();
}

std::string RemoteJson::textForm(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
    if (value.is_number_unsigned()) return std::to_string(value.get<unsigned long long>());
    if (value.is_number_integer()) return std::to_string(value.get<long long>());
    if (value.is_number_float()) return value.dump();  // a lone number: nothing to recurse into
    return "";
}

bool RemoteJson::isWebAddress(const std::string& url) {
    auto startsWith = [&](const char* scheme) {
        size_t n = std::char_traits<char>::length(scheme);
        if (url.size() <= n) return false;
        for (size_t i = 0; i < n; ++i)
            if (std::tolower((unsigned char)url[i]) != scheme[i]) return false;
        return true;
    };
    return startsWith("http://") || startsWith("https://");
}
