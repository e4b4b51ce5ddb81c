/*
 * Checks the scrambling of text into hexadecimal and back, the cleaning of file names, cheque
 * readings and computer names, and the comparison of an access key with invoice data. The
 * scrambling tests share a fixture that puts a known key and a temporary configuration folder into
 * the environment and restores both variables afterwards. Fixing the random start byte makes a
 * whole encoding predictable, since each byte depends on the one before. Environment and random
 * source belong to the whole process, so these tests must not run in parallel threads. The access
 * key tests all go through check, which returns the list of messages.
 */
#include "src/frame/U_ORBEX_Texto.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <stdexcept>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSysInfo>
#include <QTemporaryDir>

#include "src/frame/Rotinas.h"
#include "tests/frame/PrintQt.h"

namespace {

QString utf8(const char* text)
{
    return QString::fromUtf8(text);
}

// A test key with the symbols that an INI file treats specially.
const QString kTestKey = QStringLiteral(R"key(k3Y#p,Q;z=8"w\Lm@T!r^Gv&0x*N(9e)B~s_J+h{5}F|a?7)key");

// Restores an environment variable when the test ends.
class EnvironmentGuard {
public:
    // Keeps the pointer, not a copy of the name, so the name must outlive the guard. A string
    // literal does.
    explicit EnvironmentGuard(const char* name) : name_(name)
    {
        // qgetenv returns an empty array both for an unset variable and for an empty one. Asking
        // first lets the destructor remove a variable that did not exist before.
        if (qEnvironmentVariableIsSet(name))
            saved_ = qgetenv(name);
    }
    ~EnvironmentGuard()
    {
        if (saved_)
            qputenv(name_, *saved_);
        else
            qunsetenv(name_);
    }
    // A copy would restore the variable a second time, perhaps over a newer value.
    EnvironmentGuard(const EnvironmentGuard&) = delete;
    EnvironmentGuard& operator=(const EnvironmentGuard&) = delete;

private:
    const char* name_;
    std::optional<QByteArray> saved_;
};

class OrbexCodificaTexto : public ::testing::Test {
protected:
    void SetUp() override
    {
        // KeyCyclesBackToItsFirstCharacter indexes the last key character as 46, so a test key of
        // another length would break its arithmetic.
        ASSERT_EQ(kTestKey.size(), 47);
        ASSERT_TRUE(configHome_.isValid());
        qputenv("ORBEX_CHAVE_CODIFICACAO", kTestKey.toUtf8());
        // Sends the configuration lookup to the temporary folder, so a real file of the person
        // running the tests is neither read nor changed.
        qputenv("XDG_CONFIG_HOME", configHome_.path().toUtf8());
    }
    // An empty function removes the fixed start byte. Left in place, it would reach later tests,
    // and TwoEncodingsOfOneTextDiffer would fail.
    void TearDown() override { setScrambleRandomSource({}); }

    static void fixStartByte(int value)
    {
        // The value is captured by copy because the function is called after this one has
        // returned.
        setScrambleRandomSource([value] { return value; });
    }
    static QString run(const QString& mode, const QString& text, const QString& prefix = {})
    {
        QString result;
        CodificaTexto(mode, text, prefix, result);
        return result;
    }
    void writeConfig(const QString& key)
    {
        QDir(configHome_.path()).mkpath(QStringLiteral("orbex"));
        QSettings settings(configFile(), QSettings::IniFormat);
        // QSettings quotes and escapes the commas, semicolons, quotes and backslash of the key, so
        // it reads back in one piece.
        settings.setValue(QStringLiteral("seguranca/chave_codificacao"), key);
        settings.sync();
    }
    // Must match the path that CodificaTexto looks up under XDG_CONFIG_HOME;
    // MissingKeyIsAClearError also expects it in the message.
    QString configFile() const { return configHome_.path() + QStringLiteral("/orbex/faturamento.conf"); }

