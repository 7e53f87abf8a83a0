#include "app/statusbar.h"

#include <QLabel>
#include <QSizeGrip>

namespace {

struct PanelLayout {
    int left;
    int width;
    Qt::Alignment alignment;
    const char16_t *text;
};

constexpr PanelLayout kPanels[] = {
    {0, 120, Qt::AlignCenter, u"Zorvik 1.0"},
    {120, 150, Qt::AlignCenter, u"Soroban eğitimi"},
    {270, 140, Qt::AlignCenter, u"Zihinden hesap"},
    {410, 260, Qt::AlignLeft | Qt::AlignVCenter,
     u"  [Aralık Çubuğu] Başlat      [ Enter] Sonuç Göster     [Esc] Sıfırla"},
};

} // namespace

TStatusBar::TStatusBar(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("StatusBar1"));
    for (int i = 0; i < 4; ++i) {
        const PanelLayout &layout = kPanels[i];
        auto *label = new QLabel(QString::fromUtf16(layout.text), this);
        label->setObjectName(QStringLiteral("StatusBar1Panel%1").arg(i + 1));
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setAlignment(layout.alignment);
        label->setGeometry(layout.left, 0, layout.width, kHeight);
        m_panels[i] = label;
    }
    m_grip = new QSizeGrip(this);
    m_grip->resize(kHeight - 2, kHeight - 2);
}

void TStatusBar::resizeEvent(QResizeEvent *)
{
    QLabel *last = m_panels[3];
    last->setGeometry(kPanels[3].left, 0, qMax(0, width() - kPanels[3].left), height());
    m_grip->move(width() - m_grip->width(), height() - m_grip->height());
    m_grip->raise();
}
