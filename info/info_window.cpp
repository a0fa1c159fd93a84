/*
 * Carries what the help and about windows share. createWindow builds the common layout, lets the
 * subclass decorate it and keeps the text box. Form_Load centres the window before loading its
 * text, and cmdOK unloads it.
 */
#include "info/info_window.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <utility>

#include "common/qt/centring.h"

InfoWindow::InfoWindow(const QString& name, infowindow::Design design, QString (*text)())
    : Form(name), design_(std::move(design)), text_(text)
{
}

QWidget* InfoWindow::createWindow()
{
    const infowindow::Controls controls = infowindow::build(design_);
    decorate(controls);
    connect(controls.cmdOK, &QPushButton::clicked, this, &InfoWindow::cmdOK_Click);
    // Kept in a QPointer, so it reads null once the window is destroyed.
    txtHelp = controls.txtHelp;
    return controls.window;
}

void InfoWindow::Form_Load()
{
    centreOnScreen(*this);
    txtHelp->setPlainText(text_());
}

void InfoWindow::cmdOK_Click()
{
    Unload();
}
