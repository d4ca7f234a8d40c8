#pragma once
#include <array>
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Value.h"
#include "learning/Practice.h"
#include "learning/ProgressReport.h"

// The parents' view of one child's learning, behind the parent gate: time played, questions,
// first tries and mastered questions per family, fourteen days of questions, the most missed
// questions with their right answers; saving the record as CSV and deleting it.
class ProgressPage : public Component {
public:
    COMPONENT_NAME(ProgressPage)
    static constexpr int kFamilyLines = 6;
    // Questions due again from which a child playing free is offered practice.
    static constexpr int kOfferPractice = 5;
    static constexpr const char* kPrivacy = "This record stays on this device. Nothing of it is ever sent anywhere.";
    void dump(nlohmann::json& out) const override;
    void onEnable() override;
    void onDisable() override;

    void OnParentGateReturn(const Value& data);
    void open();  // for the child playing
    void close();
    void otherChild(int step);  // the next (+1) or the one before (-1)
    void otherFamilies(int step);  // the next page of families (+1) or the one before (-1)
    void exportRecord();
    void askDelete();
    void answerDelete(bool yes);
    void refresh();

    Ref<GameObject> panel, figures, emptyLine, confirm, confirmText, previous, next;
    Ref<GameObject> title, today, week, questions, measure, status;
    Ref<GameObject> familiesHeading, previousFamilies, nextFamilies;
    std::array<Ref<GameObject>, kFamilyLines> familyLines;
    std::array<Ref<GameObject>, ProgressReport::kDays> bars;
    std::array<Ref<GameObject>, ProgressReport::kMostMissed> missedLines;
    float barBase = 0, barHeight = 1;  // the chart's baseline and tallest bar, in world units
    int childId = 0;
    int familyPage = 0;  // which kFamilyLines of the families played are shown

    static std::string duration(double seconds);  // "0 min", "12 min", "1 h 5 min"
    int familyPages() const;

private:
    std::string childName() const;
    void setText(const Ref<GameObject>& o, const std::string& s);
    void fitFamilyLine(const Ref<GameObject>& o);
    void showFamilies();
    bool offersPractice() const;
    float familySize_ = 0;
    int due_ = 0;  // questions due again, over all families
    bool practising_ = false;
    ProgressReport report_;
    std::map<std::string, Practice::FamilyState> practice_;
};
