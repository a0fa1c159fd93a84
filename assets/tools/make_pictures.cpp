// Draws every built-in picture except the tile set (which is built in code at run time) and
// writes them as PNG files into the folder given on the command line (assets/).

#include <QGuiApplication>

#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QTextStream>
#include <QtMath>

#include <array>
#include <cstdio>
#include <functional>
#include <vector>

#include "assets/tiles.h"
#include "mine_ball.h"

namespace {

// Opaque RGB32 canvas filled with the ground colour, black unless one is given.
QImage opaqueCanvas(int width, int height, QColor ground = Qt::black) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(ground);
    return image;
}

// Premultiplied ARGB canvas cleared to transparent, so anything left unpainted stays see-through
// in the pictures that keep alpha.
QImage clearCanvas(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// The size is in pixels, rounded to a whole pixel, so 24 gives a 24-pixel font whatever the
// screen's resolution. Hinting is turned off, and weight and italic are passed through.
QFont font(const QString& family, qreal pixels, int weight = QFont::Normal, bool italic = false) {
    QFont chosen(family);
    chosen.setPixelSize(qRound(pixels));
    chosen.setWeight(QFont::Weight(weight));
    chosen.setItalic(italic);
    chosen.setHintingPreference(QFont::PreferNoHinting);
    return chosen;
}

// Text as a path, so it can take gradients, outlines and shadows.
QPainterPath textPath(const QString& text, const QFont& textFont, QPointF centreOfBaseline) {
    QPainterPath path;
    path.addText(0, 0, textFont, text);
    const QRectF box = path.boundingRect();
    // addText puts the baseline at y 0. The shift then places the centre of the ink box at
    // centreOfBaseline.x and the baseline at centreOfBaseline.y. Centring uses the drawn outline,
    // not the advance width as drawPlainText does.
    path.translate(centreOfBaseline.x() - box.center().x(), centreOfBaseline.y());
    return path;
}

// Draws the same path twice. First it goes in the shadow colour with no outline, moved by
// shadowOffset; then it goes in place with the fill and a round-joined outline on top. save and
// restore leave the caller's pen, brush and hints as they were.
void drawShadowedText(QPainter& painter, const QPainterPath& path, const QBrush& fill, QColor outline,
                      qreal outlineWidth, QPointF shadowOffset, QColor shadow) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shadow);
    painter.drawPath(path.translated(shadowOffset));
    painter.setPen(QPen(outline, outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(fill);
    painter.drawPath(path);
    painter.restore();
}

void drawPlainText(QPainter& painter, const QString& text, const QFont& textFont, QColor colour,
                   QPointF centreOfBaseline) {
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(textFont);
    painter.setPen(colour);
    // Centred on the advance width, so the text is balanced by its spacing rather than its ink.
    const qreal width = QFontMetricsF(textFont).horizontalAdvance(text);
    painter.drawText(QPointF(centreOfBaseline.x() - width / 2, centreOfBaseline.y()), text);
    painter.restore();
}

void drawGlowSpot(QPainter& painter, QPointF centre, qreal radius, QColor colour) {
    // The gradient runs from the full colour at the centre to the same colour at zero alpha at
    // radius. It fills a disc of that same radius, so the fade reaches nothing exactly at the
    // disc's edge.
    QRadialGradient glow(centre, radius);
    QColor edge = colour;
    edge.setAlpha(0);
    glow.setColorAt(0.0, colour);
    glow.setColorAt(1.0, edge);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(centre, radius, radius);
    painter.restore();
}

// Scattered stars of varying brightness, a few of them tinted and a few with a soft halo.
void drawStars(QPainter& painter, QRectF area, int count, quint32 seed) {
    // Seeded, so a picture gets the same stars every time the tool runs. Each picture here passes
    // its own seed.
    QRandomGenerator random(seed);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (int k = 0; k < count; ++k) {
        const QPointF at(area.left() + random.bounded(area.width()), area.top() + random.bounded(area.height()));
        // bounded(146) yields 0 to 145, so brightness runs from 110 to 255.
        const int brightness = 110 + random.bounded(146);
        QColor star(brightness, brightness, brightness);
        // One star in eight turns bluish and one in eight warm; the other six keep grey.
        switch (random.bounded(8)) {
        case 0: star = QColor(brightness, brightness, 255); break;
        case 1: star = QColor(255, brightness, brightness * 3 / 4); break;
        default: break;
        }
        // One star in twelve gets radius 1.2 and a halo three times as wide. The rest get radius
        // 0.4 up to just under 0.8, which never passes the halo test.
        const qreal size = random.bounded(12) == 0 ? 1.2 : 0.4 + random.bounded(0.4);
        if (size > 1.0) {
            QColor halo = star;
            halo.setAlpha(90);
            drawGlowSpot(painter, at, size * 3, halo);
        }
        painter.setBrush(star);
        painter.drawEllipse(at, size, size);
    }
    painter.restore();
}

// Stop positions run from 0 at the top of the area to 1 at its bottom.
void fillVertical(QPainter& painter, QRectF area, const std::vector<std::pair<qreal, QColor>>& stops) {
    QLinearGradient gradient(area.topLeft(), area.bottomLeft());
    for (const auto& [at, colour] : stops)
        gradient.setColorAt(at, colour);
    painter.fillRect(area, gradient);
}

// ---------------------------------------------------------------------------------------------

QImage programIcon() {
    // Kept with alpha when saved, so the corners around the drawing stay transparent.
    QImage image = clearCanvas(32, 32);
    QPainter painter(&image);
    drawMineBall(painter, QPointF(16, 16), 9.6);
    return image;
}

// Draws a tree growing up from foot, with offsets as fractions of height and negative y upward.
// The trunk is a trapezoid 0.12 height wide at the foot, narrowing to 0.05 at 0.6 height. Six
// crown discs of radius 0.17 height sit around its top. For height 64 at (100, 100), the highest
// disc centres near (92.3, 45) with radius 10.9.
void drawAshTree(QPainter& painter, QPointF foot, qreal height, QColor leaves) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient bark(foot + QPointF(-height * 0.05, 0), foot + QPointF(height * 0.05, 0));
    bark.setColorAt(0, QColor(120, 84, 52));
    bark.setColorAt(1, QColor(62, 40, 24));
    QPainterPath trunk;
    trunk.moveTo(foot + QPointF(-height * 0.06, 0));
    trunk.lineTo(foot + QPointF(-height * 0.025, -height * 0.6));
    trunk.lineTo(foot + QPointF(height * 0.025, -height * 0.6));
    trunk.lineTo(foot + QPointF(height * 0.06, 0));
    trunk.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(bark);
    painter.drawPath(trunk);
    // The crown: overlapping round clusters, lit from the top left.
    const std::array<QPointF, 6> clusters = {QPointF(0, -0.72), QPointF(-0.2, -0.62), QPointF(0.2, -0.62),
                                             QPointF(-0.12, -0.86), QPointF(0.13, -0.84), QPointF(0, -0.55)};
    for (const QPointF& at : clusters) {
        const QPointF centre = foot + at * height;
        const qreal radius = height * 0.17;
        // The focal point sits 0.4 radius up and left of the centre, so each disc is brightest
        // toward the top left.
        QRadialGradient shade(centre, radius, centre + QPointF(-radius * 0.4, -radius * 0.4));
        shade.setColorAt(0, leaves.lighter(160));
        shade.setColorAt(0.7, leaves);
        shade.setColorAt(1, leaves.darker(170));
        painter.setBrush(shade);
        painter.drawEllipse(centre, radius, radius);
    }
    painter.restore();
}

