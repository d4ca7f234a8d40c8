#pragma once
#include <array>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Value.h"
#include "learning/Learning.h"

class InputField;

// The children, behind the parent gate: one row each with its face and name; a child is added,
// renamed (typed in the name field), given the next face, set to play free or to practise, or
// deleted after one more question.
class ProfilesScreen : public Component {
public:
    COMPONENT_NAME(ProfilesScreen)
    static constexpr int kRows = Learning::kMaxProfiles;
    static constexpr const char* kNoName = "No name yet";
    void dump(nlohmann::json& out) const override;
    void onEnable() override;
    void onDisable() override;

    void OnParentGateReturn(const Value& data);
    void open();
    void close();
    void addChild();
    void startRename(int row);
    void finishRename();
    // The name entry's own keys, for a screen without a keyboard: a letter is a capital at the
    // start of a name or a word, small otherwise.
    void typeLetter(char letter);
    void eraseLetter();
    void nextPicture(int row);
    // Between "Free play" and "Practice" for that child.
    void togglePractice(int row);
    void askDelete(int row);
    void answerDelete(bool yes);
    void refresh();

    struct Row {
        Ref<GameObject> root, face, name, remove, mode;
    };
    std::array<Row, kRows> rows;
    Ref<GameObject> panel, addButton, nameRow, confirm, confirmText;
    Ref<InputField> nameField;
    int renaming = 0, deleting = 0;  // profile ids; 0: none

    // Called after the children change, so the level screen's picker follows.
    std::function<void()> onChanged;

private:
    int idAt(int row) const;
};
