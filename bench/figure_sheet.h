#pragma once

// One cell of the figure sheet: a caption and the figure drawn under it.

#include "graphics/shapes/MShape.h"

#include <QString>

#include <functional>
#include <vector>

struct Cell
{
    QString caption;
    std::function<MShape*()> build;
};

// The coordinate planes, commands, shading and piecewise figures
// (figure_sheet_graphs.cpp).
std::vector<Cell> graphCells();
