#pragma once

#include "custom/MCustomQuestionRecord.h"
#include "custom/MInsertMenus.h"
#include "document/widgets/MQueryOptions.h"

class MResizingPlainTextEdit;
class QAction;
class QButtonGroup;
class QComboBox;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

// The editor of a question the teacher writes: the question, the answer and
// four wrong choices in bracket markup, the answer format, the wrapping and
// the graphs, with menus that insert symbols and math templates at the
// field last typed in, and the finished question in the preview at every
// keystroke. In the mode for rewriting a question of another set, the
// example, directions, graph and wrapping controls are hidden.
class MCustomQuestionOptions : public MQueryOptions
{
    Q_OBJECT

public:
    static constexpr int kExampleCount = 10;

    explicit MCustomQuestionOptions(QWidget* parent = nullptr);
    ~MCustomQuestionOptions() override;

    void DoDataExchange(MDataExchange* dx) override;
    void initialUpdate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Fills the record with example n (1 to 10), as the Example button does
    // after its draw.
    Q_INVOKABLE void applyExample(int n);
    // The example the button draws next: never one of the last two.
    static int drawExampleNumber();

    // The six text fields: the question, the answer, wrong choices 1 to 4.
    MResizingPlainTextEdit* textField(int i) const { return m_texts[i]; }
    QPlainTextEdit* lastFocusedPlainText() const;
    QWidget* lastFocusedField() const { return m_lastFocused; }
    const MInsertMenus& insertMenus() const { return m_menus; }
    // Builds the Symbol and Math menus unless they exist.
    void buildInsertMenus();

    // What OK and Add && Continue tell the teacher before closing: every
    // bracketed text of the six fields and the directions that would print
    // as typed instead of as math, with its field, line and column. Empty
    // when everything reads.
    QString unreadableTextReport() const;

    MCustomQuestionRecord record;
    int editingExistingQuestion = 0;

public slots:
    void insertMathAction(QAction* action);
    void on_configGraph_clicked();
    void on_answerConfigGraph_clicked();
    void on_choiceAConfigGraph_clicked();
    void on_choiceBConfigGraph_clicked();
    void on_choiceCConfigGraph_clicked();
    void on_choiceDConfigGraph_clicked();
    void on_example_clicked();
    void on_help_clicked();

    // OK and Add && Continue close only when every text reads; otherwise
    // the teacher is told what and where, and the first such text is
    // selected.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildForm();
    void retranslateUi();
    // The twelve graph buttons, the example button, the directions line and
    // the wrapping box: hidden while rewriting another set's question.
    void showOptionalControls(bool shown);
    // Choice i (0 the answer, 1 to 4 the wrong choices) in the add-graph
    // dialog; accepted, its graph is replaced and the preview remade.
    void configureChoiceGraph(int i);

    QPushButton* m_example = nullptr;
    QPushButton* m_help = nullptr;
    QButtonGroup* m_typeButtons = nullptr;
    QRadioButton* m_freeResponse = nullptr;
    QPushButton* m_insertSymbol = nullptr;
    QPushButton* m_insertMath = nullptr;
    QComboBox* m_wrapping = nullptr;
    QToolButton* m_hasGraph[6] = {};
    QToolButton* m_configGraph[6] = {};
    MResizingPlainTextEdit* m_texts[6] = {};
    QWidget* m_lastFocused = nullptr;
    MInsertMenus m_menus;
    double m_ratio = 1.0;
    bool m_textsConnected = false;
};
