/*
 * Checks translation catalogues, letter case beyond ASCII, and dates in two time zones. The
 * catalogue tests compile real files with msgfmt into a temporary package, install them through
 * the shared reader and advance a frame before the result shows. Completion and failure events go
 * into one list, and reported problems are taken at the end of a test. The calendar tests hang on
 * one moment that falls on different days in UTC and in the local zone.
 */
#include "platform/core/LaunchOptions.h"
#include "platform/files/FileIo.h"
#include "platform/locale/Calendar.h"
#include "platform/locale/CatalogueReader.h"
#include "platform/locale/LetterCase.h"
#include "support/RuntimeTest.h"
#include "support/SmallPackage.h"

#include <fmt/format.h>

namespace quarrow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class CatalogueReaderTest : public RuntimeTest {
protected:
    CatalogueReaderTest() {
        // "app:/locales/" is looked up in this directory, so install() finds what compile() has
        // written.
        LaunchOptions::current().packageDir = package.path();
        for (const auto& type : {CatalogueReader::COMPLETE, CatalogueReader::FAILED}) {
            reader.on(type, owner(), [this, type] { events.emplace_back(type.name()); });
        }
    }

    // Writes the entries as gettext source and returns the compiled catalogue. The order is the
    // byte order of its numbers, "little" or "big", and msgfmt has to be installed on the machine.
    std::filesystem::path compile(const std::string& locale, const std::string& entries, const char* order) {
        const auto source = package.path() / "source.po";
        auto file = package.path() / "locales" / locale / "LC_MESSAGES/classic.mo";
        std::filesystem::create_directories(file.parent_path());
        // The entry with the empty msgid is the gettext header; its charset tells msgfmt how to
        // read the accented letters.
        writeFile(source, asBytes(R"(msgid "" msgstr "Content-Type: text/plain; charset=UTF-8\n" )" + entries));
        const auto command = fmt::format("msgfmt --endianness={} -o '{}' '{}'", order, file.string(), source.string());
        EXPECT_EQ(std::system(command.c_str()), 0);
        return file;
    }

    void install(const char* locale) { reader.install("classic", "app:/locales/", locale); }

    SmallPackage package;
    CatalogueReader& reader = CatalogueReader::instance();
    std::vector<std::string> events;
};

TEST_F(CatalogueReaderTest, TranslatesOnceInstalledAndTheLastRequestWins) {
    compile("fr_FR", R"(msgid "Life" msgstr "Vie" msgid "a\nb" msgstr "é\nè")", "little");
    compile("de_DE", R"(msgid "Life" msgstr "Leben")", "big");
    install("fr_FR");
    // Installing takes effect with a later frame, so until then the text comes back as it was
    // given.
    EXPECT_EQ(reader.translate("Life"), "Life");
    advanceFrames(1);
    EXPECT_EQ(reader.translate("a\nb"), "é\nè");
    EXPECT_EQ(reader.translate("Gems"), "Gems");
    // The catalogue's header is stored under the empty text and must not come out as a
    // translation.
    EXPECT_EQ(reader.translate(""), "");

    install("fr_FR");
    // Replaces the request made just before it in the same frame. That one never completes, which
    // is why two events are expected after three installs.
    install("de_DE");
    advanceFrames(1);
    EXPECT_EQ(reader.translate("Life"), "Leben");
    // The German catalogue takes the place of the French one instead of adding to it.
    EXPECT_EQ(reader.translate("a\nb"), "a\nb");
    EXPECT_THAT(events, ElementsAre("complete", "complete"));
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("untranslated: \"Gems\""), HasSubstr("untranslated: \"a\nb\"")));
}

// A text that reached no catalogue stays in English whatever the language, so the player meets it untranslated.
TEST_F(CatalogueReaderTest, TellsOnceOfATextThatATranslationsCatalogueDoesNotHold) {
    compile("fr_FR", R"(msgid "Life" msgstr "Vie")", "little");
    // Asked before any catalogue is installed, the text is not reported, and this does not use up
    // its one report later.
    EXPECT_EQ(reader.translate("Well done!"), "Well done!");
    install("fr_FR");
    advanceFrames(1);
    for (int twice = 0; twice < 2; ++twice) {
        EXPECT_EQ(reader.translate("Well done!"), "Well done!");
        // A text that is already in the language, as the game data's are.
        EXPECT_EQ(reader.translate("Vie"), "Vie");
        EXPECT_EQ(reader.translate("Life"), "Vie");
        // Nothing in a blank or a number could be in another language.
        EXPECT_EQ(reader.translate(" "), " ");
        EXPECT_EQ(reader.translate("12 : 30"), "12 : 30");
    }
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("do not hold is shown untranslated: \"Well done!\"")));
}

