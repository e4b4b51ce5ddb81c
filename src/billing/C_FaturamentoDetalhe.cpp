#include "src/billing/C_FaturamentoDetalhe.h"

TCF_FaturamentoDetalhe::TCF_FaturamentoDetalhe(QWidget* owner, const QString& name) : TF_DetailGrid5(owner, name) {
    SetCaption(QStringLiteral("Detalhes do Faturamento de Entrada"));
    SetClientSize(1016, 673);

    // The window edits nothing through the base's own save: "&Grava" opens the order.
    B_Novo->SetVisible(false);
    B_Grava->SetCaption(QStringLiteral("&Detalhes"));
    B_Grava->SetHint(QStringLiteral("Detalhes da Ordem de Compra"));
    Template_Separator1->SetVisible(false);
    ToolButton1 = forms::CriaSeparadorBarra(ToolBar1, QStringLiteral("ToolButton1"), 10);
    B_Encerrar = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("B_Encerrar"), QStringLiteral("&Encerrar"),
                                       QStringLiteral("Encerra Acerto"), forms::Glifo::OK, 20);
    SpeedButton15 = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("SpeedButton15"), QStringLiteral("e&Doc"),
                                          QStringLiteral("Abrir gerenciador eDoc"), forms::Glifo::Detalhe, 30);
    B_Bonus = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("B_Bonus"), QStringLiteral("&Bônus"),
                                    QStringLiteral("Bônus do Pecuarista"), forms::Glifo::Grafico, 40);
    Novo1->SetEnabled(false);
    Grava1->SetEnabled(false);

    Panel1 = new ui::TPanel(this, QStringLiteral("Panel1"));
    Panel1->SetAlign(ui::alClient);
    Panel1->SetBevelOuter(ui::bvNone);
    Panel1->SetCaption({});

    CriaCabecalho();
    CriaEntrada();
    CriaAcertos();
    CriaNotas();
}

