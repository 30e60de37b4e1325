/*
 * Interprets a script, one command per line, against a running engine. runScript splits a line
 * into tokens and hands them to a Driver, which looks the first word up among the actions and then
 * among the queries; expect runs a query and compares its answer with a value instead of printing
 * it. Input actions push one event at a time to the host and step the engine a frame after it, so
 * the next line sees the effect. Problems are thrown as Failure and end the script in runScript,
 * which knows the line number. The frame count and the last pointer position carry over from line
 * to line.
 */
#include "frontend/headless/driver.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <istream>
#include <map>
#include <set>
#include <ostream>
#include <sstream>
#include <vector>

#include "frontend/headless/coverage.h"
#include "frontend/headless/format.h"
#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/input.h"
#include "platform/physics.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/sprite.h"
#include "platform/store.h"
#include "platform/time.h"
#include "platform/ui.h"

namespace mm::headless {

namespace {

constexpr int kScreenshotWidth = 1280;
constexpr int kScreenshotHeight = 720;
constexpr int kDragFrames = 6;
// The limit fits a 32-bit long, so the result of std::lround in runTime does too.
constexpr long kMaxFrames = 2147483647;  // one command's frames
constexpr float kMinFps = 1, kMaxFps = 1000;

// The text is stored decoded, so quoted is the sole trace of the quotes. Quoting takes away a
// word's special meaning: a quoted `world` is an object path, a quoted `#2` a scene name and a
// quoted `==` a plain value.
struct Token {
    std::string text;
    bool quoted = false;
};

// Not derived from std::exception, so a handler has to name it; askExists and runScript do.
struct Failure {
    std::string message;
};

// Being noreturn lets functions with a result, such as component and colorOf, end in a call to
// fail without a return after it.
[[noreturn]] void fail(const std::string& message) { throw Failure{message}; }

bool isBlank(char ch) { return ch == ' ' || ch == '\t' || ch == '\r'; }

// A `#` first on its line, or followed by a blank or the line's end, starts a
// comment; any other `#` is part of a word, so `load #2` loads build number 2.
bool startsComment(const std::string& line, std::size_t i, bool firstWord) {
    return line[i] == '#' && (firstWord || i + 1 == line.size() || isBlank(line[i + 1]));
}

// Splits a line into words and gives an empty list for a blank or comment line. A quote opens a
// quoted word only at the start of a word: `ab"c d"` becomes the two plain words `ab"c` and `d"`.
std::vector<Token> tokenize(const std::string& line) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < line.size()) {
        char ch = line[i];
        if (isBlank(ch)) {
            ++i;
        } else if (startsComment(line, i, tokens.empty())) {
            break;
        } else if (ch == '"') {
            // A backslash skips the character after it, so an escaped quote does not end the word.
            // That jump can carry j past the end of the line, which is why the test below is >=
            // and not ==.
            std::size_t j = i + 1;
            while (j < line.size() && line[j] != '"') j += line[j] == '\\' ? 2 : 1;
            if (j >= line.size()) fail("unterminated quoted word");
            Token t{"", true};
            // The slice includes both quotes, as the parser is given a whole JSON string.
            if (!parseJsonString(line.substr(i, j - i + 1), t.text)) fail("bad quoted word");
            tokens.push_back(std::move(t));
            i = j + 1;
        } else {
            // The first character is taken unseen, so the word is never empty and the outer loop
            // always advances.
            std::size_t j = i + 1;
            while (j < line.size() && !isBlank(line[j]) && !startsComment(line, j, false)) ++j;
            tokens.push_back({line.substr(i, j - i), false});
            i = j;
        }
    }
    return tokens;
}

double toNumber(const std::string& s) {
    double v = 0;
    if (!parseNumber(s, v)) fail("not a number: " + s);
    return v;
}

// Accepts a whole decimal number and nothing around it. from_chars skips no blanks and takes no
// plus sign, the pointer check turns away trailing text such as `12x`, and a value too large for
// long comes back as an error code.
long toInteger(const std::string& s) {
    long v = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) fail("not a whole number: " + s);
    return v;
}

// Puts newlines between the lines but not after the last, so expect can compare a one-line answer
// directly. No lines give an empty string.
std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) out += (i ? "\n" : "") + lines[i];
    return out;
}

