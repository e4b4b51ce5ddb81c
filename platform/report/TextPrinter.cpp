/*
 * Holds text pages as grids of cells and turns them into bytes for a file or a printer queue.
 * write() puts characters with their font into the cells of the last page; toBytes() later walks
 * the pages and emits plain lines or ESC/P sequences, encoding characters on the way out, so the
 * grid itself stays in UTF-16. saveToFile() stores those bytes, while sendRaw() hands a given byte
 * array to the print program and knows nothing of documents. Earlier pages cannot be written
 * again, so a page must be finished before newPage() is called.
 */
#include "platform/report/TextPrinter.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/report/ReportError.h"

namespace report {

namespace {

constexpr char kEsc = '\x1b';

// Windows-1252 differs from Latin-1 only in 0x80..0x9F, where it places
// typographic characters instead of control codes.
struct Cp1252Extra {
    char16_t unicode;
    unsigned char byte;
};
// The bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D have no entry: a search by byte for one of them finds
// nothing, and windows1252Char() then returns the number itself.
constexpr Cp1252Extra kCp1252Extras[] = {
    {0x20AC, 0x80}, {0x201A, 0x82}, {0x0192, 0x83}, {0x201E, 0x84}, {0x2026, 0x85}, {0x2020, 0x86},
    {0x2021, 0x87}, {0x02C6, 0x88}, {0x2030, 0x89}, {0x0160, 0x8A}, {0x2039, 0x8B}, {0x0152, 0x8C},
    {0x017D, 0x8E}, {0x2018, 0x91}, {0x2019, 0x92}, {0x201C, 0x93}, {0x201D, 0x94}, {0x2022, 0x95},
    {0x2013, 0x96}, {0x2014, 0x97}, {0x02DC, 0x98}, {0x2122, 0x99}, {0x0161, 0x9A}, {0x203A, 0x9B},
    {0x0153, 0x9C}, {0x017E, 0x9E}, {0x0178, 0x9F},
};

// Plain forms of the few characters that Unicode decomposition does not reach.
QString plainFormOf(char16_t ch) {
    switch (ch) {
    case 0x00BA: return QStringLiteral("o");   // º
    case 0x00AA: return QStringLiteral("a");   // ª
    case 0x00B0: return QStringLiteral("o");   // °
    case 0x2013: case 0x2014: return QStringLiteral("-");
    case 0x2018: case 0x2019: case 0x201A: return QStringLiteral("'");
    case 0x201C: case 0x201D: case 0x201E: return QStringLiteral("\"");
    case 0x2026: return QStringLiteral("...");
    case 0x00A0: return QStringLiteral(" ");
    case 0x00C6: return QStringLiteral("AE");
    case 0x00E6: return QStringLiteral("ae");
    case 0x00DF: return QStringLiteral("ss");
    case 0x20AC: return QStringLiteral("EUR");
    // An empty result means "no special form" and sends plainChar() on to the decomposition.
    default: return {};
    }
}

// Returns ASCII only, possibly more than one character. "ç" decomposes into "c" and a combining
// cedilla, the mark is dropped and "c" remains; "×" has no ASCII part and gives "?".
QString plainChar(QChar ch) {
    if (ch.unicode() < 0x80) return QString(ch);
    const QString special = plainFormOf(ch.unicode());
    if (!special.isEmpty()) return special;
    QString out;
    for (QChar part : QString(ch).normalized(QString::NormalizationForm_D)) {
        if (part.category() == QChar::Mark_NonSpacing) continue;
        out += part.unicode() < 0x80 ? part : QChar(u'?');
    }
    // Nothing is left when the character was itself a combining mark; the "?" keeps it from
    // vanishing.
    return out.isEmpty() ? QStringLiteral("?") : out;
}

// A character the encoding holds goes out directly; the cases that break fall through to the plain
// form below. That form may be longer than one byte: the euro sign gives one byte in Windows-1252
// but the three letters "EUR" in Latin-1.
void appendEncodedChar(QByteArray& out, QChar ch, TextEncoding encoding) {
    switch (encoding) {
    case TextEncoding::Utf8:
        out += QString(ch).toUtf8();
        return;
    case TextEncoding::Latin1:
        if (ch.unicode() <= 0xFF) {
            out += static_cast<char>(ch.unicode());
            return;
        }
        break;
    case TextEncoding::Windows1252:
        if (auto byte = windows1252Byte(ch.unicode())) {
            out += static_cast<char>(*byte);
            return;
        }
        break;
    case TextEncoding::Ascii:
        break;
    }
    // plainChar() yields only ASCII, so this conversion loses nothing.
    out += plainChar(ch).toLatin1();
}

QChar sanitized(QChar ch) {
    // Control characters (C0 and C1) would move the print head or reach the
    // printer as commands; a surrogate half cannot stand alone in one cell.
    const char16_t u = ch.unicode();
    if (u < 0x20 || (u >= 0x7F && u < 0xA0) || ch.isSurrogate()) return QChar(u' ');
    return ch;
}

QByteArray lineEndBytes(LineEnd lineEnd) { return lineEnd == LineEnd::CrLf ? QByteArray("\r\n") : QByteArray("\n"); }

// ESC/P pitch selection: 10 and 12 cpi directly, 17 and 20 cpi as the condensed
// forms of 10 and 12. Always sent as a pair so the printer's state is known.
QByteArray pitchCodes(Pitch pitch) {
    // ESC P selects 10 cpi and ESC M 12 cpi; the byte 0x0F switches condensed printing on and 0x12
    // switches it off. Sending just one half would leave the other as the previous text set it.
    switch (pitch) {
    case Pitch::Cpi10: return QByteArray("\x1bP\x12");
    case Pitch::Cpi12: return QByteArray("\x1bM\x12");
    case Pitch::Cpi17: return QByteArray("\x1bP\x0f");
    case Pitch::Cpi20: return QByteArray("\x1bM\x0f");
    }
    return {};
}

// ESC 0 sets 1/8 inch and ESC 2 sets 1/6 inch. The literals are split because a hex escape takes
// in every hex digit after it: in one piece, the "0" would become part of the escape. The bold
// codes with "E" and "F" are split for the same reason.
QByteArray spacingCode(int lpi) { return lpi == 8 ? QByteArray("\x1b" "0") : QByteArray("\x1b" "2"); }

}  // namespace

QString transliterate(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (QChar ch : text) out += plainChar(ch);
    return out;
}

std::optional<unsigned char> windows1252Byte(char16_t ch) {
    // Below 0x80 and from 0xA0 to 0xFF the code page agrees with Unicode, so the table is searched
    // just for the rest.
    if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF)) return static_cast<unsigned char>(ch);
    for (const auto& extra : kCp1252Extras)
        if (extra.unicode == ch) return extra.byte;
    return std::nullopt;
}

