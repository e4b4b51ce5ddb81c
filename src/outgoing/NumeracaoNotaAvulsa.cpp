/*
 * Works out which species, series and number an outgoing invoice gets, and confirms the number at
 * save time. A FaixaMaximo describes which invoices are counted, and one query turns it into the
 * next number for every path that numbers by maximum. The category routines choose between that
 * maximum, the database's NF-e generator and the invoice's own key, and return the choice as
 * flagged values without writing the row themselves. Since these reads reserve nothing, the
 * confirmation runs later inside the save, takes the lock and, where needed, counts again with the
 * same FaixaMaximo.
 */
#include "src/outgoing/NumeracaoNotaAvulsa.h"

#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "src/frame/NumeracaoNota.h"

namespace outgoing {

// One SQL text serves every range: the 0/1 parameters switch conditions off instead of the text
// being rebuilt. Each side gives its own maximum and the outer MAX ignores a null one, so outgoing
// 350 and incoming 412 give 413. Species are compared in upper case, the series exactly as stored.
double ProximoNumeroMaximo(db::Database& base, const FaixaMaximo& faixa) {
    db::Query numero(base);
    numero.SQL = {
        QStringLiteral("SELECT /*PRG# 4486*/ NVL(MAX(X.NUMERO), 0) + 1 NUMERO"),
        QStringLiteral("  FROM (SELECT MAX(NS.NOTA_SAIDA) NUMERO FROM ORBEX_MAT.NOTA_SAIDA NS"),
        QStringLiteral("         WHERE NS.CODIGO_EMPRESA = :codigo_empresa"),
        QStringLiteral("           AND (:todas_especies = 1 OR UPPER(NS.ESPECIE) IN (UPPER(:especie), UPPER(:outra_especie)))"),
        QStringLiteral("           AND (:por_serie = 0 OR NS.SERIE = :serie)"),
        QStringLiteral("        UNION"),
        QStringLiteral("        SELECT MAX(NE.NOTA_ENTRADA) NUMERO FROM ORBEX_MAT.NOTA_ENTRADA NE"),
        QStringLiteral("         WHERE NE.CODIGO_EMPRESA = :codigo_empresa AND NE.ORIGEM IN ('D', 'F')"),
        QStringLiteral("           AND (:entrada_faixa = 0 OR (UPPER(NE.ESPECIE) = UPPER(:especie) AND NE.SERIE = :serie))) X"),
    };
    const QString especie = faixa.especies.value(0);
    numero.ParamByName(QStringLiteral("codigo_empresa")).SetAsFloat(faixa.empresa);
    // With no species listed this is 1, which makes the OR true whatever the two species
    // parameters hold.
    numero.ParamByName(QStringLiteral("todas_especies")).SetAsInteger(faixa.especies.isEmpty() ? 1 : 0);
    numero.ParamByName(QStringLiteral("especie")).SetAsString(especie);
    // With a single species the second parameter repeats the first, so the IN list stays valid and
    // matches nothing extra. Entries after the second are not read.
    numero.ParamByName(QStringLiteral("outra_especie")).SetAsString(faixa.especies.value(1, especie));
    numero.ParamByName(QStringLiteral("por_serie")).SetAsInteger(faixa.porSerie ? 1 : 0);
    numero.ParamByName(QStringLiteral("serie")).SetAsString(faixa.serie);
    numero.ParamByName(QStringLiteral("entrada_faixa")).SetAsInteger(faixa.entradaPelaFaixa ? 1 : 0);
    numero.Open();
    return PulaNumeroMilhao(numero.FieldByName(QStringLiteral("NUMERO")).AsFloat());
}

// Sets both switches, so outgoing and incoming invoices are narrowed by the same species and
// series; leaving out entradaPelaFaixa would count the company's incoming invoices of every
// series.
FaixaMaximo FaixaEspecieSerie(double empresa, const QString& especie, const QString& serie) {
    FaixaMaximo f;
    f.empresa = empresa;
    f.especies = {especie};
    f.porSerie = true;
    f.serie = serie;
    f.entradaPelaFaixa = true;
    return f;
}

namespace {

// Q_NumeroNFe: the category's specific series and the NF-e generator's next number of
// the kind, in the category's specific series when it has one.
struct NumeroNFeCategoria {
    int utilizaSerieEspecifica = 0;
    QString serieEspecifica;
    QString especieEspecifica;
    double numeroNota = 0;
};

// The CASE picks the generator's call form inside the database, so the series settings and the
// number come from one read of the category. A null UTILIZA_SERIE_ESPECIFICA counts as 0.
NumeroNFeCategoria numeroNFeCategoria(db::Database& base, double empresa, double categoria, const QString& tipo) {
    db::Query q(base);
    q.SQL = {
        QStringLiteral("SELECT /*PRG# 4486*/ CP.UTILIZA_SERIE_ESPECIFICA, CP.SERIE_ESPECIFICA, CP.ESPECIE_ESPECIFICA,"),
        QStringLiteral("       CASE WHEN NVL(CP.UTILIZA_SERIE_ESPECIFICA, 0) = 0"),
        QStringLiteral("            THEN ORBEX_MAT.GERAR_NUMERO_NFE(:codigo_empresa, :tipo)"),
        QStringLiteral("            ELSE ORBEX_MAT.GERAR_NUMERO_NFE(:codigo_empresa, :tipo, CP.SERIE_ESPECIFICA, CP.ESPECIE_ESPECIFICA)"),
        QStringLiteral("       END NUMERO_NOTA"),
        QStringLiteral("  FROM ORBEX_VEN.CATEGORIA_PEDIDO CP"),
        QStringLiteral(" WHERE CP.SEQUENCIAL_CATEGORIA_PEDIDO = :sequencial_categoria_pedido"),
    };
    q.ParamByName(QStringLiteral("codigo_empresa")).SetAsFloat(empresa);
    q.ParamByName(QStringLiteral("tipo")).SetAsString(tipo);
    q.ParamByName(QStringLiteral("sequencial_categoria_pedido")).SetAsFloat(categoria);
    q.Open();
    NumeroNFeCategoria r;
    // An unknown category returns the defaults: no specific series and number 0.
    if (q.Eof())
        return r;
    r.utilizaSerieEspecifica = int(q.FieldByName(QStringLiteral("UTILIZA_SERIE_ESPECIFICA")).AsInteger());
    r.serieEspecifica = q.FieldByName(QStringLiteral("SERIE_ESPECIFICA")).AsString();
    r.especieEspecifica = q.FieldByName(QStringLiteral("ESPECIE_ESPECIFICA")).AsString();
    r.numeroNota = q.FieldByName(QStringLiteral("NUMERO_NOTA")).AsFloat();
    return r;
}

// The exact, case-sensitive codes of the activities that take their series from the parameters
// whatever the billing calculation is.
bool frigorificoOuSabao(const QString& ramo) {
    return ramo == QLatin1String("FRIG") || ramo == QLatin1String("SOAP");
}

}  // namespace

// The rules are tried in a fixed order and the first that supplies a number returns: specific
// series, NF-e generator, own key, controlled maximum, plain maximum. The species is set early and
// the series may be set on the way, so a later branch can overwrite what an earlier step put in
// the result.
NumeracaoCategoria ValidarCategoriaComValidacao(db::Database& base, const EntradaNumeracaoCategoria& e) {
    NumeracaoCategoria r;
    const bool servico = e.notaServicoEletronica == 1;
    // Read with type "NS" because the specific series is only used for invoices that are not
    // service ones; the NF-e branch below asks again with the type that really applies.
    const NumeroNFeCategoria nfe = numeroNFeCategoria(base, e.empresa, e.categoria, QStringLiteral("NS"));
    if (!servico && nfe.utilizaSerieEspecifica == 1) {
        r.escreveEspecie = r.escreveSerie = r.escreveNumero = true;
        r.especie = nfe.especieEspecifica;
        r.serie = nfe.serieEspecifica;
        r.numero = nfe.numeroNota;
        return r;
    }

    r.escreveEspecie = true;
    r.especie = servico ? e.especieNfse : e.especieParametros;

    // NF-e in environment 2 is treated here like no NF-e at all, so a missing series is refused in
    // both cases when the billing calculation is empty.
    const bool semNfeProducao = e.utilizaNfe == 0 || (e.utilizaNfe == 1 && e.tipoAmbiente == 2);
    const bool seriePelosParametros = frigorificoOuSabao(e.ramoAtividade) || e.calculoFaturamento.isEmpty();
    if (frigorificoOuSabao(e.ramoAtividade) || (e.calculoFaturamento.isEmpty() && semNfeProducao)) {
        // A service invoice passes with an empty parameter series, since under NF-e it gets its
        // own series further down.
        if (e.serieParametros.isEmpty() && !servico) {
            r.recusa = QStringLiteral("É necessário informar a Série no Cadastro de Parâmetros de Vendas, na aba "
                                      "Faturamento, para a empresa ") +
                       QString::number(qint64(e.empresa)) + QStringLiteral(".");
            return r;
        }
        r.escreveSerie = true;
        r.serie = e.serieParametros;
    }

    if (e.utilizaNfe == 1) {
        const QString tipo = servico ? QStringLiteral("NFS")
                                     : (e.nfeProdutorRural == 1 ? QStringLiteral("NSP") : QStringLiteral("NS"));
        // Overwrites the series set above: for a service invoice the NFS-e series replaces the
        // parameters' one, to go with the "NFS" number.
        r.escreveNumero = r.escreveSerie = true;
        r.numero = numeroNFeCategoria(base, e.empresa, e.categoria, tipo).numeroNota;
        r.serie = servico ? e.serieNfse : e.serieParametros;
        return r;
    }
    // The key serves as the number, so no maximum is read. The billing calculation is not empty
    // here, so the series has been written only for "FRIG" or "SOAP".
    if (e.calculoFaturamento == QLatin1String("METODO_A") || e.calculoFaturamento == QLatin1String("METODO_I")) {
        r.escreveNumero = true;
        r.numero = e.sequencialNotaSaida;
        return r;
    }
    r.escreveNumero = true;
    // Species and series are set again from the parameters, so that the row carries the very pair
    // that was counted, even where the species had been set to the NFS-e one.
    if (e.controlaNumeracaoNota != 0) {
        r.numero = ProximoNumeroMaximo(base, FaixaEspecieSerie(e.empresa, e.especieParametros, e.serieParametros));
        r.escreveSerie = true;
        r.especie = e.especieParametros;
        r.serie = e.serieParametros;
        return r;
    }
    // The incoming side is left unrestricted by species and series: with outgoing "NF" at 80 and
    // the company's incoming invoices of origin 'D' or 'F' at 95, the number is 96. The outgoing
    // side is held to the parameters' series only when that series governs the invoice.
    FaixaMaximo nf;
    nf.empresa = e.empresa;
    nf.especies = {QStringLiteral("NF")};
    nf.porSerie = seriePelosParametros;
    nf.serie = e.serieParametros;
    r.numero = ProximoNumeroMaximo(base, nf);
    return r;
}

// Neither the NF-e generator nor the parameters are consulted, and no refusal is produced: all
// three flags are set and the number is counted over the same species and series that are
// returned.
NumeracaoCategoria ValidarCategoriaSemValidacao(db::Database& base, double empresa, double categoria) {
    db::Query q(base);
    q.SQL = {QStringLiteral("SELECT /*PRG# 4486*/ ESPECIE, SERIE FROM ORBEX_VEN.CATEGORIA_PEDIDO"),
             QStringLiteral(" WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :sequencial_categoria_pedido")};
    q.ParamByName(QStringLiteral("sequencial_categoria_pedido")).SetAsFloat(categoria);
    q.Open();
    NumeracaoCategoria r;
    r.escreveEspecie = r.escreveSerie = r.escreveNumero = true;
    r.especie = q.FieldByName(QStringLiteral("ESPECIE")).AsString();
    r.serie = q.FieldByName(QStringLiteral("SERIE")).AsString();
    r.numero = ProximoNumeroMaximo(base, FaixaEspecieSerie(empresa, r.especie, r.serie));
    return r;
}

double NumeraNotaPorEspecieSerie(db::Database& base, double empresa, const QString& especie, const QString& serie,
                                 const QString& especieInicial, const QString& serieInicial, double notaInicial) {
    // Going back to the saved pair must not use up a new number: an invoice saved as 500 that is
    // moved to another series and back shows 500 again, even if the series has since reached 523.
    // Both values must match; one alone leads to a new count.
    if (serie == serieInicial && especie == especieInicial)
        return notaInicial;
    return ProximoNumeroMaximo(base, FaixaEspecieSerie(empresa, especie, serie));
}

NumeroConfirmado ConfirmaNumeroNotaAvulsa(db::Database& base, const FaixaMaximo& faixa, double numero,
                                          double sequencialNotaSaida, bool digitado) {
    FaixaNumeracaoNota trava;
    trava.empresa = faixa.empresa;
    trava.serie = faixa.serie;
    trava.especie = faixa.especies.value(0);
    // Taken before the check, because two saves holding the same computed number could otherwise
    // both find it free.
    TravaNumeracaoNota(base, trava);

    NumeroConfirmado r;
    r.numero = numero;
    if (!NumeroNotaEmUso(base, trava, numero, 0, sequencialNotaSaida))
        return r;
    // A typed number is the user's choice, so it is not replaced silently; the result keeps it
    // next to the refusal, and the caller has to test recusa before storing.
    if (digitado) {
        r.recusa = QStringLiteral("O número %1 já pertence a outra nota da espécie %2 e série %3 desta empresa. "
                                  "Informe outro número!")
                       .arg(qint64(numero))
                       .arg(trava.especie, trava.serie);
        return r;
    }
    // Counted again under the lock: if 201 was computed and another save stored it meanwhile, this
    // gives 202.
    r.numero = ProximoNumeroMaximo(base, faixa);
    return r;
}

}  // namespace outgoing
