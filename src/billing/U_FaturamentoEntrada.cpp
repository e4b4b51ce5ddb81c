/*
 * Lists cattle purchase orders of one company with their purchase and settlement totals, and opens
 * the billing detail or the carcass consultation for the current order. The SQL builders share one
 * opening that picks the orders, so the list and both totals take the same parameters. A search
 * panel created with the window runs the searches: showing the window, choosing a company and
 * ticking the check box all end in a click on the panel's button. Moving through the list decides
 * which buttons are enabled, and counters loaded with each row decide its colour. The company list
 * must be open before the parameter queries, which read their company from it.
 */
#include "src/billing/U_FaturamentoEntrada.h"

#include <algorithm>

#include <QGuiApplication>
#include <QRect>
#include <QScreen>

#include "platform/data/Database.h"
#include "platform/ui/Dialogs.h"

#include "src/billing/U_ConsultaCarcacas.h"
#include "src/billing/U_FaturamentoDetalhe.h"
#include "src/billing/U_FaturamentoPesquisa.h"
#include "src/forms/BaseForms.h"
#include "src/frame/U_ORBEX.h"

// Set by the constructor and set back to null by FormDestroy, so it is valid only between the two.
TF_FaturamentoEntrada* F_FaturamentoEntrada = nullptr;