char16_t windows1252Char(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F)
        for (const auto& extra : kCp1252Extras)
            if (extra.byte == byte) return extra.unicode;
    return byte;
}

QByteArray encodeText(const QString& text, TextEncoding encoding) {
    QByteArray out;
    out.reserve(text.size());
    if (encoding == TextEncoding::Utf8) return text.toUtf8();
    // Plain ASCII is the same byte in every encoding: most bank and printer files are
    // nothing else, so they skip the per-character lookup.
    qsizetype i = 0;
    // The buffer gets its full size first because the loop stores through a raw pointer. The loop
    // stops at the first non-ASCII character: for "São" it copies "S" and leaves i at 1.
    out.resize(text.size());
    char* destino = out.data();
    for (; i < text.size() && text[i].unicode() < 0x80; ++i) destino[i] = static_cast<char>(text[i].unicode());
    if (i == text.size()) return out;
    // Cuts off the part the loop did not fill, so the slower path appends right after the ASCII
    // prefix.
    out.truncate(i);
    for (; i < text.size(); ++i) appendEncodedChar(out, text[i], encoding);
    return out;
}

QString decodeText(const QByteArray& bytes, TextEncoding encoding) {
    if (encoding == TextEncoding::Utf8) return QString::fromUtf8(bytes);
    // These encodings use one byte per character, so the text is as long as the input and can be
    // filled in place.
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* destino = out.data();
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        *destino++ = QChar(encoding == TextEncoding::Windows1252 ? windows1252Char(byte) : char16_t(byte));
    }
    return out;
}

