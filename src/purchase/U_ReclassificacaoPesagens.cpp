/*
 * Lets the user change the species, tipificação and quality of a slaughter lot's weighings in a
 * grid, then writes the choices back and can close the lot. Showing the form sets the band B
 * columns first and then opens the lookups and the weighings of the lot current in the order
 * editor. Choices are posted into cached rows only; the confirmation walks those rows, finds each
 * one's weight class again and updates two tables, one transaction per row. Closing the lot runs
 * two stored procedures in a single transaction and discards the cache. The visibility of the band
 * B columns is the shared switch for validating and writing that band.
 */
#include "src/purchase/U_ReclassificacaoPesagens.h"

#include <QMetaObject>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Params.h"
#include "platform/ui/Dialogs.h"

#include "src/forms/BaseForms.h"
#include "src/frame/U_ORBEX.h"
#include "src/purchase/U_LoteAbateQuantidadeMortos.h"
#include "src/purchase/U_OrdemCompraDetalhe.h"

TF_ReclassificacaoPesagens* F_ReclassificacaoPesagens = nullptr;

namespace {

const QString kFormatoPesoReclassificacao = QStringLiteral("##,###,##0.00");

// Post is valid only while a row is being edited or inserted, so both places that post test this
// first.
bool reclassificacaoEditando(const db::DataSet& d) {
    return d.State() == db::DataSetState::Edit || d.State() == db::DataSetState::Insert;
}

}  // namespace

