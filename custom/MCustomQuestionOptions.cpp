/*
 * Builds the custom question editor in code and keeps its widgets in step with record. Six text
 * fields (question, answer and four wrong choices) each have an add-graph toggle and a configure
 * button at the same index, next to a type radio pair and a wrapping combo. DoDataExchange moves
 * values between the widgets and record in either direction. The configure buttons open the graph
 * dialogs on the record's graphs and refresh the samples when accepted. An event filter remembers
 * the last text field left, so the Symbol and Math menus insert there. done keeps the dialog open
 * on Accepted or Add & Continue while any field holds text the highlighter marks unreadable.
 */
#include "custom/MCustomQuestionOptions.h"

#include "custom/GraphButtonIcons.h"
#include "custom/MAddGraphToChoiceDlg.h"
#include "custom/MAddGraphToQuestionDlg.h"
#include "custom/MMathTextSyntaxHighlighter.h"
#include "custom/MResizingPlainTextEdit.h"
#include "document/MAppContext.h"
#include "document/ProgramInfo.h"
#include "document/widgets/HelpPage.h"
#include "document/widgets/MDataExchange.h"
#include "util/core/Random.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QTextCursor>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

namespace {

template <class T> T* named(T* widget, const char* objectName)
{
    widget->setObjectName(QLatin1String(objectName));
    return widget;
}

struct Example
{
    const char* question;
    const char* answer;
    const char* wrong[4];
};

// Texts as they stand: #6 has no question mark, #3 and #8 rely on the
// markup and #8's graph on the prefix match of "rect".
const Example kExamples[MCustomQuestionOptions::kExampleCount] = {
    {"If today were Friday, then what day would it be in 100 days?",
     "Sunday",
     {"Monday", "Tuesday", "Wednesday", "Thursday"}},
    {"A group of friends goes to a baseball game.  They sit in seats 57 through 70.  How many "
     "are in the group?",
     "14",
     {"11", "12", "13", "15"}},
    {"[-2] is an example of a whole number.", "False", {"True", "", "", ""}},
    {"Mr. Smith's old-fashioned clock is broken and the hands don't move at all.  How many "
     "times does it show the correct time each day?",
     "2",
     {"0", "1", "3", "4"}},
    {"When rounding to the nearest whole number, what is the smallest number that rounds to "
     "82?",
     "81.5",
     {"81", "82.4", "82.49999", "81.9"}},
    {"What are the odd coefficients of [2xxx + 9y + 7 + x]",
     "9, 1",
     {"2, 9, 7, 1", "9, 7, 1", "3", "9, 3"}},
    {"Is the following an expression, equation, or inequality: [2x-8 >= 0]",
     "Inequality",
     {"Expression", "Equation", "", ""}},
    {"[4] is between [-sqrt(9)] and [3^2]", "True", {"False", "", "", ""}},
    {"In what quadrant is [(-2, 10)]?", "Second", {"First", "Third", "Fourth", ""}},
    {"Draw the image of the circle after reflecting it across the line given.",
     "",
     {"", "", "", ""}},
};

// The last two examples drawn, program-wide.
int g_lastExample = 0;
int g_exampleBefore = 0;

// Indexed like m_texts, m_hasGraph and m_configGraph: 0 is the question, 1 the answer, and 2 to 5
// the wrong choices A to D.
const char* const kTextNames[6] = {"questionText", "answerText",  "choiceAText",
                                   "choiceBText",  "choiceCText", "choiceDText"};
const char* const kHasGraphNames[6] = {"addGraph",        "answerHasGraph",  "choiceAHasGraph",
                                       "choiceBHasGraph", "choiceCHasGraph", "choiceDHasGraph"};
const char* const kConfigNames[6] = {"configGraph",        "answerConfigGraph",
                                     "choiceAConfigGraph", "choiceBConfigGraph",
                                     "choiceCConfigGraph", "choiceDConfigGraph"};

} // namespace

