/*
 * Lists open receivable titles, stages the chosen ones with their charges in a work table, and
 * hands them to the path the write-off type's letter selects: a receipt for a single title, a bank
 * movement, a cheque or a conversion. The second tab lists settled write-offs of four kinds, shows
 * the titles of the current one, changes their accounts and cancels them. The SQL texts captured
 * at construction are the base of both: handlers append conditions to them and put them back
 * afterwards. Staging needs the financial parameters read first, since the default accounts and
 * the charge switches come from there. In the goods-return mode another flow supplies the title
 * query and commits the transaction.
 */
#include "src/receivables/U_Recebimento_Titulo.h"

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Format.h"
#include "platform/data/Transaction.h"
#include "platform/ui/Dialogs.h"

#include "src/forms/BaseForms.h"
#include "src/forms/C_EntryGrid2.h"
#include "src/forms/C_PesquisaGlobal.h"
#include "src/forms/C_PesquisaGlobal2.h"
#include "src/frame/Rotinas.h"
#include "src/frame/U_ORBEX.h"
#include "src/frame/U_ORBEX_Controles.h"
#include "src/receivables/U_Recebimento_Titulo_Banco.h"
#include "src/receivables/U_Recebimento_Titulo_Banco_Detalhe.h"
#include "src/receivables/U_Recebimento_Titulo_Cheque.h"
#include "src/receivables/U_Recebimento_Titulo_Conversao.h"
#include "src/receivables/U_RRelatorioNotaPromissoria.h"
#include "src/receivables/TituloReceberConsulta.h"

// The dialogs and the cheque editor work on the datasets of this form, so the running instance is
// reachable here. The constructor sets it and the destructor clears it, which makes it null
// whenever no such form is alive.
TF_Recebimento_Titulo* F_Recebimento_Titulo = nullptr;
// Set here, in the hooks' own unit, so that no other unit's start-up order matters.
std::function<void(TF_Recebimento_Titulo&)> TF_Recebimento_Titulo::AbreRecebimentoCheque = AbreDialogoRecebimentoCheque;
// The hooks are std::function objects, so the write-off code tests them before calling; an empty
// hook skips the dialog and the rest of the write-off still runs to its end, including the
// restoring of the SQL text.
std::function<void(TF_Recebimento_Titulo&)> TF_Recebimento_Titulo::AbreRecebimentoConversao = AbreDialogoRecebimentoConversao;
std::function<void()> TF_Recebimento_Titulo::ImprimeNotaPromissoria = VisualizaNotasPromissorias;

namespace {

// The order of these captions must follow the enum below, because MostraEntradasCriterio uses the
// combo box index directly as the index into this array. Inserting a criterion in one and not in
// the other would give a search box the wrong caption and the wrong query.
const QString kCriterios[] = {QStringLiteral("Chave"),         QStringLiteral("Número Título"), QStringLiteral("Cliente"),
                              QStringLiteral("Período"),       QStringLiteral("Código Barras"), QStringLiteral("Representante")};
// These values are positions in ComboBox1, counted from 0 as the items are added. They decide
// which input boxes are visible, which condition the query receives and whether the current row is
// marked before a write-off.
enum Criterio { cChave = 0, cNumero, cCliente, cPeriodo, cCodigoBarras, cRepresentante };

// One pattern for the money columns of the title list, the staged rows, the cheques and the
// settled list, and for the total under the settled list; the detail grid of the second tab has a
// pattern of its own.
const QString kFormatoValor = QStringLiteral("##,###,##0.00");

// A list of keys as one bound text ("74001,74002"): the statements compare with
// "= ANY" of it, so a list of any length is one parameter and never SQL text.
QString textoChaves(const std::vector<qint64>& chaves) {
    // Keys 74001 and 74002 become "74001,74002". The numbers are printed from integers, so no
    // separator or quote can turn up inside an element and the split on the comma gives back the
    // same keys.
    QStringList partes;
    for (qint64 c : chaves) partes << QString::number(c);
    return partes.join(QLatin1Char(','));
}
// The %1 is the name of the bound parameter, filled in by arg, so the same expression serves
// CHAVES in the title list and CHAVES_TRABALHO in the staged rows. The database splits the text
// into a numeric array, and "= ANY" is true when the column equals one of its elements.
const QString kAnyChaves = QStringLiteral("ANY (CAST(STRING_TO_ARRAY(CAST(:%1 AS VARCHAR), ',') AS NUMERIC[]))");

// The staged-row query over a table aliased WORK_RECEBIMENTO: the work rows of the
// session, or (for the second tab's account change) a receipt table.
QStringList sqlTrabalho(const QString& tabela, const QString& filtro) {
    // The table passed in gets the alias WORK_RECEBIMENTO, so the joins, the computed columns and
    // the field names are the same for the work table and for a receipt table, and the same editor
    // can work on both. The text ends in the WHERE line, which is why a caller that narrows it
    // further appends lines beginning with AND. The LEFT JOINs keep a row whose accounts or kind
    // are empty.
    return {
        QStringLiteral("SELECT /*PRG# 4052*/ WORK_RECEBIMENTO.*, ET.CODIGO_ESPECIE, T.CODIGO_CLIENTE, T.CODIGO_EMPENHO, T.CODIGO_EMPRESA,"),
        QStringLiteral("       T.CODIGO_INDICE, T.NUMERO_TITULO, T.DATA_VENCIMENTO, T.DATA_DESCONTO, T.DESCONTO, T.VALOR,"),
        QStringLiteral("       T.CODIGO_REPRESENTANTE, T.ID_ESPECIE_COBRANCA,"),
        QStringLiteral("       CA1.CONTA CONTA_CA1, CA2.CONTA CONTA_CA2, CD1.CONTA CONTA_CD1, CD2.CONTA CONTA_CD2,"),
        QStringLiteral("       ORBEX_FIN.PKG_TITULO_RECEBER__VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER) VALOR_ABERTO,"),
        QStringLiteral("       NVL(WORK_RECEBIMENTO.ACRESCIMO1 + WORK_RECEBIMENTO.ACRESCIMO2, 0) ACRESCIMOS,"),
        QStringLiteral("       NVL(WORK_RECEBIMENTO.DESCONTO1 + WORK_RECEBIMENTO.DESCONTO2, 0) DESCONTOS"),
        QStringLiteral("  FROM ") + tabela + QStringLiteral(" WORK_RECEBIMENTO"),
        QStringLiteral("  JOIN ORBEX_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = WORK_RECEBIMENTO.SEQUENCIAL_TITULO_RECEBER"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.ESPECIE_TITULO ET ON ET.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO"),
        QStringLiteral("  LEFT JOIN ORBEX_FIS.CONTA_CONTABIL CA1 ON CA1.ID_CONTA_CONTABIL = WORK_RECEBIMENTO.CONTA_ACRESCIMO1"),
        QStringLiteral("  LEFT JOIN ORBEX_FIS.CONTA_CONTABIL CA2 ON CA2.ID_CONTA_CONTABIL = WORK_RECEBIMENTO.CONTA_ACRESCIMO2"),
        QStringLiteral("  LEFT JOIN ORBEX_FIS.CONTA_CONTABIL CD1 ON CD1.ID_CONTA_CONTABIL = WORK_RECEBIMENTO.CONTA_DESCONTO1"),
        QStringLiteral("  LEFT JOIN ORBEX_FIS.CONTA_CONTABIL CD2 ON CD2.ID_CONTA_CONTABIL = WORK_RECEBIMENTO.CONTA_DESCONTO2"),
        QStringLiteral(" WHERE ") + filtro,
    };
}

// An account is written only with its amount: an amount of 0 leaves it empty.
QString contaComValor(const QString& conta, const QString& valor) {
    // The first argument names the account parameter and the second the amount parameter, but %1
    // is the amount, hence the swapped order in arg. With ACRESCIMO1 at 0 or null the account
    // column is written as NULL; with ACRESCIMO1 at 12.50 it takes the value bound to
    // CONTA_ACRESCIMO1.
    return QStringLiteral("CASE WHEN NVL(CAST(:%1 AS NUMERIC), 0) = 0 THEN NULL ELSE CAST(:%2 AS NUMERIC) END").arg(valor, conta);
}

// The columns of the work table that are really written. The staged query also carries title data,
// account numbers and totals that come from joins or expressions; those exist for the screen and
// must stay out of this list, or the generated INSERT and UPDATE would name columns from the
// joined tables.
const QStringList& colunasTrabalho() {
    static const QStringList c{
        QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO"), QStringLiteral("SEQUENCIAL_CHEQUE_PRE"), QStringLiteral("SEQUENCIAL_TITULO_RECEBER"),
        QStringLiteral("CONTA_ACRESCIMO1"), QStringLiteral("CODIGO_TIPO_BAIXA"), QStringLiteral("VALOR_BRUTO"), QStringLiteral("VALOR_LIQUIDO"),
        QStringLiteral("ACRESCIMO1"), QStringLiteral("ACRESCIMO2"), QStringLiteral("DESCONTO1"), QStringLiteral("DESCONTO2"),
        QStringLiteral("DATA"), QStringLiteral("CONTA_ACRESCIMO2"), QStringLiteral("CONTA_DESCONTO1"), QStringLiteral("CONTA_DESCONTO2"),
        QStringLiteral("OBSERVACAO"),
    };
    return c;
}

// Gives the right-hand side for one column, used both in the VALUES list and in the SET list, so a
// row is stored by the same rules whether it is inserted or updated. The four accounts depend on
// their amounts, the date loses its time of day, and the remaining columns are bound as they are.
QString valorTrabalho(const QString& coluna) {
    if (coluna == QLatin1String("CONTA_ACRESCIMO1")) return contaComValor(coluna, QStringLiteral("ACRESCIMO1"));
    if (coluna == QLatin1String("CONTA_ACRESCIMO2")) return contaComValor(coluna, QStringLiteral("ACRESCIMO2"));
    if (coluna == QLatin1String("CONTA_DESCONTO1")) return contaComValor(coluna, QStringLiteral("DESCONTO1"));
    if (coluna == QLatin1String("CONTA_DESCONTO2")) return contaComValor(coluna, QStringLiteral("DESCONTO2"));
    if (coluna == QLatin1String("DATA")) return QStringLiteral("TRUNC(CAST(:DATA AS TIMESTAMP))");
    return QLatin1Char(':') + coluna;
}

// The four accounts of a receipt table, by that table's key (the account change).
void contasReceita(db::UpdateSQL& upd, const QString& tabela, const QString& condicao) {
    // The statement writes the accounts and nothing else, so changing them on a settled receipt
    // cannot alter its amounts or its date. The condition must name the row through OLD_
    // parameters, which carry the key as it was read.
    upd.ModifySQL = {
        QStringLiteral("UPDATE ") + tabela,
        QStringLiteral("   SET CONTA_ACRESCIMO1 = :CONTA_ACRESCIMO1, CONTA_ACRESCIMO2 = :CONTA_ACRESCIMO2,"),
        QStringLiteral("       CONTA_DESCONTO1 = :CONTA_DESCONTO1, CONTA_DESCONTO2 = :CONTA_DESCONTO2"),
        QStringLiteral(" WHERE ") + condicao,
    };
}

// Locks a bank movement for the rest of the transaction, so a second workstation
// cancelling it or taking another of its titles out waits and then reckons what this
// one left, instead of summing receipts that are going away.
void travaMovimento(db::Database& base, const QVariant& movimento) {
    // The lock comes from FOR UPDATE and lasts until commit or rollback, so the caller must
    // already be inside a transaction; both callers start one first. If the movement is gone, the
    // select returns no row, nothing is locked, and the deletes that follow simply find nothing.
    db::Query trava(base);
    trava.SQL = {QStringLiteral("SELECT SEQUENCIAL_MOVIMENTO_BANCARIO FROM ORBEX_FIN.MOVIMENTO_BANCARIO"),
                 QStringLiteral(" WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :MOVIMENTO FOR UPDATE")};
    trava.ParamByName(QStringLiteral("MOVIMENTO")).SetValue(movimento);
    trava.Open();
}

// FindField is tested for null, so a name that the dataset lacks is skipped. This lets a caller
// pass one list of money columns without checking which of them the opened query returned.
void formataValores(db::DataSet& d, const QStringList& campos, const QString& formato) {
    for (const QString& c : campos)
        if (db::Field* f = d.FindField(c)) f->DisplayFormat = formato;
}

// The open-title statement a run starts from: the goods-return flow's in the return mode.
QStringList TF_Recebimento_Titulo_textoBase(const TF_Recebimento_Titulo& f) {
    // Both texts must end inside a WHERE clause, because the callers append conditions that begin
    // with AND. Whichever is chosen, AbreTitulos then sets EMPRESA, LOCAL and DATA_BASE on it by
    // name.
    return f.devolucao ? f.sql_devolucao : f.sql_anterior_titulo;
}

bool numeroVazio(const QVariant& v) { return v.isNull() || v.toString().trimmed().isEmpty() || v.toDouble() == 0; }

}  // namespace

// Builds datasets first and controls second, then binds the toolbar and tab handlers, and last
// captures the designed SQL texts. The capture has to follow CriaDatasets, since later code
// rebuilds its queries from those copies, and has to come before a handler replaces a text. The
// queries share one database connection, which is what lets the work rows staged here be read by
// the other statements of the form.
TF_Recebimento_Titulo::TF_Recebimento_Titulo(QWidget* owner)
    : TF_Single_Form(owner, QStringLiteral("F_Recebimento_Titulo")),
      Q_Titulo_Aberto(db::Data_Base()),
      Q_Recebimento_Titulo(db::Data_Base()),
      Upd_Recebimento_Titulo(db::Data_Base()),
      Q_Local(db::Data_Base()),
      Q_Empresa(db::Data_Base()),
      Q_Movimento(db::Data_Base()),
      Upd_Movimento(db::Data_Base()),
      Q_Cheque_Pre(db::Data_Base()),
      Upd_Cheque_Pre(db::Data_Base()),
      Q_Parametros(db::Data_Base()),
      Q_Baixa(db::Data_Base()),
      Q_Recebimento_Fatura(db::Data_Base()),
      Q_Recebimento(db::Data_Base()),
      Q_Recebimento_Titulo_Cheque(db::Data_Base()),
      Q_Recebimento_Conversao(db::Data_Base()),
      Q_Tipo_Baixa(db::Data_Base()),
      Upd_Conta_Fatura(db::Data_Base()),
      Upd_Conta_Movimento(db::Data_Base()),
      Upd_Conta_Cheque(db::Data_Base()) {
    F_Recebimento_Titulo = this;
    // The texts and events must exist before the grids and combo boxes of the two tabs are
    // attached to their data sources further down.
    CriaDatasets();
    CriaDatasetsLiquidados();
    SetCaption(QStringLiteral("Liquidação de Títulos"));
    SetClientSize(900, 600);
    B_Detalhes = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("B_Detalhes"), QStringLiteral("&Detalhes"),
                                       QStringLiteral("Detalhes do título"), forms::Glifo::Detalhe, 10);
    B_Baixar = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("B_Baixar"), QStringLiteral("&Baixar"),
                                     QStringLiteral("Liquida os títulos selecionados"), forms::Glifo::OK, 20);
    B_Imprime = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("B_Imprime"), QStringLiteral("Im&prime"), QStringLiteral("Imprime"),
                                      forms::Glifo::Imprime, 30);
    PageControl1 = new ui::TPageControl(this, QStringLiteral("PageControl1"));
    PageControl1->SetAlign(ui::alClient);
    TabSheet1 = new ui::TTabSheet(PageControl1, QStringLiteral("TabSheet1"));
    TabSheet1->SetCaption(QStringLiteral("Títulos Pendentes"));
    TabSheet2 = new ui::TTabSheet(PageControl1, QStringLiteral("TabSheet2"));
    TabSheet2->SetCaption(QStringLiteral("Títulos Liquidados"));
    CriaPrimeiraAba();
    CriaSegundaAba();

    B_Detalhes->OnClick = [this](ui::TObject* s) { B_DetalhesClick(s); };
    B_Baixar->OnClick = [this](ui::TObject* s) { B_BaixarClick(s); };
    PageControl1->OnChange = [this](ui::TObject* s) { PageControl1Change(s); };
    TabSheet2->OnShow = [this](ui::TObject* s) { TabSheet2Show(s); };
    OnShow = [this](ui::TObject* s) { FormShow(s); };

    // Creation: the statements as designed. The work rows belong to this session
    // (ORBEX_FIN.WORK_RECEBIMENTO): nothing is dropped or created here, so no pending
    // work of the connection is committed and no other workstation's rows are touched.
    sql_anterior_titulo = Q_Titulo_Aberto.SQL;
    // The cheque and staged-row texts are kept because BaixaVariosTitulos and AbreTrabalho start
    // again from them; without the copies, conditions from one write-off would pile up on the
    // next.
    sql_anterior_cheque = Q_Cheque_Pre.SQL;
    sql_anterior = Q_Recebimento_Titulo.SQL;
    // Empties the work table so that rows staged by an earlier form on this connection do not
    // appear here. B_BaixarClick does the same before staging, because rows written by
    // InsereTrabalho stay in the table after a write-off.
    db::Query limpa(db::Data_Base());
    limpa.SQL = {QStringLiteral("DELETE FROM ORBEX_FIN.WORK_RECEBIMENTO")};
    limpa.ExecSQL();
}

TF_Recebimento_Titulo::~TF_Recebimento_Titulo() {
    // A newer form may have put itself in the global pointer in the meantime. Clearing it only
    // when it still points here keeps that newer form reachable.
    if (F_Recebimento_Titulo == this) F_Recebimento_Titulo = nullptr;
}

