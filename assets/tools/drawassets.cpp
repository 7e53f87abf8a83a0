// SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later

// Paints every bitmap Zorvik ships with: the two bead faces, the bare rod
// cell, the splash logo and the window icon. Keeping them as code means a
// colour tweak is a one-line change and a rebuild, not a trip to an editor.
//
// Usage: zorvik_drawassets <output folder>

#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QSaveFile>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>

namespace {

// Every board cell (bead or bare rod) has this size so cells tile seamlessly.
constexpr int kCellWidth = 74;
constexpr int kCellHeight = 47;

// ---------------------------------------------------------------------------
// Colour helpers

QColor mix(const QColor &a, const QColor &b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    auto lerp = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return QColor(lerp(a.red(), b.red()), lerp(a.green(), b.green()), lerp(a.blue(), b.blue()));
}

struct ColourStop {
    double at;
    QColor colour;
};

// Piecewise-linear colour ramp; stops must be sorted by position.
QColor ramp(std::initializer_list<ColourStop> stops, double at)
{
    const ColourStop *prev = stops.begin();
    if (at <= prev->at)
        return prev->colour;
    for (const ColourStop &stop : stops) {
        if (at <= stop.at)
            return mix(prev->colour, stop.colour, (at - prev->at) / (stop.at - prev->at));
        prev = &stop;
    }
    return prev->colour;
}

double smoothstep(double edge0, double edge1, double x)
{
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

// ---------------------------------------------------------------------------
// Beads
//
// A bead is a double cone seen side-on. Coordinates below are pixel edges:
// the top face sits on row 1, the girdle (widest part) covers rows 21-23 and
// the bottom face ends on row 45, leaving one black row above and below so
// stacked cells never let two beads touch.

constexpr double kBeadTop = 1.0;
constexpr double kGirdleTop = 21.0;
constexpr double kGirdleBottom = 24.0;
constexpr double kBeadBottom = 46.0;

struct BeadEdges {
    double left;
    double right;
};

BeadEdges beadEdgesAt(double y)
{
    if (y < kGirdleTop) {
        const double t = (y - kBeadTop) / (kGirdleTop - kBeadTop);
        return {21.0 + (1.0 - 21.0) * t, 53.0 + (73.0 - 53.0) * t};
    }
    if (y < kGirdleBottom)
        return {1.0, 73.0};
    const double t = (y - kGirdleBottom) / (kBeadBottom - kGirdleBottom);
    return {1.0 + (23.0 - 1.0) * t, 73.0 + (49.0 - 73.0) * t};
}

QPainterPath beadOutline()
{
    QPainterPath path;
    path.moveTo(21, kBeadTop);
    path.lineTo(53, kBeadTop);
    path.lineTo(73, kGirdleTop);
    path.lineTo(73, kGirdleBottom);
    path.lineTo(49, kBeadBottom);
    path.lineTo(23, kBeadBottom);
    path.lineTo(1, kGirdleBottom);
    path.lineTo(1, kGirdleTop);
    path.closeSubpath();
    return path;
}

struct BeadPalette {
    QColor upperMiddle;
    QColor highlight;
    QColor upperRight;
    QColor rimMiddle;
    QColor lowerLeft;
    QColor lowerMiddle;
    QColor lowerRight;
};

const BeadPalette kActiveBead{
    QColor(0xC5, 0x3B, 0x1E), QColor(0xF4, 0xC5, 0x91), QColor(0x9E, 0x28, 0x10),
    QColor(0xE7, 0x81, 0x5A), QColor(0x94, 0x26, 0x11), QColor(0x8A, 0x23, 0x10),
    QColor(0x45, 0x0C, 0x04),
};

const BeadPalette kRestingBead{
    QColor(0xF2, 0xBC, 0x37), QColor(0xFF, 0xFB, 0x8F), QColor(0xDC, 0x91, 0x23),
    QColor(0xFA, 0xE5, 0x5E), QColor(0xDC, 0x8F, 0x2C), QColor(0xCB, 0x83, 0x26),
    QColor(0x45, 0x29, 0x06),
};

const QColor kBlack(0, 0, 0);

// The ramps run across one row of the bead, from -1 at its left silhouette to
// +1 at its right one, which is how the surface normal swings round the axis.
// Light comes from the upper left, so colours darken left to right and the
// far side sinks into the black background.

QColor upperConeBase(const BeadPalette &p, double across)
{
    return ramp({{-1.0, mix(p.upperMiddle, p.upperRight, 0.45)},
                 {-0.75, p.upperMiddle},
                 {0.15, p.upperMiddle},
                 {0.8, p.upperRight},
                 {0.93, mix(p.upperRight, kBlack, 0.5)},
                 {1.0, mix(p.upperRight, kBlack, 0.8)}},
                across);
}

QColor girdleRim(const BeadPalette &p, double across)
{
    return ramp({{-1.0, mix(p.rimMiddle, p.upperRight, 0.3)},
                 {-0.6, mix(p.rimMiddle, p.highlight, 0.3)},
                 {0.1, p.rimMiddle},
                 {0.75, mix(p.rimMiddle, p.upperRight, 0.7)},
                 {1.0, mix(p.upperRight, kBlack, 0.7)}},
                across);
}

QColor lowerConeBase(const BeadPalette &p, double across)
{
    return ramp({{-1.0, mix(p.lowerLeft, p.lowerRight, 0.35)},
                 {-0.7, p.lowerLeft},
                 {-0.35, p.lowerLeft},
                 {0.05, p.lowerMiddle},
                 {0.8, p.lowerRight},
                 {1.0, mix(p.lowerRight, kBlack, 0.75)}},
                across);
}

// How strongly the pale streak shows at a pixel of the upper cone. The streak
// hugs the left slope a few pixels inside the silhouette and widens towards
// the girdle, as a reflection on a cone would.
double highlightWeight(double x, double y, double leftEdge)
{
    const double t = (y - kBeadTop) / (kGirdleTop - kBeadTop);
    const double start = leftEdge + 6.0;
    const double width = 5.0 + 5.0 * t;
    const double soft = 1.6;
    const double rise = smoothstep(start - soft, start + soft, x);
    const double fall = 1.0 - smoothstep(start + width - soft, start + width + soft, x);
    return rise * fall;
}

QColor beadShade(const BeadPalette &p, double x, double y)
{
    const BeadEdges e = beadEdgesAt(y);
    const double centre = (e.left + e.right) / 2.0;
    const double across = std::clamp((x - centre) / ((e.right - e.left) / 2.0), -1.0, 1.0);
    const int row = int(std::floor(y));

    if (row < int(kGirdleTop)) {
        const QColor base = upperConeBase(p, across);
        return mix(base, p.highlight, highlightWeight(x, y, e.left));
    }
    if (row == int(kGirdleTop))
        return mix(upperConeBase(p, across), girdleRim(p, across), 0.35);
    if (row == int(kGirdleTop) + 1)
        return girdleRim(p, across);
    if (row == int(kGirdleTop) + 2)
        return mix(lowerConeBase(p, across), girdleRim(p, across), 0.25);
    return lowerConeBase(p, across);
}

QImage drawBead(const BeadPalette &palette)
{
    // Shade every pixel first, then pour that texture through the outline
    // with antialiasing so the silhouette blends softly into the black.
    QImage shading(kCellWidth, kCellHeight, QImage::Format_RGB32);
    for (int y = 0; y < kCellHeight; ++y) {
        const double cy = std::clamp(y + 0.5, kBeadTop + 0.5, kBeadBottom - 0.5);
        for (int x = 0; x < kCellWidth; ++x)
            shading.setPixelColor(x, y, beadShade(palette, x + 0.5, cy));
    }

    QImage bead(kCellWidth, kCellHeight, QImage::Format_RGB32);
    bead.fill(kBlack);
    QPainter painter(&bead);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(beadOutline(), QBrush(shading));
    return bead;
}

// ---------------------------------------------------------------------------
// Bare rod: a flat band, identical on every row, so stacked cells join up.

QImage drawBareRod()
{
    static const QColor band[] = {
        QColor(0x60, 0x4D, 0x42), QColor(0x77, 0x5C, 0x4C), QColor(0x75, 0x5E, 0x4F),
        QColor(0x93, 0x73, 0x60), QColor(0x8F, 0x73, 0x61), QColor(0x84, 0x71, 0x62),
        QColor(0x7B, 0x6D, 0x63), QColor(0x68, 0x5E, 0x54), QColor(0x40, 0x35, 0x2B),
        QColor(0x3A, 0x2B, 0x22), QColor(0x49, 0x3A, 0x2F), QColor(0x54, 0x40, 0x33),
        QColor(0x66, 0x59, 0x4F), QColor(0x26, 0x20, 0x1C),
    };
    constexpr int firstColumn = 31;

    QImage rod(kCellWidth, kCellHeight, QImage::Format_RGB32);
    rod.fill(kBlack);
    QPainter painter(&rod);
    int column = firstColumn;
    for (const QColor &colour : band)
        painter.fillRect(column++, 0, 1, kCellHeight, colour);
    return rod;
}

// ---------------------------------------------------------------------------
// Logo: a cheerful boy holding up the four arithmetic signs.

const QColor kInk(0x2B, 0x22, 0x20);
const QColor kSkin(0xF9, 0xD1, 0xA6);
const QColor kSkinShade(0xE8, 0xB0, 0x84);
const QColor kHair(0x7A, 0x47, 0x1F);
const QColor kHairLight(0x9A, 0x62, 0x30);
const QColor kShirt(0xE0, 0x2F, 0x2B);
const QColor kShirtShade(0xB8, 0x1F, 0x22);

void fillOutlined(QPainter &painter, const QPainterPath &path, const QBrush &fill,
                  double outline = 2.5)
{
    painter.setPen(QPen(kInk, outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(fill);
    painter.drawPath(path);
}

QPainterPath roundedBar(QPointF centre, double length, double thickness, double angleDeg = 0)
{
    QPainterPath bar;
    bar.addRoundedRect(QRectF(-length / 2, -thickness / 2, length, thickness), thickness / 3,
                       thickness / 3);
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.rotate(angleDeg);
    return t.map(bar);
}

QPainterPath circle(QPointF centre, double radius)
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

// A soft gloss line along the top of a sign makes the flat shapes read as
// chunky plastic pieces.
void drawGloss(QPainter &painter, QPointF from, QPointF to)
{
    painter.setPen(QPen(QColor(255, 255, 255, 150), 3.0, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(from, to);
}

void drawSign(QPainter &painter, const QPainterPath &shape, const QColor &colour)
{
    QLinearGradient fill(shape.boundingRect().topLeft(), shape.boundingRect().bottomLeft());
    fill.setColorAt(0.0, colour.lighter(115));
    fill.setColorAt(1.0, colour.darker(115));
    fillOutlined(painter, shape.simplified(), fill, 3.0);
}

void drawPlusSign(QPainter &painter, QPointF c)
{
    const QPainterPath shape =
        roundedBar(c, 58, 19).united(roundedBar(c, 58, 19, 90));
    drawSign(painter, shape, QColor(0x2F, 0x7F, 0xE0));
    drawGloss(painter, c + QPointF(-23, -4), c + QPointF(-13, -4));
    drawGloss(painter, c + QPointF(-4, -23), c + QPointF(-4, -13));
}

void drawMinusSign(QPainter &painter, QPointF c)
{
    drawSign(painter, roundedBar(c, 58, 19), QColor(0xF8, 0xCF, 0x2A));
    drawGloss(painter, c + QPointF(-23, -4), c + QPointF(18, -4));
}

void drawTimesSign(QPainter &painter, QPointF c)
{
    const QPainterPath shape =
        roundedBar(c, 62, 18, 45).united(roundedBar(c, 62, 18, -45));
    drawSign(painter, shape, QColor(0xF5, 0x84, 0x1F));
    drawGloss(painter, c + QPointF(-20, -15), c + QPointF(-13, -8));
    drawGloss(painter, c + QPointF(15, -20), c + QPointF(18, -17));
}

void drawDivideSign(QPainter &painter, QPointF c)
{
    const QPainterPath shape = roundedBar(c, 58, 16)
                                   .united(circle(c + QPointF(0, -21), 9.5))
                                   .united(circle(c + QPointF(0, 21), 9.5));
    drawSign(painter, shape, QColor(0x3C, 0xB3, 0x4A));
    drawGloss(painter, c + QPointF(-23, -3), c + QPointF(18, -3));
    drawGloss(painter, c + QPointF(-5, -24), c + QPointF(-3, -26));
}

void drawBody(QPainter &painter)
{
    QPainterPath shirt;
    shirt.moveTo(104, 122);
    shirt.cubicTo(112, 106, 130, 102, 150, 102);
    shirt.cubicTo(170, 102, 188, 106, 196, 122);
    shirt.lineTo(206, 210);
    shirt.lineTo(94, 210);
    shirt.closeSubpath();
    QLinearGradient fill(100, 0, 200, 0);
    fill.setColorAt(0.0, kShirt);
    fill.setColorAt(0.7, kShirt);
    fill.setColorAt(1.0, kShirtShade);
    fillOutlined(painter, shirt, fill);

    // Neck and collar.
    QPainterPath neck;
    neck.addRoundedRect(QRectF(139, 92, 22, 18), 6, 6);
    fillOutlined(painter, neck, kSkinShade);
    QPainterPath collar;
    collar.moveTo(134, 103);
    collar.quadTo(150, 122, 166, 103);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kInk, 2.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(collar);
}

// Sleeves run from the shoulders out to where the hands grip the outer signs.
void drawArm(QPainter &painter, QPointF shoulder, QPointF elbow, QPointF wrist)
{
    QPainterPath arm;
    arm.moveTo(shoulder);
    arm.quadTo(elbow, wrist);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kInk, 21, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(arm);
    painter.setPen(QPen(kShirt, 16, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(arm);
}

void drawHand(QPainter &painter, QPointF c, bool mirrored)
{
    const double dir = mirrored ? -1.0 : 1.0;
    fillOutlined(painter, circle(c, 10), kSkin);
    // Finger creases curling round the sign.
    painter.setPen(QPen(kInk, 1.6, Qt::SolidLine, Qt::RoundCap));
    for (double dy : {-4.0, 0.5, 5.0})
        painter.drawLine(c + QPointF(dir * 2, dy), c + QPointF(dir * 9, dy));
}

void drawFace(QPainter &painter)
{
    const QPointF c(150, 60);
    // Ears sit behind the face outline.
    fillOutlined(painter, circle(QPointF(111, 66), 9), kSkin);
    fillOutlined(painter, circle(QPointF(189, 66), 9), kSkin);
    QPainterPath face;
    face.addEllipse(c, 39, 38);
    fillOutlined(painter, face, kSkin);

    // Rosy cheeks.
    painter.setPen(Qt::NoPen);
    for (double x : {126.0, 174.0}) {
        QRadialGradient blush(QPointF(x, 78), 10);
        blush.setColorAt(0.0, QColor(0xF2, 0x8A, 0x80, 170));
        blush.setColorAt(1.0, QColor(0xF2, 0x8A, 0x80, 0));
        painter.setBrush(blush);
        painter.drawEllipse(QPointF(x, 78), 10, 8);
    }

    // Eyes with a glint so they look lively.
    for (double x : {135.0, 165.0}) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(kInk);
        painter.drawEllipse(QPointF(x, 63), 4.5, 6.5);
        painter.setBrush(Qt::white);
        painter.drawEllipse(QPointF(x - 1.5, 60.5), 1.7, 1.9);
    }

    // Eyebrows.
    painter.setPen(QPen(kHair, 2.8, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(QRectF(127, 49, 16, 8), 30 * 16, 120 * 16);
    painter.drawArc(QRectF(157, 49, 16, 8), 30 * 16, 120 * 16);

    // Nose.
    painter.setPen(QPen(kSkinShade.darker(130), 2.0, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(QRectF(146, 68, 8, 6), 200 * 16, 140 * 16);

    // Open smile with a tongue.
    QPainterPath mouth;
    mouth.moveTo(134, 80);
    mouth.quadTo(150, 84, 166, 80);
    mouth.quadTo(163, 97, 150, 97);
    mouth.quadTo(137, 97, 134, 80);
    mouth.closeSubpath();
    fillOutlined(painter, mouth, QColor(0x8E, 0x1E, 0x22), 2.2);
    painter.save();
    painter.setClipPath(mouth);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xF0, 0x7A, 0x7E));
    painter.drawEllipse(QPointF(150, 97), 9, 6);
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(134, 78, 32, 4.5));
    painter.restore();
    painter.setPen(QPen(kInk, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(mouth);
}

void drawHair(QPainter &painter)
{
    QPainterPath cap;
    cap.addEllipse(QPointF(150, 50), 44, 36);

    // Everything below this jagged fringe line is cut away from the cap.
    QPainterPath belowFringe;
    belowFringe.moveTo(100, 74);
    belowFringe.lineTo(110, 56);
    belowFringe.lineTo(117, 40);
    belowFringe.lineTo(124, 46);
    belowFringe.lineTo(131, 34);
    belowFringe.lineTo(140, 44);
    belowFringe.lineTo(149, 33);
    belowFringe.lineTo(158, 43);
    belowFringe.lineTo(166, 34);
    belowFringe.lineTo(174, 44);
    belowFringe.lineTo(181, 38);
    belowFringe.lineTo(189, 56);
    belowFringe.lineTo(200, 74);
    belowFringe.lineTo(200, 120);
    belowFringe.lineTo(100, 120);
    belowFringe.closeSubpath();

    QPainterPath hair = cap.subtracted(belowFringe);
    // A cowlick sticking up on top.
    QPainterPath tuft;
    tuft.moveTo(144, 18);
    tuft.quadTo(148, 2, 163, 4);
    tuft.quadTo(154, 9, 157, 18);
    tuft.closeSubpath();
    hair = hair.united(tuft);

    QLinearGradient fill(0, 4, 0, 60);
    fill.setColorAt(0.0, kHairLight);
    fill.setColorAt(1.0, kHair);
    fillOutlined(painter, hair.simplified(), fill);

    // A couple of strands for texture.
    painter.setPen(QPen(kHair.darker(140), 1.8, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    QPainterPath strands;
    strands.moveTo(128, 22);
    strands.quadTo(121, 28, 119, 38);
    strands.moveTo(172, 22);
    strands.quadTo(179, 28, 182, 37);
    painter.drawPath(strands);
}

QImage drawLogo()
{
    QImage logo(300, 207, QImage::Format_RGB32);
    logo.fill(Qt::white);
    QPainter painter(&logo);
    painter.setRenderHint(QPainter::Antialiasing);

    drawBody(painter);
    drawArm(painter, QPointF(112, 128), QPointF(88, 160), QPointF(74, 162));
    drawArm(painter, QPointF(188, 128), QPointF(212, 160), QPointF(226, 162));
    drawFace(painter);
    drawHair(painter);

    const double row = 158;
    drawPlusSign(painter, QPointF(42, row));
    drawMinusSign(painter, QPointF(114, row));
    drawTimesSign(painter, QPointF(186, row));
    drawDivideSign(painter, QPointF(258, row));

    drawHand(painter, QPointF(74, 166), false);
    drawHand(painter, QPointF(226, 166), true);
    return logo;
}

// ---------------------------------------------------------------------------
// Icon: an orange abacus, drawn on a 64-unit grid and scaled, so every size
// comes out sharp.

constexpr double kIconGrid = 64.0;

void drawIconBead(QPainter &painter, QPointF c)
{
    constexpr double halfWidth = 5.0;
    constexpr double halfHeight = 3.3;
    constexpr double shoulder = 2.3;
    QPainterPath bead;
    bead.moveTo(c.x() - halfWidth, c.y());
    bead.lineTo(c.x() - halfWidth + shoulder, c.y() - halfHeight);
    bead.lineTo(c.x() + halfWidth - shoulder, c.y() - halfHeight);
    bead.lineTo(c.x() + halfWidth, c.y());
    bead.lineTo(c.x() + halfWidth - shoulder, c.y() + halfHeight);
    bead.lineTo(c.x() - halfWidth + shoulder, c.y() + halfHeight);
    bead.closeSubpath();

    QLinearGradient fill(c.x() - 2, c.y() - halfHeight, c.x() + 1, c.y() + halfHeight);
    fill.setColorAt(0.0, QColor(0xFF, 0xD0, 0x8A));
    fill.setColorAt(0.45, QColor(0xF5, 0x8E, 0x2A));
    fill.setColorAt(1.0, QColor(0xB8, 0x4E, 0x0C));
    painter.setPen(QPen(QColor(0x8A, 0x3A, 0x06), 0.7, Qt::SolidLine, Qt::RoundCap,
                        Qt::RoundJoin));
    painter.setBrush(fill);
    painter.drawPath(bead);
}

QImage drawIcon(int size)
{
    QImage icon(size, size, QImage::Format_RGB32);
    icon.fill(QColor(0xFB, 0xF8, 0xF3));
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / kIconGrid, size / kIconGrid);

    // Whole-unit edges keep the 64 px rendering crisp.
    const QRectF outer(4, 4, 56, 56);
    const QRectF inner = outer.adjusted(4, 4, -4, -4);
    const QColor frameOrange(0xE8, 0x7A, 0x1C);
    const QColor frameDark(0x9A, 0x45, 0x0A);
    constexpr double barY = 22.5;

    // Frame: an orange ring with a darker rim; the inside shows the ground.
    QPainterPath frame;
    frame.addRoundedRect(outer, 4, 4);
    QPainterPath window;
    window.addRoundedRect(inner, 1.5, 1.5);
    painter.setPen(QPen(frameDark, 1.0));
    painter.setBrush(frameOrange);
    painter.drawPath(frame.subtracted(window));

    const int rods = 4;
    const double pitch = inner.width() / rods;
    for (int i = 0; i < rods; ++i) {
        const double x = inner.left() + pitch * (i + 0.5);
        painter.setPen(QPen(QColor(0x9A, 0x6A, 0x48), 2.0, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QPointF(x, inner.top()), QPointF(x, inner.bottom()));
    }

    // Cross bar between the upper and lower decks.
    painter.setPen(QPen(frameDark, 0.8));
    painter.setBrush(frameOrange);
    painter.drawRect(QRectF(inner.left(), barY - 1.5, inner.width(), 3.0));

    for (int i = 0; i < rods; ++i) {
        const double x = inner.left() + pitch * (i + 0.5);
        drawIconBead(painter, QPointF(x, inner.top() + 4.0));
        for (int b = 0; b < 3; ++b)
            drawIconBead(painter, QPointF(x, inner.bottom() - 3.6 - b * 6.8));
    }
    return icon;
}

// ---------------------------------------------------------------------------

// What a decoder makes of the image saved as a JPEG of this quality.
QImage asJpeg(const QImage &image, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.convertToFormat(QImage::Format_RGB888).save(&buffer, "JPG", quality);
    return QImage::fromData(bytes, "JPG");
}

// The program's own picture file (app/pictures.h): width and height as
// 32-bit little-endian numbers, then the rows as QImage::Format_RGB32 keeps
// them in memory on a little-endian machine.
bool saveRaw(const QImage &image, const QDir &dir, const QString &name)
{
    static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "rows are written as memory holds them");
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const QString path = dir.filePath(name);
    QSaveFile file(path);
    uchar header[8];
    qToLittleEndian<quint32>(quint32(rgb.width()), header);
    qToLittleEndian<quint32>(quint32(rgb.height()), header + 4);
    bool ok = !rgb.isNull() && file.open(QIODevice::WriteOnly)
              && file.write(reinterpret_cast<const char *>(header), sizeof header) == sizeof header;
    for (int y = 0; ok && y < rgb.height(); ++y) {
        // Opaque pictures: the byte Format_RGB32 leaves undefined is 255.
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        QByteArray row(rgb.width() * 4, Qt::Uninitialized);
        for (int x = 0; x < rgb.width(); ++x)
            qToLittleEndian<quint32>(line[x] | 0xFF000000u, row.data() + x * 4);
        ok = file.write(row) == row.size();
    }
    if (!ok || !file.commit()) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
        return false;
    }
    std::printf("wrote %s\n", qPrintable(path));
    return true;
}

bool save(const QImage &image, const QDir &dir, const QString &name, const char *format)
{
    // RGB888 keeps the PNGs free of an alpha channel, as the program's own
    // pictures are.
    const QString path = dir.filePath(name);
    if (!image.convertToFormat(QImage::Format_RGB888).save(path, format)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
        return false;
    }
    std::printf("wrote %s\n", qPrintable(path));
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    // Only raster painting is needed, so never ask for a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.mkpath(".")) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }

    bool ok = true;
    ok &= saveRaw(drawBead(kActiveBead), dir, "bead_active.rgb");
    ok &= saveRaw(drawBead(kRestingBead), dir, "bead_resting.rgb");
    ok &= saveRaw(drawBareRod(), dir, "rod_bare.rgb");
    // The logo is shown as a JPEG of quality 90 decodes: the same pixels.
    ok &= saveRaw(asJpeg(drawLogo(), 90), dir, "logo.rgb");
    const QImage icon = drawIcon(64);
    ok &= saveRaw(icon, dir, "icon.rgb");
    // The desktop's icons (and zorvik.ico, made from icon.png).
    ok &= save(icon, dir, "icon.png", "PNG");
    ok &= save(drawIcon(256), dir, "icon-256.png", "PNG");
    return ok ? 0 : 1;
}
