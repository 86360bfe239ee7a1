#pragma once

class MDocument;
class QPrinter;

// The document's paper as a printer's page layout and back: margins are
// stored in 1/1440 inch and shown in inches.
void paperToPrinter(const MDocument& document, QPrinter& printer);
// Takes the printer's paper size, orientation and margins (rounded to whole
// layout units) into the document; does not mark it modified.
void paperFromPrinter(const QPrinter& printer, MDocument& document);
