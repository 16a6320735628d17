#pragma once

#include "drive/Look.h"

#include <string>
#include <vector>

namespace quarrow::inline drive {

/// "name "text" runs past the edge of the picture PICTURE that it is written on", for each text meant to be read whose
/// letters reach the outer edge of the panel beneath them, where its frame is drawn, or pass it onto what lies around.
std::vector<std::string> textsOffTheirPanels(const Look& look);

}
