// Renders a worksheet of generated conic-equation questions to PNG files so
// that a person can look over the questions, their choices and the answer
// key: each topic at each preset, then the kinds with figures (a graph to
// read the equation from), translations, tangent lines and every form of
// the answer, from a fixed seed.
//
//   conics_worksheet [output prefix] [--seed N] [--dpi N] [--answers]
//
// Writes <prefix>-1.png, <prefix>-2.png, ... one per page. The program sets
// QT_QPA_PLATFORM=offscreen itself unless another platform is chosen.

#include "page_images.h"

#include "document/MAppContext.h"
#include "document/MDocument.h"
#include "document/MHeading.h"
#include "document/MQuestion.h"
#include "generators/conics/MEquationsCircleTRVGenerator.h"
#include "generators/conics/MEquationsEllipseTRVGenerator.h"
#include "generators/conics/MEquationsHyperbolaTRVGenerator.h"
#include "generators/conics/MEquationsParabolaTRVGenerator.h"
#include "generators/conics/MPropertiesParabolaTRVGenerator.h"
#include "object/MLogFile.h"
#include "util/core/MathFonts.h"
#include "util/core/Random.h"

#include <QApplication>
#include <QString>

namespace {

// Fills the set with `count` questions in the answer format.
template <class Set> Set* fill(Set* set, int count, bool multipleChoice)
{
    set->multipleChoice = multipleChoice ? 1 : 0;
    set->optionsToDialog();
    for (int attempt = 0; attempt < 20 * count && set->questionCount() < count; ++attempt) {
        MQuestion* q = set->produceQuestion();
        if (q && !set->addQuestion(q))
            delete q;
    }
    set->setAnswerFormat(multipleChoice ? MQuestion::kMultipleChoice : MQuestion::kFreeResponse);
    return set;
}

void addParabolaEquations(MDocument& document)
{
    using Record = MEquationsParabolaTRVOptionsRecord;
    for (int level = 0; level < 3; ++level) {
        auto* set = new MEquationsParabolaTRVGenerator;
        MEquationsParabolaTRVOptions::setPresetFields(set->record, level);
        document.appendSet(fill(set, 3, level == 1));
    }
    // The graph to read, either way of opening, as multiple choice.
    auto* graphs = new MEquationsParabolaTRVGenerator;
    graphs->record.givenKind = Record::kGraph;
    graphs->record.orientation = 2;
    document.appendSet(fill(graphs, 4, true));
    // Every form of the answer from an equation of any other form, and the
    // worded kinds in function notation.
    for (int form = 0; form < Record::kForms; ++form) {
        auto* set = new MEquationsParabolaTRVGenerator;
        set->record.givenKind = Record::kAnyEquation;
        set->record.orientation = 2;
        set->record.equationForm = form;
        set->record.normalise();
        document.appendSet(fill(set, 2, form % 2 == 0));
    }
    for (int kind : {10, 11, 15, 16}) {
        auto* set = new MEquationsParabolaTRVGenerator;
        set->record.givenKind = kind;
        set->record.orientation = 2;
        set->record.notation = 1;
        set->record.equationForm = Record::kStandard;
        document.appendSet(fill(set, 2, false));
    }
}

void addParabolaProperties(MDocument& document)
{
    for (int level = 0; level < 3; ++level) {
        auto* set = new MPropertiesParabolaTRVGenerator;
        MPropertiesParabolaTRVOptions::setPresetFields(set->record, level);
        document.appendSet(fill(set, 3, level == 2));
    }
    // The overlay with marks and the properties beside the answer graph,
    // a graph to sketch on paper, and the direction alone.
    auto* marked = new MPropertiesParabolaTRVGenerator;
    marked->record.orientation = 2;
    marked->record.identifyFocus = marked->record.identifyDirectrix = 1;
    marked->record.markOnGraph = 1;
    document.appendSet(fill(marked, 4, false));
    auto* onPaper = new MPropertiesParabolaTRVGenerator;
    onPaper->record.provideGraph = 0;
    onPaper->record.equationForm = 4;
    document.appendSet(fill(onPaper, 2, true));
    auto* direction = new MPropertiesParabolaTRVGenerator;
    direction->record = MPropertiesParabolaTRVOptionsRecord();
    direction->record.sketchGraph = direction->record.provideGraph = 0;
    direction->record.identifyVertex = direction->record.identifyAxis = 0;
    direction->record.identifyDirection = 1;
    direction->record.orientation = 2;
    document.appendSet(fill(direction, 2, true));
}

void addCircleEquations(MDocument& document)
{
    using Record = MEquationsCircleTRVOptionsRecord;
    for (int level = 0; level < 3; ++level) {
        auto* set = new MEquationsCircleTRVGenerator;
        MEquationsCircleTRVOptions::setPresetFields(set->record, level);
        document.appendSet(fill(set, 3, level == 1));
    }
    // The graph, translations, the quadrant with tangent lines and the
    // other worded kinds, in both forms.
    for (int kind : {Record::kGraph, 5, Record::kTangentLines, 7, 8, 10, 12}) {
        auto* set = new MEquationsCircleTRVGenerator;
        set->record.givenKind = kind;
        set->record.equationForm = kind % 2;
        set->record.normalise();
        document.appendSet(fill(set, kind == Record::kTangentLines ? 6 : 2,
                                kind == Record::kGraph));
    }
}

void addEllipseEquations(MDocument& document)
{
    using Record = MEquationsEllipseTRVOptionsRecord;
    for (int level = 0; level < 3; ++level) {
        auto* set = new MEquationsEllipseTRVGenerator;
        MEquationsEllipseTRVOptions::setPresetFields(set->record, level);
        document.appendSet(fill(set, 3, level == 1));
    }
    // The graph as multiple choice, and the worded kinds with lengths,
    // c², a and b and the axes' orientation.
    for (int kind : {Record::kGraph, 10, 12, 14, 15, 17}) {
        auto* set = new MEquationsEllipseTRVGenerator;
        set->record.givenKind = kind;
        set->record.niceNumbers = kind == 15 ? 1 : 0;
        document.appendSet(fill(set, 2, kind == Record::kGraph));
    }
}

void addHyperbolaEquations(MDocument& document)
{
    using Record = MEquationsHyperbolaTRVOptionsRecord;
    for (int level = 0; level < 3; ++level) {
        auto* set = new MEquationsHyperbolaTRVGenerator;
        MEquationsHyperbolaTRVOptions::setPresetFields(set->record, level);
        document.appendSet(fill(set, 3, level == 1));
    }
    // The graph with its central rectangle and asymptotes, and the worded
    // kinds with stacked pairs and lines of text.
    for (int kind : {Record::kGraph, 4, 8, 12, 13, 14}) {
        auto* set = new MEquationsHyperbolaTRVGenerator;
        set->record.givenKind = kind;
        document.appendSet(fill(set, kind == Record::kGraph ? 4 : 2, kind == Record::kGraph));
    }
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    applicationLog().setMinimumLevel(4);
    QString prefix = QStringLiteral("conics");
    int dpi = 96;
    unsigned seed = 530;
    bool answers = false;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == "--dpi" && i + 1 < argc)
            dpi = QString::fromLocal8Bit(argv[++i]).toInt();
        else if (arg == "--seed" && i + 1 < argc)
            seed = QString::fromLocal8Bit(argv[++i]).toUInt();
        else if (arg == "--answers")
            answers = true;
        else
            prefix = arg;
    }
    runtimeSrand(seed);

    MDocument& document = appContext().document();
    MHeading heading = document.heading();
    heading.Title = "Quiz: Equations of Conic Sections";
    document.setHeading(heading);

    addParabolaEquations(document);
    addParabolaProperties(document);
    addCircleEquations(document);
    addEllipseEquations(document);
    addHyperbolaEquations(document);

    document.renumber();
    document.setAnswersRevealed(answers);
    if (!writePageImages(document, prefix, dpi))
        return 1;
    appContext().shutdown();
    releaseMathFonts();
    return 0;
}
