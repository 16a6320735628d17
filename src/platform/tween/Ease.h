#pragma once

#include <optional>
#include <string_view>

namespace quarrow::inline platform {

/// How a movement is paced: `In` starts slowly, `Out` ends slowly, `InOut` does both.
enum class Ease {
    // clang-format off
    Linear,
    QuadIn,    QuadOut,    QuadInOut,
    CubicIn,   CubicOut,   CubicInOut,
    QuartIn,   QuartOut,   QuartInOut,
    QuintIn,   QuintOut,   QuintInOut,
    SineIn,    SineOut,    SineInOut,
    ExpoIn,    ExpoOut,    ExpoInOut,
    CircIn,    CircOut,    CircInOut,
    BackIn,    BackOut,    BackInOut,
    ElasticIn, ElasticOut, ElasticInOut,
    BounceIn,  BounceOut,  BounceInOut,
    // clang-format on
    StrongOut = QuintOut,
};

/// The part of the way covered after `progress` of the time: exactly 0 up to 0 and exactly 1 from 1 on.
double applyEase(Ease ease, double progress);

/// The ease written as in data files: "linear", "cubicOut", "backInOut".
std::optional<Ease> easeNamed(std::string_view name);

}
