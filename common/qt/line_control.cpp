/*
 * Turns the twips end points into pixels, finds the last pixel drawn, and sizes the widget to
 * cover exactly that span; painting then draws in the widget's own coordinates.
 */
#include "common/qt/line_control.h"

#include <QPainter>
#include <algorithm>

#include "common/qt/twips.h"

namespace {

int stepTowards(int from, int to) { return to > from ? 1 : (to < from ? -1 : 0); }

}  // namespace

LineControl::LineControl(QWidget* parent, const QString& name, float x1, float y1, float x2, float y2,
                         const QColor& colour)
    : QWidget(parent), from_(twipsPoint(x1, y1)), to_(twipsPoint(x2, y2)), colour_(colour)
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Steps one pixel back towards the start on each moving axis: 0,0 to 10,5 gives last 9,4.
    last_ = to_ - QPoint(stepTowards(from_.x(), to_.x()), stepTowards(from_.y(), to_.y()));
    if (from_ == to_) {
        last_ = from_;
    }
    // Normalized so a line running up or left still gets an inclusive rectangle covering both
    // ends.
    const QRect span = QRect(from_, last_).normalized();
    setGeometry(span);
}

void LineControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(colour_, 0));
    painter.drawLine(from_ - pos(), last_ - pos());
}