// Sets the SQL texts, the cached-update statements and the events of the first tab and of the
// dialogs it opens. Nothing is opened here, so the parameters may still be unset.
void TF_Recebimento_Titulo::CriaDatasets() {
    // EMPRESA 0 switches the company test off, while LOCAL has no such value and must equal a real
    // local company. The three amounts are worked out by the database for the date in DATA_BASE,
    // so a change of the base date needs the query opened again and not just redrawn. The last
    // line is a condition without an end, ready for more lines with AND.
    Q_Titulo_Aberto.SQL = {
        QStringLiteral("SELECT /*PRG# 4051*/ V.*,"),
        QStringLiteral("       ORBEX_FIN.PKG_TITULO_RECEBER__VALOR_MULTA(V.SEQUENCIAL_TITULO_RECEBER, CAST(:DATA_BASE AS TIMESTAMP)) VALOR_MULTA,"),
        QStringLiteral("       ORBEX_FIN.PKG_TITULO_RECEBER__VALOR_MORA(V.SEQUENCIAL_TITULO_RECEBER, CAST(:DATA_BASE AS TIMESTAMP)) VALOR_MORA,"),
        QStringLiteral("       ORBEX_FIN.PKG_TITULO_RECEBER__VALOR_ATUALIZADO(V.SEQUENCIAL_TITULO_RECEBER, CAST(:DATA_BASE AS TIMESTAMP)) VALOR_ATUALIZADO"),
        QStringLiteral("  FROM ORBEX_FIN.V_TITULO_RECEBER_ABERTO V"),
        QStringLiteral(" WHERE (CAST(:EMPRESA AS NUMERIC) = 0 OR V.CODIGO_EMPRESA = CAST(:EMPRESA AS NUMERIC))"),
        QStringLiteral("   AND V.CODIGO_EMPRESA_LOCAL = CAST(:LOCAL AS NUMERIC)"),
        QStringLiteral("   AND ORBEX.PERMISSAO_EMPRESA(V.CODIGO_EMPRESA) = 1"),
    };
    Q_Titulo_Aberto.AfterOpen = [this](db::DataSet& d) { Q_Titulo_AbertoAfterOpen(d); };

    // The filter asks for keys above 0 in the three key columns. InsereTrabalho puts the number 1
    // in the movement and cheque keys, which have no real value at that stage, so a staged row
    // passes it; a 0 or null there would make the row vanish on reopening.
    Q_Recebimento_Titulo.SQL = sqlTrabalho(
        QStringLiteral("ORBEX_FIN.WORK_RECEBIMENTO"),
        QStringLiteral("WORK_RECEBIMENTO.SEQUENCIAL_MOVIMENTO_BANCARIO > 0 AND WORK_RECEBIMENTO.SEQUENCIAL_CHEQUE_PRE > 0"
                       " AND WORK_RECEBIMENTO.SEQUENCIAL_TITULO_RECEBER > 0"));
    // With cached updates a Post stays in memory until ApplyUpdates sends it through the update
    // object. The query itself is a join and the update object names the single table to write.
    Q_Recebimento_Titulo.CachedUpdates = true;
    Q_Recebimento_Titulo.UpdateObject = &Upd_Recebimento_Titulo;
    {
        // One loop over colunasTrabalho builds both lists, so a new column appears in the INSERT
        // and in the UPDATE in the same order as its value. For DATA the pieces are the TRUNC
        // expression on one side and "DATA = " with the same expression on the other.
        QStringList valores, atribuicoes;
        for (const QString& c : colunasTrabalho()) {
            valores << valorTrabalho(c);
            atribuicoes << c + QStringLiteral(" = ") + valorTrabalho(c);
        }
        // The OLD_ parameters hold the key as read, so an UPDATE finds its row even if a key
        // column was edited before the Post. The three columns together form the key, since one
        // movement or cheque number may be shared by several titles.
        const QString chaveAntiga = QStringLiteral(
            " WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :OLD_SEQUENCIAL_MOVIMENTO_BANCARIO AND SEQUENCIAL_CHEQUE_PRE = :OLD_SEQUENCIAL_CHEQUE_PRE"
            "   AND SEQUENCIAL_TITULO_RECEBER = :OLD_SEQUENCIAL_TITULO_RECEBER");
        Upd_Recebimento_Titulo.InsertSQL = {QStringLiteral("INSERT INTO ORBEX_FIN.WORK_RECEBIMENTO (") + colunasTrabalho().join(QStringLiteral(", ")) +
                                                QStringLiteral(")"),
                                            QStringLiteral("VALUES (") + valores.join(QStringLiteral(", ")) + QStringLiteral(")")};
        Upd_Recebimento_Titulo.ModifySQL = {QStringLiteral("UPDATE ORBEX_FIN.WORK_RECEBIMENTO SET ") + atribuicoes.join(QStringLiteral(", ")),
                                            chaveAntiga};
        Upd_Recebimento_Titulo.DeleteSQL = {QStringLiteral("DELETE FROM ORBEX_FIN.WORK_RECEBIMENTO"), chaveAntiga};
    }
    Q_Recebimento_Titulo.AfterOpen = [this](db::DataSet& d) { Q_Recebimento_TituloAfterOpen(d); };
    // This event turns the account numbers the user sees into the ids that are stored. It runs at
    // each Post of this query, both when staging and when the accounts of a settled receipt are
    // changed.
    Q_Recebimento_Titulo.BeforePost = [this](db::DataSet& d) { Q_Recebimento_TituloBeforePost(d); };

    // The description starts with the code padded to two digits, so code 7 reads "(07) " and
    // sorting by the second column puts 7 before 12. The permission function limits the list to
    // the companies the user may use.
    Q_Local.SQL = {
        QStringLiteral("SELECT CODIGO_EMPRESA, '(' || LPAD(CAST(CODIGO_EMPRESA AS VARCHAR), 2, '0') || ') ' || RAZAO_SOCIAL DESCRICAO"),
        QStringLiteral("  FROM ORBEX_FIS.EMPRESA WHERE ORBEX.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1 ORDER BY 2"),
    };
    // Adds a row with key 0 for all companies, and key 0 is the value that switches off the
    // company test in the title query. The UNION sits inside a subselect so that ORDER BY 2 sorts
    // the added row together with the others.
    Q_Empresa.SQL = {
        QStringLiteral("SELECT * FROM (SELECT CODIGO_EMPRESA, '(' || LPAD(CAST(CODIGO_EMPRESA AS VARCHAR), 2, '0') || ') ' || RAZAO_SOCIAL DESCRICAO"),
        QStringLiteral("                 FROM ORBEX_FIS.EMPRESA WHERE ORBEX.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1"),
        QStringLiteral("               UNION ALL SELECT 0, '(0) <Todas>') E ORDER BY 2"),
    };

    Q_Movimento.SQL = {QStringLiteral("SELECT * FROM ORBEX_FIN.MOVIMENTO_BANCARIO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :sequencial_movimento_bancario")};
    Q_Movimento.CachedUpdates = true;
    Q_Movimento.UpdateObject = &Upd_Movimento;
    // The kind of movement is bound twice, once for CODIGO_ESPECIE_MOVIMENTO and once for ESPECIE,
    // so both columns hold the same value. The three dates are cut to the day. No UPDATE or DELETE
    // is given for this set: here a movement is only inserted, and later changes go through
    // statements of their own.
    Upd_Movimento.InsertSQL = {
        QStringLiteral("INSERT INTO ORBEX_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_COBRANCA, CODIGO_OBJETO_CUSTO,"),
        QStringLiteral("  SEQUENCIAL_CONTA_CORRENTE, DATA, CODIGO_EMPENHO, CODIGO_HISTORICO, CODIGO_ESPECIE_MOVIMENTO, ESPECIE, DOCUMENTO, COMPLEMENTO,"),
        QStringLiteral("  NOMINAL, VALOR, DATA_CONCILIACAO, ORIGEM, USUARIO_ESTORNO, JUSTIFICATIVA_ESTORNO, DATA_ESTORNO, CODIGO_EMPRESA)"),
        QStringLiteral("VALUES (:SEQUENCIAL_MOVIMENTO_BANCARIO, :SEQUENCIAL_COBRANCA, :CODIGO_OBJETO_CUSTO, :SEQUENCIAL_CONTA_CORRENTE,"),
        QStringLiteral("  TRUNC(CAST(:DATA AS TIMESTAMP)), :CODIGO_EMPENHO, :CODIGO_HISTORICO, :CODIGO_ESPECIE_MOVIMENTO, :CODIGO_ESPECIE_MOVIMENTO,"),
        QStringLiteral("  :DOCUMENTO, :COMPLEMENTO, :NOMINAL, :VALOR, TRUNC(CAST(:DATA_CONCILIACAO AS TIMESTAMP)), :ORIGEM, :USUARIO_ESTORNO,"),
        QStringLiteral("  :JUSTIFICATIVA_ESTORNO, TRUNC(CAST(:DATA_ESTORNO AS TIMESTAMP)), :CODIGO_EMPRESA)"),
    };
    Q_Movimento.AfterInsert = [this](db::DataSet& d) { Q_MovimentoAfterInsert(d); };

    // Reads through a view, which offers descriptions and totals for the screen, while the update
    // object writes to the table CHEQUE_PRE. The lower bound on the key hides the cheques that
    // existed before the write-off began; BaixaVariosTitulos supplies that bound.
    Q_Cheque_Pre.SQL = {
        QStringLiteral("SELECT * FROM ORBEX_FIN.V_CHEQUE_PRE"),
        QStringLiteral(" WHERE TRUNC(DATA) = TRUNC(CAST(:DATA AS TIMESTAMP)) AND SEQUENCIAL_CHEQUE_PRE > :ultima_sequence"),
    };
    Q_Cheque_Pre.CachedUpdates = true;
    Q_Cheque_Pre.UpdateObject = &Upd_Cheque_Pre;
    {
        // Columns of the table itself. The view has further fields, such as CODIGO_ESPECIE and
        // DESCRICAO_ESPECIE, which the form fills for display and which must not enter the
        // statements.
        const QStringList colunas{
            QStringLiteral("SEQUENCIAL_CHEQUE_PRE"), QStringLiteral("SEQUENCIAL_COBRANCA"), QStringLiteral("CODIGO_CLIENTE"),
            QStringLiteral("CODIGO_EMPENHO"), QStringLiteral("CODIGO_TIPO_BAIXA"), QStringLiteral("CODIGO_BANCO"), QStringLiteral("CODIGO_AGENCIA"),
            QStringLiteral("NUMERO_CONTA"), QStringLiteral("NUMERO_CHEQUE"), QStringLiteral("TIPO_PESSOA"), QStringLiteral("CPF"),
            QStringLiteral("VALOR"), QStringLiteral("DATA"), QStringLiteral("VENCIMENTO_ORIGINAL"), QStringLiteral("VENCIMENTO"),
            QStringLiteral("DATA_DEVOLUCAO"), QStringLiteral("NUMERO_COBRANCA"), QStringLiteral("ACRESCIMO"), QStringLiteral("DESCONTO"),
            QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("SEQUENCIAL_AGENCIA"), QStringLiteral("PORTADOR"),
            QStringLiteral("CODIGO_REPRESENTANTE"), QStringLiteral("CODIGO_EMPRESA_LOCAL"), QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"),
            QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"), QStringLiteral("CODIGO_BARRA"),
        };
        const QStringList datas{QStringLiteral("DATA"), QStringLiteral("VENCIMENTO_ORIGINAL"), QStringLiteral("VENCIMENTO"),
                                QStringLiteral("DATA_DEVOLUCAO")};
        // These are written once, when the cheque is created. They are left out of the SET list,
        // so editing a cheque cannot move it to another key, company or current account, even if
        // the field in the dataset was changed.
        const QStringList soNaInsercao{QStringLiteral("SEQUENCIAL_CHEQUE_PRE"), QStringLiteral("CODIGO_EMPRESA"),
                                       QStringLiteral("CODIGO_EMPRESA_LOCAL"), QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")};
        QStringList valores, atribuicoes;
        // Shapes the value first and then uses it in both lists. For example VENCIMENTO becomes
        // TRUNC(CAST(:VENCIMENTO AS TIMESTAMP)) in the INSERT and "VENCIMENTO = " with the same
        // expression in the UPDATE, while CODIGO_EMPRESA appears in the INSERT alone.
        for (const QString& c : colunas) {
            QString v = QLatin1Char(':') + c;
            if (datas.contains(c)) v = QStringLiteral("TRUNC(CAST(%1 AS TIMESTAMP))").arg(v);
            // A null billing number is stored as 0, the same value that Q_Cheque_PreAfterInsert
            // gives a new cheque.
            if (c == QLatin1String("NUMERO_COBRANCA")) v = QStringLiteral("NVL(CAST(:NUMERO_COBRANCA AS NUMERIC), 0)");
            valores << v;
            if (!soNaInsercao.contains(c)) atribuicoes << c + QStringLiteral(" = ") + v;
        }
        Upd_Cheque_Pre.InsertSQL = {QStringLiteral("INSERT INTO ORBEX_FIN.CHEQUE_PRE (") + colunas.join(QStringLiteral(", ")) + QStringLiteral(")"),
                                    QStringLiteral("VALUES (") + valores.join(QStringLiteral(", ")) + QStringLiteral(")")};
        Upd_Cheque_Pre.ModifySQL = {QStringLiteral("UPDATE ORBEX_FIN.CHEQUE_PRE SET ") + atribuicoes.join(QStringLiteral(", ")),
                                    QStringLiteral(" WHERE SEQUENCIAL_CHEQUE_PRE = :OLD_SEQUENCIAL_CHEQUE_PRE")};
        Upd_Cheque_Pre.DeleteSQL = {QStringLiteral("DELETE FROM ORBEX_FIN.CHEQUE_PRE WHERE SEQUENCIAL_CHEQUE_PRE = :OLD_SEQUENCIAL_CHEQUE_PRE")};
    }
    // The three events run in this order around a new cheque: the count before the row exists, the
    // defaults once it does, and the lookup of ids just before it is posted.
    Q_Cheque_Pre.BeforeInsert = [this](db::DataSet& d) { Q_Cheque_PreBeforeInsert(d); };
    Q_Cheque_Pre.AfterInsert = [this](db::DataSet& d) { Q_Cheque_PreAfterInsert(d); };
    Q_Cheque_Pre.BeforePost = [this](db::DataSet& d) { Q_Cheque_PreBeforePost(d); };
    Q_Cheque_Pre.AfterOpen = [](db::DataSet& d) {
        formataValores(d, {QStringLiteral("VALOR"), QStringLiteral("VALOR_BAIXADO"), QStringLiteral("ACRESCIMO"), QStringLiteral("DESCONTO")},
                       kFormatoValor);
    };

    // P.* brings the stored account ids and the switches, and the joins add the visible account
    // numbers under CONTA_REC_ names. InsereTrabalho copies those numbers into the row, and its
    // Post turns them back into ids for the local company. With LEFT JOIN, a company that has not
    // set some account still gets its parameter row.
    Q_Parametros.SQL = {
        QStringLiteral("SELECT P.*, CA1.CONTA CONTA_REC_ACRESCIMO1, CA2.CONTA CONTA_REC_ACRESCIMO2, CD1.CONTA CONTA_REC_DESCONTO1,"),
        QStringLiteral("       CD2.CONTA CONTA_REC_DESCONTO2"),
        QStringLiteral("  FROM ORBEX_FIN.PARAMETROS P"),
        QStringLiteral("  LEFT JOIN ORBEX_FIS.CONTA_CONTABIL CA1 ON CA1.ID_CONTA_CONTABIL = P.REC_ACRESCIMO1"),
        QStringLiteral("  LEFT JOIN ORBEX_FIS.CONTA_CONTABIL CA2 ON CA2.ID_CONTA_CONTABIL = P.REC_ACRESCIMO2"),
        QStringLiteral("  LEFT JOIN ORBEX_FIS.CONTA_CONTABIL CD1 ON CD1.ID_CONTA_CONTABIL = P.REC_DESCONTO1"),
        QStringLiteral("  LEFT JOIN ORBEX_FIS.CONTA_CONTABIL CD2 ON CD2.ID_CONTA_CONTABIL = P.REC_DESCONTO2"),
        QStringLiteral(" WHERE P.CODIGO_EMPRESA = :EMPRESA"),
    };
}

// Lays out the search panel and the title grid and binds their events. The inputs of the different
// criteria occupy the same place on the panel, starting at 156, 64, so they overlap until
// MostraEntradasCriterio shows the ones that belong to the chosen criterion.
void TF_Recebimento_Titulo::CriaPrimeiraAba() {
    QWidget* p = TabSheet1->ClientWidget();
    auto* topo = new ui::TPanel(p, QStringLiteral("Panel_Pesquisa"));
    topo->SetAlign(ui::alTop);
    topo->SetHeight(112);
    topo->SetCaption({});
    QWidget* t = topo->ClientWidget();
    forms::CriaRotulo(t, QStringLiteral("Label_Local"), QStringLiteral("Local"), 8, 6);
    DBLookupComboBox_Local = new ui::TDBLookupComboBox(t, QStringLiteral("DBLookupComboBox_Local"));
    DBLookupComboBox_Local->SetBounds(8, 22, 260, 21);
    DBLookupComboBox_Local->SetListSource(&DS_Local);
    DBLookupComboBox_Local->SetKeyField(QStringLiteral("CODIGO_EMPRESA"));
    DBLookupComboBox_Local->SetListField(QStringLiteral("DESCRICAO"));
    forms::CriaRotulo(t, QStringLiteral("Label_Empresa"), QStringLiteral("Empresa"), 276, 6);
    DBLookupComboBox_Empresa = new ui::TDBLookupComboBox(t, QStringLiteral("DBLookupComboBox_Empresa"));
    DBLookupComboBox_Empresa->SetBounds(276, 22, 260, 21);
    DBLookupComboBox_Empresa->SetListSource(&DS_Empresa);
    DBLookupComboBox_Empresa->SetKeyField(QStringLiteral("CODIGO_EMPRESA"));
    DBLookupComboBox_Empresa->SetListField(QStringLiteral("DESCRICAO"));
    forms::CriaRotulo(t, QStringLiteral("Label_DataBase"), QStringLiteral("Da&ta Base"), 544, 6);
    DataBase = new ui::TDateEdit(t, QStringLiteral("DataBase"));
    DataBase->SetBounds(544, 22, 100, 21);
    forms::CriaRotulo(t, QStringLiteral("Label_Criterio"), QStringLiteral("&Critério"), 8, 48);
    ComboBox1 = new ui::TComboBox(t, QStringLiteral("ComboBox1"));
    ComboBox1->SetBounds(8, 64, 140, 21);
    // The items are added in array order, which makes the combo box index equal to the Criterio
    // value.
    for (const QString& c : kCriterios) ComboBox1->AddItem(c);
    Label_Pesquisa = forms::CriaRotulo(t, QStringLiteral("Label_Pesquisa"), QStringLiteral("Pesquisa"), 156, 48);
    // A whole number without decimals, since it holds a title key. Its empty state reads as 0, and
    // Edit_ChaveExit takes 0 as nothing typed.
    Edit_Chave = new ui::TNumEdit(t, QStringLiteral("Edit_Chave"));
    Edit_Chave->SetBounds(156, 64, 110, 21);
    Edit_Chave->SetDecimalPlaces(0);
    Edit_Chave->SetDisplayFormat(QStringLiteral("0"));
    Edit_Chave->SetHint(QStringLiteral("Insere Títulos"));
    Edit_Texto = new ui::TEdit(t, QStringLiteral("Edit_Texto"));
    Edit_Texto->SetBounds(156, 64, 240, 21);
    Edit_Codigo = new ui::TNumEdit(t, QStringLiteral("Edit_Codigo"));
    Edit_Codigo->SetBounds(156, 64, 80, 21);
    Edit_Codigo->SetDecimalPlaces(0);
    Edit_Codigo->SetDisplayFormat(QStringLiteral("0"));
    B_Codigo = new ui::TSpeedButton(t, QStringLiteral("B_Codigo"));
    B_Codigo->SetBounds(238, 64, 22, 21);
    B_Codigo->SetCaption(QStringLiteral("..."));
    Label_Nome = forms::CriaRotulo(t, QStringLiteral("Label_Nome"), {}, 264, 67);
    Label_Nome->SetFontColor(ui::clNavy);
    Label_Mes = forms::CriaRotulo(t, QStringLiteral("Label_Mes"), QStringLiteral("Mês &Vencimento"), 544, 48);
    // Holds the month of the due date for searches by customer or representative. Left empty it
    // reads as 0, which B_ExecutaClick turns into "00", the text that accepts every month.
    Edit_Mes = new ui::TNumEdit(t, QStringLiteral("Edit_Mes"));
    Edit_Mes->SetBounds(544, 64, 50, 21);
    Edit_Mes->SetDecimalPlaces(0);
    Edit_Mes->SetDisplayFormat(QStringLiteral("0"));
    DataInicial = new ui::TDateEdit(t, QStringLiteral("DataInicial"));
    DataInicial->SetBounds(156, 64, 100, 21);
    Label_Ate = forms::CriaRotulo(t, QStringLiteral("Label_Ate"), QStringLiteral("até"), 262, 67);
    DataFinal = new ui::TDateEdit(t, QStringLiteral("DataFinal"));
    DataFinal->SetBounds(286, 64, 100, 21);
    B_Executa = new ui::TSpeedButton(t, QStringLiteral("B_Executa"));
    B_Executa->SetBounds(604, 62, 90, 25);
    B_Executa->SetCaption(QStringLiteral("Executa"));
    B_Executa->SetHint(QStringLiteral("Executa Consulta (F9)"));
    forms::CriaRotulo(t, QStringLiteral("Label_Tipo"), QStringLiteral("T&ipo Baixa"), 8, 90);
    Edit3 = new ui::TEdit(t, QStringLiteral("Edit3"));
    Edit3->SetBounds(80, 88, 60, 21);
    B_Tipo_Baixa = new ui::TSpeedButton(t, QStringLiteral("B_Tipo_Baixa"));
    B_Tipo_Baixa->SetBounds(142, 88, 22, 21);
    B_Tipo_Baixa->SetCaption(QStringLiteral("..."));
    Label_Tipo_Baixa = forms::CriaRotulo(t, QStringLiteral("Label_Tipo_Baixa"), {}, 170, 91);
    Label_Tipo_Baixa->SetFontColor(ui::clNavy);

    DBGrid3 = new ui::TDBGrid(p, QStringLiteral("DBGrid3"));
    DBGrid3->SetAlign(ui::alClient);
    DBGrid3->SetDataSource(&DS_Titulo_Aberto);
    DBGrid3->SetReadOnly(true);
    DBGrid3->AddColumn(QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("Empresa"), 55);
    DBGrid3->AddColumn(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), QStringLiteral("Chave"), 65);
    DBGrid3->AddColumn(QStringLiteral("CODIGO_ESPECIE"), QStringLiteral("Espécie"), 50);
    DBGrid3->AddColumn(QStringLiteral("NUMERO_TITULO"), QStringLiteral("Título"), 95);
    DBGrid3->AddColumn(QStringLiteral("DESCRICAO"), QStringLiteral("Favorecido"), 220);
    DBGrid3->AddColumn(QStringLiteral("DATA_VENCIMENTO"), QStringLiteral("Vencimento"), 80);
    DBGrid3->AddColumn(QStringLiteral("VALOR"), QStringLiteral("Valor"), 90);
    DBGrid3->AddColumn(QStringLiteral("VALOR_ABERTO"), QStringLiteral("Valor Aberto"), 90);
    DBGrid3->AddColumn(QStringLiteral("VALOR_ATUALIZADO"), QStringLiteral("Valor Atualizado"), 100);
    // A selected row, and the focused current row, in white on the highlight.
    DBGrid3->OnDrawColumnCell = [](ui::TObject*, ui::TColumn&, ui::TGridDrawState State, ui::TCellStyle& Style) {
        if ((State & ui::gdSelected) != 0) Style.FontColor = ui::clWhite;
    };
    DBGrid3->OnTitleClick = [this](ui::TColumn* c) { CliqueTituloSimples(*DBGrid3, c); };
    // The button is tested because the double click would otherwise open the details while the
    // toolbar has them disabled, as on an empty list.
    DBGrid3->OnDblClick = [this](ui::TObject* s) {
        if (B_Detalhes->Enabled()) B_DetalhesClick(s);
    };

    ComboBox1->OnChange = [this](ui::TObject* s) { ComboBox1Change(s); };
    Edit_Chave->OnExit = [this](ui::TObject* s) { Edit_ChaveExit(s); };
    Edit_Texto->OnExit = [this](ui::TObject* s) { Edit_TextoExit(s); };
    Edit_Codigo->OnExit = [this](ui::TObject* s) { Edit_CodigoExit(s); };
    // The cast gives both elements of the braced list the same pointer type, which the range loop
    // needs. Insert does the work of leaving the box, so titles can be added one after another
    // without moving the focus. After a success the box is emptied, and the real exit event that
    // comes later finds nothing to add.
    for (ui::TEdit* e : {static_cast<ui::TEdit*>(Edit_Chave), Edit_Texto}) {
        e->OnKeyDown = [this, e](ui::TObject* s, int& Key, ui::TShiftState) {
            if (Key != ui::VK_INSERT) return;
            if (e == Edit_Chave)
                Edit_ChaveExit(s);
            else
                Edit_TextoExit(s);
        };
    }
    // F3 opens the search for a code and F9 runs the query from inside the code box.
    Edit_Codigo->OnKeyDown = [this](ui::TObject* s, int& Key, ui::TShiftState) {
        if (Key == ui::VK_F3) B_CodigoClick(s);
        if (Key == ui::VK_F9) B_ExecutaClick(s);
    };
    // Leaving the month box runs the search, so tabbing through code and month is enough to fill
    // the list. With the code at 0 the click handler returns without doing anything.
    Edit_Mes->OnExit = [this](ui::TObject* s) { B_ExecutaClick(s); };
    B_Codigo->OnClick = [this](ui::TObject* s) { B_CodigoClick(s); };
    B_Executa->OnClick = [this](ui::TObject* s) { B_ExecutaClick(s); };
    for (ui::TDateEdit* d : {DataInicial, DataFinal})
        d->OnKeyDown = [this](ui::TObject* s, int& Key, ui::TShiftState) {
            if (Key == ui::VK_F9) B_ExecutaClick(s);
        };
    // Enter and exit work as a pair: the first remembers the date and the second compares with it,
    // so passing through the box without a change does not repeat the query.
    DataBase->OnEnter = [this](ui::TObject* s) { DataBaseEnter(s); };
    DataBase->OnExit = [this](ui::TObject* s) { DataBaseExit(s); };
    // Bound to both events because the company can be chosen with the mouse or typed and left with
    // the keyboard. The handler just copies a key, so running twice does no harm.
    DBLookupComboBox_Local->OnCloseUp = [this](ui::TObject* s) { LocalCloseUp(s); };
    DBLookupComboBox_Local->OnExit = [this](ui::TObject* s) { LocalCloseUp(s); };
    B_Tipo_Baixa->OnClick = [this](ui::TObject* s) { B_Tipo_BaixaClick(s); };
    Edit3->OnExit = [this](ui::TObject* s) { Edit3Exit(s); };
    Edit3->OnKeyDown = [this](ui::TObject* s, int& Key, ui::TShiftState) {
        if (Key == ui::VK_F3) B_Tipo_BaixaClick(s);
    };
}

