#pragma once

// The text a printable puts on a PDF page, read without making a PDF: a paint
// device whose engine says it is a PDF engine (so the drawing adds the text
// layer it gives the strokes of radicals and bars) and keeps the characters of
// every text item it is handed, in the order they are painted, with the
// height of its baseline. A line of math is painted left to right, so the
// runs joined read as pdftotext reads the page's line; a script, a
// numerator or a matrix row stands on a baseline of its own, which a
// separator between the runs can show.

#include "Common/MPrintable.h"
#include "util/core/TwipsPainter.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QString>

#include <cmath>
#include <vector>

namespace drawntext {

class RecordingEngine : public QPaintEngine
{
public:
    RecordingEngine() : QPaintEngine(AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        const QPointF at = state != nullptr ? state->transform().map(p) : p;
        runs.push_back({item.text(), at.y()});
    }
    Type type() const override { return Pdf; }

    struct Run
    {
        QString text;
        double baseline;
    };
    std::vector<Run> runs;
};

class RecordingDevice : public QPaintDevice
{
public:
    QPaintEngine* paintEngine() const override { return &engine; }
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        case PdmDepth:
            return 32;
        default:
            return 10000;
        }
    }
    mutable RecordingEngine engine;
};

// The characters the object paints, in painting order; `baselineBreak`
// stands between two runs on different baselines.
inline QString drawnText(const MPrintable& object, const QString& baselineBreak = QString())
{
    RecordingDevice device;
    {
        QPainter painter(&device);
        setupTwipsPainter(&painter, 0, 1.0);
        CPoint position(0, 0);
        object.draw(&painter, position, false);
    }
    QString text;
    for (size_t i = 0; i < device.engine.runs.size(); ++i) {
        const RecordingEngine::Run& run = device.engine.runs[i];
        if (i > 0 && std::abs(run.baseline - device.engine.runs[i - 1].baseline) > 0.01)
            text += baselineBreak;
        text += run.text;
    }
    return text;
}

} // namespace drawntext
