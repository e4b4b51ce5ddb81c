#include "platform/data/Format.h"

#include <memory>
#include <mutex>
#include <unordered_map>

#include <QStringList>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace db {
namespace {

// |value| as decimal digits with 15 significant digits (what the plant's screens
// show of a double), value = 0.DIGITS × 10^exponent, trailing zeros dropped.
struct FmtDecimal {
    std::string digits;
    int exponent = 0;
};

FmtDecimal fmtDecompose(double value) {
    FmtDecimal d;
    value = std::fabs(value);
    if (value == 0 || !std::isfinite(value)) return d;
    // The digits printf's "%.14e" gives, without its locale and format parsing
    // (slips format tens of thousands of numbers a print).
    char buf[48];
    const std::to_chars_result fim = std::to_chars(buf, buf + sizeof buf - 1, value, std::chars_format::scientific, 14);
    *fim.ptr = '\0';
    d.digits.push_back(buf[0]);
    d.digits.append(buf + 2, 14);
    d.exponent = std::atoi(std::strchr(buf, 'e') + 1) + 1;
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

// Rounds half away from zero, keeping `decimals` digits after the decimal point.
void fmtRound(FmtDecimal& d, int decimals) {
    const int keep = d.exponent + decimals;
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    if (keep >= static_cast<int>(d.digits.size())) return;
    const bool up = d.digits[static_cast<size_t>(keep)] >= '5';
    d.digits.resize(static_cast<size_t>(keep));
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9') {
            d.digits[static_cast<size_t>(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++d.digits[static_cast<size_t>(i)];
        } else {
            d.digits.insert(d.digits.begin(), '1');
            ++d.exponent;
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
}

std::string fmtIntegerDigits(const FmtDecimal& d) {
    if (d.digits.empty() || d.exponent <= 0) return {};
    std::string out = d.digits.substr(0, static_cast<size_t>(std::min<int>(d.exponent, static_cast<int>(d.digits.size()))));
    out.resize(static_cast<size_t>(d.exponent), '0');
    return out;
}

std::string fmtFractionDigits(const FmtDecimal& d) {
    if (d.digits.empty()) return {};
    std::string out;
    if (d.exponent < 0) out.assign(static_cast<size_t>(-d.exponent), '0');
    if (static_cast<int>(d.digits.size()) > d.exponent) out += d.digits.substr(static_cast<size_t>(std::max(d.exponent, 0)));
    return out;
}

QString fmtGroup(const std::string& digits) {
    QString out;
    const int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += u'.';
        out += QLatin1Char(digits[static_cast<size_t>(i)]);
    }
    return out;
}

struct FmtItem {
    enum Kind { Zero, Hash, Point, Literal } kind;
    QString text;
};

// Splits at ';' outside quotes.
QStringList fmtSections(const QString& pattern) {
    QStringList sections;
    QString current;
    QChar quote;
    for (QChar c : pattern) {
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
            current += c;
        } else if (c == u'"' || c == u'\'') {
            quote = c;
            current += c;
        } else if (c == u';') {
            sections << current;
            current.clear();
        } else {
            current += c;
        }
    }
    sections << current;
    return sections;
}

// A section of a pattern, read once: its placeholders and what they ask for.
struct FmtPlan {
    std::vector<FmtItem> items;
    bool thousands = false;
    int first = -1, last = -1, point = -1, intEnd = 0;
    int minInt = 0, maxDec = 0, minDec = 0;
    bool literalInsideInteger = false;
};

bool fmtIsDigit(const FmtItem& it) { return it.kind == FmtItem::Zero || it.kind == FmtItem::Hash; }

FmtPlan fmtPlan(const QString& section) {
    FmtPlan plan;
    std::vector<FmtItem>& items = plan.items;
    bool pointSeen = false;
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section[i];
        if (c == u'"' || c == u'\'') {
            const qsizetype end = section.indexOf(c, i + 1);
            const qsizetype stop = end < 0 ? section.size() : end;
            items.push_back({FmtItem::Literal, section.mid(i + 1, stop - i - 1)});
            i = stop;
        } else if (c == u'0') {
            items.push_back({FmtItem::Zero, {}});
        } else if (c == u'#') {
            items.push_back({FmtItem::Hash, {}});
        } else if (c == u'.' && !pointSeen) {
            pointSeen = true;
            items.push_back({FmtItem::Point, {}});
        } else if (c == u',') {
            plan.thousands = true;
        } else {
            items.push_back({FmtItem::Literal, QString(c)});
        }
    }
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        if (fmtIsDigit(items[static_cast<size_t>(i)])) {
            if (plan.first < 0) plan.first = i;
            plan.last = i;
        } else if (items[static_cast<size_t>(i)].kind == FmtItem::Point) {
            plan.point = i;
        }
    }
    if (plan.first < 0) return plan;
    const int first = plan.first, point = plan.point, last = plan.last;
    plan.intEnd = (point >= 0 && point > first) ? point : (point >= 0 ? first : last + 1);
    bool zeroSeen = false;
    for (int i = first; i < plan.intEnd; ++i) {
        const FmtItem& it = items[static_cast<size_t>(i)];
        if (it.kind == FmtItem::Zero) zeroSeen = true;
        if (fmtIsDigit(it) && zeroSeen) ++plan.minInt;
        if (it.kind == FmtItem::Literal) plan.literalInsideInteger = true;
    }
    if (point >= 0) {
        for (int i = point + 1; i <= last; ++i) {
            const FmtItem& it = items[static_cast<size_t>(i)];
            if (!fmtIsDigit(it)) continue;
            ++plan.maxDec;
            if (it.kind == FmtItem::Zero) plan.minDec = plan.maxDec;
        }
    }
    return plan;
}

