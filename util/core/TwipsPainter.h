#pragma once

class QPainter;

// Sets a painter up for layout units: the window spans 100 inches of 1/1440
// inch each way with y growing upwards, and the viewport the same 100 inches
// in device pixels at `scale` (1 = actual size). Turns on antialiasing, gives
// the pen the colour 0x00BBGGRR (opaque, other pen settings kept) and makes the
// background transparent. An inactive painter is left alone.
void setupTwipsPainter(QPainter* painter, int colour, double scale);
