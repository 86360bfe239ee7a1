#pragma once

// Rewrites the SVG that the toolkit's generator writes for a math image into
// a smaller SVG of the same picture, written as compact bytes. The bytes are
// hashed into the image's identity on the online service, so every step is
// fixed: the same input gives the same bytes on every run and every thread.
//
// One object serves one image, driven once in this order: construct (parse),
// prepare(), optimize(), setSize(), setViewBox(), toByteArray(-1). Input that
// does not parse is an error: every step then does nothing and toByteArray
// returns a null array; errorMessage() says why.
//
// The passes are grouped by concern over several source files:
// MSvgOptimizer.cpp (sequence and writer), SvgValues.cpp (colours and
// transforms), SvgPathData.cpp (path data), SvgCleanup.cpp (attribute and
// text clean-up), SvgGroups.cpp (group merging and dissolving) and
// SvgRegroup.cpp (regrouping by estimated savings).

#include <QByteArray>
#include <QDomDocument>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

// How often each value of one property occurs in a run of elements, values in
// the order first met.
struct SvgValueCount
{
    QString value;
    int count;
};
struct SvgNameCounts
{
    QString name;
    QVector<SvgValueCount> values;

    int countOf(const QString& value) const;
};
// "transform" first, then the inherited properties in table order.
using SvgValueCounts = QVector<SvgNameCounts>;

class MSvgOptimizer
{
public:
    // Input beyond these is refused while it is read, before it is parsed:
    // no image of ours nests more than a few groups, holds more than some
    // thousands of elements or sets more than about twenty attributes on one
    // element, and the parser and the passes recurse per level and look
    // attributes up one by one. A document type declaration and a text that
    // is not UTF-8 are refused as well.
    static constexpr int kMaxDepth = 256;
    static constexpr int kMaxElements = 100000;
    static constexpr int kMaxAttributes = 64;

    explicit MSvgOptimizer(const QByteArray& svg);

    // False when the input did not parse (or nests too deeply), or when no
    // root element is left to write.
    bool isValid() const { return m_valid && !root().isNull(); }
    QString errorMessage() const;
    int errorLine() const { return m_errorLine; }
    int errorColumn() const { return m_errorColumn; }
    const QDomDocument& document() const { return m_document; }

    void prepare();
    void optimize();
    void setSize(const QSize& size);
    void setViewBox(const QRect& rect);
    // indent -1: one line. A null array when the input did not parse.
    QByteArray toByteArray(int indent) const;

    // --- The choice of sequence -------------------------------------------
    bool groupsHoldOnlyInheritedAttributes() const;
    bool transformsNotNested() const;
    bool groupsHoldOnlyElements() const;
    void optimizeFlat();
    void optimizeGrouped();

    // Appends the node to `out`; false for a node kind the writer does not
    // handle (logged), `out` then holding a partial result.
    static bool writeNode(const QDomNode& node, const QByteArray& prefix, const QByteArray& unit,
                          QByteArray* out);

    // --- Lookups ------------------------------------------------------------
    static bool isStrokeNone(const QDomElement& element);
    static bool isFillNone(const QDomElement& element);

    // --- Colours and transforms ---------------------------------------------
    static void shortenColors(const QDomNode& start);
    static QString shortenColor(const QString& colour);
    static void simplifyTransforms(const QDomNode& start);
    static QString simplifyTransform(const QString& transform);

    // --- Path data ------------------------------------------------------------
    void optimizePaths();
    void convertPolylines();
    static QString polylineToPathData(const QString& points);
    static QString pointsToPathData(const QString& points);
    static QString optimizePathData(const QString& data, bool closing);
    static QStringList splitPathCommands(const QString& data);
    // The shorter of the absolute and relative forms of one command; the
    // current point moves to its end. A token whose numbers do not parse
    // gives a null string and leaves the point alone.
    static QString shortestLineTo(QPointF& current, const QString& token);
    static QString shortestCurveTo(QPointF& current, const QString& token);
    static void mergeAdjacentPaths(const QDomElement& start);

    // --- Clean-up ---------------------------------------------------------------
    void protectTextSpaces();
    void unifyMiterLimit();
    void removeEmptyGroups();
    void removeRootMetadata();
    void removeNeedlessXmlSpace();
    static bool needsPreservedSpace(const QString& text);
    static void removeRedundantAttributes(const QDomElement& start);
    void removeUnusedGroupFonts();
    void cleanTopLevelElements();

    // --- Groups -------------------------------------------------------------------
    static void ungroup(QDomElement element);
    static void mergeAdjacentGroups(const QDomElement& start);
    static void hoistCommonAttributes(QDomElement group);
    void unwrapZivodiChildGroups();

    // --- Regrouping -----------------------------------------------------------------
    static SvgValueCounts countAttributeValues(const QDomElement& first, int length);
    int groupRun(QDomElement first, int length, bool dryRun);
    int regroup(QDomElement parent);
    // The key that counts the elements relying on inheritance; no attribute
    // value can hold it.
    static const QString& inheritedMarker();

private:
    QDomElement root() const { return m_document.documentElement(); }
    QDomElement firstTopLevelGroup() const;

    QDomDocument m_document;
    bool m_valid = false;
    QString m_errorMessage;
    int m_errorLine = 0;
    int m_errorColumn = 0;
};
