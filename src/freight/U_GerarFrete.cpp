/*
 * Generates the freight bills for the invoices of a shipping list, and asks first, in a small
 * options dialog, whether to edit the list's bills or generate new ones. The caller fills
 * `Romaneio` before showing either dialog; FormShow of the generating dialog then sums the
 * weights, picks the automatic or the manual layout and proposes sender, carrier and values. Exit
 * handlers turn typed codes into captions, and the search buttons feed the same handlers.
 * GeraFrete reads the fields back, leaves the invoices in a scratch list under key 1 and calls the
 * database function that creates the bills, after which the bill list opens.
 */
#include "src/freight/U_GerarFrete.h"

#include <cmath>

#include <QDate>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/ui/Dialogs.h"

#include "src/forms/BaseForms.h"
#include "src/forms/C_PesquisaGlobal5.h"
#include "src/frame/Rotinas.h"
#include "src/frame/U_ORBEX.h"
#include "src/freight/FreteConsulta.h"
#include "src/freight/U_Fretes_CTRC.h"

// The dialog created last. The constructor sets it and OnDestroy clears it, so it is null while no
// dialog exists.
TF_GerarFrete* F_GerarFrete = nullptr;

namespace gerar_frete {

// The dialog's full height; one of the two freight groups is taken off it.
constexpr int kAltura = 536;

// Autosizing is turned off before the bounds are set, so a long name keeps the given width instead
// of growing over the controls to its right.
ui::TLabel* rotuloValor(QWidget* pai, const char* nome, int left, int top, int width) {
    ui::TLabel* l = forms::CriaRotulo(pai, QString::fromLatin1(nome), {}, left, top);
    l->SetAutoSize(false);
    l->SetBounds(left, top, width, 16);
    l->SetFontStyle(ui::fsBold);
    return l;
}

ui::TNumEdit* campoNumero(QWidget* pai, const char* nome, int left, int top, int width, int decimais) {
    auto* e = new ui::TNumEdit(pai, QString::fromLatin1(nome));
    e->SetBounds(left, top, width, 21);
    e->SetDecimalPlaces(decimais);
    e->SetDisplayFormat(decimais == 0 ? QStringLiteral("0") : decimais == 3 ? QStringLiteral("#,##0.000") : QStringLiteral("#,##0.00"));
    return e;
}


// A carrier code as typed: digits only.
bool codigoNumerico(const QString& texto) {
    // The limit of 10 characters keeps the later conversions exact: 9999999999 does not fit 32
    // bits, but it fits both the long long of Edit1Exit and the double that GeraFrete passes. An
    // empty text is not a code.
    if (texto.isEmpty() || texto.size() > 10) return false;
    for (QChar c : texto)
        if (!c.isDigit()) return false;
    return true;
}

}  // namespace gerar_frete

// Keeps the whole part and rounds the fraction half to even at `Decimal` places, so despite the
// name the last digit can go up. Truncar(12.3456, 3) splits into 12 and 0.3456, rounds the latter
// to 0.346 and gives 12.346; a fraction of 0.9996 carries over to the next whole number.
double Truncar(double Valor, int Decimal) {
    const double inteiro = std::trunc(Valor);
    return inteiro + roundDecimal(Valor - inteiro, Decimal, RoundingMode::HalfEven);
}

