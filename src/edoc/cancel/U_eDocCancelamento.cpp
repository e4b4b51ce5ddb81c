/*
 * Asks why an issued document is being cancelled, checks what that reason requires and hands the
 * answers to the console that owns the form. It works on the console's own selection dataset:
 * FormShow resets and counts the rows, filters them to those with reader items and picks single
 * edits or a grid. Under a new invoicing, shipped boxes move to a destination order while the form
 * is still open. Closing therefore undoes those moves unless SpeedButton3Click has set vConfirma
 * first. The filter has to come off before the console gets its dataset back.
 */
#include "src/edoc/cancel/U_eDocCancelamento.h"

#include <QVariant>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "src/edoc/U_eDoc.h"
#include "src/forms/BaseForms.h"
#include "src/forms/C_PesquisaGlobal5.h"
#include "src/outgoing/U_ExportacaoProdutosExpedidos.h"

namespace {

// Unfinished on purpose: the sentence stops at "clique novamente em", and each caller appends the
// quoted name of the control to click.
const QString kRestaramItens = QStringLiteral(
    "Não é possível prosseguir com o Cancelamento porque restaram itens da expedição pra serem transferidos para o "
    "Pedido de Destino! Por favor, clique novamente em");

// Does not return: the message is shown and then EAbort unwinds the handler. Whatever a caller
// must do on refusal, such as clearing a field or moving the focus, has to come before this call.
[[noreturn]] void aviso(const QString& texto) {
    ui::MessageDlg(texto, ui::MsgDlgType::Warning, ui::mbOK);
    throw db::EAbort();
}

// The integer a text holds; 0 when it holds none.
int inteiro(const QString& texto) {
    // The whole trimmed text must be a number that fits an int: " 123 " gives 123, while "12a", an
    // empty text and 3000000000 give 0. Callers read 0 as "nothing informed".
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    return ok ? n : 0;
}

// The cast to a 64-bit integer drops decimals and avoids the exponent form QString::number uses
// for large doubles: 1234567.0 becomes "1234567", not "1.23457e+06". The result goes into SQL text
// and into the edits, so it has to stay plain digits.
QString numero(double valor) { return QString::number(static_cast<qint64>(valor)); }

}  // namespace

