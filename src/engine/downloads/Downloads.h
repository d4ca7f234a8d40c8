#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/downloads/Download.h"

// The downloads of one world: its own transport (a curl multi handle on the desktop, the
// browser's fetch on the page), moved on once a frame by World::frame. Never blocks. Downloads
// still running when it goes are cancelled, so none outlives the transport it runs on.
class Downloads {
public:
    Downloads() = default;
    ~Downloads();
    Downloads(const Downloads&) = delete;
    Downloads& operator=(const Downloads&) = delete;

    std::shared_ptr<Download> get(const std::string& url, const Download::Options& options = {});
    void pump();
    size_t running() const { return running_; }

private:
    friend class Download;
    // False when the transport would not take the transfer.
    bool add(void* transfer);
    void remove(void* transfer);
    // Local files, read on the next pump.
    void addLocal(Download* d);
    void removeLocal(Download* d);
    void forget(Download* d);
    void closeTransport();

    std::vector<Download*> live_;   // every download made here and not yet destroyed
    std::vector<Download*> local_;
    void* multi_ = nullptr;         // made on first use
    size_t running_ = 0;
};
