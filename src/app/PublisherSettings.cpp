/*
 * Turns a JSON settings text into a PublisherSettings through one table that ties each key to a
 * field and its limits. load reads the file and hands its text to parse, which walks the table and
 * not the document, so unknown keys pass unnoticed and absent ones keep their defaults. One bad
 * value gives up the whole text for the defaults. The settings in force are a single process-wide
 * object that use() replaces; loading alone does not change it.
 */
#include "app/PublisherSettings.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <variant>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"

namespace {
using P = PublisherSettings;

// The lower bound is given per key; the upper one, 1000000000, is shared and stands in apply.
struct IntKey {
    int P::*field;
    int min;
};
using Field = std::variant<std::string P::*, IntKey, bool P::*>;
struct Key {
    const char* name;
    Field field;
    std::vector<std::string> choices = {};  // for strings: the only values allowed, when given
};

// Must stay above kKeys, which copies it during static initialisation, and that runs from top to
// bottom within a file.
const std::vector<std::string> kModes = {"fill", "no-fill", "fail-load", "fail-show"};

// Every key of settings.json and where it goes.
const Key kKeys[] = {
    {"adConfigUrl", &P::adConfigUrl},
    {"probeUrl", &P::probeUrl},
    {"admobWeight", IntKey{&P::admobWeight, 0}},
    {"superAVideoWeight", IntKey{&P::superAVideoWeight, 0}},
    {"superAIntertitialWeight", IntKey{&P::superAIntertitialWeight, 0}},
    {"numberOfActivitiesBetweenAds", IntKey{&P::numberOfActivitiesBetweenAds, 1}},
    {"numberOfScenesBetweenAds", IntKey{&P::numberOfScenesBetweenAds, 2}},
    {"admobAndroidBanner", &P::admobAndroidBanner},
    {"admobAndroidInterstitual", &P::admobAndroidInterstitual},
    {"admobIOSBanner", &P::admobIOSBanner},
    {"admobIOSInterstitual", &P::admobIOSInterstitual},
    {"placementIdInterstitial", IntKey{&P::placementIdInterstitial, 0}},
    {"placementIdVideo", IntKey{&P::placementIdVideo, 0}},
    {"testMode", &P::testMode},
    {"buildPlatform", &P::buildPlatform, {"Android", "iOS"}},
    {"localAdsUrl", &P::localAdsUrl},
    {"localAdmobMode", &P::localAdmobMode, kModes},
    {"localSuperAwesomeMode", &P::localSuperAwesomeMode, kModes},
    {"crossPromoUrl", &P::crossPromoUrl},
    {"appStoreId", &P::appStoreId},
    {"storePageUrl", &P::storePageUrl},
    {"privacyUrl", &P::privacyUrl},
    {"likeUsUrl", &P::likeUsUrl},
    {"ourAppsUrl", &P::ourAppsUrl},
    {"moreGamesUrl", &P::moreGamesUrl},
    {"supportMail", &P::supportMail},
};

// Empty when the value fits the key; otherwise what is wrong with it.
std::string apply(const Key& key, const nlohmann::json& value, P& out) {
    // Each overload checks before it writes, so a refused value leaves the field as it was. The
    // returned words finish the sentence parse begins: "admobWeight" must be a whole number from
    // 0.
    struct Visit {
        const Key& key;
        const nlohmann::json& value;
        P& out;
        std::string operator()(std::string P::*field) const {
            if (!value.is_string()) return "a text";
            std::string text = value.get<std::string>();
            if (!key.choices.empty()) {
                bool known = false;
                for (auto& c : key.choices) known = known || c == text;
                if (!known) {
                    std::string list;
                    for (auto& c : key.choices) list += (list.empty() ? "" : ", ") + c;
                    return "one of " + list;
                }
            }
            out.*field = text;
            return "";
        }
        std::string operator()(IntKey k) const {
            // A value written 3.0 is refused as well, because the JSON library holds it as
            // floating point.
            if (!value.is_number_integer()) return "a whole number";
            long long n = value.get<long long>();
            // Compared as long long, before the narrowing to int could change the number. For
            // numberOfScenesBetweenAds, with minimum 2, a 1 is refused and a 2 taken.
            if (n < k.min || n > 1000000000) return "a whole number from " + std::to_string(k.min);
            out.*k.field = int(n);
            return "";
        }
        std::string operator()(bool P::*field) const {
            if (!value.is_boolean()) return "true or false";
            out.*field = value.get<bool>();
            return "";
        }
    };
    return std::visit(Visit{key, value, out}, key.field);
}

PublisherSettings& current() {
    static PublisherSettings settings;
    return settings;
}
}  // namespace

PublisherSettings PublisherSettings::parse(const std::string& text, std::string& error) {
    error.clear();
    // The false turns exceptions off: a syntax error yields a discarded value, caught below
    // together with valid JSON that is no object, such as a list.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = "not a JSON object";
        return {};
    }
    PublisherSettings out;
    for (const Key& key : kKeys) {
        auto it = doc.find(key.name);
        if (it == doc.end()) continue;
        std::string wanted = apply(key, *it, out);
        if (!wanted.empty()) {
            error = std::string("\"") + key.name + "\" must be " + wanted;
            // Not out, which may already hold values from keys earlier in the table.
            return {};
        }
    }
    return out;
}

PublisherSettings PublisherSettings::load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::line("settings " + path + ": cannot be read; using the built-in settings");
        return {};
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    PublisherSettings settings = parse(text.str(), error);
    if (!error.empty()) Log::line("settings " + path + ": " + error + "; using the built-in settings");
    return settings;
}

std::string PublisherSettings::defaultPath() { return Resources::root() + "/settings.json"; }

// The reference stays valid after use(), which assigns into the same object, but the values read
// through it change.
const PublisherSettings& PublisherSettings::active() { return current(); }
void PublisherSettings::use(const PublisherSettings& settings) { current() = settings; }
