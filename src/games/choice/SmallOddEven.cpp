/*
 * Draws a question about the smallest or biggest odd or even number and gives the base class its
 * labels, places and right button. drawQuestion() picks parity, numbers, list positions and the
 * wanted extreme; place() turns them into the shown list and the answer marks, which the text,
 * number and position overrides then read. List order and screen layout are drawn apart: a slot
 * indexes nonOddEven and answerArray, while ranPlace decides where that slot stands.
 */
#include "games/choice/SmallOddEven.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "games/choice/SmallOddEvenContent.h"

namespace {
using namespace SmallOddEvenContent;

// A number of the parity in the range, each one as likely.
int drawOfParity(Random& random, bool odd, const Range& r) {
    // Both ends move inwards to the parity, then a number of steps of 2 is drawn. Even numbers
    // from 5 to 89 give first 6, last 88 and a draw of 0 to 41. The bounds must not be negative: a
    // negative odd number has the remainder -1 in C++.
    int first = (r.lo % 2 == 1) == odd ? r.lo : r.lo + 1;
    int last = (r.hi % 2 == 1) == odd ? r.hi : r.hi - 1;
    return first + 2 * random.range(0, (last - first) / 2);
}

// Fills `out` with draws until they are pairwise different. The ranges hold far more values than
// are needed, so this ends at once; the cap only guards against a broken range.
template <size_t N, class Draw>
void drawDifferent(std::array<int, N>& out, Draw draw) {
    for (int tries = 0; tries < 10000; ++tries) {
        for (int& n : out) n = draw();
        bool different = true;
        for (size_t i = 0; i < N && different; ++i)
            for (size_t j = 0; j < i && different; ++j) different = out[i] != out[j];
        if (different) return;
    }
    // The last draw stays in `out`, repeats included.
    Log::line("SmallOddEven: numbers repeat");
}
}  // namespace

ChoiceValues SmallOddEven::values() const {
    ChoiceValues v;
    v.layout.assign(kXPos.size(), Vec2{});  // five buttons; their places come from the layout drawn
    v.shownRowCount = 0;
    v.drawsQuestionRow = false;
    v.hasQuestionLine = false;
    v.hidePanel = true;
    v.panelAtEnd = ChoiceValues::Panel::ShowBeforeMessage;
    v.moveTarget = {1.75f, -1.52f};
    v.moveTime = 1.0f;
    v.shrinkOthers = false;  // the other numbers stay in view, locked
    return v;
}

void SmallOddEven::drawQuestion() {
    questionRow = -1;  // no content table: the numbers are drawn
    askOdd = world().random().range(0, 5) % 2 == 0;
    std::array<int, 3> asked{};
    std::array<int, 5> others{};
    std::array<int, 3> positions{};
    const Range& r = kLadder[size_t(ladderStep())];
    drawDifferent(asked, [this, &r] { return drawOfParity(world().random(), askOdd, r); });
    drawDifferent(others, [this, &r] { return drawOfParity(world().random(), !askOdd, r); });
    // Positions stop at 3, so button 4 keeps a number of the other parity and is not the right
    // one.
    drawDifferent(positions, [this] { return world().random().range(0, 3); });
    bool biggest = world().random().range(0, 3) % 2 == 1;
    place(asked, others, positions, biggest);
    ranPlace = world().random().range(0, int(kLayouts.size()) - 1);
}

// With asked {7, 31, 15}, others {8, 20, 42, 66, 10}, positions {2, 0, 3} and the smallest wanted,
// the list becomes {31, 20, 7, 15, 10}; pick is 0, so answerSlot is 2 and answerArray {0, 0, 1, 0,
// 0}.
void SmallOddEven::place(const std::array<int, 3>& asked, const std::array<int, 5>& others,
                         const std::array<int, 3>& positions, bool biggest) {
    askBiggest = biggest;
    numOddEven = asked;
    nonOddEven = others;
    replaceNum = positions;
    for (size_t j = 0; j < asked.size(); ++j)
        if (positions[j] >= 0 && positions[j] < int(nonOddEven.size())) nonOddEven[size_t(positions[j])] = asked[j];

    size_t pick = 0;
    for (size_t j = 1; j < asked.size(); ++j)
        if (biggest ? asked[j] > asked[pick] : asked[j] < asked[pick]) pick = j;
    answerSlot = positions[pick] >= 0 && positions[pick] < int(nonOddEven.size()) ? positions[pick] : 0;
    for (size_t i = 0; i < answerArray.size(); ++i) answerArray[i] = int(i) == answerSlot ? 1 : 0;
}

std::string SmallOddEven::instructionFor(bool biggest, bool odd) {
    return std::string("Identify the ") + (biggest ? "biggest" : "smallest") + " " + (odd ? "odd" : "even") +
           " number.";
}

std::string SmallOddEven::instructionText() const { return instructionFor(askBiggest, askOdd); }

int SmallOddEven::answerNumber(int slot) const {
    return slot >= 0 && slot < int(answerArray.size()) ? answerArray[size_t(slot)] : 0;
}

Vec2 SmallOddEven::slotPosition(int slot) const {
    if (slot < 0 || slot >= int(kXPos.size()) || ranPlace < 0 || ranPlace >= int(kLayouts.size())) return {};
    // In layout 0, slot 0 has place 3 and stands at (3.26, 0.39).
    size_t p = size_t(kLayouts[size_t(ranPlace)][size_t(slot)]);
    return {kXPos[p], kYPos[p]};
}

std::string SmallOddEven::labelText(int slot) const {
    return slot >= 0 && slot < int(nonOddEven.size()) ? std::to_string(nonOddEven[size_t(slot)]) : "";
}

// The picked number comes in front of the ones left standing while it grows.
void SmallOddEven::onRightPick(int btnNum) {
    // The label goes one above its picture, so the digits stay visible on the button.
    if (GameObject* b = btn(btnNum))
        if (auto* sprite = b->get<Sprite>()) sprite->order = 3;
    if (GameObject* label = btnText(btnNum))
        if (auto* text = label->get<Text>()) text->order = 4;
}

void SmallOddEven::dump(nlohmann::json& out) const {
    ChoiceGame::dump(out);
    out["nonOddEven"] = nonOddEven;
    out["answerArray"] = answerArray;
    out["ranPlace"] = ranPlace;
}
