#pragma once

// The statements of the order editor's lots tab: the lot list with its derived
// columns and row filter, the lot's weight totals, advances, the weighings behind a
// carcass row, the lot totals with Funrural and bonuses, the receipts and the per-lot
// live-weight negotiation. Kept apart from the editor so that each statement is
// tested against the database on its own; figures computed in SQL round with the
// server's ROUND (halves away from zero).

#include <QStringList>

namespace ordem_compra {

// One row per lot of the order (:ID_ORDEM_COMPRA), by SEQUENCIA. A carcass-weight
// order does not list a lot whose slaughter started while its pens hold no heads.
// Besides the list's columns, EXISTE_ACERTO_ATIVO is 1 when any settlement of the
// lot is not cancelled (the release button's state needs it).
QStringList SqlLoteAbate();
// Write-back of the lot list: only the settlement remark and the EU flag.
QStringList SqlUpdLoteAbate();
// The lot's price rows of one weight kind (:ID_LOTE_ABATE, :TIPO_PESO 'M' or 'V',
// :ID_ORDEM_COMPRA_GADO, :CODIGO_EMPRESA, :ADIANTAMENTO) with heads, among the order's
// weight kinds, with the weighing side and the money side of the grid; and its
// write-back by the old ID_LOTE_ABATE_PRECO.
QStringList SqlLoteAbatePreco();
QStringList SqlUpdLoteAbatePreco();
// The lot's weight totals over rows of the order's weight kind with a weight
// (:ID_LOTE_ABATE, :ID_ORDEM_COMPRA_GADO): QUANTIDADE (settled heads), PESO, QUANTIDADE_TOTAL.
QStringList SqlTotalLoteAbatePreco();
// ADIANTAMENTO: advances of the lot's settlements that are not cancelled, 0 without any.
QStringList SqlAdiantamentoAcerto();
// PESO: the weight of the last (highest key) :quantidade_cabecas weighings of the lot
// matching the class, typification, species and quality; always the same weighings.
QStringList SqlBuscaPeso();
// The lot totals panel (:id_lote_abate, :id_ordem_compra_gado, :codigo_empresa,
// :aliquota_funrural, :programa_bonus, :participa_programa_bonus, :propriedade_habilitado_ue).
QStringList SqlTotalLAPreco();
// The order's receipts (:ID_ORDEM_COMPRA_GADO) and a receipt's heads per species (:ID_RECEBIMENTO_GADO).
QStringList SqlRecebimento();
QStringList SqlGadoRecebido();
// The per-lot live-weight negotiation (:ID_ORDEM_COMPRA) and its write-back. The
// yield is 0 when the farm weight net of the discounts is 0 or less.
QStringList SqlLoteAbateNegociacao();
QStringList SqlUpdLoteAbateNegociacao();

}  // namespace ordem_compra
