#pragma once

#include <string>

namespace quarrow::inline drive {

class Driver;
class Tour;

/// The phone layout's road for a tour: the levels of the first page and their lessons, a grid with its booster panel
/// and its pause, the selector's pages, its settings panel, the gems' lesson into the bank, the lives and the gem
/// bank with a purchase, and the offer in the selector's corner. Each sight goes to the tour.
class PhoneTour {
public:
    PhoneTour(Driver& driver, Tour& tour, bool brief) : _driver(driver), _tour(tour), _brief(brief) {}

    void run();

private:
    void playLevels(int levels);
    void openABoard();
    void turnThePages();
    void passTheGemsLesson();
    void showTheCornerOffer();

    Driver& _driver;
    Tour& _tour;
    bool _brief;
};

}