// Start-up window: the maker's badge. The window shows 201 x 190 of it.
QImage logo() {
    // Lays down a radial night ground and stars, then a glowing disc of radius 58 with a darker
    // inner ring at 54. The scene inside is clipped to radius 53 so it never covers that ring.
    QImage image = opaqueCanvas(202, 192);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QRadialGradient ground(QPointF(100, 80), 150);
    ground.setColorAt(0, QColor(40, 46, 96));
    ground.setColorAt(1, QColor(6, 6, 20));
    painter.fillRect(image.rect(), ground);
    drawStars(painter, QRectF(0, 0, 202, 192), 60, 11);

    const QPointF centre(100, 78);
    drawGlowSpot(painter, centre, 78, QColor(120, 140, 255, 120));
    QRadialGradient disc(centre, 60, centre + QPointF(-20, -24));
    disc.setColorAt(0, QColor(190, 226, 255));
    disc.setColorAt(0.55, QColor(86, 140, 214));
    disc.setColorAt(1, QColor(26, 44, 110));
    painter.setPen(QPen(QColor(230, 236, 255), 3));
    painter.setBrush(disc);
    painter.drawEllipse(centre, 58, 58);
    painter.setPen(QPen(QColor(20, 30, 80), 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, 54, 54);

    // A small grove inside the badge, on a rolling hill.
    painter.save();
    QPainterPath inside;
    inside.addEllipse(centre, 53, 53);
    // The clip stays in force until the restore below, so the hill and all three trees end at the
    // inner ring.
    painter.setClipPath(inside);
    QPainterPath hill;
    hill.moveTo(40, 110);
    hill.cubicTo(70, 92, 130, 92, 160, 110);
    hill.lineTo(160, 140);
    hill.lineTo(40, 140);
    hill.closeSubpath();
    QLinearGradient grass(0, 95, 0, 135);
    grass.setColorAt(0, QColor(120, 200, 90));
    grass.setColorAt(1, QColor(30, 90, 40));
    painter.setPen(Qt::NoPen);
    painter.setBrush(grass);
    painter.drawPath(hill);
    // The side trees (heights 46 and 50) go first and the tallest middle one last, so it overlaps
    // the other two.
    drawAshTree(painter, QPointF(72, 104), 46, QColor(52, 140, 60));
    drawAshTree(painter, QPointF(128, 104), 50, QColor(60, 150, 70));
    drawAshTree(painter, QPointF(100, 100), 64, QColor(40, 128, 56));
    painter.restore();

    QLinearGradient gold(0, 150, 0, 172);
    gold.setColorAt(0, QColor(255, 244, 190));
    gold.setColorAt(0.5, QColor(240, 190, 70));
    gold.setColorAt(1, QColor(170, 110, 30));
    drawShadowedText(painter, textPath("ASHGROVE", font("DejaVu Serif", 24, QFont::Bold), QPointF(100, 170)),
                     gold, QColor(70, 40, 10), 1.0, QPointF(1.5, 1.5), QColor(0, 0, 0, 180));
    drawPlainText(painter, "presents", font("DejaVu Serif", 11, QFont::Normal, true), QColor(200, 210, 240),
                  QPointF(100, 185));
    return image;
}

// Title window: the product's name over a field of covered squares. The window shows 348 x 248.
QImage title() {
    // Opaque 350 x 250: a gradient sky, stars in the top 130 rows only, a slanted patch of covered
    // squares, then the name and subtitle over it.
    QImage image = opaqueCanvas(350, 250);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    fillVertical(painter, image.rect(), {{0, QColor(16, 10, 48)}, {0.6, QColor(60, 30, 110)}, {1, QColor(20, 12, 40)}});
    drawStars(painter, QRectF(0, 0, 350, 130), 90, 23);

    // A field of covered squares seen from above at a slant, in the lower half.
    const int squares = 12;
    // Takes a block of 12 x 12 squares, 192 pixels a side, from the covered field starting at row
    // 5, column 0. It shows rows 5 to 16 with their own face colours.
    const QImage field = coveredFieldImage().copy(0, 16 * 5, 16 * squares, 16 * squares);
    painter.save();
    QTransform tilt;
    tilt.translate(175, 184);
    tilt.scale(1.0, 0.42);
    tilt.rotate(45);
    // QTransform applies these to each point in reverse. This last translate centres the block on
    // the origin; the block then turns 45 degrees, is flattened to 0.42 of its height into a
    // diamond, and lands centred on (175, 184).
    tilt.translate(-16 * squares / 2.0, -16 * squares / 2.0);
    painter.setTransform(tilt);
    // Filters the rotated and squashed squares instead of sampling them jaggedly.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(0, 0, field);
    painter.restore();
    // Sink the field's far corners into the night.
    QRadialGradient vignette(QPointF(175, 184), 165);
    vignette.setColorAt(0.5, QColor(10, 6, 30, 0));
    vignette.setColorAt(1.0, QColor(10, 6, 30, 230));
    painter.fillRect(image.rect(), vignette);

    drawGlowSpot(painter, QPointF(175, 62), 130, QColor(150, 110, 255, 70));
    QLinearGradient shine(0, 26, 0, 86);
    shine.setColorAt(0, QColor(255, 255, 255));
    shine.setColorAt(0.45, QColor(200, 190, 255));
    shine.setColorAt(0.55, QColor(130, 108, 236));
    shine.setColorAt(1, QColor(230, 220, 255));
    drawShadowedText(painter, textPath("Quillon", font("DejaVu Serif", 66, QFont::Bold, true), QPointF(175, 84)),
                     shine, QColor(30, 16, 80), 2.0, QPointF(3, 4), QColor(0, 0, 0, 170));
    // The outline colour has zero alpha and width 0, so only the fill and its shadow show.
    drawShadowedText(painter, textPath("a mine-finding puzzle", font("DejaVu Sans", 14, QFont::Normal, true),
                                       QPointF(175, 112)),
                     QColor(236, 230, 255), QColor(0, 0, 0, 0), 0, QPointF(1, 1), QColor(0, 0, 0, 200));

    drawMineBall(painter, QPointF(52, 196), 17);
    drawMineBall(painter, QPointF(296, 204), 13);
    return image;
}

// Draws a planet lit from the top left: a halo 1.35 times the radius, a shaded body, faint cloud
// bands and a darker lower right. It saves and restores, but resets the transform to identity
// partway through. It therefore expects a painter with no transform of its own.
void drawPlanet(QPainter& painter, QPointF centre, qreal radius) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    drawGlowSpot(painter, centre, radius * 1.35, QColor(90, 170, 255, 90));
    QRadialGradient body(centre, radius, centre + QPointF(-radius * 0.45, -radius * 0.4));
    body.setColorAt(0, QColor(200, 240, 255));
    body.setColorAt(0.35, QColor(70, 150, 210));
    body.setColorAt(0.8, QColor(24, 60, 120));
    body.setColorAt(1, QColor(6, 14, 36));
    painter.setPen(Qt::NoPen);
    painter.setBrush(body);
    painter.drawEllipse(centre, radius, radius);
    // Cloud bands, clipped to the planet.
    QPainterPath disc;
    disc.addEllipse(centre, radius, radius);
    painter.setClipPath(disc);
    // Rotates about the centre rather than the origin: move the centre to the origin, turn 18
    // degrees anticlockwise, move back. The clip set just before keeps the tilted bands inside the
    // disc.
    painter.translate(centre);
    painter.rotate(-18);
    painter.translate(-centre);
    painter.setPen(QPen(QColor(230, 245, 255, 38), radius * 0.1, Qt::SolidLine, Qt::RoundCap));
    // Five bands at offsets from -0.64 to 0.64 of the radius, in steps of 0.32, each a gentle S
    // curve from edge to edge.
    for (int k = -2; k <= 2; ++k) {
        const qreal y = centre.y() + k * radius * 0.32;
        QPainterPath band;
        band.moveTo(centre.x() - radius, y);
        band.cubicTo(centre.x() - radius * 0.3, y - radius * 0.12, centre.x() + radius * 0.3, y + radius * 0.12,
                     centre.x() + radius, y);
        painter.drawPath(band);
    }
    // Drops the band rotation before the night shading, which is round and needs no turning.
    painter.resetTransform();
    // Clear out to 0.45 of the 1.9-radius span from a point up and left of the centre, then
    // darkening to alpha 230, which shades the lower right of the disc.
    QRadialGradient night(centre + QPointF(-radius * 0.5, -radius * 0.5), radius * 1.9);
    night.setColorAt(0.45, QColor(0, 0, 10, 0));
    night.setColorAt(1.0, QColor(0, 0, 10, 230));
    painter.setPen(Qt::NoPen);
    painter.setBrush(night);
    painter.drawEllipse(centre, radius, radius);
    painter.restore();
}

