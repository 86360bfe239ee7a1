#pragma once

class QImage;

// Puts an image on the system clipboard twice: as PNG data ("image/png") keeping its alpha, and
// as a plain image flattened on white that the toolkit offers in the platform's own bitmap
// formats. False, with the clipboard untouched, only when neither form could be made. The image
// declares dotsPerInch (a value of 0 or less keeps the image's own resolution). Only the GUI thread
// of a running QGuiApplication may call it; anywhere else, and for a null image, nothing happens
// and the result is false.
bool copyImageToClipboard(const QImage& image, int dotsPerInch);
