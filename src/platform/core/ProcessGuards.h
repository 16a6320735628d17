#pragma once

namespace quarrow::inline platform {

/// Keeps the process from ending for a write that fails, and its standard streams open: called first thing by each
/// program, and again by every Runtime.
void guardTheProcess();

}
