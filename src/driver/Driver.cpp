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
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/InputField.h"
#include "engine/core/Key.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiButton.h"
#include "learning/Learning.h"
#include "learning/Practice.h"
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

// What a handler gets: the words after the command, and the rest of the line as typed (names and
// typed text keep their inner spaces).
struct Call {
    GameApp& app;
    World& world;
    const Driver::Screenshotter& screenshot;
    bool& quit;
    const std::string& command;
    const std::string& rest;
    const std::vector<std::string>& args;
};

json scene(Call& c) { return {{"scene", c.world.sceneName()}}; }

json advance(Call& c) {
    double seconds = number(c.args[0], "SECONDS");
    if (seconds < 0) throw BadCommand{"SECONDS must not be negative: " + c.args[0]};
    if (seconds > kMaxAdvance) throw BadCommand{"SECONDS must be at most 3600: " + c.args[0]};
    c.app.advance(seconds);
    return {{"time", c.world.time()}};
}

json level(Call& c) {
    double n = number(c.args[0], "N");
    if (n != std::floor(n) || n < -1e9 || n > 1e9) throw BadCommand{"N must be a whole number: " + c.args[0]};
    // The families of the game registry and play-all; any other number would open a game
    // scene with no question in it.
    if (!GameRegistry::isLevel(static_cast<int>(n)) || !c.app.chooseLevel(static_cast<int>(n)))
        return {{"error", "level " + c.args[0] + " cannot be chosen now"}};
    return {{"ok", true}};
}

json find(Call& c) {
    GameObject* o = lookup(c.world, c.rest);
    return {{"object", o ? describe(*o) : json(nullptr)}};
}

json dump(Call& c) {
    json objects = json::array();
    if (c.rest.empty()) {
        c.world.forEachObject([&](GameObject& o) {
            if (!o.parent()) objects.push_back(describe(o));
        });
    } else {
        GameObject* o = lookup(c.world, c.rest);
        if (!o) return {{"error", "no object named " + c.rest}};
        objects.push_back(describe(*o));
    }
    return {{"objects", std::move(objects)}};
}

json texts(Call& c) {
    return {{"title", shownText(c.world, "TitleText")},
            {"instruction", shownText(c.world, "InstructionText")},
            {"question", shownText(c.world, "QuestionText")}};
}

// tap, press and release.
json pointer(Call& c) {
    Vec2 p{coordinate(c.args[0], "X"), coordinate(c.args[1], "Y")};
    GameObject* hit = c.command == "release" ? c.world.pointerUp(p) : c.world.pointerDown(p);
    // The handlers may destroy what was hit, so keep its name now.
    std::string name = hit ? hit->name : std::string();
    if (c.command == "tap") {
        c.app.advance(GameApp::kFrame);
        c.world.pointerUp(p);
    }
    return {{"hit", nameOrNull(hit ? &name : nullptr)}};
}

json drag(Call& c) {
    const auto& a = c.args;
    Vec2 from{coordinate(a[0], "X1"), coordinate(a[1], "Y1")};
    Vec2 to{coordinate(a[2], "X2"), coordinate(a[3], "Y2")};
    double seconds = a.size() > 4 ? number(a[4], "SECONDS") : 0.3;
    if (seconds < 0) throw BadCommand{"SECONDS must not be negative: " + a[4]};
    if (seconds > kMaxAdvance) throw BadCommand{"SECONDS must be at most 3600: " + a[4]};
    GameObject* hit = c.world.pointerDown(from);
    std::string name = hit ? hit->name : std::string();
    // At least one frame, so a drag handler sees the move even for a zero-length drag.
    long steps = std::max(1L, std::lround(seconds / GameApp::kFrame));
    for (long i = 1; i <= steps; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(steps);
        c.world.pointerMove(from + (to - from) * t);
        c.app.advance(GameApp::kFrame);
    }
    c.world.pointerUp(to);
    return {{"hit", nameOrNull(hit ? &name : nullptr)}};
}