// ---------------------------------------------------------------------------------
// Show, criteria and the title list.

void TF_Recebimento_Titulo::FormShow(ui::TObject* Sender) {
    // The inherited show comes first. In the return mode PreparaDevolucao has already set the
    // filters, so the list is opened at once; otherwise the filters get their starting values and
    // the list stays empty until the user searches.
    TF_Single_Form::FormShow(Sender);
    PageControl1->SetActivePage(TabSheet1);
    Q_Empresa.Close();
    Q_Empresa.Open();
    // The customer criterion and its code were set by PreparaDevolucao, so this call runs the
    // customer branch on the statement supplied by the goods-return flow. Resetting the filters
    // here, as the other branch does, would lose that customer.
    if (devolucao) {
        B_ExecutaClick(Sender);
    } else {
        Q_Local.Close();
        Q_Local.Open();
        // The local company starts as the current one and the company filter as key 0, so the
        // first search covers titles of the permitted companies billed at this location.
        DBLookupComboBox_Local->SetKeyValue(EmpresaAtual());
        DBLookupComboBox_Empresa->SetKeyValue(0);
        DataBase->SetDate(DataHoraServidor().date());
        ComboBox1->SetItemIndex(cChave);
        MostraEntradasCriterio();
        // Details stay off until a list with rows is opened, and the write-off stays off until
        // Edit3Exit has accepted a type.
        B_Detalhes->SetEnabled(false);
        B_Baixar->SetEnabled(false);
    }
    // Sets the comparison value also for the case where the date box is left without its enter
    // event having run.
    v_data_base = DataBase->Date();
    // The right to cancel is looked up by the database user name. A user without a record or
    // without a value gets 0, and the buttons that cancel are enabled on 1 alone.
    const QVariant cancelar = BuscaCampo(QStringLiteral("ORBEX_RH.FUNCIONARIO"), QStringLiteral("CANCELAR_LIQUIDACAO"),
                                         QStringLiteral("USERNAME"), {}, UsuarioBanco());
    permite_cancelar = cancelar.isNull() ? 0 : cancelar.toInt();
    if (!devolucao && DataBase->CanFocus()) DataBase->SetFocus();
    B_Imprime->SetVisible(false);
}

// In the return mode the local combo box is set to key 0, which is no real company, so the local
// company is taken from the title under the cursor. Its result therefore depends on the current
// row of the list. With the list closed or empty it falls back to the key of the combo box.
QVariant TF_Recebimento_Titulo::EmpresaLocal() const {
    if (devolucao && Q_Titulo_Aberto.Active() && !Q_Titulo_Aberto.IsEmpty())
        return Q_Titulo_Aberto.FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).Value();
    return DBLookupComboBox_Local->KeyValue();
}

// Must be called before the form is shown, because FormShow reads the mode and runs the search at
// once. It stores the other flow's statement, fixes the criterion on the customer and locks the
// filters, so the list cannot wander away from the goods return being handled.
void TF_Recebimento_Titulo::PreparaDevolucao(qint64 codigoCliente, const QString& nomeCliente, const QStringList& sqlTitulos,
                                             bool integral) {
    devolucao = true;
    devolucao_integral = integral;
    sql_devolucao = sqlTitulos;
    // Here the local combo box shares the list of companies that has a row for key 0; the usual
    // list of local companies does not have it, and this key is set two steps below.
    DBLookupComboBox_Local->SetListSource(&DS_Empresa);
    Q_Empresa.Close();
    Q_Empresa.Open();
    DBLookupComboBox_Local->SetKeyValue(0);
    DBLookupComboBox_Empresa->SetKeyValue(0);
    DataBase->SetDate(DataHoraServidor().date());
    ComboBox1->SetItemIndex(cCliente);
    // Called directly to be sure that the boxes of the new criterion are shown. It also empties
    // Label_Nome and closes the title list, so the code and the name have to be written after it.
    ComboBox1Change(ComboBox1);
    Edit_Codigo->SetValue(static_cast<double>(codigoCliente));
    Label_Nome->SetCaption(nomeCliente);
    // Locks the filters that define the list. The write-off type and the grid stay usable, since
    // choosing titles and a type is what remains to be done.
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{DBLookupComboBox_Local, DBLookupComboBox_Empresa, DataBase, ComboBox1,
                                                                Edit_Codigo, Edit_Mes, B_Codigo})
        c->SetEnabled(false);
}

void TF_Recebimento_Titulo::MostraEntradasCriterio() {
    // With nothing chosen the index is -1: the comparisons below are all false, the boxes are
    // hidden, and the caption is left empty instead of reading in front of the array.
    const int c = ComboBox1->ItemIndex();
    const bool codigo = c == cCliente || c == cRepresentante;
    Edit_Chave->SetVisible(c == cChave);
    Edit_Texto->SetVisible(c == cNumero || c == cCodigoBarras);
    Edit_Codigo->SetVisible(codigo);
    B_Codigo->SetVisible(codigo);
    Label_Nome->SetVisible(codigo);
    Label_Mes->SetVisible(codigo);
    Edit_Mes->SetVisible(codigo);
    DataInicial->SetVisible(c == cPeriodo);
    Label_Ate->SetVisible(c == cPeriodo);
    DataFinal->SetVisible(c == cPeriodo);
    // The search button belongs to the criteria that take a code or a period. A key, a title
    // number or a bar code is searched when its box is left.
    B_Executa->SetVisible(codigo || c == cPeriodo);
    Label_Pesquisa->SetCaption(c >= 0 ? kCriterios[c] : QString());
}

void TF_Recebimento_Titulo::ComboBox1Change(ui::TObject*) {
    // The keys gathered one by one belong to the criterion in use; without this, the next title
    // added under another criterion would bring the old ones back into the list.
    clausula_in_titulo.clear();
    Q_Titulo_Aberto.Close();
    B_Detalhes->SetEnabled(false);
    Label_Nome->SetCaption({});
    MostraEntradasCriterio();
}

// The single place where a title search replaces the text, sets its parameters and opens it. The
// query is closed first, because the text and the parameters belong to the next opening. The three
// common parameters are set here, and the callback adds those of the conditions the caller
// appended.
void TF_Recebimento_Titulo::AbreTitulos(const QStringList& texto, const std::function<void(db::Query&)>& parametros) {
    Q_Titulo_Aberto.Close();
    Q_Titulo_Aberto.SQL = texto;
    // A combo box without a choice gives null, and comparisons with null would match no row. Null
    // is replaced by 0, which for the company means no filter.
    Q_Titulo_Aberto.ParamByName(QStringLiteral("EMPRESA")).SetValue(DBLookupComboBox_Empresa->KeyValue().isNull()
                                                                        ? QVariant(0)
                                                                        : DBLookupComboBox_Empresa->KeyValue());
    const QVariant local = DBLookupComboBox_Local->KeyValue();
    Q_Titulo_Aberto.ParamByName(QStringLiteral("LOCAL")).SetValue(local.isNull() ? QVariant(0) : local);
    Q_Titulo_Aberto.ParamByName(QStringLiteral("DATA_BASE")).SetAsDate(DataBase->Date());
    if (parametros) parametros(Q_Titulo_Aberto);
    Q_Titulo_Aberto.Open();
    // The result is in the first tab, so that tab is brought to the front also when the search was
    // started again from elsewhere.
    PageControl1->SetActivePage(TabSheet1);
}

// Rebuilds the list from all the keys gathered so far: after 74001, adding 74002 opens the query
// with "74001,74002" and shows both rows. The base company filters still apply, so a gathered key
// outside the current company does not appear.
void TF_Recebimento_Titulo::AbreTitulosPorChaves() {
    QStringList texto = TF_Recebimento_Titulo_textoBase(*this);
    texto << QStringLiteral("AND SEQUENCIAL_TITULO_RECEBER = ") + kAnyChaves.arg(QStringLiteral("CHAVES"));
    const QString chaves = textoChaves(clausula_in_titulo);
    AbreTitulos(texto, [chaves](db::Query& q) { q.ParamByName(QStringLiteral("CHAVES")).SetAsString(chaves); });
}

// Finds one title, adds its key to the gathered list and opens the list again. The condition is
// SQL text written by the callers in this unit and must contain :VALOR; what the user typed
// travels in that parameter and does not become part of the text.
void TF_Recebimento_Titulo::AdicionaTitulo(const QString& condicao, const QVariant& valor, const QString& mensagem, ui::TControl* campo) {
    db::Query q(db::Data_Base());
    q.SQL = {
        QStringLiteral("SELECT SEQUENCIAL_TITULO_RECEBER FROM ORBEX_FIN.TITULO_RECEBER"),
        QStringLiteral(" WHERE (CAST(:EMPRESA AS NUMERIC) = 0 OR CODIGO_EMPRESA = CAST(:EMPRESA AS NUMERIC))"),
        QStringLiteral("   AND CODIGO_EMPRESA_LOCAL = CAST(:LOCAL AS NUMERIC) AND ") + condicao,
        QStringLiteral(" ORDER BY SEQUENCIAL_TITULO_RECEBER"),
    };
    const QVariant empresa = DBLookupComboBox_Empresa->KeyValue();
    q.ParamByName(QStringLiteral("EMPRESA")).SetValue(empresa.isNull() ? QVariant(0) : empresa);
    q.ParamByName(QStringLiteral("LOCAL")).SetValue(EmpresaLocal());
    q.ParamByName(QStringLiteral("VALOR")).SetValue(valor);
    q.Open();
    // When nothing matches, the message is shown and the focus goes back to the box. Abort then
    // leaves the calling handler as well, so its next step, emptying the box, is not reached and
    // the typed value can be corrected.
    if (q.IsEmpty()) {
        ui::MessageDlg(mensagem, ui::MsgDlgType::Error, ui::mbOK);
        if (campo->CanFocus()) campo->SetFocus();
        db::Abort();
    }
    // Several titles may share a number. The rows come ordered by key and the first is taken, so
    // the title with the lowest key is the one added.
    const qint64 chave = q.Fields(0).AsInteger();
    // A title entered twice is kept once. The list is opened again anyway, which refreshes its
    // amounts.
    if (std::find(clausula_in_titulo.begin(), clausula_in_titulo.end(), chave) == clausula_in_titulo.end())
        clausula_in_titulo.push_back(chave);
    AbreTitulosPorChaves();
}

void TF_Recebimento_Titulo::Edit_ChaveExit(ui::TObject*) {
    // An empty box reads as 0, so leaving it does nothing. This matters because the box gets the
    // focus back after each title: the user could not leave it otherwise without an error message.
    if (Edit_Chave->Value() == 0) return;
    AdicionaTitulo(QStringLiteral("SEQUENCIAL_TITULO_RECEBER = CAST(:VALOR AS NUMERIC) AND DATA_BAIXA IS NULL"), Edit_Chave->Value(),
                   QStringLiteral("Título receber inexistente nesta empresa ou já liquidado !"), Edit_Chave);
    Edit_Chave->SetText({});
    if (Edit_Chave->CanFocus()) Edit_Chave->SetFocus();
}

void TF_Recebimento_Titulo::Edit_TextoExit(ui::TObject*) {
    // Blanks around the typed or scanned text are dropped before the comparison. An empty box
    // returns at once, which also covers the exit event after Insert has already added the title
    // and cleared the text.
    const QString texto = Edit_Texto->Text().trimmed();
    if (texto.isEmpty()) return;
    if (ComboBox1->ItemIndex() == cCodigoBarras)
        AdicionaTitulo(QStringLiteral("NUMERO_TITULO_BANCO = :VALOR"), texto, QStringLiteral("Título receber inexistente nesta empresa!"),
                       Edit_Texto);
    else
        AdicionaTitulo(QStringLiteral("NUMERO_TITULO = :VALOR AND DATA_BAIXA IS NULL"), texto,
                       QStringLiteral("Título receber inexistente nesta empresa ou já liquidado!"), Edit_Texto);
    Edit_Texto->SetText({});
    if (Edit_Texto->CanFocus()) Edit_Texto->SetFocus();
}

