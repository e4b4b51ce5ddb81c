#include "src/payables/TituloPagarRegras.h"

#include "src/frame/Rotinas.h"

namespace payables {

double CalculaValorLiquidoHoje(const ValoresTitulo& t, const QDate& hoje) {
    if (t.baixado) return 0;
    const double c = t.abatimento > 0 ? t.valor - t.abatimento : t.valor;

    // Only a title with a due date can be late; without one there is nothing to
    // charge for (no fine, no daily interest).
    qint64 diasAtraso = 0;
    if (t.dataVencimentoOriginal.isValid()) {
        QDate vencimento = t.dataVencimentoOriginal;
        if (hoje.dayOfWeek() == Qt::Monday) {
            if (vencimento.dayOfWeek() == Qt::Saturday)
                vencimento = vencimento.addDays(2);
            else if (vencimento.dayOfWeek() == Qt::Sunday)
                vencimento = vencimento.addDays(1);
        }
        diasAtraso = vencimento.daysTo(hoje);
    }
    const bool atrasado = diasAtraso > 0;
    const double g = atrasado && t.multa > 0 ? t.multa : 0;
    const double l = atrasado && t.moraDiaria > 0 ? static_cast<double>(diasAtraso) * t.moraDiaria : 0;
    const double m = t.valorJuros > 0 ? t.valorJuros : 0;
    const double o = c + g + l + m;

    double r = 0;
    if (t.dataDesconto.isValid() && t.dataDesconto >= hoje && t.desconto > 0)
        r = t.descTipoDesconto != QLatin1String("%") ? t.desconto : t.desconto / 100 * t.valor;
    double d = 0;
    if (t.dataVencimentoOriginal.isValid() && t.dataVencimentoOriginal > hoje && t.descontoDiario > 0)
        d = t.descontoDiario * static_cast<double>(hoje.daysTo(t.dataVencimentoOriginal));

    double resultado = 0;
    if (!(t.abatimento > 0))
        resultado = o - r - d;
    else if (!(r > 0))
        resultado = o - d;
    else
        resultado = o - r;
    return resultado + t.taxaBoleto;
}

QString LimpaNumeroTitulo(const QString& numero) {
    static const QString ponto = QStringLiteral("$@^`~ªº´");
    static const QString acentos[][2] = {
        {QStringLiteral("ÀÁÂÃÄ"), QStringLiteral("A")}, {QStringLiteral("ÈÉÊË"), QStringLiteral("E")},
        {QStringLiteral("ÌÍÎÏ"), QStringLiteral("I")},  {QStringLiteral("ÒÓÔÕÖ"), QStringLiteral("O")},
        {QStringLiteral("ÙÚÛÜ"), QStringLiteral("U")},  {QStringLiteral("àáâãä"), QStringLiteral("a")},
        {QStringLiteral("èéêë"), QStringLiteral("e")},  {QStringLiteral("ìíîï"), QStringLiteral("i")},
        {QStringLiteral("òóôõö"), QStringLiteral("o")}, {QStringLiteral("ùúûü"), QStringLiteral("u")},
    };
    QString limpo;
    limpo.reserve(numero.size());
    for (const QChar ch : numero) {
        if (ponto.contains(ch)) {
            limpo += QLatin1Char('.');
            continue;
        }
        QChar troca = ch;
        for (const auto& par : acentos) {
            if (par[0].contains(ch)) {
                troca = par[1].at(0);
                break;
            }
        }
        limpo += troca;
    }
    return limpo;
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

double ArredondaValor(int digitos, double valor) { return Arredonda(digitos, valor); }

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

LayoutHistorico LayoutMoedas(const MoedasHistorico& m) {
    LayoutHistorico l;
    l.cotacaoDia = m.indiceTitulo != 0 && m.indiceTitulo != m.moedaNacional && m.indiceTitulo != m.moedaEstrangeira1;
    if (!m.temConfiguracao) {
        l.liquidado1 = false;
        l.liquidado2 = false;
        l.emAbertoSobe = true;
        return l;
    }
    auto entre = [](const QString& simbolo) { return QStringLiteral(" (") + simbolo + QStringLiteral(") "); };
    l.captionNacional += entre(m.simboloNacional);
    l.captionEstrangeiro = m.cifraTitulo;
    l.paineisEstrangeiros = m.indiceTitulo != m.moedaNacional;
    const bool semPagamentoEstrangeiro = m.simboloPagamento1.isEmpty();
    if (m.simboloEstrangeira1.isEmpty() && m.contaMoedaInternacional == 0 && semPagamentoEstrangeiro) {
        l.liquidado1 = false;
        l.liquidado2 = false;
    } else if (m.contaMoedaInternacional != 1 && semPagamentoEstrangeiro) {
        l.liquidado2 = false;
        l.captionLiquidado1 += entre(m.simboloEstrangeira1);
    } else {
        l.captionEstrangeiro += entre(m.simboloPagamento1);
        l.liquidado1 = !m.simboloPagamento1.isEmpty();
        if (l.liquidado1) l.captionLiquidado1 += entre(m.simboloPagamento1);
        l.liquidado2 = !m.simboloPagamento2.isEmpty();
        if (l.liquidado2) l.captionLiquidado2 += entre(m.simboloPagamento2);
    }
    l.emAbertoSobe = !l.liquidado1 && !l.liquidado2;
    return l;
}

const QStringList& CamposPesquisa() {
    static const QStringList campos{
        QStringLiteral("Numero_Titulo"),    QStringLiteral("Sequencial_Titulo_Pagar"),  QStringLiteral("Codigo_Especie"),
        QStringLiteral("Numero_Titulo_Banco"), QStringLiteral("Favorecido"),          QStringLiteral("Nome_Fantasia_Fornecedor"),
        QStringLiteral("Data_Emissao"),     QStringLiteral("Data_Vencimento"),          QStringLiteral("Data_Baixa"),
        QStringLiteral("Valor"),            QStringLiteral("Código Fornecedor"),
    };
    return campos;
}

const QStringList& OperadoresPesquisa() {
    static const QStringList operadores{
        QStringLiteral("Contendo"), QStringLiteral("Iniciado"), QStringLiteral("Finalizado"), QStringLiteral("="), QStringLiteral("<"),
        QStringLiteral("<="),       QStringLiteral(">"),        QStringLiteral(">="),        QStringLiteral("<>"),
    };
    return operadores;
}

bool CampoPesquisaComparado(int campo) { return campo == 1 || (campo >= 6 && campo <= 9); }

QString OperadorSqlPesquisa(int campo, const QString& item) {
    const int i = static_cast<int>(OperadoresPesquisa().indexOf(item));
    if (campo < 0 || campo >= CamposPesquisa().size() || i < 0) return {};
    if (i < 3) return CampoPesquisaComparado(campo) ? QString() : QStringLiteral("LIKE");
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

void AplicaOperadorPesquisa(QStringList& sql, const QString& marcador, const QString& operadorSql) {
    for (QString& linha : sql) {
        if (!linha.contains(marcador)) continue;
        linha.replace(QLatin1Char('='), operadorSql);
    }
}

}  // namespace payables
