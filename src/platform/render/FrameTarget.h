#pragma once

namespace quarrow::inline platform {

/// Where a frame is put together: in a texture of the renderer's own, or in the window's back buffer.
enum class FrameTarget { Texture, Window };

}
