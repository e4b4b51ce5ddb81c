/*
 * Runs the entry of the order that re-bills returned goods. The order's row lives in the query of
 * the rules object; the header controls edit it directly, and the rules store it. A header field
 * is filled by typing or by an F3 search, and both ways end in the same Sai... method, which
 * checks the code and fills what depends on it. Items come from the returned products, are priced
 * as each one is posted and are written at once. FormClose then decides whether the order stays,
 * goes, or gets a shipping list. AtualizaEstadoRegras must run before the rules are used.
 */
#include "src/outgoing/U_DevolucaoDigitacaoPedido.h"

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Transaction.h"
#include "platform/ui/Dialogs.h"

#include <QRegularExpression>

#include <memory>

#include "src/forms/BaseForms.h"
#include "src/forms/C_PesquisaGlobal.h"
#include "src/forms/C_PesquisaGlobal2.h"
#include "src/outgoing/NotaAvulsaCalculo.h"
#include "src/frame/U_ORBEX.h"
#include "src/outgoing/PedidoDevolucao.h"

// Points to the most recently built screen, or null. The constructor sets it, and both the destroy
// event and the destructor clear it.
TF_DevolucaoDigitacaoPedido* F_DevolucaoDigitacaoPedido = nullptr;

namespace {

// Captions with accents must pass through UTF-8. The shorter QStringLiteral and fromLatin1 forms
// below are used for field and control names, which are plain ASCII.
QString s(const char* texto) { return QString::fromUtf8(texto); }

}  // namespace

TF_DevolucaoDigitacaoPedido::TF_DevolucaoDigitacaoPedido(outgoing::RegrasPedidoDevolucao& regras,
                                                         DevolucaoEmAndamento devolucao, QWidget* owner)
    : TF_DetailGrid2(owner, QStringLiteral("F_DevolucaoDigitacaoPedido")),
      DS_Pedido(&regras.Q_Pedido()),
      Q_Cliente(db::Data_Base()),
      Q_Credito_Cliente(db::Data_Base()),
      Q_VerificaPermissao(db::Data_Base()),
      Q_Item_Pedido(db::Data_Base()),
      UPD_Item_Pedido(db::Data_Base()),
      Q_Peso(db::Data_Base()),
      Q_Composicao(db::Data_Base()),
      Q_PPL_TABELA_PRECO(db::Data_Base()),
      Q_TipoComissao(db::Data_Base()),
      regras_(regras),
      devolucao_(std::move(devolucao)) {
    // The rules object is held by reference and its query feeds DS_Pedido, so it has to outlive
    // this screen. The data of the return is moved in and belongs to the screen.
    F_DevolucaoDigitacaoPedido = this;
    SetCaption(s("Digitação Pedido"));
    SetClientSize(800, 600);

    auto* cabecalho = new ui::TPanel(this, QStringLiteral("Panel_Cabecalho"));
    Panel_Cabecalho = cabecalho;
    cabecalho->SetAlign(ui::alTop);
    cabecalho->SetHeight(262);
    cabecalho->SetCaption({});
    QWidget* w = cabecalho->ClientWidget();

    // A row: label, code edit, search button, description.
    const auto linha = [](QWidget* pai, const QString& nome, const QString& rotulo, const QString& campo, int left, int top,
                          int largura, const QString& campoDescricao, int larguraDescricao, ui::TDBEdit*& edit,
                          ui::TSpeedButton*& botao, ui::TDBText*& descricao, const QString& nomeBotao) {
        // All positions follow from left and largura. With left 8 and width 80 the edit starts at
        // 118, the search button at 200 and the description at 228. The three controls go back
        // through the reference parameters straight into the members.
        forms::CriaRotulo(pai, QStringLiteral("Label_") + nome, rotulo, left, top + 3);
        edit = forms::CriaDBEdit(pai, QStringLiteral("DBEdit_") + nome, campo, left + 110, top, largura);
        botao = forms::CriaBotaoPesquisa(pai, nomeBotao, left + 112 + largura, top);
        descricao = forms::CriaDBTexto(pai, QStringLiteral("DBText_") + nome, campoDescricao, left + 140 + largura, top + 3,
                                       larguraDescricao);
    };

    // This row is written out but keeps the same grid as the others: with a width of 60 the button
    // falls at 8 + 112 + 60 = 180 and the description at 208.
    Label_Empresa = forms::CriaRotulo(w, QStringLiteral("Label_Empresa"), QStringLiteral("Empresa"), 8, 11);
    DBEdit_Empresa = forms::CriaDBEdit(w, QStringLiteral("DBEdit_Empresa"), QStringLiteral("CODIGO_EMPRESA"), 118, 8, 60);
    SpeedButton1 = forms::CriaBotaoPesquisa(w, QStringLiteral("SpeedButton1"), 180, 8);
    DBText_RazaoSocial = forms::CriaDBTexto(w, QStringLiteral("DBText_RazaoSocial"), QStringLiteral("RAZAO_SOCIAL"), 208, 11, 300);
    Label_Pedido = forms::CriaRotulo(w, QStringLiteral("Label_Pedido"), QStringLiteral("Pedido"), 560, 11);
    DBText_NumeroPedido = forms::CriaDBTexto(w, QStringLiteral("DBText_NumeroPedido"), QStringLiteral("NUMERO_PEDIDO"), 610, 6, 170);
    DBText_NumeroPedido->SetFontColor(ui::clRed);
    DBText_NumeroPedido->SetFontSize(14);
    DBText_NumeroPedido->SetHeight(24);

    Label_Emissao = forms::CriaRotulo(w, QStringLiteral("Label_Emissao"), s("Emissão"), 560, 39);
    DBText_Emissao = forms::CriaDBTexto(w, QStringLiteral("DBText_Emissao"), QStringLiteral("DATA_EMISSAO"), 610, 39, 90);
    CheckBox_DataEntrega = new ui::TCheckBox(w, QStringLiteral("CheckBox_DataEntrega"));
    CheckBox_DataEntrega->SetBounds(560, 62, 100, 19);
    CheckBox_DataEntrega->SetCaption(QStringLiteral("Data Entrega"));
    DBDateEdit_DataEntrega = forms::CriaDBDateEdit(w, QStringLiteral("DBDateEdit_DataEntrega"), QStringLiteral("DATA_ENTREGA"), 664, 61);

    // The region panel and the sales team panel take the same rectangle. FormShow makes one of
    // them visible according to the company's entry filter, so a change of size has to be made to
    // both.
    Panel_Regiao = new ui::TPanel(w, QStringLiteral("Panel_Regiao"));
    Panel_Regiao->SetBounds(0, 34, 552, 28);
    Panel_Regiao->SetCaption({});
    Panel_Regiao->SetBevelOuter(ui::bvNone);
    linha(Panel_Regiao->ClientWidget(), QStringLiteral("Regiao"), s("Região de Venda"), QStringLiteral("SEQUENCIAL_REGIAO_VENDA"), 8, 2,
          60, QStringLiteral("REGIAO_VENDA"), 300, DBEdit_Regiao, SpeedButton2, DBText_Regiao, QStringLiteral("SpeedButton2"));
    Panel_EquipeVenda = new ui::TPanel(w, QStringLiteral("Panel_EquipeVenda"));
    Panel_EquipeVenda->SetBounds(0, 34, 552, 28);
    Panel_EquipeVenda->SetCaption({});
    Panel_EquipeVenda->SetBevelOuter(ui::bvNone);
    {
        // Controls on this panel are placed relative to it, hence a top of 2 here where the region
        // row also passes 2.
        QWidget* e = Panel_EquipeVenda->ClientWidget();
        forms::CriaRotulo(e, QStringLiteral("Label_EquipeVenda"), QStringLiteral("Equipe de Venda"), 8, 5);
        dbEquipeVenda = forms::CriaDBEdit(e, QStringLiteral("dbEquipeVenda"), QStringLiteral("CODIGO_EQUIPE_VENDA"), 118, 2, 60);
        b_EquipeVenda = forms::CriaBotaoPesquisa(e, QStringLiteral("b_EquipeVenda"), 180, 2);
        DBText_EquipeVenda = forms::CriaDBTexto(e, QStringLiteral("DBText_EquipeVenda"), QStringLiteral("DESCRICAO_EQUIPE_VENDA"), 208, 5, 300);
    }
    Panel_EquipeVenda->SetVisible(false);

    linha(w, QStringLiteral("Representante"), QStringLiteral("Agente"), QStringLiteral("CODIGO_ENTIDADE_REPRESENTANTE"), 8, 64, 80,
          QStringLiteral("NOME_FANTASIA_REPRESENTANTE"), 280, DBEdit_Representante, b_representante, DBText_Representante,
          QStringLiteral("b_representante"));
    linha(w, QStringLiteral("Cliente"), QStringLiteral("Cliente"), QStringLiteral("CODIGO_ENTIDADE_CLIENTE"), 8, 92, 80,
          QStringLiteral("NOME_FANTASIA_CLIENTE"), 280, DBEdit_Cliente, B_Cliente, DBText_Cliente, QStringLiteral("B_Cliente"));
    // The section row has a panel of its own so that label, edit, button and text can appear and
    // vanish together. It shows for clients that have commercial sections.
    Panel_Secao = new ui::TPanel(w, QStringLiteral("Panel_Secao"));
    Panel_Secao->SetBounds(0, 118, 552, 28);
    Panel_Secao->SetCaption({});
    Panel_Secao->SetBevelOuter(ui::bvNone);
    linha(Panel_Secao->ClientWidget(), QStringLiteral("Secao"), s("Seção"), QStringLiteral("ID_SECAO_COMERCIAL"), 8, 2, 80,
          QStringLiteral("DESCRICAO_SECAO_COMERCIAL"), 280, DBEdit_Secao, b_secao, DBText_Secao, QStringLiteral("b_secao"));
    Panel_Secao->SetVisible(false);
    linha(w, QStringLiteral("Categoria"), QStringLiteral("Categoria"), QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"), 8, 148, 80,
          QStringLiteral("DESCRICAO_CATEGORIA"), 280, DBEdit_Categoria, B_Categoria, DBText_Categoria, QStringLiteral("B_Categoria"));
    linha(w, QStringLiteral("TabelaPreco"), s("Tabela de Preço"), QStringLiteral("NUMERO_TABELA"), 8, 176, 80,
          QStringLiteral("DESCRICAO_TABELA_PRECO"), 280, DBEdit_TabelaPreco, B_TabelaPreco, DBText_TabelaPreco,
          QStringLiteral("B_TabelaPreco"));
    linha(w, QStringLiteral("CondicaoPagamento"), s("Condição Pagamento"), QStringLiteral("CODIGO_CONDICAO_PAGAMENTO"), 8, 204, 80,
          QStringLiteral("DESCRICAO_CONDICAO_PAGAMENTO"), 280, DBEdit_CondicaoPagamento, B_CondicaoPagamento,
          DBText_CondicaoPagamento, QStringLiteral("B_CondicaoPagamento"));
    linha(w, QStringLiteral("EspeciePagamento"), s("Espécie Pagamento"), QStringLiteral("ID_ESPECIE_COBRANCA"), 8, 232, 80,
          QStringLiteral("DESCRICAO_ESPECIE_COBRANCA"), 280, DBEdit_EspeciePagamento, B_EspeciePagamento, DBText_EspeciePagamento,
          QStringLiteral("B_EspeciePagamento"));

    // The client's standing is not part of the order's row: these texts follow Q_Credito_Cliente,
    // which AbreCredito reopens when the client changes.
    GroupBox_Credito = new ui::TGroupBox(w, QStringLiteral("GroupBox_Credito"));
    GroupBox_Credito->SetBounds(560, 92, 230, 162);
    GroupBox_Credito->SetCaption(s("Situação do Cliente"));
    {
        QWidget* g = GroupBox_Credito->ClientWidget();
        const auto valor = [g](const char* nome, const char* rotulo, const char* campo, int top) {
            forms::CriaRotulo(g, QStringLiteral("Label_") + QString::fromLatin1(nome), QString::fromUtf8(rotulo), 8, top);
            auto* t = forms::CriaDBTexto(g, QStringLiteral("DBText_") + QString::fromLatin1(nome), QString::fromLatin1(campo), 100, top, 120);
            t->SetAlignment(ui::taRightJustify);
            return t;
        };
        DBText_Situacao = forms::CriaDBTexto(g, QStringLiteral("DBText_Situacao"), QStringLiteral("DESCRICAO"), 8, 20, 212);
        DBText_LimitePedido = valor("LimitePedido", "Limite p/ Pedido", "LIMITE_PEDIDO", 46);
        DBText_LimiteCredito = valor("LimiteCredito", "Limite Crédito", "LIMITE_CREDITO", 70);
        DBText_Debito = valor("Debito", "Débito", "LIMITE_DEBITO", 94);
        DBText_Saldo = valor("Saldo", "Saldo", "SALDO", 118);
        for (ui::TDBText* t : {DBText_Situacao, DBText_LimitePedido, DBText_LimiteCredito, DBText_Debito, DBText_Saldo})
            t->SetDataSource(&DS_Credito_Cliente);
    }

    // The pages take the room left below the header panel.
    PageControl1 = new ui::TPageControl(this, QStringLiteral("PageControl1"));
    PageControl1->SetAlign(ui::alClient);
    TabSheet_Produtos = new ui::TTabSheet(PageControl1, QStringLiteral("TabSheet_Produtos"));
    TabSheet_Produtos->SetCaption(QStringLiteral("&Produtos"));
    TabSheet_Descontos = new ui::TTabSheet(PageControl1, QStringLiteral("TabSheet_Descontos"));
    TabSheet_Descontos->SetCaption(QStringLiteral("Descontos"));
    TabSheet_Observacoes = new ui::TTabSheet(PageControl1, QStringLiteral("TabSheet_Observacoes"));
    TabSheet_Observacoes->SetCaption(s("&Observações"));

    {
        QWidget* p = TabSheet_Produtos->ClientWidget();
        DBGrid1 = new ui::TDBGrid(p, QStringLiteral("DBGrid1"));
        DBGrid1->SetBounds(4, 4, 740, 190);
        DBGrid1->SetDataSource(&DS_Item_Pedido);
        // The order of the columns is relied on elsewhere by number: index 3 (quantity) is
        // selected after the items change, 7 to 9 (the billing columns) are hidden by a company
        // parameter, and the read-only list below names 0, 1, 2, 4 and 6. A column added in the
        // middle shifts all of these.
        DBGrid1->AddColumn(QStringLiteral("CODIGO_PRODUTO"), QStringLiteral("Produto"), 60);
        DBGrid1->AddColumn(QStringLiteral("NOME"), s("Descrição"), 190);
        DBGrid1->AddColumn(QStringLiteral("DATA_VALIDADE"), QStringLiteral("Validade"), 70);
        DBGrid1->AddColumn(QStringLiteral("QUANTIDADE"), QStringLiteral("Quantidade"), 70);
        DBGrid1->AddColumn(QStringLiteral("TIPO_UNIDADE_MEDIDA"), QStringLiteral("Und"), 36);
        DBGrid1->AddColumn(QStringLiteral("VALOR_UNITARIO"), s("Unitário"), 70);
        DBGrid1->AddColumn(QStringLiteral("VALOR_TOTAL"), QStringLiteral("Total"), 80);
        DBGrid1->AddColumn(QStringLiteral("UNIDADE_MEDIDA_FATURAMENTO"), QStringLiteral("Unidade Faturamento"), 60);
        DBGrid1->AddColumn(QStringLiteral("QUANTIDADE_FATURAMENTO"), QStringLiteral("Quantidade Faturamento"), 70);
        DBGrid1->AddColumn(QStringLiteral("VALOR_UNITARIO_FATURAMENTO"), s("Vr. Unitário Faturamento"), 70);
        // Left open for typing are quantity (3), unit value (5) and the billing columns (7 to 9).
        // The unit (4) is closed for free text as well; the grid's key handler sets it from single
        // letters.
        for (int i : {0, 1, 2, 4, 6}) DBGrid1->Columns(i)->SetReadOnly(true);
        SpeedButton4 = new ui::TSpeedButton(p, QStringLiteral("SpeedButton4"));
        SpeedButton4->SetBounds(748, 4, 23, 22);
        SpeedButton4->SetCaption(QStringLiteral("X"));
        SpeedButton4->SetHint(QStringLiteral("Exclui Item"));
        b_adiciona = new ui::TButton(p, QStringLiteral("b_adiciona"));
        b_adiciona->SetBounds(4, 200, 110, 25);
        b_adiciona->SetCaption(QStringLiteral("&Adiciona Itens"));
        b_Composicao = new ui::TButton(p, QStringLiteral("b_Composicao"));
        b_Composicao->SetBounds(120, 200, 110, 25);
        b_Composicao->SetCaption(s("&Composição"));
        b_Composicao->SetHint(s("Inclui Produto Composição"));
        // Enabled by b_adicionaClick once the items are on the order, and disabled again when a
        // new order starts.
        b_Composicao->SetEnabled(false);
        b_devolucao = new ui::TButton(p, QStringLiteral("b_devolucao"));
        b_devolucao->SetBounds(236, 200, 110, 25);
        b_devolucao->SetCaption(s("&Devolução"));
        // FormShow shows this button when Historico_Pedido is 1.
        b_devolucao->SetVisible(false);
        forms::CriaRotulo(p, QStringLiteral("Label_ValorTotalPedido"), QStringLiteral("Valor Total Pedido"), 400, 205);
        DBText_ValorTotalPedido = forms::CriaDBTexto(p, QStringLiteral("DBText_ValorTotalPedido"), QStringLiteral("VALOR_TOTAL_GERAL"), 500, 205, 80);
        // The total is a window column of the item query, present in each of its rows. The weight
        // beside it needs a statement of its own, reopened by AbrePeso.
        DBText_ValorTotalPedido->SetDataSource(&DS_Item_Pedido);
        DBText_ValorTotalPedido->SetAlignment(ui::taRightJustify);
        forms::CriaRotulo(p, QStringLiteral("Label_PesoTotalPedido"), QStringLiteral("Peso Total Pedido"), 590, 205);
        DBText_PesoTotalPedido = forms::CriaDBTexto(p, QStringLiteral("DBText_PesoTotalPedido"), QStringLiteral("PESO"), 690, 205, 80);
        DBText_PesoTotalPedido->SetDataSource(&DS_Peso);
        DBText_PesoTotalPedido->SetAlignment(ui::taRightJustify);
    }
    {
        QWidget* p = TabSheet_Descontos->ClientWidget();
        // Label, edit and percent sign are handed back separately because Visualiza_Descontos
        // shows or hides each discount as a group of three.
        const auto desconto = [p](const char* nome, const char* rotulo, const char* campo, int top, ui::TLabel*& label,
                                  ui::TDBNumEdit*& edit, ui::TLabel*& perc) {
            label = forms::CriaRotulo(p, QStringLiteral("Label_Desconto") + QString::fromLatin1(nome), QString::fromUtf8(rotulo), 8, top + 3);
            edit = new ui::TDBNumEdit(p, QStringLiteral("DBEdit_Desconto") + QString::fromLatin1(nome));
            edit->SetBounds(150, top, 80, 21);
            edit->SetDataField(QString::fromLatin1(campo));
            perc = forms::CriaRotulo(p, QStringLiteral("Label_Perc") + QString::fromLatin1(nome), QStringLiteral("%"), 236, top + 3);
        };
        desconto("Promocional", "Desconto Promocional", "DESCONTO_PROMOCIONAL", 12, Label_DescontoPromocional,
                 DBEdit_DescontoPromocional, Label_PercPromocional);
        desconto("Financeiro", "Desconto Financeiro", "DESCONTO_DUPLICATA", 40, Label_DescontoFinanceiro, DBEdit_DescontoFinanceiro,
                 Label_PercFinanceiro);
        desconto("Especial", "Desconto Especial", "DESCONTO_ESPECIAL", 68, Label_DescontoEspecial, DBEdit_DescontoEspecial,
                 Label_PercEspecial);
    }
    {
        QWidget* p = TabSheet_Observacoes->ClientWidget();
        const auto memo = [p](const char* nome, const char* rotulo, int left) {
            forms::CriaRotulo(p, QStringLiteral("Label_") + QString::fromLatin1(nome), QString::fromUtf8(rotulo), left, 4);
        };
        memo("ObsFaturamento", " Obs. Faturamento ", 4);
        memo("ObsExpedicao", " Obs. Expedição ", 258);
        memo("ObsRomaneio", " Obs. Romaneio ", 512);
        DBMemo_ObsFaturamento = new ui::TDBMemo(p, QStringLiteral("DBMemo_ObsFaturamento"));
        DBMemo_ObsFaturamento->SetBounds(4, 22, 248, 200);
        DBMemo_ObsFaturamento->SetDataField(QStringLiteral("OBSERVACAO_NOTA"));
        DBMemo_ObsExpedicao = new ui::TDBMemo(p, QStringLiteral("DBMemo_ObsExpedicao"));
        DBMemo_ObsExpedicao->SetBounds(258, 22, 248, 200);
        DBMemo_ObsExpedicao->SetDataField(QStringLiteral("OBSERVACAO"));
        // A plain memo, not bound to the order: its text goes into the shipping list that
        // CriaRomaneio inserts. The two memos beside it are fields of the order.
        Memo_ObsRomaneio = new ui::TMemo(p, QStringLiteral("Memo_ObsRomaneio"));
        Memo_ObsRomaneio->SetBounds(512, 22, 256, 200);
    }
    PageControl1->SetActivePage(TabSheet_Produtos);

    // Every header control follows the order.
    for (ui::TDBEdit* e : {DBEdit_Empresa, DBEdit_Regiao, dbEquipeVenda, DBEdit_Representante, DBEdit_Cliente, DBEdit_Secao,
                           DBEdit_Categoria, DBEdit_TabelaPreco, DBEdit_CondicaoPagamento, DBEdit_EspeciePagamento})
        e->SetDataSource(&DS_Pedido);
    for (ui::TDBText* t : {DBText_RazaoSocial, DBText_NumeroPedido, DBText_Emissao, DBText_Regiao, DBText_EquipeVenda,
                           DBText_Representante, DBText_Cliente, DBText_Secao, DBText_Categoria, DBText_TabelaPreco,
                           DBText_CondicaoPagamento, DBText_EspeciePagamento})
        t->SetDataSource(&DS_Pedido);
    // The date and the numeric edits are of other classes than the lists above, so they are bound
    // separately. A new header control has to be added to one of these groups, or it shows
    // nothing.
    DBDateEdit_DataEntrega->SetDataSource(&DS_Pedido);
    for (ui::TDBNumEdit* e : {DBEdit_DescontoPromocional, DBEdit_DescontoFinanceiro, DBEdit_DescontoEspecial})
        e->SetDataSource(&DS_Pedido);
    DBMemo_ObsFaturamento->SetDataSource(&DS_Pedido);
    DBMemo_ObsExpedicao->SetDataSource(&DS_Pedido);
    FirstTabField = DBEdit_Empresa;

    // Statements and handlers are set here without opening anything; the keys they need are first
    // read in FormShow.
    PreparaConsultas();
    LigaEventos();

    // Clears the pointer on the destroy event; the destructor does the same for an end that does
    // not pass through that event. The comparison leaves a newer instance's pointer alone.
    OnDestroy = [this](ui::TObject*) {
        if (F_DevolucaoDigitacaoPedido == this) F_DevolucaoDigitacaoPedido = nullptr;
    };
}


