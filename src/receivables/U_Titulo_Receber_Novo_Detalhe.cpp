/*
 * Builds and runs the window that shows and edits one receivable title. The title record belongs
 * to the list: Titulo() returns the query of F_Titulo_Receber_Novo, so that list must exist for as
 * long as this window is used, and edits here land directly in its record. The constructor sets
 * the SQL texts, builds the controls and then wires the events; FormCreate adds the helper windows
 * and the origin choices. FormShow loads the data by the title's CHAVE and works out which fields
 * may be written, with later steps overriding earlier ones. Changing tab loads some tabs on
 * demand, B_GravaClick saves title and remark lines together, and FormClose puts the list back in
 * order.
 */
#include "src/receivables/U_Titulo_Receber_Novo_Detalhe.h"

#include <QLocale>

#include "platform/data/Errors.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

#include "src/forms/BaseForms.h"
#include "src/forms/C_PesquisaGlobal.h"
#include "src/forms/C_PesquisaGlobal5.h"
#include "src/frame/U_ORBEX.h"
#include "src/frame/U_ORBEX_Controles.h"
#include "src/receivables/NotaSaidaServicos.h"
#include "src/receivables/ReceberComum.h"
#include "src/receivables/U_Acompanhamento_Titulo_Receber.h"
#include "src/receivables/U_DevolucaoMercadoriaAssistente.h"
#include "src/receivables/U_GerarParcelasContasReceber.h"
#include "src/receivables/U_Titulo_Receber_Novo.h"
#include "src/receivables/U_Titulo_Receber_Novo_Detalhe_Instrucao.h"
#include "src/receivables/U_Titulo_Receber_Novo_Observacao_Instrucao.h"

// Null until a window is constructed. The constructor overwrites it, so it points to the window
// built last.
TF_Titulo_Receber_Novo_Detalhe* F_Titulo_Receber_Novo_Detalhe = nullptr;

namespace {

// The control type cannot be deduced from the arguments, so callers name it, as in
// trCampo<ui::TDBDateEdit>(...). Height is fixed at 21, which the 22 pixel row spacing of the
// header counts on. The result may be dropped when nothing needs the control again, as is done for
// the write-off loss date.
template <class Edit>
Edit* trCampo(QWidget* pai, db::DataSource* fonte, const QString& nome, const QString& campo, int left, int top, int width) {
    auto* edit = new Edit(pai, nome);
    edit->SetBounds(left, top, width, 21);
    edit->SetDataSource(fonte);
    edit->SetDataField(campo);
    return edit;
}

// The default width of 23 suits the "..." lookup buttons. They sit beside their edit: an edit at
// left 110 with width 50 ends at 160, its button starts at 162, and one pixel higher because a
// button is 22 tall against the edit's 21. Buttons with a real caption pass their own width.
ui::TSpeedButton* trBotao(QWidget* pai, const QString& nome, const QString& caption, int left, int top, int width = 23) {
    auto* botao = new ui::TSpeedButton(pai, nome);
    botao->SetBounds(left, top, width, 22);
    botao->SetCaption(caption);
    return botao;
}

ui::TTabSheet* trAba(ui::TPageControl* pc, const QString& nome, const QString& caption) {
    auto* aba = new ui::TTabSheet(pc, nome);
    aba->SetCaption(caption);
    return aba;
}

// The grid starts out filling its parent and read-only; callers that stack two grids on a tab, or
// let the user type in one, change that afterwards. Field names are read as Latin-1 and captions
// as UTF-8, so a field name with accents must not come through this list. An empty list gives a
// grid without columns, which DBGridComissao uses to add its accented ones itself.
ui::TDBGrid* trGrade(QWidget* pai, const QString& nome, db::DataSource* fonte,
                     std::initializer_list<std::pair<const char*, const char*>> colunas) {
    auto* grade = new ui::TDBGrid(pai, nome);
    grade->SetAlign(ui::alClient);
    grade->SetReadOnly(true);
    grade->SetDataSource(fonte);
    for (const auto& [campo, titulo] : colunas) grade->AddColumn(QString::fromLatin1(campo), QString::fromUtf8(titulo), 90);
    return grade;
}

// Writable edits take the window colour, locked ones the button face.
template <class Edit>
void trTrava(Edit* edit, bool travado) {
    edit->SetReadOnly(travado);
    edit->SetColor(travado ? ui::clBtnFace : ui::clWindow);
}

// Disables the control altogether, where trTrava leaves it enabled and just read-only. The two
// flags are independent: unlocking with trTrava does not bring back a control that was disabled,
// so code that wants a field fully open has to set both, as HabilitaCampos(true) does.
template <class Control>
void trHabilita(Control* c, bool habilitado) {
    c->SetEnabled(habilitado);
    c->SetColor(habilitado ? ui::clWindow : ui::clBtnFace);
}

QVariant configuracao(const char* coluna) { return receivables::ConfiguracaoReceber(QString::fromLatin1(coluna)); }

}  // namespace

