#pragma once

namespace XFrameWork {

// Fills in the boot's plan, and every other hook by which a folder reaches a higher one.
void ConnectFolders();

}  // namespace XFrameWork
