#pragma once
// Window and control geometry is designed in twips; the screen's twips per pixel turn it into
// pixels (15 twips a pixel at 96 dpi).

#include <QPoint>
#include <QRect>

float twipsPerPixelX();
float twipsPerPixelY();

// Rounded to the nearest pixel; a value that is not a number gives 0, a huge one stops at the
// largest size a widget can take.
int roundedPixels(double pixels);
int twipsToPixelsX(float twips);
int twipsToPixelsY(float twips);
float pixelsToTwipsX(double pixels);
float pixelsToTwipsY(double pixels);

QPoint twipsPoint(float left, float top);
QRect twipsRect(float left, float top, float width, float height);
QRect twipsRect(const QRect& twips);
