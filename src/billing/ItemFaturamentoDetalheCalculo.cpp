#include "src/billing/ItemFaturamentoDetalheCalculo.h"

#include <cmath>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"

#include "src/frame/Rotinas.h"
#include "src/frame/U_ORBEX.h"

double AliquotaFunruralAcerto(const EntradaAliquotaFunrural& entrada) {
    double aliquota = 0;
    if (entrada.utilizaAliquotaDesconto != 0)
        aliquota = entrada.aliquotaCadastro;
    else if (entrada.tipoEntidade != QLatin1String("F"))
        aliquota = 0;
    else if (entrada.situacaoAcerto == QLatin1String("N"))
        aliquota = entrada.aliquotaCadastro;
    else
        aliquota = entrada.aliquotaAcerto;
    return entrada.funruralLivre == 1 ? 0 : aliquota;
}

double AliquotaFunruralCadastro(db::Database& base, const QVariant& empresa, const QVariant& codigoEntidade) {
    db::Query q(base);
    q.SQL = {
        QStringLiteral("SELECT /*PRG# 3321*/ CASE WHEN NVL(P.INCIDENCIA_FUNRURAL, 'R') = 'R'"),
        QStringLiteral("            THEN CASE WHEN E.TIPO_ENTIDADE = 'F' THEN PA.FUNRURAL_PESSOA_FISICA ELSE PA.FUNRURAL_PESSOA_JURIDICA END"),
        QStringLiteral("            ELSE NVL(P.ALIQUOTA_FUNRURAL, 0) END ALIQUOTA"),
        QStringLiteral("  FROM ORBEX_PEC.PARAMETROS PA, ORBEX_PEC.PECUARISTA P, ORBEX_VEN.ENTIDADE E"),
        QStringLiteral(" WHERE PA.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
        QStringLiteral("   AND P.ID_ENTIDADE = E.ID_ENTIDADE"),
        QStringLiteral("   AND E.CODIGO_ENTIDADE = :CODIGO_ENTIDADE"),
    };
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(empresa);
    q.ParamByName(QStringLiteral("CODIGO_ENTIDADE")).SetValue(codigoEntidade);
    q.Open();
    return q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("ALIQUOTA")).AsFloat();
}

// The batches of the settlement and the chosen one, each with its order's weight kind,
// exemption and the ICMS advance A that enters the exempt gross-up and the items.
// The order comes from the batch: a new settlement is not stored yet when its first
// batch is calculated. The bonus base takes only the batch being added (when the
// settlement does not hold it yet) and only the invoice's species.
static QStringList sqlLotesDoAcerto(bool soLoteNovo = false) {
    return {
        QStringLiteral("WITH LOTES AS ("),
        QStringLiteral("  SELECT L.ID_LOTE_ABATE, OC.ID_ORDEM_COMPRA_GADO, NVL(OC.FUNRURAL_LIVRE, 0) LIVRE,"),
        QStringLiteral("         CASE WHEN NVL(OC.PESO_MORTO, 0) = 0 THEN 'V' ELSE 'M' END TIPO_PESO,"),
        QStringLiteral("         CASE WHEN ORBEX_PEC.PKG_ACERTO__IMPRIME_DESPESAS_ACESSORIAS(OC.ID_ORDEM_COMPRA_GADO) <> 0"),
        QStringLiteral("              THEN NVL(:ADIANTAMENTO_ICMS, 0) ELSE 0 END A"),
        QStringLiteral("    FROM ORBEX_PEC.LOTE_ABATE L"),
        QStringLiteral("    JOIN ORBEX_PEC.ORDEM_COMPRA_GADO OC ON OC.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO"),
        soLoteNovo ? QStringLiteral("   WHERE L.ID_LOTE_ABATE = :ID_LOTE_ABATE AND L.ID_LOTE_ABATE NOT IN"
                                    " (SELECT AL.ID_LOTE_ABATE FROM ORBEX_PEC.ACERTO_LOTE AL WHERE AL.ID_ACERTO = :ID_ACERTO)),")
                   : QStringLiteral("   WHERE L.ID_LOTE_ABATE IN (SELECT AL.ID_LOTE_ABATE FROM ORBEX_PEC.ACERTO_LOTE AL"
                                    " WHERE AL.ID_ACERTO = :ID_ACERTO) OR L.ID_LOTE_ABATE = :ID_LOTE_ABATE),"),
        // Every price row of those batches with its unit-aware value (an arroba is 15 kg).
        QStringLiteral("PRECOS AS ("),
        QStringLiteral("  SELECT LO.ID_LOTE_ABATE, LO.LIVRE, LO.A, P.QUANTIDADE, P.QUANTIDADE_ACERTO, P.VALOR_UNITARIO,"),
        soLoteNovo ? QStringLiteral("         P.ID_ESPECIE_GADO_NOTA ESPECIE,")
                   : QStringLiteral("         NVL(P.ID_ESPECIE_GADO_NOTA, CP.ID_ESPECIE_GADO) ESPECIE,"),
        QStringLiteral("         CASE WHEN ORBEX_PEC.PKG_PARAM_ORDEM_COMPRA_GADO__UNIDADE_COMPRA(:CODIGO_EMPRESA) = '@'"),
        QStringLiteral("              THEN NVL(P.VALOR_UNITARIO, 0) * NVL(P.PESO_LIQUIDO, 0) / 15"),
        QStringLiteral("              ELSE NVL(P.VALOR_UNITARIO, 0) * NVL(P.PESO_LIQUIDO, 0) END VALOR"),
        QStringLiteral("    FROM LOTES LO"),
        QStringLiteral("    JOIN ORBEX_PEC.LOTE_ABATE_PRECO P ON P.ID_LOTE_ABATE = LO.ID_LOTE_ABATE AND P.TIPO_PESO = LO.TIPO_PESO"),
        QStringLiteral("    LEFT JOIN ORBEX_PEC.CLASSIFICACAO_PESAGEM CP ON CP.ID_CLASSIFICACAO_PESAGEM = P.ID_CLASSIFICACAO_PESAGEM"),
        QStringLiteral("   WHERE P.PESO > 0)"),
    };
}

// Member 1 of the sub-total up to its items with the expense spread.
static QStringList sqlItensMembro1(bool soLoteNovo) {
    QStringList sql = sqlLotesDoAcerto(soLoteNovo);
    sql << QStringList{
        QStringLiteral(", PARAMETROS_CALCULO AS ("),
        QStringLiteral("  SELECT NVL(:ALIQUOTA_FUNRURAL, 0) ALIQUOTA,"),
        QStringLiteral("         CAST(:UF AS VARCHAR) UF, NVL(:QUANTIDADE_ITEM, 0) QUANTIDADE_ITEM,"),
        QStringLiteral("         (SELECT E.CODIGO_REGIAO_UF FROM ORBEX_MAT.ESTADO E WHERE E.UF = CAST(:UF AS VARCHAR)) REGIAO FROM DUAL),"),
        // Member 1, per species and batch: the exempt order's value grossed up by the
        // rate (outside SP with the ICMS advance inside the gross-up).
        QStringLiteral("ESPECIE_LOTE AS ("),
        QStringLiteral("  SELECT PR.ID_LOTE_ABATE, PR.ESPECIE, MAX(PR.LIVRE) LIVRE, MAX(PR.A) A,"),
        QStringLiteral("         SUM(PR.QUANTIDADE) QUANTIDADE_ABATIDA, SUM(PR.QUANTIDADE_ACERTO) QUANTIDADE,"),
        QStringLiteral("         CASE WHEN MAX(PR.LIVRE) = 1 AND MAX(PC.UF) = 'SP' THEN SUM(PR.VALOR) / (100 - MAX(PC.ALIQUOTA)) * 100"),
        QStringLiteral("              WHEN MAX(PR.LIVRE) = 1 THEN (SUM(PR.VALOR) + MAX(PR.A)) / (100 - MAX(PC.ALIQUOTA)) * 100 - MAX(PR.A)"),
        QStringLiteral("              ELSE SUM(PR.VALOR) END SUBTOTAL"),
        QStringLiteral("    FROM PRECOS PR, PARAMETROS_CALCULO PC"),
        QStringLiteral("   GROUP BY PR.ID_LOTE_ABATE, PR.ESPECIE),"),
        // Heads and unit value by the batch's state (whole or the rest of a partial one).
        QStringLiteral("ITENS AS ("),
        QStringLiteral("  SELECT EL.*,"),
        QStringLiteral("         CASE WHEN :SITUACAO = 1 THEN EL.QUANTIDADE ELSE EL.QUANTIDADE_ABATIDA - EL.QUANTIDADE END CABECAS,"),
        QStringLiteral("         CASE WHEN EL.QUANTIDADE = 0 THEN 0"),
        QStringLiteral("              WHEN :SITUACAO = 1 THEN EL.SUBTOTAL / EL.QUANTIDADE"),
        QStringLiteral("              WHEN EL.QUANTIDADE_ABATIDA - EL.QUANTIDADE <> 0 THEN EL.SUBTOTAL / (EL.QUANTIDADE_ABATIDA - EL.QUANTIDADE)"),
        QStringLiteral("              ELSE 0 END UNITARIO"),
        QStringLiteral("    FROM ESPECIE_LOTE EL),"),
        // The expense deduction spread over the items in proportion to their values.
        QStringLiteral("ITENS_DESPESA AS ("),
        QStringLiteral("  SELECT I.*, I.CABECAS * I.UNITARIO"),
        QStringLiteral("         - CASE WHEN SUM(I.CABECAS * I.UNITARIO) OVER () = 0 THEN 0"),
        QStringLiteral("                ELSE I.CABECAS * I.UNITARIO / SUM(I.CABECAS * I.UNITARIO) OVER () * NVL(:DESPESA, 0) END VALOR_ITEM"),
        QStringLiteral("    FROM ITENS I),"),
        // Per species: each item carries its share X of the ICMS advance (none for the
        // company's own region) and loses the Funrural F (none when exempt).
    };
    return sql;
}