TF_ReclassificacaoPesagens::TF_ReclassificacaoPesagens(QWidget* owner)
    : TF_Single_Form5(owner, QStringLiteral("F_ReclassificacaoPesagens")),
      Q_Pesagens(db::Data_Base()),
      Upd_Pesagens(db::Data_Base()),
      Q_Especie(db::Data_Base()),
      Q_Tipificacao(db::Data_Base()),
      Q_TipificacaoB(db::Data_Base()),
      Q_Qualidade(db::Data_Base()),
      Q_QualidadeB(db::Data_Base()),
      Q_Classificacao(db::Data_Base()),
      Q_ClassifPesagem(db::Data_Base()),
      Q_Reclassifica(db::Data_Base()),
      Q_AtualizaRegistro(db::Data_Base()) {
    SetCaption(QStringLiteral("Reclassificação Pesagens"));
    SetClientSize(900, 480);

    Q_Pesagens.Name = QStringLiteral("Q_Pesagens");
    // The choices are edited under the aliases ending in _A and _B. The OVER () counts and sums
    // cover the whole lot and repeat on each row, so whichever row is current can supply them. A
    // missing half weighs 0: PESO1 130.5 with a null PESO2 gives PESO_TOTAL 130.5. A weighing
    // without a REGISTRO_ABATE row is still listed and takes its SEQ from the row number. Without
    // a PARAMETROS row the comparisons are not true, so the dead-animal counts and weights come
    // out as 0.
    Q_Pesagens.SQL = {
        QStringLiteral("SELECT /*PRG# 3362*/ COALESCE(RA.SEQUENCIA_ABATE, ROW_NUMBER() OVER (ORDER BY CP.ID_CARCACA_PESAGEM)) SEQ,"),
        QStringLiteral("       CP.ID_CARCACA_PESAGEM, CP.ID_ESPECIE_GADO ESPECIE_A, CP.ID_ESPECIE_GADO || '-' || EG.DESCRICAO DESCRICAO_ESPECIE,"),
        QStringLiteral("       CP.ID_TIPIFICACAO_GADO TIPIFICACAO_A, CP.ID_QUALIDADE_CARCACA QUALIDADE_A, CP.PESO1 PESO_A,"),
        QStringLiteral("       CP.ID_TIPIFICACAO_GADO_B TIPIFICACAO_B, CP.ID_QUALIDADE_CARCACA_B QUALIDADE_B, CP.PESO2 PESO_B,"),
        QStringLiteral("       NVL(CP.PESO1, 0) + NVL(CP.PESO2, 0) PESO_TOTAL, CL.DESCRICAO CLASSIFICACAO,"),
        QStringLiteral("       CP.ID_ESPECIE_GADO, CP.ID_TIPIFICACAO_GADO, CP.ID_QUALIDADE_CARCACA, CP.ID_TIPIFICACAO_GADO_B,"),
        QStringLiteral("       CP.ID_QUALIDADE_CARCACA_B, CP.ID_CLASSIFICACAO_PESAGEM, CP.ID_LOTE_ABATE,"),
        QStringLiteral("       COUNT(1) OVER () \"Pesadas\","),
        QStringLiteral("       SUM(CASE WHEN CP.ID_TIPIFICACAO_GADO = P.TIPIFICACAO_MORTOS THEN 1 ELSE 0 END) OVER () QUANTIDADE_MORTOS_VIAGEM,"),
        QStringLiteral("       SUM(CASE WHEN CP.ID_TIPIFICACAO_GADO = P.TIPIFICACAO_MORTOS THEN NVL(CP.PESO1, 0) + NVL(CP.PESO2, 0) ELSE 0 END)"),
        QStringLiteral("         OVER () PESO_MORTOS_VIAGEM,"),
        QStringLiteral("       SUM(CASE WHEN CP.ID_TIPIFICACAO_GADO = P.TIPIFICACAO_SEQUESTRO THEN 1 ELSE 0 END) OVER () QUANTIDADE_MORTOS_SEQUESTRO,"),
        QStringLiteral("       SUM(CASE WHEN CP.ID_TIPIFICACAO_GADO = P.TIPIFICACAO_SEQUESTRO THEN NVL(CP.PESO1, 0) + NVL(CP.PESO2, 0) ELSE 0 END)"),
        QStringLiteral("         OVER () PESO_MORTOS_SEQUESTRO,"),
        QStringLiteral("       (SELECT NVL(SUM(LC.QUANTIDADE_MORTO), 0) FROM ORBEX_PEC.LOTE_ABATE_CURRAL LC"),
        QStringLiteral("         WHERE LC.ID_LOTE_ABATE = L.ID_LOTE_ABATE) \"quantidade_morto\","),
        QStringLiteral("       OC.CODIGO_EMPRESA \"codigo_empresa\", L.DATA_ENCERRAMENTO \"data_encerramento\""),
        QStringLiteral("  FROM ORBEX_PEC.CARCACA_PESAGEM CP"),
        QStringLiteral("  JOIN ORBEX_PEC.ESPECIE_GADO EG ON EG.ID_ESPECIE_GADO = CP.ID_ESPECIE_GADO"),
        QStringLiteral("  JOIN ORBEX_PEC.TIPIFICACAO_GADO TA ON TA.ID_TIPIFICACAO_GADO = CP.ID_TIPIFICACAO_GADO"),
        QStringLiteral("  JOIN ORBEX_PEC.QUALIDADE_CARCACA QA ON QA.ID_QUALIDADE_CARCACA = CP.ID_QUALIDADE_CARCACA"),
        QStringLiteral("  JOIN ORBEX_PEC.CLASSIFICACAO_PESAGEM CL ON CL.ID_CLASSIFICACAO_PESAGEM = CP.ID_CLASSIFICACAO_PESAGEM"),
        QStringLiteral("  JOIN ORBEX_PEC.LOTE_ABATE L ON L.ID_LOTE_ABATE = CP.ID_LOTE_ABATE"),
        QStringLiteral("  JOIN ORBEX_PEC.ORDEM_COMPRA_GADO OC ON OC.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("  LEFT JOIN ORBEX_PEC.TIPIFICACAO_GADO TB ON TB.ID_TIPIFICACAO_GADO = CP.ID_TIPIFICACAO_GADO_B"),
        QStringLiteral("  LEFT JOIN ORBEX_PEC.QUALIDADE_CARCACA QB ON QB.ID_QUALIDADE_CARCACA = CP.ID_QUALIDADE_CARCACA_B"),
        QStringLiteral("  LEFT JOIN ORBEX_PEC.REGISTRO_ABATE RA ON RA.ID_CARCACA_PESAGEM = CP.ID_CARCACA_PESAGEM"),
        QStringLiteral("  LEFT JOIN ORBEX_PEC.PARAMETROS P ON P.CODIGO_EMPRESA = OC.CODIGO_EMPRESA"),
        QStringLiteral(" WHERE CP.ID_LOTE_ABATE = :ID_LOTE_ABATE"),
        QStringLiteral(" ORDER BY SEQ, CP.ID_CARCACA_PESAGEM"),
    };
    // The edits stay in the list: the confirmation writes them through its own statements.
    Q_Pesagens.CachedUpdates = true;
    Q_Pesagens.UpdateObject = &Upd_Pesagens;
    Q_Pesagens.AfterOpen = [this](db::DataSet& d) { Q_PesagensAfterOpen(d); };
    // Abort cancels the operation without an error message, so the grid can change weighings but
    // neither add nor remove them.
    Q_Pesagens.BeforeInsert = [](db::DataSet&) { db::Abort(); };
    Q_Pesagens.BeforeDelete = [](db::DataSet&) { db::Abort(); };

    Q_Especie.SQL = {QStringLiteral("SELECT /*PRG# 3362*/ ID_ESPECIE_GADO, DESCRICAO FROM ORBEX_PEC.ESPECIE_GADO WHERE ATIVO = 1 ORDER BY ID_ESPECIE_GADO")};
    // Band A and band B have a dataset each with the same text, because each lookup column is tied
    // to its own one.
    for (db::Query* q : {&Q_Tipificacao, &Q_TipificacaoB})
        q->SQL = {QStringLiteral("SELECT /*PRG# 3362*/ ID_TIPIFICACAO_GADO, DESCRICAO FROM ORBEX_PEC.TIPIFICACAO_GADO WHERE ATIVO = 1"
                                 " ORDER BY ID_TIPIFICACAO_GADO")};
    // Unlike species and tipificação, the qualities are not filtered by ATIVO.
    for (db::Query* q : {&Q_Qualidade, &Q_QualidadeB})
        q->SQL = {QStringLiteral("SELECT /*PRG# 3362*/ ID_QUALIDADE_CARCACA, DESCRICAO FROM ORBEX_PEC.QUALIDADE_CARCACA"
                                 " ORDER BY ID_QUALIDADE_CARCACA")};
    Q_Classificacao.SQL = {
        QStringLiteral("SELECT /*PRG# 3362*/ ID_CLASSIFICACAO_PESAGEM, DESCRICAO FROM ORBEX_PEC.CLASSIFICACAO_PESAGEM"),
        QStringLiteral(" WHERE ATIVO = 1 AND CODIGO_EMPRESA = :CODIGO_EMPRESA ORDER BY ID_CLASSIFICACAO_PESAGEM"),
    };
    // BETWEEN includes both ends of the range. If one class runs from 200 to 250 and another from
    // 250 to 300, a weight of 250 matches both, and the order by id makes the lower id the first
    // row, which is the one the confirmation takes.
    Q_ClassifPesagem.SQL = {
        QStringLiteral("SELECT /*PRG# 3362*/ ID_CLASSIFICACAO_PESAGEM FROM ORBEX_PEC.CLASSIFICACAO_PESAGEM"),
        QStringLiteral(" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA AND ID_ESPECIE_GADO = :ID_ESPECIE_GADO AND ATIVO = 1"),
        QStringLiteral("   AND :PESO BETWEEN PESO_INICIAL AND PESO_FINAL"),
        QStringLiteral(" ORDER BY ID_CLASSIFICACAO_PESAGEM"),
    };
    // Band B is written only when its columns are shown; otherwise the stored values stay.
    Q_Reclassifica.SQL = {
        QStringLiteral("UPDATE /*PRG# 3362*/ ORBEX_PEC.CARCACA_PESAGEM"),
        QStringLiteral("   SET ID_CLASSIFICACAO_PESAGEM = :ID_CLASSIFICACAO_PESAGEM, ID_QUALIDADE_CARCACA = :ID_QUALIDADE_CARCACA,"),
        QStringLiteral("       ID_TIPIFICACAO_GADO = :ID_TIPIFICACAO_GADO, ID_ESPECIE_GADO = :ID_ESPECIE_GADO,"),
        QStringLiteral("       ID_TIPIFICACAO_GADO_B = CASE WHEN :BANDA = 1 THEN :ID_TIPIFICACAO_GADO_B ELSE ID_TIPIFICACAO_GADO_B END,"),
        QStringLiteral("       ID_QUALIDADE_CARCACA_B = CASE WHEN :BANDA = 1 THEN :ID_QUALIDADE_CARCACA_B ELSE ID_QUALIDADE_CARCACA_B END,"),
        QStringLiteral("       MODIFICADO = 1"),
        QStringLiteral(" WHERE ID_CARCACA_PESAGEM = :ID_CARCACA_PESAGEM"),
    };
    // Repeats the choices in the slaughter register, with the same rule for band B. A weighing may
    // have no register row; the UPDATE then matches nothing, which is not an SQL error.
    Q_AtualizaRegistro.SQL = {
        QStringLiteral("UPDATE /*PRG# 3362*/ ORBEX_PEC.REGISTRO_ABATE"),
        QStringLiteral("   SET ID_ESPECIE = :ID_ESPECIE, ID_QUALIDADE = :ID_QUALIDADE, ID_TIPIFICACAO = :ID_TIPIFICACAO,"),
        QStringLiteral("       ID_QUALIDADE_B = CASE WHEN :BANDA = 1 THEN :ID_QUALIDADE_B ELSE ID_QUALIDADE_B END,"),
        QStringLiteral("       ID_TIPIFICACAO_B = CASE WHEN :BANDA = 1 THEN :ID_TIPIFICACAO_B ELSE ID_TIPIFICACAO_B END"),
        QStringLiteral(" WHERE ID_CARCACA_PESAGEM = :ID_CARCACA_PESAGEM"),
    };

    B_Confirma = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("B_Confirma"), QStringLiteral("&Confirmar Alterações"),
                                       QStringLiteral("Confirmar Alterações"), forms::Glifo::Grava, 10);
    btnEncerrarLote = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("btnEncerrarLote"), QStringLiteral("&Encerrar Lote"),
                                            QStringLiteral("Encerrar Lote"), forms::Glifo::OK, 20);

    auto* painel = new ui::TPanel(this, QStringLiteral("Panel1"));
    painel->SetAlign(ui::alClient);
    painel->SetCaption({});
    CXG_PesagensDBTV = new ui::TDBGrid(painel, QStringLiteral("CXG_PesagensDBTV"));
    CXG_PesagensDBTV->SetAlign(ui::alClient);
    CXG_PesagensDBTV->SetDataSource(&DS_Pesagens);
    // The delete prompt is switched off because BeforeDelete refuses every deletion anyway.
    CXG_PesagensDBTV->SetOptions(CXG_PesagensDBTV->Options() & ~ui::dgConfirmDelete);
    // One flag decides both editing and focus, so read-only columns are also passed over when
    // moving through the grid. The names must be UTF-8, since the titles carry accents.
    auto coluna = [this](const char* campo, const char* titulo, int largura, bool editavel) {
        ui::TColumn* c = CXG_PesagensDBTV->AddColumn(QString::fromUtf8(campo), QString::fromUtf8(titulo), largura);
        c->SetEditable(editavel);
        c->SetFocusable(editavel);
        return c;
    };
    coluna("SEQ", "Seq.", 50, false);
    CXG_PesagensDBTVEspecie = coluna("ESPECIE_A", "Espécie", 130, true);
    // The row holds the id while the cell shows the description; the other lookup columns work the
    // same way.
    CXG_PesagensDBTVEspecie->SetLookup(&Q_Especie, QStringLiteral("ID_ESPECIE_GADO"), QStringLiteral("DESCRICAO"));
    CXG_PesagensDBTVTipificacao = coluna("TIPIFICACAO_A", "Tipificação", 120, true);
    CXG_PesagensDBTVTipificacao->SetLookup(&Q_Tipificacao, QStringLiteral("ID_TIPIFICACAO_GADO"), QStringLiteral("DESCRICAO"));
    CXG_PesagensDBTVQualidade = coluna("QUALIDADE_A", "Qualidade", 110, true);
    CXG_PesagensDBTVQualidade->SetLookup(&Q_Qualidade, QStringLiteral("ID_QUALIDADE_CARCACA"), QStringLiteral("DESCRICAO"));
    coluna("PESO_A", "Peso Banda A", 90, false);
    CXG_PesagensDBTVTipificacao_B = coluna("TIPIFICACAO_B", "Tipificação", 120, true);
    CXG_PesagensDBTVTipificacao_B->SetLookup(&Q_TipificacaoB, QStringLiteral("ID_TIPIFICACAO_GADO"), QStringLiteral("DESCRICAO"));
    CXG_PesagensDBTVQualidade_B = coluna("QUALIDADE_B", "Qualidade", 110, true);
    CXG_PesagensDBTVQualidade_B->SetLookup(&Q_QualidadeB, QStringLiteral("ID_QUALIDADE_CARCACA"), QStringLiteral("DESCRICAO"));
    coluna("PESO_B", "Peso Banda B", 90, false);
    coluna("PESO_TOTAL", "Peso Total", 90, false);
    // Read-only: the class follows from species and weight. After a new species is chosen it keeps
    // showing the stored class until the confirmation has written the new one and reopened the
    // list.
    CXG_PesagensDBTVClassificacao = coluna("CLASSIFICACAO", "Classificação Pesagem", 150, false);

    struct Regra {
        ui::TColumn* coluna;
        const char* mensagem;
    };
    for (const Regra& r : {Regra{CXG_PesagensDBTVEspecie, "Espécie é um campo obrigatório. Por favor, verifique!"},
                           Regra{CXG_PesagensDBTVTipificacao, "Tipificação é um campo obrigatório. Por favor, verifique!"},
                           Regra{CXG_PesagensDBTVQualidade, "Qualidade é um campo obrigatório. Por favor, verifique!"},
                           Regra{CXG_PesagensDBTVTipificacao_B, "Tipificação é campo obrigatório. Por favor, verifique!"},
                           Regra{CXG_PesagensDBTVQualidade_B, "Qualidade é um campo obrigatório. Por favor, verifique!"},
                           Regra{CXG_PesagensDBTVClassificacao,
                                 "Classificação da Pesagem é um campo obrigatório. Por favor, verifique!"}}) {
        const QString mensagem = QString::fromUtf8(r.mensagem);
        // The message is captured by value because the handler runs long after this loop, and its
        // variables, are gone.
        r.coluna->OnValidate = [this, mensagem](ui::TColumn& c, QVariant& valor) { ValidaEscolha(c, valor, mensagem); };
    }

    B_Confirma->OnClick = [this](ui::TObject* s) { B_ConfirmaClick(s); };
    btnEncerrarLote->OnClick = [this](ui::TObject* s) { btnEncerrarLoteClick(s); };
    OnCloseQuery = [this](ui::TObject* s, bool& pode) { FormCloseQuery(s, pode); };
}

