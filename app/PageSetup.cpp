/*
 * Converts the document's paper settings to a QPrinter's page setup and back. The document keeps
 * its margins in whole 1/1440-inch units and the printer gets them in inches, so a 1440 margin
 * becomes 1.0 inch.
 */
#include "app/PageSetup.h"

#include "document/MDocument.h"
#include "object/CGeometry.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

#include <cmath>

namespace {

constexpr double kUnitsPerInch = 1440.0;

int toUnits(double inches)
{
    // Rounds to the nearest unit. For example, 0.75 inch gives 1080, and 0.3333 inch gives 479.95,
    // which rounds to 480.
    return int(std::lround(inches * kUnitsPerInch));
}

} // namespace

void paperToPrinter(const MDocument& document, QPrinter& printer)
{
    printer.setFullPage(true);
    // The document's int is cast straight to a QPageSize id. paperFromPrinter stores id() back the
    // same way, so both directions use the toolkit's numbering.
    printer.setPageSize(QPageSize(QPageSize::PageSizeId(document.pageSize())));
    // Any stored orientation other than Landscape prints in portrait.
    printer.setPageOrientation(document.orientation() == QPageLayout::Landscape
                                   ? QPageLayout::Landscape
                                   : QPageLayout::Portrait);
    const CRect& m = document.desiredMargins();
    printer.setPageMargins(QMarginsF(m.left / kUnitsPerInch, m.top / kUnitsPerInch,
                                     m.right / kUnitsPerInch, m.bottom / kUnitsPerInch),
                           QPageLayout::Inch);
}

void paperFromPrinter(const QPrinter& printer, MDocument& document)
{
    const QPageLayout layout = printer.pageLayout();
    const QMarginsF m = layout.margins(QPageLayout::Inch);
    document.setPageSize(int(layout.pageSize().id()));
    document.setOrientation(int(layout.orientation()));
    document.setDesiredMargins(
        CRect(toUnits(m.left()), toUnits(m.top()), toUnits(m.right()), toUnits(m.bottom())));
}
