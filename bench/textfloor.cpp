// A second floor for the program's start-up: the empty window of the same
// client size with the main window's visible texts on plain labels, in the
// same faces and sizes. An empty window draws no text, so it loads neither
// the font configuration nor a single face; this one pays for text exactly
// what the program must, and no more (no controls, no pictures).
#include "app/platform.h"
#include "firstpaint.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

namespace {

void place(QWidget *parent, const QString &text, QPoint topLeft, const QFont &font)
{
    auto *label = new QLabel(text, parent);
    label->setFont(font);
    label->move(topLeft);
    label->adjustSize();
}

} // namespace

int main(int argc, char *argv[])
{
    zorvik::switchOffDpiScaling();
    QApplication application(argc, argv);
    zorvik::installFontFallbacks();

    QWidget window;
    window.resize(1148, 528);
    const QString tahoma = zorvik::kTahoma;
    using zorvik::pixelFont;
    place(&window, QStringLiteral(u"TOPLAMA - ÇIKARMA"), {22, 232}, pixelFont(tahoma, 27, true));
    place(&window, QStringLiteral(u"Kaç Sayı Hesaplanacak"), {14, 302}, pixelFont(tahoma, 15, false));
    place(&window, QStringLiteral(u"Sayı Aralığı"), {94, 339}, pixelFont(tahoma, 15, false));
    place(&window, QStringLiteral(u"Font Boyutu"), {82, 381}, pixelFont(tahoma, 15, false));
    place(&window, QStringLiteral(u"Göster\nve\nBekle"), {761, 463}, pixelFont(tahoma, 11, false));
    const int digitLeft[] = {24, 98, 178, 246, 320, 394, 468};
    for (int left : digitLeft)
        place(&window, QStringLiteral("0"), {325 + left, 364}, pixelFont(tahoma, 64, true));
    const struct { const char16_t *text; int left; } buttons[] = {
        {u"Başlat", 333}, {u"Sıfırla", 495}, {u"Sonuç Göster", 581}, {u"Oynat", 802}};
    for (const auto &button : buttons)
        place(&window, QString::fromUtf16(button.text), {button.left, 460},
              pixelFont(tahoma, 21, false));
    const struct { const char *text; int left; int top; } values[] = {
        {"2", 170, 300}, {"1", 170, 339}, {"200", 240, 339}, {"40", 170, 379}};
    for (const auto &value : values)
        place(&window, QString::fromLatin1(value.text), {value.left, value.top},
              pixelFont(tahoma, 16, true));
    place(&window, QStringLiteral(u"Hesaplanacak Sayılar"), {930, 4}, pixelFont(tahoma, 19, false));
    // The status bar's texts, in the system's font.
    const struct { const char16_t *text; int left; } status[] = {
        {u"Zorvik 1.0", 30}, {u"Soroban eğitimi", 148}, {u"Zihinden hesap", 294},
        {u"  [Aralık Çubuğu] Başlat      [ Enter] Sonuç Göster     [Esc] Sıfırla", 412}};
    for (const auto &text : status)
        place(&window, QString::fromUtf16(text.text), {text.left, 511}, QFont());

    new FirstPaintReporter(&window);
    window.show();
    return application.exec();
}