TF_GerarFrete::TF_GerarFrete(QWidget* owner)
    : TF_Single_Form(owner, QStringLiteral("F_GerarFrete")),
      Q_Parametros(db::Data_Base()),
      Q_Peso(db::Data_Base()),
      Q_FretePedidoAutomatico(db::Data_Base()),
      Q_Remetente(db::Data_Base()) {
    using namespace gerar_frete;
    // A later dialog takes the pointer over, which is why OnDestroy compares before it clears.
    F_GerarFrete = this;
    SetCaption(QStringLiteral("Gerar Frete"));
    SetClientSize(560, kAltura);

    // Stays open after FormShow, because B_InsereObservacaoClick reads OBSERVACAO_CTRC from the
    // same row.
    Q_Parametros.SQL = {QStringLiteral("SELECT COALESCE(CALCULA_FRETE_AUTOMATICO, 0) CALCULA_FRETE_AUTOMATICO, OBSERVACAO_CTRC"),
                        QStringLiteral("  FROM ORBEX_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA")};
    // An aggregate without GROUP BY returns one row in every case, so FormShow reads the fields
    // without testing for an empty result. An invoice without items, or with SITUACAO 'C' or 'R',
    // simply adds zero to both sums.
    Q_Peso.SQL = {QStringLiteral("SELECT COALESCE(SUM(I.PESO), 0) PESO_NOTA, COALESCE(SUM(I.QUANTIDADE), 0) QTDE_ITENS"),
                  QStringLiteral("  FROM ORBEX_MAT.NOTA_SAIDA NS JOIN ORBEX_VEN.ITEM_SAIDA_PRODUTO I ON I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA"),
                  QStringLiteral(" WHERE NS.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA AND COALESCE(NS.SITUACAO, ' ') NOT IN ('C', 'R')")};
    // The orders of the chosen invoices (key 0 of the scratch list) on the shipping
    // list: their freight values and gross weights. An item with lots weighs its lots
    // with their tare (the lot's, or the product's packaging and production tare); an
    // item without lots its weighed quantity with the packaging of its boxes to bill;
    // carcasses ('CCO') ship without packaging.
    const QString embalagem = QStringLiteral(
        "(COALESCE(PR.EMBALAGEM_INDIVIDUAL, 0) * COALESCE(PR.QUANTIDADE_EMBALAGEM, 0) + COALESCE(E.PESO, 0) + COALESCE(PR.TARA_PRODUCAO, 0))");
    // One box's packaging is individual weight times count, plus package, plus production tare:
    // 0.05 * 4 + 0.3 + 0.1 = 0.6. An item without lots, with 100 weighed and 10 boxes to bill,
    // gives 100 + 0.6 * 10 = 106, or 100 for 'CCO'. A lot of 20 with TARA_TOTAL 0.8 gives 20.8,
    // and with a null or zero TARA_TOTAL 20.6. The IN test counts an order once even when several
    // invoices share it. The carrier is that of the order with the lowest SEQUENCIAL_PEDIDO.
    Q_FretePedidoAutomatico.SQL = {
        QStringLiteral("WITH PEDIDOS AS ("),
        QStringLiteral(" SELECT P.SEQUENCIAL_PEDIDO, P.SEQUENCIAL_TRANSPORTADORA, P.NUMERO_PEDIDO, P.CODIGO_CLIENTE, COALESCE(P.VALOR_FRETE, 0) VALOR_FRETE,"),
        QStringLiteral("   (SELECT COALESCE(SUM(CASE WHEN EXISTS (SELECT 1 FROM ORBEX_VEN.ITEM_PEDIDO_LOTE L0 WHERE L0.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO)"),
        QStringLiteral("      THEN (SELECT COALESCE(SUM(COALESCE(L.PESO, 0) + CASE WHEN PR.TIPO_CLASSIFICACAO = 'CCO' THEN 0"),
        QStringLiteral("                 ELSE COALESCE(NULLIF(LE.TARA_TOTAL, 0), ") + embalagem + QStringLiteral(") END), 0)"),
        QStringLiteral("              FROM ORBEX_VEN.ITEM_PEDIDO_LOTE L LEFT JOIN ORBEX_PCP.LOTE_ENTRADA LE ON LE.ID_LOTE_ENTRADA = L.ID_LOTE"),
        QStringLiteral("             WHERE L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO)"),
        QStringLiteral("      ELSE COALESCE(I.QUANTIDADE_PESO, 0) + CASE WHEN PR.TIPO_CLASSIFICACAO = 'CCO' THEN 0"),
        QStringLiteral("                 ELSE ") + embalagem + QStringLiteral(" * COALESCE(I.QUANTIDADE_FATURAR, 0) END END), 0)"),
        QStringLiteral("      FROM ORBEX_VEN.ITEM_PEDIDO I JOIN ORBEX_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"),
        QStringLiteral("      LEFT JOIN ORBEX_VEN.EMBALAGEM E ON E.CODIGO_EMBALAGEM = PR.CODIGO_EMBALAGEM"),
        QStringLiteral("     WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) PESO_BRUTO"),
        QStringLiteral("  FROM ORBEX_VEN.PEDIDO P"),
        QStringLiteral(" WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"),
        QStringLiteral("   AND P.SEQUENCIAL_PEDIDO IN (SELECT C.NUMERO FROM ORBEX.CLAUSULA_IN C WHERE C.CHAVE = 0))"),
        QStringLiteral("SELECT COUNT(*) QTDE_PEDIDOS, COALESCE(SUM(PESO_BRUTO), 0) PESO_BRUTO_TOTAL, COALESCE(SUM(VALOR_FRETE), 0) VALOR_FRETE_TOTAL,"),
        QStringLiteral("       (SELECT SEQUENCIAL_TRANSPORTADORA FROM PEDIDOS ORDER BY SEQUENCIAL_PEDIDO LIMIT 1) TRANSPORTADORA"),
        QStringLiteral("  FROM PEDIDOS")};
    // The sender: the entity of the invoice's company (documents compared without
    // their punctuation).
    Q_Remetente.SQL = {QStringLiteral("SELECT EN.ID_ENTIDADE FROM ORBEX_FIS.EMPRESA EM"),
                       QStringLiteral("  JOIN ORBEX_VEN.ENTIDADE EN ON TRANSLATE(EN.CPF_CNPJ, './-', '') = TRANSLATE(EM.CGC, './-', '')"),
                       QStringLiteral(" WHERE EM.CODIGO_EMPRESA = :CODIGO_EMPRESA ORDER BY EN.ID_ENTIDADE LIMIT 1")};

    QWidget* raiz = this;
    GroupBox1 = new ui::TGroupBox(raiz, QStringLiteral("GroupBox1"));
    GroupBox1->SetBounds(8, 44, 544, 66);
    GroupBox1->SetCaption(QStringLiteral("Remetente"));
    forms::CriaRotulo(GroupBox1, QStringLiteral("LabelEntidade"), QStringLiteral("Entidade"), 8, 16);
    NumEdit1 = campoNumero(GroupBox1, "NumEdit1", 8, 34, 80, 0);
    b_Entidade_Remetente = forms::CriaBotaoPesquisa(GroupBox1, QStringLiteral("b_Entidade_Remetente"), 90, 34);
    Label1 = rotuloValor(GroupBox1, "Label1", 118, 37, 360);
    Label11 = rotuloValor(GroupBox1, "Label11", 484, 37, 40);

    GroupBox3 = new ui::TGroupBox(raiz, QStringLiteral("GroupBox3"));
    GroupBox3->SetBounds(8, 114, 544, 206);
    GroupBox3->SetCaption(QStringLiteral("Composição do Frete"));
    QWidget* m = GroupBox3;
    forms::CriaRotulo(m, QStringLiteral("LabelPreco"), QStringLiteral("Preço Frete"), 8, 16);
    NumEdit2 = campoNumero(m, "NumEdit2", 8, 32, 80, 0);
    B_Cidade_Destino = forms::CriaBotaoPesquisa(m, QStringLiteral("B_Cidade_Destino"), 90, 32);
    Label2 = rotuloValor(m, "Label2", 118, 35, 260);
    Label9 = rotuloValor(m, "Label9", 384, 35, 80);
    forms::CriaRotulo(m, QStringLiteral("LabelValorTonelada"), QStringLiteral("Valor / Tonelada"), 8, 58);
    NumEdit6 = campoNumero(m, "NumEdit6", 8, 74, 100, 2);
    forms::CriaRotulo(m, QStringLiteral("LabelNatureza"), QStringLiteral("Natureza Carga"), 120, 58);
    NumEdit3 = campoNumero(m, "NumEdit3", 120, 74, 70, 0);
    B_NaturezaCarga = forms::CriaBotaoPesquisa(m, QStringLiteral("B_NaturezaCarga"), 192, 74);
    Label3 = rotuloValor(m, "Label3", 220, 77, 310);
    forms::CriaRotulo(m, QStringLiteral("LabelPesoNotas"), QStringLiteral("Peso Notas"), 8, 100);
    NumEdit4 = campoNumero(m, "NumEdit4", 8, 116, 110, 3);
    // Weight and item count come from the invoices or orders and are only shown. The weight to
    // charge, NumEdit5, starts with the same value but can be changed, and GeraFrete sends both.
    NumEdit4->SetReadOnly(true);
    NumEdit4->SetColor(ui::clBtnFace);
    forms::CriaRotulo(m, QStringLiteral("LabelConsiderarPeso"), QStringLiteral("Considerar Peso"), 130, 100);
    NumEdit5 = campoNumero(m, "NumEdit5", 130, 116, 110, 3);
    forms::CriaRotulo(m, QStringLiteral("LabelQtdeItens"), QStringLiteral("Qtde Itens"), 252, 100);
    NumEdit7 = campoNumero(m, "NumEdit7", 252, 116, 90, 3);
    NumEdit7->SetReadOnly(true);
    NumEdit7->SetColor(ui::clBtnFace);
    AdrockRadioGroup1 = new ui::TRadioGroup(m, QStringLiteral("AdrockRadioGroup1"));
    AdrockRadioGroup1->SetBounds(354, 100, 180, 40);
    AdrockRadioGroup1->SetColumns(2);
    // The order of the items matters: index 0 or 1 goes to the database function as `quem_paga`.
    AdrockRadioGroup1->SetItems({QStringLiteral("Pago"), QStringLiteral("A Pagar")});
    AdrockRadioGroup1->SetItemIndex(0);
    forms::CriaRotulo(m, QStringLiteral("LabelTransportadora"), QStringLiteral("Transportadora"), 8, 144);
    Edit1 = new ui::TEdit(m, QStringLiteral("Edit1"));
    Edit1->SetBounds(8, 160, 80, 21);
    b_transportadora = forms::CriaBotaoPesquisa(m, QStringLiteral("b_transportadora"), 90, 160);
    Label16 = rotuloValor(m, "Label16", 118, 163, 410);

    GroupBox4 = new ui::TGroupBox(raiz, QStringLiteral("GroupBox4"));
    GroupBox4->SetBounds(8, 324, 544, 64);
    GroupBox4->SetCaption(QStringLiteral("Composição do Frete"));
    cxRadioGroup1 = new ui::TRadioGroup(GroupBox4, QStringLiteral("cxRadioGroup1"));
    cxRadioGroup1->SetBounds(8, 16, 260, 40);
    cxRadioGroup1->SetColumns(3);
    // The order of the items matters: GeraFrete sends index + 1, which gives 1, 2 and 3, the same
    // TIPO_FRETE codes the price queries translate to CARNE, FARINHA and SEBO.
    cxRadioGroup1->SetItems({QStringLiteral("Carne"), QStringLiteral("Farinha"), QStringLiteral("Sebo")});
    cxRadioGroup1->SetItemIndex(0);
    forms::CriaRotulo(GroupBox4, QStringLiteral("LabelNatureza2"), QStringLiteral("Natureza Carga"), 280, 16);
    NumEdit9 = campoNumero(GroupBox4, "NumEdit9", 280, 32, 70, 0);
    SpeedButton4 = forms::CriaBotaoPesquisa(GroupBox4, QStringLiteral("SpeedButton4"), 352, 32);
    Label22 = rotuloValor(GroupBox4, "Label22", 380, 35, 150);

    GroupBox5 = new ui::TGroupBox(raiz, QStringLiteral("GroupBox5"));
    GroupBox5->SetBounds(8, 424, 544, 104);
    GroupBox5->SetCaption(QStringLiteral("Observações"));
    Memo1 = new ui::TMemo(GroupBox5, QStringLiteral("Memo1"));
    Memo1->SetBounds(8, 18, 470, 78);
    Memo1->SetMaxLength(200);
    B_InsereObservacao = new ui::TSpeedButton(GroupBox5, QStringLiteral("B_InsereObservacao"));
    B_InsereObservacao->SetBounds(484, 18, 50, 36);
    B_InsereObservacao->SetCaption(QStringLiteral("F8"));
    B_InsereObservacao->SetHint(QStringLiteral("Insere Observação Padrão (F8)"));
    SpeedButton2 = new ui::TSpeedButton(GroupBox5, QStringLiteral("SpeedButton2"));
    SpeedButton2->SetBounds(484, 60, 50, 36);
    SpeedButton2->SetCaption(QStringLiteral("Transp."));
    SpeedButton2->SetHint(QStringLiteral("Insere Observação de Transporte"));

    SpeedButton1 = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("SpeedButton1"), QStringLiteral("Gerar Frete"),
                                         QStringLiteral("Gerar Frete"), forms::Glifo::OK, 10);
    SpeedButton1->SetWidth(90);

    NumEdit1->OnExit = [this](ui::TObject* s) { NumEdit1Exit(s); };
    NumEdit2->OnExit = [this](ui::TObject* s) { NumEdit2Exit(s); };
    // Both nature fields share one handler, each with its own caption label: NumEdit3 belongs to
    // the manual group and NumEdit9 to the automatic one.
    NumEdit3->OnExit = [this](ui::TObject*) { NaturezaExit(NumEdit3, Label3); };
    NumEdit9->OnExit = [this](ui::TObject*) { NaturezaExit(NumEdit9, Label22); };
    Edit1->OnExit = [this](ui::TObject* s) { Edit1Exit(s); };
    b_Entidade_Remetente->OnClick = [this](ui::TObject*) { PesquisaRemetente(); };
    B_Cidade_Destino->OnClick = [this](ui::TObject*) { PesquisaPreco(); };
    B_NaturezaCarga->OnClick = [this](ui::TObject*) { PesquisaNatureza(NumEdit3, Label3); };
    SpeedButton4->OnClick = [this](ui::TObject*) { PesquisaNatureza(NumEdit9, Label22); };
    b_transportadora->OnClick = [this](ui::TObject*) { PesquisaTransportadora(); };
    B_InsereObservacao->OnClick = [this](ui::TObject* s) { B_InsereObservacaoClick(s); };
    SpeedButton2->OnClick = [this](ui::TObject* s) { SpeedButton2Click(s); };
    SpeedButton1->OnClick = [this](ui::TObject* s) { SpeedButton1Click(s); };
    // F3 in a code field works as its search button. Each pair needs the button that fills that
    // very field.
    const std::pair<ui::TControl*, ui::TSpeedButton*> pesquisas[] = {
        {NumEdit1, b_Entidade_Remetente}, {NumEdit2, B_Cidade_Destino}, {NumEdit3, B_NaturezaCarga},
        {NumEdit9, SpeedButton4},         {Edit1, b_transportadora}};
    for (auto [campo, botao] : pesquisas)
        campo->OnKeyDown = [botao](ui::TObject*, int& Key, ui::TShiftState) {
            // The key obeys the button's state, so once FormShow has locked the sender F3 cannot
            // change it either. The lambda copies the button pointer, because the loop variable is
            // gone by the time a key is pressed.
            if (Key == Qt::Key_F3 && botao->Enabled()) botao->Click();
        };
    Memo1->OnKeyDown = [this](ui::TObject*, int& Key, ui::TShiftState) {
        if (Key == Qt::Key_F8) {
            B_InsereObservacao->Click();
            // Zero marks the key as handled, so the memo does not process F8 as well.
            Key = 0;
        }
    };
    OnDestroy = [this](ui::TObject*) {
        if (F_GerarFrete == this) F_GerarFrete = nullptr;
    };
}