MCustomQuestionOptions::MCustomQuestionOptions(QWidget* parent) : MQueryOptions(parent)
{
    setObjectName(QStringLiteral("MCustomQuestionOptions"));
    buildForm();
    setNumExamples(1);

    // A zero or negative ratio counts as 1. At a ratio of exactly 2 the graph icons are 15 pixels;
    // at any other ratio they are 16.
    const double ratio = devicePixelRatioF();
    m_ratio = ratio > 0 ? ratio : 1.0;
    const QSize iconSize = m_ratio == 2.0 ? QSize(15, 15) : QSize(16, 16);
    for (int i = 0; i < 6; ++i) {
        m_hasGraph[i]->setIconSize(iconSize);
        m_configGraph[i]->setIconSize(iconSize);
    }
    // Only the question field grows, from 5 to 8 lines; the others keep the widget's own limits.
    m_texts[0]->setMinimumLines(5);
    m_texts[0]->setMaximumLines(8);

    buildInsertCatalogue();

    // The filter sees each field's focus-out, so eventFilter can record that field as the insert
    // target.
    for (MResizingPlainTextEdit* text : m_texts)
        text->installEventFilter(this);
    // Found by the name buildForm gave it. When absent, every later use is skipped.
    directionsEdit = findChild<QLineEdit*>(QStringLiteral("directions"));
    if (directionsEdit)
        directionsEdit->installEventFilter(this);

    for (int i = 0; i < 6; ++i) {
        // Each configure button is usable only while its graph toggle is checked. setChecked from
        // DoDataExchange also emits toggled, so loaded flags enable the buttons too.
        connect(m_hasGraph[i], &QToolButton::toggled, m_configGraph[i], &QWidget::setEnabled);
        // Each field is a document of its own; the highlighter belongs to it.
        new MMathTextSyntaxHighlighter(m_texts[i]->document());
    }
    retranslateUi();

    initCommonControls();
    // The text fields report their changes from the first show on.
    disconnectPlainTextEdits();
    // clicked, not toggled: only a user's click marks the options changed, while UpdateData
    // setting the toggles does not.
    for (QToolButton* button : m_hasGraph)
        connect(button, &QToolButton::clicked, this, &MQueryOptions::optionsChanged);
    connect(m_example, &QPushButton::clicked, this, &MCustomQuestionOptions::on_example_clicked);
    connect(m_configGraph[0], &QToolButton::clicked, this,
            &MCustomQuestionOptions::on_configGraph_clicked);
    connect(m_configGraph[1], &QToolButton::clicked, this,
            &MCustomQuestionOptions::on_answerConfigGraph_clicked);
    connect(m_configGraph[2], &QToolButton::clicked, this,
            &MCustomQuestionOptions::on_choiceAConfigGraph_clicked);
    connect(m_configGraph[3], &QToolButton::clicked, this,
            &MCustomQuestionOptions::on_choiceBConfigGraph_clicked);
    connect(m_configGraph[4], &QToolButton::clicked, this,
            &MCustomQuestionOptions::on_choiceCConfigGraph_clicked);
    connect(m_configGraph[5], &QToolButton::clicked, this,
            &MCustomQuestionOptions::on_choiceDConfigGraph_clicked);
    connect(m_help, &QPushButton::clicked, this, &MCustomQuestionOptions::on_help_clicked);

    resize(800, 700);
    m_texts[0]->setFocus();
}

MCustomQuestionOptions::~MCustomQuestionOptions() = default;

