/*
 * Turns the inventory text a server sent into creatives a network can fetch, and checks each file
 * name before a caller puts it in a download address. Reading stops at the first bad entry and
 * returns false with a message, so the list counts only after true.
 */
#include "ads/local/LocalAdInventory.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "ads/local/LocalAdScreen.h"
#include "engine/pictures/PictureStore.h"
#include "engine/downloads/RemoteJson.h"
#include "engine/core/Utf8.h"

// Splits at the last dot: "a.b.png" fails because its stem "a.b" still holds a dot, and ".png"
// because its stem is empty. The match is case-sensitive, so ".PNG" fails too.
bool LocalAdInventory::safeFileName(const std::string& name) {
    auto dot = name.rfind('.');
    if (dot == std::string::npos || dot == 0 || dot > 64) return false;
    std::string ext = name.substr(dot);
    if (ext != ".png" && ext != ".jpg") return false;
    for (size_t i = 0; i < dot; ++i) {
        // isalnum is undefined for negative values, which a plain char may hold for bytes above
        // 127.
        unsigned char c = name[i];
        if (!std::isalnum(c) && c != '-' && c != '_') return false;
    }
    return true;
}

bool LocalAdInventory::read(const std::string& text, const std::string& format, std::vector<Creative>& out,
                            std::string& error) {
    out.clear();
    auto doc = RemoteJson::parse(text);
    if (doc.is_discarded() || !doc.is_object()) return error = "inventory is not a JSON object", false;
    auto list = doc.find(format);
    if (list == doc.end() || !list->is_array()) return error = "inventory has no \"" + format + "\" list", false;
    for (auto& item : *list) {
        if (!item.is_object() || !item.contains("file") || !item["file"].is_string())
            return error = "inventory entry without a \"file\"", false;
        Creative c;
        c.file = item["file"].get<std::string>();
        if (!safeFileName(c.file)) return error = "inventory names a file it may not: " + c.file, false;
        auto field = [&item](const char* key) {
            auto v = item.find(key);
            return v != item.end() && v->is_string() ? Utf8::prefix(v->get<std::string>(), kMaxTextChars) : std::string();
        };
        c.title = field("title");
        c.tagline = field("tagline");
        // A missing or non-numeric length keeps the default of 5; 0.2 becomes 1 and 90 becomes 30.
        if (auto s = item.find("seconds"); s != item.end() && s->is_number())
            c.seconds = std::clamp(s->get<double>(), 1.0, 30.0);
        out.push_back(c);
    }
    if (out.empty()) return error = "inventory has no creative", false;
    return true;
}

Pictures::Limits LocalAdInventory::creativeLimits() {
    return PictureStore::limitsFor(LocalAdScreen::kCreativeSize, {.maxBytes = kMaxCreativeBytes, .maxSide = kMaxCreativeSide});
}