// Band B counts as in use exactly when its Tipificação column is visible. ConfiguraColunasBanda
// shows or hides both band columns together, so testing one is enough, and the two must stay in
// step.
bool TF_ReclassificacaoPesagens::BandaVisivel() const { return CXG_PesagensDBTVTipificacao_B->Visible(); }

// The lot set on the editor's price query comes first; only if that parameter is null is the
// current row of its lot list used. With no editor, or a closed or empty list, the result is null,
// and the weighings query, which compares with =, then returns no rows.
QVariant TF_ReclassificacaoPesagens::LoteAtual() {
    if (F_OrdemCompraDetalhe == nullptr) return {};
    const QVariant lote = F_OrdemCompraDetalhe->Q_LoteAbatePreco.ParamByName(QStringLiteral("ID_LOTE_ABATE")).Value();
    if (!lote.isNull()) return lote;
    const db::Query& lotes = F_OrdemCompraDetalhe->Q_LoteAbate;
    return lotes.Active() && !lotes.IsEmpty() ? lotes.FieldByName(QStringLiteral("ID_LOTE_ABATE")).Value() : QVariant();
}

// Refuses a null or blank choice: warns, puts the grid back on the column and aborts so that the
// value is not accepted. An id of 0 passes, since its text is not empty.
void TF_ReclassificacaoPesagens::ValidaEscolha(ui::TColumn& coluna, const QVariant& valor, const QString& mensagem) {
    // A hidden band column is neither validated nor written.
    if (!coluna.Visible()) return;
    if (!valor.isNull() && !valor.toString().isEmpty()) return;
    ui::MessageDlg(mensagem, ui::MsgDlgType::Warning, ui::mbOK);
    CXG_PesagensDBTV->SetSelectedIndex(coluna.Index());
    db::Abort();
}

