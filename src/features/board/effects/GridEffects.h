#pragma once

#include "features/board/Board.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

#include <string_view>

namespace quarrow::inline features {

/// The short effects that a grid screen plays over its frame. `frame` is the frame's place on the screen.
namespace GridEffects {

void appear(const Ref<Sprite>& screen, const Ref<Sprite>& content, const Rect& frame, int sizeClass, bool withBursts,
            const Callback<>& onFinished);
void disappear(const Ref<Sprite>& screen, const Ref<Sprite>& content, const Rect& frame, int sizeClass, double delay,
               const Callback<>& onFinished);
/// The words, already on their way; the caller adds them to the display.
Ref<Image> congrat(std::string_view text, bool isLong, const Callback<>& onFinished);
/// The board's cells and pick-ups alone: at most 231 pixels a side, or fitted to a target size.
Ref<Image> snapshot(const Ref<Board>& board, double targetSize = 0);

}

}
