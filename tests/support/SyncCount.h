#pragma once

#include <chrono>

namespace quarrow::inline tests {

/// Counts the syncs of files to the disk that the program makes, on the calling thread and on all threads: what a
/// commit or an opening makes the thread that runs it wait for.
namespace SyncCount {

int onThisThread();
int inAll();
/// From now on every sync fails with that error of the system, as on a failing disk; 0 lets them succeed again.
void failWith(int error);
/// The same for the syncs of folders alone.
void failFoldersWith(int error);
/// From now on every sync takes so much longer, as on a busy disk; zero makes them quick again.
void slowBy(std::chrono::milliseconds delay);

}

}
