#pragma once
// The program's emblem: a blue-violet ball with short spikes, lit from the top left.

#include <QPainter>
#include <QPointF>

void drawMineBall(QPainter& painter, QPointF centre, qreal radius);