namespace {

// The opening of the list and of its totals: the orders the search panel's criteria
// choose (OC, alias C inside), found once before anything is added up over them. The
// date ranges are written so that the company's date index can serve them. With
// especiePorOrdem, an order of the species chosen is one with an item of it.
QStringList faturamentoEntradaOrdensEscolhidas(bool especiePorOrdem) {
    // The list ends with the parenthesis of OC still open: the caller appends its own conditions
    // and then the closing one. A criterion passed as 0 is switched off, and date flags set
    // together must all hold. The end date is exclusive on the following day: from 1 to 3 March
    // means from 1 March 00:00 up to, but not including, 4 March 00:00, so an order of 3 March at
    // 23:59 is found. TRUNC is applied to the parameters and not to the columns, since a function
    // around the column would keep a plain index on it from being used.
    QStringList sql{
        QStringLiteral("WITH OC AS MATERIALIZED ("),
        QStringLiteral("SELECT C.ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("  FROM ORBEX_PEC.ORDEM_COMPRA_GADO C"),
        QStringLiteral(" WHERE C.CODIGO_EMPRESA = :EMPRESA"),
        QStringLiteral("   AND C.TIPO_REGISTRO = 'C'"),
        QStringLiteral("   AND C.SITUACAO IN (:SITUACAO1, :SITUACAO2, :SITUACAO3, :SITUACAO4, :SITUACAO5, :SITUACAO6)"),
        QStringLiteral("   AND (:ORDEM_COMPRA = 0 OR (C.DATA_COMPRA >= TRUNC(:DATA_INICIO) AND C.DATA_COMPRA < TRUNC(:DATA_FIM) + INTERVAL '1' DAY))"),
        QStringLiteral("   AND (:ABATE = 0 OR (C.DATA_ABATE >= TRUNC(:DATA_INICIO) AND C.DATA_ABATE < TRUNC(:DATA_FIM) + INTERVAL '1' DAY))"),
        QStringLiteral("   AND (:FECHAMENTO = 0 OR (C.DATA_FECHAMENTO >= TRUNC(:DATA_INICIO) AND C.DATA_FECHAMENTO < TRUNC(:DATA_FIM) + INTERVAL '1' DAY))"),
        QStringLiteral("   AND (:EMISSAO = 0 OR (C.DATA_EMISSAO >= TRUNC(:DATA_INICIO) AND C.DATA_EMISSAO < TRUNC(:DATA_FIM) + INTERVAL '1' DAY))"),
        QStringLiteral("   AND (:PROPRIETARIO = 0 OR NVL(C.ID_ENTIDADE_PROPRIETARIO, 0) = :PROPRIETARIO)"),
        QStringLiteral("   AND (:ASSESSOR = 0 OR NVL(C.ID_ENTIDADE_ACESSOR, 0) = :ASSESSOR)"),
        QStringLiteral("   AND (:ID_ORDEM_COMPRA_GADO = 0 OR C.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO)"),
        QStringLiteral("   AND EXISTS (SELECT 1 FROM ORBEX_PEC.CARCACA_PESAGEM)"),
    };
    // Callers that pass false must filter the species on the items themselves. Either way
    // :ID_ESPECIE_GADO stays in the finished statement, so the same parameters can be set on all
    // of them.
    if (especiePorOrdem) {
        sql << QStringList{
            QStringLiteral("   AND (:ID_ESPECIE_GADO = 0"),
            QStringLiteral("        OR EXISTS (SELECT 1 FROM ORBEX_PEC.ITEM_ORDEM_COMPRA_GADO I"),
            QStringLiteral("                    WHERE I.ID_ORDEM_COMPRA_GADO = C.ID_ORDEM_COMPRA_GADO"),
            QStringLiteral("                      AND NVL(I.ID_ESPECIE_GADO, 0) = :ID_ESPECIE_GADO))"),
        };
    }
    return sql;
}

// The orders the totals add up (OC): those of the criteria with every price of a
// slaughtered lot filled in. "/*FILTRO*/" takes the producer-invoice filter.
QStringList faturamentoEntradaSqlOrdensTotais(bool especiePorOrdem) {
    QStringList sql = faturamentoEntradaOrdensEscolhidas(especiePorOrdem);
    // One price row with all four columns filled is enough to let an order through, even if other
    // rows of it still have gaps. The marker stands inside the WHERE of OC, where alias C is
    // visible, so the text put there has to begin with AND. Left as it is, it is an ordinary SQL
    // comment and the statement still runs. The last line closes the parenthesis that the shared
    // opening left open.
    sql << QStringList{
        QStringLiteral("   AND EXISTS (SELECT 1 FROM ORBEX_PEC.LOTE_ABATE L"),
        QStringLiteral("                 JOIN ORBEX_PEC.LOTE_ABATE_PRECO LP ON LP.ID_LOTE_ABATE = L.ID_LOTE_ABATE"),
        QStringLiteral("                WHERE L.ID_ORDEM_COMPRA_GADO = C.ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("                  AND LP.VALOR_UNITARIO IS NOT NULL"),
        QStringLiteral("                  AND LP.ID_ESPECIE_GADO_NOTA IS NOT NULL"),
        QStringLiteral("                  AND LP.DESCONTO IS NOT NULL"),
        QStringLiteral("                  AND LP.PESO_LIQUIDO IS NOT NULL)"),
        QStringLiteral("   /*FILTRO*/"),
        QStringLiteral(")"),
    };
    return sql;
}

// The list of orders as every search starts from it. "/*FILTRO*/" takes the
// producer-invoice filter and "/*FILTRO2*/" the settlement filter of the search panel.
// The list may hold thousands of orders: each counter is added up once over the
// orders chosen (items, settlements with their invoices, producer invoices, carcasses,
// lots); the farm's distances are joined from the distance table the package reads.
QStringList faturamentoEntradaSqlLista() {
    // Each counter is grouped by order in a subquery of its own before it is joined. Joined
    // directly, an order with 2 items and 3 settlements would give 6 rows, with its purchase value
    // tripled and its settlement value doubled. The left joins with NVL keep orders that have no
    // items, settlements or invoices and show 0 for them. The outer SELECT exists because an alias
    // can't be used beside its own definition: it adds the two distances, 12 and 80 giving 92, and
    // turns the invoice count into SITUACAO_OC, which B_AlteraClick tests.
    QStringList sql = faturamentoEntradaOrdensEscolhidas(true);
    // ORDENS_COMPRA, IMPRESSA and CANCELADA count over all settlements of an order, cancelled ones
    // too, because CorDaOrdem compares them with each other. FILTRO2 therefore stands inside the
    // CASE of the settlement value, where it narrows that value without touching the counters; its
    // text must use alias a. The DISTINCT under VL_LIQUIDO stops a settlement that covers several
    // lots from being added once per lot: 1000 over 2 lots stays 1000 and doesn't become 2000.
    // TIPO_FRETE has no default in its DECODE, so a value other than 'C' or 'P' comes out null.
    sql << QStringList{
        QStringLiteral("   AND C.DATA_LIBERACAO_FAT IS NOT NULL"),
        QStringLiteral("   AND EXISTS (SELECT 1 FROM ORBEX_PEC.LOTE_ABATE L WHERE L.ID_ORDEM_COMPRA_GADO = C.ID_ORDEM_COMPRA_GADO)"),
        QStringLiteral("   /*FILTRO*/"),
        QStringLiteral(")"),
        QStringLiteral("SELECT /*3320*/ V.*,"),
        QStringLiteral("       V.\"Distância Terra\" + V.\"Distância Asfalto\" \"Distância Total\","),
        QStringLiteral("       CASE WHEN V.QUANTIA_NOTAS > 0 THEN 'C' ELSE 'R' END SITUACAO_OC"),
        QStringLiteral("  FROM (SELECT C.ID_ORDEM_COMPRA_GADO \"Número Ordem Compra\","),
        QStringLiteral("               C.ID_ORDEM_COMPRA_GADO,"),
        QStringLiteral("               C.DATA_COMPRA \"Data\","),
        QStringLiteral("               C.DATA_EMISSAO,"),
        QStringLiteral("               A.CODIGO_ENTIDADE \"Código Assessor\","),
        QStringLiteral("               A.NOME \"Assessor Pecuário\","),
        QStringLiteral("               P.CODIGO_ENTIDADE \"Código Pecuarista\","),
        QStringLiteral("               P.NOME \"Pecuarista\","),
        QStringLiteral("               P.ID_ENTIDADE ID_PECUARISTA,"),
        QStringLiteral("               DECODE(PC.PREVIDENCIA_CONTRIBUICAO, 'I', 'Contribuinte Individual',"),
        QStringLiteral("                                                   'S', 'Segurado Especial', 'Não Informado') PREVIDENCIA,"),
        QStringLiteral("               C.USUARIO \"Comprador\","),
        QStringLiteral("               C.USUARIO_FECHAMENTO, C.DATA_FECHAMENTO,"),
        QStringLiteral("               C.USUARIO_APROVACAO, C.DATA_APROVACAO,"),
        QStringLiteral("               NVL(D.DISTANCIA_TERRA, 0) \"Distância Terra\","),
        QStringLiteral("               NVL(D.DISTANCIA_ASFALTO, 0) \"Distância Asfalto\","),
        QStringLiteral("               NVL(IT.VALOR_TOTAL_COMPRA, 0) \"Valor Total Compra\","),
        QStringLiteral("               NVL(ACT.VALOR_TOTAL_ACERTO, 0) \"Valor Total Acerto\","),
        QStringLiteral("               C.SITUACAO \"Situação\","),
        QStringLiteral("               SUBSTR(ORBEX_PEC.PKG_ORDEM_COMPRA_GADO__DESCRICAO_SITUACAO(C.SITUACAO), 1, 10) \"Descrição Situação\","),
        QStringLiteral("               C.CODIGO_EMPRESA \"Empresa\","),
        QStringLiteral("               C.ID_PROPRIEDADE_RURAL,"),
        QStringLiteral("               PR.DESCRICAO \"Propriedade Rural\","),
        QStringLiteral("               C.ID_ENTIDADE_ACESSOR,"),
        QStringLiteral("               C.ID_ENTIDADE_PROPRIETARIO,"),
        QStringLiteral("               C.QUANTIDADE_CAMINHAO \"Quantidade Caminhão\","),
        QStringLiteral("               C.DATA_EMBARQUE \"Data Embarque\","),
        QStringLiteral("               C.DATA_ABATE \"Data Abate\","),
        QStringLiteral("               C.PESAR_BALANCA \"Pesar Balança\","),
        QStringLiteral("               C.PESO_MORTO \"Peso Morto\","),
        QStringLiteral("               C.FUNRURAL_LIVRE \"Funrural\","),
        QStringLiteral("               C.OBSERVACAO \"Observação\","),
        QStringLiteral("               CI.DESCRICAO \"Cidade\","),
        QStringLiteral("               CI.UF,"),
        QStringLiteral("               C.ALIQUOTA_ICMS, C.REDUCAO_ICMS, C.VALOR_ICMS,"),
        QStringLiteral("               C.ALIQUOTA_FUNRURAL, C.VALOR_FUNRURAL,"),
        QStringLiteral("               C.PORCENTAGEM_COMISSAO, C.VALOR_COMISSAO,"),
        QStringLiteral("               C.KM_FRETE, C.VALOR_TOTAL_FRETE, C.TOTAL_PAUTA, C.CABECA,"),
        QStringLiteral("               C.ID_LINHA_PRODUCAO,"),
        QStringLiteral("               DECODE(C.TIPO_FRETE, 'C', 'F', 'P', 'C') TIPO_FRETE,"),
        QStringLiteral("               NVL(NF.QUANTIA_NOTAS, 0) QUANTIA_NOTAS,"),
        QStringLiteral("               NVL(CARC.QUANTIDADE_CARCACAS, 0) QUANTIDADE_CARCACAS,"),
        QStringLiteral("               C.COMPRA_TRANSFERENCIA,"),
        QStringLiteral("               NVL(ACT.ORDENS_COMPRA, 0) ORDENS_COMPRA,"),
        QStringLiteral("               NVL(VL.VL_LIQUIDO, 0) VL_LIQUIDO,"),
        QStringLiteral("               NVL(LT.QTD_LT_ABATE, 0) QTD_LT_ABATE,"),
        QStringLiteral("               NVL(ACT.IMPRESSA, 0) IMPRESSA,"),
        QStringLiteral("               NVL(ACT.CANCELADA, 0) CANCELADA,"),
        QStringLiteral("               C.PARTICIPA_PROGRAMA_BONUS,"),
        QStringLiteral("               C.CODIGO_INDICE"),
        QStringLiteral("          FROM OC"),
        QStringLiteral("          JOIN ORBEX_PEC.ORDEM_COMPRA_GADO C ON C.ID_ORDEM_COMPRA_GADO = OC.ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("          LEFT JOIN ORBEX_VEN.ENTIDADE A ON A.ID_ENTIDADE = C.ID_ENTIDADE_ACESSOR"),
        QStringLiteral("          LEFT JOIN ORBEX_VEN.ENTIDADE P ON P.ID_ENTIDADE = C.ID_ENTIDADE_PROPRIETARIO"),
        QStringLiteral("          LEFT JOIN ORBEX_PEC.PECUARISTA PC ON PC.ID_ENTIDADE = P.ID_ENTIDADE"),
        QStringLiteral("          LEFT JOIN ORBEX_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = C.ID_PROPRIEDADE_RURAL"),
        QStringLiteral("          LEFT JOIN ORBEX_PEC.PROPRIEDADE_RURAL_DISTANCIA D"),
        QStringLiteral("            ON D.ID_PROPRIEDADE_RURAL = C.ID_PROPRIEDADE_RURAL AND D.CODIGO_EMPRESA = C.CODIGO_EMPRESA"),
        QStringLiteral("          LEFT JOIN ORBEX_FIN.CEP CEP ON CEP.CEP = PR.CEP"),
        QStringLiteral("          LEFT JOIN ORBEX_FIN.CIDADE CI ON CI.CODIGO_CIDADE = CEP.CODIGO_CIDADE"),
        QStringLiteral("          LEFT JOIN (SELECT I.ID_ORDEM_COMPRA_GADO, ROUND(SUM(I.PESO_MEDIO * I.VALOR_ARROBA * I.QUANTIDADE), 2) VALOR_TOTAL_COMPRA"),
        QStringLiteral("                       FROM OC JOIN ORBEX_PEC.ITEM_ORDEM_COMPRA_GADO I ON I.ID_ORDEM_COMPRA_GADO = OC.ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("                      GROUP BY I.ID_ORDEM_COMPRA_GADO) IT ON IT.ID_ORDEM_COMPRA_GADO = C.ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("          LEFT JOIN (SELECT a.ID_ORDEM_COMPRA_GADO,"),
        QStringLiteral("                            COUNT(*) ORDENS_COMPRA,"),
        QStringLiteral("                            COUNT(CASE WHEN NE.USO_INTERNO = 'I' THEN 1 END) IMPRESSA,"),
        QStringLiteral("                            COUNT(CASE WHEN NE.SITUACAO = 'C' THEN 1 END) CANCELADA,"),
        QStringLiteral("                            SUM(CASE WHEN NVL(a.CANCELADO, 0) = 0"),
        QStringLiteral("                                      AND EXISTS (SELECT 1 FROM ORBEX_PEC.ACERTO_LOTE AL WHERE AL.ID_ACERTO = a.ID_ACERTO)"),
        QStringLiteral("                                      /*FILTRO2*/"),
        QStringLiteral("                                     THEN NVL(a.VALOR_BRUTO, 0) + NVL(a.VALOR_FUNRURAL, 0)"),
        QStringLiteral("                                        + NVL(a.VALOR_FUNDEPEC, 0) + NVL(a.VALOR_FUNDEINFRA, 0) END) VALOR_TOTAL_ACERTO"),
        QStringLiteral("                       FROM OC"),
        QStringLiteral("                       JOIN ORBEX_PEC.ACERTO a ON a.ID_ORDEM_COMPRA_GADO = OC.ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("                       LEFT JOIN ORBEX_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = a.SEQUENCIAL_NOTA_ENTRADA"),
        QStringLiteral("                      GROUP BY a.ID_ORDEM_COMPRA_GADO) ACT ON ACT.ID_ORDEM_COMPRA_GADO = C.ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("          LEFT JOIN (SELECT NFP.ID_ORDEM_COMPRA_GADO, COUNT(*) QUANTIA_NOTAS"),
        QStringLiteral("                       FROM OC JOIN ORBEX_PEC.NOTA_FISCAL_PRODUTOR NFP ON NFP.ID_ORDEM_COMPRA_GADO = OC.ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("                      GROUP BY NFP.ID_ORDEM_COMPRA_GADO) NF ON NF.ID_ORDEM_COMPRA_GADO = C.ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("          LEFT JOIN (SELECT L.ID_ORDEM_COMPRA_GADO, COUNT(*) QUANTIDADE_CARCACAS"),
        QStringLiteral("                       FROM OC"),
        QStringLiteral("                       JOIN ORBEX_PEC.LOTE_ABATE L ON L.ID_ORDEM_COMPRA_GADO = OC.ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("                       JOIN ORBEX_PEC.CARCACA_PESAGEM CP ON CP.ID_LOTE_ABATE = L.ID_LOTE_ABATE"),
        QStringLiteral("                      WHERE CP.MODIFICADO = 1"),
        QStringLiteral("                      GROUP BY L.ID_ORDEM_COMPRA_GADO) CARC ON CARC.ID_ORDEM_COMPRA_GADO = C.ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("          LEFT JOIN (SELECT L.ID_ORDEM_COMPRA_GADO, COUNT(*) QTD_LT_ABATE"),
        QStringLiteral("                       FROM OC JOIN ORBEX_PEC.LOTE_ABATE L ON L.ID_ORDEM_COMPRA_GADO = OC.ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("                      WHERE L.DATA_LIBERACAO_FAT IS NOT NULL"),
        QStringLiteral("                        AND EXISTS (SELECT 1 FROM ORBEX_PEC.ACERTO_LOTE AL WHERE AL.ID_LOTE_ABATE = L.ID_LOTE_ABATE)"),
        QStringLiteral("                        AND EXISTS (SELECT 1 FROM ORBEX_PEC.LOTE_ABATE_CURRAL LC WHERE LC.ID_LOTE_ABATE = L.ID_LOTE_ABATE)"),
        QStringLiteral("                      GROUP BY L.ID_ORDEM_COMPRA_GADO) LT ON LT.ID_ORDEM_COMPRA_GADO = C.ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("          LEFT JOIN (SELECT X.ID_ORDEM_COMPRA_GADO, SUM(AC.VALOR_LIQUIDO) VL_LIQUIDO"),
        QStringLiteral("                       FROM (SELECT DISTINCT L.ID_ORDEM_COMPRA_GADO, AL.ID_ACERTO"),
        QStringLiteral("                               FROM OC"),
        QStringLiteral("                               JOIN ORBEX_PEC.LOTE_ABATE L ON L.ID_ORDEM_COMPRA_GADO = OC.ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("                               JOIN ORBEX_PEC.ACERTO_LOTE AL ON AL.ID_LOTE_ABATE = L.ID_LOTE_ABATE) X"),
        QStringLiteral("                       JOIN ORBEX_PEC.ACERTO AC ON AC.ID_ACERTO = X.ID_ACERTO"),
        QStringLiteral("                      GROUP BY X.ID_ORDEM_COMPRA_GADO) VL ON VL.ID_ORDEM_COMPRA_GADO = C.ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("       ) V"),
        QStringLiteral("/* Clausula WHERE */"),
        QStringLiteral("/* Clausula ORDER BY */"),
        QStringLiteral("ORDER BY \"Número Ordem Compra\""),
    };
    return sql;
}

// Orders, oxen, cows and purchase value of the orders listed (the species criterion
// counts the items of that species only). The purchase unit is the company's.
QStringList faturamentoEntradaSqlTotalOrdemCompra() {
    // Passes false because the species is filtered on the items further down. The inner join to
    // the items then drops an order that has none of the chosen species, so the order count agrees
    // with the heads counted.
    QStringList sql = faturamentoEntradaSqlOrdensTotais(false);
    // The join gives one row per item, hence COUNT(DISTINCT): an order with 3 items counts once.
    // With a species chosen, an order of 10 head of it and 20 of another adds only the 10. When
    // the company buys by '@' the average weight is divided by 15 first: 300 at a price of 200 for
    // 10 head gives 20 * 200 * 10 = 40000. For another unit the divisor is 1. NVL turns the null
    // that SUM gives over no rows into 0.
    sql << QStringList{
        QStringLiteral("SELECT /*3320*/ COUNT(DISTINCT OC.ID_ORDEM_COMPRA_GADO) \"QUANTIDADE\","),
        QStringLiteral("       NVL(SUM(CASE WHEN E.SEXO = 'M' THEN I.QUANTIDADE END), 0) \"TOTAL BOI\","),
        QStringLiteral("       NVL(SUM(CASE WHEN E.SEXO = 'F' THEN I.QUANTIDADE END), 0) \"TOTAL VACA\","),
        QStringLiteral("       NVL(ROUND(SUM(I.PESO_MEDIO"),
        QStringLiteral("                     / CASE WHEN (SELECT ORBEX_PEC.PKG_PARAM_ORDEM_COMPRA_GADO__UNIDADE_COMPRA(:EMPRESA)) = '@'"),
        QStringLiteral("                            THEN 15 ELSE 1 END"),
        QStringLiteral("                     * I.VALOR_ARROBA * I.QUANTIDADE), 2), 0) \"TOTAL REAIS\""),
        QStringLiteral("  FROM OC"),
        QStringLiteral("  JOIN ORBEX_PEC.ITEM_ORDEM_COMPRA_GADO I ON I.ID_ORDEM_COMPRA_GADO = OC.ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("  JOIN ORBEX_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = I.ID_ESPECIE_GADO"),
        QStringLiteral(" WHERE (:ID_ESPECIE_GADO = 0 OR NVL(I.ID_ESPECIE_GADO, 0) = :ID_ESPECIE_GADO)"),
    };
    return sql;
}

// Purchase and settlement values of the orders listed. "/*FILTRO2*/" takes the
// settlement filter of the search panel.
QStringList faturamentoEntradaSqlTotalGeral() {
    // Passes true, so a chosen species selects whole orders: an order with one item of it enters
    // with the value of all its items, as its row in the list does.
    QStringList sql = faturamentoEntradaSqlOrdensTotais(true);
    // Both values are brought down to one row per order before the join, so neither multiplies the
    // other. Rounding happens per order, as in the list, so the total is the sum of the amounts
    // shown: two orders of 10.004 give 10.00 + 10.00 = 20.00, where rounding only the sum would
    // give 20.01. FILTRO2 extends a WHERE here but sees the same alias a as in the list, so one
    // filter text fits both.
    sql << QStringList{
        QStringLiteral("SELECT /*3320*/ NVL(SUM(IT.VALOR_TOTAL_COMPRA), 0) Valor_Total_Compra,"),
        QStringLiteral("       NVL(SUM(ACT.VALOR_TOTAL_ACERTO), 0) Valor_Total_Acerto"),
        QStringLiteral("  FROM OC"),
        QStringLiteral("  LEFT JOIN (SELECT I.ID_ORDEM_COMPRA_GADO, ROUND(SUM(I.PESO_MEDIO * I.VALOR_ARROBA * I.QUANTIDADE), 2) VALOR_TOTAL_COMPRA"),
        QStringLiteral("               FROM OC JOIN ORBEX_PEC.ITEM_ORDEM_COMPRA_GADO I ON I.ID_ORDEM_COMPRA_GADO = OC.ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("              GROUP BY I.ID_ORDEM_COMPRA_GADO) IT ON IT.ID_ORDEM_COMPRA_GADO = OC.ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("  LEFT JOIN (SELECT a.ID_ORDEM_COMPRA_GADO,"),
        QStringLiteral("                    SUM(NVL(a.VALOR_BRUTO, 0) + NVL(a.VALOR_FUNRURAL, 0)"),
        QStringLiteral("                        + NVL(a.VALOR_FUNDEPEC, 0) + NVL(a.VALOR_FUNDEINFRA, 0)) VALOR_TOTAL_ACERTO"),
        QStringLiteral("               FROM OC JOIN ORBEX_PEC.ACERTO a ON a.ID_ORDEM_COMPRA_GADO = OC.ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("              WHERE NVL(a.CANCELADO, 0) = 0"),
        QStringLiteral("                AND EXISTS (SELECT 1 FROM ORBEX_PEC.ACERTO_LOTE AL WHERE AL.ID_ACERTO = a.ID_ACERTO)"),
        QStringLiteral("                /*FILTRO2*/"),
        QStringLiteral("              GROUP BY a.ID_ORDEM_COMPRA_GADO) ACT ON ACT.ID_ORDEM_COMPRA_GADO = OC.ID_ORDEM_COMPRA_GADO"),
    };
    return sql;
}

}  // namespace

// Takes the counters the list loads for one order and tests them from the least advanced state
// onwards. The order of the tests matters, since a later one relies on the earlier ones having
// failed. The colours are those of the legend built in CriaComponentes.
ui::TColor CorDaOrdem(qint64 ordensCompra, double valorLiquido, qint64 lotesAbate, qint64 impressas,
                      qint64 canceladas) {
    // Black means pending: no settlement yet, or settlements with neither a net value nor a
    // released and settled lot. It must come first, because an order without settlements has 0 ==
    // 0 in the next test and would be shown as cancelled.
    if (ordensCompra == 0 || (valorLiquido == 0 && lotesAbate == 0)) return ui::clBlack;
    if (ordensCompra == canceladas) return kCorCanceladaDenegada;
    // Printed and cancelled settlements together account for the whole order: with 3 settlements,
    // 1 printed and 2 cancelled, 1 + 2 = 3 gives green.
    if (impressas + canceladas == ordensCompra) return ui::clGreen;
    // With 2 settlements and 1 printed the order is still blue. Green is reachable here because
    // one settlement can count as printed and cancelled at once: with 2 settlements, both printed
    // and 1 of them cancelled, the sum above is 3 and doesn't match, yet 2 printed equals 2.
    return ordensCompra != impressas ? ui::clBlue : ui::clGreen;
}

TF_FaturamentoEntrada::TF_FaturamentoEntrada(QWidget* owner)
    : TCF_OrdemCompra(owner, QStringLiteral("F_FaturamentoEntrada")),
      MainTableOld(db::Data_Base()),
      Q_TotalOrdemCompra(db::Data_Base()),
      Q_TotalOrdemCompraOld(db::Data_Base()),
      Q_TotalGeral(db::Data_Base()),
      Q_TotalGeralOld(db::Data_Base()),
      Q_Empresa(db::Data_Base()),
      Q_Parametros(db::Data_Base()),
      Q_ParametrosMateriais(db::Data_Base()) {
    // The window's own handlers, and the forms it opens while it is created, read the
    // global: it must point here before the create handler runs.
    F_FaturamentoEntrada = this;

    // The components come before the wiring below because CheckBox1 exists only once
    // CriaComponentes has created it.
    CriaConsultas();
    CriaComponentes();

    // The handlers capture this, so they are valid only while the window lives. A double click on
    // the grid shares the handler of the detail button and reaches it even when that button is
    // disabled, which is why B_AlteraClick checks the row again.
    MainTable.AfterScroll = [this](db::DataSet& d) { MainTableAfterScroll(d); };
    Q_TotalOrdemCompra.AfterOpen = [this](db::DataSet& d) { Q_TotalOrdemCompraAfterOpen(d); };
    Q_TotalGeral.AfterOpen = [this](db::DataSet& d) { Q_TotalGeralAfterOpen(d); };
    DBLookupComboBox1->OnCloseUp = [this](ui::TObject* s) { DBLookupComboBox1CloseUp(s); };
    CheckBox1->OnClick = [this](ui::TObject* s) { CheckBox1Click(s); };
    B_Pesquisa_Principal->OnClick = [this](ui::TObject* s) { B_Pesquisa_PrincipalClick(s); };
    DBGrid1->OnDblClick = [this](ui::TObject* s) { B_AlteraClick(s); };
    DBGrid1->OnTitleClick = [this](ui::TColumn* c) { DBGrid1TitleClick(c); };
    DBGrid1->OnDrawColumnCell = [this](ui::TObject* s, ui::TColumn& c, ui::TGridDrawState st, ui::TCellStyle& cs) {
        DBGrid1DrawColumnCell(s, c, st, cs);
    };
}

// Keeps each searchable statement twice. The query with the Old suffix holds the text with its
// filter markers intact, and the one that is opened gets a copy. Whatever is put in place of a
// marker in the copy can then be undone by copying the text again.
void TF_FaturamentoEntrada::CriaConsultas() {
    MainTableOld.Name = QStringLiteral("MainTableOld");
    MainTableOld.SQL = faturamentoEntradaSqlLista();
    MainTable.SQL = MainTableOld.SQL;
    // Until the first search the list names no company: the base's showing opens it empty.
    db::Params& parametros = MainTable.GetParams();
    // With no value for :EMPRESA the comparison with CODIGO_EMPRESA is null and no row qualifies.
    // The date parameters are set through the date-time setter even though they carry no value,
    // because the SQL passes them to TRUNC, which accepts numbers as well as dates.
    for (int i = 0; i < parametros.Count(); ++i) {
        db::Param& parametro = parametros.Items(i);
        if (parametro.Name().startsWith(QStringLiteral("DATA_"), Qt::CaseInsensitive))
            parametro.SetAsDateTime({});
        else
            parametro.Clear();
    }

    // The two totals follow the same pairing as the list: the text goes into the Old query first
    // and is copied from there.
    Q_TotalOrdemCompra.Name = QStringLiteral("Q_TotalOrdemCompra");
    Q_TotalOrdemCompraOld.Name = QStringLiteral("Q_TotalOrdemCompraOld");
    Q_TotalOrdemCompraOld.SQL = faturamentoEntradaSqlTotalOrdemCompra();
    Q_TotalOrdemCompra.SQL = Q_TotalOrdemCompraOld.SQL;
    Q_TotalGeral.Name = QStringLiteral("Q_TotalGeral");
    Q_TotalGeralOld.Name = QStringLiteral("Q_TotalGeralOld");
    Q_TotalGeralOld.SQL = faturamentoEntradaSqlTotalGeral();
    Q_TotalGeral.SQL = Q_TotalGeralOld.SQL;

    // Offers only companies for which the permission function returns 1 for the session. The
    // format '09' reserves a place for the sign, so company 3 reads "( 03) " followed by its name.
    // ORDER BY picks up the alias, which is this built text, so the list is sorted by the code in
    // front and not by the bare name.
    Q_Empresa.Name = QStringLiteral("Q_Empresa");
    Q_Empresa.SQL = {
        QStringLiteral("SELECT /*3320*/ codigo_empresa,"),
        QStringLiteral("       '('||to_char(codigo_empresa,'09')||') '||razao_social razao_social,"),
        QStringLiteral("       uf"),
        QStringLiteral("  FROM orbex_fis.empresa"),
        QStringLiteral(" WHERE orbex.permissao_empresa(empresa.codigo_empresa) = 1"),
        QStringLiteral(" ORDER BY razao_social"),
    };
    Q_Parametros.Name = QStringLiteral("Q_Parametros");
    Q_Parametros.SQL = {
        QStringLiteral("SELECT /*3320*/ *"),
        QStringLiteral("  FROM ORBEX_PEC.PARAMETROS"),
        QStringLiteral(" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"),
    };
    // The NVLs cover empty columns of an existing row; a company without a row in the table still
    // gives an empty result. The DECODE folds an empty default and 'SD' into 'OC' and passes other
    // values through, so a reader of DEVOLUCAO_FINANCEIRA_DEFAULT never meets 'SD'.
    Q_ParametrosMateriais.Name = QStringLiteral("Q_ParametrosMateriais");
    Q_ParametrosMateriais.SQL = {
        QStringLiteral("SELECT /*3320*/ NVL(ABATIMENTO_TITULO_DEVOLUCAO, 0) ABATIMENTO_TITULO_DEVOLUCAO,"),
        QStringLiteral("       NVL(GERA_ADIANTAMENTO_DEVOLUCAO, 0) GERA_ADIANTAMENTO_DEVOLUCAO,"),
        QStringLiteral("       NVL(GERAR_TITULO_RECEBER, 0) GERAR_TITULO_RECEBER,"),
        QStringLiteral("       DECODE(NVL(DEVOLUCAO_MT_PRIMA_DEFAULT, 'SD'), 'SD', 'OC',"),
        QStringLiteral("              DEVOLUCAO_MT_PRIMA_DEFAULT) DEVOLUCAO_FINANCEIRA_DEFAULT"),
        QStringLiteral("  FROM ORBEX_MAT.PARAMETRO_MATERIAIS"),
        QStringLiteral(" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"),
    };
}

// Adapts the controls inherited from the base form and adds those that only this window has. It
// runs inside the constructor, before any data is open.
void TF_FaturamentoEntrada::CriaComponentes() {
    SetCaption(QStringLiteral("Faturamento de Entrada"));

    B_Novo->SetVisible(false);
    B_Exclui->SetVisible(false);
    B_Altera->SetCaption(QStringLiteral("&Detalhe"));
    B_Altera->SetHint(QStringLiteral("Detalhe do faturamento da ordem de compra"));
    B_Pesquisa_Principal->SetVisible(true);
    B_Pesquisa_Principal->SetHint(QStringLiteral("Pesquisa as ordens de compra"));
    B_Print->SetCaption(QStringLiteral("&Carcaças"));
    B_Print->SetHint(QStringLiteral("Consulta a classificação das carcaças da ordem de compra"));
    // Stays disabled until MainTableAfterScroll finds an order with carcasses to consult.
    B_Print->SetEnabled(false);
    Novo1->SetVisible(false);
    Exclui1->SetVisible(false);
    Imprime1->SetVisible(false);

    // The key field ties the chosen text to CODIGO_EMPRESA, so the value FormShow sets here has to
    // be a company code.
    DBLookupComboBox1->SetListSource(&DS_Empresa);
    DBLookupComboBox1->SetKeyField(QStringLiteral("CODIGO_EMPRESA"));
    DBLookupComboBox1->SetListField(QStringLiteral("RAZAO_SOCIAL"));
    // Lists every released order, those without producer invoices too.
    CheckBox1 = new ui::TCheckBox(Panel2, QStringLiteral("CheckBox1"));
    CheckBox1->SetBounds(496, 12, 150, 17);
    CheckBox1->SetCaption(QStringLiteral("Visualizar Todos"));

    DBGrid1->SetReadOnly(true);
    // Column names are the quoted aliases of faturamentoEntradaSqlLista, accents and spaces
    // included. Renaming an alias there means renaming it here and in MainTableAfterOpen.
    DBGrid1->AddColumn(QStringLiteral("Número Ordem Compra"), QStringLiteral("Nº OC"), 64)
        ->SetDisplayFormat(QStringLiteral("0"));
    DBGrid1->AddColumn(QStringLiteral("Data"), {}, 78);
    DBGrid1->AddColumn(QStringLiteral("Pecuarista"), {}, 250);
    DBGrid1->AddColumn(QStringLiteral("Comprador"), {}, 96);
    DBGrid1->AddColumn(QStringLiteral("Valor Total Compra"), {}, 130)->SetColor(14286847);
    DBGrid1->AddColumn(QStringLiteral("Valor Total Acerto"), {}, 130)->SetColor(14803455);

    // The head counts come from one totals query and the money values below from the other. With a
    // species chosen they differ in scope: the counts cover the items of that species, the values
    // the whole orders.
    DBText1->SetDataSource(&DS_TotalOrdemCompra);
    DBText1->SetDataField(QStringLiteral("QUANTIDADE"));
    DBText2->SetDataSource(&DS_TotalOrdemCompra);
    DBText2->SetDataField(QStringLiteral("TOTAL BOI"));
    DBText3->SetDataSource(&DS_TotalOrdemCompra);
    DBText3->SetDataField(QStringLiteral("TOTAL VACA"));
    Label6->SetCaption(QStringLiteral("Valor Total Compra"));
    DBText4->SetDataSource(&DS_TotalGeral);
    DBText4->SetDataField(QStringLiteral("VALOR_TOTAL_COMPRA"));
    Label7 = new ui::TLabel(Panel1, QStringLiteral("Label7"));
    Label7->SetBounds(260, 40, 0, 13);
    Label7->SetCaption(QStringLiteral("Valor Total Acerto"));
    DBText5 = new ui::TDBText(Panel1, QStringLiteral("DBText5"));
    DBText5->SetAutoSize(false);
    DBText5->SetBounds(380, 39, 110, 16);
    DBText5->SetAlignment(ui::taRightJustify);
    DBText5->SetFontStyle(ui::fsBold);
    DBText5->SetFontColor(ui::clNavy);
    DBText5->SetDataSource(&DS_TotalGeral);
    DBText5->SetDataField(QStringLiteral("VALOR_TOTAL_ACERTO"));

    // What the colour of an order's row tells.
    GroupBox1 = new ui::TGroupBox(Panel4, QStringLiteral("GroupBox1"));
    GroupBox1->SetBounds(540, 0, 260, 66);
    GroupBox1->SetAlign(ui::alRight);
    GroupBox1->SetCaption(QStringLiteral("Legenda"));
    // Builds one legend entry, written in the very colour it explains. The group box owns the
    // labels.
    auto legenda = [this](const QString& nome, const QString& caption, ui::TColor cor, int left, int top) {
        auto* label = new ui::TLabel(GroupBox1, nome);
        label->SetBounds(left, top, 0, 13);
        label->SetCaption(caption);
        label->SetFontColor(cor);
        label->SetFontStyle(ui::fsBold);
        return label;
    };
    // These four colours are the ones CorDaOrdem can return; a state added or recoloured there
    // needs its entry changed here.
    Label8 = legenda(QStringLiteral("Label8"), QStringLiteral("Pendente"), ui::clBlack, 12, 22);
    Label9 = legenda(QStringLiteral("Label9"), QStringLiteral("Faturada"), ui::clBlue, 12, 42);
    Label10 = legenda(QStringLiteral("Label10"), QStringLiteral("Impressa"), ui::clGreen, 110, 22);
    Label11 = legenda(QStringLiteral("Label11"), QStringLiteral("Cancelada/Denegada"), kCorCanceladaDenegada, 110, 42);
}

// The search panel is created here and not on first use, because FormShow fills its queries and
// dates and clicks its button. The global is set to the same object for code that reaches the
// panel through it.
void TF_FaturamentoEntrada::FormCreate(ui::TObject* Sender) {
    TCF_OrdemCompra::FormCreate(Sender);
    pesquisa_ = ui::Create<TF_FaturamentoPesquisa>(this);
    F_FaturamentoPesquisa = pesquisa_;
}

// Prepares everything a search needs and then runs the first one. The order counts: the company
// list is opened before a company is chosen, the company is chosen before its parameters are read,
// and the panel's lists and dates are filled before its button is clicked.
void TF_FaturamentoEntrada::FormShow(ui::TObject* Sender) {
    TCF_OrdemCompra::FormShow(Sender);

    // Closing first makes Open run the query again, so a window shown a second time picks up
    // changed permissions.
    Q_Empresa.Close();
    Q_Empresa.Open();
    DBLookupComboBox1->SetKeyValue(EmpresaAtual());
    // A session company the user may not work for leaves the first one the user may.
    if (DBLookupComboBox1->Text().isEmpty() && !Q_Empresa.IsEmpty())
        DBLookupComboBox1->SetKeyValue(Q_Empresa.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());

    AbreParametros();

    // The type codes go in while the query is closed, so that Open runs with them.
    pesquisa_->Q_Tipo_Entidade.Close();
    pesquisa_->Q_Tipo_Entidade.ParamByName(QStringLiteral("CODIGO_TIPO_ASSESSOR")).SetAsInteger(6);
    pesquisa_->Q_Tipo_Entidade.ParamByName(QStringLiteral("CODIGO_TIPO_PECUARISTA")).SetAsInteger(5);
    pesquisa_->Q_Tipo_Entidade.Open();
    pesquisa_->Q_EspecieGado.Close();
    pesquisa_->Q_EspecieGado.Open();
    // Both ends start at today. As the SQL runs up to the start of the day after the end date,
    // this covers the whole current day.
    pesquisa_->AdrockDateTimeEdit1->SetDate(QDate::currentDate());
    pesquisa_->AdrockDateTimeEdit2->SetDate(QDate::currentDate());

    // Runs the first search, replacing the empty list that the base's showing opened.
    pesquisa_->SpeedButton1->Click();
    form = QStringLiteral("F");
}

// The base handler runs while the search panel still exists; the panel is freed after it, if there
// is one.
void TF_FaturamentoEntrada::FormDestroy(ui::TObject* Sender) {
    TCF_OrdemCompra::FormDestroy(Sender);
    if (pesquisa_) pesquisa_->Free();
    // Screens test the global before using it; it must not outlive the window.
    if (F_FaturamentoEntrada == this) F_FaturamentoEntrada = nullptr;
}

// Empty until FormCreate has made the panel.
TF_FaturamentoPesquisa* TF_FaturamentoEntrada::Pesquisa() const { return pesquisa_.data(); }

// Reloads both parameter sets for the company of Q_Empresa's current row, so that query must
// already be open. If the user may work for no company, an empty value is passed; a comparison
// with null matches no row, and both sets come out empty.
void TF_FaturamentoEntrada::AbreParametros() {
    const QVariant empresa = Q_Empresa.IsEmpty() ? QVariant()
                                                 : Q_Empresa.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value();
    Q_Parametros.Close();
    Q_Parametros.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(empresa);
    Q_Parametros.Open();
    Q_ParametrosMateriais.Close();
    Q_ParametrosMateriais.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(empresa);
    Q_ParametrosMateriais.Open();
}

// Sets the number formats each time the list is opened, after the base's own handling. The names
// are decoded as UTF-8 because several carry accents and must equal the aliases of the list's SQL
// exactly.
void TF_FaturamentoEntrada::MainTableAfterOpen(db::DataSet& DataSet) {
    TCF_OrdemCompra::MainTableAfterOpen(DataSet);
    for (const char* campo : {"Distância Terra", "Distância Asfalto", "Distância Total", "Valor Total Compra",
                              "Valor Total Acerto", "ALIQUOTA_ICMS", "REDUCAO_ICMS", "VALOR_ICMS", "VALOR_FUNRURAL",
                              "ALIQUOTA_FUNRURAL", "KM_FRETE", "VALOR_TOTAL_FRETE", "TOTAL_PAUTA", "CABECA"})
        DataSet.FieldByName(QString::fromUtf8(campo)).DisplayFormat = QStringLiteral("##,###,##0.00");
    // Codes read as the plant writes them, without thousands separators.
    for (const char* campo : {"Número Ordem Compra", "Código Assessor", "Código Pecuarista", "ID_PROPRIEDADE_RURAL"})
        DataSet.FieldByName(QString::fromUtf8(campo)).DisplayFormat = QStringLiteral("0");
}

// Runs whenever the current row changes and sets the buttons and their menu items together, so
// that a menu item doesn't offer what its button refuses.
void TF_FaturamentoEntrada::MainTableAfterScroll(db::DataSet& DataSet) {
    // Without a current row there are no fields to read, so everything is disabled and the method
    // stops before the query below.
    if (!DataSet.Active() || DataSet.IsEmpty()) {
        B_Altera->SetEnabled(false);
        Altera1->SetEnabled(false);
        B_Print->SetEnabled(false);
        Imprime1->SetEnabled(false);
        return;
    }
    // Asks the table itself and not the counter loaded with the list, at the cost of one small
    // query per row visited. The detail is offered only for an order with at least one producer
    // invoice.
    db::Query notas(db::Data_Base());
    notas.SQL = {
        QStringLiteral("select id_nota_fiscal_produtor from orbex_pec.nota_fiscal_produtor"),
        QStringLiteral(" where id_ordem_compra_gado = :id_ordem_compra_gado"),
    };
    notas.ParamByName(QStringLiteral("id_ordem_compra_gado"))
        .SetValue(DataSet.FieldByName(QStringLiteral("Número Ordem Compra")).Value());
    notas.Open();
    const bool temNotaProdutor = !notas.IsEmpty();
    B_Altera->SetEnabled(temNotaProdutor);
    Altera1->SetEnabled(temNotaProdutor);
    // The counter covers only carcass rows with MODIFICADO = 1, so an order whose carcasses all
    // lack that mark leaves the button disabled.
    B_Print->SetEnabled(DataSet.FieldByName(QStringLiteral("QUANTIDADE_CARCACAS")).AsInteger() > 0);
    Imprime1->SetEnabled(B_Print->Enabled());
}

void TF_FaturamentoEntrada::Q_TotalOrdemCompraAfterOpen(db::DataSet& DataSet) {
    DataSet.FieldByName(QStringLiteral("TOTAL REAIS")).DisplayFormat = QStringLiteral("##,###,##0.00");
}

// Both sums pass through NVL in the SQL, so a search without orders shows 0.00 and not a blank;
// 1234567.5 is shown with grouping and two decimals.
void TF_FaturamentoEntrada::Q_TotalGeralAfterOpen(db::DataSet& DataSet) {
    DataSet.FieldByName(QStringLiteral("Valor_Total_Compra")).DisplayFormat = QStringLiteral("##,###,##0.00");
    DataSet.FieldByName(QStringLiteral("Valor_Total_Acerto")).DisplayFormat = QStringLiteral("##,###,##0.00");
}

void TF_FaturamentoEntrada::DBLookupComboBox1CloseUp(ui::TObject*) {
    // The session's current company stays as it was: only this list changes.
    pesquisa_->SpeedButton1->Click();
    // The parameter sets belong to a company, so they are read again after a change; otherwise
    // those of the previous one would stay open.
    AbreParametros();
}

// Ticking the box filters nothing by itself: the list changes only through a new search.
void TF_FaturamentoEntrada::CheckBox1Click(ui::TObject*) { pesquisa_->SpeedButton1->Click(); }

// Opens the billing detail for the current order. The base handler runs first, and the tests after
// it decide whether there is anything to open.
void TF_FaturamentoEntrada::B_AlteraClick(ui::TObject* Sender) {
    TCF_OrdemCompra::B_AlteraClick(Sender);
    if (!MainTable.Active() || MainTable.IsEmpty()) return;
    // SITUACAO_OC is 'C' when the list counted at least one producer invoice for the order and 'R'
    // otherwise. The double click depends on this test, because it doesn't go through the button's
    // enabled state.
    if (MainTable.FieldByName(QStringLiteral("SITUACAO_OC")).AsString() != QLatin1String("C")) return;
    F_FaturamentoDetalhe = ui::Create<TF_FaturamentoDetalhe>(nullptr);
    // The global is emptied before the form is freed, so code that runs during the freeing and
    // tests the global finds null and not a form half destroyed. The null test covers a detail
    // that is already gone.
    auto libera = [] {
        TF_FaturamentoDetalhe* detalhe = F_FaturamentoDetalhe;
        F_FaturamentoDetalhe = nullptr;
        if (detalhe != nullptr) detalhe->Free();
    };
    // The clean-up is handed over together with the call, so the form is not freed here while it
    // may still be showing.
    forms::ExecutaEDepois([] { F_FaturamentoDetalhe->ShowModal(); }, libera);
}

// Shows the carcass consultation modally and frees it before returning, so each click starts with
// a new form.
void TF_FaturamentoEntrada::B_PrintClick(ui::TObject* Sender) {
    TCF_OrdemCompra::B_PrintClick(Sender);
    F_ConsultaCarcacas = ui::Create<TF_ConsultaCarcacas>(this);
    // Called on both ways out below: after a normal close, and in the catch block before the
    // exception is passed on. Without the second call a failure in ShowModal would leave the
    // global pointing to a form no longer in use.
    auto libera = [] {
        TF_ConsultaCarcacas* consulta = F_ConsultaCarcacas;
        F_ConsultaCarcacas = nullptr;
        consulta->Free();
    };
    try {
        F_ConsultaCarcacas->ShowModal();
    } catch (...) {
        libera();
        throw;
    }
    libera();
}

void TF_FaturamentoEntrada::B_Pesquisa_PrincipalClick(ui::TObject*) {
    // Beside the window, so that the list stays in sight while the criteria change.
    const QRect janela = frameGeometry();
    // QRect's right() is the last pixel inside the rectangle, hence the + 1 to start just outside
    // it.
    QPoint posicao(janela.right() + 1, janela.top());
    if (QScreen* tela = screen()) {
        const QRect area = tela->availableGeometry();
        // Falls back to the left side when the panel would pass the screen's edge. With a window
        // from 500 to 1799, a panel 300 wide and a screen ending at 1919, 1800 + 300 = 2100 is too
        // far, so the panel goes to 500 - 300 - 1 = 199. The max keeps it from starting left of
        // the screen, even if it then covers part of the window.
        if (posicao.x() + pesquisa_->Width() > area.right())
            posicao.setX(std::max(area.left(), janela.left() - pesquisa_->Width() - 1));
    }
    pesquisa_->move(posicao);
    pesquisa_->Show();
}

void TF_FaturamentoEntrada::DBGrid1TitleClick(ui::TColumn* Column) { CliqueTitulo(Column); }

// Chooses only the font colour of a cell. It is called for each cell drawn, so it should stay
// cheap: it reads fields already loaded with the list and runs no query.
void TF_FaturamentoEntrada::DBGrid1DrawColumnCell(ui::TObject*, ui::TColumn&, ui::TGridDrawState State,
                                                  ui::TCellStyle& Style) {
    if (!MainTable.Active() || MainTable.IsEmpty()) return;
    // The focused cell is written in white whatever the order's state, so the state colour has to
    // be read from the other cells of the row.
    if ((State & ui::gdFocused) != 0) {
        Style.FontColor = ui::clWhite;
        return;
    }
    // The values are passed in the order of CorDaOrdem's parameters. Four of them are counts that
    // would convert into each other silently, so a swap here would compile and only show as wrong
    // colours.
    Style.FontColor = CorDaOrdem(MainTable.FieldByName(QStringLiteral("ORDENS_COMPRA")).AsInteger(),
                                 MainTable.FieldByName(QStringLiteral("VL_LIQUIDO")).AsFloat(),
                                 MainTable.FieldByName(QStringLiteral("QTD_LT_ABATE")).AsInteger(),
                                 MainTable.FieldByName(QStringLiteral("IMPRESSA")).AsInteger(),
                                 MainTable.FieldByName(QStringLiteral("CANCELADA")).AsInteger());
}