TF_DevolucaoDigitacaoPedido::~TF_DevolucaoDigitacaoPedido() {
    if (F_DevolucaoDigitacaoPedido == this) F_DevolucaoDigitacaoPedido = nullptr;
}

// ---- Statements and events -------------------------------------------------------------------

namespace {

// A statement with bound values :p0, :p1, ... (those the text names).
std::unique_ptr<db::Query> consulta(const QStringList& sql, const QVariantList& valores = {}) {
    // Opens the statement on the general connection and hands over ownership: the result lives as
    // long as the returned pointer, so a row must be read before that goes.
    auto q = std::make_unique<db::Query>(db::Data_Base());
    q->SQL = sql;
    const QString texto = sql.join(QLatin1Char('\n'));
    for (int i = 0; i < valores.size(); ++i) {
        // A value whose marker is missing from the text is skipped. Callers use this to pass a
        // fixed list while the text varies: SaiCategoria gives three values although its condition
        // may name :p1, :p2 or both. The word boundary keeps p1 from being found inside :p10.
        const QString nome = QStringLiteral("p%1").arg(i);
        if (texto.contains(QRegularExpression(QStringLiteral(":%1\\b").arg(nome)))) q->ParamByName(nome).SetValue(valores.at(i));
    }
    q->Open();
    return q;
}

// The temporary query is closed at the end of the expression; the caller gets just the yes or no.
bool existe(const QStringList& sql, const QVariantList& valores = {}) { return !consulta(sql, valores)->IsEmpty(); }

// Unlike consulta, this binds each value without looking at the text, so the list has to match the
// markers exactly. It runs on the connection on which the methods below open their transactions,
// and so takes part in them.
void executa(const QStringList& sql, const QVariantList& valores = {}) {
    db::Query q(db::Data_Base());
    q.SQL = sql;
    for (int i = 0; i < valores.size(); ++i) q.ParamByName(QStringLiteral("p%1").arg(i)).SetValue(valores.at(i));
    q.ExecSQL();
}

// Null, empty text and 0 are "no value".
bool vazio(const db::Field& f) { return f.IsNull() || f.AsString().trimmed().isEmpty() || f.AsFloat() == 0; }

// Shows the message, then raises the silent abort, which ends the running event. Nothing after a
// call to it runs, and callers depend on that instead of returning. FormClose catches the same
// abort when it comes out of an item's post.
[[noreturn]] void recusa(const QString& texto, ui::MsgDlgType tipo) {
    ui::MessageDlg(texto, tipo, ui::mbOK);
    db::Abort();
}

// Keys are kept as double, and the cast to a whole number matters: formatted as a double with
// default precision, 1234567 would become 1.23457e+06 and break the statement it is put into. Any
// fraction is cut off.
QString numero(double valor) { return QString::number(static_cast<qint64>(valor)); }

const QString kLimiteItens = QStringLiteral("Quantidade de itens maior que a quantidade permitida.");

// Colour and state change together, so a closed field also looks closed. The search button follows
// the edit, and F3, which tests the button, follows with it.
void habilitaCampo(ui::TDBEdit* edit, ui::TSpeedButton* botao, bool habilita) {
    edit->SetEnabled(habilita);
    edit->SetColor(habilita ? ui::clWindow : ui::clBtnFace);
    if (botao != nullptr) botao->SetEnabled(habilita);
}

}  // namespace

// Short way to a field of the order's current row. The reference belongs to the rules' query, and
// a write through it changes the order itself, so PedidoEmEdicao normally comes first.
db::Field& TF_DevolucaoDigitacaoPedido::Campo(const char* nome) const {
    return regras_.Q_Pedido().FieldByName(QString::fromLatin1(nome));
}

// The Sai... methods that use this skip their checks when the order has no change, so tabbing
// through an untouched order costs no queries and raises no refusals.
bool TF_DevolucaoDigitacaoPedido::PedidoAlterado() const { return RegistroAlterado(&regras_.Q_Pedido()); }

// Called before fields are written. The test leaves a row that is already being edited or inserted
// in its present state.
void TF_DevolucaoDigitacaoPedido::PedidoEmEdicao() {
    if (!forms::EmEdicao(regras_.Q_Pedido())) regras_.Q_Pedido().Edit();
}

// The dialog is created at the first search and reused afterwards. The second argument is the
// position of the column to return: 1 where the code is selected first, 2 where the description
// stands first. A null result means that nothing was chosen.
QVariant TF_DevolucaoDigitacaoPedido::Pesquisa(const QString& sql, int resultado) {
    if (F_PesquisaGlobal2 == nullptr) F_PesquisaGlobal2 = ui::Create<TF_PesquisaGlobal2>(nullptr);
    return F_PesquisaGlobal2->Open(sql, resultado, 1, 1, pgWordSearch);
}

// Holds the text of the screen's standing queries with their display formats. Each is opened later
// by its own method or handler once the order supplies the keys.
void TF_DevolucaoDigitacaoPedido::PreparaConsultas() {
    // Looks the client up by entity code, which is what the user types, and gives the client code.
    // TEM_SECAO above 0 brings up the section row.
    Q_Cliente.SQL = {
        QStringLiteral("SELECT /*PRG# 5122*/ E.ID_ENTIDADE, C.CODIGO_CLIENTE, C.CGC_MATRIZ,"),
        QStringLiteral("       (SELECT COUNT(1) FROM ORBEX_VEN.SECAO_COMERCIAL_CLIENTE S WHERE S.CODIGO_CLIENTE = C.CODIGO_CLIENTE) TEM_SECAO"),
        QStringLiteral("  FROM ORBEX_VEN.ENTIDADE E JOIN ORBEX_FIN.CLIENTE C ON C.ID_ENTIDADE = E.ID_ENTIDADE"),
        QStringLiteral(" WHERE E.CODIGO_ENTIDADE = :CODIGO_ENTIDADE"),
    };
    // The debit adds the open value of the client's titles and of its post-dated cheques. The
    // balance takes the debit and the pending orders from the limit: 10000 with 6000 in titles,
    // 500 in cheques and 1200 pending gives 2300. The inner select is needed because the balance
    // is worked out from columns named there.
    Q_Credito_Cliente.SQL = {
        QStringLiteral("SELECT /*PRG# 5122*/ X.*, X.LIMITE_CREDITO - X.LIMITE_DEBITO - X.PEDIDOS_PENDENTES SALDO FROM ("),
        QStringLiteral("SELECT S.DESCRICAO, COALESCE(C.LIMITE_PEDIDO, 0) LIMITE_PEDIDO, COALESCE(C.LIMITE_CREDITO, 0) LIMITE_CREDITO,"),
        QStringLiteral("       COALESCE((SELECT SUM(ORBEX_FIN.PKG_TITULO_RECEBER__VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER))"),
        QStringLiteral("                   FROM ORBEX_FIN.TITULO_RECEBER T WHERE T.CODIGO_CLIENTE = C.CODIGO_CLIENTE), 0) +"),
        QStringLiteral("       COALESCE((SELECT SUM(ORBEX_FIN.PKG_CHEQUE_PRE__VALOR_ABERTO(H.SEQUENCIAL_CHEQUE_PRE, TRUNC(SYSDATE())))"),
        QStringLiteral("                   FROM ORBEX_FIN.CHEQUE_PRE H WHERE H.CODIGO_CLIENTE = C.CODIGO_CLIENTE), 0) LIMITE_DEBITO,"),
        QStringLiteral("       ORBEX_FIN.PKG_CLIENTE__PEDIDOS_PENDENTES(C.CODIGO_CLIENTE, :EMPRESA, :PEDIDO) PEDIDOS_PENDENTES"),
        QStringLiteral("  FROM ORBEX_FIN.CLIENTE C"),
        QStringLiteral("  JOIN ORBEX_FIN.SITUACAO_CLIENTE S ON S.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE"),
        QStringLiteral(" WHERE C.CODIGO_CLIENTE = :CLIENTE) X"),
    };
    Q_Credito_Cliente.AfterOpen = [](db::DataSet& q) {
        for (const char* nome : {"LIMITE_PEDIDO", "LIMITE_CREDITO", "LIMITE_DEBITO", "SALDO"})
            q.FieldByName(QString::fromLatin1(nome)).DisplayFormat = QStringLiteral("#,###,###,##0.00");
    };
    // VISUALIZAR_PEDIDOS widens the region and agent searches and opens the payment condition on
    // existing orders. A user without a row here is treated as having 0.
    Q_VerificaPermissao.SQL = {
        QStringLiteral("SELECT /*PRG# 5122*/ COALESCE(F.VISUALIZAR_PEDIDOS, 0) VISUALIZAR_PEDIDOS,"),
        QStringLiteral("       COALESCE(F.ALTERAR_PEDIDOS, 0) ALTERAR_PEDIDOS"),
        QStringLiteral("  FROM ORBEX_RH.FUNCIONARIO F WHERE F.USERNAME LIKE :USUARIO"),
    };
    // A line sold by unit is worth quantity x net weight x unit value, any other line quantity x
    // unit value: 5 units of 2.5 kg at 8.00 make 100.00. Each line is rounded for display, but the
    // grand total rounds the sum of the unrounded lines, so two lines of 10.004 show 10.00 each
    // and 20.01 together. The stored units 'U' and 'P' come out as 'UN' and 'KG';
    // Q_Item_PedidoBeforePost turns them back.
    Q_Item_Pedido.SQL = {
        QStringLiteral("SELECT /*PRG# 5122*/ X.*, ROUND(SUM(X.VALOR_LINHA) OVER (), 2) VALOR_TOTAL_GERAL FROM ("),
        QStringLiteral("SELECT I.SEQUENCIAL_ITEM_PEDIDO, I.SEQUENCIAL_PRODUTO, I.SEQUENCIAL_PEDIDO, I.QUANTIDADE, I.VALOR_UNITARIO,"),
        QStringLiteral("       I.VALOR_UNITARIO_TABELA, I.VALOR_UNITARIO_MINIMO, I.PESO_MINIMO_NEGOCIADO, I.ACRESCIMO_FINANCEIRO,"),
        QStringLiteral("       I.DESCONTO, I.DATA_VALIDADE, I.MODO_EMBARQUE, I.PRECO_CUSTO, I.ROTULO, I.EXPEDIDO EXPEDIDO_ITEM,"),
        QStringLiteral("       I.QUANTIDADE_FATURAMENTO, I.UNIDADE_MEDIDA_FATURAMENTO, I.VALOR_UNITARIO_FATURAMENTO,"),
        QStringLiteral("       DECODE(I.TIPO_UNIDADE_MEDIDA, 'U', 'UN', 'P', 'KG', I.TIPO_UNIDADE_MEDIDA) TIPO_UNIDADE_MEDIDA,"),
        QStringLiteral("       DECODE(I.TIPO_UNIDADE_MEDIDA, 'U', 'UNIDADE', 'QUILOS') DESC_UNIDADE,"),
        QStringLiteral("       P.CODIGO_PRODUTO, P.DESCRICAO_PRODUTO NOME, P.SEQUENCIAL_LINHA, P.PESO_BRUTO, P.PESO_LIQUIDO,"),
        QStringLiteral("       CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U'"),
        QStringLiteral("            THEN COALESCE(I.QUANTIDADE, 0) * COALESCE(P.PESO_LIQUIDO, 0) * COALESCE(I.VALOR_UNITARIO, 0)"),
        QStringLiteral("            ELSE COALESCE(I.QUANTIDADE, 0) * COALESCE(I.VALOR_UNITARIO, 0) END VALOR_LINHA,"),
        QStringLiteral("       ROUND(CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U'"),
        QStringLiteral("                  THEN COALESCE(I.QUANTIDADE, 0) * COALESCE(P.PESO_LIQUIDO, 0) * COALESCE(I.VALOR_UNITARIO, 0)"),
        QStringLiteral("                  ELSE COALESCE(I.QUANTIDADE, 0) * COALESCE(I.VALOR_UNITARIO, 0) END, 2) VALOR_TOTAL,"),
        QStringLiteral("       COALESCE(I.VALOR_UNITARIO_US, 0) - COALESCE(I.ACRESCIMO_FINANCEIRO, 0) * COALESCE(I.QUANTIDADE, 0) VALOR_TOTAL_US,"),
        QStringLiteral("       (SELECT COUNT(1) FROM ORBEX_VEN.ITEM_PEDIDO_LOTE L WHERE L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO"),
        QStringLiteral("           AND L.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO) EXPEDIDO"),
        QStringLiteral("  FROM ORBEX_VEN.ITEM_PEDIDO I JOIN ORBEX_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"),
        QStringLiteral(" WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND I.SEQUENCIAL_ITEM_PEDIDO > 0) X"),
        QStringLiteral(" ORDER BY X.SEQUENCIAL_ITEM_PEDIDO"),
    };
    // With cached updates a post or delete reaches the database when ApplyUpdates runs, which the
    // AfterPost and AfterDelete handlers do straight away, row by row.
    Q_Item_Pedido.CachedUpdates = true;
    Q_Item_Pedido.UpdateObject = &UPD_Item_Pedido;
    // Lists the item columns that an edit can store. Other fields of the query, such as
    // VALOR_TOTAL, may be changed in memory for display and are not written. The row is found by
    // the key as it was loaded. There is no insert statement, because new items are inserted
    // directly by the two item buttons.
    UPD_Item_Pedido.ModifySQL = {
        QStringLiteral("UPDATE ORBEX_VEN.ITEM_PEDIDO /*PRG# 5122*/ SET QUANTIDADE = :QUANTIDADE, VALOR_UNITARIO = :VALOR_UNITARIO,"),
        QStringLiteral("  VALOR_UNITARIO_TABELA = :VALOR_UNITARIO_TABELA, PRECO_CUSTO = :PRECO_CUSTO,"),
        QStringLiteral("  TIPO_UNIDADE_MEDIDA = :TIPO_UNIDADE_MEDIDA, VALOR_UNITARIO_FATURAMENTO = :VALOR_UNITARIO_FATURAMENTO,"),
        QStringLiteral("  UNIDADE_MEDIDA_FATURAMENTO = :UNIDADE_MEDIDA_FATURAMENTO, QUANTIDADE_FATURAMENTO = :QUANTIDADE_FATURAMENTO,"),
        QStringLiteral("  PESO_MINIMO_NEGOCIADO = :PESO_MINIMO_NEGOCIADO, VALOR_UNITARIO_MINIMO = :VALOR_UNITARIO_MINIMO"),
        QStringLiteral(" WHERE SEQUENCIAL_ITEM_PEDIDO = :OLD_SEQUENCIAL_ITEM_PEDIDO"),
    };
    UPD_Item_Pedido.DeleteSQL = {
        QStringLiteral("DELETE FROM ORBEX_VEN.ITEM_PEDIDO /*PRG# 5122*/ WHERE SEQUENCIAL_ITEM_PEDIDO = :OLD_SEQUENCIAL_ITEM_PEDIDO"),
    };
    Q_Item_Pedido.AfterOpen = [](db::DataSet& q) {
        q.FieldByName(QStringLiteral("VALOR_TOTAL")).DisplayFormat = QStringLiteral("#,###,###,##0.00");
        q.FieldByName(QStringLiteral("DESCONTO")).DisplayFormat = QStringLiteral("#,###,###,##0.00");
        for (const char* nome : {"VALOR_UNITARIO", "VALOR_TOTAL_GERAL", "PRECO_CUSTO", "QUANTIDADE", "VALOR_UNITARIO_FATURAMENTO",
                                 "QUANTIDADE_FATURAMENTO"})
            q.FieldByName(QString::fromLatin1(nome)).DisplayFormat = QStringLiteral("###,##0.00");
    };
    // Weight in kilos: an item sold by weight adds its quantity, any other its quantity times the
    // net weight. The outer COALESCE turns the empty sum of an order without items into 0.
    Q_Peso.SQL = {
        QStringLiteral("SELECT /*PRG# 5122*/ COALESCE(SUM(CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'P' THEN COALESCE(I.QUANTIDADE, 0)"),
        QStringLiteral("                                ELSE COALESCE(P.PESO_LIQUIDO, 0) * COALESCE(I.QUANTIDADE, 0) END), 0) PESO"),
        QStringLiteral("  FROM ORBEX_VEN.ITEM_PEDIDO I JOIN ORBEX_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"),
        QStringLiteral(" WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"),
    };
    Q_Peso.AfterOpen = [](db::DataSet& q) { q.FieldByName(QStringLiteral("PESO")).DisplayFormat = QStringLiteral("###,##0.000"); };
    // The components of a product, one row each, in a fixed order. b_ComposicaoClick puts them on
    // the order in place of the product.
    Q_Composicao.SQL = {
        QStringLiteral("SELECT /*PRG# 5122*/ C.SEQUENCIAL_PRODUTO_FILHO, C.QUANTIDADE,"),
        QStringLiteral("       COALESCE(P.PERMITE_CARREGAR_PRODUCAO_DIA, 0) PERMITE_CARREGAR_PRODUCAO_DIA"),
        QStringLiteral("  FROM ORBEX_VEN.COMPOSICAO C JOIN ORBEX_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO_FILHO"),
        QStringLiteral(" WHERE C.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO ORDER BY C.SEQUENCIAL_PRODUTO_FILHO"),
    };
    // The price comes from a database function called as a row source. All twelve parameters are
    // set in Q_Item_PedidoBeforePost, by name, so the order of the assignments there does not
    // matter.
    Q_PPL_TABELA_PRECO.SQL = {
        QStringLiteral("SELECT /*PRG# 5122*/ * FROM ORBEX_VEN.PKG_TABELA_PRECO__PPL_TABELA_PRECO(:SEQ_TABELA_PRECO, :SEQ_PRODUTO,"),
        QStringLiteral("       :CODIGO_EMPRESA, :CODIGO_CLIENTE, :SEQ_CONDICAO_PAGAMENTO, CAST(:DATA AS TIMESTAMP), :SEQUENCIAL_LINHA,"),
        QStringLiteral("       :SEQUENCIAL_REGIAO_VENDA, :CODIGO_REPRESENTANTE, :SEQ_ESPECIE_COBRANCA, :ID_SECAO_COMERCIAL, :PESO)"),
    };
    // The agent's commission composition decides in Q_Item_PedidoBeforePost whether the item's
    // table value is worked out again.
    Q_TipoComissao.SQL = {
        QStringLiteral("SELECT /*PRG# 5122*/ T.COMPOSICAO FROM ORBEX_FIN.TIPO_COMISSAO T"),
        QStringLiteral("  JOIN ORBEX_FIN.REPRESENTANTE R ON R.ID_TIPO_COMISSAO = T.ID_TIPO_COMISSAO"),
        QStringLiteral(" WHERE R.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE"),
    };
}

