/*
 * Writes a prepared report straight into PDF bytes, with its text in the standard faces that
 * viewers supply, or gives nothing when some text cannot be set in them. standardFacePdf checks
 * the whole report first, and the Writer relies on that check. Drawing an item appends operators
 * to the page's content, while images go into the file at once as objects of their own. Fonts and
 * images noted along the way are listed in one resources object, so that object is written after
 * the pages. Face metrics and encoded images are shared by all writers in the process, behind a
 * once-flag and a mutex.
 */
#include "platform/report/PdfWriter.h"

#include <QDateTime>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "platform/report/Barcode.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/ReportRender.h"
#include "platform/report/TextPrinter.h"

namespace report {

namespace {

// The three standard families, each with the names of the faces that share its
// widths: the Windows faces the layouts name and their free twins.
enum Family { Sans = 0, Serif = 1, Mono = 2 };

// Names match after trimming and lower-casing. An unlisted family gives -1, which must be turned
// away before faceOf makes a negative index of it.
int familyOf(const QString& family) {
    static const QHash<QString, int> twins = {
        {QStringLiteral("arial"), Sans},           {QStringLiteral("helvetica"), Sans},
        {QStringLiteral("liberation sans"), Sans}, {QStringLiteral("arimo"), Sans},
        {QStringLiteral("times new roman"), Serif}, {QStringLiteral("times"), Serif},
        {QStringLiteral("liberation serif"), Serif}, {QStringLiteral("tinos"), Serif},
        {QStringLiteral("courier new"), Mono},     {QStringLiteral("courier"), Mono},
        {QStringLiteral("liberation mono"), Mono}, {QStringLiteral("cousine"), Mono},
    };
    return twins.value(family.trimmed().toLower(), -1);
}

// Faces are numbered family × 4 + bold × 2 + italic, as the names below stand.
constexpr int kFaces = 12;
// These are standard names that need no embedded font program. The order is tied to faceOf: an
// entry moved here would be measured as one face and shown as another.
constexpr const char* kBaseFonts[kFaces] = {
    "Helvetica",   "Helvetica-Oblique", "Helvetica-Bold", "Helvetica-BoldOblique",
    "Times-Roman", "Times-Italic",      "Times-Bold",     "Times-BoldItalic",
    "Courier",     "Courier-Oblique",   "Courier-Bold",   "Courier-BoldOblique",
};
// Indexed by face / 4, so the order follows Family.
constexpr const char* kMetricTwins[3] = {"Liberation Sans", "Liberation Serif", "Liberation Mono"};

// Bold Times is 1 × 4 + 2 + 0 = 6, "Times-Bold"; bold italic Courier is 11, the last face.
int faceOf(int family, const FontSpec& font) { return family * 4 + (font.bold ? 2 : 0) + (font.italic ? 1 : 0); }

// Advance of each byte of the code page and the vertical metrics, in thousandths
// of the font size, read once from the installed twin of the face. A machine
// without the twin draws through the painter.
struct FaceMetrics {
    std::array<double, 256> widths{};
    double ascent = 0;
    double descent = 0;
    double leading = 0;
    bool valid = false;
};

// The first call for a face measures it and concurrent callers wait for the result. A failed
// attempt also counts as done, so a face found invalid stays invalid until the process ends.
const FaceMetrics& metricsOf(int face) {
    static std::array<FaceMetrics, kFaces> cache;
    static std::array<std::once_flag, kFaces> read;
    std::call_once(read[static_cast<size_t>(face)], [face] {
        const QString twin = QString::fromLatin1(kMetricTwins[face / 4]);
        QFont font(twin);
        font.setBold(face & 2);
        font.setItalic(face & 1);
        font.setHintingPreference(QFont::PreferNoHinting);
        QRawFont raw = QRawFont::fromFont(font);
        // Font matching quietly substitutes another family for one that is not installed, and its
        // widths would misplace every aligned text; the name is therefore compared.
        if (!raw.isValid() || raw.familyName().compare(twin, Qt::CaseInsensitive) != 0) return;
        // At 1000 pixels to the em one pixel is a thousandth of the font size, so an advance of
        // 556 means 5.56 points at size 10.
        raw.setPixelSize(1000);
        // Bytes below 0x20 keep the space put here, which agrees with layOut sending a space for a
        // control character.
        QString codePage(256, QChar(u' '));
        for (int b = 0x20; b < 256; ++b) codePage[b] = QChar(windows1252Char(static_cast<unsigned char>(b)));
        const QList<quint32> glyphs = raw.glyphIndexesForString(codePage);
        // The widths are looked up by byte, so there must be exactly one glyph for each of the 256
        // characters.
        if (glyphs.size() != 256) return;
        const QList<QPointF> advances = raw.advancesForGlyphIndexes(glyphs, QRawFont::UseDesignMetrics);
        if (advances.size() != 256) return;
        FaceMetrics& metrics = cache[static_cast<size_t>(face)];
        for (size_t b = 0; b < 256; ++b) metrics.widths[b] = advances[static_cast<qsizetype>(b)].x();
        metrics.ascent = raw.ascent();
        metrics.descent = raw.descent();
        metrics.leading = raw.leading();
        // Set last, so each early return above leaves the face unusable rather than half measured.
        metrics.valid = true;
    });
    return cache[static_cast<size_t>(face)];
}

bool isLineBreak(QChar ch) { return ch == u'\n' || ch == QChar::LineSeparator || ch == QChar::ParagraphSeparator; }

// Whether the text can be set in a standard face: a known family and every
// character in the code page (control characters print as spaces).
bool textFits(const QString& text, const FontSpec& font) {
    // Empty text passes whatever its font, since drawText returns before it looks up a face.
    if (text.isEmpty()) return true;
    const int family = familyOf(font.family);
    // The family test comes first, as metricsOf would index its arrays with a negative face
    // otherwise.
    if (family < 0 || !metricsOf(faceOf(family, font)).valid) return false;
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        // The Unicode separators are not in the code page, but layOut splits at them and never
        // encodes them.
        if (u < 0x80 || isLineBreak(ch)) continue;
        if (ch.isSurrogate() || !windows1252Byte(u)) return false;
    }
    return true;
}

// One text that does not fit turns the whole report away, so a file never mixes two ways of
// setting text. Boxes, lines and images need no test, and a barcode's text counts only when it is
// shown.
bool reportFits(const PreparedReport& report) {
    for (const PreparedPage& page : report.pages)
        for (const PreparedItem& item : page.items) {
            if (item.kind == ItemKind::Text && (item.richText || !textFits(item.text, item.font))) return false;
            if (item.kind == ItemKind::Barcode && item.barcodeText && !textFits(item.text, item.font)) return false;
        }
    return true;
}

// Numbers as PDF operands: two decimals at most, no trailing zeros.
void putNumber(QByteArray& out, double value, int decimals = 2) {
    // Without this, -0.004 would be rounded and trimmed to "-0".
    if (std::abs(value) < 0.005) value = 0;
    char buffer[40];
    // to_chars ignores the locale, so the decimal separator is a point even where the system
    // writes a comma.
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (error != std::errc()) {
        out += '0';
        return;
    }
    char* last = end;
    // Zeros are trimmed only behind a decimal point: 12.50 becomes 12.5 and 12.00 becomes 12, but
    // a plain 100 must keep its zeros.
    if (std::find(buffer, end, '.') != end) {
        while (last[-1] == '0') --last;
        if (last[-1] == '.') --last;
    }
    out.append(buffer, last - buffer);
}

// Every number is followed by a space, so callers append the operator directly; one who needs no
// space at the end chops it.
void putNumbers(QByteArray& out, std::initializer_list<double> values) {
    for (const double value : values) {
        putNumber(out, value);
        out += ' ';
    }
}

// A literal string: the code page's bytes with the three special ones escaped.
void putString(QByteArray& out, const QByteArray& bytes) {
    out += '(';
    for (const char c : bytes) {
        // An unescaped parenthesis or backslash could end the string early or swallow the next
        // byte. Control characters do not arrive here, as layOut has made spaces of them.
        if (c == '(' || c == ')' || c == '\\') out += '\\';
        out += c;
    }
    out += ')';
}

// A text string of the document's information: UTF-16 with its byte-order mark.
QByteArray textString(const QString& text) {
    QByteArray hex("<FEFF");
    // The added 0x10000 forces five hex digits and mid(1) drops the first, which keeps leading
    // zeros: 'A' goes 10041 to 0041.
    for (const QChar ch : text) hex += QByteArray::number(ch.unicode() | 0x10000, 16).mid(1).toUpper();
    return hex + '>';
}

QByteArray deflate(const QByteArray& data) {
    // qCompress prefixes the length in four bytes; the rest is a zlib stream.
    return qCompress(data, 6).mid(4);
}

struct TextLine {
    QByteArray bytes;
    double width = 0;  // in points
};

// Colours and line width as the page last set them, so an unchanged one is not
// sent again.
struct GraphicState {
    // These defaults equal the state in which PDF starts every page: black fill, black stroke,
    // width 1. Black text on a fresh page therefore needs no colour operator.
    QRgb fill = qRgb(0, 0, 0);
    QRgb stroke = qRgb(0, 0, 0);
    double lineWidth = 1;
};

// Serves one report and one call of write. Objects may be numbered long before they are written,
// but their bytes follow one another in out_, so one must be finished before the next begins.
class Writer {
public:
    explicit Writer(const PreparedReport& report) : report_(report) {
        pageHeight_ = report.pageSizePoints().height();
    }

