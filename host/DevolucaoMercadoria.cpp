/*
 * Builds the goods-return form in code, fills it from a returned order and hands its values to a
 * modal wizard. Leaving the order field runs one query for the header and one for the items, and
 * copies the items into the in-memory table behind the grid. The wizard button needs a loaded
 * order number, reopens the company's parameters and only then shows the wizard, which works on
 * this form through the overridden methods. The return id and the finished flag come back through
 * setters that also redraw the status label.
 */
#include "host/DevolucaoMercadoria.h"

#include "platform/data/Errors.h"
#include "platform/ui/Dialogs.h"
#include "src/frame/Rotinas.h"
#include "src/receivables/U_DevolucaoMercadoriaAssistente.h"

namespace {

// casas is the number of decimal places, and 0 marks a code rather than an amount: 12345 then
// shows as 12345. With 2, as for the value of the return, the control keeps its own display
// format.
ui::TNumEdit* numero(QWidget* pai, const QString& nome, int left, int top, int width, int casas) {
    auto* e = new ui::TNumEdit(pai, nome);
    e->SetDecimalPlaces(casas);
    // Codes read as typed, without a thousands separator.
    if (casas == 0) e->SetDisplayFormat(QStringLiteral("0"));
    e->SetBounds(left, top, width, 21);
    return e;
}

// The width goes in as 0, so a label that needs a fixed width has to switch auto-size off and set
// its bounds again, as Lb_Cliente and Lb_Situacao do.
ui::TLabel* rotulo(QWidget* pai, const QString& nome, const QString& caption, int left, int top) {
    auto* l = new ui::TLabel(pai, nome);
    l->SetCaption(caption);
    l->SetBounds(left, top, 0, 13);
    return l;
}

}  // namespace

