#include "src/incoming/C_NotaEntrada.h"

#include "src/forms/BaseForms.h"

TCF_NotaEntrada::TCF_NotaEntrada(QWidget* owner, const QString& name) : TF_EntryGrid5(owner, name) {
    SetCaption(QStringLiteral("Nota Fiscal de Entrada"));
    SetClientSize(800, 520);

    Panel2 = new ui::TPanel(Template_Panel1, QStringLiteral("Panel2"));
    Panel2->SetBounds(0, 37, 800, 41);
    Panel2->SetAlign(ui::alTop);
    Panel2->SetCaption({});
    Label1 = new ui::TLabel(Panel2, QStringLiteral("Label1"));
    Label1->SetBounds(8, 14, 48, 13);
    Label1->SetCaption(QStringLiteral("Empresa"));
    DBLookupComboBox1 = new ui::TDBLookupComboBox(Panel2, QStringLiteral("DBLookupComboBox1"));
    DBLookupComboBox1->SetBounds(60, 10, 300, 21);
    Label1->SetFocusControl(DBLookupComboBox1);
    auto modo = [this](const QString& nome, const QString& caption, int left, int width) {
        auto* radio = new ui::TRadioButton(Panel2, nome);
        radio->SetBounds(left, 12, width, 17);
        radio->SetCaption(caption);
        return radio;
    };
    RadioButton1 = modo(QStringLiteral("RadioButton1"), QStringLiteral("Serviço"), 372, 70);
    RadioButton2 = modo(QStringLiteral("RadioButton2"), QStringLiteral("Automática"), 444, 84);
    RadioButton3 = modo(QStringLiteral("RadioButton3"), QStringLiteral("Canceladas"), 530, 84);
    RbDenegadas = modo(QStringLiteral("RbDenegadas"), QStringLiteral("Denegadas"), 616, 84);
    RbDenegadas->SetFontColor(10853917);
    RadioButton1->SetChecked(true);

    SpeedButton2 = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("SpeedButton2"), QStringLiteral("&Cancela Nota"),
                                         QStringLiteral("Cancela o registro corrente"), forms::Glifo::Cancela, 208);
    SpeedButton2->SetWidth(90);
    SpeedButton2->SetEnabled(false);

    Panel3 = new ui::TPanel(Template_Panel1, QStringLiteral("Panel3"));
    Panel3->SetAlign(ui::alClient);
    Panel3->SetBevelOuter(ui::bvNone);
    Panel3->SetCaption({});
    DBGrid1 = new ui::TDBGrid(Panel3, QStringLiteral("DBGrid1"));
    DBGrid1->SetAlign(ui::alClient);
    DBGrid1->SetDataSource(&DS_MainTable);
    DBGrid1->SetReadOnly(true);
    DBGrid1->SetOptions(DBGrid1->Options() | ui::dgMultiSelect | ui::dgRowSelect);
    DBGrid1->AddColumn(QStringLiteral("ESPECIE"), QStringLiteral("Espécie"), 60);
    DBGrid1->AddColumn(QStringLiteral("SERIE"), QStringLiteral("Série"), 40);
    DBGrid1->AddColumn(QStringLiteral("NOTA_ENTRADA"), QStringLiteral("Nota Entrada"), 80);
    DBGrid1->AddColumn(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"), QStringLiteral("Fornecedor"), 260);
    DBGrid1->AddColumn(QStringLiteral("EMISSAO"), QStringLiteral("Emissão"), 76);
    DBGrid1->AddColumn(QStringLiteral("ENTRADA"), QStringLiteral("Entrada"), 76);
    DBGrid1->AddColumn(QStringLiteral("TOTAL_PRODUTOS"), QStringLiteral("Total Produto"), 100);
    DBGrid1->AddColumn(QStringLiteral("VALOR_TOTAL"), QStringLiteral("Valor Total"), 100);
    Grid = DBGrid1;
}