// The order of the calls at the end matters. CriaOutrasAbas hangs its tabs on the PageControl1
// made by CriaAbaDocumento, and LigaEventos dereferences controls from the header and the tabs, so
// it has to follow them. The SQL assignments give the queries their text; the title's key and the
// other parameters are bound later, when a title is shown.
TF_Titulo_Receber_Novo_Detalhe::TF_Titulo_Receber_Novo_Detalhe(QWidget* owner)
    : TF_DetailGrid2(owner, QStringLiteral("F_Titulo_Receber_Novo_Detalhe")) {
    F_Titulo_Receber_Novo_Detalhe = this;
    SetCaption(QStringLiteral("Detalhes do Título a Receber"));
    SetClientSize(1200, 640);

    Q_Documento.SQL = {QStringLiteral("SELECT /*PRG #4050*/ NUMERO_DOCUMENTO FROM ORBEX_FIN.V_RELACIONAMENTO_TITULO_RECEB"),
                       QStringLiteral(" WHERE SEQUENCIAL_TITULO_RECEBER = :CHAVE")};
    // NVL turns an unset option into 0, so readers can compare with 0 or 1 without a null test. A
    // company without a parameters row still gives an empty result rather than zeros, which is why
    // the readers check IsEmpty() before looking at a field.
    Q_Parametros.SQL = {QStringLiteral("SELECT /*PRG #4050*/ NVL(CODIGO_ESPECIE_COBRANCA, 0) CODIGO_ESPECIE_COBRANCA, JUROS_MORA,"),
                        QStringLiteral("       NVL(OBRIG_APROV_RECEBER_MANUAIS, 0) OBRIG_APROV_RECEBER_MANUAIS"),
                        QStringLiteral("  FROM ORBEX_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA")};
    // Not to be confused with Q_Parametros: this one returns the whole parameters row and is
    // reopened by ReabreParametros for whatever company it is given, while Q_Parametros is opened
    // by FormShow for the company the title has at that moment.
    Q_Parametro.SQL = {QStringLiteral("SELECT /*PRG #4050*/ P.* FROM ORBEX_FIN.PARAMETROS P WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA")};
    Q_ParametrosVenda.SQL = {QStringLiteral("SELECT /*PRG #4050*/ * FROM ORBEX_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA")};
    // Finds the account whose number equals the code, for the given company; if several match, the
    // lowest ID_CONTA_CONTABIL wins. The cost object is returned only when the account has exactly
    // one, since then there is nothing to choose. With three linked objects POSSUI_OBJETO_CUSTO is
    // 3, CODIGO_OBJETO_CUSTO is null, and DESCRICAO is that of the lowest code, so the description
    // alone does not prove that an object was settled.
    Q_ContaContabil.SQL = {
        QStringLiteral("SELECT /*PRG #4050*/ E.CODIGO_EMPENHO, C.POSSUI_CENTRO_CUSTO,"),
        QStringLiteral("       (SELECT COUNT(*) FROM ORBEX_FIS.CONTA_CONTABIL_OBJETO_CUSTO X WHERE X.ID_CONTA_CONTABIL = C.ID_CONTA_CONTABIL) POSSUI_OBJETO_CUSTO,"),
        QStringLiteral("       CASE WHEN (SELECT COUNT(*) FROM ORBEX_FIS.CONTA_CONTABIL_OBJETO_CUSTO X WHERE X.ID_CONTA_CONTABIL = C.ID_CONTA_CONTABIL) = 1"),
        QStringLiteral("            THEN (SELECT MAX(X.CODIGO_OBJETO_CUSTO) FROM ORBEX_FIS.CONTA_CONTABIL_OBJETO_CUSTO X"),
        QStringLiteral("                   WHERE X.ID_CONTA_CONTABIL = C.ID_CONTA_CONTABIL) END CODIGO_OBJETO_CUSTO,"),
        QStringLiteral("       C.ID_CONTA_CONTABIL CODIGO_CONTA_CONTABIL, C.CONTA,"),
        QStringLiteral("       (SELECT O.DESCRICAO FROM ORBEX_GER.OBJETO_CUSTO O JOIN ORBEX_FIS.CONTA_CONTABIL_OBJETO_CUSTO X"),
        QStringLiteral("            ON X.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO WHERE X.ID_CONTA_CONTABIL = C.ID_CONTA_CONTABIL"),
        QStringLiteral("         ORDER BY O.CODIGO_OBJETO_CUSTO LIMIT 1) DESCRICAO"),
        QStringLiteral("  FROM ORBEX_GER.EMPENHO E"),
        QStringLiteral("  JOIN ORBEX_FIS.CONTA_CONTABIL C ON C.CONTA = E.CODIGO_EMPENHO"),
        QStringLiteral(" WHERE E.CODIGO_EMPENHO = :CODIGO_EMPENHO AND ORBEX_FIN.PERTENCE_EMPRESA(C.CODIGO_EMPRESA, :CODIGO_EMPRESA)"),
        QStringLiteral(" ORDER BY C.ID_CONTA_CONTABIL LIMIT 1"),
    };
    // Lists the receipts of the title. A title written off without any receipt row gets one line
    // made from the title itself, with document 'BAI' and quotation 1; the NOT EXISTS keeps that
    // line from doubling real receipts. The columns of both halves are matched by position, so a
    // column added to one must be added at the same place in the other. FormShow takes a non-empty
    // result to mean that the title was received and then locks the currency.
    Q_Baixa.SQL = {
        QStringLiteral("SELECT /*PRG #4050*/ * FROM ("),
        QStringLiteral("  SELECT R.DATA, R.USUARIO, R.DATA_CRIACAO, R.CODIGO_TIPO_BAIXA, R.DOCUMENTO, AG.CODIGO_BANCO BANCO,"),
        QStringLiteral("         AG.NUMERO_AGENCIA AGENCIA, CC.NUMERO_CONTA CONTA, 'Aprovação' SITUACAO, I.CIFRA,"),
        QStringLiteral("         R.VALOR, R.ACRESCIMO1 + R.ACRESCIMO2 ACRESCIMOS, R.DESCONTO1 + R.DESCONTO2 DESCONTOS,"),
        QStringLiteral("         R.VALOR_LIQUIDO, R.COTACAO"),
        QStringLiteral("    FROM ORBEX_FIN.RECEBIMENTO_TITULO R"),
        QStringLiteral("    LEFT JOIN ORBEX_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = R.SEQUENCIAL_CONTA_CORRENTE"),
        QStringLiteral("    LEFT JOIN ORBEX_FIN.AGENCIA AG ON AG.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA"),
        QStringLiteral("    LEFT JOIN ORBEX_FIN.INDICE I ON I.CODIGO_INDICE = R.CODIGO_INDICE"),
        QStringLiteral("   WHERE R.SEQUENCIAL_TITULO_RECEBER = :CHAVE"),
        QStringLiteral("  UNION ALL"),
        QStringLiteral("  SELECT T.DATA_BAIXA, T.USUARIO_BAIXA, T.DATA_BAIXA, T.CODIGO_TIPO_BAIXA, 'BAI', NULL, NULL, NULL, 'Aprovação',"),
        QStringLiteral("         I.CIFRA, T.VALOR, 0, 0, T.VALOR_RECEBIDO, 1"),
        QStringLiteral("    FROM ORBEX_FIN.TITULO_RECEBER T"),
        QStringLiteral("    LEFT JOIN ORBEX_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE"),
        QStringLiteral("   WHERE T.SEQUENCIAL_TITULO_RECEBER = :CHAVE AND T.DATA_BAIXA IS NOT NULL"),
        QStringLiteral("     AND NOT EXISTS (SELECT 1 FROM ORBEX_FIN.RECEBIMENTO_TITULO X WHERE X.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER)"),
        QStringLiteral("  ) B"),
        QStringLiteral(" /* Clausula ORDER BY */ ORDER BY B.DATA, B.BANCO"),
    };
    // Adds up the net receipts by currency. A receipt without a currency counts as national:
    // receipts of 100 with none, 50 in the national currency and 30 in the first foreign one give
    // 150 in VALOR_LIQUIDO_N and 30 in VALOR_LIQUIDO_E1. A null currency parameter matches
    // nothing, so its sum stays 0. Because of the GROUP BY, a title without receipts returns no
    // row at all instead of a row of nulls, hence the IsEmpty() test in PageControl1Change.
    Q_Resumo.SQL = {
        QStringLiteral("SELECT /*PRG #4050*/ SUM(CASE WHEN NVL(R.CODIGO_INDICE, CFG.MOEDA_NACIONAL) = CFG.MOEDA_NACIONAL THEN R.VALOR_LIQUIDO ELSE 0 END) VALOR_LIQUIDO_N,"),
        QStringLiteral("       SUM(CASE WHEN R.CODIGO_INDICE = :moeda_internacional1 THEN R.VALOR_LIQUIDO ELSE 0 END) VALOR_LIQUIDO_E1,"),
        QStringLiteral("       SUM(CASE WHEN R.CODIGO_INDICE = :moeda_internacional2 THEN R.VALOR_LIQUIDO ELSE 0 END) VALOR_LIQUIDO_E2,"),
        QStringLiteral("       SUM(CASE WHEN NVL(R.CODIGO_INDICE, CFG.MOEDA_NACIONAL) = CFG.MOEDA_NACIONAL THEN R.VALOR_LIQUIDO ELSE 0 END) VALOR_LIQUIDO_DOLAR"),
        QStringLiteral("  FROM ORBEX_FIN.RECEBIMENTO_TITULO R"),
        QStringLiteral("  LEFT JOIN (SELECT MAX(MOEDA_NACIONAL) MOEDA_NACIONAL, MAX(CONTA_MOEDA_INTERNACIONAL) CONTA_MOEDA_INTERNACIONAL"),
        QStringLiteral("               FROM ORBEX.CONFIG_ORBEX) CFG ON 1 = 1"),
        QStringLiteral(" WHERE R.SEQUENCIAL_TITULO_RECEBER = :CHAVE"),
        QStringLiteral(" GROUP BY CFG.CONTA_MOEDA_INTERNACIONAL"),
    };
    // Finds the foreign currencies the title was received in: the lowest and the highest code that
    // differ from the national one. Receipts in currencies 2 and 5 give 2 and 5; with no foreign
    // receipt both are null. The outer query is an aggregate, so it returns one row even from an
    // empty configuration table, and readers use its fields without testing for an empty result.
    Q_ConfigOrbex.SQL = {
        QStringLiteral("SELECT /*PRG #4050*/ NVL(MAX(C.CONTA_MOEDA_INTERNACIONAL), 0) CONTA_MOEDA_INTERNACIONAL,"),
        QStringLiteral("       (SELECT MIN(R.CODIGO_INDICE) FROM ORBEX_FIN.RECEBIMENTO_TITULO R WHERE R.SEQUENCIAL_TITULO_RECEBER = :CHAVE"),
        QStringLiteral("           AND R.CODIGO_INDICE <> MAX(C.MOEDA_NACIONAL)) MOEDA_INTERNACIONAL1,"),
        QStringLiteral("       (SELECT MAX(R.CODIGO_INDICE) FROM ORBEX_FIN.RECEBIMENTO_TITULO R WHERE R.SEQUENCIAL_TITULO_RECEBER = :CHAVE"),
        QStringLiteral("           AND R.CODIGO_INDICE <> MAX(C.MOEDA_NACIONAL)) MOEDA_INTERNACIONAL2"),
        QStringLiteral("  FROM ORBEX.CONFIG_ORBEX C"),
    };
    // The bordereau of the title, only while the title stands in a known portfolio.
    Q_Bordero.SQL = {
        QStringLiteral("SELECT /*PRG #4050*/ BO.SEQUENCIAL_BORDERO, CC.SEQUENCIAL_AGENCIA, BO.CODIGO_BANCO,"),
        QStringLiteral("       BO.CODIGO_BANCO || ' - ' || B.NOME NOME_BANCO, BO.CODIGO_EMPRESA_COLIGADA, BO.CODIGO_FACTORING,"),
        QStringLiteral("       CB.ID_CARTEIRA_COBRANCA || ' - ' || CB.DESCRICAO CARTEIRA, BO.CODIGO_EMPRESA, NVL(BO.TAXA, 0) TAXA, BO.DATA,"),
        QStringLiteral("       NVL(BO.CUSTO_REGISTRO, 0) CUSTO_REGISTRO, BO.CODIGO_REPRESENTANTE,"),
        QStringLiteral("       (SELECT COUNT(*) FROM ORBEX_FIN.TITULO_RECEBER X WHERE X.SEQUENCIAL_BORDERO = BO.SEQUENCIAL_BORDERO) QTD_TITULOS,"),
        QStringLiteral("       CASE WHEN AG.SEQUENCIAL_AGENCIA IS NULL THEN NULL"),
        QStringLiteral("            ELSE 'Agência: ' || AG.CODIGO_AGENCIA || ' ' || CC.NOME END CONTA_CORRENTE,"),
        QStringLiteral("       CASE WHEN PF.ID_PRODUTO_FINANCEIRO IS NULL THEN NULL"),
        QStringLiteral("            ELSE PF.ID_PRODUTO_FINANCEIRO || ' - ' || PF.DESCRICAO END PRODUTO_FINANCEIRO,"),
        QStringLiteral("       0 VALOR_TAXA_BANCO, NVL(BO.VALOR_BRUTO, 0) VALOR_BRUTO, NVL(BO.JUROS, 0) VALOR_JUROS, NVL(BO.TARIFA, 0) VALOR_TARIFA,"),
        QStringLiteral("       NVL(BO.RECOMPRA, 0) RECOMPRA, NVL(BO.OUTRAS_TAXAS, 0) OUTRAS_TAXAS, NVL(BO.VALOR_LIQUIDO, 0) VALOR_LIQUIDO,"),
        QStringLiteral("       CASE WHEN F.CODIGO_FACTORING IS NULL THEN NULL ELSE F.CODIGO_FACTORING || ' - ' || F.RAZAO_SOCIAL END FACTORING"),
        QStringLiteral("  FROM ORBEX_FIN.BORDERO BO"),
        QStringLiteral("  JOIN ORBEX_FIN.CARTEIRA_COBRANCA CB ON CB.ID_CARTEIRA_COBRANCA = ORBEX_FIN.CARTEIRA_ATUAL(:SEQUENCIAL_TITULO_RECEBER)"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.BANCO B ON B.CODIGO_BANCO = BO.CODIGO_BANCO"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = BO.SEQUENCIAL_CONTA_CORRENTE"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.AGENCIA AG ON AG.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.PRODUTO_FINANCEIRO PF ON PF.ID_PRODUTO_FINANCEIRO = BO.ID_PRODUTO_FINANCEIRO"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.FACTORING F ON F.CODIGO_FACTORING = BO.CODIGO_FACTORING"),
        QStringLiteral(" WHERE BO.SEQUENCIAL_BORDERO = :SEQUENCIAL"),
    };
    // Newest slip first; the id settles the order of slips created at the same moment. An ORIGEM
    // other than 'A', null included, is shown as "Manual".
    qryTituloReceberBoleto.SQL = {
        QStringLiteral("SELECT /*PRG #4050*/ B.ID_TITULO_RECEBER_BOLETO, B.SEQUENCIAL_TITULO_RECEBER, B.BOLETO_IMPRESSO, B.NOME_ARQUIVO,"),
        QStringLiteral("       B.USUARIO_CRIACAO, B.DATA_CRIACAO, B.ORIGEM, B.VALOR_BOLETO, B.JUSTIFICATIVA,"),
        QStringLiteral("       CASE WHEN B.ORIGEM = 'A' THEN 'Faturamento' ELSE 'Manual' END DESCRICAO_ORIGEM"),
        QStringLiteral("  FROM ORBEX_FIN.TITULO_RECEBER_BOLETO B"),
        QStringLiteral(" WHERE B.SEQUENCIAL_TITULO_RECEBER = :CHAVE ORDER BY B.DATA_CRIACAO DESC, B.ID_TITULO_RECEBER_BOLETO DESC"),
    };
    // The remark lines keep day, invoice number, series and value in the table's four
    // generic columns.
    Q_Observacao.SQL = {
        QStringLiteral("SELECT /*PRG #4050*/ O.ID_TITULO_RECEBER_OBSERVACAO, O.SEQUENCIAL_TITULO_RECEBER, O.OBSERVACAO1 DIA,"),
        QStringLiteral("       O.OBSERVACAO2 N_NOTA, O.OBSERVACAO3 SERIE, O.OBSERVACAO4 VALOR"),
        QStringLiteral("  FROM ORBEX_FIN.TITULO_RECEBER_OBSERVACAO O"),
        QStringLiteral(" WHERE O.SEQUENCIAL_TITULO_RECEBER = :CHAVE /* Clausula ORDER BY */ ORDER BY O.OBSERVACAO1")};
    // Posting a remark line keeps it in memory only. It reaches the table when B_GravaClick calls
    // ApplyUpdates, inside the transaction of the title, and the pending changes are dropped by
    // CommitUpdates once the title itself has been saved.
    Q_Observacao.CachedUpdates = true;
    Q_Observacao.UpdateObject = &Upd_Observacao;
    // The parameters carry the aliases of the select above, not the table's column names: DIA
    // feeds OBSERVACAO1, N_NOTA feeds OBSERVACAO2, and so on. Renaming an alias in the select
    // means renaming it here and in the update as well.
    Upd_Observacao.InsertSQL = {
        QStringLiteral("INSERT INTO ORBEX_FIN.TITULO_RECEBER_OBSERVACAO (ID_TITULO_RECEBER_OBSERVACAO, SEQUENCIAL_TITULO_RECEBER, OBSERVACAO1,"),
        QStringLiteral("       OBSERVACAO2, OBSERVACAO3, OBSERVACAO4)"),
        QStringLiteral("VALUES (:ID_TITULO_RECEBER_OBSERVACAO, :SEQUENCIAL_TITULO_RECEBER, :DIA, :N_NOTA, :SERIE, :VALOR)")};
    // The OLD_ prefix binds the key as it was before the change, so the statement finds the stored
    // row whatever happened to the line in the meantime.
    Upd_Observacao.ModifySQL = {
        QStringLiteral("UPDATE ORBEX_FIN.TITULO_RECEBER_OBSERVACAO SET OBSERVACAO1 = :DIA, OBSERVACAO2 = :N_NOTA, OBSERVACAO3 = :SERIE,"),
        QStringLiteral("       OBSERVACAO4 = :VALOR WHERE ID_TITULO_RECEBER_OBSERVACAO = :OLD_ID_TITULO_RECEBER_OBSERVACAO")};
    Upd_Observacao.DeleteSQL = {QStringLiteral(
        "DELETE FROM ORBEX_FIN.TITULO_RECEBER_OBSERVACAO WHERE ID_TITULO_RECEBER_OBSERVACAO = :OLD_ID_TITULO_RECEBER_OBSERVACAO")};
    // A line without day or value is no line: it goes again as soon as it is posted.
    Q_Observacao.AfterPost = [this](db::DataSet& d) {
        if (d.FieldByName(QStringLiteral("DIA")).IsNull() || d.FieldByName(QStringLiteral("VALOR")).IsNull()) d.Delete();
    };
    // The line takes its key when it is started, so a line added and then changed or
    // deleted before the title is read again is written by the key it was stored with.
    Q_Observacao.AfterInsert = [this](db::DataSet& d) {
        d.FieldByName(QStringLiteral("ID_TITULO_RECEBER_OBSERVACAO"))
            .SetAsFloat(ProximaSequencia(QStringLiteral("orbex_fin.sq_titulo_receber_observacao")));
        // Ties the line to the title on screen at the moment the line is started, so the title
        // must already have its CHAVE by then.
        d.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).SetValue(Titulo().FieldByName(QStringLiteral("CHAVE")).Value());
    };
    // The first 200 characters go to the grid under their own name, while the full text travels
    // along in COMENTARIO for showing and editing. The latest occurrence comes first, with the id
    // deciding between equal times.
    Q_Comentario.SQL = {
        QStringLiteral("SELECT /*PRG #4050*/ C.DATA_OCORRENCIA, C.DATA_PROX_OCORRENCIA, SUBSTR(C.COMENTARIO, 1, 200) COMENTARIO_RESUMIDO,"),
        QStringLiteral("       C.COMENTARIO, C.USUARIO, C.ID_COMENTARIO_TITULO_RECEBER, C.SEQUENCIAL_TITULO_RECEBER,"),
        QStringLiteral("       C.ID_OCORRENCIA_TITULO_RECEBER, C.SEQUENCIAL_CHEQUE_PRE"),
        QStringLiteral("  FROM ORBEX_FIN.COMENTARIO_TITULO_RECEBER C WHERE C.SEQUENCIAL_TITULO_RECEBER = :CHAVE"),
        QStringLiteral(" ORDER BY C.DATA_OCORRENCIA DESC, C.ID_COMENTARIO_TITULO_RECEBER DESC"),
    };
    Q_Comentario.CachedUpdates = true;
    Q_Comentario.UpdateObject = &Upd_Comentario;
    // Date and user fall back to the server's clock, without fractions of a second, and to the
    // upper-case session user when they arrive null. The casts give the parameters a definite
    // type, which the database cannot work out from a null alone. AfterInsert below normally fills
    // both already, so these defaults serve rows where they were left blank.
    Upd_Comentario.InsertSQL = {
        QStringLiteral("INSERT INTO ORBEX_FIN.COMENTARIO_TITULO_RECEBER (ID_COMENTARIO_TITULO_RECEBER, SEQUENCIAL_TITULO_RECEBER,"),
        QStringLiteral("       ID_OCORRENCIA_TITULO_RECEBER, SEQUENCIAL_CHEQUE_PRE, DATA_OCORRENCIA, DATA_PROX_OCORRENCIA, COMENTARIO, USUARIO)"),
        QStringLiteral("VALUES (:ID_COMENTARIO_TITULO_RECEBER, :SEQUENCIAL_TITULO_RECEBER, :ID_OCORRENCIA_TITULO_RECEBER, :SEQUENCIAL_CHEQUE_PRE,"),
        QStringLiteral("        NVL(CAST(:DATA_OCORRENCIA AS TIMESTAMP), LOCALTIMESTAMP(0)), :DATA_PROX_OCORRENCIA, :COMENTARIO,"),
        QStringLiteral("        NVL(CAST(:USUARIO AS VARCHAR), UPPER(SESSION_USER::TEXT)))"),
    };
    // A change touches only the next follow-up date and the text. The occurrence date, the user
    // and the occurrence kind stay as first written, so editing them in the dataset would have no
    // effect on the table.
    Upd_Comentario.ModifySQL = {
        QStringLiteral("UPDATE ORBEX_FIN.COMENTARIO_TITULO_RECEBER SET DATA_PROX_OCORRENCIA = :DATA_PROX_OCORRENCIA, COMENTARIO = :COMENTARIO"),
        QStringLiteral(" WHERE ID_COMENTARIO_TITULO_RECEBER = :OLD_ID_COMENTARIO_TITULO_RECEBER")};
    Upd_Comentario.DeleteSQL = {QStringLiteral(
        "DELETE FROM ORBEX_FIN.COMENTARIO_TITULO_RECEBER WHERE ID_COMENTARIO_TITULO_RECEBER = :OLD_ID_COMENTARIO_TITULO_RECEBER")};
    // The key comes from the sequence when the comment is started, as for the remark lines, so a
    // number taken for a comment that is then given up is simply skipped. The date here is from
    // this computer's clock, not the server's.
    Q_Comentario.AfterInsert = [this](db::DataSet& d) {
        d.FieldByName(QStringLiteral("ID_COMENTARIO_TITULO_RECEBER"))
            .SetAsFloat(ProximaSequencia(QStringLiteral("ORBEX_FIN.SQ_COMENTARIO_TITULO_RECEBER")));
        d.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).SetValue(Titulo().FieldByName(QStringLiteral("CHAVE")).Value());
        d.FieldByName(QStringLiteral("DATA_OCORRENCIA")).SetAsDateTime(QDateTime::currentDateTime());
        d.FieldByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco());
    };
    // A title can be the source of one conversion and the result of another, so both sides are
    // searched, and UNION removes a conversion found on both. The ascending order matters to
    // AbreConversao, which treats the last row, the highest number, as the latest conversion.
    Q_Conversao.SQL = {
        QStringLiteral("SELECT /*PRG #4050*/ I.SEQUENCIAL_CONVERSAO FROM ORBEX_FIN.ITEM_CONVERSAO_RECEBER I WHERE I.SEQUENCIAL_TITULO_ORIGEM = :CHAVE"),
        QStringLiteral(" UNION SELECT I.SEQUENCIAL_CONVERSAO FROM ORBEX_FIN.ITEM_CONVERSAO_RECEBER I WHERE I.SEQUENCIAL_TITULO_DESTINO = :CHAVE"),
        QStringLiteral(" ORDER BY 1"),
    };
    // Takes no parameter: the conversions to show are read from the rows stored under key 50 in
    // ORBEX.CLAUSULA_IN. AbreConversao has to clear and fill that key before this query is opened,
    // otherwise it shows the sources of whichever title filled it last.
    Q_Origem.SQL = {
        QStringLiteral("SELECT /*PRG #4050*/ T.CODIGO_EMPRESA, T.SEQUENCIAL_TITULO_RECEBER CHAVE, I.DESCRICAO DESCRICAO_INDICE, I.MASCARA,"),
        QStringLiteral("       E.CODIGO_ESPECIE, T.NUMERO_TITULO, T.DATA_VENCIMENTO, T.VALOR, T.CODIGO_EMPENHO, T.CODIGO_REPRESENTANTE,"),
        QStringLiteral("       T.CODIGO_REPRESENTANTE_BAIXA, T.ID_ESPECIE_COBRANCA, T.CODIGO_BANCO"),
        QStringLiteral("  FROM ORBEX_FIN.ITEM_CONVERSAO_RECEBER IC"),
        QStringLiteral("  JOIN ORBEX_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = IC.SEQUENCIAL_TITULO_ORIGEM"),
        QStringLiteral("  JOIN ORBEX_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO"),
        QStringLiteral("  JOIN ORBEX_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE"),
        QStringLiteral(" WHERE IC.SEQUENCIAL_CONVERSAO IN (SELECT C.NUMERO FROM ORBEX.CLAUSULA_IN C WHERE C.CHAVE = 50)"),
    };
    // Shows the results of a single conversion. The inner join to the title drops conversion items
    // that have no destination, while the left joins keep a destination title that lacks a kind or
    // a currency.
    Q_Destino.SQL = {
        QStringLiteral("SELECT /*PRG #4050*/ T.CODIGO_EMPRESA, T.SEQUENCIAL_TITULO_RECEBER CHAVE, I.MASCARA, E.CODIGO_ESPECIE,"),
        QStringLiteral("       T.NUMERO_TITULO, T.DATA_VENCIMENTO, T.VALOR"),
        QStringLiteral("  FROM ORBEX_FIN.ITEM_CONVERSAO_RECEBER IC"),
        QStringLiteral("  JOIN ORBEX_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = IC.SEQUENCIAL_TITULO_DESTINO"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE"),
        QStringLiteral(" WHERE IC.SEQUENCIAL_CONVERSAO = :SEQUENCIAL_CONVERSAO"),
    };
    // The view names its columns with captions, accents and blanks included, so they must be
    // quoted and spelled exactly; the added name column follows the same style. The left join
    // keeps commission lines whose agent is not on file.
    Q_Comissao.SQL = {
        QStringLiteral("SELECT /*PRG #4050*/ V.*, R.NOME \"Razão Social\""),
        QStringLiteral("  FROM ORBEX_FIN.V_TITULO_CONTA_CORRENTE_AGENTE V"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = V.\"Agente\""),
        QStringLiteral(" WHERE V.SEQUENCIAL_TITULO_RECEBER = :CHAVE"),
        QStringLiteral(" ORDER BY V.\"Conta Corrente Agente\""),
    };
    // The titles a conversion of this one took its agents' commission to: the
    // conversion's write-off type (that of the title's receipt by it) moves it.
    Q_Comissao_Transferida.SQL = {
        QStringLiteral("SELECT /*PRG #4050*/ DISTINCT T.NUMERO_TITULO, T.SEQUENCIAL_TITULO_RECEBER"),
        QStringLiteral("  FROM ORBEX_FIN.ITEM_CONVERSAO_RECEBER O"),
        QStringLiteral("  JOIN ORBEX_FIN.RECEBIMENTO_FATURA F ON F.SEQUENCIAL_CONVERSAO = O.SEQUENCIAL_CONVERSAO"),
        QStringLiteral("                                     AND F.SEQUENCIAL_TITULO_RECEBER = O.SEQUENCIAL_TITULO_ORIGEM"),
        QStringLiteral("  JOIN ORBEX_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = F.CODIGO_TIPO_BAIXA"),
        QStringLiteral("  JOIN ORBEX_FIN.ITEM_CONVERSAO_RECEBER D ON D.SEQUENCIAL_CONVERSAO = O.SEQUENCIAL_CONVERSAO"),
        QStringLiteral("  JOIN ORBEX_FIN.V_TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = D.SEQUENCIAL_TITULO_DESTINO"),
        QStringLiteral(" WHERE O.SEQUENCIAL_TITULO_ORIGEM = :P_SEQUENCIAL_TITULO_ORIGEM AND TB.GERAR_ESTORNO_COMISSAO = 2"),
        QStringLiteral("   AND D.SEQUENCIAL_TITULO_DESTINO IS NOT NULL AND D.SEQUENCIAL_TITULO_DESTINO <> :P_SEQUENCIAL_TITULO_ORIGEM"),
        QStringLiteral(" ORDER BY T.SEQUENCIAL_TITULO_RECEBER"),
    };
    Q_HistCancelamentoBaixa.SQL = {
        QStringLiteral("SELECT /*PRG #4050*/ V.DATA_CANCELAMENTO, V.USUARIO, V.DATA_BAIXA, V.VALOR FROM ORBEX_FIN.V_CANCELAMENTO_TIT_RECEBER V"),
        QStringLiteral(" WHERE V.SEQUENCIAL_TITULO_RECEBER = :CHAVE ORDER BY V.DATA_CANCELAMENTO"),
    };
    // Hooked before anything is opened, so the number formats are set again at every opening of
    // the summary, including the reopening for another title.
    Q_Resumo.AfterOpen = [this](db::DataSet& d) { Q_ResumoAfterOpen(d); };

    // The header comes first and the events last. CriaAbaDocumento must precede CriaOutrasAbas
    // because it creates the page control, and FirstTabField can be set only once CriaCabecalho
    // has made DBEdit11.
    CriaCabecalho();
    CriaAbaDocumento();
    CriaOutrasAbas();
    CriaPaineisMoeda();
    PreparaAbas();
    PreparaAbasBoleto();
    LigaEventos();
    FirstTabField = DBEdit11;
}