void TF_DevolucaoDigitacaoPedido::LigaEventos() {
    // Saving through the base editor writes the new order's occurrence inside its
    // transaction, after the order's row is applied.
    OnCommit = [this](bool excluindo) {
        // A deletion also ends in this event, and no occurrence belongs to it.
        if (!excluindo) regras_.GravaOcorrenciaPendente();
    };
    // Builds a key handler for one search button. The pointer is captured by value because the
    // handler outlives this method. A disabled button makes F3 do nothing, so a closed field
    // cannot be filled through the search.
    const auto f3 = [](ui::TSpeedButton* botao) {
        return [botao](ui::TObject*, int& Key, ui::TShiftState) {
            if (Key == ui::VK_F3 && botao->Enabled()) botao->Click();
        };
    };
    // Ties each code field to its search button, the handler of the search and the method that
    // runs on leaving the field. Pointers to members let one loop connect them all; a new field
    // needs a row here.
    const struct {
        ui::TDBEdit* edit;
        ui::TSpeedButton* botao;
        void (TF_DevolucaoDigitacaoPedido::*clique)(ui::TObject*);
        void (TF_DevolucaoDigitacaoPedido::*saida)();
    } campos[] = {
        {DBEdit_Empresa, SpeedButton1, &TF_DevolucaoDigitacaoPedido::SpeedButton1Click, &TF_DevolucaoDigitacaoPedido::SaiEmpresa},
        {DBEdit_Regiao, SpeedButton2, &TF_DevolucaoDigitacaoPedido::SpeedButton2Click, &TF_DevolucaoDigitacaoPedido::SaiRegiao},
        {dbEquipeVenda, b_EquipeVenda, &TF_DevolucaoDigitacaoPedido::b_EquipeVendaClick, &TF_DevolucaoDigitacaoPedido::SaiEquipeVenda},
        {DBEdit_Representante, b_representante, &TF_DevolucaoDigitacaoPedido::b_representanteClick,
         &TF_DevolucaoDigitacaoPedido::SaiRepresentante},
        {DBEdit_Cliente, B_Cliente, &TF_DevolucaoDigitacaoPedido::B_ClienteClick, &TF_DevolucaoDigitacaoPedido::SaiCliente},
        {DBEdit_Secao, b_secao, &TF_DevolucaoDigitacaoPedido::b_secaoClick, &TF_DevolucaoDigitacaoPedido::SaiSecao},
        {DBEdit_Categoria, B_Categoria, &TF_DevolucaoDigitacaoPedido::B_CategoriaClick, &TF_DevolucaoDigitacaoPedido::SaiCategoria},
        {DBEdit_TabelaPreco, B_TabelaPreco, &TF_DevolucaoDigitacaoPedido::B_TabelaPrecoClick,
         &TF_DevolucaoDigitacaoPedido::SaiTabelaPreco},
        {DBEdit_CondicaoPagamento, B_CondicaoPagamento, &TF_DevolucaoDigitacaoPedido::B_CondicaoPagamentoClick,
         &TF_DevolucaoDigitacaoPedido::SaiCondicaoPagamento},
        {DBEdit_EspeciePagamento, B_EspeciePagamento, &TF_DevolucaoDigitacaoPedido::B_EspeciePagamentoClick,
         &TF_DevolucaoDigitacaoPedido::SaiEspeciePagamento},
    };
    for (const auto& c : campos) {
        // Copied out of the table before the lambdas capture them: the table is local and is gone
        // when the events fire.
        const auto clique = c.clique;
        const auto saida = c.saida;
        c.botao->OnClick = [this, clique](ui::TObject* s) { (this->*clique)(s); };
        c.edit->OnExit = [this, saida](ui::TObject*) { (this->*saida)(); };
        c.edit->OnKeyDown = f3(c.botao);
    }
    // Replaces the handler that the loop gave this field, so it has to come after the loop and has
    // to repeat the F3 part. Escape goes back to the agent, and the key is set to 0 so that it is
    // not handled again further on.
    DBEdit_Cliente->OnKeyDown = [this](ui::TObject*, int& Key, ui::TShiftState) {
        if (Key == ui::VK_F3 && B_Cliente->Enabled()) B_Cliente->Click();
        if (Key == ui::VK_ESCAPE && DBEdit_Representante->CanFocus()) {
            Key = 0;
            DBEdit_Representante->SetFocus();
        }
    };
    // Also replaces the loop's handler. Enter in the last header field goes straight on to adding
    // the returned items; b_adicionaClick itself tests whether its button may be used.
    DBEdit_EspeciePagamento->OnKeyDown = [this](ui::TObject*, int& Key, ui::TShiftState) {
        if (Key == ui::VK_F3 && B_EspeciePagamento->Enabled()) B_EspeciePagamento->Click();
        if (Key == ui::VK_RETURN) b_adicionaClick(b_adiciona);
    };
    // The check box decides whether the order has a delivery date: ticking it opens the date
    // field, clearing it erases the date and closes the field.
    CheckBox_DataEntrega->OnClick = [this](ui::TObject*) {
        if (CheckBox_DataEntrega->Checked()) {
            DBDateEdit_DataEntrega->SetEnabled(true);
            DBDateEdit_DataEntrega->SetColor(ui::clWindow);
            if (DBDateEdit_DataEntrega->CanFocus()) DBDateEdit_DataEntrega->SetFocus();
            return;
        }
        // The date is cleared just when there is one, so that clearing the box on an order without
        // a date does not put the order in edit.
        if (regras_.Q_Pedido().Active() && !Campo("DATA_ENTREGA").IsNull()) {
            PedidoEmEdicao();
            Campo("DATA_ENTREGA").Clear();
        }
        DBDateEdit_DataEntrega->SetEnabled(false);
        DBDateEdit_DataEntrega->SetColor(ui::clBtnFace);
        // On a new order the next field to fill is the agent; on an existing one the focus goes to
        // the category.
        ui::TDBEdit* proximo = regras_.Q_Pedido().State() == db::DataSetState::Insert ? DBEdit_Representante : DBEdit_Categoria;
        if (proximo->CanFocus()) proximo->SetFocus();
    };
    b_adiciona->OnClick = [this](ui::TObject* s) { b_adicionaClick(s); };
    b_Composicao->OnClick = [this](ui::TObject* s) { b_ComposicaoClick(s); };
    b_devolucao->OnClick = [this](ui::TObject* s) { b_devolucaoClick(s); };
    SpeedButton4->OnClick = [this](ui::TObject* s) { SpeedButton4Click(s); };

    // A grid can open a blank row by itself, for example when the cursor goes below the last line.
    // That row is dropped first, and the abort then stops whatever asked for it.
    Q_Item_Pedido.AfterInsert = [](db::DataSet& q) {
        // Items come only from the two buttons.
        q.Cancel();
        db::Abort();
    };
    // Posting an item passes through three steps: this handler checks and prices it, the cache
    // receives it, and the next handler writes it to the database and reloads the grid.
    Q_Item_Pedido.BeforePost = [this](db::DataSet& q) { Q_Item_PedidoBeforePost(q); };
    Q_Item_Pedido.AfterPost = [this](db::DataSet& q) { Q_Item_PedidoAfterPost(q); };
    Q_Item_Pedido.AfterDelete = [this](db::DataSet& q) { Q_Item_PedidoAfterDelete(q); };
    // Moving into a column puts the item in edit, so typing can start at once. The key handler
    // below also needs the item in edit to accept a unit letter.
    DBGrid1->OnColEnter = [this](ui::TObject*) {
        if (Q_Item_Pedido.Active() && !Q_Item_Pedido.IsEmpty() && !forms::EmEdicao(Q_Item_Pedido)) Q_Item_Pedido.Edit();
    };
    // Leaving the quantity or the unit value shows the line's total at once, as the
    // stored item will give it (by the unit: quantity x net weight x unit value).
    DBGrid1->OnColExit = [this](ui::TObject*) {
        // Stops early for a grid without a selected column or without items, and for columns that
        // have no influence on the total.
        const int coluna = DBGrid1->SelectedIndex();
        if (coluna < 0 || !Q_Item_Pedido.Active() || Q_Item_Pedido.IsEmpty()) return;
        const QString nome = DBGrid1->Columns(coluna)->FieldName();
        if (nome != QLatin1String("QUANTIDADE") && nome != QLatin1String("VALOR_UNITARIO")) return;
        if (!forms::EmEdicao(Q_Item_Pedido)) Q_Item_Pedido.Edit();
        const auto f = [this](const char* n) -> db::Field& { return Q_Item_Pedido.FieldByName(QString::fromLatin1(n)); };
        // The loaded item says 'UN', while one that passed through the post handler says 'U'; both
        // count as sold by unit.
        const QString unidade = f("TIPO_UNIDADE_MEDIDA").AsString();
        const bool porUnidade = unidade == QLatin1String("U") || unidade == QLatin1String("UN");
        // With quantity 5, net weight 2.5 and unit value 8.00, a line by unit gives 100.00 and a
        // line by weight 40.00. The formula has to stay equal to VALOR_TOTAL in the item query, or
        // the figure would jump when the items are reloaded.
        const double linha = porUnidade ? f("QUANTIDADE").AsFloat() * f("PESO_LIQUIDO").AsFloat() * f("VALOR_UNITARIO").AsFloat()
                                        : f("QUANTIDADE").AsFloat() * f("VALOR_UNITARIO").AsFloat();
        f("VALOR_TOTAL").SetAsFloat(outgoing::R2(linha));
    };
    // Sets the unit from one letter: G, K or P give KG, N or U give UN. Any other key in this
    // column is swallowed by the last line, so no free text gets into the unit.
    DBGrid1->OnKeyPress = [this](ui::TObject*, QChar& Key) {
        const int coluna = DBGrid1->SelectedIndex();
        if (coluna < 0 || DBGrid1->Columns(coluna)->FieldName() != QLatin1String("TIPO_UNIDADE_MEDIDA")) return;
        if (!forms::EmEdicao(Q_Item_Pedido)) return;
        const QChar k = Key.toUpper();
        if (k == QLatin1Char('G') || k == QLatin1Char('K') || k == QLatin1Char('P'))
            Q_Item_Pedido.FieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA")).SetAsString(QStringLiteral("KG"));
        else if (k == QLatin1Char('N') || k == QLatin1Char('U'))
            Q_Item_Pedido.FieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA")).SetAsString(QStringLiteral("UN"));
        Key = QChar();
    };
    DBGrid1->OnTitleClick = [this](ui::TColumn* Column) { CliqueTituloGrid(DBGrid1, Column); };
}

// The rules object does not see this screen, so what its checks need is copied here. It is called
// at the end of FormShow, after a client is accepted and at the start of the actions that store
// something. A value changed on the screen later than that is unknown to the rules until the next
// call.
void TF_DevolucaoDigitacaoPedido::AtualizaEstadoRegras() {
    regras_.vFiltro_digitacao_pedido = vFiltro_digitacao_pedido;
    regras_.especie_pagamento_cliente = especie_pagamento_cliente;
    // The state of the button is the record of whether the price table may be typed, so
    // habilitaCampo also decides what the rules are told.
    regras_.tabelaPrecoHabilitada = B_TabelaPreco->Enabled();
    // No open query or no row for the user counts as 0, the narrower permission.
    regras_.visualizarPedidos =
        Q_VerificaPermissao.Active() && !Q_VerificaPermissao.IsEmpty()
            ? Q_VerificaPermissao.FieldByName(QStringLiteral("VISUALIZAR_PEDIDOS")).AsInteger()
            : 0;
    // The rules ask for the focus through this callback instead of knowing the control.
    regras_.focaEquipeVenda = [this] {
        if (dbEquipeVenda->CanFocus()) dbEquipeVenda->SetFocus();
    };
}

// ---- Opening -----------------------------------------------------------------------------------

void TF_DevolucaoDigitacaoPedido::AbreCliente() {
    // Reads with the entity code now in the order, typed or stored. The three methods that follow
    // work the same way: close, give the key, open.
    Q_Cliente.Close();
    Q_Cliente.ParamByName(QStringLiteral("CODIGO_ENTIDADE")).SetValue(Campo("CODIGO_ENTIDADE_CLIENTE").AsVariant());
    Q_Cliente.Open();
}

