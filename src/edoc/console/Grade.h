#pragma once

// The lists of the console's document tabs: the tick column, then read-only columns
// (a width of 0 hides one).

#include <QString>

#include <initializer_list>

#include "platform/ui/DBGrids.h"

namespace edoc {

struct ColunaGrade {
    const char* campo;
    const char* titulo;
    int largura;
};

inline void colunasGrade(ui::TDBGrid* grade, std::initializer_list<ColunaGrade> lista) {
    grade->AddColumn(QStringLiteral("SEL"), QString(), 24)->SetCheckBox(QStringLiteral("1"), QStringLiteral("0"));
    for (const auto& c : lista) {
        ui::TColumn* coluna = grade->AddColumn(QString::fromUtf8(c.campo), QString::fromUtf8(c.titulo), c.largura);
        coluna->SetReadOnly(true);
        if (c.largura == 0) coluna->SetVisible(false);
    }
}

}  // namespace edoc
