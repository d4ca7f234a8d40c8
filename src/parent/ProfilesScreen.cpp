/*
 * Runs the grown-up's list of children: adding, renaming, changing face or practice mode, and
 * deleting after a confirmation. It opens when the parent gate answers with "profiles". Rows are
 * positions in the profile list, turned into ids at once, and renaming and deleting hold the id
 * being worked on, with 0 for none. Changes go to Learning first; refresh then redraws the rows
 * from it and derives from those two ids which of the name field, add button and confirmation
 * show.
 */
#include "parent/ProfilesScreen.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "app/Messages.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/core/World.h"

namespace {
void setText(GameObject* o, const std::string& s) {
    if (auto* t = o ? o->get<Text>() : nullptr) t->text = s;
}
}  // namespace

void ProfilesScreen::onEnable() {
    world().bus().add(Msg::ParentGateReturn, Bus::handler<&ProfilesScreen::OnParentGateReturn>(this));
}

void ProfilesScreen::onDisable() {
    world().bus().remove(Msg::ParentGateReturn, Bus::handler<&ProfilesScreen::OnParentGateReturn>(this));
}

void ProfilesScreen::OnParentGateReturn(const Value& data) {
    if (std::holds_alternative<std::string>(data) && std::get<std::string>(data) == "profiles") open();
}

// Gives 0 for a row without a child, the same value that means "none" in renaming and deleting.
int ProfilesScreen::idAt(int row) const {
    auto all = Learning::of(world()).profiles();
    return row >= 0 && row < int(all.size()) ? all[size_t(row)].id : 0;
}

void ProfilesScreen::open() {
    renaming = deleting = 0;
    refresh();
    if (GameObject* p = panel.get()) p->setActive(true);
}

// A rename still under way is dropped: the typed name is stored only by finishRename.
void ProfilesScreen::close() {
    if (InputField* f = nameField.get()) f->unfocus();
    renaming = deleting = 0;
    if (GameObject* p = panel.get()) p->setActive(false);
}

void ProfilesScreen::refresh() {
    auto all = Learning::of(world()).profiles();
    for (int i = 0; i < kRows; ++i) {
        Row& r = rows[size_t(i)];
        const bool used = i < int(all.size());
        if (GameObject* root = r.root.get()) root->setActive(used);
        if (!used) continue;
        const Profile& p = all[size_t(i)];
        setText(r.name.get(), p.name.empty() ? kNoName : p.name);
        if (auto* s = r.face ? r.face->get<Sprite>() : nullptr) s->image = "images/face_" + p.picture;
        // The mode button's label is its first child, so that order matters where the button is
        // built.
        if (GameObject* mode = r.mode.get(); mode && !mode->children().empty())
            setText(mode->children().front(), p.practice ? "Practice" : "Free play");
        // The last child stays: there is always someone to play.
        if (GameObject* remove = r.remove.get()) remove->setActive(all.size() > 1);
    }
    // Adding is offered only while there is room and no name is being typed.
    if (GameObject* add = addButton.get()) add->setActive(int(all.size()) < Learning::kMaxProfiles && renaming == 0);
    if (GameObject* field = nameRow.get()) field->setActive(renaming != 0);
    if (GameObject* c = confirm.get()) c->setActive(deleting != 0);
}

void ProfilesScreen::addChild() {
    Learning& learning = Learning::of(world());
    const auto& faces = Learning::pictures();
    // Each new child gets a face no other child wears yet, while there is one.
    std::string face = faces.front();
    auto all = learning.profiles();
    for (const std::string& f : faces)
        if (std::none_of(all.begin(), all.end(), [&](const Profile& p) { return p.picture == f; })) {
            face = f;
            break;
        }
    // The child is stored without a name and goes straight into renaming; until a name is given
    // its row shows kNoName.
    const int id = learning.addProfile("", face);
    if (onChanged) onChanged();
    refresh();
    if (id > 0) {
        // The list is read again because the earlier copy lacks the new child, whose row is needed
        // to start the rename.
        auto now = learning.profiles();
        for (int i = 0; i < int(now.size()); ++i)
            if (now[size_t(i)].id == id) startRename(i);
    }
}

// The id is kept rather than the row, so the name reaches the right child even if the list changes
// meanwhile. The field starts with the present name, ready to be edited.
void ProfilesScreen::startRename(int row) {
    renaming = idAt(row);
    if (InputField* f = nameField.get()) {
        f->clear();
        for (const Profile& p : Learning::of(world()).profiles())
            if (p.id == renaming) f->type(p.name);
        f->focus();
    }
    // Comes after renaming is set, since that is what makes refresh show the name row and hide the
    // add button.
    refresh();
}

void ProfilesScreen::finishRename() {
    if (renaming != 0)
        if (InputField* f = nameField.get()) {
            Learning::of(world()).rename(renaming, f->text);
            f->unfocus();
        }
    // Cleared before the refresh, which would otherwise keep the name row showing.
    renaming = 0;
    if (onChanged) onChanged();
    refresh();
}

// Case follows position, whatever case the key sends: "a", "N", "n", "a", space, "m" gives "Anna
// M". Erasing back to a space or to nothing makes the next letter a capital again.
void ProfilesScreen::typeLetter(char letter) {
    InputField* f = nameField.get();
    if (!f) return;
    const bool wordStart = f->text.empty() || f->text.back() == ' ';
    if (letter == ' ' && wordStart) return;  // no leading or double spaces
    const char c = wordStart ? char(std::toupper(static_cast<unsigned char>(letter)))
                             : char(std::tolower(static_cast<unsigned char>(letter)));
    f->type(std::string(1, c));
}

void ProfilesScreen::eraseLetter() {
    if (InputField* f = nameField.get()) f->backspace();
}

void ProfilesScreen::nextPicture(int row) {
    const int id = idAt(row);
    const auto& faces = Learning::pictures();
    for (const Profile& p : Learning::of(world()).profiles()) {
        if (p.id != id) continue;
        auto it = std::find(faces.begin(), faces.end(), p.picture);
        // Steps to the following face and wraps after the last: with five faces, index 4 gives 5 %
        // 5 = 0. A picture not in the list starts at the first.
        const size_t at = it == faces.end() ? 0 : size_t(it - faces.begin()) + 1;
        Learning::of(world()).setPicture(id, faces[at % faces.size()]);
    }
    if (onChanged) onChanged();
    refresh();
}

void ProfilesScreen::togglePractice(int row) {
    const int id = idAt(row);
    for (const Profile& p : Learning::of(world()).profiles())
        if (p.id == id) Learning::of(world()).setPractice(id, !p.practice);
    refresh();
}

// Only marks the child and names it in the question; nothing is removed until answerDelete(true).
void ProfilesScreen::askDelete(int row) {
    deleting = idAt(row);
    for (const Profile& p : Learning::of(world()).profiles())
        if (p.id == deleting)
            setText(confirmText.get(), "Delete " + (p.name.empty() ? std::string("this child") : p.name) +
                                           " and all their answers? This cannot be undone.");
    refresh();
}

// Either answer clears the mark, so the confirmation goes away and a later yes cannot act on an
// old choice.
void ProfilesScreen::answerDelete(bool yes) {
    if (yes && deleting != 0) Learning::of(world()).removeProfile(deleting);
    deleting = 0;
    if (onChanged) onChanged();
    refresh();
}

void ProfilesScreen::dump(nlohmann::json& out) const {
    out = {{"shown", panel && panel->activeSelf()}, {"renaming", renaming}, {"deleting", deleting}};
}
