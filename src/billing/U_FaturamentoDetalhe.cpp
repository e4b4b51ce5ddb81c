#include "src/billing/U_FaturamentoDetalhe.h"

#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "platform/data/Database.h"
#include "platform/data/Format.h"
#include "platform/data/Transaction.h"
#include "platform/ui/Dialogs.h"

#include "src/billing/AcertoAdiantamentos.h"
#include "src/billing/AcertoNotaEntrada.h"
#include "src/billing/FaturamentoDetalheRegras.h"
#include "src/billing/U_Bonus.h"
#include "src/billing/ItemFaturamentoDetalheCalculo.h"
#include "src/billing/U_FaturamentoDetalheObservacao.h"
#include "src/billing/U_RFaturamentoEntrada.h"
#include "src/billing/U_FaturamentoEntrada.h"
#include "src/billing/U_ItemFaturamentoDetalhe.h"
#include "src/forms/BaseForms.h"
#include "src/forms/C_PesquisaGlobal5.h"
#include "src/frame/Rotinas.h"
#include "src/frame/U_ORBEX.h"
#include "src/frame/U_ORBEX_Controles.h"
#include "src/integration/U_SEFAZ.h"
#include "src/purchase/U_OrdemCompra.h"
#include "src/purchase/U_OrdemCompraDetalheRelAdiantamento.h"

TF_FaturamentoDetalhe* F_FaturamentoDetalhe = nullptr;

