/*
 * Holds and edits the options for the polynomial functions topic. The record keeps six skill
 * flags, a difficulty, the pose style, degree limits as text, the given-value choices and eight
 * answer-part flags. normalise forces each field into its allowed range and then runs applyRules,
 * which ties fields together: at least one skill, at least one part, and degrees inside the range
 * the skills can reach. The dialog builds the widgets, and DoDataExchange copies values between
 * widgets and record. updateControls applies the same rules to the record and the widgets and
 * switches the wording between "zero" and "root". Changes to the degree boxes go through their own
 * handlers, which keep the minimum at or below the maximum before optionsChanged runs.
 */
#include "generators/polynomials/MPolynomialFunctionsTRVOptions.h"

#include "document/widgets/MDataExchange.h"
#include "generators/trig/TrigOptionsForm.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>

#include <algorithm>

namespace {

CString translatedDefault(const char* text)
{
    // Uses the generator's translation context rather than the dialog's, so default texts match
    // the strings the generator itself translates, and converts the result to a UTF-8 CString.
    return CString(
        QCoreApplication::translate("MPolynomialFunctionsTRVGenerator", text).toUtf8().constData());
}

int degreeOf(const CString& text)
{
    return wholeNumberOfText(text);
}

CString degreeText(int d)
{
    // Plain decimal text of the degree, e.g. 7 gives "7", which is the same form the degree combo
    // items use.
    return CString(QByteArray::number(d).constData());
}

} // namespace

// Order matters: when givenKind is 2 (x-intercept), applyRules and updateControls keep only the
// first entry, so "rational" must stay at index 0.
const char* const MPolynomialFunctionsTRVOptionsRecord::kGivenNumberKinds[3] = {
    "rational", "irrational or imaginary", "any kind of number"};

CString MPolynomialFunctionsTRVOptionsRecord::defaultGivenNumberKind()
{
    return translatedDefault("rational");
}

CString MPolynomialFunctionsTRVOptionsRecord::defaultMaxDegree()
{
    return translatedDefault("5");
}

CString MPolynomialFunctionsTRVOptionsRecord::defaultMinDegree()
{
    return translatedDefault("3");
}

bool MPolynomialFunctionsTRVOptionsRecord::isDegreeReachable(int d) const
{
    // A degree is reachable if some enabled skill, or pair of skills, can produce it, with the
    // rational-root limits growing with difficultyLevel(). E.g. with only grouping, 3 and 6 are
    // true and 4 is false; with quadraticForm plus guessing and level 2, every degree from 1 to 6
    // is true, and 8 is too.
    if (d <= 0)
        return false;
    const int level = difficultyLevel();
    return (guessingRationalRoots && d <= level + 2) ||
           ((basicFactoring || quadraticFormula) && d == 2) ||
           ((grouping || sumDifferenceOfCubes) && (d == 3 || d == 6)) ||
           (quadraticForm && (d == 4 || d == 8)) || (grouping && sumDifferenceOfCubes && d == 9) ||
           (quadraticForm && sumDifferenceOfCubes && d == 6) ||
           (quadraticForm && guessingRationalRoots && d <= level + 4) ||
           (quadraticFormula && guessingRationalRoots && d <= level + 2);
}

void MPolynomialFunctionsTRVOptionsRecord::degreeRange(int& smallest, int& largest) const
{
    // The largest value starts one above the highest top any enabled skill allows, and the
    // smallest starts there too. The later ifs then lower the smallest, so the most permissive
    // skill wins. E.g. grouping alone gives top 6, so the range is 3 to 7; quadraticForm plus
    // guessing at level 2 gives top max(8, 6) = 8, so the range is 2 to 9.
    const int level = difficultyLevel();
    int top = 2;
    if (basicFactoring || quadraticFormula)
        top = 2;
    if (grouping)
        top = 6;
    if (sumDifferenceOfCubes)
        top = 6;
    if (quadraticForm)
        top = 8;
    if (grouping && sumDifferenceOfCubes)
        top = 9;
    // Guessing rational roots reaches higher degrees as difficulty rises, so its bound is taken
    // with max and cannot lower a top already set by another skill.
    if (guessingRationalRoots)
        top = std::max(top, level + 2);
    if (quadraticForm && guessingRationalRoots)
        top = std::max(top, level + 4);
    if (quadraticFormula && guessingRationalRoots)
        top = std::max(top, level + 2);
    largest = top + 1;
    smallest = top + 1;
    if (quadraticForm)
        smallest = 4;
    if (grouping)
        smallest = 3;
    if (sumDifferenceOfCubes)
        smallest = 3;
    // These come last because they allow the lowest minimum, 2, and must override the 3 or 4 set
    // above.
    if (guessingRationalRoots)
        smallest = 2;
    if (quadraticFormula)
        smallest = 2;
    if (basicFactoring)
        smallest = 2;
}

