/*
 * Finds out, for the GL context current at the time, how old its back buffer is and whether parts
 * of a frame can be shown or announced as changed. GLX is asked first and EGL only when GLX has no
 * current context, both through function pointers taken from libraries already in the process.
 * Each ability found becomes a closure holding the display and the drawable or surface; one not
 * found stays an empty function, which the class's queries report. Parts are counted from the top
 * by callers and turned bottom-up just before they reach the window system.
 */
#include "platform/render/private/Presentation.h"

#include <dlfcn.h>

#include <sstream>
#include <string>

namespace quarrow::inline platform {
namespace {

// The few names and numbers of the GLX and EGL interfaces used here.
using GlxDisplay = void*;
using GlxContext = void*;
using GlxDrawable = unsigned long;
constexpr int GLX_SCREEN = 0x800C;
constexpr int GLX_BACK_BUFFER_AGE = 0x20F4;
using EglDisplay = void*;
using EglSurface = void*;
using EglContext = void*;
constexpr int EGL_DRAW = 0x3059;
constexpr int EGL_EXTENSIONS = 0x3055;
constexpr int EGL_BUFFER_AGE = 0x313D;
constexpr int EGL_SWAP_BEHAVIOR = 0x3093;
constexpr int EGL_BUFFER_PRESERVED = 0x3094;

/// Xlib's question of a window's place and size.
using GetGeometry = int(void* display, unsigned long drawable, unsigned long* root, int* x, int* y, unsigned* width,
                        unsigned* height, unsigned* border, unsigned* depth);

// Compares whole words, since a plain substring search would also accept a longer extension name
// that contains the one asked for. A null list counts as empty.
bool listsExtension(const char* extensions, const std::string& name) {
    std::istringstream words(extensions ? extensions : "");
    for (std::string word; words >> word;) {
        if (word == name) {
            return true;
        }
    }
    return false;
}

/// A function of a library that the process has already loaded.
template <class Function>
Function* loaded(const char* library, const char* name) {
    // RTLD_NOLOAD gives null for a library that is not loaded, so asking about GLX never brings it
    // into a process that runs on EGL. The handle is not closed: its reference keeps the library
    // loaded, and with it the functions that the closures call later.
    void* const handle = dlopen(library, RTLD_LAZY | RTLD_NOLOAD);
    return handle ? reinterpret_cast<Function*>(dlsym(handle, name)) : nullptr;
}

// load fills the members by position, so its list must keep the order of the declarations. A
// member is null when the library or the function is absent.
struct Glx {
    GlxContext (*getCurrentContext)();
    GlxDisplay (*getCurrentDisplay)();
    GlxDrawable (*getCurrentDrawable)();
    int (*queryContext)(GlxDisplay, GlxContext, int, int*);
    const char* (*queryExtensionsString)(GlxDisplay, int);
    void (*queryDrawable)(GlxDisplay, GlxDrawable, int, unsigned*);
    void* (*getProcAddress)(const char*);

    static Glx load() {
        constexpr const char* LIBRARY = "libGL.so.1";
        return {loaded<GlxContext()>(LIBRARY, "glXGetCurrentContext"),
                loaded<GlxDisplay()>(LIBRARY, "glXGetCurrentDisplay"),
                loaded<GlxDrawable()>(LIBRARY, "glXGetCurrentDrawable"),
                loaded<int(GlxDisplay, GlxContext, int, int*)>(LIBRARY, "glXQueryContext"),
                loaded<const char*(GlxDisplay, int)>(LIBRARY, "glXQueryExtensionsString"),
                loaded<void(GlxDisplay, GlxDrawable, int, unsigned*)>(LIBRARY, "glXQueryDrawable"),
                loaded<void*(const char*)>(LIBRARY, "glXGetProcAddressARB")};
    }

