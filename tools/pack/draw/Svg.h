#pragma once

#include "pack/draw/Image.h"

namespace quarrow::pack {

/// Draws SVG elements whose units are pixels.
Image renderSvg(const std::string& elements, int width, int height);

std::string escapeXml(std::string_view text);

}