int MPolynomialFunctionsTRVOptionsRecord::partCount() const
{
    // Sums the flags, so the result is the number of parts asked. It is a count only once
    // normalise has made each flag 0 or 1.
    return factorCompletely + findZeros + stateComplexCount + statePossibleImaginary +
           stateSignCounts + statePossibleReal + statePossibleRational + stateBound;
}

void MPolynomialFunctionsTRVOptionsRecord::applyRules()
{
    // A factored polynomial leaves nothing to factor or give. Clearing factorCompletely first
    // means that, if it was the only part, the partCount check below turns on the complex-count
    // part.
    if (giveFactored) {
        factorCompletely = 0;
        provideOne = 0;
    }
    if (!basicFactoring && !quadraticFormula && !grouping && !quadraticForm &&
        !sumDifferenceOfCubes && !guessingRationalRoots)
        basicFactoring = 1;
    if (partCount() == 0)
        stateComplexCount = 1;
    // An equation offers no x-intercept choice, so that given kind falls back to index 0.
    if (poseAs == 2 && givenKind == 2)
        givenKind = 0;
    // For an x-intercept only the first number kind is allowed; any stored kind not in the allowed
    // list is replaced by the first one.
    const int kinds = givenKind == 2 ? 1 : 3;
    bool known = false;
    for (int k = 0; k < kinds; ++k)
        known = known || givenNumberKind == CString(kGivenNumberKinds[k]);
    if (!known)
        givenNumberKind = kGivenNumberKinds[0];
    // The degree texts are clamped into the skills' range, and the maximum is raised to the
    // minimum. E.g. grouping alone gives the range 3 to 7, so "2" and "10" become "3" and "7".
    int smallest = 2;
    int largest = 2;
    degreeRange(smallest, largest);
    const int lo = std::clamp(degreeOf(minDegree), smallest, largest);
    int hi = std::clamp(degreeOf(maxDegree), smallest, largest);
    hi = std::max(hi, lo);
    minDegree = degreeText(lo);
    maxDegree = degreeText(hi);
}

void MPolynomialFunctionsTRVOptionsRecord::normalise()
{
    // The default-constructed record supplies the fallback value for each field that is out of
    // range.
    const MPolynomialFunctionsTRVOptionsRecord defaults;
    for (int* box :
         {&basicFactoring, &quadraticFormula, &grouping, &quadraticForm, &sumDifferenceOfCubes,
          &guessingRationalRoots, &giveFactored, &provideOne, &stateComplexCount,
          &statePossibleReal, &statePossibleImaginary, &stateSignCounts, &statePossibleRational,
          &factorCompletely, &findZeros, &stateBound})
        *box = zeroOrOne(*box);
    keepWithin(difficulty, 0, 2, defaults.difficulty);
    keepWithin(poseAs, 0, 2, defaults.poseAs);
    keepWithin(givenKind, 0, 2, defaults.givenKind);
    keepWithin(findKind, 0, 1, defaults.findKind);
    keepWithin(factorLevel, 0, 1, defaults.factorLevel);
    // A degree text that is no degree from 2 to 10 takes its default before
    // the skills' range is applied.
    keepNumberText(minDegree, 2, 10, defaults.minDegree);
    keepNumberText(maxDegree, 2, 10, defaults.maxDegree);
    // Runs after the clamping because partCount and the degree arithmetic expect 0/1 flags and
    // numeric degree texts.
    applyRules();
}

