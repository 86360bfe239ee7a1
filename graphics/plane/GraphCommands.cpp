// The teacher's drawing commands: one typed line per graph element, a shape
// command ("line", "rect", "triangle", "circle", "ellipse", "arc"), a system
// of inequalities, a function over a domain, a piecewise function, shading
// between two curves, or plain math.

#include "Common/MMathObject.h"
#include "Common/expression/MExpression.h"
#include "Common/expression/MWorkBudget.h"
#include "Common/expression/NumericCalls.h"
#include "Common/expression/TypedMathStop.h"
#include "Common/relations/MInequality.h"
#include "graphics/elements/MSimpleEllipse.h"
#include "graphics/elements/MSimpleLineSegment.h"
#include "graphics/elements/MSimplePolygon.h"
#include "graphics/figures/MBezierFigure.h"
#include "graphics/piecewise/MPiecewiseFunction.h"
#include "graphics/plane/MGeometryGraph.h"
#include "graphics/plane/MUserGraphElement.h"
#include "graphics/plane/PlotCounters.h"
#include "object/CStringArray.h"
#include "util/core/ArgumentLists.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Scanning.h"

#include <QString>

#include <cstring>

#include <memory>
#include <vector>

namespace {

constexpr int kCommandWidth = 20;
constexpr int kShadingAlpha = 50;
constexpr int kBetweenAlpha = 64;
constexpr double kMinStep = 0.01;

const char* const kSystemUsage = "system(inequality1, inequality2, ...)";
const char* const kShadeUsage = "ShadeBetween(func1, func2, [start, stop])";
const char* const kFunctionUsage = "function(expression, domain)";
const char* const kPiecewiseUsage = "piecewise [func1] if [cond1], [func2] if [cond2], ...";

// The style every shape command draws with.
void styleCommandElement(MGeometryElement& e, int colour, double widthFactor)
{
    e.style().setWidth(kCommandWidth);
    e.style().setColor(colour, 255);
    e.style().scaleWidth(widthFactor);
    e.style().setLineStyle(0);
}

// One shape command: its keyword, the number of values it takes and its
// usage message.
struct ShapeCommand
{
    const char* keyword;
    int count;
    const char* usage;
};

const ShapeCommand kShapeCommands[] = {
    {"line", 4, "line(x1, y1, x2, y2)\nExactly four values required."},
    {"rect", 4, "rect(xCorner1, yCorner1, xCorner2, yCorner2)\nExactly four values required."},
    {"triangle", 6, "triangle(x1, y1, x2, y2, x3, y3)\nExactly six values required."},
    {"circle", 3, "circle(xCenter, yCenter, radius)\nExactly three values required."},
    {"ellipse", 4, "ellipse(xCenter, yCenter, xRadius, yRadius)\nExactly four values required."},
    {"arc", 5,
     "arc(xCenter, yCenter, radius, startAngle, endAngle)\nExactly five values required."},
};

// How many arguments a call that failed to give values had: all of them
// when each one read as an expression (a value could not be approximated),
// else none.
int argumentCountOfFailedCall(const CString& text)
{
    CStringArray arguments;
    CString error;
    splitCallArguments(text, arguments, error);
    if (!error.IsEmpty() || arguments.GetSize() == 0)
        return 0;
    for (int i = 0; i < arguments.GetSize(); ++i) {
        if (!MExpression(arguments.GetAt(i).constData()).isLegal())
            return 0;
    }
    return arguments.GetSize();
}

// The arguments of a call whose name is the keyword (in any case). False
// when the line is no such call: a line that is no well-formed call but
// begins with the keyword gets the usage message, any other line none.
bool readNamedCall(CString command, const char* keyword, const char* usage, CString& message,
                   CStringArray& arguments)
{
    command.Trim(' ');
    CString nameError;
    const CString callName = parseFunctionCallName(command, nameError);
    if (callName.IsEmpty()) {
        message = hasPrefix(command, keyword, false) ? usage : "";
        return false;
    }
    if (callName.CompareNoCase(keyword) != 0)
        return false;
    CString splitError;
    splitCallArguments(command, arguments, splitError);
    return true;
}

// A reason quotes this much of a typed line: a row may be a thousand
// characters long, and its reason is a tool tip.
constexpr int kQuotedCharacters = 40;
// The characters shown on each side of where reading stops.
constexpr int kContextCharacters = 10;

// Typed text for a reason: at most kQuotedCharacters characters (not bytes),
// cut with an ellipsis.
CString quotedStart(const CString& typed)
{
    const QString text = QString::fromUtf8(typed.constData(), typed.GetLength());
    if (text.size() <= kQuotedCharacters)
        return typed;
    return CString(text.left(kQuotedCharacters - 3) + QStringLiteral("..."));
}

// What stands at a byte index of typed text, as one whole character.
QString characterAt(const CString& typed, int index)
{
    const QString rest = QString::fromUtf8(typed.constData() + index, typed.GetLength() - index);
    if (rest.isEmpty())
        return rest;
    return rest.left(rest.at(0).isHighSurrogate() ? 2 : 1);
}

// Why a typed line cannot be read whole: its start, and where reading stops
// (the column in characters, what stops it and, when the quoted start leaves
// it out, the characters around it).
CString unreadableReason(const CString& typed, const TypedMathStop& stop)
{
    CString trimmed = typed;
    trimmed.Trim();
    CString reason = "'" + quotedStart(trimmed) + "' cannot be read as math";
    const int at = stop.firstIndex();
    if (at < 0)
        return reason;
    const QString before = QString::fromUtf8(typed.constData(), at);
    const QString after = QString::fromUtf8(typed.constData() + at, typed.GetLength() - at);
    const int column = before.size() + 1;
    QString why;
    const auto quoted = [](const QString& text) {
        return QLatin1Char('"') + text + QLatin1Char('"');
    };
    if (at == stop.unknown && (!stop.stopped() || stop.unknown < stop.index)) {
        // A run of relation signs ("==") is quoted whole.
        QString shown = characterAt(typed, at);
        if (QStringLiteral("<>=~!").contains(shown)) {
            int runEnd = at + 1;
            while (runEnd < typed.GetLength() &&
                   std::strchr("<>=~", typed.GetAt(runEnd)) != nullptr)
                ++runEnd;
            shown = QString::fromUtf8(typed.constData() + at, runEnd - at);
        }
        why = quoted(shown) + QStringLiteral(" cannot be read here");
    } else if (stop.kind == TypedMathStop::MissingOperand) {
        const QString operatorText = before.trimmed().right(1);
        why = QStringLiteral("nothing follows ") + quoted(operatorText);
    } else if (stop.kind == TypedMathStop::MissingOperandBefore) {
        why = QStringLiteral("nothing comes before ") + quoted(characterAt(typed, at));
    } else if (stop.kind == TypedMathStop::UnmatchedClose) {
        why = QStringLiteral("\")\" closes no \"(\"");
    } else {
        const int openerColumn = QString::fromUtf8(typed.constData(), stop.opener).size() + 1;
        why = quoted(characterAt(typed, stop.opener)) +
              QStringLiteral(" at column %1 is never closed").arg(openerColumn);
    }
    QString where = QStringLiteral("Reading stops at column %1").arg(column);
    if (QString::fromUtf8(trimmed.constData(), trimmed.GetLength()).size() > kQuotedCharacters) {
        const bool cutBefore = before.size() > kContextCharacters;
        const bool cutAfter = after.size() > kContextCharacters;
        where += QStringLiteral(", at ") +
                 quoted((cutBefore ? QStringLiteral("...") : QString()) +
                        before.right(kContextCharacters) + after.left(kContextCharacters) +
                        (cutAfter ? QStringLiteral("...") : QString()));
    }
    return reason + ".\n" + CString(where + QStringLiteral(": ") + why + QLatin1Char('.'));
}

// Every square-bracket group of the command, at any depth, reads whole: the
// pieces and conditions of a piecewise command, which the reader would take
// leniently ("[2x +]" as 2x + 0). A row is at most a thousand characters, so
// scanning each group again costs little.
bool bracketGroupsReadWhole(const CString& command)
{
    std::vector<int> opens;
    for (int i = 0; i < command.GetLength(); ++i) {
        if (command.GetAt(i) == '[') {
            opens.push_back(i);
        } else if (command.GetAt(i) == ']' && !opens.empty()) {
            const int open = opens.back();
            opens.pop_back();
            if (findTypedMathStop(command.Mid(open + 1, i - open - 1)).stopped())
                return false;
        }
    }
    return true;
}

// Why a line that no command family claimed drew nothing as math; empty
// for a blank line, which asks for nothing.
CString whyMathDrewNothing(CString typed, const MMathObject& math, const TypedMathStop& stop)
{
    const CString asTyped = typed;
    typed.Trim();
    if (typed.IsEmpty())
        return CString();
    CString reason;
    if (math.isUnreadableText() || math.kind() == MMathObject::TextKind) {
        // A call of a name that is no command nor function reads as
        // nothing: most likely a misspelt command.
        CString nameError;
        const CString name = parseFunctionCallName(typed, nameError);
        if (!name.IsEmpty())
            reason.Format("'%s' is no drawing command or function", quotedStart(name).constData());
        else
            reason = unreadableReason(asTyped, stop);
        return reason;
    }
    if (math.kind() == MMathObject::OrderedNTupleKind)
        return "A point needs exactly two coordinates";
    if (math.kind() == MMathObject::ExpressionKind || math.kind() == MMathObject::EquationKind) {
        MExpression function;
        int ofX = 1;
        if (!math.toGraphFunction(function, ofX, &reason) && !reason.IsEmpty())
            return reason;
    }
    return "No part of this lies on the graph";
}

} // namespace