namespace {

const QString kAtencao = QStringLiteral("Atenção");

void aviso(const QString& texto) { ui::MessageBox(texto, kAtencao, ui::MB_ICONWARNING); }

// One statement of a multi-step write, with its parameters bound by name.
void executa(const QStringList& sql, std::initializer_list<std::pair<const char*, QVariant>> parametros) {
    db::Query q(db::Data_Base());
    q.SQL = sql;
    for (const auto& [nome, valor] : parametros) q.ParamByName(QString::fromLatin1(nome)).SetValue(valor);
    q.ExecSQL();
}

// The settlements of an order: two branches, those whose invoice is linked to them as
// the farmer's invoice (with the invoice, its complement and category) and the others.
QStringList sqlAcerto(bool comNota) {
    const QString v = comNota ? QString() : QStringLiteral("--");
    QStringList sql{
        QStringLiteral("SELECT /*PRG# 3321*/ DISTINCT"),
        QStringLiteral("       A.ID_ACERTO, A.ID_ORDEM_COMPRA_GADO, A.DATA, A.USUARIO, A.ID_PROPRIEDADE_RURAL,"),
        QStringLiteral("       E.CODIGO_ENTIDADE, E.NOME PROPRIETARIO, PR.INSCRICAO_PRODUTOR, PR.DESCRICAO,"),
        QStringLiteral("       A.SEQUENCIAL_NOTA_ENTRADA,"),
        QStringLiteral("       SUBSTR(ORBEX_PEC.PKG_ACERTO__CONCATENA_NOTA_ENTRADA_ACERTO(A.ID_ACERTO), 1, 100) NOTA_ENTRADA,"),
        QStringLiteral("       A.VALOR_BRUTO, A.ICMS_ORIGEM, A.ICMS_ORIGEM_FRETE, A.ALIQUOTA_FUNRURAL, A.VALOR_ADIANTAMENTO,"),
        QStringLiteral("       A.VALOR_FUNRURAL, A.VALOR_LIQUIDO, A.VALOR_DESPESAS, A.ENCERRADO,"),
    };
    if (comNota)
        sql << QStringLiteral("       SUBSTR(NVL(ORBEX_PEC.PKG_LOTE_ABATE__NOTAS_FISCAIS_ACERTO(A.ID_ACERTO),"
                              " ORBEX_PEC.PKG_LOTE_ABATE__NOTAS_FISCAIS(L.ID_LOTE_ABATE)), 1, 70) NFP,");
    else
        sql << QStringLiteral("       SUBSTR(ORBEX_PEC.PKG_LOTE_ABATE__NOTAS_FISCAIS(L.ID_LOTE_ABATE), 1, 70) NFP,");
    sql << QStringList{
        QStringLiteral("       A.VALOR_LIQUIDO \"Valor Total\","),
        QStringLiteral("       A.SITUACAO_ACERTO, A.CANCELADO, A.NOTA_FISCAL_PRODUTOR,"),
        QStringLiteral("       CASE WHEN EXISTS (SELECT 1 FROM ORBEX_PEC.ACERTO_LOTE AL WHERE AL.ID_ACERTO = A.ID_ACERTO)"),
        QStringLiteral("            THEN 0 ELSE 1 END DEVOLUCAO,"),
        QStringLiteral("       A.DATA_ICMS, A.CIDADE_ICMS, A.ESPECIE_ICMS, SUBSTR(A.DOCUMENTO_ICMS, 1, 400) DOCUMENTO_ICMS, A.SERIE_ICMS,"),
        comNota ? QStringLiteral("       CASE WHEN A.ENCERRADO = 1 THEN 'C' ELSE N.SITUACAO END SITUACAO,")
                : QStringLiteral("       CASE WHEN A.ENCERRADO = 1 THEN 'C' ELSE ' ' END SITUACAO,"),
        QStringLiteral("       CI.UF,"),
        QStringLiteral("       (SELECT NVL(SUM(T.IMPOSTO_CREDITADO), 0) FROM ORBEX_MAT.TRIBUTACAO_ENTRADA T"),
        QStringLiteral("         WHERE T.SEQUENCIAL_NOTA_ENTRADA IN (SELECT ANF.SEQUENCIAL_NOTA_ENTRADA FROM ORBEX_PEC.ACERTO_NOTA_FISCAL ANF"),
        QStringLiteral("                                              WHERE ANF.ID_ACERTO = A.ID_ACERTO)"),
        QStringLiteral("           AND T.CODIGO_TIPO_IMPOSTO = 5 AND T.CODIGO_TIPO_TRIBUTACAO = 1) VALOR_IRRF,"),
        QStringLiteral("       (SELECT NVL(SUM(T.IMPOSTO_CREDITADO), 0) FROM ORBEX_MAT.TRIBUTACAO_ENTRADA T"),
        QStringLiteral("         WHERE T.SEQUENCIAL_NOTA_ENTRADA IN (SELECT ANF.SEQUENCIAL_NOTA_ENTRADA FROM ORBEX_PEC.ACERTO_NOTA_FISCAL ANF"),
        QStringLiteral("                                              WHERE ANF.ID_ACERTO = A.ID_ACERTO)"),
        QStringLiteral("           AND T.CODIGO_TIPO_IMPOSTO = 11 AND T.CODIGO_TIPO_TRIBUTACAO = 1) VALOR_CSLL,"),
        QStringLiteral("       A.ADIANTAMENTO_COMPRA, A.SEQUENCIAL_NOTA_COMPLEMENTO, A.ACERTO_PESSOA_JURIDICA,"),
    };
    if (comNota)
        sql << QStringList{
            QStringLiteral("       N.ID_NOTA_FISCAL, N.SERIE SERIE_NOTA_ENTRADA, N.ESPECIE ESPECIE_NOTA_ENTRADA,"),
            QStringLiteral("       N.VALOR_TOTAL VALOR_TOTAL_NOTA_ENTRADA, N.SEQUENCIAL_CATEGORIA_ENTRADA, CT.DESCRICAO DESCRICAO_CATEGORIA,"),
            QStringLiteral("       N.DATA_ENTRADA, N.FORMA_PGTO_SEFAZ,"),
            QStringLiteral("       NC.NOTA_ENTRADA NOTA_ENTRADA_COMPLEMENTO, NC.SERIE SERIE_NOTA_COMPLEMENTO,"),
            QStringLiteral("       NC.ESPECIE ESPECIE_NOTA_COMPLEMENTO, NC.VALOR_TOTAL VALOR_TOTAL_NOTA_COMPLEMENTO,"),
        };
    else
        sql << QStringList{
            QStringLiteral("       0 ID_NOTA_FISCAL, ' ' SERIE_NOTA_ENTRADA, ' ' ESPECIE_NOTA_ENTRADA,"),
            QStringLiteral("       0 VALOR_TOTAL_NOTA_ENTRADA, 0 SEQUENCIAL_CATEGORIA_ENTRADA, ' ' DESCRICAO_CATEGORIA,"),
            QStringLiteral("       A.DATA DATA_ENTRADA, '0' FORMA_PGTO_SEFAZ,"),
            QStringLiteral("       0 NOTA_ENTRADA_COMPLEMENTO, ' ' SERIE_NOTA_COMPLEMENTO,"),
            QStringLiteral("       ' ' ESPECIE_NOTA_COMPLEMENTO, 0 VALOR_TOTAL_NOTA_COMPLEMENTO,"),
        };
    sql << QStringList{
        QStringLiteral("       A.SEQ_NOTA_SAIDA_DEVOLUCAO, A.SEQ_NOTA_ENTRADA_DEVOLUCAO,"),
        QStringLiteral("       A.VALOR_BONUS_FIDELIDADE, A.VALOR_BONUS_QUALIDADE, A.BONUS_FIDELIDADE, A.BONUS_QUALIDADE,"),
        QStringLiteral("       A.ID_NOTA_FISCAL_PRODUTOR, NFP.NUMERO_NOTA_FISCAL_PRODUTOR,"),
        QStringLiteral("       'Série: ' || NFP.SERIE || ' Emissão: ' || TO_CHAR(NFP.DATA_EMISSAO, 'DD/MM/YYYY') ||"),
        QStringLiteral("       ' Valor Total: Total: ' || TRANSLATE(TO_CHAR(NFP.VALOR_TOTAL, 'FM999999999990.00'), '.', ',') DESCRICAO_NFP,"),
        QStringLiteral("       A.SUBTOTALIZA, O.CODIGO_INDICE,"),
        QStringLiteral("       A.SEQUENCIAL_CATEGORIA_ENTRADA SEQ_CATEGORIA_ENTRADA_ACERTO,"),
        QStringLiteral("       NVL(A.VALOR_INCENTIVO, 0) VALOR_INCENTIVO, A.ALIQUOTA_FUNDEPEC,"),
        QStringLiteral("       CASE WHEN A.VALOR_FUNDESA > 0 THEN A.VALOR_FUNDESA"),
        QStringLiteral("            WHEN A.VALOR_FUNDEINFRA > 0 THEN A.VALOR_FUNDEINFRA"),
        QStringLiteral("            ELSE A.VALOR_FUNDEPEC END VALOR_FUNDEPEC,"),
        QStringLiteral("       A.DEVOLUCAO_FINANCEIRA, F.CODIGO_FORNECEDOR,"),
        QStringLiteral("       NVL(A.VALOR_FUNDESA, 0) VALOR_FUNDESA, NVL(A.VALOR_FUNDEINFRA, 0) VALOR_FUNDEINFRA,"),
        QStringLiteral("       NVL(A.ALIQUOTA_FUNDEINFRA, 0) ALIQUOTA_FUNDEINFRA,"),
        QStringLiteral("       (SELECT SUM(LP.PESO_LIQUIDO * LP.VALOR_UNITARIO"),
        QStringLiteral("                   / CASE WHEN ORBEX_PEC.PKG_PARAM_ORDEM_COMPRA_GADO__UNIDADE_COMPRA(O.CODIGO_EMPRESA) = '@'"),
        QStringLiteral("                          THEN 15 ELSE 1 END)"),
        QStringLiteral("          FROM ORBEX_PEC.LOTE_ABATE L2"),
        QStringLiteral("          JOIN ORBEX_PEC.LOTE_ABATE_PRECO LP ON LP.ID_LOTE_ABATE = L2.ID_LOTE_ABATE"),
        QStringLiteral("         WHERE L2.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("           AND LP.TIPO_PESO = CASE WHEN O.PESO_MORTO = 1 THEN 'M' ELSE 'V' END"),
        v + QStringLiteral("           AND EXISTS (SELECT 1 FROM ORBEX_PEC.ACERTO_LOTE AL WHERE AL.ID_ACERTO = A.ID_ACERTO AND AL.ID_LOTE_ABATE = L2.ID_LOTE_ABATE)"),
        QStringLiteral("       ) TOTAL_PRECO_OC"),
        QStringLiteral("  FROM ORBEX_PEC.ACERTO A"),
        QStringLiteral("  JOIN ORBEX_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = A.ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("  JOIN ORBEX_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = A.ID_PROPRIEDADE_RURAL"),
        QStringLiteral("  JOIN ORBEX_VEN.ENTIDADE E ON PR.ID_ENTIDADE = E.ID_ENTIDADE"),
        QStringLiteral("  JOIN ORBEX_PEC.NOTA_FISCAL_PRODUTOR NP ON NP.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("  JOIN ORBEX_PEC.LOTE_ABATE L ON L.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO"),
    };
    if (comNota)
        sql << QStringList{
            QStringLiteral("  LEFT JOIN ORBEX_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = A.SEQUENCIAL_NOTA_ENTRADA"),
            QStringLiteral("  LEFT JOIN ORBEX_MAT.NOTA_ENTRADA NC ON NC.SEQUENCIAL_NOTA_ENTRADA = A.SEQUENCIAL_NOTA_COMPLEMENTO"),
            QStringLiteral("  JOIN ORBEX_MAT.CATEGORIA_NOTA_ENTRADA CT ON CT.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA"),
        };
    sql << QStringList{
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CEP CEP ON CEP.CEP = PR.CEP"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CIDADE CI ON CI.CODIGO_CIDADE = CEP.CODIGO_CIDADE"),
        QStringLiteral("  LEFT JOIN ORBEX_PEC.NOTA_FISCAL_PRODUTOR NFP ON NFP.ID_NOTA_FISCAL_PRODUTOR = A.ID_NOTA_FISCAL_PRODUTOR"),
        QStringLiteral("  LEFT JOIN ORBEX_MAT.FORNECEDOR F ON F.ID_ENTIDADE = O.ID_ENTIDADE_PROPRIETARIO"),
        QStringLiteral(" WHERE A.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("   AND A.SITUACAO_ACERTO = 'C'"),
        QStringLiteral("   AND L.DATA_LIBERACAO_FAT IS NOT NULL"),
        comNota ? QStringLiteral("   AND EXISTS (SELECT 1 FROM ORBEX_PEC.ACERTO_NOTA_FISCAL X")
                : QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM ORBEX_PEC.ACERTO_NOTA_FISCAL X"),
        QStringLiteral("                WHERE X.SEQUENCIAL_NOTA_ENTRADA = A.SEQUENCIAL_NOTA_ENTRADA AND X.TIPO_NOTA = 'F')"),
    };
    return sql;
}

// The NF-e of an invoice (alias NFE) and the texts the list shows for it. `emitente`
// is the emitter flag (0: the plant's own); `situacaoPropria` the invoice's own
// situation and `tipo` its kind ('NS', 'NE') for an invoice without NF-e.
QStringList colunasNota(const QString& emitente, const QString& textoEmitente, const QString& entradaSaida,
                        const QString& tipoNota, const QString& modeloCategoria, const QString& nota,
                        const QString& tipo, const QString& categoria, const QString& dataMovimento,
                        const QString& situacao) {
    return {
        QStringLiteral("SELECT /*PRG# 3321*/ ") + textoEmitente + QStringLiteral(" EMITENTE,"),
        QStringLiteral("       '") + entradaSaida + QStringLiteral("' ENTRADASAIDA, '") + tipoNota + QStringLiteral("' TIPO_NOTA,"),
        QStringLiteral("       COALESCE(NFE.MODELO_DOCUMENTO, ") + modeloCategoria + QStringLiteral(") MODELO_DOCUMENTO,"),
        QStringLiteral("       ") + nota + QStringLiteral(".ESPECIE, ") + nota + QStringLiteral(".SERIE, ") + nota +
            (entradaSaida == QLatin1String("S") ? QStringLiteral(".NOTA_SAIDA NOTA,") : QStringLiteral(".NOTA_ENTRADA NOTA,")),
        QStringLiteral("       CASE WHEN ") + emitente + QStringLiteral(" = 0 THEN SUBSTR(CASE WHEN NFE.ID_NOTA_FISCAL IS NOT NULL"),
        QStringLiteral("            THEN ORBEX_NFE.DESCRICAO_SITUACAO(NFE.SITUACAO, 'NF')"),
        QStringLiteral("            ELSE ORBEX_NFE.DESCRICAO_SITUACAO(") + nota + QStringLiteral(".SITUACAO, '") + tipo +
            QStringLiteral("') END, 1, 255) END DESC_SITUCAO,"),
        QStringLiteral("       CASE WHEN ") + emitente +
            QStringLiteral(" = 0 THEN TRIM(ORBEX_NFE.DESCRICAO_FORMA_EMISSAO(NFE.FORMA_EMISSAO)) END DESCRICAO_FORMA_EMISSAO,"),
        QStringLiteral("       ") + categoria + QStringLiteral(" SEQUENCIAL_CATEGORIA_PEDIDO,"),
        QStringLiteral("       ") + nota + QStringLiteral(".DATA_EMISSAO, ") + nota + QStringLiteral(".") + dataMovimento +
            QStringLiteral(" DATAENTRADASAIDA, ") + nota + QStringLiteral(".VALOR_TOTAL,"),
        QStringLiteral("       CASE WHEN NFE.ID_NOTA_FISCAL IS NULL THEN ' '"),
        QStringLiteral("            ELSE NFE.USUARIO_CRIACAO || ' ' || TO_CHAR(NFE.DATA_CRIACAO, 'DD/MM/YYYY HH:MI') END CRIACAO,"),
        QStringLiteral("       ") + situacao + QStringLiteral(" SITUACAO"),
    };
}

// The invoices of a settlement: its outgoing and incoming return invoices, its own
// incoming invoices, those it keeps as cancelled and their complements.
QStringList sqlExibeNF() {
    const QString emitenteSaida = QStringLiteral("COALESCE(NFE.EMITENTE, COALESCE(A.ACERTO_PESSOA_JURIDICA, 0))");
    const QString textoSaida = QStringLiteral(
        "CASE WHEN NFE.ID_NOTA_FISCAL IS NULL THEN 'Terceiro' WHEN NFE.EMITENTE = 0 THEN 'Próprio' ELSE 'Terceiro' END");
    const QString situacaoSaida = QStringLiteral(
        "COALESCE(NFE.SITUACAO, CASE NS.SITUACAO WHEN 'I' THEN 'A' WHEN 'R' THEN 'G' ELSE 'D' END)");
    const QString modeloSaida = QStringLiteral(
        "(SELECT MD.CODIGO FROM ORBEX_VEN.CATEGORIA_PEDIDO CP JOIN ORBEX_FIS.MODELO_DOCUMENTO_EFD MD"
        " ON MD.ID_MODELO_DOCUMENTO_EFD = CP.ID_MODELO_DOCUMENTO_EFD"
        " WHERE CP.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO)");
    auto emitenteEntrada = [](const QString& ne) {
        return QStringLiteral("COALESCE(NFE.EMITENTE, COALESCE(A.ACERTO_PESSOA_JURIDICA, COALESCE(%1.ACERTO_PESSOA_JURIDICA, 0)))").arg(ne);
    };
    auto textoEntrada = [&](const QString& ne) {
        return QStringLiteral("CASE WHEN %1 = 0 THEN 'Próprio' ELSE 'Terceiro' END").arg(emitenteEntrada(ne));
    };
    auto situacaoEntrada = [](const QString& ne) {
        return QStringLiteral("COALESCE(NFE.SITUACAO, CASE %1.SITUACAO WHEN 'F' THEN 'A' WHEN 'R' THEN 'G' ELSE 'D' END)").arg(ne);
    };
    auto modeloEntrada = [](const QString& ne) {
        return QStringLiteral("(SELECT MD.CODIGO FROM ORBEX_MAT.CATEGORIA_NOTA_ENTRADA CN"
                              " JOIN ORBEX_FIS.MODELO_DOCUMENTO_EFD MD ON MD.ID_MODELO_DOCUMENTO_EFD = CN.ID_MODELO_DOCUMENTO_EFD"
                              " WHERE CN.SEQUENCIAL_CATEGORIA_ENTRADA = %1.SEQUENCIAL_CATEGORIA_ENTRADA)")
            .arg(ne);
    };
    const QString categoriaPropriaPrimeiro = QStringLiteral(
        "COALESCE((SELECT MAX(X.CATEGORIA_NOTA_PROPRIA) FROM ORBEX_PEC.ACERTO_NOTA_FISCAL X"
        " WHERE X.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA), NE.SEQUENCIAL_CATEGORIA_ENTRADA)");

    QStringList sql;
    // 1. The outgoing return invoice.
    sql << colunasNota(emitenteSaida, textoSaida, QStringLiteral("S"), QStringLiteral("D"), modeloSaida,
                       QStringLiteral("NS"), QStringLiteral("NS"), QStringLiteral("NS.SEQUENCIAL_CATEGORIA_PEDIDO"),
                       QStringLiteral("DATA_SAIDA"), situacaoSaida);
    sql << QStringList{
        QStringLiteral("  FROM ORBEX_PEC.ACERTO A"),
        QStringLiteral("  JOIN ORBEX_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = A.SEQ_NOTA_SAIDA_DEVOLUCAO"),
        QStringLiteral("  LEFT JOIN ORBEX_NFE.NOTA_FISCAL NFE ON NFE.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL"),
        QStringLiteral(" WHERE A.ID_ACERTO = :id_acerto"),
        QStringLiteral("UNION ALL"),
    };
    // 2. Outgoing invoices the settlement keeps as cancelled.
    sql << colunasNota(emitenteSaida, textoSaida, QStringLiteral("S"), QStringLiteral("D"), modeloSaida,
                       QStringLiteral("NS"), QStringLiteral("NS"), QStringLiteral("NS.SEQUENCIAL_CATEGORIA_PEDIDO"),
                       QStringLiteral("DATA_SAIDA"), QStringLiteral("'X'"));
    sql << QStringList{
        QStringLiteral("  FROM ORBEX_PEC.ACERTO A"),
        QStringLiteral("  JOIN ORBEX_PEC.ACERTO_NOTA_CANCELADA C ON C.ID_ACERTO = A.ID_ACERTO"),
        QStringLiteral("  JOIN ORBEX_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = C.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("  LEFT JOIN ORBEX_NFE.NOTA_FISCAL NFE ON NFE.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL"),
        QStringLiteral(" WHERE A.ID_ACERTO = :id_acerto"),
        QStringLiteral("UNION ALL"),
    };
    // 3. The incoming return invoice.
    sql << colunasNota(emitenteEntrada(QStringLiteral("NE")), textoEntrada(QStringLiteral("NE")), QStringLiteral("E"),
                       QStringLiteral("D"), modeloEntrada(QStringLiteral("NE")), QStringLiteral("NE"), QStringLiteral("NE"),
                       categoriaPropriaPrimeiro, QStringLiteral("DATA_ENTRADA"), situacaoEntrada(QStringLiteral("NE")));
    sql << QStringList{
        QStringLiteral("  FROM ORBEX_PEC.ACERTO A"),
        QStringLiteral("  JOIN ORBEX_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = A.SEQ_NOTA_ENTRADA_DEVOLUCAO"),
        QStringLiteral("  LEFT JOIN ORBEX_NFE.NOTA_FISCAL NFE ON NFE.ID_NOTA_FISCAL = NE.ID_NOTA_FISCAL"),
        QStringLiteral(" WHERE A.ID_ACERTO = :id_acerto"),
        QStringLiteral("UNION ALL"),
    };
    // 4. The settlement's own incoming invoice, when it has no invoice lines.
    sql << colunasNota(emitenteEntrada(QStringLiteral("NE")), textoEntrada(QStringLiteral("NE")), QStringLiteral("E"),
                       QStringLiteral("F"), modeloEntrada(QStringLiteral("NE")), QStringLiteral("NE"), QStringLiteral("NE"),
                       categoriaPropriaPrimeiro, QStringLiteral("DATA_ENTRADA"), situacaoEntrada(QStringLiteral("NE")));
    sql << QStringList{
        QStringLiteral("  FROM ORBEX_PEC.ACERTO A"),
        QStringLiteral("  JOIN ORBEX_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = A.SEQUENCIAL_NOTA_ENTRADA"),
        QStringLiteral("  LEFT JOIN ORBEX_NFE.NOTA_FISCAL NFE ON NFE.ID_NOTA_FISCAL = NE.ID_NOTA_FISCAL"),
        QStringLiteral(" WHERE A.ID_ACERTO = :id_acerto"),
        QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM ORBEX_PEC.ACERTO_NOTA_FISCAL X WHERE X.ID_ACERTO = A.ID_ACERTO)"),
        QStringLiteral("UNION ALL"),
    };
    // 5. The incoming invoices of the settlement's invoice lines.
    sql << colunasNota(emitenteEntrada(QStringLiteral("NE")), textoEntrada(QStringLiteral("NE")), QStringLiteral("E"),
                       QStringLiteral("F"), modeloEntrada(QStringLiteral("NE")), QStringLiteral("NE"), QStringLiteral("NE"),
                       QStringLiteral("COALESCE(NE.SEQUENCIAL_CATEGORIA_ENTRADA, ANF.CATEGORIA_NOTA_PROPRIA)"),
                       QStringLiteral("DATA_ENTRADA"), situacaoEntrada(QStringLiteral("NE")));
    sql << QStringList{
        QStringLiteral("  FROM ORBEX_PEC.ACERTO A"),
        QStringLiteral("  JOIN ORBEX_PEC.ACERTO_NOTA_FISCAL ANF ON ANF.ID_ACERTO = A.ID_ACERTO"),
        QStringLiteral("  JOIN ORBEX_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = ANF.SEQUENCIAL_NOTA_ENTRADA"),
        QStringLiteral("  LEFT JOIN ORBEX_NFE.NOTA_FISCAL NFE ON NFE.ID_NOTA_FISCAL = NE.ID_NOTA_FISCAL"),
        QStringLiteral(" WHERE A.ID_ACERTO = :id_acerto"),
        QStringLiteral("UNION ALL"),
    };
    // 6. Incoming invoices the settlement keeps as cancelled.
    sql << colunasNota(emitenteEntrada(QStringLiteral("NE")), textoEntrada(QStringLiteral("NE")), QStringLiteral("E"),
                       QStringLiteral("F"), modeloEntrada(QStringLiteral("NE")), QStringLiteral("NE"), QStringLiteral("NE"),
                       QStringLiteral("NE.SEQUENCIAL_CATEGORIA_ENTRADA"), QStringLiteral("DATA_ENTRADA"),
                       QStringLiteral("'X'"));
    sql << QStringList{
        QStringLiteral("  FROM ORBEX_PEC.ACERTO A"),
        QStringLiteral("  JOIN ORBEX_PEC.ACERTO_NOTA_CANCELADA C ON C.ID_ACERTO = A.ID_ACERTO"),
        QStringLiteral("  JOIN ORBEX_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = C.SEQUENCIAL_NOTA_ENTRADA"),
        QStringLiteral("  LEFT JOIN ORBEX_NFE.NOTA_FISCAL NFE ON NFE.ID_NOTA_FISCAL = NE.ID_NOTA_FISCAL"),
        QStringLiteral(" WHERE A.ID_ACERTO = :id_acerto"),
        QStringLiteral("UNION ALL"),
    };
    // 7. The complements of the invoices of branch 5.
    sql << colunasNota(emitenteEntrada(QStringLiteral("NE")), textoEntrada(QStringLiteral("NE")), QStringLiteral("E"),
                       QStringLiteral("C"), modeloEntrada(QStringLiteral("NE")), QStringLiteral("NE"), QStringLiteral("NE"),
                       QStringLiteral("COALESCE(ANF.CATEGORIA_NOTA_PROPRIA, NE.SEQUENCIAL_CATEGORIA_ENTRADA)"),
                       QStringLiteral("DATA_ENTRADA"), situacaoEntrada(QStringLiteral("NE")));
    sql << QStringList{
        QStringLiteral("  FROM ORBEX_PEC.ACERTO A"),
        QStringLiteral("  JOIN ORBEX_PEC.ACERTO_NOTA_FISCAL ANF ON ANF.ID_ACERTO = A.ID_ACERTO"),
        QStringLiteral("  JOIN ORBEX_MAT.NOTA_ENTRADA NP ON NP.SEQUENCIAL_NOTA_ENTRADA = ANF.SEQUENCIAL_NOTA_ENTRADA"),
        QStringLiteral("  JOIN ORBEX_MAT.NOTA_ENTRADA NE ON NE.CODIGO_EMPRESA = NP.CODIGO_EMPRESA"),
        QStringLiteral("                                 AND NE.NOTA_COMPLEMENTO = NP.NOTA_ENTRADA"),
        QStringLiteral("                                 AND NE.SERIE_COMPLEMENTO = NP.SERIE"),
        QStringLiteral("  LEFT JOIN ORBEX_NFE.NOTA_FISCAL NFE ON NFE.ID_NOTA_FISCAL = NE.ID_NOTA_FISCAL"),
        QStringLiteral(" WHERE A.ID_ACERTO = :id_acerto"),
        QStringLiteral("   AND NP.NOTA_COMPLEMENTO IS NOT NULL"),
    };
    return sql;
}

}  // namespace

TF_FaturamentoDetalhe::TF_FaturamentoDetalhe(QWidget* owner)
    : TCF_FaturamentoDetalhe(owner, QStringLiteral("F_FaturamentoDetalhe")),
      Q_Acerto(db::Data_Base()),
      Upd_Acerto(db::Data_Base()),
      Q_Parametros(db::Data_Base()),
      Q_FormaPagamentoOC(db::Data_Base()),
      Q_Entidade(db::Data_Base()),
      Q_ValidaICMSNFP(db::Data_Base()),
      Q_NotaEntrada(db::Data_Base()),
      Upd_NotaEntrada(db::Data_Base()),
      Q_NotaEntradaParametro(db::Data_Base()),
      Q_Parametro(db::Data_Base()),
      Q_PgtoSEFAZ(db::Data_Base()),
      Q_CodSEFAZ(db::Data_Base()),
      UPD_CodSEFAZ(db::Data_Base()),
      Q_Funcionario(db::Data_Base()),
      Q_Transacao(db::Data_Base()),
      SP_DESCRICAO_SITUACAO_TELAS(db::Data_Base(), QStringLiteral("ORBEX_NFE.DESCRICAO_SITUACAO_TELAS")),
      Q_ExibeNF(db::Data_Base()),
      Q_VenParametros(db::Data_Base()),
      Q_UF_PropriedadeRural(db::Data_Base()),
      Q_SituacaoLote(db::Data_Base()),
      Q_ItemNota(db::Data_Base()),
      Q_NotaFiscalProdutorEspecie(db::Data_Base()),
      Q_NotaFiscalProdutorICMSFreteRecOrigem(db::Data_Base()),
      Q_CalculaItensNota(db::Data_Base()),
      Q_CalculaItensNotaValorUnitario(db::Data_Base()),
      Q_TempAdiantamentoNotaEntrada(db::Data_Base()),
      principal_(*F_FaturamentoEntrada) {
    // The settlement forms created while this window is created read the global.
    F_FaturamentoDetalhe = this;

    CriaConsultas();
    CriaGravacaoAcerto();
    CriaConsultasDevolucao();
    LigaCabecalho();

    DBGrid1->SetDataSource(&DS_Acerto);
    DBGridDevolucoes->SetDataSource(&DsExibeNF);
    DBLKPgtoSEFAZ->SetListSource(&DS_PgtoSEFAZ);
    DBLKPgtoSEFAZ->SetKeyField(QStringLiteral("CODIGO"));
    DBLKPgtoSEFAZ->SetListField(QStringLiteral("PGTO_SEFAZ"));
    DBLKPgtoSEFAZ->SetDataSource(&DS_CodSEFAZ);
    DBLKPgtoSEFAZ->SetDataField(QStringLiteral("COD_SEFAZ"));
    dbeDescricaoMeioPagamento->SetDataSource(&DS_CodSEFAZ);
    dbeDescricaoMeioPagamento->SetDataField(QStringLiteral("DESC_MEIO_PAGAMENTO_SEFAZ"));

    OnCloseQuery = [this](ui::TObject* s, bool& c) { FormCloseQuery(s, c); };
    OnDestroy = [this](ui::TObject* s) { FormDestroy(s); };
    B_Encerrar->OnClick = [this](ui::TObject* s) { B_EncerrarClick(s); };
    SpeedButton15->OnClick = [this](ui::TObject* s) { SpeedButton15Click(s); };
    B_Bonus->OnClick = [this](ui::TObject* s) { B_BonusClick(s); };
    btnEnviaEmailPecuarista->OnClick = [this](ui::TObject* s) { btnEnviaEmailPecuaristaClick(s); };
    for (ui::TSpeedButton* botao : {SpeedButton4, SpeedButton5, SpeedButton6})
        botao->OnClick = [this](ui::TObject* s) { SpeedButton4Click(s); };
    SpeedButton8->OnClick = [this](ui::TObject* s) { SpeedButton8Click(s); };
    edtCategoriaEntrada->OnExit = [this](ui::TObject* s) { edtCategoriaEntradaExit(s); };
    edtCategoriaEntrada->OnKeyDown = [this](ui::TObject* s, int& k, ui::TShiftState sh) {
        edtCategoriaEntradaKeyDown(s, k, sh);
    };
    spbCategoriaEntrada->OnClick = [this](ui::TObject* s) { spbCategoriaEntradaClick(s); };
    DBLKPgtoSEFAZ->OnClick = [this](ui::TObject* s) { DBLKPgtoSEFAZExit(s); };
    DBLKPgtoSEFAZ->OnCloseUp = [this](ui::TObject* s) { DBLKPgtoSEFAZExit(s); };
    DBLKPgtoSEFAZ->OnEnter = [this](ui::TObject* s) { DBLKPgtoSEFAZExit(s); };
    DBLKPgtoSEFAZ->OnExit = [this](ui::TObject* s) { DBLKPgtoSEFAZExit(s); };
    cxDateEdit1->OnExit = [this](ui::TObject* s) { cxDateEdit1Exit(s); };
    DBGrid1->OnDrawColumnCell = [this](ui::TObject* s, ui::TColumn& c, ui::TGridDrawState st, ui::TCellStyle& cs) {
        DBGrid1DrawColumnCell(s, c, st, cs);
    };
    DBGridDevolucoes->OnDrawColumnCell = [this](ui::TObject* s, ui::TColumn& c, ui::TGridDrawState st,
                                                ui::TCellStyle& cs) { DBGridDevolucoesDrawColumnCell(s, c, st, cs); };
    Q_Acerto.AfterOpen = [this](db::DataSet& d) { Q_AcertoAfterOpen(d); };
    Q_Acerto.AfterScroll = [this](db::DataSet& d) { Q_AcertoAfterScroll(d); };
    Q_Acerto.OnNewRecord = [this](db::DataSet& d) { Q_AcertoNewRecord(d); };
    Q_Acerto.AfterInsert = [this](db::DataSet& d) { Q_AcertoAfterInsert(d); };
    Q_Acerto.BeforeDelete = [this](db::DataSet& d) { Q_AcertoBeforeDelete(d); };
    Q_Acerto.AfterDelete = [this](db::DataSet& d) { Q_AcertoAfterDelete(d); };
    Q_Acerto.OnUpdateError = [this](db::DataSet& d, const db::EDatabaseError& e, db::UpdateKind k,
                                    db::UpdateAction& a) { Q_AcertoUpdateError(d, e, k, a); };
    Q_ExibeNF.AfterOpen = [this](db::DataSet& d) { Q_ExibeNFAfterOpen(d); };
}

void TF_FaturamentoDetalhe::CriaConsultas() {
    CriaConsultaAcerto();
    CriaConsultaExibeNF();
    CriaConsultasEncerramento();

    Q_Parametros.Name = QStringLiteral("Q_Parametros");
    Q_Parametros.SQL = {
        QStringLiteral("SELECT /*PRG# 3321*/ P.CODIGO_EMPRESA, P.FUNCAO, P.DESCRICAO_FUNRURAL, P.UTILIZA_ALIQUOTA_DESCONTO,"),
        QStringLiteral("       P.FUNRURAL_PESSOA_FISICA, P.FUNRURAL_PESSOA_JURIDICA, P.DESTACA_FUNRURAL_NOTA, P.IMPRIME_INSS,"),
        QStringLiteral("       P.EMPENHO_FUNRURAL, P.DESCONTAR_FUNDEPEC, P.DESCONTAR_FUNDEINFRA, P.ALIQUOTA_FUNDEINFRA,"),
        QStringLiteral("       P.DESCRICAO_CAMPO_FUNDEINFRA, P.FUNDESA_CALCULAR, P.SEQUENCIAL_GRUPO_ICMS, P.GERA_ICMS_NFP,"),
        QStringLiteral("       P.CATEGORIA_COMPLEMENTO, P.CATEGORIA_A_PRAZO, P.SOMA_DEVOLUCAO_NOTA_ENTRADA,"),
        QStringLiteral("       P.OBRIGATORIO_DESC_ADIANTAMENTO, P.FORMA_CALCULO_VENCIMENTO, P.ESPECIE_TRANSFERENCIA,"),
        QStringLiteral("       P.EMPENHO_TRANSFERENCIA, P.SERIE, P.MODELO_NPR, P.DATA_ENTRADA_INFERIOR_SAIDA,"),
        QStringLiteral("       P.AGRUPAR_ITENS_VALOR_UNITARIO, P.RATEAR_ICMS_ITENS, P.IMPRIME_PAUTA_NOTA,"),
        QStringLiteral("       P.IMPRIME_DATA_ENTRADA_NOTA, P.UNIDADE_MEDIDA_NOTA_ENTRADA, P.ID_ESPECIE_GADO_NOVILHO,"),
        QStringLiteral("       P.OBSERVACAO_ADICIONAL, P.CATEGORIA_DEVOLUCAO_ENTRADA, P.CATEGORIA_DEVOLUCAO_SAIDA,"),
        QStringLiteral("       P.NATUREZA_DEV_DENTRO_ESTADO, P.NATUREZA_DEV_FORA_ESTADO, P.DESTINATARIO_NF_DEVOLUCAO_PJ,"),
        QStringLiteral("       P.FINALIDADE_EMISSAO_DEV_VALOR,"),
        QStringLiteral("       ORBEX_PEC.PKG_ACERTO__IMPRIME_DESPESAS_ACESSORIAS(:id_ordem_compra_gado) IMPRIME_DESPESAS_ACESSORIAS,"),
        QStringLiteral("       ORBEX_PEC.PKG_ACERTO__TFSA_UTILIZA(:id_ordem_compra_gado) TFSA_UTILIZA,"),
        QStringLiteral("       CASE WHEN P.DESCONTAR_FUNDEINFRA = 1 THEN P.ALIQUOTA_FUNDEINFRA ELSE P.ALIQUOTA_FUNDEPEC END ALIQUOTA_FUNDEPEC,"),
        QStringLiteral("       CASE WHEN P.DESCONTAR_FUNDEINFRA = 1 THEN P.DESCRICAO_CAMPO_FUNDEINFRA"),
        QStringLiteral("            WHEN P.DESCONTAR_FUNDEPEC = 0 THEN 'Fundesa'"),
        QStringLiteral("            ELSE P.DESCRICAO_CAMPO_FUNDEPEC END DESCRICAO_CAMPO_FUNDEPEC"),
        QStringLiteral("  FROM ORBEX_PEC.PARAMETROS P"),
        QStringLiteral(" WHERE P.CODIGO_EMPRESA = :codigo_empresa"),
    };

    Q_FormaPagamentoOC.Name = QStringLiteral("Q_FormaPagamentoOC");
    Q_FormaPagamentoOC.SQL = {
        QStringLiteral("SELECT /*PRG# 3321*/ FP.ID_FORMA_PAGAMENTO_ORDEM_COMPRA, FP.ID_ORDEM_COMPRA_GADO, FP.CODIGO_FORMA_PAGAMENTO,"),
        QStringLiteral("       FP.PORCENTAGEM, FP.DATA, FP.SEQUENCIAL_ESPECIE_TITULO, FP.DIAS,"),
        QStringLiteral("       TO_CHAR(CAST(:DATA_FATURAMENTO AS DATE) + CAST(NVL(FP.DIAS, 0) AS INTEGER), 'DD/MM/YYYY') \"Data_Vencimento\","),
        QStringLiteral("       FP.FORMA_PAGAMENTO"),
        QStringLiteral("  FROM ORBEX_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA FP"),
        QStringLiteral("  JOIN ORBEX_MAT.FORMA_PAGAMENTO F ON F.CODIGO_FORMA_PAGAMENTO = FP.CODIGO_FORMA_PAGAMENTO"),
        QStringLiteral(" WHERE FP.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO"),
        QStringLiteral(" ORDER BY FP.DIAS, FP.ID_FORMA_PAGAMENTO_ORDEM_COMPRA"),
    };

    Q_Entidade.Name = QStringLiteral("Q_Entidade");
    Q_Entidade.SQL = {
        QStringLiteral("SELECT /*PRG# 3321*/ RE.ID_RELACIONAMENTO_ENTIDADE, RE.ID_ENTIDADE, RE.ID_TIPO_ENTIDADE,"),
        QStringLiteral("       RE.DATA_CADASTRO, RE.ATIVO, TE.CODIGO_TIPO_ENTIDADE"),
        QStringLiteral("  FROM ORBEX_VEN.RELACIONAMENTO_ENTIDADE RE"),
        QStringLiteral("  JOIN ORBEX_VEN.TIPO_ENTIDADE TE ON TE.ID_TIPO_ENTIDADE = RE.ID_TIPO_ENTIDADE"),
        QStringLiteral(" WHERE TE.CODIGO_TIPO_ENTIDADE = :codigo_tipo_entidade"),
        QStringLiteral("   AND RE.ID_ENTIDADE = :id_entidade"),
    };

    Q_ValidaICMSNFP.Name = QStringLiteral("Q_ValidaICMSNFP");
    Q_ValidaICMSNFP.SQL = {
        QStringLiteral("SELECT /*PRG# 3321*/ N.ID_NOTA_FISCAL_PRODUTOR, N.NUMERO_NOTA_FISCAL_PRODUTOR"),
        QStringLiteral("  FROM ORBEX_PEC.NOTA_FISCAL_PRODUTOR N"),
        QStringLiteral("  LEFT JOIN (SELECT I.ID_NOTA_FISCAL_PRODUTOR, SUM(NVL(I.BASE_CALCULO_ICMS, 0)) BASE_ICMS,"),
        QStringLiteral("                    SUM(NVL(I.VALOR_ICMS, 0)) VALOR_ICMS"),
        QStringLiteral("               FROM ORBEX_PEC.ITEM_NOTA_FISCAL_PRODUTOR I"),
        QStringLiteral("              GROUP BY I.ID_NOTA_FISCAL_PRODUTOR) IT ON IT.ID_NOTA_FISCAL_PRODUTOR = N.ID_NOTA_FISCAL_PRODUTOR"),
        QStringLiteral(" WHERE N.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("   AND (NVL(N.BASE_CALCULO_ICMS, 0) <> NVL(IT.BASE_ICMS, 0)"),
        QStringLiteral("        OR NVL(N.VALOR_ICMS, 0) <> NVL(IT.VALOR_ICMS, 0))"),
    };

    Q_NotaEntrada.Name = QStringLiteral("Q_NotaEntrada");
    Q_NotaEntrada.CachedUpdates = true;
    Q_NotaEntrada.UpdateObject = &Upd_NotaEntrada;
    Q_NotaEntrada.SQL = {
        QStringLiteral("SELECT /*PRG# 3321*/ SEQUENCIAL_NOTA_ENTRADA, OBSERVACOES, OBSERVACOES_ADICIONAIS"),
        QStringLiteral("  FROM ORBEX_MAT.NOTA_ENTRADA"),
        QStringLiteral(" WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"),
    };
    Upd_NotaEntrada.ModifySQL = {
        QStringLiteral("update /*PRG# 3321*/ ORBEX_MAT.NOTA_ENTRADA"),
        QStringLiteral("   set OBSERVACOES = :OBSERVACOES,"),
        QStringLiteral("       OBSERVACOES_ADICIONAIS = :OBSERVACOES_ADICIONAIS"),
        QStringLiteral(" where SEQUENCIAL_NOTA_ENTRADA = :OLD_SEQUENCIAL_NOTA_ENTRADA"),
    };

    Q_NotaEntradaParametro.Name = QStringLiteral("Q_NotaEntradaParametro");
    Q_NotaEntradaParametro.SQL = {
        QStringLiteral("SELECT /*PRG# 3321*/ MASCARA_NUMERO_DOCUMENTO"),
        QStringLiteral("  FROM ORBEX_MAT.NOTA_ENTRADA_PARAMETROS"),
        QStringLiteral(" WHERE CODIGO_EMPRESA = :codigo_empresa"),
    };
    Q_Parametro.Name = QStringLiteral("Q_Parametro");
    Q_Parametro.SQL = {
        QStringLiteral("SELECT /*PRG# 3321*/ PROGRAMA_BONUS"),
        QStringLiteral("  FROM ORBEX_PEC.PARAMETRO_ORDEM_COMPRA_GADO"),
        QStringLiteral(" WHERE CODIGO_EMPRESA = :codigo_empresa"),
    };
    Q_PgtoSEFAZ.Name = QStringLiteral("Q_PgtoSEFAZ");
    Q_PgtoSEFAZ.SQL = {
        QStringLiteral("SELECT /*PRG# 3321*/ CODIGO, DESCRICAO, CODIGO || ' - ' || DESCRICAO PGTO_SEFAZ"),
        QStringLiteral("  FROM ORBEX_FIN.V_MEIO_PAGAMENTO_NFE"),
        QStringLiteral(" ORDER BY CODIGO"),
    };
    // A one-row holder of the payment means chosen, kept in edit for its two controls;
    // it is never saved.
    Q_CodSEFAZ.Name = QStringLiteral("Q_CodSEFAZ");
    Q_CodSEFAZ.CachedUpdates = true;
    Q_CodSEFAZ.UpdateObject = &UPD_CodSEFAZ;
    Q_CodSEFAZ.SQL = {
        QStringLiteral("SELECT /*PRG# 3321*/ CAST(:COD_SEFAZ AS VARCHAR(2)) COD_SEFAZ,"),
        QStringLiteral("       CAST(:DESC_MEIO_PAGAMENTO_SEFAZ AS VARCHAR(100)) DESC_MEIO_PAGAMENTO_SEFAZ"),
        QStringLiteral("  FROM DUAL"),
    };
    Q_CodSEFAZ.ParamByName(QStringLiteral("COD_SEFAZ")).Clear();
    Q_CodSEFAZ.ParamByName(QStringLiteral("DESC_MEIO_PAGAMENTO_SEFAZ")).Clear();

    // The employee of the session's own login: equality, since a pattern would let
    // "J%" read another employee's rights.
    Q_Funcionario.Name = QStringLiteral("Q_Funcionario");
    Q_Funcionario.SQL = {
        QStringLiteral("SELECT /*PRG# 3321*/ NVL(ALTERAR_PROGRAMA_BONUS, 0) ALTERAR_PROGRAMA_BONUS, NVL(LIBERAR_ACERTO, 0) LIBERAR_ACERTO"),
        QStringLiteral("  FROM ORBEX_RH.FUNCIONARIO"),
        QStringLiteral(" WHERE USERNAME = :USUARIO"),
    };
    Q_Transacao.Name = QStringLiteral("Q_Transacao");
    Q_Transacao.SQL = {QStringLiteral("SELECT 1 FROM DUAL")};

    SP_DESCRICAO_SITUACAO_TELAS.AddParam(QStringLiteral("SITUACAO"), db::ParamDirection::InputOutput);
    SP_DESCRICAO_SITUACAO_TELAS.AddParam(QStringLiteral("COR_LABEL"), db::ParamDirection::Output);

    Q_VenParametros.Name = QStringLiteral("Q_VenParametros");
    Q_VenParametros.SQL = {
        QStringLiteral("SELECT /*PRG# 3321*/ SERIE_MATERIA_PRIMA, ESPECIE_MATERIA_PRIMA, NVL(CONTROLA_NUMERACAO_NOTA, 0) CONTROLA_NUMERACAO_NOTA"),
        QStringLiteral("  FROM ORBEX_VEN.PARAMETROS"),
        QStringLiteral(" WHERE CODIGO_EMPRESA = :codigo_empresa"),
    };
}

void TF_FaturamentoDetalhe::CriaConsultaAcerto() {
    Q_Acerto.Name = QStringLiteral("Q_Acerto");
    Q_Acerto.CachedUpdates = true;
    Q_Acerto.UpdateObject = &Upd_Acerto;
    QStringList sql{QStringLiteral("SELECT TMP.*,")};
    const QString custoTotal = QStringLiteral(
        "NVL(TMP.TOTAL_PRECO_OC, 0) + NVL(TMP.ICMS_ORIGEM, 0) + NVL(TMP.VALOR_BONUS_QUALIDADE, 0)"
        " + NVL(TMP.VALOR_BONUS_FIDELIDADE, 0) + NVL(TMP.VALOR_INCENTIVO, 0)");
    sql << QStringLiteral("       ") + custoTotal + QStringLiteral(" CUSTO_TOTAL,");
    sql << QStringLiteral("       ") + custoTotal +
               QStringLiteral(" - NVL(TMP.VALOR_FUNDESA, 0) - NVL(TMP.VALOR_FUNDEINFRA, 0) - NVL(TMP.VALOR_FUNRURAL, 0) CUSTO_LIQUIDO,");
    sql << QStringLiteral("       TMP.VALOR_LIQUIDO VALOR_LIQUIDO_TELA");
    sql << QStringLiteral("  FROM (");
    sql << sqlAcerto(true);
    sql << QStringLiteral("        UNION ALL");
    sql << sqlAcerto(false);
    sql << QStringLiteral("       ) TMP");
    // The settlements in the order they were made.
    sql << QStringLiteral(" ORDER BY TMP.ID_ACERTO");
    Q_Acerto.SQL = sql;

    Upd_Acerto.ModifySQL = {
        QStringLiteral("update /*PRG# 3321*/ ORBEX_PEC.ACERTO set"),
        QStringLiteral("  DATA = :DATA, USUARIO = :USUARIO, ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL,"),
        QStringLiteral("  VALOR_BRUTO = :VALOR_BRUTO, ICMS_ORIGEM = :ICMS_ORIGEM, ICMS_ORIGEM_FRETE = :ICMS_ORIGEM_FRETE,"),
        QStringLiteral("  ALIQUOTA_FUNRURAL = :ALIQUOTA_FUNRURAL, VALOR_FUNRURAL = :VALOR_FUNRURAL,"),
        QStringLiteral("  VALOR_ADIANTAMENTO = :VALOR_ADIANTAMENTO, VALOR_LIQUIDO = :VALOR_LIQUIDO, VALOR_DESPESAS = :VALOR_DESPESAS,"),
        QStringLiteral("  DATA_ICMS = :DATA_ICMS, CIDADE_ICMS = :CIDADE_ICMS, ESPECIE_ICMS = :ESPECIE_ICMS,"),
        QStringLiteral("  DOCUMENTO_ICMS = :DOCUMENTO_ICMS, SERIE_ICMS = :SERIE_ICMS, ADIANTAMENTO_COMPRA = :ADIANTAMENTO_COMPRA,"),
        QStringLiteral("  VALOR_BONUS_FIDELIDADE = :VALOR_BONUS_FIDELIDADE, VALOR_BONUS_QUALIDADE = :VALOR_BONUS_QUALIDADE,"),
        QStringLiteral("  BONUS_FIDELIDADE = :BONUS_FIDELIDADE, BONUS_QUALIDADE = :BONUS_QUALIDADE,"),
        QStringLiteral("  ID_NOTA_FISCAL_PRODUTOR = :ID_NOTA_FISCAL_PRODUTOR,"),
        QStringLiteral("  SEQUENCIAL_CATEGORIA_ENTRADA = :SEQ_CATEGORIA_ENTRADA_ACERTO,"),
        QStringLiteral("  VALOR_INCENTIVO = NVL(:VALOR_INCENTIVO, 0), ALIQUOTA_FUNDEPEC = :ALIQUOTA_FUNDEPEC,"),
        QStringLiteral("  VALOR_FUNDEPEC = :VALOR_FUNDEPEC, DEVOLUCAO_FINANCEIRA = :DEVOLUCAO_FINANCEIRA"),
        QStringLiteral("where ID_ACERTO = :OLD_ID_ACERTO AND ENCERRADO = 0"),
    };
    Upd_Acerto.InsertSQL = {
        QStringLiteral("insert into /*PRG# 3321-*/ ORBEX_PEC.ACERTO"),
        QStringLiteral("  (ID_ACERTO, ID_ORDEM_COMPRA_GADO, DATA, USUARIO, ID_PROPRIEDADE_RURAL, SEQUENCIAL_NOTA_ENTRADA,"),
        QStringLiteral("   VALOR_BRUTO, ICMS_ORIGEM, ICMS_ORIGEM_FRETE, ALIQUOTA_FUNRURAL, VALOR_FUNRURAL, VALOR_ADIANTAMENTO,"),
        QStringLiteral("   VALOR_LIQUIDO, VALOR_DESPESAS, SITUACAO_ACERTO, DATA_ICMS, CIDADE_ICMS, ESPECIE_ICMS, DOCUMENTO_ICMS,"),
        QStringLiteral("   SERIE_ICMS, ADIANTAMENTO_COMPRA, ACERTO_PESSOA_JURIDICA, VALOR_BONUS_FIDELIDADE, VALOR_BONUS_QUALIDADE,"),
        QStringLiteral("   BONUS_FIDELIDADE, BONUS_QUALIDADE, ID_NOTA_FISCAL_PRODUTOR, SUBTOTALIZA)"),
        QStringLiteral("values"),
        QStringLiteral("  (:ID_ACERTO, :ID_ORDEM_COMPRA_GADO, :DATA, :USUARIO, :ID_PROPRIEDADE_RURAL, :SEQUENCIAL_NOTA_ENTRADA,"),
        QStringLiteral("   :VALOR_BRUTO, :ICMS_ORIGEM, :ICMS_ORIGEM_FRETE, :ALIQUOTA_FUNRURAL, :VALOR_FUNRURAL, :VALOR_ADIANTAMENTO,"),
        QStringLiteral("   :VALOR_LIQUIDO, :VALOR_DESPESAS, :SITUACAO_ACERTO, :DATA_ICMS, :CIDADE_ICMS, :ESPECIE_ICMS, :DOCUMENTO_ICMS,"),
        QStringLiteral("   :SERIE_ICMS, :ADIANTAMENTO_COMPRA, :ACERTO_PESSOA_JURIDICA, :VALOR_BONUS_FIDELIDADE, :VALOR_BONUS_QUALIDADE,"),
        QStringLiteral("   :BONUS_FIDELIDADE, :BONUS_QUALIDADE, :ID_NOTA_FISCAL_PRODUTOR, :SUBTOTALIZA)"),
    };
}

void TF_FaturamentoDetalhe::CriaConsultaExibeNF() {
    Q_ExibeNF.Name = QStringLiteral("Q_ExibeNF");
    Q_ExibeNF.SQL = sqlExibeNF();
}

void TF_FaturamentoDetalhe::LigaCabecalho() {
    const std::pair<ui::TControl*, const char*> campos[] = {
        {DBEdit1, "Número Ordem Compra"}, {DBEdit2, "Código Assessor"}, {DBEdit3, "Assessor Pecuário"},
        {DBEdit4, "Código Pecuarista"}, {DBEdit5, "Pecuarista"}, {DBEdit6, "ID_PROPRIEDADE_RURAL"},
        {DBEdit7, "Propriedade Rural"}, {DBEdit8, "Cidade"}, {DBEdit9, "UF"}, {DBEdit10, "Distância Asfalto"},
        {DBEdit11, "Distância Terra"}, {DBEdit12, "Distância Total"}, {DBEdit13, "Data"}, {DBEdit14, "Comprador"},
        {DBEdit15, "DATA_FECHAMENTO"}, {DBEdit16, "USUARIO_FECHAMENTO"}, {DBEdit17, "DATA_APROVACAO"},
        {DBEdit18, "USUARIO_APROVACAO"}, {DBEdit19, "PREVIDENCIA"},
    };
    for (const auto& [controle, campo] : campos) {
        auto* edit = static_cast<ui::TDBEdit*>(controle);
        edit->SetDataSource(&principal_.DS_MainTable);
        edit->SetDataField(QString::fromUtf8(campo));
    }
    DBText1->SetDataSource(&principal_.DS_MainTable);
    DBText1->SetDataField(QStringLiteral("Descrição Situação"));
}

QVariant TF_FaturamentoDetalhe::Ordem() const {
    return principal_.MainTable.FieldByName(QStringLiteral("Número Ordem Compra")).Value();
}

QVariant TF_FaturamentoDetalhe::Empresa() const {
    return principal_.MainTable.FieldByName(QStringLiteral("Empresa")).Value();
}

void TF_FaturamentoDetalhe::AbreParametros() {
    Q_Parametros.Close();
    Q_Parametros.ParamByName(QStringLiteral("codigo_empresa")).SetValue(Empresa());
    Q_Parametros.ParamByName(QStringLiteral("id_ordem_compra_gado")).SetValue(Ordem());
    Q_Parametros.Open();
}

void TF_FaturamentoDetalhe::FormCreate(ui::TObject* Sender) {
    TCF_FaturamentoDetalhe::FormCreate(Sender);
    AbreParametros();

    Q_FormaPagamentoOC.Close();
    Q_FormaPagamentoOC.ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetValue(Ordem());
    const QString forma = Q_Parametros.IsEmpty()
                              ? QString()
                              : Q_Parametros.FieldByName(QStringLiteral("FORMA_CALCULO_VENCIMENTO")).AsString();
    QVariant dataFaturamento;
    if (forma == QLatin1String("A"))
        dataFaturamento = principal_.MainTable.FieldByName(QStringLiteral("Data Abate")).Value();
    else if (forma == QLatin1String("F"))
        dataFaturamento = cxDateEdit1->IsEmpty() ? QVariant() : QVariant(cxDateEdit1->DateTime());
    else
        dataFaturamento = principal_.MainTable.FieldByName(QStringLiteral("Data Embarque")).Value();
    Q_FormaPagamentoOC.ParamByName(QStringLiteral("DATA_FATURAMENTO")).SetValue(dataFaturamento);
    Q_FormaPagamentoOC.Open();

    F_FaturamentoDetalheObservacao = ui::Create<TF_FaturamentoDetalheObservacao>(this);
    F_ItemFaturamentoDetalhe = ui::Create<TF_ItemFaturamentoDetalhe>(this);
}

void TF_FaturamentoDetalhe::FormShow(ui::TObject* Sender) {
    TCF_FaturamentoDetalhe::FormShow(Sender);
    const QVariant empresa = Empresa();

    Q_NotaEntradaParametro.Close();
    Q_NotaEntradaParametro.ParamByName(QStringLiteral("codigo_empresa"))
        .SetValue(principal_.Q_Empresa.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    Q_NotaEntradaParametro.Open();

    const std::pair<const char*, ui::TLabel*> legenda[] = {{"D", Label4}, {"A", Label7}, {"C", Label8}, {"R", Label20}};
    for (const auto& [situacao, rotulo] : legenda) {
        SP_DESCRICAO_SITUACAO_TELAS.ParamByName(QStringLiteral("SITUACAO")).SetAsString(QString::fromLatin1(situacao));
        SP_DESCRICAO_SITUACAO_TELAS.ExecProc();
        rotulo->SetCaption(SP_DESCRICAO_SITUACAO_TELAS.ParamByName(QStringLiteral("SITUACAO")).AsString());
        rotulo->SetFontColor(ui::StringToColor(
            SP_DESCRICAO_SITUACAO_TELAS.ParamByName(QStringLiteral("COR_LABEL")).AsString(), ui::clWindowText));
    }

    vMetodoPisCofins = BuscaConfiguracao(QStringLiteral("METODO_PIS_COFINS")).toString();

    db::Query ven(db::Data_Base());
    ven.SQL = {
        QStringLiteral("SELECT /*PRG# 3321*/ NVL(UTILIZA_NFE, 0) UTILIZA_NFE, NVL(IDENTIFICACAO_AMBIENTE_NFE, 0) IDENTIFICACAO_AMBIENTE_NFE,"),
        QStringLiteral("       NVL(TIPO_EMISSOR, 0) TIPO_EMISSOR"),
        QStringLiteral("  FROM ORBEX_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :codigo_empresa"),
    };
    ven.ParamByName(QStringLiteral("codigo_empresa")).SetValue(empresa);
    ven.Open();
    utiliza_nfe = ven.IsEmpty() ? 0 : static_cast<int>(ven.FieldByName(QStringLiteral("UTILIZA_NFE")).AsInteger());
    tipo_ambiente =
        ven.IsEmpty() ? 0 : static_cast<int>(ven.FieldByName(QStringLiteral("IDENTIFICACAO_AMBIENTE_NFE")).AsInteger());
    tipo_emissor = ven.IsEmpty() ? 0 : static_cast<int>(ven.FieldByName(QStringLiteral("TIPO_EMISSOR")).AsInteger());

    gerando_acerto = false;
    adiantamento = 0;
    adiantamento_compra = 0;
    desconto_pf = 0;

    Q_Acerto.Close();
    Q_Acerto.ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetValue(Ordem());
    Q_Acerto.Open();
    if (!Q_Acerto.IsEmpty()) {
        Q_NotaEntrada.Close();
        Q_NotaEntrada.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))
            .SetValue(Q_Acerto.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value());
        Q_NotaEntrada.Open();
    }

    AbreParametros();
    Q_CodSEFAZ.Close();
    Q_CodSEFAZ.Open();
    Q_CodSEFAZ.Edit();
    Q_PgtoSEFAZ.Close();
    Q_PgtoSEFAZ.Open();

    const QVariant categoria = Q_Acerto.IsEmpty()
                                   ? QVariant()
                                   : Q_Acerto.FieldByName(QStringLiteral("SEQ_CATEGORIA_ENTRADA_ACERTO")).Value();
    if (!categoria.isNull())
        edtCategoriaEntrada->SetValue(categoria.toDouble());
    else if (!Q_Parametros.IsEmpty() && !Q_Parametros.FieldByName(QStringLiteral("CATEGORIA_A_PRAZO")).IsNull())
        edtCategoriaEntrada->SetValue(Q_Parametros.FieldByName(QStringLiteral("CATEGORIA_A_PRAZO")).AsFloat());
    else
        edtCategoriaEntrada->SetNumber(std::nullopt);
    edtCategoriaEntradaExit(edtCategoriaEntrada);

    Q_Entidade.Close();
    Q_Entidade.ParamByName(QStringLiteral("id_entidade"))
        .SetValue(principal_.MainTable.FieldByName(QStringLiteral("ID_ENTIDADE_PROPRIETARIO")).Value());
    Q_Entidade.ParamByName(QStringLiteral("codigo_tipo_entidade")).SetAsInteger(3);
    Q_Entidade.Open();

    HabilitaBotoes();

    const QDate hoje = DataHoraServidor().date();
    const bool entradaAnterior =
        !Q_Parametros.IsEmpty() && Q_Parametros.FieldByName(QStringLiteral("DATA_ENTRADA_INFERIOR_SAIDA")).AsInteger() == 1;
    cxDateEdit1->SetDate(hoje);
    cxDateEdit2->SetDate(entradaAnterior ? hoje.addDays(-1) : hoje);

    AbreExibeNF();

    Q_Parametro.Close();
    Q_Parametro.ParamByName(QStringLiteral("codigo_empresa")).SetValue(empresa);
    Q_Parametro.Open();
    const bool participa = principal_.MainTable.FieldByName(QStringLiteral("PARTICIPA_PROGRAMA_BONUS")).AsInteger() == 1;
    const bool programa = !Q_Parametro.IsEmpty() && Q_Parametro.FieldByName(QStringLiteral("PROGRAMA_BONUS")).AsInteger() == 1;
    B_Bonus->SetVisible(participa && programa);
    B_Bonus->SetEnabled(Q_Acerto.IsEmpty());

    AtualizaBotaoEncerrar();

    if (!Q_Acerto.IsEmpty()) {
        QString codigo;
        QString descricao;
        BuscaPgtoSefazNota(codigo, descricao, Q_Acerto.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsFloat());
        Q_CodSEFAZ.FieldByName(QStringLiteral("COD_SEFAZ")).SetAsString(codigo);
        Q_CodSEFAZ.FieldByName(QStringLiteral("DESC_MEIO_PAGAMENTO_SEFAZ")).SetAsString(descricao);
    }
    DBLKPgtoSEFAZExit(DBLKPgtoSEFAZ);
}

void TF_FaturamentoDetalhe::FormCloseQuery(ui::TObject*, bool& CanClose) {
    CanClose = VerificaDescontoAdiantamento() && VerificarAcertoPessoaJuridica();
}

void TF_FaturamentoDetalhe::FormClose(ui::TObject*, ui::TCloseAction&) {
    // The advances staged for a settlement's invoice end with the window; the scratch
    // table holds only this session's rows.
    executa({QStringLiteral("delete /*PRG# 3321*/ from ORBEX_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA")}, {});
}

void TF_FaturamentoDetalhe::FormDestroy(ui::TObject*) {
    if (F_SEFAZ != nullptr) {
        TF_SEFAZ* consulta = F_SEFAZ;
        F_SEFAZ = nullptr;
        consulta->Free();
    }
    if (F_FaturamentoDetalheObservacao != nullptr) {
        TF_FaturamentoDetalheObservacao* observacao = F_FaturamentoDetalheObservacao;
        F_FaturamentoDetalheObservacao = nullptr;
        observacao->Free();
    }
    if (F_ItemFaturamentoDetalhe != nullptr) {
        TF_ItemFaturamentoDetalhe* item = F_ItemFaturamentoDetalhe;
        F_ItemFaturamentoDetalhe = nullptr;
        item->Free();
    }
    if (F_FaturamentoDetalhe == this) F_FaturamentoDetalhe = nullptr;
}

void TF_FaturamentoDetalhe::B_SairClick(ui::TObject*) { Close(); }

// "&Detalhes": the order's own editor, through an order list kept hidden and owned here.
void TF_FaturamentoDetalhe::B_GravaClick(ui::TObject*) {
    AbreOrdemCompra(this, Ordem(), Empresa(), principal_.MainTable.FieldByName(QStringLiteral("ID_LINHA_PRODUCAO")).Value());
}

void TF_FaturamentoDetalhe::btnEnviaEmailPecuaristaClick(ui::TObject*) {
    if (!btnEnviaEmailPecuarista->Enabled()) return;
    auto* relatorio = ui::Create<TF_OrdemCompraDetalheRelAdiantamento>(this);
    forms::ExecutaEDepois(
        [&] {
            relatorio->vFILTRA_LOTE_ABATE = 0;
            relatorio->vINFORMA_ADTO = 0;
            relatorio->vIMPRIME_RECIBO_UNICO = 0;
            relatorio->vORDEM_COMPRA = Ordem().toDouble();
            relatorio->VCOD_EMPRESA = Empresa().toDouble();
            // No order editor is open here: its farmer's rate is worked out the same way.
            relatorio->v_aliquota_funrural = ordem_compra::AliquotaFunruralOrdem(relatorio->vORDEM_COMPRA);
            relatorio->B_Imprime->SetVisible(false);
            relatorio->B_Visualiza->SetVisible(false);
            relatorio->ckbInformaValorAdiantamento->SetVisible(false);
            relatorio->edtValorAdiantamento->SetVisible(false);
            relatorio->chkRomaneioDoAbate->SetTop(100);
            relatorio->chkRomaneioDoAbate->SetLeft(94);
            relatorio->ShowModal();
        },
        [&] { relatorio->Free(); });
}

void TF_FaturamentoDetalhe::B_BonusClick(ui::TObject*) {
    Q_Funcionario.Close();
    Q_Funcionario.ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco());
    Q_Funcionario.Open();
    if (Q_Funcionario.IsEmpty() || Q_Funcionario.FieldByName(QStringLiteral("ALTERAR_PROGRAMA_BONUS")).AsInteger() != 1) {
        ui::MessageDlg(QStringLiteral("Funcionário sem permissão para esta Operação!"), ui::MsgDlgType::Error, ui::mbOK);
        return;
    }
    auto* bonus = ui::Create<TF_Bonus>(this, principal_.MainTable);
    forms::ExecutaEDepois([&] { bonus->ShowModal(); }, [&] { bonus->Free(); });
}

void TF_FaturamentoDetalhe::SpeedButton8Click(ui::TObject*) {
    validaDocumentos();
    auto* documentos = ui::Create<TF_RFaturamentoEntrada>(this, Q_Acerto.FieldByName(QStringLiteral("ID_ACERTO")).AsFloat(), this);
    forms::ExecutaEDepois([&] { documentos->ShowModal(); }, [&] { documentos->Free(); });
    if (Q_NotaEntrada.Active()) Q_NotaEntrada.Refresh();
}

void TF_FaturamentoDetalhe::SpeedButton4Click(ui::TObject* Sender) {
    const bool novo = Sender == SpeedButton4;
    const bool altera = Sender == SpeedButton5;
    const bool exclui = Sender == SpeedButton6;

    // 1. Another user may have closed or reopened the settlement meanwhile.
    if (Q_Acerto.Active() && !Q_Acerto.IsEmpty()) {
        const QVariant acerto = Q_Acerto.FieldByName(QStringLiteral("ID_ACERTO")).Value();
        db::Query estado(db::Data_Base());
        estado.SQL = {QStringLiteral("select /*PRG# 3321*/ encerrado from orbex_pec.acerto where id_acerto = :id_acerto")};
        estado.ParamByName(QStringLiteral("id_acerto")).SetValue(acerto);
        estado.Open();
        if (!estado.IsEmpty() && estado.FieldByName(QStringLiteral("ENCERRADO")).AsInteger() !=
                                     Q_Acerto.FieldByName(QStringLiteral("ENCERRADO")).AsInteger()) {
            Q_Acerto.Close();
            Q_Acerto.Open();
            Q_Acerto.Locate(QStringLiteral("ID_ACERTO"), acerto);
        }
    }
    // 2.-4. The entry category and the payment means.
    const double categoriaAcerto =
        Q_Acerto.IsEmpty() ? 0 : Q_Acerto.FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).AsFloat();
    if (edtCategoriaEntrada->Value() == 0 && categoriaAcerto == 0) {
        aviso(QStringLiteral("Atenção! Informe a Categoria de Entrada!"));
        edtCategoriaEntrada->SetFocus();
        return;
    }
    if (!ValidaCategoriaEntrada()) {
        if (edtCategoriaEntrada->CanFocus()) edtCategoriaEntrada->SetFocus();
        return;
    }
    if (!ValidaCodFormaPgtoSefaz(DBLKPgtoSEFAZ->KeyValue().toString(), dbeDescricaoMeioPagamento->Text())) {
        if (dbeDescricaoMeioPagamento->CanFocus()) dbeDescricaoMeioPagamento->SetFocus();
        return;
    }
    // 5. The producer invoices' ICMS must add up, unless the farmer issues the invoices.
    if (!CheckBox1->Checked()) {
        Q_ValidaICMSNFP.Close();
        Q_ValidaICMSNFP.ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetValue(Ordem());
        Q_ValidaICMSNFP.Open();
        if (!Q_ValidaICMSNFP.IsEmpty()) {
            ui::MessageDlg(QStringLiteral("Atenção! Essa Ordem de Compra possui Notas do Produtor com divergência de valor na "
                                          "Base e Valor de ICMS! A soma dos valores dos itens não conferem com a nota! Por "
                                          "favor, verifique!"),
                           ui::MsgDlgType::Error, ui::mbOK);
            return;
        }
    }
    // 6. A company farmer's state registration must be active.
    if (novo) {
        db::Query cadastro(db::Data_Base());
        cadastro.SQL = {
            QStringLiteral("SELECT /*PRG# 3321*/ NVL(PR.CNPJ_PROPRIEDADE, P.CPF_CNPJ) CPF_CNPJ, NVL(CI.UF, P.UF) UF, P.TIPO_ENTIDADE"),
            QStringLiteral("  FROM ORBEX_VEN.ENTIDADE P"),
            QStringLiteral("  JOIN ORBEX_PEC.PECUARISTA PC ON PC.ID_ENTIDADE = P.ID_ENTIDADE"),
            QStringLiteral("  JOIN ORBEX_PEC.PROPRIEDADE_RURAL PR ON PR.ID_ENTIDADE = P.ID_ENTIDADE"),
            QStringLiteral("  LEFT JOIN ORBEX_FIN.CEP CEP ON CEP.CEP = PR.CEP"),
            QStringLiteral("  LEFT JOIN ORBEX_FIN.CIDADE CI ON CI.CODIGO_CIDADE = CEP.CODIGO_CIDADE"),
            QStringLiteral(" WHERE PR.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL"),
            QStringLiteral("   AND P.ID_ENTIDADE = :ID_ENTIDADE_PROPRIETARIO"),
        };
        cadastro.ParamByName(QStringLiteral("ID_PROPRIEDADE_RURAL"))
            .SetValue(principal_.MainTable.FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).Value());
        cadastro.ParamByName(QStringLiteral("ID_ENTIDADE_PROPRIETARIO"))
            .SetValue(principal_.MainTable.FieldByName(QStringLiteral("ID_PECUARISTA")).Value());
        cadastro.Open();
        if (!cadastro.IsEmpty() && cadastro.FieldByName(QStringLiteral("TIPO_ENTIDADE")).AsString() == QLatin1String("J")) {
            const int situacao = ConsultaCadastroPecuarista(cadastro.FieldByName(QStringLiteral("CPF_CNPJ")).AsString(),
                                                            cadastro.FieldByName(QStringLiteral("UF")).AsString());
            if (situacao == 1) {
                ui::MessageDlg(QStringLiteral("ATENÇÃO! O CNPJ do Pecuarista não está ativo. Por favor, verifique e tente "
                                              "novamente."),
                               ui::MsgDlgType::Warning, ui::mbOK);
                return;
            }
            if (situacao == -1) {
                ui::MessageDlg(QStringLiteral("ATENÇÃO! Não foi possível verificar o status do CNPJ. Algum problema de "
                                              "conexão ocorreu. Por favor, tente novamente mais tarde."),
                               ui::MsgDlgType::Warning, ui::mbOK);
                return;
            }
        }
    }
    // 7. The switch shows the settlement's own kind while it is altered.
    if (altera && !Q_Acerto.IsEmpty())
        CheckBox1->SetChecked(Q_Acerto.FieldByName(QStringLiteral("ACERTO_PESSOA_JURIDICA")).AsInteger() == 1);
    // 8. The batches go first, in the settlement detail.
    if (exclui && !Q_Acerto.IsEmpty()) {
        auto lotes = [this] {
            db::Query q(db::Data_Base());
            q.SQL = {QStringLiteral("select /*PRG# 3321*/ nvl(count(*),0) LotesAbatidos from orbex_pec.acerto_lote "
                                    "where id_acerto = :id_acerto")};
            q.ParamByName(QStringLiteral("id_acerto")).SetValue(Q_Acerto.FieldByName(QStringLiteral("ID_ACERTO")).Value());
            q.Open();
            return q.FieldByName(QStringLiteral("LotesAbatidos")).AsInteger();
        };
        if (lotes() > 0) {
            aviso(QStringLiteral("Atenção!\rAntes de Excluir este Acerto é necessário excluir os Lotes Abatidos relacionados "
                                 "a este Acerto."));
            SpeedButton5->Click();
            if (lotes() > 0) return;
        }
    }
    // 9. Transfer orders.
    if (principal_.MainTable.FieldByName(QStringLiteral("COMPRA_TRANSFERENCIA")).AsInteger() == 1) {
        if (ui::MessageBox(QStringLiteral("Esta Ordem de Compra está marcada como Transferência. Confirma esta Operação?"),
                           kAtencao, ui::MB_YESNO | ui::MB_ICONQUESTION | ui::MB_DEFBUTTON2) != ui::IDYES)
            return;
        const db::Field& especie = Q_Parametros.FieldByName(QStringLiteral("ESPECIE_TRANSFERENCIA"));
        if (especie.IsNull() || especie.AsFloat() == 0) {
            ui::MessageDlg(QStringLiteral("ATENÇÃO: Informar a Espécie Transferência no cadastro de Parâmetro Compra de "
                                          "Gado, na aba geral "),
                           ui::MsgDlgType::Error, ui::mbOK);
            return;
        }
        const db::Field& empenho = Q_Parametros.FieldByName(QStringLiteral("EMPENHO_TRANSFERENCIA"));
        if (!ValidaEmpenhoTransferencia(empenho.AsFloat())) return;
        if (empenho.IsNull() || empenho.AsFloat() == 0) {
            ui::MessageDlg(QStringLiteral("ATENÇÃO: Informar o Empenho Transferência no cadastro de Parâmetro Compra de "
                                          "Gado, na aba geral "),
                           ui::MsgDlgType::Error, ui::mbOK);
            return;
        }
    }
    // 10.
    ExecutaOperacaoAcerto(Sender);
    B_Bonus->SetEnabled(Q_Acerto.IsEmpty());
    HabilitaBotoes();
}

int TF_FaturamentoDetalhe::ConsultaCadastroPecuarista(const QString& CNPJ, const QString& UF) {
    // A new lookup form for each question; the one of the previous question goes first
    // rather than staying until the application ends.
    if (F_SEFAZ != nullptr) {
        TF_SEFAZ* anterior = F_SEFAZ;
        F_SEFAZ = nullptr;
        anterior->Free();
    }
    F_SEFAZ = ui::Create<TF_SEFAZ>(nullptr);
    return F_SEFAZ->ConsultaCNPJ(Empresa().toDouble(), CNPJ, UF);
}

void TF_FaturamentoDetalhe::ExecutaOperacaoAcerto(ui::TObject* Sender) {
    Q_Entidade.Close();
    Q_Entidade.ParamByName(QStringLiteral("id_entidade"))
        .SetValue(principal_.MainTable.FieldByName(QStringLiteral("ID_ENTIDADE_PROPRIETARIO")).Value());
    Q_Entidade.ParamByName(QStringLiteral("codigo_tipo_entidade")).SetAsInteger(3);
    Q_Entidade.Open();

    auto depois = [this] {
        HabilitaBotoes();
        AbreExibeNF();
    };
    try {
        if (Sender == SpeedButton4) {
            if (Q_Entidade.IsEmpty()) {
                ui::MessageDlg(QStringLiteral("É necessário cadastrar o Pecuarista como Fornecedor! "),
                               ui::MsgDlgType::Information, ui::mbOK);
            } else {
                situacao_acerto = QStringLiteral("N");
                F_ItemFaturamentoDetalhe->NovoRegistro(Q_Acerto);
            }
        } else if (Sender == SpeedButton5) {
            situacao_acerto = QStringLiteral("A");
            if (nota_entrada == 0 && !Q_Acerto.IsEmpty())
                nota_entrada = Q_Acerto.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsFloat();
            F_ItemFaturamentoDetalhe->AlteraRegistro(Q_Acerto);
        } else if (Sender == SpeedButton6 && !Q_Acerto.IsEmpty()) {
            const double acerto = Q_Acerto.FieldByName(QStringLiteral("ID_ACERTO")).AsFloat();
            if (Q_Acerto.FieldByName(QStringLiteral("ENCERRADO")).AsInteger() != 0) {
                ui::MessageDlg(QStringLiteral("Exclusão não permitida! Nota já impressa!"), ui::MsgDlgType::Information,
                               ui::mbOK);
            } else if (!TituloBaixadoAcerto(acerto, 1)) {
                // A settlement whose NF-e the tax authority authorised or cancelled keeps
                // its invoice: deleting it would lose a document the books must show.
                const QString motivo = MotivoAcertoNaoExcluivel(acerto, false);
                if (!motivo.isEmpty()) {
                    ui::MessageDlg(QStringLiteral("Exclusão não permitida! ") + motivo, ui::MsgDlgType::Information,
                                   ui::mbOK);
                } else {
                    nota_entrada = Q_Acerto.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsFloat();
                    nota_entrada_complemento = Q_Acerto.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_COMPLEMENTO")).AsFloat();
                    const QVariant nota = Q_Acerto.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value();
                    const QVariant complemento = Q_Acerto.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_COMPLEMENTO")).Value();
                    db::Database& base = Q_Acerto.GetDatabase();
                    base.StartTransaction();
                    try {
                        const std::pair<const char*, QVariant> id{"id_acerto", acerto};
                        executa({QStringLiteral("delete /*PRG# 3321*/ from ORBEX_PEC.ACERTO_FORMA_PAGAMENTO where id_acerto = :id_acerto")}, {id});
                        // Its invoice lines and returns go with it; left behind they would
                        // point at a settlement that no longer exists.
                        executa({QStringLiteral("delete /*PRG# 3321*/ from ORBEX_PEC.ACERTO_NOTA_FISCAL where id_acerto = :id_acerto")}, {id});
                        executa({QStringLiteral("delete /*PRG# 3321*/ from ORBEX_PEC.ACERTO_DEVOLUCAO where id_acerto = :id_acerto")}, {id});
                        executa({QStringLiteral("delete /*PRG# 3321*/ from ORBEX_PEC.ACERTO where id_acerto = :id_acerto")}, {id});
                        executa({QStringLiteral("delete /*PRG# 3321*/ from ORBEX_PEC.OCORRENCIA_ACERTO where id_acerto = :id_acerto")}, {id});
                        executa({QStringLiteral("delete /*PRG# 3321*/ from ORBEX_MAT.VENCIMENTOS_NOTA where sequencial_nota_entrada = :sequencial_nota_entrada")},
                                {{"sequencial_nota_entrada", nota}});
                        executa({QStringLiteral("update /*PRG# 3321*/ ORBEX_FIN.TITULO_PAGAR set sequencial_nota_entrada = null"),
                                 QStringLiteral(" where sequencial_nota_entrada = :sequencial_nota_entrada")},
                                {{"sequencial_nota_entrada", nota}});
                        executa({QStringLiteral("delete /*PRG# 3321*/ from ORBEX_PEC.ADIANTAMENTO_NOTA_ENTRADA where sequencial_nota_entrada = :sequencial_nota_entrada")},
                                {{"sequencial_nota_entrada", nota}});
                        executa({QStringLiteral("delete /*PRG# 3321*/ from ORBEX_PEC.ITEM_ESPECIE_NOTA where sequencial_nota_entrada = :nota_entrada")},
                                {{"nota_entrada", nota}});
                        executa({QStringLiteral("update /*PRG# 3321*/ ORBEX_MAT.NOTA_ENTRADA set nota_saida = null where sequencial_nota_entrada = :nota_entrada")},
                                {{"nota_entrada", nota}});
                        for (const QVariant& chave : {nota, complemento}) {
                            db::StoredProc desfaz(db::Data_Base(),
                                                  QStringLiteral("orbex_mat.pkg_tributacao_entrada.desfaz_calculo_IRRF_CSLL"));
                            desfaz.AddParam(QStringLiteral("p_sequencial_nota_entrada")).SetValue(chave);
                            desfaz.ExecProc();
                        }
                        for (const QVariant& chave : {nota, complemento})
                            executa({QStringLiteral("delete /*PRG# 3321*/ from ORBEX_MAT.NOTA_ENTRADA where sequencial_nota_entrada = :nota_entrada")},
                                    {{"nota_entrada", chave}});
                        base.Commit();
                    } catch (const db::EDatabaseError& e) {
                        if (base.InTransaction()) base.Rollback();
                        throw db::EDatabaseError(QStringLiteral("Erro ao excluir o acerto \r") + e.Message(), e.SqlState(),
                                                 e.Statement());
                    } catch (...) {
                        if (base.InTransaction()) base.Rollback();
                        throw;
                    }
                    gerando_acerto = false;
                    AtivaQueryAcerto();
                }
            }
        }
    } catch (...) {
        depois();
        throw;
    }
    depois();
}

QString TF_FaturamentoDetalhe::MotivoAcertoNaoExcluivel(double idAcerto, bool encerrado) {
    const QString acerto = QString::number(static_cast<qint64>(idAcerto));
    if (encerrado) return QStringLiteral("O Acerto %1 está encerrado.").arg(acerto);
    db::Query nfe(db::Data_Base());
    nfe.SQL = {
        QStringLiteral("SELECT /*PRG# 3321*/ COUNT(*) QTD"),
        QStringLiteral("  FROM ORBEX_PEC.ACERTO A"),
        QStringLiteral("  JOIN ORBEX_MAT.NOTA_ENTRADA NE"),
        QStringLiteral("    ON NE.SEQUENCIAL_NOTA_ENTRADA IN (A.SEQUENCIAL_NOTA_ENTRADA, A.SEQUENCIAL_NOTA_COMPLEMENTO)"),
        QStringLiteral("    OR NE.SEQUENCIAL_NOTA_ENTRADA IN (SELECT ANF.SEQUENCIAL_NOTA_ENTRADA FROM ORBEX_PEC.ACERTO_NOTA_FISCAL ANF"),
        QStringLiteral("                                       WHERE ANF.ID_ACERTO = A.ID_ACERTO)"),
        QStringLiteral("  JOIN ORBEX_NFE.NOTA_FISCAL NFE ON NFE.ID_NOTA_FISCAL = NE.ID_NOTA_FISCAL"),
        QStringLiteral(" WHERE A.ID_ACERTO = :id_acerto"),
        QStringLiteral("   AND NFE.SITUACAO IN ('A', 'C')"),
    };
    nfe.ParamByName(QStringLiteral("id_acerto")).SetAsFloat(idAcerto);
    nfe.Open();
    if (nfe.FieldByName(QStringLiteral("QTD")).AsInteger() > 0)
        return QStringLiteral("A NF-e do Acerto %1 já foi autorizada ou cancelada.").arg(acerto);
    return {};
}

void TF_FaturamentoDetalhe::AbreExibeNF() {
    Q_ExibeNF.Close();
    Q_ExibeNF.ParamByName(QStringLiteral("id_acerto"))
        .SetValue(Q_Acerto.Active() && !Q_Acerto.IsEmpty() ? Q_Acerto.FieldByName(QStringLiteral("ID_ACERTO")).Value()
                                                            : QVariant());
    Q_ExibeNF.Open();
}

void TF_FaturamentoDetalhe::AtivaQueryAcerto() {
    const QVariant acerto = Q_Acerto.Active() && !Q_Acerto.IsEmpty()
                                ? Q_Acerto.FieldByName(QStringLiteral("ID_ACERTO")).Value()
                                : QVariant();
    Q_Acerto.Close();
    Q_Acerto.ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetValue(Ordem());
    Q_Acerto.Open();
    if (!acerto.isNull()) Q_Acerto.Locate(QStringLiteral("ID_ACERTO"), acerto);
}

void TF_FaturamentoDetalhe::HabilitaBotoes() {
    const bool temAcerto = Q_Acerto.Active() && !Q_Acerto.IsEmpty();
    SpeedButton5->SetEnabled(temAcerto);
    SpeedButton6->SetEnabled(temAcerto);
    SpeedButton8->SetEnabled(temAcerto);
}

void TF_FaturamentoDetalhe::AtualizaBotaoEncerrar() {
    const bool encerrado =
        Q_Acerto.Active() && !Q_Acerto.IsEmpty() && Q_Acerto.FieldByName(QStringLiteral("ENCERRADO")).AsInteger() == 1;
    B_Encerrar->SetCaption(encerrado ? QStringLiteral("&Liberar") : QStringLiteral("&Encerrar"));
    B_Encerrar->SetHint(encerrado ? QStringLiteral("Libera Acerto") : QStringLiteral("Encerra Acerto"));
}

void TF_FaturamentoDetalhe::edtCategoriaEntradaExit(ui::TObject*) {
    lblDescricaoCategoria->SetCaption({});
    if (!edtCategoriaEntrada->IsEmpty()) {
        try {
            lblDescricaoCategoria->SetCaption(BuscaCampo(QStringLiteral("ORBEX_MAT.CATEGORIA_NOTA_ENTRADA"),
                                                         QStringLiteral("DESCRICAO"),
                                                         QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"),
                                                         QStringLiteral("VISIBILIDADE = 'F'"), edtCategoriaEntrada->Value())
                                                  .toString());
        } catch (const std::exception&) {
            // The description is a courtesy: a failed lookup leaves the label empty.
        }
    }
    if (!edtCategoriaEntrada->IsEmpty() && DBLKPgtoSEFAZ->Enabled() && Q_CodSEFAZ.Active()) {
        QString codigo;
        QString descricao;
        BuscaPgtoSefazCategoria(codigo, descricao, edtCategoriaEntrada->Value());
        if (Q_CodSEFAZ.State() == db::DataSetState::Browse) Q_CodSEFAZ.Edit();
        Q_CodSEFAZ.FieldByName(QStringLiteral("COD_SEFAZ")).SetAsString(codigo);
        Q_CodSEFAZ.FieldByName(QStringLiteral("DESC_MEIO_PAGAMENTO_SEFAZ")).SetAsString(descricao);
    }
}

void TF_FaturamentoDetalhe::edtCategoriaEntradaKeyDown(ui::TObject*, int& Key, ui::TShiftState) {
    if (Key == ui::VK_F3) spbCategoriaEntrada->Click();
}

void TF_FaturamentoDetalhe::spbCategoriaEntradaClick(ui::TObject*) {
    edtCategoriaEntrada->SetFocus();
    const QVariant codigo = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT SEQUENCIAL_CATEGORIA_ENTRADA \"Código\", DESCRICAO \"Descrição\""
                       " FROM ORBEX_MAT.CATEGORIA_NOTA_ENTRADA"
                       " WHERE VISIBILIDADE = 'F' AND NVL(IMPRIME_NOTA_DEVOLUCAO, 0) = 1"),
        1, 2, 1, pgWordSearch);
    if (codigo.isNull()) return;
    edtCategoriaEntrada->SetValue(codigo.toDouble());
    edtCategoriaEntradaExit(edtCategoriaEntrada);
}

