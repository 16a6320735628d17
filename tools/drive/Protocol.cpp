/*
 * Turns one line of text into a call on the driver and the outcome into one line of JSON. answer()
 * wraps the line in a Request, whose first word picks a handler from COMMANDS; the handler then
 * reads its own arguments from the same Request, strictly from left to right, and adds its results
 * to the reply. Bad input is reported by throwing, and answer() turns a std::exception into a
 * reply with "ok" false. A Request lasts for one line, so whatever carries over between commands
 * is held by the driver or the game.
 */
#include "drive/Protocol.h"

#include "drive/GridLook.h"

#include "drive/Look.h"
#include "drive/Monkey.h"
#include "drive/Offers.h"
#include "drive/Player.h"
#include "drive/PlayerScene.h"
#include "drive/StepJump.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"
#include "platform/core/Utf8.h"
#include "platform/device/PlaceholderAds.h"
#include "platform/device/SandboxStore.h"

#include <nlohmann/json.hpp>

#include <map>

namespace quarrow::inline drive {
namespace {

// Below the largest 32-bit integer, 2,147,483,647, so that a number checked against it still fits
// when count() narrows it.
constexpr double LARGEST_COUNT = 1e9;
constexpr int LARGEST_WINDOW_SIDE = 8192;
// Fingers are numbered from 0, so the highest that finger() accepts is 9.
constexpr int MOST_FINGERS = 10;
constexpr double DEFAULT_FILM_MS = 1000;

/// A command's words, taken from the front, and the fields of its answer.
class Request {
public:
    // Keeps a view of the line and not a copy: the caller's text has to outlive the request.
    explicit Request(std::string_view line) : _rest(trimmed(line)) {}

    // Starts as a success, to which handlers add their fields. When a handler throws, this object
    // is dropped and answer() builds another.
    Json reply{{"ok", true}};

    // Takes the text up to the next space: "tap 10 20" gives "tap" and leaves "10 20". With no
    // space left, find() returns npos and substr() takes all that remains. Trimming what is left
    // means that several spaces in a row never yield an empty word.
    std::string word() {
        if (_rest.empty()) {
            throw DriveError("an argument is missing");
        }
        const std::string_view taken = _rest.substr(0, _rest.find(' '));
        _rest = trimmed(_rest.substr(taken.size()));
        return std::string(taken);
    }

    bool hasMore() const { return !_rest.empty(); }

    // Takes all that remains as it stands, inner spaces included, for arguments such as JSON or a
    // path. Unlike word(), it gives an empty string and does not throw when nothing is left.
    std::string rest() { return std::string(std::exchange(_rest, {})); }

    // Both bounds are allowed values. The word is used up even when it is refused.
    double number(double lowest = -LARGEST_COUNT, double highest = LARGEST_COUNT) {
        const std::string text = word();
        const auto value = parseNumber(text);
        if (!value || *value < lowest || *value > highest) {
            throw DriveError("not a fitting number: " + text);
        }
        return *value;
    }

    int count() { return toInt32(number(0)); }
    // Braces evaluate their items from left to right, so x is read before y; a call's parentheses
    // would not promise that.
    Point point() { return {number(), number()}; }
    // The finger may be left out, and is then 0.
    int finger() { return _rest.empty() ? 0 : toInt32(number(0, MOST_FINGERS - 1)); }

