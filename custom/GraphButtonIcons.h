#pragma once

#include <QIcon>
#include <QImage>

// The pictures of the editor's graph buttons, drawn here rather than loaded:
// a small plane with a curve and a plus sign for the buttons that add a
// graph, and three slider bars for those that configure it. Each comes at
// 16 x 16 and, for screens of twice the density, 32 x 32 pixels.
enum class GraphButtonPicture
{
    AddGraph,
    ConfigureGraph,
};

// The picture at a device pixel ratio of 1 or 2 (any other ratio gives the
// one of 1); its device pixel ratio is set.
QImage graphButtonImage(GraphButtonPicture picture, int ratio);
// Both densities of the picture.
QIcon graphButtonIcon(GraphButtonPicture picture);
