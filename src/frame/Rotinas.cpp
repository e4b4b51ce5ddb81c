#include "src/frame/Rotinas.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

#include <QCryptographicHash>
#include <QFileInfo>
#include <QRegularExpression>

#include <dlfcn.h>

EConvertError::EConvertError(const QString& message)
    : std::runtime_error(message.toStdString())
{
}

namespace {

constexpr QChar rotinasBlank = u' ';

int rotinasDigitValue(QChar c)
{
    if (c < u'0' || c > u'9')
        throw EConvertError(QStringLiteral("'%1' não é um valor inteiro válido").arg(c));
    return c.unicode() - u'0';
}

QString rotinasFill(QChar fill, int count)
{
    return count > 0 ? QString(count, fill) : QString();
}

}  // namespace

// Text -------------------------------------------------------------------------

QString SomenteNumeros(const QString& texto)
{
    QString result;
    result.reserve(texto.size());
    for (QChar c : texto)
        if (c >= u'0' && c <= u'9')
            result += c;
    return result;
}

QString TrimDireita(const QString& texto)
{
    qsizetype end = texto.size();
    while (end > 0 && texto[end - 1] == rotinasBlank)
        --end;
    return texto.left(end);
}

QString TrimEsquerda(const QString& texto)
{
    qsizetype start = 0;
    while (start < texto.size() && texto[start] == rotinasBlank)
        ++start;
    return texto.mid(start);
}

QString TrimTexto(const QString& texto)
{
    return TrimEsquerda(TrimDireita(texto));
}

QString RepeteCaractere(int codigo, int quantidade)
{
    return rotinasFill(QChar(static_cast<char16_t>(codigo)), quantidade);
}

QString RepeteTexto(const QString& texto, int quantidade)
{
    return quantidade > 0 ? texto.repeated(quantidade) : QString();
}

QString AlinhaDireita(const QString& texto, int largura)
{
    return rotinasFill(rotinasBlank, largura - int(texto.size())) + TrimTexto(texto);
}

QString AlinhaDireitaCorta(const QString& texto, int largura)
{
    const QString trimmed = TrimTexto(texto);
    if (trimmed.size() > largura)
        return trimmed.left(std::max(largura, 0));
    return AlinhaDireita(texto, largura);
}

QString AlinhaEsquerda(const QString& texto, int largura)
{
    return TrimTexto(texto) + rotinasFill(rotinasBlank, largura - int(texto.size()));
}

QString AlinhaEsquerdaCorta(const QString& texto, int largura)
{
    const QString trimmed = TrimTexto(texto);
    if (trimmed.size() > largura)
        return trimmed.left(std::max(largura, 0));
    return AlinhaEsquerda(texto, largura);
}

QString Centraliza(const QString& texto, int largura)
{
    return rotinasFill(rotinasBlank, (largura - int(texto.size())) / 2) + TrimTexto(texto);
}

QString ZerosEsquerda(const QString& texto, int largura)
{
    return rotinasFill(u'0', largura - int(texto.size())) + TrimTexto(texto);
}

QString RemoveAcentos(const QString& texto)
{
    QString result = texto;
    for (QChar& c : result) {
        switch (c.unicode()) {
        case 34: case 39: case 163: case 164: case 169: case 172: case 177: case 182: case 188:
        case 189: case 190: case 191: case 222: case 247: case 254: case 8221: case 8224: case 8225:
            c = u' '; break;
        case 178: c = u'2'; break;
        case 179: c = u'3'; break;
        case 192: case 193: case 194: case 195: case 196: case 197: case 198: c = u'A'; break;
        case 199: c = u'C'; break;
        case 208: c = u'D'; break;
        case 200: case 201: case 202: case 203: c = u'E'; break;
        case 161: case 204: case 205: case 206: case 207: c = u'I'; break;
        case 209: c = u'N'; break;
        case 210: case 211: case 212: case 213: case 214: case 216: c = u'O'; break;
        case 338: c = u'R'; break;
        case 339: case 352: c = u'S'; break;
        case 217: case 218: case 219: c = u'U'; break;
        case 221: case 376: c = u'Y'; break;
        case 381: c = u'Z'; break;
        case 166: case 170: case 224: case 225: case 226: case 227: case 228: case 229: case 230:
            c = u'a'; break;
        case 223: c = u'b'; break;
        case 162: case 231: c = u'c'; break;
        case 232: case 233: case 234: case 235: c = u'e'; break;
        case 402: c = u'f'; break;
        case 236: case 237: case 238: case 239: c = u'i'; break;
        case 241: c = u'n'; break;
        case 167: case 176: case 186: case 242: case 243: case 244: case 245: case 246: case 248:
            c = u'o'; break;
        case 181: case 249: case 250: case 251: c = u'u'; break;
        case 165: case 253: case 255: c = u'y'; break;
        case 382: c = u'z'; break;
        default: break;
        }
    }
    return result;
}

