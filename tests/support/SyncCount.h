#pragma once

namespace quarrow::inline tests {

/// Counts the syncs of files to the disk that the program makes, on the calling thread and on all threads: what a
/// commit or an opening makes the thread that runs it wait for.
namespace SyncCount {

int onThisThread();
int inAll();

}

}
