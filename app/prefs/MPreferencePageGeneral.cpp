/*
 * Builds the general preferences page: printing, update checks, how merged assignments are
 * ordered, line boldness with a live preview graph, and a proxy link. The link appears only when
 * another part of the program has registered a dialog through setProxyDialog. Widgets are made in
 * setupUi and tied to their on_<name>_<signal> slots by object name. updateControls loads them
 * from the shared MPreferences record, and each slot writes its change back. The preview is
 * rebuilt whenever the boldness changes.
 */
#include "app/prefs/MPreferencePageGeneral.h"

#include "Common/expression/MExpression.h"
#include "document/MAppContext.h"
#include "document/MPreferences.h"
#include "document/widgets/MPrintableWidget.h"
#include "graphics/plane/MGeometryGraph.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <cfloat>
#include <cmath>

namespace {

// Line thickness for each boldness item, by combo index: Normal, Bolder, Boldest.
const double kBoldness[] = {1.0, 1.4, 2.0};

// One registration is shared by every page, through a function-local static. It stays empty until
// setProxyDialog is called.
std::function<void(QWidget*)>& proxyDialog()
{
    static std::function<void(QWidget*)> dialog;
    return dialog;
}

// A stored thickness went through "times 100, rounded, divided by 100", so
// the comparison allows for the last bits.
bool nearlyEqual(double a, double b)
{
    const double difference = std::fabs(a - b);
    // Example: 1.4 against 1.4000000000000001 differs by about 2e-16. For values this small the
    // 1e-13 floor sets the tolerance, since 4 × |2.8| × DBL_EPSILON is about 2.5e-15, so the two
    // count as equal.
    const double tolerance = std::max(1e-13, std::fabs(a + b) * 4 * DBL_EPSILON);
    return difference < tolerance || difference < DBL_MIN;
}

QFrame* horizontalLine(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace

void MPreferencePageGeneral::setProxyDialog(std::function<void(QWidget*)> dialog)
{
    proxyDialog() = std::move(dialog);
}

MPreferencePageGeneral::MPreferencePageGeneral(MPreferences* preferences, QWidget* parent)
    : MPreferencePage(preferences, parent), m_form(new Form)
{
    setupUi();
    m_form->diagramPreview->setPadding(10);
    // The graph is four inches high; at half size it fits beside the combo
    // with room for the rest of the page.
    m_form->diagramPreview->setZoom(50);
    m_form->diagramPreview->updateGeometry();
    // The box is hidden but still kept in step with the record by updateControls and its slot.
    m_form->showNotifications->hide();
    // Checked once, when the page is built. A dialog registered later shows up only on pages built
    // after that.
    const bool linked = static_cast<bool>(proxyDialog());
    m_form->networkLine->setVisible(linked);
    m_form->networkSettingsLabel->setVisible(linked);
    m_form->proxySettings->setVisible(linked);
    updateControls();
}

MPreferencePageGeneral::~MPreferencePageGeneral() = default;

void MPreferencePageGeneral::setupUi()
{
    setObjectName(QStringLiteral("MPreferencePageGeneral"));
    Form& f = *m_form;
    f.verticalLayout = new QVBoxLayout(this);
    f.printPageNumbers = new QCheckBox(tr("Print page numbers"), this);
    f.printPageNumbers->setObjectName(QStringLiteral("printPageNumbers"));
    f.verticalLayout->addWidget(f.printPageNumbers);
    f.checkForUpdates = new QCheckBox(tr("Automatically check for updates"), this);
    f.checkForUpdates->setObjectName(QStringLiteral("checkForUpdates"));
    f.verticalLayout->addWidget(f.checkForUpdates);
    f.showNotifications = new QCheckBox(tr("Show notifications from Vesk Software"), this);
    f.showNotifications->setObjectName(QStringLiteral("showNotifications"));
    f.verticalLayout->addWidget(f.showNotifications);
    f.verticalLayout->addWidget(horizontalLine(this));

    f.label = new QLabel(tr("When merging two assignments together"), this);
    f.label->setObjectName(QStringLiteral("label"));
    f.verticalLayout->addWidget(f.label);
    auto* mergeRow = new QHBoxLayout();
    mergeRow->addItem(new QSpacerItem(15, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    f.mergeMethodCombo = new QComboBox(this);
    f.mergeMethodCombo->setObjectName(QStringLiteral("mergeMethodCombo"));
    f.mergeMethodCombo->addItem(tr("Put similar questions together"));
    f.mergeMethodCombo->addItem(tr("Just put one assignment after the other"));
    f.mergeMethodCombo->addItem(tr("Ask me what to do"));
    mergeRow->addWidget(f.mergeMethodCombo);
    mergeRow->addStretch(1);
    f.verticalLayout->addLayout(mergeRow);

    f.line_4 = horizontalLine(this);
    f.line_4->setObjectName(QStringLiteral("line_4"));
    f.verticalLayout->addWidget(f.line_4);
    f.lineBoldnessLabel =
        new QLabel(tr("Thickness and darkness of lines in diagrams and graphs:"), this);
    f.lineBoldnessLabel->setObjectName(QStringLiteral("lineBoldnessLabel"));
    f.lineBoldnessLabel->setWordWrap(true);
    f.verticalLayout->addWidget(f.lineBoldnessLabel);
    auto* boldRow = new QHBoxLayout();
    auto* comboColumn = new QVBoxLayout();
    f.lineBoldness = new QComboBox(this);
    f.lineBoldness->setObjectName(QStringLiteral("lineBoldness"));
    f.lineBoldness->addItem(tr("Normal"));
    f.lineBoldness->addItem(tr("Bolder"));
    f.lineBoldness->addItem(tr("Boldest"));
    comboColumn->addWidget(f.lineBoldness);
    comboColumn->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    boldRow->addLayout(comboColumn);
    boldRow->addItem(new QSpacerItem(13, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    f.diagramPreview = new MPrintableWidget(this);
    f.diagramPreview->setObjectName(QStringLiteral("diagramPreview"));
    f.diagramPreview->setMinimumSize(50, 50);
    // The whole graph shows: the preview keeps the size of its drawing.
    f.diagramPreview->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    boldRow->addWidget(f.diagramPreview);
    boldRow->addStretch(1);
    f.verticalLayout->addLayout(boldRow);

    f.networkLine = horizontalLine(this);
    f.verticalLayout->addWidget(f.networkLine);
    f.networkSettingsLabel = new QLabel(tr("Network settings:"), this);
    f.networkSettingsLabel->setObjectName(QStringLiteral("networkSettingsLabel"));
    f.networkSettingsLabel->setWordWrap(true);
    f.verticalLayout->addWidget(f.networkSettingsLabel);
    // The href value only makes the text a link. The slot ignores the string it receives.
    f.proxySettings = new QLabel(tr("<a href=\"1\">Configure proxy</a>"), this);
    f.proxySettings->setObjectName(QStringLiteral("proxySettings"));
    f.verticalLayout->addWidget(f.proxySettings);
    f.verticalLayout->addStretch(1);

    // Changes of index made by updateControls reach the combo slots. setChecked does not emit
    // clicked, so the check-box slots are not called.
    QMetaObject::connectSlotsByName(this);
}

void MPreferencePageGeneral::updateControls()
{
    Form& f = *m_form;
    f.printPageNumbers->setChecked(m_preferences->pageNumbers != 0);
    f.checkForUpdates->setChecked(m_preferences->autoCheckForUpdates != 0);
    f.showNotifications->setChecked(m_preferences->showNotifications != 0);
    // A thickness that matches no item leaves the combo where it was and the
    // record as it is.
    for (int i = 0; i < 3; ++i) {
        // Example: a stored 1.4 selects "Bolder". If the index changes,
        // on_lineBoldness_currentIndexChanged writes the table value back and redraws the preview.
        if (nearlyEqual(m_preferences->lineThickness, kBoldness[i])) {
            f.lineBoldness->setCurrentIndex(i);
            break;
        }
    }
    const int merge = m_preferences->mergeMethod;
    // A merge code outside 0..2 leaves the combo unchanged.
    if (merge >= 0 && merge <= 2)
        f.mergeMethodCombo->setCurrentIndex(merge);
    updatePreview();
}

void MPreferencePageGeneral::updatePreview()
{
    // The ratio of the page's working thickness to the thickness now in force for the program.
    // Example: 2.0 against 1.4 gives about 1.43. A current value of 0 or less gives 1.
    const double current = appContext().preferences().lineThickness;
    const double factor = current > 0 ? m_preferences->lineThickness / current : 1.0;

    // A new graph is built each time, so the preview always starts from unscaled widths.
    auto* graph = new MGeometryGraph(-8, 8, 0, 8, 5760, 2880, 0, 1, 0, 0, CString(),
                                     MGeometryGraph::PlainNumbers, MGeometryGraph::PlainNumbers, 0);
    const MExpression f("e^(2/(1+xx))");
    graph->plotFunction(f, 0x00AA00, 0xFF0000, 1, 1, 1, 1, 0.01, nullptr);
    // A figure hangs from its top-left corner when it is drawn.
    graph->alignCorner(4);
    // Skips scaling for a NaN, infinite or nonpositive factor, e.g. a working thickness of 0,
    // which gives 0.
    if (std::isfinite(factor) && factor > 0)
        graph->scaleLineWidths(factor);
    m_form->diagramPreview->setGeometryElement(graph);
}

void MPreferencePageGeneral::on_printPageNumbers_clicked(bool checked)
{
    m_preferences->pageNumbers = checked ? 1 : 0;
}

void MPreferencePageGeneral::on_checkForUpdates_clicked(bool checked)
{
    m_preferences->autoCheckForUpdates = checked ? 1 : 0;
}

void MPreferencePageGeneral::on_showNotifications_clicked(bool checked)
{
    m_preferences->showNotifications = checked ? 1 : 0;
}

void MPreferencePageGeneral::on_mergeMethodCombo_currentIndexChanged(int index)
{
    if (index >= 0 && index <= 2)
        m_preferences->mergeMethod = index;
}

void MPreferencePageGeneral::on_lineBoldness_currentIndexChanged(int index)
{
    if (index >= 0 && index <= 2)
        m_preferences->lineThickness = kBoldness[index];
    // Redraws even when the index is outside the table and the thickness was not changed.
    updatePreview();
}

void MPreferencePageGeneral::on_proxySettings_linkActivated(const QString&)
{
    // When no dialog is registered the link does nothing.
    if (proxyDialog())
        proxyDialog()(this);
}

// Resets only the five general fields from a freshly defaulted record. updateControls then also
// redraws the preview.
void MPreferencePageGeneral::restoreDefaults()
{
    MPreferences defaults;
    defaults.setDefaults();
    m_preferences->pageNumbers = defaults.pageNumbers;
    m_preferences->autoCheckForUpdates = defaults.autoCheckForUpdates;
    m_preferences->showNotifications = defaults.showNotifications;
    m_preferences->lineThickness = defaults.lineThickness;
    m_preferences->mergeMethod = defaults.mergeMethod;
    updateControls();
}
