// SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exercise/numberlist.h"
#include "exercise/pause.h"

#include <cstdint>
#include <string>

namespace zorvik {

// What a summation needs of the window it runs in. The window is the whole
// state: the list, the two mode flags, the board and the readout.
class SummationHost {
public:
    virtual ~SummationHost() = default;

    // The list as it stands now. A summation asks again for every line, when
    // its turn comes: a command run during a pause may have changed the list,
    // and the list given before is then gone.
    virtual const NumberList &numberList() = 0;

    // "Göster ve Bekle" and the hidden playback flag.
    virtual bool stepMode() = 0;
    virtual void setStepMode(bool ticked) = 0;
    virtual bool playbackFlag() = 0;
    virtual void setPlaybackFlag(bool set) = 0;

    // The seven digits and both markers back to rest, the board untouched.
    virtual void resetReadout() = 0;
    // Board and readout back to rest.
    virtual void resetBoard() = 0;
    // A total on a board at rest; a negative one is refused with a message.
    virtual void showTotal(std::int64_t total) = 0;

    // The step window for the line just added (normalised), and the error box
    // with its text; both are modal and return once the learner has closed
    // them.
    virtual void showStep(const std::string &line) = 0;
    virtual void showError(const std::string &text) = 0;

    virtual void parkFocus() = 0;
    // Carries out a close of the window that had to wait for the summations.
    virtual void closeWindow() = 0;
};

// Adds up the list line by line and drives the three display modes: instant,
// step (a modal window after every line) and playback (a pause after every
// line, during which the learner may give any command, even start another
// summation inside the paused one).
class Summation {
public:
    // The outer summation, one command given during its pause and one given
    // during that one's: every single command during a pause behaves in full,
    // while a held key or a burst of clicks cannot pile up summations without
    // end (each level costs stack, and a close waits for every level).
    static constexpr int kMaxDepth = 3;
    static constexpr int kPlaybackPauseUnits = 200; // two seconds, in 10 ms units

    Summation(SummationHost &host, Pause &pause) : m_host(host), m_pause(&pause) {}
    Summation(const Summation &) = delete;
    Summation &operator=(const Summation &) = delete;

    // The commands that sum the list. Each is a whole command: a line that is
    // not a whole number ends it and is reported in the error box. A command
    // given while kMaxDepth summations run, while the step window is shown, or
    // once a close waits, is ignored.
    void sum();        // with the flags as they stand (the Enter key)
    void showResult(); // "Sonuç Göster": not on an empty list; no playback
    void play();       // "Oynat": not on an empty list; playback, no steps

    // A request to close the window: true when it may close at once. While a
    // summation runs, the close waits until the last one has ended and its
    // error, if any, has been seen; then closeWindow() carries it out.
    bool requestClose();

    // The pause of a playback from the next one on.
    void setPause(Pause &pause) { m_pause = &pause; }

    // How many summations run now, one inside another's pause.
    int depth() const { return m_depth; }
    bool closeWaiting() const { return m_closeWaiting; }

private:
    template <typename Body> void runCommand(Body body);
    void hesapla();

    SummationHost &m_host;
    Pause *m_pause;
    int m_depth = 0;
    int m_stepWindowsOpen = 0;
    bool m_closeWaiting = false;
};

} // namespace zorvik