// Prints one field for the `field` query.
class FieldPrinter : public FieldVisitor {
public:
    // The object is handed to a component's fields(), which calls visit with a field's name and a
    // pointer to its value. After the first matching name later calls are ignored; found tells the
    // caller whether value means anything, since an empty string can be a real answer.
    explicit FieldPrinter(std::string wanted) : wanted_(std::move(wanted)) {}
    bool found = false;
    std::string value;
    void visit(const char* name, FieldValue v) override {
        if (found || wanted_ != name) return;
        found = true;
        // std::visit picks the print overload by the pointer type held, so a new alternative in
        // FieldValue needs an overload here to compile.
        value = std::visit([](auto p) { return print(p); }, v);
    }

private:
    // A reference to a component prints as the name of the object carrying it. An unset reference
    // gives `none`, the same word as a node of neither kind.
    static std::string refName(RefBase& r) {
        Node* n = r.node();
        if (!n) return "none";
        if (auto* o = dynamic_cast<Object*>(n)) return o->name;
        if (auto* c = dynamic_cast<Component*>(n)) return c->object().name;
        return "none";
    }
    static std::string print(int* p) { return std::to_string(*p); }
    static std::string print(std::int64_t* p) { return std::to_string(*p); }
    static std::string print(float* p) { return formatNumber(*p); }
    static std::string print(bool* p) { return *p ? "true" : "false"; }
    static std::string print(std::string* p) { return jsonString(*p); }
    static std::string print(Vec2* p) { return formatVec(*p); }
    static std::string print(Color* p) { return formatColor(*p); }
    // Callers spell out T because a lambda cannot be deduced as a std::function parameter.
    template <class T>
    static std::string list(const std::vector<T>& v, std::function<std::string(const T&)> f) {
        std::string out;
        for (std::size_t i = 0; i < v.size(); ++i) {
            if (i) out += ' ';
            out += f(v[i]);
        }
        return out;
    }
    static std::string print(std::vector<float>* p) {
        return list<float>(*p, [](const float& x) { return formatNumber(x); });
    }
    static std::string print(std::vector<int>* p) {
        return list<int>(*p, [](const int& x) { return std::to_string(x); });
    }
    static std::string print(std::vector<std::string>* p) {
        return list<std::string>(*p, [](const std::string& x) { return jsonString(x); });
    }
    static std::string print(std::vector<Vec2>* p) {
        return list<Vec2>(*p, [](const Vec2& x) { return formatVec(x); });
    }
    static std::string print(RefBase* p) { return refName(*p); }
    // The element type is hidden behind the list's own size and at functions, so both are handed
    // the raw list again.
    static std::string print(RefList l) {
        std::string out;
        for (std::size_t i = 0, n = l.size(l.list); i < n; ++i) {
            if (i) out += ' ';
            out += refName(l.at(l.list, i));
        }
        return out;
    }
    std::string wanted_;
};

// Holds references to the engine, host and output, which must outlive it.
class Driver {
public:
    Driver(Engine& engine, HeadlessHost& host, std::ostream& out, ScriptLimits limits)
        : engine_(engine), host_(host), out_(out), limits_(limits) {}

    // Expects at least one token; runScript skips lines that have none.
    void run(const std::vector<Token>& t) {
        const std::string& cmd = t[0].text;
        if (cmd == "expect") return expect(t);
        auto action = actions().find(cmd);
        // run and frames are exempt from the extra step below, so they advance exactly the number
        // of frames asked for even when a scene load is pending.
        if (action != actions().end()) {
            (this->*action->second)(t);
            // A tap or key that asked for a scene sees it loaded, as a child would a moment later.
            if (cmd != "run" && cmd != "frames" && engine_.loadPending()) step();
            return;
        }
        // The query finishes before the first line is written, so one that fails prints no partial
        // answer.
        for (auto& line : query(t)) out_ << line << '\n';
    }

private:
    using Tokens = std::vector<Token>;
    using Action = void (Driver::*)(const Tokens&);

    // Built on the first call. expect also consults this table, to refuse actions as queries.
    static const std::map<std::string, Action>& actions() {
        static const std::map<std::string, Action> table{
            {"load", &Driver::load},
            {"rand", &Driver::rand},
            {"set", &Driver::setStore},
            {"run", &Driver::runTime},
            {"frames", &Driver::frames},
            {"fps", &Driver::fps},
            {"tap", &Driver::tap},
            {"down", &Driver::down},
            {"move", &Driver::move},
            {"up", &Driver::up},
            {"drag", &Driver::drag},
            {"key", &Driver::key},
            {"hold", &Driver::hold},
            {"release", &Driver::release},
            {"screenshot", &Driver::screenshot},
        };
        return table;
    }

