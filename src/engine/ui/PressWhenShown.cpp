#include "engine/ui/PressWhenShown.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/UiButton.h"

void PressWhenShown::start() {
    // Said once, so a button that never shows (its pictures never came) is not a silent mystery.
    if (!pressNow() && target) Log::line("waiting for " + target->name + " to show before pressing it");
}

void PressWhenShown::update(float) { pressNow(); }

bool PressWhenShown::pressNow() {
    if (finished_) return pressed;
    GameObject* button = target.get();
    if (!button) {  // gone with its scene: nothing left to press
        finished_ = true;
        world().destroy(gameObject());
        return false;
    }
    auto* ui = button->get<UiButton>();
    if (!ui || !ui->interactable || !world().touchable(*button)) return false;
    pressed = finished_ = true;
    Log::line("pressed " + button->name);
    ui->click();
    world().destroy(gameObject());
    return true;
}

void PressWhenShown::dump(nlohmann::json& out) const {
    out = {{"target", target ? target->name : std::string()}, {"pressed", pressed}};
}
