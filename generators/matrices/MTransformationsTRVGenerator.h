#pragma once

#include "Common/composite/MPoint.h"
#include "Common/expression/MExpression.h"
#include "document/MRecordTopic.h"
#include "generators/matrices/MTransformationsTRVOptions.h"
#include "graphics/elements/MSimpleLineSegment.h"
#include "graphics/shapes/MPolygon.h"

#include <memory>
#include <vector>

class MGeometryGraph;
class MShape;

// "Transformations with Matrices": a lettered triangle or quadrilateral on
// the grid from -5 to 5 is translated, reflected in an axis or in y = x or
// y = -x, rotated about the origin by a multiple of 90 degrees or dilated
// from the origin. The student writes the rule, graphs the image or gives
// its vertices; the figure is given as a graph, a list of points or a
// matrix of points. Only documents name this topic; the catalogue does not.
class MTransformationsTRVGenerator
    : public MRecordTopic<MTransformationsOptionsRecord, MTransformationsTRVOptions>
{
    M_DECLARE_SERIAL(MTransformationsTRVGenerator)

public:
    static constexpr int kKindCode = 581;
    enum Kind { kTranslation = 1, kReflection = 2, kRotation = 3, kDilation = 4 };
    // The plane shown runs from -kHalf to kHalf on both axes.
    static constexpr int kHalf = 5;
    // Draws of one value, and wrong rules tried for one choice, before the
    // question is made again.
    static constexpr int kMaxDraws = 200;
    // Wrong choices from any kind of transformation from this candidate on.
    static constexpr int kAnyKindFrom = 21;

    MTransformationsTRVGenerator();
    ~MTransformationsTRVGenerator() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;
    MMathList makeWrongAnswer() override;

    // The rule's words for a translation by (dx, dy), or a rotation by a
    // signed angle in degrees (positive counterclockwise).
    static CString translationText(int dx, int dy);
    static CString rotationText(int degrees);
private:
    bool chooseTransformation(bool anyKind);
    bool makePreimage();
    // False when no parameters fit (the question is drawn again).
    bool chooseParameters(int& fifth, int& sixth);
    bool chooseReflectionLine();
    void setMirror(const MPoint& from, const MPoint& to);
    void computeImage();
    MMathList ruleText() const;
    // The question and answer of the task; with figures, the work graph and
    // answer shape of "Graph the image" as well.
    void composeQuestion(MMathList& question, MMathList& answer, bool withFigures);
    // The image of each preimage vertex, in the preimage's order.
    std::vector<MPoint> vertexImages() const;
    // A copy of the image whose vertex i is the image of the preimage's
    // vertex firstVertex + i - 1 (wrapping).
    MPolygon imageInOrder(int firstVertex) const;
    // Offers the other dilation rules of a dilations-only rule question.
    void addDilationChoices();
    void extentOf(const MPolygon& p);

    MMathList imageVertices(bool roundToIntegers) const;
    MExpression imageMatrix() const;
    MGeometryGraph* makeGraph(const CString& name, double size) const;
    // A copy of the polygon put on the graph, labelled, with dots.
    MPolygon* putOnGraph(MGeometryGraph& graph, const MPolygon& p, const CString& letters,
                         const CString& suffix) const;

    MTransformationsOptionsRecord m_options;
    int m_kind = kTranslation;
    std::unique_ptr<MPolygon> m_preimage;
    std::unique_ptr<MPolygon> m_image;
    std::vector<MPoint> m_correctImages;
    // The vertex images of the wrong choices offered for this question.
    std::vector<std::vector<MPoint>> m_offeredImages;
    MMathList m_lastOffered;
    CString m_letters;
    // The image's letters in the listed order, and in its drawn order.
    CString m_imageLetters;
    CString m_drawLetters;
    int m_dx = 0;
    int m_dy = 0;
    MSimpleLineSegment m_mirror;
    int m_mirrorKind = 0;
    int m_angle = 0;
    MExpression m_factor;
    double m_k = 1;
    int m_minX = 0;
    int m_maxX = 0;
    int m_minY = 0;
    int m_maxY = 0;
};
