#pragma once

// The open document's page values that questions read while they lay
// themselves out. Generation workers lay questions out too and never read the
// live document, so the document publishes these on the GUI thread whenever
// its paper, margins or columns change, and readers on any thread see the
// last published values.
namespace liveLayout {

// The printable height in layout units (paper height less the top and bottom
// margins); a Letter page with the default margins until a document
// publishes.
int printableHeight();
// 1 or 2 columns of questions; 2 until a document publishes.
int columnCount();

void publish(int printableHeight, int columnCount);

} // namespace liveLayout