// Needs `Romaneio` complete, since the company, the order keys and the payer are read from it
// here. The order of the steps matters: the parameter decides the mode, the mode decides whether
// the loop collects orders, and the automatic query needs that collection finished.
void TF_GerarFrete::FormShow(ui::TObject* Sender) {
    using namespace gerar_frete;
    TF_Single_Form::FormShow(Sender);
    Q_Parametros.Close();
    Q_Parametros.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(Romaneio.Empresa);
    Q_Parametros.Open();
    // A company without a parameter row works in manual mode, like one whose flag is null or zero.
    Automatico = !Q_Parametros.IsEmpty() && Q_Parametros.FieldByName(QStringLiteral("CALCULA_FRETE_AUTOMATICO")).AsFloat() != 0;
    cxRadioGroup1->SetItemIndex(0);

    double peso = 0;
    double itens = 0;
    // Key 0 holds the orders for Q_FretePedidoAutomatico and is emptied first, or orders left from
    // an earlier use would be weighed too. GeraFrete uses key 1 for invoices, so the two lists do
    // not mix.
    if (Automatico) LimpaClausulaIn(0);
    for (const NotaFreteSelecionada& n : Romaneio.Notas) {
        // The query is reused for each invoice, so it is closed before its parameter changes and
        // opened again to fetch the new sums.
        Q_Peso.Close();
        Q_Peso.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetValue(n.SEQUENCIAL_NOTA_SAIDA);
        Q_Peso.Open();
        itens += Q_Peso.FieldByName(QStringLiteral("QTDE_ITENS")).AsFloat();
        peso += Q_Peso.FieldByName(QStringLiteral("PESO_NOTA")).AsFloat();
        Q_Peso.Close();
        if (Automatico) InsereClausulaIn(0, n.SEQUENCIAL_PEDIDO);
    }
    // The item count comes from the invoices in both modes; only the weight has a different source
    // in automatic mode.
    NumEdit7->SetValue(Truncar(itens, 3));
    if (Automatico) {
        Q_FretePedidoAutomatico.Close();
        Q_FretePedidoAutomatico.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetValue(Romaneio.SEQUENCIAL_ROMANEIO);
        Q_FretePedidoAutomatico.Open();
        // Automatic mode takes the gross weight of the orders, packaging included, in place of the
        // sum of invoice item weights in `peso`. With no matching order the query still returns a
        // row, with zero totals and a null carrier.
        const double bruto = Truncar(Q_FretePedidoAutomatico.FieldByName(QStringLiteral("PESO_BRUTO_TOTAL")).AsFloat(), 3);
        // These fields lie in GroupBox3, which is hidden below, but they still carry the values
        // that GeraFrete reads.
        NumEdit4->SetValue(bruto);
        NumEdit5->SetValue(bruto);
        // In this mode the field holds the orders' total freight, while in manual mode it holds
        // the value loaded from the price table. Halves go to the even cent: 10.125 becomes 10.12.
        NumEdit6->SetValue(roundDecimal(Q_FretePedidoAutomatico.FieldByName(QStringLiteral("VALOR_FRETE_TOTAL")).AsFloat(), 2,
                                        RoundingMode::HalfEven));
        const QVariant transportadora = Q_FretePedidoAutomatico.FieldByName(QStringLiteral("TRANSPORTADORA")).Value();
        Q_FretePedidoAutomatico.Close();
        // A null carrier leaves the field empty rather than "0", and GeraFrete refuses an empty
        // field.
        Edit1->SetText(transportadora.isNull() ? QString() : QString::number(transportadora.toLongLong()));
        // Setting the text by code is not leaving the field, so the handler is called to fill the
        // name and the remark permission.
        Edit1Exit(Edit1);
        GroupBox4->SetVisible(true);
        GroupBox3->SetVisible(false);
        // The automatic group takes the place of the manual one. Its top becomes 114, the remarks
        // move to 114 + 64 + 4 = 182, and the window shrinks by the hidden group's 206, from 536
        // to 330.
        GroupBox4->SetTop(GroupBox3->Top());
        GroupBox5->SetTop(GroupBox4->Top() + GroupBox4->Height() + 4);
        SetClientHeight(kAltura - GroupBox3->Height());
    } else {
        NumEdit4->SetValue(Truncar(peso, 3));
        NumEdit5->SetValue(Truncar(peso, 3));
        GroupBox3->SetVisible(true);
        GroupBox4->SetVisible(false);
        // Here the remarks go to 114 + 206 + 4 = 324 and the window loses the 64 of the automatic
        // group, which leaves 472.
        GroupBox5->SetTop(GroupBox3->Top() + GroupBox3->Height() + 4);
        SetClientHeight(kAltura - GroupBox4->Height());
    }
    // Runs in both modes, since `quem_paga` is sent in both, although the group can be seen only
    // in manual mode. Anything but 'E' selects "A Pagar".
    AdrockRadioGroup1->SetItemIndex(Romaneio.frete == QLatin1String("E") ? 0 : 1);

    // Q_Remetente only keeps the SQL; PrimeiraLinha runs it. Documents match on digits alone, so
    // 12.345.678/0001-90 equals 12345678000190, and of several matching entities the lowest
    // ID_ENTIDADE wins.
    const QVariantList remetente = freight::PrimeiraLinha(Q_Remetente.SQL, {{QStringLiteral("CODIGO_EMPRESA"), Romaneio.Empresa}});
    if (!remetente.isEmpty()) {
        NumEdit1->SetValue(remetente.at(0).toDouble());
        NumEdit1Exit(NumEdit1);
        // A sender found through the company is fixed. Without a match the field and its search
        // button stay enabled, so the user can choose one.
        NumEdit1->SetEnabled(false);
        b_Entidade_Remetente->SetEnabled(false);
    }
}

