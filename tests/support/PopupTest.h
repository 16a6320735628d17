/*
 * Builds a stage with one plain screen and a popup manager above it, with no game behind them. The
 * constructor wires the layers from the bottom up: resources, stage, overlay, popup root, queues.
 * A test then displays a popup with show(), finds its texts by walking the display tree, and taps
 * them through the input router. A touch that reaches the screen underneath raises a counter in
 * the stub that also answers the manager's questions about screens, so a test can tell whether a
 * popup let a press through.
 */
#pragma once

#include "lumo/context/MainContext.h"
#include "lumo/context/SettingsContext.h"
#include "platform/display/ClassicStage.h"
#include "platform/display/GpuStage.h"
#include "platform/display/Quad.h"
#include "platform/input/InputRouter.h"
#include "platform/input/TouchEvents.h"
#include "platform/text/TextField.h"
#include "support/FrameworkTest.h"
#include "ui/popups/TamselMessageBoxManager.h"
#include "ui/popups/buttons/ButtonDataProviders.h"
#include "ui/popups/buttons/ClassicMbButtonDefs.h"
#include "ui/popups/formaters/MobileContentFormater.h"
#include "ui/resources/Builtins.h"

namespace quarrow::inline tests {

/// A FrameworkTest with the popup manager, the built-in fonts and skins, and a plain screen that counts its presses.
/// The sequencer is unlocked.
class PopupTest : public FrameworkTest {
protected:
    /// Long enough for any one movement of a popup, or for a panel to step aside and the next to come in.
    static constexpr double TRANSITION_MS = 1200;
    static constexpr Rgb SCREEN_COLOR = 0x204080;

    // Stands in for the game's screens: no transition, no fade, no named screen and no blurred
    // background. The flag holds just the latest suspend or resume, so nested calls are not
    // counted.
    struct Screens final : EventDispatcher, IPopupScreens {
        // The method is const but has to hand out a mutable dispatcher, which is this object
        // itself; hence the cast.
        Ref<EventDispatcher> dispatcher() const override { return const_cast<Screens*>(this); }
        bool isInTransition() const override { return false; }
        bool isFadingIn() const override { return false; }
        bool hasScreenOfTypeName(std::string_view) const override { return false; }
        Ref<Texture> blurredBgTex() const override { return nullptr; }
        void suspendRefresh() override { suspended = true; }
        void resumeRefresh() override { suspended = false; }

        bool suspended = false;
        int presses = 0;
    };

    // The stub is made before the body runs because the screen's touch listener and
    // initializeScreenController() both use it.
    PopupTest() : _screens(make<Screens>()) {
        registerBuiltinFonts();
        registerBuiltinLibrary();
        Mb::setDataProvider(make<MobileButtonDataProvider>());
        MobileContentFormater::formatProvider() = make<MobileContentFormat>();

        GpuStage::instance().launch({0, 0, 1024, 768}, [this] { return makeScreen(); });
        GpuStage::instance().start();
        // The order matters from here: the popup root is added to the native stage, which is the
        // overlay of the launched stage, and the queues are then given that root.
        settingsContext().nativeStage = GpuStage::instance().overlay();
        MainContext::instance().mbRoot = settingsContext().nativeStage->addChild(make<Sprite>());
        manager().initializeGameQueues(MainContext::instance().mbRoot);
        manager().initializeScreenController(_screens);
        manager().sequencer()->setLocked(false);
        advance(100);
    }

    static TamselMessageBoxManager& manager() { return TamselMessageBoxManager::instance(); }
    Screens& screens() const { return *_screens; }

    /// Displays the popup and waits for its intro.
    template <class Pointer>
    Pointer show(Pointer popup, int queueId = 0) {
        popup->display(queueId);
        advance(TRANSITION_MS);
        return popup;
    }

    // Press and release follow each other with no time between them, so a test that expects an
    // animation has to advance afterwards.
    static void tap(Point position) {
        InputRouter::instance().press(position);
        InputRouter::instance().release(position);
    }
    static void tap(const Ref<DisplayObject>& object) { tap(object->globalBounds().center()); }

    /// The texts that can be seen below an object, in drawing order.
    static std::vector<Ref<TextField>> fieldsIn(const Ref<DisplayObject>& object) {
        std::vector<Ref<TextField>> fields;
        if (const auto field = object.as<TextField>(); field && field->visible() && !field->text().empty()) {
            fields.push_back(field);
        } else if (const auto sprite = object.as<Sprite>(); sprite && sprite->visible()) {
            // Children are visited only below a visible sprite, so hiding a parent leaves out its
            // whole subtree, even children that are themselves marked visible.
            for (const Ref<DisplayObject>& child : sprite->children()) {
                std::ranges::copy(fieldsIn(child), std::back_inserter(fields));
            }
        }
        return fields;
    }
    static std::vector<std::string> textsIn(const Ref<DisplayObject>& object) {
        std::vector<std::string> texts;
        std::ranges::transform(fieldsIn(object), std::back_inserter(texts), [](const auto& f) { return f->text(); });
        return texts;
    }
    /// Taps where the classic layer shows that text; a button's is in upper case.
    static void tapText(const std::string& text) {
        const auto fields = fieldsIn(&ClassicStage::instance());
        // If several fields read the same, the first in drawing order is tapped. The comparison is
        // exact, so a part of a label finds nothing.
        const auto found = std::ranges::find(fields, text, [](const auto& field) { return field->text(); });
        ASSERT_NE(found, fields.end()) << "Nothing reads " << text;
        tap(*found);
    }

private:
    Ref<Sprite> makeScreen() {
        auto screen = make<Sprite>();
        screen->addChild(make<Quad>(1024, 768, SCREEN_COLOR));
        screen->on(TouchEvent::TOUCH, owner(), [this](const TouchData& data) {
            // Only a touch in its Began phase counts, and has_value() adds 0 or 1, so a press and
            // its release make one press.
            _screens->presses += data.touchOver(&GpuStage::instance(), TouchPhase::Began).has_value();
        });
        return screen;
    }

    Ref<Screens> _screens;
};

}