void TF_ReclassificacaoPesagens::FormShow(ui::TObject* Sender) {
    TF_Single_Form5::FormShow(Sender);
    // The columns are settled before the rows are loaded, so the list first appears with the right
    // bands.
    ConfiguraColunasBanda();
    AbrePesagens();
}

void TF_ReclassificacaoPesagens::ConfiguraColunasBanda() {
    // Band B is shown only when the current company's parameter equals 1. A null result converts
    // to 0 and hides the columns.
    const QVariant banda = BuscaCampo(QStringLiteral("ORBEX_PEC.PARAMETROS"), QStringLiteral("UTILIZA_DESCLASSIFICACAO_BANDA"),
                                      QStringLiteral("CODIGO_EMPRESA"), {}, EmpresaAtual());
    const bool visivel = banda.toDouble() == 1;
    CXG_PesagensDBTVTipificacao_B->SetVisible(visivel);
    CXG_PesagensDBTVQualidade_B->SetVisible(visivel);
}

// Loads everything afresh. The weighings have to be opened before the classes, because the company
// that filters the classes is read from the first weighing; with no weighings that parameter is
// null.
void TF_ReclassificacaoPesagens::AbrePesagens() {
    for (db::Query* q : {&Q_Especie, &Q_Tipificacao, &Q_TipificacaoB, &Q_Qualidade, &Q_QualidadeB}) {
        q->Close();
        q->Open();
    }
    Q_Pesagens.Close();
    Q_Pesagens.ParamByName(QStringLiteral("ID_LOTE_ABATE")).SetValue(LoteAtual());
    Q_Pesagens.Open();
    Q_Classificacao.Close();
    Q_Classificacao.ParamByName(QStringLiteral("CODIGO_EMPRESA"))
        .SetValue(Q_Pesagens.IsEmpty() ? QVariant() : Q_Pesagens.FieldByName(QStringLiteral("codigo_empresa")).Value());
    Q_Classificacao.Open();
    // Leaves the first row in edit. This alone is not a change: FormCloseQuery looks at modified
    // data, not at the edit state.
    if (!Q_Pesagens.IsEmpty()) Q_Pesagens.Edit();
}

