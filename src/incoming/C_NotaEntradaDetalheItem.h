#pragma once

// The component form shared by the two line editors of the incoming invoice: product
// (or species), unit, quantity, weight, unit value and total, and the group
// "Tributação" that each editor fills with its own tabs. No behaviour.

#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

#include "src/forms/C_DetailGrid5.h"

class TCF_NotaEntradaDetalheItem : public TF_DetailGrid5 {
public:
    explicit TCF_NotaEntradaDetalheItem(QWidget* owner = nullptr,
                                        const QString& name = QStringLiteral("CF_NotaEntradaDetalheItem"));

    ui::TLabel* Label1;
    ui::TDBMemo* DBMemo1;
    ui::TDBEdit* DBEdit1;
    ui::TLabel* Label7;
    ui::TDBEdit* DBEdit5;
    ui::TSpeedButton* SpeedButton1;
    ui::TDBText* DBText2;
    ui::TLabel* Label2;
    ui::TDBEdit* DBEdit2;
    ui::TLabel* Label8;
    ui::TLabel* Label9;
    ui::TDBEdit* DBEdit6;
    ui::TLabel* Label3;
    ui::TDBEdit* DBEdit3;
    ui::TLabel* Label6;
    ui::TDBText* DBText1;
    ui::TLabel* Label4;
    ui::TLabel* Label5;
    ui::TDBEdit* DBEdit4;
    ui::TGroupBox* GroupBox1;

    // One labelled data edit on a parent, for the editors' own tabs.
    ui::TDBEdit* CampoRotulado(QWidget* pai, const QString& nome, const QString& rotulo, const QString& campo, int left,
                               int top, int width = 80);
    ui::TSpeedButton* BotaoPesquisa(QWidget* pai, const QString& nome, int left, int top);
    ui::TDBText* TextoDescricao(QWidget* pai, const QString& nome, const QString& campo, int left, int top,
                                int width = 240);
    // Every data-aware control of the form on one source.
    void LigaFonte(db::DataSource* fonte);
};
