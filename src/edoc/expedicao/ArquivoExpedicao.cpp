/*
 * Turns a dataset, read from its current row to its end, into the bytes of a text, JSON or CSV
 * file. Each writer first has the columns worked out once from field titles and masks, then passes
 * each value through the rule its column calls for and joins the results into lines or objects.
 * Number masks are parsed into a small structure that is reused for later rows, and numbers are
 * rounded on their decimal digits before the mask is filled from right to left. Dates go through a
 * separate element scanner. A bad mask or value throws, and by then the caller's `campo` already
 * names the column concerned.
 */
#include "src/edoc/expedicao/ArquivoExpedicao.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <vector>
#include <cmath>
#include <string>

#include <QRegularExpression>

#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/data/Format.h"
#include "platform/net/Json.h"
#include "platform/report/TextPrinter.h"

namespace expedicao {

namespace {

[[noreturn]] void recusa(const QString& texto) { throw ErroFormatoLayout(texto.toStdString()); }

// Both characters are digit places; they differ only in whether an empty place is filled with a
// zero, which toCharNumero decides.
bool digitoMascara(QChar c) { return c == u'9' || c == u'0'; }

// The value as decimal digits (no exponent, the shortest text that reads back as the
// same double), split at the point: a NUMBER column rounds as decimal, not as binary.
void decimal(double valor, QString& inteiro, QString& fracao) {
    // In fixed notation the largest double takes 309 characters and the tiniest about 325, so 400
    // hold any finite value. The sign is dropped here; toCharNumero takes it from the value
    // itself.
    char texto[400];
    const auto fim = std::to_chars(texto, texto + sizeof texto, std::fabs(valor), std::chars_format::fixed);
    const QString s = QString::fromLatin1(texto, fim.ptr - texto);
    const qsizetype ponto = s.indexOf(u'.');
    inteiro = ponto < 0 ? s : s.left(ponto);
    fracao = ponto < 0 ? QString() : s.mid(ponto + 1);
}

// Rounds the digits to `casas` places, halves away from zero.
void arredonda(QString& inteiro, QString& fracao, qsizetype casas) {
    // Too few decimals are only padded: "5" at two places becomes "50". Leaving here also keeps
    // at(casas) below within the text.
    if (fracao.size() <= casas) {
        fracao = fracao.leftJustified(casas, u'0');
        return;
    }
    // Only the first dropped digit decides. 1.005 at two places drops a '5' and gives 1.01,
    // although the double lies slightly below 1.005.
    const bool sobe = fracao.at(casas) >= u'5';
    // Integer and decimal digits are joined so that a carry can cross the point. 9.996 at two
    // places gives "999", which turns to "000", gets a leading "1" and is split again as "10" and
    // "00".
    QString digitos = inteiro + fracao.left(casas);
    if (sobe) {
        qsizetype i = digitos.size() - 1;
        for (; i >= 0; --i) {
            if (digitos[i] == u'9') {
                digitos[i] = u'0';
                continue;
            }
            digitos[i] = QChar(digitos[i].unicode() + 1);
            break;
        }
        // The index runs below zero only when each digit was a 9; the new leading digit then
        // lengthens the integer part.
        if (i < 0) digitos.prepend(u'1');
    }
    inteiro = digitos.left(digitos.size() - casas);
    fracao = digitos.right(casas);
}

// A number mask read once: its integer and decimal places, as TO_CHAR reads it.
struct MascaraNumero {
    QString original;
    QString normalizada;  // upper case, commas as points, without "FM"
    QString inteira;
    QString fracao;
    // Index of the point in `normalizada`, -1 when the mask has none.
    qsizetype ponto = -1;
    // Digit places of the integer part, group marks not counted: the most integer digits a value
    // may have.
    qsizetype posicoes = 0;
    // Index in `inteira` of the first '0', -1 without one; from there to the point empty places
    // are written as zeros.
    qsizetype primeiroZero = -1;
};

// Parses and checks the mask. "FM000,00" becomes "000.00", with `inteira` "000", `fracao` "00",
// three places and the first zero at 0. Since the comma means the decimal point, thousands are
// marked with G.
MascaraNumero compilaNumero(const QString& mascara) {
    MascaraNumero r;
    r.original = mascara;
    QString m = mascara.toUpper();
    m.replace(u',', u'.');
    m.remove(QStringLiteral("FM"));
    for (qsizetype i = 0; i < m.size(); ++i) {
        const QChar c = m.at(i);
        if (c == u'.' || c == u'D') {
            if (r.ponto >= 0) recusa(QStringLiteral("Formato de número inválido: ") + mascara);
            r.ponto = i;
        } else if (c == u'G') {
            // A group mark after the point is refused, so `fracao` holds digit places only and its
            // length is the number of decimals.
            if (r.ponto >= 0) recusa(QStringLiteral("Formato de número inválido: ") + mascara);
        } else if (!digitoMascara(c)) {
            recusa(QStringLiteral("Formato de número inválido: ") + mascara);
        }
    }
    r.normalizada = m;
    r.inteira = r.ponto < 0 ? m : m.left(r.ponto);
    r.fracao = r.ponto < 0 ? QString() : m.mid(r.ponto + 1);
    for (QChar c : r.inteira) r.posicoes += digitoMascara(c) ? 1 : 0;
    r.primeiroZero = r.inteira.indexOf(u'0');
    return r;
}

// Rounds first, then lays the digits into the mask. 1234.5 under "9G990.00" gives the digits
// "1234" and "50" and the text "1,234.50".
QString toCharNumero(const MascaraNumero& m, double valor) {
    const qsizetype casas = m.fracao.size();
    QString inteiro, fracao;
    decimal(valor, inteiro, fracao);
    arredonda(inteiro, fracao, casas);
    while (inteiro.startsWith(u'0')) inteiro.remove(0, 1);
    // The sign is judged after rounding: -0.001 at two places has only zeros left and is written
    // without a minus.
    const bool negativo =
        valor < 0 && (!inteiro.isEmpty() || std::any_of(fracao.begin(), fracao.end(), [](QChar c) { return c != u'0'; }));
    // More integer digits than places give a run of '#', one longer than the mask;
    // numeroPelaMascara then cuts it to the mask's length, so 1234 under "999" shows "###".
    if (inteiro.size() > m.posicoes) return QString(m.normalizada.size() + 1, u'#');
    // A '0' of the mask writes zeros from there to the point; a zero integer part
    // without one still shows its "0" when no decimals follow.
    if (inteiro.isEmpty() && m.primeiroZero < 0 && casas == 0 && m.posicoes > 0) inteiro = QStringLiteral("0");
    QString parteInteira;
    qsizetype d = inteiro.size() - 1;
    // Runs from the point leftwards, `d` being the next digit still to place. A group mark is
    // written only while digits or a filling '0' remain to its left, so 12 under "9G990" gives
    // "12" and not ",12".
    for (qsizetype k = m.inteira.size() - 1; k >= 0; --k) {
        const QChar c = m.inteira.at(k);
        const bool preenche = m.primeiroZero >= 0 && k >= m.primeiroZero;
        if (digitoMascara(c)) {
            if (d >= 0)
                parteInteira.prepend(inteiro.at(d--));
            else if (preenche)
                parteInteira.prepend(u'0');
        } else if (d >= 0 || (m.primeiroZero >= 0 && k > m.primeiroZero)) {
            parteInteira.prepend(u',');
        }
    }
    // The trimming stops at the first '0' place from the right: 1.5 is "1.5" under "0.99" but
    // "1.50" under "0.90".
    QString parteFracao = fracao;
    // Fill mode drops the trailing zeros that fall on '9' places.
    for (qsizetype k = casas - 1; k >= 0 && m.fracao.at(k) == u'9' && parteFracao.endsWith(u'0'); --k) parteFracao.chop(1);
    QString texto = (negativo ? QStringLiteral("-") : QString()) + parteInteira;
    // The point is written even when no decimals are left, so 2 under "0.99" gives "2.".
    if (m.ponto >= 0) texto += u'.' + parteFracao;
    return texto;
}

QString numeroPelaMascara(const MascaraNumero& m, double valor) {
    if (m.original.isEmpty()) return {};
    QString texto = toCharNumero(m, valor);
    // The width is that of the mask as given, a leading "FM" included.
    const qsizetype largura = m.original.size();
    texto = texto.size() >= largura ? texto.left(largura) : texto.rightJustified(largura, u' ');
    texto = texto.trimmed();
    // Asks the original mask, because the normalized one no longer has commas: 12.5 under "990,00"
    // ends as "12,50".
    if (m.original.contains(u',')) texto.replace(u'.', u',');
    return texto;
}

struct DataLida {
    int dia = 0, mes = 0, ano = 0, hora = 0, minuto = 0, segundo = 0;
};

DataLida leData(const QString& valor) {
    static const QRegularExpression padrao(
        QStringLiteral("^\\s*(\\d{1,2})/(\\d{1,2})/(\\d{4})(?:\\s+(\\d{1,2})(?::(\\d{1,2})(?::(\\d{1,2}))?)?)?\\s*$"));
    const QRegularExpressionMatch m = padrao.match(valor);
    if (!m.hasMatch()) recusa(QStringLiteral("O valor \"") + valor + QStringLiteral("\" não é uma data DD/MM/YYYY HH24:MI:SS"));
    // Groups that took no part in the match convert to 0, so "5/3/2024" is read as midnight of
    // that day. Minutes need an hour before them, and seconds need minutes.
    DataLida d{m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(),
               m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt()};
    // The pattern checks only digit counts; this turns away 31/02 and an hour such as 24.
    if (!QDate::isValid(d.ano, d.mes, d.dia) || d.hora > 23 || d.minuto > 59 || d.segundo > 59)
        recusa(QStringLiteral("O valor \"") + valor + QStringLiteral("\" não é uma data válida"));
    return d;
}

// Scans the mask from left to right and writes one element at a time. Longer names are tested
// before their beginnings (HH24 and HH12 before HH, YYYY before YY); in another order "HH24" would
// be read as HH and then stop at the "2".
QString toCharData(const DataLida& d, const QString& mascara) {
    QString m = mascara;
    m.replace(u',', u'.');
    // Elements are matched in upper case, while quoted text is copied from `m` and keeps its own
    // case.
    const QString maiuscula = m.toUpper();
    QString texto;
    bool preenchimento = false;  // FM: numbers without their leading zeros
    const auto numero = [&](int valor, int largura) {
        texto += preenchimento ? QString::number(valor) : QStringLiteral("%1").arg(valor, largura, 10, QLatin1Char('0'));
    };
    for (qsizetype i = 0; i < m.size();) {
        const auto e = [&](const char* elemento) { return maiuscula.mid(i).startsWith(QLatin1String(elemento)); };
        if (m.at(i) == u'"') {
            const qsizetype fecha = m.indexOf(u'"', i + 1);
            if (fecha < 0) recusa(QStringLiteral("Formato de data inválido: ") + mascara);
            texto += m.mid(i + 1, fecha - i - 1);
            i = fecha + 1;
        } else if (e("FM")) {
            // A toggle that holds until the next FM: 5 March under "DD/FMMM" is written "05/3".
            preenchimento = !preenchimento;
            i += 2;
        } else if (e("HH24")) {
            numero(d.hora, 2);
            i += 4;
        } else if (e("HH12")) {
            // Twelve-hour clock: 0 and 12 both give 12, and 13 gives 1.
            numero(d.hora % 12 == 0 ? 12 : d.hora % 12, 2);
            i += 4;
        } else if (e("YYYY")) {
            numero(d.ano, 4);
            i += 4;
        } else if (e("HH")) {
            numero(d.hora % 12 == 0 ? 12 : d.hora % 12, 2);
            i += 2;
        } else if (e("YY")) {
            numero(d.ano % 100, 2);
            i += 2;
        } else if (e("MM")) {
            numero(d.mes, 2);
            i += 2;
        } else if (e("DD")) {
            numero(d.dia, 2);
            i += 2;
        } else if (e("MI")) {
            numero(d.minuto, 2);
            i += 2;
        } else if (e("SS")) {
            numero(d.segundo, 2);
            i += 2;
        } else if (QStringLiteral(" -/.;:").contains(m.at(i))) {
            texto += m.at(i++);
        } else {
            recusa(QStringLiteral("Formato de data inválido: ") + mascara);
        }
    }
    return texto;
}

// What a writer needs of one column, worked out once per file: its title's rule, its
// mask and, for masks of numbers, the mask read once.
struct Coluna {
    QString nome;
    QString mascara;
    bool numerico = false;
    bool textoFixo = false;
    bool zeros = false;
    bool data = false;
    bool hora = false;
    bool mascaraNumero = false;  // begins with '0' or '9'
    bool nulo9 = false;          // begins with '9': a null number writes one blank
    bool mascaraEdicao = false;  // holds a '9' and the field is no fixed text
    QString emCurso;  // "3 - Peso Líquido", for the caller's failure message
    // Filled by mascaraDeNumero on first use.
    std::optional<MascaraNumero> numero;