    QByteArray write();

private:
    // Reserves a number, starting at 1, so that other objects can refer to it ahead of its
    // content. Each reserved number must later pass through beginObject, or its entry in the
    // cross-reference table stays 0.
    int newObject() {
        offsets_.push_back(0);
        return static_cast<int>(offsets_.size());
    }
    void beginObject(int number) {
        // The offset must be that of the object's first byte, so it is taken before the header is
        // appended.
        offsets_[static_cast<size_t>(number - 1)] = out_.size();
        out_ += QByteArray::number(number) + " 0 obj\n";
    }
    void writeStream(int number, const QByteArray& dictionary, const QByteArray& data);
    int imageObject(const QImage& image);

    void drawItem(const PreparedItem& item);
    void drawText(const QRectF& rect, Qt::Alignment alignment, bool wrap, const QString& text, const FontSpec& font,
                  const QColor& color);
    std::vector<TextLine> layOut(const QString& text, const FontSpec& font, const FaceMetrics& metrics, double wrapWidth) const;
    void drawFrame(const PreparedItem& item, const QRectF& rect);
    void fillRect(const QRectF& rect, const QColor& color);
    void line(const QPointF& from, const QPointF& to, double width, const QColor& color);
    void setFill(const QColor& color);
    void setStroke(const QColor& color, double width);
    void putRect(const QRectF& rect) {
        // PDF measures y upwards from the foot of the page and wants the lower corner: on a page
        // 842 high, a rectangle with top 100 and height 50 starts at 842 - 150 = 692.
        putNumbers(c_, {rect.x(), pageHeight_ - rect.bottom(), rect.width(), rect.height()});
    }
    double y(double top) const { return pageHeight_ - top; }