// The order matters here: table and queries come first, then the controls that use them, then the
// event handlers, and last the status text, which writes to a label that must already exist.
TF_DevolucaoMercadoria::TF_DevolucaoMercadoria(QWidget* owner) : ui::TForm(owner, QStringLiteral("F_DevolucaoMercadoria")) {
    SetCaption(QStringLiteral("Devolução de Produtos"));
    SetPosition(ui::poScreenCenter);
    SetClientSize(760, 520);
    // The latest form built takes over the global pointer; the destructor gives it back only if no
    // other form has taken it since.
    F_DevolucaoMercadoria = this;

    // Text fields get a size of 100 and numbers 0. Ten of these twelve names are copied by name in
    // CarregaPedido, so a rename has to be made in its query and copy list too; QUANTIDADE_CAIXAS
    // and DESCONTO are filled there separately.
    for (const auto& [nome, tipo] : std::initializer_list<std::pair<const char*, db::FieldType>>{
             {"SEQUENCIAL_PRODUTO", db::FieldType::Float},
             {"CODIGO_PRODUTO", db::FieldType::Float},
             {"DESCRICAO_PRODUTO", db::FieldType::String},
             {"TIPO_UNIDADE_MEDIDA", db::FieldType::String},
             {"QUANTIDADE", db::FieldType::Float},
             {"QUANTIDADE_CAIXAS", db::FieldType::Float},
             {"DESCONTO", db::FieldType::Float},
             {"valor_unitario", db::FieldType::Float},
             {"UNIDADE_MEDIDA_FATURAMENTO", db::FieldType::String},
             {"QUANTIDADE_FATURAMENTO", db::FieldType::Float},
             {"VALOR_UNITARIO_FATURAMENTO", db::FieldType::Float},
             {"VALOR_UNITARIO_TABELA", db::FieldType::Float}})
        mtWorkItemPedido.AddFieldDef(QString::fromLatin1(nome), tipo, tipo == db::FieldType::String ? 100 : 0);
    // Comes after the loop because the table is created from the field definitions gathered by
    // then.
    mtWorkItemPedido.CreateDataSet();

    // Only the text is set here. B_AssistenteClick binds CODIGO_EMPRESA and opens the query, since
    // the company isn't known until an order is loaded or typed.
    Q_ParametrosDevolucao.SQL = {
        QStringLiteral("SELECT P.CODIGO_INSTRUCAO_PARCIAL, P.CODIGO_INSTRUCAO_INTEGRAL, P.CODIGO_BONIFICACAO,"),
        QStringLiteral("       P.DEVOLUCAO_OUTRA_VENDA_S_ENVIO, P.CLASSIFICACAO_SEM_ENVIO"),
        QStringLiteral("  FROM ORBEX_FIN.PARAMETROS P WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
    };
    // The titles of an order not yet written off, with the columns the instruction
    // screen lists and completes.
    Q_TitulosDevolucao.SQL = {
        QStringLiteral("SELECT V.SEQUENCIAL_TITULO_RECEBER \"Chave\", V.NUMERO_TITULO \"Numero\", V.CODIGO_EMPRESA \"Codigo Empresa\","),
        QStringLiteral("       V.CODIGO_ESPECIE \"Especie\", V.DESCRICAO_TITULO \"Favorecido\", V.DATA_VENCIMENTO \"Vencimento\", V.VALOR \"Valor\","),
        QStringLiteral("       V.ABATIMENTO, V.NUMERO_TITULO_BANCO,"),
        QStringLiteral("       ORBEX_FIN.PKG_TITULO_RECEBER__VALOR_ABERTO(V.SEQUENCIAL_TITULO_RECEBER) VALOR_ABERTO"),
        QStringLiteral("  FROM ORBEX_FIN.V_TITULO_RECEBER V"),
        QStringLiteral("  JOIN ORBEX_FIN.RELACIONAMENTO_TITULO_RECEBER R ON R.SEQUENCIAL_TITULO_RECEBER = V.SEQUENCIAL_TITULO_RECEBER"),
        QStringLiteral(" WHERE R.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND V.DATA_BAIXA IS NULL"),
    };

    Label_Pedido = rotulo(this, QStringLiteral("Label_Pedido"), QStringLiteral("Pedido devolvido"), 8, 12);
    Edit_Pedido = numero(this, QStringLiteral("Edit_Pedido"), 120, 8, 100, 0);
    Lb_Cliente = rotulo(this, QStringLiteral("Lb_Cliente"), QString(), 230, 12);
    // With auto-size off, a long customer name stays inside the 520 units given below instead of
    // widening the label.
    Lb_Cliente->SetAutoSize(false);
    Lb_Cliente->SetBounds(230, 12, 520, 13);

    // Loading an order fills company, invoice, customer, supplier, value and the grouped mark, but
    // the controls hold the only copy. What the user changes afterwards is what the accessors
    // return.
    Label_Empresa = rotulo(this, QStringLiteral("Label_Empresa"), QStringLiteral("Empresa"), 8, 42);
    Edit_Empresa = numero(this, QStringLiteral("Edit_Empresa"), 120, 38, 60, 0);
    Label_Nota = rotulo(this, QStringLiteral("Label_Nota"), QStringLiteral("Nota de devolução"), 200, 42);
    Edit_Nota = numero(this, QStringLiteral("Edit_Nota"), 320, 38, 100, 0);
    CheckBox_Agrupado = new ui::TCheckBox(this, QStringLiteral("CheckBox_Agrupado"));
    CheckBox_Agrupado->SetCaption(QStringLiteral("Pedido agrupado"));
    CheckBox_Agrupado->SetBounds(440, 40, 140, 17);

    Label_Cliente = rotulo(this, QStringLiteral("Label_Cliente"), QStringLiteral("Cliente"), 8, 72);
    Edit_Cliente = numero(this, QStringLiteral("Edit_Cliente"), 120, 68, 80, 0);
    Label_Fornecedor = rotulo(this, QStringLiteral("Label_Fornecedor"), QStringLiteral("Como fornecedor"), 200, 72);
    Edit_Fornecedor = numero(this, QStringLiteral("Edit_Fornecedor"), 320, 68, 80, 0);
    Label_Valor = rotulo(this, QStringLiteral("Label_Valor"), QStringLiteral("Valor da devolução"), 440, 72);
    Edit_Valor = numero(this, QStringLiteral("Edit_Valor"), 560, 68, 110, 2);

    Label_Placa = rotulo(this, QStringLiteral("Label_Placa"), QStringLiteral("Placa"), 8, 102);
    Edit_Placa = new ui::TEdit(this, QStringLiteral("Edit_Placa"));
    Edit_Placa->SetBounds(120, 98, 80, 21);
    Label_Lacre = rotulo(this, QStringLiteral("Label_Lacre"), QStringLiteral("Lacre"), 200, 102);
    Edit_Lacre = new ui::TEdit(this, QStringLiteral("Edit_Lacre"));
    Edit_Lacre->SetBounds(320, 98, 100, 21);
    Label_Transportadora = rotulo(this, QStringLiteral("Label_Transportadora"), QStringLiteral("Transportadora"), 440, 102);
    Edit_Transportadora = numero(this, QStringLiteral("Edit_Transportadora"), 560, 98, 80, 0);

    // The position in this list is the number TipoDevolucao returns: 0 for "Devolução", 2 for
    // "Instruções", 8 for "Devolução com Abatimento Outra Venda". A new kind belongs at the end,
    // because one put in the middle renumbers those after it for the wizard.
    AdrockRadioGroup1 = new ui::TRadioGroup(this, QStringLiteral("AdrockRadioGroup1"));
    AdrockRadioGroup1->SetCaption(QStringLiteral("Tipo"));
    AdrockRadioGroup1->SetBounds(8, 128, 560, 120);
    AdrockRadioGroup1->SetColumns(2);
    AdrockRadioGroup1->SetItems({QStringLiteral("Devolução"), QStringLiteral("Refaturamento"), QStringLiteral("Instruções"),
                                 QStringLiteral("Bonificação"), QStringLiteral("Retorno de Bonificação"),
                                 QStringLiteral("Devolução Rejeitada"), QStringLiteral("Classificação"),
                                 QStringLiteral("Devolução com Título a Pagar"), QStringLiteral("Devolução com Abatimento Outra Venda")});
    AdrockRadioGroup1->SetItemIndex(0);
    // Here too the position is the value: ParcialIntegral returns 0 for "Parcial" and 1 for
    // "Integral".
    AdrockRadioGroup2 = new ui::TRadioGroup(this, QStringLiteral("AdrockRadioGroup2"));
    AdrockRadioGroup2->SetCaption(QStringLiteral("Devolução"));
    AdrockRadioGroup2->SetBounds(576, 128, 120, 70);
    AdrockRadioGroup2->SetItems({QStringLiteral("Parcial"), QStringLiteral("Integral")});
    AdrockRadioGroup2->SetItemIndex(0);
    CheckBox1 = new ui::TCheckBox(this, QStringLiteral("CheckBox1"));
    CheckBox1->SetCaption(QStringLiteral("Quebra de Peso"));
    CheckBox1->SetBounds(576, 210, 130, 17);

    DBGrid_Itens = new ui::TDBGrid(this, QStringLiteral("DBGrid_Itens"));
    DBGrid_Itens->SetBounds(8, 256, 744, 210);
    // The grid edits mtWorkItemPedido directly, the same table Q_WorkItemPedido gives the wizard.
    // Product, description and unit are read-only; quantity, boxes, discount and unit price aren't
    // marked so.
    DBGrid_Itens->SetDataSource(&DS_WorkItemPedido);
    DBGrid_Itens->AddColumn(QStringLiteral("CODIGO_PRODUTO"), QStringLiteral("Produto"), 70)->SetReadOnly(true);
    DBGrid_Itens->AddColumn(QStringLiteral("DESCRICAO_PRODUTO"), QStringLiteral("Descrição"), 260)->SetReadOnly(true);
    DBGrid_Itens->AddColumn(QStringLiteral("TIPO_UNIDADE_MEDIDA"), QStringLiteral("Un."), 40)->SetReadOnly(true);
    DBGrid_Itens->AddColumn(QStringLiteral("QUANTIDADE"), QStringLiteral("Quantidade"), 90)->SetDisplayFormat(QStringLiteral(",0.000"));
    DBGrid_Itens->AddColumn(QStringLiteral("QUANTIDADE_CAIXAS"), QStringLiteral("Caixas"), 70);
    DBGrid_Itens->AddColumn(QStringLiteral("DESCONTO"), QStringLiteral("Desconto"), 90)->SetDisplayFormat(QStringLiteral(",0.00"));
    DBGrid_Itens->AddColumn(QStringLiteral("valor_unitario"), QStringLiteral("Valor unitário"), 90)->SetDisplayFormat(QStringLiteral(",0.0000"));

    B_RemoveItem = new ui::TButton(this, QStringLiteral("B_RemoveItem"));
    B_RemoveItem->SetCaption(QStringLiteral("&Remover Item"));
    B_RemoveItem->SetBounds(8, 478, 120, 25);
    B_Assistente = new ui::TButton(this, QStringLiteral("B_Assistente"));
    B_Assistente->SetCaption(QStringLiteral("&Assistente"));
    B_Assistente->SetBounds(136, 478, 120, 25);
    B_Sair = new ui::TButton(this, QStringLiteral("B_Sair"));
    B_Sair->SetCaption(QStringLiteral("&Sair"));
    B_Sair->SetBounds(652, 478, 100, 25);
    Lb_Situacao = rotulo(this, QStringLiteral("Lb_Situacao"), QString(), 270, 484);
    Lb_Situacao->SetAutoSize(false);
    Lb_Situacao->SetBounds(270, 484, 370, 13);

    Edit_Pedido->OnExit = [this](ui::TObject* s) { Edit_PedidoExit(s); };
    B_RemoveItem->OnClick = [this](ui::TObject* s) { B_RemoveItemClick(s); };
    B_Assistente->OnClick = [this](ui::TObject* s) { B_AssistenteClick(s); };
    B_Sair->OnClick = [this](ui::TObject*) { Close(); };
    // At this point the id is 0 and the flag is false, so the label starts as "Devolução não
    // registrada".
    MostraSituacao();
}

TF_DevolucaoMercadoria::~TF_DevolucaoMercadoria() {
    // Without the comparison, destroying an older form would also clear the pointer to a newer
    // one.
    if (F_DevolucaoMercadoria == this) F_DevolucaoMercadoria = nullptr;
}

// Zero counts as nothing typed and leaves the form as it is. Any other number is loaded on each
// exit, which replaces the rows in the grid and sets the return id back to 0.
void TF_DevolucaoMercadoria::Edit_PedidoExit(ui::TObject*) {
    const double pedido = Edit_Pedido->Value();
    if (pedido == 0) return;
    if (!CarregaPedido(pedido)) {
        ui::MessageDlg(QStringLiteral("Pedido não encontrado!"), ui::MsgDlgType::Information, ui::mbOK);
        // Runs after the message, so the user already knows the reason when the event is
        // abandoned.
        db::Abort();
    }
}

// The header is read before any control changes, so a false result leaves the order shown before
// untouched. After that the steps are header fields, items, total and status.
bool TF_DevolucaoMercadoria::CarregaPedido(double pedido) {
    db::Query cabecalho(db::Data_Base());
    // MAX makes each subquery give a single row when several match: with invoices 501 and 730 for
    // the order, 730 is used. The left join keeps an order whose customer record is missing, so
    // that case isn't taken for an unknown order.
    cabecalho.SQL = {
        QStringLiteral("SELECT P.CODIGO_EMPRESA, P.CODIGO_CLIENTE, C.RAZAO_SOCIAL,"),
        QStringLiteral("       (SELECT MAX(F.CODIGO_FORNECEDOR) FROM ORBEX_MAT.FORNECEDOR F WHERE F.CGC = C.CGC) CODIGO_FORNECEDOR,"),
        QStringLiteral("       (SELECT MAX(N.SEQUENCIAL_NOTA_SAIDA) FROM ORBEX_MAT.NOTA_SAIDA N WHERE N.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) NOTA,"),
        QStringLiteral("       (SELECT COUNT(*) FROM ORBEX_VEN.ITEM_DISTRIBUICAO_PEDIDO D WHERE D.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) AGRUPADO"),
        QStringLiteral("  FROM ORBEX_VEN.PEDIDO P LEFT JOIN ORBEX_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE"),
        QStringLiteral(" WHERE P.SEQUENCIAL_PEDIDO = :PEDIDO"),
    };
    cabecalho.ParamByName(QStringLiteral("PEDIDO")).SetAsFloat(pedido);
    cabecalho.Open();
    if (cabecalho.IsEmpty()) return false;
    // Written back for callers other than the exit event, so that PedidoDevolvido agrees with the
    // rows loaded below.
    Edit_Pedido->SetValue(pedido);
    Edit_Empresa->SetValue(cabecalho.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat());
    Edit_Cliente->SetValue(cabecalho.FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsFloat());
    Lb_Cliente->SetCaption(cabecalho.FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString());
    Edit_Fornecedor->SetValue(cabecalho.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).AsFloat());
    Edit_Nota->SetValue(cabecalho.FieldByName(QStringLiteral("NOTA")).AsFloat());
    // One distribution row is enough to mark the order as grouped; PedidoAgrupado later turns the
    // mark into 1 or 0.
    CheckBox_Agrupado->SetChecked(cabecalho.FieldByName(QStringLiteral("AGRUPADO")).AsInteger() > 0);

    db::Query itens(db::Data_Base());
    // The quantity offered is what is still to be returned: 10 sold with 4 already returned gives
    // 6, and a null returned quantity counts as 0. An item returned in full still comes, with 0. A
    // null unit becomes 'P'.
    itens.SQL = {
        QStringLiteral("SELECT I.SEQUENCIAL_PRODUTO, PR.CODIGO_PRODUTO, PR.DESCRICAO_PRODUTO, NVL(I.TIPO_UNIDADE_MEDIDA, 'P') TIPO_UNIDADE_MEDIDA,"),
        QStringLiteral("       I.QUANTIDADE - NVL(I.QUANTIDADE_DEVOLVIDA, 0) QUANTIDADE, I.VALOR_UNITARIO, I.UNIDADE_MEDIDA_FATURAMENTO,"),
        QStringLiteral("       I.QUANTIDADE_FATURAMENTO, I.VALOR_UNITARIO_FATURAMENTO, I.VALOR_UNITARIO_TABELA"),
        QStringLiteral("  FROM ORBEX_VEN.ITEM_PEDIDO I JOIN ORBEX_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"),
        QStringLiteral(" WHERE I.SEQUENCIAL_PEDIDO = :PEDIDO ORDER BY PR.CODIGO_PRODUTO"),
    };
    itens.ParamByName(QStringLiteral("PEDIDO")).SetAsFloat(pedido);
    itens.Open();
    // Rows of the order shown before would otherwise stay ahead of the new ones.
    mtWorkItemPedido.EmptyDataSet();
    // The value of the whole items, in cents, as a first value of the return.
    qint64 valor = 0;
    for (; !itens.Eof(); itens.Next()) {
        mtWorkItemPedido.Append();
        // Source and target share the names, so one list serves both. The query's column is
        // VALOR_UNITARIO while the table's field is valor_unitario, so the copy depends on a
        // lookup that ignores case.
        for (const char* c : {"SEQUENCIAL_PRODUTO", "CODIGO_PRODUTO", "DESCRICAO_PRODUTO", "TIPO_UNIDADE_MEDIDA", "QUANTIDADE", "valor_unitario",
                              "UNIDADE_MEDIDA_FATURAMENTO", "QUANTIDADE_FATURAMENTO", "VALOR_UNITARIO_FATURAMENTO", "VALOR_UNITARIO_TABELA"})
            mtWorkItemPedido.FieldByName(QString::fromLatin1(c)).SetValue(itens.FieldByName(QString::fromLatin1(c)).Value());
        // Boxes start with the same number as the remaining quantity, with no conversion between
        // them; the user corrects them in the grid.
        mtWorkItemPedido.FieldByName(QStringLiteral("QUANTIDADE_CAIXAS")).SetAsFloat(itens.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat());
        mtWorkItemPedido.FieldByName(QStringLiteral("DESCONTO")).SetAsFloat(0);
        mtWorkItemPedido.Post();
        // Each item becomes whole cents before it is added, which keeps fractions of a cent from
        // building up in the sum. For 3 at 1.25 and 2 at 10.10 it adds 375 and 2020, and 2395 is
        // shown as 23.95.
        valor += Centavos(itens.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat() * itens.FieldByName(QStringLiteral("VALOR_UNITARIO")).AsFloat());
    }
    // Appending leaves the table on its last row; the grid and RemoveItemDevolvido work from the
    // current one.
    mtWorkItemPedido.First();
    Edit_Valor->SetValue(CentavosValor(valor));
    // A newly loaded order has no registered return yet. The field is set directly because the
    // status is redrawn just below.
    idDevolucao_ = 0;
    MostraSituacao();
    return true;
}

