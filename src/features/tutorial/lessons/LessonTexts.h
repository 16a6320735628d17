/*
 * Holds the English source texts of the tutorial as compile-time constants, from the grid lessons
 * and their mistakes to the boosters and the legendary quest. TutorialData.cpp draws on them for
 * its wording tables and its script steps, and picks there between the touch and the mouse wording
 * of a pair. A constant is still plain English: translation happens where a text is put to use, as
 * MistakeCase::getContextualMessage does with _(). Rewording a text therefore also changes the key
 * under which its translations are found.
 */
#pragma once

#include "lumo/i18n/Translate.h"

// What Velanne says. Each text is its own translation id; the lessons are written for someone who has never solved
// such a puzzle, so that they can solve a 5×5 on their own once the tutorial map is behind them.
namespace quarrow::inline features::LessonTexts {

// The grids of the tutorial map, in the order in which they teach.
inline constexpr const char* WELCOME_TOUCH =
    N_("Hello, explorer, I'm Velanne! The number beside a row says how many of its squares hide treasure. Tap the "
       "squares I show you to dig them up!");
// Differs from WELCOME_TOUCH in one verb. The two are separate translation ids, so a change to one
// has to be made in the other too; one of them lands in the table under 1101_3561.
inline constexpr const char* WELCOME_MOUSE =
    N_("Hello, explorer, I'm Velanne! The number beside a row says how many of its squares hide treasure. Click the "
       "squares I show you to dig them up!");
// Grid 3646 of the phone series takes this text over from 1101_3562, so the wording has to suit a
// phone as well as a tablet or a mouse.
inline constexpr const char* ONE_RUN = N_("A number is a run: that many squares side by side, with no gap between.");
// The smallest line for two runs is their sum plus one: runs of 1 and 2 need 1 + 1 + 2 = 4
// squares.
inline constexpr const char* TWO_RUNS =
    N_("Two numbers mean two runs, in the same order, with at least one empty square between them.");
inline constexpr const char* COLUMNS = N_("Columns have numbers too. Read them from the top down.");
// With its gap the pattern takes 1 + 1 + 3 = 5 squares. The grid that shows it, 1101_3566, is
// listed with a vertical hint direction in TutorialData.
inline constexpr const char* COLUMN_LIKE_ROW =
    N_("A column is solved just like a row: first the 1, a gap, then the 3.");
inline constexpr const char* TOGETHER = N_("Now read the rows and the columns together. Each one helps the other!");
inline constexpr const char* SHAPES = N_("With just these rules you can uncover all sorts of shapes. Well done!");
inline constexpr const char* YOUR_TURN =
    N_("Your turn! The numbers are the hints of each line. Look for the lines that are full.");
inline constexpr const char* FULL_LINES =
    N_("Start with the full lines: a 3 in a line of three squares fills all of it.");
inline constexpr const char* FULL_LINES_FIRST = N_("Full lines first. The rest falls into place around them.");
inline constexpr const char* ZERO_LINES = N_("A 0 means there is nothing to dig in that line: leave it empty.");
// The chosen one of this pair goes into the table under 1102_3571 and is also kept by TutorialData
// as its swipe wording. The grid has a matching entry among the swipe cells.
inline constexpr const char* SWIPE_TOUCH =
    N_("Quicker! Slide your finger across a whole line to fill it in one swipe.");
inline constexpr const char* SWIPE_MOUSE =
    N_("Quicker! Hold the button and drag across a whole line to fill it at once.");
inline constexpr const char* IN_ORDER = N_("Solve in order: the left column first, then the rows line up with it.");
inline constexpr const char* ROW_AND_COLUMN_OF_THREE = N_("Begin with the full row and the full column of 3.");
// Phone grid 3657 borrows whichever of the two ring texts was put into the first tablet series, so
// there is no separate phone wording to keep in step.
inline constexpr const char* RING_TOUCH =
    N_("One swipe around the edge solves this one. Keep your finger down and go all the way round!");
inline constexpr const char* RING_MOUSE =
    N_("One stroke around the edge solves this one. Hold the button down and go all the way round!");
inline constexpr const char* MIND_THE_GAPS = N_("Full lines first, and mind the gaps between the runs.");
inline constexpr const char* ROW_OF_FOUR = N_("On a grid of four, a 4 fills its whole row. Start there!");
inline constexpr const char* TOP_ROW_EMPTY = N_("The top row has a 0, so it stays empty.");
inline constexpr const char* GREY_SQUARES = N_("Grey squares are locked empty. They help you place the runs.");
// 1 + 1 + 2 = 4, so the runs have no room to move. The text serves three places: 1105_3374,
// 1120_3629 and phone grid 3662.
inline constexpr const char* ONE_GAP_TWO = N_("A 1, a gap and a 2 in four squares: there is only one way to fit them!");
// Makes sense only straight after ONE_GAP_TWO, whose pattern it refers to. On the phone two grids
// in a row, 3663 and 3664, take it.
inline constexpr const char* ONCE_MORE = N_("The same pattern once more. You've got this!");
// The mirror of ONE_GAP_TWO, 2 + 1 + 1 = 4. It belongs to 1120_3630 in the second tablet series,
// next to 1120_3629, which shows the pattern it turns round.
inline constexpr const char* TWO_GAP_ONE =
    N_("The four-square pattern again, the other way round: a 2, a gap, then a 1.");
inline constexpr const char* LINES_OF_FIVE = N_("A bigger grid, but an easy one: fill the lines of 5 first.");
// The pair differs in its last word alone, taps or clicks. Phone grid 3666 uses the choice made
// for 1106_3577.
inline constexpr const char* GREY_HINTS_TOUCH =
    N_("When a line is complete, its hints turn grey: it needs no more taps.");
inline constexpr const char* GREY_HINTS_MOUSE =
    N_("When a line is complete, its hints turn grey: it needs no more clicks.");
inline constexpr const char* COMPLETED_GUIDE = N_("Completed lines show you where the next squares go.");
inline constexpr const char* FROM_THE_LEFT = N_("Build each row from the left, as long as its number says.");
inline constexpr const char* TOP_THEN_DOWN = N_("Fill the top row, then build each column down from it.");
inline constexpr const char* FROM_THE_BORDERS = N_("Build from the borders, and let the completed lines guide you.");
// The sum behind the word "exactly" is 2 + 1 + 2 = 5; on a longer row the claim would not hold.
inline constexpr const char* ROW_TWO_TWO = N_("A 2, a gap and a 2 fill a row of five exactly.");
inline constexpr const char* ROW_THREE_ONE = N_("A 3, a gap and a 1 fill a row of five too.");
// A line of n runs needs at least n - 1 gaps. Here that is 3 squares and 2 gaps, which leaves no
// choice in a row of five.
inline constexpr const char* THREE_RUNS = N_("Three runs need two gaps: 1, gap, 1, gap, 1 fills five squares.");
inline constexpr const char* ROW_PATTERNS = N_("Read the pattern of each row before you dig.");
inline constexpr const char* COLUMN_TWO_TWO = N_("A 2, a gap and a 2 fill a column of five as well.");
inline constexpr const char* COLUMN_ONE_THREE = N_("A 1, a gap and a 3 fill a column of five.");
inline constexpr const char* NEW_SKILLS = N_("Use your new skills on the rows and the columns alike.");
inline constexpr const char* COLUMN_PRAISE = N_("Bravo! You read column patterns like a true explorer.");
inline constexpr const char* DESKTOP_TIP =
    N_("Tip: the right mouse button draws crosses, and the space bar switches to the cross tool.");
inline constexpr const char* CROSS_OUT = N_("Cross out every line with a 0, and every line that is complete.");
inline constexpr const char* MARKED_SQUARE = N_("A square that is already marked helps you. Build around it!");
inline constexpr const char* GIVEN_SQUARES = N_("Complete the grid from the squares you are given.");
// Ends the first tablet series at 1110_3584 and, through the shift by 15 steps, the second at
// 1125_3584.
inline constexpr const char* SUMMARY =
    N_("Remember: full lines first, completed lines as guides, and always a gap between two runs. You're ready!");

// The phone layout's own tutorial map.
inline constexpr const char* PHONE_FIRST_CELL = N_("Each number is a run of squares. Tap the square I show you!");
// The phone's shorter form of the 2 + 1 + 2 = 5 pattern; ROW_TWO_TWO teaches the same sum on the
// tablet and on phone grid 3676.
inline constexpr const char* PHONE_TWO_RUNS = N_("Two runs of two, with a gap in the middle.");
inline constexpr const char* PHONE_ONE_THREE = N_("A 1, a gap, then a 3: five squares exactly.");
inline constexpr const char* PHONE_TWO_ROWS = N_("Two rows, two patterns. Read each one.");
inline constexpr const char* PHONE_CROSS = N_("Find the full row and the full column: they cross in the middle.");
// Names two columns, as do the swipe cells that TutorialData lists for this grid under 1132_3654
// and 7132_3654. Text and cells have to change together.
inline constexpr const char* PHONE_SWIPE = N_("Slide your finger down both full columns at once!");
inline constexpr const char* PHONE_COLUMN_RUNS = N_("Read each column from the top: runs and gaps.");
inline constexpr const char* PHONE_COLUMN_GAPS = N_("A 1 and a 3 in one column: the gap goes between them.");
inline constexpr const char* PHONE_SMALL_RUNS = N_("Short columns, short runs. Count carefully!");
inline constexpr const char* PHONE_BIG_COLUMNS = N_("Five tall columns: full ones first, then the gaps.");
inline constexpr const char* PHONE_ROW_THREE_ONE = N_("A 3, a gap, then a 1 in this row.");
inline constexpr const char* PHONE_ROW_MIX = N_("Rows of two runs and of three: mind every gap.");

// Scripts of the grids.
inline constexpr const char* TRAPS_BEGIN = N_("The challenge grows! From now on a wrong square springs a trap and "
                                              "costs you health. At 0\u00A0health the level is "
                                              "lost.");
// Explains one listed square, with the vertical direction preset, so the text can name the 1 and
// the 2 outright.
inline constexpr const char* MISTAKE_ONE_GAP_TWO = N_("At least one empty square must separate the 1 and the 2!");
// First of five texts that one script, 1082_3626, shows in this order: pick the cross tool, cross
// the columns, cross the rows, pick the filling tool, fill the rest.
inline constexpr const char* CROSS_TOOL = N_("Here you need the cross tool. Tap the switch to pick it.");
inline constexpr const char* CROSS_COLUMNS =
    N_("Cross mode is on! Mark the squares that stay empty: draw down each column with a 0.");
// "The same way" points back to CROSS_COLUMNS, so this step has to follow that one.
inline constexpr const char* CROSS_ROWS = N_("Now mark each empty row the same way.");
inline constexpr const char* FILL_TOOL = N_("The solution is clear now. Pick the filling tool again.");
inline constexpr const char* FILL_REST = N_("Fill the squares that are left!");
// Its mistake case lists no cells and so applies to every square of the grid; the wording must
// stay true wherever the player goes wrong.
inline constexpr const char* MISTAKE_ZERO =
    N_("A 0 means no square of that line is filled. Switch to the cross tool and mark the empty lines.");

// The guides and their mistake layers.
inline constexpr const char* ANCHORED = N_("The row of three is anchored to the left column.");
inline constexpr const char* LAST_SQUARE = N_("The last square follows from its row hint, or from its column hint.");
inline constexpr const char* ZERO_STAYS_EMPTY = N_("Rows and columns with a 0 hint must stay empty.");
inline constexpr const char* GAPS_SEVERAL =
    N_("Several hints on one line need an empty square between each of their runs.");
// The form for exactly two hints; GAPS_SEVERAL speaks of each pair of neighbouring runs.
inline constexpr const char* GAP_TWO = N_("Two hints on one line need an empty square between them.");
inline constexpr const char* SOLVED_LINE = N_("A grey hint marks a solved line: no square may be added to it.");
// TutorialData::ERROR_MESSAGE returns this constant as it is, not yet translated.
inline constexpr const char* LOOK_FIRST = N_("Look for the obvious patterns in every row and column before you guess.");

// The lessons of the features.
inline constexpr const char* TRAP =
    N_("Ouch, a trap! A wrong square springs a trap and lowers the health in your heart.");
inline constexpr const char* POISON = N_("Careful! That food is poisonous and takes health away. Leave it alone!");
inline constexpr const char* DOOBER = N_("Yummy! Touch the food on the square to win back some health.");
inline constexpr const char* LIVES =
    N_("This heart holds your lives. You need at least one to play, and you have none left. Friends can send you "
       "lives too!");
// The phone has one step where the tablet has two, so this text also carries what REFILL says
// there.
inline constexpr const char* LIVES_LONG =
    N_("This heart holds your lives. You need at least one to play, and you have none left. Lives come back over "
       "time, and friends can send you more.");
inline constexpr const char* REFILL = N_("Your lives refill over time.");
inline constexpr const char* MORE_LIVES = N_("Tap the heart button to get more lives!");
// %1 is the place of the number and has to survive in every translation. The no-break space keeps
// the number and the word after it on one line.
inline constexpr const char* FIRST_GEMS =
    N_("Here are your first %1\u00A0gems! The gem bank has more, and some are free.");
inline constexpr const char* HEALTH_KIT = N_("Your heart is nearly empty! The health kit fills it up again. Tap it!");
inline constexpr const char* SCATTER_SOLVER =
    N_("The scatter solver uncovers squares all over the grid to start you off. Tap it to try!");
inline constexpr const char* AREA_SOLVER =
    N_("The area solver solves a whole block of squares. Tap it, then pick a spot!");
inline constexpr const char* ROW_SOLVER = N_("The row solver completes one whole row for you. Give it a try!");
// The 30 seconds are plain text, not a placeholder, so a different freezing time needs a new
// wording and new translations. This lesson has a tablet script but no phone script.
inline constexpr const char* TIME_FREEZER =
    N_("The time freezer stops the clock for 30\u00A0seconds. Tap it to save time!");
inline constexpr const char* COLUMN_SOLVER = N_("The column solver completes one whole column for you. Give it a try!");
// The 3 moves are written out too and have to match what the booster really does.
inline constexpr const char* SHIELD =
    N_("The shield guards you from traps for 3\u00A0moves. Tap it, then dig bravely!");
inline constexpr const char* LEGEND_BOOK =
    N_("Ready for a real adventure? The Legendary Quest awaits! Open the book to find it.");
inline constexpr const char* LEGEND_SWITCH = N_("This button switches between the two quests.");
inline constexpr const char* LEGEND_START = N_("This button takes you to the quests.");
inline constexpr const char* LEGEND_CARDS = N_("Each card opens an episode. The legendary ones are purple!");
inline constexpr const char* LEGEND_LEVEL = N_("Tap the level to begin your legend!");
// Chosen by the legpitch script when play is not by touch; the phone's legpitchmob script uses
// LEGEND_LEVEL without asking.
inline constexpr const char* LEGEND_LEVEL_MOUSE = N_("Click the level to begin your legend!");

}