QString fmtApplySection(const FmtPlan& plan, double value, bool minus) {
    const std::vector<FmtItem>& items = plan.items;
    const auto isDigit = fmtIsDigit;
    const bool thousands = plan.thousands;
    const int first = plan.first, last = plan.last, point = plan.point, intEnd = plan.intEnd;
    const int minInt = plan.minInt, maxDec = plan.maxDec, minDec = plan.minDec;
    const bool literalInsideInteger = plan.literalInsideInteger;
    QString out;
    if (first < 0) {
        for (const FmtItem& it : items) out += it.kind == FmtItem::Point ? QString() : it.text;
        return out;
    }

    FmtDecimal d = fmtDecompose(value);
    fmtRound(d, maxDec);
    std::string intDigits = fmtIntegerDigits(d);
    std::string fracDigits = fmtFractionDigits(d);
    fracDigits.resize(static_cast<size_t>(maxDec), '0');
    while (static_cast<int>(fracDigits.size()) > minDec && fracDigits.back() == '0') fracDigits.pop_back();
    if (static_cast<int>(intDigits.size()) < minInt) intDigits.insert(0, static_cast<size_t>(minInt) - intDigits.size(), '0');
    if (d.digits.empty()) minus = false;  // no "-0,00"

    if (minus) out += u'-';
    for (int i = 0; i < first; ++i) {
        if (items[static_cast<size_t>(i)].kind != FmtItem::Point) out += items[static_cast<size_t>(i)].text;
    }
    if (!literalInsideInteger) {
        out += thousands ? fmtGroup(intDigits) : QString::fromLatin1(intDigits.data(), static_cast<qsizetype>(intDigits.size()));
    } else {
        // "000-000": digits fill the placeholders from the right; extra digits go to the leftmost.
        QString built;
        int next = static_cast<int>(intDigits.size()) - 1;
        int leftmost = -1;
        for (int i = first; i < intEnd; ++i) {
            if (isDigit(items[static_cast<size_t>(i)])) {
                leftmost = i;
                break;
            }
        }
        for (int i = intEnd - 1; i >= first; --i) {
            const FmtItem& it = items[static_cast<size_t>(i)];
            if (isDigit(it)) {
                if (i == leftmost) {
                    while (next >= 0) built.prepend(QLatin1Char(intDigits[static_cast<size_t>(next--)]));
                } else if (next >= 0) {
                    built.prepend(QLatin1Char(intDigits[static_cast<size_t>(next--)]));
                }
            } else if (it.kind == FmtItem::Literal) {
                built.prepend(it.text);
            }
        }
        out += built;
    }
    if (!fracDigits.empty()) {
        out += u',';
        size_t next = 0;
        for (int i = std::max(point + 1, first); i <= last; ++i) {
            const FmtItem& it = items[static_cast<size_t>(i)];
            if (isDigit(it)) {
                if (next < fracDigits.size()) out += QLatin1Char(fracDigits[next++]);
            } else if (it.kind == FmtItem::Literal) {
                out += it.text;
            }
        }
    }
    for (int i = last + 1; i < static_cast<int>(items.size()); ++i) {
        if (items[static_cast<size_t>(i)].kind != FmtItem::Point) out += items[static_cast<size_t>(i)].text;
    }
    return out;
}

const char* const fmtShortMonths[] = {"jan", "fev", "mar", "abr", "mai", "jun", "jul", "ago", "set", "out", "nov", "dez"};
const char* const fmtLongMonths[] = {"janeiro", "fevereiro", "março",    "abril",   "maio",     "junho",
                                     "julho",   "agosto",    "setembro", "outubro", "novembro", "dezembro"};