// Shows the name behind the typed code, from a database function for representatives and from the
// customer table for the rest. An unknown code leaves the label empty and raises no message; the
// search then runs and finds no titles.
void TF_Recebimento_Titulo::Edit_CodigoExit(ui::TObject*) {
    if (Edit_Codigo->Value() == 0) {
        Label_Nome->SetCaption({});
        return;
    }
    db::Query q(db::Data_Base());
    if (ComboBox1->ItemIndex() == cRepresentante)
        q.SQL = {QStringLiteral("SELECT ORBEX_FIN.DESCRICAO_REPRESENTANTE(CAST(:CODIGO AS NUMERIC))")};
    else
        q.SQL = {QStringLiteral("SELECT RAZAO_SOCIAL FROM ORBEX_FIN.CLIENTE WHERE CODIGO_CLIENTE = :CODIGO")};
    q.ParamByName(QStringLiteral("CODIGO")).SetAsFloat(Edit_Codigo->Value());
    q.Open();
    Label_Nome->SetCaption(q.IsEmpty() ? QString() : q.Fields(0).AsString());
}

void TF_Recebimento_Titulo::B_CodigoClick(ui::TObject* Sender) {
    // The search window is a shared form and may not exist, in which case the button does nothing.
    if (F_PesquisaGlobal2 == nullptr) return;
    const QString sql =
        ComboBox1->ItemIndex() == cRepresentante
            ? QStringLiteral("SELECT * FROM (SELECT ORBEX_FIN.DESCRICAO_REPRESENTANTE(R.CODIGO_REPRESENTANTE) \"Razão Social\","
                             " R.CODIGO_REPRESENTANTE \"Código\", E.NOME_FANTASIA \"Fantasia\" FROM ORBEX_FIN.REPRESENTANTE R"
                             " LEFT JOIN ORBEX_VEN.ENTIDADE E ON E.ID_ENTIDADE = R.ID_ENTIDADE) X")
            : QStringLiteral("SELECT C.RAZAO_SOCIAL \"Razão Social\", C.CODIGO_CLIENTE \"Código\", E.NOME_FANTASIA \"Fantasia\""
                             " FROM ORBEX_FIN.CLIENTE C LEFT JOIN ORBEX_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE");
    const QVariant codigo = F_PesquisaGlobal2->Open(sql, 2, 1, 1, pgWordSearch);
    // Null means that no row was chosen, and the code already in the box is kept. Otherwise the
    // exit handler is called directly, so the name is looked up without waiting for the box to
    // lose the focus.
    if (codigo.isNull()) return;
    Edit_Codigo->SetValue(codigo.toDouble());
    Edit_CodigoExit(Sender);
}

// Runs the search for the criteria that have a button: the period, the customer and the
// representative. For the remaining criteria it returns, so F9 or a call from another handler
// cannot replace a list built from gathered keys.
void TF_Recebimento_Titulo::B_ExecutaClick(ui::TObject*) {
    const int c = ComboBox1->ItemIndex();
    if (c == cPeriodo) {
        // The same day in both boxes is accepted, since BETWEEN includes both ends: 10 March to 10
        // March lists the titles due on that day. Just a final date before the initial one is
        // refused, and the focus returns to the initial date.
        if (DataFinal->Date() < DataInicial->Date()) {
            ui::MessageDlg(QStringLiteral("Data Inicial não pode ser maior que Data Final !"), ui::MsgDlgType::Error, ui::mbOK);
            DataInicial->SetText({});
            if (DataInicial->CanFocus()) DataInicial->SetFocus();
            return;
        }
        QStringList texto = TF_Recebimento_Titulo_textoBase(*this);
        texto << QStringLiteral(" AND (DATA_VENCIMENTO BETWEEN CAST(:INICIAL AS TIMESTAMP) AND CAST(:FINAL AS TIMESTAMP)) ");
        const QDate inicial = DataInicial->Date(), final_ = DataFinal->Date();
        // The dates are captured by value, so the callback binds what was checked above and does
        // not read the boxes again.
        AbreTitulos(texto, [inicial, final_](db::Query& q) {
            q.ParamByName(QStringLiteral("INICIAL")).SetAsDate(inicial);
            q.ParamByName(QStringLiteral("FINAL")).SetAsDate(final_);
        });
        return;
    }
    if (c != cCliente && c != cRepresentante) return;
    // Code 0 is an empty box. Running the query with it would fetch nothing and replace the list
    // now on screen.
    if (Edit_Codigo->Value() == 0) return;
    QStringList texto = TF_Recebimento_Titulo_textoBase(*this);
    texto << (c == cCliente ? QStringLiteral("AND CODIGO_CLIENTE = CAST(:codigo AS NUMERIC) ")
                            : QStringLiteral("AND CODIGO_REPRESENTANTE = CAST(:codigo AS NUMERIC) "))
          << QStringLiteral("AND (CAST(:MES AS VARCHAR) = '00' OR TO_CHAR(Data_Vencimento, 'MM') = CAST(:MES AS VARCHAR)) ");
    const double codigo = Edit_Codigo->Value();
    // The month is padded to two digits to compare with the text from TO_CHAR: 3 becomes "03" and
    // matches a title due in March, 12 stays "12", and 0 becomes "00", for which the first half of
    // the condition is true on all rows.
    const QString mes = QStringLiteral("%1").arg(static_cast<int>(Edit_Mes->Value()), 2, 10, QLatin1Char('0'));
    AbreTitulos(texto, [codigo, mes](db::Query& q) {
        q.ParamByName(QStringLiteral("codigo")).SetAsFloat(codigo);
        q.ParamByName(QStringLiteral("MES")).SetAsString(mes);
    });
}

void TF_Recebimento_Titulo::Q_Titulo_AbertoAfterOpen(db::DataSet& d) {
    formataValores(d,
                   {QStringLiteral("VALOR"), QStringLiteral("VALOR_RECEBIDO"), QStringLiteral("VALOR_ABERTO"), QStringLiteral("VALOR_ATUALIZADO"),
                    QStringLiteral("ACRESCIMO1"), QStringLiteral("DESCONTO1")},
                   kFormatoValor);
    // Runs at each opening, so the button follows the new result without the search handlers
    // having to think of it.
    B_Detalhes->SetEnabled(!d.IsEmpty());
}

void TF_Recebimento_Titulo::Reativa_Sql(ui::TObject*) {
    // If no search has been made yet, the text is still the designed one and the query is closed,
    // and there is nothing to refresh. The period criterion is left out of this test, because its
    // branch below builds a complete query by itself.
    if (!Q_Titulo_Aberto.Active() && Q_Titulo_Aberto.SQL == sql_anterior_titulo && ComboBox1->ItemIndex() != cPeriodo) return;
    // For the criteria other than the period, the text and the other parameters of the last search
    // are kept and just the base date is renewed. The amounts are recomputed for that date, and
    // titles written off in the meantime drop out of the list because the query runs again.
    if (ComboBox1->ItemIndex() != cPeriodo) {
        Q_Titulo_Aberto.Close();
        Q_Titulo_Aberto.ParamByName(QStringLiteral("DATA_BASE")).SetAsDate(DataBase->Date());
        Q_Titulo_Aberto.Open();
    } else {
        QStringList texto = sql_anterior_titulo;
        texto << QStringLiteral(" AND (DATA_VENCIMENTO BETWEEN CAST(:INICIAL AS TIMESTAMP) AND CAST(:FINAL AS TIMESTAMP)) ");
        const QDate inicial = DataInicial->Date(), final_ = DataFinal->Date();
        AbreTitulos(texto, [inicial, final_](db::Query& q) {
            q.ParamByName(QStringLiteral("INICIAL")).SetAsDate(inicial);
            q.ParamByName(QStringLiteral("FINAL")).SetAsDate(final_);
        });
    }
    // The opening event enables the button by the rows alone. The active tab is added here because
    // cancelling a write-off on the second tab comes through this method too, and the details
    // belong to the first tab.
    B_Detalhes->SetEnabled(PageControl1->ActivePage() == TabSheet1 && Q_Titulo_Aberto.Active() && !Q_Titulo_Aberto.IsEmpty());
}

void TF_Recebimento_Titulo::DataBaseEnter(ui::TObject*) { v_data_base = DataBase->Date(); }

void TF_Recebimento_Titulo::DataBaseExit(ui::TObject* Sender) {
    if (DataBase->Date() == v_data_base) return;
    // The new date is stored before the refresh, so a second exit event with the same date stops
    // at the test above. The query is repeated only if a list is open.
    v_data_base = DataBase->Date();
    if (Q_Titulo_Aberto.Active()) Reativa_Sql(Sender);
}

void TF_Recebimento_Titulo::LocalCloseUp(ui::TObject*) {
    // When the focus is moving to one of the date boxes, the company filter is left as it is. In
    // the other cases it follows the local company, and the user can then widen it to all
    // companies.
    ui::TControl* proximo = ActiveControl();
    for (ui::TControl* data : std::initializer_list<ui::TControl*>{DataBase, DataInicial, DataFinal, DataInicial2, DataFinal2})
        if (proximo == data) return;
    DBLookupComboBox_Empresa->SetKeyValue(DBLookupComboBox_Local->KeyValue());
}

// ---------------------------------------------------------------------------------
// Write-off type and the write-off.

void TF_Recebimento_Titulo::B_Tipo_BaixaClick(ui::TObject* Sender) {
    // Offers the types for receivables that have one of the six known letters and that the user
    // may use. These are the conditions Edit3Exit tests again, apart from the letter, which it
    // checks through CaminhoPorLetra.
    if (F_PesquisaGlobal == nullptr) return;
    F_PesquisaGlobal->Query.Close();
    F_PesquisaGlobal->Query.SQL = {
        QStringLiteral("SELECT DESCRICAO \"Descrição\", CODIGO_TIPO_BAIXA \"Código\","),
        QStringLiteral("       CASE TIPO WHEN 'C' THEN 'Cheque Pré-Datado' WHEN 'B' THEN 'Banco' WHEN 'N' THEN 'Cancelamento'"),
        QStringLiteral("            WHEN 'D' THEN 'A Vista' WHEN 'F' THEN 'Desconto Folha' WHEN 'V' THEN 'Conversão' END \"Tipo\""),
        QStringLiteral("  FROM ORBEX_FIN.TIPO_BAIXA"),
        QStringLiteral(" WHERE UPPER(DESCRICAO) LIKE UPPER(:WordSearch) AND TIPO IN ('C', 'B', 'N', 'D', 'F', 'V') AND RECEBER = 1"),
        QStringLiteral("   AND ORBEX_FIN.PKG_TIPO_BAIXA__PERMISSAO_USUARIO(CODIGO_TIPO_BAIXA) = 1 ORDER BY 1"),
    };
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant codigo = F_PesquisaGlobal->Open();
    if (codigo.isNull()) return;
    Edit3->SetText(codigo.toString());
    // Setting the text does not load the type, so the exit handler is called to fetch the
    // description and the letter and to enable the write-off.
    Edit3Exit(Sender);
}

// The type code is text, so the comparison is with the character "0" and not with a number. An
// empty box and "0" both mean that no type has been chosen.
bool TF_Recebimento_Titulo::CodigoTipoZero() const {
    const QString t = Edit3->Text().trimmed();
    return t.isEmpty() || t == QLatin1String("0");
}

// Loads the description and the letter of the typed code, and decides by the letter whether one or
// several titles may be marked. B_BaixarClick calls it again, so the letter in v_tipo_baixa
// belongs to the code in the box at the moment of the write-off.
void TF_Recebimento_Titulo::Edit3Exit(ui::TObject*) {
    if (CodigoTipoZero()) {
        B_Baixar->SetEnabled(false);
        return;
    }
    db::Query q(db::Data_Base());
    q.SQL = {
        QStringLiteral("SELECT DESCRICAO, TIPO FROM ORBEX_FIN.TIPO_BAIXA"),
        QStringLiteral(" WHERE CODIGO_TIPO_BAIXA = :CODIGO AND RECEBER = 1 AND ORBEX_FIN.PKG_TIPO_BAIXA__PERMISSAO_USUARIO(CODIGO_TIPO_BAIXA) = 1"),
    };
    q.ParamByName(QStringLiteral("CODIGO")).SetAsString(Edit3->Text().trimmed());
    q.Open();
    if (q.IsEmpty()) {
        // The old letter is cleared along with the label, so an unknown or forbidden code cannot
        // be written off with the type chosen before it. Abort also stops B_BaixarClick when the
        // call came from there.
        v_tipo_baixa.clear();
        Label_Tipo_Baixa->SetCaption({});
        B_Baixar->SetEnabled(false);
        db::Abort();
    }
    Label_Tipo_Baixa->SetCaption(q.FieldByName(QStringLiteral("DESCRICAO")).AsString());
    v_tipo_baixa = q.FieldByName(QStringLiteral("TIPO")).AsString();
    switch (receivables::CaminhoPorLetra(v_tipo_baixa)) {
        // This path handles the row under the cursor and nothing else, so multiple marking is
        // switched off in the grid; the other three stage every marked row and switch it on. The
        // option is changed with bit operations, which leaves the grid's other options as they
        // were.
        case receivables::CaminhoBaixa::UmTitulo:
            DBGrid3->SetOptions(DBGrid3->Options() & ~ui::dgMultiSelect);
            B_Baixar->SetEnabled(true);
            return;
        case receivables::CaminhoBaixa::Banco:
        case receivables::CaminhoBaixa::Cheque:
        case receivables::CaminhoBaixa::Conversao:
            DBGrid3->SetOptions(DBGrid3->Options() | ui::dgMultiSelect);
            B_Baixar->SetEnabled(true);
            return;
        // A letter without a path leaves the switch and reaches the message below. The accepted
        // cases return before it.
        case receivables::CaminhoBaixa::Invalido:
            break;
    }
    ui::MessageDlg(QStringLiteral("Tipo de baixa inválida !\nSó serão permitidas os tipos de baixa 'Cheque Pré-Datado', 'Banco', "
                                  "'Cancelamento', 'Desconto Folha', 'Conversão' e 'A Vista'."),
                   ui::MsgDlgType::Information, ui::mbOK);
    B_Baixar->SetEnabled(false);
    if (Edit3->CanFocus()) Edit3->SetFocus();
    db::Abort();
}

// Reads the parameter row of the local company, and must succeed before a title is staged:
// InsereTrabalho takes its accounts and switches from the open query. Without a row it says so and
// the write-off stops.
bool TF_Recebimento_Titulo::LeParametros() {
    Q_Parametros.Close();
    Q_Parametros.ParamByName(QStringLiteral("EMPRESA")).SetValue(EmpresaLocal());
    Q_Parametros.Open();
    if (Q_Parametros.IsEmpty()) {
        ui::MessageDlg(QStringLiteral("Atenção! É preciso configurar a tabela de parâmetros financeiros!"), ui::MsgDlgType::Warning, ui::mbOK);
        return false;
    }
    return true;
}

// Turns eight parameter columns into the switches that CalculaEncargos uses to place fine,
// interest, discount and rebate in the two additions and two discounts. Just the value 1 turns a
// switch on.
receivables::ChavesBaixa TF_Recebimento_Titulo::Chaves() const {
    auto liga = [this](const char* campo) { return Q_Parametros.FieldByName(QString::fromLatin1(campo)).AsInteger() == 1; };
    receivables::ChavesBaixa c;
    c.acrescimo1Multa = liga("REC_ACRESCIMO1_MULTA");
    c.acrescimo1Mora = liga("REC_ACRESCIMO1_MORA");
    c.acrescimo2Multa = liga("REC_ACRESCIMO2_MULTA");
    c.acrescimo2Mora = liga("REC_ACRESCIMO2_MORA");
    c.desconto1DescontoAte = liga("REC_DESCONTO1_DESCONTO_ATE");
    c.desconto1Abatimento = liga("REC_DESCONTO1_ABATIMENTO");
    c.desconto2DescontoAte = liga("REC_DESCONTO2_DESCONTO_ATE");
    c.desconto2Abatimento = liga("REC_DESCONTO2_ABATIMENTO");
    return c;
}

// Goes from the chosen type to the write-off in a fixed order: check the type, clear the work
// rows, record the marked titles under key 1, refuse forbidden combinations, read the parameters,
// then run the path. The checks come before anything is staged or a dialog is opened, and the
// title list is refreshed at the end.
void TF_Recebimento_Titulo::B_BaixarClick(ui::TObject* Sender) {
    if (CodigoTipoZero()) {
        ui::MessageDlg(QStringLiteral("Tipo de baixa inválida !"), ui::MsgDlgType::Information, ui::mbOK);
        B_Baixar->SetEnabled(false);
        if (Edit3->CanFocus()) Edit3->SetFocus();
        return;
    }
    // The click may arrive before the type box has run its exit event, so the code is validated
    // again here. On an invalid code this call aborts and the lines below are not reached.
    Edit3Exit(Sender);
    // The cache of account ids lives for one write-off; clearing it makes accounts changed in the
    // meantime be read again.
    codigosConta_.clear();
    db::Query limpa(db::Data_Base());
    limpa.SQL = {QStringLiteral("delete from orbex_fin.work_recebimento")};
    limpa.ExecSQL();
    if (!Q_Titulo_Aberto.Active() || Q_Titulo_Aberto.IsEmpty()) return;

    // Walking through the marked rows moves the cursor, and the path for one title works on the
    // row under it. The position is kept here and restored before staging.
    const db::Bookmark atual = Q_Titulo_Aberto.GetBookmark();
    LimpaClausulaIn(1);
    {
        // The selected keys under key 1 in one statement (a write-off may take thousands).
        std::vector<qint64> selecionados;
        for (const db::Bookmark& b : DBGrid3->SelectedRows()) {
            // Bookmarks are the grid's record of marked rows, and the key can be read only after
            // moving to each of them.
            Q_Titulo_Aberto.GotoBookmark(b);
            selecionados.push_back(Q_Titulo_Aberto.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsInteger());
        }
        if (!selecionados.empty()) {
            db::Query insere(db::Data_Base());
            // UNNEST turns the array into rows, so marking 74001 and 74002 inserts (1, 74001) and
            // (1, 74002) with one statement and one parameter. Key 1 was emptied just before, so
            // marks from an earlier attempt do not mix in.
            insere.SQL = {QStringLiteral("INSERT INTO ORBEX.CLAUSULA_IN (CHAVE, NUMERO)"),
                          QStringLiteral("SELECT 1, UNNEST(CAST(STRING_TO_ARRAY(CAST(:CHAVES AS VARCHAR), ',') AS NUMERIC[]))")};
            insere.ParamByName(QStringLiteral("CHAVES")).SetAsString(textoChaves(selecionados));
            insere.ExecSQL();
        }
    }
    {
        db::Query especie(db::Data_Base());
        // The link table holds the pairs of write-off type and billing kind that are not allowed,
        // so a row found is a refusal. The message names each title concerned, and the write-off
        // stops without staging anything.
        especie.SQL = {
            QStringLiteral("SELECT DISTINCT T.SEQUENCIAL_TITULO_RECEBER, E.CODIGO_TIPO_BAIXA, T.ID_ESPECIE_COBRANCA, T.NUMERO_TITULO"),
            QStringLiteral("  FROM ORBEX_FIN.TITULO_RECEBER T"),
            QStringLiteral("  JOIN ORBEX_FIN.TIPO_BAIXA_ESPECIE_COBRANCA E ON E.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA"),
            QStringLiteral(" WHERE T.SEQUENCIAL_TITULO_RECEBER IN (SELECT NUMERO FROM ORBEX.CLAUSULA_IN WHERE CHAVE = 1)"),
            QStringLiteral("   AND E.CODIGO_TIPO_BAIXA = :CODIGO ORDER BY T.NUMERO_TITULO"),
        };
        especie.ParamByName(QStringLiteral("CODIGO")).SetAsString(Edit3->Text().trimmed());
        especie.Open();
        if (!especie.IsEmpty()) {
            QStringList numeros;
            for (especie.First(); !especie.Eof(); especie.Next()) numeros << especie.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString();
            Q_Titulo_Aberto.Last();
            ui::MessageDlg(QStringLiteral("O tipo de baixa selecionado não é permitido para a espécie de cobrança do(s) título(s): ") +
                               numeros.join(QStringLiteral(", ")) + QStringLiteral("!"),
                           ui::MsgDlgType::Information, ui::mbOK);
            return;
        }
    }
    Q_Titulo_Aberto.GotoBookmark(atual);
    if (!LeParametros()) return;
    const int criterio = ComboBox1->ItemIndex();
    // The letter is mapped again because the path decides two things: whether the current row must
    // be marked, and which of the two methods runs.
    const receivables::CaminhoBaixa caminho = receivables::CaminhoPorLetra(v_tipo_baixa);
    // With titles gathered one by one, the user may not have marked any row in the grid. The
    // current row is then marked too, so that it is included among the titles staged by the paths
    // for several titles.
    if ((criterio == cChave || criterio == cNumero || criterio == cCodigoBarras) && caminho != receivables::CaminhoBaixa::UmTitulo)
        DBGrid3->SetCurrentRowSelected(true);
    if (caminho == receivables::CaminhoBaixa::UmTitulo)
        BaixaUmTitulo();
    else
        BaixaVariosTitulos(v_tipo_baixa);
    // The receipts now stored change the open amounts, so the list is queried again; it also runs
    // after a dialog was closed without confirming.
    Reativa_Sql(Sender);
}