    // The command itself is t[0], hence n + 1.
    static void arity(const Tokens& t, std::size_t n) {
        if (t.size() != n + 1) fail(t[0].text + " takes " + std::to_string(n) + (n == 1 ? " argument" : " arguments"));
    }

    // Frames are run through here so that they count against the script's budget, and a request
    // that would exceed it fails before its first frame. Comparing with the frames left, rather
    // than adding n to the total, avoids overflow: with a budget of 100 and 90 already run, 11 is
    // refused and 10 is allowed. A negative budget means no bound.
    void step(long n = 1) {
        if (limits_.frames >= 0 && n > limits_.frames - framesRun_)
            fail("the script would run past its budget of " + std::to_string(limits_.frames) + " frames");
        framesRun_ += n;
        for (long i = 0; i < n; ++i) engine_.frame(false);
    }

    // ---- objects ----

    static bool hasAncestorChain(const Object& o, const std::vector<std::string>& names, std::size_t upTo) {
        // Climbs from the parent and ticks off names from the last to the first. An ancestor that
        // does not match is passed over, so the names need to appear in order but not next to each
        // other: `A/C` finds C in A/B/C.
        const Object* p = o.parent();
        std::size_t i = upTo;
        while (i > 0 && p) {
            if (p->name == names[i - 1]) --i;
            p = p->parent();
        }
        return i == 0;
    }

    // Finds the one object a path names. The last part must be the object's own name, and the
    // earlier parts are looked for among its ancestors, so a path may start anywhere in the tree.
    // Two or more matches are an error, so a script never acts on an arbitrary one of them. The
    // object's active state is not considered here.
    Object& resolve(const std::string& path) {
        std::vector<std::string> names;
        std::stringstream ss(path);
        // A trailing slash adds no part, so `A/` equals `A`; a leading one adds an empty name that
        // an ancestor would have to match.
        for (std::string part; std::getline(ss, part, '/');) names.push_back(part);
        if (names.empty()) fail("empty object path");
        std::vector<Object*> hits;
        std::vector<Object*> stack;
        for (Object* root : engine_.liveRoots()) stack.push_back(root);
        while (!stack.empty()) {
            Object* o = stack.back();
            stack.pop_back();
            // Skipping a destroyed object also skips its whole subtree.
            if (o->destroyed()) continue;
            if (o->name == names.back() && hasAncestorChain(*o, names, names.size() - 1)) hits.push_back(o);
            for (auto& c : o->children()) stack.push_back(c.get());
        }
        if (hits.empty()) fail("no object " + path);
        if (hits.size() > 1) {
            // The stack yields objects in no useful order; sorting by serial keeps the message the
            // same from run to run.
            std::sort(hits.begin(), hits.end(), [](Object* a, Object* b) { return a->serial() < b->serial(); });
            std::string list;
            for (Object* h : hits) list += (list.empty() ? "" : ", ") + h->path();
            // askExists recognises this case by the first word of the message, so the two must
            // change together.
            fail("ambiguous path " + path + ": " + list);
        }
        return *hits.front();
    }

    // The object's centre in host coordinates (reference pixels, y down).
    static Vec2 centreOf(const Object& o) {
        Vec2 screen = ui::onCanvas(o) ? ui::screenRect(o).center : camera::worldToScreen(o.position());
        // The screen position has y up while pointer events have y down, so y = 0 becomes
        // kReferenceHeight.
        return {screen.x, kReferenceHeight - screen.y};
    }

    // A PATH or `world X Y` starting at t[at]; returns host coordinates.
    Vec2 target(const Tokens& t, std::size_t at) {
        // An object that is itself called world can still be named by quoting the word.
        if (at < t.size() && t[at].text == "world" && !t[at].quoted) {
            if (t.size() != at + 3) fail("world takes X and Y");
            Vec2 screen = camera::worldToScreen({static_cast<float>(toNumber(t[at + 1].text)),
                                                 static_cast<float>(toNumber(t[at + 2].text))});
            return {screen.x, kReferenceHeight - screen.y};
        }
        if (t.size() != at + 1) fail(t[0].text + " takes a path or world X Y");
        return centreOf(resolve(t[at].text));
    }

    template <class T>
    T& component(Object& o, const char* what) {
        if (auto* c = o.get<T>()) return *c;
        fail(o.name + " has no " + what);
    }

