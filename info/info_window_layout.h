#pragma once
// What the help and about windows share: a fixed window with the caption alone in its title bar,
// holding Frame1 with the title label, the maker line, the read-only text box and the button that
// closes the window. Each window adds its own pictures and stacks the controls.

#include <QRect>
#include <QSize>
#include <QString>
#include <initializer_list>

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace infowindow {

struct Design {
    // Qt::Dialog for a window shown modally, which belongs to the window it opened over; Qt::Window
    // for one that stands beside the game, stacked with it like any two windows.
    Qt::WindowType kind;
    QString caption;
    QSize client;
    QString okCaption;
    QRect okPlace;  // inside Frame1
    QRect makerPlace;
    QString makerText;
};

struct Controls {
    QWidget* window;
    QGroupBox* Frame1;
    QPushButton* cmdOK;
    QPlainTextEdit* txtHelp;
    QLabel* lblMaker;
    QLabel* lblTitle;
};

Controls build(const Design& design);

// A picture at its own size with its top left corner at the place's; the place is what it covers.
QLabel* addPicture(QWidget* parent, const QString& name, const char* resource, const QRect& place);

// Raises the controls so that the first lies on top of all the others.
void stackTopmostFirst(std::initializer_list<QWidget*> controls);

}  // namespace infowindow