// Needs client, company and order key in the order's row, so on a change of client it has to run
// after CODIGO_CLIENTE is written.
void TF_DevolucaoDigitacaoPedido::AbreCredito() {
    Q_Credito_Cliente.Close();
    Q_Credito_Cliente.ParamByName(QStringLiteral("CLIENTE")).SetValue(Campo("CODIGO_CLIENTE").AsVariant());
    Q_Credito_Cliente.ParamByName(QStringLiteral("EMPRESA")).SetValue(Campo("CODIGO_EMPRESA").AsVariant());
    Q_Credito_Cliente.ParamByName(QStringLiteral("PEDIDO")).SetValue(Campo("SEQUENCIAL_PEDIDO").AsVariant());
    Q_Credito_Cliente.Open();
}

// Reopening brings the computed columns up to date and puts the cursor on the first item; a caller
// that wants another item has to find it again by key.
void TF_DevolucaoDigitacaoPedido::AbreItens() {
    Q_Item_Pedido.Close();
    Q_Item_Pedido.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetValue(Campo("SEQUENCIAL_PEDIDO").AsVariant());
    Q_Item_Pedido.Open();
}

// The weight is summed from stored items, so it is called after a change has been written.
void TF_DevolucaoDigitacaoPedido::AbrePeso() {
    Q_Peso.Close();
    Q_Peso.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetValue(Campo("SEQUENCIAL_PEDIDO").AsVariant());
    Q_Peso.Open();
}

// Prepares the whole screen for the row the rules have current, new or existing, and is called
// again by B_NovoClick for the next order. Parameters come first, then the queries that need the
// order's keys, then what the user may do as an agent. The state for the rules goes last because
// it depends on all of these.
void TF_DevolucaoDigitacaoPedido::FormShow(ui::TObject* Sender) {
    TF_DetailGrid2::FormShow(Sender);
    db::Query& pedido = regras_.Q_Pedido();
    const double empresa = devolucao_.codigoEmpresa;
    // Reads one column of the sales parameters of a company. The category and entry filters are
    // taken for the company of the return, the price table and billing settings for the company of
    // the order.
    const auto parametro = [](const char* coluna, const QVariant& empresaPedido) {
        return BuscaCampo(QStringLiteral("ORBEX_VEN.PARAMETROS"), QString::fromLatin1(coluna), QStringLiteral("CODIGO_EMPRESA"), {},
                          empresaPedido);
    };
    vFiltroCategoriaVenda = parametro("FILTRO_CATEGORIA_PEDIDO", empresa).toInt();
    vFiltro_digitacao_pedido = parametro("FILTRO_DIGITACAO_PEDIDO", empresa).toString();
    // Filter 'E' works by sales team, any other value by region. The second panel is set from the
    // first, so exactly one is chosen.
    Panel_EquipeVenda->SetVisible(vFiltro_digitacao_pedido == QLatin1String("E"));
    Panel_Regiao->SetVisible(!Panel_EquipeVenda->Visible());
    tabela_preco_descentralizada = parametro("TABELA_PRECO_DESCENTRALIZADA", Campo("CODIGO_EMPRESA").AsVariant()).toInt();
    // A missing setting turns into 0, and the limit is tested with "> 0", so 0 means no limit.
    LimiteItensPedido = BuscaConfiguracao(QStringLiteral("LIMITE_ITENS_PEDIDO")).toInt();

    const bool novo = pedido.State() == db::DataSetState::Insert;
    // On an existing order the date box follows the stored date and the discounts follow its agent
    // and client. A new order has neither yet, so the discounts page stays hidden until
    // SaiRepresentante or SaiCliente calls Visualiza_Descontos.
    if (pedido.State() == db::DataSetState::Edit) {
        CheckBox_DataEntrega->SetChecked(!Campo("DATA_ENTREGA").IsNull());
        Visualiza_Descontos();
    } else {
        TabSheet_Descontos->SetTabVisible(false);
    }
    if (!somenteLeitura) {
        // Sets the date field by the box in either case, so that it also starts out right where
        // the box did not change.
        DBDateEdit_DataEntrega->SetEnabled(CheckBox_DataEntrega->Checked());
        DBDateEdit_DataEntrega->SetColor(CheckBox_DataEntrega->Checked() ? ui::clWindow : ui::clBtnFace);
    }

    Panel_Secao->SetVisible(false);
    AbreCliente();
    // An order without a client finds no row here, which counts as no sections.
    const int temSecao = Q_Cliente.IsEmpty() ? 0 : Q_Cliente.FieldByName(QStringLiteral("TEM_SECAO")).AsInteger();
    if (forms::EmEdicao(pedido)) {
        Panel_Secao->SetVisible(temSecao > 0);
        if (novo && !somenteLeitura) habilitaCampo(DBEdit_TabelaPreco, B_TabelaPreco, temSecao <= 0);
    }

    AbreCredito();
    AbreItens();
    // Read on every showing, before the payment condition is opened or closed and before the rules
    // receive the permission.
    Q_VerificaPermissao.Close();
    Q_VerificaPermissao.ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco());
    Q_VerificaPermissao.Open();
    AbrePeso();
    const int visualizar =
        Q_VerificaPermissao.IsEmpty() ? 0 : Q_VerificaPermissao.FieldByName(QStringLiteral("VISUALIZAR_PEDIDOS")).AsInteger();

    // The price table may be typed when TABELA_CLIENTE is null. The payment condition is free on a
    // new order, and on an existing one for users with VISUALIZAR_PEDIDOS 1. A screen open for
    // reading keeps the state it was given.
    if (!somenteLeitura) {
        habilitaCampo(DBEdit_TabelaPreco, B_TabelaPreco, Campo("TABELA_CLIENTE").IsNull());
        habilitaCampo(DBEdit_CondicaoPagamento, B_CondicaoPagamento, novo || visualizar == 1);
    }
    PageControl1->SetActivePage(TabSheet_Produtos);
    // The way to the details of the return is offered when the entry was opened with
    // Historico_Pedido 1.
    b_devolucao->SetVisible(Historico_Pedido == 1);
    b_devolucao->SetEnabled(Historico_Pedido == 1);
    // Companies without this setting do not see the billing unit, quantity and value. The columns
    // are hidden, not removed, so the column numbers used elsewhere stay valid.
    const bool criterio = parametro("HABILITA_CRITERIO_FATURAMENTO", Campo("CODIGO_EMPRESA").AsVariant()).toInt() == 1;
    for (int i : {7, 8, 9}) DBGrid1->Columns(i)->SetVisible(criterio);

    // The user as an agent.
    const auto agente = consulta(
        {QStringLiteral("SELECT /*PRG# 5122*/ E.CODIGO_ENTIDADE, R.CODIGO_REPRESENTANTE, R.TIPO_AGENTE, E.NOME_FANTASIA"),
         QStringLiteral("  FROM ORBEX_FIN.REPRESENTANTE R JOIN ORBEX_VEN.ENTIDADE E ON E.ID_ENTIDADE = R.ID_ENTIDADE"),
         QStringLiteral("  JOIN ORBEX_RH.FUNCIONARIO F ON F.ID_ENTIDADE = R.ID_ENTIDADE"),
         QStringLiteral(" WHERE F.USERNAME = :p0")},
        {UsuarioBanco()});
    // The user counts as an agent when the employee record and an agent record share the same
    // entity.
    vRepresentanteDigitando = !agente->IsEmpty();
    if (vRepresentanteDigitando) {
        vCodigoRepresentanteConectado = agente->FieldByName(QStringLiteral("CODIGO_ENTIDADE")).AsFloat();
        vTipoRepresentante = agente->FieldByName(QStringLiteral("TIPO_AGENTE")).AsString();
        if (vFiltro_digitacao_pedido == QLatin1String("E")) {
            // Under filter 'E' an agent's new order starts with the agent already filled in. The
            // row is being inserted, so the fields can be written directly.
            if (novo) {
                Campo("CODIGO_ENTIDADE_REPRESENTANTE").SetValue(agente->FieldByName(QStringLiteral("CODIGO_ENTIDADE")).AsVariant());
                Campo("CODIGO_REPRESENTANTE").SetValue(agente->FieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).AsVariant());
                Campo("NOME_FANTASIA_REPRESENTANTE").SetValue(agente->FieldByName(QStringLiteral("NOME_FANTASIA")).AsVariant());
            }
            if (!somenteLeitura) {
                // Agents of type 'S' or 'G' may enter orders for other agents; for the remaining
                // types the field is read-only and its search is off.
                const bool outros = vTipoRepresentante == QLatin1String("S") || vTipoRepresentante == QLatin1String("G");
                DBEdit_Representante->SetReadOnly(!outros);
                DBEdit_Representante->SetColor(outros ? ui::clWindow : ui::clBtnFace);
                b_representante->SetEnabled(outros);
            }
        }
    } else {
        // A user who is no agent has nobody to propose. The agent of a new order is emptied, and
        // the field is opened again in case an earlier showing had closed it.
        vCodigoRepresentanteConectado = 0;
        vTipoRepresentante.clear();
        if (novo) {
            Campo("CODIGO_ENTIDADE_REPRESENTANTE").Clear();
            Campo("NOME_FANTASIA_REPRESENTANTE").Clear();
            Campo("CODIGO_REPRESENTANTE").Clear();
        }
        if (!somenteLeitura) {
            DBEdit_Representante->SetReadOnly(false);
            DBEdit_Representante->SetColor(ui::clWindow);
            b_representante->SetEnabled(true);
        }
    }
    // Must be last: it passes on the entry filter, the state of the price table button and the
    // permission, all settled above.
    AtualizaEstadoRegras();
}

void TF_DevolucaoDigitacaoPedido::Visualiza_Descontos() {
    // Decides which discounts this agent and client may have. It is called again when either of
    // them changes. A missing agent row gives no discount at all.
    const auto linha = consulta(
        {QStringLiteral("SELECT /*PRG# 5122*/ COALESCE(R.DESCONTO_PROMOCIONAL, 0) DESCONTO_PROMOCIONAL,"),
         QStringLiteral("       COALESCE(R.DESCONTO_CONCEDIDO, 0) DESCONTO_CONCEDIDO, COALESCE(R.DESCONTO_ESPECIAL, 0) DESCONTO_ESPECIAL,"),
         QStringLiteral("       COALESCE((SELECT C.PERMITIR_DESCONTO_ESPECIAL FROM ORBEX_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = :p1), 0)"),
         QStringLiteral("       PERMITIR_DESCONTO_ESPECIAL"),
         QStringLiteral("  FROM ORBEX_FIN.REPRESENTANTE R WHERE R.CODIGO_REPRESENTANTE = :p0")},
        {Campo("CODIGO_REPRESENTANTE").AsVariant(), Campo("CODIGO_CLIENTE").AsVariant()});
    const auto valor = [&](const char* nome) {
        return linha->IsEmpty() ? 0 : linha->FieldByName(QString::fromLatin1(nome)).AsInteger();
    };
    const bool promocional = valor("DESCONTO_PROMOCIONAL") == 1;
    const bool concedido = valor("DESCONTO_CONCEDIDO") == 1;
    // The special discount needs the consent of both sides, client and agent; the other two depend
    // on the agent alone.
    const bool especial = valor("PERMITIR_DESCONTO_ESPECIAL") == 1 && valor("DESCONTO_ESPECIAL") == 1;
    if (!promocional && !concedido && !especial) {
        TabSheet_Descontos->SetTabVisible(false);
        return;
    }
    TabSheet_Descontos->SetTabVisible(true);
    // Each entry ties a permission to its three controls and to the order field behind them. The
    // financial discount is allowed by DESCONTO_CONCEDIDO but is stored in DESCONTO_DUPLICATA.
    const struct {
        bool mostra;
        ui::TLabel* rotulo;
        ui::TDBNumEdit* edit;
        ui::TLabel* perc;
        const char* campo;
    } controles[] = {
        {promocional, Label_DescontoPromocional, DBEdit_DescontoPromocional, Label_PercPromocional, "DESCONTO_PROMOCIONAL"},
        {concedido, Label_DescontoFinanceiro, DBEdit_DescontoFinanceiro, Label_PercFinanceiro, "DESCONTO_DUPLICATA"},
        {especial, Label_DescontoEspecial, DBEdit_DescontoEspecial, Label_PercEspecial, "DESCONTO_ESPECIAL"},
    };
    for (const auto& c : controles) {
        c.rotulo->SetVisible(c.mostra);
        c.edit->SetVisible(c.mostra);
        c.perc->SetVisible(c.mostra);
        // A discount that disappears from the page must not go on working unseen. If the new agent
        // may not give a special discount and the order holds 5, it becomes 0. A value that is
        // already 0 is left alone, so that merely showing an order does not put it in edit.
        if (!c.mostra && Campo(c.campo).AsFloat() != 0) {
            PedidoEmEdicao();
            Campo(c.campo).SetAsFloat(0);
        }
    }
}

bool TF_DevolucaoDigitacaoPedido::ValidaTabelaPreco() {
    // The price lookup is on when the setting is exactly 1. A missing setting, another value or a
    // failure in reading it counts as off, and Q_Item_PedidoBeforePost then leaves out the minimum
    // price step.
    try {
        const QVariant valor = BuscaConfiguracao(QStringLiteral("UTILIZA_TABELA_PRECO"));
        return !valor.isNull() && valor.toInt() == 1;
    } catch (const std::exception&) {
        return false;
    }
}

// ---- Searches (F3) ----------------------------------------------------------------------------
//
// The search dialog takes its statement as text: only keys read from the order (numbers)
// go into it, and the user is the session's own login.

namespace {

// An empty field becomes the word NULL, which keeps the statement valid. A comparison with NULL
// holds for no row, so a search that depends on a field not yet filled gives an empty list instead
// of an error.
QString chave(const db::Field& f) { return f.IsNull() ? QStringLiteral("NULL") : numero(f.AsFloat()); }

}  // namespace

void TF_DevolucaoDigitacaoPedido::SpeedButton1Click(ui::TObject*) {
    // Offers the companies this user may work with, with the code in two digits before the name: 3
    // appears as (03). The handler shows the pattern of all the searches: stop if nothing was
    // chosen, put the order in edit, write the code, then run the method that leaving the field
    // would run.
    const QVariant v = Pesquisa(QStringLiteral("SELECT E.CODIGO_EMPRESA \"Código Empresa\","
                                               " '(' || LPAD(E.CODIGO_EMPRESA::text, 2, '0') || ') ' || E.RAZAO_SOCIAL \"Razão Social\""
                                               " FROM ORBEX_FIS.EMPRESA E WHERE ORBEX.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1"),
                                1);
    // Giving up the search leaves the order as it was, not even in edit.
    if (v.isNull()) return;
    PedidoEmEdicao();
    Campo("CODIGO_EMPRESA").SetValue(v);
    SaiEmpresa();
}

void TF_DevolucaoDigitacaoPedido::SpeedButton2Click(ui::TObject*) {
    // The permission is read from the rules, where AtualizaEstadoRegras placed it. With 0 the list
    // narrows to the regions tied to the user, the same condition that SaiRegiao applies to a
    // typed code.
    const bool todas = regras_.visualizarPedidos != 0;
    const QVariant v = Pesquisa(todas ? QStringLiteral("SELECT R.ID_REGIAO_VENDA \"Código\", R.DESCRICAO \"Nome\" FROM ORBEX_FIN.REGIAO_VENDA R")
                                      : QStringLiteral("SELECT R.ID_REGIAO_VENDA \"Código\", R.DESCRICAO \"Nome\" FROM ORBEX_FIN.REGIAO_VENDA R"
                                                       " JOIN ORBEX_FIN.REGIAO_USUARIO U ON U.ID_REGIAO_VENDA = R.ID_REGIAO_VENDA"
                                                       " WHERE U.USUARIO = UPPER(SESSION_USER)"),
                                1);
    if (v.isNull()) return;
    PedidoEmEdicao();
    Campo("SEQUENCIAL_REGIAO_VENDA").SetValue(v);
    SaiRegiao();
}

void TF_DevolucaoDigitacaoPedido::b_EquipeVendaClick(ui::TObject*) {
    // Lists the teams the user belongs to. SaiEquipeVenda asks for the same tie when the code is
    // typed.
    const QVariant v = Pesquisa(QStringLiteral("SELECT E.CODIGO_EQUIPE_VENDA \"Código\", E.DESCRICAO \"Descrição\" FROM ORBEX_VEN.EQUIPE_VENDA E"
                                               " JOIN ORBEX_VEN.EQUIPE_VENDA_USUARIO U ON U.ID_EQUIPE_VENDA = E.ID_EQUIPE_VENDA"
                                               " WHERE U.USERNAME = UPPER(SESSION_USER) ORDER BY E.DESCRICAO"),
                                1);
    if (v.isNull()) return;
    PedidoEmEdicao();
    Campo("CODIGO_EQUIPE_VENDA").SetValue(v);
    SaiEquipeVenda();
}

