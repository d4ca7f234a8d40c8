#pragma once
#include <functional>
#include <string>

#include "engine/ui/Color.h"
#include "engine/core/Component.h"

// A place to type into (the parent gate's year of birth, say). Pressing its collider focuses it;
// the window and the driver's `type` send keys to the focused one. When its object has a Text,
// that Text shows what was typed, or the placeholder in grey while there is nothing.
class InputField : public Component {
public:
    COMPONENT_NAME(InputField)
    InputField();
    ~InputField() override;
    void dump(nlohmann::json& out) const override;
    void awake() override;
    void update(float dt) override;
    void onPointerDown(Vec2 point) override;

    // Appends what it may: digits only when digitsOnly, up to maxLength characters, no control
    // characters or broken UTF-8.
    void type(const std::string& utf8);
    void backspace();  // one character, however many bytes it takes
    void clear();
    void submit();
    void focus();  // and takes focus from the others in its world
    void unfocus();

    // The focused field of `world` (the most recently focused if several claim it); null when
    // there is none.
    static InputField* focusedField(const World* world);

    std::string text;
    std::string placeholder;
    int maxLength = 0;  // characters; 0 = no limit
    bool digitsOnly = false;
    bool focused = false;
    Color placeholderColor{150, 150, 150, 255};
    std::function<void(const std::string&)> onChanged;
    std::function<void(const std::string&)> onSubmit;

private:
    bool canTake() const;
    void changed(const std::string& before);
    void showOnText();

    Color textColor_;
    bool textColorKnown_ = false;
};
