#pragma once

class QImage;

// Puts an image on the system clipboard twice: as PNG data ("image/png") and as a plain image
// that the toolkit offers in the platform's own bitmap formats. The image declares dotsPerInch
// (a value of 0 or less keeps the image's own resolution). Only the GUI thread of a running
// QGuiApplication may call it; anywhere else, and for a null image, nothing happens and the
// result is false.
bool copyImageToClipboard(const QImage& image, int dotsPerInch);