MGeometryElement* MGeometryGraph::drawUserCommand(CString command, int colour, double widthFactor,
                                                  const CString& elementName, CString* error)
{
    CString scratch;
    CString& message = error != nullptr ? *error : scratch;
    message = "";
    if (MGeometryElement* shape =
            drawShapeCommand(command, colour, widthFactor, elementName, &message))
        return shape;
    if (!message.IsEmpty())
        return nullptr;
    if (MShape* system = drawSystemCommand(command, colour, widthFactor, elementName, &message))
        return system;
    if (!message.IsEmpty())
        return nullptr;
    if (drawFunctionCommand(command, colour, widthFactor, elementName, &message) ||
        !message.IsEmpty())
        return nullptr;
    if (drawPiecewiseCommand(command, colour, widthFactor, elementName, &message) ||
        !message.IsEmpty())
        return nullptr;
    if (MShape* shading =
            drawShadeBetweenCommand(command, colour, widthFactor, elementName, &message))
        return shading;
    if (!message.IsEmpty())
        return nullptr;
    // The reader takes "2x +" as 2x + 0 and "y =" as y = 0: a row is drawn
    // only when it reads whole, so that it never draws another line than
    // the one typed without a word.
    const TypedMathStop stop = findTypedMathStop(command);
    if (stop.stopped()) {
        message = unreadableReason(command, stop);
        return nullptr;
    }
    MMathObject math;
    math.setFromText(command);
    MGeometryElement* drawn = graphRelation(&math, colour, widthFactor);
    if (drawn != nullptr)
        drawn->setName(elementName);
    else
        message = whyMathDrewNothing(command, math, stop);
    return drawn;
}

