#include "src/incoming/ExportacaoFrete.h"

#include <QStringList>

#include "platform/data/Format.h"
#include "src/frame/Rotinas.h"

namespace {

QString freightQuoted(const QString& padded)
{
    return u'"' + padded + u'"';
}

QString freightOptionalNumber(const std::optional<double>& value)
{
    return value ? freightNumber(*value) : QString();
}

}  // namespace

QString freightNumber(double value)
{
    // The module's own shortest form has no grouping, so its one comma is the
    // decimal separator.
    return db::FloatToStr(value).replace(u',', u'.');
}

QString freightExportLine(const FreightExportData& d)
{
    QStringList fields;
    fields += AlinhaEsquerdaCorta(d.CODIGO_EMPRESA, 2);
    fields += AlinhaEsquerdaCorta(d.NOTA_ENTRADA, 6);
    if (d.invoiceCount >= 2) {
        // The padding counts the opening quote, so these fields come out one
        // character shorter than the supplier's own.
        const QString diversos = QStringLiteral("\"DIVERSOS");
        fields += AlinhaEsquerdaCorta(diversos, 40) + u'"';
        fields += AlinhaEsquerdaCorta(diversos, 40) + u'"';
        fields += AlinhaEsquerdaCorta(diversos, 20) + u'"';
        fields += AlinhaEsquerdaCorta(QStringLiteral("\""), 20) + u'"';
        fields += AlinhaEsquerdaCorta(QStringLiteral("\""), 18) + u'"';
        fields += AlinhaEsquerdaCorta(diversos, 8) + u'"';
    } else {
        fields += freightQuoted(AlinhaEsquerdaCorta(d.RAZAO_SOCIAL_FORNECEDOR, 40));
        fields += freightQuoted(AlinhaEsquerdaCorta(d.ENDERECO_FORNECEDOR, 40));
        fields += freightQuoted(AlinhaEsquerdaCorta(d.CIDADE_FORNECEDOR, 20));
        fields += freightQuoted(AlinhaEsquerdaCorta(d.INSCRICAO_ESTADUAL_FORNECEDOR, 20));
        fields += freightQuoted(AlinhaEsquerdaCorta(d.CNPJ_FORNECEDOR, 18));
        fields += freightQuoted(AlinhaEsquerdaCorta(d.PLACA_VEICULO, 8));
    }
    fields += freightQuoted(AlinhaEsquerdaCorta(d.UF_FORNECEDOR, 2));
    fields += freightQuoted(AlinhaEsquerdaCorta(d.ESPECIE_VOLUMES, 20));
    fields += freightQuoted(AlinhaEsquerdaCorta(QStringLiteral("LENHA"), 20));
    fields += freightQuoted(AlinhaEsquerdaCorta(d.TIPO_FRETE, 1));
    fields += freightQuoted(AlinhaEsquerdaCorta(d.UF_TRANSPORTADORA, 2));
    fields += AlinhaEsquerdaCorta(d.CIDADE_TRANSPORTADORA, 20) + u'"';
    fields += freightQuoted(AlinhaEsquerdaCorta(db::DateToStr(d.DATA_EMISSAO), 10));
    fields += freightOptionalNumber(d.SOMA_QUANTIDADE_VOLUMES);
    fields += freightOptionalNumber(d.SOMA_PESO_LIQUIDO);
    fields += freightOptionalNumber(d.SOMA_VALOR_TOTAL);
    return fields.join(u',') + QStringLiteral("\r\n");
}