// Splash background; the rest of the splash window is black, so the edges fade to black.
QImage spaceScene() {
    // 120 x 90: two nebula glows, stars, the planet at (82, 56) and a small moon. A fade across
    // the right 30 columns then runs from clear at x 90 to alpha 200 at the edge.
    QImage image = opaqueCanvas(120, 90);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    drawGlowSpot(painter, QPointF(30, 30), 50, QColor(110, 40, 140, 110));
    drawGlowSpot(painter, QPointF(45, 22), 28, QColor(200, 80, 160, 60));
    drawStars(painter, QRectF(0, 0, 120, 90), 45, 5);
    drawPlanet(painter, QPointF(82, 56), 22);
    // A small moon.
    QRadialGradient moon(QPointF(38, 70), 6, QPointF(36, 68));
    moon.setColorAt(0, QColor(240, 230, 210));
    moon.setColorAt(1, QColor(40, 34, 30));
    painter.setPen(Qt::NoPen);
    painter.setBrush(moon);
    painter.drawEllipse(QPointF(38, 70), 5, 5);
    QLinearGradient right(90, 0, 120, 0);
    right.setColorAt(0, QColor(0, 0, 0, 0));
    right.setColorAt(1, QColor(0, 0, 0, 200));
    painter.fillRect(image.rect(), right);
    return image;
}

