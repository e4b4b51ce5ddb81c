#pragma once

// The rules of collection instructions that need no window: the complement checks
// every instruction editor applies, the re-rating of a title moved to a bank-collection
// species, and what a goods return preselects and writes as the complement.

#include <QString>
#include <QVariant>

namespace receivables {

// The kind of complement an instruction takes (TIPO_COMPLEMENTO).
inline constexpr QLatin1StringView kComplementoData{"D"};
inline constexpr QLatin1StringView kComplementoTexto{"C"};
inline constexpr QLatin1StringView kComplementoNenhum{"V"};
inline constexpr QLatin1StringView kComplementoNumero{"N"};

// The message that refuses a typed complement of that kind, empty when it is
// accepted: a number ("N") may not be negative, a date ("D") must be a valid
// "dd/mm/yyyy"; other kinds are not checked. A "N" complement that is no number throws
// EConvertError, which reaches the error window as the plant's screens let it.
QString ErroComplementoInstrucao(const QString& tipoComplemento, const QString& complemento);

// The message refusing an instruction to a login without permission on it (with the
// kind's description, as the batch screen and the title's editor show it).
QString MensagemSemPermissaoInstrucao(const QString& usuario, const QString& descricao);

// Daily mora and fine of a title moved to a bank-collection species. "METODO_C" of
// CALCULO_MORA keeps the species' daily rate as the mora, any other value turns it into
// an amount of the title's value; "METODO_C" of CALCULO_MULTA turns the species' fine
// rate into an amount, any other value keeps the rate. Both switches are compared in
// upper case; the results keep the four places of the title's columns.
struct MoraMulta {
    double mora = 0;
    double multa = 0;
};
MoraMulta ReTarifaTitulo(double valorTitulo, double percentualMoraDiaria, double multaEspecie, const QString& calculoMora,
                         const QString& calculoMulta);

// Rounds to cents with the goods-return screens' own rule: the third decimal decides,
// 5 and above rounding up (10.125 -> 10.13, 10.124 -> 10.12).
double Truncar(double valor);

// The goods return that opens the batch screen, as its wizard hands it over.
struct ContextoDevolucao {
    // 0 "Devolução", 1 "Refaturamento", 2 "Instruções", 3 "Bonificação", 4 "Retorno de
    // Bonificação", 5 "Devolução Rejeitada", 6 "Classificação", 7 "Devolução com Título a
    // Pagar", 8 "Devolução com Abatimento Outra Venda".
    int tipo = 0;
    int extensao = -1;  // 0 "Parcial", 1 "Integral", -1 neither
    bool quebraPeso = false;
    double idDevolucao = 0;
    double pedido = 0;
    int agrupamento = 0;  // 1 when the order is returned through its distribution group
    QString composicao;
    double totalGeral = 0;
    double totalDesconto = 0;
    double totalDesconto2 = 0;
    double totalValorIcmsSt = 0;
    double descontoSobrepreco = 0;
};

// The goods-return instruction codes of the company's financial parameters.
struct InstrucoesDevolucao {
    QVariant parcial, integral, parcialDeposito, integralDeposito;
    QVariant classificacaoComEnvio, classificacaoSemEnvio;
    QVariant outraVendaComEnvio, outraVendaSemEnvio;
};

// The instruction a goods return preselects once the species is chosen: of each pair
// the first for an electronic-collection species, the second otherwise; null when the
// species is unknown or nothing applies to the return.
QVariant InstrucaoDevolucao(const ContextoDevolucao& contexto, const InstrucoesDevolucao& codigos, bool especieExiste,
                            bool cobrancaEletronica);

// The complement of a new line of a goods return for a title with that open value,
// abatement and value, as the text the line keeps.
QString ComplementoDevolucao(const ContextoDevolucao& contexto, double valorAberto, double abatimento, double valor);

// True when the closing check of a goods return applies: an order not grouped, a
// return or re-invoicing, "Integral", and a composition other than "O".
bool ConfereTotalDevolucao(const ContextoDevolucao& contexto);

}  // namespace receivables
