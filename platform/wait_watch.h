// What the editor reads while it waits. A wait is the run of polls up to the
// one that finds something. A press made while the editor reads only the
// keyboard (a line entry, a question answered by key) is no command for
// later: when such a wait ends, the machine forgets the presses it holds.
#pragma once

struct WaitWatch {
    bool MouseRead = false;  // this wait has read the mouse
};

void NoteMousePoll(WaitWatch& wait, bool found);
// True when the wait this key ends never read the mouse: the remembered
// presses are then to be forgotten.
bool NoteKeyPoll(WaitWatch& wait, bool found);
