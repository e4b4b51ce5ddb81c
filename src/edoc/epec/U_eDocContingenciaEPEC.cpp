/*
 * Lists EPEC notes still pending or rejected, lets the user tick them and hands the ticked ones to
 * the owning console for transmission. Q_Nota feeds the grid, and its SEL field carries the ticks
 * that marcar changes and transmitir reads. The two steps communicate through numbered lists of
 * note ids: list 1 holds the current send and is emptied before it, while list 2 grows during the
 * dialog's life and keeps sent notes visible. Opening Q_Nota also refreshes the counter labels, so
 * a reload goes through abrirNotas and needs no further call.
 */
#include "src/edoc/epec/U_eDocContingenciaEPEC.h"

#include <stdexcept>

#include "platform/data/Database.h"
#include "platform/ui/Dialogs.h"
#include "src/edoc/U_eDoc.h"
#include "src/forms/BaseForms.h"
#include "src/frame/U_ORBEX.h"
#include "src/frame/U_ORBEX_Exportacao.h"

namespace {

// The items of a note's source document, by the note's origin (an "FE" note takes both
// its species items and its described items).
struct ItensOrigem {
    // Compared whole and case-sensitively with the trimmed origin, so "FEA" does not match an
    // entry that lists only "FE".
    QStringList origens;
    const char* sql;
};
// Each query takes :NOTA and returns the item id as its first column, which is all regerarNFe
// reads. Entries are tried in order and more than one may match: "FE" runs the FEA query and then
// the FEM one, while "FEM" runs just the latter. An origin that appears nowhere here gets its note
// generated but no items.
const ItensOrigem kItensOrigem[] = {
    {{"F"}, "SELECT ID_ITEM_SAIDA_PRODUTO FROM ORBEX_VEN.ITEM_SAIDA_PRODUTO WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA ORDER BY 1"},
    {{"A"}, "SELECT SEQUENCIAL_ITEM_NOTA_SERVICO FROM ORBEX_MAT.ITEM_NOTA_SERVICO WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA ORDER BY 1"},
    {{"ES"}, "SELECT SEQUENCIAL_ITEM_ENTRADA FROM ORBEX_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA ORDER BY 1"},
    {{"FEA", "FE"}, "SELECT ID_ITEM_ESPECIE_NOTA FROM ORBEX_PEC.ITEM_ESPECIE_NOTA WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA ORDER BY 1"},
    {{"FEM", "FE"}, "SELECT ID_ITEM_DESCRICAO_NOTA FROM ORBEX_PEC.ITEM_DESCRICAO_NOTA WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA ORDER BY 1"},
    {{"DS"},
     "SELECT I.ID_DEVOLUCAO_CLIENTE_ITEM FROM ORBEX_VEN.DEVOLUCAO_CLIENTE_ITEM I"
     " JOIN ORBEX_VEN.DEVOLUCAO_CLIENTE_NOTA N ON N.ID_DEVOLUCAO_CLIENTE_NOTA = I.ID_DEVOLUCAO_CLIENTE_NOTA"
     " JOIN ORBEX_VEN.DEVOLUCAO_CLIENTE D ON D.ID_DEVOLUCAO_CLIENTE = N.ID_DEVOLUCAO_CLIENTE"
     " WHERE D.SEQUENCIAL_NOTA_ENTRADA = :NOTA ORDER BY 1"},
    {{"DE"},
     "SELECT I.ID_ITEM_NOTA_DEVOLUCAO FROM ORBEX_PEC.ITEM_NOTA_DEVOLUCAO I"
     " JOIN ORBEX_MAT.ENTRADA_NOTA_DEVOLUCAO E ON E.ID_ENTRADA_NOTA_DEVOLUCAO = I.ID_ENTRADA_NOTA_DEVOLUCAO"
     " JOIN ORBEX_MAT.NOTA_DEVOLUCAO N ON N.ID_NOTA_DEVOLUCAO = E.ID_NOTA_DEVOLUCAO"
     " WHERE N.SEQUENCIAL_NOTA_SAIDA = :NOTA ORDER BY 1"},
};

}  // namespace

