/*
 * Text helpers: a reversible scrambling of Latin-1 text into hexadecimal, cleaning of names and
 * cheque readings, the check of a 44-digit access key, and the reading of installation settings.
 * The scrambling takes its start byte from a replaceable random source shared behind one mutex,
 * and its key from the caller's text followed by the installation key. Settings come from an
 * environment variable first and from one INI file second. The scrambling reports bad input by
 * exception, while the access key check collects messages for the user.
 */
#include "src/frame/U_ORBEX_Texto.h"

#include <mutex>
#include <stdexcept>
#include <utility>

#include <QDir>
#include <QRandomGenerator>
#include <QSettings>
#include <QSysInfo>

#include "src/frame/Rotinas.h"

namespace {

// Both the use of the source and its replacement take this mutex.
std::mutex& orbexTextoRandomMutex()
{
    static std::mutex mutex;
    return mutex;
}

ScrambleRandomSource& orbexTextoRandomSource()
{
    static ScrambleRandomSource source;
    return source;
}

int orbexTextoStartByte()
{
    // The lock stays held while the source runs, so a source must not call setScrambleRandomSource
    // itself.
    std::lock_guard lock(orbexTextoRandomMutex());
    const ScrambleRandomSource& source = orbexTextoRandomSource();
    const int value = source ? source() : int(QRandomGenerator::global()->bounded(256));
    // Only eight bits are written out, so a 256 would be stored as 00 and decoding would start
    // from another byte than encoding did.
    if (value < 0 || value > 255)
        throw std::logic_error("ScrambleRandomSource returned a value outside 0..255");
    return value;
}

QString orbexTextoConfigFile()
{
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    // The XDG rules ignore a relative XDG_CONFIG_HOME.
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/orbex/faturamento.conf");
}

bool orbexTextoValidKey(const QString& key)
{
    if (key.size() != 47)
        return false;
    // Codes 33 to 126 leave out the space, control characters and accented letters.
    for (QChar c : key)
        if (c.unicode() < 33 || c.unicode() > 126)
            return false;
    return true;
}

// Stored data was scrambled with this key: a key that is missing or mistyped must
// stop the operation rather than write data that can never be read back. The key
// itself never appears in a message.
QString orbexTextoInstallationKey()
{
    const QString fromEnvironment = qEnvironmentVariable("ORBEX_CHAVE_CODIFICACAO");
    // A variable that is set decides alone: an invalid key in it raises an error and does not fall
    // back to the file.
    if (!fromEnvironment.isEmpty()) {
        if (!orbexTextoValidKey(fromEnvironment))
            throw std::runtime_error(
                "A chave de codificação da variável de ambiente ORBEX_CHAVE_CODIFICACAO é inválida: "
                "são esperados 47 caracteres ASCII visíveis.");
        return fromEnvironment;
    }

    const QString file = orbexTextoConfigFile();
    const QSettings settings(file, QSettings::IniFormat);
    const QVariant value = settings.value(QStringLiteral("seguranca/chave_codificacao"));
    // An unquoted value with commas comes back from the INI reader as a list.
    const bool splitByIni = value.typeId() == QMetaType::QStringList;
    // A split value skips the "not configured" error and fails the validity check instead, whose
    // message tells the user to put the key in double quotes.
    const QString key = splitByIni ? QString() : value.toString();
    if (key.isEmpty() && !splitByIni)
        throw std::runtime_error(
            QStringLiteral("Chave de codificação não configurada. Informe-a na variável de ambiente "
                           "ORBEX_CHAVE_CODIFICACAO ou no item chave_codificacao da seção [seguranca] "
                           "do arquivo %1.")
                .arg(file)
                .toStdString());
    if (!orbexTextoValidKey(key))
        throw std::runtime_error(
            QStringLiteral("A chave de codificação do arquivo %1 é inválida: são esperados 47 caracteres "
                           "ASCII visíveis, escritos entre aspas duplas.")
                .arg(file)
                .toStdString());
    return key;
}

int orbexTextoHexValue(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    throw EConvertError(QStringLiteral("Texto codificado inválido: '%1' não é um dígito hexadecimal.").arg(c));
}

void orbexTextoAppendHex(QString& out, int byte)
{
    // The high half goes first: 171 is 10 and 11, written "ab".
    static constexpr char hexDigits[] = "0123456789abcdef";
    out += QLatin1Char(hexDigits[(byte >> 4) & 0x0F]);
    out += QLatin1Char(hexDigits[byte & 0x0F]);
}

}  // namespace

QString NomeArquivoValido(const QString& texto)
{
    QString result = texto;
    // Replaced one for one, so the length stays: "NF 12/3: A" becomes "NF 12-3- A". Texts that
    // differ only in these characters end up with the same name.
    for (QChar& c : result)
        switch (c.unicode()) {
        case u'"': case u'*': case u'/': case u':': case u'<': case u'>': case u'?': case u'\\': case u'|':
            c = u'-';
            break;
        default:
            break;
        }
    return result;
}