bool MPolynomialFunctionsTRVOptionsRecord::operator==(
    const MPolynomialFunctionsTRVOptionsRecord& other) const
{
    // Copies are taken because Collect's operators take non-const references. Each field is
    // written out as text followed by '|', so the separator keeps "1|23" distinct from "12|3", and
    // the records are equal only when every field matches in order.
    MPolynomialFunctionsTRVOptionsRecord a = *this;
    MPolynomialFunctionsTRVOptionsRecord b = other;
    QByteArray left;
    QByteArray right;
    struct Collect
    {
        QByteArray* into;
        void operator()(int& v) { into->append(QByteArray::number(v)).append('|'); }
        void operator()(CString& v) { into->append(v.constData()).append('|'); }
    };
    a.forEachField(Collect{&left});
    b.forEachField(Collect{&right});
    return left == right;
}

MPolynomialFunctionsTRVOptions::MPolynomialFunctionsTRVOptions(QWidget* parent)
    : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MPolynomialFunctionsTRVOptions"));
    // Builds the shared form layout; this dialog's groups are then added to its topicPane.
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 450);
    const auto combo = [](QWidget* owner, const char* name) {
        auto* box = new QComboBox(owner);
        box->setObjectName(QLatin1String(name));
        return box;
    };

    m_optionsGroup = new QGroupBox(this);
    m_optionsGroup->setObjectName(QStringLiteral("groupBox_Options"));
    auto* options = new QHBoxLayout(m_optionsGroup);
    m_skillsGroup = new QGroupBox(m_optionsGroup);
    m_skillsGroup->setObjectName(QStringLiteral("groupBox_Factoring_Other_Skills_Required"));
    auto* skills = new QVBoxLayout(m_skillsGroup);
    // The box order must match the field order used in DoDataExchange, assignPreset and
    // retranslateUi. updateControls relies on index 0 being basic factoring and index 5 being
    // guessing.
    const char* skillNames[6] = {"IDC_QUADRATIC", "IDC_QUADFORMULA", "IDC_GROUPING",
                                 "IDC_QUADFORM",  "IDC_CUBES",       "IDC_GUESSROOTS"};
    for (int i = 0; i < 6; ++i)
        skillBoxes[i] = addCheckBox(m_skillsGroup, skills, skillNames[i]);
    auto* difficultyRow = new QHBoxLayout;
    m_difficultyLabel = new QLabel(m_skillsGroup);
    difficultyRow->addWidget(m_difficultyLabel);
    difficultyBox = combo(m_skillsGroup, "IDC_FACTORINGDIFFICULTY");
    difficultyRow->addWidget(difficultyBox);
    skills->addLayout(difficultyRow);
    options->addWidget(m_skillsGroup);

    auto* right = new QVBoxLayout;
    m_poseGroup = addRadioGroup(this, m_optionsGroup, "groupBox_Pose_Question_As", "buttonGroup",
                                {"IDC_FXNOTATION", "IDC_YNOTATION", "IDC_EQUATION"}, poseButtons);
    right->addWidget(m_poseGroup);
    giveFactoredBox = addCheckBox(m_optionsGroup, right, "IDC_GIVEFACTORED");
    auto* degrees = new QGridLayout;
    m_minLabel = new QLabel(m_optionsGroup);
    minDegreeBox = combo(m_optionsGroup, "IDC_MINDEGREE");
    m_maxLabel = new QLabel(m_optionsGroup);
    maxDegreeBox = combo(m_optionsGroup, "IDC_MAXDEGREE");
    degrees->addWidget(m_minLabel, 0, 0);
    degrees->addWidget(minDegreeBox, 0, 1);
    degrees->addWidget(m_maxLabel, 1, 0);
    degrees->addWidget(maxDegreeBox, 1, 1);
    right->addLayout(degrees);
    options->addLayout(right);
    form.topicPane->addWidget(m_optionsGroup);

    m_complexityGroup = new QGroupBox(this);
    m_complexityGroup->setObjectName(QStringLiteral("groupBox_Complexity"));
    auto* parts = new QVBoxLayout(m_complexityGroup);
    auto* givenRow = new QHBoxLayout;
    provideOneBox = new QCheckBox(m_complexityGroup);
    provideOneBox->setObjectName(QStringLiteral("IDC_GIVEROOT"));
    givenRow->addWidget(provideOneBox);
    givenTypeBox = combo(m_complexityGroup, "IDC_GIVENTYPE");
    givenRow->addWidget(givenTypeBox);
    m_thatIsLabel = new QLabel(m_complexityGroup);
    givenRow->addWidget(m_thatIsLabel);
    givenNumberBox = combo(m_complexityGroup, "IDC_GIVENNUM");
    givenRow->addWidget(givenNumberBox);
    parts->addLayout(givenRow);
    m_stateLabel = new QLabel(m_complexityGroup);
    parts->addWidget(m_stateLabel);
    // The same order rule applies here: index 0 is the complex-count part that updateControls
    // turns on when no part is checked.
    const char* stateNames[6] = {"IDC_STATECOMPLEX", "IDC_STATEREAL",     "IDC_STATEIMAG",
                                 "IDC_STATESIGNS",   "IDC_STATEPOSSIBLE", "stateBoundOnRealZeros"};
    for (int i = 0; i < 6; ++i)
        stateBoxes[i] = addCheckBox(m_complexityGroup, parts, stateNames[i]);
    m_andLabel = new QLabel(m_complexityGroup);
    parts->addWidget(m_andLabel);
    auto* factorRow = new QHBoxLayout;
    factorBox = new QCheckBox(m_complexityGroup);
    factorBox->setObjectName(QStringLiteral("IDC_FACTOR"));
    factorRow->addWidget(factorBox);
    factorLevelBox = combo(m_complexityGroup, "factorLevel");
    factorRow->addWidget(factorLevelBox);
    parts->addLayout(factorRow);
    auto* solveRow = new QHBoxLayout;
    solveBox = new QCheckBox(m_complexityGroup);
    solveBox->setObjectName(QStringLiteral("IDC_SOLVE"));
    solveRow->addWidget(solveBox);
    typeToFindBox = combo(m_complexityGroup, "IDC_TYPETOFIND");
    solveRow->addWidget(typeToFindBox);
    parts->addLayout(solveRow);
    form.topicPane->addWidget(m_complexityGroup);

    // The degree boxes start with every degree from 2 to 10, the same range keepNumberText
    // accepts; updateControls later narrows the list to the skills' range.
    fillDegrees(2, 10);
    retranslateUi();
    resize(897, 600);
    initCommonControls();
    // The degree boxes keep the minimum below the maximum before the
    // samples are remade.
    for (QComboBox* box : {minDegreeBox, maxDegreeBox})
        disconnect(box, qOverload<int>(&QComboBox::currentIndexChanged), this,
                   &MQueryOptions::optionsChanged);
    connect(minDegreeBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &MPolynomialFunctionsTRVOptions::OnCbnSelChangeMinDegree);
    connect(maxDegreeBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &MPolynomialFunctionsTRVOptions::OnCbnSelChangeMaxDegree);
}

