#pragma once

// The sound system's own complaints (no server, no device) go to the audio trace: the window
// says once that it plays silently, and the terminal stays quiet.
class SoundSystemMessages
{
public:
    // Before the first audio device is asked for.
    static void route();
};