    // The guards are members so that they save the outer values before SetUp overwrites them, and
    // restore them even when an assertion ends the test early.
    EnvironmentGuard keyVariable_{"ORBEX_CHAVE_CODIFICACAO"};
    EnvironmentGuard configVariable_{"XDG_CONFIG_HOME"};
    // A new folder for each test, removed with the fixture, so a key file written by one test is
    // not seen by the next.
    QTemporaryDir configHome_;
};

// Worked by hand with the key's first characters 'k' (0x6b) and '3' (0x33):
// start 0x10, "A" (65): (16 + 65) mod 255 = 0x51, xor 0x6b = 0x3a;
// then "B" (66): (0x3a + 66) mod 255 = 0x7c, xor 0x33 = 0x4f.
TEST_F(OrbexCodificaTexto, EncodesTheStartByteThenOneBytePerCharacter)
{
    fixStartByte(0x10);
    EXPECT_EQ(run(QStringLiteral("E"), QStringLiteral("A")), QStringLiteral("103a"));
    EXPECT_EQ(run(QStringLiteral("E"), QStringLiteral("AB")), QStringLiteral("103a4f"));
    EXPECT_EQ(run(QStringLiteral("E"), QString()), QStringLiteral("10"));
    // The caller's prefix comes before the installation key: 0x51 xor 'x' (0x78) = 0x29.
    EXPECT_EQ(run(QStringLiteral("E"), QStringLiteral("A"), QStringLiteral("x")), QStringLiteral("1029"));
    // The sum wraps at 255: (250 + 65) mod 255 = 60 = 0x3c, xor 0x6b = 0x57.
    fixStartByte(250);
    EXPECT_EQ(run(QStringLiteral("E"), QStringLiteral("A")), QStringLiteral("fa57"));
}

// Decoding undoes the steps in reverse: 0x3a xor 0x6b = 0x51 (81), less the preceding byte 0x10
// (16), is 65, "A". Where the difference is negative, 255 is added: 0x57 xor 0x6b = 60, and 60 -
// 250 + 255 = 65.
TEST_F(OrbexCodificaTexto, DecodesWhatItEncoded)
{
    EXPECT_EQ(run(QStringLiteral("D"), QStringLiteral("103a4f")), QStringLiteral("AB"));
    EXPECT_EQ(run(QStringLiteral("D"), QStringLiteral("103A4F")), QStringLiteral("AB"));
    EXPECT_EQ(run(QStringLiteral("D"), QStringLiteral("fa57")), QStringLiteral("A"));
    EXPECT_EQ(run(QStringLiteral("D"), QStringLiteral("1029"), QStringLiteral("x")), QStringLiteral("A"));
    // An encoding has at least its start byte, yet an empty text decodes to an empty text instead
    // of throwing.
    EXPECT_EQ(run(QStringLiteral("D"), QString()), QString());

    const QString text = utf8("Ação çé ü ÿ");
    // The starts include both ends of a byte and the values around 255, where the sum wraps.
    for (int start : {0, 1, 16, 127, 254, 255}) {
        SCOPED_TRACE(start);
        fixStartByte(start);
        const QString encoded = run(QStringLiteral("E"), text);
        // Two hexadecimal digits for each character plus two for the start byte; storage for
        // encoded text has to allow for that.
        EXPECT_EQ(encoded.size(), 2 * (text.size() + 1));
        EXPECT_EQ(encoded, encoded.toLower());
        EXPECT_EQ(run(QStringLiteral("D"), encoded), text);
        EXPECT_EQ(run(QStringLiteral("D"), run(QStringLiteral("E"), text, QStringLiteral("pré")),
                      QStringLiteral("pré")),
                  text);
    }
}

// After a start byte of 255, "ÿ" encodes to (255 + 255) mod 255 = 0, xor 0x6b.
TEST_F(OrbexCodificaTexto, ReadsBackYDiaeresisAfterStartByte255)
{
    fixStartByte(255);
    EXPECT_EQ(run(QStringLiteral("E"), utf8("ÿ")), QStringLiteral("ff6b"));
    // The sum comes back as 0, which 0 and 255 would both give. Character zero is refused when
    // encoding, so 255 is the only reading left.
    EXPECT_EQ(run(QStringLiteral("D"), QStringLiteral("ff6b")), utf8("ÿ"));
}

// No start byte is fixed here, so the default source is in use. Two draws may coincide, hence
// eight tries and a check that asks only for more than one distinct result.
TEST_F(OrbexCodificaTexto, TwoEncodingsOfOneTextDiffer)
{
    const QString text = utf8("Ação çé ü ÿ");
    std::set<QString> encodings;
    for (int i = 0; i < 8; ++i) {
        const QString encoded = run(QStringLiteral("E"), text);
        EXPECT_EQ(run(QStringLiteral("D"), encoded), text);
        encodings.insert(encoded);
    }
    EXPECT_GT(encodings.size(), 1u);
}

TEST_F(OrbexCodificaTexto, KeyCyclesBackToItsFirstCharacter)
{
    fixStartByte(0);
    // One character more than the key has, so the last one needs the first key character again.
    const QString encoded = run(QStringLiteral("E"), QString(48, u'A'));
    ASSERT_EQ(encoded.size(), 2 * 49);
    // Index 0 is the start byte, so the byte at index n was made with key character n - 1.
    auto byteAt = [&encoded](int i) { return encoded.mid(2 * i, 2).toInt(nullptr, 16); };
    // Byte 47 used the key's last character, byte 48 its first again.
    EXPECT_EQ(byteAt(47), ((byteAt(46) + 65) % 255) ^ kTestKey[46].unicode());
    EXPECT_EQ(byteAt(48), ((byteAt(47) + 65) % 255) ^ kTestKey[0].unicode());
    EXPECT_EQ(run(QStringLiteral("D"), encoded), QString(48, u'A'));
}

TEST_F(OrbexCodificaTexto, OtherModesGiveNothing)
{
    // Starts with text in it to show that an unknown mode clears the result. Modes are
    // case-sensitive: "e" is not "E".
    QString result = QStringLiteral("stale");
    CodificaTexto(QStringLiteral("e"), QStringLiteral("abc"), QString(), result);
    EXPECT_EQ(result, QString());
    EXPECT_EQ(run(QStringLiteral("X"), QStringLiteral("abc")), QString());
    EXPECT_EQ(run(QString(), QStringLiteral("abc")), QString());
}

TEST_F(OrbexCodificaTexto, RefusesWhatWouldNotComeBack)
{
    // Each character must fit in one byte, and the euro sign has a code above 255. The prefix
    // further down follows the same rule, since it is used as key.
    EXPECT_THROW(run(QStringLiteral("E"), utf8("preço 10€")), EConvertError);
    EXPECT_THROW(run(QStringLiteral("E"), QString(1, QChar(0))), EConvertError);
    EXPECT_THROW(run(QStringLiteral("E"), QStringLiteral("A"), utf8("€")), EConvertError);
    // An odd number of digits cannot be split into bytes, and "zz" is not hexadecimal.
    EXPECT_THROW(run(QStringLiteral("D"), QStringLiteral("103")), EConvertError);
    EXPECT_THROW(run(QStringLiteral("D"), QStringLiteral("10zz")), EConvertError);
}

TEST_F(OrbexCodificaTexto, ReadsTheKeyFromTheConfigurationFile)
{
    // The fixture has set the variable, which would win over the file, so it has to go first.
    qunsetenv("ORBEX_CHAVE_CODIFICACAO");
    writeConfig(kTestKey);
    fixStartByte(0x10);
    EXPECT_EQ(run(QStringLiteral("E"), QStringLiteral("AB")), QStringLiteral("103a4f"));
    EXPECT_EQ(run(QStringLiteral("D"), QStringLiteral("103a4f")), QStringLiteral("AB"));
}

TEST_F(OrbexCodificaTexto, EnvironmentKeyComesFirst)
{
    // With this file key the result would be 0x51 xor 0x5a = 0x0b, "100b". The expected "103a" can
    // only come from the key in the environment.
    writeConfig(QString(47, u'Z'));
    fixStartByte(0x10);
    EXPECT_EQ(run(QStringLiteral("E"), QStringLiteral("A")), QStringLiteral("103a"));
}

TEST_F(OrbexCodificaTexto, MissingKeyIsAClearError)
{
    qunsetenv("ORBEX_CHAVE_CODIFICACAO");
    // A try block instead of EXPECT_THROW, because the message is examined too: it must name the
    // file where the key belongs.
    try {
        run(QStringLiteral("E"), QStringLiteral("A"));
        FAIL() << "encoded without a key";
    } catch (const std::runtime_error& error) {
        const QString message = QString::fromUtf8(error.what());
        EXPECT_TRUE(message.startsWith(utf8("Chave de codificação não configurada."))) << error.what();
        EXPECT_TRUE(message.contains(configFile())) << error.what();
    }
}

TEST_F(OrbexCodificaTexto, MalformedKeysAreRefused)
{
    // One character short of the required 47.
    qputenv("ORBEX_CHAVE_CODIFICACAO", kTestKey.left(46).toUtf8());
    EXPECT_THROW(run(QStringLiteral("E"), QStringLiteral("A")), std::runtime_error);
    // The length is right this time, so the refusal must come from the blank.
    qputenv("ORBEX_CHAVE_CODIFICACAO", (kTestKey.left(46) + u' ').toUtf8());
    EXPECT_THROW(run(QStringLiteral("D"), QStringLiteral("103a")), std::runtime_error);

    // Written by hand without quotes, a key with commas is split by the INI reader.
    qunsetenv("ORBEX_CHAVE_CODIFICACAO");
    QDir(configHome_.path()).mkpath(QStringLiteral("orbex"));
    QFile file(configFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[seguranca]\nchave_codificacao=abcdefghijklmnopqrstuvw,yzABCDEFGHIJKLMNOPQRSTUV\n");
    // Closing writes out the buffered text before the routine opens the file.
    file.close();
    try {
        run(QStringLiteral("E"), QStringLiteral("A"));
        FAIL() << "encoded with a key split by the INI reader";
    } catch (const std::runtime_error& error) {
        EXPECT_TRUE(QString::fromUtf8(error.what()).contains(utf8("é inválida"))) << error.what();
    }
}

// File names, cheque reader, workstation -----------------------------------------

TEST(OrbexTexto, NomeArquivoValido)
{
    // Each forbidden character becomes one dash, so the length stays the same and neighbours do
    // not run together.
    EXPECT_EQ(NomeArquivoValido(QStringLiteral(R"(a"b*c/d:e<f>g?h\i|j)")), QStringLiteral("a-b-c-d-e-f-g-h-i-j"));
    // Blanks, dots and accents are allowed and must survive.
    EXPECT_EQ(NomeArquivoValido(utf8("Título 12.3-A")), utf8("Título 12.3-A"));
}

TEST(OrbexTexto, LimpaLeituraCheque)
{
    // The marks and the cedillas are removed and nothing takes their place, while other letters
    // and the blank stay.
    EXPECT_EQ(LimpaLeituraCheque(utf8("<123:456?!>Çç789 A")), QStringLiteral("123456789 A"));
    EXPECT_EQ(LimpaLeituraCheque(QStringLiteral("abc")), QStringLiteral("abc"));
}

// The client name is used only if, once trimmed, it has at least four characters and is neither a
// known placeholder nor contains a doubtful character. Otherwise the host name takes over. Either
// way the result is in capitals, and a long host name is cut to 16.
TEST(OrbexTexto, ComputerNameRule)
{
    struct Case {
        const char* name;
        const char* client;
        const char* host;
        const char* expected;
    };
    const Case cases[] = {
        {"usable client name, upper-cased", "tsclient01", "host", "TSCLIENT01"},
        {"client name trimmed", "  abcd  ", "host", "ABCD"},
        {"shorter than four: host", "abc", "estacao-7", "ESTACAO-7"},
        {"empty: host", "", "estacao-7", "ESTACAO-7"},
        {"blanks: host", "    ", "estacao-7", "ESTACAO-7"},
        {"console session: host", "Console", "estacao-7", "ESTACAO-7"},
        {"font name placeholder: host", "MS Sans Serif", "estacao-7", "ESTACAO-7"},
        {"question mark: host", "term?01", "estacao-7", "ESTACAO-7"},
        {"y diaeresis: host", "termÿ01", "estacao-7", "ESTACAO-7"},
        {"host cut to 16", "", "balanca-frigorifico-02", "BALANCA-FRIGORIF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(computerNameFrom(utf8(c.client), utf8(c.host)), utf8(c.expected));
    }
}

TEST(OrbexTexto, NomeComputadorReadsTheEnvironment)
{
    EnvironmentGuard guard("ClientName");
    qputenv("ClientName", "tsclient01");
    EXPECT_EQ(NomeComputador(), QStringLiteral("TSCLIENT01"));
    qputenv("ClientName", "abc");
    // The host name differs between machines, so the expected text is computed here by the same
    // cut and upper-casing.
    EXPECT_EQ(NomeComputador(), QSysInfo::machineHostName().left(16).toUpper());
}

// Access key --------------------------------------------------------------------

// The published example key: state 52, April 2006, CNPJ 33009911002506, model 55,
// series 012, number 000000780, check digit 5.
const QString kAccessKey = QStringLiteral("52060433009911002506550120000007800267301615");
// The key holds year and month as 0604 but no day, so the 15 takes no part in the comparison.
const QDate kIssue(2006, 4, 15);
const QString kIssuer = QStringLiteral("33009911002506");

// The messages are compared in full, so the blank at the end here and the three blanks before each
// divergence belong to the text.
const QString kDivergencePrefix = utf8("Divergencia entre Chave de Acesso e Informação Digitada na Nota: ");
const QString kDivergenceSuffix = utf8("Por Favor Corrija a Informação e Tente Novamente!");

QStringList check(const QString& key, int state, const QString& document, const QDate& issue, int model,
                  const QString& series, qint64 number, const QString& document2 = {})
{
    // The old entry must be gone from each result, so every comparison also shows that the list is
    // cleared first.
    QStringList messages{QStringLiteral("left over from before")};
    ValidaChaveAcesso(key, state, document, issue, model, series, number, document2, messages);
    return messages;
}

TEST(OrbexChaveAcesso, LengthIsCheckedFirst)
{
    const QStringList expected{utf8("Chave de Acesso deve possuir 44 dígitos")};
    // State and model are wrong as well, but the length message must stand alone, because fields
    // cannot be cut from a key of the wrong size.
    EXPECT_EQ(check(kAccessKey.left(43), 35, kIssuer, kIssue, 65, "1", 1), expected);
    EXPECT_EQ(check(kAccessKey + u'0', 52, kIssuer, kIssue, 55, "12", 780), expected);
    EXPECT_EQ(check(QString(), 52, QString(), QDate(), 55, QString(), 0), expected);
}

TEST(OrbexChaveAcesso, WrongCheckDigitStopsThere)
{
    const QStringList expected{utf8("Chave de Acesso Inválida!")};
    QString wrong = kAccessKey;
    wrong[43] = u'9';
    EXPECT_EQ(check(wrong, 35, kIssuer, QDate(2007, 5, 1), 65, "1", 1), expected);
    QString letters = kAccessKey;
    // A letter in the key must lead to the same message and not to the exception that Modulo11
    // throws for it.
    letters[10] = u'X';
    EXPECT_EQ(check(letters, 52, kIssuer, kIssue, 55, "12", 780), expected);
}

TEST(OrbexChaveAcesso, WithoutDocumentOnlyTheKeyIsChecked)
{
    EXPECT_EQ(check(kAccessKey, 0, QString(), kIssue, 55, QString(), 0), QStringList());
    // A document made of blanks counts as none. All the other data diverge here and are still not
    // compared.
    EXPECT_EQ(check(kAccessKey, 35, QStringLiteral("   "), QDate(), 65, "x", 1), QStringList());
}

TEST(OrbexChaveAcesso, MatchingDataGivesNoMessage)
{
    EXPECT_EQ(check(kAccessKey, 52, kIssuer, kIssue, 55, "12", 780), QStringList());
    // The series is compared as a number, so leading zeros make no difference.
    EXPECT_EQ(check(kAccessKey, 52, kIssuer, kIssue, 55, "012", 780), QStringList());
}

TEST(OrbexChaveAcesso, ReportsEveryDivergence)
{
    // The order is fixed: state, month, year, model, series, number, between one heading and one
    // closing line. The issuer matches and so adds no line.
    const QStringList expected{kDivergencePrefix,
                               utf8("   Estado inválido"),
                               utf8("   Mês Inválido"),
                               utf8("   Ano Inválido"),
                               utf8("   Modelo inválido"),
                               utf8("   Série inválida"),
                               utf8("   Número inválido"),
                               kDivergenceSuffix};
    EXPECT_EQ(check(kAccessKey, 35, kIssuer, QDate(2007, 5, 15), 65, "13", 781), expected);
}

TEST(OrbexChaveAcesso, OneDivergenceAtATime)
{
    struct Case {
        const char* name;
        int state;
        QDate issue;
        int model;
        const char* series;
        qint64 number;
        const char* message;
    };
    // Each row changes one field and keeps the others, so a single line is expected. Number 78
    // against 780 shows that a partial match is not enough, and series "A" is a divergence, not an
    // exception.
    const Case cases[] = {
        {"state", 35, kIssue, 55, "12", 780, "   Estado inválido"},
        {"month of the same year", 52, QDate(2006, 5, 15), 55, "12", 780, "   Mês Inválido"},
        {"year of the same month", 52, QDate(2016, 4, 15), 55, "12", 780, "   Ano Inválido"},
        {"model", 52, kIssue, 65, "12", 780, "   Modelo inválido"},
        {"series", 52, kIssue, 55, "1", 780, "   Série inválida"},
        {"series that is not a number", 52, kIssue, 55, "A", 780, "   Série inválida"},
        {"number", 52, kIssue, 55, "12", 78, "   Número inválido"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(check(kAccessKey, c.state, kIssuer, c.issue, c.model, QString::fromUtf8(c.series), c.number),
                  (QStringList{kDivergencePrefix, utf8(c.message), kDivergenceSuffix}));
    }
}

TEST(OrbexChaveAcesso, IssuerDocumentNeedsBothDocumentsToDiffer)
{
    // Keys with the CPF 123.456.789-09 (zero-padded to 14) as issuer, state 35,
    // January 2024, model 55, number 1234; series 890 and 889.
    const QString series890 = QStringLiteral("35240100012345678909558900000012341123456787");
    // Both keys end in a check digit that fits them, so the check reaches the issuer instead of
    // stopping earlier.
    const QString series889 = QStringLiteral("35240100012345678909558890000012341123456789");
    const QDate issue(2024, 1, 10);
    const QString other = QStringLiteral("11222333000181");
    const QStringList documentDiverges{kDivergencePrefix, utf8("   CNPJ/CPF inválido"), kDivergenceSuffix};

    // The 11 digits of a CPF must match the 14 in the key despite its leading zeros. The second
    // document differs, but one match is enough.
    EXPECT_EQ(check(series889, 35, QStringLiteral("12345678909"), issue, 55, "889", 1234, other), QStringList());
    EXPECT_EQ(check(series889, 35, other, issue, 55, "889", 1234), QStringList()) << "no second document";
    EXPECT_EQ(check(series889, 35, other, issue, 55, "889", 1234, QStringLiteral("12345678909")), QStringList());
    // Only here do both documents differ from the key with an ordinary series, so only here is the
    // issuer reported.
    EXPECT_EQ(check(series889, 35, other, issue, 55, "889", 1234, other), documentDiverges);
    EXPECT_EQ(check(series890, 35, other, issue, 55, "890", 1234, other), QStringList())
        << "series 890-899 are issued by the tax authority";
}

}  // namespace