void MCustomQuestionOptions::buildForm()
{
    auto* columns = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right, 1);

    auto* buttons = new QHBoxLayout;
    m_example = named(new QPushButton(this), "example");
    m_help = named(new QPushButton(this), "help");
    buttons->addWidget(m_example);
    buttons->addWidget(m_help);
    buttons->addStretch(1);
    // Created only with names here; this file connects none of them.
    for (const char* name : {"ok", "addContinue", "cancel"})
        buttons->addWidget(named(new QPushButton(this), name));
    left->addLayout(buttons);

    auto* type = named(new QGroupBox(this), "typeGroup");
    auto* typeRow = new QHBoxLayout(type);
    // Free response is added first, so its index 0 matches m_bMultipleChoice 0 in
    // exchangeRadioIndex, and multiple choice matches 1.
    m_typeButtons = named(new QButtonGroup(this), "questionTypeGroup");
    m_freeResponse = named(new QRadioButton(type), "freeResponse");
    m_freeResponse->setChecked(true);
    auto* multipleChoice = named(new QRadioButton(type), "multipleChoice");
    for (QRadioButton* button : {m_freeResponse, multipleChoice}) {
        m_typeButtons->addButton(button);
        typeRow->addWidget(button);
    }
    left->addWidget(type);

    for (int i = 0; i < 6; ++i) {
        // All three widgets of each row start owned by the dialog; the answer and choice rows are
        // moved into their group boxes below.
        QWidget* owner = this;
        m_hasGraph[i] = named(new QToolButton(owner), kHasGraphNames[i]);
        m_hasGraph[i]->setCheckable(true);
        m_hasGraph[i]->setIcon(graphButtonIcon(GraphButtonPicture::AddGraph));
        m_configGraph[i] = named(new QToolButton(owner), kConfigNames[i]);
        m_configGraph[i]->setEnabled(false);
        m_configGraph[i]->setIcon(graphButtonIcon(GraphButtonPicture::ConfigureGraph));
        m_texts[i] = named(new MResizingPlainTextEdit(owner), kTextNames[i]);
        m_texts[i]->setTabChangesFocus(true);
    }

    auto* insertRow = new QHBoxLayout;
    m_insertSymbol = named(new QPushButton(this), "insertSymbol");
    m_insertMath = named(new QPushButton(this), "insertMath");
    m_wrapping = named(new QComboBox(this), "wrapping");
    // Two items whose texts come from retranslateUi. Index 0 is half-page and 1 whole page,
    // matching m_bWholePageWidth.
    m_wrapping->addItem(QString());
    m_wrapping->addItem(QString());
    insertRow->addWidget(m_insertSymbol);
    insertRow->addWidget(m_insertMath);
    insertRow->addWidget(m_wrapping);
    insertRow->addStretch(1);
    insertRow->addWidget(m_hasGraph[0]);
    insertRow->addWidget(m_configGraph[0]);
    left->addLayout(insertRow);
    left->addWidget(m_texts[0]);

    auto* answerGroup = named(new QGroupBox(this), "groupBox_3");
    auto* answerRow = new QHBoxLayout(answerGroup);
    for (QWidget* w : {static_cast<QWidget*>(m_texts[1]), static_cast<QWidget*>(m_hasGraph[1]),
                       static_cast<QWidget*>(m_configGraph[1])}) {
        // Reparented into the group box before being laid out in it.
        w->setParent(answerGroup);
        answerRow->addWidget(w);
    }
    left->addWidget(answerGroup);

    auto* choicesGroup = named(new QGroupBox(this), "groupBox_2");
    auto* choicesColumn = new QVBoxLayout(choicesGroup);
    for (int i = 2; i < 6; ++i) {
        auto* row = new QHBoxLayout;
        for (QWidget* w : {static_cast<QWidget*>(m_texts[i]), static_cast<QWidget*>(m_hasGraph[i]),
                           static_cast<QWidget*>(m_configGraph[i])}) {
            w->setParent(choicesGroup);
            row->addWidget(w);
        }
        choicesColumn->addLayout(row);
    }
    left->addWidget(choicesGroup);
    left->addStretch(1);

    right->addWidget(named(new QLineEdit(this), "directions"));
    auto* preview = named(new QScrollArea(this), "preview");
    preview->setMinimumWidth(450);
    right->addWidget(preview, 1);
}

void MCustomQuestionOptions::retranslateUi()
{
    setWindowTitle(tr("Enter your own question"));
    m_example->setText(tr("Example"));
    m_help->setText(tr("Help"));
    m_insertSymbol->setText(tr("Symbol"));
    m_insertMath->setText(tr("Math"));
    m_wrapping->setItemText(0, tr("Wrap to half-page"));
    m_wrapping->setItemText(1, tr("Wrap to whole page"));
    m_hasGraph[0]->setToolTip(tr("Add/remove a graph to the question"));
    m_configGraph[0]->setToolTip(tr("Configure the graph that's in the question"));
    // Shown with a picture, a tool button leaves its text out.
    for (QToolButton* button : m_configGraph)
        button->setText(QStringLiteral("..."));
    m_hasGraph[1]->setToolTip(tr("Add/remove a graph to the answer"));
    for (int i = 2; i < 6; ++i)
        m_hasGraph[i]->setToolTip(tr("Add/remove a graph to this choice"));
    for (int i = 1; i < 6; ++i)
        m_configGraph[i]->setToolTip(tr("Configure the graph that's in this choice"));
    m_texts[0]->setPlaceholderText(tr("Question"));
    m_texts[1]->setPlaceholderText(tr("Answer"));
    m_texts[2]->setPlaceholderText(tr("Choices"));
    // Reached by the names buildForm gave the two group boxes.
    findChild<QGroupBox*>(QStringLiteral("groupBox_3"))->setTitle(tr("Answer"));
    findChild<QGroupBox*>(QStringLiteral("groupBox_2"))->setTitle(tr("Choices"));
    if (QLineEdit* directions = findChild<QLineEdit*>(QStringLiteral("directions")))
        directions->setPlaceholderText(tr("Directions"));
}

