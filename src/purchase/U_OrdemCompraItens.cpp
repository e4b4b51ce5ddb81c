/*
 * Edits the current row of the order editor's item dataset in place, reached through Item(), so
 * F_OrdemCompraDetalhe must exist before this dialog is built and F_OrdemCompra before it is
 * shown. FormShow decides which fields are open from the row's state and the order's situation,
 * and reads the commission settings that the species handler later uses. Codes come typed or from
 * a search, and both ways end in the same exit handlers, which fill in the descriptions.
 */
#include "src/purchase/U_OrdemCompraItens.h"

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/ui/Dialogs.h"

#include "src/forms/C_PesquisaGlobal5.h"
#include "src/frame/U_ORBEX.h"
#include "src/purchase/U_OrdemCompra.h"

TF_OrdemCompraItens* F_OrdemCompraItens = nullptr;

TF_OrdemCompraItens::TF_OrdemCompraItens(QWidget* owner) : TCF_OrdemCompraItens(owner, QStringLiteral("F_OrdemCompraItens")) {
    F_OrdemCompraItens = this;
    LigaFonte(&F_OrdemCompraDetalhe->DS_Item_Ordem_Compra_Gado);
    DBEdit5->OnExit = [this](ui::TObject* s) { DBEdit5Exit(s); };
    DBEdit1->OnExit = [this](ui::TObject* s) { DBEdit1Exit(s); };
    b_raca->OnClick = [this](ui::TObject* s) { b_racaClick(s); };
    SpeedButton12->OnClick = [this](ui::TObject* s) { SpeedButton12Click(s); };
    // F3 in the breed or species code works as its search button, and the Enabled test makes the
    // lock set in FormShow hold for the key too. The button is captured by value because the pair
    // it comes from is gone after each turn of the loop.
    for (auto [edit, botao] : {std::pair{DBEdit5, b_raca}, std::pair{DBEdit1, SpeedButton12}}) {
        edit->OnKeyDown = [botao](ui::TObject*, int& Key, ui::TShiftState) {
            if (Key == ui::VK_F3 && botao->Enabled()) botao->Click();
        };
    }
    OnShow = [this](ui::TObject* s) { FormShow(s); };
}

TF_OrdemCompraItens::~TF_OrdemCompraItens() {
    // The flag lives in the editor and outlasts this dialog, so it is cleared here; the editor may
    // already be gone, hence the test.
    if (F_OrdemCompraDetalhe != nullptr) F_OrdemCompraDetalhe->vJustificativaVisivel = false;
    // Cleared only if it still points here, so destroying an older dialog doesn't drop the pointer
    // to a newer one.
    if (F_OrdemCompraItens == this) F_OrdemCompraItens = nullptr;
}

db::Query& TF_OrdemCompraItens::Item() const { return F_OrdemCompraDetalhe->Q_Item_Ordem_Compra_Gado; }

void TF_OrdemCompraItens::FormShow(ui::TObject* Sender) {
    TCF_OrdemCompraItens::FormShow(Sender);
    db::Query& ordem = F_OrdemCompra->MainTable;
    const db::Query& compra = F_OrdemCompra->Q_Parametro_Compra;
    // With the parameters closed or empty the unit stays blank, and a blank or "A" is shown as
    // "@"; any other unit is shown as stored.
    const QString unidade = compra.Active() && !compra.IsEmpty() ? compra.FieldByName(QStringLiteral("UNIDADE_COMPRA")).AsString() : QString();
    lblUnidade->SetCaption(unidade.isEmpty() || unidade == QLatin1String("A") ? QStringLiteral("@") : unidade);

    // Must precede the visibility and enabling below, which depend on the settings of this order's
    // broker.
    comissao = F_OrdemCompraDetalhe->ComissaoEspecie(ordem.FieldByName(QStringLiteral("Código Assessor")).AsString());
    lblComissao->SetVisible(comissao.utiliza == 1);
    DBEdit6->SetVisible(comissao.utiliza == 1);

    const db::Query& parametros = F_OrdemCompraDetalhe->Q_Parametros;
    const bool negociada = parametros.Active() && !parametros.IsEmpty() &&
                           parametros.FieldByName(QStringLiteral("VALIDAR_ESPECIE_NEGOCIADA_OC")).AsInteger() == 1;
    const bool aditivo = habilitaBotaoInclui();
    const bool alterando = Item().State() == db::DataSetState::Edit;
    const bool emModificacao = ordem.FieldByName(QStringLiteral("Situação")).AsString() == QLatin1String("FE") &&
                               ordem.FieldByName(QStringLiteral("ID_MODIFICA_OC")).AsFloat() > 0;
    // Only a row being edited can be locked; an inserted one keeps every field open. Editing an
    // item of an order in FE with ID_MODIFICA_OC above 0 locks it whatever the parameters say,
    // while habilitaBotaoInclui() locks it only if VALIDAR_ESPECIE_NEGOCIADA_OC isn't 1.
    const bool travado = alterando && (emModificacao || (aditivo && !negociada));
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{DBEdit5, b_raca, DBEdit1, SpeedButton12, DBEdit3, B_Novo})
        c->SetEnabled(!travado);
    if (Novo1 != nullptr) Novo1->SetEnabled(!travado);
    DBEdit2->SetEnabled(true);
    DBEdit6->SetEnabled(!travado && comissao.utiliza == 1 && comissao.permite_alterar_aliquota == 1);

    // An older item shows the memo only if it already has a justification; a new one shows it
    // blank to be filled in.
    const bool justifica =
        aditivo && (!Item().FieldByName(QStringLiteral("JUSTIFICATIVA")).IsNull() || Item().State() == db::DataSetState::Insert);
    lblJustificativa->SetVisible(justifica);
    mmJustificativa->SetVisible(justifica);
    F_OrdemCompraDetalhe->vJustificativaVisivel = justifica;
    // The extra 88 pixels of height make room for the memo.
    SetClientSize(470, justifica ? 344 : 256);
}

