#pragma once

class AudioSource;

// Where audio sources sound. The headless world uses the silent one; the window back-end mixes.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual void play(AudioSource& source) { (void)source; }
    virtual void stop(AudioSource& source) { (void)source; }
    virtual void volumeChanged(AudioSource& source) { (void)source; }
    virtual void sourceGone(AudioSource& source) { (void)source; }
    // Everything sounding pauses while the world holds still (the screen turned upright).
    virtual void hold(bool held) { (void)held; }
};