TextDocument::TextDocument(TextPageSetup setup) : setup_(setup), currentLpi_(setup.linesPerInch) {
    if (setup_.lines < 1 || setup_.columns < 1)
        throw std::invalid_argument("TextDocument: a page needs at least one line and one column");
    if (setup_.linesPerInch != 6 && setup_.linesPerInch != 8)
        throw std::invalid_argument("TextDocument: line spacing must be 6 or 8 lines per inch");
    // There is at least one page from here on, which write() relies on when it takes
    // pages_.back().
    pages_.emplace_back();
}

void TextDocument::setLinesPerInch(int linesPerInch) {
    if (linesPerInch != 6 && linesPerInch != 8)
        throw std::invalid_argument("TextDocument: line spacing must be 6 or 8 lines per inch");
    currentLpi_ = linesPerInch;
}

void TextDocument::newPage() { pages_.emplace_back(); }

void TextDocument::write(int line, int column, const QString& text, TextFont font, std::optional<TextWrite> mode) {
    line = std::max(line, 1);
    column = std::max(column, 1);
    // Checked before the page is touched, so a rejected call leaves the document as it was.
    if (line > setup_.lines)
        throw std::out_of_range("TextDocument: line " + std::to_string(line) + " is past the page's " +
                                std::to_string(setup_.lines) + " lines");
    Page& page = pages_.back();
    // Lines come into being when first needed, so a page's vector may be shorter than
    // setup_.lines. Code that reads a page by line number has to compare with the vector's size.
    if (static_cast<int>(page.lines.size()) < line) page.lines.resize(static_cast<size_t>(line));
    Line& target = page.lines[static_cast<size_t>(line - 1)];
    // Spacing is kept per line, not per text: the last write to a line decides it. Lines that were
    // only created by the resize above keep 0.
    target.lpi = currentLpi_;
    // A line takes its fields one by one: room for the page's width at once.
    if (target.cells.capacity() < static_cast<size_t>(setup_.columns)) target.cells.reserve(static_cast<size_t>(setup_.columns));

    const size_t start = static_cast<size_t>(column - 1);
    // With "ABCDEFGH" on the line, writing "XY" at column 3 gives start 2. CutRest shortens the
    // line to "AB" and the result is "ABXY"; Overlay leaves the tail and gives "ABXYEFGH".
    if (mode.value_or(setup_.writeMode) == TextWrite::CutRest && target.cells.size() > start)
        target.cells.resize(start);
    // Grows the line, never shrinks it. Cells between the old end and the new text stay unwritten
    // blanks, which is how the output tells a gap from a blank that was written.
    if (target.cells.size() < start + static_cast<size_t>(text.size()))
        target.cells.resize(start + static_cast<size_t>(text.size()));

    // The document's pitch is resolved now, so written cells always carry a definite pitch.
    const Pitch pitch = font.pitch.value_or(setup_.pitch);
    for (qsizetype i = 0; i < text.size(); ++i) {
        Cell& cell = target.cells[start + static_cast<size_t>(i)];
        cell.ch = sanitized(text[i]).unicode();
        // Set for blanks as well: a text of spaces alone makes its line count as written.
        cell.written = true;
        cell.bold = font.bold;
        cell.expanded = font.expanded;
        cell.pitch = pitch;
    }
}

int TextDocument::lastWrittenLine(const Page& page) const {
    // Searches from the bottom, because the vector may end in lines without a written cell, for
    // example after an empty text was placed there. The result is 1-based, and 0 stands for a page
    // with nothing on it.
    for (int i = static_cast<int>(page.lines.size()); i >= 1; --i) {
        const auto& cells = page.lines[static_cast<size_t>(i - 1)].cells;
        if (std::any_of(cells.begin(), cells.end(), [](const Cell& c) { return c.written; })) return i;
    }
    return 0;
}

bool TextDocument::isEmpty() const {
    return std::all_of(pages_.begin(), pages_.end(), [this](const Page& p) { return lastWrittenLine(p) == 0; });
}

QStringList TextDocument::pageLines(int page) const {
    if (page < 1 || page > pageCount()) throw std::out_of_range("TextDocument: no such page");
    const Page& p = pages_[static_cast<size_t>(page - 1)];
    QStringList out;
    const int last = lastWrittenLine(p);
    for (int i = 1; i <= last; ++i) {
        QString text;
        if (i <= static_cast<int>(p.lines.size()))
            for (const Cell& cell : p.lines[static_cast<size_t>(i - 1)].cells) text += QChar(cell.ch);
        out << text;
    }
    return out;
}

