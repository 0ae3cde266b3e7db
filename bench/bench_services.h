#pragma once

#include "platform/services.h"

namespace tallyvan::bench {

// Services that never stop a measured command: no sound, every message answered OK, no beep.
struct QuietSounds : SoundCues {
    void play(Cue) override {}
};
struct OkMessages : MessageBoxes {
    MessageAnswer show(const MessageRequest&) override { return MessageAnswer::Ok; }
};
struct QuietBeep : SystemBeep {
    void beep() override {}
};
struct NormalCursor : WaitCursor {
    void setWaiting(bool) override {}
};

} // namespace tallyvan::bench
