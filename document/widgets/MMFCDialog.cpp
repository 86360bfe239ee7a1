/*
 * UpdateData wraps one direction in an MDataExchange and hands it to DoDataExchange. Acceptance is
 * connected to a saving exchange, so an accepted dialog copies its controls into its variables.
 */
#include "document/widgets/MMFCDialog.h"

#include "document/widgets/MDataExchange.h"

MMFCDialog::MMFCDialog(QWidget* parent) : QDialog(parent)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    connect(this, &QDialog::accepted, this, &MMFCDialog::onAccepted);
}

MMFCDialog::~MMFCDialog() = default;

void MMFCDialog::UpdateData(bool save)
{
    MDataExchange dx(save);
    DoDataExchange(&dx);
}

void MMFCDialog::DoDataExchange(MDataExchange*) {}

void MMFCDialog::onAccepted()
{
    UpdateData(true);
}
