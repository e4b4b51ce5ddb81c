/*
 * Builds the SQL text that feeds a printed invoice: one statement for the note's header, one for
 * its items and two that fetch a stored layout. Each function returns the lines of a single
 * statement and nothing is executed or kept here, so the caller assigns the list to a query and
 * binds the named parameter. The header statement joins two SELECT branches with UNION ALL, and
 * the helpers supply the column groups both share. Those groups must stay in the same order in
 * both branches, because UNION ALL pairs columns by position and takes their names from the first
 * branch.
 */
#include "src/edoc/layout/SqlNotaLayout.h"

#include <QString>

namespace layout_nota {

namespace {

// An amount as text with the mask's digits and a decimal comma.
QString texto(const QString& expressao, const char* mascara, const QString& nome) {
    // The three arguments are filled in a single pass, so a percent sign inside an expression is
    // not taken for a placeholder. With T.VALOR_ICMS and FM999999990.00, a value of 1234.5 becomes
    // 1234.50 and then 1234,50, and 0.5 becomes 0,50 because the mask's last 0 forces a digit
    // before the point. FM removes the leading padding, and the point in the mask ignores the
    // locale, so REPLACE finds it. The line ends in a comma, so another column must follow it.
    return QStringLiteral("       REPLACE(TO_CHAR(%1, '%2'), '.', ',') %3,").arg(expressao, QString::fromLatin1(mascara), nome);
}

// The parameters are the expressions that differ between outgoing and incoming notes, whose totals
// and weights come from NS or NE. The remaining amounts are read from T, which both branches join
// under that alias; T is a LEFT JOIN, so they are NULL when it has no row for the note.
QStringList valores(const QString& produtos, const QString& frete, const QString& despesas, const QString& pesoBruto,
                    const QString& pesoLiquido) {
    // The masks limit the size of a value: nine digits before the point for money, six for weights
    // and three for the rate. TO_CHAR gives number signs in place of a larger value, so a weight
    // of 1000000 does not fit and needs a wider mask.
    return {
        texto(produtos, "FM999999990.00", QStringLiteral("TOTAL_PRODUTOS")),
        texto(QStringLiteral("T.BASE_CALCULO_ICMS"), "FM999999990.00", QStringLiteral("BASE_CALCULO_ICMS")),
        texto(QStringLiteral("T.VALOR_ICMS"), "FM999999990.00", QStringLiteral("VALOR_ICMS")),
        texto(frete, "FM999999990.00", QStringLiteral("VALOR_FRETE")),
        texto(despesas, "FM999999990.00", QStringLiteral("DESPESAS_ACESSORIAS")),
        texto(QStringLiteral("T.VALOR_SEGURO"), "FM999999990.00", QStringLiteral("VALOR_SEGURO")),
        texto(QStringLiteral("T.TRANSP_BASE_ICMS_RETENCAO"), "FM999999990.00", QStringLiteral("TRANSP_BASE_ICMS_RETENCAO")),
        texto(QStringLiteral("T.TRANSP_VALOR_ICMS_RETENCAO"), "FM999999990.00", QStringLiteral("TRANSP_VALOR_ICMS_RETENCAO")),
        texto(QStringLiteral("T.TRANSP_ALIQUOTA_ICMS_RETENCAO"), "FM990.00", QStringLiteral("TRANSP_ALIQUOTA_ICMS_RETENCAO")),
        texto(pesoBruto, "FM999990.00", QStringLiteral("PESO_BRUTO")),
        texto(pesoLiquido, "FM999990.00", QStringLiteral("PESO_LIQUIDO")),
    };
}

// The columns of the note itself, the recipient and the issuer, alike in both branches.
QStringList colunasNota() {
    // This group carries the SELECT keyword, so it has to open each branch. The CASE puts a hyphen
    // before the last character of the document number, turning 12345678 into 1234567-8. A number
    // of one character, or a NULL one, takes the ELSE and comes back unchanged.
    return {
        QStringLiteral("SELECT NF.ID_NOTA_FISCAL, NF.CODIGO_EMPRESA, NF.NUMERO_DOCUMENTO, NF.SERIE, NF.ESPECIE, NF.SITUACAO,"),
        QStringLiteral("       NF.FORMA_EMISSAO, NF.MODELO_DOCUMENTO, NF.CHAVE_ACESSO, NF.NOME_DEST, NF.ID_ENTIDADE_DEST,"),
        QStringLiteral("       NF.DATA_EMISSAO, NF.VALOR_TOTAL, NF.NATUREZA_OPERACAO, NF.NUMERO_PROTOCOLO, NF.DATA_AUTORIZACAO,"),
        QStringLiteral("       NF.DATA_CANCELAMENTO, NF.JUSTIFICATIVA_CANCELAMENTO, 1 SEL,"),
        QStringLiteral("       CASE WHEN LENGTH(NF.CNPJ_CPF_DEST) > 1"),
        QStringLiteral("            THEN SUBSTR(NF.CNPJ_CPF_DEST, 1, LENGTH(NF.CNPJ_CPF_DEST) - 1) || '-' ||"),
        QStringLiteral("                 SUBSTR(NF.CNPJ_CPF_DEST, LENGTH(NF.CNPJ_CPF_DEST), 1)"),
        QStringLiteral("            ELSE NF.CNPJ_CPF_DEST END CNPJ_CPF_DEST,"),
        QStringLiteral("       T.MUNICIPIO_DEST, T.LOGRADOURO_DEST || ', ' || T.NUMERO_DEST ENDERECO_DEST,"),
    };
}

// Needs the aliases NF and E in the branch that uses it. SUBSTR caps the two descriptions at 100
// characters, and both protocol columns join the number and its timestamp into one text, leaving
// the layout nothing to format.
QStringList colunasSituacao() {
    return {
        QStringLiteral("       ORBEX.SO_NUMERO(E.CGC) CNPJ_EMIT,"),
        QStringLiteral("       SUBSTR(ORBEX_NFE.DESCRICAO_SITUACAO(NF.SITUACAO, 'NF'), 1, 100) SITUACAO_NOTA,"),
        QStringLiteral("       SUBSTR(ORBEX_NFE.DESCRICAO_FORMA_EMISSAO(NF.FORMA_EMISSAO), 1, 100) MODO,"),
        QStringLiteral("       NF.NUMERO_PROTOCOLO || ' - ' || TO_CHAR(NF.DATA_AUTORIZACAO, 'DD/MM/YYYY HH24:MI:SS') PROTOCOLO,"),
        QStringLiteral("       NF.PROTOCOLO_CANCELAMENTO || ' - ' || TO_CHAR(NF.DATA_CANCELAMENTO, 'DD/MM/YYYY HH24:MI:SS')"),
        QStringLiteral("         PROTOCOLO_CANCELAMENTO,"),
    };
}

// The IVA of the items at 5 % and 10 % (their ICMS at those rates).
QStringList colunasIva() {
    // Subqueries are used because a join to the items would repeat the note's row once per item.
    // With items whose VALOR_ICMS is 50 at 5 %, 100 at 10 % and 7 at another rate, the columns
    // give 50, 100 and 150; the 7 counts in none. A note without items at a rate gets NULL there,
    // not 0, since SUM over no rows is NULL.
    return {
        QStringLiteral("       (SELECT SUM(I.VALOR_ICMS) FROM ORBEX_NFE.ITEM_NOTA I"),
        QStringLiteral("         WHERE I.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL AND I.ALIQUOTA_ICMS = 5) VALOR_IVA_5,"),
        QStringLiteral("       (SELECT SUM(I.VALOR_ICMS) FROM ORBEX_NFE.ITEM_NOTA I"),
        QStringLiteral("         WHERE I.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL AND I.ALIQUOTA_ICMS = 10) VALOR_IVA_10,"),
        QStringLiteral("       (SELECT SUM(I.VALOR_ICMS) FROM ORBEX_NFE.ITEM_NOTA I"),
        QStringLiteral("         WHERE I.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL AND I.ALIQUOTA_ICMS IN (5, 10)) VALOR_IVA,"),
    };
}

// The index is an SQL expression, not a value: the outgoing branch passes one over NS and the
// incoming branch the constant 1. NATUREZA_OPERACAO is cut at a fixed position, so 5102 VENDA
// gives the code 5102 and the description VENDA with its leading space. HORA_EMISSAO is the
// server's time when the query runs, not a time stored with the note. The TR columns are NULL for
// a note without a carrier.
QStringList colunasFinais(const QString& indice) {
    return {
        QStringLiteral("       ORBEX.EXTENSO_INGLES(NF.VALOR_TOTAL, %1) VALOR_TOTAL_EXTENSO_INGLES,").arg(indice),
        QStringLiteral("       SUBSTR(NF.NATUREZA_OPERACAO, 1, 4) CODIGO_NATUREZA_OPERACAO,"),
        QStringLiteral("       SUBSTR(NF.NATUREZA_OPERACAO, 5) DESC_NATUREZA_OPERACAO,"),
        QStringLiteral("       TO_CHAR(SYSDATE(), 'HH24:MI:SS') HORA_EMISSAO,"),
        QStringLiteral("       TR.RAZAO_SOCIAL RAZAO_SOCIAL_TRANSP, TR.CGC CNPJ_TRANSP, TR.ENDERECO XENDER_TRANS, TR.CIDADE XMUN_TRANS,"),
        QStringLiteral("       TR.UF UF_TRANS, TR.INSCRICAO_ESTADUAL IE_TRANS, TR.CGC CPF_CNPJ_TRANS,"),
        QStringLiteral("       E.ENDERECO || ', ' || E.NUMERO || ' - ' || E.CIDADE PONTO_PARTIDA,"),
        QStringLiteral("       T.LOGRADOURO_DEST || ', ' || T.NUMERO_DEST || ' - ' || T.MUNICIPIO_DEST PONTO_CHEGADA,"),
    };
}

}  // namespace

// Both branches filter on the same id_nota_fiscal, and the inner joins to NOTA_SAIDA and
// NOTA_ENTRADA decide which of them yields the note. The layout key comes from the order category
// in one and the entry category in the other, through LEFT JOINs, so it can be NULL. A payment
// condition of type 0 prints CONTADO; any other type, or no condition at all, prints CREDITO.
// PRAZO is the longest instalment, so 30, 60 and 90 days give 90.
QStringList sqlNotaFiscal() {
    // The parenthesis opened here is closed by the last line of the second branch, which also
    // names the derived table N.
    QStringList sql{QStringLiteral("SELECT N.* FROM (")};
    // Outgoing invoices.
    sql << colunasNota()
        << valores(QStringLiteral("NS.TOTAL_PRODUTOS"), QStringLiteral("NS.FRETE"), QStringLiteral("NS.DESPESAS_ACESSORIAS"),
                   QStringLiteral("NS.PESO_BRUTO"), QStringLiteral("NS.PESO_LIQUIDO"))
        << colunasSituacao()
        << QStringList{
               QStringLiteral("       1 TIPO_DOCUMENTO, 'Saída' TIPO, CP.ID_LAYOUT_NOTA_FISCAL, CP.DESCRICAO DESC_CATEGORIA,"),
               QStringLiteral("       NS.DESC_MEIO_PAGAMENTO_SEFAZ FORMA_PAGAMENTO,"),
               QStringLiteral("       CASE WHEN CPG.TIPO_CONDICAO = 0 THEN 'CONTADO' ELSE 'CREDITO' END CONDICAO_VENDA,"),
               QStringLiteral("       NS.SEQUENCIAL_CONDICAO_PAGAMENTO,"),
               QStringLiteral("       (SELECT MAX(PC.QUANTIDADE_DIAS) FROM ORBEX_VEN.PARCELA_CONDICAO PC"),
               QStringLiteral("         WHERE PC.SEQUENCIAL_CONDICAO_PAGAMENTO = NS.SEQUENCIAL_CONDICAO_PAGAMENTO) PRAZO,"),
               QStringLiteral("       ORBEX.EXTENSO_ESPANHOL(NF.VALOR_TOTAL, NVL(NS.CODIGO_INDICE, 1)) VALOR_TOTAL_EXTENSO,"),
           }
        << colunasIva()
        << QStringList{
               QStringLiteral("       R.DATA_ROMANEIO DATA_SAIDA_ROMANEIO,"),
               QStringLiteral("       'EMBARQUE No.: ' || NS.SEQUENCIAL_ROMANEIO || ' Pedido: ' || NS.SEQUENCIAL_PEDIDO || ' NF: ' ||"),
               QStringLiteral("         NF.NUMERO_DOCUMENTO RODAPE,"),
               QStringLiteral("       NF.VALOR_TOTAL VALOR_LIQUIDO, NS.OBSERVACOES_CORPO,"),
           }
        << colunasFinais(QStringLiteral("NVL(NS.CODIGO_INDICE, 1)"))
        << QStringList{
               QStringLiteral("       CAST(NULL AS VARCHAR) ENTRADA, 'X' SAIDA"),
               QStringLiteral("  FROM ORBEX_NFE.NOTA_FISCAL NF"),
               QStringLiteral("  JOIN ORBEX_MAT.NOTA_SAIDA NS ON NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL"),
               QStringLiteral("  JOIN ORBEX_FIS.EMPRESA E ON E.CODIGO_EMPRESA = NF.CODIGO_EMPRESA"),
               QStringLiteral("  LEFT JOIN ORBEX_NFE.NOTA_FISCAL_TX2 T ON T.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL"),
               QStringLiteral("  LEFT JOIN ORBEX_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO"),
               QStringLiteral("  LEFT JOIN ORBEX_VEN.CONDICAO_PAGAMENTO CPG"),
               QStringLiteral("    ON CPG.SEQUENCIAL_CONDICAO_PAGAMENTO = NS.SEQUENCIAL_CONDICAO_PAGAMENTO"),
               QStringLiteral("  LEFT JOIN ORBEX_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO"),
               QStringLiteral("  LEFT JOIN ORBEX_VEN.TRANSPORTADORA TR ON TR.SEQUENCIAL_TRANSPORTADORA = NS.SEQUENCIAL_TRANSPORTADORA"),
               QStringLiteral(" WHERE NF.ID_NOTA_FISCAL = :id_nota_fiscal"),
               QStringLiteral("UNION ALL"),
           };
    // Incoming invoices the plant prints itself.
    sql << colunasNota()
        << valores(QStringLiteral("NE.TOTAL_PRODUTOS"), QStringLiteral("NE.FRETE"), QStringLiteral("NE.DESPESAS_ACESSORIAS"),
                   QStringLiteral("NE.PESO_BRUTO"), QStringLiteral("NE.PESO_LIQUIDO"))
        << colunasSituacao()
        << QStringList{
               QStringLiteral("       0, 'Entrada', CNE.ID_LAYOUT_NOTA_FISCAL, CNE.DESCRICAO, NE.DESC_MEIO_PAGAMENTO_SEFAZ,"),
               QStringLiteral("       CASE WHEN CPG.TIPO_CONDICAO = 0 THEN 'CONTADO' ELSE 'CREDITO' END, NE.SEQUENCIAL_CONDICAO_PAGAMENTO,"),
               QStringLiteral("       (SELECT MAX(PC.QUANTIDADE_DIAS) FROM ORBEX_VEN.PARCELA_CONDICAO PC"),
               QStringLiteral("         WHERE PC.SEQUENCIAL_CONDICAO_PAGAMENTO = NE.SEQUENCIAL_CONDICAO_PAGAMENTO),"),
               QStringLiteral("       ORBEX.EXTENSO_ESPANHOL(NF.VALOR_TOTAL, 1),"),
           }
        << colunasIva()
        << QStringList{
               QStringLiteral("       CAST(NULL AS TIMESTAMP(0)), CAST(NULL AS TEXT), NF.VALOR_TOTAL, CAST('' AS VARCHAR),"),
           }
        << colunasFinais(QStringLiteral("1"))
        << QStringList{
               QStringLiteral("       'X', CAST(NULL AS VARCHAR)"),
               QStringLiteral("  FROM ORBEX_NFE.NOTA_FISCAL NF"),
               QStringLiteral("  JOIN ORBEX_MAT.NOTA_ENTRADA NE ON NE.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL"),
               QStringLiteral("  JOIN ORBEX_FIS.EMPRESA E ON E.CODIGO_EMPRESA = NF.CODIGO_EMPRESA"),
               QStringLiteral("  LEFT JOIN ORBEX_NFE.NOTA_FISCAL_TX2 T ON T.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL"),
               QStringLiteral("  LEFT JOIN ORBEX_MAT.CATEGORIA_NOTA_ENTRADA CNE"),
               QStringLiteral("    ON CNE.SEQUENCIAL_CATEGORIA_ENTRADA = NE.SEQUENCIAL_CATEGORIA_ENTRADA"),
               QStringLiteral("  LEFT JOIN ORBEX_VEN.CONDICAO_PAGAMENTO CPG"),
               QStringLiteral("    ON CPG.SEQUENCIAL_CONDICAO_PAGAMENTO = NE.SEQUENCIAL_CONDICAO_PAGAMENTO"),
               QStringLiteral("  LEFT JOIN ORBEX_VEN.TRANSPORTADORA TR ON TR.SEQUENCIAL_TRANSPORTADORA = NE.SEQUENCIAL_TRANSPORTADORA"),
               QStringLiteral(" WHERE NF.ID_NOTA_FISCAL = :id_nota_fiscal"),
               QStringLiteral(") N"),
           };
    // A column added to one branch needs a partner at the same place in the other. The incoming
    // branch therefore fills the columns it has no data for, such as the shipping date and the
    // footer, with NULLs cast to a type, which keeps the two column types compatible.
    return sql;
}

QStringList sqlItemNota() {
    // A weighed item (KG) counts its packages as the quantity and its quantity as the
    // weight; any other unit the reverse.
    const QString quantidade = QStringLiteral("CASE WHEN I.UNIDADE = 'KG' THEN NVL(I.QUANTIDADE_EMBALAGEM, 0) ELSE I.QUANTIDADE END");
    // For a KG item with QUANTIDADE 250.5 and 10 packages, the quantity is 10 and the weight
    // 250.5. For a UN item with QUANTIDADE 10 and QUANTIDADE_EMBALAGEM 250.5 the result is the
    // same. A missing QUANTIDADE_EMBALAGEM counts as 0, while a NULL QUANTIDADE stays NULL.
    const QString peso = QStringLiteral("CASE WHEN I.UNIDADE = 'KG' THEN I.QUANTIDADE ELSE NVL(I.QUANTIDADE_EMBALAGEM, 0) END");
    // Gives the item's total when the condition holds and 0 otherwise, so that one expression
    // serves both the item's column and the note's sum. With items of 100 at 5 % and 200 at 10 %,
    // BASE_IVA_5 is 100 and 0 while TOTAL_IVA_5 is 100 on both rows. A NULL rate counts as exempt
    // through NVL; an item at a rate other than 0, 5 or 10 adds to none of the three.
    auto base = [](const char* condicao) {
        return QStringLiteral("CASE WHEN %1 THEN I.VALOR_TOTAL ELSE 0 END").arg(QString::fromLatin1(condicao));
    };
    // SUM with an empty OVER repeats the note's total on every item row, so a layout can print it
    // from whichever row it is on. DESC_ITEM truncates the weight instead of rounding it: 12.349
    // prints as 12,34. LPAD brings the tax code to three characters, 10 becoming 010 and NULL
    // becoming 000. The quotes around quantidadeComercial preserve its mixed case, and
    // ID_ITEM_NOTA settles the order of items with equal numbers.
    return {
        QStringLiteral("SELECT I.ID_ITEM_NOTA, I.ID_NOTA_FISCAL, I.NUMERO_ITEM, I.CODIGO_PRODUTO,"),
        QStringLiteral("       %1 QUANTIDADE, %2 PESO,").arg(quantidade, peso),
        QStringLiteral("       I.QUANTIDADE_COMERCIAL \"quantidadeComercial\", I.DESCRICAO,"),
        QStringLiteral("       REPLACE(TO_CHAR(I.VALOR_UNITARIO, 'FM999990.00'), '.', ',') VALOR_UNITARIO,"),
        QStringLiteral("       %1 BASE_IVA_ISENTAS, %2 BASE_IVA_5, %3 BASE_IVA_10,")
            .arg(base("NVL(I.ALIQUOTA_ICMS, 0) = 0"), base("I.ALIQUOTA_ICMS = 5"), base("I.ALIQUOTA_ICMS = 10")),
        QStringLiteral("       SUM(%1) OVER () TOTAL_IVA_ISENTAS, SUM(%2) OVER () TOTAL_IVA_5, SUM(%3) OVER () TOTAL_IVA_10,")
            .arg(base("NVL(I.ALIQUOTA_ICMS, 0) = 0"), base("I.ALIQUOTA_ICMS = 5"), base("I.ALIQUOTA_ICMS = 10")),
        QStringLiteral("       RTRIM(TO_CHAR(%1, 'FM999999990.####'), '.') || ' UNID. ' || I.DESCRICAO || ' ' ||").arg(quantidade),
        QStringLiteral("         REPLACE(TO_CHAR(TRUNC(%1, 2), 'FM999999990.00'), '.', ',') || ' KG.' DESC_ITEM,").arg(peso),
        QStringLiteral("       I.UNIDADE UNIDADE_MEDIDA,"),
        QStringLiteral("       REPLACE(TO_CHAR(I.VALOR_TOTAL, 'FM999990.00000'), '.', ',') TOTAL_ITEM, I.VALOR_TOTAL VALOR_TOTAL_ITEM,"),
        QStringLiteral("       I.NCM CLASSIFICACAO_FISCAL, LPAD(NVL(I.CST_ICMS, '0'), 3, '0') SITUACAO_TRIBUTARIA,"),
        QStringLiteral("       SUM(%1) OVER () QUANTIDADE_TOTAL, SUM(%2) OVER () PESO_TOTAL").arg(quantidade, peso),
        QStringLiteral("  FROM ORBEX_NFE.ITEM_NOTA I"),
        QStringLiteral(" WHERE I.ID_NOTA_FISCAL = :id_nota_fiscal"),
        QStringLiteral(" ORDER BY I.NUMERO_ITEM, I.ID_ITEM_NOTA"),
    };
}

QStringList sqlLayoutPorId() {
    return {
        QStringLiteral("SELECT ID_LAYOUT_NOTA_FISCAL, DESCRICAO, LAYOUT"),
        QStringLiteral("  FROM ORBEX_FIS.LAYOUT_NOTA_FISCAL"),
        QStringLiteral(" WHERE ID_LAYOUT_NOTA_FISCAL = :ID_LAYOUT_NOTA_FISCAL"),
    };
}

// Selects the same columns as the search by key, so a reader of the result can use either. The
// record editor looks up by DESCRICAO but saves by key, which is why the key column must stay in
// the list. The comparison is for equality, without trimming or wildcards.
QStringList sqlLayoutPorNome() {
    return {
        QStringLiteral("SELECT ID_LAYOUT_NOTA_FISCAL, DESCRICAO, LAYOUT"),
        QStringLiteral("  FROM ORBEX_FIS.LAYOUT_NOTA_FISCAL"),
        QStringLiteral(" WHERE DESCRICAO = :NOME"),
    };
}

}  // namespace layout_nota
