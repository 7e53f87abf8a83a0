#pragma once

#include <QObject>

class TfrmMain;

// The main window's key preview: every key press meant for a control of the
// window goes first to the window's key-down and character handlers, whatever
// control holds the focus. One filter on the application does it for all.
class KeyPreview : public QObject {
    Q_OBJECT
public:
    explicit KeyPreview(TfrmMain *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool previews(QObject *receiver) const;

    TfrmMain *m_window;
};
