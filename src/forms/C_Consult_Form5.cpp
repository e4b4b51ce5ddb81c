#include "src/forms/C_Consult_Form5.h"

#include "src/forms/BaseForms.h"

TF_Consult_Form5::TF_Consult_Form5(QWidget* owner, const QString& name) : TF_Single_Form5(owner, name) {
    SetBorderIcons(ui::biSystemMenu | ui::biMinimize | ui::biMaximize);
    B_Sair->SetHint(QStringLiteral("Fechar a janela"));

    ToolButton1 = forms::CriaSeparadorBarra(ToolBar1, QStringLiteral("ToolButton1"), forms::OrdemSair - 1);
    b_detalhe = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("b_detalhe"), QStringLiteral("&Detalhes"),
                                      QStringLiteral("Exibir detalhes do item selecionado"), forms::Glifo::Detalhe, 20);
    b_grafico = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("b_grafico"), QStringLiteral("&Gráfico"),
                                      QStringLiteral("Exibir o gráfico da consulta"), forms::Glifo::Grafico, 40);
    b_grafico->SetVisible(false);
    b_imprime = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("b_imprime"), QStringLiteral("&Imprime"),
                                      QStringLiteral("Imprimir os dados da consulta"), forms::Glifo::Imprime, 30);
    B_Localiza = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("B_Localiza"), QStringLiteral("&Localizar"),
                                       QStringLiteral("Localiza um registro"), forms::Glifo::Localiza, 10);

    B_Localiza->OnClick = [this](ui::TObject* s) { B_LocalizaClick(s); };
}

void TF_Consult_Form5::CliqueTitulo(ui::TColumn* Column) {
    forms::OrdenaPorTitulo(*Column, forms::RegraWhereOrdenacao::SemMarcadorOrderBy);
}

void TF_Consult_Form5::B_LocalizaClick(ui::TObject*) { SetActiveControl(nullptr); }
