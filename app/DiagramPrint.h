#pragma once

class QImage;
class QPrinter;

// Prints picture on one page, as large as the page allows and centred;
// false when the printer could not be opened or the page not finished.
bool printDiagram(QPrinter& printer, const QImage& picture);