TEST_F(CatalogueReaderTest, AFailureKeepsTheInstalledCatalogue) {
    Bytes file = readFile(compile("fr_FR", R"(msgid "Life" msgstr "Vie")", "little"));
    for (const char* locale : {"fr_FR", "xx_XX"}) {
        install(locale);
        advanceFrames(1);
    }
    // The size is cut by three bytes, so the data ends early while its beginning stays intact.
    file.resize(file.size() - 3);
    reader.installBytes(file);
    advanceFrames(1);
    EXPECT_THAT(events, ElementsAre("complete", "catalogueFailed", "catalogueFailed"));
    EXPECT_EQ(reader.translate("Life"), "Vie");
    // Each failure is told, a missing catalogue as a damaged one.
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("The translations into xx_XX cannot be read"),
                                            HasSubstr("The translations given cannot be read")));
}

TEST(LetterCaseTest, MapsBeyondAscii) {
    // "ß" becomes two letters, so the result can be longer than the text given.
    EXPECT_EQ(toUpperCase("schließen, été 1"), "SCHLIESSEN, ÉTÉ 1");
    EXPECT_EQ(toLowerCase("¡AÑO I"), "¡año i");
}

class CalendarTest : public RuntimeTest {
protected:
    // In this POSIX notation -1 means one hour ahead of UTC. Summer time runs from the last Sunday
    // of March to the last Sunday of October, and the rules need no time zone files.
    CalendarTest() { setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1); }
    // The zone belongs to the whole process, so later tests would otherwise run in this one.
    ~CalendarTest() override { setenv("TZ", "UTC", 1); }

    // Milliseconds since 1970: half past eleven at night on 29 February 2016 in UTC, and already 1
    // March in the local zone.
    static constexpr double LEAP_NIGHT = 1'456'788'600'250;
};

TEST_F(CalendarTest, ConvertsInBothZones) {
    const CalendarDate local{2016, 3, 1, 0, 30, 0, 250};
    EXPECT_EQ(CalendarDate::at(LEAP_NIGHT, TimeZone::Utc), (CalendarDate{2016, 2, 29, 23, 30, 0, 250}));
    EXPECT_EQ(CalendarDate::at(LEAP_NIGHT, TimeZone::Local), local);
    EXPECT_EQ(local.moment(TimeZone::Local), LEAP_NIGHT);
    EXPECT_EQ(local.weekday(), 2);
    // Day 0 of March counts back to the last day of February, the 29th in this year.
    EXPECT_EQ((CalendarDate{2016, 3, 0, 23, 30, 0, 250}.moment(TimeZone::Utc)), LEAP_NIGHT);
    // In July the zone is two hours ahead, so 02:00 local is midnight in UTC.
    EXPECT_EQ((CalendarDate{2016, 7, 1, 2}.moment(TimeZone::Local)), (CalendarDate{2016, 7, 1}.moment(TimeZone::Utc)));
    // Moments before 1970 round down to the earlier day, not towards zero.
    EXPECT_EQ(CalendarDate::at(-1, TimeZone::Utc), (CalendarDate{1969, 12, 31, 23, 59, 59, 999}));
    // A moment that is not a number gives the default date.
    EXPECT_EQ(CalendarDate::at(std::nan(""), TimeZone::Utc), CalendarDate{});
}

TEST_F(CalendarTest, FormatsForTheLanguage) {
    EXPECT_EQ(formatMediumDate(LEAP_NIGHT, "en", TimeZone::Utc), "Feb 29, 2016");
    EXPECT_EQ(formatMediumDate(LEAP_NIGHT, "de_DE", TimeZone::Local), "01.03.2016");
    EXPECT_EQ(formatShortTime(LEAP_NIGHT, "en", TimeZone::Utc), "11:30 PM");
    EXPECT_EQ(formatShortTime(LEAP_NIGHT, "fr", TimeZone::Utc), "23:30");
}

}
}