// Shows the name and state of the sender. The joins to client, postal code and city are left
// joins, so an entity without an address still gets its name, and LIMIT 1 settles an entity with
// several client rows.
void TF_GerarFrete::NumEdit1Exit(ui::TObject*) {
    using namespace gerar_frete;
    if (NumEdit1->Value() == 0) {
        Label1->SetCaption({});
        Label11->SetCaption({});
        return;
    }
    const QVariantList l = freight::PrimeiraLinha({QStringLiteral("SELECT E.NOME, CI.UF FROM ORBEX_VEN.ENTIDADE E"),
                                  QStringLiteral("  LEFT JOIN ORBEX_FIN.CLIENTE CL ON CL.ID_ENTIDADE = E.ID_ENTIDADE"),
                                  QStringLiteral("  LEFT JOIN ORBEX_FIN.CEP C ON C.CEP = CL.CEP"),
                                  QStringLiteral("  LEFT JOIN ORBEX_FIN.CIDADE CI ON CI.ID_CIDADE = C.CODIGO_CIDADE"),
                                  QStringLiteral(" WHERE E.ID_ENTIDADE = :ID_ENTIDADE LIMIT 1")},
                                 {{QStringLiteral("ID_ENTIDADE"), NumEdit1->Value()}});
    Label1->SetCaption(freight::TextoDaLinha(l, 0));
    Label11->SetCaption(freight::TextoDaLinha(l, 1));
}

