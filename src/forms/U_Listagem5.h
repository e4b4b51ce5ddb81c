#pragma once

// The automatic listing of a browse list: one column per grid column, in the grid's
// order and widths, over the grid's dataset in its current order. The page turns to
// landscape when the columns do not fit on a portrait page; a column that does not
// fit on the landscape page either is left out.

#include "src/forms/U_Relatorio_Default5.h"

namespace ui {
class TDBGrid;
}

class TF_Listagem5 : public TF_Relatorio_Default5 {
public:
    TF_Listagem5();

    report::Band& DetailBand1;
    report::Band& ColumnHeaderBand1;  // silver

    // Builds the listing from the grid's visible columns. A grid without a dataset
    // gives a listing without columns.
    void CriaRelatorio(ui::TDBGrid* Grid);

private:
    report::Section& Listagem;
};

extern TF_Listagem5* F_Listagem5;