// Opens the staged rows with extra conditions after the designed text. The update object is put
// back here because B_ModificaClick points the same query at a receipt table; without this, newly
// staged rows would be sent to the wrong statement.
void TF_Recebimento_Titulo::AbreTrabalho(const QStringList& extra) {
    Q_Recebimento_Titulo.Close();
    Q_Recebimento_Titulo.SQL = sql_anterior + extra;
    Q_Recebimento_Titulo.UpdateObject = &Upd_Recebimento_Titulo;
    Q_Recebimento_Titulo.Open();
}

// Copies the title under the cursor into a new work row, with its amounts and charges, and writes
// it to the table at once. The title list, the staged query and, unless the whole amount is being
// returned, the parameters must be open. The row goes in with the write-off type and the base date
// now on the screen.
void TF_Recebimento_Titulo::InsereTrabalho(bool integral) {
    db::Query& t = Q_Titulo_Aberto;
    db::Query& w = Q_Recebimento_Titulo;
    w.Append();
    auto campo = [&w](const char* nome) -> db::Field& { return w.FieldByName(QString::fromLatin1(nome)); };
    auto titulo = [&t](const char* nome) -> db::Field& { return t.FieldByName(QString::fromLatin1(nome)); };
    campo("SEQUENCIAL_TITULO_RECEBER").SetValue(titulo("SEQUENCIAL_TITULO_RECEBER").Value());
    // Placeholders for keys that do not exist yet. They must be above 0 to pass the filter of the
    // staged query, and BaixaVariosTitulos looks for the 1 in the movement key to find the rows it
    // staged.
    campo("SEQUENCIAL_MOVIMENTO_BANCARIO").SetAsInteger(1);
    campo("SEQUENCIAL_CHEQUE_PRE").SetAsInteger(1);
    campo("CODIGO_EMPRESA").SetValue(titulo("CODIGO_EMPRESA").Value());
    // This and the next title fields are filled for the screen and the dialogs. They are not in
    // colunasTrabalho, so they are not stored; when the query is opened again they come from the
    // join with the title.
    campo("NUMERO_TITULO").SetValue(titulo("NUMERO_TITULO").Value());
    campo("CODIGO_ESPECIE").SetValue(titulo("CODIGO_ESPECIE").Value());
    campo("CODIGO_CLIENTE").SetValue(titulo("CODIGO_CLIENTE").Value());
    campo("CODIGO_REPRESENTANTE").SetValue(titulo("CODIGO_REPRESENTANTE").Value());
    campo("DATA_VENCIMENTO").SetValue(titulo("DATA_VENCIMENTO").Value());
    campo("VALOR").SetValue(titulo("VALOR").Value());
    campo("VALOR_ABERTO").SetValue(titulo("VALOR_ABERTO").Value());
    campo("CODIGO_TIPO_BAIXA").SetAsString(Edit3->Text().trimmed());
    campo("DATA").SetAsDate(DataBase->Date());
    // In an integral return the row starts with its amounts at 0 and without accounts, and no
    // charge is worked out. In the other case the gross amount is the open one and the net amount
    // the updated one.
    if (integral) {
        for (const char* c : {"VALOR_BRUTO", "VALOR_LIQUIDO", "ACRESCIMO1", "ACRESCIMO2", "DESCONTO1", "DESCONTO2"}) campo(c).SetAsFloat(0);
    } else {
        campo("VALOR_LIQUIDO").SetValue(titulo("VALOR_ATUALIZADO").Value());
        campo("VALOR_BRUTO").SetValue(titulo("VALOR_ABERTO").Value());
        campo("CONTA_CA1").SetValue(Q_Parametros.FieldByName(QStringLiteral("CONTA_REC_ACRESCIMO1")).Value());
        campo("CONTA_CA2").SetValue(Q_Parametros.FieldByName(QStringLiteral("CONTA_REC_ACRESCIMO2")).Value());
        campo("CONTA_CD1").SetValue(Q_Parametros.FieldByName(QStringLiteral("CONTA_REC_DESCONTO1")).Value());
        campo("CONTA_CD2").SetValue(Q_Parametros.FieldByName(QStringLiteral("CONTA_REC_DESCONTO2")).Value());
        // Collects what the calculation needs in a plain structure, so the arithmetic does not
        // depend on the dataset. A title without a discount date gets an invalid QDate, which is
        // how the absence is passed on.
        receivables::TituloAberto aberto;
        aberto.diasAtraso = titulo("DIAS_ATRASO").AsInteger();
        aberto.valorMulta = titulo("VALOR_MULTA").AsFloat();
        aberto.valorMora = titulo("VALOR_MORA").AsFloat();
        aberto.valorAberto = titulo("VALOR_ABERTO").AsFloat();
        aberto.dataDesconto = titulo("DATA_DESCONTO").IsNull() ? QDate() : titulo("DATA_DESCONTO").AsDateTime().date();
        aberto.desconto = titulo("DESCONTO").AsFloat();
        aberto.abatimento = titulo("ABATIMENTO").AsFloat();
        const receivables::Encargos e = receivables::CalculaEncargos(aberto, Chaves(), DataBase->Date());
        campo("ACRESCIMO1").SetAsFloat(e.acrescimo1);
        campo("ACRESCIMO2").SetAsFloat(e.acrescimo2);
        campo("DESCONTO1").SetAsFloat(e.desconto1);
        campo("DESCONTO2").SetAsFloat(e.desconto2);
    }
    // The two totals are expressions of the query, and a new row has not been through the database
    // yet, so they are set by hand: additions of 10.00 and 2.50 give 12.50. The amounts must be
    // filled before this point.
    campo("ACRESCIMOS").SetAsFloat(campo("ACRESCIMO1").AsFloat() + campo("ACRESCIMO2").AsFloat());
    campo("DESCONTOS").SetAsFloat(campo("DESCONTO1").AsFloat() + campo("DESCONTO2").AsFloat());
    // The Post runs the event that looks up the account ids, so the accounts and amounts must be
    // complete by now.
    w.Post();
    // Written at once, so that the next step reads it from the table; in the return
    // mode the change also stays in the cache, as the goods-return flow expects.
    w.ApplyUpdates();
    // CommitUpdates drops the change from the cache once it is in the table, so a later
    // ApplyUpdates does not send it a second time.
    if (!devolucao) w.CommitUpdates();
}

// Finds the id of an account number for the local company, through a cache that makes staging many
// titles cost one query per distinct account. An empty account gives a null id without asking the
// database.
QVariant TF_Recebimento_Titulo::CodigoConta(const QVariant& conta) const {
    if (numeroVazio(conta)) return {};
    // The company is part of the key because the same account number can have another id in
    // another company, and in the return mode the local company changes with the row.
    const std::pair<QString, QString> chaveCache{conta.toString(), EmpresaLocal().toString()};
    if (const auto achado = codigosConta_.find(chaveCache); achado != codigosConta_.end()) return achado->second;
    db::Query q(db::Data_Base());
    // Among the accounts the company may use, one of its own comes first. If the number exists
    // both in the local company, ranked 0, and in a related one, ranked 1, the ordering with LIMIT
    // 1 returns the local id.
    q.SQL = {
        QStringLiteral("SELECT ID_CONTA_CONTABIL FROM ORBEX_FIS.CONTA_CONTABIL"),
        QStringLiteral(" WHERE CONTA = CAST(:CONTA AS NUMERIC) AND ORBEX_FIN.PERTENCE_EMPRESA(CODIGO_EMPRESA, CAST(:EMPRESA AS NUMERIC))"),
        QStringLiteral(" ORDER BY CASE WHEN CODIGO_EMPRESA = CAST(:EMPRESA AS NUMERIC) THEN 0 ELSE 1 END LIMIT 1"),
    };
    q.ParamByName(QStringLiteral("CONTA")).SetValue(conta);
    q.ParamByName(QStringLiteral("EMPRESA")).SetValue(EmpresaLocal());
    q.Open();
    const QVariant codigo = q.IsEmpty() ? QVariant() : q.Fields(0).Value();
    // A number that was not found is stored as well, as null, so it is not searched again for each
    // title. The cache is cleared at the start of a write-off and of an account change, which
    // gives new accounts their chance.
    codigosConta_[chaveCache] = codigo;
    return codigo;
}

void TF_Recebimento_Titulo::Q_Recebimento_TituloBeforePost(db::DataSet& d) {
    // Pairs the field with the visible account number and the field with the stored id. The ids
    // are recomputed at each Post, so a number edited by the user prevails over the old id, and an
    // emptied number empties the id.
    const std::pair<const char*, const char*> pares[] = {
        {"CONTA_CA1", "CONTA_ACRESCIMO1"}, {"CONTA_CA2", "CONTA_ACRESCIMO2"}, {"CONTA_CD1", "CONTA_DESCONTO1"}, {"CONTA_CD2", "CONTA_DESCONTO2"}};
    for (const auto& [visivel, codigo] : pares)
        d.FieldByName(QString::fromLatin1(codigo)).SetValue(CodigoConta(d.FieldByName(QString::fromLatin1(visivel)).Value()));
}

void TF_Recebimento_Titulo::Q_Recebimento_TituloAfterOpen(db::DataSet& d) {
    formataValores(d,
                   {QStringLiteral("VALOR_BRUTO"), QStringLiteral("VALOR_LIQUIDO"), QStringLiteral("ACRESCIMO1"), QStringLiteral("ACRESCIMO2"),
                    QStringLiteral("DESCONTO1"), QStringLiteral("DESCONTO2"), QStringLiteral("VALOR"), QStringLiteral("VALOR_ABERTO"),
                    QStringLiteral("ACRESCIMOS"), QStringLiteral("DESCONTOS")},
                   kFormatoValor);
}

// Writes off the title under the cursor: stages it, lets the user adjust the amounts in the detail
// dialog and, if confirmed, inserts one receipt in RECEBIMENTO_FATURA. Leaving the dialog without
// confirming inserts nothing; the staged row remains until the next write-off clears the table.
void TF_Recebimento_Titulo::BaixaUmTitulo() {
    // The condition is false for every row, so the query opens empty but with its fields, which is
    // what Append needs.
    AbreTrabalho({QStringLiteral(" AND 1 = 0")});
    InsereTrabalho(devolucao_integral);
    // The staged row is opened again by its key, so the joined columns and totals shown in the
    // dialog are those the database returns and not the ones filled by hand.
    const qint64 chave = Q_Titulo_Aberto.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsInteger();
    Q_Recebimento_Titulo.Close();
    Q_Recebimento_Titulo.SQL = sql_anterior + QStringList{QStringLiteral("AND WORK_RECEBIMENTO.SEQUENCIAL_TITULO_RECEBER = CAST(:CHAVE_TITULO AS NUMERIC)")};
    Q_Recebimento_Titulo.ParamByName(QStringLiteral("CHAVE_TITULO")).SetAsInteger(chave);
    Q_Recebimento_Titulo.Open();

    auto* detalhe = ui::Create<TF_Recebimento_Titulo_Banco_Detalhe>(this);
    F_Recebimento_Titulo_Banco_Detalhe = detalhe;
    detalhe->DBDateEdit1->SetEnabled(true);
    detalhe->DBDateEdit1->SetColor(ui::clWindow);
    // If the dialog fails, it is freed and the designed text put back before the error goes on;
    // the next write-off then starts from a clean query.
    try {
        detalhe->AlteraRegistro(Q_Recebimento_Titulo);
    } catch (...) {
        detalhe->Free();
        Q_Recebimento_Titulo.SQL = sql_anterior;
        throw;
    }
    // The result must be read before Free, since the dialog may not be touched afterwards. Tag 1
    // is the confirmation.
    const bool confirmado = detalhe->Tag == 1;
    detalhe->Free();
    if (confirmado) {
        db::Query& w = Q_Recebimento_Titulo;
        // An edit left open is dropped, so the values read below are the posted ones and not
        // half-typed input.
        if (w.State() == db::DataSetState::Edit) w.Cancel();
        auto numero = [&w](const char* c) { return QVariant(w.FieldByName(QString::fromLatin1(c)).AsFloat()); };
        db::Query insere(db::Data_Base());
        insere.SQL = {
            QStringLiteral("INSERT INTO ORBEX_FIN.RECEBIMENTO_FATURA (SEQUENCIAL_TITULO_RECEBER, CONTA_ACRESCIMO1, CODIGO_TIPO_BAIXA, VALOR_BRUTO,"),
            QStringLiteral("  VALOR_LIQUIDO, ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2, DATA, CONTA_ACRESCIMO2, CONTA_DESCONTO1, CONTA_DESCONTO2,"),
            QStringLiteral("  OBSERVACAO)"),
            QStringLiteral("VALUES (:SEQUENCIAL_TITULO_RECEBER, :CONTA_ACRESCIMO1, :CODIGO_TIPO_BAIXA, :VALOR_BRUTO, :VALOR_LIQUIDO, :ACRESCIMO1,"),
            QStringLiteral("  :ACRESCIMO2, :DESCONTO1, :DESCONTO2, :DATA, :CONTA_ACRESCIMO2, :CONTA_DESCONTO1, :CONTA_DESCONTO2, :OBSERVACAO)"),
        };
        // These columns are bound by name from the staged row as numbers. The type code, the date
        // and the note are text or date and are bound on their own below.
        for (const char* c : {"SEQUENCIAL_TITULO_RECEBER", "CONTA_ACRESCIMO1", "VALOR_BRUTO", "VALOR_LIQUIDO", "ACRESCIMO1", "ACRESCIMO2",
                              "DESCONTO1", "DESCONTO2", "CONTA_ACRESCIMO2", "CONTA_DESCONTO1", "CONTA_DESCONTO2"})
            insere.ParamByName(QString::fromLatin1(c)).SetValue(numero(c));
        insere.ParamByName(QStringLiteral("CODIGO_TIPO_BAIXA")).SetAsString(w.FieldByName(QStringLiteral("CODIGO_TIPO_BAIXA")).AsString());
        insere.ParamByName(QStringLiteral("DATA")).SetAsDateTime(w.FieldByName(QStringLiteral("DATA")).AsDateTime());
        insere.ParamByName(QStringLiteral("OBSERVACAO")).SetAsString(w.FieldByName(QStringLiteral("OBSERVACAO")).AsString());
        insere.ExecSQL();
    }
    // Reached whether the dialog was confirmed or not, so the condition on the title key does not
    // stay in the query.
    Q_Recebimento_Titulo.SQL = sql_anterior;
}

