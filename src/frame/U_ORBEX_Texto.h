#pragma once

// The routines of U_ORBEX that need neither the database nor a window: file
// names, cheque-reader data, the workstation name, the module's reversible text
// scrambler and the check of an NF-e access key against typed invoice data.

#include <QDate>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>

// Each of " * / : < > ? \ | becomes "-".
QString NomeArquivoValido(const QString& texto);

// Drops ! : < > ? Ç ç, which the serial cheque reader mixes into its data.
QString LimpaLeituraCheque(const QString& texto);

// The workstation name in upper case: the remote-desktop client's name
// (environment "ClientName") when it is usable, else the host name (at most 16
// characters). Scale settings and audit rows are keyed by it.
QString NomeComputador();
// The rule of NomeComputador on given values, for callers that already hold them.
QString computerNameFrom(const QString& clientName, const QString& hostName);

// The module's reversible scrambler for stored data (boleto homologation keys).
// Mode "E" writes a random start byte and one byte per character as lower-case
// hexadecimal pairs; mode "D" reverses it; any other mode gives an empty result.
// The effective key is `chave` followed by the installation's 47-character key,
// read from the environment variable ORBEX_CHAVE_CODIFICACAO or else from
// $XDG_CONFIG_HOME/orbex/faturamento.conf ([seguranca] chave_codificacao, written
// in double quotes). Throws std::runtime_error when no valid key is configured,
// and EConvertError when a character cannot be encoded (code 0 or above 255,
// which would not come back) or the text to decode is not hexadecimal pairs.
void CodificaTexto(const QString& modo, const QString& texto, const QString& chave, QString& resultado);

// The installation's configuration file: $XDG_CONFIG_HOME/orbex/faturamento.conf
// (~/.config when XDG_CONFIG_HOME is unset or relative), an INI file.
QString ArquivoConfiguracaoInstalacao();

// A text setting: the environment variable `variavel` when it is not blank, else the
// item `chave` ("grupo/item") of the installation's configuration file; trimmed.
QString TextoConfigurado(const char* variavel, const QString& chave);

// A time-out in seconds read from the environment variable `variavel`, else from the
// item `chave` ("grupo/item") of the installation's configuration file; `padrao` when
// neither is a positive number of at most a day, so a request never waits forever.
std::chrono::milliseconds TempoConfigurado(const char* variavel, const QString& chave, std::chrono::seconds padrao);

// Where the start byte of an encoding comes from (a value 0 to 255); an empty
// function restores the default, a uniformly random byte. Tests fix it.
using ScrambleRandomSource = std::function<int()>;
void setScrambleRandomSource(ScrambleRandomSource source);

// Checks an NF-e access key: its length, its check digit and, when `documento` is
// given, the state, month, year, issuer document, model, series and number typed on
// the invoice. `mensagem` is cleared and receives one line per entry; it stays
// empty when the key is accepted. The issuer document is reported only when the
// key differs from both `documento` and a non-empty `documento2`, outside the
// series 890-899 of invoices issued by the tax authority.
void ValidaChaveAcesso(const QString& chave, int estado, const QString& documento, const QDate& emissao,
                       int modelo, const QString& serie, qint64 numero, const QString& documento2,
                       QStringList& mensagem);
