#include "src/forms/PainelPesquisaTitulos.h"

#include "src/frame/PesquisaTitulos.h"

namespace forms {

PainelPesquisaTitulos CriaPainelPesquisaTitulos(ui::TForm* form, db::DataSource* empresas, const QString& nomeEmpresa,
                                                const QStringList& campos, const CaptionsPesquisaTitulos& captions) {
    PainelPesquisaTitulos b;
    b.painel = new ui::TPanel(form, QStringLiteral("PanelPesquisa"));
    b.painel->SetAlign(ui::alTop);
    b.painel->SetHeight(74);
    QWidget* p = b.painel->ClientWidget();
    auto rotulo = [p](const QString& nome, const QString& caption, int left) {
        auto* label = new ui::TLabel(p, nome);
        label->SetBounds(left, 4, 0, 13);
        label->SetCaption(caption);
    };
    rotulo(QStringLiteral("LabelEmpresa"), captions.empresa, 8);
    b.empresa = new ui::TDBLookupComboBox(p, nomeEmpresa);
    b.empresa->SetBounds(8, 20, 250, 21);
    b.empresa->SetListSource(empresas);
    b.empresa->SetKeyField(QStringLiteral("CODIGO_EMPRESA"));
    b.empresa->SetListField(QStringLiteral("RAZAO_SOCIAL"));
    rotulo(QStringLiteral("LabelCampo"), captions.campo, 266);
    b.campo = new ui::TComboBox(p, QStringLiteral("ComboBox1"));
    b.campo->SetBounds(266, 20, 170, 21);
    b.campo->SetStyle(ui::csDropDownList);
    b.campo->SetItems(campos);
    rotulo(QStringLiteral("LabelOperador"), captions.operador, 444);
    b.operador = new ui::TComboBox(p, QStringLiteral("ComboBox2"));
    b.operador->SetBounds(444, 20, 90, 21);
    b.operador->SetStyle(ui::csDropDownList);
    b.operador->SetItems(titulos::OperadoresPesquisa());
    rotulo(QStringLiteral("LabelConteudo"), captions.conteudo, 542);
    b.texto = new ui::TEdit(p, QStringLiteral("Word_Search"));
    b.texto->SetBounds(542, 20, 200, 21);
    b.pesquisa = new ui::TSpeedButton(p, QStringLiteral("B_Pesquisa"));
    b.pesquisa->SetBounds(746, 19, 80, 23);
    b.pesquisa->SetCaption(QStringLiteral("Pesquisa"));
    b.pesquisa->SetHint(QStringLiteral("Pesquisa (F9)"));
    auto radio = [p](const QString& nome, const QString& caption, int left, int width) {
        auto* r = new ui::TRadioButton(p, nome);
        r->SetBounds(left, 48, width, 17);
        r->SetCaption(caption);
        return r;
    };
    b.maiusculas = radio(QStringLiteral("RadioMaiuscula"), captions.maiusculas, 8, 95);
    b.maiusculas->SetChecked(true);
    b.minusculas = radio(QStringLiteral("RadioMinuscula"), captions.minusculas, 106, 95);
    b.identico = radio(QStringLiteral("RadioIdentico"), captions.identico, 204, 85);
    b.abertos = CriaCaixaStatus(b, QStringLiteral("CheckBox1"), QStringLiteral("Abertos"), 444);
    b.abertos->SetChecked(true);
    b.liquidados = CriaCaixaStatus(b, QStringLiteral("CheckBox2"), QStringLiteral("Liquidados"), 532);
    b.vencidos = CriaCaixaStatus(b, QStringLiteral("CheckBox3"), QStringLiteral("Vencidos"), 620);
    return b;
}

ui::TCheckBox* CriaCaixaStatus(const PainelPesquisaTitulos& painel, const QString& nome, const QString& caption, int left) {
    auto* box = new ui::TCheckBox(painel.painel->ClientWidget(), nome);
    box->SetBounds(left, 48, 85, 17);
    box->SetCaption(caption);
    return box;
}

}  // namespace forms