// Loads the price's description, kind and value, and returns false only when the typed code does
// not exist for this company. Zero means no price and is accepted, with the value cleared.
bool TF_GerarFrete::NumEdit2Exit(ui::TObject*) {
    using namespace gerar_frete;
    if (NumEdit2->Value() == 0) {
        Label2->SetCaption({});
        Label9->SetCaption({});
        NumEdit6->SetValue(0);
        return true;
    }
    const QVariantList l = freight::PrimeiraLinha({QStringLiteral("SELECT COMPLEMENTO_CIDADE,"),
                                  QStringLiteral("       CASE TIPO_FRETE WHEN 1 THEN 'CARNE' WHEN 2 THEN 'FARINHA' WHEN 3 THEN 'SEBO' END,"),
                                  QStringLiteral("       VALOR_FRETE FROM ORBEX_PEC.PRECO_FRETE"),
                                  QStringLiteral(" WHERE ID_PRECO_FRETE = :ID_PRECO_FRETE AND CODIGO_EMPRESA = :CODIGO_EMPRESA")},
                                 {{QStringLiteral("ID_PRECO_FRETE"), NumEdit2->Value()}, {QStringLiteral("CODIGO_EMPRESA"), Romaneio.Empresa}});
    if (l.isEmpty()) {
        ui::MessageDlg(QStringLiteral("Código preço frete inválido!"), ui::MsgDlgType::Error, ui::mbOK);
        if (forms::PodeReceberFoco(*this, NumEdit2)) NumEdit2->SetFocus();
        return false;
    }
    Label2->SetCaption(freight::TextoDaLinha(l, 0));
    Label9->SetCaption(freight::TextoDaLinha(l, 1));
    // Overwrites whatever was in the value field, so a value typed by hand has to be entered after
    // the price code has been left.
    NumEdit6->SetValue(l.at(2).toDouble());
    return true;
}

