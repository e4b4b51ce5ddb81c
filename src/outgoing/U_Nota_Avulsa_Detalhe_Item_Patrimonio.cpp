/*
 * Builds and drives the page that ties assets to one item of a note, with inner tabs for the
 * linked assets, the write-off and the location. The constructor creates the controls and their
 * handlers, and ConfiguraAbaPatrimonio then decides from the note's category which tabs show.
 * Asset links live in their own query, Q_Bens, and are written in a transaction as soon as the
 * user adds or removes one. The write-off and location values are fields of the item's dataset
 * instead, so here they are just set and are saved along with the item. The search buttons share
 * Pesquisa, which stores the chosen value and then runs the same exit handler that fires when a
 * code is typed by hand.
 */
#include "src/outgoing/U_Nota_Avulsa_Detalhe_Item_Patrimonio.h"

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/ui/Dialogs.h"

#include "src/forms/BaseForms.h"
#include "src/forms/C_PesquisaGlobal.h"
#include "src/frame/U_ORBEX.h"

namespace {

// Puts an edit on the given data source. The field name is set inside CriaDBEdit, before the
// source is attached here.
ui::TDBEdit* napEdit(QWidget* pai, db::DataSource* fonte, const QString& nome, const QString& campo, int left, int top, int width) {
    ui::TDBEdit* e = forms::CriaDBEdit(pai, nome, campo, left, top, width);
    e->SetDataSource(fonte);
    return e;
}

// Shows a looked-up description beside its code. It is read-only, has the face colour of a button
// and is skipped by Tab, so its text changes through the exit handlers and not by typing.
ui::TDBEdit* napTexto(QWidget* pai, db::DataSource* fonte, const QString& nome, const QString& campo, int left, int top, int width) {
    ui::TDBEdit* e = napEdit(pai, fonte, nome, campo, left, top, width);
    e->SetReadOnly(true);
    e->SetColor(ui::clBtnFace);
    e->SetTabStop(false);
    return e;
}

// The memo counterpart of napEdit: it also takes a height, and it sets bounds, source and field
// itself.
ui::TDBMemo* napMemo(QWidget* pai, db::DataSource* fonte, const QString& nome, const QString& campo, int left, int top, int width,
                     int height) {
    auto* m = new ui::TDBMemo(pai, nome);
    m->SetBounds(left, top, width, height);
    m->SetDataSource(fonte);
    m->SetDataField(campo);
    return m;
}

// F3 in a code edit clicks its search button while the button is enabled.
ui::TKeyEvent napF3(ui::TSpeedButton* botao) {
    // The lambda copies the button's pointer, so the button has to exist before napF3 is called
    // and must live as long as the edit. Going through Click runs the button's own OnClick, so F3
    // and the mouse take the same path.
    return [botao](ui::TObject*, int& Key, ui::TShiftState) {
        if (Key == ui::VK_F3 && botao->Enabled()) botao->Click();
    };
}

}  // namespace

