#include "src/incoming/C_NotaEntradaDetalhe.h"

#include "src/forms/BaseForms.h"

namespace {

ui::TSpeedButton* detalheBotao(QWidget* pai, const QString& nome, const QString& hint, int left, int top,
                               const QString& caption = QStringLiteral("...")) {
    auto* botao = new ui::TSpeedButton(pai, nome);
    botao->SetBounds(left, top, caption.size() > 3 ? 110 : 23, 22);
    botao->SetCaption(caption);
    botao->SetHint(hint);
    botao->SetShowHint(true);
    return botao;
}

ui::TDBGrid* detalheGrade(QWidget* pai, const QString& nome, int left, int top, int width, int height) {
    auto* grid = new ui::TDBGrid(pai, nome);
    grid->SetBounds(left, top, width, height);
    grid->SetReadOnly(true);
    return grid;
}

}  // namespace

TCF_NotaEntradaDetalhe::TCF_NotaEntradaDetalhe(QWidget* owner, const QString& name) : TF_DetailGrid5(owner, name) {
    SetCaption(QStringLiteral("Detalhes da Nota Fiscal de Entrada"));
    SetClientSize(800, 600);
    PageControl1 = new ui::TPageControl(this, QStringLiteral("PageControl1"));
    PageControl1->SetAlign(ui::alClient);
    TabSheet1 = new ui::TTabSheet(PageControl1, QStringLiteral("TabSheet1"));
    TabSheet1->SetCaption(QStringLiteral("Corpo da Nota"));
    TabSheet2 = new ui::TTabSheet(PageControl1, QStringLiteral("TabSheet2"));
    TabSheet2->SetCaption(QStringLiteral("Itens"));
    TabSheet5 = new ui::TTabSheet(PageControl1, QStringLiteral("TabSheet5"));
    TabSheet5->SetCaption(QStringLiteral("Itens"));
    TabSheet3 = new ui::TTabSheet(PageControl1, QStringLiteral("TabSheet3"));
    TabSheet3->SetCaption(QStringLiteral("Tributação ICMS/IPI"));
    TabSheet4 = new ui::TTabSheet(PageControl1, QStringLiteral("TabSheet4"));
    TabSheet4->SetCaption(QStringLiteral("Outras Tributações"));
    TabSheet6 = new ui::TTabSheet(PageControl1, QStringLiteral("TabSheet6"));
    TabSheet6->SetCaption(QStringLiteral("Acerto"));
    CriaCabecalho();
    CriaAbasItens();
    CriaAbasTributacao();
    CriaAbaAcerto();
}