// The owner is dereferenced in the initializer list, so it cannot be null. The grid's source
// points at the owner's Q_NFeSelecionada and console_ is bound to the owner itself, so the console
// has to outlive this form.
TF_eDocCancelamento::TF_eDocCancelamento(TF_eDoc* owner)
    : TF_Single_Form5(owner, QStringLiteral("F_eDocCancelamento")), dtsDocumentosComLeitor(&owner->Q_NFeSelecionada),
      console_(*owner) {
    SetCaption(QStringLiteral("Cancelamento"));
    SetPosition(ui::poScreenCenter);
    SetClientSize(560, 470);
    // The toolbar's first button confirms; the second leaves.
    B_Sair->SetCaption(QStringLiteral("&OK"));
    B_Sair->SetHint(QStringLiteral("Confirma os dados"));
    SpeedButton3 = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("SpeedButton3"), QStringLiteral("&Sair"),
                                         QStringLiteral("Fecha a tela"), forms::Glifo::Sair, forms::OrdemSair + 1);
    // The method names run crosswise to the buttons: B_Sair, captioned OK, runs SpeedButton3Click,
    // which confirms, and SpeedButton3, captioned Sair, runs B_SairClick, which gives up. Follow
    // these two assignments, not the names, when changing either path.
    B_Sair->OnClick = [this](ui::TObject* s) { SpeedButton3Click(s); };
    SpeedButton3->OnClick = [this](ui::TObject* s) { B_SairClick(s); };

    const auto painel = [this](const QString& nome, int altura) {
        auto* p = new ui::TPanel(this, nome);
        p->SetAlign(ui::alTop);
        p->SetHeight(altura);
        p->SetBevelOuter(ui::bvNone);
        p->SetCaption({});
        return p;
    };
    pnlJustificativa = painel(QStringLiteral("pnlJustificativa"), 150);
    LabelJustificativa = new ui::TLabel(pnlJustificativa, QStringLiteral("LabelJustificativa"));
    LabelJustificativa->SetBounds(8, 6, 0, 13);
    LabelJustificativa->SetCaption(QStringLiteral("Justificativa"));
    MemoJustificativaCancelamento = new ui::TMemo(pnlJustificativa, QStringLiteral("MemoJustificativaCancelamento"));
    MemoJustificativaCancelamento->SetBounds(8, 22, 544, 122);
    MemoJustificativaCancelamento->SetScrollBars(ui::ssVertical);

    pnlMotivoCancelamento = painel(QStringLiteral("pnlMotivoCancelamento"), 30);
    rdbDesistenciaVenda = new ui::TRadioButton(pnlMotivoCancelamento, QStringLiteral("rdbDesistenciaVenda"));
    rdbDesistenciaVenda->SetBounds(8, 6, 160, 17);
    rdbDesistenciaVenda->SetCaption(QStringLiteral("Desistência da Venda"));
    // Checked before OnClick is assigned further down, so building the form cannot run the click
    // handler and its undo.
    rdbDesistenciaVenda->SetChecked(true);
    rdbNovoFaturamento = new ui::TRadioButton(pnlMotivoCancelamento, QStringLiteral("rdbNovoFaturamento"));
    rdbNovoFaturamento->SetBounds(180, 6, 160, 17);
    rdbNovoFaturamento->SetCaption(QStringLiteral("Novo Faturamento"));

    pnlRecepcaoFisica = painel(QStringLiteral("pnlRecepcaoFisica"), 32);
    lblRecepcaoFisica = new ui::TLabel(pnlRecepcaoFisica, QStringLiteral("lblRecepcaoFisica"));
    lblRecepcaoFisica->SetBounds(8, 9, 0, 13);
    lblRecepcaoFisica->SetCaption(QStringLiteral("Recepção Física"));
    edtRecepcaoFisica = new ui::TEdit(pnlRecepcaoFisica, QStringLiteral("edtRecepcaoFisica"));
    edtRecepcaoFisica->SetBounds(110, 5, 100, 21);
    spBtnPesquisaRecepFisica = new ui::TSpeedButton(pnlRecepcaoFisica, QStringLiteral("spBtnPesquisaRecepFisica"));
    spBtnPesquisaRecepFisica->SetBounds(212, 5, 23, 21);
    spBtnPesquisaRecepFisica->SetCaption(QStringLiteral("..."));

    pnlPedidoDestino = painel(QStringLiteral("pnlPedidoDestino"), 32);
    lblPedidoDestino = new ui::TLabel(pnlPedidoDestino, QStringLiteral("lblPedidoDestino"));
    lblPedidoDestino->SetBounds(8, 9, 0, 13);
    lblPedidoDestino->SetCaption(QStringLiteral("Pedido Destino"));
    edtPedidoDestino = new ui::TEdit(pnlPedidoDestino, QStringLiteral("edtPedidoDestino"));
    edtPedidoDestino->SetBounds(110, 5, 100, 21);
    spBtnPesquisaPedidoDestino = new ui::TSpeedButton(pnlPedidoDestino, QStringLiteral("spBtnPesquisaPedidoDestino"));
    spBtnPesquisaPedidoDestino->SetBounds(212, 5, 23, 21);
    spBtnPesquisaPedidoDestino->SetCaption(QStringLiteral("..."));
    btnTranferenciaExpedicao = new ui::TButton(pnlPedidoDestino, QStringLiteral("btnTranferenciaExpedicao"));
    btnTranferenciaExpedicao->SetBounds(244, 3, 150, 25);
    btnTranferenciaExpedicao->SetCaption(QStringLiteral("Transferir Expedição"));
    btnTranferenciaExpedicao->SetHint(QStringLiteral("Transferir Expedição do Pedido Origem para o Pedido Destino"));

    pnlRealizouTransferencia = painel(QStringLiteral("pnlRealizouTransferencia"), 26);
    ckbRealizaTransferencia = new ui::TCheckBox(pnlRealizouTransferencia, QStringLiteral("ckbRealizaTransferencia"));
    ckbRealizaTransferencia->SetBounds(8, 4, 330, 17);
    ckbRealizaTransferencia->SetCaption(QStringLiteral("Realizou Transferência dos Produtos Expedidos"));
    // Read-only because it records what the transfer form reported. SpeedButton3Click trusts this
    // box when it decides whether the boxes really moved, so the user must not be able to tick it.
    ckbRealizaTransferencia->SetReadOnly(true);

    pnlDocumentosItensLeitor = new ui::TPanel(this, QStringLiteral("pnlDocumentosItensLeitor"));
    pnlDocumentosItensLeitor->SetAlign(ui::alClient);
    pnlDocumentosItensLeitor->SetBevelOuter(ui::bvNone);
    pnlDocumentosItensLeitor->SetCaption({});
    GroupBoxDocumentosLeitor = new ui::TGroupBox(pnlDocumentosItensLeitor, QStringLiteral("GroupBoxDocumentosLeitor"));
    GroupBoxDocumentosLeitor->SetAlign(ui::alClient);
    GroupBoxDocumentosLeitor->SetCaption(QStringLiteral(" Documentos com Leitor "));
    cxGridDocumentos = new ui::TDBGrid(GroupBoxDocumentosLeitor, QStringLiteral("cxGridDocumentos"));
    cxGridDocumentos->SetAlign(ui::alClient);
    cxGridDocumentos->SetDataSource(&dtsDocumentosComLeitor);
    cxGridDocumentos->SetOptions((cxGridDocumentos->Options() | ui::dgMultiSelect | ui::dgEditing) & ~ui::dgConfirmDelete);
    colDocumento = cxGridDocumentos->AddColumn(QStringLiteral("NUMERO_DOCUMENTO"), QStringLiteral("Documento"), 80);
    colDocumento->SetReadOnly(true);
    colRecepcaoFisica = cxGridDocumentos->AddColumn(QStringLiteral("ID_RECEPCAO_PRODUTO"), QStringLiteral("Recepção Física"), 100);
    colRecepcaoFisica->SetButtonEdit(true);
    colPedidoDestino = cxGridDocumentos->AddColumn(QStringLiteral("SEQUENCIAL_PEDIDO_DESTINO"), QStringLiteral("Pedido Destino"), 100);
    colPedidoDestino->SetButtonEdit(true);
    colTransferenciaExpedicao = cxGridDocumentos->AddColumn(QStringLiteral("FINALIZADA_TRANFERENCIA_PEDIDO"),
                                                            QStringLiteral("Transferência Expedição"), 140);
    colTransferenciaExpedicao->SetCheckBox(QStringLiteral("1"), QStringLiteral("0"));
    // The grid's counterpart of ckbRealizaTransferencia: transferirLinha writes the flag and the
    // confirmation reads it row by row, so it is closed to typing.
    colTransferenciaExpedicao->SetReadOnly(true);
    colBotaoTransferencia = cxGridDocumentos->AddColumn(QStringLiteral("BOTAO_TRANFERENCIA_PEDIDO"),
                                                        QStringLiteral("Transferir"), 70);
    colBotaoTransferencia->SetButtonEdit(true);

    // ---- Handlers ----
    rdbDesistenciaVenda->OnClick = [this](ui::TObject* s) { rdbDesistenciaVendaClick(s); };
    rdbNovoFaturamento->OnClick = [this](ui::TObject* s) { rdbNovoFaturamentoClick(s); };
    edtRecepcaoFisica->OnExit = [this](ui::TObject* s) { edtRecepcaoFisicaExit(s); };
    edtPedidoDestino->OnExit = [this](ui::TObject* s) { edtPedidoDestinoExit(s); };
    spBtnPesquisaRecepFisica->OnClick = [this](ui::TObject* s) { spBtnPesquisaRecepFisicaClick(s); };
    spBtnPesquisaPedidoDestino->OnClick = [this](ui::TObject* s) { spBtnPesquisaPedidoDestinoClick(s); };
    btnTranferenciaExpedicao->OnClick = [this](ui::TObject* s) { btnTranferenciaExpedicaoClick(s); };
    // F3 clicks the edit's search button when it is enabled.
    const auto f3 = [](ui::TSpeedButton* botao) {
        // The button is captured by value, because the returned handler lives on after f3 and its
        // parameter are gone. The key is zeroed before the click so that F3 is not processed
        // further once the search has been opened.
        return [botao](ui::TObject*, int& key, ui::TShiftState) {
            if (key == ui::VK_F3 && botao->Enabled()) {
                key = 0;
                botao->Click();
            }
        };
    };
    edtRecepcaoFisica->OnKeyDown = f3(spBtnPesquisaRecepFisica);
    edtPedidoDestino->OnKeyDown = f3(spBtnPesquisaPedidoDestino);
    // The grid: a reception is checked as it goes into its row; a destination that
    // replaces a transferred one undoes that transfer first, then is checked.
    colRecepcaoFisica->OnValidate = [this](ui::TColumn&, QVariant& valor) { ValidarRecepcaoFisica(valor); };
    // The row still holds the former destination here, which is how a replacement is noticed. With
    // 120 in the row and 150 typed, the move to 120 is undone before 150 is checked; with 0 in the
    // row there is nothing to undo. A refused undo aborts, and the row keeps 120.
    colPedidoDestino->OnValidate = [this](ui::TColumn&, QVariant& valor) {
        db::DataSet& linha = selecao();
        const double anterior = linha.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO_DESTINO")).AsFloat();
        if (anterior > 0 && valor.toDouble() != anterior) {
            if (!desfaz(pedidoOrigemLinha(), anterior)) throw db::EAbort();
            // Must be cleared before ValidaPedidoDestino runs, because that check returns early
            // for a row flagged as transferred, and the new order would go unchecked.
            linha.FieldByName(QStringLiteral("FINALIZADA_TRANFERENCIA_PEDIDO")).SetAsInteger(0);
        }
        ValidaPedidoDestino(valor);
    };
    // Shared by both value columns. The sort text names a quoted column alias, so it has to match
    // the alias in the SELECT passed with it.
    const auto pesquisa = [this](ui::TColumn& coluna, const QString& sql, const QString& ordem) {
        const QVariant escolhido = F_PesquisaGlobal5->Open(sql, 1, 1, 1, pgWordSearch, ordem);
        // Null means the search ended without a choice; the row is left as it was and is not put
        // into edit.
        if (escolhido.isNull()) return;
        db::DataSet& linha = selecao();
        // Edit comes before OnValidate, because the destination's validation may itself write the
        // transfer flag into this row.
        if (linha.State() == db::DataSetState::Browse) linha.Edit();
        QVariant valor = escolhido;
        // Called by hand so that a picked value meets the same checks as a typed one. A refusal
        // leaves by exception, so the value is neither stored nor posted.
        if (coluna.OnValidate) coluna.OnValidate(coluna, valor);
        linha.FieldByName(coluna.FieldName()).SetValue(valor);
        linha.Post();
    };
    colRecepcaoFisica->OnButtonClick = [this, pesquisa](ui::TColumn& c) {
        pesquisa(c, sqlRecepcoes(), QStringLiteral("\"Nº Recepção Física\" DESC"));
    };
    colPedidoDestino->OnButtonClick = [this, pesquisa](ui::TColumn& c) {
        pesquisa(c, sqlPedidosDestino(), QStringLiteral("\"Nº Pedido Destino\" DESC"));
    };
    colBotaoTransferencia->OnButtonClick = [this](ui::TColumn&) { transferirLinha(); };
    // Enter in the reason's column commits the cell and goes to the next row.
    cxGridDocumentos->OnKeyDown = [this](ui::TObject*, int& key, ui::TShiftState) {
        if (key != ui::VK_RETURN) return;
        ui::TColumn* coluna = cxGridDocumentos->SelectedColumn();
        if (coluna != colRecepcaoFisica && coluna != colPedidoDestino) return;
        key = 0;
        // The cell is committed and the row posted before Next, so that the typed value is stored
        // while the cursor is still on its row. In the other columns Enter keeps its usual effect,
        // since the handler returns before touching the key.
        cxGridDocumentos->CommitEdit();
        db::DataSet& linha = selecao();
        if (linha.State() != db::DataSetState::Browse) linha.Post();
        linha.Next();
    };
    OnClose = [this](ui::TObject* s, ui::TCloseAction& a) { FormClose(s, a); };
}

