#pragma once
#include <functional>
#include <iosfwd>
#include <nlohmann/json_fwd.hpp>
#include <string>

class GameApp;
class World;

// The automation driver: one command a line in, one JSON line out, on virtual time.
class Driver {
public:
    using Screenshotter = std::function<bool(World&, const std::string& path)>;
    Driver(GameApp& app, Screenshotter screenshot = {});
    // Runs until `quit` or the end of input; returns the exit status.
    int run(std::istream& in, std::ostream& out);
    // One command line in, one JSON line out (no newline).
    std::string handle(const std::string& line);
    bool quitRequested() const { return quit_; }

private:
    // Throws on a malformed line; handle() turns every failure into an error answer.
    nlohmann::json answerFor(const std::string& line);

    GameApp& app_;
    Screenshotter screenshot_;
    bool quit_ = false;
};
