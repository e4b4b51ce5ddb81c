#pragma once

// Pure text, number, date, check-digit and digest routines shared by the whole
// module: alignment for text-mode printouts and bank files, accent removal, the
// check digits of Brazilian bank documents and NF-e access keys, SHA-1 and the
// module's decimal rounding. None of them touches the database or keeps state.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <stdexcept>
#include <vector>

// A text that should hold a number (a digit, a hexadecimal pair) holds something
// else. Callers let it reach the error window, as with any conversion failure.
class EConvertError : public std::runtime_error {
public:
    explicit EConvertError(const QString& message);
    QString Message() const { return QString::fromUtf8(what()); }
};

// Text -------------------------------------------------------------------------

// Only the blank (code 32) is trimmed; tabs and other white space are data.
QString SomenteNumeros(const QString& texto);
QString TrimDireita(const QString& texto);
QString TrimEsquerda(const QString& texto);
QString TrimTexto(const QString& texto);
QString RepeteCaractere(int codigo, int quantidade);
QString RepeteTexto(const QString& texto, int quantidade);

// Fixed-width fields. The fill is N minus the length of the text as given, while
// the text placed is the trimmed one, so padded input comes out shorter than N:
// bank layouts built on these routines depend on that.
QString AlinhaDireita(const QString& texto, int largura);
QString AlinhaDireitaCorta(const QString& texto, int largura);
QString AlinhaEsquerda(const QString& texto, int largura);
QString AlinhaEsquerdaCorta(const QString& texto, int largura);
QString Centraliza(const QString& texto, int largura);
QString ZerosEsquerda(const QString& texto, int largura);

QString RemoveAcentos(const QString& texto);
// Deletes `quantidade` characters from position `indice` (counted from 1); an index
// outside the text or a count of 0 or less leaves it unchanged.
QString ApagaTexto(const QString& texto, int indice, int quantidade);

// Numbers and dates ------------------------------------------------------------

// The language of the words: the plant's own, or Spanish for a company abroad.
enum class TIdioma { Portugues, Espanhol };

// "Janeiro" .. "Dezembro" ("Enero" .. "Diciembre"); throws std::out_of_range outside 1..12.
QString MesExtenso(int mes, TIdioma idioma = TIdioma::Portugues);

// The day of the month as a capitalised word, as the promissory notes print it: "Um",
// "Dois", "Três", ..., "Quatorze", ..., "Vinte e Um", ..., "Trinta e Um"; in Spanish
// "Uno", "Dos", ..., "Catorce", ..., "Veintiuno", ..., "Treinta y uno". Throws
// std::out_of_range outside 1..31.
QString DiaExtenso(int dia, TIdioma idioma = TIdioma::Portugues);

// An amount of reais in words, in lower case, rounded to the cent (halves away from
// zero): "um real", "dois reais e cinquenta centavos", "um centavo", "zero reais",
// "mil duzentos e trinta e quatro reais", "mil e cem reais", "dois milhões de reais",
// "um milhão e duzentos mil reais". Groups are joined by " e " when the group that
// follows is below one hundred or a whole number of hundreds, else by a space; whole
// millions and billions take "de reais". A negative amount begins with "menos ". Up
// to 999 999 999 999,99; throws std::out_of_range beyond.
QString ValorPorExtenso(double valor);

// The amount-in-words component of the receipts and cheques: ValorPorExtenso with the
// currency's words in place of "real", "reais", "centavo", "centavos".
// In Spanish the numbers before the currency take their short form ("un", "veintiún",
// "treinta y un"), groups follow one another without a joining word, a billion is
// "mil millones", whole millions take "de" and the cents follow " con ":
// "un millón de guaraníes", "mil quinientos pesos con veintiún centavos".
struct TExtenso {
    QString Moeda = QStringLiteral("real");
    QString MoedaPlural = QStringLiteral("reais");
    QString Centavo = QStringLiteral("centavo");
    QString CentavoPlural = QStringLiteral("centavos");
    TIdioma Idioma = TIdioma::Portugues;

    QString Extenso(double valor) const;
};

struct TDataHoraDecomposta {
    std::uint16_t Ano = 0;
    std::uint16_t Mes = 0;
    std::uint16_t Dia = 0;
    std::uint16_t Hora = 0;
    std::uint16_t Minuto = 0;
    std::uint16_t Segundo = 0;
    std::uint16_t Milissegundo = 0;
};
// An invalid date-time leaves every part 0.
void DecompoeDataHora(TDataHoraDecomposta& partes, const QDateTime& dataHora);

// The digits of the text as a 15-digit zero-padded number (longer numbers keep
// all their digits).
QString FormataNumero15(const QString& texto);

// A number typed the Brazilian way ("1.234,56": dots are thousands separators and
// are dropped, the comma is the decimal separator), whatever the machine's locale;
// `padrao` when the text is not a number. Never throws.
double StrToFloatBR(const QString& texto, double padrao);

// The value unless it is NULL, else the default.
QVariant Nvl(const QVariant& valor, const QVariant& padrao);

// Rounding ---------------------------------------------------------------------

enum class RoundingMode { HalfEven, HalfAwayFromZero };