// Draws a small head and shoulders back to front on a cyan gradient: ground, shoulders, neck,
// head, hair, eyes, mouth, border.
QImage portrait() {
    QImage image = opaqueCanvas(32, 32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient ground(0, 0, 32, 32);
    ground.setColorAt(0, QColor(90, 200, 210));
    ground.setColorAt(1, QColor(20, 80, 120));
    painter.fillRect(image.rect(), ground);
    // Shoulders.
    QLinearGradient shirt(0, 22, 0, 32);
    shirt.setColorAt(0, QColor(250, 140, 60));
    shirt.setColorAt(1, QColor(170, 60, 20));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shirt);
    painter.drawEllipse(QRectF(4, 23, 24, 18));
    // Neck and head.
    QRadialGradient skin(QPointF(16, 14), 10, QPointF(13, 11));
    skin.setColorAt(0, QColor(255, 228, 196));
    skin.setColorAt(1, QColor(214, 150, 110));
    painter.setBrush(QColor(214, 160, 120));
    painter.drawRect(QRectF(13, 19, 6, 6));
    painter.setBrush(skin);
    painter.drawEllipse(QRectF(8.5, 5, 15, 17));
    // Hair.
    QPainterPath hair;
    hair.moveTo(8.2, 13);
    hair.cubicTo(7, 3, 24, 1, 24, 12);
    hair.cubicTo(21, 9, 17, 7.5, 12, 9);
    hair.cubicTo(10.5, 10, 9.5, 11, 8.2, 13);
    painter.setBrush(QColor(80, 46, 24));
    painter.drawPath(hair);
    // Eyes and smile.
    painter.setBrush(QColor(30, 30, 50));
    painter.drawEllipse(QPointF(13, 13.5), 1.1, 1.3);
    painter.drawEllipse(QPointF(19, 13.5), 1.1, 1.3);
    painter.setPen(QPen(QColor(150, 60, 50), 1.0, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree. The arc starts at 200 and sweeps 140 to 340 degrees,
    // the lower part of the ellipse, so it curves up at both ends.
    painter.drawArc(QRectF(13, 14, 6, 4.5), 200 * 16, 140 * 16);
    painter.setPen(QPen(QColor(10, 40, 60), 1));
    // A 1-pixel pen on a rectangle at half-pixel coordinates lands on the outermost ring of pixels
    // of the 32 x 32 picture.
    painter.drawRect(QRectF(0.5, 0.5, 31, 31));
    return image;
}

// Draws a cherry with a dark rim and a small white glint up and left of centre. It sets pen and
// brush without restoring them, so later drawing sets its own.
void drawCherry(QPainter& painter, QPointF centre, qreal radius) {
    QRadialGradient flesh(centre, radius, centre + QPointF(-radius * 0.4, -radius * 0.4));
    flesh.setColorAt(0, QColor(255, 150, 150));
    flesh.setColorAt(0.4, QColor(220, 20, 40));
    flesh.setColorAt(1, QColor(100, 0, 20));
    painter.setPen(QPen(QColor(70, 0, 10), 0.8));
    painter.setBrush(flesh);
    painter.drawEllipse(centre, radius, radius);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 200));
    painter.drawEllipse(centre + QPointF(-radius * 0.4, -radius * 0.45), radius * 0.22, radius * 0.16);
}

