/*
 * Formats an extent for layout debugging; the ascent is computed as height minus descent, so
 * height 300 and descent 60 print as "H:300 (240/60)".
 */
#include "util/core/MExtent.h"

CString MExtent::debugText() const
{
    CString text;
    text.Format("H:%i (%i/%i)  W:%i", m_height, ascent(), m_descent, m_width);
    return text;
}