void TF_DevolucaoDigitacaoPedido::b_representanteClick(ui::TObject*) {
    QString sql;
    // The entry filter selects the path to the agents: through the user's sales teams, or, with
    // 'R', through the region of the order.
    if (vFiltro_digitacao_pedido != QLatin1String("R")) {
        sql = QStringLiteral("SELECT DISTINCT EN.CODIGO_ENTIDADE \"Código\", EN.NOME_FANTASIA \"Nome Fantasia\""
                             " FROM ORBEX_FIN.REPRESENTANTE R JOIN ORBEX_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = R.ID_ENTIDADE"
                             " JOIN ORBEX_VEN.EQUIPE_VENDA_MEMBRO M ON M.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE"
                             " JOIN ORBEX_VEN.EQUIPE_VENDA_USUARIO U ON U.ID_EQUIPE_VENDA = M.ID_EQUIPE_VENDA"
                             " JOIN ORBEX_VEN.EQUIPE_VENDA EQ ON EQ.ID_EQUIPE_VENDA = M.ID_EQUIPE_VENDA"
                             " WHERE U.USERNAME = UPPER(SESSION_USER)");
        // Without a team on the order, the agents of all the user's teams are offered; with one,
        // just the agents of that team.
        if (!vazio(Campo("CODIGO_EQUIPE_VENDA")))
            sql += QStringLiteral(" AND EQ.CODIGO_EQUIPE_VENDA = ") + chave(Campo("CODIGO_EQUIPE_VENDA"));
    } else {
        // The region has to be filled first, since a NULL key finds nobody. The EXISTS asks that
        // the region be tied to this user, or to any user at all when the permission is above 0.
        sql = QStringLiteral("SELECT DISTINCT EN.CODIGO_ENTIDADE \"Código\", EN.NOME_FANTASIA \"Nome Fantasia\""
                             " FROM ORBEX_FIN.REPRESENTANTE R JOIN ORBEX_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = R.ID_ENTIDADE"
                             " JOIN ORBEX_FIN.REGIAO_REPRESENTANTE RR ON RR.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE"
                             " WHERE RR.ID_REGIAO_VENDA = ") +
              chave(Campo("SEQUENCIAL_REGIAO_VENDA")) +
              QStringLiteral(" AND EXISTS (SELECT 1 FROM ORBEX_FIN.REGIAO_USUARIO U WHERE U.ID_REGIAO_VENDA = RR.ID_REGIAO_VENDA") +
              (regras_.visualizarPedidos == 0 ? QStringLiteral(" AND U.USUARIO = UPPER(SESSION_USER))") : QStringLiteral(")"));
    }
    const QVariant v = Pesquisa(sql, 1);
    if (v.isNull()) return;
    PedidoEmEdicao();
    Campo("CODIGO_ENTIDADE_REPRESENTANTE").SetValue(v);
    SaiRepresentante();
}

void TF_DevolucaoDigitacaoPedido::B_ClienteClick(ui::TObject*) {
    QString sql;
    // Clients are reached through their tie to the agent. With filter 'R' the client must also
    // belong to the region of the order.
    if (vFiltro_digitacao_pedido != QLatin1String("R")) {
        sql = QStringLiteral("SELECT DISTINCT EN.CODIGO_ENTIDADE \"Código\", EN.NOME_FANTASIA \"Fantasia\", EN.NOME \"Razão Social\","
                             " C.CGC \"CNPJ\" FROM ORBEX_FIN.CLIENTE C JOIN ORBEX_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = C.ID_ENTIDADE"
                             " JOIN ORBEX_FIN.CLIENTE_REPRESENTANTE CR ON CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE");
        // Without an agent this list is not narrowed and holds each client that has some agent;
        // the filter 'R' version then comes out empty.
        if (!vazio(Campo("CODIGO_REPRESENTANTE")))
            sql += QStringLiteral(" WHERE CR.CODIGO_REPRESENTANTE = ") + chave(Campo("CODIGO_REPRESENTANTE"));
    } else {
        sql = QStringLiteral("SELECT DISTINCT EN.CODIGO_ENTIDADE \"Código\", EN.NOME_FANTASIA \"Fantasia\", EN.NOME \"Razão Social\","
                             " C.CGC \"CNPJ\" FROM ORBEX_FIN.CLIENTE C JOIN ORBEX_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = C.ID_ENTIDADE"
                             " JOIN ORBEX_FIN.CLIENTE_REPRESENTANTE CR ON CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE"
                             " WHERE CR.CODIGO_REPRESENTANTE = ") +
              chave(Campo("CODIGO_REPRESENTANTE")) + QStringLiteral(" AND C.SEQUENCIAL_REGIAO_VENDA = ") +
              chave(Campo("SEQUENCIAL_REGIAO_VENDA"));
    }
    // The second column is the trade name, in both versions of the statement.
    sql += QStringLiteral(" ORDER BY 2");
    const QVariant v = Pesquisa(sql, 1);
    if (v.isNull()) return;
    PedidoEmEdicao();
    Campo("CODIGO_ENTIDADE_CLIENTE").SetValue(v);
    SaiCliente();
}

// Sections belong to the client, so the list is empty before a client is accepted. The code is the
// second column here, hence the 2.
void TF_DevolucaoDigitacaoPedido::b_secaoClick(ui::TObject*) {
    const QVariant v = Pesquisa(QStringLiteral("SELECT S.DESCRICAO \"Descrição\", S.ID_SECAO_COMERCIAL \"Código\" FROM ORBEX_VEN.SECAO_COMERCIAL S"
                                               " JOIN ORBEX_VEN.SECAO_COMERCIAL_CLIENTE C ON C.ID_SECAO_COMERCIAL = S.ID_SECAO_COMERCIAL"
                                               " WHERE C.CODIGO_CLIENTE = ") +
                                    chave(Campo("CODIGO_CLIENTE")),
                                2);
    if (v.isNull()) return;
    PedidoEmEdicao();
    Campo("ID_SECAO_COMERCIAL").SetValue(v);
    SaiSecao();
}

void TF_DevolucaoDigitacaoPedido::B_CategoriaClick(ui::TObject*) {
    // The company's number is put in at once, so that this text holds no marker when it is joined
    // to the two lists below. Otherwise their own arg call would replace its marker too, with the
    // extra column instead of the company. A category is open to all companies with
    // PERMISSAO_EMPRESA 0, and with 1 to those listed for it.
    const QString empresa = chave(Campo("CODIGO_EMPRESA"));
    const QString daEmpresa = QStringLiteral(
                                  " AND (C.PERMISSAO_EMPRESA = 0 OR (C.PERMISSAO_EMPRESA = 1 AND EXISTS (SELECT 1 FROM"
                                  " ORBEX_VEN.CATEGORIA_PEDIDO_EMPRESA E WHERE E.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO"
                                  " AND E.CODIGO_EMPRESA = %1)))")
                                  .arg(empresa);
    // The remaining marker stands for an optional extra column: empty when the list is used alone,
    // a type letter when both lists are joined. It has to be the same in both, as a UNION needs
    // equal columns.
    const QString doAgente = QStringLiteral(
                                 "SELECT C.SEQUENCIAL_CATEGORIA_PEDIDO \"Código\", C.DESCRICAO \"Descrição\", C.CATEGORIA_DEFAULT \"Default\"%1"
                                 " FROM ORBEX_VEN.CATEGORIA_PEDIDO C JOIN ORBEX_VEN.CATEGORIA_PEDIDO_REPRESENTANTE R"
                                 " ON R.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO WHERE R.CODIGO_REPRESENTANTE = ") +
                             chave(Campo("CODIGO_REPRESENTANTE")) + daEmpresa;
    const QString doCliente = QStringLiteral(
                                  "SELECT C.SEQUENCIAL_CATEGORIA_PEDIDO \"Código\", C.DESCRICAO \"Descrição\", C.CATEGORIA_DEFAULT \"Default\"%1"
                                  " FROM ORBEX_VEN.CATEGORIA_PEDIDO C JOIN ORBEX_VEN.CATEGORIA_PEDIDO_CLIENTE L"
                                  " ON L.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO WHERE L.CODIGO_CLIENTE = ") +
                              chave(Campo("CODIGO_CLIENTE")) + daEmpresa;
    QString sql;
    // The parameter chooses the source: 0 the agent's categories, 1 the client's, 2 and 3 both. In
    // a joined list a category allowed by both sides appears twice, because the type letter
    // differs. The letter also sets the order: 2 puts the agent's ('R') first, 3 the client's
    // ('C').
    switch (vFiltroCategoriaVenda) {
    case 0: sql = doAgente.arg(QString()) + QStringLiteral(" ORDER BY 3 DESC"); break;
    case 1: sql = doCliente.arg(QString()) + QStringLiteral(" ORDER BY 3 DESC"); break;
    case 2:
    case 3:
        sql = QStringLiteral("SELECT DISTINCT * FROM (") + doAgente.arg(QStringLiteral(", 'R' \"Tipo\"")) + QStringLiteral(" UNION ") +
              doCliente.arg(QStringLiteral(", 'C' \"Tipo\"")) + QStringLiteral(") T") +
              (vFiltroCategoriaVenda == 2 ? QStringLiteral(" ORDER BY 4 DESC, 3 DESC, 1 DESC") : QStringLiteral(" ORDER BY 4, 3, 1 DESC"));
        break;
    default: return;  // no list for other filters
    }
    const QVariant v = Pesquisa(sql, 1);
    if (v.isNull()) return;
    PedidoEmEdicao();
    Campo("SEQUENCIAL_CATEGORIA_PEDIDO").SetValue(v);
    SaiCategoria();
}

// Offers the price tables tied to the agent that are not cancelled. When tables are kept per
// company, the order's company narrows the list too, as it does in SaiTabelaPreco.
void TF_DevolucaoDigitacaoPedido::B_TabelaPrecoClick(ui::TObject*) {
    QString sql = QStringLiteral("SELECT T.DESCRICAO \"Descrição\", T.NUMERO_TABELA \"Número\" FROM ORBEX_VEN.TABELA_PRECO T"
                                 " JOIN ORBEX_VEN.TABELA_PRECO_REPRESENTANTE R ON R.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO"
                                 " WHERE R.CODIGO_REPRESENTANTE = ") +
                  chave(Campo("CODIGO_REPRESENTANTE")) + QStringLiteral(" AND COALESCE(T.CANCELADO, 0) <> 1");
    if (tabela_preco_descentralizada == 1) sql += QStringLiteral(" AND T.CODIGO_EMPRESA = ") + chave(Campo("CODIGO_EMPRESA"));
    const QVariant v = Pesquisa(sql, 2);
    if (v.isNull()) return;
    PedidoEmEdicao();
    Campo("NUMERO_TABELA").SetValue(v);
    SaiTabelaPreco();
}

// The conditions depend on the client's situation, which SaiCliente writes into the order. Before
// that the key is NULL and the list is empty.
void TF_DevolucaoDigitacaoPedido::B_CondicaoPagamentoClick(ui::TObject*) {
    const QVariant v = Pesquisa(QStringLiteral("SELECT C.DESCRICAO \"Descrição\", C.CODIGO_CONDICAO_PAGAMENTO \"Código\""
                                               " FROM ORBEX_VEN.CONDICAO_PAGAMENTO C JOIN ORBEX_FIN.CONDICAO_SITUACAO S"
                                               " ON S.SEQUENCIAL_CONDICAO_PAGAMENTO = C.SEQUENCIAL_CONDICAO_PAGAMENTO"
                                               " WHERE S.SEQUENCIAL_SITUACAO_CLIENTE = ") +
                                    chave(Campo("SEQUENCIAL_SITUACAO_CLIENTE")),
                                2);
    if (v.isNull()) return;
    PedidoEmEdicao();
    Campo("CODIGO_CONDICAO_PAGAMENTO").SetValue(v);
    SaiCondicaoPagamento();
}

// Uses the client's own payment kinds when especie_pagamento_cliente is 1, otherwise those of the
// agent. SaiEspeciePagamento makes the same choice, so what is offered here is also accepted
// there.
void TF_DevolucaoDigitacaoPedido::B_EspeciePagamentoClick(ui::TObject*) {
    const QString tipo = QStringLiteral(
        "CASE E.TIPO WHEN 'CO' THEN 'Cobrança' WHEN 'CA' THEN 'Carteira' WHEN 'CH' THEN 'Cheque-Pré'"
        " WHEN 'AV' THEN 'À Vista' ELSE E.TIPO END \"Tipo\"");
    const QString sql =
        especie_pagamento_cliente == 1
            ? QStringLiteral("SELECT E.DESCRICAO \"Descrição\", E.ID_ESPECIE_COBRANCA \"Código\", ") + tipo +
                  QStringLiteral(" FROM ORBEX_FIN.ESPECIE_COBRANCA E JOIN ORBEX_FIN.ESPECIE_COBRANCA_CLIENTE C"
                                 " ON C.ID_ESPECIE_COBRANCA = E.ID_ESPECIE_COBRANCA WHERE C.CODIGO_CLIENTE = ") +
                  chave(Campo("CODIGO_CLIENTE"))
            : QStringLiteral("SELECT E.DESCRICAO \"Descrição\", E.ID_ESPECIE_COBRANCA \"Código\", ") + tipo +
                  QStringLiteral(" FROM ORBEX_FIN.ESPECIE_COBRANCA E JOIN ORBEX_FIN.ESPECIE_COBRANCA_REPRES R"
                                 " ON R.ID_ESPECIE_COBRANCA = E.ID_ESPECIE_COBRANCA WHERE R.CODIGO_REPRESENTANTE = ") +
                  chave(Campo("CODIGO_REPRESENTANTE"));
    const QVariant v = Pesquisa(sql, 2);
    if (v.isNull()) return;
    PedidoEmEdicao();
    Campo("ID_ESPECIE_COBRANCA").SetValue(v);
    SaiEspeciePagamento();
}

// ---- Leaving the fields ------------------------------------------------------------------------

