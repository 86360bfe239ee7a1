#pragma once

// Small documents for the optimiser's pass tests.

#include "net/svg/MSvgOptimizer.h"

#include <QByteArray>
#include <QString>

#include <ostream>

// Failures show texts as text.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// The compact bytes after the 38-byte declaration, as text.
inline QString compactBody(const MSvgOptimizer& optimizer)
{
    return QString::fromUtf8(optimizer.toByteArray(-1).mid(38));
}

// The root element's first child element (the element under test).
inline QDomElement firstElement(const MSvgOptimizer& optimizer)
{
    return optimizer.document().documentElement().firstChildElement();
}

// The whole sequence a math image goes through, without size and view box.
inline QByteArray optimizedSvg(const QByteArray& svg)
{
    MSvgOptimizer optimizer(svg);
    optimizer.prepare();
    optimizer.optimize();
    return optimizer.toByteArray(-1);
}