json tapui(Call& c) {
    GameObject* o = lookup(c.world, c.rest);
    if (!o) return {{"error", "no object named " + c.rest}};
    auto* button = o->get<UiButton>();
    if (!button) return {{"error", c.rest + " has no UiButton"}};
    // A child could not press it either: hidden, faded out or under an open pop-up.
    if (!c.world.touchable(*o)) return {{"error", c.rest + " cannot be touched now"}};
    button->click();
    return {{"ok", true}};
}

// type and key.
json keys(Call& c) {
    const std::string& rest = c.rest;
    const bool digit = rest.size() == 1 && std::isdigit(static_cast<unsigned char>(rest[0]));
    if (c.command == "key" && rest != "backspace" && rest != "enter" && !digit)
        throw BadCommand{"unknown key: " + rest + " (keys: 0 to 9, backspace, enter)"};
    InputField* field = InputField::focusedField(&c.world);
    // Without a field the keys go to the game, as the desktop keyboard's do (the keypad).
    if (!field && c.command == "key") {
        Key key = digit ? digitKey(rest[0] - '0') : rest == "enter" ? Key::Enter : Key::Backspace;
        return {{"taken", c.world.keyDown(key)}};
    }
    if (!field) return {{"error", "no input field"}};
    if (c.command == "type" || digit)
        field->type(rest);
    else if (rest == "backspace")
        field->backspace();
    else
        field->submit();
    return {{"ok", true}};
}

json log(Call&) { return {{"log", Log::take()}}; }

json messages(Call& c) {
    json list = json::array();
    for (auto& m : c.world.bus().takeSent()) list.push_back({{"type", m.type}, {"data", valueJson(m.data)}});
    return {{"messages", std::move(list)}};
}

json sounds(Call& c) {
    json list = json::array();
    for (auto& s : c.world.takeSounds()) {
        list.push_back({{"source", s.source}, {"clip", s.clip}});
        if (!s.text.empty()) list.back()["text"] = s.text;  // a spoken line: what it says
    }
    return {{"sounds", std::move(list)}};
}

json links(Call&) { return {{"links", Platform::takeOpenedLinks()}}; }

json screen(Call& c) {
    if (c.args.size() == 1) throw BadCommand{"usage: screen [WIDTH HEIGHT]"};
    if (c.args.size() == 2) {
        double width = number(c.args[0], "WIDTH"), height = number(c.args[1], "HEIGHT");
        auto whole = [](double v) { return v == std::floor(v) && v >= 16 && v <= 8192; };
        if (!whole(width) || !whole(height)) throw BadCommand{"WIDTH and HEIGHT must be whole numbers from 16 to 8192"};
        c.world.setScreenSize({static_cast<float>(width), static_cast<float>(height)});
    }
    Vec2 size = c.world.screenSize();
    return {{"width", static_cast<int>(size.x)}, {"height", static_cast<int>(size.y)}};
}

json screenshot(Call& c) {
    if (!c.screenshot) return {{"error", "screenshots are not available in this build"}};
    if (!c.screenshot(c.world, c.rest)) return {{"error", "screenshot failed: " + c.rest}};
    return {{"ok", true}};
}

json answerJson(const Answer& a) {
    return {{"at", a.at},         {"family", a.family}, {"game", a.game},   {"item", a.item},
            {"answer", a.answer}, {"right", a.right},   {"tries", a.tries}, {"seconds", a.seconds},
            {"heardAgain", a.heardAgain}};
}

json profileJson(const Profile& p) {
    return {{"id", p.id}, {"name", p.name}, {"picture", p.picture}, {"music", p.music}, {"practice", p.practice}};
}

// The last N answers (all of them without N) of the child playing, oldest first.
json record(Call& c) {
    int limit = -1;
    if (!c.args.empty()) {
        double n = number(c.args[0], "N");
        if (n != std::floor(n) || n < 0 || n > 1e9) throw BadCommand{"N must be a whole number from 0: " + c.args[0]};
        limit = static_cast<int>(n);
    }
    Learning& learning = Learning::of(c.world);
    json list = json::array();
    for (const Answer& a : learning.record().answers(learning.child().id, limit)) list.push_back(answerJson(a));
    return {{"profile", learning.child().id}, {"answers", std::move(list)}};
}

