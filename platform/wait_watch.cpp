/*
 * Keeps track of whether the current wait has read the mouse, so that a key ending a keyboard-only
 * wait tells its caller to forget the held presses.
 */
#include "platform/wait_watch.h"

void NoteMousePoll(WaitWatch& wait, bool found) { wait.MouseRead = !found; }

bool NoteKeyPoll(WaitWatch& wait, bool found) {
    if (!found) return false;
    // Taken before the reset below, which clears the flag and would make this true for any key.
    const bool forget = !wait.MouseRead;
    wait = WaitWatch{};
    return forget;
}