// The console's dataset itself, not a copy: values posted here, the filter and the cursor position
// are shared with the console.
db::DataSet& TF_eDocCancelamento::selecao() { return console_.Q_NFeSelecionada; }

// Depends on the cursor, as pedidoOrigemLinha does: the answer belongs to the current row, so call
// it only once the intended row is current.
double TF_eDocCancelamento::empresaLinha() {
    return selecao().FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat();
}

double TF_eDocCancelamento::pedidoOrigemLinha() {
    return selecao().FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat();
}

// Switching off twice is harmless, which the leaving paths rely on: they remove the filter before
// Close and FormClose removes it again. The filter is turned off before its predicate is dropped,
// so it is never active without one.
void TF_eDocCancelamento::filtroSelecao(bool ligado) {
    db::DataSet& s = selecao();
    if (ligado) {
        s.OnFilterRecord = [](db::DataSet& d) { return d.FieldByName(QStringLiteral("QTD_ITENS_LEITOR")).AsInteger() >= 1; };
        s.SetFiltered(true);
    } else if (s.Filtered()) {
        s.SetFiltered(false);
        s.OnFilterRecord = nullptr;
    }
}

bool TF_eDocCancelamento::validaJustificativa(const QString& justificativa) {
    // Fifteen characters are enough: a text of 14 is refused and one of 15 passes. The text is not
    // trimmed, so spaces and line breaks count too.
    if (justificativa.size() < 15) {
        ui::MessageDlg(QStringLiteral("A justificativa deve conter mais de 15 caracteres!"), ui::MsgDlgType::Error, ui::mbOK);
        return false;
    }
    return true;
}

// ---- Opening -----------------------------------------------------------------------------------

