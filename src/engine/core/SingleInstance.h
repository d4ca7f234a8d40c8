#pragma once
#include "engine/core/Services.h"
#include "engine/core/World.h"

// "First copy wins" for components of which a world keeps one (the app's managers, the ad
// manager, ...). Call claim() first thing in awake(): the first copy becomes the instance (and,
// with AcrossScenes, survives scene changes); a later copy, such as the one a scene brings when it
// is loaded again, destroys its own object and claim() answers false, so awake() returns at once
// and the copy does nothing else. The instance is per world and reads as null once it has gone,
// so onDestroy() needs no clean-up. For example:
//
//   void MusicManager::awake() {
//       if (!SingleInstance<MusicManager>::claim(this, Keep::AcrossScenes)) return;
//       ...
//   }
//   MusicManager* m = SingleInstance<MusicManager>::in(world());
enum class Keep { WithScene, AcrossScenes };

template <class T>
struct SingleInstance {
    static bool claim(T* self, Keep keep) {
        Services& services = self->world().services();
        T* first = services.template instance<T>();
        if (first && first != self) {
            self->world().destroy(self->gameObject());
            return false;
        }
        services.setInstance(self);
        if (keep == Keep::AcrossScenes) self->world().keepAcrossScenes(self->gameObject());
        return true;
    }
    static T* in(World& world) { return world.services().template instance<T>(); }
};
