#pragma once

// Attachments of a payable title: the record editor of one attachment (the file and
// its description) and, in the unit's source, the title editor's attachment list with
// its buttons and the opening of a stored file. The file chosen is read before the row
// is posted and its bytes are written in the same transaction as the row.

#include <QByteArray>
#include <QString>

#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

#include "src/forms/C_DetailGrid5.h"

class TF_Titulo_Pagar_Detalhe;

class TF_Titulo_Pagar_Detalhe_Anexos : public TF_DetailGrid5 {
public:
    explicit TF_Titulo_Pagar_Detalhe_Anexos(TF_Titulo_Pagar_Detalhe* owner);
    ~TF_Titulo_Pagar_Detalhe_Anexos() override;

    ui::TLabel* Label1;
    ui::TDBEdit* edtArquivo;
    ui::TSpeedButton* B_Anexo;
    ui::TLabel* Label2;
    ui::TDBEdit* edtDescricao;

    // The full path of the file chosen in this opening; empty when none was chosen.
    QString arquivoAnexado;

    void FormCreate(ui::TObject* Sender) override;
    void FormShow(ui::TObject* Sender) override;
    void B_NovoClick(ui::TObject* Sender) override;
    void B_AnexoClick(ui::TObject* Sender);
    void edtArquivoKeyDown(ui::TObject* Sender, int& Key, ui::TShiftState Shift);

    // Reads the chosen file; called before the row is posted. False (after the
    // message) when it cannot be read.
    bool LeArquivoAnexado();
    // Writes the bytes read into the current row, inside the save's transaction.
    void GravaBytes();

private:
    TF_Titulo_Pagar_Detalhe* detalhe_;
    QByteArray bytes_;
    bool bytesLidos_ = false;
};

extern TF_Titulo_Pagar_Detalhe_Anexos* F_Titulo_Pagar_Detalhe_Anexos;