void TF_eDocCancelamento::FormShow(ui::TObject* Sender) {
    TF_Single_Form5::FormShow(Sender);
    // These are reset on every showing. A vConfirma left true would make FormClose skip the undo,
    // and an oldPedido left from before would make the first destination typed look like a
    // replacement. Zero stands for "no destination yet".
    vConfirma = false;
    oldPedido = 0;
    newPedido = 0;
    edtRecepcaoFisica->Clear();
    edtPedidoDestino->Clear();
    ckbRealizaTransferencia->SetChecked(false);
    db::DataSet& s = selecao();
    const bool aberta = s.Active();
    // 1.1 and 1.2
    vExistePedidoItensLeitor = false;
    vQtdNfeSelecComLeitor = 0;
    if (aberta) {
        // The walk runs before the filter is set, so the three answer fields are zeroed in every
        // row the dataset shows, not just in those with reader items. The same pass counts the
        // latter: quantities 0, 4 and 2 give vQtdNfeSelecComLeitor = 2, the number that later
        // decides between edits and grid.
        for (s.First(); !s.Eof(); s.Next()) {
            s.Edit();
            s.FieldByName(QStringLiteral("ID_RECEPCAO_PRODUTO")).SetAsInteger(0);
            s.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO_DESTINO")).SetAsInteger(0);
            s.FieldByName(QStringLiteral("FINALIZADA_TRANFERENCIA_PEDIDO")).SetAsInteger(0);
            s.Post();
            if (s.FieldByName(QStringLiteral("QTD_ITENS_LEITOR")).AsInteger() > 0) ++vQtdNfeSelecComLeitor;
        }
        vExistePedidoItensLeitor = vQtdNfeSelecComLeitor > 0;
        s.First();
    }
    // 1.3
    vExigeRecepcaoFisicaDesistencia = false;
    vRecepcaoAutomatica = false;
    // The parameters are read for the company of the first row, as the walk above ended with
    // First. An empty selection, a company without a parameter row or a null column leaves both
    // flags false.
    if (aberta && !s.IsEmpty()) {
        db::Query p(db::Data_Base());
        p.SQL = {QStringLiteral("SELECT NVL(EXIGE_RECEPCAO_CANCELAMENTO, 0) EXIGE, NVL(REALIZA_RECEPCAO_AUTO, 0) AUTOMATICA"),
                 QStringLiteral("  FROM ORBEX_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA")};
        p.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(empresaLinha());
        p.Open();
        vExigeRecepcaoFisicaDesistencia = !p.IsEmpty() && p.FieldByName(QStringLiteral("EXIGE")).AsInteger() == 1;
        vRecepcaoAutomatica = !p.IsEmpty() && p.FieldByName(QStringLiteral("AUTOMATICA")).AsInteger() == 1;
    }
    // The console's visible tab decides whether shipping matters at all. When this is false, the
    // reason panels are hidden, the confirmation asks for the justification alone and no transfer
    // is undone.
    vNotaFaturamento = console_.TabSheetRomaneio->TabVisible();
    // 1.4
    const bool uma = vQtdNfeSelecComLeitor == 1;
    // A first layout by count: one document with reader items uses the edits, two or more use the
    // grid. regrasMotivo then adjusts it for the chosen reason, so a change here may be overridden
    // there.
    pnlRecepcaoFisica->SetVisible(aberta && vExigeRecepcaoFisicaDesistencia && vExistePedidoItensLeitor && uma);
    pnlRecepcaoFisica->SetEnabled(pnlRecepcaoFisica->Visible());
    edtRecepcaoFisica->SetEnabled(pnlRecepcaoFisica->Visible());
    spBtnPesquisaRecepFisica->SetEnabled(edtRecepcaoFisica->Enabled());
    pnlPedidoDestino->SetVisible(aberta && vExistePedidoItensLeitor && uma);
    pnlMotivoCancelamento->SetVisible(aberta && vExistePedidoItensLeitor);
    pnlDocumentosItensLeitor->SetVisible(aberta && vExigeRecepcaoFisicaDesistencia && vQtdNfeSelecComLeitor > 1);
    if (!vNotaFaturamento)
        for (ui::TPanel* p : {pnlRecepcaoFisica, pnlPedidoDestino, pnlMotivoCancelamento, pnlDocumentosItensLeitor})
            p->SetVisible(false);
    // This value stands when exactly one document has reader items, because regrasMotivo returns
    // before its own assignment in that case.
    vVariosDocumentosComLeitor = pnlDocumentosItensLeitor->Visible();
    // 1.5
    regrasMotivo();
    // Set only after the count and the reset above. From here on the grid and the walks over the
    // selection see just the rows with at least one reader item.
    if (aberta) filtroSelecao(true);
    // Has to follow regrasMotivo, since it takes the grid panel's visibility as its input.
    controlesTransferencia();
    if (MemoJustificativaCancelamento->CanFocus()) MemoJustificativaCancelamento->SetFocus();
}

void TF_eDocCancelamento::regrasMotivo() {
    // Everything starts disabled and only the edit of the current reason is enabled again, so the
    // early return below leaves all four closed when no reception or destination applies.
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{edtRecepcaoFisica, spBtnPesquisaRecepFisica,
                                                                edtPedidoDestino, spBtnPesquisaPedidoDestino})
        c->SetEnabled(false);
    if (!vNotaFaturamento || !vExistePedidoItensLeitor) return;
    const bool desistencia = rdbDesistenciaVenda->Checked();
    if (vQtdNfeSelecComLeitor == 1) {
        if (desistencia) {
            // A value belonging to the other reason is dropped, so a withdrawal cannot carry a
            // destination nor a new invoicing a reception.
            if (!edtPedidoDestino->Text().isEmpty()) {
                edtPedidoDestino->Clear();
                ckbRealizaTransferencia->SetChecked(false);
            }
            // The panel is shown for a withdrawal even when the company does not demand a
            // reception; its edit and search button then stay disabled.
            pnlRecepcaoFisica->SetVisible(true);
            edtRecepcaoFisica->SetEnabled(vExigeRecepcaoFisicaDesistencia);
            spBtnPesquisaRecepFisica->SetEnabled(vExigeRecepcaoFisicaDesistencia);
        } else {
            if (!edtRecepcaoFisica->Text().isEmpty()) edtRecepcaoFisica->Clear();
            edtPedidoDestino->SetEnabled(true);
            spBtnPesquisaPedidoDestino->SetEnabled(true);
        }
        return;
    }
    // Past the one-document return the count is at least 2, since vExistePedidoItensLeitor was
    // required above, so this is true here. With 3 documents, a withdrawal and both parameters
    // off, the grid stays hidden; with a new invoicing it is asked for whatever the parameters
    // say.
    const bool varias = vQtdNfeSelecComLeitor > 1;
    pnlDocumentosItensLeitor->SetVisible(desistencia ? varias && (vExigeRecepcaoFisicaDesistencia || vRecepcaoAutomatica)
                                                     : varias);
    // One value column shows at a time, matching the reason. With automatic reception its column
    // stays visible but can be neither typed in nor searched.
    colRecepcaoFisica->SetVisible(desistencia);
    colRecepcaoFisica->SetReadOnly(vRecepcaoAutomatica);
    colRecepcaoFisica->SetButtonEdit(!vRecepcaoAutomatica);
    colPedidoDestino->SetVisible(!desistencia);
    if (vRecepcaoAutomatica)
        pnlDocumentosItensLeitor->SetVisible(GroupBoxDocumentosLeitor->Visible());
    else if (!vExigeRecepcaoFisicaDesistencia)
        pnlDocumentosItensLeitor->SetVisible(!desistencia && GroupBoxDocumentosLeitor->Visible());
    // The rows carry the values whenever the grid is how they are asked.
    vVariosDocumentosComLeitor = pnlDocumentosItensLeitor->Visible();
}

// The transfer has two mutually exclusive faces: a button with a check box beside the single edit,
// or two columns in the grid. Neither is offered for a withdrawal.
void TF_eDocCancelamento::controlesTransferencia() {
    const bool novo = rdbNovoFaturamento->Checked();
    const bool grade = pnlDocumentosItensLeitor->Visible();
    btnTranferenciaExpedicao->SetVisible(!grade && novo);
    pnlRealizouTransferencia->SetVisible(!grade && novo && vNotaFaturamento && vExistePedidoItensLeitor);
    colTransferenciaExpedicao->SetVisible(grade && novo);
    colBotaoTransferencia->SetVisible(grade && novo);
}

