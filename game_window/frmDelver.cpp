#include "game_window/frmDelver.h"

#include <QFont>
#include <QIcon>
#include <QLayout>
#include <QPalette>

#include "assets/pictures.h"
#include "assets/tiles.h"
#include "common/platform.h"
#include "common/qt/twips.h"
#include "game_window/frmDelver_controls.h"
#include "startup/frmSplash.h"

namespace {

// The client area as designed; the game sizes it to its field while the window loads.
constexpr int kDesignClientWidthTwips = 8685;
constexpr int kDesignClientHeightTwips = 6165;
// Where the client area's top left corner stands on the screen.
constexpr int kClientLeftTwips = 555;
constexpr int kClientTopTwips = 2670;

int pixelsX(float twips) { return twipsToPixelsX(twips); }
int pixelsY(float twips) { return twipsToPixelsY(twips); }

QLabel* parkedPicture(QWidget* parent, const char* name, Picture picture, int leftTwips, int topTwips)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    const QImage image = tileImage(picture);
    label->setPixmap(QPixmap::fromImage(image));
    label->setGeometry(QRect(QPoint(pixelsX(leftTwips), pixelsY(topTwips)), image.size()));
    // Presses on the pictures belong to the window, like every press over the client area.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    // A picture source only: on a screen of fewer pixels to the inch its place lies inside the field.
    label->hide();
    return label;
}

}  // namespace

FrmDelver::FrmDelver()
    : Form(QStringLiteral("frmDelver"))
{
}

FrmDelver::~FrmDelver() = default;

FrmDelver& frmDelver()
{
    static FrmDelver form;
    return form;
}

QWidget* FrmDelver::createWindow()
{
    // Fixed border: a title bar with its menu, minimize and close, but no maximize.
    auto* window = new QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                                Qt::WindowCloseButtonHint);
    window->setObjectName(QStringLiteral("frmDelver"));
    window->setWindowTitle(QStringLiteral("Quillon"));
    window->setWindowIcon(QIcon(QString(kProgramIcon)));

    controls_ = std::make_unique<Controls>();
    controls_->window = window;
    scaleMode_ = ScaleMode::Twips;
    const QSize designClient(pixelsX(kDesignClientWidthTwips), pixelsY(kDesignClientHeightTwips));
    printX_ = printY_ = 0;
    foreColour_ = Colour{};

    // Big enough for the design size and for the largest field with its status line.
    auto* area = new ClientArea(coveredFieldImage(), designClient.expandedTo(QSize(576, 407)),
                                window);
    area->setObjectName(QStringLiteral("clientArea"));
    window->setCentralWidget(area);
    controls_->area = area;
    area->onPress = [this](std::int16_t button, std::int16_t shift, float x, float y) {
        Form_MouseDown(button, shift, fromPixelsX(x), fromPixelsY(y));
    };
    area->onMove = [this](std::int16_t button, std::int16_t shift, float x, float y) {
        Form_MouseMove(button, shift, fromPixelsX(x), fromPixelsY(y));
    };
    area->onRelease = [this](std::int16_t button, std::int16_t shift, float x, float y) {
        Form_MouseUp(button, shift, fromPixelsX(x), fromPixelsY(y));
    };
    createControls(area);
    createMenus(window);

    // The window takes the size of its menu bar and client area; the user cannot change it.
    window->layout()->setSizeConstraint(QLayout::SetFixedSize);
    applyClientSize(designClient);
    // Placed by its client area (geometry, not frame position); the menu bar lies above it.
    const int menuBarHeight = window->height() - area->height();
    window->setGeometry(QRect(QPoint(pixelsX(kClientLeftTwips), pixelsY(kClientTopTwips) - menuBarHeight),
                              window->size()));
    return window;
}

void FrmDelver::createControls(ClientArea* area)
{
    // Created bottom first, so that each lies above those created before it.
    parkedPicture(area, "imgButton", Picture::imgButton, 9960, 2760);
    parkedPicture(area, "imgMine", Picture::imgMine, 10200, 3000);
    parkedPicture(area, "imgBlown", Picture::imgBlown, 9960, 3000);
    parkedPicture(area, "imgFlag", Picture::imgFlag, 9960, 3480);
    controls_->imgPressed = parkedPicture(area, "imgPressed", Picture::imgPressed, 10200, 2760);
    parkedPicture(area, "imgQuestion", Picture::imgQuestion, 9960, 3240);
    controls_->imgQsPressed = parkedPicture(area, "imgQsPressed", Picture::imgQsPressed, 10200, 3240);
    parkedPicture(area, "imgWrongMine", Picture::imgWrongMine, 10200, 3480);
    parkedPicture(area, "imgOpenBlocks", Picture::imgOpenBlocks, 2520, 6000);

    auto* status = new QLabel(QStringLiteral("Mines Left : 0"), area);
    status->setObjectName(QStringLiteral("lblMinesLeft"));
    status->setGeometry(twipsRect(0, 5790, 8655, 345));
    status->setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
    QPalette palette = status->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
    status->setPalette(palette);
    status->setAutoFillBackground(true);
    status->setFrameStyle(QFrame::Panel | QFrame::Sunken);  // a single line, drawn in the frame's own colours
    status->setLineWidth(1);
    // Centred in its height: whichever font stands in for Arial, the line fits the 23 pixels.
    status->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    status->setAttribute(Qt::WA_TransparentForMouseEvents);
    controls_->lblMinesLeft = status;

    auto* sorted = new QListWidget(area);
    sorted->setObjectName(QStringLiteral("lstSortedX"));
    sorted->setGeometry(twipsRect(9240, 120, 1215, 1020));
    sorted->setSortingEnabled(true);
    sorted->setFocusPolicy(Qt::NoFocus);
    sorted->hide();  // a sorting aid, never seen
    controls_->lstSortedX = sorted;
}

FrmDelver::Controls& FrmDelver::controls()
{
    // Touching a control of a closed window loads the window again.
    if (!controls_ || !controls_->window)
        window();
    return *controls_;
}

void FrmDelver::applyClientSize(QSize pixels)
{
    Controls& c = *controls_;
    c.area->setFixedSize(pixels);
    c.window->layout()->invalidate();
    c.window->layout()->activate();
    // The layout leaves a window alone whose size was changed from outside while its own size
    // hint stayed the same; the field's size must hold whatever happened to the window before.
    c.window->resize(c.window->minimumSize());
}

void FrmDelver::Form_Load()
{
    if (!mobjGame)
        mobjGame = std::make_unique<clsDelver>();
    mobjGame->frmDisplay(*this);
    platform::playSound("/Sounds/Sound.wav", platform::SOUND_RETURN_AT_ONCE);
    frmSplash().Show();
    platform::playSound("/Sounds/Welcome.wav", platform::SOUND_SKIP_IF_PLAYING);
}

void FrmDelver::Form_MouseDown(std::int16_t Button, std::int16_t Shift, float X, float Y)
{
    (void)Shift;
    if (!mobjGame)
        return;
    mobjGame->BeginHitTest(Button, X, Y);
    platform::playSound("/Sounds/Click.wav", platform::SOUND_RETURN_AT_ONCE);
}

void FrmDelver::Form_MouseMove(std::int16_t Button, std::int16_t Shift, float X, float Y)
{
    (void)Shift;
    if (mobjGame)
        mobjGame->TrackHitTest(Button, X, Y);
}

void FrmDelver::Form_MouseUp(std::int16_t Button, std::int16_t Shift, float X, float Y)
{
    (void)Shift;
    if (mobjGame)
        mobjGame->EndHitTest(Button, X, Y);
}
