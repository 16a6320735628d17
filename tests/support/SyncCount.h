#pragma once

namespace quarrow::inline tests {

/// Counts the syncs of files to the disk that the program makes, on the calling thread and on all threads: what a
/// commit or an opening makes the thread that runs it wait for.
namespace SyncCount {

int onThisThread();
int inAll();
/// From now on every sync fails with that error of the system, as on a failing disk; 0 lets them succeed again.
void failWith(int error);

}

}