MGeometryElement* MGeometryGraph::drawShapeCommand(CString command, int colour, double widthFactor,
                                                   const CString&, CString* error)
{
    CString scratch;
    CString& message = error != nullptr ? *error : scratch;
    command.Trim(' ');
    CString callName;
    std::vector<double> values;
    int count = 0;
    if (parseNumericFunctionCall(command, callName, values, message, angleCode(true)))
        count = int(values.size());
    else
        count = argumentCountOfFailedCall(command);
    const ShapeCommand* chosen = nullptr;
    for (const ShapeCommand& c : kShapeCommands) {
        if (hasPrefix(command, c.keyword, false)) {
            chosen = &c;
            break;
        }
    }
    if (chosen == nullptr) {
        message = "";
        return nullptr;
    }
    if (count != chosen->count) {
        message = chosen->usage;
        return nullptr;
    }
    if (int(values.size()) != count || !hasUsableWindow())
        return nullptr;
    const double* v = values.data();
    auto onGraph = [&](double x, double y) { return containsXY(&x, &y) != 0; };
    std::unique_ptr<MGeometryElement> element;
    const CString keyword(chosen->keyword);
    if (keyword == "line" || keyword == "rect") {
        if (!onGraph(v[0], v[1])) {
            message = "First point is not on graph";
            return nullptr;
        }
        if (!onGraph(v[2], v[3])) {
            message = "Second point is not on graph";
            return nullptr;
        }
        if (keyword == "line") {
            element = std::make_unique<MSimpleLineSegment>(v[0], v[1], v[2], v[3], CString());
        } else {
            auto polygon = std::make_unique<MSimplePolygon>(0, CString());
            polygon->addPoint(v[0], v[1]);
            polygon->addPoint(v[2], v[1]);
            polygon->addPoint(v[2], v[3]);
            polygon->addPoint(v[0], v[3]);
            element = std::move(polygon);
        }
    } else if (keyword == "triangle") {
        const char* const messages[] = {"First point is not on graph",
                                        "Second point is not on graph",
                                        "Third point is not on graph"};
        auto polygon = std::make_unique<MSimplePolygon>(0, CString());
        for (int i = 0; i < 3; ++i) {
            if (!onGraph(v[2 * i], v[2 * i + 1])) {
                message = messages[i];
                return nullptr;
            }
            polygon->addPoint(v[2 * i], v[2 * i + 1]);
        }
        element = std::move(polygon);
    } else if (keyword == "circle" || keyword == "ellipse") {
        const bool circle = keyword == "circle";
        const double rx = v[2];
        const double ry = circle ? v[2] : v[3];
        if (!onGraph(v[0], v[1])) {
            message = "Center is not on graph";
            return nullptr;
        }
        if (!(rx > 0) || !(ry > 0)) {
            message = circle ? "Radius must be positive" : "Radii must be positive";
            return nullptr;
        }
        if (!onGraph(v[0] + rx, v[1]) || !onGraph(v[0] - rx, v[1]) || !onGraph(v[0], v[1] + ry) ||
            !onGraph(v[0], v[1] - ry)) {
            message = circle ? "Circle goes off graph" : "Ellipse goes off graph";
            return nullptr;
        }
        element = std::make_unique<MSimpleEllipse>(MPoint(v[0], v[1]), 2 * ry, 2 * rx, CString());
    } else {
        return drawArcCommand(v, colour, widthFactor, message);
    }
    styleCommandElement(*element, colour, widthFactor);
    auto* wrapper = new MShape(element.release(), name());
    return addInGraphUnits(wrapper);
}

