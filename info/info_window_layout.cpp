/*
 * Builds the controls the help and about windows have in common, and offers the two helpers they
 * use for their own pictures and stacking. build creates the top-level window and every child
 * inside Frame1, with each place given in twips and converted through twipsRect. It returns plain
 * pointers whose widgets live as long as the window through Qt's parent ownership. Creation order
 * sets the first stacking, which stackTopmostFirst then rearranges.
 */
#include "info/info_window_layout.h"

#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>
#include <vector>

#include "common/qt/twips.h"

namespace infowindow {
namespace {

QFont arial(qreal points, bool bold)
{
    QFont font("Arial");
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Left-aligned, opaque and without border.
QLabel* addLabel(QWidget* parent, const QString& name, const QString& text, const QRect& place,
                 const QFont& font, const QColor& colour)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(twipsRect(place));
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    // Auto-fill paints the palette's Window colour behind the text, which makes the label opaque;
    // only the text colour is changed, so the background stays what the label inherits.
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

}  // namespace

Controls build(const Design& design)
{
    // A plain widget, not a QDialog: Esc must not close it, and there is no close box.
    auto* window = new QWidget(nullptr, design.kind | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    window->setWindowTitle(design.caption);
    // The client size is turned into pixels by passing it through twipsRect as a rectangle at the
    // origin; fixing the size also stops resizing.
    window->setFixedSize(twipsRect(QRect(QPoint(0, 0), design.client)).size());

    auto* frame = new QGroupBox(window);
    frame->setObjectName("Frame1");
    // Frame1 has the same place in every window, whatever the Design's client size.
    frame->setGeometry(twipsRect(QRect(120, 0, 7080, 4050)));

    auto* ok = new QPushButton(design.okCaption, frame);
    ok->setObjectName("cmdOK");
    ok->setGeometry(twipsRect(design.okPlace));
    ok->setAutoDefault(false);
    // Neither default nor auto-default, so it is never treated as the default button.
    ok->setDefault(false);

    auto* text = new QPlainTextEdit(frame);
    text->setObjectName("txtHelp");
    text->setGeometry(twipsRect(QRect(3000, 240, 3855, 3615)));
    text->setFont(arial(9.75, false));
    text->setReadOnly(true);
    text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text->setFocusPolicy(Qt::ClickFocus);  // selectable and scrollable, but not a tab stop
    text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    auto* maker = addLabel(frame, "lblMaker", design.makerText, design.makerPlace, arial(9.75, true),
                           QColor(128, 128, 255));
    auto* title = addLabel(frame, "lblTitle", "Orvane", QRect(120, 120, 2535, 615), arial(21.75, true),
                           QColor(255, 0, 0));
    return {window, frame, ok, text, maker, title};
}

QLabel* addPicture(QWidget* parent, const QString& name, const char* resource, const QRect& place)
{
    auto* image = new QLabel(parent);
    image->setObjectName(name);
    // The label does not scale its contents, so the picture keeps its own size and is cut at the
    // label's edges if it is larger.
    image->setPixmap(QPixmap(resource));
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    image->setGeometry(twipsRect(place));
    return image;
}

void stackTopmostFirst(std::initializer_list<QWidget*> controls)
{
    // Copied into a vector to be walked backwards: raising from last to first raises the first
    // last, which puts it on top. For {a, b, c}, c is raised, then b, then a, so a lies over b
    // over c.
    std::vector<QWidget*> order(controls);
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        (*it)->raise();
}

}  // namespace infowindow
