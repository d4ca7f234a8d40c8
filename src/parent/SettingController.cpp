/*
 * Runs the settings menu: which panel shows, the music switch and the links out. Buttons arrive by
 * name in BtnTapped(); a way out sends its destination to the parent gate, and an address opens
 * when Msg::ParentGateReturn brings back a key that linkFor() knows. start() finds the music
 * manager that toggleMusic() works on and takes from the platform the game title and app id that
 * the links use.
 */
#include "parent/SettingController.h"

#include <nlohmann/json.hpp>

#include "app/AudioManager.h"
#include "app/Messages.h"
#include "app/MusicManager.h"
#include "app/Names.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/Text.h"
#include "engine/core/World.h"

namespace {
// Menu buttons that leave the app, and the gate destination each asks for.
struct GateButton {
    const char* button;
    const char* destination;
};
// The gate is asked with these destinations, while its answers are looked up by the keys of
// kLinks. Both tables are matched by exact spelling: "RATING" goes out, and "rateme" is the key
// that opens the store page.
const GateButton kGateButtons[] = {
    {"likeus", "LIKEUS"},       {"moregames", "MOREGAMES"}, {"privacy", "PRIVACY"},
    {"contactus", "CONTACTUS"}, {"rateme", "RATING"},       {"link", "HMSITE"},
};

bool onIos() { return Platform::buildPlatform() == "iOS"; }

// The gate's result keys and the address each opens. The desktop build uses the Android
// build's pages, as its store link does.
struct LinkRow {
    const char* resultKey;
    // A function rather than a text, so the address is read from the component when the gate
    // answers; rateAppIdGplay, for one, is filled in by start().
    std::string (*address)(const SettingController&);
};
const LinkRow kLinks[] = {
    {"likeus", [](const SettingController& s) { return s.likeUsLink; }},
    {"moregames", [](const SettingController& s) { return onIos() ? s.IosMoreGamesLink : s.AndroidMoreGamesLink; }},
    {"privacy", [](const SettingController& s) { return s.privacyLink; }},
    {"contactus", [](const SettingController& s) { return s.supportMailLink(); }},
    {"rateme", [](const SettingController& s) { return s.storePage + s.rateAppIdGplay; }},
    {"hmsite", [](const SettingController& s) { return s.ourAppsLink; }},
};

// Form-style escaping: letters, digits and "-_.~" stay, a blank becomes "+", every other byte
// becomes %XX.
std::string formEscape(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // unsigned matters here: as a signed char, a byte above 127 would be negative and c >> 4 would
    // index before the start of hex. The two bytes of a UTF-8 "é", C3 and A9, become "%C3%A9".
    for (unsigned char c : text) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (plain || c == '-' || c == '_' || c == '.' || c == '~') {
            out += char(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}
}  // namespace

std::string SettingController::MyEscapeURL(const std::string& text) {
    std::string escaped = formEscape(text);
    std::string out;
    for (char c : escaped) {
        // A plus sign in the text is already "%2B" by now, so each "+" left stands for a blank:
        // "a+b c" goes through "a%2Bb+c" to "a%2Bb%20c".
        if (c == '+')
            out += "%20";
        else
            out += c;
    }
    return out;
}

namespace {
// The address as a mailto link may carry it: what an address is made of stays, the rest is
// percent-encoded.
std::string escapeAddress(const std::string& address) {
    std::string out;
    // Going byte by byte works for letters of several bytes too, since the escaping treats each
    // byte by itself.
    for (char c : address) {
        std::string one(1, c);
        out += std::string("@!$'()*+,;:").find(c) != std::string::npos ? one : SettingController::MyEscapeURL(one);
    }
    return out;
}
}  // namespace

// One link as RFC 6068 wants it: every field percent-encoded and the body's line breaks as CRLF
// (%0D%0A), so a mail program opens the whole message rather than refusing it or cutting the body.
std::string SettingController::supportMailLink() const {
    std::string body = "Your Message:";
    for (int i = 0; i < 10; ++i) body += "\r\n";
    body += "Sent from my " + Platform::deviceModel() + " device.";
    // Escaping the title and the body keeps an "&" in them from starting a new field of the link:
    // it becomes "%26".
    return "mailto:" + escapeAddress(supportMail) + "?subject=" + MyEscapeURL("Feedback for " + gameTitle + " Gplay") +
           "&body=" + MyEscapeURL(body);
}

std::string SettingController::linkFor(const std::string& resultKey) const {
    for (const auto& row : kLinks)
        if (resultKey == row.resultKey) return row.address(*this);
    return "";
}

void SettingController::start() {
    if (auto* t = title_text ? title_text->get<Text>() : nullptr) t->text = gameTitle;
    showPanels(false, false);
    musicManager = Names::need(world(), Obj::MusicManager);
    if (auto* music = musicManager ? musicManager->get<MusicManager>() : nullptr) musicToggle = music->musicStatus;
    gameTitle = Platform::productName();
    rateAppIdGplay = Platform::identifier();
    auto* source = musicManager ? musicManager->get<AudioSource>() : nullptr;
    // The label follows what is heard rather than musicToggle, just as toggleMusic() does.
    setMusicText(source && source->isPlaying() ? "On" : "Off");
}

void SettingController::onEnable() {
    world().bus().add(Msg::ParentGateReturn, Bus::handler<&SettingController::OnParentGateReturn>(this));
}

void SettingController::onDisable() {
    world().bus().remove(Msg::ParentGateReturn, Bus::handler<&SettingController::OnParentGateReturn>(this));
}

// The callers pass at most one true, so settings and credits are not shown together; closing the
// credits leads back to the settings.
void SettingController::showPanels(bool settingsShown, bool creditsShown) {
    if (auto* s = setting.get()) s->setActive(settingsShown);
    if (auto* i = info.get()) i->setActive(creditsShown);
}

void SettingController::dropDownSettings() {
    AudioManager::playPopButton(world());
    showPanels(true, false);
}

void SettingController::closeDropDownSettings() {
    AudioManager::playPopButton(world());
    showPanels(false, false);
}

void SettingController::dropDownInfo() {
    AudioManager::playPopButton(world());
    showPanels(false, true);
}

void SettingController::closeDropDownInfo() {
    AudioManager::playPopButton(world());
    showPanels(true, false);
}

void SettingController::openRatePrompt() {
    AudioManager::playPopButton(world());
    world().bus().send(this, Msg::RateUsPopup, 0);
}

void SettingController::BtnTapped(const std::string& btnName) {
    AudioManager::playPopButton(world());
    if (btnName == "music") {
        toggleMusic();
        return;
    }
    if (btnName == "close") {
        closeDropDownSettings();
        return;
    }
    if (btnName == "credits") {
        dropDownInfo();
        return;
    }
    // A name that is not in the table sends nothing.
    for (const auto& b : kGateButtons)
        if (btnName == b.button) world().bus().send(this, Msg::ParentGate, std::string(b.destination));
}

// Decided by what the music is doing, not by musicToggle, so the switch always flips what is heard.
void SettingController::toggleMusic() {
    auto* source = musicManager ? musicManager->get<AudioSource>() : nullptr;
    if (!source) return;
    if (source->isPlaying()) {
        // The saved value runs opposite to musicToggle: 1 for music off, 0 for music on.
        SaveStore::saveInt("music", 1);
        musicToggle = false;
        setMusicText("Off");
        source->stop();
    } else {
        SaveStore::saveInt("music", 0);
        musicToggle = true;
        setMusicText("On");
        source->play();
    }
    // musicManager cannot be null here, or source would have been null above. The state is handed
    // to MusicManager, from which start() reads musicToggle.
    if (auto* music = musicManager->get<MusicManager>()) music->musicStatus = musicToggle;
}

void SettingController::setMusicText(const char* text) {
    if (auto* t = musicText ? musicText->get<Text>() : nullptr) {
        t->text = text;
        // The wording also picks the colour: anything but exactly "On" gets musicOffColor.
        t->color = std::string(text) == "On" ? musicOnColor : musicOffColor;
    }
}

void SettingController::OnParentGateReturn(const Value& data) {
    Log::line("fired PGreturn");
    if (!std::holds_alternative<std::string>(data)) return;
    std::string link = linkFor(std::get<std::string>(data));
    // Other listeners share this message, so a key without a link, such as the "progress" that
    // opens ProgressPage, must open nothing here.
    if (!link.empty()) Platform::openUrl(link);
}

void SettingController::dump(nlohmann::json& out) const {
    out = {{"gameTitle", gameTitle},
           {"rateAppIdGplay", rateAppIdGplay},
           {"musicToggle", musicToggle},
           {"settingsShown", setting && setting->activeSelf()},
           {"creditsShown", info && info->activeSelf()}};
}
