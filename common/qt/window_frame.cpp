#include "common/qt/window_frame.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include "common/qt/twips.h"
#include "common/qt/x11_frame.h"

namespace {

bool decorated(const QWidget* window) { return !window->windowFlags().testFlag(Qt::FramelessWindowHint); }

// The frame the manager draws around another window of the program that is shown, a decorated one
// where there is one: the best guess for a window where the manager does not answer. A manager
// that frames a window asking for none frames every window alike.
std::optional<QMargins> frameOfAnotherShown(const QWidget* window)
{
    std::optional<QMargins> undecorated;
    const auto shown = QApplication::topLevelWidgets();
    for (const QWidget* other : shown) {
        const auto drawn = other != window && other->isVisible() ? drawnFrame(other) : std::nullopt;
        if (drawn && decorated(other)) {
            return drawn;
        }
        if (drawn && !drawn->isNull()) {
            undecorated = drawn;
        }
    }
    return undecorated;
}

// Whether the manager has told the window's frame: drawn it, or answered for it.
bool frameTold(const QWidget* window) { return drawnFrame(window) || answeredFrame(window); }

// The frame the manager is going to draw around a window it has not framed yet, in device pixels.
QMargins expectedFrame(const QWidget* window)
{
    if (const auto answer = answeredFrame(window)) {
        return *answer;
    }
    return decorated(window) ? frameOfAnotherShown(window).value_or(QMargins()) : QMargins();
}

// A window placed by a frame the manager did not tell, and how to place it again.
struct Unsettled {
    QPointer<QWidget> window;
    QMarginsF placedBy;
    std::function<void()> place;
};
std::vector<Unsettled> unsettled;

}  // namespace

QMarginsF windowFrame(const QWidget* window)
{
    if (!onX11(window)) {
        const QRect outer = window->frameGeometry();
        const QRect client = window->geometry();
        return QMarginsF(client.left() - outer.left(), client.top() - outer.top(), outer.right() - client.right(),
                         outer.bottom() - client.bottom());
    }
    const auto drawn = drawnFrame(window);
    // X11 counts device pixels.
    return QMarginsF(drawn ? *drawn : expectedFrame(window)) / window->devicePixelRatioF();
}

QSizeF outerSize(const QWidget* window)
{
    return QSizeF(window->size()).grownBy(windowFrame(window));
}

QPointF outerPosition(const QWidget* window)
{
    const QMarginsF frame = windowFrame(window);
    return QPointF(window->geometry().topLeft()) - QPointF(frame.left(), frame.top());
}

void placeOuter(QWidget* window, QPointF outer)
{
    const QMarginsF frame = windowFrame(window);
    // A position that is not a number stands at 0, as it would without a frame.
    const auto number = [](double edge) { return std::isnan(edge) ? 0.0 : edge; };
    const QPoint client(roundedPixels(number(outer.x()) + frame.left()), roundedPixels(number(outer.y()) + frame.top()));
    // move() takes a frame position, which it turns into a client one with the frame Qt knows:
    // none until the window is framed. Moving by the client's own offset holds either way.
    window->move(window->pos() + (client - window->geometry().topLeft()));
}

void placeAgainWhenFramed(QWidget* window, std::function<void()> place)
{
    if (onX11(window) && !window->isVisible() && !frameTold(window)) {
        std::erase_if(unsettled, [](const Unsettled& u) { return !u.window; });
        unsettled.push_back({window, windowFrame(window), std::move(place)});
    }
}

void settlePlacement(QWidget* window)
{
    const auto drawn = awaitFraming(window);
    const auto found = std::find_if(unsettled.begin(), unsettled.end(),
                                    [window](const Unsettled& u) { return u.window == window; });
    if (found == unsettled.end()) {
        return;
    }
    const Unsettled u = *found;
    unsettled.erase(found);
    if (!drawn) {
        return;  // not framed: placed by no frame, as it should be
    }
    // Only the size counts: a manager may still be laying out its frame, the same size split
    // another way between the edges.
    const QSizeF frameSize = QSizeF(0, 0).grownBy(QMarginsF(*drawn) / window->devicePixelRatioF());
    if (frameSize != QSizeF(0, 0).grownBy(u.placedBy)) {
        u.place();
    }
}