void TextDocument::appendPlainLine(QByteArray& out, const Line& line, const TextOutputOptions& options) const {
    // Written straight into the line's buffer: appending character by character costs
    // a call each, and a listing has hundreds of thousands of them.
    QString text(static_cast<qsizetype>(line.cells.size()), Qt::Uninitialized);
    QChar* p = text.data();
    for (const Cell& cell : line.cells) *p++ = QChar(cell.ch);
    out += encodeText(text, options.encoding);
}

void TextDocument::appendPrinterLine(QByteArray& out, const Line& line, const TextOutputOptions& options) const {
    // Only written cells are asked: a gap cell holds the struct's default of 10 cpi, which would
    // make a 12 cpi line with gaps look mixed.
    const bool mixed = std::any_of(line.cells.begin(), line.cells.end(), [this](const Cell& c) {
        return c.written && (c.pitch != setup_.pitch || c.expanded);
    });
    bool bold = false;
    if (!mixed) {
        // One pitch on the whole line: blanks keep the columns, only bold toggles.
        for (const Cell& cell : line.cells) {
            // Gaps do not switch bold, so a bold text, a gap and another bold text need one pair
            // of codes.
            if (cell.written && cell.bold != bold) {
                out += cell.bold ? QByteArray("\x1b" "E") : QByteArray("\x1b" "F");
                bold = cell.bold;
            }
            appendEncodedChar(out, QChar(cell.ch), options.encoding);
        }
        if (bold) out += QByteArray("\x1b" "F");
        return;
    }
    // Pitches mixed on one line: every run of like characters is placed at its
    // column's place on paper (ESC $, in sixtieths of an inch), because the
    // characters before it were narrower or wider than the grid's.
    const double cpi = static_cast<double>(setup_.pitch);
    size_t i = 0;
    bool expanded = false;
    Pitch pitch = setup_.pitch;
    while (i < line.cells.size()) {
        if (!line.cells[i].written) {
            ++i;
            continue;
        }
        const Cell& first = line.cells[i];
        // The cell index is converted with the document's pitch, not the run's. At 10 cpi the cell
        // with index 50 lies at 50 * 60 / 10 = 300 sixtieths of an inch.
        const int position = static_cast<int>(std::lround(static_cast<double>(i) * 60.0 / cpi));
        out += kEsc;
        out += '$';
        // The position goes out as two bytes, low byte first: 300 becomes 44 and 1, since 1 * 256
        // + 44 = 300.
        out += static_cast<char>(position % 256);
        out += static_cast<char>(position / 256);
        if (first.pitch != pitch) {
            out += pitchCodes(first.pitch);
            pitch = first.pitch;
        }
        if (first.bold != bold) {
            out += first.bold ? QByteArray("\x1b" "E") : QByteArray("\x1b" "F");
            bold = first.bold;
        }
        if (first.expanded != expanded) {
            // The length is given because the code ends in a zero byte, which a plain C string
            // would lose.
            out += first.expanded ? QByteArray("\x1bW\x01") : QByteArray("\x1bW\x00", 3);
            expanded = first.expanded;
        }
        // The first cell always matches itself, so the outer loop moves on. A gap ends the run
        // too, and the next run then gets its own position.
        while (i < line.cells.size() && line.cells[i].written && line.cells[i].pitch == first.pitch &&
               line.cells[i].bold == first.bold && line.cells[i].expanded == first.expanded) {
            appendEncodedChar(out, QChar(line.cells[i].ch), options.encoding);
            ++i;
        }
    }
    // Puts the printer back to the document's plain font. The next line starts its tracking from
    // that state, so a mode left on here would spill into it.
    if (expanded) out += QByteArray("\x1bW\x00", 3);
    if (bold) out += QByteArray("\x1b" "F");
    if (pitch != setup_.pitch) out += pitchCodes(setup_.pitch);
}

