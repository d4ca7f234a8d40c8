/*
 * Builds a number pad for one question and keeps the typed number as the text of its screen label,
 * with no integer stored beside it. buildKeypad() places the parts through part(); addTapNum() and
 * clearNumber() then edit the label, and typedNumber() parses it when a game judges the answer.
 * numLimit has to change together with the label, because it decides whether the next digit
 * replaces the text or extends it.
 */
#include "games/numbers/KeypadGame.h"

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "engine/core/World.h"
#include "quiz/CalculatorScript.h"
#include "quiz/GameRegistry.h"

namespace {
// Keys "1" to "9" row by row from the top, then "0" in the middle of the bottom row, between
// Clear and Enter. Columns 1.3 apart and rows 1.25, so every key is a finger wide on a phone.
constexpr Vec2 kKeyAt[KeypadGame::kKeys] = {
    {4.0f, 0.25f},  {5.3f, 0.25f},  {6.6f, 0.25f},  {4.0f, -1.0f},  {5.3f, -1.0f},
    {6.6f, -1.0f},  {4.0f, -2.25f}, {5.3f, -2.25f}, {6.6f, -2.25f}, {5.3f, -3.5f},
};

Text* textOf(const Ref<GameObject>& o) { return o.get() ? o.get()->get<Text>() : nullptr; }
}  // namespace

KeypadGame::KeypadGame(Vec2 screenTextAt) : screenTextAt_(screenTextAt) {
    for (int k = 0; k < kKeys; ++k) {
        xPost[size_t(k)] = kKeyAt[k].x;
        yPost[size_t(k)] = kKeyAt[k].y;
    }
}

// Returns null only when the key itself cannot be made; a missing label leaves the key in place
// and labelRef as it was. The label hangs under its key, and the key under the question's group.
GameObject* KeypadGame::part(const Prefab& key, const Prefab& label, Vec2 at, Ref<GameObject>& keyRef,
                             Ref<GameObject>& labelRef) {
    GameObject* k = world().instantiate(key, at);
    if (!k) {
        Log::line(std::string(typeName()) + ": missing keypad template");
        return nullptr;
    }
    if (auto* script = k->get<CalculatorScript>())
        if (const MiniGame* row = registryRow()) script->currenctgame = row->key;
    k->setParent(groupObject.get());
    keyRef = k;
    if (GameObject* l = world().instantiate(label, at)) {
        l->setParent(k);
        labelRef = l;
    }
    return k;
}

void KeypadGame::buildKeypad() {
    World::BuildScope scope(world());
    calbtn = calbtntext = {};
    numLimit = 0;
    if (GameObject* screen = world().instantiate(calcuScreen, kScreenAt)) {
        screen->setParent(groupObject.get());
        calNumScreen = screen;
    }
    if (GameObject* text = world().instantiate(calcuScreentext, screenTextAt_)) {
        if (auto* t = text->get<Text>()) t->color = CalScreenColor;
        // Without a screen object the label hangs on the group instead, so typing still has a text
        // to write to.
        text->setParent(alive(calNumScreen) ? calNumScreen.get() : groupObject.get());
        calNumScreentext = text;
    }
    part(clearBtn, clearBtntext, kClearAt, calClearBtn, calClearBtntext);
    part(enterBtn, enterBtntext, kEnterAt, calEnterBtn, calEnterBtntext);
    for (int k = 0; k < kKeys; ++k) {
        // k = 0 gives 1, k = 8 gives 9, and k = 9 wraps round to 0.
        const int digit = (k + 1) % 10;
        GameObject* key = part(numBtn, numBtntext, {xPost[size_t(k)], yPost[size_t(k)]}, calbtn[size_t(k)],
                               calbtntext[size_t(k)]);
        if (!key) continue;
        if (auto* script = key->get<CalculatorScript>()) script->btnNumber = digit;
        if (auto* t = textOf(calbtntext[size_t(k)])) {
            t->text = std::to_string(digit);
            t->color = calbtnColor;
        }
    }
}

// The first digit overwrites whatever the label shows, such as the "0" left by clearNumber(). A
// leading zero counts as a digit: 0 then 7 shows "07", which takes two of the eight places and
// still reads as 7.
void KeypadGame::addTapNum(int number) {
    if (numLimit >= kMaxDigits || number < 0 || number > 9) return;
    Text* screen = textOf(calNumScreentext);
    if (!screen) return;
    const std::string digit = std::to_string(number);
    screen->text = numLimit == 0 ? digit : screen->text + digit;
    ++numLimit;
}

void KeypadGame::clearNumber() {
    if (Text* screen = textOf(calNumScreentext)) screen->text = "0";
    numLimit = 0;
}

std::string KeypadGame::screenText() const {
    Text* screen = textOf(calNumScreentext);
    return screen ? screen->text : "";
}

// Builds the value digit by digit, so "42" goes 0, 4, 42. The length check keeps the sum within an
// int: eight digits reach 99999999 at most.
int KeypadGame::typedNumber() const {
    const std::string text = screenText();
    if (text.empty() || text.size() > size_t(kMaxDigits)) return 0;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return 0;
        value = value * 10 + (c - '0');
    }
    return value;
}

void KeypadGame::lockKeypad() {
    setColliders(alive(calClearBtn), false);
    setColliders(alive(calEnterBtn), false);
    for (auto& key : calbtn) setColliders(alive(key), false);
}