// DS_Item keeps the address of the item's dataset, so that dataset must outlive this page. The tab
// sheet comes from the caller, and all controls are built inside it.
TNotaAvulsaDetalheItemPatrimonio::TNotaAvulsaDetalheItemPatrimonio(ui::TTabSheet* aba, db::Query& item, db::DataSet& nota)
    : Q_Bens(db::Data_Base()), UPD_Bens(db::Data_Base()), DS_Item(&item), tsPatrimonio(aba), item_(item), nota_(nota) {
    Q_Bens.Name = QStringLiteral("Q_Bens");
    // The join to BEM brings in the code and description for display only; the three statements of
    // UPD_Bens write just the link table. The parameter is named ID_ITEM_NOTA_SERVICO_BEM but is
    // compared with SEQUENCIAL_ITEM_NOTA_SERVICO, so it must receive the item's number and not the
    // key of a link.
    Q_Bens.SQL = {QStringLiteral("SELECT /*PRG# 4489*/ L.ID_ITEM_NOTA_SERVICO_BEM, L.SEQUENCIAL_ITEM_NOTA_SERVICO, L.ID_BEM, B.DESCRICAO,"),
                  QStringLiteral("       B.CODIGO_BEM"),
                  QStringLiteral("  FROM ORBEX_MAT.ITEM_NOTA_SERVICO_BEM L"),
                  QStringLiteral("  JOIN ORBEX_FIS.BEM B ON B.ID_BEM = L.ID_BEM"),
                  QStringLiteral(" WHERE L.SEQUENCIAL_ITEM_NOTA_SERVICO = :ID_ITEM_NOTA_SERVICO_BEM"),
                  QStringLiteral(" ORDER BY L.ID_ITEM_NOTA_SERVICO_BEM")};
    // With cached updates, an appended or deleted link stays in memory until it is applied, which
    // is what lets CancelUpdates drop it when a save fails.
    Q_Bens.CachedUpdates = true;
    Q_Bens.UpdateObject = &UPD_Bens;
    UPD_Bens.InsertSQL = {QStringLiteral("INSERT /*PRG# 4489*/ INTO ORBEX_MAT.ITEM_NOTA_SERVICO_BEM"),
                          QStringLiteral("  (ID_ITEM_NOTA_SERVICO_BEM, SEQUENCIAL_ITEM_NOTA_SERVICO, ID_BEM)"),
                          QStringLiteral("VALUES (:ID_ITEM_NOTA_SERVICO_BEM, :SEQUENCIAL_ITEM_NOTA_SERVICO, :ID_BEM)")};
    // The OLD_ parameter carries the key as it was before the change, so the row is still found
    // when ID_ITEM_NOTA_SERVICO_BEM itself is among the changed columns.
    UPD_Bens.ModifySQL = {QStringLiteral("UPDATE /*PRG# 4489*/ ORBEX_MAT.ITEM_NOTA_SERVICO_BEM"),
                          QStringLiteral("   SET ID_ITEM_NOTA_SERVICO_BEM = :ID_ITEM_NOTA_SERVICO_BEM,"),
                          QStringLiteral("       SEQUENCIAL_ITEM_NOTA_SERVICO = :SEQUENCIAL_ITEM_NOTA_SERVICO, ID_BEM = :ID_BEM"),
                          QStringLiteral(" WHERE ID_ITEM_NOTA_SERVICO_BEM = :OLD_ID_ITEM_NOTA_SERVICO_BEM")};
    UPD_Bens.DeleteSQL = {QStringLiteral("DELETE /*PRG# 4489*/ FROM ORBEX_MAT.ITEM_NOTA_SERVICO_BEM"),
                          QStringLiteral(" WHERE ID_ITEM_NOTA_SERVICO_BEM = :OLD_ID_ITEM_NOTA_SERVICO_BEM")};

    pgPatrimonio = new ui::TPageControl(tsPatrimonio, QStringLiteral("pgPatrimonio"));
    pgPatrimonio->SetAlign(ui::alClient);
    // These three calls must come before the handlers below, which dereference the buttons and
    // edits created in them and pass the button pointers to napF3.
    CriaBens();
    CriaBaixa();
    CriaLocalizacao();

    btnIncluiBem->OnClick = [this](ui::TObject* s) { btnIncluiBemClick(s); };
    btnExcluiBem->OnClick = [this](ui::TObject* s) { btnExcluiBemClick(s); };
    b_tipo_baixa->OnClick = [this](ui::TObject* s) { b_tipo_baixaClick(s); };
    b_objeto_custo->OnClick = [this](ui::TObject* s) { b_objeto_custoClick(s); };
    b_local->OnClick = [this](ui::TObject* s) { b_localClick(s); };
    b_responsavel->OnClick = [this](ui::TObject* s) { b_responsavelClick(s); };
    DBEditTipoBaixa->OnExit = [this](ui::TObject* s) { DBEditTipoBaixaExit(s); };
    DBEditObjetoCusto->OnExit = [this](ui::TObject* s) { DBEditObjetoCustoExit(s); };
    DBEditLocal->OnExit = [this](ui::TObject* s) { DBEditLocalExit(s); };
    DBEditTipoBaixa->OnKeyDown = napF3(b_tipo_baixa);
    DBEditObjetoCusto->OnKeyDown = napF3(b_objeto_custo);
    DBEditLocal->OnKeyDown = napF3(b_local);
    DBEditResponsavel->OnKeyDown = napF3(b_responsavel);
}

