/*
 * Lists one company's road freight bills over a period and carries out what is done to them:
 * insertion, editing, deletion, cancelling, release, return to pending and the generation of their
 * titles and invoices. One cached dataset feeds the grid, and the separate editor works on that
 * same dataset, so the defaults and checks hooked to it here apply to what the editor posts. The
 * batch actions collect the keys of the marked rows, then judge each bill by its stored row inside
 * a transaction, because the list may be out of date. Title data typed once in a dialog stays in
 * members of the form, from where the document generation reads it for the whole selection.
 */
#include "src/freight/U_Fretes_CTRC.h"

#include <QDate>

#include <cmath>
#include <set>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Transaction.h"
#include "platform/ui/Application.h"

#include "src/forms/BaseForms.h"
#include "src/freight/U_Fretes_CTRC_Detalhe.h"
#include "src/freight/U_Fretes_CTRC_Titulo.h"
#include "src/frame/U_ORBEX.h"

TF_Fretes_CTRC* F_Fretes_CTRC = nullptr;

namespace {

const QString kForm = QStringLiteral("F_Fretes_CTRC");
const QString kSemSelecao = QStringLiteral("ATENÇÃO: É necessário selecionar o(s) frete(s) !");
// These two captions also work as the button's state. EstadoBotoes picks one by the current row's
// LIBERADO, and b_liberar_emissaoClick compares the caption with kLiberaAlteracao to choose what
// to do. With a different text on the button, a click would go to the release for issue.
const QString kLiberaEmissao = QStringLiteral("Libera&r p/ Emissão");
const QString kLiberaAlteracao = QStringLiteral("Libera&r p/ Alteração");

// The bill's columns the insert writes (the update writes them but LIBERADO, and also
// ALTERADO and USUARIO_ALTERACAO). The situation, the creation and cancellation data
// and the generated documents are written by the table and the package only.
const QStringList& colunasGravadas() {
    // The insert's column list and its VALUES list are both built by walking this list, so
    // position alone pairs a column with its value. A name added here also enters the list's
    // SELECT and the update. It must therefore be a column of FRETE_CTRC, or get a special case in
    // colunaDaTabela and in fretesSql as UF_PLACA_V has.
    static const QStringList colunas{
        QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("NUMERO_CTRC"), QStringLiteral("SERIE"),
        QStringLiteral("DATA_EMISSAO"), QStringLiteral("DATA_RETORNO"), QStringLiteral("DATA_PREVISAO_ENTREGA"),
        QStringLiteral("LIBERADO"), QStringLiteral("SITUACAO_CTE"), QStringLiteral("TIPO_CONHECIMENTO"),
        QStringLiteral("TIPO_SERVICO"), QStringLiteral("TIPO_FRETE"), QStringLiteral("TIPO_VIAGEM"),
        QStringLiteral("QUEMPAGA"), QStringLiteral("TIPO_PRECO"), QStringLiteral("ID_PRECO_FRETE"),
        QStringLiteral("CODIGO_FRETE"), QStringLiteral("EMPRESA_ORIGEM_FRETE"), QStringLiteral("ID_ENTIDADE_REMETENTE"),
        QStringLiteral("ID_ENTIDADE_DESTINATARIO"), QStringLiteral("ID_ENTIDADE_CONSIGNATARIO"),
        QStringLiteral("PROPRIEDADE_RURAL_REMETENTE"), QStringLiteral("PROPRIEDADE_RURAL_DESTINATARIO"),
        QStringLiteral("ID_PROPRIEDADE_REMETENTE"), QStringLiteral("ID_PROPRIEDADE_DESTINATARIO"),
        QStringLiteral("ENDERECO_DESTINATARIO"), QStringLiteral("CIDADE_DESTINATARIO"), QStringLiteral("UF_DESTINATARIO"),
        QStringLiteral("ENDERECO_CONSIGNATARIO"), QStringLiteral("CIDADE_CONSIGNATARIO"), QStringLiteral("UF_CONSIGNATARIO"),
        QStringLiteral("ID_CIDADE_COLETA"), QStringLiteral("ID_CIDADE_ENTREGA"), QStringLiteral("CODIGO_VEICULO"),
        QStringLiteral("MARCA_VEICULO"), QStringLiteral("PLACA"), QStringLiteral("PLACA_CARRETA"), QStringLiteral("UF_PLACA_V"),
        QStringLiteral("ID_CIDADE_PLACA"), QStringLiteral("CODIGO_MOTORISTA"), QStringLiteral("TRANSPORTADORA"),
        QStringLiteral("ID_VIAGEM_TRANSPORTADORA"), QStringLiteral("ID_NATUREZA_CARGA"), QStringLiteral("QTDE_VOLUMES"),
        QStringLiteral("ESPECIE"), QStringLiteral("PESO_FATURA"), QStringLiteral("M3_LITROS"), QStringLiteral("TOTAL_FATURA"),
        QStringLiteral("UNIDADE_MEDIDA"), QStringLiteral("PESO_FRETE"), QStringLiteral("VALOR_SUBTOTAL"),
        QStringLiteral("VALOR_SEC_CAT"), QStringLiteral("VALOR_DESPESAS"), QStringLiteral("VALOR_PEDAGIO"),
        QStringLiteral("VALOR_OUTROS"), QStringLiteral("BASE_CALCULO"), QStringLiteral("ALIQUOTA"), QStringLiteral("VALOR_ICMS"),
        QStringLiteral("ALIQUOTA_REDUCAO"), QStringLiteral("VALOR_TOTAL"), QStringLiteral("SITUACAO_TRIBUTACAO_ICMS"),
        QStringLiteral("CODIGO_NATUREZA_OPERACAO"), QStringLiteral("OBSERVACAO"), QStringLiteral("SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("NOTA_SAIDA_TRANSPORTADA"), QStringLiteral("NOTA_PROPRIA"), QStringLiteral("SERIE_NF_TRANSPORTADA"),
        QStringLiteral("EMISSAO_NF_TRANSPORTADA"), QStringLiteral("TOTAL_NF_TRANSPORTADA"),
        QStringLiteral("MODELO_NF_TRANSPORTADA"), QStringLiteral("NUMERO_RNTRC"), QStringLiteral("SEGURADORA"),
        QStringLiteral("NUMERO_APOLICE"), QStringLiteral("AVERBACAO"), QStringLiteral("RESPONSAVEL_SEGURO"),
    };
    return colunas;
}

// The table's column a dataset column is written to (the bill's plate state is
// exposed as UF_PLACA_V: UF_PLACA is the plate city's state).
QString colunaDaTabela(const QString& campo) {
    // Only the column name is translated; the parameter keeps the dataset's field name. The insert
    // thus pairs column UF_PLACA with :UF_PLACA_V, and the update writes UF_PLACA = :UF_PLACA_V.
    return campo == QLatin1String("UF_PLACA_V") ? QStringLiteral("UF_PLACA") : campo;
}

// Empty amounts, the freight code and the rural-property flags go as 0; dates without
// their time where the bill keeps the day; the CFOP as a whole number.
QString valorGravado(const QString& campo) {
    // The result is an SQL expression around a parameter, not a value. VALOR_TOTAL gives
    // COALESCE(CAST(:VALOR_TOTAL AS NUMERIC), 0), so a null field is stored as 0, while PLACA
    // gives plain :PLACA and keeps its null. Numbers missing from this list, such as PESO_FRETE
    // and TOTAL_FATURA, also stay null when left empty.
    static const QStringList zeros{
        QStringLiteral("VALOR_SUBTOTAL"), QStringLiteral("VALOR_SEC_CAT"), QStringLiteral("VALOR_DESPESAS"),
        QStringLiteral("VALOR_PEDAGIO"), QStringLiteral("VALOR_OUTROS"), QStringLiteral("VALOR_TOTAL"),
        QStringLiteral("BASE_CALCULO"), QStringLiteral("ALIQUOTA"), QStringLiteral("VALOR_ICMS"),
        QStringLiteral("CODIGO_FRETE"), QStringLiteral("PROPRIEDADE_RURAL_REMETENTE"),
        QStringLiteral("PROPRIEDADE_RURAL_DESTINATARIO")};
    if (zeros.contains(campo)) return QStringLiteral("COALESCE(CAST(:%1 AS NUMERIC), 0)").arg(campo);
    // The list's filter compares DATA_EMISSAO with two dates at midnight. A bill stored with 15:30
    // on the last day of the period would fall outside that BETWEEN; cut to the day, it is found.
    if (campo == QLatin1String("DATA_EMISSAO")) return QStringLiteral("TRUNC(CAST(:%1 AS TIMESTAMP))").arg(campo);
    if (campo == QLatin1String("CODIGO_NATUREZA_OPERACAO")) return QStringLiteral("TRUNC(CAST(:%1 AS NUMERIC))").arg(campo);
    return QLatin1Char(':') + campo;
}

// The bills of one company over a period in the situations asked for. Sender,
// recipient, nature of cargo and the collection and delivery cities are required
// joins; a caller may add its own condition after the closing parenthesis.
QStringList fretesSql() {
    // The text is kept as one list element per line, and the element ") X" has to stay alone on
    // its line. AcrescentaCondicao looks for exactly that element and inserts after it, which is
    // before the ORDER BY. If it were merged with a neighbour, the search would fail and the added
    // condition would be left out without a message.
    QStringList sql{QStringLiteral("SELECT X.* FROM ("),
                    QStringLiteral("SELECT F.ID_FRETE_CTRC, F.SITUACAO, F.DATA_INCLUSAO, F.USUARIO_INCLUSAO,"),
                    QStringLiteral("       F.DATA_CANCELAMENTO, F.USUARIO_CANCELAMENTO, F.ALTERADO, F.USUARIO_ALTERACAO,"),
                    QStringLiteral("       F.SEQUENCIAL_NOTA_ENTRADA, F.SEQUENCIAL_NOTA_SAIDA_FRETE,")};
    QStringList simples;
    // Reading the same columns that are written means a saved field comes back when the list
    // reloads. The exceptions are the plate's state, which is renamed, three amounts rounded to
    // two places (10.456 is shown as 10.46), and the transported invoice's number. That number is
    // the bill's own, else the one of the linked outgoing invoice, else 0.
    for (const QString& c : colunasGravadas()) {
        if (c == QLatin1String("UF_PLACA_V"))
            simples << QStringLiteral("F.UF_PLACA UF_PLACA_V");
        else if (c == QLatin1String("NOTA_SAIDA_TRANSPORTADA"))
            simples << QStringLiteral("COALESCE(F.NOTA_SAIDA_TRANSPORTADA, NS.NOTA_SAIDA, 0) NOTA_SAIDA_TRANSPORTADA");
        else if (c == QLatin1String("VALOR_SUBTOTAL") || c == QLatin1String("VALOR_TOTAL") || c == QLatin1String("BASE_CALCULO"))
            simples << QStringLiteral("ROUND(F.%1, 2) %1").arg(c);
        else
            simples << QStringLiteral("F.") + c;
    }
    // Writes the columns four to a line; mid returns whatever is left for the last line. The comma
    // closing each line is needed even on the last, because the PAGO_PAGAR expression follows it.
    for (int i = 0; i < simples.size(); i += 4)
        sql << QStringLiteral("       ") + simples.mid(i, 4).join(QStringLiteral(", ")) + QLatin1Char(',');
    sql << QStringList{
        QStringLiteral("       CASE F.QUEMPAGA WHEN 0 THEN 'Pago' WHEN 1 THEN 'A Pagar' WHEN 3 THEN 'Pago por' END PAGO_PAGAR,"),
        QStringLiteral("       CASE F.UNIDADE_MEDIDA WHEN 0 THEN 'M3' WHEN 1 THEN 'KG' WHEN 2 THEN 'TON' WHEN 3 THEN 'UNIDADE'"),
        QStringLiteral("                             WHEN 4 THEN 'LITROS' END DESCRICAO_UNIDADE,"),
        QStringLiteral("       REM.NOME NOME_REMETENTE, TRIM(CONCAT_WS(' ', REM.ENDERECO, REM.NUMERO)) END_REMETENTE,"),
        QStringLiteral("       REM.UF UF_REMETENTE, REM.CPF_CNPJ CPF_CNPJ_REMETENTE, REM.RG_INSCRICAO RG_INSC_REMETENTE,"),
        QStringLiteral("       (SELECT CR.DESCRICAO FROM ORBEX_FIN.CIDADE CR WHERE CR.ID_CIDADE = REM.ID_CIDADE) CID_REMETENTE,"),
        QStringLiteral("       DES.NOME NOME_DESTINATARIO, TRIM(CONCAT_WS(' ', DES.ENDERECO, DES.NUMERO)) END_DESTIN,"),
        QStringLiteral("       DES.UF UF_DESTIN, DES.CPF_CNPJ CPF_CNPJ_DESTINATARIO, DES.RG_INSCRICAO RG_INSC_DESTINATARIO,"),
        QStringLiteral("       (SELECT CD.DESCRICAO FROM ORBEX_FIN.CIDADE CD WHERE CD.ID_CIDADE = DES.ID_CIDADE) CID_DESTIN,"),
        QStringLiteral("       CON.NOME NOME_CONSIGNATARIO, CON.CPF_CNPJ CPF_CNPJ_CONSIGNATARIO, CON.RG_INSCRICAO RG_INSC_CONSIGNATARIO,"),
        QStringLiteral("       NC.DESCRICAO_NATUREZA,"),
        QStringLiteral("       COL.DESCRICAO CIDADE_COLETA, COL.UF UF_COLETA,"),
        QStringLiteral("       ENT.DESCRICAO CIDADE_ENTREGA, ENT.UF UF_ENTREGA,"),
        QStringLiteral("       PLA.DESCRICAO CIDADE_PLACA, PLA.UF UF_PLACA,"),
        QStringLiteral("       NS.CODIGO_EMPRESA EMPRESA_NOTA, NS.NOTA_SAIDA, COALESCE(NS.SEQUENCIAL_ROMANEIO, F.SEQUENCIAL_ROMANEIO) SEQUENCIAL_ROMANEIO,"),
        QStringLiteral("       TR.RAZAO_SOCIAL NOME_TRANSPORTADORA, TR.ENDERECO ENDERECO_TRANSPORTADORA, TR.CIDADE CIDADE_TRANSPORTADORA,"),
        QStringLiteral("       TR.CGC CNPJ_TRANSPORTADORA, TRE.FONE FONE_TRANSPORTADORA,"),
        QStringLiteral("       MOT.NOME NOME_MOTORISTA, CAST(NULL AS VARCHAR) CNH_MOTORISTA, MOTE.CPF_CNPJ CPF_MOTORISTA,"),
        QStringLiteral("       MOTE.RG_INSCRICAO RG_MOTORISTA, MOTE.FONE FONE_MOTORISTA,"),
        QStringLiteral("       SUBSTR(ORBEX_FRO.DESCRICAO_EQUIPAMENTO(F.CODIGO_VEICULO), 1, 30) DESCRICAO_VEICULO"),
        QStringLiteral("  FROM ORBEX_PEC.FRETE_CTRC F"),
        QStringLiteral("  JOIN ORBEX_VEN.ENTIDADE REM ON REM.ID_ENTIDADE = F.ID_ENTIDADE_REMETENTE"),
        QStringLiteral("  JOIN ORBEX_VEN.ENTIDADE DES ON DES.ID_ENTIDADE = F.ID_ENTIDADE_DESTINATARIO"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.ENTIDADE CON ON CON.ID_ENTIDADE = F.ID_ENTIDADE_CONSIGNATARIO"),
        QStringLiteral("  JOIN ORBEX_PEC.NATUREZA_CARGA NC ON NC.ID_NATUREZA_CARGA = F.ID_NATUREZA_CARGA"),
        QStringLiteral("  JOIN ORBEX_FIN.CIDADE COL ON COL.ID_CIDADE = F.ID_CIDADE_COLETA"),
        QStringLiteral("  JOIN ORBEX_FIN.CIDADE ENT ON ENT.ID_CIDADE = F.ID_CIDADE_ENTREGA"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CIDADE PLA ON PLA.ID_CIDADE = F.ID_CIDADE_PLACA"),
        QStringLiteral("  LEFT JOIN ORBEX_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = F.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.TRANSPORTADORA TR ON TR.SEQUENCIAL_TRANSPORTADORA = F.TRANSPORTADORA"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.ENTIDADE TRE ON TRE.ID_ENTIDADE = TR.ID_ENTIDADE"),
        QStringLiteral("  LEFT JOIN ORBEX_RH.FUNCIONARIO MOT ON MOT.CODIGO_FUNCIONARIO = F.CODIGO_MOTORISTA"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.ENTIDADE MOTE ON MOTE.ID_ENTIDADE = MOT.ID_ENTIDADE"),
        QStringLiteral(" WHERE F.CODIGO_EMPRESA = :empresa"),
        QStringLiteral("   AND F.DATA_EMISSAO BETWEEN TRUNC(CAST(:data_inicial AS TIMESTAMP)) AND TRUNC(CAST(:data_final AS TIMESTAMP))"),
        QStringLiteral("   AND F.SITUACAO IN (:pendente, :impresso, :cancelado)"),
        QStringLiteral(") X"),
        QStringLiteral(" /* Clausula ORDER BY */ ORDER BY X.NUMERO_CTRC, X.DATA_EMISSAO"),
    };
    return sql;
}

QString texto(const db::DataSet& d, const char* nome) { return d.FieldByName(QString::fromLatin1(nome)).AsString(); }

// A text of nothing but blanks counts as empty, so typing spaces into a required field does not
// satisfy the checks that use this.
bool vazio(const db::Field& f) { return f.IsNull() || f.AsString().trimmed().isEmpty(); }

// Meant for identifiers, where 0 is treated as not filled in: an ID_CIDADE_COLETA of 0 is refused
// just like a null one.
bool vazioOuZero(const db::Field& f) { return vazio(f) || f.AsFloat() == 0; }

// A code typed in the title data: digits only.
bool codigoDigitos(const QString& t) {
    // The limit of 15 digits keeps the conversion with toLongLong in GeraNota within range, the
    // largest value being 999999999999999. A sign, a point or an inner blank fails: "0012" passes
    // and "12.3" does not. An empty text also fails, which is why the caller tests for an allowed
    // empty value before asking here.
    if (t.isEmpty() || t.size() > 15) return false;
    for (QChar c : t)
        if (!c.isDigit()) return false;
    return true;
}

// The first column of a statement on one bill (parameter `id_frete_ctrc`), null without a row.
QVariant valorDoFrete(const QString& sql, const QVariant& id) {
    // A missing bill and a null column both come back as a null QVariant. Callers that convert
    // with toInt therefore read 0 in both cases, and those that need a fallback test isNull.
    db::Query q(db::Data_Base());
    q.SQL = {sql};
    q.ParamByName(QStringLiteral("id_frete_ctrc")).SetValue(id);
    q.Open();
    return q.IsEmpty() ? QVariant() : q.Fields(0).Value();
}

QString dataDoServidor() { return DataHoraServidor().date().toString(QStringLiteral("dd/MM/yyyy")); }

}  // namespace

// Prepares the statements and the dataset's events, then builds the screen. No query is opened
// here: the statements have parameters that FormShow and AbreParametros fill from the selector,
// the dates and the boxes first.
TF_Fretes_CTRC::TF_Fretes_CTRC(QWidget* owner)
    : TF_EntryGrid2(owner, QStringLiteral("F_Fretes_CTRC")),
      Q_Fretes(db::Data_Base()),
      upd_Fretes(db::Data_Base()),
      Q_Empresa(db::Data_Base()),
      Q_Parametros(db::Data_Base()),
      Q_Verifica_Coligada(db::Data_Base()),
      Q_Terceiros(db::Data_Base()),
      Q_LiberaCTRC(db::Data_Base()) {
    F_Fretes_CTRC = this;
    SetCaption(QStringLiteral("Conhecimento de Transportes Rodoviário de Cargas"));

    Q_Fretes.Name = QStringLiteral("Q_Fretes");
    Q_Fretes.SQL = fretesSql();
    // The SELECT joins many tables, so the dataset cannot write itself back. Posted rows stay in
    // its cache until they are applied through the three statements of upd_Fretes, which touch
    // FRETE_CTRC alone. The joined columns are for display and are not saved.
    Q_Fretes.CachedUpdates = true;
    Q_Fretes.UpdateObject = &upd_Fretes;
    {
        QStringList insercao{QStringLiteral("INSERT INTO ORBEX_PEC.FRETE_CTRC ("), QStringLiteral("  ID_FRETE_CTRC,")};
        QStringList valores{QStringLiteral("VALUES ("), QStringLiteral("  :ID_FRETE_CTRC,")};
        QStringList alteracao{QStringLiteral("UPDATE ORBEX_PEC.FRETE_CTRC SET")};
        const QStringList& colunas = colunasGravadas();
        // One pass builds the three statements. The insert's lists drop the comma on the last
        // column because a closing parenthesis follows; the update's lines keep theirs, since the
        // ALTERADO line comes after them.
        for (int i = 0; i < colunas.size(); ++i) {
            const QString fim = i + 1 < colunas.size() ? QStringLiteral(",") : QString();
            insercao << QStringLiteral("  ") + colunaDaTabela(colunas[i]) + fim;
            valores << QStringLiteral("  ") + valorGravado(colunas[i]) + fim;
            // The release flag is changed by statements of its own in LiberaEmissao and
            // LiberaAlteracao. If the update wrote it too, saving a bill that was loaded before
            // its release would put the old 0 back.
            if (colunas[i] != QLatin1String("LIBERADO"))
                alteracao << QStringLiteral("  %1 = %2,").arg(colunaDaTabela(colunas[i]), valorGravado(colunas[i]));
        }
        alteracao << QStringLiteral("  ALTERADO = :ALTERADO, USUARIO_ALTERACAO = :USUARIO_ALTERACAO");
        insercao << QStringLiteral(")");
        valores << QStringLiteral(")");
        alteracao << QStringLiteral(" WHERE ID_FRETE_CTRC = :OLD_ID_FRETE_CTRC");
        upd_Fretes.InsertSQL = insercao + valores;
        upd_Fretes.ModifySQL = alteracao;
        upd_Fretes.DeleteSQL = {
            QStringLiteral("DELETE FROM ORBEX_PEC.FRETE_CTRC WHERE ID_FRETE_CTRC = :OLD_ID_FRETE_CTRC")};
    }

    Q_Empresa.SQL = {
        QStringLiteral("SELECT CODIGO_EMPRESA, '(' || TO_CHAR(CODIGO_EMPRESA, 'FM09') || ') ' || RAZAO_SOCIAL DESCRICAO"),
        QStringLiteral("  FROM ORBEX_FIS.EMPRESA WHERE ORBEX.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1"),
        QStringLiteral(" ORDER BY RAZAO_SOCIAL")};
    Q_Parametros.SQL = {
        QStringLiteral("SELECT P.FORNECEDOR_TITULO_FRETE, FO.ID_ENTIDADE, P.SERIE, P.OBSERVACAO_CTRC,"),
        QStringLiteral("       P.ICMS_PAGO_TOMADOR, P.ESPECIE_NOTA_FRETE, P.SERIE_NOTA_FRETE, P.CONTROLA_CTRC_EMPRESA,"),
        QStringLiteral("       P.UTILIZA_CTE, P.IDENTIFICACAO_AMBIENTE_CTE, P.SERIE_CTE, P.GERAR_RECEBER_FRETE_TERCEIRO,"),
        QStringLiteral("       P.CATEGORIA_FRETE_SAIDA"),
        QStringLiteral("  FROM ORBEX_VEN.PARAMETROS P"),
        QStringLiteral("  LEFT JOIN ORBEX_MAT.FORNECEDOR FO ON FO.CODIGO_FORNECEDOR = P.FORNECEDOR_FRETE"),
        QStringLiteral(" WHERE P.CODIGO_EMPRESA = :codigo_empresa")};
    // The paying party: the sender when QUEMPAGA is 0, the recipient otherwise. CPF/CNPJ
    // are compared without ".", "/" and "-".
    const QString pagador = QStringLiteral(
        "TRANSLATE(CASE WHEN NVL(F.QUEMPAGA, 0) = 0 THEN REM.CPF_CNPJ ELSE DES.CPF_CNPJ END, './-', '')");
    // Returns the bill when two conditions hold together: the paying party's CNPJ belongs to a row
    // of EMPRESA, and so does the CNPJ of the supplier set in the company's
    // FORNECEDOR_TITULO_FRETE. The inner joins matter: a company with no parameters or no such
    // supplier gives no row, so the bill counts as not affiliated.
    Q_Verifica_Coligada.SQL = {
        QStringLiteral("SELECT F.ID_FRETE_CTRC FROM ORBEX_PEC.FRETE_CTRC F"),
        QStringLiteral("  JOIN ORBEX_VEN.ENTIDADE REM ON REM.ID_ENTIDADE = F.ID_ENTIDADE_REMETENTE"),
        QStringLiteral("  JOIN ORBEX_VEN.ENTIDADE DES ON DES.ID_ENTIDADE = F.ID_ENTIDADE_DESTINATARIO"),
        QStringLiteral("  JOIN ORBEX_VEN.PARAMETROS P ON P.CODIGO_EMPRESA = F.CODIGO_EMPRESA"),
        QStringLiteral("  JOIN ORBEX_MAT.FORNECEDOR FO ON FO.CODIGO_FORNECEDOR = P.FORNECEDOR_TITULO_FRETE"),
        QStringLiteral("  JOIN ORBEX_VEN.ENTIDADE FE ON FE.ID_ENTIDADE = FO.ID_ENTIDADE"),
        QStringLiteral(" WHERE F.ID_FRETE_CTRC = :id_frete_ctrc"),
        QStringLiteral("   AND EXISTS (SELECT 1 FROM ORBEX_FIS.EMPRESA E WHERE TRANSLATE(E.CGC, './-', '') = ") + pagador +
            QStringLiteral(")"),
        QStringLiteral("   AND EXISTS (SELECT 1 FROM ORBEX_FIS.EMPRESA E"),
        QStringLiteral("                WHERE TRANSLATE(E.CGC, './-', '') = TRANSLATE(FE.CPF_CNPJ, './-', ''))")};
    // Returns the bill when the company's parameters ask for receivables on third-party freight
    // and the payer is not in EMPRESA. It uses the same payer expression as the affiliation query
    // with the opposite test, so one bill cannot be found by both. GeraNotaTitulos relies on this
    // when it decides between payable and receivable.
    Q_Terceiros.SQL = {
        QStringLiteral("SELECT F.ID_FRETE_CTRC FROM ORBEX_PEC.FRETE_CTRC F"),
        QStringLiteral("  JOIN ORBEX_VEN.ENTIDADE REM ON REM.ID_ENTIDADE = F.ID_ENTIDADE_REMETENTE"),
        QStringLiteral("  JOIN ORBEX_VEN.ENTIDADE DES ON DES.ID_ENTIDADE = F.ID_ENTIDADE_DESTINATARIO"),
        QStringLiteral("  JOIN ORBEX_VEN.PARAMETROS P ON P.CODIGO_EMPRESA = F.CODIGO_EMPRESA"),
        QStringLiteral(" WHERE F.ID_FRETE_CTRC = :id_frete_ctrc AND NVL(P.GERAR_RECEBER_FRETE_TERCEIRO, 0) = 1"),
        QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM ORBEX_FIS.EMPRESA E WHERE TRANSLATE(E.CGC, './-', '') = ") + pagador +
            QStringLiteral(")")};
    // The second half of a return to pending. B_LiberaClick runs it after DESFAZER_NOTA in the
    // same transaction, so a bill does not become pending while its generated documents remain.
    Q_LiberaCTRC.SQL = {QStringLiteral("UPDATE ORBEX_PEC.FRETE_CTRC SET SITUACAO = 'P', ALTERADO = 1"),
                        QStringLiteral(" WHERE ID_FRETE_CTRC = :id_frete_ctrc")};

    Q_Fretes.AfterOpen = [this](db::DataSet& d) { Q_FretesAfterOpen(d); };
    Q_Fretes.AfterScroll = [this](db::DataSet& d) { Q_FretesAfterScroll(d); };
    Q_Fretes.AfterInsert = [this](db::DataSet& d) { Q_FretesAfterInsert(d); };
    Q_Fretes.BeforePost = [this](db::DataSet& d) { Q_FretesBeforePost(d); };
    // Passes a failed write of a cached row on as an exception with the same message, SQL state
    // and statement, so that saving stops there with the database's own reason.
    Q_Fretes.OnUpdateError = [](db::DataSet&, const db::EDatabaseError& e, db::UpdateKind, db::UpdateAction&) {
        throw db::EDatabaseError(e.Message(), e.SqlState(), e.Statement());
    };
    CriaTela();
}

// The global pointer is cleared only while it still names this form. If a second instance has
// taken it over, destroying the first must leave that one reachable.
TF_Fretes_CTRC::~TF_Fretes_CTRC() {
    if (F_Fretes_CTRC == this) F_Fretes_CTRC = nullptr;
}

// Creates the controls and connects their events. The order of creation matters where controls are
// nested: the panel and the group box must exist before the controls placed on their client areas.
// The tables of columns, boxes and buttons are walked by loops, so adding an entry is enough to
// create another one.
void TF_Fretes_CTRC::CriaTela() {
    SetClientSize(1100, 600);
    B_Print->SetHint(QStringLiteral("Imprime o Frete"));
    B_Print->SetEnabled(false);
    // Printing and viewing are connected with the printouts.
    B_Print->OnClick = nullptr;

    Panel1 = new ui::TPanel(this, QStringLiteral("Panel1"));
    Panel1->SetAlign(ui::alTop);
    Panel1->SetHeight(52);
    Panel1->SetCaption({});
    QWidget* p = Panel1->ClientWidget();
    Label1 = forms::CriaRotulo(p, QStringLiteral("Label1"), QStringLiteral("Empresa"), 8, 4);
    DBLookupComboBox1 = new ui::TDBLookupComboBox(p, QStringLiteral("DBLookupComboBox1"));
    DBLookupComboBox1->SetBounds(8, 20, 320, 21);
    DBLookupComboBox1->SetListSource(&DS_Empresa);
    DBLookupComboBox1->SetKeyField(QStringLiteral("CODIGO_EMPRESA"));
    DBLookupComboBox1->SetListField(QStringLiteral("DESCRICAO"));
    Label2 = forms::CriaRotulo(p, QStringLiteral("Label2"), QStringLiteral("Período"), 340, 4);
    AdrockDateTimeEdit1 = new ui::TDateEdit(p, QStringLiteral("AdrockDateTimeEdit1"));
    AdrockDateTimeEdit1->SetBounds(340, 20, 100, 21);
    Label3 = forms::CriaRotulo(p, QStringLiteral("Label3"), QStringLiteral("até"), 446, 23);
    AdrockDateTimeEdit2 = new ui::TDateEdit(p, QStringLiteral("AdrockDateTimeEdit2"));
    AdrockDateTimeEdit2->SetBounds(470, 20, 100, 21);
    GroupBox1 = new ui::TGroupBox(p, QStringLiteral("GroupBox1"));
    GroupBox1->SetBounds(584, 2, 330, 46);
    GroupBox1->SetCaption(QStringLiteral("Situação"));
    const struct {
        ui::TCheckBox** alvo;
        const char* nome;
        const char* caption;
        bool marcada;
    } caixas[] = {{&cbPendentes, "cbPendentes", "Pendentes", true},
                  {&cbImpressos, "cbImpressos", "Impressos", false},
                  {&cbCancelados, "cbCancelados", "Cancelados", false}};
    int esquerda = 8;
    // Each entry holds the address of the member that will point to the box, which is how the loop
    // fills cbPendentes, cbImpressos and cbCancelados. Only the pending bills are ticked at the
    // start, so the first listing shows those alone.
    for (const auto& c : caixas) {
        auto* caixa = new ui::TCheckBox(GroupBox1->ClientWidget(), QString::fromLatin1(c.nome));
        caixa->SetBounds(esquerda, 18, 100, 19);
        caixa->SetCaption(QString::fromUtf8(c.caption));
        caixa->SetChecked(c.marcada);
        *c.alvo = caixa;
        esquerda += 106;
    }

    DBGrid1 = new ui::TDBGrid(this, QStringLiteral("DBGrid1"));
    DBGrid1->SetAlign(ui::alClient);
    DBGrid1->SetReadOnly(true);
    DBGrid1->SetOptions(DBGrid1->Options() | ui::dgMultiSelect | ui::dgRowSelect);
    DBGrid1->SetDataSource(&DS_Fretes);
    const struct {
        const char* campo;
        const char* titulo;
        int largura;
    } colunas[] = {
        {"NUMERO_CTRC", "Número", 70},           {"DATA_EMISSAO", "Emissão", 75},
        {"NOME_REMETENTE", "Remetente", 250},    {"NOME_DESTINATARIO", "Destinatário", 250},
        {"PESO_FRETE", "Peso Frete", 90},        {"VALOR_TOTAL", "Valor Total", 90},
        {"PAGO_PAGAR", "Tipo", 65},              {"SEQUENCIAL_ROMANEIO", "Romaneio", 75},
    };
    for (const auto& c : colunas) DBGrid1->AddColumn(QString::fromLatin1(c.campo), QString::fromUtf8(c.titulo), c.largura);
    Grid = DBGrid1;

    struct Botao {
        ui::TSpeedButton** alvo;
        const char* nome;
        const char* caption;
        const char* dica;
        forms::Glifo glifo;
        int largura;
    };
    const Botao barra[] = {
        {&B_Visualiza, "B_Visualiza", "&Visualiza", "Visualiza os fretes selecionados", forms::Glifo::Localiza, 0},
        {&B_Cancela, "B_Cancela", "&Cancelar", "Cancela os fretes selecionados", forms::Glifo::Cancela, 0},
        {&B_Libera, "B_Libera", "&Liberar", "Volta os fretes selecionados para pendente", forms::Glifo::OK, 0},
        {&SpeedButton1, "SpeedButton1", "&Manifesto", "Manifesto de carga do frete", forms::Glifo::Novo, 80},
        {&SpeedButton2, "SpeedButton2", "&Imprime Manifesto", "Imprime o manifesto de carga do frete", forms::Glifo::Imprime, 120},
        {&b_liberar_emissao, "b_liberar_emissao", "Libera&r p/ Emissão", "Libera o CTRC para a emissão do CT-e",
         forms::Glifo::Detalhe, 130},
    };
    int ordem = 10;
    // The member to fill comes by address, and the order numbers count up from 10 in the order of
    // the table. A width of 0 leaves the button at the width it was created with; only the entries
    // with a positive width are resized.
    for (const Botao& b : barra) {
        *b.alvo = forms::CriaBotaoBarra(ToolBar1, QString::fromLatin1(b.nome), QString::fromUtf8(b.caption),
                                        QString::fromUtf8(b.dica), b.glifo, ordem++);
        if (b.largura > 0) (*b.alvo)->SetWidth(b.largura);
    }
    // Stays hidden until AbreParametros finds UTILIZA_CTE equal to 1 for the selected company.
    b_liberar_emissao->SetVisible(false);

    B_Novo->OnClick = [this](ui::TObject* s) { B_NovoClick(s); };
    Novo1->OnClick = [this](ui::TObject*) {
        if (B_Novo->Enabled()) B_Novo->Click();
    };
    B_Cancela->OnClick = [this](ui::TObject* s) { B_CancelaClick(s); };
    B_Libera->OnClick = [this](ui::TObject* s) { B_LiberaClick(s); };
    b_liberar_emissao->OnClick = [this](ui::TObject* s) { b_liberar_emissaoClick(s); };
    // The printing, viewing and manifest buttons are connected with the printouts.
    B_Print->OnClick = [this](ui::TObject* s) { B_VisualizaClick(s); };
    B_Visualiza->OnClick = [this](ui::TObject* s) { B_VisualizaClick(s); };
    SpeedButton1->OnClick = [this](ui::TObject* s) { SpeedButton1Click(s); };
    SpeedButton2->OnClick = [this](ui::TObject* s) { SpeedButton2Click(s); };

    // The boxes act on a list that is already open. Before that, a change is simply picked up by
    // ParametrosDoFiltro when the list is first opened.
    for (ui::TCheckBox* c : {cbPendentes, cbImpressos, cbCancelados})
        c->OnClick = [this](ui::TObject*) {
            if (Q_Fretes.Active()) FiltrarTipo();
        };
    DBLookupComboBox1->OnCloseUp = [this](ui::TObject*) {
        if (Q_Fretes.Active()) FiltrarTipo();
    };
    // Closing the drop-down reloads the list, but the company's parameters, and with them the
    // buttons of the electronic bill, are reread when the focus leaves the selector.
    DBLookupComboBox1->OnExit = [this](ui::TObject*) { AbreParametros(); };
    // Leaving the end date applies the whole period, since FiltrarTipo reads both dates. The start
    // date has no handler of its own and takes effect with the next reload.
    AdrockDateTimeEdit2->OnExit = [this](ui::TObject*) {
        if (Q_Fretes.Active()) FiltrarTipo();
    };
    DBGrid1->OnDblClick = [this](ui::TObject* s) { DBGrid1DblClick(s); };
    DBGrid1->OnDrawColumnCell = [this](ui::TObject* s, ui::TColumn& c, ui::TGridDrawState st, ui::TCellStyle& cs) {
        DBGrid1DrawColumnCell(s, c, st, cs);
    };
}

// Hands the dataset to the base form as its main table and resets the two modes a caller may
// choose. A caller that wants its own filter (editar_frete = 1) or the invoicing data (Faturamento
// not 0) has to set them after this has run, or they are lost.
void TF_Fretes_CTRC::FormCreate(ui::TObject* Sender) {
    TF_EntryGrid2::FormCreate(Sender);
    MainTable = &Q_Fretes;
    Faturamento = 0;
    editar_frete = 0;
}

void TF_Fretes_CTRC::FormDestroy(ui::TObject* Sender) { TF_EntryGrid2::FormDestroy(Sender); }

QVariant TF_Fretes_CTRC::EmpresaSelecionada() const { return DBLookupComboBox1->KeyValue(); }

// Adds a condition to the outer query, where the aliases of the joined columns can be used through
// X. That query has no WHERE of its own, so the condition must bring it, for example "WHERE
// X.ID_FRETE_CTRC = 10". A second call would insert before the first condition, not after it. The
// dataset is closed and stays closed: opening it again, with its parameters set, is up to the
// caller.
void TF_Fretes_CTRC::AcrescentaCondicao(const QString& condicao) {
    QStringList sql = Q_Fretes.SQL;
    const int fecha = sql.indexOf(QStringLiteral(") X"));
    if (fecha < 0) return;
    sql.insert(fecha + 1, condicao);
    Q_Fretes.Close();
    Q_Fretes.SQL = sql;
}

// Fills the six parameters of the list's SELECT and must run before it is opened with the screen's
// filter. Both dates go in at midnight and BETWEEN includes its ends, so a period from the 5th to
// the 5th lists the bills of that one day.
void TF_Fretes_CTRC::ParametrosDoFiltro() {
    Q_Fretes.ParamByName(QStringLiteral("empresa")).SetValue(EmpresaSelecionada());
    Q_Fretes.ParamByName(QStringLiteral("data_inicial")).SetAsDateTime(QDateTime(AdrockDateTimeEdit1->Date(), QTime(0, 0)));
    Q_Fretes.ParamByName(QStringLiteral("data_final")).SetAsDateTime(QDateTime(AdrockDateTimeEdit2->Date(), QTime(0, 0)));
    // An unchecked box passes a blank, which no bill's situation is.
    const auto situacao = [](ui::TCheckBox* c, const char* s) { return c->Checked() ? QString::fromLatin1(s) : QStringLiteral(" "); };
    Q_Fretes.ParamByName(QStringLiteral("pendente")).SetAsString(situacao(cbPendentes, "P"));
    Q_Fretes.ParamByName(QStringLiteral("impresso")).SetAsString(situacao(cbImpressos, "I"));
    Q_Fretes.ParamByName(QStringLiteral("cancelado")).SetAsString(situacao(cbCancelados, "C"));
}

void TF_Fretes_CTRC::FormShow(ui::TObject* Sender) {
    // A caller's company survives the companies' reopening.
    const QVariant empresaDoChamador = DBLookupComboBox1->KeyValue();
    // The companies are reread on showing, so the selector offers those the user may work with
    // now.
    Q_Empresa.Close();
    Q_Empresa.Open();
    if (editar_frete == 1 && !empresaDoChamador.isNull()) DBLookupComboBox1->SetKeyValue(empresaDoChamador);
    if (editar_frete != 1) {
        DBLookupComboBox1->SetKeyValue(EmpresaAtual());
        const QDate hoje = DataHoraServidor().date();
        AdrockDateTimeEdit1->SetDate(hoje);
        AdrockDateTimeEdit2->SetDate(hoje);
    }
    // The base opens the list once, filtered by the selector, the period and the boxes
    // unless the caller set its own parameters.
    if (editar_frete != 1) ParametrosDoFiltro();
    // The base form's FormShow opens the list, so the parameters have to be in place before this
    // call.
    TF_EntryGrid2::FormShow(Sender);
    // Comes last because it reads the parameters of the company just selected and then sets the
    // buttons by the row the list stands on.
    AbreParametros();
}

// Reads the selected company's settings and keeps the two the screen needs most in members, so
// that EstadoBotoes, which runs on each move through the list, does not query the database. A
// company without a row of parameters counts as not using the electronic bill: both values become
// 0 and the release button is hidden.
void TF_Fretes_CTRC::AbreParametros() {
    Q_Parametros.Close();
    Q_Parametros.ParamByName(QStringLiteral("codigo_empresa")).SetValue(EmpresaSelecionada());
    Q_Parametros.Open();
    utiliza_cte = Q_Parametros.IsEmpty() ? 0 : int(Q_Parametros.FieldByName(QStringLiteral("UTILIZA_CTE")).AsInteger());
    ambiente_cte =
        Q_Parametros.IsEmpty() ? 0 : int(Q_Parametros.FieldByName(QStringLiteral("IDENTIFICACAO_AMBIENTE_CTE")).AsInteger());
    b_liberar_emissao->SetVisible(utiliza_cte == 1);
    EstadoBotoes();
}

// Reloads the list with whatever the selector, the dates and the boxes say now, then returns to
// the bill that was current, found by its key because positions change with the reload. After a
// cancellation with "Cancelados" unticked, for instance, that bill is no longer in the list and
// there is nothing to return to.
void TF_Fretes_CTRC::FiltrarTipo() {
    ui::WaitCursor ampulheta;
    const QVariant atual = Q_Fretes.Active() && !Q_Fretes.IsEmpty() ? Q_Fretes.FieldByName(QStringLiteral("ID_FRETE_CTRC")).Value()
                                                                    : QVariant();
    Q_Fretes.Close();
    ParametrosDoFiltro();
    Q_Fretes.Open();
    if (!atual.isNull()) Q_Fretes.Locate(QStringLiteral("ID_FRETE_CTRC"), atual);
    EstadoBotoes();
}

// Reloads with the parameters as they were last set, unlike FiltrarTipo, which takes them from the
// screen again. A filter set by a caller therefore survives this reload. The bill to return to is
// read before Close, since the closed dataset has no current row.
void TF_Fretes_CTRC::Reabre() {
    const QVariant atual = Q_Fretes.Active() && !Q_Fretes.IsEmpty() ? Q_Fretes.FieldByName(QStringLiteral("ID_FRETE_CTRC")).Value()
                                                                    : QVariant();
    Q_Fretes.Close();
    Q_Fretes.Open();
    if (!atual.isNull()) Q_Fretes.Locate(QStringLiteral("ID_FRETE_CTRC"), atual);
    EstadoBotoes();
}

void TF_Fretes_CTRC::Q_FretesAfterOpen(db::DataSet& DataSet) {
    for (const char* campo : {"VALOR_TOTAL", "PESO_FRETE", "TOTAL_NF_TRANSPORTADA"})
        DataSet.FieldByName(QString::fromLatin1(campo)).DisplayFormat = QStringLiteral(",0.00");
}

void TF_Fretes_CTRC::Q_FretesAfterScroll(db::DataSet&) { EstadoBotoes(); }

// Derives the state of the buttons from the current row alone, not from the marked ones. It is
// called after each scroll and reload, so it must stay cheap. The actions judge every marked bill
// again by its stored row, because an enabled button says nothing about the other rows of a
// selection.
void TF_Fretes_CTRC::EstadoBotoes() {
    const bool linha = Q_Fretes.Active() && !Q_Fretes.IsEmpty();
    const QString situacao = linha ? texto(Q_Fretes, "SITUACAO") : QString();
    const bool pendente = situacao == QLatin1String("P");
    const bool impresso = situacao == QLatin1String("I");
    // Deletion needs a pending bill and the user's right to delete. Editing is offered for a bill
    // in whatever situation.
    B_Exclui->SetEnabled(linha && pendente && !NO_Delete);
    Exclui1->SetEnabled(B_Exclui->Enabled());
    B_Altera->SetEnabled(linha);
    Altera1->SetEnabled(linha);
    // A bill already released offers the opposite action, its reopening for alteration. The
    // caption is set here and read by the click, so it has to follow the row; it is assigned only
    // when it changes, which spares a repaint on each move through the list.
    const bool liberado = linha && Q_Fretes.FieldByName(QStringLiteral("LIBERADO")).AsInteger() == 1;
    const QString caption = liberado ? kLiberaAlteracao : kLiberaEmissao;
    if (b_liberar_emissao->Caption() != caption) b_liberar_emissao->SetCaption(caption);
    if (utiliza_cte == 1) b_liberar_emissao->SetEnabled(linha);
    // Without the electronic bill, or with it in an environment other than 1, the buttons follow
    // the situation: a pending bill can be printed, a printed one can be cancelled or get its
    // manifest, and one that is not pending can go back to pending. With the electronic bill in
    // environment 1, the actions listed in the other branch are switched off whatever the row.
    if (utiliza_cte != 1 || ambiente_cte != 1) {
        B_Print->SetEnabled(linha && pendente);
        B_Libera->SetEnabled(linha && !pendente);
        for (ui::TSpeedButton* b : {B_Cancela, SpeedButton1, SpeedButton2}) b->SetEnabled(linha && impresso);
        if (utiliza_cte != 1) B_Visualiza->SetEnabled(true);
    } else {
        for (ui::TSpeedButton* b : {B_Visualiza, B_Cancela, B_Libera, SpeedButton1, SpeedButton2}) b->SetEnabled(false);
    }
}

void TF_Fretes_CTRC::DBGrid1DrawColumnCell(ui::TObject*, ui::TColumn&, ui::TGridDrawState State, ui::TCellStyle& Style) {
    if (!Q_Fretes.Active() || Q_Fretes.IsEmpty()) return;
    // A row counts as selected if it is the grid's current one while the grid has the focus, or if
    // it is among the marked rows. The first test alone would miss marks set on other rows;
    // without the focus test the current row would look marked while the user is working
    // elsewhere.
    bool naSelecao = (State & ui::gdSelected) != 0 && DBGrid1->Focused();
    if (!naSelecao && DBGrid1->SelectedRowsCount() > 0) {
        const db::Bookmark linha = Q_Fretes.GetBookmark();
        for (const db::Bookmark marca : DBGrid1->SelectedRows())
            if (marca.id == linha.id) naSelecao = true;
    }
    // A selected bill in white on the selection's colour; the others by situation.
    if (naSelecao) {
        Style.Color = ui::clHighlight;
        Style.FontColor = ui::clWhite;
        return;
    }
    const QString situacao = texto(Q_Fretes, "SITUACAO");
    if (situacao == QLatin1String("P"))
        Style.FontColor = ui::clBlue;
    else if (situacao == QLatin1String("I"))
        Style.FontColor = ui::clBlack;
    else
        Style.FontColor = ui::clRed;
}

// A double click goes through the button, so it does nothing when editing is disabled or hidden.
void TF_Fretes_CTRC::DBGrid1DblClick(ui::TObject*) {
    if (B_Altera->Enabled() && B_Altera->Visible()) B_Altera->Click();
}

// Turns the grid's marks into bill keys. Callers work with keys because bookmarks belong to the
// open dataset, while keys still identify the bills after a reload. The result is empty when no
// row is marked, even if there is a current one; a caller that wants the current row as a fallback
// has to add it itself.
std::vector<QVariant> TF_Fretes_CTRC::FretesSelecionados() const {
    std::vector<QVariant> chaves;
    if (!Q_Fretes.Active() || Q_Fretes.IsEmpty()) return chaves;
    const std::vector<db::Bookmark> marcas = DBGrid1->SelectedRows();
    if (marcas.empty()) return chaves;
    std::set<qint64> selecionadas;
    for (const db::Bookmark& m : marcas) selecionadas.insert(m.id);
    // The rows are read where they stand, without moving the list (which would lose
    // the grid's selection), in the order of the list.
    const int linhas = Q_Fretes.RecordCount();
    // Walking the rows and looking each one up in the set gives the keys in list order, whatever
    // order the rows were marked in. That is also the order in which the bills are processed.
    for (int linha = 0; linha < linhas; ++linha) {
        // BeginViewRow makes fields and bookmark refer to the given row, and EndViewRow restores
        // the previous view with the value it returned. The two must stay paired: leaving the loop
        // between them would leave the dataset reading the wrong row.
        const int vista = Q_Fretes.BeginViewRow(linha);
        if (selecionadas.count(Q_Fretes.GetBookmark().id) != 0)
            chaves.push_back(Q_Fretes.FieldByName(QStringLiteral("ID_FRETE_CTRC")).Value());
        Q_Fretes.EndViewRow(vista);
    }
    return chaves;
}

// Replaces each line-break character by one blank, so the length does not change: "A\r\nB" becomes
// "A", two blanks and "B".
QString TF_Fretes_CTRC::RemoveChar(const QString& t) {
    QString r = t;
    for (QChar& c : r)
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) c = QLatin1Char(' ');
    return r;
}

// ---------------------------------------------------------------------------------
// The record rules.

void TF_Fretes_CTRC::Q_FretesAfterInsert(db::DataSet& DataSet) {
    // Starting values for a new bill, set on the dataset so that they apply however the row is
    // inserted. The situation is not among them, as the insert does not write that column.
    auto campo = [&DataSet](const char* nome) -> db::Field& { return DataSet.FieldByName(QString::fromLatin1(nome)); };
    campo("NOTA_PROPRIA").SetAsInteger(1);
    campo("PROPRIEDADE_RURAL_REMETENTE").SetAsInteger(0);
    campo("PROPRIEDADE_RURAL_DESTINATARIO").SetAsInteger(0);
    campo("TIPO_VIAGEM").SetAsString(QStringLiteral("I"));
    campo("TIPO_CONHECIMENTO").SetAsString(QStringLiteral("N"));
    campo("SITUACAO_CTE").SetAsString(QStringLiteral("D"));
    campo("TIPO_SERVICO").SetAsInteger(0);
    campo("TIPO_FRETE").SetAsString(QStringLiteral("P"));
    // Zeros rather than nulls, so that sums and comparisons on the new row work from the start.
    // LIBERADO belongs here too: the insert is the one statement of upd_Fretes that writes it.
    for (const char* c : {"VALOR_SUBTOTAL", "VALOR_SEC_CAT", "VALOR_DESPESAS", "VALOR_PEDAGIO", "VALOR_OUTROS", "VALOR_TOTAL",
                          "BASE_CALCULO", "ALIQUOTA", "VALOR_ICMS", "CODIGO_FRETE", "LIBERADO"})
        campo(c).SetAsInteger(0);
}

// The common way out of a failed check: shows the message, leads the user to the field and cancels
// the post. It does not return to the check that called it, and the checks that follow count on
// that.
void TF_Fretes_CTRC::Recusa(const QString& mensagem, ui::MsgDlgType tipo, int pagina, const QString& campo) {
    ui::MessageDlg(mensagem, tipo, ui::mbOK);
    // The callback is set by AbreEditor while the editor is open and cleared afterwards. With no
    // editor, the message alone is shown.
    if (MostraCampo) MostraCampo(pagina, campo);
    db::Abort();
}

// Applies the numbered rules in order and stops at the first refusal, so the user gets one message
// at a time. Rules 10 and 12 can be overridden by answering yes; the others cannot. Some steps
// also fill fields, and what they set before a later refusal stays in the row, for example a
// DATA_RETORNO copied from the issue date.
void TF_Fretes_CTRC::Q_FretesBeforePost(db::DataSet& DataSet) {
    auto campo = [&DataSet](const char* nome) -> db::Field& { return DataSet.FieldByName(QString::fromLatin1(nome)); };
    const auto info = ui::MsgDlgType::Information;
    const auto erro = ui::MsgDlgType::Error;
    // 1
    if (campo("DATA_RETORNO").IsNull()) campo("DATA_RETORNO").SetValue(campo("DATA_EMISSAO").Value());
    // 2, 3
    if (vazio(campo("NUMERO_CTRC"))) Recusa(QStringLiteral("É necessário Informar o número CTRC!"), info, 0, QStringLiteral("NUMERO_CTRC"));
    if (campo("DATA_EMISSAO").IsNull())
        Recusa(QStringLiteral("É necessário Informar a data de Emissão!"), info, 0, QStringLiteral("DATA_EMISSAO"));
    // 4: the electronic bill's own requirements. The company's parameters are read again
    // for the bill's company (the list's selector when the bill has none yet).
    const QVariant empresa = Faturamento != 0 || EmpresaSelecionada().isNull() ? campo("CODIGO_EMPRESA").Value() : EmpresaSelecionada();
    // The company chosen above follows the same condition rule 6 uses to fill CODIGO_EMPRESA, so
    // the requirements checked are those of the company the bill is saved under. The parameters
    // are read with a query of their own, which leaves the shared Q_Parametros as it is.
    db::Query par(db::Data_Base());
    par.SQL = {QStringLiteral("SELECT NVL(UTILIZA_CTE, 0) UTILIZA_CTE, CATEGORIA_FRETE_SAIDA FROM ORBEX_VEN.PARAMETROS"),
               QStringLiteral(" WHERE CODIGO_EMPRESA = :codigo_empresa")};
    par.ParamByName(QStringLiteral("codigo_empresa")).SetValue(empresa);
    par.Open();
    const bool cte = !par.IsEmpty() && par.FieldByName(QStringLiteral("UTILIZA_CTE")).AsInteger() == 1;
    const QVariant categoria = par.IsEmpty() ? QVariant() : par.FieldByName(QStringLiteral("CATEGORIA_FRETE_SAIDA")).Value();
    par.Close();
    if (cte) {
        const struct {
            const char* coluna;
            const char* mensagem;
            int pagina;
        } exigidos[] = {
            {"ID_CIDADE_COLETA", "É necessário Informar o Local de Coleta!", 1},
            {"TOTAL_FATURA", "É necessário Informar o Valor da Fatura!", 2},
            {"ID_CIDADE_ENTREGA", "É necessário Informar o Local da Entrega!", 1},
            {"ID_ENTIDADE_REMETENTE", "É necessário Informar dados do Remetente!", 0},
            {"ID_ENTIDADE_DESTINATARIO", "É necessário Informar dados do Destinatário!", 0},
            {"SITUACAO_TRIBUTACAO_ICMS", "É necessário Informar a Situação Tributária do ICMS!", 0},
        };
        // The order of the table decides which missing field is reported first. The page number is
        // for the case where the editor cannot tell which page holds the field. Only nulls are
        // caught here; blanks and zeros in the identifiers are left to rule 8, which applies to
        // companies without the electronic bill as well.
        for (const auto& e : exigidos)
            if (campo(e.coluna).IsNull())
                Recusa(QString::fromUtf8(e.mensagem), info, e.pagina, QString::fromLatin1(e.coluna));
        const QString situacaoIcms = campo("SITUACAO_TRIBUTACAO_ICMS").AsString().trimmed();
        db::Query st(db::Data_Base());
        st.SQL = {QStringLiteral("SELECT NVL(CODIGO_TIPO_REDUCAO, 0) CODIGO_TIPO_REDUCAO FROM ORBEX_FIS.SITUACAO_TRIBUTARIA"),
                  QStringLiteral(" WHERE CODIGO_SITUACAO_TRIBUTARIA = :codigo")};
        st.ParamByName(QStringLiteral("codigo")).SetAsString(situacaoIcms);
        st.Open();
        // A code that is not in the table also gives no reduction, so the check on the rate is
        // passed over for it. The missing code itself is reported further down, after the blank
        // one, so that an empty field gets the message asking for it and not the one about a code
        // that does not exist.
        const bool existe = !st.IsEmpty();
        const bool reducao = existe && st.FieldByName(QStringLiteral("CODIGO_TIPO_REDUCAO")).AsInteger() != 0;
        st.Close();
        if (reducao && campo("ALIQUOTA_REDUCAO").AsFloat() == 0)
            Recusa(QStringLiteral("É necessário informar o campo Alíquota de Redução!"), info, 0, QStringLiteral("ALIQUOTA_REDUCAO"));
        if (vazio(campo("CODIGO_NATUREZA_OPERACAO")))
            Recusa(QStringLiteral("É necessário Informar o CFOP."), info, 0, QStringLiteral("CODIGO_NATUREZA_OPERACAO"));
        if (vazio(campo("QUEMPAGA")))
            Recusa(QStringLiteral("É necessário Informar o campo Quem Paga do Frete!"), info, 0, QStringLiteral("QUEMPAGA"));
        if (vazio(campo("CODIGO_VEICULO")))
            Recusa(QStringLiteral("É necessário Informar o campo Código Veículo!"), info, 0, QStringLiteral("CODIGO_VEICULO"));
        if (situacaoIcms.isEmpty())
            Recusa(QStringLiteral("É necessário Informar a Situação Tributária do ICMS!"), info, 0,
                   QStringLiteral("SITUACAO_TRIBUTACAO_ICMS"));
        if (!existe)
            Recusa(QStringLiteral("Situação Tributária ICMS inexistente !"), erro, 0, QStringLiteral("SITUACAO_TRIBUTACAO_ICMS"));
    }
    // 5
    campo("OBSERVACAO").SetAsString(campo("OBSERVACAO").AsString().toUpper());
    // 6
    if (Faturamento == 0 && !EmpresaSelecionada().isNull()) campo("CODIGO_EMPRESA").SetValue(EmpresaSelecionada());
    // 7
    if (DataSet.State() != db::DataSetState::Insert) {
        // Marks an edited bill as altered, with the database user who did it. A new row is left
        // out, so its first save does not count as an alteration.
        campo("USUARIO_ALTERACAO").SetAsString(UsuarioBanco());
        campo("ALTERADO").SetAsInteger(1);
    }
    // 8
    const struct {
        const char* coluna;
        const char* mensagem;
        int pagina;
    } informados[] = {
        {"ID_ENTIDADE_REMETENTE", "O campo Entidade do Remetente não foi informado!", 0},
        {"ID_ENTIDADE_DESTINATARIO", "O campo Entidade do Destinatário não foi informado!", 0},
        {"ID_NATUREZA_CARGA", "O campo Natureza Carga não foi informado!", 2},
        {"ID_CIDADE_COLETA", "O campo Local de Coleta não foi informado!", 1},
        {"ID_CIDADE_ENTREGA", "O campo Local de Entrega não foi informado!", 1},
    };
    // Unlike the checks for the electronic bill, these run for every company, and they also refuse
    // a 0. Four of the five columns feed required joins in the list's SELECT together with the
    // nature of cargo, so a bill saved without one of them would not appear in the list.
    for (const auto& i : informados)
        if (vazioOuZero(campo(i.coluna))) Recusa(QString::fromUtf8(i.mensagem), info, i.pagina, QString::fromLatin1(i.coluna));
    if (vazio(campo("CODIGO_NATUREZA_OPERACAO")))
        Recusa(QStringLiteral("O campo CFOP não foi informado!"), info, 0, QStringLiteral("CODIGO_NATUREZA_OPERACAO"));
    // 9
    {
        // The code must exist as an operation of type 'S'. It is cut to a whole number in the same
        // way as in the stored statement, so the code checked is the one saved: 6352.9 is looked
        // up, and written, as 6352.
        db::Query natureza(db::Data_Base());
        natureza.SQL = {QStringLiteral("SELECT 1 FROM ORBEX_MAT.NATUREZA_OPERACAO"),
                        QStringLiteral(" WHERE CODIGO_NATUREZA_OPERACAO = :cfop AND OPERACAO = 'S'")};
        // The CFOP is stored as a whole number.
        natureza.ParamByName(QStringLiteral("cfop")).SetAsFloat(std::trunc(campo("CODIGO_NATUREZA_OPERACAO").AsFloat()));
        natureza.Open();
        if (natureza.IsEmpty())
            Recusa(QStringLiteral("Natureza de Operação inexistente !"), erro, 0, QStringLiteral("CODIGO_NATUREZA_OPERACAO"));
    }
    // 10
    if (!vazio(campo("ID_VIAGEM_TRANSPORTADORA"))) {
        // Trip, driver and plate are matched in one query, so no row means that at least one of
        // them differs. A null driver also ends up here, since a comparison with null matches
        // nothing. It is a question and not a refusal: a yes keeps the bill as it is.
        db::Query viagem(db::Data_Base());
        viagem.SQL = {QStringLiteral("SELECT 1 FROM ORBEX_VEN.VIAGEM_TRANSPORTADORA"),
                      QStringLiteral(" WHERE ID_VIAGEM_TRANSPORTADORA = :viagem AND CODIGO_MOTORISTA = :motorista"),
                      QStringLiteral("   AND PLACA_VEICULO = :placa")};
        viagem.ParamByName(QStringLiteral("viagem")).SetAsFloat(campo("ID_VIAGEM_TRANSPORTADORA").AsFloat());
        viagem.ParamByName(QStringLiteral("motorista")).SetValue(campo("CODIGO_MOTORISTA").Value());
        viagem.ParamByName(QStringLiteral("placa")).SetAsString(campo("PLACA").AsString());
        viagem.Open();
        if (viagem.IsEmpty() &&
            ui::MessageDlg(QStringLiteral("Esta viagem não possui a mesma placa e motorista informados no CTRC. Deseja Continuar? "),
                           ui::MsgDlgType::Confirmation, ui::mbYesNo) != ui::mrYes)
            db::Abort();
    }
    // 11
    if (cte && !vazio(campo("CODIGO_VEICULO"))) {
        db::Query bem(db::Data_Base());
        bem.SQL = {QStringLiteral("SELECT RNTRC FROM ORBEX_FRO.EQUIPAMENTO WHERE ID_EQUIPAMENTO = :veiculo")};
        bem.ParamByName(QStringLiteral("veiculo")).SetAsFloat(campo("CODIGO_VEICULO").AsFloat());
        bem.Open();
        // Only a vehicle that is found with an empty RNTRC stops the post. There is no field to
        // lead to, because the number is kept in the vehicle's own register, so the message is
        // shown without Recusa.
        if (!bem.IsEmpty() && vazio(bem.FieldByName(QStringLiteral("RNTRC")))) {
            ui::MessageDlg(QStringLiteral("É necessário cadastrar Registro Nacional de Transportadores(RNTRC) no cadastro de Bens!"), erro,
                           ui::mbOK);
            db::Abort();
        }
    }
    // 12
    if (!categoria.isNull()) {
        db::Query cat(db::Data_Base());
        cat.SQL = {QStringLiteral("SELECT NVL(REGISTRO_70, 0) REGISTRO_70 FROM ORBEX_VEN.CATEGORIA_PEDIDO"),
                   QStringLiteral(" WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :categoria")};
        cat.ParamByName(QStringLiteral("categoria")).SetValue(categoria);
        cat.Open();
        const bool registro70 = !cat.IsEmpty() && cat.FieldByName(QStringLiteral("REGISTRO_70")).AsInteger() == 1;
        // The question appears only when the freight category is marked for record 70 and at least
        // one of the four data of the transported invoice is missing. With the four filled in, or
        // with a category not marked, the post goes on without asking.
        if (registro70 && (vazio(campo("SERIE_NF_TRANSPORTADA")) || campo("EMISSAO_NF_TRANSPORTADA").IsNull() ||
                           campo("TOTAL_NF_TRANSPORTADA").IsNull() || vazio(campo("MODELO_NF_TRANSPORTADA"))) &&
            ui::MessageDlg(QStringLiteral("A Categoria de pedido dos parâmetros de venda referente a saídas de fretes está parametrizada "
                                          "para gerar o arquivo 70 do Sintegra,e está faltando informar alguns campos referente a nota "
                                          "fiscal transportada, essas informações são necessárias para geração do Sintegra. Deseja "
                                          "Continuar? "),
                           ui::MsgDlgType::Confirmation, ui::mbYesNo) != ui::mrYes)
            db::Abort();
    }
}

// ---------------------------------------------------------------------------------
// The actions on the selected bills.

void TF_Fretes_CTRC::B_NovoClick(ui::TObject*) { AbreEditor(true); }

// The base form's handler runs first; after it, an empty or closed list has no bill to edit and
// the editor is not created.
void TF_Fretes_CTRC::B_AlteraClick(ui::TObject* Sender) {
    TF_EntryGrid2::B_AlteraClick(Sender);
    if (!Q_Fretes.Active() || Q_Fretes.IsEmpty()) return;
    AbreEditor(false);
}

// Reads the bill as it is stored now, not as the list shows it, and locks the row with FOR UPDATE.
// The lock lasts until the surrounding transaction ends, so callers open one first and do their
// change before committing; otherwise the situation just read could change in between. A bill that
// is gone leaves existe unset, and callers test it before the other members.
TF_Fretes_CTRC::FreteGravado TF_Fretes_CTRC::LeFreteGravado(const QVariant& idFrete) {
    db::Query q(db::Data_Base());
    // Documents count as existing as soon as one of the three references is filled: payable title,
    // incoming invoice or receivable title. GeraNotaTitulos uses this to avoid generating them
    // twice.
    q.SQL = {QStringLiteral("SELECT SITUACAO, SITUACAO_CTE, NVL(LIBERADO, 0) LIBERADO,"),
             QStringLiteral("       CASE WHEN SEQUENCIAL_TITULO_PAGAR IS NULL AND SEQUENCIAL_NOTA_ENTRADA IS NULL"),
             QStringLiteral("             AND SEQUENCIAL_TITULO_RECEBER IS NULL THEN 0 ELSE 1 END DOCUMENTOS"),
             QStringLiteral("  FROM ORBEX_PEC.FRETE_CTRC WHERE ID_FRETE_CTRC = :id_frete_ctrc FOR UPDATE")};
    q.ParamByName(QStringLiteral("id_frete_ctrc")).SetValue(idFrete);
    q.Open();
    FreteGravado f;
    if (q.IsEmpty()) return f;
    f.existe = true;
    f.situacao = q.FieldByName(QStringLiteral("SITUACAO")).AsString();
    f.situacao_cte = q.FieldByName(QStringLiteral("SITUACAO_CTE")).AsString();
    f.liberado = int(q.FieldByName(QStringLiteral("LIBERADO")).AsInteger());
    f.documentos = q.FieldByName(QStringLiteral("DOCUMENTOS")).AsInteger() == 1;
    return f;
}

// Runs a routine of the database package through a SELECT, so opening the query is what makes the
// change. With "CANCELA_FRETE" the function called is PKG_FRETE_CTRC__CANCELA_FRETE. The name
// becomes part of the statement and cannot be a parameter, so it has to be a constant of the code.
// The work belongs to the caller's transaction and is kept only if that one commits.
void TF_Fretes_CTRC::ChamaPacote(const QString& rotina, const QVariant& idFrete) {
    db::Query q(db::Data_Base());
    q.SQL = {QStringLiteral("SELECT ORBEX_PEC.PKG_FRETE_CTRC__%1(:id_frete_ctrc)").arg(rotina)};
    q.ParamByName(QStringLiteral("id_frete_ctrc")).SetValue(idFrete);
    q.Open();
}

void TF_Fretes_CTRC::B_ExcluiClick(ui::TObject* Sender) {
    TF_EntryGrid2::B_ExcluiClick(Sender);
    // The right is read again: it may have been taken away since the list was shown.
    forms::LeDireitos(NO_Insert, NO_Update, NO_Delete);
    if (NO_Delete) {
        EstadoBotoes();
        return;
    }
    // The keys are taken before the question is asked, so the answer applies to this list of
    // bills. Without marked rows the current one is deleted.
    std::vector<QVariant> fretes = FretesSelecionados();
    if (fretes.empty() && Q_Fretes.Active() && !Q_Fretes.IsEmpty())
        fretes.push_back(Q_Fretes.FieldByName(QStringLiteral("ID_FRETE_CTRC")).Value());
    if (fretes.empty()) return;
    if (ui::MessageDlg(QStringLiteral("Deseja excluir registro?"), ui::MsgDlgType::Confirmation, ui::mbYesNo) != ui::mrYes) return;
    // Only pending bills are deleted, each judged by its row as stored: the whole
    // selection goes in one transaction, or nothing of it.
    {
        db::Transaction transacao(db::Data_Base());
        for (const QVariant& id : fretes) {
            const FreteGravado f = LeFreteGravado(id);
            // A bill that someone else has already deleted is passed over and does not stop the
            // rest.
            if (!f.existe) continue;
            if (f.situacao != QLatin1String("P")) {
                Q_Fretes.Locate(QStringLiteral("ID_FRETE_CTRC"), id);
                ui::MessageDlg(QStringLiteral("O CTRC %1 não está pendente e não pode ser excluído! Nenhum frete foi excluído.")
                                   .arg(Q_Fretes.FieldByName(QStringLiteral("NUMERO_CTRC")).AsString()),
                               ui::MsgDlgType::Information, ui::mbOK);
                // Leaves before Commit, so the deletions already made in this transaction are not
                // kept. With three bills of which the third is printed, the first two also remain.
                db::Abort();
            }
            db::Query apaga(db::Data_Base());
            apaga.SQL = {QStringLiteral("DELETE FROM ORBEX_PEC.FRETE_CTRC WHERE ID_FRETE_CTRC = :id_frete_ctrc")};
            apaga.ParamByName(QStringLiteral("id_frete_ctrc")).SetValue(id);
            apaga.ExecSQL();
        }
        transacao.Commit();
    }
    // The audit entry is written after the commit, so a selection that was refused leaves no
    // record of a deletion.
    Log_Orbex = QStringLiteral("(Exclusão) - Fretes: %1 - Usuário: %2 - Data: %3")
                    .arg(QString::number(fretes.size()), UsuarioBanco(), dataDoServidor());
    GravaLogAuditoria(Log_Orbex, QStringLiteral("delete"), kForm);
    DBGrid1->ClearSelection();
    Reabre();
}

void TF_Fretes_CTRC::B_CancelaClick(ui::TObject*) {
    if (ui::MessageDlg(QStringLiteral("Deseja Realmente Cancelar o CTRC ???"), ui::MsgDlgType::Confirmation, ui::mbYesNo) != ui::mrYes)
        return;
    const std::vector<QVariant> fretes = FretesSelecionados();
    if (fretes.empty()) {
        ui::MessageDlg(kSemSelecao, ui::MsgDlgType::Information, ui::mbOK);
        return;
    }
    // The work and the reload of the list are handed over as two steps, so that the list is
    // refreshed after the loop and shows the situations as they are now stored.
    forms::ExecutaEDepois(
        [&] {
            // Each bill commits by itself; one already cancelled (by a second workstation) is
            // not cancelled again.
            for (const QVariant& id : fretes) {
                // A transaction for each turn of the loop means a failure on one bill does not
                // undo those before it. A bill that is skipped leaves its turn without a commit,
                // which also ends the lock taken on its row.
                db::Transaction transacao(db::Data_Base());
                const FreteGravado f = LeFreteGravado(id);
                if (!f.existe || f.situacao == QLatin1String("C")) continue;
                ChamaPacote(QStringLiteral("CANCELA_FRETE"), id);
                transacao.Commit();
            }
        },
        [this] { FiltrarTipo(); });
}

// Takes printed and cancelled bills back to pending. The selection is checked before the question
// is asked, and the bills already pending are sorted out later by their stored situation, so a
// mixed selection is accepted.
void TF_Fretes_CTRC::B_LiberaClick(ui::TObject*) {
    const std::vector<QVariant> fretes = FretesSelecionados();
    if (fretes.empty()) {
        ui::MessageDlg(kSemSelecao, ui::MsgDlgType::Information, ui::mbOK);
        return;
    }
    if (ui::MessageDlg(QStringLiteral("Deseja Voltar o Frete para a Situação Pendente ???"), ui::MsgDlgType::Confirmation,
                       ui::mbYesNo) != ui::mrYes)
        return;
    forms::ExecutaEDepois(
        [&] {
            // Each bill by its own row: a pending one has nothing to undo. The undo and the
            // return to pending go together.
            for (const QVariant& id : fretes) {
                db::Transaction transacao(db::Data_Base());
                const FreteGravado f = LeFreteGravado(id);
                if (!f.existe || f.situacao == QLatin1String("P")) continue;
                ChamaPacote(QStringLiteral("DESFAZER_NOTA"), id);
                Q_LiberaCTRC.ParamByName(QStringLiteral("id_frete_ctrc")).SetValue(id);
                Q_LiberaCTRC.ExecSQL();
                transacao.Commit();
            }
        },
        [this] { FiltrarTipo(); });
}

// ---------------------------------------------------------------------------------
// Titles and documents.

bool TF_Fretes_CTRC::Coligada(const QVariant& idFrete) {
    // The query is a member used for many bills in turn, so it is closed before the new key is set
    // and again after reading. The answer is simply whether a row came back.
    Q_Verifica_Coligada.Close();
    Q_Verifica_Coligada.ParamByName(QStringLiteral("id_frete_ctrc")).SetValue(idFrete);
    Q_Verifica_Coligada.Open();
    const bool sim = !Q_Verifica_Coligada.IsEmpty();
    Q_Verifica_Coligada.Close();
    return sim;
}

// Works like Coligada, on the query for payers outside the companies.
bool TF_Fretes_CTRC::Terceiros(const QVariant& idFrete) {
    Q_Terceiros.Close();
    Q_Terceiros.ParamByName(QStringLiteral("id_frete_ctrc")).SetValue(idFrete);
    Q_Terceiros.Open();
    const bool sim = !Q_Terceiros.IsEmpty();
    Q_Terceiros.Close();
    return sim;
}

namespace {
// Only the value 1 turns the setting on. It is read from the configuration on each call, so a
// change takes effect without reopening the screen; the loops below read it once and keep it.
bool geraTituloFrete() { return BuscaConfiguracao(QStringLiteral("gerar_titulo_frete_ctrc")).toInt() == 1; }
}  // namespace

// Tells whether the selected bills need title data. The setting alone is enough, which saves the
// two queries per bill; otherwise the search ends at the first bill that is affiliated or
// third-party.
bool TF_Fretes_CTRC::PrecisaTitulos() {
    if (geraTituloFrete()) return true;
    for (const QVariant& id : FretesSelecionados())
        if (Coligada(id) || Terceiros(id)) return true;
    return false;
}

// Asks once for the title data of the whole selection and keeps it in the form's members for
// GeraNotaTitulos. True means processing may go on, also when nothing had to be asked; false means
// the user has already been told why not. The answers are shared by the selected bills, so the
// checks look at what the selection needs as a whole.
bool TF_Fretes_CTRC::SolicitaTitulos() {
    const std::vector<QVariant> fretes = FretesSelecionados();
    const bool gera = geraTituloFrete();
    bool algumaColigada = false;
    bool algumTerceiro = false;
    bool algumaNaoColigada = false;
    bool incluiPagar = false;
    for (const QVariant& id : fretes) {
        const bool coligada = Coligada(id);
        algumaColigada = algumaColigada || coligada;
        // Both flags can be true at once: with one affiliated bill and one that is not, the
        // payable's and the receivable's requirements apply together.
        algumaNaoColigada = algumaNaoColigada || !coligada;
        algumTerceiro = algumTerceiro || Terceiros(id);
        // The nature of cargo says whether the payable title is included. It matters for
        // affiliated bills only, so the query is skipped for the others.
        if (coligada) {
            const QVariant inclui = valorDoFrete(QStringLiteral("SELECT N.INCLUI_TITULO_PAGAR FROM ORBEX_PEC.FRETE_CTRC F"
                                                                " JOIN ORBEX_PEC.NATUREZA_CARGA N ON N.ID_NATUREZA_CARGA = F.ID_NATUREZA_CARGA"
                                                                " WHERE F.ID_FRETE_CTRC = :id_frete_ctrc"),
                                                 id);
            incluiPagar = incluiPagar || inclui.toInt() == 1;
        }
    }
    // 1
    if (!algumaColigada && !gera && !algumTerceiro) return true;
    // 2
    auto* dialogo = ui::Create<TF_Fretes_CTRC_Titulo>(this);
    int resultado = ui::mrCancel;
    // The dialog is freed in the second step, so everything needed from it is copied to members in
    // the first. After this call only resultado and the members may be used.
    forms::ExecutaEDepois(
        [&] {
                dialogo->Empresa = EmpresaSelecionada();
                dialogo->IdFreteCtrc =
                    Q_Fretes.Active() && !Q_Fretes.IsEmpty() ? Q_Fretes.FieldByName(QStringLiteral("ID_FRETE_CTRC")).Value() : QVariant();
                dialogo->Coligada = algumaColigada;
                dialogo->Terceiros = algumTerceiro;
                dialogo->VencimentoPagar = vencimento_pagar;
                dialogo->VencimentoReceber = vencimento_receber;
                resultado = dialogo->ShowModal();
                if (resultado == ui::mrOk) {
                    const TituloFrete& t = dialogo->Titulo;
                    objeto_custo = t.objeto_custo;
                    observacao = t.observacao;
                    // A date the user left empty does not erase the previous one, and the same
                    // holds for the receivable's date. The other values are taken as they come,
                    // blank or not. The stored dates are offered again the next time the dialog
                    // opens.
                    if (t.vencimento_pagar.isValid()) vencimento_pagar = t.vencimento_pagar;
                    empenho_pagar = t.empenho_pagar;
                    objeto_custo_receber = t.objeto_custo_receber;
                    especie_cobranca_receber = t.especie_cobranca_receber;
                    if (t.vencimento_receber.isValid()) vencimento_receber = t.vencimento_receber;
                    observacao_receber = t.observacao_receber;
                    empenho_receber = t.empenho_receber;
                }
            },
            [dialogo] { dialogo->Free(); });
        if (resultado != ui::mrOk) {
            ui::MessageDlg(QStringLiteral("Processo Cancelado!\rO frete não será impresso."), ui::MsgDlgType::Information, ui::mbOK);
            return false;
        }
        // 3
        if (objeto_custo.trimmed().isEmpty() && algumaColigada && incluiPagar) {
            // Reached when an affiliated bill carries a nature of cargo that includes the payable
            // title, and the cost object is blank. With a nature that does not include it, the
            // blank is accepted.
            ui::MessageDlg(QStringLiteral("Objeto de custo do Titulo a Pagar/Nota Entrada não informado!\rO frete não será impresso."),
                           ui::MsgDlgType::Error, ui::mbOK);
            return false;
        }
        // 4
        if ((algumaNaoColigada || gera) && especie_cobranca_receber.trimmed().isEmpty()) {
            // The kind of collection is required as soon as one selected bill is not affiliated or
            // the setting is on. For a selection of affiliated bills with the setting off it may
            // stay blank.
            ui::MessageDlg(QStringLiteral("Dados para o Titulo a Receber não informados!\rO frete não será impresso."),
                           ui::MsgDlgType::Error, ui::mbOK);
            return false;
        }
        return true;
    }

    // Works in three passes: decide for each bill which documents it gets, check the typed codes,
    // then generate. The first two change no data, so a refusal there leaves every bill as it was.
    // The third commits bill by bill, and an error in it keeps the documents of the bills already
    // done. The selection is read from the grid again, so it must still be the one shown to
    // SolicitaTitulos.
    void TF_Fretes_CTRC::GeraNotaTitulos(int modo) {
        const std::vector<QVariant> fretes = FretesSelecionados();
        const bool gera = geraTituloFrete();
        const QDateTime agora = DataHoraServidor();
        struct Documentos {
            QVariant id;
            bool pagar = false;
            bool receber = false;
        };
        std::vector<Documentos> docs;
        // Everything is checked before the first bill gets its documents: the freight
        // supplier of each bill's company and the codes of the sides the bills use.
        for (const QVariant& id : fretes) {
            // The bill's own company decides, not the selector; that one serves only if the bill's
            // company cannot be read.
            const QVariant empresa = valorDoFrete(
                QStringLiteral("SELECT CODIGO_EMPRESA FROM ORBEX_PEC.FRETE_CTRC WHERE ID_FRETE_CTRC = :id_frete_ctrc"), id);
            Q_Parametros.Close();
            Q_Parametros.ParamByName(QStringLiteral("codigo_empresa")).SetValue(empresa.isNull() ? EmpresaSelecionada() : empresa);
            Q_Parametros.Open();
            const bool semFornecedor = Q_Parametros.IsEmpty() || Q_Parametros.FieldByName(QStringLiteral("FORNECEDOR_TITULO_FRETE")).IsNull() ||
                                       Q_Parametros.FieldByName(QStringLiteral("ID_ENTIDADE")).IsNull();
            if (semFornecedor) {
                // This loop has moved the shared Q_Parametros to the bill's company. It is put
                // back on the selected one before leaving, so the screen and its buttons do not go
                // on with another company's settings. The same call after the loop does it for the
                // normal path.
                AbreParametros();
                ui::MessageDlg(QStringLiteral("Fornecedor Nota/Título não Configurado!\rConfigure em Parâmetros Venda -> Aba Frete -> Entrada - CTRC"),
                               ui::MsgDlgType::Warning, ui::mbOK, QStringLiteral("Atenção"));
                db::Abort();
            }
            const bool coligada = Coligada(id);
            const bool terceiros = Terceiros(id);
            Documentos d;
            d.id = id;
            // With the setting on, an affiliated bill gets payable and receivable, a third-party
            // bill the receivable alone and the remaining ones the payable alone. With it off, an
            // affiliated bill gets the payable alone, a third-party bill the receivable alone and
            // the rest neither.
            d.pagar = (gera || coligada) && !terceiros;
            d.receber = (coligada && gera) || terceiros;
            docs.push_back(d);
        }
        AbreParametros();
        // Checks one typed code. Blank is accepted only when the code is optional, and a filled
        // one must consist of digits, so that the conversion in GeraNota cannot turn a mistyped
        // code into 0.
        auto confere = [](const QString& valor, const QString& nome, bool obrigatorio) {
            const QString v = valor.trimmed();
            if ((v.isEmpty() && obrigatorio) || (!v.isEmpty() && !codigoDigitos(v))) {
                ui::MessageDlg(QStringLiteral("%1 informado nos dados do título não é válido. Nenhum documento foi gerado.").arg(nome),
                               ui::MsgDlgType::Error, ui::mbOK);
                db::Abort();
            }
        };
        // Only the codes of the sides in use are checked: if no bill gets a receivable, a wrong
        // text in the receivable's fields stops nothing.
        for (const Documentos& d : docs) {
            if (d.pagar) {
                confere(empenho_pagar, QStringLiteral("A Conta do Título a Pagar"), true);
                confere(objeto_custo, QStringLiteral("O Objeto de Custo do Título a Pagar"), false);
            }
            if (d.receber) {
                confere(objeto_custo_receber, QStringLiteral("O Objeto de Custo do Título a Receber"), false);
                confere(especie_cobranca_receber, QStringLiteral("A Espécie de Cobrança do Título a Receber"), true);
                confere(empenho_receber, QStringLiteral("A Conta do Título a Receber"), false);
            }
        }
        for (const Documentos& d : docs) {
            db::Transaction transacao(db::Data_Base());
            // The row is read again under lock because time has passed since the selection, with a
            // dialog open in between. What is decided below about the situation and the documents
            // holds until this bill's commit.
            const FreteGravado f = LeFreteGravado(d.id);
            // A bill cancelled meanwhile gets nothing; mode 0 issues pending bills only and
            // mode 1 concerns unreleased ones only. A bill whose documents exist (generated
            // at its release for CT-e issue) keeps them: it is only issued.
            if (!f.existe || f.situacao == QLatin1String("C") || (modo == 0 && f.situacao != QLatin1String("P")) ||
                (modo == 1 && f.liberado == 1))
                continue;
            // This test is what makes a repeated run harmless: a bill released for issue in mode 1
            // already has its documents, and a later run in mode 0 just marks it as printed.
            if (!f.documentos) GeraNota(d.id, d.pagar, d.receber, gera, agora);
            if (modo == 0) {
                db::Query emite(db::Data_Base());
                emite.SQL = {QStringLiteral("UPDATE ORBEX_PEC.FRETE_CTRC SET SITUACAO = 'I' WHERE ID_FRETE_CTRC = :id_frete_ctrc")};
                emite.ParamByName(QStringLiteral("id_frete_ctrc")).SetValue(d.id);
                emite.ExecSQL();
            }
            transacao.Commit();
        }
    }

    // Calls the package function that creates one bill's documents, inside the caller's
    // transaction. All ten parameters are passed each time, and a side that is not wanted gets
    // zeros, an empty note and the current moment. The moment comes from the caller, so the bills
    // of one run share the same one.
    void TF_Fretes_CTRC::GeraNota(const QVariant& id, bool pagar, bool receber, bool gera, const QDateTime& agora) {
        // A blank optional code goes as null, which keeps it apart from the 0 that marks an unused
        // side. Text such as "0042" goes as the number 42. The digits were checked by
        // GeraNotaTitulos before this point.
        auto numero = [](const QString& v) { return v.trimmed().isEmpty() ? QVariant() : QVariant(v.trimmed().toLongLong()); };
        db::Query q(db::Data_Base());
        q.SQL = {QStringLiteral("SELECT ORBEX_PEC.PKG_FRETE_CTRC__GERA_NOTA(:id_frete_ctrc, :objeto_custo_pagar,"),
                 QStringLiteral("       :observacao, :vencimento_pagar, :objeto_custo_receber, :especie_cobranca_receber,"),
                 QStringLiteral("       :vencimento_receber, :observacao_receber, :empenho_receber, :empenho_pagar)")};
        auto p = [&q](const char* nome) -> db::Param& { return q.ParamByName(QString::fromLatin1(nome)); };
        p("id_frete_ctrc").SetValue(id);
        if (pagar) {
            p("objeto_custo_pagar").SetValue(numero(objeto_custo));
            p("empenho_pagar").SetValue(numero(empenho_pagar));
            // The payable takes the due date from the dialog only while the setting for freight
            // titles is on; otherwise it falls due at the moment of the run. The receivable below
            // uses the dialog's date whenever there is one.
            p("vencimento_pagar").SetAsDateTime(gera && vencimento_pagar.isValid() ? vencimento_pagar : agora);
            p("observacao").SetAsString(observacao);
        } else {
            p("objeto_custo_pagar").SetAsInteger(0);
            p("empenho_pagar").SetAsInteger(0);
            p("vencimento_pagar").SetAsDateTime(agora);
            p("observacao").SetAsString({});
        }
        if (receber) {
            p("objeto_custo_receber").SetValue(numero(objeto_custo_receber));
            p("vencimento_receber").SetAsDateTime(vencimento_receber.isValid() ? vencimento_receber : agora);
            p("especie_cobranca_receber").SetValue(numero(especie_cobranca_receber));
            p("observacao_receber").SetAsString(observacao_receber);
            p("empenho_receber").SetValue(numero(empenho_receber));
        } else {
            p("objeto_custo_receber").SetAsInteger(0);
            p("vencimento_receber").SetAsDateTime(agora);
            p("especie_cobranca_receber").SetAsInteger(0);
            p("observacao_receber").SetAsString({});
            p("empenho_receber").SetAsInteger(0);
        }
        q.Open();
    }

    // ---------------------------------------------------------------------------------
    // Release for CT-e issue and for alteration.

    void TF_Fretes_CTRC::b_liberar_emissaoClick(ui::TObject*) {
        // The action follows the caption, and so the row the list stands on, but it is carried out
        // on the whole selection. Both routines therefore check the bills one by one.
        if (b_liberar_emissao->Caption() == kLiberaAlteracao)
            LiberaAlteracao();
        else
            LiberaEmissao();
    }

    // The order of the steps matters. The transported invoices are checked for the whole selection
    // before anything is generated, and the documents come before LIBERADO is set, because
    // GeraNotaTitulos in mode 1 skips the bills already released. Set the other way round, a bill
    // would be released without its titles.
    void TF_Fretes_CTRC::LiberaEmissao() {
        std::vector<QVariant> fretes = FretesSelecionados();
        if (fretes.empty() && Q_Fretes.Active() && !Q_Fretes.IsEmpty()) {
            // The current row is marked in the grid and not just added to the local list, as the
            // deletion does. PrecisaTitulos, SolicitaTitulos and GeraNotaTitulos each read the
            // marks again and would otherwise find no bill.
            DBGrid1->SetCurrentRowSelected(true);
            fretes = FretesSelecionados();
        }
        if (fretes.empty()) {
            ui::MessageDlg(kSemSelecao, ui::MsgDlgType::Information, ui::mbOK);
            return;
        }
        // 1: every bill released must carry its transported invoices.
        for (const QVariant& id : fretes) {
            const QVariant notas = valorDoFrete(
                QStringLiteral("SELECT COUNT(1) FROM ORBEX_PEC.FRETE_CTRC_NOTA WHERE ID_FRETE_CTRC = :id_frete_ctrc"), id);
            if (notas.toInt() == 0) {
                // Moves the list to the bill without invoices, so that the user sees which one the
                // message is about.
                Q_Fretes.Locate(QStringLiteral("ID_FRETE_CTRC"), id);
                ui::MessageDlg(QStringLiteral("Não é possível liberar o CTRC para emissão, pois não há notas transportadas cadastradas!"),
                               ui::MsgDlgType::Error, ui::mbOK);
                db::Abort();
            }
        }
        // 2
        if (PrecisaTitulos()) {
            // A cancelled or incomplete dialog ends the release here, before any document is
            // generated or flag changed.
            if (!SolicitaTitulos()) db::Abort();
            GeraNotaTitulos(1);
        }
        // Each bill by its own row: one released meanwhile is not released again.
        for (const QVariant& id : fretes) {
            db::Transaction transacao(db::Data_Base());
            db::Query q(db::Data_Base());
            // The conditions are part of the update itself, so no separate reading is needed: a
            // bill that has been released or cancelled in the meantime matches no row and stays as
            // it is. SITUACAO_CTE goes back to 'D', the value a new bill starts with.
            q.SQL = {QStringLiteral("UPDATE ORBEX_PEC.FRETE_CTRC SET LIBERADO = 1, SITUACAO_CTE = 'D'"),
                     QStringLiteral(" WHERE ID_FRETE_CTRC = :id_frete_ctrc AND NVL(LIBERADO, 0) <> 1 AND NVL(SITUACAO, 'P') <> 'C'")};
            q.ParamByName(QStringLiteral("id_frete_ctrc")).SetValue(id);
            q.ExecSQL();
            transacao.Commit();
        }
        // 3
        Reabre();
    }

    // Undoes a release so that the bill can be edited: its documents are removed by the package,
    // and it becomes pending and unreleased. Unlike B_LiberaClick, it also clears LIBERADO, which
    // brings the button's caption back to the release for issue.
    void TF_Fretes_CTRC::LiberaAlteracao() {
        const std::vector<QVariant> fretes = FretesSelecionados();
        if (fretes.empty()) {
            ui::MessageDlg(kSemSelecao, ui::MsgDlgType::Information, ui::mbOK);
            return;
        }
        if (ui::MessageDlg(QStringLiteral("Deseja Liberar o Frete para alteração ???"), ui::MsgDlgType::Confirmation, ui::mbYesNo) !=
            ui::mrYes)
            return;
        forms::ExecutaEDepois(
            [&] {
            for (const QVariant& id : fretes) {
                db::Transaction transacao(db::Data_Base());
                const FreteGravado f = LeFreteGravado(id);
                if (!f.existe) continue;
                // An authorised bill stops the loop, but the bills before it have their own
                // commits and keep them. With three bills and the second one authorised, the first
                // is reopened and the other two are untouched.
                if (f.situacao_cte == QLatin1String("A")) {
                    Q_Fretes.Locate(QStringLiteral("ID_FRETE_CTRC"), id);
                    ui::MessageDlg(QStringLiteral("Não é possível Alterar o CTRC, pois o CTRC já está autorizado!"), ui::MsgDlgType::Error,
                                   ui::mbOK);
                    db::Abort();
                }
                // Runs before the update and in the same transaction, so the bill is not opened
                // for editing while its documents still stand.
                ChamaPacote(QStringLiteral("DESFAZER_NOTA"), id);
                db::Query q(db::Data_Base());
                q.SQL = {QStringLiteral("UPDATE ORBEX_PEC.FRETE_CTRC SET SITUACAO = 'P', ALTERADO = 1, LIBERADO = 0"),
                         QStringLiteral(" WHERE ID_FRETE_CTRC = :id_frete_ctrc")};
                q.ParamByName(QStringLiteral("id_frete_ctrc")).SetValue(id);
                q.ExecSQL();
                transacao.Commit();
            }
        },
        [this] { FiltrarTipo(); });
}

// ---------------------------------------------------------------------------------
// The editor.

void TF_Fretes_CTRC::AbreEditor(bool novo) {
    // Creates the editor for this one use, hands it the company and the invoicing data, and lets
    // it work directly on the list's dataset. That is why the checks above reach the editor's
    // fields and why the list must not be reloaded while a row is being edited.
    auto* editor = ui::Create<TF_Fretes_CTRC_Detalhe>(this);
    F_Fretes_CTRC_Detalhe = editor;
    const QVariant atual = !novo && Q_Fretes.Active() && !Q_Fretes.IsEmpty() ? Q_Fretes.FieldByName(QStringLiteral("ID_FRETE_CTRC")).Value()
                                                                              : QVariant();
    forms::ExecutaEDepois(
        [&] {
            // When the screen is driven from invoicing, the company comes from the caller's data
            // and not from the selector. Dates and texts that are empty are passed on as nulls, so
            // the editor can tell a value not given from a given one.
            editor->Empresa = Faturamento != 0 ? Empresa : EmpresaSelecionada();
            FaturamentoFreteCTRC& f = editor->Faturamento;
            f.Ativo = Faturamento != 0;
            f.Empresa = Empresa;
            f.Emissao = Emissao.isValid() ? QVariant(Emissao) : QVariant();
            f.Qtd_Volumes = Qtd_Volumes;
            f.Especie = Especie.isEmpty() ? QVariant() : QVariant(Especie);
            f.Peso_Fatura = Peso_Fatura;
            f.Total_Fatura = Total_Fatura;
            f.Placa = Placa.isEmpty() ? QVariant() : QVariant(Placa);
            f.Peso_Frete = Peso_Frete;
            f.Ent_Remetente = Ent_Remetente;
            f.Quem_Paga = Quem_Paga;
            f.Tipo_Preco = Tipo_Preco;
            editor->ReabreLista = [this] { FiltrarTipo(); };
            // A failed check shows the editor's page that holds the field.
            MostraCampo = [editor](int pagina, const QString& campo) {
                // The editor's own knowledge of where a field stands comes first. The page number
                // given by the check is used only if the editor does not know the field, and only
                // for the pages 0 to 2.
                if (editor->PaginaDoCampo(campo) >= 0)
                    editor->MostraCampo(campo);
                else if (pagina >= 0 && pagina < 3)
                    editor->PageControl1->SetActivePageIndex(pagina);
            };
            if (novo)
                editor->NovoRegistro(Q_Fretes);
            else
                editor->AlteraRegistro(Q_Fretes);
        },
        [&] {
            // The callback holds a pointer to the editor, so it is cleared before the editor is
            // freed; a later refusal would otherwise call into a destroyed form.
            MostraCampo = nullptr;
            if (F_Fretes_CTRC_Detalhe == editor) F_Fretes_CTRC_Detalhe = nullptr;
            editor->Free();
            // The list shows what was saved, with its joined columns.
            if (Q_Fretes.State() == db::DataSetState::Browse) {
                // Reabre returns to whatever row is current when it starts, so the edited bill is
                // made current first. After an insertion the dataset's own position is kept. If
                // the dataset is still inserting or editing, the reload is left out, since closing
                // it would drop the unfinished row.
                if (!novo && !atual.isNull()) Q_Fretes.Locate(QStringLiteral("ID_FRETE_CTRC"), atual);
                Reabre();
            }
        });
}