QByteArray TextDocument::toBytes(const TextOutputOptions& options) const {
    QByteArray out;
    const QByteArray eol = lineEndBytes(options.lineEnd);
    if (!options.printerCodes) {
        for (size_t p = 0; p < pages_.size(); ++p) {
            const Page& page = pages_[p];
            const bool last = p + 1 == pages_.size();
            const int count = last ? lastWrittenLine(page) : setup_.lines;
            for (int i = 1; i <= count; ++i) {
                if (i <= static_cast<int>(page.lines.size()))
                    appendPlainLine(out, page.lines[static_cast<size_t>(i - 1)], options);
                out += eol;
            }
        }
        return out;
    }

    // Reset, then the page length in lines of the default spacing (so the form
    // feed finds the next form's top), and the default pitch.
    out += QByteArray("\x1b@");
    out += spacingCode(setup_.linesPerInch);
    out += kEsc;
    out += 'C';
    // The page length travels in a single byte, and ESC C takes at most 127 lines.
    out += static_cast<char>(std::min(setup_.lines, 127));
    out += pitchCodes(setup_.pitch);
    // The spacing the printer has now. It lives outside the page loop because a form feed does not
    // change it.
    int lpi = setup_.linesPerInch;
    for (const Page& page : pages_) {
        const int count = lastWrittenLine(page);
        for (int i = 1; i <= count; ++i) {
            const Line* line = i <= static_cast<int>(page.lines.size()) ? &page.lines[static_cast<size_t>(i - 1)] : nullptr;
            const int wanted = line && line->lpi ? line->lpi : lpi;
            if (wanted != lpi) {
                // Sent before the line's text, since the line end that follows already advances by
                // the new spacing.
                out += spacingCode(wanted);
                lpi = wanted;
            }
            if (line) appendPrinterLine(out, *line, options);
            out += eol;
        }
        out += '\f';
    }
    out += QByteArray("\x1b@");
    return out;
}

void TextDocument::saveToFile(const QString& path, const TextOutputOptions& options) const {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw EReportError(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2").arg(path, file.errorString()));
    // The result is not looked at here because QSaveFile remembers a write error and makes
    // commit() fail. Until commit() succeeds, an existing file at the path keeps its old content.
    file.write(toBytes(options));
    if (!file.commit())
        throw EReportError(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2").arg(path, file.errorString()));
}

void sendRaw(const QByteArray& data, const RawPrintJob& job) {
    // A CUPS queue name is printable and has no blank, slash or "#"; refusing
    // anything else (and a leading "-") keeps a name from data from ever being
    // read by lp as an option.
    static const QRegularExpression queueName(QStringLiteral("^[A-Za-z0-9_.@:+][A-Za-z0-9_.@:+-]*$"));
    if (!job.queue.isEmpty() && !queueName.match(job.queue).hasMatch())
        throw EReportError(QStringLiteral("Nome de impressora inválido: \"%1\".").arg(job.queue));

    QStringList arguments;
    // Without "-d" lp picks the default destination, so an empty queue name simply leaves the
    // option out.
    if (!job.queue.isEmpty()) arguments << QStringLiteral("-d") << job.queue;
    arguments << QStringLiteral("-o") << QStringLiteral("raw");
    if (job.copies > 1) arguments << QStringLiteral("-n") << QString::number(job.copies);
    if (!job.title.isEmpty()) arguments << QStringLiteral("-t") << job.title;

    const QString shown = job.queue.isEmpty() ? QStringLiteral("padrão") : job.queue;
    QProcess process;
    process.start(job.program, arguments);
    if (!process.waitForStarted(job.timeoutMs))
        throw EReportError(QStringLiteral("Não foi possível enviar a impressão para a impressora \"%1\": "
                                          "o programa \"%2\" não pôde ser iniciado.")
                               .arg(shown, job.program));
    process.write(data);
    // Marks the end of the input once the data is written; lp reads until then and would otherwise
    // keep waiting.
    process.closeWriteChannel();
    // The time limit applies to starting and to finishing separately, so a call may take about
    // twice timeoutMs.
    if (!process.waitForFinished(job.timeoutMs)) {
        process.kill();
        // Gives the killed program a moment to end before the QProcess object is destroyed by the
        // throw.
        process.waitForFinished(1000);
        throw EReportError(QStringLiteral("Não foi possível enviar a impressão para a impressora \"%1\": "
                                          "o programa \"%2\" não respondeu.")
                               .arg(shown, job.program));
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        // The program's own message is preferred; when it printed none, the exit code is shown
        // instead.
        const QString detail = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
        throw EReportError(QStringLiteral("A impressora \"%1\" recusou a impressão: %2")
                               .arg(shown, detail.isEmpty() ? QStringLiteral("erro %1").arg(process.exitCode()) : detail));
    }
}

}  // namespace report