// Lays out the header by fixed coordinates, in rows 22 pixels apart (4, 26, 48, 70 and so on). A
// usual row is label, edit at 110, lookup button right after it and the description as bound text.
// A new row must keep that spacing, fit in the panel height of 250 and stay clear of the group
// boxes that start at 520.
void TF_Titulo_Receber_Novo_Detalhe::CriaCabecalho() {
    db::DataSource* ds = &DS_Titulo_Receber;
    Panel1 = new ui::TPanel(this, QStringLiteral("Panel1"));
    Panel1->SetAlign(ui::alTop);
    Panel1->SetHeight(250);
    Panel1->SetCaption({});
    QWidget* p = Panel1->ClientWidget();
    // The label's name is made from its top, so the row at 26 is named Label_26. Two rows with the
    // same top would therefore get the same name. The text sits 2 pixels lower to line up with the
    // edit beside it.
    auto linha = [&](const char* rotulo, int top) { return forms::CriaRotulo(p, QStringLiteral("Label_%1").arg(top), QString::fromUtf8(rotulo), 8, top + 2); };
    auto texto = [&](const QString& nome, const QString& campo, int left, int top, int width) {
        ui::TDBText* t = forms::CriaDBTexto(p, nome, campo, left, top + 3, width);
        t->SetDataSource(ds);
        return t;
    };
    linha("Chave", 4);
    DBText_Chave = texto(QStringLiteral("DBText_Chave"), QStringLiteral("CHAVE"), 110, 2, 90);
    linha("Local", 26);
    DBEdit11 = trCampo<ui::TDBEdit>(p, ds, QStringLiteral("DBEdit11"), QStringLiteral("CODIGO_EMPRESA_LOCAL"), 110, 26, 50);
    b_Local = trBotao(p, QStringLiteral("b_Local"), QStringLiteral("..."), 162, 25);
    texto(QStringLiteral("DBText_Local"), QStringLiteral("RAZAO_SOCIAL_EMPRESA_ORIGEM"), 190, 26, 300);
    linha("Empresa", 48);
    DBEdit30 = trCampo<ui::TDBEdit>(p, ds, QStringLiteral("DBEdit30"), QStringLiteral("CODIGO_EMPRESA"), 110, 48, 50);
    b_empresa = trBotao(p, QStringLiteral("b_empresa"), QStringLiteral("..."), 162, 47);
    texto(QStringLiteral("DBText_Empresa"), QStringLiteral("RAZAO_SOCIAL_EMPRESA"), 190, 48, 300);
    linha("Espécie", 70);
    DBEdit12 = trCampo<ui::TDBEdit>(p, ds, QStringLiteral("DBEdit12"), QStringLiteral("CODIGO_ESPECIE"), 110, 70, 50);
    B_Especie = trBotao(p, QStringLiteral("B_Especie"), QStringLiteral("..."), 162, 69);
    texto(QStringLiteral("DBText_Especie"), QStringLiteral("DESCRICAO_ESPECIE_TITULO"), 190, 70, 150);
    forms::CriaRotulo(p, QStringLiteral("Label_Numero"), QStringLiteral("Número"), 350, 72);
    DBEdit1 = trCampo<ui::TDBEdit>(p, ds, QStringLiteral("DBEdit1"), QStringLiteral("NUMERO_TITULO"), 400, 70, 100);
    linha("Cliente", 92);
    DBEdit2 = trCampo<ui::TDBEdit>(p, ds, QStringLiteral("DBEdit2"), QStringLiteral("CODIGO_CLIENTE"), 110, 92, 50);
    b_cliente = trBotao(p, QStringLiteral("b_cliente"), QStringLiteral("..."), 162, 91);
    texto(QStringLiteral("DBText_Cliente"), QStringLiteral("RAZAO_SOCIAL_CLIENTE"), 190, 92, 300);
    LabelCNPJ = forms::CriaRotulo(p, QStringLiteral("LabelCNPJ"), QString(), 500, 95);
    linha("Emitente", 114);
    DBEdit14 = trCampo<ui::TDBEdit>(p, ds, QStringLiteral("DBEdit14"), QStringLiteral("CODIGO_CLIENTE_EMITENTE"), 110, 114, 50);
    b_emitente = trBotao(p, QStringLiteral("b_emitente"), QStringLiteral("..."), 162, 113);
    texto(QStringLiteral("DBText_Emitente"), QStringLiteral("EMITENTE"), 190, 114, 300);
    linha("Agente", 136);
    DBEdit16 = trCampo<ui::TDBEdit>(p, ds, QStringLiteral("DBEdit16"), QStringLiteral("CODIGO_REPRESENTANTE"), 110, 136, 50);
    b_representante = trBotao(p, QStringLiteral("b_representante"), QStringLiteral("..."), 162, 135);
    texto(QStringLiteral("DBText_Agente"), QStringLiteral("RAZAO_SOCIAL_REPRESENTANTE"), 190, 136, 300);
    LabelEmpenho = forms::CriaRotulo(p, QStringLiteral("LabelEmpenho"), QStringLiteral("Empenho"), 8, 160);
    DBEdit3 = trCampo<ui::TDBEdit>(p, ds, QStringLiteral("DBEdit3"), QStringLiteral("CODIGO_EMPENHO"), 110, 158, 70);
    b_empenho = trBotao(p, QStringLiteral("b_empenho"), QStringLiteral("..."), 182, 157);
    texto(QStringLiteral("DBText_Empenho"), QStringLiteral("DESCRICAO_EMPENHO"), 210, 158, 280);
    LabelObjetoCusto = forms::CriaRotulo(p, QStringLiteral("LabelObjetoCusto"), QStringLiteral("Objeto Custo"), 500, 160);
    DBEdit15 = trCampo<ui::TDBEdit>(p, ds, QStringLiteral("DBEdit15"), QStringLiteral("CODIGO_OBJETO_CUSTO"), 580, 158, 60);
    b_objeto_custo = trBotao(p, QStringLiteral("b_objeto_custo"), QStringLiteral("..."), 642, 157);
    DBTextObjetoCusto = texto(QStringLiteral("DBTextObjetoCusto"), QStringLiteral("DESCRICAO_OBJETO_CUSTO"), 668, 158, 220);
    // The cost object's label, edit, button and description form one unit and start hidden.
    // Whoever shows or hides one of them has to treat the other three the same way.
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{LabelObjetoCusto, DBEdit15, b_objeto_custo, DBTextObjetoCusto}) c->SetVisible(false);
    linha("Espécie Cobrança", 180);
    DBEdit8 = trCampo<ui::TDBEdit>(p, ds, QStringLiteral("DBEdit8"), QStringLiteral("ID_ESPECIE_COBRANCA"), 110, 180, 50);
    b_Especie_Cobranca = trBotao(p, QStringLiteral("b_Especie_Cobranca"), QStringLiteral("..."), 162, 179);
    texto(QStringLiteral("DBText_EspecieCobranca"), QStringLiteral("DESCRICAO_ESPECIE_COBRANCA"), 190, 180, 300);
    linha("Banco", 202);
    DBEdit27 = trCampo<ui::TDBEdit>(p, ds, QStringLiteral("DBEdit27"), QStringLiteral("CODIGO_BANCO"), 110, 202, 50);
    b_banco = trBotao(p, QStringLiteral("b_banco"), QStringLiteral("..."), 162, 201);
    texto(QStringLiteral("DBText_Banco"), QStringLiteral("NOME_BANCO"), 190, 202, 200);
    LabelConta = forms::CriaRotulo(p, QStringLiteral("LabelConta"), QStringLiteral("Conta Corrente"), 400, 204);
    DBEdit17 = trCampo<ui::TDBEdit>(p, ds, QStringLiteral("DBEdit17"), QStringLiteral("NUMERO_CONTA"), 490, 202, 80);
    b_conta_corrente = trBotao(p, QStringLiteral("b_conta_corrente"), QStringLiteral("..."), 572, 201);
    DBTextConta = texto(QStringLiteral("DBTextConta"), QStringLiteral("NOME_CONTA_CORRENTE"), 600, 202, 160);
    LabelDocumentoOrigem = forms::CriaRotulo(p, QStringLiteral("LabelDocumentoOrigem"), QStringLiteral("Documento Origem"), 8, 228);
    LabelNumeroDocumento = forms::CriaRotulo(p, QStringLiteral("LabelNumeroDocumento"), QString(), 110, 228);
    LabelDocumentoOrigem->SetVisible(false);
    LabelNumeroDocumento->SetVisible(false);

    // Created without choices. FormCreate supplies captions and stored values together, because
    // the configuration decides how many there are.
    AdrockDBRadioGroup1 = new ui::TDBRadioGroup(p, QStringLiteral("AdrockDBRadioGroup1"));
    AdrockDBRadioGroup1->SetBounds(770, 2, 120, 160);
    AdrockDBRadioGroup1->SetCaption(QStringLiteral("Origem"));
    AdrockDBRadioGroup1->SetDataSource(ds);
    AdrockDBRadioGroup1->SetDataField(QStringLiteral("ORIGEM"));
    auto* usuarios = new ui::TGroupBox(p, QStringLiteral("GroupBoxUsuarios"));
    usuarios->SetBounds(520, 2, 240, 66);
    // Below the group's caption.
    usuarios->SetCaption(QStringLiteral("Usuários"));
    forms::CriaRotulo(usuarios->ClientWidget(), QStringLiteral("Label_Criacao"), QStringLiteral("Criação"), 6, 18);
    LabelUsuarioCriacao = forms::CriaRotulo(usuarios->ClientWidget(), QStringLiteral("LabelUsuarioCriacao"), QString(), 70, 18);
    forms::CriaRotulo(usuarios->ClientWidget(), QStringLiteral("Label_Aprovacao"), QStringLiteral("Aprovação"), 6, 38);
    LabelUsuarioAprovacao = forms::CriaRotulo(usuarios->ClientWidget(), QStringLiteral("LabelUsuarioAprovacao"), QString(), 70, 38);
    Panel8 = new ui::TPanel(p, QStringLiteral("Panel8"));
    Panel8->SetBounds(520, 72, 240, 50);
    Panel8->SetCaption({});
    forms::CriaRotulo(Panel8->ClientWidget(), QStringLiteral("Label_BancoCorres"), QStringLiteral("Banco Correspondente"), 4, 4);
    forms::CriaDBTexto(Panel8->ClientWidget(), QStringLiteral("DBText_BancoCorres"), QStringLiteral("BANCO_CORRESPONDENTE"), 150, 4, 80)
        ->SetDataSource(ds);
    forms::CriaRotulo(Panel8->ClientWidget(), QStringLiteral("Label_ContaCorres"), QStringLiteral("Conta Correspondente"), 4, 26);
    forms::CriaDBTexto(Panel8->ClientWidget(), QStringLiteral("DBText_ContaCorres"), QStringLiteral("NUMERO_CONTA_CORRES"), 150, 26, 80)
        ->SetDataSource(ds);
    // Hidden until FormShow finds a correspondent account on the title.
    Panel8->SetVisible(false);
    pnlSituacaoAprovacao = new ui::TPanel(p, QStringLiteral("pnlSituacaoAprovacao"));
    pnlSituacaoAprovacao->SetBounds(770, 166, 140, 46);
    pnlSituacaoAprovacao->SetCaption({});
    Label36 = forms::CriaRotulo(pnlSituacaoAprovacao->ClientWidget(), QStringLiteral("Label36"), QStringLiteral("Aprovação"), 4, 2);
    DBText_DESCRICAO_SITUACAO = forms::CriaDBTexto(pnlSituacaoAprovacao->ClientWidget(), QStringLiteral("DBText_DESCRICAO_SITUACAO"),
                                                   QStringLiteral("DESCRICAO_SITUACAO_APROVACAO"), 4, 20, 130);
    DBText_DESCRICAO_SITUACAO->SetDataSource(ds);
    // Hidden until ControlaBotaoAprovacao decides, together with B_EnviarAprovacao, that the title
    // is subject to approval. The two are always switched as a pair there.
    pnlSituacaoAprovacao->SetVisible(false);

    b_parcela = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("b_parcela"), QStringLiteral("G&erar Parcelas"),
                                      QStringLiteral("Gerar parcelas do título"), forms::Glifo::Novo, 5);
    B_EnviarAprovacao = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("B_EnviarAprovacao"), QStringLiteral("Enviar Aprovação"),
                                              QStringLiteral("Enviar Título para Aprovação"), forms::Glifo::OK, 5);
    B_EnviarAprovacao->SetVisible(false);
    // Their captions are longer than the bar's usual button.
    b_parcela->SetWidth(100);
    B_EnviarAprovacao->SetWidth(110);
}

