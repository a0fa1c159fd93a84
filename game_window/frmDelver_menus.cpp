// The game window's menu bar, built in one place, and the handlers of its Game and Help menus.

#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "common/platform.h"
#include "game_window/frmCustomDlg.h"
#include "game_window/frmDelver.h"
#include "game_window/frmDelver_controls.h"
#include "game_window/number_reading.h"
#include "info/frmCredits.h"
#include "info/frmDialog.h"
#include "info/frmHelp.h"
#include "info/links.h"
#include "info/open_link.h"
#include "startup/frmSplash.h"

namespace {

// A preset field size: rows, columns and mine count, as chooseLevel passes them to the game.
struct Level {
    std::int16_t rows;
    std::int16_t columns;
    std::uint8_t mines;
};

constexpr Level kBeginner{8, 8, 10};
constexpr Level kIntermediate{16, 16, 40};
constexpr Level kExpert{16, 30, 100};  // the game allows 99

}  // namespace

// Called from createWindow while the window is still being built, so it uses controls_ directly;
// controls() would try to load the window again because it tests the window it is creating.
void FrmDelver::createMenus(QMainWindow* window)
{
    QMenuBar* bar = window->menuBar();
    // Each entry runs its member handler through the pointer-to-member when triggered; an empty
    // QKeySequence leaves the entry without a shortcut.
    auto entry = [this](QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut,
                        void (FrmDelver::*handler)()) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(shortcut);
        connect(action, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
        return action;
    };
    auto separator = [](QMenu* menu, const char* name) {
        menu->addSeparator()->setObjectName(QString::fromLatin1(name));
    };
    // The size entries are checkable but not in an exclusive group, so setSizeChecks sets all four
    // every time one is chosen.
    auto sizeEntry = [&](QMenu* menu, const char* name, const QString& caption, void (FrmDelver::*handler)()) {
        QAction* action = entry(menu, name, caption, QKeySequence(), handler);
        action->setCheckable(true);
        return action;
    };

    QMenu* mnuGame = bar->addMenu(QStringLiteral("&Game"));
    mnuGame->setObjectName(QStringLiteral("mnuGame"));
    entry(mnuGame, "mnuNew", QStringLiteral("&New"), QKeySequence(Qt::Key_F2), &FrmDelver::mnuNew_Click);
    separator(mnuGame, "mnuSeparator1");
    controls_->mnuBeginner = sizeEntry(mnuGame, "mnuBeginner", QStringLiteral("&Beginner"), &FrmDelver::mnuBeginner_Click);
    controls_->mnuIntermediate =
        sizeEntry(mnuGame, "mnuIntermediate", QStringLiteral("&Intermediate"), &FrmDelver::mnuIntermediate_Click);
    controls_->mnuExpert = sizeEntry(mnuGame, "mnuExpert", QStringLiteral("&Expert"), &FrmDelver::mnuExpert_Click);
    controls_->mnuCustom = sizeEntry(mnuGame, "mnuCustom", QStringLiteral("&Custom ..."), &FrmDelver::mnuCustom_Click);
    separator(mnuGame, "mnuSeparator2");
    entry(mnuGame, "mnuExit", QStringLiteral("E&xit"), QKeySequence(), &FrmDelver::mnuExit_Click);
    // Beginner starts ticked; the other three start unticked, as new checkable actions do.
    controls_->mnuBeginner->setChecked(true);

    QMenu* mnuHelp = bar->addMenu(QStringLiteral("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    entry(mnuHelp, "mnuPlayingInstructions", QStringLiteral("&Playing Instructions ..."), QKeySequence(Qt::Key_F1),
          &FrmDelver::mnuPlayingInstructions_Click);
    entry(mnuHelp, "mnuAboutDelver", QStringLiteral("&About Orvane For Windows!"), QKeySequence(Qt::Key_F3),
          &FrmDelver::mnuAboutDelver_Click);
    entry(mnuHelp, "mnushowsplash", QStringLiteral("&Show The Splash Screen"), QKeySequence(Qt::Key_F4),
          &FrmDelver::mnushowsplash_Click);
    // Ctrl+C closes the splash window here; nothing in this window copies, so the menu gets the key.
    entry(mnuHelp, "mnuclosesplash", QStringLiteral("&Close Splash Screen"), QKeySequence(Qt::CTRL | Qt::Key_C),
          &FrmDelver::mnuclosesplash_Click);
    entry(mnuHelp, "mnucmdWeb", QStringLiteral("&Visit Ashgrove's WebSite!"), QKeySequence(Qt::CTRL | Qt::Key_W),
          &FrmDelver::mnucmdWeb_Click);
    entry(mnuHelp, "mnuEmail", QStringLiteral("&Send The Author (Ashgrove) An Email Message!"),
          QKeySequence(Qt::CTRL | Qt::Key_E), &FrmDelver::mnuEmail_Click);
    entry(mnuHelp, "mnuCredits", QStringLiteral("&GAME CREDITS"), QKeySequence(), &FrmDelver::mnuCredits_Click);
}

// In menu order: Beginner, Intermediate, Expert, Custom.
void FrmDelver::setSizeChecks(bool beginner, bool intermediate, bool expert, bool custom)
{
    // Goes through controls(), so ticking entries on a closed window loads it again first.
    Controls& c = controls();
    c.mnuBeginner->setChecked(beginner);
    c.mnuIntermediate->setChecked(intermediate);
    c.mnuExpert->setChecked(expert);
    c.mnuCustom->setChecked(custom);
}

// Does nothing once Exit has reset the game; custom is false for a preset size.
void FrmDelver::chooseLevel(std::int16_t rows, std::int16_t columns, std::uint8_t mines)
{
    if (!mobjGame)
        return;
    bool custom = false;
    mobjGame->SetMineFieldDimension(rows, columns, mines, custom);
    mobjGame->mblnNewGame = true;  // the next press lays a field of the new size
}

void FrmDelver::mnuNew_Click()
{
    if (mobjGame)
        mobjGame->NewGame();
}

void FrmDelver::mnuBeginner_Click()
{
    // The tick moves before chooseLevel runs, so it moves even when there is no game.
    setSizeChecks(true, false, false, false);
    chooseLevel(kBeginner.rows, kBeginner.columns, kBeginner.mines);
}

void FrmDelver::mnuIntermediate_Click()
{
    setSizeChecks(false, true, false, false);
    chooseLevel(kIntermediate.rows, kIntermediate.columns, kIntermediate.mines);
}

void FrmDelver::mnuExpert_Click()
{
    setSizeChecks(false, false, true, false);
    chooseLevel(kExpert.rows, kExpert.columns, kExpert.mines);
}

void FrmDelver::mnuCustom_Click()
{
    // Unlike the preset entries, Custom leaves the ticks alone when there is no game.
    if (!mobjGame)
        return;
    // Custom stays ticked even if the dialog is then escaped.
    setSizeChecks(false, false, false, true);
    FrmCustomDlg& dialog = frmCustomDlg();
    mobjGame->GetMineFieldDimensions(dialog);  // loads the dialog, hidden, with the size in effect
    // OK only hides the dialog and leaves mblnEscape false; the Esc key or closing the dialog
    // unloads it and sets mblnEscape true.
    dialog.ShowModal();
    // The game is tested again because the modal dialog keeps handling events, and Exit resets
    // mobjGame.
    if (dialog.mblnEscape || !mobjGame)
        return;
    // The boxes are read while the dialog is still loaded but hidden after OK.
    std::int16_t rows = roundToInt16(readNumber(dialog.Text(DialogBox::txtRows)));
    std::int16_t columns = roundToInt16(readNumber(dialog.Text(DialogBox::txtColumns)));
    std::uint8_t mines = roundToMineCount(readNumber(dialog.Text(DialogBox::txtMines)));
    bool custom = true;
    // custom is true here, where chooseLevel passes false.
    mobjGame->SetMineFieldDimension(rows, columns, mines, custom);
    // Unloading after reading means the next Custom loads the dialog afresh, and Form_Load clears
    // mblnEscape.
    dialog.Unload();
    mobjGame->mblnNewGame = true;
}

void FrmDelver::mnuExit_Click()
{
    // The game goes first, so the mouse and menu handlers that test mobjGame do nothing from here
    // on.
    mobjGame.reset();
    Unload();
    frmSplash().Unload();  // nothing when it is closed; it is not loaded for this
    platform::program().end();
}

// Help and Credits are modal; the About window and the splash are shown without blocking this
// window.
void FrmDelver::mnuPlayingInstructions_Click() { frmHelp().ShowModal(); }

void FrmDelver::mnuAboutDelver_Click() { frmDialog().Show(); }

void FrmDelver::mnushowsplash_Click() { frmSplash().Show(); }

void FrmDelver::mnuclosesplash_Click() { frmSplash().Unload(); }

void FrmDelver::mnucmdWeb_Click() { OpenLink(*this, links::kWebPage, links::kFailureTextCapitals); }

void FrmDelver::mnuEmail_Click() { OpenLink(*this, links::kMailLink, links::kFailureTextCapitals); }

void FrmDelver::mnuCredits_Click() { frmCredits().ShowModal(); }
