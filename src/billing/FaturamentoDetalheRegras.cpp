#include "src/billing/FaturamentoDetalheRegras.h"

#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "src/frame/NumeracaoNota.h"

QStringList MensagensFormaPgtoSefaz(const QString& codigo, const QString& descricao) {
    QStringList mensagens;
    if (codigo != QLatin1String("99")) return mensagens;
    if (descricao.isEmpty())
        mensagens << QStringLiteral(
            "Atenção! Quando selecionado o Meio de Pagamento Sefaz igual a 99 - Outros, é necessário informar a "
            "Descrição do Meio de Pagamento na aba NF-e! Por favor, verifique!");
    if (descricao.length() < 2)
        mensagens << QStringLiteral(
            "Atenção! A Descrição do Meio de Pagamento deverá ter no mínimo 2 posições e deverá ser diferente de "
            "\"OUTROS\"! Por favor, verifique!");
    const QString maiuscula = descricao.toUpper();
    if (maiuscula == QLatin1String("OUTROS") || maiuscula == QLatin1String("OUTRAS"))
        mensagens << QStringLiteral(
            "Atenção! A Descrição do Meio de Pagamento deverá ser diferente de \"OUTROS\"! Por favor, verifique!");
    return mensagens;
}

NumeracaoNF EscolheNumeracaoNF(const QString& calculoFaturamento, int controlaNumeracaoNota, int utilizaNfe,
                               int tipoAmbiente) {
    const bool propria = (calculoFaturamento != QLatin1String("METODO_C") && controlaNumeracaoNota != 0) ||
                         (utilizaNfe != 0 && !(utilizaNfe == 1 && tipoAmbiente == 2));
    return propria ? NumeracaoNF::Propria : NumeracaoNF::Serie;
}

double ProximoNumeroNotaEntrada(db::Database& base, const ParametrosNumeracaoNF& p) {
    const bool propria = p.numeracao == NumeracaoNF::Propria;
    const QString serie = propria ? p.serieMateriaPrima : p.serieParametros;

    // The plant's own numbering and NF-e in production read MAX over incoming and
    // outgoing invoices of the range; the series numbering only the series' incoming ones.
    FaixaNumeracaoNota faixa;
    faixa.empresa = p.empresa;
    faixa.nfeProducao = propria && p.nfeProducao;
    faixa.serie = serie;
    faixa.especie = propria ? p.especieMateriaPrima : QString();
    TravaNumeracaoNota(base, faixa);

    db::Query numero(base);
    if (propria && p.nfeProducao) {
        numero.SQL = {
            QStringLiteral("SELECT /*PRG #4486*/ ORBEX_MAT.GERAR_NUMERO_NFE(:codigo_empresa, 'NE') NUMERO FROM DUAL"),
        };
        numero.ParamByName(QStringLiteral("codigo_empresa")).SetAsFloat(p.empresa);
    } else if (propria) {
        numero.SQL = {
            QStringLiteral("SELECT /*PRG# 3321*/ NVL(MAX(X.NUMERO), 0) + 1 NUMERO"),
            QStringLiteral("  FROM (SELECT MAX(NS.NOTA_SAIDA) NUMERO"),
            QStringLiteral("          FROM ORBEX_MAT.NOTA_SAIDA NS"),
            QStringLiteral("         WHERE NS.CODIGO_EMPRESA = :codigo_empresa"),
            QStringLiteral("           AND UPPER(NS.ESPECIE) = UPPER(:especie)"),
            QStringLiteral("           AND NS.SERIE = :serie"),
            QStringLiteral("        UNION"),
            QStringLiteral("        SELECT MAX(NE.NOTA_ENTRADA) NUMERO"),
            QStringLiteral("          FROM ORBEX_MAT.NOTA_ENTRADA NE"),
            QStringLiteral("         WHERE NE.CODIGO_EMPRESA = :codigo_empresa"),
            QStringLiteral("           AND NE.ORIGEM IN ('F', 'D')"),
            QStringLiteral("           AND UPPER(NE.ESPECIE) = UPPER(:especie)"),
            QStringLiteral("           AND NE.SERIE = :serie) X"),
        };
        numero.ParamByName(QStringLiteral("codigo_empresa")).SetAsFloat(p.empresa);
        numero.ParamByName(QStringLiteral("especie")).SetAsString(p.especieMateriaPrima);
        numero.ParamByName(QStringLiteral("serie")).SetAsString(serie);
    } else {
        // The first invoice of a series has no MAX: it is number 1.
        numero.SQL = {
            QStringLiteral("SELECT /*PRG# 3321*/ NVL(MAX(N.NOTA_ENTRADA), 0) + 1 NUMERO"),
            QStringLiteral("  FROM ORBEX_MAT.NOTA_ENTRADA N"),
            QStringLiteral(" WHERE N.CODIGO_EMPRESA = :codigo_empresa"),
            QStringLiteral("   AND N.SERIE = :serie"),
            QStringLiteral("   AND N.ORIGEM IN ('F', 'D')"),
        };
        numero.ParamByName(QStringLiteral("codigo_empresa")).SetAsFloat(p.empresa);
        numero.ParamByName(QStringLiteral("serie")).SetAsString(serie);
    }
    numero.Open();
    return numero.FieldByName(QStringLiteral("NUMERO")).AsFloat();
}

QString MensagemTitulosBaixados(const std::vector<TituloBaixado>& titulos) {
    QString texto = QStringLiteral("Atenção!\r\r");
    texto += QStringLiteral("O Acerto não pode ser modificado. Existem títulos a pagar baixados.\r");
    texto += QStringLiteral("Chave     Data Baixa\r");
    for (const TituloBaixado& titulo : titulos)
        texto += titulo.chave + QStringLiteral("    ") + titulo.dataBaixa + QLatin1Char('\r');
    return texto;
}
