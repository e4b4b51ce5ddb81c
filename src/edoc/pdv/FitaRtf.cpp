/*
 * Converts the tape's lines to RTF and back, in two halves that depend on one exact layout.
 * rtfDaFita collects the colours, writes them as a colour table and then gives each line a colour
 * index, a weight mark, its escaped text and a paragraph end. linhasDoRtf finds those same pieces
 * with regular expressions and undoes the escapes, so a change to the writer's prefix, space or
 * line ending needs the same change in the reader's patterns. No state is kept between calls.
 */
#include "src/edoc/pdv/FitaRtf.h"

#include <QRegularExpression>
#include <QStringConverter>
#include <QStringDecoder>
#include <QStringEncoder>

namespace edoc::pdv {

namespace {

// The colours of the log first; any other colour is added after them.
const ui::TColor kCores[] = {ui::clBlack, ui::clGreen, ui::clRed};

QString escapa(const QString& texto) {
    QString saida;
    QStringEncoder ansi("windows-1252");
    for (const QChar c : texto) {
        const char16_t u = c.unicode();
        if (u == u'\\' || u == u'{' || u == u'}') {
            saida += u'\\';
            saida += c;
        } else if (u >= 0x20 && u < 0x80) {
            saida += c;
        } else {
            const QByteArray byte = ansi.encode(QString(c));
            if (!ansi.hasError() && byte.size() == 1 && byte != "?")
                saida += QStringLiteral("\\'%1").arg(static_cast<unsigned char>(byte.at(0)), 2, 16, QLatin1Char('0'));
            else
                saida += QStringLiteral("\\u%1?").arg(static_cast<short>(u));
        }
    }
    return saida;
}

QString desescapa(const QString& texto) {
    QString saida;
    QStringDecoder ansi("windows-1252");
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        if (c != u'\\' || i + 1 >= texto.size()) {
            saida += c;
            continue;
        }
        const QChar n = texto.at(i + 1);
        // Both hex digits must be present. For \'e7 at position 0 the digits are at 2 and 3; i
        // moves to 3 and the loop's own step goes on to 4.
        if (n == u'\'' && i + 3 < texto.size()) {
            const char byte = static_cast<char>(texto.mid(i + 2, 2).toInt(nullptr, 16));
            saida += ansi.decode(QByteArray(1, byte));
            i += 3;
        } else if (n == u'u') {
            qsizetype fim = i + 2;
            while (fim < texto.size() && (texto.at(fim).isDigit() || texto.at(fim) == u'-')) ++fim;
            saida += QChar(static_cast<char16_t>(texto.mid(i + 2, fim - i - 2).toShort()));
            // The substitute ? is swallowed when present; otherwise i stops on the last digit, so
            // that the loop's step lands on the first unread character.
            i = fim < texto.size() && texto.at(fim) == u'?' ? fim : fim - 1;
        } else {
            // Restores an escaped backslash or brace. Any other control word just loses its
            // backslash.
            saida += n;
            ++i;
        }
    }
    return saida;
}

}  // namespace

QString rtfDaFita(const std::vector<LinhaFita>& linhas) {
    std::vector<ui::TColor> cores(std::begin(kCores), std::end(kCores));
    for (const LinhaFita& l : linhas)
        if (std::find(cores.begin(), cores.end(), l.color) == cores.end()) cores.push_back(l.color);
    // The empty entry before the first semicolon is colour 0, the default one, which is why the
    // line indexes start at 1.
    QString rtf = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil Tahoma;}}\r\n{\\colortbl ;");
    // The low byte of a colour is red, then green, then blue: 0x0000FF gives \red255\green0\blue0.
    for (const ui::TColor cor : cores)
        rtf += QStringLiteral("\\red%1\\green%2\\blue%3;").arg(cor & 0xFF).arg((cor >> 8) & 0xFF).arg((cor >> 16) & 0xFF);
    rtf += QStringLiteral("}\r\n\\viewkind4\\uc1\\pard\\f0\\fs16\r\n");
    for (const LinhaFita& l : linhas) {
        const auto indice = std::find(cores.begin(), cores.end(), l.color) - cores.begin() + 1;
        const bool negrito = (l.style & ui::fsBold) != 0;
        // The space ends the control word and is not part of the text. The text is joined after
        // the arg calls, so a %1 inside it is not taken for a placeholder.
        rtf += QStringLiteral("\\cf%1\\b%2 ").arg(indice).arg(negrito ? QString() : QStringLiteral("0")) +
               escapa(l.text) + QStringLiteral("\\par\r\n");
    }
    return rtf + QStringLiteral("}\r\n");
}

std::vector<LinhaFita> linhasDoRtf(const QString& texto) {
    std::vector<LinhaFita> linhas;
    if (!texto.startsWith(QStringLiteral("{\\rtf"))) {
        if (texto.isEmpty()) return linhas;
        QString simples = texto;
        simples.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        for (const QString& l : simples.split(u'\n')) linhas.push_back({l, ui::clBlack, ui::TFontStyles{0}});
        // A final line break leaves one empty piece after the split: "a\nb\n" gives a and b, not a
        // third line.
        if (!linhas.empty() && linhas.back().text.isEmpty()) linhas.pop_back();
        return linhas;
    }
    std::vector<ui::TColor> cores;
    static const QRegularExpression tabela(QStringLiteral("\\{\\\\colortbl ;([^}]*)\\}"));
    static const QRegularExpression cor(QStringLiteral("\\\\red(\\d+)\\\\green(\\d+)\\\\blue(\\d+);"));
    if (const auto t = tabela.match(texto); t.hasMatch())
        for (auto i = cor.globalMatch(t.captured(1)); i.hasNext();) {
            const auto m = i.next();
            cores.push_back(m.captured(1).toUInt() | (m.captured(2).toUInt() << 8) | (m.captured(3).toUInt() << 16));
        }
    // The shortest match ends at the first \par with a line break. The text cannot contain a raw
    // line break of its own, since escapa writes control characters as hex.
    static const QRegularExpression linha(QStringLiteral("\\\\cf(\\d+)\\\\b(0?) (.*?)\\\\par\\r\\n"));
    for (auto i = linha.globalMatch(texto); i.hasNext();) {
        const auto m = i.next();
        // Undoes the writer's +1. An index of 0 or one beyond the colour table falls back to
        // black.
        const qsizetype indice = m.captured(1).toLongLong() - 1;
        const ui::TColor c = indice >= 0 && indice < qsizetype(cores.size()) ? cores[indice] : ui::clBlack;
        linhas.push_back({desescapa(m.captured(3)), c,
                          m.captured(2).isEmpty() ? ui::TFontStyles{ui::fsBold} : ui::TFontStyles{0}});
    }
    return linhas;
}

}  // namespace edoc::pdv