void TF_DevolucaoDigitacaoPedido::SaiEmpresa() {
    // An emptied company is left alone, with its name; otherwise the name is read again from the
    // code.
    if (Campo("CODIGO_EMPRESA").IsNull()) return;
    PedidoEmEdicao();
    Campo("RAZAO_SOCIAL").SetValue(BuscaCampo(QStringLiteral("ORBEX_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                                              QStringLiteral("CODIGO_EMPRESA"), {}, Campo("CODIGO_EMPRESA").AsVariant()));
}

void TF_DevolucaoDigitacaoPedido::SaiRegiao() {
    // There are two ways through: a user with the wider permission may use any region, and its
    // name is just looked up; others are held to the regions tied to them.
    db::Field& regiao = Campo("SEQUENCIAL_REGIAO_VENDA");
    if (regras_.visualizarPedidos != 0) {
        if (regiao.IsNull()) return;
        PedidoEmEdicao();
        Campo("REGIAO_VENDA").SetValue(BuscaCampo(QStringLiteral("ORBEX_FIN.REGIAO_VENDA"), QStringLiteral("DESCRICAO"),
                                                  QStringLiteral("ID_REGIAO_VENDA"), {}, regiao.AsVariant()));
        return;
    }
    PedidoEmEdicao();
    // Emptying the field is allowed and takes the name with it.
    if (vazio(regiao)) {
        Campo("REGIAO_VENDA").Clear();
        return;
    }
    const auto linha = consulta({QStringLiteral("SELECT /*PRG# 5122*/ R.DESCRICAO FROM ORBEX_FIN.REGIAO_VENDA R"),
                                 QStringLiteral("  JOIN ORBEX_FIN.REGIAO_USUARIO U ON U.ID_REGIAO_VENDA = R.ID_REGIAO_VENDA"),
                                 QStringLiteral(" WHERE R.ID_REGIAO_VENDA = :p0 AND U.USUARIO = :p1")},
                                {regiao.AsVariant(), UsuarioBanco()});
    // The name is cleared before the abort, so that the name of an earlier region does not stand
    // beside a code that was refused.
    if (linha->IsEmpty()) {
        Campo("REGIAO_VENDA").Clear();
        db::Abort();  // the focus stays in the field
    }
    Campo("REGIAO_VENDA").SetValue(linha->FieldByName(QStringLiteral("DESCRICAO")).AsVariant());
}

void TF_DevolucaoDigitacaoPedido::SaiEquipeVenda() {
    // The lookup accepts a team to which the user belongs. For any other code the name and the
    // internal key are emptied, without a message, while the typed code stays in the field.
    if (Campo("CODIGO_EQUIPE_VENDA").IsNull() || !PedidoAlterado()) return;
    const auto linha = consulta({QStringLiteral("SELECT /*PRG# 5122*/ E.ID_EQUIPE_VENDA, E.DESCRICAO FROM ORBEX_VEN.EQUIPE_VENDA E"),
                                 QStringLiteral("  JOIN ORBEX_VEN.EQUIPE_VENDA_USUARIO U ON U.ID_EQUIPE_VENDA = E.ID_EQUIPE_VENDA"),
                                 QStringLiteral(" WHERE E.CODIGO_EQUIPE_VENDA = :p0 AND U.USERNAME = :p1")},
                                {Campo("CODIGO_EQUIPE_VENDA").AsVariant(), UsuarioBanco()});
    PedidoEmEdicao();
    Campo("DESCRICAO_EQUIPE_VENDA").SetValue(linha->IsEmpty() ? QVariant() : linha->FieldByName(QStringLiteral("DESCRICAO")).AsVariant());
    Campo("ID_EQUIPE_VENDA").SetValue(linha->IsEmpty() ? QVariant() : linha->FieldByName(QStringLiteral("ID_EQUIPE_VENDA")).AsVariant());
}

void TF_DevolucaoDigitacaoPedido::SaiRepresentante() {
    db::Field& entidade = Campo("CODIGO_ENTIDADE_REPRESENTANTE");
    // A code of 0 counts as not filled. The order goes in edit before the lookup, because the
    // fields below are written in either branch.
    if (vazio(entidade) || !PedidoAlterado()) return;
    PedidoEmEdicao();
    // By team: the agent must be a member of one of the user's teams, and of the order's team when
    // one is given. This is the condition of the search list, applied to a typed code.
    if (vFiltro_digitacao_pedido == QLatin1String("E")) {
        QStringList sql = {
            QStringLiteral("SELECT /*PRG# 5122*/ R.CODIGO_REPRESENTANTE, EN.NOME_FANTASIA"),
            QStringLiteral("  FROM ORBEX_FIN.REPRESENTANTE R JOIN ORBEX_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = R.ID_ENTIDADE"),
            QStringLiteral("  JOIN ORBEX_VEN.EQUIPE_VENDA_MEMBRO M ON M.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE"),
            QStringLiteral("  JOIN ORBEX_VEN.EQUIPE_VENDA_USUARIO U ON U.ID_EQUIPE_VENDA = M.ID_EQUIPE_VENDA"),
            QStringLiteral("  JOIN ORBEX_VEN.EQUIPE_VENDA EQ ON EQ.ID_EQUIPE_VENDA = M.ID_EQUIPE_VENDA"),
            QStringLiteral(" WHERE EN.CODIGO_ENTIDADE = :p0 AND U.USERNAME = :p1"),
        };
        // The third marker is added just when there is a team to compare with. The value is passed
        // in either case, and consulta ignores it when the text does not name it.
        if (!vazio(Campo("CODIGO_EQUIPE_VENDA"))) sql << QStringLiteral("   AND EQ.CODIGO_EQUIPE_VENDA = :p2");
        const auto agente = consulta(sql, {entidade.AsVariant(), UsuarioBanco(), Campo("CODIGO_EQUIPE_VENDA").AsVariant()});
        if (agente->IsEmpty()) {
            ui::MessageDlg(QStringLiteral("Este representante não existe ou não está relacionado\ncom a Equipe de Venda informada !"),
                           ui::MsgDlgType::Warning, ui::mbOK);
            // The focus goes back to the agent unless the user is an agent or the field already
            // has it.
            if (!vRepresentanteDigitando && DBEdit_Representante->CanFocus() && !DBEdit_Representante->Focused())
                DBEdit_Representante->SetFocus();
            db::Abort();
        }
        Campo("CODIGO_REPRESENTANTE").SetValue(agente->FieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).AsVariant());
        Campo("NOME_FANTASIA_REPRESENTANTE").SetValue(agente->FieldByName(QStringLiteral("NOME_FANTASIA")).AsVariant());
    } else if (vFiltro_digitacao_pedido == QLatin1String("R")) {
        // By region no membership is asked here: the code is translated into the agent's key and
        // name, and an unknown code empties both.
        const auto agente = consulta({QStringLiteral("SELECT /*PRG# 5122*/ R.CODIGO_REPRESENTANTE, EN.NOME_FANTASIA"),
                                      QStringLiteral("  FROM ORBEX_FIN.REPRESENTANTE R JOIN ORBEX_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = R.ID_ENTIDADE"),
                                      QStringLiteral(" WHERE EN.CODIGO_ENTIDADE = :p0")},
                                     {entidade.AsVariant()});
        Campo("CODIGO_REPRESENTANTE").SetValue(agente->IsEmpty() ? QVariant() : agente->FieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).AsVariant());
        Campo("NOME_FANTASIA_REPRESENTANTE").SetValue(agente->IsEmpty() ? QVariant() : agente->FieldByName(QStringLiteral("NOME_FANTASIA")).AsVariant());
    }
    // The form of the order comes from the agent's usual kind of sale. It is read by
    // CODIGO_REPRESENTANTE, so it has to stay below the branches that set that field.
    Campo("FORMA_PEDIDO").SetAsString(BuscaCampo(QStringLiteral("ORBEX_FIN.REPRESENTANTE"), QStringLiteral("VENDA_PADRAO"),
                                                 QStringLiteral("CODIGO_REPRESENTANTE"), {}, Campo("CODIGO_REPRESENTANTE").AsVariant())
                                          .toString());
    // The discounts allowed depend on the agent now in the order.
    Visualiza_Descontos();
}

void TF_DevolucaoDigitacaoPedido::SaiCliente() {
    db::Field& entidade = Campo("CODIGO_ENTIDADE_CLIENTE");
    // Accepting a client runs the refusals first, then copies the client's data, then proposes
    // price table, payment condition and payment kind where the order has none. An unchanged order
    // skips all of it.
    if (entidade.IsNull() || !PedidoAlterado()) return;
    AbreCliente();
    // Kept apart because the order still holds the code of the previous client until the checks
    // are over.
    const QVariant codigoCliente = Q_Cliente.IsEmpty() ? QVariant() : Q_Cliente.FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsVariant();
    if (!Q_Cliente.IsEmpty()) Panel_Secao->SetVisible(Q_Cliente.FieldByName(QStringLiteral("TEM_SECAO")).AsInteger() > 0);

    // An order of this client (the typed entity code as client code) on the server's day.
    if (existe({QStringLiteral("SELECT /*PRG# 5122*/ 1 FROM ORBEX_VEN.PEDIDO P"),
                QStringLiteral(" WHERE P.CODIGO_CLIENTE = :p0 AND TRUNC(P.DATA_EMISSAO) = TRUNC(CAST(:p1 AS TIMESTAMP))"),
                QStringLiteral("   AND P.SEQUENCIAL_PEDIDO <> :p2")},
               {entidade.AsVariant(), DataHoraServidor(), Campo("SEQUENCIAL_PEDIDO").AsVariant()}) &&
        ui::MessageDlg(QStringLiteral("Já existe pedido para este Cliente nesta mesma data! Deseja continuar?"),
                       ui::MsgDlgType::Confirmation, ui::mbYesNo) != ui::mrYes)
        db::Abort();
    // Blocked means that the newest entry of the client's history has type 'B'. A block followed
    // by a later entry of another type no longer counts. The marker :p0 stands twice in the text
    // and takes one value.
    if (existe({QStringLiteral("SELECT /*PRG# 5122*/ 1 FROM ORBEX_FIN.HISTORICO_BLOQUEIO_CLIENTE H"),
                QStringLiteral(" WHERE H.CODIGO_CLIENTE = :p0 AND H.TIPO = 'B' AND H.DATA = (SELECT MAX(X.DATA)"),
                QStringLiteral("   FROM ORBEX_FIN.HISTORICO_BLOQUEIO_CLIENTE X WHERE X.CODIGO_CLIENTE = :p0)")},
               {codigoCliente}))
        recusa(QStringLiteral("Não é possível realizar esta operação com um Cliente Bloqueado!"), ui::MsgDlgType::Error);
    // The tie is looked up through the entity codes of both sides, the numbers seen on the screen,
    // and not through the internal keys, which for the client are not yet in the order.
    if (!existe({QStringLiteral("SELECT /*PRG# 5122*/ 1 FROM ORBEX_FIN.CLIENTE_REPRESENTANTE CR"),
                 QStringLiteral("  JOIN ORBEX_FIN.CLIENTE C ON C.CODIGO_CLIENTE = CR.CODIGO_CLIENTE"),
                 QStringLiteral("  JOIN ORBEX_VEN.ENTIDADE EC ON EC.ID_ENTIDADE = C.ID_ENTIDADE"),
                 QStringLiteral("  JOIN ORBEX_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = CR.CODIGO_REPRESENTANTE"),
                 QStringLiteral("  JOIN ORBEX_VEN.ENTIDADE ER ON ER.ID_ENTIDADE = R.ID_ENTIDADE"),
                 QStringLiteral(" WHERE EC.CODIGO_ENTIDADE = :p0 AND ER.CODIGO_ENTIDADE = :p1")},
                {entidade.AsVariant(), Campo("CODIGO_ENTIDADE_REPRESENTANTE").AsVariant()}))
        recusa(QStringLiteral("Esse Cliente não é desse Representante!"), ui::MsgDlgType::Error);

    // Below this point nothing refuses the client any more, so the fields that depend on it are
    // written together.
    PedidoEmEdicao();
    const auto cliente = consulta({QStringLiteral("SELECT /*PRG# 5122*/ C.CODIGO_CLIENTE, EN.NOME_FANTASIA, C.SEQUENCIAL_SITUACAO_CLIENTE,"),
                                   QStringLiteral("       C.SEQUENCIAL_TABELA_PRECO FROM ORBEX_FIN.CLIENTE C"),
                                   QStringLiteral("  JOIN ORBEX_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = C.ID_ENTIDADE WHERE EN.CODIGO_ENTIDADE = :p0")},
                                  {entidade.AsVariant()});
    // The tie test above found a client for this entity code, so the query has a row to read from.
    Campo("CODIGO_CLIENTE").SetValue(cliente->FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsVariant());
    Campo("NOME_FANTASIA_CLIENTE").SetValue(cliente->FieldByName(QStringLiteral("NOME_FANTASIA")).AsVariant());
    Campo("SEQUENCIAL_SITUACAO_CLIENTE").SetValue(cliente->FieldByName(QStringLiteral("SEQUENCIAL_SITUACAO_CLIENTE")).AsVariant());
    // The discounts and the credit box read the client code from the order, so they are refreshed
    // after it is written.
    Visualiza_Descontos();
    AbreCredito();

    const int temSecao = Q_Cliente.IsEmpty() ? 0 : Q_Cliente.FieldByName(QStringLiteral("TEM_SECAO")).AsInteger();
    // The client's own price table is proposed when the client has no sections, since SaiSecao
    // brings the table along otherwise, and when the order has no table yet. A table that is found
    // closes the field against typing; a missing or cancelled one opens it. The description is
    // taken for the same table number in the order's company.
    if (temSecao == 0 && Campo("NUMERO_TABELA").IsNull()) {
        const auto tabela = consulta({QStringLiteral("SELECT /*PRG# 5122*/ T.NUMERO_TABELA,"),
                                      QStringLiteral("       (SELECT D.DESCRICAO FROM ORBEX_VEN.TABELA_PRECO D WHERE D.NUMERO_TABELA = T.NUMERO_TABELA"),
                                      QStringLiteral("         AND D.CODIGO_EMPRESA = :p1 ORDER BY D.SEQUENCIAL_TABELA_PRECO LIMIT 1) DESCRICAO"),
                                      QStringLiteral("  FROM ORBEX_VEN.TABELA_PRECO T"),
                                      QStringLiteral(" WHERE T.SEQUENCIAL_TABELA_PRECO = :p0 AND COALESCE(T.CANCELADO, 0) <> 1")},
                                     {cliente->FieldByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO")).AsVariant(),
                                      Campo("CODIGO_EMPRESA").AsVariant()});
        if (!tabela->IsEmpty()) {
            Campo("NUMERO_TABELA").SetValue(tabela->FieldByName(QStringLiteral("NUMERO_TABELA")).AsVariant());
            Campo("DESCRICAO_TABELA_PRECO").SetValue(tabela->FieldByName(QStringLiteral("DESCRICAO")).AsVariant());
            habilitaCampo(DBEdit_TabelaPreco, B_TabelaPreco, false);
        } else {
            habilitaCampo(DBEdit_TabelaPreco, B_TabelaPreco, true);
        }
    }
    // Something already chosen is kept. A condition is proposed when the client's situation allows
    // exactly one; with two or more the choice is left to the user.
    if (Campo("CODIGO_CONDICAO_PAGAMENTO").IsNull()) {
        const auto condicoes = consulta({QStringLiteral("SELECT /*PRG# 5122*/ C.CODIGO_CONDICAO_PAGAMENTO, C.DESCRICAO"),
                                         QStringLiteral("  FROM ORBEX_VEN.CONDICAO_PAGAMENTO C JOIN ORBEX_FIN.CONDICAO_SITUACAO S"),
                                         QStringLiteral("    ON S.SEQUENCIAL_CONDICAO_PAGAMENTO = C.SEQUENCIAL_CONDICAO_PAGAMENTO"),
                                         QStringLiteral(" WHERE S.SEQUENCIAL_SITUACAO_CLIENTE = :p0")},
                                        {Campo("SEQUENCIAL_SITUACAO_CLIENTE").AsVariant()});
        if (condicoes->RecordCount() == 1) {
            Campo("CODIGO_CONDICAO_PAGAMENTO").SetValue(condicoes->FieldByName(QStringLiteral("CODIGO_CONDICAO_PAGAMENTO")).AsVariant());
            Campo("DESCRICAO_CONDICAO_PAGAMENTO").SetValue(condicoes->FieldByName(QStringLiteral("DESCRICAO")).AsVariant());
        }
    }
    if (Campo("ID_ESPECIE_COBRANCA").IsNull()) {
        const auto especies = consulta({QStringLiteral("SELECT /*PRG# 5122*/ C.ID_ESPECIE_COBRANCA, C.PADRAO, E.DESCRICAO"),
                                        QStringLiteral("  FROM ORBEX_FIN.ESPECIE_COBRANCA_CLIENTE C"),
                                        QStringLiteral("  JOIN ORBEX_FIN.ESPECIE_COBRANCA E ON E.ID_ESPECIE_COBRANCA = C.ID_ESPECIE_COBRANCA"),
                                        QStringLiteral(" WHERE C.CODIGO_CLIENTE = :p0")},
                                       {Campo("CODIGO_CLIENTE").AsVariant()});
        // Any payment kind listed for the client makes the client's list the one in force for the
        // search and the check; with none, the agent's list counts.
        especie_pagamento_cliente = especies->IsEmpty() ? 0 : 1;
        int padroes = 0;
        QVariant especie, descricao;
        // Walks all the kinds and counts the defaults instead of stopping at the first. One
        // default among three kinds is proposed; two defaults among three leave the field empty.
        for (especies->First(); !especies->Eof(); especies->Next())
            if (especies->FieldByName(QStringLiteral("PADRAO")).AsInteger() == 1) {
                ++padroes;
                especie = especies->FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).AsVariant();
                descricao = especies->FieldByName(QStringLiteral("DESCRICAO")).AsVariant();
            }
        if (especie_pagamento_cliente == 1 && padroes == 1) {
            Campo("ID_ESPECIE_COBRANCA").SetValue(especie);
            Campo("DESCRICAO_ESPECIE_COBRANCA").SetValue(descricao);
        }
    }
    // The price table field and the payment kind flag may both have changed above, and the rules
    // hold copies of them.
    AtualizaEstadoRegras();
    // The next field is the section when the client has sections, otherwise the category. CanFocus
    // is tested because setting the focus on a control that cannot take it may fail.
    if (Panel_Secao->Visible() && DBEdit_Secao->Enabled() && DBEdit_Secao->CanFocus()) DBEdit_Secao->SetFocus();
    else if (DBEdit_Categoria->Enabled() && DBEdit_Categoria->CanFocus()) DBEdit_Categoria->SetFocus();
}

void TF_DevolucaoDigitacaoPedido::SaiSecao() {
    // A section fixes the price table: unlike the proposal in SaiCliente, it replaces the table
    // already on the order. The section has to belong to this client and have a price table of its
    // own, since the joins drop any other and the method then ends without a change.
    if (Campo("ID_SECAO_COMERCIAL").IsNull() || !PedidoAlterado()) return;
    const auto secao = consulta({QStringLiteral("SELECT /*PRG# 5122*/ S.DESCRICAO, T.NUMERO_TABELA, T.DESCRICAO DESCRICAO_TABELA"),
                                 QStringLiteral("  FROM ORBEX_VEN.SECAO_COMERCIAL_CLIENTE C"),
                                 QStringLiteral("  JOIN ORBEX_VEN.SECAO_COMERCIAL S ON S.ID_SECAO_COMERCIAL = C.ID_SECAO_COMERCIAL"),
                                 QStringLiteral("  JOIN ORBEX_VEN.TABELA_PRECO T ON T.SEQUENCIAL_TABELA_PRECO = C.SEQUENCIAL_TABELA_PRECO"),
                                 QStringLiteral(" WHERE C.ID_SECAO_COMERCIAL = :p0 AND C.CODIGO_CLIENTE = :p1")},
                                {Campo("ID_SECAO_COMERCIAL").AsVariant(), Campo("CODIGO_CLIENTE").AsVariant()});
    if (secao->IsEmpty()) return;
    PedidoEmEdicao();
    Campo("DESCRICAO_SECAO_COMERCIAL").SetValue(secao->FieldByName(QStringLiteral("DESCRICAO")).AsVariant());
    Campo("NUMERO_TABELA").SetValue(secao->FieldByName(QStringLiteral("NUMERO_TABELA")).AsVariant());
    Campo("DESCRICAO_TABELA_PRECO").SetValue(secao->FieldByName(QStringLiteral("DESCRICAO_TABELA")).AsVariant());
}

void TF_DevolucaoDigitacaoPedido::SaiCategoria() {
    db::Field& categoria = Campo("SEQUENCIAL_CATEGORIA_PEDIDO");
    if (vazio(categoria) || !PedidoAlterado()) return;
    // For filters outside 0 to 3 the code is taken as typed, in step with the search, which offers
    // no list for them.
    if (vFiltroCategoriaVenda < 0 || vFiltroCategoriaVenda > 3) return;
    // The two conditions name different markers, :p1 for the agent and :p2 for the client, so that
    // they can be used alone or together.
    const QString doAgente = QStringLiteral(
        "EXISTS (SELECT 1 FROM ORBEX_VEN.CATEGORIA_PEDIDO_REPRESENTANTE R WHERE R.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO"
        " AND R.CODIGO_REPRESENTANTE = :p1)");
    const QString doCliente = QStringLiteral(
        "EXISTS (SELECT 1 FROM ORBEX_VEN.CATEGORIA_PEDIDO_CLIENTE L WHERE L.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO"
        " AND L.CODIGO_CLIENTE = :p2)");
    // Filter 0 asks for the agent's permission, 1 for the client's, and 2 or 3 are content with
    // either. The brackets are needed: without them the OR would escape from the test on the
    // category key joined in front of it.
    const QString condicao = vFiltroCategoriaVenda == 0   ? doAgente
                             : vFiltroCategoriaVenda == 1 ? doCliente
                                                          : QStringLiteral("(") + doAgente + QStringLiteral(" OR ") + doCliente + QStringLiteral(")");
    const auto linha = consulta({QStringLiteral("SELECT /*PRG# 5122*/ C.DESCRICAO FROM ORBEX_VEN.CATEGORIA_PEDIDO C"),
                                 QStringLiteral(" WHERE C.SEQUENCIAL_CATEGORIA_PEDIDO = :p0 AND ") + condicao},
                                {categoria.AsVariant(), Campo("CODIGO_REPRESENTANTE").AsVariant(), Campo("CODIGO_CLIENTE").AsVariant()});
    // The field takes the focus back if it has lost it, and the abort stops the move to the next
    // one.
    if (linha->IsEmpty()) {
        ui::MessageDlg(QStringLiteral("Essa Categoria não pertence a este Cliente ou Representante!"), ui::MsgDlgType::Warning, ui::mbOK);
        if (DBEdit_Categoria->CanFocus() && !DBEdit_Categoria->Focused()) DBEdit_Categoria->SetFocus();
        db::Abort();
    }
    PedidoEmEdicao();
    Campo("DESCRICAO_CATEGORIA").SetValue(linha->FieldByName(QStringLiteral("DESCRICAO")).AsVariant());
}

