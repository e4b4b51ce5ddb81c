/*
 * Decides which options a settlement's invoice type turns on, reads fields out of an invoice key
 * by position, and compares invoice amounts. No function keeps state, and the two amount checks
 * only return a verdict, leaving any refusal to the caller.
 */
#include "src/billing/AcertoNotaFiscalRegras.h"

#include "src/frame/Rotinas.h"

RegrasTipoNotaAcerto RegrasDoTipoNota(const QString& tipo) {
    RegrasTipoNotaAcerto r;
    r.tituloGrade = QStringLiteral("Espécies que serão complementadas");
    if (tipo == QLatin1String("C")) {
        r.complemento = 1;
        r.valoresEditaveis = true;
        r.mostraDatas = true;
        r.modeloProdutor = true;
        r.especieHabilitada = true;
        r.categoriaComplemento = true;
        r.mostraChave = true;
        r.gradeEspecies = true;
    } else if (tipo == QLatin1String("P")) {
        r.complemento = 1;
        r.valoresEditaveis = true;
        r.mostraDatas = true;
        r.mostraChave = true;
        r.gradeEspecies = true;
        r.numeracaoPropria = true;
        r.tituloGrade = QStringLiteral("Itens");
    } else {
        // Reached by any type other than exactly C or P, an empty or lowercase one included.
        r.pesquisaNotaProdutor = true;
    }
    return r;
}

QString EspecieDoModelo(int modelo) {
    if (modelo == 5) return QStringLiteral("NFe");
    if (modelo == 6) return QStringLiteral("NF");
    return QStringLiteral("NFP");
}

SerieNumeroChave SerieNumeroDaChave(const QString& chave) {
    SerieNumeroChave r;
    const QString serie = chave.mid(22, 3);
    bool numerica = false;
    const qint64 valor = serie.toLongLong(&numerica);
    // Going through a number drops leading zeros, so 001 becomes 1; a key too short to reach the
    // series gives an empty series and number 0.
    r.serie = numerica ? QString::number(valor) : serie;
    r.numero = chave.mid(25, 9).toLongLong();
    return r;
}

QString DocumentoDaChave(const QString& chave) { return chave.mid(6, 14); }

bool ValorNotaConfereEspecies(const QString& tipo, double valor, bool temEspecies, double somaEspecies) {
    if (tipo != QLatin1String("C") && tipo != QLatin1String("P")) return true;
    // Negated so that a NaN passes unchecked along with zero and negative values.
    if (!(valor > 0)) return true;
    return temEspecies && Arredonda(2, somaEspecies) == Arredonda(2, valor);
}

bool ValorNotaCabeNoAcerto(double valorBruto, double devolucao, double funrural, double valorLinha,
                           double somaOutras) {
    // Rounds the sums, not their parts, and equality fits: 1000 + 0 + 15 admits 600 + 415.
    return Arredonda(2, valorBruto + devolucao + funrural) >= Arredonda(2, valorLinha + somaOutras);
}