MPolynomialFunctionsTRVOptions::~MPolynomialFunctionsTRVOptions() = default;

void MPolynomialFunctionsTRVOptions::fillDegrees(int from, int to)
{
    // Each list is rebuilt with its signals blocked so that clearing it does not fire the change
    // handlers. The old text is selected again if it is still in range; otherwise findText returns
    // -1 and the box is left with nothing selected, e.g. "9" after a refill from 2 to 7.
    for (QComboBox* box : {minDegreeBox, maxDegreeBox}) {
        const QSignalBlocker blocker(box);
        const QString current = box->currentText();
        box->clear();
        for (int d = from; d <= to; ++d)
            box->addItem(QString::number(d));
        box->setCurrentIndex(box->findText(current));
    }
}

void MPolynomialFunctionsTRVOptions::retranslateUi()
{
    setWindowTitle(tr("Polynomial Functions and Equations"));
    m_optionsGroup->setTitle(tr("Options"));
    m_skillsGroup->setTitle(tr("Factoring/Other Skills Required"));
    const char* skills[6] = {
        "Basic Factoring", "Quadratic Formula",       "Grouping",
        "Quadratic Form",  "Sum/Difference of Cubes", "Guessing Rational Roots"};
    for (int i = 0; i < 6; ++i)
        skillBoxes[i]->setText(tr(skills[i]));
    m_difficultyLabel->setText(tr("Difficulty:"));
    {
        // Clearing and refilling under a blocker keeps the rebuild from being taken as a user
        // change.
        const QSignalBlocker blocker(difficultyBox);
        difficultyBox->clear();
        difficultyBox->addItems({tr("Easy"), tr("Medium"), tr("Hard")});
    }
    {
        const QSignalBlocker blocker(factorLevelBox);
        factorLevelBox->clear();
        factorLevelBox->addItems(
            {tr("linear and irreducible quadratic factors"), tr("linear factors")});
    }
    // The function wording until the options say otherwise (updateControls).
    for (QComboBox* box : {givenTypeBox, typeToFindBox, givenNumberBox}) {
        const QSignalBlocker blocker(box);
        box->clear();
    }
    givenTypeBox->addItems({tr("zero"), tr("factor"), tr("x-intercept")});
    typeToFindBox->addItems({tr("all zeros"), tr("all rational zeros")});
    for (const char* kind : MPolynomialFunctionsTRVOptionsRecord::kGivenNumberKinds)
        givenNumberBox->addItem(tr(kind));
    m_poseGroup->setTitle(tr("Pose Question As"));
    poseButtons[0]->setText(tr("Function:  f(x) = x\u00B3"));
    poseButtons[1]->setText(tr("Function:  y = x\u00B3 + 5x"));
    poseButtons[2]->setText(tr("Equation:  x\u00B3 + 5x = 0"));
    giveFactoredBox->setText(tr("Give in factored form"));
    m_minLabel->setText(tr("Minimum Degree:"));
    m_maxLabel->setText(tr("Maximum Degree:"));
    m_complexityGroup->setTitle(tr("Complexity"));
    provideOneBox->setText(tr("Provide one"));
    m_thatIsLabel->setText(tr("that is"));
    m_stateLabel->setText(tr("State..."));
    m_andLabel->setText(tr("And..."));
    factorBox->setText(tr("Factor completely to"));
    solveBox->setText(tr("Find"));
}