    /// An extension's function, which the library hands out only through its lookup.
    template <class Function>
    Function* extension(const char* name) const {
        // The lookup may return a pointer even for a function that the driver does not support, so
        // a result other than null proves nothing until the extension list names it too.
        return reinterpret_cast<Function*>(getProcAddress(name));
    }

    // Must hold before any member is called, as one missing function leaves a null pointer.
    bool isComplete() const {
        return getCurrentContext && getCurrentDisplay && getCurrentDrawable && queryContext && queryExtensionsString &&
               queryDrawable && getProcAddress;
    }
};

// Filled by position like Glx, with the same need to keep both orders alike and to ask isComplete
// first.
struct Egl {
    EglContext (*getCurrentContext)();
    EglDisplay (*getCurrentDisplay)();
    EglSurface (*getCurrentSurface)(int);
    const char* (*queryString)(EglDisplay, int);
    unsigned (*querySurface)(EglDisplay, EglSurface, int, int*);
    unsigned (*surfaceAttrib)(EglDisplay, EglSurface, int, int);
    void* (*getProcAddress)(const char*);

    static Egl load() {
        constexpr const char* LIBRARY = "libEGL.so.1";
        return {loaded<EglContext()>(LIBRARY, "eglGetCurrentContext"),
                loaded<EglDisplay()>(LIBRARY, "eglGetCurrentDisplay"),
                loaded<EglSurface(int)>(LIBRARY, "eglGetCurrentSurface"),
                loaded<const char*(EglDisplay, int)>(LIBRARY, "eglQueryString"),
                loaded<unsigned(EglDisplay, EglSurface, int, int*)>(LIBRARY, "eglQuerySurface"),
                loaded<unsigned(EglDisplay, EglSurface, int, int)>(LIBRARY, "eglSurfaceAttrib"),
                loaded<void*(const char*)>(LIBRARY, "eglGetProcAddress")};
    }

