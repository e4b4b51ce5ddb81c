#pragma once

// One export reference of an export of a formed lot ("Detalhes Serviços Exportação"):
// the plant's shipment invoice that sent the goods to form the lot, the quantity
// exported from it and the export registration (R.E.). It edits the current row of
// the export page's shipment list and saves it at once in its own transaction; the
// list's record rules belong to the export page.

#include <QString>

#include "platform/data/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

#include "src/forms/C_DetailGrid5.h"

class TF_NotaAvulsaDetalheItemExportacaoRemessa : public TF_DetailGrid5 {
public:
    // `referencias`: the source of the shipment list (not owned).
    TF_NotaAvulsaDetalheItemExportacaoRemessa(QWidget* owner, db::DataSource* referencias);

    ui::TLabel* Label1 = nullptr;
    ui::TDBEdit* DBEditChaveNotaSaida = nullptr;
    ui::TSpeedButton* b_nota_saida = nullptr;
    ui::TLabel* Label2 = nullptr;
    ui::TDBEdit* DBEditNotaSaida = nullptr;
    ui::TLabel* Label3 = nullptr;
    ui::TDBEdit* DBEditSerie = nullptr;
    ui::TLabel* Label4 = nullptr;
    ui::TDBEdit* DBEditDataEmissao = nullptr;
    ui::TLabel* Label5 = nullptr;
    ui::TDBEdit* DBEditCliente = nullptr;
    ui::TLabel* Label6 = nullptr;
    ui::TDBEdit* DBEditQuantidadeExportada = nullptr;
    ui::TLabel* Label7 = nullptr;
    ui::TDBEdit* DBEditNumeroRE = nullptr;

    // The shipment invoice the reference had when the editor opened (0: none).
    double vOldSequencialNotaSaida = 0;

    void FormShow(ui::TObject* Sender) override;
    void b_nota_saidaClick(ui::TObject* Sender);
    void DBEditChaveNotaSaidaExit(ui::TObject* Sender);
    void DBEditChaveNotaSaidaKeyDown(ui::TObject* Sender, int& Key, ui::TShiftState Shift);
    // The natures of operation of shipments for lot formation: their codes joined by
    // commas, "0" when there is none.
    static QString CfopsRemessaFormacaoLote();

private:
    db::DataSource* referencias_;
};

extern TF_NotaAvulsaDetalheItemExportacaoRemessa* F_NotaAvulsaDetalheItemExportacaoRemessa;
