#pragma once
#include <cstddef>
#include <vector>

class Download;

// The class-wide side of downloads: the one curl multi handle every Download runs on, moved on
// once a frame by World::frame. Never blocks.
class Downloads {
public:
    static void pump();
    static size_t running() { return running_; }

private:
    friend class Download;
    // False when curl would not take the transfer.
    static bool add(void* easy);
    static void remove(void* easy);
    // Local files, read on the next pump.
    static void addLocal(Download* d);
    static void removeLocal(Download* d);
    static std::vector<Download*> local_;
    static void* multi();
    static size_t running_;
};