void TF_eDocCancelamento::rdbDesistenciaVendaClick(ui::TObject*) {
    // 4.
    if (!desfazerTransferencias()) {
        // The undo was refused, so the boxes are still on the destination order; the choice goes
        // back to the reason that goes with them and the panels are left alone.
        rdbNovoFaturamento->SetChecked(true);
        return;
    }
    // Comes after the undo on purpose: regrasMotivo disables and clears the destination edit, and
    // desfazerTransferencias takes the single-order path only while that edit is enabled.
    regrasMotivo();
    controlesTransferencia();
}

void TF_eDocCancelamento::rdbNovoFaturamentoClick(ui::TObject*) {
    regrasMotivo();
    controlesTransferencia();
}

// ---- Reception -------------------------------------------------------------------------------------

QString TF_eDocCancelamento::sqlRecepcoes() {
    // The closed normal receptions of the note's outgoing invoice, its order shipped
    // with the reader.
    return QStringLiteral(
               "SELECT R.ID_RECEPCAO_PRODUTO \"Nº Recepção Física\", R.DATA_RECEPCAO \"Data Recepção\""
               " FROM ORBEX_VEN.RECEPCAO_PRODUTO R JOIN ORBEX_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = R.SEQUENCIAL_NOTA_SAIDA"
               " WHERE R.TIPO_RECEPCAO = 'N' AND R.DATA_ENCERRAMENTO IS NOT NULL AND R.CODIGO_EMPRESA = %1"
               " AND EXISTS (SELECT 1 FROM ORBEX_VEN.ITEM_RECEPCAO_PRODUTO IR WHERE IR.ID_RECEPCAO_PRODUTO = R.ID_RECEPCAO_PRODUTO)"
               " AND NS.ID_NOTA_FISCAL = %2"
               " AND EXISTS (SELECT 1 FROM ORBEX_VEN.ITEM_SAIDA_PRODUTO IP"
               " WHERE IP.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA AND IP.MODO_EMBARQUE = 'L')")
        .arg(numero(empresaLinha()), numero(selecao().FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat()));
}

// The number comes from the edit when a single document is asked outside the grid, else from the
// value passed by the grid, else from the row's field. It returns quietly when the reception is
// acceptable and aborts through aviso when it is not.
void TF_eDocCancelamento::ValidarRecepcaoFisica(const QVariant& recepcaoDaLinha) {
    db::DataSet& s = selecao();
    if (!s.Active() || s.IsEmpty()) return;
    const bool grade = pnlDocumentosItensLeitor->Visible();
    double recepcao = 0;
    if (vQtdNfeSelecComLeitor == 1 && !grade && !edtRecepcaoFisica->Text().trimmed().isEmpty())
        recepcao = inteiro(edtRecepcaoFisica->Text());
    else
        recepcao = recepcaoDaLinha.isValid() ? recepcaoDaLinha.toDouble()
                                             : s.FieldByName(QStringLiteral("ID_RECEPCAO_PRODUTO")).AsFloat();
    // No reception informed is not an error at this point, so the field can be left blank; whether
    // one is required is decided on confirmation.
    if (recepcao == 0) return;
    db::Query q(db::Data_Base());
    // The search's own SELECT is wrapped as a subquery, so a typed number is accepted exactly when
    // the search would offer it. The quoted alias in the WHERE must stay equal to the one in
    // sqlRecepcoes.
    q.SQL = {QStringLiteral("SELECT COUNT(*) QUANTIDADE FROM (") + sqlRecepcoes() + QStringLiteral(") X"),
             QStringLiteral(" WHERE \"Nº Recepção Física\" = :ID_RECEPCAO_PRODUTO")};
    q.ParamByName(QStringLiteral("ID_RECEPCAO_PRODUTO")).SetAsFloat(recepcao);
    q.Open();
    if (q.FieldByName(QStringLiteral("QUANTIDADE")).AsInteger() > 0) return;
    if (grade)
        aviso(QStringLiteral("Documento Nº ") + s.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString() +
              QStringLiteral(", não será possível cancelar a Nota porque a Recepção Física informada não foi Encerrado! "
                             "Por favor, verifique!"));
    aviso(QStringLiteral("Não é possível cancelar a Nota porque a Recepção Física informada não foi Encerrado! Por "
                         "favor, verifique!"));
}

void TF_eDocCancelamento::edtRecepcaoFisicaExit(ui::TObject*) { ValidarRecepcaoFisica(); }

void TF_eDocCancelamento::spBtnPesquisaRecepFisicaClick(ui::TObject*) {
    if (edtRecepcaoFisica->CanFocus()) edtRecepcaoFisica->SetFocus();
    const QVariant escolhido =
        F_PesquisaGlobal5->Open(sqlRecepcoes(), 1, 1, 1, pgWordSearch, QStringLiteral("\"Nº Recepção Física\" DESC"));
    if (escolhido.isNull()) return;
    edtRecepcaoFisica->SetText(numero(escolhido.toDouble()));
    // Runs the exit check directly, so a picked reception is validated at once like a typed one.
    edtRecepcaoFisicaExit(edtRecepcaoFisica);
}

// ---- Destination order -------------------------------------------------------------------------

QString TF_eDocCancelamento::sqlPedidosDestino() {
    // Offers the current company's orders in situation 'A' that belong to a ROMANEIO and have no
    // lot recorded on their items. The inner join is what drops orders without a ROMANEIO.
    return QStringLiteral(
               "SELECT P.SEQUENCIAL_PEDIDO \"Nº Pedido Destino\", C.RAZAO_SOCIAL \"Cliente\", E.NOME_FANTASIA \"Nome Fantasia\","
               " P.DATA_EMISSAO \"Data Emissao\" FROM ORBEX_VEN.PEDIDO P"
               " JOIN ORBEX_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO"
               " LEFT JOIN ORBEX_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE"
               " LEFT JOIN ORBEX_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE"
               " WHERE P.CODIGO_EMPRESA = %1 AND P.SITUACAO = 'A'"
               " AND NOT EXISTS (SELECT 1 FROM ORBEX_VEN.ITEM_PEDIDO I JOIN ORBEX_VEN.ITEM_PEDIDO_LOTE L"
               " ON L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO)")
        .arg(numero(empresaLinha()));
}