// Builds the first tab and the page control that the remaining tabs are added to. The fields
// follow in bands of a label with its edit 16 pixels below (6 and 22, 48 and 64, 90 and 106, 132
// and 148), with the free text at the bottom.
void TF_Titulo_Receber_Novo_Detalhe::CriaAbaDocumento() {
    db::DataSource* ds = &DS_Titulo_Receber;
    PageControl1 = new ui::TPageControl(this, QStringLiteral("PageControl1"));
    PageControl1->SetAlign(ui::alClient);
    TabSheet1 = trAba(PageControl1, QStringLiteral("TabSheet1"), QStringLiteral("Documento"));
    QWidget* p = TabSheet1->ClientWidget();
    auto rotulo = [p](const QString& nome, const QString& caption, int left, int top) { return forms::CriaRotulo(p, nome, caption, left, top); };
    LabelEmissao = rotulo(QStringLiteral("LabelEmissao"), QStringLiteral("Emissão"), 8, 6);
    AdrockDBDateTimeEdit1 = trCampo<ui::TDBDateEdit>(p, ds, QStringLiteral("AdrockDBDateTimeEdit1"), QStringLiteral("DATA_EMISSAO"), 8, 22, 110);
    // The issue date starts disabled, which is separate from its read-only lock. HabilitaCampos
    // and FormShow change only the lock, so unlocking it there does not open the field; FormShow
    // leaves that decision to HabilitaDataEmissao near its end.
    AdrockDBDateTimeEdit1->SetEnabled(false);
    rotulo(QStringLiteral("Label_VencOriginal"), QStringLiteral("Vencimento Original"), 128, 6);
    AdrockDBDateTimeEdit2 =
        trCampo<ui::TDBDateEdit>(p, ds, QStringLiteral("AdrockDBDateTimeEdit2"), QStringLiteral("DATA_VENCIMENTO_ORIGINAL"), 128, 22, 110);
    rotulo(QStringLiteral("Label_Vencimento"), QStringLiteral("Vencimento"), 248, 6);
    AdrockDBDateTimeEdit3 = trCampo<ui::TDBDateEdit>(p, ds, QStringLiteral("AdrockDBDateTimeEdit3"), QStringLiteral("DATA_VENCIMENTO"), 248, 22, 110);
    rotulo(QStringLiteral("Label_Moeda"), QStringLiteral("Moeda"), 368, 6);
    DBEdit13 = trCampo<ui::TDBEdit>(p, ds, QStringLiteral("DBEdit13"), QStringLiteral("CODIGO_INDICE"), 368, 22, 40);
    b_indice = trBotao(p, QStringLiteral("b_indice"), QStringLiteral("..."), 410, 21);
    forms::CriaDBTexto(p, QStringLiteral("DBText_Indice"), QStringLiteral("DESCRICAO_INDICE"), 436, 25, 150)->SetDataSource(ds);
    LabelCotacaoDia = rotulo(QStringLiteral("LabelCotacaoDia"), QStringLiteral("Cotação Dia"), 600, 6);
    DBTextCotacaoDia = forms::CriaDBTexto(p, QStringLiteral("DBTextCotacaoDia"), QStringLiteral("COTACAO_DIA"), 600, 25, 200);
    DBTextCotacaoDia->SetDataSource(ds);
    rotulo(QStringLiteral("Label_CotacaoEmissao"), QStringLiteral("Cotação Dia Emissão"), 600, 48);
    forms::CriaDBTexto(p, QStringLiteral("DBText_CotacaoEmissao"), QStringLiteral("COTACAO_EMISSAO"), 600, 66, 200)->SetDataSource(ds);

    rotulo(QStringLiteral("Label_Valor"), QStringLiteral("Valor"), 8, 48);
    DBEdit4 = trCampo<ui::TDBEdit>(p, ds, QStringLiteral("DBEdit4"), QStringLiteral("VALOR"), 8, 64, 110);
    rotulo(QStringLiteral("Label_Multa"), QStringLiteral("Multa"), 128, 48);
    DBEdit5 = trCampo<ui::TDBEdit>(p, ds, QStringLiteral("DBEdit5"), QStringLiteral("MULTA"), 128, 64, 80);
    rotulo(QStringLiteral("Label_Mora"), QStringLiteral("Mora Diária"), 218, 48);
    DBEdit6 = trCampo<ui::TDBEdit>(p, ds, QStringLiteral("DBEdit6"), QStringLiteral("MORA_DIARIA"), 218, 64, 80);
    rotulo(QStringLiteral("Label_Desconto"), QStringLiteral("Desconto"), 308, 48);
    DBEdit7 = trCampo<ui::TDBEdit>(p, ds, QStringLiteral("DBEdit7"), QStringLiteral("DESCONTO"), 308, 64, 60);
    rotulo(QStringLiteral("Label_Ate"), QStringLiteral("%  até"), 372, 67);
    AdrockDBDateTimeEdit4 = trCampo<ui::TDBDateEdit>(p, ds, QStringLiteral("AdrockDBDateTimeEdit4"), QStringLiteral("DATA_DESCONTO"), 410, 64, 110);

    rotulo(QStringLiteral("Label_Abatimento"), QStringLiteral("Abatimento"), 8, 90);
    DBEdit9 = trCampo<ui::TDBEdit>(p, ds, QStringLiteral("DBEdit9"), QStringLiteral("ABATIMENTO"), 8, 106, 110);
    LabelCifraAbatimento = rotulo(QStringLiteral("LabelCifraAbatimento"), QString(), 122, 109);
    rotulo(QStringLiteral("Label_Despesas"), QStringLiteral("Despesas"), 160, 90);
    DBEdit10 = trCampo<ui::TDBEdit>(p, ds, QStringLiteral("DBEdit10"), QStringLiteral("DESPESAS"), 160, 106, 100);
    rotulo(QStringLiteral("Label_ValorAtualizado"), QStringLiteral("Valor Atualizado"), 270, 90);
    DBTextValorAtualizado = forms::CriaDBTexto(p, QStringLiteral("DBTextValorAtualizado"), QStringLiteral("VALOR_ATUALIZADO"), 270, 109, 110);
    DBTextValorAtualizado->SetDataSource(ds);
    LabelCifraAtualizado = rotulo(QStringLiteral("LabelCifraAtualizado"), QString(), 384, 109);
    rotulo(QStringLiteral("Label_NumeroBanco"), QStringLiteral("Nº Título Banco"), 420, 90);
    DBEditNumeroBanco = trCampo<ui::TDBEdit>(p, ds, QStringLiteral("DBEditNumeroBanco"), QStringLiteral("NUMERO_TITULO_BANCO"), 420, 106, 130);
    DBEditNumeroBanco->SetEnabled(false);
    rotulo(QStringLiteral("Label_NumeroCorres"), QStringLiteral("Nº Título Banco Correspondente"), 560, 90);
    trTrava(trCampo<ui::TDBEdit>(p, ds, QStringLiteral("DBEditNumeroCorres"), QStringLiteral("NOSSO_NUMERO_BCOCORRESPONDENTE"), 560, 106, 180),
            true);

    rotulo(QStringLiteral("Label_NotaSaida"), QStringLiteral("Nota Saída"), 8, 132);
    DBEditNotaSaida = trCampo<ui::TDBEdit>(p, ds, QStringLiteral("DBEditNotaSaida"), QStringLiteral("NOTA_SAIDA"), 8, 148, 90);
    rotulo(QStringLiteral("Label_EspecieNota"), QStringLiteral("Espécie"), 108, 132);
    DBEditEspecieNota = trCampo<ui::TDBEdit>(p, ds, QStringLiteral("DBEditEspecieNota"), QStringLiteral("ESPECIE_NOTA"), 108, 148, 60);
    rotulo(QStringLiteral("Label_SerieNota"), QStringLiteral("Série"), 178, 132);
    DBEditSerieNota = trCampo<ui::TDBEdit>(p, ds, QStringLiteral("DBEditSerieNota"), QStringLiteral("SERIE_NOTA"), 178, 148, 40);
    // The invoice number, kind and series are for display. HabilitaCampos(true) does not list
    // them, so they stay locked on a new title too, and FocaPrimeiroCampo passes over them because
    // they are read-only.
    for (ui::TDBEdit* e : {DBEditNotaSaida, DBEditEspecieNota, DBEditSerieNota}) trTrava(e, true);
    rotulo(QStringLiteral("Label_BaixaPerda"), QStringLiteral("Data Baixa Perda"), 230, 132);
    trCampo<ui::TDBDateEdit>(p, ds, QStringLiteral("DBDateBaixaPerda"), QStringLiteral("DATA_BAIXA_PERDA"), 230, 148, 110);
    rotulo(QStringLiteral("Label_FechamentoCambio"), QStringLiteral("Fechamento Câmbio"), 350, 132);
    trCampo<ui::TDBDateEdit>(p, ds, QStringLiteral("DBDateFechamentoCambio"), QStringLiteral("DATA_FECHAMENTO_CAMBIO"), 350, 148, 110);
    auto* fechamento = trCampo<ui::TDBEdit>(p, ds, QStringLiteral("DBEditFechamentoCambio"), QStringLiteral("VALOR_FECHAMENTO_CAMBIO"), 466, 148, 90);
    // Shares the exit handler of the discount field. It is wired here and not in LigaEventos
    // because this edit is held only by a local pointer, which is gone once the method ends.
    fechamento->OnExit = [this](ui::TObject* s) { DBEdit7Exit(s); };
    rotulo(QStringLiteral("Label_Observacao"), QStringLiteral("Observação"), 8, 174);
    DBMemo1 = new ui::TDBMemo(p, QStringLiteral("DBMemo1"));
    DBMemo1->SetBounds(8, 190, 860, 90);
    DBMemo1->SetDataSource(ds);
    DBMemo1->SetDataField(QStringLiteral("OBSERVACAO"));
    DBMemo1->SetMaxLength(1024);
}

