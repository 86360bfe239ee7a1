#pragma once

// What the trigonometry tests share: reading a question's parts back as
// numbers, independently of how the topic built them.

#include "Common/MMathObject.h"
#include "Common/containers/MMathList.h"
#include "Common/expression/MExpression.h"
#include "document/MExpQuestion.h"
#include "graphics/elements/MLabel.h"
#include "graphics/shapes/MLineSegment.h"
#include "graphics/shapes/MShape.h"
#include "object/CPtrList.h"

#include "support/object_archive.h"
#include "support/property_seeds.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QStringList>
#include <QtEndian>
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <set>

const double kPi = std::acos(-1.0);


// A test's own seed count `full` (what it runs when MT_PROPERTY_SEEDS is
// unset) scaled by MT_PROPERTY_SEEDS against the usual 300, and never below
// `floor`, which keeps the cases a test counts on (two triangles, none)
// among the seeds drawn.
inline int scaledSeeds(int full, int floor = 20)
{
    const long long scaled = static_cast<long long>(full) * propertySeeds() / 300;
    return int(std::max<long long>(std::min(full, floor), scaled));
}

// The value of a list that is one expression with a value.
inline std::optional<double> expressionValue(const MMathList& list)
{
    const MExpression* e = list.getCount() == 1 ? list.getExpression() : nullptr;
    double value = 0;
    if (!e || !e->isLegal() || !e->evaluate(value))
        return std::nullopt;
    return value;
}

// A number's text with a negative sign read back: only the true minus sign
// (U+2212) is one; a hyphen makes it no number.
inline std::optional<double> signedTextValue(QByteArray text)
{
    if (text.startsWith('-'))
        return std::nullopt;
    if (text.startsWith("\xE2\x88\x92"))
        text.replace(0, 3, "-");
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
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
    const std::optional<double> value = signedTextValue(text);
    if (!value || *value != std::trunc(*value))
        return std::nullopt;
    return int(*value);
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

// What the labels of a triangle figure (and of the shapes in it, such as an
// answer figure made on it) show as numbers, by vertex 0 to 2: the angle at
// vertex i and the side across from it (polygon side k lies across from
// vertex k + 1 mod 3). The unit after a length goes to `units`.
struct TriangleMeasures
{
    std::map<int, double> angle;
    std::map<int, double> side;
};
inline void readTriangleMeasures(const MShape* shape, TriangleMeasures& shown,
                                 std::set<QString>& units)
{
    TriangleLabels labels;
    readTriangleLabels(shape, labels);
    for (const auto& [k, text] : labels.side) {
        const QStringList words = text.split(' ');
        shown.side[(k + 1) % 3] = words.first().toDouble();
        if (words.size() > 1)
            units.insert(words.at(1));
    }
    for (const auto& [k, text] : labels.angle)
        shown.angle[k - 1] = QString(text.split(' ').first()).remove(QChar(0xB0)).toDouble();
}

// The figure of a list's last item, or null.
inline const MShape* lastFigure(const MMathList& list)
{
    return list.getCount() > 0 ? list.getAt(list.getCount() - 1)->shape() : nullptr;
}

// The first label of the figure whose text passes the test.
inline const MLabel* findLabel(const MShape& figure,
                               const std::function<bool(const MMathList&)>& test)
{
    std::unique_ptr<CObList> labels(figure.collectLabels());
    for (POSITION p = labels->GetHeadPosition(); p;) {
        const auto* label = dynamic_cast<const MLabel*>(labels->GetNextObject(p));
        if (label && test(label->text()))
            return label;
    }
    return nullptr;
}

// The direction in degrees, in [0, 360), of the end of a named side of an
// angle figure (its segment drawn from the origin); nullopt without one.
inline std::optional<double> sideDirection(const MShape& figure, const char* side)
{
    const auto* group = dynamic_cast<const MLineSegment*>(figure.findElement(side, false));
    if (!group || !group->segment())
        return std::nullopt;
    const MPoint end = group->point2();
    double degrees = std::atan2(end.y, end.x) * 180 / kPi;
    if (degrees < 0)
        degrees += 360;
    return degrees;
}

// Two directions in degrees are the same turned by whole turns.
inline bool sameDirection(double a, double b)
{
    const double d = std::fmod(std::fabs(a - b), 360.0);
    return d < 1e-6 || 360 - d < 1e-6;
}

// A measure as an angle figure's label shows it: a number and the degree
// sign, or an exact radian expression; in degrees.
inline std::optional<double> labelDegrees(const MMathList& text)
{
    const MExpression* e = text.getCount() > 0 ? text.getAt(0)->expression() : nullptr;
    double v = 0;
    if (!e || !e->evaluate(v))
        return std::nullopt;
    const bool degrees = text.getCount() == 2 && text.getAt(1)->text() &&
                         *text.getAt(1)->text() == CString("\xC2\xB0");
    if (degrees)
        return v;
    if (text.getCount() != 1 || (v != 0 && !e->editableText(false).toQString().contains(
                                               QLatin1String("pi"), Qt::CaseInsensitive)))
        return std::nullopt;
    return v * 180 / kPi;
}