const char* const fmtShortDays[] = {"dom", "seg", "ter", "qua", "qui", "sex", "sáb"};
const char* const fmtLongDays[] = {"domingo",      "segunda-feira", "terça-feira", "quarta-feira",
                                   "quinta-feira", "sexta-feira",   "sábado"};

QString fmtPad(int value, int width) { return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0')); }

bool fmtParseInt(QStringView text, int& value) {
    if (text.isEmpty() || text.size() > 9) return false;
    value = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9') return false;
        value = value * 10 + (c.unicode() - u'0');
    }
    return true;
}

}  // namespace

QString FormatFloat(const QString& pattern, double value) {
    if (pattern.isEmpty()) return FloatToStr(value);
    if (std::isnan(value)) return QStringLiteral("NAN");
    if (std::isinf(value)) return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    // Reports and slips format thousands of values with a handful of patterns: each
    // pattern is read once and kept (a small cache, emptied when full). Not
    // thread_local: the module is a library the host unloads, and a thread's objects
    // would keep it loaded.
    static std::mutex guarda;
    static std::unordered_map<QString, std::shared_ptr<const std::vector<FmtPlan>>> planos;
    std::shared_ptr<const std::vector<FmtPlan>> plano;
    {
        const std::lock_guard<std::mutex> trava(guarda);
        auto achado = planos.find(pattern);
        if (achado == planos.end()) {
            if (planos.size() >= 256) planos.clear();
            auto secoes = std::make_shared<std::vector<FmtPlan>>();
            for (const QString& secao : fmtSections(pattern)) secoes->push_back(fmtPlan(secao));
            achado = planos.emplace(pattern, std::move(secoes)).first;
        }
        plano = achado->second;
    }
    const std::vector<FmtPlan>& sections = *plano;
    const auto vazia = [](const FmtPlan& p) { return p.items.empty() && !p.thousands; };
    if (value < 0 && sections.size() >= 2 && !vazia(sections[1])) return fmtApplySection(sections[1], -value, false);
    if (value == 0 && sections.size() >= 3 && !vazia(sections[2])) return fmtApplySection(sections[2], 0, false);
    return fmtApplySection(sections[0], value, value < 0);
}

QString FloatToStr(double value) {
    if (std::isnan(value)) return QStringLiteral("NAN");
    if (std::isinf(value)) return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    const FmtDecimal d = fmtDecompose(value);
    if (d.digits.empty()) return QStringLiteral("0");
    QString out;
    if (value < 0) out += u'-';
    const int x = d.exponent - 1;  // exponent of d.ddd form
    if (x < -4 || x >= 15) {
        out += QLatin1Char(d.digits[0]);
        if (d.digits.size() > 1) {
            out += u',';
            out += QString::fromLatin1(d.digits.data() + 1, static_cast<qsizetype>(d.digits.size() - 1));
        }
        out += u'E';
        out += QString::number(x);
        return out;
    }
    const std::string intDigits = fmtIntegerDigits(d);
    const std::string fracDigits = fmtFractionDigits(d);
    out += intDigits.empty() ? QStringLiteral("0") : QString::fromLatin1(intDigits.data(), static_cast<qsizetype>(intDigits.size()));
    if (!fracDigits.empty()) {
        out += u',';
        out += QString::fromLatin1(fracDigits.data(), static_cast<qsizetype>(fracDigits.size()));
    }
    return out;
}