    // Held by reference, so the report must outlive the writer; its images also keep their cache
    // keys valid meanwhile.
    const PreparedReport& report_;
    double pageHeight_ = 0;
    QByteArray out_;
    std::vector<qint64> offsets_;  // of each object, by number - 1
    QByteArray c_;                 // the content of the page being written
    GraphicState state_;
    // Marked by drawText and read by write once all pages are done.
    std::array<bool, kFaces> usedFaces_{};
    std::unordered_map<qint64, int> imageIndex_;  // QImage::cacheKey → /ImN
    std::vector<int> imageObjects_;
};

void Writer::writeStream(int number, const QByteArray& dictionary, const QByteArray& data) {
    beginObject(number);
    // The length counts the data alone, not the line break added before endstream.
    out_ += "<<" + dictionary + " /Length " + QByteArray::number(data.size()) + ">>\nstream\n";
    out_ += data;
    out_ += "\nendstream\nendobj\n";
}

// An image's streams as a file holds them: the deflated colour samples and, for a
// translucent one, the deflated opacity. Encoding is most of a small file's work
// (a bank's logo on every boleto), and an image whose data does not change keeps
// its cache key, so the streams are encoded once per process and copied into every
// file that draws it. The cache keeps a few megabytes at most: past that it starts
// again, so pictures drawn once do not pile up.
struct EncodedImage {
    QByteArray size;  // " /Width w /Height h"
    QByteArray rgb;
    QByteArray alpha;  // empty when opaque
};

EncodedImage encodeImage(const QImage& image) {
    // This format keeps colour unmultiplied by opacity, as the separate colour and mask streams
    // need.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    const int width = argb.width();
    const int height = argb.height();
    // The product is widened first: 30000 × 30000 × 3 is 2.7 thousand million, beyond an int.
    QByteArray rgb(qsizetype(width) * height * 3, Qt::Uninitialized);
    QByteArray alpha;
    // Asks whether the format has an alpha channel, not whether a pixel uses it, so a fully opaque
    // picture in such a format still gets a mask.
    const bool translucent = image.hasAlphaChannel();
    if (translucent) alpha.resize(qsizetype(width) * height);
    char* pixel = rgb.data();
    char* opacity = alpha.data();
    for (int row = 0; row < height; ++row) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(row));
        for (int column = 0; column < width; ++column) {
            const QRgb value = line[column];
            *pixel++ = static_cast<char>(qRed(value));
            *pixel++ = static_cast<char>(qGreen(value));
            *pixel++ = static_cast<char>(qBlue(value));
            if (translucent) *opacity++ = static_cast<char>(qAlpha(value));
        }
    }
    EncodedImage encoded;
    encoded.size = " /Width " + QByteArray::number(width) + " /Height " + QByteArray::number(height);
    encoded.rgb = deflate(rgb);
    if (translucent) encoded.alpha = deflate(alpha);
    return encoded;
}

