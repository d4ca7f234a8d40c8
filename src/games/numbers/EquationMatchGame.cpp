/*
 * Runs a matching game with two columns of four equations, where a pair is right when both sides
 * have the same value. SetupQuestion() draws four table rows and a layout and builds the buttons;
 * slot i on either side shows one half of row selectEquation[i]. select() takes one press per
 * column, and the second press leads to checkCorrectAnswer(). A wrong pair is put back at once,
 * while a right one is removed by the backbuttons() routine, which ends the question after the
 * last pair. selectLeft and SelectRight act as locks throughout.
 */
#include "games/numbers/EquationMatchGame.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/AudioFx.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "engine/core/World.h"
#include "quiz/GameDecider.h"
#include "quiz/GameRegistry.h"
#include "quiz/MathEqualTouch.h"
#include "quiz/ParticleManager.h"
#include "quiz/QuestionAnswerAudio.h"
#include "quiz/QuestionManager.h"
#include "quiz/ScoreManager.h"

namespace {
// The four slot heights, 1.25 apart: a touch area a finger high (1.24) on each, none overlapping.
constexpr float kTop = 1.16f, kHigh = -0.09f, kLow = -1.34f, kBottom = -2.59f;
}  // namespace

// Indexed by layout, side (0 left, 1 right) and slot. Each column uses every height once, so no
// buttons overlap. The two orders differ so that equal slots, which hold matching halves, do not
// all face each other: in layout 0, slot 0 stands at -0.09 on the left and -1.34 on the right.
const float EquationMatchGame::kLayouts[6][2][kSlots] = {
    {{kHigh, kLow, kTop, kBottom}, {kLow, kTop, kHigh, kBottom}},
    {{kLow, kHigh, kTop, kBottom}, {kTop, kHigh, kLow, kBottom}},
    {{kTop, kHigh, kLow, kBottom}, {kHigh, kTop, kBottom, kLow}},
    {{kLow, kTop, kHigh, kBottom}, {kTop, kHigh, kLow, kBottom}},
    {{kBottom, kLow, kHigh, kTop}, {kTop, kHigh, kLow, kBottom}},
    {{kTop, kHigh, kLow, kBottom}, {kBottom, kLow, kHigh, kTop}},
};

EquationMatchGame::EquationMatchGame(const EquationLadder& ladder)
    : Equation(ladder[DifficultyLadder::kStart]), ladder_(ladder) {}

float EquationMatchGame::slotY(Side side, int slot) const {
    const auto& ys = side == Side::Left ? leftNumRanY : rightNumRanY;
    return slot >= 0 && slot < kSlots ? ys[size_t(slot)] : 0.0f;
}

// ---------------------------------------------------------------- setup

void EquationMatchGame::SetupQuestion() {
    beginQuestion();
    QuestionManager::setTitleText(world(), familyTitle());
    QuestionManager::setInstructionText(world(), "Match the equations that have the same answer.");
    selectLeft = SelectRight = false;
    totalCorrect = kSlots;
    currentCorrect = 0;
    leftBtns = rightBtns = leftBtnstext = rightBtnstext = {};
    // The table is chosen before the draw because its size bounds the row numbers.
    Equation = ladder_[size_t(ladderStep())];

    // The four rows must differ, so a table with fewer than four cannot serve; the question then
    // stays without buttons.
    if (!drawDifferent(world().random(), selectEquation.data(), kSlots, 0, int(Equation.size()) - 1)) {
        Log::line(std::string(typeName()) + ": too few equations to draw from");
        promptAsShown();
        return;
    }
    // The bounds match the six entries of kLayouts.
    layout = world().random().range(0, 5);
    for (int slot = 0; slot < kSlots; ++slot) {
        leftNumRanY[size_t(slot)] = kLayouts[layout][0][slot];
        rightNumRanY[size_t(slot)] = kLayouts[layout][1][slot];
    }
    World::BuildScope scope(world());
    for (int slot = 0; slot < kSlots; ++slot) createButton(Side::Left, slot);
    for (int slot = 0; slot < kSlots; ++slot) createButton(Side::Right, slot);
    promptAsShown(columnsAsRead());
}

