#include "src/outgoing/U_DevolucaoExportacaoProdutosManual.h"

#include "src/forms/BaseForms.h"
#include "src/forms/C_PesquisaGlobal2.h"

TF_DevolucaoExportacaoProdutosManual* F_DevolucaoExportacaoProdutosManual = nullptr;

TF_DevolucaoExportacaoProdutosManual::TF_DevolucaoExportacaoProdutosManual(QWidget* owner)
    : TF_Single_Form(owner, QStringLiteral("F_DevolucaoExportacaoProdutosManual")) {
    F_DevolucaoExportacaoProdutosManual = this;
    SetCaption(QStringLiteral("Exportação dos Produtos Expedidos - Manual"));
    SetPosition(ui::poScreenCenter);
    SetClientSize(620, 400);

    Q_Item_Pedido.Name = QStringLiteral("Q_Item_Pedido");
    Q_Item_Pedido.SQL = {
        QStringLiteral("SELECT /*PRG# 5123*/ P.CODIGO_PRODUTO, P.DESCRICAO_PRODUTO DESCRICAO, I.SEQUENCIAL_ITEM_PEDIDO,"),
        QStringLiteral("       I.QUANTIDADE_EXPEDIDA QUANTIDADE_EXPEDIDO, I.QUANTIDADE_PESO, I.QUANTIDADE_FATURAR"),
        QStringLiteral("  FROM ORBEX_VEN.ITEM_PEDIDO I"),
        QStringLiteral("  JOIN ORBEX_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"),
        QStringLiteral(" WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"),
        QStringLiteral(" ORDER BY P.CODIGO_PRODUTO"),
    };
    // Each row goes to its item as it is posted; the quantity to bill follows the
    // shipped quantity.
    Upd_Item.ModifySQL = {
        QStringLiteral("UPDATE /*PRG# 5123*/ ORBEX_VEN.ITEM_PEDIDO SET QUANTIDADE_EXPEDIDA = :QUANTIDADE_EXPEDIDO,"),
        QStringLiteral("       QUANTIDADE_PESO = :QUANTIDADE_PESO, QUANTIDADE_FATURAR = :QUANTIDADE_EXPEDIDO"),
        QStringLiteral(" WHERE SEQUENCIAL_ITEM_PEDIDO = :OLD_SEQUENCIAL_ITEM_PEDIDO"),
    };
    Q_Item_Pedido.UpdateObject = &Upd_Item;
    Q_Item_Pedido.AfterOpen = [](db::DataSet& d) {
        for (const char* c : {"QUANTIDADE_EXPEDIDO", "QUANTIDADE_PESO"}) d.FieldByName(QString::fromLatin1(c)).DisplayFormat = QStringLiteral(",0.00");
    };
    Q_Item_Pedido.AfterInsert = [this](db::DataSet& d) { Q_Item_PedidoAfterInsert(d); };

    Panel1 = new ui::TPanel(this, QStringLiteral("Panel1"));
    Panel1->SetAlign(ui::alTop);
    Panel1->SetHeight(40);
    Panel1->SetCaption({});
    Label1 = new ui::TLabel(Panel1->ClientWidget(), QStringLiteral("Label1"));
    Label1->SetCaption(QStringLiteral("Pedido"));
    Label1->SetBounds(8, 12, 40, 13);
    Edit_Pedido = new ui::TNumEdit(Panel1->ClientWidget(), QStringLiteral("Edit_Pedido"));
    Edit_Pedido->SetDecimalPlaces(0);
    Edit_Pedido->SetDisplayFormat(QStringLiteral("0"));
    Edit_Pedido->SetBounds(56, 9, 90, 21);
    B_Pedido = new ui::TSpeedButton(Panel1->ClientWidget(), QStringLiteral("B_Pedido"));
    B_Pedido->SetBounds(148, 9, 23, 21);
    B_Pedido->SetGlyph(forms::IconeGlifo(forms::Glifo::Pesquisa));
    Lb_Cliente = new ui::TLabel(Panel1->ClientWidget(), QStringLiteral("Lb_Cliente"));
    Lb_Cliente->SetAutoSize(false);
    Lb_Cliente->SetBounds(180, 12, 420, 13);
    Lb_Cliente->SetCaption({});

    DBGrid1 = new ui::TDBGrid(this, QStringLiteral("DBGrid1"));
    DBGrid1->SetAlign(ui::alClient);
    DBGrid1->SetDataSource(&DS_Item_Pedido);
    DBGrid1->AddColumn(QStringLiteral("CODIGO_PRODUTO"), QStringLiteral("Código"), 70)->SetReadOnly(true);
    DBGrid1->AddColumn(QStringLiteral("DESCRICAO"), QStringLiteral("Produto"), 300)->SetReadOnly(true);
    DBGrid1->AddColumn(QStringLiteral("QUANTIDADE_EXPEDIDO"), QStringLiteral("Quantidade"), 90)->SetDisplayFormat(QStringLiteral(",0.00"));
    DBGrid1->AddColumn(QStringLiteral("QUANTIDADE_PESO"), QStringLiteral("Peso"), 90)->SetDisplayFormat(QStringLiteral(",0.00"));

    Edit_Pedido->OnExit = [this](ui::TObject* s) { Edit_PedidoExit(s); };
    B_Pedido->OnClick = [this](ui::TObject* s) { B_PedidoClick(s); };
    OnCloseQuery = [this](ui::TObject*, bool&) { GravaLinha(); };
}

