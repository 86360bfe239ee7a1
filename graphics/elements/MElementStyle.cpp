/*
 * Keeps an element's colour, width and packed line-style code, and turns them into the Qt pen and
 * brush it draws with, into the text of the figure dump and into a stored record. The setters
 * change only those three values, and makePen and makeBrush rebuild the one working pen and brush
 * from them under m_penLock on every call, so a setter never needs to touch the working objects.
 * Copies and assignment take the source's working pen and brush, and reset starts from a single
 * black default.
 */
#include "graphics/elements/MElementStyle.h"

#include "Common/MNotationSettings.h"
#include "Common/RecordSchema.h"
#include "graphics/geometry/FigureNumbers.h"
#include "object/CArchive.h"
#include "util/core/NumericHelpers.h"

#include <QVector>

M_IMPLEMENT_SERIAL(MElementStyle, CObject, 1)

namespace {

// Schema 2 adds the alpha after the code; a schema-1 record reads as opaque.
constexpr qint32 kElementStyleSchema = 2;
constexpr int kMaxPenWidth = 32767;

struct NamedColor
{
    int bgr;
    const char* name;
};
// Keyed by 0x00BBGGRR with red in the low byte, so 0x0000FF is pure red and 0xFF0000 pure blue.
constexpr NamedColor kNamedColors[] = {
    {0x0000FF, "Red"},      {0x0505F0, "DarkRed"}, {0x0F0FC8, "VeryDarkRed"}, {0xFF0000, "Blue"},
    {0xAA0000, "DarkBlue"}, {0x00FF00, "Green"},   {0x00AA00, "DarkGreen"},   {0xFFFFFF, "White"},
    {0x2AB5FD, "Orange"},   {0x969696, "Gray"},    {0x323232, "DarkGray"},    {0x03F2FD, "Yellow"},
    {0x000000, "Black"},
};

const char* dashText(int code)
{
    // Each helper masks only its own group: code 0x2201 reads "Dash", "Flat" and "Miter".
    switch (code & 0xF) {
    case 0:
        return "Solid";
    case 1:
        return "Dash";
    case 2:
        return "Dot";
    case 3:
        return "DashDot";
    case 4:
        return "DashDotDot";
    case 7:
        return "BigDash";
    default:
        return "Style?";
    }
}

const char* capText(int code)
{
    switch (code & 0xF00) {
    case 0x000:
        return "Round";
    case 0x100:
        return "Square";
    case 0x200:
        return "Flat";
    default:
        return "Endcap?";
    }
}

const char* joinText(int code)
{
    switch (code & 0xF000) {
    case 0x0000:
        return "Round";
    case 0x1000:
        return "Bevel";
    case 0x2000:
        return "Miter";
    default:
        return "Join?";
    }
}

// The default pen and brush, shared (implicitly) by every new style: a
// figure read from a file makes thousands of styles, most never changed.
const QPen& blackPen()
{
    static const QPen pen(QColor(0, 0, 0, 255));
    return pen;
}

const QBrush& blackBrush()
{
    static const QBrush brush(QColor(0, 0, 0, 255), Qt::SolidPattern);
    return brush;
}

} // namespace

QColor colorFromBGR(int colorBGR, int alpha)
{
    // Made unsigned so the shifts stay defined for a negative int; the masks drop the top byte,
    // and an alpha of 300 becomes 255.
    const quint32 c = static_cast<quint32>(colorBGR);
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF),
                  qBound(0, alpha, 255));
}

int colorToBGR(const QColor& color)
{
    // Drops the alpha, so colorFromBGR(colorToBGR(c)) is opaque whatever c's alpha.
    return color.red() | (color.green() << 8) | (color.blue() << 16);
}

MElementStyle::MElementStyle()
{
    reset();
}

MElementStyle::MElementStyle(int colorBGR, int width, int lineStyle)
{
    reset();
    setColor(colorBGR, 255);
    m_width = width;
    setLineStyle(lineStyle);
}

MElementStyle::MElementStyle(const MElementStyle& other)
    : CObject(other), m_color(other.m_color), m_width(other.m_width), m_lineStyle(other.m_lineStyle)
{
    // Figures copy many styles: the working pen and brush are shared
    // (implicitly) rather than built afresh.
    std::lock_guard<std::mutex> lock(other.m_penLock);
    // Only the source's lock is taken, because another thread may be in makePen on it; this
    // style's own mutex is new, since a std::mutex cannot be copied.
    m_pen = other.m_pen;
    m_brush = other.m_brush;
}

MElementStyle::~MElementStyle() = default;

void MElementStyle::reset()
{
    m_color = QColor(0, 0, 0, 255);
    m_width = kDefaultWidth;
    std::lock_guard<std::mutex> lock(m_penLock);
    m_pen = blackPen();
    m_brush = blackBrush();
    m_lineStyle = kDefaultLineStyle;
}

MElementStyle& MElementStyle::assign(const MElementStyle& other)
{
    if (&other == this)
        return *this;
    m_color = other.m_color;
    m_width = other.m_width;
    m_lineStyle = other.m_lineStyle;
    // The source is read under its lock into locals, then written under this lock: the two locks
    // are never held together, so two threads assigning a to b and b to a cannot deadlock.
    QPen pen;
    QBrush brush;
    {
        std::lock_guard<std::mutex> lock(other.m_penLock);
        pen = other.m_pen;
        brush = other.m_brush;
    }
    std::lock_guard<std::mutex> lock(m_penLock);
    m_pen = pen;
    m_brush = brush;
    return *this;
}

