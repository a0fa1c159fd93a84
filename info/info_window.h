#pragma once
// The help and about windows: the layout of info_window_layout.h, centred at every load and then
// given its text in one assignment; cmdOK closes it. Each window brings its design, its text, its
// icon and its pictures.

#include <QPointer>
#include <QString>

#include "common/qt/form.h"
#include "info/info_window_layout.h"

class QPlainTextEdit;

class InfoWindow : public Form {
    Q_OBJECT
protected:
    InfoWindow(const QString& name, infowindow::Design design, QString (*text)());

    // Sets the window's icon, adds its pictures and stacks all its controls.
    virtual void decorate(const infowindow::Controls& controls) = 0;

    QWidget* createWindow() override;
    void Form_Load() override;

private:
    void cmdOK_Click();

    infowindow::Design design_;
    QString (*text_)();
    QPointer<QPlainTextEdit> txtHelp;
};