void TF_FaturamentoDetalhe::DBLKPgtoSEFAZExit(ui::TObject*) {
    HabilitaEdicaoCampo(dbeDescricaoMeioPagamento, DBLKPgtoSEFAZ->KeyValue().toString() == QLatin1String("99") ? 1 : 0);
}

void TF_FaturamentoDetalhe::cxDateEdit1Exit(ui::TObject*) {
    if (cxDateEdit1->IsEmpty()) return;
    const bool anterior = !Q_Parametros.IsEmpty() &&
                          Q_Parametros.FieldByName(QStringLiteral("DATA_ENTRADA_INFERIOR_SAIDA")).AsInteger() == 1;
    cxDateEdit2->SetDate(anterior ? cxDateEdit1->Date().addDays(-1) : cxDateEdit1->Date());
}

void TF_FaturamentoDetalhe::DBGrid1DrawColumnCell(ui::TObject*, ui::TColumn&, ui::TGridDrawState State,
                                                  ui::TCellStyle& Style) {
    if (!Q_Acerto.Active() || Q_Acerto.IsEmpty()) return;
    if ((State & ui::gdFocused) != 0) {
        Style.FontColor = ui::clWhite;
        return;
    }
    const qint64 encerrado = Q_Acerto.FieldByName(QStringLiteral("ENCERRADO")).AsInteger();
    const qint64 cancelado = Q_Acerto.FieldByName(QStringLiteral("CANCELADO")).AsInteger();
    const qint64 devolucao = Q_Acerto.FieldByName(QStringLiteral("DEVOLUCAO")).AsInteger();
    if (encerrado == 1 && cancelado == 0 && devolucao == 0)
        Style.FontColor = Label25->FontColor();
    else if (encerrado == 1 && cancelado == 1)
        Style.FontColor = Label26->FontColor();
}

