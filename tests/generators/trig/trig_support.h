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
#include <QStringList>
#include <QtEndian>

#include <cmath>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <set>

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

// What the labels of a triangle figure (and of the shapes in it, such as an
// answer figure made on it) show, by vertex 0 to 2: the angle at vertex i
// ("Angle i+1 Label") and the side across from it (polygon side k lies
// across from vertex k + 1 mod 3: "Side k Group Label"). The unit after a
// length goes to `units`.
struct TriangleLabels
{
    std::map<int, double> angle;
    std::map<int, double> side;
};
inline void readTriangleLabels(const MShape* shape, TriangleLabels& shown, std::set<QString>& units)
{
    static const QRegularExpression sideLabel("Side ([123]) Group Label$");
    static const QRegularExpression angleLabel("Angle ([123]) Label$");
    for (int i = 0; shape && i < shape->elementCount(); ++i) {
        const MGeometryElement* e = shape->elementAt(i);
        const QString name = e->name().toQString();
        if (const auto* label = dynamic_cast<const MLabel*>(e)) {
            const QStringList words = label->text().plainText().toQString().split(' ');
            if (const auto m = sideLabel.match(name); m.hasMatch()) {
                shown.side[(m.captured(1).toInt() + 1) % 3] = words.first().toDouble();
                if (words.size() > 1)
                    units.insert(words.at(1));
            } else if (const auto m = angleLabel.match(name); m.hasMatch()) {
                shown.angle[m.captured(1).toInt() - 1] =
                    QString(words.first()).remove(QChar(0xB0)).toDouble();
            }
        } else if (const auto* nested = dynamic_cast<const MShape*>(e)) {
            readTriangleLabels(nested, shown, units);
        }
    }
}
