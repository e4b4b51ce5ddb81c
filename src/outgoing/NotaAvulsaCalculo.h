#pragma once

// The money rules of the manual outgoing invoice without a window or the database:
// the item editor's three roundings, the item recalculation from the unit price
// (Valor_Total) and from the typed total (Valor_Unitario), the relief value, the ISS,
// the interstate difference for final consumers (CalculaDifal), the header totals
// (Calcula_Valores), the tax line's debited tax, and the price check of a re-billing
// order's item. The screens read the rows, hand them in here and write back what
// comes out; none of them recomputes these rules.
//
// Amounts are the values the fields hold (doubles). The roundings below are the only
// ones of the calculation, each to the rule its caller was always computed with;
// every half-even or half-away rounding goes through roundDecimal (frame/Rotinas).
// A column that is null on the row reads as 0 here. The expense apportionment splits
// an amount among the items and so is worked in whole cents (frame/Rotinas).

#include <QString>

#include <optional>
#include <vector>

namespace outgoing {

// Roundings ----------------------------------------------------------------------

// Two decimals, halves up, decided on the third decimal after adding 0.0001 to the
// hundredths: 0.125 gives 0.13, 1.005 gives 1.01, 7.999 gives 8.00.
double Truncar(double valor);

// Round(10^casas x vr) / 100, halves to the even neighbour; every caller passes
// casas 2 (0.125 gives 0.12). The divisor is 100 whatever `casas` is.
double RedondaValores(double vr, int casas);

// The currency of the invoice: whole units for a company of country 5860 billing in
// the national currency, cents otherwise.
struct MoedaNota {
    int codigoPaisEmpresa = 0;  // CODIGO_PAIS_EMPRESA of the configuration
    int codigoIndice = 0;       // the invoice's CODIGO_INDICE
    int moedaNacional = 0;      // MOEDA_NACIONAL of the configuration
    int casas() const { return codigoPaisEmpresa == 5860 && codigoIndice == moedaNacional ? 0 : 2; }
};

// The database's ROUND (halves away from zero) to the currency's places.
double ArredondaMoeda(double valor, const MoedaNota& moeda);

// The interstate difference's rounding: two decimals, halves to the even neighbour.
double ArredondaDifal(double valor);

// Item ---------------------------------------------------------------------------

// The columns of ORBEX_MAT.ITEM_NOTA_SERVICO the recalculation reads or writes.
struct ItemNotaAvulsa {
    QString codigoUnidadeMedida;
    double quantidade = 0;
    double peso = 0;
    double valorUnitario = 0;
    double valorTotal = 0;
    double descontoPercentual = 0;
    double descontoValor = 0;
    double despesasAcessorias = 0;
    double ipi = 0;
    double ipiValor = 0;
    double baseCalculoIpi = 0;
    double icms = 0;
    double reducaoBaseIcms = 0;
    double icmsDiferido = 0;
    double baseCalculoIcms = 0;
    double valorIcmsNfe = 0;
    double aliquotaPercentualPis = 0;
    double baseCalculoPis = 0;
    double valorPisNfe = 0;
    double aliquotaPercentualCofins = 0;
    double baseCalculoCofins = 0;
    double valorCofinsNfe = 0;
    double iss = 0;
    double baseCalculoIss = 0;
    double valorIss = 0;
    double aliquotaDesoneracao = 0;
    double valorDesoneracao = 0;
    // interstate difference and poverty fund
    double baseCalculoIcmsUfDestino = 0;
    double aliquotaIcmsInter = 0;
    double aliqIcmsInternaUfDestino = 0;
    double aliqIntReducaoDestDifal = 0;
    double percentualIcmsInterPart = 0;
    double percentualCombatePobreza = 0;
    double valorIcmsInterUfDestino = 0;
    double valorIcmsInterUfRem = 0;
    double valorCombatePobreza = 0;
    QString formaCalculoDifal;
};

// The discount field the user left last in this editor (campoDesconto).
enum class ModoDesconto { Nenhum, Percentual, Valor };

// The customer as the item editor's Q_Entidade gives it.
struct ClienteDifal {
    int indicador = 9;            // INDICADOR: 1 contributor, 2 exempt, 9 not a contributor
    int naoContribuinteIcms = 0;  // NAO_CONTRIBUINTE_ICMS
    int consumidorFinal = 0;      // CONSUMIDOR_FINAL
};

// The flags that deduct ICMS and the poverty fund from the PIS and COFINS bases,
// already chosen between the ICMS group's and the company's (the group's when its
// exception flag is 1).
struct DeducoesPisCofins {
    bool icmsPis = false;
    bool fcpPis = false;
    bool icmsCofins = false;
    bool fcpCofins = false;
};

// What the recalculation reads outside the item.
struct ContextoItemNota {
    double totalProdutosNota = 0;   // the invoice's TOTAL_PRODUTOS as the editor shows it
    double despesasNota = 0;        // the invoice's DESPESAS_ACESSORIAS
    // The value the invoice's items before this one (in item order) weigh in the
    // expense apportionment: with it the items' shares, each to the cent, add up to
    // the expenses (0 for the first item, or for an item recalculated alone).
    double baseDespesasAnteriores = 0;
    QString ramoAtividade;          // the company's line of business ("AGRI" prices by quantity)
    bool cupomVinculado = false;    // NOTA_PDV is not "0": a fiscal coupon's items keep their gross
    bool notaComplementar = false;  // the category's NOTA_COMPLEMENTO
    bool notaServicoEletronica = false;
    bool transferenciaIcms = false;  // an ICMS-credit transfer invoice
    bool layoutIva = false;          // the IVA sub-page is the tax page (country 5860)
    MoedaNota moeda;
    ModoDesconto modoDesconto = ModoDesconto::Nenhum;
    // Quantity, weight or unit price left with another value than they were entered
    // with: the interstate base follows the new full value.
    bool valoresAlterados = false;
    ClienteDifal cliente;
    char formaDifalGrupo = 'N';  // FormaDifalGrupoIcms: 'U' single, 'D' double, 'N' none
    DeducoesPisCofins deducoes;
    double baseCheia = 0;        // v_base_cheia of the editor as it stands
};

// What a recalculation gives back: the item to write, the editor's new v_base_cheia
// and products total, a message to show as information (the DIFAL's), or a refusal:
// then the item comes back as it was given and nothing is to be written.
struct ResultadoItem {
    ItemNotaAvulsa item;
    double baseCheia = 0;
    double totalProdutosNota = 0;
    QString informacao;
    QString recusa;
};

// Item recalculation from the unit price.
ResultadoItem Valor_Total(const ItemNotaAvulsa& item, const ContextoItemNota& contexto);

// Unit price from the typed total; an ICMS-credit transfer invoice is left alone.
ResultadoItem Valor_Unitario(const ItemNotaAvulsa& item, const ContextoItemNota& contexto);

// Interstate difference and poverty fund (the DIFAL page's "Calcular").
ResultadoItem CalculaDifal(const ItemNotaAvulsa& item, const ContextoItemNota& contexto);

// ISS of a service invoice: base the item total; nothing for other invoices.
void CalculaIss(ItemNotaAvulsa& item, bool notaServicoEletronica);

// Where the relief value is typed from: the normal ICMS page's relief value (visible
// and enabled) or the complementary page's relief rate (visible, its value enabled).
struct PaginasDesoneracao {
    bool normalAtiva = false;
    bool complementarAtiva = false;
};
// The relief value, or nothing when neither page computes it.
std::optional<double> CalculaDesoneracao(const ItemNotaAvulsa& item, const PaginasDesoneracao& paginas);

// The ICMS base of a complementary invoice's item after its reduction is left.
double BaseIcmsComplementar(double valorTotal, double reducaoBaseIcms);

// Header ---------------------------------------------------------------------------

struct ItemTotais {
    QString codigoUnidadeMedida;  // compared in upper case: "kg" is priced by weight
    double quantidade = 0;
    double peso = 0;
    double valorUnitario = 0;
    double valorTotal = 0;
    double descontoValor = 0;
    double descontoPercentual = 0;
    double inss = 0;
    double irrf = 0;
    double iss = 0;
    double ipi = 0;
    double ipiValor = 0;
    double valorIcmsSt = 0;
};

struct NotaTotais {
    double totalProdutos = 0;        // TOTAL_PRODUTOS as typed
    double valorIpi = 0;             // VALOR_IPI as stored
    double descontoValor = 0;        // DESCONTO_VALOR as stored
    double despesasAcessorias = 0;
    double descontosCabecalho = 0;   // sum of the invoice's NOTA_SAIDA_DESCONTO values
    bool incideIss = false;          // the list's Incide_ISS is 1
    bool lancarItemValorTotal = false;
    bool notaComplementar = false;
};

struct TotaisCalculados {
    double totalProdutos = 0;
    double valorIpi = 0;
    double valorTotal = 0;
    double descontoValor = 0;
    double pesoBruto = 0;
    double pesoLiquido = 0;
    double quantidadeVolumes = 0;
    double valorIcmsSt = 0;
};

// Calcula_Valores: the header totals from the items.
TotaisCalculados Calcula_Valores(const NotaTotais& nota, const std::vector<ItemTotais>& itens);

// The header discount line's value: the products total times the percentage.
double CalculaValorDesconto(double totalProdutos, double percentual);

// Tax line ---------------------------------------------------------------------------

// IMPOSTO_DEBITADO of a tax line: rate times base to the cent, halves to even; a base
// of 0 leaves the value as it was.
double ImpostoDebitado(double baseCalculo, double aliquota, double impostoAtual);

// Re-billing order prices --------------------------------------------------------------

// Both sides of every price comparison: value x 100 to the nearest integer, halves
// to even, divided by 100 (7.125 counts as 7.12).
double R2(double valor);

struct PrecoTabela {
    bool tabelaBase = false;  // TABELA_PRECO_BASE not 0
    double precoMinimo = 0;
    double precoBase = 0;
    double precoLiberado = 0;
    double precoPromocao = 0;
};

// The price the item's unit value falls short of (the one the message shows), or
// nothing when the value passes. The base table's missing product is the caller's
// check, made before this one.
std::optional<double> PrecoMinimoNaoAtendido(double valorUnitario, const PrecoTabela& preco);

// "Valor unitário não pode ser menor que 7,13 !"
QString MensagemPrecoMinimo(double preco);

}  // namespace outgoing
