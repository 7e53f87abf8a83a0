// SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/summation.h"

#include "exercise/errortext.h"
#include "exercise/wholenumber.h"

namespace zorvik {

namespace {

// Counts something for as long as it lasts, however it ends.
class CountScope {
public:
    explicit CountScope(int &count) : m_count(count) { ++m_count; }
    ~CountScope() { --m_count; }
    CountScope(const CountScope &) = delete;
    CountScope &operator=(const CountScope &) = delete;

private:
    int &m_count;
};

} // namespace

template <typename Body>
void Summation::runCommand(Body body)
{
    // While the step window is up the learner can only close it; a key that
    // slips through after it closed, before its modal show has returned, must
    // not start a summation inside it.
    if (m_depth >= kMaxDepth || m_closeWaiting || m_stepWindowsOpen > 0)
        return;
    {
        const CountScope scope(m_depth);
        try {
            body();
        } catch (const ConversionError &error) {
            // Reported while the summation still counts as running, so a
            // close that waits for it cannot take the box away unseen.
            m_host.showError(errorBoxText(error.message()));
        }
    }
    if (m_depth == 0 && m_closeWaiting)
        m_host.closeWindow();
}

void Summation::hesapla()
{
    m_host.resetReadout();
    // The count is taken once; each line is read when its turn comes, from
    // the list as it stands then, since commands run during the pauses.
    const int count = m_host.numberList().count();
    if (count == 0)
        return;

    // Kept in 64 bits: no sum of 32-bit lines that a learner can enter wraps
    // round to the wrong sign.
    std::int64_t total = 0;
    for (int i = 0; i < count; ++i) {
        const std::string line = normaliseLine(m_host.numberList().line(i));
        total += toWholeNumber(line);
        if (m_host.stepMode()) {
            m_host.setPlaybackFlag(false);
            m_host.resetBoard();
            m_host.showTotal(total);
            const CountScope open(m_stepWindowsOpen);
            m_host.showStep(line);
        }
        if (m_host.playbackFlag()) {
            m_host.resetBoard();
            m_host.showTotal(total);
            m_pause->wait(kPlaybackPauseUnits);
        }
    }
    if (!m_host.playbackFlag()) {
        m_host.resetBoard();
        m_host.showTotal(total);
    }
    m_host.parkFocus();
}

void Summation::sum()
{
    runCommand([this] { hesapla(); });
}

void Summation::showResult()
{
    if (m_host.numberList().isEmpty())
        return;
    runCommand([this] {
        m_host.setPlaybackFlag(false);
        hesapla();
        m_host.parkFocus();
    });
}

void Summation::play()
{
    if (m_host.numberList().isEmpty())
        return;
    runCommand([this] {
        m_host.setPlaybackFlag(true);
        m_host.setStepMode(false);
        hesapla();
        m_host.parkFocus();
    });
}

bool Summation::requestClose()
{
    if (m_depth == 0)
        return true;
    m_closeWaiting = true;
    return false;
}

} // namespace zorvik
