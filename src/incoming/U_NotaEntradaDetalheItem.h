#pragma once

// The editor of one described line of an incoming invoice: description, unit,
// quantity, weight, unit value, fiscal classification and its ICMS, IPI and PIS/COFINS.

#include "src/incoming/C_NotaEntradaDetalheItem.h"

class TF_NotaEntradaDetalheItem : public TCF_NotaEntradaDetalheItem {
public:
    explicit TF_NotaEntradaDetalheItem(QWidget* owner = nullptr);

    ui::TLabel* Label16;
    ui::TDBEdit* DBEdit11;
    ui::TSpeedButton* b_classificacao_fiscal;
    ui::TDBText* DBText13;
    ui::TPageControl* PageControl4;
    ui::TTabSheet* TabSheet10;
    ui::TTabSheet* TabSheet12;
    ui::TTabSheet* TabSheet13;
    ui::TDBEdit* DBEdit9;
    ui::TSpeedButton* SpeedButton2;
    ui::TDBText* DBText3;
    ui::TDBEdit* DBEdit12;
    ui::TDBEdit* DBEdit7;
    ui::TDBEdit* DBEdit10;
    ui::TSpeedButton* SpeedButton3;
    ui::TDBText* DBText4;
    ui::TDBEdit* DBEdit8;
    ui::TDBEdit* DBEdit49;
    ui::TSpeedButton* b_base_credito;
    ui::TDBText* DBText14;
    ui::TDBEdit* DBEdit50;
    ui::TSpeedButton* b_tipo_credito;
    ui::TDBText* DBText15;
    ui::TDBEdit* DBEdit51;
    ui::TSpeedButton* b_sit_pis_cofins;
    ui::TDBText* DBText16;
    ui::TDBEdit* DBEdit52;
    ui::TDBEdit* DBEdit53;
    ui::TDBEdit* DBEdit56;
    ui::TDBEdit* DBEdit54;
    ui::TDBEdit* DBEdit57;
    ui::TDBEdit* DBEdit55;

    void FormShow(ui::TObject* Sender) override;
    void DBEdit5Exit(ui::TObject* Sender);
    void DBEdit3Exit(ui::TObject* Sender);
    void DBEdit4Exit(ui::TObject* Sender);
    void DBEdit9Exit(ui::TObject* Sender);
    void DBEdit10Exit(ui::TObject* Sender);
    void DBEdit8Exit(ui::TObject* Sender);
    void DBEdit11Exit(ui::TObject* Sender);
    void DBEdit49Exit(ui::TObject* Sender);
    void DBEdit50Exit(ui::TObject* Sender);
    void DBEdit51Exit(ui::TObject* Sender);
    void DBEdit53Exit(ui::TObject* Sender);
    void DBEdit54Exit(ui::TObject* Sender);

private:
    void VerificaSituacaoPisCofins();
    void Pesquisa(ui::TDBEdit* edit, const QString& sql, const QStringList& campos,
                  void (TF_NotaEntradaDetalheItem::*saida)(ui::TObject*));
    db::Query& Linha() const;
};

extern TF_NotaEntradaDetalheItem* F_NotaEntradaDetalheItem;