void TF_FaturamentoDetalhe::DBGridDevolucoesDrawColumnCell(ui::TObject*, ui::TColumn&, ui::TGridDrawState State,
                                                           ui::TCellStyle& Style) {
    if (!Q_ExibeNF.Active() || Q_ExibeNF.IsEmpty()) return;
    if ((State & ui::gdFocused) != 0) {
        Style.FontColor = ui::clWhite;
        return;
    }
    const QString situacao = Q_ExibeNF.FieldByName(QStringLiteral("SITUACAO")).AsString();
    if (situacao == QLatin1String("A"))
        Style.FontColor = Label7->FontColor();
    else if (situacao == QLatin1String("C"))
        Style.FontColor = Label8->FontColor();
    else if (situacao == QLatin1String("G"))
        Style.FontColor = Label20->FontColor();
    else
        Style.FontColor = Label4->FontColor();
}

void TF_FaturamentoDetalhe::Q_AcertoAfterOpen(db::DataSet& DataSet) {
    for (const char* campo : {"VALOR_BRUTO", "ICMS_ORIGEM", "VALOR_ADIANTAMENTO", "VALOR_LIQUIDO", "VALOR_LIQUIDO_TELA",
                              "VALOR_FUNRURAL", "VALOR_FUNDEPEC", "VALOR_BONUS_FIDELIDADE", "VALOR_BONUS_QUALIDADE",
                              "Valor Total", "VALOR_INCENTIVO", "CUSTO_LIQUIDO", "CUSTO_TOTAL", "VALOR_FUNDEINFRA",
                              "VALOR_FUNDESA", "TOTAL_PRECO_OC"})
        DataSet.FieldByName(QString::fromLatin1(campo)).DisplayFormat = QStringLiteral("R$ ##,###,##0.00");
    for (const char* campo : {"ALIQUOTA_FUNRURAL", "ALIQUOTA_FUNDEINFRA"})
        DataSet.FieldByName(QString::fromLatin1(campo)).DisplayFormat = QStringLiteral("##,###,##0.00 %");
    DataSet.FieldByName(QStringLiteral("ALIQUOTA_FUNDEPEC")).DisplayFormat = QStringLiteral("##,###,##0.0000");
    for (const char* campo : {"VALOR_DESPESAS", "VALOR_IRRF", "VALOR_CSLL", "BONUS_FIDELIDADE", "BONUS_QUALIDADE"})
        DataSet.FieldByName(QString::fromLatin1(campo)).DisplayFormat = QStringLiteral("##,###,##0.00");

    CheckBox1->SetChecked(!DataSet.IsEmpty() &&
                          DataSet.FieldByName(QStringLiteral("ACERTO_PESSOA_JURIDICA")).AsInteger() == 1);
    // The payment means is chosen once, before the order's first settlement.
    DBLKPgtoSEFAZ->SetEnabled(DataSet.IsEmpty());
    dbeDescricaoMeioPagamento->SetEnabled(DataSet.IsEmpty());
    DBLKPgtoSEFAZExit(DBLKPgtoSEFAZ);
}