// Runs after each opening, including the one that ends the confirmation, so display formats,
// button state and field handlers are set again for the new result.
void TF_ReclassificacaoPesagens::Q_PesagensAfterOpen(db::DataSet& DataSet) {
    for (const char* campo : {"PESO_A", "PESO_B", "PESO_TOTAL"})
        DataSet.FieldByName(QString::fromUtf8(campo)).DisplayFormat = kFormatoPesoReclassificacao;
    // The closing date belongs to the lot and is the same on all rows, so the current row is
    // enough. An empty list leaves the button enabled.
    btnEncerrarLote->SetEnabled(DataSet.IsEmpty() || DataSet.FieldByName(QStringLiteral("data_encerramento")).IsNull());
    // A choice posts its row at once.
    for (const char* campo : {"ESPECIE_A", "TIPIFICACAO_A", "QUALIDADE_A", "TIPIFICACAO_B", "QUALIDADE_B"})
        DataSet.FieldByName(QString::fromUtf8(campo)).OnChange = [this](db::Field&) {
            // The post is queued because OnChange fires while the field is still being set;
            // posting right there would end the edit in the middle of the assignment. By the time
            // the queued call runs the list may be closed or already posted, so the state is
            // tested again. If two fields change before the queue is served, the first call posts
            // the row and the second does nothing. Qt drops the call if the form has been
            // destroyed.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (Q_Pesagens.Active() && reclassificacaoEditando(Q_Pesagens)) Q_Pesagens.Post();
                },
                Qt::QueuedConnection);
        };
}

