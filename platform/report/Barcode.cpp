/*
 * Turns text into the dark rectangles of a barcode and scales those rectangles into a target area.
 * encodeBarcode checks the data and hands it to zint for the linear kinds or to qrencode for QR
 * codes, and both roads end in the same BarcodeSymbol. The scaling lives in placeBars alone, so
 * the painter and the PDF writer place identical bars. Nothing is kept between calls.
 */
#include "platform/report/Barcode.h"

#include <QPainter>

#include <memory>

#include <qrencode.h>
#include <zint.h>

#include "platform/report/ReportError.h"

namespace report {

namespace {

// Frees the symbol on every way out of linearSymbol, including the throw inside refuse.
struct ZintDeleter {
    void operator()(zint_symbol* symbol) const { ZBarcode_Delete(symbol); }
};
struct QrDeleter {
    void operator()(QRcode* code) const { QRcode_free(code); }
};

QString kindName(BarcodeKind kind) {
    switch (kind) {
    case BarcodeKind::Interleaved2of5: return QStringLiteral("Intercalado 2 de 5");
    case BarcodeKind::Code128: return QStringLiteral("Code 128");
    case BarcodeKind::QrCode: return QStringLiteral("QR Code");
    }
    return {};
}

// The three values go into one arg call, which fills the markers in a single pass, so data that
// itself contains "%3" is quoted as it stands.
[[noreturn]] void refuse(BarcodeKind kind, const QString& data, const QString& why) {
    throw EReportError(QStringLiteral("Não foi possível gerar o código de barras %1 de \"%2\": %3")
                           .arg(kindName(kind), data, why));
}

BarcodeSymbol linearSymbol(BarcodeKind kind, const QString& data) {
    std::unique_ptr<zint_symbol, ZintDeleter> symbol(ZBarcode_Create());
    if (!symbol) refuse(kind, data, QStringLiteral("memória insuficiente"));
    symbol->symbology = kind == BarcodeKind::Interleaved2of5 ? BARCODE_C25INTER : BARCODE_CODE128;
    symbol->input_mode = UNICODE_MODE;
    symbol->show_hrt = 0;
    // Height and scale set only the symbol's own units; placeBars divides by the resulting extent,
    // so the target alone decides the printed size.
    symbol->height = 50;
    symbol->scale = 1;
    const QByteArray bytes = data.toUtf8();
    const int rc = ZBarcode_Encode_and_Buffer_Vector(symbol.get(), reinterpret_cast<const unsigned char*>(bytes.constData()),
                                                     static_cast<int>(bytes.size()), 0);
    // Warnings rank below ZINT_ERROR and still leave a usable symbol, so they pass.
    if (rc >= ZINT_ERROR || !symbol->vector) refuse(kind, data, QString::fromUtf8(symbol->errtxt));

    BarcodeSymbol out;
    out.size = QSizeF(symbol->vector->width, symbol->vector->height);
    // The list belongs to the zint symbol and is freed with it on return, hence the copy.
    for (const zint_vector_rect* r = symbol->vector->rectangles; r; r = r->next)
        out.bars.emplace_back(r->x, r->y, r->width, r->height);
    return out;
}

BarcodeSymbol qrSymbol(const QString& data) {
    const QByteArray bytes = data.toUtf8();
    // Version 0 lets the library pick the smallest QR size that holds the text.
    std::unique_ptr<QRcode, QrDeleter> code(QRcode_encodeString8bit(bytes.constData(), 0, QR_ECLEVEL_M));
    if (!code) refuse(BarcodeKind::QrCode, data, QStringLiteral("o texto não cabe num QR Code"));
    BarcodeSymbol out;
    out.twoDimensional = true;
    // A quiet zone of four modules on every side, as readers expect.
    const int quiet = 4;
    const int width = code->width;
    out.size = QSizeF(width + 2 * quiet, width + 2 * quiet);
    for (int y = 0; y < width; ++y) {
        int x = 0;
        while (x < width) {
            // Only the lowest bit of a module's byte says dark or light; the higher bits describe
            // its role in the symbol.
            if (!(code->data[y * width + x] & 1)) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < width && (code->data[y * width + x] & 1)) ++x;
            // A run of dark modules becomes one rectangle: the seven that open row 0 give x 4, y
            // 4, width 7, height 1.
            out.bars.emplace_back(start + quiet, y + quiet, x - start, 1);
        }
    }
    return out;
}

}  // namespace

BarcodeSymbol encodeBarcode(BarcodeKind kind, const QString& data) {
    if (data.isEmpty()) refuse(kind, data, QStringLiteral("não há dados"));
    if (kind == BarcodeKind::Interleaved2of5) {
        // isDigit also accepts the digits of other scripts, which all lie above '9', so the second
        // test leaves 0 to 9.
        for (QChar c : data)
            if (!c.isDigit() || c.unicode() > u'9') refuse(kind, data, QStringLiteral("só são aceitos dígitos"));
    }
    return kind == BarcodeKind::QrCode ? qrSymbol(data) : linearSymbol(kind, data);
}

std::vector<QRectF> placeBars(const BarcodeSymbol& symbol, const QRectF& target) {
    std::vector<QRectF> placed;
    if (symbol.size.isEmpty() || target.isEmpty()) return placed;
    double sx = target.width() / symbol.size.width();
    double sy = target.height() / symbol.size.height();
    QPointF origin = target.topLeft();
    if (symbol.twoDimensional) {
        // The smaller scale fits both ways: a 29-unit symbol in a 100 × 58 target gets scale 2 and
        // starts 21 to the right.
        const double s = std::min(sx, sy);
        origin += QPointF((target.width() - s * symbol.size.width()) / 2, (target.height() - s * symbol.size.height()) / 2);
        sx = sy = s;
    }
    placed.reserve(symbol.bars.size());
    for (const QRectF& bar : symbol.bars)
        placed.emplace_back(origin.x() + bar.x() * sx, origin.y() + bar.y() * sy, bar.width() * sx, bar.height() * sy);
    return placed;
}

void paintBarcode(QPainter& painter, const BarcodeSymbol& symbol, const QRectF& target, const QColor& color) {
    const std::vector<QRectF> bars = placeBars(symbol, target);
    if (bars.empty()) return;
    painter.save();
    // An outline would widen the dark bars and narrow the gaps between them.
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    for (const QRectF& bar : bars) painter.drawRect(bar);
    painter.restore();
}

QImage barcodeImage(BarcodeKind kind, const QString& data, const QSize& size) {
    const BarcodeSymbol symbol = encodeBarcode(kind, data);
    QImage image(size, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, and the bars cover only the dark part.
    image.fill(Qt::white);
    QPainter painter(&image);
    paintBarcode(painter, symbol, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    return image;
}

}  // namespace report
