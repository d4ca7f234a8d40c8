#include "driver/Driver.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <exception>
#include <istream>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>
#include <type_traits>
#include <variant>
#include <vector>

#include "app/GameApp.h"
#include "engine/AlphaGroup.h"
#include "engine/InputField.h"
#include "engine/Key.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Text.h"
#include "engine/UiButton.h"
#include "quiz/GameRegistry.h"

using nlohmann::json;

namespace {
// One advance may not run longer than this, so a typo like `advance 1e9` cannot hang a test run.
constexpr double kMaxAdvance = 3600.0;

struct BadCommand {
    std::string message;
};

std::string trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}

std::vector<std::string> words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// Decimal only: [+-]digits[.digits][e[+-]digits]. strtod would also take "0x10", "inf" and
// leading blanks, which the documentation promises to refuse.
bool decimal(const std::string& w) {
    size_t i = 0, n = w.size();
    auto digits = [&] {
        size_t start = i;
        while (i < n && std::isdigit(static_cast<unsigned char>(w[i]))) ++i;
        return i - start;
    };
    if (i < n && (w[i] == '+' || w[i] == '-')) ++i;
    size_t whole = digits(), fraction = 0;
    if (i < n && w[i] == '.') {
        ++i;
        fraction = digits();
    }
    if (whole + fraction == 0) return false;
    if (i < n && (w[i] == 'e' || w[i] == 'E')) {
        ++i;
        if (i < n && (w[i] == '+' || w[i] == '-')) ++i;
        if (digits() == 0) return false;
    }
    return i == n;
}

double number(const std::string& word, const char* what) {
    if (!decimal(word)) {
        std::string lower;
        for (char c : word) lower += char(std::tolower(static_cast<unsigned char>(c)));
        if (lower.find("inf") != std::string::npos || lower.find("nan") != std::string::npos)
            throw BadCommand{std::string(what) + " must be finite: " + word};
        throw BadCommand{std::string(what) + " is not a number: " + word};
    }
    double v = 0;
    size_t used = 0;
    try {
        v = std::stod(word, &used);
    } catch (const std::exception&) {
        throw BadCommand{std::string(what) + " is not a number: " + word};
    }
    if (used != word.size()) throw BadCommand{std::string(what) + " is not a number: " + word};
    if (!std::isfinite(v)) throw BadCommand{std::string(what) + " must be finite: " + word};
    return v;
}

// A world coordinate; it is stored as a float, so it must stay finite as one.
float coordinate(const std::string& word, const char* what) {
    double v = number(word, what);
    if (!std::isfinite(static_cast<float>(v))) throw BadCommand{std::string(what) + " is out of range: " + word};
    return static_cast<float>(v);
}

void expectArgs(const std::vector<std::string>& args, size_t least, size_t most, const char* usage) {
    if (args.size() < least || args.size() > most) throw BadCommand{std::string("usage: ") + usage};
}

// The lead's scenes keep spare copies of panels inactive, so a name may be shared: the active
// object wins, else the oldest. World::find would miss inactive ones, which `find` must show.
GameObject* lookup(World& world, const std::string& name) {
    GameObject* active = nullptr;
    GameObject* any = nullptr;
    world.forEachObject([&](GameObject& o) {
        if (o.name != name) return;
        if (!any) any = &o;
        if (!active && o.activeInHierarchy()) active = &o;
    });
    return active ? active : any;
}

json describe(const GameObject& o) {
    Vec2 p = o.worldPosition();
    Vec2 s = o.worldScale();
    json components = json::object();
    std::map<std::string, int> seen;
    for (auto& c : o.components()) {
        std::string key = c->typeName();
        int n = ++seen[key];
        if (n > 1) key += "#" + std::to_string(n);
        json state;
        c->dump(state);
        components[key] = std::move(state);
    }
    json children = json::array();
    for (const GameObject* child : o.children())
        if (!child->destroyed()) children.push_back(describe(*child));
    return {{"name", o.name}, {"active", o.activeSelf()}, {"x", p.x}, {"y", p.y}, {"sx", s.x}, {"sy", s.y},
            {"components", std::move(components)}, {"children", std::move(children)}};
}

json nameOrNull(const std::string* name) { return name ? json(*name) : json(nullptr); }

json valueJson(const Value& v) {
    return std::visit(
        [](const auto& x) -> json {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return nullptr;
            else
                return x;
        },
        v);
}

// Whether the text is on the screen: its object active, the text not hidden, and no alpha group
// above it faded out.
bool drawn(const GameObject& o, const Text& t) {
    if (!o.activeInHierarchy() || !t.visible) return false;
    for (const GameObject* a = &o; a; a = a->parent())
        if (auto* g = a->get<AlphaGroup>(); g && g->alpha <= 0) return false;
    return true;
}

