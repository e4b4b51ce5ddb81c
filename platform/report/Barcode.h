#pragma once

// Barcodes and QR codes as geometry: the dark rectangles of a symbol in its own
// units, which the renderer scales into an item's rectangle, so a PDF gets
// vector bars and a page image gets sharp ones at any resolution.
// Interleaved 2 of 5 (the boleto's bars) and Code 128 come from libzint, QR
// codes from libqrencode.

#include <QImage>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <vector>

class QPainter;

namespace report {

enum class BarcodeKind { Interleaved2of5, Code128, QrCode };

struct BarcodeSymbol {
    QSizeF size;               // extent of the symbol, in its units
    std::vector<QRectF> bars;  // dark areas, in the same units
    bool twoDimensional = false;  // QR codes keep square modules when scaled
};

// Throws EReportError (Portuguese) when the data does not fit the symbology:
// Interleaved 2 of 5 takes digits only (an odd count gets a leading zero, as the
// symbology pairs digits); Code 128 and QR take any text (UTF-8).
BarcodeSymbol encodeBarcode(BarcodeKind kind, const QString& data);

// The bars placed in the target (stretched; a 2-D symbol centred and square).
std::vector<QRectF> placeBars(const BarcodeSymbol& symbol, const QRectF& target);

// Paints the bars into the target, placed as placeBars places them.
void paintBarcode(QPainter& painter, const BarcodeSymbol& symbol, const QRectF& target,
                  const QColor& color = Qt::black);

// The symbol as a black-on-white picture of the given size in pixels.
QImage barcodeImage(BarcodeKind kind, const QString& data, const QSize& size);

}  // namespace report