TF_DevolucaoExportacaoProdutosManual::~TF_DevolucaoExportacaoProdutosManual() {
    if (F_DevolucaoExportacaoProdutosManual == this) F_DevolucaoExportacaoProdutosManual = nullptr;
}

void TF_DevolucaoExportacaoProdutosManual::FormShow(ui::TObject* Sender) {
    TF_Single_Form::FormShow(Sender);
    db::Query primeiro(db::Data_Base());
    primeiro.SQL = {
        QStringLiteral("SELECT /*PRG# 5123*/ P.SEQUENCIAL_PEDIDO FROM ORBEX_VEN.PEDIDO P"),
        QStringLiteral(" WHERE P.SEQUENCIAL_PEDIDO IN (SELECT C.NUMERO FROM ORBEX.CLAUSULA_IN C WHERE C.CHAVE = 0)"),
        QStringLiteral(" ORDER BY P.SEQUENCIAL_PEDIDO LIMIT 1"),
    };
    primeiro.Open();
    Edit_Pedido->SetValue(primeiro.IsEmpty() ? 0 : primeiro.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat());
    Edit_PedidoExit(Edit_Pedido);
}

void TF_DevolucaoExportacaoProdutosManual::GravaLinha() {
    if (forms::EmEdicao(Q_Item_Pedido)) Q_Item_Pedido.Post();
}

void TF_DevolucaoExportacaoProdutosManual::Edit_PedidoExit(ui::TObject*) {
    GravaLinha();
    const double pedido = Edit_Pedido->Value();
    if (pedido <= 0) return;
    db::Query cliente(db::Data_Base());
    cliente.SQL = {
        QStringLiteral("SELECT /*PRG# 5123*/ C.RAZAO_SOCIAL FROM ORBEX_VEN.PEDIDO P"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE"),
        QStringLiteral(" WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"),
    };
    cliente.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(pedido);
    cliente.Open();
    if (cliente.IsEmpty()) return;
    Lb_Cliente->SetCaption(cliente.FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString());
    Q_Item_Pedido.Close();
    Q_Item_Pedido.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(pedido);
    Q_Item_Pedido.Open();
}

void TF_DevolucaoExportacaoProdutosManual::B_PedidoClick(ui::TObject*) {
    if (Edit_Pedido->CanFocus()) Edit_Pedido->SetFocus();
    const QVariant valor = F_PesquisaGlobal2->Open(
        QStringLiteral("SELECT /*PRG# 5123*/ P.SEQUENCIAL_PEDIDO \"Pedido\", P.DATA_EMISSAO \"Data Emissão\", C.RAZAO_SOCIAL \"Cliente\""
                       " FROM ORBEX_VEN.PEDIDO P LEFT JOIN ORBEX_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE"
                       " WHERE P.SEQUENCIAL_PEDIDO IN (SELECT X.NUMERO FROM ORBEX.CLAUSULA_IN X WHERE X.CHAVE = 0)"),
        1, 2, 1, pgWordSearch);
    if (valor.isNull()) return;
    Edit_Pedido->SetValue(valor.toDouble());
    Edit_PedidoExit(Edit_Pedido);
}

// The items are the order's: the grid adds none.
void TF_DevolucaoExportacaoProdutosManual::Q_Item_PedidoAfterInsert(db::DataSet& DataSet) { DataSet.Cancel(); }