// The owner is dereferenced at once and kept as a reference, so it must not be null and must
// outlive the dialog. Only the widgets and the query text are prepared here; the query is first
// opened in FormShow.
TF_eDocContingenciaEPEC::TF_eDocContingenciaEPEC(TF_eDoc* owner)
    : TF_DetailGrid5(owner, QStringLiteral("F_eDocContingenciaEPEC")), Q_Nota(db::Data_Base()), console_(*owner) {
    SetCaption(QStringLiteral("Documentos em Contingência EPEC não Autorizados"));
    SetPosition(ui::poScreenCenter);
    SetClientSize(1000, 560);

    Q_Nota.Name = QStringLiteral("Q_Nota");
    // SEL is computed by the query and has no table column behind it. With cached updates a posted
    // tick stays in the dataset, where transmitir reads it; nothing here applies it to the
    // database.
    Q_Nota.CachedUpdates = true;
    // The left joins keep notes that lack a recipient, model or TX2 row, and the name then falls
    // back to the one stored on the note. The OVER () counts cover the whole result and repeat on
    // every row, so any row can supply the totals. For example, three notes in situations P, R and
    // A give SEL 1, 1 and 0, QTD_ERROS 2, QTD_AUTORIZADOS 1 and QTD_TOTAL 3. A note that has
    // become A is listed only through the key 2 subquery.
    Q_Nota.SQL = {
        QStringLiteral("SELECT CASE WHEN NF.SITUACAO IN ('P', 'D', 'R') THEN 1 ELSE 0 END SEL,"),
        QStringLiteral("       NVL(M.CODIGO, NVL(NF.MODELO_DOCUMENTO, '55')) MODELO, NF.ESPECIE, NF.SERIE, NF.NUMERO_DOCUMENTO,"),
        QStringLiteral("       SUBSTR(ORBEX_NFE.DESCRICAO_SITUACAO(NF.SITUACAO, 'NF'), 1, 100) \"Situacao_nota\","),
        QStringLiteral("       SUBSTR(ORBEX_NFE.DESCRICAO_FORMA_EMISSAO(NF.FORMA_EMISSAO), 1, 100) \"Modo\","),
        QStringLiteral("       NF.CATEGORIA, NF.ID_ENTIDADE_DEST \"id_entidade_Dest\", E.CODIGO_ENTIDADE CODIGO_ENTIDADE_DEST,"),
        QStringLiteral("       NVL(E.NOME, NF.NOME_DEST) NOME_DEST, NF.DATA_EMISSAO, T.DATA_SAIDA_ENTRADA \"Data_Saida_Entrada\","),
        QStringLiteral("       NF.VALOR_TOTAL, NF.USUARIO_CRIACAO || ' ' || TO_CHAR(NF.DATA_CRIACAO, 'DD/MM/YYYY HH24:MI:SS') CRIACAO,"),
        QStringLiteral("       NF.ID_NOTA_FISCAL, NF.CHAVE_ACESSO, NF.SITUACAO, NF.CODIGO_EMPRESA, NF.TIPO_DOCUMENTO, NF.FORMA_EMISSAO,"),
        QStringLiteral("       NVL(E.NOME, NF.NOME_DEST) RAZAO, NF.SEQUENCIAL_NOTA, NF.ORIGEM,"),
        QStringLiteral("       COUNT(CASE WHEN NF.SITUACAO IN ('R', 'P') THEN 1 END) OVER () QTD_ERROS,"),
        QStringLiteral("       COUNT(CASE WHEN NF.SITUACAO = 'A' THEN 1 END) OVER () QTD_AUTORIZADOS,"),
        QStringLiteral("       COUNT(*) OVER () QTD_TOTAL"),
        QStringLiteral("  FROM ORBEX_NFE.NOTA_FISCAL NF"),
        QStringLiteral("  LEFT JOIN ORBEX_FIS.MODELO_DOCUMENTO_EFD M ON M.CODIGO = NF.MODELO_DOCUMENTO"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.ENTIDADE E ON E.ID_ENTIDADE = NF.ID_ENTIDADE_DEST"),
        QStringLiteral("  LEFT JOIN ORBEX_NFE.NOTA_FISCAL_TX2 T ON T.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL"),
        QStringLiteral(" WHERE (NF.FORMA_EMISSAO = 4 AND NF.SITUACAO IN ('P', 'R'))"),
        QStringLiteral("    OR NF.ID_NOTA_FISCAL IN (SELECT NUMERO FROM ORBEX.CLAUSULA_IN WHERE CHAVE = 2)"),
        QStringLiteral(" ORDER BY NF.NUMERO_DOCUMENTO"),
    };
    // Hooked to the query rather than called by each reload, so the labels follow every opening,
    // including the one after a transmission.
    Q_Nota.AfterOpen = [this](db::DataSet&) { atualizarContadores(); };

    // ---- Toolbar ----
    B_Novo->SetVisible(false);
    B_Grava->SetCaption(QStringLiteral("&Transmitir"));
    B_Grava->SetHint(QStringLiteral("Transmitir os documentos selecionados"));
    // The inherited save button is reused for transmission: false sends the notes as they are,
    // whereas b_Resolver passes true to regenerate them first.
    B_Grava->OnClick = [this](ui::TObject*) { transmitir(false); };
    b_Resolver = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("b_Resolver"), QStringLiteral("&Resolver"),
                                       QStringLiteral("Gerar novamente e transmitir os documentos selecionados"),
                                       forms::Glifo::Grava, forms::OrdemSair - 30);
    b_Resolver->OnClick = [this](ui::TObject*) { transmitir(true); };
    B_Localiza = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("B_Localiza"), QStringLiteral("&Localiza"),
                                       QStringLiteral("Atualizar a lista"), forms::Glifo::Localiza, forms::OrdemSair - 20);
    B_Localiza->OnClick = [this](ui::TObject* s) { B_LocalizaClick(s); };
    B_ExportarExcel = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("B_ExportarExcel"), QStringLiteral("Exportar para Excel"),
                                            QStringLiteral("Exportar a lista para o Excel"), forms::Glifo::Imprime,
                                            forms::OrdemSair - 10);
    B_ExportarExcel->OnClick = [this](ui::TObject* s) { B_ExportarExcelClick(s); };
    SpeedButton1 = new ui::TSpeedButton(this, QStringLiteral("SpeedButton1"));
    SpeedButton1->SetCaption(QStringLiteral("&Grava"));
    SpeedButton1->SetVisible(false);
    SpeedButton1->OnClick = [this](ui::TObject*) { transmitir(false); };

    // ---- Selection bar and counters ----
    pnlSelecao = new ui::TPanel(this, QStringLiteral("pnlSelecao"));
    pnlSelecao->SetAlign(ui::alTop);
    pnlSelecao->SetHeight(34);
    pnlSelecao->SetCaption({});
    // The value is captured by copy because the click handler runs long after this lambda's
    // arguments are gone. The values 1, 0 and -1 used below are the ones marcar understands.
    const auto botao = [this](const QString& nome, const QString& texto, int esquerda, int valor) {
        auto* b = new ui::TButton(pnlSelecao, nome);
        b->SetBounds(esquerda, 5, 110, 24);
        b->SetCaption(texto);
        b->OnClick = [this, valor](ui::TObject*) { marcar(valor); };
        return b;
    };
    b_SelecionarTodos = botao(QStringLiteral("b_SelecionarTodos"), QStringLiteral("Selecionar Todos"), 6, 1);
    b_DesmarcarTodos = botao(QStringLiteral("b_DesmarcarTodos"), QStringLiteral("Desmarcar Todos"), 120, 0);
    b_InverterSelecao = botao(QStringLiteral("b_InverterSelecao"), QStringLiteral("Inverter Seleção"), 234, -1);
    const auto rotulo = [this](const QString& nome, const QString& texto, int esquerda, bool negrito) {
        auto* l = new ui::TLabel(pnlSelecao, nome);
        l->SetBounds(esquerda, 11, 0, 13);
        if (negrito) l->SetFontStyle(ui::fsBold);
        l->SetCaption(texto);
        return l;
    };
    lblTransm = rotulo(QStringLiteral("lblTransm"), QStringLiteral("Documentos Enviados:"), 370, false);
    lblTransmQTD = rotulo(QStringLiteral("lblTransmQTD"), QStringLiteral("0 / 0"), 490, true);
    lblAutorizados = rotulo(QStringLiteral("lblAutorizados"), QStringLiteral("Autorizados:"), 580, false);
    lblAutorizadosQTD = rotulo(QStringLiteral("lblAutorizadosQTD"), QStringLiteral("0"), 650, true);
    lblErros = rotulo(QStringLiteral("lblErros"), QStringLiteral("Com Erro:"), 720, false);
    lblErrosQTD = rotulo(QStringLiteral("lblErrosQTD"), QStringLiteral("0"), 780, true);

    // ---- Progress log and grid ----
    GroupBoxProgresso = new ui::TGroupBox(this, QStringLiteral("GroupBoxProgresso"));
    GroupBoxProgresso->SetAlign(ui::alBottom);
    GroupBoxProgresso->SetHeight(150);
    GroupBoxProgresso->SetCaption(QStringLiteral("Progresso"));
    RichProgresso = new ui::TRichEdit(GroupBoxProgresso, QStringLiteral("RichProgresso"));
    RichProgresso->SetAlign(ui::alClient);
    RichProgresso->SetReadOnly(true);

    cxGridNFeTB = new ui::TDBGrid(this, QStringLiteral("cxGridNFeTB"));
    cxGridNFeTB->SetAlign(ui::alClient);
    cxGridNFeTB->SetDataSource(&DS_Nota);
    // Adds editing for the tick column and removes only the delete confirmation; the grid's other
    // options stay as they were.
    cxGridNFeTB->SetOptions((cxGridNFeTB->Options() | ui::dgEditing) & ~ui::dgConfirmDelete);
    ui::TColumn* sel = cxGridNFeTB->AddColumn(QStringLiteral("SEL"), QString(), 24);
    // The checked and unchecked values must match the 1 and 0 that the query, marcar and
    // transmitir use for SEL.
    sel->SetCheckBox(QStringLiteral("1"), QStringLiteral("0"));
    // Field names must match the columns and aliases of Q_Nota. The quoted aliases, such as
    // "Modo", keep their mixed case in the result.
    const struct {
        const char* campo;
        const char* titulo;
        int largura;
    } colunas[] = {
        {"MODELO", "Mod.", 36},          {"ESPECIE", "Esp.", 40},          {"SERIE", "Serie ", 40},
        {"NUMERO_DOCUMENTO", "Documento", 70}, {"ID_NOTA_FISCAL", "Chave", 60}, {"Modo", "Modo ", 70},
        {"Situacao_nota", "Situação", 90}, {"CODIGO_ENTIDADE_DEST", "Destinatário", 80},
        {"RAZAO", "Razão Social", 160},  {"DATA_EMISSAO", "Emissão", 80},
        {"Data_Saida_Entrada", "Saída/Entrada", 90}, {"VALOR_TOTAL", "Valor Total", 90},
        {"CATEGORIA", "Categoria ", 70}, {"CRIACAO", "Usuário Criação", 150}, {"CHAVE_ACESSO", "Chave de Acesso", 300},
    };
    for (const auto& c : colunas) {
        ui::TColumn* coluna =
            cxGridNFeTB->AddColumn(QString::fromUtf8(c.campo), QString::fromUtf8(c.titulo), c.largura);
        // Leaves SEL as the one column the user can edit.
        coluna->SetReadOnly(true);
    }
    cxGridNFeTB->ColumnByField(QStringLiteral("VALOR_TOTAL"))->SetDisplayFormat(QStringLiteral("#,##0.00"));
}

