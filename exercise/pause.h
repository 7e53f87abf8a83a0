#pragma once

// The playback pause: waits while window events go on being processed, so
// every command stays usable during it. Tests put their own pause in place.
class Pause {
public:
    virtual ~Pause() = default;
    // Returns after more than tenMillisecondUnits x 10 ms.
    virtual void wait(int tenMillisecondUnits) = 0;
};

// Sleeps in a nested event loop until a timer ends it: no busy waiting.
class EventLoopPause : public Pause {
public:
    void wait(int tenMillisecondUnits) override;
};

// Makes pause the one Bekle uses (nullptr restores the event-loop pause) and
// returns the one used before.
Pause *installPause(Pause *pause);

// Waits tenMillisecondUnits x 10 ms while window events are processed.
void Bekle(int tenMillisecondUnits);
