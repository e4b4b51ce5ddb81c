#pragma once

// The rules of the incoming invoice that need no window: the value of a described
// line, the invoice totals, the nature of operation allowed for a supplier and the
// states of the tax-line editor's fields.

#include <optional>

#include <QString>

namespace incoming {

// "Valor Total" of a described line: the unit value times the weight for "KG", else
// times the quantity. Unrounded.
double ValorTotalItem(const QString& unidade, double valorUnitario, double quantidade, double peso);

// What the totals of an invoice are computed from.
struct EntradaTotais {
    bool modoServico = true;       // list mode "Serviço" (described lines)
    double itens = 0;              // sum of the lines' values
    double peso = 0;               // sum of the described lines' weights (0 for species)
    bool temAcertos = false;       // the species invoice covers settlements
    double brutoAcertos = 0;       // their gross values
    double icmsOrigemAcertos = 0;  // their ICMS of origin
    double outros = 0;             // computed other taxes of types 5 and 11
    double totalImpostos = 0;      // total of the other-tax lines
    bool valorLiquidoTotalNota = false;
    bool integracaoMertol = false;
    // The header as typed (read by the net-total form).
    double descontos = 0;
    double frete = 0;
    double despesasAcessorias = 0;
    double valorIpi = 0;
};

// The fields the computation writes; an empty one is left as it is.
struct Totais {
    std::optional<double> despesasAcessorias;
    std::optional<double> totalProdutos;
    std::optional<double> valorTotal;
    double pesoBruto = 0;
    double pesoLiquido = 0;
};

// The totals of the invoice from its lines (CalculaValores), unrounded.
Totais CalculaTotais(const EntradaTotais& e);

// The header total when a value of the header is left (Valor_Total), with the
// net-total form; empty when it does not apply.
std::optional<double> ValorTotalCabecalho(const EntradaTotais& e, double totalProdutos);

// Whether a nature of operation fits the supplier's and the company's states: an
// empty text when it does, else the refusal. `existe` is false when there is no
// incoming nature of that code.
QString RecusaNatureza(bool existe, const QString& tipoNatureza, const QString& ufFornecedor,
                       const QString& ufEmpresa);

// The kinds of nature the search offers the supplier: "DE" within the company's state,
// "EI" abroad ("EX"), "FE" otherwise; empty when the supplier's state is unknown.
QString TipoNaturezaOferecida(const QString& ufFornecedor, const QString& ufEmpresa);

// The state of one field of the tax-line editor after AbilitaDesabilita.
enum class EstadoCampo { Inalterado, Habilitado, DesabilitadoMenuZero, DesabilitadoMenuVazio, DesabilitadoCinza };

struct EstadoTributacao {
    // -1 keeps the choice; else the taxation type chosen afterwards (0 "Tributado").
    int tipoEscolhido = -1;
    // The "Substituição Tributária" choice: -1 unchanged, 0 disabled, 1 enabled.
    int substituicaoHabilitada = -1;
    EstadoCampo aliquota = EstadoCampo::Inalterado;
    EstadoCampo valor = EstadoCampo::Inalterado;
    EstadoCampo aliquotaCorrespondente = EstadoCampo::Inalterado;
};

// AbilitaDesabilita by the selected tax (0 ICMS, 1 IPI, -1 none) and taxation type
// (0 "Tributado" .. 4 "Substituição Tributária", -1 none).
EstadoTributacao AbilitaDesabilita(int imposto, int tipo);

// The default number of a title of an invoice: the invoice's number, and for a range
// of invoices (a complement number) "first a last".
QString NumeroTituloNota(const QString& numero, const QString& numeroComplemento);

}  // namespace incoming