QString ApagaTexto(const QString& texto, int indice, int quantidade)
{
    if (indice < 1 || indice > texto.size() || quantidade <= 0)
        return texto;
    QString result = texto;
    result.remove(indice - 1, quantidade);
    return result;
}

// Numbers and dates ------------------------------------------------------------

QString MesExtenso(int mes, TIdioma idioma)
{
    static const std::array<const char16_t*, 12> meses = {
        u"Janeiro", u"Fevereiro", u"Março", u"Abril", u"Maio", u"Junho",
        u"Julho", u"Agosto", u"Setembro", u"Outubro", u"Novembro", u"Dezembro"};
    static const std::array<const char16_t*, 12> mesesEs = {
        u"Enero", u"Febrero", u"Marzo", u"Abril", u"Mayo", u"Junio",
        u"Julio", u"Agosto", u"Septiembre", u"Octubre", u"Noviembre", u"Diciembre"};
    if (mes < 1 || mes > 12)
        throw std::out_of_range("Mês inválido: " + std::to_string(mes));
    return QString::fromUtf16((idioma == TIdioma::Espanhol ? mesesEs : meses)[std::size_t(mes - 1)]);
}

QString DiaExtenso(int dia, TIdioma idioma)
{
    static const std::array<const char16_t*, 32> diasEs = {
        u"", u"Uno", u"Dos", u"Tres", u"Cuatro", u"Cinco", u"Seis", u"Siete", u"Ocho", u"Nueve", u"Diez",
        u"Once", u"Doce", u"Trece", u"Catorce", u"Quince", u"Dieciséis", u"Diecisiete", u"Dieciocho",
        u"Diecinueve", u"Veinte", u"Veintiuno", u"Veintidós", u"Veintitrés", u"Veinticuatro", u"Veinticinco",
        u"Veintiséis", u"Veintisiete", u"Veintiocho", u"Veintinueve", u"Treinta", u"Treinta y uno"};
    if (idioma == TIdioma::Espanhol) {
        if (dia < 1 || dia > 31)
            throw std::out_of_range("Dia inválido: " + std::to_string(dia));
        return QString::fromUtf16(diasEs[std::size_t(dia)]);
    }
    static const std::array<const char16_t*, 20> unidades = {
        u"", u"Um", u"Dois", u"Três", u"Quatro", u"Cinco", u"Seis", u"Sete", u"Oito", u"Nove", u"Dez",
        u"Onze", u"Doze", u"Treze", u"Quatorze", u"Quinze", u"Dezesseis", u"Dezessete", u"Dezoito", u"Dezenove"};
    if (dia < 1 || dia > 31)
        throw std::out_of_range("Dia inválido: " + std::to_string(dia));
    if (dia < 20)
        return QString::fromUtf16(unidades[std::size_t(dia)]);
    const QString dezena = dia < 30 ? QStringLiteral("Vinte") : QStringLiteral("Trinta");
    return dia % 10 == 0 ? dezena : dezena + QStringLiteral(" e ") + QString::fromUtf16(unidades[std::size_t(dia % 10)]);
}

