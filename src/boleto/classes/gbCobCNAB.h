#pragma once

// What every CNAB layout shares: the line builder with the field pictures of the bank
// manuals, the readers of return fields, the occurrence texts of the report. The
// bank classes write and read their own lines with these; the collection's three
// operations (TgbCobranca::GerarRemessa, LerRetorno, GerarRelatorio) live here too.

#include <QDateTime>
#include <QString>
#include <QStringList>

#include "src/boleto/classes/gbCobranca.h"

// One line of a bank file, field after field as the layout tables list them. A value
// is fitted by AjustarTexto to its picture: 9(n) right-aligned with "0", X(n)
// left-aligned with blanks, X0(n) left-aligned with "0", XB(n) right-aligned with
// blanks, V(n) an amount in cents. `Fechar` checks that the line has its record length.
class TgbLinhaCNAB {
public:
    // `nossoNumero` names the title in the message of an amount the file cannot hold.
    TgbLinhaCNAB(int tamanho, QString nossoNumero = {});

    TgbLinhaCNAB& N(const QString& valor, int n);   // 9(n)
    TgbLinhaCNAB& X(const QString& valor, int n);   // X(n)
    TgbLinhaCNAB& X0(const QString& valor, int n);  // X0(n)
    TgbLinhaCNAB& XB(const QString& valor, int n);  // XB(n)
    // V(n): the value times 100, rounded, with n digits. A negative value, or one with
    // more digits than n, would reach the bank as another amount: EgbCobranca naming
    // the title's nosso número.
    TgbLinhaCNAB& V(Currency valor, int n);
    TgbLinhaCNAB& Literal(const QString& texto);
    TgbLinhaCNAB& Brancos(int n);
    TgbLinhaCNAB& Zeros(int n);
    // "ddmmyy", "ddmmyyyy" or "hhmmss"; a date not set is day 0 (30/12/1899).
    TgbLinhaCNAB& Data(const QDateTime& data, const QString& padrao);

    // The line; a line of another length is a fault of the layout (std::logic_error).
    QString Fechar() const;

private:
    int tamanho_;
    QString nossoNumero_;
    QString linha_;
};

// Positions count from 1, as in the bank manuals; a line shorter than the field gives
// what it has.
QString CampoCNAB(const QString& linha, int de, int ate);
// An integer field (leading blanks and a sign allowed); `aparar` trims it first. Any
// other text throws EConvertError.
int InteiroCNAB(const QString& texto, bool aparar = false);
// An amount field in cents, divided by 100; EConvertError when it is not a number.
Currency ValorCNAB(const QString& texto, bool aparar = false);
// A date field "ddmmyy" (a year above 69 is 19yy, else 20yy) or "ddmmyyyy". Blank or
// all zeros is no date (an invalid date-time): the confirmations and refusals of a
// real return carry no credit date. Any other text that is not a date throws
// EConvertError.
QDateTime DataCNAB(const QString& texto);

// The values block every CNAB 400 return carries at the same positions: document
// value, collection cost, IOF, rebate, discount, interest and other credits.
void LerValoresRetornoCNAB400(const QString& linha, TgbTitulo& titulo);
// A bank layout called with no titles or no lines fails with the bank files' messages.
void ExigeTitulosRemessa(const TgbCobranca& cobranca);
void ExigeLinhasRetorno(const QStringList& linhas);

// The bank code of a return's header must be the reader's.
void ExigeBancoRetorno(const QString& codigoLido, const QString& codigo, const QString& nome);
// The trailer of a CNAB 400 remittance: "9", blanks, the number of its lines.
QString TrailerRemessaCNAB400(int titulos);

// The instruction lines as one text, trimmed, with each line break made a blank.
QString InstrucoesCNAB(const TgbTitulo& titulo);
// Whole days from `de` to `ate` (time of day counted).
qint64 DiasEntreCNAB(const QDateTime& de, const QDateTime& ate);
// Dates compared as the day numbers they stand for; a date not set is day 0.
bool DataPosterior(const QDateTime& data, const QDateTime& referencia);

// The report's text of an occurrence; "Outra ocorrência não identificada" for the ones
// it has no text for.
QString TextoTipoOcorrencia(TTipoOcorrencia tipo);
