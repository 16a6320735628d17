#pragma once

namespace quarrow::inline platform {

/// What the system answered to the calls that SQLite makes to open, cut and lock the files of the saved game, kept as
/// each call fails: SQLite itself reads the error of the system only later, once other calls may have changed it, and
/// not at all where it opens a file for reading alone after it could not open it for writing.
namespace SystemCalls {

/// Has SQLite make those calls through the watch from now on, once for the whole program.
void watch();
/// Forgets what failed on the calling thread so far, before a step whose failure is to be told.
void forget();
/// The error of the first of those calls that failed on the calling thread since it last forgot, or 0.
int firstFailure();

}

}