void TF_FaturamentoDetalhe::Q_AcertoAfterScroll(db::DataSet& DataSet) {
    if (DataSet.IsEmpty()) return;
    if (!DataSet.FieldByName(QStringLiteral("DESCRICAO_CATEGORIA")).AsString().trimmed().isEmpty()) {
        const db::Field& propria = DataSet.FieldByName(QStringLiteral("SEQ_CATEGORIA_ENTRADA_ACERTO"));
        edtCategoriaEntrada->SetValue(propria.IsNull()
                                          ? DataSet.FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).AsFloat()
                                          : propria.AsFloat());
        edtCategoriaEntradaExit(edtCategoriaEntrada);
    }
    AbreExibeNF();
}

void TF_FaturamentoDetalhe::Q_AcertoNewRecord(db::DataSet& DataSet) {
    DataSet.FieldByName(QStringLiteral("VALOR_INCENTIVO")).SetAsFloat(0);
}

void TF_FaturamentoDetalhe::Q_AcertoAfterInsert(db::DataSet& DataSet) {
    DataSet.FieldByName(QStringLiteral("ID_ACERTO")).SetAsFloat(ProximaSequencia(QStringLiteral("ORBEX_PEC.SQ_ACERTO")));
    DataSet.FieldByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetValue(Ordem());
    DataSet.FieldByName(QStringLiteral("DATA")).SetValue(cxDateEdit1->IsEmpty() ? QVariant() : QVariant(cxDateEdit1->DateTime()));
    DataSet.FieldByName(QStringLiteral("DATA_ENTRADA"))
        .SetValue(cxDateEdit2->IsEmpty() ? QVariant() : QVariant(cxDateEdit2->DateTime()));
    DataSet.FieldByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco());
    DataSet.FieldByName(QStringLiteral("SITUACAO_ACERTO")).SetAsString(QStringLiteral("C"));
    for (const char* campo : {"VALOR_BRUTO", "ICMS_ORIGEM", "ALIQUOTA_FUNRURAL", "ALIQUOTA_FUNDEPEC", "VALOR_ADIANTAMENTO",
                              "VALOR_LIQUIDO", "VALOR_DESPESAS", "ADIANTAMENTO_COMPRA", "SUBTOTALIZA"})
        DataSet.FieldByName(QString::fromLatin1(campo)).SetAsFloat(0);
    DataSet.FieldByName(QStringLiteral("DEVOLUCAO_FINANCEIRA"))
        .SetAsString(principal_.Q_ParametrosMateriais.FieldByName(QStringLiteral("DEVOLUCAO_FINANCEIRA_DEFAULT")).AsString());
    DataSet.FieldByName(QStringLiteral("ACERTO_PESSOA_JURIDICA")).SetAsInteger(CheckBox1->Checked() ? 1 : 0);
}

void TF_FaturamentoDetalhe::Q_AcertoBeforeDelete(db::DataSet& DataSet) {
    if (TituloBaixadoAcerto(DataSet.FieldByName(QStringLiteral("ID_ACERTO")).AsFloat(), 1)) db::Abort();
}

void TF_FaturamentoDetalhe::Q_AcertoAfterDelete(db::DataSet& DataSet) {
    gerando_acerto = false;
    B_Bonus->SetEnabled(DataSet.IsEmpty());
}

void TF_FaturamentoDetalhe::Q_AcertoUpdateError(db::DataSet& DataSet, const db::EDatabaseError&, db::UpdateKind,
                                                db::UpdateAction& UpdateAction) {
    DataSet.Cancel();
    DataSet.Edit();
    UpdateAction = db::UpdateAction::Fail;
}

void TF_FaturamentoDetalhe::Q_ExibeNFAfterOpen(db::DataSet& DataSet) {
    DataSet.FieldByName(QStringLiteral("VALOR_TOTAL")).DisplayFormat = QStringLiteral("##,###,##0.00");
    // A document number reads as printed on the invoice, without thousands separators.
    DataSet.FieldByName(QStringLiteral("NOTA")).DisplayFormat = QStringLiteral("0");
    if (BuscaConfiguracao(QStringLiteral("CODIGO_PAIS_EMPRESA")).toInt() == 5860 && !Q_NotaEntradaParametro.IsEmpty()) {
        const QString mascara = Q_NotaEntradaParametro.FieldByName(QStringLiteral("MASCARA_NUMERO_DOCUMENTO")).AsString();
        DataSet.FieldByName(QStringLiteral("NOTA")).DisplayFormat = mascara;
        DataSet.FieldByName(QStringLiteral("NOTA")).EditMask = mascara;
    }
}

bool TF_FaturamentoDetalhe::ValidaCategoriaEntrada() {
    if (edtCategoriaEntrada->Value() <= 0) {
        aviso(QStringLiteral("Atenção!\rPor Favor Informe uma Categoria de Entrada! (Detalhes do Faturamento de Entrada)"));
        return false;
    }
    db::Query categoria(db::Data_Base());
    categoria.SQL = {
        QStringLiteral("SELECT /*PRG# 3321*/ SEQUENCIAL_CATEGORIA_ENTRADA \"Código\", DESCRICAO \"Descrição\","),
        QStringLiteral("       NVL(IMPRIME_NOTA_DEVOLUCAO, 0) IMPRIME_NOTA_DEVOLUCAO"),
        QStringLiteral("  FROM ORBEX_MAT.CATEGORIA_NOTA_ENTRADA"),
        QStringLiteral(" WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :categoria"),
    };
    categoria.ParamByName(QStringLiteral("categoria")).SetAsFloat(edtCategoriaEntrada->Value());
    categoria.Open();
    if (categoria.IsEmpty()) {
        aviso(QStringLiteral("Atenção!\rPor Favor Informe uma Categoria de Entrada Válida! (Detalhes do Faturamento de "
                             "Entrada)"));
        return false;
    }
    if (categoria.FieldByName(QStringLiteral("IMPRIME_NOTA_DEVOLUCAO")).AsInteger() != 1) {
        aviso(QStringLiteral("Atenção!\rPor Favor Informe uma Categoria de Entrada Válida! A opção Imprime Nota deve "
                             "estar Marcada. "));
        return false;
    }
    return true;
}

bool TF_FaturamentoDetalhe::ValidaCodFormaPgtoSefaz(const QString& vCodPgto, const QString& vNomePgto) {
    const QStringList mensagens = MensagensFormaPgtoSefaz(vCodPgto, vNomePgto);
    for (const QString& mensagem : mensagens) ui::MessageDlg(mensagem, ui::MsgDlgType::Warning, ui::mbOK);
    return mensagens.isEmpty();
}

bool TF_FaturamentoDetalhe::ValidaEmpenhoTransferencia(double CodigoEmpenho) {
    db::Query grupo(db::Data_Base());
    grupo.SQL = {
        QStringLiteral("SELECT /*PRG# 3321*/ G.TIPO"),
        QStringLiteral("  FROM ORBEX_GER.EMPENHO E"),
        QStringLiteral("  JOIN ORBEX_GER.GRUPO_EMPENHO G ON G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO"),
        QStringLiteral(" WHERE E.CODIGO_EMPENHO = :pCodigoEmpenho"),
    };
    grupo.ParamByName(QStringLiteral("pCodigoEmpenho")).SetAsFloat(CodigoEmpenho);
    grupo.Open();
    if (grupo.IsEmpty()) {
        aviso(QStringLiteral("ATENÇÃO: O Empenho Transferência não Configurado.\rVerique o cadastro de Parâmetro Compra "
                             "de Gado, Aba Geral."));
        return false;
    }
    if (grupo.FieldByName(QStringLiteral("TIPO")).AsString() != QLatin1String("D")) {
        aviso(QStringLiteral("ATENÇÃO: O Empenho Transferência não pertence a um Grupo do Tipo 'D'espesa.\rVerique o "
                             "cadastro de Parâmetro Compra de Gado, Aba Geral."));
        return false;
    }
    return true;
}

void TF_FaturamentoDetalhe::BuscaPgtoSefazCategoria(QString& Codigo, QString& Descricao, double Categoria) {
    db::Query q(db::Data_Base());
    q.SQL = {
        QStringLiteral("SELECT /*PRG# 3321*/ FORMA_PGTO_SEFAZ, DESC_MEIO_PAGAMENTO_SEFAZ"),
        QStringLiteral("  FROM ORBEX_MAT.CATEGORIA_NOTA_ENTRADA WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :categoria"),
    };
    q.ParamByName(QStringLiteral("categoria")).SetAsFloat(Categoria);
    q.Open();
    Codigo = q.IsEmpty() ? QStringLiteral("99") : q.FieldByName(QStringLiteral("FORMA_PGTO_SEFAZ")).AsString();
    Descricao = q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("DESC_MEIO_PAGAMENTO_SEFAZ")).AsString();
}

void TF_FaturamentoDetalhe::BuscaPgtoSefazNota(QString& Codigo, QString& Descricao, double SequencialNotaEntrada) {
    db::Query q(db::Data_Base());
    q.SQL = {
        QStringLiteral("SELECT /*PRG# 3321*/ FORMA_PGTO_SEFAZ, DESC_MEIO_PAGAMENTO_SEFAZ"),
        QStringLiteral("  FROM ORBEX_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :nota"),
    };
    q.ParamByName(QStringLiteral("nota")).SetAsFloat(SequencialNotaEntrada);
    q.Open();
    Codigo = q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("FORMA_PGTO_SEFAZ")).AsString();
    Descricao = q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("DESC_MEIO_PAGAMENTO_SEFAZ")).AsString();
}

bool TF_FaturamentoDetalhe::VerificaDescontoAdiantamento() {
    db::Query adiantamentos(db::Data_Base());
    adiantamentos.SQL = {QStringLiteral("select /*PRG# 3321*/ nvl(sum(valor),0) VALOR from orbex_pec.adiantamento_compra_gado "
                                        "where id_ordem_compra_gado = :id_ordem_compra_gado")};
    adiantamentos.ParamByName(QStringLiteral("id_ordem_compra_gado")).SetValue(Ordem());
    adiantamentos.Open();
    if (adiantamentos.FieldByName(QStringLiteral("VALOR")).AsFloat() <= 0) return true;
    if (!Q_Acerto.Active() || Q_Acerto.IsEmpty() || Q_Acerto.FieldByName(QStringLiteral("Valor_Bruto")).AsFloat() <= 0)
        return true;
    db::Query descontados(db::Data_Base());
    descontados.SQL = {
        QStringLiteral("SELECT /*PRG# 3321*/ NVL(SUM(ane.valor),0) VALOR"),
        QStringLiteral("  FROM orbex_pec.adiantamento_nota_entrada ane"),
        QStringLiteral("  JOIN orbex_pec.acerto_nota_fiscal anf ON anf.sequencial_nota_entrada = ane.sequencial_nota_entrada"),
        QStringLiteral("  JOIN orbex_pec.acerto a ON a.id_acerto = anf.id_acerto"),
        QStringLiteral(" WHERE a.id_ordem_compra_gado = :id_ordem_compra_gado"),
    };
    descontados.ParamByName(QStringLiteral("id_ordem_compra_gado")).SetValue(Ordem());
    descontados.Open();
    if (descontados.FieldByName(QStringLiteral("VALOR")).AsFloat() > 0) return true;
    if (Q_Parametros.IsEmpty() || Q_Parametros.FieldByName(QStringLiteral("OBRIGATORIO_DESC_ADIANTAMENTO")).AsInteger() != 1)
        return true;
    if (ui::MessageBox(QStringLiteral("ATENÇÃO: Esta Ordem de Compra possui Adiantamento e o(s) Acerto(s) não possui(em). "
                                      "Deseja Cancelar?"),
                       kAtencao, ui::MB_YESNO | ui::MB_ICONQUESTION) == ui::IDYES)
        ExcluiAcerto();
    AtivaQueryAcerto();
    return false;
}

void TF_FaturamentoDetalhe::ExcluiAcerto() {
    db::Query acertos(db::Data_Base());
    acertos.SQL = {
        QStringLiteral("SELECT /*PRG# 3321*/ sequencial_nota_entrada, id_acerto, NVL(encerrado, 0) encerrado"),
        QStringLiteral("  FROM orbex_pec.acerto WHERE id_ordem_compra_gado = :ID_ORDEM_COMPRA_GADO ORDER BY id_acerto"),
    };
    acertos.ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetValue(Ordem());
    acertos.Open();
    // Deleting the order's settlements must not take a closed one, a paid title or an
    // NF-e that the tax authority already knows.
    for (acertos.First(); !acertos.Eof(); acertos.Next()) {
        const double acerto = acertos.FieldByName(QStringLiteral("ID_ACERTO")).AsFloat();
        QString motivo = MotivoAcertoNaoExcluivel(acerto, acertos.FieldByName(QStringLiteral("ENCERRADO")).AsInteger() != 0);
        if (motivo.isEmpty() && TituloBaixadoAcerto(acerto, 0))
            motivo = QStringLiteral("O Acerto %1 possui títulos a pagar baixados.").arg(static_cast<qint64>(acerto));
        if (!motivo.isEmpty()) {
            aviso(QStringLiteral("Os Acertos desta Ordem de Compra não podem ser cancelados.\r") + motivo);
            return;
        }
    }

    db::Database& base = db::Data_Base();
    base.StartTransaction();
    try {
        for (acertos.First(); !acertos.Eof(); acertos.Next()) {
            const std::pair<const char*, QVariant> id{"ID_ACERTO", acertos.FieldByName(QStringLiteral("ID_ACERTO")).Value()};
            const std::pair<const char*, QVariant> nota{"SEQUENCIAL_NOTA_ENTRADA",
                                                        acertos.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value()};
            executa({QStringLiteral("DELETE /*PRG# 3321*/ FROM ORBEX_PEC.ACERTO_LOTE WHERE ID_ACERTO = :ID_ACERTO")}, {id});
            executa({QStringLiteral("DELETE /*PRG# 3321*/ FROM ORBEX_PEC.ACERTO_FORMA_PAGAMENTO WHERE ID_ACERTO = :ID_ACERTO")}, {id});
            executa({QStringLiteral("DELETE /*PRG# 3321*/ FROM ORBEX_PEC.ADIANTAMENTO_NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA")}, {nota});
            executa({QStringLiteral("DELETE /*PRG# 3321*/ FROM ORBEX_PEC.ITEM_ESPECIE_NOTA WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA")}, {nota});
            // The advances' own titles stay, unlinked from the invoice; the invoice's
            // other titles go with it.
            if (!nota.second.isNull()) DesvinculaTitulosAdiantamento(nota.second.toDouble());
            executa({QStringLiteral("DELETE /*PRG# 3321*/ FROM ORBEX_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA")}, {nota});
            executa({QStringLiteral("DELETE /*PRG# 3321*/ FROM ORBEX_MAT.VENCIMENTOS_NOTA WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA")}, {nota});
            executa({QStringLiteral("DELETE /*PRG# 3321*/ FROM ORBEX_PEC.ACERTO_NOTA_FISCAL WHERE ID_ACERTO = :ID_ACERTO")}, {id});
            executa({QStringLiteral("DELETE /*PRG# 3321*/ FROM ORBEX_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA")}, {nota});
            executa({QStringLiteral("DELETE /*PRG# 3321*/ FROM ORBEX_PEC.OCORRENCIA_ACERTO WHERE ID_ACERTO = :ID_ACERTO")}, {id});
            executa({QStringLiteral("DELETE /*PRG# 3321*/ FROM ORBEX_PEC.ACERTO_DEVOLUCAO WHERE ID_ACERTO = :ID_ACERTO")}, {id});
            executa({QStringLiteral("DELETE /*PRG# 3321*/ FROM ORBEX_PEC.ACERTO WHERE ID_ACERTO = :ID_ACERTO")}, {id});
        }
        base.Commit();
    } catch (...) {
        if (base.InTransaction()) base.Rollback();
        throw;
    }
}

// ---- Value and check routines -------------------------------------------------------

double TF_FaturamentoDetalhe::Redonda(int casas, double Valor) { return Arredonda(casas, Valor); }

double TF_FaturamentoDetalhe::ProximoNumeroNF() {
    const QVariant empresa = principal_.Q_Empresa.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value();
    Q_VenParametros.Close();
    Q_VenParametros.ParamByName(QStringLiteral("codigo_empresa")).SetValue(empresa);
    Q_VenParametros.Open();

    ParametrosNumeracaoNF p;
    p.empresa = empresa.toDouble();
    const int controla =
        Q_VenParametros.IsEmpty() ? 0 : static_cast<int>(Q_VenParametros.FieldByName(QStringLiteral("CONTROLA_NUMERACAO_NOTA")).AsInteger());
    p.numeracao = EscolheNumeracaoNF(BuscaConfiguracao(QStringLiteral("CALCULO_FATURAMENTO")).toString(), controla,
                                     utiliza_nfe, tipo_ambiente);
    p.serieMateriaPrima = Q_VenParametros.IsEmpty() ? QString() : Q_VenParametros.FieldByName(QStringLiteral("SERIE_MATERIA_PRIMA")).AsString();
    p.especieMateriaPrima = Q_VenParametros.IsEmpty() ? QString() : Q_VenParametros.FieldByName(QStringLiteral("ESPECIE_MATERIA_PRIMA")).AsString();
    p.nfeProducao = utiliza_nfe == 1 && tipo_ambiente == 1;
    if (p.numeracao == NumeracaoNF::Serie) {
        db::Query serie(db::Data_Base());
        serie.SQL = {QStringLiteral("SELECT /*PRG# 3321*/ SERIE FROM ORBEX_PEC.PARAMETROS WHERE CODIGO_EMPRESA = :codigo_empresa")};
        serie.ParamByName(QStringLiteral("codigo_empresa")).SetValue(empresa);
        serie.Open();
        p.serieParametros = serie.IsEmpty() ? QString() : serie.FieldByName(QStringLiteral("SERIE")).AsString();
    }
    return ProximoNumeroNotaEntrada(db::Data_Base(), p);
}

void TF_FaturamentoDetalhe::proximoNumeroNotaEntradaEspecieSerie(TNotaEntrada& Nota) {
    Nota.numero_nota = ProximoNumeroNF();
    Nota.serie = Q_VenParametros.IsEmpty() ? QString() : Q_VenParametros.FieldByName(QStringLiteral("SERIE_MATERIA_PRIMA")).AsString();
    Nota.especie = Q_VenParametros.IsEmpty() ? QString() : Q_VenParametros.FieldByName(QStringLiteral("ESPECIE_MATERIA_PRIMA")).AsString();
}

int TF_FaturamentoDetalhe::VerificaDestacaFunrural() {
    const int parametro = Q_Parametros.IsEmpty()
                              ? 0
                              : static_cast<int>(Q_Parametros.FieldByName(QStringLiteral("DESTACA_FUNRURAL_NOTA")).AsInteger());
    if (parametro >= 1) return parametro;
    db::Query q(db::Data_Base());
    q.SQL = {
        QStringLiteral("SELECT /*PRG# 3321*/ NVL(P.DESTACA_FUNRURAL, 0) DESTACA_FUNRURAL"),
        QStringLiteral("  FROM ORBEX_PEC.PECUARISTA P JOIN ORBEX_VEN.ENTIDADE E ON E.ID_ENTIDADE = P.ID_ENTIDADE"),
        QStringLiteral(" WHERE E.CODIGO_ENTIDADE = :CODIGO_ENTIDADE"),
    };
    q.ParamByName(QStringLiteral("CODIGO_ENTIDADE")).SetValue(Q_Acerto.FieldByName(QStringLiteral("CODIGO_ENTIDADE")).Value());
    q.Open();
    return q.IsEmpty() ? parametro : static_cast<int>(q.FieldByName(QStringLiteral("DESTACA_FUNRURAL")).AsInteger());
}

double TF_FaturamentoDetalhe::BuscaAliquotaFunrural() {
    return AliquotaFunruralCadastro(db::Data_Base(), principal_.Q_Empresa.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value(),
                                    Q_Acerto.FieldByName(QStringLiteral("CODIGO_ENTIDADE")).Value());
}

double TF_FaturamentoDetalhe::TotalNotasPessoaJuridica(double p_id_acerto) {
    db::Query q(db::Data_Base());
    q.SQL = {
        QStringLiteral("SELECT /*PRG# 3321*/ NVL(SUM(ANF.VALOR), 0) TOTAL"),
        QStringLiteral("  FROM ORBEX_PEC.ACERTO_NOTA_FISCAL ANF"),
        QStringLiteral("  JOIN ORBEX_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = ANF.SEQUENCIAL_NOTA_ENTRADA"),
        QStringLiteral("  JOIN ORBEX_NFE.NOTA_FISCAL NFE ON NFE.ID_NOTA_FISCAL = NE.ID_NOTA_FISCAL"),
        QStringLiteral(" WHERE ANF.ID_ACERTO = :p_id_acerto"),
        QStringLiteral("   AND NFE.SITUACAO NOT IN ('C', 'G')"),
    };
    q.ParamByName(QStringLiteral("p_id_acerto")).SetAsFloat(p_id_acerto);
    q.Open();
    const double total = q.FieldByName(QStringLiteral("TOTAL")).AsFloat();
    return total > 0 ? total : 0;
}

