#pragma once
// The game window's built-in pictures: the tile set and the covered-field background.
// Each is built once from the text pictures in tiles.cpp and shared afterwards.

#include <QImage>

#include "engine/display.h"

// 16 x 16 for every tile; 576 x 16 (36 open squares side by side) for imgOpenBlocks.
QImage tileImage(Picture picture);

// 576 x 384: 24 rows of 36 covered squares, each row with its own face colour.
QImage coveredFieldImage();
