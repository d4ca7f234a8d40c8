#pragma once
#include <cstddef>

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
    static void* multi();
    static size_t running_;
};