void TCF_FaturamentoDetalhe::CriaCabecalho() {
    Panel25 = new ui::TPanel(Panel1, QStringLiteral("Panel25"));
    Panel25->SetBounds(0, 0, 1016, 150);
    Panel25->SetAlign(ui::alTop);
    Panel25->SetCaption({});
    auto rotulo = [](QWidget* pai, const QString& nome, const QString& caption, int left, int top) {
        auto* label = new ui::TLabel(pai, nome);
        label->SetBounds(left, top, 0, 13);
        label->SetCaption(caption);
        return label;
    };
    auto campo = [](QWidget* pai, const QString& nome, int left, int top, int width) {
        auto* edit = new ui::TDBEdit(pai, nome);
        edit->SetBounds(left, top, width, 21);
        edit->SetReadOnly(true);
        edit->SetTabStop(false);
        edit->SetColor(ui::clMenu);
        return edit;
    };
    auto pesquisa = [](QWidget* pai, const QString& nome, int left, int top) {
        auto* botao = new ui::TSpeedButton(pai, nome);
        botao->SetBounds(left, top, 23, 22);
        botao->SetGlyph(QIcon::fromTheme(QStringLiteral("edit-find")));
        botao->SetFlat(true);
        botao->SetEnabled(false);
        return botao;
    };
    Label1 = rotulo(Panel25, QStringLiteral("Label1"), QStringLiteral("Número"), 8, 6);
    DBEdit1 = campo(Panel25, QStringLiteral("DBEdit1"), 8, 21, 90);
    DBEdit1->SetFontColor(ui::clRed);
    DBEdit1->SetFontStyle(ui::fsBold);
    Label2 = rotulo(Panel25, QStringLiteral("Label2"), QStringLiteral("Assessor Pecuário"), 110, 6);
    DBEdit2 = campo(Panel25, QStringLiteral("DBEdit2"), 110, 21, 70);
    SpeedButton12 = pesquisa(Panel25, QStringLiteral("SpeedButton12"), 182, 20);
    DBEdit3 = campo(Panel25, QStringLiteral("DBEdit3"), 207, 21, 300);
    Label3 = rotulo(Panel25, QStringLiteral("Label3"), QStringLiteral("Pecuarista"), 110, 46);
    DBEdit4 = campo(Panel25, QStringLiteral("DBEdit4"), 110, 61, 70);
    SpeedButton9 = pesquisa(Panel25, QStringLiteral("SpeedButton9"), 182, 60);
    DBEdit5 = campo(Panel25, QStringLiteral("DBEdit5"), 207, 61, 300);
    Label5 = rotulo(Panel25, QStringLiteral("Label5"), QStringLiteral("Propriedade Rural"), 110, 86);
    DBEdit6 = campo(Panel25, QStringLiteral("DBEdit6"), 110, 101, 70);
    SpeedButton10 = pesquisa(Panel25, QStringLiteral("SpeedButton10"), 182, 100);
    DBEdit7 = campo(Panel25, QStringLiteral("DBEdit7"), 207, 101, 300);
    Label6 = rotulo(Panel25, QStringLiteral("Label6"), QStringLiteral("Cidade"), 520, 6);
    DBEdit8 = campo(Panel25, QStringLiteral("DBEdit8"), 520, 21, 160);
    Label9 = rotulo(Panel25, QStringLiteral("Label9"), QStringLiteral("UF"), 688, 6);
    DBEdit9 = campo(Panel25, QStringLiteral("DBEdit9"), 688, 21, 30);
    Label10 = rotulo(Panel25, QStringLiteral("Label10"), QStringLiteral("KM Asfalto"), 520, 46);
    DBEdit10 = campo(Panel25, QStringLiteral("DBEdit10"), 520, 61, 62);
    Label11 = rotulo(Panel25, QStringLiteral("Label11"), QStringLiteral("KM Terra"), 588, 46);
    DBEdit11 = campo(Panel25, QStringLiteral("DBEdit11"), 588, 61, 62);
    Label12 = rotulo(Panel25, QStringLiteral("Label12"), QStringLiteral("KM Total"), 656, 46);
    DBEdit12 = campo(Panel25, QStringLiteral("DBEdit12"), 656, 61, 62);

    GroupBox3 = new ui::TGroupBox(Panel25, QStringLiteral("GroupBox3"));
    GroupBox3->SetBounds(730, 2, 280, 144);
    GroupBox3->SetCaption({});
    Label13 = rotulo(GroupBox3, QStringLiteral("Label13"), QStringLiteral("Situação"), 8, 10);
    DBText1 = new ui::TDBText(GroupBox3, QStringLiteral("DBText1"));
    DBText1->SetAutoSize(false);
    DBText1->SetBounds(80, 4, 190, 24);
    DBText1->SetFontColor(ui::clRed);
    DBText1->SetFontSize(14);
    DBText1->SetFontStyle(ui::fsBold);
    Label14 = rotulo(GroupBox3, QStringLiteral("Label14"), QStringLiteral("Abertura"), 8, 44);
    DBEdit13 = campo(GroupBox3, QStringLiteral("DBEdit13"), 80, 40, 124);
    DBEdit14 = campo(GroupBox3, QStringLiteral("DBEdit14"), 208, 40, 64);
    Label15 = rotulo(GroupBox3, QStringLiteral("Label15"), QStringLiteral("Fechamento"), 8, 76);
    DBEdit15 = campo(GroupBox3, QStringLiteral("DBEdit15"), 80, 72, 124);
    DBEdit16 = campo(GroupBox3, QStringLiteral("DBEdit16"), 208, 72, 64);
    Label16 = rotulo(GroupBox3, QStringLiteral("Label16"), QStringLiteral("Aprovação"), 8, 108);
    DBEdit17 = campo(GroupBox3, QStringLiteral("DBEdit17"), 80, 104, 124);
    DBEdit18 = campo(GroupBox3, QStringLiteral("DBEdit18"), 208, 104, 64);
}