void TF_DevolucaoDigitacaoPedido::SaiTabelaPreco() {
    db::Field& numeroTabela = Campo("NUMERO_TABELA");
    // Nothing to check without a number or without a change.
    if (vazio(numeroTabela) || !PedidoAlterado()) return;
    QStringList sql = {
        QStringLiteral("SELECT /*PRG# 5122*/ 1 FROM ORBEX_VEN.TABELA_PRECO T"),
        QStringLiteral("  JOIN ORBEX_VEN.TABELA_PRECO_REPRESENTANTE R ON R.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO"),
        QStringLiteral(" WHERE T.NUMERO_TABELA = :p0 AND R.CODIGO_REPRESENTANTE = :p1"),
    };
    // When tables are kept per company, the table also has to belong to the order's company. The
    // third value is passed in both cases and is left unused when the marker is not there.
    if (tabela_preco_descentralizada == 1) sql << QStringLiteral("   AND T.CODIGO_EMPRESA = :p2");
    if (!existe(sql, {numeroTabela.AsVariant(), Campo("CODIGO_REPRESENTANTE").AsVariant(), Campo("CODIGO_EMPRESA").AsVariant()}))
        recusa(QStringLiteral("Essa Tabela de Preço não pertence a este Representante!"), ui::MsgDlgType::Error);
    // The same number can exist in several companies, so the description is read for the order's
    // company, the lowest key first. None found empties the description.
    const auto descricao = consulta({QStringLiteral("SELECT /*PRG# 5122*/ T.DESCRICAO FROM ORBEX_VEN.TABELA_PRECO T"),
                                     QStringLiteral(" WHERE T.NUMERO_TABELA = :p0 AND T.CODIGO_EMPRESA = :p1 ORDER BY T.SEQUENCIAL_TABELA_PRECO")},
                                    {numeroTabela.AsVariant(), Campo("CODIGO_EMPRESA").AsVariant()});
    PedidoEmEdicao();
    Campo("DESCRICAO_TABELA_PRECO").SetValue(descricao->IsEmpty() ? QVariant() : descricao->FieldByName(QStringLiteral("DESCRICAO")).AsVariant());
}

void TF_DevolucaoDigitacaoPedido::SaiCondicaoPagamento() {
    db::Field& condicao = Campo("CODIGO_CONDICAO_PAGAMENTO");
    // There is no test for a change here, so a filled condition is checked again each time the
    // field is left. The check goes through the client's situation.
    if (vazio(condicao)) return;
    const auto linha = consulta(
        {QStringLiteral("SELECT /*PRG# 5122*/ P.DESCRICAO FROM ORBEX_VEN.CONDICAO_PAGAMENTO P"),
         QStringLiteral("  JOIN ORBEX_FIN.CONDICAO_SITUACAO S ON S.SEQUENCIAL_CONDICAO_PAGAMENTO = P.SEQUENCIAL_CONDICAO_PAGAMENTO"),
         QStringLiteral("  JOIN ORBEX_FIN.CLIENTE C ON C.SEQUENCIAL_SITUACAO_CLIENTE = S.SEQUENCIAL_SITUACAO_CLIENTE"),
         QStringLiteral("  JOIN ORBEX_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE"),
         QStringLiteral(" WHERE P.CODIGO_CONDICAO_PAGAMENTO = :p0 AND E.CODIGO_ENTIDADE = :p1")},
        {condicao.AsVariant(), Campo("CODIGO_ENTIDADE_CLIENTE").AsVariant()});
    if (linha->IsEmpty())
        recusa(QStringLiteral("Esta Condição de Pagamento não é autorizada para este Cliente!"), ui::MsgDlgType::Error);
    PedidoEmEdicao();
    Campo("DESCRICAO_CONDICAO_PAGAMENTO").SetValue(linha->FieldByName(QStringLiteral("DESCRICAO")).AsVariant());
}

void TF_DevolucaoDigitacaoPedido::SaiEspeciePagamento() {
    db::Field& especie = Campo("ID_ESPECIE_COBRANCA");
    if (vazio(especie) || !PedidoAlterado()) return;
    std::unique_ptr<db::Query> linha;
    // The list that counts is the one chosen in SaiCliente: the client's own kinds, or else the
    // agent's. Both versions name the same two markers and differ in whose entity code is the
    // second value.
    if (especie_pagamento_cliente == 1) {
        linha = consulta({QStringLiteral("SELECT /*PRG# 5122*/ E.DESCRICAO FROM ORBEX_FIN.ESPECIE_COBRANCA E"),
                          QStringLiteral("  JOIN ORBEX_FIN.ESPECIE_COBRANCA_CLIENTE X ON X.ID_ESPECIE_COBRANCA = E.ID_ESPECIE_COBRANCA"),
                          QStringLiteral("  JOIN ORBEX_FIN.CLIENTE C ON C.CODIGO_CLIENTE = X.CODIGO_CLIENTE"),
                          QStringLiteral("  JOIN ORBEX_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = C.ID_ENTIDADE"),
                          QStringLiteral(" WHERE E.ID_ESPECIE_COBRANCA = :p0 AND EN.CODIGO_ENTIDADE = :p1")},
                         {especie.AsVariant(), Campo("CODIGO_ENTIDADE_CLIENTE").AsVariant()});
        if (linha->IsEmpty())
            recusa(QStringLiteral("Essa Espécie de Pagamento não é autorizada para este Cliente!"), ui::MsgDlgType::Error);
    } else {
        linha = consulta({QStringLiteral("SELECT /*PRG# 5122*/ E.DESCRICAO FROM ORBEX_FIN.ESPECIE_COBRANCA E"),
                          QStringLiteral("  JOIN ORBEX_FIN.ESPECIE_COBRANCA_REPRES X ON X.ID_ESPECIE_COBRANCA = E.ID_ESPECIE_COBRANCA"),
                          QStringLiteral("  JOIN ORBEX_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = X.CODIGO_REPRESENTANTE"),
                          QStringLiteral("  JOIN ORBEX_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = R.ID_ENTIDADE"),
                          QStringLiteral(" WHERE E.ID_ESPECIE_COBRANCA = :p0 AND EN.CODIGO_ENTIDADE = :p1")},
                         {especie.AsVariant(), Campo("CODIGO_ENTIDADE_REPRESENTANTE").AsVariant()});
        if (linha->IsEmpty())
            recusa(QStringLiteral("Essa Espécie de Pagamento não é desse Representante!"), ui::MsgDlgType::Error);
    }
    // Reached with a row in hand, since an empty result was refused in either branch.
    PedidoEmEdicao();
    Campo("DESCRICAO_ESPECIE_COBRANCA").SetValue(linha->FieldByName(QStringLiteral("DESCRICAO")).AsVariant());
}

// ---- Buttons -----------------------------------------------------------------------------------

void TF_DevolucaoDigitacaoPedido::B_NovoClick(ui::TObject*) {
    // Stores the present order before starting the next. If the storing is refused by an
    // exception, the insert is not reached and the present order stays on the screen.
    AtualizaEstadoRegras();
    PedidoEmEdicao();
    regras_.GravaPedido();
    regras_.Q_Pedido().Insert();
    // The new row is current by now, so this reloads the parameters, the empty item list and the
    // fields open for typing, as for a first showing.
    FormShow(this);
    // The new order has no items yet: they can be added, and there is nothing to break into
    // components.
    b_adiciona->SetEnabled(true);
    b_Composicao->SetEnabled(false);
}

void TF_DevolucaoDigitacaoPedido::B_GravaClick(ui::TObject*) {
    // The rules must have the present state before they store, and the row has to be in edit for
    // them.
    AtualizaEstadoRegras();
    PedidoEmEdicao();
    regras_.GravaPedido();
    // Only a stored order gets its shipping list when the entry closes.
    efetivado = true;
    // Leads into FormClose, where efetivado lets the shipping list be made. A failure while
    // storing does not get this far and leaves the flag as it was.
    Close();
}

void TF_DevolucaoDigitacaoPedido::b_devolucaoClick(ui::TObject*) {
    // The details are opened by whoever set the callback; it receives the title and the order on
    // the screen.
    if (AbreDetalhesDevolucao) AbreDetalhesDevolucao(SEQUENCIAL_TITULO_RECEBER, Campo("SEQUENCIAL_PEDIDO").AsFloat());
}

// ---- Items -------------------------------------------------------------------------------------

namespace {

// Counts what is in the database, not what the grid shows. An aggregate without grouping gives one
// row, so the result can be read without an empty test.
int itensGravados(double pedido) {
    return consulta({QStringLiteral("SELECT /*PRG# 5122*/ COUNT(1) N FROM ORBEX_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :p0")}, {pedido})
        ->FieldByName(QStringLiteral("N"))
        .AsInteger();
}

}  // namespace

void TF_DevolucaoDigitacaoPedido::b_adicionaClick(ui::TObject*) {
    // Enter in the payment kind calls this directly, past the button, so the state of the button
    // is tested here.
    if (!b_adiciona->Enabled() || !b_adiciona->Visible()) return;
    db::DataSet* devolvidos = devolucao_.Q_WorkItemPedido;
    db::Query& pedido = regras_.Q_Pedido();
    // The rules are used further down to store the order, so they get the present state first.
    AtualizaEstadoRegras();
    // The key is read once, before the order is stored and its row moves on; the limit, the link
    // and all the items use this one value.
    const double chavePedido = Campo("SEQUENCIAL_PEDIDO").AsFloat();
    // The products not on the order yet; the item limit is checked before anything
    // is written.
    std::vector<db::Bookmark> novos;
    // The returned products may not be there; the order is then still stored and linked, without
    // new items.
    if (devolvidos != nullptr && devolvidos->Active()) {
        for (devolvidos->First(); !devolvidos->Eof(); devolvidos->Next()) {
            const QVariant item = BuscaCampo(QStringLiteral("ORBEX_VEN.ITEM_PEDIDO"), QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"),
                                             QStringLiteral("SEQUENCIAL_PRODUTO"), QStringLiteral(" SEQUENCIAL_PEDIDO = ") + numero(chavePedido),
                                             devolvidos->FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).AsVariant());
            // A product already on the order is passed over, so pressing the button again brings
            // back what was deleted and does not double the rest. Bookmarks are kept because the
            // insertion happens in a second walk, after the limit is known to hold.
            if (item.isNull()) novos.push_back(devolvidos->GetBookmark());
        }
    }
    // With a limit of 30 and 28 items stored, two new products pass and three are refused.
    if (LimiteItensPedido > 0 && itensGravados(chavePedido) + static_cast<int>(novos.size()) > LimiteItensPedido)
        recusa(kLimiteItens, ui::MsgDlgType::Warning);
    {
        // The order row, its link to the return and the returned products are stored
        // together: a failure leaves none of them.
        db::Transaction transacao(db::Data_Base());
        // The order goes first, since the link and the items refer to it by key.
        if (forms::EmEdicao(pedido)) regras_.GravaPedido();
        // The button can be used more than once on the same order; the test keeps the link to the
        // return from being written twice.
        if (!existe({QStringLiteral("SELECT /*PRG# 5122*/ 1 FROM ORBEX_VEN.DEVOLUCAO_PEDIDO_REFATURADO"),
                     QStringLiteral(" WHERE ID_DEVOLUCAO_PEDIDO = :p0 AND SEQUENCIAL_PEDIDO = :p1")},
                    {devolucao_.idDevolucaoPedido, chavePedido}))
            executa({QStringLiteral("INSERT INTO ORBEX_VEN.DEVOLUCAO_PEDIDO_REFATURADO /*PRG# 5122*/"),
                     QStringLiteral("  (ID_DEVOLUCAO_PEDIDO_REFATURADO, ID_DEVOLUCAO_PEDIDO, SEQUENCIAL_PEDIDO)"),
                     QStringLiteral("VALUES (NEXTVAL('ORBEX_VEN.SQ_DEVOLUCAO_PEDIDO_REFATURADO'), :p0, :p1)")},
                    {devolucao_.idDevolucaoPedido, chavePedido});
        for (const db::Bookmark& b : novos) {
            // Puts the list of returned products on the one to be inserted; the helper below reads
            // from that current row.
            devolvidos->GotoBookmark(b);
            const auto valor = [devolvidos](const char* nome) { return devolvidos->FieldByName(QString::fromLatin1(nome)).AsVariant(); };
            const QString unidade = devolvidos->FieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA")).AsString();
            const QVariant produto = valor("SEQUENCIAL_PRODUTO");
            const QVariant permite = BuscaCampo(QStringLiteral("ORBEX_VEN.PRODUTO"), QStringLiteral("PERMITE_CARREGAR_PRODUCAO_DIA"),
                                                QStringLiteral("SEQUENCIAL_PRODUTO"), {}, produto);
            // In a return of type 1 the item also keeps the table value that came with the
            // returned product. That adds one column, one marker and one value, in three places
            // that have to change together, because executa binds each value it is given.
            const bool refaturamento = devolucao_.tipoDevolucao == 1;
            // A product sold by unit ('U') takes its quantity from the number of boxes, any other
            // from the quantity itself. Without a billing unit the item starts with the unit value
            // 0 and waits for the user to type it; FormClose asks about items still at 0. A
            // missing day-production permission is stored as 0.
            executa({QStringLiteral("INSERT INTO ORBEX_VEN.ITEM_PEDIDO /*PRG# 5122*/"),
                     QStringLiteral("  (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO,"),
                     QStringLiteral("   TIPO_UNIDADE_MEDIDA, MODO_EMBARQUE, PERMITE_CARREGAR_PRODUCAO_DIA, EXPEDIDO,"),
                     QStringLiteral("   UNIDADE_MEDIDA_FATURAMENTO, VALOR_UNITARIO_FATURAMENTO, QUANTIDADE_FATURAMENTO") +
                         (refaturamento ? QStringLiteral(", VALOR_UNITARIO_TABELA)") : QStringLiteral(")")),
                     QStringLiteral("VALUES (:p0, :p1, :p2, :p3, :p4, :p5, 'B', :p6, 1, :p7, :p8, :p9") +
                         (refaturamento ? QStringLiteral(", :p10)") : QStringLiteral(")"))},
                    QVariantList{ProximaSequencia(QStringLiteral("ORBEX_VEN.SQ_ITEM_PEDIDO")), chavePedido, produto,
                                 unidade == QLatin1String("U") ? valor("QUANTIDADE_CAIXAS") : valor("QUANTIDADE"),
                                 valor("UNIDADE_MEDIDA_FATURAMENTO").isNull() ? QVariant(0) : valor("valor_unitario"), unidade,
                                 permite.isNull() ? QVariant(0) : QVariant(permite.toInt()), valor("UNIDADE_MEDIDA_FATURAMENTO"),
                                 valor("VALOR_UNITARIO_FATURAMENTO"), valor("QUANTIDADE_FATURAMENTO")} +
                        (refaturamento ? QVariantList{valor("VALOR_UNITARIO_TABELA")} : QVariantList{}));
        }
        // Up to here nothing is final: an exception above leaves the block before the commit.
        transacao.Commit();
    }
    // Stored: the order's cache holds nothing more to save.
    pedido.CommitUpdates();
    // The header stays open for changes after the items are added.
    if (!forms::EmEdicao(pedido)) pedido.Edit();
    // The items were written behind the grid's back, so both the list and the weight are read
    // again.
    AbreItens();
    AbrePeso();
    if (!Q_Item_Pedido.IsEmpty()) Q_Item_Pedido.Edit();
    // Column 3 is the quantity, the first thing to type on an added item.
    DBGrid1->SetSelectedIndex(3);
    if (DBGrid1->CanFocus()) DBGrid1->SetFocus();
    // The returned products are now all on the order, so adding is closed until an item is deleted
    // or a new order begins, and replacing an item by its components becomes possible.
    b_adiciona->SetEnabled(false);
    b_Composicao->SetEnabled(true);
}

void TF_DevolucaoDigitacaoPedido::b_ComposicaoClick(ui::TObject*) {
    // Needs a stored item to work on.
    if (!Q_Item_Pedido.Active() || Q_Item_Pedido.IsEmpty() || Q_Item_Pedido.State() == db::DataSetState::Insert) return;
    db::Query& pedido = regras_.Q_Pedido();
    AtualizaEstadoRegras();
    // An order with pending changes is stored before its items are touched, and then goes back to
    // edit for the user.
    if (forms::EmEdicao(pedido)) {
        regras_.GravaPedido();
        pedido.Edit();
    }
    // The item's key is taken now, because the edit is cancelled and the row deleted before the
    // list is read again.
    const double item = Q_Item_Pedido.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).AsFloat();
    Q_Composicao.Close();
    Q_Composicao.ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO")).SetValue(Q_Item_Pedido.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).AsVariant());
    Q_Composicao.Open();
    // A product without components stays on the order unchanged: the refusal comes before anything
    // is deleted.
    if (Q_Composicao.IsEmpty()) recusa(QStringLiteral("Este produto não possui composição!"), ui::MsgDlgType::Information);
    const double chavePedido = Campo("SEQUENCIAL_PEDIDO").AsFloat();
    // The replaced item makes room for one component, hence the - 1. With a limit of 30 and 28
    // stored items, three components give 30 and pass; four give 31 and are refused.
    if (LimiteItensPedido > 0 && itensGravados(chavePedido) - 1 + Q_Composicao.RecordCount() > LimiteItensPedido)
        recusa(kLimiteItens, ui::MsgDlgType::Warning);
    const QString unidade = devolucao_.Q_WorkItemPedido != nullptr && devolucao_.Q_WorkItemPedido->Active() &&
                                    !devolucao_.Q_WorkItemPedido->IsEmpty()
                                ? devolucao_.Q_WorkItemPedido->FieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA")).AsString()
                                : QString();
    // Drops typing on the item that is about to go, so that it is not posted later to a row that
    // no longer exists.
    if (forms::EmEdicao(Q_Item_Pedido)) Q_Item_Pedido.Cancel();
    {
        // The item gives way to its components in one step.
        db::Transaction transacao(db::Data_Base());
        executa({QStringLiteral("DELETE FROM ORBEX_VEN.ITEM_PEDIDO /*PRG# 5122*/ WHERE SEQUENCIAL_ITEM_PEDIDO = :p0")}, {item});
        // The components enter with quantity and unit value 0 for the user to fill in. They get
        // their keys from the same sequence that b_adicionaClick uses.
        for (Q_Composicao.First(); !Q_Composicao.Eof(); Q_Composicao.Next())
            executa({QStringLiteral("INSERT INTO ORBEX_VEN.ITEM_PEDIDO /*PRG# 5122*/"),
                     QStringLiteral("  (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO,"),
                     QStringLiteral("   TIPO_UNIDADE_MEDIDA, MODO_EMBARQUE, PERMITE_CARREGAR_PRODUCAO_DIA)"),
                     QStringLiteral("VALUES (NEXTVAL('ORBEX_VEN.SQ_ITEM_PEDIDO'), :p0, :p1, 0, 0, :p2, 'B', :p3)")},
                    {chavePedido, Q_Composicao.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO_FILHO")).AsVariant(), unidade,
                     Q_Composicao.FieldByName(QStringLiteral("PERMITE_CARREGAR_PRODUCAO_DIA")).AsInteger()});
        transacao.Commit();
    }
    // The grid still shows the replaced item until it is read again.
    AbreItens();
    AbrePeso();
    if (!Q_Item_Pedido.IsEmpty()) Q_Item_Pedido.Edit();
    DBGrid1->SetSelectedIndex(3);
}