// Stages the marked titles, opens them again as one set and starts the dialog of the path: bank
// movement, cheque or conversion. The letter must already have passed Edit3Exit, because a letter
// of another path would stage the rows and open nothing.
void TF_Recebimento_Titulo::BaixaVariosTitulos(const QString& letra) {
    Q_Cheque_Pre.SQL = sql_anterior_cheque;
    AbreTrabalho({QStringLiteral(" AND 1 = 0")});
    std::vector<qint64> chaves;
    // The sum is kept in whole cents, because adding binary fractions drifts: 0.10 and 0.20 do not
    // give exactly 0.30, while 10 and 20 give 30. It is turned back into an amount when it is
    // shown.
    qint64 total = 0;
    // The net amount and the key are read right after staging, while both queries still stand on
    // the same title.
    auto estagia = [&] {
        InsereTrabalho(false);
        total += Centavos(Q_Recebimento_Titulo.FieldByName(QStringLiteral("VALOR_LIQUIDO")).AsFloat());
        chaves.push_back(Q_Titulo_Aberto.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsInteger());
    };
    // The bookmarks are copied before the loop, so moving the cursor and clearing the selection
    // afterwards do not change the list being walked. With no row marked, the title under the
    // cursor is staged alone.
    const std::vector<db::Bookmark> selecionados = DBGrid3->SelectedRows();
    if (selecionados.empty()) {
        estagia();
    } else {
        // The grids follow once the rows are staged, not at every row (the title grid's
        // selection goes with it, as it does after every write-off).
        const db::ControlesDesligados titulos(Q_Titulo_Aberto);
        // Both guards live in this block and end with it, so the grids are connected again before
        // the staged rows are opened for the dialog, also when staging fails with an exception.
        const db::ControlesDesligados trabalho(Q_Recebimento_Titulo);
        for (const db::Bookmark& b : selecionados) {
            Q_Titulo_Aberto.GotoBookmark(b);
            estagia();
        }
    }
    DBGrid3->ClearSelection();
    Q_Recebimento_Titulo.Close();
    // Takes the rows staged just now: movement key 1 and a title key from the list. The base text
    // ends in its WHERE condition, so the added one starts with AND.
    Q_Recebimento_Titulo.SQL = sql_anterior + QStringList{QStringLiteral("AND (WORK_RECEBIMENTO.SEQUENCIAL_MOVIMENTO_BANCARIO = 1) "
                                                                         "AND WORK_RECEBIMENTO.SEQUENCIAL_TITULO_RECEBER = ") +
                                                          kAnyChaves.arg(QStringLiteral("CHAVES_TRABALHO"))};
    Q_Recebimento_Titulo.ParamByName(QStringLiteral("CHAVES_TRABALHO")).SetAsString(textoChaves(chaves));
    Q_Recebimento_Titulo.Open();

    const receivables::CaminhoBaixa caminho = receivables::CaminhoPorLetra(letra);
    try {
        if (caminho == receivables::CaminhoBaixa::Banco) {
            auto* banco = ui::Create<TF_Recebimento_Titulo_Banco>(this);
            banco->Data->SetDate(DataBase->Date());
            banco->Label_Total->SetCaption(db::FormatFloat(QStringLiteral("#,###,###,##0.00"), CentavosValor(total)));
            // One title lends its number to the document field; with two or more the field reads
            // DIVERSOS. The user can still change it in the dialog.
            banco->Edit_Documento->SetText(Q_Recebimento_Titulo.RecordCount() < 2
                                               ? Q_Recebimento_Titulo.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString()
                                               : QStringLiteral("DIVERSOS"));
            db::Query empresa(db::Data_Base());
            empresa.SQL = {
                QStringLiteral("SELECT E.CODIGO_HISTORICO_RECEBIMENTO, I.DESCRICAO FROM ORBEX_FIS.EMPRESA E"),
                QStringLiteral("  LEFT JOIN ORBEX_FIN.INDICE I ON I.CODIGO_INDICE = E.CODIGO_INDICE WHERE E.CODIGO_EMPRESA = :EMPRESA"),
            };
            empresa.ParamByName(QStringLiteral("EMPRESA")).SetValue(EmpresaLocal());
            empresa.Open();
            // The history and the index are suggestions from the company's record. Without a
            // record both stay as the dialog created them.
            if (!empresa.IsEmpty()) {
                banco->Edit_Historico->SetText(empresa.Fields(0).AsString());
                banco->Label_Indice->SetCaption(empresa.Fields(1).AsString());
            }
            // Setting the text does not run the exit event, so it is called to show what belongs
            // to the suggested history.
            banco->Edit_HistoricoExit(banco->Edit_Historico);
            Q_Movimento.Close();
            // Opened on a key that no movement with a positive number can have, the set has its
            // fields but no row, and the dialog inserts the new movement into it.
            Q_Movimento.ParamByName(QStringLiteral("sequencial_movimento_bancario")).SetAsInteger(-1);
            Q_Movimento.Open();
            banco->operacao = QStringLiteral("N");
            // The second function frees the dialog after the modal loop has ended, so the first
            // may use it throughout.
            forms::ExecutaEDepois([banco] { banco->ShowModal(); }, [banco] { banco->Free(); });
        } else if (caminho == receivables::CaminhoBaixa::Cheque) {
            db::Query seq(db::Data_Base());
            // Draws a number from the sequence that new cheques also use and takes it as the lower
            // bound. If it returns 500, the cheques of this write-off get 501 and above and appear
            // in the list, while 499 and below stay hidden. The drawn number itself is not used
            // for a cheque, so the keys have gaps.
            seq.SQL = {QStringLiteral("select nextval('orbex_fin.sq_cheque_pre') sequence")};
            seq.Open();
            Q_Cheque_Pre.Close();
            Q_Cheque_Pre.ParamByName(QStringLiteral("ultima_sequence")).SetValue(seq.Fields(0).Value());
            Q_Cheque_Pre.ParamByName(QStringLiteral("DATA")).SetAsDate(DataBase->Date());
            Q_Cheque_Pre.Open();
            if (AbreRecebimentoCheque) AbreRecebimentoCheque(*this);
        } else if (caminho == receivables::CaminhoBaixa::Conversao) {
            db::Query clientes(db::Data_Base());
            clientes.SQL = {
                QStringLiteral("SELECT COUNT(DISTINCT T.CODIGO_CLIENTE) FROM ORBEX_FIN.WORK_RECEBIMENTO W"),
                QStringLiteral("  JOIN ORBEX_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = W.SEQUENCIAL_TITULO_RECEBER"),
            };
            clientes.Open();
            if (clientes.Fields(0).AsInteger() > 1) {
                // This return skips the last line of the method, so the designed text has to be
                // put back here as well.
                Q_Recebimento_Titulo.SQL = sql_anterior;
                ui::MessageDlg(QStringLiteral("ATENÇÃO: Os titulos devem ser do mesmo cliente !"), ui::MsgDlgType::Error, ui::mbOK);
                return;
            }
            if (AbreRecebimentoConversao) AbreRecebimentoConversao(*this);
        }
    } catch (...) {
        // An error in a dialog must not leave the key condition in the shared query; the text is
        // restored and the error passed on.
        Q_Recebimento_Titulo.SQL = sql_anterior;
        throw;
    }
    Q_Recebimento_Titulo.SQL = sql_anterior;
}

// A new movement takes the company of the staged title under the cursor. The staged rows must
// therefore be open when the bank dialog inserts the movement.
void TF_Recebimento_Titulo::Q_MovimentoAfterInsert(db::DataSet& d) {
    d.FieldByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(Q_Recebimento_Titulo.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
}

// ---------------------------------------------------------------------------------
// Cheques (the cheque receipt and its editor insert and post them here).

void TF_Recebimento_Titulo::Q_Cheque_PreBeforeInsert(db::DataSet& d) {
    // The count is taken before the new row exists. An empty set is handled first, so 0 does not
    // depend on what the dataset reports as its record count.
    v_total_cheques_inserido = d.IsEmpty() ? 0 : d.RecordCount();
}

// Gives a new cheque its defaults: key, company, date, type, and the representative of the staged
// title. It may also undo the insertion, when the current account typed in the cheque dialog does
// not exist.
void TF_Recebimento_Titulo::Q_Cheque_PreAfterInsert(db::DataSet& d) {
    auto campo = [&d](const char* c) -> db::Field& { return d.FieldByName(QString::fromLatin1(c)); };
    const QVariant local = EmpresaLocal();
    campo("TIPO_PESSOA").SetAsString(QStringLiteral("F"));
    campo("CODIGO_EMPRESA").SetValue(local);
    campo("CODIGO_EMPRESA_LOCAL").SetValue(local);
    campo("NUMERO_COBRANCA").SetAsInteger(0);
    campo("DATA").SetAsDate(DataBase->Date());
    // The key is drawn at insertion and not at saving, so the row can be referred to by its key
    // before it is written. A cheque that is given up leaves its number unused.
    campo("SEQUENCIAL_CHEQUE_PRE").SetAsFloat(ProximaSequencia(QStringLiteral("ORBEX_FIN.SQ_CHEQUE_PRE")));
    campo("CODIGO_TIPO_BAIXA").SetAsString(Edit3->Text().trimmed());
    if (Q_Recebimento_Titulo.Active() && !Q_Recebimento_Titulo.IsEmpty())
        campo("CODIGO_REPRESENTANTE").SetValue(Q_Recebimento_Titulo.FieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).Value());
    // The pointer is set only while a dialog with that box is in use. Without it the account field
    // stays empty and is not checked.
    if (ContaDialogoCheque != nullptr) {
        const QVariant conta = BuscaCampo(QStringLiteral("ORBEX_FIN.CONTA_CORRENTE"), QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"),
                                          QStringLiteral("NUMERO_CONTA"), {}, ContaDialogoCheque->Text().trimmed());
        if (conta.isNull()) {
            ui::MessageDlg(QStringLiteral("Número de Conta Corrente Inválido !"), ui::MsgDlgType::Error, ui::mbOK);
            if (ContaDialogoCheque->CanFocus()) ContaDialogoCheque->SetFocus();
            // Cancel removes the half-made row before Abort leaves the handler; otherwise the
            // dataset would remain in insert state with a cheque that has no account.
            d.Cancel();
            db::Abort();
        }
        campo("SEQUENCIAL_CONTA_CORRENTE").SetValue(conta);
    }
    db::Query especie(db::Data_Base());
    // Suggests the kind of title that the local company's parameters name for cheques. If none is
    // configured, the inner join returns no row and the fields stay empty for the user to fill.
    especie.SQL = {
        QStringLiteral("SELECT E.CODIGO_ESPECIE, E.DESCRICAO FROM ORBEX_FIN.PARAMETROS P"),
        QStringLiteral("  JOIN ORBEX_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = P.SEQUENCIAL_ESPECIE_CHEQUE"),
        QStringLiteral(" WHERE P.CODIGO_EMPRESA = :EMPRESA"),
    };
    especie.ParamByName(QStringLiteral("EMPRESA")).SetValue(local);
    especie.Open();
    if (!especie.IsEmpty()) {
        campo("CODIGO_ESPECIE").SetValue(especie.Fields(0).Value());
        campo("DESCRICAO_ESPECIE").SetValue(especie.Fields(1).Value());
    }
}

// Replaces the codes the user typed by the ids the table stores, just before the row is posted. It
// runs for new and for edited cheques, so changing the branch or the kind also changes the id.
void TF_Recebimento_Titulo::Q_Cheque_PreBeforePost(db::DataSet& d) {
    db::Query agencia(db::Data_Base());
    // A branch code is unique just within its bank, so both are compared. An unknown branch stores
    // a null id and does not stop the Post; the typed codes are kept in their own columns.
    agencia.SQL = {QStringLiteral("SELECT SEQUENCIAL_AGENCIA FROM ORBEX_FIN.AGENCIA WHERE CODIGO_AGENCIA = :AGENCIA AND CODIGO_BANCO = :BANCO")};
    agencia.ParamByName(QStringLiteral("AGENCIA")).SetAsString(d.FieldByName(QStringLiteral("CODIGO_AGENCIA")).AsString());
    agencia.ParamByName(QStringLiteral("BANCO")).SetValue(d.FieldByName(QStringLiteral("CODIGO_BANCO")).Value());
    agencia.Open();
    d.FieldByName(QStringLiteral("SEQUENCIAL_AGENCIA")).SetValue(agencia.IsEmpty() ? QVariant() : agencia.Fields(0).Value());
    d.FieldByName(QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"))
        .SetValue(BuscaCampo(QStringLiteral("ORBEX_FIN.ESPECIE_TITULO"), QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"),
                             QStringLiteral("CODIGO_ESPECIE"), {}, d.FieldByName(QStringLiteral("CODIGO_ESPECIE")).AsString()));
}

// ---------------------------------------------------------------------------------
// Title details and tabs.

void TF_Recebimento_Titulo::B_DetalhesClick(ui::TObject*) {
    // F-keys, double click or toolbar may bring the user here, so the list is checked again before
    // its fields are read. The consultation gets the company and the key of the title under the
    // cursor.
    if (!Q_Titulo_Aberto.Active() || Q_Titulo_Aberto.IsEmpty()) return;
    AbrirTituloReceberConsulta(this, Q_Titulo_Aberto.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value(),
                               Q_Titulo_Aberto.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).Value());
}

void TF_Recebimento_Titulo::PageControl1Change(ui::TObject*) {
    // Called directly although TabSheet2 also has its OnShow bound to the same method. A second
    // run changes nothing, since the period is copied just into an empty box and the types are
    // opened once.
    if (PageControl1->ActivePage() == TabSheet2) {
        B_Detalhes->SetEnabled(false);
        TabSheet2Show(TabSheet2);
    } else {
        B_Detalhes->SetEnabled(Q_Titulo_Aberto.Active() && !Q_Titulo_Aberto.IsEmpty());
    }
}

// ---------------------------------------------------------------------------------
// Second tab: settled write-offs.

namespace {

// One select of the settlement list per kind; each keeps the titles of the company
// filter and of the local company, of the types for receivables the user may use,
// within the period.
QString filtroLiquidados(const QString& data) {
    // The %1 takes the date column of the kind: the receipt's date for titles, movements and
    // cheques, and the conversion's own date for conversions. Times are cut off on both sides, so
    // the last day of the period counts in full. The text begins with AND and must follow an
    // existing WHERE condition.
    return QStringLiteral("   AND (CAST(:EMPRESA AS NUMERIC) = 0 OR T.CODIGO_EMPRESA = CAST(:EMPRESA AS NUMERIC))"
                          "   AND T.CODIGO_EMPRESA_LOCAL = CAST(:LOCAL AS NUMERIC) AND TB.RECEBER = 1"
                          "   AND ORBEX_FIN.PKG_TIPO_BAIXA__PERMISSAO_USUARIO(TB.CODIGO_TIPO_BAIXA) = 1"
                          "   AND TRUNC(%1) BETWEEN TRUNC(CAST(:DATA_INICIAL AS TIMESTAMP)) AND TRUNC(CAST(:DATA_FINAL AS TIMESTAMP))")
        .arg(data);
}

// The settled titles of one receipt table, for the detail grid.
QStringList sqlDetalhe(const QString& tabela, const QString& chave, const QString& condicao) {
    // The four detail queries return the same names for the shared columns, so one grid can show
    // whichever is attached to it. The column in chave differs by table; B_ModificaClick and
    // B_Cancelar_DetalheClick read it to find the receipt again.
    return {
        QStringLiteral("SELECT ET.CODIGO_ESPECIE, T.NUMERO_TITULO, T.SEQUENCIAL_TITULO_RECEBER, T.CODIGO_CLIENTE,"),
        QStringLiteral("       SUBSTR(ORBEX_FIN.DESCRICAO_TITULO_RECEBER(T.SEQUENCIAL_TITULO_RECEBER), 1, 40) DESCRICAO,"),
        QStringLiteral("       R.VALOR_BRUTO, R.ACRESCIMO1 + R.ACRESCIMO2 ACRESCIMOS, R.DESCONTO1 + R.DESCONTO2 DESCONTOS, R.VALOR_LIQUIDO,"),
        QStringLiteral("       R.") + chave,
        QStringLiteral("  FROM ") + tabela + QStringLiteral(" R"),
        QStringLiteral("  JOIN ORBEX_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.ESPECIE_TITULO ET ON ET.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO"),
        QStringLiteral(" WHERE ") + condicao,
        QStringLiteral(" ORDER BY ET.CODIGO_ESPECIE, T.NUMERO_TITULO"),
    };
}

}  // namespace

