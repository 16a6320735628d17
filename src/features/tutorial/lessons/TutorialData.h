#pragma once

#include "features/tutorial/ITutorialContent.h"

#include <map>
#include <string>

namespace quarrow::inline features {

/// The tutorial's content: the scripts of the grids and of the features, the tables of the tutorial map's grids, and
/// the makers of the overlay and of the guides. Built once, on first use, after start-up has fixed the layout.
class TutorialData : public ITutorialContent {
public:
    using Table = std::map<std::string, std::string, std::less<>>;

    /// Which clues a grid shows.
    static constexpr std::string_view HORIZONTAL = "h";
    static constexpr std::string_view VERTICAL = "v";

    /// Installs the content for the engine to find.
    static TutorialData& install();

    Scripts& gridScripts() override { return _gridScripts; }
    Scripts& commonScripts() override { return _commonScripts; }

    std::size_t wordingTableCount() const override { return _wordings.size(); }
    const std::string* wording(std::size_t table, const std::string& gridFullId) const override;
    void eraseWording(std::size_t table, const std::string& gridFullId) override;
    std::string hintDirection(const std::string& gridFullId) const override;
    std::string swipeWording() const override { return _swipeWording; }
    const Cells* swipeCells(const std::string& gridFullId) const override;

    Ref<ITutorialLayer> makeLayer(TutorialController& engine) override;
    Ref<ITutorialGuide> makeGuide(const std::string& gridFullId, bool contextualMistakes, bool onlyMistakes) override;

    /// The wording tables, in the order the engine asks them.
    const std::vector<Table>& wordings() const { return _wordings; }
    const Table& hints() const { return _hints; }
    const std::map<std::string, Cells, std::less<>>& swipeGrids() const { return _swipeGrids; }
    static constexpr std::size_t WORDINGS_V10 = 0;
    static constexpr std::size_t WORDINGS_V11 = 1;
    static constexpr std::size_t WORDINGS_SMART = 2;
    static constexpr std::size_t WORDINGS_SMART_ALT = 3;
    /// A general hint that no path shows.
    static const char* ERROR_MESSAGE();

    // Cells, x the column and y the row; the defaults cover a line of five.
    static Cells columns(int minX, int maxX, int minY = 0, int maxY = 4);
    static Cells column(int x, int minY = 0, int maxY = 4) { return columns(x, x, minY, maxY); }
    static Cells rows(int minY, int maxY, int minX = 0, int maxX = 4);
    static Cells row(int y, int minX = 0, int maxX = 4) { return rows(y, y, minX, maxX); }
    static Cells area(int minX = 0, int maxX = 4, int minY = 0, int maxY = 4) { return rows(minY, maxY, minX, maxX); }
    static Point cell(int x, int y) { return {static_cast<double>(x), static_cast<double>(y)}; }
    static Cells singleCell(int x, int y) { return {cell(x, y)}; }

protected:
    friend Maker;
    TutorialData();

private:
    void buildGridScripts();
    void buildCommonScripts();
    void buildTables();

    Scripts _gridScripts;
    Scripts _commonScripts;
    std::vector<Table> _wordings;
    Table _hints;
    std::string _swipeWording;
    std::map<std::string, Cells, std::less<>> _swipeGrids;
};

/// Joins lists of cells, in order.
Cells operator+(Cells first, const Cells& second);

}