void MPolynomialFunctionsTRVOptions::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    // Skill and part flags go through check boxes, and difficulty, pose, given kind, factor level
    // and find kind through indices. The degree limits and the number kind are exchanged as combo
    // text, which is why the record stores them as strings.
    int* skills[6] = {
        &record.basicFactoring, &record.quadraticFormula,     &record.grouping,
        &record.quadraticForm,  &record.sumDifferenceOfCubes, &record.guessingRationalRoots};
    for (int i = 0; i < 6; ++i)
        exchangeCheckInt(dx, skillBoxes[i], skills[i]);
    exchangeComboIndex(dx, difficultyBox, &record.difficulty);
    exchangeRadioIndex(dx, poseButtons[0], &record.poseAs);
    exchangeCheckInt(dx, giveFactoredBox, &record.giveFactored);
    exchangeComboData(dx, minDegreeBox, &record.minDegree);
    exchangeComboData(dx, maxDegreeBox, &record.maxDegree);
    exchangeCheckInt(dx, provideOneBox, &record.provideOne);
    exchangeComboIndex(dx, givenTypeBox, &record.givenKind);
    exchangeComboData(dx, givenNumberBox, &record.givenNumberKind);
    int* states[6] = {&record.stateComplexCount,      &record.statePossibleReal,
                      &record.statePossibleImaginary, &record.stateSignCounts,
                      &record.statePossibleRational,  &record.stateBound};
    for (int i = 0; i < 6; ++i)
        exchangeCheckInt(dx, stateBoxes[i], states[i]);
    exchangeCheckInt(dx, factorBox, &record.factorCompletely);
    exchangeComboIndex(dx, factorLevelBox, &record.factorLevel);
    exchangeCheckInt(dx, solveBox, &record.findZeros);
    exchangeComboIndex(dx, typeToFindBox, &record.findKind);
}