void MCustomQuestionOptions::DoDataExchange(MDataExchange* dx)
{
    MQueryOptions::DoDataExchange(dx);
    // The exchange helpers work on int locals. A result other than 0 or 1 leaves the record's flag
    // as it was.
    int multipleChoice = record.m_bMultipleChoice;
    exchangeRadioIndex(dx, m_freeResponse, &multipleChoice);
    if (multipleChoice == 0 || multipleChoice == 1)
        record.m_bMultipleChoice = multipleChoice;
    int wholePage = record.m_bWholePageWidth;
    exchangeComboIndex(dx, m_wrapping, &wholePage);
    if (wholePage == 0 || wholePage == 1)
        record.m_bWholePageWidth = wholePage;
    exchangePlainText(dx, m_texts[0], &record.m_strQuestion);
    exchangePlainText(dx, m_texts[1], &record.m_strAnswer);
    for (int i = 0; i < 4; ++i)
        exchangePlainText(dx, m_texts[i + 2], &record.m_strWrongChoice[i]);
    // Same order as m_hasGraph, so flags[i] pairs with button i in both directions.
    int flags[6] = {record.m_bQuestionHasGraph,       record.m_bAnswerHasGraph,
                    record.m_bWrongChoiceHasGraph[0], record.m_bWrongChoiceHasGraph[1],
                    record.m_bWrongChoiceHasGraph[2], record.m_bWrongChoiceHasGraph[3]};
    for (int i = 0; i < 6; ++i)
        exchangeCheckInt(dx, m_hasGraph[i], &flags[i]);
    record.m_bQuestionHasGraph = flags[0];
    record.m_bAnswerHasGraph = flags[1];
    for (int i = 0; i < 4; ++i)
        record.m_bWrongChoiceHasGraph[i] = flags[i + 2];
}

void MCustomQuestionOptions::showOptionalControls(bool shown)
{
    // Shown or hidden together: the example button, directions, every graph button and the
    // wrapping combo.
    m_example->setVisible(shown);
    if (directionsEdit)
        directionsEdit->setVisible(shown);
    for (int i = 0; i < 6; ++i) {
        m_hasGraph[i]->setVisible(shown);
        m_configGraph[i]->setVisible(shown);
    }
    m_wrapping->setVisible(shown);
}

void MCustomQuestionOptions::buildInsertMenus()
{
    // Actions picked from either menu arrive in insertMathAction.
    m_menus.build(this, m_ratio, m_insertSymbol, m_insertMath, this,
                  SLOT(insertMathAction(QAction*)));
}

void MCustomQuestionOptions::showEvent(QShowEvent* event)
{
    buildInsertMenus();
    // A record carrying a valid modification time marks the title as modified.
    if (record.m_lastModified.isValid()) {
        setWindowTitle(tr("%1 (Modified)").arg(appContext().programInfo().displayNameText()));
    }
    // Connected only once. Repeated shows would otherwise add duplicate connections and emit
    // optionsChanged several times per edit.
    if (!m_textsConnected) {
        m_textsConnected = true;
        for (MResizingPlainTextEdit* text : m_texts)
            connect(text, &QPlainTextEdit::textChanged, this, &MQueryOptions::optionsChanged);
    }
    MQueryOptions::showEvent(event);
}

void MCustomQuestionOptions::initialUpdate()
{
    // A custom set always makes one question.
    quantity = 1;
    m_texts[0]->setFocus();
    if (editingExistingQuestion) {
        showOptionalControls(false);
        // When rewriting an existing question, whole-page wrapping is chosen without signalling a
        // change.
        setComboIndexQuietly(m_wrapping, 1);
    } else {
        showOptionalControls(true);
    }
    MQueryOptions::initialUpdate();
}

