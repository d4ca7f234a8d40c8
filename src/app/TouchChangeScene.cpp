/*
 * Takes the player to another scene, either directly through changeScene or behind the loading bar
 * through gameSelect and sceneSelect. Those two meet in loadWithBar, which shows the overlay found
 * by start, fills the bar and then has delayTapped request the load.
 */
#include "app/TouchChangeScene.h"

#include "app/AudioManager.h"
#include "app/MainAppManager.h"
#include "app/Messages.h"
#include "app/Names.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"

void TouchChangeScene::awake() { audioPlayer = get<AudioSource>(); }

void TouchChangeScene::start() {
    loadscript = find(Obj::LoadingScene);  // only the level screen has the loading bar
    if (auto* overlay = loadscript.get()) {
        if (auto* music = Names::need(world(), Obj::MusicManager))
            if (auto* source = music->get<AudioSource>()) source->setVolume(0.8f);
        // Hidden only once loadscript holds it, because loadWithBar shows it again through that
        // reference.
        overlay->setActive(false);
    }
}

void TouchChangeScene::changeScene(const std::string& sceneName) {
    AudioManager::playPopButton(world());
    world().bus().send(this, Msg::SceneOver, 1.0f);
    world().loadScene(sceneName);
}

void TouchChangeScene::gameSelect(int buttonNumber) {
    if (buttonNumber == 0) AudioManager::playPopButton(world());
    // Set before the load is requested, so the level is in place when the game scene starts.
    if (auto* app = MainAppManager::Instance(world())) app->levelNumber = buttonNumber;
    loadWithBar(SceneName::InGame);
}

void TouchChangeScene::sceneSelect(const std::string& sceneName) {
    AudioManager::playPopButton(world());
    loadWithBar(sceneName);
}

void TouchChangeScene::loadWithBar(const std::string& sceneName) {
    GameObject* bar = loadingBar.get();
    if (bar) bar->scale = {0, 1};
    if (auto* overlay = loadscript.get()) overlay->setActive(true);
    if (!bar) {
        delayTapped(sceneName);
        return;
    }
    // The bar is timed, not measured: it grows from 0 to 1 in 2.5 s, and the load is requested
    // only when it is full.
    world().tweens().scaleX(bar, 1, 2.5f, {.delay = 0, .onComplete = [this, sceneName] { delayTapped(sceneName); }});
}

void TouchChangeScene::delayTapped(const std::string& sceneName) { world().loadSceneAsync(sceneName); }

void TouchChangeScene::audioTapped(std::shared_ptr<AudioClip> clip) {
    if (auto* source = audioPlayer.get()) source->playClip(std::move(clip));
}

void TouchChangeScene::buttonSoundTapped() { AudioManager::playPopButton(world()); }
