#include "game_window/client_area.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

const QColor kLightGrey(192, 192, 192);

// Left 1, right 2, middle 4: the codes the engine knows, which Qt's flags happen to equal.
constexpr int kKnownButtons = Qt::LeftButton | Qt::RightButton | Qt::MiddleButton;

}  // namespace

ClientArea::ClientArea(const QImage& background, QSize surfaceSize, QWidget* parent)
    : QWidget(parent), background_(background), surface_(surfaceSize, QImage::Format_RGB32)
{
    setMouseTracking(true);  // moves without a button reach the engine too
    setAttribute(Qt::WA_OpaquePaintEvent);
    clear();
}

void ClientArea::clear()
{
    surface_.fill(kLightGrey);
    QPainter painter(&surface_);
    painter.drawImage(0, 0, background_);
    update();
}

void ClientArea::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), kLightGrey);
    painter.drawImage(event->rect().topLeft(), surface_, event->rect());
}

void ClientArea::mousePressEvent(QMouseEvent* event)
{
    forward(onPress, static_cast<std::int16_t>(event->button() & kKnownButtons), event);
}

// The second press of a double-click is a press like any other.
void ClientArea::mouseDoubleClickEvent(QMouseEvent* event)
{
    mousePressEvent(event);
}

void ClientArea::mouseMoveEvent(QMouseEvent* event)
{
    forward(onMove, static_cast<std::int16_t>(event->buttons() & kKnownButtons), event);
}

void ClientArea::mouseReleaseEvent(QMouseEvent* event)
{
    forward(onRelease, static_cast<std::int16_t>(event->button() & kKnownButtons), event);
}

void ClientArea::forward(const MouseHandler& handler, std::int16_t button, QMouseEvent* event)
{
    event->accept();
    // Buttons beyond the three the game knows (back, forward ...) press nothing.
    if (!handler || (event->type() != QEvent::MouseMove && button == 0))
        return;
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const std::int16_t shift = static_cast<std::int16_t>((modifiers & Qt::ShiftModifier ? 1 : 0) |
                                                         (modifiers & Qt::ControlModifier ? 2 : 0) |
                                                         (modifiers & Qt::AltModifier ? 4 : 0));
    const QPointF position = event->position();
    handler(button, shift, static_cast<float>(position.x()), static_cast<float>(position.y()));
}
