#pragma once
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/pictures/PictureDecoder.h"

// The desktop's decoder: one worker thread takes the jobs in turn and sleeps while there are none,
// so a slow or hostile picture costs the frame nothing. Jobs left at shutdown are skipped.
class PictureDecodeThread : public PictureDecoder {
public:
    PictureDecodeThread();
    ~PictureDecodeThread() override;

protected:
    void submit(std::shared_ptr<PictureJob> job) override;

private:
    void work();
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<PictureJob>> jobs_;
    bool stopping_ = false;
    std::thread thread_;
};
