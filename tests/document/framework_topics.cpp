/*
 * Test topics for the generator framework. MLoopTestGenerator builds one question per call from
 * its own build counter, and public fields steer restarts, illegal answers, refused wrong answers
 * and deferred choices. MPoolTestGenerator makes whole questions from static state shared by every
 * copy and thread, so a test sets the supply once and reads the log afterwards; resetSupply has to
 * run between tests. MOptionsTestGenerator keeps its options in fields, copies them to and from
 * its dialog, and writes them through Serialize.
 */
#include "framework_topics.h"

#include "Common/MMathObject.h"
#include "Common/RecordSchema.h"
#include "Common/expression/MExpression.h"
#include "document/MExpQuestion.h"
#include "document/widgets/MDataExchange.h"
#include "object/CArchive.h"
#include "test_topic.h"
#include "util/core/Random.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSlider>
#include <QThread>
#include <QVBoxLayout>

namespace {

MMathList integerList(int value)
{
    // Wraps one integer as a single-object math list, the form the answers take.
    return MMathList(MMathObject(MExpression(value)));
}

} // namespace

// --- restart loop ---

M_IMPLEMENT_SERIAL(MLoopTestGenerator, CObject, 1)

MLoopTestGenerator::MLoopTestGenerator()
{
    // generation_test expects this code as the first signature entry of every regenerated
    // question.
    kindCode = 4242;
}

// Each call counts a build, and variant calls are also counted separately. With neverSucceeds only
// the restart flag is set and the content is left as it was.
void MLoopTestGenerator::buildQuestion(bool variant)
{
    ++builds;
    if (variant)
        ++variantBuilds;
    if (neverSucceeds) {
        restart = true;
        return;
    }
    // The third build, for example, asks "1+30" and expects 31.
    const int v = 10 * builds;
    questionContent = mathList(QByteArray::number(v).prepend("1+").constData());
    answerContent = integerList(v + 1);
    // illegalBuilds is spent one per build, variant or not: with 2, builds 1 and 2 are illegal.
    // illegalVariants makes variant builds illegal without using it up.
    if (illegalBuilds > 0 || (variant && illegalVariants)) {
        if (illegalBuilds > 0)
            --illegalBuilds;
        answerContent = MMathList(MMathObject(makeIllegal()));
    }
    signature[0] = v;
    // The deferred choices are offered again on every build, not only the first.
    for (int value : qAsConst(deferredValues))
        addDeferredChoice(MExpression(value));
}

void MLoopTestGenerator::updateDirections()
{
    setDefaultDirections("Evaluate.");
    setDescription("restart loop test");
}

MMathList MLoopTestGenerator::makeWrongAnswer()
{
    ++wrongAnswers;
    // The first refusedWrongAnswers calls return the right answer. After that the values are
    // 100000 + count: with 1 refused, the second call gives 100002.
    if (wrongAnswers <= refusedWrongAnswers)
        return answerContent;
    return integerList(100000 + wrongAnswers);
}

// --- controller ---

M_IMPLEMENT_SERIAL(MPoolTestGenerator, CObject, 1)

std::atomic<int> MPoolTestGenerator::distinct{0};
// These statics are shared by every copy on every worker thread; the atomics are read and written
// without the mutex.
std::atomic<int> MPoolTestGenerator::delayMs{0};
std::atomic<int> MPoolTestGenerator::made{0};
std::atomic<int> MPoolTestGenerator::slowFirstMs{0};
std::atomic<bool> MPoolTestGenerator::firstDone{false};
std::atomic<bool> MPoolTestGenerator::makeNothing{false};
// logMutex guards both containers below, which are not atomic.
QMutex MPoolTestGenerator::logMutex;
QList<int> MPoolTestGenerator::callLog;
QSet<Qt::HANDLE> MPoolTestGenerator::threadsAfterFirst;

MPoolTestGenerator::MPoolTestGenerator()
{
    setDefaultDirections("Add one.");
    setDescription("pool test");
}

// The statics outlive each test, so both SetUp and TearDown of the generation tests call this.
void MPoolTestGenerator::resetSupply()
{
    distinct = 0;
    delayMs = 0;
    made = 0;
    slowFirstMs = 0;
    firstDone = false;
    makeNothing = false;
    QMutexLocker lock(&logMutex);
    callLog.clear();
    threadsAfterFirst.clear();
}

