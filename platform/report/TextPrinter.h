#pragma once

// Text-mode pages for dot-matrix printers: a page is a grid of lines and columns,
// texts are placed at (line, column), and the document leaves as a text file or
// as a raw job for a printer queue. Nothing here needs Qt Gui.
//
// The grid model:
//  - Lines and columns are 1-based. Line 0 (which some slips write a blank to)
//    lands on line 1. A line past the page's length is a mistake of the caller
//    and raises std::out_of_range; texts may run past the last column and are
//    kept whole (the printer clips or wraps, the text file keeps every field).
//  - Columns belong to the grid of the document's pitch. A text in another pitch
//    (condensed 17 cpi, expanded) starts at its column's place on paper and keeps
//    one grid cell per character, so the text file holds every field at its column.
//  - A later text overlays what an earlier one left under it; with
//    TextWrite::CutRest it also removes what the line held from its column on
//    (the text files of the weighing slips behave so).
//  - Line spacing (6 or 8 lines per inch) belongs to the lines written while it
//    is in force; the line feed after such a line uses it, and lines left empty
//    keep the spacing of the line before them.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace report {

// Characters per inch.
enum class Pitch : std::uint8_t { Cpi10 = 10, Cpi12 = 12, Cpi17 = 17, Cpi20 = 20 };

// A font set of the text printer. Without a pitch the text takes the document's.
struct TextFont {
    std::optional<Pitch> pitch;
    bool bold = false;
    bool expanded = false;  // double width

    static TextFont normal() { return {}; }
    static TextFont boldFont() { return {std::nullopt, true, false}; }
    static TextFont expandedFont() { return {std::nullopt, false, true}; }
    static TextFont condensed(Pitch pitch, bool bold = false) { return {pitch, bold, false}; }
};

enum class TextWrite { Overlay, CutRest };

struct TextPageSetup {
    int lines = 66;
    int columns = 80;
    Pitch pitch = Pitch::Cpi10;
    int linesPerInch = 6;  // 6 or 8
    TextWrite writeMode = TextWrite::Overlay;  // what write() does when not told
};

enum class TextEncoding {
    Windows1252,
    Latin1,
    Utf8,
    // Plain ASCII with accents taken off ("ç" -> "c", "Ã" -> "A"): for printers
    // whose character table is not known.
    Ascii,
};
enum class LineEnd { CrLf, Lf };

struct TextOutputOptions {
    TextEncoding encoding = TextEncoding::Windows1252;
    LineEnd lineEnd = LineEnd::CrLf;
    // false: plain text; every page but the last is filled up with empty lines to
    // the page length and the last page ends at its last written line.
    // true: ESC/P control codes (reset, line spacing, page length, pitch, bold,
    // double width, absolute positions where a line mixes pitches) and a form
    // feed after every page.
    bool printerCodes = false;
};

class TextDocument {
public:
    // Starts with one empty page. Throws std::invalid_argument for a setup
    // without lines or columns or with a spacing other than 6 or 8 per inch.
    explicit TextDocument(TextPageSetup setup = {});

    const TextPageSetup& setup() const { return setup_; }

    // Places a text on the current page. Control characters (line breaks, tabs)
    // become blanks, so one call never writes more than one line.
    void write(int line, int column, const QString& text, TextFont font = {},
               std::optional<TextWrite> mode = std::nullopt);
    // Starts a new page, which becomes the current one.
    void newPage();
    // Line spacing of the lines written from now on (6 or 8 per inch).
    void setLinesPerInch(int linesPerInch);
    int linesPerInch() const { return currentLpi_; }

    int pageCount() const { return static_cast<int>(pages_.size()); }
    int currentPage() const { return pageCount(); }  // 1-based
    // The page's lines up to its last written one, without fonts (1-based page).
    QStringList pageLines(int page) const;
    bool isEmpty() const;

    // The whole document as bytes in the chosen form.
    QByteArray toBytes(const TextOutputOptions& options = {}) const;
    // Writes toBytes() to a file, replacing it. Throws EReportError.
    void saveToFile(const QString& path, const TextOutputOptions& options = {}) const;

private:
    struct Cell {
        char16_t ch = u' ';
        bool written = false;
        bool bold = false;
        bool expanded = false;
        Pitch pitch = Pitch::Cpi10;
    };
    struct Line {
        std::vector<Cell> cells;
        int lpi = 0;  // 0: the page's default
    };
    struct Page {
        std::vector<Line> lines;
    };

    int lastWrittenLine(const Page& page) const;
    void appendPlainLine(QByteArray& out, const Line& line, const TextOutputOptions& options) const;
    void appendPrinterLine(QByteArray& out, const Line& line, const TextOutputOptions& options) const;

    TextPageSetup setup_;
    int currentLpi_;
    std::vector<Page> pages_;
};

// The Windows-1252 byte of a character, if the code page holds it.
std::optional<unsigned char> windows1252Byte(char16_t ch);
// The character of a Windows-1252 byte; the five unassigned bytes read as the
// control codes of the same number.
char16_t windows1252Char(unsigned char byte);

// Encodes a text in the chosen encoding; characters the encoding lacks lose their
// accents, and what still does not fit becomes "?".
QByteArray encodeText(const QString& text, TextEncoding encoding);
// The text of bytes in the chosen encoding (Ascii reads as Latin-1); the five bytes
// Windows-1252 leaves unassigned read as the control codes of the same number.
QString decodeText(const QByteArray& bytes, TextEncoding encoding);
// "São João" -> "Sao Joao"; characters without a plain form become "?".
QString transliterate(const QString& text);

// A raw job for a CUPS queue: `lp -d QUEUE -o raw` with the bytes on its standard
// input, started with an argument list (no shell). `program` is there for tests
// and for machines where lp lives elsewhere.
struct RawPrintJob {
    QString queue;  // empty: the workstation's default destination
    QString title;
    int copies = 1;
    QString program = QStringLiteral("lp");
    int timeoutMs = 60000;
};
// Throws EReportError (Portuguese) when the queue name is not a queue name, the
// program cannot start, it does not finish in time or it refuses the job.
void sendRaw(const QByteArray& data, const RawPrintJob& job);

}  // namespace report