void TF_eDocContingenciaEPEC::FormCreate(ui::TObject* Sender) {
    TF_DetailGrid5::FormCreate(Sender);
    vEnviandoSefaz = false;
    qtdEnvio = 0;
    // Empties the sent list before FormShow opens the query; ids left under key 2 would otherwise
    // appear as notes sent from this dialog.
    LimpaClausulaIn(2);
}

void TF_eDocContingenciaEPEC::FormShow(ui::TObject* Sender) {
    TF_DetailGrid5::FormShow(Sender);
    abrirNotas();
}

void TF_eDocContingenciaEPEC::B_LocalizaClick(ui::TObject*) { abrirNotas(); }

// Closing first makes the query run again with the current situations and the current key 2 list.
// SEL is recomputed as well, so manual ticks do not survive a reload.
void TF_eDocContingenciaEPEC::abrirNotas() {
    Q_Nota.Close();
    Q_Nota.Open();
}

void TF_eDocContingenciaEPEC::atualizarContadores() {
    // The totals live on the rows, so an empty result has none to read and the labels show 0
    // instead.
    const bool linhas = Q_Nota.Active() && !Q_Nota.IsEmpty();
    const QString total = linhas ? Q_Nota.FieldByName(QStringLiteral("QTD_TOTAL")).AsString() : QStringLiteral("0");
    // Sent over listed: after handing over 3 notes with 5 in the reloaded list, this reads "3 /
    // 5". The first number comes from the last transmission, not from the query.
    lblTransmQTD->SetCaption(QString::number(qtdEnvio) + QStringLiteral(" / ") + total);
    lblAutorizadosQTD->SetCaption(linhas ? Q_Nota.FieldByName(QStringLiteral("QTD_AUTORIZADOS")).AsString()
                                         : QStringLiteral("0"));
    lblErrosQTD->SetCaption(linhas ? Q_Nota.FieldByName(QStringLiteral("QTD_ERROS")).AsString() : QStringLiteral("0"));
}

