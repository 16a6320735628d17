#pragma once

#include "platform/display/ClassicStage.h"
#include "platform/display/Display.h"
#include "platform/display/GpuStage.h"
#include "platform/display/Image.h"
#include "support/RuntimeTest.h"
#include "support/Screenshot.h"

namespace quarrow::inline platform {

inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << '(' << rect.x << ", " << rect.y << ", " << rect.width << " x " << rect.height << ')';
}

}

namespace quarrow::inline tests {

/// A Runtime with the two stages, 1024 by 768 and black. Nothing is drawn unless the test takes a Screenshot.
class DisplayTest : public RuntimeTest {
protected:
    static GpuStage& scene() { return GpuStage::instance(); }
    static ClassicStage& classic() { return ClassicStage::instance(); }

    /// Resizes the window, and the GPU stage with it.
    static void resizeWindow(int width, int height) {
        scene().setViewport({0, 0, double(width), double(height)});
        scene().setStageSize({double(width), double(height)});
        Display::instance().resize(width, height);
    }

    static Ref<Texture> plainTexture(int width, int height, Argb color = 0xFFFFFFFF) {
        return make<Texture>(make<Bitmap>(width, height, true, color));
    }

    /// Makes an object, adds it to the parent and places it.
    template <class T, class... Args>
    static Ref<T> place(Sprite& parent, Point position, Args&&... args) {
        auto object = parent.addChild(make<T>(std::forward<Args>(args)...));
        object->setPosition(position);
        return object;
    }
};

}