QStringList SqlCalculaSubTotal() {
    QStringList sql = sqlItensMembro1(false);
    sql << QStringList{
        QStringLiteral("INCENTIVO_CALCULO AS (SELECT NVL(:VALOR_INCENTIVO, 0) INCENTIVO FROM DUAL),"),
        QStringLiteral("POR_ESPECIE AS ("),
        QStringLiteral("  SELECT T.ESPECIE,"),
        QStringLiteral("         ROUND(SUM((T.VALOR_ITEM + T.X) - (T.VALOR_ITEM + T.X) * T.F / 100), 2) SUBTOTAL,"),
        QStringLiteral("         ROUND(SUM(T.VALOR_ITEM - T.VALOR_ITEM * T.F / 100), 2) SUBTOTAL_SEM_ADIANTA,"),
        QStringLiteral("         ROUND(SUM(T.VALOR_ITEM + T.X), 2) SUBTOTAL_SEM_FUNRURAL,"),
        QStringLiteral("         SUM(T.QUANTIDADE_ABATIDA) CABECAS_LOTE, SUM(T.CABECAS) CABECAS_NOTA"),
        QStringLiteral("    FROM (SELECT ID.*,"),
        QStringLiteral("                 CASE WHEN NVL(PC.REGIAO, ' ') = 'DE' OR PC.QUANTIDADE_ITEM = 0 THEN 0"),
        QStringLiteral("                      ELSE ID.A / PC.QUANTIDADE_ITEM END X,"),
        QStringLiteral("                 CASE WHEN ID.LIVRE = 1 THEN 0 ELSE PC.ALIQUOTA END F"),
        QStringLiteral("            FROM ITENS_DESPESA ID, PARAMETROS_CALCULO PC) T"),
        QStringLiteral("   GROUP BY T.ESPECIE),"),
        // Member 3 (items grouped by unit value): values rounded per species, batch and
        // unit value, the Funrural per species and batch.
        QStringLiteral("POR_VALOR_UNITARIO AS ("),
        QStringLiteral("  SELECT PR.ID_LOTE_ABATE, PR.ESPECIE, MAX(PR.LIVRE) LIVRE, ROUND(SUM(PR.VALOR), 2) VALOR,"),
        QStringLiteral("         SUM(PR.QUANTIDADE) QUANTIDADE, SUM(PR.QUANTIDADE_ACERTO) QUANTIDADE_ACERTO"),
        QStringLiteral("    FROM PRECOS PR"),
        QStringLiteral("   GROUP BY PR.ID_LOTE_ABATE, PR.ESPECIE, PR.VALOR_UNITARIO),"),
        QStringLiteral("AGRUPADO AS ("),
        QStringLiteral("  SELECT SUM(V.VALOR) VALOR, SUM(V.QUANTIDADE) QUANTIDADE, SUM(V.QUANTIDADE_ACERTO) QUANTIDADE_ACERTO,"),
        QStringLiteral("         CASE WHEN MAX(V.LIVRE) = 1 THEN 0 ELSE MAX(PC.ALIQUOTA) / 100 * SUM(V.VALOR) END FUNRURAL"),
        QStringLiteral("    FROM POR_VALOR_UNITARIO V, PARAMETROS_CALCULO PC"),
        QStringLiteral("   GROUP BY V.ID_LOTE_ABATE, V.ESPECIE)"),
        QStringLiteral("SELECT /*PRG# 3331*/ SUM(M.SUBTOTAL_NOTA) + IC.INCENTIVO SUBTOTAL_NOTA,"),
        QStringLiteral("       SUM(M.SUBTOTAL_SEM_ADIANTA) + IC.INCENTIVO \"subtotalSemAdianta\","),
        QStringLiteral("       SUM(M.CABECAS_LOTE) QUANTIDADE_CABECAS_LOTE, SUM(M.CABECAS_NOTA) QUANTIDADE_CABECAS_NOTA,"),
        QStringLiteral("       SUM(M.FUNRURAL) FUNRURAL, IC.INCENTIVO VALOR_INCENTIVO"),
        QStringLiteral("  FROM (SELECT SUM(E.SUBTOTAL) SUBTOTAL_NOTA, SUM(E.SUBTOTAL_SEM_ADIANTA) SUBTOTAL_SEM_ADIANTA,"),
        QStringLiteral("               SUM(E.CABECAS_LOTE) CABECAS_LOTE, SUM(E.CABECAS_NOTA) CABECAS_NOTA,"),
        QStringLiteral("               SUM(E.SUBTOTAL_SEM_FUNRURAL) - SUM(E.SUBTOTAL) FUNRURAL"),
        QStringLiteral("          FROM POR_ESPECIE E"),
        QStringLiteral("         WHERE NVL(:RATEAR_ITENS_VALOR_UN, 0) = 0"),
        QStringLiteral("        HAVING COUNT(*) > 0"),
        QStringLiteral("        UNION ALL"),
        // Member 2: the returns of the settlement, when the company adds them to the invoice.
        QStringLiteral("        SELECT SUM(D.QUANTIDADE * D.VALOR_UNITARIO), 0, SUM(D.QUANTIDADE), SUM(D.QUANTIDADE), 0"),
        QStringLiteral("          FROM ORBEX_PEC.ACERTO_DEVOLUCAO D"),
        QStringLiteral("          JOIN ORBEX_PEC.ACERTO AC ON AC.ID_ACERTO = D.ID_ACERTO"),
        QStringLiteral("          JOIN ORBEX_PEC.PARAMETROS PA ON PA.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
        QStringLiteral("         WHERE D.ID_ACERTO = :ID_ACERTO"),
        QStringLiteral("           AND D.ID_ESPECIE_GADO IS NOT NULL"),
        QStringLiteral("           AND NVL(AC.ACERTO_PESSOA_JURIDICA, 0) = 0"),
        QStringLiteral("           AND NVL(PA.SOMA_DEVOLUCAO_NOTA_ENTRADA, 0) = 1"),
        QStringLiteral("        HAVING COUNT(*) > 0"),
        QStringLiteral("        UNION ALL"),
        QStringLiteral("        SELECT SUM(G.VALOR) - ROUND(SUM(G.FUNRURAL), 2), SUM(G.VALOR) - ROUND(SUM(G.FUNRURAL), 2),"),
        QStringLiteral("               SUM(G.QUANTIDADE), SUM(G.QUANTIDADE_ACERTO), ROUND(SUM(G.FUNRURAL), 2)"),
        QStringLiteral("          FROM AGRUPADO G"),
        QStringLiteral("         WHERE NVL(:RATEAR_ITENS_VALOR_UN, 0) = 1"),
        QStringLiteral("        HAVING COUNT(*) > 0) M, INCENTIVO_CALCULO IC"),
        QStringLiteral(" GROUP BY IC.INCENTIVO"),
    };
    return sql;
}

// The in-state and out-of-state totals share their shape: the batch's gross value
// beside the order's producer invoices, one row per ICMS rate.
static QStringList sqlTotais(bool foraDoEstado) {
    QStringList sql = {
        QStringLiteral("WITH LOTE AS ("),
        QStringLiteral("  SELECT L.ID_LOTE_ABATE, L.ID_ORDEM_COMPRA_GADO,"),
        QStringLiteral("         CASE WHEN NVL(OC.PESO_MORTO, 0) = 0 THEN 'V' ELSE 'M' END TIPO_PESO"),
        QStringLiteral("    FROM ORBEX_PEC.LOTE_ABATE L"),
        QStringLiteral("    JOIN ORBEX_PEC.ORDEM_COMPRA_GADO OC ON OC.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("   WHERE L.ID_LOTE_ABATE = :ID_LOTE_ABATE),"),
        QStringLiteral("BRUTO AS ("),
        QStringLiteral("  SELECT NVL(SUM(S.VALOR), 0) VALOR FROM ("),
        QStringLiteral("    SELECT ROUND(SUM(CASE WHEN ORBEX_PEC.PKG_PARAM_ORDEM_COMPRA_GADO__UNIDADE_COMPRA(:CODIGO_EMPRESA) = '@'"),
        QStringLiteral("                          THEN NVL(P.VALOR_UNITARIO, 0) * NVL(P.PESO_LIQUIDO, 0) / 15"),
        QStringLiteral("                          ELSE NVL(P.VALOR_UNITARIO, 0) * NVL(P.PESO_LIQUIDO, 0) END), 2) VALOR"),
        QStringLiteral("      FROM LOTE LO"),
        QStringLiteral("      JOIN ORBEX_PEC.LOTE_ABATE_PRECO P ON P.ID_LOTE_ABATE = LO.ID_LOTE_ABATE AND P.TIPO_PESO = LO.TIPO_PESO"),
        QStringLiteral("      LEFT JOIN ORBEX_PEC.CLASSIFICACAO_PESAGEM CP ON CP.ID_CLASSIFICACAO_PESAGEM = P.ID_CLASSIFICACAO_PESAGEM"),
        QStringLiteral("     GROUP BY NVL(P.ID_ESPECIE_GADO_NOTA, CP.ID_ESPECIE_GADO)) S),"),
    };
    if (foraDoEstado) {
        sql << QStringList{
            QStringLiteral("NOTAS AS ("),
            QStringLiteral("  SELECT NVL(N.ALIQUOTA_ICMS, 0) ALIQUOTA_ICMS, 0 ICMS, 0 ICMS_FRETE"),
            QStringLiteral("    FROM LOTE LO JOIN ORBEX_PEC.NOTA_FISCAL_PRODUTOR N ON N.ID_ORDEM_COMPRA_GADO = LO.ID_ORDEM_COMPRA_GADO"),
            QStringLiteral("   WHERE (NVL(:ID_ACERTO, 0) = 0 OR N.ID_ACERTO = :ID_ACERTO)"),
            QStringLiteral("   GROUP BY NVL(N.ALIQUOTA_ICMS, 0))"),
        };
    } else {
        // The ICMS of origin is only printed for a farm out of the state whose order
        // prints the accessory expenses.
        sql << QStringList{
            QStringLiteral("NOTAS AS ("),
            QStringLiteral("  SELECT NVL(N.ALIQUOTA_ICMS, 0) ALIQUOTA_ICMS,"),
            QStringLiteral("         CASE WHEN NVL(:FORA_ESTADO, 0) = 1"),
            QStringLiteral("               AND ORBEX_PEC.PKG_ACERTO__IMPRIME_DESPESAS_ACESSORIAS(LO.ID_ORDEM_COMPRA_GADO) <> 0"),
            QStringLiteral("              THEN NVL(SUM(N.VALOR_ICMS), 0) ELSE 0 END ICMS,"),
            QStringLiteral("         CASE WHEN NVL(:FORA_ESTADO, 0) = 1"),
            QStringLiteral("               AND ORBEX_PEC.PKG_ACERTO__IMPRIME_DESPESAS_ACESSORIAS(LO.ID_ORDEM_COMPRA_GADO) <> 0"),
            QStringLiteral("              THEN NVL(SUM(N.VALOR_ICMS_FRETE_REC_ORIGEM), 0) ELSE 0 END ICMS_FRETE"),
            QStringLiteral("    FROM LOTE LO JOIN ORBEX_PEC.NOTA_FISCAL_PRODUTOR N ON N.ID_ORDEM_COMPRA_GADO = LO.ID_ORDEM_COMPRA_GADO"),
            QStringLiteral("   GROUP BY NVL(N.ALIQUOTA_ICMS, 0), LO.ID_ORDEM_COMPRA_GADO)"),
        };
    }
    const QString incentivo = foraDoEstado ? QStringLiteral("0") : QStringLiteral("NVL(:VALOR_INCENTIVO, 0)");
    sql << QStringList{
        QStringLiteral("SELECT /*PRG# 3331*/ B.VALOR + %1 \"Valor Bruto\",").arg(incentivo),
        QStringLiteral("       NT.ICMS \"ICMS Origem\", NT.ALIQUOTA_ICMS,"),
        QStringLiteral("       ORBEX_PEC.PKG_LOTE_ABATE__NOTAS_FISCAIS(:ID_LOTE_ABATE) NFP,"),
        QStringLiteral("       NVL(:SUBTOTAL_NOTA, 0) + %1 + NT.ICMS + NT.ICMS_FRETE SUBTOTAL,").arg(incentivo),
        QStringLiteral("       NVL(:SUBTOTAL_NOTA, 0) + %1 \"Subtotal_Nota\",").arg(incentivo),
        QStringLiteral("       NVL(:ADIANTAMENTO, 0) \"Adiantamentos\", NVL(:ALIQUOTA_FUNRURAL, 0) ALIQUOTA_FUNRURAL,"),
        QStringLiteral("       NVL(:FUNRURAL, 0) \"Desconto\", NVL(:BONUS_FIDELIDADE, 0) BONUS_FIDELIDADE,"),
        QStringLiteral("       NVL(:BONUS_QUALIDADE, 0) BONUS_QUALIDADE, %1 VALOR_INCENTIVO,").arg(incentivo),
        QStringLiteral("       NVL(:SUBTOTAL_NOTA, 0) + %1 + NT.ICMS + NT.ICMS_FRETE").arg(incentivo),
        QStringLiteral("         + NVL(:BONUS_FIDELIDADE, 0) + NVL(:BONUS_QUALIDADE, 0) \"Total Liquido\""),
    };
    if (foraDoEstado) sql << QStringLiteral("       , NT.ICMS_FRETE \"ICMS Frete\"");
    sql << QStringLiteral("  FROM BRUTO B, NOTAS NT") << QStringLiteral(" ORDER BY NT.ALIQUOTA_ICMS");
    return sql;
}

QStringList SqlCalculaAcerto() { return sqlTotais(false); }

QStringList SqlCalculaSubTotalBonus() {
    QStringList sql = sqlItensMembro1(true);
    // The item rows end the list of common tables with a comma.
    sql.last().chop(1);
    sql << QStringList{
        QStringLiteral("SELECT /*PRG# 3331*/ SUM(S.SUBTOTAL) SUBTOTAL_NOTA FROM ("),
        QStringLiteral("  SELECT ROUND(ID.VALOR_ITEM - (ID.VALOR_ITEM + CASE WHEN NVL(PC.REGIAO, ' ') = 'DE' OR PC.QUANTIDADE_ITEM = 0"),
        QStringLiteral("                                                    THEN 0 ELSE ID.A / PC.QUANTIDADE_ITEM END)"),
        QStringLiteral("               * CASE WHEN ID.LIVRE = 1 THEN 0 ELSE PC.ALIQUOTA END / 100, 2) SUBTOTAL"),
        QStringLiteral("    FROM ITENS_DESPESA ID, PARAMETROS_CALCULO PC"),
        QStringLiteral("  UNION ALL"),
        QStringLiteral("  SELECT D.QUANTIDADE * D.VALOR_UNITARIO"),
        QStringLiteral("    FROM ORBEX_PEC.ACERTO_DEVOLUCAO D"),
        QStringLiteral("    JOIN ORBEX_PEC.ACERTO AC ON AC.ID_ACERTO = D.ID_ACERTO"),
        QStringLiteral("    JOIN ORBEX_PEC.PARAMETROS PA ON PA.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
        QStringLiteral("   WHERE D.ID_ACERTO = :ID_ACERTO AND D.ID_ESPECIE_GADO IS NOT NULL"),
        QStringLiteral("     AND NVL(AC.ACERTO_PESSOA_JURIDICA, 0) = 0 AND NVL(PA.SOMA_DEVOLUCAO_NOTA_ENTRADA, 0) = 1) S"),
    };
    return sql;
}

QStringList SqlForaDoEstado() { return sqlTotais(true); }

QStringList SqlQuantidadeItens() {
    return {
        QStringLiteral("SELECT /*PRG# 3331*/ COUNT(*) QUANTIDADE_ITEM FROM ("),
        QStringLiteral("  SELECT DISTINCT P.ID_ESPECIE_GADO_NOTA, P.ID_LOTE_ABATE,"),
        QStringLiteral("         SUM(P.QUANTIDADE) OVER (PARTITION BY P.ID_ESPECIE_GADO_NOTA, P.ID_LOTE_ABATE) QUANTIDADE,"),
        QStringLiteral("         AVG(P.VALOR_UNITARIO) OVER (PARTITION BY P.ID_ESPECIE_GADO_NOTA, P.ID_LOTE_ABATE) VALOR_MEDIO"),
        QStringLiteral("    FROM ORBEX_PEC.LOTE_ABATE_PRECO P"),
        QStringLiteral("    JOIN ORBEX_PEC.LOTE_ABATE L ON L.ID_LOTE_ABATE = P.ID_LOTE_ABATE"),
        QStringLiteral("    JOIN ORBEX_PEC.ORDEM_COMPRA_GADO OC ON OC.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("   WHERE (P.ID_LOTE_ABATE = :ID_LOTE_ABATE"),
        QStringLiteral("          OR P.ID_LOTE_ABATE IN (SELECT AL.ID_LOTE_ABATE FROM ORBEX_PEC.ACERTO_LOTE AL WHERE AL.ID_ACERTO = :ID_ACERTO))"),
        QStringLiteral("     AND P.TIPO_PESO = CASE WHEN NVL(OC.PESO_MORTO, 0) = 0 THEN 'V' ELSE 'M' END"),
        QStringLiteral("     AND P.ID_ESPECIE_GADO_NOTA IS NOT NULL) Q"),
    };
}

Incentivo4 ParaIncentivo4(double valor) { return static_cast<Incentivo4>(std::llround(valor * 10000.0)); }

double DeIncentivo4(Incentivo4 valor) { return static_cast<double>(valor) / 10000.0; }

Incentivo4 BuscaValorIncentivoPrecoce(db::Database& base, double empresa, double acerto, double lote) {
    db::Query q(base);
    q.SQL = {
        QStringLiteral("SELECT /*PRG# 3331*/ ROUND(NVL(SUM(NVL(X.VALOR_TOTAL, 0)), 0), 4) VALOR FROM ("),
        QStringLiteral("  SELECT C.UTILIZA_NOVILHO_PRECOCE, C.ID_ESPECIE_GADO_NOVILHO, L.ID_LOTE_ABATE, 1 QUANTIDADE,"),
        QStringLiteral("         SUM(L.VALOR_INCENTIVO) VALOR_UNITARIO, SUM(L.VALOR_INCENTIVO) VALOR_TOTAL"),
        QStringLiteral("    FROM ORBEX_PEC.PARAMETROS C, ORBEX_PEC.LOTE_ABATE L, ORBEX_PEC.ACERTO_LOTE AL"),
        QStringLiteral("   WHERE C.CODIGO_EMPRESA = :P_CODIGO_EMPRESA AND NVL(C.UTILIZA_NOVILHO_PRECOCE, 0) = 1"),
        QStringLiteral("     AND NVL(:P_ID_LOTE_ABATE, 0) = 0 AND AL.ID_ACERTO = :P_ID_ACERTO AND L.ID_LOTE_ABATE = AL.ID_LOTE_ABATE"),
        QStringLiteral("     AND NVL(L.VALOR_INCENTIVO, 0) > 0 AND NVL(L.EH_NOVILHO_PRECOCE, 0) = 1 AND NVL(L.INCENTIVO_UTILIZADO, 0) <> 1"),
        QStringLiteral("   GROUP BY C.UTILIZA_NOVILHO_PRECOCE, C.ID_ESPECIE_GADO_NOVILHO, L.ID_LOTE_ABATE"),
        QStringLiteral("  UNION"),
        QStringLiteral("  SELECT C.UTILIZA_NOVILHO_PRECOCE, C.ID_ESPECIE_GADO_NOVILHO, L.ID_LOTE_ABATE, 1 QUANTIDADE,"),
        QStringLiteral("         SUM(L.VALOR_INCENTIVO) VALOR_UNITARIO, SUM(L.VALOR_INCENTIVO) VALOR_TOTAL"),
        QStringLiteral("    FROM ORBEX_PEC.PARAMETROS C, ORBEX_PEC.LOTE_ABATE L"),
        QStringLiteral("   WHERE C.CODIGO_EMPRESA = :P_CODIGO_EMPRESA AND NVL(C.UTILIZA_NOVILHO_PRECOCE, 0) = 1"),
        QStringLiteral("     AND NVL(:P_ID_LOTE_ABATE, 0) > 0 AND L.ID_LOTE_ABATE = :P_ID_LOTE_ABATE"),
        QStringLiteral("     AND NVL(L.VALOR_INCENTIVO, 0) > 0 AND NVL(L.EH_NOVILHO_PRECOCE, 0) = 1 AND NVL(L.INCENTIVO_UTILIZADO, 0) <> 1"),
        QStringLiteral("   GROUP BY C.UTILIZA_NOVILHO_PRECOCE, C.ID_ESPECIE_GADO_NOVILHO, L.ID_LOTE_ABATE) X"),
    };
    q.ParamByName(QStringLiteral("P_CODIGO_EMPRESA")).SetAsFloat(empresa);
    q.ParamByName(QStringLiteral("P_ID_ACERTO")).SetAsFloat(acerto);
    q.ParamByName(QStringLiteral("P_ID_LOTE_ABATE")).SetAsFloat(lote);
    q.Open();
    return ParaIncentivo4(q.FieldByName(QStringLiteral("VALOR")).AsFloat());
}

Incentivo4 IncentivoSemOLote(Incentivo4 acerto, Incentivo4 lote) { return lote > acerto ? 0 : acerto - lote; }

double GravaLinhasPagamentoAcerto(const LinhasPagamentoAcerto& dados, const std::vector<PrazoPagamentoAcerto>& prazos) {
    db::Query exclui(db::Data_Base());
    exclui.SQL = {
        QStringLiteral("DELETE /*PRG# 3321*/ FROM ORBEX_PEC.ACERTO_FORMA_PAGAMENTO"),
        QStringLiteral(" WHERE ID_ACERTO = :ID_ACERTO AND NVL(NOTA_OCORRENCIA_COMPLEMENTO, 0) = 0"),
    };
    exclui.ParamByName(QStringLiteral("ID_ACERTO")).SetAsFloat(dados.acerto);
    exclui.ExecSQL();
    if (dados.valorLiquido <= 0 || prazos.empty() || dados.geraFinanceiro != 1) return 0;

    db::Query insere(db::Data_Base());
    insere.SQL = {
        QStringLiteral("INSERT /*PRG# 3321*/ INTO ORBEX_PEC.ACERTO_FORMA_PAGAMENTO"),
        QStringLiteral("  (ID_ACERTO_FORMA_PAGAMENTO, ID_ACERTO, CODIGO_FORMA_PAGAMENTO, SEQUENCIAL_ESPECIE_TITULO, DATA,"),
        QStringLiteral("   PERCENTAGEM, VALOR, VALOR_OCORRENCIA, VALOR_ADIANTAMENTO, CODIGO_EMPENHO, SITUACAO_PAGAMENTO,"),
        QStringLiteral("   SEQUENCIAL_NOTA_ENTRADA)"),
        QStringLiteral("VALUES (:ID_ACERTO_FORMA_PAGAMENTO, :ID_ACERTO, :CODIGO_FORMA_PAGAMENTO, :SEQUENCIAL_ESPECIE_TITULO, :DATA,"),
        QStringLiteral("   :PERCENTAGEM, :VALOR, :VALOR_OCORRENCIA, :VALOR_ADIANTAMENTO, :CODIGO_EMPENHO, 'C',"),
        QStringLiteral("   :SEQUENCIAL_NOTA_ENTRADA)"),
    };
    double ultima = 0;
    for (const PrazoPagamentoAcerto& prazo : prazos) {
        const double p = prazo.porcentagem;
        ultima = ProximaSequencia(QStringLiteral("ORBEX_PEC.SQ_ACERTO_FORMA_PAGAMENTO"));
        insere.ParamByName(QStringLiteral("ID_ACERTO_FORMA_PAGAMENTO")).SetAsFloat(ultima);
        insere.ParamByName(QStringLiteral("ID_ACERTO")).SetAsFloat(dados.acerto);
        insere.ParamByName(QStringLiteral("CODIGO_FORMA_PAGAMENTO")).SetValue(prazo.codigoFormaPagamento);
        insere.ParamByName(QStringLiteral("SEQUENCIAL_ESPECIE_TITULO")).SetValue(prazo.especieTitulo);
        insere.ParamByName(QStringLiteral("DATA")).SetValue(prazo.vencimento);
        insere.ParamByName(QStringLiteral("PERCENTAGEM")).SetAsFloat(p);
        // Each share in cents, halves to the even cent; the cent adjustment below gives
        // the lines' sum back to the net value.
        insere.ParamByName(QStringLiteral("VALOR")).SetAsString(CentavosDecimal(PercentualEmCentavos(dados.valorLiquido, p)));
        insere.ParamByName(QStringLiteral("VALOR_OCORRENCIA")).SetAsString(CentavosDecimal(PercentualEmCentavos(dados.ocorrencia, p)));
        insere.ParamByName(QStringLiteral("VALOR_ADIANTAMENTO"))
            .SetAsString(CentavosDecimal(PercentualEmCentavos(dados.valorAdiantamento, p)));
        insere.ParamByName(QStringLiteral("CODIGO_EMPENHO")).SetValue(prazo.empenho);
        insere.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(dados.notaEntrada);
        // Inside a transaction a failed insert would doom it, and the invoice could not
        // be deleted in it any more.
        db::Savepoint ponto(db::Data_Base());
        try {
            insere.ExecSQL();
        } catch (const db::EDatabaseError& e) {
            ponto.Rollback();
            throw EErroFormaPagamentoAcerto(QStringLiteral("Erro ao Incluir A forma de pagamento do acerto: \r") + e.Message(),
                                            e.SqlState(), e.Statement());
        }
        ponto.Release();
    }
    return ultima;
}

void AjustaArredondamentoTitulos(double acerto, double valorLiquido, double ocorrencia, int geraFinanceiro) {
    db::Query titulos(db::Data_Base());
    titulos.SQL = {
        QStringLiteral("SELECT /*PRG# 3321*/ X.TIPO, X.SEQUENCIAL_NOTA, MIN(X.SEQUENCIAL_TITULO_PAGAR) SEQUENCIAL_TITULO_PAGAR,"),
        QStringLiteral("       SUM(X.VALOR) VALOR_TITULOS"),
        QStringLiteral("  FROM (SELECT CASE WHEN T.SEQUENCIAL_NOTA_ENTRADA = A.SEQUENCIAL_NOTA_ENTRADA THEN 'A' ELSE 'C' END TIPO,"),
        QStringLiteral("               T.SEQUENCIAL_NOTA_ENTRADA SEQUENCIAL_NOTA, TEMP.SEQUENCIAL_TITULO_PAGAR, TEMP.VALOR"),
        QStringLiteral("          FROM ORBEX_PEC.ACERTO A"),
        QStringLiteral("          JOIN ORBEX_PEC.ACERTO_FORMA_PAGAMENTO TEMP ON TEMP.ID_ACERTO = A.ID_ACERTO"),
        QStringLiteral("          JOIN ORBEX_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = TEMP.SEQUENCIAL_TITULO_PAGAR"),
        QStringLiteral("         WHERE A.ID_ACERTO = :ID_ACERTO"),
        QStringLiteral("           AND T.SEQUENCIAL_NOTA_ENTRADA IN (A.SEQUENCIAL_NOTA_ENTRADA, A.SEQUENCIAL_NOTA_COMPLEMENTO)) X"),
        QStringLiteral(" GROUP BY X.TIPO, X.SEQUENCIAL_NOTA"),
        QStringLiteral(" ORDER BY X.TIPO"),
    };
    titulos.ParamByName(QStringLiteral("ID_ACERTO")).SetAsFloat(acerto);
    titulos.Open();
    db::Query ajusta(db::Data_Base());
    ajusta.SQL = {
        QStringLiteral("UPDATE /*PRG# 3321*/ ORBEX_PEC.ACERTO_FORMA_PAGAMENTO"),
        QStringLiteral("   SET VALOR = VALOR + :DIFERENCA"),
        QStringLiteral(" WHERE ID_ACERTO = :ID_ACERTO"),
        QStringLiteral("   AND SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"),
    };
    for (titulos.First(); !titulos.Eof(); titulos.Next()) {
        const qint64 diferenca =
            Centavos(valorLiquido) - Centavos(titulos.FieldByName(QStringLiteral("VALOR_TITULOS")).AsFloat()) + Centavos(ocorrencia);
        if (diferenca == 0 || geraFinanceiro != 1) continue;
        ajusta.ParamByName(QStringLiteral("DIFERENCA")).SetAsString(CentavosDecimal(diferenca));
        ajusta.ParamByName(QStringLiteral("ID_ACERTO")).SetAsFloat(acerto);
        ajusta.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))
            .SetValue(titulos.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
        ajusta.ExecSQL();
    }
}

QStringList SqlContaLotes() {
    return {
        QStringLiteral("SELECT /*PRG# 3331*/ COUNT(*) OVER () QTDE, X.ID_LOTE_ABATE"),
        QStringLiteral("  FROM (SELECT DISTINCT L.ID_LOTE_ABATE"),
        QStringLiteral("          FROM ORBEX_PEC.LOTE_ABATE L"),
        QStringLiteral("          LEFT JOIN ORBEX_PEC.LOTE_ABATE_CURRAL LC ON LC.ID_LOTE_ABATE = L.ID_LOTE_ABATE"),
        QStringLiteral("          LEFT JOIN ORBEX_PEC.ITEM_RECEBIMENTO_GADO IR ON IR.ID_ITEM_RECEBIMENTO_GADO = LC.ID_ITEM_RECEBIMENTO_GADO"),
        QStringLiteral("          LEFT JOIN ORBEX_PEC.RECEBIMENTO_GADO R ON R.ID_RECEBIMENTO_GADO = IR.ID_RECEBIMENTO_GADO"),
        QStringLiteral("         WHERE L.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("           AND NVL(R.ID_PROPRIEDADE_RURAL, :ID_PROPRIEDADE_RURAL) = :ID_PROPRIEDADE_RURAL"),
        QStringLiteral("           AND L.SITUACAO_LOTE = 'C'"),
        QStringLiteral("           AND L.DATA_LIBERACAO_FAT IS NOT NULL"),
        QStringLiteral("           AND EXISTS (SELECT 1 FROM ORBEX_PEC.CARCACA_PESAGEM)"),
        QStringLiteral("           AND ((NVL(L.INTEGRAL, 1) = 1"),
        QStringLiteral("                 AND NOT EXISTS (SELECT 1 FROM ORBEX_PEC.ACERTO_LOTE AL, ORBEX_PEC.ACERTO A"),
        QStringLiteral("                                  WHERE AL.ID_LOTE_ABATE = L.ID_LOTE_ABATE AND A.ID_ACERTO = AL.ID_ACERTO"),
        QStringLiteral("                                    AND A.CANCELADO = 0))"),
        QStringLiteral("             OR (L.INTEGRAL = 0"),
        QStringLiteral("                 AND EXISTS (SELECT 1 FROM ORBEX_PEC.ACERTO_LOTE AL, ORBEX_PEC.ACERTO A"),
        QStringLiteral("                              WHERE AL.ID_LOTE_ABATE = L.ID_LOTE_ABATE AND A.ID_ACERTO = AL.ID_ACERTO"),
        QStringLiteral("                                AND A.CANCELADO = 0)))) X"),
        QStringLiteral(" ORDER BY X.ID_LOTE_ABATE"),
    };
}

QStringList SqlPesquisaLotes() {
    return {
        QStringLiteral("SELECT DISTINCT /*PRG# 3331*/ L.ID_LOTE_ABATE \"Lote\", L.DATA \"Data Abate\","),
        QStringLiteral("       SUBSTR(ORBEX_PEC.PKG_ESPECIE_GADO__ESPECIE_GADO(L.ID_ORDEM_COMPRA_GADO, :ID_PROPRIEDADE_RURAL,"),
        QStringLiteral("                                                   L.ID_LOTE_ABATE), 1, 20) \"Especie\","),
        QStringLiteral("       SUM(NVL(RC.QUANTIDADE, 0)) OVER () \"Quantidade\""),
        QStringLiteral("  FROM ORBEX_PEC.LOTE_ABATE L"),
        QStringLiteral("  LEFT JOIN (SELECT LC.ID_LOTE_ABATE, R.ID_ORDEM_COMPRA_GADO, R.ID_PROPRIEDADE_RURAL,"),
        QStringLiteral("                    SUM(NVL(LC.QUANTIDADE, 0)) QUANTIDADE"),
        QStringLiteral("               FROM ORBEX_PEC.ITEM_RECEBIMENTO_GADO IR, ORBEX_PEC.RECEBIMENTO_GADO R, ORBEX_PEC.LOTE_ABATE_CURRAL LC"),
        QStringLiteral("              WHERE R.ID_RECEBIMENTO_GADO = IR.ID_RECEBIMENTO_GADO"),
        QStringLiteral("                AND LC.ID_ITEM_RECEBIMENTO_GADO = IR.ID_ITEM_RECEBIMENTO_GADO"),
        QStringLiteral("                AND R.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("              GROUP BY LC.ID_LOTE_ABATE, R.ID_ORDEM_COMPRA_GADO, R.ID_PROPRIEDADE_RURAL) RC"),
        QStringLiteral("         ON RC.ID_LOTE_ABATE = L.ID_LOTE_ABATE"),
        QStringLiteral(" WHERE L.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("   AND L.DATA_LIBERACAO_FAT IS NOT NULL"),
        QStringLiteral("   AND EXISTS (SELECT 1 FROM ORBEX_PEC.CARCACA_PESAGEM)"),
        QStringLiteral("   AND ") + SqlLoteLivre(QStringLiteral("L")),
    };
}

QString SqlLoteLivre(const QString& lote) {
    return QStringLiteral("NOT EXISTS (SELECT 1 FROM ORBEX_PEC.ACERTO_LOTE AL_LIVRE, ORBEX_PEC.ACERTO A_LIVRE"
                          " WHERE AL_LIVRE.ID_LOTE_ABATE = %1.ID_LOTE_ABATE AND A_LIVRE.ID_ACERTO = AL_LIVRE.ID_ACERTO"
                          " AND A_LIVRE.CANCELADO = 0)")
        .arg(lote);
}

bool LoteDeOutroAcerto(db::Database& base, const QVariant& lote) {
    db::Query trava(base);
    trava.SQL = {QStringLiteral("SELECT /*PRG# 3331*/ NVL(INTEGRAL, 1) INTEGRAL FROM ORBEX_PEC.LOTE_ABATE"),
                 QStringLiteral(" WHERE ID_LOTE_ABATE = :ID_LOTE_ABATE FOR UPDATE")};
    trava.ParamByName(QStringLiteral("ID_LOTE_ABATE")).SetAsFloat(lote.toDouble());
    trava.Open();
    if (trava.IsEmpty() || trava.FieldByName(QStringLiteral("INTEGRAL")).AsInteger() != 1) return false;
    db::Query outro(base);
    outro.SQL = {QStringLiteral("SELECT /*PRG# 3331*/ COUNT(*) QTDE FROM ORBEX_PEC.ACERTO_LOTE AL"),
                 QStringLiteral("  JOIN ORBEX_PEC.ACERTO A ON A.ID_ACERTO = AL.ID_ACERTO"),
                 QStringLiteral(" WHERE AL.ID_LOTE_ABATE = :ID_LOTE_ABATE AND NVL(A.CANCELADO, 0) = 0"),
                 QStringLiteral("   AND NVL(A.SITUACAO_ACERTO, 'C') = 'C'")};
    outro.ParamByName(QStringLiteral("ID_LOTE_ABATE")).SetAsFloat(lote.toDouble());
    outro.Open();
    return outro.FieldByName(QStringLiteral("QTDE")).AsInteger() > 0;
}

QString MensagemLoteDeOutroAcerto(const QVariant& lote) {
    return QStringLiteral("Atenção! O Lote Abatido %1 já pertence a outro Acerto e não pode ser acertado novamente. "
                          "Por favor, verifique!")
        .arg(QString::number(static_cast<qint64>(std::llround(lote.toDouble()))));
}

QStringList SqlCalculaItensNota() {
    return {
        QStringLiteral("WITH PAR AS ("),
        QStringLiteral("  SELECT UPPER(NVL(MAX(P.UNIDADE_MEDIDA_NOTA_ENTRADA), 'CB')) UNIDADE, NVL(MAX(P.RATEAR_ICMS_ITENS), 0) RATEAR_ICMS,"),
        QStringLiteral("         NVL(MAX(P.SOMA_DEVOLUCAO_NOTA_ENTRADA), 0) SOMA_DEVOLUCAO,"),
        QStringLiteral("         MAX(ORBEX_PEC.PKG_PARAM_ORDEM_COMPRA_GADO__UNIDADE_COMPRA(:CODIGO_EMPRESA)) UNIDADE_COMPRA,"),
        QStringLiteral("         (SELECT E.CODIGO_REGIAO_UF FROM ORBEX_MAT.ESTADO E WHERE E.UF = CAST(:UF AS VARCHAR)) REGIAO,"),
        QStringLiteral("         NVL(:ALIQUOTA_FUNRURAL, 0) ALIQUOTA, NVL(:ADIANTAMENTO_ICMS, 0) ADIANTAMENTO,"),
        QStringLiteral("         NVL(ORBEX_PEC.PKG_ACERTO__VALOR_DEVOLUCAO_ACERTO(:ID_ACERTO), 0) DEVOLUCAO"),
        QStringLiteral("    FROM DUAL LEFT JOIN ORBEX_PEC.PARAMETROS P ON P.CODIGO_EMPRESA = :CODIGO_EMPRESA),"),
        QStringLiteral("LOTES AS ("),
        QStringLiteral("  SELECT L.ID_LOTE_ABATE, L.QTDE_GRAXA_BOI, L.QTDE_GRAXA_VACA, L.ID_ESPECIE_GRAXA_MACHO, L.ID_ESPECIE_GRAXA_FEMEA,"),
        QStringLiteral("         NVL(OC.FUNRURAL_LIVRE, 0) LIVRE, NVL(OC.PESO_MORTO, 0) PESO_MORTO,"),
        QStringLiteral("         CASE WHEN NVL(OC.PESO_MORTO, 0) = 0 THEN 'V' ELSE 'M' END TIPO_PESO,"),
        QStringLiteral("         ORBEX_PEC.PKG_ACERTO__IMPRIME_DESPESAS_ACESSORIAS(OC.ID_ORDEM_COMPRA_GADO) IMPRIME,"),
        QStringLiteral("         (SELECT SUM(INF.QUANTIDADE) FROM ORBEX_PEC.ITEM_NOTA_FISCAL_PRODUTOR INF"),
        QStringLiteral("            JOIN ORBEX_PEC.NOTA_FISCAL_PRODUTOR NF ON NF.ID_NOTA_FISCAL_PRODUTOR = INF.ID_NOTA_FISCAL_PRODUTOR"),
        QStringLiteral("           WHERE NF.ID_ORDEM_COMPRA_GADO = OC.ID_ORDEM_COMPRA_GADO) Q"),
        QStringLiteral("    FROM ORBEX_PEC.LOTE_ABATE L"),
        QStringLiteral("    JOIN ORBEX_PEC.ORDEM_COMPRA_GADO OC ON OC.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("   WHERE L.ID_LOTE_ABATE IN (SELECT AL.ID_LOTE_ABATE FROM ORBEX_PEC.ACERTO_LOTE AL WHERE AL.ID_ACERTO = :ID_ACERTO)"),
        QStringLiteral("      OR L.ID_LOTE_ABATE = :ID_LOTE_ABATE),"),
        // Slaughtered and settled quantity (kilograms or heads, rendering apart) and value
        // per batch and species.
        QStringLiteral("LOTE_ESPECIE AS ("),
        QStringLiteral("  SELECT LO.ID_LOTE_ABATE, LP.ID_ESPECIE_GADO_NOTA ESPECIE, EG.DESCRICAO ESPECIE_GADO,"),
        QStringLiteral("         MAX(LO.LIVRE) LIVRE, MAX(LO.IMPRIME) IMPRIME, MAX(LO.Q) Q,"),
        QStringLiteral("         CASE WHEN MAX(PAR.UNIDADE) = 'KG'"),
        QStringLiteral("              THEN SUM(CASE WHEN LP.TIPO_PESO = LO.TIPO_PESO THEN NVL(LP.PESO_LIQUIDO, 0) ELSE 0 END)"),
        QStringLiteral("                 - CASE WHEN MAX(LO.PESO_MORTO) = 0"),
        QStringLiteral("                        THEN SUM(CASE WHEN NVL(TG.GRAXARIA, 0) = 1 AND LP.TIPO_PESO = 'M' THEN NVL(LP.QUANTIDADE_ACERTO, 0) ELSE 0 END)"),
        QStringLiteral("                        ELSE 0 END"),
        QStringLiteral("              ELSE SUM(CASE WHEN LP.TIPO_PESO = LO.TIPO_PESO AND NVL(TG.GRAXARIA, 0) <> 1 THEN NVL(LP.QUANTIDADE, 0) ELSE 0 END)"),
        QStringLiteral("         END ABATIDA,"),
        QStringLiteral("         CASE WHEN MAX(PAR.UNIDADE) = 'KG'"),
        QStringLiteral("              THEN SUM(CASE WHEN LP.TIPO_PESO = LO.TIPO_PESO THEN NVL(LP.PESO_LIQUIDO, 0) ELSE 0 END)"),
        QStringLiteral("                 - CASE WHEN MAX(LO.PESO_MORTO) = 0"),
        QStringLiteral("                        THEN SUM(CASE WHEN NVL(TG.GRAXARIA, 0) = 1 AND LP.TIPO_PESO = 'M' THEN NVL(LP.QUANTIDADE_ACERTO, 0) ELSE 0 END)"),
        QStringLiteral("                        ELSE 0 END"),
        QStringLiteral("              ELSE SUM(CASE WHEN LP.TIPO_PESO = LO.TIPO_PESO AND NVL(TG.GRAXARIA, 0) <> 1 THEN NVL(LP.QUANTIDADE_ACERTO, 0) ELSE 0 END)"),
        QStringLiteral("         END ACERTADA,"),
        QStringLiteral("         SUM(CASE WHEN LP.TIPO_PESO <> LO.TIPO_PESO THEN 0"),
        QStringLiteral("                  WHEN PAR.UNIDADE_COMPRA = '@' THEN NVL(LP.VALOR_UNITARIO, 0) * NVL(LP.PESO_LIQUIDO, 0) / 15"),
        QStringLiteral("                  ELSE NVL(LP.VALOR_UNITARIO, 0) * NVL(LP.PESO_LIQUIDO, 0) END) VALOR"),
        QStringLiteral("    FROM LOTES LO"),
        QStringLiteral("    JOIN ORBEX_PEC.LOTE_ABATE_PRECO LP ON LP.ID_LOTE_ABATE = LO.ID_LOTE_ABATE"),
        QStringLiteral("    JOIN ORBEX_PEC.ESPECIE_GADO EG ON EG.ID_ESPECIE_GADO = LP.ID_ESPECIE_GADO_NOTA"),
        QStringLiteral("    LEFT JOIN ORBEX_PEC.TIPIFICACAO_GADO TG ON TG.ID_TIPIFICACAO_GADO = LP.ID_TIPIFICACAO_GADO"),
        QStringLiteral("    CROSS JOIN PAR"),
        QStringLiteral("   WHERE LP.PESO > 0"),
        QStringLiteral("   GROUP BY LO.ID_LOTE_ABATE, LP.ID_ESPECIE_GADO_NOTA, EG.DESCRICAO),"),
        // The exempt order's value grossed up by the rate; the returns' value comes off.
        QStringLiteral("LOTE_VALOR AS ("),
        QStringLiteral("  SELECT LE.*,"),
        QStringLiteral("         CASE WHEN LE.LIVRE = 1 AND CAST(:UF AS VARCHAR) = 'SP' THEN LE.VALOR * LE.Q / LE.Q / (100 - PAR.ALIQUOTA) * 100"),
        QStringLiteral("              WHEN LE.LIVRE = 1"),
        QStringLiteral("              THEN ((LE.VALOR + CASE WHEN LE.IMPRIME <> 0 THEN PAR.ADIANTAMENTO ELSE 0 END) * LE.Q / LE.Q"),
        QStringLiteral("                    / (100 - PAR.ALIQUOTA) * 100 - CASE WHEN LE.IMPRIME <> 0 THEN PAR.ADIANTAMENTO ELSE 0 END)"),
        QStringLiteral("              ELSE LE.VALOR END - PAR.DEVOLUCAO VALOR_FINAL"),
        QStringLiteral("    FROM LOTE_ESPECIE LE CROSS JOIN PAR),"),
        QStringLiteral("LOTE_ITEM AS ("),
        QStringLiteral("  SELECT LV.ESPECIE, LV.ESPECIE_GADO, LV.IMPRIME,"),
        QStringLiteral("         CASE WHEN :SITUACAO = 1 OR LV.ACERTADA = LV.ABATIDA THEN LV.ACERTADA ELSE LV.ABATIDA - LV.ACERTADA END QUANTIDADE,"),
        QStringLiteral("         CASE WHEN :SITUACAO = 1 OR LV.ACERTADA = LV.ABATIDA"),
        QStringLiteral("              THEN CASE WHEN LV.ACERTADA = 0 THEN 0 ELSE LV.VALOR_FINAL / LV.ACERTADA END"),
        QStringLiteral("              WHEN LV.ABATIDA - LV.ACERTADA <> 0 THEN LV.VALOR_FINAL / (LV.ABATIDA - LV.ACERTADA)"),
        QStringLiteral("              ELSE 0 END UNITARIO"),
        QStringLiteral("    FROM LOTE_VALOR LV),"),
        QStringLiteral("POR_ESPECIE AS ("),
        QStringLiteral("  SELECT LI.ESPECIE, LI.ESPECIE_GADO, MAX(LI.IMPRIME) IMPRIME, SUM(LI.QUANTIDADE) QUANTIDADE,"),
        QStringLiteral("         ROUND(SUM(LI.UNITARIO * LI.QUANTIDADE), 2) SUBTOTAL"),
        QStringLiteral("    FROM LOTE_ITEM LI WHERE LI.QUANTIDADE <> 0"),
        QStringLiteral("   GROUP BY LI.ESPECIE, LI.ESPECIE_GADO),"),
        // The accessory ICMS share (none in the company's own region), the expenses in
        // proportion, then the Funrural unless it is highlighted on the invoice.
        QStringLiteral("ESPECIE_ICMS AS ("),
        QStringLiteral("  SELECT PE.*,"),
        QStringLiteral("         CASE WHEN NVL(PAR.REGIAO, ' ') = 'DE' OR PE.IMPRIME = 0 OR SUM(PE.SUBTOTAL) OVER () = 0 THEN 0"),
        QStringLiteral("              ELSE ROUND(PAR.ADIANTAMENTO * PE.SUBTOTAL / SUM(PE.SUBTOTAL) OVER (), 2) END ICMS,"),
        QStringLiteral("         PE.SUBTOTAL - CASE WHEN SUM(PE.SUBTOTAL) OVER () = 0 THEN 0"),
        QStringLiteral("                            ELSE PE.SUBTOTAL / SUM(PE.SUBTOTAL) OVER () * NVL(:DESPESA, 0) END SUBTOTAL_DESPESA"),
        QStringLiteral("    FROM POR_ESPECIE PE CROSS JOIN PAR),"),
        QStringLiteral("LINHAS AS ("),
        QStringLiteral("  SELECT EI.ESPECIE, EI.ESPECIE_GADO, PAR.UNIDADE UNIDADE_MEDIDA_NOTA_ENTRADA, EI.QUANTIDADE,"),
        QStringLiteral("         CASE WHEN NVL(:DESTACA_FUNRURAL, 0) = 0"),
        QStringLiteral("              THEN EI.SUBTOTAL_DESPESA - (EI.SUBTOTAL_DESPESA + EI.ICMS) * PAR.ALIQUOTA / 100"),
        QStringLiteral("              ELSE EI.SUBTOTAL_DESPESA END"),
        QStringLiteral("         + CASE WHEN PAR.RATEAR_ICMS = 1 THEN EI.ICMS ELSE 0 END SUBTOTAL"),
        QStringLiteral("    FROM ESPECIE_ICMS EI CROSS JOIN PAR"),
        QStringLiteral("  UNION ALL"),
        QStringLiteral("  SELECT D.ID_ESPECIE_GADO, EG.DESCRICAO, PAR.UNIDADE, D.QUANTIDADE, D.QUANTIDADE * D.VALOR_UNITARIO"),
        QStringLiteral("    FROM ORBEX_PEC.ACERTO_DEVOLUCAO D"),
        QStringLiteral("    JOIN ORBEX_PEC.ACERTO AC ON AC.ID_ACERTO = D.ID_ACERTO"),
        QStringLiteral("    JOIN ORBEX_PEC.ESPECIE_GADO EG ON EG.ID_ESPECIE_GADO = D.ID_ESPECIE_GADO"),
        QStringLiteral("    CROSS JOIN PAR"),
        QStringLiteral("   WHERE D.ID_ACERTO = :ID_ACERTO AND NVL(AC.ACERTO_PESSOA_JURIDICA, 0) = 0 AND PAR.SOMA_DEVOLUCAO = 1"),
        QStringLiteral("  UNION ALL"),
        QStringLiteral("  SELECT G.ESPECIE, EG.DESCRICAO, 'CB', SUM(G.QUANTIDADE), 0"),
        QStringLiteral("    FROM (SELECT LO.ID_ESPECIE_GRAXA_MACHO ESPECIE, LO.QTDE_GRAXA_BOI QUANTIDADE FROM LOTES LO WHERE LO.QTDE_GRAXA_BOI > 0"),
        QStringLiteral("          UNION ALL"),
        QStringLiteral("          SELECT LO.ID_ESPECIE_GRAXA_FEMEA, LO.QTDE_GRAXA_VACA FROM LOTES LO WHERE LO.QTDE_GRAXA_VACA > 0) G"),
        QStringLiteral("    JOIN ORBEX_PEC.ESPECIE_GADO EG ON EG.ID_ESPECIE_GADO = G.ESPECIE"),
        QStringLiteral("   GROUP BY G.ESPECIE, EG.DESCRICAO),"),
        QStringLiteral("AGRUPADO AS ("),
        QStringLiteral("  SELECT L.ESPECIE, L.ESPECIE_GADO, L.UNIDADE_MEDIDA_NOTA_ENTRADA, SUM(L.QUANTIDADE) QUANTIDADE,"),
        QStringLiteral("         ROUND(SUM(L.SUBTOTAL), 2) SUBTOTAL,"),
        QStringLiteral("         CASE WHEN SUM(L.QUANTIDADE) = 0 THEN 0 ELSE TRUNC(SUM(L.SUBTOTAL) / SUM(L.QUANTIDADE), 10) END UNITARIO"),
        QStringLiteral("    FROM LINHAS L"),
        QStringLiteral("   GROUP BY L.ESPECIE, L.ESPECIE_GADO, L.UNIDADE_MEDIDA_NOTA_ENTRADA),"),
        QStringLiteral("COM_PARTE AS ("),
        QStringLiteral("  SELECT A.*, NVL(:VALOR_OCORRENCIA, 0) * ROUND(A.QUANTIDADE / SUM(A.QUANTIDADE) OVER (), 2) PARTE,"),
        QStringLiteral("         ROW_NUMBER() OVER (ORDER BY A.ESPECIE, A.UNIDADE_MEDIDA_NOTA_ENTRADA) ORDEM"),
        QStringLiteral("    FROM AGRUPADO A),"),
        QStringLiteral("COM_DESCONTO AS ("),
        QStringLiteral("  SELECT C.*, CASE WHEN C.ORDEM = 1 THEN NVL(:VALOR_OCORRENCIA, 0) - (SUM(C.PARTE) OVER () - C.PARTE)"),
        QStringLiteral("                  ELSE C.PARTE END DESCONTO"),
        QStringLiteral("    FROM COM_PARTE C)"),
        QStringLiteral("SELECT /*PRG# 3331*/ CD.ESPECIE, CD.ESPECIE_GADO, CD.UNIDADE_MEDIDA_NOTA_ENTRADA, CD.QUANTIDADE,"),
        QStringLiteral("       CASE WHEN NVL(:VALOR_OCORRENCIA, 0) = 0 THEN CD.SUBTOTAL ELSE CD.SUBTOTAL - CD.DESCONTO END SUBTOTAL,"),
        QStringLiteral("       CASE WHEN NVL(:VALOR_OCORRENCIA, 0) = 0 THEN ROUND(CD.UNITARIO, 6)"),
        QStringLiteral("            ELSE ROUND((CD.SUBTOTAL - CD.DESCONTO) / CD.QUANTIDADE, 3) END \"VALOR UNITARIO\""),
        QStringLiteral("  FROM COM_DESCONTO CD"),
        QStringLiteral(" ORDER BY CD.ORDEM"),
    };
}

void InsereItemEspecieNota(db::DataSet& itens, double notaEntrada, double empresa) {
    db::Database& base = db::Data_Base();
    try {
        db::Query q(base);
        q.SQL = {
            QStringLiteral("INSERT /*PRG# 3321*/ INTO ORBEX_PEC.ITEM_ESPECIE_NOTA"),
            QStringLiteral("  (ID_ITEM_ESPECIE_NOTA, SEQUENCIAL_NOTA_ENTRADA, ID_ESPECIE_GADO, QUANTIDADE, VALOR_UNITARIO,"),
            QStringLiteral("   VALOR_TOTAL, CODIGO_UNIDADE_MEDIDA)"),
            QStringLiteral("VALUES (:ID_ITEM_ESPECIE_NOTA, :SEQUENCIAL_NOTA_ENTRADA, :ID_ESPECIE_GADO, :QUANTIDADE, :VALOR_UNITARIO,"),
            QStringLiteral("   :VALOR_TOTAL, :CODIGO_UNIDADE_MEDIDA)"),
        };
        q.ParamByName(QStringLiteral("ID_ITEM_ESPECIE_NOTA"))
            .SetAsFloat(ProximaSequencia(QStringLiteral("ORBEX_PEC.SQ_ITEM_ESPECIE_NOTA")));
        q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(notaEntrada);
        q.ParamByName(QStringLiteral("ID_ESPECIE_GADO")).SetValue(itens.FieldByName(QStringLiteral("ESPECIE")).Value());
        q.ParamByName(QStringLiteral("QUANTIDADE")).SetValue(itens.FieldByName(QStringLiteral("QUANTIDADE")).Value());
        q.ParamByName(QStringLiteral("VALOR_UNITARIO")).SetValue(itens.FieldByName(QStringLiteral("VALOR UNITARIO")).Value());
        q.ParamByName(QStringLiteral("VALOR_TOTAL")).SetValue(itens.FieldByName(QStringLiteral("SUBTOTAL")).Value());
        q.ParamByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA"))
            .SetValue(itens.FieldByName(QStringLiteral("UNIDADE_MEDIDA_NOTA_ENTRADA")).Value());
        q.ExecSQL();
    } catch (const db::EDatabaseError& e) {
        throw EErroItemNota(QStringLiteral("Erro ao gerar o Item da Nota de Entrada: \r") + e.Message(), e.SqlState(),
                            e.Statement());
    }
    db::StoredProc tributos(base, QStringLiteral("orbex_mat.pkg_tributacao_entrada.gera_tributacao_faturamento"));
    tributos.AddParam(QStringLiteral("p_sequencial_nota_entrada")).SetAsFloat(notaEntrada);
    tributos.AddParam(QStringLiteral("p_codigo_empresa")).SetAsFloat(empresa);
    tributos.ExecProc();
}

void GravaItensEspecieNota(db::DataSet& itens, double notaEntrada, double empresa, ModoItensNota modo) {
    db::Database& base = db::Data_Base();
    auto insere = [&] { InsereItemEspecieNota(itens, notaEntrada, empresa); };

    if (modo == ModoItensNota::Novo) {
        for (itens.First(); !itens.Eof(); itens.Next()) insere();
        return;
    }
    db::Query existe(base);
    existe.SQL = {
        QStringLiteral("SELECT /*PRG# 3321*/ COUNT(*) QTDE FROM ORBEX_PEC.ITEM_ESPECIE_NOTA"),
        QStringLiteral(" WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND ID_ESPECIE_GADO = :ID_ESPECIE_GADO"),
        QStringLiteral("   AND NVL(INCENTIVO_PRECOCE, 0) = 0"),
    };
    db::Query atualiza(base);
    atualiza.SQL = {
        QStringLiteral("UPDATE /*PRG# 3321*/ ORBEX_PEC.ITEM_ESPECIE_NOTA"),
        QStringLiteral("   SET QUANTIDADE = :QUANTIDADE, VALOR_UNITARIO = :VALOR_UNITARIO, VALOR_TOTAL = :VALOR_TOTAL"),
        QStringLiteral(" WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND ID_ESPECIE_GADO = :ID_ESPECIE_GADO"),
        QStringLiteral("   AND NVL(INCENTIVO_PRECOCE, 0) = 0"),
    };
    QStringList especies;
    for (itens.First(); !itens.Eof(); itens.Next()) {
        const QVariant especie = itens.FieldByName(QStringLiteral("ESPECIE")).Value();
        especies << especie.toString();
        existe.Close();
        existe.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(notaEntrada);
        existe.ParamByName(QStringLiteral("ID_ESPECIE_GADO")).SetValue(especie);
        existe.Open();
        if (existe.FieldByName(QStringLiteral("QTDE")).AsInteger() > 0) {
            atualiza.ParamByName(QStringLiteral("QUANTIDADE")).SetValue(itens.FieldByName(QStringLiteral("QUANTIDADE")).Value());
            atualiza.ParamByName(QStringLiteral("VALOR_UNITARIO"))
                .SetValue(itens.FieldByName(QStringLiteral("VALOR UNITARIO")).Value());
            atualiza.ParamByName(QStringLiteral("VALOR_TOTAL")).SetValue(itens.FieldByName(QStringLiteral("SUBTOTAL")).Value());
            atualiza.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(notaEntrada);
            atualiza.ParamByName(QStringLiteral("ID_ESPECIE_GADO")).SetValue(especie);
            atualiza.ExecSQL();
        } else if (notaEntrada > 0) {
            insere();
        }
    }
    // A batch taken out of the settlement must take its species' item with it, or the
    // invoice would still bill cattle it no longer covers.
    db::Query sobra(base);
    sobra.SQL = {
        QStringLiteral("DELETE /*PRG# 3321*/ FROM ORBEX_PEC.ITEM_ESPECIE_NOTA"),
        QStringLiteral(" WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND NVL(INCENTIVO_PRECOCE, 0) = 0"),
        QStringLiteral("   AND NOT (CAST(ID_ESPECIE_GADO AS VARCHAR) = ANY (STRING_TO_ARRAY(:ESPECIES, ',')))"),
    };
    sobra.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(notaEntrada);
    sobra.ParamByName(QStringLiteral("ESPECIES")).SetAsString(especies.isEmpty() ? QStringLiteral(",") : especies.join(u','));
    sobra.ExecSQL();
}

void ExcluiNotaAcerto(double notaEntrada, double notaComplemento, const QVariant& ordem) {
    db::Database& base = db::Data_Base();
    const bool propria = !base.InTransaction();
    if (propria) base.StartTransaction();
    try {
        auto executa = [&](const QStringList& sql, double nota) {
            db::Query q(base);
            q.SQL = sql;
            q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(nota);
            if (q.GetParams().FindParam(QStringLiteral("ID_ORDEM_COMPRA_GADO")))
                q.ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetValue(ordem);
            q.ExecSQL();
        };
        for (double nota : {notaEntrada, notaComplemento})
            executa({QStringLiteral("DELETE /*PRG# 3321*/ FROM ORBEX_PEC.ITEM_ESPECIE_NOTA WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA")},
                    nota);
        for (double nota : {notaEntrada, notaComplemento})
            executa({QStringLiteral("DELETE /*PRG# 3321*/ FROM ORBEX_PEC.ADIANTAMENTO_NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA")},
                    nota);
        executa({QStringLiteral("DELETE /*PRG# 3321*/ FROM ORBEX_PEC.ACERTO_NOTA_FISCAL WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA")},
                notaEntrada);
        executa({QStringLiteral("UPDATE /*PRG# 3321*/ ORBEX_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = NULL"),
                 QStringLiteral(" WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"),
                 QStringLiteral("   AND SEQUENCIAL_TITULO_PAGAR IN (SELECT AD.SEQUENCIAL_TITULO_PAGAR"),
                 QStringLiteral("                                     FROM ORBEX_PEC.ADIANTAMENTO_COMPRA_GADO AD"),
                 QStringLiteral("                                    WHERE AD.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO)")},
                notaEntrada);
        for (double nota : {notaEntrada, notaComplemento})
            executa({QStringLiteral("DELETE /*PRG# 3321*/ FROM ORBEX_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA")},
                    nota);
        executa({QStringLiteral("UPDATE /*PRG# 3321*/ ORBEX_PEC.ACERTO SET SEQUENCIAL_NOTA_ENTRADA = NULL, SEQUENCIAL_NOTA_COMPLEMENTO = NULL"),
                 QStringLiteral(" WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA")},
                notaEntrada);
        for (double nota : {notaEntrada, notaComplemento})
            executa({QStringLiteral("DELETE /*PRG# 3321*/ FROM ORBEX_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA")},
                    nota);
        if (propria) base.Commit();
    } catch (...) {
        if (propria && base.InTransaction()) base.Rollback();
        throw;
    }
}

QStringList SqlCalculaItensNotaValorUnitario() {
    return {
        QStringLiteral("SELECT /*PRG# 3331*/ X.ID_ESPECIE_GADO_NOTA, X.VALOR_UNITARIO, X.UNIDADE_MEDIDA_NOTA_ENTRADA,"),
        QStringLiteral("       ROUND(SUM(X.VALOR), 2) VALOR_TOTAL, SUM(X.QUANTIDADE) QUANTIDADE_NOTA, SUM(X.CABECAS) QUANTIDADE_CABECA"),
        QStringLiteral("  FROM (SELECT LP.ID_ESPECIE_GADO_NOTA, LP.VALOR_UNITARIO, UPPER(P.UNIDADE_MEDIDA_NOTA_ENTRADA) UNIDADE_MEDIDA_NOTA_ENTRADA,"),
        QStringLiteral("               LP.VALOR_UNITARIO * LP.PESO_LIQUIDO VALOR, LP.PESO_LIQUIDO QUANTIDADE, LP.QUANTIDADE CABECAS"),
        QStringLiteral("          FROM ORBEX_PEC.LOTE_ABATE_PRECO LP"),
        QStringLiteral("          JOIN ORBEX_PEC.LOTE_ABATE L ON L.ID_LOTE_ABATE = LP.ID_LOTE_ABATE"),
        QStringLiteral("          JOIN ORBEX_PEC.ORDEM_COMPRA_GADO OC ON OC.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("          JOIN ORBEX_PEC.PARAMETROS P ON P.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
        QStringLiteral("          LEFT JOIN ORBEX_PEC.TIPIFICACAO_GADO TG ON TG.ID_TIPIFICACAO_GADO = LP.ID_TIPIFICACAO_GADO"),
        QStringLiteral("         WHERE (LP.ID_LOTE_ABATE IN (SELECT AL.ID_LOTE_ABATE FROM ORBEX_PEC.ACERTO_LOTE AL WHERE AL.ID_ACERTO = :ID_ACERTO)"),
        QStringLiteral("                OR LP.ID_LOTE_ABATE = :ID_LOTE_ABATE)"),
        QStringLiteral("           AND LP.PESO > 0 AND NVL(TG.GRAXARIA, 0) <> 1"),
        QStringLiteral("           AND UPPER(P.UNIDADE_MEDIDA_NOTA_ENTRADA) = 'KG' AND NVL(P.AGRUPAR_ITENS_VALOR_UNITARIO, 0) = 1"),
        QStringLiteral("           AND LP.TIPO_PESO = CASE WHEN NVL(OC.PESO_MORTO, 0) = 1 THEN 'M' ELSE 'V' END"),
        QStringLiteral("        UNION ALL"),
        QStringLiteral("        SELECT D.ID_ESPECIE_GADO, D.VALOR_UNITARIO, UPPER(P.UNIDADE_MEDIDA_NOTA_ENTRADA),"),
        QStringLiteral("               D.QUANTIDADE * D.VALOR_UNITARIO, D.QUANTIDADE, 1"),
        QStringLiteral("          FROM ORBEX_PEC.ACERTO_DEVOLUCAO D"),
        QStringLiteral("          JOIN ORBEX_PEC.ACERTO AC ON AC.ID_ACERTO = D.ID_ACERTO"),
        QStringLiteral("          JOIN ORBEX_PEC.PARAMETROS P ON P.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
        QStringLiteral("         WHERE D.ID_ACERTO = :ID_ACERTO AND D.ID_ESPECIE_GADO IS NOT NULL"),
        QStringLiteral("           AND NVL(AC.ACERTO_PESSOA_JURIDICA, 0) = 0 AND NVL(P.SOMA_DEVOLUCAO_NOTA_ENTRADA, 0) = 1"),
        QStringLiteral("           AND NVL(P.AGRUPAR_ITENS_VALOR_UNITARIO, 0) = 1) X"),
        QStringLiteral(" GROUP BY X.ID_ESPECIE_GADO_NOTA, X.VALOR_UNITARIO, X.UNIDADE_MEDIDA_NOTA_ENTRADA"),
        QStringLiteral(" ORDER BY X.ID_ESPECIE_GADO_NOTA, X.VALOR_UNITARIO"),
    };
}

void GravaItensAgrupadosNota(db::DataSet& itens, double notaEntrada, ModoItensNota modo) {
    db::Database& base = db::Data_Base();
    if (modo == ModoItensNota::Alteracao) {
        db::Query exclui(base);
        exclui.SQL = {QStringLiteral("delete from orbex_pec.item_especie_nota "),
                      QStringLiteral(" where sequencial_nota_entrada = :sequencial_nota_entrada ")};
        exclui.ParamByName(QStringLiteral("sequencial_nota_entrada")).SetAsFloat(notaEntrada);
        exclui.ExecSQL();
    }
    db::Query q(base);
    q.SQL = {
        QStringLiteral("INSERT /*PRG# 3321*/ INTO ORBEX_PEC.ITEM_ESPECIE_NOTA"),
        QStringLiteral("  (ID_ITEM_ESPECIE_NOTA, SEQUENCIAL_NOTA_ENTRADA, ID_ESPECIE_GADO, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL,"),
        QStringLiteral("   CODIGO_UNIDADE_MEDIDA, QUANTIDADE_CABECAS)"),
        QStringLiteral("VALUES (:ID_ITEM_ESPECIE_NOTA, :SEQUENCIAL_NOTA_ENTRADA, :ID_ESPECIE_GADO, :QUANTIDADE, :VALOR_UNITARIO,"),
        QStringLiteral("   :VALOR_TOTAL, :CODIGO_UNIDADE_MEDIDA, :QUANTIDADE_CABECAS)"),
    };
    for (itens.First(); !itens.Eof(); itens.Next()) {
        try {
            q.ParamByName(QStringLiteral("ID_ITEM_ESPECIE_NOTA"))
                .SetAsFloat(ProximaSequencia(QStringLiteral("ORBEX_PEC.SQ_ITEM_ESPECIE_NOTA")));
            q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(notaEntrada);
            q.ParamByName(QStringLiteral("ID_ESPECIE_GADO")).SetValue(itens.FieldByName(QStringLiteral("ID_ESPECIE_GADO_NOTA")).Value());
            q.ParamByName(QStringLiteral("QUANTIDADE")).SetValue(itens.FieldByName(QStringLiteral("QUANTIDADE_NOTA")).Value());
            q.ParamByName(QStringLiteral("VALOR_UNITARIO")).SetValue(itens.FieldByName(QStringLiteral("VALOR_UNITARIO")).Value());
            q.ParamByName(QStringLiteral("VALOR_TOTAL")).SetValue(itens.FieldByName(QStringLiteral("VALOR_TOTAL")).Value());
            q.ParamByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA"))
                .SetValue(itens.FieldByName(QStringLiteral("UNIDADE_MEDIDA_NOTA_ENTRADA")).Value());
            q.ParamByName(QStringLiteral("QUANTIDADE_CABECAS")).SetValue(itens.FieldByName(QStringLiteral("QUANTIDADE_CABECA")).Value());
            q.ExecSQL();
        } catch (const db::EDatabaseError& e) {
            throw EErroItemNota(QStringLiteral("Erro ao gerar o Item da Nota de Entrada: \r") + e.Message(), e.SqlState(),
                                e.Statement());
        }
    }
}

QStringList SqlBonus() {
    return {
        QStringLiteral("SELECT /*PRG# 3331*/"),
        QStringLiteral("       CASE WHEN B.PARTICIPA = 1 THEN B.FIDELIDADE + B.UE + B.FIDELIDADE_ACERTO ELSE 0 END BONUS_FIDELIDADE,"),
        QStringLiteral("       CASE WHEN B.PARTICIPA = 1 THEN B.PESO + B.ACABAMENTO + B.IDADE + B.QUALIDADE_ACERTO ELSE 0 END BONUS_QUALIDADE,"),
        QStringLiteral("       CASE WHEN B.PARTICIPA = 1 THEN B.PERC_FIDELIDADE + B.PERC_UE ELSE 0 END PERC_BONUS_FIDELIDADE,"),
        QStringLiteral("       CASE WHEN B.PARTICIPA = 1 THEN B.PERC_PESO + B.PERC_ACABAMENTO + B.PERC_IDADE ELSE 0 END PERC_BONUS_QUALIDADE"),
        QStringLiteral("  FROM (SELECT NVL(OC.PARTICIPA_PROGRAMA_BONUS, 0) PARTICIPA,"),
        QStringLiteral("               NVL(BP.BONUS_FIDELIDADE, 0) PERC_FIDELIDADE,"),
        QStringLiteral("               CASE WHEN NVL(L.HABILITADO_UE, 0) = 1 THEN NVL(BPL.BONUS_UE, 0) ELSE 0 END PERC_UE,"),
        QStringLiteral("               NVL(BPL.BONUS_PESO, 0) PERC_PESO, NVL(BPL.BONUS_ACABAMENTO, 0) PERC_ACABAMENTO,"),
        QStringLiteral("               NVL(BPL.BONUS_IDADE, 0) PERC_IDADE,"),
        QStringLiteral("               ROUND(NVL(:VALOR_BRUTO_NOTA, 0) * NVL(BP.BONUS_FIDELIDADE, 0) / 100, 2) FIDELIDADE,"),
        QStringLiteral("               CASE WHEN NVL(L.HABILITADO_UE, 0) = 1"),
        QStringLiteral("                    THEN ROUND(NVL(:VALOR_BRUTO_NOTA, 0) * NVL(BPL.BONUS_UE, 0) / 100, 2) ELSE 0 END UE,"),
        QStringLiteral("               ROUND(NVL(:VALOR_BRUTO_NOTA, 0) * NVL(BPL.BONUS_PESO, 0) / 100, 2) PESO,"),
        QStringLiteral("               ROUND(NVL(:VALOR_BRUTO_NOTA, 0) * NVL(BPL.BONUS_ACABAMENTO, 0) / 100, 2) ACABAMENTO,"),
        QStringLiteral("               ROUND(NVL(:VALOR_BRUTO_NOTA, 0) * NVL(BPL.BONUS_IDADE, 0) / 100, 2) IDADE,"),
        QStringLiteral("               CASE WHEN EXISTS (SELECT 1 FROM ORBEX_PEC.ACERTO_LOTE AL"),
        QStringLiteral("                                  WHERE AL.ID_ACERTO = :ID_ACERTO AND AL.ID_LOTE_ABATE <> :ID_LOTE_ABATE)"),
        QStringLiteral("                    THEN NVL(AC.VALOR_BONUS_FIDELIDADE, 0) ELSE 0 END FIDELIDADE_ACERTO,"),
        QStringLiteral("               CASE WHEN EXISTS (SELECT 1 FROM ORBEX_PEC.ACERTO_LOTE AL"),
        QStringLiteral("                                  WHERE AL.ID_ACERTO = :ID_ACERTO AND AL.ID_LOTE_ABATE <> :ID_LOTE_ABATE)"),
        QStringLiteral("                    THEN NVL(AC.VALOR_BONUS_QUALIDADE, 0) ELSE 0 END QUALIDADE_ACERTO"),
        QStringLiteral("          FROM ORBEX_PEC.LOTE_ABATE L"),
        QStringLiteral("          JOIN ORBEX_PEC.ORDEM_COMPRA_GADO OC ON OC.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("          JOIN ORBEX_PEC.BONUS_PECUARISTA BP ON BP.ID_ORDEM_COMPRA_GADO = OC.ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("          LEFT JOIN ORBEX_PEC.BONUS_PECUARISTA_LOTE BPL"),
        QStringLiteral("                 ON BPL.ID_BONUS_PECUARISTA = BP.ID_BONUS_PECUARISTA AND BPL.ID_LOTE_ABATE = L.ID_LOTE_ABATE"),
        QStringLiteral("          LEFT JOIN ORBEX_PEC.ACERTO AC ON AC.ID_ACERTO = :ID_ACERTO"),
        QStringLiteral("         WHERE L.ID_LOTE_ABATE = :ID_LOTE_ABATE) B"),
    };
}