// Walks the whole dataset and posts each row, which moves the current record; the final First puts
// it back at the top. Counters are unaffected, since they depend on situations and not on ticks.
void TF_eDocContingenciaEPEC::marcar(int valor) {
    if (!Q_Nota.Active()) abrirNotas();
    const db::ControlesDesligados congelada(Q_Nota);
    for (Q_Nota.First(); !Q_Nota.Eof(); Q_Nota.Next()) {
        const int atual = Q_Nota.FieldByName(QStringLiteral("SEL")).AsInteger();
        Q_Nota.Edit();
        // Any negative value inverts: a row at 1 becomes 0 and a row at 0 becomes 1. Otherwise the
        // value is written as given.
        Q_Nota.FieldByName(QStringLiteral("SEL")).SetAsInteger(valor < 0 ? (atual == 1 ? 0 : 1) : valor);
        Q_Nota.Post();
    }
    Q_Nota.First();
}

void TF_eDocContingenciaEPEC::B_ExportarExcelClick(ui::TObject*) {
    if (Q_Nota.Active() && !Q_Nota.IsEmpty()) ExportaGridExcel(*cxGridNFeTB);
}

// Runs the note procedure first, then the item procedure once for each id returned by the queries
// matching the origin. A failure reaches the caller as a runtime_error with the original message,
// so transmitir stops before anything goes to the console.
void TF_eDocContingenciaEPEC::regerarNFe(double sequencial_nota, const QString& origem) {
    db::Database& base = db::Data_Base();
    // Joins a transaction that is already open and leaves its commit to whoever started it. When
    // none is open, each note commits separately, so notes regenerated earlier in the same run
    // stay committed if a later one fails.
    const bool propria = !base.InTransaction();
    if (propria) base.StartTransaction();
    try {
        // Enabled ahead of the generating procedures and disabled on both the normal and the error
        // path, so the mode does not stay on after the call.
        db::StoredProc(base, QStringLiteral("orbex.pkg_rpl.enable_replication_mode")).ExecProc();
        db::StoredProc nota(base, QStringLiteral("orbex_nfe.pkg_nota_fiscal.gerar_nfe"));
        nota.AddParam(QStringLiteral("p_sequencial_nota")).SetAsFloat(sequencial_nota);
        nota.AddParam(QStringLiteral("p_origem")).SetAsString(origem);
        nota.AddParam(QStringLiteral("p_parametro")).SetAsInteger(1);
        nota.ExecProc();
        for (const ItensOrigem& itens : kItensOrigem) {
            // The origin is trimmed for this lookup only; the procedures receive it exactly as
            // stored.
            if (!itens.origens.contains(origem.trimmed())) continue;
            db::Query q(base);
            q.SQL = {QString::fromUtf8(itens.sql)};
            q.ParamByName(QStringLiteral("NOTA")).SetAsFloat(sequencial_nota);
            q.Open();
            for (q.First(); !q.Eof(); q.Next()) {
                db::StoredProc item(base, QStringLiteral("orbex_nfe.pkg_item_nota.gerar_item_nfe"));
                item.AddParam(QStringLiteral("p_item")).SetAsFloat(q.Fields(0).AsFloat());
                item.AddParam(QStringLiteral("p_origem")).SetAsString(origem);
                item.AddParam(QStringLiteral("p_parametro")).SetAsInteger(1);
                item.ExecProc();
            }
        }
        if (propria) base.Commit();
        db::StoredProc(base, QStringLiteral("orbex.pkg_rpl.disable_replication_mode")).ExecProc();
    } catch (const std::exception& e) {
        // The text is copied before the rollback and the procedure call, as it is all that the new
        // exception carries.
        const QString mensagem = QString::fromUtf8(e.what());
        if (base.InTransaction()) base.Rollback();
        db::StoredProc(base, QStringLiteral("orbex.pkg_rpl.disable_replication_mode")).ExecProc();
        throw std::runtime_error(mensagem.toStdString());
    }
}