namespace {

// 1 .. 999 in words ("cem", "cento e um", "duzentos e trinta e quatro").
QString rotinasCentenas(int n)
{
    static const std::array<const char16_t*, 20> unidades = {
        u"", u"um", u"dois", u"três", u"quatro", u"cinco", u"seis", u"sete", u"oito", u"nove", u"dez",
        u"onze", u"doze", u"treze", u"quatorze", u"quinze", u"dezesseis", u"dezessete", u"dezoito", u"dezenove"};
    static const std::array<const char16_t*, 10> dezenas = {
        u"", u"", u"vinte", u"trinta", u"quarenta", u"cinquenta", u"sessenta", u"setenta", u"oitenta", u"noventa"};
    static const std::array<const char16_t*, 10> centenas = {
        u"", u"cento", u"duzentos", u"trezentos", u"quatrocentos", u"quinhentos", u"seiscentos", u"setecentos",
        u"oitocentos", u"novecentos"};
    if (n == 100)
        return QStringLiteral("cem");
    QStringList partes;
    if (n / 100 > 0)
        partes << QString::fromUtf16(centenas[std::size_t(n / 100)]);
    const int resto = n % 100;
    if (resto > 0 && resto < 20) {
        partes << QString::fromUtf16(unidades[std::size_t(resto)]);
    } else if (resto >= 20) {
        partes << QString::fromUtf16(dezenas[std::size_t(resto / 10)]);
        if (resto % 10 > 0)
            partes << QString::fromUtf16(unidades[std::size_t(resto % 10)]);
    }
    return partes.join(QStringLiteral(" e "));
}

// 1 .. 999 in Spanish, in the short form a number takes before a noun ("un",
// "veintiún", "ciento un", "cien", "quinientos").
QString rotinasCentenasEs(int n)
{
    static const std::array<const char16_t*, 30> unidades = {
        u"", u"un", u"dos", u"tres", u"cuatro", u"cinco", u"seis", u"siete", u"ocho", u"nueve", u"diez",
        u"once", u"doce", u"trece", u"catorce", u"quince", u"dieciséis", u"diecisiete", u"dieciocho",
        u"diecinueve", u"veinte", u"veintiún", u"veintidós", u"veintitrés", u"veinticuatro", u"veinticinco",
        u"veintiséis", u"veintisiete", u"veintiocho", u"veintinueve"};
    static const std::array<const char16_t*, 10> dezenas = {
        u"", u"", u"", u"treinta", u"cuarenta", u"cincuenta", u"sesenta", u"setenta", u"ochenta", u"noventa"};
    static const std::array<const char16_t*, 10> centenas = {
        u"", u"ciento", u"doscientos", u"trescientos", u"cuatrocientos", u"quinientos", u"seiscientos",
        u"setecientos", u"ochocientos", u"novecientos"};
    if (n == 100)
        return QStringLiteral("cien");
    QStringList partes;
    if (n / 100 > 0)
        partes << QString::fromUtf16(centenas[std::size_t(n / 100)]);
    const int resto = n % 100;
    if (resto > 0 && resto < 30)
        partes << QString::fromUtf16(unidades[std::size_t(resto)]);
    else if (resto >= 30)
        partes << QString::fromUtf16(dezenas[std::size_t(resto / 10)]) +
                      (resto % 10 > 0 ? QStringLiteral(" y ") + QString::fromUtf16(unidades[std::size_t(resto % 10)]) : QString());
    return partes.join(QLatin1Char(' '));
}

// 1 .. 999 999 in Spanish: "mil", "dos mil", "veintiún mil quinientos".
QString rotinasMilharesEs(long long n)
{
    const int milhares = int(n / 1000);
    const int resto = int(n % 1000);
    QStringList partes;
    if (milhares == 1)
        partes << QStringLiteral("mil");
    else if (milhares > 1)
        partes << rotinasCentenasEs(milhares) + QStringLiteral(" mil");
    if (resto > 0)
        partes << rotinasCentenasEs(resto);
    return partes.join(QLatin1Char(' '));
}

}  // namespace

QString ValorPorExtenso(double valor) { return TExtenso{}.Extenso(valor); }