// Works on the field and label it is given, so the manual and the automatic group behave alike.
// Zero clears the label without a query.
void TF_GerarFrete::NaturezaExit(ui::TNumEdit* campo, ui::TLabel* rotulo) {
    using namespace gerar_frete;
    if (campo->Value() == 0) {
        rotulo->SetCaption({});
        return;
    }
    const QVariantList l = freight::PrimeiraLinha({QStringLiteral("SELECT DESCRICAO_NATUREZA FROM ORBEX_PEC.NATUREZA_CARGA WHERE ID_NATUREZA_CARGA = :ID")},
                                 {{QStringLiteral("ID"), campo->Value()}});
    rotulo->SetCaption(freight::TextoDaLinha(l, 0));
}

void TF_GerarFrete::Edit1Exit(ui::TObject*) {
    using namespace gerar_frete;
    const QString codigo = Edit1->Text().trimmed();
    // Reset before any check, so an empty, zero, non-numeric or unknown code cannot keep the
    // permission of the carrier entered before.
    aceita_obs_subcontrato = 0;
    if (codigo.isEmpty() || codigo == QLatin1String("0") || !codigoNumerico(codigo)) {
        Label16->SetCaption({});
        return;
    }
    const QVariantList l = freight::PrimeiraLinha({QStringLiteral("SELECT RAZAO_SOCIAL, COALESCE(ACEITA_OBS_SUBCONTRATO, 0) FROM ORBEX_VEN.TRANSPORTADORA"),
                                  QStringLiteral(" WHERE SEQUENCIAL_TRANSPORTADORA = :CODIGO")},
                                 {{QStringLiteral("CODIGO"), codigo.toLongLong()}});
    Label16->SetCaption(freight::TextoDaLinha(l, 0));
    aceita_obs_subcontrato = l.isEmpty() ? 0 : l.at(1).toInt();
}

// Offers only entities of a type set up for the connected database user, compared without regard
// to case. EXISTS keeps an entity with several matching relationships to a single row. A null
// result means nothing was chosen and leaves the field as it was.
void TF_GerarFrete::PesquisaRemetente() {
    const QVariant v = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT E.ID_ENTIDADE \"Entidade\", E.NOME \"Razão Social\", E.NOME_FANTASIA \"Fantasia\", E.CPF_CNPJ \"CPF / CNPJ\""
                       "  FROM ORBEX_VEN.ENTIDADE E"
                       " WHERE EXISTS (SELECT 1 FROM ORBEX_VEN.RELACIONAMENTO_ENTIDADE R"
                       "                 JOIN ORBEX_VEN.ITEM_SETUP_ENTIDADE I ON I.ID_TIPO_ENTIDADE = R.ID_TIPO_ENTIDADE"
                       "                 JOIN ORBEX_VEN.SETUP_ENTIDADE S ON S.ID_SETUP_ENTIDADE = I.ID_SETUP_ENTIDADE"
                       "                WHERE R.ID_ENTIDADE = E.ID_ENTIDADE AND UPPER(S.USUARIO) = UPPER(SESSION_USER))"),
        1, 2, 1, pgWordSearch, QStringLiteral("\"Razão Social\""));
    if (v.isNull()) return;
    NumEdit1->SetValue(v.toDouble());
    NumEdit1Exit(NumEdit1);
}

// Limited to the company of `Romaneio`, like the check in NumEdit2Exit, so a price chosen here
// passes that check.
void TF_GerarFrete::PesquisaPreco() {
    const QVariant v = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT ID_PRECO_FRETE \"Código\", COMPLEMENTO_CIDADE \"Descrição\","
                       " CASE TIPO_FRETE WHEN 1 THEN 'CARNE' WHEN 2 THEN 'FARINHA' WHEN 3 THEN 'SEBO' END \"Tipo Frete\""
                       "  FROM ORBEX_PEC.PRECO_FRETE WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"),
        1, 2, 1, pgWordSearch, QStringLiteral("\"Descrição\", \"Tipo Frete\""), {{QStringLiteral("CODIGO_EMPRESA"), Romaneio.Empresa}});
    if (v.isNull()) return;
    NumEdit2->SetValue(v.toDouble());
    NumEdit2Exit(NumEdit2);
}

// A null SITUACAO counts as 'A', so only natures marked 'I' are left out. The result goes to the
// given field, and the exit handler is called directly to refresh its label.
void TF_GerarFrete::PesquisaNatureza(ui::TNumEdit* campo, ui::TLabel* rotulo) {
    const QVariant v = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT ID_NATUREZA_CARGA \"Código\", DESCRICAO_NATUREZA \"Descrição\" FROM ORBEX_PEC.NATUREZA_CARGA"
                       " WHERE COALESCE(SITUACAO, 'A') <> 'I'"),
        1, 2, 1, pgWordSearch, QStringLiteral("\"Código\""));
    if (v.isNull()) return;
    campo->SetValue(v.toDouble());
    NaturezaExit(campo, rotulo);
}

// Lists only carriers that accept the subcontracting remark; other carriers can still be typed
// into Edit1. The code is the second column here, so the first two numbers after the SQL are
// swapped compared with the other searches.
void TF_GerarFrete::PesquisaTransportadora() {
    const QVariant v = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT RAZAO_SOCIAL \"Razão Social\", SEQUENCIAL_TRANSPORTADORA \"Código\" FROM ORBEX_VEN.TRANSPORTADORA"
                       " WHERE COALESCE(ACEITA_OBS_SUBCONTRATO, 0) = 1"),
        2, 1, 1, pgWordSearch);
    if (v.isNull()) return;
    Edit1->SetText(QString::number(v.toLongLong()));
    Edit1Exit(Edit1);
}

