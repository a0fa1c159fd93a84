#pragma once
// A line control: a one-pixel line between two points given in twips, drawn as a child widget so
// that it takes its place in the stacking order of the window's controls. Like a pen line, it covers
// its start point and stops one pixel short of its end point.

#include <QColor>
#include <QPoint>
#include <QWidget>

class LineControl final : public QWidget {
    Q_OBJECT
public:
    LineControl(QWidget* parent, const QString& name, float x1, float y1, float x2, float y2,
                const QColor& colour);

    QPoint from() const { return from_; }  // pixels, in the parent
    QPoint to() const { return to_; }
    QColor colour() const { return colour_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPoint from_;
    QPoint to_;
    QPoint last_;  // the last pixel drawn
    QColor colour_;
};