    bool isComplete() const {
        return getCurrentContext && getCurrentDisplay && getCurrentSurface && queryString && querySurface &&
               surfaceAttrib && getProcAddress;
    }
};

}

// The result stays bound to the display and the drawable or surface current during this call, so
// another window or context needs a new one. With no current context every ability stays empty:
// the age is 0 and nothing can be shown in part.
Presentation Presentation::ofCurrentContext() {
    Presentation presentation;
    // The order of the test matters: getCurrentContext is called only once isComplete has ruled
    // out null pointers. Both libraries may be loaded, so it is the current context that decides
    // between them.
    if (const Glx glx = Glx::load(); glx.isComplete() && glx.getCurrentContext()) {
        GlxDisplay const display = glx.getCurrentDisplay();
        const GlxDrawable drawable = glx.getCurrentDrawable();
        int screen = 0;
        // GLX lists its extensions per screen, so the context's own screen is asked for first.
        glx.queryContext(display, glx.getCurrentContext(), GLX_SCREEN, &screen);
        const char* const extensions = glx.queryExtensionsString(display, screen);
        if (listsExtension(extensions, "GLX_EXT_buffer_age")) {
            presentation._age = [glx, display, drawable] {
                // Stays 0, the value for an unknown age, if the query writes nothing.
                unsigned age = 0;
                glx.queryDrawable(display, drawable, GLX_BACK_BUFFER_AGE, &age);
                return int(age);
            };
        }
        using CopySubBuffer = void(GlxDisplay, GlxDrawable, int, int, int, int);
        auto* const copy = glx.extension<CopySubBuffer>("glXCopySubBufferMESA");
        auto* const geometry = loaded<GetGeometry>("libX11.so.6", "XGetGeometry");
        // _size and _showPart are set together or not at all, because showParts calls the first
        // before the second while canShowParts looks only at the second.
        if (copy && geometry && listsExtension(extensions, "GLX_MESA_copy_sub_buffer")) {
            presentation._size = [geometry, display, drawable] {
                unsigned long root = 0;
                int x = 0;
                int y = 0;
                unsigned width = 0;
                unsigned height = 0;
                unsigned border = 0;
                unsigned depth = 0;
                // XGetGeometry returns 0 on failure; the size 0 by 0 then differs from that of any
                // real frame, so showParts declines.
                return geometry(display, drawable, &root, &x, &y, &width, &height, &border, &depth) != 0
                           ? std::pair{int(width), int(height)}
                           : std::pair{0, 0};
            };
            presentation._showPart = [copy, display, drawable](const PixelRect& part, int height) {
                const std::vector<int> box = bottomUp({&part, 1}, height);
                copy(display, drawable, box[0], box[1], box[2], box[3]);
            };
        }
    } else if (const Egl egl = Egl::load(); egl.isComplete() && egl.getCurrentContext()) {
        EglDisplay const display = egl.getCurrentDisplay();
        EglSurface const surface = egl.getCurrentSurface(EGL_DRAW);
        const char* const extensions = egl.queryString(display, EGL_EXTENSIONS);
        if (listsExtension(extensions, "EGL_EXT_buffer_age")) {
            presentation._age = [egl, display, surface] {
                int age = 0;
                return egl.querySurface(display, surface, EGL_BUFFER_AGE, &age) ? age : 0;
            };
        } else if (egl.surfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED)) {
            // Without the buffer's age, a surface whose swap keeps its back buffer holds the frame shown last, so
            // that only what changed since is copied to it rather than the whole frame at every swap.
            presentation._age = [] { return 1; };
        }
        using SwapWithDamage = unsigned(EglDisplay, EglSurface, const int*, int);
        // KHR comes first and the test for an empty _swapWithDamage keeps the first match, so EXT
        // serves only where KHR is not offered.
        for (const char* const name : {"EGL_KHR_swap_buffers_with_damage", "EGL_EXT_swap_buffers_with_damage"}) {
            // The character at index 4 follows "EGL_" and tells the two names apart: 'K' gives
            // eglSwapBuffersWithDamageKHR, otherwise the ending is EXT.
            const std::string function = std::string("eglSwapBuffersWithDamage") + (name[4] == 'K' ? "KHR" : "EXT");
            auto* const swap = reinterpret_cast<SwapWithDamage*>(egl.getProcAddress(function.c_str()));
            if (swap && !presentation._swapWithDamage && listsExtension(extensions, name)) {
                presentation._swapWithDamage = [swap, display, surface](std::vector<int> rectangles) {
                    // Four numbers make one rectangle, so a list of 8 is passed as a count of 2.
                    swap(display, surface, rectangles.data(), int(rectangles.size() / 4));
                };
            }
        }
    }
    return presentation;
}

std::vector<int> Presentation::bottomUp(std::span<const PixelRect> parts, int height) {
    std::vector<int> boxes;
    for (const PixelRect& part : parts) {
        // The lower edge becomes the origin: in a buffer 600 rows high, a part whose bottom is 110
        // starts 600 - 110 = 490 rows up. This holds only if height is that of the buffer itself.
        boxes.insert(boxes.end(), {part.left, height - part.bottom, part.width(), part.height()});
    }
    return boxes;
}

// Call only when swapsWithDamage is true; calling an empty std::function throws.
void Presentation::swapWithDamage(std::span<const PixelRect> changed, int height) const {
    _swapWithDamage(bottomUp(changed, height));
}

// Needs canShowParts to be true. The size is asked anew at each call and before the first part is
// copied, so a frame of another size shows none of its parts, and false leaves it to the caller to
// show the frame otherwise.
bool Presentation::showParts(std::span<const PixelRect> parts, int width, int height) const {
    // A software renderer learns the window's new size by itself, and a part of the old size that lies outside the new
    // buffer would end the program: the window system takes it for an error.
    if (_size() != std::pair{width, height}) {
        return false;
    }
    for (const PixelRect& part : parts) {
        _showPart(part, height);
    }
    return true;
}

}