double TF_FaturamentoDetalhe::ValorOcorrencia(double ID_Acerto) {
    db::Query q(db::Data_Base());
    q.SQL = {
        QStringLiteral("SELECT /*PRG# 3321*/ O.TIPO,"),
        QStringLiteral("       CASE WHEN O.TIPO = 'C' AND O.GERA_NOTA_COMPLEMENTO = 1 THEN 0 ELSE SUM(NVL(OA.VALOR, 0)) END VALOR"),
        QStringLiteral("  FROM ORBEX_PEC.OCORRENCIA_ACERTO OA"),
        QStringLiteral("  JOIN ORBEX_PEC.OCORRENCIA O ON O.CODIGO_OCORRENCIA = OA.CODIGO_OCORRENCIA"),
        QStringLiteral(" WHERE OA.ID_ACERTO = :ID_Acerto"),
        QStringLiteral(" GROUP BY O.TIPO, O.GERA_NOTA_COMPLEMENTO"),
    };
    q.ParamByName(QStringLiteral("ID_Acerto")).SetAsFloat(ID_Acerto);
    q.Open();
    double credito = 0;
    double debito = 0;
    for (q.First(); !q.Eof(); q.Next()) {
        const QString tipo = q.FieldByName(QStringLiteral("TIPO")).AsString();
        if (tipo == QLatin1String("C")) credito += q.FieldByName(QStringLiteral("VALOR")).AsFloat();
        if (tipo == QLatin1String("D")) debito += q.FieldByName(QStringLiteral("VALOR")).AsFloat();
    }
    return credito - debito;
}

double TF_FaturamentoDetalhe::ValorOcorrenciaNFComplementoDebito(double ID_Acerto) {
    db::Query q(db::Data_Base());
    q.SQL = {
        QStringLiteral("SELECT /*PRG# 3321*/ NVL(SUM(OA.VALOR), 0) VALOR"),
        QStringLiteral("  FROM ORBEX_PEC.OCORRENCIA_ACERTO OA"),
        QStringLiteral("  JOIN ORBEX_PEC.OCORRENCIA O ON O.CODIGO_OCORRENCIA = OA.CODIGO_OCORRENCIA"),
        QStringLiteral(" WHERE OA.ID_ACERTO = :ID_Acerto AND O.TIPO = 'D' AND O.GERA_NOTA_COMPLEMENTO = 1"),
    };
    q.ParamByName(QStringLiteral("ID_Acerto")).SetAsFloat(ID_Acerto);
    q.Open();
    return q.FieldByName(QStringLiteral("VALOR")).AsFloat();
}

double TF_FaturamentoDetalhe::ValorDevolucaoAcerto(double id_acerto) {
    db::Query q(db::Data_Base());
    q.SQL = {QStringLiteral("SELECT /*PRG# 3321*/ ORBEX_PEC.PKG_ACERTO__VALOR_DEVOLUCAO_ACERTO(:id_acerto) VALOR FROM DUAL")};
    q.ParamByName(QStringLiteral("id_acerto")).SetAsFloat(id_acerto);
    q.Open();
    return q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("VALOR")).AsFloat();
}

double TF_FaturamentoDetalhe::vValorsugeridoNFComplemento(double id_acerto) {
    db::Query q(db::Data_Base());
    q.SQL = {
        QStringLiteral("SELECT /*PRG# 3321*/ SUM(anf.valor) OVER ()"),
        QStringLiteral("       - a.valor_bruto"),
        QStringLiteral("       - ORBEX_PEC.PKG_ACERTO__VALOR_DEVOLUCAO_ACERTO(a.id_acerto)"),
        QStringLiteral("       - CASE WHEN pr.destaca_funrural_nota = 2 THEN NVL(a.valor_funrural, 0) ELSE 0 END \"valorSugerido\""),
        QStringLiteral("  FROM orbex_pec.acerto a"),
        QStringLiteral("  JOIN orbex_pec.acerto_nota_fiscal anf ON anf.id_acerto = a.id_acerto"),
        QStringLiteral("  JOIN orbex_mat.nota_entrada ne ON ne.sequencial_nota_entrada = anf.sequencial_nota_entrada"),
        QStringLiteral("  JOIN orbex_nfe.nota_fiscal nfe ON nfe.id_nota_fiscal = ne.id_nota_fiscal"),
        QStringLiteral("  JOIN orbex_pec.parametros pr ON pr.codigo_empresa = ne.codigo_empresa"),
        QStringLiteral(" WHERE a.id_acerto = :id_acerto"),
        QStringLiteral("   AND nfe.situacao NOT IN ('C', 'G')"),
    };
    q.ParamByName(QStringLiteral("id_acerto")).SetAsFloat(id_acerto);
    q.Open();
    return q.IsEmpty() ? 0 : std::abs(q.FieldByName(QStringLiteral("valorSugerido")).AsFloat());
}

bool TF_FaturamentoDetalhe::VerificarAcertoPessoaJuridica() {
    db::Query acertos(db::Data_Base());
    acertos.SQL = {QStringLiteral("select /*PRG# 3321*/ id_acerto, acerto_pessoa_juridica from orbex_pec.acerto "
                                  "where id_ordem_compra_gado = :id_ordem_compra_gado order by id_acerto")};
    acertos.ParamByName(QStringLiteral("id_ordem_compra_gado")).SetValue(Ordem());
    acertos.Open();
    bool resultado = true;
    for (acertos.First(); !acertos.Eof(); acertos.Next()) {
        if (acertos.FieldByName(QStringLiteral("ACERTO_PESSOA_JURIDICA")).AsInteger() != 1) continue;
        const QVariant acerto = acertos.FieldByName(QStringLiteral("ID_ACERTO")).Value();
        if (vValorsugeridoNFComplemento(acerto.toDouble()) == 0) continue;
        Q_Acerto.Locate(QStringLiteral("ID_ACERTO"), acerto);
        aviso(QStringLiteral("Atenção! O Valor Bruto do Acerto está diferente da somatória do Valor das Notas de PJ/NFe "
                             "lançadas no Acerto!"));
        SpeedButton5->Click();
        resultado = false;
    }
    return resultado;
}

double TF_FaturamentoDetalhe::ContabilizaCategoria() {
    db::Query q(db::Data_Base());
    q.SQL = {QStringLiteral("select /*PRG# 3321*/ nvl(cne.contabilizar,0) CONTABILIZAR from orbex_mat.categoria_nota_entrada cne "
                            "where cne.sequencial_categoria_entrada = :categoria")};
    q.ParamByName(QStringLiteral("categoria")).SetAsFloat(edtCategoriaEntrada->Value());
    q.Open();
    return q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("CONTABILIZAR")).AsFloat();
}

bool TF_FaturamentoDetalhe::TituloBaixadoAcerto(double ID_Acerto, int Alertar) {
    db::Query q(db::Data_Base());
    q.SQL = {
        QStringLiteral("SELECT /*PRG# 3321*/ t.data_baixa, t.sequencial_titulo_pagar"),
        QStringLiteral("  FROM orbex_pec.acerto_forma_pagamento a"),
        QStringLiteral("  JOIN orbex_fin.titulo_pagar t ON t.sequencial_titulo_pagar = a.sequencial_titulo_pagar"),
        QStringLiteral(" WHERE a.id_acerto = :id_acerto"),
        QStringLiteral("   AND a.id_historico_ocorrencia_dev IS NULL"),
        QStringLiteral("   AND t.data_baixa IS NOT NULL"),
        QStringLiteral(" ORDER BY t.sequencial_titulo_pagar"),
    };
    q.ParamByName(QStringLiteral("id_acerto")).SetAsFloat(ID_Acerto);
    q.Open();
    if (q.IsEmpty()) return false;
    if (Alertar == 1) {
        std::vector<TituloBaixado> titulos;
        for (q.First(); !q.Eof(); q.Next())
            titulos.push_back({q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsString(),
                               q.FieldByName(QStringLiteral("DATA_BAIXA")).AsString()});
        aviso(MensagemTitulosBaixados(titulos));
    }
    return true;
}

bool TF_FaturamentoDetalhe::ValidaValorTitulosPagar(double ID_Acerto, int Alertar) {
    if (Q_Acerto.FieldByName(QStringLiteral("SITUACAO")).AsString() == QLatin1String("C")) return true;
    auto soma = [ID_Acerto](const QStringList& sql) {
        db::Query q(db::Data_Base());
        q.SQL = sql;
        q.ParamByName(QStringLiteral("id_acerto")).SetAsFloat(ID_Acerto);
        q.Open();
        return q.Fields(0).AsFloat();
    };
    if (soma({QStringLiteral("SELECT /*PRG# 3331*/ COUNT(*) FROM ORBEX_PEC.ACERTO_LOTE WHERE ID_ACERTO = :id_acerto")}) == 0)
        return true;

    db::Query financeiro(db::Data_Base());
    financeiro.SQL = {
        QStringLiteral("SELECT /*PRG# 3331*/ GERA_FINANCEIRO FROM ORBEX_PEC.PARAMETROS_NATUREZA_OPERACAO"),
        QStringLiteral(" WHERE CODIGO_EMPRESA = :codigo_empresa AND SEQUENCIAL_CATEGORIA_ENTRADA = :categoria"),
    };
    financeiro.ParamByName(QStringLiteral("codigo_empresa")).SetValue(Empresa());
    financeiro.ParamByName(QStringLiteral("categoria")).SetAsFloat(edtCategoriaEntrada->Value());
    financeiro.Open();
    const qint64 geraFinanceiro = financeiro.IsEmpty() ? 1 : financeiro.FieldByName(QStringLiteral("GERA_FINANCEIRO")).AsInteger();

    const double titulos = Redonda(2, soma({QStringLiteral("SELECT /*PRG# 3331*/ NVL(SUM(VALOR), 0) FROM ORBEX_PEC.ACERTO_FORMA_PAGAMENTO"),
                                            QStringLiteral(" WHERE ID_ACERTO = :id_acerto AND SITUACAO_PAGAMENTO LIKE 'C'")}));
    const double ocorrencias = Redonda(2, soma({QStringLiteral("SELECT /*PRG# 3331*/ NVL(SUM(OA.VALOR), 0) FROM ORBEX_PEC.OCORRENCIA_ACERTO OA"),
                                                QStringLiteral("  JOIN ORBEX_PEC.OCORRENCIA O ON O.CODIGO_OCORRENCIA = OA.CODIGO_OCORRENCIA"),
                                                QStringLiteral(" WHERE OA.ID_ACERTO = :id_acerto AND O.TIPO = 'D'")}));
    const double devolucoes = Redonda(2, soma({QStringLiteral("SELECT /*PRG# 3331*/ NVL(SUM(VALOR_TOTAL), 0) FROM ORBEX_PEC.ACERTO_DEVOLUCAO"),
                                               QStringLiteral(" WHERE ID_ACERTO = :id_acerto")}));
    const double liquido = Redonda(2, Q_Acerto.FieldByName(QStringLiteral("Valor_Liquido")).AsFloat());
    if (Redonda(2, ocorrencias + devolucoes + titulos) >= liquido || geraFinanceiro != 1) return true;
    if (Alertar != 1) {
        aviso(QStringLiteral("O Valor dos Títulos a Pagar está menor que o Valor Total da Nota!"));
        return false;
    }
    return ui::MessageBox(QStringLiteral("O Valor dos Títulos a Pagar está menor que o Valor Total da Nota!\rDeseja continuar?"),
                          kAtencao, ui::MB_YESNO | ui::MB_ICONQUESTION) == ui::IDYES;
}

void TF_FaturamentoDetalhe::inserirObservacoesNota(db::DataSet& DataSet) {
    if (DataSet.State() != db::DataSetState::Edit) return;
    auto maior = [](const QString& coluna) {
        db::Query q(db::Data_Base());
        q.SQL = {QStringLiteral("Select /*PRG# 3321*/ max(%1) %1 from ORBEX_MAT.NOTA_ENTRADA").arg(coluna)};
        q.Open();
        return q.Fields(0).Value();
    };
    if (DataSet.FieldByName(QStringLiteral("Observacoes")).IsNull())
        DataSet.FieldByName(QStringLiteral("Observacoes")).SetValue(maior(QStringLiteral("observacoes")));
    if (DataSet.FieldByName(QStringLiteral("Observacoes_Adicionais")).IsNull())
        DataSet.FieldByName(QStringLiteral("Observacoes_Adicionais")).SetValue(maior(QStringLiteral("observacoes_adicionais")));
}

// ---- The settlement save -------------------------------------------------------------

void TF_FaturamentoDetalhe::CriaGravacaoAcerto() {
    Q_UF_PropriedadeRural.Name = QStringLiteral("Q_UF_PropriedadeRural");
    Q_UF_PropriedadeRural.SQL = {
        QStringLiteral("SELECT /*PRG# 3321*/ CI.UF"),
        QStringLiteral("  FROM ORBEX_VEN.ENTIDADE E"),
        QStringLiteral("  JOIN ORBEX_PEC.PROPRIEDADE_RURAL PR ON PR.ID_ENTIDADE = E.ID_ENTIDADE"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CEP C ON C.CEP = PR.CEP"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CIDADE CI ON CI.CODIGO_CIDADE = C.CODIGO_CIDADE"),
        QStringLiteral(" WHERE PR.ID_PROPRIEDADE_RURAL = :id_propriedade_rural"),
    };
    Q_SituacaoLote.Name = QStringLiteral("Q_SituacaoLote");
    Q_SituacaoLote.SQL = {
        QStringLiteral("SELECT /*PRG# 3321*/ ID_LOTE_ABATE, INTEGRAL FROM ORBEX_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = :id_lote_abate"),
    };
    Q_ItemNota.Name = QStringLiteral("Q_ItemNota");
    Q_ItemNota.SQL = {
        QStringLiteral("SELECT /*PRG# 3321*/ ID_ESPECIE_GADO FROM ORBEX_PEC.ITEM_ESPECIE_NOTA"),
        QStringLiteral(" WHERE SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada"),
    };
    Q_NotaFiscalProdutorEspecie.Name = QStringLiteral("Q_NotaFiscalProdutorEspecie");
    sqlNotaFiscalProdutorEspecie_ = {
        QStringLiteral("SELECT /*PRG# 3321*/ N.NUMERO_NOTA_FISCAL_PRODUTOR, I.ID_ESPECIE_GADO,"),
        QStringLiteral("       SUM(SUM(N.VALOR_TOTAL)) OVER () VALOR_TOTAL,"),
        QStringLiteral("       SUM(SUM(I.VALOR_ICMS)) OVER () VALOR_ICMS,"),
        QStringLiteral("       SUM(TRUNC(I.VALOR_ICMS - I.VALOR_ICMS * NVL(P.DESCONTO_ICMS, 0) / 100, 2)) VALOR_COM_DESCONTO,"),
        QStringLiteral("       TO_CHAR(N.DATA_EMISSAO, 'DD/MM/YYYY') DATA_EMISSAO, N.ID_PROPRIEDADE_RURAL"),
        QStringLiteral("  FROM ORBEX_PEC.NOTA_FISCAL_PRODUTOR N"),
        QStringLiteral("  JOIN ORBEX_PEC.ITEM_NOTA_FISCAL_PRODUTOR I ON I.ID_NOTA_FISCAL_PRODUTOR = N.ID_NOTA_FISCAL_PRODUTOR"),
        QStringLiteral("  LEFT JOIN ORBEX_PEC.PAUTA_COMPRA_GADO P ON P.ID_ESPECIE_GADO = I.ID_ESPECIE_GADO AND P.UF = :UF"),
        QStringLiteral(" WHERE N.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("   AND N.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL"),
        QStringLiteral("   AND I.ID_ESPECIE_GADO = :ID_ESPECIE_GADO"),
        QStringLiteral("   AND (:ID_ACERTO = 0 OR NVL(N.ID_ACERTO, 0) = :ID_ACERTO)"),
        QStringLiteral("   /*FILTRO*/"),
        QStringLiteral(" GROUP BY N.NUMERO_NOTA_FISCAL_PRODUTOR, I.ID_ESPECIE_GADO, N.DATA_EMISSAO, N.ID_PROPRIEDADE_RURAL"),
        QStringLiteral(" ORDER BY N.NUMERO_NOTA_FISCAL_PRODUTOR"),
    };
    Q_NotaFiscalProdutorEspecie.SQL = sqlNotaFiscalProdutorEspecie_;
    Q_NotaFiscalProdutorICMSFreteRecOrigem.Name = QStringLiteral("Q_NotaFiscalProdutorICMSFreteRecOrigem");
    Q_NotaFiscalProdutorICMSFreteRecOrigem.SQL = {
        QStringLiteral("SELECT /*PRG# 3321*/ NVL(SUM(N.VALOR_ICMS_FRETE_REC_ORIGEM), 0) VALOR_ICMS_FRETE_REC_ORIGEM"),
        QStringLiteral("  FROM ORBEX_PEC.NOTA_FISCAL_PRODUTOR N"),
        QStringLiteral(" WHERE N.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("   AND N.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL"),
        QStringLiteral("   AND (:ID_ACERTO = 0 OR NVL(N.ID_ACERTO, 0) = :ID_ACERTO)"),
    };
    Q_CalculaItensNota.Name = QStringLiteral("Q_CalculaItensNota");
    Q_CalculaItensNota.SQL = SqlCalculaItensNota();
    Q_CalculaItensNotaValorUnitario.Name = QStringLiteral("Q_CalculaItensNotaValorUnitario");
    Q_CalculaItensNotaValorUnitario.SQL = SqlCalculaItensNotaValorUnitario();
    // The advances staged for the invoice: financial ones and those whose payable
    // title was chosen carry that title; an advance chosen by its id carries its own
    // title when it has one.
    Q_TempAdiantamentoNotaEntrada.Name = QStringLiteral("Q_TempAdiantamentoNotaEntrada");
    Q_TempAdiantamentoNotaEntrada.SQL = {
        QStringLiteral("SELECT /*PRG# 3321*/ T.CODIGO_EMPENHO, T.VALOR, TO_CHAR(T.CODIGO_EMPENHO, '00000000') || E.DESCRICAO \"Empenho\","),
        QStringLiteral("       T.TIPO, T.ID_ADIANTAMENTO_COMPRA_GADO, 1 TITULO_PAGAR"),
        QStringLiteral("  FROM ORBEX_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA T"),
        QStringLiteral("  LEFT JOIN ORBEX_GER.EMPENHO E ON E.CODIGO_EMPENHO = T.CODIGO_EMPENHO"),
        QStringLiteral(" WHERE T.ID_ORDEM_COMPRA_GADO = :id_ordem_compra_gado AND T.TIPO LIKE 'FINANCEIRO'"),
        QStringLiteral("UNION ALL"),
        QStringLiteral("SELECT T.CODIGO_EMPENHO, T.VALOR, TO_CHAR(T.CODIGO_EMPENHO, '00000000') || E.DESCRICAO,"),
        QStringLiteral("       T.TIPO, T.ID_ADIANTAMENTO_COMPRA_GADO, 1"),
        QStringLiteral("  FROM ORBEX_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA T"),
        QStringLiteral("  JOIN ORBEX_PEC.ADIANTAMENTO_COMPRA_GADO A ON A.SEQUENCIAL_TITULO_PAGAR = T.ID_ADIANTAMENTO_COMPRA_GADO"),
        QStringLiteral("  LEFT JOIN ORBEX_GER.EMPENHO E ON E.CODIGO_EMPENHO = T.CODIGO_EMPENHO"),
        QStringLiteral(" WHERE T.ID_ORDEM_COMPRA_GADO = :id_ordem_compra_gado AND NVL(T.TIPO, ' ') NOT LIKE 'FINANCEIRO'"),
        QStringLiteral("   AND T.TITULO_PAGAR = 1"),
        QStringLiteral("UNION ALL"),
        QStringLiteral("SELECT T.CODIGO_EMPENHO, T.VALOR, TO_CHAR(T.CODIGO_EMPENHO, '00000000') || E.DESCRICAO,"),
        QStringLiteral("       T.TIPO, T.ID_ADIANTAMENTO_COMPRA_GADO, CASE WHEN A.SEQUENCIAL_TITULO_PAGAR IS NULL THEN 0 ELSE 1 END"),
        QStringLiteral("  FROM ORBEX_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA T"),
        QStringLiteral("  JOIN ORBEX_PEC.ADIANTAMENTO_COMPRA_GADO A ON A.ID_ADIANTAMENTO_COMPRA_GADO = T.ID_ADIANTAMENTO_COMPRA_GADO"),
        QStringLiteral("  LEFT JOIN ORBEX_GER.EMPENHO E ON E.CODIGO_EMPENHO = T.CODIGO_EMPENHO"),
        QStringLiteral(" WHERE T.ID_ORDEM_COMPRA_GADO = :id_ordem_compra_gado AND NVL(T.TIPO, ' ') NOT LIKE 'FINANCEIRO'"),
        QStringLiteral("   AND NVL(T.TITULO_PAGAR, 0) = 0"),
    };

    Q_Acerto.BeforePost = [this](db::DataSet& d) { Q_AcertoBeforePost(d); };
    Q_Acerto.AfterPost = [this](db::DataSet& d) { Q_AcertoAfterPost(d); };
}

void TF_FaturamentoDetalhe::Q_AcertoBeforePost(db::DataSet& DataSet) {
    auto recusa = [](const QString& texto) {
        ui::MessageDlg(texto, ui::MsgDlgType::Error, ui::mbOK);
        db::Abort();
    };
    // A settlement that another workstation closed since it was read is not changed:
    // its row is locked for the save (to the save's commit) and read again. The update
    // object's condition on ENCERRADO catches a post made outside any transaction.
    if (DataSet.State() == db::DataSetState::Edit) {
        db::Query trava(db::Data_Base());
        trava.SQL = {QStringLiteral("SELECT /*PRG# 3321*/ NVL(ENCERRADO, 0) ENCERRADO FROM ORBEX_PEC.ACERTO"),
                     QStringLiteral(" WHERE ID_ACERTO = :ID_ACERTO FOR UPDATE")};
        trava.ParamByName(QStringLiteral("ID_ACERTO")).SetValue(DataSet.FieldByName(QStringLiteral("ID_ACERTO")).Value());
        trava.Open();
        if (!trava.IsEmpty() && trava.FieldByName(QStringLiteral("ENCERRADO")).AsInteger() == 1) {
            ui::MessageDlg(QStringLiteral("Atenção! Acerto já foi encerrado. Por favor, verifique!"), ui::MsgDlgType::Warning,
                           ui::mbOK);
            db::Abort();
        }
    }
    // 1. The farmer as the plant's supplier.
    if (DataSet.State() == db::DataSetState::Insert) {
        db::Query fornecedor(db::Data_Base());
        fornecedor.SQL = {
            QStringLiteral("SELECT /*PRG# 3321*/ F.CODIGO_FORNECEDOR FROM ORBEX_MAT.FORNECEDOR F"),
            QStringLiteral("  JOIN ORBEX_VEN.ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE"),
            QStringLiteral(" WHERE E.CODIGO_ENTIDADE = :codigo_entidade"),
        };
        fornecedor.ParamByName(QStringLiteral("codigo_entidade")).SetValue(DataSet.FieldByName(QStringLiteral("CODIGO_ENTIDADE")).Value());
        fornecedor.Open();
        DataSet.FieldByName(QStringLiteral("CODIGO_FORNECEDOR"))
            .SetAsFloat(fornecedor.IsEmpty() ? 0 : fornecedor.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).AsFloat());
    }
    // 2.-3.
    for (const char* campo : {"EMPENHO_A_VISTA", "EMPENHO_A_PRAZO"}) {
        if (BuscaConfiguracao(QString::fromLatin1(campo)).isNull())
            recusa(QStringLiteral("Por favor parametrize no orbex.config_orbex o campo %1! Processo interrompido.")
                       .arg(QString::fromLatin1(campo)));
    }
    // 4. The routine has shown the written-off titles itself.
    if (TituloBaixadoAcerto(DataSet.FieldByName(QStringLiteral("ID_ACERTO")).AsFloat(), 1)) db::Abort();
    // 5. The farmer's own invoice, as typed.
    const bool pessoaJuridica = DataSet.FieldByName(QStringLiteral("ACERTO_PESSOA_JURIDICA")).AsInteger() == 1;
    if (pessoaJuridica && DetalheAcerto != nullptr) {
        const NotaTerceirosDigitada nota = DetalheAcerto->NotaTerceiros();
        auto copia = [&](const char* campo, const QString& texto) {
            if (!texto.trimmed().isEmpty()) DataSet.FieldByName(QString::fromLatin1(campo)).SetAsString(texto.trimmed());
        };
        copia("NOTA_ENTRADA", nota.numero);
        copia("ESPECIE_NOTA_ENTRADA", nota.especie);
        copia("SERIE_NOTA_ENTRADA", nota.serie);
        if (nota.valor) DataSet.FieldByName(QStringLiteral("VALOR_TOTAL_NOTA_ENTRADA")).SetAsFloat(*nota.valor);
        if (nota.valorComplemento)
            DataSet.FieldByName(QStringLiteral("VALOR_TOTAL_NOTA_COMPLEMENTO")).SetAsFloat(*nota.valorComplemento);
        if (nota.complemento) {
            copia("NOTA_ENTRADA_COMPLEMENTO", nota.numeroComplemento);
            copia("ESPECIE_NOTA_COMPLEMENTO", nota.especieComplemento);
            copia("SERIE_NOTA_COMPLEMENTO", nota.serieComplemento);
        }
    }
    // 6. The financial kind of the returns.
    const bool somaDevolucao =
        !Q_Parametros.IsEmpty() && Q_Parametros.FieldByName(QStringLiteral("SOMA_DEVOLUCAO_NOTA_ENTRADA")).AsInteger() != 0;
    if (DataSet.FieldByName(QStringLiteral("ACERTO_PESSOA_JURIDICA")).AsInteger() != 0 || somaDevolucao) {
        if (DataSet.FieldByName(QStringLiteral("DEVOLUCAO_FINANCEIRA")).IsNull())
            DataSet.FieldByName(QStringLiteral("DEVOLUCAO_FINANCEIRA"))
                .SetValue(principal_.Q_ParametrosMateriais.FieldByName(QStringLiteral("DEVOLUCAO_FINANCEIRA_DEFAULT")).Value());
    } else {
        DataSet.FieldByName(QStringLiteral("DEVOLUCAO_FINANCEIRA")).SetAsString(QStringLiteral("SD"));
    }
    // 7.
    if (situacao_acerto == QLatin1String("A") && nota_entrada == 0)
        nota_entrada = DataSet.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsFloat();
    // 8. A back-dated invoice may not come before invoices already issued.
    if (!pessoaJuridica && !cxDateEdit1->IsEmpty() && cxDateEdit1->Date() != DataHoraServidor().date()) {
        db::Query notas(db::Data_Base());
        notas.SQL = {
            QStringLiteral("SELECT /*PRG# 3321*/ COUNT(1) quantidade_notas FROM orbex_mat.nota_entrada n"),
            QStringLiteral(" WHERE n.data_emissao > :data_faturamento AND n.codigo_empresa = :codigo_empresa"),
            QStringLiteral("   AND n.origem = 'F' AND n.situacao not in ('C','R')"),
        };
        notas.ParamByName(QStringLiteral("data_faturamento")).SetValue(QDateTime(cxDateEdit1->Date(), QTime(0, 0)));
        notas.ParamByName(QStringLiteral("codigo_empresa")).SetValue(Empresa());
        notas.Open();
        if (notas.FieldByName(QStringLiteral("quantidade_notas")).AsInteger() > 0)
            recusa(QStringLiteral("Data de Faturamento não permitida!  Já existem notas emitidas com data superior a ") +
                   cxDateEdit1->Text() + QStringLiteral("!"));
    }
    // 9. An advance above the gross value.
    const double liquido = DataSet.FieldByName(QStringLiteral("VALOR_LIQUIDO")).AsFloat();
    const double valorAdiantamento = DataSet.FieldByName(QStringLiteral("VALOR_ADIANTAMENTO")).AsFloat();
    const double despesas = DataSet.FieldByName(QStringLiteral("VALOR_DESPESAS")).AsFloat();
    const double bruto = DataSet.FieldByName(QStringLiteral("VALOR_BRUTO")).AsFloat();
    if (liquido <= 0 && valorAdiantamento > 0 && bruto - (valorAdiantamento + despesas) < 0) {
        db::Query lotes(db::Data_Base());
        lotes.SQL = {
            QStringLiteral("SELECT /*PRG# 3321*/ COUNT(1) quantidade_lotes FROM orbex_pec.lote_abate l"),
            QStringLiteral(" WHERE l.id_ordem_compra_gado = :id_ordem_compra_gado AND l.situacao_lote = 'C'"),
            QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM orbex_pec.acerto_lote al WHERE al.id_lote_abate = l.id_lote_abate)"),
        };
        lotes.ParamByName(QStringLiteral("id_ordem_compra_gado")).SetValue(Ordem());
        lotes.Open();
        const qint64 quantidade = lotes.FieldByName(QStringLiteral("quantidade_lotes")).AsInteger();
        if (quantidade > 0) {
            const auto f = [](double v) { return db::FormatFloat(QStringLiteral("#,###,##0.00"), v); };
            QString texto = QStringLiteral("Operação não permitida! O Valor do Adiantamento (") + f(valorAdiantamento);
            if (despesas != 0) texto += QStringLiteral(") mais o Valor das Despesas (") + f(despesas);
            texto += QStringLiteral(") é maior que o Valor Bruto do Acerto (") + f(bruto);
            texto += quantidade == 1 ? QStringLiteral(")!")
                                     : QStringLiteral(")! Tente deduzir o Adiantamento somente na inclusão dos próximos "
                                                      "lotes desta Ordem de Compra! ");
            recusa(texto);
        }
    }
}

