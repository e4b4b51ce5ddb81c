#include "src/billing/AcertoAdiantamentos.h"

#include "platform/data/Database.h"
#include "platform/data/Query.h"

namespace {

// A deduction counts while its invoice is a settlement's invoice: the rows an invoice
// line leaves behind when it goes deduct nothing. A deduction kept by a settlement
// outside the fiscal documents carries that settlement's key; such rows are no
// deduction of this module.
const QString kDeducaoFiscal = QStringLiteral(
    "                   AND EXISTS (SELECT 1 FROM ORBEX_PEC.ACERTO_NOTA_FISCAL ANF"
    " WHERE ANF.SEQUENCIAL_NOTA_ENTRADA = ANE.SEQUENCIAL_NOTA_ENTRADA)"
    "                   AND NOT EXISTS (SELECT 1 FROM ORBEX_PEC.ACERTO AR"
    " WHERE AR.ID_ACERTO = ANE.ID_ACERTO AND AR.SITUACAO_ACERTO = 'R')");

// The order advance's balance; `mesmaOrdem` restricts the staged rows to its order.
QStringList saldoAdiantamentoOrdem(bool mesmaOrdem) {
    return {
        QStringLiteral("         NVL(A.VALOR, 0)"),
        QStringLiteral("         - NVL((SELECT SUM(T.VALOR) FROM ORBEX_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA T"),
        QStringLiteral("                 WHERE NVL(T.CODIGO_EMPENHO, 0) = NVL(A.CODIGO_EMPENHO, 0)") +
            (mesmaOrdem ? QStringLiteral(" AND T.ID_ORDEM_COMPRA_GADO = A.ID_ORDEM_COMPRA_GADO") : QString()),
        QStringLiteral("                   AND T.ID_ADIANTAMENTO_COMPRA_GADO = NVL(A.SEQUENCIAL_TITULO_PAGAR, A.ID_ADIANTAMENTO_COMPRA_GADO)), 0)"),
        QStringLiteral("         - NVL((SELECT SUM(ANE.VALOR) FROM ORBEX_PEC.ADIANTAMENTO_NOTA_ENTRADA ANE"),
        QStringLiteral("                 WHERE NVL(ANE.CODIGO_EMPENHO, 0) = NVL(A.CODIGO_EMPENHO, 0)"),
        QStringLiteral("                   AND (ANE.ID_ADIANTAMENTO_COMPRA_GADO = A.ID_ADIANTAMENTO_COMPRA_GADO"),
        QStringLiteral("                        OR ANE.SEQUENCIAL_TITULO_PAGAR = A.SEQUENCIAL_TITULO_PAGAR)"),
        kDeducaoFiscal + QStringLiteral("), 0)"),
        QStringLiteral("         - NVL((SELECT SUM(TR.VALOR - ORBEX_FIN.PKG_TITULO_RECEBER__VALOR_ABERTO(TR.SEQUENCIAL_TITULO_RECEBER, SYSDATE()))"),
        QStringLiteral("                  FROM ORBEX_FIN.ADIANTAMENTO_FORNECEDOR AF"),
        QStringLiteral("                  JOIN ORBEX_FIN.ADIANTAMENTO_RESARCIMENTO RS ON RS.ID_ADIANTAMENTO_FORNECEDOR = AF.ID_ADIANTAMENTO_FORNECEDOR"),
        QStringLiteral("                  JOIN ORBEX_FIN.TITULO_RECEBER TR ON TR.SEQUENCIAL_TITULO_RECEBER = RS.SEQUENCIAL_TITULO_RECEBER"),
        QStringLiteral("                 WHERE AF.SEQUENCIAL_TITULO_PAGAR = A.SEQUENCIAL_TITULO_PAGAR), 0) \"Valor\","),
    };
}

}  // namespace