MGeometryElement* MGeometryGraph::drawArcCommand(const double* values, int colour,
                                                 double widthFactor, CString& message)
{
    const double xc = values[0];
    const double yc = values[1];
    const double r = values[2];
    const double start = values[3];
    const double end = values[4];
    // Only the radius is checked before building: the centre may lie off the
    // window as long as the arc itself does not.
    if (!(r > 0)) {
        message = "Radius must be positive";
        return nullptr;
    }
    // The angles are degrees whatever the axis unit: the unit only decides
    // how trigonometric functions inside the arguments read.
    auto arc = std::make_unique<MSpiral>(start, end, r, r, name());
    arc->translate(xc, yc);
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    if (!arc->getExtent(0, 0, minX, maxX, minY, maxY, false)) {
        // Nothing was built (equal angles, a sweep or values the spiral
        // refuses).
        message = "Internal error";
        return nullptr;
    }
    const MPoint topLeft(minX, maxY);
    const MPoint bottomRight(maxX, minY);
    if (!containsPoint(topLeft) || !containsPoint(bottomRight)) {
        message = "Arc goes off graph";
        return nullptr;
    }
    styleCommandElement(*arc, colour, widthFactor);
    arc->applyStyleToElements();
    return addInGraphUnits(arc.release());
}

MShape* MGeometryGraph::drawSystemCommand(CString command, int colour, double widthFactor,
                                          const CString& elementName, CString* error)
{
    CString scratch;
    CString& message = error != nullptr ? *error : scratch;
    CStringArray arguments;
    if (!readNamedCall(command, "system", kSystemUsage, message, arguments))
        return nullptr;
    if (arguments.GetSize() < 2) {
        message = CString(kSystemUsage) + "\nTwo or more inequalities required.";
        return nullptr;
    }
    std::vector<MInequality> inequalities;
    for (int i = 0; i < arguments.GetSize(); ++i) {
        const MInequality q(arguments.GetAt(i).constData());
        if (!q.isValid() || findTypedMathStop(arguments.GetAt(i)).stopped()) {
            message.Format("'%s' contains an error", quotedStart(arguments.GetAt(i)).constData());
            return nullptr;
        }
        inequalities.push_back(q);
    }
    MShape* system =
        graphSystemOfInequalities(inequalities.data(), int(inequalities.size()), colour, colour,
                                  colour, kShadingAlpha, 1, 1, 1, kMinStep, 1);
    if (system == nullptr) {
        message = "Unable to draw that system.\nBoundaries must be functions of x or vertical "
                  "lines like x < 4.";
        return nullptr;
    }
    system->scaleLineWidths(widthFactor);
    system->setName(elementName);
    return system;
}