// Refuses a destination by aborting, while an order of 0 passes unchecked. An edit in use wins
// over the passed value, and that wins over the row's field.
void TF_eDocCancelamento::ValidaPedidoDestino(const QVariant& destinoDaLinha) {
    db::DataSet& s = selecao();
    if (!s.Active() || s.IsEmpty()) return;
    const bool grade = pnlDocumentosItensLeitor->Visible();
    double pedido = 0;
    if (!grade && !edtPedidoDestino->Text().trimmed().isEmpty())
        pedido = inteiro(edtPedidoDestino->Text());
    else
        pedido = destinoDaLinha.isValid() ? destinoDaLinha.toDouble()
                                          : s.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO_DESTINO")).AsFloat();
    if (pedido == 0) return;
    // A destination already transferred to is not checked again: it now holds the moved boxes, and
    // the test for shipment on the order would refuse it because of them.
    if (rdbNovoFaturamento->Visible() && rdbNovoFaturamento->Checked() &&
        ((pnlRealizouTransferencia->Visible() && ckbRealizaTransferencia->Checked()) ||
         (grade && s.FieldByName(QStringLiteral("FINALIZADA_TRANFERENCIA_PEDIDO")).AsInteger() > 0)))
        return;
    db::Query q(db::Data_Base());
    q.SQL = {
        QStringLiteral("SELECT NVL(R.EXPEDIDO, 0) EXPEDIDO,"),
        QStringLiteral("       (SELECT COUNT(*) FROM ORBEX_VEN.PEDIDO O JOIN ORBEX_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = O.SEQUENCIAL_PEDIDO"),
        QStringLiteral("          JOIN ORBEX_VEN.ITEM_PEDIDO_LOTE L ON L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO"),
        QStringLiteral("         WHERE O.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO AND O.SEQUENCIAL_PEDIDO <> P.SEQUENCIAL_PEDIDO) EXPEDIDO_OUTROS,"),
        QStringLiteral("       (SELECT COUNT(*) FROM ORBEX_VEN.ITEM_PEDIDO I"),
        QStringLiteral("          JOIN ORBEX_VEN.ITEM_PEDIDO_LOTE L ON L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO"),
        QStringLiteral("         WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) EXPEDIDO_PEDIDO_ATUAL,"),
        QStringLiteral("       (SELECT COUNT(*) FROM ORBEX_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"),
        QStringLiteral("           AND EXISTS (SELECT 1 FROM ORBEX_VEN.GRUPO_PRODUTO G WHERE G.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"),
        QStringLiteral("                          OR G.PRODUTO_SUBSTITUIDO = I.SEQUENCIAL_PRODUTO)) SIMILARES,"),
        QStringLiteral("       (SELECT COUNT(*) FROM ORBEX_VEN.ITEM_PEDIDO I JOIN ORBEX_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"),
        QStringLiteral("         WHERE I.SEQUENCIAL_ITEM_PEDIDO = (SELECT MIN(I2.SEQUENCIAL_ITEM_PEDIDO) FROM ORBEX_VEN.ITEM_PEDIDO I2"),
        QStringLiteral("                                            WHERE I2.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO)"),
        QStringLiteral("           AND (NVL(PR.ROMANEIO_COMPOSICAO, 0) = 1 OR ORBEX_MAT.COMPOSICAO_VIRTUAL(PR.CODIGO_MATERIAL) = 1)) COMPOSICAO"),
        QStringLiteral("  FROM ORBEX_VEN.PEDIDO P JOIN ORBEX_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO"),
        QStringLiteral(" WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA AND P.SITUACAO = 'A'"),
    };
    // The company is part of the filter, so an order of another company gives no row and gets the
    // same refusal as one that does not exist.
    q.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(pedido);
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(empresaLinha());
    q.Open();
    // 6.1
    if (q.IsEmpty())
        aviso(QStringLiteral("Não é possível cancelar a Nota porque o Pedido informado não é valido, não possui Romaneio "
                             "ou não está na situação de Aprovado! Por favor, verifique!"));
    // Empties the refused destination where it is kept. A value passed in by the grid is not
    // stored in the row yet, so there is nothing to clear and the abort alone keeps it out; the
    // row is zeroed only when the number was read from it.
    const auto limpa = [&] {
        if (edtPedidoDestino->Visible() && edtPedidoDestino->CanFocus() && !edtPedidoDestino->Text().isEmpty()) {
            edtPedidoDestino->Clear();
            ckbRealizaTransferencia->SetChecked(false);
        } else if (grade && !destinoDaLinha.isValid()) {
            if (s.State() == db::DataSetState::Browse) s.Edit();
            s.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO_DESTINO")).SetAsInteger(0);
            s.Post();
        }
    };
    // The two refusals below need this flag as well as recorded lots. Lots on another order of the
    // same ROMANEIO trigger the first, lots on this very order the second; with EXPEDIDO 0 or null
    // neither applies.
    const bool expedido = q.FieldByName(QStringLiteral("EXPEDIDO")).AsInteger() == 1;
    // 6.2 and 6.3
    if (expedido && q.FieldByName(QStringLiteral("EXPEDIDO_OUTROS")).AsInteger() > 0) {
        // Cleared first, because aviso throws and nothing after it would run.
        limpa();
        aviso(QStringLiteral("Não é possível cancelar a Nota porque o Pedido informado possui Romaneio Expedido! Por "
                             "favor, verifique!"));
    }
    if (expedido && q.FieldByName(QStringLiteral("EXPEDIDO_PEDIDO_ATUAL")).AsInteger() > 0) {
        limpa();
        aviso(QStringLiteral("Não é possível cancelar a Nota porque o Pedido informado possui expedição! Por favor, "
                             "verifique!"));
    }
    // 6.4 and 6.5
    const QString manual = QStringLiteral(
        "O Pedido de Destino informado possui itens de Composição ou Similares e será obrigado a fazer a transferência "
        "de produtos Expedidos manualmente!");
    // SIMILARES counts items whose product appears in GRUPO_PRODUTO, either as the product or as
    // the one substituted. COMPOSICAO looks only at the order's item with the lowest number, so it
    // is 0 or 1. Both abort without calling limpa, so the informed order stays in the field.
    if (q.FieldByName(QStringLiteral("SIMILARES")).AsInteger() > 0) aviso(manual + QStringLiteral(" "));
    if (q.FieldByName(QStringLiteral("COMPOSICAO")).AsInteger() > 0) aviso(manual);
}

// Answers false instead of aborting, so that edtPedidoDestinoExit can put the former order back.
// The lot count is skipped when the destination has not changed: with origin 100, destination 200
// and former destination 200 no query runs, since 200 may hold lots from its own transfer.
bool TF_eDocCancelamento::ValidaPedido(double vOrigem, double vDestino, double vOldDestino) {
    if (vDestino == vOrigem) {
        ui::MessageDlg(QStringLiteral("O Pedido de Destino informado não pode ser o mesmo que o Pedido Origem! "),
                       ui::MsgDlgType::Warning, ui::mbOK);
        return false;
    }
    if (vDestino != vOldDestino) {
        db::Query q(db::Data_Base());
        q.SQL = {QStringLiteral("SELECT COUNT(*) FROM ORBEX_VEN.ITEM_PEDIDO I"),
                 QStringLiteral("  JOIN ORBEX_VEN.ITEM_PEDIDO_LOTE L ON L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO"),
                 QStringLiteral(" WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO")};
        q.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(vDestino);
        q.Open();
        if (q.Fields(0).AsInteger() > 0) {
            ui::MessageDlg(QStringLiteral("Não é possível cancelar a Nota porque o Pedido informado já esta expedido! Por "
                                          "favor, verifique!"),
                           ui::MsgDlgType::Warning, ui::mbOK);
            return false;
        }
    }
    return true;
}