QString FormatDateTime(const QString& pattern, const QDateTime& value) {
    if (!value.isValid()) return {};
    const QDate date = value.date();
    const QTime time = value.time();
    QString out;
    bool afterHour = false;
    const qsizetype n = pattern.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = pattern[i];
        const QChar lower = c.toLower();
        if (c == u'"' || c == u'\'') {
            const qsizetype end = pattern.indexOf(c, i + 1);
            const qsizetype stop = end < 0 ? n : end;
            out += pattern.mid(i + 1, stop - i - 1);
            i = stop + 1;
            continue;
        }
        qsizetype run = 1;
        while (i + run < n && pattern[i + run].toLower() == lower) ++run;
        if (lower == u'd') {
            if (run == 1) out += QString::number(date.day());
            else if (run == 2) out += fmtPad(date.day(), 2);
            else if (run == 3) out += QString::fromUtf8(fmtShortDays[date.dayOfWeek() % 7]);
            else if (run == 4) out += QString::fromUtf8(fmtLongDays[date.dayOfWeek() % 7]);
            else if (run == 5) out += DateToStr(date);
            else out += QStringLiteral("%1 de %2 de %3").arg(date.day()).arg(QString::fromUtf8(fmtLongMonths[date.month() - 1])).arg(date.year());
            afterHour = false;
        } else if (lower == u'm') {
            if (afterHour && run <= 2) {
                out += run == 1 ? QString::number(time.minute()) : fmtPad(time.minute(), 2);
            } else if (run == 1) {
                out += QString::number(date.month());
            } else if (run == 2) {
                out += fmtPad(date.month(), 2);
            } else if (run == 3) {
                out += QString::fromUtf8(fmtShortMonths[date.month() - 1]);
            } else {
                out += QString::fromUtf8(fmtLongMonths[date.month() - 1]);
            }
            afterHour = false;
        } else if (lower == u'y') {
            out += run <= 2 ? fmtPad(date.year() % 100, 2) : fmtPad(date.year(), 4);
            afterHour = false;
        } else if (lower == u'h') {
            out += run == 1 ? QString::number(time.hour()) : fmtPad(time.hour(), 2);
            afterHour = true;
        } else if (lower == u'n') {
            out += run == 1 ? QString::number(time.minute()) : fmtPad(time.minute(), 2);
            afterHour = false;
        } else if (lower == u's') {
            out += run == 1 ? QString::number(time.second()) : fmtPad(time.second(), 2);
            afterHour = false;
        } else if (lower == u'z') {
            out += run >= 3 ? fmtPad(time.msec(), 3) : QString::number(time.msec());
            afterHour = false;
        } else if (lower == u't') {
            out += run == 1 ? time.toString(QStringLiteral("HH:mm")) : time.toString(QStringLiteral("HH:mm:ss"));
            afterHour = false;
        } else if (lower == u'c' && run == 1) {
            out += DateTimeToStr(value);
            afterHour = false;
        } else {
            out += pattern.mid(i, run);
        }
        i += run;
    }
    return out;
}

QString FormatDate(const QString& pattern, const QDate& value) {
    if (!value.isValid()) return {};
    return FormatDateTime(pattern, QDateTime(value, QTime(0, 0), Qt::UTC));
}

QString DateToStr(const QDate& value) {
    if (!value.isValid()) return {};
    return QStringLiteral("%1/%2/%3").arg(fmtPad(value.day(), 2), fmtPad(value.month(), 2), fmtPad(value.year(), 4));
}

QString DateTimeToStr(const QDateTime& value) {
    if (!value.isValid()) return {};
    const QTime time = value.time();
    if (time == QTime(0, 0)) return DateToStr(value.date());
    return DateToStr(value.date()) + u' ' + time.toString(QStringLiteral("HH:mm:ss"));
}

std::optional<double> StrToFloat(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return std::nullopt;
    qsizetype i = 0;
    std::string number;
    if (t[i] == u'-' || t[i] == u'+') {
        if (t[i] == u'-') number += '-';
        ++i;
    }
    // Integer part: plain digits, or digits grouped by '.' in threes.
    QString integer;
    while (i < t.size() && (t[i].isDigit() || t[i] == u'.')) integer += t[i++];
    if (integer.contains(u'.')) {
        const QStringList groups = integer.split(u'.');
        if (groups[0].isEmpty() || groups[0].size() > 3) return std::nullopt;
        for (qsizetype g = 1; g < groups.size(); ++g) {
            if (groups[g].size() != 3) return std::nullopt;
        }
        integer.remove(u'.');
    }
    for (QChar c : integer) {
        if (c < u'0' || c > u'9') return std::nullopt;
    }
    number += integer.toStdString();
    QString fraction;
    if (i < t.size() && t[i] == u',') {
        ++i;
        while (i < t.size() && t[i] >= u'0' && t[i] <= u'9') fraction += t[i++];
    }
    if (integer.isEmpty() && fraction.isEmpty()) return std::nullopt;
    if (!fraction.isEmpty()) number += '.' + fraction.toStdString();
    if (i < t.size() && (t[i] == u'e' || t[i] == u'E')) {
        ++i;
        std::string exponent;
        if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) exponent += char(t[i++].unicode());
        while (i < t.size() && t[i] >= u'0' && t[i] <= u'9') exponent += char(t[i++].unicode());
        if (exponent.empty() || exponent == "-" || exponent == "+") return std::nullopt;
        number += 'e' + exponent;
    }
    if (i != t.size()) return std::nullopt;
    double value = 0;
    const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (ec != std::errc() || ptr != number.data() + number.size()) return std::nullopt;
    return value;
}

