#pragma once

namespace quarrow::inline domain {

/// Keeps the store reads that screens start in the background five minutes apart. A caller checks, resets and acts.
namespace ProductRestoreCheckHelper {

bool checkFetchingIsAllowed();
void resetFetchCheck();

bool checkRestoreIsAllowed();
void resetRestoreCheck();

}

}