void MPolynomialFunctionsTRVOptions::updateControls()
{
    // Reads the widgets into the record first, so the rules below act on what the user has just
    // set.
    UpdateData(true);
    MPolynomialFunctionsTRVOptionsRecord& r = record;
    // These are the same rules as applyRules, applied both to the record and to the boxes so the
    // screen matches the record.
    if (r.giveFactored) {
        r.factorCompletely = 0;
        r.provideOne = 0;
        factorBox->setChecked(false);
        provideOneBox->setChecked(false);
    }
    factorBox->setEnabled(!r.giveFactored);
    provideOneBox->setEnabled(!r.giveFactored);
    typeToFindBox->setEnabled(r.findZeros != 0);
    factorLevelBox->setEnabled(r.factorCompletely != 0);
    givenTypeBox->setEnabled(r.provideOne != 0);
    givenNumberBox->setEnabled(r.provideOne != 0);
    if (!r.basicFactoring && !r.quadraticFormula && !r.grouping && !r.quadraticForm &&
        !r.sumDifferenceOfCubes && !r.guessingRationalRoots) {
        r.basicFactoring = 1;
        skillBoxes[0]->setChecked(true);
    }
    if (r.partCount() == 0) {
        r.stateComplexCount = 1;
        stateBoxes[0]->setChecked(true);
    }
    const bool equation = r.poseAs == 2;
    if (equation && r.givenKind == 2)
        r.givenKind = 0;
    {
        // The number-kind list depends on the given kind: an x-intercept offers only the first
        // kind. If the stored text is not in the new list, the first item is selected and its text
        // is written back to the record.
        const QSignalBlocker blocker(givenNumberBox);
        givenNumberBox->clear();
        const int kinds = r.givenKind == 2 ? 1 : 3;
        for (int k = 0; k < kinds; ++k)
            givenNumberBox->addItem(tr(MPolynomialFunctionsTRVOptionsRecord::kGivenNumberKinds[k]));
        int index = givenNumberBox->findText(r.givenNumberKind.toQString());
        if (index < 0) {
            index = 0;
            r.givenNumberKind = givenNumberBox->itemText(0).toUtf8().constData();
        }
        givenNumberBox->setCurrentIndex(index);
    }
    // The equation wording says "root" and the function wording says "zero"; every part label is
    // rebuilt with that word.
    const QString w = equation ? tr("root") : tr("zero");
    skillBoxes[5]->setText(equation ? tr("Guessing Rational Roots")
                                    : tr("Guessing Rational Zeros"));
    stateBoxes[0]->setText(tr("The # of complex %1s").arg(w));
    stateBoxes[1]->setText(tr("Possible # of real %1s").arg(w));
    stateBoxes[2]->setText(tr("Possible # of imaginary %1s").arg(w));
    stateBoxes[3]->setText(tr("Possible # of +/- real %1s").arg(w));
    stateBoxes[4]->setText(tr("The possible rational %1s").arg(w));
    stateBoxes[5]->setText(tr("An interval in which all real %1s must lie").arg(w));
    {
        const QSignalBlocker blocker(typeToFindBox);
        typeToFindBox->clear();
        typeToFindBox->addItems({tr("all %1s").arg(w), tr("all rational %1s").arg(w)});
        // Rebuilding clears the selection, so the stored index is set again.
        typeToFindBox->setCurrentIndex(r.findKind);
    }
    {
        const QSignalBlocker blocker(givenTypeBox);
        givenTypeBox->clear();
        // The equation list has two entries; the reset above keeps givenKind from pointing at the
        // missing third one.
        if (equation)
            givenTypeBox->addItems({tr("root"), tr("factor")});
        else
            givenTypeBox->addItems({tr("zero"), tr("factor"), tr("x-intercept")});
        givenTypeBox->setCurrentIndex(r.givenKind);
    }
    int smallest = 2;
    int largest = 2;
    r.degreeRange(smallest, largest);
    // Unlike applyRules, this does not raise the maximum to the minimum; the degree handlers keep
    // that order.
    const int lo = std::clamp(degreeOf(r.minDegree), smallest, largest);
    const int hi = std::clamp(degreeOf(r.maxDegree), smallest, largest);
    r.minDegree = degreeText(lo);
    r.maxDegree = degreeText(hi);
    // The lists are narrowed to the skills' range, then the clamped values are selected by text.
    fillDegrees(smallest, largest);
    setComboIndexQuietly(minDegreeBox, minDegreeBox->findText(QString::number(lo)));
    setComboIndexQuietly(maxDegreeBox, maxDegreeBox->findText(QString::number(hi)));
}