    static Key keyNamed(const std::string& name) {
        static const std::map<std::string, Key> keys{
            {"escape", Key::Escape}, {"space", Key::Space}, {"left", Key::Left}, {"right", Key::Right}, {"tab", Key::Tab}, {"enter", Key::Enter}, {"up", Key::Up}, {"down", Key::Down}, {"backspace", Key::Backspace}};
        // Digits are handled apart from the table, one character at a time, so `10` falls through
        // and is an unknown key.
        if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') return digitKey(name[0] - '0');
        auto it = keys.find(name);
        if (it == keys.end()) fail("unknown key " + name + " (escape, space, left, right, tab, enter, up, down, backspace, 0-9)");
        return it->second;
    }

    // ---- actions ----

    void load(const Tokens& t) {
        // An unquoted `#2` loads by build number and other words load by name. Quote a scene name
        // that itself starts with #.
        arity(t, 1);
        const std::string& name = t[1].text;
        if (!t[1].quoted && name.size() > 1 && name[0] == '#')
            scene::load(static_cast<int>(toInteger(name.substr(1))));
        else
            scene::load(name);
        // Gives the engine a frame to act on the request, so the next line is not run against the
        // old scene.
        step();
    }
    void rand(const Tokens& t) {
        if (t.size() < 2) fail("rand takes at least one value");
        // Values are queued as they are parsed, so those before a bad one are already queued when
        // the line fails.
        for (std::size_t i = 1; i < t.size(); ++i) random::queue(toNumber(t[i].text));
    }
    void setStore(const Tokens& t) {
        arity(t, 2);
        long v = toInteger(t[2].text);
        // Checked before the cast below, which would otherwise change a value too large for the
        // store without notice.
        if (v < INT32_MIN || v > INT32_MAX) fail("store values are 32-bit integers");
        store::set(t[1].text, static_cast<std::int32_t>(v));
    }
    void runTime(const Tokens& t) {
        arity(t, 1);
        // Converts seconds to frames at the host's current rate and rounds to the nearest: at 60
        // frames a second, 0.5 gives 30 frames and 0.51 (30.6) gives 31.
        double frames = toNumber(t[1].text) * host_.fps();
        // Written as a negated range test so that a NaN, which fails both comparisons, is refused
        // as well.
        if (!(frames >= 0 && frames <= kMaxFrames))
            fail("run takes a time of zero or more seconds, up to " + std::to_string(kMaxFrames) + " frames");
        step(std::lround(frames));
    }
    void frames(const Tokens& t) {
        arity(t, 1);
        long n = toInteger(t[1].text);
        if (n < 0 || n > kMaxFrames) fail("frames takes a count from 0 to " + std::to_string(kMaxFrames));
        step(n);
    }
    void fps(const Tokens& t) {
        arity(t, 1);
        double f = toNumber(t[1].text);
        if (!(f >= kMinFps && f <= kMaxFps))
            fail("fps takes a rate from " + formatNumber(kMinFps) + " to " + formatNumber(kMaxFps));
        // runTime and awaitPresses ask the host for its rate at each use, so the change applies
        // from the next line.
        host_.setFps(f);
    }
    void pointer(PointerEvent::Type type, Vec2 at) {
        // The frame after the push means a press has been processed before the move or release
        // that follows it is sent.
        host_.push(PointerEvent{type, at});
        step();
    }
    // A press first waits out a new screen's guard (input_state.h), as a child's
    // next tap comes once the screen shows; the guard itself is met by raw events.
    void awaitPresses() {
        while (!engine_.input().takesPressAt(engine_.clock().realNow + 1.0 / host_.fps())) step();
    }
    void tap(const Tokens& t) {
        // Waiting comes before the target is looked up, because the frames it runs can move,
        // create or destroy objects. Those frames count against the budget too, so a bounded
        // script cannot wait for ever.
        awaitPresses();
        Vec2 at = target(t, 1);
        pointer(PointerEvent::Type::Down, at);
        pointer(PointerEvent::Type::Up, at);
    }
    void down(const Tokens& t) {
        awaitPresses();
        // Remembered because up takes no position and releases at this point. tap does not touch
        // it.
        last_ = target(t, 1);
        pointer(PointerEvent::Type::Down, last_);
    }
    void move(const Tokens& t) {
        last_ = target(t, 1);
        pointer(PointerEvent::Type::Move, last_);
    }
    void up(const Tokens& t) {
        arity(t, 0);
        pointer(PointerEvent::Type::Up, last_);
    }
    void drag(const Tokens& t) {
        if (t.size() < 3) fail("drag takes a path and a target");
        awaitPresses();
        // Both ends are fixed before the press; if the drag itself moves the target object, the
        // pointer still goes to where it was.
        Vec2 from = centreOf(resolve(t[1].text));
        Vec2 to = target(t, 2);
        pointer(PointerEvent::Type::Down, from);
        // Moves in equal parts: over a distance of 60 pixels the steps land at 10, 20 and so on to
        // 60. The last one already reaches the target, so the release happens where the pointer
        // is.
        for (int i = 1; i <= kDragFrames; ++i)
            pointer(PointerEvent::Type::Move, from + (to - from) * (static_cast<float>(i) / kDragFrames));
        pointer(PointerEvent::Type::Up, to);
        last_ = to;
    }
    void key(const Tokens& t) {
        arity(t, 1);
        // Looked up first, so an unknown name fails before any frame runs.
        Key k = keyNamed(t[1].text);
        // A key that presses the focused button is a tap, and waits as one does.
        if (input::keyboardAccess() && (k == Key::Enter || (k == Key::Space && input::focused()))) awaitPresses();
        // Press and release are in separate frames, as for a tap, so the key is down for one whole
        // frame.
        host_.push(KeyEvent{k, true});
        step();
        host_.push(KeyEvent{k, false});
        step();
    }
    void hold(const Tokens& t) {
        arity(t, 1);
        // Sends no release, so the key stays down over the following lines until `release` names
        // it.
        host_.push(KeyEvent{keyNamed(t[1].text), true});
        step();
    }
    void release(const Tokens& t) {
        arity(t, 1);
        host_.push(KeyEvent{keyNamed(t[1].text), false});
        step();
    }
    void screenshot(const Tokens& t) {
        arity(t, 1);
        // Tested ahead of the painter, so a script barred from writing files gets the same answer
        // on any host.
        if (!limits_.screenshots) fail("screenshots are off");
        if (!host_.screenshots) fail("screenshot: this host has no painter");
        std::string error;
        if (!host_.screenshots(engine_.drawList(), t[1].text, kScreenshotWidth, kScreenshotHeight, host_.assetDir(),
                               error, [this](const std::string& line) { host_.log(line); }))
            fail("screenshot " + t[1].text + ": " + error);
    }

