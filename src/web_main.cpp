// Bright Owl on a page: the same game and window code as the desktop, with the data folder kept
// in the browser's persistent storage (IndexedDB).
#include <emscripten.h>

#include <cstdlib>
#include <set>
#include <string>

#include "app/GameApp.h"
#include "app/PublisherSettings.h"
#include "driver/Driver.h"
#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/core/Log.h"
#include "engine/sdl/SdlFrontEnd.h"
#include "engine/sdl/SdlImageCodec.h"
#include "engine/web/PageSounds.h"

extern "C" void brightowl_keep_audio_helpers();

namespace {
constexpr const char* kDataDir = "/data";

// Mounts IndexedDB at the data folder and reads back what an earlier visit stored; the game
// starts once that is in. Every stored file is replaced by a rename, so each rename into the
// folder writes the folder back to IndexedDB (one write at a time, the last one always made).
void loadStoredData() {
    EM_ASM({
        var folder = UTF8ToString($0);
        Module.dataReady = false;
        Module.saveData = function() {
            if (Module.syncing) { Module.syncAgain = true; return; }
            Module.syncing = true;
            FS.syncfs(false, function(err) {
                if (err) console.log("stored settings could not be written: " + err);
                Module.syncing = false;
                if (Module.syncAgain) { Module.syncAgain = false; Module.saveData(); }
            });
        };
        var rename = FS.rename;
        FS.rename = function(from, to) {
            var result = rename.apply(FS, arguments);
            if (to.indexOf(folder + "/") === 0) Module.saveData();
            return result;
        };
        FS.mkdir(folder);
        FS.mount(IDBFS, {}, folder);
        FS.syncfs(true, function(err) {
            if (err) console.log("stored settings could not be read: " + err);
            Module.dataReady = true;
        });
    }, kDataDir);
    while (!EM_ASM_INT({ return Module.dataReady ? 1 : 0; })) emscripten_sleep(10);
}
}  // namespace

// Answers the page's tests between frames: they leave one question in Module.inspect and get
// the answer through its callback. Looking only, never time or touches, which come from the real
// browser.
class PageInspector : public Component {
public:
    COMPONENT_NAME(PageInspector)
    explicit PageInspector(GameApp& app) : driver_(app) {}
    void update(float) override {
        char* line = reinterpret_cast<char*>(EM_ASM_INT({
            if (!Module.inspect || Module.inspect.taken) return 0;
            Module.inspect.taken = true;
            return stringToNewUTF8(Module.inspect.line);
        }));
        if (!line) return;
        std::string command = line;
        std::free(line);
        std::string verb = command.substr(0, command.find(' '));
        std::string answer = lookOnly().count(verb) ? driver_.handle(command)
                                                    : "{\"error\":\"not on the page: " + verb + "\"}";
        EM_ASM({
            var q = Module.inspect;
            Module.inspect = null;
            q.done(UTF8ToString($0));
        }, answer.c_str());
    }

private:
    static const std::set<std::string>& lookOnly() {
        static const std::set<std::string> verbs = {"scene", "find",     "dump",    "texts", "sounds",
                                                    "messages", "log", "record", "profiles"};
        return verbs;
    }
    Driver driver_;
};

int main() {
    brightowl_keep_audio_helpers();
    loadStoredData();
    PublisherSettings::use(PublisherSettings::load(PublisherSettings::defaultPath()));
    SdlImageCodec::install();  // downloaded pictures (ads, the promo panel) decode with SDL2_image
    PageSounds::install("/assets/sounds.json");  // the sounds come as Ogg, most of them later
    GameApp::Options options;
    options.dataDir = kDataDir;
    GameApp app(options);
    app.start();
    GameObject* inspector = app.world().create("PageInspector");
    inspector->add<PageInspector>(app);
    app.world().keepAcrossScenes(inspector);
    app.world().keepWatchingWhileHeld(inspector);
    SdlFrontEnd::WindowOptions window;
    // Not SDL's full screen: the canvas fills the page by its style and a resizable window follows
    // it, so a phone turned (or a window made narrow) gives the game its new shape.
    window.fullscreen = false;
    window.firstFramePresented = [] {
        EM_ASM({
            Module.firstFrameMs = performance.now();
            if (Module.onFirstFrame) Module.onFirstFrame();
        });
    };
    return SdlFrontEnd::runWindow(app.world(), window);
}
