/*
 * Decodes pictures as jobs: start() hands each one to the installed decoder, or runs it at once
 * when there is none. Construction raises a shared count that finish() lowers, so each job needs
 * exactly one run() or skip().
 */
#include "engine/pictures/PictureDecoder.h"

namespace {
std::atomic<int> pendingJobs{0};
std::shared_ptr<PictureDecoder>& decoderSlot() {
    static std::shared_ptr<PictureDecoder> decoder;
    return decoder;
}
}  // namespace

PictureJob::PictureJob(std::vector<unsigned char> bytes, const Pictures::Limits& limits, bool alsoPng)
    : bytes_(std::move(bytes)), limits_(limits), alsoPng_(alsoPng) {
    ++pendingJobs;
}

WaitUntil PictureJob::wait() {
    // A bare pointer: the caller must keep the job alive while the routine waits.
    auto self = this;
    return waitUntil([self] { return self->done(); });
}

void PictureJob::run() {
    bool ok = Pictures::decode(bytes_, picture_, error_, limits_);
    // ok() takes an empty error for success, so a failure must carry some text.
    if (!ok && error_.empty()) error_ = "picture does not decode";
    std::string unused;
    if (ok && alsoPng_ && !Pictures::encodePng(picture_, png_, unused)) png_.clear();
    finish();
}

void PictureJob::skip() {
    error_ = "not wanted any more";
    finish();
}

void PictureJob::finish() {
    bytes_ = {};
    --pendingJobs;
    // Stored last, so a thread that sees done() true also sees the picture, the error and the
    // lowered count.
    done_.store(true, std::memory_order_release);
}

std::shared_ptr<PictureJob> PictureDecoder::start(std::vector<unsigned char> bytes, const Pictures::Limits& limits,
                                                  bool alsoPng) {
    auto job = std::make_shared<PictureJob>(std::move(bytes), limits, alsoPng);
    if (auto& decoder = decoderSlot())
        decoder->submit(job);
    else
        job->run();
    return job;
}

void PictureDecoder::install(std::shared_ptr<PictureDecoder> decoder) { decoderSlot() = std::move(decoder); }

int PictureDecoder::pending() { return pendingJobs.load(); }
