/*
 * Holds the functions that expressions can call, in a table from name to argument limits and body.
 * callFunction() checks the number of arguments against the limits before it runs a body, so
 * bodies read their required arguments by index without checking. The results are plain values:
 * numbers, words, colour texts, or path data in SVG notation. Nothing here is random, as chance is
 * derived from a hash of the seeds, and the only state is a cache of parsed lines for each thread.
 */
#include "pack/source/Functions.h"

#include "pack/base/Cache.h"
#include "pack/draw/Color.h"
#include "pack/source/Node.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <fmt/format.h>
#include <numbers>

namespace quarrow::pack {
namespace {

// Expressions give angles in degrees while the standard functions take radians, so sin(90) gives
// 1.
constexpr double DEGREE = std::numbers::pi / 180;
// The upper limit for functions that take a list of any length.
constexpr std::size_t MANY = 1000;

// Only refers to the caller's vector, so it is cheap to pass by value but must not outlive the
// call. Values are converted when they are read. The index is not checked: an optional argument
// has to be read through numberOr().
struct Arguments {
    double operator[](std::size_t index) const { return values[index].number(); }
    double numberOr(std::size_t index, double fallback) const {
        return index < values.size() ? (*this)[index] : fallback;
    }
    Color color(std::size_t index) const { return Color::parse(values[index].text()); }
    std::string text(std::size_t index) const { return values[index].text(); }
    std::string joined() const {
        std::string all;
        for (const Value& value : values) {
            // The comma keeps different seeds apart: 1 and 23 give "1,23", but 12 and 3 give
            // "12,3".
            all += (all.empty() ? "" : ",") + value.text();
        }
        return all;
    }