MQuestion* MPoolTestGenerator::makeQuestion()
{
    {
        // The tag is logged before any other check, so even attempts that make nothing appear in
        // callLog.
        QMutexLocker lock(&logMutex);
        callLog.append(tag);
    }
    if (makeNothing) {
        QThread::msleep(2);
        return nullptr;
    }
    // fetch_add returns the old value, so n counts from 0 across all copies. Attempts stopped by
    // makeNothing never reach it.
    const int n = made.fetch_add(1);
    if (slowFirstMs > 0) {
        // Only the call with n 0 sleeps; it returns a question with value 5000 and then sets
        // firstDone. Calls made meanwhile return null after 2 ms.
        if (n == 0) {
            QThread::msleep(ulong(slowFirstMs.load()));
            firstDone = true;
            return makeTestQuestion(5000);
        }
        if (!firstDone) {
            QThread::msleep(2);
            return nullptr;
        }
        QMutexLocker lock(&logMutex);
        // Once the slow first question is done, each thread that gets this far is recorded; a set
        // ignores repeats.
        threadsAfterFirst.insert(QThread::currentThreadId());
    }
    if (delayMs > 0)
        QThread::msleep(ulong(delayMs.load()));
    const int pool = distinct.load();
    // With distinct 2 every value is 1 or 2, so only two different questions exist. With 0 each
    // value is 1000 + n, e.g. 1003 for n 3.
    const int value = pool > 0 ? 1 + runtimeRand() % pool : 1000 + n;
    return makeTestQuestion(value);
}

void MPoolTestGenerator::Serialize(CArchive& ar)
{
    MGenerator::Serialize(ar);
    if (ar.IsStoring()) {
        // Loading reads the fields back in the order they were stored: the base part, then schema
        // 1, then the tag.
        ar << qint32(1) << tag;
        return;
    }
    readRecordSchema(ar, 1);
    ar >> tag;
}

// --- options dialog ---

MOptionsTestDialog::MOptionsTestDialog(QWidget* parent) : MStandardQueryOptions(parent)
{
    // Each control gets an object name. The shared ones all exist before initCommonControls is
    // called at the end.
    auto* layout = new QVBoxLayout(this);
    auto* quantityRow = new QHBoxLayout;
    auto* numLabel = new QLabel(this);
    numLabel->setObjectName("numQuestionsLabel");
    auto* quantity = new QLineEdit(this);
    quantity->setObjectName("quantity");
    quantityRow->addWidget(numLabel);
    quantityRow->addWidget(quantity);
    layout->addLayout(quantityRow);

    auto* type = new QGroupBox(this);
    type->setObjectName("typeGroup");
    auto* typeLayout = new QVBoxLayout(type);
    auto* freeResponse = new QRadioButton(type);
    freeResponse->setObjectName("freeResponse");
    auto* multipleChoice = new QRadioButton(type);
    multipleChoice->setObjectName("multipleChoice");
    typeLayout->addWidget(freeResponse);
    typeLayout->addWidget(multipleChoice);
    layout->addWidget(type);

    sizeSlider = new QSlider(Qt::Horizontal, this);
    sizeSlider->setObjectName("size");
    // The slider's range is the size option's range, 1 to 10.
    sizeSlider->setRange(1, 10);
    negativesBox = new QCheckBox("Negatives", this);
    negativesBox->setObjectName("negatives");
    kindBox = new QComboBox(this);
    kindBox->setObjectName("kind");
    kindBox->addItems({"one", "two", "three"});
    layout->addWidget(sizeSlider);
    layout->addWidget(negativesBox);
    layout->addWidget(kindBox);

    auto* presets = new QGroupBox(this);
    presets->setObjectName("presetsGroup");
    auto* presetsLayout = new QHBoxLayout(presets);
    for (const char* name : {"easy", "medium", "hard"}) {
        auto* button = new QPushButton(presets);
        button->setObjectName(name);
        presetsLayout->addWidget(button);
    }
    layout->addWidget(presets);

    auto* directions = new QLineEdit(this);
    directions->setObjectName("directions");
    layout->addWidget(directions);
    auto* more = new QLabel(this);
    more->setObjectName("moreExamples");
    layout->addWidget(more);
    auto* preview = new QScrollArea(this);
    preview->setObjectName("preview");
    layout->addWidget(preview);

    auto* buttons = new QHBoxLayout;
    for (const char* name : {"ok", "addContinue", "cancel"}) {
        auto* button = new QPushButton(this);
        button->setObjectName(name);
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);
    initCommonControls();
}

