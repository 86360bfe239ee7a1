#pragma once

#include "object/CString.h"

#include <QObject>

class CArchive;
class MGeometryGraph;
class QAbstractButton;
class QAction;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QPushButton;
class QSpinBox;
class QToolButton;
class QWidget;

// The 18 controls of a "Graph options" group, owned by the owner's window.
struct MGraphSettingsPanel
{
    QDoubleSpinBox* physicalWidth = nullptr;
    QDoubleSpinBox* physicalHeight = nullptr;
    QComboBox* physicalUnits = nullptr;
    QToolButton* bigger = nullptr;
    QToolButton* smaller = nullptr;
    QToolButton* resetPhysicalSize = nullptr;
    QSpinBox* xMin = nullptr;
    QSpinBox* xMax = nullptr;
    QComboBox* xUnits = nullptr;
    QSpinBox* yMin = nullptr;
    QSpinBox* yMax = nullptr;
    QComboBox* yUnits = nullptr;
    QPushButton* logicalSizePresets = nullptr;
    QCheckBox* labelAxes = nullptr;
    QCheckBox* labelScale = nullptr;
    QCheckBox* drawGrid = nullptr;
    QCheckBox* fractionalGridlines = nullptr;
    QCheckBox* squareAspectRatio = nullptr;

    // The 18 controls with their names, texts, tool tips and ranges (sizes
    // 0.2 to maxInches, ranges up to rangeLimit either way), children of
    // parent, not laid out. The labels beside them are made by the caller.
    void create(QWidget* parent, double maxInches = 12.0, int rangeLimit = 1000000);
};

// The window and look of one graph the teacher draws: its printed size in
// layout units, its x and y ranges in whole axis units, the unit kinds of
// the axes, the variable names and the decorations. It makes the empty
// plane the teacher's commands are drawn on.
//
// Everything read from a document is brought within what the size and range
// boxes of the graph options can show: sizes 0.2 to 12 inches, unit kinds 1
// to 3, minimums -1000000 to 0 and maximums 0 to 1000000 with the minimum
// below the maximum, so a damaged record never makes an empty or inverted
// window.
class MGraphSettings : public QObject
{
    Q_OBJECT

public:
    static constexpr double kLayoutUnitsPerInch = 1440.0;
    static constexpr double kLayoutUnitsPerCm = 1440.0 / 2.54;
    static constexpr double kMinSizeInches = 0.2;
    static constexpr double kMaxSizeInches = 12.0;
    static constexpr int kRangeLimit = 1000000;
    static constexpr double kDefaultSize = 2880.0;

    MGraphSettings();
    // The stored fields; no panel is bound to the copy.
    MGraphSettings(const MGraphSettings& other);
    // The stored fields only; a bound panel stays bound and is not refreshed.
    MGraphSettings& operator=(const MGraphSettings& other);
    ~MGraphSettings() override;

    // Version 1: the sizes, the window and unit kinds, the three names, the
    // five flags. A newer version raises before any field changes; a damaged
    // record changes nothing; what is read is clamped as said above.
    virtual void Serialize(CArchive& ar);

    void setPhysicalSize(double width, double height);
    void setWindow(int xMin, int xMax, int yMin, int yMax);
    void setFlags(int labelAxes, int drawGrid, int squareAspectRatio, int labelScale,
                  int noFractionalGridlines);
    void setUnitKinds(int xUnits, int yUnits);
    // In inches; the panel's reset button returns to it.
    void setStandardSize(double width, double height);
    void setVariables(const CString& xVariable, const CString& yVariable);
    void setGraphName(const CString& name) { m_graphName = name; }

