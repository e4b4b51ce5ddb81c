#include "src/frame/PesquisaTitulos.h"

namespace titulos {

const QStringList& OperadoresPesquisa() {
    static const QStringList operadores{
        QStringLiteral("Contendo"), QStringLiteral("Iniciado"), QStringLiteral("Finalizado"), QStringLiteral("="), QStringLiteral("<"),
        QStringLiteral("<="),       QStringLiteral(">"),        QStringLiteral(">="),        QStringLiteral("<>"),
    };
    return operadores;
}

QString OperadorSqlPesquisa(bool comparado, const QString& item) {
    const int i = static_cast<int>(OperadoresPesquisa().indexOf(item));
    if (i < 0) return {};
    if (i < 3) return comparado ? QString() : QStringLiteral("LIKE");
    return OperadoresPesquisa().at(i);
}

QString ValorPesquisa(const QString& texto, const QString& item, CaixaPesquisa caixa) {
    QString valor = texto;
    if (caixa == CaixaPesquisa::Maiusculas) valor = texto.trimmed().toUpper();
    if (caixa == CaixaPesquisa::Minusculas) valor = texto.trimmed().toLower();
    const QChar porcento = QLatin1Char('%');
    if (item == QLatin1String("Contendo")) return porcento + valor + porcento;
    if (item == QLatin1String("Iniciado")) return valor + porcento;
    if (item == QLatin1String("Finalizado")) return porcento + valor;
    return valor;
}

void AplicaOperadorPesquisa(QStringList& sql, const QString& marcador, const QString& operadorSql, const QString& placeholder) {
    for (QString& linha : sql) {
        if (!linha.contains(marcador)) continue;
        linha.replace(placeholder, operadorSql);
    }
}

QStringList SecoesStatus(const QString& aberto, const QString& liquidado, const QString& vencido) {
    const bool a = aberto == QLatin1String("S");
    const bool l = liquidado == QLatin1String("S");
    const bool v = vencido == QLatin1String("S");
    if (a && !l && !v) return {QStringLiteral("A"), QStringLiteral("B")};
    if (a && l && !v) return {QStringLiteral("F")};
    if (a && !l && v) return {QStringLiteral("A")};
    if (!a && l && !v) return {QStringLiteral("D")};
    if (!a && l && v) return {QStringLiteral("C")};
    if (!a && !l && v) return {QStringLiteral("A"), QStringLiteral("C")};
    return {};
}

QString NumeroParcela(const QString& numero, int passo, bool contrato) {
    QString texto = numero;
    texto.replace(QLatin1Char('/'), QLatin1Char('-'));
    const qsizetype primeiro = texto.indexOf(QLatin1Char('-'));
    QString prefixo;
    QString parcela;
    QString sufixo;
    if (primeiro < 0) {
        parcela = texto;
    } else {
        prefixo = texto.left(primeiro);
        const qsizetype segundo = texto.indexOf(QLatin1Char('-'), primeiro + 1);
        if (segundo < 0) {
            parcela = texto.mid(primeiro + 1);
        } else {
            parcela = texto.mid(primeiro + 1, segundo - primeiro - 1);
            sufixo = texto.mid(segundo + 1);
        }
    }
    parcela = parcela.trimmed();
    if (parcela.isEmpty()) parcela = QStringLiteral("1");
    bool inteiro = false;
    const qlonglong atual = parcela.toLongLong(&inteiro);
    const qlonglong primeiroContador = inteiro ? atual + 1 : (contrato ? 2 : 1);
    QString resultado = prefixo + QLatin1Char('-') + QString::number(primeiroContador + passo - 1);
    if (!sufixo.isEmpty()) resultado += QLatin1Char('/') + sufixo;
    return resultado;
}

QDate VencimentoParcela(PrazoParcela prazo, const QDate& base, int dias, int passo) {
    if (prazo == PrazoParcela::ProjecaoDias) return base.addDays(static_cast<qint64>(dias) * passo);
    return base;
}

QString RecusaDataEmissao(int dias, const QDate& hoje, const QDate& emissao) {
    const QDate inicio = hoje.addDays(-dias);
    if (emissao.isValid() && emissao >= inicio && emissao <= hoje) return {};
    const QString formato = QStringLiteral("dd/MM/yyyy");
    return QStringLiteral("Data de Emissão não permitida!\r Informe uma data entre ") + inicio.toString(formato) +
           QStringLiteral(" e ") + hoje.toString(formato);
}

}  // namespace titulos
