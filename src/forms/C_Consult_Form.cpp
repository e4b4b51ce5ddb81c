#include "src/forms/C_Consult_Form.h"

#include "src/forms/BaseForms.h"

TF_Consult_Form::TF_Consult_Form(QWidget* owner, const QString& name) : TF_Single_Form(owner, name) {
    b_grafico = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("b_grafico"), QStringLiteral("&Gráfico"),
                                      QStringLiteral("Exibe gráfico"), forms::Glifo::Grafico, 30);
    b_grafico->SetVisible(false);
    b_imprime = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("b_imprime"), QStringLiteral("&Imprime"),
                                      QStringLiteral("Imprime os dados"), forms::Glifo::Imprime, 20);
    b_detalhe = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("b_detalhe"), QStringLiteral("&Detalhes"),
                                      QStringLiteral("Exibe detalhes"), forms::Glifo::Detalhe, 10);
    b_legenda = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("b_legenda"), QStringLiteral("&Legenda"), {},
                                      forms::Glifo::Legenda, 40);
    b_legenda->SetVisible(false);
    ToolButton1 = forms::CriaSeparadorBarra(ToolBar1, QStringLiteral("ToolButton1"), forms::OrdemSair - 1);
}
