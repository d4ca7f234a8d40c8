/*
 * Shows one of the feeding scene's three treat trays at a time, and takes the player back to the
 * level screen. The trays stay in the scene, and showTray() changes only their AlphaGroup. start()
 * must run before setTreats(), which picks among the trays found there.
 */
#include "feeding/FeedingScript.h"

#include <nlohmann/json.hpp>

#include "app/AudioManager.h"
#include "app/Names.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/core/World.h"

namespace {
// A tray is out (seen and touchable) or away (invisible and untouchable).
void showTray(GameObject* tray, bool shown) {
    if (!tray) return;
    auto* group = tray->get<AlphaGroup>();
    // A tray needs no AlphaGroup beforehand, as its first showing or hiding adds one.
    if (!group) group = tray->add<AlphaGroup>();
    group->alpha = shown ? 1.0f : 0.0f;
    group->interactable = shown;
}
}  // namespace

void FeedingScript::start() {
    feeded = false;
    TreatsBiscuits = Names::need(world(), Obj::TreatsBiscuits);
    TreatsFruits = Names::need(world(), Obj::TreatsFruits);
    TreatsVeggies = Names::need(world(), Obj::TreatsVeggies);
    showTray(TreatsBiscuits.get(), false);
    showTray(TreatsFruits.get(), false);
    showTray(TreatsVeggies.get(), true);
}

void FeedingScript::setTreats(const std::string& name) {
    GameObject* chosen = name == "BiscuitsBtn" ? TreatsBiscuits.get()
                         : name == "FruitsBtn"  ? TreatsFruits.get()
                         : name == "VeggiesBtn" ? TreatsVeggies.get()
                                                : nullptr;
    // An unknown name leaves the present tray out; going on with null would put all three away.
    if (!chosen) return;
    for (GameObject* tray : {TreatsBiscuits.get(), TreatsFruits.get(), TreatsVeggies.get()}) showTray(tray, tray == chosen);
}

void FeedingScript::homeBtn() {
    AudioManager::playPopButton(world());
    world().loadScene(SceneName::LevelScreen);
}

void FeedingScript::dump(nlohmann::json& out) const { out = {{"feeded", feeded}}; }