void MGeometryGraph::drawPiecewiseOnGraph(MPiecewiseFunction& function, int colour,
                                          double widthFactor)
{
    function.setDisplayCode(angleCode(true));
    // Drawn onto the graph itself: everything it adds comes after what the
    // graph held, and keeps whatever it looks like (a function drawn twice
    // in two colours shows twice).
    const int before = elementCount();
    function.drawOnGraph(*this, colour);
    for (int i = before; i < elementCount(); ++i) {
        MGeometryElement* added = elementAt(i);
        if (MShape* shape = added->asShape())
            shape->scaleLineWidths(widthFactor);
        else if (!nearlyEqual(widthFactor, 1.0, 4))
            added->style().scaleWidth(widthFactor);
    }
}

bool MGeometryGraph::drawFunctionCommand(CString command, int colour, double widthFactor,
                                         const CString&, CString* error)
{
    CString scratch;
    CString& message = error != nullptr ? *error : scratch;
    command.Trim(' ');
    if (!command.startsWith("function"))
        return false;
    message = kFunctionUsage;
    command.Delete(0, 8);
    int position = 0;
    CString expression = command.Tokenize(",", position);
    CString domain = position >= 0 ? command.Tokenize(",", position) : CString();
    if (expression.startsWith("(")) {
        expression.Delete(0, 1);
        expression = "[" + expression + "]";
    }
    if (domain.endsWith(")")) {
        domain.Delete(domain.GetLength() - 1, 1);
        domain = "[" + domain + "]";
    }
    // Both parts read whole, as a plain row must.
    if (findTypedMathStop(expression).stopped() || findTypedMathStop(domain).stopped())
        return false;
    MMathObject piece, condition;
    piece.setFromText(expression);
    condition.setFromText(domain);
    const int kind = condition.kind();
    if (piece.isIllegal() || condition.isIllegal() ||
        (kind != MMathObject::EquationKind && kind != MMathObject::InequalityKind &&
         kind != MMathObject::CompoundInequalityKind))
        return false;
    MPiecewiseFunction function;
    if (!function.parse("piecewise" + expression + "if" + domain))
        return false;
    message = "";
    drawPiecewiseOnGraph(function, colour, widthFactor);
    return true;
}

bool MGeometryGraph::drawPiecewiseCommand(CString command, int colour, double widthFactor,
                                          const CString&, CString* error)
{
    CString scratch;
    CString& message = error != nullptr ? *error : scratch;
    command.Remove(' ');
    if (!command.startsWith("piecewisefunction") && !command.startsWith("piecewise") &&
        !command.startsWith("[piecewisefunction") && !command.startsWith("[piecewise"))
        return false;
    message = kPiecewiseUsage;
    if (!bracketGroupsReadWhole(command))
        return false;
    MPiecewiseFunction function;
    if (!function.parse(command))
        return false;
    // The reader keeps what does not read; a command draws only legal
    // pieces over relations.
    for (int i = 0; i < function.pieceCount(); ++i) {
        const MMathList& condition = function.condition(i);
        const MMathObject* item = condition.getCount() == 1 ? condition.getAt(0) : nullptr;
        const int kind = item != nullptr ? item->kind() : 0;
        if (item == nullptr || !function.piece(i).isWellFormed() || item->isIllegal() ||
            (kind != MMathObject::EquationKind && kind != MMathObject::InequalityKind &&
             kind != MMathObject::CompoundInequalityKind))
            return false;
    }
    message = "";
    drawPiecewiseOnGraph(function, colour, widthFactor);
    return true;
}

