#include "src/purchase/OrdemCompraLotes.h"

namespace ordem_compra {

QStringList SqlLoteAbate() {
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

QStringList SqlUpdLoteAbate() {
    return {
        QStringLiteral("UPDATE ORBEX_PEC.LOTE_ABATE"),
        QStringLiteral("   SET OBSERVACOES_ACERTO = :OBSERVACOES_ACERTO, HABILITADO_UE = :HABILITADO_UE"),
        QStringLiteral(" WHERE ID_LOTE_ABATE = :OLD_ID_LOTE_ABATE"),
    };
}

QStringList SqlTotalLoteAbatePreco() {
    return {
        QStringLiteral("SELECT /*PRG# 3362*/ COALESCE(SUM(P.QUANTIDADE_ACERTO), 0) QUANTIDADE, COALESCE(SUM(P.PESO), 0) PESO,"),
        QStringLiteral("       COALESCE(SUM(P.QUANTIDADE), 0) QUANTIDADE_TOTAL"),
        QStringLiteral("  FROM ORBEX_PEC.LOTE_ABATE_PRECO P"),
        QStringLiteral("  JOIN ORBEX_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO"),
        QStringLiteral(" WHERE P.ID_LOTE_ABATE = :ID_LOTE_ABATE AND P.PESO <> 0"),
        QStringLiteral("   AND P.TIPO_PESO = CASE WHEN O.PESO_MORTO = 1 THEN 'M' ELSE 'V' END"),
    };
}

QStringList SqlAdiantamentoAcerto() {
    return {
        QStringLiteral("SELECT /*PRG# 3362*/ COALESCE(SUM(A.VALOR_ADIANTAMENTO), 0) ADIANTAMENTO"),
        QStringLiteral("  FROM ORBEX_PEC.ACERTO_LOTE AL"),
        QStringLiteral("  JOIN ORBEX_PEC.ACERTO A ON A.ID_ACERTO = AL.ID_ACERTO"),
        QStringLiteral(" WHERE AL.ID_LOTE_ABATE = :ID_LOTE_ABATE AND A.CANCELADO = 0"),
    };
}

QStringList SqlBuscaPeso() {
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

QStringList SqlTotalLAPreco() {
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

QStringList SqlRecebimento() {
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

QStringList SqlGadoRecebido() {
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

QStringList SqlLoteAbateNegociacao() {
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

QStringList SqlUpdLoteAbateNegociacao() {
    return {
        QStringLiteral("UPDATE ORBEX_PEC.LOTE_ABATE"),
        QStringLiteral("   SET PESO_FAZENDA = :PESO_FAZENDA, RENDIMENTO_NEGOCIADO = :RENDIMENTO_NEGOCIADO"),
        QStringLiteral(" WHERE ID_LOTE_ABATE = :OLD_ID_LOTE_ABATE"),
    };
}

}  // namespace ordem_compra
