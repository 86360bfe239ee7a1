// New groups where a group saves bytes: the values most of a run of
// neighbouring elements share move to a group around the run. The estimates
// count bytes of the compact output: an attribute costs its name, its value
// and 4 (space, equals sign, two quotes), a transform therefore its value and
// 13, a group's own tags 7.

#include "MSvgOptimizer.h"

#include "SvgNameTable.h"

namespace {

constexpr int kAttributeCost = 4;
constexpr int kTransformCost = 13;
constexpr int kGroupCost = 7;

// Which properties an element's counting and editing skip, decided from the
// element as it stands before anything of it changes.
struct SkipRule
{
    bool strokeNone;
    bool fillNone;
    bool fonts;

    explicit SkipRule(const QDomElement& element)
        : strokeNone(MSvgOptimizer::isStrokeNone(element)),
          fillNone(MSvgOptimizer::isFillNone(element)),
          fonts(isTextElement(element) || element.tagName() == QLatin1String("g"))
    {
    }

    bool skips(const QString& name) const
    {
        return (strokeNone && name.startsWith(QLatin1String("stroke-"))) ||
               (!fonts && name.startsWith(QLatin1String("font-"))) ||
               (fillNone && name.startsWith(QLatin1String("fill-")));
    }
};

void count(SvgNameCounts& counts, const QString& value)
{
    for (SvgValueCount& v : counts.values) {
        if (v.value == value) {
            ++v.count;
            return;
        }
    }
    counts.values.append({value, 1});
}

// The elements of a run: `first` and its following sibling elements, `length`
// in all (all of them when length is not positive).
QList<QDomElement> runElements(const QDomElement& first, int length)
{
    QList<QDomElement> run;
    for (QDomElement e = first; !e.isNull() && (length <= 0 || run.size() < length);
         e = e.nextSiblingElement())
        run.append(e);
    return run;
}

} // namespace

SvgValueCounts MSvgOptimizer::countAttributeValues(const QDomElement& first, int length)
{
    static const QString transform = QStringLiteral("transform");
    SvgValueCounts counts;
    counts.append({transform, {}});
    for (const SvgNameEntry& entry : svgNameEntries()) {
        if (entry.inherited)
            counts.append({entry.name, {}});
    }
    for (const QDomElement& element : runElements(first, length)) {
        count(counts[0], element.attribute(transform, QStringLiteral("none")));
        const SkipRule rule(element);
        for (int i = 1; i < counts.size(); ++i) {
            const QString& name = counts[i].name;
            if (rule.skips(name))
                continue;
            if (!element.hasAttribute(name) ||
                element.attribute(name) == inheritedValue(element, name))
                count(counts[i], inheritedMarker());
            else
                count(counts[i], element.attribute(name));
        }
    }
    return counts;
}

int MSvgOptimizer::groupRun(QDomElement first, int length, bool dryRun)
{
    if (first.isNull())
        first = root().firstChildElement();
    if (first.isNull() || siblingElementCount(first) == 0)
        return 0;

    struct Choice
    {
        QString name;
        QString value;
        QString inherited;
    };
    QVector<Choice> chosen;
    int total = 0;
    // Names in their fixed order and values in the order first met, so a tie
    // between two values always goes the same way.
    for (const SvgNameCounts& counts : countAttributeValues(first, length)) {
        if (counts.name == QLatin1String("transform")) {
            int elements = 0;
            for (const SvgValueCount& v : counts.values)
                elements += v.count;
            if (counts.values.size() == 1 && counts.values[0].value != QLatin1String("none")) {
                const QString& value = counts.values[0].value;
                total += (value.size() + kTransformCost) * (elements - 1);
                chosen.append({counts.name, value, QStringLiteral("none")});
            }
            continue;
        }
        const int relying = counts.countOf(inheritedMarker());
        QString inherited;
        bool haveInherited = false;
        int best = 0;
        QString bestValue;
        for (const SvgValueCount& v : counts.values) {
            if (v.value == inheritedMarker() || v.count <= 1)
                continue;
            if (!haveInherited) {
                inherited = inheritedValue(first, counts.name);
                haveInherited = true;
            }
            const int nameLength = counts.name.size();
            const int saving = (nameLength + v.value.size() + kAttributeCost) * (v.count - 1) -
                               (inherited.size() + nameLength + kAttributeCost) * relying;
            if (saving > best) {
                best = saving;
                bestValue = v.value;
            }
        }
        if (best > 0) {
            total += best;
            chosen.append({counts.name, bestValue, inherited});
        }
    }
    total = qMax(0, total - kGroupCost);
    if (dryRun || total <= 0)
        return total;

    QDomElement group = m_document.createElement(QStringLiteral("g"));
    for (const Choice& choice : chosen)
        group.setAttribute(choice.name, choice.value);
    first.parentNode().insertBefore(group, first);
    for (QDomElement element : runElements(first, length)) {
        // Decided before any attribute changes: once "stroke" goes, the
        // element would read as unstroked and keep no width of its own.
        const SkipRule rule(element);
        for (const Choice& choice : chosen) {
            if (rule.skips(choice.name))
                continue;
            if (!element.hasAttribute(choice.name))
                element.setAttribute(choice.name, choice.inherited);
            else if (element.attribute(choice.name) == choice.value)
                element.removeAttribute(choice.name);
        }
        group.appendChild(element);
    }
    return total;
}

int MSvgOptimizer::regroup(QDomElement parent)
{
    if (parent.isNull()) {
        parent = root();
        if (parent.isNull())
            return 0;
        if (parent.childNodes().count() == 1 && parent.firstChild().nodeName() == QLatin1String("g"))
            parent = parent.firstChild().toElement();
    }
    int n = parent.childNodes().count();
    if (n < 2)
        return 0;
    int totalSaving = 0;
    for (;;) {
        int sweepSaving = 0;
        for (int i = 0; i < n - 1; ++i) {
            const QDomNode child = parent.childNodes().at(i);
            if (!child.isElement())
                continue;
            const QDomElement e = child.toElement();
            int bestSaving = 0;
            int bestLength = 1;
            if (i + 2 <= n) {
                for (int k = 2;; ++k) {
                    const int d = groupRun(e, k, true);
                    if (d <= bestSaving)
                        break;
                    bestSaving = d;
                    bestLength = k;
                    if (i + k + 1 > n)
                        break;
                }
            }
            if (bestSaving > 0) {
                sweepSaving += bestSaving;
                totalSaving += bestSaving;
                groupRun(e, bestLength, false);
                n -= bestLength - 1;
                if (bestLength > 2)
                    regroup(parent.childNodes().at(i).toElement());
            }
        }
        if (sweepSaving == 0)
            break;
    }
    return totalSaving;
}