// Rounds the decimal number the user sees: the shortest text that reads back as
// `value` (2.675, not 2.67499999999999982236431605997495353221893310546875), cut
// at `decimals` places, so a value whose shortest form ends in an exact half is a
// half. Non-finite values come back unchanged and a zero result is never negative.
// Throws std::invalid_argument for a negative `decimals`.
double roundDecimal(double value, int decimals, RoundingMode mode);

// Rounds to `casas` decimals, halves to the even neighbour (the platform's default
// rounding that the module's figures were always computed with).
double Arredonda(int casas, double valor);

// Money split in decimal, never in binary floating point. An amount is taken as the
// decimal the user sees, in whole cents; a percentage to six places. A share is worked
// out in integers and rounded to the cent by Arredonda's rule (halves to the even
// cent): 37,5 % of 27,24 is 10,215 -> 10,22; 12,5 % of 27,24 is 3,405 -> 3,40.
qint64 Centavos(double valor);
qint64 PercentualEmCentavos(double valor, double percentual);
// The share `parte` / `todo` of an amount in cents, worked in integers and rounded to
// the cent by the same rule (0 when `todo` is 0): 50,00 x 180,00 / 980,00 is 9,18.
qint64 ProporcaoEmCentavos(qint64 centavos, qint64 parte, qint64 todo);
// An amount split in proportion to `partes` so that the shares add up to it: each
// share is the rounded share of the parts so far less the shares already given
// (10,00 over three equal parts is 3,33 + 3,34 + 3,33). Parts that add up to 0 get 0.
std::vector<qint64> RateiaCentavos(qint64 centavos, const std::vector<qint64>& partes);
// Cents as the exact decimal text a statement binds ("26789.62", "-0.05").
QString CentavosDecimal(qint64 centavos);
// Cents as the amount a field holds (the double nearest the decimal).
double CentavosValor(qint64 centavos);

// Check digits -----------------------------------------------------------------

// The value of one digit; anything else throws EConvertError.
int ValorDigito(QChar c);
// The cores of the modulo-10 and modulo-11 digits of bank documents, shared by the
// checks below and by the boleto library. Modulo 10: weights 2, 1, 2, ... from the
// rightmost digit, the digits of each product added (14 counts 1 + 4); the digit is
// 10 - (sum mod 10), 0 when that is 10. Modulo 11: weights 2..pesoMaximo from the
// rightmost digit, then 2 again; the remainder of the sum by 11. A non-digit is
// skipped with `ignoraNaoDigitos`, else it throws EConvertError.
int Modulo10Digito(QStringView digitos, bool ignoraNaoDigitos);
int Modulo11Resto(QStringView digitos, int pesoMaximo, bool ignoraNaoDigitos);
// The general digit of a boleto barcode (its position 5) from the other 43 digits:
// 11 - remainder of the modulo 11 with weights 2..9, and 1 where that gives 0, 10 or
// 11 (the digit is never 0). A non-digit throws EConvertError.
int DigitoGeralBoleto(QStringView digitos43);

// Boleto barcode (44 digits): true when position 5 holds the FEBRABAN modulo-11
// digit of the other 43. A shorter code of at least 5 characters is checked with its
// missing positions as 0 (the module has always read partial codes so); a longer one
// is false. A non-digit throws EConvertError.
bool ValidaCodigoBarrasBoleto(const QString& codigoBarras);
// Boleto typeable line (47 digits): true when the three field digits (positions 10,
// 21 and 32) are right by the modulo-10 rule; any other length is false. A non-digit
// throws EConvertError.
bool ValidaLinhaDigitavel(const QString& linhaDigitavel);
// Up to 7 digits, zero-padded, weights 2 7 6 5 4 3 2 from the left. More than 7
// characters or a non-digit throws EConvertError.
QString DigitoVerificador7(const QString& numero);
// Weights 2..pesoMaximo from the rightmost digit, then 2 again. With `bruto` the
// remainder itself, else 11 - remainder (0 for remainders 0 and 1). A non-digit
// throws EConvertError.
QString Modulo11(const QString& digitos, int pesoMaximo, bool bruto);
// Brazilian company (CNPJ, 14 digits) and person (CPF, 11 digits) documents: true
// when both check digits are right. The usual punctuation (".", "-", "/") and blanks
// are skipped; any other character, or another number of digits, is false.
bool ValidaCNPJ(const QString& cnpj);
bool ValidaCPF(const QString& cpf);
// Modulus 10 (weights 2,1; digits of each product added) or 11 (weights 2..9).
// Non-digit characters are skipped; any other modulus gives 0.
int DigitoModulo(const QString& texto, int modulo);

// Digests and encodings ---------------------------------------------------------

// SHA-1 of the text taken one byte per character (the low byte of each code: the
// texts hashed are ASCII). Fills `digest` with the 20 bytes.
void SHA1Texto(const QString& texto, QByteArray& digest);
// 40 lower-case hexadecimal characters; throws std::invalid_argument unless the
// digest has 20 bytes.
QString DigestHex(const QByteArray& digest);
// 6 bits per output character from the alphabet 0-9 A-Z a-z + /, with no fill
// characters; each input character contributes its low 8 bits.
QString Codifica64(const QString& texto);

// Module ------------------------------------------------------------------------

// The full path of the binary this code is linked into (the module's shared
// library in production).
QString NomeModulo();