void TF_eDocCancelamento::edtPedidoDestinoExit(ui::TObject*) {
    // 7.
    ValidaPedidoDestino();
    // Reached only if the check above did not abort. Say the former order is 200. Typing 300 and
    // having it refused puts 200 back and nothing is undone. If 300 is accepted, or the edit is
    // emptied, the move to 200 is undone first.
    newPedido = inteiro(edtPedidoDestino->Text());
    const auto mostra = [this](double pedido) { edtPedidoDestino->SetText(pedido > 0 ? numero(pedido) : QString()); };
    if (newPedido > 0 && !ValidaPedido(pedidoOrigemLinha(), newPedido, oldPedido)) {
        newPedido = oldPedido;
        mostra(oldPedido);
    }
    if (oldPedido > 0 && oldPedido != newPedido) {
        // The undo works on vPedidoDestino, still the order of the last transfer because the edit
        // has not been read into it again. Calling lerMotivo before this point would aim the undo
        // at the new order.
        if (!desfazerTransferencias()) {
            mostra(oldPedido);
            newPedido = oldPedido;
        } else {
            // The boxes are back on the note's order: the new destination is not transferred.
            ckbRealizaTransferencia->SetChecked(false);
        }
    }
    oldPedido = newPedido;
}

void TF_eDocCancelamento::spBtnPesquisaPedidoDestinoClick(ui::TObject*) {
    if (edtPedidoDestino->CanFocus()) edtPedidoDestino->SetFocus();
    const QVariant escolhido =
        F_PesquisaGlobal5->Open(sqlPedidosDestino(), 1, 1, 1, pgWordSearch, QStringLiteral("\"Nº Pedido Destino\" DESC"));
    if (escolhido.isNull()) return;
    edtPedidoDestino->SetText(numero(escolhido.toDouble()));
    // Goes through the exit handler so that a picked order is checked and replaces the former one,
    // undo included, just as when it is typed.
    edtPedidoDestinoExit(edtPedidoDestino);
}

// ---- Transfer and its undo ------------------------------------------------------------------------

bool TF_eDocCancelamento::transfere(double origem, double destino) {
    auto* form = ui::Create<TF_ExportacaoProdutosExpedidos>(this);
    bool finalizada = false;
    try {
        form->SetarPedidoOrigemDestino(origem, destino);
        finalizada = form->vFinalizadaTransferencia;
    } catch (...) {
        form->Free();
        throw;
    }
    form->Free();
    return finalizada;
}

// False means the move still stands; callers must then keep the destination, the reason or the
// window as it was.
bool TF_eDocCancelamento::desfaz(double origem, double destino) {
    auto* form = ui::Create<TF_ExportacaoProdutosExpedidos>(this);
    bool desfeita = false;
    try {
        desfeita = form->DesfazerTransferenciaPedidoOrigemDestino(origem, destino);
    } catch (...) {
        form->Free();
        throw;
    }
    form->Free();
    return desfeita;
}

void TF_eDocCancelamento::btnTranferenciaExpedicaoClick(ui::TObject*) {
    // 8.
    lerMotivo();
    // vPedidoDestino was just read from the edit by lerMotivo and is 0 when the edit is blank or
    // the reason is a withdrawal, so the click then does nothing.
    if (vPedidoDestino <= 0 || !selecao().Active()) return;
    const bool finalizada = transfere(pedidoOrigemLinha(), vPedidoDestino);
    ckbRealizaTransferencia->SetChecked(finalizada);
    // Recorded even when the transfer did not finish, so that leaving the edit with another order
    // triggers the undo of this one.
    oldPedido = vPedidoDestino;
    if (finalizada)
        ui::MessageDlg(QStringLiteral("Transferência Concluída"), ui::MsgDlgType::Information, ui::mbOK);
    else
        ui::MessageDlg(kRestaramItens + QStringLiteral(" \"Transferência Expedição\""), ui::MsgDlgType::Warning, ui::mbOK);
}

void TF_eDocCancelamento::transferirLinha() {
    db::DataSet& s = selecao();
    if (!s.Active() || s.IsEmpty() || !rdbNovoFaturamento->Checked()) return;
    // A pending edit is posted first, so the destination used is the one stored in the row.
    if (s.State() != db::DataSetState::Browse) s.Post();
    const double destino = s.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO_DESTINO")).AsFloat();
    if (destino <= 0) return;
    const bool finalizada = transfere(pedidoOrigemLinha(), destino);
    if (finalizada) ui::MessageDlg(QStringLiteral("Transferência Concluída"), ui::MsgDlgType::Information, ui::mbOK);
    // The flag is written for both outcomes. An unfinished transfer shows no message here; the row
    // stays at 0 and the confirmation refuses until it is 1.
    s.Edit();
    s.FieldByName(QStringLiteral("FINALIZADA_TRANFERENCIA_PEDIDO")).SetAsInteger(finalizada ? 1 : 0);
    s.Post();
}

// True means nothing stands in the way, including when there was nothing to undo. False means an
// undo was refused, and each caller then steps back.
bool TF_eDocCancelamento::desfazerTransferencias() {
    // 9.
    db::DataSet& s = selecao();
    // vConfirma ends it here: once the cancellation has been handed over, the moved boxes must
    // stay on their destination.
    if (!vNotaFaturamento || !s.Active() || vConfirma) return true;
    // Single-order path. It takes the destination last read by lerMotivo, not the edit's present
    // text, so it matches the order the transfer was made to.
    if (edtPedidoDestino->Visible() && edtPedidoDestino->Enabled() && pnlPedidoDestino->Visible() && vPedidoDestino > 0)
        return desfaz(pedidoOrigemLinha(), vPedidoDestino);
    if (!pnlDocumentosItensLeitor->Visible()) return true;
    bool desfeitas = true;
    // Stops at the first refusal. Rows undone before it are already flagged 0, and later rows keep
    // their transfers.
    for (s.First(); !s.Eof() && desfeitas; s.Next()) {
        vPedidoDestino = rdbNovoFaturamento->Checked()
                             ? s.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO_DESTINO")).AsInteger()
                             : 0;
        // Rows without a destination have nothing to give back. This also lets the walk run
        // unfiltered after B_SairClick, since FormShow zeroed the destination in every row.
        if (vPedidoDestino <= 0) continue;
        desfeitas = desfaz(pedidoOrigemLinha(), vPedidoDestino);
        if (desfeitas) {
            s.Edit();
            s.FieldByName(QStringLiteral("FINALIZADA_TRANFERENCIA_PEDIDO")).SetAsInteger(0);
            s.Post();
        }
    }
    return desfeitas;
}

