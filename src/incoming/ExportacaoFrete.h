#pragma once

// The one line of FRETENFE.TXT, the file through which the outside freight system
// takes the incoming invoices selected in the list. That system reads the fields by
// position, so their padding, quoting and separators stay exactly as they always
// were, including the city of the carrier without its opening quote.

#include <QDate>
#include <QString>

#include <optional>

// The first row of the export query, named as its columns, and how many invoices
// were selected. With two or more the supplier's fields read DIVERSOS; the sums
// already cover every selected invoice.
struct FreightExportData {
    QString CODIGO_EMPRESA;
    QString NOTA_ENTRADA;
    QString RAZAO_SOCIAL_FORNECEDOR;
    QString ENDERECO_FORNECEDOR;
    QString CIDADE_FORNECEDOR;
    QString INSCRICAO_ESTADUAL_FORNECEDOR;
    QString CNPJ_FORNECEDOR;
    QString PLACA_VEICULO;
    QString UF_FORNECEDOR;
    QString ESPECIE_VOLUMES;
    QString TIPO_FRETE;
    QString UF_TRANSPORTADORA;
    QString CIDADE_TRANSPORTADORA;
    QDate DATA_EMISSAO;
    // NULL is written as an empty field.
    std::optional<double> SOMA_QUANTIDADE_VOLUMES;
    std::optional<double> SOMA_PESO_LIQUIDO;
    std::optional<double> SOMA_VALOR_TOTAL;
    int invoiceCount = 1;
};

// The line with its carriage return and line feed.
QString freightExportLine(const FreightExportData& data);

// A number as the freight system reads it: the shortest decimal text of the value
// (15 significant digits, no grouping, no trailing zeros) with '.' before the
// decimals, whatever the process's or the user's separator.
QString freightNumber(double value);
