#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Value.h"
#include "engine/core/Vec2.h"

class AudioSource;
class InputField;

// The parent gate in front of every way out of the app. A requester sends "PARENTGATE" with a
// destination key; a year of birth in the adult range lets it through and the gate answers with
// the destination's message. A wrong entry shakes the pop-up and closes it.
class ParentLock : public Component {
public:
    COMPONENT_NAME(ParentLock)
    void dump(nlohmann::json& out) const override;
    void start() override;
    void onEnable() override;
    void onDisable() override;

    void OnShowParentGate(const Value& data);
    void OnHideParentGate(const Value& data);
    void OnShakeParent(const Value& data);
    void checkYearBirth();  // submit
    void closeTapped();     // close button
    void parentGateApproved();

    // Recomputes the accepted years from today's date: born minAge to maxAge years ago.
    void updateYearRange();
    static int yearOf(int64_t clockTicks);

    Ref<GameObject> popUpPanel;
    // The pop-up's prompt, and the line that takes its place while a wrong entry shakes it.
    Ref<GameObject> prompt, wrongYearLine;
    static constexpr const char* kWrongYearText = "Please ask a grown-up to enter their year of birth";
    Ref<InputField> textInput;
    Ref<AudioSource> audioPlayer;
    int oldestYear = 0;
    int validYear = 0;
    bool AndroidParentGate = true;
    bool IOSParentGate = true;
    std::string goingTo;
    float ShakeTime = 0.5f;
    int vibration = 100;
    Vec2 positionVibrate{1, 0};
    // The adult range, in years of age, both included.
    int minAge = 18;
    int maxAge = 100;

private:
    bool gateSwitchOn() const;
    void showPopUp(bool shown);
    void closeParent();
    void sayWrongYear(bool said);
    Vec2 restPosition_;
};
