#pragma once

// One cell of the figure sheet: a caption and the figure drawn under it.

#include "graphics/shapes/MShape.h"

#include <QPainter>
#include <QString>

#include <functional>
#include <vector>

struct Cell
{
    QString caption;
    std::function<MShape*()> build;
    // For what is no figure (the older graphs): paints itself with its top
    // left at the point, used when build is empty.
    std::function<void(QPainter*, const CPoint&)> paint = {};
};

// Every cell of the sheet with a figure: the elements, shapes, named figures
// and solids (figure_sheet_figures.cpp), then the cells below.
std::vector<Cell> figureCells();
// The coordinate planes, commands, shading and piecewise figures
// (figure_sheet_graphs.cpp).
std::vector<Cell> graphCells();
// The conic sections with their features (figure_sheet_conics.cpp).
std::vector<Cell> conicCells();
// Polar grids with curves, lines and points (figure_sheet_polar.cpp).
std::vector<Cell> polarCells();