// Adds the remaining tabs to PageControl1. Within a tab the bars and fixed-height grids are
// aligned to an edge and one grid takes the space left over. Some of these tabs are filled when
// FormShow opens their queries and others when the user switches to them; see PageControl1Change
// before relying on the data of a tab that was not visited.
void TF_Titulo_Receber_Novo_Detalhe::CriaOutrasAbas() {
    TabSheet5 = trAba(PageControl1, QStringLiteral("TabSheet5"), QStringLiteral("Instruções"));
    {
        auto* barra = new ui::TPanel(TabSheet5->ClientWidget(), QStringLiteral("PanelInstrucao"));
        barra->SetAlign(ui::alTop);
        barra->SetHeight(30);
        barra->SetCaption({});
        b_adiciona_instrucao = trBotao(barra->ClientWidget(), QStringLiteral("b_adiciona_instrucao"), QStringLiteral("Adiciona"), 4, 4, 80);
        b_exclui_instrucao = trBotao(barra->ClientWidget(), QStringLiteral("b_exclui_instrucao"), QStringLiteral("Exclui"), 88, 4, 80);
        b_modifica_instrucao = trBotao(barra->ClientWidget(), QStringLiteral("b_modifica_instrucao"), QStringLiteral("Modifica"), 172, 4, 80);
        DBGrid2 = trGrade(TabSheet5->ClientWidget(), QStringLiteral("DBGrid2"), &DS_Instrucao,
                          {{"SEQUENCIAL_INSTRUCAO_RECEBER", "Chave"}, {"DATA", "Data"}, {"USERNAME", "Usuário"},
                           {"CODIGO_INSTRUCAO_COBRANCA", "Instrução"}, {"DESCRICAO", "Descrição"}, {"COMPLEMENTO", "Complemento"},
                           {"OBSERVACAO_MOSTRAR", "Observação"}, {"NUMERO_REMESSA", "Remessa"}, {"SEQUENCIAL_RETORNO", "Retorno"},
                           {"DATA_REMESSA", "Data Remessa"}, {"DATA_RETORNO", "Data Retorno"}, {"USUARIO_VISTO", "Usuário Visto"},
                           {"DATA_VISTO", "Data Visto"}, {"USUARIO_APROVACAO", "Usuário Aprovação"},
                           {"DATA_APROVACAO", "Data Aprovação"}, {"DATA_CRIACAO", "Data Criação"}});
        DBGrid2->SetHint(QStringLiteral("Duplo clique para mostrar a observação"));
        PopupMenuInstrucao = new ui::TPopupMenu(this, QStringLiteral("PopupMenuInstrucao"));
        Adiciona2 = forms::CriaItemMenu(PopupMenuInstrucao, QStringLiteral("Adiciona2"), QStringLiteral("Adiciona"), ui::ShortCut(ui::VK_INSERT, 0),
                                        [this](ui::TObject*) { b_adiciona_instrucao->Click(); });
        Exclui2 = forms::CriaItemMenu(PopupMenuInstrucao, QStringLiteral("Exclui2"), QStringLiteral("Exclui"), ui::ShortCut(ui::VK_DELETE, ui::ssCtrl),
                                      [this](ui::TObject*) {
                                          // The menu item goes by the button's state, so locking
                                          // the button also locks Ctrl+Delete.
                                          if (b_exclui_instrucao->Enabled()) b_exclui_instrucao->Click();
                                      });
        DBGrid2->SetPopupMenu(PopupMenuInstrucao);
    }
    TabBoleto = trAba(PageControl1, QStringLiteral("TabBoleto"), QStringLiteral("Boleto"));
    {
        PanelBoleto = new ui::TPanel(TabBoleto->ClientWidget(), QStringLiteral("PanelBoleto"));
        PanelBoleto->SetAlign(ui::alTop);
        PanelBoleto->SetHeight(30);
        PanelBoleto->SetCaption({});
        QWidget* b = PanelBoleto->ClientWidget();
        btnVisualizaBoleto = trBotao(b, QStringLiteral("btnVisualizaBoleto"), QStringLiteral("Visualiza"), 4, 4, 88);
        btnEnvia = trBotao(b, QStringLiteral("btnEnvia"), QStringLiteral("Envia"), 96, 4, 88);
        btnNovoBoleto = trBotao(b, QStringLiteral("btnNovoBoleto"), QStringLiteral("Atualizar"), 188, 4, 88);
        btnSubstituirBoleto = trBotao(b, QStringLiteral("btnSubstituirBoleto"), QStringLiteral("Substituir"), 280, 4, 88);
        btnComplementar = trBotao(b, QStringLiteral("btnComplementar"), QStringLiteral("Complementar"), 372, 4, 88);
        DBGridBoleto = trGrade(TabBoleto->ClientWidget(), QStringLiteral("DBGridBoleto"), &DS_TituloReceberBoleto,
                               {{"DESCRICAO_ORIGEM", "Origem"}, {"DATA_CRIACAO", "Criação"}, {"USUARIO_CRIACAO", "Usuário"},
                                {"VALOR_BOLETO", "Valor Boleto"}, {"JUSTIFICATIVA", "Justificativa"}});
    }
    TabSheet4 = trAba(PageControl1, QStringLiteral("TabSheet4"), QStringLiteral("Negociação"));
    // Not bound to a field: PageControl1Change fills it from the title when the user enters this
    // tab.
    cbRetornadoCarteira = new ui::TCheckBox(TabSheet4->ClientWidget(), QStringLiteral("cbRetornadoCarteira"));
    cbRetornadoCarteira->SetAlign(ui::alBottom);
    cbRetornadoCarteira->SetHeight(22);
    cbRetornadoCarteira->SetCaption(QStringLiteral("Título retornado para a Carteira de Cobrança"));
    cbRetornadoCarteira->SetEnabled(false);
    {
        auto* tipo = new ui::TPanel(TabSheet4->ClientWidget(), QStringLiteral("PanelTipoBordero"));
        tipo->SetAlign(ui::alTop);
        tipo->SetHeight(26);
        tipo->SetCaption({});
        rbBanco = new ui::TRadioButton(tipo->ClientWidget(), QStringLiteral("rbBanco"));
        rbBanco->SetBounds(8, 4, 80, 18);
        rbBanco->SetCaption(QStringLiteral("Banco"));
        rbFactoring = new ui::TRadioButton(tipo->ClientWidget(), QStringLiteral("rbFactoring"));
        rbFactoring->SetBounds(96, 4, 90, 18);
        rbFactoring->SetCaption(QStringLiteral("Factoring"));
        // They show what the bordereau is; the user does not choose it here.
        rbBanco->SetEnabled(false);
        rbFactoring->SetEnabled(false);
    }
    DBGridBordero = trGrade(TabSheet4->ClientWidget(), QStringLiteral("DBGridBordero"), &DS_Bordero,
                            {{"SEQUENCIAL_BORDERO", "Borderô"}, {"DATA", "Data"}, {"CARTEIRA", "Carteira"}, {"QTD_TITULOS", "Títulos"},
                             {"NOME_BANCO", "Banco"}, {"CONTA_CORRENTE", "Conta Corrente"}, {"FACTORING", "Factoring"},
                             {"PRODUTO_FINANCEIRO", "Produto Financeiro"}, {"CODIGO_REPRESENTANTE", "Agente"}, {"TAXA", "Taxa"},
                             {"CUSTO_REGISTRO", "Custo Registro"}, {"VALOR_BRUTO", "Valor Bruto"}, {"VALOR_TAXA_BANCO", "Taxa Banco"},
                             {"VALOR_JUROS", "Juros"}, {"VALOR_TARIFA", "Tarifa"}, {"RECOMPRA", "Recompra"},
                             {"OUTRAS_TAXAS", "Outras Taxas"}, {"VALOR_LIQUIDO", "Valor Líquido"}});
    TabSheet2 = trAba(PageControl1, QStringLiteral("TabSheet2"), QStringLiteral("Histórico Recebimento"));
    {
        auto* resumo = new ui::TPanel(TabSheet2->ClientWidget(), QStringLiteral("PanelResumo"));
        resumo->SetAlign(ui::alBottom);
        resumo->SetHeight(70);
        resumo->SetCaption({});
        QWidget* r = resumo->ClientWidget();
        LabelMoedaNacional = forms::CriaRotulo(r, QStringLiteral("LabelMoedaNacional"), QStringLiteral("Moeda Nacional"), 8, 4);
        forms::CriaRotulo(r, QStringLiteral("Label_Liquidado"), QStringLiteral("Liquidado"), 8, 24);
        auto* liquidadoN = forms::CriaDBTexto(r, QStringLiteral("DBText_LiquidadoN"), QStringLiteral("VALOR_LIQUIDO_N"), 140, 24, 100);
        liquidadoN->SetDataSource(&DS_Resumo);
        pnlMoedaEstrangeira = new ui::TPanel(r, QStringLiteral("pnlMoedaEstrangeira"));
        pnlMoedaEstrangeira->SetBounds(300, 0, 400, 68);
        pnlMoedaEstrangeira->SetCaption({});
        LabelMoedaEstrangeira = forms::CriaRotulo(pnlMoedaEstrangeira->ClientWidget(), QStringLiteral("LabelMoedaEstrangeira"), QString(), 8, 4);
        LabelLiquidado1 = forms::CriaRotulo(pnlMoedaEstrangeira->ClientWidget(), QStringLiteral("LabelLiquidado1"), QStringLiteral("Liquidado"), 8, 24);
        LabelLiquidado2 = forms::CriaRotulo(pnlMoedaEstrangeira->ClientWidget(), QStringLiteral("LabelLiquidado2"), QStringLiteral("Liquidado"), 8, 44);
        pnlMoedaEstrangeira->SetVisible(false);
        // The bare word is kept apart because CaptionsResumo appends the currency symbol to it.
        // Building from this text each time gives "Liquidado (US$) " at every opening, instead of
        // one symbol after another.
        captionLiquidado_ = QStringLiteral("Liquidado");
        DBGrid1 = trGrade(TabSheet2->ClientWidget(), QStringLiteral("DBGrid1"), &DS_Baixa,
                          {{"DATA", "Recebimento"}, {"CODIGO_TIPO_BAIXA", "Tipo Baixa"}, {"DOCUMENTO", "Documento"}, {"BANCO", "Banco"},
                           {"AGENCIA", "Agência"}, {"CONTA", "Conta"}, {"SITUACAO", "Situação"}, {"CIFRA", "Moeda"}, {"VALOR", "Valor"},
                           {"ACRESCIMOS", "Acréscimos"}, {"DESCONTOS", "Descontos"}, {"VALOR_LIQUIDO", "Valor Líquido"},
                           {"COTACAO", "Cotação"}, {"USUARIO", "Usuário"}, {"DATA_CRIACAO", "Data Criação"}});
    }
    TabConversao = trAba(PageControl1, QStringLiteral("TabConversao"), QStringLiteral("Conversão"));
    DBGridDestino = trGrade(TabConversao->ClientWidget(), QStringLiteral("DBGridDestino"), &DS_Destino,
                            {{"CODIGO_EMPRESA", "Empresa"}, {"CHAVE", "Chave"}, {"CODIGO_ESPECIE", "Espécie"}, {"NUMERO_TITULO", "Número"},
                             {"DATA_VENCIMENTO", "Vencimento"}, {"VALOR", "Valor"}});
    // trGrade made this grid fill the tab. It is moved to the bottom 150 pixels here so that the
    // grid of the source titles can take the rest.
    DBGridDestino->SetAlign(ui::alBottom);
    DBGridDestino->SetHeight(150);
    DBGridOrigem = trGrade(TabConversao->ClientWidget(), QStringLiteral("DBGridOrigem"), &DS_Origem,
                           {{"CODIGO_EMPRESA", "Empresa"}, {"CHAVE", "Chave"}, {"DESCRICAO_INDICE", "Índice"}, {"CODIGO_ESPECIE", "Espécie"},
                            {"NUMERO_TITULO", "Número"}, {"DATA_VENCIMENTO", "Vencimento"}, {"VALOR", "Valor"}});
    TabSerasa = trAba(PageControl1, QStringLiteral("TabSerasa"), QStringLiteral("Serasa/PEFIN"));
    {
        auto* destino = new ui::TPanel(TabSerasa->ClientWidget(), QStringLiteral("PanelBoletoDestino"));
        destino->SetAlign(ui::alTop);
        destino->SetHeight(30);
        destino->SetCaption({});
        forms::CriaRotulo(destino->ClientWidget(), QStringLiteral("LabelBoletoDestino"), QStringLiteral("Boleto Destino"), 8, 8);
        btnVisualizaBoletoSerasa = trBotao(destino->ClientWidget(), QStringLiteral("btnVisualizaBoletoSerasa"), QStringLiteral("Visualiza"), 110, 4, 80);
        // Starts disabled; there is no slip to show until the tab's data has been read.
        btnVisualizaBoletoSerasa->SetEnabled(false);
        DBGridBoletoSerasa = trGrade(TabSerasa->ClientWidget(), QStringLiteral("DBGridBoletoSerasa"), &DS_BoletoSerasa,
                                     {{"CODIGO_EMPRESA", "Empresa"}, {"NUMERO_TITULO", "Número"}, {"NUMERO_TITULO_BANCO", "Nosso Número"},
                                      {"DATA_EMISSAO", "Emissão"}, {"DATA_VENCIMENTO", "Vencimento"}, {"VALOR_BOLETO", "Valor"}});
        DBGridBoletoSerasa->SetAlign(ui::alTop);
        DBGridBoletoSerasa->SetHeight(90);
        DBGridOrigemSerasa = trGrade(TabSerasa->ClientWidget(), QStringLiteral("DBGridOrigemSerasa"), &DS_OrigemSerasa,
                                     {{"CODIGO_EMPRESA", "Empresa"}, {"SEQUENCIAL_TITULO_RECEBER", "Chave"}, {"DESCRICAO_INDICE", "Índice"},
                                      {"CODIGO_ESPECIE", "Espécie"}, {"NUMERO_TITULO", "Número"}, {"DATA_VENCIMENTO", "Vencimento"},
                                      {"VALOR", "Valor"}});
    }
    TabSheet7 = trAba(PageControl1, QStringLiteral("TabSheet7"), QStringLiteral("Lucros e Perdas"));
    {
        QWidget* p = TabSheet7->ClientWidget();
        forms::CriaRotulo(p, QStringLiteral("Label_DataLP"), QStringLiteral("Data"), 8, 6);
        DBDateLucroPerda = trCampo<ui::TDBDateEdit>(p, &DS_Titulo_Receber, QStringLiteral("DBDateLucroPerda"), QStringLiteral("DATA_LUCRO_PERDA"), 8, 22, 110);
        forms::CriaRotulo(p, QStringLiteral("Label_IndiceLP"), QStringLiteral("Índice"), 128, 6);
        DBLookupComboBox3 = new ui::TDBLookupComboBox(p, QStringLiteral("DBLookupComboBox3"));
        DBLookupComboBox3->SetBounds(128, 22, 180, 21);
        DBLookupComboBox3->SetDataSource(&DS_Titulo_Receber);
        DBLookupComboBox3->SetDataField(QStringLiteral("CODIGO_INDICE_LUCRO_PERDA"));
        forms::CriaRotulo(p, QStringLiteral("Label_ValorLP"), QStringLiteral("Valor"), 318, 6);
        DBEditValorLucroPerda = trCampo<ui::TDBEdit>(p, &DS_Titulo_Receber, QStringLiteral("DBEditValorLucroPerda"), QStringLiteral("VALOR_LUCRO_PERDA"), 318, 22, 110);
    }
    TabSheet3 = trAba(PageControl1, QStringLiteral("TabSheet3"), QStringLiteral("Observações"));
    {
        auto* barra = new ui::TPanel(TabSheet3->ClientWidget(), QStringLiteral("PanelObservacao"));
        barra->SetAlign(ui::alTop);
        barra->SetHeight(30);
        barra->SetCaption({});
        b_add_pagar = trBotao(barra->ClientWidget(), QStringLiteral("b_add_pagar"), QStringLiteral("Adiciona"), 4, 4, 80);
        b_modifica_pagar = trBotao(barra->ClientWidget(), QStringLiteral("b_modifica_pagar"), QStringLiteral("Modifica"), 88, 4, 80);
        b_exclui_pagar = trBotao(barra->ClientWidget(), QStringLiteral("b_exclui_pagar"), QStringLiteral("Exclui"), 172, 4, 80);
        DBGrid3 = trGrade(TabSheet3->ClientWidget(), QStringLiteral("DBGrid3"), &DS_Observacao,
                          {{"DIA", "Dia"}, {"N_NOTA", "Nota Nº"}, {"SERIE", "Série"}, {"VALOR", "Valor"}});
        // The lines are typed in the grid itself.
        DBGrid3->SetReadOnly(false);
    }
    TabSheet6 = trAba(PageControl1, QStringLiteral("TabSheet6"), QStringLiteral("Comentários"));
    {
        auto* barra = new ui::TPanel(TabSheet6->ClientWidget(), QStringLiteral("PanelComentario"));
        barra->SetAlign(ui::alTop);
        barra->SetHeight(30);
        barra->SetCaption({});
        b_add_adiciona = trBotao(barra->ClientWidget(), QStringLiteral("b_add_adiciona"), QStringLiteral("Adiciona"), 4, 4, 80);
        b_Mod_Comentario = trBotao(barra->ClientWidget(), QStringLiteral("b_Mod_Comentario"), QStringLiteral("Modifica"), 88, 4, 80);
        b_exclui_comentario = trBotao(barra->ClientWidget(), QStringLiteral("b_exclui_comentario"), QStringLiteral("Exclui"), 172, 4, 80);
        DBGrid4 = trGrade(TabSheet6->ClientWidget(), QStringLiteral("DBGrid4"), &DS_Comentario,
                                   {{"DATA_OCORRENCIA", "Data"}, {"COMENTARIO_RESUMIDO", "Comentário"},
                                    {"DATA_PROX_OCORRENCIA", "Próx. Acompanhamento"}, {"USUARIO", "Usuário"}});
    }
    TabSheet8 = trAba(PageControl1, QStringLiteral("TabSheet8"), QStringLiteral("Comissão"));
    // Lies on the commission tab together with the grid. It is kept at height 0 and expanded over
    // the whole tab by PageControl1Change only when the commission was moved to other titles.
    pnlComissaoTransferida = new ui::TPanel(TabSheet8->ClientWidget(), QStringLiteral("pnlComissaoTransferida"));
    pnlComissaoTransferida->SetCaption({});
    forms::CriaRotulo(pnlComissaoTransferida->ClientWidget(), QStringLiteral("Label_Transferida"),
                      QStringLiteral("Comissão transferida para o(s) Título(s)"), 8, 4);
    LabelComissaoTransferida = forms::CriaRotulo(pnlComissaoTransferida->ClientWidget(), QStringLiteral("LabelComissaoTransferida"), QString(), 8, 24);
    // The view's columns carry their captions as their names.
    DBGridComissao = trGrade(TabSheet8->ClientWidget(), QStringLiteral("DBGridComissao"), &DS_Comissao, {});
    // The names are read as UTF-8 here, unlike the field names in trGrade, because they carry
    // accents. Each must match a column of Q_Comissao letter for letter; "Razão Social" is the one
    // the query adds to the view's own.
    for (const char* coluna :
         {"Conta Corrente Agente", "Empresa", "Criação", "Liberação", "Status", "Cód. Especie Comissão", "Descrição Espec. Comissão",
          "Documento", "Valor Base", "Aliquota", "Comissão", "Tipo Comissão", "Descrição Tipo Comissão", "Operação", "Pedido",
          "Cód. Instrução", "Descrição Instrução", "Titulo Pagar", "Emissão Titulo Pagar", "Vencimento Titulo Pagar", "Agente",
          "Razão Social"})
        DBGridComissao->AddColumn(QString::fromUtf8(coluna), QString::fromUtf8(coluna), 90);
    TabSheet9 = trAba(PageControl1, QStringLiteral("TabSheet9"), QStringLiteral("Hist. Cancelamento Baixa"));
    DBGridCancelamento = trGrade(TabSheet9->ClientWidget(), QStringLiteral("DBGridCancelamento"), &DS_HistCancelamentoBaixa,
                                 {{"DATA_CANCELAMENTO", "Cancelamento"}, {"USUARIO", "Usuário"}, {"DATA_BAIXA", "Baixa"}, {"VALOR", "Valor"}});
}

