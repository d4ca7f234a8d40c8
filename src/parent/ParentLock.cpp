#include "parent/ParentLock.h"

#include <cctype>
#include <nlohmann/json.hpp>

#include "app/Messages.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/InputField.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/core/World.h"

namespace {
// What an approved request turns into. A null result key means the int 0 goes out instead.
struct Destination {
    const char* key;
    const char* message;
    const char* resultKey;
    const char* logLine;
};
const Destination kDestinations[] = {
    {"HMSITE", Msg::ParentGateReturn, "hmsite", nullptr},
    {"RATING", Msg::ParentGateReturn, "rateme", "opening rating"},
    {"PRIVACY", Msg::ParentGateReturn, "privacy", "opening privacy"},
    {"LIKEUS", Msg::ParentGateReturn, "likeus", "opening likeus"},
    {"CONTACTUS", Msg::ParentGateReturn, "contactus", "opening contactus"},
    {"MOREGAMES", Msg::ParentGateReturn, "moregames", "opening moregames"},
    {"CROSSPROMO", Msg::GoToLink, nullptr, nullptr},
    {"PROGRESS", Msg::ParentGateReturn, "progress", nullptr},
    {"PROFILES", Msg::ParentGateReturn, "profiles", nullptr},
};

// Four characters that read as a whole number ("-123" counts; the range turns it away).
bool parseYear(const std::string& text, int& year) {
    if (text.size() != 4) return false;
    size_t i = text[0] == '-' || text[0] == '+' ? 1 : 0;
    if (i == text.size()) return false;
    for (size_t k = i; k < text.size(); ++k)
        if (!std::isdigit(static_cast<unsigned char>(text[k]))) return false;
    year = std::stoi(text);
    return true;
}
}  // namespace

int ParentLock::yearOf(int64_t clockTicks) {
    // Days since 1 March of year 0, so leap days fall at the end of each counted year.
    int64_t days = clockTicks / 864000000000LL + 306;
    int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    int64_t dayOfEra = days - era * 146097;
    int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
    return int(yearOfEra + era * 400 + (monthFromMarch >= 10 ? 1 : 0));
}

void ParentLock::updateYearRange() {
    int year = yearOf(world().clock().ticks());
    oldestYear = year - maxAge;
    validYear = year - minAge;
}

void ParentLock::start() {
    if (auto* panel = popUpPanel.get()) restPosition_ = panel->position;
    showPopUp(false);
    audioPlayer = get<AudioSource>();
    updateYearRange();
}

void ParentLock::onEnable() {
    auto& bus = world().bus();
    bus.add(Msg::ParentGate, Bus::handler<&ParentLock::OnShowParentGate>(this));
    bus.add(Msg::ParentGateHide, Bus::handler<&ParentLock::OnHideParentGate>(this));
    bus.add(Msg::ShakeParent, Bus::handler<&ParentLock::OnShakeParent>(this));
}

void ParentLock::onDisable() {
    auto& bus = world().bus();
    bus.remove(Msg::ParentGate, Bus::handler<&ParentLock::OnShowParentGate>(this));
    bus.remove(Msg::ParentGateHide, Bus::handler<&ParentLock::OnHideParentGate>(this));
    bus.remove(Msg::ShakeParent, Bus::handler<&ParentLock::OnShakeParent>(this));
}

bool ParentLock::gateSwitchOn() const {
    // The desktop build links to the same store pages as the Android one, so it follows its switch.
    return Platform::buildPlatform() == "iOS" ? IOSParentGate : AndroidParentGate;
}

void ParentLock::OnShowParentGate(const Value& data) {
    if (auto* field = textInput.get()) field->clear();
    goingTo = std::holds_alternative<std::string>(data) ? std::get<std::string>(data) : std::string();
    updateYearRange();
    if (gateSwitchOn())
        showPopUp(true);
    else
        parentGateApproved();
}

void ParentLock::OnHideParentGate(const Value&) { showPopUp(false); }

void ParentLock::checkYearBirth() {
    updateYearRange();  // a pop-up left open over New Year's night still takes the right years
    int year = 0;
    if (!parseYear(textInput ? textInput->text : std::string(), year)) {
        world().bus().send(this, Msg::ShakeParent, 0);
        return;
    }
    if (year < oldestYear || year > validYear) {
        world().bus().send(this, Msg::ShakeParent, 0);
        Log::line("Year Entered Wrong");
        return;
    }
    parentGateApproved();
    if (auto* field = textInput.get()) field->clear();
}

void ParentLock::OnShakeParent(const Value&) {
    Log::line("shake");
    GameObject* panel = popUpPanel.get();
    if (!panel) return;
    // A second wrong entry during a shake starts again from the resting place, so the pop-up
    // never ends up off centre.
    world().tweens().kill(panel);
    panel->position = restPosition_;
    sayWrongYear(true);  // why it closes, for the grown-up
    world().tweens().shake(panel, positionVibrate.length(), ShakeTime, {.delay = 0, .onComplete = [this] { closeParent(); }});
}

void ParentLock::closeParent() { showPopUp(false); }

void ParentLock::sayWrongYear(bool said) {
    if (auto* line = wrongYearLine.get()) line->setActive(said);
    if (auto* p = prompt.get()) p->setActive(!said);
}

void ParentLock::parentGateApproved() {
    showPopUp(false);
    for (const auto& d : kDestinations) {
        if (goingTo != d.key) continue;
        if (d.logLine) Log::line(d.logLine);
        if (d.resultKey)
            world().bus().send(this, d.message, std::string(d.resultKey));
        else
            world().bus().send(this, d.message, 0);
        return;
    }
}

void ParentLock::closeTapped() {
    if (auto* source = audioPlayer.get()) source->play();
    showPopUp(false);
}

void ParentLock::showPopUp(bool shown) {
    GameObject* panel = popUpPanel.get();
    if (!panel) return;
    // A new request gets a still pop-up; a shake left over from the last one must not close it.
    world().tweens().kill(panel);
    panel->position = restPosition_;
    sayWrongYear(false);
    panel->setActive(shown);
    if (auto* field = textInput.get()) {
        if (shown)
            field->focus();
        else
            field->unfocus();
    }
}

void ParentLock::dump(nlohmann::json& out) const {
    out = {{"goingTo", goingTo},        {"oldestYear", oldestYear},
           {"validYear", validYear},    {"AndroidParentGate", AndroidParentGate},
           {"IOSParentGate", IOSParentGate}, {"shown", popUpPanel && popUpPanel->activeSelf()}};
}