// The lock is released while encoding, so a large picture does not hold up other threads. Two
// threads may then encode the same image, which costs time but gives equal streams.
EncodedImage encodedImage(const QImage& image) {
    static std::mutex guard;
    static std::unordered_map<qint64, EncodedImage> cache;
    static qsizetype cachedBytes = 0;
    constexpr qsizetype kCacheBytes = 8 * 1024 * 1024;
    {
        const std::lock_guard lock(guard);
        const auto known = cache.find(image.cacheKey());
        if (known != cache.end()) return known->second;
    }
    EncodedImage encoded = encodeImage(image);
    const qsizetype bytes = encoded.rgb.size() + encoded.alpha.size();
    const std::lock_guard lock(guard);
    // With 7 MiB held, a new 2 MiB image empties the cache and is then kept alone.
    if (cachedBytes + bytes > kCacheBytes) {
        cache.clear();
        cachedBytes = 0;
    }
    // Streams above the limit are returned without being kept. The size is added only if the entry
    // is new, or an image encoded by two threads at once would be counted twice.
    if (bytes <= kCacheBytes && cache.emplace(image.cacheKey(), encoded).second) cachedBytes += bytes;
    return encoded;
}

// Returns the number in the image's /Im name, not its object number. A picture drawn on many pages
// is written at its first use and named again afterwards.
int Writer::imageObject(const QImage& image) {
    const auto known = imageIndex_.find(image.cacheKey());
    if (known != imageIndex_.end()) return known->second;
    const EncodedImage encoded = encodedImage(image);
    QByteArray mask;
    if (!encoded.alpha.isEmpty()) {
        // The mask is a complete object of its own and must be in out_ before the image object
        // begins.
        const int maskObject = newObject();
        writeStream(maskObject,
                    "/Type /XObject /Subtype /Image" + encoded.size + " /ColorSpace /DeviceGray /BitsPerComponent 8 /Filter /FlateDecode",
                    encoded.alpha);
        mask = " /SMask " + QByteArray::number(maskObject) + " 0 R";
    }
    const int object = newObject();
    writeStream(object,
                "/Type /XObject /Subtype /Image" + encoded.size + " /ColorSpace /DeviceRGB /BitsPerComponent 8 /Filter /FlateDecode" + mask,
                encoded.rgb);
    imageObjects_.push_back(object);
    // Taken after the push, so names start at /Im1, as write lists them.
    const int index = static_cast<int>(imageObjects_.size());
    imageIndex_.emplace(image.cacheKey(), index);
    return index;
}