void TF_DevolucaoMercadoria::B_RemoveItemClick(ui::TObject*) { RemoveItemDevolvido(); }

// Shared by the button and the wizard. It deletes the current row of the in-memory table, leaving
// the order in the database alone, and does nothing when the table is closed or empty.
void TF_DevolucaoMercadoria::RemoveItemDevolvido() {
    if (mtWorkItemPedido.Active() && !mtWorkItemPedido.IsEmpty()) mtWorkItemPedido.Delete();
}

void TF_DevolucaoMercadoria::B_AssistenteClick(ui::TObject*) {
    if (PedidoDevolvido() == 0) {
        ui::MessageDlg(QStringLiteral("Informe o pedido devolvido!"), ui::MsgDlgType::Information, ui::mbOK);
        return;
    }
    // Closed and opened again on each start, so that the parameters belong to the company now in
    // the box and not to that of an earlier run.
    Q_ParametrosDevolucao.Close();
    Q_ParametrosDevolucao.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(Empresa());
    Q_ParametrosDevolucao.Open();
    auto* assistente = ui::Create<TF_DevolucaoMercadoriaAssistente>(this);
    // Set before ShowModal, so that code running inside the wizard can already find it through the
    // global.
    F_DevolucaoMercadoriaAssistente = assistente;
    try {
        assistente->ShowModal();
    } catch (...) {
        // An exception from the wizard takes the same steps as a normal end, free and redraw, and
        // then goes on to the caller unchanged.
        assistente->Free();
        MostraSituacao();
        throw;
    }
    assistente->Free();
    MostraSituacao();
}