    // ---- queries ----

    using Lines = std::vector<std::string>;
    using Answer = Lines (Driver::*)(const Tokens&);
    // One entry of the query table: how many arguments the query takes and the member function
    // that answers it.
    struct Query {
        int arguments;  // checked before the answer; -1: the answer checks them
        Answer answer;
    };

    static const std::map<std::string, Query>& queries() {
        static const std::map<std::string, Query> table{
            {"scene", {0, &Driver::askScene}},
            {"timescale", {0, &Driver::askTimescale}},
            {"volume", {0, &Driver::askVolume}},
            {"text", {1, &Driver::askText}},
            {"active", {1, &Driver::askActive}},
            {"exists", {1, &Driver::askExists}},
            {"count", {1, &Driver::askCount}},
            {"store", {1, &Driver::askStore}},
            {"field", {2, &Driver::askField}},
            {"fill", {1, &Driver::askFill}},
            {"color", {1, &Driver::askColor}},
            {"alpha", {1, &Driver::askAlpha}},
            {"pos", {1, &Driver::askPos}},
            {"scale", {1, &Driver::askScale}},
            {"rot", {1, &Driver::askRot}},
            {"covered", {1, &Driver::askCovered}},
            {"focus", {0, &Driver::askFocus}},
            {"objects", {0, &Driver::askObjects}},
            {"scenes", {0, &Driver::askScenes}},
            {"history", {0, &Driver::askHistory}},
            {"keys", {0, &Driver::askKeys}},
            {"audio", {1, &Driver::askAudio}},
            {"plays", {-1, &Driver::askPlays}},
            {"log", {0, &Driver::askLog}},
            {"quit", {0, &Driver::askQuit}},
            {"url", {0, &Driver::askUrl}},
        };
        return table;
    }

    // Looks up and runs a query and returns its answer as lines without printing them, which lets
    // run and expect share it. Because the table gives the argument count, an answer with a count
    // of 1 may read t[1] without testing.
    Lines query(const Tokens& t) {
        auto it = queries().find(t[0].text);
        if (it == queries().end()) fail("unknown command " + t[0].text);
        if (it->second.arguments >= 0) arity(t, static_cast<std::size_t>(it->second.arguments));
        return (this->*it->second.answer)(t);
    }

    static Lines one(std::string s) { return {std::move(s)}; }
    static Lines flag(bool b) { return one(b ? "true" : "false"); }
    // The object a one-argument query names.
    Object& subject(const Tokens& t) { return resolve(t[1].text); }