void Writer::setFill(const QColor& color) {
    const QRgb rgb = color.rgb();
    // The remembered colour and the operators in c_ must change together; updating one alone would
    // leave later items in the wrong colour.
    if (rgb == state_.fill) return;
    state_.fill = rgb;
    // Three decimals, because one step in 255 is only about 0.004: level 128 becomes 0.502.
    putNumber(c_, qRed(rgb) / 255.0, 3);
    c_ += ' ';
    putNumber(c_, qGreen(rgb) / 255.0, 3);
    c_ += ' ';
    putNumber(c_, qBlue(rgb) / 255.0, 3);
    c_ += " rg\n";
}

void Writer::setStroke(const QColor& color, double width) {
    const QRgb rgb = color.rgb();
    if (rgb != state_.stroke) {
        state_.stroke = rgb;
        putNumber(c_, qRed(rgb) / 255.0, 3);
        c_ += ' ';
        putNumber(c_, qGreen(rgb) / 255.0, 3);
        c_ += ' ';
        putNumber(c_, qBlue(rgb) / 255.0, 3);
        c_ += " RG\n";
    }
    // The finest rule the printers resolve, as the painter draws a hairline.
    width = std::max(width, 72.0 / 600);
    // Compared after the lower limit is applied, so widths 0 and 0.1 both count as 0.12 and the
    // second sends nothing.
    if (width != state_.lineWidth) {
        state_.lineWidth = width;
        putNumber(c_, width, 3);
        c_ += " w\n";
    }
}

void Writer::fillRect(const QRectF& rect, const QColor& color) {
    // An invalid or fully transparent colour means no background, and the remembered fill stays as
    // it was.
    if (!color.isValid() || color.alpha() == 0) return;
    setFill(color);
    putRect(rect);
    c_ += "re f\n";
}

void Writer::line(const QPointF& from, const QPointF& to, double width, const QColor& color) {
    setStroke(color, width);
    putNumbers(c_, {from.x(), y(from.y())});
    c_ += "m ";
    putNumbers(c_, {to.x(), y(to.y())});
    c_ += "l S\n";
}

void Writer::drawFrame(const PreparedItem& item, const QRectF& r) {
    if (item.frame == FrameNone) return;
    if (item.frame & FrameLeft) line(r.topLeft(), r.bottomLeft(), item.lineWidth, item.color);
    if (item.frame & FrameTop) line(r.topLeft(), r.topRight(), item.lineWidth, item.color);
    if (item.frame & FrameRight) line(r.topRight(), r.bottomRight(), item.lineWidth, item.color);
    if (item.frame & FrameBottom) line(r.bottomLeft(), r.bottomRight(), item.lineWidth, item.color);
}

// The lines of a text: its own line breaks, and with word wrap the breaks the
// report engine measured the item's height with (the same layout on the same
// fine raster), so the page holds exactly the lines the band made room for.
std::vector<TextLine> Writer::layOut(const QString& text, const FontSpec& font, const FaceMetrics& metrics,
                                     double wrapWidth) const {
    const double unit = font.size / 1000;
    // Turns characters into code page bytes and adds up the widths of those same bytes, so
    // alignment matches what is shown. For text that textFits accepted, the '?' is never needed.
    auto encode = [&](QStringView part) {
        TextLine line;
        line.bytes.reserve(part.size());
        double width = 0;
        for (const QChar ch : part) {
            const char16_t u = ch.unicode();
            unsigned char byte = ' ';
            if (u >= 0x20 && u < 0x80) {
                byte = static_cast<unsigned char>(u);
            } else if (u >= 0x80) {
                byte = windows1252Byte(u).value_or('?');
            }
            line.bytes += static_cast<char>(byte);
            width += metrics.widths[byte];
        }
        line.width = width * unit;
        return line;
    };
    std::vector<TextLine> lines;
    qsizetype start = 0;
    // Runs one step past the end so that the last paragraph is closed by the same code: "A\n"
    // gives two lines, the second empty.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !isLineBreak(text[i])) continue;
        QStringView paragraph = QStringView(text).mid(start, i - start);
        // In a "\r\n" break the first character would otherwise print as a space and shift aligned
        // text.
        if (paragraph.endsWith(u'\r')) paragraph.chop(1);
        start = i + 1;
        // A negative width means no wrapping. An empty paragraph still gives a line, as it takes
        // up height.
        if (wrapWidth < 0 || paragraph.isEmpty()) {
            lines.push_back(encode(paragraph));
            continue;
        }
        // One pixel is enough, since the layout takes only the resolution from it: 720 dots per
        // inch, rounded to 28346 per metre.
        static const QImage reference = [] {
            QImage image(1, 1, QImage::Format_RGB32);
            const int dotsPerMeter = static_cast<int>(std::lround(720 / 0.0254));
            image.setDotsPerMeterX(dotsPerMeter);
            image.setDotsPerMeterY(dotsPerMeter);
            return image;
        }();
        constexpr double pixelsPerPoint = 720.0 / 72.0;
        // The views cut from this string below need it alive until they are encoded.
        const QString owned = paragraph.toString();
        QTextLayout layout(owned, font.toQFont(), &reference);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine wrapped = layout.createLine(); wrapped.isValid(); wrapped = layout.createLine()) {
            // The layout works in the raster's pixels: 200 points are 2000 of them.
            wrapped.setLineWidth(wrapWidth * pixelsPerPoint);
            // Spaces left at the wrapping point are cut, as their width would push right-aligned
            // and centred lines to the left.
            QStringView part = QStringView(owned).mid(wrapped.textStart(), wrapped.textLength());
            while (part.endsWith(u' ')) part.chop(1);
            lines.push_back(encode(part));
        }
        layout.endLayout();
    }
    return lines;
}