    // Parses the mask when a value first needs it, so a faulty one is refused while `campo` names
    // this column, and a mask no value uses as a number is never checked. The reference points
    // into this object and holds as long as the Coluna stays where it is.
    const MascaraNumero& mascaraDeNumero() {
        if (!numero) numero = compilaNumero(mascara);
        return *numero;
    }
};

std::vector<Coluna> colunas(const db::DataSet& dados, const QStringList& mascaras) {
    std::vector<Coluna> lista;
    for (int n = 0; n < dados.FieldCount(); ++n) {
        const db::Field& f = dados.Fields(n);
        Coluna c;
        c.nome = f.FieldName();
        // Fields beyond the end of `mascaras` get an empty mask.
        c.mascara = n < mascaras.size() ? mascaras.at(n) : QString();
        c.numerico = f.DataType() == db::FieldType::Float || f.DataType() == db::FieldType::Integer;
        // The title beginnings are matched with their exact case, while "HORA" below is found in
        // any case.
        c.textoFixo = c.nome.startsWith(QStringLiteral("Texto Fixo"));
        c.zeros = c.nome.startsWith(QStringLiteral("Zeros"));
        c.data = c.nome.startsWith(QStringLiteral("Data"));
        c.hora = c.nome.toUpper().contains(QStringLiteral("HORA"));
        c.mascaraNumero = c.mascara.startsWith(u'0') || c.mascara.startsWith(u'9');
        c.nulo9 = c.mascara.startsWith(u'9');
        c.mascaraEdicao = c.mascara.contains(u'9') && !c.textoFixo;
        c.emCurso = QString::number(n + 1) + QStringLiteral(" - ") + c.nome;
        lista.push_back(std::move(c));
    }
    return lista;
}

// The number a text column holds, as the workstation reads it; 0 when empty.
double numeroDoTexto(const db::Field& f) {
    // A null counts as 0 even under a '9' mask; the single blank of numeroTexto is for numeric
    // fields only.
    if (f.IsNull()) return 0;
    const auto v = db::StrToFloat(f.AsString().trimmed());
    if (!v) recusa(QStringLiteral("O valor \"") + f.AsString() + QStringLiteral("\" não é um número"));
    return *v;
}

// A value that reads as a date of the short date format, written by the mask as a
// date-time pattern; otherwise none.
bool comoData(const QString& valor, const QString& mascara, QString& texto) {
    // The slash is required first, so codes and plain numbers are never tried as dates. `texto` is
    // written only when the result is true.
    if (!valor.contains(u'/')) return false;
    const auto d = db::StrToDate(valor.trimmed());
    if (!d) return false;
    texto = db::FormatDate(mascara, *d);
    return true;
}

// The value through the mask as an edit mask, blanks where it has no character.
QString comoMascara(const QString& mascara, const QString& valor) {
    // Only the mask and its choice about literals are carried over; the blank character is set to
    // a space here.
    const db::EditMask m = db::SplitEditMask(mascara);
    return db::FormatMaskText(m.mask + (m.saveLiterals ? QStringLiteral(";1; ") : QStringLiteral(";0; ")), valor);
}

// Step 2 of the text rules: dates by the mask; else, where the mask has a '9' and the
// field is no fixed text, the value through it as an edit mask.
QString apresenta(const QString& valor, const Coluna& c, bool editMascara) {
    QString texto;
    // A value that reads as a date is finished here and never reaches the edit mask.
    if (comoData(valor, c.mascara, texto)) return texto;
    if (editMascara && c.mascaraEdicao) return comoMascara(c.mascara, valor);
    return valor;
}

// A numeric field: N(M, v), a null under a '9' mask a single blank.
QString numeroTexto(const db::Field& f, Coluna& c) {
    // The blank survives in 'F' and in the CSV file; 'T' and 'P' trim it to nothing. Under other
    // masks a null is written as 0, for instance "0.00".
    if (f.IsNull() && c.nulo9) return QStringLiteral(" ");
    return numeroPelaMascara(c.mascaraDeNumero(), f.IsNull() ? 0 : f.AsFloat());
}

// A text field by the first rules: fixed text, date text, time, number by mask, padding.
QString valorPrimeiraRegra(const db::Field& f, Coluna& c) {
    // The order decides when titles overlap: one that starts with "Data" and also holds "Hora" is
    // taken as date text and left for apresenta to format.
    if (c.textoFixo) return c.mascara;
    if (c.data) return f.AsString();
    if (c.hora) return formatarDataLayout(f.AsString(), c.mascara);
    if (c.mascaraNumero) return numeroPelaMascara(c.mascaraDeNumero(), numeroDoTexto(f));
    return completarTextoLayout(c.mascara, f.Value());
}

QByteArray windows1252(const QStringList& linhas) {
    QString texto;
    // The last line gets its CR LF too, and an empty list gives no bytes.
    for (const QString& l : linhas) texto += l + QStringLiteral("\r\n");
    return report::encodeText(texto, report::TextEncoding::Windows1252);
}

}  // namespace

QString formatarNumeroLayout(const QString& mascara, double valor) {
    if (mascara.isEmpty()) return {};
    return numeroPelaMascara(compilaNumero(mascara), valor);
}

QString formatarDataLayout(const QString& valor, const QString& mascara) {
    // A blank value returns empty before parsing, so a column without a time does not stop the
    // file.
    if (mascara.isEmpty() || valor.trimmed().isEmpty()) return {};
    return toCharData(leData(valor), mascara);
}

QString completarTextoLayout(const QString& mascara, const QVariant& valor) {
    if (mascara.isEmpty()) return {};
    QString texto = db::VarToStr(valor);
    if (texto.isEmpty()) texto = QStringLiteral(" ");
    // The mask's length serves as the field's width; its characters do not matter here.
    return texto.size() >= mascara.size() ? texto.left(mascara.size()) : texto.leftJustified(mascara.size(), u' ');
}

QByteArray arquivoTexto(db::DataSet& dados, QChar formato, const QStringList& mascaras, QString& campo) {
    QStringList linhas;
    // Leaves before the dataset or `campo` is touched.
    if (formato != u'F' && formato != u'T' && formato != u'P') return {};
    const QString separador = formato == u'T' ? QStringLiteral(",") : formato == u'P' ? QStringLiteral(";") : QString();
    const bool apara = formato != u'F';
    std::vector<Coluna> cols = colunas(dados, mascaras);
    for (; !dados.Eof(); dados.Next()) {
        QString linha;
        for (int n = 0; n < static_cast<int>(cols.size()); ++n) {
            const db::Field& f = dados.Fields(n);
            Coluna& c = cols[static_cast<size_t>(n)];
            // Set before the value is formatted, so an exception leaves the name of the column
            // that caused it.
            campo = c.emCurso;
            const QString& m = c.mascara;
            QString valor;
            if (c.numerico) {
                valor = numeroTexto(f, c);
                // In 'T' the comma separates fields, so a decimal comma becomes a point from the
                // second column on.
                if (formato == u'T' && n > 0) valor.replace(u',', u'.');
            } else if (formato == u'F' || (formato == u'P' && n == 0)) {
                valor = apresenta(valorPrimeiraRegra(f, c), c, true);
            } else if (formato == u'P') {
                QString bruto;
                // Semicolons in fixed text become blanks because 'P' separates its fields with
                // them.
                if (c.textoFixo)
                    bruto = QString(m).replace(u';', u' ');
                else if (c.hora)
                    bruto = formatarDataLayout(f.AsString(), m);
                else if (c.zeros)
                    bruto = m;
                else
                    bruto = f.AsString().replace(u',', u'.');
                valor = apresenta(bruto, c, true);
            } else {
                QString bruto;
                if (c.textoFixo || c.zeros)
                    bruto = m;
                else if (c.hora)
                    bruto = formatarDataLayout(f.AsString(), m);
                else
                    bruto = f.AsString().replace(u',', u'.');
                // 'T' turns the edit mask off: beyond fixed text, zeros and times, only dates are
                // shaped by the mask.
                valor = apresenta(bruto, c, false);
                if (n > 0) valor.replace(u',', u'.');
            }
            // 'F' keeps its blanks, since they hold the column positions.
            if (apara) valor = valor.trimmed();
            if (n > 0) linha += separador;
            linha += valor;
        }
        linhas << linha;
    }
    return windows1252(linhas);
}

QByteArray arquivoJson(db::DataSet& dados, const QStringList& mascaras, QString& campo) {
    net::Json lista = net::Json::array();
    std::vector<Coluna> cols = colunas(dados, mascaras);
    for (; !dados.Eof(); dados.Next()) {
        net::Json objeto = net::Json::object();
        for (int n = 0; n < static_cast<int>(cols.size()); ++n) {
            const db::Field& f = dados.Fields(n);
            const Coluna& c = cols[static_cast<size_t>(n)];
            campo = c.emCurso;
            const std::string nome = c.nome.toStdString();
            if (c.numerico) {
                // The shortest form of a double takes far fewer than 64 characters. It is written
                // with a point in any locale, and the column's mask plays no part in it.
                char texto[64];
                const auto fim = std::to_chars(texto, texto + sizeof texto, f.IsNull() ? 0.0 : f.AsFloat());
                objeto[nome] = net::jsonNumber(std::string_view(texto, fim.ptr - texto));
                continue;
            }
            // Text gets only the fixed-text and date rules here; number masks, padding and edit
            // masks are left out.
            QString valor = c.textoFixo ? c.mascara : f.AsString();
            QString comoDataTexto;
            if (comoData(valor, c.mascara, comoDataTexto)) valor = comoDataTexto;
            objeto[nome] = valor.toStdString();
        }
        lista.push_back(std::move(objeto));
    }
    return QByteArray::fromStdString(net::toJsonText(lista)) + "\r\n";
}

QByteArray arquivoCsv(db::DataSet& dados, const QStringList& mascaras, QString& campo) {
    std::vector<Coluna> cols = colunas(dados, mascaras);
    QStringList titulos;
    for (const Coluna& c : cols) titulos << c.nome;
    // The title line is there even when the dataset has no rows.
    QStringList linhas{titulos.join(u';')};
    for (; !dados.Eof(); dados.Next()) {
        QStringList valores;
        for (int n = 0; n < static_cast<int>(cols.size()); ++n) {
            const db::Field& f = dados.Fields(n);
            Coluna& c = cols[static_cast<size_t>(n)];
            campo = c.emCurso;
            if (c.numerico) {
                valores << numeroTexto(f, c);
                continue;
            }
            valores << apresenta(valorPrimeiraRegra(f, c), c, true).trimmed();
        }
        linhas << valores.join(u';');
    }
    return windows1252(linhas);
}

}  // namespace expedicao
