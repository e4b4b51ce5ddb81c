#pragma once

// The search bar of the title lists (payable and receivable): the company box, the
// field and operator choosers, the typed text with its search button, the case choice
// and the three status boxes, laid out alike on both lists.

#include <QString>
#include <QStringList>

#include "platform/data/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace forms {

struct CaptionsPesquisaTitulos {
    QString empresa, campo, operador, conteudo, maiusculas, minusculas, identico;
};

struct PainelPesquisaTitulos {
    ui::TPanel* painel = nullptr;
    ui::TDBLookupComboBox* empresa = nullptr;
    ui::TComboBox* campo = nullptr;
    ui::TComboBox* operador = nullptr;
    ui::TEdit* texto = nullptr;
    ui::TSpeedButton* pesquisa = nullptr;
    ui::TRadioButton* maiusculas = nullptr;
    ui::TRadioButton* minusculas = nullptr;
    ui::TRadioButton* identico = nullptr;
    ui::TCheckBox* abertos = nullptr;
    ui::TCheckBox* liquidados = nullptr;
    ui::TCheckBox* vencidos = nullptr;
};

// The bar at the top of `form`, its company box named `nomeEmpresa` over `empresas`,
// the field chooser holding `campos`; "Abertos" checked, "Maiúsculas" chosen.
PainelPesquisaTitulos CriaPainelPesquisaTitulos(ui::TForm* form, db::DataSource* empresas, const QString& nomeEmpresa,
                                                const QStringList& campos, const CaptionsPesquisaTitulos& captions);
// A further status box beside the three, at `left`.
ui::TCheckBox* CriaCaixaStatus(const PainelPesquisaTitulos& painel, const QString& nome, const QString& caption, int left);

}  // namespace forms
