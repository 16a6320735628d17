/*
 * Plays the game at random through the driver. One generator, seeded by the caller, makes every
 * choice, so adding, dropping or reordering a draw changes all the inputs that follow it. Whatever
 * an input disturbs, such as a held press, the window size or the network, is put back before the
 * next one.
 */
#include "drive/Monkey.h"

#include "drive/Driver.h"
#include "lumo/context/SettingsContext.h"

#include <array>
#include <random>

namespace quarrow::inline drive {

void monkey(Driver& driver, int inputs, unsigned seed) {
    std::mt19937 draw(seed);
    const auto uniform = [&draw](double low, double high) { return std::uniform_real_distribution(low, high)(draw); };
    // The reference frame: 1024 by 768 on the tablet, 640 wide and as high as the window allows on the phone.
    const auto anywhere = [&uniform] {
        return Point{uniform(0, settingsContext().WIDTH), uniform(0, settingsContext().HEIGHT)};
    };
    static const std::array<KeyData, 7> KEYS{KeyData{Key::Back},        KeyData{Key::Menu}, KeyData{Key::Enter, U'\r'},
                                             KeyData{Key::Space, U' '}, KeyData{Key::Left}, KeyData{Key::Right},
                                             KeyData::typing(U'a')};
    for (int input = 0; input < inputs && !driver.hasEnded(); ++input) {
        // Both bounds are inclusive: of ten values, four tap, one drags, one presses a key, two
        // wait and two fall to the device events below.
        switch (std::uniform_int_distribution(0, 9)(draw)) {
        case 0:
        case 1:
        case 2:
        case 3:
            driver.tap(anywhere());
            driver.advance(uniform(16, 400));
            break;
        case 4: {
            Point at = anywhere();
            driver.press(at);
            // Each step starts from the last point, unclamped, so six steps can carry the drag up
            // to 360 across and 240 down, even off the frame.
            for (int step = 0; step < 6; ++step) {
                at = {at.x + uniform(-60, 60), at.y + uniform(-40, 40)};
                driver.advance(16);
                driver.move(at);
            }
            driver.release(at);
            break;
        }
        case 5:
            driver.key(KEYS.at(std::uniform_int_distribution<std::size_t>(0, KEYS.size() - 1)(draw)));
            break;
        case 6:
        case 7:
            driver.advance(uniform(100, 3000));
            break;
        default:
            switch (std::uniform_int_distribution(0, 3)(draw)) {
            case 0:
                driver.background();
                driver.advance(uniform(100, 5000));
                driver.foreground();
                break;
            case 1:
                // The casts drop the fraction, so widths run from 480 to 1599. The configured size
                // returns after the wait.
                driver.resize(static_cast<int>(uniform(480, 1600)), static_cast<int>(uniform(360, 1200)));
                driver.advance(600);
                driver.resize(driver.options().game.windowWidth, driver.options().game.windowHeight);
                break;
            case 2:
                driver.loseContext();
                break;
            default:
                driver.setNetwork(false);
                driver.advance(uniform(100, 2000));
                driver.setNetwork(true);
            }
        }
    }
}

}