QString LimpaLeituraCheque(const QString& texto)
{
    QString result;
    result.reserve(texto.size());
    for (QChar c : texto)
        switch (c.unicode()) {
        // These are dropped, not replaced, so the result gets shorter: "<123:45>" gives "12345".
        case u'!': case u':': case u'<': case u'>': case u'?': case u'Ç': case u'ç':
            break;
        default:
            result += c;
        }
    return result;
}

QString computerNameFrom(const QString& clientName, const QString& hostName)
{
    // Remote-desktop sessions started from the server console, or from clients that
    // send no usable name, report placeholders that cannot tell workstations apart.
    const QString client = TrimTexto(clientName);
    const bool usable = !client.isEmpty() && client != u"Console" && client != u"MS Sans Serif" &&
                        client.size() >= 4 && !client.contains(u'?') && !client.contains(u'ÿ');
    // Only the host name is cut to 16 characters. A client called "PC1" is too short to be used
    // and gives way to the host name.
    return usable ? client.toUpper() : hostName.left(16).toUpper();
}

QString NomeComputador()
{
    return computerNameFrom(qEnvironmentVariable("ClientName"), QSysInfo::machineHostName());
}

void setScrambleRandomSource(ScrambleRandomSource source)
{
    std::lock_guard lock(orbexTextoRandomMutex());
    orbexTextoRandomSource() = std::move(source);
}

void CodificaTexto(const QString& modo, const QString& texto, const QString& chave, QString& resultado)
{
    // Cleared first and assigned only at the end, so an exception or an unknown modo leaves it
    // empty, not half written. It must not be the same object as texto or chave, which would be
    // emptied with it.
    resultado.clear();
    const bool encode = modo == u"E";
    if (!encode && modo != u"D")
        return;

    // A key code above 255 would make bytes that no longer fit two hexadecimal digits.
    for (QChar c : chave)
        if (c.unicode() > 255)
            throw EConvertError(QStringLiteral("A chave de codificação só pode conter caracteres Latin-1."));
    // The installation key adds 47 characters, so the joined key is never empty, even with an
    // empty chave, and the modulo in nextKeyCode has no zero divisor.
    const QString key = chave + orbexTextoInstallationKey();
    qsizetype keyIndex = 0;
    auto nextKeyCode = [&key, &keyIndex]() {
        const int code = key[keyIndex].unicode();
        keyIndex = (keyIndex + 1) % key.size();
        return code;
    };

    if (encode) {
        // Code 0 is refused because the decoder turns a 0 into 255, and it would come back as
        // another character.
        for (QChar c : texto)
            if (c.unicode() == 0 || c.unicode() > 255)
                throw EConvertError(
                    QStringLiteral("O caractere '%1' não pode ser codificado (somente Latin-1).").arg(c));
        int b = orbexTextoStartByte();
        QString out;
        out.reserve(2 * (texto.size() + 1));
        // The start byte is stored in the open as the first pair, since decoding needs it. A text
        // of 3 characters gives 8 digits, and an empty one gives 2.
        orbexTextoAppendHex(out, b);
        for (QChar c : texto) {
            // The sum is at most 254 and the key code at most 255, so the result fits one byte.
            // Start byte 10, "A" (65) and key code 107 give 75 ^ 107 = 32, written "20". That 32
            // is then added to the next character, so equal letters in a row need not look alike.
            b = ((b + c.unicode()) % 255) ^ nextKeyCode();
            orbexTextoAppendHex(out, b);
        }
        resultado = out;
        return;
    }

    if (texto.isEmpty())
        return;
    if (texto.size() % 2 != 0)
        throw EConvertError(QStringLiteral("Texto codificado inválido: número ímpar de dígitos."));
    auto pairAt = [&texto](qsizetype i) { return orbexTextoHexValue(texto[i]) * 16 + orbexTextoHexValue(texto[i + 1]); };
    int b = pairAt(0);
    QString out;
    out.reserve(texto.size() / 2);
    for (qsizetype i = 2; i < texto.size(); i += 2) {
        const int v = pairAt(i);
        // Undoes the exclusive or, leaving the encoder's sum. The remainder of a negative number
        // is negative in C++, hence the extra 255 below: with b 250 and d 5, -245 becomes 10, and
        // 250 + 10 modulo 255 is indeed 5.
        const int d = v ^ nextKeyCode();
        // The encoder adds modulo 255, so 0 and 255 meet; text never holds code 0,
        // and reading a 0 back as 255 recovers "ÿ" written after a start byte 255.
        int code = ((d - b) % 255 + 255) % 255;
        if (code == 0)
            code = 255;
        out += QChar(static_cast<char16_t>(code));
        // The encoder chained on the scrambled byte, so the next step needs v and not the decoded
        // character.
        b = v;
    }
    resultado = out;
}

