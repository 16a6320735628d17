/*
 * Checks the value helpers of the platform core with fixed inputs: number conversion and text,
 * UTF-8, matrices and JSON. The cases share no state and need no running game, so they may run in
 * any order. The inputs lean towards the edges, such as values out of range, broken bytes and text
 * that is cut short, where a helper must still give a defined result. The last case measures
 * processor time instead of comparing results.
 */
#include "platform/core/Geometry.h"
#include "platform/core/Json.h"
#include "platform/core/Numbers.h"
#include "platform/core/Utf8.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <ctime>
#include <string>

namespace quarrow {
namespace {

// A fraction is cut towards zero, and a whole value out of range wraps modulo 2^32: 2^31 becomes
// INT32_MIN and 2^32 + 5 becomes 5. The largest double is a multiple of 2^32 and so gives 0, as
// NaN and infinity do.
TEST(Numbers, ConversionsAreDefinedForEveryValue) {
    constexpr double LARGEST = std::numeric_limits<double>::max();
    const std::pair<double, int> cases[] = {{-3.9, -3},        {0x1p31, INT32_MIN}, {0x1p32 + 5, 5},
                                            {std::nan(""), 0}, {LARGEST, 0},        {-HUGE_VAL, 0}};
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(toInt32(value), expected) << value;
    }
    // The 64-bit conversion holds at its limit where the 32-bit one wraps.
    EXPECT_EQ(toInt64(LARGEST), INT64_MAX);
    // A tie goes towards positive infinity, so -2.5 gives -2 and not -3.
    EXPECT_EQ(roundHalfUp(-2.5), -2);
    // This is the largest double below one half. Adding 0.5 to it rounds to 1.0, so a plain
    // floor(x + 0.5) would wrongly give 1.
    EXPECT_EQ(roundHalfUp(0.49999999999999994), 0);
}

TEST(Numbers, ReadsAndWritesTexts) {
    EXPECT_EQ(parseNumber(" +1.5e2 "), 150);
    EXPECT_EQ(parseNumber("0xFF"), 255);
    for (const char* text : {"", "12px", "1,5", "nan"}) {
        EXPECT_FALSE(parseNumber(text)) << text;
    }
    EXPECT_EQ(parseLeadingInteger("-12.9px"), -12);
    EXPECT_EQ(numberToText(1e20), "100000000000000000000");
    // The text carries just enough digits to read back as the same double and fills up with zeros,
    // so it ends in 400 where the exact value ends in 392.
    EXPECT_EQ(numberToText(-955282973525019392.0), "-955282973525019400");
    EXPECT_EQ(numberToText(0.1 + 0.2), "0.30000000000000004");
}

TEST(Utf8, CountsCharactersAndSurvivesBadBytes) {
    // The four characters take 1, 2, 3 and 4 bytes, so a count of bytes would give 10 and not 4.
    const std::string text = "aé€𝄞";
    EXPECT_EQ(utf8::length(text), 4);
    // The last argument is a count of characters, not an end: three characters from index 1.
    EXPECT_EQ(utf8::slice(text, 1, 3), "é€𝄞");
    EXPECT_EQ(utf8::slice(text, 9), "");
    // The overlong pair C0 80 and the cut-off sequence E2 82 each become a single replacement
    // character, and the good byte between them is kept.
    EXPECT_EQ(utf8::decode("\xC0\x80z\xE2\x82"), U"\uFFFDz\uFFFD");
}

TEST(Geometry, MatricesComposeAndInvert) {
    // The steps apply from left to right: (3, 4) scales to (6, -4), turns to (4, 6) and moves to
    // (14, 6).
    const Matrix matrix =
        Matrix::scaling(2, -1).then(Matrix::rotation(Angle::fromDegrees(90))).then(Matrix::translation(10, 0));
    EXPECT_NEAR(matrix.apply(Point{3, 4}).distanceTo({14, 6}), 0, 1e-9);
    EXPECT_NEAR(matrix.inverted().apply(Point{14, 6}).distanceTo({3, 4}), 0, 1e-9);
    // Mirroring swaps the left and right edges, 1 and 3 becoming -2 and -6, and the result is
    // still given with a positive width.
    EXPECT_EQ(Matrix::scaling(-2, 1).apply(Rect{1, 1, 2, 3}), (Rect{-6, 1, 4, 3}));
}

TEST(Json, ReadsAnyShapeWithoutThrowing) {
    const Json record = json::parse(R"({"count": "12", "list": [0]})").value();
    EXPECT_EQ(json::integer(json::field(record, "count")), 12);
    // A lookup of the wrong kind, by name in a list or by index in an object, yields nothing
    // instead of throwing.
    EXPECT_FALSE(json::number(json::field(json::field(record, "list"), "count")));
    EXPECT_TRUE(json::element(record, 0).is_null());
    EXPECT_FALSE(json::parse("{\"cut"));
    // The explicit length keeps the zero byte and what follows it in the string, so a parser that
    // stopped at the zero would accept the leading {}.
    EXPECT_FALSE(json::parse(std::string("{}\0{\"cut", 7)));
    EXPECT_FALSE(json::parse(std::string(5000, '[') + std::string(5000, ']')));
}

TEST(Json, AnObjectIsRecognisedWithoutBuildingItExactlyWhereParsingGivesOne) {
    // The object itself is one level, so nested(100) holds 99 lists inside one another.
    const auto nested = [](int depth) {
        return "{\"a\":" + std::string(depth - 1, '[') + std::string(depth - 1, ']') + "}";
    };
    const std::string texts[] = {"{}",        " {\"a\": [1, {\"b\": null}]} ",
                                 "[]",        "3",
                                 "{\"cut",    std::string("{}\0{", 4),
                                 "{} {}",     "",
                                 nested(100), nested(101),
                                 "{\"a\":1,}"};
    for (const std::string& text : texts) {
        const std::optional<Json> parsed = json::parse(text);
        // The expected answer comes from the parser itself, so the quick check and the full parse
        // cannot drift apart, whatever the parser accepts.
        EXPECT_EQ(json::isObjectText(text), parsed && parsed->is_object()) << text.substr(0, 20);
    }
}

TEST(Json, AnObjectKeepsItsOrderAndFindsEachMemberWhateverItsSize) {
    for (const int count : {3, 40}) {
        Json object = Json::object();
        // The keys go in from the highest down, so the order of insertion differs from a sorted
        // one.
        for (int i = count; i > 0; --i) {
            object[std::to_string(i)] = i;
        }
        // Writing to a key that exists changes its value but neither its place nor the size.
        object["2"] = "two";
        ASSERT_EQ(object.begin().key(), std::to_string(count)) << count;
        EXPECT_EQ(object.size(), std::size_t(count));
        EXPECT_EQ(object["2"], "two");
        EXPECT_EQ(std::prev(object.end()).key(), "1");

        Json copy = object;
        object.erase("1");
        object.erase(std::to_string(count));
        EXPECT_FALSE(object.contains("1"));
        EXPECT_EQ(object.begin().key(), std::to_string(count - 1));
        // With both ends erased, the members between must still be found by name. The loop starts
        // at 3 because "2" now holds a text, and for a count of 3 it has nothing to do.
        for (int i = 3; i < count; ++i) {
            ASSERT_EQ(object.at(std::to_string(i)), i) << count;
        }
        object["new"] = 0;
        EXPECT_EQ(std::prev(object.end()).key(), "new");
        EXPECT_EQ(copy.size(), std::size_t(count));
        EXPECT_EQ(copy["1"], 1);
        EXPECT_EQ(Json::parse(copy.dump()), copy);
    }
    // Of two members with one name, the later value wins in the place of the earlier.
    EXPECT_EQ(Json::parse(R"({"b": 1, "a": 2, "b": 3})").dump(), R"({"b":3,"a":2})");
}

TEST(Json, ReadingAnObjectTakesTimeInProportionToItsMembers) {
    const auto secondsToRead = [](int members) {
        std::string text = "{";
        for (int i = 0; i < members; ++i) {
            text += (i ? ",\"" : "\"") + std::to_string(i) + "\":0";
        }
        text += "}";
        // The time of this thread alone, so that other work on the machine weighs little.
        const auto now = [] {
            timespec time{};
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
            return double(time.tv_sec) + double(time.tv_nsec) * 1e-9;
        };
        // The quickest of five runs counts, being the one least disturbed.
        double best = HUGE_VAL;
        for (int run = 0; run < 5; ++run) {
            const double start = now();
            const auto parsed = json::parse(text);
            best = std::min(best, now() - start);
            EXPECT_EQ(parsed->size(), std::size_t(members));
        }
        return best;
    };
    // Eight times the members: eight times the time by a hash, sixty-four by a search from the front.
    EXPECT_LT(secondsToRead(32'000) / secondsToRead(4'000), 30);
}

}
}