// Attaches the handlers once all header and tab controls exist. Each lambda looks the method up on
// this window, so the handlers live exactly as long as it does and must not be handed to controls
// that outlive it.
void TF_Titulo_Receber_Novo_Detalhe::LigaEventos() {
    // Makes F3 in an edit press the lookup button next to it. The lambda copies the button's
    // pointer when it is made, so the button must already exist and must not be replaced later.
    // The Enabled() test keeps a locked lookup from being opened by the keyboard.
    auto f3 = [](ui::TSpeedButton* botao) {
        return [botao](ui::TObject*, int& Key, ui::TShiftState) {
            if (Key == ui::VK_F3 && botao->Enabled()) botao->Click();
        };
    };
    DBEdit11->OnExit = [this](ui::TObject* s) { DBEdit11Exit(s); };
    DBEdit30->OnExit = [this](ui::TObject* s) { DBEdit30Exit(s); };
    DBEdit12->OnExit = [this](ui::TObject* s) { DBEdit12Exit(s); };
    DBEdit2->OnExit = [this](ui::TObject* s) { DBEdit2Exit(s); };
    DBEdit14->OnExit = [this](ui::TObject* s) { DBEdit14Exit(s); };
    DBEdit16->OnExit = [this](ui::TObject* s) { DBEdit16Exit(s); };
    DBEdit3->OnExit = [this](ui::TObject* s) { DBEdit3Exit(s); };
    DBEdit15->OnExit = [this](ui::TObject* s) { DBEdit15Exit(s); };
    DBEdit8->OnExit = [this](ui::TObject* s) { DBEdit8Exit(s); };
    DBEdit27->OnEnter = [this](ui::TObject* s) { DBEdit27Enter(s); };
    DBEdit27->OnExit = [this](ui::TObject* s) { DBEdit27Exit(s); };
    // The account edit and the three invoice edits share one pair of handlers, which receive the
    // edit concerned as their argument.
    for (ui::TDBEdit* e : {DBEdit17, DBEditNotaSaida, DBEditEspecieNota, DBEditSerieNota}) {
        e->OnChange = [this](ui::TObject* s) { DBEdit17Change(s); };
        e->OnExit = [this](ui::TObject* s) { DBEdit17Exit(s); };
    }
    DBEdit13->OnExit = [this](ui::TObject* s) { DBEdit13Exit(s); };
    DBEdit4->OnExit = [this](ui::TObject* s) { DBEdit4Exit(s); };
    DBEdit7->OnEnter = [this](ui::TObject* s) { DBEdit7Enter(s); };
    DBEdit7->OnExit = [this](ui::TObject* s) { DBEdit7Exit(s); };
    AdrockDBDateTimeEdit2->OnExit = [this](ui::TObject* s) { AdrockDBDateTimeEdit2Exit(s); };
    DBLookupComboBox3->OnExit = [this](ui::TObject* s) { DBLookupComboBox3Exit(s); };
    AdrockDBRadioGroup1->OnClick = [this](ui::TObject* s) { AdrockDBRadioGroup1Change(s); };
    b_empenho->OnClick = [this](ui::TObject* s) { b_empenhoClick(s); };
    b_objeto_custo->OnClick = [this](ui::TObject* s) { b_objeto_custoClick(s); };
    b_banco->OnClick = [this](ui::TObject* s) { b_bancoClick(s); };
    b_conta_corrente->OnClick = [this](ui::TObject* s) { b_conta_correnteClick(s); };
    b_parcela->OnClick = [this](ui::TObject* s) { b_parcelaClick(s); };
    b_add_adiciona->OnClick = [this](ui::TObject* s) { b_add_adicionaClick(s); };
    b_Mod_Comentario->OnClick = [this](ui::TObject* s) { b_Mod_ComentarioClick(s); };
    b_exclui_comentario->OnClick = [this](ui::TObject* s) { b_exclui_comentarioClick(s); };
    DBGrid4->OnDblClick = [this](ui::TObject* s) { DBGrid4DblClick(s); };
    b_add_pagar->OnClick = [this](ui::TObject* s) { b_add_pagarClick(s); };
    b_modifica_pagar->OnClick = [this](ui::TObject* s) { b_modifica_pagarClick(s); };
    b_exclui_pagar->OnClick = [this](ui::TObject* s) { b_exclui_pagarClick(s); };
    b_adiciona_instrucao->OnClick = [this](ui::TObject* s) { b_adiciona_instrucaoClick(s); };
    b_modifica_instrucao->OnClick = [this](ui::TObject* s) { b_modifica_instrucaoClick(s); };
    b_exclui_instrucao->OnClick = [this](ui::TObject* s) { b_exclui_instrucaoClick(s); };
    B_EnviarAprovacao->OnClick = [this](ui::TObject* s) { B_EnviarAprovacaoClick(s); };
    DBGrid2->OnDblClick = [this](ui::TObject* s) { DBGrid2DblCick(s); };
    PageControl1->OnChange = [this](ui::TObject* s) { PageControl1Change(s); };
    DBEdit3->OnKeyDown = f3(b_empenho);
    DBEdit15->OnKeyDown = f3(b_objeto_custo);
    DBEdit27->OnKeyDown = f3(b_banco);
    DBEdit17->OnKeyDown = f3(b_conta_corrente);
    DBEdit11->OnKeyDown = f3(b_Local);
    DBEdit30->OnKeyDown = f3(b_empresa);
    DBEdit12->OnKeyDown = f3(B_Especie);
    DBEdit2->OnKeyDown = f3(b_cliente);
    DBEdit14->OnKeyDown = f3(b_emitente);
    DBEdit16->OnKeyDown = f3(b_representante);
    DBEdit8->OnKeyDown = f3(b_Especie_Cobranca);
    DBEdit13->OnKeyDown = f3(b_indice);
    LigaPesquisas();
}

// Runs once per window. It sets up what does not depend on a title: the helper windows, owned by
// this one, and the list of origins; FormShow does the rest at each showing.
void TF_Titulo_Receber_Novo_Detalhe::FormCreate(ui::TObject* Sender) {
    TF_DetailGrid2::FormCreate(Sender);
    F_GerarParcelasContasReceber = ui::Create<TF_GerarParcelasContasReceber>(this);
    // A goods-return wizard already running is the one whose title this is: a holder of
    // our own in its place would hide its `titulo_devolucao`.
    if (F_DevolucaoMercadoriaAssistente == nullptr) F_DevolucaoMercadoriaAssistente = ui::Create<TF_DevolucaoMercadoriaAssistente>(this);
    F_Titulo_Receber_Novo_Detalhe_Instrucao = ui::Create<TF_Titulo_Receber_Novo_Detalhe_Instrucao>(this);
    // The order is a contract: the position in this list is the index of the radio item. Index 0
    // has to stay 'D', because FormShow and ControlaBotaoAprovacao test for ItemIndex 0, and 0 and
    // 1 are the two origins a new title may choose. 'M' is inserted before 'O' only when the
    // academic option is on, so 'O' is at index 5 in a list of six and at 6 in a list of seven.
    origens_ = {QStringLiteral("D"), QStringLiteral("P"), QStringLiteral("F"), QStringLiteral("T"), QStringLiteral("A")};
    if (configuracao("UTILIZA_ACADEMICO").toInt() == 1) origens_ << QStringLiteral("M");
    origens_ << QStringLiteral("O");
    QStringList itens;
    for (const QString& o : origens_) {
        // Captions are looked up by code, so the captions and the stored values stay in step
        // whether or not 'M' is present. A code added to origens_ without an entry here would show
        // an empty caption.
        static const QHash<QString, QString> captions{
            {QStringLiteral("D"), QStringLiteral("Diversos")},     {QStringLiteral("P"), QStringLiteral("Previsões")},
            {QStringLiteral("F"), QStringLiteral("Faturamento")},  {QStringLiteral("T"), QStringLiteral("Contrato")},
            {QStringLiteral("A"), QStringLiteral("Adiantamento")}, {QStringLiteral("M"), QStringLiteral("Mensalidades")},
            {QStringLiteral("O"), QStringLiteral("Conversão")},
        };
        itens << captions.value(o);
    }
    AdrockDBRadioGroup1->SetItems(itens);
    AdrockDBRadioGroup1->SetValues(origens_);
}

// Gives -1 for an origin that is not offered, for example 'M' while the academic option is off;
// the caller has to allow for that before using it as an item index.
int TF_Titulo_Receber_Novo_Detalhe::IndiceOrigem(const QString& origem) const { return static_cast<int>(origens_.indexOf(origem)); }

// Dereferences the global list without a test, so it must not be called before the list exists or
// after it was released. The reference is to the list's live query: a value set through it changes
// the record the list is standing on.
db::Query& TF_Titulo_Receber_Novo_Detalhe::Titulo() const { return F_Titulo_Receber_Novo->Q_Titulo_Receber; }

// True for a changed and for a new record alike. It guards writes to the title, which are valid
// only in these two states.
bool TF_Titulo_Receber_Novo_Detalhe::Editando() const {
    const db::DataSetState s = Titulo().State();
    return s == db::DataSetState::Edit || s == db::DataSetState::Insert;
}

// Loads the commission and the cancelled write-offs for the title the list stands on.
// PageControl1Change does not open these two; for the commission tab it reads just the transferred
// titles. With an empty list the key is null, and since a comparison with null matches nothing,
// both grids come up empty instead of keeping the previous title's rows.
void TF_Titulo_Receber_Novo_Detalhe::AbreHistoricosLista() {
    const QVariant chave = Titulo().IsEmpty() ? QVariant() : Titulo().FieldByName(QStringLiteral("CHAVE")).Value();
    for (db::Query* q : {&Q_Comissao, &Q_HistCancelamentoBaixa}) {
        q->Close();
        q->ParamByName(QStringLiteral("CHAVE")).SetValue(chave);
        q->Open();
    }
}

// Reads the parameters again for another company. The query has to be closed first, because a new
// parameter value takes effect only when it is opened again.
void TF_Titulo_Receber_Novo_Detalhe::ReabreParametros(const QVariant& empresa) {
    Q_Parametro.Close();
    Q_Parametro.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(empresa);
    Q_Parametro.Open();
}

void TF_Titulo_Receber_Novo_Detalhe::OrigemAposEdicao(const QString& origem) {
    // Titles of invoicing, contracts, advances, tuition and conversions are made
    // elsewhere: an edit cannot turn a title into one of them.
    for (int i = 2; i < static_cast<int>(origens_.size()) - 1; ++i) AdrockDBRadioGroup1->SetItemEnabled(i, false);
    // The remaining restriction applies to an invoiced title in a window already on screen: there
    // the two freely chosen origins are closed as well, so the title keeps its 'F'.
    if (!Visible() || origem != QLatin1String("F")) return;
    AdrockDBRadioGroup1->SetItemEnabled(0, false);
    AdrockDBRadioGroup1->SetItemEnabled(1, false);
    if (origens_.size() == 7) AdrockDBRadioGroup1->SetItemEnabled(6, false);
}