void MOptionsTestDialog::DoDataExchange(MDataExchange* dx)
{
    // The base exchange runs first; the three topic options follow it.
    MStandardQueryOptions::DoDataExchange(dx);
    exchangeSliderValue(dx, sizeSlider, &sizeValue);
    exchangeCheckInt(dx, negativesBox, &negatives);
    exchangeComboIndex(dx, kindBox, &kindIndex);
}

void MOptionsTestDialog::fitToPreview()
{
    // fits counts the calls, then the base does the fitting.
    ++fits;
    MStandardQueryOptions::fitToPreview();
}

void MOptionsTestDialog::setEasyOptions()
{
    // Easy clears negatives, medium leaves negatives as they are, and hard turns them on.
    sizeValue = 2;
    negatives = 0;
}

void MOptionsTestDialog::setMediumOptions()
{
    sizeValue = 5;
}

void MOptionsTestDialog::setHardOptions()
{
    sizeValue = 9;
    negatives = 1;
}

// --- options topic ---

M_IMPLEMENT_SERIAL(MOptionsTestGenerator, CObject, 1)

std::atomic<int> MOptionsTestGenerator::lastSize{0};
std::atomic<int> MOptionsTestGenerator::builtWithDialog{0};
std::atomic<bool> MOptionsTestGenerator::impossible{false};
std::atomic<int> MOptionsTestGenerator::buildDelayMs{0};
std::atomic<int> MOptionsTestGenerator::builds{0};

MOptionsTestGenerator::MOptionsTestGenerator()
{
    kindCode = 5150;
    // An impossible topic gives up quickly.
    setRestartBounds(100, 300);
    setDefaultDirections("Add.");
    setDescription("sums of two numbers");
}

void MOptionsTestGenerator::buildQuestion(bool)
{
    // Builds are counted before the delay and the impossible check, so attempts that restart are
    // counted too.
    ++builds;
    if (buildDelayMs > 0)
        QThread::msleep(ulong(buildDelayMs.load()));
    if (impossible) {
        restart = true;
        return;
    }
    // Options are read from the dialog, as the topics do.
    const MOptionsTestDialog* options = dialog();
    if (options)
        ++builtWithDialog;
    // The dialog's values win when it exists, otherwise the set's fields are used. With size 1, a
    // runs from 1 to 10.
    const int sizeNow = options ? options->sizeValue : size;
    lastSize = sizeNow;
    int a = randomInt(1, 10 * sizeNow);
    if ((options ? options->negatives : negatives) && randomChance(50))
        a = -a;
    const int b = randomInt(1, 9);
    // For example, a = -7 and b = 3 give the text "-7+3" and the answer -4.
    questionContent = mathList((QByteArray::number(a) + "+" + QByteArray::number(b)).constData());
    answerContent = integerList(a + b);
    signature[0] = a;
    signature[1] = b;
}

void MOptionsTestGenerator::updateDirections()
{
    setDefaultDirections("Add.");
    setDescription("sums of two numbers");
}

void MOptionsTestGenerator::optionsToDialog()
{
    // Without a dialog both directions do nothing. answerFormatIndex carries multipleChoice
    // across.
    if (MOptionsTestDialog* d = dialog()) {
        d->sizeValue = size;
        d->negatives = negatives;
        d->kindIndex = kind;
        d->answerFormatIndex = multipleChoice;
    }
}

void MOptionsTestGenerator::dialogToOptions()
{
    if (MOptionsTestDialog* d = dialog()) {
        size = d->sizeValue;
        negatives = d->negatives;
        kind = d->kindIndex;
        multipleChoice = d->answerFormatIndex;
    }
}

void MOptionsTestGenerator::Serialize(CArchive& ar)
{
    MGenerator::Serialize(ar);
    if (ar.IsStoring()) {
        ar << qint32(1) << size << negatives << kind << qint32(multipleChoice);
        return;
    }
    readRecordSchema(ar, 1);
    qint32 choice = 0;
    ar >> size >> negatives >> kind >> choice;
    // Any non-zero stored choice loads as 1, e.g. a stored 5 becomes 1.
    multipleChoice = choice != 0 ? 1 : 0;
}