void TCF_FaturamentoDetalhe::CriaEntrada() {
    Panel4 = new ui::TPanel(Panel1, QStringLiteral("Panel4"));
    Panel4->SetBounds(0, 150, 1016, 74);
    Panel4->SetAlign(ui::alTop);
    Panel4->SetCaption({});
    auto rotulo = [this](const QString& nome, const QString& caption, int left) {
        auto* label = new ui::TLabel(Panel4, nome);
        label->SetBounds(left, 6, 0, 13);
        label->SetCaption(caption);
        return label;
    };
    Label17 = rotulo(QStringLiteral("Label17"), QStringLiteral("Categoria Entrada"), 8);
    edtCategoriaEntrada = new ui::TNumEdit(Panel4, QStringLiteral("edtCategoriaEntrada"));
    edtCategoriaEntrada->SetBounds(8, 22, 60, 21);
    edtCategoriaEntrada->SetDecimalPlaces(0);
    edtCategoriaEntrada->SetDisplayFormat(QStringLiteral("0"));
    spbCategoriaEntrada = new ui::TSpeedButton(Panel4, QStringLiteral("spbCategoriaEntrada"));
    spbCategoriaEntrada->SetBounds(70, 21, 23, 22);
    spbCategoriaEntrada->SetGlyph(QIcon::fromTheme(QStringLiteral("edit-find")));
    spbCategoriaEntrada->SetFlat(true);
    spbCategoriaEntrada->SetHint(QStringLiteral("Consulta Categoria Entrada"));
    spbCategoriaEntrada->SetShowHint(true);
    lblDescricaoCategoria = new ui::TLabel(Panel4, QStringLiteral("lblDescricaoCategoria"));
    lblDescricaoCategoria->SetAutoSize(false);
    lblDescricaoCategoria->SetBounds(96, 25, 200, 13);
    lblDescricaoCategoria->SetFontColor(ui::clNavy);
    Label18 = rotulo(QStringLiteral("Label18"), QStringLiteral("Meio Pagamento SEFAZ"), 300);
    DBLKPgtoSEFAZ = new ui::TDBLookupComboBox(Panel4, QStringLiteral("DBLKPgtoSEFAZ"));
    DBLKPgtoSEFAZ->SetBounds(300, 22, 200, 21);
    Label19 = rotulo(QStringLiteral("Label19"), QStringLiteral("Descrição Meio Pagamento"), 506);
    dbeDescricaoMeioPagamento = new ui::TDBEdit(Panel4, QStringLiteral("dbeDescricaoMeioPagamento"));
    dbeDescricaoMeioPagamento->SetBounds(506, 22, 150, 21);
    dbeDescricaoMeioPagamento->SetCharCase(ui::ecUpperCase);
    Label21 = rotulo(QStringLiteral("Label21"), QStringLiteral("Data Emissão"), 662);
    cxDateEdit1 = new ui::TDateEdit(Panel4, QStringLiteral("cxDateEdit1"));
    cxDateEdit1->SetBounds(662, 22, 96, 21);
    Label22 = rotulo(QStringLiteral("Label22"), QStringLiteral("Data Entrada"), 762);
    cxDateEdit2 = new ui::TDateEdit(Panel4, QStringLiteral("cxDateEdit2"));
    cxDateEdit2->SetBounds(762, 22, 96, 21);
    CheckBox1 = new ui::TCheckBox(Panel4, QStringLiteral("CheckBox1"));
    CheckBox1->SetBounds(8, 48, 280, 17);
    CheckBox1->SetCaption(QStringLiteral("NF de Terceiros (NFe, NF Modelo 1, NFPe)"));
    Label23 = new ui::TLabel(Panel4, QStringLiteral("Label23"));
    Label23->SetBounds(300, 50, 0, 13);
    Label23->SetCaption(QStringLiteral("Previdência"));
    DBEdit19 = new ui::TDBEdit(Panel4, QStringLiteral("DBEdit19"));
    DBEdit19->SetBounds(370, 46, 160, 21);
    DBEdit19->SetReadOnly(true);
    DBEdit19->SetTabStop(false);
    DBEdit19->SetColor(ui::clMenu);
}

