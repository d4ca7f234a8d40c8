#pragma once
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "engine/pictures/Pictures.h"
#include "engine/pictures/RgbaImage.h"
#include "engine/core/Routine.h"

// One picture from outside being decoded away from the frame, within its limits:
//
//     auto job = PictureDecoder::start(d->bytes(), limits);
//     co_await job->wait();
//     if (job->ok()) name = world().pictures().add(job->take());
//
// Letting go of the last pointer to a job that has not begun skips it.
class PictureJob {
public:
    // With `alsoPng`, the decoded picture is written as PNG too (for a cache file), off the frame.
    PictureJob(std::vector<unsigned char> bytes, const Pictures::Limits& limits, bool alsoPng = false);
    bool done() const { return done_.load(std::memory_order_acquire); }
    bool ok() const { return done() && error_.empty(); }
    // Once done: the reason it failed, empty on success.
    const std::string& error() const { return error_; }
    // Once done and ok: the picture, moved out.
    RgbaImage take() { return std::move(picture_); }
    // Once done and ok, when asked for: the picture as PNG; empty if it could not be written.
    const std::vector<unsigned char>& png() const { return png_; }
    // For a routine: resumes on the first frame the job is done.
    WaitUntil wait();

    // For a decoder, once: decodes, or gives up on a job nobody waits for.
    void run();
    void skip();

private:
    void finish();
    std::vector<unsigned char> bytes_;
    Pictures::Limits limits_;
    bool alsoPng_;
    RgbaImage picture_;
    std::vector<unsigned char> png_;
    std::string error_;
    std::atomic<bool> done_{false};
};

// Where jobs run. The desktop installs a worker thread (PictureDecodeThread); with none installed,
// as on the page, which has no threads, a job is decoded at once on the frame it starts, bounded
// by the same limits.
class PictureDecoder {
public:
    virtual ~PictureDecoder() = default;
    static std::shared_ptr<PictureJob> start(std::vector<unsigned char> bytes, const Pictures::Limits& limits,
                                             bool alsoPng = false);
    static void install(std::shared_ptr<PictureDecoder> decoder);
    // Jobs started and not yet done, for tests and tools that wait for the decoder to settle.
    static int pending();

protected:
    virtual void submit(std::shared_ptr<PictureJob> job) = 0;
};