void TF_OrdemCompraItens::B_NovoClick(ui::TObject* Sender) {
    if (DBEdit5->CanFocus()) DBEdit5->SetFocus();
    TCF_OrdemCompraItens::B_NovoClick(Sender);
}

void TF_OrdemCompraItens::DBEdit5Exit(ui::TObject*) {
    // In browse state the row isn't open for writing, so merely passing through the edit must not
    // touch the description.
    if (Item().State() == db::DataSetState::Browse) return;
    Item().FieldByName(QStringLiteral("DESCRICAO_RACA"))
        .SetValue(BuscaCampo(QStringLiteral("ORBEX_PEC.RACA"), QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO_RACA"), {},
                             Item().FieldByName(QStringLiteral("CODIGO_RACA")).AsString()));
}

void TF_OrdemCompraItens::DBEdit1Exit(ui::TObject*) {
    db::Query& item = Item();
    if (item.State() == db::DataSetState::Browse) return;
    db::Field& especie = item.FieldByName(QStringLiteral("Código"));
    // No species, whether null or 0, is allowed here: the description goes blank and no query is
    // run.
    if (especie.IsNull() || especie.AsFloat() == 0) {
        item.FieldByName(QStringLiteral("Espécie do Gado")).Clear();
        return;
    }
    db::Query q(db::Data_Base());
    q.SQL = {QStringLiteral("SELECT /*PRG# 3362*/ DESCRICAO, ATIVO FROM ORBEX_PEC.ESPECIE_GADO WHERE ID_ESPECIE_GADO = :ID")};
    q.ParamByName(QStringLiteral("ID")).SetValue(especie.Value());
    q.Open();
    // An unknown code and an inactive species are refused alike, and the abort keeps the rate
    // below from being filled in.
    if (q.IsEmpty() || q.FieldByName(QStringLiteral("ATIVO")).AsInteger() == 0) {
        ui::MessageDlg(QStringLiteral("Atenção! Esta espécie ") + q.FieldByName(QStringLiteral("DESCRICAO")).AsString() +
                           QStringLiteral(" está inativado no sistema!"),
                       ui::MsgDlgType::Information, ui::mbOK);
        item.FieldByName(QStringLiteral("Espécie do Gado")).Clear();
        if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
        db::Abort();
    }
    item.FieldByName(QStringLiteral("Espécie do Gado")).SetValue(q.FieldByName(QStringLiteral("DESCRICAO")).Value());
    db::Field& aliquota = item.FieldByName(QStringLiteral("ALIQUOTA_COMISSAO"));
    // The species' rate only fills a gap: a null or 0 is replaced, but a rate of 1.5 already in
    // the row stays when the species changes.
    if (comissao.utiliza == 1 && (aliquota.IsNull() || aliquota.AsFloat() == 0))
        aliquota.SetAsFloat(F_OrdemCompraDetalhe->aliquotaComissaoEspecie(comissao.idEspecieComissao,
                                                                           static_cast<int>(especie.AsInteger())));
}

void TF_OrdemCompraItens::Pesquisa(ui::TDBEdit* edit, const QString& sql, void (TF_OrdemCompraItens::*saida)(ui::TObject*)) {
    if (edit->CanFocus()) edit->SetFocus();
    const QVariant codigo = F_PesquisaGlobal5->Open(sql, 1, 2, 1, pgWordSearch);
    // A null result means nothing was chosen, and the field keeps its value.
    if (codigo.isNull()) return;
    Item().FieldByName(edit->DataField()).SetValue(codigo);
    (this->*saida)(edit);
}

void TF_OrdemCompraItens::b_racaClick(ui::TObject*) {
    Pesquisa(DBEdit5, QStringLiteral(" select /*PRG# 3362*/ codigo_raca \"Código\", descricao \"Descrição\" from orbex_pec.raca"),
             &TF_OrdemCompraItens::DBEdit5Exit);
}

void TF_OrdemCompraItens::SpeedButton12Click(ui::TObject*) {
    // Listing only active species keeps the search from offering a code that DBEdit1Exit would
    // refuse.
    Pesquisa(DBEdit1,
             QStringLiteral(" select /*PRG# 3362*/ id_especie_gado \"Código\", descricao \"Descrição\" from orbex_pec.especie_gado"
                            " where ativo = 1"),
             &TF_OrdemCompraItens::DBEdit1Exit);
}