MShape* MGeometryGraph::drawShadeBetweenCommand(CString command, int colour, double widthFactor,
                                                const CString& elementName, CString* error)
{
    CString scratch;
    CString& message = error != nullptr ? *error : scratch;
    CStringArray arguments;
    if (!readNamedCall(command, "shadebetween", kShadeUsage, message, arguments))
        return nullptr;
    const int count = arguments.GetSize();
    if (count != 2 && count != 4) {
        message = CString(kShadeUsage) +
                  "\nExactly two expressions/equations required.  Start and stop are optional.";
        return nullptr;
    }
    MExpression functions[2];
    int ofX[2] = {1, 1};
    const char* const kindMessages[] = {"First parameter must be an expression or equation",
                                        "Second parameter must be an expression or equation"};
    const char* const variableMessages[] = {"Too many variables in first parameter",
                                            "Too many variables in second parameter"};
    for (int i = 0; i < 2; ++i) {
        if (findTypedMathStop(arguments.GetAt(i)).stopped()) {
            message.Format("'%s' contains an error", quotedStart(arguments.GetAt(i)).constData());
            return nullptr;
        }
        MMathObject math;
        math.setFromText(arguments.GetAt(i));
        if (math.kind() != MMathObject::EquationKind &&
            math.kind() != MMathObject::ExpressionKind) {
            message = kindMessages[i];
            return nullptr;
        }
        if (!math.toGraphFunction(functions[i], ofX[i], &message))
            return nullptr;
        if (functions[i].variableCount(true, true) > 1) {
            message = variableMessages[i];
            return nullptr;
        }
    }
    if (ofX[0] != ofX[1]) {
        message = "Both parts must be a function of x, or both a function of y";
        return nullptr;
    }
    setAngleMode(functions[0], ofX[0] != 0);
    setAngleMode(functions[1], ofX[1] != 0);
    MShape* shading = nullptr;
    if (count == 4) {
        double start = 0, stop = 0;
        if (!evaluateExpressionText(arguments.GetAt(2), start, message,
                                    MExpression::AngleDegrees) ||
            !evaluateExpressionText(arguments.GetAt(3), stop, message, MExpression::AngleDegrees))
            return nullptr;
        shading = shadeBetweenCurvesOver(functions[0], functions[1], start, stop, ofX[0], colour,
                                         kBetweenAlpha);
    } else {
        shading = shadeBetweenCurves(&functions[0], &functions[1], ofX[0], colour, kBetweenAlpha);
    }
    if (shading == nullptr) {
        message = "Unable to shade that system";
        return nullptr;
    }
    shading->scaleLineWidths(widthFactor);
    shading->setName(elementName);
    return shading;
}

MGeometryElement* MGeometryGraph::drawUserGraphElement(MUserGraphElement* element, CString* error)
{
    CString scratch;
    CString& message = error != nullptr ? *error : scratch;
    // A line far longer than any drawing command is not parsed: plotting
    // costs grow with the command's length, and the teacher's preview is
    // redrawn on every keystroke. The text stays as typed and the row says
    // why nothing was drawn.
    if (element->command().GetLength() > MUserGraphElement::kMaxDrawnCommandLength) {
        message = "This command is too long to draw.";
        element->setDrawnElement(nullptr);
        element->setLastError(message);
        return nullptr;
    }
    // The preview is redrawn on every keystroke, so the drawing gets a
    // budget of work: past it the curves end where they got to, nothing
    // more is sought, and the row says why the drawing is incomplete.
    MGeometryElement* drawn = nullptr;
    const int before = elementCount();
    {
        const MWorkBudget budget(typedDrawingSteps(m_deviceWidth, m_deviceHeight));
        const ChargedPlotting charged;
        drawn = drawUserCommand(element->command(), element->colour(), element->widthFactor(),
                                element->elementName(), &message);
        if (budget.exhausted())
            message = "This command takes too long to draw.";
    }
    // A function or piecewise command draws onto the graph itself and
    // returns nothing; one that added nothing says so, as every line that
    // draws nothing does.
    CString typed = element->command();
    if (drawn == nullptr && message.IsEmpty() && elementCount() == before &&
        !typed.Trim().IsEmpty())
        message = "No part of this lies on the graph";
    element->setDrawnElement(drawn);
    element->setLastError(message);
    return drawn;
}