void TCF_FaturamentoDetalhe::CriaAcertos() {
    GroupBox1 = new ui::TGroupBox(Panel1, QStringLiteral("GroupBox1"));
    GroupBox1->SetBounds(0, 224, 1016, 230);
    GroupBox1->SetAlign(ui::alTop);
    GroupBox1->SetCaption(QStringLiteral("Faturamentos"));

    Panel5 = new ui::TPanel(GroupBox1, QStringLiteral("Panel5"));
    Panel5->SetBounds(972, 15, 42, 213);
    Panel5->SetAlign(ui::alRight);
    Panel5->SetBevelOuter(ui::bvNone);
    Panel5->SetCaption({});
    auto acao = [this](const QString& nome, const QString& hint, forms::Glifo glifo, const QString& icone, int top) {
        auto* botao = new ui::TSpeedButton(Panel5, nome);
        botao->SetGlyph(QIcon::fromTheme(icone, forms::IconeGlifo(glifo)));
        botao->SetBounds(4, top, 34, 30);
        botao->SetFlat(true);
        botao->SetHint(hint);
        botao->SetShowHint(true);
        return botao;
    };
    SpeedButton4 = acao(QStringLiteral("SpeedButton4"), QStringLiteral("Novo Acerto"), forms::Glifo::Novo,
                        QStringLiteral("document-new"), 4);
    SpeedButton5 = acao(QStringLiteral("SpeedButton5"), QStringLiteral("Altera Acerto"), forms::Glifo::Altera,
                        QStringLiteral("document-edit"), 36);
    SpeedButton6 = acao(QStringLiteral("SpeedButton6"), QStringLiteral("Exclui Acerto"), forms::Glifo::Exclui,
                        QStringLiteral("edit-delete"), 68);
    SpeedButton8 = acao(QStringLiteral("SpeedButton8"), QStringLiteral("Documentos Financeiros"), forms::Glifo::Imprime,
                        QStringLiteral("document-print"), 100);
    btnEnviaEmailPecuarista =
        acao(QStringLiteral("btnEnviaEmailPecuarista"), QStringLiteral("Enviar Acerto Pecuarista por e-mail"),
             forms::Glifo::Nenhum, QStringLiteral("mail-send"), 132);

    GroupBox2 = new ui::TGroupBox(GroupBox1, QStringLiteral("GroupBox2"));
    GroupBox2->SetBounds(2, 183, 968, 45);
    GroupBox2->SetAlign(ui::alBottom);
    GroupBox2->SetCaption(QStringLiteral("Legenda"));
    auto legenda = [this](const QString& nome, const QString& caption, ui::TColor cor, int left) {
        auto* label = new ui::TLabel(GroupBox2, nome);
        label->SetBounds(left, 20, 0, 13);
        label->SetCaption(caption);
        label->SetFontColor(cor);
        label->SetFontStyle(ui::fsBold);
        return label;
    };
    Label24 = legenda(QStringLiteral("Label24"), QStringLiteral("Não Encerados"), ui::clBlack, 12);
    Label25 = legenda(QStringLiteral("Label25"), QStringLiteral("Encerrados"), ui::clGreen, 140);
    Label26 = legenda(QStringLiteral("Label26"), QStringLiteral("Cancelados"), 277905, 260);

    DBGrid1 = new ui::TDBGrid(GroupBox1, QStringLiteral("DBGrid1"));
    DBGrid1->SetAlign(ui::alClient);
    DBGrid1->SetReadOnly(true);
    DBGrid1->AddColumn(QStringLiteral("DATA"), QStringLiteral("Data"), 102);
    DBGrid1->AddColumn(QStringLiteral("PROPRIETARIO"), QStringLiteral("Pecuarista"), 500);
    DBGrid1->AddColumn(QStringLiteral("INSCRICAO_PRODUTOR"), QStringLiteral("Inscrição Produtor"), 144);
    DBGrid1->AddColumn(QStringLiteral("Valor Total"), QStringLiteral("Valor Total"), 159);
}

