#pragma once

namespace XFrameWork {

// Copies every log line into "TestLogs/<start time>.log" in the document folder. A thread of its own does the
// writing, so nobody who logs waits for the disk.
class ZeltoLogFile {
 public:
  // Before the first scene. An IoError when the file cannot be made; nothing has started then.
  static void Init();
  // Writes what is still queued, and closes the file. It runs when the application quits.
  static void Shutdown();
};

}  // namespace XFrameWork
