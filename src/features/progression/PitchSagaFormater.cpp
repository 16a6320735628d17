/*
 * Turns a pitch number into the picture, title, description, button label and log id of a popup
 * that points the player to one quest or the other. All the words sit in one constant table, and
 * every accessor goes through pitchOf() to find its row. The table is indexed by the enum, so a
 * new Type needs its row at the same position. Texts are stored untranslated and looked up when
 * they are needed.
 */
#include "features/progression/PitchSagaFormater.h"

#include "features/progression/QuestStyle.h"
#include "lumo/i18n/Translate.h"

#include <array>

namespace quarrow::inline features {
namespace {

// One row of the table. Its texts are literals that last for the whole run, so views into them
// stay valid after the formater is gone.
struct Pitch {
    std::string_view logId;
    const char* title;
    const char* button;
    std::string_view description;
    // Left out in most rows, which then steer towards the legendary quest or hand out keys.
    bool isRescue = false;
};

// N_ only marks a text for the translators; _() must still be applied where it is shown.
constexpr const char* GO_LEGENDARY = N_("Go to Legendary Quest");
constexpr const char* PLAY_LEGENDARY = N_("Play Legendary Quest");
constexpr const char* GO_MAIN = N_("Go to Main Quest");
constexpr const char* LEGEND_TITLE = N_("You have what it takes to be a Legend!");
constexpr const char* LEGEND_TEXT =
    N_("Thanks to your solving skills, you've unlocked the LEGENDARY QUEST! With more challenging Grids, this mode is "
       "certainly more suitable to your skill level. Try it now!");
constexpr const char* FINISHED_TITLE = N_("Current Main Quest episodes finished!");

/// In the order of PitchSagaFormater::Type.
constexpr auto PITCHES = std::to_array<Pitch>({
    {"urgtrly", LEGEND_TITLE, GO_LEGENDARY, LEGEND_TEXT},
    {"rlyptch", LEGEND_TITLE, GO_LEGENDARY, LEGEND_TEXT},
    {"prdptch", N_("You really are a great puzzle solver!"), PLAY_LEGENDARY,
     N_("Accept a challenge better suited to your skill and have more fun: take on Legendary!")},
    {"prdnsst", N_("Your grid-solving skills are impressive!"), PLAY_LEGENDARY,
     N_("The Legendary Quest offers a new adventure full of more challenging content, for even more fun and excitement "
        "at your skill level!")},
    {"dntfgt1", N_("The Legendary Quest awaits you!"), GO_LEGENDARY,
     N_("Playing in Main Quest is cool, but pursuing your journey on Legendary Quest will give you more fun and a "
        "greater challenge ;)")},
    {"dntfgt2", N_("Jump back onto Legendary Quest!"), GO_LEGENDARY,
     N_("Give your Legendary journey a second chance for more fun and challenge :) Pay a little visit!")},
    {"mqstfn1", FINISHED_TITLE, PLAY_LEGENDARY,
     N_("You’ve played through the Main Quest content for now, but there’s still more! Continue your adventure with "
        "the Legendary Quest episodes!")},
    {"mqstfn2", FINISHED_TITLE, PLAY_LEGENDARY,
     N_("You’ve played through the Main Quest content for now, but you still have more challenge left in the Legendary "
        "Quest! Go for it now!")},
    {"", LEGEND_TITLE, GO_LEGENDARY, LEGEND_TEXT},
    {"givkeys", N_("You’ve got keys!"), N_("Claim Keys"), ""},
    {"badstrt", N_("Feeling a bit stuck on Legendary?"), GO_MAIN,
     N_("Why not get some more practice on the Main Quest before you tackle the challenge again, you'll improve your "
        "solving skills in no time :)"),
     true},
    {"avgfrgt", N_("Slowing down on Legendary?"), GO_MAIN,
     N_("Play through more of Main Quest to polish your solving skills. Then come take another shot at the Legendary "
        "Quest! :)"),
     true},
});

// The range is tested on the signed number before the cast, because a negative one would become a
// huge index. With twelve rows, 11 finds the last one, while -1 and 12 both fall back to the
// LEGACY row, with its log id.
const Pitch& pitchOf(int type) {
    const bool known = type >= 0 && type < std::ssize(PITCHES);
    return PITCHES[static_cast<std::size_t>(known ? type : PitchSagaFormater::LEGACY)];
}

}

// The base is built before _type is set, so the table is read through the parameter here. Type 10,
// for example, is a rescue row and gets the main quest's picture. An empty description skips the
// translation lookup. The number is kept as given, so type() can return one that has no row.
PitchSagaFormater::PitchSagaFormater(int type)
    : PictoLoaderFormater(QuestStyle::picto(pitchOf(type).isRescue ? "mb_62_pitch_main" : "mb_62_pitch_legendary"),
                          {.title = _(pitchOf(type).title),
                           .description = pitchOf(type).description.empty() ? "" : _(pitchOf(type).description),
                           .useCloseButton = false}),
      _type(type) {}

bool PitchSagaFormater::isRescue() const {
    return pitchOf(_type).isRescue;
}

std::string PitchSagaFormater::buttonLabel() const {
    return _(pitchOf(_type).button);
}

std::string_view PitchSagaFormater::logId() const {
    return pitchOf(_type).logId;
}

}
