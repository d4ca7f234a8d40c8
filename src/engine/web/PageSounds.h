#pragma once
#include <functional>
#include <string>

// The page's recorded sounds. Their list (file, length, family) comes with the page, and so do
// the files of the "start" family; every other family is fetched the first time one of its
// sounds is loaded, and its files are written where the mixer reads them. Nothing waits for a
// fetch: a sound played before its file is there is started when it arrives (SdlAudioDevice).
namespace PageSounds {
// Reads the list; from now on a loaded clip brings its family. False, logged, when unreadable.
bool install(const std::string& listFile);
// Whether the file of a clip is there to be played.
bool arrived(const std::string& file);
// Told of each file once it has arrived (one listener: the mixer).
void onArrival(std::function<void(const std::string& file)> listener);
}  // namespace PageSounds
