/*
 * Builds the campaign in memory from the text files of its folder. Each file is split into
 * statements, and a reader goes through them in order, choosing by keyword: "map", "lesson" or
 * "group" opens an item, and the statements after it fill that item. The files depend on each
 * other: maps copy their steps from the rhythms, lessons change steps of maps already read, and
 * world pools need the worlds. An unknown keyword ends the whole load with an error at its place
 * in the source.
 */
#include "pack/campaign/description/Campaign.h"

#include "pack/campaign/description/Statement.h"

#include <algorithm>
#include <cstdio>

namespace quarrow::pack {
namespace {

using Rhythms = std::map<std::string, std::vector<StepPlan>>;

// Leaves each map a hundred step ids of its own: map 7 has 701 to 800, and map 8 starts at 801.
constexpr int STEP_IDS_PER_MAP = 100;

/// Routes are written on a board of squares from a1, at the top left, to i5.
constexpr Point ROUTE_ORIGIN{110, 190};
constexpr Point ROUTE_PITCH{100, 102};

// The number of entries is also the number of sizes that a map must list, so it has to match the
// enum, whose values index those sizes.
const std::map<std::string, GridPlan::Role> ROLES{
    {"small", GridPlan::Small}, {"usual", GridPlan::Usual}, {"large", GridPlan::Large}, {"picture", GridPlan::Picture}};
// Seams has no word here, as it is what a treasure gets when it names no style.
const std::map<std::string, TraceStyle> STYLES{
    {"main", TraceStyle::Main}, {"solid", TraceStyle::Solid}, {"dark", TraceStyle::Dark}, {"light", TraceStyle::Light}};

template <class Value>
const Value& lookUp(const std::map<std::string, Value>& table, const std::string& name, const Statement& statement) {
    const auto found = table.find(name);
    if (found == table.end()) {
        statement.reject("\"" + name + "\" is not known here");
    }
    return found->second;
}

[[noreturn]] void rejectKeyword(const Statement& statement) {
    statement.reject("\"" + statement.keyword + "\" is not expected here");
}

Drawing drawingOf(const Statement& statement) {
    // Word 0 is the id or name, so the rows start at 1. wordsFrom() rejects a statement without
    // rows, which is what makes front() below valid.
    Drawing drawing{statement.where, statement.wordsFrom(1)};
    for (const std::string& row : drawing.rows) {
        if (row.size() != drawing.rows.front().size() || row.find_first_not_of("XO.-") != std::string::npos) {
            statement.reject("\"" + row + "\" is not a row of this grid");
        }
    }
    return drawing;
}

GridShape shapeOf(const std::string& word, const Statement& statement) {
    GridShape shape;
    // "20x15" converts two numbers and "15" only one, which then serves for both sides.
    const int sides = std::sscanf(word.c_str(), "%2dx%2d", &shape.width, &shape.height);
    if (sides < 1) {
        statement.reject("\"" + word + "\" is not a size");
    }
    return sides == 1 ? GridShape{shape.width, shape.width} : shape;
}

Point squareOf(const std::string& word, const Statement& statement) {
    if (word.size() != 2 || word[0] < 'a' || word[0] > 'i' || word[1] < '1' || word[1] > '5') {
        statement.reject("\"" + word + "\" is not a square from a1 to i5");
    }
    // "c2" is two columns and one row from the origin: 110 + 2 * 100 = 310 across and 190 + 1 *
    // 102 = 292 down.
    return ROUTE_ORIGIN + Point{(word[0] - 'a') * ROUTE_PITCH.x, (word[1] - '1') * ROUTE_PITCH.y};
}

// wordsFrom() rejects a step without grids, so StepPlan::hasTreasure() can rely on there being a
// last one.
StepPlan stepOf(const Statement& statement) {
    StepPlan step{.title = statement.word(0)};
    for (const std::string& word : statement.wordsFrom(1)) {
        // "usual!" is a timed grid of the usual size. Without a "!", find() gives npos and
        // substr() keeps the whole word.
        step.grids.push_back({lookUp(ROLES, word.substr(0, word.find('!')), statement), word.ends_with('!')});
    }
    return step;
}

Rhythms readRhythms(const std::filesystem::path& file) {
    Rhythms rhythms;
    std::string current;
    for (const Statement& statement : readStatements(file)) {
        if (statement.keyword == "rhythm") {
            current = statement.word(0);
        } else if (statement.keyword == "step" && !current.empty()) {
            // The entry is created by its first step, so a rhythm without steps stays unknown to
            // the maps that name it.
            rhythms[current].push_back(stepOf(statement));
        } else {
            rejectKeyword(statement);
        }
    }
    return rhythms;
}

void addToMap(MapPlan& map, const Statement& statement, const Rhythms& rhythms) {
    if (statement.keyword == "replaces") {
        map.replaces = statement.number(0);
    } else if (statement.keyword == "rhythm") {
        // The steps are a copy, so the ids and lessons given to this map leave other maps of the
        // same rhythm alone.
        map.steps = lookUp(rhythms, statement.word(0), statement);
        int id = map.id * STEP_IDS_PER_MAP;
        for (StepPlan& step : map.steps) {
            step.id = ++id;
        }
    } else if (statement.keyword == "sizes") {
        // Sizes are read in the order of GridPlan::Role: small, usual, large, picture. word()
        // rejects the statement if one is missing.
        for (std::size_t role = 0; role < ROLES.size(); ++role) {
            map.sizes.push_back(shapeOf(statement.word(role), statement));
        }
    } else if (statement.keyword == "route") {
        for (const std::string& word : statement.arguments) {
            map.route.push_back(squareOf(word, statement));
        }
    } else if (statement.keyword == "treasure") {
        const bool styled = statement.arguments.size() > 2;
        map.treasures.push_back({statement.where, statement.word(0), statement.word(1),
                                 styled ? lookUp(STYLES, statement.word(2), statement) : TraceStyle::Seams});
    } else {
        rejectKeyword(statement);
    }
}

// MapLayout depends on these limits: it divides by the number of steps less one, and a route
// without an inner corner would give it no curve to follow.
void checkComplete(const MapPlan& map) {
    if (map.steps.size() < 2 || map.sizes.empty() || map.route.size() < 3) {
        throw SourceError(map.where, "a map needs a rhythm, sizes and a route of at least three squares");
    }
    // Tiles are made for the steps that end in a picture and belong to the treasures by position,
    // so the two counts must agree.
    if (std::ranges::count_if(map.steps, &StepPlan::hasTreasure) != std::ssize(map.treasures)) {
        throw SourceError(map.where, "a map needs one treasure for each picture of its rhythm");
    }
}

void readQuest(const std::filesystem::path& file, const Rhythms& rhythms, std::vector<MapPlan>& maps) {
    int sagaId = 0;
    // Counts the maps of this file alone, while `maps` collects those of all quests. Above 0 it
    // shows that this file has opened a map; without that test, a stray statement at the top of
    // the second file would change the last map of the first.
    int order = 0;
    for (const Statement& statement : readStatements(file)) {
        if (statement.keyword == "quest") {
            sagaId = statement.number(0);
        } else if (statement.keyword == "map") {
            maps.push_back({.where = statement.where,
                            .id = statement.number(0),
                            .sagaId = sagaId,
                            .order = ++order,
                            .pack = statement.word(1),
                            .title = statement.word(2)});
        } else if (order > 0) {
            addToMap(maps.back(), statement, rhythms);
        } else {
            rejectKeyword(statement);
        }
    }
}

StepPlan& beginLesson(const Statement& statement, std::vector<MapPlan>& maps) {
    const auto map = std::ranges::find(maps, statement.number(0), &MapPlan::id);
    // Steps count from 0 here. A negative number becomes a huge index and so fails the range check
    // below.
    const auto index = static_cast<std::size_t>(statement.number(1));
    if (map == maps.end() || index >= map->steps.size()) {
        statement.reject("there is no such step");
    }
    StepPlan& step = map->steps[index];
    // The lesson's own id replaces the one derived from the map. The planned grids stay, so
    // whether the step has a treasure does not change.
    step.id = statement.number(2);
    step.title = statement.word(3);
    return step;
}

void readLessons(const std::filesystem::path& file, std::vector<MapPlan>& maps) {
    StepPlan* lesson = nullptr;
    for (const Statement& statement : readStatements(file)) {
        if (statement.keyword == "lesson") {
            // The pointer stays valid between statements, because no map or step is added any
            // more.
            lesson = &beginLesson(statement, maps);
        } else if (statement.keyword == "grid" && lesson != nullptr) {
            lesson->lessonGrids.push_back({statement.number(0), drawingOf(statement)});
        } else {
            rejectKeyword(statement);
        }
    }
}

Pool& beginPool(const Statement& statement, Campaign& campaign) {
    if (statement.keyword == "group") {
        // A group comes into being when first mentioned, and a second mention goes on with the
        // same pool. A world must already be listed.
        return campaign.groups[statement.number(0)];
    }
    const auto world = std::ranges::find(campaign.worlds, statement.word(0), &World::name);
    if (world == campaign.worlds.end()) {
        statement.reject("there is no such world");
    }
    return world->pool;
}

void readPools(const std::filesystem::path& file, Campaign& campaign) {
    Pool* pool = nullptr;
    for (const Statement& statement : readStatements(file)) {
        if (statement.keyword == "group" || statement.keyword == "world") {
            pool = &beginPool(statement, campaign);
            pool->where = statement.where;
        } else if (statement.keyword == "grid" && pool != nullptr) {
            pool->grids.push_back({statement.number(0), drawingOf(statement)});
        } else if (statement.keyword == "trace" && pool != nullptr) {
            std::ranges::copy(statement.arguments, std::back_inserter(pool->illustrations));
        } else {
            rejectKeyword(statement);
        }
    }
}

std::vector<Statement> readAll(const std::filesystem::path& file, std::string_view keyword) {
    std::vector<Statement> statements = readStatements(file);
    for (const Statement& statement : statements) {
        if (statement.keyword != keyword) {
            rejectKeyword(statement);
        }
    }
    return statements;
}

}

Campaign::Campaign(const std::filesystem::path& contentDirectory) : directory(contentDirectory / "campaign") {
    for (const Statement& statement : readAll(directory / "worlds.txt", "world")) {
        worlds.push_back({statement.word(0), statement.word(1), statement.word(2)});
    }
    for (const Statement& statement : readAll(directory / "pictures.txt", "picture")) {
        // A picture listed twice keeps the later drawing.
        pictures[statement.word(0)] = drawingOf(statement);
    }
    const Rhythms rhythms = readRhythms(directory / "rhythms.txt");
    for (const char* quest : {"main.txt", "legendary.txt", "phone.txt"}) {
        readQuest(directory / quest, rhythms, maps);
    }
    // The statements of a map may come in any order, so it can be judged only once its file has
    // been read to the end.
    std::ranges::for_each(maps, checkComplete);
    readLessons(directory / "lessons.txt", maps);
    readPools(directory / "pools.txt", *this);
}

const World& Campaign::world(const std::string& name) const {
    const auto found = std::ranges::find(worlds, name, &World::name);
    if (found == worlds.end()) {
        throw std::runtime_error("there is no world \"" + name + "\"");
    }
    return *found;
}

}