// The button panel is aligned to the top and the grid takes the remaining space.
void TNotaAvulsaDetalheItemPatrimonio::CriaBens() {
    tsBens = new ui::TTabSheet(pgPatrimonio, QStringLiteral("tsBens"));
    tsBens->SetCaption(QStringLiteral("Bens"));
    PanelBotoesBens = new ui::TPanel(tsBens, QStringLiteral("PanelBotoesBens"));
    PanelBotoesBens->SetAlign(ui::alTop);
    PanelBotoesBens->SetHeight(33);
    PanelBotoesBens->SetBevelOuter(ui::bvNone);
    PanelBotoesBens->SetCaption({});
    btnIncluiBem = new ui::TButton(PanelBotoesBens, QStringLiteral("btnIncluiBem"));
    btnIncluiBem->SetBounds(4, 4, 150, 25);
    btnIncluiBem->SetCaption(QStringLiteral("Inclui Adiantamento"));
    btnExcluiBem = new ui::TButton(PanelBotoesBens, QStringLiteral("btnExcluiBem"));
    btnExcluiBem->SetBounds(158, 4, 150, 25);
    btnExcluiBem->SetCaption(QStringLiteral("Exclui Adiantamento"));
    DBGridBens = new ui::TDBGrid(tsBens, QStringLiteral("DBGridBens"));
    DBGridBens->SetAlign(ui::alClient);
    // Links are changed through the two buttons alone, so that each change passes the quantity
    // check or the confirmation; typing in the grid would go round both.
    DBGridBens->SetReadOnly(true);
    DBGridBens->SetDataSource(&DS_Bens);
    DBGridBens->AddColumn(QStringLiteral("CODIGO_BEM"), QStringLiteral("Código"), 110);
    DBGridBens->AddColumn(QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 420);
}

// The edits share one grid of positions: the code ends at 8 + 80 = 88, its button starts at 90,
// and the description runs from 116 to 516, which is also where the memo ends (8 + 508).
void TNotaAvulsaDetalheItemPatrimonio::CriaBaixa() {
    tsBaixa = new ui::TTabSheet(pgPatrimonio, QStringLiteral("tsBaixa"));
    tsBaixa->SetCaption(QStringLiteral("Baixa"));
    LabelTipoBaixa = forms::CriaRotulo(tsBaixa, QStringLiteral("LabelTipoBaixa"), QStringLiteral("Tipo"), 8, 8);
    DBEditTipoBaixa = napEdit(tsBaixa, &DS_Item, QStringLiteral("DBEditTipoBaixa"), QStringLiteral("ID_TIPO_BAIXA_BEM"), 8, 24, 80);
    b_tipo_baixa = forms::CriaBotaoPesquisa(tsBaixa, QStringLiteral("b_tipo_baixa"), 90, 23);
    DBEditDescTipoBaixa = napTexto(tsBaixa, &DS_Item, QStringLiteral("DBEditDescTipoBaixa"), QStringLiteral("DESC_TIPO_BAIXA"), 116, 24, 400);
    LabelObservacaoBaixa = forms::CriaRotulo(tsBaixa, QStringLiteral("LabelObservacaoBaixa"), QStringLiteral("Observações"), 8, 52);
    DBMemoObservacaoBaixa =
        napMemo(tsBaixa, &DS_Item, QStringLiteral("DBMemoObservacaoBaixa"), QStringLiteral("OBSERVACAO_BAIXA_BEM"), 8, 68, 508, 80);
}

