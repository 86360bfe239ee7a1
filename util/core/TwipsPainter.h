#pragma once

class QPainter;

// Sets a painter up for layout units: the window spans 100 inches of 1/1440
// inch each way with y growing upwards, and the viewport the same 100 inches
// in device pixels at `scale` (1 = actual size). Turns on antialiasing, gives
// the pen the colour 0x00BBGGRR (opaque, other pen settings kept) and makes the
// background transparent. An inactive painter is left alone.
void setupTwipsPainter(QPainter* painter, int colour, double scale);

// The calling thread's measuring painter (MFontStore::measuringPainter), its
// state saved for the lifetime of this object and restored after. Scopes may
// nest on one thread; an object is used only on the thread that made it.
class MMeasuringPainter
{
public:
    MMeasuringPainter();
    ~MMeasuringPainter();
    MMeasuringPainter(const MMeasuringPainter&) = delete;
    MMeasuringPainter& operator=(const MMeasuringPainter&) = delete;

    QPainter* get() const { return m_painter; }

private:
    QPainter* m_painter;
};