// Prepares the window for the title the list stands on, in numbered steps whose order matters.
// First come the queries, captions and tab visibility, which are needed for viewing too; a title
// in Browse state stops there. Then the exit handlers fill in what depends on the entered codes,
// and the locks are set from general to specific: by origin, then by currency, advance, shipment
// and approval. A later step deliberately overrides an earlier one, so a new rule must be placed
// after the ones it is meant to outrank.
void TF_Titulo_Receber_Novo_Detalhe::FormShow(ui::TObject* Sender) {
    db::Query& t = Titulo();
    auto campo = [&t](const char* nome) -> db::Field& { return t.FieldByName(QString::fromLatin1(nome)); };
    // Key, state and origin are taken once at the start. The decisions below go by these values,
    // even if one of the handlers called on the way changes the record.
    const QVariant chave = campo("CHAVE").Value();
    const bool inserindo = t.State() == db::DataSetState::Insert;
    const QString origem = campo("ORIGEM").AsString();
    const int moedaNacional = configuracao("MOEDA_NACIONAL").toInt();

    // A title shown on a browsing row (the write-off's details) only shows: nothing in
    // the opening below may change it, and its controls stay as the caller locked them.
    const bool soLeitura = t.State() == db::DataSetState::Browse;

    // 1-3
    PesquisarConta = false;
    mora = 0;
    multa = 0;
    plano_contas_unificado = configuracao("PLANO_CONTAS_UNIFICADO").toInt();
    nUtilizaEmpresaLocal = configuracao("UTILIZA_EMPRESA_LOCAL").toInt();
    LabelEmpenho->SetCaption(plano_contas_unificado == 1 ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho"));
    Q_Documento.Close();
    Q_Documento.ParamByName(QStringLiteral("CHAVE")).SetValue(chave);
    Q_Documento.Open();
    LabelNumeroDocumento->SetCaption(Q_Documento.IsEmpty() ? QString() : Q_Documento.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString());
    Q_Parametros.Close();
    Q_Parametros.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(campo("CODIGO_EMPRESA").Value());
    Q_Parametros.Open();
    // Zero means the company has set no default kind of collection. Without a parameters row the
    // caption is left alone, since there is no setting to go by.
    if (!Q_Parametros.IsEmpty() && Q_Parametros.FieldByName(QStringLiteral("CODIGO_ESPECIE_COBRANCA")).AsFloat() == 0)
        LabelEmissao->SetCaption(QStringLiteral("Movimento"));
    TF_DetailGrid2::FormShow(Sender);
    // 4-5
    if (!inserindo && !soLeitura && plano_contas_unificado == 1) verifica_conta_contabil(campo("CODIGO_EMPENHO").AsFloat());
    Panel8->SetVisible(!campo("SEQ_CONTA_CORRESPONDENTE").IsNull());
    // 6
    Q_Baixa.Close();
    Q_Baixa.ParamByName(QStringLiteral("CHAVE")).SetValue(chave);
    Q_Baixa.Open();
    // Needs both keys: the bordereau number selects the row, and the title's key gives the current
    // portfolio for the inner join. A title without a bordereau binds null, or one without a known
    // portfolio finds no match; either way the result is empty and the negotiation tab is hidden.
    Q_Bordero.Close();
    Q_Bordero.ParamByName(QStringLiteral("SEQUENCIAL")).SetValue(campo("SEQUENCIAL_BORDERO").Value());
    Q_Bordero.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).SetValue(chave);
    Q_Bordero.Open();
    TabSheet4->SetTabVisible(!Q_Bordero.IsEmpty());
    for (db::Query* q : {&Q_Instrucao, &Q_Observacao}) {
        q->Close();
        q->ParamByName(QStringLiteral("CHAVE")).SetValue(chave);
        q->Open();
    }
    TabSheet3->SetTabVisible(configuracao("CODIGO_COOPERATIVA").toDouble() > 0);
    // Must be opened before Q_Resumo, which takes the two foreign currencies found here as its
    // parameters, and before CaptionsResumo, which names the sums after them.
    Q_ConfigOrbex.Close();
    Q_ConfigOrbex.ParamByName(QStringLiteral("CHAVE")).SetValue(chave);
    Q_ConfigOrbex.Open();
    Q_Resumo.Close();
    Q_Resumo.ParamByName(QStringLiteral("CHAVE")).SetValue(chave);
    Q_Resumo.ParamByName(QStringLiteral("moeda_internacional1")).SetValue(Q_ConfigOrbex.FieldByName(QStringLiteral("MOEDA_INTERNACIONAL1")).Value());
    Q_Resumo.ParamByName(QStringLiteral("moeda_internacional2")).SetValue(Q_ConfigOrbex.FieldByName(QStringLiteral("MOEDA_INTERNACIONAL2")).Value());
    Q_Resumo.Open();
    // 7
    LabelCNPJ->SetCaption(
        BuscaCampo(QStringLiteral("ORBEX_FIN.CLIENTE"), QStringLiteral("CGC"), QStringLiteral("CODIGO_CLIENTE"), {}, campo("CODIGO_CLIENTE").Value())
            .toString());
    // Joins the user and, after two blanks, the day and time. Without a valid date the name stands
    // alone, so a title not yet approved shows an empty text and not a stray date.
    auto quem = [&campo](const char* usuario, const char* data) {
        const QDateTime quando = campo(data).AsDateTime();
        return campo(usuario).AsString() + (quando.isValid() ? QStringLiteral("  ") + quando.toString(QStringLiteral("dd/MM/yyyy hh:mm")) : QString());
    };
    LabelUsuarioCriacao->SetCaption(quem("USUARIO_CRIACAO", "DATA_CRIACAO"));
    LabelUsuarioAprovacao->SetCaption(quem("USUARIO_APROVA", "DATA_APROVA"));
    // 8-9
    PageControl1->SetActivePage(TabSheet1);
    TabSheet7->SetTabVisible(configuracao("CONTROLA_LUCRO_PERDA").toInt() == 1);
    qryTituloReceberBoleto.Close();
    qryTituloReceberBoleto.ParamByName(QStringLiteral("CHAVE")).SetValue(chave);
    qryTituloReceberBoleto.Open();
    HabilitaMoedaNacional();
    CaptionsResumo();
    ExibePaineisMoeda(!campo("CODIGO_INDICE").IsNull() && campo("CODIGO_INDICE").AsInteger() != moedaNacional);
    Q_Cotacao.Close();
    Q_Cotacao.Open();
    // Everything below either runs handlers that may write to the title or changes locks, so
    // viewing ends here. Steps that are only needed for editing, such as remembering the old bank
    // or reading the sales parameters, are left out along with them.
    if (soLeitura) {
        TabSheet6->SetTabVisible(true);
        return;
    }
    // The exit handlers are called directly, without the focus moving, so that opening a title
    // goes through the same logic as leaving the field. For the bank the enter handler runs first,
    // in the order a user would cause.
    if (!campo("CODIGO_EMPENHO").IsNull()) DBEdit3Exit(DBEdit3);
    DBEdit27Enter(DBEdit27);
    DBEdit27Exit(DBEdit27);
    DBEdit30Exit(DBEdit30);
    // 10
    HabilitaDesconto(!ExisteInstrucaoCampo(QStringLiteral("T")));
    ControlaDataDesconto();
    // 11
    const bool replicacao = configuracao("UTILIZA_REPLICACAO_DADOS").toInt() == 1;
    // With data replication in use the company of an existing title is fixed. It is a step of its
    // own because it holds whatever the header rule for the title's origin says.
    auto regraReplicacao = [&] {
        trTrava(DBEdit30, replicacao);
        b_empresa->SetEnabled(!replicacao);
    };
    // Takes two flags because the client can be locked while the rest of the header is open, as
    // for a forecast title. The company is not in these lists; the replication rule at the end
    // settles it.
    auto cabecalho = [&](bool escrita, bool cliente) {
        for (ui::TDBEdit* e : {DBEdit12, DBEdit1, DBEdit16, DBEdit3, DBEdit15, DBEdit13, DBEdit4, DBEdit6, DBEdit8}) trTrava(e, !escrita);
        for (ui::TDBDateEdit* e : {AdrockDBDateTimeEdit1, AdrockDBDateTimeEdit2, AdrockDBDateTimeEdit3}) trTrava(e, !escrita);
        for (ui::TSpeedButton* b : {B_Especie, b_representante, b_empenho, b_objeto_custo, b_indice, b_Especie_Cobranca}) b->SetEnabled(escrita);
        trTrava(DBEdit2, !cliente);
        b_cliente->SetEnabled(cliente);
        regraReplicacao();
    };
    // Four cases. A new title is fully open. Titles from invoicing and tuition go to the
    // restricted set of HabilitaCampos(false). A forecast has its header open except for the
    // client. Any other origin depends on whether the user is allowed to change titles.
    if (inserindo) {
        HabilitaCampos(true);
    } else if (origem == QLatin1String("F") || origem == QLatin1String("M")) {
        HabilitaCampos(false);
    } else if (origem == QLatin1String("P")) {
        cabecalho(true, false);
    } else {
        // The right is looked up by user name, trimmed and in upper case. A user not on file gives
        // an empty text, which is not "1", so the absence of a record means no right.
        const bool pode = BuscaCampo(QStringLiteral("ORBEX_RH.FUNCIONARIO"), QStringLiteral("ALTERAR_TITULO"), QStringLiteral("USERNAME"), {},
                                     UsuarioBanco().trimmed().toUpper())
                              .toString() == QLatin1String("1");
        // Read before cabecalho overwrites it. A user without the right gets the header locked,
        // but the title's kind and its button are then put back to the state they had before,
        // which is why the value cannot be read later.
        const bool especieAntes = !DBEdit12->ReadOnly();
        cabecalho(pode, pode);
        if (!pode) {
            trTrava(DBEdit12, !especieAntes);
            B_Especie->SetEnabled(especieAntes);
        }
    }
    // 12
    if (origem == QLatin1String("D") && !campo("ID_ESPECIE_COBRANCA").IsNull()) {
        const bool co = BuscaCampo(QStringLiteral("ORBEX_FIN.ESPECIE_COBRANCA"), QStringLiteral("TIPO"), QStringLiteral("ID_ESPECIE_COBRANCA"), {},
                                   campo("ID_ESPECIE_COBRANCA").Value())
                            .toString() == QLatin1String("CO");
        const bool trava = co && campo("BANCO_CORRESPONDENTE").IsNull();
        DBEdit27->SetEnabled(!trava);
        b_banco->SetEnabled(!trava);
    }
    // 13-16
    gerou_parcela = 0;
    gerou_abatimento_integral = 0;
    // Under this calculation method the title number of an imported record may be corrected. The
    // test reads the stored row with a query of its own, so unsaved changes on screen do not
    // count: it needs a record number, or an integration date together with origin 'F'. A new
    // title has no stored row and is left alone. It comes after the origin's locks because it
    // reopens DBEdit1, which HabilitaCampos(false) has just locked.
    if (configuracao("CALCULO_FATURAMENTO").toString() == QLatin1String("METODO_C")) {
        db::Query gravado(db::Data_Base());
        gravado.SQL = {QStringLiteral("SELECT /*PRG #4050*/ NUMERO_RECNO_DATAFLEX, DATA_INTEGRACAO, ORIGEM FROM ORBEX_FIN.TITULO_RECEBER"),
                       QStringLiteral(" WHERE SEQUENCIAL_TITULO_RECEBER = :CHAVE")};
        gravado.ParamByName(QStringLiteral("CHAVE")).SetValue(chave);
        gravado.Open();
        if (!gravado.IsEmpty() && (!gravado.FieldByName(QStringLiteral("NUMERO_RECNO_DATAFLEX")).IsNull() ||
                                   (!gravado.FieldByName(QStringLiteral("DATA_INTEGRACAO")).IsNull() &&
                                    gravado.FieldByName(QStringLiteral("ORIGEM")).AsString() == QLatin1String("F")))) {
            DBEdit1->SetEnabled(true);
            trTrava(DBEdit1, false);
        }
    }
    // Item 0 is 'D'. Only for that origin does the configuration decide whether a separate issuer
    // can be entered; for the others the fields keep their state.
    if (AdrockDBRadioGroup1->ItemIndex() == 0) {
        const bool emitente = configuracao("UTILIZA_EMITENTE_TITULO").toInt() != 0;
        DBEdit14->SetEnabled(emitente);
        b_emitente->SetEnabled(emitente);
    }
    const bool contaVisivel = configuracao("CONTA_CORRENTE_TITULO_RECEBER").toInt() == 1;
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{DBEdit17, b_conta_corrente, DBTextConta, LabelConta}) c->SetVisible(contaVisivel);
    // 17-18
    const bool estrangeira = !campo("CODIGO_INDICE").IsNull() && campo("CODIGO_INDICE").AsInteger() != moedaNacional;
    LabelCotacaoDia->SetVisible(estrangeira);
    DBTextCotacaoDia->SetVisible(estrangeira);
    // Once something was received the currency can no longer change. The outer test is needed
    // because the assignments work both ways: without it, a title with no receipts would have its
    // currency reopened even though an earlier step had locked it.
    if (b_indice->Enabled()) {
        const bool recebido = !Q_Baixa.IsEmpty();
        DBEdit13->SetEnabled(!recebido);
        b_indice->SetEnabled(!recebido);
    }
    // 20-22
    DBEdit30Exit(DBEdit30);
    // A title that came from the reimbursement of an advance keeps its client. The lookup returns
    // null when there is no such advance; a new title is not looked up, as nothing can refer to it
    // yet.
    if (!inserindo && !BuscaCampo(QStringLiteral("ORBEX_FIN.ADIANTAMENTO_RESARCIMENTO"), QStringLiteral("ID_ADIANTAMENTO_RESARCIMENTO"),
                                  QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), {}, chave)
                         .isNull()) {
        trTrava(DBEdit2, true);
        b_cliente->SetEnabled(false);
    }
    // Taken after the bank's exit handler ran above, so these are the values the user starts from
    // and not necessarily the ones stored.
    old_banco = campo("CODIGO_BANCO").AsFloat();
    old_conta = campo("SEQUENCIAL_CONTA_CORRENTE").AsFloat();
    // 23
    for (int i = 0; i < static_cast<int>(origens_.size()); ++i)
        AdrockDBRadioGroup1->SetItemEnabled(i, inserindo && origem != QLatin1String("F") && i < 2);
    // 24-25
    HabilitaEmpresaLocal(!ExisteInstrucaoCampo(QStringLiteral("L")));
    // Has to come after the locks by origin, because it looks for the first edit that can take the
    // focus and is not read-only.
    FocaPrimeiroCampo();
    Q_ParametrosVenda.Close();
    Q_ParametrosVenda.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(campo("CODIGO_EMPRESA").Value());
    Q_ParametrosVenda.Open();
    // 26
    F_Acompanhamento = ui::Create<TF_Acompanhamento_Titulo_Receber>(this);
    // 27
    if (campo("SEQUENCIAL_ROMANEIO").AsFloat() != 0) {
        AdrockDBRadioGroup1->SetEnabled(false);
        for (ui::TDBEdit* e : {DBEdit2, DBEdit11, DBEdit30}) e->SetEnabled(false);
        for (ui::TSpeedButton* b : {b_cliente, b_Local, b_empresa}) b->SetEnabled(false);
    }
    // 28
    HabilitaDataEmissao();
    ControlaBotaoAprovacao();
    // 29
    if (campo("MANUAL").AsInteger() == 1 && origem == QLatin1String("D") && campo("SITUACAO_APROVACAO").AsString() != QLatin1String("P"))
        HabilitaCampos(false);
    else
        HabilitaBotoesBoletoSupplier();
    // 30
    pnlComissaoTransferida->SetAlign(ui::alNone);
    pnlComissaoTransferida->SetHeight(0);
}

// Puts the national symbol next to the allowance and the updated value, since those two are shown
// with it even when the title is in another currency. In a national title the symbol would say
// nothing new and is hidden; a title without a currency shows it.
void TF_Titulo_Receber_Novo_Detalhe::HabilitaMoedaNacional() {
    const int moedaNacional = configuracao("MOEDA_NACIONAL").toInt();
    const QVariant indice = Titulo().FieldByName(QStringLiteral("CODIGO_INDICE")).Value();
    const bool outra = indice.isNull() || indice.toInt() != moedaNacional;
    const QString cifra = Titulo().FieldByName(QStringLiteral("CIFRA_MOEDA_NACIONAL")).AsString();
    for (ui::TLabel* l : {LabelCifraAbatimento, LabelCifraAtualizado}) {
        l->SetCaption(cifra);
        l->SetVisible(outra);
    }
}

// Names the sums on the receipts tab after their currencies. It needs Q_ConfigOrbex open for the
// current title, because the currencies actually received decide which of the three cases below
// applies.
void TF_Titulo_Receber_Novo_Detalhe::CaptionsResumo() {
    db::Query moedas(db::Data_Base());
    moedas.SQL = {
        QStringLiteral("SELECT /*PRG #4050*/ (SELECT I.CIFRA FROM ORBEX_FIN.INDICE I WHERE I.CODIGO_INDICE = C.MOEDA_NACIONAL) NACIONAL,"),
        QStringLiteral("       (SELECT I.CIFRA FROM ORBEX_FIN.INDICE I WHERE I.CODIGO_INDICE = C.MOEDA_ESTRANGEIRA1) ESTRANGEIRA1,"),
        QStringLiteral("       (SELECT I.CIFRA FROM ORBEX_FIN.INDICE I WHERE I.CODIGO_INDICE = C.MOEDA_ESTRANGEIRA2) ESTRANGEIRA2,"),
        QStringLiteral("       NVL(C.CONTA_MOEDA_INTERNACIONAL, 0) CONTA_MOEDA_INTERNACIONAL, C.MOEDA_NACIONAL"),
        QStringLiteral("  FROM ORBEX.CONFIG_ORBEX C"),
    };
    moedas.Open();
    const QString entre1 = QStringLiteral(" (");
    const QString entre2 = QStringLiteral(") ");
    LabelMoedaNacional->SetCaption(QStringLiteral("Moeda Nacional") + entre1 + moedas.FieldByName(QStringLiteral("NACIONAL")).AsString() + entre2);
    const QString cifra = Titulo().FieldByName(QStringLiteral("CIFRA")).AsString();
    LabelMoedaEstrangeira->SetCaption(cifra);
    const QVariant indice = Titulo().FieldByName(QStringLiteral("CODIGO_INDICE")).Value();
    pnlMoedaEstrangeira->SetVisible(!indice.isNull() && indice.toInt() != moedas.FieldByName(QStringLiteral("MOEDA_NACIONAL")).AsInteger());
    const QVariant recebida1 = Q_ConfigOrbex.FieldByName(QStringLiteral("MOEDA_INTERNACIONAL1")).Value();
    const QVariant recebida2 = Q_ConfigOrbex.FieldByName(QStringLiteral("MOEDA_INTERNACIONAL2")).Value();
    const int contaInternacional = moedas.FieldByName(QStringLiteral("CONTA_MOEDA_INTERNACIONAL")).AsInteger();
    const QString estrangeira1 = moedas.FieldByName(QStringLiteral("ESTRANGEIRA1")).AsString();
    // First case: no foreign currency configured, none received and the account option at 0, so
    // there is nothing to label. Second: nothing foreign received yet and the option is not 1, so
    // the configured currencies are announced, as in "Liquidado (US$) ". Otherwise the currencies
    // really received are used, and a label without one is hidden; with the option at 1 and no
    // foreign receipt that hides both.
    if (estrangeira1.isEmpty() && contaInternacional == 0 && recebida1.isNull()) {
        LabelLiquidado1->SetVisible(false);
        LabelLiquidado2->SetVisible(false);
    } else if (contaInternacional != 1 && recebida1.isNull()) {
        LabelLiquidado1->SetVisible(true);
        LabelLiquidado2->SetVisible(true);
        LabelLiquidado1->SetCaption(captionLiquidado_ + entre1 + estrangeira1 + entre2);
        LabelLiquidado2->SetCaption(captionLiquidado_ + entre1 + moedas.FieldByName(QStringLiteral("ESTRANGEIRA2")).AsString() + entre2);
    } else {
        LabelLiquidado1->SetVisible(!recebida1.isNull());
        LabelLiquidado2->SetVisible(!recebida2.isNull());
        LabelLiquidado1->SetCaption(captionLiquidado_ + entre1 + BuscaCifra(recebida1) + entre2);
        LabelLiquidado2->SetCaption(captionLiquidado_ + entre1 + BuscaCifra(recebida2) + entre2);
    }
}

// Takes the symbols off again when the window closes, so the captions of one title's currencies
// are not left for the next.
void TF_Titulo_Receber_Novo_Detalhe::RestauraCaptionsResumo() {
    LabelLiquidado1->SetCaption(captionLiquidado_);
    LabelLiquidado2->SetCaption(captionLiquidado_);
    LabelMoedaNacional->SetCaption(QStringLiteral("Moeda Nacional"));
}

// Sets thousands separators and two decimals on the sums, so 1234.5 shows as 1.234,50 under
// Brazilian settings. This affects the display only; the values compared in PageControl1Change
// keep their full precision.
void TF_Titulo_Receber_Novo_Detalhe::Q_ResumoAfterOpen(db::DataSet& DataSet) {
    for (const char* c : {"VALOR_LIQUIDO_N", "VALOR_LIQUIDO_E1", "VALOR_LIQUIDO_E2", "VALOR_LIQUIDO_DOLAR"})
        DataSet.FieldByName(QString::fromLatin1(c)).DisplayFormat = QStringLiteral(",0.00");
}

