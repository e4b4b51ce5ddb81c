/*
 * Decides from the values passed in whether a manual invoice may be posted, and completes its
 * purpose. Nothing is read or stored elsewhere, so the functions do not depend on one another. A
 * check answers with a message, and those that return RecusaCampo name the field as well; an empty
 * answer means that the value passed.
 */
#include "src/outgoing/NotaAvulsaValidacao.h"

namespace outgoing {

RecusaCampo RecusaCamposObrigatorios(const QVariant& dataEmissao, const QVariant& dataSaida,
                                     const QVariant& totalProdutos, const QVariant& codigoIndice) {
    // The entries only refer to the caller's variants, so the table must not outlive the call.
    struct Obrigatorio {
        const QVariant& valor;
        const char* campo;
        const char* mensagem;
    };
    const Obrigatorio campos[] = {
        {dataEmissao, "DATA_EMISSAO", "É necessário informar a Data de Emissão da Nota! Por favor, verifique!"},
        {dataSaida, "DATA_SAIDA", "É necessário informar a Data de Saída da Nota! Por favor, verifique!"},
        {totalProdutos, "TOTAL_PRODUTOS", "É necessário informar o Total dos Produtos! Por favor, verifique!"},
        {codigoIndice, "CODIGO_INDICE", "É necessário informar a Moeda! Por favor, verifique!"},
    };
    // The first null in table order wins; a total of 0 is not null and passes.
    for (const Obrigatorio& o : campos)
        if (o.valor.isNull())
            return {QString::fromUtf8(o.mensagem), QString::fromLatin1(o.campo)};
    return {};
}

RecusaCampo RecusaSerieProdutorRural(bool categoriaProdutorRural, const QString& serie) {
    const QString texto = serie.trimmed();
    if (!categoriaProdutorRural || texto.isEmpty())
        return {};
    bool numero = false;
    // Text such as "92A" leaves numero false and is refused like 919, while "0920" reads as 920
    // and passes.
    const int valor = texto.toInt(&numero);
    if (numero && valor >= 920 && valor <= 969)
        return {};
    return {QStringLiteral("Série de NF-e Produtor Rural fora do invervalo permitido (920 a 969)! Por favor, "
                           "verifique configuração nos Parametros Comerciais, aba Faturamento!"),
            QStringLiteral("SERIE")};
}

QString FinalidadeEmissao(bool referenciaVisivel, const QString& finalidade, bool transferenciaIcms) {
    // A purpose of blanks counts as empty, and transferenciaIcms is not looked at here.
    if (referenciaVisivel)
        return finalidade.trimmed().isEmpty() ? QStringLiteral("2") : finalidade;
    return transferenciaIcms ? QStringLiteral("3") : QStringLiteral("1");
}

QString RecusaNaturezaPorEstado(const QString& ufEmpresa, const QString& ufDestino, const QString& tipoNatureza) {
    if (ufEmpresa == ufDestino && tipoNatureza != QLatin1String("DE"))
        return QStringLiteral("Não pode utilizar esta Natureza de Operação, pois não é de Dentro do Estado!");
    if (ufDestino == QLatin1String("EX") && tipoNatureza != QLatin1String("EI"))
        return QStringLiteral("Não pode utilizar esta Natureza de Operação, pois não é Exportação/Importação !");
    // Without the test for "EX", a nature "EI" just accepted above for a recipient abroad would be
    // refused here.
    if (ufEmpresa != ufDestino && tipoNatureza != QLatin1String("FE") && ufDestino != QLatin1String("EX"))
        return QStringLiteral("Não pode utilizar esta Natureza de Operação, pois não é Fora do Estado!");
    return {};
}

}  // namespace outgoing