// Lays out cost object, place and responsible person in rows 42 pixels apart (24, 66, 108). The
// last row has no description, so its edit is 480 wide and its button moves to 490, just past the
// edit's end at 488.
void TNotaAvulsaDetalheItemPatrimonio::CriaLocalizacao() {
    tsLocalizacao = new ui::TTabSheet(pgPatrimonio, QStringLiteral("tsLocalizacao"));
    tsLocalizacao->SetCaption(QStringLiteral("Localização"));
    ui::TTabSheet* p = tsLocalizacao;
    LabelObjetoCusto = forms::CriaRotulo(p, QStringLiteral("LabelObjetoCusto"), QStringLiteral("Objeto Custo"), 8, 8);
    DBEditObjetoCusto = napEdit(p, &DS_Item, QStringLiteral("DBEditObjetoCusto"), QStringLiteral("CODIGO_OBJETO_CUSTO_BEM"), 8, 24, 80);
    b_objeto_custo = forms::CriaBotaoPesquisa(p, QStringLiteral("b_objeto_custo"), 90, 23);
    DBEditDescObjetoCusto = napTexto(p, &DS_Item, QStringLiteral("DBEditDescObjetoCusto"), QStringLiteral("DESC_OBJETO_CUSTO"), 116, 24, 400);
    LabelLocal = forms::CriaRotulo(p, QStringLiteral("LabelLocal"), QStringLiteral("Local"), 8, 50);
    DBEditLocal = napEdit(p, &DS_Item, QStringLiteral("DBEditLocal"), QStringLiteral("ID_LOCAL_BEM"), 8, 66, 80);
    b_local = forms::CriaBotaoPesquisa(p, QStringLiteral("b_local"), 90, 65);
    DBEditDescLocal = napTexto(p, &DS_Item, QStringLiteral("DBEditDescLocal"), QStringLiteral("DESC_LOCAL"), 116, 66, 400);
    LabelResponsavel = forms::CriaRotulo(p, QStringLiteral("LabelResponsavel"), QStringLiteral("Responsável"), 8, 92);
    DBEditResponsavel = napEdit(p, &DS_Item, QStringLiteral("DBEditResponsavel"), QStringLiteral("RESPONSAVEL_BEM"), 8, 108, 480);
    b_responsavel = forms::CriaBotaoPesquisa(p, QStringLiteral("b_responsavel"), 490, 107);
    LabelObservacaoLocal = forms::CriaRotulo(p, QStringLiteral("LabelObservacaoLocal"), QStringLiteral("Observações"), 8, 134);
    DBMemoObservacaoLocal =
        napMemo(p, &DS_Item, QStringLiteral("DBMemoObservacaoLocal"), QStringLiteral("OBSERVACAO_LOCAL_BEM"), 8, 150, 508, 60);
}

// ---- Set-up --------------------------------------------------------------------------