// The drawn text of the object named `name`; "" when none is drawn (a hidden line of the game
// before keeps its text, but the child does not see it).
std::string shownText(World& world, const char* name) {
    std::string out;
    bool found = false;
    world.forEachObject([&](GameObject& o) {
        if (found || o.name != name) return;
        if (Text* t = o.get<Text>(); t && drawn(o, *t)) {
            out = t->text;
            found = true;
        }
    });
    return out;
}

const char* const kCommands =
    "scene, advance, level, find, dump, texts, tap, press, release, drag, tapui, type, key, log, messages, sounds, "
    "links, screen, screenshot, quit";
}  // namespace

Driver::Driver(GameApp& app, Screenshotter screenshot) : app_(app), screenshot_(std::move(screenshot)) {}

int Driver::run(std::istream& in, std::ostream& out) {
    for (std::string line; !quit_ && std::getline(in, line);) {
        if (trim(line).empty()) continue;
        out << handle(line) << '\n' << std::flush;
    }
    return 0;
}

std::string Driver::handle(const std::string& line) {
    json answer;
    try {
        answer = answerFor(line);
    } catch (const BadCommand& e) {
        answer = {{"error", e.message}};
    } catch (const std::exception& e) {
        answer = {{"error", std::string("command failed: ") + e.what()}};
    } catch (...) {
        answer = {{"error", "command failed"}};
    }
    // Names, texts and junk input may not be valid UTF-8; an answer must still go out.
    return answer.dump(-1, ' ', false, json::error_handler_t::replace);
}