bool MCustomQuestionOptions::eventFilter(QObject* watched, QEvent* event)
{
    // Focus-out, not focus-in: clicking Symbol or Math takes focus, yet the field being typed in
    // stays the target. The event is always passed on.
    if (event->type() == QEvent::FocusOut) {
        for (MResizingPlainTextEdit* text : m_texts) {
            if (watched == text)
                m_lastFocused = text;
        }
        if (directionsEdit && watched == directionsEdit)
            m_lastFocused = directionsEdit;
    }
    return MQueryOptions::eventFilter(watched, event);
}

QPlainTextEdit* MCustomQuestionOptions::lastFocusedPlainText() const
{
    return qobject_cast<QPlainTextEdit*>(m_lastFocused);
}

void MCustomQuestionOptions::insertMathAction(QAction* action)
{
    // Nothing is inserted before any field has lost focus.
    if (action == nullptr || m_lastFocused == nullptr)
        return;
    const QString text = action->data().toString();
    if (auto* line = qobject_cast<QLineEdit*>(m_lastFocused))
        line->insert(text);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(m_lastFocused))
        plain->insertPlainText(text);
    // Returns focus to the field, so typing continues after the inserted text.
    m_lastFocused->setFocus();
}

int MCustomQuestionOptions::drawExampleNumber()
{
    // At most ten numbers exist and two are barred, so a few draws do; the
    // bound only keeps a broken generator from spinning.
    int n = randomInt(1, kExampleCount);
    // Both globals start at 0, outside 1..kExampleCount, so no early draw is retried. After 3 then
    // 7 were shown, a draw of 3 or 7 is retried.
    for (int tries = 0; tries < 1000 && (n == g_lastExample || n == g_exampleBefore); ++tries)
        n = randomInt(1, kExampleCount);
    // The history shifts by one, so the next call bars the two numbers most recently returned.
    g_exampleBefore = g_lastExample;
    g_lastExample = n;
    return n;
}

void MCustomQuestionOptions::applyExample(int n)
{
    // Out-of-range numbers change nothing, not even the graph flags.
    if (n < 1 || n > kExampleCount)
        return;
    // Every graph flag is cleared first, so only example 10 ends with a graph.
    record.m_bQuestionHasGraph = 0;
    record.m_bAnswerHasGraph = 0;
    for (qint32& flag : record.m_bWrongChoiceHasGraph)
        flag = 0;
    if (directionsEdit)
        directionsEdit->clear();
    const Example& example = kExamples[n - 1];
    record.m_strQuestion = CString(example.question);
    record.m_strAnswer = CString(example.answer);
    for (int i = 0; i < 4; ++i)
        record.m_strWrongChoice[i] = CString(example.wrong[i]);
    // Example 10 resets all six graphs and rebuilds the question graph. setFlags passes the
    // current values back except the second, which becomes 0. The answer goes on the graph and is
    // always shown.
    if (n == 10) {
        record.m_questionGraph.reset();
        record.m_answerGraph.reset();
        for (MUserChoiceGraph& graph : record.m_wrongChoiceGraph)
            graph.reset();
        MUserQuestionGraph& graph = record.m_questionGraph;
        const MGraphSettings& look = graph.settings;
        graph.settings.setFlags(look.labelAxes(), 0, look.squareAspectRatio(), look.labelScale(),
                                look.noFractionalGridlines());
        graph.partOfQuestion = 0;
        graph.alwaysShowWorkShape = 1;
        graph.questionElements.elementAt(0)->setCommand(CString("circle(-1, 4, 3)"));
        graph.questionElements.elementAt(1)->setCommand(CString("x/4"));
        graph.answerElements.elementAt(0)->setCommand(CString("circle(1, -4, 3)"));
        record.m_bQuestionHasGraph = 1;
    }
}

void MCustomQuestionOptions::on_example_clicked()
{
    // applyExample writes only record; UpdateData(false) then pushes it into the widgets.
    applyExample(drawExampleNumber());
    UpdateData(false);
    optionsChanged();
}

void MCustomQuestionOptions::on_configGraph_clicked()
{
    // The dialog edits a copy; a cancel leaves the record's graph as it was.
    MAddGraphToQuestionDlg dialog(this);
    dialog.setGraph(record.m_questionGraph);
    if (dialog.exec() != QDialog::Accepted)
        return;
    record.m_questionGraph = dialog.graph();
    updateExamples();
}