QStringList SqlAdiantamentosEmAberto(bool ateDataEntrada) {
    const QString data = ateDataEntrada ? QStringLiteral(":DATA_ENTRADA_NOTA") : QStringLiteral("NULL");
    QStringList sql{
        QStringLiteral("WITH GRUPO AS ("),
        QStringLiteral("  SELECT F.CODIGO_FORNECEDOR, F.ID_ENTIDADE FROM ORBEX_MAT.FORNECEDOR F"),
        QStringLiteral("   WHERE F.CODIGO_FORNECEDOR = :codigo_fornecedor"),
        QStringLiteral("      OR F.CGC_MATRIZ = (SELECT F0.CGC_MATRIZ FROM ORBEX_MAT.FORNECEDOR F0 WHERE F0.CODIGO_FORNECEDOR = :codigo_fornecedor)"),
        QStringLiteral("      OR F.CGC = (SELECT F0.CGC_MATRIZ FROM ORBEX_MAT.FORNECEDOR F0 WHERE F0.CODIGO_FORNECEDOR = :codigo_fornecedor))"),
        QStringLiteral("SELECT /*PRG# 3331*/ X.*, SUM(X.\"Valor\") OVER () VALOR_TOTAL FROM ("),
        QStringLiteral("--Adiantamentos da ordem de compra em questão"),
        QStringLiteral("  SELECT NVL(A.SEQUENCIAL_TITULO_PAGAR, A.ID_ADIANTAMENTO_COMPRA_GADO) CHAVE,"),
    };
    sql << saldoAdiantamentoOrdem(true);
    sql << QStringList{
        QStringLiteral("         0 RESSARCIMENTO_ABERTO, A.TIPO \"Tipo\", 'ORDEM COMPRA - ' || A.TIPO DESC_TIPO,"),
        QStringLiteral("         TO_CHAR(E.CODIGO_EMPENHO, 'FM00000000') || ' - ' || E.DESCRICAO DESCRICAO_EMPENHO, A.CODIGO_EMPENHO,"),
        QStringLiteral("         A.OBSERVACAO DESCRICAO, CASE WHEN A.SEQUENCIAL_TITULO_PAGAR IS NULL THEN 0 ELSE 1 END TITULO_PAGAR,"),
        QStringLiteral("         O.CODIGO_EMPRESA, NVL(TP.DATA_EMISSAO, ") + data + QStringLiteral(") DATA_EMISSAO, A.SEQUENCIAL_TITULO_PAGAR"),
        QStringLiteral("    FROM ORBEX_PEC.ADIANTAMENTO_COMPRA_GADO A"),
        QStringLiteral("    JOIN ORBEX_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = A.ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("    LEFT JOIN ORBEX_FIN.TITULO_PAGAR TP ON TP.SEQUENCIAL_TITULO_PAGAR = A.SEQUENCIAL_TITULO_PAGAR"),
        QStringLiteral("    LEFT JOIN ORBEX_GER.EMPENHO E ON E.CODIGO_EMPENHO = A.CODIGO_EMPENHO"),
        QStringLiteral("   WHERE A.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("  UNION ALL"),
        QStringLiteral("  /*Adiantamentos de outras ordens de ordem de compra*/"),
        QStringLiteral("  SELECT A.SEQUENCIAL_TITULO_PAGAR CHAVE,"),
    };
    sql << saldoAdiantamentoOrdem(false);
    sql << QStringList{
        QStringLiteral("         0 RESSARCIMENTO_ABERTO, A.TIPO \"Tipo\", 'ORDEM COMPRA - ' || O.ID_ORDEM_COMPRA_GADO DESC_TIPO,"),
        QStringLiteral("         TO_CHAR(E.CODIGO_EMPENHO, 'FM00000000') || ' - ' || E.DESCRICAO DESCRICAO_EMPENHO, A.CODIGO_EMPENHO,"),
        QStringLiteral("         A.OBSERVACAO DESCRICAO, 1 TITULO_PAGAR, O.CODIGO_EMPRESA,"),
        QStringLiteral("         NVL(TP.DATA_EMISSAO, ") + data + QStringLiteral(") DATA_EMISSAO, A.SEQUENCIAL_TITULO_PAGAR"),
        QStringLiteral("    FROM ORBEX_PEC.ADIANTAMENTO_COMPRA_GADO A"),
        QStringLiteral("    JOIN ORBEX_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = A.ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("    JOIN ORBEX_FIN.TITULO_PAGAR TP ON TP.SEQUENCIAL_TITULO_PAGAR = A.SEQUENCIAL_TITULO_PAGAR"),
        QStringLiteral("    LEFT JOIN ORBEX_GER.EMPENHO E ON E.CODIGO_EMPENHO = A.CODIGO_EMPENHO"),
        QStringLiteral("   WHERE O.CODIGO_EMPRESA = :codigo_empresa AND O.ID_ORDEM_COMPRA_GADO <> :ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("     AND NVL(A.TIPO, ' ') <> 'ICMS COMPRA'"),
        QStringLiteral("     AND O.ID_ENTIDADE_PROPRIETARIO IN (SELECT G.ID_ENTIDADE FROM GRUPO G)"),
        QStringLiteral("     AND EXISTS (SELECT 1 FROM ORBEX_PEC.ACERTO AC WHERE AC.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO)"),
        QStringLiteral("  UNION ALL"),
        QStringLiteral("  SELECT T.SEQUENCIAL_TITULO_PAGAR CHAVE,"),
        QStringLiteral("         T.VALOR - ORBEX_FIN.PKG_TITULO_PAGAR__VALORCOMPENSACAOADIANTAMENTO(T.SEQUENCIAL_TITULO_PAGAR)"),
        QStringLiteral("         - NVL((SELECT SUM(TA.VALOR) FROM ORBEX_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA TA"),
        QStringLiteral("                 WHERE TA.ID_ADIANTAMENTO_COMPRA_GADO = T.SEQUENCIAL_TITULO_PAGAR AND TA.TIPO = 'FINANCEIRO'), 0)"),
        QStringLiteral("         - NVL((SELECT SUM(ANE.VALOR) FROM ORBEX_PEC.ADIANTAMENTO_NOTA_ENTRADA ANE"),
        QStringLiteral("                 WHERE ANE.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR"),
        kDeducaoFiscal + QStringLiteral("), 0)"),
        QStringLiteral("         - NVL((SELECT SUM(ORBEX_FIN.PKG_TITULO_RECEBER__VALOR_RECEBIDO_NOMINAL(RS.SEQUENCIAL_TITULO_RECEBER))"),
        QStringLiteral("                  FROM ORBEX_FIN.ADIANTAMENTO_RESARCIMENTO RS"),
        QStringLiteral("                 WHERE RS.ID_ADIANTAMENTO_FORNECEDOR = AF.ID_ADIANTAMENTO_FORNECEDOR), 0) \"Valor\","),
        QStringLiteral("         NVL((SELECT SUM(ORBEX_FIN.PKG_TITULO_RECEBER__VALOR_ABERTO(RS.SEQUENCIAL_TITULO_RECEBER))"),
        QStringLiteral("                FROM ORBEX_FIN.ADIANTAMENTO_RESARCIMENTO RS"),
        QStringLiteral("               WHERE RS.ID_ADIANTAMENTO_FORNECEDOR = AF.ID_ADIANTAMENTO_FORNECEDOR), 0) RESSARCIMENTO_ABERTO,"),
        QStringLiteral("         'FINANCEIRO' \"Tipo\", 'FINANCEIRO' DESC_TIPO,"),
        QStringLiteral("         TO_CHAR(E.CODIGO_EMPENHO, 'FM00000000') || ' - ' || E.DESCRICAO DESCRICAO_EMPENHO, T.CODIGO_EMPENHO,"),
        QStringLiteral("         T.DOCUMENTO DESCRICAO, 1 TITULO_PAGAR, T.CODIGO_EMPRESA, T.DATA_EMISSAO, T.SEQUENCIAL_TITULO_PAGAR"),
        QStringLiteral("    FROM ORBEX_FIN.TITULO_PAGAR T"),
        QStringLiteral("    JOIN ORBEX_FIN.ADIANTAMENTO_FORNECEDOR AF ON AF.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR"),
        QStringLiteral("    LEFT JOIN ORBEX_GER.EMPENHO E ON E.CODIGO_EMPENHO = T.CODIGO_EMPENHO"),
        QStringLiteral("   WHERE T.ORIGEM = 'A' AND T.DATA_BAIXA IS NOT NULL"),
        QStringLiteral("     AND T.CODIGO_EMPRESA = :codigo_empresa AND AF.CODIGO_EMPRESA = :codigo_empresa"),
        QStringLiteral("     AND T.CODIGO_FORNECEDOR IN (SELECT G.CODIGO_FORNECEDOR FROM GRUPO G)"),
        QStringLiteral("     AND NOT EXISTS (SELECT 1 FROM ORBEX_PEC.ADIANTAMENTO_COMPRA_GADO AO"),
        QStringLiteral("                      WHERE AO.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)"),
        QStringLiteral("     AND ((NOT EXISTS (SELECT 1 FROM ORBEX_MAT.VENCIMENTOS_NOTA VN WHERE VN.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)"),
        QStringLiteral("           AND T.SEQUENCIAL_NOTA_ENTRADA IS NULL)"),
        QStringLiteral("          OR T.VALOR > NVL((SELECT SUM(VN.VALOR_PAGO) FROM ORBEX_MAT.VENCIMENTOS_NOTA VN"),
        QStringLiteral("                             WHERE VN.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR), 0)"),
        QStringLiteral("                       + NVL((SELECT SUM(ORBEX_FIN.PKG_TITULO_RECEBER__VALOR_RECEBIDO_NOMINAL(RS.SEQUENCIAL_TITULO_RECEBER))"),
        QStringLiteral("                                FROM ORBEX_FIN.ADIANTAMENTO_RESARCIMENTO RS"),
        QStringLiteral("                               WHERE RS.ID_ADIANTAMENTO_FORNECEDOR = AF.ID_ADIANTAMENTO_FORNECEDOR), 0))"),
        QStringLiteral(") X"),
        QStringLiteral(" WHERE X.\"Valor\" - X.RESSARCIMENTO_ABERTO > 0"),
    };
    if (ateDataEntrada) sql << QStringLiteral("   AND X.DATA_EMISSAO <= :DATA_ENTRADA_NOTA");
    sql << QStringLiteral(" ORDER BY X.CHAVE");
    return sql;
}

QVariant FornecedorPecuarista(const QVariant& codigoEntidade) {
    db::Query q(db::Data_Base());
    q.SQL = {QStringLiteral("SELECT /*PRG# 3331*/ MIN(F.CODIGO_FORNECEDOR) CODIGO_FORNECEDOR"),
             QStringLiteral("  FROM ORBEX_MAT.FORNECEDOR F JOIN ORBEX_VEN.ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE"),
             QStringLiteral(" WHERE E.CODIGO_ENTIDADE = :CODIGO_ENTIDADE")};
    q.ParamByName(QStringLiteral("CODIGO_ENTIDADE")).SetValue(codigoEntidade);
    q.Open();
    return q.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value();
}

void DesvinculaTitulosAdiantamento(double sequencial_nota_entrada) {
    db::Query q(db::Data_Base());
    q.SQL = {
        QStringLiteral("UPDATE /*PRG# 3331*/ ORBEX_FIN.TITULO_PAGAR TP SET SEQUENCIAL_NOTA_ENTRADA = NULL"),
        QStringLiteral(" WHERE TP.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada"),
        QStringLiteral("   AND (EXISTS (SELECT 1 FROM ORBEX_PEC.ADIANTAMENTO_COMPRA_GADO AD"),
        QStringLiteral("                 WHERE AD.SEQUENCIAL_TITULO_PAGAR = TP.SEQUENCIAL_TITULO_PAGAR)"),
        QStringLiteral("        OR EXISTS (SELECT 1 FROM ORBEX_FIN.ADIANTAMENTO_FORNECEDOR AF"),
        QStringLiteral("                    WHERE AF.SEQUENCIAL_TITULO_PAGAR = TP.SEQUENCIAL_TITULO_PAGAR))"),
    };
    q.ParamByName(QStringLiteral("sequencial_nota_entrada")).SetAsFloat(sequencial_nota_entrada);
    q.ExecSQL();
}

void ExcluiTitulosNota(double sequencial_nota_entrada) {
    DesvinculaTitulosAdiantamento(sequencial_nota_entrada);
    db::Query titulos(db::Data_Base());
    titulos.SQL = {QStringLiteral("SELECT /*PRG# 3331*/ SEQUENCIAL_TITULO_PAGAR FROM ORBEX_FIN.TITULO_PAGAR"),
                   QStringLiteral(" WHERE SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada")};
    titulos.ParamByName(QStringLiteral("sequencial_nota_entrada")).SetAsFloat(sequencial_nota_entrada);
    titulos.Open();
    db::Query Q_ValidaExistenciaFormaPagamento(db::Data_Base());
    Q_ValidaExistenciaFormaPagamento.SQL = {
        QStringLiteral("SELECT /*PRG# 3331*/ ID_ACERTO_FORMA_PAGAMENTO FROM ORBEX_PEC.ACERTO_FORMA_PAGAMENTO"),
        QStringLiteral(" WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR")};
    for (titulos.First(); !titulos.Eof(); titulos.Next()) {
        const QVariant titulo = titulos.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value();
        Q_ValidaExistenciaFormaPagamento.Close();
        Q_ValidaExistenciaFormaPagamento.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetValue(titulo);
        Q_ValidaExistenciaFormaPagamento.Open();
        if (Q_ValidaExistenciaFormaPagamento.IsEmpty()) continue;
        db::Query apaga(db::Data_Base());
        apaga.SQL = {QStringLiteral("DELETE /*PRG# 3331*/ FROM ORBEX_PEC.ACERTO_FORMA_PAGAMENTO"),
                     QStringLiteral(" WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR")};
        apaga.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetValue(titulo);
        apaga.ExecSQL();
    }
    db::Query apaga(db::Data_Base());
    apaga.SQL = {QStringLiteral("DELETE /*PRG# 3331*/ FROM ORBEX_FIN.TITULO_PAGAR"),
                 QStringLiteral(" WHERE SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada")};
    apaga.ParamByName(QStringLiteral("sequencial_nota_entrada")).SetAsFloat(sequencial_nota_entrada);
    apaga.ExecSQL();
}

double valorAdiantamentoNotaFiscalPessoaJuridica(double vIdAcerto, double vSequencialNotaEntrada) {
    db::Query q(db::Data_Base());
    q.SQL = {QStringLiteral("SELECT /*PRG# 3331*/ NVL(SUM(ANE.VALOR), 0) VALOR FROM ORBEX_PEC.ADIANTAMENTO_NOTA_ENTRADA ANE"),
             QStringLiteral(" WHERE ANE.SEQUENCIAL_NOTA_ENTRADA IN (SELECT ANF.SEQUENCIAL_NOTA_ENTRADA FROM ORBEX_PEC.ACERTO_NOTA_FISCAL ANF"),
             QStringLiteral("                                        WHERE ANF.ID_ACERTO = :id_acerto)"),
             QStringLiteral("   AND (:sequencial_nota_entrada = 0 OR ANE.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada)")};
    q.ParamByName(QStringLiteral("id_acerto")).SetAsFloat(vIdAcerto);
    q.ParamByName(QStringLiteral("sequencial_nota_entrada")).SetAsFloat(vSequencialNotaEntrada);
    q.Open();
    return q.FieldByName(QStringLiteral("VALOR")).AsFloat();
}
