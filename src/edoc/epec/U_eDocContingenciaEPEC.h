#pragma once

// "Documentos em Contingência EPEC não Autorizados": the NF-e issued in EPEC
// contingency (emission form 4) that still wait in processing or were rejected, with the
// notes transmitted from here during the dialog's life. "&Transmitir" hands the ticked
// notes to the console's resolve; "&Resolver" first writes each ticked note's NF-e
// again from its source document. The console's progress log is copied below.

#include "platform/data/DataSet.h"
#include "platform/data/Query.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "src/forms/C_DetailGrid5.h"

class TF_eDoc;

class TF_eDocContingenciaEPEC : public TF_DetailGrid5 {
public:
    explicit TF_eDocContingenciaEPEC(TF_eDoc* owner);

    db::Query Q_Nota;
    db::DataSource DS_Nota{&Q_Nota};

    ui::TSpeedButton* b_Resolver;
    ui::TSpeedButton* B_Localiza;
    ui::TSpeedButton* B_ExportarExcel;
    // The extra "&Grava" of the toolbar's row: it transmits as "&Transmitir" does.
    ui::TSpeedButton* SpeedButton1;
    ui::TPanel* pnlSelecao;
    ui::TButton* b_SelecionarTodos;
    ui::TButton* b_DesmarcarTodos;
    ui::TButton* b_InverterSelecao;
    ui::TLabel* lblTransm;
    ui::TLabel* lblTransmQTD;
    ui::TLabel* lblAutorizados;
    ui::TLabel* lblAutorizadosQTD;
    ui::TLabel* lblErros;
    ui::TLabel* lblErrosQTD;
    ui::TDBGrid* cxGridNFeTB;
    ui::TGroupBox* GroupBoxProgresso;
    ui::TRichEdit* RichProgresso;

    void FormCreate(ui::TObject* Sender) override;
    void FormShow(ui::TObject* Sender) override;
    void B_LocalizaClick(ui::TObject* Sender);
    // Transmits the ticked notes (regenerating each first for "&Resolver").
    void transmitir(bool regenerar);
    // Writes one note's NF-e again from its source document, by its origin.
    void regerarNFe(double sequencial_nota, const QString& origem);
    // Ticks every note (1), none (0) or turns each (-1).
    void marcar(int valor);
    void B_ExportarExcelClick(ui::TObject* Sender);

private:
    TF_eDoc& console_;
    bool vEnviandoSefaz = false;
    int qtdEnvio = 0;
    void abrirNotas();
    void atualizarContadores();
};
