#pragma once
// The game window's widgets, shared by the files that make up FrmDelver.

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QPointer>

#include "game_window/client_area.h"
#include "game_window/frmDelver.h"

struct FrmDelver::Controls {
    QPointer<QMainWindow> window;
    QPointer<ClientArea> area;
    QPointer<QLabel> imgPressed;
    QPointer<QLabel> imgQsPressed;
    QPointer<QLabel> lblMinesLeft;
    QPointer<QListWidget> lstSortedX;
    QPointer<QAction> mnuBeginner;
    QPointer<QAction> mnuIntermediate;
    QPointer<QAction> mnuExpert;
    QPointer<QAction> mnuCustom;
};