    Lines askScene(const Tokens&) { return one(scene::activeName()); }
    Lines askTimescale(const Tokens&) { return one(formatNumber(time::scale())); }
    Lines askVolume(const Tokens&) { return one(formatNumber(audio::masterVolume())); }
    Lines askText(const Tokens& t) {
        Object& o = subject(t);
        // The text may sit on a child, unlike in colorOf, which asks the object alone.
        auto* text = o.getInChildren<Text>();
        if (!text) fail(o.name + " has no text");
        return one(jsonString(text->text));
    }
    // This is the object's own flag, while `objects` lists activeInHierarchy; the two can differ
    // below an inactive parent.
    Lines askActive(const Tokens& t) { return flag(subject(t).activeSelf()); }
    Lines askExists(const Tokens& t) {
        // A failed lookup is an ordinary `false` here, an empty path included. An ambiguous path
        // is thrown on, since the objects do exist and the script has to say which it means.
        try {
            subject(t);
        } catch (const Failure& f) {
            if (f.message.rfind("ambiguous", 0) == 0) throw;
            return flag(false);
        }
        return flag(true);
    }
    Lines askCount(const Tokens& t) { return one(std::to_string(findAllWithTag(t[1].text).size())); }
    // An unset key answers `none`, which tells it apart from a stored 0.
    Lines askStore(const Tokens& t) {
        return one(store::has(t[1].text) ? std::to_string(store::get(t[1].text)) : "none");
    }
    Lines askFill(const Tokens& t) { return one(formatNumber(component<Image>(subject(t), "image").fillAmount)); }
    Lines askColor(const Tokens& t) { return one(formatColor(colorOf(subject(t)))); }
    Lines askAlpha(const Tokens& t) { return one(formatNumber(colorOf(subject(t)).a)); }
    Lines askPos(const Tokens& t) { return one(formatVec(subject(t).position())); }
    Lines askScale(const Tokens& t) { return one(formatVec(subject(t).localScale)); }
    Lines askRot(const Tokens& t) { return one(formatNumber(subject(t).rotation())); }
    Lines askCovered(const Tokens& t) { return one(formatNumber(covered(subject(t)))); }
    Lines askFocus(const Tokens&) {
        Object* focused = input::focused();
        return one(focused ? focused->path() : "none");
    }
    Lines askScenes(const Tokens&) {
        Lines names;
        for (const SceneEntry& e : engine_.options().buildList) names.push_back(e.name);
        return names;
    }
    Lines askHistory(const Tokens&) {
        Lines lines;
        std::istringstream csv(engine_.history().csv());
        for (std::string line; std::getline(csv, line);) lines.push_back(line);
        return lines;
    }
    Lines askKeys(const Tokens&) {
        const auto& seen = engine_.store().keysSeen();
        return {seen.begin(), seen.end()};
    }
    Lines askAudio(const Tokens& t) {
        auto& a = component<AudioSource>(subject(t), "audio source");
        std::string state = a.isPlaying() ? "playing" : a.isPaused() ? "paused"
                                                                     : "stopped";
        return one(state + " " + (a.clip.empty() ? "none" : a.clip) + " " + formatNumber(a.volume));
    }
    Lines askPlays(const Tokens& t) {
        if (t.size() == 1) return engine_.takePlays();
        arity(t, 1);  // plays SOURCE: that source's sounds alone; the others are taken all the same
        Lines mine;
        // The blank added to the name keeps `Door` from also matching the sounds of a source
        // called Door2.
        for (std::string& p : engine_.takePlays())
            if (p.starts_with(t[1].text + " ")) mine.push_back(std::move(p));
        return mine;
    }
    Lines askLog(const Tokens&) {
        auto lines = host_.takeLog();
        for (auto& l : lines) l = "log: " + l;
        return lines;
    }
    Lines askQuit(const Tokens&) { return flag(host_.quitAsked()); }
    Lines askUrl(const Tokens&) { return one(host_.lastUrl().empty() ? "none" : host_.lastUrl()); }

    // Every live object, depth first from each root: its path, whether it is
    // active in the scene, whether it takes pointer events.
    Lines askObjects(const Tokens&) {
        Lines lines;
        for (Object* root : engine_.liveRoots()) listObjects(*root, lines);
        return lines;
    }