// Draws stems first, then the leaf, then both cherries, so the cherries cover the stem ends at
// (9.5, 19) and (22, 21).
QImage cherries() {
    QImage image = clearCanvas(32, 32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Stems from a shared knot to each cherry.
    painter.setPen(QPen(QColor(70, 120, 30), 1.6, Qt::SolidLine, Qt::RoundCap));
    QPainterPath stems;
    // Both stems start from the same knot at (19, 4), where the leaf also grows.
    stems.moveTo(19, 4);
    stems.cubicTo(14, 8, 10, 13, 9.5, 19);
    stems.moveTo(19, 4);
    stems.cubicTo(20, 10, 21, 15, 22, 21);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(stems);
    // A leaf.
    QPainterPath leaf;
    leaf.moveTo(19, 4);
    leaf.cubicTo(22, 0, 28, 1, 30, 4);
    leaf.cubicTo(27, 7, 22, 7, 19, 4);
    QLinearGradient green(19, 2, 30, 6);
    green.setColorAt(0, QColor(150, 220, 80));
    green.setColorAt(1, QColor(40, 120, 30));
    painter.setPen(QPen(QColor(30, 80, 20), 0.6));
    painter.setBrush(green);
    painter.drawPath(leaf);
    drawCherry(painter, QPointF(9.5, 23), 6.3);
    drawCherry(painter, QPointF(22, 24.5), 6.3);
    return image;
}

// A soft magenta glow on a transparent ground.
QImage glow() {
    // 34 x 29 on a transparent ground. The vertical scale of 29/34 turns the 34-pixel circle
    // centred at (17, 17) into an ellipse filling the canvas, 34 wide and 29 tall.
    QImage image = clearCanvas(34, 29);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QRadialGradient light(QPointF(17, 14.5), 17);
    light.setColorAt(0.0, QColor(255, 190, 250, 255));
    light.setColorAt(0.3, QColor(245, 90, 230, 215));
    light.setColorAt(0.65, QColor(220, 40, 200, 90));
    light.setColorAt(1.0, QColor(200, 0, 190, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(light);
    painter.scale(1.0, 29.0 / 34.0);
    painter.drawEllipse(QPointF(17, 17), 17, 17);
    return image;
}

// A shaded blue disc, a soft gloss at the top left, and a white question mark centred on x 16 with
// its baseline at 25.
QImage helpIcon() {
    QImage image = clearCanvas(32, 32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QRadialGradient disc(QPointF(16, 16), 15, QPointF(11, 10));
    disc.setColorAt(0, QColor(150, 200, 255));
    disc.setColorAt(0.5, QColor(40, 110, 220));
    disc.setColorAt(1, QColor(10, 40, 120));
    painter.setPen(QPen(QColor(8, 28, 80), 1));
    painter.setBrush(disc);
    painter.drawEllipse(QPointF(16, 16), 14.5, 14.5);
    QRadialGradient gloss(QPointF(12, 9), 9);
    gloss.setColorAt(0, QColor(255, 255, 255, 170));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gloss);
    painter.drawEllipse(QPointF(12, 9), 9, 6);
    drawShadowedText(painter, textPath("?", font("DejaVu Sans", 24, QFont::Bold), QPointF(16, 25)), QColor(Qt::white),
                     QColor(10, 30, 90), 0.8, QPointF(1, 1), QColor(0, 0, 40, 150));
    return image;
}

// ---------------------------------------------------------------------------------------------
// The help window's picture of the game window in play: frame, title bar, menu bar, a Beginner
// field half played (built from the real tiles) and the status line.

const std::array<const char*, 8> kPlayedField = {
    "........",
    "........",
    ".....*..",
    "*......*",
    "...*.*..",
    "......*.",
    "........",
    "..*.*.**",
};

// Counts the mines in the 3 x 3 block around a square, skipping positions off the 8 x 8 board. It
// is asked only about squares that hold no mine. For (2, 0), only (3, 0) is a mine, so that square
// shows 1.
int countAround(int row, int column) {
    int count = 0;
    for (int r = row - 1; r <= row + 1; ++r)
        for (int c = column - 1; c <= column + 1; ++c)
            if (r >= 0 && r < 8 && c >= 0 && c < 8 && kPlayedField[r][c] == '*')
                ++count;
    return count;
}

// The squares a press at (row, column) opens: the empty area and its border of counts.
std::array<std::array<bool, 8>, 8> openedFrom(int row, int column) {
    // A flood fill with an explicit stack. Each popped square that is off the board, already open
    // or a mine is skipped. Otherwise it opens, and only if it touches no mine are all nine
    // squares of its block pushed. Squares with a count open but stop the spread, and a start on a
    // mine opens nothing. The open check ends the loop, since each square opens once.
    std::array<std::array<bool, 8>, 8> open{};
    std::vector<std::pair<int, int>> waiting = {{row, column}};
    while (!waiting.empty()) {
        const auto [r, c] = waiting.back();
        waiting.pop_back();
        if (r < 0 || r >= 8 || c < 0 || c >= 8 || open[r][c] || kPlayedField[r][c] == '*')
            continue;
        open[r][c] = true;
        if (countAround(r, c) == 0)
            for (int dr = -1; dr <= 1; ++dr)
                for (int dc = -1; dc <= 1; ++dc)
                    waiting.push_back({r + dr, c + dc});
    }
    return open;
}

// Builds the 128 x 151 client area: 8 x 8 squares of 16 pixels, then a 23-pixel status line. The
// covered look is the top left 128 x 128 of the covered field, so the rows keep its first eight
// face colours.
QImage playedField() {
    QImage client = opaqueCanvas(128, 151, QColor(192, 192, 192));
    QPainter painter(&client);
    painter.drawImage(0, 0, coveredFieldImage(), 0, 0, 128, 128);
    // Two presses, at the top left and at row 5 of the left column; their opened squares are
    // merged.
    auto open = openedFrom(0, 0);
    const auto more = openedFrom(5, 0);
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c)
            open[r][c] = open[r][c] || more[r][c];
    // Indexed by the count shown. Entry 0 is never used, since only counts above zero are drawn.
    const std::array<QColor, 9> digitColours = {QColor(), QColor(0, 0, 128), QColor(0, 128, 0), QColor(0, 128, 128),
                                                QColor(128, 0, 0), QColor(128, 0, 128), QColor(128, 128, 0),
                                                QColor(192, 192, 192), QColor(128, 128, 128)};
    painter.setFont(font("DejaVu Sans", 12, QFont::Bold));
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c) {
            if (!open[r][c])
                continue;
            painter.drawImage(c * 16, r * 16, tileImage(Picture::imgPressed));
            const int count = countAround(r, c);
            if (count > 0) {
                painter.setPen(digitColours[count]);
                painter.drawText(QRectF(c * 16 + 2, r * 16 + 1, 14, 15), Qt::AlignCenter, QString::number(count));
            }
        }
    // The flag goes on (3, 0), one of the board's ten mines, which is why the status line reads 9
    // left.
    painter.drawImage(0 * 16, 3 * 16, tileImage(Picture::imgFlag));
    // The status line: blue bold text in a bordered label across the window.
    painter.fillRect(QRect(0, 128, 128, 23), QColor(192, 192, 192));
    painter.setPen(QColor(0, 0, 0));
    // Without antialiasing, a 127 x 22 rectangle outlines x 0 to 127 and y 128 to 150, the full
    // extent of the status band.
    painter.drawRect(QRect(0, 128, 127, 22));
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font("DejaVu Sans", 14, QFont::Bold));
    painter.setPen(QColor(0, 0, 255));
    painter.drawText(QRect(3, 129, 124, 21), Qt::AlignLeft | Qt::AlignVCenter, "Mines Left : 9");
    return client;
}

