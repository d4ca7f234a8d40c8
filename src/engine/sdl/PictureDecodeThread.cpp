/*
 * Runs picture jobs one at a time in order of arrival, on a thread that shares the queue and stop
 * flag with submit() and the destructor under one mutex.
 */
#include "engine/sdl/PictureDecodeThread.h"

PictureDecodeThread::PictureDecodeThread() : thread_([this] { work(); }) {}

PictureDecodeThread::~PictureDecodeThread() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
    // The worker has been joined, so the queue needs no lock here.
    for (auto& job : jobs_) job->skip();
}

void PictureDecodeThread::submit(std::shared_ptr<PictureJob> job) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void PictureDecodeThread::work() {
    for (;;) {
        std::shared_ptr<PictureJob> job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            // Stopping wins over queued jobs, which stay for the destructor to skip.
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        // the only pointer left is ours: whoever asked has gone (its scene closed, say)
        if (job.use_count() == 1)
            job->skip();
        else
            job->run();
    }
}
