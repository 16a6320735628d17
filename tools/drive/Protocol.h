#pragma once

#include "drive/Driver.h"

namespace quarrow::inline drive {

/// Carries out one line of the text protocol and answers with one line of JSON. docs/testing.md lists the commands.
std::string answer(Driver& driver, std::string_view line);

}
