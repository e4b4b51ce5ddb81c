/*
 * Computes a manual invoice's item, header, tax-line and order-price amounts with functions that
 * keep no state between calls. An item recalculation works on a copy and returns it with the
 * editor's full value, or returns the original when it refuses. Valor_Total goes from unit price
 * to totals and taxes; Valor_Unitario goes back from a typed total and may pass its result on to
 * CalculaDifal, which relies on the item's ICMS base and value being current. Calcula_Valores sums
 * the items into the header on its own path. The roundings differ from rule to rule and are not
 * interchangeable.
 */
#include "src/outgoing/NotaAvulsaCalculo.h"

#include <cmath>

#include "src/frame/Rotinas.h"

namespace outgoing {

namespace {

const QString kDifalNaoCalculado = QStringLiteral(
    "Não é possível realizar esta operação porque o Grupo de ICMS está configurado para não calcular DIFAL "
    "para cliente Consumidor Final Contribuinte de ICMS!");
// The interstate base divides by 1 - R: a combined rate of 100 % or more has no base.
const QString kDifalAliquotaInvalida = QStringLiteral(
    "Não é possível calcular o DIFAL: a Alíquota UF Término somada ao Percentual Combate Pobreza chega a "
    "100% ou mais. Verifique as alíquotas do item!");

// Case is ignored but nothing else is: "kg" and "Kg" match, "KGS" or a unit with a trailing space
// does not.
bool ehKg(const QString& unidade) { return unidade.toUpper() == QLatin1String("KG"); }

// R of the interstate base: the destination's internal rate plus the poverty fund,
// the internal rate alone when the sum reaches 100 % and the rate itself is below
// it. An R still at 1 or more has no base (nothing to refuse when it is below).
std::optional<double> fatorDifal(double aliquotaInterna, double combatePobreza) {
    double r = (aliquotaInterna + combatePobreza) / 100.0;
    // Rates of 18 and 2 give 0.20. Rates of 99 and 2 would give 1.01, so the fund is left out and
    // the result is 0.99.
    if (r >= 1.0 && aliquotaInterna < 100.0)
        r = aliquotaInterna / 100.0;
    if (r >= 1.0)
        return std::nullopt;
    return r;
}

struct Desconto {
    double percentual = 0;
    double valor = 0;
};

// The discount by the mode of the last discount field left, on the gross value.
Desconto calculaDesconto(const ItemNotaAvulsa& item, ModoDesconto modo, double bruto) {
    Desconto d;
    switch (modo) {
    case ModoDesconto::Valor:
        // The typed value stands and the percentage follows from it: 10.00 off a gross of 200.00
        // is 5 %.
        d.valor = item.descontoValor;
        // A value discount on nothing is no percentage of it.
        d.percentual = d.valor > 0 && bruto != 0 ? d.valor * 100.0 / bruto : 0.0;
        break;
    case ModoDesconto::Percentual:
        d.percentual = item.descontoPercentual;
        d.valor = d.percentual > 0 ? d.percentual * bruto / 100.0 : 0.0;
        break;
    // With no discount field left yet, both parts stay 0, and the callers write these zeros to the
    // item.
    case ModoDesconto::Nenhum:
        break;
    }
    return d;
}

// The item's share of the invoice's expenses, expenses x base / P, in whole cents:
// the share of the items so far, this one included, less the share of those before,
// so that the shares of an invoice's items add up to its expenses.
double cotaDespesas(const ContextoItemNota& c, double base, double p) {
    // Working on running totals makes the last item absorb the rounding. With expenses of 10.00
    // over three items of 10.00, the third one's running share is 1000 x 3000 / 3000 = 1000 cents,
    // so it takes exactly what the first two left. p must not be 0.
    const qint64 despesas = Centavos(c.despesasNota);
    const qint64 todo = Centavos(p);
    const qint64 anteriores = Centavos(c.baseDespesasAnteriores);
    return CentavosValor(ProporcaoEmCentavos(despesas, anteriores + Centavos(base), todo)
                         - ProporcaoEmCentavos(despesas, anteriores, todo));
}

// A refused recalculation writes nothing: the item and the editor's state as given.
ResultadoItem recusaItem(const ItemNotaAvulsa& original, const ContextoItemNota& c, const QString& mensagem) {
    ResultadoItem r;
    // The caller passes the item it was given, not its working copy, which by now holds a new
    // discount and other rewritten amounts.
    r.item = original;
    r.baseCheia = c.baseCheia;
    r.totalProdutosNota = c.totalProdutosNota;
    r.recusa = mensagem;
    return r;
}

}  // namespace

// Roundings ----------------------------------------------------------------------

double Truncar(double valor) {
    const double inteiro = std::trunc(valor);
    // The 0.0001 makes up for decimals that a double holds slightly too low. 1.005 is stored just
    // under itself, so its hundredths come to 0.49999...; with the addition they pass 0.5,
    // terceira is 5 and the result is 1.01.
    const double a = (valor - inteiro) * 100.0 + 0.0001;
    const double centavos = std::trunc(a);
    const double terceira = std::trunc((a - std::trunc(a)) * 10.0);
    // Built in cents, so the result is the double nearest the decimal it stands for.
    return (inteiro * 100.0 + centavos + (terceira >= 5.0 ? 1.0 : 0.0)) / 100.0;
}

double RedondaValores(double vr, int casas) {
    return roundDecimal(std::pow(10.0, casas) * vr, 0, RoundingMode::HalfEven) / 100.0;
}

double ArredondaMoeda(double valor, const MoedaNota& moeda) {
    return roundDecimal(valor, moeda.casas(), RoundingMode::HalfAwayFromZero);
}

double ArredondaDifal(double valor) { return roundDecimal(valor, 2, RoundingMode::HalfEven); }

// Item ---------------------------------------------------------------------------

ResultadoItem Valor_Total(const ItemNotaAvulsa& original, const ContextoItemNota& c) {
    ResultadoItem r;
    r.item = original;
    r.baseCheia = c.baseCheia;
    ItemNotaAvulsa& it = r.item;

    double p = c.totalProdutosNota;
    // The products total goes back as it came in; the discount taken off p below serves the
    // expense apportionment only.
    r.totalProdutosNota = p;

    double g = 0;
    // Outside "AGRI" a KG item is priced by weight and rounded at once, while quantity times price
    // stays unrounded.
    if (c.ramoAtividade != QLatin1String("AGRI"))
        g = ehKg(it.codigoUnidadeMedida) ? Truncar(it.peso * it.valorUnitario) : it.quantidade * it.valorUnitario;
    else
        g = it.quantidade * it.valorUnitario;
    it.valorTotal = g;

    const Desconto desconto = calculaDesconto(it, c.modoDesconto, g);
    const double d = desconto.valor;
    it.descontoPercentual = desconto.percentual;
    it.descontoValor = d;

    p -= d;
    // With no products total and no discount, this item stands for the whole invoice: p becomes g,
    // and a first item takes all the expenses.
    if (p == 0)
        p = g;
    // A products total that the discount brings to nothing but the item still has
    // value has no share to give (the share would divide by zero).
    const double e = g - d != 0 ? cotaDespesas(c, g - d, p) : 0.0;

    // IPI falls on the discounted value plus the expense share. With g 200.00, d 20.00, e 5.00 and
    // a rate of 10 %, v is 18.50 and the full value w below is 203.50.
    const double v = it.ipi != 0 ? it.ipi / 100.0 * (g + e - d) : 0.0;

    // Only the stored total keeps a coupon item's gross; the bases below are still worked on g -
    // d.
    it.valorTotal = c.cupomVinculado ? g : g - d;

    const double w = g - d + e + v;

    // A complementary invoice skips this block, so its IPI, PIS and COFINS bases and values stay
    // as they came in.
    if (!c.notaComplementar) {
        it.baseCalculoIpi = g + e - d;
        it.ipiValor = v;
        r.baseCheia = w;

        it.baseCalculoIcms = w - RedondaValores(w * it.reducaoBaseIcms / 100.0, 2);
        // This unrounded ICMS feeds the interstate base just below. The value the item ends up
        // with is set again further down, rounded to the currency.
        it.valorIcmsNfe = it.icms * it.baseCalculoIcms / 100.0;

        it.baseCalculoPis = g - d;
        it.valorPisNfe = it.aliquotaPercentualPis * it.baseCalculoPis / 100.0;
        it.baseCalculoCofins = g - d;
        it.valorCofinsNfe = it.aliquotaPercentualCofins * it.baseCalculoCofins / 100.0;

        if ((it.baseCalculoIcmsUfDestino > 0 || it.aliqIcmsInternaUfDestino > 0) && c.valoresAlterados) {
            it.baseCalculoIcmsUfDestino = r.baseCheia;
            if (c.cliente.indicador == 1 && c.cliente.consumidorFinal == 1) {
                const auto fator = fatorDifal(it.aliqIcmsInternaUfDestino, it.percentualCombatePobreza);
                if (!fator)
                    return recusaItem(original, c, kDifalAliquotaInvalida);
                // Takes the ICMS out of the full value and puts the destination's rates inside it:
                // 1000.00 with ICMS 120.00 and a factor of 0.20 gives 880 / 0.80 = 1100.00. It
                // must run before the deferral, which would lower the ICMS subtracted here.
                it.baseCalculoIcmsUfDestino = (it.baseCalculoIcmsUfDestino - it.valorIcmsNfe) / (1.0 - *fator);
            }
        }

        if (it.icmsDiferido > 0)
            it.valorIcmsNfe = (1.0 - it.icmsDiferido / 100.0) * it.valorIcmsNfe;
    }

    // A rate of 0 clears the tax but still gives a base. A complementary item that has a rate but
    // no gross value enters neither branch, so its typed base and tax survive.
    if (it.icms == 0) {
        it.valorIcmsNfe = 0;
        it.baseCalculoIcms = ArredondaMoeda(w - RedondaValores(w * it.reducaoBaseIcms / 100.0, 2), c.moeda);
        r.baseCheia = w;
    } else if (!c.notaComplementar || g > 0) {
        const double b = w - RedondaValores(w * it.reducaoBaseIcms / 100.0, 2);
        // Under the IVA layout the tax is taken out of the base but is still worked on b: 1000.00
        // at 10 % gives a tax of 100.00 and a base of 900.00.
        const double imposto = c.layoutIva ? ArredondaMoeda(b * it.icms / 100.0, c.moeda) : 0.0;
        it.baseCalculoIcms = ArredondaMoeda(b - imposto, c.moeda);
        it.valorIcmsNfe = ArredondaMoeda(b * it.icms / 100.0, c.moeda);
        // The deferral comes after the rounding and is not rounded again: 100.01 deferred by 50 %
        // leaves 50.005.
        if (it.icmsDiferido > 0)
            it.valorIcmsNfe *= 1.0 - it.icmsDiferido / 100.0;
        r.baseCheia = w;
    }

    // The deductions wait until the ICMS is final, so what comes off is the value after deferral.
    // A PIS base of 1000.00 less ICMS of 180.00 leaves 820.00, which at 1.65 % is 13.53. The
    // poverty fund is the amount already on the item; it is not recomputed here.
    double dp = 0;
    double dc = 0;
    if (c.deducoes.icmsPis)
        dp += it.valorIcmsNfe;
    if (c.deducoes.fcpPis)
        dp += it.valorCombatePobreza;
    if (c.deducoes.icmsCofins)
        dc += it.valorIcmsNfe;
    if (c.deducoes.fcpCofins)
        dc += it.valorCombatePobreza;
    if (dp > 0) {
        it.baseCalculoPis -= dp;
        it.valorPisNfe = it.aliquotaPercentualPis * it.baseCalculoPis / 100.0;
    }
    if (dc > 0) {
        it.baseCalculoCofins -= dc;
        it.valorCofinsNfe = it.aliquotaPercentualCofins * it.baseCalculoCofins / 100.0;
    }

    it.despesasAcessorias = e;
    return r;
}

// Holds the typed total fixed and derives the unit price from it. Here a percentage discount is a
// percentage of that total, not of the gross value as in Valor_Total.
ResultadoItem Valor_Unitario(const ItemNotaAvulsa& original, const ContextoItemNota& c) {
    ResultadoItem r;
    r.item = original;
    r.baseCheia = c.baseCheia;
    r.totalProdutosNota = c.totalProdutosNota;
    if (c.transferenciaIcms)
        return r;
    ItemNotaAvulsa& it = r.item;

    const double t = it.valorTotal;
    const Desconto desconto = calculaDesconto(it, c.modoDesconto, t);
    const double d = desconto.valor;
    it.descontoPercentual = desconto.percentual;
    it.descontoValor = d;

    double p = c.totalProdutosNota;
    if (p == 0)
        p = t;
    // The typed total already stands for the value after discount, so it weighs in the
    // apportionment without d being taken off.
    const double e = t != 0 ? cotaDespesas(c, t, p) : 0.0;

    // Undoes the discount and the expense share to get back to a gross value: a total of 180.00
    // with a discount of 20.00 and a share of 5.00 gives 195.00, or 19.50 each for a quantity of
    // 10.
    const double x = t + d - e;

    if (c.ramoAtividade != QLatin1String("AGRI")) {
        if (ehKg(it.codigoUnidadeMedida)) {
            // A weight of 0, like a quantity of 0 below, would divide by zero; the unit price then
            // stays as it was.
            if (it.peso != 0)
                it.valorUnitario = Truncar(x / it.peso);
        } else if (it.quantidade != 0) {
            it.valorUnitario = x / it.quantidade;
        }
    } else if (it.quantidade != 0) {
        it.valorUnitario = x / it.quantidade;
    }

    if (it.ipi != 0)
        it.ipiValor = x * it.ipi / 100.0;

    it.despesasAcessorias = e;
    CalculaIss(it, c.notaServicoEletronica);

    // The interstate base moves only if the item already had one and a price factor was changed.
    // The difference itself is worked again only if there was one before.
    if (it.baseCalculoIcmsUfDestino > 0 && c.valoresAlterados) {
        it.baseCalculoIcmsUfDestino = c.baseCheia;
        if (it.aliqIcmsInternaUfDestino > 0 && it.valorIcmsInterUfDestino > 0) {
            const ResultadoItem difal = CalculaDifal(it, c);
            // A refusal of the difference refuses the whole recalculation: the unit price and
            // discount found above are dropped with it.
            if (!difal.recusa.isEmpty())
                return recusaItem(original, c, difal.recusa);
            r.item = difal.item;
            r.informacao = difal.informacao;
        }
    }
    return r;
}

// Works the difference by one of two methods: 'U' uses the item's ICMS base as it stands, 'D'
// rebuilds a base with the destination's rates inside. The method really applied, or 'N', ends up
// in formaCalculoDifal.
ResultadoItem CalculaDifal(const ItemNotaAvulsa& original, const ContextoItemNota& c) {
    ResultadoItem r;
    r.item = original;
    r.baseCheia = c.baseCheia;
    r.totalProdutosNota = c.totalProdutosNota;
    ItemNotaAvulsa& it = r.item;
    char forma = c.formaDifalGrupo;
    const ClienteDifal& cliente = c.cliente;

    // A share that was never filled in counts as 100 %, which leaves nothing for
    // valorIcmsInterUfRem.
    if (it.percentualIcmsInterPart <= 0)
        it.percentualIcmsInterPart = 100;

    // Without both rates there is nothing to compare: old amounts are cleared so that none
    // lingers, and no message is given. The destination base is not touched here.
    if (!(it.aliqIcmsInternaUfDestino > 0 && it.icms > 0 && it.percentualIcmsInterPart > 0)) {
        it.valorIcmsInterUfRem = 0;
        it.valorIcmsInterUfDestino = 0;
        it.valorCombatePobreza = 0;
        it.formaCalculoDifal = QStringLiteral("N");
        return r;
    }

    if (it.percentualCombatePobreza <= 0)
        it.percentualCombatePobreza = 0;
    it.aliquotaIcmsInter = it.icms;

    const bool finalContribuinte = cliente.indicador == 1 && cliente.consumidorFinal == 1;
    // A customer flagged as not contributing gets the single method whatever the group says, even
    // 'D' or 'N'. A contributor who is a final consumer follows the group's setting.
    if (cliente.naoContribuinteIcms == 1 || (forma == 'U' && finalContribuinte)) {
        forma = 'U';
        it.baseCalculoIcmsUfDestino = it.baseCalculoIcms;
        double b = it.baseCalculoIcmsUfDestino;
        // The reduction lowers only the base the internal rate is applied to; the stored base and
        // the poverty fund keep the full one.
        if (it.aliqIntReducaoDestDifal > 0)
            b = ArredondaDifal(b - b * it.aliqIntReducaoDestDifal / 100.0);
        // A base of 1000.00 at 18 % less ICMS of 120.00 gives a difference of 60.00; a 2 % fund
        // adds 20.00 in its own field.
        const double q = ArredondaDifal(it.aliqIcmsInternaUfDestino / 100.0 * b) - it.valorIcmsNfe;
        it.valorIcmsInterUfDestino = ArredondaDifal(it.percentualIcmsInterPart / 100.0 * q);
        it.valorIcmsInterUfRem = ArredondaDifal((100.0 - it.percentualIcmsInterPart) / 100.0 * q);
        it.valorCombatePobreza = it.percentualCombatePobreza > 0
                                     ? ArredondaDifal(it.baseCalculoIcmsUfDestino * it.percentualCombatePobreza / 100.0)
                                     : 0.0;
    } else if (forma == 'D' && finalContribuinte) {
        const auto fator = fatorDifal(it.aliqIcmsInternaUfDestino, it.percentualCombatePobreza);
        if (!fator)
            return recusaItem(original, c, kDifalAliquotaInvalida);
        double x = ArredondaDifal(it.valorTotal - it.valorIcmsNfe);
        if (it.aliqIntReducaoDestDifal > 0)
            x = ArredondaDifal(x - it.aliqIntReducaoDestDifal * x / 100.0);
        // A total of 1000.00 with 12 % ICMS, an 18 % internal rate and a 2 % fund: x is 880.00,
        // the base 1100.00 and q 220.00 - 120.00 = 100.00. The fund's 20.00 comes out of q, which
        // leaves 80.00 to share.
        it.baseCalculoIcmsUfDestino = ArredondaDifal(x / (1.0 - *fator));
        const double q = ArredondaDifal(it.baseCalculoIcmsUfDestino * *fator)
                         - ArredondaDifal(it.valorTotal * it.aliquotaIcmsInter / 100.0);
        it.valorCombatePobreza = it.percentualCombatePobreza > 0
                                     ? ArredondaDifal(it.valorTotal * it.percentualCombatePobreza / 100.0)
                                     : 0.0;
        it.valorIcmsInterUfDestino =
            ArredondaDifal((q - it.valorCombatePobreza) * it.percentualIcmsInterPart / 100.0);
        // Taken as the remainder and not by its own percentage, so the two parts add up to q less
        // the fund to the cent.
        it.valorIcmsInterUfRem = ArredondaDifal((q - it.valorCombatePobreza) - it.valorIcmsInterUfDestino);
    } else {
        it.baseCalculoIcmsUfDestino = 0;
        it.valorIcmsInterUfDestino = 0;
        it.valorIcmsInterUfRem = 0;
        it.valorCombatePobreza = 0;
        // The message appears only when the group has no method set. A 'U' or 'D' group whose
        // customer does not qualify just gets zeros.
        if (forma == 'N' || forma == '\0' || forma == ' ')
            r.informacao = kDifalNaoCalculado;
        forma = 'N';
    }

    // A difference that comes to exactly 0 is recorded as 'N' even though a method ran, for
    // instance 12 % internal against 12 % ICMS on the same base. The other amounts stay as
    // computed.
    if (it.valorIcmsInterUfDestino == 0)
        forma = 'N';
    it.formaCalculoDifal = QString(QLatin1Char(forma));
    return r;
}

void CalculaIss(ItemNotaAvulsa& item, bool notaServicoEletronica) {
    if (!notaServicoEletronica)
        return;
    item.baseCalculoIss = item.valorTotal;
    // A rate of 0 clears a value left over from an earlier rate, while the base is still set.
    item.valorIss = item.iss > 0 ? item.iss / 100.0 * item.valorTotal : 0.0;
}

std::optional<double> CalculaDesoneracao(const ItemNotaAvulsa& item, const PaginasDesoneracao& paginas) {
    // The normal page wins when both are active. If the item total is 0 or less, the complementary
    // page still gets its turn, and it works on the ICMS base instead of the total.
    if (paginas.normalAtiva && item.valorTotal > 0)
        return RedondaValores(item.aliquotaDesoneracao * item.valorTotal / 100.0, 2);
    if (paginas.complementarAtiva)
        return RedondaValores(item.aliquotaDesoneracao * item.baseCalculoIcms / 100.0, 2);
    return std::nullopt;
}

// The reduction is rounded before it is subtracted: 1000.00 reduced by 33.33 % gives 1000.00 -
// 333.30 = 666.70.
double BaseIcmsComplementar(double valorTotal, double reducaoBaseIcms) {
    return valorTotal - RedondaValores(reducaoBaseIcms * valorTotal / 100.0, 2);
}

// Header ---------------------------------------------------------------------------

TotaisCalculados Calcula_Valores(const NotaTotais& nota, const std::vector<ItemTotais>& itens) {
    // Starts from the header's own discounts; the items' discounts are added on top.
    double d = nota.descontosCabecalho;
    double p = 0, ipi = 0, inss = 0, irrf = 0, iss = 0, st = 0, peso = 0, quantidade = 0;

    for (const ItemTotais& it : itens) {
        // The unit in upper case, as the item editor prices it: a "kg" item counts by
        // its weight here too.
        const bool kg = ehKg(it.codigoUnidadeMedida);
        // A complementary invoice set to launch totals trusts each item's typed total. Otherwise
        // each item is rounded before it is added, so the products total is a sum of whole cents.
        if (nota.lancarItemValorTotal && nota.notaComplementar)
            p += it.valorTotal;
        else if (kg)
            p += Truncar(it.peso * it.valorUnitario);
        else
            p += Arredonda(2, it.quantidade * it.valorUnitario);

        // A percentage discount is taken on the gross value the item's own discount was
        // taken on: the weight of a "KG" item, the quantity of any other.
        if (it.descontoValor > 0)
            d += it.descontoValor;
        else if (it.descontoPercentual > 0)
            d += it.descontoPercentual * (kg ? Truncar(it.peso * it.valorUnitario) : it.quantidade * it.valorUnitario) / 100.0;

        peso += it.peso;
        quantidade += it.quantidade;

        if (it.inss > 0)
            inss += it.inss / 100.0 * it.valorTotal;
        if (it.irrf > 0)
            irrf += it.irrf / 100.0 * it.valorTotal;
        if (it.iss > 0)
            iss += it.iss / 100.0 * it.valorTotal;

        // A rate recomputes the IPI from the unrounded gross value; without one, the amount stored
        // on the item is used.
        if (it.ipi > 0)
            ipi += it.ipi / 100.0 * ((kg ? it.peso : it.quantidade) * it.valorUnitario);
        else
            ipi += it.ipiValor;

        st += it.valorIcmsSt;
    }

    TotaisCalculados t;
    // With no items, or none with value, the typed products total is kept.
    if (p <= 0)
        p = nota.totalProdutos;
    t.totalProdutos = p;
    // An invoice without IPI gives 0 here and replaces the stored value; only a negative sum falls
    // back to it.
    t.valorIpi = ipi >= 0 ? ipi : nota.valorIpi;

    const double deducaoIss = nota.incideIss ? iss : 0.0;
    // Income tax is withheld only above 10.00: on 1000.00 of products with nothing else, a tax of
    // 15.00 leaves 985.00, while one of exactly 10.00 leaves 1000.00.
    double total = irrf > 10.00 ? p + ipi - irrf - inss - d - deducaoIss : t.valorIpi + p - inss - d - deducaoIss;
    if (st > 0)
        total += st;
    if (nota.despesasAcessorias > 0)
        total += nota.despesasAcessorias;
    // The floor comes last, so tax substitution and expenses can first make up for large
    // deductions.
    t.valorTotal = total < 0 ? 0.0 : total;
    t.descontoValor = d > 0 ? d : nota.descontoValor;
    // Items carry a single weight, so the gross and net weights of the header are the same sum.
    t.pesoBruto = peso;
    t.pesoLiquido = peso;
    t.quantidadeVolumes = quantidade;
    t.valorIcmsSt = st;
    return t;
}

double CalculaValorDesconto(double totalProdutos, double percentual) { return totalProdutos * percentual / 100.0; }

// Tax line ---------------------------------------------------------------------------

double ImpostoDebitado(double baseCalculo, double aliquota, double impostoAtual) {
    if (baseCalculo == 0)
        return impostoAtual;
    // Rate times base, with the rate in percent, is already in cents: 18 x 250.55 = 4509.9 rounds
    // to 4510, which is 45.10.
    return roundDecimal(aliquota * baseCalculo, 0, RoundingMode::HalfEven) / 100.0;
}

// Re-billing order prices --------------------------------------------------------------

double R2(double valor) { return roundDecimal(valor * 100.0, 0, RoundingMode::HalfEven) / 100.0; }

// Comparisons use rounded values, but the price returned is the unrounded one from the table. A
// value equal to the limit passes.
std::optional<double> PrecoMinimoNaoAtendido(double valorUnitario, const PrecoTabela& preco) {
    const double v = R2(valorUnitario);
    if (!preco.tabelaBase) {
        if (R2(preco.precoMinimo) > v)
            return preco.precoMinimo;
        return std::nullopt;
    }
    if (R2(preco.precoBase) <= v)
        return std::nullopt;
    // A released price takes the place of the promotion altogether. With a base price of 10.00 and
    // a release at 9.00, 9.50 passes and 8.50 returns 9.00, whatever the promotion says.
    if (preco.precoLiberado > 0) {
        if (R2(preco.precoLiberado) > v)
            return preco.precoLiberado;
        return std::nullopt;
    }
    const double promocao = R2(preco.precoPromocao);
    // With neither a release nor a promotion there is nothing to excuse a value below the base
    // price, so the base price itself is reported.
    if (promocao <= 0)
        return preco.precoBase;
    if (promocao > v)
        return promocao;
    return std::nullopt;
}

QString MensagemPrecoMinimo(double preco) {
    // QString::number writes a point and no thousands separator whatever the locale, so the
    // replacement touches only the decimal mark: 1234.5 becomes 1234,50.
    return QStringLiteral("Valor unitário não pode ser menor que %1 !")
        .arg(QString::number(preco, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')));
}

}  // namespace outgoing
