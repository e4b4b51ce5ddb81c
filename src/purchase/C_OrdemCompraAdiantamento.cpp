#include "src/purchase/C_OrdemCompraAdiantamento.h"

#include "src/forms/BaseForms.h"

TCF_OrdemCompraAdiantamento::TCF_OrdemCompraAdiantamento(QWidget* owner, const QString& name) : TF_DetailGrid5(owner, name) {
    SetCaption(QStringLiteral("Adiantamentos"));
    SetClientSize(560, 470);
    B_Imprimir = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("B_Imprimir"), QStringLiteral("&Imprimir"),
                                       QStringLiteral("Imprime o adiantamento"), forms::Glifo::Imprime, 20);
    Panel1 = new ui::TPanel(this, QStringLiteral("Panel1"));
    Panel1->SetAlign(ui::alClient);
    Panel1->SetCaption({});
    QWidget* w = Panel1->ClientWidget();
    auto edit = [](QWidget* pai, const QString& nome, const QString& campo, int left, int top, int width) {
        auto* e = new ui::TDBEdit(pai, nome);
        e->SetBounds(left, top, width, 21);
        e->SetDataField(campo);
        return e;
    };
    auto pesquisa = [](QWidget* pai, const QString& nome, int left, int top) {
        auto* b = new ui::TSpeedButton(pai, nome);
        b->SetBounds(left, top, 23, 22);
        b->SetCaption(QStringLiteral("..."));
        b->SetShowHint(true);
        return b;
    };
    auto texto = [](QWidget* pai, const QString& nome, const QString& campo, int left, int top) {
        auto* t = new ui::TDBText(pai, nome);
        t->SetAutoSize(false);
        t->SetBounds(left, top, 300, 16);
        t->SetFontColor(ui::clNavy);
        t->SetFontStyle(ui::fsBold);
        t->SetDataField(campo);
        return t;
    };
    Label2 = forms::CriaRotulo(w, QStringLiteral("Label2"), QStringLiteral("Data Pagamento"), 8, 8);
    AdrockDBDateTimeEdit1 = new ui::TDBDateEdit(w, QStringLiteral("AdrockDBDateTimeEdit1"));
    AdrockDBDateTimeEdit1->SetBounds(8, 22, 100, 21);
    AdrockDBDateTimeEdit1->SetDataField(QStringLiteral("Data Pagamento"));
    Label3 = forms::CriaRotulo(w, QStringLiteral("Label3"), QStringLiteral("Valor"), 116, 8);
    DBEdit1 = edit(w, QStringLiteral("DBEdit1"), QStringLiteral("Valor"), 116, 22, 110);
    DBEdit1->SetCharCase(ui::ecUpperCase);
    Label4 = forms::CriaRotulo(w, QStringLiteral("Label4"), QStringLiteral("Tipo"), 234, 8);
    DBComboBox1 = new ui::TDBComboBox(w, QStringLiteral("DBComboBox1"));
    DBComboBox1->SetBounds(234, 22, 130, 21);
    DBComboBox1->SetItems({QStringLiteral("COMPRA"), QStringLiteral("ICMS COMPRA"), QStringLiteral("FRETE"),
                           QStringLiteral("ICMS FRETE"), QStringLiteral("TAXA"), QStringLiteral("GTA"), QStringLiteral("OUTROS")});
    DBComboBox1->SetDataField(QStringLiteral("Tipo"));
    DBCheckBox1 = new ui::TDBCheckBox(w, QStringLiteral("DBCheckBox1"));
    DBCheckBox1->SetBounds(374, 24, 170, 17);
    DBCheckBox1->SetCaption(QStringLiteral("Deduzir do Acerto Final"));
    DBCheckBox1->ValueChecked = QStringLiteral("1");
    DBCheckBox1->ValueUnchecked = QStringLiteral("0");
    DBCheckBox1->SetDataField(QStringLiteral("DEDUZ_ACERTO_FINAL"));
    Label5 = forms::CriaRotulo(w, QStringLiteral("Label5"), QStringLiteral("Espécie do Título"), 8, 48);
    DBLookupComboBox1 = new ui::TDBLookupComboBox(w, QStringLiteral("DBLookupComboBox1"));
    DBLookupComboBox1->SetBounds(8, 62, 250, 21);
    Label1 = forms::CriaRotulo(w, QStringLiteral("Label1"), QStringLiteral("Empenho"), 8, 88);
    DBEdit6 = edit(w, QStringLiteral("DBEdit6"), QStringLiteral("CODIGO_EMPENHO"), 8, 102, 90);
    SpeedButton1 = pesquisa(w, QStringLiteral("SpeedButton1"), 100, 101);
    DBText1 = texto(w, QStringLiteral("DBText1"), QStringLiteral("DESCRICAO_EMPENHO"), 128, 106);
    Label6 = forms::CriaRotulo(w, QStringLiteral("Label6"), QStringLiteral("Local"), 8, 128);
    DBEdit7 = edit(w, QStringLiteral("DBEdit7"), QStringLiteral("CODIGO_EMPRESA_LOCAL"), 8, 142, 60);
    SpeedButton2 = pesquisa(w, QStringLiteral("SpeedButton2"), 70, 141);
    DBText3 = texto(w, QStringLiteral("DBText3"), QStringLiteral("RAZAO_SOCIAL_EMPRESA"), 98, 146);

    GroupBox1 = new ui::TGroupBox(w, QStringLiteral("GroupBox1"));
    GroupBox1->SetBounds(8, 170, 540, 230);
    GroupBox1->SetCaption(QStringLiteral("Favorecido"));
    QWidget* g = GroupBox1->ClientWidget();
    Label7 = forms::CriaRotulo(g, QStringLiteral("Label7"), QStringLiteral("Nome"), 8, 4);
    DBEdit2 = edit(g, QStringLiteral("DBEdit2"), QStringLiteral("Favorecido"), 8, 18, 400);
    DBEdit2->SetCharCase(ui::ecUpperCase);
    Label8 = forms::CriaRotulo(g, QStringLiteral("Label8"), QStringLiteral("Banco"), 8, 44);
    DBEdit3 = edit(g, QStringLiteral("DBEdit3"), QStringLiteral("Banco"), 8, 58, 60);
    SpeedButton12 = pesquisa(g, QStringLiteral("SpeedButton12"), 70, 57);
    SpeedButton12->SetHint(QStringLiteral("Pesquisa Bancos"));
    DBText2 = texto(g, QStringLiteral("DBText2"), QStringLiteral("Nome Banco"), 98, 62);
    SpeedButton3 = pesquisa(g, QStringLiteral("SpeedButton3"), 410, 17);
    SpeedButton3->SetHint(QStringLiteral("Pesquisa Bancos"));
    Label9 = forms::CriaRotulo(g, QStringLiteral("Label9"), QStringLiteral("Agência"), 8, 84);
    DBEdit4 = edit(g, QStringLiteral("DBEdit4"), QStringLiteral("Agência"), 8, 98, 70);
    Label10 = forms::CriaRotulo(g, QStringLiteral("Label10"), QStringLiteral("Dígito"), 84, 84);
    DBEdit8 = edit(g, QStringLiteral("DBEdit8"), QStringLiteral("DIGITO_AGENCIA"), 84, 98, 30);
    Label11 = forms::CriaRotulo(g, QStringLiteral("Label11"), QStringLiteral("Conta"), 124, 84);
    DBEdit5 = edit(g, QStringLiteral("DBEdit5"), QStringLiteral("Conta Corrente"), 124, 98, 110);
    Label12 = forms::CriaRotulo(g, QStringLiteral("Label12"), QStringLiteral("Dígito"), 240, 84);
    DBEdit9 = edit(g, QStringLiteral("DBEdit9"), QStringLiteral("DIGITO_CONTA_CORRENTE"), 240, 98, 30);
    DBRadioGroup1 = new ui::TDBRadioGroup(g, QStringLiteral("DBRadioGroup1"));
    DBRadioGroup1->SetBounds(8, 126, 250, 40);
    DBRadioGroup1->SetCaption(QStringLiteral("Tipo"));
    DBRadioGroup1->SetColumns(2);
    DBRadioGroup1->SetItems({QStringLiteral("Conta Corrente"), QStringLiteral("Conta Poupança")});
    DBRadioGroup1->SetValues({QStringLiteral("1"), QStringLiteral("2")});
    DBRadioGroup1->SetDataField(QStringLiteral("TIPO_CONTA"));
    rdgTipoFavorecido = new ui::TDBRadioGroup(g, QStringLiteral("rdgTipoFavorecido"));
    rdgTipoFavorecido->SetBounds(266, 126, 260, 40);
    rdgTipoFavorecido->SetCaption(QStringLiteral("Tipo Favorecido"));
    rdgTipoFavorecido->SetColumns(2);
    rdgTipoFavorecido->SetItems({QStringLiteral("Pessoa Jurídica"), QStringLiteral("Pessoa Física")});
    rdgTipoFavorecido->SetValues({QStringLiteral("J"), QStringLiteral("F")});
    rdgTipoFavorecido->SetDataField(QStringLiteral("TIPO_PESSOA_FAVORECIDO"));
    Label14 = forms::CriaRotulo(g, QStringLiteral("Label14"), QStringLiteral("CNPJ/CPF"), 8, 172);
    edtCnpjCpf = edit(g, QStringLiteral("edtCnpjCpf"), QStringLiteral("CNPJ_CPF_FAVORECIDO"), 8, 186, 160);
    ChkBxIncluirContaCorrenteEntidade = new ui::TCheckBox(w, QStringLiteral("ChkBxIncluirContaCorrenteEntidade"));
    ChkBxIncluirContaCorrenteEntidade->SetBounds(8, 408, 300, 17);
    ChkBxIncluirContaCorrenteEntidade->SetCaption(QStringLiteral("Atualizar Conta no Cadastro do Fornecedor"));
    FirstTabField = AdrockDBDateTimeEdit1;
}

void TCF_OrdemCompraAdiantamento::LigaFonte(db::DataSource* fonte) {
    for (ui::TDBEdit* e : {DBEdit1, DBEdit6, DBEdit7, DBEdit2, DBEdit3, DBEdit4, DBEdit8, DBEdit5, DBEdit9, edtCnpjCpf})
        e->SetDataSource(fonte);
    for (ui::TDBText* t : {DBText1, DBText3, DBText2}) t->SetDataSource(fonte);
    AdrockDBDateTimeEdit1->SetDataSource(fonte);
    DBComboBox1->SetDataSource(fonte);
    DBCheckBox1->SetDataSource(fonte);
    DBRadioGroup1->SetDataSource(fonte);
    rdgTipoFavorecido->SetDataSource(fonte);
}