    static void listObjects(const Object& o, std::vector<std::string>& lines) {
        // Ends the branch: children of a destroyed object are not listed either.
        if (o.destroyed()) return;
        lines.push_back(o.path() + (o.activeInHierarchy() ? " true " : " false ") + (takesPointer(o) ? "true" : "false"));
        for (auto& c : o.children()) listObjects(*c, lines);
    }

    // One enabled component is enough: either a 2D collider or one that handles a press, click,
    // drag start or drop. Whether the object is active plays no part, as listObjects prints that
    // in its own column.
    static bool takesPointer(const Object& o) {
        using P = Component::Pointer;
        for (auto& c : o.components()) {
            if (!c->enabled) continue;
            if (dynamic_cast<const Collider2D*>(c.get())) return true;
            for (P p : {P::Down, P::Click, P::BeginDrag, P::Drop})
                if (c->handles(p)) return true;
        }
        return false;
    }

    // Collects the serials of an object and everything under it, to be compared with the owner
    // recorded in the draw items.
    static void addSubtree(const Object& o, std::set<long>& serials) {
        serials.insert(o.serial());
        for (auto& c : o.children()) addSubtree(*c, serials);
    }

    // The object's place in the frame is its first drawn item. One that draws
    // nothing itself is measured at its own rect, above the world's sprites (a
    // world object) or where its first descendant draws (an element).
    float covered(const Object& o) {
        if (!o.activeInHierarchy()) fail(o.path() + " is not shown");
        DrawList list = engine_.drawList();
        const auto& items = list.items;
        // Gives items.size() when nothing matches, which the code below uses both as a test for
        // `not found` and as a start position past the end.
        auto indexWhere = [&](auto pred) {
            return static_cast<std::size_t>(std::find_if(items.begin(), items.end(), pred) - items.begin());
        };
        std::set<long> own;
        addSubtree(o, own);
        std::size_t first = indexWhere([&](const DrawItem& i) { return i.owner == o.serial(); });
        if (first < items.size()) {
            const DrawItem& item = items[first];
            Rect rect = item.kind == DrawItem::Kind::Sprite ? item.sprite.rect
                        : item.kind == DrawItem::Kind::Text ? item.text.rect
                                                            : item.image.rect;
            // Starts just after the object's own first item, since earlier items lie beneath it.
            // Later items of its own subtree are left out through own.
            return coveredFraction(list, rect, first + 1, own);
        }
        // The owners whose first item marks the height at which measuring starts.
        std::set<long> layer;
        if (ui::onCanvas(o)) {
            layer = own;
            if (indexWhere([&](const DrawItem& i) { return own.count(i.owner) > 0; }) == items.size())
                fail(o.path() + " draws nothing");
        } else {
            // Takes in the subtree of a root that carries a Canvas itself. If none of them draws
            // anything, the start position is past the end and the result is 0.
            for (Object* root : engine_.liveRoots())
                if (root->get<Canvas>()) addSubtree(*root, layer);
        }
        return coveredFraction(list, engine_.frameRect(o), indexWhere([&](const DrawItem& i) { return layer.count(i.owner) > 0; }),
                               own);
    }

    // The order matters for an object with several of these components: an Image answers before a
    // SpriteRenderer, then Text, then RawImage.
    Color colorOf(Object& o) {
        if (auto* i = o.get<Image>()) return i->color;
        if (auto* s = o.get<SpriteRenderer>()) return s->color;
        if (auto* x = o.get<Text>()) return x->color;
        if (auto* r = o.get<RawImage>()) return r->color;
        fail(o.name + " has no colour");
    }

    Lines askField(const Tokens& t) {
        Object& o = resolve(t[1].text);
        const std::string& member = t[2].text;
        // Splits at the first dot, so whatever follows it, further dots included, is the field
        // name.
        auto dot = member.find('.');
        if (dot == std::string::npos) fail("field takes Component.field");
        std::string cls = member.substr(0, dot), name = member.substr(dot + 1);
        for (auto& c : o.components()) {
            // The first component of that class answers. If it lacks the field the query fails,
            // without trying a second component of the same class.
            if (cls != c->className()) continue;
            // enabled belongs to the component itself, so it is answered before the visitor is
            // used.
            if (name == "enabled") return flag(c->enabled);
            FieldPrinter printer(name);
            c->fields(printer);
            if (!printer.found) fail(cls + " has no field " + name);
            return one(printer.value);
        }
        fail(o.name + " has no component " + cls);
    }

