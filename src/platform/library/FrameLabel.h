/*
 * Pairs a name with a frame of a clip, counted from 1.
 */
#pragma once

#include <string>

namespace quarrow::inline platform {

struct FrameLabel {
    std::string name;
    int frame = 1;
};

}
