#include "platform/report/Barcode.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>

#include "platform/report/ReportError.h"

namespace {

int darkPixels(const QImage& image) {
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) ++dark;
    return dark;
}

// The 44 digits of a boleto's bar code.
const QString kBoletoBars = QStringLiteral("23797552000003700003381260007827139500006330");

TEST(Barcode, Interleaved2of5OfABoletoHasTheBarsOfTheSymbology) {
    const report::BarcodeSymbol symbol = report::encodeBarcode(report::BarcodeKind::Interleaved2of5, kBoletoBars);
    // Start (2 bars), 22 digit pairs of 5 bars each, stop (2 bars).
    EXPECT_EQ(symbol.bars.size(), 2u + 22u * 5u + 2u);

    double narrow = 1e9, wide = 0;
    for (const QRectF& bar : symbol.bars) {
        narrow = std::min(narrow, bar.width());
        wide = std::max(wide, bar.width());
    }
    // Wide elements three times the narrow ones; start 4 modules, 9 per digit, stop 5.
    EXPECT_DOUBLE_EQ(wide / narrow, 3.0);
    EXPECT_DOUBLE_EQ(symbol.size.width() / narrow, 4 + 44 * 9 + 5);
    EXPECT_FALSE(symbol.twoDimensional);
}

TEST(Barcode, Interleaved2of5RefusesLettersInPortuguese) {
    try {
        report::encodeBarcode(report::BarcodeKind::Interleaved2of5, QStringLiteral("12A4"));
        FAIL() << "letters must be refused";
    } catch (const report::EReportError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("Não foi possível gerar o código de barras Intercalado 2 de 5 de "
                                                  "\"12A4\": só são aceitos dígitos"));
    }
}

TEST(Barcode, EmptyDataIsRefused) {
    EXPECT_THROW(report::encodeBarcode(report::BarcodeKind::Code128, QString()), report::EReportError);
}

TEST(Barcode, Code128RendersBarsIntoAPicture) {
    const QImage image = report::barcodeImage(report::BarcodeKind::Code128, QStringLiteral("ORBEX-0042"), QSize(400, 80));
    ASSERT_EQ(image.size(), QSize(400, 80));
    const int dark = darkPixels(image);
    EXPECT_GT(dark, 400 * 80 / 5);
    EXPECT_LT(dark, 400 * 80 * 4 / 5);
}

TEST(Barcode, QrCodeOfAShortTextIsAVersionOneSymbolWithAQuietZone) {
    const report::BarcodeSymbol symbol = report::encodeBarcode(report::BarcodeKind::QrCode, QStringLiteral("ORBEX"));
    EXPECT_TRUE(symbol.twoDimensional);
    // Version 1 is 21 modules wide; four light modules on each side.
    EXPECT_EQ(symbol.size, QSizeF(29, 29));
    // The top row of the top-left finder pattern: seven dark modules.
    ASSERT_FALSE(symbol.bars.empty());
    EXPECT_EQ(symbol.bars.front(), QRectF(4, 4, 7, 1));
}

TEST(Barcode, QrCodeKeepsItsModulesSquareInAWideTarget) {
    const QImage image = report::barcodeImage(report::BarcodeKind::QrCode, QStringLiteral("ORBEX"), QSize(290, 145));
    // Scaled to 5 pixels a module and centred: columns outside the 145-pixel square stay white.
    QImage left = image.copy(0, 0, 72, 145);
    EXPECT_EQ(darkPixels(left), 0);
    EXPECT_GT(darkPixels(image), 0);
}

}  // namespace
