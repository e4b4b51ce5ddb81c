#include "src/billing/AcertoDevolucoesRegras.h"

#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "src/frame/NumeracaoNota.h"
#include "src/outgoing/NumeracaoNotaAvulsa.h"

NumeracaoNotaEntradaDevolucao EscolheNumeracaoNotaEntradaDevolucao(const QString& calculoFaturamento, int utilizaNfe,
                                                                   int tipoAmbiente, int controlaNumeracaoNota,
                                                                   const QString& serieParametros) {
    const bool homologacaoOuSemNfe = utilizaNfe == 0 || (utilizaNfe == 1 && tipoAmbiente == 2);
    if (calculoFaturamento == QLatin1String("METODO_C") && homologacaoOuSemNfe)
        return {serieParametros != QLatin1String("3"), false};
    if (controlaNumeracaoNota == 1 || (utilizaNfe == 1 && tipoAmbiente == 1)) return {true, true};
    return {false, false};
}

NumeracaoNotaSaidaDevolucao EscolheNumeracaoNotaSaidaDevolucao(int utilizaNfe, int tipoAmbiente,
                                                               const QString& calculoFaturamento,
                                                               int controlaNumeracaoNota) {
    if (utilizaNfe == 1 && tipoAmbiente == 1) return NumeracaoNotaSaidaDevolucao::NFe;
    if (calculoFaturamento == QLatin1String("METODO_A") || calculoFaturamento == QLatin1String("METODO_I"))
        return NumeracaoNotaSaidaDevolucao::Chave;
    if (controlaNumeracaoNota != 0) return NumeracaoNotaSaidaDevolucao::EspecieSerie;
    return NumeracaoNotaSaidaDevolucao::NF;
}

bool NumeraPelaSerieDevolucao(const QString& ramoAtividade, const QString& calculoFaturamento) {
    return ramoAtividade == QLatin1String("FRIG") || ramoAtividade == QLatin1String("SOAP") || calculoFaturamento.isEmpty();
}

double ProximoNumeroNotaSaidaDevolucao(db::Database& base, const ParametrosNumeracaoSaidaDevolucao& p) {
    using N = NumeracaoNotaSaidaDevolucao;
    if (p.numeracao == N::Chave) return p.sequencialNotaSaida;
    const bool porEspecie = p.numeracao == N::EspecieSerie;
    const QString especie = porEspecie ? p.especie : QStringLiteral("NF");
    const QString serie = porEspecie ? p.serie : (p.porSerieDevolucao ? p.serieDevolucao : QString());

    FaixaNumeracaoNota faixa;
    faixa.empresa = p.empresa;
    faixa.nfeProducao = p.numeracao == N::NFe;
    faixa.serie = serie;
    faixa.especie = especie;
    TravaNumeracaoNota(base, faixa);

    if (p.numeracao == N::NFe) {
        db::Query numero(base);
        numero.SQL = {QStringLiteral("SELECT /*PRG# 3321*/ ORBEX_MAT.GERAR_NUMERO_NFE(:CODIGO_EMPRESA, 'DEM') NUMERO_NOTA FROM DUAL")};
        numero.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(p.empresa);
        numero.Open();
        return numero.FieldByName(QStringLiteral("NUMERO_NOTA")).AsFloat();
    }
    if (porEspecie) return outgoing::ProximoNumeroMaximo(base, outgoing::FaixaEspecieSerie(p.empresa, especie, serie));
    // The return invoices this rule numbers carry the company's return species: they
    // count beside the "NF" ones, or the next return would repeat a number.
    outgoing::FaixaMaximo nf;
    nf.empresa = p.empresa;
    nf.especies = {QStringLiteral("NF"), p.especie};
    nf.porSerie = p.porSerieDevolucao;
    nf.serie = p.serieDevolucao;
    return outgoing::ProximoNumeroMaximo(base, nf);
}

QString ObservacaoDevolucaoValor(const QString& numero, const QDate& emissao) {
    return QStringLiteral("DEVOLUCAO DE VALOR REF. NF. ") + numero + QStringLiteral(" DO DIA ") +
           emissao.toString(QStringLiteral("dd/MM/yy"));
}

QString MensagemNotaDevolucaoBloqueada(const QString& situacao, const QString& nota, bool exclusao) {
    const QString acao = exclusao ? QStringLiteral("excluída.") : QStringLiteral("alterada.");
    const QString inicio = QStringLiteral("A NF de Devolução (") + nota;
    if (situacao.startsWith(QLatin1Char('A')) || situacao.startsWith(QLatin1Char('P')))
        return inicio + QStringLiteral(") já foi impressa, portanto não pode ser ") + acao;
    if (situacao == QLatin1String("C")) return inicio + QStringLiteral(") está cancelada, portanto não pode ser ") + acao;
    if (situacao == QLatin1String("G")) return inicio + QStringLiteral(") está denegada, portanto não pode ser ") + acao;
    return {};
}
