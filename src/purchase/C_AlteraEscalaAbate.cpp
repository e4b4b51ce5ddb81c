#include "src/purchase/C_AlteraEscalaAbate.h"

#include "platform/data/Database.h"

TCF_AlteraEscalaAbate::TCF_AlteraEscalaAbate(QWidget* owner, const QString& name)
    : TF_EntryGrid5(owner, name), Q_Empresa(db::Data_Base()), Q_Total(db::Data_Base()) {
    SetClientSize(820, 480);
    Panel1 = new ui::TPanel(Template_Panel1, QStringLiteral("Panel1"));
    Panel1->SetAlign(ui::alTop);
    Panel1->SetBounds(0, 0, 820, 48);
    Panel1->SetCaption({});
    Label1 = new ui::TLabel(Panel1, QStringLiteral("Label1"));
    Label1->SetBounds(8, 4, 120, 13);
    Label1->SetCaption(QStringLiteral("Linha Produção"));
    DBLookupComboBox1 = new ui::TDBLookupComboBox(Panel1, QStringLiteral("DBLookupComboBox1"));
    DBLookupComboBox1->SetBounds(8, 20, 260, 21);
    DBLookupComboBox1->SetListSource(&DS_Empresa);
    DBLookupComboBox1->SetKeyField(QStringLiteral("ID_LINHA_PRODUCAO"));
    DBLookupComboBox1->SetListField(QStringLiteral("DESCRICAO"));
    Label2 = new ui::TLabel(Panel1, QStringLiteral("Label2"));
    Label2->SetBounds(280, 4, 100, 13);
    Label2->SetCaption(QStringLiteral("Data do Abate"));
    AdrockDateTimeEdit1 = new ui::TDateEdit(Panel1, QStringLiteral("AdrockDateTimeEdit1"));
    AdrockDateTimeEdit1->SetBounds(280, 20, 100, 21);
    AdrockDateTimeEdit1->SetDateKind(ui::dtkDate);
    SpeedButton3 = new ui::TSpeedButton(Panel1, QStringLiteral("SpeedButton3"));
    SpeedButton3->SetBounds(400, 18, 26, 24);
    SpeedButton3->SetCaption(QStringLiteral("▲"));
    SpeedButton3->SetHint(QStringLiteral("Adianta Ordem de Abate do Lote Selecinado"));
    SpeedButton1 = new ui::TSpeedButton(Panel1, QStringLiteral("SpeedButton1"));
    SpeedButton1->SetBounds(430, 18, 26, 24);
    SpeedButton1->SetCaption(QStringLiteral("▼"));
    SpeedButton1->SetHint(QStringLiteral("Retarda a Sequência de Abate do Lote Selecionado"));

    DBGrid1 = new ui::TDBGrid(Template_Panel1, QStringLiteral("DBGrid1"));
    DBGrid1->SetAlign(ui::alClient);
    DBGrid1->SetDataSource(&DS_MainTable);
    DBGrid1->SetReadOnly(true);
    struct Coluna {
        const char* campo;
        const char* titulo;
        int largura;
    };
    for (const Coluna& c : {Coluna{"SEQUENCIA", "Sequência", 60}, Coluna{"NUMERO_LOTE", "Lote", 50}, Coluna{"CURRAL", "Curral", 80},
                            Coluna{"ID_ORDEM_COMPRA_GADO", "O. Compra", 70}, Coluna{"PECUARISTA", "Pecuarista", 170},
                            Coluna{"OBSERVACOES", "Observação", 120}, Coluna{"ESPECIE", "Espécie", 90},
                            Coluna{"QUANTIDADE_PREVISTA", "Qtd. Prevista", 80}, Coluna{"QUANTIDADE", "Quantidade", 80}}) {
        ui::TColumn* coluna = DBGrid1->AddColumn(QString::fromUtf8(c.campo), QString::fromUtf8(c.titulo), c.largura);
        if (QLatin1String(c.campo) == QLatin1String("SEQUENCIA")) {
            coluna->SetFontColor(ui::clRed);
            coluna->SetFontStyle(ui::fsBold);
        } else if (QLatin1String(c.campo) == QLatin1String("NUMERO_LOTE")) {
            coluna->SetFontStyle(ui::fsBold);
        }
    }
    DBGrid1->SetPopupMenu(PopupMenu1);

    Panel2 = new ui::TPanel(Template_Panel1, QStringLiteral("Panel2"));
    Panel2->SetAlign(ui::alBottom);
    Panel2->SetBounds(0, 440, 820, 40);
    Panel2->SetCaption({});
    ui::TDBText** textos[] = {&DBText1, &DBText2, &DBText3, &DBText4};
    const char* titulos[] = {"Bois", "Vacas", "Total de Gado", "Total Previsto"};
    const char* campos[] = {"BOIS", "VACAS", "TOTAL_GADO", "QUANTIDADE_PREVISTA_TOTAL"};
    for (int i = 0; i < 4; ++i) {
        auto* rotulo = new ui::TLabel(Panel2, QStringLiteral("lblTotal%1").arg(i + 1));
        rotulo->SetBounds(8 + i * 140, 2, 130, 13);
        rotulo->SetCaption(QString::fromUtf8(titulos[i]));
        *textos[i] = new ui::TDBText(Panel2, QStringLiteral("DBText%1").arg(i + 1));
        (*textos[i])->SetBounds(8 + i * 140, 18, 130, 16);
        (*textos[i])->SetDataSource(&DS_Total);
        (*textos[i])->SetDataField(QString::fromUtf8(campos[i]));
        (*textos[i])->SetFontStyle(ui::fsBold);
    }
}