// Sets the queries of the second tab: the settled list, one detail query per kind, the list of
// types, and the three update objects for the change of accounts. Conversions have no update
// object, because their accounts are not edited here.
void TF_Recebimento_Titulo::CriaDatasetsLiquidados() {
    // The four selects are joined by position, so each must keep the column order of the first,
    // which also gives the names and types. The kind of a row is told by which key is filled:
    // TITULO, MOVIMENTO_BANCARIO or CHEQUE_PRE, with zeros in the others. A conversion has zeros
    // in all three and carries its number in SEQUENCIAL_RECEBIMENTO_FATURA. DISTINCT folds the
    // joins with the titles: a movement with three titles of one type is listed once. The total
    // and the count are worked out after the type filter and repeated on each row.
    Q_Baixa.SQL = {
        QStringLiteral("SELECT /*PRG# 4053*/ X.*, SUM(X.VALOR) OVER () VALOR_TOTAL, COUNT(*) OVER () QUANTIDADE_TOTAL FROM ("),
        QStringLiteral(" SELECT DISTINCT TRUNC(F.DATA) DATA, CAST('T I T' AS VARCHAR(10)) ESPECIE, CAST(T.NUMERO_TITULO AS VARCHAR(30)) DOCUMENTO,"),
        QStringLiteral("        F.VALOR_LIQUIDO VALOR, F.SEQUENCIAL_RECEBIMENTO_FATURA, T.SEQUENCIAL_TITULO_RECEBER TITULO,"),
        QStringLiteral("        CAST(0 AS NUMERIC) MOVIMENTO_BANCARIO, CAST(0 AS NUMERIC) CHEQUE_PRE, CAST(TB.DESCRICAO AS VARCHAR(100)) DESCRICAO_HISTORICO,"),
        QStringLiteral("        F.CODIGO_TIPO_BAIXA"),
        QStringLiteral("   FROM ORBEX_FIN.RECEBIMENTO_FATURA F"),
        QStringLiteral("   JOIN ORBEX_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = F.SEQUENCIAL_TITULO_RECEBER"),
        QStringLiteral("   JOIN ORBEX_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = F.CODIGO_TIPO_BAIXA"),
        QStringLiteral("  WHERE TB.TIPO <> 'V'") + filtroLiquidados(QStringLiteral("F.DATA")),
        QStringLiteral(" UNION"),
        QStringLiteral(" SELECT DISTINCT TRUNC(M.DATA), M.CODIGO_ESPECIE_MOVIMENTO, M.DOCUMENTO, M.VALOR, 0, 0, M.SEQUENCIAL_MOVIMENTO_BANCARIO, 0,"),
        QStringLiteral("        H.DESCRICAO, R.CODIGO_TIPO_BAIXA"),
        QStringLiteral("   FROM ORBEX_FIN.MOVIMENTO_BANCARIO M"),
        QStringLiteral("   JOIN ORBEX_FIN.RECEBIMENTO_TITULO R ON R.SEQUENCIAL_MOVIMENTO_BANCARIO = M.SEQUENCIAL_MOVIMENTO_BANCARIO"),
        QStringLiteral("   JOIN ORBEX_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER"),
        QStringLiteral("   JOIN ORBEX_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = R.CODIGO_TIPO_BAIXA"),
        QStringLiteral("   LEFT JOIN ORBEX_FIN.HISTORICO_BANCARIO H ON H.CODIGO_HISTORICO_BANCARIO = M.CODIGO_HISTORICO"),
        QStringLiteral("  WHERE T.VALOR_RECEBIDO IS NOT NULL") + filtroLiquidados(QStringLiteral("R.DATA")),
        QStringLiteral(" UNION"),
        QStringLiteral(" SELECT DISTINCT TRUNC(C.DATA), 'P R E', C.NUMERO_CHEQUE, C.VALOR, 0, 0, 0, C.SEQUENCIAL_CHEQUE_PRE, TB.DESCRICAO,"),
        QStringLiteral("        RC.CODIGO_TIPO_BAIXA"),
        QStringLiteral("   FROM ORBEX_FIN.CHEQUE_PRE C"),
        QStringLiteral("   JOIN ORBEX_FIN.LINK_RECEBIMENTO_CHEQUE L ON L.SEQUENCIAL_CHEQUE_PRE = C.SEQUENCIAL_CHEQUE_PRE"),
        QStringLiteral("   JOIN ORBEX_FIN.RECEBIMENTO_TITULO_CHEQUE RC ON RC.ID_RECEBIMENTO_TITULO_CHEQUE = L.ID_RECEBIMENTO_TITULO_CHEQUE"),
        QStringLiteral("   JOIN ORBEX_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = RC.SEQUENCIAL_TITULO_RECEBER"),
        QStringLiteral("   JOIN ORBEX_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = RC.CODIGO_TIPO_BAIXA"),
        QStringLiteral("  WHERE T.VALOR_RECEBIDO IS NOT NULL") + filtroLiquidados(QStringLiteral("RC.DATA")),
        QStringLiteral(" UNION"),
        QStringLiteral(" SELECT DISTINCT TRUNC(CV.DATA), 'CONV.', CAST(CV.SEQUENCIAL_CONVERSAO AS VARCHAR),"),
        QStringLiteral("        (SELECT SUM(TD.VALOR) FROM ORBEX_FIN.ITEM_CONVERSAO_RECEBER I"),
        QStringLiteral("           JOIN ORBEX_FIN.TITULO_RECEBER TD ON TD.SEQUENCIAL_TITULO_RECEBER = I.SEQUENCIAL_TITULO_DESTINO"),
        QStringLiteral("          WHERE I.SEQUENCIAL_CONVERSAO = CV.SEQUENCIAL_CONVERSAO),"),
        QStringLiteral("        CV.SEQUENCIAL_CONVERSAO, 0, 0, 0, 'CONVERSÃO DE TÍTULOS', F.CODIGO_TIPO_BAIXA"),
        QStringLiteral("   FROM ORBEX_FIN.CONVERSAO_TITULO_RECEBER CV"),
        QStringLiteral("   JOIN ORBEX_FIN.RECEBIMENTO_FATURA F ON F.SEQUENCIAL_CONVERSAO = CV.SEQUENCIAL_CONVERSAO"),
        QStringLiteral("   JOIN ORBEX_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = F.SEQUENCIAL_TITULO_RECEBER"),
        QStringLiteral("   JOIN ORBEX_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = F.CODIGO_TIPO_BAIXA"),
        QStringLiteral("  WHERE TB.TIPO = 'V'") + filtroLiquidados(QStringLiteral("CV.DATA")),
        QStringLiteral(") X"),
        QStringLiteral(" WHERE (CAST(:TIPO_BAIXA AS VARCHAR) = '0' OR X.CODIGO_TIPO_BAIXA = CAST(:TIPO_BAIXA AS VARCHAR))"),
        QStringLiteral(" ORDER BY X.DATA, X.ESPECIE, X.DOCUMENTO"),
    };
    Q_Baixa.AfterOpen = [](db::DataSet& d) { formataValores(d, {QStringLiteral("VALOR"), QStringLiteral("VALOR_TOTAL")}, kFormatoValor); };
    // Moving in the settled list changes the detail grid and the buttons. TipoAtual needs the
    // current row, which is why this hangs on the scroll event.
    Q_Baixa.AfterScroll = [this](db::DataSet& d) { Q_BaixaAfterScroll(d); };

    // Each detail query takes its key in a parameter with the same name, CHAVE, so the scroll
    // handler can open any of them in the same way.
    Q_Recebimento_Fatura.SQL = sqlDetalhe(QStringLiteral("ORBEX_FIN.RECEBIMENTO_FATURA"), QStringLiteral("SEQUENCIAL_RECEBIMENTO_FATURA"),
                                          QStringLiteral("R.SEQUENCIAL_RECEBIMENTO_FATURA = :CHAVE"));
    Q_Recebimento.SQL = sqlDetalhe(QStringLiteral("ORBEX_FIN.RECEBIMENTO_TITULO"), QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO"),
                                   QStringLiteral("R.SEQUENCIAL_MOVIMENTO_BANCARIO = :CHAVE"));
    // A cheque reaches its receipts through the link table, because a cheque may settle several
    // titles and a receipt may be linked to several cheques.
    Q_Recebimento_Titulo_Cheque.SQL = sqlDetalhe(
        QStringLiteral("ORBEX_FIN.RECEBIMENTO_TITULO_CHEQUE"), QStringLiteral("ID_RECEBIMENTO_TITULO_CHEQUE"),
        QStringLiteral("R.ID_RECEBIMENTO_TITULO_CHEQUE IN (SELECT L.ID_RECEBIMENTO_TITULO_CHEQUE FROM ORBEX_FIN.LINK_RECEBIMENTO_CHEQUE L"
                       " WHERE L.SEQUENCIAL_CHEQUE_PRE = :CHAVE)"));
    // The key is the number of the conversion, used twice under one name. The second condition
    // keeps the titles that were converted, the origins, so the detail shows what was settled and
    // not the new titles.
    Q_Recebimento_Conversao.SQL = sqlDetalhe(
        QStringLiteral("ORBEX_FIN.RECEBIMENTO_FATURA"), QStringLiteral("SEQUENCIAL_RECEBIMENTO_FATURA"),
        QStringLiteral("R.SEQUENCIAL_CONVERSAO = :CHAVE AND R.SEQUENCIAL_TITULO_RECEBER IN (SELECT I.SEQUENCIAL_TITULO_ORIGEM"
                       " FROM ORBEX_FIN.ITEM_CONVERSAO_RECEBER I WHERE I.SEQUENCIAL_CONVERSAO = :CHAVE)"));
    for (db::Query* q : {&Q_Recebimento_Fatura, &Q_Recebimento, &Q_Recebimento_Titulo_Cheque, &Q_Recebimento_Conversao})
        q->AfterOpen = [](db::DataSet& d) {
            formataValores(d, {QStringLiteral("VALOR_BRUTO"), QStringLiteral("ACRESCIMOS"), QStringLiteral("DESCONTOS"), QStringLiteral("VALOR_LIQUIDO")},
                           QStringLiteral(",0.00"));
        };

    // The type codes are text, so they are padded to five characters for sorting: "2" becomes
    // "00002" and comes before "10", which becomes "00010". The added row with "0" stands for all
    // types and is put first by the CASE; the same "0" switches off the filter in the settled
    // list.
    Q_Tipo_Baixa.SQL = {
        QStringLiteral("SELECT * FROM (SELECT CODIGO_TIPO_BAIXA, DESCRICAO || ' - ' || CODIGO_TIPO_BAIXA DESCRICAO FROM ORBEX_FIN.TIPO_BAIXA"),
        QStringLiteral("                WHERE TIPO IN ('C', 'B', 'N', 'D', 'F', 'V') AND RECEBER = 1"),
        QStringLiteral("                  AND ORBEX_FIN.PKG_TIPO_BAIXA__PERMISSAO_USUARIO(CODIGO_TIPO_BAIXA) = 1"),
        QStringLiteral("               UNION ALL SELECT '0', '<Todos>') X"),
        QStringLiteral(" ORDER BY CASE WHEN CODIGO_TIPO_BAIXA = '0' THEN 0 ELSE 1 END, LPAD(CODIGO_TIPO_BAIXA, 5, '0')"),
    };

    // Each receipt table is updated by its own key. The receipts of a bank movement need two
    // columns, since the movement number alone would change the accounts of all its titles.
    contasReceita(Upd_Conta_Fatura, QStringLiteral("ORBEX_FIN.RECEBIMENTO_FATURA"),
                  QStringLiteral("SEQUENCIAL_RECEBIMENTO_FATURA = :OLD_SEQUENCIAL_RECEBIMENTO_FATURA"));
    contasReceita(Upd_Conta_Movimento, QStringLiteral("ORBEX_FIN.RECEBIMENTO_TITULO"),
                  QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO = :OLD_SEQUENCIAL_MOVIMENTO_BANCARIO"
                                 " AND SEQUENCIAL_TITULO_RECEBER = :OLD_SEQUENCIAL_TITULO_RECEBER"));
    contasReceita(Upd_Conta_Cheque, QStringLiteral("ORBEX_FIN.RECEBIMENTO_TITULO_CHEQUE"),
                  QStringLiteral("ID_RECEBIMENTO_TITULO_CHEQUE = :OLD_ID_RECEBIMENTO_TITULO_CHEQUE"));
}

// Lays out the settled tab: the period and type on top, the list of write-offs, the totals, and
// the titles of the current write-off at the bottom, each list with its own buttons. It binds the
// events last, once the controls exist.
void TF_Recebimento_Titulo::CriaSegundaAba() {
    QWidget* p = TabSheet2->ClientWidget();
    auto* topo = new ui::TPanel(p, QStringLiteral("Panel_Periodo"));
    topo->SetAlign(ui::alTop);
    topo->SetHeight(52);
    topo->SetCaption({});
    QWidget* t = topo->ClientWidget();
    forms::CriaRotulo(t, QStringLiteral("Label_Periodo"), QStringLiteral("Período"), 8, 6);
    DataInicial2 = new ui::TDateEdit(t, QStringLiteral("DataInicial2"));
    DataInicial2->SetBounds(8, 22, 100, 21);
    DataFinal2 = new ui::TDateEdit(t, QStringLiteral("DataFinal2"));
    DataFinal2->SetBounds(114, 22, 100, 21);
    forms::CriaRotulo(t, QStringLiteral("Label_Tipo2"), QStringLiteral("Tipo Baixa"), 224, 6);
    DBLookupComboBox_Tipo = new ui::TDBLookupComboBox(t, QStringLiteral("DBLookupComboBox_Tipo"));
    DBLookupComboBox_Tipo->SetBounds(224, 22, 300, 21);
    DBLookupComboBox_Tipo->SetListSource(&DS_Tipo_Baixa);
    DBLookupComboBox_Tipo->SetKeyField(QStringLiteral("CODIGO_TIPO_BAIXA"));
    DBLookupComboBox_Tipo->SetListField(QStringLiteral("DESCRICAO"));
    B_Executa2 = new ui::TSpeedButton(t, QStringLiteral("B_Executa2"));
    B_Executa2->SetBounds(534, 20, 90, 25);
    B_Executa2->SetCaption(QStringLiteral("Executa"));
    B_Executa2->SetHint(QStringLiteral("Executa Consulta (F9)"));

    GroupBox_Detalhe = new ui::TGroupBox(p, QStringLiteral("GroupBox_Detalhe"));
    GroupBox_Detalhe->SetCaption(QStringLiteral("Detalhes do Movimento"));
    GroupBox_Detalhe->SetAlign(ui::alBottom);
    GroupBox_Detalhe->SetHeight(200);
    auto* rodape = new ui::TPanel(p, QStringLiteral("Panel_Totais"));
    rodape->SetAlign(ui::alBottom);
    rodape->SetHeight(24);
    rodape->SetCaption({});
    Label_Quantidade = forms::CriaRotulo(rodape->ClientWidget(), QStringLiteral("Label_Quantidade"), QStringLiteral("Quantidade"), 8, 4);
    Label_Valor_Total = forms::CriaRotulo(rodape->ClientWidget(), QStringLiteral("Label_Valor_Total"), QStringLiteral("Valor Total"), 200, 4);
    GroupBox_Movimento = new ui::TGroupBox(p, QStringLiteral("GroupBox_Movimento"));
    GroupBox_Movimento->SetCaption(QStringLiteral("Movimento"));
    GroupBox_Movimento->SetAlign(ui::alClient);

    auto* botoes = new ui::TPanel(GroupBox_Movimento, QStringLiteral("Panel_Movimento"));
    botoes->SetAlign(ui::alRight);
    botoes->SetWidth(100);
    botoes->SetCaption({});
    B_Cancelar = new ui::TSpeedButton(botoes->ClientWidget(), QStringLiteral("B_Cancelar"));
    B_Cancelar->SetBounds(6, 6, 88, 26);
    B_Cancelar->SetCaption(QStringLiteral("C&ancelar"));
    B_Imprime_Conversao = new ui::TSpeedButton(botoes->ClientWidget(), QStringLiteral("B_Imprime_Conversao"));
    B_Imprime_Conversao->SetBounds(6, 38, 88, 26);
    B_Imprime_Conversao->SetCaption(QStringLiteral("Im&prime"));
    DBGrid_Baixa = new ui::TDBGrid(GroupBox_Movimento, QStringLiteral("DBGrid_Baixa"));
    DBGrid_Baixa->SetAlign(ui::alClient);
    DBGrid_Baixa->SetDataSource(&DS_Baixa);
    DBGrid_Baixa->SetReadOnly(true);
    DBGrid_Baixa->AddColumn(QStringLiteral("DATA"), QStringLiteral("Data"), 80);
    DBGrid_Baixa->AddColumn(QStringLiteral("CODIGO_TIPO_BAIXA"), QStringLiteral("Tipo"), 45);
    DBGrid_Baixa->AddColumn(QStringLiteral("ESPECIE"), QStringLiteral("Esp."), 50);
    DBGrid_Baixa->AddColumn(QStringLiteral("DOCUMENTO"), QStringLiteral("Documento"), 110);
    DBGrid_Baixa->AddColumn(QStringLiteral("DESCRICAO_HISTORICO"), QStringLiteral("Histórico"), 260);
    DBGrid_Baixa->AddColumn(QStringLiteral("VALOR"), QStringLiteral("Valor"), 100);

    auto* botoesDetalhe = new ui::TPanel(GroupBox_Detalhe, QStringLiteral("Panel_Detalhe"));
    botoesDetalhe->SetAlign(ui::alRight);
    botoesDetalhe->SetWidth(100);
    botoesDetalhe->SetCaption({});
    B_Cancelar_Detalhe = new ui::TSpeedButton(botoesDetalhe->ClientWidget(), QStringLiteral("B_Cancelar_Detalhe"));
    B_Cancelar_Detalhe->SetBounds(6, 6, 88, 26);
    B_Cancelar_Detalhe->SetCaption(QStringLiteral("Ca&ncelar"));
    B_Modifica = new ui::TSpeedButton(botoesDetalhe->ClientWidget(), QStringLiteral("B_Modifica"));
    B_Modifica->SetBounds(6, 38, 88, 26);
    B_Modifica->SetCaption(QStringLiteral("&Modifica"));
    DBGrid_Detalhe = new ui::TDBGrid(GroupBox_Detalhe, QStringLiteral("DBGrid_Detalhe"));
    DBGrid_Detalhe->SetAlign(ui::alClient);
    DBGrid_Detalhe->SetDataSource(&DS_Detalhe);
    DBGrid_Detalhe->SetReadOnly(true);
    DBGrid_Detalhe->AddColumn(QStringLiteral("CODIGO_ESPECIE"), QStringLiteral("Espécie"), 50);
    DBGrid_Detalhe->AddColumn(QStringLiteral("NUMERO_TITULO"), QStringLiteral("Título"), 95);
    DBGrid_Detalhe->AddColumn(QStringLiteral("CODIGO_CLIENTE"), QStringLiteral("Cliente"), 60);
    DBGrid_Detalhe->AddColumn(QStringLiteral("DESCRICAO"), QStringLiteral("Sacado"), 220);
    DBGrid_Detalhe->AddColumn(QStringLiteral("VALOR_BRUTO"), QStringLiteral("Bruto"), 85);
    DBGrid_Detalhe->AddColumn(QStringLiteral("ACRESCIMOS"), QStringLiteral("Acrésc."), 70);
    DBGrid_Detalhe->AddColumn(QStringLiteral("DESCONTOS"), QStringLiteral("Desc."), 70);
    DBGrid_Detalhe->AddColumn(QStringLiteral("VALOR_LIQUIDO"), QStringLiteral("Líquido"), 85);

    // There is no list yet, so nothing can be cancelled, printed or changed. The buttons are
    // enabled later by the result of the search, the kind of the current row and the user's right
    // to cancel.
    for (ui::TSpeedButton* b : {B_Cancelar, B_Imprime_Conversao, B_Cancelar_Detalhe, B_Modifica}) b->SetEnabled(false);
    B_Imprime_Conversao->SetVisible(false);

    PopupMenu_Liquidados = new ui::TPopupMenu(this, QStringLiteral("PopupMenu_Liquidados"));
    forms::CriaItemMenu(PopupMenu_Liquidados, QStringLiteral("Sair2"), QStringLiteral("&Sair"), ui::ShortCut(ui::VK_ESCAPE, 0),
                        [this](ui::TObject* s) { B_SairClick(s); });
    // The key works through the menu attached to the tab, so F9 runs this search whichever box of
    // the tab has the focus.
    forms::CriaItemMenu(PopupMenu_Liquidados, QStringLiteral("ExecutaConsulta1"), QStringLiteral("Executa Consulta"),
                        ui::ShortCut(ui::VK_F9, 0), [this](ui::TObject* s) {
                            if (B_Executa2->Visible()) B_Executa2Click(s);
                        });
    TabSheet2->SetPopupMenu(PopupMenu_Liquidados);

    B_Executa2->OnClick = [this](ui::TObject* s) { B_Executa2Click(s); };
    B_Modifica->OnClick = [this](ui::TObject* s) { B_ModificaClick(s); };
    B_Cancelar->OnClick = [this](ui::TObject* s) { B_CancelarClick(s); };
    B_Cancelar_Detalhe->OnClick = [this](ui::TObject* s) { B_Cancelar_DetalheClick(s); };
    B_Imprime_Conversao->OnClick = [this](ui::TObject* s) { B_Imprime_ConversaoClick(s); };
    // The double click obeys the same state as the button, so the accounts of a conversion cannot
    // be opened this way.
    DBGrid_Detalhe->OnDblClick = [this](ui::TObject* s) {
        if (B_Modifica->Enabled() && B_Modifica->Visible()) B_ModificaClick(s);
    };
    DBGrid_Baixa->OnTitleClick = [this](ui::TColumn* c) { CliqueTituloSimples(*DBGrid_Baixa, c); };
    DBGrid_Detalhe->OnTitleClick = [this](ui::TColumn* c) { CliqueTituloSimples(*DBGrid_Detalhe, c); };
}

void TF_Recebimento_Titulo::TabSheet2Show(ui::TObject*) {
    B_Detalhes->SetEnabled(false);
    // A period searched on the first tab is offered here, but just while the final date is empty.
    // Once the user has typed a period, changing tabs does not overwrite it.
    if (DataFinal2->IsEmpty() && ComboBox1->ItemIndex() == cPeriodo) {
        DataInicial2->SetDate(DataInicial->Date());
        DataFinal2->SetDate(DataFinal->Date());
    }
    // The types are loaded at the first visit and the filter starts at "0", all types. On later
    // visits the query is still open and the user's choice remains.
    if (!Q_Tipo_Baixa.Active()) {
        Q_Tipo_Baixa.Open();
        DBLookupComboBox_Tipo->SetKeyValue(QStringLiteral("0"));
    }
}

// Runs the settled list for the period, the companies and the type of the two tabs. It is also
// called after a cancellation, to drop the cancelled row and renew the totals.
void TF_Recebimento_Titulo::B_Executa2Click(ui::TObject*) {
    Q_Baixa.Close();
    Q_Baixa.ParamByName(QStringLiteral("DATA_INICIAL")).SetAsDate(DataInicial2->Date());
    Q_Baixa.ParamByName(QStringLiteral("DATA_FINAL")).SetAsDate(DataFinal2->Date());
    const QVariant empresa = DBLookupComboBox_Empresa->KeyValue();
    Q_Baixa.ParamByName(QStringLiteral("EMPRESA")).SetValue(empresa.isNull() ? QVariant(0) : empresa);
    Q_Baixa.ParamByName(QStringLiteral("LOCAL")).SetValue(EmpresaLocal());
    const QVariant tipo = DBLookupComboBox_Tipo->KeyValue();
    Q_Baixa.ParamByName(QStringLiteral("TIPO_BAIXA")).SetAsString(tipo.isNull() ? QStringLiteral("0") : tipo.toString());
    Q_Baixa.Open();
    const bool linhas = !Q_Baixa.IsEmpty();
    // The count and the total stand on each row of the result, so reading the first is enough and
    // no second query or loop is needed. Without rows there is no field to read, and both labels
    // show zero.
    Label_Quantidade->SetCaption(QStringLiteral("Quantidade: ") +
                                 (linhas ? Q_Baixa.FieldByName(QStringLiteral("QUANTIDADE_TOTAL")).AsString() : QStringLiteral("0")));
    Label_Valor_Total->SetCaption(QStringLiteral("Valor Total: ") +
                                  db::FormatFloat(kFormatoValor, linhas ? Q_Baixa.FieldByName(QStringLiteral("VALOR_TOTAL")).AsFloat() : 0.0));
    B_Modifica->SetEnabled(linhas);
    B_Cancelar->SetEnabled(linhas && permite_cancelar == 1);
    // With an empty result the details of the row shown before are closed and their buttons
    // switched off, so nothing can act on a write-off that is no longer listed.
    if (!linhas) {
        TrocaCursorDetalhe(nullptr);
        B_Cancelar_Detalhe->SetEnabled(false);
        B_Imprime_Conversao->SetVisible(false);
    }
}