void MCustomQuestionOptions::configureChoiceGraph(int i)
{
    // Index 0 is the answer graph and 1 to 4 the wrong choices. Through the reference, an accepted
    // edit is written back in place.
    MUserChoiceGraph& graph = i == 0 ? record.m_answerGraph : record.m_wrongChoiceGraph[i - 1];
    MAddGraphToChoiceDlg dialog(this);
    dialog.setGraph(graph);
    if (dialog.exec() != QDialog::Accepted)
        return;
    graph = dialog.graph();
    updateExamples();
}

void MCustomQuestionOptions::on_answerConfigGraph_clicked()
{
    configureChoiceGraph(0);
}

void MCustomQuestionOptions::on_choiceAConfigGraph_clicked()
{
    configureChoiceGraph(1);
}

void MCustomQuestionOptions::on_choiceBConfigGraph_clicked()
{
    configureChoiceGraph(2);
}

void MCustomQuestionOptions::on_choiceCConfigGraph_clicked()
{
    configureChoiceGraph(3);
}

void MCustomQuestionOptions::on_choiceDConfigGraph_clicked()
{
    configureChoiceGraph(4);
}

QString MCustomQuestionOptions::unreadableTextReport() const
{
    const QString names[7] = {tr("Question"), tr("Answer"),   tr("Choice A"),  tr("Choice B"),
                              tr("Choice C"), tr("Choice D"), tr("Directions")};
    QStringList lines;
    for (int field = 0; field < 7; ++field) {
        QString text;
        // Directions are checked only while visible; otherwise the text stays empty.
        if (field < 6)
            text = m_texts[field]->toPlainText();
        else if (directionsEdit != nullptr && directionsEdit->isVisible())
            text = directionsEdit->text();
        for (const MMathTextSyntaxHighlighter::Span& span :
             MMathTextSyntaxHighlighter::spansOf(text)) {
            if (span.readable)
                continue;
            // For text "ab\ncd[x" with a span at 5: lineStart is 3 and line is 2, so the column is
            // 5 − 3 + 1 = 3.
            const int lineStart =
                span.begin > 0 ? text.lastIndexOf(QLatin1Char('\n'), span.begin - 1) + 1 : 0;
            const int line = text.left(span.begin).count(QLatin1Char('\n')) + 1;
            QString shown = text.mid(span.begin, span.end - span.begin);
            // Longer pieces are cut to 57 characters plus "...", 60 in all.
            if (shown.length() > 60)
                shown = shown.left(57) + QStringLiteral("...");
            lines << tr("%1, line %2, column %3: %4")
                         .arg(names[field])
                         .arg(line)
                         .arg(span.begin - lineStart + 1)
                         .arg(shown);
        }
    }
    if (lines.isEmpty())
        return QString();
    return tr("This text cannot be read as math and would print as typed:") +
           QStringLiteral("\n\n") + lines.join(QLatin1Char('\n')) + QStringLiteral("\n\n") +
           tr("Correct it, or write \\[ for a bracket that is meant as text.");
}

void MCustomQuestionOptions::done(int result)
{
    // Only accepting results are checked; a cancel always closes.
    if (result == QDialog::Accepted || result == kAddAndContinue) {
        const QString report = unreadableTextReport();
        if (!report.isEmpty()) {
            appContext().reporter().warning(tr("Text that cannot be read"), report);
            // The first such text, selected where it is.
            for (MResizingPlainTextEdit* field : m_texts) {
                for (const MMathTextSyntaxHighlighter::Span& span :
                     MMathTextSyntaxHighlighter::spansOf(field->toPlainText())) {
                    if (span.readable)
                        continue;
                    QTextCursor cursor = field->textCursor();
                    cursor.setPosition(span.begin);
                    cursor.setPosition(span.end, QTextCursor::KeepAnchor);
                    field->setTextCursor(cursor);
                    field->setFocus();
                    return;
                }
            }
            // When only the directions hold unreadable text, no field is selected, but the dialog
            // still stays open.
            return;
        }
    }
    MQueryOptions::done(result);
}

void MCustomQuestionOptions::on_help_clicked()
{
    openHelpPage(1);
}