    double physicalWidth() const { return m_physicalWidth; }
    double physicalHeight() const { return m_physicalHeight; }
    int xMin() const { return m_xMin; }
    int xMax() const { return m_xMax; }
    int yMin() const { return m_yMin; }
    int yMax() const { return m_yMax; }
    int xUnits() const { return m_xUnits; }
    int yUnits() const { return m_yUnits; }
    const CString& xVariable() const { return m_xVariable; }
    const CString& yVariable() const { return m_yVariable; }
    const CString& graphName() const { return m_graphName; }
    int labelAxes() const { return m_labelAxes; }
    int drawGrid() const { return m_drawGrid; }
    int squareAspectRatio() const { return m_squareAspectRatio; }
    int labelScale() const { return m_labelScale; }
    int noFractionalGridlines() const { return m_noFractionalGridlines; }
    double standardWidth() const { return m_standardWidth; }
    double standardHeight() const { return m_standardHeight; }

    // A new plane with this window, size, names and decorations; the caller
    // owns it.
    MGeometryGraph* makeGraph() const;

    // The size clamped to what the size boxes allow (a value that is not a
    // number becomes the default size).
    static double clampedSize(double layoutUnits);

    // The size unit the graph windows share: 0 inches, 1 centimetres (any
    // other stored value reads as inches).
    static int storedSizeUnit();
    static void storeSizeUnit(int unit);

    // --- the "Graph options" controls ---
    // Connects the controls and gives the preset button its menu; once per
    // object. The size boxes' range as bound is their range in inches.
    void bindPanel(const MGraphSettingsPanel& panel);
    const MGraphSettingsPanel& panel() const { return m_panel; }
    // Shows the fields; no control reports a change.
    void settingsToPanel();
    // The window and unit kinds from the controls; reports nothing.
    void panelToWindow();

signals:
    void changedByUser();

public slots:
    void physicalWidth_valueChanged(double value);
    void physicalHeight_valueChanged(double value);
    void physicalUnits_currentIndexChanged(int index);
    void bigger_clicked();
    void smaller_clicked();
    void resetPhysicalSize_clicked();
    void xMin_valueChanged(int value);
    void xMax_valueChanged(int value);
    void yMin_valueChanged(int value);
    void yMax_valueChanged(int value);
    void xUnits_currentIndexChanged(int index);
    void yUnits_currentIndexChanged(int index);
    void LogicalPresetSize_clicked(QAction* action);
    void labelAxes_clicked(bool checked);
    void labelScale_clicked(bool checked);
    void drawGrid_clicked(bool checked);
    void fractionalGridlines_clicked(bool checked);
    void squareAspectRatio_clicked(bool checked);

private:
    void copyStoredFields(const MGraphSettings& other);
    // Layout units per shown size unit.
    double sizeFactor() const;
    bool showsCentimetres() const;
    // The size boxes' range in the unit shown, set before any value.
    void setSizeRangeQuietly();
    void showSizeQuietly(double width, double height);
    void sizeFromBoxes();
    // Each box keeps its minimum below its maximum: the boxes' bounds
    // follow the other end, so no edit can make an empty window.
    void setWindowQuietly(int xMin, int xMax, int yMin, int yMax);
    void tightenRangeBounds();

    MGraphSettingsPanel m_panel;
    double m_minInches = kMinSizeInches;
    double m_maxInches = kMaxSizeInches;
    int m_rangeLimit = kRangeLimit;

    double m_physicalWidth = kDefaultSize;
    double m_physicalHeight = kDefaultSize;
    qint32 m_xMin = -8;
    qint32 m_xMax = 8;
    qint32 m_yMin = -8;
    qint32 m_yMax = 8;
    qint32 m_xUnits = 1;
    qint32 m_yUnits = 1;
    CString m_xVariable = "x";
    CString m_yVariable = "y";
    CString m_graphName;
    qint32 m_labelAxes = 1;
    qint32 m_drawGrid = 1;
    qint32 m_squareAspectRatio = 0;
    qint32 m_labelScale = 1;
    qint32 m_noFractionalGridlines = 0;

    double m_standardWidth = 2.0;
    double m_standardHeight = 2.0;
};
