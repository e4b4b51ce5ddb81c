#pragma once

// The component dialog of a supplier's advance titles: a multi-select grid over a data
// source that the descendant gives, and the bottom button "Adiciona no Vencimento"
// whose handler the descendant supplies. No behaviour of its own.

#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"

#include "src/forms/C_Form5.h"

class TCF_OrdemCompraTituloAdiantamento : public TF_Single_Form5 {
public:
    explicit TCF_OrdemCompraTituloAdiantamento(QWidget* owner = nullptr,
                                               const QString& name = QStringLiteral("CF_OrdemCompraTituloAdiantamento"));

    ui::TPanel* Panel2;
    ui::TSpeedButton* SpeedButton1;
    ui::TDBGrid* DBGrid1;
};
