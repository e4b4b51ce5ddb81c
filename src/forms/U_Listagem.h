#pragma once

// The older automatic listing of a browse list: the grid's visible columns in its
// order and widths, titles and texts aligned as the grid aligns them; landscape when
// the columns do not fit on a portrait page, columns left out when they do not fit on
// the landscape page either.

#include "src/forms/U_Relatorio_Default.h"

namespace ui {
class TDBGrid;
}

class TF_Listagem : public TF_Relatorio_Default {
public:
    TF_Listagem();

    report::Band& ColumnHeaderBand1;  // silver
    report::Band& DetailBand1;

    // Builds the listing from the grid. A grid without a dataset gives a listing
    // without columns.
    void CriaRelatorio(ui::TDBGrid* Grid);

private:
    report::Section& Listagem;
};

extern TF_Listagem* F_Listagem;
