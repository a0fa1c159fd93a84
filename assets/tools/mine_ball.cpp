/*
 * Draws the spiked ball emblem with QPainter in three layers: eight spikes first, the shaded body
 * over them so the spike roots vanish under the sphere, then a soft white highlight. Both layers
 * share four colours that run from the dark rim to the lit face. Their gradients put the bright
 * end at the top left. drawMineBall wraps the drawing in save and restore, so the pen, brush and
 * antialiasing set here are gone again when the caller's painter returns.
 */
#include "mine_ball.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace {

// Darkest to brightest; the rim colour also strokes the outlines of both spikes and body.
const QColor kRim(22, 14, 70);
const QColor kShadowSide(58, 40, 160);
const QColor kBody(118, 98, 232);
const QColor kLit(214, 206, 255);

// Light comes from the top left: the further a point lies that way, the brighter.
QLinearGradient lightAcross(QPointF centre, qreal radius) {
    // The gradient runs along the diagonal of the square around the centre, so stop 0 sits at its
    // top left corner; spikes pass reach here, so their tips are covered too.
    QLinearGradient light(centre + QPointF(-radius, -radius), centre + QPointF(radius, radius));
    light.setColorAt(0.0, kLit);
    light.setColorAt(0.45, kBody);
    light.setColorAt(1.0, kRim);
    return light;
}

void drawSpikes(QPainter& painter, QPointF centre, qreal radius) {
    // Bases start at 0.75 radius, inside the body drawn later, so only the part past the radius
    // shows; with radius 10 a spike spans 7.5 to 14.2 and narrows from 2.6 to about 0.91 each
    // side.
    const qreal reach = radius * 1.42;
    const qreal halfBase = radius * 0.26;
    QPainterPath spikes;
    for (int k = 0; k < 8; ++k) {
        const qreal angle = qDegreesToRadians(45.0 * k);
        const QPointF along(qCos(angle), qSin(angle));
        // The direction a quarter turn from along, used to widen each spike to either side.
        const QPointF across(-along.y(), along.x());
        const QPointF base = centre + along * (radius * 0.75);
        const QPointF tip = centre + along * reach;
        QPainterPath spike;
        spike.moveTo(base + across * halfBase);
        spike.lineTo(tip + across * (halfBase * 0.35));
        spike.lineTo(tip - across * (halfBase * 0.35));
        spike.lineTo(base - across * halfBase);
        spike.closeSubpath();
        // Uniting merges the overlapping spike outlines so no inner edge gets stroked; the tip
        // discs are merged in by simplified below.
        spikes = spikes.united(spike);
        spikes.addEllipse(tip, radius * 0.13, radius * 0.13);
    }
    // The pen never drops below 0.6, so a small emblem keeps its outline: radius 5 gives 0.3,
    // raised to 0.6.
    painter.setPen(QPen(kRim, qMax(0.6, radius * 0.06)));
    painter.setBrush(lightAcross(centre, reach));
    painter.drawPath(spikes.simplified());
}

void drawBody(QPainter& painter, QPointF centre, qreal radius) {
    // The focal point sits 0.42 radius up and left, so the brightest spot lies there while the
    // edge still shades to the rim.
    QRadialGradient shade(centre, radius, centre + QPointF(-radius * 0.42, -radius * 0.42));
    shade.setColorAt(0.0, kLit);
    shade.setColorAt(0.35, kBody);
    shade.setColorAt(0.8, kShadowSide);
    shade.setColorAt(1.0, kRim);
    painter.setPen(QPen(kRim, qMax(0.6, radius * 0.05)));
    painter.setBrush(shade);
    painter.drawEllipse(centre, radius, radius);

    // The gloss fades from nearly opaque white to fully clear at its own edge and is drawn without
    // a pen, so it leaves no outline.
    const QPointF shine = centre + QPointF(-radius * 0.38, -radius * 0.4);
    QRadialGradient gloss(shine, radius * 0.38);
    gloss.setColorAt(0.0, QColor(255, 255, 255, 235));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gloss);
    painter.drawEllipse(shine, radius * 0.38, radius * 0.38);
}

}  // namespace

void drawMineBall(QPainter& painter, QPointF centre, qreal radius) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    drawSpikes(painter, centre, radius);
    drawBody(painter, centre, radius);
    painter.restore();
}
