/*
 * Shows the playing child's face on a button and lays out the faces of all children on a panel
 * that choosing from closes again. The profiles are read afresh on each refresh and each choice,
 * so the slot of a face is simply its place in that list. A successful switch also brings the
 * music in line with the new child's setting.
 */
#include "parent/ProfilePicker.h"

#include <nlohmann/json.hpp>

#include "app/AudioManager.h"
#include "app/MusicManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/Sprite.h"
#include "engine/core/World.h"

namespace {
void showFace(GameObject* o, const std::string& picture) {
    if (auto* s = o ? o->get<Sprite>() : nullptr) s->image = "images/face_" + picture;
}

// The music follows the child: what their own setting says, at once.
void playChildsMusic(World& w) {
    // The stored setting is inverted: 0 means music plays, anything else stops it. Music already
    // playing is left alone, so it does not start over.
    MusicManager* music = MusicManager::instance(w);
    if (!music) return;
    music->musicOn = SaveStore::loadInt("music");
    if (auto* source = music->get<AudioSource>()) {
        if (music->musicOn != 0)
            source->stop();
        else if (!source->isPlaying())
            source->play();
    }
    music->musicStatus = music->musicOn == 0;
}
}  // namespace

void ProfilePicker::start() { refresh(); }

void ProfilePicker::refresh() {
    Learning& learning = Learning::of(world());
    auto all = learning.profiles();
    if (GameObject* b = button.get()) {
        b->setActive(all.size() > 1);
        showFace(b, learning.child().picture);
    }
    // Centres the row on x = 0: three faces 1.9 apart stand at -1.9, 0 and 1.9, on a board 3.8 +
    // 2.2 = 6 wide.
    const float left = -faceGap * float(all.size() - 1) / 2;
    // The board holds just the row of faces, its close button on its corner.
    const float width = faceGap * float(all.size() - 1) + boardMargin;
    if (auto* s = board ? board->get<Sprite>() : nullptr) {
        s->size.x = width;
        if (GameObject* c = closer.get()) c->position.x = width / 2 - 0.3f;
    }
    for (int i = 0; i < Learning::kMaxProfiles; ++i) {
        GameObject* face = faces[size_t(i)].get();
        if (!face) continue;
        // Faces beyond the number of children are hidden, which also clears one left from a
        // removed child.
        face->setActive(i < int(all.size()));
        if (i >= int(all.size())) continue;
        showFace(face, all[size_t(i)].picture);
        face->position = {left + faceGap * float(i), faceY};
    }
}

void ProfilePicker::open() {
    refresh();
    if (GameObject* p = panel.get()) p->setActive(true);
}

void ProfilePicker::close() {
    if (GameObject* p = panel.get()) p->setActive(false);
}

void ProfilePicker::choose(int slot) {
    auto all = Learning::of(world()).profiles();
    if (slot >= 0 && slot < int(all.size()) && Learning::of(world()).switchTo(all[size_t(slot)].id)) {
        AudioManager::playPopButton(world());
        playChildsMusic(world());
    }
    // Closes even when the switch did not happen; the refresh then shows whoever is playing now.
    close();
    refresh();
}

void ProfilePicker::dump(nlohmann::json& out) const {
    out = {{"shown", button && button->activeSelf()}, {"open", panel && panel->activeSelf()}};
}