void TNotaAvulsaDetalheItemPatrimonio::ConfiguraAbaPatrimonio() {
    // A company of Paraguay works in the IVA layout, which has no asset page.
    if (BuscaConfiguracao(QStringLiteral("CODIGO_PAIS_EMPRESA")).toInt() == 5860) {
        tsPatrimonio->SetTabVisible(false);
        return;
    }
    db::Query categoria(db::Data_Base());
    categoria.SQL = {QStringLiteral("SELECT /*PRG# 4489*/ NVL(CONTROLE_PATRIMONIAL, 0) CONTROLE_PATRIMONIAL, OPERACAO_CONTROLE_PATRIMONIAL,"),
                     QStringLiteral("       NVL(NOTA_SERVICO_ELETRONICA, 0) NOTA_SERVICO_ELETRONICA"),
                     QStringLiteral("  FROM ORBEX_VEN.CATEGORIA_PEDIDO WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO")};
    categoria.ParamByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"))
        .SetValue(nota_.FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).Value());
    categoria.Open();
    // Without a category row, for instance when the note has no category yet, the tabs and both
    // control values stay as they were.
    if (categoria.IsEmpty()) return;
    // The page needs asset control equal to 1 and a category that is not for electronic service
    // notes. So 1 and 0 show it, while 1 and 1 or 0 and 0 hide it. The NVL in the query makes a
    // null count as 0 in both columns.
    if (categoria.FieldByName(QStringLiteral("CONTROLE_PATRIMONIAL")).AsInteger() != 1 ||
        categoria.FieldByName(QStringLiteral("NOTA_SERVICO_ELETRONICA")).AsInteger() != 0) {
        v_controle_patrimonial = 0;
        tsPatrimonio->SetTabVisible(false);
        return;
    }
    v_controle_patrimonial = 1;
    tsPatrimonio->SetTabVisible(true);
    // The asset page takes the place of the service page, which the owner may not have supplied.
    if (AbaServico != nullptr) AbaServico->SetTabVisible(false);
    operacao_controle_patrimonial = categoria.FieldByName(QStringLiteral("OPERACAO_CONTROLE_PATRIMONIAL")).AsString();
    // "B" shows the write-off alone and "T" shows write-off and location together. Any other
    // value, including a null one, falls to the last branch and shows the location alone.
    if (operacao_controle_patrimonial == QLatin1String("B")) {
        tsBaixa->SetTabVisible(true);
        tsLocalizacao->SetTabVisible(false);
    } else if (operacao_controle_patrimonial == QLatin1String("T")) {
        tsBaixa->SetTabVisible(true);
        tsLocalizacao->SetTabVisible(true);
        pgPatrimonio->SetActivePage(tsBens);
    } else {
        tsBaixa->SetTabVisible(false);
        tsLocalizacao->SetTabVisible(true);
    }
}

