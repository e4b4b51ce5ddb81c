#pragma once

// The record editor of one post-dated cheque of a receipt, on the write-off screen's
// cheque dataset: bank, agency, account and number typed, read from the cheque's
// magnetic line (CMC-7) by a serial reader, or typed by a reader into the barcode
// field, as the workstation's settings say.

#include <QString>

#include "platform/data/DataSet.h"
#include "platform/serial/ComDataPacket.h"
#include "platform/serial/ComPort.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

#include "src/forms/C_DetailGrid2.h"

class TF_Recebimento_Titulo_Cheque;

// The fields of a cheque's magnetic line once its separators are gone: the 30 digits
// of the CMC-7 line give the bank (1-3), the agency (4-7), the cheque number (12-17)
// and the last six digits of the account field (24-29).
struct LeituraCheque {
    QString banco;
    QString agencia;
    QString cheque;
    QString conta;
    QString codigoBarra;  // the whole cleaned line
};
LeituraCheque CamposLeituraCheque(const QString& lida);

class TF_Recebimento_Titulo_Cheque_Detalhe : public TF_DetailGrid2 {
public:
    explicit TF_Recebimento_Titulo_Cheque_Detalhe(TF_Recebimento_Titulo_Cheque* owner);
    ~TF_Recebimento_Titulo_Cheque_Detalhe() override;

    ui::TLabel* Label1 = nullptr;  // "Banco"
    ui::TDBEdit* DBEdit1 = nullptr;
    ui::TSpeedButton* b_banco = nullptr;
    ui::TDBText* DBText1 = nullptr;  // BANCO
    ui::TLabel* Label2 = nullptr;  // "Agência"
    ui::TDBEdit* DBEdit2 = nullptr;
    ui::TLabel* Label3 = nullptr;  // "Conta"
    ui::TDBEdit* DBEdit3 = nullptr;
    ui::TLabel* Label4 = nullptr;  // "Espécie"
    ui::TDBEdit* DBEdit12 = nullptr;
    ui::TSpeedButton* B_Especie = nullptr;
    ui::TDBText* DBText2 = nullptr;  // DESCRICAO_ESPECIE
    ui::TLabel* Label5 = nullptr;  // "Cheque"
    ui::TDBEdit* DBEdit7 = nullptr;
    ui::TLabel* Label6 = nullptr;  // "Código Barra"
    ui::TDBEdit* DBEdit4 = nullptr;
    ui::TSpeedButton* B_CodigoBarra = nullptr;
    ui::TLabel* Label7 = nullptr;  // "Vencimento Original"
    ui::TDBDateEdit* DBDateEdit1 = nullptr;
    ui::TLabel* Label8 = nullptr;  // "Vencimento"
    ui::TDBDateEdit* DBDateEdit2 = nullptr;
    ui::TLabel* Label9 = nullptr;  // "Cliente"
    ui::TDBEdit* DBEdit5 = nullptr;
    ui::TLabel* L_Cliente = nullptr;
    ui::TLabel* Label10 = nullptr;  // "Empenho" or "Conta Contábil"
    ui::TDBEdit* DBEdit6 = nullptr;
    ui::TLabel* L_Empenho = nullptr;
    ui::TLabel* Label11 = nullptr;  // "Portador"
    ui::TDBEdit* DBEdit8 = nullptr;
    ui::TLabel* Label12 = nullptr;  // "Valor"
    ui::TDBEdit* DBEdit9 = nullptr;
    ui::TSpeedButton* B_Porta = nullptr;  // "Configurar"
    ui::TComLed* ComLed1 = nullptr;
    serial::TComPort* ComPort = nullptr;
    serial::TComDataPacket ComDataPacket1;

    // The editor's controls follow the query it edits (MainTable).
    db::DataSource DS_Cheque;

    // Set by the receipt dialog: pre-fill the amount with the receipt's net total.
    bool mostra_valor = false;
    int utiliza_leitor_cheque = 0;
    QString Tipo_Leitor;

    void NovoRegistro(db::Query& MTable) override;
    void AlteraRegistro(db::Query& MTable) override;
    void FormShow(ui::TObject* Sender) override;
    void B_GravaClick(ui::TObject* Sender) override;
    void B_NovoClick(ui::TObject* Sender) override;
    void ConfiguraLeitor();
    void ComDataPacket1Packet(const QString& Str);
    void DBEdit4Exit(ui::TObject* Sender);
    void B_CodigoBarraClick(ui::TObject* Sender);
    void B_PortaClick(ui::TObject* Sender);
    void b_bancoClick(ui::TObject* Sender);
    void DBEdit1Exit(ui::TObject* Sender);
    void DBEdit1KeyDown(ui::TObject* Sender, int& Key, ui::TShiftState Shift);
    void B_EspecieClick(ui::TObject* Sender);
    void DBEdit12Exit(ui::TObject* Sender);
    void DBEdit12KeyDown(ui::TObject* Sender, int& Key, ui::TShiftState Shift);
    void DBDateEdit1Exit(ui::TObject* Sender);
    void DBDateEdit2Exit(ui::TObject* Sender);

private:
    // A line read (through the port or typed) put into the cheque.
    void TomaLeitura(const QString& Str);
    TF_Recebimento_Titulo_Cheque* recebimento_;
    // Set while the barcode field's exit reads its line: the read moves the focus on,
    // which must not run that exit a second time.
    bool saindoDaBarra_ = false;
};

extern TF_Recebimento_Titulo_Cheque_Detalhe* F_Recebimento_Titulo_Cheque_Detalhe;
