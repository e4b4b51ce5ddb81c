#pragma once

// The slaughter lots of an order on its editor: which lot buttons a lot's state
// allows, which price columns open in the price-change mode, and the figures the
// screen computes on a price row (row value, net weight, calculated price, heads
// limit). Pure rules over values the editor reads, so that every state and order kind
// is checked without a screen. Screen money is rounded to 2 decimals with halves to
// the even neighbour (Arredonda); the database's queries round their own way.

#include <optional>

#include <QString>

namespace ordem_compra {

// What the lot list says of the focused lot (`vazio`: the list has no lot).
struct EstadoLote {
    bool vazio = false;
    bool existeAcerto = false;     // in a closed settlement that is not cancelled (EXISTE_ACERTO)
    bool acertoAtivo = false;      // in any settlement that is not cancelled
    bool encerrado = false;        // closed at slaughter (DATA_ENCERRAMENTO)
    bool liberado = false;         // released for billing (directly or through the workflow)
    bool pesoVivo = false;         // the order is bought by live weight
};

// The lot panel's buttons for a lot. `liberadoFaturamento`: the release button's mode
// (true: the next click releases; false: it undoes); empty leaves it as it was.
// `liberaNegociacao`: the order's negotiation data are unlocked (true), locked
// (false) or left as they are (empty).
struct BotoesLote {
    bool alteraPrecos = false;      // SpeedButton1 "Altera Preços do Lote "
    bool liberaFaturamento = false; // b_LiberaFaturamento enabled
    std::optional<bool> liberadoFaturamento;
    std::optional<bool> liberaNegociacao;
    bool comissaoEditavel = false;
    bool romaneio = true;           // SpeedButton3, SpeedButton5 and "Impimir recibo único"
    std::optional<bool> reclassificacao;  // SpeedButton4; empty: as the editor set it
};
BotoesLote BotoesDoLote(const EstadoLote& lote);

// The settlement button ("Acerto") of a plant that bills from the order: off without a
// complete price row or without a settlement; on for a calculated ('AC') order whose
// first settlement (by its highest invoice, those without one last) has no invoice
// yet or is closed; otherwise left as it was (empty).
struct AcertoDaOrdem {
    bool semNota = false;   // no SEQUENCIAL_NOTA_ENTRADA
    bool encerrado = false; // ENCERRADO = 1
};
std::optional<bool> BotaoAcerto(bool precosCompletos, const std::optional<AcertoDaOrdem>& primeiro,
                                const QString& situacao);

// The hints of the release button in its two modes.
QString DicaLiberaFaturamento(bool liberar);

// Switches of the price-change mode's column rules.
struct ParametrosPrecos {
    bool pesoVivo = false;
    int validarCotaOc = 0;
    bool utilizaLiberacaoPreco = false;
    bool controleDesconto = false;
    bool permiteAlterarPrecosLote = false;
    bool pesagemItemRecebimento = false;
    bool segmentarAcertoVivoDestino = false;
    bool loteLiberado = false;
};
// A price row: live ("Vivo") or carcass, and a condemnation row.
struct LinhaPreco {
    bool vivo = false;
    bool condenacao = false;
};
// Editable and focusable ("open") per column of the price grid.
struct ColunasPreco {
    bool especie = false, descontoTipificacao = false, pesoLiquido = false, total = false;
    bool especiePauta = false, especieNota = false, descontoEfetuado = false, quantidadeAcerto = false;
    bool funrural = false, unitarioAjustado = false, pesoBruto = false;
    bool classificacao = false, tipificacao = false, qualidade = false, quantidade = false;
};
// The rules applied on each row scroll in the mode; `aoEntrar` for the row current
// when the mode is entered (live "Vivo" heads open unless condemned, both species
// columns open whatever the release).
ColunasPreco ColunasAbertas(const ParametrosPrecos& p, const LinhaPreco& linha, bool aoEntrar = false);

// Row value: net weight x unit price (÷ 15 with the arroba), rounded to 2.
double ValorLinha(double pesoLiquido, double valorUnitario, bool arroba);
// Calculated price: negotiated - round2(negotiated x discount % / 100) + round2(bonus),
// the bonus a value ('V') or a percent of the negotiated price.
double UnitarioCalculado(double original, double descontoPercentual, const QString& tipoBonus, double valorBonus);
// Net weight of a live-weight order's row being edited: gross less the weight
// discount effected (else the typification's), then less the kilograms.
double PesoLiquidoVivo(double peso, double descontoEfetuado, double descontoTipificacao, double descontoPeso);
// Net weight of a carcass row from the weighings found: less the discount effected, then the kilograms.
double PesoLiquidoCarcaca(double pesoPesagens, double descontoEfetuado, double descontoPeso);
// Net weight a live row is saved with: (gross - gross x discount %) x yield % - kilograms.
double PesoLiquidoGravacaoVivo(double peso, double descontoEfetuado, double aproveitamento, double descontoPeso);
// Heads limit: the lot's settled heads with this row's new count exceed the lot's heads.
bool QuantidadeExcedida(double totalAcertoLote, double quantidadeAnterior, double quantidadeNova,
                        double quantidadeInicial);
// Per-lot yield: slaughter weight over the net farm weight in percent, rounded to 2;
// 0 when either is 0 or less.
double RendimentoLote(double pesoAbate, double pesoFazendaLiquido);

}  // namespace ordem_compra