// Loads the links of the item's current record. Closing first makes the query run again with the
// new parameter, which also fills the code and description of a link just added, as the append
// sets only the key columns.
void TNotaAvulsaDetalheItemPatrimonio::ReabreBens() {
    Q_Bens.Close();
    Q_Bens.ParamByName(QStringLiteral("ID_ITEM_NOTA_SERVICO_BEM"))
        .SetValue(item_.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_NOTA_SERVICO")).Value());
    Q_Bens.Open();
}

// A closed query counts as zero assets, so callers need not open it first. While it is open, the
// count is that of the loaded rows.
int TNotaAvulsaDetalheItemPatrimonio::QuantidadeBens() const { return Q_Bens.Active() ? Q_Bens.RecordCount() : 0; }

// ---- The assets ------------------------------------------------------------------------

void TNotaAvulsaDetalheItemPatrimonio::btnIncluiBemClick(ui::TObject*) {
    // An item still being edited is saved first, because the link row refers to its number and the
    // later check reads its quantity from the database, not from the screen. GravaItem is a
    // callback the owner has to assign; without it the click ends in an exception.
    if (forms::EmEdicao(item_)) {
        if (!GravaItem) throw db::ELogicError(QStringLiteral("Página de patrimônio sem a gravação do item"));
        GravaItem();
    }
    if (item_.State() == db::DataSetState::Browse) item_.Edit();
    if (!Q_Bens.Active()) ReabreBens();
    // Early check on the loaded rows, before the search opens. It uses >= because one more is
    // about to be added: with a quantity of 3, two links let the search open and three refuse it.
    if (Q_Bens.RecordCount() >= item_.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat()) {
        ui::MessageDlg(QStringLiteral("A quantidade de bens não pode ser maior que a quantidade total de itens!"), ui::MsgDlgType::Warning,
                       ui::mbOK);
        if (EditQuantidade != nullptr && EditQuantidade->CanFocus()) EditQuantidade->SetFocus();
        db::Abort();
    }
    F_PesquisaGlobal->Query.Close();
    // Offers assets that are not written off and not yet linked to this item. A link to another
    // item does not exclude an asset.
    F_PesquisaGlobal->Query.SQL = {
        QStringLiteral("SELECT /*PRG# 4489*/ B.DESCRICAO \"Descrição\", B.CODIGO_BEM \"Código\", B.ID_BEM \"ID\" FROM ORBEX_FIS.BEM B"),
        QStringLiteral(" WHERE B.DATA_BAIXA IS NULL"),
        QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM ORBEX_MAT.ITEM_NOTA_SERVICO_BEM L"),
        QStringLiteral("                    WHERE L.ID_BEM = B.ID_BEM AND L.SEQUENCIAL_ITEM_NOTA_SERVICO = :SEQUENCIAL_ITEM_NOTA_SERVICO)"),
        QStringLiteral("   AND UPPER(B.DESCRICAO) LIKE :WordSearch"),
        QStringLiteral(" ORDER BY B.DESCRICAO")};
    F_PesquisaGlobal->Query.ParamByName(QStringLiteral("SEQUENCIAL_ITEM_NOTA_SERVICO"))
        .SetValue(item_.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_NOTA_SERVICO")).Value());
    // Result columns count from 1, so 3 returns ID_BEM, the value the link stores, and not the
    // code shown to the user.
    F_PesquisaGlobal->ResultField = 3;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant bem = F_PesquisaGlobal->Open();
    // Leaving before Append means that a search without a choice puts no pending row in Q_Bens.
    if (bem.isNull()) return;
    Q_Bens.Append();
    // The key is drawn from the sequence before the save, so a cancelled or failed save leaves a
    // gap in the numbers.
    Q_Bens.FieldByName(QStringLiteral("ID_ITEM_NOTA_SERVICO_BEM")).SetAsFloat(ProximaSequencia(QStringLiteral("ORBEX_MAT.SQ_ITEM_NOTA_SERVICO_BEM")));
    Q_Bens.FieldByName(QStringLiteral("ID_BEM")).SetValue(bem);
    Q_Bens.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_NOTA_SERVICO"))
        .SetValue(item_.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_NOTA_SERVICO")).Value());
    // Under the item's lock the links are counted again, so that two workstations
    // adding at once cannot take more assets than the item's quantity.
    const auto confere = [this] {
        db::Query q(db::Data_Base());
        // Here the test is > and not >=, since the new link is meant to be in the count already:
        // with a quantity of 3, three links give 0 and pass, four give 1 and abort. A null
        // quantity counts as 0, so a single link exceeds it. FOR UPDATE keeps the item's row
        // locked until the transaction ends.
        q.SQL = {QStringLiteral("SELECT /*PRG# 4489*/ CASE WHEN (SELECT COUNT(*) FROM ORBEX_MAT.ITEM_NOTA_SERVICO_BEM L"),
                 QStringLiteral("                    WHERE L.SEQUENCIAL_ITEM_NOTA_SERVICO = I.SEQUENCIAL_ITEM_NOTA_SERVICO) > NVL(I.QUANTIDADE, 0)"),
                 QStringLiteral("       THEN 1 ELSE 0 END EXCEDE"),
                 QStringLiteral("  FROM ORBEX_MAT.ITEM_NOTA_SERVICO I WHERE I.SEQUENCIAL_ITEM_NOTA_SERVICO = :SEQUENCIAL_ITEM_NOTA_SERVICO FOR UPDATE")};
        q.ParamByName(QStringLiteral("SEQUENCIAL_ITEM_NOTA_SERVICO"))
            .SetValue(item_.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_NOTA_SERVICO")).Value());
        q.Open();
        if (!q.IsEmpty() && q.FieldByName(QStringLiteral("EXCEDE")).AsInteger() == 1) {
            ui::MessageDlg(QStringLiteral("A quantidade de bens não pode ser maior que a quantidade total de itens!"), ui::MsgDlgType::Warning,
                           ui::mbOK);
            db::Abort();
        }
    };
    // The save and the reload are handed over as separate steps. CancelUpdates goes along as the
    // callback that discards the cached row, so that a refused link does not linger and get
    // applied with the next one.
    forms::ExecutaEDepois([this, &confere] { forms::GravaEmTransacao(Q_Bens, confere, [this] { Q_Bens.CancelUpdates(); }); },
                          [this] { ReabreBens(); });
}

// Removes the link on the grid's current row; the asset itself is not touched. It needs no count
// check, as removing a link cannot exceed the quantity, hence the empty callback.
void TNotaAvulsaDetalheItemPatrimonio::btnExcluiBemClick(ui::TObject*) {
    if (!Q_Bens.Active() || Q_Bens.IsEmpty()) return;
    if (ui::MessageDlg(QStringLiteral("Deseja excluir registro?"), ui::MsgDlgType::Confirmation, ui::mbYesNo) != ui::mrYes) return;
    forms::ExecutaEDepois([this] { forms::ExcluiEmTransacao(Q_Bens, {}, [this] { Q_Bens.CancelUpdates(); }); },
                          [this] { ReabreBens(); });
}

// ---- Write-off and location ------------------------------------------------------------

void TNotaAvulsaDetalheItemPatrimonio::Pesquisa(ui::TDBEdit* edit, const QString& campo, const QStringList& sql, int resultado,
                                                bool palavra, const std::function<void(db::Query&)>& parametros,
                                                const std::function<void()>& aoSair) {
    if (edit->CanFocus()) edit->SetFocus();
    F_PesquisaGlobal->Query.Close();
    F_PesquisaGlobal->Query.SQL = sql;
    // Parameters can be filled only after the SQL is assigned, since that text is what defines
    // them.
    if (parametros) parametros(F_PesquisaGlobal->Query);
    F_PesquisaGlobal->ResultField = resultado;
    F_PesquisaGlobal->WordSearch = palavra;
    const QVariant valor = F_PesquisaGlobal->Open();
    if (valor.isNull()) return;
    // Only a browsing dataset is switched to edit; an insert or edit already under way simply goes
    // on.
    if (item_.State() == db::DataSetState::Browse) item_.Edit();
    item_.FieldByName(campo).SetValue(valor);
    // Focus is still in the edit, so its OnExit has not run yet; calling the handler here shows
    // the description at once.
    if (aoSair) aoSair();
}

void TNotaAvulsaDetalheItemPatrimonio::b_tipo_baixaClick(ui::TObject*) {
    Pesquisa(DBEditTipoBaixa, QStringLiteral("ID_TIPO_BAIXA_BEM"),
             {QStringLiteral("SELECT /*PRG# 4489*/ T.DESCRICAO \"Descrição\", T.ID_TIPO_BAIXA_BEM \"Código\" FROM ORBEX_FIS.TIPO_BAIXA_BEM T"),
              QStringLiteral(" WHERE (:SO_TRANSFERENCIA = 0 OR T.CLASSIFICACAO = 'T')"), QStringLiteral(" ORDER BY T.DESCRICAO")},
             2, false,
             [this](db::Query& q) {
                 // With 1, the first half of the WHERE is false and only types classified 'T'
                 // remain. With 0, that half is true for every row and the whole list is offered.
                 q.ParamByName(QStringLiteral("SO_TRANSFERENCIA")).SetAsInteger(operacao_controle_patrimonial == QLatin1String("T") ? 1 : 0);
             },
             [this] { DBEditTipoBaixaExit(DBEditTipoBaixa); });
}

// Looks up the description for the code now in the item, whether typed or picked. For operation
// "T" it adds the same 'T' condition as the search, so a typed code is held to the same list.
void TNotaAvulsaDetalheItemPatrimonio::DBEditTipoBaixaExit(ui::TObject*) {
    const QVariant descricao = BuscaCampo(QStringLiteral("ORBEX_FIS.TIPO_BAIXA_BEM"), QStringLiteral("DESCRICAO"), QStringLiteral("ID_TIPO_BAIXA_BEM"),
                                          operacao_controle_patrimonial == QLatin1String("T") ? QStringLiteral("CLASSIFICACAO = 'T'") : QString(),
                                          item_.FieldByName(QStringLiteral("ID_TIPO_BAIXA_BEM")).Value());
    if (item_.State() == db::DataSetState::Browse) item_.Edit();
    item_.FieldByName(QStringLiteral("DESC_TIPO_BAIXA")).SetValue(descricao);
}

// Column 2 is the code, which goes to the item; the description follows through the exit handler.
void TNotaAvulsaDetalheItemPatrimonio::b_objeto_custoClick(ui::TObject*) {
    Pesquisa(DBEditObjetoCusto, QStringLiteral("CODIGO_OBJETO_CUSTO_BEM"),
             {QStringLiteral("SELECT /*PRG# 4489*/ O.DESCRICAO \"Objeto Custo\", O.CODIGO_OBJETO_CUSTO \"Código\" FROM ORBEX_GER.OBJETO_CUSTO O"),
              QStringLiteral(" WHERE O.ATIVO = 1 ORDER BY O.DESCRICAO")},
             2, false, {}, [this] { DBEditObjetoCustoExit(DBEditObjetoCusto); });
}

// The lookup repeats the search's ATIVO = 1 condition, so typing and searching accept the same
// cost objects.
void TNotaAvulsaDetalheItemPatrimonio::DBEditObjetoCustoExit(ui::TObject*) {
    const QVariant descricao = BuscaCampo(QStringLiteral("ORBEX_GER.OBJETO_CUSTO"), QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO_OBJETO_CUSTO"),
                                          QStringLiteral("ATIVO = 1"), item_.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO_BEM")).Value());
    if (item_.State() == db::DataSetState::Browse) item_.Edit();
    item_.FieldByName(QStringLiteral("DESC_OBJETO_CUSTO")).SetValue(descricao);
}

// Offers the places of the item's cost object plus those tied to none. If the item has no cost
// object, the comparison with null is never true and just the places tied to none are listed, so
// the cost object is best chosen first.
void TNotaAvulsaDetalheItemPatrimonio::b_localClick(ui::TObject*) {
    Pesquisa(DBEditLocal, QStringLiteral("ID_LOCAL_BEM"),
             {QStringLiteral("SELECT /*PRG# 4489*/ L.DESCRICAO \"Local\", L.ID_LOCAL \"Código\" FROM ORBEX_FIS.LOCAL L"),
              QStringLiteral(" WHERE L.CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO OR L.CODIGO_OBJETO_CUSTO IS NULL"),
              QStringLiteral(" ORDER BY L.DESCRICAO")},
             2, false,
             [this](db::Query& q) {
                 q.ParamByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).SetValue(item_.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO_BEM")).Value());
             },
             [this] { DBEditLocalExit(DBEditLocal); });
}

// Looks the place up by its ID alone, with no extra condition.
void TNotaAvulsaDetalheItemPatrimonio::DBEditLocalExit(ui::TObject*) {
    const QVariant descricao = BuscaCampo(QStringLiteral("ORBEX_FIS.LOCAL"), QStringLiteral("DESCRICAO"), QStringLiteral("ID_LOCAL"), {},
                                          item_.FieldByName(QStringLiteral("ID_LOCAL_BEM")).Value());
    if (item_.State() == db::DataSetState::Browse) item_.Edit();
    item_.FieldByName(QStringLiteral("DESC_LOCAL")).SetValue(descricao);
}

// Column 2 is the name here, not the code as in the other searches, so RESPONSAVEL_BEM receives
// the employee's name. It has no description field to refresh, hence the empty last callback, and
// the edit has no exit handler, so a typed name is not looked up.
void TNotaAvulsaDetalheItemPatrimonio::b_responsavelClick(ui::TObject*) {
    Pesquisa(DBEditResponsavel, QStringLiteral("RESPONSAVEL_BEM"),
             {QStringLiteral("SELECT /*PRG# 4489*/ F.CODIGO_FUNCIONARIO \"Código\", F.NOME \"Nome\" FROM ORBEX_RH.FUNCIONARIO F"),
              QStringLiteral(" ORDER BY F.NOME")},
             2, false, {}, {});
}
