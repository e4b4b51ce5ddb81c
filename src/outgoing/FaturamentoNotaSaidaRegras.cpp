#include "src/outgoing/FaturamentoNotaSaidaRegras.h"

#include <cmath>

#include "platform/data/Format.h"
#include "platform/data/Query.h"

#include "src/frame/NumeracaoNota.h"
#include "src/frame/Rotinas.h"

namespace outgoing {

double BaseValorTotalItem(bool frigorifico, const QString& tipoUnidade, bool escolhaPeso, double quantidade, double peso) {
    if (frigorifico && (tipoUnidade == QLatin1String("P") || escolhaPeso)) return peso;
    return quantidade;
}

double ValorTotalItem(double base, double valorUnitario, double descontoPercentual) {
    // The discounted price is taken to six places (the column's) before the product, so
    // that 10 % off 3,33 is 2,997 and not a binary neighbour of it.
    const double liquido = roundDecimal(valorUnitario * (1.0 - descontoPercentual / 100.0), 6, RoundingMode::HalfEven);
    return roundDecimal(roundDecimal(base * liquido, 6, RoundingMode::HalfEven), 2, RoundingMode::HalfEven);
}

QString TipoDesconto(const QString& descricao) {
    if (descricao == QLatin1String("Promocional")) return QStringLiteral("PR");
    if (descricao == QLatin1String("Especial")) return QStringLiteral("ES");
    if (descricao == QLatin1String("Concedido")) return QStringLiteral("CO");
    return QStringLiteral("TR");
}

QString DescricaoTipoDesconto(const QString& tipo) {
    static const std::pair<const char*, const char*> tipos[] = {{"PR", "Promocional"}, {"ES", "Especial"}, {"CO", "Concedido"},
                                                                {"TR", "Troca"},       {"SF", "Suframa"},  {"IC", "ICMS Dispensado"}};
    for (const auto& [codigo, descricao] : tipos)
        if (tipo == QLatin1String(codigo)) return QString::fromUtf8(descricao);
    return {};
}

std::optional<QString> RecusaPesagens(bool porUnidade, double pesagens, double quantidade) {
    QString figura;
    QString item;
    if (porUnidade) {
        const double inteira = std::trunc(quantidade);
        if (db::FormatFloat(QStringLiteral(",0"), pesagens) == db::FormatFloat(QStringLiteral(",0"), inteira)) return std::nullopt;
        figura = db::FloatToStr(pesagens);
        item = db::FloatToStr(quantidade);
    } else {
        figura = db::FormatFloat(QStringLiteral(",0.000"), pesagens);
        item = db::FormatFloat(QStringLiteral(",0.000"), quantidade);
        if (figura == item) return std::nullopt;
    }
    return QStringLiteral("O total de pesagens ( ") + figura + QStringLiteral(" ), não confere com a quantidade do item ( ") + item +
           QStringLiteral(" ) !");
}

QString NumeroTituloMetodoC(double notaSaida, double contador) {
    return db::FloatToStr(notaSaida) + QLatin1Char('-') + db::FloatToStr(contador);
}

double ConfirmaNumeroFaturamento(db::Database& base, double empresa, const QString& serie, const QString& especie,
                                 double numero, double sequencialNotaSaida) {
    FaixaNumeracaoNota faixa;
    faixa.empresa = empresa;
    faixa.serie = serie;
    faixa.especie = especie;
    TravaNumeracaoNota(base, faixa);
    db::Query q(base);
    q.SQL = {QStringLiteral("SELECT /*PRG# 4492*/ (SELECT COUNT(*) FROM ORBEX_MAT.NOTA_SAIDA"),
             QStringLiteral("         WHERE SERIE = :serie AND NOTA_SAIDA = :numero AND SEQUENCIAL_NOTA_SAIDA <> :sequencial) EM_USO,"),
             QStringLiteral("       (SELECT NVL(MAX(NOTA_SAIDA), 0) + 1 FROM ORBEX_MAT.NOTA_SAIDA"),
             QStringLiteral("         WHERE SERIE = :serie AND SEQUENCIAL_NOTA_SAIDA <> :sequencial) PROXIMO FROM DUAL")};
    q.ParamByName(QStringLiteral("serie")).SetAsString(serie);
    q.ParamByName(QStringLiteral("numero")).SetAsFloat(numero);
    q.ParamByName(QStringLiteral("sequencial")).SetAsFloat(sequencialNotaSaida);
    q.Open();
    if (q.FieldByName(QStringLiteral("EM_USO")).AsInteger() == 0) return numero;
    return q.FieldByName(QStringLiteral("PROXIMO")).AsFloat();
}

}  // namespace outgoing