// ---- Leaving -----------------------------------------------------------------------------------

void TF_eDocCancelamento::lerMotivo() {
    // 11.
    const bool desistencia = rdbDesistenciaVenda->Checked();
    // "D" is a withdrawal and "N" a new invoicing. Only the number that belongs to the reason is
    // kept, the other being 0. When the grid is in use, the edits are blank, both numbers are 0
    // and the values stay in the rows.
    vMotivoCancelamento = desistencia ? QStringLiteral("D") : QStringLiteral("N");
    vRecepcaoFisica = desistencia ? inteiro(edtRecepcaoFisica->Text()) : 0;
    vPedidoDestino = rdbNovoFaturamento->Checked() ? inteiro(edtPedidoDestino->Text()) : 0;
}

// Confirms, in a fixed order: justification, required fields, finished transfers, and only then
// the handover. A refusal before the handover leaves the form open with its filter still on, ready
// for correction.
void TF_eDocCancelamento::SpeedButton3Click(ui::TObject*) {
    // 13.1
    if (!validaJustificativa(MemoJustificativaCancelamento->Text())) return;
    db::DataSet& s = selecao();
    const bool grade = pnlDocumentosItensLeitor->Visible();
    const bool desistencia = rdbDesistenciaVenda->Checked();
    const bool novo = rdbNovoFaturamento->Checked();
    if (vNotaFaturamento) {
        // 13.2
        if (!desistencia && !novo) aviso(QStringLiteral("ATENÇÃO! Informe o Motivo do Cancelamento. Por favor verifique!"));
        if (grade && s.Active()) {
            // Posts a value still being edited, so that the walk below counts it.
            if (s.State() != db::DataSetState::Browse) s.Post();
            // The refusal aborts the walk where it stands, so the cursor is left on the document
            // named in the message.
            for (s.First(); !s.Eof(); s.Next()) {
                const QString documento = s.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString();
                if (desistencia && vExigeRecepcaoFisicaDesistencia &&
                    s.FieldByName(QStringLiteral("ID_RECEPCAO_PRODUTO")).AsFloat() <= 0)
                    aviso(QStringLiteral("ATENÇÃO!\rPara o motivo \"Desistência da Venda\" é obrigatório informar uma "
                                         "Recepção Física encerrada para Documento Nº ") +
                          documento + QStringLiteral(",\r e a mesma se encontra sem preenchimento! Por favor, verifique!"));
                if (novo && s.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO_DESTINO")).AsFloat() <= 0)
                    aviso(QStringLiteral("ATENÇÃO!\rPara o motivo \"Novo Faturamento\" é obrigatório informar um Pedido "
                                         "de Destino para Documento Nº ") +
                          documento + QStringLiteral(",\r e o mesmo se encontra sem preenchimento! Por favor, verifique!"));
            }
        } else {
            // A reception is required only when the company demands it and a document has reader
            // items; otherwise a withdrawal passes with the edit blank.
            if (desistencia && vExistePedidoItensLeitor && vExigeRecepcaoFisicaDesistencia &&
                edtRecepcaoFisica->Text().trimmed().isEmpty()) {
                // The focus moves before aviso, which throws.
                if (edtRecepcaoFisica->CanFocus()) edtRecepcaoFisica->SetFocus();
                aviso(QStringLiteral("ATENÇÃO! Para o motivo \"Desistência da Venda\" é obrigatório informar uma Recepção "
                                     "Física encerrada e a mesma se encontra sem preenchimento! Por favor, verifique!"));
            }
            if (novo && edtPedidoDestino->Text().trimmed().isEmpty()) {
                if (edtPedidoDestino->CanFocus()) edtPedidoDestino->SetFocus();
                aviso(QStringLiteral("ATENÇÃO! Para o motivo \"Novo Faturamento\" é obrigatório informar uma Pedido de "
                                     "Destino e o mesmo se encontra sem preenchimento! Por favor, verifique!"));
            }
        }
        // 13.3 The boxes of each note's order went to its destination ("Novo
        // Faturamento" only: a withdrawal moves no boxes).
        bool completa = true;
        // A failure while reading the flags counts as an unfinished transfer, so the cancellation
        // is held back. The refusal is raised after the try block, so this catch cannot swallow
        // it.
        try {
            if (pnlRealizouTransferencia->Visible())
                completa = ckbRealizaTransferencia->Checked();
            else if (grade && novo && s.Active())
                for (s.First(); !s.Eof() && completa; s.Next())
                    completa = s.FieldByName(QStringLiteral("FINALIZADA_TRANFERENCIA_PEDIDO")).AsInteger() == 1;
        } catch (const std::exception&) {
            completa = false;
        }
        if (!completa)
            aviso(QStringLiteral("ATENÇÃO!\r") + kRestaramItens + QStringLiteral(" \"Transferência Expedição."));
    }
    // 13.4
    filtroSelecao(false);
    // Set before the call, which passes it on; the leaving path passes 0 as well.
    imprime = 0;
    lerMotivo();
    // The last argument is what separates this from B_SairClick, which passes false. If the call
    // throws, vConfirma is still false, so closing the form afterwards still returns the moved
    // boxes.
    console_.dadosCancelamento(MemoJustificativaCancelamento->Text(), vMotivoCancelamento, imprime, vRecepcaoFisica,
                               vPedidoDestino, true);
    // Must precede Close: FormClose runs the undo, and without this flag it would send back the
    // boxes of a cancellation just confirmed.
    vConfirma = true;
    Close();
}

void TF_eDocCancelamento::B_SairClick(ui::TObject*) {
    // 14.
    lerMotivo();
    // The console is told of the withdrawal from the dialog too, with the same fields but false at
    // the end. lerMotivo ran just before, so the undo in FormClose works on the destination now in
    // the edit.
    console_.dadosCancelamento(MemoJustificativaCancelamento->Text(), vMotivoCancelamento, 0, vRecepcaoFisica,
                               vPedidoDestino, false);
    filtroSelecao(false);
    Close();
}

// Clicks the button captioned Sair, which is wired to B_SairClick, so this leaves without
// confirming.
void TF_eDocCancelamento::Sair1Click(ui::TObject*) { SpeedButton3->Click(); }

void TF_eDocCancelamento::FormClose(ui::TObject*, ui::TCloseAction& Action) {
    // 15. Boxes moved for a cancellation given up go back first.
    if (!desfazerTransferencias()) {
        // A refused undo keeps the window open, as closing would leave boxes on an order whose
        // cancellation was never confirmed.
        Action = ui::caNone;
        return;
    }
    // Also covers a close that came through neither button, so the console gets its selection back
    // unfiltered.
    filtroSelecao(false);
}
