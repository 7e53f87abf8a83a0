#pragma once

#include "app/panel.h"
#include "board/beadpattern.h"
#include "exercise/numberlist.h"
#include "exercise/randomgenerator.h"

#include <QWidget>

#include <functional>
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
// the board is the picture each cell holds.
class TfrmMain : public QWidget {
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
    TBeadCell *cell(int rod, int row) const;
    // The digit label under a rod: s1 .. s7.
    QLabel *digitLabel(int rod) const;
    // Whether the number list holds the keyboard focus (typing state).
    bool listHoldsFocus() const;
    static bool isShortcutKey(int key);

    // Every modal box goes through the presenter; the window does not own it.
    void setPresenter(MessagePresenter *presenter);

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
    void FormKeyDown(QObject *sender, int &key, Qt::KeyboardModifiers shift);
    void FormKeyPress(QObject *sender, char32_t &key);
    void FormShow(QObject *sender);

    // Runs a command as an event handler does: a line that is not a whole
    // number ends the command and is reported in the error box.
    void runHandler(const std::function<void()> &handler);

protected:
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

    void resetReadout();
    void setListFontSize(std::int32_t points);
    void parkFocus();
    const zorvik::NumberList &numberList();
    TBeadCell *holder(zorvik::Bead bead) const;
    void centreOnDesktop();

    DockLayout m_docking;
    TBeadCell *m_cells[zorvik::kRods + 1][zorvik::kRows] = {};
    MessagePresenter *m_presenter;
    ScreenReaderAccess *m_access = nullptr;
    zorvik::RandomGenerator m_random;
    std::optional<zorvik::NumberList> m_numberList;
    int m_summations = 0;
    bool m_closeWhenIdle = false;
    bool m_shown = false;
};
