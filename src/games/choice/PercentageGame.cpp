#include "games/choice/PercentageGame.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "games/choice/PercentageContent.h"

std::string PercentageGame::shortest(float value) {
    if (std::nearbyint(value) == value) return std::to_string(std::lround(value));
    char text[32];
    std::snprintf(text, sizeof text, "%g", double(value));
    return text;
}

ChoiceValues PercentageGame::percentageValues() {
    ChoiceValues v;
    v.instruction = "Tap the correct answer.";
    // Four slots; where each stands comes from the position order (slotPosition).
    v.layout.assign(4, Vec2{0, PercentageContent::kRowY});
    v.shownRowCount = 0;
    v.drawsQuestionRow = false;
    v.moveTarget = {1.75f, -1.52f};
    v.moveTime = 1.0f;
    return v;
}

// The child tells the answers apart by their labels, so those are what must differ: two values a
// rounding apart would otherwise show the same number on a right and a wrong button.
bool PercentageGame::answersReadable(const std::string& right) const {
    std::array<std::string, 4> labels;
    for (size_t i = 0; i < labels.size(); ++i) {
        labels[i] = answerLabel(answerArray[i]);
        if (labels[i] == right) return false;
        for (size_t j = 0; j < i; ++j)
            if (labels[i] == labels[j]) return false;
    }
    return true;
}

void PercentageGame::drawAnswers(float right, const std::function<float()>& drawWrong) {
    // The tables give dozens of values and only five must differ, so a draw succeeds within a
    // few tries; the cap only keeps a broken table from hanging the game.
    constexpr int kMaxDraws = 10000;
    const std::string rightLabel = answerLabel(right);
    bool ok = false;
    for (int tries = 0; !ok && tries < kMaxDraws; ++tries) {
        for (float& value : answerArray) value = drawWrong();
        ok = answersReadable(rightLabel);
    }
    if (!ok) Log::line(std::string(typeName()) + ": answers repeat");

    answerSlot = world().random().range(0, 3);
    answerArray[size_t(answerSlot)] = right;
    placeOrder = world().random().range(0, int(PercentageContent::kOrders.size()) - 1);
    ranPlace = PercentageContent::kOrders[size_t(placeOrder)];
}

Vec2 PercentageGame::slotPosition(int slot) const {
    if (slot < 0 || slot >= 4) return {0, PercentageContent::kRowY};
    int place = ranPlace[size_t(slot)];
    float x = place >= 0 && place < 4 ? xPos[size_t(place)] : 0.0f;
    return {x, PercentageContent::kRowY};
}

std::string PercentageGame::labelText(int slot) const {
    return slot >= 0 && slot < 4 ? answerLabel(answerArray[size_t(slot)]) : "";
}

void PercentageGame::dump(nlohmann::json& out) const {
    ChoiceGame::dump(out);
    out["answerArray"] = answerArray;
    out["ranPlace"] = ranPlace;
}
