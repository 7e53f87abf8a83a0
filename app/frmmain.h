// SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "access/screenreaderview.h"
#include "app/panel.h"
#include "board/beadpattern.h"
#include "exercise/numberlist.h"
#include "exercise/randomgenerator.h"
#include "exercise/summation.h"
#include "input/keypreview.h"

#include <QWidget>

#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;
class MessagePresenter;
class ScreenReaderAccess;
class TBeadCell;
class TfrmMesajBox;
class TShape;
class TStatusBar;
class TTextSpinBox;

// The main window: the whole user interface of the trainer. Its state is the
// state of its controls: the exercise is the text of the number list, the
// settings are the spin boxes, the display mode is the two check boxes and
// the board is the picture each cell holds. The summation itself is an engine
// of its own that reaches the window through SummationHost.
class TfrmMain : public QWidget,
                 public ScreenReaderView,
                 private zorvik::SummationHost,
                 private KeyPreviewTarget {
    Q_OBJECT
public:
    explicit TfrmMain(QWidget *parent = nullptr);
    ~TfrmMain() override;

    static constexpr QSize kClientSize{1148, 528};

    TStatusBar *StatusBar1;
    TPanel *pnlIslem;
    QPushButton *btBaslat;
    QPushButton *btSonucGoster;
    TShape *Shape3;
    QLabel *s4, *s3, *s2, *s1, *s5, *s6, *s7;
    TBeadCell *imgSekil1, *imgSekil2, *imgSekil3;
    TShape *Shape1;
    TShape *im1, *im2;
    QLineEdit *tFocus;
    TPanel *Panel1;
    TPanel *Panel2;
    QTextEdit *lSayilar;
    QPushButton *btSifirla;
    QLabel *Label5, *Label1;
    TTextSpinBox *sToplanacakSayi;
    QLabel *Label2;
    TTextSpinBox *sBaslangic, *sBitis, *sBoyut;
    QLabel *Label11;
    QCheckBox *chkBekle;
    TShape *Shape2;
    QLabel *Image1;
    QPushButton *btOynat;
    QCheckBox *chkSor;
    QLabel *Label3;

    TfrmMesajBox *frmMesajBox;

    // The board cell of a rod (1-7, right to left) and a row (0-6, top down).
    TBeadCell *cell(int rod, int row) const override;
    // The digit label under a rod: s1 .. s7.
    QLabel *digitLabel(int rod) const override;
    // Whether the number list holds the keyboard focus (typing state).
    bool listHoldsFocus() const override;
    const zorvik::Summation &summation() const { return m_summation; }

    // Every modal box goes through the presenter; the window does not own it.
    void setPresenter(MessagePresenter *presenter);
    // The playback pause; nullptr restores the event-loop pause.
    void setPause(Pause *pause);

    void ZorvikKolonDuzenle(int digit, int rod);
    void ZorvikSifirla();
    void ToplamiYaz(qint64 total);
    void Baslat();
    void Hesapla();

    void btBaslatClick(QObject *sender);
    void btSonucGosterClick(QObject *sender);
    void btOynatClick(QObject *sender);
    void chkSorClick(QObject *sender);
    void btSifirlaClick(QObject *sender);
    void sBoyutChange(QObject *sender);
    void FormKeyDown(QObject *sender, zorvik::ShortcutKey key) override;
    void FormKeyPress(QObject *sender, char32_t &key, zorvik::KeyboardState state) override;
    void FormShow(QObject *sender);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void createControls();
    void createLeftColumn();
    void createWorkingPanel();
    void createBoard();
    void createDigitLabels();
    void createListPanel();
    void setTabOrder();
    void connectHandlers();

    void setListFont();
    void setListFontSize(std::int32_t points);
    void setDigitColour(int rod, QColor colour);

    // What screen readers are told of.
    NamedControls namedControls() const override;
    Captions captions() const override;
    Kinds kinds() const override;
    QWidget *workingPanel() const override;
    QWidget *statusBar() const override;
    QLineEdit *parkingEdit() const override;
    QWidget *stepWindow() const override;
    bool digitLit(int rod) const override;
    bool millionsLit() const override;

    // What the summation reads and changes; screen readers read it too.
    const zorvik::NumberList &numberList() override;
    bool stepMode() override;
    void setStepMode(bool ticked) override;
    bool playbackFlag() override;
    void setPlaybackFlag(bool set) override;
    void resetReadout() override;
    void resetBoard() override;
    void showTotal(std::int64_t total) override;
    void showStep(const std::string &line) override;
    void showError(const std::string &text) override;
    void parkFocus() override;
    void closeWindow() override;
    TBeadCell *holder(zorvik::Bead bead) const;
    void centreOnDesktop();

    DockLayout m_docking;
    TBeadCell *m_cells[zorvik::kRods + 1][zorvik::kRows] = {};
    QLabel *m_digitLabels[zorvik::kRods + 1] = {}; // by rod number
    MessagePresenter *m_presenter;
    ScreenReaderAccess *m_access = nullptr;
    zorvik::RandomGenerator m_random;
    std::optional<zorvik::NumberList> m_numberList;
    zorvik::Summation m_summation;
    bool m_shown = false;
    bool m_painted = false;
    bool m_listFontSet = false;
};
