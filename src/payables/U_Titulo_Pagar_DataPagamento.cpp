#include "src/payables/U_Titulo_Pagar_DataPagamento.h"

#include <algorithm>

#include <QDate>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Format.h"
#include "platform/ui/Dialogs.h"

#include "src/frame/Rotinas.h"
#include "src/frame/U_ORBEX.h"

TF_Titulo_Pagar_DataPagamento* F_Titulo_Pagar_DataPagamento = nullptr;

namespace {

// A date as the receipts write it ("18 de DEZEMBRO de 2026"), with the month's name
// from the program, never from the server's language.
QString reciboDataExtenso(const QString& data) {
    return QStringLiteral("TO_CHAR(%1, 'FMDD') || ' de ' || (ARRAY['JANEIRO','FEVEREIRO','MARÇO','ABRIL','MAIO','JUNHO','JULHO',"
                          "'AGOSTO','SETEMBRO','OUTUBRO','NOVEMBRO','DEZEMBRO'])[CAST(EXTRACT(MONTH FROM %1) AS INTEGER)] || ' de ' ||"
                          " TO_CHAR(%1, 'YYYY')")
        .arg(data);
}

// An amount with the thousands point and the decimal comma, whatever the server's locale.
QString reciboValorSql(const QString& valor) {
    return QStringLiteral("TRANSLATE(TO_CHAR(%1, 'FM99,999,990.00'), ',.', '.,')").arg(valor);
}

QString reciboValor(double valor) { return db::FormatFloat(QStringLiteral("#,0.00;-#,0.00"), valor); }
QString reciboExtenso(double valor) { return QStringLiteral("(") + ValorPorExtenso(valor) + QLatin1Char(')'); }

const QString reciboTitulos = QStringLiteral("SELECT C.NUMERO FROM ORBEX.CLAUSULA_IN C WHERE C.CHAVE = 0");

// The days between two dates, as whole days.
QString reciboDias(const QString& ate, const QString& desde) {
    return QStringLiteral("(CAST(%1 AS DATE) - CAST(%2 AS DATE))").arg(ate, desde);
}

// The payment lines of one payee's selected titles: date, type, document, value.
QStringList reciboLinhasPagamento() {
    return {
        QStringLiteral("SELECT P.DATA_PAGAMENTO DATA, B.DESCRICAO TIPO, '(' || M.ESPECIE || ') ' || M.DOCUMENTO DOCUMENTO, P.VALOR"),
        QStringLiteral("  FROM ORBEX_FIN.PAGAMENTO_TITULO P"),
        QStringLiteral("  JOIN ORBEX_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.MOVIMENTO_BANCARIO M ON M.SEQUENCIAL_MOVIMENTO_BANCARIO = P.SEQUENCIAL_MOVIMENTO_BANCARIO"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.TIPO_BAIXA B ON B.CODIGO_TIPO_BAIXA = P.CODIGO_TIPO_BAIXA"),
        QStringLiteral(" WHERE T.SEQUENCIAL_TITULO_PAGAR IN (") + reciboTitulos + QStringLiteral(")"),
        QStringLiteral("   AND NVL(T.CODIGO_CLIENTE, T.CODIGO_FORNECEDOR) = :codigo_fornecedor"),
        QStringLiteral("UNION ALL"),
        QStringLiteral("SELECT F.DATA, B.DESCRICAO, '(' || E.CODIGO_ESPECIE || ') ' || T.NUMERO_TITULO, F.VALOR"),
        QStringLiteral("  FROM ORBEX_FIN.PAGAMENTO_FATURA F"),
        QStringLiteral("  JOIN ORBEX_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = F.SEQUENCIAL_TITULO_PAGAR"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.TIPO_BAIXA B ON B.CODIGO_TIPO_BAIXA = F.CODIGO_TIPO_BAIXA"),
        QStringLiteral(" WHERE T.SEQUENCIAL_TITULO_PAGAR IN (") + reciboTitulos + QStringLiteral(")"),
        QStringLiteral("   AND NVL(T.CODIGO_CLIENTE, T.CODIGO_FORNECEDOR) = :codigo_fornecedor"),
        // A reversal lists the movement it reversed, on that movement's date, and the one
        // it made, on the reversal's date, each with the reversal line's net value.
        QStringLiteral("UNION ALL"),
        QStringLiteral("SELECT M.DATA, 'ESTORNO', '(' || M.ESPECIE || ') ' || M.DOCUMENTO, EPT.VALOR_LIQUIDO"),
        QStringLiteral("  FROM ORBEX_FIN.ESTORNO_PAGAMENTO EP"),
        QStringLiteral("  JOIN ORBEX_FIN.ESTORNO_PAGAMENTO_TITULO EPT ON EPT.ID_ESTORNO_PAGAMENTO = EP.ID_ESTORNO_PAGAMENTO"),
        QStringLiteral("  JOIN ORBEX_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = EPT.SEQUENCIAL_TITULO_PAGAR"),
        QStringLiteral("  JOIN ORBEX_FIN.MOVIMENTO_BANCARIO M ON M.SEQUENCIAL_MOVIMENTO_BANCARIO = EP.ID_MOVIMENTO_ESTORNADO"),
        QStringLiteral(" WHERE T.SEQUENCIAL_TITULO_PAGAR IN (") + reciboTitulos + QStringLiteral(")"),
        QStringLiteral("   AND NVL(T.CODIGO_CLIENTE, T.CODIGO_FORNECEDOR) = :codigo_fornecedor"),
        QStringLiteral("UNION ALL"),
        QStringLiteral("SELECT EP.DATA, 'ESTORNO', '(' || M.ESPECIE || ') ' || M.DOCUMENTO, EPT.VALOR_LIQUIDO"),
        QStringLiteral("  FROM ORBEX_FIN.ESTORNO_PAGAMENTO EP"),
        QStringLiteral("  JOIN ORBEX_FIN.ESTORNO_PAGAMENTO_TITULO EPT ON EPT.ID_ESTORNO_PAGAMENTO = EP.ID_ESTORNO_PAGAMENTO"),
        QStringLiteral("  JOIN ORBEX_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = EPT.SEQUENCIAL_TITULO_PAGAR"),
        QStringLiteral("  JOIN ORBEX_FIN.MOVIMENTO_BANCARIO M ON M.SEQUENCIAL_MOVIMENTO_BANCARIO = EP.ID_MOVIMENTO_GERADO"),
        QStringLiteral(" WHERE T.SEQUENCIAL_TITULO_PAGAR IN (") + reciboTitulos + QStringLiteral(")"),
        QStringLiteral("   AND NVL(T.CODIGO_CLIENTE, T.CODIGO_FORNECEDOR) = :codigo_fornecedor"),
        QStringLiteral("UNION ALL"),
        QStringLiteral("SELECT H.DATA, O.DESCRICAO, '(OCOR.)', CAST(H.COMPLEMENTO AS NUMERIC)"),
        QStringLiteral("  FROM ORBEX_FIN.HISTORICO_OCORRENCIA H"),
        QStringLiteral("  JOIN ORBEX_FIN.OCORRENCIA_PAGAR O ON O.ID_OCORRENCIA_PAGAR = H.ID_OCORRENCIA_PAGAR"),
        QStringLiteral("  JOIN ORBEX_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = H.SEQUENCIAL_TITULO_PAGAR"),
        QStringLiteral(" WHERE T.SEQUENCIAL_TITULO_PAGAR IN (") + reciboTitulos + QStringLiteral(")"),
        QStringLiteral("   AND NVL(T.CODIGO_CLIENTE, T.CODIGO_FORNECEDOR) = :codigo_fornecedor"),
        QStringLiteral("   AND O.COMPLEMENTO = 1 AND O.TIPO_COMPLEMENTO = 'N' AND O.ATUALIZA_TITULO = 1 AND O.CAMPO_MODIFICACAO = 'A'"),
        QStringLiteral("   AND :lista_valor_liquidado = 'N'"),
    };
}

}  // namespace

TF_Titulo_Pagar_DataPagamento::TF_Titulo_Pagar_DataPagamento(QWidget* owner)
    : TFilter(owner, QStringLiteral("F_Titulo_Pagar_DataPagamento")),
      Q_Empresa_Report(db::Data_Base()),
      Q_Firma(db::Data_Base()),
      Q_Recibo(db::Data_Base()),
      Q_Recibo_layoutA(db::Data_Base()),
      Q_HistoricoPagamento(db::Data_Base()),
      Q_FormaPagamento(db::Data_Base()),
      Q_Pagamento(db::Data_Base()) {
    SetCaption(QStringLiteral("Informe a data"));
    SetClientSize(260, 90);
    Label1 = new ui::TLabel(this, QStringLiteral("Label1"));
    Label1->SetBounds(8, 40, 120, 14);
    Label1->SetCaption(QStringLiteral("Data Pagamento"));
    data_pagamento = new ui::TDateEdit(this, QStringLiteral("data_pagamento"));
    data_pagamento->SetBounds(8, 56, 110, 21);
    data_pagamento->SetDateKind(ui::dtkDate);

    const QString empresa = QStringLiteral("SELECT /*PRG #4043*/ CODIGO_EMPRESA, RAZAO_SOCIAL, UF, ENDERECO || ', ' || NUMERO \"Filial\","
                                           " CIDADE || '-' || CEP \"Endereço\", CIDADE, CIDADE || ' - ' || UF CIDADE_UF, FONE FAX, CGC,"
                                           " INSCRICAO_ESTADUAL");
    Q_Empresa_Report.Name = QStringLiteral("Q_Empresa_Report");
    Q_Empresa_Report.SQL = {
        empresa + QStringLiteral(","),
        QStringLiteral("       CASE WHEN NVL(TIPO_PESSOA, 'J') = 'J' THEN ORBEX.FORMATA_CNPJ(CGC) ELSE ORBEX.FORMATA_CPF(CGC) END CGC_FORMATADO,"),
        QStringLiteral("       ORBEX.FORMATA_RG_INSCRICAO(INSCRICAO_ESTADUAL) INSCRICAO_ESTADUAL_FORMATADA"),
        QStringLiteral("  FROM ORBEX_FIS.EMPRESA WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"),
    };
    Q_Firma.Name = QStringLiteral("Q_Firma");
    Q_Firma.SQL = {empresa, QStringLiteral("  FROM ORBEX_FIS.EMPRESA WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA")};

    // Per title, on today's date: the fine once the original due date is past, interest
    // per day past it; the discount per day from the due date to the settlement (none
    // when nothing changed the value), the daily discount per day before it.
    const QString hoje = QStringLiteral("CURRENT_DATE");
    const QString multa = QStringLiteral("CASE WHEN CAST(V.DATA_VENCIMENTO_ORIGINAL AS DATE) < CURRENT_DATE THEN NVL(V.MULTA, 0) ELSE 0 END");
    const QString mora = QStringLiteral("GREATEST(%1, 0) * NVL(V.MORA_DIARIA, 0)").arg(reciboDias(hoje, QStringLiteral("V.DATA_VENCIMENTO_ORIGINAL")));
    const QString desconto = QStringLiteral("CASE WHEN V.VALOR = V.VALOR_LIQUIDO THEN 0 ELSE %1 * NVL(V.DESCONTO, 0) END")
                                 .arg(reciboDias(QStringLiteral("NVL(V.DATA_BAIXA, LOCALTIMESTAMP)"), QStringLiteral("V.DATA_VENCIMENTO")));
    const QString descontoDiario =
        QStringLiteral("GREATEST(%1, 0) * NVL(V.DESCONTO_DIARIO, 0)").arg(reciboDias(QStringLiteral("V.DATA_VENCIMENTO_ORIGINAL"), hoje));
    const QString favorecido = QStringLiteral("NVL(V.CODIGO_CLIENTE, V.CODIGO_FORNECEDOR)");
    Q_Recibo.Name = QStringLiteral("Q_Recibo");
    Q_Recibo.SQL = {
        QStringLiteral("SELECT /*PRG #4043*/ ") + reciboDataExtenso(QStringLiteral("NVL(CAST(:data AS TIMESTAMP), LOCALTIMESTAMP)")) +
            QStringLiteral(" ATUAL_EMISSAO,"),
        QStringLiteral("       MIN(V.CODIGO_EMPRESA) CODIGO_EMPRESA, SUM(V.VALOR_LIQUIDO) VALOR_LIQUIDO, MIN(V.TIPO_PESSOA) TIPO_PESSOA,"),
        QStringLiteral("       ") + favorecido + QStringLiteral(" CODIGO_FORNECEDOR, MIN(V.RAZAO_SOCIAL_FORNECEDOR) RAZAO_SOCIAL_FORNECEDOR,"),
        QStringLiteral("       MIN(V.ENDERECO_FORNECEDOR) ENDERECO_FORNECEDOR, MIN(V.UF_FORNECEDOR) UF, MIN(V.CIDADE_FORNECEDOR) CIDADE_FORNECEDOR,"),
        QStringLiteral("       MIN(V.CNPJ_FORNECEDOR) CNPJ, MIN(V.FONE_FORNECEDOR) FONE, MIN(V.CODIGO_BANCO_FORNECEDOR_CAD) CODIGO_BANCO,"),
        QStringLiteral("       MIN(V.AGENCIA_FORNECEDOR_CAD) CODIGO_AGENCIA, MIN(V.CONTA_FORNECEDOR_CAD) CONTA_CORRENTE_FORNECEDOR,"),
        QStringLiteral("       MIN(V.RAZAO_SOCIAL_EMPRESA) RAZAO_SOCIAL_EMPRESA, MIN(V.CIDADE_EMPRESA) CIDADE_EMPRESA,"),
        QStringLiteral("       CASE WHEN MIN(V.TIPO_PESSOA) = 'F' THEN ORBEX.FORMATA_CPF(MIN(V.CNPJ_FORNECEDOR))"),
        QStringLiteral("            ELSE ORBEX.FORMATA_CNPJ(MIN(V.CNPJ_FORNECEDOR)) END CGC,"),
        QStringLiteral("       SUM(%1 + NVL(V.VALOR_JUROS, 0) + %2) ACRESCIMOS,").arg(multa, mora),
        QStringLiteral("       SUM(%1 + NVL(V.ABATIMENTO, 0) + %2) DESCONTOS,").arg(desconto, descontoDiario),
        QStringLiteral("       ORBEX_FIN.PKG_TITULO_PAGAR__CONCATENA_NUMERO_TITULO(%1, CAST(:data AS TIMESTAMP)) NUMERO_TITULO,").arg(favorecido),
        QStringLiteral("       ORBEX_FIN.PKG_TITULO_PAGAR__CONCATENA_DATA_EMISSAO(%1, CAST(:data AS TIMESTAMP)) EMISSAO,").arg(favorecido),
        QStringLiteral("       ORBEX_FIN.PKG_TITULO_PAGAR__CONCATENA_DATA_VENCIMENTO(%1, CAST(:data AS TIMESTAMP)) VENCIMENTO,").arg(favorecido),
        QStringLiteral("       ORBEX_FIN.PKG_TITULO_PAGAR__CONCATENA_OBS_TITULO_RECIBO(%1, CAST(:data AS TIMESTAMP)) OBSERVACAO,").arg(favorecido),
        QStringLiteral("       SUM(V.VALOR) VALOR_TOTAL, SUM(SUM(V.VALOR)) OVER (PARTITION BY %1) VALOR_TITULO,").arg(favorecido),
        QStringLiteral("       CASE WHEN V.DATA_BAIXA IS NULL THEN 0 ELSE 1 END BAIXA_LIQUIDADA, 0 SEQUENCIAL_TITULO_PAGAR"),
        QStringLiteral("  FROM ORBEX_FIN.V_TITULO_PAGAR V"),
        QStringLiteral(" WHERE V.SEQUENCIAL_TITULO_PAGAR IN (") + reciboTitulos + QStringLiteral(")"),
        QStringLiteral("   AND V.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM ORBEX.EMPRESAS_PERMITIDAS)"),
        QStringLiteral("   AND (:por_data = 0 OR EXISTS (SELECT 1 FROM ORBEX_FIN.PAGAMENTO_TITULO P"),
        QStringLiteral("        WHERE P.SEQUENCIAL_TITULO_PAGAR = V.SEQUENCIAL_TITULO_PAGAR"),
        QStringLiteral("          AND TRUNC(P.DATA_PAGAMENTO) = TRUNC(CAST(:data AS TIMESTAMP))))"),
        QStringLiteral(" GROUP BY ") + favorecido + QStringLiteral(", CASE WHEN V.DATA_BAIXA IS NULL THEN 0 ELSE 1 END"),
        QStringLiteral(" ORDER BY 5, BAIXA_LIQUIDADA"),
    };
    Q_Recibo.BeforeOpen = [this](db::DataSet& d) { Q_ReciboBeforeOpen(d); };

    Q_Recibo_layoutA.Name = QStringLiteral("Q_Recibo_layoutA");
    Q_Recibo_layoutA.SQL = {
        QStringLiteral("SELECT /*PRG #4043*/ V.*,"),
        QStringLiteral("       UPPER(V.CIDADE_EMPRESA) || ', ' || ") + reciboDataExtenso(QStringLiteral("V.DATA_VENCIMENTO")) +
            QStringLiteral(" DATA_VENCIMENTO_DESC,"),
        QStringLiteral("       'Recebemos de ' || UPPER(V.RAZAO_SOCIAL_EMPRESA) RECEBEMOS_DE,"),
        QStringLiteral("       CASE WHEN V.TIPO_PESSOA = 'F' THEN ORBEX.FORMATA_CPF(V.CNPJ_FORNECEDOR) ELSE ORBEX.FORMATA_CNPJ(V.CNPJ_FORNECEDOR) END CGC,"),
        QStringLiteral("       CASE WHEN V.VALOR = V.VALOR_LIQUIDO THEN 0 ELSE %1 * NVL(V.MULTA, 0) END + NVL(V.VALOR_JUROS, 0) + %2 ACRESCIMOS,")
            .arg(reciboDias(QStringLiteral("NVL(V.DATA_BAIXA, LOCALTIMESTAMP)"), QStringLiteral("V.DATA_VENCIMENTO")), mora),
        QStringLiteral("       %1 + NVL(V.ABATIMENTO, 0) + %2 DESCONTOS").arg(desconto, descontoDiario),
        QStringLiteral("  FROM ORBEX_FIN.V_TITULO_PAGAR V"),
        QStringLiteral(" WHERE V.SEQUENCIAL_TITULO_PAGAR IN (") + reciboTitulos + QStringLiteral(")"),
        QStringLiteral("   AND V.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM ORBEX.EMPRESAS_PERMITIDAS)"),
        QStringLiteral(" ORDER BY V.NUMERO_TITULO, V.SEQUENCIAL_TITULO_PAGAR"),
    };

    // The payments of one day whose settlement type is a payment.
    Q_HistoricoPagamento.Name = QStringLiteral("Q_HistoricoPagamento");
    const QString ePagamento = QStringLiteral("B.PAGAR = 1 AND B.TIPO IN ('B', 'C', 'D')");
    Q_HistoricoPagamento.SQL = {
        QStringLiteral("SELECT /*PRG #4044*/ X.DATA_PAGAMENTO \"Data_Pagamento\", T.DATA_BAIXA \"Data_Baixa\","),
        QStringLiteral("       SUM(X.VALOR) OVER () TOTAL_VALOR_LIQUIDO,"),
        QStringLiteral("       (SELECT COUNT(*) FROM ORBEX_FIN.PAGAMENTO_TITULO P JOIN ORBEX_FIN.TIPO_BAIXA B ON B.CODIGO_TIPO_BAIXA = P.CODIGO_TIPO_BAIXA"),
        QStringLiteral("         WHERE P.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND ") + ePagamento + QStringLiteral(") +"),
        QStringLiteral("       (SELECT COUNT(*) FROM ORBEX_FIN.PAGAMENTO_FATURA F JOIN ORBEX_FIN.TIPO_BAIXA B ON B.CODIGO_TIPO_BAIXA = F.CODIGO_TIPO_BAIXA"),
        QStringLiteral("         WHERE F.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND ") + ePagamento + QStringLiteral(") QTD_BAIXAS,"),
        QStringLiteral("       CASE WHEN X.CODIGO_TIPO_BAIXA = '29'"),
        QStringLiteral("            THEN X.DESCRICAO_TIPO || ' do Banco ' || X.BANCO || ' - ' || X.NOME_BANCO"),
        QStringLiteral("            ELSE X.DESCRICAO_TIPO || ' Nº ' || X.DOCUMENTO || ' do Banco ' || X.BANCO || ' - ' || X.NOME_BANCO END ||"),
        QStringLiteral("       CASE WHEN COUNT(*) OVER (PARTITION BY T.SEQUENCIAL_TITULO_PAGAR) > 1"),
        QStringLiteral("            THEN ' no valor de ' || I.CIFRA || ") + reciboValorSql(QStringLiteral("X.VALOR")) +
            QStringLiteral(" ELSE '' END DESCRICAO,"),
        QStringLiteral("       T.SEQUENCIAL_TITULO_PAGAR, 'Título No. ' || T.NUMERO_TITULO || ': ' NUMERO_TITULO, T.OBSERVACAO"),
        QStringLiteral("  FROM (SELECT P.SEQUENCIAL_TITULO_PAGAR, P.DATA_PAGAMENTO, P.VALOR, P.CODIGO_TIPO_BAIXA, B.DESCRICAO DESCRICAO_TIPO,"),
        QStringLiteral("               M.DOCUMENTO, A.CODIGO_BANCO BANCO, BC.NOME NOME_BANCO"),
        QStringLiteral("          FROM ORBEX_FIN.PAGAMENTO_TITULO P"),
        QStringLiteral("          JOIN ORBEX_FIN.TIPO_BAIXA B ON B.CODIGO_TIPO_BAIXA = P.CODIGO_TIPO_BAIXA"),
        QStringLiteral("          LEFT JOIN ORBEX_FIN.MOVIMENTO_BANCARIO M ON M.SEQUENCIAL_MOVIMENTO_BANCARIO = P.SEQUENCIAL_MOVIMENTO_BANCARIO"),
        QStringLiteral("          LEFT JOIN ORBEX_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = M.SEQUENCIAL_CONTA_CORRENTE"),
        QStringLiteral("          LEFT JOIN ORBEX_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA"),
        QStringLiteral("          LEFT JOIN ORBEX_FIN.BANCO BC ON BC.CODIGO_BANCO = A.CODIGO_BANCO"),
        QStringLiteral("         WHERE ") + ePagamento,
        QStringLiteral("        UNION ALL"),
        QStringLiteral("        SELECT F.SEQUENCIAL_TITULO_PAGAR, F.DATA, F.VALOR, F.CODIGO_TIPO_BAIXA, B.DESCRICAO, NULL, NULL, NULL"),
        QStringLiteral("          FROM ORBEX_FIN.PAGAMENTO_FATURA F"),
        QStringLiteral("          JOIN ORBEX_FIN.TIPO_BAIXA B ON B.CODIGO_TIPO_BAIXA = F.CODIGO_TIPO_BAIXA"),
        QStringLiteral("         WHERE ") + ePagamento + QStringLiteral(") X"),
        QStringLiteral("  JOIN ORBEX_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = X.SEQUENCIAL_TITULO_PAGAR"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE"),
        QStringLiteral(" WHERE T.SEQUENCIAL_TITULO_PAGAR IN (") + reciboTitulos + QStringLiteral(")"),
        QStringLiteral("   AND NVL(T.CODIGO_CLIENTE, T.CODIGO_FORNECEDOR) = :CODIGO_FORNECEDOR"),
        QStringLiteral("   AND TRUNC(X.DATA_PAGAMENTO) = TRUNC(CAST(:Data AS TIMESTAMP))"),
        QStringLiteral(" ORDER BY T.NUMERO_TITULO, T.SEQUENCIAL_TITULO_PAGAR, X.DATA_PAGAMENTO"),
    };

    QStringList formas{
        QStringLiteral("SELECT /*PRG #4043*/ 'Tipo: ' || RPAD(NVL(L.TIPO, ' '), 30) TIPO, 'Documento: ' || RPAD(NVL(L.DOCUMENTO, ' '), 35) DOCUMENTO,"),
        QStringLiteral("       'Data: ' || TO_CHAR(L.DATA, 'DD/MM/YYYY') DATA, 'Valor : ' || ") + reciboValorSql(QStringLiteral("L.VALOR")) +
            QStringLiteral(" VALOR"),
        QStringLiteral("  FROM ("),
    };
    formas << reciboLinhasPagamento() << QStringLiteral(") L ORDER BY L.DATA");
    Q_FormaPagamento.Name = QStringLiteral("Q_FormaPagamento");
    Q_FormaPagamento.SQL = formas;
    Q_FormaPagamento.BeforeOpen = [this](db::DataSet& d) { Q_FormaPagamentoBeforeOpen(d); };
    QStringList pago{QStringLiteral("SELECT /*PRG #4043*/ NVL(SUM(L.VALOR), 0) VALOR_PAGO FROM (")};
    pago << reciboLinhasPagamento() << QStringLiteral(") L");
    Q_Pagamento.Name = QStringLiteral("Q_Pagamento");
    Q_Pagamento.SQL = pago;

    FormCreate(this);
}

TF_Titulo_Pagar_DataPagamento::~TF_Titulo_Pagar_DataPagamento() {
    if (F_Titulo_Pagar_DataPagamento == this) F_Titulo_Pagar_DataPagamento = nullptr;
}

void TF_Titulo_Pagar_DataPagamento::FormCreate(ui::TObject*) { v_lista_valor_liquidado = QStringLiteral("N"); }

void TF_Titulo_Pagar_DataPagamento::B_OKClick(ui::TObject*) {
    if (!data_pagamento->Date().isValid()) {
        ui::MessageDlg(QStringLiteral("Informe uma data válida !"), ui::MsgDlgType::Error, ui::mbOK);
        if (data_pagamento->CanFocus()) data_pagamento->SetFocus();
        return;
    }
    SetModalResult(ui::mrOk);
}

void TF_Titulo_Pagar_DataPagamento::Q_ReciboBeforeOpen(db::DataSet&) {
    const QDate data = data_pagamento->Date();
    const bool valida = data.isValid() && data >= QDate(1970, 1, 1) && data <= QDate::currentDate().addDays(3650);
    Q_Recibo.ParamByName(QStringLiteral("data")).SetValue(valida ? QVariant(data.startOfDay()) : QVariant());
}

void TF_Titulo_Pagar_DataPagamento::Q_FormaPagamentoBeforeOpen(db::DataSet&) {
    Q_FormaPagamento.ParamByName(QStringLiteral("codigo_fornecedor")).SetValue(Q_Recibo.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value());
    Q_FormaPagamento.ParamByName(QStringLiteral("lista_valor_liquidado")).SetAsString(v_lista_valor_liquidado);
}

double TF_Titulo_Pagar_DataPagamento::ValorPago(const QVariant& codigo_fornecedor) {
    Q_Pagamento.Close();
    Q_Pagamento.ParamByName(QStringLiteral("codigo_fornecedor")).SetValue(codigo_fornecedor);
    Q_Pagamento.ParamByName(QStringLiteral("lista_valor_liquidado")).SetAsString(v_lista_valor_liquidado);
    Q_Pagamento.Open();
    return Q_Pagamento.FieldByName(QStringLiteral("VALOR_PAGO")).AsFloat();
}

// The phrase, amount and memos of the history layouts for one payee on the dialog's
// date; without payments the phrase is empty and the amount 0.
void TF_Titulo_Pagar_DataPagamento::HistoricoPagamento(const QVariant& codigo_fornecedor, QString& frase, QStringList& formas,
                                                      QStringList& observacoes, bool quatro) {
    v_valor_titulo = 0;
    frase.clear();
    Q_HistoricoPagamento.Close();
    Q_HistoricoPagamento.ParamByName(QStringLiteral("CODIGO_FORNECEDOR")).SetValue(codigo_fornecedor);
    Q_HistoricoPagamento.ParamByName(QStringLiteral("Data")).SetValue(data_pagamento->Date().startOfDay());
    Q_HistoricoPagamento.Open();
    if (Q_HistoricoPagamento.IsEmpty()) return;
    const QDate pagamento = Q_HistoricoPagamento.FieldByName(QStringLiteral("Data_Pagamento")).AsDate();
    const QDate baixa = Q_HistoricoPagamento.FieldByName(QStringLiteral("Data_Baixa")).AsDate();
    const qint64 baixas = Q_HistoricoPagamento.FieldByName(QStringLiteral("QTD_BAIXAS")).AsInteger();
    if (baixa != pagamento)
        frase = QStringLiteral("referente ao pagamento parcial do(s):");
    else
        frase = baixas > 1 ? QStringLiteral("referente ao pagamento final do(s):") : QStringLiteral("referente ao pagamento total do(s):");
    v_valor_titulo = Q_HistoricoPagamento.FieldByName(QStringLiteral("TOTAL_VALOR_LIQUIDO")).AsFloat();
    const int descricao = Q_HistoricoPagamento.FieldByName(QStringLiteral("DESCRICAO")).Index();
    const int observacao = Q_HistoricoPagamento.FieldByName(QStringLiteral("OBSERVACAO")).Index();
    const int numero = Q_HistoricoPagamento.FieldByName(QStringLiteral("NUMERO_TITULO")).Index();
    const int titulo = Q_HistoricoPagamento.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Index();
    const int linhas = Q_HistoricoPagamento.RecordCount();
    QVariant anterior;
    for (int linha = 0; linha < linhas && (!quatro || linha < 4); ++linha) {
        formas << Q_HistoricoPagamento.RowValue(linha, descricao).toString();
        const QString obs = Q_HistoricoPagamento.RowValue(linha, observacao).toString();
        if (obs.trimmed().isEmpty()) continue;
        const QVariant t = Q_HistoricoPagamento.RowValue(linha, titulo);
        observacoes << (t != anterior ? Q_HistoricoPagamento.RowValue(linha, numero).toString() : QString()) + obs;
        anterior = t;
    }
}

TF_Titulo_Pagar_DataPagamento::Recibo TF_Titulo_Pagar_DataPagamento::ReciboFornecedor(const QString& layout) {
    db::Query& r = Q_Recibo;
    db::Query& e = Q_Empresa_Report;
    auto campo = [&r](const char* nome) { return r.FieldByName(QString::fromLatin1(nome)).AsString(); };
    const QVariant fornecedor = r.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value();
    const bool historico = layout == QLatin1String("LAYOUT_C") || layout == QLatin1String("LAYOUT_D");
    const bool f = layout == QLatin1String("LAYOUT_F");
    QString frase = QStringLiteral("referente ao pagamento do(s):");
    QStringList formas;
    QStringList observacoes;
    double valor = r.FieldByName(QStringLiteral("VALOR_TITULO")).AsFloat();
    double recebido = ValorPago(fornecedor);
    if (historico) {
        HistoricoPagamento(fornecedor, frase, formas, observacoes, layout == QLatin1String("LAYOUT_C"));
        valor = v_valor_titulo;
        recebido = v_valor_titulo;
    }
    const QStringList cabecalho{QStringLiteral("  Recibo"), QStringLiteral("Valor Recebido"), QStringLiteral("R$ ") + reciboValor(recebido)};
    const QStringList empresa{QStringLiteral("Empresa: ") + e.FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString(),
                              QStringLiteral("Filial: ") + e.FieldByName(QStringLiteral("Filial")).AsString(),
                              QStringLiteral("Fone/Fax: ") + e.FieldByName(QStringLiteral("FAX")).AsString(),
                              QStringLiteral("CNPJ: ") + e.FieldByName(QStringLiteral("CGC")).AsString(),
                              QStringLiteral("Inscr. Est.: ") + e.FieldByName(QStringLiteral("INSCRICAO_ESTADUAL")).AsString()};
    QStringList l;
    if (f) {
        l << QStringLiteral("DECLARO, para os devidos fins de direito, ter recebido da empresa ")
          << Q_Firma.FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString()
          << QStringLiteral("Inscrição Estadual ") + e.FieldByName(QStringLiteral("INSCRICAO_ESTADUAL_FORMATADA")).AsString() +
                 QStringLiteral(" ") + e.FieldByName(QStringLiteral("CGC_FORMATADO")).AsString();
    } else {
        l << QStringLiteral("DECLARO, para os devidos fins de direito, ter recebido da firma")
          << Q_Firma.FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString();
    }
    l << QStringLiteral("a importância líquida de R$ ") + reciboValor(valor) << reciboExtenso(valor) << frase;
    l << QStringLiteral("Título(s): ") + campo("NUMERO_TITULO");
    l << (f ? QStringLiteral("Data de Emissão: ") : QStringLiteral("Emissão(ões): ")) + campo("EMISSAO");
    if (layout == QLatin1String("LAYOUT_E")) l << QStringLiteral("Vencimento(s): ") + campo("VENCIMENTO");
    if (historico) {
        l << QStringLiteral("Através das formas de pagamento:") << formas;
        if (layout == QLatin1String("LAYOUT_C") && !observacoes.isEmpty()) l << QStringLiteral("Observações:") << observacoes;
    }
    if (f) {
        l << QStringLiteral("Observação: ") + campo("OBSERVACAO");
        l << QStringLiteral("Através das formas de Pagamento:");
        Q_FormaPagamento.Close();
        Q_FormaPagamento.Open();
        for (int linha = 0; linha < Q_FormaPagamento.RecordCount(); ++linha)
            l << QStringList{Q_FormaPagamento.RowValue(linha, 0).toString().trimmed(), Q_FormaPagamento.RowValue(linha, 1).toString().trimmed(),
                             Q_FormaPagamento.RowValue(linha, 2).toString(), Q_FormaPagamento.RowValue(linha, 3).toString()}
                     .join(QStringLiteral("  "));
    }
    QStringList fecho;
    if (f) {
        fecho << (campo("BAIXA_LIQUIDADA") != QLatin1String("0")
                      ? QStringLiteral("Por ser verdade, firmo o presente recibo, dando ampla, geral e irrevogável quitação, nada mais tendo a receber. ")
                      : QStringLiteral("Por ser verdade, firmo o presente recibo. "));
        fecho << e.FieldByName(QStringLiteral("CIDADE_UF")).AsString() + QStringLiteral(", ") + campo("ATUAL_EMISSAO");
    } else {
        fecho << QStringLiteral("Por ser verdade, firmo o presente recibo, dando ampla, geral e irrevogável quitação, nada mais tendo a receber. ");
        fecho << e.FieldByName(QStringLiteral("CIDADE")).AsString() + QStringLiteral(", ") + campo("ATUAL_EMISSAO");
    }
    const QStringList assinatura{QStringLiteral("Assinatura"), QStringLiteral("Nome: ") + campo("RAZAO_SOCIAL_FORNECEDOR"),
                                 QStringLiteral("Endereço: ") + campo("ENDERECO_FORNECEDOR"),
                                 QStringLiteral("Cidade: ") + campo("CIDADE_FORNECEDOR"), QStringLiteral("CPF/CNPJ: ") + campo("CGC")};
    Recibo recibo;
    const int vias = layout == QLatin1String("LAYOUT_D") ? 1 : 2;
    for (int v = 1; v <= vias; ++v)
        recibo.vias.push_back({{Estilo::Via, {QStringLiteral("%1ª Via").arg(v)}},
                               {Estilo::Titulo, cabecalho},
                               {Estilo::Quadro, empresa},
                               {Estilo::Quadro, l},
                               {Estilo::Texto, fecho},
                               {Estilo::Assinatura, assinatura}});
    return recibo;
}

TF_Titulo_Pagar_DataPagamento::Recibo TF_Titulo_Pagar_DataPagamento::ReciboTitulo(const QString& numeroAnterior) {
    db::Query& r = Q_Recibo_layoutA;
    auto campo = [&r](const char* nome) { return r.FieldByName(QString::fromLatin1(nome)).AsString(); };
    auto valor = [&r](const char* nome) { return reciboValor(r.FieldByName(QString::fromLatin1(nome)).AsFloat()); };
    Recibo recibo;
    // One receipt per title number: the first title of each number prints it.
    recibo.imprime = campo("NUMERO_TITULO") != numeroAnterior;
    recibo.vias.push_back({
        {Estilo::Titulo, {QStringLiteral("R E C I B O")}},
        {Estilo::Quadro,
         {campo("RECEBEMOS_DE"), QStringLiteral("A Importância de : ") + reciboExtenso(r.FieldByName(QStringLiteral("VALOR")).AsFloat()),
          QStringLiteral("Referente a: ") + campo("NUMERO_TITULO")}},
        {Estilo::Quadro,
         {QStringLiteral("VALOR ..................... ") + valor("VALOR"), QStringLiteral("ACRÉSCIMOS.......... ") + valor("ACRESCIMOS"),
          QStringLiteral("DESCONTOS........... ") + valor("DESCONTOS"), QStringLiteral("LÍQUIDO................... ") + valor("VALOR_LIQUIDO")}},
        {Estilo::Quadro,
         {campo("RAZAO_SOCIAL_FORNECEDOR"), campo("ENDERECO_FORNECEDOR"), campo("CIDADE_FORNECEDOR") + QStringLiteral(" ") + campo("UF_FORNECEDOR"),
          QStringLiteral("CNPJ/CPF: ") + campo("CGC"), QStringLiteral("FONE: ") + campo("FONE_FORNECEDOR"),
          QStringLiteral("BANCO ") + campo("CODIGO_BANCO_FORNECEDOR_CAD") + QStringLiteral("  AGENCIA ") + campo("AGENCIA_FORNECEDOR_CAD") +
              QStringLiteral("  C/ CORRENTE ") + campo("CONTA_FORNECEDOR_CAD")}},
        {Estilo::Texto, {campo("DATA_VENCIMENTO_DESC")}},
    });
    return recibo;
}

report::ReportLayout& TF_Titulo_Pagar_DataPagamento::Monta(report::ReportLayout& relatorio, db::Query& dados, const QString& titulo, int vias) {
    constexpr double largura = 190;
    constexpr double rotulo = 4;      // the copy's mark
    constexpr double tituloAltura = 9;
    constexpr double folga = 2;       // under each block
    constexpr double assinaturaLinha = 9;
    const double via = vias == 2 ? 138 : 276;
    relatorio = report::ReportLayout();
    relatorio.title = titulo;
    relatorio.page.margins = QMarginsF(10, 8, 10, 8);
    report::Section& s = relatorio.addSection(&dados, QStringLiteral("Recibos"));
    s.detail.height = vias * via;
    // Every receipt of a report has the same blocks; each block gets as many rows as its
    // longest receipt needs, and the rows shrink when a long receipt would overrun its copy.
    std::vector<Estilo> estilos;
    std::vector<int> linhas;
    for (const Recibo& r : recibos_)
        for (const std::vector<Bloco>& v : r.vias)
            for (size_t b = 0; b < v.size(); ++b) {
                if (b >= estilos.size()) {
                    estilos.push_back(v[b].estilo);
                    linhas.push_back(0);
                }
                linhas[b] = std::max(linhas[b], static_cast<int>(v[b].linhas.size()));
            }
    double fixo = 4;
    int corridas = 0;
    for (size_t b = 0; b < estilos.size(); ++b) {
        switch (estilos[b]) {
        case Estilo::Via: fixo += rotulo; break;
        case Estilo::Titulo: fixo += tituloAltura + folga; corridas += std::max(linhas[b] - 1, 0); break;
        case Estilo::Quadro: fixo += 1 + folga; corridas += linhas[b]; break;
        case Estilo::Texto: fixo += folga; corridas += linhas[b]; break;
        case Estilo::Assinatura: fixo += assinaturaLinha; corridas += linhas[b]; break;
        }
    }
    const double passo = corridas == 0 ? 4.2 : std::clamp((via - fixo) / corridas, 3.3, 4.2);
    const double fonte = passo < 3.8 ? 7 : 8;
    // The logo is read once for the whole report; a plant without one prints none.
    QImage logotipo;
    try {
        logotipo = LogotipoEmpresa();
    } catch (const std::exception&) {
        logotipo = QImage();
    }
    auto texto = [this](int v, size_t b, int i) {
        return [this, v, b, i](const report::PrintContext& c) -> QVariant {
            const size_t r = static_cast<size_t>(c.recordNumber - 1);
            if (r >= recibos_.size() || static_cast<size_t>(v) >= recibos_[r].vias.size()) return QString();
            const std::vector<Bloco>& blocos = recibos_[r].vias[static_cast<size_t>(v)];
            if (b >= blocos.size() || i >= blocos[b].linhas.size()) return QString();
            return blocos[b].linhas[i];
        };
    };
    for (int v = 0; v < vias; ++v) {
        const QString nome = QStringLiteral("Via%1_").arg(v);
        double y = v * via;
        for (size_t b = 0; b < estilos.size(); ++b) {
            const int n = linhas[b];
            const QString bloco = nome + QStringLiteral("Bloco%1_").arg(b);
            switch (estilos[b]) {
            case Estilo::Via:
                for (int i = 0; i < n; ++i)
                    s.detail.addCalc(bloco + QString::number(i), QRectF(0, y, largura, rotulo), texto(v, b, i)).size(7).italic().alignRight();
                y += rotulo;
                break;
            case Estilo::Titulo: {
                s.detail.addCalc(bloco + QStringLiteral("0"), QRectF(0, y, 60, tituloAltura), texto(v, b, 0)).size(14).bold();
                if (!logotipo.isNull()) s.detail.addImage(logotipo, QRectF(64, y, 38, 14)).named(QStringLiteral("Logo%1").arg(v));
                // The value received in its own box at the right, under the title's line.
                if (n > 1) {
                    s.detail.addBox(QRectF(130, y + tituloAltura, largura - 130, (n - 1) * passo + 1), 0.8);
                    for (int i = 1; i < n; ++i)
                        s.detail.addCalc(bloco + QString::number(i), QRectF(131, y + tituloAltura + 0.5 + (i - 1) * passo, largura - 132, passo),
                                         texto(v, b, i))
                            .size(i == n - 1 ? fonte + 2 : fonte)
                            .bold(i == n - 1)
                            .alignCenter();
                }
                y += std::max(tituloAltura + std::max(n - 1, 0) * passo + 1, 14.0) + folga;
                break;
            }
            case Estilo::Quadro:
                s.detail.addBox(QRectF(0, y, largura, n * passo + 1));
                for (int i = 0; i < n; ++i)
                    s.detail.addCalc(bloco + QString::number(i), QRectF(2, y + 0.5 + i * passo, largura - 4, passo), texto(v, b, i)).size(fonte);
                y += n * passo + 1 + folga;
                break;
            case Estilo::Texto:
                for (int i = 0; i < n; ++i)
                    s.detail.addCalc(bloco + QString::number(i), QRectF(2, y + i * passo, largura - 4, passo), texto(v, b, i)).size(fonte);
                y += n * passo + folga;
                break;
            case Estilo::Assinatura:
                // The payee signs on the line; the name and the rest under it.
                s.detail.addLine(QLineF(45, y + assinaturaLinha - 1, 145, y + assinaturaLinha - 1));
                for (int i = 0; i < n; ++i)
                    s.detail.addCalc(bloco + QString::number(i), QRectF(0, y + assinaturaLinha + i * passo, largura, passo), texto(v, b, i))
                        .size(fonte)
                        .alignCenter();
                y += assinaturaLinha + n * passo;
                break;
            }
        }
        // Where the page is cut between the two copies.
        if (vias == 2 && v == 0) s.detail.addLine(QLineF(0, via - 1.5, largura, via - 1.5), 0.3);
    }
    s.detail.beforePrint = [this](report::Band::Event& e) {
        const size_t r = static_cast<size_t>(e.context.recordNumber - 1);
        e.print = r < recibos_.size() && recibos_[r].imprime;
    };
    return relatorio;
}

report::ReportLayout& TF_Titulo_Pagar_DataPagamento::MontaRecibo(const QString& layout) {
    recibos_.clear();
    const bool padrao = layout != QLatin1String("LAYOUT_B") && layout != QLatin1String("LAYOUT_C") && layout != QLatin1String("LAYOUT_D") &&
                        layout != QLatin1String("LAYOUT_E") && layout != QLatin1String("LAYOUT_F");
    db::Query& dados = padrao ? Q_Recibo_layoutA : Q_Recibo;
    const db::Bookmark onde = dados.GetBookmark();
    QString anterior;
    for (dados.First(); !dados.Eof(); dados.Next()) {
        if (padrao) {
            recibos_.push_back(ReciboTitulo(anterior));
            anterior = dados.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString();
        } else {
            recibos_.push_back(ReciboFornecedor(layout));
        }
    }
    if (onde.valid() && dados.BookmarkValid(onde)) dados.GotoBookmark(onde);
    if (layout == QLatin1String("LAYOUT_B")) return Monta(ppReport1, dados, QStringLiteral("Recibo"), 2);
    if (layout == QLatin1String("LAYOUT_C")) return Monta(ppReport2, dados, QStringLiteral("Recibo"), 2);
    if (layout == QLatin1String("LAYOUT_D")) return Monta(ppReport3, dados, QStringLiteral("Recibo"), 1);
    if (layout == QLatin1String("LAYOUT_E")) return Monta(ppReport5, dados, QStringLiteral("Recibo"), 2);
    if (layout == QLatin1String("LAYOUT_F")) return Monta(ppRLayout_F, dados, QStringLiteral("Recibo"), 2);
    return Monta(ppReport4, dados, QStringLiteral("Recibo"), 1);
}
