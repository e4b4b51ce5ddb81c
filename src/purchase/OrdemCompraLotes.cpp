/*
 * Supplies the SQL with which an order's slaughter lots, their price lines, cattle receipts and
 * yield negotiation are read and written back. Nothing runs here: each function returns its
 * statement as a list of text lines, and the named parameters have to be bound by whoever executes
 * it. Selects and updates work in pairs, the select exposing the row key and the editable columns
 * that the update takes back under the same names, with an OLD_ parameter picking the row. The
 * advance query yields the ADIANTAMENTO value that the price select expects as a parameter.
 */
#include "src/purchase/OrdemCompraLotes.h"

namespace ordem_compra {

// Lists the lots of one order, one row per lot. The outer select exists so that the computed
// QUANTIDADE can be filtered by its alias: when the order has PESO_MORTO = 1, a lot with a start
// date and no heads in its pens is dropped, while a lot with no heads and no start date stays
// listed.
QStringList SqlLoteAbate() {
    // The lateral join is cut to one row because a lot spread over several pens would otherwise
    // appear once per pen, and it is a left join so that a lot without pens survives. SITUACAO
    // becomes 'ABATIDO' with the first weighed carcass. EXISTE_ACERTO needs a settlement that is
    // closed and not cancelled, whereas EXISTE_ACERTO_ATIVO accepts an open one too. The farm's UE
    // flag comes from the pens' farm, then from the order's farm, then 0. QUANTIDADE_PREVISTA
    // stays null for an order without items, unlike QUANTIDADE, which falls to 0.
    return {
        QStringLiteral("SELECT /*PRG# 3362*/ X.* FROM ("),
        QStringLiteral("SELECT L.ID_LOTE_ABATE, L.NUMERO_LOTE, L.SEQUENCIA, L.DATA, L.DATA_INICIO, L.DATA_FIM,"),
        QStringLiteral("       L.ID_ORDEM_COMPRA_GADO, O.PESO_MORTO,"),
        QStringLiteral("       SUBSTR(ORBEX_PEC.PKG_LOTE_ABATE__CURRAIS(L.ID_LOTE_ABATE), 1, 40) CURRAL,"),
        QStringLiteral("       SUBSTR(ORBEX_PEC.PKG_ESPECIE_GADO__ESPECIE_GADO(O.ID_ORDEM_COMPRA_GADO, NULL, L.ID_LOTE_ABATE), 1, 200) ESPECIE,"),
        QStringLiteral("       COALESCE(CASE WHEN O.ID_ENTIDADE_PROPRIETARIO IS NULL"),
        QStringLiteral("                     THEN COALESCE(SUBSTR(ORBEX_PEC.PKG_LOTE_ABATE__NOME_PECUARISTA_LOTE(L.ID_LOTE_ABATE), 1, 200), A.NOME)"),
        QStringLiteral("                     ELSE SUBSTR(ORBEX_PEC.PKG_LOTE_ABATE__NOME_PECUARISTA_LOTE(L.ID_LOTE_ABATE), 1, 200) END,"),
        QStringLiteral("                CASE WHEN O.ID_ENTIDADE_PROPRIETARIO IS NULL"),
        QStringLiteral("                     THEN COALESCE(SUBSTR(ORBEX_PEC.PKG_LOTE_ABATE__NOME_PECUARISTA(O.ID_ORDEM_COMPRA_GADO), 1, 200), A.NOME)"),
        QStringLiteral("                     ELSE SUBSTR(ORBEX_PEC.PKG_LOTE_ABATE__NOME_PECUARISTA(O.ID_ORDEM_COMPRA_GADO), 1, 200) END,"),
        QStringLiteral("                P.NOME) PECUARISTA,"),
        QStringLiteral("       A.NOME ASSESSOR,"),
        QStringLiteral("       COALESCE(SUBSTR(ORBEX_PEC.PKG_LOTE_ABATE__PROPRIEDADE_RURAL_LOTE(L.ID_LOTE_ABATE), 1, 200),"),
        QStringLiteral("                SUBSTR(ORBEX_PEC.PKG_LOTE_ABATE__PROPRIEDADE_RURAL(O.ID_ORDEM_COMPRA_GADO), 1, 200)) PROCEDENCIA,"),
        QStringLiteral("       PC.CIDADE, PC.UF, PC.\"NomeUF\", PC.PROPRIEDADE_RURAL,"),
        QStringLiteral("       (SELECT COALESCE(SUM(LC.QUANTIDADE), 0)"),
        QStringLiteral("          FROM ORBEX_PEC.LOTE_ABATE_CURRAL LC"),
        QStringLiteral("          JOIN ORBEX_PEC.ITEM_RECEBIMENTO_GADO I ON I.ID_ITEM_RECEBIMENTO_GADO = LC.ID_ITEM_RECEBIMENTO_GADO"),
        QStringLiteral("          JOIN ORBEX_PEC.RECEBIMENTO_GADO R ON R.ID_RECEBIMENTO_GADO = I.ID_RECEBIMENTO_GADO"),
        QStringLiteral("         WHERE R.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO AND LC.ID_LOTE_ABATE = L.ID_LOTE_ABATE) QUANTIDADE,"),
        QStringLiteral("       CASE WHEN EXISTS (SELECT 1 FROM ORBEX_PEC.CARCACA_PESAGEM W WHERE W.ID_LOTE_ABATE = L.ID_LOTE_ABATE)"),
        QStringLiteral("            THEN 'ABATIDO' ELSE 'CURRAL' END SITUACAO,"),
        QStringLiteral("       (SELECT SUM(IT.QUANTIDADE) FROM ORBEX_PEC.ITEM_ORDEM_COMPRA_GADO IT"),
        QStringLiteral("         WHERE IT.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO) QUANTIDADE_PREVISTA,"),
        QStringLiteral("       O.SITUACAO SITUACAO_OC,"),
        QStringLiteral("       CASE WHEN EXISTS (SELECT 1 FROM ORBEX_PEC.ACERTO_LOTE AL"),
        QStringLiteral("                           JOIN ORBEX_PEC.ACERTO AC ON AC.ID_ACERTO = AL.ID_ACERTO"),
        QStringLiteral("                          WHERE AL.ID_LOTE_ABATE = L.ID_LOTE_ABATE AND AC.ENCERRADO = 1 AND AC.CANCELADO = 0)"),
        QStringLiteral("            THEN 1 ELSE 0 END EXISTE_ACERTO,"),
        QStringLiteral("       CASE WHEN EXISTS (SELECT 1 FROM ORBEX_PEC.ACERTO_LOTE AL"),
        QStringLiteral("                           JOIN ORBEX_PEC.ACERTO AC ON AC.ID_ACERTO = AL.ID_ACERTO"),
        QStringLiteral("                          WHERE AL.ID_LOTE_ABATE = L.ID_LOTE_ABATE AND AC.CANCELADO = 0)"),
        QStringLiteral("            THEN 1 ELSE 0 END EXISTE_ACERTO_ATIVO,"),
        QStringLiteral("       L.DATA_ENCERRAMENTO, L.USUARIO_ENCERRAMENTO,"),
        QStringLiteral("       COALESCE(L.DATA_LIBERACAO_FAT, L.DATA_LIBERACAO_FAT_WF) DATA_LIBERACAO_FAT,"),
        QStringLiteral("       L.OBSERVACOES_ACERTO, L.HABILITADO_UE,"),
        QStringLiteral("       COALESCE(PC.HABILITADO_UE, PO.HABILITADO_UE, 0) PROPRIEDADE_HABILITADO_UE,"),
        QStringLiteral("       ORBEX_PEC.PKG_LOTE_ABATE__QUANTIDADE_GRAXARIA(L.ID_LOTE_ABATE) \"quantidade_graxaria\""),
        QStringLiteral("  FROM ORBEX_PEC.LOTE_ABATE L"),
        QStringLiteral("  JOIN ORBEX_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.ENTIDADE A ON A.ID_ENTIDADE = O.ID_ENTIDADE_ACESSOR"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.ENTIDADE P ON P.ID_ENTIDADE = O.ID_ENTIDADE_PROPRIETARIO"),
        QStringLiteral("  LEFT JOIN ORBEX_PEC.PROPRIEDADE_RURAL PO ON PO.ID_PROPRIEDADE_RURAL = O.ID_PROPRIEDADE_RURAL"),
        // The first farm reached from the lot's pens.
        QStringLiteral("  LEFT JOIN LATERAL (SELECT CI.DESCRICAO CIDADE, CI.UF, E.NOME \"NomeUF\", PR.DESCRICAO PROPRIEDADE_RURAL,"),
        QStringLiteral("                            PR.HABILITADO_UE"),
        QStringLiteral("                       FROM ORBEX_PEC.LOTE_ABATE_CURRAL LC"),
        QStringLiteral("                       JOIN ORBEX_PEC.ITEM_RECEBIMENTO_GADO I ON I.ID_ITEM_RECEBIMENTO_GADO = LC.ID_ITEM_RECEBIMENTO_GADO"),
        QStringLiteral("                       JOIN ORBEX_PEC.RECEBIMENTO_GADO R ON R.ID_RECEBIMENTO_GADO = I.ID_RECEBIMENTO_GADO"),
        QStringLiteral("                       JOIN ORBEX_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = R.ID_PROPRIEDADE_RURAL"),
        QStringLiteral("                       LEFT JOIN ORBEX_FIN.CEP CE ON CE.CEP = PR.CEP"),
        QStringLiteral("                       LEFT JOIN ORBEX_FIN.CIDADE CI ON CI.CODIGO_CIDADE = CE.CODIGO_CIDADE"),
        QStringLiteral("                       LEFT JOIN ORBEX_MAT.ESTADO E ON E.UF = CI.UF"),
        QStringLiteral("                      WHERE LC.ID_LOTE_ABATE = L.ID_LOTE_ABATE"),
        QStringLiteral("                      ORDER BY LC.ID_LOTE_ABATE_CURRAL"),
        QStringLiteral("                      LIMIT 1) PC ON TRUE"),
        QStringLiteral(" WHERE L.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA"),
        QStringLiteral(") X"),
        QStringLiteral(" WHERE NOT (X.PESO_MORTO = 1 AND X.DATA_INICIO IS NOT NULL AND X.QUANTIDADE = 0)"),
        QStringLiteral(" ORDER BY X.SEQUENCIA, X.ID_LOTE_ABATE"),
    };
}

// Saves the two lot columns that are edited from the lot list; everything else that list shows is
// computed, joined or left untouched by this statement.
QStringList SqlUpdLoteAbate() {
    // Both columns are set on each run, so both parameters must carry the row's current values
    // even when just one of them changed; a null bound here clears the column.
    return {
        QStringLiteral("UPDATE ORBEX_PEC.LOTE_ABATE"),
        QStringLiteral("   SET OBSERVACOES_ACERTO = :OBSERVACOES_ACERTO, HABILITADO_UE = :HABILITADO_UE"),
        QStringLiteral(" WHERE ID_LOTE_ABATE = :OLD_ID_LOTE_ABATE"),
    };
}

// Reads the price lines of one lot in two layers. The inner select Y works out each line's value
// and the lot's deductions, and the outer one runs window sums over Y, so each row carries the lot
// totals beside its own figures. The deductions repeat on every row and are therefore subtracted
// once from the windowed total, never summed. ADIANTAMENTO must be bound to a number, since a null
// would turn VALOR_TOTAL_GERAL into null; SqlAdiantamentoAcerto returns 0 when there is no
// advance.
QStringList SqlLoteAbatePreco() {
    // A line's VALOR is net weight times unit price, divided by 15 when the company buys by '@':
    // 300 at 250 gives 5000. UNITARIO_CALCULADO takes the discount off the original price and adds
    // the bonus: 250 with a 2 % discount and a 'V' bonus of 3 gives 250 - 5 + 3 = 248. The
    // settlements' FUNRURAL wins when it is not 0; otherwise the lines' own discounts are summed.
    // The percentages test for a zero total first to avoid dividing by it. The final TIPO_PESO
    // condition admits 'M' for any order but 'V' only when PESO_MORTO is not 1.
    return {
        QStringLiteral("SELECT /*PRG# 3362*/ Y.*,"),
        QStringLiteral("       ROUND(Y.VALOR, 4) TOTAL,"),
        QStringLiteral("       ROUND(SUM(Y.VALOR) OVER (), 2) TOTAL_GERAL,"),
        QStringLiteral("       CASE WHEN Y.FUNRURAL <> 0 THEN Y.FUNRURAL"),
        QStringLiteral("            ELSE COALESCE(SUM(Y.VALOR_DESCONTO_FUNRURAL) OVER (), 0) END VALOR_FUNRURAL,"),
        QStringLiteral("       ROUND(SUM(Y.VALOR) OVER (), 2) - Y.DESPESAS - Y.VALOR_ADIANTAMENTO"),
        QStringLiteral("         - CASE WHEN Y.FUNRURAL <> 0 THEN Y.FUNRURAL ELSE COALESCE(SUM(Y.VALOR_DESCONTO_FUNRURAL) OVER (), 0) END"),
        QStringLiteral("         - Y.VALOR_IRRF - Y.VALOR_CSLL VALOR_TOTAL_GERAL,"),
        QStringLiteral("       CASE WHEN COALESCE(SUM(ROUND(Y.VALOR, 4)) OVER (), 0) = 0 THEN 0"),
        QStringLiteral("            ELSE ROUND(SUM(ROUND(Y.VALOR, 4)) OVER (PARTITION BY Y.ESPECIE_VALOR) * 100"),
        QStringLiteral("                       / SUM(ROUND(Y.VALOR, 4)) OVER (), 2) END PERCENTUAL_ESPECIE,"),
        QStringLiteral("       CASE WHEN COALESCE(SUM(ROUND(Y.VALOR, 4)) OVER (), 0) = 0 THEN 0"),
        QStringLiteral("            ELSE ROUND(ROUND(Y.VALOR, 4) * 100 / SUM(ROUND(Y.VALOR, 4)) OVER (), 2) END PERCENTUAL_TOTAL,"),
        QStringLiteral("       SUM(Y.QUANTIDADE) OVER () QUANTIDADE_TOTAL"),
        QStringLiteral("  FROM ("),
        QStringLiteral("SELECT L.ID_LOTE_ABATE_PRECO, L.ID_LOTE_ABATE, L.ID_CLASSIFICACAO_PESAGEM, L.ID_TIPIFICACAO_GADO,"),
        QStringLiteral("       L.ID_QUALIDADE_CARCACA, C.DESCRICAO CLASSIFICACAO, C.ID_ESPECIE_GADO, EC.DESCRICAO \"ESPECIE PESAGEM\","),
        QStringLiteral("       SUBSTR(T.DESCRICAO, 1, 3) TIPIFICACAO, T.DESCRICAO TIPIFICACAO_NORMAL, Q.DESCRICAO,"),
        QStringLiteral("       L.ID_IDADE FAIXA_IDADE, IDD.DESCRICAO DESC_IDADE,"),
        QStringLiteral("       CASE WHEN C.TIPO_DESCONTO = 'P' THEN '%'"),
        QStringLiteral("            ELSE SUBSTR(ORBEX_FIN.PKG_INDICE__CIFRA_MOEDA(O.CODIGO_INDICE), 1, 5) END UNIDADE_DESCONTO,"),
        QStringLiteral("       CASE WHEN C.TIPO_DESCONTO = 'P' THEN C.PERCENTUAL_DESCONTO"),
        QStringLiteral("            ELSE ORBEX_PEC.PKG_CLASSIFICACAO_PESAGEM__VALOR_DESCONTO_POR_INDICE(C.ID_CLASSIFICACAO_PESAGEM,"),
        QStringLiteral("                                                                          O.CODIGO_INDICE) END DESCONTO_CLASSIFICACAO,"),
        QStringLiteral("       CASE WHEN L.TIPO_PESO = 'V' THEN 0 ELSE NVL(T.DESCONTO, 0) END \"Desconto\","),
        QStringLiteral("       NVL(L.DESCONTO, 0) \"DESCONTO EFETUADO\", L.DESCONTO_PESO, L.PERCENTUAL_APROVEITAMENTO,"),
        QStringLiteral("       L.QUANTIDADE, NVL(L.QUANTIDADE_ACERTO, L.QUANTIDADE) QUANTIDADE_ACERTO, L.PESO, L.PESO_LIQUIDO,"),
        QStringLiteral("       L.ID_ESPECIE_GADO_NOTA, EN.DESCRICAO ESPECIE_NOTA, L.ESPECIE_PAUTA, EP.DESCRICAO DESC_ESPECIE_PAUTA,"),
        QStringLiteral("       CASE WHEN NVL(L.RASTREADO, 0) <> 0 THEN 'S' ELSE 'N' END \"rastreado\","),
        QStringLiteral("       CASE WHEN L.TIPO_PESO = 'M' THEN 'Morto' ELSE 'Vivo' END TIPO_PESO,"),
        QStringLiteral("       L.ID_LOTE_ABATE_PRECO_CONDENACAO, L.VALOR_UNITARIO_ORIGINAL,"),
        QStringLiteral("       L.VALOR_UNITARIO_ORIGINAL - ROUND(L.VALOR_UNITARIO_ORIGINAL * NVL(L.DESCONTO, 0) / 100, 2)"),
        QStringLiteral("         + ROUND(NVL(CASE WHEN L.TIPO_BONUS = 'V' THEN L.VALOR_BONUS"),
        QStringLiteral("                          ELSE L.VALOR_UNITARIO_ORIGINAL * L.VALOR_BONUS / 100 END, 0), 2) UNITARIO_CALCULADO,"),
        QStringLiteral("       L.VALOR_UNITARIO, L.VALOR_DESCONTO_FUNRURAL, L.TIPO_BONUS, L.VALOR_BONUS,"),
        QStringLiteral("       CASE WHEN L.TIPO_BONUS = 'P' THEN '%'"),
        QStringLiteral("            ELSE SUBSTR(ORBEX_FIN.PKG_INDICE__CIFRA_MOEDA(O.CODIGO_INDICE), 1, 5) END UNIDADE_BONUS,"),
        QStringLiteral("       L.JUSTIFICATIVA_ALTERACAO_VALOR, L.SITUACAO_APROVACAO,"),
        QStringLiteral("       L.PESO_LIQUIDO * L.VALOR_UNITARIO"),
        QStringLiteral("         / CASE WHEN ORBEX_PEC.PKG_PARAM_ORDEM_COMPRA_GADO__UNIDADE_COMPRA(:CODIGO_EMPRESA) = '@' THEN 15 ELSE 1 END VALOR,"),
        QStringLiteral("       NVL(L.ID_ESPECIE_GADO_NOTA, C.ID_ESPECIE_GADO) ESPECIE_VALOR,"),
        QStringLiteral("       (SELECT COALESCE(SUM(A.VALOR_DESPESAS), 0) FROM ORBEX_PEC.ACERTO_LOTE AL"),
        QStringLiteral("          JOIN ORBEX_PEC.ACERTO A ON A.ID_ACERTO = AL.ID_ACERTO"),
        QStringLiteral("         WHERE AL.ID_LOTE_ABATE = L.ID_LOTE_ABATE AND A.CANCELADO = 0) DESPESAS,"),
        QStringLiteral("       CAST(:ADIANTAMENTO AS numeric) VALOR_ADIANTAMENTO,"),
        QStringLiteral("       (SELECT COALESCE(SUM(A.VALOR_FUNRURAL), 0) FROM ORBEX_PEC.ACERTO_LOTE AL"),
        QStringLiteral("          JOIN ORBEX_PEC.ACERTO A ON A.ID_ACERTO = AL.ID_ACERTO"),
        QStringLiteral("          JOIN ORBEX_PEC.ORDEM_COMPRA_GADO OA ON OA.ID_ORDEM_COMPRA_GADO = A.ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("         WHERE AL.ID_LOTE_ABATE = L.ID_LOTE_ABATE AND A.CANCELADO = 0 AND OA.FUNRURAL_LIVRE = 0) FUNRURAL,"),
        QStringLiteral("       (SELECT COALESCE(SUM(TE.IMPOSTO_CREDITADO), 0) FROM ORBEX_PEC.ACERTO_LOTE AL"),
        QStringLiteral("          JOIN ORBEX_PEC.ACERTO_NOTA_FISCAL NF ON NF.ID_ACERTO = AL.ID_ACERTO AND NF.TIPO_NOTA <> 'C'"),
        QStringLiteral("          JOIN ORBEX_MAT.TRIBUTACAO_ENTRADA TE ON TE.SEQUENCIAL_NOTA_ENTRADA = NF.SEQUENCIAL_NOTA_ENTRADA"),
        QStringLiteral("         WHERE AL.ID_LOTE_ABATE = L.ID_LOTE_ABATE AND TE.CODIGO_TIPO_IMPOSTO = 5"),
        QStringLiteral("           AND TE.CODIGO_TIPO_TRIBUTACAO = 1) VALOR_IRRF,"),
        QStringLiteral("       (SELECT COALESCE(SUM(TE.IMPOSTO_CREDITADO), 0) FROM ORBEX_PEC.ACERTO_LOTE AL"),
        QStringLiteral("          JOIN ORBEX_PEC.ACERTO_NOTA_FISCAL NF ON NF.ID_ACERTO = AL.ID_ACERTO AND NF.TIPO_NOTA <> 'C'"),
        QStringLiteral("          JOIN ORBEX_MAT.TRIBUTACAO_ENTRADA TE ON TE.SEQUENCIAL_NOTA_ENTRADA = NF.SEQUENCIAL_NOTA_ENTRADA"),
        QStringLiteral("         WHERE AL.ID_LOTE_ABATE = L.ID_LOTE_ABATE AND TE.CODIGO_TIPO_IMPOSTO = 11"),
        QStringLiteral("           AND TE.CODIGO_TIPO_TRIBUTACAO = 1) VALOR_CSLL,"),
        QStringLiteral("       L.TIPO_PESO TIPO_PESO_CODIGO, EC.DESCRICAO ESPECIE_ORDEM"),
        QStringLiteral("  FROM ORBEX_PEC.LOTE_ABATE_PRECO L"),
        QStringLiteral("  JOIN ORBEX_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("  JOIN ORBEX_PEC.CLASSIFICACAO_PESAGEM C ON C.ID_CLASSIFICACAO_PESAGEM = L.ID_CLASSIFICACAO_PESAGEM"),
        QStringLiteral("  LEFT JOIN ORBEX_PEC.ESPECIE_GADO EC ON EC.ID_ESPECIE_GADO = C.ID_ESPECIE_GADO"),
        QStringLiteral("  LEFT JOIN ORBEX_PEC.TIPIFICACAO_GADO T ON T.ID_TIPIFICACAO_GADO = L.ID_TIPIFICACAO_GADO"),
        QStringLiteral("  LEFT JOIN ORBEX_PEC.QUALIDADE_CARCACA Q ON Q.ID_QUALIDADE_CARCACA = L.ID_QUALIDADE_CARCACA"),
        QStringLiteral("  LEFT JOIN ORBEX_PEC.IDADE IDD ON IDD.ID_IDADE = L.ID_IDADE"),
        QStringLiteral("  LEFT JOIN ORBEX_PEC.ESPECIE_GADO EN ON EN.ID_ESPECIE_GADO = L.ID_ESPECIE_GADO_NOTA"),
        QStringLiteral("  LEFT JOIN ORBEX_PEC.ESPECIE_GADO EP ON EP.ID_ESPECIE_GADO = L.ESPECIE_PAUTA"),
        QStringLiteral(" WHERE L.ID_LOTE_ABATE = :ID_LOTE_ABATE AND L.TIPO_PESO = :TIPO_PESO AND L.QUANTIDADE > 0"),
        QStringLiteral("   AND L.TIPO_PESO IN ('M', CASE WHEN O.PESO_MORTO = 1 THEN 'M' ELSE 'V' END)"),
        QStringLiteral(") Y"),
        QStringLiteral(" ORDER BY Y.TIPO_PESO_CODIGO, Y.ESPECIE_ORDEM, Y.ID_LOTE_ABATE_PRECO"),
    };
}

// Writes one price line back. The parameters follow the column names of the price select,
// including the quoted one with a space in it, so renaming an alias there means renaming it here
// as well. Bonus columns, approval situation and weight type are shown by that select but not
// stored by this update.
QStringList SqlUpdLoteAbatePreco() {
    // Values taken straight from the select are not always what the table held: a null DESCONTO
    // arrives as 0 and a null QUANTIDADE_ACERTO arrives as the line's QUANTIDADE, so saving an
    // untouched row stores those substitutes. The FUNRURAL discount is forced to 0 when null. A
    // line saved with QUANTIDADE 0 stays in the table but no longer appears in the price select,
    // which asks for more than 0.
    return {
        QStringLiteral("UPDATE ORBEX_PEC.LOTE_ABATE_PRECO"),
        QStringLiteral("   SET QUANTIDADE = :QUANTIDADE, DESCONTO = :\"DESCONTO EFETUADO\", PESO_LIQUIDO = :PESO_LIQUIDO,"),
        QStringLiteral("       ID_ESPECIE_GADO_NOTA = :ID_ESPECIE_GADO_NOTA, ESPECIE_PAUTA = :ESPECIE_PAUTA,"),
        QStringLiteral("       VALOR_UNITARIO = :VALOR_UNITARIO, QUANTIDADE_ACERTO = :QUANTIDADE_ACERTO, PESO = :PESO,"),
        QStringLiteral("       VALOR_DESCONTO_FUNRURAL = NVL(:VALOR_DESCONTO_FUNRURAL, 0),"),
        QStringLiteral("       PERCENTUAL_APROVEITAMENTO = :PERCENTUAL_APROVEITAMENTO,"),
        QStringLiteral("       ID_CLASSIFICACAO_PESAGEM = :ID_CLASSIFICACAO_PESAGEM, ID_TIPIFICACAO_GADO = :ID_TIPIFICACAO_GADO,"),
        QStringLiteral("       ID_QUALIDADE_CARCACA = :ID_QUALIDADE_CARCACA, VALOR_UNITARIO_ORIGINAL = :VALOR_UNITARIO_ORIGINAL,"),
        QStringLiteral("       JUSTIFICATIVA_ALTERACAO_VALOR = :JUSTIFICATIVA_ALTERACAO_VALOR"),
        QStringLiteral(" WHERE ID_LOTE_ABATE_PRECO = :OLD_ID_LOTE_ABATE_PRECO"),
    };
}

// Adds up heads and weight over a lot's price lines. With no GROUP BY the aggregate returns
// exactly one row, and the COALESCE calls make it zeros when no line qualifies, so the reader need
// not handle an empty result.
QStringList SqlTotalLoteAbatePreco() {
    // The names are easy to mix up: QUANTIDADE is the sum of the settled heads and
    // QUANTIDADE_TOTAL the sum of the lines' own heads. Lines of 10 heads settled as 10 and 5
    // heads settled as 4 give 14 and 15. Only the weight type of the order counts here, 'M' when
    // PESO_MORTO is 1 and 'V' otherwise, and lines whose weight is 0 or null are left out.
    return {
        QStringLiteral("SELECT /*PRG# 3362*/ COALESCE(SUM(P.QUANTIDADE_ACERTO), 0) QUANTIDADE, COALESCE(SUM(P.PESO), 0) PESO,"),
        QStringLiteral("       COALESCE(SUM(P.QUANTIDADE), 0) QUANTIDADE_TOTAL"),
        QStringLiteral("  FROM ORBEX_PEC.LOTE_ABATE_PRECO P"),
        QStringLiteral("  JOIN ORBEX_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO"),
        QStringLiteral(" WHERE P.ID_LOTE_ABATE = :ID_LOTE_ABATE AND P.PESO <> 0"),
        QStringLiteral("   AND P.TIPO_PESO = CASE WHEN O.PESO_MORTO = 1 THEN 'M' ELSE 'V' END"),
    };
}

// Sums the advances of the settlements that include the lot, skipping cancelled ones. The result
// is meant for the ADIANTAMENTO parameter of the price select, so this query has to run before
// that one.
QStringList SqlAdiantamentoAcerto() {
    // Each settlement's advance is taken whole, not shared out among its lots, so the results for
    // several lots of one settlement must not be added together. No settlement gives one row with
    // 0.
    return {
        QStringLiteral("SELECT /*PRG# 3362*/ COALESCE(SUM(A.VALOR_ADIANTAMENTO), 0) ADIANTAMENTO"),
        QStringLiteral("  FROM ORBEX_PEC.ACERTO_LOTE AL"),
        QStringLiteral("  JOIN ORBEX_PEC.ACERTO A ON A.ID_ACERTO = AL.ID_ACERTO"),
        QStringLiteral(" WHERE AL.ID_LOTE_ABATE = :ID_LOTE_ABATE AND A.CANCELADO = 0"),
    };
}

// Weighs a given number of heads by taking the most recently recorded carcasses, by descending id,
// that match the lot, classification, type, species and quality. All of these are plain
// equalities, so a null bound to any of them matches nothing and the weight comes back as 0.
QStringList SqlBuscaPeso() {
    // The limit sits in the inner select because it must cut carcasses before they are summed;
    // outside, it would act on the single total row. Asking for 3 heads when ids 11 to 15 match
    // takes 15, 14 and 13; if they weigh 120 + 118, 120 + null and 121 + 119, the result is 238 +
    // 120 + 240 = 598. GREATEST turns a negative head count into 0, since a negative limit is an
    // error. When fewer carcasses match than were asked for, the sum covers those that exist.
    return {
        QStringLiteral("SELECT /*PRG# 3362*/ COALESCE(SUM(W.PESO), 0) PESO FROM ("),
        QStringLiteral("  SELECT COALESCE(C.PESO1, 0) + COALESCE(C.PESO2, 0) PESO"),
        QStringLiteral("    FROM ORBEX_PEC.CARCACA_PESAGEM C"),
        QStringLiteral("   WHERE C.ID_LOTE_ABATE = :id_lote_abate"),
        QStringLiteral("     AND C.ID_CLASSIFICACAO_PESAGEM = :classificacao_pesagem"),
        QStringLiteral("     AND C.ID_TIPIFICACAO_GADO = :tipificacao_gado"),
        QStringLiteral("     AND C.ID_ESPECIE_GADO = :especie_gado"),
        QStringLiteral("     AND C.ID_QUALIDADE_CARCACA = :id_qualidade_carcaca"),
        QStringLiteral("   ORDER BY C.ID_CARCACA_PESAGEM DESC"),
        QStringLiteral("   LIMIT GREATEST(CAST(:quantidade_cabecas AS integer), 0)) W"),
    };
}

// Works out the lot's gross value, FUNRURAL, bonuses and net value in a chain of named steps.
// LINHAS values each price line of the order's weight type, ESPECIES totals them per invoice
// species, BONUS and ACERTOS each aggregate to exactly one row, and SOMAS cross joins those two,
// which is why the statement returns a single row even for a lot without lines. Expenses,
// advances, IRRF and CSLL play no part in this net value, unlike the VALOR_TOTAL_GERAL of the
// price select.
QStringList SqlTotalLAPreco() {
    // Rounding happens per species before the grand total: two species of 10.004 give 10.00 +
    // 10.00 = 20.00, not 20.01. A settlement's FUNRURAL is split evenly over its lots, 300 over 3
    // lots being 100 each, and the count cannot be 0 because the lot's own row is in it. If that
    // share is 0, the rate applied to each line is used. Bonuses are percentages of gross less
    // FUNRURAL: 10000 - 150 = 9850, and 2 % fidelity adds 197. A bonus flag that is null or not 1
    // yields 0, and the UE bonus also needs the farm's flag.
    return {
        QStringLiteral("WITH LINHAS AS ("),
        QStringLiteral("  SELECT P.ID_ESPECIE_GADO_NOTA, P.QUANTIDADE_ACERTO,"),
        QStringLiteral("         P.PESO_LIQUIDO * P.VALOR_UNITARIO"),
        QStringLiteral("           / CASE WHEN ORBEX_PEC.PKG_PARAM_ORDEM_COMPRA_GADO__UNIDADE_COMPRA(:codigo_empresa) = '@' THEN 15 ELSE 1 END VALOR"),
        QStringLiteral("    FROM ORBEX_PEC.LOTE_ABATE_PRECO P"),
        QStringLiteral("    JOIN ORBEX_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = :id_ordem_compra_gado"),
        QStringLiteral("   WHERE P.ID_LOTE_ABATE = :id_lote_abate"),
        QStringLiteral("     AND P.TIPO_PESO = CASE WHEN O.PESO_MORTO = 1 THEN 'M' ELSE 'V' END),"),
        QStringLiteral("ESPECIES AS ("),
        QStringLiteral("  SELECT ROUND(SUM(VALOR), 2) BRUTO, SUM(QUANTIDADE_ACERTO) CABECAS,"),
        QStringLiteral("         SUM(ROUND(VALOR * :aliquota_funrural / 100, 2)) FUNRURAL"),
        QStringLiteral("    FROM LINHAS GROUP BY ID_ESPECIE_GADO_NOTA),"),
        QStringLiteral("BONUS AS ("),
        QStringLiteral("  SELECT COALESCE(SUM(B.BONUS_FIDELIDADE), 0) FIDELIDADE, COALESCE(SUM(NVL(BL.BONUS_UE, 0)), 0) UE,"),
        QStringLiteral("         COALESCE(SUM(NVL(BL.BONUS_PESO, 0) + NVL(BL.BONUS_ACABAMENTO, 0) + NVL(BL.BONUS_IDADE, 0)), 0) QUALIDADE"),
        QStringLiteral("    FROM ORBEX_PEC.BONUS_PECUARISTA B"),
        QStringLiteral("    JOIN ORBEX_PEC.BONUS_PECUARISTA_LOTE BL ON BL.ID_BONUS_PECUARISTA = B.ID_BONUS_PECUARISTA"),
        QStringLiteral("   WHERE BL.ID_LOTE_ABATE = :id_lote_abate),"),
        QStringLiteral("ACERTOS AS ("),
        QStringLiteral("  SELECT COALESCE(SUM(CASE WHEN PAR.IMPRIME_INSS = 1 AND O.FUNRURAL_LIVRE = 0"),
        QStringLiteral("                           THEN A.VALOR_FUNRURAL / (SELECT COUNT(*) FROM ORBEX_PEC.ACERTO_LOTE X"),
        QStringLiteral("                                                     WHERE X.ID_ACERTO = A.ID_ACERTO)"),
        QStringLiteral("                           ELSE 0 END), 0) FUNRURAL"),
        QStringLiteral("    FROM ORBEX_PEC.ACERTO_LOTE AL"),
        QStringLiteral("    JOIN ORBEX_PEC.ACERTO A ON A.ID_ACERTO = AL.ID_ACERTO"),
        QStringLiteral("    JOIN ORBEX_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = :id_ordem_compra_gado"),
        QStringLiteral("    LEFT JOIN ORBEX_PEC.PARAMETROS PAR ON PAR.CODIGO_EMPRESA = :codigo_empresa"),
        QStringLiteral("   WHERE AL.ID_LOTE_ABATE = :id_lote_abate AND A.CANCELADO = 0),"),
        QStringLiteral("SOMAS AS ("),
        QStringLiteral("  SELECT COALESCE((SELECT SUM(BRUTO) FROM ESPECIES), 0) TOTAL_GERAL,"),
        QStringLiteral("         COALESCE((SELECT SUM(CABECAS) FROM ESPECIES), 0) TOTAL_CABECAS,"),
        QStringLiteral("         CASE WHEN AC.FUNRURAL <> 0 THEN AC.FUNRURAL"),
        QStringLiteral("              ELSE COALESCE((SELECT SUM(FUNRURAL) FROM ESPECIES), 0) END VALOR_FUNRURAL,"),
        QStringLiteral("         B.FIDELIDADE PERC_BONUS_FIDELIDADE, B.UE PERC_BONUS_UE, B.QUALIDADE PERC_BONUS_QUALIDADE"),
        QStringLiteral("    FROM ACERTOS AC CROSS JOIN BONUS B),"),
        QStringLiteral("VALORES AS ("),
        QStringLiteral("  SELECT S.*,"),
        QStringLiteral("         CASE WHEN :programa_bonus = 1 AND :participa_programa_bonus = 1"),
        QStringLiteral("              THEN ROUND((S.TOTAL_GERAL - S.VALOR_FUNRURAL) * S.PERC_BONUS_FIDELIDADE / 100, 2) ELSE 0 END BONUS_FIDELIDADE,"),
        QStringLiteral("         CASE WHEN :programa_bonus = 1 AND :participa_programa_bonus = 1 AND :propriedade_habilitado_ue = 1"),
        QStringLiteral("              THEN ROUND((S.TOTAL_GERAL - S.VALOR_FUNRURAL) * S.PERC_BONUS_UE / 100, 2) ELSE 0 END BONUS_UE,"),
        QStringLiteral("         CASE WHEN :programa_bonus = 1 AND :participa_programa_bonus = 1"),
        QStringLiteral("              THEN ROUND((S.TOTAL_GERAL - S.VALOR_FUNRURAL) * S.PERC_BONUS_QUALIDADE / 100, 2) ELSE 0 END BONUS_QUALIDADE"),
        QStringLiteral("    FROM SOMAS S)"),
        QStringLiteral("SELECT /*PRG# 3362*/ V.TOTAL_GERAL, V.TOTAL_CABECAS, V.VALOR_FUNRURAL, V.PERC_BONUS_FIDELIDADE,"),
        QStringLiteral("       V.PERC_BONUS_UE, V.PERC_BONUS_QUALIDADE, V.BONUS_FIDELIDADE, V.BONUS_UE, V.BONUS_QUALIDADE,"),
        QStringLiteral("       (V.TOTAL_GERAL - V.VALOR_FUNRURAL) + V.BONUS_FIDELIDADE + V.BONUS_UE + V.BONUS_QUALIDADE VALOR_LIQUIDO"),
        QStringLiteral("  FROM VALORES V"),
    };
}

// Lists the cattle receipts of one order by ascending id. The quoted aliases are case sensitive
// and partly accented, so code that reads these columns by name depends on their exact spelling.
QStringList SqlRecebimento() {
    // The receipt's id is returned twice, once under a display name and once under its plain
    // column name, which is the value SqlGadoRecebido takes as its parameter. The order's own
    // PROCEDENCIA text has priority over the text built from the owner and farm names. Heads are
    // summed in a subselect so that a receipt with several items remains one row; a receipt
    // without items shows null. Carrier, farm and owner are left joined, so lacking one of them
    // does not hide the receipt.
    return {
        QStringLiteral("SELECT /*PRG# 3362*/ R.ID_RECEBIMENTO_GADO \"Número\", R.DATA_EMISSAO \"Data\","),
        QStringLiteral("       COALESCE(O.PROCEDENCIA, P.NOME || ' - ' || PR.DESCRICAO) \"Procedencia\","),
        QStringLiteral("       R.SEQUENCIAL_TRANSPORTADORA \"sequencial_transportadora\","),
        QStringLiteral("       T.NOME \"razao_social_transportadora\", R.PLACA_CAMINHAO \"placa_caminhao\","),
        QStringLiteral("       R.CONFERENTE \"Conferente\", SUBSTR(R.OBSERVACAO, 1, 100) \"Observação\","),
        QStringLiteral("       R.ID_RECEBIMENTO_GADO, R.ID_ORDEM_COMPRA_GADO,"),
        QStringLiteral("       (SELECT SUM(I.QUANTIDADE) FROM ORBEX_PEC.ITEM_RECEBIMENTO_GADO I"),
        QStringLiteral("         WHERE I.ID_RECEBIMENTO_GADO = R.ID_RECEBIMENTO_GADO) \"quantidade\""),
        QStringLiteral("  FROM ORBEX_PEC.RECEBIMENTO_GADO R"),
        QStringLiteral("  JOIN ORBEX_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = R.ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.ENTIDADE T ON T.ID_ENTIDADE = R.SEQUENCIAL_TRANSPORTADORA"),
        QStringLiteral("  LEFT JOIN ORBEX_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = R.ID_PROPRIEDADE_RURAL"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.ENTIDADE P ON P.ID_ENTIDADE = R.ID_ENTIDADE_PROPRIETARIO"),
        QStringLiteral(" WHERE R.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO"),
        QStringLiteral(" ORDER BY R.ID_RECEBIMENTO_GADO"),
    };
}

// Breaks one receipt down by species: two items of 10 and 5 heads of the same species come back as
// one row of 15. A receipt without items returns no rows at all.
QStringList SqlGadoRecebido() {
    // Grouping includes the species id, so two species that share a description stay on separate
    // rows. The id is exposed under two aliases, and both need to stay as long as either name is
    // read.
    return {
        QStringLiteral("SELECT /*PRG# 3362*/ E.ID_ESPECIE_GADO \"Código\", E.DESCRICAO \"Espécie Gado\","),
        QStringLiteral("       E.ID_ESPECIE_GADO \"id_especie_gado\", SUM(I.QUANTIDADE) \"Quantidade\""),
        QStringLiteral("  FROM ORBEX_PEC.ITEM_RECEBIMENTO_GADO I"),
        QStringLiteral("  JOIN ORBEX_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = I.ID_ESPECIE_GADO"),
        QStringLiteral(" WHERE I.ID_RECEBIMENTO_GADO = :ID_RECEBIMENTO_GADO"),
        QStringLiteral(" GROUP BY E.ID_ESPECIE_GADO, E.DESCRICAO"),
        QStringLiteral(" ORDER BY E.DESCRICAO"),
    };
}

// Compares the weight at the farm with the weight at slaughter for each lot of an order. The inner
// select X gathers the weights and the outer one reuses their aliases to derive net weight and
// yield. No lot is filtered out, so a lot that SqlLoteAbate drops for having no heads can still
// appear here.
QStringList SqlLoteAbateNegociacao() {
    // A farm weight of 5000 with 200 discounted and 2500 at slaughter gives a net of 4800 and a
    // yield of 2500 / 4800 * 100 = 52.08. The CASE requires both the farm weight and the net
    // weight to be above 0, which prevents a division by zero and a negative yield; a null farm
    // weight also ends in 0, although the net weight itself is then null. DESCONTO_QUILOS stays
    // null for a lot without occurrences, so each formula that uses it has to replace null by 0.
    return {
        QStringLiteral("SELECT /*PRG# 3362*/ X.*,"),
        QStringLiteral("       X.PESO_FAZENDA - NVL(X.DESCONTO_QUILOS, 0) PESO_FAZENDA_LIQUIDO,"),
        QStringLiteral("       CASE WHEN X.PESO_FAZENDA > 0 AND X.PESO_FAZENDA - NVL(X.DESCONTO_QUILOS, 0) > 0"),
        QStringLiteral("            THEN ROUND(X.PESO_ABATE / (X.PESO_FAZENDA - NVL(X.DESCONTO_QUILOS, 0)) * 100, 2)"),
        QStringLiteral("            ELSE 0 END RENDIMENTO"),
        QStringLiteral("  FROM (SELECT L.ID_LOTE_ABATE, L.SEQUENCIA, L.DATA,"),
        QStringLiteral("               SUBSTR(ORBEX_PEC.PKG_ESPECIE_GADO__ESPECIE_GADO(L.ID_ORDEM_COMPRA_GADO, NULL, L.ID_LOTE_ABATE), 1, 200) ESPECIE,"),
        QStringLiteral("               L.PESO_FAZENDA, L.RENDIMENTO_NEGOCIADO, L.DATA_LIBERACAO_FAT,"),
        QStringLiteral("               (SELECT COALESCE(SUM(C.PESO1 + NVL(C.PESO2, 0)), 0) FROM ORBEX_PEC.CARCACA_PESAGEM C"),
        QStringLiteral("                 WHERE C.ID_LOTE_ABATE = L.ID_LOTE_ABATE) PESO_ABATE,"),
        QStringLiteral("               (SELECT SUM(RO.DESCONTO_QUILOS) FROM ORBEX_PEC.REGISTRO_ABATE RA"),
        QStringLiteral("                  JOIN ORBEX_PEC.REGISTRO_ABATE_OCORRENCIA RO ON RO.ID_REGISTRO_ABATE = RA.ID_REGISTRO_ABATE"),
        QStringLiteral("                 WHERE RA.ID_LOTE_ABATE = L.ID_LOTE_ABATE) DESCONTO_QUILOS"),
        QStringLiteral("          FROM ORBEX_PEC.LOTE_ABATE L"),
        QStringLiteral("         WHERE L.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA) X"),
        QStringLiteral(" ORDER BY X.SEQUENCIA, X.ID_LOTE_ABATE"),
    };
}

// Saves the two figures typed during the negotiation. It updates the same table as SqlUpdLoteAbate
// but different columns, so neither statement overwrites what the other has stored.
QStringList SqlUpdLoteAbateNegociacao() {
    // RENDIMENTO is derived and not stored: after PESO_FAZENDA changes, the select has to be read
    // again to show the new yield. RENDIMENTO_NEGOCIADO is stored as given and is not checked
    // against it. Both values are written on each run, so the unchanged one must be bound too.
    return {
        QStringLiteral("UPDATE ORBEX_PEC.LOTE_ABATE"),
        QStringLiteral("   SET PESO_FAZENDA = :PESO_FAZENDA, RENDIMENTO_NEGOCIADO = :RENDIMENTO_NEGOCIADO"),
        QStringLiteral(" WHERE ID_LOTE_ABATE = :OLD_ID_LOTE_ABATE"),
    };
}

}  // namespace ordem_compra
