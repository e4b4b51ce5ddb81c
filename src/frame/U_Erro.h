#pragma once

// The error window: every exception that no screen handles ends in Translate, which
// shows the database's wording of the message and keeps the technical text for
// copying. A failed online accounting posting ("CTB_ONLINE") shows the list of its
// inconsistencies instead.

#include <QString>

#include <exception>

#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

class TF_Erro : public ui::TForm {
public:
    explicit TF_Erro(QWidget* owner = nullptr);

    ui::TImage* Image1;
    ui::TSpeedButton* SpeedButton1;
    ui::TImage* Image2;
    ui::TMemo* Memo1;
    ui::TPopupMenu* PopupMenu1;
    ui::TMenuItem* Copiarinformaestcnicas1;
    ui::TMenuItem* Fechar1;

    // The unchanged message of the last exception shown.
    QString sMensagemTecnica;

    // The application's exception handler (installed by DBSync).
    void Translate(ui::TObject* Sender, const std::exception& E);
    void SpeedButton1Click(ui::TObject* Sender);
    void Copiarinformaestcnicas1Click(ui::TObject* Sender);

    // What "Copiar informações técnicas" puts on the clipboard.
    QString InformacoesTecnicas() const;

private:
    void ProcessaContabilizacaoOnline(const QString& mensagem);
};

extern TF_Erro* F_Erro;

// Makes F_Erro->Translate the application's handler of unhandled exceptions (the
// silent abort never reaches it), after the rollback of a transaction that the failed
// handler left open on "Data_Base".
void InstalaTratamentoErros();
// Back to the platform's plain error message (the error window is going away).
void RemoveTratamentoErros();
