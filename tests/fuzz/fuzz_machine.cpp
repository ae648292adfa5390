// What the fuzzed code takes from a machine: the pause of a save that waits
// for a lock, which the targets never make.
#include "platform/screen_services.h"

void PauseFor(int) {}