// Replaces the whole remark, while SpeedButton2Click appends to it. To have both texts, the
// standard one must be inserted first.
void TF_GerarFrete::B_InsereObservacaoClick(ui::TObject*) {
    const QString padrao = Q_Parametros.Active() && !Q_Parametros.IsEmpty()
                               ? Q_Parametros.FieldByName(QStringLiteral("OBSERVACAO_CTRC")).AsString()
                               : QString();
    if (padrao.trimmed().isEmpty()) {
        ui::MessageDlg(QStringLiteral("Observação não cadastrada"), ui::MsgDlgType::Error, ui::mbOK);
        return;
    }
    Memo1->SetText(padrao);
}

// Appends the subcontracting sentence built from the carrier's name and the vehicle data of the
// shipping list, provided the carrier allows it.
void TF_GerarFrete::SpeedButton2Click(ui::TObject*) {
    using namespace gerar_frete;
    const QString codigo = Edit1->Text().trimmed();
    if (codigo.isEmpty() || codigo == QLatin1String("0")) {
        ui::MessageDlg(QStringLiteral("Informe a Transportadora!"), ui::MsgDlgType::Warning, ui::mbOK);
        if (forms::PodeReceberFoco(*this, Edit1)) Edit1->SetFocus();
        return;
    }
    // Looks the carrier up again, so that the permission and the name in Label16 belong to the
    // code now in the field, whether or not its exit event has run.
    Edit1Exit(Edit1);
    if (aceita_obs_subcontrato == 0) {
        ui::MessageDlg(QStringLiteral("Observação não permitida para esta Transportadora! "), ui::MsgDlgType::Information, ui::mbOK);
        if (forms::PodeReceberFoco(*this, Edit1)) Edit1->SetFocus();
        return;
    }
    const QVariantList r = freight::PrimeiraLinha({QStringLiteral("SELECT MARCA_VEICULO, PLACA_VEICULO, UF_PLACA FROM ORBEX_VEN.ROMANEIO"),
                                  QStringLiteral(" WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO")},
                                 {{QStringLiteral("SEQUENCIAL_ROMANEIO"), Romaneio.SEQUENCIAL_ROMANEIO}});
    // With carrier X, brand Y, plate Z and state W the memo gains "TRANSPORTE SUBCONTRATADO COM X,
    // PROPRIETARIA DO VEICULO MARCA Y, PLACA Z, UF W". Each click adds the sentence once more.
    Memo1->SetText(Memo1->Text() + QStringLiteral("TRANSPORTE SUBCONTRATADO COM ") + Label16->Caption() +
                   QStringLiteral(", PROPRIETARIA DO VEICULO MARCA ") + freight::TextoDaLinha(r, 0) + QStringLiteral(", PLACA ") + freight::TextoDaLinha(r, 1) +
                   QStringLiteral(", UF ") + freight::TextoDaLinha(r, 2));
}

// When GeraFrete returns false or throws, neither the list opens nor the dialog closes, so the
// user can correct the fields and try again.
void TF_GerarFrete::SpeedButton1Click(ui::TObject*) {
    if (!GeraFrete()) return;
    // The bills generated, in the list of the current company and today.
    auto* lista = ui::Create<TF_Fretes_CTRC>(nullptr);
    // The list was created without an owner, so it is freed here once the modal loop ends.
    lista->ShowModal();
    lista->Free();
    Close();
}

// Returns false when the carrier is missing or not numeric, after a message, and true once the
// bills are generated. Database errors are passed on as exceptions.
bool TF_GerarFrete::GeraFrete() {
    using namespace gerar_frete;
    // The carrier is checked before anything is written: the scratch list and the bills
    // are written together or not at all.
    const QString codigo = Edit1->Text().trimmed();
    if (codigo.isEmpty()) {
        ui::MessageDlg(QStringLiteral("Informe a Transportadora!"), ui::MsgDlgType::Warning, ui::mbOK);
        if (forms::PodeReceberFoco(*this, Edit1)) Edit1->SetFocus();
        return false;
    }
    if (!codigoNumerico(codigo)) {
        ui::MessageDlg(QStringLiteral("O código da Transportadora deve ser numérico!"), ui::MsgDlgType::Warning, ui::mbOK);
        if (forms::PodeReceberFoco(*this, Edit1)) Edit1->SetFocus();
        return false;
    }
    db::Database& base = db::Data_Base();
    // If the caller already has a transaction open, the work joins it and the commit or rollback
    // is left to the caller. Otherwise this method starts and ends its own.
    const bool propria = !base.InTransaction();
    if (propria) base.StartTransaction();
    try {
        // The database function has no parameter for the invoices; they are put in the scratch
        // list under key 1, emptied first so that no invoice of an earlier run remains. This has
        // to happen before the call and in the same transaction.
        LimpaClausulaIn(1);
        for (const NotaFreteSelecionada& n : Romaneio.Notas) InsereClausulaIn(1, n.SEQUENCIAL_NOTA_SAIDA);
        db::Query q(base);
        q.SQL = {QStringLiteral("SELECT ORBEX_PEC.PKG_FRETE_CTRC__GERAR_FRETE(:sequencial_romaneio, :id_entidade_remetente, :id_preco_frete,"),
                 QStringLiteral("       :id_natureza_carga, :quem_paga, :observacao, :sequencial_transportadora, :considerar_peso,"),
                 QStringLiteral("       :valor_frete, :peso_nota, :tipo_frete)")};
        q.ParamByName(QStringLiteral("sequencial_romaneio")).SetValue(Romaneio.SEQUENCIAL_ROMANEIO);
        q.ParamByName(QStringLiteral("id_entidade_remetente")).SetAsFloat(NumEdit1->Value());
        q.ParamByName(QStringLiteral("id_preco_frete")).SetAsFloat(NumEdit2->Value());
        // Each mode has its own nature field, and only the one in the visible group is sent.
        q.ParamByName(QStringLiteral("id_natureza_carga")).SetAsFloat(Automatico ? NumEdit9->Value() : NumEdit3->Value());
        q.ParamByName(QStringLiteral("quem_paga")).SetAsInteger(AdrockRadioGroup1->ItemIndex() == 0 ? 0 : 1);
        q.ParamByName(QStringLiteral("observacao")).SetAsString(Memo1->Text());
        q.ParamByName(QStringLiteral("sequencial_transportadora")).SetAsFloat(codigo.toDouble());
        q.ParamByName(QStringLiteral("considerar_peso")).SetAsFloat(NumEdit5->Value());
        q.ParamByName(QStringLiteral("valor_frete")).SetAsFloat(NumEdit6->Value());
        q.ParamByName(QStringLiteral("peso_nota")).SetAsFloat(NumEdit4->Value());
        // In automatic mode the first item, Carne, has index 0 and is sent as 1; in manual mode
        // the value is 1.
        q.ParamByName(QStringLiteral("tipo_frete")).SetAsInteger(Automatico ? cxRadioGroup1->ItemIndex() + 1 : 1);
        // Opening the SELECT is what runs the function. Its result is not read.
        q.Open();
        q.Close();
        if (propria) base.Commit();
    } catch (...) {
        // The transaction may already have ended when the exception arrives, so its state is
        // tested first; a failing rollback would hide the original error.
        if (propria && base.InTransaction()) base.Rollback();
        throw;
    }
    return true;
}

