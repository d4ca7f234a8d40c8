#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Bus.h"
#include "engine/core/Clock.h"
#include "engine/downloads/Downloads.h"
#include "engine/core/GameObject.h"
#include "engine/pictures/PictureStore.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Services.h"
#include "engine/core/Tweens.h"

class AudioDevice;
class SpeechSynthesizer;
enum class Key;

// Everything that exists: objects, loaded scene, time and the clock, the random source, routines,
// tweens, the bus, downloads, the pointer.
// Back-ends only read it (to draw and to play sound) and feed it input and time.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // --- objects
    GameObject* create(const std::string& name, GameObject* parent = nullptr);
    // Removed at the end of the frame, with its children; gone from lookups at once.
    void destroy(GameObject* object);
    GameObject* find(const std::string& name) const;  // active objects only, like the engine we copy
    template <class T>
    T* findComponent() const {
        for (auto& o : objects_)
            if (!o->destroyed() && o->activeInHierarchy())
                if (auto* c = o->get<T>()) return c;
        return nullptr;
    }
    void keepAcrossScenes(GameObject* object);
    void forEachObject(const std::function<void(GameObject&)>& fn) const;
    size_t objectCount() const { return objects_.size(); }

    // --- templates
    void registerPrefab(const std::string& resource, Prefab prefab);
    GameObject* instantiate(const Prefab& prefab, Vec2 worldPosition, GameObject* parent = nullptr);
    // By resource name ("Prefabs/blast"); null, and one log line, when there is none.
    GameObject* instantiate(const std::string& resource, Vec2 worldPosition);

    // --- scenes
    void registerScene(const std::string& name, std::function<void(World&)> build);
    void loadScene(const std::string& name);       // replaces the scene at the end of this frame
    void loadSceneAsync(const std::string& name);  // replaces it a few frames later
    bool loadingScene() const { return !pendingScene_.empty(); }
    const std::string& sceneName() const { return sceneName_; }
    // Builds now, between frames (start-up, tests).
    void loadSceneNow(const std::string& name);

    // --- time: each frame moves this world's virtual time, its clock (when fixed) and its downloads
    void frame(double dt);
    double time() const { return time_; }
    long frameCount() const { return frames_; }

    // --- services
    Bus& bus() { return bus_; }
    Tweens& tweens() { return tweens_; }
    RoutineScheduler& routines() { return routines_; }
    PictureStore& pictures() { return pictures_; }
    const PictureStore& pictures() const { return pictures_; }
    AudioDevice& audio() { return *audio_; }
    Services& services() { return services_; }
    Clock& clock() { return clock_; }
    Random& random() { return random_; }
    Downloads& downloads() { return downloads_; }
    void setAudioDevice(std::unique_ptr<AudioDevice> device);
    // Spoken lines: timed from their text here, made with sound by the window's synthesizer.
    SpeechSynthesizer& speech() { return *speech_; }
    void setSpeech(std::unique_ptr<SpeechSynthesizer> synthesizer);

    struct SoundEvent {
        std::string source, clip, text;  // text: what a spoken line says
    };
    void recordSound(const std::string& source, const std::string& clip, const std::string& text = "");
    std::vector<SoundEvent> takeSounds();
    const std::vector<SoundEvent>& soundsSoFar() const { return sounds_; }

    // --- the screen the world is shown on, in pixels (a window's drawing area); canvases lay
    // their items out to its shape
    void setScreenSize(Vec2 pixels);
    Vec2 screenSize() const { return screen_; }
    // Taller than wide (a phone held upright): the game holds still where it is (no time passes,
    // its sound pauses, a drag in progress ends as a drop outside the picture) and the upright
    // screen shows over it, until the screen is turned back.
    bool upright() const { return screen_.y > screen_.x; }
    void setUprightScreen(GameObject* screen);
    // An object whose components still get update(0) while the world holds still: one that only
    // looks (the page's inspector answering its tests).
    void keepWatchingWhileHeld(GameObject* object);
    GameObject* uprightScreen() const { return uprightScreen_.get(); }

    // --- pointer, in world units; returns the object hit, if any
    GameObject* pointerDown(Vec2 point);
    void pointerMove(Vec2 point);
    GameObject* pointerUp(Vec2 point);
    Vec2 pointer() const { return pointer_; }
    GameObject* hitTest(Vec2 point) const;
    // Whether a touch can reach this object now: active, drawn (its sprite or text not hidden),
    // under no alpha group that is faded out or not interactable, and inside the topmost modal
    // layer when one is open.
    bool touchable(const GameObject& object) const;
    GameObject* topModalLayer() const;
    GameObject* pressedObject() const { return pressed_.get(); }
    // A key of the desktop keyboard; true when a component took it.
    bool keyDown(Key key);

    // Objects built inside one build get awake() and onEnable() together at its end, so a scene or
    // template can set fields after adding a component, as a scene file would.
    struct BuildScope {
        explicit BuildScope(World& w) : w_(w) { ++w_.buildDepth_; }
        ~BuildScope() { w_.endBuild(); }
        World& w_;
    };

private:
    friend class GameObject;
    void componentAdded(Component* c);
    void awaken(Component* c);
    void endBuild();
    void runStarts();
    void runUpdates(float dt);
    void flushDestroyed();
    void finishObject(GameObject* o);
    void replaceScene(const std::string& name);
    void unloadScene();
    void turned();

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> doomed_;
    // Raw pointers: flushDestroyed() takes out the components of objects it removes.
    std::vector<Component*> toAwaken_;
    std::vector<Component*> toStart_;
    // Components whose object is inactive wait here, looked at again only after something has
    // become active: the level screen's hidden panels are not walked every frame.
    std::vector<Component*> asleep_;
    bool woken_ = false;
    std::map<std::string, std::function<void(World&)>> scenes_;
    std::map<std::string, Prefab> prefabs_;
    std::string sceneName_, pendingScene_;
    int pendingFrames_ = 0;
    int buildDepth_ = 0;
    double time_ = 0;
    long frames_ = 0;
    long nextSerial_ = 1;
    Clock clock_;
    Random random_{clock_};
    Bus bus_;
    Downloads downloads_;
    PictureStore pictures_;
    Services services_;
    Tweens tweens_;
    RoutineScheduler routines_{&time_};
    std::unique_ptr<AudioDevice> audio_;
    std::unique_ptr<SpeechSynthesizer> speech_;
    std::vector<SoundEvent> sounds_;
    Vec2 pointer_;
    Vec2 screen_{1280, 720};
    Ref<GameObject> uprightScreen_;
    std::vector<Ref<GameObject>> watchers_;
    Ref<GameObject> pressed_;
};