QImage gameInPlay() {
    // A picture of a whole window at 134 x 193: a raised two-tone frame, a gradient title bar with
    // two buttons, the menu bar, then the client area.
    QImage image = opaqueCanvas(134, 193, QColor(192, 192, 192));
    QPainter painter(&image);
    // Raised outer frame.
    painter.setPen(QColor(255, 255, 255));
    // White on the top and left and dark grey on the bottom and right at the outer edge, with mid
    // grey just inside, give the frame its raised bevel.
    painter.drawLine(0, 0, 133, 0);
    painter.drawLine(0, 0, 0, 192);
    painter.setPen(QColor(64, 64, 64));
    painter.drawLine(133, 0, 133, 192);
    painter.drawLine(0, 192, 133, 192);
    painter.setPen(QColor(128, 128, 128));
    painter.drawLine(132, 1, 132, 191);
    painter.drawLine(1, 191, 132, 191);
    // Title bar.
    QLinearGradient bar(3, 0, 131, 0);
    bar.setColorAt(0, QColor(10, 36, 106));
    bar.setColorAt(1, QColor(90, 140, 220));
    painter.fillRect(QRect(3, 3, 128, 16), bar);
    drawMineBall(painter, QPointF(11, 11), 4.2);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font("DejaVu Sans", 10, QFont::Bold));
    painter.setPen(Qt::white);
    painter.drawText(QRect(19, 3, 80, 16), Qt::AlignLeft | Qt::AlignVCenter, "Quillon");
    // Minimize and close buttons.
    for (int left : {102, 116}) {
        const QRect button(left, 5, 13, 11);
        painter.fillRect(button, QColor(192, 192, 192));
        painter.setPen(Qt::white);
        painter.drawLine(button.topLeft(), button.topRight());
        painter.drawLine(button.topLeft(), button.bottomLeft());
        painter.setPen(QColor(64, 64, 64));
        painter.drawLine(button.bottomLeft(), button.bottomRight());
        painter.drawLine(button.topRight(), button.bottomRight());
    }
    painter.setPen(Qt::black);
    // Two horizontal lines make the minimize bar. The close cross is drawn antialiased, then
    // antialiasing goes off again so the menu lines below stay crisp.
    painter.drawLine(105, 13, 110, 13);
    painter.drawLine(105, 12, 110, 12);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1.4));
    painter.drawLine(QPointF(119.5, 7.5), QPointF(125.5, 13.5));
    painter.drawLine(QPointF(125.5, 7.5), QPointF(119.5, 13.5));
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Menu bar.
    painter.setFont(font("DejaVu Sans", 10));
    painter.setPen(Qt::black);
    painter.drawText(QRect(8, 20, 40, 17), Qt::AlignLeft | Qt::AlignVCenter, "Game");
    painter.drawText(QRect(44, 20, 40, 17), Qt::AlignLeft | Qt::AlignVCenter, "Help");
    // Underlines under the first letter of each menu title.
    painter.drawLine(8, 33, 13, 33);     // access key underlines
    painter.drawLine(44, 33, 49, 33);
    // Client area, sunk one pixel.
    painter.drawImage(3, 39, playedField());
    return image;
}

