#pragma once
// The game window's client area: a persistent drawing surface that keeps what was drawn on it,
// with the covered field as its background, and the mouse events over it as button codes.

#include <QImage>
#include <QWidget>
#include <cstdint>
#include <functional>

class ClientArea : public QWidget {
    Q_OBJECT
public:
    // Button code (1 left, 2 right, 4 middle), shift state (1 Shift, 2 Ctrl, 4 Alt), pixel position.
    using MouseHandler = std::function<void(std::int16_t button, std::int16_t shift, float x, float y)>;

    ClientArea(const QImage& background, QSize surfaceSize, QWidget* parent = nullptr);

    // The surface that the engine draws on; call update() after drawing.
    QImage& surface() { return surface_; }
    // Back to the background picture on light grey.
    void clear();

    MouseHandler onPress;    // the one button that went down
    MouseHandler onMove;     // the buttons held
    MouseHandler onRelease;  // the one button that came up

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void forward(const MouseHandler& handler, std::int16_t button, QMouseEvent* event);

    QImage background_;
    QImage surface_;
};
