#include "src/outgoing/U_DevolucaoDigitacaoPedido.h"

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Transaction.h"
#include "platform/ui/Dialogs.h"

#include "src/forms/BaseForms.h"
#include "src/frame/U_ORBEX.h"
#include "src/outgoing/PedidoDevolucao.h"

TF_DevolucaoDigitacaoPedido* F_DevolucaoDigitacaoPedido = nullptr;

namespace {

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
        forms::CriaRotulo(pai, QStringLiteral("Label_") + nome, rotulo, left, top + 3);
        edit = forms::CriaDBEdit(pai, QStringLiteral("DBEdit_") + nome, campo, left + 110, top, largura);
        botao = forms::CriaBotaoPesquisa(pai, nomeBotao, left + 112 + largura, top);
        descricao = forms::CriaDBTexto(pai, QStringLiteral("DBText_") + nome, campoDescricao, left + 140 + largura, top + 3,
                                       larguraDescricao);
    };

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
        b_Composicao->SetEnabled(false);
        b_devolucao = new ui::TButton(p, QStringLiteral("b_devolucao"));
        b_devolucao->SetBounds(236, 200, 110, 25);
        b_devolucao->SetCaption(s("&Devolução"));
        b_devolucao->SetVisible(false);
        forms::CriaRotulo(p, QStringLiteral("Label_ValorTotalPedido"), QStringLiteral("Valor Total Pedido"), 400, 205);
        DBText_ValorTotalPedido = forms::CriaDBTexto(p, QStringLiteral("DBText_ValorTotalPedido"), QStringLiteral("VALOR_TOTAL_GERAL"), 500, 205, 80);
        DBText_ValorTotalPedido->SetDataSource(&DS_Item_Pedido);
        DBText_ValorTotalPedido->SetAlignment(ui::taRightJustify);
        forms::CriaRotulo(p, QStringLiteral("Label_PesoTotalPedido"), QStringLiteral("Peso Total Pedido"), 590, 205);
        DBText_PesoTotalPedido = forms::CriaDBTexto(p, QStringLiteral("DBText_PesoTotalPedido"), QStringLiteral("PESO"), 690, 205, 80);
        DBText_PesoTotalPedido->SetDataSource(&DS_Peso);
        DBText_PesoTotalPedido->SetAlignment(ui::taRightJustify);
    }
    {
        QWidget* p = TabSheet_Descontos->ClientWidget();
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
    DBDateEdit_DataEntrega->SetDataSource(&DS_Pedido);
    for (ui::TDBNumEdit* e : {DBEdit_DescontoPromocional, DBEdit_DescontoFinanceiro, DBEdit_DescontoEspecial})
        e->SetDataSource(&DS_Pedido);
    DBMemo_ObsFaturamento->SetDataSource(&DS_Pedido);
    DBMemo_ObsExpedicao->SetDataSource(&DS_Pedido);
    FirstTabField = DBEdit_Empresa;

    OnDestroy = [this](ui::TObject*) {
        if (F_DevolucaoDigitacaoPedido == this) F_DevolucaoDigitacaoPedido = nullptr;
    };
}

TF_DevolucaoDigitacaoPedido::~TF_DevolucaoDigitacaoPedido() {
    if (F_DevolucaoDigitacaoPedido == this) F_DevolucaoDigitacaoPedido = nullptr;
}

void TF_DevolucaoDigitacaoPedido::FormShow(ui::TObject* Sender) { TF_DetailGrid2::FormShow(Sender); }

void TF_DevolucaoDigitacaoPedido::FormClose(ui::TObject* Sender, ui::TCloseAction& Action) {
    TF_DetailGrid2::FormClose(Sender, Action);
}

void TF_DevolucaoDigitacaoPedido::B_NovoClick(ui::TObject* Sender) { TF_DetailGrid2::B_NovoClick(Sender); }

void TF_DevolucaoDigitacaoPedido::B_GravaClick(ui::TObject* Sender) { TF_DetailGrid2::B_GravaClick(Sender); }