// The grid keeps its item in edit nearly all the time, so the edit is dropped before the delete.
// Q_Item_PedidoAfterDelete then carries the deletion to the database.
void TF_DevolucaoDigitacaoPedido::SpeedButton4Click(ui::TObject*) {
    if (!Q_Item_Pedido.Active() || Q_Item_Pedido.IsEmpty()) return;
    if (forms::EmEdicao(Q_Item_Pedido)) Q_Item_Pedido.Cancel();
    Q_Item_Pedido.Delete();
}

void TF_DevolucaoDigitacaoPedido::Q_Item_PedidoAfterDelete(db::DataSet&) {
    // ApplyUpdates sends the delete statement and CommitUpdates empties the cache, so the deletion
    // is not sent a second time with the next change.
    Q_Item_Pedido.ApplyUpdates();
    Q_Item_Pedido.CommitUpdates();
    AbrePeso();
    // A product deleted by mistake can be brought back, as b_adicionaClick adds the returned
    // products missing from the order.
    b_adiciona->SetEnabled(true);
}

void TF_DevolucaoDigitacaoPedido::Q_Item_PedidoBeforePost(db::DataSet& item) {
    // The item query shows 'KG' and 'UN', but the table stores 'P' and 'U'. The change has to come
    // first, because the weight further down is chosen by the stored letter.
    db::Field& unidade = item.FieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA"));
    if (unidade.AsString() == QLatin1String("KG")) unidade.SetAsString(QStringLiteral("P"));
    else if (unidade.AsString() == QLatin1String("UN")) unidade.SetAsString(QStringLiteral("U"));
    // The item limit is kept where items are added (Adiciona Itens, Composição): a
    // change of an item already stored adds nothing and is never refused by it.

    const QVariant produto = item.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).AsVariant();
    // The product must have a price in the order's table, whatever the price settings say. The
    // refusal aborts the post, and the item stays in edit with what was typed.
    const QVariant tabela = Campo("SEQUENCIAL_TABELA_PRECO").AsVariant();
    if (!existe({QStringLiteral("SELECT /*PRG# 5122*/ 1 FROM ORBEX_VEN.ITEM_PRECO WHERE SEQUENCIAL_TABELA_PRECO = :p0 AND SEQUENCIAL_PRODUTO = :p1")},
                {tabela, produto}))
        recusa(QStringLiteral("Este produto não pertence à esta tabela! "), ui::MsgDlgType::Error);

    // Kept because the price step below overwrites the field, and a return of type 1 needs the
    // earlier value back.
    const QVariant tabelaAnterior = item.FieldByName(QStringLiteral("VALOR_UNITARIO_TABELA")).AsVariant();
    double minimo = 0;
    if (ValidaTabelaPreco()) {
        QVariant condicao = Campo("SEQUENCIAL_CONDICAO_PAGAMENTO").AsVariant();
        const QString tipoPreco = BuscaCampo(QStringLiteral("ORBEX_VEN.TABELA_PRECO"), QStringLiteral("TIPO_PRECO"),
                                             QStringLiteral("SEQUENCIAL_TABELA_PRECO"), {}, tabela)
                                      .toString();
        // Tables of these two price types are priced with the payment condition configured as
        // CONDICAO_PAGAMENTO_VISTA instead of the order's. Without that setting the order's
        // condition stays.
        if (tipoPreco == QLatin1String("CA") || tipoPreco == QLatin1String("CO")) {
            const QVariant vista = BuscaConfiguracao(QStringLiteral("CONDICAO_PAGAMENTO_VISTA"));
            if (!vista.isNull()) condicao = vista;
        }
        // The price may depend on the weight. An item sold by weight gives its quantity, one sold
        // by unit its quantity times the gross weight: 5 units of 2.6 kg count as 13.
        const double quantidade = item.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat();
        const double peso = unidade.AsString() == QLatin1String("P")
                                ? quantidade
                                : quantidade * item.FieldByName(QStringLiteral("PESO_BRUTO")).AsFloat();
        db::Query& ppl = Q_PPL_TABELA_PRECO;
        // The same query serves each item in turn, so it is closed before it gets the next item's
        // values.
        ppl.Close();
        const auto param = [&ppl](const char* nome, const QVariant& v) { ppl.ParamByName(QString::fromLatin1(nome)).SetValue(v); };
        param("SEQ_TABELA_PRECO", tabela);
        param("SEQ_PRODUTO", produto);
        param("CODIGO_EMPRESA", Campo("CODIGO_EMPRESA").AsVariant());
        param("CODIGO_CLIENTE", Campo("CODIGO_CLIENTE").AsVariant());
        param("SEQ_CONDICAO_PAGAMENTO", condicao);
        param("DATA", Campo("DATA_EMISSAO").AsVariant());
        param("SEQUENCIAL_LINHA", 0);
        param("SEQUENCIAL_REGIAO_VENDA", Campo("SEQUENCIAL_REGIAO_VENDA").AsVariant());
        param("CODIGO_REPRESENTANTE", Campo("CODIGO_REPRESENTANTE").AsVariant());
        param("SEQ_ESPECIE_COBRANCA", Campo("ID_ESPECIE_COBRANCA").AsVariant());
        param("ID_SECAO_COMERCIAL", Campo("ID_SECAO_COMERCIAL").AsVariant());
        param("PESO", peso);
        ppl.Open();
        const auto f = [&ppl](const char* nome) -> db::Field& { return ppl.FieldByName(QString::fromLatin1(nome)); };
        outgoing::PrecoTabela preco;
        // Without a row the minimum stays 0 and preco keeps its starting values, with which the
        // check below then works.
        if (!ppl.IsEmpty()) {
            minimo = f("PRECO_MINIMO").AsFloat();
            preco.tabelaBase = f("TABELA_PRECO_BASE").AsFloat() != 0;
            preco.precoMinimo = minimo;
            preco.precoBase = f("PRECO_BASE").AsFloat();
            preco.precoLiberado = f("PRECO_LIBERADO").AsFloat();
            preco.precoPromocao = f("PRECO_PROMOCAO").AsFloat();
            // A table that builds on a base table needs the product to be in the base as well;
            // otherwise the message names the product and the base table.
            if (preco.tabelaBase && f("SEQUENCIAL_PRODUTO_BASE").IsNull())
                recusa(QStringLiteral("O Produto ") + item.FieldByName(QStringLiteral("CODIGO_PRODUTO")).AsString() +
                           QStringLiteral(" não está informado na Tabela Base ") + f("NUMERO_TABELA_BASE").AsString() +
                           QStringLiteral(" .Verifique!"),
                       ui::MsgDlgType::Warning);
        }
        // The result is filled when the unit value falls short of a required price, and the
        // message is made from it. An empty result lets the item through.
        if (const auto faltou = outgoing::PrecoMinimoNaoAtendido(item.FieldByName(QStringLiteral("VALOR_UNITARIO")).AsFloat(), preco))
            recusa(outgoing::MensagemPrecoMinimo(*faltou), ui::MsgDlgType::Warning);
        // What the price lookup found is kept with the item: the minimum as table value and as
        // minimum value, and the negotiated weight, which is null when there was no price row.
        // These columns are in the update statement and so are stored.
        item.FieldByName(QStringLiteral("VALOR_UNITARIO_TABELA")).SetAsFloat(minimo);
        item.FieldByName(QStringLiteral("PESO_MINIMO_NEGOCIADO")).SetValue(ppl.IsEmpty() ? QVariant() : f("PESO_MINIMO_NEGOCIADO").AsVariant());
        item.FieldByName(QStringLiteral("VALOR_UNITARIO_MINIMO")).SetAsFloat(minimo);
    }
    // Returns of type 1 keep the table value that the item already had; the price was still
    // checked above. Nothing after this applies to them.
    if (devolucao_.tipoDevolucao == 1) {
        item.FieldByName(QStringLiteral("VALOR_UNITARIO_TABELA")).SetValue(tabelaAnterior);
        return;
    }
    Q_TipoComissao.Close();
    Q_TipoComissao.ParamByName(QStringLiteral("CODIGO_REPRESENTANTE")).SetValue(Campo("CODIGO_REPRESENTANTE").AsVariant());
    Q_TipoComissao.Open();
    // For agents whose commission composition is not 'O', the item keeps the table value it has by
    // now.
    if (Q_TipoComissao.IsEmpty() || Q_TipoComissao.FieldByName(QStringLiteral("COMPOSICAO")).AsString() != QLatin1String("O")) return;
    // With the setting at 'T' the database works out the table value from the order's table,
    // condition, client and region. Otherwise the minimum found above is used, which is 0 when the
    // price step did not run.
    if (BuscaConfiguracao(QStringLiteral("VALOR_UNITARIO_TABELA_PRECO")).toString() == QLatin1String("T")) {
        const auto valor = consulta(
            {QStringLiteral("SELECT /*PRG# 5122*/ ORBEX_VEN.PKG_TABELA_PRECO__VALOR_UNITARIO_TABELA(:p0, :p1, 0, :p2, :p3, :p4) VALOR_TABELA FROM DUAL")},
            {tabela, produto, Campo("SEQUENCIAL_CONDICAO_PAGAMENTO").AsVariant(), Campo("CODIGO_CLIENTE").AsVariant(),
             Campo("SEQUENCIAL_REGIAO_VENDA").AsVariant()});
        item.FieldByName(QStringLiteral("VALOR_UNITARIO_TABELA")).SetValue(valor->FieldByName(QStringLiteral("VALOR_TABELA")).AsVariant());
    } else {
        item.FieldByName(QStringLiteral("VALOR_UNITARIO_TABELA")).SetAsFloat(minimo);
    }
}

void TF_DevolucaoDigitacaoPedido::Q_Item_PedidoAfterPost(db::DataSet&) {
    // The key has to be read before the list is reopened, since reopening goes back to the first
    // item.
    const QVariant chaveItem = Q_Item_Pedido.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).AsVariant();
    // Writes the item, empties the cache and reads the list again, so that the line and order
    // totals come from the database. The order of these steps matters: reopening first would lose
    // the pending change.
    Q_Item_Pedido.ApplyUpdates();
    Q_Item_Pedido.CommitUpdates();
    AbreItens();
    Q_Item_Pedido.Locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), chaveItem);
    DBGrid1->SetSelectedIndex(3);
    // The item goes straight back to edit, ready for the next value. Anyone walking through the
    // items afterwards has to cancel that edit first, as FormClose does.
    if (!Q_Item_Pedido.IsEmpty()) Q_Item_Pedido.Edit();
    AbrePeso();
}

// ---- Closing -----------------------------------------------------------------------------------

void TF_DevolucaoDigitacaoPedido::ExcluiPedido(double chavePedido, bool comItens) {
    // The order goes with its items and its link to the return, all or nothing.
    db::Transaction transacao(db::Data_Base());
    // The rows that refer to the order are removed before the order itself. The caller passes
    // comItens false when it has already found that there are no items.
    const QVariant pedido = chavePedido;
    if (comItens) executa({QStringLiteral("DELETE FROM ORBEX_VEN.ITEM_PEDIDO /*PRG# 5122*/ WHERE SEQUENCIAL_PEDIDO = :p0")}, {pedido});
    // Just the link to the return in progress is taken away, hence the second condition.
    executa({QStringLiteral("DELETE FROM ORBEX_VEN.DEVOLUCAO_PEDIDO_REFATURADO /*PRG# 5122*/"),
             QStringLiteral(" WHERE SEQUENCIAL_PEDIDO = :p0 AND ID_DEVOLUCAO_PEDIDO = :p1")},
            {pedido, devolucao_.idDevolucaoPedido});
    executa({QStringLiteral("DELETE FROM ORBEX_VEN.PEDIDO /*PRG# 5122*/ WHERE SEQUENCIAL_PEDIDO = :p0")}, {pedido});
    transacao.Commit();
}

void TF_DevolucaoDigitacaoPedido::CriaRomaneio() {
    // The shipping list and the orders it carries, in one step.
    db::Transaction transacao(db::Data_Base());
    // The key is taken first because both the new list and the orders put on it need it.
    const double romaneio = ProximaSequencia(QStringLiteral("Orbex_Ven.SQ_Romaneio"));
    // The list joins three sources: company, departure date and region from the order, vehicle,
    // seal and carrier from the return, and the remarks from the unbound memo. It is stored as
    // released (LIBERADO 1).
    executa({QStringLiteral("INSERT INTO ORBEX_VEN.ROMANEIO /*PRG# 5122*/"),
             QStringLiteral("  (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA, DATA_SAIDA, SEQUENCIAL_REGIAO_VENDA, USUARIO_VISTO,"),
             QStringLiteral("   OBSERVACOES, PLACA_VEICULO, NUMERO_LACRE, SEQUENCIAL_TRANSPORTADORA, LIBERADO)"),
             QStringLiteral("VALUES (:p0, :p1, SYSDATE(), :p2, :p3, :p4, :p5, :p6, :p7, :p8, 1)")},
            {romaneio, Campo("CODIGO_EMPRESA").AsVariant(), Campo("DATA_EMISSAO").AsVariant(),
             Campo("SEQUENCIAL_REGIAO_VENDA").AsVariant(), UsuarioBanco(), Memo_ObsRomaneio->Text(), devolucao_.placaVeiculo,
             devolucao_.numeroLacre, devolucao_.sequencialTransportadora});
    // The orders carried are those numbered in CLAUSULA_IN under key 0; the key of the order on
    // the screen is not used here. Their loading position starts at 0.
    executa({QStringLiteral("UPDATE ORBEX_VEN.PEDIDO /*PRG# 5122*/ SET ORDEM_CARREGAMENTO = 0, SEQUENCIAL_ROMANEIO = :p0"),
             QStringLiteral(" WHERE SEQUENCIAL_PEDIDO IN (SELECT C.NUMERO FROM ORBEX.CLAUSULA_IN C WHERE C.CHAVE = 0)")},
            {romaneio});
    transacao.Commit();
}

void TF_DevolucaoDigitacaoPedido::FormClose(ui::TObject* Sender, ui::TCloseAction& Action) {
    // The base form's close comes next and may store the order through the rules, so they need the
    // present state.
    AtualizaEstadoRegras();
    TF_DetailGrid2::FormClose(Sender, Action);
    // The base form has refused to close, so nothing may be removed or created yet.
    if (Action == ui::caNone) return;
    bool excluido = false;

    // An order without a stored item is removed without a question. A key of 0 means that no order
    // was stored, and there is nothing to remove.
    if (regras_.pedido != 0 && itensGravados(regras_.pedido) == 0) {
        ExcluiPedido(regras_.pedido, false);
        excluido = true;
    }
    // An order shown for reading is never removed by its close: nothing of it could be
    // corrected there.
    if (!excluido && !somenteLeitura && Q_Item_Pedido.Active()) {
        try {
            // An item still being typed is posted first, so that its value takes part in the check
            // below. The post goes through the usual checks, and a refusal there arrives here as
            // an abort.
            if (forms::EmEdicao(Q_Item_Pedido) && Q_Item_Pedido.Modified()) Q_Item_Pedido.Post();
            // The stored item is back in edit after its post: the walk reads, it posts nothing.
            if (forms::EmEdicao(Q_Item_Pedido)) Q_Item_Pedido.Cancel();
        } catch (const db::EAbort&) {
            // The refused item is still on the screen to be corrected, so the close is called off.
            Action = ui::caNone;
            return;
        }
        // Stops at the first item without a unit value. For values of 12, 0 and 0 the question
        // comes once, at the second item. Answering no keeps the screen open; answering yes
        // removes the whole order.
        for (Q_Item_Pedido.First(); !Q_Item_Pedido.Eof(); Q_Item_Pedido.Next()) {
            if (Q_Item_Pedido.FieldByName(QStringLiteral("VALOR_UNITARIO")).AsFloat() > 0) continue;
            if (ui::MessageDlg(QStringLiteral("Há produto(s) com valor unitário zerado! Se abandonar a tela seu pedido será excluído. "
                                              "Deseja continuar?"),
                               ui::MsgDlgType::Confirmation, ui::mbYesNo) != ui::mrYes) {
                Action = ui::caNone;
                return;
            }
            // The items exist in the database here, so they are deleted together with the order.
            ExcluiPedido(Campo("SEQUENCIAL_PEDIDO").AsFloat(), true);
            excluido = true;
            break;  // the order and every item are gone: nothing more to ask
        }
    }
    // A shipping list needs both an order stored through B_GravaClick and one that survived the
    // checks above. Closing the window in any other way creates none.
    if (efetivado && !excluido) CriaRomaneio();
    // A removed order is no outcome: the caller (the wizard's `pedido`) must not take it.
    if (excluido) regras_.pedido = 0;
}
