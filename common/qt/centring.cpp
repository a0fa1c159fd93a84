#include "common/qt/centring.h"

#include "common/platform.h"
#include "common/qt/form.h"

float centredEdge(float screen, float outer) { return (screen - outer) / 2.0f; }

void centreOnScreen(Form& form)
{
    form.SetLeft(centredEdge(platform::desktop().screenWidthTwips(), form.Width()));
    form.SetTop(centredEdge(platform::desktop().screenHeightTwips(), form.Height()));
}
