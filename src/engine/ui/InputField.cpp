/*
 * Keeps typed text, the field's focus and the Text component that shows it in step. Typing,
 * erasing and clearing edit the string and then go through one change step, which redraws and
 * calls the handler only if the string differs. Fields register themselves on construction and
 * leave on destruction, and that shared list serves both the search for the focused field and the
 * rule that focusing one drops the others in its world.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/ui/Text.h"
#include "engine/core/World.h"

namespace {
// Every field that exists, so finding the focused one needs no walk over the whole scene.
std::vector<InputField*>& allFields() {
    // Local to the function, so the list exists before the first constructor pushes into it.
    static std::vector<InputField*> fields;
    return fields;
}
Ref<InputField> lastFocused;

bool continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Bytes in the well-formed UTF-8 character at `at`, or 0 when it is broken.
size_t characterLength(const std::string& s, size_t at) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[at + k]); };
    unsigned char lead = byte(0);
    // Leads 80 to BF are continuation bytes, and C0 and C1 could only begin overlong forms, so all
    // of these count as broken.
    size_t n = lead < 0x80 ? 1 : lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
             : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
    if (n == 0 || at + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k)
        if (!continuation(byte(k))) return 0;
    // overlong forms, UTF-16 surrogates and code points past U+10FFFF
    if ((lead == 0xE0 && byte(1) < 0xA0) || (lead == 0xED && byte(1) >= 0xA0) || (lead == 0xF0 && byte(1) < 0x90) ||
        (lead == 0xF4 && byte(1) >= 0x90))
        return 0;
    return n;
}

int characterCount(const std::string& s) {
    return int(std::count_if(s.begin(), s.end(), [](char c) { return !continuation(static_cast<unsigned char>(c)); }));
}
}  // namespace

InputField::InputField() { allFields().push_back(this); }

InputField::~InputField() { std::erase(allFields(), this); }


InputField* InputField::focusedField(const World* w) {
    // canTake() comes before world(), so a field without a live, active object is ruled out first.
    // A null `w` accepts a field of any world.
    auto claims = [w](InputField* f) { return f->focused && f->canTake() && (!w || &f->world() == w); };
    if (InputField* last = lastFocused.get(); last && claims(last)) return last;
    for (InputField* f : allFields())
        if (claims(f)) return f;
    return nullptr;
}

bool InputField::canTake() const {
    return gameObject() && !gameObject()->destroyed() && gameObject()->activeInHierarchy();
}

void InputField::awake() { showOnText(); }

// Also every frame, so a scene that sets `text` directly still sees it shown.
void InputField::update(float) { showOnText(); }

void InputField::onPointerDown(Vec2) { focus(); }

void InputField::focus() {
    for (InputField* f : allFields())
        if (f != this && f->gameObject() && &f->world() == &world()) f->focused = false;
    focused = true;
    lastFocused = this;
}

void InputField::unfocus() { focused = false; }

void InputField::type(const std::string& utf8) {
    std::string before = text;
    int count = characterCount(text);
    for (size_t i = 0; i < utf8.size();) {
        size_t n = characterLength(utf8, i);
        if (n == 0) {
            ++i;  // a stray byte: dropped, the rest still typed
            continue;
        }
        auto c = static_cast<unsigned char>(utf8[i]);
        bool control = n == 1 && (c < 0x20 || c == 0x7F);
        bool digit = n == 1 && c >= '0' && c <= '9';
        if (!control && (digit || !digitsOnly)) {
            // Counted in characters, not bytes. With digitsOnly, maxLength 4 and "201" present,
            // typing "5x6" adds 5, skips x and stops at 6, leaving "2015".
            if (maxLength > 0 && count >= maxLength) break;
            text.append(utf8, i, n);
            ++count;
        }
        i += n;
    }
    changed(before);
}

void InputField::backspace() {
    if (text.empty()) return;
    std::string before = text;
    // Steps back over continuation bytes to the lead: for "é" (C3 A9) it moves from A9 to C3, and
    // both go.
    size_t end = text.size() - 1;
    while (end > 0 && continuation(static_cast<unsigned char>(text[end]))) --end;
    text.erase(end);
    changed(before);
}

void InputField::clear() {
    std::string before = text;
    text.clear();
    changed(before);
}

void InputField::submit() {
    if (!onSubmit) return;
    auto fn = onSubmit;  // it may replace the handler or the whole panel
    fn(text);
}

void InputField::changed(const std::string& before) {
    // Input that was wholly refused, such as a letter in a digits-only field, does not reach
    // onChanged.
    if (text == before) return;
    showOnText();
    if (onChanged) {
        auto fn = onChanged;
        fn(text);
    }
}

void InputField::showOnText() {
    Text* shown = get<Text>();
    if (!shown) return;
    // The Text's own colour is read once, before the placeholder colour is first painted over it;
    // a later reading could take the placeholder's colour for the real one.
    if (!textColorKnown_) {
        textColor_ = shown->color;
        textColorKnown_ = true;
    }
    bool empty = text.empty() && !placeholder.empty();
    shown->text = empty ? placeholder : text;
    shown->color = empty ? placeholderColor : textColor_;
}

void InputField::dump(nlohmann::json& out) const {
    out = {{"text", text}, {"focused", focused}, {"maxLength", maxLength}};
}
