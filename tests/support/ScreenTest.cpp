/*
 * Sets up the stage, the popup queues and the resources for tests of single screens, and records
 * the name of each sound played. The constructor leaves two roots: one on the GPU stage for
 * screens, one on its overlay for classic content and popups. A test loads the packs it needs, may
 * start a context with its own beans, and then taps and reads texts or sounds.
 */
#include "support/ScreenTest.h"

#include "lumo/context/GameContext.h"
#include "lumo/context/MainContext.h"
#include "lumo/context/SettingsContext.h"
#include "platform/audio/SoundMixer.h"
#include "platform/display/ClassicStage.h"
#include "platform/display/GpuStage.h"
#include "platform/inject/Context.h"
#include "platform/inject/ViewManager.h"
#include "platform/inject/ViewWatcher.h"
#include "platform/input/InputRouter.h"
#include "platform/text/BitmapText.h"
#include "platform/text/TextField.h"
#include "ui/popups/TamselMessageBoxManager.h"
#include "ui/popups/buttons/ButtonDataProviders.h"
#include "ui/popups/buttons/ClassicMbButtonDefs.h"
#include "ui/popups/formaters/MobileContentFormater.h"
#include "ui/resources/Builtins.h"
#include "ui/resources/ResX.h"

namespace quarrow::inline tests {

ScreenTest::ScreenTest() {
    registerBuiltinFonts();
    registerBuiltinLibrary();
    Mb::setDataProvider(make<MobileButtonDataProvider>());
    MobileContentFormater::formatProvider() = make<MobileContentFormat>();
    SoundMixer::instance().played.connect(
        {owner(), [this](const std::string& name, double /*volume*/) { _sounds.push_back(name); }});

    GpuStage& scene = GpuStage::instance();
    scene.launch({0, 0, 1024, 768}, [] { return make<Sprite>(); });
    scene.start();
    settingsContext().nativeStage = scene.overlay();
    // classicRoot() reads the native stage, so that must be set on the line before.
    MainContext::instance().mbRoot = classicRoot().addChild(make<Sprite>());
    TamselMessageBoxManager::instance().initializeGameQueues(MainContext::instance().mbRoot);
    TamselMessageBoxManager::instance().sequencer()->setLocked(false);
    settle();
    GameContext::instance().root = &root();
}

Sprite& ScreenTest::root() {
    return *GpuStage::instance().sceneRoot();
}

Sprite& ScreenTest::classicRoot() {
    return *settingsContext().nativeStage;
}

// Fails the test if a pack is still not loaded once things have settled, rather than letting a
// screen miss its resources later.
void ScreenTest::usePacks(const PackIds& packIds) {
    ResX::instance().loadPacks(packIds);
    settle();
    ASSERT_FALSE(ResX::instance().needLoading(packIds));
}

// The list is taken by value, so the two beans added here do not show up in the caller's. They go
// in before the list is moved into the context.
void ScreenTest::startContext(BeanList beans) {
    beans.add(make<ScreenController>());
    beans.add(make<ViewManager>(&root()));
    const auto context = make<Context>(&root(), std::move(beans));
    Runtime::install<Context>(context);
    // The watchers for both stages are made before start(), so they already exist when the
    // context's beans begin to work. The member keeps them alive after this method returns.
    _viewWatchers = {make<ViewWatcher>(context, &GpuStage::instance()),
                     make<ViewWatcher>(context, &ClassicStage::instance())};
    context->start();
}

void ScreenTest::tap(Point position) {
    InputRouter::instance().press(position);
    InputRouter::instance().release(position);
}

std::vector<std::string> ScreenTest::textsIn(const Ref<DisplayObject>& object) {
    if (!object->visible()) {
        return {};
    }
    // A bitmap text is reported even when it is empty, while an empty text field adds no entry of
    // its own.
    if (const auto text = object.as<BitmapText>()) {
        return {text->text()};
    }
    if (const auto field = object.as<TextField>(); field && !field->text().empty()) {
        return {field->text()};
    }
    std::vector<std::string> texts;
    if (const auto sprite = object.as<Sprite>()) {
        for (const Ref<DisplayObject>& child : sprite->children()) {
            std::ranges::copy(textsIn(child), std::back_inserter(texts));
        }
    }
    return texts;
}

std::vector<std::string> ScreenTest::takeSounds() {
    // Settles first, so that sounds set off by work still under way are included; the exchange
    // then empties the list, and the next call returns only newer ones.
    settle();
    return std::exchange(_sounds, {});
}

}
