#pragma once

#include <QString>

// Asks the system to put the data of the open file `handle` on the disk, so a failure there
// is reported before the save counts as done; an empty text when that worked, the system's
// reason otherwise.
QString SyncToDisk(int handle);