// The two directions are not mirror images. True opens the header and value fields completely.
// False sets up the restricted editing used for titles from invoicing, tuition or approval: it
// locks who owes and on what terms, leaves the bank open, and does not touch the fine, discount
// and expense fields at all, so those keep their previous state.
void TF_Titulo_Receber_Novo_Detalhe::HabilitaCampos(bool flag) {
    if (flag) {
        for (ui::TSpeedButton* b : {b_banco, b_Especie_Cobranca, b_empresa, B_Especie, b_representante, b_cliente, b_empenho, b_indice, b_objeto_custo})
            b->SetEnabled(true);
        for (ui::TDBEdit* e : {DBEdit8, DBEdit27, DBEdit5, DBEdit6, DBEdit7, DBEdit10, DBEdit30, DBEdit12, DBEdit1, DBEdit16, DBEdit2, DBEdit3,
                               DBEdit15, DBEdit4, DBEdit13}) {
            // Both flags are set because a field may have been disabled by one rule and made
            // read-only by another; clearing just one would leave it closed.
            e->SetEnabled(true);
            trTrava(e, false);
        }
        for (ui::TDBDateEdit* e : {AdrockDBDateTimeEdit1, AdrockDBDateTimeEdit2, AdrockDBDateTimeEdit3}) trTrava(e, false);
        return;
    }
    for (ui::TDBEdit* e : {DBEdit1, DBEdit16, DBEdit2, DBEdit3, DBEdit15}) trTrava(e, true);
    // The bank stays open on purpose in the restricted set, and its button is not among those
    // disabled below.
    trTrava(DBEdit27, false);
    // The currency is disabled altogether, not just read-only, which matches the way FormShow
    // opens and closes it according to receipts.
    trHabilita(DBEdit13, false);
    for (ui::TDBDateEdit* e : {AdrockDBDateTimeEdit1, AdrockDBDateTimeEdit2, AdrockDBDateTimeEdit3}) trTrava(e, true);
    for (ui::TSpeedButton* b : {b_representante, b_cliente, b_empenho, b_indice, b_objeto_custo}) b->SetEnabled(false);
    const bool replicacao = configuracao("UTILIZA_REPLICACAO_DADOS").toInt() == 1;
    trTrava(DBEdit30, replicacao);
    b_empresa->SetEnabled(!replicacao);
    // In the restricted set the amount can be typed only when FaturamentoNotaSaidaExiste() returns
    // true; otherwise it is read-only.
    trTrava(DBEdit4, !nota_saida::FaturamentoNotaSaidaExiste());
    // Where the company has no default kind of collection, the daily interest and the kind are
    // locked too. The exception is an invoiced title that has both an integration date and a
    // record number: client, agent, kind and interest are opened again with their buttons. The
    // exception must stay below the locks it undoes, since the client and agent were locked at the
    // top of this branch.
    if (!Q_Parametros.IsEmpty() && Q_Parametros.FieldByName(QStringLiteral("CODIGO_ESPECIE_COBRANCA")).AsFloat() == 0) {
        trTrava(DBEdit6, true);
        trTrava(DBEdit8, true);
        db::Query& t = Titulo();
        if (t.FieldByName(QStringLiteral("ORIGEM")).AsString() == QLatin1String("F") && !t.FieldByName(QStringLiteral("DATA_INTEGRACAO")).IsNull() &&
            !t.FieldByName(QStringLiteral("NUMERO_RECNO_DATAFLEX")).IsNull()) {
            for (ui::TDBEdit* e : {DBEdit2, DBEdit16, DBEdit8, DBEdit6}) trTrava(e, false);
            for (ui::TSpeedButton* b : {b_cliente, b_representante, b_Especie_Cobranca}) b->SetEnabled(true);
        }
    }
}

// Goes through the edits in reading order, header first and then the first tab, and stops at the
// first that can be typed in. CanFocus() leaves out hidden and disabled ones. If none qualifies,
// the focus stays where it is.
void TF_Titulo_Receber_Novo_Detalhe::FocaPrimeiroCampo() {
    for (ui::TDBEdit* e : {DBEdit11, DBEdit30, DBEdit12, DBEdit1, DBEdit2, DBEdit14, DBEdit16, DBEdit3, DBEdit15, DBEdit8, DBEdit27, DBEdit17,
                           DBEditNotaSaida, DBEditEspecieNota, DBEditSerieNota, DBEdit13, DBEdit4, DBEdit5, DBEdit6}) {
        if (e->CanFocus() && !e->ReadOnly()) {
            e->SetFocus();
            return;
        }
    }
}

void TF_Titulo_Receber_Novo_Detalhe::ControlaBotaoAprovacao() {
    // Runs from the opening too, before the window is on screen: the company's
    // parameters read by then decide.
    if (!Q_Parametros.Active()) return;
    db::Query& t = Titulo();
    // All four must hold: the company requires approval, the title is manual, its parameters row
    // exists and the selected origin is item 0, 'D'. The origin comes from the radio group and not
    // from the record, so the button follows the choice on screen.
    const bool mostra = !Q_Parametros.IsEmpty() && Q_Parametros.FieldByName(QStringLiteral("OBRIG_APROV_RECEBER_MANUAIS")).AsInteger() == 1 &&
                        t.FieldByName(QStringLiteral("MANUAL")).AsInteger() == 1 && AdrockDBRadioGroup1->ItemIndex() == 0;
    B_EnviarAprovacao->SetVisible(mostra);
    pnlSituacaoAprovacao->SetVisible(mostra);
    if (!mostra) return;
    // The same button does both ways, so its caption tells what a click will do next: 'P' means
    // not yet sent and offers sending, any other state offers going back to editing.
    if (t.FieldByName(QStringLiteral("SITUACAO_APROVACAO")).AsString() == QLatin1String("P")) {
        B_EnviarAprovacao->SetCaption(QStringLiteral("Enviar Aprovação"));
        B_EnviarAprovacao->SetHint(QStringLiteral("Enviar Título para Aprovação"));
    } else {
        B_EnviarAprovacao->SetCaption(QStringLiteral("Retornar Edição"));
        B_EnviarAprovacao->SetHint(QStringLiteral("Retornar Enviar Título Edição"));
    }
    AtualizaCorSituacaoAprovacao();
}

// Loads the tab just entered and then applies the rules that hold for every tab. A tab's queries
// are closed and opened again at each visit, so the rows are current but a position in the grid is
// lost. The locks that depend on instructions are checked here because the user may have added or
// removed one on the tab just left.
void TF_Titulo_Receber_Novo_Detalhe::PageControl1Change(ui::TObject*) {
    const QVariant chave = Titulo().FieldByName(QStringLiteral("CHAVE")).Value();
    // Collapsed first in every case, so the panel shows again only if this title really has
    // transferred commission.
    pnlComissaoTransferida->SetAlign(ui::alNone);
    pnlComissaoTransferida->SetHeight(0);
    ui::TTabSheet* aba = PageControl1->ActivePage();
    if (aba == TabSheet6) {
        Q_Comentario.Close();
        Q_Comentario.ParamByName(QStringLiteral("CHAVE")).SetValue(chave);
        Q_Comentario.Open();
    } else if (aba == TabConversao) {
        AbreConversao();
    } else if (aba == TabSheet8) {
        Q_Comissao_Transferida.Close();
        Q_Comissao_Transferida.ParamByName(QStringLiteral("P_SEQUENCIAL_TITULO_ORIGEM")).SetValue(chave);
        Q_Comissao_Transferida.Open();
        if (!Q_Comissao_Transferida.IsEmpty()) {
            // The panel takes over the tab in place of the commission grid. Each title is written
            // as "1234, chave 567" and closed by a carriage return. The label need not be cleared
            // when there are none, because the panel then stays at height 0.
            pnlComissaoTransferida->SetAlign(ui::alClient);
            QString linhas;
            for (Q_Comissao_Transferida.First(); !Q_Comissao_Transferida.Eof(); Q_Comissao_Transferida.Next())
                linhas += Q_Comissao_Transferida.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString() + QStringLiteral(", chave ") +
                          Q_Comissao_Transferida.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsString() + QStringLiteral("\r");
            LabelComissaoTransferida->SetCaption(linhas);
        }
    } else if (aba == TabSheet4) {
        cbRetornadoCarteira->SetChecked(Titulo().FieldByName(QStringLiteral("RETORNADO_CARTEIRA_COBRANC")).AsInteger() == 1);
    } else if (aba == TabBoleto) {
        HabilitaBotoesBoleto();
    } else if (aba == TabSerasa) {
        AbreSerasa();
    }
    HabilitaBotoesBoletoSupplier();
    HabilitaPorInstrucao();
    // A title with nothing left open that was received in some currency no longer needs today's
    // quotation, so it is set to 0. For example, an open value of 0 with 150 received in national
    // currency resets it, while a zero value with no receipt does not. Editando() is required
    // because writing to a record that is only being browsed fails; note that merely changing tab
    // can thus alter the record.
    if (Titulo().FieldByName(QStringLiteral("VALOR_ABERTO")).AsFloat() == 0 && Q_Resumo.Active() && !Q_Resumo.IsEmpty()) {
        const bool recebeu = Q_Resumo.FieldByName(QStringLiteral("VALOR_LIQUIDO_N")).AsFloat() > 0 ||
                             Q_Resumo.FieldByName(QStringLiteral("VALOR_LIQUIDO_E1")).AsFloat() > 0 ||
                             Q_Resumo.FieldByName(QStringLiteral("VALOR_LIQUIDO_E2")).AsFloat() > 0;
        if (recebeu && Editando()) Titulo().FieldByName(QStringLiteral("COTACAO_HOJE")).SetAsFloat(0);
    }
}

// Fills both grids of the conversion tab. With conversions 12 and 40, both numbers are stored
// under key 50 and the upper grid shows the sources of the two, while the lower grid shows only
// the results of 40, the last one in ascending order. Without any conversion the cleared key
// leaves the sources empty and the null parameter leaves the results empty.
void TF_Titulo_Receber_Novo_Detalhe::AbreConversao() {
    Q_Conversao.Close();
    Q_Conversao.ParamByName(QStringLiteral("CHAVE")).SetValue(Titulo().FieldByName(QStringLiteral("CHAVE")).Value());
    Q_Conversao.Open();
    // Must precede the loop: rows left under key 50 from another title would bring that title's
    // sources into this grid.
    LimpaClausulaIn(50);
    QVariant ultima;
    for (Q_Conversao.First(); !Q_Conversao.Eof(); Q_Conversao.Next()) {
        ultima = Q_Conversao.FieldByName(QStringLiteral("SEQUENCIAL_CONVERSAO")).Value();
        InsereClausulaIn(50, ultima.toDouble());
    }
    // Opened after the loop, because it reads the numbers the loop has just stored.
    Q_Origem.Close();
    Q_Origem.Open();
    Q_Destino.Close();
    Q_Destino.ParamByName(QStringLiteral("SEQUENCIAL_CONVERSAO")).SetValue(ultima);
    Q_Destino.Open();
}

void TF_Titulo_Receber_Novo_Detalhe::HabilitaPorInstrucao() {
    HabilitaDesconto(!ExisteInstrucaoCampo(QStringLiteral("T")));
    HabilitaEmpresaLocal(!ExisteInstrucaoCampo(QStringLiteral("L")));
}

void TF_Titulo_Receber_Novo_Detalhe::B_GravaClick(ui::TObject* Sender) {
    // The remark lines go in the title's own transaction: a save that fails keeps
    // neither the title nor its lines.
    db::Database& base = db::Data_Base();
    // If the caller already has a transaction open, the save joins it and leaves the rollback to
    // the caller. Only a transaction started here is rolled back here.
    const bool propria = !base.InTransaction();
    if (propria) base.StartTransaction();
    try {
        // Done only while the title itself is being edited, since otherwise there is no save for
        // the lines to belong to. A line still being typed is posted as it stands, so the user
        // need not leave the row first; if it lacks the day or the value, the query's AfterPost
        // removes it again before anything is applied.
        if (Q_Observacao.Active() && Editando()) {
            if (Q_Observacao.State() == db::DataSetState::Browse) Q_Observacao.Edit();
            Q_Observacao.Post();
            Q_Observacao.ApplyUpdates();
        }
        // Comes before Grava so that whatever it still changes in the title is part of the save.
        ExecutaOnExit();
        TF_DetailGrid2::Grava();
        // Only now are the pending lines forgotten. Had Grava thrown, they would still be in
        // memory after the rollback and could be applied again at the next attempt.
        Q_Observacao.CommitUpdates();
    } catch (...) {
        // The state is asked again because the transaction may already have been ended inside the
        // block. The exception is passed on, so the lines after the block are skipped: the window
        // stays open with the user's entries.
        if (propria && base.InTransaction()) base.Rollback();
        throw;
    }
    HabilitaPorInstrucao();
    Close();
    (void)Sender;
}

// After the base has started the new title, this clears what the record does not carry by itself:
// the client's number in the unbound label, the remembered interest and fine, and the advance
// noted on the list, which would otherwise be taken for this title's. The company is enabled again
// in case the previous title had it closed.
void TF_Titulo_Receber_Novo_Detalhe::B_NovoClick(ui::TObject* Sender) {
    TF_DetailGrid2::B_NovoClick(Sender);
    LabelCNPJ->SetCaption(QString());
    b_parcela->SetEnabled(true);
    mora = 0;
    multa = 0;
    DBEdit30->SetEnabled(true);
    b_empresa->SetEnabled(true);
    F_Titulo_Receber_Novo->id_adiantamento_fornecedor = 0;
}

// The base decides first; if it refuses the close, nothing below may run, because the user goes on
// editing the same title. After that the list is refreshed according to the flags set during
// editing, and the per-title state is cleared.
void TF_Titulo_Receber_Novo_Detalhe::FormClose(ui::TObject* Sender, ui::TCloseAction& Action) {
    TF_DetailGrid2::FormClose(Sender, Action);
    if (Action == ui::caNone) return;
    TF_Titulo_Receber_Novo* lista = F_Titulo_Receber_Novo;
    if (gerou_abatimento_integral == 1) lista->B_Pesquisa->Click();
    // After instalments were generated the list is searched from scratch, so that the new titles
    // can appear. The key parameter and the company go to 0, the status boxes and the text are
    // reset, and the search comes last because it reads all of these. ComboBox1Change is called by
    // hand so that whatever depends on the chosen search field follows the new index.
    if (gerou_parcela == 1) {
        lista->Q_Titulo_Receber.Close();
        lista->Q_Titulo_Receber.ParamByName(QStringLiteral("CHAVE")).SetAsInteger(0);
        lista->DBLookupComboBox1->SetKeyValue(0);
        lista->CheckBox1->SetChecked(true);
        lista->CheckBox2->SetChecked(false);
        lista->CheckBox3->SetChecked(false);
        lista->ComboBox1->SetItemIndex(0);
        lista->ComboBox1Change(lista->ComboBox1);
        lista->Word_Search->SetText(QString());
        lista->B_Pesquisa->Click();
    }
    RestauraCaptionsResumo();
    lista->id_adiantamento_fornecedor = 0;
}

// Does nothing on a closed or empty query or when the instruction has no remark, so an empty
// window is never opened. The remark is shown read-only; ShowModal returns when it is closed, and
// the global pointer is set back to null after Release so that nothing keeps pointing to the
// released window.
void TF_Titulo_Receber_Novo_Detalhe::DBGrid2DblCick(ui::TObject*) {
    if (!Q_Instrucao.Active() || Q_Instrucao.IsEmpty() || Q_Instrucao.FieldByName(QStringLiteral("OBSERVACAO")).AsString().isEmpty()) return;
    F_Titulo_Receber_Novo_Observacao_Instrucao = ui::Create<TF_Titulo_Receber_Novo_Observacao_Instrucao>(this);
    F_Titulo_Receber_Novo_Observacao_Instrucao->Memo1->SetReadOnly(true);
    F_Titulo_Receber_Novo_Observacao_Instrucao->ShowModal();
    F_Titulo_Receber_Novo_Observacao_Instrucao->Release();
    F_Titulo_Receber_Novo_Observacao_Instrucao = nullptr;
}

// The comments are normally loaded on entering their tab, but a new one can also be started before
// that, so the query is opened here when needed: a record can be added only to an open dataset.
// The follow-up window used at the end is the one FormShow creates in step 26, and it receives the
// query to add the record to.
void TF_Titulo_Receber_Novo_Detalhe::b_add_adicionaClick(ui::TObject*) {
    if (!Q_Comentario.Active()) {
        Q_Comentario.ParamByName(QStringLiteral("CHAVE")).SetValue(Titulo().FieldByName(QStringLiteral("CHAVE")).Value());
        Q_Comentario.Open();
    }
    F_Acompanhamento->NovoRegistro(Q_Comentario);
}