QString TExtenso::Extenso(double valor) const
{
    const long long centavosTotais = std::llround(std::fabs(valor) * 100.0);
    if (centavosTotais > 99999999999999LL)
        throw std::out_of_range("Valor grande demais para escrever por extenso");
    const long long inteiro = centavosTotais / 100;
    const int centavos = int(centavosTotais % 100);
    if (Idioma == TIdioma::Espanhol) {
        const long long milhoes = inteiro / 1000000;
        const long long resto = inteiro % 1000000;
        QStringList numero;
        if (milhoes == 1)
            numero << QStringLiteral("un millón");
        else if (milhoes > 1)
            numero << rotinasMilharesEs(milhoes) + QStringLiteral(" millones");
        if (resto > 0)
            numero << rotinasMilharesEs(resto);
        QString texto;
        if (inteiro > 0)
            texto = numero.join(QLatin1Char(' ')) + (resto == 0 ? QStringLiteral(" de ") : QStringLiteral(" ")) +
                    (inteiro == 1 ? Moeda : MoedaPlural);
        if (centavos > 0) {
            const QString parteCentavos =
                rotinasCentenasEs(centavos) + QLatin1Char(' ') + (centavos == 1 ? Centavo : CentavoPlural);
            texto = texto.isEmpty() ? parteCentavos : texto + QStringLiteral(" con ") + parteCentavos;
        }
        if (texto.isEmpty())
            return QStringLiteral("cero ") + MoedaPlural;
        return valor < 0 ? QStringLiteral("menos ") + texto : texto;
    }

    struct Grupo {
        long long escala;
        const char16_t* singular;
        const char16_t* plural;
    };
    static const std::array<Grupo, 4> grupos = {{
        {1000000000LL, u"bilhão", u"bilhões"}, {1000000LL, u"milhão", u"milhões"}, {1000LL, u"mil", u"mil"}, {1LL, u"", u""}}};
    QString reais;
    long long restante = inteiro;
    for (const Grupo& g : grupos) {
        const int v = int(restante / g.escala);
        restante %= g.escala;
        if (v == 0)
            continue;
        QString parte;
        if (g.escala == 1000 && v == 1)
            parte = QStringLiteral("mil");
        else if (g.escala == 1)
            parte = rotinasCentenas(v);
        else
            parte = rotinasCentenas(v) + QLatin1Char(' ') + QString::fromUtf16(v == 1 ? g.singular : g.plural);
        if (!reais.isEmpty())
            reais += (v < 100 || v % 100 == 0) ? QStringLiteral(" e ") : QStringLiteral(" ");
        reais += parte;
    }
    QStringList partes;
    if (inteiro == 1)
        partes << QStringLiteral("um ") + Moeda;
    else if (inteiro > 1)
        partes << reais + (inteiro % 1000000 == 0 ? QStringLiteral(" de ") : QStringLiteral(" ")) + MoedaPlural;
    if (centavos == 1)
        partes << QStringLiteral("um ") + Centavo;
    else if (centavos > 1)
        partes << rotinasCentenas(centavos) + QLatin1Char(' ') + CentavoPlural;
    if (partes.isEmpty())
        return QStringLiteral("zero ") + MoedaPlural;
    const QString texto = partes.join(QStringLiteral(" e "));
    return valor < 0 && centavosTotais > 0 ? QStringLiteral("menos ") + texto : texto;
}

void DecompoeDataHora(TDataHoraDecomposta& partes, const QDateTime& dataHora)
{
    partes = {};
    if (!dataHora.isValid())
        return;
    const QDate d = dataHora.date();
    const QTime t = dataHora.time();
    partes.Ano = std::uint16_t(d.year());
    partes.Mes = std::uint16_t(d.month());
    partes.Dia = std::uint16_t(d.day());
    partes.Hora = std::uint16_t(t.hour());
    partes.Minuto = std::uint16_t(t.minute());
    partes.Segundo = std::uint16_t(t.second());
    partes.Milissegundo = std::uint16_t(t.msec());
}

QString FormataNumero15(const QString& texto)
{
    // Worked on the digits as text: a 15-digit document number does not survive a
    // trip through a double.
    QString digits = SomenteNumeros(texto);
    qsizetype firstSignificant = 0;
    while (firstSignificant < digits.size() && digits[firstSignificant] == u'0')
        ++firstSignificant;
    digits = digits.mid(firstSignificant);
    return rotinasFill(u'0', 15 - int(digits.size())) + digits;
}

double StrToFloatBR(const QString& texto, double padrao)
{
    static const QRegularExpression number(QStringLiteral(R"(^[+-]?(\d+,?\d*|,\d+)([eE][+-]?\d+)?$)"));
    QString text = texto.trimmed();
    text.remove(u'.');
    if (!number.match(text).hasMatch())
        return padrao;
    text.replace(u',', u'.');
    if (text.startsWith(u'+'))
        text.remove(0, 1);
    const std::string ascii = text.toStdString();
    double value = 0;
    const auto [end, ec] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (ec != std::errc() || end != ascii.data() + ascii.size() || !std::isfinite(value))
        return padrao;
    return value;
}

