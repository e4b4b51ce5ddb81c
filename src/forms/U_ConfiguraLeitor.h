#pragma once

// The serial reader of a workstation (barcodes of payable titles, the magnetic line of
// cheques): how the workstation's row of ORBEX_PCP.PARAMETRO_BALANCA sets the port, and
// the dialog in which the user sets it by hand. The screens own their port; these only
// configure it.

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>

#include "platform/serial/ComPort.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

namespace db {
class DataSet;
class Query;
}  // namespace db
namespace serial {
class TComDataPacket;
}

namespace forms {

// The columns of PARAMETRO_BALANCA that describe the reader's line.
const QStringList& ColunasParametrosLeitor();

// Those columns of the dataset's current row, by upper-case name.
QVariantMap LinhaParametrosLeitor(const db::DataSet& parametros);

// Sets the port from a row of ORBEX_PCP.PARAMETRO_BALANCA (columns by upper-case name):
// the name as stored, and the line settings the table accepts; a value outside a
// setting's list keeps the port's current setting, except stop bits (anything but 1 and
// 1.5 is two) and parity (an unknown text is space).
void AplicaParametrosLeitor(const QVariantMap& linha, serial::TComPort& porta);

// The workstation's reader as a screen opens it: reads the row of the session's company
// and the upper-case terminal name into `parametros` (opened, empty when there is none);
// when there is a row and `usa` accepts it (no `usa`: any row), closes the port, sets it
// from the row, frames its packets between `inicio` and `fim` and opens it. Any failure
// but a lost connection shows "Problemas ao abrir conexão com o leitor de CodBar!..."
// and leaves the port as it stands.
void ConfiguraLeitorEstacao(db::Query& parametros, serial::TComPort& porta, serial::TComDataPacket& pacote, const QString& inicio,
                            const QString& fim, const std::function<bool(const db::DataSet&)>& usa = {});

}  // namespace forms

// The reader's port settings typed by hand; "&OK" writes them into the port, which the
// caller opens again. They last until the screen reads the workstation's row again.
class TF_ConfiguraLeitor : public ui::TForm {
public:
    explicit TF_ConfiguraLeitor(serial::TComPort& porta);

    ui::TEdit* Porta = nullptr;
    ui::TComboBox* Velocidade = nullptr;
    ui::TComboBox* Dados = nullptr;
    ui::TComboBox* Parada = nullptr;
    ui::TComboBox* Paridade = nullptr;
    ui::TComboBox* Fluxo = nullptr;
    ui::TButton* B_OK = nullptr;
    ui::TButton* B_Cancela = nullptr;

    void Aplica();

private:
    serial::TComPort& porta_;
};