void ValidaChaveAcesso(const QString& chave, int estado, const QString& documento, const QDate& emissao,
                       int modelo, const QString& serie, qint64 numero, const QString& documento2,
                       QStringList& mensagem)
{
    mensagem.clear();
    // Checked first so that the fixed positions read further down lie inside the key.
    if (chave.size() != 44) {
        mensagem << QStringLiteral("Chave de Acesso deve possuir 44 dígitos");
        return;
    }
    // A key with letters in it is as invalid as one with a wrong digit.
    if (SomenteNumeros(chave).size() != 44 || chave.right(1) != Modulo11(chave.left(43), 9, false)) {
        mensagem << QStringLiteral("Chave de Acesso Inválida!");
        return;
    }
    // Without a document only the key's own form is checked, and mensagem stays empty.
    if (TrimTexto(documento).isEmpty())
        return;

    // Positions count from 1 here, while the direct mid calls below count from 0: keyNumber(23, 3)
    // reads indexes 22 to 24. Comparing as numbers makes "001" equal to 1.
    auto keyNumber = [&chave](qsizetype position, qsizetype length) {
        return chave.mid(position - 1, length).toLongLong();
    };
    // An 11-digit document gets three zeros in front. Punctuation is not removed, so the document
    // is expected as bare digits.
    auto padded14 = [](const QString& document) { return TrimTexto(document).rightJustified(14, u'0'); };

    QStringList divergences;
    if (keyNumber(1, 2) != estado)
        divergences << QStringLiteral("   Estado inválido");
    // The month is compared as two digits, March being "03". An invalid date is reported as both a
    // wrong month and a wrong year.
    if (!emissao.isValid() || chave.mid(4, 2) != QStringLiteral("%1").arg(emissao.month(), 2, 10, QLatin1Char('0')))
        divergences << QStringLiteral("   Mês Inválido");
    if (!emissao.isValid() || chave.mid(2, 2) != QStringLiteral("%1").arg(emissao.year() % 100, 2, 10, QLatin1Char('0')))
        divergences << QStringLiteral("   Ano Inválido");
    const QString keyDocument = chave.mid(6, 14);
    // A series from 890 to 899 turns off the document comparison below.
    const qint64 keySeries = keyNumber(23, 3);
    if (keyDocument != padded14(documento) && !TrimTexto(documento2).isEmpty() &&
        keyDocument != padded14(documento2) && (keySeries < 890 || keySeries > 899))
        divergences << QStringLiteral("   CNPJ/CPF inválido");
    if (keyNumber(21, 2) != modelo)
        divergences << QStringLiteral("   Modelo inválido");
    bool seriesIsNumber = false;
    // The typed series is compared as a number, so "1" fits a key with "001"; a blank or
    // non-numeric one counts as a divergence.
    const qint64 typedSeries = TrimTexto(serie).toLongLong(&seriesIsNumber);
    if (!seriesIsNumber || keySeries != typedSeries)
        divergences << QStringLiteral("   Série inválida");
    if (keyNumber(26, 9) != numero)
        divergences << QStringLiteral("   Número inválido");

    // An empty list tells the caller that the key was accepted.
    if (divergences.isEmpty())
        return;
    mensagem << QStringLiteral("Divergencia entre Chave de Acesso e Informação Digitada na Nota: ");
    mensagem << divergences;
    mensagem << QStringLiteral("Por Favor Corrija a Informação e Tente Novamente!");
}

QString ArquivoConfiguracaoInstalacao()
{
    return orbexTextoConfigFile();
}

QString TextoConfigurado(const char* variavel, const QString& chave)
{
    // A variable holding only blanks counts as unset here and the file is read; with neither set,
    // the result is empty.
    const QString ambiente = qEnvironmentVariable(variavel).trimmed();
    if (!ambiente.isEmpty())
        return ambiente;
    const QSettings configuracao(ArquivoConfiguracaoInstalacao(), QSettings::IniFormat);
    return configuracao.value(chave).toString().trimmed();
}

std::chrono::milliseconds TempoConfigurado(const char* variavel, const QString& chave, std::chrono::seconds padrao)
{
    QString texto = qEnvironmentVariable(variavel);
    // Tested before trimming, so a variable that holds blanks or a bad number leads to padrao and
    // not to the file.
    if (texto.isEmpty()) {
        const QSettings configuracao(ArquivoConfiguracaoInstalacao(), QSettings::IniFormat);
        texto = configuracao.value(chave).toString();
    }
    bool ok = false;
    const double segundos = texto.trimmed().toDouble(&ok);
    if (!ok || !(segundos > 0) || segundos > 24 * 3600)
        return padrao;
    // Fractions are kept down to the millisecond and cut beyond it: "1.5" gives 1500. A decimal
    // comma does not parse, so "1,5" gives padrao.
    return std::chrono::milliseconds(static_cast<qint64>(segundos * 1000));
}