    // Reads a word and returns a copy of what it stands for, so callers may pass a map that lives
    // only for the call.
    template <class T>
    T choice(const std::map<std::string, T>& choices) {
        const std::string name = word();
        if (!choices.contains(name)) {
            throw DriveError("unknown word: " + name);
        }
        return choices.at(name);
    }

private:
    // What has not been read yet, trimmed at both ends.
    std::string_view _rest;
};

void put(Driver& driver, Request& request) {
    const std::string store = request.word();
    const std::string key = request.word();
    // The value is the whole remainder of the line, so it may contain spaces; the store and the
    // key, read as words, may not.
    const std::optional<Json> value = json::parse(request.rest());
    if (!value) {
        throw DriveError("the value is not JSON");
    }
    driver.put(store, key, *value);
}

// The driver's method is a template argument, so that each instance is a plain function that fits
// Handler.
template <void (Driver::*action)(Point, int)>
void touch(Driver& driver, Request& request) {
    // Read into a local first: C++ leaves the order of a call's arguments open, and the finger
    // could otherwise be taken from the coordinates.
    const Point position = request.point();
    (driver.*action)(position, request.finger());
}

void key(Driver& driver, Request& request) {
    // Keys that a single character cannot name. The space is among them because words are split at
    // spaces.
    static const std::map<std::string, KeyData> NAMED{{"back", {Key::Back}},
                                                      {"menu", {Key::Menu}},
                                                      {"enter", {Key::Enter, U'\r'}},
                                                      {"space", {Key::Space, U' '}},
                                                      {"left", {Key::Left}},
                                                      {"right", {Key::Right}},
                                                      {"up", {Key::Up}},
                                                      {"down", {Key::Down}}};
    // Looks at the word through a copy of the request, so that choice() can still read it below.
    // Decoding counts characters and not bytes: "é" is two bytes in UTF-8 but is typed as one
    // character.
    const std::u32string characters = utf8::decode(Request(request).word());
    driver.key(characters.size() == 1 ? KeyData::typing(characters.front()) : request.choice(NAMED));
}

void resize(Driver& driver, Request& request) {
    // The width gets a statement of its own so that it is read before the height.
    const int width = toInt32(request.number(1, LARGEST_WINDOW_SIDE));
    driver.resize(width, toInt32(request.number(1, LARGEST_WINDOW_SIDE)));
}

// "purchases answer approve|cancel [oldest|newest]" answers the oldest purchase that "purchases hold" keeps waiting, or
// the newest, and "purchases held" lists them.
void purchases(Driver&, Request& request) {
    using enum SandboxStore::Policy;
    // Looks ahead on a copy: if the word is a policy, it must still be there for the choice at the
    // end.
    if (Request(request).word() == "held") {
        request.word();
        request.reply["held"] = SandboxStore::instance().heldProducts();
        return;
    }
    if (Request(request).word() == "answer") {
        request.word();
        const bool approve = request.choice<bool>({{"approve", true}, {"cancel", false}});
        // Without a further word the oldest is answered; hasMore() comes first because choice()
        // throws when nothing is left.
        const bool newest = request.hasMore() && request.choice<bool>({{"newest", true}, {"oldest", false}});
        request.reply["answered"] = SandboxStore::instance().answerHeld(approve, newest);
        return;
    }
    SandboxStore::instance().setPolicy(request.choice<SandboxStore::Policy>(
        {{"approve", Approve}, {"cancel", Cancel}, {"ignore", Ignore}, {"hold", Hold}}));
}

void ads(Driver&, Request& request) {
    using enum PlaceholderAds::Policy;
    PlaceholderAds::instance().setPolicy(
        request.choice<PlaceholderAds::Policy>({{"ready", Ready}, {"fail", Fail}, {"close-early", CloseEarly}}));
}

void log(Driver& driver, Request& request) {
    const Journal journal = driver.takeJournal();
    request.reply.update({{"lines", journal.lines},
                          {"sounds", journal.sounds},
                          {"errors", journal.errors.size()},
                          {"warnings", journal.warnings.size()},
                          {"problems", journal.problems()}});
}

void frames(Driver& driver, Request& request) {
    const FrameTimings timings = driver.frames(request.count());
    request.reply.update({{"scriptMs", timings.scriptMs},
                          {"workerMs", timings.workerMs},
                          {"totalMs", timings.totalMs},
                          {"drawCalls", timings.mostDrawCalls}});
}

void stats(Driver& driver, Request& request) {
    const Stats stats = driver.stats();
    request.reply.update({{"objects", stats.objects},
                          {"kinds", stats.kinds},
                          {"keptPictures", stats.keptPictures},
                          {"textureBytes", stats.textureBytes},
                          {"peakRssKb", stats.peakRssKb}});
}

/// The screens and popups on show, joined, as a picture's caption.
std::string caption() {
    // Screens come before popups: a screen A under popups B and C reads "A+B+C".
    const Look look = Look::take();
    std::string joined;
    for (const auto* kinds : {&look.screens, &look.popups}) {
        for (const std::string& kind : *kinds) {
            joined += (joined.empty() ? "" : "+") + kind;
        }
    }
    return joined.empty() ? "nothing" : joined;
}

void film(Driver& driver, Request& request) {
    // Without arguments the driver gets an empty folder, an interval of 0 and no caption function.
    if (!request.hasMore()) {
        driver.film({}, 0, {});
        return;
    }
    const std::string folder = request.word();
    // Passes caption itself, not its result, so the text is made from the look at the time of each
    // call. An interval shorter than one frame is refused.
    driver.film(folder, request.hasMore() ? request.number(MainLoop::FRAME_MS) : DEFAULT_FILM_MS, caption);
}

using Handler = void (*)(Driver&, Request&);

// Ignores the request, so words after such a command have no effect.
template <void (Driver::*action)()>
void plain(Driver& driver, Request&) {
    (driver.*action)();
}

// A new command needs just an entry here. The lambdas capture nothing, which is what lets them
// convert to Handler.
const std::map<std::string, Handler> COMMANDS{
    {"put", put},
    {"launch", plain<&Driver::launch>},
    {"advance", [](Driver& driver, Request& request) { driver.advance(request.number(0)); }},
    {"tap", [](Driver& driver, Request& request) { driver.tap(request.point()); }},
    {"press", touch<&Driver::press>},
    {"move", touch<&Driver::move>},
    {"release", touch<&Driver::release>},
    {"key", key},
    {"background", plain<&Driver::background>},
    {"foreground", plain<&Driver::foreground>},
    {"resize", resize},
    {"invoke", [](Driver& driver, Request& request) { driver.invoke(request.rest()); }},
    {"network",
     [](Driver& driver, Request& request) {
         driver.setNetwork(request.choice<bool>({{"on", true}, {"off", false}}));
     }},
    {"lose-context", plain<&Driver::loseContext>},
    {"purchases", purchases},
    {"ads", ads},
    {"store", [](Driver& driver, Request& request) { request.reply["data"] = driver.stored(request.word()); }},
    {"look", [](Driver&, Request& request) { request.reply.update(Look::take().toJson()); }},
    {"log", log},
    {"screenshot", [](Driver& driver, Request& request) { driver.screenshot(request.rest()); }},
    {"frames", frames},
    {"film", film},
    {"step", [](Driver&, Request& request) { startStepAfter(request.count()); }},
    {"taught", [](Driver&, Request&) { skipGemsIntroduction(); }},
    {"solve",
     [](Driver& driver, Request& request) {
         Player player(driver);
         if (!player.solve()) {
             throw DriveError("a popup came over the grid: " + scene::describe(Look::take().popups));
         }
         request.reply["moves"] = player.lastMoves();
     }},
    {"play",
     [](Driver& driver, Request& request) {
         Player player(driver);
         // Read before the optional second count, which has to reach the player before play()
         // starts: "play 5 2" aims with 2, then plays 5.
         const int steps = request.count();
         if (request.hasMore()) {
             player.aimAtBonusPages(request.count());
         }
         request.reply["won"] = player.play(steps);
         request.reply["lessons"] = player.lessons();
         request.reply["moves"] = player.lastMoves();
     }},
    {"monkey",
     [](Driver& driver, Request& request) {
         // Kept in a local so that it is read before the optional last argument, which is 1 when
         // left out.
         const int inputs = request.count();
         monkey(driver, inputs, request.hasMore() ? static_cast<unsigned>(request.count()) : 1);
     }},
    {"reach",
     [](Driver& driver, Request& request) {
         using enum Player::Place;
         Player player(driver);
         player.reach(request.choice<Player::Place>(
             {{"map", Map}, {"home", Home}, {"grid", Grid}, {"popup", Popup}, {"gift", Gift}}));
         request.reply["moves"] = player.lastMoves();
     }},
    {"progress",
     [](Driver&, Request& request) {
         request.reply.update({{"won", Player::stepsWon()},
                               {"spots", Player::spotsWon()},
                               {"mapsDone", Player::mapsCompleted()},
                               {"pagesDone", Player::pagesCompleted()},
                               {"boxesOpen", Player::boxesOpened()},
                               {"noneLeft", Player::noneLeft()}});
     }},
    {"log-writes", [](Driver& driver, Request& request) { driver.logWrites(request.rest()); }},
    {"offer", [](Driver& driver, Request& request) { showOffer(driver, request.word()); }},
    {"kill-after-writes", [](Driver& driver, Request& request) { driver.killAfterWrites(request.count()); }},
    {"kill-after-ms", [](Driver& driver, Request& request) { driver.killAfterMs(request.number(0)); }},
    {"clock", [](Driver& driver, Request& request) { request.reply["ms"] = driver.clockMs(); }},
    {"gems", [](Driver&, Request& request) { setGems(request.count()); }},
    {"disk",
     [](Driver& driver, Request& request) {
         driver.setDiskFull(request.choice<bool>({{"full", true}, {"free", false}}));
     }},
    {"stats", stats},
    {"quit", plain<&Driver::quit>},
};

}

std::string answer(Driver& driver, std::string_view line) {
    // Each answer names the command that it answers, so that a caller tells an answer out of step from its own.
    const std::string command(trimmed(line));
    // The request is read inside the try, so an empty line or an unknown command is answered like
    // any other failure.
    try {
        Request request(line);
        request.choice(COMMANDS)(driver, request);
        // Set after the handler has run, and holds the whole trimmed line, arguments included.
        request.reply["command"] = command;
        return json::write(request.reply);
    } catch (const std::exception& error) {
        // Built afresh, so fields that the handler had already added are left out; what it had
        // already done to the game stays done. "tap 10" fails on its missing y before the driver
        // is called.
        return json::write({{"ok", false}, {"error", error.what()}, {"command", command}});
    }
}

}