    const std::vector<Value>& values;
};

// Both limits are inclusive. The body is a plain function pointer, so a lambda in the table cannot
// capture anything.
struct Function {
    std::size_t fewest;
    std::size_t most;
    Value (*body)(Arguments);
};

/// The same number from 0 up to 1 for the same seeds, every time and everywhere.
double chance(const std::string& seeds) {
    // Seven hex digits are 28 bits, so the largest value, 268435455, is divided by 268435456 and
    // stays below 1. The digits 8000000 give 0.5.
    return static_cast<double>(std::stoul(hashOf(seeds).substr(0, 7), nullptr, 16)) / (1 << 28);
}

Value wordAt(Arguments a) {
    const auto words = split(a.text(0));
    if (words.empty()) {
        throw std::runtime_error("at() got an empty list");
    }
    const auto count = std::ssize(words);
    // Wraps around in both directions. With three words, index 3 gives the first, and -1 becomes
    // -1 + 3 = 2, the last. The second remainder brings an index that was not negative back into
    // range.
    return words[static_cast<std::size_t>((static_cast<long>(std::floor(a[1])) % count + count) % count)];
}

/// What follows the first occurrence of a mark, or the whole text if there is none.
Value textAfter(Arguments a) {
    const std::string text = a.text(0), mark = a.text(1);
    // With the mark ".", "a.b.c" gives "b.c".
    const auto at = text.find(mark);
    return at == std::string::npos ? text : text.substr(at + mark.size());
}

std::string point(double x, double y) {
    return numberText(x) + " " + numberText(y);
}

Value boxPath(Arguments a) {
    // The radius is cut to half of the shorter side, or the corners would overlap: a box of 100 by
    // 20 with a radius of 30 gets 10.
    const double x = a[0], y = a[1], w = a[2], h = a[3], r = std::min({a.numberOr(4, 0), w / 2, h / 2});
    // The last flag of an SVG arc is the sweep. With y pointing down, 1 turns clockwise, which is
    // the way the outline runs from the top left.
    const auto arc = [r](double toX, double toY) { return "A" + point(r, r) + " 0 0 1 " + point(toX, toY); };
    return "M" + point(x + r, y) + "L" + point(x + w - r, y) + arc(x + w, y + r) + "L" + point(x + w, y + h - r) +
           arc(x + w - r, y + h) + "L" + point(x + r, y + h) + arc(x, y + h - r) + "L" + point(x, y + r) +
           arc(x + r, y) + "Z";
}

Value discPath(Arguments a) {
    // Drawn as two halves, from the leftmost point to the rightmost and back, because SVG leaves
    // out an arc that ends where it starts. The fourth argument is the vertical radius, and
    // without it the disc is a circle.
    const std::string arc = "A" + point(a[2], a.numberOr(3, a[2])) + " 0 1 1 ";
    return "M" + point(a[0] - a[2], a[1]) + arc + point(a[0] + a[2], a[1]) + arc + point(a[0] - a[2], a[1]) + "Z";
}

Value starPath(Arguments a) {
    const int corners = 2 * static_cast<int>(a.numberOr(4, 5));
    std::string path;
    for (int i = 0; i < corners; ++i) {
        // Even corners use the third argument as radius and odd ones the fourth. Corner 0 points
        // straight up, and five points make ten corners, 36 degrees apart.
        const double radius = a[i % 2 ? 3 : 2], angle = 360 * DEGREE * i / corners;
        path += (i ? "L" : "M") + point(a[0] + radius * std::sin(angle), a[1] - radius * std::cos(angle));
    }
    return path + "Z";
}

/// A smooth line from left to right through `bumps` points that stray from `y` by chance.
Value ridgePath(Arguments a) {
    // At least one bump, since the step is divided by it.
    const int bumps = std::max(1, static_cast<int>(a[4]));
    const double step = (a[1] - a[0]) / bumps;
    const auto height = [&](int i) {
        // Points lie in turn below and above the line, by a quarter up to the whole of the fourth
        // argument: 10 to 40 for 40. The same index always gives the same height, so each curve
        // starts where the last one ended.
        return a[2] + (i % 2 ? -1 : 1) * a[3] * (0.25 + 0.75 * chance(fmt::format("{},{}", a.text(5), i)));
    };
    std::string path = "M" + point(a[0], height(0));
    for (int i = 1; i <= bumps; ++i) {
        const double x = a[0] + i * step;
        // Each control point is level with its own end of the curve, so the line is horizontal at
        // every joint and has no kinks. With a step of 100 they are 45 and 55 behind the start.
        path += "C" + point(x - step * 0.55, height(i - 1)) + " " + point(x - step * 0.45, height(i)) + " " +
                point(x, height(i));
    }
    return path;
}

using Point = std::complex<double>;
using Segments = std::vector<std::pair<Point, Point>>;

/// From lines written "x y x y ...; x y ...". A line may be a single point.
const Segments& segmentsOf(const std::string& lines) {
    // A landscape asks about the same long road for each of its trees.
    thread_local std::map<std::string, Segments> known;
    // Each thread has its own map, so no lock is needed. Entries are never removed and a std::map
    // does not move them, so the returned reference stays valid as others are added.
    if (const auto found = known.find(lines); found != known.end()) {
        return found->second;
    }

    Segments segments;
    for (const std::string& line : split(lines, ";")) {
        const auto words = split(line, " ,");
        const auto point = [&](std::size_t i) { return Point(Value(words[i]).number(), Value(words[i + 1]).number()); };
        for (std::size_t i = 0; i + 1 < words.size(); i += 2) {
            // The first point becomes a segment of no length, which lets a single point count as a
            // line. "0 0 10 0 10 5" gives (0,0) to itself, then to (10,0), then to (10,5).
            segments.emplace_back(point(i == 0 ? 0 : i - 2), point(i));
        }
    }
    return known[lines] = std::move(segments);
}

double dot(Point a, Point b) {
    return a.real() * b.real() + a.imag() * b.imag();
}

/// Infinite if there are no segments.
double distanceTo(const Segments& segments, Point point) {
    double nearest = std::numeric_limits<double>::infinity();
    for (const auto& [start, end] : segments) {
        const Point along = end - start, away = point - start;
        // How far along the segment the nearest point lies, kept between its ends. From (0,0) to
        // (10,0), the point (13,4) gives 1.3, cut to 1, and so a distance of 5. A segment of no
        // length would divide zero by zero.
        const double share = along == Point() ? 0 : std::clamp(dot(away, along) / dot(along, along), 0., 1.);
        // Compares squares, so that one root at the end is enough.
        nearest = std::min(nearest, dot(away - along * share, away - along * share));
    }
    return std::sqrt(nearest);
}

/// The place within a box that is furthest from some lines, and how far that is: "x y distance".
Value roomiestPlace(Arguments a) {
    // Only places on this grid are tried, counted from the top left: a width of 40 is tried at 0,
    // 16 and 32. Among equals the first one wins, row by row.
    constexpr double STEP = 16;
    const Segments& segments = segmentsOf(a.text(4));
    const double left = a[0], top = a[1], right = a[2], bottom = a[3];
    Point best(left, top);
    double room = 0;
    for (double y = top; y <= bottom; y += STEP) {
        for (double x = left; x <= right; x += STEP) {
            if (const double distance = distanceTo(segments, {x, y}); distance > room) {
                std::tie(best, room) = std::pair(Point(x, y), distance);
            }
        }
    }
    return point(best.real(), best.imag()) + " " + numberText(room);
}

// clang-format off
const std::map<std::string, Function> FUNCTIONS = {
    {"min",   {2, 2, [](Arguments a) -> Value { return std::min(a[0], a[1]); }}},
    {"max",   {2, 2, [](Arguments a) -> Value { return std::max(a[0], a[1]); }}},
    {"abs",   {1, 1, [](Arguments a) -> Value { return std::abs(a[0]); }}},
    {"floor", {1, 1, [](Arguments a) -> Value { return std::floor(a[0]); }}},
    {"round", {1, 1, [](Arguments a) -> Value { return std::round(a[0]); }}},
    {"sqrt",  {1, 1, [](Arguments a) -> Value { return std::sqrt(a[0]); }}},
    {"pow",   {2, 2, [](Arguments a) -> Value { return std::pow(a[0], a[1]); }}},
    {"sin",   {1, 1, [](Arguments a) -> Value { return std::sin(a[0] * DEGREE); }}},
    {"cos",   {1, 1, [](Arguments a) -> Value { return std::cos(a[0] * DEGREE); }}},
    {"rand",  {1, MANY, [](Arguments a) -> Value { return chance(a.joined()); }}},

    {"at",    {2, 2, wordAt}},
    {"count", {1, 1, [](Arguments a) -> Value { return static_cast<double>(split(a.text(0)).size()); }}},
    {"among", {2, 2, [](Arguments a) -> Value { return isAmong(a.text(0), a.text(1)); }}},
    {"after", {2, 2, textAfter}},
    {"pad",   {2, 2, [](Arguments a) -> Value { return fmt::format("{:0>{}}", a.text(0), static_cast<int>(a[1])); }}},

    {"mix",        {3, 3, [](Arguments a) -> Value { return a.color(0).mixed(a.color(1), a[2]).text(); }}},
    {"lighter",    {1, 2, [](Arguments a) -> Value { return a.color(0).lighter(a.numberOr(1, 0.3)).text(); }}},
    {"darker",     {1, 2, [](Arguments a) -> Value { return a.color(0).darker(a.numberOr(1, 0.25)).text(); }}},
    {"vertical",   {2, MANY, [](Arguments a) -> Value { return "vertical(" + a.joined() + ")"; }}},
    {"horizontal", {2, MANY, [](Arguments a) -> Value { return "horizontal(" + a.joined() + ")"; }}},
    {"radial",     {2, MANY, [](Arguments a) -> Value { return "radial(" + a.joined() + ")"; }}},

    {"box",   {4, 5, boxPath}},
    {"disc",  {3, 4, discPath}},
    {"star",  {4, 5, starPath}},
    {"ridge", {6, 6, ridgePath}},

    {"distance", {3, 3, [](Arguments a) -> Value { return distanceTo(segmentsOf(a.text(2)), {a[0], a[1]}); }}},
    {"roomiest", {5, 5, roomiestPlace}},
};
// clang-format on

}

Value callFunction(const std::string& name, const std::vector<Value>& arguments) {
    const auto found = FUNCTIONS.find(name);
    if (found == FUNCTIONS.end()) {
        throw std::runtime_error("unknown function " + name);
    }
    const Function& function = found->second;
    // The bodies depend on this check for every index they read without a fallback.
    if (arguments.size() < function.fewest || arguments.size() > function.most) {
        throw std::runtime_error(fmt::format("{}() cannot take {} argument(s)", name, arguments.size()));
    }
    return function.body({arguments});
}

}
