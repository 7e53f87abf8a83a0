// SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The playback pause as the summation sees it: a wait during which every
// command stays usable. The program's is the event-loop pause
// (eventlooppause.h); tests give their own.
class Pause {
public:
    virtual ~Pause() = default;
    // Returns after more than tenMillisecondUnits x 10 ms.
    virtual void wait(int tenMillisecondUnits) = 0;
};
