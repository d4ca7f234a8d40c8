/*
 * Brings recorded sounds to the page one family at a time. Installing reads the list into a table
 * of clips and a shared record of families, then hands AudioClip the table and a callback. When
 * that callback names a resource, the first request for its family starts a fetch for each file
 * not yet on disk. A fetched file is written under the resources root, and only then is the
 * listener told its path.
 */
#include "engine/web/PageSounds.h"

#include <emscripten/fetch.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/platform/Resources.h"

namespace {
struct Family {
    std::vector<std::string> files;  // under the assets folder, which is also their address
    bool asked = false;
};

struct State {
    std::map<std::string, std::string> familyOf;  // resource -> family
    std::map<std::string, Family> families;
    std::function<void(const std::string&)> listener;
};
State& state() {
    static State s;
    return s;
}

std::string pathOf(const std::string& file) { return Resources::root() + "/" + file; }

// Written beside and renamed into place, so the mixer never reads half a file.
void keep(const std::string& file, const char* data, uint64_t bytes) {
    const std::string path = pathOf(file), part = path + ".part";
    std::error_code ec;
    // An error here is not checked on its own: the stream below then fails and the file is logged
    // as not kept.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    {
        // The inner scope closes the stream before the rename, so the buffered bytes have been
        // written out by then.
        std::ofstream out(part, std::ios::binary);
        out.write(data, std::streamsize(bytes));
        if (!out) return Log::line("cannot keep sound " + file);
    }
    std::filesystem::rename(part, path, ec);
    if (ec) return Log::line("cannot keep sound " + file);
    if (state().listener) state().listener(path);
}

void fetchFile(const std::string& file) {
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, "GET");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    // The fetch outlives this call, so it carries its own copy of the name. Whichever of the two
    // callbacks ends the fetch deletes the name and closes the fetch.
    attr.userData = new std::string(file);
    attr.onsuccess = [](emscripten_fetch_t* f) {
        auto* name = static_cast<std::string*>(f->userData);
        if (f->status == 200)
            keep(*name, f->data, f->numBytes);
        else
            Log::line("cannot fetch sound " + *name + ": " + std::to_string(f->status));
        delete name;
        emscripten_fetch_close(f);
    };
    attr.onerror = [](emscripten_fetch_t* f) {
        auto* name = static_cast<std::string*>(f->userData);
        Log::line("cannot fetch sound " + *name);
        delete name;
        emscripten_fetch_close(f);
    };
    emscripten_fetch(&attr, file.c_str());
}

void bringFamilyOf(const std::string& resource) {
    State& s = state();
    auto named = s.familyOf.find(resource);
    if (named == s.familyOf.end()) return;
    Family& family = s.families[named->second];
    if (family.asked) return;
    // Set before the fetches start, so further loads from the same family do not ask for its files
    // again while they are on their way.
    family.asked = true;
    for (const std::string& file : family.files)
        if (!PageSounds::arrived(pathOf(file))) fetchFile(file);
}
}  // namespace

bool PageSounds::install(const std::string& listFile) {
    // With exceptions off, a missing or malformed file gives a discarded value, which is not an
    // object and so ends in the log line below.
    nlohmann::json list = nlohmann::json::parse(std::ifstream(listFile), nullptr, false);
    if (!list.is_object()) {
        Log::line("cannot read the list of sounds " + listFile);
        return false;
    }
    std::map<std::string, AudioClip::Listed> clips;
    State& s = state();
    for (auto& [resource, entry] : list.items()) {
        const auto file = entry.value("file", std::string());
        const auto family = entry.value("family", std::string());
        const double length = entry.value("length", 0.0);
        // Written as !(length > 0) so that a length that is not a number is skipped along with
        // zero and negative ones.
        if (file.empty() || family.empty() || !(length > 0)) continue;
        clips[resource] = {file, length};
        s.familyOf[resource] = family;
        s.families[family].files.push_back(file);
    }
    // Handed over last, when the families are filled in, so a callback finds its resource's family
    // complete.
    AudioClip::useList(std::move(clips), bringFamilyOf);
    return true;
}

bool PageSounds::arrived(const std::string& file) {
    std::error_code ec;
    return std::filesystem::is_regular_file(file, ec);
}

void PageSounds::onArrival(std::function<void(const std::string&)> listener) { state().listener = std::move(listener); }