void TCF_NotaEntradaDetalhe::CriaCabecalho() {
    QWidget* p = TabSheet1->ClientWidget();
    forms::CriaRotulo(p, QStringLiteral("Label1"), QStringLiteral("Espécie"), 8, 4);
    DBEdit3 = forms::CriaDBEdit(p, QStringLiteral("DBEdit3"), QStringLiteral("ESPECIE"), 8, 18, 60);
    forms::CriaRotulo(p, QStringLiteral("Label2"), QStringLiteral("Série"), 72, 4);
    DBEdit4 = forms::CriaDBEdit(p, QStringLiteral("DBEdit4"), QStringLiteral("SERIE"), 72, 18, 40);
    forms::CriaRotulo(p, QStringLiteral("Label3"), QStringLiteral("Nota Entrada"), 116, 4);
    DBEdit25 = forms::CriaDBEdit(p, QStringLiteral("DBEdit25"), QStringLiteral("NOTA_ENTRADA"), 116, 18, 96);
    DBEdit26 = forms::CriaDBEdit(p, QStringLiteral("DBEdit26"), QStringLiteral("DOCUMENTO"), 216, 18, 96);
    Label35 = forms::CriaRotulo(p, QStringLiteral("Label35"), QStringLiteral("a"), 317, 22);
    DBEdit33 = forms::CriaDBEdit(p, QStringLiteral("DBEdit33"), QStringLiteral("NUMERO_COMPLEMENTO"), 330, 18, 80);
    Label28 = forms::CriaRotulo(p, QStringLiteral("Label28"), QStringLiteral("Empresa"), 420, 22);
    Label28->SetFontStyle(ui::fsBold);

    forms::CriaRotulo(p, QStringLiteral("Label4"), QStringLiteral("Fornecedor"), 8, 44);
    DBEdit1 = forms::CriaDBEdit(p, QStringLiteral("DBEdit1"), QStringLiteral("CODIGO_FORNECEDOR"), 8, 58, 70);
    SpeedButton8 = detalheBotao(p, QStringLiteral("SpeedButton8"), QStringLiteral("Consulta Fornecedor"), 80, 58);
    DBText3 = forms::CriaDBTexto(p, QStringLiteral("DBText3"), QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"), 106, 62, 300);
    forms::CriaRotulo(p, QStringLiteral("Label5"), QStringLiteral("Propriedade Rural"), 420, 44);
    DBEdit28 = forms::CriaDBEdit(p, QStringLiteral("DBEdit28"), QStringLiteral("ID_PROPRIEDADE_RURAL"), 420, 58, 70);
    SpeedButton5 = detalheBotao(p, QStringLiteral("SpeedButton5"), QStringLiteral("Consulta Propriedade Rural"), 492, 58);
    DBText2 = forms::CriaDBTexto(p, QStringLiteral("DBText2"), QStringLiteral("Propriedade Rural"), 518, 62, 270);

    forms::CriaRotulo(p, QStringLiteral("Label6"), QStringLiteral("Categoria Entrada"), 8, 84);
    DBEdit2 = forms::CriaDBEdit(p, QStringLiteral("DBEdit2"), QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"), 8, 98, 70);
    SpeedButton1 = detalheBotao(p, QStringLiteral("SpeedButton1"), QStringLiteral("Consulta Categoria Entrada"), 80, 98);
    DBText4 = forms::CriaDBTexto(p, QStringLiteral("DBText4"), QStringLiteral("NOME_CATEGORIA"), 106, 102, 300);
    forms::CriaRotulo(p, QStringLiteral("Label7"), QStringLiteral("Transportadora"), 420, 84);
    DBEdit27 = forms::CriaDBEdit(p, QStringLiteral("DBEdit27"), QStringLiteral("SEQUENCIAL_TRANSPORTADORA"), 420, 98, 70);
    SpeedButton4 = detalheBotao(p, QStringLiteral("SpeedButton4"), QStringLiteral("Consulta Transportadora"), 492, 98);
    DBText1 = forms::CriaDBTexto(p, QStringLiteral("DBText1"), QStringLiteral("RAZAO_SOCIAL_TRANSPORTADORA"), 518, 102, 270);

    Label16 = forms::CriaRotulo(p, QStringLiteral("Label16"), QStringLiteral("Empenho"), 8, 124);
    DBEdit11 = forms::CriaDBEdit(p, QStringLiteral("DBEdit11"), QStringLiteral("CODIGO_EMPENHO"), 8, 138, 70);
    SpeedButton3 = detalheBotao(p, QStringLiteral("SpeedButton3"), QStringLiteral("Consulta Empenho"), 80, 138);
    DBText5 = forms::CriaDBTexto(p, QStringLiteral("DBText5"), QStringLiteral("DESCRICAO_EMPENHO"), 106, 142, 300);
    Label17 = forms::CriaRotulo(p, QStringLiteral("Label17"), QStringLiteral("Código Objeto Custo"), 420, 124);
    DBEdit12 = forms::CriaDBEdit(p, QStringLiteral("DBEdit12"), QStringLiteral("CODIGO_OBJETO_CUSTO"), 420, 138, 70);
    SpeedButton2 = detalheBotao(p, QStringLiteral("SpeedButton2"), QStringLiteral("Consulta Objeto de Custo"), 492, 138);
    DBText6 = forms::CriaDBTexto(p, QStringLiteral("DBText6"), QStringLiteral("DESCRICAO_OBJETO_CUSTO"), 518, 142, 270);

    forms::CriaRotulo(p, QStringLiteral("Label8"), QStringLiteral("Ordem Compra"), 8, 164);
    DBEdit34 = forms::CriaDBEdit(p, QStringLiteral("DBEdit34"), QStringLiteral("ID_ORDEM_COMPRA_GADO"), 8, 178, 70);
    b_ordem_compra = detalheBotao(p, QStringLiteral("b_ordem_compra"), QStringLiteral("Consulta Ordem de Compra"), 80, 178);
    DBText7 = forms::CriaDBTexto(p, QStringLiteral("DBText7"), QStringLiteral("NOME_PECUARISTA_ORDEM_COMPRA"), 106, 182, 300);
    forms::CriaRotulo(p, QStringLiteral("Label9"), QStringLiteral("Moeda"), 420, 164);
    DBEdit35 = forms::CriaDBEdit(p, QStringLiteral("DBEdit35"), QStringLiteral("CODIGO_INDICE"), 420, 178, 70);
    b_moeda = detalheBotao(p, QStringLiteral("b_moeda"), QStringLiteral("Consulta Moeda"), 492, 178);
    DBText10 = forms::CriaDBTexto(p, QStringLiteral("DBText10"), QStringLiteral("DESCRICAO_INDICE"), 518, 182, 270);

    forms::CriaRotulo(p, QStringLiteral("Label10"), QStringLiteral("Emissão"), 8, 204);
    AdrockDBDateTimeEdit1 = new ui::TDBDateEdit(p, QStringLiteral("AdrockDBDateTimeEdit1"));
    AdrockDBDateTimeEdit1->SetBounds(8, 218, 96, 21);
    AdrockDBDateTimeEdit1->SetDataField(QStringLiteral("DATA_EMISSAO"));
    forms::CriaRotulo(p, QStringLiteral("Label11"), QStringLiteral("Entrada"), 110, 204);
    AdrockDBDateTimeEdit3 = new ui::TDBDateEdit(p, QStringLiteral("AdrockDBDateTimeEdit3"));
    AdrockDBDateTimeEdit3->SetBounds(110, 218, 96, 21);
    AdrockDBDateTimeEdit3->SetDataField(QStringLiteral("DATA_ENTRADA"));

    const struct { const char* nome; const char* campo; const char* rotulo; int left; } valores[] = {
        {"DBEdit5", "TOTAL_PRODUTOS", "Valor Produtos", 214}, {"DBEdit6", "DESCONTOS", "Descontos", 310},
        {"DBEdit7", "FRETE", "Frete", 406}, {"DBEdit8", "DESPESAS_ACESSORIAS", "Despesas Acessórias", 502},
        {"DBEdit9", "VALOR_IPI", "Valor IPI", 598}, {"DBEdit10", "VALOR_TOTAL", "Valor Total", 694},
    };
    ui::TDBEdit** edits[] = {&DBEdit5, &DBEdit6, &DBEdit7, &DBEdit8, &DBEdit9, &DBEdit10};
    for (size_t i = 0; i < 6; ++i) {
        ui::TLabel* rotulo =
            forms::CriaRotulo(p, QStringLiteral("LabelValor%1").arg(i), QString::fromUtf8(valores[i].rotulo), valores[i].left, 204);
        if (i == 3) {
            // The longest caption ends over its own edit's right edge, clear of "Valor IPI".
            rotulo->SetAutoSize(false);
            rotulo->SetBounds(valores[i].left - 22, 204, 114, 13);
            rotulo->SetAlignment(ui::taRightJustify);
        }
        *edits[i] = forms::CriaDBEdit(p, QString::fromLatin1(valores[i].nome), QString::fromLatin1(valores[i].campo),
                                valores[i].left, 218, 92);
    }

    cxDBRadioGroup1 = new ui::TDBRadioGroup(p, QStringLiteral("cxDBRadioGroup1"));
    cxDBRadioGroup1->SetBounds(8, 244, 200, 40);
    cxDBRadioGroup1->SetCaption(QStringLiteral("Frete por Conta"));
    cxDBRadioGroup1->SetColumns(2);
    cxDBRadioGroup1->SetItems({QStringLiteral("Emitente"), QStringLiteral("Destinatário")});
    cxDBRadioGroup1->SetValues({QStringLiteral("C"), QStringLiteral("F")});
    cxDBRadioGroup1->SetDataField(QStringLiteral("TIPO_FRETE"));
    forms::CriaRotulo(p, QStringLiteral("Label12"), QStringLiteral("Espécie Volumes"), 214, 248);
    DBEdit30 = forms::CriaDBEdit(p, QStringLiteral("DBEdit30"), QStringLiteral("ESPECIE_VOLUMES"), 214, 262, 92);
    DBEdit30->SetCharCase(ui::ecUpperCase);
    forms::CriaRotulo(p, QStringLiteral("Label13"), QStringLiteral("Peso Bruto"), 310, 248);
    DBEdit31 = forms::CriaDBEdit(p, QStringLiteral("DBEdit31"), QStringLiteral("PESO_BRUTO"), 310, 262, 92);
    forms::CriaRotulo(p, QStringLiteral("Label14"), QStringLiteral("Peso Líquido"), 406, 248);
    DBEdit32 = forms::CriaDBEdit(p, QStringLiteral("DBEdit32"), QStringLiteral("PESO_LIQUIDO"), 406, 262, 92);
    forms::CriaRotulo(p, QStringLiteral("Label15"), QStringLiteral("Placa Veículo / UF"), 502, 248);
    DBEdit29 = forms::CriaDBEdit(p, QStringLiteral("DBEdit29"), QStringLiteral("PLACA_VEICULO"), 502, 262, 80);
    DBEdit29->SetCharCase(ui::ecUpperCase);
    DBEdit13 = forms::CriaDBEdit(p, QStringLiteral("DBEdit13"), QStringLiteral("UF_PLACA"), 584, 262, 30);
    DBEdit13->SetCharCase(ui::ecUpperCase);

    Panel14 = new ui::TPanel(p, QStringLiteral("Panel14"));
    Panel14->SetBounds(620, 244, 170, 40);
    Panel14->SetCaption({});
    Panel14->SetBevelOuter(ui::bvNone);
    DBCheckBox5 = new ui::TDBCheckBox(Panel14->ClientWidget(), QStringLiteral("DBCheckBox5"));
    DBCheckBox5->SetBounds(4, 12, 160, 17);
    DBCheckBox5->SetCaption(QStringLiteral("Acerto Pessoa Jurídica"));
    DBCheckBox5->SetDataField(QStringLiteral("ACERTO_PESSOA_JURIDICA"));
    DBCheckBox5->ValueChecked = QStringLiteral("1");
    DBCheckBox5->ValueUnchecked = QStringLiteral("0");

    auto caixa = [p](const QString& nome, const QString& caption, const QString& campo, const QString& marcado,
                     const QString& desmarcado, int left, int top) {
        auto* box = new ui::TDBCheckBox(p, nome);
        box->SetBounds(left, top, 108, 17);  // side by side, 110 pixels apart
        box->SetCaption(caption);
        box->SetDataField(campo);
        box->ValueChecked = marcado;
        box->ValueUnchecked = desmarcado;
        return box;
    };
    DBCheckBox1 = caixa(QStringLiteral("DBCheckBox1"), QStringLiteral("Complementar"), QStringLiteral("COMPLEMENTO"),
                        QStringLiteral("1"), QStringLiteral("0"), 8, 290);
    DBCheckBox2 = caixa(QStringLiteral("DBCheckBox2"), QStringLiteral("Devolução"), QStringLiteral("TIPO"),
                        QStringLiteral("D"), QString(), 120, 290);
    DBCheckBox3 = caixa(QStringLiteral("DBCheckBox3"), QStringLiteral("Condenação"), QStringLiteral("TIPO"),
                        QStringLiteral("C"), QString(), 230, 290);
    DBCheckBox4 = caixa(QStringLiteral("DBCheckBox4"), QStringLiteral("Imprime Base ICMS p/ Tributação Outras"),
                        QStringLiteral("IMPRESSAO_BASE_ICMS"), QStringLiteral("1"), QStringLiteral("0"), 340, 290);
    DBCheckBox4->SetWidth(260);

    GroupBox1 = new ui::TGroupBox(p, QStringLiteral("GroupBox1"));
    GroupBox1->SetBounds(8, 312, 380, 86);
    GroupBox1->SetCaption(QStringLiteral("Observação Corpo"));
    DBMemo1 = new ui::TDBMemo(GroupBox1->ClientWidget(), QStringLiteral("DBMemo1"));
    DBMemo1->SetBounds(6, 16, 368, 64);
    DBMemo1->SetDataField(QStringLiteral("OBSERVACOES"));
    GroupBox2 = new ui::TGroupBox(p, QStringLiteral("GroupBox2"));
    GroupBox2->SetBounds(396, 312, 394, 86);
    GroupBox2->SetCaption(QStringLiteral("Observação - Dados Adicionais"));
    DBMemo2 = new ui::TDBMemo(GroupBox2->ClientWidget(), QStringLiteral("DBMemo2"));
    DBMemo2->SetBounds(6, 16, 382, 64);
    DBMemo2->SetDataField(QStringLiteral("OBSERVACOES_ADICIONAIS"));
    DBMemo2->SetMaxLength(520);

    GroupBox3 = new ui::TGroupBox(p, QStringLiteral("GroupBox3"));
    GroupBox3->SetBounds(8, 402, 328, 130);
    GroupBox3->SetCaption(QStringLiteral("&Vencimentos"));
    QWidget* v = GroupBox3->ClientWidget();
    DBGrid2 = detalheGrade(v, QStringLiteral("DBGrid2"), 6, 18, 260, 104);
    DBGrid2->AddColumn(QStringLiteral("DATA_VENCIMENTO"), QStringLiteral("Vencimento"), 76);
    DBGrid2->AddColumn(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), QStringLiteral("Número"), 64);
    DBGrid2->AddColumn(QStringLiteral("VALOR_TITULO"), QStringLiteral("Valor"), 90);
    SpeedButton10 = detalheBotao(v, QStringLiteral("SpeedButton10"), QStringLiteral("Inclui Vencimento"), 270, 18, QStringLiteral("+"));
    SpeedButton11 = detalheBotao(v, QStringLiteral("SpeedButton11"), QStringLiteral("Modifica Vencimento"), 296, 18, QStringLiteral("M"));
    SpeedButton12 = detalheBotao(v, QStringLiteral("SpeedButton12"), QStringLiteral("Exclui Vencimento"), 270, 44, QStringLiteral("-"));
    SpeedButton24 = detalheBotao(v, QStringLiteral("SpeedButton24"), QStringLiteral("Impressão Nota Promissória"), 296, 44, QStringLiteral("NP"));
    SpeedButton25 = detalheBotao(v, QStringLiteral("SpeedButton25"), QStringLiteral("Impressão Nota Promissória Rural"), 270, 70, QStringLiteral("NPR"));
    for (ui::TSpeedButton* b : {SpeedButton10, SpeedButton11, SpeedButton12, SpeedButton24, SpeedButton25}) b->SetEnabled(false);

    GroupBox7 = new ui::TGroupBox(p, QStringLiteral("GroupBox7"));
    GroupBox7->SetBounds(396, 402, 394, 64);
    GroupBox7->SetCaption(QStringLiteral("Integração MERTOL"));
    QWidget* m = GroupBox7->ClientWidget();
    forms::CriaRotulo(m, QStringLiteral("Label36"), QStringLiteral("Lote"), 6, 16);
    DBEdit36 = forms::CriaDBEdit(m, QStringLiteral("DBEdit36"), QStringLiteral("NUMERO_LOTE"), 6, 30, 70);
    forms::CriaRotulo(m, QStringLiteral("Label37"), QStringLiteral("Condição de Pagamento"), 84, 16);
    DBEdit37 = forms::CriaDBEdit(m, QStringLiteral("DBEdit37"), QStringLiteral("CODIGO_CONDICAO_PAGAMENTO"), 84, 30, 60);
    SpeedButton28 = detalheBotao(m, QStringLiteral("SpeedButton28"), QStringLiteral("Consulta Condição de Pagamento"), 146, 30);
    DBText8 = forms::CriaDBTexto(m, QStringLiteral("DBText8"), QStringLiteral("DESC_CONDICAO_PAGAMENTO"), 172, 34, 210);
}

void TCF_NotaEntradaDetalhe::CriaAbasItens() {
    QWidget* d = TabSheet2->ClientWidget();
    SpeedButton13 = detalheBotao(d, QStringLiteral("SpeedButton13"), QStringLiteral("Inclui Item Nota"), 8, 6, QStringLiteral("Inclui Item"));
    SpeedButton14 = detalheBotao(d, QStringLiteral("SpeedButton14"), QStringLiteral("Modifica Item Nota"), 122, 6, QStringLiteral("Modifica Item"));
    SpeedButton15 = detalheBotao(d, QStringLiteral("SpeedButton15"), QStringLiteral("Exclui Item Nota"), 236, 6, QStringLiteral("Exclui Item"));
    DBGrid3 = detalheGrade(d, QStringLiteral("DBGrid3"), 8, 34, 780, 460);
    DBGrid3->AddColumn(QStringLiteral("DESCRICAO_ITEM"), QStringLiteral("Produto"), 240);
    DBGrid3->AddColumn(QStringLiteral("CODIGO_UNIDADE_MEDIDA"), QStringLiteral("Unid"), 40);
    DBGrid3->AddColumn(QStringLiteral("PESO"), QStringLiteral("Peso"), 70);
    DBGrid3->AddColumn(QStringLiteral("QUANTIDADE"), QStringLiteral("Quantidade"), 70);
    DBGrid3->AddColumn(QStringLiteral("VALOR_UNITARIO"), QStringLiteral("Valor Unitário"), 80);
    DBGrid3->AddColumn(QStringLiteral("Valor Total"), QStringLiteral("Valor Total"), 90);
    DBGrid3->AddColumn(QStringLiteral("ALIQUOTA_ICMS"), QStringLiteral("Alíquota ICMS"), 80);
    DBGrid3->AddColumn(QStringLiteral("REDUCAO_ICMS"), QStringLiteral("Redução ICMS"), 80);
    PopupMenu2b = new ui::TPopupMenu(this, QStringLiteral("PopupMenu2b"));
    Adiciona4 = forms::CriaItemMenu(PopupMenu2b, QStringLiteral("Adiciona4"), QStringLiteral("&Adiciona"), ui::ShortCut(ui::VK_INSERT, 0), {});
    Modifica4 = forms::CriaItemMenu(PopupMenu2b, QStringLiteral("Modifica4"), QStringLiteral("&Modifica"), ui::ShortCut(ui::VK_RETURN, 0), {});
    Exclui4 = forms::CriaItemMenu(PopupMenu2b, QStringLiteral("Exclui4"), QStringLiteral("&Exclui"), ui::ShortCut(ui::VK_DELETE, ui::ssCtrl), {});
    DBGrid3->SetPopupMenu(PopupMenu2b);

    QWidget* e = TabSheet5->ClientWidget();
    SpeedButton6 = detalheBotao(e, QStringLiteral("SpeedButton6"), QStringLiteral("Inclui Item Nota"), 8, 6, QStringLiteral("Inclui Item"));
    SpeedButton9 = detalheBotao(e, QStringLiteral("SpeedButton9"), QStringLiteral("Modifica Item Nota"), 122, 6, QStringLiteral("Modifica Item"));
    SpeedButton23 = detalheBotao(e, QStringLiteral("SpeedButton23"), QStringLiteral("Exclui Item Nota"), 236, 6, QStringLiteral("Exclui Item"));
    DBGrid1 = detalheGrade(e, QStringLiteral("DBGrid1"), 8, 34, 780, 460);
    DBGrid1->AddColumn(QStringLiteral("DESCRICAO"), QStringLiteral("Produto"), 240);
    DBGrid1->AddColumn(QStringLiteral("CODIGO_UNIDADE_MEDIDA"), QStringLiteral("Unid"), 40);
    DBGrid1->AddColumn(QStringLiteral("QUANTIDADE"), QStringLiteral("Quantidade"), 80);
    DBGrid1->AddColumn(QStringLiteral("VALOR_UNITARIO"), QStringLiteral("Valor Unitário"), 90);
    DBGrid1->AddColumn(QStringLiteral("VALOR_TOTAL"), QStringLiteral("Valor Total"), 100);
    DBGrid1->AddColumn(QStringLiteral("ALIQUOTA_ICMS"), QStringLiteral("Alíquota ICMS"), 80);
    PopupMenu5 = new ui::TPopupMenu(this, QStringLiteral("PopupMenu5"));
    Adiciona5 = forms::CriaItemMenu(PopupMenu5, QStringLiteral("Adiciona5"), QStringLiteral("&Adiciona"), ui::ShortCut(ui::VK_INSERT, 0), {});
    Modifica5 = forms::CriaItemMenu(PopupMenu5, QStringLiteral("Modifica5"), QStringLiteral("&Modifica"), ui::ShortCut(ui::VK_RETURN, 0), {});
    Exclui5 = forms::CriaItemMenu(PopupMenu5, QStringLiteral("Exclui5"), QStringLiteral("&Exclui"), ui::ShortCut(ui::VK_DELETE, ui::ssCtrl), {});
    DBGrid1->SetPopupMenu(PopupMenu5);
}

void TCF_NotaEntradaDetalhe::CriaAbasTributacao() {
    QWidget* t = TabSheet3->ClientWidget();
    Label18 = forms::CriaRotulo(t, QStringLiteral("Label18"), QStringLiteral("Natureza Operação"), 8, 10);
    Edit1 = new ui::TComboBox(t, QStringLiteral("Edit1"));
    Edit1->SetBounds(110, 6, 90, 21);
    Edit1->SetStyle(ui::csDropDown);
    SpeedButton7 = detalheBotao(t, QStringLiteral("SpeedButton7"), QStringLiteral("Consulta Natureza Operação"), 202, 6);
    Label19 = forms::CriaRotulo(t, QStringLiteral("Label19"), QString(), 230, 10);
    Label19->SetFontStyle(ui::fsBold);
    Label19->SetFontColor(ui::clNavy);
    SpeedButton16 = detalheBotao(t, QStringLiteral("SpeedButton16"), QStringLiteral("Inclui Tributação"), 8, 34, QStringLiteral("Adiciona"));
    SpeedButton17 = detalheBotao(t, QStringLiteral("SpeedButton17"), QStringLiteral("Modifica Tributação"), 122, 34, QStringLiteral("Modifica"));
    SpeedButton18 = detalheBotao(t, QStringLiteral("SpeedButton18"), QStringLiteral("Exclui Tributação"), 236, 34, QStringLiteral("Exclui"));
    SpeedButton19 = detalheBotao(t, QStringLiteral("SpeedButton19"), QStringLiteral("Gera Tributação"), 350, 34, QStringLiteral("Executa"));
    DBGrid4 = detalheGrade(t, QStringLiteral("DBGrid4"), 8, 62, 780, 430);
    DBGrid4->AddColumn(QStringLiteral("TIPO_IMPOSTO"), QStringLiteral("Tipo  Imposto"), 70);
    DBGrid4->AddColumn(QStringLiteral("DESCRICAO_NATUREZA_OPERACAO"), QStringLiteral("Natureza"), 180);
    DBGrid4->AddColumn(QStringLiteral("BASE_CALCULO"), QStringLiteral("Base Cálculo"), 100);
    DBGrid4->AddColumn(QStringLiteral("TRIBUTACAO"), QStringLiteral("Tipo"), 130);
    DBGrid4->AddColumn(QStringLiteral("ALIQUOTA"), QStringLiteral("Alíquota"), 70);
    DBGrid4->AddColumn(QStringLiteral("IMPOSTO_CREDITADO"), QStringLiteral("Valor Imposto"), 100);
    DBGrid4->AddColumn(QStringLiteral("OBSERVACOES"), QStringLiteral("Observação"), 120);
    PopupMenu3 = new ui::TPopupMenu(this, QStringLiteral("PopupMenu3"));
    Adiciona2 = forms::CriaItemMenu(PopupMenu3, QStringLiteral("Adiciona2"), QStringLiteral("&Adiciona"), ui::ShortCut(ui::VK_INSERT, 0), {});
    Modifica2 = forms::CriaItemMenu(PopupMenu3, QStringLiteral("Modifica2"), QStringLiteral("&Modifica"), ui::ShortCut(ui::VK_RETURN, 0), {});
    Exclui2 = forms::CriaItemMenu(PopupMenu3, QStringLiteral("Exclui2"), QStringLiteral("&Exclui"), ui::ShortCut(ui::VK_DELETE, ui::ssCtrl), {});
    Executa1 = forms::CriaItemMenu(PopupMenu3, QStringLiteral("Executa1"), QStringLiteral("E&xecuta"), ui::ShortCut(ui::VK_F9, 0), {});
    DBGrid4->SetPopupMenu(PopupMenu3);

    QWidget* o = TabSheet4->ClientWidget();
    SpeedButton20 = detalheBotao(o, QStringLiteral("SpeedButton20"), QStringLiteral("Inclui Imposto"), 8, 6, QStringLiteral("Adiciona"));
    SpeedButton21 = detalheBotao(o, QStringLiteral("SpeedButton21"), QStringLiteral("Modifica Imposto"), 122, 6, QStringLiteral("Modifica"));
    SpeedButton22 = detalheBotao(o, QStringLiteral("SpeedButton22"), QStringLiteral("Exclui Imposto"), 236, 6, QStringLiteral("Exclui"));
    SpeedButton27 = detalheBotao(o, QStringLiteral("SpeedButton27"), QStringLiteral("Gera Tributação Uruguai"), 350, 6, QStringLiteral("Uruguai"));
    DBGrid5 = detalheGrade(o, QStringLiteral("DBGrid5"), 8, 34, 780, 460);
    DBGrid5->AddColumn(QStringLiteral("NOME_IMPOSTO"), QStringLiteral("Imposto"), 200);
    DBGrid5->AddColumn(QStringLiteral("BASE_CALCULO"), QStringLiteral("Base Cálculo"), 110);
    DBGrid5->AddColumn(QStringLiteral("ALIQUOTA"), QStringLiteral("Alíquota"), 80);
    DBGrid5->AddColumn(QStringLiteral("IMPOSTO_CREDITADO"), QStringLiteral("Valor"), 110);
    PopupMenu4 = new ui::TPopupMenu(this, QStringLiteral("PopupMenu4"));
    Adiciona3 = forms::CriaItemMenu(PopupMenu4, QStringLiteral("Adiciona3"), QStringLiteral("&Adiciona"), ui::ShortCut(ui::VK_INSERT, 0), {});
    Modifica3 = forms::CriaItemMenu(PopupMenu4, QStringLiteral("Modifica3"), QStringLiteral("&Modifica"), ui::ShortCut(ui::VK_RETURN, 0), {});
    Exclui3 = forms::CriaItemMenu(PopupMenu4, QStringLiteral("Exclui3"), QStringLiteral("&Exclui"), ui::ShortCut(ui::VK_DELETE, ui::ssCtrl), {});
    DBGrid5->SetPopupMenu(PopupMenu4);
}

void TCF_NotaEntradaDetalhe::CriaAbaAcerto() {
    QWidget* a = TabSheet6->ClientWidget();
    SpeedButton31 = detalheBotao(a, QStringLiteral("SpeedButton31"), QStringLiteral("Inclui Item na Oferta"), 8, 6, QStringLiteral("Inclui"));
    SpeedButton26 = detalheBotao(a, QStringLiteral("SpeedButton26"), QStringLiteral("Altera Item da Oferta"), 122, 6, QStringLiteral("Altera"));
    SpeedButton30 = detalheBotao(a, QStringLiteral("SpeedButton30"), QStringLiteral("Exclui Item da Oferta"), 236, 6, QStringLiteral("Exclui"));
    for (ui::TSpeedButton* b : {SpeedButton31, SpeedButton26, SpeedButton30}) b->SetEnabled(false);
    DBGrid6 = detalheGrade(a, QStringLiteral("DBGrid6"), 8, 34, 780, 460);
    DBGrid6->AddColumn(QStringLiteral("DATA"), QStringLiteral("Data"), 80);
    DBGrid6->AddColumn(QStringLiteral("PROPRIETARIO"), QStringLiteral("Pecuarista"), 260);
    DBGrid6->AddColumn(QStringLiteral("INSCRICAO_PRODUTOR"), QStringLiteral("Inscrição Produtor"), 120);
    DBGrid6->AddColumn(QStringLiteral("VALOR_LIQUIDO"), QStringLiteral("Valor Total"), 110);
    DBGrid6->AddColumn(QStringLiteral("NOTA_ENTRADA"), QStringLiteral("Nota Entrada"), 90);
    PopupMenu6 = new ui::TPopupMenu(this, QStringLiteral("PopupMenu6"));
    Adiciona6 = forms::CriaItemMenu(PopupMenu6, QStringLiteral("Adiciona6"), QStringLiteral("&Adiciona"), ui::ShortCut(ui::VK_INSERT, 0), {});
    Modifica6 = forms::CriaItemMenu(PopupMenu6, QStringLiteral("Modifica6"), QStringLiteral("&Modifica"), ui::ShortCut(ui::VK_RETURN, 0), {});
    Exclui6 = forms::CriaItemMenu(PopupMenu6, QStringLiteral("Exclui6"), QStringLiteral("&Exclui"), ui::ShortCut(ui::VK_DELETE, ui::ssCtrl), {});
    for (ui::TMenuItem* i : {Adiciona6, Modifica6, Exclui6}) i->SetEnabled(false);
    DBGrid6->SetPopupMenu(PopupMenu6);
}
