#pragma once

// Whether the game's spoken lines must wait: while a full-screen ad is up nothing is said, and a
// line due meanwhile is said once it closes. The world's own (world.services().get<VoiceHold>()).
class VoiceHold {
public:
    void set(bool held) { held_ = held; }
    bool held() const { return held_; }

private:
    bool held_ = false;
};
