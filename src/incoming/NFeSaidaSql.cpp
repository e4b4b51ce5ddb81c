#include "src/incoming/NFeSaidaSql.h"

#include <QString>

#include <utility>

namespace nfesaida {

namespace {

QStringList linhas(const QString& texto) { return texto.split(QLatin1Char('\n'), Qt::SkipEmptyParts); }

// Money as the emitter reads it: two decimals, '.' before them, no grouping.
QString dinheiro(const QString& expr) { return QStringLiteral("TO_CHAR(%1, 'FM999999999999990.00')").arg(expr); }
// Money in a text for people, as the plant's server writes the mask
// '999G999G999D99': right-aligned, '.' between thousands, ',' before the decimals.
QString dinheiroTexto(const QString& expr) {
    return QStringLiteral("TRANSLATE(TO_CHAR(%1, '999,999,999.99'), ',.', '.,')").arg(expr);
}
// The same with at least one integer digit and no blanks.
QString numeroTexto(const QString& expr) {
    return QStringLiteral("TRIM(TRANSLATE(TO_CHAR(%1, '999,999,990.99'), ',.', '.,'))").arg(expr);
}
// A number as the plant's server prints it by itself: decimal comma, no grouping,
// no trailing zeros, no zero before the comma.
QString numeroSimples(const QString& expr) {
    return QStringLiteral("REPLACE(REGEXP_REPLACE(TRIM_SCALE(%1)::text, '^(-?)0\\.', '\\1.'), '.', ',')").arg(expr);
}
QString semQuebras(const QString& expr) { return QStringLiteral("REPLACE(REPLACE(%1, CHR(13), ''), CHR(10), '')").arg(expr); }
// Phone numbers: the digits right-aligned in eleven places, the first place
// dropped, the blanks removed.
QString fone(const QString& expr) {
    return QStringLiteral("REPLACE(SUBSTR(LPAD(ORBEX.SO_NUMERO(%1), 11, ' '), 2), ' ', '')").arg(expr);
}

// The tax situations of an item: the last two digits of the three-digit code, the
// record each one chooses, and the blank the layout gives a missing one.
QString situacoes(const QString& icms, const QString& ipi, const QString& pis, const QString& cofins) {
    return QStringLiteral(
               "  CROSS JOIN LATERAL (SELECT RIGHT(LPAD(TRIM(%1), 3, '0'), 2) ICMS, RIGHT(LPAD(TRIM(%2), 3, '0'), 2) IPI,\n"
               "                             RIGHT(LPAD(TRIM(%3), 3, '0'), 2) PIS, RIGHT(LPAD(TRIM(%4), 3, '0'), 2) COFINS) S\n")
        .arg(icms, ipi, pis, cofins);
}

QString colunasSituacao() {
    return QStringLiteral(
        "       CASE S.ICMS WHEN '00' THEN '02' WHEN '10' THEN '03' WHEN '20' THEN '04' WHEN '30' THEN '05' WHEN '40' THEN '06'\n"
        "                   WHEN '51' THEN '07' WHEN '60' THEN '08' WHEN '70' THEN '09' WHEN '90' THEN '10' ELSE '06' END TAG_N,\n"
        "       '0' ORIG, COALESCE(S.ICMS, '40') CST,\n");
}

}  // namespace

QStringList cabecalho(bool romaneio) {
    const bool avulsa = !romaneio;
    QString sql = QStringLiteral(
        "SELECT /*PRG# NFe*/ NS.SEQUENCIAL_NOTA_SAIDA SEQUENCIAL_NOTA, NS.CODIGO_EMPRESA, NS.ID_NOTA_FISCAL,\n");
    if (romaneio)
        sql += QStringLiteral("       NS.SEQUENCIAL_ROMANEIO, PED.SEQUENCIAL_LOCAL_ENTREGA,\n");
    sql += QStringLiteral(
        "       TRIM(PV.VERSAO_XML_NFE) VERSAO, 'NFe' || CH.CHAVE ID,\n"
        "       ORBEX.CODIGO_UF_IBGE(E.UF) CUF, LPAD(TRUNC(NS.SEQUENCIAL_NOTA_SAIDA)::text, 9, '0') CNF,\n"
        "       SUBSTR(ORBEX_VEN.CONCATENA_CFOP_SAIDA(NS.SEQUENCIAL_NOTA_SAIDA), 1, 60) NATOP,\n"
        "       COALESCE(TRUNC(CP.TIPO_CONDICAO), 0)::text INDPAG,\n"
        "       '55' MOD, COALESCE(ORBEX.SO_NUMERO(NS.SERIE), '1') SERIE, TRUNC(NS.NOTA_SAIDA)::text NNF,\n"
        "       TO_CHAR(NS.DATA_EMISSAO, 'YYYY-MM-DD') DEMI, TO_CHAR(NS.DATA_SAIDA, 'YYYY-MM-DD') DSAIENT, '1' TPNF,\n"
        "       CE.CODIGO_MUNICIPIO_IBGE::text CMUNFG, COALESCE(PV.FORMATO_IMPRESSAO_DANFE, 1)::text TPIMP, '1' TPEMIS,\n"
        "       SUBSTR(CH.CHAVE, 44, 1) CDV, COALESCE(PV.IDENTIFICACAO_AMBIENTE_NFE, 2)::text TPAMB,\n");
    sql += avulsa ? QStringLiteral("       CASE WHEN CAT.NOTA_COMPLEMENTO = 1 THEN '2' ELSE '1' END FINNFE,\n")
                  : QStringLiteral("       '1' FINNFE,\n");
    sql += QStringLiteral(
        "       '3' PROCEMI, TRIM(PV.VERSAO_PROCESSO_EMISSAO_NFE) VERPROC,\n"
        "       TRIM(E.RAZAO_SOCIAL) XNOME, TRIM(E.NOME_FANTASIA) XFANT,\n"
        "       ORBEX.COMPLETAR_IE(E.INSCRICAO_ESTADUAL, E.UF, E.TIPO_PESSOA) IE, ' ' IEST,\n"
        "       TRIM(E.INSCRICAO_MUNICIPAL) IM,\n"
        "       CASE WHEN TRIM(E.INSCRICAO_MUNICIPAL) <> '' THEN TRIM(E.CNAE) END CNAE,\n"
        "       LPAD(ORBEX.SO_NUMERO(E.CGC), 14, '0') CNPJ,\n"
        "       TRIM(E.ENDERECO) XLGR, COALESCE(NULLIF(TRIM(E.NUMERO), ''), 'SN') NRO, ' ' XCPL, TRIM(E.BAIRRO) XBAIRRO,\n"
        "       CE.CODIGO_MUNICIPIO_IBGE::text CMUN, INITCAP(TRIM(CE.DESCRICAO)) XMUN, E.UF UF, REPLACE(E.CEP, '-', '') CEP,\n"
        "       '1058' CPAIS, 'BRASIL' XPAIS, ")
        + fone(QStringLiteral("E.FONE")) + QStringLiteral(" FONE,\n");

    // The recipient: the client, at its own address; at the agricultural property
    // the invoice names when the company is in agriculture; for a manual invoice
    // that names a cattle farm, at the farm.
    const auto destinatario = [&](const QString& agricola, const QString& fazenda, const QString& cliente,
                                  const QString& nome) {
        QString campo = cliente;
        if (avulsa) campo = QStringLiteral("CASE WHEN PR.ID_PROPRIEDADE_RURAL IS NOT NULL THEN %1 ELSE %2 END").arg(fazenda, campo);
        if (!agricola.isEmpty())
            campo = QStringLiteral("CASE WHEN AG.ID_PROPRIEDADE_RURAL IS NOT NULL THEN %1 ELSE %2 END").arg(agricola, campo);
        return QStringLiteral("       ") + campo + QLatin1Char(' ') + nome + QStringLiteral(",\n");
    };
    const auto estrangeiro = [&](const QString& exterior, const QString& campo) {
        return romaneio ? QStringLiteral("CASE WHEN CL.TIPO_PESSOA = 'E' THEN %1 ELSE %2 END").arg(exterior, campo) : campo;
    };
    sql += QStringLiteral("       TRIM(CL.RAZAO_SOCIAL) XNOMEDEST,\n");
    sql += destinatario(QStringLiteral("ORBEX.COMPLETAR_IE(AG.INSCRICAO_ESTADUAL, CAG.UF, 'J')"),
                        QStringLiteral("ORBEX.COMPLETAR_IE(PR.INSCRICAO_PRODUTOR, COALESCE(CPR.UF, CCL.UF, CL.UF), 'P')"),
                        QStringLiteral("ORBEX.COMPLETAR_IE(CL.INSCRICAO_ESTADUAL, COALESCE(CCL.UF, CL.UF), CL.TIPO_PESSOA)"),
                        QStringLiteral("IEDEST"));
    sql += QStringLiteral(
        "       SUBSTR(CL.SUFRAMA, 1, 9) ISUF,\n"
        "       CASE WHEN CL.TIPO_PESSOA = 'J' THEN '02' ELSE '03' END TAG_E02_03,\n");
    sql += QStringLiteral("       ") +
           estrangeiro(QStringLiteral("NULL"),
                       QStringLiteral("LPAD(ORBEX.SO_NUMERO(CL.CGC), CASE WHEN CL.TIPO_PESSOA = 'J' THEN 14 ELSE 11 END, '0')")) +
           QStringLiteral(" CNPJDEST,\n");
    sql += destinatario(QStringLiteral("TRIM(AG.ENDERECO)"), QStringLiteral("TRIM(PR.ENDERECO)"), QStringLiteral("TRIM(CL.ENDERECO)"), QStringLiteral("XLGRDEST"));
    sql += destinatario(QStringLiteral("'SN'"), QStringLiteral("COALESCE(NULLIF(TRIM(PR.NUMERO), ''), 'SN')"),
                        QStringLiteral("COALESCE(NULLIF(TRIM(CL.NUMERO), ''), 'SN')"), QStringLiteral("NRODEST"));
    sql += QStringLiteral("       ' ' XCPLDEST,\n");
    sql += destinatario(QStringLiteral("'Sem bairro'"), QStringLiteral("TRIM(CPPR.BAIRRO)"), QStringLiteral("TRIM(CL.BAIRRO)"), QStringLiteral("XBAIRRODEST"));
    sql += destinatario(QStringLiteral("CAG.CODIGO_MUNICIPIO_IBGE::text"), QStringLiteral("CPR.CODIGO_MUNICIPIO_IBGE::text"),
                        estrangeiro(QStringLiteral("'9999999'"), QStringLiteral("CCL.CODIGO_MUNICIPIO_IBGE::text")),
                        QStringLiteral("CMUNDEST"));
    sql += destinatario(QStringLiteral("INITCAP(TRIM(CAG.DESCRICAO))"), QStringLiteral("INITCAP(TRIM(CPR.DESCRICAO))"),
                        estrangeiro(QStringLiteral("'Exterior'"), QStringLiteral("INITCAP(TRIM(CCL.DESCRICAO))")),
                        QStringLiteral("XMUNDEST"));
    sql += destinatario(QStringLiteral("CAG.UF"), QStringLiteral("CPR.UF"), estrangeiro(QStringLiteral("'EX'"), QStringLiteral("COALESCE(CCL.UF, CL.UF)")),
                        QStringLiteral("UFDEST"));
    sql += destinatario(QStringLiteral("REPLACE(AG.CEP, '-', '')"), QStringLiteral("REPLACE(PR.CEP, '-', '')"), QStringLiteral("REPLACE(CL.CEP, '-', '')"),
                        QStringLiteral("CEPDEST"));
    sql += avulsa ? QStringLiteral("       '1058' CPAISDEST, 'BRASIL' XPAISDEST,\n")
                  : QStringLiteral("       NULLIF(PACL.CODIGO_BACEN, -1)::text CPAISDEST, UPPER(PACL.NOME) XPAISDEST,\n");
    sql += QStringLiteral("       CASE WHEN AG.ID_PROPRIEDADE_RURAL IS NOT NULL THEN %1 ELSE %2 END FONEDEST,\n")
               .arg(fone(QStringLiteral("AG.FONE")), fone(QStringLiteral("CL.FONE")));

    if (romaneio) {
        sql += QStringLiteral(
            "       CASE WHEN CL.TIPO_PESSOA = 'E' THEN NULL\n"
            "            ELSE LPAD(ORBEX.SO_NUMERO(CL.CGC), CASE WHEN CL.TIPO_PESSOA = 'J' THEN 14 ELSE 11 END, '0') END CNPJENTR,\n"
            "       TRIM(LE.ENDERECO) XLGRENTR, TRIM(LE.NUMERO) NROENTR, ' ' XCPLENTR, TRIM(LE.BAIRRO) XBAIRROENTR,\n"
            "       CASE WHEN CL.TIPO_PESSOA = 'E' THEN '9999999' ELSE CLE.CODIGO_MUNICIPIO_IBGE::text END CMUNENTR,\n"
            "       CASE WHEN CL.TIPO_PESSOA = 'E' THEN 'Exterior' ELSE TRIM(CLE.DESCRICAO) END XMUNENTR,\n"
            "       CASE WHEN CL.TIPO_PESSOA = 'E' THEN 'EX' ELSE CLE.UF END UFENTR,\n");
    }

    sql += QStringLiteral("       ") + dinheiro(QStringLiteral("ORBEX_FIS.BASE_ICMS(NS.SEQUENCIAL_NOTA_SAIDA)")) +
           QStringLiteral(" VBC_ICMS,\n       ") + dinheiro(QStringLiteral("ORBEX_FIS.VALOR_ICMS(NS.SEQUENCIAL_NOTA_SAIDA)")) +
           QStringLiteral(" VICMS,\n       ") +
           dinheiro(QStringLiteral("ORBEX_FIS.BASE_ICMS_SUBSTITUICAO(NS.SEQUENCIAL_NOTA_SAIDA)")) +
           QStringLiteral(" VBCST_ICMS,\n       ") +
           dinheiro(QStringLiteral("ORBEX_FIS.VALOR_ICMS_SUBSTITUICAO(NS.SEQUENCIAL_NOTA_SAIDA)")) +
           QStringLiteral(" VST,\n       ") + dinheiro(QStringLiteral("NS.TOTAL_PRODUTOS")) + QStringLiteral(" VPROD,\n");
    sql += QStringLiteral("       CASE WHEN COALESCE(PV.EXIBE_VALOR_FRETE_NFE, 1) = 0 THEN ' ' ELSE ") +
           dinheiro(QStringLiteral("NS.FRETE")) + QStringLiteral(" END VFRETE,\n       ' ' VSEG, ");
    sql += avulsa ? dinheiro(QStringLiteral("(SELECT COALESCE(SUM(D.VALOR), 0) FROM ORBEX_MAT.NOTA_SAIDA_DESCONTO D"
                                            " WHERE D.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA)"))
                  : dinheiro(QStringLiteral("NS.DESCONTO_VALOR"));
    sql += QStringLiteral(" VDESC, ' ' VII,\n       ") + dinheiro(QStringLiteral("NS.VALOR_IPI")) + QStringLiteral(" VIPI,\n");
    for (const auto& [tipo, nome] : {std::pair{3, "VPIS"}, std::pair{4, "VCOFINS"}})
        sql += QStringLiteral("       ") +
               dinheiro(QStringLiteral("(SELECT COALESCE(SUM(T.IMPOSTO_DEBITADO), 0) FROM ORBEX_FIS.TRIBUTACAO_SAIDA T"
                                       " WHERE T.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA AND T.CODIGO_TIPO_IMPOSTO = %1)")
                            .arg(tipo)) +
               QLatin1Char(' ') + QLatin1String(nome) + QStringLiteral(",\n");
    sql += QStringLiteral("       ") + dinheiro(QStringLiteral("NS.DESPESAS_ACESSORIAS")) + QStringLiteral(" VOUTRO, ") +
           dinheiro(QStringLiteral("NS.VALOR_TOTAL")) + QStringLiteral(" VNF,\n");

    // Transport: the invoice's carrier; a carrier without a document stands for the
    // client (freight paid by the client) or the company (freight paid by it).
    sql += QStringLiteral(
        "       CASE WHEN NS.TIPO_FRETE = 'C' THEN '0' ELSE '1' END MODFRETE,\n"
        "       CASE TRP.QUEM WHEN 'T' THEN TRIM(TR.RAZAO_SOCIAL) WHEN 'F' THEN TRIM(CL.RAZAO_SOCIAL)\n"
        "                     WHEN 'C' THEN TRIM(E.RAZAO_SOCIAL) END XNOME_TRANS,\n"
        "       CASE TRP.QUEM WHEN 'T' THEN CASE WHEN TE.TIPO_ENTIDADE = 'J' THEN ORBEX.COMPLETAR_IE(TE.RG_INSCRICAO, TR.UF, 'J') END\n"
        "                     WHEN 'F' THEN CASE WHEN CL.TIPO_PESSOA = 'J' THEN ORBEX.COMPLETAR_IE(CL.INSCRICAO_ESTADUAL, COALESCE(CCL.UF, CL.UF), 'J') END\n"
        "                     WHEN 'C' THEN ORBEX.COMPLETAR_IE(E.INSCRICAO_ESTADUAL, E.UF, 'J') END IE_TRANS,\n"
        "       CASE TRP.QUEM WHEN 'T' THEN TRIM(COALESCE(TE.ENDERECO, '') || ' ' || COALESCE(TE.NUMERO, ''))\n"
        "                     WHEN 'F' THEN TRIM(COALESCE(CL.ENDERECO, '') || ' ' || COALESCE(CL.NUMERO, ''))\n"
        "                     WHEN 'C' THEN TRIM(COALESCE(E.ENDERECO, '') || ' ' || COALESCE(E.NUMERO, '')) END XENDER_TRANS,\n"
        "       CASE TRP.QUEM WHEN 'T' THEN TR.UF WHEN 'F' THEN COALESCE(CCL.UF, CL.UF) WHEN 'C' THEN E.UF END UF_TRANS,\n"
        "       CASE TRP.QUEM WHEN 'T' THEN TRIM(CTR.DESCRICAO) WHEN 'F' THEN TRIM(CCL.DESCRICAO) WHEN 'C' THEN TRIM(CE.DESCRICAO) END XMUN_TRANS,\n"
        "       CASE TRP.QUEM\n"
        "         WHEN 'T' THEN CASE WHEN COALESCE(TE.TIPO_ENTIDADE, CASE WHEN LENGTH(ORBEX.SO_NUMERO(TR.CGC)) > 11 THEN 'J' ELSE 'F' END) = 'J'\n"
        "                            THEN 'X04|' || LPAD(ORBEX.SO_NUMERO(TR.CGC), 14, '0') ELSE 'X05|' || LPAD(ORBEX.SO_NUMERO(TR.CGC), 11, '0') END\n"
        "         WHEN 'F' THEN CASE WHEN CL.TIPO_PESSOA = 'J' THEN 'X04|' || LPAD(COALESCE(ORBEX.SO_NUMERO(CL.CGC), ''), 14, '0')\n"
        "                            ELSE 'X05|' || LPAD(COALESCE(ORBEX.SO_NUMERO(CL.CGC), ''), 11, '0') END\n"
        "         WHEN 'C' THEN 'X04|' || LPAD(COALESCE(ORBEX.SO_NUMERO(E.CGC), ''), 14, '0') END CPF_CNPJ_TRANS,\n"
        "       REPLACE(REPLACE(REPLACE(NS.PLACA_VEICULO, '-', ''), ' ', ''), '.', '') PLACA, NS.UF_PLACA UF_PLACA, ' ' RNTC,\n"
        "       TRUNC(NS.QUANTIDADE_VOLUMES)::text QVOL, NS.ESPECIE_VOLUMES ESP, NS.MARCA MARCA, ' ' NVOL,\n");
    const QString pesoFalta = avulsa ? QStringLiteral("0") : QStringLiteral("NULL");
    for (const auto& [coluna, nome] : {std::pair{"PESO_LIQUIDO", "PESOL"}, std::pair{"PESO_BRUTO", "PESOB"}})
        sql += QStringLiteral("       CASE WHEN COALESCE(PV.EXIBE_PESO_NFE_SAIDA, 1) = 0 THEN ' '"
                              " ELSE TO_CHAR(COALESCE(NS.%1, %2), 'FM999999999999990.000') END %3,\n")
                   .arg(QLatin1String(coluna), pesoFalta, QLatin1String(nome));
    if (romaneio) sql += QStringLiteral("       RO.NUMERO_LACRE NLACRE,\n");
    sql += QStringLiteral("       TRIM(SUBSTR(") + semQuebras(QStringLiteral("NS.OBSERVACOES")) +
           QStringLiteral(", 1, 255)) INFADFISCO,\n");

    // The invoice's own part of the complementary information.
    if (avulsa) {
        sql += QStringLiteral(
                   "       TRANSLATE(CONCAT(\n"
                   "         CASE WHEN NS.FRETE > 0 AND COALESCE(PV.EXIBE_VALOR_FRETE_NFE, 1) = 1 THEN 'Vlr frete: ' || %1 || '. ' END,\n"
                   "         CASE WHEN TRIM(NS.OBSERVACOES_CORPO) <> '' THEN NS.OBSERVACOES_CORPO || '. ' END,\n"
                   "         CASE WHEN TRIM(NS.OBSERVACOES_ADICIONAIS) <> '' THEN NS.OBSERVACOES_ADICIONAIS || '. ' END),\n"
                   "         CHR(13) || CHR(10) || CHR(9), '') INFCPL\n")
                   .arg(dinheiroTexto(QStringLiteral("NS.FRETE")));
    } else {
        sql += QStringLiteral(
                   "       REPLACE(REPLACE(CONCAT(\n"
                   "         CASE WHEN PL.CNPJ IS NOT NULL AND TRIM(E.SIF) <> '' THEN 'MERCADORIA PRODUZIDA POR '\n"
                   "              || COALESCE(NULLIF(TRIM(PL.NOME_PRODUTOR), ''), TRIM(E.RAZAO_SOCIAL)) || ' SIF ' || TRIM(E.SIF) || '. ' END,\n"
                   "         CASE WHEN CL.TIPO_PESSOA = 'E' THEN 'País destino: ' || COALESCE(TRIM(PACL.NOME), '') || '. ' END,\n"
                   "         'Romaneio: ' || COALESCE(TRUNC(NS.SEQUENCIAL_ROMANEIO)::text, '') || '. ',\n"
                   "         CASE WHEN PED.NUMERO_PEDIDO IS NOT NULL THEN 'Nro pedido: ' || TRUNC(PED.NUMERO_PEDIDO)::text || '. ' END,\n"
                   "         CASE WHEN PED.ORDEM_CARREGAMENTO IS NOT NULL THEN 'Seq.: ' || TRUNC(PED.ORDEM_CARREGAMENTO)::text || '. ' END,\n"
                   "         CASE WHEN TRIM(MOT.NOME) <> '' THEN 'Motorista: ' || TRIM(MOT.NOME) || '. ' END,\n"
                   "         CASE WHEN NS.FRETE > 0 AND COALESCE(PV.EXIBE_VALOR_FRETE_NFE, 1) = 1 THEN 'Valor frete: ' || %1 || '. ' END,\n"
                   "         CASE WHEN NS.FRETE > 0 AND PV.IMPRIME_ICMS_FRETE_NOTA = 1 THEN ' Base Cálculo Frete: ' || %1\n"
                   "              || ' Valor ICMS frete: ' || %2 || ' Aliq.: ' || %3 || '. ' END,\n"
                   "         'Nro lacre: ' || COALESCE(RO.NUMERO_LACRE, '') || '. ',\n"
                   "         COALESCE(NS.OBSERVACOES_CORPO, '') || '. ',\n"
                   "         CASE WHEN CAT.VALIDA_SUFRAMA = 1 AND TRIM(CL.SUFRAMA) <> '' AND CL.DATA_VALIDADE_SUFRAMA >= TRUNC(NS.DATA_EMISSAO)\n"
                   "              THEN 'Cadastro SUFRAMA nro: ' || TRIM(CL.SUFRAMA) || ' Validade: ' || TO_CHAR(CL.DATA_VALIDADE_SUFRAMA, 'DD/MM/YYYY') || '. ' END,\n"
                   "         CASE WHEN PV.UTILIZA_SELO_FISCAL = 1 AND TRIM(NS.SELO_FISCAL) <> ''\n"
                   "              THEN 'Esta NF-e acompanha selo fiscal nro. ' || TRIM(NS.SELO_FISCAL) || '. ' END,\n"
                   "         COALESCE(NS.OBSERVACOES_ADICIONAIS, '') || '. '), CHR(13), ''), CHR(10), '') INFCPL\n")
                   .arg(dinheiroTexto(QStringLiteral("NS.FRETE")),
                        dinheiroTexto(QStringLiteral("NS.FRETE * COALESCE(NS.ALIQUOTA_FRETE, 0) / 100")),
                        numeroTexto(QStringLiteral("COALESCE(NS.ALIQUOTA_FRETE, 0)")));
    }

    sql += QStringLiteral(
        "  FROM ORBEX_MAT.NOTA_SAIDA NS\n"
        "  JOIN ORBEX_FIS.EMPRESA E ON E.CODIGO_EMPRESA = NS.CODIGO_EMPRESA\n"
        "  JOIN ORBEX_FIN.CEP CPE ON CPE.CEP = E.CEP\n"
        "  JOIN ORBEX_FIN.CIDADE CE ON CE.CODIGO_CIDADE = CPE.CODIGO_CIDADE\n"
        "  CROSS JOIN LATERAL (SELECT ORBEX_MAT.CHAVE_ACESSO_NFE(NS.SEQUENCIAL_NOTA_SAIDA, 'S') CHAVE) CH\n"
        "  LEFT JOIN ORBEX_VEN.PARAMETROS PV ON PV.CODIGO_EMPRESA = NS.CODIGO_EMPRESA\n"
        "  LEFT JOIN ORBEX_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = NS.CODIGO_CLIENTE\n"
        "  LEFT JOIN ORBEX_FIN.CEP CPCL ON CPCL.CEP = CL.CEP\n"
        "  LEFT JOIN ORBEX_FIN.CIDADE CCL ON CCL.CODIGO_CIDADE = CPCL.CODIGO_CIDADE\n"
        "  LEFT JOIN ORBEX_FIS.PAIS PACL ON PACL.ID_PAIS = CL.ID_PAIS\n"
        "  LEFT JOIN ORBEX_VEN.CATEGORIA_PEDIDO CAT ON CAT.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO\n"
        "  LEFT JOIN ORBEX_VEN.PEDIDO PED ON PED.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO\n"
        "  LEFT JOIN ORBEX_AGR.PROPRIEDADE_RURAL AG ON E.RAMO_ATIVIDADE = 'AGRI' AND AG.ID_PROPRIEDADE_RURAL = NS.ID_PROPRIEDADE_RURAL\n"
        "  LEFT JOIN ORBEX_FIN.CEP CPAG ON CPAG.CEP = AG.CEP\n"
        "  LEFT JOIN ORBEX_FIN.CIDADE CAG ON CAG.CODIGO_CIDADE = CPAG.CODIGO_CIDADE\n");
    sql += avulsa ? QStringLiteral("  LEFT JOIN ORBEX_VEN.CONDICAO_PAGAMENTO CP ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = NS.SEQUENCIAL_CONDICAO_PAGAMENTO\n"
                                   "  LEFT JOIN ORBEX_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = NS.ID_PROPRIEDADE_RURAL\n"
                                   "  LEFT JOIN ORBEX_FIN.CEP CPPR ON CPPR.CEP = PR.CEP\n"
                                   "  LEFT JOIN ORBEX_FIN.CIDADE CPR ON CPR.CODIGO_CIDADE = CPPR.CODIGO_CIDADE\n")
                  : QStringLiteral("  LEFT JOIN ORBEX_VEN.CONDICAO_PAGAMENTO CP ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = PED.SEQUENCIAL_CONDICAO_PAGAMENTO\n"
                                   "  LEFT JOIN ORBEX_FIN.LOCAL_ENTREGA LE ON LE.SEQUENCIAL_LOCAL_ENTREGA = PED.SEQUENCIAL_LOCAL_ENTREGA\n"
                                   "  LEFT JOIN ORBEX_FIN.CEP CPLE ON CPLE.CEP = LE.CEP\n"
                                   "  LEFT JOIN ORBEX_FIN.CIDADE CLE ON CLE.CODIGO_CIDADE = CPLE.CODIGO_CIDADE\n"
                                   "  LEFT JOIN ORBEX_VEN.ROMANEIO RO ON RO.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO\n"
                                   "  LEFT JOIN ORBEX_RH.FUNCIONARIO MOT ON MOT.CODIGO_FUNCIONARIO = RO.CODIGO_MOTORISTA\n"
                                   "  LEFT JOIN ORBEX_MAT.NFE_PLANTA_PRODUTORA PL ON PL.CNPJ = ORBEX.SO_NUMERO(E.CGC)\n");
    sql += QStringLiteral(
        "  LEFT JOIN ORBEX_VEN.TRANSPORTADORA TR ON TR.SEQUENCIAL_TRANSPORTADORA = NS.SEQUENCIAL_TRANSPORTADORA\n"
        "  LEFT JOIN ORBEX_VEN.ENTIDADE TE ON TE.ID_ENTIDADE = TR.ID_ENTIDADE\n"
        "  LEFT JOIN ORBEX_FIN.CEP CPTR ON CPTR.CEP = TE.CEP\n"
        "  LEFT JOIN ORBEX_FIN.CIDADE CTR ON CTR.CODIGO_CIDADE = CPTR.CODIGO_CIDADE\n"
        "  CROSS JOIN LATERAL (SELECT CASE WHEN TR.SEQUENCIAL_TRANSPORTADORA IS NULL THEN NULL\n"
        "                                  WHEN ORBEX.SO_NUMERO(TR.CGC) IS NOT NULL THEN 'T'\n"
        "                                  WHEN NS.TIPO_FRETE = 'F' THEN 'F' WHEN NS.TIPO_FRETE = 'C' THEN 'C' END QUEM) TRP\n"
        " WHERE NS.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM ORBEX.CLAUSULA_IN WHERE CHAVE = 1)\n"
        " ORDER BY NS.NOTA_SAIDA");
    return linhas(sql);
}

// The item columns both outgoing modes share after the identification: the ICMS,
// IPI, PIS and COFINS fields by the item's situations.
namespace {

struct ColunasItem {
    QString base;            // ICMS base
    QString aliquota;        // ICMS rate
    QString valor;           // ICMS value
    QString modalidade;      // base modality
    QString modalidadeSt;    // ST modality
    QString reducaoSt;       // pRedBCST when there is an ST modality
    QString baseSt, aliquotaSt, valorSt;
    QString reducao;         // base reduction
    QString semBase;         // condition under which the base is written as 0.00
    QString ipi, baseIpi, aliquotaIpi;
    QString basePis, aliquotaPis, valorPis;
    QString baseCofins, aliquotaCofins, valorCofins;
    QString quantidadeBase;  // qBCProd
};

QString colunasImpostos(const ColunasItem& c) {
    QString sql = colunasSituacao();
    sql += QStringLiteral("       COALESCE(TRUNC(%1)::text, '3') MODBC,\n").arg(c.modalidade);
    sql += QStringLiteral("       CASE WHEN %1 THEN '0.00' ELSE %2 END VBC,\n").arg(c.semBase, dinheiro(c.base));
    sql += QStringLiteral("       TO_CHAR(%1, 'FM99990.00') PICMS, %2 VICMS,\n").arg(c.aliquota, dinheiro(c.valor));
    sql += QStringLiteral("       TRUNC(%1)::text MODBCST, NULL PMVAST, %2 PREDBCST,\n").arg(c.modalidadeSt, c.reducaoSt);
    sql += QStringLiteral("       CASE WHEN %1 IS NULL THEN NULL ELSE %2 END VBCST,\n")
               .arg(c.modalidadeSt, dinheiro(QStringLiteral("COALESCE(%1, 0)").arg(c.baseSt)));
    sql += QStringLiteral("       CASE WHEN %1 IS NULL THEN NULL ELSE %2 END PICMSST,\n")
               .arg(c.modalidadeSt, dinheiro(QStringLiteral("COALESCE(%1, 0)").arg(c.aliquotaSt)));
    sql += QStringLiteral("       CASE WHEN %1 IS NULL THEN NULL ELSE %2 END VICMSST,\n")
               .arg(c.modalidadeSt, dinheiro(QStringLiteral("COALESCE(%1, 0)").arg(c.valorSt)));
    // Without reduction the field stays blank where the emitter would refuse a zero:
    // situation 90 in production, and always in homologation.
    sql += QStringLiteral(
               "       CASE WHEN COALESCE(%1, 0) = 0 AND ((S.ICMS = '90' AND COALESCE(PV.IDENTIFICACAO_AMBIENTE_NFE, 2) = 1)\n"
               "                 OR COALESCE(PV.IDENTIFICACAO_AMBIENTE_NFE, 2) = 2) THEN NULL ELSE %2 END PREDBC,\n")
               .arg(c.reducao, dinheiro(QStringLiteral("COALESCE(%1, 0)").arg(c.reducao)));
    sql += QStringLiteral(
        "       CFG.CRIA_TAG_O, NULL CLENQ, NULL CNPJPROD, NULL CSELO, NULL QSELO, '999' CENQ,\n"
        "       CASE WHEN S.IPI IN ('00', '49', '50', '99') THEN '07' ELSE '08' END TAG_O07_O08, COALESCE(S.IPI, '52') CST_IPI,\n");
    sql += QStringLiteral("       %1 VIPI, %2 VBCIPI, %3 PIPI,\n")
               .arg(dinheiro(c.ipi), dinheiro(c.baseIpi), dinheiro(c.aliquotaIpi));
    sql += QStringLiteral(
        "       CASE WHEN S.PIS IN ('01', '02') THEN '02' WHEN S.PIS = '03' THEN '03' WHEN S.PIS = '99' THEN '05' ELSE '04' END TAG_Q,\n"
        "       COALESCE(S.PIS, '07') CST_PIS,\n");
    sql += QStringLiteral("       %1 VBC_PIS, %2 PPIS, %3 VPIS,\n")
               .arg(dinheiro(c.basePis), dinheiro(c.aliquotaPis), dinheiro(c.valorPis));
    sql += QStringLiteral("       TO_CHAR(%1, 'FM999999999990.0000') QBCPROD, TO_CHAR(%2, 'FM999999999990.0000') VALIQPROD,\n")
               .arg(c.quantidadeBase, c.valorPis);
    sql += QStringLiteral(
        "       CASE WHEN S.COFINS IN ('01', '02') THEN '02' WHEN S.COFINS = '03' THEN '03' WHEN S.COFINS = '99' THEN '05' ELSE '04' END TAG_S,\n"
        "       COALESCE(S.COFINS, '07') CST_CONFINS,\n");
    sql += QStringLiteral("       %1 VBC_COFINS, %2 PCOFINS, %3 VCOFINS,\n")
               .arg(dinheiro(c.baseCofins), dinheiro(c.aliquotaCofins), dinheiro(c.valorCofins));
    sql += QStringLiteral("       TO_CHAR(%1, 'FM999999999990.0000') QBCPROD_COFINS, TO_CHAR(%2, 'FM999999999990.0000') VALIQPROD_COFINS\n")
               .arg(c.quantidadeBase, c.valorCofins);
    return sql;
}

const char* const configIpi =
    "  CROSS JOIN LATERAL (SELECT COALESCE(MAX(CASE WHEN C.RECUPERA_IPI = 1 THEN 'SIM' END), 'NAO') CRIA_TAG_O FROM ORBEX.CONFIG_ORBEX C) CFG\n";

}  // namespace

QStringList itensAvulsa() {
    ColunasItem c;
    c.base = QStringLiteral("I.BASE_CALCULO_ICMS");
    c.aliquota = QStringLiteral("I.ALIQUOTA_ICMS_NFE");
    c.valor = QStringLiteral("I.VALOR_ICMS_NFE");
    c.modalidade = QStringLiteral("I.MODALIDADE_ICMS");
    c.modalidadeSt = QStringLiteral("I.MODALIDADE_ICMS_ST");
    c.reducaoSt = QStringLiteral("CASE WHEN I.MODALIDADE_ICMS_ST IS NOT NULL THEN %1 END")
                      .arg(dinheiro(QStringLiteral("COALESCE(I.REDUCAO_BASE_ICMS_ST, 0)")));
    c.baseSt = QStringLiteral("I.BASE_CALCULO_ICMS_ST");
    c.aliquotaSt = QStringLiteral("I.ALIQUOTA_ICMS_ST");
    c.valorSt = QStringLiteral("I.VALOR_ICMS_ST");
    c.reducao = QStringLiteral("I.REDUCAO_BASE_ICMS");
    c.semBase = QStringLiteral("COALESCE(ORBEX_FIS.BASE_ICMS(I.SEQUENCIAL_NOTA_SAIDA), 0) = 0");
    c.ipi = QStringLiteral("I.VALOR_IPI_NFE");
    c.baseIpi = QStringLiteral("I.BASE_CALCULO_IPI");
    c.aliquotaIpi = QStringLiteral("I.ALIQUOTA_IPI_NFE");
    c.basePis = QStringLiteral("I.BASE_CALCULO_PIS");
    c.aliquotaPis = QStringLiteral("I.ALIQUOTA_PERCENTUAL_PIS");
    c.valorPis = QStringLiteral("I.VALOR_PIS_NFE");
    c.baseCofins = QStringLiteral("I.BASE_CALCULO_COFINS");
    c.aliquotaCofins = QStringLiteral("I.ALIQUOTA_PERCENTUAL_COFINS");
    c.valorCofins = QStringLiteral("I.VALOR_COFINS_NFE");
    c.quantidadeBase = QStringLiteral("Q.QTDE");

    QString sql = QStringLiteral(
        "SELECT /*PRG# NFe*/ ROW_NUMBER() OVER (ORDER BY I.SEQUENCIAL_ITEM_NOTA_SERVICO)::text NITEM,\n"
        "       NULL INFADPROD, NULL CEAN, NULL EX_TIPI, NULL GENERO, NULL CEANTRIB, NULL VFRETE, NULL VSEG,\n"
        "       CASE WHEN COALESCE(I.DESCONTO_VALOR, 0) = 0 THEN NULL ELSE %1 END VDESC,\n"
        "       COALESCE(TRUNC(I.CODIGO_PRODUTO)::text,\n"
        "                'CFOP' || COALESCE(TRUNC(ORBEX_VEN.CODIGO_NATUREZA(I.SEQUENCIAL_NOTA_SAIDA)), 0)::text) CPROD,\n"
        "       TRANSLATE(SUBSTR(I.DESCRICAO, 1, 120) || ' (' || %2 || ')', CHR(13) || CHR(10), '') XPROD,\n"
        "       LPAD(REPLACE(COALESCE(CF.CODIGO_CLASSIFICACAO, I.CODIGO_NCM), '.', ''), 8, '0') NCM,\n"
        "       TRUNC(I.CODIGO_NATUREZA_OPERACAO)::text CFOP, U.UNIDADE UCOM, U.UNIDADE UTRIB,\n"
        "       TO_CHAR(Q.QTDE, 'FM999999999990.0000') QCOM, TO_CHAR(Q.QTDE, 'FM999999999990.0000') QTRIB,\n"
        "       TO_CHAR(I.VALOR_UNITARIO, 'FM999999999990.0000') VUNCOM, TO_CHAR(I.VALOR_UNITARIO, 'FM999999999990.0000') VUNTRIB,\n"
        "       %3 VPROD,\n")
                      .arg(dinheiro(QStringLiteral("I.DESCONTO_VALOR")), numeroSimples(QStringLiteral("I.QUANTIDADE")),
                           dinheiro(QStringLiteral("Q.QTDE * COALESCE(I.VALOR_UNITARIO, 0)")));
    sql += colunasImpostos(c);
    sql += QStringLiteral(
        "  FROM ORBEX_MAT.ITEM_NOTA_SERVICO I\n"
        "  JOIN ORBEX_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA\n"
        "  LEFT JOIN ORBEX_VEN.PARAMETROS PV ON PV.CODIGO_EMPRESA = NS.CODIGO_EMPRESA\n"
        "  LEFT JOIN ORBEX_VEN.PRODUTO P ON P.CODIGO_PRODUTO = I.CODIGO_PRODUTO\n"
        "  LEFT JOIN ORBEX_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = P.ID_CLASSIFICACAO_FISCAL\n"
        "  CROSS JOIN LATERAL (SELECT COALESCE(NULLIF(TRIM(P.CODIGO_UNIDADE_MEDIDA_PESO), ''),\n"
        "                                     NULLIF(TRIM(I.CODIGO_UNIDADE_MEDIDA), ''), 'UN') UNIDADE) U\n"
        "  CROSS JOIN LATERAL (SELECT CASE WHEN UPPER(U.UNIDADE) = 'KG' THEN I.PESO ELSE I.QUANTIDADE END QTDE) Q\n");
    sql += situacoes(QStringLiteral("I.CODIGO_SITUACAO_TRIBUTARIA"), QStringLiteral("I.SITUACAO_TRIBUTARIA_IPI"),
                     QStringLiteral("I.SITUACAO_TRIBUTARIA_PIS"), QStringLiteral("I.SITUACAO_TRIBUTARIA_COFINS"));
    sql += QLatin1String(configIpi);
    sql += QStringLiteral(
        " WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA\n"
        " ORDER BY I.SEQUENCIAL_ITEM_NOTA_SERVICO");
    return linhas(sql);
}

QStringList itensFaturamento() {
    ColunasItem c;
    c.base = QStringLiteral("I.BASE_CALCULO_ICMS");
    c.aliquota = QStringLiteral("I.ALIQUOTA_ICMS");
    c.valor = QStringLiteral("I.VALOR_ICMS");
    c.modalidade = QStringLiteral("I.MODALIDADE_ICMS");
    c.modalidadeSt = QStringLiteral("I.MODALIDADE_ICMS_ST");
    c.reducaoSt = QStringLiteral("CASE WHEN I.MODALIDADE_ICMS_ST IS NOT NULL AND COALESCE(I.ALIQUOTA_REDUCAO, 0) <> 0 THEN %1 END")
                      .arg(dinheiro(QStringLiteral("I.ALIQUOTA_REDUCAO")));
    c.baseSt = QStringLiteral("I.BASE_CALCULO_ICMS_ST");
    c.aliquotaSt = QStringLiteral("I.ALIQUOTA_ICMS_ST");
    c.valorSt = QStringLiteral("I.VALOR_ICMS_ST");
    c.reducao = QStringLiteral("I.ALIQUOTA_REDUCAO");
    c.semBase = QStringLiteral("COALESCE(ORBEX_FIS.VALOR_ICMS(I.SEQUENCIAL_NOTA_SAIDA), 0) = 0");
    c.ipi = QStringLiteral("I.VALOR_IPI");
    c.baseIpi = QStringLiteral("I.BASE_CALCULO_IPI");
    c.aliquotaIpi = QStringLiteral("I.ALIQUOTA_IPI");
    c.basePis = QStringLiteral("I.BASE_CALCULO_PIS");
    c.aliquotaPis = QStringLiteral("I.ALIQUOTA_PIS");
    c.valorPis = QStringLiteral("I.VALOR_PIS");
    c.baseCofins = QStringLiteral("I.BASE_CALCULO_COFINS");
    c.aliquotaCofins = QStringLiteral("I.ALIQUOTA_COFINS");
    c.valorCofins = QStringLiteral("I.VALOR_COFINS");
    c.quantidadeBase = QStringLiteral("CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'P' THEN I.PESO ELSE I.QUANTIDADE END");

    QString sql = QStringLiteral(
        "SELECT /*PRG# NFe*/ ROW_NUMBER() OVER (ORDER BY I.ID_ITEM_SAIDA_PRODUTO, L.ID_ITEM_SAIDA_PRODUTO_LOTE)::text NITEM,\n"
        "       CASE WHEN I.VALOR_UNITARIO < PAUTA.PRECO THEN 'Pauta Fiscal: Prod.: ' || TRUNC(P.CODIGO_PRODUTO)::text\n"
        "            || ' Valor Pauta: ' || %1 || '.' END INFADPROD,\n"
        "       NULL CEAN, NULL EX_TIPI, NULL GENERO, NULL CEANTRIB, NULL VFRETE, NULL VSEG, NULL VDESC,\n"
        "       TRUNC(P.CODIGO_PRODUTO)::text CPROD,\n"
        "       CASE WHEN COALESCE(CCL.UF, CL.UF) = 'EX' THEN TRIM(P.DESCRICAO_EXPORTACAO) ELSE TRIM(P.DESCRICAO_FATURAMENTO) END\n"
        "         || ' (' || %2 || ')' XPROD,\n"
        "       LPAD(REPLACE(CF.CODIGO_CLASSIFICACAO, '.', ''), 8, '0') NCM,\n"
        "       LPAD(TRUNC(I.CODIGO_NATUREZA_OPERACAO)::text, 4, '0') CFOP, U.UNIDADE UCOM, U.UNIDADE UTRIB,\n"
        "       TO_CHAR(Q.QTDE, 'FM999999999990.0000') QCOM, TO_CHAR(Q.QTDE, 'FM999999999990.0000') QTRIB,\n"
        "       TO_CHAR(I.VALOR_UNITARIO, 'FM999999999990.0000') VUNCOM, TO_CHAR(I.VALOR_UNITARIO, 'FM999999999990.0000') VUNTRIB,\n"
        "       %3 VPROD,\n")
                      .arg(dinheiro(QStringLiteral("PAUTA.PRECO")), numeroSimples(QStringLiteral("I.QUANTIDADE")),
                           dinheiro(QStringLiteral("Q.QTDE * (COALESCE(I.VALOR_UNITARIO, 0) - COALESCE(I.VALOR_UNITARIO, 0) * "
                                                   "COALESCE(I.DESCONTO, 0) / 100)")));
    sql += colunasImpostos(c);
    sql += QStringLiteral(
        "  FROM ORBEX_VEN.ITEM_SAIDA_PRODUTO I\n"
        "  JOIN ORBEX_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA\n"
        "  JOIN ORBEX_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
        "  LEFT JOIN ORBEX_VEN.ITEM_SAIDA_PRODUTO_LOTE L ON L.ID_ITEM_SAIDA_PRODUTO = I.ID_ITEM_SAIDA_PRODUTO\n"
        "  LEFT JOIN ORBEX_VEN.PARAMETROS PV ON PV.CODIGO_EMPRESA = NS.CODIGO_EMPRESA\n"
        "  LEFT JOIN ORBEX_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = NS.CODIGO_CLIENTE\n"
        "  LEFT JOIN ORBEX_FIN.CEP CPCL ON CPCL.CEP = CL.CEP\n"
        "  LEFT JOIN ORBEX_FIN.CIDADE CCL ON CCL.CODIGO_CIDADE = CPCL.CODIGO_CIDADE\n"
        "  LEFT JOIN ORBEX_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = P.ID_CLASSIFICACAO_FISCAL\n"
        "  CROSS JOIN LATERAL (SELECT MAX(IP.PRECO) PRECO FROM ORBEX_VEN.ITEM_PRECO IP\n"
        "                       WHERE IP.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO AND IP.PRECO > 0\n"
        "                         AND IP.SEQUENCIAL_TABELA_PRECO = (SELECT MAX(C.TABELA_PAUTA) FROM ORBEX.CONFIG_ORBEX C)) PAUTA\n"
        "  CROSS JOIN LATERAL (SELECT COALESCE(NULLIF(TRIM(I.CODIGO_UNIDADE_MEDIDA), ''), NULLIF(TRIM(P.CODIGO_UNIDADE_MEDIDA), '')) UNIDADE) U\n"
        "  CROSS JOIN LATERAL (SELECT CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN I.QUANTIDADE\n"
        "                                  WHEN L.ID_ITEM_SAIDA_PRODUTO_LOTE IS NOT NULL THEN L.PESO\n"
        "                                  WHEN NULLIF(TRIM(I.CODIGO_UNIDADE_MEDIDA), '') IS NULL THEN I.PESO\n"
        "                                  ELSE I.QUANTIDADE END QTDE) Q\n");
    sql += situacoes(QStringLiteral("I.CODIGO_SITUACAO_TRIBUTARIA"), QStringLiteral("I.SITUACAO_TRIBUTARIA_IPI"),
                     QStringLiteral("I.SITUACAO_TRIBUTARIA_PIS"), QStringLiteral("I.SITUACAO_TRIBUTARIA_COFINS"));
    sql += QLatin1String(configIpi);
    sql += QStringLiteral(
        " WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA\n"
        " ORDER BY I.ID_ITEM_SAIDA_PRODUTO, L.ID_ITEM_SAIDA_PRODUTO_LOTE");
    return linhas(sql);
}

QStringList referenciadas() {
    // 1 the outgoing invoice this one complements; 2 the incoming invoice of the
    // settlement whose return this is, while the settlement has no incoming return;
    // 3 that incoming return.
    const QString colunas = QStringLiteral(
        "       COALESCE(NFR.CHAVE_ACESSO, %1) REFNFE,\n"
        "       ORBEX.CODIGO_UF_IBGE(R.UF) CUF, TO_CHAR(R.DATA_EMISSAO, 'YYMM') AAMM,\n"
        "       ORBEX.SO_NUMERO(E.CGC) CNPJ, '01' MOD, COALESCE(ORBEX.SO_NUMERO(R.SERIE), '1') SERIE,\n"
        "       TRUNC(R.%2)::text NNF,\n"
        "       ' Nota fiscal Nro. ' || TRUNC(R.%2)::text || ' emitida em: ' || TO_CHAR(R.DATA_EMISSAO, 'DD/MM/YYYY') OBSERVACAO\n");
    QString sql = QStringLiteral("SELECT /*PRG# NFe*/ X.* FROM (\n");
    sql += QStringLiteral("SELECT 1 ORDEM, 'C' TIPO,\n") + colunas.arg(QStringLiteral("R.CHAVE_ACESSO_NFE"), QStringLiteral("NOTA_SAIDA"));
    sql += QStringLiteral(
        "  FROM ORBEX_MAT.NOTA_SAIDA NS\n"
        "  JOIN ORBEX_MAT.NOTA_SAIDA R ON R.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL_REFERENCIA\n"
        "  JOIN ORBEX_FIS.EMPRESA E ON E.CODIGO_EMPRESA = R.CODIGO_EMPRESA\n"
        "  LEFT JOIN ORBEX_NFE.NOTA_FISCAL NFR ON NFR.ID_NOTA_FISCAL = R.ID_NOTA_FISCAL\n"
        " WHERE NS.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA\n"
        "UNION ALL\n");
    sql += QStringLiteral("SELECT 2, 'D',\n") + colunas.arg(QStringLiteral("NULL"), QStringLiteral("NOTA_ENTRADA"));
    sql += QStringLiteral(
        "  FROM ORBEX_PEC.ACERTO A\n"
        "  JOIN ORBEX_MAT.NOTA_ENTRADA R ON R.SEQUENCIAL_NOTA_ENTRADA = A.SEQUENCIAL_NOTA_ENTRADA\n"
        "  JOIN ORBEX_FIS.EMPRESA E ON E.CODIGO_EMPRESA = R.CODIGO_EMPRESA\n"
        "  LEFT JOIN ORBEX_NFE.NOTA_FISCAL NFR ON NFR.ID_NOTA_FISCAL = R.ID_NOTA_FISCAL\n"
        " WHERE A.SEQ_NOTA_SAIDA_DEVOLUCAO = :SEQUENCIAL_NOTA AND A.SEQ_NOTA_ENTRADA_DEVOLUCAO IS NULL\n"
        "UNION ALL\n");
    sql += QStringLiteral("SELECT 3, 'D',\n") + colunas.arg(QStringLiteral("NULL"), QStringLiteral("NOTA_ENTRADA"));
    sql += QStringLiteral(
        "  FROM ORBEX_PEC.ACERTO A\n"
        "  JOIN ORBEX_MAT.NOTA_ENTRADA R ON R.SEQUENCIAL_NOTA_ENTRADA = A.SEQ_NOTA_ENTRADA_DEVOLUCAO\n"
        "  JOIN ORBEX_FIS.EMPRESA E ON E.CODIGO_EMPRESA = R.CODIGO_EMPRESA\n"
        "  LEFT JOIN ORBEX_NFE.NOTA_FISCAL NFR ON NFR.ID_NOTA_FISCAL = R.ID_NOTA_FISCAL\n"
        " WHERE A.SEQ_NOTA_SAIDA_DEVOLUCAO = :SEQUENCIAL_NOTA\n"
        ") X ORDER BY X.ORDEM, X.NNF");
    return linhas(sql);
}

QStringList titulos() {
    // The titles of the invoice or of its sales order, each at its index's value on
    // the emission date; the totals repeat on every row.
    QString sql = QStringLiteral(
        "SELECT /*PRG# NFe*/ TRUNC(CAST(:NFAT AS numeric))::text NFAT,\n"
        "       %1 VORIG,\n"
        "       CASE WHEN ROUND(T.VORIG * T.TAXA, 2) = 0 THEN NULL ELSE %2 END VDESC,\n"
        "       %3 VLIQ,\n"
        "       T.NUMERO_TITULO NDUP, TO_CHAR(T.VENCIMENTO, 'YYYY-MM-DD') DVENC, %4 VDUP\n"
        "  FROM (SELECT TR.SEQUENCIAL_TITULO_RECEBER, TR.NUMERO_TITULO, V.VALOR,\n"
        "               CASE WHEN EC.IMPRESSAO_VENCIMENTO_FAT = 'O' THEN TR.DATA_VENCIMENTO_ORIGINAL ELSE TR.DATA_VENCIMENTO END VENCIMENTO,\n"
        "               SUM(V.VALOR) OVER () VORIG, SUM(COALESCE(TR.DESCONTO, 0)) OVER () / 100 TAXA\n"
        "          FROM ORBEX_MAT.NOTA_SAIDA NS\n"
        "          JOIN ORBEX_FIN.TITULO_RECEBER TR ON TR.SEQUENCIAL_TITULO_RECEBER IN (\n"
        "               SELECT R.SEQUENCIAL_TITULO_RECEBER FROM ORBEX_FIN.RELACIONAMENTO_TITULO_RECEBER R\n"
        "                WHERE R.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA\n"
        "                   OR (NS.SEQUENCIAL_PEDIDO IS NOT NULL AND R.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO))\n"
        "          JOIN ORBEX_FIN.REPRESENTANTE RP ON RP.CODIGO_REPRESENTANTE = TR.CODIGO_REPRESENTANTE\n"
        "          LEFT JOIN ORBEX_FIN.TIPO_COMISSAO TC ON TC.ID_TIPO_COMISSAO = RP.ID_TIPO_COMISSAO\n"
        "          LEFT JOIN ORBEX_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = TR.ID_ESPECIE_COBRANCA\n"
        "          CROSS JOIN LATERAL (SELECT COALESCE(TR.VALOR, 0)\n"
        "                                     * COALESCE(ORBEX_FIN.VALOR_INDICE(TR.CODIGO_INDICE, NS.DATA_EMISSAO), 1) VALOR) V\n"
        "         WHERE NS.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA\n"
        "           AND COALESCE(TC.COMPOSICAO, ' ') <> 'R') T\n"
        " ORDER BY T.VENCIMENTO, T.SEQUENCIAL_TITULO_RECEBER")
                      .arg(dinheiro(QStringLiteral("T.VORIG")), dinheiro(QStringLiteral("T.VORIG * T.TAXA")),
                           dinheiro(QStringLiteral("T.VORIG - T.VORIG * T.TAXA")), dinheiro(QStringLiteral("T.VALOR")));
    return linhas(sql);
}

QStringList informacoes() {
    // Mode "F", a sale to a public agency: the ICMS the agency does not pay, over each
    // product line's value as its item states it.
    QString sql = QStringLiteral(
        "SELECT 1 ORDEM, 0 ORDEM_ITEM, 'VALOR DO ICMS DESCONTADO R$ ' || TRANSLATE(TO_CHAR(V.TOTAL, '999,999.99'), ',.', '.,') OBSERVACAO\n"
        "  FROM ORBEX_MAT.NOTA_SAIDA NS\n"
        "  JOIN ORBEX_VEN.PEDIDO PED ON PED.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO\n"
        "  JOIN ORBEX_VEN.CATEGORIA_PEDIDO CAT ON CAT.SEQUENCIAL_CATEGORIA_PEDIDO = PED.SEQUENCIAL_CATEGORIA_PEDIDO\n"
        "  CROSS JOIN LATERAL (\n"
        "       SELECT SUM(ROUND((B.BASE - ROUND(B.BASE * COALESCE(I.ALIQUOTA_REDUCAO, 0) / 100, 2)) * COALESCE(I.ALIQUOTA_ICMS, 0) / 100, 2)) TOTAL\n"
        "         FROM ORBEX_VEN.ITEM_SAIDA_PRODUTO I\n"
        "         LEFT JOIN ORBEX_VEN.ITEM_SAIDA_PRODUTO_LOTE L ON L.ID_ITEM_SAIDA_PRODUTO = I.ID_ITEM_SAIDA_PRODUTO\n"
        "         CROSS JOIN LATERAL (SELECT ROUND(CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN I.QUANTIDADE\n"
        "                                               WHEN L.ID_ITEM_SAIDA_PRODUTO_LOTE IS NOT NULL THEN L.PESO\n"
        "                                               WHEN NULLIF(TRIM(I.CODIGO_UNIDADE_MEDIDA), '') IS NULL THEN I.PESO\n"
        "                                               ELSE I.QUANTIDADE END\n"
        "                                    * COALESCE(I.VALOR_UNITARIO, 0) * (1 - COALESCE(I.DESCONTO, 0) / 100), 2) BASE) B\n"
        "        WHERE I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA) V\n"
        " WHERE NS.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA AND :TIPO = 'F'\n"
        "   AND CAT.VENDA_ORGAO_PUBLICO = 1 AND V.TOTAL IS NOT NULL\n"
        "UNION ALL\n");
    // Modes "A" and "F": each distinct taxed ICMS, PIS or COFINS line, unless the
    // category computes ICMS over the freight or is a casing category.
    sql += QStringLiteral(
        "SELECT DISTINCT 2, 0, 'Nat. Op.: '\n"
        "       || CASE WHEN T.CODIGO_NATUREZA_OPERACAO = TRUNC(T.CODIGO_NATUREZA_OPERACAO) THEN TRUNC(T.CODIGO_NATUREZA_OPERACAO)::text\n"
        "               ELSE REPLACE(TO_CHAR(T.CODIGO_NATUREZA_OPERACAO, 'FM9999999990.0'), '.', ',') END\n"
        "       || ' Base Calc. Prod.: ' || %1\n"
        "       || ' Valor ' || CASE T.CODIGO_TIPO_IMPOSTO WHEN 1 THEN 'ICMS' WHEN 3 THEN 'PIS' ELSE 'COFINS' END\n"
        "       || ' Prod.: ' || %2 || ' Aliq.: ' || %3\n"
        "       || ' ' || COALESCE(SUBSTR(%4, 1, 20), '') || '; '\n"
        "  FROM ORBEX_MAT.NOTA_SAIDA NS\n"
        "  JOIN ORBEX_VEN.CATEGORIA_PEDIDO CAT ON CAT.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO\n"
        "  JOIN ORBEX_FIS.TRIBUTACAO_SAIDA T ON T.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA\n"
        " WHERE NS.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA AND :TIPO IN ('A', 'F')\n"
        "   AND COALESCE(CAT.CALCULA_ICMS_SOBRE_FRETE, 0) = 0 AND COALESCE(CAT.CATEGORIA_SEROSA, 0) = 0\n"
        "   AND T.CODIGO_TIPO_IMPOSTO IN (1, 3, 4) AND T.CODIGO_TIPO_TRIBUTACAO = 1\n"
        "UNION ALL\n")
               .arg(numeroTexto(QStringLiteral("COALESCE(T.BASE_CALCULO, 0)")),
                    numeroTexto(QStringLiteral("COALESCE(T.IMPOSTO_DEBITADO, 0)")),
                    numeroTexto(QStringLiteral("COALESCE(T.ALIQUOTA, 0)")), semQuebras(QStringLiteral("T.OBSERVACOES")));
    // Modes "A" and "F": what the ICMS groups of the invoice's products state for its
    // category and the region of the client's state.
    sql += QStringLiteral(
        "SELECT DISTINCT 3, 0, TRIM(IG.OBSERVACAO)\n"
        "  FROM ORBEX_MAT.NOTA_SAIDA NS\n"
        "  JOIN ORBEX_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = NS.CODIGO_CLIENTE\n"
        "  JOIN ORBEX_MAT.ESTADO ES ON ES.UF = CL.UF\n"
        "  JOIN ORBEX_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO IN (\n"
        "       SELECT PA.SEQUENCIAL_PRODUTO FROM ORBEX_MAT.ITEM_NOTA_SERVICO IA\n"
        "         JOIN ORBEX_VEN.PRODUTO PA ON PA.CODIGO_PRODUTO = IA.CODIGO_PRODUTO\n"
        "        WHERE IA.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA AND :TIPO = 'A'\n"
        "       UNION ALL\n"
        "       SELECT IFP.SEQUENCIAL_PRODUTO FROM ORBEX_VEN.ITEM_SAIDA_PRODUTO IFP\n"
        "        WHERE IFP.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA AND :TIPO = 'F')\n"
        "  JOIN ORBEX_VEN.ITEM_GRUPO_ICMS IG ON IG.SEQUENCIAL_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS\n"
        "       AND IG.DESTINO = ES.CODIGO_REGIAO_UF AND IG.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO\n"
        " WHERE NS.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA AND TRIM(IG.OBSERVACAO) <> ''\n");
    return linhas(sql);
}

QStringList dadosNota() {
    return linhas(QStringLiteral(
        "SELECT /*PRG# NFe*/ LPAD(TRUNC(NS.NOTA_SAIDA)::text, 9, '0') NUMERO, LPAD(NS.SERIE, 3, '0') SERIE,\n"
        "       SUBSTR(COALESCE(TRUNC(CL.CODIGO_CLIENTE)::text, '') || ' - ' || COALESCE(CL.RAZAO_SOCIAL, ''), 1, 40) DESTINATARIO\n"
        "  FROM ORBEX_MAT.NOTA_SAIDA NS\n"
        "  LEFT JOIN ORBEX_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = NS.CODIGO_CLIENTE\n"
        " WHERE NS.SEQUENCIAL_NOTA_SAIDA = :CHAVE"));
}

}  // namespace nfesaida