QVariant Nvl(const QVariant& valor, const QVariant& padrao)
{
    return valor.isNull() ? padrao : valor;
}

// Rounding ---------------------------------------------------------------------

double roundDecimal(double value, int decimals, RoundingMode mode)
{
    if (decimals < 0)
        throw std::invalid_argument("roundDecimal: negative number of decimals");
    if (!std::isfinite(value))
        return value;

    // Fixed notation, shortest round-trip form: at most 309 integer digits
    // (DBL_MAX) or 324 fractional ones (the smallest subnormal).
    std::array<char, 512> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                         std::chars_format::fixed);
    if (ec != std::errc())
        return value;
    std::string text(buffer.data(), end);

    const bool negative = !text.empty() && text.front() == '-';
    if (negative)
        text.erase(0, 1);
    const std::size_t point = text.find('.');
    const std::string integerPart = point == std::string::npos ? text : text.substr(0, point);
    const std::string fraction = point == std::string::npos ? std::string() : text.substr(point + 1);

    if (fraction.size() <= std::size_t(decimals))
        return value == 0.0 ? 0.0 : value;

    std::string kept = integerPart + fraction.substr(0, std::size_t(decimals));
    const std::string rest = fraction.substr(std::size_t(decimals));

    bool up = false;
    if (rest[0] > '5') {
        up = true;
    } else if (rest[0] == '5') {
        const bool exactHalf = rest.find_first_not_of('0', 1) == std::string::npos;
        if (!exactHalf || mode == RoundingMode::HalfAwayFromZero)
            up = true;
        else
            up = (kept.back() - '0') % 2 == 1;
    }

    if (up) {
        std::size_t i = kept.size();
        while (i > 0) {
            --i;
            if (kept[i] == '9') {
                kept[i] = '0';
            } else {
                ++kept[i];
                break;
            }
            if (i == 0)
                kept.insert(kept.begin(), '1');
        }
    }

    const std::size_t integerDigits = kept.size() - std::size_t(decimals);
    std::string rounded;
    rounded.reserve(kept.size() + 2);
    if (negative)
        rounded += '-';
    rounded.append(kept, 0, integerDigits);
    if (decimals > 0) {
        rounded += '.';
        rounded.append(kept, integerDigits);
    }

    double result = 0;
    std::from_chars(rounded.data(), rounded.data() + rounded.size(), result);
    // A negative value that rounds to nothing is shown as "0,00", not "-0,00".
    return result == 0.0 ? 0.0 : result;
}

double Arredonda(int casas, double valor)
{
    return roundDecimal(valor, casas, RoundingMode::HalfEven);
}

qint64 Centavos(double valor)
{
    return std::llround(roundDecimal(valor, 2, RoundingMode::HalfEven) * 100.0);
}

// GCC's 128-bit integer: cents times a six-place percentage exceeds 64 bits.
__extension__ typedef __int128 Inteiro128;

namespace {

// produto / divisor to the nearest integer, halves to the even one; divisor > 0.
qint64 divideMeioPar(Inteiro128 produto, Inteiro128 divisor)
{
    const bool negativo = produto < 0;
    const Inteiro128 absoluto = negativo ? -produto : produto;
    Inteiro128 quociente = absoluto / divisor;
    const Inteiro128 resto = absoluto % divisor;
    if (resto * 2 > divisor || (resto * 2 == divisor && quociente % 2 == 1))
        ++quociente;
    return static_cast<qint64>(negativo ? -quociente : quociente);
}

}  // namespace

qint64 PercentualEmCentavos(double valor, double percentual)
{
    constexpr qint64 escalaPercentual = 1000000;  // six places
    const Inteiro128 centavos = Centavos(valor);
    const Inteiro128 p = std::llround(roundDecimal(percentual, 6, RoundingMode::HalfEven) * double(escalaPercentual));
    return divideMeioPar(centavos * p, Inteiro128(100) * escalaPercentual);
}

qint64 ProporcaoEmCentavos(qint64 centavos, qint64 parte, qint64 todo)
{
    if (todo == 0)
        return 0;
    Inteiro128 produto = Inteiro128(centavos) * parte;
    Inteiro128 divisor = todo;
    if (divisor < 0) {
        divisor = -divisor;
        produto = -produto;
    }
    return divideMeioPar(produto, divisor);
}

