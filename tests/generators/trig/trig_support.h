#pragma once

// What the trigonometry tests share: reading a question's parts back as
// numbers, independently of how the topic built them.

#include "Common/MMathObject.h"
#include "Common/containers/MMathList.h"
#include "Common/expression/MExpression.h"
#include "document/MExpQuestion.h"
#include "graphics/elements/MLabel.h"
#include "graphics/shapes/MShape.h"

#include "support/object_archive.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QtEndian>

#include <cmath>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>

const double kPi = std::acos(-1.0);

// The value of a list that is one expression with a value.
inline std::optional<double> expressionValue(const MMathList& list)
{
    const MExpression* e = list.getCount() == 1 ? list.getExpression() : nullptr;
    double value = 0;
    if (!e || !e->isLegal() || !e->evaluate(value))
        return std::nullopt;
    return value;
}

// The whole number of a list that is one text "n°".
inline std::optional<int> degreeTextValue(const MMathList& list)
{
    if (list.getCount() != 1 || !list.getAt(0)->text())
        return std::nullopt;
    QByteArray text = list.getAt(0)->text()->constData();
    if (!text.endsWith("\xC2\xB0"))
        return std::nullopt;
    text.chop(2);
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// The list's plain text with each notation figure written as its markup
// ("[measure of angle B] = 40°").
inline QString textWithNotation(const MMathList& list)
{
    QString line;
    for (int i = 0; i < list.getCount(); ++i) {
        const MMathObject* item = list.getAt(i);
        const MShape* figure = item->shape();
        line += figure ? figure->manualEditText().toQString()
                       : MMathList(*item).plainText().toQString();
    }
    return line;
}

// The one figure item of a question's text; null when it holds none (or
// more than one).
inline const MShape* figureInText(const MMathList& list)
{
    const MShape* found = nullptr;
    for (int i = 0; i < list.getCount(); ++i) {
        if (const MShape* figure = list.getAt(i)->shape()) {
            if (found)
                return nullptr;
            found = figure;
        }
    }
    return found;
}

// The plain texts of a triangle figure's labels (in nested figures too), by
// polygon index: the vertex letters, the side labels (polygon side k joins
// vertices k and k + 1, opposite vertex k + 2) and the angle labels.
struct TriangleLabels
{
    std::map<int, QString> vertex;
    std::map<int, QString> side;
    std::map<int, QString> angle;
};

inline void readTriangleLabels(const MShape* shape, TriangleLabels& out)
{
    static const QRegularExpression vertex("Point ([123]) Label$");
    static const QRegularExpression side("Side ([123]) Group Label$");
    static const QRegularExpression angle("Angle ([123]) Label$");
    for (int i = 0; shape && i < shape->elementCount(); ++i) {
        const MGeometryElement* e = shape->elementAt(i);
        const QString name = e->name().toQString();
        if (const auto* label = dynamic_cast<const MLabel*>(e)) {
            const QString shown = label->text().plainText().toQString();
            for (auto [re, into] : {std::pair{&vertex, &out.vertex}, std::pair{&side, &out.side},
                                    std::pair{&angle, &out.angle}})
                if (const auto m = re->match(name); m.hasMatch())
                    (*into)[m.captured(1).toInt()] = shown;
        } else if (const auto* nested = dynamic_cast<const MShape*>(e)) {
            readTriangleLabels(nested, out);
        }
    }
}

inline bool nearlySame(double a, double b)
{
    return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(a));
}

// 32-bit little-endian ints, as the options are stored.
inline QByteArray ints(std::initializer_list<qint32> values)
{
    QByteArray bytes;
    for (qint32 v : values) {
        char le[4];
        qToLittleEndian(v, le);
        bytes.append(le, 4);
    }
    return bytes;
}

// A stored set of the topic whose option part is replaced by `options`.
template <class Set> QByteArray withOptionBytes(const QByteArray& options)
{
    Set set;
    const QByteArray whole = storeObject(set);
    return whole.left(whole.size() - set.optionBytes().size()) + options;
}