json Driver::answerFor(const std::string& rawLine) {
    std::string line = trim(rawLine);
    size_t space = line.find_first_of(" \t");
    std::string command = line.substr(0, space);
    // Names and typed text keep their inner spaces.
    std::string rest = space == std::string::npos ? std::string() : trim(line.substr(space));
    std::vector<std::string> args = words(rest);
    World& world = app_.world();

    if (command == "scene") {
        expectArgs(args, 0, 0, "scene");
        return {{"scene", world.sceneName()}};
    }
    if (command == "advance") {
        expectArgs(args, 1, 1, "advance SECONDS");
        double seconds = number(args[0], "SECONDS");
        if (seconds < 0) throw BadCommand{"SECONDS must not be negative: " + args[0]};
        if (seconds > kMaxAdvance) throw BadCommand{"SECONDS must be at most 3600: " + args[0]};
        app_.advance(seconds);
        return {{"time", world.time()}};
    }
    if (command == "level") {
        expectArgs(args, 1, 1, "level N");
        double n = number(args[0], "N");
        if (n != std::floor(n) || n < -1e9 || n > 1e9) throw BadCommand{"N must be a whole number: " + args[0]};
        // The families of the game registry and play-all; any other number would open a game
        // scene with no question in it.
        if (!GameRegistry::isLevel(static_cast<int>(n)) || !app_.chooseLevel(static_cast<int>(n)))
            return {{"error", "level " + args[0] + " cannot be chosen now"}};
        return {{"ok", true}};
    }
    if (command == "find") {
        if (rest.empty()) throw BadCommand{"usage: find NAME"};
        GameObject* o = lookup(world, rest);
        return {{"object", o ? describe(*o) : json(nullptr)}};
    }
    if (command == "dump") {
        json objects = json::array();
        if (rest.empty()) {
            world.forEachObject([&](GameObject& o) {
                if (!o.parent()) objects.push_back(describe(o));
            });
        } else {
            GameObject* o = lookup(world, rest);
            if (!o) return {{"error", "no object named " + rest}};
            objects.push_back(describe(*o));
        }
        return {{"objects", std::move(objects)}};
    }
    if (command == "texts") {
        expectArgs(args, 0, 0, "texts");
        return {{"title", shownText(world, "TitleText")},
                {"instruction", shownText(world, "InstructionText")},
                {"question", shownText(world, "QuestionText")}};
    }
    if (command == "tap" || command == "press" || command == "release") {
        std::string usage = command + " X Y";
        expectArgs(args, 2, 2, usage.c_str());
        Vec2 p{coordinate(args[0], "X"), coordinate(args[1], "Y")};
        GameObject* hit = nullptr;
        if (command == "release")
            hit = world.pointerUp(p);
        else
            hit = world.pointerDown(p);
        // The handlers may destroy what was hit, so keep its name now.
        std::string name = hit ? hit->name : std::string();
        if (command == "tap") {
            app_.advance(GameApp::kFrame);
            world.pointerUp(p);
        }
        return {{"hit", nameOrNull(hit ? &name : nullptr)}};
    }
    if (command == "drag") {
        expectArgs(args, 4, 5, "drag X1 Y1 X2 Y2 [SECONDS]");
        Vec2 from{coordinate(args[0], "X1"), coordinate(args[1], "Y1")};
        Vec2 to{coordinate(args[2], "X2"), coordinate(args[3], "Y2")};
        double seconds = args.size() > 4 ? number(args[4], "SECONDS") : 0.3;
        if (seconds < 0) throw BadCommand{"SECONDS must not be negative: " + args[4]};
        if (seconds > kMaxAdvance) throw BadCommand{"SECONDS must be at most 3600: " + args[4]};
        GameObject* hit = world.pointerDown(from);
        std::string name = hit ? hit->name : std::string();
        // At least one frame, so a drag handler sees the move even for a zero-length drag.
        long steps = std::max(1L, std::lround(seconds / GameApp::kFrame));
        for (long i = 1; i <= steps; ++i) {
            float t = static_cast<float>(i) / static_cast<float>(steps);
            world.pointerMove(from + (to - from) * t);
            app_.advance(GameApp::kFrame);
        }
        world.pointerUp(to);
        return {{"hit", nameOrNull(hit ? &name : nullptr)}};
    }
    if (command == "tapui") {
        if (rest.empty()) throw BadCommand{"usage: tapui NAME"};
        GameObject* o = lookup(world, rest);
        if (!o) return {{"error", "no object named " + rest}};
        auto* button = o->get<UiButton>();
        if (!button) return {{"error", rest + " has no UiButton"}};
        // A child could not press it either: hidden, faded out or under an open pop-up.
        if (!world.touchable(*o)) return {{"error", rest + " cannot be touched now"}};
        button->click();
        return {{"ok", true}};
    }
    if (command == "type" || command == "key") {
        if (rest.empty()) throw BadCommand{command == "type" ? "usage: type TEXT" : "usage: key 0-9|backspace|enter"};
        const bool digit = rest.size() == 1 && std::isdigit(static_cast<unsigned char>(rest[0]));
        if (command == "key" && rest != "backspace" && rest != "enter" && !digit)
            throw BadCommand{"unknown key: " + rest + " (keys: 0 to 9, backspace, enter)"};
        InputField* field = InputField::focusedField(&world);
        // Without a field the keys go to the game, as the desktop keyboard's do (the keypad).
        if (!field && command == "key") {
            Key key = digit ? digitKey(rest[0] - '0') : rest == "enter" ? Key::Enter : Key::Backspace;
            return {{"taken", world.keyDown(key)}};
        }
        if (!field) return {{"error", "no input field"}};
        if (command == "type" || digit)
            field->type(rest);
        else if (rest == "backspace")
            field->backspace();
        else
            field->submit();
        return {{"ok", true}};
    }
    if (command == "log") {
        expectArgs(args, 0, 0, "log");
        return {{"log", Log::take()}};
    }
    if (command == "messages") {
        expectArgs(args, 0, 0, "messages");
        json list = json::array();
        for (auto& m : world.bus().takeSent()) list.push_back({{"type", m.type}, {"data", valueJson(m.data)}});
        return {{"messages", std::move(list)}};
    }
    if (command == "sounds") {
        expectArgs(args, 0, 0, "sounds");
        json list = json::array();
        for (auto& s : world.takeSounds()) {
            list.push_back({{"source", s.source}, {"clip", s.clip}});
            if (!s.text.empty()) list.back()["text"] = s.text;  // a spoken line: what it says
        }
        return {{"sounds", std::move(list)}};
    }
    if (command == "links") {
        expectArgs(args, 0, 0, "links");
        return {{"links", Platform::takeOpenedLinks()}};
    }
    if (command == "screen") {
        expectArgs(args, 0, 2, "screen [WIDTH HEIGHT]");
        if (args.size() == 1) throw BadCommand{"usage: screen [WIDTH HEIGHT]"};
        if (args.size() == 2) {
            double width = number(args[0], "WIDTH"), height = number(args[1], "HEIGHT");
            auto whole = [](double v) { return v == std::floor(v) && v >= 16 && v <= 8192; };
            if (!whole(width) || !whole(height)) throw BadCommand{"WIDTH and HEIGHT must be whole numbers from 16 to 8192"};
            world.setScreenSize({static_cast<float>(width), static_cast<float>(height)});
        }
        Vec2 size = world.screenSize();
        return {{"width", static_cast<int>(size.x)}, {"height", static_cast<int>(size.y)}};
    }
    if (command == "screenshot") {
        if (rest.empty()) throw BadCommand{"usage: screenshot PATH"};
        if (!screenshot_) return {{"error", "screenshots are not available in this build"}};
        if (!screenshot_(world, rest)) return {{"error", "screenshot failed: " + rest}};
        return {{"ok", true}};
    }
    if (command == "quit") {
        expectArgs(args, 0, 0, "quit");
        quit_ = true;
        return {{"ok", true}};
    }
    throw BadCommand{"unknown command: " + command + " (commands: " + kCommands + ")"};
}