std::vector<qint64> RateiaCentavos(qint64 centavos, const std::vector<qint64>& partes)
{
    qint64 todo = 0;
    for (qint64 parte : partes)
        todo += parte;
    std::vector<qint64> cotas;
    cotas.reserve(partes.size());
    qint64 acumulado = 0;
    qint64 dado = 0;
    for (qint64 parte : partes) {
        acumulado += parte;
        const qint64 ate = ProporcaoEmCentavos(centavos, acumulado, todo);
        cotas.push_back(ate - dado);
        dado = ate;
    }
    return cotas;
}

QString CentavosDecimal(qint64 centavos)
{
    const qint64 absoluto = centavos < 0 ? -centavos : centavos;
    return QStringLiteral("%1%2.%3")
        .arg(centavos < 0 ? QStringLiteral("-") : QString())
        .arg(absoluto / 100)
        .arg(absoluto % 100, 2, 10, QLatin1Char('0'));
}

double CentavosValor(qint64 centavos)
{
    return static_cast<double>(centavos) / 100.0;
}

// Check digits -----------------------------------------------------------------

int ValorDigito(QChar c)
{
    return rotinasDigitValue(c);
}

int Modulo10Digito(QStringView digitos, bool ignoraNaoDigitos)
{
    int sum = 0;
    int weight = 2;
    for (qsizetype i = digitos.size() - 1; i >= 0; --i) {
        const QChar c = digitos[i];
        if (ignoraNaoDigitos && (c < u'0' || c > u'9'))
            continue;
        const int product = rotinasDigitValue(c) * weight;
        sum += product / 10 + product % 10;
        weight = weight == 2 ? 1 : 2;
    }
    const int r = sum % 10;
    return r == 0 ? 0 : 10 - r;
}

int Modulo11Resto(QStringView digitos, int pesoMaximo, bool ignoraNaoDigitos)
{
    int sum = 0;
    int weight = 2;
    for (qsizetype i = digitos.size() - 1; i >= 0; --i) {
        const QChar c = digitos[i];
        if (ignoraNaoDigitos && (c < u'0' || c > u'9'))
            continue;
        sum += rotinasDigitValue(c) * weight;
        weight = weight >= pesoMaximo ? 2 : weight + 1;
    }
    return sum % 11;
}

int DigitoGeralBoleto(QStringView digitos43)
{
    const int r = Modulo11Resto(digitos43, 9, false);
    return r > 1 ? 11 - r : 1;
}

bool ValidaCodigoBarrasBoleto(const QString& codigoBarras)
{
    if (codigoBarras.size() < 5 || codigoBarras.size() > 44)
        return false;
    const QString code = codigoBarras.leftJustified(44, u'0');
    const QString semDigito = code.left(4) + code.mid(5);
    return rotinasDigitValue(code[4]) == DigitoGeralBoleto(semDigito);
}

bool ValidaLinhaDigitavel(const QString& linhaDigitavel)
{
    if (linhaDigitavel.size() != 47)
        return false;
    for (QChar c : linhaDigitavel)
        rotinasDigitValue(c);
    const QStringView line(linhaDigitavel);
    return Modulo10Digito(line.mid(0, 9), false) == rotinasDigitValue(line[9]) &&
           Modulo10Digito(line.mid(10, 10), false) == rotinasDigitValue(line[20]) &&
           Modulo10Digito(line.mid(21, 10), false) == rotinasDigitValue(line[31]);
}

QString DigitoVerificador7(const QString& numero)
{
    if (numero.size() > 7)
        throw EConvertError(QStringLiteral("'%1' tem mais de 7 dígitos").arg(numero));
    static constexpr std::array<int, 7> weights = {2, 7, 6, 5, 4, 3, 2};
    const QString padded = numero.rightJustified(7, u'0');
    int sum = 0;
    for (int i = 0; i < 7; ++i)
        sum += rotinasDigitValue(padded[i]) * weights[std::size_t(i)];
    const int r = sum % 11;
    return QString::number(r <= 1 ? 0 : 11 - r);
}

