#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

class AudioSource;

// What the scenes' navigation buttons call: change scene, choose a level, play a sound.
class TouchChangeScene : public Component {
public:
    COMPONENT_NAME(TouchChangeScene)
    void awake() override;
    void start() override;

    void changeScene(const std::string& sceneName);
    void gameSelect(int buttonNumber);
    // Any other scene through the loading bar, as a level is (the feeding scene).
    void sceneSelect(const std::string& sceneName);
    void audioTapped(std::shared_ptr<AudioClip> clip);
    void buttonSoundTapped();

    Ref<GameObject> loadscript;
    Ref<GameObject> loadingBar;  // set in the scene
    Ref<AudioSource> audioPlayer;

private:
    void loadWithBar(const std::string& sceneName);
    void delayTapped(const std::string& sceneName);
};