// What the painter does with a text in a rectangle: lines stacked with the face's
// leading between them, aligned in both directions, and clipped to the rectangle
// only when they overflow it.
void Writer::drawText(const QRectF& r, Qt::Alignment alignment, bool wrap, const QString& text, const FontSpec& font,
                      const QColor& color) {
    // Must precede the face lookup: empty text passes the check with any font, even one whose
    // family gives -1.
    if (text.isEmpty()) return;
    const int face = faceOf(familyOf(font.family), font);
    const FaceMetrics& metrics = metricsOf(face);
    usedFaces_[static_cast<size_t>(face)] = true;
    const double unit = font.size / 1000;
    const std::vector<TextLine> lines = layOut(text, font, metrics, wrap ? r.width() : -1);
    const double lineHeight = (metrics.ascent + metrics.descent) * unit;
    const double leading = metrics.leading * unit;
    // The leading lies between lines only: three lines take three heights and two leadings.
    const double total = static_cast<double>(lines.size()) * (lineHeight + leading) - leading;
    double top = r.top();
    if (alignment & Qt::AlignBottom)
        top = r.bottom() - total;
    else if (alignment & Qt::AlignVCenter)
        top = r.top() + (r.height() - total) / 2;
    double widest = 0;
    for (const TextLine& l : lines) widest = std::max(widest, l.width);

    // The hundredth of a point keeps rounding alone from causing a clip.
    const bool clip = widest > r.width() + 0.01 || total > r.height() + 0.01;
    // Copied before "q" because the closing "Q" returns the viewer to these colours. state_ has to
    // go back with it, or setFill would later skip a colour the viewer no longer has.
    const GraphicState outside = state_;
    if (clip) {
        c_ += "q ";
        putRect(r);
        c_ += "re W n\n";
    }
    setFill(color);
    c_ += "BT /F" + QByteArray::number(face) + ' ';
    putNumber(c_, font.size);
    c_ += " Tf\n";
    // Td moves relative to the start of the line shown before, so that position is carried along.
    double penX = 0;
    double penY = 0;
    std::vector<std::pair<double, double>> starts;  // of each line, for the underline
    for (size_t i = 0; i < lines.size(); ++i) {
        const TextLine& l = lines[i];
        double x = r.left();
        if (alignment & Qt::AlignRight)
            x = r.right() - l.width;
        else if (alignment & Qt::AlignHCenter)
            x = r.left() + (r.width() - l.width) / 2;
        // Down from the top by whole lines and one ascent, then turned into PDF's upward y.
        const double baseline = y(top + static_cast<double>(i) * (lineHeight + leading) + metrics.ascent * unit);
        starts.emplace_back(x, baseline);
        // The pen stays where it was, so the next move spans the gap: with baselines 700, 688
        // (empty) and 676, it goes down 24.
        if (l.bytes.isEmpty()) continue;
        putNumbers(c_, {x - penX, baseline - penY});
        c_ += "Td ";
        putString(c_, l.bytes);
        c_ += " Tj\n";
        penX = x;
        penY = baseline;
    }
    c_ += "ET\n";
    // Drawn after ET, since a path may not be built inside a text object, and before Q, so that it
    // is clipped with the text.
    if (font.underline) {
        // The standard faces' underline: a twentieth of the size, a tenth below the baseline.
        for (size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].width <= 0) continue;
            // The bar spans 125 to 75 thousandths below the baseline: at size 12, from 1.5 to 0.9
            // points under it.
            putNumbers(c_, {starts[i].first, starts[i].second - 125 * unit, lines[i].width, 50 * unit});
            c_ += "re f\n";
        }
    }
    if (clip) {
        c_ += "Q\n";
        state_ = outside;
    }
}