namespace {

// The document's digits, or an empty text when it holds anything but digits and
// the usual punctuation.
QString digitosDocumento(const QString& documento)
{
    QString digitos;
    for (const QChar c : documento) {
        if (c >= u'0' && c <= u'9')
            digitos += c;
        else if (c != u'.' && c != u'-' && c != u'/' && c != u' ')
            return {};
    }
    return digitos;
}

// Modulo-11 digit of the first `n` digits with the given weights: remainders 0
// and 1 give 0.
int digitoDocumento(const QString& digitos, const int* pesos, int n)
{
    int soma = 0;
    for (int i = 0; i < n; ++i)
        soma += (digitos[i].unicode() - u'0') * pesos[i];
    const int r = soma % 11;
    return r < 2 ? 0 : 11 - r;
}

}  // namespace

bool ValidaCNPJ(const QString& cnpj)
{
    const QString d = digitosDocumento(cnpj);
    if (d.size() != 14)
        return false;
    static constexpr int pesos1[] = {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    static constexpr int pesos2[] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    return digitoDocumento(d, pesos1, 12) == d[12].unicode() - u'0' && digitoDocumento(d, pesos2, 13) == d[13].unicode() - u'0';
}

bool ValidaCPF(const QString& cpf)
{
    const QString d = digitosDocumento(cpf);
    if (d.size() != 11)
        return false;
    static constexpr int pesos1[] = {10, 9, 8, 7, 6, 5, 4, 3, 2};
    static constexpr int pesos2[] = {11, 10, 9, 8, 7, 6, 5, 4, 3, 2};
    return digitoDocumento(d, pesos1, 9) == d[9].unicode() - u'0' && digitoDocumento(d, pesos2, 10) == d[10].unicode() - u'0';
}

QString Modulo11(const QString& digitos, int pesoMaximo, bool bruto)
{
    const int r = Modulo11Resto(digitos, pesoMaximo, false);
    if (bruto)
        return QString::number(r);
    return QString::number(r > 1 ? 11 - r : 0);
}

int DigitoModulo(const QString& texto, int modulo)
{
    if (modulo == 10)
        return Modulo10Digito(texto, true);
    if (modulo == 11) {
        const int r = Modulo11Resto(texto, 9, true);
        return r > 1 ? 11 - r : 0;
    }
    return 0;
}

// Digests and encodings ---------------------------------------------------------

void SHA1Texto(const QString& texto, QByteArray& digest)
{
    QByteArray bytes;
    bytes.reserve(texto.size());
    for (QChar c : texto)
        bytes.append(char(c.unicode() & 0xFF));
    digest = QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
}

QString DigestHex(const QByteArray& digest)
{
    if (digest.size() != 20)
        throw std::invalid_argument("DigestHex: a SHA-1 digest has 20 bytes");
    static constexpr char hexDigits[] = "0123456789abcdef";
    QString result;
    result.reserve(40);
    for (char byte : digest) {
        const auto b = static_cast<unsigned char>(byte);
        result += QLatin1Char(hexDigits[b >> 4]);
        result += QLatin1Char(hexDigits[b & 0x0F]);
    }
    return result;
}

QString Codifica64(const QString& texto)
{
    static constexpr char alphabet[] =
        "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz+/";
    QString result;
    unsigned accumulator = 0;
    int pending = 0;
    for (QChar c : texto) {
        accumulator = ((accumulator << 8) | (c.unicode() & 0xFFu)) & 0x3FFFu;
        pending += 8;
        while (pending >= 6) {
            pending -= 6;
            result += QLatin1Char(alphabet[(accumulator >> pending) & 0x3Fu]);
        }
    }
    if (pending > 0)
        result += QLatin1Char(alphabet[(accumulator << (6 - pending)) & 0x3Fu]);
    return result;
}

// Module ------------------------------------------------------------------------

QString NomeModulo()
{
    Dl_info info{};
    // Any function of ours identifies the object it was linked into.
    if (dladdr(reinterpret_cast<const void*>(&NomeModulo), &info) != 0 && info.dli_fname != nullptr) {
        const QString path = QString::fromLocal8Bit(info.dli_fname);
        // The main program is reported by the name it was started with, which
        // may be relative; the kernel's link is exact.
        if (QFileInfo(path).isAbsolute())
            return QFileInfo(path).canonicalFilePath();
    }
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}