json profiles(Call& c) {
    Learning& learning = Learning::of(c.world);
    json list = json::array();
    for (const Profile& p : learning.profiles()) list.push_back(profileJson(p));
    return {{"profiles", std::move(list)}, {"current", learning.child().id}};
}

json profile(Call& c) {
    double n = number(c.args[0], "N");
    if (n != std::floor(n) || n < 0 || n > 1e9) throw BadCommand{"N must be a profile id: " + c.args[0]};
    Learning& learning = Learning::of(c.world);
    if (!learning.switchTo(static_cast<int>(n))) return {{"error", "no profile " + c.args[0]}};
    return {{"current", learning.child().id}};
}

// The child's way of playing, and with practice the ladder step and the items due of each game
// played; "practice on|off" sets the way of playing first.
json practice(Call& c) {
    Learning& learning = Learning::of(c.world);
    if (!c.args.empty()) {
        if (c.args[0] != "on" && c.args[0] != "off") throw BadCommand{"practice takes on or off: " + c.args[0]};
        learning.setPractice(learning.child().id, c.args[0] == "on");
    }
    const int64_t now = c.world.clock().ticks();
    json games = json::object();
    for (const auto& [name, game] : Practice::of(c.world).played())
        games[name] = {{"step", game->ladder.step()}, {"due", game->schedule.due(now)}};
    return {{"profile", learning.child().id},
            {"mode", learning.child().practice ? "Practice" : "Free play"},
            {"games", std::move(games)}};
}

json quit(Call& c) {
    c.quit = true;
    return {{"ok", true}};
}

// A command takes between `least` and `most` words, or with kLine the rest of the line as one
// argument that must not be empty; kAny words is the rest of the line, maybe empty.
constexpr int kLine = -1, kAny = 1 << 30;
struct Command {
    const char* name;
    int least, most;
    const char* usage;
    json (*run)(Call&);
};

const Command kCommandTable[] = {
    {"scene", 0, 0, "scene", scene},
    {"advance", 1, 1, "advance SECONDS", advance},
    {"level", 1, 1, "level N", level},
    {"find", kLine, 0, "find NAME", find},
    {"dump", 0, kAny, "dump [NAME]", dump},
    {"texts", 0, 0, "texts", texts},
    {"tap", 2, 2, "tap X Y", pointer},
    {"press", 2, 2, "press X Y", pointer},
    {"release", 2, 2, "release X Y", pointer},
    {"drag", 4, 5, "drag X1 Y1 X2 Y2 [SECONDS]", drag},
    {"tapui", kLine, 0, "tapui NAME", tapui},
    {"type", kLine, 0, "type TEXT", keys},
    {"key", kLine, 0, "key 0-9|backspace|enter", keys},
    {"log", 0, 0, "log", log},
    {"messages", 0, 0, "messages", messages},
    {"sounds", 0, 0, "sounds", sounds},
    {"links", 0, 0, "links", links},
    {"screen", 0, 2, "screen [WIDTH HEIGHT]", screen},
    {"screenshot", kLine, 0, "screenshot PATH", screenshot},
    {"record", 0, 1, "record [N]", record},
    {"profiles", 0, 0, "profiles", profiles},
    {"profile", 1, 1, "profile N", profile},
    {"practice", 0, 1, "practice [on|off]", practice},
    {"quit", 0, 0, "quit", quit},
};

std::string commandList() {
    std::string out;
    for (const Command& c : kCommandTable) out += (out.empty() ? "" : ", ") + std::string(c.name);
    return out;
}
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
    std::string rest = space == std::string::npos ? std::string() : trim(line.substr(space));
    std::vector<std::string> args = words(rest);
    for (const Command& c : kCommandTable) {
        if (command != c.name) continue;
        const bool fits = c.least == kLine ? !rest.empty() : args.size() >= size_t(c.least) && args.size() <= size_t(c.most);
        if (!fits) throw BadCommand{std::string("usage: ") + c.usage};
        Call call{app_, app_.world(), screenshot_, quit_, command, rest, args};
        return c.run(call);
    }
    throw BadCommand{"unknown command: " + command + " (commands: " + commandList() + ")"};
}
