// SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exercise/pause.h"

// Waits tenMillisecondUnits x 10 ms while window events are processed: a
// command given meanwhile runs in full, inside the wait.
void Bekle(int tenMillisecondUnits);

// The program's playback pause.
class EventLoopPause : public Pause {
public:
    void wait(int tenMillisecondUnits) override { Bekle(tenMillisecondUnits); }
};