// ---- Options dialog ----------------------------------------------------------------------

TF_Nota_Faturada_CTRC::TF_Nota_Faturada_CTRC(QWidget* owner)
    : TFilter5(owner, QStringLiteral("F_Nota_Faturada_CTRC")), Q_FreteCTRC(db::Data_Base()) {
    SetCaption(QStringLiteral("Opções"));
    SetClientSize(260, 120);
    // Sorted by issue date, so the first row is the earliest bill, from which EditarCTRC takes the
    // company and the start of the period. The left join keeps bills that have no trip.
    Q_FreteCTRC.SQL = {
        QStringLiteral("SELECT F.ID_FRETE_CTRC, F.SITUACAO, F.NUMERO_CTRC, F.CODIGO_EMPRESA, F.DATA_EMISSAO, V.DATA_VIAGEM DATA_FECHAMENTO_FRETE"),
        QStringLiteral("  FROM ORBEX_PEC.FRETE_CTRC F"),
        QStringLiteral("  JOIN ORBEX_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = F.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.VIAGEM_TRANSPORTADORA V ON V.ID_VIAGEM_TRANSPORTADORA = F.ID_VIAGEM_TRANSPORTADORA"),
        QStringLiteral(" WHERE NS.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"),
        QStringLiteral(" ORDER BY F.DATA_EMISSAO, F.ID_FRETE_CTRC")};
    cxRadioGroup1 = new ui::TRadioGroup(this, QStringLiteral("cxRadioGroup1"));
    cxRadioGroup1->SetBounds(8, 44, 244, 68);
    cxRadioGroup1->SetItems({QStringLiteral("Editar CTRC"), QStringLiteral("Gerar CTRC")});
    cxRadioGroup1->SetItemIndex(0);
}

void TF_Nota_Faturada_CTRC::SpeedButton2Click(ui::TObject* Sender) {
    TFilter5::SpeedButton2Click(Sender);
    if (cxRadioGroup1->ItemIndex() == 1) {
        auto* gerar = ui::Create<TF_GerarFrete>(nullptr);
        // Copied before ShowModal, because FormShow of the dialog reads it.
        gerar->Romaneio = Romaneio;
        gerar->ShowModal();
        gerar->Free();
        return;
    }
    EditarCTRC();
}

// Opens the bill list restricted to this shipping list, with a period and filters wide enough to
// show its bills whatever their state.
void TF_Nota_Faturada_CTRC::EditarCTRC() {
    Q_FreteCTRC.Close();
    Q_FreteCTRC.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetValue(Romaneio.SEQUENCIAL_ROMANEIO);
    Q_FreteCTRC.Open();
    // Company and date are taken out before the query closes. Without any bill the company is 0
    // and the period starts today by the server's clock.
    const QVariant empresa = Q_FreteCTRC.IsEmpty() ? QVariant(0) : Q_FreteCTRC.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value();
    const QDate inicio = Q_FreteCTRC.IsEmpty() ? DataHoraServidor().date()
                                               : Q_FreteCTRC.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime().date();
    Q_FreteCTRC.Close();

    auto* lista = ui::Create<TF_Fretes_CTRC>(this);
    lista->editar_frete = 1;
    // The condition brings in the parameter that the next line sets, so it has to be added first.
    lista->AcrescentaCondicao(QStringLiteral("WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO "));
    lista->Q_Fretes.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(Romaneio.SEQUENCIAL_ROMANEIO.toDouble());
    lista->Q_Empresa.Open();
    lista->DBLookupComboBox1->SetKeyValue(empresa);
    lista->AdrockDateTimeEdit1->SetDate(inicio);
    // The period runs from the earliest bill to the server's date: with a first bill on the 3rd
    // and today the 10th, it covers the 3rd to the 10th.
    lista->AdrockDateTimeEdit2->SetDate(DataHoraServidor().date());
    // All three states are ticked, so pending, printed and cancelled bills appear together.
    lista->cbPendentes->SetChecked(true);
    lista->cbImpressos->SetChecked(true);
    lista->cbCancelados->SetChecked(true);
    lista->ShowModal();
    lista->Free();
}
