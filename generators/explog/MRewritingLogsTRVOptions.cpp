/*
 * Builds the options dialog for rewriting logarithmic equations. It adds two radio groups to the
 * shared trig form's topic pane and exchanges the index of each group's checked button with one
 * record field. normalise pulls stray values back to the defaults, and the presets set both fields
 * at once.
 */
#include "generators/explog/MRewritingLogsTRVOptions.h"

#include "document/widgets/MDataExchange.h"
#include "generators/trig/TrigOptionsForm.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QRadioButton>

void MRewritingLogsTRVOptionsRecord::normalise()
{
    // A default-built record supplies the fallbacks, so they always equal the member initialisers.
    const MRewritingLogsTRVOptionsRecord defaults;
    keepWithin(numericAlgebraic, 0, 2, defaults.numericAlgebraic);
    keepWithin(rewriteForm, 0, 1, defaults.rewriteForm);
}

MRewritingLogsTRVOptions::MRewritingLogsTRVOptions(QWidget* parent) : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MRewritingLogsTRVOptions"));
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 350);
    optionsGroup = addRadioGroup(this, this, "groupBox_Options", "buttonGroup15",
                                 {"IDC_NUMERIC", "IDC_ALGEBRAIC", "IDC_EITHER"}, kindButtons);
    form.topicPane->addWidget(optionsGroup);
    complexityGroup = addRadioGroup(this, this, "groupBox_Complexity", "buttonGroup16",
                                    {"IDC_EXPONENTIAL", "IDC_LOGARITHMIC"}, formButtons);
    form.topicPane->addWidget(complexityGroup);
    retranslateUi();
    resize(897, 417);
    initCommonControls();
}

MRewritingLogsTRVOptions::~MRewritingLogsTRVOptions() = default;

void MRewritingLogsTRVOptions::retranslateUi()
{
    setWindowTitle(tr("Rewriting Logarithmic Equations"));
    optionsGroup->setTitle(tr("Options"));
    kindButtons[0]->setText(tr("Numeric"));
    kindButtons[1]->setText(tr("Algebraic"));
    kindButtons[2]->setText(tr("Either"));
    complexityGroup->setTitle(tr("Complexity"));
    formButtons[0]->setText(tr("Rewrite in exponential form"));
    formButtons[1]->setText(tr("Rewrite in logarithmic form"));
}

void MRewritingLogsTRVOptions::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    exchangeRadioIndex(dx, kindButtons[0], &record.numericAlgebraic);
    exchangeRadioIndex(dx, formButtons[0], &record.rewriteForm);
}

void MRewritingLogsTRVOptions::setEasyOptions()
{
    // Aggregate order is numericAlgebraic then rewriteForm, so easy means numeric triples
    // rewritten into exponential form.
    record = {0, 0};
}

void MRewritingLogsTRVOptions::setMediumOptions()
{
    // Medium mixes numeric and algebraic triples and asks for logarithmic form.
    record = {2, 1};
}

void MRewritingLogsTRVOptions::setHardOptions()
{
    // Hard gives the same record as medium.
    setMediumOptions();
}