// Tells the kind of the current row from its keys, relying on the zeros that the four selects of
// Q_Baixa write. A conversion has no key of its own among the three and is what remains, so a new
// kind added to the list would need its test before the last line.
TF_Recebimento_Titulo::TipoLiquidacao TF_Recebimento_Titulo::TipoAtual() const {
    if (!Q_Baixa.Active() || Q_Baixa.IsEmpty()) return TipoLiquidacao::Nenhum;
    auto preenchido = [this](const char* c) { return Q_Baixa.FieldByName(QString::fromLatin1(c)).AsFloat() != 0; };
    if (preenchido("TITULO")) return TipoLiquidacao::Fatura;
    if (preenchido("MOVIMENTO_BANCARIO")) return TipoLiquidacao::Movimento;
    if (preenchido("CHEQUE_PRE")) return TipoLiquidacao::Cheque;
    return TipoLiquidacao::Conversao;
}

// Closes the detail queries that are not wanted and attaches the wanted one to the grid. It does
// not open it; the caller still has to set its key. With nullptr the four are closed and the grid
// is left without data.
void TF_Recebimento_Titulo::TrocaCursorDetalhe(db::Query* detalhe) {
    for (db::Query* q : {&Q_Recebimento_Fatura, &Q_Recebimento, &Q_Recebimento_Titulo_Cheque, &Q_Recebimento_Conversao})
        if (q != detalhe) q->Close();
    DS_Detalhe.SetDataSet(detalhe);
}

// Chooses the detail query and its key by the kind of the row, opens it and sets the buttons. On
// an empty list the kind is Nenhum, no query is opened and the buttons go off.
void TF_Recebimento_Titulo::Q_BaixaAfterScroll(db::DataSet&) {
    const TipoLiquidacao tipo = TipoAtual();
    db::Query* detalhe = nullptr;
    QVariant chave;
    switch (tipo) {
        case TipoLiquidacao::Fatura:
            detalhe = &Q_Recebimento_Fatura;
            chave = Q_Baixa.FieldByName(QStringLiteral("SEQUENCIAL_RECEBIMENTO_FATURA")).Value();
            break;
        case TipoLiquidacao::Movimento:
            detalhe = &Q_Recebimento;
            chave = Q_Baixa.FieldByName(QStringLiteral("MOVIMENTO_BANCARIO")).Value();
            break;
        case TipoLiquidacao::Cheque:
            detalhe = &Q_Recebimento_Titulo_Cheque;
            chave = Q_Baixa.FieldByName(QStringLiteral("CHEQUE_PRE")).Value();
            break;
        case TipoLiquidacao::Conversao:
            detalhe = &Q_Recebimento_Conversao;
            // The number of the conversion is in this column, despite its name, because the fourth
            // select of the list puts it there.
            chave = Q_Baixa.FieldByName(QStringLiteral("SEQUENCIAL_RECEBIMENTO_FATURA")).Value();
            break;
        case TipoLiquidacao::Nenhum:
            break;
    }
    TrocaCursorDetalhe(detalhe);
    if (detalhe != nullptr) {
        // The query may still be open with the key of the previous row of the same kind, since
        // TrocaCursorDetalhe leaves the chosen one alone. It is closed so that the new key takes
        // effect.
        detalhe->Close();
        detalhe->ParamByName(QStringLiteral("CHAVE")).SetValue(chave);
        detalhe->Open();
    }
    B_Modifica->SetEnabled(tipo != TipoLiquidacao::Conversao && tipo != TipoLiquidacao::Nenhum);
    // Taking one title out is possible for bank movements, and just for users who may cancel.
    // Other kinds are cancelled as a whole.
    B_Cancelar_Detalhe->SetEnabled(tipo == TipoLiquidacao::Movimento && permite_cancelar == 1);
    B_Imprime_Conversao->SetVisible(tipo == TipoLiquidacao::Conversao);
    B_Imprime_Conversao->SetEnabled(tipo == TipoLiquidacao::Conversao);
}

// A cancelled write-off gives its titles back to the open list and leaves the settled one, so both
// are queried again.
void TF_Recebimento_Titulo::ReabreLiquidados() {
    Reativa_Sql(this);
    B_Executa2Click(this);
}

// Opens the accounts of the settled receipt under the cursor in the detail dialog. It reuses the
// staged query, pointed at the receipt table, so that the lookup of account ids on Post works here
// as it does in a write-off.
void TF_Recebimento_Titulo::B_ModificaClick(ui::TObject*) {
    // The data source holds null when no detail is attached, and the cast then gives null too. The
    // test covers that, a closed query and an empty one.
    db::Query* detalhe = dynamic_cast<db::Query*>(DS_Detalhe.GetDataSet());
    if (detalhe == nullptr || !detalhe->Active() || detalhe->IsEmpty()) return;
    codigosConta_.clear();
    QString tabela, condicao;
    db::UpdateSQL* upd = nullptr;
    db::Query& w = Q_Recebimento_Titulo;
    // The query is closed before its text and its update object are exchanged, since rows of the
    // work table may still be open in it from the last write-off.
    w.Close();
    switch (TipoAtual()) {
        case TipoLiquidacao::Fatura:
            tabela = QStringLiteral("ORBEX_FIN.RECEBIMENTO_FATURA");
            condicao = QStringLiteral("WORK_RECEBIMENTO.SEQUENCIAL_RECEBIMENTO_FATURA = :CHAVE1");
            upd = &Upd_Conta_Fatura;
            break;
        case TipoLiquidacao::Movimento:
            tabela = QStringLiteral("ORBEX_FIN.RECEBIMENTO_TITULO");
            // A movement has one receipt per title, so the title key is needed as well to open a
            // single row.
            condicao = QStringLiteral("WORK_RECEBIMENTO.SEQUENCIAL_MOVIMENTO_BANCARIO = :CHAVE1 AND WORK_RECEBIMENTO.SEQUENCIAL_TITULO_RECEBER = :CHAVE2");
            upd = &Upd_Conta_Movimento;
            break;
        case TipoLiquidacao::Cheque:
            tabela = QStringLiteral("ORBEX_FIN.RECEBIMENTO_TITULO_CHEQUE");
            condicao = QStringLiteral("WORK_RECEBIMENTO.ID_RECEBIMENTO_TITULO_CHEQUE = :CHAVE1");
            upd = &Upd_Conta_Cheque;
            break;
        // Conversions and an empty list end here, before the query gets a new text.
        default:
            return;
    }
    w.SQL = sqlTrabalho(tabela, condicao);
    // From here the query writes to a receipt table. It stays so after the dialog, and
    // AbreTrabalho sets both the text and the update object back before the next staging.
    w.UpdateObject = upd;
    // The name of the key column in the detail query follows the same cases as the switch above
    // and must be kept in step with it; the value goes to CHAVE1.
    const QString chave = TipoAtual() == TipoLiquidacao::Cheque     ? QStringLiteral("ID_RECEBIMENTO_TITULO_CHEQUE")
                          : TipoAtual() == TipoLiquidacao::Movimento ? QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO")
                                                                     : QStringLiteral("SEQUENCIAL_RECEBIMENTO_FATURA");
    w.ParamByName(QStringLiteral("CHAVE1")).SetValue(detalhe->FieldByName(chave).Value());
    if (TipoAtual() == TipoLiquidacao::Movimento)
        w.ParamByName(QStringLiteral("CHAVE2")).SetValue(detalhe->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).Value());
    w.Open();
    auto* editor = ui::Create<TF_Recebimento_Titulo_Banco_Detalhe>(this);
    F_Recebimento_Titulo_Banco_Detalhe = editor;
    // Limits the dialog to the accounts, in line with the update objects, which write nothing
    // else.
    editor->SomenteContas();
    forms::ExecutaEDepois([&] { editor->AlteraRegistro(w); }, [editor] { editor->Free(); });
    // The detail rows are read again with the same key, which stays set in the parameter.
    detalhe->Close();
    detalhe->Open();
}

// Cancels the whole write-off under the cursor after asking. The kind is read once before the
// question and decides which records go. The statements run in one transaction, so a failure
// halfway leaves the write-off as it was.
void TF_Recebimento_Titulo::B_CancelarClick(ui::TObject*) {
    const TipoLiquidacao tipo = TipoAtual();
    if (tipo == TipoLiquidacao::Nenhum) return;
    if (ui::MessageDlg(QStringLiteral("Deseja Realmente Cancelar a Baixa ?"), ui::MsgDlgType::Confirmation, ui::mbYes | ui::mbNo) != ui::mrYes)
        return;
    db::Database& base = db::Data_Base();
    // Runs one statement with one bound value on the shared connection, and so inside the
    // transaction opened further down.
    auto executa = [](const QStringList& sql, const QString& parametro, const QVariant& valor) {
        db::Query q(db::Data_Base());
        q.SQL = sql;
        q.ParamByName(parametro).SetValue(valor);
        q.ExecSQL();
    };
    auto cancela = [&] {
        switch (tipo) {
            case TipoLiquidacao::Fatura:
                executa({QStringLiteral("delete from orbex_fin.recebimento_fatura"),
                         QStringLiteral(" where sequencial_recebimento_fatura = :sequencial_recebimento_fatura")},
                        QStringLiteral("sequencial_recebimento_fatura"), Q_Baixa.FieldByName(QStringLiteral("SEQUENCIAL_RECEBIMENTO_FATURA")).Value());
                break;
            case TipoLiquidacao::Movimento: {
                const QVariant movimento = Q_Baixa.FieldByName(QStringLiteral("MOVIMENTO_BANCARIO")).Value();
                // The lock comes first, then the receipts and last the movement they refer to;
                // deleting the movement first would leave receipts pointing at a missing record.
                travaMovimento(base, movimento);
                executa({QStringLiteral("DELETE FROM ORBEX_FIN.RECEBIMENTO_TITULO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :MOVIMENTO")},
                        QStringLiteral("MOVIMENTO"), movimento);
                executa({QStringLiteral("DELETE FROM ORBEX_FIN.MOVIMENTO_BANCARIO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :MOVIMENTO")},
                        QStringLiteral("MOVIMENTO"), movimento);
                break;
            }
            case TipoLiquidacao::Cheque: {
                // Cheques are removed by a stored procedure of the database, which gets the cheque
                // key alone.
                db::StoredProc p(db::Data_Base(), QStringLiteral("orbex_fin.pkg_cheque_pre.excluir"));
                p.AddParam(QStringLiteral("p_sequencial_cheque_pre")).SetValue(Q_Baixa.FieldByName(QStringLiteral("CHEQUE_PRE")).Value());
                p.ExecProc();
                break;
            }
            case TipoLiquidacao::Conversao: {
                const QVariant conversao = Q_Baixa.FieldByName(QStringLiteral("SEQUENCIAL_RECEBIMENTO_FATURA")).Value();
                // The items refer to the conversion, so they are deleted before it.
                executa({QStringLiteral("DELETE FROM ORBEX_FIN.ITEM_CONVERSAO_RECEBER WHERE SEQUENCIAL_CONVERSAO = :sequencial_conversao")},
                        QStringLiteral("sequencial_conversao"), conversao);
                executa({QStringLiteral("DELETE FROM ORBEX_FIN.CONVERSAO_TITULO_RECEBER WHERE SEQUENCIAL_CONVERSAO = :sequencial_conversao")},
                        QStringLiteral("sequencial_conversao"), conversao);
                break;
            }
            case TipoLiquidacao::Nenhum:
                break;
        }
    };
    // Every failure rolls back (the cheque package's too: a half-cancelled cheque
    // settlement must not stay open on the connection). In the return mode the
    // goods-return flow commits.
    if (devolucao) {
        // The goods-return flow may already have a transaction open, and then this work joins it;
        // otherwise one is started. It is not committed here, so the cancellation becomes final
        // together with the return.
        if (!base.InTransaction()) base.StartTransaction();
        try {
            cancela();
        } catch (...) {
            // The failure may itself have ended the transaction, so this is asked before rolling
            // back. The rollback also undoes what the return flow did earlier in the same
            // transaction, and the error is passed on so that the flow learns of it.
            if (base.InTransaction()) base.Rollback();
            throw;
        }
    } else {
        db::Transaction transacao(base);
        cancela();
        // Without this commit, as when cancela throws, the guard ends with the work undone.
        transacao.Commit();
    }
    ReabreLiquidados();
}

// Takes one title out of a bank movement: deletes its receipt, reopens the title, and corrects the
// amount of the movement or deletes it if no title is left. The keys are read before the work
// begins, because the detail query is reloaded later.
void TF_Recebimento_Titulo::B_Cancelar_DetalheClick(ui::TObject*) {
    if (TipoAtual() != TipoLiquidacao::Movimento || !Q_Recebimento.Active() || Q_Recebimento.IsEmpty()) return;
    const QVariant movimento = Q_Recebimento.FieldByName(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO")).Value();
    const QVariant titulo = Q_Recebimento.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).Value();
    db::Database& base = db::Data_Base();
    bool movimentoExcluido = false;
    auto retira = [&] {
        // The lock must come before the delete and the sum. Two workstations taking different
        // titles out of one movement would otherwise each add up receipts without seeing the
        // other's change, and the last one would store a wrong amount.
        travaMovimento(base, movimento);
        db::Query q(base);
        q.SQL = {QStringLiteral("DELETE FROM ORBEX_FIN.RECEBIMENTO_TITULO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :MOVIMENTO"
                                " AND SEQUENCIAL_TITULO_RECEBER = :TITULO")};
        q.ParamByName(QStringLiteral("MOVIMENTO")).SetValue(movimento);
        q.ParamByName(QStringLiteral("TITULO")).SetValue(titulo);
        q.ExecSQL();
        db::Query reabre(base);
        // Clears what marks the title as written off, including the date that the search by key or
        // number requires to be null, so the title can be found and written off again.
        reabre.SQL = {QStringLiteral("UPDATE ORBEX_FIN.TITULO_RECEBER"),
                      QStringLiteral("SET VALOR_RECEBIDO=0, CODIGO_TIPO_BAIXA=NULL, DATA_BAIXA=NULL, USUARIO_BAIXA=NULL"),
                      QStringLiteral(" WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO")};
        reabre.ParamByName(QStringLiteral("TITULO")).SetValue(titulo);
        reabre.ExecSQL();
        db::Query Q_Soma_Liquido(base);
        // Counted after the delete. With receipts of 100.00 and 50.00, taking out the second
        // leaves a count of 1 and a total of 100.00, which becomes the movement's amount. Taking
        // out the last gives a count of 0 and a null sum, and the movement is deleted. The count
        // decides and not the sum, since receipts may add up to 0.
        Q_Soma_Liquido.SQL = {QStringLiteral("SELECT COUNT(*) QUANTIDADE, SUM(VALOR_LIQUIDO) TOTAL FROM ORBEX_FIN.RECEBIMENTO_TITULO"
                                             " WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :MOVIMENTO")};
        Q_Soma_Liquido.ParamByName(QStringLiteral("MOVIMENTO")).SetValue(movimento);
        Q_Soma_Liquido.Open();
        db::Query movto(base);
        if (Q_Soma_Liquido.FieldByName(QStringLiteral("QUANTIDADE")).AsInteger() == 0) {
            movto.SQL = {QStringLiteral("DELETE FROM ORBEX_FIN.MOVIMENTO_BANCARIO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :MOVIMENTO")};
            movimentoExcluido = true;
        } else {
            movto.SQL = {QStringLiteral("UPDATE ORBEX_FIN.MOVIMENTO_BANCARIO SET VALOR = :VALOR WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :MOVIMENTO")};
            movto.ParamByName(QStringLiteral("VALOR")).SetValue(Q_Soma_Liquido.FieldByName(QStringLiteral("TOTAL")).Value());
        }
        movto.ParamByName(QStringLiteral("MOVIMENTO")).SetValue(movimento);
        movto.ExecSQL();
    };
    if (devolucao) {
        // Same arrangement as in the cancellation of a whole write-off: in the return mode the
        // work joins or starts a transaction that the other flow will commit.
        if (!base.InTransaction()) base.StartTransaction();
        try {
            retira();
        } catch (...) {
            if (base.InTransaction()) base.Rollback();
            throw;
        }
    } else {
        db::Transaction transacao(base);
        retira();
        transacao.Commit();
    }
    // If the movement is gone, its row must leave the settled list, so that search is run again
    // and moves the detail with it. Otherwise reloading the detail is enough to drop the title
    // that was taken out.
    if (movimentoExcluido) {
        B_Executa2Click(this);
    } else {
        Q_Recebimento.Close();
        Q_Recebimento.Open();
    }
    Reativa_Sql(this);
}

// Prints the notes of the titles a past conversion created. The report takes its titles from key 0
// of ORBEX.CLAUSULA_IN, so the keys have to be stored there before the hook is called.
void TF_Recebimento_Titulo::B_Imprime_ConversaoClick(ui::TObject*) {
    if (TipoAtual() != TipoLiquidacao::Conversao) return;
    // Rows left under key 0 by an earlier printing would come out as extra notes, so they are
    // removed first.
    LimpaClausulaIn(0);
    db::Query destinos(db::Data_Base());
    // An item may name an origin without a new title; those are left out, because they have no
    // note to print.
    destinos.SQL = {QStringLiteral("SELECT SEQUENCIAL_TITULO_DESTINO FROM ORBEX_FIN.ITEM_CONVERSAO_RECEBER"
                                   " WHERE SEQUENCIAL_CONVERSAO = :CONVERSAO AND SEQUENCIAL_TITULO_DESTINO IS NOT NULL")};
    destinos.ParamByName(QStringLiteral("CONVERSAO")).SetValue(Q_Baixa.FieldByName(QStringLiteral("SEQUENCIAL_RECEBIMENTO_FATURA")).Value());
    destinos.Open();
    for (destinos.First(); !destinos.Eof(); destinos.Next()) InsereClausulaIn(0, destinos.Fields(0).Value());
    if (ImprimeNotaPromissoria) ImprimeNotaPromissoria();
}