void TF_ReclassificacaoPesagens::B_ConfirmaClick(ui::TObject*) { ConfirmaReclassificacao(); }

// Runs one write between the enabling and the disabling procedure. It neither commits nor rolls
// back: the caller opens the transaction beforehand and ends it afterwards.
void TF_ReclassificacaoPesagens::ComReplicacao(db::Query& escrita) {
    db::StoredProc liga(db::Data_Base(), QStringLiteral("orbex.pkg_rpl__enable_replication_mode"));
    liga.ExecProc();
    try {
        escrita.ExecSQL();
    } catch (...) {
        db::StoredProc desliga(db::Data_Base(), QStringLiteral("orbex.pkg_rpl__disable_replication_mode"));
        // After a failed statement the transaction accepts nothing more; the switch is
        // turned back by the rollback that follows.
        if (!db::Data_Base().InTransaction()) desliga.ExecProc();
        // Passed on so that the confirmation's own handler performs the rollback.
        throw;
    }
    db::StoredProc desliga(db::Data_Base(), QStringLiteral("orbex.pkg_rpl__disable_replication_mode"));
    desliga.ExecProc();
}

// Writes every listed row, changed or not, each in its own transaction. If row 5 of 20 fails, rows
// 1 to 4 stay committed, row 5 is rolled back, and rows 6 to 20 are not reached because the error
// leaves the loop.
void TF_ReclassificacaoPesagens::ConfirmaReclassificacao() {
    // The row still being edited is posted first, so the loop reads its latest choices.
    if (reclassificacaoEditando(Q_Pesagens)) Q_Pesagens.Post();
    // Keeps the grid from following the cursor through the loop; the closing function below must
    // call EnableControls to balance it.
    Q_Pesagens.DisableControls();
    db::Database& base = db::Data_Base();
    // Passed as a number because the statements compare :BANDA with 1 inside their CASE.
    const int banda = BandaVisivel() ? 1 : 0;
    forms::ExecutaEDepois(
        [&] {
            for (Q_Pesagens.First(); !Q_Pesagens.Eof(); Q_Pesagens.Next()) {
                auto campo = [this](const char* nome) -> const db::Field& { return Q_Pesagens.FieldByName(QString::fromUtf8(nome)); };
                try {
                    if (!base.InTransaction()) base.StartTransaction();
                    // Closed before its parameters change, so that Open runs the search again for
                    // this row. It uses the chosen species and the weight of both halves: 130.5
                    // and 128 are searched as 258.5.
                    Q_ClassifPesagem.Close();
                    Q_ClassifPesagem.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(campo("codigo_empresa").Value());
                    Q_ClassifPesagem.ParamByName(QStringLiteral("ID_ESPECIE_GADO")).SetValue(campo("ESPECIE_A").Value());
                    Q_ClassifPesagem.ParamByName(QStringLiteral("PESO")).SetValue(campo("PESO_TOTAL").Value());
                    Q_ClassifPesagem.Open();
                    // A weighing without a matching class must not be saved. Raising here, before
                    // either update, sends the row to the rollback and stops the confirmation.
                    if (Q_ClassifPesagem.IsEmpty())
                        throw db::EDatabaseError(QStringLiteral("Atenção! Classificação Pesagem não localizada! Espécie: ") +
                                                 campo("DESCRICAO_ESPECIE").AsString() + QStringLiteral(" Peso: ") +
                                                 campo("PESO_TOTAL").AsString() + QStringLiteral(" Empresa: ") +
                                                 campo("codigo_empresa").AsString());
                    Q_Reclassifica.ParamByName(QStringLiteral("ID_CLASSIFICACAO_PESAGEM"))
                        .SetValue(Q_ClassifPesagem.FieldByName(QStringLiteral("ID_CLASSIFICACAO_PESAGEM")).Value());
                    Q_Reclassifica.ParamByName(QStringLiteral("ID_QUALIDADE_CARCACA")).SetValue(campo("QUALIDADE_A").Value());
                    Q_Reclassifica.ParamByName(QStringLiteral("ID_TIPIFICACAO_GADO")).SetValue(campo("TIPIFICACAO_A").Value());
                    Q_Reclassifica.ParamByName(QStringLiteral("ID_ESPECIE_GADO")).SetValue(campo("ESPECIE_A").Value());
                    Q_Reclassifica.ParamByName(QStringLiteral("ID_CARCACA_PESAGEM")).SetValue(campo("ID_CARCACA_PESAGEM").Value());
                    Q_Reclassifica.ParamByName(QStringLiteral("BANDA")).SetAsInteger(banda);
                    // With band B hidden these parameters are null, but :BANDA is then 0 and the
                    // CASE keeps the stored values, so the nulls are never written.
                    Q_Reclassifica.ParamByName(QStringLiteral("ID_TIPIFICACAO_GADO_B"))
                        .SetValue(banda ? campo("TIPIFICACAO_B").Value() : QVariant());
                    Q_Reclassifica.ParamByName(QStringLiteral("ID_QUALIDADE_CARCACA_B"))
                        .SetValue(banda ? campo("QUALIDADE_B").Value() : QVariant());
                    ComReplicacao(Q_Reclassifica);
                    Q_AtualizaRegistro.ParamByName(QStringLiteral("ID_ESPECIE")).SetValue(campo("ESPECIE_A").Value());
                    Q_AtualizaRegistro.ParamByName(QStringLiteral("ID_QUALIDADE")).SetValue(campo("QUALIDADE_A").Value());
                    Q_AtualizaRegistro.ParamByName(QStringLiteral("ID_TIPIFICACAO")).SetValue(campo("TIPIFICACAO_A").Value());
                    Q_AtualizaRegistro.ParamByName(QStringLiteral("ID_CARCACA_PESAGEM")).SetValue(campo("ID_CARCACA_PESAGEM").Value());
                    Q_AtualizaRegistro.ParamByName(QStringLiteral("BANDA")).SetAsInteger(banda);
                    Q_AtualizaRegistro.ParamByName(QStringLiteral("ID_TIPIFICACAO_B"))
                        .SetValue(banda ? campo("TIPIFICACAO_B").Value() : QVariant());
                    Q_AtualizaRegistro.ParamByName(QStringLiteral("ID_QUALIDADE_B")).SetValue(banda ? campo("QUALIDADE_B").Value() : QVariant());
                    // Shares the transaction with the weighing's update, so the two tables change
                    // together or not at all.
                    ComReplicacao(Q_AtualizaRegistro);
                    base.Commit();
                } catch (...) {
                    if (base.InTransaction()) base.Rollback();
                    throw;
                }
            }
        },
        [this] {
            // Drops the cached choices and reads the rows again, so the grid shows what the
            // database now holds, including the new classes. Without CancelUpdates the written
            // choices would still count as pending when the form closes.
            Q_Pesagens.CancelUpdates();
            Q_Pesagens.Close();
            Q_Pesagens.Open();
            if (!Q_Pesagens.IsEmpty()) Q_Pesagens.Edit();
            Q_Pesagens.EnableControls();
        });
}