std::string EquationMatchGame::columnsAsRead() const {
    // Each column from the top, its equations without the trailing "=", one sentence a column.
    std::string out;
    for (Side side : {Side::Left, Side::Right}) {
        std::array<int, kSlots> order{};
        for (int i = 0; i < kSlots; ++i) order[size_t(i)] = i;
        // Slots are not in screen order, and a larger y is higher up: the left column of layout 0
        // is read as slots 2, 0, 1, 3.
        std::sort(order.begin(), order.end(), [&](int a, int b) { return slotY(side, a) > slotY(side, b); });
        std::string column;
        for (int slot : order) {
            std::string shown = Equation[size_t(selectEquation[size_t(slot)])][side == Side::Left ? 1 : 0];
            while (!shown.empty() && (shown.back() == '=' || shown.back() == ' ')) shown.pop_back();
            column += (column.empty() ? "" : ", ") + shown;
        }
        out += (out.empty() ? "" : " ") + column + ".";
    }
    return out;
}

void EquationMatchGame::createButton(Side side, int slot) {
    const bool left = side == Side::Left;
    const Vec2 at{left ? kLeftX : kRightX, slotY(side, slot)};
    GameObject* button = world().instantiate(btnPrefab, at);
    if (!button) {
        Log::line(std::string(typeName()) + ": no equation button template");
        return;
    }
    auto* touch = button->add<MathEqualTouch>();
    touch->numTouch = slot;
    if (const MiniGame* row = registryRow()) touch->currentGame = row->key;
    touch->useTouch = left ? "leftside" : "rightside";
    btns(side)[size_t(slot)] = button;

    if (GameObject* label = world().instantiate(textprefab, at)) {
        if (auto* text = label->get<Text>()) {
            text->text = Equation[size_t(selectEquation[size_t(slot)])][left ? 1 : 0];
            text->color = textcolor;
        }
        // select() moves, enlarges and hides only the button; the label follows as its child.
        label->setParent(button);
        texts(side)[size_t(slot)] = label;
    }
    button->setParent(groupObject.get());
}

// ---------------------------------------------------------------- presses

void EquationMatchGame::leftSide(int btnNum) { select(Side::Left, btnNum); }
void EquationMatchGame::rightSide(int btnNum) { select(Side::Right, btnNum); }

void EquationMatchGame::select(Side side, int slot) {
    bool& selected = side == Side::Left ? selectLeft : SelectRight;
    // A column takes one pick, and further presses on it are ignored until its flag is cleared.
    if (selected || slot < 0 || slot >= kSlots) return;
    GameObject* button = alive(btns(side)[size_t(slot)]);
    if (!button || !button->activeInHierarchy()) return;

    selected = true;
    (side == Side::Left ? answerLeft : answerRight) = slot;
    // Both picks save into the same two fields, and restoreLayout() gives that scale to every
    // button. This holds because all buttons come from one template; it must be read before the
    // button is enlarged.
    tempXscale = button->scale.x;
    tempYscale = button->scale.y;
    if (GameObject* label = alive(texts(side)[size_t(slot)]))
        if (auto* text = label->get<Text>()) text->color = answerColor;
    button->scale = {tempXscale * kEnlarge, tempYscale * kEnlarge};
    world().tweens().moveY(button, kMeetY, kFlyTime);
    for (int other = 0; other < kSlots; ++other)
        if (other != slot)
            if (GameObject* b = alive(btns(side)[size_t(other)])) b->setActive(false);
    checkCorrectAnswer();
}

// Judges by value and not by row number, so two rows of equal value may be paired crosswise.
void EquationMatchGame::checkCorrectAnswer() {
    if (!selectLeft || !SelectRight) return;
    // Every row has equal sides, so the columns hold the same values and a question can always
    // be finished this way.
    const std::optional<int> left = valueOf(labelOf(Side::Left, answerLeft));
    const std::optional<int> right = valueOf(labelOf(Side::Right, answerRight));
    reportAnswer(labelOf(Side::Left, answerLeft), labelOf(Side::Right, answerRight), left && left == right);
    // Two empty optionals compare equal, so without the test of `left` two unreadable labels would
    // count as a match.
    if (left && left == right) {
        // The selections stay set: every press is ignored until the pair is gone.
        startRoutine(backbuttons());
        if (gameDecider) gameDecider->characterYes();
        QuestionAnswerAudio::playPositiveAudio(world());
        AudioFx::playCorrectAudio(world());
        ++currentCorrect;
        return;
    }
    selectLeft = SelectRight = false;
    // The flight to kMeetY may still be running and would carry the button off again after
    // restoreLayout() has put it back.
    if (GameObject* b = alive(leftBtns[size_t(answerLeft)])) world().tweens().kill(b);
    if (GameObject* b = alive(rightBtns[size_t(answerRight)])) world().tweens().kill(b);
    if (gameDecider) gameDecider->characterNo();
    QuestionAnswerAudio::playNegativeAudio(world());
    AudioFx::playWrongAudio(world());
    restoreLayout(true);
}