// ---------------------------------------------------------------------------------------------
// Credits: title at the top, a clear band where the window's buttons lie (y 56 to 105 around the
// middle), credit lines below, decoration around. The window shows 635 x 437 of it at first.

void drawTileRow(QPainter& painter, int left, int top, int count, int fieldRow) {
    // Copies count squares from one field row. Source columns wrap every 36, so a row of 40
    // repeats the first four columns.
    for (int k = 0; k < count; ++k)
        painter.drawImage(left + 16 * k, top, coveredFieldImage(), 16 * (k % 36), 16 * fieldRow, 16, 16);
}

// A 640 x 480 night sky with stars, a wide glow and a planet at the lower right. The name sits at
// the top between two drawings, with a rule at y 116 under the button band. The credit lines
// follow, and covered squares run along both sides and the bottom.
QImage credits() {
    QImage image = opaqueCanvas(640, 480);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    fillVertical(painter, image.rect(), {{0, QColor(12, 8, 40)}, {0.5, QColor(40, 20, 86)}, {1, QColor(10, 6, 30)}});
    drawStars(painter, image.rect(), 260, 42);
    drawGlowSpot(painter, QPointF(320, 250), 300, QColor(120, 70, 220, 60));
    drawPlanet(painter, QPointF(556, 340), 38);

    QLinearGradient shine(0, 6, 0, 50);
    shine.setColorAt(0, QColor(255, 255, 255));
    shine.setColorAt(0.45, QColor(200, 190, 255));
    shine.setColorAt(0.55, QColor(130, 108, 236));
    shine.setColorAt(1, QColor(230, 220, 255));
    drawGlowSpot(painter, QPointF(320, 28), 110, QColor(150, 110, 255, 80));
    drawShadowedText(painter, textPath("Quillon", font("DejaVu Serif", 44, QFont::Bold, true), QPointF(320, 46)),
                     shine, QColor(30, 16, 80), 1.5, QPointF(2, 3), QColor(0, 0, 0, 170));
    drawMineBall(painter, QPointF(190, 30), 13);
    drawMineBall(painter, QPointF(450, 30), 13);

    // An etched rule under the button band.
    QLinearGradient rule(120, 0, 520, 0);
    rule.setColorAt(0, QColor(200, 180, 255, 0));
    rule.setColorAt(0.5, QColor(220, 200, 255, 230));
    rule.setColorAt(1, QColor(200, 180, 255, 0));
    painter.fillRect(QRectF(120, 116, 400, 2), rule);

    struct Line {
        const char* role;
        const char* name;
    };
    const std::array<Line, 5> lines = {{{"Programmed By:", "Ashgrove"},
                                        {"Written By", "Corvale"},
                                        {"Pictures By:", "Ashgrove"},
                                        {"Sounds & Music By:", "Corvale"},
                                        {"Thanks For Playing!", ""}}};
    const QFont roleFont = font("DejaVu Sans", 17, QFont::Normal, true);
    const QFont nameFont = font("DejaVu Serif", 24, QFont::Bold);
    // ObjectMode makes 0 to 1 span each filled path's own bounding box, so every name gets the
    // full gold ramp wherever it sits.
    QLinearGradient gold(0, 0, 0, 1);
    gold.setCoordinateMode(QGradient::ObjectMode);
    gold.setColorAt(0, QColor(255, 246, 200));
    gold.setColorAt(0.6, QColor(240, 190, 70));
    gold.setColorAt(1, QColor(190, 120, 30));
    // Each entry takes 58 pixels, with the role's baseline at y and the name's 28 below. Entries
    // start at 150, 208, 266 and 324, and the fifth reaches y 382.
    qreal y = 150;
    for (const Line& line : lines) {
        // An entry with an empty name ends the list: its role is drawn alone in the name font 12
        // below y, here at 394.
        if (*line.name == '\0') {
            drawShadowedText(painter, textPath(line.role, nameFont, QPointF(320, y + 12)), gold, QColor(60, 30, 0),
                             0.8, QPointF(2, 2), QColor(0, 0, 0, 170));
            break;
        }
        drawPlainText(painter, line.role, roleFont, QColor(200, 200, 255), QPointF(320, y));
        drawShadowedText(painter, textPath(line.name, nameFont, QPointF(320, y + 28)), gold, QColor(60, 30, 0), 0.8,
                         QPointF(2, 2), QColor(0, 0, 0, 170));
        y += 58;
    }

    // Covered squares framing the part the window shows at first (635 x 437).
    for (int k = 0; k < 26; ++k) {
        painter.drawImage(0, 16 * k, coveredFieldImage(), 0, 16 * (k % 24), 16, 16);
        painter.drawImage(619, 16 * k, coveredFieldImage(), 0, 16 * ((k + 7) % 24), 16, 16);
    }
    // The bottom row sits at y 416: 40 squares across the full 640 width, taken from row 22 of the
    // field.
    drawTileRow(painter, 0, 416, 40, 22);
    drawMineBall(painter, QPointF(66, 372), 18);
    return image;
}