void TF_ReclassificacaoPesagens::btnEncerrarLoteClick(ui::TObject*) {
    if (ui::MessageDlg(QStringLiteral("Deseja Encerrar o Lote?"), ui::MsgDlgType::Confirmation, ui::mbYesNo) != ui::mrYes) return;
    if (!Q_Pesagens.IsEmpty() && !Q_Pesagens.FieldByName(QStringLiteral("data_encerramento")).IsNull()) {
        ui::MessageBox(QStringLiteral("Atenção!\nEste Lote já foi encerrado."), QStringLiteral("Atenção"), ui::MB_OK | ui::MB_ICONWARNING);
        return;
    }
    // Read once, so the dead-animals dialog and both procedures work on the same lot.
    const QVariant lote = LoteAtual();
    auto campo = [this](const char* nome) {
        return Q_Pesagens.IsEmpty() ? QVariant() : Q_Pesagens.FieldByName(QString::fromUtf8(nome)).Value();
    };
    // The dead-animals step applies only when the editor's open parameters ask for it with the
    // value 1; otherwise the lot is closed straight away.
    const bool informaMortos = F_OrdemCompraDetalhe != nullptr && F_OrdemCompraDetalhe->Q_Parametros.Active() &&
                               !F_OrdemCompraDetalhe->Q_Parametros.IsEmpty() &&
                               F_OrdemCompraDetalhe->Q_Parametros.FieldByName(QStringLiteral("INFORMAR_ANIMAIS_MORTOS")).AsFloat() == 1;
    if (informaMortos) {
        // Lives outside the dialog so the answer survives after the form has been freed.
        bool confirmado = false;
        F_LoteAbateQuantidadeMortos = ui::Create<TF_LoteAbateQuantidadeMortos>(this);
        forms::ExecutaEDepois(
            [&] {
                TF_LoteAbateQuantidadeMortos& m = *F_LoteAbateQuantidadeMortos;
                // The lot is opened first because the fields filled below belong to the dialog's
                // own query.
                m.AbreLote(lote);
                db::Query& r = m.Q_LoteAbate;
                // The travel count is the sum of the pens' QUANTIDADE_MORTO, while its weight and
                // both sequestro figures come from the weighings' tipificação. Counts of 2 and 1
                // give TOTAL_MORTOS 3, and the weights are added in the same way.
                const double viagem = campo("quantidade_morto").toDouble();
                const double sequestro = campo("QUANTIDADE_MORTOS_SEQUESTRO").toDouble();
                const double pesoViagem = campo("PESO_MORTOS_VIAGEM").toDouble();
                const double pesoSequestro = campo("PESO_MORTOS_SEQUESTRO").toDouble();
                r.FieldByName(QStringLiteral("QTDE_MORTOS_VIAGEM")).SetAsFloat(viagem);
                r.FieldByName(QStringLiteral("QTDE_MORTOS_SEQUESTRO")).SetAsFloat(sequestro);
                r.FieldByName(QStringLiteral("TOTAL_MORTOS")).SetAsFloat(viagem + sequestro);
                r.FieldByName(QStringLiteral("PESO_MORTOS_VIAGEM")).SetAsFloat(pesoViagem);
                r.FieldByName(QStringLiteral("PESO_MORTOS_SEQUESTRO")).SetAsFloat(pesoSequestro);
                r.FieldByName(QStringLiteral("PESO_TOTAL_MORTOS")).SetAsFloat(pesoViagem + pesoSequestro);
                r.FieldByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(campo("codigo_empresa"));
                r.FieldByName(QStringLiteral("QTDE_PESADAS")).SetValue(campo("Pesadas"));
                m.AlteraRegistro(r);
                // Read only after AlteraRegistro returns, and before the cleanup frees the form
                // that holds it.
                confirmado = m.vConfirmado;
            },
            [] {
                F_LoteAbateQuantidadeMortos->Free();
                F_LoteAbateQuantidadeMortos = nullptr;
            });
        // Without confirmation neither procedure runs, and this form stays open with its choices
        // intact.
        if (!confirmado) return;
    }
    db::Database& base = db::Data_Base();
    if (!base.InTransaction()) base.StartTransaction();
    try {
        // The bonus update runs before the weighing is closed, with the same two parameters. Both
        // calls share one transaction, so a failure in the second also undoes the first.
        for (const char* rotina : {"orbex_pec.pkg_carcaca_pesagem__atualiza_bonus_tipificacao", "orbex_pec.pkg_lote_abate__encerrar_pesagem"}) {
            db::StoredProc chamada(base, QString::fromUtf8(rotina));
            chamada.AddParam(QStringLiteral("p_id_lote_abate")).SetValue(lote);
            chamada.AddParam(QStringLiteral("p_codigo_empresa")).SetValue(campo("codigo_empresa"));
            chamada.ExecProc();
        }
        base.Commit();
    } catch (...) {
        if (base.InTransaction()) base.Rollback();
        // Leaves before CancelUpdates and Close, so after a failure the form stays open and its
        // cached choices remain.
        throw;
    }
    // Nothing is left to confirm once the lot is closed.
    Q_Pesagens.CancelUpdates();
    // Must come after CancelUpdates: with choices still cached, FormCloseQuery would ask whether
    // to leave without saving.
    Close();
}

void TF_ReclassificacaoPesagens::FormCloseQuery(ui::TObject*, bool& CanClose) {
    // Every choice posts its row at once, so posted rows count as changes too.
    const bool alterado = Q_Pesagens.Active() && (Q_Pesagens.UpdatesPending() || Q_Pesagens.Modified());
    // With nothing changed CanClose keeps the value it came with, so the form closes without a
    // question.
    if (!alterado) return;
    CanClose = ui::MessageDlg(QStringLiteral("As alterações realizadas não serão salvas. Deseja realmente sair?"),
                              ui::MsgDlgType::Confirmation, ui::mbYesNo) == ui::mrYes;
}