double TF_FaturamentoDetalhe::GeraFinanceiroCategoria() {
    db::Query q(db::Data_Base());
    q.SQL = {
        QStringLiteral("SELECT /*PRG# 3321*/ GERA_FINANCEIRO FROM orbex_pec.parametros_natureza_operacao"),
        QStringLiteral(" WHERE CODIGO_EMPRESA = :p_codigo_empresa AND SEQUENCIAL_CATEGORIA_ENTRADA = :p_sequencial_categoria_entrada"),
    };
    q.ParamByName(QStringLiteral("p_codigo_empresa")).SetValue(Empresa());
    q.ParamByName(QStringLiteral("p_sequencial_categoria_entrada")).SetAsFloat(edtCategoriaEntrada->Value());
    q.Open();
    return q.IsEmpty() ? 1 : q.FieldByName(QStringLiteral("GERA_FINANCEIRO")).AsFloat();
}

void TF_FaturamentoDetalhe::Q_AcertoAfterPost(db::DataSet& DataSet) {
    // 1. The header saved alone (producer invoices attached): nothing else to write.
    if (Q_Acerto.UpdatesPending() && situacao_acerto == QLatin1String("NFP")) {
        Q_Acerto.CommitUpdates();
        return;
    }
    // 2. The settlement posted, not the one the form looked at before: its own
    // complement debit enters the invoice.
    id_acerto = DataSet.FieldByName(QStringLiteral("ID_ACERTO")).AsFloat();
    const double debito = ValorOcorrenciaNFComplementoDebito(id_acerto);
    B_Bonus->SetEnabled(Q_Acerto.IsEmpty());
    if (DetalheAcerto != nullptr) DetalheAcerto->PostaOcorrenciaPendente();
    Q_NotaFiscalProdutorEspecie.SQL = sqlNotaFiscalProdutorEspecie_;
    Q_VenParametros.Close();
    Q_VenParametros.ParamByName(QStringLiteral("codigo_empresa"))
        .SetValue(principal_.Q_Empresa.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    Q_VenParametros.Open();
    Q_UF_PropriedadeRural.Close();
    Q_UF_PropriedadeRural.ParamByName(QStringLiteral("id_propriedade_rural"))
        .SetValue(principal_.MainTable.FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).Value());
    Q_UF_PropriedadeRural.Open();
    const double geraFinanceiro = GeraFinanceiroCategoria();
    // 3. The farmer issues the invoice himself.
    if (CheckBox1->Checked()) return;
    // 4.-7. Everything the save writes is one transaction: the poster's (the batch's
    // run, the editor's save), or one of its own when the row was posted outside any,
    // so that a failure at any step leaves nothing of the save behind.
    db::Transaction transacao(db::Data_Base());
    if (situacao_acerto == QLatin1String("N"))
        NovaNotaAcerto(debito);
    else if (situacao_acerto == QLatin1String("A"))
        AlteraNotaAcerto(debito);
    if (gerando_acerto && nota_entrada > 0) {
        GravaAdiantamentosNota(geraFinanceiro);
        GravaFormaPagamentoAcerto(geraFinanceiro);
    }
    ArredondaFormaPagamento(geraFinanceiro);
    GravaICMSRecOrigem();
    transacao.Commit();
    // 8.
    gerando_acerto = false;
}

void TF_FaturamentoDetalhe::GeraTributacaoNotaAcerto(const QString& passo) {
    db::Database& base = db::Data_Base();
    try {
        db::Savepoint ponto(base);
        db::StoredProc tributos(base, QStringLiteral("orbex_mat.pkg_tributacao_entrada.gera_tributacao_faturamento"));
        tributos.AddParam(QStringLiteral("p_sequencial_nota_entrada")).SetAsFloat(nota_entrada);
        tributos.AddParam(QStringLiteral("p_codigo_empresa")).SetValue(Empresa());
        tributos.ExecProc();
        ponto.Release();
    } catch (const db::EDatabaseError& e) {
        ExcluiNotaGerada();
        throw db::EDatabaseError(passo + e.Message(), e.SqlState(), e.Statement());
    }
}

void TF_FaturamentoDetalhe::ExcluiNotaGerada() { ExcluiNotaAcerto(nota_entrada, nota_entrada_complemento, Ordem()); }

// What the invoice header's values are computed from: the settlement's values and the
// company's switches, the same for a new and an altered invoice.
EntradaCabecalhoNotaAcerto TF_FaturamentoDetalhe::EntradaCabecalhoNota(double debito) {
    EntradaCabecalhoNotaAcerto e;
    e.valorBruto = Q_Acerto.FieldByName(QStringLiteral("VALOR_BRUTO")).AsFloat();
    e.valorLiquido = Q_Acerto.FieldByName(QStringLiteral("VALOR_LIQUIDO")).AsFloat();
    e.funrural = Q_Acerto.FieldByName(QStringLiteral("VALOR_FUNRURAL")).AsFloat();
    e.bonusFidelidade = Q_Acerto.FieldByName(QStringLiteral("VALOR_BONUS_FIDELIDADE")).AsFloat();
    e.bonusQualidade = Q_Acerto.FieldByName(QStringLiteral("VALOR_BONUS_QUALIDADE")).AsFloat();
    e.icmsOrigem = Q_Acerto.FieldByName(QStringLiteral("ICMS_ORIGEM")).AsFloat();
    e.icmsOrigemFrete = Q_Acerto.FieldByName(QStringLiteral("ICMS_ORIGEM_FRETE")).AsFloat();
    e.debitoComplemento = debito;
    e.destacaFunrural = VerificaDestacaFunrural();
    e.deduzAdiantamento = BuscaConfiguracao(QStringLiteral("DEDUZ_ADIANTAMENTO_NOTA_GADO")).toDouble();
    e.rateiaDespesas = !Q_Parametros.IsEmpty() &&
                       Q_Parametros.FieldByName(QStringLiteral("IMPRIME_DESPESAS_ACESSORIAS")).AsInteger() == 1 &&
                       Q_Parametros.FieldByName(QStringLiteral("RATEAR_ICMS_ITENS")).AsInteger() == 0;
    return e;
}

void TF_FaturamentoDetalhe::NovaNotaAcerto(double debito) {
    // A settlement without invoice has none: a key left from another settlement of the
    // order would get this one's advances and payment lines when the checks refuse.
    nota_entrada = 0;
    // 1.
    if (!ValidaCategoriaEntrada() ||
        !ValidaCodFormaPgtoSefaz(DBLKPgtoSEFAZ->KeyValue().toString(), dbeDescricaoMeioPagamento->Text()))
        return;
    db::Database& base = db::Data_Base();
    // 2.-4. The outgoing invoices locked and the number drawn under the numbering lock,
    // both held with the insert until the save's commit.
    executa({QStringLiteral("LOCK TABLE orbex_mat.nota_saida IN ROW SHARE MODE")}, {});
    const QString metodo = BuscaConfiguracao(QStringLiteral("CALCULO_FATURAMENTO")).toString();
    try {
        EntradaNumeracaoNotaAcerto numeracao;
        numeracao.calculoFaturamento = metodo;
        numeracao.utilizaNfe = utiliza_nfe;
        numeracao.tipoAmbiente = tipo_ambiente;
        numeracao.serieParametros = Q_Parametros.IsEmpty() ? QString() : Q_Parametros.FieldByName(QStringLiteral("SERIE")).AsString();
        numeracao.controlaNumeracaoNota =
            Q_VenParametros.IsEmpty() ? 0 : static_cast<int>(Q_VenParametros.FieldByName(QStringLiteral("CONTROLA_NUMERACAO_NOTA")).AsInteger());
        numeracao.contabilizaCategoria = ContabilizaCategoria();
        const NumeracaoNotaAcerto escolha = EscolheNumeracaoNotaAcerto(numeracao);
        const double chave = ProximaSequencia(QStringLiteral("ORBEX_MAT.SQ_NOTA_ENTRADA"));
        const double numero = escolha.proximoNumero ? ProximoNumeroNF() : chave;
        const QString serie = escolha.materiaPrima ? Q_VenParametros.FieldByName(QStringLiteral("SERIE_MATERIA_PRIMA")).AsString()
                                                   : numeracao.serieParametros;
        const QString especie = escolha.materiaPrima
                                    ? Q_VenParametros.FieldByName(QStringLiteral("ESPECIE_MATERIA_PRIMA")).AsString()
                                    : QStringLiteral("NF");

        const CabecalhoNotaAcerto c = CalculaCabecalhoNotaAcerto(EntradaCabecalhoNota(debito), false);

        QString uf = Q_UF_PropriedadeRural.IsEmpty() ? QString() : Q_UF_PropriedadeRural.FieldByName(QStringLiteral("UF")).AsString();
        const QString ufEmpresa = principal_.Q_Empresa.FieldByName(QStringLiteral("UF")).AsString();
        const QString ufFazenda = DetalheAcerto != nullptr ? DetalheAcerto->UFPropriedade() : uf;
        const double aliquotaIcms = DetalheAcerto == nullptr      ? 0
                                    : ufFazenda != ufEmpresa ? DetalheAcerto->AliquotaICMSForaDoEstado()
                                                             : DetalheAcerto->AliquotaICMSEstado();
        const bool comUF = metodo == QLatin1String("METODO_C") || metodo == QLatin1String("METODO_F");
        db::Query insere(base);
        insere.SQL = {
            QStringLiteral("insert into /*PRG# 3321*/ ORBEX_MAT.NOTA_ENTRADA"),
            QStringLiteral("  (SEQUENCIAL_NOTA_ENTRADA, CODIGO_FORNECEDOR, CODIGO_EMPRESA, NOTA_ENTRADA, SERIE, ESPECIE,"),
            QStringLiteral("   DATA_EMISSAO, DATA_ENTRADA, DESPESAS_ACESSORIAS, VALOR_TOTAL, DESCONTOS, TOTAL_PRODUTOS, SENHA,"),
            QStringLiteral("   NOTA_SAIDA, ORIGEM, CONFERIDA, BASE_ICMS, ALIQUOTA_ICMS, VALOR_ICMS, ISENTOS_ICMS, OUTRAS_ICMS,"),
            QStringLiteral("   BASE_IPI, ALIQUOTA_IPI, VALOR_IPI, OUTRAS_IPI, FRETE, SITUACAO, TIPO_FRETE, FORMA_PGTO_SEFAZ,"),
            QStringLiteral("   DESC_MEIO_PAGAMENTO_SEFAZ, SEQUENCIAL_CATEGORIA_ENTRADA, DATA_LIVRO, ID_PROPRIEDADE_RURAL,"),
            comUF ? QStringLiteral("   UF, codigo_indice)") : QStringLiteral("   codigo_indice)"),
            QStringLiteral("values"),
            QStringLiteral("  (:SEQUENCIAL_NOTA_ENTRADA, :CODIGO_FORNECEDOR, :CODIGO_EMPRESA, :NOTA_ENTRADA, :SERIE, :ESPECIE,"),
            QStringLiteral("   TRUNC(CAST(:DATA_EMISSAO AS TIMESTAMP)), TRUNC(CAST(:DATA_ENTRADA AS TIMESTAMP)), :DESPESAS_ACESSORIAS, :VALOR_TOTAL, :DESCONTOS,"),
            QStringLiteral("   NVL(CAST(:TOTAL_PRODUTOS AS NUMERIC), 0), NVL(CAST(:SENHA AS NUMERIC), 0),"),
            QStringLiteral("   :NOTA_SAIDA, :ORIGEM, NVL(CAST(:CONFERIDA AS VARCHAR), 'N'), NVL(CAST(:BASE_ICMS AS NUMERIC), 0),"),
            QStringLiteral("   NVL(CAST(:ALIQUOTA_ICMS AS NUMERIC), 0), NVL(CAST(:VALOR_ICMS AS NUMERIC), 0),"),
            QStringLiteral("   NVL(CAST(:ISENTOS_ICMS AS NUMERIC), 0), NVL(CAST(:OUTRAS_ICMS AS NUMERIC), 0),"),
            QStringLiteral("   NVL(CAST(:BASE_IPI AS NUMERIC), 0), NVL(CAST(:ALIQUOTA_IPI AS NUMERIC), 0),"),
            QStringLiteral("   NVL(CAST(:VALOR_IPI AS NUMERIC), 0), NVL(CAST(:OUTRAS_IPI AS NUMERIC), 0),"),
            QStringLiteral("   NVL(CAST(:FRETE AS NUMERIC), 0), 'F', :TIPO_FRETE, :FORMA_PGTO_SEFAZ, :DESC_MEIO_PAGAMENTO_SEFAZ,"),
            QStringLiteral("   :SEQUENCIAL_CATEGORIA_ENTRADA, TRUNC(CAST(:DATA_LIVRO AS TIMESTAMP)), :ID_PROPRIEDADE_RURAL,"),
            comUF ? QStringLiteral("   :UF, :codigo_indice)") : QStringLiteral("   :codigo_indice)"),
        };
        auto p = [&](const char* nome) -> db::Param& { return insere.ParamByName(QString::fromLatin1(nome)); };
        const QVariant emissao = cxDateEdit1->IsEmpty() ? QVariant() : QVariant(QDateTime(cxDateEdit1->Date(), QTime(0, 0)));
        p("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(chave);
        p("CODIGO_FORNECEDOR").SetValue(Q_Acerto.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value());
        p("CODIGO_EMPRESA").SetValue(principal_.Q_Empresa.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
        p("NOTA_ENTRADA").SetAsString(QString::number(static_cast<qint64>(numero)));
        p("SERIE").SetAsString(serie);
        p("ESPECIE").SetAsString(especie);
        p("DATA_EMISSAO").SetValue(emissao);
        p("DATA_ENTRADA").SetValue(cxDateEdit2->IsEmpty() ? QVariant() : QVariant(QDateTime(cxDateEdit2->Date(), QTime(0, 0))));
        p("DESPESAS_ACESSORIAS").SetAsFloat(c.despesasAcessorias);
        p("VALOR_TOTAL").SetAsFloat(c.valorTotal);
        p("DESCONTOS").SetAsFloat(c.descontos);
        p("TOTAL_PRODUTOS").SetAsFloat(c.totalProdutos);
        p("SENHA").SetAsFloat(ProximaSequencia(QStringLiteral("ORBEX_MAT.SQ_SENHA_NOTA")));
        p("NOTA_SAIDA").SetAsFloat(0);
        p("ORIGEM").SetAsString(QStringLiteral("F"));
        p("CONFERIDA").SetAsString(QStringLiteral("N"));
        p("BASE_ICMS").SetAsFloat(0);
        p("ALIQUOTA_ICMS").SetAsFloat(aliquotaIcms);
        p("VALOR_ICMS").SetAsFloat(c.valorIcms);
        for (const char* zero : {"ISENTOS_ICMS", "OUTRAS_ICMS", "BASE_IPI", "ALIQUOTA_IPI", "VALOR_IPI", "OUTRAS_IPI", "FRETE"})
            p(zero).SetAsFloat(0);
        p("TIPO_FRETE").SetValue(principal_.MainTable.FieldByName(QStringLiteral("TIPO_FRETE")).Value());
        p("FORMA_PGTO_SEFAZ").SetAsString(DBLKPgtoSEFAZ->KeyValue().toString());
        p("DESC_MEIO_PAGAMENTO_SEFAZ").SetAsString(dbeDescricaoMeioPagamento->Text());
        p("SEQUENCIAL_CATEGORIA_ENTRADA").SetAsFloat(edtCategoriaEntrada->Value());
        p("DATA_LIVRO").SetValue(emissao);
        p("ID_PROPRIEDADE_RURAL").SetValue(Q_Acerto.FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).Value());
        if (comUF) p("UF").SetAsString(uf);
        p("codigo_indice").SetValue(principal_.MainTable.FieldByName(QStringLiteral("codigo_indice")).Value());
        nota_entrada = chave;
        insere.ExecSQL();
        executa({QStringLiteral("update /*PRG# 3321*/ orbex_pec.acerto "),
                 QStringLiteral("   set sequencial_nota_entrada = :sequencial_nota_entrada "),
                 QStringLiteral(" where id_acerto = :id_acerto ")},
                {{"sequencial_nota_entrada", chave}, {"id_acerto", Q_Acerto.FieldByName(QStringLiteral("ID_ACERTO")).Value()}});
    } catch (const db::EDatabaseError& e) {
        if (base.InTransaction()) base.Rollback();
        Q_Acerto.Edit();
        throw db::EDatabaseError(QStringLiteral("Problemas ao Incluir a Nota de Entrada (Acerto): \r") + e.Message(),
                                 e.SqlState(), e.Statement());
    }
    // 5.-6.
    ItensNotaAcerto(true, debito);
    NumeroLote = 0;
    // 7. The plant's writer committed here and then linked and taxed the invoice on its
    // own. Here the invoice stays in the save's one transaction; the link and the taxes
    // each run under a savepoint, so that a failure can still take the invoice back out
    // in the same transaction before the error goes up to the poster's rollback.
    Q_Acerto.CommitUpdates();
    try {
        db::Savepoint ponto(base);
        db::Query liga(base);
        liga.SQL = {QStringLiteral("update /*PRG# 3321*/ orbex_pec.acerto set sequencial_nota_entrada = :sequencial_nota_entrada"),
                    QStringLiteral(" where id_acerto = :id_acerto")};
        liga.ParamByName(QStringLiteral("sequencial_nota_entrada")).SetAsFloat(nota_entrada);
        liga.ParamByName(QStringLiteral("id_acerto")).SetAsFloat(Q_Acerto.FieldByName(QStringLiteral("ID_ACERTO")).AsFloat());
        liga.ExecSQL();
        ponto.Release();
    } catch (const db::EDatabaseError& e) {
        ExcluiNotaGerada();
        throw db::EDatabaseError(QStringLiteral("Erro ao vincular a Nota com o Acerto: \r") + e.Message(), e.SqlState(),
                                 e.Statement());
    }
    GeraTributacaoNotaAcerto(QStringLiteral("Erro ao gerar a Tributação Nota de Entrada: \r"));
    // 8.-10.
    situacao_acerto = QStringLiteral("A");
    db::StoredProc outros(base, QStringLiteral("orbex_mat.pkg_tributacao_entrada.calcula_outros_impostos"));
    outros.AddParam(QStringLiteral("p_sequencial_nota_entrada")).SetAsFloat(nota_entrada);
    outros.ExecProc();
    AtivaQueryAcerto();
}

void TF_FaturamentoDetalhe::AlteraNotaAcerto(double debito) {
    db::Database& base = db::Data_Base();
    // 1.-3.
    nota_entrada = Q_Acerto.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsFloat();
    if (Q_Acerto.UpdatesPending()) Q_Acerto.CommitUpdates();
    if (!gerando_acerto) return;
    // 4.
    try {
        const CabecalhoNotaAcerto c = CalculaCabecalhoNotaAcerto(EntradaCabecalhoNota(debito), true);
        executa({QStringLiteral("update /*PRG# 3321*/ ORBEX_MAT.NOTA_ENTRADA set"),
                 QStringLiteral("  CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR, "),
                 QStringLiteral("  DESPESAS_ACESSORIAS = :DESPESAS_ACESSORIAS, "),
                 QStringLiteral("  VALOR_TOTAL = NVL(CAST(:VALOR_TOTAL AS NUMERIC), 0), "),
                 QStringLiteral("  TOTAL_PRODUTOS = NVL(CAST(:TOTAL_PRODUTOS AS NUMERIC), 0), "),
                 QStringLiteral("  VALOR_ICMS = NVL(CAST(:VALOR_ICMS AS NUMERIC), 0), "),
                 QStringLiteral("  DESCONTOS = :DESCONTOS "),
                 QStringLiteral("where"),
                 QStringLiteral("  SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA ")},
                {{"CODIGO_FORNECEDOR", Q_Acerto.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value()},
                 {"DESPESAS_ACESSORIAS", c.despesasAcessorias},
                 {"VALOR_TOTAL", c.valorTotal},
                 {"TOTAL_PRODUTOS", c.totalProdutos},
                 {"VALOR_ICMS", c.valorIcms},
                 {"DESCONTOS", c.descontos},
                 {"SEQUENCIAL_NOTA_ENTRADA", nota_entrada}});
    } catch (const db::EDatabaseError& e) {
        if (base.InTransaction()) base.Rollback();
        throw db::EDatabaseError(QStringLiteral("Erro ao atualizar Nota Entrada: \r") + e.Message(), e.SqlState(),
                                 e.Statement());
    }
    // 5.-6.
    db::StoredProc desfaz(base, QStringLiteral("orbex_mat.pkg_tributacao_entrada.desfaz_calculo_IRRF_CSLL"));
    desfaz.AddParam(QStringLiteral("p_sequencial_nota_entrada")).SetAsFloat(nota_entrada);
    desfaz.ExecProc();
    if (DetalheAcerto != nullptr)
        DetalheAcerto->ReabreQuantidadeItens(Q_Acerto.FieldByName(QStringLiteral("ID_ACERTO")).AsFloat(), NumeroLote,
                                             Q_Acerto.FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).Value());
    // 7.-8.
    ItensNotaAcerto(false, debito);
    NumeroLote = 0;
    if (DetalheAcerto != nullptr) DetalheAcerto->ReabreFormaPagamento(QVariant());
    // 9.
    if (nota_entrada > 0) GeraTributacaoNotaAcerto(QStringLiteral("Erro ao gerar a Tributação Faturamento da Nota Entrada: \r"));
}

