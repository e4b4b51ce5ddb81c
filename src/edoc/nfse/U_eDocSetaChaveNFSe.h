#pragma once

// "Informe Chave NFSe": when the city hall did not return the key of an NFS-e, the user
// reads it at the city hall and types it here; OK writes it, with the note number and
// "ENVIADA", over the RPS the e-doc manager holds as rejected, in the manager's own
// table "TspdNFSe", through the ODBC data source "EdocNFSe". Only a login with the
// update right applies a key, and every applied key leaves a row in ORBEX.LOG_ORBEX.

#include <functional>

#include <QDate>

#include "platform/odbc/Odbc.h"
#include "platform/ui/StdCtrls.h"
#include "src/forms/C_Filter.h"

class TF_eDocSetaChaveNFSe : public TFilter {
public:
    explicit TF_eDocSetaChaveNFSe(QWidget* owner = nullptr);

    ui::TLabel* Label3 = nullptr;
    ui::TEdit* edNFSe = nullptr;
    ui::TLabel* Label1 = nullptr;
    ui::TEdit* edChave = nullptr;
    ui::TLabel* Label2 = nullptr;

    // The dialog's own connection to the manager's database.
    odbc::Conexao Database1{QStringLiteral("EdocNFSe")};

    // The workstation's date ("today" of the protocol); tests fix it.
    std::function<QDate()> hoje = [] { return QDate::currentDate(); };

    void B_OKClick(ui::TObject* Sender) override;
};