void TCF_FaturamentoDetalhe::CriaNotas() {
    GroupBox4 = new ui::TGroupBox(Panel1, QStringLiteral("GroupBox4"));
    GroupBox4->SetAlign(ui::alClient);
    GroupBox4->SetCaption(QStringLiteral("Notas Fiscais"));

    auto* legenda = new ui::TPanel(GroupBox4, QStringLiteral("Panel6"));
    legenda->SetBounds(2, 200, 1012, 24);
    legenda->SetAlign(ui::alBottom);
    legenda->SetBevelOuter(ui::bvNone);
    legenda->SetCaption({});
    auto rotulo = [legenda](const QString& nome, const QString& caption, int left) {
        auto* label = new ui::TLabel(legenda, nome);
        label->SetBounds(left, 5, 0, 13);
        label->SetCaption(caption);
        label->SetFontStyle(ui::fsBold);
        return label;
    };
    Label4 = rotulo(QStringLiteral("Label4"), QStringLiteral("* Não Emitidas"), 12);
    Label7 = rotulo(QStringLiteral("Label7"), QStringLiteral("* Emitidas"), 140);
    Label8 = rotulo(QStringLiteral("Label8"), QStringLiteral("* Canceladas"), 260);
    Label20 = rotulo(QStringLiteral("Label20"), QStringLiteral("* Denegadas"), 380);

    DBGridDevolucoes = new ui::TDBGrid(GroupBox4, QStringLiteral("DBGridDevolucoes"));
    DBGridDevolucoes->SetAlign(ui::alClient);
    DBGridDevolucoes->SetReadOnly(true);
    DBGridDevolucoes->AddColumn(QStringLiteral("EMITENTE"), QStringLiteral("Emitente"), 64)->SetAlignment(ui::taCenter);
    DBGridDevolucoes->AddColumn(QStringLiteral("ENTRADASAIDA"), QStringLiteral("Tipo"), 32);
    DBGridDevolucoes->AddColumn(QStringLiteral("MODELO_DOCUMENTO"), QStringLiteral("Mod."), 36);
    DBGridDevolucoes->AddColumn(QStringLiteral("ESPECIE"), QStringLiteral("Esp."), 40);
    DBGridDevolucoes->AddColumn(QStringLiteral("SERIE"), QStringLiteral("Série"), 40);
    DBGridDevolucoes->AddColumn(QStringLiteral("NOTA"), QStringLiteral("Documento"), 76);
    DBGridDevolucoes->AddColumn(QStringLiteral("DESC_SITUCAO"), QStringLiteral("Situação"), 120);
    DBGridDevolucoes->AddColumn(QStringLiteral("DESCRICAO_FORMA_EMISSAO"), QStringLiteral("Modo"), 90);
    DBGridDevolucoes->AddColumn(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"), QStringLiteral("Categoria"), 60);
    DBGridDevolucoes->AddColumn(QStringLiteral("DATA_EMISSAO"), QStringLiteral("Emissão"), 76);
    DBGridDevolucoes->AddColumn(QStringLiteral("DATAENTRADASAIDA"), QStringLiteral("Movimento"), 76);
    DBGridDevolucoes->AddColumn(QStringLiteral("VALOR_TOTAL"), QStringLiteral("Valor Total"), 100);
    DBGridDevolucoes->AddColumn(QStringLiteral("CRIACAO"), QStringLiteral("Criação"), 160);
}