void TF_FaturamentoDetalhe::ItensNotaAcerto(bool nova, double debito) {
    db::Database& base = db::Data_Base();
    const double empresa = Empresa().toDouble();
    const double acerto = Q_Acerto.FieldByName(QStringLiteral("ID_ACERTO")).AsFloat();
    const ModoItensNota modo = nova ? ModoItensNota::Novo : ModoItensNota::Alteracao;
    Q_SituacaoLote.Close();
    Q_SituacaoLote.ParamByName(QStringLiteral("id_lote_abate")).SetAsFloat(NumeroLote);
    Q_SituacaoLote.Open();
    try {
        if (!Q_Parametros.IsEmpty() && Q_Parametros.FieldByName(QStringLiteral("AGRUPAR_ITENS_VALOR_UNITARIO")).AsInteger() != 0) {
            Q_CalculaItensNotaValorUnitario.Close();
            Q_CalculaItensNotaValorUnitario.ParamByName(QStringLiteral("ID_ACERTO")).SetAsFloat(acerto);
            Q_CalculaItensNotaValorUnitario.ParamByName(QStringLiteral("ID_LOTE_ABATE")).SetAsFloat(NumeroLote);
            Q_CalculaItensNotaValorUnitario.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(empresa);
            Q_CalculaItensNotaValorUnitario.Open();
            GravaItensAgrupadosNota(Q_CalculaItensNotaValorUnitario, nota_entrada, modo);
            return;
        }
        // A new invoice of a batch that is not there gets no items.
        if (nova && Q_SituacaoLote.IsEmpty()) return;
        const QString ufFazenda =
            DetalheAcerto != nullptr ? DetalheAcerto->UFPropriedade()
            : Q_UF_PropriedadeRural.IsEmpty() ? QString()
                                              : Q_UF_PropriedadeRural.FieldByName(QStringLiteral("UF")).AsString();
        Q_CalculaItensNota.Close();
        auto p = [&](const char* nome) -> db::Param& { return Q_CalculaItensNota.ParamByName(QString::fromLatin1(nome)); };
        p("ID_ACERTO").SetAsFloat(acerto);
        p("ID_LOTE_ABATE").SetAsFloat(NumeroLote);
        p("ALIQUOTA_FUNRURAL").SetAsFloat(nova ? ValorCalculado : Q_Acerto.FieldByName(QStringLiteral("ALIQUOTA_FUNRURAL")).AsFloat());
        p("SITUACAO").SetAsFloat(!Q_SituacaoLote.IsEmpty() && Q_SituacaoLote.FieldByName(QStringLiteral("INTEGRAL")).AsInteger() == 1 ? 1 : 0);
        p("DESTACA_FUNRURAL").SetAsFloat(VerificaDestacaFunrural());
        p("DESPESA").SetAsFloat(Q_Acerto.FieldByName(QStringLiteral("VALOR_DESPESAS")).AsFloat());
        p("UF").SetAsString(ufFazenda);
        p("ADIANTAMENTO_ICMS").SetAsFloat(Q_Acerto.FieldByName(QStringLiteral("ICMS_ORIGEM")).AsFloat() +
                                          Q_Acerto.FieldByName(QStringLiteral("ICMS_ORIGEM_FRETE")).AsFloat());
        p("VALOR_OCORRENCIA").SetAsFloat(debito);
        p("CODIGO_EMPRESA").SetAsFloat(empresa);
        Q_CalculaItensNota.Open();
        GravaItensEspecieNota(Q_CalculaItensNota, nota_entrada, empresa, modo);
    } catch (const EErroItemNota&) {
        if (base.InTransaction()) base.Rollback();
        AtivaQueryAcerto();
        throw;
    }
}

void TF_FaturamentoDetalhe::InsereItensNota() {
    InsereItemEspecieNota(Q_CalculaItensNota, nota_entrada, Empresa().toDouble());
}

void TF_FaturamentoDetalhe::GravaAdiantamentosNota(double geraFinanceiro) {
    db::Database& base = db::Data_Base();
    Q_TempAdiantamentoNotaEntrada.Close();
    Q_TempAdiantamentoNotaEntrada.ParamByName(QStringLiteral("id_ordem_compra_gado")).SetValue(Ordem());
    Q_TempAdiantamentoNotaEntrada.Open();
    if (geraFinanceiro == 1) {
        for (Q_TempAdiantamentoNotaEntrada.First(); !Q_TempAdiantamentoNotaEntrada.Eof(); Q_TempAdiantamentoNotaEntrada.Next()) {
            const QVariant empenho = Q_TempAdiantamentoNotaEntrada.FieldByName(QStringLiteral("CODIGO_EMPENHO")).Value();
            const QVariant valor = Q_TempAdiantamentoNotaEntrada.FieldByName(QStringLiteral("VALOR")).Value();
            const QVariant chave = Q_TempAdiantamentoNotaEntrada.FieldByName(QStringLiteral("ID_ADIANTAMENTO_COMPRA_GADO")).Value();
            const bool titulo = Q_TempAdiantamentoNotaEntrada.FieldByName(QStringLiteral("TITULO_PAGAR")).AsInteger() == 1;
            try {
                if (titulo && !empenho.isNull())
                    executa({QStringLiteral("insert into /*PRG# 3321*/ orbex_pec.adiantamento_nota_entrada"),
                             QStringLiteral("  (id_adiantamento_nota_entrada, sequencial_nota_entrada, codigo_empenho, valor, sequencial_titulo_pagar)"),
                             QStringLiteral("values (nextval('orbex_pec.sq_adiantamento_nota_entrada'), :sequencial_nota_entrada,"),
                             QStringLiteral("  :codigo_empenho, :valor, :sequencial_titulo_pagar)")},
                            {{"sequencial_nota_entrada", nota_entrada}, {"codigo_empenho", empenho}, {"valor", valor},
                             {"sequencial_titulo_pagar", chave}});
                else if (titulo)
                    executa({QStringLiteral("insert into /*PRG# 3321*/ orbex_pec.adiantamento_nota_entrada"),
                             QStringLiteral("  (id_adiantamento_nota_entrada, sequencial_nota_entrada, valor, sequencial_titulo_pagar)"),
                             QStringLiteral("values (nextval('orbex_pec.sq_adiantamento_nota_entrada'), :sequencial_nota_entrada,"),
                             QStringLiteral("  :valor, :sequencial_titulo_pagar)")},
                            {{"sequencial_nota_entrada", nota_entrada}, {"valor", valor}, {"sequencial_titulo_pagar", chave}});
                else
                    executa({QStringLiteral("insert into /*PRG# 3321*/ orbex_pec.adiantamento_nota_entrada"),
                             QStringLiteral("  (id_adiantamento_nota_entrada, sequencial_nota_entrada, codigo_empenho, valor, id_adiantamento_compra_gado)"),
                             QStringLiteral("values (nextval('orbex_pec.sq_adiantamento_nota_entrada'), :sequencial_nota_entrada,"),
                             QStringLiteral("  NVL(:codigo_empenho, 0), :valor, :id_adiantamento_compra_gado)")},
                            {{"sequencial_nota_entrada", nota_entrada}, {"codigo_empenho", empenho}, {"valor", valor},
                             {"id_adiantamento_compra_gado", chave}});
            } catch (const db::EDatabaseError& e) {
                if (base.InTransaction()) base.Rollback();
                throw db::EDatabaseError(QStringLiteral("Erro ao incluir Adiantamento Nota Entrada: \r") + e.Message(),
                                         e.SqlState(), e.Statement());
            }
            if (titulo)
                executa({QStringLiteral("update /*PRG# 3321*/ ORBEX_FIN.TITULO_PAGAR set SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"),
                         QStringLiteral(" where SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR")},
                        {{"SEQUENCIAL_NOTA_ENTRADA", nota_entrada}, {"SEQUENCIAL_TITULO_PAGAR", chave}});
        }
    }
    try {
        executa({QStringLiteral(" delete /*PRG# 3321*/ from orbex_pec.temp_adiantamento_nota_entrada ")}, {});
    } catch (const db::EDatabaseError& e) {
        if (base.InTransaction()) base.Rollback();
        throw db::EDatabaseError(QStringLiteral("Erro ao excluir ao Excluir o registro temporário Adiantamento Nota Entrada: \r") +
                                     e.Message(),
                                 e.SqlState(), e.Statement());
    }
}

void TF_FaturamentoDetalhe::GravaFormaPagamentoAcerto(double geraFinanceiro) {
    const QString forma =
        Q_Parametros.IsEmpty() ? QString() : Q_Parametros.FieldByName(QStringLiteral("FORMA_CALCULO_VENCIMENTO")).AsString();
    QVariant dataFaturamento;
    if (forma == QLatin1String("A"))
        dataFaturamento = principal_.MainTable.FieldByName(QStringLiteral("Data Abate")).Value();
    else if (forma == QLatin1String("F"))
        dataFaturamento = cxDateEdit1->IsEmpty() ? QVariant() : QVariant(QDateTime(cxDateEdit1->Date(), QTime(0, 0)));
    else
        dataFaturamento = principal_.MainTable.FieldByName(QStringLiteral("Data Embarque")).Value();
    Q_FormaPagamentoOC.Close();
    Q_FormaPagamentoOC.ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetValue(Ordem());
    Q_FormaPagamentoOC.ParamByName(QStringLiteral("DATA_FATURAMENTO")).SetValue(dataFaturamento);
    Q_FormaPagamentoOC.Open();

    // A transfer order pays with the transfer species and commitment of the parameters.
    const bool transferencia = principal_.MainTable.FieldByName(QStringLiteral("COMPRA_TRANSFERENCIA")).AsInteger() == 1;
    const QVariant vista = BuscaConfiguracao(QStringLiteral("EMPENHO_A_VISTA"));
    const QVariant prazo = BuscaConfiguracao(QStringLiteral("EMPENHO_A_PRAZO"));
    std::vector<PrazoPagamentoAcerto> prazos;
    for (Q_FormaPagamentoOC.First(); !Q_FormaPagamentoOC.Eof(); Q_FormaPagamentoOC.Next()) {
        PrazoPagamentoAcerto t;
        t.codigoFormaPagamento = Q_FormaPagamentoOC.FieldByName(QStringLiteral("CODIGO_FORMA_PAGAMENTO")).Value();
        t.porcentagem = Q_FormaPagamentoOC.FieldByName(QStringLiteral("PORCENTAGEM")).AsFloat();
        const QString vencimento = Q_FormaPagamentoOC.FieldByName(QStringLiteral("Data_Vencimento")).AsString();
        const QDate data = QDate::fromString(vencimento, QStringLiteral("dd/MM/yyyy"));
        t.vencimento = data.isValid() ? QVariant(QDateTime(data, QTime(0, 0))) : QVariant();
        if (transferencia) {
            const db::Field& especie = Q_Parametros.FieldByName(QStringLiteral("ESPECIE_TRANSFERENCIA"));
            if (especie.IsNull() || especie.AsFloat() == 0) {
                ui::MessageDlg(QStringLiteral("ATENÇÃO: Informar a Espécie Transferência no cadastro de Parâmetro Compra de "
                                              "Gado, na aba geral "),
                               ui::MsgDlgType::Error, ui::mbOK);
                db::Abort();
            }
            const db::Field& empenho = Q_Parametros.FieldByName(QStringLiteral("EMPENHO_TRANSFERENCIA"));
            if (empenho.IsNull() || empenho.AsFloat() == 0) {
                ui::MessageDlg(QStringLiteral("ATENÇÃO: Informar o Empenho Transferência no cadastro de Parâmetro Compra de "
                                              "Gado, na aba geral "),
                               ui::MsgDlgType::Error, ui::mbOK);
                db::Abort();
            }
            t.especieTitulo = especie.Value();
            t.empenho = empenho.Value();
        } else {
            t.especieTitulo = Q_FormaPagamentoOC.FieldByName(QStringLiteral("SEQUENCIAL_ESPECIE_TITULO")).Value();
            t.empenho = Q_FormaPagamentoOC.FieldByName(QStringLiteral("FORMA_PAGAMENTO")).AsString() == QLatin1String("VI") ? vista
                                                                                                                      : prazo;
        }
        prazos.push_back(t);
    }
    LinhasPagamentoAcerto dados;
    dados.acerto = id_acerto;
    dados.notaEntrada = nota_entrada;
    dados.valorLiquido = Q_Acerto.FieldByName(QStringLiteral("VALOR_LIQUIDO")).AsFloat();
    dados.valorAdiantamento = Q_Acerto.FieldByName(QStringLiteral("VALOR_ADIANTAMENTO")).AsFloat();
    dados.ocorrencia = ValorOcorrencia(id_acerto);
    dados.geraFinanceiro = static_cast<int>(geraFinanceiro);
    try {
        const double ultima = GravaLinhasPagamentoAcerto(dados, prazos);
        if (ultima > 0) acerto_forma_pagamento = ultima;
    } catch (const EErroFormaPagamentoAcerto&) {
        ExcluiNotaGerada();
        throw;
    }
}

void TF_FaturamentoDetalhe::ArredondaFormaPagamento(double geraFinanceiro) {
    const QVariant linha = DetalheAcerto != nullptr ? DetalheAcerto->FormaPagamentoAtual() : QVariant();
    AjustaArredondamentoTitulos(id_acerto, Q_Acerto.FieldByName(QStringLiteral("VALOR_LIQUIDO")).AsFloat(), ValorOcorrencia(id_acerto),
                                static_cast<int>(geraFinanceiro));
    if (DetalheAcerto != nullptr) DetalheAcerto->ReabreFormaPagamento(linha);
}

void TF_FaturamentoDetalhe::GravaICMSRecOrigem() {
    const double acerto = Q_Acerto.FieldByName(QStringLiteral("ID_ACERTO")).AsFloat();
    const QVariant propriedade = Q_Acerto.FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).Value();
    const QVariant ordem = Q_Acerto.FieldByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).Value();
    const bool porAcerto = !Q_Parametros.IsEmpty() && Q_Parametros.FieldByName(QStringLiteral("GERA_ICMS_NFP")).AsInteger() == 1;
    // The producer invoices the settlement names, each number bound.
    QStringList numeros;
    for (const QString& n : Q_Acerto.FieldByName(QStringLiteral("NOTA_FISCAL_PRODUTOR")).AsString().split(u','))
        if (!n.trimmed().isEmpty()) numeros << n.trimmed();
    Q_ItemNota.Close();
    Q_ItemNota.ParamByName(QStringLiteral("sequencial_nota_entrada")).SetAsFloat(nota_entrada);
    Q_ItemNota.Open();
    double icms = 0;
    for (Q_ItemNota.First(); !Q_ItemNota.Eof(); Q_ItemNota.Next()) {
        Q_NotaFiscalProdutorEspecie.Close();
        Q_NotaFiscalProdutorEspecie.SQL = sqlNotaFiscalProdutorEspecie_;
        if (!numeros.isEmpty()) {
            QStringList marcas;
            for (int i = 0; i < numeros.size(); ++i) marcas << QStringLiteral(":NFP_%1").arg(i + 1);
            SubstituiTextoSQL(Q_NotaFiscalProdutorEspecie, QStringLiteral("/*FILTRO*/"),
                              QStringLiteral("AND CAST(N.NUMERO_NOTA_FISCAL_PRODUTOR AS VARCHAR) IN (") + marcas.join(QStringLiteral(", ")) +
                                  QStringLiteral(")"));
            for (int i = 0; i < numeros.size(); ++i)
                Q_NotaFiscalProdutorEspecie.ParamByName(QStringLiteral("NFP_%1").arg(i + 1)).SetAsString(numeros.at(i));
        }
        Q_NotaFiscalProdutorEspecie.ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetValue(ordem);
        Q_NotaFiscalProdutorEspecie.ParamByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).SetValue(propriedade);
        Q_NotaFiscalProdutorEspecie.ParamByName(QStringLiteral("ID_ESPECIE_GADO"))
            .SetValue(Q_ItemNota.FieldByName(QStringLiteral("ID_ESPECIE_GADO")).Value());
        Q_NotaFiscalProdutorEspecie.ParamByName(QStringLiteral("UF"))
            .SetAsString(Q_UF_PropriedadeRural.IsEmpty() ? QString() : Q_UF_PropriedadeRural.FieldByName(QStringLiteral("UF")).AsString());
        Q_NotaFiscalProdutorEspecie.ParamByName(QStringLiteral("ID_ACERTO")).SetAsFloat(porAcerto ? acerto : 0);
        Q_NotaFiscalProdutorEspecie.Open();
        if (!Q_NotaFiscalProdutorEspecie.IsEmpty())
            icms += Q_NotaFiscalProdutorEspecie.FieldByName(QStringLiteral("VALOR_ICMS")).AsFloat();
    }
    Q_NotaFiscalProdutorICMSFreteRecOrigem.Close();
    Q_NotaFiscalProdutorICMSFreteRecOrigem.ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetValue(ordem);
    Q_NotaFiscalProdutorICMSFreteRecOrigem.ParamByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).SetValue(propriedade);
    Q_NotaFiscalProdutorICMSFreteRecOrigem.ParamByName(QStringLiteral("ID_ACERTO")).SetAsFloat(acerto);
    Q_NotaFiscalProdutorICMSFreteRecOrigem.Open();
    icms += Q_NotaFiscalProdutorICMSFreteRecOrigem.FieldByName(QStringLiteral("VALOR_ICMS_FRETE_REC_ORIGEM")).AsFloat();
    Q_NotaFiscalProdutorICMSFreteRecOrigem.Close();

    // The replication switch is turned off again whatever the update does.
    db::Database& base = db::Data_Base();
    db::StoredProc(base, QStringLiteral("orbex.pkg_rpl.enable_replication_mode")).ExecProc();
    try {
        // Under a savepoint: a failed update must not doom the save before the switch
        // is turned off again.
        db::Savepoint ponto(base);
        executa({QStringLiteral("update /*PRG# 3321*/ orbex_mat.nota_entrada "),
                 QStringLiteral("   set icms_rec_origem = :icms_rec_origem "),
                 QStringLiteral(" where sequencial_nota_entrada = :sequencial_nota_entrada ")},
                {{"icms_rec_origem", icms}, {"sequencial_nota_entrada", nota_entrada}});
        ponto.Release();
    } catch (...) {
        db::StoredProc(base, QStringLiteral("orbex.pkg_rpl.disable_replication_mode")).ExecProc();
        throw;
    }
    db::StoredProc(base, QStringLiteral("orbex.pkg_rpl.disable_replication_mode")).ExecProc();
}
