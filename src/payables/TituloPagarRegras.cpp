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

double ArredondaValor(int digitos, double valor) { return Arredonda(digitos, valor); }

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

bool CampoPesquisaComparado(int campo) { return campo == 1 || (campo >= 6 && campo <= 9); }

QString OperadorSqlPesquisa(int campo, const QString& item) {
    if (campo < 0 || campo >= CamposPesquisa().size()) return {};
    return titulos::OperadorSqlPesquisa(CampoPesquisaComparado(campo), item);
}

}  // namespace payables