// ---------------------------------------------------------------------------------------------

struct Output {
    // The file name inside the output folder, the function that draws the picture, and whether the
    // saved PNG keeps transparency.
    const char* name;
    std::function<QImage()> draw;
    bool keepAlpha;
};

}  // namespace

int main(int argc, char** argv) {
    // Created before any font or text drawing, which Qt needs for its fonts. It also removes Qt's
    // own options from argc and argv before the check below.
    QGuiApplication app(argc, argv);
    // Exactly one argument, the output folder, is accepted; anything else prints the usage and
    // exits with 2.
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_pictures <assets folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const std::vector<Output> outputs = {
        {"program_icon.png", programIcon, true}, {"logo.png", logo, false},
        {"title.png", title, false},             {"space_scene.png", spaceScene, false},
        {"portrait.png", portrait, false},       {"cherries.png", cherries, true},
        {"glow.png", glow, true},                {"help_icon.png", helpIcon, true},
        {"game_in_play.png", gameInPlay, false}, {"credits.png", credits, false},
    };
    QTextStream out(stdout);
    for (const Output& output : outputs) {
        QImage image = output.draw();
        // Pictures that keep alpha are saved as ARGB32; the rest are made opaque RGB32, so their
        // PNGs carry no alpha.
        image = image.convertToFormat(output.keepAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        const QString path = folder.filePath(output.name);
        // Stops at the first file that cannot be written, with exit code 1; files written before
        // it stay in place.
        if (!image.save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        // Prints each written path with its size, such as 640x480 for the credits picture.
        out << path << " " << image.width() << "x" << image.height() << "\n";
    }
    return 0;
}
