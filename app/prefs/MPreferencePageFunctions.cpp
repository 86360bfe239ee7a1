/*
 * Builds the notation page: three exclusive groups of picture radio buttons, one group each for
 * greatest-integer, combinatorics and vector notation. Each choice writes a numeric style code
 * into the shared MPreferences record. updateControls maps the codes back to the checked buttons.
 * The constructor connects slots by object name, so each button's object name must match its
 * on_<name>_clicked slot.
 */
#include "app/prefs/MPreferencePageFunctions.h"

#include "app/prefs/PictureChoice.h"
#include "document/MPreferences.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// Example: image("StyleFloor") gives ":/res/Images/StyleFloor.png", a path into the Qt resources.
QString image(const char* name)
{
    return QStringLiteral(":/res/Images/%1.png").arg(QLatin1String(name));
}

// A group box in its own row, an expanding space on its right; the box
// makes its buttons exclusive among themselves.
QHBoxLayout* addGroup(QWidget* parent, QVBoxLayout* page, const char* name, const QString& title)
{
    // The caller gets back the layout inside the box, and reaches the box itself through that
    // layout's parentWidget.
    auto* row = new QHBoxLayout();
    auto* group = new QGroupBox(title, parent);
    group->setObjectName(QLatin1String(name));
    auto* inside = new QHBoxLayout(group);
    row->addWidget(group);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    page->addLayout(row);
    return inside;
}

} // namespace

MPreferencePageFunctions::MPreferencePageFunctions(MPreferences* preferences, QWidget* parent)
    : MPreferencePage(preferences, parent)
{
    setObjectName(QStringLiteral("MPreferencePageFunctions"));
    auto* page = new QVBoxLayout(this);
    QHBoxLayout* g = addGroup(this, page, "groupBox", tr("Greatest integer"));
    // A layout installed on a widget reports that widget as its parentWidget, so this is the group
    // box just made.
    QWidget* box = g->parentWidget();
    floor = addPictureChoice(box, g, "floor", tr("Floor"), image("StyleFloor"),
                             image("StyleFloor 2x"), 20, 28);
    bracket = addPictureChoice(box, g, "bracket", tr("Bracket"), image("StyleBracket"),
                               image("StyleBracket 2x"), 18, 28);
    hollow = addPictureChoice(box, g, "hollow", tr("Hollow bracket"), image("StyleHollow"),
                              image("StyleHollow 2x"), 18, 28);
    // Only a starting state. updateControls at the end of the constructor selects the stored
    // style.
    floor->setChecked(true);
    page->addItem(new QSpacerItem(20, 15, QSizePolicy::Minimum, QSizePolicy::Fixed));

    g = addGroup(this, page, "groupBox_2", tr("Permutations and Combinations"));
    box = g->parentWidget();
    combSubscript =
        addPictureChoice(box, g, "combSubscript", tr("Subscript"), image("Combinatorics-Subscript"),
                         image("Combinatorics-Subscript 2x"), 23, 20);
    combFunction =
        addPictureChoice(box, g, "combFunction", tr("Function"), image("Combinatorics-Function"),
                         image("Combinatorics-Function 2x"), 43, 20);
    page->addItem(new QSpacerItem(20, 15, QSizePolicy::Minimum, QSizePolicy::Fixed));

    g = addGroup(this, page, "groupBox_3", tr("Vectors"));
    box = g->parentWidget();
    vectBold = addPictureChoice(box, g, "vectBold", tr("Bold"), image("VectorBold"),
                                image("VectorBold 2x"), 60, 18);
    vectArrow = addPictureChoice(box, g, "vectArrow", tr("Arrow"), image("VectorArrow"),
                                 image("VectorArrow 2x"), 60, 18);
    page->addStretch(1);

    // Must come after every button has its object name, or its slot stays unconnected.
    QMetaObject::connectSlotsByName(this);
    updateControls();
}

MPreferencePageFunctions::~MPreferencePageFunctions() = default;

void MPreferencePageFunctions::updateControls()
{
    // Greatest-integer codes: 3 is floor, 1 is bracket, 2 is hollow, and any other value shows as
    // hollow, e.g. 0. For the other two groups, 0 is the first choice and any other value is the
    // second.
    const int great = m_preferences->greatIntStyle;
    (great == 3 ? floor : great == 1 ? bracket : hollow)->setChecked(true);
    (m_preferences->combinatoricsStyle == 0 ? combSubscript : combFunction)->setChecked(true);
    (m_preferences->vectorStyle == 0 ? vectBold : vectArrow)->setChecked(true);
}

void MPreferencePageFunctions::on_floor_clicked()
{
    // The floor style is stored as 3, not 0. The codes follow no button order.
    m_preferences->greatIntStyle = 3;
}

void MPreferencePageFunctions::on_bracket_clicked()
{
    m_preferences->greatIntStyle = 1;
}

void MPreferencePageFunctions::on_hollow_clicked()
{
    m_preferences->greatIntStyle = 2;
}

void MPreferencePageFunctions::on_combSubscript_clicked()
{
    m_preferences->combinatoricsStyle = 0;
}

void MPreferencePageFunctions::on_combFunction_clicked()
{
    m_preferences->combinatoricsStyle = 1;
}

void MPreferencePageFunctions::on_vectBold_clicked()
{
    m_preferences->vectorStyle = 0;
}

void MPreferencePageFunctions::on_vectArrow_clicked()
{
    m_preferences->vectorStyle = 1;
}

// Resets only the three notation styles from a freshly defaulted record, then shows them.
void MPreferencePageFunctions::restoreDefaults()
{
    MPreferences defaults;
    defaults.setDefaults();
    m_preferences->greatIntStyle = defaults.greatIntStyle;
    m_preferences->combinatoricsStyle = defaults.combinatoricsStyle;
    m_preferences->vectorStyle = defaults.vectorStyle;
    updateControls();
}
