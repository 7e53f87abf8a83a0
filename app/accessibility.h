#pragma once

#include <QObject>
#include <QString>

class TfrmMain;

// What a screen reader (AT-SPI on Linux, UI Automation on Windows) finds in
// the main window. Every control gets a Turkish name; the 49 board cells and
// the seven digit labels are replaced by two elements, the soroban and the
// total, whose names are read from what the cells and labels show. The hidden
// edit where every command parks the focus says what the last command did:
// the window's routines tell this object what they did, and the text is
// formed from the controls when the focus is parked.
class ScreenReaderAccess : public QObject {
    Q_OBJECT
public:
    explicit ScreenReaderAccess(TfrmMain *window);

    // Called by the window's routines; the last one before the focus is
    // parked decides what is said.
    void exerciseMade();
    void boardCleared();
    void totalShown(qint64 total);
    // Says what the last noted routine did, where the focus is parked.
    void announce();

    // What the parked focus says.
    QString announcement() const { return m_announcement; }
    // "Soroban: 187": the number the beads show.
    QString boardText() const;
    // "Toplam: 187": the total as the digit labels show it.
    QString readoutText() const;

    QObject *boardElement() const { return m_board; }
    QObject *readoutElement() const { return m_readout; }

    // The object that speaks for a window's controls, if it has one.
    static ScreenReaderAccess *of(const QObject *object);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Done { Nothing, Exercise, Cleared, Total, Negative, StepBoxToggled };

    void nameControls();
    QString textOf(Done done) const;
    void sayNameChanged(QObject *element, QString &lastSaid, const QString &now);

    TfrmMain *m_window;
    QObject *m_board;
    QObject *m_readout;
    Done m_done = Done::Nothing;
    QString m_announcement;
    QString m_boardSaid;
    QString m_readoutSaid;
};