MElementStyle& MElementStyle::setLineStyle(int code)
{
    // For example, 1 becomes 0x2201 (dashed, flat, miter), while 0x0101 stays as given.
    if (code == -1)
        m_lineStyle = kDefaultLineStyle;
    else if ((code >= 0 && code <= 4) || code == 7)
        m_lineStyle = code | 0x2200;
    else
        m_lineStyle = code;
    return *this;
}

MElementStyle& MElementStyle::setColor(int colorBGR, int alpha)
{
    m_color = colorFromBGR(colorBGR, alpha);
    return *this;
}

MElementStyle& MElementStyle::setQColor(const QColor& color)
{
    m_color = color.toRgb();
    return *this;
}

MElementStyle& MElementStyle::setWidth(int width)
{
    m_width = width;
    return *this;
}

MElementStyle& MElementStyle::scaleWidth(double factor)
{
    // Rounded, so 10 scaled by 1.5 becomes 15.
    m_width = roundToInt(m_width * factor);
    return *this;
}

int MElementStyle::colorBGR() const
{
    return colorToBGR(m_color);
}

bool MElementStyle::isEqual(const MElementStyle& other) const
{
    return m_color == other.m_color && m_width == other.m_width && m_lineStyle == other.m_lineStyle;
}

QPen MElementStyle::makePen(int widthOverride) const
{
    const int base = widthOverride > 0 ? widthOverride : m_width;
    // With a factor of 1.25 a width of 10 gives 12.5, truncated to 12.
    const int width = truncToInt(base * MNotationSettings::lineThickness());
    int code = m_lineStyle;
    const int dash = code & 0xF;
    // Only the local code changes, so lineStyleText still reports the square cap: 0x1102 draws as
    // 0x1202 (dotted, flat, bevel).
    if ((code & 0xF00) == 0x100 && (dash == 1 || dash == 2 || dash == 4))
        code = (code & ~0xF00) | 0x200;

    std::lock_guard<std::mutex> lock(m_penLock);
    // The toolkit takes widths from 0 to 32767 and ignores others: a negative
    // width (a damaged file) draws as the thinnest line, a huge one as the
    // widest.
    m_pen.setWidth(qBound(0, width, kMaxPenWidth));
    m_pen.setColor(m_color);
    switch (dash) {
    case 0:
        m_pen.setStyle(Qt::SolidLine);
        break;
    case 1:
        m_pen.setStyle(Qt::DashLine);
        break;
    case 2:
        m_pen.setStyle(Qt::DotLine);
        break;
    case 3:
        m_pen.setStyle(Qt::DashDotLine);
        break;
    case 4:
        m_pen.setStyle(Qt::DashDotDotLine);
        break;
    case 7:
        // In Qt, setting a dash pattern also makes the pen's style a custom dash line.
        m_pen.setDashPattern(QVector<qreal>{5.0, 4.0});
        break;
    default:
        break;
    }
    switch (code & 0xF00) {
    case 0x200:
        m_pen.setCapStyle(Qt::FlatCap);
        break;
    case 0x000:
        m_pen.setCapStyle(Qt::RoundCap);
        break;
    case 0x100:
        m_pen.setCapStyle(Qt::SquareCap);
        break;
    default:
        break;
    }
    switch (code & 0xF000) {
    case 0x1000:
        m_pen.setJoinStyle(Qt::BevelJoin);
        break;
    case 0x2000:
        m_pen.setJoinStyle(Qt::MiterJoin);
        break;
    case 0x0000:
        m_pen.setJoinStyle(Qt::RoundJoin);
        break;
    default:
        break;
    }
    // A copy is returned, while the working pen keeps its state for the next call.
    return m_pen;
}

QBrush MElementStyle::makeBrush() const
{
    std::lock_guard<std::mutex> lock(m_penLock);
    m_brush.setColor(m_color);
    m_brush.setStyle(Qt::SolidPattern);
    return m_brush;
}

CString MElementStyle::colorName() const
{
    // Only opaque colours are looked up, so black at alpha 128 prints as "RGBA(0, 0, 0, 128)".
    if (m_color.alpha() == 255) {
        const int bgr = colorBGR();
        for (const NamedColor& named : kNamedColors) {
            if (named.bgr == bgr)
                return named.name;
        }
    }
    CString text;
    text.Format("RGBA(%i, %i, %i, %i)", m_color.red(), m_color.green(), m_color.blue(),
                m_color.alpha());
    return text;
}

CString MElementStyle::lineStyleText() const
{
    CString text;
    text.Format("%s-%s-%s", dashText(m_lineStyle), capText(m_lineStyle), joinText(m_lineStyle));
    return text;
}

CString MElementStyle::description() const
{
    CString text;
    text.Format("%i x %s x %s", m_width, colorName().constData(), lineStyleText().constData());
    return text;
}

void MElementStyle::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // The read below takes the fields in this order; the alpha comes last so a schema-1 read
        // can stop before it.
        ar << kElementStyleSchema << qint32(colorBGR()) << m_width << m_lineStyle
           << qint32(m_color.alpha());
        return;
    }
    const qint32 schema = readRecordSchema(ar, kElementStyleSchema);
    qint32 colour = 0;
    qint32 width = 0;
    qint32 code = 0;
    qint32 alpha = 255;
    // The fields go into locals first, and the members change only after the whole record has been
    // read.
    ar >> colour >> width >> code;
    if (schema >= 2)
        ar >> alpha;
    setColor(colour, alpha);
    // Width and code bypass their setters: a stored 1 stays 1 (dashed, round cap, round join)
    // rather than becoming 0x2201.
    m_width = width;
    m_lineStyle = code;
}