// Redraws at once, so the label shows the new id while the wizard is still open.
void TF_DevolucaoMercadoria::SetIdDevolucao(double id) {
    idDevolucao_ = id;
    MostraSituacao();
}

void TF_DevolucaoMercadoria::SetConcluido(bool concluido) {
    concluido_ = concluido;
    MostraSituacao();
}

// The id is kept as a double and cast to an integer for display, so 1234.0 reads "Devolução 1234".
// The finished text is added on its own condition and gives, for example, "Devolução 1234 -
// assistente concluído".
void TF_DevolucaoMercadoria::MostraSituacao() {
    QString texto = idDevolucao_ != 0 ? QStringLiteral("Devolução %1").arg(static_cast<qlonglong>(idDevolucao_)) : QStringLiteral("Devolução não registrada");
    texto += concluido_ ? QStringLiteral(" - assistente concluído") : QString();
    Lb_Situacao->SetCaption(texto);
}

// These accessors read the controls at the moment of the call and cache nothing, so two calls can
// differ if the user or the wizard changed the form in between.
int TF_DevolucaoMercadoria::TipoDevolucao() const { return AdrockRadioGroup1->ItemIndex(); }
int TF_DevolucaoMercadoria::ParcialIntegral() const { return AdrockRadioGroup2->ItemIndex(); }
bool TF_DevolucaoMercadoria::QuebraPeso() const { return CheckBox1->Checked(); }
QVariant TF_DevolucaoMercadoria::Empresa() const { return Edit_Empresa->Value(); }
double TF_DevolucaoMercadoria::PedidoDevolvido() const { return Edit_Pedido->Value(); }
double TF_DevolucaoMercadoria::NotaDevolucao() const { return Edit_Nota->Value(); }
int TF_DevolucaoMercadoria::PedidoAgrupado() const { return CheckBox_Agrupado->Checked() ? 1 : 0; }
double TF_DevolucaoMercadoria::Cliente() const { return Edit_Cliente->Value(); }
double TF_DevolucaoMercadoria::ClienteFornecedor() const { return Edit_Fornecedor->Value(); }
double TF_DevolucaoMercadoria::ValorDevolucao() const { return Edit_Valor->Value(); }
QString TF_DevolucaoMercadoria::Placa() const { return Edit_Placa->Text().trimmed(); }
QString TF_DevolucaoMercadoria::Lacre() const { return Edit_Lacre->Text().trimmed(); }
// A carrier code of 0 becomes an invalid QVariant, so that "no carrier" can be told from a real
// code.
QVariant TF_DevolucaoMercadoria::Transportadora() const {
    return Edit_Transportadora->Value() != 0 ? QVariant(Edit_Transportadora->Value()) : QVariant();
}