void Writer::drawItem(const PreparedItem& item) {
    switch (item.kind) {
    case ItemKind::Box:
        fillRect(item.rect, item.background);
        // Tested here because setStroke raises a zero width to a hairline, which would outline a
        // box meant to have none.
        if (item.lineWidth > 0) {
            setStroke(item.color, item.lineWidth);
            putRect(item.rect);
            c_ += "re S\n";
        }
        return;
    case ItemKind::Line:
        // Runs corner to corner, so a rectangle of zero height gives a horizontal rule.
        line(item.rect.topLeft(), item.rect.bottomRight(), item.lineWidth, item.color);
        return;
    case ItemKind::Text: {
        fillRect(item.rect, item.background);
        // Text keeps a point away from a framed side, so the rule does not touch it.
        const QRectF textRect =
            item.rect.adjusted(item.frame & FrameLeft ? 1.0 : 0, 0, item.frame & FrameRight ? -1.0 : 0, 0);
        drawText(textRect, item.alignment, item.wordWrap, item.text, item.font, item.color);
        // Drawn last and on the full rectangle, so neither background nor text covers the rule.
        drawFrame(item, item.rect);
        return;
    }
    case ItemKind::Image: {
        if (item.image.isNull()) return;
        const QRectF r = item.keepAspect ? fitKeepingAspect(QSizeF(item.image.size()), item.rect) : item.rect;
        // This may append objects to out_ in the middle of a page, which works because the page's
        // own content is still gathered apart in c_.
        const int index = imageObject(item.image);
        c_ += "q ";
        // An image fills a unit square; the matrix stretches it to the rectangle and moves it to
        // the lower left corner. No colour or width changes before Q, so state_ stays true.
        putNumbers(c_, {r.width(), 0, 0, r.height(), r.x(), y(r.bottom())});
        c_ += "cm /Im" + QByteArray::number(index) + " Do Q\n";
        return;
    }
    case ItemKind::Barcode: {
        if (!item.barcode) return;
        QRectF r = item.rect;
        if (item.barcodeText) {
            // Computed before the height of r is cut, as it hangs from the bottom. In an item 50
            // high the bars take 39, a gap 1 and the text 10.
            const QRectF textRect(r.left(), r.bottom() - r.height() * 0.2, r.width(), r.height() * 0.2);
            r.setHeight(r.height() * 0.78);
            drawText(textRect, Qt::AlignHCenter | Qt::AlignVCenter, false, item.text, item.font, item.color);
        }
        const std::vector<QRectF> bars = placeBars(*item.barcode, r);
        if (bars.empty()) return;
        setFill(item.color);
        // All bars form one path with a single fill, which keeps the content short.
        for (const QRectF& bar : bars) {
            putRect(bar);
            c_ += "re\n";
        }
        c_ += "f\n";
        return;
    }
    }
}