void MPolynomialFunctionsTRVOptions::optionsChanged()
{
    // updateControls may change widgets, so they are read back again before updateExamples remakes
    // the samples from the record.
    updateControls();
    UpdateData(true);
    updateExamples();
}

void MPolynomialFunctionsTRVOptions::OnCbnSelChangeMinDegree()
{
    UpdateData(true);
    // A minimum above the maximum pulls the maximum up to it, e.g. a minimum of 6 with a maximum
    // of 4 sets the maximum box to 6. optionsChanged then reads that value back.
    if (degreeOf(record.maxDegree) < degreeOf(record.minDegree))
        setComboIndexQuietly(maxDegreeBox, maxDegreeBox->findText(record.minDegree.toQString()));
    optionsChanged();
}

void MPolynomialFunctionsTRVOptions::OnCbnSelChangeMaxDegree()
{
    UpdateData(true);
    // The mirror case: a maximum set below the minimum pulls the minimum down to it.
    if (degreeOf(record.maxDegree) < degreeOf(record.minDegree))
        setComboIndexQuietly(minDegreeBox, minDegreeBox->findText(record.maxDegree.toQString()));
    optionsChanged();
}

namespace {

void assignPreset(MPolynomialFunctionsTRVOptionsRecord& r, std::initializer_list<int> skills,
                  int difficulty, const char* lo, const char* hi, int provide, const char* number,
                  std::initializer_list<int> states)
{
    // Values are taken in field order, so a shorter list leaves the later fields as they were.
    // Each preset poses an equation, gives no factored form, takes "zero" as the given kind, skips
    // factoring and asks for all zeros.
    int* skillFields[6] = {&r.basicFactoring, &r.quadraticFormula,     &r.grouping,
                           &r.quadraticForm,  &r.sumDifferenceOfCubes, &r.guessingRationalRoots};
    int i = 0;
    for (int v : skills)
        *skillFields[i++] = v;
    r.difficulty = difficulty;
    r.minDegree = lo;
    r.maxDegree = hi;
    r.giveFactored = 0;
    r.poseAs = 2;
    r.provideOne = provide;
    r.givenKind = 0;
    r.givenNumberKind = number;
    int* stateFields[6] = {&r.stateComplexCount,      &r.statePossibleReal,
                           &r.statePossibleImaginary, &r.stateSignCounts,
                           &r.statePossibleRational,  &r.stateBound};
    i = 0;
    for (int v : states)
        *stateFields[i++] = v;
    r.factorCompletely = 0;
    r.findZeros = 1;
    r.findKind = 0;
}

} // namespace

void MPolynomialFunctionsTRVOptions::setEasyOptions()
{
    // The easy preset uses basic factoring, the quadratic formula and quadratic form, with degrees
    // 2 to 5 and no state parts, so finding the zeros is the only part.
    fillDegrees(2, 9);
    assignPreset(record, {1, 1, 0, 1, 0, 0}, 0, "2", "5", 0, "rational", {0, 0, 0, 0, 0, 0});
}

void MPolynomialFunctionsTRVOptions::setMediumOptions()
{
    // The medium preset enables every skill and every state part except the sign counts, with
    // degrees 3 to 5.
    fillDegrees(2, 10);
    assignPreset(record, {1, 1, 1, 1, 1, 1}, 0, "3", "5", 0, "rational", {1, 1, 1, 0, 1, 1});
}

void MPolynomialFunctionsTRVOptions::setHardOptions()
{
    // The hard preset raises the difficulty index to 1, uses degrees 5 to 10, and gives one root
    // that is irrational or imaginary; no state parts are asked.
    fillDegrees(2, 10);
    assignPreset(record, {1, 1, 1, 1, 1, 1}, 1, "5", "10", 1, "irrational or imaginary",
                 {0, 0, 0, 0, 0, 0});
}
