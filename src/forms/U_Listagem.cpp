/*
 * Turns a grid into a printed listing. The constructor adds one section to the report, and
 * CriaRelatorio ties it to the grid's dataset and hands each visible column to
 * forms::AdicionaColunaListagem, which places it and turns the page when needed.
 */
#include "src/forms/U_Listagem.h"

#include "platform/ui/DBGrids.h"

// Set by listagem5Mostra in U_Listagem5.cpp while it builds and previews a listing, and null again
// afterwards.
TF_Listagem* F_Listagem = nullptr;

namespace {

Qt::Alignment listagemAntigaAlinhamento(ui::TAlignment alinhamento) {
    switch (alinhamento) {
    case ui::taRightJustify: return Qt::AlignRight;
    case ui::taCenter: return Qt::AlignHCenter;
    case ui::taLeftJustify: break;
    }
    return Qt::AlignLeft;
}

}  // namespace

// Members are initialised in declaration order: ColumnHeaderBand1 must stay declared first,
// because its initialiser adds the section that the other two take from sections.front().
TF_Listagem::TF_Listagem()
    : ColumnHeaderBand1(QuickRep.addSection(nullptr, QStringLiteral("Listagem")).columnHeader),
      DetailBand1(QuickRep.sections.front().detail),
      Listagem(QuickRep.sections.front()) {
    ColumnHeaderBand1.name = QStringLiteral("ColumnHeaderBand1");
    ColumnHeaderBand1.kind = report::BandKind::ColumnHeader;
    ColumnHeaderBand1.background = QColor(192, 192, 192);
    DetailBand1.name = QStringLiteral("DetailBand1");
    DetailBand1.kind = report::BandKind::Detail;
}

// Columns are added after those already on the bands, so a second call would append the grid
// again.
void TF_Listagem::CriaRelatorio(ui::TDBGrid* Grid) {
    Listagem.dataSet = Grid != nullptr ? Grid->DataSet() : nullptr;
    if (Listagem.dataSet == nullptr) return;
    for (int i = 0; i < Grid->ColumnCount(); ++i) {
        const ui::TColumn& coluna = *Grid->Columns(i);
        if (!coluna.Visible()) continue;
        forms::ColunaListagem item;
        item.titulo = coluna.TitleCaption();
        item.campo = coluna.FieldName();
        item.largura = coluna.Width();
        item.formato = coluna.DisplayFormat();
        item.alinhamentoTitulo = listagemAntigaAlinhamento(coluna.TitleAlignment());
        item.alinhamentoTexto = listagemAntigaAlinhamento(coluna.Alignment());
        // The result is ignored on purpose of the layout rule: three columns of 300 need over 900
        // units and turn the page to landscape (718 to 1047); a fourth of 300 is dropped, yet a
        // later one of 100 still fits.
        forms::AdicionaColunaListagem(*this, Listagem, item);
    }
}