QByteArray Writer::write() {
    out_.reserve(64 * 1024);
    // The four bytes above 127 in the second line mark the file as binary for programs that
    // transfer it.
    out_ += "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    // Reserved first, as every page names the tree and the resources, both written only after the
    // pages.
    const int catalog = newObject();
    const int pageTree = newObject();
    const int resources = newObject();
    const int information = newObject();
    const QSizeF paper = report_.pageSizePoints();
    QByteArray mediaBox = "[0 0 ";
    putNumbers(mediaBox, {paper.width(), paper.height()});
    // Drops the space putNumbers leaves, before the bracket closes.
    mediaBox.chop(1);
    mediaBox += ']';

    std::vector<int> pageObjects;
    // A report without pages still makes a file with one blank page, as a viewer
    // and the merge need one.
    const size_t pageCount = std::max<size_t>(report_.pages.size(), 1);
    for (size_t p = 0; p < pageCount; ++p) {
        c_.clear();
        // Each page's content starts from PDF's defaults, whatever the page before had set.
        state_ = GraphicState();
        if (p < report_.pages.size())
            for (const PreparedItem& item : report_.pages[p].items) drawItem(item);
        // Numbered and begun only after the items are drawn, since those may write image objects.
        const int content = newObject();
        writeStream(content, "/Filter /FlateDecode", deflate(c_));
        const int page = newObject();
        beginObject(page);
        // Media box and resources stand on the page itself, directly under the tree's root.
        // pagesStandAlone in the merge looks for exactly this before it takes its quick road;
        // inherited entries would lose that.
        out_ += "<</Type /Page /Parent " + QByteArray::number(pageTree) + " 0 R /MediaBox " + mediaBox +
                " /Resources " + QByteArray::number(resources) + " 0 R /Contents " + QByteArray::number(content) +
                " 0 R>>\nendobj\n";
        pageObjects.push_back(page);
    }

    QByteArray fonts;
    for (int face = 0; face < kFaces; ++face) {
        if (!usedFaces_[static_cast<size_t>(face)]) continue;
        const int object = newObject();
        beginObject(object);
        // The encoding must match the code page bytes layOut produced, or accented letters would
        // show as others.
        out_ += QByteArray("<</Type /Font /Subtype /Type1 /BaseFont /") + kBaseFonts[face] +
                " /Encoding /WinAnsiEncoding>>\nendobj\n";
        fonts += " /F" + QByteArray::number(face) + ' ' + QByteArray::number(object) + " 0 R";
    }
    QByteArray images;
    for (size_t i = 0; i < imageObjects_.size(); ++i)
        images += " /Im" + QByteArray::number(i + 1) + ' ' + QByteArray::number(imageObjects_[i]) + " 0 R";
    beginObject(resources);
    out_ += "<</ProcSet [/PDF /Text /ImageB /ImageC] /Font <<" + fonts + ">> /XObject <<" + images + ">>>>\nendobj\n";

    beginObject(pageTree);
    out_ += "<</Type /Pages /Count " + QByteArray::number(pageObjects.size()) + " /Kids [";
    for (const int page : pageObjects) out_ += QByteArray::number(page) + " 0 R ";
    out_ += "]>>\nendobj\n";

    beginObject(catalog);
    out_ += "<</Type /Catalog /Pages " + QByteArray::number(pageTree) + " 0 R>>\nendobj\n";

    beginObject(information);
    out_ += "<</Title " + textString(report_.title) + " /Creator " + textString(QStringLiteral("Orbex")) +
            " /CreationDate (D:" + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() +
            "Z)>>\nendobj\n";

    // Taken before the table is appended, as startxref must point at its first byte.
    const qint64 xref = out_.size();
    out_ += "xref\n0 " + QByteArray::number(offsets_.size() + 1) + "\n0000000000 65535 f \n";
    // Each entry must be exactly 20 bytes, with the space before the line break, since readers
    // jump to entries by number. The header takes 15 bytes, so the first object written gets
    // 0000000015.
    for (const qint64 offset : offsets_) out_ += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    // The size counts the free entry for object 0 as well, hence the added one.
    out_ += "trailer\n<</Size " + QByteArray::number(offsets_.size() + 1) + " /Root " + QByteArray::number(catalog) +
            " 0 R /Info " + QByteArray::number(information) + " 0 R>>\nstartxref\n" + QByteArray::number(xref) +
            "\n%%EOF\n";
    return out_;
}

}  // namespace

// An empty result means the report needs another way of drawing. The check covers every page
// before a byte is written, and Writer must not be used without it, as it looks up faces
// unchecked.
std::optional<QByteArray> standardFacePdf(const PreparedReport& report) {
    if (!reportFits(report)) return std::nullopt;
    return Writer(report).write();
}

}  // namespace report