void TF_eDocContingenciaEPEC::transmitir(bool regenerar) {
    // 1.
    const auto habilita = [this](bool sim) {
        // The grid is made read-only together with the buttons so that ticks cannot be edited
        // there while the send is reading them.
        B_Grava->SetEnabled(sim);
        SpeedButton1->SetEnabled(sim);
        b_Resolver->SetEnabled(sim);
        cxGridNFeTB->SetReadOnly(!sim);
    };
    habilita(false);
    vEnviandoSefaz = true;
    const auto fim = [&] {
        // 7.
        habilita(true);
        vEnviandoSefaz = false;
        if (RichProgresso->CanFocus()) RichProgresso->SetFocus();
    };
    try {
        // 2.
        if (!Q_Nota.Active()) abrirNotas();
        // A tick just made in the grid may still be in the edit buffer. Posting it first lets the
        // loop below see it.
        if (Q_Nota.State() != db::DataSetState::Browse) Q_Nota.Post();
        // Key 2 is deliberately absent here: emptying it would drop earlier sent notes from the
        // list.
        LimpaClausulaIn(1);
        LimpaClausulaIn(10);
        // 3.
        int marcadas = 0;
        {
            // The guard lasts for this inner block, ending before the log and the console work
            // begin.
            const db::ControlesDesligados congelada(Q_Nota);
            for (Q_Nota.First(); !Q_Nota.Eof(); Q_Nota.Next()) {
                if (Q_Nota.FieldByName(QStringLiteral("SEL")).AsInteger() != 1) continue;
                // Regeneration precedes the two inserts, so a note whose regeneration fails is not
                // added to either list.
                if (regenerar)
                    regerarNFe(Q_Nota.FieldByName(QStringLiteral("SEQUENCIAL_NOTA")).AsFloat(),
                               Q_Nota.FieldByName(QStringLiteral("ORIGEM")).AsString());
                InsereClausulaIn(1, Q_Nota.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).Value());
                InsereClausulaIn(2, Q_Nota.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).Value());
                ++marcadas;
            }
        }
        // 4.
        qtdEnvio = 0;
        RichProgresso->Clear();
        // Colour and style are set before AddLine because they apply to the text added next.
        RichProgresso->SetSelColor(ui::clRed);
        RichProgresso->SetSelStyle(ui::fsBold);
        RichProgresso->AddLine(QStringLiteral("Aguarde o processamento em vermelho"));
        // 5. The console resolves the ticked notes only: its selection reads them.
        console_.Q_NFeSelecionada.Close();
        // Reopened after list 1 is filled; a selection left open from an earlier send would still
        // hold that send's notes.
        console_.Q_NFeSelecionada.Open();
        console_.resolverNFeFacade(console_.Q_NFeSelecionada);
        // Set only once the console has returned without an exception. It counts the notes handed
        // over, whatever situation they ended in.
        qtdEnvio = marcadas;
        // 6. The console's log as it stands, line by line in its colours.
        for (const auto& linha : console_.RichProgresso->Lines()) {
            RichProgresso->SetSelColor(linha.color);
            RichProgresso->SetSelStyle(linha.style);
            RichProgresso->AddLine(linha.text);
        }
        // Resets the format so the closing line does not take the colour of the last line copied.
        RichProgresso->SetSelColor(ui::clBlack);
        RichProgresso->SetSelStyle(0);
        RichProgresso->AddLine(QStringLiteral("Processo Concluído"));
    } catch (...) {
        // Restores the buttons and the grid before the exception goes on; without this a failed
        // send would leave them disabled.
        fim();
        throw;
    }
    fim();
    // The notes sent stay in the list (key 2) with their new situation.
    abrirNotas();
}