std::optional<QDate> StrToDate(const QString& text) {
    const QStringList parts = text.trimmed().split(u'/');
    if (parts.size() != 3) return std::nullopt;
    int day = 0, month = 0, year = 0;
    if (!fmtParseInt(parts[0], day) || !fmtParseInt(parts[1], month) || !fmtParseInt(parts[2], year)) return std::nullopt;
    if (parts[0].size() > 2 || parts[1].size() > 2) return std::nullopt;
    if (parts[2].size() <= 2) {
        // Two-digit years: 00-49 are this century, 50-99 the last one.
        year += year < 50 ? 2000 : 1900;
    } else if (parts[2].size() != 4) {
        return std::nullopt;
    }
    const QDate date(year, month, day);
    if (!date.isValid()) return std::nullopt;
    return date;
}

std::optional<QDateTime> StrToDateTime(const QString& text) {
    const QString t = text.trimmed();
    const qsizetype space = t.indexOf(u' ');
    const std::optional<QDate> date = StrToDate(space < 0 ? t : t.left(space));
    if (!date) return std::nullopt;
    QTime time(0, 0);
    if (space >= 0) {
        const QStringList parts = t.mid(space + 1).trimmed().split(u':');
        if (parts.size() < 2 || parts.size() > 3) return std::nullopt;
        int h = 0, m = 0, s = 0;
        if (!fmtParseInt(parts[0], h) || !fmtParseInt(parts[1], m)) return std::nullopt;
        if (parts.size() == 3 && !fmtParseInt(parts[2], s)) return std::nullopt;
        time = QTime(h, m, s);
        if (!time.isValid()) return std::nullopt;
    }
    return QDateTime(*date, time, Qt::UTC);
}

QString VarToStr(const QVariant& value) {
    if (!value.isValid()) return {};
    switch (value.typeId()) {
    case QMetaType::QString:
        return value.toString();
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double:
    case QMetaType::Float:
        return FloatToStr(value.toDouble());
    case QMetaType::QDate:
        return DateToStr(value.toDate());
    case QMetaType::QDateTime:
        return DateTimeToStr(value.toDateTime());
    case QMetaType::QTime:
        return value.toTime().toString(QStringLiteral("HH:mm:ss"));
    case QMetaType::QByteArray:
        return QString::fromUtf8(value.toByteArray());
    default:
        return value.toString();
    }
}

EditMask SplitEditMask(const QString& editMask) {
    EditMask parts{editMask};
    const qsizetype last = editMask.lastIndexOf(u';');
    if (last <= 0 || editMask.at(last - 1) == u'\\') return parts;
    const qsizetype second = editMask.lastIndexOf(u';', last - 1);
    if (second > 0 && editMask.at(second - 1) != u'\\') {
        parts.mask = editMask.left(second);
        parts.saveLiterals = editMask.mid(second + 1, last - second - 1).trimmed() != QLatin1String("0");
        if (last + 1 < editMask.size()) parts.blank = editMask.at(last + 1);
    } else {
        parts.mask = editMask.left(last);
        parts.saveLiterals = editMask.mid(last + 1).trimmed() != QLatin1String("0");
    }
    return parts;
}

QString FormatMaskText(const QString& editMask, const QString& value) {
    const EditMask m = SplitEditMask(editMask);
    if (m.mask.isEmpty()) return value;
    enum class Caixa { Como, Maiuscula, Minuscula } caixa = Caixa::Como;
    QString texto;
    qsizetype proximo = 0;  // the value's next character
    for (qsizetype i = 0; i < m.mask.size(); ++i) {
        const QChar c = m.mask.at(i);
        switch (c.unicode()) {
        case '!': continue;
        case '>':
        case '<':
            if (i + 1 < m.mask.size() && (m.mask.at(i + 1) == u'<' || m.mask.at(i + 1) == u'>') && m.mask.at(i + 1) != c) {
                caixa = Caixa::Como;
                ++i;
            } else {
                caixa = c == u'>' ? Caixa::Maiuscula : Caixa::Minuscula;
            }
            continue;
        case 'L': case 'l': case 'A': case 'a': case 'C': case 'c': case '0': case '9': case '#': {
            if (proximo >= value.size()) {
                texto += m.blank;
                break;
            }
            const QChar v = value.at(proximo++);
            texto += caixa == Caixa::Maiuscula ? v.toUpper() : caixa == Caixa::Minuscula ? v.toLower() : v;
            break;
        }
        default: {
            QChar literal = c == u'_' ? u' ' : c;
            if (c == u'\\' && i + 1 < m.mask.size()) literal = m.mask.at(++i);
            texto += literal;
            if (m.saveLiterals && proximo < value.size()) ++proximo;
            break;
        }
        }
    }
    return texto;
}

}  // namespace db
