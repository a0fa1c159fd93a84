#pragma once
// Centring a window on the screen in its load handler.

class Form;

// The edge that centres an outer size on a screen size, in twips. Single precision, the fraction
// kept (an odd difference gives a half twip) and nothing clamped: a window larger than the screen
// gets a negative edge.
float centredEdge(float screen, float outer);

// Sets the form's left edge, then, as a move of its own, its top edge, from the screen's size and
// the window's outer size (frame and title bar included), both in twips.
void centreOnScreen(Form& form);