std::string EquationMatchGame::labelOf(Side side, int slot) const {
    if (slot < 0 || slot >= kSlots) return "";
    const int row = selectEquation[size_t(slot)];
    return row >= 0 && row < int(Equation.size()) ? Equation[size_t(row)][side == Side::Left ? 1 : 0] : "";
}

// Reads "number sign number =" split at blanks: "27 − 10 =" gives 17, while "12+5=" fails, as the
// sign would swallow the rest. The sign is read as a string because "−", "×" and "÷" are longer
// than one byte in UTF-8. Anything after "=", an unknown sign, a division by zero or one with a
// remainder, such as 7 ÷ 2, gives no value.
std::optional<int> EquationMatchGame::valueOf(const std::string& equation) {
    std::istringstream in(equation);
    long a = 0, b = 0;
    std::string op, equals, rest;
    if (!(in >> a >> op >> b >> equals) || equals != "=" || (in >> rest)) return std::nullopt;
    if (op == "+") return int(a + b);
    if (op == "-" || op == "\u2212") return int(a - b);
    if (op == "x" || op == "\u00d7") return int(a * b);
    if (op == "\u00f7" && b != 0 && a % b == 0) return int(a / b);
    return std::nullopt;
}

// `looks` is true after a wrong pair, whose buttons were enlarged and recoloured. After a right
// pair the buttons left were merely hidden, so their scale and colour are still their own.
void EquationMatchGame::restoreLayout(bool looks) {
    for (Side side : {Side::Left, Side::Right}) {
        const float x = side == Side::Left ? kLeftX : kRightX;
        for (int slot = 0; slot < kSlots; ++slot) {
            GameObject* button = alive(btns(side)[size_t(slot)]);
            if (!button) continue;
            button->setActive(true);
            button->setWorldPosition({x, slotY(side, slot)});
            if (!looks) continue;
            button->scale = {tempXscale, tempYscale};
            if (GameObject* label = alive(texts(side)[size_t(slot)]))
                if (auto* text = label->get<Text>()) text->color = textcolor;
        }
    }
}

Routine EquationMatchGame::backbuttons() {
    // The question number and both slots are copied before the first wait, since the members may
    // change meanwhile.
    const long id = questionId();
    const size_t left = size_t(answerLeft), right = size_t(answerRight);
    co_await wait(kBurstWait);
    // After a wait the arrays may already hold the next question's buttons; without this check the
    // routine would burst or destroy those.
    if (!stillQuestion(id)) co_return;
    for (GameObject* b : {alive(leftBtns[left]), alive(rightBtns[right])})
        if (b) ParticleManager::playParticle(world(), "blast", b->worldPosition());
    co_await wait(kRemoveWait);
    if (!stillQuestion(id)) co_return;
    for (GameObject* b : {alive(leftBtns[left]), alive(rightBtns[right])})
        if (b) world().destroy(b);
    // Empty entries make restoreLayout() and select() pass over the matched slots.
    leftBtns[left] = rightBtns[right] = leftBtnstext[left] = rightBtnstext[right] = nullptr;
    selectLeft = SelectRight = false;
    restoreLayout(false);
    // checkCorrectAnswer() counted the pair when it matched, so the fourth pair ends the question
    // here, once its buttons are gone.
    if (currentCorrect == totalCorrect) {
        if (auto* score = ScoreManager::Instance(world())) score->increaseQuestionNumber();
        startRoutine(delayedDestroyObjects());
    }
}

void EquationMatchGame::dump(nlohmann::json& out) const {
    // Each inner pair starts with a string, so the braces form one JSON object, which replaces
    // whatever `out` held.
    out = {{"selectEquation", selectEquation}, {"layout", layout},           {"selectLeft", selectLeft},
           {"SelectRight", SelectRight},       {"answerLeft", answerLeft},   {"answerRight", answerRight},
           {"currentCorrect", currentCorrect}, {"totalCorrect", totalCorrect}, {"adsPoint", adsPoint}};
}
