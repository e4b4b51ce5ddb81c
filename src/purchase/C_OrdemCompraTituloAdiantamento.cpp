/*
 * Lays out a dialog with a bottom panel holding one button and, above it, a grid with eleven title
 * columns. The constructor is the whole of the code: it sets sizes, captions and columns, and
 * leaves the grid's data source and the button's click handler unset, so both have to be given
 * before the form is of use.
 */
#include "src/purchase/C_OrdemCompraTituloAdiantamento.h"

TCF_OrdemCompraTituloAdiantamento::TCF_OrdemCompraTituloAdiantamento(QWidget* owner, const QString& name)
    : TF_Single_Form5(owner, name) {
    SetClientSize(900, 360);
    Panel2 = new ui::TPanel(this, QStringLiteral("Panel2"));
    Panel2->SetAlign(ui::alBottom);
    Panel2->SetHeight(36);
    Panel2->SetCaption({});
    SpeedButton1 = new ui::TSpeedButton(Panel2->ClientWidget(), QStringLiteral("SpeedButton1"));
    SpeedButton1->SetBounds(8, 6, 170, 24);
    SpeedButton1->SetCaption(QStringLiteral("Adiciona no Vencimento"));
    SpeedButton1->SetHint(QStringLiteral("Adiciona no Vencimento"));
    SpeedButton1->SetShowHint(true);
    DBGrid1 = new ui::TDBGrid(this, QStringLiteral("DBGrid1"));
    DBGrid1->SetAlign(ui::alClient);
    DBGrid1->SetOptions(ui::dgEditing | ui::dgTitles | ui::dgIndicator | ui::dgMultiSelect);
    // Field names are plain ASCII while captions carry accents, as in "Emissão", so the loop below
    // converts the first as Latin-1 and the second as UTF-8.
    const char* colunas[][2] = {{"CODIGO_EMPRESA", "Empresa"},
                                {"DATA_EMISSAO", "Data Emissão"},
                                {"NUMERO_TITULO", "Número Título"},
                                {"DESCRICAO_ORIGEM", "Origem"},
                                {"DATA_VENCIMENTO", "Vencimento"},
                                {"VALOR", "Valor Título"},
                                {"VALOR_ABERTO", "Valor Aberto"},
                                {"RESSARCIMENTO_ABERTO", "Ressarcimento em Aberto"},
                                {"DATA_BAIXA", "Data Liquidação"},
                                {"CODIGO_FORNECEDOR", "Fornecedor"},
                                {"RAZAO_SOCIAL_FORNECEDOR", "Razão Social"}};
    for (const auto& c : colunas) DBGrid1->AddColumn(QString::fromLatin1(c[0]), QString::fromUtf8(c[1]), 90);
}