    void expect(const Tokens& t) {
        std::size_t op = 0;
        // Searches from the right, so the last unquoted operator splits the line. Stopping at
        // index 2 leaves at least one word for the query, which makes q.front() below valid and
        // lets 0 stand for `not found`.
        for (std::size_t i = t.size(); i-- > 2;)
            if (!t[i].quoted && (t[i].text == "==" || t[i].text == "!=" || t[i].text == "~")) {
                op = i;
                break;
            }
        if (op == 0) fail("expect needs == VALUE, != VALUE or ~ VALUE TOL");
        Tokens q(t.begin() + 1, t.begin() + static_cast<long>(op));
        // query would call these unknown commands; this check gives a message that fits the
        // mistake.
        if (q.front().text == "expect" || actions().count(q.front().text)) fail("expect takes a query");
        std::string actual = joined(query(q));
        const std::string& o = t[op].text;
        if (o == "~") {
            // VALUE may be several numbers (a vector), quoted or not; TOL comes last.
            if (t.size() < op + 3) fail("~ takes VALUE and TOL");
            // In `expect pos Ball ~ 1.5 2 0.01` the operator is at index 3, so value becomes `1.5
            // 2` and 0.01 is the tolerance.
            std::string value;
            for (std::size_t i = op + 1; i + 1 < t.size(); ++i) value += (value.empty() ? "" : " ") + t[i].text;
            near(actual, value, toNumber(t.back().text));
            return;
        }
        if (t.size() != op + 2) fail(o + " takes one VALUE (quote a value with blanks)");
        const Token& v = t[op + 1];
        std::string decoded;
        // Some answers, such as that of `text`, are JSON strings with their quotes. Decoding the
        // answer lets a bare Play match `"Play"`, while the first comparison serves plain answers
        // such as numbers.
        bool same = actual == v.text || (v.quoted && actual == jsonString(v.text)) ||
                    (parseJsonString(actual, decoded) && decoded == v.text);
        // Fails when the outcome is not the one asked for: unequal under ==, or equal under !=.
        if (same != (o == "==")) fail("expected " + describe(q) + " " + o + " " + v.text + ", got " + actual);
    }

    // Rebuilds the query for the message and puts quotes back where the script had them.
    static std::string describe(const Tokens& q) {
        std::string out;
        for (auto& tok : q) out += (out.empty() ? "" : " ") + (tok.quoted ? jsonString(tok.text) : tok.text);
        return out;
    }

    // Compares two lists of numbers word by word. Both must have the same count, and a word that
    // is not a number fails the whole comparison. A difference equal to tol passes: 2.5 matches 2
    // within 0.5.
    static void near(const std::string& actual, const std::string& expected, double tol) {
        std::stringstream a(actual), e(expected);
        std::string x, y;
        bool ok = true;
        int n = 0;
        while (a >> x) {
            if (!(e >> y)) ok = false;
            double dx = 0, dy = 0;
            if (!parseNumber(x, dx) || !parseNumber(y, dy) || std::fabs(dx - dy) > tol) ok = false;
            ++n;
        }
        // Catches expected numbers left over once the actual ones have run out.
        if (e >> y) ok = false;
        // An empty answer compares nothing, so n == 0 counts as a failure and not as a match.
        if (!ok || n == 0) fail("expected " + expected + " within " + formatNumber(tol) + ", got " + actual);
    }

    Engine& engine_;
    HeadlessHost& host_;
    std::ostream& out_;
    ScriptLimits limits_;
    // Total for the whole script, including the frames that taps, keys and waiting run by
    // themselves.
    long framesRun_ = 0;
    // Starts at the middle of the screen, so an `up` before any other pointer command has a
    // position.
    Vec2 last_{kReferenceWidth / 2, kReferenceHeight / 2};
};

}  // namespace

int runScript(std::istream& script, Engine& engine, HeadlessHost& host, std::ostream& out, std::ostream& err,
              ScriptLimits limits) {
    Driver driver(engine, host, out, limits);
    std::string line;
    // The count goes up for blank and comment lines too, so the number reported matches the line
    // in the script.
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            auto tokens = tokenize(line);
            if (tokens.empty()) continue;
            driver.run(tokens);
            out.flush();  // a program feeding the script line by line reads each answer at once
            // Errors the engine gathered during the line fail it after its answers have been
            // printed; the message carries the first of them.
            auto problems = engine.takeScriptErrors();
            if (!problems.empty()) fail(problems.front());
        } catch (const Failure& f) {
            // Flushed before the error is written, so that on a shared terminal the answers come
            // first.
            out.flush();
            err << "error: line " << number << ": " << f.message << '\n';
            return 1;
        }
    }
    return 0;
}

}  // namespace mm::headless
