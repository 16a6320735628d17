#pragma once

#include "platform/display/GpuStage.h"
#include "platform/display/Quad.h"
#include "platform/text/TextField.h"
#include "support/Scenario.h"
#include "ui/resources/Text.h"

#include <algorithm>
#include <string>
#include <vector>

namespace quarrow::inline tests {

/// Plants pictures and texts of its own in the running game, for the tours' looks to judge, and takes them away
/// after the test.
class PlantedLook : public Scenario {
protected:
    static constexpr const char* FONT = "bdcs_wk";
    static constexpr int SIZE = 20;

    void TearDown() override {
        if (_planted) {
            _planted->removeFromParent();
        }
    }

    /// Plants what follows on the stage, over the start screen.
    void plantOverTheStartScreen() {
        launchToStartScreen();
        _planted = GpuStage::instance().sceneRoot()->addChild(make<Sprite>());
    }

    /// A text in the lessons' face, its letters centred in the box.
    Ref<Sprite> plantText(const std::string& text, Point at, const Rect& box = {0, 0, 300, 40}) {
        Ref<Sprite> label = Text::autoSizeCreate(FONT, SIZE, box, text);
        label->setPosition(at);
        return _planted->addChild(label);
    }

    /// White letters without an outline.
    Ref<TextField> plantField(const std::string& text, Point at, double width = 300) {
        const auto field = _planted->addChild(make<TextField>(TextFormat{.size = SIZE, .color = 0xFFFFFF}, text));
        field->setPosition(at);
        field->setSize(width, 40);
        return field;
    }

    Ref<Quad> plantQuad(const Rect& area, Rgb color, const Ref<Sprite>& into = nullptr) {
        const auto quad = (into ? into : _planted)->addChild(make<Quad>(area.width, area.height, color));
        quad->setPosition(area.x, area.y);
        return quad;
    }

    /// The faults that name one of the planted texts, or a planted hand.
    static std::vector<std::string> planted(const std::vector<std::string>& faults,
                                            const std::vector<std::string>& names) {
        std::vector<std::string> mine;
        std::ranges::copy_if(faults, std::back_inserter(mine), [&names](const std::string& fault) {
            return std::ranges::any_of(
                names, [&fault](const std::string& name) { return fault.find(name) != std::string::npos; });
        });
        return mine;
    }

    Ref<Sprite> _planted;
};

}
