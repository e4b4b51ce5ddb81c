#pragma once

// The two promissory notes printed from an incoming invoice's titles: the rural note of
// a cattle purchase and the note of a service invoice, each one A4 page with its first
// and second copy. Their texts come from the company, the title and what the user
// chose; the layouts only place them.

#include <QImage>
#include <QString>

#include "platform/report/ReportLayout.h"

namespace incoming {

struct EmpresaNP {
    QString razaoSocial;
    QString filial;    // address and number
    QString endereco;  // city "-" postal code
    QString cidadeUf;  // city " - " state
    QString cidade;
    QString fone;
    QString inscricaoEstadual;
    QString cgc;
    QImage logotipo;  // empty: the note prints without it
};

struct TituloNP {
    int dia = 1;               // day of the due date
    QString mesAnoVencimento;  // "DEZEMBRO de 2026"
    QString fornecedor;
    QString cgcFornecedor;
    QString notaEntrada;
    QString emissao;     // "18 de DEZEMBRO de 2026"
    QString vencimento;  // the same of the due date
    double valor = 0;    // the title's full value
};

// The amount in words as the notes print it: upper case between parentheses.
QString ValorExtensoNP(double valor);

// `quantidade`: the current description item's total and unit, or the head count
// followed by " Cabeça(s)"; `compraRef` the purchase text the user typed.
report::ReportLayout NotaPromissoriaRural(const EmpresaNP& empresa, const TituloNP& titulo, const QString& quantidade,
                                          const QString& compraRef);

// The issuer is the entity the user chose.
report::ReportLayout NotaPromissoriaServico(const EmpresaNP& empresa, const TituloNP& titulo, const QString& nome,
                                            const QString& cpfCnpj, const QString& endereco);

}  // namespace incoming
