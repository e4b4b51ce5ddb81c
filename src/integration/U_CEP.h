#pragma once

// The postal-code lookup's identification of the installation: every request to
// the postal-code service (WS_CEP) carries an authentication hash of the database
// name and the company's CNPJ, and a description of the connection.
//
// The values agreed with the service are settings of the installation (through the
// frame's reader: the environment variable, else the item of faturamento.conf):
//   ORBEX_CEP_PREFIXO        [cep] prefixo         two decimal digits
//   ORBEX_CEP_SUFIXO         [cep] sufixo          seven decimal digits
//   ORBEX_CEP_CODIGO_SERVICO [cep] codigo_servico  one decimal digit
// They are never logged or shown: an error names the setting, not its value.

#include <QString>

// The authentication values of the settings; std::runtime_error naming the setting
// when one is missing or not of its digits.
struct TAutenticacaoCEP {
    QString Prefixo;
    QString Sufixo;
    QString CodigoServico;
};
TAutenticacaoCEP AutenticacaoCEPConfigurada();

// MD5 of prefix + Texto + suffix (one byte a character), as 32 upper-case
// hexadecimal digits.
QString GerarHashAutenticacao(const QString& Texto);
QString GerarHashAutenticacao(const QString& Texto, const TAutenticacaoCEP& Autenticacao);

// The database name (upper case) followed by the digits of the current company's
// CNPJ; empty when the company has no row. Database errors are raised.
QString IdentificacaoCliente();

// "SR:" server host " CL:" client host " DB:" database " U:" OS user " UC:" the
// logged-in database user, of the shared connection, in one query.
QString InformacaoSessao();

// The hash sent as pHashAut: of IdentificacaoCliente() followed by the service code.
QString HashAutenticacaoCEP();
