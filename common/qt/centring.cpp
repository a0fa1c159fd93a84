#include "common/qt/centring.h"

#include "common/platform.h"
#include "common/qt/form.h"
#include "common/qt/window_frame.h"

float centredEdge(float screen, float outer) { return (screen - outer) / 2.0f; }

void centreOnScreen(Form& form)
{
    const auto centre = [&form] {
        form.SetLeft(centredEdge(platform::desktop().screenWidthTwips(), form.Width()));
        form.SetTop(centredEdge(platform::desktop().screenHeightTwips(), form.Height()));
    };
    centre();
    // Centred by the frame the manager really draws, where it could not tell it beforehand.
    placeAgainWhenFramed(form.window(), centre);
}
