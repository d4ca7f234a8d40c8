#pragma once
// The level screen's parent area on the headless world: the gate, the settings menu, the rate prompt.
#include <string>
#include <vector>

#include "GameScene.h"
#include "engine/ui/InputField.h"
#include "engine/platform/Platform.h"
#include "engine/ui/UiButton.h"
#include "parent/ParentLock.h"
#include "parent/RatePopup.h"
#include "parent/SettingController.h"

// Clock ticks (100 ns since the start of year 1) of a local date and time.
inline int64_t ticksAt(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    // Days since 1 March of year 0, then moved back to 1 January of year 1.
    int y = month <= 2 ? year - 1 : year;
    int era = y / 400;
    int yearOfEra = y - era * 400;
    int dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    int64_t days = int64_t(era) * 146097 + dayOfEra - 306;
    return ((days * 24 + hour) * 60 + minute) * 600000000LL + int64_t(second) * 10000000LL;
}

class ParentArea : public GameScene {
public:
    explicit ParentArea(int64_t ticks = kSomeTicks) : GameScene(ticks) { drain(); }

    ParentLock& gate() { return *world().findComponent<ParentLock>(); }
    SettingController& menu() { return *world().findComponent<SettingController>(); }
    RatePopup& rate() { return *world().findComponent<RatePopup>(); }
    bool gateShown() { return gate().popUpPanel->activeInHierarchy(); }
    InputField& yearField() { return *gate().textInput.get(); }

    // An object by name, shown or not.
    GameObject* object(const std::string& name) {
        GameObject* found = nullptr;
        world().forEachObject([&](GameObject& o) {
            if (!found && o.name == name && !o.destroyed()) found = &o;
        });
        return found;
    }
    // Presses and releases on a named object where it is drawn, as a finger would; returns what
    // the press hit.
    std::string press(const std::string& name) {
        GameObject* o = object(name);
        if (!o) return "(no " + name + ")";
        GameObject* hit = tapAt(o->worldPosition());
        return hit ? hit->name : "(nothing)";
    }
    void request(const std::string& destination) { world().bus().send(nullptr, "PARENTGATE", destination); }
    void enterYear(const std::string& text) {
        yearField().text = text;
        gate().checkYearBirth();
    }

    // What happened since the last call.
    std::vector<std::string> logs() { return Log::take(); }
    std::vector<std::string> links() { return Platform::takeOpenedLinks(); }
    std::vector<Bus::Sent> messages() { return world().bus().takeSent(); }
    void drain() {
        logs();
        links();
        messages();
        sounds();
    }
};

inline int countOf(const std::vector<std::string>& lines, const std::string& line) {
    int n = 0;
    for (auto& l : lines) n += l == line;
    return n;
}
